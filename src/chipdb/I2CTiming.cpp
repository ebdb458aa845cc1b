/*
 * Works out the I2C timing word from a parameter list and a clock. I2CTimingInputOf gathers the
 * settings by name, and ComputeI2CTimingWord turns them into register fields by trying prescalers
 * upwards until each field fits its bits.
 */
#include "chipdb/I2CTiming.h"

#include "chipdb/ValueHelpers.h"

#include <cmath>

namespace {

// Nearest integer, halves up.
double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// The result points into the caller's list, so it is valid only while that list lives unchanged.
const RefParameter *Find(const QList<RefParameter> &params, const char *name)
{
    for (const RefParameter &p : params)
        if (p.Name == QLatin1String(name))
            return &p;
    return nullptr;
}

// An absent parameter counts as 0, so a missing rise time, fall time or digital filter takes
// nothing from the SCL period.
quint32 NumberOf(const QList<RefParameter> &params, const char *name)
{
    const RefParameter *p = Find(params, name);
    return p ? TextToUInt(nullptr, p->CurrentValue) : 0;
}

} // namespace

int I2CDataSetupTimeNs(const QString &mode)
{
    if (mode == QLatin1String("I2C_Standard"))
        return 250;
    if (mode == QLatin1String("I2C_Fast_Plus"))
        return 50;
    return 100;
}

bool ComputeI2CTimingWord(const I2CTimingInput &input, quint32 *word)
{
    const bool standard = input.mode == QLatin1String("I2C_Standard");
    const double clkKHz = std::trunc(input.clockMHz * 1000.0);
    if (!(clkKHz > 0.0) || !(input.speedKHz > 0.0))
        return false;
    // From here times are in microseconds: 1000 / kHz, and ns / 1000.
    const double tClk = 1000.0 / clkKHz;
    const double tScl = 1000.0 / input.speedKHz;
    const double tr = input.riseNs / 1000.0;
    const double tf = input.fallNs / 1000.0;
    const double tAf = input.analogFilter ? 0.15 : 0.0;
    // What is left of the SCL period for the programmed low and high times, once edges and filter
    // delays are taken off.
    const double budget = tScl - tr - tf - tAf - (input.digitalFilter + 2.5) * 2.0 * tClk;
    if (!(budget >= 0.0))
        return false;
    const double setup = I2CDataSetupTimeNs(input.mode);
    const double cycles = budget / tClk;
    // The smallest prescaler that fits wins, which gives the finest steps. With 8 MHz, standard
    // mode at 100 kHz, no filters and zero edges, the budget is 9.375 us or 75 cycles; d = 1 gives
    // low = high = 38 and scld = 3, so the word is 0x00302626.
    for (quint32 d = 1; d <= 256; ++d) {
        const double x = cycles / d;
        double low = 0.0, high = 0.0;
        if (standard) {
            // Half of 510 is 255, the most an eight-bit period field holds.
            if (!(x <= 510.0))
                continue;
            low = high = RoundHalfUp(x * 0.5);
        } else {
            // Low and high share the time 16 to 9, and 398.4375 / 25 * 16 is exactly 255.
            if (!(x <= 398.4375))
                continue;
            low = RoundHalfUp((x / 25.0) * 16.0);
            high = RoundHalfUp((x / 25.0) * 9.0);
        }
        const double scld = RoundHalfUp((setup / 1000.0 + tr) / (d * tClk) + 1.0);
        if (!(scld >= 0.0 && scld <= 15.0))
            continue;
        // The prescaler is stored less one, 0 to 255, with its low four bits in the top nibble and
        // its high four bits just below.
        const quint32 p = d - 1;
        *word = ((p & 0xF) << 28) | (((p >> 4) & 0xF) << 24) | (quint32(scld) << 20) | (quint32(high) << 8)
                | quint32(low);
        return true;
    }
    return false;
}

double I2CSpeedKHz(const QList<RefParameter> &params)
{
    const RefParameter *mode = Find(params, "I2C_Mode");
    const bool standard = !mode || mode->CurrentValue == QLatin1String("I2C_Standard");
    const RefParameter *speed = standard ? nullptr : Find(params, "ClockSpeed1");
    if (!speed)
        speed = Find(params, "ClockSpeed");
    if (!speed)
        return 0.0;
    const double value = TextToUInt(nullptr, speed->CurrentValue);
    return speed->Unit.trimmed().compare(QLatin1String("Hz"), Qt::CaseInsensitive) == 0 ? value / 1000.0 : value;
}

I2CTimingInput I2CTimingInputOf(const QList<RefParameter> &params, double clockMHz)
{
    I2CTimingInput input;
    input.clockMHz = clockMHz;
    input.speedKHz = I2CSpeedKHz(params);
    if (const RefParameter *mode = Find(params, "I2C_Mode"))
        input.mode = mode->CurrentValue;
    if (const RefParameter *filter = Find(params, "Analog_Filter"))
        input.analogFilter = filter->CurrentValue == QLatin1String("TRUE");
    input.digitalFilter = NumberOf(params, "Digital_Filter");
    input.riseNs = NumberOf(params, "Rise_Time");
    input.fallNs = NumberOf(params, "Fall_Time");
    return input;
}
