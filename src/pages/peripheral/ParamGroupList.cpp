/*
 * Shows parameters as a foldable list in which each display group is a header item followed by one
 * item per visible parameter, with a OneParamWidget set on it. paramRowList and builtRows run in
 * parallel, the widget and the entry it was built from at the same index, while groupOfItem and
 * headerFolded tie items to their header and its state. BuildGroups starts from nothing,
 * RenewChangedRows swaps widgets on unchanged items, and RenewRows also inserts and deletes items.
 * Rows set aside stay hidden in the list until they are restored or the next build clears them.
 * Fold states are kept by group name, so they outlive the items.
 */
#include "ParamGroupList.h"

#include "OneParamWidget.h"
#include "widgets/WidgetStyles.h"

#include <QCursor>
#include <QAction>
#include <QContextMenuEvent>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVector>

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

// The scroll bars get their style before the base call shows the list, so it first appears with
// them; hiding costs no styling.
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

// Made at the first request and owned by the list as its parent. Both actions start without text
// because RetranslateFoldActions, called once they exist, fills it in.
QMenu *ParamGroupList::ContextMenu()
{
    if (contextMenu)
        return contextMenu;
    contextMenu = new QMenu(this);
    contextMenu->setStyleSheet(WidgetStyles::ItemMenu());
    expandAllAction = contextMenu->addAction(QString());
    foldAllAction = contextMenu->addAction(QString());
    connect(expandAllAction, &QAction::triggered, this, &ParamGroupList::ExpandAllTreeItem);
    connect(foldAllAction, &QAction::triggered, this, &ParamGroupList::FoldAllTreeItem);
    RetranslateFoldActions();
    return contextMenu;
}

// Without a menu there is nothing to word: ContextMenu calls this itself when it makes one, so a
// language change before that loses nothing. The texts are marked for translation here and passed
// on untranslated.
void ParamGroupList::RetranslateFoldActions()
{
    if (!contextMenu)
        return;
    expandAllAction->setText(FoldActionText(QT_TR_NOOP("Expand All")));
    foldAllAction->setText(FoldActionText(QT_TR_NOOP("Fold All")));
}

// The rows are disconnected first, so nothing they emit while being removed reaches this list. The
// lists of pointers are emptied before clear() deletes what they point to. Fold states by group
// name and the saved scroll position stay for the next build.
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

// Hides the rows without destroying them and leaves the live lists empty, as RestoreRowsAside
// requires. The hidden items still count in count() and are known through the aside members alone.
void ParamGroupList::SetRowsAside()
{
    // Already empty: what is aside stays aside.
    if (paramRowList.isEmpty())
        return;
    // No item that is about to be hidden may stay the current one.
    setCurrentItem(nullptr);
    for (int i = 0; i < count(); ++i)
        item(i)->setHidden(true);
    // Each exchange hands the content over and leaves the live member empty, so the two sets never
    // share an item.
    asideRows = std::exchange(paramRowList, {});
    asideBuilt = std::exchange(builtRows, {});
    asideGroupOfItem = std::exchange(groupOfItem, {});
    asideHeaders = std::exchange(headerFolded, {});
    lastItem = nullptr;
}

// Returns false, with the rows still aside and *ok untouched, when nothing is aside, live rows
// exist, or the names, groups or order differ; the caller then has to build. On true, *ok tells
// whether every row is valid.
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
    // The lists go back before anything is renewed, since SetHeaderFolded and RenewRowsInPlace
    // work on the live members.
    paramRowList = std::exchange(asideRows, {});
    builtRows = std::exchange(asideBuilt, {});
    groupOfItem = std::exchange(asideGroupOfItem, {});
    headerFolded = std::exchange(asideHeaders, {});
    // The groups fold as they would in a build.
    for (const RefParameter *param : shown)
        if (!groupFoldStates.contains(param->DisplayGroup))
            groupFoldStates.insert(param->DisplayGroup, defaultFolded);
    // Every item was hidden when set aside, so headers are shown here and SetHeaderFolded decides
    // for their rows: an expanded group of three gets its three rows shown, a folded one keeps
    // them hidden. lastItem ends at the last header, as after a build.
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

