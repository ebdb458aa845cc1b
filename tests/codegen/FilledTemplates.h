#pragma once

// Compiling configuration sources that emitters have filled: the sections no emitter of the test
// settled are dropped from the source, the header keeps every declaration.

#include "../firmware/FirmwareCompile.h"
#include "ShippedTemplates.h"

#include <QList>
#include <QMap>

namespace FilledTemplates {

// The source with its configuration header beside it (the shipped one unless given); calls is
// appended as a function body that uses the generated functions.
inline FirmwareCompile::Result CompileConfigSource(int chipKind, QString source, const QString &calls,
                                                   QString header = QString())
{
    if (header.isEmpty())
        header = ShippedTemplates::Read(chipKind, "_fb_config.h");
    ShippedTemplates::DropUnsettledSections(source);
    SettleLeftoverSections(header, [](const QString &) {
        LeftoverChoice keep;
        keep.keep = true;
        return keep;
    });
    const QString headerName = GetFamilyName(chipKind).toLower() + "_fb_config.h";
    return FirmwareCompile::CompileC(source + "\nvoid use(void)\n{\n" + calls + "}\n", {{headerName, header}});
}

} // namespace FilledTemplates
