/*
 * Compares parameter records by value. Each operator ties the fields of both sides into tuples of
 * references, so no strings or lists are copied and the comparison ends at the first difference. A
 * field missing from its Fields list has no effect on equality.
 */
#include "ParameterRecords.h"

#include <tuple>

namespace {
auto Fields(const PossibleValue &v)
{
    return std::tie(v.DisplayComment, v.Comment, v.CommentCH, v.Value, v.Semaphore, v.Action, v.DisplayDiagnostic,
                    v.Diagnostic, v.DiagnosticCH, v.Condition, v.AndFlag, v.disabled);
}

auto Fields(const RefParameter &p)
{
    // PossibleValues is compared entry by entry through the other operator, so a different order
    // or disabled mark makes two parameters unequal.
    return std::tie(p.ModeTag, p.Name, p.DisplayComment, p.Comment, p.CommentCH, p.DisplayGroup, p.Group, p.GroupCH,
                    p.DisplayTabName, p.TabName, p.TabNameCH, p.Type, p.DefaultValue, p.SecondDefaultValue,
                    p.CurrentValue, p.CurrentValueType, p.Unit, p.Max, p.Min, p.Mode, p.Visible, p.Enable, p.Reload,
                    p.Relevant, p.DisplayDiagnostic, p.Diagnostic, p.DiagnosticCH, p.Expression, p.AndFlag,
                    p.DisplayNote, p.Note, p.NoteCH, p.PossibleValues, p.Description, p.ManualModify);
}
} // namespace

bool operator==(const PossibleValue &a, const PossibleValue &b)
{
    return Fields(a) == Fields(b);
}

bool operator==(const RefParameter &a, const RefParameter &b)
{
    return Fields(a) == Fields(b);
}
