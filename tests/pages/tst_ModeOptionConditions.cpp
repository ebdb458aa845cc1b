/*
 * Checks how the options of a peripheral page react to granted semaphores and to the pins, from
 * the rules up to the widgets. Expressions go straight to EvaluateCondition first; a check box and
 * a combo box then show what a condition turning false does to a choice already made. The pin
 * tests build a small device by hand, ask the box which signals it cannot find, and compare the
 * conflict text as function states change.
 */
#include "TestRegistry.h"

#include "design/DevicePinInfo.h"
#include "pages/peripheral/ModeOptionRules.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The diagnostic is the text a box shows as its tool tip once the condition fails; the box appends
// a line break, which the expected tool tip below includes.
ModeCondition When(const QString &expression, bool andFlag = true)
{
    ModeCondition condition;
    condition.Expression = expression;
    condition.AndFlag = andFlag;
    condition.DisplayDiagnostic = "Needs the bus";
    return condition;
}

ModeSignal Real(const QString &name, bool isVirtual = false)
{
    ModeSignal signal;
    signal.Name = name;
    signal.Virtual = isVirtual;
    return signal;
}

// Two pins: PA1 offers S1 and S2, PA2 offers S3; a function is in use when its state is above 0.
DevicePinInfo TwoPins()
{
    DevicePinInfo device;
    MCUPinsBaseInfo pa1;
    pa1.PinNum = 1;
    pa1.PinName = "PA1";
    for (const char *name : {"GPIO_Output", "S1", "S2"}) {
        PinFunctionInfo function;
        function.Func = name;
        pa1.FunctionList.append(function);
    }
    // PA2 starts as a copy of PA1, so number, name and function list are all replaced; without the
    // clear() it would offer S1 and S2 too.
    MCUPinsBaseInfo pa2 = pa1;
    pa2.PinNum = 2;
    pa2.PinName = "PA2";
    pa2.FunctionList.clear();
    PinFunctionInfo s3;
    s3.Func = "S3";
    pa2.FunctionList.append(s3);
    device.pinsList = {pa1, pa2};
    return device;
}

} // namespace

// Conditions of mode options over the semaphores they are granted, and the looks the pins give them.
Q_DECLARE_METATYPE(ModeOptionRules::PinLookup)

