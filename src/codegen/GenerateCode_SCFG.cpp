#include "codegen/GenerateCode_SCFG.h"

#include "text/TemplateText.h"

bool GenerateCode_SCFG::EmitScfgFunction(QString &text)
{
    return EmitScfgFunctionSection(text);
}

bool GenerateCode_SCFG::EmitScfgFunctionSection(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitScfgI2sFullDuplex(body) && EmitPvmLock(body) && EmitScfgCpuLock(body) && EmitSramLock(body)
               && EmitScfgPb3Ultra(body) && EmitScfgPb10Ultra(body) && EmitScfgPb9Ultra(body);
    }, QStringLiteral("scfg function"));
}

bool GenerateCode_SCFG::EmitScfgWithRemapFunction(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitScfgI2sFullDuplex(body) && EmitScfgPa11Pa12Remap(body) && EmitPvmLock(body) && EmitScfgCpuLock(body)
               && EmitSramLock(body) && EmitScfgPb3Ultra(body) && EmitScfgPb10Ultra(body) && EmitScfgPb9Ultra(body);
    }, QStringLiteral("scfg function"));
}

bool GenerateCode_SCFG::EmitScfgOptionsFunction(QString &text, bool i2sFullDuplex, const Options &options)
{
    return FillFunctionSection(text, [&](QString &body) {
        if (i2sFullDuplex && !EmitScfgI2sFullDuplex(body))
            return false;
        for (const auto &option : options)
            if (!EmitScfgOption(body, option.first, option.second))
                return false;
        return true;
    }, QStringLiteral("scfg function"));
}

bool GenerateCode_SCFG::EmitScfgRemapsFunction(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitScfgPa11Pa12Remap(body) && EmitScfgNrstPf2Remap(body) && EmitPvmLock(body) && EmitScfgCpuLock(body)
               && EmitScfgPa11Ultra(body) && EmitScfgPa12Ultra(body) && EmitScfgPb8Ultra(body) && EmitScfgPb9Ultra(body);
    }, QStringLiteral("scfg function"));
}

bool GenerateCode_SCFG::EmitScfgAsWrittenFunction(QString &text)
{
    return FillFunctionSection(text, [](QString &) { return true; }, QStringLiteral("scfg function"));
}

bool GenerateCode_SCFG::EmitScfgUltraPinsFunction(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) { return EmitScfgUltraPins(body); },
                               QStringLiteral("scfg function"));
}

bool GenerateCode_SCFG::EmitScfgUltraPins(QString &body)
{
    return EmitPf15UltraStrength(body) && EmitPf14UltraStrength(body) && EmitPd15UltraStrength(body)
           && EmitPd14UltraStrength(body) && EmitPd13UltraStrength(body) && EmitPd12UltraStrength(body)
           && EmitScfgPb10Ultra(body) && EmitScfgPb9Ultra(body) && EmitScfgPb3Ultra(body);
}

bool GenerateCode_SCFG::EmitScfgI2sFullDuplex(QString &body)
{
    return RewriteCall(body, QStringLiteral("scfg_i2s_full_duplex_config"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("I2SFullDuplex"))});
}

bool GenerateCode_SCFG::EmitScfgOption(QString &body, const QString &tag, const QString &param)
{
    return ReplaceSection(body, tag, GetParamValue(param) == QLatin1String("TRUE"));
}
