/*
 * Fills the watchdog section with the values of the WDT page. Both entries store the IP pins and
 * meet in EmitWdtSection, which rewrites the divider, the reload value and, on request, the window
 * counter; the first step that fails ends the chain.
 */
#include "codegen/GenerateCode_WDT.h"

#include "text/TemplateText.h"

bool GenerateCode_WDT::EmitWdtFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitWdtSection(text, false);
}

bool GenerateCode_WDT::EmitWdtWindowFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitWdtSection(text, true);
}

bool GenerateCode_WDT::EmitWdtSection(QString &text, bool window)
{
    return FillFunctionSection(text, [&](QString &body) {
        // With window false the "[#window]" section is not looked for, so a template without it
        // passes.
        return EmitWdtDivider(body) && EmitWdtReloadValue(body) && (!window || EmitWdtWindow(body));
    }, QStringLiteral("wdt function"));
}

bool GenerateCode_WDT::EmitWdtDivider(QString &text)
{
    return RewriteCall(text, QStringLiteral("wdt_divider_set"), QStringLiteral("X"), {GetParamValue("Prescaler")});
}

bool GenerateCode_WDT::EmitWdtReloadValue(QString &text)
{
    return RewriteCall(text, QStringLiteral("wdt_reload_value_set"), QStringLiteral("X"), {GetParamValue("Reload")});
}

bool GenerateCode_WDT::EmitWdtWindow(QString &text)
{
    const QString tag = QStringLiteral("window");
    QString body;
    // Works on a copy of the section, so a failed rewrite below leaves text unchanged. A missing
    // section fails even when the window is switched off.
    if (!SectionBody(text, tag, &body))
        return false;
    if (GetParamValue(QStringLiteral("Window")) != QLatin1String("TRUE"))
        return ReplaceSection(text, tag, false);
    if (!RewriteCall(body, QStringLiteral("wdt_window_counter_set"), QStringLiteral("X"),
                     {GetParamValue(QStringLiteral("WindowValue"))}))
        return false;
    // Kept bare: the blank lines after the closing tag go with it.
    return ReplaceSectionWith(text, tag, body);
}
