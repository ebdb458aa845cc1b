#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

struct PeripheralChildStatus {
    QTreeWidgetItem *item = nullptr;
    IPSTATUS status = IP_NOT_CONFIGURED;
};

// A group node with its members, or a single leaf (no children).
struct PeripheralGroupEntry {
    QTreeWidgetItem *item = nullptr;
    QList<PeripheralChildStatus> children;
};

// The "Module Categories" panel: every peripheral instance by group and every middleware,
// each with a status lamp. Clicking a leaf asks the window for that page.
class PeripheralsConfig : public QWidget
{
    Q_OBJECT
public:
    PeripheralsConfig(QList<IPListItem> peripherals, QList<IPListItem> middlewares,
                      QWidget *parent = nullptr);

    QSize m_size;   // preferred size, set by the owner
    QSize sizeHint() const override { return m_size; }

    void RetranslateUi();

    // Lamp image of a status, as the leaves show it; empty when the lamp stays as it is.
    static QString LampForStatus(int status);
    static QString LampForGroup(int groupStatus);

    QTreeWidget *Tree() const { return m_tree; }
    QList<QTreeWidgetItem *> Leaves() const { return m_leaves; }
    QList<PeripheralGroupEntry> StatusEntries() const { return m_statusList; }
    QTreeWidgetItem *PeripheralsRoot() const { return m_peripheralsRoot; }
    QTreeWidgetItem *MiddlewaresRoot() const { return m_middlewaresRoot; }
    QLabel *TitleLabel() const { return m_title; }
    // Lamp currently shown by an item (the image path), for the tests and the report.
    static QString ItemLamp(const QTreeWidgetItem *item);

signals:
    void SendIPName(QString ipName);

public slots:
    void ExpandAllTreeItem();
    void FoldAllTreeItem();
    void ListItem_Clicked(QTreeWidgetItem *item, int column);
    void ReceiveIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QTreeWidgetItem *CreateLeaf(QTreeWidgetItem *parent, const QString &text, const IPListItem &entry);
    static void SetLamp(QTreeWidgetItem *item, const QString &lamp);
    static QString ToolTipFor(const IPListItem &entry);

    QLabel *m_title;
    QMenu *m_contextMenu;
    QAction *m_expandAction;
    QAction *m_foldAction;
    QTreeWidget *m_tree;
    QList<PeripheralGroupEntry> m_statusList;
    QList<IPListItem> m_peripherals;
    QList<IPListItem> m_middlewares;
    QTreeWidgetItem *m_peripheralsRoot = nullptr;
    QTreeWidgetItem *m_middlewaresRoot = nullptr;
    QList<QTreeWidgetItem *> m_leaves;
    QTreeWidgetItem *m_lastClickedLeaf = nullptr;
};
