#include "GPIO_Configuration.h"

#include "pages/StandInPage.h"

#include "chipdb/XmlDocumentFile.h"
#include "design/DevicePinInfo.h"
#include "pinview/Enter_UserLabel_Dialog.h"

#include <QDomDocument>
#include "services/MessageService.h"

#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {
const QLatin1String LabelParameter("Label");
enum Column { NumberColumn, PinNameColumn, SignalColumn, LabelColumn };
} // namespace

GPIO_Configuration::GPIO_Configuration(QString, QString, IPListItem item, DevicePinInfo *pinModel,
                                       XmlElementNode, QWidget *parent)
    : QWidget(parent), m_item(item), m_pinModel(pinModel)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new StandInPage(this);
    layout->addWidget(m_panel);
    connect(m_panel->Table(), &QTableWidget::itemChanged, this, &GPIO_Configuration::LabelCellEdited);
    RetranslateUi();
}

void GPIO_Configuration::SetPinList(QList<PinConfigRecord *> pins)
{
    m_pins = pins;
    RefreshTable();
}

void GPIO_Configuration::SetPeripheralGpioSettings(QList<GPIOSettingWidget *> settings)
{
    if (settings != m_peripheralGpioSettings)
        m_peripheralGpioSettings = settings;
}

void GPIO_Configuration::RefreshTabs()
{
    RefreshTable();
}

void GPIO_Configuration::RefreshTable()
{
    // Signals and labels as the pin model holds them now; the rows only name the pins.
    QList<QStringList> rows;
    QList<int> labelled;
    for (const PinConfigRecord *pin : qAsConst(m_pins)) {
        const PinAssignment assigned =
            m_pinModel ? m_pinModel->AssignmentOfPin(pin->packagePinName) : PinAssignment();
        if (!assigned.signalNames.isEmpty())
            labelled.append(rows.size());
        rows.append({QString::number(pin->pinNumber), pin->packagePinName,
                     assigned.signalNames.join(QLatin1Char(';')), assigned.userLabel});
    }
    const QSignalBlocker quiet(m_panel->Table());
    m_panel->SetTable({tr("Pin Number"), tr("Pin Name"), tr("Signal"), tr("User Label")}, rows);
    m_panel->SetEditableCells(LabelColumn, labelled);
}

void GPIO_Configuration::LabelCellEdited(QTableWidgetItem *item)
{
    if (!item || item->column() != LabelColumn)
        return;
    QTableWidget *table = m_panel->Table();
    const QString typed = item->text();
    QString label = DevicePinInfo::ValidLabelPrefix(typed);
    if (label != typed) {
        MessageService::instance().error(nullptr, Enter_UserLabel_Dialog::LabelRuleText());
        const QSignalBlocker quiet(table);
        item->setText(label);
    }
    const QTableWidgetItem *pinName = table->item(item->row(), PinNameColumn);
    const QTableWidgetItem *signalName = table->item(item->row(), SignalColumn);
    if (!pinName || !signalName)
        return;
    // A keyword, or a label another pin carries: refused, the pin keeps its label.
    const QString refusal =
        label.isEmpty() ? QString() : Enter_UserLabel_Dialog::LabelRefusal(m_pinModel, pinName->text(), label);
    if (!refusal.isEmpty()) {
        if (label == typed || refusal != Enter_UserLabel_Dialog::LabelRuleText())
            MessageService::instance().error(nullptr, refusal);
        const QSignalBlocker quiet(table);
        item->setText(m_pinModel ? m_pinModel->AssignmentOfPin(pinName->text()).userLabel : QString());
        return;
    }
    emit SendGPIOSignalsUserLabelChange(pinName->text(), signalName->text(), label);
}

void GPIO_Configuration::RetranslateUi()
{
    m_panel->SetTitle(tr("GPIO Configuration"));
    m_panel->SetDescription(StandInPage::AboutOf(m_item));
    m_panel->SetNote(tr("The pins that can carry a signal. A pin's user label can be typed in its row; its GPIO "
                        "settings cannot be changed in this version."));
    RefreshTable();
}

void GPIO_Configuration::ReceivePinCurrentSignal(QString, int) {}

void GPIO_Configuration::ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool, QString)
{
    m_pinModel = pinModel;
    FollowMovedSignals();
    RefreshTable();
}

