/*
 * Checks that DevicePinInfo reads a package, ties group signals to package pins and answers name
 * lookups just as a walk over pinsList would. The Scan functions are that walk, and
 * LookupsDifferFromTheScan runs a set of names through both ways. Some tests use fixture or
 * shipped packages, others random models whose expected result is worked out by a plain loop.
 * Several change records in place after a first lookup, so that an index left stale would give a
 * wrong answer.
 */
#include "PinFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "PropertyRun.h"
#include "chipdb/ValueHelpers.h"
#include "design/DevicePinInfo.h"
#include "services/AppPaths.h"

#include <QTest>

#include <memory>

using namespace pinfixture;

namespace {

// The plain passes over the package that the indexed lookups stand for.
const MCUPinsBaseInfo *ScanFirstActivePin(const DevicePinInfo &model, const QString &name)
{
    // File order decides between several matches, and inactive remap variants are passed over. The
    // result points into pinsList, so comparing it with a lookup's result checks for the very same
    // record, not for equal content.
    for (const MCUPinsBaseInfo &pin : model.pinsList)
        if (pin.NotRemapped && IsSameSignal(pin.PinName, name))
            return &pin;
    return nullptr;
}
// Unlike the scan for the first active pin, this one counts inactive remap variants too.
bool ScanHasPinNamed(const DevicePinInfo &model, const QString &name)
{
    for (const MCUPinsBaseInfo &pin : model.pinsList)
        if (IsSameSignal(pin.PinName, name))
            return true;
    return false;
}
// Function names must be equal as a whole; the looser IsSameSignal is for pin names. With
// activeOnly false this stands for HasFunction, with true for ActivePinOffers.
bool ScanOffers(const DevicePinInfo &model, const QString &func, bool activeOnly)
{
    for (const MCUPinsBaseInfo &pin : model.pinsList)
        for (const PinFunctionInfo &function : pin.FunctionList)
            if (function.Func == func && (!activeOnly || pin.NotRemapped))
                return true;
    return false;
}

// Every lookup against its plain pass, for every pin name, group pin name and function of the
// model and a few names no pin has; "" when all agree, else the first name that differs.
QString LookupsDifferFromTheScan(const DevicePinInfo &model)
{
    // The fixed names cover empty and blank text, unknown names, a pair of alternatives and a name
    // followed by another word.
    QStringList names = {"", " ", "PZ99", "NO_SUCH_FUNCTION", "PA0/PZ1", "PA1 extra"};
    for (const MCUPinsBaseInfo &pin : model.pinsList) {
        // The copy with a leading blank checks that the index treats surrounding blanks as
        // IsSameSignal does.
        names << pin.PinName << " " + pin.PinName;
        for (const PinFunctionInfo &function : pin.FunctionList)
            names << function.Func;
    }
    // A group may write a pin differently from its record, such as PD2 for a pin named PC2/PD2, so
    // its spellings are tried as well.
    for (const PinSignalGroup &group : model.signalGroups)
        for (const GroupSignal &signal : group.SignalList)
            names << signal.PinName << signal.SignalName;
    for (const QString &name : qAsConst(names)) {
        if (model.FirstActivePin(name) != ScanFirstActivePin(model, name) || model.HasPinNamed(name) != ScanHasPinNamed(model, name)
            || model.HasFunction(name) != ScanOffers(model, name, false)
            || model.ActivePinOffers(name) != ScanOffers(model, name, true))
            return name;
    }
    return QString();
}

} // namespace

