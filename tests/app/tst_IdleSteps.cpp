// Work done while the user does nothing: steps in turn, each repeated while it has more to do,
// none while a dialog holds the user nor before a new window's first paint; a widget tree polished a few widgets at a time.
#include "TestRegistry.h"
#include "widgets/IdleSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

class TestIdleSteps : public QObject
{
    Q_OBJECT
private slots:
    void stepsRunInTurnAndNotUnderADialog()
    {
        IdleSteps steps;
        QStringList ran;
        int left = 3;
        steps.Add([&] {
            ran << QString("repeated %1").arg(left);
            return --left > 0;
        });
        steps.Add([&] {
            ran << "last";
            return false;
        });
        QVERIFY(ran.isEmpty());   // only once the event loop turns

        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        QTest::qWait(120);
        QVERIFY(ran.isEmpty());
        dialog.hide();
        QTRY_VERIFY(steps.IsEmpty());
        QCOMPARE(ran, QStringList({"repeated 3", "repeated 2", "repeated 1", "last"}));
    }

    // A step that clears the queue (a design closed) is not called again, and neither is the rest.
    void clearedFromAStep()
    {
        IdleSteps steps;
        int calls = 0;
        bool after = false;
        steps.Add([&] {
            ++calls;
            steps.Clear();
            return true;
        });
        steps.Add([&] {
            after = true;
            return false;
        });
        QTRY_VERIFY(steps.IsEmpty());
        QTest::qWait(20);
        QCOMPARE(calls, 1);
        QVERIFY(!after);

        steps.Add([&] { return ++calls < 4; });
        steps.RunAll();
        QCOMPARE(calls, 4);
    }

    // Held for a window: nothing runs before one of its widgets has been painted, even when the
    // paint reaches only a child that covers the window; then the steps run as before.
    void heldUntilTheWindowIsPainted()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *cover = new QWidget(&window);
        cover->setAutoFillBackground(true);
        layout->addWidget(cover);
        window.resize(200, 100);
        QWidget other;
        other.resize(200, 100);

        IdleSteps steps;
        steps.HoldUntilPainted(&window);
        QStringList ran;
        steps.Add([&] {
            ran << QString("painted %1").arg(window.isVisible());
            return false;
        });
        other.show();   // another window's paint does not count
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::qWait(50);
        QVERIFY(ran.isEmpty());
        QVERIFY(steps.IsHeld());

        window.show();
        QTRY_COMPARE(ran, QStringList{"painted 1"});
        QVERIFY(!steps.IsHeld());
        steps.Add([&] {
            ran << "next";
            return false;
        });
        QTRY_VERIFY(steps.IsEmpty());
        QCOMPARE(ran.last(), QString("next"));
    }

    // Paused (a click's own work turns the event loop), nothing runs, nested pauses included;
    // the steps go on once the last pause is over, and a step added meanwhile waits too.
    void pausedWhileAClickWorks()
    {
        IdleSteps steps;
        QStringList ran;
        steps.Add([&] {
            ran << "first";
            return false;
        });
        {
            const IdleSteps::Pause pause(&steps);
            {
                const IdleSteps::Pause inner(&steps);
                QTest::qWait(30);
            }
            steps.Add([&] {
                ran << "added";
                return false;
            });
            QTest::qWait(30);
            QVERIFY(ran.isEmpty());
            QVERIFY(steps.IsPaused());
        }
        QVERIFY(!steps.IsPaused());
        QTRY_VERIFY(steps.IsEmpty());
        QCOMPARE(ran, QStringList({"first", "added"}));
    }

    void polishesAHiddenTreeInSteps()
    {
        QWidget root;
        root.setStyleSheet("QCheckBox { color: red; }");
        auto *layout = new QVBoxLayout(&root);
        QList<QWidget *> cells;
        for (int i = 0; i < 10; ++i) {
            auto *cell = new QWidget(&root);
            auto *cellLayout = new QVBoxLayout(cell);
            cellLayout->addWidget(new QCheckBox(cell));
            cellLayout->addWidget(new QComboBox(cell));
            layout->addWidget(cell);
            cells << cell;
        }
        const QList<QWidget *> below = root.findChildren<QWidget *>();
        const auto polished = [&below] {
            int n = 0;
            for (QWidget *w : below)
                n += w->testAttribute(Qt::WA_WState_Polished);
            return n;
        };
        QCOMPARE(polished(), 0);

        const IdleSteps::Step step = IdleSteps::PolishBelow(&root, 4);
        QVERIFY(step());   // lists the tree
        QCOMPARE(polished(), 0);
        QVERIFY(step());
        // Children first: the last cell's check box and combo, then that cell.
        QVERIFY(polished() >= 4 && polished() < below.size());
        QVERIFY(cells.last()->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!cells.first()->testAttribute(Qt::WA_WState_Polished));
        while (step()) {
        }
        QCOMPARE(polished(), below.size());
        QCOMPARE(below.first()->findChild<QCheckBox *>()->palette().color(QPalette::WindowText), QColor(Qt::red));

        // Once the tree is shown its showing polishes it: the step stops.
        QWidget shown;
        new QCheckBox(&shown);
        shown.show();
        QVERIFY(!IdleSteps::PolishBelow(&shown, 4)());
    }
};

FORGE_TEST_CLASS(TestIdleSteps)
#include "tst_IdleSteps.moc"
