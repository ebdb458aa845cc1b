#include "GPIOSettingWidget.h"

GPIOSettingWidget::GPIOSettingWidget(QString series, QString instanceName, XmlElementNode deviceDescription,
                                     DevicePinInfo *pinModel, QWidget *parent)
    : QWidget(parent), m_series(series), m_instanceName(instanceName), m_deviceDescription(deviceDescription),
      m_pinModel(pinModel)
{
}

void GPIOSettingWidget::UpdateAllConfigedSignals(QList<GroupSignal> configuredSignals, QString, bool)
{
    m_configured = configuredSignals;
}

bool GPIOSettingWidget::ContainsSignal(const QString &signalName) const
{
    for (const GroupSignal &signal : m_configured) {
        if (signal.SignalName == signalName)
            return true;
    }
    return false;
}

// The rows are not drawn yet.
void GPIOSettingWidget::RefreshTable() {}
void GPIOSettingWidget::Retranslate() {}
void GPIOSettingWidget::ReceivePinCurrentSignal(QString, int) {}

void GPIOSettingWidget::ResetConfiguration()
{
    ++m_resetCount;
}
