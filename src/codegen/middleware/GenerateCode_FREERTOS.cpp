#include "codegen/middleware/GenerateCode_FREERTOS.h"

#include "codegen/middleware/MiddlewareSections.h"

GenerateCode_FREERTOS::GenerateCode_FREERTOS(int chipKind, QString name) : GenerateCode_IP(chipKind, name) {}

bool GenerateCode_FREERTOS::Generate(QString, QString srcDir)
{
    const bool used = m_enabled;
    if (!SettleFileSections(MainSourcePath(srcDir),
                            {{QStringLiteral("freertos_include"), used}, {QStringLiteral("freertos_app_init"), used}}))
        return false;
    // The kernel brings its own SVC and PendSV handlers; without it the chip's stay.
    return SettleFileSections(InterruptSourcePath(m_chipKind, srcDir),
                              {{QStringLiteral("freertos_include"), used},
                               {QStringLiteral("FreeRTOS_SysTick_Handler"), used},
                               {QStringLiteral("kernel SVC_Handler"), !used},
                               {QStringLiteral("kernel PendSV_Handler"), !used}});
}
