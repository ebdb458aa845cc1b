#include "StartPageFixture.h"
#include "TestRegistry.h"

#include "app/FormConfiguration.h"
#include "app/InterfaceLanguage.h"
#include "app/MainWindow.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/SettingsFile.h"
#include "design/RecentDesigns.h"
#include "widgets/CustomCommandLinkButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A user who cannot write the program folder: its files go to the user's own folder.
struct ReadOnlyProgram {
    ReadOnlyProgram()
    {
        AppPaths::setUserConfigDir(user.path() + "/config");
        AppPaths::setProgramDirReadOnly(true);
    }
    ~ReadOnlyProgram()
    {
        AppPaths::setProgramDirReadOnly(false);
        AppPaths::setUserConfigDir(QString());
    }
    QTemporaryDir user;
};

} // namespace

// Installed where the user cannot write, the program keeps its settings and recent designs in
// the user's configuration folder, taking over once what the program folder held.
class TestReadOnlyProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void settingsAndRecentDesignsLastAcrossRestarts()
    {
        StartPageFixture fx;
        RecordingMessageService messages;
        // Settings an earlier, writable installation left beside the program.
        const QString besideConfig = fx.dir.file("config.xml");
        QVERIFY(ChipDatabaseReader::CreateConfigFile(besideConfig));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(besideConfig, "Language", "UI_EN"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(besideConfig, "PackagePath", "/srv/packs"));
        const QByteArray besideBefore = ReadBytes(besideConfig);

        ReadOnlyProgram readOnly;
        const QString userConfig = readOnly.user.path() + "/config/config.xml";
        QCOMPARE(AppPaths::configFile(), userConfig);
        QCOMPARE(AppPaths::recentDesignsFile(), readOnly.user.path() + "/config/resentlyProject.xml");
        QVERIFY(AppPaths::codeViewDir().startsWith(readOnly.user.path()));
        // Taken over once.
        QCOMPARE(InterfaceLanguage::AtStartup(QLocale("zh_CN")), 0);
        QString packs;
        QVERIFY(SettingsFile::Read("PackagePath", packs));
        QCOMPARE(packs, QString("/srv/packs"));

        {
            auto window = std::make_unique<MainWindow>();
            window->SetLanguage(0);
            window->SetTranslator(&fx.translator);
            window->findChild<QComboBox *>("Language_ComboBox")->setCurrentIndex(1);
            QVERIFY(RecentDesigns::UpdateRecentDesigns(fx.dir.file("board.VFBP")));
        }
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(ReadBytes(besideConfig), besideBefore);
        QVERIFY(!QFile::exists(fx.dir.file("resentlyProject.xml")));

        // The next start: the user's choice, not the program folder's file.
        QCOMPARE(InterfaceLanguage::AtStartup(QLocale("en_US")), 1);
        MainWindow again;
        again.SetLanguage(1);
        const QList<CustomCommandLinkButton *> recent =
            again.findChild<QWidget *>("RecentDesigns_GroupBox")->findChildren<CustomCommandLinkButton *>();
        QCOMPARE(recent.size(), 1);
        QCOMPARE(RecentDesigns::PathOf(recent.first()), fx.dir.file("board.VFBP"));
    }

    // A settings file or recent list that cannot be written is told once, not at every write.
    void failedWritesAreToldOnce()
    {
        StartPageFixture fx;
        RecordingMessageService messages;
        ReadOnlyProgram readOnly;
        // The user's folder cannot be made: a file stands where it should be.
        QFile blocker(readOnly.user.path() + "/config");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QVERIFY(!SettingsFile::Write("Encoding", "GB18030"));
        QVERIFY(!SettingsFile::Write("ToolchainIDE", "MDK"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Warning);
        QCOMPARE(messages.texts().first(),
                 "A setting could not be saved in " + QDir::toNativeSeparators(AppPaths::configFile())
                     + ": the folder does not exist. It applies until the program closes.");

        FormConfiguration window;
        QVERIFY(!window.UpdateRecentDesigns(fx.dir.file("a.VFBP")));
        QVERIFY(!window.UpdateRecentDesigns(fx.dir.file("b.VFBP")));
        QCOMPARE(messages.messages.size(), 2);
        QVERIFY(messages.texts().last().startsWith("The list of recent designs could not be saved in "
                                                   + QDir::toNativeSeparators(AppPaths::recentDesignsFile())));
    }
};

FORGE_TEST_CLASS(TestReadOnlyProgramFolder)
#include "tst_ReadOnlyProgramFolder.moc"
