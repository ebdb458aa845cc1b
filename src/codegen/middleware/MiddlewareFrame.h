#pragma once

// What the USB, FreeRTOS and lwIP emitters share: a page parameter by name and the copy of a
// user-editable template into an output folder. Section keeping is ReplaceSectionWithText of the
// template text operations.

#include "chipdb/ParameterRecords.h"
#include "text/UserCodeMerge.h"

#include <QList>
#include <QString>

// The value the middleware passes compare against when a page lacks the parameter.
extern const QString kMissingMiddlewareParam;   // "ErrorValue"

// The current value of the first parameter named name (an empty value as it is), or "ErrorValue".
QString GetMiddlewareParam(const QList<RefParameter> &params, const QString &name);
// Whether the list holds a parameter of that name.
bool HasMiddlewareParam(const QList<RefParameter> &params, const QString &name);

// Copies <root>/<family of chipKind>/<fileName> to <outDir>/<fileName>, carrying the user code of an
// existing output file over when keepUserCode is set; the write goes through a save file, so a
// failure keeps the old file. False when the template cannot be read or the file cannot be written.
bool WriteTemplateFile(const QString &root, int chipKind, bool keepUserCode, const QString &outDir,
                       const QString &fileName, QList<DroppedUserCode> *dropped);
