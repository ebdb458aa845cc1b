/*
 * Settles the sections of a file in a single in-place edit and builds the paths of the sources
 * that several middleware steps share, so that each step edits the same files.
 */
#include "codegen/middleware/MiddlewareSections.h"

#include "codegen/GenerateCode_IP.h"
#include "codegen/TemplateFiles.h"

bool SettleFileSections(const QString &path, const QList<QPair<QString, bool>> &sections)
{
    return UpdateFileInPlace(path, [&](QString &text) { return GenerateCode_IP::KeepOrRemoveSections(text, sections); });
}

QString MainSourcePath(const QString &srcDir)
{
    return srcDir + QStringLiteral("/main.c");
}

QString InterruptSourcePath(int chipKind, const QString &srcDir)
{
    return srcDir + QLatin1Char('/') + GetFamilyName(chipKind).toLower() + QStringLiteral("_int.c");
}
