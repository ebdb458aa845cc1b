#include "CustomComboBox2.h"

#include "WidgetStyles.h"

using namespace WidgetStyles;

CustomComboBox2::CustomComboBox2(QWidget *parent)
    : KitComboBox(parent, false)
{
    applyLook(Look::Normal);
}

void CustomComboBox2::applyLook(Look look)
{
    ComboLook sheet{"0px", Blue, "black", "6px", ItemView::None, Arrow::Hidden, false, Tail::Transparent};
    if (look == Look::Focused) {
        sheet.text = FocusText;
        sheet.tail = Tail::OpenWhite;
    } else if (look == Look::Enabled) {
        sheet.text = FocusText;
    } else if (look == Look::Disabled) {
        sheet.border = sheet.text = Gray;
    }
    setStyleSheet(Combo(sheet));
}
