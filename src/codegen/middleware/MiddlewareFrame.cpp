/*
 * Finds page parameters by name, where the first entry of a name wins, and hands a single template
 * file to the general copy routine.
 */
#include "codegen/middleware/MiddlewareFrame.h"

#include "codegen/TemplateFiles.h"

// A parameter could hold this very text, so presence is tested with HasMiddlewareParam.
const QString kMissingMiddlewareParam = QStringLiteral("ErrorValue");

QString GetMiddlewareParam(const QList<RefParameter> &params, const QString &name)
{
    for (const RefParameter &p : params) {
        // A null value comes back as an empty, non-null string.
        if (p.Name == name)
            return p.CurrentValue.isNull() ? QStringLiteral("") : p.CurrentValue;
    }
    return kMissingMiddlewareParam;
}

bool HasMiddlewareParam(const QList<RefParameter> &params, const QString &name)
{
    for (const RefParameter &p : params) {
        if (p.Name == name)
            return true;
    }
    return false;
}

bool WriteTemplateFile(const QString &root, int chipKind, bool keepUserCode, const QString &outDir,
                       const QString &fileName, QList<DroppedUserCode> *dropped)
{
    return CopyTemplateFiles(root, chipKind, {{fileName, outDir}}, keepUserCode, dropped);
}
