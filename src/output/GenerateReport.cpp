/*
 * Exports the pin configuration of a design as a PDF report or an Excel workbook. Both public
 * exports hand their texts and a function producing the bytes to Export, which asks for a path,
 * saves the result and offers to open it. PdfBytes and WorkbookBytes take the same rows from
 * PinRows and the same headers, so the two outputs agree. An empty byte array stands for failure
 * all the way to SaveOrReport.
 */
#include "GenerateReport.h"

#include "design/DevicePinInfo.h"
#include "services/DesktopServices.h"
#include "services/MessageService.h"
#include "services/SaveFileWhole.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <xlsxwriter.h>

GenerateReport::GenerateReport(QString seriesName, QString deviceName, QWidget *parent)
    : QWidget(parent), seriesName(seriesName), deviceName(deviceName)
{
}

// Gives six cells for each listed pin, in the order of PinTableHeaders; the column shares in
// LayoutTableRow and the widths in WorkbookBytes follow the same order and must change with it.
QList<QStringList> GenerateReport::PinRows(const QList<MCUPinsBaseInfo> &pins)
{
    auto orDash = [](const QString &text) { return text.isEmpty() ? QStringLiteral("-") : text; };
    QList<QStringList> rows;
    for (const MCUPinsBaseInfo &pin : pins) {
        // Signals and label as the pin model gives them to the GPIO table and the generators.
        const PinAssignment assigned = DevicePinInfo::AssignmentOf(pin);
        // Fixed pins are always listed, others only once they have a signal; a user label alone
        // does not bring a pin into the table.
        if (!pin.PinFixed && assigned.signalNames.isEmpty())
            continue;
        // Two signals A and B become "A; B". A fixed pin gets a dash for its signal, which
        // WorkbookBytes later uses to pick the row's format.
        rows.append({QString::number(pin.PinNum), pin.PinName, orDash(pin.PinType), orDash(pin.GPIOStructure),
                     pin.PinFixed ? QStringLiteral("-") : assigned.signalNames.join(QStringLiteral("; ")),
                     pin.PinFixed ? QString() : assigned.userLabel});
    }
    return rows;
}

// Only marked for translation here; PdfBytes translates it when drawing the heading, while the
// PDF's title property keeps this text as it is.
const char *const GenerateReport::ReportTitle = QT_TR_NOOP("VN48 Forge Board Configuration Report");

QList<QPair<QString, QString>> GenerateReport::OverviewRows() const
{
    // The design by its file name: the report travels, the folders of this machine do not.
    return {
        {tr("Series"), seriesName},
        {tr("Device"), deviceName},
        {tr("Package"), m_design.package},
        {tr("Design file"), QFileInfo(m_design.designFilePath).fileName()},
    };
}

QStringList GenerateReport::PinTableHeaders()
{
    return {tr("Pin Number"), tr("Pin Name"), tr("Pin Type"), tr("GPIO Structure"), tr("Signal Name"), tr("Label")};
}

// Returns the cell rectangles of one row with their top at 0; the caller moves them down to the
// row's place on the page.
QList<QRect> GenerateReport::LayoutTableRow(const QFontMetrics &metrics, const QStringList &cells, int tableWidth,
                                            int minHeight)
{
    // The shares add up to the 13 used as divisor below. A table 1300 wide gets columns of 100,
    // 200, 200, 200, 300 and 300; for other widths the division rounds down, leaving a few units
    // free at the right.
    static const int stretch[] = {1, 2, 2, 2, 3, 3};
    // Each text wraps within its column, never cut: the row is as high as its tallest cell.
    int height = minHeight;
    QList<int> widths;
    for (int c = 0; c < 6; ++c) {
        widths.append(tableWidth * stretch[c] / 13);
        // The huge height leaves the width as the only limit, so the text wraps as often as it
        // needs. Padding and flags must match those drawRow draws with, or the measured height
        // would not fit the drawn text.
        const QRect needed = metrics.boundingRect(QRect(0, 0, widths.last() - 2 * CellPadding, 1 << 20),
                                                  TableTextFlags, cells.value(c));
        height = qMax(height, needed.height() + metrics.height() / 2);
    }
    QList<QRect> rects;
    int x = 0;
    for (int w : qAsConst(widths)) {
        rects.append(QRect(x, 0, w, height));
        x += w;
    }
    return rects;
}

