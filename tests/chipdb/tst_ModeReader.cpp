/*
 * Checks how modes, signals and reference modes are read from one fixture, modes.xml, which
 * ModesTree loads anew on each call. The mode and signal readers also take an instance name such
 * as TMR3, because signal names, conditions and semaphores can contain that name or its trailing
 * digits. Display texts follow the global UiLanguageFlag at the time of parsing, so tests that
 * check them set the flag first, and init and cleanup keep the change from reaching other tests.
 */
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QTest>

#include <thread>
#include <vector>

namespace {
XmlElementNode ModesTree()
{
    return ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/chipdb/modes.xml"));
}
// A signal without a name adds an empty string, so list positions stay comparable.
QStringList Names(const QList<ModeSignal> &list)
{
    QStringList names;
    for (const ModeSignal &s : list)
        names << s.Name;
    return names;
}
} // namespace

class TestModeReader : public QObject
{
    Q_OBJECT
    int m_savedLanguage = 1;

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, also after a
    // failed check, so the language is put back in any case.
    void init() { m_savedLanguage = UiLanguageFlag; }
    void cleanup() { SetUiLanguageFlag(m_savedLanguage); }

    void signalNamingRule_data()
    {
        // The same five signals are read for each instance. CH1 becomes TMR3_CH1 for TMR3, stays
        // CH1 for SYSTEM, and takes the shortened prefix XMC for XMC_SRAM. EXINT0, WKUP1 and
        // IR_OUT get no prefix, and the nameless signal stays empty.
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("ordinary") << "TMR3"
                                  << QStringList({"TMR3_CH1", "EXINT0", "WKUP1", "IR_OUT", ""});
        QTest::newRow("SYSTEM") << "SYSTEM" << QStringList({"CH1", "EXINT0", "WKUP1", "IR_OUT", ""});
        QTest::newRow("XMC") << "XMC_SRAM"
                             << QStringList({"XMC_CH1", "EXINT0", "WKUP1", "IR_OUT", ""});
    }
    void signalNamingRule()
    {
        QFETCH(QString, instance);
        QFETCH(QStringList, names);
        const QList<ModeSignal> refs = ChipDatabaseReader::ParseRefSignals(instance, ModesTree());
        QCOMPARE(Names(refs), names);
    }

    void refSignalFields()
    {
        const QList<ModeSignal> refs = ChipDatabaseReader::ParseRefSignals("TMR3", ModesTree());
        QVERIFY(refs.at(0).Available);
        QCOMPARE(refs.at(0).IOMode, QString("Input"));
        QVERIFY(!refs.at(0).Virtual);
        QVERIFY(refs.at(1).Virtual);
        QVERIFY(!refs.at(2).Virtual); // "True" is not "true"
        // Index 4 is the nameless signal; its other fields are read all the same.
        QCOMPARE(refs.at(4).IOMode, QString("Output"));
    }

    void modesWithConditionsAndSemaphores()
    {
        SetUiLanguageFlag(0);
        const QList<ModeInfo> modes = ChipDatabaseReader::ParseModes("USART2", ModesTree());
        QCOMPARE(modes.size(), 3);
        QCOMPARE(modes.at(2).Name, QString("Third")); // second operator; NotAMode skipped

        const ModeInfo &m = modes.at(0);
        QCOMPARE(m.Name, QString("Channels"));
        QCOMPARE(m.DisplayUserName, QString("Channels"));
        QCOMPARE(m.RemoveCondition, QString("USART2_Off"));
        QCOMPARE(m.LogicOperator, QString("OR"));
        // The instance name and its trailing digits are filled in: USART2 gives USART2.Mode=2.
        QCOMPARE(m.Expression, QString("USART2.Mode=2"));
        QVERIFY(m.AndFlag); // "TRUE"
        QCOMPARE(m.DisplayDiagnostic, QString("Needs a clock"));
        QCOMPARE(m.DisplayNote, QString("A note"));
        // One semaphore contains the instance name, the other is the same for any instance.
        QCOMPARE(m.Semaphores, QStringList({"USART2_SEM", "FIXED"}));
        QCOMPARE(m.SubModes.size(), 2); // the comment is no sub-mode

        const SubModeInfo &sub = m.SubModes.at(0);
        QCOMPARE(sub.Name, QString("Ranged"));
        QCOMPARE(sub.RemoveCondition, QString("USART2_R"));
        // The index is replaced inside sub-modes too.
        QCOMPARE(sub.Expression, QString("IDX=2"));
        QVERIFY(!sub.AndFlag); // "yes"
        QCOMPARE(sub.Semaphores, QStringList({"USART2_R"}));
        QCOMPARE(sub.SignalOperator, QString("XOR")); // the last one
        QCOMPARE(m.SubModes.at(1).Name, QString("Second"));

        const ModeInfo &bare = modes.at(1);
        // Without a condition the flag stays true, although an unrecognised text such as "yes"
        // makes it false. The default and the result for odd text differ.
        QVERIFY(bare.AndFlag);
        QVERIFY(bare.Expression.isEmpty() && bare.SubModes.isEmpty() && bare.Semaphores.isEmpty());
    }

    void indexStaysWithoutTrailingDigits()
    {
        const QList<ModeInfo> modes = ChipDatabaseReader::ParseModes("USART", ModesTree());
        // USART has no digits at its end, so $Index stays in the expression while the instance
        // name is still filled in.
        QCOMPARE(modes.at(0).Expression, QString("USART.Mode=$Index"));
    }

