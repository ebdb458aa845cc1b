// What a new user sees at 1400 x 900 before moving anything: every diagram page shows its whole
// drawing in its view, the PLL-mode clock pages open with their drawing where the session's first
// design has it, and a language switch leaves the pin view where it was.
#include "TestRegistry.h"
#include "WholeInView.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "diagrams/ConfigurationDiagram.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pinview/ChipView.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PlainTextItem.h"

#include <QAction>
#include <QLabel>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Empty when every shown item of the page's drawing lies inside the view's viewport at a
// readable scale; otherwise what sticks out.
QString NotWhole(const QString &name, ConfigurationDiagram *diagram)
{
    if (!diagram || !diagram->isVisible())
        return name + ": no diagram shown";
    return NotWholeIn(name, diagram->View(), PinGraphicsView::ReadableScale, diagram->parentWidget());
}

// The clock page as it opens: the rectangle the view scrolls over, where the drawing's origin
// shows, and the scroll ranges.
QString ClockPagePlace(FormConfiguration &w)
{
    w.m_clockConfigButton->click();
    VN48MCUPLL *page = w.m_clockConfig->Page();
    if (!page)
        return "no clock page";
    [&] { QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && page->WidgetsPlaced(), 5000); }();
    QTest::qWait(50);
    PinGraphicsView *view = page->View();
    const QRectF scene = view->sceneRect();
    const QPoint origin = view->mapFromScene(0, 0);
    return QString("scene %1,%2 %3x%4, origin at %5,%6, scrolls %7..%8 x %9..%10")
        .arg(scene.x())
        .arg(scene.y())
        .arg(scene.width())
        .arg(scene.height())
        .arg(origin.x())
        .arg(origin.y())
        .arg(view->horizontalScrollBar()->minimum())
        .arg(view->horizontalScrollBar()->maximum())
        .arg(view->verticalScrollBar()->minimum())
        .arg(view->verticalScrollBar()->maximum());
}

// Empty when every caption of the clock page is as wide as its text and lies across the view's
// width as the page opens; otherwise the first that is cut.
QString CutCaption(FormConfiguration &w)
{
    ClockPagePlace(w);
    VN48MCUPLL *page = w.m_clockConfig->Page();
    if (!page)
        return "no clock page";
    PinGraphicsView *view = page->View();
    const QRect port = view->viewport()->rect();
    int seen = 0;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
        if (!proxy || !proxy->widget() || !proxy->isVisible())
            continue;
        QList<QLabel *> labels = proxy->widget()->findChildren<QLabel *>();
        if (auto *label = qobject_cast<QLabel *>(proxy->widget()))
            labels.append(label);
        for (QLabel *label : labels) {
            if (!label->isVisible() || label->text().isEmpty() || label->text().contains('<') || label->text().contains('\n'))
                continue;
            ++seen;
            const int text = label->fontMetrics().horizontalAdvance(label->text());
            if (label->contentsRect().width() < text)
                return QString("\"%1\" is %2 wide for a text of %3").arg(label->text()).arg(label->contentsRect().width()).arg(text);
            const QPointF left = proxy->mapToScene(label->mapTo(proxy->widget(), QPoint(0, 0)));
            const QRect at = view->mapFromScene(QRectF(left, QSizeF(text, 1))).boundingRect();
            if (at.left() < port.left() || at.right() > port.right())
                return QString("\"%1\" at %2..%3 in a view %4 wide").arg(label->text()).arg(at.left()).arg(at.right()).arg(port.width());
        }
    }
    return seen ? QString() : "no caption";
}

// Where the pin view shows the package: the scene point at its top-left corner and its zoom.
QString PinViewPlace(FormConfiguration &w)
{
    PinGraphicsView *view = w.m_chipView->GraphicsView();
    const QPointF corner = view->mapToScene(0, 0);
    return QString("%1,%2 at zoom %3").arg(corner.x()).arg(corner.y()).arg(view->transform().m11());
}

void ShowAtSize(FormConfiguration &w, const QSize &size)
{
    w.showNormal();
    w.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.size(), size);
}

void ShowAtTheDefaultSize(FormConfiguration &w)
{
    ShowAtSize(w, QSize(1400, 900));
}

} // namespace

