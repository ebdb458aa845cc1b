#pragma once

#include "chipdb/ParameterRecords.h"
#include "chipdb/ValueHelpers.h"   // FormatUIntValue, FormatIntValue: shared with the parameter panel

#include <QString>

// The caption and value texts of a parameter row in the report: comment with the allowed range,
// current value with its unit. Texts follow the interface language.

// The comment and the group caption in the interface language (the Chinese text when there is one).
QString ReportComment(const RefParameter &param);
QString ReportComment(const PossibleValue &value);
QString ReportGroup(const RefParameter &param);

QString FormatParamCaption(RefParameter param);
QString FormatParamValue(RefParameter param);
// One range bound in the parameter's number form; empty when a number type cannot read it.
QString FormatRangeBound(QString bound, RefParameter param);
// The range of a numeric string parameter scaled to " K" or " M" by its maximum.
QString FormatStringRange(RefParameter param);
QString FormatNumericValue(QString value, RefParameter param);
// A frequency in Hz is shown in KHz or MHz.
QString FormatStringValue(QString value, RefParameter param);
// The possible value equal to the current value; an empty record when none is.
PossibleValue FindCurrentPossibleValue(RefParameter param);
