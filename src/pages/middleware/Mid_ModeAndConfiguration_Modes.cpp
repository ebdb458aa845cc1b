// Mode selection: the two mode slots, whether the middleware is in use on the series, the
// configuration tools and the semaphores a mode grants inside the page and to other pages.
#include "Mid_ModeAndConfiguration.h"

#include "MiddlewareSeries.h"
#include "Mid_ParamSettingConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "widgets/CustomLineEdit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>

void Mid_ModeAndConfiguration::Mode_CheckBox_Changed(bool)
{
    auto *box = qobject_cast<ProCheckBox *>(sender());
    if (!box)
        return;
    setCursor(Qt::WaitCursor);
    box->setEnabled(false);
    if (box->isChecked())
        EnableModeSemaphores(box->Semaphores);
    else
        CancelModeSemaphores(box->Semaphores);
    ModeChangeTail(box->Name, box->Name, GetName() == QLatin1String("FREERTOS"), box);
    setCursor(Qt::ArrowCursor);
    box->setEnabled(true);
}

const ModeOptionItem *Mid_ModeAndConfiguration::ItemNamed(const ProComboBox *box, const QString &name)
{
    for (const ModeOptionItem &item : box->Items())
        if (item.Name == name)
            return &item;
    return nullptr;
}

void Mid_ModeAndConfiguration::Mode_ComboBox_IndexChanged(int index)
{
    auto *box = qobject_cast<ProComboBox *>(sender());
    if (!box)
        return;
    setCursor(Qt::WaitCursor);
    const QString previousName = box->GetItemNameByText(box->StoredText);
    if (!box->IsItemAvailable(index)) {
        // Back to the last accepted item; the slot runs again for it.
        box->setCurrentText(box->StoredText);
        setCursor(Qt::ArrowCursor);
        return;
    }
    box->StoredText = box->itemText(index);
    const QString newName = box->GetItemNameByText(box->StoredText);
    const ModeOptionItem *previous = ItemNamed(box, previousName);
    const ModeOptionItem *next = ItemNamed(box, newName);
    const MidModeArea::SemaphoreChange change = MidModeArea::ComboChange(
        previous ? previous->Semaphores : QStringList(), next ? next->Semaphores : QStringList());
    // Withdrawn before granted: a semaphore both items grant stays granted throughout.
    if (!change.withdrawn.isEmpty())
        CancelModeSemaphores(change.withdrawn);
    if (!change.granted.isEmpty())
        EnableModeSemaphores(change.granted);
    ModeChangeTail(box->Name, newName, false, nullptr);
    setCursor(Qt::ArrowCursor);
}

void Mid_ModeAndConfiguration::ModeChangeTail(const QString &mode, const QString &value, bool relayFreeRTOS,
                                              const ProCheckBox *box)
{
    UpdateUsedState();
    UpdateConfigToolsVisibility();
    RebuildParamTabs();
    // A box unticked by now hands the model no selection.
    const QString selected = box && !box->isChecked() ? QString() : value;
    // Twice: the model's checks run a second pass on the list the first pass gave.
    m_paramConfig->SetModeValue(mode, selected);
    m_paramConfig->SetModeValue(mode, selected);
    RefreshParamTabParams();
    if (relayFreeRTOS)
        ReciveFREERTOSConfigParamList(m_paramConfig->GetParamList());
    UpdateTabVisibility();
    emit SendIPStatusFlag(GetName(), GetIPStatus(), true);
}

void Mid_ModeAndConfiguration::Mode_PushButton_Clicked()
{
    if (m_modeContentWidget)
        m_modeContentWidget->setVisible(!m_modeContentWidget->isVisible());
}

void Mid_ModeAndConfiguration::UpdateUsedState()
{
    QList<int> indexes;
    for (const ProComboBox *box : qAsConst(m_modeComboBoxList))
        indexes.append(box->currentIndex());
    QList<bool> checked;
    for (const ProCheckBox *box : qAsConst(m_modeCheckBoxList))
        checked.append(box->isChecked());
    m_midUsed = MiddlewareSeries::UsedAfterChange(m_serialName, m_midItem.Name, m_midUsed, indexes, checked);
    if (m_midUsed) {
        m_ipStatus = IP_CONFIGURED;
    } else {
        m_ipStatus = IP_NOT_CONFIGURED;
        m_currentTabIndex = 0;
    }
}

void Mid_ModeAndConfiguration::UpdateConfigToolsVisibility()
{
    if (!m_configBuilt)
        return;
    const MiddlewareSeries::ConfigTools tools = MiddlewareSeries::ToolsShown(GetName(), m_midUsed);
    m_resetButton->setVisible(tools.reset);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_showAdvancedCheckBox, m_searchLineEdit,
                                                            m_searchToolBar, m_paramInfoToolBar})
        widget->setVisible(tools.search);
}

void Mid_ModeAndConfiguration::ApplySemaphores(const QStringList &semaphores, bool grant, bool repaint)
{
    for (ProComboBox *box : qAsConst(m_modeComboBoxList))
        grant ? box->EnableSemaphore(semaphores) : box->CancelSemaphore(semaphores);
    for (ProCheckBox *box : qAsConst(m_modeCheckBoxList)) {
        if (grant) {
            box->EnableSemaphore(semaphores);
        } else {
            box->CancelSemaphore(semaphores);
            if (repaint)
                box->update();
        }
    }
    if (grant)
        m_paramConfig->EnableSemaphore(semaphores);
    else
        m_paramConfig->CancelSemaphore(semaphores);
}

void Mid_ModeAndConfiguration::EnableModeSemaphores(const QStringList &semaphores)
{
    ApplySemaphores(semaphores, true, false);
    emit EnableSemaphore_To_OtherIP(GetName(), semaphores, true);
}

void Mid_ModeAndConfiguration::CancelModeSemaphores(const QStringList &semaphores)
{
    ApplySemaphores(semaphores, false, false);
    emit EnableSemaphore_To_OtherIP(GetName(), semaphores, false);
}

void Mid_ModeAndConfiguration::EnableSemaphore_From_OtherIP(QStringList semaphores)
{
    ApplySemaphores(semaphores, true, false);
}

void Mid_ModeAndConfiguration::CancelSemaphore_From_OtherIP(QStringList semaphores)
{
    ApplySemaphores(semaphores, false, true);
}

void Mid_ModeAndConfiguration::RefreshModeParams()
{
    if (!m_midUsed)
        return;
    m_paramConfig->UpdateModeChange();
    RefreshParamTabParams();
}
