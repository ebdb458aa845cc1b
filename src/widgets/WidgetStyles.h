#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QAbstractScrollArea;
class QComboBox;
class QContextMenuEvent;
class QMenu;
class QMouseEvent;
class QRect;
class QPushButton;
class QScrollArea;
class QWidget;

// The program's look: the style sheets that the widget kit and the windows share.
namespace WidgetStyles {

extern const char *const Blue;      // accent colour of input borders
extern const char *const Gray;
extern const char *const FocusText; // dark gray text of a focused input
extern const char *const ErrorText; // text of an input whose value is in error

// The one way every box (a parameter row's line edit or list, a clock page's field) marks a value
// in error: its text in ErrorText, whether focused, enabled or not; otherwise its own colour.
const char *InputText(bool error, const char *normal);
// The same as a colour, for the boxes that take their text colour from their palette.
QColor InputColour(bool error, const QColor &normal);

enum class ItemView { None, Gray, Black };          // pop-up list frame
enum class Arrow { Blue, BlueGrayed, Hidden, Gray }; // drop-down arrow image
enum class Tail { None, Transparent, OpenWhite };    // last rule of the sheet

struct ComboLook {
    QString width;   // border width, "0px" / "1px" / "2px"
    QString border;  // border colour
    QString text;    // text colour
    QString radius;  // "2px" / "6px"
    ItemView view = ItemView::None;
    Arrow arrow = Arrow::Blue;
    bool toolTip = false;
    Tail tail = Tail::None;
};

// Arial at the given size; weight -1 keeps the default weight.
QFont Arial(int points, int weight = -1);
// The font every widget of the kit starts with: Arial 10, weight 0.
QFont KitFont();

QString Combo(const ComboLook &look);
// Combo split in two: the rules that follow the box's state (frame, text, last rule), and the rest,
// the same for every state. Many boxes of one look share one parse of the rest when an ancestor
// holds it and each box only its own part; the cascade gives each box what Combo gives it.
QString ComboOwn(const ComboLook &look);
QString ComboShared(const ComboLook &look);
QString LineEdit(const QString &width, const QString &border, const QString &text);
QString Menu();
// A tree's or tab bar's context menu: light items, blue-grey under the mouse.
QString ItemMenu();
// The blue push button of the dialogs (darker while pressed).
QString BlueButton();
// The same button while disabled.
QString GrayButton();
// Gives a push button a fixed size: the width at least minimumWidth and wide enough for its text
// in its font with a margin on each side (a translation or a wider font than the layout was
// drawn with keeps clear of its edges). Called again after the text changes.
void FitButtonToText(QPushButton *button, int minimumWidth, int height);
// The margin FitButtonToText keeps on each side of the text.
int ButtonTextMargin();
// The gray bar over a page's mode or configuration panel.
QPushButton *PanelHeaderButton(const QString &text, QWidget *parent);
// An editable search box: blue outset border, black text, the slim pop-up list and the arrow image.
QString SearchCombo();
QString HorizontalScrollBar();
QString VerticalScrollBar();

// Widgets built inside a styled window and given a style sheet of their own before they are
// first shown are not polished again (Qt repolishes only polished widgets), so the frames,
// margins and sizes some of them derive from their style stay as worked out before their sheet.
// Polishing each widget of a finished container that has a sheet of its own once more and
// telling it, parents first, gives them what moving the finished container into its place did,
// at a fraction of its cost.
void NoticeStyleSheets(QWidget *root);
// The same for root alone, not its children.
void NoticeStyleSheet(QWidget *widget);
// NoticeStyleSheets once per widget tree: a page hidden since it was built is styled when first
// shown, not with every other page of the design.
void NoticeStyleSheetsOnce(QWidget *root);

// The children of container (a design's pages) and their widgets are not polished (styled)
// until PolishDeferred(child) or the child's first show: Qt polishes a widget's whole subtree,
// hidden pages included, whenever their container is laid out, and widgets polish themselves
// while being built.
void HoldPolishOfChildren(QWidget *container);
// Polishes child's widgets, parents first, as Qt would have; true when they had waited.
bool PolishDeferred(QWidget *child);
// Sends root and every widget under it, parents first, the polish event a widget gets when
// first shown (for widgets whose polish was held back elsewhere and that have moved in).
void SendPolish(QWidget *root);

// Setting a style sheet again repolishes a polished widget even when the sheet is the same; the
// mode selectors of every page are told their state on every grant and withdrawal of any page.
void SetStyleSheetIfChanged(QWidget *widget, const QString &sheet);
// How many sheets that has set so far (each a change).
int SheetsSet();
// While one lives, SetStyleSheetIfChanged keeps the last sheet asked of each widget and sets it
// when the outermost ends: a pin change whose checks take a selector's look off and give it back
// (disabled, then enabled again) repolishes nothing.
class StyleSheetHold
{
public:
    StyleSheetHold();
    ~StyleSheetHold();
    StyleSheetHold(const StyleSheetHold &) = delete;
    StyleSheetHold &operator=(const StyleSheetHold &) = delete;
};

// What an empty table in the given style sheet tells layouts: tables built when first shown
// answer with these before they exist, so the pages around them lay out the same. Learnt once
// per sheet.
struct TableHints {
    QSize size;
    QSize minimum;
};
const TableHints &StyledTableHints(const QString &styleSheet);

// A frameless, resizable scroll area holding the content widget and filling the owner
// through a margin-free box layout; its scroll bars get the program's slim look.
QScrollArea *FillWithScrollArea(QWidget *owner, QWidget *content);
// The same area still empty: build the content as a child of its viewport, then hand it over with
// SetScrollContent. A finished content tree moved into a styled window is restyled widget by widget.
QScrollArea *FillWithScrollArea(QWidget *owner);
void SetScrollContent(QScrollArea *area, QWidget *content);

// Size of a window whose scrolled content is contentHeight high: the given width, or the
// screen's available width when smaller, less 20; the content's height + 20 while that fits
// the screen, else the given height (or the available one) less 20. A content wider than that
// width (contentWidth, its minimum) widens the window as far as the screen allows, so that
// wider fonts than the layout was drawn for do not hide its right part behind a scroll bar.
QSize StartSize(int maxWidth, int maxHeight, int contentHeight, int contentWidth = 0);
QSize StartSize(const QRect &available, int maxWidth, int maxHeight, int contentHeight, int contentWidth);

// One entry of an edit context menu: a translated text and what it runs; an empty text is
// a separator.
struct MenuEntry {
    QString text;
    std::function<void()> run;
};
// Replaces the entries of the widget's standard menu with the given ones, shows it at the
// event's position and deletes it afterwards.
void RunContextMenu(QMenu *standardMenu, QContextMenuEvent *event,
                    const QList<MenuEntry> &entries);

// A left press on an editor inside a cell is handed to the parent as well, so that the
// table under it selects the row.
void ForwardLeftPressToParent(QWidget *widget, QMouseEvent *event);

} // namespace WidgetStyles
