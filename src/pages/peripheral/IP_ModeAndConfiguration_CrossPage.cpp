// Messages between the page, its own tabs and the window: forwarded notices, semaphores of
// other pages, the parameter status and the resets.
#include "IP_ModeAndConfiguration.h"

#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "ModeSelectorReset.h"
#include "services/MessageService.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/CustomTabWidget.h"

#include <QLabel>
#include <QPushButton>

// ---------------------------------------------------------------- forwarded notices

void IP_ModeAndConfiguration::ReceiveDMAIPStatusFlag(QString ipName, IPSTATUS statusFlag)
{
    emit SendIPStatusFlag(ipName, statusFlag, true);
}

// Unlike the plain forwards around it, this one also acts on the page: once the change is
// announced, the page's own DMA condition is updated.
void IP_ModeAndConfiguration::ReciveDMARequestChangeSignals()
{
    emit SendDMARequestChangeSignals();
    UpdateDMACondition(true);
}

void IP_ModeAndConfiguration::ReceiveGPIOQuerySignals(QString pinName, QString pinSignal)
{
    emit SendGPIOQuerySignals(pinName, pinSignal);
}

void IP_ModeAndConfiguration::ReceiveGPIOSignalsUserLabelChange(QString pinName, QString pinSignal,
                                                                QString userLabel)
{
    emit SendGPIOSignalsUserLabelChange(pinName, pinSignal, userLabel);
}

void IP_ModeAndConfiguration::ReceiveSignalPinNameChange(QString pinName, QString pinSignal)
{
    emit SendSignalPinNameChange(pinName, pinSignal);
}

void IP_ModeAndConfiguration::ReciveGPIOSettingChangeSignals(QString instanceName, QString signalName)
{
    emit SendGPIOSettingChangeSignals1(instanceName, signalName);
}

void IP_ModeAndConfiguration::ReceivePinCurrentSignal(QString signalInfo, int pinNum)
{
    emit SendPinCurrentSignal(signalInfo, pinNum);
}

void IP_ModeAndConfiguration::ReciveEXINTRefreshNVICList()
{
    // The page's own interrupt list is refreshed before the signal goes out, so a receiver that
    // reads this page in answer finds the new list. LoadIPConfig keeps the same order.
    RefreshNVICInterrupts();
    emit SendRefreshNVIC(m_item.InstanceName);
}

// Has an effect on the SYSTEM page alone. LoadIPConfig publishes the same semaphores at the end of
// a restore.
void IP_ModeAndConfiguration::ReciveSYSTEMRefreshNVICList()
{
    if (m_item.InstanceName == QLatin1String("SYSTEM"))
        PublishTimeBaseSemaphores();
}

// The text passed in is not read: a call empties the note and hides its label, which is how
// ResetConfigurationClickedSlot clears it.
void IP_ModeAndConfiguration::Recive_Parameter_Annotation(QString)
{
    if (!m_paramNoteLabel)
        return;
    m_paramNoteLabel->setText(QString());
    m_paramNoteLabel->hide();
}

void IP_ModeAndConfiguration::ReciveIPParamStatus(QString ipName, IPPARAMSTATUS statusFlag)
{
    // While the page is not configured, a parameter status is dropped: no icon, no status bit, no
    // signal.
    if (!m_configured)
        return;
    m_paramTabInvalid = statusFlag == PARAM_INVALID;
    // The title is compared because the first tab need not be the parameter tab; without the check
    // the danger icon could land on another one.
    if (m_tabWidget && m_tabWidget->tabText(0) == tr("Parameters Settings"))
        m_tabWidget->setTabIcon(0, m_paramTabInvalid ? QIcon(":/image/danger32.png") : QIcon());
    // An invalid parameter adds IP_ERROR and keeps the other bits. Any other status masks down to
    // IP_CONFIGURED, so a configured page in error becomes plainly configured again; a further bit
    // added to m_status would be lost here too.
    m_status = statusFlag == PARAM_INVALID ? (m_status | IP_ERROR) : (m_status & IP_CONFIGURED);
    emit SendIPStatusFlag(ipName, GetIPStatus(), false);
}

void IP_ModeAndConfiguration::ReciveIPParamList(QList<RefParameter> RefParameterList, QString IPName)
{
    ApplyAdcModeDMARule(RefParameterList);
    emit SendParamList_To_OtherIP(RefParameterList, IPName);
}

// ---------------------------------------------------------------- called by the window

void IP_ModeAndConfiguration::EnableSemaphoresFromOtherIP(QStringList semaphores)
{
    const UnsettledOnExit unsettled{this};
    // The grant is recorded first, whatever becomes of the selectors. When HoldForSelectors
    // returns true, the combo and check boxes are passed over here, but the parameter and DMA
    // panels are told in either case.
    m_semaphores.Grant(semaphores);
    if (!HoldForSelectors(semaphores, true)) {
        for (ProComboBox *box : Combos())
            box->EnableSemaphore(semaphores);
        for (ProCheckBox *box : Checks())
            box->EnableSemaphore(semaphores);
        FollowACCBoxState();
    }
    if (m_paramPanel)
        m_paramPanel->EnableSemaphore(semaphores);
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->EnableSemaphore(semaphores);
    }
    // Marks are worked out last, when the semaphores have been handed on. They need a pin model to
    // judge by, and a page that owes its next showing a full refresh can be skipped.
    if (m_pinModel && !LeavesLooksToShowing()) {
        RefreshComboItemAvailability(m_pinModel);
        RefreshCheckBoxAvailability(m_pinModel);
    }
}

