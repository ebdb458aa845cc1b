/*
 * Builds a tree of lamp-marked entries from two lists and keeps two indexes into it, m_leaves for
 * tooltips and m_statusList for lamps. The tree owns the items and both indexes hold bare
 * pointers, so an item must not be deleted while they list it. A click on a leaf goes out as
 * SendIPName and status comes back through ReceiveIPStatusFlag, both keyed by the item's trimmed
 * text, which must therefore stay equal to the instance name. RetranslateUi fills in the texts
 * that depend on the language; the constructor calls it last, once the items and actions it
 * touches exist.
 */
#include "PeripheralsConfig.h"

#include "widgets/PanelTitleBar.h"
#include "widgets/WidgetStyles.h"
#include "chipdb/UiLanguage.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTreeWidget>


namespace {
const char *const kLampNeutral = ":/image/background-light.png";
const char *const kLampGreen = ":/image/greenStone.png";
const char *const kLampRed = ":/image/danger32.png";
// Data role under which an item remembers the path of its lamp: SetLamp compares it and ItemLamp
// reads it back.
const int kLampRole = Qt::UserRole + 1;

QFont RootFont()
{
    QFont font("Arial", 10);
    // 75 is QFont::Bold on the 0 to 99 weight scale of Qt 5.
    font.setWeight(75);
    return font;
}

QFont LeafFont()
{
    QFont font("Arial", 9);
    // 0 is the thinnest weight of that scale; a family without such a face is drawn with the
    // nearest one it has.
    font.setWeight(0);
    return font;
}
} // namespace

PeripheralsConfig::PeripheralsConfig(QList<IPListItem> peripherals, QList<IPListItem> middlewares,
                                     QWidget *parent)
    : QWidget(parent), m_peripherals(peripherals), m_middlewares(middlewares)
{
    setStyleSheet("background-color: rgb(255, 255, 255);");

    m_title = NewPanelTitleBar(this);

    auto *whiteStrip = new QLabel(this);
    whiteStrip->setStyleSheet("background-color: rgb(255, 255, 255); border: none;");
    whiteStrip->setFixedHeight(10);
    auto *leftStrip = new QLabel(this);
    leftStrip->setStyleSheet("background-color: rgb(255, 255, 255); border: none; border-bottom-left-radius:10px;");
    leftStrip->setFixedWidth(10);

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(10);
    // create() returns null for a style it does not know, and the tree then keeps the style it
    // had. setStyle() does not take ownership, so the tree is made the parent and frees the style
    // with itself.
    if (QStyle *style = QStyleFactory::create("windows")) {
        style->setParent(m_tree);
        m_tree->setStyle(style);
    }
    m_tree->setStyleSheet(
        "QTreeWidget {border: none; border-bottom-right-radius:10px;}QTreeWidget::Item{height: 25px; Margin:1px;}"
        "QTreeView::Item:has-children:hover{background-color: rgb(207, 231, 231); color: white}"
        "QTreeView::Item:has-children:selected {background-color: rgb(35, 184, 198); color: white}"
        "QTreeView::Item:hover{background-color: rgb(207, 231, 231); color: white}"
        "QTreeView::Item:selected {background-color: rgb(35, 184, 198); color: white}"
        "QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; "
        "border: none; border-radius:10px; }");
    m_tree->verticalScrollBar()->setStyleSheet(
        "QScrollBar{background:rgb(217, 233, 246); width: 12px;}QScrollBar::handle{background:rgb(139, 207, 215); "
        "border:2px solid transparent; border-radius:5px;}QScrollBar::handle:hover{background:rgb(139, 207, 215);}"
        "QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}");

    if (!m_peripherals.isEmpty()) {
        // Without middlewares no heading is needed: m_peripheralsRoot stays null, which the code
        // below takes as the top level of the tree.
        if (!m_middlewares.isEmpty()) {
            m_peripheralsRoot = new QTreeWidgetItem(m_tree);
            m_peripheralsRoot->setFont(0, RootFont());
        }
        // Group names in order of first appearance: entries of groups A, B, A give A, B, and both
        // A entries end up under the one node.
        QStringList groups;
        for (const IPListItem &entry : qAsConst(m_peripherals))
            if (!groups.contains(entry.GroupName))
                groups.append(entry.GroupName);
        for (const QString &group : qAsConst(groups)) {
            QList<IPListItem> members;
            for (const IPListItem &entry : qAsConst(m_peripherals))
                if (entry.GroupName == group)
                    members.append(entry);
            // A group of one becomes a plain leaf under its instance name, without its group name;
            // the empty children list tells ReceiveIPStatusFlag to treat it as a leaf.
            if (members.size() == 1) {
                QTreeWidgetItem *leaf =
                    CreateLeaf(m_peripheralsRoot, "   " + members.first().InstanceName, members.first());
                m_statusList.append(PeripheralGroupEntry{leaf, {}});
                continue;
            }
            auto *node = m_peripheralsRoot ? new QTreeWidgetItem(m_peripheralsRoot) : new QTreeWidgetItem(m_tree);
            node->setText(0, "   " + group);
            node->setFont(0, LeafFont());
            SetLamp(node, kLampNeutral);
            // The node stays enabled, so a click still reaches ListItem_Clicked and folds it, but
            // the highlight cannot land on it.
            node->setFlags(node->flags() & ~Qt::ItemIsSelectable);
            PeripheralGroupEntry entry{node, {}};
            for (const IPListItem &member : qAsConst(members))
                entry.children.append({CreateLeaf(node, "    " + member.InstanceName, member), IP_NOT_CONFIGURED});
            m_statusList.append(entry);
        }
        if (m_peripheralsRoot)
            m_peripheralsRoot->setExpanded(true);
    }
    // Middlewares get their heading even when there are no peripherals, and their GroupName is not
    // used: each is a leaf with a status entry of its own.
    if (!m_middlewares.isEmpty()) {
        m_middlewaresRoot = new QTreeWidgetItem(m_tree);
        m_middlewaresRoot->setFont(0, RootFont());
        for (const IPListItem &entry : qAsConst(m_middlewares))
            m_statusList.append(PeripheralGroupEntry{CreateLeaf(m_middlewaresRoot, "    " + entry.InstanceName, entry), {}});
        m_middlewaresRoot->setExpanded(true);
    }

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title, 0, 0, 1, 2);
    layout->addWidget(whiteStrip, 1, 0, 1, 2);
    layout->addWidget(leftStrip, 2, 0);
    layout->addWidget(m_tree, 2, 1);

    connect(m_tree, &QTreeWidget::itemClicked, this, &PeripheralsConfig::ListItem_Clicked);
    m_contextMenu = new QMenu(this);
    m_contextMenu->setStyleSheet(WidgetStyles::ItemMenu());
    m_expandAction = new QAction(this);
    m_foldAction = new QAction(this);
    m_contextMenu->addAction(m_expandAction);
    m_contextMenu->addAction(m_foldAction);
    connect(m_expandAction, &QAction::triggered, this, &PeripheralsConfig::ExpandAllTreeItem);
    connect(m_foldAction, &QAction::triggered, this, &PeripheralsConfig::FoldAllTreeItem);

    RetranslateUi();
}

