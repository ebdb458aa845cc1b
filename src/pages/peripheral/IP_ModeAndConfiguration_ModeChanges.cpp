// What a mode choice sets off: semaphores, the configured state, the parameter panel, the pin
// signals through the window, the tabs, the NVIC rows and the published status. Also the
// signal lists of the selectors and the semaphores the page passes around.
#include "IP_ModeAndConfiguration.h"

#include "ModeOptionRules.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "design/DevicePinInfo.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/NVIC_Settings.h"
#include "services/MessageService.h"

#include <QRegularExpression>

namespace {

QStringList WithoutNames(const QStringList &names, const QStringList &removed)
{
    QStringList result;
    for (const QString &name : names) {
        if (!removed.contains(name))
            result.append(name);
    }
    return result;
}

QStringList ItemSemaphores(const ProComboBox *box, const QString &modeName)
{
    for (const ModeOptionItem &item : box->Items()) {
        if (item.Name == modeName)
            return item.Semaphores;
    }
    return {};
}

// Restores the normal cursor however a handler ends.
struct WaitCursor {
    explicit WaitCursor(QWidget *widget) : widget(widget) { widget->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { widget->setCursor(Qt::ArrowCursor); }
    QWidget *widget;
};

} // namespace

void IP_ModeAndConfiguration::Mode_CheckBox_Changed(bool)
{
    auto *box = qobject_cast<ProCheckBox *>(sender());
    if (!box)
        return;
    const UnsettledOnExit unsettled{this};
    WaitCursor cursor(this);
    box->setEnabled(false);
    const QString name = box->Name;
    QString value;
    if (box->isChecked()) {
        value = name;
        EnableSemaphore(box->Semaphores);
    } else {
        CancelSemaphore(box->Semaphores);
    }
    const QList<ModeSignal> all = GetModeGroupSignals(name);
    const QList<ModeSignal> valid = GetModeSignals(name, value);
    UpdateModeStatus();
    UpdateResetButton();
    if (m_paramPanel) {
        if (value.isEmpty() && !valid.isEmpty()) {
            box->setEnabled(true);
            return;
        }
        m_paramPanel->SetModeValue(name, value);
    }
    box->ValidSignals.clear();
    for (const ModeSignal &signal : qAsConst(box->Signals)) {
        if (!box->isChecked())
            m_declinedHandSignals.insert(signal.Name);
        else if (!OffSelectorHasSignal(signal.Name))
            m_declinedHandSignals.remove(signal.Name);
    }
    if (box->isChecked()) {
        box->ValidSignals = valid;
        emit SendIPPinSignals(all, valid, false, m_item.InstanceName);
    } else {
        const QList<ModeSignal> release = GetSignalsNotUsedByOtherModes(all, name);
        if (!release.isEmpty())
            emit ClearIPPinSignals(release, false, m_item.InstanceName);
    }
    if (m_pinModel) {
        RefreshComboItemAvailability(m_pinModel);
        RefreshCheckBoxAvailability(m_pinModel);
    }
    UpdateModeAnnotation();
    RefreshConfigurationTabs();
    if (m_nvicSettings) {
        RefreshNVICInterrupts();
        emit SendRefreshNVIC(m_item.InstanceName);
    }
    emit SendIPStatusFlag(m_item.InstanceName, GetIPStatus(), true);
    // The marks above enabled the box again, or took it out of use where its signals no longer
    // fit the pins (a box the pins untick): enabled, it could be ticked beside the conflict.
    if (!m_pinModel)
        box->setEnabled(true);
}

void IP_ModeAndConfiguration::Mode_ComboBox_IndexChanged(int index)
{
    auto *box = qobject_cast<ProComboBox *>(sender());
    if (!box)
        return;
    const UnsettledOnExit unsettled{this};
    WaitCursor cursor(this);
    const QString group = box->Name;
    const QString previousText = box->StoredText;
    const QString previousMode = box->GetItemNameByText(previousText);
    if (!box->IsItemAvailable(index)) {
        // Back to the accepted item; the change this raises applies that item once more.
        // Told once the user's choice is through (activated), not for a choice made in code.
        const QString refused = box->itemText(index);
        m_revertingMode = true;
        box->setCurrentText(previousText);
        m_revertingMode = false;
        m_refusedMode = {box, refused};
        return;
    }
    if (!m_revertingMode)
        m_refusedMode = {};
    const QString newText = box->itemText(index);
    box->StoredText = newText;
    const QString newMode = box->GetItemNameByText(newText);

    const QStringList previousSet = ItemSemaphores(box, previousMode);
    const QStringList newSet = ItemSemaphores(box, newMode);
    const QStringList withdraw = WithoutNames(previousSet, newSet);
    const QStringList grant = WithoutNames(newSet, previousSet);
    if (!withdraw.isEmpty())
        CancelSemaphore(withdraw);
    if (!grant.isEmpty())
        EnableSemaphore(grant);

    UpdateModeStatus();
    UpdateResetButton();
    if (m_paramPanel)
        m_paramPanel->SetModeValue(group, newMode);
    const bool system = m_item.InstanceName == QLatin1String("SYSTEM");
    if (system)
        PublishTimeBaseSemaphores();

    const QList<ModeSignal> all = GetModeGroupSignals(group);
    const QList<ModeSignal> newValid = GetModeSignals(group, newMode);
    const QList<ModeSignal> previousValid = GetModeSignals(group, previousMode);
    for (const ModeSignal &signal : previousValid)
        m_declinedHandSignals.insert(signal.Name);
    for (const ModeSignal &signal : newValid)
        if (!OffSelectorHasSignal(signal.Name))
            m_declinedHandSignals.remove(signal.Name);
    // A mode without signals (a timer's internal clock) is chosen by any signal of the page the
    // user placed by hand, and another option by its own signal placed by hand beside the mode
    // taken off (an amplifier's other input): taken off, the selector stays off until the user
    // places another signal of the page by hand.
    if (index == 0 && !previousMode.isEmpty())
        m_declinedSelectors.insert(group);
    else if (index > 0)
        m_declinedSelectors.remove(group);
    box->ValidSignals.clear();
    if (!newValid.isEmpty()) {
        box->ValidSignals = newValid;
        emit SendIPPinSignals(system ? previousValid : GetSignalsNotUsedByOtherModes(all, group), newValid, false,
                              m_item.InstanceName);
    } else if (!previousValid.isEmpty()) {
        const QList<ModeSignal> release = system ? previousValid : GetSignalsNotUsedByOtherModes(previousValid, group);
        if (!release.isEmpty())
            emit ClearIPPinSignals(release, false, m_item.InstanceName);
    }
    if (m_pinModel) {
        RefreshComboItemAvailability(m_pinModel);
        RefreshCheckBoxAvailability(m_pinModel);
    }
    UpdateModeAnnotation();
    if (m_nvicSettings) {
        RefreshNVICInterrupts();
        emit SendRefreshNVIC(m_item.InstanceName);
    }
    if (m_item.InstanceName == QLatin1String("CRM"))
        SendOscillatorFlags(box);
    RefreshConfigurationTabs();
    emit SendIPStatusFlag(m_item.InstanceName, GetIPStatus(), true);
}

QString IP_ModeAndConfiguration::RefusedModeText(const ProComboBox *box, const QString &itemText) const
{
    if (!m_pinModel)
        return QString();
    if (!box->AllItemSignalsFound(itemText, m_pinModel))
        return box->SignalsNotFoundText(itemText, m_pinModel);
    // The conflict lines read "signal------pin(holder)"; the holder's page is the instance its
    // function names, or the GPIO page for a pin set up there.
    static const QRegularExpression line(QStringLiteral("^(.*)------(.*)\\((.*)\\)$"));
    QStringList taken;
    const QStringList lines = box->ConflictText(itemText, m_pinModel).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &text : lines) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        const QString holder = m.captured(3);
        QString page = holder.section(QLatin1Char('_'), 0, 0);
        if (page.isEmpty() || page == QLatin1String("GPIO") || page.startsWith(QLatin1String("EXINT")))
            page = QStringLiteral("GPIO");
        taken.append(tr("%1 (for %2) is held by %3 on the %4 page").arg(m.captured(2), m.captured(1), holder, page));
    }
    if (taken.isEmpty())
        return QString();
    return tr("The mode \"%1\" of %2 needs pins that are taken:").arg(itemText, m_item.InstanceName)
           + QLatin1Char('\n') + taken.join(QLatin1Char('\n')) + QLatin1Char('\n')
           + tr("Free them on that page first.");
}

