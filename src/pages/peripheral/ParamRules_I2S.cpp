/*
 * Turns the instance clock into a base rate, which is the clock over the cycles one sample takes,
 * then treats every audio rate as that base over a whole divisor. UpdateI2SAudioFreq derives the
 * rate limits, disables list entries outside them and stores the divider, the odd bit, the reached
 * rate and its error. CheckI2SAudioFreq then judges a new choice by the disabled flags and quotes
 * the limits, so the update has to run first. Both read rates from the entries' comments through
 * RateOfComment, not from their values.
 */
#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

// The I2S rules: the divider and odd bit for the chosen audio rate, the rates the instance clock
// can produce within the divider limits, and the rate reached with its deviation.

namespace {

// The rate in Hz of an audio-rate comment in kHz, "44.1KHz" or "44.1K kHz"; 0 when it does not read.
double RateOfComment(const QString &comment)
{
    // Matches the whole text, so a comment with further words gives 0. The optional K backtracks:
    // in "44.1KHz" the single K belongs to the unit, while "44.1K kHz" uses both.
    static const QRegularExpression kilohertz(QStringLiteral("^\\s*([0-9]+(\\.[0-9]+)?)\\s*K?\\s*[kK]Hz\\s*$"));
    const QRegularExpressionMatch match = kilohertz.match(comment);
    return match.hasMatch() ? match.captured(1).toDouble() * 1000.0 : 0.0;
}

// The divisor is 2 * div + odd, so the odd bit gives the odd divisors that div alone cannot reach.
struct Divider {
    bool valid = false;     // false when the rate gives no finite divider
    quint32 div = 0;
    quint32 odd = 0;
};

Divider DividerFor(double base, double rate)
{
    Divider out;
    // Rounds to the nearest whole divisor: a base of 2250000 Hz and 44100 Hz give 51.02, so 51,
    // which splits into div 25 and odd 1.
    const double n = std::floor(base / rate + 0.5);
    // Written as negated comparisons so that NaN fails them too. The upper bound keeps the
    // conversion to quint32 defined when a tiny rate gives a huge or infinite quotient.
    if (!(rate > 0.0) || !(n >= 0.0 && n < 4294967296.0))
        return out;
    const quint32 whole = quint32(n);
    out.valid = true;
    out.odd = whole & 1;
    out.div = (whole - out.odd) / 2;
    return out;
}

} // namespace

void ParamRules::UpdateI2SAudioFreq()
{
    // The clock comes in MHz and the rates are in Hz.
    const double f = clocks.GetIPClock(ipName) * 1000.0 * 1000.0;
    const QString standard = ValueOf(QStringLiteral("Standard"));
    const bool pcm = standard == QLatin1String("I2S_AUDIO_PROTOCOL_PCM_SHORT")
                     || standard == QLatin1String("I2S_AUDIO_PROTOCOL_PCM_LONG");
    // Clock cycles per sample. With the master clock output on, the channel width plays no part;
    // without it, a 16-bit channel takes half the cycles of the wider ones. The PCM standards
    // halve each case. At 72 MHz, 16-bit channels without PCM or master clock give 72000000 / 32 =
    // 2250000 Hz.
    double factor = 0.0;
    if (ValueOf(QStringLiteral("MCLKOutput")) == QLatin1String("TRUE"))
        factor = pcm ? 128.0 : 256.0;
    else if (ValueOf(QStringLiteral("DataFormat")) == QLatin1String("I2S_DATA_16BIT_CHANNEL_16BIT"))
        factor = pcm ? 16.0 : 32.0;
    else
        factor = pcm ? 32.0 : 64.0;
    const double base = f / factor;
    const RefParameter divParam = GetRefParameterByName(QStringLiteral("I2S_DIV"));
    const RefParameter oddParam = GetRefParameterByName(QStringLiteral("I2S_ODD"));
    // A description without the divider has no limits to hold the rates to.
    if (divParam.Name.isEmpty() || oddParam.Name.isEmpty())
        return;
    const quint32 divMin = TextToUInt(nullptr, divParam.Min);
    const quint32 divMax = TextToUInt(nullptr, divParam.Max);
    const quint32 oddMin = TextToUInt(nullptr, oddParam.Min);
    const quint32 oddMax = TextToUInt(nullptr, oddParam.Max);
    // The smallest divisor gives the highest rate. With div 2 to 255, odd 0 to 1 and a base of
    // 4500000 Hz, the divisors 4 and 511 give 1125000 Hz and about 8806 Hz.
    const quint32 lowestDivisor = 2 * divMin + oddMin;
    const quint32 highestDivisor = 2 * divMax + oddMax;
    // Zero limits bound nothing on that side instead of dividing by zero.
    const double fMax = lowestDivisor ? base / lowestDivisor : INFINITY;
    const double fMin = highestDivisor ? base / highestDivisor : 0.0;

    QString selected;
    for (RefParameter &param : refParameterList) {
        if (param.Name != QLatin1String("AudioFreq"))
            continue;
        // Six significant digits turn 1125000 into "1.125e+06", so this limit has to be read back
        // as a double, as CheckI2SAudioFreq does.
        if (lowestDivisor)
            param.Max = QString::number(fMax, 'g', 6);
        if (highestDivisor)
            param.Min = QString::number(fMin, 'g', 6);
        for (PossibleValue &entry : param.PossibleValues) {
            const Divider d = DividerFor(base, RateOfComment(entry.Comment));
            const quint32 divisor = 2 * d.div + d.odd;
            // The zero test must come before the divisions by the divisor. The rate comparisons
            // hold the odd bit to its limits as well: div at its minimum with odd below oddMin
            // still lands above fMax. An entry whose comment does not read is disabled through
            // d.valid.
            if (!d.valid || divisor == 0 || d.div < divMin || d.div > divMax || base / divisor > fMax
                || base / divisor < fMin)
                entry.disabled = true;
        }
        for (const PossibleValue &entry : qAsConst(param.PossibleValues)) {
            if (entry.Value == param.CurrentValue) {
                // Taken even when the entry was just disabled, so the results below describe the
                // current choice. With no matching entry the text stays empty and reads as rate 0.
                selected = entry.Comment;
                break;
            }
        }
        break;
    }

    const double wanted = RateOfComment(selected);
    const Divider d = DividerFor(base, wanted);
    const QString none = QStringLiteral("-");
    // A rate that does not read gives no divider: the results say so and the divider stays.
    if (!d.valid) {
        SetFirstValueOf(QStringLiteral("RealAudioFreq"), none);
        SetFirstValueOf(QStringLiteral("ErrorAudioFreq"), none);
        return;
    }
    // Stored before the limits are tested: a divider out of range is still written, and only the
    // two results become "-".
    SetFirstValueOf(QStringLiteral("I2S_ODD"), QString::number(d.odd));
    SetFirstValueOf(QStringLiteral("I2S_DIV"), QString::number(d.div));
    const quint32 divisor = 2 * d.div + d.odd;
    if (d.div >= divMin && d.div <= divMax && divisor != 0) {
        const double real = base / divisor;
        SetFirstValueOf(QStringLiteral("RealAudioFreq"), QString::number(TruncateToUInt(real)));
        // The error is signed and uses the rate before truncation: 44117.65 Hz reached for 44100
        // Hz wanted gives 0.04 percent. A valid divider guarantees that wanted is above 0.
        SetFirstValueOf(QStringLiteral("ErrorAudioFreq"), QString::number((real - wanted) / wanted * 100.0, 'f', 2));
    } else {
        SetFirstValueOf(QStringLiteral("RealAudioFreq"), none);
        SetFirstValueOf(QStringLiteral("ErrorAudioFreq"), none);
    }
}

