#include "GPIO_Configuration.h"

#include "pages/StandInPage.h"

#include "chipdb/XmlDocumentFile.h"
#include "design/DevicePinInfo.h"
#include "pinview/Enter_UserLabel_Dialog.h"

#include <QDomDocument>
#include <QHash>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {
const QLatin1String LabelParameter("Label");

// The assigned signals of a pin joined by ";" and the label of the last one; empty signals
// for a pin that carries none or is not a pin the user assigns.
QPair<QString, QString> AssignedSignals(const MCUPinsBaseInfo &pin)
{
    if (pin.PinFixed || !pin.NotRemapped)
        return {};
    QStringList signalNames;
    QString label;
    for (const PinFunctionInfo &function : pin.FunctionList) {
        if (function.State > 0) {
            signalNames.append(function.Func);
            label = function.UserLabel;
        }
    }
    return {signalNames.join(QLatin1Char(';')), label};
}
} // namespace

GPIO_Configuration::GPIO_Configuration(QString, QString, IPListItem item, DevicePinInfo *pinModel,
                                       XmlElementNode, QWidget *parent)
    : QWidget(parent), m_item(item), m_pinModel(pinModel)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new StandInPage(this);
    layout->addWidget(m_panel);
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
    // The signals and labels as the pin view holds them now: the records keep what they were
    // built with until a GPIO table of their own writes them.
    QHash<int, QPair<QString, QString>> assigned;
    if (m_pinModel) {
        for (const MCUPinsBaseInfo &pin : qAsConst(m_pinModel->pinsList)) {
            if (!pin.PinFixed && pin.NotRemapped) // remap variants share the pin's number
                assigned.insert(pin.PinNum, AssignedSignals(pin));
        }
    }
    QList<QStringList> rows;
    for (const PinConfigRecord *pin : qAsConst(m_pins)) {
        const auto found = assigned.constFind(pin->pinNumber);
        const QString signalName = found != assigned.constEnd() ? found->first : pin->signalName;
        const QString label = found != assigned.constEnd() ? found->second : pin->userLabel;
        rows.append({QString::number(pin->pinNumber), pin->packagePinName, signalName, label});
    }
    m_panel->SetTable({tr("Pin Number"), tr("Pin Name"), tr("Signal"), tr("User Label")}, rows);
}

void GPIO_Configuration::RetranslateUi()
{
    m_panel->SetTitle(tr("GPIO Configuration"));
    m_panel->SetDescription(StandInPage::AboutOf(m_item));
    m_panel->SetNote(tr("The pins that can carry a signal; their GPIO settings cannot be changed in this version."));
    RefreshTable();
}

void GPIO_Configuration::ReceivePinCurrentSignal(QString, int) {}

void GPIO_Configuration::ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool, QString)
{
    m_pinModel = pinModel;
    RefreshTable();
}


void GPIO_Configuration::ResetConfig()
{
    m_showType.clear();
    m_keptParameters.clear();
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
            const QPair<QString, QString> assigned = AssignedSignals(pin);
            if (assigned.first.isEmpty())
                continue;
            const QList<QPair<QString, QString>> parameters = m_keptParameters.value(pin.PinName);
            if (parameters.isEmpty() && assigned.second.trimmed().isEmpty())
                continue;
            entries.append({assigned.first, pin.PinName, assigned.second, parameters});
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
                if (Enter_UserLabel_Dialog::IsValidLabel(value))
                    emit SendGPIOSignalsUserLabelChange(pinName, signalName, value);
            } else if (!name.isEmpty())
                m_keptParameters[pinName].append({name, value});
        }
    }
    RefreshTable();
}
