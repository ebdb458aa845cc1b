/*
 * Turns the "DEBUG" and "SWO" parameters into edits of the template's debug sections.
 * EmitDebugFunction refreshes the stored pins and then runs EmitDebugSection, which either drops
 * the whole section or settles the port blocks nested in it. EmitDebugFunctionBlock keeps or drops
 * the section as one piece and never looks inside.
 */
#include "codegen/GenerateCode_DEBUG.h"

#include "text/TemplateText.h"

namespace {
const QString kFiveWireJtag = QStringLiteral("JTAG_5PIN");
}

GenerateCode_DEBUG::GenerateCode_DEBUG(int chipKind, QString instanceName)
    : GenerateCode_IP(chipKind, instanceName)
{
}

bool GenerateCode_DEBUG::IsDebugUsed() const
{
    return GetParamValue(QStringLiteral("DEBUG")) != kFiveWireJtag;
}

bool EmitDebugJtag4PinSection(QString &text, bool keep)
{
    return ReplaceSection(text, QStringLiteral("JTAG_4PIN"), keep);
}

bool EmitDebugSwdSection(QString &text, bool keep)
{
    return ReplaceSection(text, QStringLiteral("SWD"), keep);
}

bool EmitDebugDisableSection(QString &text, bool keep)
{
    return ReplaceSection(text, QStringLiteral("DISABLE"), keep);
}

bool EmitDebugSwoSection(QString &text, bool keep)
{
    return ReplaceSection(text, QStringLiteral("SWO"), keep);
}

bool GenerateCode_DEBUG::EmitDebugFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitDebugSection(text);
}

bool GenerateCode_DEBUG::EmitDebugSection(QString &text)
{
    const QString tag = QStringLiteral("debug function");
    // A null body pointer makes this a presence test, so a template without the section fails
    // before any parameter is read.
    if (!SectionBody(text, tag, nullptr))
        return false;
    const QString port = GetParamValue(QStringLiteral("DEBUG"));
    if (m_enabled && port == kFiveWireJtag)
        return ReplaceSection(text, tag, false);
    // A disabled page switches both ports off. A choice other than the three remapped ports keeps
    // none of their sections, so no tag line stays behind.
    const QString kept = m_enabled ? port : QStringLiteral("DISABLE");
    const bool swo = m_enabled && GetParamValue(QStringLiteral("SWO")) == QLatin1String("ENABLE");
    // The chain stops at the first absent block, so the template must carry all four, even those
    // about to be removed. With "SWD" and SWO enabled, the JTAG_4PIN and DISABLE blocks go while
    // SWD and SWO stay.
    return FillSection(text, tag, [&](QString &body) {
        return EmitDebugJtag4PinSection(body, kept == QLatin1String("JTAG_4PIN"))
               && EmitDebugSwdSection(body, kept == QLatin1String("SWD"))
               && EmitDebugDisableSection(body, kept == QLatin1String("DISABLE")) && EmitDebugSwoSection(body, swo)
               && RemoveBlankLinesBeforeBrace(body);
    });
}

bool GenerateCode_DEBUG::EmitDebugFunctionBlock(QString &text)
{
    return ReplaceSection(text, QStringLiteral("debug function"), IsDebugUsed());
}
