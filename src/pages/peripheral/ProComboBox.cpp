#include "ProComboBox.h"

#include "widgets/WidgetStyles.h"

#include <QListView>
#include <QWheelEvent>

using namespace WidgetStyles;

ProComboBox::ProComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setMaxVisibleItems(15);
    setFont(KitFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setView(new QListView(this));
    applyLook(false);
}

void ProComboBox::applyLook(bool focused)
{
    ComboLook look{"1px", Blue, "black", "6px", ItemView::None, Arrow::Blue, true};
    if (focused) {
        look.width = "2px";
        look.text = FocusText;
    }
    setStyleSheet(Combo(look));
}

void ProComboBox::AddTextItem(const QString &text)
{
    addItem(text);
}

void ProComboBox::AddModeItem(const SubModeInfo &mode)
{
    ModeOptionItem item;
    item.Name = mode.Name;
    item.text = mode.DisplayUserName.isEmpty() ? mode.Name : mode.DisplayUserName;
    item.UserName = mode.UserName;
    item.UserNameCH = mode.UserNameCH;
    item.DisplayDiagnostic = mode.DisplayDiagnostic;
    item.Diagnostic = mode.Diagnostic;
    item.DiagnosticCH = mode.DiagnosticCH;
    item.Semaphores = mode.Semaphores;
    item.Signals = mode.SignalList;
    m_items.append(item);
    addItem(item.text);
}

void ProComboBox::SetItemAvailable(const QString &itemText, bool available)
{
    for (ModeOptionItem &item : m_items) {
        if (item.text == itemText)
            item.Available = available;
    }
}

bool ProComboBox::IsItemAvailable(int comboIndex) const
{
    const int item = comboIndex - 1;
    if (item < 0 || item >= m_items.size())
        return true;
    return m_items.at(item).Available;
}

void ProComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void ProComboBox::focusInEvent(QFocusEvent *event)
{
    applyLook(true);
    QComboBox::focusInEvent(event);
}

void ProComboBox::focusOutEvent(QFocusEvent *event)
{
    applyLook(false);
    QComboBox::focusOutEvent(event);
}
