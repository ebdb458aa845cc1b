#pragma once

#include "chipdb/ParameterRecords.h"

#include <QList>
#include <QListWidget>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

class OneParamWidget;
class QAction;
class QMenu;

// Parameter rows under foldable group headers, the form the middleware parameter tabs and the
// FreeRTOS heap-usage tab share. Each row is the panel's `OneParamWidget`; a build discards every
// row and makes all anew, while the fold state of each group, kept by its text, survives.
class ParamGroupList : public QListWidget
{
    Q_OBJECT
public:
    explicit ParamGroupList(QWidget *parent = nullptr);
    ~ParamGroupList() override;

    void setVisible(bool visible) override;

    // Rows for the visible entries with a display group, grouped in the order the groups first
    // appear. False when some row reports its value invalid; that group's header turns red.
    bool BuildGroups(const QList<RefParameter> &params, const QStringList &valueTexts = QStringList(),
                     const QStringList &semaphores = QStringList());
    // BuildGroups where the rows and their groups stand in the same order as built: a row whose
    // entry, and for a list whose entries have conditions the values and semaphores too, are those
    // it was built from stays as it is, the others are built anew in place. False, nothing
    // changed, where the rows would stand otherwise; `ok` as BuildGroups returns.
    bool RenewChangedRows(const QList<RefParameter> &params, const QStringList &valueTexts,
                          const QStringList &semaphores, bool *ok);
    // BuildGroups that keeps what a build would make the same: the headers and rows of the entries
    // that stay, in their order, are kept where their rows are as built (as RestoreRowsAside keeps
    // them), the others are made anew in place; the headers and rows of entries gone are removed.
    // A mode turned on beside others changes a few entries of a long list, if any.
    bool RenewRows(const QList<RefParameter> &params, const QStringList &valueTexts, const QStringList &semaphores);
    // Rows and headers go; the fold states stay.
    void ClearRows();
    // The list shows nothing, its rows and headers kept hidden for the next build: a mode turned
    // off and on again (an ADC input toggled) gives the same entries, and making their rows again
    // was most of the toggle. Rows() is empty meanwhile.
    void SetRowsAside();
    bool HasRowsAside() const { return !asideRows.isEmpty(); }
    // BuildGroups from the rows set aside where they are the rows of these entries, in order: a
    // row whose build reported nothing and whose entry (and, for a list whose entries have
    // conditions, the values and semaphores) is the one it was built from is shown again, the
    // others are built anew in place. False, the rows still aside, where the entries differ.
    bool RestoreRowsAside(const QList<RefParameter> &params, const QStringList &valueTexts,
                          const QStringList &semaphores, bool *ok);
    // Rows, headers and fold states go.
    void ClearAll();
    // The groups that get rows: those of the visible entries, in the order they first appear.
    static QStringList RowGroups(const QList<RefParameter> &params);
    // The next build scrolls to where the list stands now.
    void KeepScrollPosition();
    // Only the fold states go; rows, headers and the scroll position stay.
    void ClearFoldStates() { groupFoldStates.clear(); }

    bool IsGroupFolded(const QString &group) const { return groupFoldStates.value(group, defaultFolded); }
    void SetGroupFolded(const QString &group, bool folded);
    bool IsHeader(QListWidgetItem *item) const { return headerFolded.contains(item); }
    QListWidgetItem *HeaderOf(QListWidgetItem *item) const { return groupOfItem.value(item); }
    OneParamWidget *RowOf(QListWidgetItem *item) const;
    QList<OneParamWidget *> Rows() const { return paramRowList; }
    QList<QListWidgetItem *> Headers() const;
    QListWidgetItem *LastItem() const { return lastItem; }
    bool DefaultFolded() const { return defaultFolded; }
    // The fold menu, made when first asked for: most lists never show it.
    QMenu *ContextMenu();
    // Selects a row's item, its group unfolded, and shows it.
    void SelectRow(OneParamWidget *row);

