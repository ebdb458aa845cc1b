/*
 * Fills or removes the function section of one SPI instance. The public entries store the
 * instance's pins, check that the instance number is one they serve, and choose a variant by
 * flags: with or without the remap section, with or without the TI-mode block, clock division for
 * both modes or for the master only. FillSpiFunction passes these flags on, settling the pins
 * first and then running the chain in EmitSpiConfigWith. Each step reports success, and the first
 * false ends the chain.
 */
#include "codegen/GenerateCode_SPI.h"

#include "text/TemplateText.h"

namespace {

const QString kInitStruct = QStringLiteral("spi_init_struct");
const QStringList kPins = {QStringLiteral("SCK"), QStringLiteral("MISO"), QStringLiteral("MOSI"), QStringLiteral("CS")};

// Exact match against SPI1 up to SPI<highest>: with highest 2, "SPI2" is accepted, while "SPI3"
// and "spi1" are not.
bool servesInstance(const QString &instance, int highest)
{
    for (int n = 1; n <= highest; ++n) {
        if (instance == QStringLiteral("SPI%1").arg(n))
            return true;
    }
    return false;
}

} // namespace

bool GenerateCode_SPI::EmitSpi1To3(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    // The instance check stands first, so a foreign instance returns before the text is touched,
    // although m_ipPins has already been replaced.
    return servesInstance(m_instanceName, 3) && EmitSpiPins(text, false);
}

bool GenerateCode_SPI::EmitSpi1To4(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    // The remap form has the remap section and no TI-mode block, the multiplexer form the reverse.
    return servesInstance(m_instanceName, 4)
           && EmitSpiPins(text, UsesRemapGroups());
}

bool GenerateCode_SPI::EmitSpi1Spi2Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return servesInstance(m_instanceName, 2) && EmitSpiPinsNoTi(text);
}

bool GenerateCode_SPI::EmitSpi1Spi2FunctionBlock(QString &text)
{
    // No pins are stored here, since the section is only kept or dropped and its body is not
    // filled.
    return servesInstance(m_instanceName, 2) && EmitFunctionBlock(text);
}

bool GenerateCode_SPI::EmitSpiPinsNoTi(QString &text)
{
    // The flags are, in order, no remap section, no TI-mode block, and clock division written for
    // a master only.
    return FillSpiFunction(text, false, false, true);
}

bool GenerateCode_SPI::EmitSpiPinsOf(QString &text, int n)
{
    return m_instanceName == QStringLiteral("SPI%1").arg(n) && EmitSpiPins(text, false);
}

bool GenerateCode_SPI::EmitSpiPins(QString &text, bool withGmux)
{
    // One flag decides both blocks, so a section filled through here gets either the remap section
    // or the TI-mode step, not both.
    return FillSpiFunction(text, withGmux, !withGmux);
}

bool GenerateCode_SPI::FillSpiFunction(QString &text, bool withGmux, bool withTi, bool divisionMasterOnly)
{
    return FillFunctionSection(text, [&](QString &body) {
        return ReplaceInstancePinSections(body, kPins, withGmux) && EmitSpiConfigWith(body, withTi, divisionMasterOnly);
    });
}

bool GenerateCode_SPI::EmitSpiConfigWith(QString &text, bool withTi, bool divisionMasterOnly)
{
    // With withTi false the "interface protocol" section is not looked at, so a template without
    // it does not fail.
    return EmitSpiInitStruct(text, divisionMasterOnly) && EmitSpiSoftwareCsSlave(text) && EmitSpiHardwareCsMaster(text)
           && EmitSpiCrc(text) && EmitSpiI2sDma(text) && (!withTi || EmitSpiTiMode(text))
           && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_SPI::EmitSpiInitStruct(QString &text, bool divisionMasterOnly)
{
    auto param = [this](const char *name) { return GetParamValue(QLatin1String(name)); };
    // With divisionMasterOnly set and Mode "SPI_MODE_SLAVE" this is false, and the
    // mclk_freq_division step below counts as done without an edit; without the flag the line is
    // written for both modes.
    const bool division = !divisionMasterOnly || param("Mode") == QLatin1String("SPI_MODE_MASTER");
    return RewriteField(text, kInitStruct, QStringLiteral("transmission_mode"), param("TransmissionMode"), FieldSpaced)
           && RewriteField(text, kInitStruct, QStringLiteral("master_slave_mode"), param("Mode"))
           && RewriteField(text, kInitStruct, QStringLiteral("frame_bit_num"), param("DataSize"))
           && RewriteField(text, kInitStruct, QStringLiteral("first_bit_transmission"), param("FirstBit"))
           // The division line takes the blank lines after it along.
           && (!division
               || RewriteField(text, kInitStruct, QStringLiteral("mclk_freq_division"), param("ClkDivision"),
                               FieldSemicolonRequired | FieldTakesLineEnd))
           && RewriteField(text, kInitStruct, QStringLiteral("clock_polarity"), param("CLKPolarity"))
           && RewriteField(text, kInitStruct, QStringLiteral("clock_phase"), param("CLKPhase"))
           && RewriteFieldIfSet(text, kInitStruct, QStringLiteral("cs_mode_selection"), param("VirtualCS"));
}

bool GenerateCode_SPI::EmitSpiSoftwareCsSlave(QString &text)
{
    // This block and the "hardware cs master" one ask for different modes, so at most one
    // survives; a slave whose CS is not "CSSOFT" loses both.
    return ReplaceSection(text, QStringLiteral("software cs slave"),
                          GetParamValue(QStringLiteral("Mode")) == QLatin1String("SPI_MODE_SLAVE")
                              && GetParamValue(QStringLiteral("CS")) == QLatin1String("CSSOFT"));
}

bool GenerateCode_SPI::EmitSpiHardwareCsMaster(QString &text)
{
    return ReplaceSection(text, QStringLiteral("hardware cs master"),
                          GetParamValue(QStringLiteral("Mode")) == QLatin1String("SPI_MODE_MASTER")
                              && GetParamValue(QStringLiteral("CS")) == QLatin1String("CSHARD_Output"));
}

bool GenerateCode_SPI::EmitSpiCrc(QString &text)
{
    // The polynomial matters only while CRC is enabled; with any other value the whole block goes
    // and CRCPolynomial is not used.
    const bool wanted = GetParamValue(QStringLiteral("CRCCalculation")) == QLatin1String("SPI_CRC_ENABLE");
    return FillOrRemoveSection(text, QStringLiteral("crc enable"), wanted, [this](QString &body) {
        // The instance is written back as a bare word, without the blanks before it.
        const QString call = QStringLiteral("spi_crc_polynomial_set");
        const QString polynomial = GetParamValue(QStringLiteral("CRCPolynomial"));
        // The call is rebuilt from the captured instance and the page's value: a captured " SPI2"
        // with polynomial 7 gives "spi_crc_polynomial_set(SPI2, 7);". The count must be above
        // zero, so an enabled CRC block without the call is a failure.
        return ReplaceAllMatches(body, QRegExp(CallPattern(call, QStringLiteral("<a>, X"))), [&](const QStringList &caps) {
                   return call + QLatin1Char('(') + caps.value(1).trimmed() + QStringLiteral(", ") + polynomial
                          + QStringLiteral(");");
               }) > 0;
    });
}

bool GenerateCode_SPI::EmitSpiTiMode(QString &text)
{
    return ReplaceSection(text, QStringLiteral("interface protocol"),
                          GetParamValue(QStringLiteral("TIMode")) == QLatin1String("SPI_TIMODE_ENABLE"));
}
