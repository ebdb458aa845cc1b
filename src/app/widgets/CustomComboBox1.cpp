/*
 * A combo box that shows its entries in a CustomListView and swaps style sheets as it is enabled,
 * disabled, focused or left. Every look shares one border width, so the frame does not jump on
 * focus.
 */
#include "CustomComboBox1.h"

#include "CustomListView.h"
#include "WidgetStyles.h"

#include <QMouseEvent>
#include <QWheelEvent>

using namespace WidgetStyles;

CustomComboBox1::CustomComboBox1(QWidget *parent)
    : QComboBox(parent)
    , m_listView(new CustomListView(this))
{
    setContentsMargins(0, 0, 0, 0);
    setFont(KitFont());
    setView(m_listView);
    applyLook(Blue, "black", false);
}

void CustomComboBox1::applyLook(const char *border, const char *text, bool grayArrow)
{
    ComboLook look{"1px", border, text, "2px", ItemView::Black, grayArrow ? Arrow::BlueGrayed : Arrow::Blue};
    setStyleSheet(Combo(look));
}

// Sets the real state first, then the matching look; an enabled box wears the focus colours until
// it next loses focus.
void CustomComboBox1::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (enabled)
        applyLook(Blue, FocusText, false);
    else
        applyLook(Gray, Gray, true);
}

void CustomComboBox1::mousePressEvent(QMouseEvent *event)
{
    // The signal precedes the base call, which opens the list, so directly connected slots run
    // first.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox1::wheelEvent(QWheelEvent *event)
{
    // Left to the parent, so the wheel scrolls the page and not the selection.
    event->ignore();
}

void CustomComboBox1::focusInEvent(QFocusEvent *event)
{
    applyLook(Blue, FocusText, false);
    QComboBox::focusInEvent(event);
}

void CustomComboBox1::focusOutEvent(QFocusEvent *event)
{
    applyLook(Blue, "black", false);
    QComboBox::focusOutEvent(event);
}
