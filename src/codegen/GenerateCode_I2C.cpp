#include "codegen/GenerateCode_I2C.h"

#include "chipdb/ValueHelpers.h"
#include "text/TemplateText.h"

namespace {

using C = GenerateCode_I2C;
const QString kOneValue = QStringLiteral("<a>, X");

bool isTrue(const QString &value)
{
    return value == QLatin1String("TRUE");
}

} // namespace

bool GenerateCode_I2C::EmitI2c1To3(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    static const QStringList served = {QStringLiteral("I2C1"), QStringLiteral("I2C2"), QStringLiteral("I2C3")};
    return served.contains(m_instanceName) && EmitI2cPins(text, false);
}

bool GenerateCode_I2C::EmitI2cFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    static const QStringList served = {QStringLiteral("I2C1"), QStringLiteral("I2C2"), QStringLiteral("I2C3")};
    return served.contains(m_instanceName) && EmitI2cPins(text, true);
}

bool GenerateCode_I2C::EmitI2c1I2c2Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    static const QStringList served = {QStringLiteral("I2C1"), QStringLiteral("I2C2")};
    return served.contains(m_instanceName) && EmitI2cPinsWith(text, false, true);
}

bool GenerateCode_I2C::EmitI2c1I2c2FunctionBlock(QString &text)
{
    static const QStringList served = {QStringLiteral("I2C1"), QStringLiteral("I2C2")};
    return served.contains(m_instanceName) && EmitFunctionBlock(text);
}

bool GenerateCode_I2C::EmitI2c1To3WithClock(QString &text)
{
    if (m_instanceName != QLatin1String("I2C1"))
        return EmitI2c1To3(text);
    return FillServed(text, {m_instanceName}, &C::EmitI2cSettingsAfterClock);
}

bool GenerateCode_I2C::FillServed(QString &text, const QStringList &served, Step chain)
{
    m_ipPins = GetIPPins(m_pinList);
    if (!served.contains(m_instanceName))
        return false;
    return FillPinsAndChain(text, false, chain);
}

bool GenerateCode_I2C::EmitI2c1I2c2DigitalFilter(QString &text)
{
    return FillServed(text, {QStringLiteral("I2C1"), QStringLiteral("I2C2")}, &C::EmitI2cConfigWithDigitalFilter);
}

bool GenerateCode_I2C::EmitI2c1To3AnalogFilter(QString &text)
{
    return FillServed(text, {QStringLiteral("I2C1"), QStringLiteral("I2C2"), QStringLiteral("I2C3")},
                      &C::EmitI2cSettingsWithAnalogFilter);
}

bool GenerateCode_I2C::EmitI2c1To3AnalogFilterNoClock(QString &text)
{
    return FillServed(text, {QStringLiteral("I2C1"), QStringLiteral("I2C2"), QStringLiteral("I2C3")},
                      &C::EmitI2cSettingsAnalogFilter);
}

bool GenerateCode_I2C::EmitI2cClockSelect(QString &text)
{
    if (m_instanceName != QLatin1String("I2C1"))
        return false;
    const QString source = ClockSelectorSource(m_instanceName);
    if (source.isEmpty()) {
        SetFailureDetail(QStringLiteral("no clock source of ") + m_instanceName);
        return false;
    }
    return RewriteCall(text, QStringLiteral("crm_i2c_clock_select"), kOneValue, {source});
}

bool GenerateCode_I2C::EmitI2cPins(QString &text, bool withGmux)
{
    return FillPinsAndChain(text, withGmux, withGmux ? &C::EmitI2cConfig : &C::EmitI2cSettings);
}

bool GenerateCode_I2C::EmitI2cPinsWith(QString &text, bool withGmux, bool speedChain)
{
    return FillPinsAndChain(text, withGmux, speedChain ? &C::EmitI2cConfig : &C::EmitI2cSettings);
}

bool GenerateCode_I2C::FillPinsAndChain(QString &text, bool withGmux, Step chain)
{
    static const QStringList pins = {QStringLiteral("SCL"), QStringLiteral("SDA"), QStringLiteral("SMBA")};
    return FillFunctionSection(text, [&](QString &body) {
        return ReplaceInstancePinSections(body, pins, withGmux) && (this->*chain)(body);
    });
}

bool GenerateCode_I2C::RunSteps(const std::vector<Step> &steps, QString &text)
{
    for (Step step : steps) {
        if (!(this->*step)(text))
            return false;
    }
    return true;
}

bool GenerateCode_I2C::EmitI2cSettings(QString &text)
{
    static const std::vector<Step> steps = {
        &C::EmitI2cInitCall,    &C::EmitI2cOwnAddress1,  &C::EmitI2cClockStretch, &C::EmitI2cGeneralCall,
        &C::EmitI2cDualAddress, &C::EmitI2cSmbusEnable,  &C::EmitI2cExtTimeout,   &C::EmitI2cTimeout,
        &C::EmitI2cDmaTxEnable, &C::EmitI2cDmaRxEnable,  &C::EmitI2cInterruptRemarks};
    return RunSteps(steps, text);
}

