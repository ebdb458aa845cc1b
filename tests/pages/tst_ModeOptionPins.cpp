/*
 * Runs whole designs against the shipped chip database and checks that peripheral pages and pins
 * stay in step in both directions. A PinSession starts a design; the tests then trigger pin
 * actions, edit function states in the pin model or change options on a page, and read the result
 * from the combo boxes, labels and signals. Where a test writes a state into the model directly,
 * nothing is announced, so it calls the page's update method itself afterwards.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QLabel>
#include <QTest>
#include <QTranslator>

namespace {

struct PinSession {
    explicit PinSession(const QString &device = "VN48C536ECBT7", const QString &package = "LQFP48")
    {
        w.StartNewDesign(&translator, "VN48C536E", device, package);
    }
    IP_ModeAndConfiguration *page(const QString &name) const { return windowsteps::Page(w, name); }
    // Takes the first record with that name. An unknown name gives -1, which assign() passes on to
    // the item lookup.
    int pinNumber(const QString &pin) const
    {
        for (const MCUPinsBaseInfo &p : w.m_devicePinInfo->pinsList)
            if (p.PinName == pin)
                return p.PinNum;
        return -1;
    }
    // The user's choice of a function on a pin of the package.
    bool assign(const QString &pin, const QString &signal)
    {
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pinNumber(pin));
        CustomPinAction *action = item ? item->FindAction(pin, signal) : nullptr;
        // A missing pin item and a function the pin does not offer both end here, so a wrong name
        // in a test fails its QVERIFY and does not pass as a choice without effect.
        if (!action)
            return false;
        action->trigger();
        return true;
    }

    // Members are built in this order and destroyed in reverse: the directory with the database
    // and the translator exist before the window and outlive it.
    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};

// An unknown text also yields an empty string, since findText() gives -1 and itemData() then
// returns an invalid value. Comparisons with an empty tool tip therefore use a text read from the
// box itself.
QString ItemToolTip(const ProComboBox *box, const QString &text)
{
    return box->itemData(box->findText(text), Qt::ToolTipRole).toString();
}

} // namespace

// Peripheral pages following the pins of a new design: what the pins still allow, and the modes
// that signals chosen by hand describe.
class TestModeOptionPins : public QObject
{
    Q_OBJECT
private slots:
    // The expected texts are English, so the flag is 0 during a test. QTest runs cleanup() after a
    // failed test too, so the flag is back at 1 for whatever runs next.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void aTakenPinMarksTheModesThatNeedIt()
    {
        PinSession s;
        IP_ModeAndConfiguration *spi = s.page("SPI2");
        ProComboBox *mode = spi->ModeComboBox("Mode");
        QVERIFY(mode);
        QVERIFY(s.assign("PB13", "GPIO_Output"));
        int marked = 0;
        for (int i = 0; i < mode->Items().size(); ++i) {
            const ModeOptionItem &item = mode->Items().at(i);
            bool sck = false;
            for (const ModeSignal &signal : item.Signals)
                sck = sck || signal.Name == "SPI2_SCK";
            if (!sck)
                continue;
            // Items() leaves out the entry at index 0 of the box, so item i is entry i + 1.
            QVERIFY2(!mode->IsItemAvailable(i + 1), qPrintable(item.text));
            ++marked;
            QCOMPARE(ItemToolTip(mode, item.text), QString("Conflict with:\nSPI2_SCK------PB13(GPIO_Output)\n"));
        }
        // Without this count the loop would also pass if no mode listed SPI2_SCK at all.
        QVERIFY(marked >= 2);
        ProComboBox *nss = spi->ModeComboBox("Hardware NSS Signal");
        QVERIFY(nss);
        QVERIFY(nss->isEnabled());
        // The NSS options do not need PB13, so the taken pin must leave them alone: marking goes
        // by the signals of an option, not by the peripheral.
        for (int i = 1; i < nss->count(); ++i)
            QVERIFY(nss->IsItemAvailable(i));

        // Reset_State frees the pin again; the modes must become available and lose the conflict
        // text too.
        QVERIFY(s.assign("PB13", "Reset_State"));
        for (int i = 1; i < mode->count(); ++i)
            QVERIFY(mode->IsItemAvailable(i));
        QCOMPARE(ItemToolTip(mode, mode->itemText(1)), QString());
    }

    void signalsChosenByHandSelectTheModeTheyDescribe()
    {
        PinSession s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        ProComboBox *mode = usart->ModeComboBox("Mode");
        QVERIFY(s.assign("PA9", "USART1_TX"));
        QVERIFY(s.assign("PA10", "USART1_RX"));
        QCOMPARE(mode->currentIndex(), 0);   // TX and RX fit more than one mode
        QVERIFY(s.assign("PA8", "USART1_CK"));
        // CK is what separates the candidates: with TX, RX and CK in use a single mode fits, and
        // the page selects it without a click.
        QCOMPARE(mode->currentText(), QString("Synchronous"));
        QCOMPARE(usart->GetIPStatus(), IP_CONFIGURED);
    }

    void aPinChangeOfAnotherPageWaitsForTheSelection()
    {
        PinSession s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        QVERIFY(s.assign("PA9", "USART1_TX"));
        QVERIFY(s.assign("PA10", "USART1_RX"));
        QVERIFY(s.assign("PA8", "USART1_CK"));
        ProComboBox *mode = usart->ModeComboBox("Mode");
        QCOMPARE(mode->currentText(), QString("Synchronous"));
        // CK leaves its pin while another page sends the change: the page waits to be selected.
        for (MCUPinsBaseInfo &pin : s.w.m_devicePinInfo->pinsList)
            for (PinFunctionInfo &function : pin.FunctionList)
                if (function.Func == "USART1_CK")
                    function.State = 0;
        int updates = 0;
        connect(usart, &IP_ModeAndConfiguration::SendIPStatusFlag, this, [&updates] { ++updates; });
        // The sender named here is SPI1, not the page's own peripheral, so the USART page must
        // keep Synchronous for now although CK is gone from the model.
        usart->ReciveAllConfigedSignals(s.w.m_devicePinInfo, true, "SPI1");
        QCOMPARE(mode->currentText(), QString("Synchronous"));
        // Selecting the page catches up: TX and RX alone fit several modes, so the choice returns
        // to 0. The second call has nothing pending and must send no further status.
        usart->UpdateOnPageSelected();
        QCOMPARE(mode->currentIndex(), 0);
        const int after = updates;
        usart->UpdateOnPageSelected();
        QCOMPARE(updates, after);
    }

    void theClockOutputReportsItsPin()
    {
        PinSession s;
        IP_ModeAndConfiguration *crm = s.page("CRM");
        QList<int> pins;
        connect(crm, &IP_ModeAndConfiguration::SendClockOutPin, this, [&pins](int pin) { pins.append(pin); });
        crm->ModeCheckBox("CLKOUT")->setChecked(true);
        // The last report counts, so the test does not depend on how many are sent while the box
        // is being checked.
        QCOMPARE(pins.last(), 1);
        // A second function in use on the pin: it is no clock output any more.
        pins.clear();
        for (MCUPinsBaseInfo &pin : s.w.m_devicePinInfo->pinsList)
            if (pin.PinName == "PA8")
                for (PinFunctionInfo &function : pin.FunctionList)
                    if (function.Func == "GPIO_Output")
                        function.State = 1;
        // The state was written straight into the model, so this call makes the page look at PA8
        // again. With two functions in use there it must report 0, exactly once.
        crm->UpdateAllConfigedSignals(s.w.m_devicePinInfo, false, "CRM");
        QCOMPARE(pins, QList<int>{0});
    }

    void aTimerAsksForItsSubModeInput()
    {
        PinSession s;
        IP_ModeAndConfiguration *timer = s.page("TMR2");
        QList<int> statuses;
        connect(timer, &IP_ModeAndConfiguration::SendIPStatusFlag, this,
                [&statuses](QString, IPSTATUS status, bool) { statuses.append(status); });
        timer->ModeCheckBox("Activated")->setChecked(true);
        ProComboBox *subordinate = timer->ModeComboBox("Subordinate mode");
        subordinate->setCurrentIndex(subordinate->findText("Reset Mode"));
        QCOMPARE(timer->AnnotationLabel()->text(), QString("Please select a Sub-mode input selection"));
        // isHidden() reads the label's own hide state, so the result does not depend on whether
        // the page is on screen.
        QVERIFY(!timer->AnnotationLabel()->isHidden());
        // The error is tested as a bit because the status may carry others; once an input is
        // chosen the status must equal IP_CONFIGURED exactly.
        QVERIFY(statuses.last() & IP_ERROR);
        ProComboBox *input = timer->ModeComboBox("Sub-mode input selection");
        input->setCurrentIndex(input->findText("IS1"));
        QVERIFY(timer->AnnotationLabel()->isHidden());
        QCOMPARE(statuses.last(), int(IP_CONFIGURED));
    }
};

FORGE_TEST_CLASS(TestModeOptionPins)
#include "tst_ModeOptionPins.moc"
