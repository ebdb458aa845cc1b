#include "ParamGroupList.h"

#include "OneParamWidget.h"
#include "widgets/WidgetStyles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <utility>

namespace {
const char *const FoldedIcon = ":/image/right-arrow.png";
const char *const ExpandedIcon = ":/image/down-arrow.png";
} // namespace

ParamGroupList::ParamGroupList(QWidget *parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
}

void ParamGroupList::StyleScrollBars()
{
    // Styling the scroll bars costs about as much as the list itself, and most lists are never
    // shown: they are styled before their first showing.
    if (scrollBarsStyled)
        return;
    scrollBarsStyled = true;
    horizontalScrollBar()->setStyleSheet(WidgetStyles::HorizontalScrollBar());
    verticalScrollBar()->setStyleSheet(WidgetStyles::VerticalScrollBar());
}

void ParamGroupList::setVisible(bool visible)
{
    if (visible)
        StyleScrollBars();
    QListWidget::setVisible(visible);
}

void ParamGroupList::showEvent(QShowEvent *event)
{
    // Shown with its parent, the list is not always asked through setVisible.
    StyleScrollBars();
    QListWidget::showEvent(event);
}

ParamGroupList::~ParamGroupList() = default;

QMenu *ParamGroupList::ContextMenu()
{
    if (contextMenu)
        return contextMenu;
    contextMenu = new QMenu(this);
    contextMenu->setStyleSheet(QStringLiteral(
        "QMenu::item{background-color: rgb(238, 245, 247); color: black}"
        "QMenu::item:selected{background-color: rgb(150, 210, 225); color: black}"
        "QMenu::item:disabled{background-color: rgb(238, 245, 247); color: gray}"));
    expandAllAction = contextMenu->addAction(QString());
    foldAllAction = contextMenu->addAction(QString());
    connect(expandAllAction, &QAction::triggered, this, &ParamGroupList::ExpandAllTreeItem);
    connect(foldAllAction, &QAction::triggered, this, &ParamGroupList::FoldAllTreeItem);
    RetranslateFoldActions();
    return contextMenu;
}

void ParamGroupList::RetranslateFoldActions()
{
    if (!contextMenu)
        return;
    expandAllAction->setText(tr("Expand All"));
    foldAllAction->setText(tr("Fold All"));
}

void ParamGroupList::ClearRows()
{
    for (OneParamWidget *row : qAsConst(paramRowList))
        disconnect(row, nullptr, this, nullptr);
    for (OneParamWidget *row : qAsConst(asideRows))
        disconnect(row, nullptr, this, nullptr);
    paramRowList.clear();
    builtRows.clear();
    asideRows.clear();
    asideBuilt.clear();
    clear();   // the items and the rows set on them go, those aside too
    groupOfItem.clear();
    headerFolded.clear();
    asideGroupOfItem.clear();
    asideHeaders.clear();
    lastItem = nullptr;
}

void ParamGroupList::SetRowsAside()
{
    // Already empty: what is aside stays aside.
    if (paramRowList.isEmpty())
        return;
    setCurrentItem(nullptr);
    for (int i = 0; i < count(); ++i)
        item(i)->setHidden(true);
    asideRows = std::exchange(paramRowList, {});
    asideBuilt = std::exchange(builtRows, {});
    asideGroupOfItem = std::exchange(groupOfItem, {});
    asideHeaders = std::exchange(headerFolded, {});
    lastItem = nullptr;
}

bool ParamGroupList::RestoreRowsAside(const QList<RefParameter> &params, const QStringList &valueTexts,
                                      const QStringList &semaphores, bool *ok)
{
    if (asideRows.isEmpty() || !paramRowList.isEmpty())
        return false;
    // A row built may report a value replaced, which changes the caller's entries: these stay.
    const QList<RefParameter> entries = params;
    const QList<const RefParameter *> shown = RowEntries(entries);
    if (!SameRows(shown, asideBuilt))
        return false;
    paramRowList = std::exchange(asideRows, {});
    builtRows = std::exchange(asideBuilt, {});
    groupOfItem = std::exchange(asideGroupOfItem, {});
    headerFolded = std::exchange(asideHeaders, {});
    // The groups fold as they would in a build.
    for (const RefParameter *param : shown)
        if (!groupFoldStates.contains(param->DisplayGroup))
            groupFoldStates.insert(param->DisplayGroup, defaultFolded);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *entry = item(i);
        if (!headerFolded.contains(entry))
            continue;
        entry->setHidden(false);
        SetHeaderFolded(entry, IsGroupFolded(entry->text()));
        lastItem = entry;
    }
    *ok = RenewRowsInPlace(shown, valueTexts, semaphores, true);
    verticalScrollBar()->setValue(scrollPosition);
    return true;
}

