/*
 * Checks the wrapping flow layout, the multi-row tab bar built on its spacing, and the tab widget
 * that joins that bar with pages. The layout tests work from plain arithmetic: item sizes and
 * spacings go in, and heightForWidth or the item positions must match the sum. The tab tests then
 * insert pages and compare the current index, the checked buttons and the visible page, which have
 * to agree after every change. Tests that look at positions or visibility show the widget first,
 * because a layout gives no final places before that.
 */
#include "TestRegistry.h"

#include "widgets/CustomTabWidget.h"
#include "widgets/FlowLayout.h"
#include "widgets/MulitiRowTabBar.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

class TestTabWidget : public QObject
{
    Q_OBJECT

    static QList<bool> checkedStates(CustomTabWidget &tabs)
    {
        // One value per tab in tab order. Comparing the whole list shows both that the right
        // button is checked and that no other one is.
        QList<bool> out;
        for (int i = 0; i < tabs.count(); ++i)
            out << tabs.tabBar()->button(i)->isChecked();
        return out;
    }

private slots:
    // Items of 50 x 20 in the tab bar's spacing (0 across, 3 between rows).
    void flowWrapsAtTheLastPixelColumn_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The height is rows x 20 plus 3 between rows. Three items need 150 pixels, but an item
        // must end before the last column: at 151 they share one row (20), at 150 the third wraps
        // (2 x 20 + 3 = 43).
        QTest::newRow("one row with a pixel to spare") << 3 << 151 << 20;
        QTest::newRow("last item ending on the last column wraps") << 3 << 150 << 43;
        // An item wider than the layout still gets a row, and the first one does not wrap: three
        // rows give 3 x 20 + 2 x 3 = 66, with no empty row on top.
        QTest::newRow("narrower than one item: one per row") << 3 << 40 << 66;
        // Two items fit in 120 pixels, so five items form rows of 2, 2 and 1, again 3 x 20 + 2 x 3
        // = 66.
        QTest::newRow("two rows") << 5 << 120 << 66;
        QTest::newRow("empty") << 0 << 100 << 0;
    }
    void flowWrapsAtTheLastPixelColumn()
    {
        QFETCH(int, items);
        QFETCH(int, width);
        QFETCH(int, height);
        // The arguments are parent, margin, spacing across and spacing between rows. Items passed
        // to addItem belong to the layout, which deletes them with itself.
        FlowLayout layout(nullptr, 0, 0, 3);
        for (int i = 0; i < items; ++i)
            layout.addItem(new QSpacerItem(50, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
        QVERIFY(layout.hasHeightForWidth());
        QCOMPARE(layout.heightForWidth(width), height);
    }

    // Buttons of 130 x 27 in the tab bar's spacing; a hidden one stays in the flow with no size.
    void flowKeepsHiddenItemsInTheirPlace_data()
    {
        QTest::addColumn<QList<bool>>("shown");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The button of 130 fills the first row of a 50 pixel bar, so the hidden one still wraps.
        // It adds the row spacing but no height: 27 + 3 + 0 = 30.
        QTest::newRow("hidden after a row wider than the bar: a row more")
            << QList<bool>{true, false} << 50 << 27 + 3;
        QTest::newRow("both shown, narrow bar") << QList<bool>{true, true} << 50 << 27 + 3 + 27;
        // 130 + 0 + 130 = 260 stays below 300, so the hidden button in the middle costs neither
        // width nor a row.
        QTest::newRow("hidden between two that fit") << QList<bool>{true, false, true} << 300 << 27;
    }
    void flowKeepsHiddenItemsInTheirPlace()
    {
        QFETCH(QList<bool>, shown);
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 0, 3);
        for (bool visible : shown) {
            auto *button = new QPushButton(&host);
            button->setFixedSize(130, 27);
            layout->addWidget(button);
            // The host is never shown. A layout goes by whether a widget was hidden explicitly,
            // not by whether it is on screen, so the shown buttons still count with their full
            // size.
            button->setVisible(visible);
        }
        QCOMPARE(layout->heightForWidth(width), height);
    }

    void flowPlacesItemsAndCountsMargins()
    {
        QWidget host;
        // Margin 5, 2 across, 4 between rows. In the 70 pixel wide rectangle below, the items may
        // use columns 5 to 64.
        auto *layout = new FlowLayout(&host, 5, 2, 4);
        auto *a = new QSpacerItem(30, 10);
        auto *b = new QSpacerItem(40, 12);
        layout->addItem(a);
        layout->addItem(b);
        layout->setGeometry(QRect(0, 0, 70, 100));
        QCOMPARE(a->geometry(), QRect(5, 5, 30, 10));
        // 5 + 30 + 2 + 40 - 2 > 64: the second item starts a new row.
        QCOMPARE(b->geometry(), QRect(5, 19, 40, 12));
        // Top margin, first row, row spacing, second row, bottom margin: 36 pixels in all.
        // heightForWidth has to agree with what setGeometry just laid out.
        QCOMPARE(layout->heightForWidth(70), 5 + 10 + 4 + 12 + 5);
        // The minimum is room for the largest item, 40 x 12, plus the margin on both sides: 50 x
        // 22.
        QCOMPARE(layout->minimumSize(), QSize(40 + 10, 12 + 10));
        QCOMPARE(layout->sizeHint(), layout->minimumSize());
        // Qt walks a layout by calling itemAt until it returns null, so an index past the end must
        // give null. takeAt with a bad index must likewise remove nothing.
        QCOMPARE(layout->itemAt(2), nullptr);
        QCOMPARE(layout->takeAt(-1), nullptr);
        QCOMPARE(layout->count(), 2);
    }

    // A negative spacing comes from the surroundings: none without a parent, the parent
    // layout's spacing, or the parent widget's style.
    void flowSpacingFallsBackToTheSurroundings()
    {
        // With no parent there is nothing to ask, and the answer stays -1, not 0.
        FlowLayout orphan(nullptr, 0, -1, -1);
        QCOMPARE(orphan.horizontalSpacing(), -1);
        QCOMPARE(orphan.verticalSpacing(), -1);

        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        outer->setSpacing(7);
        // Created without a parent because addLayout is what places it under the outer layout.
        // Only the negative spacing falls back, here to 7; the 2 given explicitly is kept.
        auto *inner = new FlowLayout(nullptr, 0, -1, 2);
        outer->addLayout(inner);
        QCOMPARE(inner->horizontalSpacing(), 7);
        QCOMPARE(inner->verticalSpacing(), 2);

        QWidget owner;
        auto *own = new FlowLayout(&owner, 0, -1, -1);
        // The expected value is read from the widget's own style, so the check holds whatever
        // style the tests run with.
        QCOMPARE(own->horizontalSpacing(),
                 owner.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &owner));
        QCOMPARE(own->verticalSpacing(),
                 owner.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &owner));
    }

    // The bar grows by one button row and 3 pixels for every wrap.
    void tabBarHeightFollowsItsRows()
    {
        MulitiRowTabBar bar;
        for (int i = 0; i < 4; ++i)
            bar.insertTab(i, QString("Tab %1").arg(i));
        const QSize button = bar.button(0)->sizeHint();
        // The widths below are multiples of the first button's width, which is only right when all
        // four are equally wide.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(bar.button(i)->sizeHint().width(), button.width());
        QVERIFY(bar.hasHeightForWidth());
        // One pixel more than the four buttons need keeps them in one row. At exactly four widths
        // the last one wraps, which gives two rows and one gap of 3.
        QCOMPARE(bar.heightForWidth(4 * button.width() + 1), button.height());
        QCOMPARE(bar.heightForWidth(4 * button.width()), 2 * button.height() + 3);
        QCOMPARE(bar.heightForWidth(2 * button.width() + 1), 2 * button.height() + 3);
        // Two buttons that end exactly on the last column do not share a row.
        QCOMPARE(bar.heightForWidth(2 * button.width()), 4 * button.height() + 3 * 3);
    }

    void firstTabIsCheckedAndInsertingKeepsTheCurrentPage()
    {
        CustomTabWidget tabs;
        auto *p0 = new QWidget;
        auto *p1 = new QWidget;
        auto *p2 = new QWidget;
        // The first page becomes current and its button checked without a call to setCurrentIndex.
        tabs.insertTab(0, p0, "Parameters Settings");
        QCOMPARE(checkedStates(tabs), QList<bool>({true}));
        tabs.insertTab(1, p1, "GPIO Settings");
        tabs.setCurrentIndex(1);
        // Inserting a tab behind the current one must move neither the index nor the checked
        // button.
        tabs.insertTab(2, p2, "NVIC Settings");
        QCOMPARE(tabs.count(), 3);
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(checkedStates(tabs), QList<bool>({false, true, false}));
        QCOMPARE(tabs.tabText(2), QString("NVIC Settings"));
        // A page counts as visible only when its window is shown, so the tab widget is shown
        // before the pages are compared.
        tabs.show();
        QVERIFY(p1->isVisible());
        QVERIFY(!p2->isVisible());
    }

    void invalidIndexesChangeNothing()
    {
        CustomTabWidget tabs;
        tabs.insertTab(0, new QWidget, "A");
        tabs.insertTab(1, new QWidget, "B");
        // The current tab is moved away from 0 first, so that a bad index falling back to the
        // first tab would be noticed. With two tabs, -1 and 2 are the nearest invalid values on
        // either side.
        tabs.setCurrentIndex(1);
        tabs.setCurrentIndex(-1);
        tabs.setCurrentIndex(2);
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(checkedStates(tabs), QList<bool>({false, true}));
        QCOMPARE(tabs.tabText(5), QString());
        QCOMPARE(tabs.tabText(-1), QString());
        // Writing to a bad index must not reach a neighbouring tab or add one; the texts of both
        // tabs are compared afterwards.
        tabs.setTabText(2, "X");
        tabs.setTabIcon(-1, QIcon(":/image/VarnexIcon"));
        QCOMPARE(tabs.tabText(0), QString("A"));
        QCOMPARE(tabs.tabText(1), QString("B"));
    }

    void clickingATabShowsItsPageAndTellsTheOwner()
    {
        CustomTabWidget tabs;
        auto *p0 = new QWidget;
        auto *p1 = new QWidget;
        tabs.insertTab(0, p0, "A");
        tabs.insertTab(1, p1, "B");
        tabs.show();
        QSignalSpy spy(&tabs, &CustomTabWidget::tabBarClicked);
        // Goes through the real button, so button, index, page and signal are tested together. The
        // signal comes once and carries the index of the tab.
        QTest::mouseClick(tabs.tabBar()->button(1), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(checkedStates(tabs), QList<bool>({false, true}));
        QVERIFY(p1->isVisible());
        QVERIFY(!p0->isVisible());
        // Choosing a tab from code is silent.
        tabs.setCurrentIndex(0);
        QCOMPARE(spy.count(), 1);
        QVERIFY(p0->isVisible());
    }

    void clearKeepsThePagesAndStartsAgainAtZero()
    {
        CustomTabWidget tabs;
        // A QPointer turns null when its object is deleted, which is how the test sees what
        // clear() destroys and what it leaves alive.
        QPointer<QWidget> page = new QWidget;
        tabs.insertTab(0, page, "A");
        tabs.insertTab(1, new QWidget, "B");
        tabs.setCurrentIndex(1);
        QPointer<QPushButton> button = tabs.tabBar()->button(0);
        // The buttons are gone as soon as clear() returns, with no event loop in between, while
        // the page lives on for its owner to use again. The current index is 0 even though no tab
        // is left.
        tabs.clear();
        QCOMPARE(tabs.count(), 0);
        QCOMPARE(tabs.currentIndex(), 0);
        QVERIFY(button.isNull());
        QVERIFY(!page.isNull());
        // The surviving page goes in again and, as the first tab, is checked again.
        tabs.insertTab(0, page, "A again");
        QCOMPARE(tabs.count(), 1);
        QCOMPARE(checkedStates(tabs), QList<bool>({true}));
        QCOMPARE(tabs.widget(0), page.data());
    }

    void hiddenTabGivesItsPlaceToTheNext()
    {
        CustomTabWidget tabs;
        // Wide enough for the three tabs to share one row, so that a tab moving up changes only
        // its place in that row.
        tabs.resize(600, 200);
        tabs.insertTab(0, new QWidget, "A");
        tabs.insertTab(1, new QWidget, "B");
        tabs.insertTab(2, new QWidget, "C");
        tabs.show();
        // The first layout pass has to run before the position of B is read; until then it means
        // nothing.
        QApplication::processEvents();
        const QPoint placeOfB = tabs.tabBar()->button(1)->pos();
        tabs.setTabVisible(1, false);
        QApplication::processEvents();
        // Carries out a layout still pending after the change, so the positions compared next are
        // the final ones. The hidden button takes no width, so C starts exactly where B did.
        tabs.tabBar()->layout()->activate();
        QVERIFY(!tabs.tabBar()->button(1)->isVisible());
        QCOMPARE(tabs.tabBar()->button(2)->pos(), placeOfB);
        tabs.setTabVisible(1, true);
        QVERIFY(tabs.tabBar()->button(1)->isVisible());
    }

    void newButtonsTakeTheTabFont()
    {
        CustomTabWidget tabs;
        tabs.insertTab(0, new QWidget, "A");
        QFont font("Arial", 13);
        // The font counts for buttons inserted from now on. Tab A exists already and keeps its
        // own, so an owner has to set the font before it adds its tabs.
        tabs.setTabFont(font);
        tabs.insertTab(1, new QWidget, "B");
        QCOMPARE(tabs.tabBar()->button(1)->font().pointSize(), 13);
        QVERIFY(tabs.tabBar()->button(0)->font().pointSize() != 13);
        QCOMPARE(tabs.tabBar()->button(0)->styleSheet(), MulitiRowTabBar::TabStyle());
    }

    // A short name keeps the button's 130 pixels between its margins; a name longer than that
    // widens its button so that the text keeps clear of both edges, and the bar wraps it whole.
    void aLongTabNameWidensItsButton()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *tabs = new CustomTabWidget;
        layout->addWidget(tabs);
        // Set before the tabs go in, because existing buttons would not take the font.
        tabs->setTabFont(QFont("Arial", 10));
        tabs->insertTab(0, new QWidget, "PPP");
        tabs->insertTab(1, new QWidget, "Statistics and Checksum Statistics");
        host.resize(300, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        tabs->tabBar()->layout()->activate();
        QPushButton *shortTab = tabs->tabBar()->button(0);
        QPushButton *longTab = tabs->tabBar()->button(1);
        // The 130 pixels of the button plus the 3 pixels of its margin.
        QCOMPARE(shortTab->width(), 133);
        const int text = longTab->fontMetrics().horizontalAdvance(longTab->text());
        // The text needs 8 pixels of air on both sides besides the 3 pixel margin. With a text of
        // 200 pixels, for example, the button would have to be at least 219 wide.
        QVERIFY2(longTab->width() >= 3 + 8 + text + 8, qPrintable(QString::number(longTab->width())));
        QVERIFY(tabs->tabBar()->rect().contains(longTab->geometry()));
        // The two buttons do not fit side by side in the bar, so the long one has to move as a
        // whole to a lower row and lie fully inside the bar.
        QVERIFY(longTab->y() > shortTab->y());
    }
};

// The moc code included after this is needed because the Q_OBJECT class is defined in this .cpp.
FORGE_TEST_CLASS(TestTabWidget)
#include "tst_TabWidget.moc"