class TestDevicePinInfo : public QObject
{
    Q_OBJECT
private slots:
    void readsBaseDataPinsAndGroups()
    {
        DevicePinInfo model = Lqfp();
        QCOMPARE(model.MCUName, QStringLiteral("VN48C570CBT7"));
        QCOMPARE(model.Package, QStringLiteral("LQFP"));
        QCOMPARE(model.PinNums, 12);
        // Three pins along x and three along y, on two sides each, make the 12 pins of the
        // package.
        QCOMPARE(model.xPinNum, 3);
        QCOMPARE(model.yPinNum, 3);
        QCOMPARE(model.pinItemParam, 0);
        // Two more records than pins, because pins 11 and 12 each have a second record for the
        // remap setting.
        QCOMPARE(model.pinsList.size(), 14);
        QVERIFY(model.deviceFilePath.endsWith(QLatin1String("lqfp12.xml")));
        QVERIFY(!Rec(model, "PB11").NotRemapped);
        QVERIFY(Rec(model, "PA11").NotRemapped);
        QCOMPARE(model.signalGroups.size(), 3);
        for (const MCUPinsBaseInfo &pin : qAsConst(model.pinsList)) {
            for (const PinFunctionInfo &function : pin.FunctionList) {
                // A freshly read model has nothing in use, and each function starts with its
                // default Multi value.
                QCOMPARE(function.State, 0);
                QCOMPARE(function.Multi, function.MultiDefault);
            }
        }
        // Pin names with alternatives resolve by any one of them; functions must match whole.
        DevicePinInfo tssop = Tssop();
        const GroupSignal sck = tssop.signalGroups.at(1).SignalList.at(2);
        QCOMPARE(sck.SignalName, QStringLiteral("SPI1_SCK"));
        // The resolved value is the package pin number, not a position in pinsList.
        QCOMPARE(sck.ResolvedPinNum, 9);
    }

    // The constructor reports a missing file through empty fields alone, so a caller has to check
    // the content to notice it.
    void unreadableFileGivesAnEmptyModel()
    {
        DevicePinInfo model(QStringLiteral(FORGE_TEST_DATA_DIR "/pinview/no-such-device.xml"));
        QVERIFY(model.MCUName.isEmpty());
        QCOMPARE(model.PinNums, 0);
        QVERIFY(model.pinsList.isEmpty());
        QVERIFY(model.signalGroups.isEmpty());
    }

