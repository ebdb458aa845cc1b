/*
 * Checks the report's system configuration: the GPIO tables, the DMA and EDMA request tables with
 * their settings blocks, and the interrupt table. Small builders make pin, parameter, request and
 * interrupt records, which a test puts into a design, hands over with SetDesign and draws with the
 * painter from begin. The recorded boxes are then picked by column position and width, and the
 * texts by wording or by the line they share. Sections that open their own page land on page 2
 * when drawn alone, while the GPIO section starts on page 1, where begin leaves off.
 */
#include "ReportDesigns.h"
#include "ReportFixture.h"
#include "TestRegistry.h"

#include <QTest>

using namespace ReportDesigns;

namespace {
// White and Grey alternate as fills, and the tests rely on the first row or group being white.
const QColor White(255, 255, 255);
const QColor Grey(230, 230, 230);
// This name also exists in the other report test; both stand in unnamed namespaces, so they stay
// separate when the tests are linked into one program.
const QColor HeaderFill(120, 140, 160);

// Builds a pin without GPIO settings, so its setting columns read "n/a" unless a test fills
// gpioParameters. With listed false the pin is left out of the general GPIO group but still
// appears in the table of its peripheral.
PinConfigRecord GpioPin(const QString &pin, const QString &signal, const QString &label = QString(),
                        bool listed = true)
{
    PinConfigRecord record;
    record.pinName = pin;
    record.signalName = signal;
    record.userLabel = label;
    record.listed = listed;
    return record;
}

// A GPIO setting with its caption as comment and two possible values.
RefParameter Setting(const QString &caption, const QString &value)
{
    // The caption serves as name and comment alike. The shown text comes from the possible value
    // that matches: "HIGH" reads "High", whereas a value such as "ODD" matches neither entry and
    // must not reach the page.
    RefParameter p;
    p.Name = caption;
    p.Comment = caption;
    p.Type = "list";
    p.CurrentValue = value;
    PossibleValue low;
    low.Value = "LOW";
    low.Comment = "Low";
    PossibleValue high;
    high.Value = "HIGH";
    high.Comment = "High";
    p.PossibleValues = {low, high};
    return p;
}

// Makes a parameter whose texts reveal their source. The label gets " text" appended, and the
// value's comment is the value in lower case, so "normal" on the page means that the comment was
// drawn and "NORMAL" that the raw value was. The type can be changed to test values that are not
// lists.
RefParameter ListParam(const QString &name, const QString &value, const QString &type = "list")
{
    RefParameter p;
    p.Name = name;
    p.Comment = name + " text";
    p.Type = type;
    p.CurrentValue = value;
    PossibleValue v;
    v.Value = value;
    v.Comment = value.toLower();
    p.PossibleValues = {v};
    return p;
}

// The channel number is the last character of the name alone: "REQ4" gives "DMA1 Channel 4", and
// "REQ12" would give "DMA1 Channel 2". The expected block headings are built on this.
DMARequest Request(const QString &name, int kind, int state, const QList<RefParameter> &params)
{
    DMARequest r;
    r.Name = name;
    r.kind = kind;
    r.state = state;
    r.channelName = "DMA1 Channel " + name.right(1);
    r.parameters = params;
    return r;
}

// The order matters to callers: one test swaps entries 0 and 1 to exchange direction and priority,
// and another replaces entry 2 as the mode. Insert new parameters at the end.
QList<RefParameter> BasicParams()
{
    return {ListParam("Direction", "PERIPH_TO_MEM"), ListParam("Priority", "HIGH"), ListParam("Mode", "NORMAL"),
            ListParam("PeriphInc", "DISABLE"), ListParam("MemInc", "ENABLE"),
            ListParam("PeriphDataAlignment", "BYTE"), ListParam("MemDataAlignment", "WORD")};
}

// The defaults describe an interrupt with priorities 0 and 0 that does not use FreeRTOS, so a
// disabled one needs just its name and false.
NvicInterruptInfo Interrupt(const QString &name, bool enabled, int preemption = 0, int sub = 0, bool rtos = false)
{
    NvicInterruptInfo info;
    info.displayName = name;
    info.enabled = enabled;
    info.preemptionPriority = preemption;
    info.subPriority = sub;
    info.usesFreeRTOS = rtos;
    return info;
}

// Boxes of one column (by its x and width) on a page, top to bottom, header rows left out.
QList<RecordingPageDevice::Box> Column(const RecordingPageDevice &device, int page, qreal x, qreal width)
{
    // Position and width are compared exactly, so a caller has to pass the same rounded numbers
    // the report computes. The width is needed as well because cells of different tables can begin
    // at the same x.
    QList<RecordingPageDevice::Box> out;
    for (const RecordingPageDevice::Box &b : device.boxesOn(page))
        if (b.rect.x() == x && b.rect.width() == width && b.fill != HeaderFill)
            out.append(b);
    return out;
}

// Counts the recorded texts that contain the wanted one, not the occurrences inside a text. A
// negative page, the default, counts over the whole report.
int CountTexts(const RecordingPageDevice &device, const QString &text, int page = -1)
{
    int n = 0;
    for (const RecordingPageDevice::Text &t : device.texts)
        n += (page < 0 || t.page == page) && t.text.contains(text);
    return n;
}
} // namespace