void ParamGroupList::ClearAll()
{
    ClearRows();
    ClearFoldStates();
    scrollPosition = 0;
}

QStringList ParamGroupList::RowGroups(const QList<RefParameter> &params)
{
    QStringList groups;
    for (const RefParameter &param : params)
        if (param.Visible && !param.DisplayGroup.isEmpty() && !groups.contains(param.DisplayGroup))
            groups.append(param.DisplayGroup);
    return groups;
}

void ParamGroupList::KeepScrollPosition()
{
    scrollPosition = verticalScrollBar()->value();
}

bool ParamGroupList::BuildGroups(const QList<RefParameter> &params, const QStringList &valueTexts,
                                 const QStringList &semaphores)
{
    ClearRows();
    const QStringList groups = RowGroups(params);
    for (const QString &name : groupFoldStates.keys())
        if (!groups.contains(name))
            groupFoldStates.remove(name);
    for (const QString &group : qAsConst(groups))
        if (!groupFoldStates.contains(group))
            groupFoldStates.insert(group, defaultFolded);
    bool ok = true;
    for (const QString &group : qAsConst(groups)) {
        AddGroupItem(group);
        for (const RefParameter &param : params)
            if (param.Visible && param.DisplayGroup == group && !AddParamRow(param, valueTexts, semaphores))
                ok = false;
    }
    verticalScrollBar()->setValue(scrollPosition);
    builtValueTexts = valueTexts;
    builtSemaphores = semaphores;
    return ok;
}

QList<const RefParameter *> ParamGroupList::RowEntries(const QList<RefParameter> &params)
{
    QList<const RefParameter *> entries;
    for (const QString &group : RowGroups(params))
        for (const RefParameter &param : params)
            if (param.Visible && param.DisplayGroup == group)
                entries.append(&param);
    return entries;
}

namespace {
// A list row's choices follow the values and semaphores where an entry has a condition.
bool FollowsValues(const RefParameter &param)
{
    for (const PossibleValue &entry : param.PossibleValues)
        if (!entry.Condition.isEmpty())
            return true;
    return false;
}
} // namespace

bool ParamGroupList::RenewChangedRows(const QList<RefParameter> &params, const QStringList &valueTexts,
                                      const QStringList &semaphores, bool *ok)
{
    // A row built may report a value replaced, which changes the caller's entries: these stay.
    const QList<RefParameter> entries = params;
    const QList<const RefParameter *> shown = RowEntries(entries);
    if (builtRows.isEmpty() || !SameRows(shown, builtRows))
        return false;
    *ok = RenewRowsInPlace(shown, valueTexts, semaphores, false);
    return true;
}

bool ParamGroupList::SameRows(const QList<const RefParameter *> &shown, const QList<BuiltRow> &built)
{
    if (shown.size() != built.size())
        return false;
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i)->Name != built.at(i).param.Name || shown.at(i)->DisplayGroup != built.at(i).param.DisplayGroup)
            return false;
    return true;
}

bool ParamGroupList::RenewRowsInPlace(const QList<const RefParameter *> &shown, const QStringList &valueTexts,
                                      const QStringList &semaphores, bool onlyAsBuilt)
{
    const bool sameValues = valueTexts == builtValueTexts && semaphores == builtSemaphores;
    QMap<QListWidgetItem *, bool> groupValid;
    for (int i = 0; i < paramRowList.size(); ++i) {
        const RefParameter &param = *shown.at(i);
        // Set aside, a row is shown again only as it was built: not edited since (a value typed
        // there while the modes stood), nor telling anything as it was built.
        if (!(builtRows.at(i).param == param) || (!sameValues && FollowsValues(param))
            || (onlyAsBuilt
                && (builtRows.at(i).reported || !(paramRowList.at(i)->GetRefParameter() == param)))) {
            QListWidgetItem *item = builtRows.at(i).item;
            disconnect(paramRowList.at(i), nullptr, this, nullptr);
            bool valid = true, reported = false;
            paramRowList[i] = MakeRow(param, item, valueTexts, semaphores, &valid, &reported);
            builtRows[i] = {param, valid, item, reported};
        }
        QListWidgetItem *header = groupOfItem.value(builtRows.at(i).item);
        groupValid[header] = groupValid.value(header, true) && builtRows.at(i).valid;
    }
    bool ok = true;
    for (auto it = groupValid.cbegin(); it != groupValid.cend(); ++it) {
        if (!it.key())
            continue;
        if (it.value())
            it.key()->setData(Qt::ForegroundRole, QVariant());
        else
            it.key()->setForeground(QColor(255, 0, 0, 255));
    }
    for (const BuiltRow &row : qAsConst(builtRows))
        ok = ok && row.valid;
    builtValueTexts = valueTexts;
    builtSemaphores = semaphores;
    return ok;
}

