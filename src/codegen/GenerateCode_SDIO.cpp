/*
 * Fills the function section of one SDIO instance, or removes it when the page is disabled. The
 * entry stores the instance's pins first, because the pin step reads them from m_ipPins. The body
 * is then edited in a fixed sequence: pin blocks, remap section where the family has remap groups,
 * bus settings, DMA and interrupt remarks, stopping at the first step that fails.
 */
#include "codegen/GenerateCode_SDIO.h"

#include "text/TemplateText.h"

bool GenerateCode_SDIO::EmitSdioFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitSdioFunctionSection(text);
}

bool GenerateCode_SDIO::EmitSdioFunctionSection(QString &text)
{
    // Ten signal names in all: for SDIO1 they run SDIO1_CMD, SDIO1_CK, then SDIO1_D0 to SDIO1_D7.
    QStringList signalNames = {m_instanceName + QStringLiteral("_CMD"), m_instanceName + QStringLiteral("_CK")};
    for (int d = 0; d < 8; ++d)
        signalNames << m_instanceName + QStringLiteral("_D%1").arg(d);
    return FillFunctionSection(text, [&](QString &body) {
        // Families without remap groups skip the remap step and still succeed; the names above are
        // then unused.
        return EmitSdioPins(body) && (!UsesRemapGroups() || ReplaceGpioGmuxSection(signalNames, body))
               && EmitSdioConfig(body);
    });
}

bool GenerateCode_SDIO::EmitSdioPins(QString &text)
{
    // Each block is named after its line: "SDIO1_D0" heads "configure the D0 pin".
    const QString prefix = m_instanceName.toUpper() + QLatin1Char('_');
    // Both the signal name and the prefix are upper-cased, so their case need not agree; a name
    // without the prefix is kept whole.
    return ReplacePinSectionPerPin(text, QStringLiteral("sdio"), m_ipPins, QStringLiteral("sdio"),
                                   [&prefix](const PinConfigRecord *pin) { return pin->signalName.toUpper().remove(prefix); });
}

bool GenerateCode_SDIO::EmitSdioConfig(QString &text)
{
    return EmitSdioCalls(text) && EmitSdioDma(text) && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_SDIO::EmitSdioCalls(QString &text)
{
    auto param = [this](const char *name) { return GetParamValue(QLatin1String(name)); };
    const QString one = QStringLiteral("<a>, X");
    // In the patterns <a> stands for the instance argument, which stays as the template has it,
    // and each X takes the next value of the list.
    return RewriteCall(text, QStringLiteral("sdio_clock_config"), QStringLiteral("<a>, X, X"),
                       {param("Clock_division"), param("SDIO_CK_edge")})
           && RewriteCall(text, QStringLiteral("sdio_power_saving_mode_enable"), one, {param("Power_saving_mode")})
           && RewriteCall(text, QStringLiteral("sdio_flow_control_enable"), one, {param("Hardware_flow_control")})
           && RewriteCall(text, QStringLiteral("sdio_clock_bypass"), one, {param("Clock_divider_bypass")})
           && RewriteCall(text, QStringLiteral("sdio_bus_width_config"), one, {param("BusWide")});
}

bool GenerateCode_SDIO::EmitSdioDma(QString &text)
{
    // The request carries the name the template's call gives the instance.
    const QString instance = CallArgument(text, QStringLiteral("sdio_dma_enable"), QStringLiteral("<a>, X"));
    // An empty name means no usable call was found, so the step fails before any DMA request is
    // looked up.
    if (instance.isEmpty())
        return false;
    return ReplaceSection(text, QStringLiteral("dma transmitter and receiver"), HasDmaRequest(instance));
}