class TestWholeInItsView : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    // Every kind of diagram: D240 has the CAN drawing of its kind, I2C, SPI, timer, both
    // watchdogs and the op-amp; C652 the classic CAN drawing and the timer of the report (TMR4
    // on the internal clock, 288 MHz); C615 the CAN drawing with a data phase. At the window's
    // default size and made larger, where the view grows by other amounts in each direction.
    void diagramsAreWholeInTheirViews_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("size");
        const QStringList d240Steps = {"CAN1:Activated", "I2C1:I2C=I2C", "SPI1:Mode=Full-Duplex Master",
                                       "TMR3:Activated", "WDT:Activated", "WWDT:Activated",
                                       "OP1:Mode=Standalone", "OP1:Output_select=Internal",
                                       "OP1:INP_channel_select=INP3", "OP1:INM_channel_select=PGA"};
        const QStringList d240Pages = {"CAN1", "I2C1", "SPI1", "TMR3", "WDT", "WWDT", "OP1"};
        const QStringList c652Steps = {"CAN1:Activated", "TMR4:Activated", "TMR4:Clock Source=Internal Clock"};
        for (const QSize size : {QSize(1400, 900), QSize(1600, 1000), QSize(1920, 1080)}) {
            for (int language : {0, 1}) {
                const QString tag = QString("%1 %2x%3").arg(language ? "zh" : "en").arg(size.width()).arg(size.height());
                if (language == 0 || size == QSize(1400, 900))
                    QTest::addRow("D240 %s", qPrintable(tag))
                        << "VN48D240,VN48D240RCT7,LQFP64" << d240Steps << d240Pages << language << size;
                QTest::addRow("C652 %s", qPrintable(tag)) << "VN48C652,VN48C652VGT7,LQFP100" << c652Steps
                                                         << QStringList{"CAN1", "TMR4"} << language << size;
            }
        }
        QTest::addRow("C615 en") << "VN48C615,VN48C615RCT7,LQFP64" << QStringList{"CAN1:Activated"}
                                 << QStringList{"CAN1"} << 0 << QSize(1400, 900);
    }
    void diagramsAreWholeInTheirViews()
    {
        QFETCH(QString, chip);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, pages);
        QFETCH(int, language);
        QFETCH(QSize, size);
        SetUiLanguageFlag(language);
        const QStringList c = chip.split(',');
        windowsteps::NewDesignWindow s(qPrintable(c[0]), qPrintable(c[1]), qPrintable(c[2]),
                                       language ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
        ShowAtTheDefaultSize(s.w);
        for (const QString &step : steps)
            QVERIFY2(windowsteps::TakeWrittenStep(s.w, step), qPrintable(step));
        for (const QString &name : pages) {
            s.w.GetSelectIPName(name);
            // The first page shown at the default size, then in the window made larger.
            ShowAtSize(s.w, size);
            auto *diagram = qobject_cast<ConfigurationDiagram *>(s.page(name)->Diagram());
            QTRY_VERIFY2(NotWhole(name, diagram).isEmpty(),
                         qPrintable(QString("%1 at %2x%3").arg(NotWhole(name, diagram)).arg(size.width()).arg(size.height())));
        }
    }

    // The clock page's captions, "apb1 peripheral (MHz)" at the drawing's right edge among them.
    void clockCaptionsAreWhole_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("language");
        for (int language : {0, 1}) {
            const char *tag = language ? "zh" : "en";
            QTest::addRow("C536E %s", tag) << "VN48C536E,VN48C536ECBT7,LQFP48" << language;
            QTest::addRow("C574 %s", tag) << "VN48C574,VN48C574VET7,LQFP100" << language;
        }
    }
    void clockCaptionsAreWhole()
    {
        QFETCH(QString, chip);
        QFETCH(int, language);
        SetUiLanguageFlag(language);
        const QStringList c = chip.split(',');
        windowsteps::NewDesignWindow s(qPrintable(c[0]), qPrintable(c[1]), qPrintable(c[2]),
                                       language ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
        ShowAtTheDefaultSize(s.w);
        const QString cut = CutCaption(s.w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The second design of a session: its clock page opens as the page of the same chip does as
    // the session's first design.
    void clockPageOpensAsInTheFirstDesign_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("chip");
        QTest::newRow("RX574 after C620") << "VN48C620,VN48C620VCT7,LQFP100" << "VN48RX574,VN48RX574VET7,LQFP100";
        QTest::newRow("C620 after RX574") << "VN48RX574,VN48RX574VET7,LQFP100" << "VN48C620,VN48C620VCT7,LQFP100";
        QTest::newRow("C615 after C620") << "VN48C620,VN48C620VCT7,LQFP100" << "VN48C615,VN48C615RCT7,LQFP64";
    }
    void clockPageOpensAsInTheFirstDesign()
    {
        QFETCH(QString, before);
        QFETCH(QString, chip);
        const QStringList c = chip.split(',');
        QString first;
        {
            windowsteps::NewDesignWindow s(chip);
            ShowAtTheDefaultSize(s.w);
            first = ClockPagePlace(s.w);
        }
        windowsteps::NewDesignWindow s(before);
        ShowAtTheDefaultSize(s.w);
        ClockPagePlace(s.w);
        s.w.m_pinConfigButton->click();
        s.w.StartNewDesign(&s.translator, c[0], c[1], c[2]);
        QCOMPARE(ClockPagePlace(s.w), first);
    }

    // The pin view opens with the whole package and every pin's label in it, alone and beside a
    // page that narrows it, and takes in a label that grows the drawing.
    void pinViewShowsTheWholePackage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("language");
        for (int language : {0, 1}) {
            const char *tag = language ? "zh" : "en";
            QTest::addRow("alone %s", tag) << QString() << QStringList() << language;
            QTest::addRow("beside NVIC %s", tag) << "NVIC" << QStringList() << language;
        }
        QTest::newRow("labels added en") << QString() << QStringList{"ADC1:IN4", "TMR2:Channel1=PWM Generation CH1"} << 0;
    }
    void pinViewShowsTheWholePackage()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, steps);
        QFETCH(int, language);
        SetUiLanguageFlag(language);
        windowsteps::NewDesignWindow s("VN48C652", "VN48C652VGT7", "LQFP100",
                                       language ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
        ShowAtTheDefaultSize(s.w);
        for (const QString &step : steps)
            QVERIFY2(windowsteps::TakeWrittenStep(s.w, step), qPrintable(step));
        if (!page.isEmpty())
            s.w.GetSelectIPName(page);
        PinGraphicsView *view = s.w.m_chipView->GraphicsView();
        QTRY_VERIFY2(NotWholeIn("pin view", view, ChipView::SmallestFittedScale, s.w.m_chipView).isEmpty(),
                     qPrintable(NotWholeIn("pin view", view, ChipView::SmallestFittedScale, s.w.m_chipView)));
        // Never drawn larger than the package is.
        QVERIFY(view->transform().m11() <= 1.0);
    }

    // The package view keeps the part of the package it shows and its zoom through a switch and
    // back: beside the NVIC page, whose width the texts of its language set, and zoomed in.
    void pinViewStaysOnALanguageSwitch_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<int>("language");
        QTest::newRow("NVIC en") << "NVIC" << 0 << 0;
        QTest::newRow("NVIC zh") << "NVIC" << 0 << 1;
        QTest::newRow("TMR4 zoomed en") << "TMR4" << 2 << 0;
    }
    void pinViewStaysOnALanguageSwitch()
    {
        QFETCH(QString, page);
        QFETCH(int, zoomSteps);
        QFETCH(int, language);
        SetUiLanguageFlag(language);
        windowsteps::NewDesignWindow s("VN48C652", "VN48C652VGT7", "LQFP100",
                                       language ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
        QVERIFY(s.installed);
        ShowAtTheDefaultSize(s.w);
        s.w.GetSelectIPName(page);
        for (int i = 0; i < zoomSteps; ++i)
            s.w.m_chipView->ZoomIn();
        QTest::qWait(100);
        const QString shown = PinViewPlace(s.w);
        for (int to : {1 - language, language}) {
            s.messages.answers.enqueue(QMessageBox::Yes);
            (to == 1 ? s.w.m_chineseAction : s.w.m_englishAction)->trigger();
            QCOMPARE(UiLanguageFlag, to);
            QTest::qWait(100);
            QCOMPARE(PinViewPlace(s.w), shown);
        }
    }
};

FORGE_TEST_CLASS(TestWholeInItsView)
#include "tst_WholeInItsView.moc"
