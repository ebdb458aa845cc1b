// Options and DMA requests that follow settings of other pages: the USB and I2SF5 clock sources
// of the clock page and the ADC modes of the ADC pages.
#include "IP_ModeAndConfiguration.h"

#include "PeripheralFamilyTables.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/system/DMASettingWidget.h"

namespace {

const char *const UsbHickSource = "CRM_USB_CLOCK_SOURCE_HICK";
const char *const I2SF5ExternalSource = "CRM_I2SF5_CLOCK_SOURCE_EXTERNAL";

// The flag tells a missing parameter from one whose value is empty, as both return an empty
// string. It is written on either path, so the pointer must be valid. If a name occurs twice, the
// first entry wins.
QString FirstValueOf(const QList<RefParameter> &parameters, const QString &name, bool *found)
{
    for (const RefParameter &parameter : parameters) {
        if (parameter.Name == name) {
            *found = true;
            return parameter.CurrentValue;
        }
    }
    *found = false;
    return QString();
}

} // namespace

// ---------------------------------------------------------------- the page's own DMA grants

void IP_ModeAndConfiguration::CancelDMASemaphore(const QString &name)
{
    // A name that is not held ends here, so panels and other pages hear of a withdrawal once per
    // grant.
    if (!m_dmaSemaphoreList.removeOne(name))
        return;
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->CancelSemaphore(QStringList{name});
    }
    emit EnableSemaphore_To_OtherIP(m_item.InstanceName, QStringList{name}, false);
}

void IP_ModeAndConfiguration::EnableDMASemaphore(const QString &name)
{
    // Together with removeOne above this keeps each name in the list at most once; a repeated
    // grant is not announced again.
    if (m_dmaSemaphoreList.contains(name))
        return;
    m_dmaSemaphoreList.append(name);
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->EnableSemaphore(QStringList{name});
    }
    emit EnableSemaphore_To_OtherIP(m_item.InstanceName, QStringList{name}, true);
}

// ---------------------------------------------------------------- clock sources

// The calibration box of an ACC page is on exactly while the USB clock lets it be. A box
// without a condition is never switched: nothing would ever turn it off again.
void IP_ModeAndConfiguration::FollowACCBoxState()
{
    if (Checks().isEmpty() || !PeripheralFamilyTables::FollowsUSBClockSource(m_series, m_item.Name))
        return;
    // Only the first box of the page follows the clock.
    ProCheckBox *box = Checks().first();
    if (box->Expression.isEmpty())
        return;
    // Copies the enabled state as it is at this moment, so the boxes' semaphores must be switched
    // before, as ReciveUSBClockSourceChangeSignal does.
    box->setChecked(box->isEnabled());
}

void IP_ModeAndConfiguration::ReciveUSBClockSourceChangeSignal()
{
    // Without a clock page or a known source nothing is touched, and grants made earlier stay.
    const QString source = m_clockConfig ? m_clockConfig->GetUSBClockSource() : QString();
    if (source.isEmpty())
        return;
    const QString hick = QString::fromLatin1(UsbHickSource);
    for (ProCheckBox *box : Checks()) {
        // Withdrawn first, so that a repeated notice leaves one grant.
        box->CancelSingleSemaphore(hick);
        // With any source other than HICK the grant stays withdrawn.
        if (source == hick)
            box->EnableSingleSemaphore(hick);
    }
    FollowACCBoxState();
}

void IP_ModeAndConfiguration::ReciveI2SF5ClockSourceChangeSignal()
{
    if (!PeripheralFamilyTables::HasI2SF5Clock(m_series))
        return;
    // Position 0 of the Mode selector counts as off; a page without that selector counts as
    // active.
    bool active = true;
    for (const ProComboBox *box : Combos()) {
        if (box->Name == QLatin1String("Mode")) {
            active = box->currentIndex() != 0;
            break;
        }
    }
    // All three conditions must hold; otherwise the box is unticked, not left as it was. With Mode
    // at position 0, an external source on the clock page still gives an unticked box.
    const bool external = active && m_clockConfig
                          && m_clockConfig->GetI2SF5ClockSource() == QLatin1String(I2SF5ExternalSource);
    for (ProCheckBox *box : Checks()) {
        if (box->Name != QLatin1String("External_Clock_Input"))
            continue;
        box->setChecked(external);
        // The clock page decides it, not this page.
        box->setEnabled(false);
    }
}

