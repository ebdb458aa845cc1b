#include "GPIO_Configuration.h"

#include "pages/StandInPage.h"

#include <QVBoxLayout>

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
    QList<QStringList> rows;
    for (const PinConfigRecord *pin : qAsConst(m_pins))
        rows.append({QString::number(pin->pinNumber), pin->packagePinName, pin->signalName, pin->userLabel});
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
