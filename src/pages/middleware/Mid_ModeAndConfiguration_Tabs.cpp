// The parameter tabs: rebuild, visibility, status icons, clicks, search, comments and refresh.
#include "Mid_ModeAndConfiguration.h"

#include "Mid_ParamSettingConfiguration.h"
#include "Mid_ParamSettingWidget.h"
#include "freertos/FreeRTOSTablePage.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/CustomTabWidget.h"

#include <QAction>
#include <QIcon>
#include <QScrollArea>

namespace {
const char DangerIcon[] = ":/image/danger32.png";

// A tab's mark for a status (2: a value in error).
QIcon StatusIcon(int status)
{
    return status == 2 ? QIcon(DangerIcon) : QIcon();
}

bool IsMiddlewareWithTabs(const QString &name)
{
    return name == QLatin1String("USB_DEVICE") || name == QLatin1String("USB_HOST")
           || name == QLatin1String("FREERTOS") || name == QLatin1String("LWIP");
}
} // namespace

void Mid_ModeAndConfiguration::RebuildParamTabs()
{
    // Tabs with content need the area; without a mode they are all gone anyway.
    if (m_midUsed)
        EnsureConfigurationArea();
    if (!m_paramTabWidget)
        return;
    Recive_Parameter_Annotation(QString());
    m_paramTabWidget->clear();
    if (!m_midUsed)
        return;
    // A page shown (or being shown) builds the tables it puts in its tabs.
    if (!isHidden())
        BuildTabbedFreeRTOSPages();
    // Each tab marked by its page's last status.
    int index = 0;
    const auto insert = [this, &index](QWidget *page, const QString &caption, int status) {
        m_paramTabWidget->insertTab(index, page, caption);
        m_paramTabWidget->setTabIcon(index, StatusIcon(status));
        ++index;
    };
    if (IsMiddlewareWithTabs(GetName()))
        for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList))
            insert(widget, widget->GetParameterTabName().DisplayName, widget->paramStatus);
    for (FreeRTOSTablePage *page : FreeRTOSPages()) {
        const ParameterTabName tab = page->GetParameterTabName();
        insert(page, tab.DisplayName, m_tableStatus.value(tab.TabKey, 1));
    }
    if (m_currentTabIndex >= 0 && m_currentTabIndex < m_paramTabWidget->count())
        m_paramTabWidget->setCurrentIndex(m_currentTabIndex);
    m_currentTabIndex = m_paramTabWidget->currentIndex();
}

void Mid_ModeAndConfiguration::UpdateTabVisibility()
{
    if (!m_paramTabWidget || m_paramTabWidget->count() == 0)
        return;
    int firstVisible = -1;
    for (int i = 0; i < m_paramWidgetList.size() && i < m_paramTabWidget->count(); ++i) {
        if (!HasVisibleParam(m_paramWidgetList.at(i)->GetParamList())) {
            m_paramTabWidget->setTabVisible(i, false);
            if (i == m_currentTabIndex)
                m_currentTabIndex = -1;
        } else if (firstVisible < 0) {
            firstVisible = i;
        }
    }
    if (m_currentTabIndex == -1)
        m_currentTabIndex = firstVisible;
    if (m_currentTabIndex >= 0 && m_currentTabIndex < m_paramTabWidget->count())
        m_paramTabWidget->setCurrentIndex(m_currentTabIndex);
    m_currentTabIndex = m_paramTabWidget->currentIndex();
}

void Mid_ModeAndConfiguration::ReciveIPParamStatus(QString ipName, ParameterTabName tabName, IPPARAMSTATUS statusFlag)
{
    if (!m_midUsed)
        return;
    const int status = statusFlag == PARAM_INVALID ? 2 : 1;
    // A tab is found by its names in the description, not by its caption: a caption is the
    // interface language's, and a page out of use keeps its tabs' captions until it is used again.
    for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList)) {
        if (widget->GetParameterTabName().TabName != tabName.TabName || !tabName.TabKey.isEmpty())
            continue;
        widget->paramStatus = status;
        const int at = m_paramTabWidget ? m_paramTabWidget->indexOf(widget) : -1;
        if (at >= 0)
            m_paramTabWidget->setTabIcon(at, StatusIcon(status));
        break;
    }
    // Of the object pages only the task and heap-usage pages report a status of their own; each
    // marks its tab.
    for (FreeRTOSTablePage *page : FreeRTOSPages()) {
        const ParameterTabName tab = page->GetParameterTabName();
        if (tab.TabKey.isEmpty() || tab.TabKey != tabName.TabKey)
            continue;
        if (tab.TabKey == QLatin1String("Tasks") || tab.TabKey == QLatin1String("HeapUsage"))
            m_tableStatus[tab.TabKey] = status;
        const int at = m_paramTabWidget ? m_paramTabWidget->indexOf(page) : -1;
        if (at >= 0)
            m_paramTabWidget->setTabIcon(at, StatusIcon(status));
    }
    bool invalid = false;
    for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList))
        invalid = invalid || widget->paramStatus == 2;
    for (int table : qAsConst(m_tableStatus))
        invalid = invalid || table == 2;
    if (invalid)
        m_ipStatus |= 4;
    else
        m_ipStatus &= 2;
    emit SendIPStatusFlag(ipName, GetIPStatus(), false);
}

