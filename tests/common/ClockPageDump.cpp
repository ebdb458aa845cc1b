/*
 * Writes the state of the clock page widgets as lines of text, so that two states can be compared
 * as string lists. The facade dump puts the tool bar lines first and then appends the page dump,
 * which lays the page out before reading it. The tab order is a separate walk along the focus
 * chain.
 */
#include "ClockPageDump.h"

#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolBar>

namespace {

// Climbs from the widget to the nearest one embedded in a scene. The position is that of the
// proxy, so children of one embedded box share it; "@-" means no proxy was found.
QString Place(QWidget *w)
{
    for (QWidget *holder = w; holder; holder = holder->parentWidget())
        if (QGraphicsProxyWidget *proxy = holder->graphicsProxyWidget())
            return QStringLiteral("@%1,%2,%3").arg(proxy->pos().x()).arg(proxy->pos().y()).arg(proxy->zValue());
    return QStringLiteral("@-");
}

} // namespace

// A null page gives an empty list.
QStringList ClockPageDump(VN48MCUPLL *page)
{
    QStringList out;
    if (!page)
        return out;
    // Has to come before the loop, which reads the proxy positions.
    page->PlaceWidgets();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // Names starting with "qt_" belong to Qt's own inner widgets.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString value;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            value = edit->text() + QLatin1Char('|') + edit->palette().color(QPalette::Text).name()
                    + (edit->isReadOnly() ? QStringLiteral("|ro") : QString());
        else if (auto *label = qobject_cast<QLabel *>(w))
            value = label->text() + QLatin1Char('|') + label->palette().color(QPalette::WindowText).name();
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            value = radio->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // The index is -1 when nothing is selected. A result looks like "0|A|B(off:reason)",
            // with the tool tip of a disabled entry in brackets.
            value = QString::number(combo->currentIndex());
            auto *items = qobject_cast<QStandardItemModel *>(combo->model());
            for (int i = 0; i < combo->count(); ++i) {
                value += QLatin1Char('|') + combo->itemText(i);
                if (items && items->item(i) && !items->item(i)->isEnabled())
                    value += QStringLiteral("(off:") + items->item(i)->toolTip() + QLatin1Char(')');
            }
        }
        // Visibility is asked relative to the parent, so a page that is not on screen can still be
        // dumped.
        out << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() + Place(w)
                   + QLatin1Char('=') + value + (w->isEnabled() ? QString() : QStringLiteral(" disabled"))
                   + (w->isVisibleTo(w->parentWidget()) ? QString() : QStringLiteral(" hidden"))
                   + QStringLiteral(" font ") + w->font().toString() + QStringLiteral(" sheet ") + w->styleSheet()
                   + QStringLiteral(" tip ") + w->toolTip();
    }
    // Sorting makes the result independent of child order; the item count is added afterwards and
    // stays last.
    out.sort();
    out << QStringLiteral("scene items %1").arg(page->Scene()->items().size());
    return out;
}

// The facade must not be null, whereas a null page just adds no lines. Actions keep their tool bar
// order.
QStringList ClockFacadeDump(VN48PLLConfig *facade)
{
    QStringList out;
    QGroupBox *box = facade->ToolBarBox();
    out << QStringLiteral("tool bar ") + (box->isVisibleTo(facade) ? QStringLiteral("shown") : QStringLiteral("hidden"));
    for (QToolBar *bar : box->findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            out << QStringLiteral("action ") + action->text();
    out << ClockPageDump(facade->Page());
    return out;
}

// The focus chain is a ring, so the walk ends on returning to the window. Nothing is listed until
// the window is shown, as isVisible needs visible ancestors.
QStringList VisibleTabOrder(QWidget *window)
{
    QStringList order;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisible())
            order << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') + w->objectName();
    return order;
}
