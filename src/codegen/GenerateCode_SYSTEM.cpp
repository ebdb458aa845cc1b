#include "codegen/GenerateCode_SYSTEM.h"

GenerateCode_SYSTEM::GenerateCode_SYSTEM(int chipKind, QString instanceName)
    : GenerateCode_IP(chipKind, instanceName)
{
}

QStringList GenerateCode_SYSTEM::GetRemoveFileList() const
{
    if (m_enabled)
        return {};
    return {QStringLiteral("fb_system.c"), QStringLiteral("fb_system.h")};
}
