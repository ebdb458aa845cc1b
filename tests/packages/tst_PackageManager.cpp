/*
 * Drives the package manager dialog through its real widgets and checks the messages it gives, the
 * rows it shows and the files it leaves in the repository. The two pack archives are built once
 * for the whole class, while a test works on a fresh Manager, which sets up a program folder, an
 * optional repository setting and the dialog. The message service double takes the place of
 * choosers and questions: a test queues the path or answer first, clicks, then reads back what was
 * recorded. A click's outcome is checked without waiting, so the tests rely on the handlers
 * finishing their work before they return. Changes outside Manager, such as HOME, the working
 * directory, the language flag, the translator and the Qt message handler, are undone by scope
 * guards even when a check ends the test early.
 */
#include "PackFixtures.h"
#include "TestDoubles.h"
#include "TestHttpsServer.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "output/packages/HttpsDownload.h"
#include "output/packages/PackageManager.h"
#include "widgets/CustomLineEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <unistd.h>

using namespace PackFixtures;

namespace {
// The two version strings serve both as the text of a version row and as the name of its folder
// under "FB_" plus the family, so tests build paths and expected rows from the same constants.
const QString Family = QStringLiteral("VN48C536E_539");
const QString V210 = QStringLiteral("VN48C536E_539_Firmware_Library_V2.1.0");
const QString V200 = QStringLiteral("VN48C536E_539_Firmware_Library_V2.0.0");
const QString NoRepository = QStringLiteral("You must set the installation directory of the firmware package.");

// QIcon has no equality operator, so both icons are rendered at 16 pixels and the images compared.
bool SameIcon(const QIcon &icon, const char *file)
{
    return icon.pixmap(16).toImage() == QIcon(QLatin1String(file)).pixmap(16).toImage();
}

// The size an index declares for a pack, as the server's index writes it: downloads are bounded by it.
QString DeclaredSize(const QString &pack)
{
    // The 0.1 is added before rounding to one decimal, which can take off at most 0.05, so the
    // declared size is not below the real one. A pack of 300000 bytes is 0.286 MB, becomes 0.386
    // and is written as "0.4 MB".
    return QString::number(QFileInfo(pack).size() / 1048576.0 + 0.1, 'f', 1) + QStringLiteral(" MB");
}

// Makes a file that this process cannot delete; false where the system offers no way to.
bool MakeUndeletable(const QString &file, bool on)
{
    // Root ignores permission bits, so for root the file gets the immutable attribute instead.
    // QProcess::execute gives a negative value when chattr cannot be started, which also counts as
    // failure here.
    if (geteuid() == 0)
        return QProcess::execute("chattr", {on ? "+i" : "-i", file}) == 0;
    // On Unix, deleting a file takes write permission on its folder and not on the file, so the
    // parent folder is changed. This holds for the file's siblings as well until the call is
    // repeated with on set to false.
    return QFile::setPermissions(QFileInfo(file).path(), on ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ExeOwner);
}

// A program folder with the small catalogue, a package manager and its widgets.
struct Manager {
    // A null repository writes no configuration at all, which is the state of a program whose
    // package folder was not chosen yet. The test is isNull and not isEmpty, so an empty but
    // non-null string would still be written.
    explicit Manager(const QString &repository = QString())
    {
        // The catalogue and the configuration are in place before the dialog is built, so it
        // starts with its family rows and its repository.
        program.addFixture("app/VN48DB", "VN48DB");
        if (!repository.isNull()) {
            ChipDatabaseReader::CreateConfigFile(AppPaths::configFile());
            ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "PackagePath", repository);
        }
        dialog = std::make_unique<PackageManager>();
        // The widgets are found by object name, so renaming one in the dialog leaves a null
        // pointer here and the tests that use it crash.
        tree = dialog->findChild<QTreeWidget *>("PackageTree");
        local = dialog->findChild<QPushButton *>("InstallFromLocalButton");
        network = dialog->findChild<QPushButton *>("InstallFromNetworkButton");
        remove = dialog->findChild<QPushButton *>("RemoveButton");
        browse = dialog->findChild<QPushButton *>("BrowseButton");
    }

