#pragma once

#include "codegen/GenerateCode_IP.h"

// SYSTEM emitter (time base, SysTick interrupt, printf port), built with the SYSTEM page.
class GenerateCode_SYSTEM : public GenerateCode_IP
{
public:
    GenerateCode_SYSTEM(int chipKind, QString instanceName);

    // Files an earlier generation may have left that this design does not write: the system
    // files when the SYSTEM page has no mode chosen.
    QStringList GetRemoveFileList() const;
};
