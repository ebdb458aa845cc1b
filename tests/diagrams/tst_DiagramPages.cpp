#include "DiagramInspect.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "diagrams/CAN_Configuration_Diagram.h"
#include "diagrams/OP_Configuration_Diagram.h"
#include "diagrams/WDT_Configuration_Diagram.h"
#include "diagrams/WWDT_Configuration_Diagram.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace diagramtest;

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
        for (const char *page : {"can 0", "can 1", "can 2", "can 5", "wdt", "wdt window", "wwdt", "op", "op mode 9"})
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
        } else {
            diagram = new WWDT_Configuration_Diagram(nullptr);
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
        QCOMPARE(can->ShownLabelTexts(), QStringList({" 13", "  2", "1", "75.0"}));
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
    }
};

FORGE_TEST_CLASS(TestDiagramPages)
#include "tst_DiagramPages.moc"
