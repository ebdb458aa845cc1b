/*
 * Shows the window of a new design at 1400 x 900 and measures with the widgets' own font metrics
 * whether tabs, reset buttons and table captions have room for their texts. TabsFit and ResetFits
 * do the checks for the lwIP, CAN1 and GPIO pages, and Where describes the widget that failed. The
 * language has to be set before the window is built, and layout has to settle before anything is
 * measured. The language flag is shared by the whole program, so init and cleanup put it back
 * around each row.
 */
#include "MidPages.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/system/GPIO_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/CustomTabWidget.h"
#include "widgets/MulitiRowTabBar.h"
#include "widgets/WidgetStyles.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

namespace {

// Position and size count from the widget's parent; the width of the text stands beside them so
// that a failure shows how many pixels are lacking.
QString Where(const QWidget *widget, const QString &text)
{
    const QRect r = widget->geometry();
    return QString("\"%1\" at %2,%3 %4x%5, text %6 px")
        .arg(text)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(widget->fontMetrics().horizontalAdvance(text));
}

// Every shown tab lies whole within its bar, and its text within the part of the button that
// the style keeps for it.
void TabsFit(MulitiRowTabBar *bar)
{
    // An empty bar would pass the loop without a single check. A failing check returns from this
    // helper only: the caller goes on, but the test still counts as failed.
    QVERIFY(bar && bar->count() > 0);
    for (int i = 0; i < bar->count(); ++i) {
        QPushButton *tab = bar->button(i);
        if (!tab->isVisible())
            continue;
        const QString where = Where(tab, tab->text()) + QString(" in a bar %1 px wide").arg(bar->width());
        // The tab's geometry counts from its parent and the bar's rect from its own corner, so
        // this takes the buttons to be direct children of the bar.
        QVERIFY2(bar->rect().contains(tab->geometry()), qPrintable(where));
        QStyleOptionButton option;
        option.initFrom(tab);
        option.text = tab->text();
        // The style takes its frame and padding off the button's width. A text of 80 px in a
        // button 90 px wide fails when the style leaves only 76 px for contents.
        const QRect contents = tab->style()->subElementRect(QStyle::SE_PushButtonContents, &option, tab);
        QVERIFY2(tab->fontMetrics().horizontalAdvance(tab->text()) <= contents.width(),
                 qPrintable(where + QString(", contents %1 px").arg(contents.width())));
    }
}

// The Reset Configuration button keeps its text clear of its edges and lies within its parent.
void ResetFits(QPushButton *reset)
{
    QVERIFY(reset && reset->isVisible());
    const QString where = Where(reset, reset->text());
    // The margin is needed on both sides: with a margin of 8 px, a text of 120 px needs a button
    // at least 136 px wide.
    QVERIFY2(reset->fontMetrics().horizontalAdvance(reset->text()) + 2 * WidgetStyles::ButtonTextMargin()
                 <= reset->width(),
             qPrintable(where));
    QVERIFY2(reset->parentWidget()->rect().contains(reset->geometry()), qPrintable(where));
}

} // namespace