// ---------------------------------------------------------------- ADC modes

void IP_ModeAndConfiguration::ApplyAdcModeDMARule(const QList<RefParameter> &parameters)
{
    // Series outside the table keep their grants unchanged.
    if (!PeripheralFamilyTables::AdcModeGrantsDMA(m_series))
        return;
    const QString single = QStringLiteral("ADC1_DMA_ENABLE");
    const QString combined = QStringLiteral("ADC1_ADC2_DMA_ENABLE");
    // An empty list withdraws both grants, while a list that merely lacks Mode changes nothing.
    if (parameters.isEmpty()) {
        CancelDMASemaphore(combined);
        CancelDMASemaphore(single);
        return;
    }
    bool found = false;
    const QString mode = FirstValueOf(parameters, QStringLiteral("Mode"), &found);
    if (!found)
        return;
    static const QStringList independent = {"ADC_INDEPENDENT_MODE", "ADC_PREEMPT_SMLT_ONLY_MODE",
                                            "ADC_PREEMPT_INTERLTRIG_ONLY_MODE"};
    // The two grants exclude each other, and the old one goes before the new one comes, so both
    // are never held together. ADC_PREEMPT_SMLT_ONLY_MODE grants ADC1_DMA_ENABLE; a mode not in
    // the list grants ADC1_ADC2_DMA_ENABLE.
    if (independent.contains(mode)) {
        CancelDMASemaphore(combined);
        EnableDMASemaphore(single);
    } else {
        CancelDMASemaphore(single);
        EnableDMASemaphore(combined);
    }
}

// The page's own DMA grant reacts to ADC-Common parameters only, but the parameter panel is handed
// the call whatever page it comes from.
void IP_ModeAndConfiguration::ApplyADCCommonParams(QList<RefParameter> parameters, QString ipName, bool fromPage)
{
    const QString semaphore = PeripheralFamilyTables::AdcCommonDMASemaphore(m_series, m_item.InstanceName);
    if (!semaphore.isEmpty() && ipName == QLatin1String("ADC-Common")) {
        // The grant is the normal case; it is withdrawn for an empty list or under the
        // combined-mode test below.
        bool withdraw = parameters.isEmpty();
        bool hasMode = false;
        const QString mode = FirstValueOf(parameters, QStringLiteral("Mode"), &hasMode);
        bool hasDmaMode = false;
        const QString dmaMode = FirstValueOf(parameters, QStringLiteral("DMATransferMode"), &hasDmaMode);
        // Modes in which each converter keeps its own DMA. The two listed with TWOSLAVE_MODE in
        // their names would match the text search below, so the list has to be asked first. For
        // any other mode with the common DMA on, ADC2 loses its grant, and another converter loses
        // it only if the mode name contains TWOSLAVE_MODE.
        static const QStringList ownDMA = {
            "ADC_INDEPENDENT_MODE", "ADC_PREEMPT_SMLT_ONLY_ONESLAVE_MODE",
            "ADC_PREEMPT_INTERLTRIG_ONLY_ONESLAVE_MODE", "ADC_PREEMPT_SMLT_ONLY_TWOSLAVE_MODE",
            "ADC_PREEMPT_INTERLTRIG_ONLY_TWOSLAVE_MODE"};
        // In a combined mode with the common DMA on, the master's DMA carries this converter's data.
        if (hasMode && !ownDMA.contains(mode) && hasDmaMode
            && dmaMode != QLatin1String("ADC_COMMON_DMAMODE_DISABLE")
            && (m_item.InstanceName == QLatin1String("ADC2") || mode.contains(QLatin1String("TWOSLAVE_MODE"))))
            withdraw = true;
        // Both calls ignore a repeat, so this may run at every parameter change without announcing
        // the same state twice.
        withdraw ? CancelDMASemaphore(semaphore) : EnableDMASemaphore(semaphore);
    }
    if (m_paramPanel)
        m_paramPanel->ApplyRelatedADCParams(parameters, ipName, fromPage);
}