class TestReportSystem : public QObject
{
    Q_OBJECT
private slots:
    // Draws the whole section with a design that has no DMA pages and follows the numbering from
    // the title on page 2 to NVIC on page 4.
    void sectionTitleAndGpioHeading()
    {
        ReportSession s(0);
        s.report.SetDesign(Design());
        s.report.DrawSystemConfiguration(s.begin());
        const RecordingPageDevice::Found title = s.device.find("7 System Configuration");
        const RecordingPageDevice::Found gpio = s.device.find("7.1 GPIO Configuration");
        QCOMPARE(title.page, 2);
        QCOMPARE(gpio.page, 2);
        // 100 below, in a lower box (70, not 90) with a smaller font: the baselines are a little closer.
        QVERIFY(gpio.baseline.y() - title.baseline.y() > 80 && gpio.baseline.y() - title.baseline.y() <= 100);
        // No DMA page: the DMA heading stands alone; NVIC follows as 7.3.
        QCOMPARE(s.device.find("7.2 DMA Configuration").page, 3);
        QCOMPARE(s.device.find("7.3 NVIC Configuration").page, 4);
    }

    // A white USART table with one merged cell, then a grey GPIO group; a listed pin is not repeated.
    void peripheralTableThenGpioGroup()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        // "HIGH" is one of the possible values and "ODD" is not, so a single pin covers a setting
        // that can be translated and one that cannot.
        const QList<RefParameter> settings = {Setting("Output level", "HIGH"), Setting("GPIO mode", "ODD")};
        PinConfigRecord tx = GpioPin("PA9", "USART1_TX", QString(), false);   // not shown: still in its table
        PinConfigRecord rx = GpioPin("PA10", "USART1_RX");
        PinConfigRecord led = GpioPin("PA5", "GPIO_Output", "LED_GREEN");
        led.gpioParameters = settings;
        PinConfigRecord hidden = GpioPin("PA6", "GPIO_Input", QString(), false);
        // The USART pins are given twice, in their own table and in the general list below, as the
        // report has to remove the repetition itself. SPI1 has no pins and must leave no trace,
        // not even its name.
        design.gpioTables = {{"USART1", {tx, rx}}, {"SPI1", {}}};
        design.gpioPins = {tx, rx, led, hidden};
        s.report.SetDesign(design);
        s.report.DrawGPIOConfiguration(s.begin(), 1);
        // The merged name cells start at x = 0 and are 270 wide; the pin cells follow at 270 and
        // are 200 wide.
        const QList<RecordingPageDevice::Box> merged = Column(s.device, 1, 0, 270);
        QCOMPARE(merged.size(), 2);
        // Two pins of 80 each share one cell of 160; the GPIO group has a single pin left and so a
        // cell of 80.
        QCOMPARE(merged.at(0).rect.height(), 160.0);
        QCOMPARE(merged.at(0).fill, White);
        QCOMPARE(merged.at(1).rect.height(), 80.0);
        QCOMPARE(merged.at(1).fill, Grey);
        QCOMPARE(merged.at(1).rect.y(), merged.at(0).rect.bottom());
        const QList<RecordingPageDevice::Box> pins = Column(s.device, 1, 270, 200);
        // PA9, PA10 and PA5: the two table pins once each and the one listed GPIO pin, while PA6
        // is not listed and is dropped.
        QCOMPARE(pins.size(), 3);
        QCOMPARE(CountTexts(s.device, "USART1_TX"), 1);
        QCOMPARE(CountTexts(s.device, "PA9"), 1);
        QCOMPARE(CountTexts(s.device, "PA10"), 1);
        QCOMPARE(CountTexts(s.device, "PA6"), 0);
        // find also returns the whole line the text stands on, which ties the label to the row of
        // its own pin.
        QVERIFY(s.device.find("GPIO_Output").line.contains("LED_GREEN"));
        // Settings the record has show their value, the others "n/a".
        const QString led_line = s.device.find("GPIO_Output").line;
        QVERIFY(led_line.contains("High"));
        QVERIFY(led_line.contains("n/a"));
        QVERIFY(!led_line.contains("ODD"));
        QVERIFY(s.device.find("PA10").line.contains("n/a"));
        QCOMPARE(CountTexts(s.device, "SPI1"), 0);
    }

    // The ADC table shows its own channel; elsewhere ";" reads as a blank; one matching name
    // keeps a pin out of the GPIO group.
    void sharedSignals()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        // Two names joined by ";" mean one pin with two signals. In the table of ADC2 only
        // "ADC2_IN5" may remain, while the SPI1 table shows both names as "SCK1 CK2".
        const PinConfigRecord analog = GpioPin("PA5", "ADC1_IN5;ADC2_IN5");
        const PinConfigRecord shared = GpioPin("PB3", "SCK1;CK2");
        design.gpioTables = {{"ADC2", {analog}}, {"SPI1", {shared}}};
        // PA5 and PB3 come back here with just one of their two names. That must be enough to
        // recognise them as already drawn, which leaves PC1 alone in the GPIO group.
        design.gpioPins = {GpioPin("PA5", "ADC2_IN5"), GpioPin("PB3", "CK2"), GpioPin("PC1", "GPIO_Input")};
        s.report.SetDesign(design);
        s.report.DrawGPIOConfiguration(s.begin(), 1);
        QVERIFY(s.device.find("ADC2_IN5").page == 1);
        QCOMPARE(CountTexts(s.device, "ADC1_IN5"), 0);
        QVERIFY(s.device.find("SCK1 CK2").page == 1);
        QCOMPARE(CountTexts(s.device, "PA5"), 1);
        QCOMPARE(CountTexts(s.device, "PB3"), 1);
        QVERIFY(s.device.find("GPIO_Input").page == 1);
        const QList<RecordingPageDevice::Box> merged = Column(s.device, 1, 0, 270);
        // One cell each for ADC2, SPI1 and the GPIO group, filled white, grey and white.
        QCOMPARE(merged.size(), 3);
        QCOMPARE(merged.at(2).fill, White);   // the third group continues the alternation
    }

    void splitLongName_data()
    {
        // A name is cut after each twelfth character with a blank between the pieces. The rows
        // stand at the edges: 12 and 24 characters end without a trailing blank, and 25 leaves a
        // last piece of one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("split");
        QTest::newRow("12") << "ABCDEFGHIJKL" << "ABCDEFGHIJKL";
        QTest::newRow("16") << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKL MNOP";
        QTest::newRow("24") << "ABCDEFGHIJKLMNOPQRSTUVWX" << "ABCDEFGHIJKL MNOPQRSTUVWX";
        QTest::newRow("25") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "ABCDEFGHIJKL MNOPQRSTUVWX Y";
    }
    void splitLongName()
    {
        QFETCH(QString, name);
        QFETCH(QString, split);
        // SplitLongName is called on the class itself, so no session or painter is needed.
        QCOMPARE(GenerateReport::SplitLongName(name), split);
    }

    // A table across a page break: a merged cell on each part, the name whole before the break
    // and cut into pieces at the end; a first row that does not fit leaves no cell behind.
    void tableAcrossPages_data()
    {
        // startY is where drawing begins on page 1. partsOnFirstPage is the number of merged cells
        // expected there, and also how often the table's name may appear on that page.
        QTest::addColumn<int>("startY");
        QTest::addColumn<int>("pins");
        QTest::addColumn<int>("partsOnFirstPage");
        // Forty rows of 80 are 3200 high and cannot fit above the limit of 3180, so the table
        // breaks. In the next case the page is nearly full at the start, and the 30 rows then fit
        // on page 2, ending at 150 + 30 * 80 = 2550.
        QTest::newRow("breaks inside the table") << 150 << 40 << 1;
        QTest::newRow("first row does not fit") << 2900 << 30 << 0;
    }
    void tableAcrossPages()
    {
        QFETCH(int, startY);
        QFETCH(int, pins);
        QFETCH(int, partsOnFirstPage);
        ReportSession s(0);
        ReportDesign design = Design();
        // The name has 13 characters, one more than a piece holds, so its cut form "Xmc_bank_lon
        // g" can be told from the whole one.
        ReportGpioTable table{"Xmc_bank_long", {}};
        for (int n = 0; n < pins; ++n)
            table.pins.append(GpioPin(QString("PE%1").arg(n), QString("XMC_D%1").arg(n)));
        design.gpioTables = {table};
        s.report.SetDesign(design);
        QPainter *painter = s.begin();
        // The height is set after begin and before the draw call, so that the heading and table
        // start from it.
        s.report.SetPosY(startY);
        s.report.DrawGPIOConfiguration(painter, 1);
        QCOMPARE(s.device.pages(), 2);
        QCOMPARE(Column(s.device, 1, 0, 270).size(), partsOnFirstPage);
        const QList<RecordingPageDevice::Box> next = Column(s.device, 2, 0, 270);
        QCOMPARE(next.size(), 1);
        QCOMPARE(next.first().rect.y(), 150.0);
        QCOMPARE(CountTexts(s.device, "Xmc_bank_long", 1), partsOnFirstPage);
        // The search text stops at the twelfth character, so it would match the whole name as well
        // as the cut one; the check after it settles that the cut form was drawn.
        QCOMPARE(CountTexts(s.device, "Xmc_bank_lon", 2), 1);
        QVERIFY(s.device.find("Xmc_bank_lon g").page == 2);
        int rows = 0;
        for (const RecordingPageDevice::Box &b : s.device.boxes) {
            // A box that is not a header must end above 3180; header cells are exempt from the
            // limit.
            QVERIFY(30 + b.rect.bottom() < 3260 - 50 || b.fill == HeaderFill);
            rows += b.rect.x() == 270 && b.fill != HeaderFill;
        }
        // Counted over both pages by the pin column, so a row lost at the break or drawn a second
        // time changes the sum.
        QCOMPARE(rows, pins);
    }

    void subsectionNumbers_data()
    {
        QTest::addColumn<bool>("edma");
        QTest::addColumn<QStringList>("headings");
        // Each page of the design takes the next number, and NVIC takes the one after the last:
        // 7.4 with EDMA, 7.3 without.
        QTest::newRow("with EDMA") << true
                                   << QStringList{"7.2 DMA Configuration", "7.3 EDMA Configuration",
                                                  "7.4 NVIC Configuration"};
        QTest::newRow("without") << false << QStringList{"7.2 DMA Configuration", "7.3 NVIC Configuration"};
    }
    void subsectionNumbers()
    {
        QFETCH(bool, edma);
        QFETCH(QStringList, headings);
        ReportSession s(0);
        ReportDesign design = Design();
        // The page has no requests, so the sentence for an empty service must appear under its
        // heading.
        design.dmaPages = {{"DMA", {}}};
        if (edma)
            design.dmaPages.append(ReportDmaPage{"EDMA", {}});
        s.report.SetDesign(design);
        s.report.DrawSystemConfiguration(s.begin());
        for (int i = 0; i < headings.size(); ++i) {
            const RecordingPageDevice::Found found = s.device.find(headings.at(i));
            // Page 3 holds the first of these headings and each further one opens a page, so three
            // headings end on page 5, or 2 + 3.
            QVERIFY2(found.page == 3 + i, qPrintable(headings.at(i)));
            QVERIFY(found.baseline.y() > 250 && found.baseline.y() < 320);
        }
        QCOMPARE(s.device.pages(), 2 + headings.size());
        QCOMPARE(s.device.find("Nothing configuration in DMA Service.").page, 3);
    }

    // Three requests in use of ten: white, grey, white under the header; then a settings block each.
    void requestTableAndBlocks()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        ReportDmaPage page{"DMA", {}};
        for (int n = 0; n < 10; ++n) {
            QList<RefParameter> params = BasicParams();
            if (n == 4)
                params.swapItemsAt(0, 1);   // priority before direction
            // The remainder 1 picks requests 1, 4 and 7 as in use; the other seven are merely
            // available and must show neither a row nor a block. Request 4 is also the one whose
            // first two parameters were swapped.
            page.requests.append(Request(QString("REQ%1").arg(n), DMARequest::MemToMem,
                                         n % 3 == 1 ? DMARequest::InUse : DMARequest::Available, params));
        }
        design.dmaPages = {page};
        s.report.SetDesign(design);
        s.report.DrawDMAConfiguration(s.begin(), 2);
        // Integer division: 2130 / 4 gives 532, not 532.5. The column is looked up by this exact
        // width, so a floating point result would find no boxes.
        const int w = (2230 - 100) / 4;
        const QList<RecordingPageDevice::Box> first = Column(s.device, 2, 50, w);
        QCOMPARE(first.size(), 3);
        QCOMPARE(first.at(0).fill, White);
        QCOMPARE(first.at(1).fill, Grey);
        QCOMPARE(first.at(2).fill, White);
        int headers = 0;
        for (const RecordingPageDevice::Box &b : s.device.boxesOn(2))
            if (b.fill == HeaderFill) {
                ++headers;
                // The header's lower edge is the first row's upper edge, with no gap between them.
                QCOMPARE(b.rect.bottom(), first.at(0).rect.y());
            }
        QCOMPARE(headers, 4);
        // The cells of a row are joined without a blank. The last two follow the order of the
        // request's parameters, so REQ4 ends with the priority first and the direction after it.
        QVERIFY(s.device.find("REQ1").line.endsWith("periph_to_memhigh"));
        QVERIFY(s.device.find("REQ4").line.endsWith("highperiph_to_mem"));
        // The blocks are collected from the whole report rather than from page 2, as their place
        // depends on the space left below the table.
        QStringList blocks;
        for (const QString &line : s.device.allLines())
            if (line.contains("DMA request Settings:"))
                blocks.append(line);
        QCOMPARE(blocks, (QStringList{"REQ1: DMA1 Channel 1 DMA request Settings:",
                                      "REQ4: DMA1 Channel 4 DMA request Settings:",
                                      "REQ7: DMA1 Channel 7 DMA request Settings:"}));
    }

    // The settings lines a request shows by its controller, kind and values.
    void settingsLines_data()
    {
        // As the row names show, kind 0 is memory to memory, 1 a peripheral and 2 a generator.
        // shown and hidden hold parameter names; both matter, since a hidden parameter is usually
        // present in the request and must be suppressed by the rule, not by its absence.
        QTest::addColumn<bool>("edma");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("values");   // name=value pairs added to the basic ones
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        const QStringList sync = {"SyncSignalID=EXINT0", "SyncPolarity=RISING", "EventEnable=ENABLE",
                                  "SyncRequestCount=1"};
        const QStringList generator = {"RequestSignalID=EXINT1", "GeneratorPolarity=FALLING", "RequestCount=2"};
        // The synchronisation values are supplied and switched on, yet a memory to memory request
        // shows none of them. Direction belongs to the table above and is not repeated in the
        // block.
        QTest::newRow("memory to memory: five lines") << false << 0 << (QStringList{"SyncEnable=ENABLE"} + sync)
                                                      << QStringList{"Mode", "PeriphInc", "MemInc",
                                                                     "PeriphDataAlignment", "MemDataAlignment"}
                                                      << QStringList{"SyncEnable", "SyncSignalID", "Direction"};
        // With synchronisation off just its switch is shown. The generator values are supplied too
        // and stay hidden, because this kind is not a generator.
        QTest::newRow("peripheral, sync off") << false << 1 << (QStringList{"SyncEnable=DISABLE"} + sync + generator)
                                              << QStringList{"SyncEnable"}
                                              << QStringList{"SyncSignalID", "SyncPolarity", "EventEnable",
                                                             "SyncRequestCount", "RequestSignalID"};
        QTest::newRow("peripheral, sync on") << false << 1 << (QStringList{"SyncEnable=ENABLE"} + sync)
                                             << QStringList{"SyncEnable", "SyncSignalID", "SyncPolarity",
                                                            "EventEnable", "SyncRequestCount"}
                                             << QStringList{};
        // The generator's three settings do not depend on the synchronisation switch, which hides
        // only the synchronisation details here.
        QTest::newRow("generator, sync off") << false << 2 << (QStringList{"SyncEnable=DISABLE"} + sync + generator)
                                             << QStringList{"SyncEnable", "RequestSignalID", "GeneratorPolarity",
                                                            "RequestCount"}
                                             << QStringList{"SyncSignalID"};
        QTest::newRow("EDMA, FIFO on") << true << 1
                                       << QStringList{"FIFOMode=TRUE", "FIFOThreshold=FULL", "PeriphBurst=SINGLE",
                                                      "MemBurst=INC4", "DoubleMemoryMode=FALSE",
                                                      "CurrentMemory=MEMORY0", "LinkedTableTransferMode=DISABLE"}
                                       << QStringList{"FIFOMode", "FIFOThreshold", "DoubleMemoryMode",
                                                      "LinkedTableTransferMode"}
                                       << QStringList{"PeriphBurst", "MemBurst", "CurrentMemory", "2DMode"};
        QTest::newRow("EDMA, FIFO off") << true << 1
                                        << QStringList{"FIFOMode=FALSE", "FIFOThreshold=FULL", "PeriphBurst=SINGLE",
                                                       "MemBurst=INC4"}
                                        << QStringList{"FIFOThreshold", "PeriphBurst", "MemBurst"}
                                        << QStringList{};
        // The 2D details appear when "2DMode" is on, and a SyncEnable value has no line here
        // although the request carries one.
        QTest::newRow("EDMA, memory to memory in 2D")
            << true << 0 << QStringList{"FIFOMode=EDMA_FIFOMODE_DISABLE", "FIFOThreshold=FULL", "2DMode=TRUE",
                                        "SourceStride=4", "XAxisCount=8", "SyncEnable=ENABLE"}
            << QStringList{"2DMode", "SourceStride", "XAxisCount"}
            << QStringList{"FIFOThreshold", "SyncEnable"};
    }
    void settingsLines()
    {
        QFETCH(bool, edma);
        QFETCH(int, kind);
        QFETCH(QStringList, values);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        ReportSession s(0);
        ReportDesign design = Design();
        QList<RefParameter> params = BasicParams();
        // The text before the first "=" is the name and the rest is the value: "RequestCount=2"
        // becomes a parameter labelled "RequestCount text".
        for (const QString &pair : values)
            params.append(ListParam(pair.section('=', 0, 0), pair.section('=', 1)));
        design.dmaPages = {{edma ? "EDMA" : "DMA", {Request("REQ1", kind, DMARequest::InUse, params)}}};
        s.report.SetDesign(design);
        QPainter *painter = s.begin();
        // The EDMA call takes the subsection number by pointer and moves it on by one, from 3 to
        // 4, so that the next heading can use it. The DMA call gets its number by value and leaves
        // this variable alone.
        int number = 3;
        if (edma)
            s.report.DrawEDMAConfiguration(painter, &number);
        else
            s.report.DrawDMAConfiguration(painter, 2);
        QCOMPARE(number, edma ? 4 : 3);
        for (const QString &name : shown)
            QVERIFY2(s.device.find(name + " text:").page == 2, qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(s.device.find(name + " text:").page < 0, qPrintable(name));
        // The lines follow 80 apart, each value beside its label.
        QVERIFY(s.device.find("Mode text:").line.endsWith("normal"));
        // PeriphInc and MemInc are neighbours in the block, so their baselines differ by exactly
        // one line.
        const RecordingPageDevice::Found periphInc = s.device.find("PeriphInc text:");
        QCOMPARE(s.device.find("MemInc text:").baseline.y() - periphInc.baseline.y(), 80.0);
        QVERIFY(periphInc.line.endsWith("disable"));
    }

    // A DMA "Mode" of a plain type shows its value; an EDMA one always the comment of its value.
    void modeValueByController()
    {
        // Each pass builds its own session, so the text found in the second pass cannot come from
        // the first.
        for (bool edma : {false, true}) {
            ReportSession s(0);
            ReportDesign design = Design();
            QList<RefParameter> params = BasicParams();
            // Entry 2 is the mode. Its type is no longer "list", but it still has a possible value
            // with the comment "circular", so the two controllers can give different texts from
            // the same data.
            params[2] = ListParam("Mode", "CIRCULAR", "String");
            design.dmaPages = {{edma ? "EDMA" : "DMA", {Request("REQ1", 1, DMARequest::InUse, params)}}};
            s.report.SetDesign(design);
            int number = 3;
            if (edma)
                s.report.DrawEDMAConfiguration(s.begin(), &number);
            else
                s.report.DrawDMAConfiguration(s.begin(), 2);
            QVERIFY(s.device.find("Mode text:").line.endsWith(edma ? "circular" : "CIRCULAR"));
        }
    }

    // Requests in use past the page's end go on on the next one, the header not repeated.
    void longRequestTableBreaks()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        ReportDmaPage page{"DMA", {}};
        // All 45 requests are in use and none is filtered out, so the rows of both pages must add
        // up to 45.
        for (int n = 0; n < 45; ++n)
            page.requests.append(Request(QString("REQ%1").arg(n), 1, DMARequest::InUse, BasicParams()));
        design.dmaPages = {page};
        s.report.SetDesign(design);
        s.report.DrawDMAConfiguration(s.begin(), 2);
        const int w = (2230 - 100) / 4;
        const QList<RecordingPageDevice::Box> next = Column(s.device, 3, 50, w);
        QVERIFY(!next.isEmpty());
        QCOMPARE(next.first().rect.y(), 150.0);
        QCOMPARE(Column(s.device, 2, 50, w).size() + next.size(), 45);
        for (const RecordingPageDevice::Box &b : s.device.boxes)
            QVERIFY(30 + b.rect.bottom() < 3260 - 50);
    }

    void interruptColumns_data()
    {
        QTest::addColumn<bool>("rtos");
        QTest::addColumn<QList<int>>("widths");
        // The last column takes what remains between the margins of 50: 800 + 400 + 400 leaves 530
        // of 2130, and with the FreeRTOS column 600 + 280 + 400 + 280 leaves 570.
        QTest::newRow("without FreeRTOS") << false << QList<int>{800, 400, 400, 2230 - 1700};
        QTest::newRow("with FreeRTOS") << true << QList<int>{600, 280, 400, 280, 2230 - 1660};
    }
    // Enabled interrupts first, white and grey; the others after them, the fills going on.
    void interruptColumns()
    {
        QFETCH(bool, rtos);
        QFETCH(QList<int>, widths);
        ReportSession s(0);
        ReportDesign design = Design();
        // Enabled and disabled interrupts are mixed on purpose: the report must bring the enabled
        // ones forward while both groups keep their given order.
        design.interrupts = {Interrupt("WWDT_IRQ", false), Interrupt("USART1_IRQ", true, 0, 0, true),
                             Interrupt("EXINT0_IRQ", false), Interrupt("TMR1_IRQ", true, 5, 12),
                             Interrupt("ADC1_IRQ", false)};
        // This switch belongs to the report, not to the design, and has to be set before the table
        // is drawn because it decides the number and widths of the columns.
        s.report.usesFreeRtos = rtos;
        s.report.SetDesign(design);
        s.report.DrawNVICConfiguration(s.begin(), 3);
        QList<int> headerWidths;
        for (const RecordingPageDevice::Box &b : s.device.boxesOn(2))
            if (b.fill == HeaderFill)
                headerWidths.append(int(b.rect.width()));
        QCOMPARE(headerWidths, widths);
        const QList<RecordingPageDevice::Box> names = Column(s.device, 2, 50, widths.first());
        QCOMPARE(names.size(), 5);
        // The fills alternate over the whole table; the first disabled interrupt is row three and
        // therefore white, as if the groups were one.
        const QList<QColor> fills = {White, Grey, White, Grey, White};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(names.at(i).fill, fills.at(i));
        QStringList order;
        for (const QString &line : s.device.lines(2))
            if (line.contains("_IRQ"))
                order.append(line);
        // The joined cells are name, enabled, preemption priority and sub priority, so 5 and 12
        // read "512". The FreeRTOS cell follows only when that column exists.
        const QString rtosCell = rtos ? "true" : "";
        QCOMPARE(order, (QStringList{"USART1_IRQtrue00" + rtosCell, "TMR1_IRQtrue512" + QString(rtos ? "false" : ""),
                                     "WWDT_IRQUnused", "EXINT0_IRQUnused", "ADC1_IRQUnused"}));
        // The "Unused" cell spans the other columns.
        const RecordingPageDevice::Box unused = s.device.boxesOn(2).last();
        // The last box on the page belongs to ADC1_IRQ, the last disabled interrupt. It starts
        // after the name column and ends at 2180, the right margin, whichever set of columns is in
        // use.
        QCOMPARE(int(unused.rect.x()), 50 + widths.first());
        QCOMPARE(int(unused.rect.right()), 2230 - 50);
    }

    void interruptTableContinuesWithoutHeader()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        // Odd numbers are enabled, which gives 25 of each kind, so the table that breaks contains
        // both the full rows and the "Unused" ones.
        for (int n = 0; n < 50; ++n)
            design.interrupts.append(Interrupt(QString("IRQ_%1").arg(n), n % 2));
        s.report.SetDesign(design);
        s.report.DrawNVICConfiguration(s.begin(), 3);
        QCOMPARE(s.device.pages(), 3);
        const QList<RecordingPageDevice::Box> next = Column(s.device, 3, 50, 800);
        QCOMPARE(next.first().rect.y(), 150.0);
        for (const RecordingPageDevice::Box &b : s.device.boxesOn(3))
            QVERIFY(b.fill != HeaderFill);
        // The name column is 800 wide because FreeRTOS was not switched on; its cells on both
        // pages must add up to the 50 interrupts.
        QCOMPARE(Column(s.device, 2, 50, 800).size() + next.size(), 50);
    }
};

FORGE_TEST_CLASS(TestReportSystem)
#include "tst_ReportSystem.moc"
