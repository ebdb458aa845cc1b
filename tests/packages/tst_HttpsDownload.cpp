/*
 * Runs real transfers from a local HTTPS server into a temporary folder and checks three things
 * after each: the result, the messages recorded and the exact list of files left behind.
 * StartDownload derives the file name from the address and works on a folder, while DownloadToFile
 * saves under a path the caller gives. The test CA is put in place once, before the first test,
 * and dropped after the last. Each test sets up its server's answers and any queued user answers
 * before it starts the download, because that call returns only when the transfer is over. The
 * last test feeds the progress dialog directly, without a transfer.
 */
#include "FailingSaveSteps.h"
#include "TestDoubles.h"
#include "TestHttpsServer.h"
#include "TestRegistry.h"
#include "output/packages/HttpsDownload.h"
#include "output/packages/ProgressDialog.h"
#include "services/SaveFileWhole.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>

namespace {
// Hidden files are listed too, so that a leftover temporary file shows up in the comparisons.
// Sorting by name gives the list a fixed order, and subfolders are left out.
QStringList Files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A missing file and an empty one both read as an empty array, so tests that expect no file also
// compare Files.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Has to return void, because QVERIFY leaves the function with a plain return. The file is closed,
// and its bytes flushed, when the function ends.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// Downloads over HTTPS from a server inside the test, its certificate signed by a CA made at test
// time; the program trusts that CA only through the Network seam.
class TestHttpsDownload : public QObject
{
    Q_OBJECT
    std::unique_ptr<TrustTestCa> m_trust;
    // 20 bytes repeated 4096 times, 81920 bytes in all.
    const QByteArray m_payload = QByteArray("firmware pack bytes ").repeated(4096);

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the tests of the class, so none runs without
        // certificates; the message carries the reason they could not be made.
        QVERIFY2(TestCertificates::instance().ok, qPrintable(TestCertificates::instance().error));
        m_trust = std::make_unique<TrustTestCa>();
    }
    // Ends the trust in the CA with this class's tests, without waiting for the test object to be
    // destroyed.
    void cleanupTestCase() { m_trust.reset(); }

