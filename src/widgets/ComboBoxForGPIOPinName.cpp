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

void ComboBoxForGPIOPinName::SetPinList(const QList<PinNameChoice> &pins)
{
    m_pins = pins;
    // The items mirror the list; a second call does not leave the first call's items behind.
    clear();
    for (const PinNameChoice &pin : pins)
        addItem(pin.pinName);
    auto *items = qobject_cast<QStandardItemModel *>(model());
    if (!items)
        return;
    for (int i = 0; i < pins.size(); ++i) {
        QStandardItem *item = items->item(i);
        if (!pins.at(i).available) {
            item->setBackground(QColor(255, 0, 127));
            item->setFont(Arial(10));
            item->setToolTip(tr("This pin has already been used.") + "\n");
            item->setForeground(QColor(70, 70, 70));
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        } else {
            item->setBackground(Qt::white);
            item->setToolTip(QString());
            item->setForeground(Qt::black);
            item->setFlags(item->flags() | Qt::ItemIsSelectable);
        }
    }
}

void ComboBoxForGPIOPinName::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
