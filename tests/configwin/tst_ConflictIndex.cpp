/*
 * Leads a design window along a random road of up to forty steps and, after a step, puts the same
 * questions to ModeOptionRules twice, once through the indexes and once through the scan, stopping
 * at the first answer that differs. A single seeded generator makes all the choices, and what it
 * may choose from depends on the state the earlier steps left. The order of its calls is therefore
 * part of the road: a draw added, removed or moved makes a known seed lead somewhere else.
 */
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ModeOptionRules.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QRandomGenerator>
#include <QTest>

using ModeOptionRules::NameMatch;
using ModeOptionRules::PinLookup;

using windowsteps::ChooseOnPin;

namespace {

// Text for the failure message only. No pin gives "none"; a pin without a known function gives,
// for example, "PA5(?)".
QString Named(const MCUPinsBaseInfo *pin, const PinFunctionInfo *function)
{
    return pin ? pin->PinName + "(" + (function ? function->Func : QString("?")) + ")" : QString("none");
}

QString Names(const QVector<const MCUPinsBaseInfo *> &pins)
{
    QStringList names;
    for (const MCUPinsBaseInfo *pin : pins)
        names << pin->PinName;
    return names.join(' ');
}

// Where the pin model's indexes and a pass over every record answer differently: who else holds
// each record's package pin, which active records offer each function of the device (compared
// whole and as a list), and the conflict text of every option of every selector. Empty when
// they agree everywhere.
QString IndexAgainstPass(FormConfiguration &w)
{
    // Fetched from the window on each call, so that no pointer is kept across a step that opens a
    // design.
    DevicePinInfo *device = w.m_devicePinInfo;
    // A set, because many pins can offer the same function and each name needs asking only once.
    QSet<QString> functions;
    for (const MCUPinsBaseInfo &pin : device->pinsList) {
        const PinFunctionInfo *byIndex = nullptr, *byPass = nullptr;
        const MCUPinsBaseInfo *indexed = ModeOptionRules::OtherRecordHolding(pin, device, &byIndex, PinLookup::Index);
        const MCUPinsBaseInfo *passed = ModeOptionRules::OtherRecordHolding(pin, device, &byPass, PinLookup::Scan);
        // Records are compared by address, so two records with the same pin name still count as
        // different. The functions are compared only when a holder was found.
        if (indexed != passed || (indexed && byIndex != byPass))
            return "holder of " + pin.PinName + ": " + Named(indexed, byIndex) + " against " + Named(passed, byPass);
        for (const PinFunctionInfo &function : pin.FunctionList)
            functions.insert(function.Func);
    }
    for (const QString &function : qAsConst(functions)) {
        for (NameMatch match : {NameMatch::Exact, NameMatch::List}) {
            // The vectors must agree in order as well as in content; the same pins listed in
            // another order are a disagreement.
            const auto indexed = ModeOptionRules::PinsOffering(function, device, match, PinLookup::Index);
            const auto passed = ModeOptionRules::PinsOffering(function, device, match, PinLookup::Scan);
            if (indexed != passed)
                return "offering " + function + ": " + Names(indexed) + " against " + Names(passed);
        }
    }
    for (IP_ModeAndConfiguration *page : w.m_ipPages) {
        // Each question keeps its own way of matching names: entries of a combo box are asked as
        // lists, check boxes as exact names. All entries of a box are asked, not just the chosen
        // one.
        QList<QPair<QList<ModeSignal>, NameMatch>> asked;
        for (ProComboBox *box : page->GetComboBoxList()) {
            for (const ModeOptionItem &item : box->Items())
                asked.append({box->GetItemSignalsByText(item.text), NameMatch::List});
        }
        for (ProCheckBox *box : page->GetCheckBoxList())
            asked.append({box->Signals, NameMatch::Exact});
        for (const auto &question : qAsConst(asked)) {
            const QString indexed =
                ModeOptionRules::ConflictText("Conflict with:", question.first, device, question.second, PinLookup::Index);
            const QString passed =
                ModeOptionRules::ConflictText("Conflict with:", question.first, device, question.second, PinLookup::Scan);
            if (indexed != passed)
                return page->GetInstanceName() + " conflict:\n" + indexed + "against\n" + passed;
        }
    }
    return QString();
}

// Whether anything of the device is in use, so that the road also meets conflicts.
int FunctionsInUse(const DevicePinInfo &device)
{
    // Counts functions, not pins: a pin with two functions in use adds 2.
    int used = 0;
    for (const MCUPinsBaseInfo &pin : device.pinsList) {
        for (const PinFunctionInfo &function : pin.FunctionList)
            used += function.State > 0;
    }
    return used;
}

} // namespace

