/*
 * Settles the include, init and task blocks of main.c together by the one used flag; the include
 * folder argument is ignored.
 */
#include "codegen/middleware/GenerateCode_LWIP.h"

#include "codegen/middleware/MiddlewareSections.h"

bool GenerateCode_LWIP::Generate(QString, QString srcDir)
{
    const bool used = m_enabled;
    return SettleFileSections(MainSourcePath(srcDir), {{QStringLiteral("lwip_app_include"), used},
                                                       {QStringLiteral("lwip_app_init"), used},
                                                       {QStringLiteral("lwip_app_task"), used}});
}
