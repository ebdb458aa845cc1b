#pragma once

#include "codegen/GenerateCode_IP.h"

// Window watchdog emitter: fills "[#wwdt function]" with the divider, window and counter of the
// WWDT page and the interrupt remarks.
class GenerateCode_WWDT : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    bool EmitWwdt(QString &text);
    bool EmitWwdtFunctionSection(QString &text);
    // The four call rewrites, then the interrupt remarks; stops at the first absent call.
    bool EmitWwdtConfig(QString &text);

    bool EmitWwdtDivider(QString &text);
    bool EmitWwdtWindowCounter(QString &text);
    bool EmitWwdtCounter(QString &text);
    // Also rewrites the call the template keeps commented out.
    bool EmitWwdtEnable(QString &text);
};
