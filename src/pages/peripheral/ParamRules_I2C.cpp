#include "ParamRules.h"

#include "chipdb/I2CTiming.h"
#include "chipdb/ValueHelpers.h"

#include <cmath>

// The I2C rules: the digital filter time, the timing register that gives the wanted SCL frequency
// with the bus's rise and fall times, and the two bus timeouts in time and in register counts.

void ParamRules::UpdateI2CParams()
{
    UpdateI2CDigitalFilterTime();
    if (seriesName == QLatin1String("VN48C611") || seriesName == QLatin1String("VN48C615"))
        return;
    UpdateI2CTiming();
    UpdateI2CCCLETimeout();
    UpdateI2CDCLHTimeout();
}

int ParamRules::GetI2CDataSetupTime() const
{
    return I2CDataSetupTimeNs(ValueOf(QStringLiteral("I2C_Mode")));
}

void ParamRules::UpdateI2CDigitalFilterTime()
{
    const double clk = clocks.GetIPClock(ipName);
    const quint32 n = TextToUInt(nullptr, ValueOf(QStringLiteral("Digital_Filter")));
    // Without a clock there is no filter time to show rather than an infinite one.
    SetNumberOf(QStringLiteral("Digital_Filter_Time"), clk > 0.0 ? TruncateToUInt(n * 1000.0 / clk) : 0);
}

void ParamRules::UpdateI2CTiming()
{
    // The speed as the description gives it (in Hz, fast mode in its own parameter), shown in kHz.
    const I2CTimingInput input = I2CTimingInputOf(refParameterList, clocks.GetIPClock(ipName));
    emit SendI2CParamValue(input.riseNs, input.fallNs, uint(GetI2CDataSetupTime()),
                           uint(qMax(0.0, std::round(input.speedKHz))));
    const QString target = QStringLiteral("Timing_Configuration_Value");
    quint32 value = 0;
    if (ComputeI2CTimingWord(input, &value))
        SetNumberOf(target, value);
    else
        SetValueOf(target, QString());
}

void ParamRules::UpdateI2CTimeout(const QString &prefix, quint32 multiplier)
{
    const double clk = clocks.GetIPClock(ipName);
    const QString timeName = prefix + QStringLiteral("_value");
    const QString registerName = prefix + QStringLiteral("_value_register");
    const RefParameter reg = GetRefParameterByName(registerName);
    // A time in µs from a register count; no clock gives 0 rather than an infinite time.
    const auto toTime = [&](const QString &count) -> quint32 {
        const quint32 ticks = (TextToUInt(nullptr, count) + 1) * multiplier;
        return clk > 0.0 ? TruncateToUInt(ticks / clk) : 0;
    };
    for (RefParameter &param : refParameterList) {
        if (param.Name == timeName) {
            param.Max = FormatValueByTypeName(toTime(reg.Max), param.Type);
            param.Min = FormatValueByTypeName(toTime(reg.Min), param.Type);
            param.DefaultValue = FormatValueByTypeName(toTime(reg.DefaultValue), param.Type);
            break;
        }
    }
    const quint32 time = TextToUInt(nullptr, ValueOf(timeName));
    // A time below one count gives 0, not a wrapped count.
    const quint32 count = TruncateToUInt(time * clk / multiplier - 1.0);
    for (RefParameter &param : refParameterList) {
        if (param.Name == registerName) {
            param.CurrentValue = FormatValueByType(count, param.CurrentValueType);
            break;
        }
    }
}

void ParamRules::UpdateI2CCCLETimeout()
{
    if (ValueOf(QStringLiteral("CCLE_timeout_enable")) == QLatin1String("TRUE"))
        UpdateI2CTimeout(QStringLiteral("CCLE_timeout"), 2048);
}

void ParamRules::UpdateI2CDCLHTimeout()
{
    if (ValueOf(QStringLiteral("DCLH_timeout_enable")) != QLatin1String("TRUE"))
        return;
    const bool high = ValueOf(QStringLiteral("DCLH_timeout_mode")) == QLatin1String("I2C_TIMEOUT_DETCET_HIGH");
    UpdateI2CTimeout(QStringLiteral("DCLH_timeout"), high ? 4 : 2048);
}