// Unlike ClearRows, this also gives up what a rebuild would carry over: the fold states and the
// scroll position.
void ParamGroupList::ClearAll()
{
    ClearRows();
    ClearFoldStates();
    scrollPosition = 0;
}

// Groups come in the order of their first visible entry, each once: entries in groups B, A, B give
// B, A. An entry that is hidden or has no group gets no row and no header.
QStringList ParamGroupList::RowGroups(const QList<RefParameter> &params)
{
    QStringList groups;
    for (const RefParameter &param : params)
        if (param.Visible && !param.DisplayGroup.isEmpty() && !groups.contains(param.DisplayGroup))
            groups.append(param.DisplayGroup);
    return groups;
}

// Has to be called while the rows still stand, because emptying the list moves the scroll bar.
// BuildGroups, RenewRows and RestoreRowsAside put this value back but do not take it themselves.
void ParamGroupList::KeepScrollPosition()
{
    scrollPosition = verticalScrollBar()->value();
}

// Discards all rows, those aside included, and builds every group anew. An invalid row makes the
// result false but does not stop the build.
bool ParamGroupList::BuildGroups(const QList<RefParameter> &params, const QStringList &valueTexts,
                                 const QStringList &semaphores)
{
    ClearRows();
    const QStringList groups = RowGroups(params);
    KeepFoldStatesOf(groups);
    bool ok = true;
    for (const QString &group : qAsConst(groups)) {
        AddGroupItem(group);
        // The condition does the work: AddParamRow stands last in it, so it runs just for visible
        // entries of this group, and its result decides ok.
        for (const RefParameter &param : params)
            if (param.Visible && param.DisplayGroup == group && !AddParamRow(param, valueTexts, semaphores))
                ok = false;
    }
    verticalScrollBar()->setValue(scrollPosition);
    // Kept so that a later renewal can tell whether rows with conditional choices are out of date.
    builtValueTexts = valueTexts;
    builtSemaphores = semaphores;
    return ok;
}

// Drops the states of groups no longer present, unless keepGoneFoldStates is set, and gives new
// groups the default. Afterwards every group passed in has a state.
void ParamGroupList::KeepFoldStatesOf(const QStringList &groups)
{
    // keys() returns a copy, so removing entries inside the loop is allowed.
    for (const QString &name : groupFoldStates.keys())
        if (!keepGoneFoldStates && !groups.contains(name))
            groupFoldStates.remove(name);
    for (const QString &group : groups)
        if (!groupFoldStates.contains(group))
            groupFoldStates.insert(group, defaultFolded);
}

// Lists the entries in row order, so index i matches paramRowList and builtRows: entries a (group
// A), b (group B), c (group A) give a, c, b. The pointers lead into params, which must outlive
// them unchanged; callers pass a copy of their own for that reason.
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

// Works when the rows are the same by name, group and order; otherwise it returns false, changes
// nothing and leaves *ok unset. A row whose entry equals the one it was built from may stay even
// if it was edited since, as onlyAsBuilt is false here.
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

// Compares position by position and by name and group alone. A changed value does not count, since
// RowStands looks at that row by row.
bool ParamGroupList::SameRows(const QList<const RefParameter *> &shown, const QList<BuiltRow> &built)
{
    if (shown.size() != built.size())
        return false;
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i)->Name != built.at(i).param.Name || shown.at(i)->DisplayGroup != built.at(i).param.DisplayGroup)
            return false;
    return true;
}

// Reads both live lists at index i, so the row must already be in them. After a change of
// semaphores alone, an unchanged entry without conditions stands, while one with a conditional
// choice is made again.
bool ParamGroupList::RowStands(int i, const RefParameter &param, bool sameValues, bool onlyAsBuilt) const
{
    // Kept as it was built only: not edited since (a value typed there while the modes stood),
    // nor telling anything as it was built, which a row kept would not tell again.
    return builtRows.at(i).param == param && (sameValues || !FollowsValues(param))
           && (!onlyAsBuilt || (!builtRows.at(i).reported && paramRowList.at(i)->GetRefParameter() == param));
}

