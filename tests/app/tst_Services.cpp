#include "TestDoubles.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>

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

    // Action buttons stand in the order given and answer with the button they stand for.
    void actionButtonsKeepTheirOrder()
    {
        QtMessageService real;
        MessageService::Message m;
        m.text = "Done";
        m.actionOrder = {QMessageBox::Open, QMessageBox::Apply, QMessageBox::Ok};
        m.buttonTexts = {{QMessageBox::Open, " Open Folder  "}, {QMessageBox::Apply, " Open Project  "},
                         {QMessageBox::Ok, "OK"}};
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QList<QAbstractButton *> buttons = box->buttons();
            std::sort(buttons.begin(), buttons.end(),
                      [](QAbstractButton *a, QAbstractButton *b) { return a->x() < b->x(); });
            for (QAbstractButton *b : buttons)
                shown << b->text();
            for (QAbstractButton *b : buttons)
                if (b->text() == " Open Project  ")
                    b->click();
        });
        // The box does not stay open whatever happens above; the guard ends with the test.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->reject();
        });
        guard.start(5000);
        QCOMPARE(real.show(nullptr, m), QMessageBox::Apply);
        QCOMPARE(shown, QStringList({" Open Folder  ", " Open Project  ", "OK"}));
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
