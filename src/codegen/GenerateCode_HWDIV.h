#pragma once

// Hardware divider emitter (E033): fills "[#hwdiv function]" of the configuration source with the
// signed mode, the dividend and the divisor, or removes it for a disabled page; keeps or drops its
// declaration and call.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_HWDIV : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Entry: stores the IP pins, then fills or removes the section.
    bool EmitHwdivFunction(QString &text);
    bool EmitHwdivSection(QString &text);
    bool KeepHwdivFunctionSection(QString &text);

    bool EmitHwdivSignedOperate(QString &text);
    // The operand as its 32-bit two's complement in eight upper-case hexadecimal digits, read signed
    // while "DivisionSigned" is "TRUE", unsigned otherwise ("0x" reads hexadecimal in both); a value
    // that is no number of its mode fails, named in FailureDetail.
    bool EmitHwdivDividend(QString &text);
    bool EmitHwdivDivisor(QString &text);
    // The operand text of a value: "0x" and eight digits; empty when it is no number of the mode.
    static QString OperandText(const QString &value, bool isSigned);

private:
    bool EmitHwdivOperand(QString &text, const QString &call, const QString &param);
};
