/*
 * Builds each look from the normal one, changing only what differs: the text colour when focused
 * or enabled, and border, text and arrow when disabled. The base class gets a factory for the list
 * view.
 */
#include "CustomComboBox1.h"

#include "CustomListView.h"
#include "WidgetStyles.h"

using namespace WidgetStyles;

CustomComboBox1::CustomComboBox1(QWidget *parent)
    : KitComboBox(parent, false, [] { return new CustomListView; })
{
    applyLook(Look::Normal);
}

void CustomComboBox1::applyLook(Look look)
{
    ComboLook sheet{"1px", Blue, "black", "2px", ItemView::Black, Arrow::Blue};
    if (look == Look::Focused || look == Look::Enabled) {
        sheet.text = FocusText;
    } else if (look == Look::Disabled) {
        sheet.border = sheet.text = Gray;
        sheet.arrow = Arrow::BlueGrayed;
    }
    setStyleSheet(Combo(sheet));
}
