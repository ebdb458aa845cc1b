/*
 * Holds the groundwork the parameter rules share: clock readings, access to the parameter list by
 * name, number conversion and the refusal of a choice that breaks a limit. Rules read clocks
 * through a wrapper that records each answer; ForgetClockReadings starts a new record, and
 * ClockReadingsHold later asks the source again and compares. For a refused divider,
 * DividerRefusalTexts prepares the messages, and RefuseChoice picks the entry to go back to,
 * writes it into the list and shows the error. The list belongs to the caller, so writes here
 * change the panel's own parameters.
 */
#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"
#include "clock/pages/VN48PLLConfig.h"
#include "services/MessageService.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace {

// The facade that the page hands to the panel once both exist; no facade, no clock.
class FacadeClocks : public RuleClocks
{
public:
    // Keeps the address of the panel's pointer, not the facade itself, so a facade set after
    // construction is used from the next reading on. That pointer must outlive this object.
    explicit FacadeClocks(VN48PLLConfig *const *facade) : facade(facade) {}
    double GetIPClock(QString ipName) const override
    {
        return (facade && *facade) ? (*facade)->GetIPClock(ipName) : 0.0;
    }
    double GetAPB2Clock() const override { return (facade && *facade) ? (*facade)->GetAPB2Clock() : 0.0; }

private:
    VN48PLLConfig *const *facade;
};

} // namespace

// The clocks given to the rules, each reading kept.
class ParamRules::ClockReadings : public RuleClocks
{
public:
    // The source is held by reference and must outlive the readings.
    explicit ClockReadings(const RuleClocks &source) : source(source) {}
    double GetIPClock(QString ipName) const override
    {
        // The source is asked on every call; the record serves comparison only and is no cache.
        const double value = source.GetIPClock(ipName);
        // The first answer is the one kept. A clock read as 100 and then as 120 sets `varied`, and
        // Hold stays false until Forget even if the clock returns to 100.
        const auto read = ipClocks.constFind(ipName);
        if (read == ipClocks.constEnd())
            ipClocks.insert(ipName, value);
        else if (read.value() != value)
            varied = true;
        return value;
    }
    double GetAPB2Clock() const override
    {
        const double value = source.GetAPB2Clock();
        // `apb2Read` keeps the initial 0.0 from counting as an earlier answer. The newest value
        // replaces the old one, but `varied` remembers that they differed.
        varied = varied || (apb2Read && apb2 != value);
        apb2 = value;
        apb2Read = true;
        return value;
    }
    void Forget()
    {
        ipClocks.clear();
        apb2Read = varied = false;
    }
    bool Hold() const
    {
        // The source is asked directly here and below, so the check leaves the record as it was.
        // With nothing recorded the result is true.
        if (varied || (apb2Read && source.GetAPB2Clock() != apb2))
            return false;
        for (auto it = ipClocks.constBegin(); it != ipClocks.constEnd(); ++it)
            if (source.GetIPClock(it.key()) != it.value())
                return false;
        return true;
    }

private:
    const RuleClocks &source;
    // Mutable because the getters are const in RuleClocks, yet have to record what they answer.
    mutable QHash<QString, double> ipClocks;
    mutable double apb2 = 0.0;
    mutable bool apb2Read = false;
    mutable bool varied = false;
};