// A header turns red when at least one of its rows is invalid: rows valid, invalid, valid give
// true, false, false. It starts from the rows' stored results, so it can also take the red away
// once the last invalid row is renewed.
bool ParamGroupList::MarkGroupsValid()
{
    QMap<QListWidgetItem *, bool> groupValid;
    bool ok = true;
    for (const BuiltRow &row : qAsConst(builtRows)) {
        QListWidgetItem *header = groupOfItem.value(row.item);
        groupValid[header] = groupValid.value(header, true) && row.valid;
        ok = ok && row.valid;
    }
    for (auto it = groupValid.cbegin(); it != groupValid.cend(); ++it) {
        if (!it.key())
            continue;
        // An empty QVariant removes the item's own colour, and the list's normal text colour
        // applies again.
        if (it.value())
            it.key()->setData(Qt::ForegroundRole, QVariant());
        else
            it.key()->setForeground(QColor(255, 0, 0, 255));
    }
    return ok;
}

// Needs as many entries in shown as there are rows, in the same order; both callers check this
// with SameRows. Items are reused and just their widgets change, so positions, hidden states and
// the item maps remain right.
bool ParamGroupList::RenewRowsInPlace(const QList<const RefParameter *> &shown, const QStringList &valueTexts,
                                      const QStringList &semaphores, bool onlyAsBuilt)
{
    // Compared before the loop because the stored lists are overwritten at the end.
    const bool sameValues = valueTexts == builtValueTexts && semaphores == builtSemaphores;
    for (int i = 0; i < paramRowList.size(); ++i) {
        const RefParameter &param = *shown.at(i);
        if (!RowStands(i, param, sameValues, onlyAsBuilt)) {
            QListWidgetItem *item = builtRows.at(i).item;
            disconnect(paramRowList.at(i), nullptr, this, nullptr);
            bool valid = true, reported = false;
            paramRowList[i] = MakeRow(param, item, valueTexts, semaphores, &valid, &reported);
            builtRows[i] = {param, valid, item, reported};
        }
    }
    builtValueTexts = valueTexts;
    builtSemaphores = semaphores;
    return MarkGroupsValid();
}

