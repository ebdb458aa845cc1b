#pragma once

#include "chipdb/ParameterRecords.h"

#include <QStringList>

// A parameter's number text, read as the descriptions write them: an unsigned or signed one in
// base 16 after a lower-case "0x" at the start and base 10 otherwise, a double in the C locale
// whatever the user's is. False (and 0) for a text that is not such a number.
bool ReadUInt(const QString &text, quint32 *value);
bool ReadInt(const QString &text, qint32 *value);
bool ReadDouble(const QString &text, double *value);
// Whether the current value is a number within the limits that read. A value with "=" passes;
// without limits any number passes; types other than the numeric and "string" ones pass.
bool CheckValueRange(const RefParameter &param);
// The panel's check of one shown parameter: a "list" value must not be one of the disabled
// values whose condition is empty or holds; other types go through CheckValueRange.
bool CheckParameterValue(const RefParameter &param, const QStringList &nameValueList,
                         const QStringList &semaphoreList);
// Whether a design file's value (the current value of `param`, a copy of the description's
// definition) may be taken. Such values reach the generated C as they stand, so free-form text
// is held to what the editors themselves would let through.
bool IsAcceptableValue(const RefParameter &param);
// Whether the current value is a number the parameter's editor takes, whatever its limits: an
// unsigned one for "integer", "hexadecimal" and "string", a signed one, or any for "double".
bool IsNumberOfItsType(const RefParameter &param);
// Four decimal numbers of 0 to 255 joined by ".".
bool IsIpv4Address(const QString &value);
// Printable text that cannot end a C string or line early: no quotes, backslashes or line breaks.
bool IsSafeFreeText(const QString &value);
