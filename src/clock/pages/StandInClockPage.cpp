/*
 * Shows a note in place of an editable clock tree and carries the opened design's clock element
 * from load to save. The model is worked out once, on construction, and loading a design fills the
 * keeper without touching it.
 */
#include "StandInClockPage.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

StandInClockPage::StandInClockPage(int kind, QWidget *parent)
    : VN48MCUPLL(kind, parent, false)
    , note(new QLabel(this))
{
    note->setWordWrap(true);
    note->setContentsMargins(12, 8, 12, 8);
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(0, note);
    model.UpdateClockTree();
    // The label was made without text; this fills it.
    RetranslateUi();
}

void StandInClockPage::RetranslateUi()
{
    note->setText(tr("The clock tree of this series cannot be edited in this version; it keeps its default "
                     "settings or those of the opened design file."));
}

QString StandInClockPage::Note() const
{
    return note->text();
}

void StandInClockPage::LoadClockConfig(QString designFilePath)
{
    kept.Load(designFilePath, QStringLiteral("ClockConfiguration"));
}

bool StandInClockPage::SaveClockConfig(QString, QXmlStreamWriter *writer)
{
    // Checked first, since both branches below write.
    if (!writer)
        return false;
    // Also the state after ResetConfig, which clears the keeper.
    if (kept.IsEmpty()) {
        // The default settings: nothing of them differs from what a new design has.
        writer->writeEmptyElement(QStringLiteral("ClockConfiguration"));
        return true;
    }
    return kept.Save(writer);
}
