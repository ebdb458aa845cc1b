/*
 * Turns each state of the combo box into a style sheet, built from border width, colours and
 * arrow. The error flag outlives a change of state, since every look passes it on when it picks
 * the text colour.
 */
#include "CustomComboBox.h"

#include "WidgetStyles.h"

using namespace WidgetStyles;

CustomComboBox::CustomComboBox(QWidget *parent)
    : KitComboBox(parent, true)
{
    // A virtual call made in the base constructor would not reach this class's override, so the
    // first look is set here.
    applyLook(Look::Normal);
}

void CustomComboBox::setSheet(const char *width, const char *border, const char *text, bool grayArrow)
{
    ComboLook look{width, border, text, "6px", ItemView::Gray, grayArrow ? Arrow::Gray : Arrow::Blue};
    setStyleSheet(Combo(look));
}

void CustomComboBox::applyLook(Look look)
{
    // An error stays visible in every look, as in the line edits.
    switch (look) {
    case Look::Normal:
        setSheet("1px", Blue, InputText(m_error, "black"), false);
        break;
    case Look::Focused:
        setSheet("2px", Blue, InputText(m_error, FocusText), false);
        break;
    case Look::Enabled:
        setSheet("1px", Blue, InputText(m_error, FocusText), false);
        break;
    case Look::Disabled:
        setSheet("1px", Gray, InputText(m_error, Gray), true);
        break;
    }
}

void CustomComboBox::SetErrorState(bool error)
{
    m_error = error;
    if (isEnabled())
        setSheet("1px", Blue, InputText(error, FocusText), false);
    else
        setSheet("1px", Gray, InputText(error, "black"), true);
}
