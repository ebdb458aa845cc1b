/*
 * Fills the window watchdog section from the WWDT page. EmitWwdt stores the IP pins, and
 * EmitWwdtConfig then runs the steps on the section's body.
 */
#include "codegen/GenerateCode_WWDT.h"

#include "text/TemplateText.h"

bool GenerateCode_WWDT::EmitWwdt(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitWwdtFunctionSection(text);
}

bool GenerateCode_WWDT::EmitWwdtFunctionSection(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitWwdtConfig(body);
    }, QStringLiteral("wwdt function"));
}

bool GenerateCode_WWDT::EmitWwdtConfig(QString &text)
{
    // The steps edit the same string one after another, so a failure part way leaves the earlier
    // rewrites in it.
    return EmitWwdtDivider(text) && EmitWwdtWindowCounter(text) && EmitWwdtCounter(text) && EmitWwdtEnable(text)
           && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_WWDT::EmitWwdtDivider(QString &text)
{
    return RewriteCall(text, QStringLiteral("wwdt_divider_set"), QStringLiteral("X"), {GetParamValue("Prescaler")});
}

bool GenerateCode_WWDT::EmitWwdtWindowCounter(QString &text)
{
    // "Window" holds the counter value itself on this page, not a switch.
    return RewriteCall(text, QStringLiteral("wwdt_window_counter_set"), QStringLiteral("X"), {GetParamValue("Window")});
}

bool GenerateCode_WWDT::EmitWwdtCounter(QString &text)
{
    return RewriteCall(text, QStringLiteral("wwdt_counter_set"), QStringLiteral("X"), {GetParamValue("Counter")});
}

bool GenerateCode_WWDT::EmitWwdtEnable(QString &text)
{
    // Takes the same "Counter" parameter as wwdt_counter_set, so both calls name one start value:
    // a counter of 127 appears in each.
    return RewriteCall(text, QStringLiteral("wwdt_enable"), QStringLiteral("X"), {GetParamValue("Counter")});
}
