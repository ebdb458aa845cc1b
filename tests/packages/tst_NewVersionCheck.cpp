/*
 * Runs the version check from end to end against an HTTPS server inside the test process. Before a
 * test function or data row runs, init() makes a new program folder and server and writes the
 * server's two addresses to the settings file. A test then publishes a description, queues the
 * user's answers in RecordingMessageService, and calls OnlineCheck(), ManualCheck() or
 * StartCheck() on a NewVersionCheck. The outcome is read from the recorded messages, the server's
 * request list and the files left on disk. Answers have to be queued before the check runs,
 * because the prompts take them while it is running.
 */
#include "TestDoubles.h"
#include "TestHttpsServer.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "output/packages/NewVersionCheck.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The running program's version as the check compares it, one byte per field: 1.2.00 is 0x010200.
// The descriptions below count as newer or not against this number.
constexpr int Own = 0x10200;

// Builds a description with a single entry. The Name element is the marker that the lookup
// searches for, and versionBeforeMarker moves Version ahead of it, where the lookup must not find
// it.
QByteArray Resource(const QString &version, const QString &url = QString(), const QString &urlEn = QString(),
                    bool versionBeforeMarker = false)
{
    const QString v = "<Version>" + version + "</Version>";
    // One arg() call with four values fills the places in a single pass, so a percent sign inside
    // an address is not taken for another place. Version goes to %1 or %2 and the other one
    // becomes empty.
    return QString("<?xml version=\"1.0\"?><Root><VarnexTool><Entry>%1<Name>VN48 Forge Board</Name>%2"
                   "<URL>%3</URL><URLEN>%4</URLEN><Size>2048</Size></Entry></VarnexTool></Root>")
        .arg(versionBeforeMarker ? v : QString(), versionBeforeMarker ? QString() : v, url, urlEn)
        .toUtf8();
}

// Hidden files are listed too, so a leftover with a leading dot would show up. Subfolders are not
// listed.
QStringList Files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

// The version check: the server's resource description, the prompts and the download of a newer
// version, each against a server inside the test.
class TestNewVersionCheck : public QObject
{
    Q_OBJECT
    std::unique_ptr<TrustTestCa> m_trust;
    // Replaced for each data row, so the request list starts empty and tests can compare absolute
    // counts.
    std::unique_ptr<TestHttpsServer> m_server;
    std::unique_ptr<TempProgramDir> m_program;

