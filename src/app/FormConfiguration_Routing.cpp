// Messages between the pages: semaphores, pin signals, statuses, parameter lists and the
// GPIO, DMA and NVIC refreshes. The per-series tables are CrossPeripheralRules and SignalRouting.
#include "FormConfiguration.h"

#include "design/CrossPeripheralRules.h"
#include "design/SignalRouting.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/GPIO_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/WidgetStyles.h"
#include "pinview/ChipView.h"

#include <QPushButton>

namespace {
const char *const DangerIcon = ":/image/danger32.png";

Mid_ModeAndConfiguration *FirstLwIPPage(const QList<Mid_ModeAndConfiguration *> &pages)
{
    for (Mid_ModeAndConfiguration *page : pages) {
        if (page->GetName() == QLatin1String("LWIP"))
            return page;
    }
    return nullptr;
}
} // namespace

void FormConfiguration::ReceiveSemaphore_From_OtherIP(QString ipInstanceName, QStringList SemaphoreName,
                                                      bool validFlag)
{
    NVIC_Settings *table = m_nvicPage ? m_nvicPage->GetNVICSettings() : nullptr;
    CrossPeripheralRules::Deliver(m_series, ipInstanceName, SemaphoreName, validFlag, m_ipPages, m_midPages,
                                  m_nvicPage, table, m_dmaPages);
    TellRaisedPriorities();
}

void FormConfiguration::TellRaisedPriorities()
{
    if (!m_nvicPage)
        return;
    const QStringList rows = m_nvicPage->GetNVICSettings()->TakeRaisedRows();
    // An opening restores the file's own priorities after the middleware: nothing to tell.
    if (rows.isEmpty() || m_restoringDesign)
        return;
    InformUser(MessageService::Kind::Information,
               tr("An interrupt that calls FreeRTOS may not be more urgent than its limit (the FREERTOS "
                  "parameter LIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY). These preemption priorities were "
                  "raised to it:")
                   + QStringLiteral("\n  ") + rows.join(QStringLiteral("\n  ")));
}

QList<ModeSignal> FormConfiguration::WithoutXmcModeSignals(QList<ModeSignal> signalList,
                                                          const QString &sendIPName) const
{
    if (!sendIPName.contains(QLatin1String("XMC")))
        return signalList;
    QStringList used;
    for (IP_ModeAndConfiguration *page : m_ipPages) {
        if (!page->GetIPName().contains(QLatin1String("XMC")))
            continue;
        for (const ModeSignal &signal : page->GetOtherModeSignals(QString()))
            used.append(signal.Name);
    }
    for (int i = 0; i < signalList.size();) {
        if (used.contains(signalList.at(i).Name))
            signalList.removeAt(i);
        else
            ++i;
    }
    return signalList;
}

void FormConfiguration::ReciveIPPinSignals_FormIP(QList<ModeSignal> ipAllPinSignals,
                                                  QList<ModeSignal> ipValidPinSignals, bool updateControlFlag,
                                                  QString sendIPName)
{
    if (m_chipView)
        m_chipView->ReciveIPPinSignals(WithoutXmcModeSignals(ipAllPinSignals, sendIPName), ipValidPinSignals,
                                       updateControlFlag, sendIPName);
}

void FormConfiguration::ReciveClearIPPinSignals_FormIP(QList<ModeSignal> ipAllPinSignals, bool updateControlFlag,
                                                       QString sendIPName)
{
    if (m_chipView)
        m_chipView->ReciveClearIPPinSignals(WithoutXmcModeSignals(ipAllPinSignals, sendIPName), updateControlFlag,
                                            sendIPName);
}