    void resolvesAgainstTheFirstRecordOfAName()
    {
        // Two records named PC0 (remap variants): only the first in file order counts, even
        // when it lacks the function and the second offers it.
        DevicePinInfo model = Custom(
            {Pin(1, "PC0", {"GPIO_Output"}, "NOPINREMAP"), Pin(2, "PC0", {"SPI3_SCK"}, "PINREMAP"),
             Pin(3, "PC1", {"SPI3_MOSI"}), Pin(4, "PC2/PD2", {"SPI3_MISO"})},
            {Group("SPI3", 1, {"SPI3_SCK@PC0", "SPI3_MOSI@PC1", "SPI3_MISO@PD2", "SPI3_NSS@PC9"}),
             Group("SPI3", 2, {"SPI3_SCK@PC0", "SPI3_NSS@PC1"})});
        // The second group loses both its signals and goes with them: the first PC0 record lacks
        // SPI3_SCK, and PC1 does not offer SPI3_NSS.
        QCOMPARE(model.signalGroups.size(), 1);
        const QList<GroupSignal> kept = model.signalGroups.first().SignalList;
        // In the remaining group SPI3_SCK fails on the first PC0 record although pin 2 offers it,
        // and SPI3_NSS fails because no pin is called PC9. SPI3_MOSI finds pin 3, and SPI3_MISO
        // finds pin 4 through the second alternative of PC2/PD2.
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).SignalName, QStringLiteral("SPI3_MOSI"));
        QCOMPARE(kept.at(0).ResolvedPinNum, 3);
        QCOMPARE(kept.at(1).SignalName, QStringLiteral("SPI3_MISO"));
        QCOMPARE(kept.at(1).ResolvedPinNum, 4);
    }

    // Each group signal resolves against the first record that IsSameSignal matches, whatever
    // the names: whole names, "/" alternatives, words after a blank, blanks around them.
    void resolvesLikeTheFirstMatchingRecord()
    {
        PropertyRun run(4615, 300);
        // Empty parts and parts with blanks make odd names when joined, such as a slash with
        // nothing beside it.
        const QStringList parts = {"PA0", "PA1", "PB2", "PC3", "", " PA0", "PA1 "};
        const auto name = [&run, &parts] {
            // Chains further parts to the first with slashes and blanks: "PA0", " /" and "PB2"
            // give "PA0 /PB2". Some results are also wrapped in blanks.
            QString text = run.pick(parts);
            for (int n = run.below(3); n > 0; --n)
                text += run.pick({"/", " ", "/ ", " /"}) + run.pick(parts);
            return run.chance(20) ? QStringLiteral(" ") + text + QStringLiteral(" ") : text;
        };
        const QStringList functions = {"F1", "F2", "F3"};
        for (int i = 0; i < run.cases(); ++i) {
            DevicePinInfo model;
            // Counting down to and including zero gives every model at least one pin.
            for (int p = run.below(8); p >= 0; --p) {
                MCUPinsBaseInfo pin;
                // Numbers start at 1 and do not repeat, so a resolved number names exactly one
                // record and cannot be mistaken for the -1 of an unresolved signal.
                pin.PinNum = model.pinsList.size() + 1;
                pin.PinName = name();
                for (const QString &f : functions)
                    if (run.chance(50)) {
                        PinFunctionInfo function;
                        function.Func = f;
                        pin.FunctionList.append(function);
                    }
                model.pinsList.append(pin);
            }
            PinSignalGroup group;
            for (int g = run.below(8); g >= 0; --g) {
                GroupSignal signal;
                signal.SignalName = run.pick(functions);
                signal.PinName = name();
                group.SignalList.append(signal);
            }
            // The model gets its own copy. The local group stays as generated and serves for the
            // expected values and the failure text.
            model.signalGroups = {group};

            QList<int> expected;
            for (const GroupSignal &signal : qAsConst(group.SignalList)) {
                // Stays -1 when no record matches or the matching one lacks the function.
                // ResolveGroupSignalPins has to keep such signals in the list, or the two lists
                // would differ in length.
                int resolved = -1;
                for (const MCUPinsBaseInfo &pin : qAsConst(model.pinsList)) {
                    if (!IsSameSignal(pin.PinName, signal.PinName))
                        continue;
                    for (const PinFunctionInfo &function : pin.FunctionList)
                        if (function.Func == signal.SignalName)
                            resolved = pin.PinNum;
                    // The first record with a matching name ends the search whether or not it
                    // offers the function, so a later record of the same name cannot help.
                    break;
                }
                expected.append(resolved);
            }
            model.ResolveGroupSignalPins();
            QList<int> resolved;
            for (const GroupSignal &signal : model.signalGroups.first().SignalList)
                resolved.append(signal.ResolvedPinNum);
            QString text;
            for (const MCUPinsBaseInfo &pin : qAsConst(model.pinsList))
                text += "[" + pin.PinName + "]";
            for (const GroupSignal &signal : qAsConst(group.SignalList))
                text += " <" + signal.PinName + ">";
            QVERIFY2(resolved == expected, qPrintable(run.where(i, text)));
        }
    }

    // FirstActivePin (the page rules' pin lookup, with the name split once) gives the record the
    // plain scan with IsSameSignal gives: the first one not a remap variant, whatever the names.
    void firstActivePinIsTheFirstMatchingActiveRecord()
    {
        PropertyRun run(5207, 500);
        // The part with a tab checks that other white space is treated as IsSameSignal treats it.
        const QStringList parts = {"PA0", "PA1", "PB2", "", " PA0", "PA1 ", "\tPA0"};
        const auto name = [&run, &parts] {
            QString text = run.pick(parts);
            for (int n = run.below(3); n > 0; --n)
                text += run.pick({"/", " ", "/ ", " /", "//"}) + run.pick(parts);
            return run.chance(20) ? QStringLiteral(" ") + text + QStringLiteral(" ") : text;
        };
        for (int i = 0; i < run.cases(); ++i) {
            DevicePinInfo model;
            for (int p = run.below(8); p >= 0; --p) {
                MCUPinsBaseInfo pin;
                pin.PinNum = model.pinsList.size() + 1;
                pin.PinName = name();
                // The mix leaves some matching records inactive, so the lookup has to go past them
                // to a later one.
                pin.NotRemapped = run.chance(70);
                model.pinsList.append(pin);
            }
            const QString wanted = name();
            // Remains null when no active record matches, and the lookup must then return null as
            // well.
            const MCUPinsBaseInfo *expected = nullptr;
            for (const MCUPinsBaseInfo &pin : qAsConst(model.pinsList)) {
                if (pin.NotRemapped && IsSameSignal(pin.PinName, wanted)) {
                    expected = &pin;
                    break;
                }
            }
            QString text;
            // An "r" after the bracket marks an inactive record in the failure text, and the
            // brackets make blanks in names visible.
            for (const MCUPinsBaseInfo &pin : qAsConst(model.pinsList))
                text += "[" + pin.PinName + (pin.NotRemapped ? "]" : "]r");
            text += " <" + wanted + ">";
            QVERIFY2(model.FirstActivePin(wanted) == expected, qPrintable(run.where(i, text)));
            // Checks the matcher on its own, also against records that are inactive. The wanted
            // name goes to the constructor and the record's name to Matches, the reverse of the
            // argument order of IsSameSignal.
            QVERIFY2(SignalNameMatcher(wanted).Matches(model.pinsList.first().PinName)
                         == IsSameSignal(model.pinsList.first().PinName, wanted),
                     qPrintable(run.where(i, text)));
        }
    }

    // The indexed lookups on the shipped 48- and 100-pin packages, with pins taken and remap
    // variants switched, give what the plain passes give.
    void lookupsOnShippedPackagesAreThePlainScans_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("48 pins") << "VN48C536ECBT7";
        QTest::newRow("100 pins") << "VN48C536EVGT7";
    }
    void lookupsOnShippedPackagesAreThePlainScans()
    {
        QFETCH(QString, device);
        // Set up before seriesDir is asked for the device's path, and kept alive while the file is
        // read.
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        DevicePinInfo model(AppPaths::seriesDir("VN48C536E") + "/" + device + ".xml");
        // An unreadable file would leave an empty model, on which lookups and scans agree without
        // proving anything.
        QVERIFY(model.pinsList.size() > 40);
        QCOMPARE(LookupsDifferFromTheScan(model), QString());
        // The first comparison has already used the lookups, so these changes reach a model that
        // has been indexed.
        for (int i = 0; i < model.pinsList.size(); i += 3) {
            MCUPinsBaseInfo &pin = model.pinsList[i];
            if (!pin.FunctionList.isEmpty())
                pin.FunctionList.last().State = 2;
            // With i running 0, 3, 6, 9, the odd steps switch records 3, 9, 15 and so on between
            // active and inactive.
            if (i % 2)
                pin.NotRemapped = !pin.NotRemapped;
        }
        QCOMPARE(LookupsDifferFromTheScan(model), QString());
    }

    // The lookups follow the records: added, removed, renamed in place or replaced, functions
    // renamed, and a model read again.
    void lookupsFollowChangedRecords()
    {
        DevicePinInfo model = Custom({Pin(1, "PA0", {"F1"}), Pin(2, "PA1/PB1", {"F2"}), Pin(3, "PA2", {"F3"})});
        QCOMPARE(model.FirstActivePin("PB1"), &model.pinsList[1]);
        QVERIFY(model.HasFunction("F3"));

        // The new PB1 comes after PA1/PB1, which matches too, so the lookup reaches it once the
        // earlier record is made inactive.
        model.pinsList.append(Pin(4, "PB1", {"F4"}));
        model.pinsList[1].NotRemapped = false;
        QCOMPARE(model.FirstActivePin("PB1"), &model.pinsList[3]);
        QVERIFY(model.ActivePinOffers("F4"));

        // The first record becomes PA0/PB1, and being active and ahead of the others it now wins.
        model.pinsList[0].PinName += "/PB1";
        QCOMPARE(model.FirstActivePin("PB1"), &model.pinsList[0]);
        model.pinsList[2].PinName = "PC2";
        QVERIFY(!model.HasPinNamed("PA2"));
        QCOMPARE(model.FirstActivePin("PC2"), &model.pinsList[2]);

        // Removing the first record moves the active PB1 from index 3 to 2; the record now at
        // index 0 also matches but is inactive.
        model.pinsList.removeFirst();
        QCOMPARE(model.FirstActivePin("PB1"), &model.pinsList[2]);
        model.pinsList[1] = Pin(3, "PD2", {"F9"});
        QVERIFY(!model.HasPinNamed("PC2"));
        QVERIFY(!model.HasFunction("F3"));
        QVERIFY(model.ActivePinOffers("F9"));

        // A function renamed inside a record changes neither the number of pins nor their names,
        // and must still be noticed.
        model.pinsList[2].FunctionList[0].Func = "F5";
        QVERIFY(!model.HasFunction("F4"));
        QVERIFY(model.ActivePinOffers("F5"));
        QCOMPARE(LookupsDifferFromTheScan(model), QString());

        // Assigning a whole model must leave no names of the old one behind.
        model = Custom({Pin(1, "PB1", {"F7"})});
        QCOMPARE(model.FirstActivePin("PB1"), &model.pinsList[0]);
        QVERIFY(model.HasFunction("F7"));
        QVERIFY(!model.HasFunction("F5"));
        QCOMPARE(LookupsDifferFromTheScan(model), QString());
    }

    // A run of questions checks the names at its first question only; once it ends, and in copies
    // made during it, changed records show again.
    void aQueryRunChecksTheNamesOnceUntilItEnds()
    {
        DevicePinInfo model = Custom({Pin(1, "PA0", {"F1"}), Pin(2, "PA1/PB1", {"F2"})});
        DevicePinInfo assigned;
        std::unique_ptr<DevicePinInfo> constructed;
        {
            // The run lasts as long as this object, and the records stay unchanged until it is
            // gone.
            const DevicePinInfo::QueryRun run(&model);
            QCOMPARE(LookupsDifferFromTheScan(model), QString());
            {
                // The end of a nested run must leave the outer one working, which the lookup after
                // this block checks.
                const DevicePinInfo::QueryRun inner(&model);
                QCOMPARE(model.FirstActivePin("PB1"), &model.pinsList[1]);
            }
            QCOMPARE(model.FirstActivePin("PA0"), &model.pinsList[0]);
            // Both copies are made while the run is open. If they took over its state, the changes
            // made to them below would go unnoticed.
            assigned = model;
            constructed = std::make_unique<DevicePinInfo>(model);
        }
        model.pinsList[0].PinName = "PB1";
        {
            // A new run has to check the names again: the first record is now PB1 and comes before
            // PA1/PB1.
            const DevicePinInfo::QueryRun next(&model);
            QCOMPARE(model.FirstActivePin("PB1"), &model.pinsList[0]);
        }
        assigned.pinsList[1].PinName = "PC1";
        // The pointer must lead into the copy's own pinsList, not into that of the model it was
        // copied from.
        QCOMPARE(assigned.FirstActivePin("PC1"), &assigned.pinsList[1]);
        constructed->pinsList[0].PinName = "PC0";
        QCOMPARE(constructed->FirstActivePin("PC0"), &constructed->pinsList[0]);
        QCOMPARE(LookupsDifferFromTheScan(model), QString());
    }

    void deviceWithoutGroups()
    {
        DevicePinInfo model = Custom({Pin(1, "PA0", {"GPIO_Output"})});
        QVERIFY(model.signalGroups.isEmpty());
    }
};

FORGE_TEST_CLASS(TestDevicePinInfo)
#include "tst_DevicePinInfo.moc"