quint32 TruncateToUInt(double value)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // here.
    if (!(value > 0.0))
        return 0;
    // Must precede the cast, since converting an out-of-range double to an unsigned type is
    // undefined.
    if (value >= static_cast<double>(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(value);
}

// In the initializer `ClockReadings(clocks)` means the parameter, while the member `clocks` refers
// to the recording wrapper. The class must declare `ownClocks`, `readings` and `clocks` in this
// order, because each is built from the one before.
ParamRules::ParamRules(QString series, QString instanceName, QList<RefParameter> &parameters,
                       const RuleClocks &clocks, QObject *parent)
    : QObject(parent), seriesName(series), ipName(instanceName), refParameterList(parameters),
      readings(new ClockReadings(clocks)), clocks(*readings)
{
}

ParamRules::ParamRules(QString series, QString instanceName, QList<RefParameter> &parameters,
                       VN48PLLConfig *const *clockFacade, QObject *parent)
    : QObject(parent), seriesName(series), ipName(instanceName), refParameterList(parameters),
      ownClocks(new FacadeClocks(clockFacade)), readings(new ClockReadings(*ownClocks)), clocks(*readings)
{
}

// Defined here because ClockReadings is complete only in this file, and unique_ptr needs the
// complete type to delete it.
ParamRules::~ParamRules() = default;

void ParamRules::ForgetClockReadings()
{
    readings->Forget();
}

bool ParamRules::ClockReadingsHold() const
{
    return readings->Hold();
}

RefParameter ParamRules::GetRefParameterByName(QString name) const
{
    for (const RefParameter &param : refParameterList)
        if (param.Name == name)
            return param;
    return RefParameter();
}

// A missing parameter and one whose value is empty give the same result.
QString ParamRules::ValueOf(QString name) const
{
    for (const RefParameter &param : refParameterList)
        if (param.Name == name)
            return param.CurrentValue;
    return QString();
}

void ParamRules::SetValueOf(QString name, QString value)
{
    for (RefParameter &param : refParameterList)
        if (param.Name == name)
            param.CurrentValue = value;
}

void ParamRules::SetNumberOf(QString name, quint32 value)
{
    for (RefParameter &param : refParameterList)
        if (param.Name == name)
            param.CurrentValue = FormatValueByType(value, param.CurrentValueType);
}

double ParamRules::InstanceClockHz() const
{
    // MHz to Hz: 48.0 becomes 48000000. The reading goes through the recording wrapper, and
    // without a facade the result is 0.
    return clocks.GetIPClock(ipName) * 1000.0 * 1000.0;
}

void ParamRules::SetFirstValueOf(QString name, QString value)
{
    for (RefParameter &param : refParameterList) {
        if (param.Name == name) {
            param.CurrentValue = value;
            return;
        }
    }
}

// A null pointer leaves that limit as it is, so a rule can narrow one end alone.
void ParamRules::SetFirstLimitsOf(QString name, const QString *max, const QString *min)
{
    for (RefParameter &param : refParameterList) {
        if (param.Name == name) {
            if (max)
                param.Max = *max;
            if (min)
                param.Min = *min;
            return;
        }
    }
}

quint32 SuffixDivider(const QString &value)
{
    bool ok = false;
    // Without an underscore lastIndexOf gives -1, so mid starts at 0 and takes the whole text: "8"
    // reads as 8.
    const quint32 divider = TextToUInt(&ok, value.mid(value.lastIndexOf(QLatin1Char('_')) + 1));
    return ok ? divider : 0;
}

// A value that is not among the entries counts as not disabled.
bool ParamRules::IsChosenEntryDisabled(const RefParameter &param, const QString &value)
{
    for (const PossibleValue &entry : param.PossibleValues)
        if (entry.Value == value)
            return entry.disabled;
    return false;
}

void ParamRules::ShowRuleError(const QString &text)
{
    MessageService::Message message;
    message.kind = MessageService::Kind::Error;
    message.title = tr("Error");
    message.text = text;
    message.buttons = QMessageBox::Ok;
    message.buttonTexts = {{QMessageBox::Ok, tr("Ok")}};
    MessageService::instance().show(nullptr, message);
}

// The sign turns the order round: /2 ranks -2 and /8 ranks -8, so the smaller divider wins. An
// unreadable divider becomes NaN instead of 0, which would outrank every real one.
double ParamRules::FasterDivider(const PossibleValue &entry)
{
    const quint32 d = SuffixDivider(entry.Value);
    return d == 0 ? std::numeric_limits<double>::quiet_NaN() : -double(d);
}

// The result points into `param`, which must outlive its use.
const PossibleValue *ParamRules::BestAllowedEntry(const RefParameter &param, const EntryRank &rank)
{
    const PossibleValue *best = nullptr;
    double bestRank = 0.0;
    for (const PossibleValue &entry : param.PossibleValues) {
        if (entry.disabled)
            continue;
        const double r = rank(entry);
        // NaN needs its own test because `r <= bestRank` is false for it. Testing `best` first
        // lets the first usable entry in although ranks may be below the initial 0.0. With /2
        // disabled, /4 is taken at -4 and /8 at -8 is passed over; among equal ranks the earlier
        // entry stays.
        if (std::isnan(r) || (best && r <= bestRank))
            continue;
        best = &entry;
        bestRank = r;
    }
    return best;
}

QString ParamRules::IncorrectSettingText(const QString &setting)
{
    return QLatin1Char('"') + setting + QLatin1Char('"') + tr(" parameter setting is incorrect. ");
}

QString ParamRules::PleaseSetText(const QString &setting, qint64 division)
{
    return tr(". Please set ") + QLatin1Char('"') + setting + QLatin1Char('"') + tr(" more than ")
           + QString::number(division);
}

ParamRules::RefusalTexts ParamRules::DividerRefusalTexts(const QString &own, const QString &setting, quint32 chosen,
                                                         const QString &clock, double mhz, double limitMHz)
{
    // `mhz` is the clock before division, so 200 MHz with a chosen /4 reads as 50. `chosen` must
    // not be 0.
    const QString at = QString::number(mhz / chosen);
    const QString limit = QString::number(limitMHz);
    const QString divider = QString::number(chosen);
    // The order follows the fields of RefusalTexts: own, stays, now, alone. Five markers are
    // filled here and %6 is left open for RefuseChoice, which knows the entry finally kept.
    return {own,
            tr("\"%1\" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider stays /%6.")
                .arg(setting, divider, clock, at, limit),
            tr("\"%1\" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider is now /%6, "
               "the fastest within the limit.")
                .arg(setting, divider, clock, at, limit),
            tr("\"%1\" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz.")
                .arg(setting, divider, clock, at, limit)};
}

bool ParamRules::RefuseChoice(const QString &name, const QString &previousValue, const EntryRank &rank,
                              const std::function<QString(const PossibleValue &)> &nameOf, const RefusalTexts &texts)
{
    // A copy that has to live to the end of the function, because `previous` and `kept` point into
    // its entries. Writing the value back changes the list, not this copy.
    const RefParameter param = GetRefParameterByName(name);
    // Back to the choice it replaced; where that one breaks the limit too (a default the clock
    // outgrew), to the best one within it.
    const PossibleValue *previous = nullptr;
    for (const PossibleValue &entry : param.PossibleValues)
        if (entry.Value == previousValue && !entry.disabled)
            previous = &entry;
    const PossibleValue *kept = previous ? previous : BestAllowedEntry(param, rank);
    // With no allowed entry the list is left alone, and the refused value still stands in it when
    // false is returned.
    if (kept)
        SetValueOf(name, kept->Value);
    // arg() fills the one marker still open, %6, with the name of the kept entry; the `alone` text
    // has no such marker.
    const QString line = previous ? QString(texts.stays).arg(nameOf(*kept))
                                  : kept ? QString(texts.now).arg(nameOf(*kept)) : texts.alone;
    ShowRuleError(texts.own + QLatin1Char('\n') + line);
    return kept != nullptr;
}
