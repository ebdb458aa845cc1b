#pragma once

#include "codegen/GenerateCode_IP.h"

// CRC emitter: fills "[#crc function]" with the initial value, polynomial size and value and the
// input and output reversal of the CRC page.
class GenerateCode_CRC : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    bool EmitCrcFunction(QString &text);
    bool EmitCrcFunctionSection(QString &text);
    bool EmitCrcConfig(QString &text);

    bool EmitCrcInitData(QString &text);
    bool EmitCrcPolySize(QString &text);
    // The value of the CRCPolynomialValue_<n> parameter that the polynomial length names; empty for
    // any other length.
    bool EmitCrcPolyValue(QString &text);
    bool EmitCrcReverseInput(QString &text);
    bool EmitCrcReverseOutput(QString &text);
    QString PolynomialValue() const;
};