void IP_ModeAndConfiguration::Mode_ComboBox_Activated(int)
{
    const RefusedMode refused = m_refusedMode;
    m_refusedMode = {};
    if (refused.box && refused.box == sender())
        TellModeRefused(refused.box, refused.itemText);
}

void IP_ModeAndConfiguration::TellModeRefused(const ProComboBox *box, const QString &itemText)
{
    QString text = RefusedModeText(box, itemText);
    // A mode refused for a reason the pins do not give (its condition) says so by its own note.
    if (text.isEmpty())
        text = box->GetItemDiagnosticByText(itemText);
    if (text.isEmpty())
        text = tr("The mode \"%1\" of %2 cannot be chosen now.").arg(itemText, m_item.InstanceName);
    MessageService::instance().warning(this, text);
}

void IP_ModeAndConfiguration::PublishTimeBaseSemaphores()
{
    if (!m_paramPanel)
        return;
    emit EnableSemaphore_To_OtherIP(m_item.InstanceName, m_paramPanel->GetAllTimeBaseSemaphores(), false);
    emit EnableSemaphore_To_OtherIP(m_item.InstanceName, m_paramPanel->GetCurrentTimeBaseSemaphores(), true);
}

void IP_ModeAndConfiguration::SendOscillatorFlags(ProComboBox *box)
{
    if (!box)
        return;
    const bool lext = box->Name == QLatin1String("LEXT");
    if (!lext && box->Name != QLatin1String("HEXT"))
        return;
    static const QList<QPair<bool, bool>> flags = {{false, false}, {true, true}, {true, false}};
    const int index = box->currentIndex();
    if (index < 0 || index >= flags.size())
        return;
    if (lext)
        emit SendLextFlag(flags.at(index).first, flags.at(index).second);
    else
        emit SendHextFlag(flags.at(index).first, flags.at(index).second);
}

