/*
 * A combo box drawn without border width or arrow, so that at rest it looks like plain text.
 * Gaining focus switches the tail to OpenWhite, and losing it switches back to Transparent.
 */
#include "CustomComboBox2.h"

#include "WidgetStyles.h"

#include <QListView>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace WidgetStyles;

CustomComboBox2::CustomComboBox2(QWidget *parent)
    : QComboBox(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(KitFont());
    setView(new QListView(this));
    applyLook(Blue, "black", false);
}

void CustomComboBox2::applyLook(const char *border, const char *text, bool openWhite)
{
    ComboLook look{"0px", border, text, "6px", ItemView::None, Arrow::Hidden, false,
                   openWhite ? Tail::OpenWhite : Tail::Transparent};
    setStyleSheet(Combo(look));
}

// Both states keep the transparent tail; only the colours tell them apart.
void CustomComboBox2::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (enabled)
        applyLook(Blue, FocusText, false);
    else
        applyLook(Gray, Gray, false);
}

void CustomComboBox2::mousePressEvent(QMouseEvent *event)
{
    // Other buttons reach the base class without a signal; for the left one, clicked() comes
    // before the list opens.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox2::wheelEvent(QWheelEvent *event)
{
    // Ignoring it keeps the value unchanged and lets a scrolling parent have the event.
    event->ignore();
}

void CustomComboBox2::focusInEvent(QFocusEvent *event)
{
    applyLook(Blue, FocusText, true);
    QComboBox::focusInEvent(event);
}

void CustomComboBox2::focusOutEvent(QFocusEvent *event)
{
    applyLook(Blue, "black", false);
    QComboBox::focusOutEvent(event);
}
