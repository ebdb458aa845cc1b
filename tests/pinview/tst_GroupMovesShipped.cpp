/*
 * Plays a user's steps on the shipped 48- and 100-pin packages and checks how a peripheral's
 * signals move together between groups of pins. Each data row gives the steps, the answers to the
 * questions, and the questions, errors and final model expected. The steps pass through the pin
 * items' own menus and label slot, while a RecordingMessageService supplies the answers and
 * records what was shown. Afterwards the menus' check marks are compared with the model. A last
 * test places signals through a peripheral's mode instead and checks that labels survive.
 */
#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include <QTest>

#include <memory>

using namespace pinfixture;

namespace {

QString DeviceFile(const QString &device)
{
    return AppPaths::seriesDir("VN48C536E") + "/" + device + ".xml";
}

// Takes the active record with exactly this name. A pin the package lacks stops the whole run
// through qFatal, so a mistyped step cannot go on with -1.
int PinNumber(const DevicePinInfo &model, const QString &pinName)
{
    for (const MCUPinsBaseInfo &pin : model.pinsList)
        if (pin.PinName == pinName && pin.NotRemapped)
            return pin.PinNum;
    qFatal("no pin %s", qPrintable(pinName));
    return -1;
}

// "PIN:SIGNAL" picks the signal in the pin's menu; "PIN=LABEL" types a label in the pin's box.
void Run(ChipViewHarness &h, const QString &step)
{
    // "PA9=DBG_TX" gives pin PA9 and label DBG_TX, "PB6:USART1_TX" gives pin PB6 and its menu
    // entry. The equals sign is tested first, so a label may contain a colon.
    if (step.contains('=')) {
        const QString pin = step.section('=', 0, 0);
        PinQGraphicsRectItem *item = h.Item(PinNumber(h.model, pin));
        // Takes everything after the first equals sign, so a label containing another one stays
        // whole.
        item->UserLabelEditFinished_Slot(step.section('=', 1));
        return;
    }
    const QString pin = step.section(':', 0, 0);
    h.Choose(PinNumber(h.model, pin), pin, step.section(':', 1));
}

// Any text other than "Yes" counts as No.
QMessageBox::StandardButton Answer(const QString &text)
{
    return text == "Yes" ? QMessageBox::Yes : QMessageBox::No;
}

} // namespace

