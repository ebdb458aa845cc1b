#include "Mid_ParamSettingWidget.h"

#include "Mid_ModeAndConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/OneParamWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

Mid_ParamSettingWidget::Mid_ParamSettingWidget(QString serial, QString, QString mid, ParameterTabName tab,
                                               XmlElementNode, QWidget *parent)
    : ParamGroupList(parent), tabName(tab), serialName(serial), midName(mid)
{
    // Copy is greyed on a header.
    ContextMenu()->setStyleSheet(ContextMenu()->styleSheet()
                                 + QStringLiteral("QMenu::item:disabled{background-color: rgb(238, 245, 247); color: gray}"));
    copyAction = ContextMenu()->addAction(tr("Copy"));
    connect(copyAction, &QAction::triggered, this, &Mid_ParamSettingWidget::CopyParamName);
    connect(this, &ParamGroupList::ItemPressed, this, &Mid_ParamSettingWidget::EmitAnnotationOf);
    scrollTimer = new QTimer(this);
    connect(scrollTimer, &QTimer::timeout, this, &Mid_ParamSettingWidget::HandleTimeout);
    scrollTimer->start(100);
}

void Mid_ParamSettingWidget::SetTabParams(QList<RefParameter> list, bool showAdvanced)
{
    midParamList = list;
    valuesReported = false;
    ++listsGiven;
    tabParamList.clear();
    valueTexts.clear();
    for (const RefParameter &parameter : qAsConst(list)) {
        valueTexts.append(parameter.Name + QLatin1String(" = ") + parameter.CurrentValue);
        if (parameter.TabName != tabName.TabName)
            continue;
        if (parameter.Mode == QLatin1String("Advanced") && !showAdvanced)
            continue;
        tabParamList.append(parameter);
    }
}

void Mid_ParamSettingWidget::RefreshParams(bool deferRows)
{
    needsRebuild = true;
    valuesReported = false;
    if (tabParamList.isEmpty()) {
        ClearParamList();
        return;
    }
    if (!isShownTab)
        return;
    if (deferRows) {
        ReportReplacedValues();
        return;
    }
    BuildParamList();
}

void Mid_ParamSettingWidget::ShowTabParams()
{
    if (needsRebuild || ParamGroupList::Rows().isEmpty())
        BuildParamList();
}

void Mid_ParamSettingWidget::BuildDeferredRows()
{
    if (needsRebuild && valuesReported && isShownTab)
        BuildParamList();
}

void Mid_ParamSettingWidget::BuildParamList()
{
    quietRows = valuesReported;
    BuildGroups(tabParamList, valueTexts, semaphores);
    quietRows = false;
    valuesReported = false;
    needsRebuild = false;
}

void Mid_ParamSettingWidget::ReportReplacedValues()
{
    // What the rows would report while built, in the order they are built: by group, then as listed.
    const QStringList groups = RowGroups(tabParamList);
    // The lists may change under a report: the model's handler is free to refresh the tab.
    const int given = ++listsGiven;
    const QList<RefParameter> params = tabParamList;
    const QStringList values = valueTexts;
    const QStringList held = semaphores;
    for (const QString &group : qAsConst(groups)) {
        for (const RefParameter &param : params) {
            if (!param.Visible || param.DisplayGroup != group || param.Type.toLower() != QLatin1String("list"))
                continue;
            const OneParamWidget::ListChoice choice = OneParamWidget::ChooseListItem(param, values, held);
            if (!choice.texts.isEmpty() && choice.replaces)
                emit SendParamModefySignal(param.Name, choice.value, CURRENTVALUETYPE(param.CurrentValueType), false,
                                           false);
        }
    }
    valuesReported = given == listsGiven;
}

void Mid_ParamSettingWidget::ConnectRow(OneParamWidget *row)
{
    connect(row, &OneParamWidget::SendParamModefySignal, this, &Mid_ParamSettingWidget::ParamModefySlot);
    connect(row, &OneParamWidget::SendCancelSemaphoreSignal, this, &Mid_ParamSettingWidget::CancelSemaphore);
    connect(row, &OneParamWidget::SendEnableSemaphoreSignal, this, &Mid_ParamSettingWidget::EnableSemaphore);
}

void Mid_ParamSettingWidget::ParamModefySlot(QString paramName, QString paramValue, CURRENTVALUETYPE paramType,
                                             bool updateFlag, bool manualModifyFlag)
{
    if (quietRows)
        return;
    emit SendParamModefySignal(paramName, paramValue, paramType, updateFlag, manualModifyFlag);
}

QString Mid_ParamSettingWidget::AnnotationOf(const OneParamWidget *row)
{
    return row ? OneParamWidget::DescriptionText(row->GetRefParameter()) : QString();
}

void Mid_ParamSettingWidget::EmitAnnotationOf(QListWidgetItem *item)
{
    emit Send_Parameter_Annotation(AnnotationOf(RowOf(item)));
}

void Mid_ParamSettingWidget::ShowParamInfo()
{
    if (!lastItem)
        return;
    if (!Mid_ModeAndConfiguration::HasVisibleParam(tabParamList)) {
        lastItem = nullptr;
        return;
    }
    EmitAnnotationOf(lastItem);
}

bool Mid_ParamSettingWidget::HasParam(const QString &text) const
{
    for (const OneParamWidget *row : Rows()) {
        const RefParameter parameter = row->GetRefParameter();
        if (parameter.DisplayComment == text || parameter.Name == text)
            return true;
    }
    return false;
}

bool Mid_ParamSettingWidget::LocateParam(const QString &text)
{
    for (OneParamWidget *row : Rows()) {
        const RefParameter parameter = row->GetRefParameter();
        if (parameter.DisplayComment == text || parameter.Name == text) {
            SelectRow(row);
            return true;
        }
    }
    return false;
}

void Mid_ParamSettingWidget::ClearParamList()
{
    ClearAll();
    verticalScrollBar()->setValue(0);
}

void Mid_ParamSettingWidget::RetranslateMenu()
{
    tabName.DisplayName = UiIsChinese() ? tabName.TabNameCH : tabName.TabName;
    RetranslateFoldActions();
    copyAction->setText(tr("Copy"));
}

void Mid_ParamSettingWidget::PrepareContextMenu(QListWidgetItem *item)
{
    copyAction->setEnabled(RowOf(item) != nullptr);
    // The position comes with the event: the pointer may have moved by the time Copy runs.
    menuPosition = item ? visualItemRect(item).center() : QPoint(-1, -1);
}

void Mid_ParamSettingWidget::CopyParamName()
{
    const OneParamWidget *row = RowOf(itemAt(menuPosition));
    if (row)
        QApplication::clipboard()->setText(row->GetRefParameter().DisplayComment);
}

void Mid_ParamSettingWidget::HandleTimeout()
{
    if (ParamGroupList::Rows().isEmpty()) {
        scrollPosition = 0;
        verticalScrollBar()->setValue(0);
    } else {
        scrollPosition = verticalScrollBar()->value();
    }
}
