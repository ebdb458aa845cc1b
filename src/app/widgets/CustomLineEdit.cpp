/*
 * A line edit that restyles its border and text colour on enabling, validation and focus changes,
 * reports left clicks and shows its own context menu. Every look goes through applyLook, and
 * m_valid keeps the last verdict so that later restyles still show a rejected value in red.
 */
#include "CustomLineEdit.h"

#include "WidgetStyles.h"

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

void CustomLineEdit::setEnabled(bool enabled)
{
    // The qualified name is needed because this method hides the base one. QWidget::setEnabled is
    // not virtual, so a call through a QWidget pointer changes the state without restyling.
    QWidget::setEnabled(enabled);
    if (enabled)
        applyLook("1px", Blue, m_valid ? "black" : "red");
    else
        applyLook("1px", Gray, m_valid ? Gray : "red");
}

void CustomLineEdit::SetValidState(bool valid)
{
    m_valid = valid;
    applyLook("1px", Blue, valid ? "black" : "red");
}

void CustomLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLineEdit::mousePressEvent(event);
    ForwardLeftPressToParent(this, event);
}

void CustomLineEdit::focusInEvent(QFocusEvent *event)
{
    applyLook("2px", Blue, FocusText);
    QLineEdit::focusInEvent(event);
}

void CustomLineEdit::focusOutEvent(QFocusEvent *event)
{
    applyLook("1px", Blue, m_valid ? "black" : "red");
    QLineEdit::focusOutEvent(event);
}

void CustomLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    RunEditMenu(this, event);
}

void CustomLineEdit::RunEditMenu(QLineEdit *edit, QContextMenuEvent *event)
{
    // The actions hold the bare edit pointer, so the edit must live as long as the menu can
    // trigger them.
    RunContextMenu(edit->createStandardContextMenu(), event,
                   {{tr("Undo\tCtrl+Z"), [edit] { edit->undo(); }},
                    {tr("Redo\tCtrl+Y"), [edit] { edit->redo(); }},
                    {QString(), nullptr},
                    {tr("Cut\tCtrl+X"), [edit] { edit->cut(); }},
                    {tr("Copy\tCtrl+C"), [edit] { edit->copy(); }},
                    {tr("Paste\tCtrl+V"), [edit] { edit->paste(); }},
                    {tr("Delete\tDel"), [edit] { edit->del(); }},
                    {QString(), nullptr},
                    {tr("Select All\tCtrl+A"), [edit] { edit->selectAll(); }}});
}
