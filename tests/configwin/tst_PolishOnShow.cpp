#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/DesignPage.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "widgets/WidgetStyles.h"

#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

namespace {

struct Window {
    Window()
    {
        w.resize(1300, 800);
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
    }
    // Widgets of page that have been polished (styled).
    // hidden: leaves out scroll bars, which polish themselves when their scroll area is built
    // before it joins its page.
    static int Polished(QWidget *page, int *all = nullptr, bool hidden = false)
    {
        int polished = 0;
        const QList<QWidget *> widgets = page->findChildren<QWidget *>();
        for (QWidget *child : widgets)
            polished += child->testAttribute(Qt::WA_WState_Polished) && (!hidden || !qobject_cast<QScrollBar *>(child)) ? 1 : 0;
        if (all)
            *all = widgets.size();
        return polished;
    }
    QImage shown(const QString &name)
    {
        w.GetSelectIPName(name);
        QWidget *page = windowsteps::Page(w, name);
        // Until the window is on the screen and the page keeps its size: a loaded machine can
        // take longer than any fixed wait to lay the window out.
        if (!QTest::qWaitForWindowExposed(&w))
            return QImage();
        QSize size;
        for (int i = 0; i < 100 && (size != page->size() || i < 3); ++i) {
            size = page->size();
            QTest::qWait(20);
        }
        return page->grab().toImage();
    }

    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    QTranslator translator;
    FormConfiguration w;
};

} // namespace

// The pages of a design are styled when first shown, not all of them at New: the same look
// either way.
class TestPolishOnShow : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }

    void pagesAreStyledWhenFirstShown()
    {
        Window s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.w));
        QCoreApplication::processEvents();
        for (IP_ModeAndConfiguration *page : s.w.m_ipPages)
            QVERIFY2(Window::Polished(page, nullptr, true) == 0, qPrintable(page->GetInstanceName()));
        int all = 0;
        s.w.GetSelectIPName("USART1");
        QCoreApplication::processEvents();
        const int polished = Window::Polished(windowsteps::Page(s.w, "USART1"), &all);
        QCOMPARE(polished, all);
        QVERIFY(all > 10);
        QCOMPARE(Window::Polished(windowsteps::Page(s.w, "USART2"), nullptr, true), 0);
    }

    void sameLookAsStyledAtOnce_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *name : {"USART1", "TMR1", "ADC1", "SPI1"})
            QTest::newRow(name) << QString(name);
    }

    void sameLookAsStyledAtOnce()
    {
        QFETCH(QString, page);
        Window early;
        for (DesignPage *p : early.w.Pages())
            WidgetStyles::PolishDeferred(p->PageWidget());
        Window late;
        // On a loaded machine one window can still be laying its page out while its size holds
        // for a moment: the two are looked at again until they agree or the time is up.
        QImage a, b;
        QElapsedTimer clock;
        clock.start();
        do {
            a = early.shown(page);
            b = late.shown(page);
        } while (a != b && clock.elapsed() < 10000);
        QVERIFY(!a.isNull());
        QCOMPARE(a.size(), b.size());
        QVERIFY(a == b);
    }
};

FORGE_TEST_CLASS(TestPolishOnShow)
#include "tst_PolishOnShow.moc"