void ParamGroupList::AddGroupItem(const QString &group)
{
    const bool folded = IsGroupFolded(group);
    auto *header = new QListWidgetItem(QIcon(QLatin1String(folded ? FoldedIcon : ExpandedIcon)), group);
    header->setSizeHint(rowSizeHint);
    addItem(header);
    groupOfItem.insert(header, header);
    headerFolded.insert(header, folded);
    lastItem = header;
}

bool ParamGroupList::AddParamRow(const RefParameter &param, const QStringList &valueTexts,
                                 const QStringList &semaphores)
{
    QListWidgetItem *header = lastItem;
    auto *item = new QListWidgetItem;
    addItem(item);
    groupOfItem.insert(item, header);
    bool ok = true, reported = false;
    paramRowList.append(MakeRow(param, item, valueTexts, semaphores, &ok, &reported));
    builtRows.append({param, ok, item, reported});
    if (!ok && header)
        header->setForeground(QColor(255, 0, 0, 255));
    item->setSizeHint(rowSizeHint);
    item->setHidden(headerFolded.value(header, false));
    return ok;
}

OneParamWidget *ParamGroupList::MakeRow(const RefParameter &param, QListWidgetItem *item, const QStringList &valueTexts,
                                        const QStringList &semaphores, bool *ok, bool *reported)
{
    auto *row = new OneParamWidget(param, item, valueTexts, semaphores, this);
    bool told = false;
    const auto tell = [&told] { told = true; };
    // Heard before the list's own connections, and only while the row is built.
    const QMetaObject::Connection heard[] = {
        connect(row, &OneParamWidget::SendParamModefySignal, this, tell),
        connect(row, &OneParamWidget::SendCancelSemaphoreSignal, this, tell),
        connect(row, &OneParamWidget::SendEnableSemaphoreSignal, this, tell)};
    ConnectRow(row);
    *ok = row->BuildEditor();
    for (const QMetaObject::Connection &connection : heard)
        disconnect(connection);
    if (reported)
        *reported = told;
    setItemWidget(item, row);   // a row it replaces is deleted
    return row;
}

OneParamWidget *ParamGroupList::RowOf(QListWidgetItem *item) const
{
    return item ? qobject_cast<OneParamWidget *>(itemWidget(item)) : nullptr;
}

QList<QListWidgetItem *> ParamGroupList::Headers() const
{
    QList<QListWidgetItem *> headers;
    for (int i = 0; i < count(); ++i)
        if (headerFolded.contains(item(i)))
            headers.append(item(i));
    return headers;
}

void ParamGroupList::SetHeaderFolded(QListWidgetItem *header, bool folded)
{
    for (auto it = groupOfItem.cbegin(); it != groupOfItem.cend(); ++it)
        if (it.value() == header && it.key() != header)
            it.key()->setHidden(folded);
    headerFolded.insert(header, folded);
    groupFoldStates.insert(header->text(), folded);
    header->setIcon(QIcon(QLatin1String(folded ? FoldedIcon : ExpandedIcon)));
}

void ParamGroupList::SetGroupFolded(const QString &group, bool folded)
{
    for (QListWidgetItem *header : headerFolded.keys())
        if (header->text() == group)
            SetHeaderFolded(header, folded);
}

void ParamGroupList::SelectRow(OneParamWidget *row)
{
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *entry = item(i);
        if (itemWidget(entry) != row)
            continue;
        QListWidgetItem *header = groupOfItem.value(entry);
        if (header && headerFolded.value(header))
            SetHeaderFolded(header, false);
        setCurrentItem(entry);
        lastItem = entry;
        scrollToItem(entry);
        return;
    }
}

void ParamGroupList::SetAllFolded(bool folded)
{
    if (keepChoiceWithoutHeaders && headerFolded.isEmpty())
        return;
    for (QListWidgetItem *header : headerFolded.keys())
        SetHeaderFolded(header, folded);
    defaultFolded = folded;
}

void ParamGroupList::ExpandAllTreeItem()
{
    SetAllFolded(false);
}

void ParamGroupList::FoldAllTreeItem()
{
    SetAllFolded(true);
}

void ParamGroupList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    // The press's own position: the pointer may have moved on since it was queued.
    lastItem = itemAt(event->pos());
    if (!lastItem || !AcceptsPress())
        return;
    if (event->button() == Qt::LeftButton && headerFolded.contains(lastItem))
        SetHeaderFolded(lastItem, !headerFolded.value(lastItem));
    emit ItemPressed(lastItem);
}

void ParamGroupList::contextMenuEvent(QContextMenuEvent *event)
{
    ContextMenu();
    PrepareContextMenu(itemAt(event->pos()));
    contextMenu->popup(event->globalPos());
    event->accept();
}
