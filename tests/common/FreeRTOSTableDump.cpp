/*
 * Turns the widgets of a page into plain text lines, so that two states of it compare as string
 * lists. The table comes first, its captions and then a line per row, followed by a line for each
 * of the two buttons and, on a heap-usage page, a line per list entry. Missing widgets and empty
 * cells read "-", which keeps the columns of a line in place.
 */
#include "FreeRTOSTableDump.h"

#include "pages/middleware/freertos/FreeRTOS_HeapUsage_Config.h"
#include "pages/peripheral/OneParamWidget.h"
#include "widgets/CustomLineEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString Button(const QPushButton *button)
{
    if (!button)
        return QStringLiteral("-");
    // The style sheet is reduced to one word: "gray" when that word occurs in it, otherwise
    // "blue". The enabled state prints as 1 or 0.
    return QString("%1/%2/%3/%4")
        .arg(button->text())
        .arg(button->isEnabled())
        .arg(button->toolTip(), button->styleSheet().contains(QLatin1String("gray")) ? "gray" : "blue");
}

QString Cell(QTableWidget *table, int row, int column)
{
    // A choice cell is a widget laid over the table, so it is looked for before the item.
    // "combo[a,b@1]" means b is chosen; an index of -1 means none is.
    if (auto *combo = qobject_cast<QComboBox *>(table->cellWidget(row, column))) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return "combo[" + items.join(',') + "@" + QString::number(combo->currentIndex()) + "]";
    }
    const QTableWidgetItem *item = table->item(row, column);
    if (!item)
        return QStringLiteral("-");
    return QString("%1|%2|%3|%4")
        .arg(item->text())
        .arg(bool(item->flags() & Qt::ItemIsEditable))
        .arg(item->foreground().color().name(), item->toolTip());
}

} // namespace

QStringList FreeRTOSTableDump(FreeRTOSTablePage *page)
{
    QStringList lines;
    if (QTableWidget *table = page->GetTableWidget()) {
        QStringList columns;
        for (int c = 0; c < table->columnCount(); ++c)
            columns << table->horizontalHeaderItem(c)->text() + "|" + table->horizontalHeaderItem(c)->toolTip();
        lines << columns.join(';');
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << Cell(table, r, c);
            lines << cells.join(';');
        }
    }
    lines << "add " + Button(page->GetAddButton()) << "delete " + Button(page->GetDeleteButton());
    // The cast gives null for the other pages, whose dump ends with the buttons.
    if (auto *heap = qobject_cast<FreeRTOS_HeapUsage_Config *>(page)) {
        FreeRTOSHeapUsageList *list = heap->GetListWidget();
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            QString line = QString("%1|%2|%3").arg(item->text()).arg(item->isHidden()).arg(item->foreground().color().name());
            // An entry without a row widget keeps its three fields; a row without a line edit ends
            // in a bare "|".
            if (OneParamWidget *row = list->RowOf(item))
                line += "|" + row->CaptionText() + "|"
                    + (row->LineEdit() ? row->LineEdit()->text() + "|" + row->LineEdit()->styleSheet() : QString());
            lines << line;
        }
    }
    return lines;
}
