// Choices made as a user makes them (each page shown first, then one of the options its selectors
// allow; or a function from a pin's own menu), then a pin chosen elsewhere and every page looked
// at: the choices stand, and the design saved before the looking is the design saved after it.
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"

#include <QCoreApplication>
#include <QTest>

using namespace windowsteps;

namespace {

// "PAGE:SELECTOR" the selector's mode name ("" for none), or "on"/"off" for a box.
QString StateOf(NewDesignWindow &d, const QString &at)
{
    IP_ModeAndConfiguration *page = d.page(at.section(':', 0, 0));
    const QString name = at.section(':', 1);
    if (!page)
        return "(no page)";
    if (ProComboBox *box = page->ModeComboBox(name))
        return box->currentIndex() > 0 ? box->GetItemNameByText(box->currentText()) : QString();
    if (ProCheckBox *box = page->ModeCheckBox(name))
        return box->isChecked() ? "on" : "off";
    return "(no selector)";
}

} // namespace

class TestLookingChangesNothing : public QObject
{
    Q_OBJECT
private slots:
    void choicesStandAndLookingChangesNothing_data()
    {
        QTest::addColumn<QStringList>("steps");   // "PAGE:SELECTOR=MODE", "PAGE:BOX=on" or "pin PIN=FUNCTION"
        QTest::addColumn<QStringList>("after");   // "PAGE:SELECTOR=STATE" once every page was looked at
        // The trace output's signal is JTAG's data output: JTAG on its pins does not tick the box.
        QTest::newRow("JTAG, not the trace output")
            << QStringList{"DEBUG:Debug interface=JTAG_5PIN"}
            << QStringList{"DEBUG:Debug interface=JTAG_5PIN", "DEBUG:SWO=off"};
        // The memory controller's wait input, chosen for one bank, ticks no other bank's.
        QTest::newRow("a wait input for one bank")
            << QStringList{"XMC_NORFlash-PSRAM-LCD_1:NWAIT=on"}
            << QStringList{"XMC_NORFlash-PSRAM-LCD_1:NWAIT=on", "XMC_NORFlash-PSRAM-LCD_4:NWAIT=off",
                           "XMC_NANDFlash:Ready_or_Busy="};
        // A timer output on a pin of one of the Ethernet groups leaves the other group to the PPS
        // output, which the page offered.
        QTest::newRow("a timer beside the PPS output")
            << QStringList{"TMR3:Clock Source=Internal Clock", "TMR3:Channel4=PWM Generation CH4", "EMAC:PPS=PPS_OUT"}
            << QStringList{"TMR3:Channel4=PWM Generation CH4", "EMAC:PPS=PPS_OUT"};
    }
    void choicesStandAndLookingChangesNothing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        NewDesignWindow d("VN48C539", "VN48C539VGT7", "LQFP100");
        for (const QString &step : steps) {
            const QString target = step.section('=', 0, 0);
            const QString value = step.section('=', 1);
            if (target.startsWith("pin ")) {
                QVERIFY2(ChooseOnPin(d.w, target.mid(4), value), qPrintable(step));
                continue;
            }
            const QString pageName = target.section(':', 0, 0);
            d.w.GetSelectIPName(pageName);
            IP_ModeAndConfiguration *page = d.page(pageName);
            QVERIFY2(page, qPrintable(step));
            if (ProCheckBox *box = page->ModeCheckBox(target.section(':', 1))) {
                QVERIFY2(box->isEnabled() && !box->isChecked(), qPrintable(step));
                box->click();
            } else {
                QVERIFY2(ChooseMode(d.w, pageName, target.section(':', 1), value), qPrintable(step));
            }
            QCOMPARE(StateOf(d, target), value);
        }
        QVERIFY(ChooseOnPin(d.w, "PE2", "GPIO_Output"));
        QCoreApplication::processEvents();
        const QByteArray before = d.saved("looked.VFBP");
        for (DesignPage *page : d.w.AllPages())
            d.w.GetSelectIPName(page->PageName());
        d.w.ClockConfig_PushButton_Clicked();
        QCoreApplication::processEvents();
        for (const QString &expected : after)
            QCOMPARE(expected.section('=', 0, 0) + "=" + StateOf(d, expected.section('=', 0, 0)), expected);
        QCOMPARE(QString::fromUtf8(d.saved("looked.VFBP")), QString::fromUtf8(before));
    }
};

FORGE_TEST_CLASS(TestLookingChangesNothing)
#include "tst_LookingChangesNothing.moc"
