#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Help's "Open Manual" opens the manual that the build made from its source, in the interface
// language, from the folder the program looks in.
class TestUserManual : public QObject
{
    Q_OBJECT
private slots:
    void openManualFindsTheShippedManual_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << 0 << "UM_VN48_Forge_Board_EN.pdf";
        QTest::newRow("Chinese") << 1 << "UM_VN48_Forge_Board.pdf";
    }
    void openManualFindsTheShippedManual()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        AppPaths::setProgramDir(QString());   // the program's own folder, as after an install
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        const int before = UiLanguageFlag;
        SetUiLanguageFlag(language);
        FormConfiguration w;
        w.OpenManual_Action_Triggered();
        SetUiLanguageFlag(before);

        QCOMPARE(desktop.opened.size(), 1);
        const QFileInfo manual(desktop.opened.first().toLocalFile());
        QCOMPARE(manual.fileName(), file);
        QVERIFY2(manual.isFile(), qPrintable(manual.absoluteFilePath()));
        QFile pdf(manual.absoluteFilePath());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.size() > 10000);   // text, not an empty page
        QVERIFY(messages.messages.isEmpty());
        // An opener that gives up later is reported then.
        QCOMPARE(desktop.laterFailures.size(), 1);
        desktop.laterFailures.first()();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
    }

    // A manual that cannot be opened keeps the message users know, and a second line names the
    // file and why.
    void aManualNotOpenedIsNamedWithWhy_data()
    {
        QTest::addColumn<QString>("manual");    // what lies where the manual belongs
        QTest::addColumn<bool>("openerStarts");
        QTest::addColumn<bool>("openerGivesUp");
        QTest::addColumn<QString>("why");       // empty: opened, nothing said
        QTest::newRow("no manual") << "nothing" << true << false << "the file does not exist";
        QTest::newRow("a folder in its place") << "folder" << true << false << "this is a folder, not a file";
        QTest::newRow("no opener") << "file" << false << false << "no application could be started to open it";
        QTest::newRow("the opener gives up") << "file" << true << true << "no application opened it";
        QTest::newRow("opened") << "file" << true << false << "";
    }
    void aManualNotOpenedIsNamedWithWhy()
    {
        QFETCH(QString, manual);
        QFETCH(bool, openerStarts);
        QFETCH(bool, openerGivesUp);
        QFETCH(QString, why);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("program") && QDir(root.path()).mkpath("Documents"));
        AppPaths::setProgramDir(root.filePath("program"));
        const QString pdf = root.filePath("Documents/UM_VN48_Forge_Board_EN.pdf");
        if (manual == "folder") {
            QVERIFY(QDir().mkpath(pdf));
        } else if (manual == "file") {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0);
        }
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        desktop.result = openerStarts;
        const int before = UiLanguageFlag;
        SetUiLanguageFlag(0);
        {
            FormConfiguration w;
            w.OpenManual_Action_Triggered();
        }
        SetUiLanguageFlag(before);
        // The opener is handed the file only when there is one to read.
        QCOMPARE(desktop.opened.size(), manual == "file" ? 1 : 0);
        if (openerGivesUp) {
            QVERIFY(messages.messages.isEmpty());
            QCOMPARE(desktop.laterFailures.size(), 1);
            desktop.laterFailures.first()();   // after the window has gone
        }
        AppPaths::setProgramDir(QString());
        if (why.isEmpty()) {
            QVERIFY(messages.messages.isEmpty());
            return;
        }
        QCOMPARE(messages.texts(), QStringList{"Can't open manual!\n" + QDir::toNativeSeparators(pdf) + ": " + why});
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
    }
};

FORGE_TEST_CLASS(TestUserManual)
#include "tst_UserManual.moc"