// ---------------------------------------------------------------- signal lists

namespace {
const ModeInfo *FindGroup(const QList<ModeInfo> &groups, const QString &name)
{
    for (const ModeInfo &group : groups) {
        if (group.Name == name || group.DisplayUserName == name)
            return &group;
    }
    return nullptr;
}
} // namespace

QList<ModeSignal> IP_ModeAndConfiguration::GetModeGroupSignals(QString name) const
{
    QList<ModeSignal> result;
    const ModeInfo *group = FindGroup(m_modeGroups, name);
    if (!group)
        return result;
    QStringList seen;
    for (const SubModeInfo &mode : group->SubModes) {
        for (const ModeSignal &signal : mode.SignalList) {
            if (signal.Virtual || seen.contains(signal.Name))
                continue;
            seen.append(signal.Name);
            result.append(signal);
        }
    }
    return result;
}

QList<ModeSignal> IP_ModeAndConfiguration::GetModeSignals(QString name, QString mode) const
{
    QList<ModeSignal> result;
    const ModeInfo *group = FindGroup(m_modeGroups, name);
    if (!group)
        return result;
    for (const SubModeInfo &subMode : group->SubModes) {
        if (subMode.Name != mode)
            continue;
        for (const ModeSignal &signal : subMode.SignalList) {
            if (!signal.Virtual)
                result.append(signal);
        }
        break;
    }
    return result;
}

QList<ModeSignal> IP_ModeAndConfiguration::GetSignalsNotUsedByOtherModes(QList<ModeSignal> modeSignals,
                                                                         QString name) const
{
    QStringList others;
    for (const ModeSignal &signal : GetOtherModeSignals(name))
        others.append(signal.Name);
    QList<ModeSignal> result;
    for (const ModeSignal &signal : modeSignals) {
        if (!others.contains(signal.Name))
            result.append(signal);
    }
    return result;
}

// ---------------------------------------------------------------- semaphores of the page's choices

void IP_ModeAndConfiguration::CancelSemaphore(QStringList semaphores)
{
    ApplySemaphores(semaphores, false);
}

void IP_ModeAndConfiguration::EnableSemaphore(QStringList semaphores)
{
    ApplySemaphores(semaphores, true);
}

// Every holder of the page's choices takes the grant or withdrawal, then the other pages hear of it.
void IP_ModeAndConfiguration::ApplySemaphores(const QStringList &semaphores, bool enable)
{
    const UnsettledOnExit unsettled{this};
    for (ProComboBox *box : Combos())
        enable ? box->EnableSemaphore(semaphores) : box->CancelSemaphore(semaphores);
    for (ProCheckBox *box : Checks())
        enable ? box->EnableSemaphore(semaphores) : box->CancelSemaphore(semaphores);
    if (m_paramPanel)
        enable ? m_paramPanel->EnableSemaphore(semaphores) : m_paramPanel->CancelSemaphore(semaphores);
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (!panel)
            continue;
        enable ? panel->EnableSemaphore(semaphores) : panel->CancelSemaphore(semaphores);
        panel->refreshDAMSettingWidgetTable();
    }
    emit EnableSemaphore_To_OtherIP(m_item.InstanceName, semaphores, enable);
}

