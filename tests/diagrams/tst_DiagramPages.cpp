#include "DiagramInspect.h"
#include "TestRegistry.h"
#include "WholeInView.h"
#include "WindowSteps.h"
#include "diagrams/CAN_Configuration_Diagram.h"
#include "diagrams/OP_Configuration_Diagram.h"
#include "diagrams/I2C_Configuration_Diagram.h"
#include "diagrams/SPI_Configuration_Diagram.h"
#include "diagrams/TMR_Configuration_Diagram.h"
#include "diagrams/WDT_Configuration_Diagram.h"
#include "diagrams/WWDT_Configuration_Diagram.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "clock/pages/VN48PLLConfig.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTranslator>

using namespace diagramtest;

namespace {
// A fresh page of the kind "can 0" … "can 5", "wdt", "wwdt", "op", "i2c", "tmr" or "spi".
ConfigurationDiagram *NewPage(const QString &kind, QWidget *parent)
{
    if (kind.startsWith("can"))
        return new CAN_Configuration_Diagram(parent, CAN_TYPE(kind.right(1).toInt()));
    if (kind == "wdt")
        return new WDT_Configuration_Diagram(parent);
    if (kind == "wwdt")
        return new WWDT_Configuration_Diagram(parent);
    if (kind == "op")
        return new OP_Configuration_Diagram(parent);
    if (kind == "i2c")
        return new I2C_Configuration_Diagram(parent);
    if (kind == "tmr")
        return new TMR_Configuration_Diagram(parent);
    return new SPI_Configuration_Diagram(parent);
}

QString ScrollBarSheet(const char *extent)
{
    return QString("QScrollBar{background:rgb(217, 233, 246); %1: 12px;}QScrollBar::handle{background:rgb(139, "
                   "207, 215); border:2px solid transparent; border-radius:5px;}QScrollBar::handle:hover{"
                   "background:rgb(139, 207, 215);}QScrollBar::sub-line{background:transparent;}QScrollBar::"
                   "add-line{background:transparent;}")
        .arg(extent);
}
} // namespace

