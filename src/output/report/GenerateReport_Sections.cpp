/*
 * Draws sections 1 to 5 of the report and the page with the important notice, reading the values
 * from m_design and painting them through the shared painter. The vertical position is kept in
 * posY: headings, tables and pictures start there, and the methods move it on by fixed steps.
 * Apart from the overview, each section opens its own page first. The small grids of the overview
 * are painted cell by cell, while the pin and project tables are turned into a ReportTable with
 * rows and handed to DrawTableRows. Cell texts travel as flat lists, row after row, so their order
 * and number must fit the column count.
 */
#include "GenerateReport.h"

#include "chipdb/UiLanguage.h"
#include "output/project/ProjectTables.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QVector>

namespace {
QString Today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}
} // namespace

// States other than 0 to 3 fall back to white. DrawPinTable reads a missing state as 0, so such a
// row gets the first colour and not white.
QColor GenerateReport::PinStateColor(int state)
{
    if (state == 0)
        return QColor(220, 230, 241);
    if (state == 1)
        return QColor(243, 233, 110);
    if (state == 2 || state == 3)
        return QColor(0, 200, 0);
    return QColor(255, 255, 255);
}

// Draws header and footer and sets posY itself instead of calling StartNewPage, so the painter
// must already stand on an empty page.
void GenerateReport::DrawOverview(QPainter *painter)
{
    DrawPageHeader(painter);
    DrawPageFooter(painter);
    posY = pageTop;
    DrawSectionHeading(painter, QStringLiteral("1 ") + tr("Overview"), false);
    posY += 100;
    DrawSectionHeading(painter, QStringLiteral("1.1 ") + tr("Project"), true);
    posY += 100;
    const QStringList project = {
        tr("Project Name"),   m_design.project.projectName,
        tr("Generated with"), tr("VN48 ForgeBoard V") + m_design.programVersion,
        tr("Date"),           Today(),
    };
    DrawGridTable(painter, posY, margin, project.size() / 2, 2, 100, fontGrid, project);
    // DrawGridTable does not move posY. The 400 cover the three project rows of 100 each and a gap
    // of 100, so another row needs a larger step here.
    posY += 400;
    DrawSectionHeading(painter, QStringLiteral("1.2 ") + tr("MCU Information"), true);

    const int pid = int(m_design.pid);
    const QString flash = QString::number(FlashSizeFromPid(pid)) + QLatin1String("KB");
    QString sram;
    QString maxSram;
    // The catalogue's SRAM text is preferred, and the size derived from the pid stands in when
    // there is no record. With 96KB and a maximum of 224KB the cell reads "Default: 96KB    Max:
    // 224KB"; without a maximum it is the plain size.
    if (FindMcuSram(&sram, &maxSram)) {
        if (!maxSram.isEmpty())
            sram = tr("Default: ") + sram + QLatin1String("    ") + tr("Max: ") + maxSram;
    } else {
        sram = QString::number(SramSizeFromPid(pid)) + QLatin1String("KB");
    }
    const ReportCatalogueRecord &catalogue = m_design.catalogue;
    const QStringList mcu = {
        tr("Product Line"),  catalogue.productLine,
        tr("Device Series"), seriesName,
        tr("Device"),        deviceName,
        tr("Core"),          catalogue.found ? catalogue.mcu.Core : QString(),
        tr("Frequency"),     catalogue.found ? catalogue.mcu.Frequency : QString(),
        tr("Package"),       catalogue.found ? catalogue.mcu.Package : QString(),
        tr("Flash"),         flash,
        tr("SRAM"),          sram,
    };
    posY += 100;
    DrawGridTable(painter, posY, margin, mcu.size() / 2, 2, 100, fontGrid, mcu);
}

// Leaves both strings untouched when it returns false, so the caller can fill in its own value.
bool GenerateReport::FindMcuSram(QString *sram, QString *maxSram) const
{
    if (!m_design.catalogue.found)
        return false;
    *sram = m_design.catalogue.mcu.SRAM;
    *maxSram = m_design.catalogue.mcu.MaxSRAM;
    return true;
}

// Paints equal cells straight at the given position, without a page break and without moving posY,
// so the caller has to make sure that the grid fits. A cell beyond the end of the list is drawn
// empty.
void GenerateReport::DrawGridTable(QPainter *painter, int top, int left, int rows, int columns, int rowHeight,
                                   const QFont &font, const QStringList &cells)
{
    painter->setFont(font);
    SetTablePen(painter);
    // The width left between two equal side margins is shared out: with pageWidth 2100, left 50
    // and two columns, each cell is 1000 wide. The number of columns must not be 0.
    const int cellWidth = (pageWidth - 2 * left) / columns;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRect cell(left + c * cellWidth, top + r * rowHeight, cellWidth, rowHeight);
            painter->drawRect(cell);
            painter->drawText(cell, Qt::AlignCenter, cells.value(r * columns + c));
        }
}

