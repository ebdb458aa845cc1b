/*
 * Runs scripted family generators through FormConfiguration::RunGenerator and checks its answer,
 * the number of Generate calls and the GenerateCodeFinished signal of the window's thread. The
 * fakes derive from the real family classes and replace only Generate, so a run still goes by chip
 * kind and family but writes no code. Each fake counts into an atomic counter that belongs to the
 * test, and the test reads it after RunGenerator has returned.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "app/GenerateCodeThread.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/families/GenerateCode_All_C512_C516.h"
#include "codegen/families/GenerateCode_All_C618_V618.h"
#include "codegen/families/GenerateCode_All_C68x.h"

#include <QAtomicInt>
#include <QSignalSpy>
#include <QTest>

namespace {
// Records the run on the worker and answers as scripted.
template <class Family>
class FakeGenerator : public Family
{
public:
    // calls is not owned and must outlive the run, since Generate writes through it.
    FakeGenerator(int kind, bool answer, QAtomicInt *calls) : Family(kind), m_answer(answer), m_calls(calls) {}
    bool Generate(QString) override
    {
        m_calls->ref();
        return m_answer;
    }

private:
    bool m_answer;
    QAtomicInt *m_calls;
};
} // namespace

class TestGenerateCodeThread : public QObject
{
    Q_OBJECT
private slots:
    void familyByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hasGenerator");
        for (int kind : {19, 20, 30, 18, 29, 21, 22, 23, 7, 16})
            QTest::newRow(qPrintable(QString::number(kind))) << kind << true;
        QTest::newRow("kind 2 has none") << 2 << false;
        QTest::newRow("kind 0 has none") << 0 << false;
    }
    void familyByKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, hasGenerator);
        GenerateCode_All *generator = CreateFamilyGenerator(kind);
        QCOMPARE(generator != nullptr, hasGenerator);
        // Deleting a null pointer does nothing, so the rows without a generator need no branch.
        delete generator;
    }

    void kindWithoutGeneratorFails()
    {
        RecordingMessageService messages;
        FormConfiguration w;
        QVERIFY(!w.RunGenerator(2, QString(), nullptr));
        // The finished flag must be set even when there was nothing to run.
        QVERIFY(w.m_generateFinished);
        QVERIFY(!w.RunGenerator(0, QString(), nullptr));
        // Each failed run tells the user, on this (the GUI) thread.
        const QString text = "Code generation is not available for this chip.";
        QCOMPARE(messages.texts(), QStringList({text, text}));
    }

    void runsBackToBackEachReportOnce()
    {
        RecordingMessageService messages;
        FormConfiguration w;
        // Watching starts before the first run, so both reports are counted: true at index 0,
        // false at index 1.
        QSignalSpy spy(w.m_generateCodeThread, SIGNAL(GenerateCodeFinished(bool)));
        QAtomicInt firstCalls, secondCalls;
        QVERIFY(w.RunGenerator(19, "out", new FakeGenerator<GenerateCode_All_C512_C516>(19, true, &firstCalls)));
        // The C512 pointer of the first run must not be called by the second one.
        QVERIFY(!w.RunGenerator(21, "out", new FakeGenerator<GenerateCode_All_C68x>(21, false, &secondCalls)));
        QCOMPARE(int(firstCalls), 1);
        QCOMPARE(int(secondCalls), 1);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        // Many quick runs never hang the poll loop.
        QAtomicInt calls;
        for (int i = 0; i < 20; ++i)
            w.RunGenerator(18, "out", new FakeGenerator<GenerateCode_All_C618_V618>(18, true, &calls));
        QCOMPARE(int(calls), 20);
    }

    void generatorOfAnotherFamilyIsNotRun()
    {
        RecordingMessageService messages;
        FormConfiguration w;
        QAtomicInt calls;
        // Kind 21 belongs to C68x and the fake to C512_C516. It would answer true, so the false
        // result together with a count of 0 shows that Generate was not reached.
        QVERIFY(!w.RunGenerator(21, "out", new FakeGenerator<GenerateCode_All_C512_C516>(21, true, &calls)));
        QCOMPARE(int(calls), 0);
    }
};

FORGE_TEST_CLASS(TestGenerateCodeThread)
#include "tst_GenerateCodeThread.moc"