    // English resources below /en/download/, Chinese below /zh/download/.
    void publish(const QByteArray &english, const QByteArray &chinese = QByteArray())
    {
        // Without a Chinese text both folders hold the same description, and the request path
        // alone then shows which folder was asked.
        m_server->serve("/en/download/VarnexDownloadResource.xml", english);
        m_server->serve("/zh/download/VarnexDownloadResource.xml", chinese.isEmpty() ? english : chinese);
    }

private slots:
    void initTestCase()
    {
        // A failure here ends the run before the first test, with the certificate error as its
        // message, instead of letting each connection fail for an unclear reason.
        QVERIFY2(TestCertificates::instance().ok, qPrintable(TestCertificates::instance().error));
        m_trust = std::make_unique<TrustTestCa>();
    }
    void cleanupTestCase() { m_trust.reset(); }
    void init()
    {
        m_program = std::make_unique<TempProgramDir>();
        m_server = std::make_unique<TestHttpsServer>();
        // The server has to be listening before its addresses go into the settings below.
        QVERIFY(m_server->start());
        ChipDatabaseReader::CreateConfigFile(AppPaths::configFile());
        ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "DownloadServer", m_server->url("/en/download/"));
        // This address has no slash at its end and the English one has. Both must lead to one
        // slash before the file name, as the request paths expected in downloadOfTheNewVersion()
        // show.
        ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "DownloadServerCN", m_server->url("/zh/download"));
        // Flag 0 is English, which the message texts compared below rely on.
        SetUiLanguageFlag(0);
    }
    void cleanup()
    {
        m_server.reset();
        m_program.reset();
        // The flag is set through a free function and outlives this object, so it is put to 1 here
        // instead of leaving a test's value behind.
        SetUiLanguageFlag(1);
    }

    // Fields are hexadecimal and take one byte each. Text that is no version gives 0.
    void versionNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("own version") << "1.2.00" << 0x10200;
        QTest::newRow("1.2.01") << "1.2.01" << 0x10201;
        // Read as decimal, the 10 would give 0x1020A, which is the number of 1.2.0A in the next
        // row.
        QTest::newRow("1.2.10 is hexadecimal") << "1.2.10" << 0x10210;
        QTest::newRow("1.2.0A") << "1.2.0A" << 0x1020A;
        QTest::newRow("1.3.0") << "1.3.0" << 0x10300;
        // A valid version whose number equals the error value. The number alone cannot tell the
        // two apart, which is why the manual check has a row of its own for 0.0.0.
        QTest::newRow("0.0.0") << "0.0.0" << 0;
        QTest::newRow("leading V") << "V1.3.0" << 0;
        QTest::newRow("empty") << "" << 0;
        // The field does not fit in its byte. The result must be 0, not a number with bits spilled
        // into the other fields or the sign.
        QTest::newRow("field too large") << "FFFFFFFF.0.0" << 0;
    }
    void versionNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(VersionTextToNumber(text), number);
    }

    // The lookup takes a group, a marker text and a key, and returns the key's value from the
    // marker's surroundings.
    void resourceValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("after the marker") << "Version" << "1.3.0";
        QTest::newRow("URLEN") << "URLEN" << "https://en.example/ForgeBoard.zip";
        QTest::newRow("Size") << "Size" << "123";
        QTest::newRow("the marker's own tag") << "Product" << "VN48 Forge Board";
        // The search has to stop at the end of the marker's group, or it would return a value that
        // belongs to another product.
        QTest::newRow("only in a later group") << "Extra" << "";
        // An unknown key gives the same empty string as a key without a value in this group, so
        // callers cannot tell these cases apart.
        QTest::newRow("no such key") << "Checksum" << "";
    }
    void resourceValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The function reads a file from disk, so the server that init() started plays no part
        // here.
        const QString file = QStringLiteral(FORGE_TEST_DATA_DIR) + "/packages/VarnexDownloadResource.xml";
        QCOMPARE(ReadDownloadResourceValue(file, "VarnexTool", "VN48 Forge Board", key), value);
    }

    void silentCheck_data()
    {
        QTest::addColumn<QByteArray>("resource");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.2.10") << Resource("1.2.10") << true;
        QTest::newRow("1.2.00") << Resource("1.2.00") << false;
        // 1.3.0 would be newer than 1.2.00, but it stands before the marker and is not found, so
        // the silent check answers false.
        QTest::newRow("Version before the marker") << Resource("1.3.0", "", "", true) << false;
        QTest::newRow("not XML") << QByteArray("{}") << false;
        // An empty array stands for "publish nothing": the server is asked for a file it does not
        // have.
        QTest::newRow("not published") << QByteArray() << false;
    }
    // Nothing shown, the description gone afterwards and the working folder untouched.
    void silentCheck()
    {
        QFETCH(QByteArray, resource);
        QFETCH(bool, newer);
        if (!resource.isEmpty())
            publish(resource);
        QTemporaryDir work;
        const QString oldWork = QDir::currentPath();
        QDir::setCurrent(work.path());
        // The working folder belongs to the whole process. The guard restores it even when a
        // failed check returns early, and it runs before the temporary folder is removed because
        // it was declared later.
        auto restore = qScopeGuard([&] { QDir::setCurrent(oldWork); });
        RecordingMessageService messages;
        NewVersionCheck check(Own);
        QCOMPARE(check.OnlineCheck(), newer);
        QVERIFY(messages.messages.isEmpty());
        // The path stays known after the check. An empty path would make the next line pass
        // without proving that the file was deleted.
        QVERIFY(!check.ResourceFile().isEmpty());
        QVERIFY(!QFileInfo::exists(check.ResourceFile()));
        QVERIFY(Files(work.path()).isEmpty());
        // Exactly one request, to the English folder since the flag is 0. It is counted even when
        // nothing was published.
        QCOMPARE(m_server->requests, QStringList{"/en/download/VarnexDownloadResource.xml"});
    }

    // "0.0.0" is a version, older than any: nothing newer, not an unreadable description.
    void manualCheckWithNothingNewer_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("own version") << "1.2.00";
        QTest::newRow("0.0.0") << "0.0.0";
    }
    void manualCheckWithNothingNewer()
    {
        QFETCH(QString, version);
        publish(Resource(version));
        RecordingMessageService messages;
        NewVersionCheck check(Own);
        check.ManualCheck();
        // Comparing the whole list also proves that no second message followed.
        QCOMPARE(messages.texts(), QStringList{"The current tool is the latest version."});
        QVERIFY(!QFileInfo::exists(check.ResourceFile()));
    }

    // A description that gives no version says so, not that the program is up to date.
    void manualCheckOfADescriptionItCannotRead_data()
    {
        // The reason is the fragment expected inside the parentheses of the message.
        QTest::addColumn<QByteArray>("resource");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not XML") << QByteArray("{}") << "the file is damaged at line 1";
        // Well-formed XML, but a document type declaration is refused as such, before the lookup
        // for a version matters.
        QTest::newRow("document type") << QByteArray("<!DOCTYPE r><Root/>") << "document type";
        QTest::newRow("version before the marker") << Resource("1.3.0", "", "", true)
                                                   << "it names no version of VN48 Forge Board";
        // The version is found here but VersionTextToNumber() gives 0 for it. The message must
        // quote the text, so this differs from the row above, where no version was found.
        QTest::newRow("not a version number") << Resource("V1.3.0") << "\"V1.3.0\" is not a version number";
    }
    void manualCheckOfADescriptionItCannotRead()
    {
        QFETCH(QByteArray, resource);
        QFETCH(QString, reason);
        publish(resource);
        RecordingMessageService messages;
        NewVersionCheck check(Own);
        check.ManualCheck();
        // The size is checked first because first() on an empty list would abort the program
        // instead of failing the test.
        QCOMPARE(messages.messages.size(), 1);
        const QString text = messages.texts().first();
        QVERIFY2(text.startsWith("The version description from the server could not be read (") && text.contains(reason),
                 qPrintable(text));
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Warning);
        QVERIFY(!QFileInfo::exists(check.ResourceFile()));
    }

    void manualCheckWithoutServer()
    {
        // The settings keep the address, but nothing listens there any more, so the fetch itself
        // fails.
        m_server->close();
        RecordingMessageService messages;
        NewVersionCheck check(Own);
        check.ManualCheck();
        QCOMPARE(messages.messages.size(), 1);
        // Just the start of the text is fixed. What follows is the reason for the failed
        // connection.
        QVERIFY2(messages.texts().first().startsWith("Download failed: "), qPrintable(messages.texts().first()));
    }

    // The saved name comes from the address: ForgeBoard_en.zip with version 1.2.10 becomes
    // ForgeBoard_en_V1.2.10.zip, the version going in before the suffix.
    void downloadOfTheNewVersion_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("resourcePath");
        QTest::newRow("English: URLEN, version added") << 0 << "/files/ForgeBoard_en.zip" << "ForgeBoard_en_V1.2.10.zip"
                                                      << "/en/download/VarnexDownloadResource.xml";
        QTest::newRow("Chinese: URL, version added") << 1 << "/files/ForgeBoard_zh.zip" << "ForgeBoard_zh_V1.2.10.zip"
                                                    << "/zh/download/VarnexDownloadResource.xml";
        // The address already carries a version, so its name is kept as it is, even though the
        // description says 1.2.10.
        QTest::newRow("address names its version") << 0 << "/files/ForgeBoard_V1.2.1.zip" << "ForgeBoard_V1.2.1.zip"
                                                   << "/en/download/VarnexDownloadResource.xml";
    }
    void downloadOfTheNewVersion()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, saved);
        QFETCH(QString, resourcePath);
        SetUiLanguageFlag(language);
        // The other language gets an address that is not served. Picking the wrong element would
        // show up in the request list below.
        const QString english = language == 0 ? file : "/files/wrong.zip";
        const QString chinese = language == 1 ? file : "/files/wrong.zip";
        publish(Resource("1.2.10", m_server->url(chinese), m_server->url(english)));
        m_server->serve(file, "new program");
        QTemporaryDir target;
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        // Answers are used up in order: Ok accepts the download, Open answers the message after
        // it. The folder dialog between them takes its path from the separate list.
        messages.answers << QMessageBox::Ok << QMessageBox::Open;
        messages.paths << target.path();
        NewVersionCheck check(Own);
        check.ManualCheck();
        // The description first, then the program, and nothing else. The parentheses around the
        // braces keep the macro from splitting its arguments at the comma.
        QCOMPARE(m_server->requests, QStringList({resourcePath, file}));
        QCOMPARE(Files(target.path()), QStringList{saved});
        QCOMPARE(messages.texts(),
                 QStringList({"A new version of \"VN48 Forge Board\" has been detected, do you want to download it?",
                              "Download succeeded, storage location: \n" + target.filePath(saved)}));
        QCOMPARE(messages.dialogs.first().caption, QString("Select directory"));
        // Two action buttons, the folder's first.
        const auto &done = messages.messages.last();
        QCOMPARE(done.actionOrder, QList<QMessageBox::StandardButton>({QMessageBox::Open, QMessageBox::Ok}));
        // The spaces around the caption are part of the expected text.
        QCOMPARE(done.buttonTexts.value(QMessageBox::Open), QString(" Open Folder  "));
        QCOMPARE(done.buttonTexts.value(QMessageBox::Ok), QString("OK"));
        // Open shows the chosen folder, not the downloaded file, as a local address with a slash
        // at its end.
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(target.path() + "/")});
        QVERIFY(!QFileInfo::exists(check.ResourceFile()));
    }

    void cancellingTheFolderDialogEndsTheCheck()
    {
        publish(Resource("1.3.0", m_server->url("/f.zip"), m_server->url("/f.zip")));
        RecordingMessageService messages;
        // The download is accepted but no path is queued, which stands for closing the folder
        // dialog without a choice.
        messages.answers << QMessageBox::Ok;
        NewVersionCheck check(Own);
        check.ManualCheck();
        QCOMPARE(messages.dialogs.size(), 1);
        // Just the description was fetched. The program's address must not be requested once the
        // dialog is cancelled.
        QCOMPARE(m_server->requests.size(), 1);
        QVERIFY(!QFileInfo::exists(check.ResourceFile()));
    }

    void startUpPrompt_data()
    {
        // The button travels as an int and is turned back into a StandardButton when it is queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("setting");
        QTest::newRow("Don't show again") << int(QMessageBox::Ignore) << "FALSE";
        // Cancel applies to this one prompt, so nothing is stored and the prompt may come back at
        // the next start.
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "";
    }
    void startUpPrompt()
    {
        QFETCH(int, answer);
        QFETCH(QString, setting);
        // The addresses can stay empty, since neither answer leads to a download.
        publish(Resource("1.3.0"));
        RecordingMessageService messages;
        messages.answers << QMessageBox::StandardButton(answer);
        NewVersionCheck check(Own);
        check.StartCheck();
        QCOMPARE(messages.messages.size(), 1);
        const auto &prompt = messages.messages.first();
        // Ignore is the button shown as a check box, so ticking it answers the prompt at once.
        QCOMPARE(prompt.checkBox, QMessageBox::Ignore);
        QCOMPARE(prompt.buttonTexts.value(QMessageBox::Ignore), QString("Don't show this dialog box again"));
        // Three action buttons, the check box first; only they answer the box.
        QCOMPARE(prompt.actionOrder,
                 QList<QMessageBox::StandardButton>({QMessageBox::Ignore, QMessageBox::Ok, QMessageBox::Cancel}));
        QCOMPARE(prompt.buttonTexts.value(QMessageBox::Ok), QString("OK"));
        QCOMPARE(prompt.buttonTexts.value(QMessageBox::Cancel), QString("Cancel"));
        QVERIFY(messages.dialogs.isEmpty());
        QString value;
        // The return value is not checked because after Cancel the key does not exist. The value
        // then stays empty, as that row expects.
        ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "ShowNewVersion", value);
        QCOMPARE(value, setting);
        QVERIFY(!QFileInfo::exists(check.ResourceFile()));
        QCOMPARE(m_server->requests.size(), 1);
    }

    // The settings file is gone by the time the user answers; the answer writes a new one.
    void dontShowAgainCreatesTheSettingsFile()
    {
        // Deletes the file at the moment the prompt appears. Deleting it before StartCheck() would
        // take away the server's address, and there would be no prompt to answer.
        struct RemovesSettings : RecordingMessageService {
            QMessageBox::StandardButton show(QWidget *parent, const Message &message) override
            {
                QFile::remove(AppPaths::configFile());
                return RecordingMessageService::show(parent, message);
            }
        } messages;
        messages.answers << QMessageBox::Ignore;
        publish(Resource("1.3.0"));
        NewVersionCheck(Own).StartCheck();
        QCOMPARE(messages.messages.size(), 1);
        QString value;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "ShowNewVersion", value));
        QCOMPARE(value, QString("FALSE"));
    }

    // Every check asks the server, whatever an earlier one of the run found, a failed fetch
    // included; only a newer version is prompted for.
    void everyCheckAsksTheServer_data()
    {
        QTest::addColumn<QByteArray>("resource");
        QTest::addColumn<bool>("newer");
        QTest::newRow("newer") << Resource("1.3.0") << true;
        QTest::newRow("nothing newer") << Resource("1.2.00") << false;
        QTest::newRow("server without the file") << QByteArray() << false;
    }
    void everyCheckAsksTheServer()
    {
        QFETCH(QByteArray, resource);
        QFETCH(bool, newer);
        if (!resource.isEmpty())
            publish(resource);
        RecordingMessageService messages;
        // One Cancel for StartCheck() and one for ManualCheck(). The rows without a newer version
        // leave them unused.
        messages.answers << QMessageBox::Cancel << QMessageBox::Cancel;
        // A new object is made for each check, so a result remembered across objects would show up
        // as a request too few.
        QCOMPARE(NewVersionCheck(Own).OnlineCheck(), newer);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(NewVersionCheck(Own).OnlineCheck(), newer);
        QCOMPARE(m_server->requests.size(), 2);
        NewVersionCheck(Own).StartCheck();
        QCOMPARE(m_server->requests.size(), 3);
        // Counted before ManualCheck(), which reports its result even when nothing is newer. The
        // two silent checks add no message.
        QCOMPARE(messages.messages.size(), newer ? 1 : 0);
        NewVersionCheck(Own).ManualCheck();
        // Four checks, four requests: Cancel keeps the newer version itself from being fetched.
        QCOMPARE(m_server->requests.size(), 4);
    }

    void withoutServerTheStartCheckIsSilent()
    {
        // Without the settings file there is no server address to ask.
        QFile::remove(AppPaths::configFile());
        RecordingMessageService messages;
        NewVersionCheck(Own).StartCheck();
        QVERIFY(messages.messages.isEmpty());
        // A check that found nothing must not create the settings file as a side effect.
        QVERIFY(!QFileInfo::exists(AppPaths::configFile()));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after it.
FORGE_TEST_CLASS(TestNewVersionCheck)
#include "tst_NewVersionCheck.moc"
