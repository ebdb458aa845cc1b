#include "GPIO_Configuration.h"

#include <QLabel>
#include <QVBoxLayout>

GPIO_Configuration::GPIO_Configuration(QString, QString, IPListItem item, DevicePinInfo *pinModel,
                                       XmlElementNode, QWidget *parent)
    : QWidget(parent), m_item(item), m_pinModel(pinModel)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    layout->addWidget(m_title);
    layout->addStretch(1);
    RetranslateUi();
}

void GPIO_Configuration::SetPinList(QList<PinConfigRecord *> pins) { m_pins = pins; }

void GPIO_Configuration::SetPeripheralGpioSettings(QList<GPIOSettingWidget *> settings)
{
    if (settings != m_peripheralGpioSettings)
        m_peripheralGpioSettings = settings;
}

void GPIO_Configuration::RefreshTabs() {}
void GPIO_Configuration::RefreshTable() {}

void GPIO_Configuration::RetranslateUi()
{
    m_title->setText(tr("GPIO Configuration"));
}

void GPIO_Configuration::ReceivePinCurrentSignal(QString, int) {}

void GPIO_Configuration::ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool, QString)
{
    m_pinModel = pinModel;
}
