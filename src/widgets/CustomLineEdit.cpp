/*
 * Restyles a line edit whenever its focus, enabled state or validity changes, and replaces its
 * context menu. The validity flag is kept, so an invalid value still shows after a focus or enable
 * change. The menu is a static function working on a plain QLineEdit, so other line edit classes
 * can use it too.
 */
#include "CustomLineEdit.h"

#include "WidgetStyles.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

using namespace WidgetStyles;

CustomLineEdit::CustomLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(KitFont());
    applyLook("1px", Blue, "black");
}

void CustomLineEdit::applyLook(const char *width, const char *border, const char *text)
{
    setStyleSheet(LineEdit(width, border, text));
}

// This hides QWidget's setEnabled, which is not virtual: a call through a QWidget pointer, or
// disabling the parent, does not pass here and leaves the look as it was.
void CustomLineEdit::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (enabled)
        applyLook("1px", Blue, InputText(!m_valid, "black"));
    else
        applyLook("1px", Gray, InputText(!m_valid, Gray));
}

void CustomLineEdit::SetValidState(bool valid)
{
    m_valid = valid;
    applyLook("1px", Blue, InputText(!valid, "black"));
}

void CustomLineEdit::mousePressEvent(QMouseEvent *event)
{
    // Sent before the base class handles the press, so directly connected slots run before the
    // cursor moves.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLineEdit::mousePressEvent(event);
    ForwardLeftPressToParent(this, event);
}

void CustomLineEdit::focusInEvent(QFocusEvent *event)
{
    applyLook("2px", Blue, InputText(!m_valid, FocusText));
    QLineEdit::focusInEvent(event);
}

void CustomLineEdit::focusOutEvent(QFocusEvent *event)
{
    applyLook("1px", Blue, InputText(!m_valid, "black"));
    QLineEdit::focusOutEvent(event);
}

void CustomLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    RunEditMenu(this, event, staticMetaObject.className());
}

void CustomLineEdit::RunEditMenu(QLineEdit *edit, QContextMenuEvent *event, const char *context)
{
    // QT_TR_NOOP only marks the texts for translation; the lookup happens when the menu opens. The
    // order matters, as the entries below pick texts by position: text(3) is "Copy\tCtrl+C", whose
    // part after the tab is displayed as the shortcut.
    static const char *const texts[] = {QT_TR_NOOP("Undo\tCtrl+Z"),  QT_TR_NOOP("Redo\tCtrl+Y"),
                                        QT_TR_NOOP("Cut\tCtrl+X"),   QT_TR_NOOP("Copy\tCtrl+C"),
                                        QT_TR_NOOP("Paste\tCtrl+V"), QT_TR_NOOP("Delete\tDel"),
                                        QT_TR_NOOP("Select All\tCtrl+A")};
    // Each line edit class translates its menu in its own context.
    const auto text = [context](int i) { return QCoreApplication::translate(context, texts[i]); };
    RunContextMenu(edit->createStandardContextMenu(), event,
                   {{text(0), [edit] { edit->undo(); }},
                    {text(1), [edit] { edit->redo(); }},
                    {QString(), nullptr},
                    {text(2), [edit] { edit->cut(); }},
                    {text(3), [edit] { edit->copy(); }},
                    {text(4), [edit] { edit->paste(); }},
                    {text(5), [edit] { edit->del(); }},
                    {QString(), nullptr},
                    {text(6), [edit] { edit->selectAll(); }}});
}
