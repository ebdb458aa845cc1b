/*
 * Checks the op-amp page: which of its six drawings shows, what its note says and where the note
 * stands, in English and in Chinese. The helpers boil a page down to one string, so a single
 * comparison covers all three, and they fetch the expected note straight from the translation
 * file. Most tests call ReciveOPModeType on a bare page and read the display, while onAWindow
 * drives the page through a whole window. UiLanguageFlag is shared state: it is saved before each
 * run and put back after it, and a translator set through Install is taken out again.
 */
#include "DiagramInspect.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "ViewDrag.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "diagrams/OP_Configuration_Diagram.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pinview/PinGraphicsView.h"

#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <climits>
#include <memory>

using namespace diagramtest;

namespace {
// Pointers to the page's own six lists, in mode order: the list at index 0 belongs to mode 1, the
// one at index 5 to mode 6. Callers use mode - 1 as the index, so the order here must follow the
// mode numbers. The pointers are valid only as long as the page lives.
QList<DiagramItems *> Lists(OP_Configuration_Diagram &page)
{
    return {&page.standaloneItems,  &page.followerItems,    &page.pgaItems,
            &page.pgaInm0Items,     &page.pgaInm0BiasItems, &page.pgaInm0Inm1BiasItems};
}

// The modes whose drawing shows whole, as digits ("" for none); "mixed" when a drawing shows in part.
QString ShownModes(OP_Configuration_Diagram &page)
{
    // A list counts as shown when its number of visible items equals its size, so with the first
    // and third lists whole and the others hidden the result is "13". An empty list would count as
    // shown too, because 0 equals 0.
    QString shown;
    const QList<DiagramItems *> lists = Lists(page);
    for (int i = 0; i < lists.size(); ++i) {
        int visible = 0;
        for (const QGraphicsItem *item : *lists[i])
            visible += item->isVisible();
        if (visible == lists[i]->size())
            shown += QString::number(i + 1);
        else if (visible)
            return "mixed";
    }
    return shown;
}

// What the page shows: drawing, note text and the note's place.
QString Display(OP_Configuration_Diagram &page)
{
    const QPointF at = LabelPos(page.pointLabel);
    return QString("%1 | %2 | (%3,%4)").arg(ShownModes(page), page.pointLabel->text()).arg(at.x()).arg(at.y());
}

// Loads one of the two translation files from the resources: 1 gives Chinese, any other number
// English. The caller owns the translator, which is not installed yet; a file that does not load
// gives a null pointer rather than an empty translator.
std::unique_ptr<QTranslator> Translator(int language)
{
    auto translator = std::make_unique<QTranslator>();
    const bool loaded = translator->load(language == 1 ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
    return loaded ? std::move(translator) : nullptr;
}

// Looks the note up in the file under the page's own key, for example ModeType5_point1 for mode 5.
// This translator is never installed, so the result does not depend on the language the
// application runs in.
QString Note(int language, int mode)
{
    const std::unique_ptr<QTranslator> translator = Translator(language);
    return translator ? translator->translate("OP_Configuration_Diagram",
                                              QString("ModeType%1_point1").arg(mode).toLatin1().constData())
                      : QString();
}

// A scene point's place in the view's viewport, after bringing it into sight.
QPoint InView(PinGraphicsView *view, QPointF scenePoint)
{
    // Centring comes first because it moves the scroll bars, and a viewport position computed
    // before it could point at another place in the scene.
    view->centerOn(scenePoint);
    return view->mapFromScene(scenePoint);
}
} // namespace

// The op-amp page: six mode drawings built once, one shown at a time with its note in the
// interface language.
class TestOpAmpDiagram : public QObject
{
    Q_OBJECT
private slots:
    void init() { languageBefore = UiLanguageFlag; }
    void cleanup()
    {
        // The application holds only a bare pointer to the translator, so it is removed there
        // before the object is destroyed. A slot that never called Install leaves installed null
        // and just gets its flag back.
        if (installed)
            QCoreApplication::removeTranslator(installed.get());
        installed.reset();
        SetUiLanguageFlag(languageBefore);
    }

