/*
 * Builds style sheet texts and controls when widgets take them on. Combo sheets are put together
 * from a look and cached by its fields. An event filter on the application swallows the polish of
 * widgets below held containers until PolishDeferred, or the child's own showing, sends it on.
 * SetStyleSheetIfChanged sets a sheet at once, or queues it while a StyleSheetHold lives. The rest
 * sets up scroll areas, start sizes, context menus and table size hints. The caches, queue and
 * counters are shared by the whole program and have no lock, so they belong to the GUI thread.
 */
#include "WidgetStyles.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QSet>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QScreen>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace WidgetStyles {

const char *const Blue = "rgb(0, 176, 240)";
const char *const Gray = "gray";
const char *const FocusText = "rgb(51,51,51)";
const char *const ErrorText = "red";

const char *InputText(bool error, const char *normal)
{
    return error ? ErrorText : normal;
}

QColor InputColour(bool error, const QColor &normal)
{
    return error ? QColor(QLatin1String(ErrorText)) : normal;
}

QFont Arial(int points, int weight)
{
    return QFont(QStringLiteral("Arial"), points, weight, false);
}

QFont KitFont()
{
    return Arial(10, 0);
}

namespace {
// The rules of a combo box's sheet that follow its state: its frame and text, and the last rule.
QString ComboOwnRules(const ComboLook &look)
{
    QString sheet = QStringLiteral("QComboBox{border-style: outset; border-width: %1; border-color: %2;color:%3;"
                                   "border-radius:%4;padding:1px 2px;}")
                        .arg(look.width, look.border, look.text, look.radius);
    switch (look.tail) {
    case Tail::Transparent:
        sheet += "QComboBox{background:transparent;}";
        break;
    case Tail::OpenWhite:
        sheet += "QComboBox::drop-down:open{background-color:white;}";
        break;
    case Tail::None:
        break;
    }
    return sheet;
}

QString ComboSharedRules(const ComboLook &look)
{
    QString sheet;
    switch (look.view) {
    case ItemView::Gray:
        sheet += "QAbstractItemView{border: 1px solid gray; selection-background-color: gray; padding-top: 4px;"
                 "padding-bottom:4px;}";
        break;
    case ItemView::Black:
        sheet += "QAbstractItemView{border: 1px solid black; selection-background-color: lightgray; "
                 "padding-top: 4px;padding-bottom:4px;}";
        break;
    case ItemView::None:
        break;
    }
    sheet += "QComboBox::drop-down{border-left-width: 1px;border-left-color: blue;border-left-style: none; "
             "border-top-right-radius: 3px;border-bottom-right-radius: 3px;subcontrol-origin: padding;"
             "subcontrol-position: top right; width:20px;}";
    switch (look.arrow) {
    case Arrow::Blue:
        sheet += "QComboBox::down-arrow{image:url(:/image/downArrow4.png); height:12px; width:16px;}";
        break;
    case Arrow::BlueGrayed:
        sheet += "QComboBox::down-arrow{image:url(:/image/downArrow4.png); height:12px; width:16px;color:gray;}";
        break;
    case Arrow::Hidden:
        sheet += "QComboBox::down-arrow{image:url(:/image/downArrow2.png); height:0px; width:0px}";
        break;
    case Arrow::Gray:
        sheet += "QComboBox::down-arrow{image:url(:/image/icon_down_gray.png); height:24px; width:12px}";
        break;
    }
    if (look.toolTip)
        sheet += "QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; "
                 "border: none; border-radius:10px; }";
    sheet += "QComboBox QAbstractScrollArea QScrollBar::vertical{background-color:rgb(217, 233, 246); width: 12px;}"
             "QComboBox QAbstractScrollArea QScrollBar::handle{background:rgb(139, 207, 215); border:2px solid "
             "transparent; border-radius:5px;}"
             "QComboBox QAbstractScrollArea QScrollBar::handle:hover{background:rgb(139, 207, 215);}"
             "QComboBox QAbstractScrollArea QScrollBar::sub-line{background:transparent;}"
             "QComboBox QAbstractScrollArea QScrollBar::add-line{background:transparent;}";
    return sheet;
}

QString BuildCombo(const ComboLook &look)
{
    // The state's first rule, the shared rules, then the state's last rule.
    const QString own = ComboOwnRules(look);
    // The cut falls just after the first closing brace, which ends the frame rule; with Tail::None
    // nothing is left after it. No value of the look may contain a closing brace, or the cut would
    // land inside the rule.
    const int firstEnd = own.indexOf(QLatin1Char('}')) + 1;
    return own.left(firstEnd) + ComboSharedRules(look) + own.mid(firstEnd);
}

// Each look's text made once and shared, instead of a copy of its few kilobytes per box.
QString CachedSheet(const ComboLook &look, int part, QString (*build)(const ComboLook &))
{
    static QHash<QString, QString> sheets;
    // The part keeps the three builders' texts apart, and the bars keep neighbouring values apart:
    // "1" and "23" would otherwise read like "12" and "3". A field added to ComboLook has to join
    // the key, or two different looks would share one sheet.
    const QString key = QString::number(part) + QLatin1Char('|') + look.width + QLatin1Char('|') + look.border
                        + QLatin1Char('|') + look.text + QLatin1Char('|') + look.radius + QLatin1Char('|')
                        + QString::number(int(look.view)) + QString::number(int(look.arrow))
                        + QString::number(int(look.toolTip)) + QString::number(int(look.tail));
    auto found = sheets.constFind(key);
    if (found == sheets.constEnd())
        found = sheets.insert(key, build(look));
    return found.value();
}
} // namespace

