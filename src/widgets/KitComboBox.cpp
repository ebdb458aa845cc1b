/*
 * Gives combo boxes common press, wheel and focus handling, and leaves the drawing of each state
 * to the subclass through applyLook.
 */
#include "KitComboBox.h"

#include "WidgetStyles.h"

#include <QMouseEvent>
#include <QWheelEvent>

KitComboBox::KitComboBox(QWidget *parent, bool forwardPress, ListMaker makeList)
    : StyledComboBox(parent, std::move(makeList))
    , m_forwardPress(forwardPress)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(WidgetStyles::KitFont());
}

void KitComboBox::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    applyLook(enabled ? Look::Enabled : Look::Disabled);
}

void KitComboBox::mousePressEvent(QMouseEvent *event)
{
    // Directly connected slots run before the base class handles the press.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    StyledComboBox::mousePressEvent(event);
    if (m_forwardPress)
        WidgetStyles::ForwardLeftPressToParent(this, event);
}

void KitComboBox::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent, so a scrollable area around the box can still
    // scroll.
    event->ignore();
}

void KitComboBox::focusInEvent(QFocusEvent *event)
{
    applyLook(Look::Focused);
    StyledComboBox::focusInEvent(event);
}

void KitComboBox::focusOutEvent(QFocusEvent *event)
{
    applyLook(Look::Normal);
    StyledComboBox::focusOutEvent(event);
}
