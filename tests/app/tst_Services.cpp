#include "TestDoubles.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTest>

class TestServices : public QObject
{
    Q_OBJECT
private slots:
    void pathsFollowTheProgramFolder()
    {
        TempProgramDir dir;
        QCOMPARE(AppPaths::configFile(), dir.path() + "/config.xml");
        QCOMPARE(AppPaths::recentDesignsFile(), dir.path() + "/resentlyProject.xml");
        QCOMPARE(AppPaths::catalogueFile(), dir.path() + "/VN48DB/MCUList.xml");
        QCOMPARE(AppPaths::peripheralsDir("VN48C536E"), dir.path() + "/VN48DB/device/VN48C536E/Peripherals");
        QCOMPARE(AppPaths::codeViewDir(), dir.path() + "/VN48DB/CodeView");
    }

    void messageDoubleRecordsAndAnswers()
    {
        RecordingMessageService messages;
        messages.answers.enqueue(QMessageBox::No);
        QCOMPARE(MessageService::instance().question(nullptr, "Save?"), QMessageBox::No);
        // Without a script the default button answers.
        QCOMPARE(MessageService::instance().question(nullptr, "Again?", QMessageBox::Yes | QMessageBox::Cancel,
                                                     QMessageBox::Cancel),
                 QMessageBox::Cancel);
        MessageService::instance().error(nullptr, "Broken");
        QCOMPARE(messages.texts(), QStringList({"Save?", "Again?", "Broken"}));
        QCOMPARE(messages.messages.last().kind, MessageService::Kind::Error);
    }

    void embeddedResourcesArePresent()
    {
        QVERIFY(QFile::exists(":/image/VarnexIcon"));
        QVERIFY(QFile::exists(":/image/tr_en.qm"));
        QVERIFY(QFile::exists(":/image/tr_zh.qm"));
    }
};

FORGE_TEST_CLASS(TestServices)
#include "tst_Services.moc"
