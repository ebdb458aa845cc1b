/*
 * Styles a combo box without a visible border or arrow in its normal state, either with a complete
 * sheet or with its own rules alone.
 */
#include "CustomComboBox2.h"

#include "WidgetStyles.h"

using namespace WidgetStyles;

namespace {
// The shared sheet and every state start from this one look, which keeps the two parts of a split
// sheet matching.
ComboLook NormalLook()
{
    return {"0px", Blue, "black", "6px", ItemView::None, Arrow::Hidden, false, Tail::Transparent};
}
} // namespace

QString CustomComboBox2::SharedSheet()
{
    return ComboShared(NormalLook());
}

CustomComboBox2::CustomComboBox2(QWidget *parent, bool ownRulesOnly)
    : KitComboBox(parent, false)
    , m_ownRulesOnly(ownRulesOnly)
{
    applyLook(Look::Normal);
}

void CustomComboBox2::applyLook(Look look)
{
    ComboLook sheet = NormalLook();
    if (look == Look::Focused) {
        sheet.text = FocusText;
        sheet.tail = Tail::OpenWhite;
    } else if (look == Look::Enabled) {
        sheet.text = FocusText;
    } else if (look == Look::Disabled) {
        sheet.border = sheet.text = Gray;
    }
    setStyleSheet(m_ownRulesOnly ? ComboOwn(sheet) : Combo(sheet));
}
