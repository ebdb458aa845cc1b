/*
 * Runs the removal and unpacking threads on temporary folders and compares the result each one
 * signals with what is left on disk. A cancelled run is cancelled before its thread starts, so its
 * outcome doesn't depend on timing.
 */
#include "PackFixtures.h"
#include "TestRegistry.h"
#include "output/packages/DelDirThread.h"
#include "output/packages/ExtractThread.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace PackFixtures;

// The workers stop when asked and say what they left undone; nothing is killed half-way.
class TestPackageWorkers : public QObject
{
    Q_OBJECT
private slots:
    void removalReportsTheFoldersItDidNotReach_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("failed");
        QTest::newRow("runs to its end") << false << QStringList();
        // Folders are reported by their last path part. The third path handed to the worker never
        // existed, and it isn't reported even when nothing was reached.
        QTest::newRow("stopped before the first") << true << QStringList({"V1", "V2"});
    }
    void removalReportsTheFoldersItDidNotReach()
    {
        QFETCH(bool, cancel);
        QFETCH(QStringList, failed);
        QTemporaryDir repo;
        for (const char *v : {"V1", "V2"})
            QVERIFY(WriteFile(repo.filePath(QString("FB_X/%1/libraries/a.h").arg(v)), "int a;"));
        DelDirThread worker({repo.filePath("FB_X/V1"), repo.filePath("FB_X/V2"), repo.filePath("FB_X/gone")});
        QSignalSpy result(&worker, &DelDirThread::emitResult);
        // The request has to outlast start(): a worker that cleared it on starting would delete
        // both folders.
        if (cancel)
            worker.Cancel();
        worker.start();
        QVERIFY(result.wait(10000));
        QCOMPARE(result.first().first().toStringList(), failed);
        // The flag doubles as the expected state, since the folder survives exactly when the run
        // was cancelled.
        QCOMPARE(QFileInfo::exists(repo.filePath("FB_X/V1")), cancel);
        // The family folder goes with its last version.
        QCOMPARE(QFileInfo::exists(repo.filePath("FB_X")), cancel);
        // The result signal can arrive before run() has returned, and destroying a QThread that is
        // still running aborts the program.
        worker.wait();
    }

    void aStoppedUnpackReportsFailureAndLeavesNothing()
    {
        QTemporaryDir dir;
        const QString zip = MakePackZip(dir.path());
        QVERIFY(!zip.isEmpty());
        ExtractThread worker(zip, dir.filePath("repo/FB_VN48C536E_539/V"));
        QSignalSpy result(&worker, &ExtractThread::emitResult);
        worker.Cancel();
        worker.start();
        QVERIFY(result.wait(10000));
        QCOMPARE(result.first().first().toBool(), false);
        // Looks at the parent of the target, so remains beside the version folder would be noticed
        // too.
        QCOMPARE(Tree(dir.filePath("repo/FB_VN48C536E_539")), QStringList());
        worker.wait();
    }
};

FORGE_TEST_CLASS(TestPackageWorkers)
#include "tst_PackageWorkers.moc"
