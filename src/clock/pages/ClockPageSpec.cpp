#include "ClockPageSpec.h"

#include <QByteArray>

namespace clockspec {

bool ClockPageSpec::Lacks(const char *name) const
{
    for (const char *lacking : lacks)
        if (qstrcmp(lacking, name) == 0)
            return true;
    return false;
}

const char *ClockPageSpec::MessageOf(const CheckRow &check) const
{
    for (const CheckRow &text : checkTexts)
        if (text.step == check.step)
            return text.message;
    return check.message;
}

} // namespace clockspec
