#pragma once

// Comparator steps shared by the comparator emitters of the families that report a comparator
// through an EXINT line: the EXINT structure declaration and the interrupt block follow the
// comparator's interrupt switch, whose parameter name the caller passes.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_CMP : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // "[#exint_init_struct]" kept when the switch is "ENABLE", otherwise one empty line in its
    // place; false when the section is absent.
    bool EmitCmpExintInitStruct(QString &text, const QString &switchName);
    // "[#interrupt]" filled with the line polarity when the switch is "ENABLE", removed otherwise.
    bool EmitCmpInterrupt(QString &text, const QString &switchName);
    // "[#write protect]" kept (with its line end) when WriteProtect is "ENABLE", removed otherwise;
    // false, text unchanged, when the section is absent.
    bool EmitCmpWriteProtect(QString &text);
};