void FormConfiguration::ReciveAllConfigedSignals(DevicePinInfo *m_devicePinInfo, bool updateControlFlagM,
                                                 QString sendIPName)
{
    // A pin chosen or remapped by hand concerns only the pages naming a signal of a pin it
    // changed, and those that still owe a refresh to an earlier change; a page's own change, a
    // reset or a label still goes to every page.
    // Within such a page only the selectors whose options name a function of a changed pin are
    // checked again. The selectors take their final looks at the end.
    const WidgetStyles::StyleSheetHold looks;
    ++m_pinChangeDepth;
    QSet<QString> touched;
    QSet<QString> changedFunctions;
    QSet<QString> newlyByHand;
    const bool compared = m_devicePinInfo
                          && m_design.m_signalPages.PagesTouched(*m_devicePinInfo, &touched, &changedFunctions,
                                                                 &newlyByHand);
    // A page a change concerns owes the refresh it was told of, not only New's: it is no longer
    // left to the idle time, unless it left the change to that check. Without an earlier state to
    // compare, none is.
    const QSet<QString> queued = m_settleQueued;
    if (compared) {
        for (const QString &page : qAsConst(touched))
            m_settleQueued.remove(page);
        m_settleQueued.remove(sendIPName);
    } else {
        m_settleQueued.clear();
    }
    if (!newlyByHand.isEmpty()) {
        const QList<GroupSignal> handBefore = m_design.m_signalPages.HandSignalsBefore(*m_devicePinInfo);
        for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
            page->ForgetDeclinedChosenAgain(newlyByHand, handBefore);
    }
    const bool narrowed = m_narrowPinChanges && compared && sendIPName.isEmpty() && updateControlFlagM;
    // The sender's page learns the new pin state before the others.
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        if (page->GetInstanceName() == sendIPName) {
            page->ReciveAllConfigedSignals(m_devicePinInfo, updateControlFlagM, sendIPName);
            break;
        }
    }
    // A page the change does not concern, still owing the refresh New left it and still to be
    // checked by the idle time, is left to that check (or to its showing, which pays what it
    // owes): the first choice after New would otherwise check every page.
    const QSet<QString> withHandSignals =
        narrowed && !m_settleQueued.isEmpty() ? m_design.m_signalPages.PagesWithHandSignals() : QSet<QString>();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        const bool concerned = touched.contains(page->GetInstanceName());
        if (narrowed && !concerned && !page->HasPendingUpdate() && !page->SelectorsUnsettled())
            continue;
        if (narrowed && !concerned && page->HasPendingUpdate() && m_settleQueued.contains(page->GetInstanceName())
            && !withHandSignals.contains(page->GetInstanceName()))
            continue;
        if (narrowed) {
            if (!page->FollowPinChange(m_devicePinInfo, changedFunctions) && queued.contains(page->GetInstanceName()))
                m_settleQueued.insert(page->GetInstanceName());
        } else if (page->GetInstanceName() != sendIPName)
            page->ReciveAllConfigedSignals(m_devicePinInfo, updateControlFlagM, sendIPName);
    }
    if (m_gpioPage)
        m_gpioPage->ReciveAllConfigedSignals(m_devicePinInfo, updateControlFlagM, sendIPName);
    if (--m_pinChangeDepth > 0)
        return;
    FollowHandSignalsAfterPinChange();
}

bool FormConfiguration::SettlePageSelectors(IP_ModeAndConfiguration *page)
{
    if (!page || !m_devicePinInfo || m_pinChangeDepth > 0 || !page->SelectorsUnsettled() || page->IsRestoring())
        return false;
    ++m_pinChangeDepth;
    page->ReciveAllConfigedSignals(m_devicePinInfo, true, QString());
    --m_pinChangeDepth;
    FollowHandSignalsAfterPinChange();
    return true;
}

void FormConfiguration::FollowHandSignalsAfterPinChange()
{
    // A page's change (or a mode the change took off, inside it) told the others only that they
    // owe a refresh. Where it freed what a signal placed by hand asks for (a port's group off
    // the pin a timer channel needs), that signal's mode is chosen now, not at the page's next
    // showing. Once the outermost change is through, so the pins are as it leaves them.
    const QSet<QString> withHandSignals = m_design.m_signalPages.PagesWithHandSignals();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        if (withHandSignals.contains(page->GetInstanceName()))
            page->ForgetDeclinesThePinsCannotChoose();
    for (int pass = 0; pass < 3 && !withHandSignals.isEmpty(); ++pass) {
        bool followed = false;
        ++m_pinChangeDepth;
        for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
            if (withHandSignals.contains(page->GetInstanceName()))
                followed = page->FollowHandSignalsNow() || followed;
        --m_pinChangeDepth;
        if (!followed)
            break;
    }
}

void FormConfiguration::ReceiveIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag)
{
    if (SignalRouting::IsStatusIgnored(ipName))
        return;
    if (m_pinConfigButton) {
        QList<IPSTATUS> statuses;
        for (const DesignPage *page : qAsConst(m_pages)) {
            if (page->PageKind() == DesignPageKind::Peripheral || page->PageKind() == DesignPageKind::Middleware)
                statuses.append(page->PageStatus());
        }
        m_pinConfigButton->setIcon(SignalRouting::PinButtonInError(statusFlag, statuses) ? QIcon(DangerIcon)
                                                                                          : QIcon());
    }
    if (UpdateClockConfigFlag) {
        for (SignalRouting::ClockFeed feed : SignalRouting::ClockFeeds(m_series, ipName)) {
            bool configured = statusFlag & IP_CONFIGURED;
            const QStringList sources = SignalRouting::FeedSources(m_series, feed);
            for (const DesignPage *page : qAsConst(m_pages)) {
                if (page->PageName() != ipName && sources.contains(page->PageName())
                    && (page->PageStatus() & IP_CONFIGURED))
                    configured = true;
            }
            SignalRouting::CallClockFeed(m_clockConfig, feed, configured);
        }
    }
    if (m_nvicPage)
        m_nvicPage->GetNVICSettings()->UpdateIPStatus(ipName, statusFlag);
}

