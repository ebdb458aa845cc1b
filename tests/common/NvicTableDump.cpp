/*
 * Writes an interrupt table as text, reading the widgets set into its cells rather than table
 * items. The first line tells whether the table is shown and describes the columns; one line per
 * row follows. Hidden rows and columns stay in the dump with a mark, so hiding one changes the
 * text but not the number of lines.
 */
#include "NvicTableDump.h"

#include "pages/system/NVIC_Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

namespace {

QString Enabled(const QWidget *widget)
{
    return widget->isEnabled() ? QString() : QStringLiteral("/off");
}

QString Cell(QWidget *cell)
{
    if (!cell)
        return QStringLiteral("-");
    if (auto *label = qobject_cast<QLabel *>(cell))
        return "label[" + label->text() + "|" + label->toolTip() + Enabled(label) + "]";
    if (auto *combo = qobject_cast<QComboBox *>(cell)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return "combo[" + items.join(',') + "@" + QString::number(combo->currentIndex()) + Enabled(combo) + "]";
    }
    // The check box is searched for among the children, as it sits inside a container widget. A
    // widget of no known kind reads "?", an empty cell "-".
    if (auto *box = cell->findChild<QCheckBox *>())
        return QString("box[%1%2]").arg(box->isChecked()).arg(Enabled(box));
    return QStringLiteral("?");
}

} // namespace

QStringList NvicTableDump(const NVIC_Settings *settings)
{
    QTableWidget *table = settings->Table();
    // isHidden() stays false for a child widget whose window is not open yet, so the dump does not
    // need the window on screen.
    QStringList columns{QString("shown %1").arg(!table->isHidden())};
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(column);
        // Qt gives a hidden column the width 0, so it reads like "Name:0/hidden".
        columns << QString("%1:%2%3")
                       .arg(header ? header->text() : QString())
                       .arg(table->columnWidth(column))
                       .arg(table->isColumnHidden(column) ? "/hidden" : "");
    }
    QStringList lines{columns.join(' ')};
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells{QString("%1%2").arg(row).arg(table->isRowHidden(row) ? " hidden" : "")};
        for (int column = 0; column < table->columnCount(); ++column)
            cells << Cell(table->cellWidget(row, column));
        lines << cells.join(' ');
    }
    return lines;
}