// Adds a leaf under `parent`, or at the top level when it is null. The leading spaces in `text`
// only set the name off from the lamp; code that reads the name back trims them.
QTreeWidgetItem *PeripheralsConfig::CreateLeaf(QTreeWidgetItem *parent, const QString &text,
                                               const IPListItem &entry)
{
    auto *leaf = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    leaf->setText(0, text);
    leaf->setFont(0, LeafFont());
    SetLamp(leaf, kLampNeutral);
    leaf->setToolTip(0, ToolTipFor(entry));
    // Listed, greyed and not clickable: its description could not be read.
    if (!entry.RefusedNames.isEmpty())
        leaf->setFlags(leaf->flags() & ~Qt::ItemIsEnabled);
    m_leaves.append(leaf);
    return leaf;
}

QString PeripheralsConfig::ToolTipFor(const IPListItem &entry)
{
    QString tip = entry.InstanceName + ":\n" + entry.AboutText + "\n";
    if (!entry.RefusedNames.isEmpty())
        tip += tr("Unavailable: the device file names its description outside the chip database.") + "\n";
    return tip;
}

// The first call on a new item always gets through, as its role is still empty. Icon and role are
// set together, so the role names the lamp on show.
void PeripheralsConfig::SetLamp(QTreeWidgetItem *item, const QString &lamp)
{
    // Status reports repeat themselves while a design opens: a lamp already lit stays.
    if (item->data(0, kLampRole).toString() == lamp)
        return;
    // A handful of lamps on every peripheral: each image is read once (icons share their data).
    static QHash<QString, QIcon> icons;
    auto known = icons.find(lamp);
    if (known == icons.end())
        known = icons.insert(lamp, QIcon(lamp));
    item->setIcon(0, *known);
    item->setData(0, kLampRole, lamp);
}

QString PeripheralsConfig::ItemLamp(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kLampRole).toString() : QString();
}