// A signal chosen on a pin moves its peripheral's signals with it to the pins of one group; what
// that would clear on other pins is asked first, and "No" leaves everything as it was.
class TestGroupMovesShipped : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempProgramDir> m_program;
private slots:
    // One program directory serves all rows, as they read their device files from it without
    // changing them.
    void initTestCase() { m_program.reset(new TempProgramDir(TempProgramDir::WithShippedDatabase)); }
    void cleanupTestCase() { m_program.reset(); }

    // Eight cases on two devices make 16 rows. In the first case USART1 sits on PA9 and PA10;
    // choosing USART1_TX on PB6 takes USART1_RX along to PB7, and since both pins are free nothing
    // is asked.
    void groupMoves_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("answers");
        // What each question names as cleared, and the error texts shown, in order.
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("inUse");

        for (const QString device : {"VN48C536ECBT7", "VN48C536EVGT7"}) {
            // Starts a row named after the device and the case and fills the first column. The
            // caller streams the other five in the order of the columns: steps, answers, asked,
            // errors, inUse.
            auto row = [&device](const char *name) {
                QTestData *data = &QTest::newRow(qPrintable(device + ": " + name));
                *data << device;
                return data;
            };
            *row("onto free pins, silently")
                << QStringList{"PA9:USART1_TX", "PA10:USART1_RX", "PB6:USART1_TX"} << QStringList{} << QStringList{}
                << QStringList{} << QStringList{"PB6:USART1_TX=1", "PB7:USART1_RX=1"};
            *row("GPIO_Output on PB7, No")
                << QStringList{"PA9:USART1_TX", "PA10:USART1_RX", "PB7:GPIO_Output", "PB6:USART1_TX"}
                << QStringList{"No"} << QStringList{"GPIO_Output on PB7"} << QStringList{}
                << QStringList{"PA9:USART1_TX=1", "PA10:USART1_RX=1", "PB7:GPIO_Output=3"};
            *row("GPIO_Output on PB7, Yes")
                << QStringList{"PA9:USART1_TX", "PA10:USART1_RX", "PB7:GPIO_Output", "PB6:USART1_TX"}
                << QStringList{"Yes"} << QStringList{"GPIO_Output on PB7"} << QStringList{}
                << QStringList{"PB6:USART1_TX=1", "PB7:USART1_RX=1"};
            *row("another peripheral's signal on PB7")
                << QStringList{"PA9:USART1_TX", "PA10:USART1_RX", "PB7:I2C1_SDA", "PB6:USART1_TX"}
                << QStringList{"No"} << QStringList{"I2C1_SDA on PB7"} << QStringList{}
                << QStringList{"PA9:USART1_TX=1", "PA10:USART1_RX=1", "PB7:I2C1_SDA=1"};
            // One signal of the group placed in the other group pulls the rest along.
            *row("placed in the other group pulls its peripheral along")
                << QStringList{"PA9:USART1_TX", "PB7:USART1_RX"} << QStringList{} << QStringList{} << QStringList{}
                << QStringList{"PB6:USART1_TX=1", "PB7:USART1_RX=1"};
            *row("pulled along onto a used pin, No")
                << QStringList{"PA9:USART1_TX", "PB6:GPIO_Output", "PB7:USART1_RX"} << QStringList{"No"}
                << QStringList{"GPIO_Output on PB6"} << QStringList{}
                << QStringList{"PA9:USART1_TX=1", "PB6:GPIO_Output=3"};
            // A group that lacks a signal in use cannot take the peripheral: refused, nothing moves.
            *row("no group fits, refused")
                << QStringList{"PA8:USART1_CK", "PA9:USART1_TX", "PB7:USART1_RX"} << QStringList{} << QStringList{}
                << QStringList{"Unable to find signal group, switching failed!"}
                << QStringList{"PA8:USART1_CK=1", "PA9:USART1_TX=1"};
            // The label goes with the signal to its new pin; the old pin keeps none.
            *row("label moves with the signal")
                << QStringList{"PA9:USART1_TX", "PA9=DBG_TX", "PA10:USART1_RX", "PA10=DBG_RX", "PB6:USART1_TX"}
                << QStringList{} << QStringList{} << QStringList{}
                << QStringList{"PB6:USART1_TX=1", "PB7:USART1_RX=1"};
        }
    }
    void groupMoves()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, inUse);
        // Created before the view, with the answers queued before the first step, because a step
        // may ask its question while it runs.
        RecordingMessageService messages;
        for (const QString &answer : answers)
            messages.answers.enqueue(Answer(answer));
        ChipViewHarness h{DevicePinInfo(DeviceFile(device))};
        for (const QString &step : steps)
            Run(h, step);

        QStringList questions;
        QStringList shownErrors;
        // Whatever is not a question lands among the errors, so an unexpected message of another
        // kind fails the row too.
        for (const MessageService::Message &m : messages.messages)
            (m.kind == MessageService::Kind::Question ? questions : shownErrors) << m.text;
        // Compared first, because the loop below reads questions by the index of asked. Questions
        // need to contain just the expected part, while errors must match in full.
        QCOMPARE(questions.size(), asked.size());
        for (int i = 0; i < asked.size(); ++i)
            QVERIFY2(questions.at(i).contains(asked.at(i)), qPrintable(questions.at(i)));
        QCOMPARE(shownErrors, errors);
        // In these rows a signal chosen in the menu has state 1, but GPIO_Output chosen the same
        // way has 3.
        QCOMPARE(InUse(h.model), inUse);

        // The menus show the model: every checked entry is a function in use, and no more.
        QStringList checked;
        // Items and records meet by pin number, and inactive remap variants are left out because
        // the menus do not show them. Functions without a menu entry are skipped.
        for (PinQGraphicsRectItem *item : h.view->PinRectItems())
            for (const MCUPinsBaseInfo &record : h.model.pinsList)
                if (record.PinNum == item->PinNum() && record.NotRemapped)
                    for (const PinFunctionInfo &function : record.FunctionList)
                        if (CustomPinAction *action = item->FindAction(record.PinName, function.Func))
                            if (action->isChecked())
                                checked << record.PinName + ":" + function.Func;
        QStringList expectedChecked;
        // Cuts the state off, so "PB6:USART1_TX=1" becomes "PB6:USART1_TX", the form collected
        // from the menus.
        for (const QString &entry : inUse)
            expectedChecked << entry.section('=', 0, 0);
        // Both lists are sorted because one follows the order of the view's items and the other
        // the order of the table.
        checked.sort();
        expectedChecked.sort();
        QCOMPARE(checked, expectedChecked);

        // Labels are not part of the inUse column, so the row about them gets its own checks,
        // found by its full name including the device.
        if (QTest::currentDataTag() == device + ": label moves with the signal") {
            QCOMPARE(Fn(h.model, "PB6", "USART1_TX").UserLabel, QString("DBG_TX"));
            QCOMPARE(Fn(h.model, "PB7", "USART1_RX").UserLabel, QString("DBG_RX"));
            QVERIFY(Fn(h.model, "PA9", "USART1_TX").UserLabel.isEmpty());
            QVERIFY(h.model.AssignmentOfPin("PA9").signalNames.isEmpty());
            // A pin with a label shows the label in place of the signal's name.
            QCOMPARE(h.ConfigedText(PinNumber(h.model, "PB6")), QString("DBG_TX"));
        }
    }

    // A peripheral mode taking its signals keeps the labels the user gave them when its group
    // changes pins.
    void modePlacementKeepsLabels()
    {
        RecordingMessageService messages;
        ChipViewHarness h{DevicePinInfo(DeviceFile("VN48C536EVGT7"))};
        Run(h, "PB7:USART1_RX");
        Run(h, "PB7=RX_IN");
        const QList<ModeSignal> usart = Signals({"USART1_TX", "USART1_RX"}, "MuxOutputPushPull");
        // The same list is given as released and as placed, so the label on PB7 has to outlast a
        // release of its own signal.
        h.view->ReciveIPPinSignals(usart, usart, true, "USART1");
        // USART1_RX had state 1 from the menu and gets the mode's 2 on top, making 3. USART1_TX
        // has the mode's 2 alone and goes to PB6, the partner of PB7 in the same group.
        QCOMPARE(InUse(h.model), QStringList({"PB6:USART1_TX=2", "PB7:USART1_RX=3"}));
        QCOMPARE(Fn(h.model, "PB7", "USART1_RX").UserLabel, QString("RX_IN"));
        // No other pin loses a signal, so there is nothing to ask.
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestGroupMovesShipped)
#include "tst_GroupMovesShipped.moc"
