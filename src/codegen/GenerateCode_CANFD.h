#pragma once

// CAN emitter of the controllers with the FD data phase (C68x): fills "[#can<n> function]" with the
// pins (TX, RX, transceiver standby), the clock source, the controller settings, the nominal and, on
// an FD chip, the data-phase bit time, one block per enabled filter and the interrupt blocks the NVIC
// list enables. Which chip kinds have the FD phase is the family form's `canFdKinds`; on the others
// the three "fd_param" blocks go and no FD line is looked for.

#include "codegen/GenerateCode_CAN.h"

class GenerateCode_CANFD : public GenerateCode_CAN
{
public:
    using GenerateCode_CAN::GenerateCode_CAN;

    // ---- entries: the configuration source (CAN1..CAN3; another name gives false) and the header
    // and main.c blocks.
    bool EmitCanFunction(QString &text);
    bool KeepCanFunctionSection(QString &text);

    bool EmitCan1Function(QString &text) { return EmitCanFdFunction(text, 1); }
    bool EmitCan2Function(QString &text) { return EmitCanFdFunction(text, 2); }
    bool EmitCan3Function(QString &text) { return EmitCanFdFunction(text, 3); }
    bool EmitCanFdFunction(QString &text, int controller);

    bool IsCanFdChip() const;
    bool EmitCanFdParamSections(QString &text);
    bool EmitCanFdConfig(QString &text);
    bool EmitCanClockSelect(QString &text);
    bool EmitCanFdSettings(QString &text);
    bool EmitCanFdBitTime(QString &text);
    bool EmitCanFdFilters(QString &text);
    bool EmitCanFdFilterStruct(int filter, QString &text);
    bool EmitCanFdInterrupts(QString &text);
    // The argument of can_error_warning_set: "Error_warning" / 8 - 1 in the parameter's number
    // format; a limit below 8 gives 0 rather than a negative or wrapped value.
    QString ErrorWarningArgument() const;
};
