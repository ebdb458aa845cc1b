#include "ProComboBox.h"

#include "ModeOptionLooks.h"
#include "ProLabel.h"
#include "widgets/WidgetStyles.h"

#include <QBrush>
#include <QListView>
#include <QWheelEvent>

using ModeOptionLooks::ComboLook;

ProComboBox::ProComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setMaxVisibleItems(15);
    setFont(WidgetStyles::KitFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setView(new QListView(this));
    setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Base));
}

ProComboBox::ProComboBox(ProLabel *label, QString name, QString text, ModeCondition condition, ModeNote note,
                         QStringList semaphores, QWidget *parent)
    : ProComboBox(parent)
{
    m_label = label;
    Condition = condition;
    Name = name;
    Text = text;
    DisplayDiagnostic = condition.DisplayDiagnostic;
    DisplayNote = note.DisplayNote;
    Expression = condition.Expression;
    Semaphores = semaphores;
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
    item.Condition = ConditionOf(mode);
    item.Signals = mode.SignalList;
    m_items.append(item);
    addItem(item.text);
}

const ModeOptionItem *ProComboBox::ItemByUserName(const QString &text) const
{
    for (const ModeOptionItem &item : m_items) {
        if (item.UserName == text || item.UserNameCH == text)
            return &item;
    }
    return nullptr;
}

QString ProComboBox::GetItemNameByText(const QString &text) const
{
    const ModeOptionItem *item = ItemByUserName(text);
    return item ? item->Name : QString();
}

QString ProComboBox::GetItemDiagnosticByText(const QString &text) const
{
    const ModeOptionItem *item = ItemByUserName(text);
    return item ? item->DisplayDiagnostic : QString();
}

QList<ModeSignal> ProComboBox::GetItemSignalsByText(const QString &text) const
{
    const ModeOptionItem *item = ItemByUserName(text);
    return item ? item->Signals : QList<ModeSignal>();
}

void ProComboBox::SelectItemByName(const QString &name)
{
    if (name.isEmpty()) {
        setCurrentIndex(0);
        return;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).Name == name) {
            setCurrentIndex(i + 1);
            return;
        }
    }
}

QString ProComboBox::SignalIOMode(const QString &signalName) const
{
    const QString current = currentText();
    for (const ModeOptionItem &item : m_items) {
        if (item.text != current)
            continue;
        for (const ModeSignal &signal : item.Signals) {
            if (signal.Name == signalName)
                return signal.IOMode;
        }
        return QString();
    }
    return QString();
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

void ProComboBox::SetEnableState(bool enable)
{
    setEnabled(enable);
    if (enable) {
        setToolTip(DisplayNote);
        if (m_label) {
            m_label->setEnabled(true);
            m_label->setToolTip(DisplayNote);
        }
        setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Enabled));
        return;
    }
    setToolTip(DisplayDiagnostic + QLatin1Char('\n'));
    if (m_label) {
        m_label->setEnabled(false);
        m_label->setToolTip(DisplayDiagnostic + QLatin1Char('\n'));
    }
    setCurrentIndex(0);
    setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Disabled));
}

struct ProComboBox::ItemMark {
    QColor background;
    QColor foreground;
    int weight;
    bool usable;
};

void ProComboBox::MarkItem(const QString &itemText, const ItemMark &mark, const QString &toolTip)
{
    const int entry = findText(itemText, Qt::MatchExactly);
    if (entry >= 0) {
        QFont font = WidgetStyles::Arial(10, mark.weight);
        setItemData(entry, QBrush(mark.background), Qt::BackgroundRole);
        setItemData(entry, font, Qt::FontRole);
        setItemData(entry, toolTip, Qt::ToolTipRole);
        setItemData(entry, QBrush(mark.foreground), Qt::ForegroundRole);
        if (!mark.usable && currentText() == itemText)
            setCurrentIndex(0);
        SetItemAvailable(itemText, mark.usable);
    }
    int usable = 0;
    for (const ModeOptionItem &item : qAsConst(m_items))
        usable += item.Available ? 1 : 0;
    if (usable >= 1 && !isEnabled()) {
        setEnabled(true);
        setToolTip(DisplayNote);
        if (m_label) {
            m_label->setEnabled(true);
            m_label->setToolTip(DisplayNote);
        }
        setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Enabled));
    } else if (usable == 0 && isEnabled()) {
        SetEnableState(false);
        if (m_label)
            m_label->setEnabled(false);
        setCurrentIndex(0);
    }
}

void ProComboBox::MarkItemNormal(const QString &itemText)
{
    MarkItem(itemText, {QColor(255, 255, 255), QColor("black"), 50, true}, QString());
}

void ProComboBox::MarkItemConditionFalse(const QString &itemText)
{
    MarkItem(itemText, {QColor(207, 207, 208), QColor("gray"), 0, false},
             GetItemDiagnosticByText(itemText) + QLatin1Char('\n'));
}

void ProComboBox::MarkItemSignalsNotFound(const QString &itemText, DevicePinInfo *device)
{
    MarkItem(itemText, {QColor(255, 255, 0), QColor(70, 70, 70), 0, false},
             SignalsNotFoundText(itemText, device) + QLatin1Char('\n'));
}

void ProComboBox::MarkItemConflict(const QString &itemText, DevicePinInfo *device)
{
    MarkItem(itemText, {QColor(255, 0, 127), QColor(70, 70, 70), 0, false}, ConflictText(itemText, device));
}

// The reasons why the pins cannot take an item's signals are not worked out yet.
QString ProComboBox::SignalsNotFoundText(const QString &, DevicePinInfo *) const
{
    return QString();
}

QString ProComboBox::ConflictText(const QString &, DevicePinInfo *) const
{
    return QString();
}

bool ProComboBox::IsOwnSemaphore(const QString &name) const
{
    if (Semaphores.contains(name))
        return true;
    for (const ModeOptionItem &item : m_items) {
        if (item.Semaphores.contains(name))
            return true;
    }
    return false;
}

void ProComboBox::EnableSemaphore(const QStringList &names)
{
    QStringList granted;
    for (const QString &name : names) {
        if (!IsOwnSemaphore(name))
            granted.append(name);
    }
    if (granted.isEmpty())
        return;
    ReceivedSemaphores += granted;
    UpdateEnableState();
}

void ProComboBox::CancelSemaphore(const QStringList &names)
{
    bool removed = false;
    for (const QString &name : names) {
        if (!IsOwnSemaphore(name))
            removed = ReceivedSemaphores.removeOne(name) || removed;
    }
    if (removed)
        UpdateEnableState();
}

void ProComboBox::ClearReceivedSemaphores()
{
    ReceivedSemaphores.clear();
    UpdateEnableState();
}

// Conditions over semaphores are not evaluated yet: the box and its items are usable.
void ProComboBox::UpdateEnableState()
{
    UpdateOwnEnableState();
    for (const ModeOptionItem &item : qAsConst(m_items))
        MarkItemNormal(item.text);
}

void ProComboBox::UpdateOwnEnableState()
{
    SetEnableState(true);
    setToolTip(QString());
    if (m_label) {
        m_label->setEnabled(true);
        m_label->setToolTip(QString());
    }
}

void ProComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void ProComboBox::focusInEvent(QFocusEvent *event)
{
    setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Focused));
    QComboBox::focusInEvent(event);
}

void ProComboBox::focusOutEvent(QFocusEvent *event)
{
    setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Base));
    QComboBox::focusOutEvent(event);
}
