#include "Mid_ParamSettingWidget.h"

#include "Mid_ParamSettingConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const int NameRole = Qt::UserRole + 1;
const int HeaderRole = Qt::UserRole + 2;

QString GroupOf(const RefParameter &parameter)
{
    return parameter.DisplayGroup.isEmpty() ? parameter.Group : parameter.DisplayGroup;
}

// A typed number beyond a limit becomes that limit, in the kind the user typed.
QString ClampToLimits(const RefParameter &parameter, const QString &text)
{
    const QString type = parameter.Type.toLower();
    if (type != QLatin1String("integer") && type != QLatin1String("hexadecimal"))
        return text;
    bool ok = false;
    const quint32 value = TextToUInt(&ok, text);
    if (!ok)
        return text;
    const int kind = text.startsWith(QLatin1String("0x")) ? VALUE_HEXADECIMAL : VALUE_DECIMAL;
    bool limitOk = false;
    const quint32 max = TextToUInt(&limitOk, parameter.Max);
    if (limitOk && value > max)
        return FormatValueByType(max, kind);
    const quint32 min = TextToUInt(&limitOk, parameter.Min);
    if (limitOk && value < min)
        return FormatValueByType(min, kind);
    return text;
}

QString CaptionOf(const RefParameter &parameter)
{
    return parameter.DisplayComment.isEmpty() ? parameter.Name : parameter.DisplayComment;
}
} // namespace

Mid_ParamSettingWidget::Mid_ParamSettingWidget(ParameterTabName tab, Mid_ParamSettingConfiguration *model,
                                               QWidget *parent)
    : QWidget(parent), tabName(tab), m_model(model)
{
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (item->data(0, HeaderRole).toBool())
            m_groupFoldStates[item->text(0)] = false;
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (item->data(0, HeaderRole).toBool())
            m_groupFoldStates[item->text(0)] = true;
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        m_selectedName = item ? item->data(0, NameRole).toString() : QString();
        ShowParamInfo();
    });
    m_contextMenu = new QMenu(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
}

void Mid_ParamSettingWidget::SetTabParams(const QList<RefParameter> &list, bool showAdvanced)
{
    QList<RefParameter> tabList;
    for (const RefParameter &parameter : list) {
        if (parameter.TabName != tabName.TabName)
            continue;
        if (parameter.Mode == QLatin1String("Advanced") && !showAdvanced)
            continue;
        tabList.append(parameter);
    }
    m_tabParamList = tabList;
    m_built = false;
    if (isShownTab)
        ShowTabParams();
}

void Mid_ParamSettingWidget::ShowTabParams()
{
    if (m_built)
        return;
    if (m_tabParamList.isEmpty()) {
        ClearParamList();
        return;
    }
    BuildRows();
}

void Mid_ParamSettingWidget::BuildRows()
{
    m_tree->clear();
    QMap<QString, QTreeWidgetItem *> headers;
    QStringList groups;
    for (const RefParameter &parameter : qAsConst(m_tabParamList)) {
        if (!parameter.Visible)
            continue;
        const QString group = GroupOf(parameter);
        QTreeWidgetItem *header = headers.value(group);
        if (!header) {
            header = new QTreeWidgetItem(m_tree, QStringList{group});
            header->setData(0, HeaderRole, true);
            header->setFirstColumnSpanned(true);
            headers.insert(group, header);
            groups << group;
        }
        auto *row = new QTreeWidgetItem(header, QStringList{CaptionOf(parameter)});
        row->setData(0, NameRole, parameter.Name);
        m_tree->setItemWidget(row, 1, MakeEditor(parameter));
        if (parameter.Name == m_selectedName)
            m_tree->setCurrentItem(row);
    }
    // Groups that are gone lose their state; a new one starts as Fold All left it.
    for (const QString &group : m_groupFoldStates.keys())
        if (!groups.contains(group))
            m_groupFoldStates.remove(group);
    for (const QString &group : qAsConst(groups)) {
        const bool folded = IsGroupFolded(group);
        m_groupFoldStates[group] = folded;
        headers.value(group)->setExpanded(!folded);
    }
    m_built = true;
}

