/*
 * Gives a text browser the common font and replaces its context menu with two entries, copy and
 * select all, which call the browser's own slots and are translated in this class's context.
 */
#include "CustomQTextBrowser.h"

#include "WidgetStyles.h"

#include <QContextMenuEvent>
#include <QMenu>

CustomQTextBrowser::CustomQTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(WidgetStyles::KitFont());
}

void CustomQTextBrowser::contextMenuEvent(QContextMenuEvent *event)
{
    WidgetStyles::RunContextMenu(createStandardContextMenu(event->pos()), event,
                                 {{tr("Copy\tCtrl+C"), [this] { copy(); }},
                                  {QString(), nullptr},
                                  {tr("Select All\tCtrl+A"), [this] { selectAll(); }}});
}