    // Finds a family's top-level row by its text, or gives null. An install builds the rows again,
    // so look the row up afresh afterwards instead of keeping the pointer.
    QTreeWidgetItem *row(const QString &family) const
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == family)
                return tree->topLevelItem(i);
        return nullptr;
    }
    // Gives the version rows in the order shown. The list is empty both for a family without
    // versions and for one that has no row.
    QStringList versions(const QString &family) const
    {
        QStringList out;
        if (QTreeWidgetItem *r = row(family))
            for (int i = 0; i < r->childCount(); ++i)
                out << r->child(i)->text(0);
        return out;
    }
    // Does nothing when the family or version is not there, so a misspelt version shows up only in
    // the checks that follow. Changing the check state is also what makes the dialog update its
    // Remove button.
    void check(const QString &family, const QString &version) const
    {
        QTreeWidgetItem *r = row(family);
        for (int i = 0; r && i < r->childCount(); ++i)
            if (r->child(i)->text(0) == version)
                r->child(i)->setCheckState(0, Qt::Checked);
    }
    // Making the item current does not emit itemClicked, so the signal is emitted by hand to reach
    // the dialog as a mouse click would, without needing the window to be shown.
    void click(QTreeWidgetItem *item) const
    {
        tree->setCurrentItem(item);
        emit tree->itemClicked(item, 0);
    }
    void installLocal(const QString &zip)
    {
        // The path has to be queued before the click, because the file chooser is answered while
        // the click is being handled. A test that expects the overwrite question queues its answer
        // before calling this, too.
        messages.paths.enqueue(zip);
        local->click();
    }

    // Members are destroyed in reverse order, so the dialog goes before the message service and
    // the program folder it works with. The raw pointers below belong to the dialog and are not
    // deleted here.
    TempProgramDir program;
    RecordingMessageService messages;
    std::unique_ptr<PackageManager> dialog;
    QTreeWidget *tree = nullptr;
    QPushButton *local = nullptr, *network = nullptr, *remove = nullptr, *browse = nullptr;
};
} // namespace

// The package manager: repository folder, installs from a local archive and from the download
// server, removal.
class TestPackageManager : public QObject
{
    Q_OBJECT
    QTemporaryDir m_packs;
    // Paths of the two archives, which lie in m_packs and so last as long as the test object.
    QString m_v210, m_v200;
    std::unique_ptr<TrustTestCa> m_trust;

private slots:
    void initTestCase()
    {
        // Called with the folder alone, MakePackZip gives the V2.1.0 pack of the same family. An
        // empty path means the archive could not be made, and stopping here spares the tests
        // misleading failures.
        m_v210 = MakePackZip(m_packs.path());
        m_v200 = MakePackZip(m_packs.path(), Family, "V2.0.0");
        QVERIFY(!m_v210.isEmpty() && !m_v200.isEmpty());
        m_trust = std::make_unique<TrustTestCa>();
    }
    void cleanupTestCase() { m_trust.reset(); }

    // Install From Network is enabled by choosing a row, not by having a repository. Both installs
    // then stop at the same message, and the empty dialog list shows that the local one did so
    // before opening its file chooser.
    void withoutRepositoryNothingInstalls()
    {
        Manager m;
        QCOMPARE(m.tree->topLevelItemCount(), 3);
        for (int i = 0; i < m.tree->topLevelItemCount(); ++i) {
            QCOMPARE(m.tree->topLevelItem(i)->childCount(), 0);
            QVERIFY(SameIcon(m.tree->topLevelItem(i)->icon(1), ":/image/background-light.png"));
        }
        QVERIFY(!m.network->isEnabled());
        QVERIFY(!m.remove->isEnabled());
        m.local->click();
        m.click(m.row(Family));
        QVERIFY(m.network->isEnabled());
        m.network->click();
        QCOMPARE(m.messages.texts(), QStringList({NoRepository, NoRepository}));
        QVERIFY(m.messages.dialogs.isEmpty());
    }