QWidget *Mid_ParamSettingWidget::MakeEditor(const RefParameter &parameter)
{
    const QString name = parameter.Name;
    const CURRENTVALUETYPE kind = CURRENTVALUETYPE(parameter.CurrentValueType);
    if (parameter.Type.toLower() == QLatin1String("list")) {
        auto *box = new QComboBox;
        for (const PossibleValue &value : parameter.PossibleValues)
            box->addItem(value.DisplayComment.isEmpty() ? value.Value : value.DisplayComment, value.Value);
        box->setCurrentIndex(box->findData(parameter.CurrentValue));
        box->setEnabled(parameter.Enable);
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, box, name, kind](int index) {
            m_model->ParamModefySlot(name, box->itemData(index).toString(), kind, true, true);
        });
        return box;
    }
    auto *edit = new QLineEdit(parameter.CurrentValue);
    edit->setEnabled(parameter.Enable);
    const RefParameter limits = parameter;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, name, kind, limits]() {
        if (edit->isModified()) {
            const QString text = ClampToLimits(limits, edit->text().trimmed());
            edit->setText(text);
            m_model->ParamModefySlot(name, text, kind, true, true);
        }
        edit->setModified(false);
    });
    return edit;
}

void Mid_ParamSettingWidget::ShowParamInfo()
{
    for (const RefParameter &parameter : qAsConst(m_tabParamList)) {
        if (parameter.Name == m_selectedName) {
            emit Send_Parameter_Annotation(parameter.Description);
            return;
        }
    }
    emit Send_Parameter_Annotation(QString());
}

bool Mid_ParamSettingWidget::HasParam(const QString &text) const
{
    for (const RefParameter &parameter : m_tabParamList)
        if (parameter.Visible && (CaptionOf(parameter) == text || parameter.Name == text))
            return true;
    return false;
}

void Mid_ParamSettingWidget::LocateParam(const QString &text)
{
    ShowTabParams();
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *header = m_tree->topLevelItem(g);
        for (int r = 0; r < header->childCount(); ++r) {
            QTreeWidgetItem *row = header->child(r);
            if (row->text(0) != text && row->data(0, NameRole).toString() != text)
                continue;
            header->setExpanded(true);
            m_tree->setCurrentItem(row);
            m_tree->scrollToItem(row);
            return;
        }
    }
}

void Mid_ParamSettingWidget::ClearParamList()
{
    m_tree->clear();
    m_groupFoldStates.clear();
    m_built = false;
}

int Mid_ParamSettingWidget::RowCount() const
{
    int rows = 0;
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        rows += m_tree->topLevelItem(g)->childCount();
    return rows;
}

void Mid_ParamSettingWidget::RetranslateMenu()
{
    tabName.DisplayName = UiIsChinese() ? tabName.TabNameCH : tabName.TabName;
}

void Mid_ParamSettingWidget::ExpandAllTreeItem()
{
    m_defaultFolded = false;
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        m_tree->topLevelItem(g)->setExpanded(true);
}

void Mid_ParamSettingWidget::FoldAllTreeItem()
{
    m_defaultFolded = true;
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        m_tree->topLevelItem(g)->setExpanded(false);
}

void Mid_ParamSettingWidget::SetGroupFolded(const QString &group, bool folded)
{
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        if (m_tree->topLevelItem(g)->text(0) == group)
            m_tree->topLevelItem(g)->setExpanded(!folded);
}

void Mid_ParamSettingWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The position comes with the event: the pointer may have moved since.
    const QPoint viewportPos = m_tree->viewport()->mapFrom(this, event->pos());
    m_contextMenu->clear();
    m_contextMenu->addAction(tr("Expand All"), this, &Mid_ParamSettingWidget::ExpandAllTreeItem);
    m_contextMenu->addAction(tr("Fold All"), this, &Mid_ParamSettingWidget::FoldAllTreeItem);
    m_contextMenu->addAction(tr("Copy"), this, [this, viewportPos]() { CopyParamAt(viewportPos); });
    m_contextMenu->popup(event->globalPos());
}

void Mid_ParamSettingWidget::CopyParamAt(const QPoint &viewportPos)
{
    QTreeWidgetItem *item = m_tree->itemAt(viewportPos);
    if (!item || item->data(0, HeaderRole).toBool())
        return;
    QApplication::clipboard()->setText(item->data(0, NameRole).toString());
}