// Tried at 1400 x 900 as a new user sees the pages, in English and Chinese: the lwIP page's tab
// names and the Reset Configuration buttons of a middleware, a peripheral and the GPIO page
// show whole.
class TestPageTextsFit : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    // Runs after a failed row too, so a Chinese row cannot leave its flag to the tests that
    // follow.
    void cleanup() { SetUiLanguageFlag(0); }

    void tabsAndResetButtonsShowTheirTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << 0;
        QTest::newRow("zh") << 1;
    }
    void tabsAndResetButtonsShowTheirTexts()
    {
        QFETCH(int, language);
        QTranslator zh;
        if (language == 1) {
            // Loaded and installed before the window exists, so that texts set while it is built
            // are already translated.
            QVERIFY(zh.load(":/image/tr_zh.qm"));
            QCoreApplication::installTranslator(&zh);
            SetUiLanguageFlag(1);
        }
        {
            // A series with an Ethernet MAC, so with the lwIP page.
            windowsteps::NewDesignWindow s("VN48C539", "VN48C539VGT7", "LQFP100");
            FormConfiguration &w = s.w;
            // A maximized window would not take the size set next, and the measurements hold for
            // that size only.
            w.showNormal();
            w.resize(1400, 900);
            QVERIFY(QTest::qWaitForWindowExposed(&w));

            Mid_ModeAndConfiguration *lwip = MidPageNamed(w, "LWIP");
            QVERIFY(lwip);
            // The box is checked before the page is selected; the wait below then allows for a
            // parameter tab widget that is not there yet.
            lwip->GetCheckBoxList().first()->setChecked(true);
            w.GetSelectIPName("LWIP");
            QTRY_VERIFY(lwip->isVisible() && lwip->ParamTabWidget() && lwip->ParamTabWidget()->isVisible());
            // Lets pending layout events run, as being visible does not mean that the widgets have
            // their final geometry.
            QCoreApplication::processEvents();
            // Makes sure the bar is really crowded: with only a few tabs the check would say
            // little.
            QVERIFY(lwip->ParamTabWidget()->count() >= 8);
            TabsFit(lwip->ParamTabWidget()->tabBar());
            ResetFits(lwip->ResetButton());

            s.check("CAN1", "Activated");
            w.GetSelectIPName("CAN1");
            QTRY_VERIFY(s.page("CAN1")->ResetButton() && s.page("CAN1")->ResetButton()->isVisible());
            QCoreApplication::processEvents();
            TabsFit(s.page("CAN1")->TabWidget()->tabBar());
            ResetFits(s.page("CAN1")->ResetButton());

            w.GetSelectIPName("GPIO");
            GPIO_Configuration *gpio = w.findChild<GPIO_Configuration *>();
            QVERIFY(gpio);
            QTRY_VERIFY(gpio->ResetButton()->isVisible());
            ResetFits(gpio->ResetButton());
        }
        // The window is gone with the inner block, so the language change that the removal
        // announces no longer reaches it. After an early return the translator's destructor
        // removes it instead.
        QCoreApplication::removeTranslator(&zh);
    }

    // The NVIC page beside the pin view: every column's caption is whole, its section as wide and
    // as high as the text and inside the table's view, with the FreeRTOS column and without.
    // Where one line leaves too little room a caption takes two.
    void nvicHeadersShowTheirTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("freeRtos");
        QTest::newRow("en") << 0 << false;
        QTest::newRow("zh") << 1 << false;
        QTest::newRow("en FreeRTOS") << 0 << true;
        QTest::newRow("zh FreeRTOS") << 1 << true;
    }
    void nvicHeadersShowTheirTexts()
    {
        QFETCH(int, language);
        QFETCH(bool, freeRtos);
        SetUiLanguageFlag(language);
        windowsteps::NewDesignWindow s("VN48C652", "VN48C652VGT7", "LQFP100",
                                       language ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
        FormConfiguration &w = s.w;
        w.showNormal();
        w.resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window system may apply the new size late, and the widths of the columns depend on
        // it.
        QTRY_COMPARE(w.size(), QSize(1400, 900));
        w.GetSelectIPName("NVIC");
        NVIC_Settings *settings = w.m_nvicPage->GetNVICSettings();
        settings->SetFreeRTOSActive(freeRtos);
        QTableWidget *table = settings->Table();
        QTRY_VERIFY(table->isVisible());
        QCoreApplication::processEvents();
        QHeaderView *header = table->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Indexed by the table's column number, so the order has to match the columns, and a
        // further shown column needs an entry here.
        const char *const sources[] = {"NVIC Interrupt Table", "Enabled", "Preemption Priority", "Sub Priority",
                                       "Uses FREERTOS Function"};
        int shown = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->isColumnHidden(c))
                continue;
            ++shown;
            const QString caption = table->horizontalHeaderItem(c)->text();
            const int left = header->sectionViewportPosition(c);
            const int width = header->sectionSize(c);
            // Line breaks count in this size: for a caption in two lines the width is that of the
            // longer line and the height that of both.
            const QSize text = header->fontMetrics().size(0, caption);
            const QString where = QString("\"%1\" at %2..%3 (text %4x%5) in a view %6 wide, %7 high")
                                      .arg(caption)
                                      .arg(left)
                                      .arg(left + width)
                                      .arg(text.width())
                                      .arg(text.height())
                                      .arg(header->viewport()->width())
                                      .arg(header->height());
            // Broken in two, the caption still holds every word of its text.
            const QString whole = QCoreApplication::translate("NVIC_Settings", sources[c]);
            // A break may stand for a space, as in "Sub\nPriority", or fall inside a text written
            // without spaces, as in Chinese. Either way of joining the lines has to give the full
            // text.
            QVERIFY2(QString(caption).replace('\n', ' ') == whole || QString(caption).remove('\n') == whole,
                     qPrintable(where));
            QVERIFY2(width >= text.width() + 2 * margin, qPrintable(where));
            QVERIFY2(header->height() >= text.height(), qPrintable(where));
            // A column scrolled out on the left has a negative position, and one cut off on the
            // right ends beyond the view.
            QVERIFY2(left >= 0 && left + width <= header->viewport()->width(), qPrintable(where));
        }
        // Also catches a table whose columns are all hidden, for which the loop checks nothing.
        QCOMPARE(shown, freeRtos ? 5 : 4);
    }
};

FORGE_TEST_CLASS(TestPageTextsFit)
#include "tst_PageTextsFit.moc"
