#include "codegen/GenerateCode_EMAC.h"

#include "text/TemplateText.h"

#include <QPair>
#include <QRegExp>

namespace {

const QString kTrue = QStringLiteral("TRUE");
const QString kDefineTag = QStringLiteral("emac define");

// Define name and the suffix of its parameter after the PHY's name.
const QList<QPair<QString, QString>> &phyDefineRows()
{
    static const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("PHY_ADDRESS"), QStringLiteral("_PHY_address")},
        {QStringLiteral("PHY_CONTROL_REG"), QStringLiteral("_Control_register")},
        {QStringLiteral("PHY_STATUS_REG"), QStringLiteral("_Status_register")},
        {QStringLiteral("PHY_SPECIFIED_CS_REG"), QStringLiteral("_Specified_status_register")},
        {QStringLiteral("PHY_RESET_BIT"), QStringLiteral("_PHY_reset_bit")},
        {QStringLiteral("PHY_AUTO_NEGOTIATION_BIT"), QStringLiteral("_Enable_AUTO_Negotiation_bit")},
        {QStringLiteral("PHY_LOOPBACK_BIT"), QStringLiteral("_Enable_loopback_bit")},
        {QStringLiteral("PHY_LINKED_STATUS_BIT"), QStringLiteral("_Link_status_bit")},
        {QStringLiteral("PHY_NEGO_COMPLETE_BIT"), QStringLiteral("_Auto_negotiation_complete_bit")},
        {QStringLiteral("PHY_DUPLEX_MODE"), QStringLiteral("_PHY_Duplex_status")},
        {QStringLiteral("PHY_SPEED_MODE"), QStringLiteral("_PHY_Speed_tatus")},
    };
    return rows;
}

} // namespace

const QStringList &GenerateCode_EMAC::EmacSignals()
{
    static const QStringList names = {
        QStringLiteral("EMAC_MII_RX_DV"), QStringLiteral("EMAC_RMII_CRS_DV"), QStringLiteral("EMAC_MII_RXD0"),
        QStringLiteral("EMAC_RMII_RXD0"), QStringLiteral("EMAC_MII_RXD1"), QStringLiteral("EMAC_RMII_RXD1"),
        QStringLiteral("EMAC_MII_RXD2"), QStringLiteral("EMAC_MII_RXD3"), QStringLiteral("EMAC_MDC"),
        QStringLiteral("EMAC_MDIO"), QStringLiteral("EMAC_MII_COL"), QStringLiteral("EMAC_MII_CRS"),
        QStringLiteral("EMAC_MII_RX_CLK"), QStringLiteral("EMAC_MII_RX_ER"), QStringLiteral("EMAC_MII_TXD0"),
        QStringLiteral("EMAC_MII_TXD1"), QStringLiteral("EMAC_MII_TXD2"), QStringLiteral("EMAC_MII_TXD3"),
        QStringLiteral("EMAC_MII_TX_CLK"), QStringLiteral("EMAC_MII_TX_EN"), QStringLiteral("EMAC_PPS_OUT"),
        QStringLiteral("EMAC_RMII_REF_CLK"), QStringLiteral("EMAC_RMII_TXD0"), QStringLiteral("EMAC_RMII_TXD1"),
        QStringLiteral("EMAC_RMII_TX_EN")};
    return names;
}

// ---- configuration header -------------------------------------------------------------------------

bool GenerateCode_EMAC::EmitEmacDefineSection(QString &text)
{
    if (!SectionBody(text, kDefineTag, nullptr))
        return false;
    if (!FillOrRemoveSection(text, kDefineTag, m_enabled,
                             [this](QString &body) { return EmitEmacPhyDefines(body) && EmitLwipEnableSection(body); }))
        return false;
    return EmitFunctionBlock(text);
}

bool GenerateCode_EMAC::EmitEmacPhyDefines(QString &body)
{
    const QString phy = GetParamValue(QStringLiteral("PHY"));
    ReplacePhyDefineSection(body, phy);
    // Without a name for the chip the template's name stays: "#define" alone would not compile.
    const QString name = GetParamValue(phy + QStringLiteral("_PHY_name"));
    if (!name.trimmed().isEmpty())
        body.replace(QStringLiteral("#define DM9162"), QStringLiteral("#define ") + name);
    return ReplacePhyDefines(body, phy);
}

bool GenerateCode_EMAC::ReplacePhyDefineSection(QString &text, QString phy)
{
    const bool dm9162 = phy == QLatin1String("DM9162");
    const bool lan8720 = phy == QLatin1String("LAN8720");
    ReplaceSection(text, QStringLiteral("DM9162 define"), dm9162);
    ReplaceSection(text, QStringLiteral("LAN8720 define"), lan8720);
    ReplaceSection(text, QStringLiteral("Other_PHY define"), !dm9162 && !lan8720);
    return true;
}

bool GenerateCode_EMAC::ReplacePhyDefines(QString &body, QString phy)
{
    for (const auto &row : phyDefineRows()) {
        const QRegExp rx(QStringLiteral("(#define ") + QRegExp::escape(row.first) + QStringLiteral(" *)\\([0-9x]+\\)"));
        if (rx.indexIn(body) < 0)
            return false;
        const QString value = GetParamValue(phy + row.second);
        if (value.trimmed().isEmpty())
            continue;
        ReplaceAllMatches(body, rx, [&](const QStringList &caps) { return caps.value(1) + QLatin1Char('(') + value + QLatin1Char(')'); });
    }
    return true;
}

