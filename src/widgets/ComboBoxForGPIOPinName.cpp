/*
 * Fills a combo box with pin names and gives each entry a free or a used appearance, which can be
 * switched later by name. Both marking methods look up the entry by its text and leave the change
 * to one shared helper.
 */
#include "ComboBoxForGPIOPinName.h"

#include "WidgetStyles.h"

#include <QStandardItemModel>
#include <QWheelEvent>

using namespace WidgetStyles;

ComboBoxForGPIOPinName::ComboBoxForGPIOPinName(QWidget *parent)
    : StyledComboBox(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(KitFont());
    ComboLook look{"1px", Blue, "black", "6px", ItemView::None, Arrow::Blue, true};
    setStyleSheet(Combo(look));
}

void ComboBoxForGPIOPinName::SetPinNames(const QList<PinNameChoice> &pins)
{
    // Keeps the list as given: later marks change the entries alone, not the availability stored
    // here.
    m_pins = pins;
    for (const PinNameChoice &pin : pins)
        addItem(pin.pinName);
    for (const PinNameChoice &pin : pins) {
        if (pin.available)
            MarkPinFree(pin.pinName);
        else
            MarkPinUsed(pin.pinName);
    }
}

void ComboBoxForGPIOPinName::MarkPinUsed(const QString &pinName)
{
    MarkItem(findText(pinName, Qt::MatchExactly | Qt::MatchCaseSensitive), false);
}

void ComboBoxForGPIOPinName::MarkPinFree(const QString &pinName)
{
    MarkItem(findText(pinName, Qt::MatchExactly | Qt::MatchCaseSensitive), true);
}

// An index of -1, which findText gives for an unknown name, changes nothing.
void ComboBoxForGPIOPinName::MarkItem(int index, bool free)
{
    auto *items = qobject_cast<QStandardItemModel *>(model());
    QStandardItem *item = (items && index >= 0) ? items->item(index) : nullptr;
    if (!item)
        return;
    if (!free) {
        item->setBackground(QColor(255, 0, 127));
        item->setFont(Arial(10, 0));
        item->setToolTip(tr("This pin has already been used.") + "\n");
        item->setForeground(QColor(70, 70, 70));
        // The entry stays enabled and listed, but can't be selected.
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    } else {
        item->setBackground(Qt::white);
        item->setFont(Arial(10, 50));
        item->setToolTip(QString());
        item->setForeground(QColor("black"));
        item->setFlags(item->flags() | Qt::ItemIsSelectable);
    }
}

void ComboBoxForGPIOPinName::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent, so scrolling over the box doesn't change the
    // pin.
    event->ignore();
}
