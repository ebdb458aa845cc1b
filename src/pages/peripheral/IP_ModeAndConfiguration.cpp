#include "IP_ModeAndConfiguration.h"

#include "pages/StandInPage.h"

#include <QVBoxLayout>

IP_ModeAndConfiguration::IP_ModeAndConfiguration(QString series, QString deviceName, IPListItem item,
                                                 DevicePinInfo *pinModel,
                                                 XmlElementNode gpioDescription, QWidget *parent)
    : QWidget(parent), m_series(series), m_deviceName(deviceName), m_item(item),
      m_pinModel(pinModel), m_gpioDescription(gpioDescription)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new StandInPage(this);
    layout->addWidget(m_panel);
    RetranslateUi();
}

void IP_ModeAndConfiguration::SetClockConfig(VN48PLLConfig *clockConfig) { m_clockConfig = clockConfig; }
void IP_ModeAndConfiguration::SetPinList(QList<PinConfigRecord *> pins) { m_pins = pins; }
void IP_ModeAndConfiguration::SetInterruptList(QList<NvicInterruptInfo *> interrupts) { m_interrupts = interrupts; }
void IP_ModeAndConfiguration::SetDMAControllerList(QList<DMAControllerInfo *> controllers) { m_dmaControllers = controllers; }
void IP_ModeAndConfiguration::SetDefaultModes() {}

void IP_ModeAndConfiguration::RetranslateUi()
{
    m_panel->SetTitle(m_item.InstanceName + QStringLiteral(" ") + tr("Mode and Configuration"));
    m_panel->SetDescription(StandInPage::AboutOf(m_item));
    m_panel->SetNote(tr("The modes and parameters of this peripheral cannot be set in this version."));
}

void IP_ModeAndConfiguration::ApplyADCCommonParams(QList<RefParameter> params, QString, bool)
{
    Q_UNUSED(params)
}

void IP_ModeAndConfiguration::RefreshNVICInterrupts() {}

void IP_ModeAndConfiguration::ApplyPendingSignalRefresh()
{
    m_pendingRefresh = false;
}

void IP_ModeAndConfiguration::UpdateParamPanelVisibility() {}
void IP_ModeAndConfiguration::RebuildConfigTabs() {}
void IP_ModeAndConfiguration::RefreshDMATables() {}

void IP_ModeAndConfiguration::ResetPage()
{
    ResetConfig();
    SetDefaultModes();
}

DesignPageRecord IP_ModeAndConfiguration::PlainRecord() const
{
    return PageRecordOf(DesignPageKind::Peripheral, m_item, m_status, m_params);
}

void IP_ModeAndConfiguration::ShowPage()
{
    show();
    ApplyPendingSignalRefresh();
    UpdateParamPanelVisibility();
    RebuildConfigTabs();
    RefreshNVICInterrupts();
    RefreshDMATables();
    SetPageShown(true);
}

void IP_ModeAndConfiguration::HidePage()
{
    hide();
    SetPageShown(false);
}

void IP_ModeAndConfiguration::SetPageShown(bool shown)
{
    m_pageShown = shown;
}

void IP_ModeAndConfiguration::ResetConfig()
{
    m_kept.Clear();
    m_semaphores.Clear();
    m_dmaSemaphores.Clear();
    m_panel->ShowKeptSettings(m_kept.Entries());
}

bool IP_ModeAndConfiguration::SaveIPConfig(QXmlStreamWriter *writer)
{
    return m_kept.Save(writer);
}

bool IP_ModeAndConfiguration::LoadIPConfig(QString designFilePath)
{
    m_kept.Load(designFilePath, m_item.InstanceName);
    m_panel->ShowKeptSettings(m_kept.Entries());
    return true;
}

void IP_ModeAndConfiguration::EnableSemaphores(QStringList semaphores)
{
    m_semaphores.Grant(semaphores);
    m_dmaSemaphores.Grant(semaphores);
}

void IP_ModeAndConfiguration::CancelSemaphores(QStringList semaphores)
{
    m_semaphores.Withdraw(semaphores);
    m_dmaSemaphores.Withdraw(semaphores);
}

void IP_ModeAndConfiguration::EnableDMASemaphores(QStringList semaphores)
{
    m_dmaSemaphores.Grant(semaphores);
}

void IP_ModeAndConfiguration::CancelDMASemaphores(QStringList semaphores)
{
    m_dmaSemaphores.Withdraw(semaphores);
}

// No parameter panel and no mode controls in this version: nothing to re-evaluate or list.
void IP_ModeAndConfiguration::RefreshParameters(bool) {}

QList<ModeSignal> IP_ModeAndConfiguration::GetOtherModeSignals(QString) const
{
    return {};
}

bool IP_ModeAndConfiguration::GPIOSettingContainsSignal(QString) const
{
    return false;
}

void IP_ModeAndConfiguration::RefreshGPIOSettings() {}
void IP_ModeAndConfiguration::RefreshDMASettings() {}

void IP_ModeAndConfiguration::ReceivePinCurrentSignal(QString, int) {}

void IP_ModeAndConfiguration::ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool, QString sendIPName)
{
    m_pinModel = pinModel;
    const QString sender = sendIPName.trimmed();
    m_pendingRefresh = !(sender.isEmpty() || sender == m_item.InstanceName || sender == "UserLabel");
}

void IP_ModeAndConfiguration::UpdateDMACondition(bool refreshNVIC)
{
    if (refreshNVIC)
        emit SendRefreshNVIC(m_item.InstanceName);
}