    void beforeAnyValue()
    {
        // No translator is installed here, so the note shows its bare key, ModeType1_point1. Until
        // the first call of ReciveOPModeType all six drawings are visible at once, hence the
        // digits 123456, although modeType already reads 1.
        OP_Configuration_Diagram page(nullptr);
        QCOMPARE(Display(page), QString("123456 | ModeType1_point1 | (0,290)"));
        QCOMPARE(page.modeType, 1);
        QCOMPARE(page.pointLabelProxy, page.pointLabel->parentWidget()->graphicsProxyWidget());
        QVERIFY(page.pointLabel->styleSheet().contains("color: black"));
        QCOMPARE(page.pointLabel->font().pointSize(), 9);
        QCOMPARE(page.layout()->contentsMargins(), QMargins(0, 15, 0, 0));
        // The drawings are the whole scene but the note, each item in one list only.
        DiagramItems all;
        // The joined lists are compared with the scene as a sequence, so a stray item, a missing
        // one or a changed order fails. The set drops repeats, so equal sizes prove that no item
        // is listed twice.
        for (DiagramItems *list : Lists(page))
            all += *list;
        QCOMPARE(DescribeItems(all), DescribeDrawing(page.Scene()));
        QCOMPARE(QSet<QGraphicsItem *>(all.begin(), all.end()).size(), all.size());
        // The last drawing made registered its boundary as the one a press pans through.
        QCOMPARE(page.View()->getBackgroundItem(), page.pgaInm0Inm1BiasItems.first());
    }

    // Calls to the slot, then what shows; RefreshModeType then repeats the same display.
    void modes_data()
    {
        // The calls go to one page in turn, so a row can test what an earlier mode leaves behind.
        // The note stands at x = 50 in English and x = 80 in Chinese, with y = 290 in both.
        QTest::addColumn<QList<uint>>("calls");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("noteMode");   // 0: an empty note
        QTest::addColumn<QPointF>("noteAt");
        for (uint mode = 1; mode <= 6; ++mode)
            QTest::addRow("mode %u", mode) << QList<uint>{mode} << 0 << QString::number(mode) << int(mode)
                                           << QPointF(50, 290);
        QTest::newRow("mode 5 in Chinese") << QList<uint>{5} << 1 << "5" << 5 << QPointF(80, 290);
        QTest::newRow("same mode twice") << QList<uint>{3, 3} << 0 << "3" << 3 << QPointF(50, 290);
        QTest::newRow("mode 2 after mode 6") << QList<uint>{6, 2} << 1 << "2" << 2 << QPointF(80, 290);
        // No drawing and an empty note, which keeps its place.
        QTest::newRow("0 from the panel") << QList<uint>{0} << 0 << "" << 0 << QPointF(0, 290);
        QTest::newRow("mode 9") << QList<uint>{9} << 1 << "" << 0 << QPointF(0, 290);
        // The empty note stays where the last valid mode put it: at 50 after mode 4 in English, at
        // 80 after mode 1 in Chinese. On a fresh page it is still at its starting x of 0.
        QTest::newRow("mode 9 after mode 4") << QList<uint>{4, 9} << 0 << "" << 0 << QPointF(50, 290);
        // modeType is an int and the argument a uint, so the largest value checks that the number
        // survives the conversion there and back and matches no drawing.
        QTest::newRow("largest uint") << QList<uint>{UINT_MAX} << 1 << "" << 0 << QPointF(0, 290);
        QTest::newRow("mode 7 after mode 1 in Chinese") << QList<uint>{1, 7} << 1 << "" << 0 << QPointF(80, 290);
    }
    void modes()
    {
        QFETCH(QList<uint>, calls);
        QFETCH(int, language);
        QFETCH(QString, shown);
        QFETCH(int, noteMode);
        QFETCH(QPointF, noteAt);
        Install(language);
        OP_Configuration_Diagram page(nullptr);
        for (uint mode : calls)
            page.ReciveOPModeType(mode);
        const QString expected = QString("%1 | %2 | (%3,%4)")
                                     .arg(shown, noteMode ? Note(language, noteMode) : QString())
                                     .arg(noteAt.x())
                                     .arg(noteAt.y());
        QCOMPARE(Display(page), expected);
        QCOMPARE(uint(page.modeType), calls.last());
        // A refresh without a new value must be neutral: it may neither change modeType nor, for a
        // number without a drawing, bring a drawing or a note back.
        page.RefreshModeType();
        QCOMPARE(Display(page), expected);
        QCOMPARE(uint(page.modeType), calls.last());
    }