bool GenerateCode_I2C::EmitI2cConfig(QString &text)
{
    static const std::vector<Step> steps = {&C::EmitI2cInitDutyCycle,     &C::EmitI2cOwnAddress1, &C::EmitI2cClockStretch,
                                            &C::EmitI2cGeneralCall,       &C::EmitI2cDualAddressNoMask,
                                            &C::EmitI2cSmbus,             &C::EmitI2cDmaEnable,
                                            &C::EmitI2cInterruptRemarks};
    return RunSteps(steps, text);
}

bool GenerateCode_I2C::EmitI2cSettingsAfterClock(QString &text)
{
    return EmitI2cClockSelect(text) && EmitI2cSettings(text);
}

bool GenerateCode_I2C::EmitI2cConfigWithDigitalFilter(QString &text)
{
    static const std::vector<Step> steps = {&C::EmitI2cInitDutyCycle,     &C::EmitI2cOwnAddress1, &C::EmitI2cClockStretch,
                                            &C::EmitI2cGeneralCall,       &C::EmitI2cDigitalFilter,
                                            &C::EmitI2cDualAddressNoMask, &C::EmitI2cSmbus,
                                            &C::EmitI2cDmaEnable,         &C::EmitI2cInterruptRemarks};
    return RunSteps(steps, text);
}

bool GenerateCode_I2C::EmitI2cSettingsWithAnalogFilter(QString &text)
{
    // Only I2C1 chooses its clock.
    if (m_instanceName == QLatin1String("I2C1") && !EmitI2cClockSelect(text))
        return false;
    return EmitI2cSettingsAnalogFilter(text);
}

bool GenerateCode_I2C::EmitI2cSettingsAnalogFilter(QString &text)
{
    static const std::vector<Step> steps = {
        &C::EmitI2cInitCall,     &C::EmitI2cOwnAddress1,  &C::EmitI2cClockStretch, &C::EmitI2cGeneralCall,
        &C::EmitI2cAnalogFilter, &C::EmitI2cDualAddress,  &C::EmitI2cSmbusEnable,  &C::EmitI2cExtTimeout,
        &C::EmitI2cTimeout,      &C::EmitI2cDmaTxEnable,  &C::EmitI2cDmaRxEnable,  &C::EmitI2cInterruptRemarks};
    return RunSteps(steps, text);
}

QString GenerateCode_I2C::AddressValue(const QString &param) const
{
    bool ok = false;
    quint32 address = TextToUInt(&ok, GetParamValue(param));
    if (GetParamValue(QStringLiteral("AddressingMode")) == QLatin1String("I2C_ADDRESS_MODE_7BIT"))
        address *= 2;
    return FormatValueByType(address, GetParamNumberFormat(param));
}

QString GenerateCode_I2C::SmbusMode() const
{
    QString mode = GetParamValue(QStringLiteral("SMBusPeripheralMode"));
    const int arp = mode.indexOf(QLatin1String("_ARP"));
    return arp >= 0 ? mode.left(arp) : mode;
}

bool GenerateCode_I2C::EmitI2cInitCall(QString &text)
{
    return RewriteCall(text, QStringLiteral("i2c_init"), QStringLiteral("<a>, X, X"),
                       {GetParamValue(QStringLiteral("Digital_Filter")),
                        GetParamValue(QStringLiteral("Timing_Configuration_Value"))});
}

bool GenerateCode_I2C::EmitI2cInitDutyCycle(QString &text)
{
    const QString call = QStringLiteral("i2c_init");
    if (GetParamValue(QStringLiteral("I2C_Mode")) == QLatin1String("I2C_Fast"))
        return RewriteCall(text, call, QStringLiteral("<a>, X, X"),
                           {GetParamValue(QStringLiteral("DutyCycle")), GetParamValue(QStringLiteral("ClockSpeed1"))});
    // Standard mode keeps the template's duty argument.
    return RewriteCall(text, call, QStringLiteral("<a>, <duty>, X"), {GetParamValue(QStringLiteral("ClockSpeed"))});
}

bool GenerateCode_I2C::EmitI2cOwnAddress1(QString &text)
{
    return RewriteCall(text, QStringLiteral("i2c_own_address1_set"), QStringLiteral("<a>, X, X"),
                       {GetParamValue(QStringLiteral("AddressingMode")), AddressValue(QStringLiteral("OwnAddress"))});
}

bool GenerateCode_I2C::EmitI2cClockStretch(QString &text)
{
    return RewriteCall(text, QStringLiteral("i2c_clock_stretch_enable"), kOneValue,
                       {GetParamValue(QStringLiteral("StretchMode"))});
}

bool GenerateCode_I2C::EmitI2cGeneralCall(QString &text)
{
    return RewriteCall(text, QStringLiteral("i2c_general_call_enable"), kOneValue,
                       {GetParamValue(QStringLiteral("GeneralCallMode"))});
}