// Mirror of EnableSemaphoresFromOtherIP, with the same order and the same receivers; the false
// tells HoldForSelectors that this is a withdrawal. A new semaphore user on the page has to be
// added to both.
void IP_ModeAndConfiguration::CancelSemaphoresFromOtherIP(QStringList semaphores)
{
    const UnsettledOnExit unsettled{this};
    m_semaphores.Withdraw(semaphores);
    if (!HoldForSelectors(semaphores, false)) {
        for (ProComboBox *box : Combos())
            box->CancelSemaphore(semaphores);
        for (ProCheckBox *box : Checks()) {
            box->CancelSemaphore(semaphores);
            // repaint() draws at once instead of waiting for the event loop, so the box does not
            // keep its old look during a long run of changes.
            box->repaint();
        }
        FollowACCBoxState();
    }
    if (m_paramPanel)
        m_paramPanel->CancelSemaphore(semaphores);
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->CancelSemaphore(semaphores);
    }
    if (m_pinModel && !LeavesLooksToShowing()) {
        RefreshComboItemAvailability(m_pinModel);
        RefreshCheckBoxAvailability(m_pinModel);
    }
}

void IP_ModeAndConfiguration::EnableDMATabSemaphores(QStringList semaphores)
{
    // These grants are kept apart from m_semaphores and go to the DMA panels alone; the selectors
    // and the parameter panel do not hear of them.
    m_dmaSemaphores.Grant(semaphores);
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->EnableSemaphore(semaphores);
    }
}

void IP_ModeAndConfiguration::CancelDMATabSemaphores(QStringList semaphores)
{
    m_dmaSemaphores.Withdraw(semaphores);
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->CancelSemaphore(semaphores);
    }
}

// An unused page's parameters are rebuilt when it is configured; refreshing them now would
// only announce a list that no one reads.
void IP_ModeAndConfiguration::RefreshParamsIfActive(bool sendParamList)
{
    if (m_paramPanel && m_configured)
        m_paramPanel->RefreshParams(sendParamList);
}

bool IP_ModeAndConfiguration::GPIOSettingContainsSignal(QString signalName) const
{
    return m_gpioSettings && m_gpioSettings->HasSignal(signalName);
}

void IP_ModeAndConfiguration::RefreshGPIOSettings()
{
    if (m_gpioSettings)
        m_gpioSettings->RefreshTable();
}

void IP_ModeAndConfiguration::RefreshDMASettings()
{
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->RefreshRequestParameters();
    }
}

// Goes further than RefreshDMASettings: each panel's table is refreshed as well, after the request
// parameters.
void IP_ModeAndConfiguration::RebuildDMATables()
{
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (!panel)
            continue;
        panel->RefreshRequestParameters();
        panel->refreshDAMSettingWidgetTable();
    }
}

// ---------------------------------------------------------------- resets

void IP_ModeAndConfiguration::ResetConfigurationClickedSlot()
{
    // Resets the GPIO, parameter, DMA and interrupt settings but leaves the selectors and
    // semaphores as they are; clearing the modes is the work of ResetModes.
    const QMessageBox::StandardButton answer = MessageService::instance().ask(
        nullptr, MessageService::Kind::Warning, tr("Warning"),
        tr("The current configuration will be reset. Please confirm whether to continue?"),
        {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}});
    // Any answer but Yes changes nothing.
    if (answer != QMessageBox::Yes)
        return;
    if (m_gpioSettings)
        m_gpioSettings->ResetToDefaults();
    if (m_paramPanel)
        m_paramPanel->ResetParamsToDefault();
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels))
        panel->ResetConfiguration();
    if (m_nvicSettings) {
        m_nvicSettings->ResetToDefaults();
        RefreshNVICInterrupts();
    }
    Recive_Parameter_Annotation(QString());
}

void IP_ModeAndConfiguration::ResetModes()
{
    const UnsettledOnExit unsettled{this};
    // Withdrawn at the end: the chosen combo items' grants too, since the reset runs no mode
    // change that would withdraw them and the DMA tabs of every page would go on offering a
    // cleared peripheral's requests.
    const QStringList withdraw = ResetModeSelectors(Combos(), Checks());
    CancelSemaphore(withdraw);
    // Both records of received semaphores are emptied, so what other pages granted earlier no
    // longer counts here until it is granted again.
    m_semaphores.Clear();
    m_dmaSemaphores.Clear();
    UpdateModeStatus();
    UpdateResetButton();
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels))
        panel->ResetConfiguration();
    if (m_nvicSettings) {
        m_nvicSettings->ResetToDefaults();
        RefreshNVICInterrupts();
    }
    if (m_paramPanel)
        m_paramPanel->ResetPanel();
    // Sent after UpdateModeStatus and the panel resets, so the status announced is that of the
    // cleared page.
    emit SendIPStatusFlag(m_item.InstanceName, GetIPStatus(), true);
    RefreshConfigurationTabs();
    // Comes last because the enabled state has to be worked out after the semaphore records were
    // emptied.
    for (ProComboBox *box : Combos())
        box->UpdateEnableState();
}