    void RetranslateFoldActions();

public slots:
    void ExpandAllTreeItem();
    void FoldAllTreeItem();

signals:
    // A mouse press on an item (a left press on a header has toggled it).
    void ItemPressed(QListWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A row's reports are connected before its editor is built: a list row may report a
    // replaced value while it is built.
    virtual void ConnectRow(OneParamWidget *row) { Q_UNUSED(row) }
    // Before the menu shows; `item` is the one at the event's position, or null.
    virtual void PrepareContextMenu(QListWidgetItem *item) { Q_UNUSED(item) }
    // False while a press must neither toggle a header nor be reported (the item is still noted).
    virtual bool AcceptsPress() const { return true; }
    // The text of a fold action; a list that is the body of a page may speak as that page.
    virtual QString FoldActionText(const char *text) const { return tr(text); }

    QMenu *contextMenu = nullptr;
    QAction *expandAllAction = nullptr;
    QAction *foldAllAction = nullptr;
    // During a build the header rows go under; afterwards the item last pressed or found.
    QListWidgetItem *lastItem = nullptr;
    int scrollPosition = 0;
    // Fold All and Expand All on a list without headers leave the choice for later groups.
    bool keepChoiceWithoutHeaders = false;
    // A group that has no line for a while keeps its fold state for when it comes back.
    bool keepGoneFoldStates = false;
    // Size hint of headers and rows: a width of -1 would make the hint invalid and the rows only
    // the style's ~20 px high, too low for their editors.
    static constexpr QSize rowSizeHint = QSize(0, 25);

private:
    void StyleScrollBars();
    void AddGroupItem(const QString &group);
    bool AddParamRow(const RefParameter &param, const QStringList &valueTexts, const QStringList &semaphores);
    // `reported`: whether the row told anything while it was built (a value it replaced, a
    // semaphore), which a row kept instead would not tell again.
    OneParamWidget *MakeRow(const RefParameter &param, QListWidgetItem *item, const QStringList &valueTexts,
                             const QStringList &semaphores, bool *ok, bool *reported = nullptr);
    // The rows built anew in place where their entries moved (RenewChangedRows), the headers'
    // red following the rows; `onlyAsBuilt` also renews the rows edited since or whose build
    // reported (RestoreRowsAside).
    bool RenewRowsInPlace(const QList<const RefParameter *> &shown, const QStringList &valueTexts,
                          const QStringList &semaphores, bool onlyAsBuilt);
    // Whether row i, built before, is what a build for the entry makes now; with onlyAsBuilt also not
    // edited since nor telling anything while it was built.
    bool RowStands(int i, const RefParameter &param, bool sameValues, bool onlyAsBuilt) const;
    // The headers' red after the rows; false when some row is not valid.
    bool MarkGroupsValid();
    // The group fold states of a build of these groups: kept for them, the others dropped
    // (unless keepGoneFoldStates).
    void KeepFoldStatesOf(const QStringList &groups);
    // The entries that get rows, in the rows' order (by group, as the groups first appear).
    static QList<const RefParameter *> RowEntries(const QList<RefParameter> &params);
    void SetHeaderFolded(QListWidgetItem *header, bool folded);
    void SetAllFolded(bool folded);

    QMap<QListWidgetItem *, QListWidgetItem *> groupOfItem;
    QMap<QListWidgetItem *, bool> headerFolded;
    QMap<QString, bool> groupFoldStates;
    QList<OneParamWidget *> paramRowList;
    // What the rows stand built from, row by row.
    struct BuiltRow {
        RefParameter param;
        bool valid = true;
        QListWidgetItem *item = nullptr;
        bool reported = false;
    };
    QList<BuiltRow> builtRows;
    // The entries are those the rows were built from, by name and group, in order.
    static bool SameRows(const QList<const RefParameter *> &shown, const QList<BuiltRow> &built);
    // The rows, what they were built from and the headers while set aside.
    QList<OneParamWidget *> asideRows;
    QList<BuiltRow> asideBuilt;
    QMap<QListWidgetItem *, QListWidgetItem *> asideGroupOfItem;
    QMap<QListWidgetItem *, bool> asideHeaders;
    QStringList builtValueTexts;
    QStringList builtSemaphores;
    bool defaultFolded = false;
    bool scrollBarsStyled = false;
};