    // The note follows the language: fetched again and moved by RefreshModeType.
    void languageSwitch()
    {
        Install(1);
        OP_Configuration_Diagram page(nullptr);
        page.ReciveOPModeType(5);
        QVERIFY(page.pointLabel->text().startsWith(QString::fromUtf8("1.通过设置OPOUTSEL位")));
        QCOMPARE(LabelPos(page.pointLabel), QPointF(80, 290));
        Install(0);
        QCOMPARE(LabelPos(page.pointLabel), QPointF(80, 290));   // nothing moves by itself
        page.RefreshModeType();
        QVERIFY(page.pointLabel->text().startsWith("1.The opamp_out can be redirected"));
        QCOMPARE(LabelPos(page.pointLabel), QPointF(50, 290));
        QCOMPARE(ShownModes(page), QString("5"));
    }

    // The notes as both translation files hold them, line breaks and trailing blanks included.
    void notesInBothTranslationFiles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // This opening is shared by modes 1, 2, 3 and 5 in English, the Chinese one below by modes
        // 1, 2 and 3 only. The texts are compared exactly, so a blank or line break changed in a
        // translation file has to be changed here as well.
        const QString outEn = "1.The opamp_out can be redirected internally to an ADC channel by setting OPOUTSEL "
                              "bit.\nIn this case, the GPIO corresponding to OP_OUT can be released for another purpose.\n\n";
        const QString outZh = QString::fromUtf8("1.通过设置OPOUTSEL位，opamp_out可以在内部重定向到ADC通道。\n"
                                                "  在这种情况下,OP_OUT对应的GPIO可以释放,用于其他目的。\n\n");
        const QString inverting =
            QString::fromUtf8("connected to Vref (reference voltage).\n"
                              "Select an appropriate Vref value to ensure that the OPA input and output voltages "
                              "are within \nthe specified range.");
        QTest::newRow("standalone")
            << 1
            << outEn + "2.Formula: Vout = (VINP - VINM) * A     A: amplifier open loop gain.\n"
                       "If external resistors R3 and R4 are connected as shown in this figure, then A = (1 + R3/R4)."
            << outZh + QString::fromUtf8("2.计算公式为：Vout = (VINP - VINM) * A  A: amplifier open loop gain (开环增益)\n"
                                         "  若按图所示外接电阻R3,R4，则A = (1 + R3/R4)");
        QTest::newRow("follower") << 2 << outEn + "2.Formula: Vout = VINP"
                                  << outZh + QString::fromUtf8("2.计算公式为：Vout = VINP");
        QTest::newRow("pga") << 3 << outEn + "2.Formula: Vout = VINP (1 + R1/R2)"
                             << outZh + QString::fromUtf8("2.计算公式为：Vout = VINP (1 + R1/R2)");
        QTest::newRow("pga inm0") << 4 << "1.Non-inverting gain calculation formula: Vout = VINP (1 + R1/R2)"
                                  << QString::fromUtf8("1.正向增益计算公式为：Vout = VINP (1 + R1/R2)");
        QTest::newRow("pga inm0 bias")
            << 5
            << outEn + QString::fromUtf8("2.Non-inverting gain calculation formula: Vout = VINP (1 + R1/R2); in this "
                                         "case,INM is \nconnected to GND.\nInverting gain calculation formula: △Vout = "
                                         "- (R1/R2) * △VINM; in this case,INPx is \n") + inverting
            << QString::fromUtf8("1.通过设置OPOUTSEL位，opamp_out可以在内部重定向到ADC通道。\n"
                                 "  在这种情况下, OP_OUT对应的GPIO可以释放,用于其他目的。\n\n"
                                 "2.正向增益计算公式为：Vout = VINP (1 + R1/R2)，此时INM接GND\n"
                                 "  反向增益计算公式为：△Vout = - (R1/R2) * △VINM ，此时INPx接Vref(参考电压)\n"
                                 "  且Vref需取适当值，保证OPA输入输出电压均在SPEC规定范围内");
        QTest::newRow("pga inm0 inm1 bias")
            << 6
            << QString::fromUtf8("1.Non-inverting gain calculation formula: Vout = VINP (1 + R1/R2); in this case, "
                                 "INM is\nonnected to GND.\nInverting gain calculation formula: △Vout = - (R1/R2) * "
                                 "△VINM; in this case, INPx is \n") + inverting
            << QString::fromUtf8("1.正向增益计算公式为：Vout = VINP (1 + R1/R2)，此时INM接GND\n"
                                 "  反向增益计算公式为：△Vout = - (R1/R2) * △VINM，此时INPx接Vref(参考电压)\n"
                                 "  且Vref需取适当值，保证OPA输入输出电压均在SPEC规定范围内");
    }
    void notesInBothTranslationFiles()
    {
        QFETCH(int, mode);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QCOMPARE(Note(0, mode), english);
        QCOMPARE(Note(1, mode), chinese);
    }