void GPIO_Configuration::FollowMovedSignals()
{
    if (!m_pinModel)
        return;
    const QStringList pins = m_keptSignals.keys();
    for (const QString &pinName : pins) {
        const QString signalName = m_keptSignals.value(pinName).section(QLatin1Char(';'), 0, 0);
        if (signalName.isEmpty() || m_pinModel->AssignmentOfPin(pinName).signalNames.contains(signalName))
            continue;
        for (const MCUPinsBaseInfo &pin : qAsConst(m_pinModel->pinsList)) {
            const PinAssignment now = DevicePinInfo::AssignmentOf(pin);
            if (pin.PinName == pinName || !now.signalNames.contains(signalName) || m_keptSignals.contains(pin.PinName))
                continue;
            m_keptSignals.insert(pin.PinName, m_keptSignals.take(pinName));
            m_keptParameters.insert(pin.PinName, m_keptParameters.take(pinName));
            break;
        }
    }
}


void GPIO_Configuration::ResetConfig()
{
    m_showType.clear();
    m_keptParameters.clear();
    m_keptSignals.clear();
}

bool GPIO_Configuration::SaveGPIOConfig(QXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    struct Entry {
        QString signalName, pinName, label;
        QList<QPair<QString, QString>> parameters;
    };
    QList<Entry> entries;
    if (m_pinModel) {
        for (const MCUPinsBaseInfo &pin : qAsConst(m_pinModel->pinsList)) {
            const PinAssignment assigned = DevicePinInfo::AssignmentOf(pin);
            if (assigned.signalNames.isEmpty())
                continue;
            const QList<QPair<QString, QString>> parameters = m_keptParameters.value(pin.PinName);
            if (parameters.isEmpty() && assigned.userLabel.trimmed().isEmpty())
                continue;
            entries.append({assigned.signalNames.join(QLatin1Char(';')), pin.PinName, assigned.userLabel, parameters});
        }
    }
    if (m_showType.isEmpty() && entries.isEmpty())
        return true;

    writer->writeStartElement(QStringLiteral("GPIO"));
    if (!m_showType.isEmpty())
        writer->writeTextElement(QStringLiteral("ShowType"), m_showType);
    for (const Entry &entry : qAsConst(entries)) {
        writer->writeStartElement(QStringLiteral("Signal"));
        writer->writeAttribute(QStringLiteral("SignalName"), entry.signalName);
        writer->writeAttribute(QStringLiteral("PinName"), entry.pinName);
        auto parameter = [writer](const QString &name, const QString &value) {
            writer->writeStartElement(QStringLiteral("Parameters"));
            writer->writeAttribute(QStringLiteral("name"), name);
            writer->writeAttribute(QStringLiteral("value"), value);
            writer->writeEndElement();
        };
        for (const auto &kept : entry.parameters)
            parameter(kept.first, kept.second);
        if (!entry.label.trimmed().isEmpty())
            parameter(LabelParameter, entry.label);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

void GPIO_Configuration::LoadGPIOConfig(QString designFilePath)
{
    ResetConfig();
    QDomDocument doc;
    if (!LoadXmlDocument(designFilePath, &doc))
        return;
    const QDomElement gpio = FirstChildElementNamed(doc.documentElement(), QStringLiteral("GPIO"));
    if (gpio.isNull())
        return;
    const QString showType = gpio.firstChildElement(QStringLiteral("ShowType")).text().trimmed();
    if (showType == QLatin1String("1"))
        m_showType = showType;
    for (QDomElement signal = gpio.firstChildElement(QStringLiteral("Signal")); !signal.isNull();
         signal = signal.nextSiblingElement(QStringLiteral("Signal"))) {
        const QString pinName = signal.attribute(QStringLiteral("PinName"));
        const QString signalName = signal.attribute(QStringLiteral("SignalName"));
        if (pinName.isEmpty())
            continue;
        for (QDomElement p = signal.firstChildElement(QStringLiteral("Parameters")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("Parameters"))) {
            const QString name = p.attribute(QStringLiteral("name"));
            const QString value = p.attribute(QStringLiteral("value"));
            if (name == LabelParameter) {
                if (!value.isEmpty() && DevicePinInfo::IsValidLabel(value))
                    emit SendGPIOSignalsUserLabelChange(pinName, signalName, value);
            } else if (!name.isEmpty()) {
                m_keptParameters[pinName].append({name, value});
                m_keptSignals.insert(pinName, signalName);
            }
        }
    }
    RefreshTable();
}