void GenerateReport::DrawPinout(QPainter *painter)
{
    StartNewPage(painter);
    DrawSectionHeading(painter, QStringLiteral("2 ") + tr("Pinout Configuration"), false);
    posY += 300;
    const QImage &picture = m_design.pinoutPicture;
    // A null picture has width 0 and would make the scale below a division by zero. The section
    // then consists of its heading.
    if (picture.isNull() || picture.width() <= 5)
        return;
    const double scale = double(pageWidth - 400) / picture.width();
    const QImage scaled = picture.scaled(int(picture.width() * scale), int(picture.height() * scale),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The five rightmost pixel columns of the scaled picture are cut off. The position is still
    // worked out from the uncut width, which is about pageWidth - 400, so the left edge comes out
    // at 200.
    const QImage cut = scaled.copy(0, 0, scaled.width() - 5, scaled.height());
    painter->drawImage(QPoint((pageWidth - scaled.width() - 400) / 2 + 200, posY), cut);
}

void GenerateReport::DrawPinsConfiguration(QPainter *painter)
{
    StartNewPage(painter);
    DrawSectionHeading(painter, QStringLiteral("3 ") + tr("Pins Configuration"), false);
    posY += 100;
    const QStringList headers = {tr("Pin Number"), tr("Pin Name"), tr("Pin Type"), tr("GPIO Structure"),
                                 tr("Signal Name"), tr("Label")};
    QStringList cells;
    QList<int> states;
    const QList<ReportPinRow> rows = PinRows(m_design.pins);
    // Cells and states are collected in step. DrawPinTable finds a row by multiplying its index by
    // the number of headers, so a row with more or fewer than six cells would shift all rows after
    // it.
    for (const ReportPinRow &row : rows) {
        cells += row.cells;
        states.append(row.state);
    }
    DrawPinTable(painter, margin, rows.size(), headers.size(), 80, headers, cells, states);
    for (const QString &note : GetSeriesPinNotes()) {
        posY += 100;
        DrawFittedText(painter, margin, pageWidth, 90, fontNote, note, 100, 110, 50);
    }
}

void GenerateReport::DrawPinTable(QPainter *painter, int left, int rows, int columns, int rowHeight,
                                  const QStringList &headers, const QStringList &cells, const QList<int> &states)
{
    // The first column is fixed at 300. With pageWidth 2000, left 100 and six columns, the room is
    // 1500 and the common width 300; a signal column of 500 leaves 250 for each of the other four.
    // At least three columns are needed, as the width is also divided by columns - 2.
    const int room = pageWidth - 2 * left - 300;
    const int common = room / (columns - 1);
    // The signal column takes the width of its widest single name, so that no name is broken
    // over two lines; the other columns share what is left.
    painter->setFont(fontTableCell);
    int signalWidth = common;
    for (int i = 0; i < rows; ++i)
        for (const QString &name : cells.value(i * columns + columns - 2).split(QStringLiteral("; ")))
            signalWidth = qMax(signalWidth, painter->fontMetrics().horizontalAdvance(name + QLatin1Char(';')) + 20);
    // The cap at half the room keeps one very long signal name from squeezing out the other
    // columns.
    signalWidth = qMin(signalWidth, room / 2);
    const int others = (room - signalWidth) / (columns - 2);
    ReportTable table;
    table.left = left;
    table.widths = {300};
    for (int c = 1; c < columns; ++c)
        table.widths.append(c == columns - 2 ? signalWidth : others);
    // The signals make a row tall; its label then gets a blank where it may wrap.
    table.longAbove = QVector<int>(columns, 0).toList();
    table.longAbove[columns - 2] = signalWidth;
    table.rowHeight = rowHeight;
    table.font = fontTableCell;
    table.blank = ReportTable::Blank::WhenTall;
    DrawHeaderRow(painter, left, table.widths, rowHeight, headers);
    QList<ReportTableRow> tableRows;
    for (int i = 0; i < rows; ++i)
        tableRows.append({cells.mid(i * columns, columns), PinStateColor(states.value(i))});
    DrawTableRows(painter, table, tableRows);
}

void GenerateReport::DrawClockTree(QPainter *painter)
{
    StartNewPage(painter);
    DrawSectionHeading(painter, QStringLiteral("4 ") + tr("Clock Tree Configuration"), false);
    posY += 100;
    // A series without a clock page has its heading only.
    if (m_design.clockPicture.isNull())
        return;
    // The quarter turn swaps width and height, so the sizes used from here on must come from the
    // turned picture and not from clockPicture.
    const QImage upright =
        m_design.clockPicture.transformed(QTransform().rotate(270), Qt::SmoothTransformation);
    qCDebug(lcReport) << "scaled before:" << upright.width() << upright.height();
    const float scale = float(pageWidth - 100) / upright.width();
    QImage placed;
    int x = 50;
    if (upright.height() * scale > pageWidth - 280) {
        const int height = pageHeight - 380;
        const int width = int(upright.width() * (float(height) / upright.height()));
        placed = upright.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // The picture is centred in the page width less 50 on either side. With pageWidth 2100 and
        // a width of 1250 the left edge is (2100 - 1250 - 100) / 2 + 50 = 425.
        x = (pageWidth - width - 100) / 2 + 50;
    } else {
        placed = upright.scaled(pageWidth - 100, int(upright.height() * scale), Qt::IgnoreAspectRatio,
                                Qt::FastTransformation);
    }
    painter->drawImage(QPoint(x, posY), placed);
}

void GenerateReport::DrawSoftwareProject(QPainter *painter)
{
    StartNewPage(painter);
    DrawSectionHeading(painter, QStringLiteral("5 ") + tr("Software Project"), false);
    posY += 100;
    DrawSectionHeading(painter, QStringLiteral("5.1 ") + tr("Project Settings"), true);
    posY += 100;
    const ReportProjectValues &project = m_design.project;
    // The firmware cell shows just the last part of the path, so separators are converted first
    // for fileName() to find it. Heap and stack sizes are shown in hexadecimal, 512 as 0x200.
    const QStringList cells = {
        tr("Project Name"),                      project.projectName,
        tr("Project Folder"),                    project.projectFolder,
        tr("Toolchain/IDE"),                     project.toolchainDisplayName,
        tr("Firmware Package Name and Version"), QFileInfo(QDir::fromNativeSeparators(project.firmwarePath)).fileName(),
        tr("Minimum Heap Size"),                 QLatin1String("0x") + QString::number(uint(project.minHeapSize), 16),
        tr("Minimum Stack Size"),                QLatin1String("0x") + QString::number(uint(project.minStackSize), 16),
    };
    DrawNameValueTable(painter, margin, cells.size() / 2 + 1, 2, 80, {tr("Name"), tr("Value")}, cells);
}

// The row count includes the header, hence the + 1 at the call and the loop from 1. Row r takes
// its cells from (r - 1) * columns.
void GenerateReport::DrawNameValueTable(QPainter *painter, int left, int rows, int columns, int rowHeight,
                                        const QStringList &headers, const QStringList &cells)
{
    const int common = (pageWidth - 2 * left - 800) / (columns - 1);
    ReportTable table;
    table.left = left;
    table.widths = {800};
    for (int c = 1; c < columns; ++c)
        table.widths.append(common);
    table.longAbove = {0, common};
    table.rowHeight = rowHeight;
    table.font = fontTableCell;
    // Folder paths may hold no blank at which to wrap, so a break is allowed at any character.
    table.wrap = QTextOption::WrapAnywhere;
    DrawHeaderRow(painter, left, table.widths, rowHeight, headers);
    QList<ReportTableRow> tableRows;
    for (int r = 1; r < rows; ++r)
        tableRows.append({cells.mid((r - 1) * columns, columns), AlternateFill(r - 1)});
    DrawTableRows(painter, table, tableRows);
}

// The texts are translation keys, and tr() returns the key itself when no translation is loaded,
// so a new language needs entries for all of them. The starting height and the header's indent
// depend on the language flag.
void GenerateReport::DrawImportantNotice(QPainter *painter)
{
    StartNewPage(painter);
    const bool english = UiLanguageFlag == 0;
    posY = english ? 1750 : 2050;
    DrawFittedText(painter, margin + (english ? 270 : 780), pageWidth, 90, fontItem, tr("IMPORTANT_NOTICE_HEADER"),
                   100, 110, 50);
    posY += 100;
    const QString paragraphs[] = {tr("IMPORTANT_NOTICE_1"), tr("IMPORTANT_NOTICE_2"), tr("IMPORTANT_NOTICE_3"),
                                  tr("IMPORTANT_NOTICE_4"), tr("IMPORTANT_NOTICE_5")};
    for (const QString &paragraph : paragraphs) {
        DrawFittedText(painter, margin + 35, pageWidth, 90, fontSmall, paragraph, 50, 145, 55);
        posY += 100;
    }
    DrawFittedText(painter, margin + 800, pageWidth, 90, fontSmall, tr("IMPORTANT_NOTICE_FOOTER"), 50, 145, 55);
}