    // What sets the six drawings apart, read from the items each list holds.
    void drawings_data()
    {
        // Each flag stands for a feature found by its description: dotted lines, the wire from x =
        // 107 to x = 70 left of the boundary, a GND text, and the text (1). tapEnd is the x where
        // the tap stops, 175 or 190.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dotted");
        QTest::addColumn<bool>("outerOpOut");
        QTest::addColumn<bool>("groundAtR2");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<int>("tapEnd");
        QTest::newRow("standalone") << 1 << true << true << true << true << 175;
        QTest::newRow("follower") << 2 << false << false << true << true << 175;
        QTest::newRow("pga") << 3 << false << false << true << true << 190;
        QTest::newRow("pga inm0") << 4 << false << true << true << false << 190;
        QTest::newRow("pga inm0 bias") << 5 << false << false << false << true << 190;
        QTest::newRow("pga inm0 inm1 bias") << 6 << false << true << false << false << 190;
    }
    void drawings()
    {
        QFETCH(int, mode);
        QFETCH(bool, dotted);
        QFETCH(bool, outerOpOut);
        QFETCH(bool, groundAtR2);
        QFETCH(bool, marker);
        QFETCH(int, tapEnd);
        OP_Configuration_Diagram page(nullptr);
        const DiagramItems &items = *Lists(page).at(mode - 1);
        const QStringList drawn = DescribeItems(items);
        QCOMPARE(drawn.first(), QString("rect (110,0) 480x280 dashed"));
        QCOMPARE(drawn.filter("dotted").size() > 0, dotted);
        QCOMPARE(drawn.contains("line (107,240)-(70,240)"), outerOpOut);
        QCOMPARE(drawn.filter(QRegularExpression("^text 'GND' ")).size(), int(groundAtR2));
        QCOMPARE(drawn.filter(QRegularExpression("^text '\\(1\\)' ")).size(), int(marker));
        // The tap: the one short wire leaving x = 140 to the right.
        const QRegularExpression tap("^line \\(140,(\\d+)\\)-\\((\\d+),\\1\\)$");
        QList<int> tapEnds;
        for (const QString &line : drawn) {
            // The back reference makes start and end share one y, so the wire is horizontal. A
            // line from (140,60) to (175,60) would yield 175, while one from (140,60) to (300,60)
            // is dropped by the limit of 200. The list comparison then demands exactly one such
            // wire.
            const QRegularExpressionMatch m = tap.match(line);
            if (m.hasMatch() && m.captured(2).toInt() < 200)
                tapEnds << m.captured(2).toInt();
        }
        QCOMPARE(tapEnds, QList<int>{tapEnd});

        // Every line that runs inside a multiplexer lies above its white fill.
        const QList<QGraphicsItem *> stacking = page.Scene()->items(Qt::AscendingOrder);
        int inside = 0;
        for (QGraphicsItem *item : items) {
            auto *mux = qgraphicsitem_cast<QGraphicsPolygonItem *>(item);
            if (!mux)
                continue;
            QCOMPARE(mux->brush().color(), QColor(Qt::white));
            for (QGraphicsItem *other : items) {
                auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(other);
                if (!line)
                    continue;
                bool runsInside = false;
                // Nine points at 0.1 to 0.9 of the length are tested. The two ends are left out,
                // so a wire that only touches the outline with an end does not count as running
                // inside. Line and polygon are both read in their own item coordinates.
                for (int step = 1; step < 10; ++step)
                    runsInside |= mux->polygon().containsPoint(line->line().pointAt(step / 10.0), Qt::OddEvenFill);
                if (!runsInside)
                    continue;
                ++inside;
                QVERIFY2(stacking.indexOf(line) > stacking.indexOf(mux), qPrintable(Describe(line)));
            }
        }
        QVERIFY(inside >= 2);   // at least the two choices
    }

