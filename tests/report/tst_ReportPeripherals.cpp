/*
 * Draws the peripherals and middlewares section of a report onto a recording device and compares
 * what was recorded with fixed expectations. The file-local helpers build small parameter and page
 * inputs and search the recorded text. Apart from the scene test, each test fills a fresh design,
 * passes it to SetDesign, calls DrawPeripheralsAndMiddlewares with the result of begin(), and then
 * reads texts, boxes and images from the session's device. Nothing carries over from one test to
 * the next, because every session and design is local to its test.
 */
#include "ReportDesigns.h"
#include "ReportFixture.h"
#include "TestRegistry.h"

#include <QGraphicsScene>
#include <QTest>

using namespace ReportDesigns;

namespace {
// The one string fills both Name and Comment, so a test that finds it on the page does not tell
// which of the two was drawn. An empty group means the parameter belongs under no group heading.
RefParameter Param(const QString &comment, const QString &value, const QString &group = QString())
{
    RefParameter p;
    p.Name = comment;
    p.Comment = comment;
    p.Group = group;
    p.Type = "String";
    p.CurrentValue = value;
    return p;
}

// A page with one combo box on that mode (or "Disable") and, when given, one checked box.
ReportPeripheralPage Page(const QString &name, const QString &mode, bool checked = false)
{
    ReportPeripheralPage page;
    page.instanceName = name;
    // The first string of a group is the key that its boxes refer to, the second the caption on
    // the page: a checked HWFC box is expected as "Hardware Flow Control: Enable". The braces fill
    // members by position, so they depend on the declaration order of these structs.
    page.modes.groups = {{"Mode", "Mode"}, {"HWFC", "Hardware Flow Control"}};
    page.modes.comboBoxes = {{"Mode", mode, false}};
    // The check box is present on every page built here; the flag decides just whether it is
    // checked. An unchecked one must not make a disabled page count as configured.
    page.modes.checkBoxes = {{"HWFC", QString(), checked}};
    return page;
}

// This page is the one that is expected to turn usesFreeRtos on; a middleware page such as
// USB_DEVICE without modes leaves it off.
ReportMiddlewarePage FreeRtos()
{
    ReportMiddlewarePage page;
    page.name = "FREERTOS";
    page.modes.groups = {{"Interface", "Interface"}};
    page.modes.comboBoxes = {{"Interface", "CMSIS_V2", false}};
    return page;
}

// The texts of a page that hold the text.
int CountTexts(const RecordingPageDevice &device, const QString &text)
{
    // The bool from contains adds 0 or 1, so a text that holds the string twice still counts once.
    // A string split over two recorded texts is not counted.
    int n = 0;
    for (const RecordingPageDevice::Text &t : device.texts)
        n += t.text.contains(text);
    return n;
}

// Keeps the recorded order, so comparing the result with a list checks order and completeness
// together. The dot in the prefix matters: "6." skips the section title "6 Peripherals...", and
// "6.1." skips the page heading "6.1 USART1" but takes "6.1.1 ...".
QStringList Numbered(const RecordingPageDevice &device, const QString &prefix)
{
    QStringList out;
    for (const QString &line : device.allLines())
        if (line.startsWith(prefix))
            out.append(line);
    return out;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// with the same name before the suffix, so the two have to be renamed together, and the column
// names in QFETCH must match those in addColumn, type included.
class TestReportPeripherals : public QObject
{
    Q_OBJECT
private slots:
    // Nothing configured: the title alone on a page of its own.
    void nothingConfiguredGivesTheTitleAlone()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        design.peripheralPages = {Page("USART1", "Disable")};
        // All lists are empty here, so the page has a name but nothing to show and must get no
        // heading.
        design.middlewarePages = {ReportMiddlewarePage{"USB_DEVICE", {}, {}, false, {}, {}}};
        s.report.SetDesign(design);
        s.report.DrawPeripheralsAndMiddlewares(s.begin());
        QCOMPARE(s.device.pages(), 2);
        QCOMPARE(s.device.find("6 Peripherals and Middlewares Configuration").page, 2);
        QVERIFY(Numbered(s.device, "6.").isEmpty());
        QVERIFY(!s.report.usesFreeRtos);
    }

    // A page left on "Disable" takes no number; peripherals and middlewares count on together.
    void configuredPagesAreNumberedInOrder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("modeLines");
        QTest::newRow("English") << 0 << QStringList{"6.1 USART1", "6.2 I2C1", "6.3 FREERTOS"}
                                 << QStringList{"Mode: Asynchronous", "Hardware Flow Control: Enable",
                                                "Mode: I2C", "Interface: CMSIS_V2"};
        // The device names stay as they are in both languages, while the word for a checked box is
        // translated. Just the lines listed in a row are looked up, so this shorter list leaves
        // the other modes unchecked for Chinese.
        QTest::newRow("Chinese") << 1 << QStringList{"6.1 USART1", "6.2 I2C1", "6.3 FREERTOS"}
                                 << QStringList{"Mode: Asynchronous", QString::fromUtf8("Hardware Flow Control: 使能")};
    }
    void configuredPagesAreNumberedInOrder()
    {
        QFETCH(int, language);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, modeLines);
        ReportSession s(language);
        ReportDesign design = Design();
        // The word for a switched-off mode depends on the report language, so the design must
        // carry the matching one or the page would count as configured.
        const QString disable = language == 0 ? "Disable" : QString::fromUtf8("禁用");
        design.peripheralPages = {Page("ADC1", disable), Page("USART1", "Asynchronous", true), Page("I2C1", "I2C"),
                                  Page("SPI1", disable)};
        design.middlewarePages = {FreeRtos()};
        s.report.SetDesign(design);
        s.report.DrawPeripheralsAndMiddlewares(s.begin());
        QCOMPARE(Numbered(s.device, "6."), headings);
        for (const QString &line : modeLines)
            QVERIFY2(s.device.find(line).page == 2, qPrintable(line));
        // A disabled page must leave no trace at all, not merely lack a number.
        QCOMPARE(CountTexts(s.device, "ADC1"), 0);
        QVERIFY(s.report.usesFreeRtos);
    }

    // Parameter tab, heap usage and the eight object tables take the indexes in turn, drawn or not.
    void freeRtosTablesTakeTheirIndexes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only tasks") << 1 << "6.1.3 Tasks";
        QTest::newRow("only counting semaphores") << 8 << "6.1.10 Counting Semaphores";
    }
    void freeRtosTablesTakeTheirIndexes()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        ReportSession s(0);
        ReportDesign design = Design();
        ReportMiddlewarePage rtos = FreeRtos();
        rtos.paramTabs = {{"Config Parameters", {Param("USE_PREEMPTION", "Enabled", "Kernel settings")}}};
        rtos.hasHeapUsage = true;
        rtos.heapUsage = {"Heap Usage", {Param("TOTAL_HEAP_SIZE", "3072")}};
        const QStringList names = {"Tasks", "Queues", "Timers", "Events", "Mutexes", "Recursive Mutexes",
                                   "Binary Semaphores", "Counting Semaphores"};
        // Kinds count from 1 and the names list from 0. All eight tables are appended, but the one
        // under test alone gets a row; the empty ones still use up an index. With the parameter
        // tab at 1 and heap usage at 2, kind 1 lands on 3 and kind 8 on 10.
        for (int k = 1; k <= 8; ++k) {
            ReportObjectTable table{names.at(k - 1), {}};
            if (k == kind)
                table.rows = {{Param("Name", "defaultTask"), Param("Count", "2")}};
            rtos.objectTables.append(table);
        }
        design.middlewarePages = {rtos};
        s.report.SetDesign(design);
        s.report.DrawPeripheralsAndMiddlewares(s.begin());
        // Comparing the whole list also proves that the seven empty tables print no heading.
        QCOMPARE(Numbered(s.device, "6.1."), (QStringList{"6.1.1 Config Parameters", "6.1.2 Heap Usage", expected}));
        QVERIFY(s.device.find("Kernel settings:").page == 2);
        QVERIFY(s.device.find("defaultTask").page == 2);
    }

    // The instance name picks the diagram; a diagram with nothing drawn is left out.
    void diagramByInstanceName_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QSize>("placed");
        // "WWDT" contains "WDT", so this row fails if the shorter name is matched first as a
        // substring.
        QTest::newRow("window watchdog") << "WWDT" << QSize(1704, 1704);
        QTest::newRow("watchdog") << "WDT" << QSize(1704, 852);
        QTest::newRow("op-amp") << "OP2" << QSize(1704, 426);
        QTest::newRow("empty picture") << "SPI1" << QSize();
        QTest::newRow("no diagram") << "USART1" << QSize();
    }
    void diagramByInstanceName()
    {
        QFETCH(QString, instance);
        QFETCH(QSize, placed);
        ReportSession s(0);
        ReportDesign design = Design();
        ReportPeripheralPage page = Page(instance, "On");
        // One parameter is enough to produce the heading 6.1.1, which puts the diagram at 6.1.2.
        page.parameters = {Param("Prescaler", "4")};
        // Each picture has its own aspect ratio, so the placed size tells which one was chosen.
        // The width becomes 1704 and the height follows: 200 by 100 gives 1704 * 100 / 200 = 852,
        // and 400 by 100 gives 426. The pixels are left unset because just the size is compared.
        page.diagrams = {{ReportDiagramKind::Wwdt, QImage(100, 100, QImage::Format_ARGB32)},
                         {ReportDiagramKind::Wdt, QImage(200, 100, QImage::Format_ARGB32)},
                         {ReportDiagramKind::Op, QImage(400, 100, QImage::Format_ARGB32)},
                         {ReportDiagramKind::Spi, QImage()}};
        design.peripheralPages = {page};
        s.report.SetDesign(design);
        s.report.DrawPeripheralsAndMiddlewares(s.begin());
        QCOMPARE(s.device.find("6.1.1 Parameter Setting").page, 2);
        // A default QSize is -1 by -1 and therefore invalid, which marks the rows that expect no
        // diagram.
        const bool drawn = placed.isValid();
        QCOMPARE(s.device.find("6.1.2 Sequence Diagram").page, drawn ? 2 : -1);
        QCOMPARE(s.device.images.size(), drawn ? 3 : 2);   // the page frame, then the diagram
        if (drawn) {
            QCOMPARE(s.device.images.last().rect.size().toSize(), placed);
            QCOMPARE(s.device.images.last().rect.x(), 50.0);
        }
    }

    // Wherever the parameters above leave them, a timer diagram and an object table's header row
    // end the margin above the footer, as every line and row does, or start a new page.
    void drawingsEndAboveTheFooter_data()
    {
        QTest::addColumn<bool>("diagram");
        QTest::newRow("timer diagram") << true;
        QTest::newRow("task table header") << false;
    }
    void drawingsEndAboveTheFooter()
    {
        QFETCH(bool, diagram);
        // Each further parameter pushes the drawing lower, so the sweep tries many starting
        // heights, including awkward ones near a page end. A new session per count keeps earlier
        // recordings out of the check.
        for (int count = 1; count <= 45; ++count) {
            ReportSession s(0);
            ReportDesign design = Design();
            QList<RefParameter> params;
            for (int i = 0; i < count; ++i)
                params.append(Param(QString("Setting %1").arg(i), "4"));
            if (diagram) {
                ReportPeripheralPage page = Page("TMR2", "On");
                page.parameters = params;
                page.diagrams = {{ReportDiagramKind::Tmr, QImage(604, 228, QImage::Format_ARGB32)}};
                design.peripheralPages = {page};
            } else {
                ReportMiddlewarePage rtos = FreeRtos();
                rtos.paramTabs = {{"Config Parameters", params}};
                rtos.objectTables = {{"Tasks", {{Param("Task Name", "defaultTask"), Param("Priority", "Normal")}}}};
                design.middlewarePages = {rtos};
            }
            s.report.SetDesign(design);
            s.report.DrawPeripheralsAndMiddlewares(s.begin());
            QRectF placed;
            // The last image is the diagram even after a page change, as long as the page frame is
            // drawn before it.
            if (diagram)
                placed = s.device.images.last().rect;
            // Header cells are recognised by their fill colour. The last match wins, so a header
            // moved to a later page is the one measured.
            for (const RecordingPageDevice::Box &box : s.device.boxes)
                if (!diagram && box.fill == QColor(120, 140, 160))
                    placed = box.rect;
            // Without this check a drawing that was not found would pass, since a null rectangle
            // has its bottom at 0, above any limit.
            QVERIFY(!placed.isNull());
            // The footer band starts where the reserve does.
            const int limit = s.report.PageHeight() - GenerateReport::bottomReserve;
            // A failed check returns from the test at once, so the message names the first
            // parameter count that breaks the limit.
            QVERIFY2(placed.bottom() <= limit, qPrintable(QString("%1 settings: ends at %2").arg(count).arg(placed.bottom())));
        }
    }

    // A diagram scene with nothing in it gives no picture, so no size of 0 to scale by.
    void emptySceneGivesNoPicture()
    {
        QGraphicsScene scene;
        QVERIFY(GenerateReport::ScenePicture(&scene, false).isNull());
        scene.addRect(0, 0, 300, 120);
        const QImage picture = GenerateReport::ScenePicture(&scene, false);
        // Lower bounds are used because the outline pen makes the item's bounds slightly larger
        // than the 300 by 120 rectangle.
        QVERIFY(picture.width() >= 300 && picture.height() >= 120);
    }

    // One long word in the last cell: a blank in its middle and a row twice as high; cells past
    // the kind's columns are not drawn.
    void taskRowWithALongLastCell()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        ReportMiddlewarePage rtos = FreeRtos();
        QList<RefParameter> row;
        // Eight short cells fill the columns before the last, so the ninth cell, Attributes, is
        // the last one drawn and the tenth is surplus.
        for (int c = 0; c < 8; ++c)
            row.append(Param(QString("Column %1").arg(c), QString("v%1").arg(c)));
        const QString word = "osThreadAttributesOfTheDefaultTask";
        row.append(Param("Attributes", word));
        row.append(Param("Extra", "EXTRA_CELL"));
        // Takes the same first eight cells but a short ninth, giving a row of normal height to
        // compare with.
        QList<RefParameter> shortRow = row.mid(0, 8);
        shortRow.append(Param("Attributes", "NULL"));
        rtos.objectTables = {{"Tasks", {row, shortRow}}};
        design.middlewarePages = {rtos};
        s.report.SetDesign(design);
        s.report.DrawPeripheralsAndMiddlewares(s.begin());
        QVERIFY(s.device.find("6.1.1 Tasks").page == 2);
        // A negative page means not found: the inserted blank breaks up the 34-character word,
        // while its first 17 characters, checked next, stay in one piece.
        QVERIFY(s.device.find(word).page < 0);
        QVERIFY(Drawn(s.device, word.left(word.size() / 2)));
        QVERIFY(!Drawn(s.device, "EXTRA_CELL"));
        QList<RecordingPageDevice::Box> first;
        // The first column starts at x 0 and is 270 wide, so this filter picks one box per table
        // row, in drawing order.
        for (const RecordingPageDevice::Box &b : s.device.boxesOn(2))
            if (b.rect.x() == 0 && b.rect.width() == 270)
                first.append(b);
        QCOMPARE(first.size(), 3);   // header, the long row, the short row
        QCOMPARE(first.at(0).fill, QColor(120, 140, 160));
        // Two text lines make the row 160 high, twice the 80 of the short row. The fills also show
        // that data rows alternate between white and grey, starting with white.
        QCOMPARE(first.at(1).rect.height(), 160.0);
        QCOMPARE(first.at(1).fill, QColor(255, 255, 255));
        QCOMPARE(first.at(2).rect.height(), 80.0);
        QCOMPARE(first.at(2).fill, QColor(230, 230, 230));
        QCOMPARE(s.device.boxesOn(2).last().rect.right(), 2230.0);   // the last column takes the rest
    }

    // A caption over 48 characters wraps; its value stands beside the last line.
    void longPeripheralCaptionWraps()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        ReportPeripheralPage page = Page("USART1", "Asynchronous");
        // This caption has 51 characters. The break falls at the last blank that keeps the line
        // within 48, leaving 45 characters on the first line and "frame" on the second.
        page.parameters = {Param("Word length including the parity bit of every frame", "8 Bits", "Basic"),
                           Param("Baud rate", "115200")};
        design.peripheralPages = {page};
        s.report.SetDesign(design);
        s.report.DrawPeripheralsAndMiddlewares(s.begin());
        const RecordingPageDevice::Found head = s.device.find("Word length including the parity bit of every");
        const RecordingPageDevice::Found tail = s.device.find("frame");
        QVERIFY(head.page == 2 && tail.page == 2);
        // One line step is 50 units, so the two parts stand on directly following lines.
        QCOMPARE(tail.baseline.y() - head.baseline.y(), 50.0);
        QVERIFY(tail.line.contains("8 Bits"));
        QVERIFY(s.device.find("Basic:").page == 2);
        QVERIFY(s.device.find("Baud rate").line.contains("115200"));
    }

private:
    // Searches the single recorded texts through CountTexts, so the string must lie within one of
    // them.
    static bool Drawn(const RecordingPageDevice &device, const QString &text) { return CountTexts(device, text) > 0; }
};

// The .moc include below is needed because a Q_OBJECT class declared in a .cpp file has its
// generated code compiled with that same file.
FORGE_TEST_CLASS(TestReportPeripherals)
#include "tst_ReportPeripherals.moc"