// The conflict marks of the mode selectors find a signal's pins and the other holders of a pin
// through the pin model's indexes; a pass over every record must give the same answers.
class TestConflictIndex : public QObject
{
    Q_OBJECT
private slots:
    // Random roads of pin choices, releases, mode choices, remap settings, resets and a design
    // saved and opened again; after each step every answer of the indexes is held against the
    // pass. CONFLICT_ROAD_SEED replays a road.
    void theIndexesAnswerAsAPassOverThePins_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::newRow("big") << "VN48C652" << "VN48C652VGT7" << "LQFP100";
        QTest::newRow("small, pins by multiplexer") << "VN48C512" << "VN48C512CCT7" << "LQFP48";
    }
    void theIndexesAnswerAsAPassOverThePins()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        // A value that is not a decimal number reads as 0 and replays the road of seed 0. Without
        // the variable each row draws a new seed, which the failure message reports.
        const quint32 seed = qEnvironmentVariableIsSet("CONFLICT_ROAD_SEED")
                                 ? qEnvironmentVariable("CONFLICT_ROAD_SEED").toUInt()
                                 : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        windowsteps::NewDesignWindow d(qPrintable(series), qPrintable(device), qPrintable(package));
        FormConfiguration &w = d.w;
        const QString saved = d.dir.file("road.VFBP");
        int mostInUse = 0;
        for (int step = 0; step < 40; ++step) {
            // A copy of the records as they stand before the step. The references taken from it
            // below stay valid while the step changes the device's own list.
            const QList<MCUPinsBaseInfo> records = w.m_devicePinInfo->pinsList;
            QVector<int> pins, used;   // the records a hand choice can reach, and those in use
            for (int i = 0; i < records.size(); ++i) {
                if (!records.at(i).NotRemapped || records.at(i).FunctionList.isEmpty())
                    continue;
                pins.append(i);
                if (!DevicePinInfo::AssignmentOf(records.at(i)).signalNames.isEmpty())
                    used.append(i);
            }
            QVERIFY(!pins.isEmpty());
            QString what;
            // Out of 20 draws, 0 to 9 choose a function on a pin, 10 and 11 release one, 12 to 15
            // set a selector, 16 and 17 set a remap flag, 18 resets and 19 saves and opens. With
            // nothing in use, 10 and 11 fall through to the selectors.
            const int kind = random.bounded(20);
            if (kind < 10) {
                const MCUPinsBaseInfo &pin = records.at(pins.at(random.bounded(pins.size())));
                const int f = random.bounded(pin.FunctionList.size());
                what = pin.PinName + " " + pin.FunctionList.at(f).Func;
                ChooseOnPin(w, pin.PinName, pin.FunctionList.at(f).Func);
            } else if (kind < 12 && !used.isEmpty()) {
                const MCUPinsBaseInfo &pin = records.at(used.at(random.bounded(used.size())));
                what = pin.PinName + " released";
                ChooseOnPin(w, pin.PinName, "Reset_State");
            } else if (kind < 16) {
                IP_ModeAndConfiguration *page = w.m_ipPages.at(random.bounded(w.m_ipPages.size()));
                const QList<ProComboBox *> combos = page->GetComboBoxList();
                const QList<ProCheckBox *> checks = page->GetCheckBoxList();
                // A page without selectors uses up the step without a comparison, as nothing has
                // changed since the last one.
                if (combos.isEmpty() && checks.isEmpty())
                    continue;
                // One draw covers both kinds of selector, combo boxes first: with 3 combo boxes
                // and 2 check boxes, 0 to 2 pick a combo box and 3 is the first check box.
                const int s = random.bounded(combos.size() + checks.size());
                if (s < combos.size()) {
                    const int entry = random.bounded(combos.at(s)->count());
                    what = page->GetInstanceName() + " " + combos.at(s)->Name + " " + combos.at(s)->itemText(entry);
                    combos.at(s)->setCurrentIndex(entry);
                } else {
                    ProCheckBox *box = checks.at(s - combos.size());
                    // Worded before the box is switched, so a box that is checked now is reported
                    // as going "off".
                    what = page->GetInstanceName() + " " + box->Name + (box->isChecked() ? " off" : " on");
                    box->setChecked(!box->isChecked());
                }
            } else if (kind < 18) {
                const bool on = random.bounded(2);
                what = QString("remap %1").arg(on);
                // A second draw decides which of the chip view's two receivers gets the flag.
                if (random.bounded(2))
                    w.m_chipView->ReceivePinRemapFlag(on);
                else
                    w.m_chipView->ReceivePinRemapFlag1(on);
            } else if (kind < 19) {
                what = "reset";
                w.AllConfigReset();
            } else {
                what = "saved and opened";
                // The file is opened in the same window, so the indexes must then answer for the
                // records as loaded, not for those from before.
                QVERIFY(w.WriteDesignFile(saved));
                QVERIFY(w.OpenDesign(saved, true));
            }
            // The highest count along the road is kept, since a release or a reset may leave
            // nothing in use at the end.
            mostInUse = qMax(mostInUse, FunctionsInUse(*w.m_devicePinInfo));
            const QString disagreement = IndexAgainstPass(w);
            // The last two texts go into one arg call, so a percent sign with a digit inside them
            // is not taken for a place to fill.
            QVERIFY2(disagreement.isEmpty(), qPrintable(QString("seed %1 (CONFLICT_ROAD_SEED), step %2, %3: %4")
                                                            .arg(seed).arg(step).arg(what, disagreement)));
        }
        // On a road where nothing was ever in use, both ways could agree simply by finding no
        // holders, so such a road fails instead of passing.
        QVERIFY2(mostInUse > 0, qPrintable(QString("seed %1: nothing was ever in use").arg(seed)));
    }
};

FORGE_TEST_CLASS(TestConflictIndex)
#include "tst_ConflictIndex.moc"