// Error is tested as a bit and the other two as whole values, so a status of configured plus error
// is red. A value that fits none of the three gives an empty string, and the caller leaves the
// lamp alone.
QString PeripheralsConfig::LampForStatus(int status)
{
    if (status == IP_NOT_CONFIGURED)
        return kLampNeutral;
    if (status == IP_CONFIGURED)
        return kLampGreen;
    if (status & IP_ERROR)
        return kLampRed;
    return QString();
}

// Takes the members' statuses combined with OR, hence bit tests throughout. The worst one wins:
// one member in error and two configured give red, and green returns once the error bit is gone
// from every member.
QString PeripheralsConfig::LampForGroup(int groupStatus)
{
    if (groupStatus & IP_ERROR)
        return kLampRed;
    if (groupStatus & IP_CONFIGURED)
        return kLampGreen;
    return kLampNeutral;
}

void PeripheralsConfig::ExpandAllTreeItem()
{
    m_tree->expandAll();
}

void PeripheralsConfig::FoldAllTreeItem()
{
    m_tree->collapseAll();
}

void PeripheralsConfig::ListItem_Clicked(QTreeWidgetItem *item, int column)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // Only headings and group nodes have children. Clicking one toggles it and moves the current
    // item back to the last leaf clicked, so the highlight keeps showing the page last asked for.
    if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
        if (m_lastClickedLeaf && m_leaves.contains(m_lastClickedLeaf) && m_lastClickedLeaf->treeWidget())
            m_tree->setCurrentItem(m_lastClickedLeaf);
        return;
    }
    m_lastClickedLeaf = item;
    // Trimming removes the padding added at creation, which leaves the bare instance name for the
    // receiver.
    emit SendIPName(item->text(column).trimmed());
}

// Updates the lamp of the named item. A match on a lone leaf ends the search; a match inside a
// group does not, and each group passed on the way has its lamp worked out afresh. `ipName` is
// compared untrimmed, so it must come without outer spaces; an unknown name changes no leaf.
void PeripheralsConfig::ReceiveIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool)
{
    for (PeripheralGroupEntry &entry : m_statusList) {
        if (entry.children.isEmpty()) {
            if (entry.item->text(0).trimmed() == ipName) {
                const QString lamp = LampForStatus(statusFlag);
                if (!lamp.isEmpty())
                    SetLamp(entry.item, lamp);
                return;
            }
            continue;
        }
        int groupStatus = IP_NOT_CONFIGURED;
        for (PeripheralChildStatus &child : entry.children) {
            if (child.item->text(0).trimmed() == ipName) {
                const QString lamp = LampForStatus(statusFlag);
                if (!lamp.isEmpty())
                    SetLamp(child.item, lamp);
                // Stored even when the lamp stayed as it was, because the group lamp is computed
                // from these values and not from the lamps.
                child.status = statusFlag;
            }
            groupStatus |= child.status;
        }
        SetLamp(entry.item, LampForGroup(groupStatus));
    }
}

void PeripheralsConfig::contextMenuEvent(QContextMenuEvent *event)
{
    m_contextMenu->exec(QCursor::pos());
    // Accepting the event keeps it from going on to the parent widget, which could open a menu of
    // its own.
    event->accept();
}

void PeripheralsConfig::RetranslateUi()
{
    m_title->setText(tr("Module Categories"));
    if (m_peripheralsRoot)
        m_peripheralsRoot->setText(0, tr("Peripherals"));
    if (m_middlewaresRoot)
        m_middlewaresRoot->setText(0, tr("Middlewares"));
    // AboutText is the description in the current language, and ToolTipFor reads it, so both lists
    // are refreshed before any tooltip is rebuilt.
    for (IPListItem &entry : m_peripherals)
        entry.AboutText = UiLanguageFlag == 0 ? entry.About : entry.AboutCH;
    for (IPListItem &entry : m_middlewares)
        entry.AboutText = UiLanguageFlag == 0 ? entry.About : entry.AboutCH;
    // Leaves keep no link to their entry, so they are matched by trimmed name. The first match in
    // each list counts, and a middleware of the same name overwrites the peripheral's tooltip.
    for (QTreeWidgetItem *leaf : qAsConst(m_leaves)) {
        const QString name = leaf->text(0).trimmed();
        for (const IPListItem &entry : qAsConst(m_peripherals))
            if (entry.InstanceName.trimmed() == name) {
                leaf->setToolTip(0, ToolTipFor(entry));
                break;
            }
        for (const IPListItem &entry : qAsConst(m_middlewares))
            if (entry.InstanceName.trimmed() == name) {
                leaf->setToolTip(0, ToolTipFor(entry));
                break;
            }
    }
    m_expandAction->setText(tr("Expand All"));
    m_foldAction->setText(tr("Fold All"));
}