    void browseChoosesAndSavesTheFolder()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        // The default package folder lies under HOME, so HOME points to a temporary folder before
        // the dialog exists. The guard is declared after that folder and before the Manager, so
        // the dialog is gone before the variable is put back, and the folder is deleted last.
        qputenv("HOME", home.path().toLocal8Bit());
        auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        Manager m;
        QSignalSpy changed(m.dialog.get(), &PackageManager::emitRepoPathChanged);
        const QString chosen = home.filePath("packs");
        QVERIFY(QDir().mkpath(chosen));
        m.messages.paths.enqueue(chosen);
        m.browse->click();
        // With none chosen, the chooser starts in the default folder, made for it.
        QCOMPARE(m.messages.dialogs.first().directory, home.path() + "/ForgeBoard/Repository/Package");
        QVERIFY(QFileInfo(home.path() + "/ForgeBoard/Repository/Package").isDir());
        QString saved;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "PackagePath", saved));
        QCOMPARE(saved, chosen);
        QCOMPARE(m.dialog->findChild<CustomLineEdit *>("PackagePathEdit")->text(), chosen);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().first().toString(), chosen);
    }

    void choosingTheCurrentFolderSavesNothing()
    {
        QTemporaryDir repo;
        Manager m(repo.path());
        QFile config(AppPaths::configFile());
        // The time is compared as well as the bytes, because rewriting the file with the same
        // content would leave the bytes equal.
        const QDateTime before = QFileInfo(config).lastModified();
        QVERIFY(config.open(QIODevice::ReadOnly));
        const QByteArray bytes = config.readAll();
        config.close();
        QSignalSpy changed(m.dialog.get(), &PackageManager::emitRepoPathChanged);
        // Lets the clock move on, so that a write caused by the click would get a later
        // modification time than the one noted.
        QTest::qWait(20);
        m.messages.paths.enqueue(repo.path());
        m.browse->click();
        QVERIFY(config.open(QIODevice::ReadOnly));
        QCOMPARE(config.readAll(), bytes);
        QCOMPARE(QFileInfo(config).lastModified(), before);
        QVERIFY(changed.isEmpty());
    }

    void installFromLocal()
    {
        QTemporaryDir repo;
        Manager m(repo.path());
        QSignalSpy changed(m.dialog.get(), &PackageManager::emitRepoPathChanged);
        m.installLocal(m_v210);
        QCOMPARE(m.messages.dialogs.first().caption, QString("Select the zip file of the Firmware package"));
        QCOMPARE(m.messages.dialogs.first().filter, QString("*.zip"));
        QVERIFY(m.messages.dialogs.first().detailView);
        QVERIFY(m.messages.messages.isEmpty());
        QCOMPARE(m.versions(Family), QStringList{V210});
        QVERIFY(SameIcon(m.row(Family)->icon(1), ":/image/greenStone.png"));
        // Only the shape of the install time is checked, four-digit year first and the other parts
        // padded to two digits, since its value depends on when the test runs.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(m.row(Family)->child(0)->text(1)).hasMatch());
        QCOMPARE(m.row(Family)->child(0)->checkState(0), Qt::Unchecked);
        QVERIFY(QFileInfo(repo.filePath("FB_" + Family + "/" + V210 + "/libraries")).isDir());
        // The signal comes once although the path itself did not change: it also reports that the
        // contents of the repository did.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), repo.path());
    }

    void reinstallAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Cancel keeps the folder") << int(QMessageBox::Cancel) << false;
        QTest::newRow("Yes replaces it") << int(QMessageBox::Yes) << true;
    }
    void reinstallAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QTemporaryDir repo;
        Manager m(repo.path());
        m.installLocal(m_v210);
        // This file is not part of the pack, so it tells a replaced folder from one unpacked over:
        // a mere overwrite would leave it in place even after Yes.
        const QString marker = repo.filePath("FB_" + Family + "/" + V210 + "/mine.txt");
        QVERIFY(WriteFile(marker, "user's file"));
        m.messages.answers.enqueue(QMessageBox::StandardButton(answer));
        m.installLocal(m_v210);
        QCOMPARE(m.messages.texts(), QStringList{QString("The Firmware Library \"%1\" for %2 already exists. Please "
                                                         "confirm whether to continue?").arg(V210, Family)});
        QCOMPARE(QFileInfo::exists(marker), !replaced);
        QVERIFY(QFileInfo(repo.filePath("FB_" + Family + "/" + V210 + "/libraries")).isDir());
        // Hidden entries are listed too, so a temporary or backup folder left beside the version
        // would fail the test, whichever answer was given.
        QCOMPARE(QDir(repo.filePath("FB_" + Family)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{V210});
    }

    // Every refusal says why in the message's second line; the repository stays as it was.
    void archivesThatInstallNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");   // empty: a zip with the entries below
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("reason");
        // The 4 signature bytes and 18 zero bytes make the 22 bytes of a zip end record without a
        // comment, which is a well-formed archive with zero entries. The length is given
        // explicitly for the signature, and the zeros are added as a counted fill, because a C
        // string would end at the first zero.
        QTest::newRow("empty zip") << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') << QString()
                                   << "The archive holds no files.";
        QTest::newRow("not a zip") << QByteArray("plain text") << QString() << "The file is not a zip archive.";
        // Starts like a zip entry but has no central directory behind it, so it gets past the
        // check for a zip archive and is refused as damaged.
        QTest::newRow("truncated zip") << QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x') << QString()
                                       << "The archive is damaged.";
        QTest::newRow("absolute path") << QByteArray() << "/tmp/forge-evil.txt"
                                       << "The entry \"/tmp/forge-evil.txt\" would be written outside the package folder.";
        QTest::newRow("link") << QByteArray() << "libraries/link"
                              << "The entry \"libraries/link\" is a link or a special file.";
    }
    void archivesThatInstallNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refused);
        QFETCH(QString, reason);
        QTemporaryDir repo, dir;
        // The name is a valid pack name, so the refusal has to come from the content.
        const QString zip = dir.filePath("VN48C570_Firmware_Library_V2.0.1.zip");
        // An empty refused entry means the row's raw bytes are the archive. Otherwise the zip
        // holds a harmless readme.txt first and the refused entry second, so unpacking entry by
        // entry straight into the repository would leave the readme behind. A name starting with a
        // slash is stored as a regular file; "libraries/link" is stored as a symbolic link, for
        // which the content "/etc" is the target.
        if (refused.isEmpty())
            QVERIFY(WriteFile(zip, bytes));
        else
            QVERIFY(WriteZip(zip, {{"readme.txt", "x"}, {refused, "/etc", uint(refused.startsWith('/') ? S_IFREG | 0644 : S_IFLNK | 0777)}}));
        Manager m(repo.path());
        m.installLocal(zip);
        QCOMPARE(m.messages.texts(), QStringList{QString("Failed to extract firmware library \"%1\"!\n%2").arg(zip, reason)});
        // The repository must be empty, and the check after it looks at the absolute path itself,
        // outside the repository, where the entry would have landed.
        QCOMPARE(Tree(repo.path()), QStringList());
        QVERIFY(!QFileInfo::exists("/tmp/forge-evil.txt"));
        QVERIFY(m.versions("VN48C570").isEmpty());
    }

    // A damaged pack over an installed version leaves that version as it was.
    void aRefusedPackKeepsThePreviousVersion()
    {
        QTemporaryDir repo, dir;
        Manager m(repo.path());
        m.installLocal(m_v210);
        const QString installed = repo.filePath("FB_" + Family + "/" + V210);
        const QStringList before = Tree(installed);
        QVERIFY(!before.isEmpty());
        QByteArray bytes = ReadAll(m_v210);
        // Only the stored checksum is changed, so the archive still opens and lists normally and
        // the damage shows while its data is unpacked.
        QVERIFY(PatchZipField(&bytes, ZipField::Crc, 0x12345678u));
        // The file name is kept, as it decides which family and version the pack is installed as.
        // Another name would not meet the installed version.
        const QString damaged = dir.filePath(QFileInfo(m_v210).fileName());
        QVERIFY(WriteFile(damaged, bytes));
        m.messages.answers.enqueue(QMessageBox::Yes);
        m.installLocal(damaged);
        // The first text is the question whether to continue, answered Yes, and the second is the
        // failure. The old version therefore has to survive even though its replacement was agreed
        // to.
        QCOMPARE(m.messages.texts().size(), 2);
        QVERIFY2(m.messages.texts().last().contains("(CRC error)"), qPrintable(m.messages.texts().last()));
        QCOMPARE(Tree(installed), before);
        QCOMPARE(QDir(repo.filePath("FB_" + Family)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{V210});
    }

    void anInvalidNameIsRefused()
    {
        QTemporaryDir repo;
        Manager m(repo.path());
        // The name has the usual form except for the extension in capitals, which is enough to
        // refuse it. The message is not the one for a failed extraction, so the name is judged
        // before the archive is unpacked.
        m.installLocal(m_packs.filePath("VN48C536E_539_Firmware_Library_V2.1.0.ZIP"));
        QCOMPARE(m.messages.texts(), QStringList{"The selected firmware package file is invalid."});
    }

    void removeVersions()
    {
        QTemporaryDir repo;
        Manager m(repo.path());
        m.installLocal(m_v200);
        m.check(Family, V200);
        QVERIFY(m.remove->isEnabled());
        // The install's refresh builds the rows again, unchecked, and Remove follows them.
        m.installLocal(m_v210);
        QCOMPARE(m.versions(Family), QStringList({V200, V210}));
        QVERIFY(!m.remove->isEnabled());
        m.check(Family, V200);
        QVERIFY(m.remove->isEnabled());
        // Remove asks nothing first: no answer is queued, and the success message is the only text
        // recorded.
        m.remove->click();
        QCOMPARE(m.messages.texts(), QStringList{"Remove the Firmware Library Succeeded!"});
        QCOMPARE(m.versions(Family), QStringList{V210});
        QVERIFY(!m.remove->isEnabled());
        QVERIFY(QFileInfo(repo.filePath("FB_" + Family)).isDir());
        // The family's last version takes its folder along.
        m.check(Family, V210);
        m.remove->click();
        QVERIFY(!QFileInfo::exists(repo.filePath("FB_" + Family)));
        QVERIFY(SameIcon(m.row(Family)->icon(1), ":/image/background-light.png"));
    }

    void aVersionThatCannotBeRemovedIsNamed()
    {
        QTemporaryDir repo;
        Manager m(repo.path());
        m.installLocal(m_v200);
        m.installLocal(m_v210);
        const QString stuck = repo.filePath("FB_" + Family + "/" + V200 + "/readme.txt");
        // Needs chattr to work when run as root, which not every file system supports, so the test
        // is skipped there instead of failing.
        if (!MakeUndeletable(stuck, true))
            QSKIP("no way to make a file undeletable here");
        // Declared after the repository folder so that it runs before that folder's destructor,
        // which could not delete the file otherwise.
        auto restore = qScopeGuard([&] { MakeUndeletable(stuck, false); });
        m.check(Family, V200);
        m.check(Family, V210);
        m.remove->click();
        // One version that fails does not stop the others: V2.1.0 is gone, V2.0.0 keeps its row,
        // and the failure message stands alone without a success message.
        QCOMPARE(m.messages.texts(), QStringList{QString("Remove Firmware Library \"%1\" failed.").arg(V200)});
        QVERIFY(!QFileInfo::exists(repo.filePath("FB_" + Family + "/" + V210)));
        QVERIFY(QFileInfo::exists(stuck));
        QCOMPARE(m.versions(Family), QStringList{V200});
    }

    // The index and the pack come from the download server into a private folder; Install From
    // Network on a version row fetches that version's family.
    void installFromNetwork()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        // The served file name is shorter than the pack's usual one, yet the version row must come
        // out under the full name, so that name cannot simply be taken from the address.
        server.serveFile("/download/BSP/VN48C536E_539_V2.1.0.zip", m_v210);
        const QByteArray index = "{\"children\":[{\"name\":\"Board_Support_Packages\",\"releases\":["
                                 "{\"name\":\"VN48C536E_539\",\"version\":\"V2.1.0\",\"url\":\""
                                 + server.url("/download/BSP/VN48C536E_539_V2.1.0.zip").toUtf8()
                                 + "\",\"size\":\"" + DeclaredSize(m_v210).toUtf8() + "\"}]}]}";
        server.serve("/download/BSP/bsp_index.json", index);
        QTemporaryDir repo, work;
        const QString oldWork = QDir::currentPath();
        // The working directory becomes a temporary folder that already holds a file named like
        // the index. A download written to the current directory would overwrite that file or add
        // another, and the checks on this folder below would show it.
        QDir::setCurrent(work.path());
        auto restore = qScopeGuard([&] { QDir::setCurrent(oldWork); });
        QVERIFY(WriteFile(work.filePath("bsp_index.json"), "the user's own file"));

        Manager m(repo.path());
        // Written after the dialog was built and still expected to count, so the dialog has to
        // read the server address when it installs, not when it is constructed.
        ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "DownloadServer", server.url("/download/"));
        SetUiLanguageFlag(0);
        auto language = qScopeGuard([] { SetUiLanguageFlag(1); });
        m.installLocal(m_v200);
        // The row is collapsed first, so finding it expanded afterwards shows that the install
        // opened it.
        m.row(Family)->setExpanded(false);
        // A version row is clicked and not the family row, so the dialog has to go up to the
        // parent to know which family to fetch.
        m.click(m.row(Family)->child(0));
        m.network->click();
        QCOMPARE(m.messages.texts(), QStringList());
        // The index is requested first, because the address of the pack is known only from it.
        QCOMPARE(server.requests, QStringList({"/download/BSP/bsp_index.json", "/download/BSP/VN48C536E_539_V2.1.0.zip"}));
        QCOMPARE(m.versions(Family), QStringList({V200, V210}));
        QVERIFY(m.row(Family)->isExpanded());
        QCOMPARE(Tree(work.path()), QStringList{"bsp_index.json"});
        QCOMPARE(ReadAll(work.filePath("bsp_index.json")), QByteArray("the user's own file"));

        // A family the index does not list.
        m.click(m.row("VN48C570"));
        m.network->click();
        QCOMPARE(m.messages.texts(), QStringList{"The firmware package not found for this MCU"});
        QCOMPARE(Tree(work.path()), QStringList{"bsp_index.json"});
    }

    // Offline, Install From Network says the download failed and why, with a progress dialog of
    // its own while it tries, and within a few seconds when the server never answers; nothing is
    // installed. The index address goes to the debug output first, without the user part of the
    // configured server address.
    void installFromNetworkOffline_data()
    {
        // With silent set, the port accepts connections but sends nothing, so the attempt can end
        // only by the deadline. Without it, the port is closed and the connection is refused.
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("userPart");
        QTest::newRow("nobody listens") << false << QString();
        QTest::newRow("the server never answers") << true << QString();
        QTest::newRow("an address with a user and password") << false << QString("forge:s3cret@");
    }
    void installFromNetworkOffline()
    {
        QFETCH(bool, silent);
        QFETCH(QString, userPart);
        QTcpServer server;   // holds connections without a word
        QList<QTcpSocket *> held;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Accepted sockets are kept open, so the client waits for an answer instead of seeing the
        // connection close.
        connect(&server, &QTcpServer::newConnection, &server, [&] { held << server.nextPendingConnection(); });
        // The port number is read before the server may be closed, which gives an address on which
        // nothing listens.
        const quint16 port = server.serverPort();
        if (!silent)
            server.close();
        QTemporaryDir repo;
        Manager m(repo.path());
        ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "DownloadServer",
                                             "https://" + userPart + QString("127.0.0.1:%1/download/").arg(port));
        SetUiLanguageFlag(0);
        auto language = qScopeGuard([] { SetUiLanguageFlag(1); });
        // Installed beforehand so that the last check can tell that the failed download neither
        // added a version nor lost one.
        m.installLocal(m_v200);
        bool progressShown = false;
        QTimer watch;
        // The click below does not return until the download has ended, so the progress dialog can
        // be seen only from a timer that fires in the event loop meanwhile. The flag stays set
        // once a visible progress dialog without a parent was found.
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                progressShown = progressShown
                                || (qobject_cast<QProgressDialog *>(top) && top->isVisible() && !top->parentWidget());
        });
        watch.start(20);
        QElapsedTimer clock;
        clock.start();
        // A Qt message handler is a plain function pointer, so its lambda can capture nothing and
        // reaches these two through static storage. Statics outlive a data row, which is why the
        // lines are cleared before each run.
        static QStringList debugLines;
        static QtMessageHandler previous;
        debugLines.clear();
        // Debug lines are collected and not printed; other messages go on to the handler that was
        // installed before.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtDebugMsg)
                debugLines << text;
            else
                previous(type, context, text);
        });
        auto handler = qScopeGuard([] { qInstallMessageHandler(previous); });
        m.click(m.row(Family));
        m.network->click();
        // The handler is put back before the checks, so their output takes the normal way, and the
        // guard is dismissed as it has nothing left to undo.
        qInstallMessageHandler(previous);
        handler.dismiss();
        // The 3 seconds on top of the deadline leave room for the dialog's own work and a slow
        // machine.
        QVERIFY(clock.elapsed() < HttpsDownload::AnswerDeadlineMs + 3000);
        // The whole line must equal the address, so any text added around it in the debug output
        // breaks this check.
        QVERIFY2(debugLines.contains(QString("https://127.0.0.1:%1/download/BSP/bsp_index.json").arg(port)),
                 qPrintable(debugLines.join('\n')));
        QVERIFY2(!debugLines.join('\n').contains("s3cret"), qPrintable(debugLines.join('\n')));
        QCOMPARE(m.messages.texts().size(), 1);
        const QString text = m.messages.texts().first();
        QVERIFY2(text.startsWith("Download failed: "), qPrintable(text));
        QVERIFY2(!text.contains("s3cret"), qPrintable(text));
        if (silent)
            QVERIFY2(text.contains("no answer within 6 seconds"), qPrintable(text));
        QCOMPARE(m.messages.messages.first().kind, MessageService::Kind::Error);
        // The dialog is required only for the silent server: a refused connection can be over
        // before the timer's first tick at 20 ms, so nothing could be observed reliably.
        QVERIFY(!silent || progressShown);
        QCOMPARE(m.versions(Family), QStringList({V200}));
        qDeleteAll(held);
    }

    void theMenuOnlyOverRows()
    {
        Manager m;
        m.dialog->show();
        // The point lies 2 pixels above the bottom of the view, below the three rows, where there
        // is no item. The dialog is shown first so that the view and its rows have their real
        // sizes.
        m.dialog->showMouseRightButton(QPoint(5, m.tree->viewport()->height() - 2));
        QVERIFY(!m.tree->findChild<QMenu *>());
        m.dialog->showMouseRightButton(m.tree->visualItemRect(m.tree->topLevelItem(0)).center());
        // The menu is found as a child of the tree while it is still open: the call that shows it
        // returns at once, so the test has to close it.
        auto *menu = m.tree->findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        menu->close();
    }

    // The menu entries stand as they are whatever the interface language translates.
    void theMenuEntriesAreNotTranslated()
    {
        // Puts angle brackets around texts of the PackageManager context, so any text that went
        // through translation can be told by sight. The null string for other contexts means no
        // translation, and Qt falls back to the source text.
        struct Everything : QTranslator {
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                return QLatin1String(context) == QLatin1String("PackageManager") ? QStringLiteral("<%1>").arg(source)
                                                                                  : QString();
            }
        } translator;
        // Installed before the dialog is built, as the window title is translated on the way to
        // being set.
        QCoreApplication::installTranslator(&translator);
        auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        Manager m;
        m.dialog->show();
        m.dialog->showMouseRightButton(m.tree->visualItemRect(m.tree->topLevelItem(0)).center());
        auto *menu = m.tree->findChild<QMenu *>();
        QVERIFY(menu);
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        menu->close();
        QCOMPARE(texts, QStringList({"Expand All", "Collapse All"}));
        // The bracketed title proves that the translator was in effect. Without this check, the
        // plain menu texts would also pass if no translation took place at all.
        QCOMPARE(m.dialog->windowTitle(), QStringLiteral("<Package Manager>"));
    }

private:
    // Gives an empty array when the file cannot be opened, the same as for an empty file, so
    // compare the result with content that is not empty.
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The moc include that follows has to come after the class: a Q_OBJECT class defined in a source
// file needs its generated code compiled where the full definition is visible.
FORGE_TEST_CLASS(TestPackageManager)
#include "tst_PackageManager.moc"