QString Combo(const ComboLook &look)
{
    // Each builder needs a part number of its own, as the key does not hold the builder: with the
    // same number, whichever text was made first would be returned for both.
    return CachedSheet(look, 0, BuildCombo);
}

QString ComboOwn(const ComboLook &look)
{
    // With ComboShared this covers the same rules as Combo, but the tail rule directly follows the
    // frame rule here instead of closing the whole sheet.
    return CachedSheet(look, 1, ComboOwnRules);
}

QString ComboShared(const ComboLook &look)
{
    return CachedSheet(look, 2, ComboSharedRules);
}

QString LineEdit(const QString &width, const QString &border, const QString &text)
{
    return QStringLiteral("QLineEdit{border-style: outset; border-width: %1; border-color: %2;color:%3;"
                          "border-radius:6px;padding:1px 2px;}")
        .arg(width, border, text);
}

QString Menu()
{
    return QStringLiteral("QMenu{background-color: rgb(238, 245, 247); color: black}"
                          "QMenu::item{background-color: rgb(238, 245, 247); color: black}"
                          "QMenu::item:selected{background-color: rgb(150, 210, 225); color: black}"
                          "QMenu::item:disabled{background-color: rgb(238, 245, 247); color: gray}");
}

// Unlike Menu, this has no rule for the QMenu itself and none for disabled items.
QString ItemMenu()
{
    return QStringLiteral("QMenu::item{background-color: rgb(238, 245, 247); color: black}"
                          "QMenu::item:selected{background-color: rgb(150, 210, 225); color: black}");
}

QString BlueButton()
{
    return QStringLiteral("QPushButton {background-color: rgb(73, 172, 226); color: white; border-radius:5px;}"
                          "QPushButton::pressed {background-color: rgb(73, 160, 200); color: white; "
                          "border-radius:5px;padding-left:2px;padding-top:2px;}");
}

QString GrayButton()
{
    return QStringLiteral("QPushButton {background-color: gray; color: white; border-radius:5px;}");
}

QString SearchCombo()
{
    return QStringLiteral(
        "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, 176, "
        "240);color:black;border-radius:2px;padding:1px 2px;}QAbstractItemView{border: 1px solid black;  "
        "padding-top: 4px;padding-bottom:4px;}QComboBox::drop-down{border-left-width: 1px;border-left-color: "
        "blue;border-left-style: none; border-top-right-radius: 3px;border-bottom-right-radius: "
        "3px;subcontrol-origin: padding;subcontrol-position: top right; "
        "width:20px;}QComboBox::down-arrow{image:url(:/image/DownArrow.svg); height:12px; width:16px;}QComboBox "
        "QAbstractScrollArea QScrollBar::vertical{background-color:rgb(217, 233, 246); width: 12px;}QComboBox "
        "QAbstractScrollArea QScrollBar::handle{background:rgb(139, 207, 215); border:2px solid transparent; "
        "border-radius:5px;}QComboBox QAbstractScrollArea QScrollBar::handle:hover{background:rgb(139, 207, "
        "215);}QComboBox QAbstractScrollArea QScrollBar::sub-line{background:transparent;}QComboBox "
        "QAbstractScrollArea QScrollBar::add-line{background:transparent;}");
}