// False means the choice stands. True makes HandleTimeout refresh once more, because the list has
// then been changed back.
bool ParamRules::CheckI2SAudioFreq(QString paramName, QString paramValue, QString previousValue)
{
    if (paramName != QLatin1String("AudioFreq"))
        return false;
    const RefParameter rate = GetRefParameterByName(paramName);
    if (!IsChosenEntryDisabled(rate, paramValue))
        return false;
    QString chosen = paramValue;
    for (const PossibleValue &entry : rate.PossibleValues)
        if (entry.Value == paramValue)
            chosen = entry.DisplayComment;
    // Hz as kHz to the hertz: 140.625, 8.806, 1125.
    const auto kHz = [](const QString &hz) { return QString::number(std::round(hz.toDouble()) / 1000.0, 'g', 10); };
    const QString setting = rate.DisplayComment;
    const QString clock = QString::number(clocks.GetIPClock(ipName));
    const QString lowest = kHz(rate.Min);
    const QString highest = kHz(rate.Max);
    const QString own = IncorrectSettingText(setting)
                        + tr("Due to the low I2S clock, the maximum value that can be set is ")
                        + QString::number(rate.Max.toDouble() / 1000.0, 'f', 3) + QLatin1String("KHz");
    // The six arguments fill %1 to %6 in one pass, so a percent sign inside a name is not expanded
    // again. %7 stays open in the second and third text, since the rate that ends up set is not
    // known here.
    const RefusalTexts texts = {
        own,
        tr("\"%1\" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate stays %7.")
            .arg(setting, chosen, ipName, clock, lowest, highest),
        tr("\"%1\" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz; the rate is now %7, "
           "the highest within them.")
            .arg(setting, chosen, ipName, clock, lowest, highest),
        tr("\"%1\" %2 is not a rate the %3 clock of %4 MHz gives: it gives %5 to %6 kHz.")
            .arg(setting, chosen, ipName, clock, lowest, highest)};
    return RefuseChoice(
        paramName, previousValue,
        [](const PossibleValue &entry) {
            const double hz = RateOfComment(entry.Comment);
            // NaN keeps an unreadable entry from counting as a rate of 0 Hz; ordering comparisons
            // with NaN are false.
            return hz > 0.0 ? hz : std::numeric_limits<double>::quiet_NaN();
        },
        [](const PossibleValue &entry) { return entry.DisplayComment; }, texts);
}
