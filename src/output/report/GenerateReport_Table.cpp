// The one table routine of the report's tables: header row, rows with their fills, tall rows,
// page breaks without a repeated header.

#include "GenerateReport.h"

#include <QPainter>

namespace {
const QColor HeaderFill(120, 140, 160);
} // namespace

QColor GenerateReport::AlternateFill(int index)
{
    return index % 2 ? QColor(230, 230, 230) : QColor(255, 255, 255);
}

void GenerateReport::DrawHeaderRow(QPainter *painter, int left, const QList<int> &widths, int rowHeight,
                                   const QStringList &headers)
{
    DrawHeaderRow(painter, left, widths, rowHeight, headers, fontTableHeader, false);
}

void GenerateReport::DrawHeaderRow(QPainter *painter, int left, const QList<int> &widths, int rowHeight,
                                   const QStringList &headers, const QFont &font, bool wrap)
{
    SetTablePen(painter);
    painter->setBrush(QBrush(HeaderFill, Qt::SolidPattern));
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    int x = left;
    for (int c = 0; c < widths.size(); ++c) {
        const QRect cell(x, posY, widths.at(c), rowHeight);
        painter->drawRect(cell);
        QFont fitted = font;
        painter->setFont(fitted);
        // A caption that may not wrap and is wider than its column is set smaller rather than cut off.
        while (!wrap && fitted.pointSizeF() > 4 && IsWiderThan(painter, headers.value(c), cell.width() - 10)) {
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
            painter->setFont(fitted);
        }
        painter->drawText(cell, headers.value(c), option);
        x += widths.at(c);
    }
    posY += rowHeight;
}

GenerateReport::TablePart GenerateReport::DrawTableRows(QPainter *painter, const ReportTable &table,
                                                        const QList<ReportTableRow> &rows,
                                                        const std::function<void(TablePart)> &beforeBreak)
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(table.wrap);
    const int columns = table.widths.size();
    TablePart part{posY, 0};
    for (const ReportTableRow &row : rows) {
        auto setUp = [&]() {
            painter->setFont(table.font);
            SetTablePen(painter);
            painter->setBrush(QBrush(row.fill, Qt::SolidPattern));
        };
        setUp();
        // Cells past the table's columns are not drawn.
        const int drawn = qMin(row.cells.size(), columns);
        bool tall = false;
        for (int c = 0; c < drawn; ++c)
            tall = tall || (table.longAbove.value(c) > 0 && IsWiderThan(painter, row.cells.at(c), table.longAbove.value(c)));
        const int height = tall ? 2 * table.rowHeight : table.rowHeight;
        // The whole row goes onto the next page; the header is not repeated there.
        if (margin + posY + height >= pageHeight - bottomReserve) {
            if (beforeBreak)
                beforeBreak(part);
            StartNewPage(painter);
            setUp();
            part = TablePart{posY, 0};
        }
        int x = table.left;
        for (int c = 0; c < drawn; ++c) {
            QString text = row.cells.at(c);
            int width = table.widths.at(c);
            const bool last = c == drawn - 1;
            if (last && row.spanLast)
                for (int rest = c + 1; rest < columns; ++rest)
                    width += table.widths.at(rest);
            // A long last cell gets a blank in its middle, where it may wrap.
            if (last && c == columns - 1
                && ((table.blank == ReportTable::Blank::WhenTall && tall)
                    || (table.blank == ReportTable::Blank::WhenLong && IsWiderThan(painter, text, width))))
                text.insert(text.size() / 2, QLatin1Char(' '));
            const QRect cell(x, posY, width, height);
            painter->drawRect(cell);
            painter->drawText(cell, text, option);
            x += width;
        }
        posY += height;
        part.height += height;
    }
    return part;
}