    void symbolMakers()
    {
        OP_Configuration_Diagram page(nullptr);
        // The arguments are x, y, height of the wide side and width. Here the left side runs from
        // y = 10 to 60 at x = 175, and the right side stands 15 further on, cut at each end to 25
        // and 45. With a width of 25 the cut is still 15: 57 to 117 becomes 72 to 102.
        QGraphicsPolygonItem *mux = page.AddMuxSymbol(175, 10, 50, 15);
        QCOMPARE(Describe(mux), QString("polygon (175,10) (190,25) (190,45) (175,60)"));
        QCOMPARE(Describe(page.AddMuxSymbol(175, 57, 60, 25)),
                 QString("polygon (175,57) (200,72) (200,102) (175,117)"));
        // The mirror image: x names the wide right side, 37 to 87 at x = 515, and the narrow side
        // lies 15 to the left, from 52 to 72.
        QGraphicsPolygonItem *demux = page.AddDemuxSymbol(515, 37, 50);
        QCOMPARE(Describe(demux), QString("polygon (500,52) (515,37) (515,87) (500,72)"));
        for (QGraphicsPolygonItem *symbol : {mux, demux}) {
            QCOMPARE(symbol->scene(), page.Scene());
            QCOMPARE(symbol->brush(), QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
            QCOMPARE(symbol->pen().width(), 2);
            QVERIFY(symbol->pen().isCosmetic());
        }
        // The position is the upper left corner of the dot, not its centre, so a dot of 6 by 6 at
        // (402,58) is centred on (405,61).
        QGraphicsEllipseItem *dot = page.AddJunctionDot(402, 58);
        QCOMPARE(Describe(dot), QString("ellipse (402,58) 6x6"));
        QCOMPARE(dot->brush(), QBrush(Qt::black, Qt::SolidPattern));
        QCOMPARE(dot->pen().color(), QColor(Qt::black));
        QCOMPARE(dot->scene(), page.Scene());
    }

    // A press inside the chip boundary pans only when the boundary under it is the registered
    // one (the mode-6 drawing's); outside every item it pans in every mode.
    void panning_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<QPointF>("pressAt");
        QTest::addColumn<bool>("pans");
        QTest::newRow("mode 3 inside") << 3u << QPointF(300, 200) << false;
        QTest::newRow("mode 6 inside") << 6u << QPointF(300, 200) << true;
        for (uint mode = 1; mode <= 6; ++mode)
            QTest::addRow("mode %u outside", mode) << mode << QPointF(20, 200) << true;
    }
    void panning()
    {
        QFETCH(uint, mode);
        QFETCH(QPointF, pressAt);
        QFETCH(bool, pans);
        OP_Configuration_Diagram page(nullptr);
        page.resize(320, 220);   // the drawing does not fit: the view scrolls
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Only the shown drawing can be hit, since itemAt passes over hidden items; the mode is
        // therefore set before the press.
        page.ReciveOPModeType(mode);
        PinGraphicsView *view = page.View();
        const QPoint at = InView(view, pressAt);
        // Inside, the shown drawing's boundary is the topmost item; outside there is none.
        QGraphicsItem *under = page.Scene()->itemAt(pressAt, view->transform());
        QCOMPARE(under, pressAt.x() > 110 ? Lists(page).at(int(mode) - 1)->first() : nullptr);
        // Read after InView, which itself scrolls; taken earlier, the values could differ even
        // without a pan.
        const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(view->isPanning(), pans);
        // The event is built by hand so that it carries the held left button, as a drag does. It
        // moves 40 pixels left and 30 up, and a change of either scroll bar counts as a pan.
        QMouseEvent move(QEvent::MouseMove, at + QPoint(-40, -30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(-40, -30));
        const QPoint after(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        QCOMPARE(after != scrolled, pans);
    }

    // In a page too small for the drawing, fitted or zoomed: a drag moves it by the mouse
    // movement to the pixel, up to its end and back.
    void dragMovesTheDrawingByTheMouse_data()
    {
        QTest::addColumn<int>("zoomIns");
        QTest::addColumn<bool>("pixelSteps");
        for (int zoomIns : {0, 2})
            for (bool pixelSteps : {false, true})
                QTest::addRow("%s, %s", zoomIns ? "two steps in" : "fitted",
                              pixelSteps ? "one-pixel moves" : "one move")
                    << zoomIns << pixelSteps;
    }
    void dragMovesTheDrawingByTheMouse()
    {
        QFETCH(int, zoomIns);
        QFETCH(bool, pixelSteps);
        OP_Configuration_Diagram page(nullptr);
        page.resize(321, 221);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.ReciveOPModeType(6);
        PinGraphicsView *view = page.View();
        QCOMPARE(view->transform().m11(), PinGraphicsView::ReadableScale);
        for (int i = 0; i < zoomIns; ++i)
            view->zoomIn();
        CheckDragFollowsTheMouse(*view, view->getBackgroundItem(), pixelSteps);
    }

    // A new design on a shipped D240 device: the page beside OP1's parameters follows the mode
    // chosen on the page and the interface language, and the schematic drags with mode 6 shown.
    void onAWindow()
    {
        // Declaration order matters: the window is made last and so destroyed first, while the
        // objects before it still exist. This slot installs its own translator instead of calling
        // Install, so it also removes it at the end.
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        SetUiLanguageFlag(0);
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48D240", "VN48D240RCT7", "LQFP64");
        QVERIFY(windowsteps::ChooseMode(w, "OP1", "Mode", "Standalone"));
        // In use with its output and inputs chosen: the ones that take no pin.
        QVERIFY(windowsteps::ChooseMode(w, "OP1", "Output_select", "Internal"));
        QVERIFY(windowsteps::ChooseMode(w, "OP1", "INP_channel_select", "INP3"));
        QVERIFY(windowsteps::ChooseMode(w, "OP1", "INM_channel_select", "PGA"));
        w.GetSelectIPName("OP1");
        IP_ModeAndConfiguration *page = windowsteps::Page(w, "OP1");
        QVERIFY2(page->IsConfigured(), "OP1 not configured");
        auto *op = qobject_cast<OP_Configuration_Diagram *>(page->Diagram());
        QVERIFY(op);
        QVERIFY(op->isVisible());
        QCOMPARE(Display(*op), "1 | " + Note(0, 1) + " | (50,290)");

        const char *const modes[] = {"Standalone", "Follower", "PGA", "PGA INM0", "PGA INM0 bias",
                                     "PGA INM0 INM1 bias"};
        for (int mode = 1; mode <= 6; ++mode) {
            QVERIFY(windowsteps::ChooseMode(w, "OP1", "Mode", modes[mode - 1]));
            page->ParamPanel()->HandleTimeout();
            QCOMPARE(Display(*op), QString("%1 | %2 | (50,290)").arg(mode).arg(Note(0, mode)));
        }

        // The answer is queued before the action, because the language switch asks its question
        // while it runs. The page then shows the Chinese note at its new place without a call from
        // the test to RefreshModeType.
        messages.answers.enqueue(QMessageBox::Yes);
        w.Chinese_Action_Triggered();
        QCOMPARE(UiLanguageFlag, 1);
        QCOMPARE(Display(*op), "6 | " + Note(1, 6) + " | (80,290)");

        // Inside the boundary, on no other item: the registered boundary lets the drag pan.
        PinGraphicsView *view = op->View();
        const QPoint at = InView(view, QPointF(300, 200));
        // The centre is noted after InView has scrolled. Whether the drag can move it depends on
        // the room the view has: without a scroll range the press still starts a pan, but the
        // drawing stays put.
        const QPointF centre = view->mapToScene(view->viewport()->rect().center());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(view->isPanning());
        QMouseEvent move(QEvent::MouseMove, at + QPoint(-20, -20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(-20, -20));
        QVERIFY(!view->isPanning());
        const bool scrolls = view->horizontalScrollBar()->maximum() > 0 || view->verticalScrollBar()->maximum() > 0;
        QCOMPARE(view->mapToScene(view->viewport()->rect().center()) != centre, scrolls);

        messages.answers.enqueue(QMessageBox::Yes);
        w.English_Action_Triggered();
        QCOMPARE(Display(*op), "6 | " + Note(0, 6) + " | (50,290)");
        QCOMPARE(messages.messages.size(), 2);   // the two language questions, nothing else
        QCoreApplication::removeTranslator(&translator);
    }

private:
    // Switches translator and UiLanguageFlag together, so that both name the same language. The
    // old translator has to leave the application before the assignment below, which destroys it.
    void Install(int language)
    {
        if (installed)
            QCoreApplication::removeTranslator(installed.get());
        installed = Translator(language);
        QVERIFY(installed);
        QCoreApplication::installTranslator(installed.get());
        SetUiLanguageFlag(language);
    }

    int languageBefore = 1;
    std::unique_ptr<QTranslator> installed;
};

FORGE_TEST_CLASS(TestOpAmpDiagram)
#include "tst_OpAmpDiagram.moc"