    void savesTheWholeFileUnderItsName()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        server.serve("/download/Tool.zip", m_payload);
        QTemporaryDir dir;
        QString folder = dir.path();
        HttpsDownload download;
        // The folder goes in by reference and comes back as the full path of the saved file, which
        // the next lines compare and read.
        QVERIFY(download.StartDownload(server.url("/download/Tool.zip"), folder, QString(), 0));
        QCOMPARE(folder, dir.filePath("Tool.zip"));
        QCOMPARE(Read(folder), m_payload);
        QCOMPARE(Files(dir.path()), QStringList{"Tool.zip"});
    }

    // Each transfer either leaves the complete file or nothing at all in the folder.
    void transfersAndWhatTheyLeave_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("redirects");
        QTest::addColumn<QString>("lastStep");   // what the last redirection points at
        QTest::addColumn<bool>("saved");
        // Five is the last number of redirections that is followed: /start.zip, /hop1, /hop2,
        // /hop3 and /hop4 each redirect, and /pack.zip answers. The next row adds /hop5 and fails.
        QTest::newRow("five redirections") << true << 5 << "file" << true;
        QTest::newRow("a sixth redirection") << true << 6 << "file" << false;
        QTest::newRow("certificate the test CA did not sign") << false << 0 << "file" << false;
        QTest::newRow("redirection to http") << true << 1 << "http" << false;
        QTest::newRow("missing file (404)") << true << 0 << "missing" << false;
    }
    void transfersAndWhatTheyLeave()
    {
        QFETCH(bool, trusted);
        QFETCH(int, redirects);
        QFETCH(QString, lastStep);
        QFETCH(bool, saved);
        TestHttpsServer server(trusted);
        QVERIFY(server.start());
        server.serve("/pack.zip", m_payload);
        // Each step redirects to the next hop, and the last one to the file or to plain http. With
        // one redirection, i is 0 and also the last, so /start.zip points straight at the end.
        for (int i = 0; i < redirects; ++i) {
            const bool last = i == redirects - 1;
            QString next = QString("/hop%1").arg(i + 1);
            // The http address keeps the server's own port and an existing path, so the scheme is
            // the only thing that differs from an address that would be served.
            if (last)
                next = lastStep == "http" ? QString("http://127.0.0.1:%1/pack.zip").arg(server.serverPort()) : "/pack.zip";
            server.redirect(i == 0 ? "/start.zip" : QString("/hop%1").arg(i), next);
        }
        // Without redirections the first request goes straight to the file, or to /gone.zip, which
        // the server was never given and so answers with 404.
        const QString first = redirects == 0 ? (lastStep == "missing" ? "/gone.zip" : "/pack.zip") : "/start.zip";
        // The certificate's box is shown even with the messages off.
        RecordingMessageService messages;
        QTemporaryDir dir;
        const QString target = dir.filePath("pack.zip");
        HttpsDownload download;
        QCOMPARE(download.DownloadToFile(server.url(first), target, 0), saved);
        // Comparing the whole folder also catches a partial file left under another name.
        QCOMPARE(Files(dir.path()), saved ? QStringList{"pack.zip"} : QStringList());
        if (saved)
            QCOMPARE(Read(target), m_payload);
    }

    // A server sending more than it announced (or, for an index, more than any index holds) is cut
    // off with a message; nothing is left in the folder.
    void transfersAreBounded_data()
    {
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("declared size") << qint64(100000) << 100000 << true;
        // The limit itself is still accepted; the "past the margin" row sends one byte more and is
        // refused. Both take the number from SizeLimit, so they follow a change of the margin.
        QTest::newRow("declared size and the margin") << qint64(100000) << int(HttpsDownload::SizeLimit(100000)) << true;
        // The index gives whole megabytes: a 7.3 MB pack it lists as "7MB" is taken.
        QTest::newRow("a size the index rounded") << qint64(7 * 1024 * 1024) << int(7.3 * 1024 * 1024) << true;
        // int is the type of QByteArray's size, hence the casts in these rows.
        QTest::newRow("past the margin") << qint64(100000) << int(HttpsDownload::SizeLimit(100000)) + 1 << false;
        // A declared size of 0 means that none is known, and the fixed ceiling applies instead.
        QTest::newRow("undeclared, past the ceiling") << qint64(0) << int(HttpsDownload::UndeclaredSizeCeiling) + 1 << false;
    }
    void transfersAreBounded()
    {
        QFETCH(qint64, declared);
        QFETCH(int, bytes);
        QFETCH(bool, saved);
        TestHttpsServer server;
        QVERIFY(server.start());
        // The body is built in memory at its full size, so the largest row needs a little more
        // than the ceiling.
        server.serve("/pack.zip", QByteArray(bytes, 'x'));
        RecordingMessageService messages;
        QTemporaryDir dir;
        HttpsDownload download;
        download.showMessages = true;
        QCOMPARE(download.DownloadToFile(server.url("/pack.zip"), dir.filePath("pack.zip"), declared), saved);
        QCOMPARE(Files(dir.path()), saved ? QStringList{"pack.zip"} : QStringList());
        if (!saved) {
            QCOMPARE(messages.messages.size(), 1);
            // The message has to quote the limit that was applied, not the size that was declared.
            QVERIFY2(messages.messages.first().text.contains(QString::number(HttpsDownload::SizeLimit(declared))),
                     qPrintable(messages.messages.first().text));
        }
    }

    // The box names the problem and ends the transfer, with or without the other messages;
    // nothing offers to go on.
    void certificateProblemsAreShownNotIgnored_data()
    {
        QTest::addColumn<bool>("showMessages");
        QTest::newRow("messages on") << true;
        QTest::newRow("messages off") << false;
    }
    void certificateProblemsAreShownNotIgnored()
    {
        QFETCH(bool, showMessages);
        // false gives the server a certificate that the test CA did not sign.
        TestHttpsServer server(false);
        QVERIFY(server.start());
        server.serve("/pack.zip", m_payload);
        RecordingMessageService messages;
        QTemporaryDir dir;
        HttpsDownload download;
        download.showMessages = showMessages;
        QVERIFY(!download.DownloadToFile(server.url("/pack.zip"), dir.filePath("pack.zip"), 0));
        // Exactly one box in both rows: with messages on, no general failure message may follow
        // the certificate's box.
        QCOMPARE(messages.messages.size(), 1);
        const auto &box = messages.messages.first();
        QCOMPARE(box.title, QString("SSL Errors"));
        QVERIFY(box.text.startsWith("One or more SSL errors has occurred: \n"));
        // Asks for some text after the heading without fixing its words, which come from the TLS
        // library.
        QVERIFY(box.text.size() > QString("One or more SSL errors has occurred: \n").size() + 5);
        // Equality, not a test for one flag, so that an added Ignore or Retry button would fail
        // here.
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Abort));
        QCOMPARE(box.buttonTexts.value(QMessageBox::Abort), QString("Abort"));
        QVERIFY(Files(dir.path()).isEmpty());
    }

    void addressesThatAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("version");
        // The three blanks have to come back unchanged at the end of the message.
        QTest::newRow("blanks only") << "   " << QString();
        QTest::newRow("plain http") << "http://127.0.0.1:1/Tool.zip" << QString();
        QTest::newRow("no file name") << "https://127.0.0.1:1/download/" << QString();
        // %5C decodes to a backslash, so the name would be \..\evil.zip, which some systems read
        // as a path.
        QTest::newRow("file name with a backslash") << "https://127.0.0.1:1/a/%5C..%5Cevil.zip" << QString();
        // The name is judged after decoding: %2E%2E is "..", the parent folder.
        QTest::newRow("file name \"..\"") << "https://127.0.0.1:1/a/%2E%2E" << QString();
        // The version becomes part of the file name, so this one would give Tool_V1/../../x.zip,
        // which resolves to x.zip one level above the folder.
        QTest::newRow("version leaving the folder") << "https://127.0.0.1:1/Tool.zip" << "1/../../x";
    }
    // Refused before any request, with the address quoted as given.
    void addressesThatAreRefused()
    {
        QFETCH(QString, url);
        QFETCH(QString, version);
        RecordingMessageService messages;
        QTemporaryDir dir;
        QString folder = dir.path();
        HttpsDownload download;
        download.showMessages = true;
        QVERIFY(!download.StartDownload(url, folder, version, 0));
        // On refusal the caller's folder stays as it was; only a finished download turns it into a
        // file path.
        QCOMPARE(folder, dir.path());
        // The text also shows that no request was made: a failed connection would be reported as
        // "Download failed" instead.
        QCOMPARE(messages.texts(), QStringList{"Invalid URL : " + url});
        QCOMPARE(messages.messages.first().title, QString("Error"));
        QVERIFY(Files(dir.path()).isEmpty());
    }

    void blanksAroundAnAddressAndTheVersionInTheName()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        server.serve("/download/Tool.zip", m_payload);
        QTemporaryDir dir;
        QString folder = dir.path();
        HttpsDownload download;
        // The blanks and the tab are stripped before the request. The version goes between base
        // name and suffix, giving Tool_V2.0.1.zip, while the path asked of the server stays
        // Tool.zip.
        QVERIFY(download.StartDownload("  " + server.url("/download/Tool.zip") + " \t", folder, "2.0.1", 0));
        QCOMPARE(folder, dir.filePath("Tool_V2.0.1.zip"));
        QCOMPARE(Files(dir.path()), QStringList{"Tool_V2.0.1.zip"});
    }

    // Only StartDownload needs a file name in the address.
    void anAddressEndingInASlashSavesUnderAGivenPath()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        server.serve("/download/", "listing");
        QTemporaryDir dir;
        HttpsDownload download;
        QVERIFY(download.DownloadToFile(server.url("/download/"), dir.filePath("index.txt"), 0));
        QCOMPARE(Read(dir.filePath("index.txt")), QByteArray("listing"));
    }

    void anExistingTarget_data()
    {
        QTest::addColumn<bool>("showMessages");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("questions");
        // Without messages there is nobody to ask, so the old file is replaced and no question is
        // recorded.
        QTest::newRow("messages off: replaced silently") << false << int(QMessageBox::NoButton) << true << 0;
        QTest::newRow("Ok replaces it") << true << int(QMessageBox::Ok) << true << 1;
        QTest::newRow("Cancel keeps it") << true << int(QMessageBox::Cancel) << false << 1;
    }
    void anExistingTarget()
    {
        QFETCH(bool, showMessages);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QFETCH(int, questions);
        TestHttpsServer server;
        QVERIFY(server.start());
        server.serve("/Tool.zip", m_payload);
        QTemporaryDir dir;
        Write(dir.filePath("Tool.zip"), "old");
        RecordingMessageService messages;
        // An answer is queued only for the rows that expect a question.
        if (answer != QMessageBox::NoButton)
            messages.answers.enqueue(QMessageBox::StandardButton(answer));
        QString folder = dir.path();
        HttpsDownload download;
        download.showMessages = showMessages;
        QCOMPARE(download.StartDownload(server.url("/Tool.zip"), folder, QString(), 0), replaced);
        QCOMPARE(messages.messages.size(), questions);
        if (questions) {
            QCOMPARE(messages.messages.first().title, QString("Overwrite Existing File"));
            QCOMPARE(messages.messages.first().text,
                     dir.filePath("Tool.zip") + " already exists in the current directory. Overwrite?");
        }
        // Contents are compared as well as names, since the folder lists Tool.zip in either case.
        QCOMPARE(Read(dir.filePath("Tool.zip")), replaced ? m_payload : QByteArray("old"));
        QCOMPARE(Files(dir.path()), QStringList{"Tool.zip"});
    }

    // The file reaches the disk before it takes the target's name: a step of its save that fails
    // (injected, as a full disk fails it) fails the download, the program's message first and the
    // file and the system's reason on the line below, and leaves the old file, or none, with
    // nothing beside it.
    void aFailingDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("reason");
        // Every failing step is run twice, once over an old file and once into an empty folder,
        // because what must remain differs.
        for (const FailingSaveStep &s :
             FailingSaveSteps({SaveFailure::Write, SaveFailure::Flush, SaveFailure::Close, SaveFailure::Rename}))
            for (const bool existing : {true, false})
                QTest::addRow("%s %s", s.name, existing ? "over a file" : "of a new file")
                    << int(s.step) << existing << QString(s.reason);
    }
    void aFailingDiskKeepsTheOldFile()
    {
        QFETCH(int, step);
        QFETCH(bool, existing);
        QFETCH(QString, reason);
        TestHttpsServer server;
        QVERIFY(server.start());
        server.serve("/Tool.zip", m_payload);
        QTemporaryDir dir;
        const QString target = dir.filePath("Tool.zip");
        if (existing)
            Write(target, "old");
        RecordingMessageService messages;
        // Ready in case the existing file leads to a question; with a new file it may stay unused.
        messages.answers.enqueue(QMessageBox::Ok);
        HttpsDownload download;
        download.showMessages = true;
        // Only the chosen step on the target's own path fails, with "no space left on device"; 0
        // lets every other step go on.
        InjectSaveFault([&](SaveFailure::Step at, const QString &path) { return at == step && path == target ? ENOSPC : 0; });
        const bool saved = download.DownloadToFile(server.url("/Tool.zip"), target, 0);
        // Cleared before the first check, because a failing QVERIFY returns at once and would
        // leave a fault installed that refers to this function's locals.
        InjectSaveFault({});
        QVERIFY(!saved);
        // The last message is taken because an overwrite question may have been recorded before
        // it.
        QCOMPARE(messages.texts().last(), "Unable to save the file " + target + "\n" + target + ": " + reason);
        // An empty result could also be an empty file; the folder listing on the next line tells
        // the two apart.
        QCOMPARE(Read(target), existing ? QByteArray("old") : QByteArray());
        QCOMPARE(Files(dir.path()), existing ? QStringList{"Tool.zip"} : QStringList());
    }

    void aServerErrorIsShownAndLeavesNoFile()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        RecordingMessageService messages;
        QTemporaryDir dir;
        QString folder = dir.path();
        HttpsDownload download;
        download.showMessages = true;
        // The server was given no answers at all, so the request ends in an error status after a
        // working connection.
        QVERIFY(!download.StartDownload(server.url("/nothing.zip"), folder, QString(), 0));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.texts().first().startsWith("Download failed: "));
        QVERIFY(Files(dir.path()).isEmpty());
    }

    // Cancelling in the progress dialog ends the transfer; nothing appears under the target name.
    void cancelInTheProgressDialog()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        // The final true makes the server stall, so the transfer is still open when the button is
        // pressed.
        server.responses["/big.zip"] = {200, m_payload, {}, true};
        QTemporaryDir dir;
        RecordingMessageService messages;
        HttpsDownload download;
        download.showMessages = true;
        bool cancelled = false;
        // DownloadToFile blocks until the transfer ends, so the click has to come from its event
        // loop. The stalled signal starts a timer, and the 200 ms let the data arrive and the
        // dialog appear.
        connect(&server, &TestHttpsServer::stalled, this, [&] {
            // Once part of the file has arrived, the user presses Cancel.
            QTimer::singleShot(200, [&] {
                // The dialog is created inside the download, which hands out no pointer to it, so
                // it is looked for among the application's top-level windows.
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *progress = qobject_cast<ProgressDialog *>(w))
                        if (progress->isVisible())
                            for (QPushButton *b : progress->findChildren<QPushButton *>()) {
                                b->click();
                                cancelled = true;
                            }
            });
        });
        QVERIFY(!download.DownloadToFile(server.url("/big.zip"), dir.filePath("big.zip"), m_payload.size() * 4));
        // Without this check, a transfer that failed for another reason would pass as a cancelled
        // one.
        QVERIFY(cancelled);
        // Cancelling is the user's own choice and brings up no message, even with messages on.
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(Files(dir.path()).isEmpty());
    }

    void progressBarMeasures_data()
    {
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        // The server's total of 200 wins over the caller's 10.
        QTest::newRow("the server's size") << qint64(10) << qint64(50) << qint64(200) << 200 << 50;
        // A total of -1 means that the server gave no size, so the caller's 300 is the maximum.
        QTest::newRow("the caller's size") << qint64(300) << qint64(50) << qint64(-1) << 300 << 50;
        QTest::newRow("no size: follows the bytes read") << qint64(0) << qint64(70) << qint64(0) << 70 << 70;
        // The maximum grows to the 90 bytes read although 80 were announced, so the value never
        // lies beyond the end of the bar.
        QTest::newRow("past the announced size") << qint64(0) << qint64(90) << qint64(80) << 90 << 90;
    }
    void progressBarMeasures()
    {
        QFETCH(qint64, expected);
        QFETCH(qint64, read);
        QFETCH(qint64, total);
        QFETCH(int, maximum);
        QFETCH(int, value);
        ProgressDialog progress(QUrl("https://127.0.0.1/x.zip"));
        // Set before the progress call, which falls back on it when the total is not positive.
        progress.SetExpectedSize(expected);
        progress.networkReplyProgress(read, total);
        QCOMPARE(progress.maximum(), maximum);
        QCOMPARE(progress.value(), value);
        QCOMPARE(progress.labelText(), QString("Downloading https://127.0.0.1/x.zip."));
    }
};

FORGE_TEST_CLASS(TestHttpsDownload)
#include "tst_HttpsDownload.moc"
