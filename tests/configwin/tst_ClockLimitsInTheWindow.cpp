#include "TestRegistry.h"
#include "WindowSteps.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/project/ProjectSetting.h"
#include "widgets/CustomComboBox1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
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
};

FORGE_TEST_CLASS(TestClockLimitsInTheWindow)
#include "tst_ClockLimitsInTheWindow.moc"