// A design with a file is proposed beside it, under its own name: "/work/board.v2.cfg" with ".pdf"
// gives "/work/board.v2.pdf", as only the last extension is dropped. Without a design file the
// name is built from the device and carries no folder.
QString GenerateReport::ProposedFile(const QString &suffix, const QString &fallback) const
{
    if (m_design.designFilePath.isEmpty())
        return deviceName + fallback;
    const QFileInfo design(m_design.designFilePath);
    return design.path() + QLatin1Char('/') + design.completeBaseName() + suffix;
}

bool GenerateReport::SaveOrReport(const QString &path, const QByteArray &bytes)
{
    // Empty bytes mean that producing the output failed; testing them first keeps an existing file
    // from being replaced by an empty one. Both failures show the same message.
    if (!bytes.isEmpty() && SaveBinaryFileWhole(path, bytes))
        return true;
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"),
                                   tr("Failed to open the file. It may be in use or the path is wrong.") + "("
                                       + path + ")",
                                   {{QMessageBox::Ok, tr("Ok")}});
    return false;
}

void GenerateReport::ShowFinished(const QString &text, const QString &previewText, const QString &path)
{
    MessageService::Message message;
    message.kind = MessageService::Kind::Information;
    message.title = tr("Information");
    message.text = text;
    // Open and Apply serve only as distinct button codes; their texts are replaced below, and
    // Apply stands for the preview.
    message.buttons = QMessageBox::Open | QMessageBox::Apply | QMessageBox::Ok;
    message.buttonTexts[QMessageBox::Open] = tr(" Open Folder  ");
    message.buttonTexts[QMessageBox::Apply] = previewText;
    message.buttonTexts[QMessageBox::Ok] = tr("OK");
    message.defaultButton = QMessageBox::Ok;
    const QMessageBox::StandardButton answer = MessageService::instance().show(nullptr, message);
    if (answer == QMessageBox::Open)
        DesktopServices::instance().openFolder(QFileInfo(path).path());
    else if (answer == QMessageBox::Apply)
        DesktopServices::instance().openFile(path);
}

// Returns false both when the user cancels and when saving fails; in the second case SaveOrReport
// has already shown the error, so a caller need not report it again.
bool GenerateReport::Export(const Output &output)
{
    const QString path = MessageService::instance().saveFileName(this, output.caption, output.proposed, output.filter);
    if (path.isEmpty())
        return false;
    // The bytes are produced only now, so a cancelled dialog costs no drawing.
    if (!SaveOrReport(path, output.bytes()))
        return false;
    ShowFinished(output.finished, output.preview, path);
    return true;
}

bool GenerateReport::GeneratePdfReport()
{
    return Export({tr("Save PDF file"), ProposedFile(QStringLiteral(".pdf"), QStringLiteral("_ForgeBoard.pdf")),
                   tr("PDF file(*.pdf)"), [this]() { return PdfBytes(); }, tr("Generate report finished!"),
                   tr(" Preview Report  ")});
}

QByteArray GenerateReport::PdfBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(QLatin1String(ReportTitle));
    writer.setCreator(tr("Varnex Technology"));
    // At 300 dots per inch, 30 points are 125 pixels. The painter's viewport covers the area
    // inside these margins, so the coordinates below start at 0.
    writer.setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Point);

    QPainter painter(&writer);
    const int width = painter.viewport().width();
    const int height = painter.viewport().height();
    QFont titleFont("Arial", 16, QFont::Bold);
    QFont textFont("Arial", 9);
    QFont headerFont("Arial", 9, QFont::Bold);

    int y = 0;
    painter.setFont(titleFont);
    // Metrics belong to the painter's current font and device, so the font has to be set before
    // each measurement.
    const int titleHeight = painter.fontMetrics().height();
    painter.drawText(QRect(0, y, width, titleHeight), Qt::AlignLeft, tr(ReportTitle));
    y += titleHeight * 2;

    painter.setFont(textFont);
    // One and a half text heights; this is also the least height of a table row.
    const int line = painter.fontMetrics().height() * 3 / 2;
    for (const auto &item : OverviewRows()) {
        painter.drawText(QRect(0, y, width / 4, line), Qt::AlignLeft | Qt::AlignVCenter, item.first);
        painter.drawText(QRect(width / 4, y, width * 3 / 4, line), Qt::AlignLeft | Qt::AlignVCenter, item.second);
        y += line;
    }
    y += line;

    // Draws one row at y and moves y below it. The font is set before LayoutTableRow measures with
    // it.
    auto drawRow = [&](const QStringList &cells, bool header) {
        painter.setFont(header ? headerFont : textFont);
        QList<QRect> rects = LayoutTableRow(painter.fontMetrics(), cells, width, line);
        const int rowHeight = rects.value(0).height();
        // A row is never split: with height 3000, y 2950 and a row of 80, 3030 is too much and the
        // row opens a new page. One ending exactly at the bottom still fits. The header is not
        // repeated there.
        if (y + rowHeight > height) {
            writer.newPage();
            y = 0;
        }
        for (int c = 0; c < rects.size(); ++c) {
            const QRect cell = rects.at(c).translated(0, y);
            // The fill goes first, or it would cover the border and the text.
            if (header)
                painter.fillRect(cell, QColor(132, 151, 176));
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0), TableTextFlags, cells.value(c));
        }
        y += rowHeight;
    };
    drawRow(PinTableHeaders(), true);
    for (const QStringList &row : PinRows(m_design.pins))
        drawRow(row, false);
    // Ending the painter completes the PDF in the buffer, so bytes holds the entire document
    // before it is returned.
    painter.end();
    return bytes;
}

