#include "TestDoubles.h"
#include "TestHttpsServer.h"
#include "TestRegistry.h"
#include "output/packages/HttpsDownload.h"
#include "services/FetchProtocol.h"
#include "services/NetworkFetch.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The helper process that makes the program's HTTPS transfers, seen from outside: what the program
// links, what reaches the file, and that a helper never outlives the transfer it was started for.
class TestFetchHelper : public QObject
{
    Q_OBJECT
    std::unique_ptr<TrustTestCa> m_trust;

private slots:
    void initTestCase()
    {
        QVERIFY2(TestCertificates::instance().ok, qPrintable(TestCertificates::instance().error));
        m_trust = std::make_unique<TrustTestCa>();
    }
    void cleanupTestCase() { m_trust.reset(); }

    // The design program never maps the network module or the TLS libraries: they load in the helper.
    void theProgramLinksNoNetworkLibrary()
    {
        QProcess readelf;
        readelf.start("readelf", {"-d", QStringLiteral(FORGE_OUTPUT_DIR "/VN48ForgeBoard")});
        if (!readelf.waitForStarted())
            QSKIP("readelf is not installed");
        QVERIFY(readelf.waitForFinished(60000));
        const QByteArray dynamic = readelf.readAllStandardOutput();
        QVERIFY(dynamic.contains("(NEEDED)"));
        QVERIFY(dynamic.contains("Qt5Widgets"));
        for (const char *library : {"Qt5Network", "libssl", "libcrypto"})
            QVERIFY2(!dynamic.contains(library), library);
    }

    // A redirection's own body never reaches the file, only the final answer's.
    void onlyTheFinalAnswerIsSaved()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        server.responses["/start.zip"] = {302, "the redirection's own page", "/pack.zip", false};
        server.serve("/pack.zip", "the pack");
        QTemporaryDir dir;
        HttpsDownload download;
        QVERIFY(download.DownloadToFile(server.url("/start.zip"), dir.filePath("pack.zip"), 0));
        QFile saved(dir.filePath("pack.zip"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("the pack"));
    }

    // The helper ends when the program closes its input (the program cancelled, or is gone), in the
    // middle of a transfer, without saying it is done.
    void endsWhenItsInputCloses()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        server.responses["/big.zip"] = {200, QByteArray(50000, 'x'), {}, true};
        QProcess helper;
        helper.start(NetworkFetch::helperProgram(),
                     {"--loopback-only", "--ca-file", "-", "--", server.url("/big.zip")});
        // No authority from "-": the helper refuses to start rather than trust nothing extra.
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitCode(), 64);

        const QByteArray pem = TestCertificates::instance().ca.toPem();
        QTemporaryDir dir;
        QFile ca(dir.filePath("ca.pem"));
        QVERIFY(ca.open(QIODevice::WriteOnly) && ca.write(pem) == pem.size());
        ca.close();
        QSignalSpy stalled(&server, &TestHttpsServer::stalled);
        helper.start(NetworkFetch::helperProgram(), {"--loopback-only", "--ca-file", ca.fileName(), "--", server.url("/big.zip")});
        QVERIFY(helper.waitForStarted());
        QVERIFY(stalled.wait(10000));
        QTRY_VERIFY(helper.bytesAvailable() > 0);
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(5000));
        QVERIFY(helper.exitCode() != 0);
        QVERIFY(!helper.readAllStandardError().contains(QByteArray(FetchProtocol::Prefix) + "end done"));
    }

    void helperThatCannotRun_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("missing") << "/nonexistent/VN48ForgeFetch";
        QTest::newRow("not a helper") << "/bin/false";
    }
    // A transfer without its helper fails as an unreachable server does, and says why.
    void helperThatCannotRun()
    {
        QFETCH(QString, program);
        const QString helper = NetworkFetch::helperProgram();
        NetworkFetch::setHelperProgram(program);
        RecordingMessageService messages;
        QTemporaryDir dir;
        HttpsDownload download;
        download.showMessages = true;
        const bool saved = download.DownloadToFile("https://127.0.0.1:1/pack.zip", dir.filePath("pack.zip"), 0);
        NetworkFetch::setHelperProgram(helper);
        QVERIFY(!saved);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.texts().first().startsWith("Download failed: the download helper"),
                 qPrintable(messages.texts().first()));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

FORGE_TEST_CLASS(TestFetchHelper)
#include "tst_FetchHelper.moc"
