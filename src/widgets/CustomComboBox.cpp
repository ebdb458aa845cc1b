#include "CustomComboBox.h"

#include "WidgetStyles.h"

using namespace WidgetStyles;

CustomComboBox::CustomComboBox(QWidget *parent)
    : KitComboBox(parent, true)
{
    applyLook(Look::Normal);
}

void CustomComboBox::setSheet(const char *width, const char *border, const char *text, bool grayArrow)
{
    ComboLook look{width, border, text, "6px", ItemView::Gray, grayArrow ? Arrow::Gray : Arrow::Blue};
    setStyleSheet(Combo(look));
}

void CustomComboBox::applyLook(Look look)
{
    // Enabling and disabling restyle without looking at the error flag; focus keeps it visible.
    switch (look) {
    case Look::Normal:
        setSheet("1px", Blue, m_error ? "red" : "black", false);
        break;
    case Look::Focused:
        setSheet("2px", Blue, m_error ? "red" : FocusText, false);
        break;
    case Look::Enabled:
        setSheet("1px", Blue, FocusText, false);
        break;
    case Look::Disabled:
        setSheet("1px", Gray, Gray, true);
        break;
    }
}

void CustomComboBox::SetErrorState(bool error)
{
    m_error = error;
    if (isEnabled())
        setSheet("1px", Blue, error ? "red" : FocusText, false);
    else
        setSheet("1px", Gray, error ? "red" : "black", true);
}