bool GenerateReport::ExportPinExcel()
{
    return Export({tr("Save Pins Configuration Excel"),
                   ProposedFile(QStringLiteral(".xlsx"), QStringLiteral("_PinConfiguration.xlsx")),
                   tr("Excel(*.xlsx)"), [this]() { return WorkbookBytes(); }, tr("Generate the excel finished!"),
                   tr(" Preview File  ")});
}

QByteArray GenerateReport::WorkbookBytes() const
{
    // The library writes to a file of its own; the user's file is replaced only by a whole one.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QByteArray();
    const QByteArray file = QFile::encodeName(scratch.filePath(QStringLiteral("pins.xlsx")));
    lxw_workbook *workbook = workbook_new(file.constData());
    if (!workbook)
        return QByteArray();
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);

    // A fill or size of 0 leaves the default in place, so black cannot be requested as a fill.
    // Horizontal and vertical alignment are separate settings, which is why the align call appears
    // twice.
    auto format = [workbook](uint32_t fill, bool bold, double size) {
        lxw_format *f = workbook_add_format(workbook);
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        format_set_border(f, LXW_BORDER_THIN);
        format_set_text_wrap(f);
        if (fill)
            format_set_bg_color(f, fill);
        if (bold)
            format_set_bold(f);
        if (size > 0)
            format_set_font_size(f, size);
        return f;
    };
    lxw_format *title = format(0x8497B0, true, 20);
    lxw_format *header = format(0x8497B0, true, 0);
    lxw_format *fixedRow = format(0xDCE6F1, false, 0);
    lxw_format *assignedRow = format(0, false, 0);

    const double widths[] = {15, 20, 20, 20, 25, 40};
    for (int c = 0; c < 6; ++c)
        worksheet_set_column(sheet, c, c, widths[c], nullptr);
    worksheet_merge_range(sheet, 0, 0, 0, 5, tr("Pins Configuration").toUtf8().constData(), title);
    worksheet_set_row(sheet, 0, 35, nullptr);
    const QStringList headers = PinTableHeaders();
    for (int c = 0; c < headers.size(); ++c)
        worksheet_write_string(sheet, 1, c, headers.at(c).toUtf8().constData(), header);
    worksheet_set_row(sheet, 1, 20, nullptr);

    // Rows count from 0 and the first two hold the title and the headers, so the first pin appears
    // as row 3 in the sheet.
    lxw_row_t row = 2;
    for (const QStringList &cells : PinRows(m_design.pins)) {
        // Cell 4 is the signal column, where PinRows puts the dash for fixed pins.
        lxw_format *f = cells.value(4) == QLatin1String("-") ? fixedRow : assignedRow;
        // The pin number is a number, so that the sheet sorts and filters it as one.
        bool number = false;
        const int pinNumber = cells.value(0).toInt(&number);
        for (int c = 0; c < cells.size(); ++c) {
            if (c == 0 && number)
                worksheet_write_number(sheet, row, c, pinNumber, f);
            else
                worksheet_write_string(sheet, row, c, cells.at(c).toUtf8().constData(), f);
        }
        ++row;
    }
    // Closing writes the file and also frees the workbook with its sheet and formats, even on an
    // error. None of those pointers may be used after this, and a return added further up would
    // have to close the workbook first.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return QByteArray();
    QFile written(QFile::decodeName(file));
    if (!written.open(QIODevice::ReadOnly))
        return QByteArray();
    // The contents are read before the locals are destroyed; the file then closes first and the
    // scratch folder is removed after it.
    return written.readAll();
}