// The extent is a whole declaration with its semicolon and sets the bar's thickness: a height for
// a horizontal bar, a width for a vertical one.
static QString scrollBar(const char *extent)
{
    return QStringLiteral("QScrollBar{background:rgb(217, 233, 246); %1}"
                          "QScrollBar::handle{background:rgb(139, 207, 215); border:2px solid transparent; "
                          "border-radius:5px;}"
                          "QScrollBar::handle:hover{background:rgb(139, 207, 215);}"
                          "QScrollBar::sub-line{background:transparent;}"
                          "QScrollBar::add-line{background:transparent;}")
        .arg(QLatin1String(extent));
}

QString HorizontalScrollBar() { return scrollBar("height:12px;"); }
QString VerticalScrollBar() { return scrollBar("width: 12px;"); }

void NoticeStyleSheet(QWidget *widget)
{
    // What Qt does for a polished widget whose style sheet changes: polish it again (the style
    // drops what it had worked out for the widget before its sheet was set), then tell it.
    widget->style()->polish(widget);
    // sendEvent delivers before it returns and does not take the event over, so the event can live
    // on the stack.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
}

namespace {
// Holds back the polish of every widget inside a held container's children until the child is
// released (or shown).
class PolishDeferral : public QObject
{
public:
    // The pointers in both sets serve only as keys. They are taken out when their widget is
    // destroyed, so a later widget at the same address does not inherit the state.
    QSet<const QWidget *> holders;
    QSet<const QWidget *> released;

    // The child of a holder that w lies in, when that child still waits.
    const QWidget *WaitingChild(const QWidget *w) const
    {
        // Climbs until the parent is a holder; w is then that holder's direct child. For a label
        // in a frame on a page of a held container, the result is the page. Only the nearest
        // holder counts: once its child is released, holders further up are not looked at.
        for (const QWidget *p = w->parentWidget(); p; w = p, p = p->parentWidget())
            if (holders.contains(p))
                return released.contains(w) ? nullptr : w;
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

PolishDeferral *Deferral()
{
    static PolishDeferral *deferral = [] {
        auto *d = new PolishDeferral;
        // On the application object the filter sees the events of all widgets, those made later
        // included, so containers need no filters of their own. The application has to exist
        // before the first call.
        QCoreApplication::instance()->installEventFilter(d);
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [d] { delete d; });
        return d;
    }();
    return deferral;
}

bool PolishDeferral::eventFilter(QObject *watched, QEvent *event)
{
    // Runs for every event the application delivers, so the cheap tests come first and nothing is
    // looked up while no container is held.
    if (holders.isEmpty() || !watched->isWidgetType()
        || (event->type() != QEvent::Polish && event->type() != QEvent::Show))
        return false;
    const QWidget *child = WaitingChild(static_cast<QWidget *>(watched));
    if (!child)
        return false;
    // Returning true keeps the event from the widget. Qt marks a widget as polished when it sends
    // this event and does not repeat it, so SendPolish has to deliver it later.
    if (event->type() == QEvent::Polish)
        return true;
    // Shown some other way than its owner's: styled now rather than never.
    if (child == watched)
        WidgetStyles::PolishDeferred(static_cast<QWidget *>(watched));
    return false;
}

} // namespace

void SendPolish(QWidget *w)
{
    // Sent by hand, parent before children as Qt does it. In a nested held container the filter
    // still swallows the events for children that wait there.
    QEvent polish(QEvent::Polish);
    QCoreApplication::sendEvent(w, &polish);
    for (QObject *child : w->children())
        if (child->isWidgetType())
            SendPolish(static_cast<QWidget *>(child));
}

void HoldPolishOfChildren(QWidget *container)
{
    PolishDeferral *d = Deferral();
    // A second call for the same container must not add a second connection. Only polishes from
    // now on are held back; a widget polished earlier keeps its style.
    if (d->holders.contains(container))
        return;
    d->holders.insert(container);
    QObject::connect(container, &QObject::destroyed, d, [d, container] { d->holders.remove(container); });
}

bool PolishDeferred(QWidget *child)
{
    PolishDeferral *d = Deferral();
    // True only for a direct child of a held container that still waits. For a widget deeper
    // inside, WaitingChild gives its ancestor, and for a released child null, so both return false
    // and a repeated call does nothing.
    if (d->WaitingChild(child) != child)
        return false;
    // Has to come before SendPolish: the filter would otherwise find the child still waiting and
    // swallow the events again.
    d->released.insert(child);
    QObject::connect(child, &QObject::destroyed, d, [d, child] { d->released.remove(child); });
    SendPolish(child);
    return true;
}

QPushButton *PanelHeaderButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFont(Arial(10, 0));
    button->setStyleSheet(QStringLiteral("background-color: rgb(170, 170, 170); color: white;  font:bold; "
                                         "border: none;border-radius:3px;"));
    button->setFixedHeight(20);
    return button;
}

