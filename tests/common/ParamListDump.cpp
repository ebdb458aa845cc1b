/*
 * Describes a parameter panel in text, first its list and then the panel's own data. Groups and
 * rows come out in list order, each row with its caption, its editor's state and whether it is
 * hidden. Status, parameters and semaphores are read from the panel itself, so a row that
 * disagrees with its parameter shows up as a difference between the two parts.
 */
#include "ParamListDump.h"

#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"

#include <QComboBox>
#include <QLabel>

QStringList ParamListDump(ParamSettingWidget *panel)
{
    QStringList lines;
    ParamGroupList *list = panel->List();
    // Fetched once before the loop, as the measure of which items count as rows.
    const QList<OneParamWidget *> rows = list->Rows();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // Neither a header nor one of the list's rows: kept aside, not shown.
        if (!list->IsHeader(item) && !rows.contains(list->RowOf(item)))
            continue;
        if (list->IsHeader(item)) {
            lines << QString("group %1 red %2 folded %3")
                         .arg(item->text())
                         .arg(item->foreground().color() == QColor(255, 0, 0))
                         .arg(list->IsGroupFolded(item->text()));
            continue;
        }
        OneParamWidget *row = list->RowOf(item);
        // Stays empty for a row with neither editor. Were a row to have both, the line edit's
        // description would replace the combo box's.
        QString editor;
        if (CustomComboBox *combo = row->ComboBox())
            editor = QString("list %1 of %2 enabled %3 error %4")
                         .arg(combo->currentText())
                         .arg(combo->count())
                         .arg(combo->isEnabled())
                         .arg(combo->ErrorState());
        if (CustomLineEdit *edit = row->LineEdit())
            editor = QString("text %1 enabled %2 valid %3").arg(edit->text()).arg(edit->isEnabled()).arg(edit->ValidState());
        // The type choice is added to the editor's text and does not replace it.
        if (QComboBox *kind = row->TypeChoice())
            editor += " " + kind->currentText();
        // A hidden row is still listed, with "hidden 1" at its end.
        lines << QString("row %1 | %2 %3 | %4 hidden %5")
                     .arg(row->GetRefParameter().Name, row->CaptionText())
                     .arg(row->Caption()->isEnabled())
                     .arg(editor)
                     .arg(item->isHidden());
    }
    lines << QString("status %1").arg(int(panel->GetParamStatus()));
    for (const RefParameter &param : panel->GetParamList())
        lines << QString("%1 = %2 (%3)").arg(param.Name, param.CurrentValue).arg(param.CurrentValueType);
    lines << "semaphores " + panel->ReceivedSemaphores().join(',');
    return lines;
}
