#include "TestRegistry.h"
#include "WindowSteps.h"
#include "clock/pages/VN48MCUPLL.h"
#include "app/PeripheralsConfig.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"
#include "output/project/ProjectSetting.h"
#include "widgets/CustomComboBox1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTreeWidgetItem>
#include <QTest>
#include <QTimer>

// The clock limits as a user meets them in a design window: a list choice over a limit is told
// at once, and Generate names the limit and the page and opens nothing.
class TestClockLimitsInTheWindow : public QObject
{
    Q_OBJECT
private slots:
    void aClockOverItsLimitStopsGenerateWithItsLimit()
    {
        windowsteps::NewDesignWindow s("VN48C615", "VN48C615VET7", "LQFP100");
        VN48MCUPLL *clock = s.w.m_clockConfig->Page();
        QVERIFY(clock);
        auto *mult = clock->W<CustomComboBox1>("pllmult_ComboBox");
        QVERIFY(mult && mult->isEnabled());
        s.messages.messages.clear();
        mult->setCurrentIndex(mult->findText("  * 64"));
        QCOMPARE(s.messages.messages.size(), 1);
        QVERIFY2(s.messages.texts().first().contains("limit of 180 MHz"), qPrintable(s.messages.texts().first()));

        // Generate: no project dialog, one message naming the page and the limit, not a typed text.
        s.messages.messages.clear();
        bool dialogShown = false;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&dialogShown] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                dialogShown = dialogShown || qobject_cast<ProjectSetting *>(dialog);
                dialog->reject();
            }
        });
        guard.start(2000);
        QTimer::singleShot(0, [&dialogShown] {
            if (auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        s.w.m_generateAction->trigger();
        QVERIFY(!dialogShown);
        QCOMPARE(s.messages.messages.size(), 1);
        const QString said = s.messages.texts().first();
        QVERIFY2(said.startsWith("Clock configuration") && said.contains("limit of 180 MHz")
                     && !said.contains("input error"),
                 qPrintable(said));
    }

    // The full-speed USB in Device mode is in use: its lamp in the tree lights and the clock page
    // takes USB (its 48 MHz label shows).
    void theUsbDeviceModeLightsItsLampAndTheUsbClock_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("C570") << "VN48C570" << "VN48C570VET7";
        QTest::newRow("C536E") << "VN48C536E" << "VN48C536EVGT7";
    }
    void theUsbDeviceModeLightsItsLampAndTheUsbClock()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        windowsteps::NewDesignWindow s(qPrintable(series), qPrintable(device), "LQFP100");
        IP_ModeAndConfiguration *usb = s.page("USBFS");
        QVERIFY(usb && !usb->GetComboBoxList().isEmpty());
        QTreeWidgetItem *lamp = nullptr;
        for (QTreeWidgetItem *leaf : s.w.m_peripheralsConfig->Leaves())
            if (leaf->text(0).trimmed() == "USBFS")
                lamp = leaf;
        QVERIFY(lamp);
        const QString off = PeripheralsConfig::ItemLamp(lamp);
        ProComboBox *mode = usb->GetComboBoxList().first();
        mode->setCurrentIndex(1);
        QTest::qWait(600);
        QVERIFY2(PeripheralsConfig::ItemLamp(lamp) != off, qPrintable(off));
        VN48MCUPLL *clock = s.w.m_clockConfig->Page();
        QVERIFY(clock->Model().usbEnabled);
        QVERIFY(clock->W<QLabel>("usbclk_Label")->isVisibleTo(clock));
        mode->setCurrentIndex(0);
        QTest::qWait(600);
        QCOMPARE(PeripheralsConfig::ItemLamp(lamp), off);
        QVERIFY(!clock->Model().usbEnabled);
    }
};

FORGE_TEST_CLASS(TestClockLimitsInTheWindow)
#include "tst_ClockLimitsInTheWindow.moc"