class TestModeOptionConditions : public QObject
{
    Q_OBJECT
private slots:
    void conditions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("andFlag");
        QTest::addColumn<QStringList>("received");
        QTest::addColumn<bool>("holds");
        // The flag decides how the operators group. The expected values fit (A | B) & C when it is
        // true and A | (B & C) when it is false: A alone fails the first for want of C but
        // satisfies the second.
        QTest::newRow("and: B and C") << "A | B & C" << true << QStringList{"B", "C"} << true;
        QTest::newRow("and: A alone") << "A | B & C" << true << QStringList{"A"} << false;
        QTest::newRow("or: A alone") << "A | B & C" << false << QStringList{"A"} << true;
        QTest::newRow("or: B alone") << "A | B & C" << false << QStringList{"B"} << false;
        QTest::newRow("or: B and C") << "A | B & C" << false << QStringList{"B", "C"} << true;
        // The ! negates the name beside it, whether written before or after, so such a condition
        // can hold with nothing granted.
        QTest::newRow("not before, nothing granted") << "! A" << true << QStringList{} << true;
        QTest::newRow("not before, granted") << "! A" << true << QStringList{"A"} << false;
        QTest::newRow("not after, granted") << "A!" << true << QStringList{"A"} << false;
        QTest::newRow("not after, other granted") << "A!" << true << QStringList{"B"} << true;
        QTest::newRow("case counts") << "Bus" << true << QStringList{"BUS"} << false;
    }
    void conditions()
    {
        QFETCH(QString, expression);
        QFETCH(bool, andFlag);
        QFETCH(QStringList, received);
        QFETCH(bool, holds);
        QCOMPARE(ModeOptionRules::EvaluateCondition(expression, andFlag, received), holds);
    }

    void grantsAreCountedAndAFalseConditionUnchecksTheBox()
    {
        ProCheckBox box("Mode", "Mode", When("BUS"), ModeNote(), {});
        QSignalSpy toggled(&box, &QCheckBox::toggled);
        // Two grants of one semaphore need two cancels: after the first cancel one grant is left
        // and the box stays checked, after the second none is left and the condition fails.
        box.EnableSemaphore({"BUS"});
        box.EnableSemaphore({"BUS"});
        box.setChecked(true);
        box.CancelSemaphore({"BUS"});
        QVERIFY(box.isEnabled());
        QVERIFY(box.isChecked());
        box.CancelSemaphore({"BUS"});
        QVERIFY(!box.isChecked());
        QVERIFY(!box.isEnabled());
        QCOMPARE(box.toolTip(), QString("Needs the bus\n"));
        QCOMPARE(toggled.count(), 2);   // checked by hand, unchecked by the condition
    }

    void aComboItemWithAFalseConditionFallsBack()
    {
        ProComboBox box(nullptr, "Mode", "Mode", ModeCondition(), ModeNote(), {});
        SubModeInfo plain;
        plain.Name = "Plain";
        SubModeInfo guarded;
        guarded.Name = "Guarded";
        guarded.Expression = "BUS";
        box.AddEntries("Disable", {plain, guarded});
        box.EnableSemaphore({"BUS"});
        // Index 0 is the Disable entry, so Plain is 1 and Guarded 2. Guarded is chosen while BUS
        // is granted; the cancel sends the box back to 0 and blocks that entry, while the box
        // itself stays usable.
        box.setCurrentIndex(2);
        box.CancelSemaphore({"BUS"});
        QCOMPARE(box.currentIndex(), 0);
        QVERIFY(!box.IsItemAvailable(2));
        QVERIFY(box.IsItemAvailable(1));
        QVERIFY(box.isEnabled());
    }

    void aSignalNoPinOffersIsNamed()
    {
        DevicePinInfo device = TwoPins();
        ProCheckBox box("Mode", "Mode", ModeCondition(), ModeNote(), {});
        // S1 is on PA1, S9 on neither pin and V1 is virtual, so S9 alone makes the search fail and
        // is the one name in the tool tip.
        box.SetModeSignalList({Real("S1"), Real("S9"), Real("V1", true)});
        QVERIFY(!box.AllSignalsFound(&device));
        box.ShowUnavailable(&device);
        QVERIFY(!box.isEnabled());
        QCOMPARE(box.toolTip(), QString("The following signals are not found in all pins, you can switch pin "
                                        "remapping in SCFG: \nS9\n"));
        // A virtual signal takes no pin and is never missing.
        box.SetModeSignalList({Real("S1"), Real("V1", true)});
        QVERIFY(box.AllSignalsFound(&device));
    }

    // Found through the pin model's indexes or by a pass over every record: the same text.
    void conflictsNameThePinsAndTheirHolders_data()
    {
        QTest::addColumn<ModeOptionRules::PinLookup>("lookup");
        QTest::newRow("index") << ModeOptionRules::PinLookup::Index;
        QTest::newRow("pass") << ModeOptionRules::PinLookup::Scan;
    }
    void conflictsNameThePinsAndTheirHolders()
    {
        QFETCH(ModeOptionRules::PinLookup, lookup);
        const auto conflicts = [lookup](const QList<ModeSignal> &modeSignals, DevicePinInfo *device) {
            return ModeOptionRules::ConflictText("Conflict with:", modeSignals, device,
                                                 ModeOptionRules::NameMatch::Exact, lookup);
        };
        DevicePinInfo device = TwoPins();
        device.pinsList[0].FunctionList[0].State = 1;   // GPIO_Output chosen on PA1
        const QList<ModeSignal> both{Real("S1"), Real("S3")};
        QCOMPARE(conflicts(both, &device), QString("Conflict with:\nS1------PA1(GPIO_Output)\n"));
        // A remap variant of the same pin with a function in use holds it too.
        MCUPinsBaseInfo variant = device.pinsList.at(1);
        variant.PinName = "PA2_R";
        // The copy keeps pin number 2, which ties it to PA2. T1 on the variant therefore blocks
        // S3, and the text names the record that holds the pin, PA2_R.
        variant.NotRemapped = false;
        variant.FunctionList[0].Func = "T1";
        variant.FunctionList[0].State = 1;
        device.pinsList.append(variant);
        QCOMPARE(conflicts(both, &device), QString("Conflict with:\nS1------PA1(GPIO_Output)\nS3------PA2_R(T1)\n"));
        // With no holder left the text is empty, heading included, so isEmpty() is enough to tell
        // that there is no conflict.
        device.pinsList[0].FunctionList[0].State = 0;
        device.pinsList.removeLast();
        QVERIFY(conflicts(both, &device).isEmpty());
    }
};

FORGE_TEST_CLASS(TestModeOptionConditions)
#include "tst_ModeOptionConditions.moc"
