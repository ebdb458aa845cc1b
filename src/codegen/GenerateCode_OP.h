#pragma once

// The operational amplifiers of the op-amp family (OP1 to OP4): fills "[#op<n> function]" with the
// analog pins, the offset calibration (self-calibration search or fixed trimming values), the
// functional settings, the PGA gain, the inputs and their switching by TMR1; keeps or drops the
// block of the other files; and answers whether the instance runs its self-calibration, which
// calls the system delay routine.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_OP : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // ---- entries: another instance name leaves the text and succeeds
    bool EmitOpFunction(QString &text);
    bool EmitOpFunctionBlock(QString &text) const;
    // Enabled, with user trimming by self-calibration.
    bool EmitOpCalibration() const;

    bool EmitOp1Instance(QString &text) { return EmitOpInstance(text, 1); }
    bool EmitOp2Instance(QString &text) { return EmitOpInstance(text, 2); }
    bool EmitOp3Instance(QString &text) { return EmitOpInstance(text, 3); }
    bool EmitOp4Instance(QString &text) { return EmitOpInstance(text, 4); }
    bool EmitOpInstance(QString &text, int op);

    // ---- the chain on the block's body and its parts
    bool EmitOpConfig(QString &body);
    bool EmitOpSelfCalibration(QString &body);
    bool EmitOpTrimmingValues(QString &body);
    bool EmitOpModeSettings(QString &body);
    bool EmitOpPgaGain(QString &body);
    bool EmitOpInvertingInput(QString &body);
    bool EmitOpTmr1Switching(QString &body);
    bool EmitOpNonInvertingSwitch(QString &body);
    bool EmitOpInvertingSwitch(QString &body);

private:
    // 1 to 4 for "OP1" to "OP4", 0 for another name.
    int OpNumber() const;
    bool UserTrimming() const;
    // The section goes when the parameter is blank; otherwise the call in it takes the value as the
    // page holds it.
    bool EmitOpOptionalCall(QString &body, const QString &tag, const QString &param, const QString &call);
};
