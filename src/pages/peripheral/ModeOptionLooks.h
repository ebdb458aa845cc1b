#pragma once

#include <QString>

// The style sheets of the mode option widgets: the check box looks and the combo box looks
// that tell the user whether an option can be chosen and why not.
namespace ModeOptionLooks {

QString ToolTip();

enum class CheckLook { Base, Normal, ConditionFalse, SignalsNotFound, Conflict };
QString CheckBox(CheckLook look);

enum class ComboLook { Base, Enabled, Focused, Disabled };
QString ComboBox(ComboLook look);

} // namespace ModeOptionLooks
