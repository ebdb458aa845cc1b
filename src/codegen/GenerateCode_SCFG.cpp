/*
 * Settles the "scfg function" section of a template from the page's parameters. The entry methods
 * differ in which blocks they treat and in what order; each supplies a callback that edits the
 * section body, with its steps chained by && so that the first failing step ends the fill. Most
 * steps come down to EmitScfgOption, which keeps or drops one tagged block, while the I2S
 * full-duplex call is rewritten in place with the page's value.
 */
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

bool GenerateCode_SCFG::EmitScfgOptionsFunction(QString &text, I2sFullDuplex i2s, const Options &options,
                                                bool removeBlankLines)
{
    // Shared by both paths below, so the order of options and I2S call is the same whether or not
    // blank lines are removed.
    const auto fill = [&](QString &body) {
        if (i2s == I2sFullDuplex::First && !EmitScfgI2sFullDuplex(body))
            return false;
        for (int i = 0; i < options.size(); ++i) {
            if (!EmitScfgOption(body, options[i].first, options[i].second))
                return false;
            // This test sits inside the loop, so AfterFirstOption needs at least one option; with
            // an empty list the call is not rewritten.
            if (i == 0 && i2s == I2sFullDuplex::AfterFirstOption && !EmitScfgI2sFullDuplex(body))
                return false;
        }
        return true;
    };
    const QString tag = QStringLiteral("scfg function");
    if (removeBlankLines)
        return FillFunctionSection(text, fill, tag);
    // The presence check comes before the enabled flag, so a template without the section fails
    // for a disabled page too.
    if (!SectionBody(text, tag, nullptr))
        return false;
    if (!m_enabled)
        return ReplaceSection(text, tag, false);
    // FillSection is used directly here because FillFunctionSection would also take out the blank
    // lines.
    return FillSection(text, tag, fill);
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
    // The callback makes no edit and reports success, which leaves only the enabled flag to decide
    // about the section.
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
    // The comparison is case-sensitive: "TRUE" keeps the block, while "true" or an empty value
    // removes it.
    return ReplaceSection(body, tag, GetParamValue(param) == QLatin1String("TRUE"));
}
