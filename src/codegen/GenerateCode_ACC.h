#pragma once

// ACC emitter (automatic clock calibration): fills "[#acc function]" with the three compare values,
// the interrupt remarks and the calibration mode, or removes it when the page is disabled. In the
// header and main.c the section is kept or dropped by EmitFunctionBlock.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_ACC : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    bool EmitAccFunction(QString &text) { return EmitAccConfig(text); }
    bool EmitAccConfig(QString &text);
    // The C650/C652 form: the start-of-frame source first, then the steps above.
    bool EmitAccFunctionWithSof(QString &text);
    // acc_sof_select takes SOF_Select; without a value the template's source stays, so a page
    // that lacks the setting still builds.
    bool EmitAccSofSelect(QString &text);
    bool EmitAccWriteC1(QString &text);
    bool EmitAccWriteC2(QString &text);
    bool EmitAccWriteC3(QString &text);
    // The first argument becomes Enable_Trim; the second stays as the template has it.
    bool EmitAccCalibrationMode(QString &text);

private:
    bool EmitAccWrite(QString &text, int compare);
    bool EmitAccSettings(QString &body);
};
