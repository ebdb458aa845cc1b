/*
 * A combo box whose style sheet is rebuilt on each change of enabled, focus or error state.
 * m_error outlives the single repaint, so the focus handlers can choose red again.
 */
#include "CustomComboBox.h"

#include "WidgetStyles.h"

#include <QListView>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace WidgetStyles;

CustomComboBox::CustomComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(KitFont());
    setView(new QListView(this));
    applyLook("1px", Blue, "black", false);
}

void CustomComboBox::applyLook(const char *width, const char *border, const char *text, bool grayArrow)
{
    ComboLook look{width, border, text, "6px", ItemView::Gray, grayArrow ? Arrow::Gray : Arrow::Blue};
    setStyleSheet(Combo(look));
}

// QWidget::setEnabled is not virtual: a call through a QWidget pointer changes the state but not
// the look.
void CustomComboBox::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (enabled)
        applyLook("1px", Blue, FocusText, false);
    else
        applyLook("1px", Gray, Gray, true);
}

void CustomComboBox::SetErrorState(bool error)
{
    m_error = error;
    if (isEnabled())
        applyLook("1px", Blue, error ? "red" : FocusText, false);
    else
        applyLook("1px", Gray, error ? "red" : "black", true);
}

void CustomComboBox::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base class opens the list, so a directly connected slot can still change
    // the items.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QComboBox::mousePressEvent(event);
    ForwardLeftPressToParent(this, event);
}

void CustomComboBox::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent, so scrolling a page over the box does not
    // change its value.
    event->ignore();
}

void CustomComboBox::focusInEvent(QFocusEvent *event)
{
    applyLook("2px", Blue, m_error ? "red" : FocusText, false);
    QComboBox::focusInEvent(event);
}

void CustomComboBox::focusOutEvent(QFocusEvent *event)
{
    applyLook("1px", Blue, m_error ? "red" : "black", false);
    QComboBox::focusOutEvent(event);
}
