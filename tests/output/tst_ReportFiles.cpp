/*
 * Exports a three-pin design as an Excel pin list and a PDF report, then checks the written bytes,
 * not the program's own objects. Design builds its signal pins through Pin, and ZipEntry unpacks
 * the sheet's XML from the saved workbook. Each export takes its target from the path queued in
 * the message double, so the queueing has to come before the call. The header test exports
 * nothing: it measures GenerateReport's static table layout on a painter of its own.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "output/GenerateReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTranslator>

namespace {

MCUPinsBaseInfo Pin(int number, const QString &name, const QString &signal, const QString &label = QString())
{
    MCUPinsBaseInfo pin;
    pin.PinNum = number;
    pin.PinName = name;
    pin.PinType = "I/O";
    pin.GPIOStructure = "FT";
    PinFunctionInfo function;
    function.Func = signal;
    function.State = 1;
    function.UserLabel = label;
    pin.FunctionList.append(function);
    return pin;
}

ReportDesign Design(const QString &designFile)
{
    ReportDesign design;
    design.designFilePath = designFile;
    design.package = "LQFP48";
    MCUPinsBaseInfo vdd;
    vdd.PinNum = 1;
    vdd.PinName = "VDD";
    vdd.PinFixed = true;
    // A fixed supply pin without functions, a labelled signal and an unlabelled one: three pins
    // for the rows A3 to A5 that the pin list test reads.
    design.pins = {vdd, Pin(30, "PA9", "USART1_TX", "DBG_TX"), Pin(31, "PA10", "USART1_RX")};
    return design;
}

// One entry of a workbook (a zip file), through the Python that the tests already need.
QByteArray ZipEntry(const QString &zip, const QString &entry)
{
    QProcess python;
    // With -c, Python passes the further arguments from sys.argv[1] on, so the zip is [1] and the
    // entry [2]. Writing through stdout.buffer keeps the entry's bytes free of any text encoding.
    python.start("python3", {"-c", "import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))",
                             zip, entry});
    python.waitForFinished(30000);
    // Empty if Python cannot run or the entry is missing; the caller's check for sheetData then
    // fails.
    return python.readAllStandardOutput();
}

} // namespace

// What the report and the Excel pin list write.
class TestReportFiles : public QObject
{
    Q_OBJECT
private slots:
    // Pin numbers are numbers in the sheet, so that it sorts and filters them as such.
    void pinListWritesPinNumbersAsNumbers()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        GenerateReport report("VN48C536E", "VN48C536ECBT7");
        report.SetDesign(Design(dir.filePath("board.VFBP")));
        messages.paths.enqueue(dir.filePath("pins.xlsx"));
        QVERIFY(report.ExportPinExcel());
        const QByteArray sheet = ZipEntry(dir.filePath("pins.xlsx"), "xl/worksheets/sheet1.xml");
        QVERIFY2(sheet.contains("<sheetData>"), sheet.constData());
        for (const QByteArray &cell : {QByteArray("A3"), QByteArray("A4"), QByteArray("A5")}) {
            // The closing quote belongs to the search, so that A3 cannot match A30.
            const int at = sheet.indexOf("<c r=\"" + cell + "\"");
            QVERIFY(at >= 0);
            // Cut before the closing tag, so only this cell's type is judged. A type of "s" is an
            // index into the shared strings and "str" is a formula's text.
            const QByteArray element = sheet.mid(at, sheet.indexOf("</c>", at) - at);
            QVERIFY2(!element.contains("t=\"s\"") && !element.contains("t=\"str\""), element.constData());
        }
        QVERIFY(sheet.contains("<v>30</v>"));
        // The names stay texts.
        const int b4 = sheet.indexOf("<c r=\"B4\"");
        QVERIFY(sheet.mid(b4, 40).contains("t=\"s\""));
    }

    void reportTitleAndDesignFile()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        GenerateReport report("VN48C536E", "VN48C536ECBT7");
        report.SetDesign(Design(dir.filePath("projects/board.VFBP")));
        QCOMPARE(report.OverviewRows().last().second, QString("board.VFBP"));
        messages.paths.enqueue(dir.filePath("report.pdf"));
        QVERIFY(report.GeneratePdfReport());
        QFile pdf(dir.filePath("report.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // The title is stored as two bytes per character, so a plain ASCII search would miss it.
        // Its 37 characters take 74 bytes, well inside the 200 searched.
        const QByteArray title = QTextCodec::codecForName("UTF-16BE")->fromUnicode("VN48 Forge Board Configuration Report");
        const int at = bytes.indexOf("/Title (");
        QVERIFY(at >= 0);
        // Shown as hex because the zero bytes in the title would end a C string early.
        QVERIFY2(bytes.mid(at, 200).contains(title), bytes.mid(at, 100).toHex().constData());
    }

    // No column header of the pin table is cut, in either language: each wraps within its cell.
    void pinTableHeadersFitTheirCells_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::newRow("English") << ":/image/tr_en.qm";
        QTest::newRow("Chinese") << ":/image/tr_zh.qm";
    }
    void pinTableHeadersFitTheirCells()
    {
        QFETCH(QString, translation);
        QTranslator translator;
        QVERIFY(translator.load(translation));
        // Installed before PinTableHeaders is called, so that the headers come back in the row's
        // language.
        QCoreApplication::installTranslator(&translator);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        // 30 points are 125 pixels at 300 dpi, which leaves roughly 2230 pixels of A4's width for
        // the table.
        writer.setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Point);
        QPainter painter(&writer);
        painter.setFont(QFont("Arial", 9, QFont::Bold));
        const QFontMetrics metrics = painter.fontMetrics();
        const QStringList headers = GenerateReport::PinTableHeaders();
        const int line = metrics.height() * 3 / 2;
        const QList<QRect> cells = GenerateReport::LayoutTableRow(metrics, headers, painter.viewport().width(), line);
        // Also guards the loop below, which indexes the cells by header.
        QCOMPARE(cells.size(), headers.size());
        for (int c = 0; c < headers.size(); ++c) {
            const QRect inner = cells.at(c).adjusted(GenerateReport::CellPadding, 0, -GenerateReport::CellPadding, 0);
            const QRect needed = metrics.boundingRect(inner, GenerateReport::TableTextFlags, headers.at(c));
            // A word wider than its cell would stick out of the text's bounds.
            QVERIFY2(inner.contains(needed), qPrintable(headers.at(c)));
        }
        painter.end();
        // A check that fails above returns before this line; the translator's destructor then
        // removes it, so the next row starts without it.
        QCoreApplication::removeTranslator(&translator);
    }
};

FORGE_TEST_CLASS(TestReportFiles)
#include "tst_ReportFiles.moc"