bool GenerateCode_I2C::EmitI2cDigitalFilter(QString &text)
{
    const QString value = GetParamValue(QStringLiteral("Digital_Filter"));
    return FillOrRemoveSection(text, QStringLiteral("digital_filter"), value != QLatin1String("0"), [&](QString &body) {
        return RewriteCall(body, QStringLiteral("i2c_digital_filter_value_set"), kOneValue, {value});
    });
}

bool GenerateCode_I2C::EmitI2cAnalogFilter(QString &text)
{
    return ReplaceSection(text, QStringLiteral("analog filter enable"), isTrue(GetParamValue(QStringLiteral("Analog_Filter"))));
}

bool GenerateCode_I2C::EmitI2cDualAddressWith(QString &text, bool withMask)
{
    const bool wanted = GetParamValue(QStringLiteral("DualAddressMode")) == QLatin1String("ENABLE");
    return FillOrRemoveSection(text, QStringLiteral("dual address enable"), wanted, [&](QString &body) {
        const QString call = QStringLiteral("i2c_own_address2_set");
        const QString address = AddressValue(QStringLiteral("OwnAddress2"));
        if (withMask)
            return RewriteCall(body, call, QStringLiteral("<a>, X, X"),
                               {address, GetParamValue(QStringLiteral("OwnAddress2Mask"))});
        return RewriteCall(body, call, kOneValue, {address});
    });
}

bool GenerateCode_I2C::EmitI2cSmbus(QString &text)
{
    const bool wanted = !GetParamValue(QStringLiteral("SMBusPeripheralMode")).isEmpty();
    return FillOrRemoveSection(text, QStringLiteral("smbus enable"), wanted,
                               [this](QString &body) { return EmitI2cSmbusModeSet(body) && EmitI2cSmbusArp(body); });
}

bool GenerateCode_I2C::EmitI2cSmbusModeSet(QString &text)
{
    return RewriteCall(text, QStringLiteral("i2c_smbus_mode_set"), kOneValue, {SmbusMode()});
}

bool GenerateCode_I2C::EmitI2cSmbusArp(QString &text)
{
    return ReplaceSection(text, QStringLiteral("smbus arp enable"),
                          GetParamValue(QStringLiteral("SMBusPeripheralMode")) == QLatin1String("I2C_SMBUS_MODE_DEVICE_ARP"));
}

bool GenerateCode_I2C::EmitI2cSmbusEnable(QString &text)
{
    const bool wanted = !GetParamValue(QStringLiteral("SMBusPeripheralMode")).isEmpty();
    return FillOrRemoveSection(text, QStringLiteral("smbus enable"), wanted, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("i2c_smbus_enable"), QStringLiteral("<a>, X, X"),
                           {SmbusMode(), QStringLiteral("TRUE")})
               && RewriteCall(body, QStringLiteral("i2c_pec_calculate_enable"), kOneValue,
                              {GetParamValue(QStringLiteral("PEC_Calculation"))});
    });
}

bool GenerateCode_I2C::EmitI2cExtTimeout(QString &text)
{
    const bool wanted = isTrue(GetParamValue(QStringLiteral("CCLE_timeout_enable")));
    return FillOrRemoveSection(text, QStringLiteral("ext timeout enable"), wanted, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("i2c_ext_timeout_set"), kOneValue,
                           {GetParamValue(QStringLiteral("CCLE_timeout_value_register"))});
    });
}

bool GenerateCode_I2C::EmitI2cTimeout(QString &text)
{
    const bool wanted = isTrue(GetParamValue(QStringLiteral("DCLH_timeout_enable")));
    return FillOrRemoveSection(text, QStringLiteral("timeout enable"), wanted, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("i2c_timeout_set"), kOneValue,
                           {GetParamValue(QStringLiteral("DCLH_timeout_value_register"))})
               && RewriteCall(body, QStringLiteral("i2c_timeout_detcet_set"), kOneValue,
                              {GetParamValue(QStringLiteral("DCLH_timeout_mode"))});
    });
}

bool GenerateCode_I2C::EmitI2cDmaBlock(QString &text, DmaBlock block)
{
    // The instance comes from the first sample call: with a request direction in the timing form,
    // without one in the speed form.
    const bool both = block == DmaBlock::Both;
    const QString instance =
        CallArgument(text, QStringLiteral("i2c_dma_enable"), both ? kOneValue : QStringLiteral("<a>, X, X"));
    if (instance.isEmpty())
        return false;
    switch (block) {
    case DmaBlock::Transmit:
        return ReplaceSection(text, QStringLiteral("i2c dma tx enable"), HasDmaTxRequest(instance));
    case DmaBlock::Receive:
        return ReplaceSection(text, QStringLiteral("i2c dma rx enable"), HasRxDmaRequest(instance));
    case DmaBlock::Both:
        break;
    }
    return ReplaceSection(text, QStringLiteral("i2c dma enable"), HasDmaTxRequest(instance) || HasRxDmaRequest(instance));
}

bool GenerateCode_I2C::EmitI2cInterruptRemarks(QString &text)
{
    return ReplaceInterruptRemarksSection(text, m_instanceName);
}
