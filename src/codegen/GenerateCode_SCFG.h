#pragma once

#include "codegen/GenerateCode_IP.h"

// System configuration controller emitter: fills "[#scfg function]" of the multiplexer families
// with the I2S full-duplex pairing and the option blocks (locks, ultra-strength pins) the page
// switches on. Every option block is one data row: its section stays when its parameter is
// "TRUE" (exact), and goes otherwise. The C650/C652 form holds only the ultra-strength switches of
// its nine pins (`EmitScfgUltraPinsFunction`, the family's "GenerateScfgFunction").
class GenerateCode_SCFG : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    bool EmitScfgFunction(QString &text);
    bool EmitScfgFunctionSection(QString &text);
    // The options with the PA11 PA12 remap (E033): full duplex, remap, locks, ultra-strength pins.
    bool EmitScfgWithRemapFunction(QString &text);

    // (block, switch) of a family's option blocks, in template order.
    using Options = QList<QPair<QString, QString>>;
    // Where a family's SCFG function rewrites the I2S full-duplex call among its options.
    enum class I2sFullDuplex { None, First, AfterFirstOption };
    // A family's own options (C611/C615 remaps, C618/V618 and C620 locks and drive strengths): the
    // I2S full-duplex call where the family has it, and each block kept by its switch "TRUE"; a
    // missing block or call fails. Without removeBlankLines the body keeps its blank lines.
    bool EmitScfgOptionsFunction(QString &text, I2sFullDuplex i2s, const Options &options, bool removeBlankLines = true);
    // The D240/D244 form: the PA11 PA12 and NRST PF2 remaps, the PVM and CPU locks and the
    // ultra-strength drive of PA11, PA12, PB8 and PB9, in that order.
    bool EmitScfgRemapsFunction(QString &text);
    // The C610 form: the function as the template writes it (its fixed remap call), or removed.
    bool EmitScfgAsWrittenFunction(QString &text);

    bool EmitScfgUltraPinsFunction(QString &text);
    // The nine switches in template order, PF15 first; the first missing section fails.
    bool EmitScfgUltraPins(QString &body);

    bool EmitScfgI2sFullDuplex(QString &body);
    // Keeps "[#<tag>]" when the parameter is "TRUE", removes it otherwise; false when absent.
    bool EmitScfgOption(QString &body, const QString &tag, const QString &param);
    bool EmitPvmLock(QString &b) { return EmitScfgOption(b, QStringLiteral("pvm_lock"), QStringLiteral("PVM lock enable")); }
    bool EmitSramLock(QString &b) { return EmitScfgOption(b, QStringLiteral("sram_lock"), QStringLiteral("SRAM lock enable")); }
    bool EmitScfgCpuLock(QString &b) { return EmitScfgOption(b, QStringLiteral("cpu_lock"), QStringLiteral("CPU lock enable")); }
    bool EmitScfgPb3Ultra(QString &b) { return EmitScfgOption(b, QStringLiteral("pb3_ultra"), QStringLiteral("PB3 Ultra Strength")); }
    bool EmitScfgPb8Ultra(QString &b) { return EmitScfgOption(b, QStringLiteral("pb8_ultra"), QStringLiteral("PB8 Ultra Strength")); }
    bool EmitScfgPb9Ultra(QString &b) { return EmitScfgOption(b, QStringLiteral("pb9_ultra"), QStringLiteral("PB9 Ultra Strength")); }
    bool EmitScfgPb10Ultra(QString &b) { return EmitScfgOption(b, QStringLiteral("pb10_ultra"), QStringLiteral("PB10 Ultra Strength")); }
    bool EmitPd12UltraStrength(QString &b) { return EmitScfgOption(b, QStringLiteral("pd12_ultra"), QStringLiteral("PD12 Ultra Strength")); }
    bool EmitPd13UltraStrength(QString &b) { return EmitScfgOption(b, QStringLiteral("pd13_ultra"), QStringLiteral("PD13 Ultra Strength")); }
    bool EmitPf15UltraStrength(QString &b) { return EmitScfgOption(b, QStringLiteral("pf15_ultra"), QStringLiteral("PF15 Ultra Strength")); }
    bool EmitPf14UltraStrength(QString &b) { return EmitScfgOption(b, QStringLiteral("pf14_ultra"), QStringLiteral("PF14 Ultra Strength")); }
    bool EmitPd15UltraStrength(QString &b) { return EmitScfgOption(b, QStringLiteral("pd15_ultra"), QStringLiteral("PD15 Ultra Strength")); }
    bool EmitPd14UltraStrength(QString &b) { return EmitScfgOption(b, QStringLiteral("pd14_ultra"), QStringLiteral("PD14 Ultra Strength")); }
    bool EmitScfgPa11Pa12Remap(QString &b) { return EmitScfgOption(b, QStringLiteral("pa11pa12_remap"), QStringLiteral("PA11 PA12 remap")); }
    bool EmitScfgNrstPf2Remap(QString &b) { return EmitScfgOption(b, QStringLiteral("nrstpf2_remap"), QStringLiteral("NRST PF2 remap")); }
    bool EmitScfgPa11Ultra(QString &b) { return EmitScfgOption(b, QStringLiteral("pa11_ultra"), QStringLiteral("PA11 Ultra Strength")); }
    bool EmitScfgPa12Ultra(QString &b) { return EmitScfgOption(b, QStringLiteral("pa12_ultra"), QStringLiteral("PA12 Ultra Strength")); }
};