    void signalRanges()
    {
        // The sub-mode is copied, not bound to a reference: the list returned by ParseModes is a
        // temporary and is gone at the end of this statement.
        const SubModeInfo sub =
            ChipDatabaseReader::ParseModes("TMR3", ModesTree()).at(0).SubModes.at(0);
        // A range gives one signal per number: CH1 to CH4, then IN2 and IN3. Text with two
        // separators or in lower case is no range and stays one name, still with the instance
        // prefix.
        QCOMPARE(Names(sub.SignalList),
                 QStringList({"TMR3_CH1", "TMR3_CH2", "TMR3_CH3", "TMR3_CH4", "TMR3_IN2",
                              "TMR3_IN3", "TMR3_CH1--CH2--CH3", "TMR3_ch1--ch4", "TMR3_BKIN"}));
        // Each signal spread from a range gets the IOMode written for the range.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(sub.SignalList.at(i).IOMode, QString("MuxOutputPushPull"));
        // IOMode written before Name applies all the same.
        QCOMPARE(sub.SignalList.at(4).IOMode, QString("MuxInput"));
        QCOMPARE(sub.SignalList.at(5).IOMode, QString("MuxInput"));
        QVERIFY(!sub.SignalList.at(8).Virtual); // not read in sub-modes
        QVERIFY(sub.SignalList.at(8).Available);
    }

    // A missing Chinese text leaves the field empty here, whereas the parameter reader puts the
    // English text in its place.
    void displayTextsHaveNoFallback()
    {
        SetUiLanguageFlag(1);
        const QList<ModeInfo> modes = ChipDatabaseReader::ParseModes("TMR3", ModesTree());
        QCOMPARE(modes.at(0).DisplayUserName, QString()); // no UserNameCH
        QCOMPARE(modes.at(0).DisplayDiagnostic, QString("需要时钟"));
        QCOMPARE(modes.at(0).DisplayNote, QString("注释"));
        QCOMPARE(modes.at(0).SubModes.at(0).DisplayUserName, QString("区间"));
    }

    void refModeSelection()
    {
        SetUiLanguageFlag(1);
        const XmlElementNode tree = ModesTree();
        // Two entries share the name DMA_Request. ParseRefMode takes the first one in the tree.
        const RefModeInfo first = ChipDatabaseReader::ParseRefMode(tree, "DMA_Request");
        QCOMPARE(first.Comment, QString("first"));
        QCOMPARE(first.BaseMode, QString("DMA1"));
        QCOMPARE(first.HalMode, QString("HAL_DMA"));
        QCOMPARE(first.DisplayGroup, QString("存储"));
        QCOMPARE(first.Configs, QStringList({"cfg1", "cfg2"}));
        QCOMPARE(first.Parameters.size(), 1);
        QCOMPARE(first.Parameters.at(0).Name, QString("Direction"));
        QCOMPARE(first.Parameters.at(0).PossibleValues, QStringList({"P2M", "M2P"}));
        QVERIFY(!first.Abstract);

        // The base mode tells the entries of one name apart. Note the argument order: base, name,
        // tree, while ParseRefMode takes the tree first.
        QCOMPARE(ChipDatabaseReader::ParseRefModeByBase("DMA2", "DMA_Request", tree).Comment,
                 QString("second"));
        // With no entry for the base the result is empty; it does not fall back to the first entry
        // of that name.
        QCOMPARE(ChipDatabaseReader::ParseRefModeByBase("DMA3", "DMA_Request", tree).Name,
                 QString());

        const RefModeInfo generic = ChipDatabaseReader::ParseAbstractRefModes(tree);
        QCOMPARE(generic.Name, QString("Generic")); // "TRUE" counts; the first one wins
        QVERIFY(generic.Abstract);
        QCOMPARE(generic.DisplayGroup, QString()); // no GroupCH, no fallback

        // Names are compared with case. An empty Name is how a caller recognises that nothing was
        // found.
        const RefModeInfo none = ChipDatabaseReader::ParseRefMode(tree, "dma_request");
        QVERIFY(none.Name.isEmpty() && none.Configs.isEmpty() && none.Parameters.isEmpty());
    }

    void refModeFromSeveralThreads()
    {
        const XmlElementNode tree = ModesTree();
        std::vector<std::thread> threads;
        // Sized before the threads start and not copied while they run, so comments[i] does not
        // reallocate and each thread writes a slot of its own.
        QVector<QString> comments(4);
        for (int i = 0; i < comments.size(); ++i) {
            threads.emplace_back([&tree, &comments, i] {
                // Repeated calls make it likely that the threads really overlap on the shared
                // tree.
                for (int n = 0; n < 50; ++n)
                    comments[i] = ChipDatabaseReader::ParseRefMode(tree, "DMA_Request").Comment;
            });
        }
        // All threads are joined before any QCOMPARE. A failed check returns from the function,
        // and destroying a thread that is still joinable ends the program.
        for (std::thread &t : threads)
            t.join();
        for (const QString &c : comments)
            QCOMPARE(c, QString("first"));
    }
};

FORGE_TEST_CLASS(TestModeReader)
#include "tst_ModeReader.moc"
