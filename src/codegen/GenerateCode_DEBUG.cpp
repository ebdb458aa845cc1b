#include "codegen/GenerateCode_DEBUG.h"

GenerateCode_DEBUG::GenerateCode_DEBUG(int chipKind, QString instanceName)
    : GenerateCode_IP(chipKind, instanceName)
{
}

bool GenerateCode_DEBUG::IsDebugUsed() const
{
    return GetParamValue(QStringLiteral("DEBUG")) != QLatin1String("JTAG_5PIN");
}
