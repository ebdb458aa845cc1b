#pragma once

#include "codegen/GenerateCode_IP.h"

// Infrared timer emitter: fills "[#irtmr function]" with the IR_OUT pin and the infrared source
// and polarity. The pin is found by its signal alone, whatever the instance is called.
class GenerateCode_IRTMR : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    bool EmitIrtmrFunction(QString &text);
    bool EmitIrtmrFunctionSection(QString &text);
    bool EmitScfgInfraredConfig(QString &text);
};
