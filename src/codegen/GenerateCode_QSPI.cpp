/*
 * Fills the function of a Quad-SPI instance and keeps or drops its block in the other files. The
 * entries store the pins, check the instance name and hand over to EmitQspiSection, which settles
 * the six pin sections before EmitQspiConfig. That chain rewrites the calls, then settles the
 * switched blocks, the DMA block and the interrupt remarks, and stops at the first failure.
 */
#include "codegen/GenerateCode_QSPI.h"

#include "text/TemplateText.h"

bool GenerateCode_QSPI::EmitQspi1(QString &text)
{
    // Stored before the name is tested, so m_ipPins changes even when the result is false.
    m_ipPins = GetIPPins(m_pinList);
    return m_instanceName == QLatin1String("QSPI1") && EmitQspiSection(text);
}

bool GenerateCode_QSPI::EmitQspiFunctionBlock(QString &text)
{
    // The name decides success, while m_enabled decides only whether the block stays: a disabled
    // QSPI1 loses the block and can still return true.
    return m_instanceName == QLatin1String("QSPI1") && ReplaceSection(text, QStringLiteral("qspi1 function"), m_enabled);
}

bool GenerateCode_QSPI::EmitQspiFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return (m_instanceName == QLatin1String("QSPI1") || m_instanceName == QLatin1String("QSPI2")) && EmitQspiSection(text);
}

bool GenerateCode_QSPI::EmitQspiSection(QString &text)
{
    static const QStringList pins = {QStringLiteral("SCK"), QStringLiteral("CS"),  QStringLiteral("IO0"),
                                     QStringLiteral("IO1"), QStringLiteral("IO2"), QStringLiteral("IO3")};
    return FillFunctionSection(text, [this](QString &body) {
        return ReplaceInstancePinSections(body, pins, false) && EmitQspiConfig(body);
    });
}

bool GenerateCode_QSPI::EmitQspiConfig(QString &text)
{
    return EmitQspiCalls(text) && EmitQspiSwitches(text) && EmitQspiDmaEnable(text)
           && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_QSPI::EmitQspiCalls(QString &text)
{
    static const char *const calls[][2] = {{"qspi_clk_division_set", "ClkDivision"},
                                           {"qspi_sck_mode_set", "SckMode"},
                                           {"qspi_busy_config", "BusyOffsetConfig"},
                                           {"qspi_dma_rx_threshold_set", "DMARxThreshold"},
                                           {"qspi_dma_tx_threshold_set", "DMATxThreshold"}};
    for (const auto &call : calls) {
        if (!RewriteCall(text, QLatin1String(call[0]), QStringLiteral("<a>, X"), {GetParamValue(QLatin1String(call[1]))}))
            return false;
    }
    return true;
}

bool GenerateCode_QSPI::EmitQspiSwitches(QString &text)
{
    // The cache block holds the bypass call, so it stays when the cache is off.
    static const char *const switches[][3] = {{"xip cache enable", "XipCacheEnable", "FALSE"},
                                              {"encryption enable", "EncryptionEnable", "TRUE"},
                                              {"xip selection", "PortSwitch", "QSPI_PORT_XIP"}};
    // The third column is the value that keeps the block; any other, blank included, removes it.
    // XipCacheEnable at "TRUE" therefore drops "xip cache enable".
    for (const auto &s : switches) {
        if (!ReplaceSection(text, QLatin1String(s[0]), GetParamValue(QLatin1String(s[1])) == QLatin1String(s[2])))
            return false;
    }
    return true;
}

bool GenerateCode_QSPI::EmitQspiDmaEnable(QString &text)
{
    // The request carries the instance's own name, the one the template's call names.
    const QString instance = CallArgument(text, QStringLiteral("qspi_dma_enable"), QStringLiteral("<a>, X"));
    // Without a name there is no request to look for, so the step fails instead of treating DMA as
    // off.
    if (instance.isEmpty())
        return false;
    return ReplaceSection(text, QStringLiteral("dma enable"), HasDmaRequest(instance));
}