bool GenerateCode_EMAC::EmitLwipEnableSection(QString &body)
{
    return ReplaceSection(body, QStringLiteral("lwip enable"), GetParamValue(QStringLiteral("LWIP_Enable")) == kTrue);
}

// ---- main.c ----------------------------------------------------------------------------------------

bool GenerateCode_EMAC::EmitEmacFunctionSection(QString &text)
{
    // Under FreeRTOS the lwIP task initialises the MAC itself.
    const bool rtosTask = GetParamValue(QStringLiteral("LWIP_Enable")) == kTrue
                          && GetParamValue(QStringLiteral("FREERTOS_MID_ENABLE")) == kTrue;
    return ReplaceSection(text, ToLowerName(m_instanceName) + QStringLiteral(" function"), m_enabled && !rtosTask);
}

// ---- configuration source ----------------------------------------------------------------------------

bool GenerateCode_EMAC::EmitEmacFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitEmacSection(text);
}

bool GenerateCode_EMAC::EmitEmacSection(QString &text)
{
    if (!ReplaceSection(text, kDefineTag, m_enabled))
        return false;
    const QString phy = GetParamValue(QStringLiteral("PHY"));
    return FillFunctionSection(text, [&](QString &body) {
        return ReplacePhyDefineSection(body, phy) && EmitEmacExintWakeUp(body) && EmitEmacPins(body)
               && (!UsesRemapGroups() || ReplaceGpioGmuxSection(EmacSignals(), body)) && EmitEmacConfig(body);
    });
}

bool GenerateCode_EMAC::EmitEmacExintWakeUp(QString &body)
{
    return ReplaceSection(body, QStringLiteral("exint_init_struct"),
                          GetParamValue(QStringLiteral("EXINT19_WakeUp")) != QLatin1String("DISABLE"));
}

bool GenerateCode_EMAC::EmitEmacPins(QString &body)
{
    return ReplacePinSectionPerPin(body, QStringLiteral("emac"), m_ipPins, QStringLiteral("emac"),
                            [](const PinConfigRecord *pin) {
                                return pin->signalName.toUpper().remove(QStringLiteral("EMAC_"));
                            });
}

bool GenerateCode_EMAC::EmitEmacConfig(QString &body)
{
    return EmitEmacInterfaceMode(body) && EmitEmacControlParams(body) && EmitEmacMacAddress(body)
           && EmitEmacExintWakeupSection(body) && EmitEmacInterruptRemarks(body);
}

bool GenerateCode_EMAC::EmitEmacInterfaceMode(QString &body)
{
    const QString mode = GetParamValue(QStringLiteral("Mode"));
    return ReplaceSection(body, QStringLiteral("MII"), mode == QLatin1String("FALSE"))
           && ReplaceSection(body, QStringLiteral("RMII"), mode == kTrue);
}

bool GenerateCode_EMAC::EmitEmacControlParams(QString &body)
{
    const QString s = QStringLiteral("mac_control_para");
    return RewriteField(body, s, QStringLiteral("auto_nego"), GetParamValue(QStringLiteral("Auto_Negotiation")),
                        FieldSpaced)
           && RewriteField(body, s, QStringLiteral("duplex_mode"), GetParamValue(QStringLiteral("Duplex_mode")))
           && RewriteField(body, s, QStringLiteral("fast_ethernet_speed"), GetParamValue(QStringLiteral("Speed")))
           && RewriteField(body, s, QStringLiteral("ipv4_checksum_offload"),
                           GetParamValue(QStringLiteral("Hardware_Checksum")));
}

bool GenerateCode_EMAC::EmitEmacMacAddress(QString &body)
{
    // Each part goes after "0x" into a byte literal: anything but one or two hexadecimal digits
    // would not compile, or would set another address than the page shows.
    const QStringList parts = GetParamValue(QStringLiteral("MAC_address")).split(QLatin1Char(':'));
    static const QRegExp byte(QStringLiteral("[0-9A-Fa-f]{1,2}"));
    bool valid = parts.size() == 6;
    for (const QString &part : parts)
        valid = valid && byte.exactMatch(part);
    if (!valid) {
        SetFailureDetail(QStringLiteral("\"MAC_address\" is not six hexadecimal parts of one or two digits"));
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        const QString sample = QStringLiteral("macaddr[%1] = ").arg(i);
        body.replace(sample + QStringLiteral("0x00;"), sample + QStringLiteral("0x") + parts.at(i) + QLatin1Char(';'));
    }
    return true;
}

bool GenerateCode_EMAC::EmitEmacExintWakeupSection(QString &body)
{
    const QString wakeup = GetParamValue(QStringLiteral("EXINT19_WakeUp"));
    return FillOrRemoveSection(body, QStringLiteral("exint wakeup"), wakeup != QLatin1String("DISABLE"),
                               [&](QString &block) {
                                   const QString s = QStringLiteral("exint_init_struct");
                                   if (!FirstMatch(block, FieldPattern(s, QStringLiteral("line_mode")), nullptr))
                                       return false;
                                   RewriteFieldIfSet(block, s, QStringLiteral("line_mode"), wakeup);
                                   return ReplaceSection(block, QStringLiteral("wakeup interrupt remarks"),
                                                         wakeup == QLatin1String("EXINT_LINE_INTERRUPUT"));
                               });
}

bool GenerateCode_EMAC::EmitEmacInterruptRemarks(QString &body)
{
    return KeepSectionBareBody(body, QStringLiteral("interrupt remarks"), IsInterruptEnabled(QStringLiteral("EMAC_IRQ")));
}
