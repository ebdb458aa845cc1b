/*
 * Draws the report, whole or one section at a time, onto a device that records pages, boxes, texts
 * and images, and compares the recording with exact coordinates, colours and wording. A test
 * builds a ReportSession, gives its report a design through SetDesign, then calls drawAll or one
 * Draw method with the painter from begin, and reads the outcome from the session's device.
 * Sessions and designs are local, so no test depends on another. Pages count from 1, and a section
 * drawn alone after begin lands on page 2, except the overview, which stays on page 1.
 */
#include "ReportDesigns.h"
#include "ReportFixture.h"
#include "TestRegistry.h"
#include "output/project/ProjectTables.h"

#include <QTest>

using namespace ReportDesigns;

namespace {
// Fill that marks a table's header cells; the tests count boxes of this colour to tell whether a
// header was drawn again.
const QColor HeaderFill(120, 140, 160);

// Boxes of the first column (x = margin) on a page, top to bottom.
QList<RecordingPageDevice::Box> FirstColumn(const RecordingPageDevice &device, int page)
{
    // Nothing is sorted here: the list keeps the order in which the device returns the boxes, and
    // callers index it as header first, then rows.
    QList<RecordingPageDevice::Box> out;
    for (const RecordingPageDevice::Box &b : device.boxesOn(page))
        if (qFuzzyCompare(b.rect.x(), 30.0))
            out.append(b);
    return out;
}

// True if one recorded text, on whichever page, contains the wanted one. The match is by substring
// and case-sensitive, and a label drawn in two pieces is not found whole.
bool Drawn(const RecordingPageDevice &device, const QString &text)
{
    for (const RecordingPageDevice::Text &t : device.texts)
        if (t.text.contains(text))
            return true;
    return false;
}
} // namespace

class TestReportSections : public QObject
{
    Q_OBJECT
private slots:
    // Every section opens a page of its own; the notice takes the lower half of the last one.
    void sectionsOpenTheirOwnPages_data()
    {
        // The language column is the number passed to ReportSession. noticeTop is the lower bound
        // of a 90 unit window for the heading's baseline, while noticeX must be met exactly, so a
        // change of the notice's layout needs both adjusted per language.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("noticeTop");
        QTest::addColumn<int>("noticeX");
        QTest::newRow("English") << 0
                                 << QStringList{"1 Overview", "2 Pinout Configuration", "3 Pins Configuration",
                                                "4 Clock Tree Configuration", "5 Software Project",
                                                "6 Peripherals and Middlewares Configuration", "7 System Configuration"}
                                 << "IMPORTANT NOTICE - PLEASE READ CAREFULLY" << 1750 << 300;
        QTest::newRow("Chinese") << 1
                                 << QStringList{QString::fromUtf8("1 概述"), QString::fromUtf8("2 引脚分布配置"),
                                                QString::fromUtf8("3 引脚配置"), QString::fromUtf8("4 时钟树配置"),
                                                QString::fromUtf8("5 软件工程"), QString::fromUtf8("6 外设和中间件配置"),
                                                QString::fromUtf8("7 系统配置")}
                                 << QString::fromUtf8("重要通知") << 2050 << 810;
    }
    void sectionsOpenTheirOwnPages()
    {
        QFETCH(int, language);
        QFETCH(QStringList, headings);
        QFETCH(QString, notice);
        QFETCH(int, noticeTop);
        QFETCH(int, noticeX);
        ReportSession s(language);
        s.report.SetDesign(Design());
        s.drawAll();
        // Section 7 gives DMA and NVIC a page each.
        QCOMPARE(s.device.pages(), 10);
        for (int i = 0; i < headings.size(); ++i) {
            const RecordingPageDevice::Found found = s.device.find(headings.at(i));
            // The heading is passed as the failure message, because the loop would otherwise not
            // tell which section moved.
            QVERIFY2(found.page == i + 1, qPrintable(headings.at(i)));
            QVERIFY(s.device.lines(i + 1).contains(QString::number(i + 1)));   // the footer's number
            QVERIFY(found.baseline.y() > 150 && found.baseline.y() < 240);
        }
        const RecordingPageDevice::Found heading = s.device.find(notice);
        QCOMPARE(heading.page, 10);
        QVERIFY(heading.baseline.y() > noticeTop && heading.baseline.y() < noticeTop + 90);
        // Compares the left edge of the texts on page 10 that begin with the notice's first two
        // characters, "IM" in the English row, so the heading is still recognised if it is drawn
        // in pieces.
        for (const RecordingPageDevice::Text &t : s.device.texts)
            if (t.page == 10 && t.text.startsWith(notice.left(2)))
                QCOMPARE(t.baseline.x(), qreal(noticeX));
        // The notice's five paragraphs and its footer line follow the heading.
        QVERIFY(s.device.lines(10).size() > 8);
    }

