#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

#include <cmath>

// The I2C rules: the digital filter time, the timing register that gives the wanted SCL frequency
// with the bus's rise and fall times, and the two bus timeouts in time and in register counts.

namespace {

// Nearest integer, halves up.
double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace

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
    const QString mode = ValueOf(QStringLiteral("I2C_Mode"));
    if (mode == QLatin1String("I2C_Standard"))
        return 250;
    if (mode == QLatin1String("I2C_Fast_Plus"))
        return 50;
    return 100;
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
    const bool standard = ValueOf(QStringLiteral("I2C_Mode")) == QLatin1String("I2C_Standard");
    const quint32 speed = TextToUInt(nullptr, ValueOf(QStringLiteral("ClockSpeed")));
    const bool analogFilter = ValueOf(QStringLiteral("Analog_Filter")) == QLatin1String("TRUE");
    const quint32 dnf = TextToUInt(nullptr, ValueOf(QStringLiteral("Digital_Filter")));
    const quint32 rise = TextToUInt(nullptr, ValueOf(QStringLiteral("Rise_Time")));
    const quint32 fall = TextToUInt(nullptr, ValueOf(QStringLiteral("Fall_Time")));
    const int setup = GetI2CDataSetupTime();
    emit SendI2CParamValue(rise, fall, uint(setup), speed);

    const double clkKHz = std::trunc(clocks.GetIPClock(ipName) * 1000.0);
    const double tClk = 1000.0 / clkKHz;
    const double tScl = 1000.0 / speed;
    const double tr = rise / 1000.0;
    const double tf = fall / 1000.0;
    const double tAf = analogFilter ? 0.15 : 0.0;
    const double budget = tScl - tr - tf - tAf - (dnf + 2.5) * 2.0 * tClk;
    const QString target = QStringLiteral("Timing_Configuration_Value");
    // Also no clock and no speed together, where the budget is not a number.
    if (!(budget >= 0.0)) {
        SetValueOf(target, QString());
        return;
    }
    const double cycles = budget / tClk;
    for (quint32 d = 1; d <= 256; ++d) {
        const double x = cycles / d;
        double low = 0.0, high = 0.0;
        if (standard) {
            if (!(x <= 510.0))
                continue;
            low = high = RoundHalfUp(x * 0.5);
        } else {
            if (!(x <= 398.4375))
                continue;
            low = RoundHalfUp((x / 25.0) * 16.0);
            high = RoundHalfUp((x / 25.0) * 9.0);
        }
        const double scld = RoundHalfUp((setup / 1000.0 + tr) / (d * tClk) + 1.0);
        if (!(scld >= 0.0 && scld <= 15.0))
            continue;
        const quint32 p = d - 1;
        const quint32 value = ((p & 0xF) << 28) | (((p >> 4) & 0xF) << 24) | (quint32(scld) << 20)
                              | (quint32(high) << 8) | quint32(low);
        SetNumberOf(target, value);
        return;
    }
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