// Changes the list into the wanted one while keeping as many items as possible. Unlike
// RenewChangedRows it always completes, and it returns whether all rows are valid. With rows aside
// it builds anew, because their hidden items would be counted among those held.
bool ParamGroupList::RenewRows(const QList<RefParameter> &params, const QStringList &valueTexts,
                               const QStringList &semaphores)
{
    if (builtRows.isEmpty() || !asideRows.isEmpty())
        return BuildGroups(params, valueTexts, semaphores);
    // A row built may report a value replaced, which changes the caller's entries: these stay.
    const QList<RefParameter> entries = params;
    const QStringList groups = RowGroups(entries);
    KeepFoldStatesOf(groups);
    // What the list is to hold, item by item: each group's header (no entry), then its rows.
    struct Wanted {
        QString group;
        const RefParameter *param;
    };
    QVector<Wanted> wanted;
    for (const QString &group : groups) {
        wanted.append({group, nullptr});
        for (const RefParameter &param : entries)
            if (param.Visible && param.DisplayGroup == group)
                wanted.append({group, &param});
    }
    // What it holds, item by item: a header's text and no row, or a row's group and its index.
    QHash<QListWidgetItem *, int> rowOfItem;
    for (int i = 0; i < builtRows.size(); ++i)
        rowOfItem.insert(builtRows.at(i).item, i);
    const int held = count();
    // An item without a row index is a header and matches by its text. A row matches by name and
    // group, so a changed value keeps the item and is dealt with later.
    const auto same = [&](int h, const Wanted &w) {
        const int row = rowOfItem.value(item(h), -1);
        if (row < 0)
            return !w.param && item(h)->text() == w.group;
        return w.param && builtRows.at(row).param.Name == w.param->Name
               && builtRows.at(row).param.DisplayGroup == w.group;
    };
    // The longest run of items kept in order (the lists are a few hundred items at most).
    const int n = wanted.size();
    // Cell (h, w) holds how many items can be kept from held item h and wanted entry w onward. The
    // extra row and column of zeros stand for a list that has ended. Filling from the end lets the
    // walk below go forward.
    QVector<int> longest((held + 1) * (n + 1), 0);
    const auto at = [n](int h, int w) { return h * (n + 1) + w; };
    for (int h = held - 1; h >= 0; --h)
        for (int w = n - 1; w >= 0; --w)
            longest[at(h, w)] = same(h, wanted.at(w)) ? longest[at(h + 1, w + 1)] + 1
                                                       : qMax(longest[at(h + 1, w)], longest[at(h, w + 1)]);
    QVector<QListWidgetItem *> keptFor(n, nullptr);
    QList<QListWidgetItem *> gone;
    // Held G, a, b, c against wanted G, a, c, d: G and a match; at b against c, dropping b still
    // keeps one item and skipping c none, so b goes; c matches, and d is left null, to be created.
    // Once the wanted list ends, all remaining held items go.
    for (int h = 0, w = 0; h < held;) {
        if (w < n && same(h, wanted.at(w))) {
            keptFor[w++] = item(h++);
        } else if (w < n && longest[at(h, w + 1)] >= longest[at(h + 1, w)]) {
            ++w;
        } else {
            gone.append(item(h++));
        }
    }

    // As a build leaves it: nothing selected, the last header the item last found.
    setCurrentItem(nullptr);
    // The old lists keep the indexes stored in rowOfItem, while the live ones are refilled in the
    // new order.
    const QList<BuiltRow> before = std::exchange(builtRows, {});
    const QList<OneParamWidget *> rowsBefore = std::exchange(paramRowList, {});
    // Deleting comes before inserting: with these items gone, the kept ones stand in wanted order
    // and every insertion at w lands in its place.
    for (QListWidgetItem *entry : qAsConst(gone)) {
        const int row = rowOfItem.value(entry, -1);
        if (row >= 0)
            disconnect(rowsBefore.at(row), nullptr, this, nullptr);
        groupOfItem.remove(entry);
        headerFolded.remove(entry);
        delete entry;   // its row goes with it
    }
    const bool sameValues = valueTexts == builtValueTexts && semaphores == builtSemaphores;
    QListWidgetItem *header = nullptr;
    lastItem = nullptr;
    for (int w = 0; w < n; ++w) {
        const Wanted &want = wanted.at(w);
        QListWidgetItem *entry = keptFor.at(w);
        if (!want.param) {
            const bool folded = IsGroupFolded(want.group);
            if (!entry) {
                entry = new QListWidgetItem(QIcon(QLatin1String(folded ? FoldedIcon : ExpandedIcon)), want.group);
                entry->setSizeHint(rowSizeHint);
                // Positions 0 to w - 1 are final by now, so w is the right place, and the kept
                // items behind it move down by one.
                insertItem(w, entry);
                groupOfItem.insert(entry, entry);
                headerFolded.insert(entry, folded);
            } else if (headerFolded.value(entry) != folded) {
                // This reaches the kept rows through groupOfItem; rows inserted later take their
                // state from headerFolded.
                SetHeaderFolded(entry, folded);
            }
            header = entry;
            lastItem = header;
            continue;
        }
        const int row = entry ? rowOfItem.value(entry) : -1;
        if (entry) {
            // Put in the live lists first, because RowStands looks the row up there by index. If
            // it does not stand, it is taken off again and a new widget is made for the same item.
            paramRowList.append(rowsBefore.at(row));
            builtRows.append(before.at(row));
            if (RowStands(builtRows.size() - 1, *want.param, sameValues, true))
                continue;
            disconnect(paramRowList.last(), nullptr, this, nullptr);
            paramRowList.removeLast();
            builtRows.removeLast();
        } else {
            entry = new QListWidgetItem;
            entry->setSizeHint(rowSizeHint);
            insertItem(w, entry);
            groupOfItem.insert(entry, header);
            // The header comes before its rows in wanted, so its fold state is already known here.
            entry->setHidden(headerFolded.value(header, false));
        }
        bool valid = true, reported = false;
        paramRowList.append(MakeRow(*want.param, entry, valueTexts, semaphores, &valid, &reported));
        builtRows.append({*want.param, valid, entry, reported});
    }
    builtValueTexts = valueTexts;
    builtSemaphores = semaphores;
    // Kept headers may carry the colour of their former rows, so every group is judged again.
    const bool ok = MarkGroupsValid();
    verticalScrollBar()->setValue(scrollPosition);
    return ok;
}