int ButtonTextMargin()
{
    return 8;
}

void FitButtonToText(QPushButton *button, int minimumWidth, int height)
{
    // Measured with the font and text the button has now, so both have to be set first; the fixed
    // size does not follow later changes. With a minimum of 60, a text 50 wide gives 50 + 16 = 66,
    // and one 30 wide gives 60.
    const int text = button->fontMetrics().horizontalAdvance(button->text());
    button->setFixedSize(qMax(minimumWidth, text + 2 * ButtonTextMargin()), height);
}

namespace {
// The number of StyleSheetHold objects alive. Holds may nest; sheets are queued while it is above
// 0.
int sheetHolds = 0;
// Counts the sheets really handed to a widget; requests for the sheet it already has are not
// counted.
int sheetsSet = 0;
// The sheets asked while held, by widget, in the order first asked.
QHash<QWidget *, int> heldIndex;
// The QPointer turns null when its widget is destroyed, so a queued sheet does not keep a dangling
// pointer.
QVector<QPair<QPointer<QWidget>, QString>> heldSheets;
} // namespace

void SetStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (sheetHolds > 0) {
        const auto known = heldIndex.constFind(widget);
        // The index is keyed by plain address, which a new widget may have taken over from a
        // destroyed one. The old entry's QPointer is null then, so the comparison fails and the
        // new widget gets an entry of its own.
        if (known != heldIndex.constEnd() && heldSheets.at(known.value()).first == widget) {
            // The last sheet wins but the place stays: asking A red, B blue, A green sets A green
            // and then B blue.
            heldSheets[known.value()].second = sheet;
        } else {
            heldIndex.insert(widget, heldSheets.size());
            heldSheets.append({widget, sheet});
        }
        return;
    }
    // Setting a sheet makes Qt restyle the widget and its descendants even when the text is the
    // same, which this comparison avoids.
    if (widget->styleSheet() != sheet) {
        ++sheetsSet;
        widget->setStyleSheet(sheet);
    }
}

int SheetsSet()
{
    return sheetsSet;
}

StyleSheetHold::StyleSheetHold()
{
    ++sheetHolds;
}

StyleSheetHold::~StyleSheetHold()
{
    // Only the end of the outermost hold applies the queue; an inner one just lowers the count.
    if (--sheetHolds > 0)
        return;
    // The queue is emptied before any sheet is set. Setting one can run code that asks for sheets
    // or opens a new hold, and that must not change the list being walked.
    const QVector<QPair<QPointer<QWidget>, QString>> held = std::exchange(heldSheets, {});
    heldIndex.clear();
    for (const auto &sheet : held)
        if (sheet.first)
            SetStyleSheetIfChanged(sheet.first, sheet.second);
}

void NoticeStyleSheetsOnce(QWidget *root)
{
    static const char *const Noticed = "forgeStylesNoticed";
    if (root->property(Noticed).toBool())
        return;
    // The mark sits on this root alone and is set before the walk. NoticeStyleSheets does not look
    // at it, so a direct call always walks the tree.
    root->setProperty(Noticed, true);
    NoticeStyleSheets(root);
}

void NoticeStyleSheets(QWidget *root)
{
    // Only a sheet of its own makes a widget's first polish differ from a later one.
    if (!root->styleSheet().isEmpty())
        NoticeStyleSheet(root);
    for (QObject *child : root->children()) {
        if (child->isWidgetType())
            NoticeStyleSheets(static_cast<QWidget *>(child));
    }
}

namespace {
QScrollArea *SlimScrollArea(QWidget *owner)
{
    auto *area = new QScrollArea(owner);
    area->horizontalScrollBar()->setStyleSheet(HorizontalScrollBar());
    area->verticalScrollBar()->setStyleSheet(VerticalScrollBar());
    return area;
}

QScrollArea *FrameAndFill(QWidget *owner, QScrollArea *area)
{
    area->setFrameShape(QFrame::NoFrame);
    // The layout becomes the owner's own, so the owner must not have one yet.
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    return area;
}
} // namespace