    void overviewShowsTheDeviceAndItsMemory_data()
    {
        // found says whether the catalogue knows the device, maxSram is the catalogue's maximum,
        // and sram is the text the memory row has to show. An empty maxSram leaves the plain size
        // without the "Default" and "Max" wording.
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("maxSram");
        QTest::addColumn<QString>("sram");
        QTest::newRow("one size") << true << QString() << "32 KB";
        QTest::newRow("default and maximum") << true << "224 KB" << "Default: 32 KB    Max: 224 KB";
        // A device the catalogue lacks: the size the PID gives, and empty catalogue cells.
        QTest::newRow("not in the catalogue") << false << QString()
                                              << QString::number(SramSizeFromPid(0x70000)) + "KB";
    }
    void overviewShowsTheDeviceAndItsMemory()
    {
        QFETCH(bool, found);
        QFETCH(QString, maxSram);
        QFETCH(QString, sram);
        ReportSession s(0);
        ReportDesign design = Design();
        design.pid = 0x70000;
        // Only found and MaxSRAM vary between the rows; the PID stays fixed, so the flash size
        // expected below is the same in each of them.
        design.catalogue.found = found;
        design.catalogue.mcu.MaxSRAM = maxSram;
        design.designFilePath = "/home/user/work/a.VFBP";
        s.report.SetDesign(design);
        s.report.DrawOverview(s.begin());
        QVERIFY(Drawn(s.device, sram));
        // The core name appears exactly when the device is in the catalogue, whereas the part
        // number and the flash size are expected in both cases.
        QCOMPARE(Drawn(s.device, "ARM Cortex-M4"), found);
        QVERIFY(Drawn(s.device, "VN48C536ECBT7"));
        QVERIFY(Drawn(s.device, QString::number(FlashSizeFromPid(0x70000)) + "KB"));
        // Three project rows and eight MCU rows; the design file is not among them.
        QVERIFY(!Drawn(s.device, "a.VFBP"));
        QVERIFY(!Drawn(s.device, "/home/user"));
        // Grid cells are recognised as boxes without a valid fill colour and exactly 100 high.
        // Each comparison adds 0 or 1, and eleven rows of two cells make 22.
        int gridCells = 0;
        for (const RecordingPageDevice::Box &b : s.device.boxes)
            gridCells += !b.fill.isValid() && b.rect.height() == 100.0;
        QCOMPARE(gridCells, (3 + 8) * 2);
        QVERIFY(Drawn(s.device, "VN48 ForgeBoard V1.2.0"));
        QCOMPARE(s.device.pages(), 1);
        QVERIFY(s.device.lines(1).contains("1"));
    }

    // Fixed pins and pins with an assigned signal, each filled by its state; the notes follow.
    void pinTableRowsAndFills()
    {
        ReportSession s(0);
        s.report.SetDesign(Design());
        s.report.DrawPinsConfiguration(s.begin());
        const QList<RecordingPageDevice::Box> column = FirstColumn(s.device, 2);
        const QList<QColor> fills = {HeaderFill, QColor(220, 230, 241), QColor(243, 233, 110), QColor(0, 200, 0),
                                     QColor(243, 233, 110)};
        // A failing QCOMPARE leaves the test function, so this size check also keeps at(i) below
        // within the list.
        QCOMPARE(column.size(), fills.size());
        for (int i = 0; i < fills.size(); ++i) {
            QCOMPARE(column.at(i).fill, fills.at(i));
            QCOMPARE(column.at(i).penWidth, 2.0);
            QCOMPARE(column.at(i).rect.width(), 300.0);
        }
        QVERIFY(Drawn(s.device, "USART1_RX;"));
        QVERIFY(Drawn(s.device, "TMR1_CH3"));
        QVERIFY(Drawn(s.device, "RX _B"));   // the wide signal text makes the row tall
        QVERIFY(!Drawn(s.device, "PD5"));
        QVERIFY(!Drawn(s.device, "RX_A"));
        // The closing bracket and blank are part of the search text, so "(1) " cannot match "(10)
        // ". A negative page from find means that the text was not drawn.
        for (int n = 1; n <= 9; ++n)
            QVERIFY2(s.device.find(QString("(%1) ").arg(n)).page == 2, qPrintable(QString::number(n)));
        QVERIFY(s.device.find("(10) ").page < 0);
    }

