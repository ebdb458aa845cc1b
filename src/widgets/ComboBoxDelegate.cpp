#include "ComboBoxDelegate.h"

#include "CustomComboBox.h"

ComboBoxDelegate::ComboBoxDelegate(QObject *parent)
    : KitItemDelegate(parent)
{
}

void ComboBoxDelegate::SetCurrentRequest(DMARequest *request, QList<DMARequest *> requests)
{
    m_currentRequest = request;
    m_requests = requests;
}

bool ComboBoxDelegate::IsGeneratorRequest(const QString &channelText) const
{
    // A generator's name never reads like a channel; what blocks a channel is a generator
    // that already holds it.
    for (const DMARequest *request : m_requests) {
        if (request && request->kind == DMARequest::Generator && !request->channelName.isEmpty()
            && request->channelName == channelText)
            return true;
    }
    return false;
}

bool ComboBoxDelegate::IsHeldByPeripheral(const QString &channelText) const
{
    // A channel is never shared: a peripheral request in use keeps its channel to itself.
    for (const DMARequest *request : m_requests) {
        if (request && request != m_currentRequest && request->kind == DMARequest::Peripheral
            && request->state == DMARequest::InUse && request->channelName == channelText)
            return true;
    }
    return false;
}

QWidget *ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (!index.isValid())
        return KitItemDelegate::createEditor(parent, option, index);
    if (!m_currentRequest)
        return nullptr;
    switch (index.column()) {
    case RequestColumn: {
        auto *editor = new CustomComboBox(parent);
        editor->addItem(m_currentRequest->Name);
        return editor;
    }
    case ChannelColumn:
        return createChannelEditor(parent);
    case DirectionColumn:
    case PriorityColumn: {
        const RefParameter *parameter = FindParameter(m_currentRequest->parameters,
                                                      index.column() == DirectionColumn ? "Direction" : "Priority");
        return parameter ? CreateValueEditor(parent, *parameter) : nullptr;
    }
    default:
        return nullptr;
    }
}

QWidget *ComboBoxDelegate::createChannelEditor(QWidget *parent) const
{
    const RefParameter *instance = FindParameter(m_currentRequest->parameters, "Instance");
    if (!instance)
        return nullptr;
    QComboBox *editor = CreateValueEditor(parent, *instance);
    const bool generator = m_currentRequest->kind == DMARequest::Generator;
    for (int i = 0; i < instance->PossibleValues.size(); ++i) {
        const PossibleValue &value = instance->PossibleValues.at(i);
        // Another generator's channel, or for a generator a channel of another controller.
        const bool blocked =
            ((IsGeneratorRequest(value.DisplayComment) || IsHeldByPeripheral(value.DisplayComment))
             && value.DisplayComment != m_currentRequest->channelName)
            || (generator && !value.Value.contains(m_currentRequest->controller));
        // Listed but not choosable: no item flags in the combo box's model.
        if (blocked)
            editor->setItemData(i, 0, Qt::UserRole - 1);
    }
    return editor;
}
