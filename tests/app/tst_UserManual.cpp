#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"

#include <QFile>
#include <QFileInfo>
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
};

FORGE_TEST_CLASS(TestUserManual)
#include "tst_UserManual.moc"