void Mid_ModeAndConfiguration::TabWidgetTabBarClicked(int index)
{
    if (index < 0)
        return;
    setCursor(Qt::WaitCursor);
    if (index != m_currentTabIndex)
        Recive_Parameter_Annotation(QString());
    if (index < m_paramWidgetList.size()) {
        for (int i = 0; i < m_paramWidgetList.size(); ++i)
            m_paramWidgetList.at(i)->isShownTab = i == index;
        m_paramWidgetList.at(index)->ShowTabParams();
        m_paramWidgetList.at(index)->ShowParamInfo();
    }
    m_currentTabIndex = index;
    setCursor(Qt::ArrowCursor);
}

void Mid_ModeAndConfiguration::QueryEditingFinished()
{
    const QString text = m_searchLineEdit->text().trimmed();
    if (text.isEmpty())
        return;
    const QString tab = m_paramConfig->FindParamTabName(text);
    if (tab.isEmpty())
        return;
    for (int i = 0; i < m_paramWidgetList.size(); ++i) {
        Mid_ParamSettingWidget *widget = m_paramWidgetList.at(i);
        if (widget->GetParameterTabName().TabName != tab)
            continue;
        const int remembered = m_currentTabIndex;
        TabWidgetTabBarClicked(i);
        if (widget->HasParam(text)) {
            m_paramTabWidget->setCurrentIndex(i);
            widget->LocateParam(text);
            Recive_Parameter_Annotation(QString());
        } else {
            TabWidgetTabBarClicked(remembered);
        }
        return;
    }
}

void Mid_ModeAndConfiguration::Recive_Parameter_Annotation(QString annotationText)
{
    if (!m_commentBrowser)
        return;
    if (m_showParamComments && !annotationText.trimmed().isEmpty()) {
        m_commentBrowser->setText(annotationText);
        m_commentScrollArea->setVisible(true);
    } else {
        m_commentBrowser->clear();
        m_commentScrollArea->setVisible(false);
    }
}

void Mid_ModeAndConfiguration::DisplayParamInfo()
{
    m_showParamComments = !m_showParamComments;
    m_paramInfoAction->setIcon(QIcon(m_showParamComments ? ":/image/icon_paramInfo_enable.png"
                                                         : ":/image/icon_paramInfo_disable.png"));
    if (m_currentTabIndex >= 0 && m_currentTabIndex < m_paramWidgetList.size())
        m_paramWidgetList.at(m_currentTabIndex)->ShowParamInfo();
}

void Mid_ModeAndConfiguration::Configiguration_PushButton_Clicked()
{
    QWidget *content = BuiltArea()->m_configContentWidget;
    content->setVisible(!content->isVisible());
}

void Mid_ModeAndConfiguration::ShowAdvancedParam_CheckSlot(int state)
{
    m_showAdvanced = state == 1 || state == 2;
    RefreshParamTabParams();
}

void Mid_ModeAndConfiguration::RefreshParamTabParams()
{
    const QList<RefParameter> list = m_paramConfig->GetParamList();
    // With up to two tabs every tab is kept built; with more, only the one shown. A hidden page
    // (a design being opened) builds them when shown; the values its rows would replace go to
    // the model now, as from rows built.
    const bool all = m_paramWidgetList.size() <= 2;
    const bool hidden = isHidden();
    for (int i = 0; i < m_paramWidgetList.size(); ++i) {
        Mid_ParamSettingWidget *widget = m_paramWidgetList.at(i);
        widget->SetTabParams(list, m_showAdvanced);
        widget->SetSemaphoreList(m_paramConfig->GetSemaphoreList());
        widget->isShownTab = all || i == m_currentTabIndex;
        widget->RefreshParams(hidden);
    }
}
