#include "TestRegistry.h"
#include "pages/StandInPage.h"
#include "widgets/FocusChain.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {
// The focusable widgets of the window in Tab order.
QList<QWidget *> TabOrder(QWidget *window)
{
    QList<QWidget *> order;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            order.append(w);
    return order;
}
} // namespace

// A stand-in page builds its table only when it has rows to show.
class TestStandInPage : public QObject
{
    Q_OBJECT
private slots:
    // A table built late stands in the Tab order where the page stands.
    void lateTableKeepsThePagesTabPlace()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QPushButton("before", &window);
        auto *page = new StandInPage(&window);
        auto *after = new QPushButton("after", &window);
        for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(page), static_cast<QWidget *>(after)})
            layout->addWidget(w);
        page->ShowKeptSettings({{"Mode", "Fast"}});
        QCOMPARE(TabOrder(&window), (QList<QWidget *>{before, page->Table(), after}));

        // The same with nothing focusable before the page.
        QWidget first;
        auto *firstPage = new StandInPage(&first);
        auto *next = new QPushButton("next", &first);
        firstPage->ShowKeptSettings({{"Mode", "Fast"}});
        QCOMPARE(TabOrder(&first), (QList<QWidget *>{firstPage->Table(), next}));
    }

    // A part built before others but meant to come after them in the Tab order.
    void partMovesToTheEndOfTheTabOrder()
    {
        QWidget window;
        auto *a = new QPushButton("a", &window);
        auto *part = new QWidget(&window);
        auto *b1 = new QPushButton("b1", part);
        auto *b2 = new QPushButton("b2", part);
        auto *c = new QPushButton("c", &window);
        auto *d = new QPushButton("d", &window);
        FocusChain::MoveToEnd(part);
        QCOMPARE(TabOrder(&window), (QList<QWidget *>{a, c, d, b1, b2}));
        FocusChain::MoveToEnd(part);   // already at the end
        QCOMPARE(TabOrder(&window), (QList<QWidget *>{a, c, d, b1, b2}));
    }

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