    // A table longer than a page goes on at the top of the next one without its header.
    void pinTableContinuesWithoutHeader()
    {
        ReportSession s(0, "VN48C999");
        ReportDesign design = Design();
        // The design's own pins are replaced by 60 pins with an assigned signal each, so that each
        // one earns a row and the table outgrows one page.
        design.pins.clear();
        for (int n = 1; n <= 60; ++n)
            design.pins.append(Pin(n, QString("P%1").arg(n), false, {Function("GPIO_Output", 1)}));
        s.report.SetDesign(design);
        s.report.DrawPinsConfiguration(s.begin());
        // Page 1 is the one begin opens, page 2 takes the first part of the table and page 3 the
        // rest. The report's own page counter has to agree with the device.
        QCOMPARE(s.device.pages(), 3);
        QCOMPARE(s.report.PageNumber(), 3);
        int headers = 0;
        for (const RecordingPageDevice::Box &b : s.device.boxes)
            headers += b.fill == HeaderFill;
        // One header row of six cells for both pages; a repeated header would give twelve.
        QCOMPARE(headers, 6);
        const QList<RecordingPageDevice::Box> next = FirstColumn(s.device, 3);
        QVERIFY(!next.isEmpty());
        QCOMPARE(next.first().rect.y(), 150.0);
        QCOMPARE(next.first().fill, QColor(243, 233, 110));
        // The limit works out as 3260 - 50 - 30 = 3180 for the bottom edge of a box, and touching
        // it is allowed.
        for (const RecordingPageDevice::Box &b : s.device.boxes)
            QVERIFY(30 + b.rect.bottom() <= 3260 - 50);
        for (int n = 1; n <= 60; ++n)
            QVERIFY(Drawn(s.device, QString("P%1").arg(n)));
    }

    // A signal text wider than its column makes the row twice as high and splits the label.
    void tallRowSplitsItsLabel()
    {
        ReportSession s(0, "VN48C999");
        ReportDesign design = Design();
        // Five signals that share one label make the first pin's text too wide, while the second
        // pin has a single signal and serves as the normal row.
        QList<PinFunctionInfo> functions;
        for (const char *name : {"USART1_TX", "TMR1_CH2", "I2C1_SDA", "SPI2_MOSI", "XMC_D7"})
            functions.append(Function(name, 1, "LONGLABEL"));
        design.pins = {Pin(1, "PA9", false, functions), Pin(2, "PA10", false, {Function("USART1_RX", 1, "LABEL")})};
        s.report.SetDesign(design);
        s.report.DrawPinsConfiguration(s.begin());
        const QList<RecordingPageDevice::Box> column = FirstColumn(s.device, 2);
        // The header and two pin rows.
        QCOMPARE(column.size(), 3);
        QCOMPARE(column.at(1).rect.height(), 160.0);
        QCOMPARE(column.at(2).rect.height(), 80.0);
        // The second row starts where the tall one ends, so the doubled height has to reach the
        // running position as well as the box.
        QCOMPARE(column.at(2).rect.y(), column.at(1).rect.bottom());
        QVERIFY(Drawn(s.device, "LONG"));
        // "LONG" is drawn but "LONGLABEL" is not, which shows that the label went out in separate
        // pieces.
        QVERIFY(!Drawn(s.device, "LONGLABEL"));
        QVERIFY(Drawn(s.device, "LABEL"));
    }

