/*
 * Builds DesignSnapshot objects from a window's design, or from a bare DesignModel, has
 * FillGenerator hand them to code generators and compares what arrived with the source. The lists
 * and settings inside a generator are read through probe subclasses that add getters and change no
 * behaviour. Tests with a window set up a temporary program folder before InitDesign. Several
 * change the design or the clock model after taking the snapshot, so a value read late shows up as
 * a wrong result.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "design/DesignSnapshot.h"
#include "design/DevicePinInfo.h"
#include "app/FormConfiguration.h"
#include "codegen/families/GenerateCode_All_C512_C516.h"
#include "codegen/families/GenerateCode_All_C536E_C539_V536E.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"

#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"
#include "codegen/families/FamilyGenerators.h"

#include <QTest>
#include <QThread>

#include <memory>

namespace {
// Shows what a generator was handed.
class ProbeGenerator : public GenerateCode_All_C536E_C539_V536E
{
public:
    ProbeGenerator() : GenerateCode_All_C536E_C539_V536E(7) {}
    // Pages are held by value, unlike the lists of pointers below, so the tests look for shared
    // records only in the latter.
    QList<IpPageRecord> pages() const { return m_ipPages; }
    QList<PinConfigRecord *> pins() const { return m_pinList; }
    QList<NvicInterruptInfo *> interrupts() const { return m_nvicList; }
    QList<GpioPinDescription *> pinTable() const { return m_pinTable; }
    QList<DMARequest *> requests() const { return m_dmaRequests; }
};

// What a generator of either family was handed besides the lists.
template <class Family>
class SettingsProbe : public Family
{
public:
    explicit SettingsProbe(int kind) : Family(kind) {}
    QList<bool> flags() const
    {
        // The base class depends on the template parameter, so its members are found only through
        // this->. The tests compare by position: keep user code, unused pins analog, necessary
        // files, split per IP.
        return {this->m_keepUserCode, this->m_notUsedPinAnalog, this->m_addNecessaryFiles, this->m_codeSplitIP};
    }
    QList<int> toolchain() const { return {this->m_ideType, this->m_armCompilerType}; }
    int remapGroups() const { return this->m_remapList.size(); }
    const ClockView *clock() const { return this->m_clock; }
};

// Compares addresses, not contents: an equal copy at another address does not count, while one
// common record is enough for true. Empty lists share nothing, so callers compare the sizes first.
template <class Record>
bool SharesAPointer(const QList<Record *> &a, const QList<Record *> &b)
{
    for (Record *record : a)
        if (b.contains(record))
            return true;
    return false;
}
} // namespace

// The generator of a run reads copies of the design, not the window's records.
class TestDesignSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void generatorReadsCopiesOnly()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        w.InitDesign("VN48C536E", "DEV1", "LQFP", nullptr, 0);
        // Marked in use before the snapshot is taken, because requests in any other state are not
        // handed on.
        DMARequest *memToMem = w.m_dmaControllers.first()->requests.first();
        memToMem->state = DMARequest::InUse;
        memToMem->channelValue = "DMA1_Channel1";

        // Declared outside the block, so it outlives the snapshot; its lists are read only inside,
        // while the snapshot exists.
        ProbeGenerator generator;
        {
            DesignSnapshot snapshot(w.Design(), w.PageRecords());
            snapshot.FillGenerator(&generator);

            QCOMPARE(generator.pages().size(), w.m_ipPages.size());
            QCOMPARE(generator.pages().at(1).InstanceName, QString("USART1"));
            QCOMPARE(generator.pages().at(1).GroupName, QString("Connectivity"));
            QCOMPARE(generator.pins().size(), w.m_pinList.size());
            QCOMPARE(generator.interrupts().size(), w.m_nvicInterrupts.size());
            QCOMPARE(generator.pinTable().size(), w.m_gpioPinTable.size());
            QVERIFY(!SharesAPointer(generator.pins(), w.m_pinList));
            QVERIFY(!SharesAPointer(generator.interrupts(), w.m_nvicInterrupts));
            QVERIFY(!SharesAPointer(generator.pinTable(), w.m_gpioPinTable));
            // Only the request in use, as a copy.
            QCOMPARE(generator.requests().size(), 1);
            QVERIFY(generator.requests().first() != memToMem);
            QCOMPARE(generator.requests().first()->channelValue, QString("DMA1_Channel1"));

            // Edits the window makes during the run do not reach the generator.
            w.m_nvicInterrupts.first()->preemptionPriority = 9;
            w.m_devicePinInfo->pinsList[0].FunctionList[0].State = 1;
            w.m_devicePinInfo->SetUserLabel("PA0", "LED");
            memToMem->channelValue = "DMA2_Channel5";
            // 0 is the priority when the snapshot was taken; a shared record would show the 9 set
            // above.
            QCOMPARE(generator.interrupts().first()->preemptionPriority, 0);
            QVERIFY(generator.pins().first()->userLabel.isEmpty());
            QVERIFY(generator.pins().first()->signalName.isEmpty());
            QCOMPARE(generator.requests().first()->channelValue, QString("DMA1_Channel1"));
        }
    }

    // The clock model's HEXT reaches the family generator on the worker thread, from a snapshot
    // taken before the window tore its design down; nothing of the window is read there.
    void hextOfTheClockModelReachesTheGeneratorOnAWorkerThread()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        w.InitDesign("VN48C536E", "DEV1", "LQFP", nullptr, 0);
        // Set before the snapshot this time, so the label has to arrive: the worker reads it back
        // as the first pin's codeLabel.
        w.m_devicePinInfo->pinsList[0].FunctionList[0].State = 1;
        w.m_devicePinInfo->SetUserLabel("PA0", "LED");
        ClockTreeModel clock(CHIP_C536E);
        clock.hext = 12.288;
        auto snapshot = std::make_unique<DesignSnapshot>(w.Design(), w.PageRecords(), &clock, w.ProjectOptions());
        // Changed after the snapshot: a generator reading the live model would write 25000000
        // instead of 12288000.
        clock.hext = 25.0;
        w.ClearDesign();
        w.InitDesign("VN48C536E", "DEV2", "LQFP", nullptr, 0);

        QString text = "#define HEXT_VALUE    ((uint32_t)8000000) /*!< crystal in hz */\n";
        bool replaced = false;
        QString label;
        QThread *runner = nullptr;
        // The lambda writes to locals by reference. They are declared before the thread object and
        // read only after wait() has returned true, so the two threads do not use them at the same
        // time.
        std::unique_ptr<QThread> worker(QThread::create([&]() {
            runner = QThread::currentThread();
            // Created, filled, used and destroyed on the worker thread.
            std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
            snapshot->FillGenerator(generator.get());
            replaced = generator->ReplaceHextValue(text);
            label = snapshot->Pins().first()->codeLabel;
        }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QVERIFY(runner && runner != QThread::currentThread());
        QVERIFY(replaced);
        // The model holds MHz and the define Hz: 12.288 becomes 12288000. The spacing and the
        // trailing comment of the line stay as they were.
        QCOMPARE(text, QString("#define HEXT_VALUE    ((uint32_t)12288000) /*!< crystal in hz */\n"));
        QCOMPARE(label, QString("LED"));
    }

    // The factory order: the project's options, the lists, the clock, the labels and, for the
    // families that route pins by remap groups, the device's signal groups.
    void optionsClockAndRemapListReachTheGenerator()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        FormConfiguration w;
        w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
        GenerationOptions options;
        // Each of the four flags is the opposite of its value without project settings (true,
        // false, true, false), and the two numbers differ from 0, so an option that is not passed
        // on fails the comparison.
        options.keepUserCode = false;
        options.notUsedPinAnalog = true;
        options.addNecessaryFiles = false;
        options.codeSplitIP = true;
        options.ideType = 7;
        options.armCompilerType = 1;
        ClockTreeModel clock(CHIP_C536E);
        const DesignSnapshot snapshot(w.Design(), w.PageRecords(), &clock, options);

        SettingsProbe<GenerateCode_All_C536E_C539_V536E> remap(CHIP_C536E);
        snapshot.FillGenerator(&remap);
        QCOMPARE(remap.flags(), QList<bool>({false, true, false, true}));
        QCOMPARE(remap.toolchain(), QList<int>({7, 1}));
        // Compared by address: the generator points at the snapshot's own clock view, so the
        // snapshot has to live as long as the generator uses the clock.
        QVERIFY(remap.clock() && remap.clock() == snapshot.ClockOfRun());
        // Without this check, a device with no signal groups would let the next comparison pass as
        // 0 == 0.
        QVERIFY(w.m_devicePinInfo->signalGroups.size() > 0);
        QCOMPARE(remap.remapGroups(), w.m_devicePinInfo->signalGroups.size());

        // Filled from the same snapshot, which does have signal groups: the generator's family
        // decides whether it gets them.
        SettingsProbe<GenerateCode_All_C512_C516> mux(CHIP_C512);
        snapshot.FillGenerator(&mux);
        QCOMPARE(mux.remapGroups(), 0);

        // Without project settings: user code kept, free pins left, only the needed modules, no split.
        const DesignSnapshot defaults(w.Design(), w.PageRecords());
        SettingsProbe<GenerateCode_All_C512_C516> plain(CHIP_C512);
        defaults.FillGenerator(&plain);
        QCOMPARE(plain.flags(), QList<bool>({true, false, true, false}));
        QCOMPARE(plain.toolchain(), QList<int>({0, 0}));
        QVERIFY(!plain.clock());
    }

    // A missing clock model still counts as a replacement: the call returns true and 8000000
    // becomes 0 instead of staying in the text.
    void withoutClockModelTheHextIsZero()
    {
        DesignModel design;
        const DesignSnapshot snapshot(design, {});
        QVERIFY(!snapshot.Clock());
        ProbeGenerator generator;
        snapshot.FillGenerator(&generator);
        QString text = "#define HEXT_VALUE ((uint32_t)8000000)\n";
        QVERIFY(generator.ReplaceHextValue(text));
        QCOMPARE(text, QString("#define HEXT_VALUE ((uint32_t)0)\n"));
    }

    void noDmaControllerNamedDmaGivesNoRequests()
    {
        DesignModel design;
        auto *edma = new DMAControllerInfo;   // owned by the model, and its requests by it
        // The name ends in "DMA", so matching on part of the name would wrongly let this
        // controller's request through.
        edma->name = "EDMA";
        auto *request = new DMARequest;
        // In use, so the request's state cannot be the reason it is left out; only the
        // controller's name can.
        request->state = DMARequest::InUse;
        edma->requests = {request};
        design.m_dmaControllers = {edma};
        ProbeGenerator generator;
        // Declared after the model, so it is destroyed before the model and its records.
        DesignSnapshot snapshot(design, {});
        snapshot.FillGenerator(&generator);
        QVERIFY(generator.requests().isEmpty());
    }
};

FORGE_TEST_CLASS(TestDesignSnapshot)
#include "tst_DesignSnapshot.moc"