void FormConfiguration::ReciveClockHaveErrorSignal(bool flag)
{
    m_clockConfigButton->setIcon(flag ? QIcon(DangerIcon) : QIcon());
}

void FormConfiguration::ReceiveHextFlag(bool EnableFlag, bool bypassFlag)
{
    if (m_clockConfig)
        m_clockConfig->SetHextState(EnableFlag, bypassFlag);
}

void FormConfiguration::ReceiveLextFlag(bool EnableFlag, bool bypassFlag)
{
    if (m_clockConfig)
        m_clockConfig->SetLextState(EnableFlag, bypassFlag);
}

void FormConfiguration::ReceiveClockOutPin(int pinNum)
{
    if (m_clockConfig)
        m_clockConfig->SetClockOutPin(pinNum);
}

void FormConfiguration::ReceiveClockOut1Pin(int pinNum)
{
    if (m_clockConfig)
        m_clockConfig->SetClockOut1Pin(pinNum);
}

void FormConfiguration::ReceiveClockOut2Pin(int pinNum)
{
    if (m_clockConfig)
        m_clockConfig->SetClockOut2Pin(pinNum);
}

void FormConfiguration::ReceiveParamList_From_OtherIP(QList<RefParameter> RefParameterList, QString IPName)
{
    QStringList names;
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        names.append(page->GetInstanceName());
    for (int index : SignalRouting::AdcParamReceivers(m_series, IPName, names))
        m_ipPages.at(index)->ApplyADCCommonParams(RefParameterList, IPName, true);
    // The lwIP page follows the MAC's checksum offload: another page's list (the converters relay
    // theirs too) would take the MAC's place there.
    if (IPName != QLatin1String("EMAC"))
        return;
    if (Mid_ModeAndConfiguration *lwip = FirstLwIPPage(m_midPages))
        lwip->SetOtherIPParamList(RefParameterList, IPName);
}

void FormConfiguration::ReceiveParamList_From_OtherMid(QList<RefParameter> RefParameterList, QString MidName)
{
    if (Mid_ModeAndConfiguration *lwip = FirstLwIPPage(m_midPages))
        lwip->SetOtherMidParamList(RefParameterList, MidName);
}

void FormConfiguration::ReceivePerpheralsGPIOSettingChangeSignals(QString instanceName, QString signalName)
{
    if (m_gpioPage)
        m_gpioPage->RefreshGPIOTable();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        if (page->GetInstanceName() != instanceName && page->GPIOSettingContainsSignal(signalName))
            page->RefreshGPIOSettings();
    }
}

void FormConfiguration::ReceiveSingleGPIOSettingChangeSignals(QString pinSignal)
{
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        if (page->GPIOSettingContainsSignal(pinSignal))
            page->RefreshGPIOSettings();
    }
}

void FormConfiguration::ReceivePerpheralsDMARequestChangeSignals()
{
    for (DMA_Configuration *page : qAsConst(m_dmaPages))
        page->RefreshRequestParameters();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        page->RefreshDMASettings();
    // A request placed in a page's tab takes its channel's interrupt row too, as one placed on the
    // DMA page does (it came only when the NVIC page was next shown).
    UpdateDMAInterruptRows();
}

void FormConfiguration::UpdateDMAInterruptRows()
{
    if (!m_nvicPage)
        return;
    NVIC_Settings *table = m_nvicPage->GetNVICSettings();
    table->UpdateDMAInterrupts(ChannelKeysInUse(m_dmaControllers));
    table->RefreshTable();
}

void FormConfiguration::ReceiveSingleDMARequestInfoChangeSignals()
{
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        page->RefreshDMASettings();
        // false: the NVIC table is brought up to date once, below, not by every page.
        page->UpdateDMACondition(false);
    }
    UpdateDMAInterruptRows();
}

void FormConfiguration::ReceiveRefreshNVIC(QString)
{
    if (m_nvicPage)
        m_nvicPage->GetNVICSettings()->RefreshTable();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        page->RefreshNVICInterrupts();
}

void FormConfiguration::Receive_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum)
{
    if (m_nvicPage)
        m_nvicPage->GetNVICSettings()->SetFreeRTOSInterruptPriority(priorityNum);
    TellRaisedPriorities();
}