    void pinoutPictureFitsTheWidth()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        design.pinoutPicture = QImage(1000, 1000, QImage::Format_ARGB32);
        s.report.SetDesign(design);
        s.report.DrawPinout(s.begin());
        QCOMPARE(s.device.images.size(), 3);   // logo, footer band, picture
        // The picture is drawn after the page's own logo and footer band, so it is the last image
        // recorded.
        const RecordingPageDevice::Image picture = s.device.images.last();
        QCOMPARE(picture.page, 2);
        QCOMPARE(picture.rect, QRectF(200, 450, 1825, 1830));
    }

    void clockTreeStandsUpright_data()
    {
        QTest::addColumn<QSize>("picture");
        // The picture is turned by a quarter before it is fitted. The tall one, 2000 x 1000,
        // becomes 1000 x 2000; at the height 2880 its width is 1440, and centring on 2230 gives x
        // = (2230 - 1440) / 2 = 395.
        QTest::addColumn<QRectF>("placed");
        // An invalid size and a null rectangle act as markers: the test then sets no picture and
        // expects just the two images of the page itself.
        QTest::newRow("none: the heading only") << QSize() << QRectF();
        // Upright 1000 x 2000: fitted to the width it would be far taller than 1950.
        QTest::newRow("tall: fitted to the height and centred") << QSize(2000, 1000) << QRectF(395, 250, 1440, 2880);
        // Turned, this is 2000 x 400. The width 2130, which is 2230 less 50 on each side, gives
        // the height 400 * 2130 / 2000 = 426.
        QTest::newRow("low: fitted to the width") << QSize(400, 2000) << QRectF(50, 250, 2130, 426);
    }
    void clockTreeStandsUpright()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, placed);
        ReportSession s(0);
        ReportDesign design = Design();
        if (picture.isValid())
            design.clockPicture = QImage(picture, QImage::Format_ARGB32);
        s.report.SetDesign(design);
        s.report.DrawClockTree(s.begin());
        QVERIFY(s.device.find("4 Clock Tree Configuration").page == 2);
        QCOMPARE(s.device.images.size(), placed.isNull() ? 2 : 3);
        if (!placed.isNull())
            QCOMPARE(s.device.images.last().rect, placed);
    }

    void softwareProjectSettings()
    {
        ReportSession s(0);
        ReportDesign design = Design();
        // Both sizes are stored as numbers and must appear in hexadecimal, 512 as "0x200".
        design.project.minHeapSize = 512;
        design.project.minStackSize = 0x1000;
        design.project.toolchainDisplayName.clear();   // Makefile and CMake have no display name
        // 120 letters without a break, long enough to need a second line in the value column.
        design.project.projectFolder = "/home/user/" + QString(120, 'f');
        s.report.SetDesign(design);
        s.report.DrawSoftwareProject(s.begin());
        QVERIFY(Drawn(s.device, "0x200"));
        QVERIFY(Drawn(s.device, "0x1000"));
        QVERIFY(Drawn(s.device, "VN48C536E_539_Firmware_Library_V2.1.0"));
        // The package must be shown under its library name and not in the short "FB_" form.
        QVERIFY(!Drawn(s.device, "FB_VN48C536E_539"));
        QVERIFY(s.device.find("5.1 Project Settings").page == 2);
        const QList<RecordingPageDevice::Box> column = FirstColumn(s.device, 2);
        // One header and six settings; the rows below it alternate, starting with white for row 1.
        QCOMPARE(column.size(), 7);
        QCOMPARE(column.at(0).fill, HeaderFill);
        QCOMPARE(column.at(0).rect.width(), 800.0);
        for (int r = 1; r < 7; ++r)
            QCOMPARE(column.at(r).fill, r % 2 ? QColor(255, 255, 255) : QColor(230, 230, 230));
        // The long folder makes its row twice as high.
        QCOMPARE(column.at(2).rect.height(), 160.0);
        // The row after the folder is back to 80, so the height is worked out per row and does not
        // carry over.
        QCOMPARE(column.at(3).rect.height(), 80.0);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it; without that its meta-object, through which QTest finds the slots, would be undefined.
FORGE_TEST_CLASS(TestReportSections)
#include "tst_ReportSections.moc"
