#include "TestRegistry.h"
#include "pages/StandInPage.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

// A stand-in page builds its table only when it has rows to show.
class TestStandInPage : public QObject
{
    Q_OBJECT
private slots:
    void tableIsBuiltWhenFirstNeeded()
    {
        StandInPage page;
        page.SetDescription("About");
        page.SetNote("Note");
        page.ShowKeptSettings({});
        page.SetTable({}, {});
        QVERIFY(page.findChildren<QTableWidget *>().isEmpty());

        page.resize(400, 300);
        page.show();
        page.ShowKeptSettings({{"Mode", "Fast"}});
        const QList<QTableWidget *> tables = page.findChildren<QTableWidget *>();
        QCOMPARE(tables.size(), 1);
        QTableWidget *table = tables.first();
        QCOMPARE(page.Table(), table);
        QVERIFY(table->isVisible());
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QString("Fast"));
        QCOMPARE(table->font().family(), QString("Arial"));
        QCOMPARE(table->font().pointSize(), 10);
        // Below the note, taking the room the page has.
        const auto *note = page.findChildren<QLabel *>().last();
        QCOMPARE(note->text(), QString("Note"));
        QVERIFY(table->geometry().top() > note->geometry().bottom());
        QVERIFY(table->height() > 100);

        page.SetTable({}, {});
        QVERIFY(!table->isVisible());
        QCOMPARE(page.findChildren<QTableWidget *>().size(), 1);
    }
};

FORGE_TEST_CLASS(TestStandInPage)
#include "tst_StandInPage.moc"
