/*
 * Builds the style sheets for mode check boxes and combo boxes from a look value. The Make
 * functions assemble the text, and the public functions keep the results in static arrays filled
 * on first use and indexed by the look. A look therefore maps to a fixed sheet for the whole run,
 * and the array order has to follow the enum order.
 */
#include "ModeOptionLooks.h"

#include "widgets/WidgetStyles.h"

namespace ModeOptionLooks {

QString ToolTip()
{
    return QStringLiteral("QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); "
                          "font-size:12px; border: none; border-radius:10px; }");
}

namespace {

// The indicator images and the tooltip style are common to every look; the look adds just the box
// colours between them.
QString MakeCheckBox(CheckLook look)
{
    const QString indicator = QStringLiteral(
        "QCheckBox::indicator:enabled:checked {image:url(:/image/checked.png); }"
        "QCheckBox::indicator:enabled:unchecked {image:url(:/image/check_un.png); }"
        "QCheckBox::indicator:disabled:checked {image:url(:/image/checked_disable.png); }"
        "QCheckBox::indicator:disabled:unchecked {image:url(:/image/checkun_disable.png); }"
        "QCheckBox::indicator {width: 25px; height: 25px }");
    // Stays empty for Base, which leaves the box colours unset.
    QString box;
    switch (look) {
    case CheckLook::Base:
        break;
    case CheckLook::Normal:
        box = QStringLiteral("QCheckBox {background-color: rgb(255, 255, 255); color:black;}");
        break;
    case CheckLook::ConditionFalse:
        box = QStringLiteral("QCheckBox {background-color: rgb(255, 255, 255); color:gray;}");
        break;
    case CheckLook::SignalsNotFound:
        box = QStringLiteral("QCheckBox {background-color: rgb(255, 255, 0); color:rgb(70, 70, 70);}");
        break;
    case CheckLook::Conflict:
        box = QStringLiteral("QCheckBox {background-color: rgb(255, 0, 127); color:black;}");
        break;
    }
    return indicator + box + ToolTip();
}

QString MakeComboBox(ComboLook look)
{
    using namespace WidgetStyles;
    switch (look) {
    case ComboLook::Base:
        return Combo({"1px", Blue, "black", "6px", ItemView::None, Arrow::Blue, true});
    case ComboLook::Enabled:
        return Combo({"1px", Blue, FocusText, "6px", ItemView::None, Arrow::Blue, true});
    case ComboLook::Focused:
        return Combo({"2px", Blue, FocusText, "6px", ItemView::None, Arrow::Blue, true});
    case ComboLook::Disabled:
        // Disabled leaves the switch for the gray sheet at the end, which also gives the function
        // a result on every path.
        break;
    }
    return Combo({"1px", Gray, "gray", "6px", ItemView::None, Arrow::Gray, true});
}

} // namespace

// Made once: every selector of every page is given one of these, and a sheet shared by value
// compares equal at once when a look is applied again.
QString CheckBox(CheckLook look)
{
    // The position is the numeric value of the look, so a new look must be added here at the same
    // place as in CheckLook; a missing one would read past the array.
    static const QString looks[] = {MakeCheckBox(CheckLook::Base), MakeCheckBox(CheckLook::Normal),
                                    MakeCheckBox(CheckLook::ConditionFalse), MakeCheckBox(CheckLook::SignalsNotFound),
                                    MakeCheckBox(CheckLook::Conflict)};
    return looks[static_cast<int>(look)];
}

QString ComboBox(ComboLook look)
{
    // Same tie between position and enum value as in CheckBox, here with ComboLook.
    static const QString looks[] = {MakeComboBox(ComboLook::Base), MakeComboBox(ComboLook::Enabled),
                                    MakeComboBox(ComboLook::Focused), MakeComboBox(ComboLook::Disabled)};
    return looks[static_cast<int>(look)];
}

} // namespace ModeOptionLooks