QScrollArea *FillWithScrollArea(QWidget *owner, QWidget *content)
{
    QScrollArea *area = SlimScrollArea(owner);
    // The scroll area takes ownership of the content.
    area->setWidget(content);
    area->setWidgetResizable(true);
    return FrameAndFill(owner, area);
}

QScrollArea *FillWithScrollArea(QWidget *owner)
{
    // The area stays empty until SetScrollContent gives it its content.
    return FrameAndFill(owner, SlimScrollArea(owner));
}

void SetScrollContent(QScrollArea *area, QWidget *content)
{
    area->setWidget(content);
    area->setWidgetResizable(true);
    // Built before its content, the area comes first in the window's tab chain (the cycle is the one
    // a content built first gives) and would take the first focus when the window is shown: the
    // content's first widget that takes Tab keeps it.
    QWidget *window = area->window();
    // A focus already chosen in this window is left alone.
    if (window->focusWidget())
        return;
    // Starts after the content itself, so the content is not a candidate. The walk ends at the
    // first widget outside it, or back at the content, as isAncestorOf is false for the widget
    // itself.
    for (QWidget *w = content->nextInFocusChain(); content->isAncestorOf(w); w = w->nextInFocusChain()) {
        // isVisibleTo asks whether the widget would show along with the window, so this also works
        // before the window is shown. A widget with a focus proxy is passed over, since it would
        // hand the focus on.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QSize StartSize(int maxWidth, int maxHeight, int contentHeight, int contentWidth)
{
    return StartSize(QGuiApplication::primaryScreen()->availableGeometry(), maxWidth, maxHeight, contentHeight,
                     contentWidth);
}

QSize StartSize(const QRect &available, int maxWidth, int maxHeight, int contentHeight, int contentWidth)
{
    // On a free area of 1920 by 1040 with maxima of 1200 and 900, content 1500 wide and 700 high
    // gives max(1180, 1500) = 1500 by 720. The maxima do not cap content that fits the screen: a
    // height of 1000 gives 1020. Content 1100 high does not fit, so the height is 900 - 20 = 880.
    const int w = qMin(maxWidth, available.width());
    const int h = qMin(maxHeight, available.height());
    const int width = qMax(w - 20, qMin(contentWidth, available.width() - 20));
    return QSize(width, contentHeight < available.height() - 20 ? contentHeight + 20 : h - 20);
}

void RunContextMenu(QMenu *menu, QContextMenuEvent *event, const QList<MenuEntry> &entries)
{
    menu->clear();
    menu->setStyleSheet(Menu());
    for (const MenuEntry &entry : entries) {
        // An entry without text stands for a separator; its run is not used.
        if (entry.text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        auto *action = new QAction(entry.text, menu);
        QObject::connect(action, &QAction::triggered, menu, entry.run);
        menu->addAction(action);
    }
    // Blocks until the menu closes. The chosen entry's function is called from inside, while the
    // menu still exists.
    menu->exec(event->globalPos());
    // The menu has to come from new, and the caller must not use it after this call. Its actions
    // are its children and go with it.
    delete menu;
}

void ForwardLeftPressToParent(QWidget *widget, QMouseEvent *event)
{
    QWidget *parent = widget->parentWidget();
    // Mouse moves report no button, so they are not passed on, even with the left button held
    // down.
    if (!parent || event->button() != Qt::LeftButton)
        return;
    // The position is moved into the parent's coordinates: a press at (5, 3) in a widget placed at
    // (40, 10) reaches the parent as (45, 13).
    QMouseEvent copy(event->type(), event->localPos() + QPointF(widget->pos()), event->button(), event->buttons(),
                     event->modifiers());
    QCoreApplication::sendEvent(parent, &copy);
}

const TableHints &StyledTableHints(const QString &styleSheet)
{
    static QHash<QString, TableHints> learnt;
    auto found = learnt.find(styleSheet);
    if (found == learnt.end()) {
        // An empty table that is never shown. Polishing it makes the sheet take effect before the
        // hints are read; the cost is paid once per sheet text, as the result is kept.
        QTableWidget probe;
        probe.setStyleSheet(styleSheet);
        probe.ensurePolished();
        found = learnt.insert(styleSheet, TableHints{probe.sizeHint(), probe.minimumSizeHint()});
    }
    return *found;
}

} // namespace WidgetStyles