// The header is entered as its own group, which is why SetHeaderFolded has to leave it out when
// hiding. It becomes lastItem, where AddParamRow looks for the header of the rows that follow.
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

// Must follow the AddGroupItem of its group. The item joins the list before MakeRow, since a
// widget can be set just on an item the list already holds.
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

// Builds the row with its signals already connected, so a value replaced during the build is
// reported to the list. Sets *reported when any of the three signals came; RowStands uses that to
// avoid keeping a row whose report would be missing.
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
    // The listeners refer to a local variable and must be gone before this method returns.
    for (const QMetaObject::Connection &connection : heard)
        disconnect(connection);
    if (reported)
        *reported = told;
    setItemWidget(item, row);   // a row it replaces is deleted
    return row;
}

// Gives null for a null item and for a header, which has no widget.
OneParamWidget *ParamGroupList::RowOf(QListWidgetItem *item) const
{
    return item ? qobject_cast<OneParamWidget *>(itemWidget(item)) : nullptr;
}

// Walks the items rather than the map, so the headers come in list order.
QList<QListWidgetItem *> ParamGroupList::Headers() const
{
    QList<QListWidgetItem *> headers;
    for (int i = 0; i < count(); ++i)
        if (headerFolded.contains(item(i)))
            headers.append(item(i));
    return headers;
}

// Keeps four things in step: the hidden state of the group's rows, the header's state, the state
// stored under the group's name for later builds, and the icon.
void ParamGroupList::SetHeaderFolded(QListWidgetItem *header, bool folded)
{
    for (auto it = groupOfItem.cbegin(); it != groupOfItem.cend(); ++it)
        if (it.value() == header && it.key() != header)
            it.key()->setHidden(folded);
    headerFolded.insert(header, folded);
    groupFoldStates.insert(header->text(), folded);
    header->setIcon(QIcon(QLatin1String(folded ? FoldedIcon : ExpandedIcon)));
}

// Acts on headers present now; for a group without one, nothing is stored.
void ParamGroupList::SetGroupFolded(const QString &group, bool folded)
{
    for (QListWidgetItem *header : headerFolded.keys())
        if (header->text() == group)
            SetHeaderFolded(header, folded);
}

// Unfolds the row's group first, since a hidden item cannot be scrolled to; that group then stays
// expanded in later builds too. A row not in the list changes nothing.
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

// The choice also becomes the default for groups that appear later. With keepChoiceWithoutHeaders
// set, a list without headers leaves the default as it was.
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

// A left press on a header toggles its group, while ItemPressed is sent for any button and any
// item. On empty space lastItem becomes null and nothing more happens.
void ParamGroupList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    // itemAt expects viewport coordinates, so the cursor's screen position is converted first.
    lastItem = itemAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (!lastItem || !AcceptsPress())
        return;
    if (event->button() == Qt::LeftButton && headerFolded.contains(lastItem))
        SetHeaderFolded(lastItem, !headerFolded.value(lastItem));
    emit ItemPressed(lastItem);
}

void ParamGroupList::contextMenuEvent(QContextMenuEvent *event)
{
    // Creates the menu if needed, so that it exists for PrepareContextMenu and exec. The item
    // passed on is null when the click was beside the items.
    ContextMenu();
    PrepareContextMenu(itemAt(event->pos()));
    contextMenu->exec(QCursor::pos());
    event->accept();
}