// The pages as the peripheral pages build and feed them, and as they go.
class TestDiagramPages : public QObject
{
    Q_OBJECT
private slots:
    // The page deletes each drawn item once; what is left in the scene (the labels) goes with
    // the scene's clear, so the scene is empty when the page is gone.
    void destructionEmptiesTheScene_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"can 0", "can 1", "can 2", "can 5", "wdt", "wdt window", "wwdt", "op", "op mode 9",
                                 "i2c", "tmr", "tmr shown", "spi", "spi shown"})
            QTest::newRow(page) << QString(page);
    }
    void destructionEmptiesTheScene()
    {
        QFETCH(QString, page);
        ConfigurationDiagram *diagram = nullptr;
        if (page.startsWith("can")) {
            diagram = new CAN_Configuration_Diagram(nullptr, CAN_TYPE(page.right(1).toInt()));
        } else if (page.startsWith("wdt")) {
            auto *wdt = new WDT_Configuration_Diagram(nullptr);
            if (page.endsWith("window"))
                wdt->ReciveWDTParamValue(0.04, 1000, 3000, 16, true);   // some items and labels hidden
            diagram = wdt;
        } else if (page.startsWith("op")) {
            auto *op = new OP_Configuration_Diagram(nullptr);
            if (page.endsWith("9"))
                op->ReciveOPModeType(9);   // every drawing hidden
            diagram = op;
        } else if (page == "wwdt") {
            diagram = new WWDT_Configuration_Diagram(nullptr);
        } else if (page == "i2c") {
            diagram = new I2C_Configuration_Diagram(nullptr);
        } else if (page.startsWith("tmr")) {
            auto *tmr = new TMR_Configuration_Diagram(nullptr);
            if (page.endsWith("shown"))
                tmr->ReciveTMRParamValue(8.0, 0, 0, 2);   // two drawings hidden
            diagram = tmr;
        } else {
            auto *spi = new SPI_Configuration_Diagram(nullptr);
            if (page.endsWith("shown"))
                spi->ReciveSPIParamValue(0, 1, 1, 0);   // eight drawings hidden
            diagram = spi;
        }
        QList<QPointer<QLabel>> labels;
        for (QLabel *label : diagram->findChildren<QLabel *>())
            labels << label;
        QGraphicsScene *scene = diagram->Scene();
        scene->setParent(nullptr);   // kept to look at after the page
        delete diagram;
        QVERIFY(scene->items().isEmpty());
        for (const QPointer<QLabel> &label : labels)
            QVERIFY(!label);
        delete scene;
    }

    // A fresh page as it first shows in a peripheral page: its drawing and its labels with their
    // first values, the view filling the page below its margin with the styled scroll bars, the
    // drawing fitted whole into it at a readable scale, and no window of its own on the screen.
    void freshPageShowsWholeAndStyled_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<int>("topMargin");
        QTest::addColumn<QStringList>("labels");
        const QStringList classic = {"6", "1", "1", "87.5"};
        const QStringList nominal = {"123", "456", "1", "87.5"};
        const QStringList data = {"321", "654", "1", "87.5"};
        QTest::newRow("can 0") << "can 0" << true << 0 << classic + QStringList{"-"};
        QTest::newRow("can 1") << "can 1" << true << 0 << nominal + QStringList{"-"};
        QTest::newRow("can 2") << "can 2" << true << 0 << nominal + data + QStringList{"-", "-"};
        QTest::newRow("can 5") << "can 5" << false << 0 << QStringList();
        QTest::newRow("wdt") << "wdt" << true << 0
                             << QStringList{"0x40", "0x40", "0x00", "0 us", "0 us", "0 us", "0x40", "0 us"};
        // Its one slot call with the typical setting, before the frame is completed.
        QTest::newRow("wwdt") << "wwdt" << true << 0
                              << QStringList{"0x65", "0x55", "0x3F", "682.7 us", "938.7 us", "1621.3 us"};
        QTest::newRow("op") << "op" << true << 15
                            << QStringList{QCoreApplication::translate("OP_Configuration_Diagram", "ModeType1_point1")};
        QTest::newRow("i2c") << "i2c" << true << 0
                             << QStringList{"10 ns", "1000 ns", "250 ns", "0 ns", "1 / (100 KHz)"};
        QTest::newRow("tmr") << "tmr" << true << 0 << QStringList{"00", "11", "22", "33"};
        QTest::newRow("spi") << "spi" << true << 0 << QStringList();
    }
    void freshPageShowsWholeAndStyled()
    {
        QFETCH(QString, page);
        QFETCH(bool, drawn);
        QFETCH(int, topMargin);
        QFETCH(QStringList, labels);
        // A splitter as high as the configuration area of a window of the default size, narrower
        // than the widest drawings, that first gives the page less height than any drawing needs.
        QSplitter holder(Qt::Vertical);
        ConfigurationDiagram *diagram = NewPage(page, &holder);
        holder.addWidget(diagram);
        holder.addWidget(new QWidget);
        holder.resize(490, 520);
        holder.setSizes({120, 400});
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));

        QCOMPARE(DescribeDrawing(diagram->Scene()).isEmpty(), !drawn);
        QCOMPARE(diagram->ShownLabelTexts(), labels);
        PinGraphicsView *view = diagram->View();
        QCOMPARE(view->verticalScrollBar()->styleSheet(), ScrollBarSheet("width"));
        QCOMPARE(view->horizontalScrollBar()->styleSheet(), ScrollBarSheet("height"));
        QTRY_COMPARE(view->geometry(), diagram->rect().adjusted(0, topMargin, 0, 0));
        QVERIFY(view->isVisible());
        if (drawn)
            QTRY_VERIFY2(NotWholeIn(page, view, PinGraphicsView::ReadableScale, &holder).isEmpty(),
                         qPrintable(NotWholeIn(page, view, PinGraphicsView::ReadableScale, &holder)));
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(window == &holder || !window->isVisible() || window->graphicsProxyWidget(),
                     qPrintable(window->metaObject()->className()));
    }

    // A new design on a classic-CAN chip: the CAN page shows the classic bit beside its
    // parameters and takes the values its panel sends into its labels only; the watchdog page's
    // timeout follows the reload value and prescaler on the low-speed clock, and the window
    // function swaps the timelines; the window watchdog page shows its panel's values.
    void peripheralPagesFeedTheirDiagrams()
    {
        windowsteps::NewDesignWindow s;
        s.check("CAN1", "Activated");
        auto *can = qobject_cast<CAN_Configuration_Diagram *>(s.page("CAN1")->Diagram());
        QVERIFY(can);
        QVERIFY(!can->isHidden());
        QVERIFY(DescribeDrawing(can->Scene()).contains("text 'Normal Bit Timing' at (145,5) 13pt"));
        const QStringList drawing = DescribeDrawing(can->Scene());
        emit s.page("CAN1")->ParamPanel()->SendCanParamValue(13, 2, 75.0, 0, 0, 0.0, CAN_TYPE_CLASSIC);
        QCOMPARE(can->ShownLabelTexts().mid(0, 4), QStringList({" 13", "  2", "1", "75.0"}));
        QCOMPARE(DescribeDrawing(can->Scene()), drawing);

        s.check("WDT", "Activated");
        auto *wdt = qobject_cast<WDT_Configuration_Diagram *>(s.page("WDT")->Diagram());
        QVERIFY(wdt);
        QVERIFY(!wdt->isHidden());
        QCOMPARE(wdt->ShownLabelTexts(), QStringList({"0xFFF", "409.6 ms"}));   // 4095 steps of 4 at 40 kHz
        ParamSettingWidget *panel = s.page("WDT")->ParamPanel();
        panel->ApplySavedParams({{"Reload", "1000"}, {"Prescaler", "WDT_CLK_DIV_32"}});
        panel->HandleTimeout();
        QCOMPARE(wdt->ShownLabelTexts(), QStringList({"0x3E8", "800.8 ms"}));
        panel->ApplySavedParams({{"Window", "TRUE"}, {"WindowValue", "500"}});
        panel->HandleTimeout();
        QCOMPARE(wdt->ShownLabelTexts(),
                 QStringList({"0x3E8", "0x1F4", "0x00", "400.0 ms", "400.8 ms", "800.8 ms"}));
        QVERIFY(wdt->windowItems.first()->isVisible());
        QVERIFY(!wdt->normalItems.first()->isVisible());

        s.check("WWDT", "Activated");
        auto *wwdt = qobject_cast<WWDT_Configuration_Diagram *>(s.page("WWDT")->Diagram());
        QVERIFY(wwdt);
        // Window and counter 127 with a prescaler of 4096 on the 120 MHz APB1 clock.
        QCOMPARE(wwdt->ShownLabelTexts(), QStringList({"0x7F", "0x7F", "0x3F", "0.0 us", "2184.5 us", "2184.5 us"}));
        // A window typed in the panel reaches the timeline at the panel's next refresh.
        s.page("WWDT")->ParamPanel()->ParamModefySlot("Window", "100", VALUE_DECIMAL, true, false);
        QTRY_VERIFY2(wwdt->ShownLabelTexts().contains("0x64"), qPrintable(wwdt->ValuesText()));
    }

    // The CAN page's bit follows the segments and the prescaler as the user sets them (the
    // classic controllers take them by hand): the segments, the sample point they give and the
    // bit rate they give at the CAN clock, on the page's next refresh.
    void canDrawingFollowsItsSegments_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("C570") << "VN48C570" << "VN48C570VET7";
        QTest::newRow("C620") << "VN48C620" << "VN48C620VCT7";
    }
    void canDrawingFollowsItsSegments()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        windowsteps::NewDesignWindow s(qPrintable(series), qPrintable(device), "LQFP100");
        s.check("CAN1", "Activated");
        auto *can = qobject_cast<CAN_Configuration_Diagram *>(s.page("CAN1")->Diagram());
        QVERIFY(can);
        ParamSettingWidget *panel = s.page("CAN1")->ParamPanel();
        const double clockKHz = s.w.m_clockConfig->GetIPClock("CAN1") * 1000.0;
        QVERIFY(clockKHz > 0.0);
        const struct {
            uint bs1, bs2, division;
            const char *sample;
        } steps[] = {{13, 3, 4, "82.4"}, {8, 3, 6, "75.0"}, {8, 3, 12, "75.0"}};
        for (const auto &step : steps) {
            panel->ParamModefySlot("BTS1", QString("CAN_BTS1_%1TQ").arg(step.bs1), VALUE_NOT_INTEGER, true, false);
            panel->ParamModefySlot("BTS2", QString("CAN_BTS2_%1TQ").arg(step.bs2), VALUE_NOT_INTEGER, true, false);
            panel->ParamModefySlot("BaudRate_Division", QString::number(step.division), VALUE_DECIMAL, true, false);
            const double rate = clockKHz / (step.division * (1 + step.bs1 + step.bs2));
            const QStringList expected = {can->UIntToQString(step.bs1), can->UIntToQString(step.bs2), "1", step.sample,
                                          QString::number(rate, 'g', 6) + " kbit/s"};
            QTRY_COMPARE(can->ShownLabelTexts(), expected);
        }
    }

    // A new design on VN48C536EVGT7: the timer page's formula follows the divider and period on
    // the APB1 timer clock and its drawing the counting direction, an external clock is told; the
    // SPI page shows the drawing of the chosen polarity and phase, and the TI frame.
    void timerAndSpiPagesFollowTheirPanels()
    {
        windowsteps::NewDesignWindow s;
        s.check("TMR2", "Activated");
        auto *tmr = qobject_cast<TMR_Configuration_Diagram *>(s.page("TMR2")->Diagram());
        QVERIFY(tmr);
        QVERIFY(!tmr->isHidden());
        ParamSettingWidget *panel = s.page("TMR2")->ParamPanel();
        panel->ApplySavedParams({{"DividerValue", "239"}, {"Period", "999"}});
        panel->HandleTimeout();
        QCOMPARE(tmr->ShownLabelTexts(), QStringList({"240000000Hz", "239", "999", "1000.000Hz"}));
        QVERIFY(tmr->countUpItems.first()->isVisible());
        QVERIFY(!tmr->countDownItems.first()->isVisible());
        panel->ApplySavedParams({{"CounterDirection", "TMR_COUNT_DOWN"}});
        panel->HandleTimeout();
        QVERIFY(tmr->countDownItems.first()->isVisible());
        QVERIFY(!tmr->countUpItems.first()->isVisible());
        s.choose("TMR2", "Clock Source", "External Clock Mode B");
        panel->HandleTimeout();
        QCOMPARE(tmr->ShownLabelTexts(), QStringList({"External clock", "239", "999", ""}));
        // A language switch: the page sends its values again, and the drawing tells them anew.
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        QCoreApplication::installTranslator(&chinese);
        s.page("TMR2")->RetranslatePage();
        QCOMPARE(tmr->ShownLabelTexts().first(), QString::fromUtf8("\xE5\xA4\x96\xE9\x83\xA8\xE6\x97\xB6\xE9\x92\x9F"));
        QCoreApplication::removeTranslator(&chinese);
        s.page("TMR2")->RetranslatePage();
        QCOMPARE(tmr->ShownLabelTexts().first(), QString("External clock"));

        s.choose("SPI1", "Mode", "Full-Duplex Master");
        auto *spi = qobject_cast<SPI_Configuration_Diagram *>(s.page("SPI1")->Diagram());
        QVERIFY(spi);
        QVERIFY(!spi->isHidden());
        panel = s.page("SPI1")->ParamPanel();
        panel->ApplySavedParams({{"CLKPolarity", "SPI_CLOCK_POLARITY_HIGH"}, {"CLKPhase", "SPI_CLOCK_PHASE_2EDGE"}});
        panel->HandleTimeout();
        for (DiagramItems *drawing : spi->Drawings())
            QCOMPARE(drawing->first()->isVisible(), drawing == &spi->cpol1Cpha1MsbItems);
        QVERIFY(DescribeItems(spi->cpol1Cpha1MsbItems).contains("line (100,80)-(170,80)"));
        QVERIFY(DescribeItems(spi->cpol1Cpha1MsbItems).contains("line (195,0)-(195,182) dashed"));
        panel->ApplySavedParams({{"TIMode", "SPI_TIMODE_ENABLE"}});
        panel->HandleTimeout();
        for (DiagramItems *drawing : spi->Drawings())
            QCOMPARE(drawing->first()->isVisible(), drawing == &spi->tiFrameItems);
    }

    // A new design on a series with the I2C chart: the I2C page's labels follow the mode and the
    // speed the description gives in Hz (fast mode in its own parameter), and the timing word
    // follows the speed.
    void i2cPageFollowsItsPanel_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("C512") << "VN48C512" << "VN48C512VET7";
        QTest::newRow("C620") << "VN48C620" << "VN48C620VCT7";
    }
    void i2cPageFollowsItsPanel()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        windowsteps::NewDesignWindow s(qPrintable(series), qPrintable(device), "LQFP100");
        s.choose("I2C1", "I2C", "I2C");
        auto *i2c = qobject_cast<I2C_Configuration_Diagram *>(s.page("I2C1")->Diagram());
        QVERIFY(i2c);
        QVERIFY(!i2c->isHidden());
        const QStringList drawing = DescribeDrawing(i2c->Scene());
        ParamSettingWidget *panel = s.page("I2C1")->ParamPanel();
        panel->HandleTimeout();
        QCOMPARE(i2c->tSuLabel->text(), QString("250 ns"));
        QCOMPARE(i2c->fSCLLabel->text(), QString("1 / (100 KHz)"));
        const QString standard = panel->GetParamValueByName("Timing_Configuration_Value");
        QVERIFY(!standard.isEmpty());
        panel->ParamModefySlot("ClockSpeed", "50000", VALUE_DECIMAL, true, false);
        QTRY_COMPARE(i2c->fSCLLabel->text(), QString("1 / (50 KHz)"));
        const QString slower = panel->GetParamValueByName("Timing_Configuration_Value");
        QVERIFY(!slower.isEmpty());
        QVERIFY(slower != standard);
        panel->ParamModefySlot("I2C_Mode", "I2C_Fast", VALUE_NOT_INTEGER, true, false);
        QTRY_COMPARE(i2c->tSuLabel->text(), QString("100 ns"));
        QCOMPARE(i2c->fSCLLabel->text(), QString("1 / (400 KHz)"));
        const QString fast = panel->GetParamValueByName("Timing_Configuration_Value");
        QVERIFY(!fast.isEmpty());
        QVERIFY(fast != standard);
        QCOMPARE(i2c->tHdLabel->text(), QString("0 ns"));
        QCOMPARE(DescribeDrawing(i2c->Scene()), drawing);
    }
};

FORGE_TEST_CLASS(TestDiagramPages)
#include "tst_DiagramPages.moc"