// ---------------------------------------------------------------- the pins

QStringList IP_ModeAndConfiguration::SettleOwedChoices()
{
    if (!m_pendingUpdate || PinsChangeOnlyLooks(m_pinModel))
        return {};
    QList<QPair<ProComboBox *, QString>> chosen;
    for (ProComboBox *box : Combos())
        if (box->currentIndex() > 0)
            chosen.append({box, box->GetItemNameByText(box->currentText())});
    QList<ProCheckBox *> ticked;
    for (ProCheckBox *box : Checks())
        if (box->isChecked())
            ticked.append(box);
    UpdateAllConfigedSignals(m_pinModel, true, QString());
    m_pendingUpdate = false;
    QStringList off;
    const auto leftOut = [&off](const QString &selector, const QString &mode) {
        off.append(tr("%1: \"%2\" has its signals on no pin; it is left out").arg(selector, mode));
    };
    for (const auto &choice : qAsConst(chosen))
        if (choice.first->GetItemNameByText(choice.first->currentText()) != choice.second)
            leftOut(choice.first->Name, choice.second);
    for (ProCheckBox *box : qAsConst(ticked))
        if (!box->isChecked())
            leftOut(box->Name, QStringLiteral("TRUE"));
    return off;
}

bool IP_ModeAndConfiguration::FollowHandSignalsNow()
{
    if (!m_pendingUpdate || m_restoring || !m_pinModel)
        return false;
    bool anyOff = false;
    for (const ProComboBox *box : m_comboBoxes)
        anyOff = anyOff || (box->currentIndex() == 0 && !m_declinedSelectors.contains(box->Name));
    for (const ProCheckBox *box : m_checkBoxes)
        anyOff = anyOff || !box->isChecked();
    if (!anyOff)
        return false;
    // Only a signal no mode holds yet (state 1) waits for one.
    const bool waiting = HoldsOwnSignal(*m_pinModel, [this](const PinFunctionInfo &function) {
        return function.State == 1 && !m_declinedHandSignals.contains(function.Func);
    });
    if (!waiting)
        return false;
    UpdateOnPageSelected();
    return true;
}

void IP_ModeAndConfiguration::UpdateOnPageSelected()
{
    if (m_pendingUpdate) {
        UpdateAllConfigedSignals(m_pinModel, true, QString());
        m_pendingUpdate = false;
    }
    UpdateModeAnnotation();
}

bool IP_ModeAndConfiguration::PinsChooseAnOffSelectorWith(const QString &name, const QList<GroupSignal> &placed,
                                                          bool askThePins) const
{
    for (const ProComboBox *box : m_comboBoxes) {
        if (box->currentIndex() != 0)
            continue;
        const ModeOptionItem *item = box->ItemForSignals(placed, !askThePins);
        if (!item || !ModeOptionRules::NamesSignal(item->Signals, name))
            continue;
        // Asked of the pins, as the option's mark would be worked out: every signal found and
        // placeable, the off selector freeing nothing of its own.
        if (!askThePins
            || (box->AllItemSignalsFound(item->text, m_pinModel)
                && OptionSignalsPass(item->Signals, false, {}, m_pinModel)))
            return true;
    }
    for (const ProCheckBox *box : m_checkBoxes) {
        if (box->isChecked() || box->SignalsShared || !ModeOptionRules::NamesSignal(box->Signals, name))
            continue;
        bool complete = false;
        for (const ModeSignal &signal : box->Signals) {
            if (signal.Virtual)
                continue;
            complete = ModeOptionRules::HasConfiguredSignal(placed, signal.Name);
            if (!complete)
                break;
        }
        if (complete)
            return true;
    }
    return false;
}

// A declined signal another selector shares stays declined while that selector is off (JTAG's
// data output is the trace output's signal: choosing JTAG does not let the user's pin tick the
// trace output the user took off).
bool IP_ModeAndConfiguration::OffSelectorHasSignal(const QString &name) const
{
    for (const ProComboBox *box : m_comboBoxes) {
        if (box->currentIndex() != 0)
            continue;
        for (const ModeOptionItem &item : box->Items())
            if (ModeOptionRules::NamesSignal(item.Signals, name))
                return true;
    }
    for (const ProCheckBox *box : m_checkBoxes) {
        if (!box->isChecked() && ModeOptionRules::NamesSignal(box->Signals, name))
            return true;
    }
    return false;
}
