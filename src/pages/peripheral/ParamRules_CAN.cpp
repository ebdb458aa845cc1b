#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <cmath>

// CAN bit timing: the user gives a baud rate and a sample point; the search lists the divisions and
// time segments that reach them from the kernel clock (kHz, kbit/s, percent), and the rules write
// the chosen result into the parameters and the bit-timing diagram.

namespace {

// The integrality test of the search; NaN and infinities fail it.
bool IsWhole(double x)
{
    return std::fabs(x - std::trunc(x)) < 0.000001;
}

uint ParseNumber(const QString &text)
{
    return TextToUInt(nullptr, text);
}

} // namespace

struct ParamRules::CANPhase {
    int phase;                  // 0 classic, 1 nominal, 2 data
    const char *select;
    const char *bs1;
    const char *bs2;
    const char *rsaw;
    const char *secondaryOffset;  // data phase only
    const char *samplePoint;
    const char *baudRate;
};

namespace {

const char kBaudRateDivision[] = "BaudRate_Division";

} // namespace

// ---- search ----------------------------------------------------------------------------------------

double ParamRules::GetCANSamplePointOffset(int index)
{
    if (index <= 0)
        return 0.0;
    return (index % 2) ? (index + 1) / 4.0 : -index / 4.0;
}

bool ParamRules::CANResultsOutdated() const
{
    // The kept results are those of one clock: a clock that moved since (the CAN clock's source
    // or a bus divider, or a design's clock read after its pages) asks for them again.
    return canSearchPending || TruncateToUInt(clocks.GetIPClock(ipName) * 1000.0) != canSearchedClockKHz;
}

void ParamRules::SearchCANBitTimings()
{
    auto clockKHz = [this] { return TruncateToUInt(clocks.GetIPClock(ipName) * 1000.0); };
    canSearchedClockKHz = clockKHz();
    switch (canType) {
    case CAN_TYPE_CLASSIC:
        canNominalLimits = {1, 16, 1, 8};
        FindCANBitTimings(clockKHz(), ParseNumber(ValueOf(QStringLiteral("BaudRate"))),
                          ValueOf(QStringLiteral("Sample_Point")).toDouble(), canResults, 0);
        break;
    case CAN_TYPE_NOMINAL:
    case CAN_TYPE_FD:
        canNominalLimits = {1, 513, 1, 128};
        FindCANBitTimings(clockKHz(), ParseNumber(ValueOf(QStringLiteral("NominalBaudRate"))),
                          ValueOf(QStringLiteral("Nominal_Sample_Point")).toDouble(), canResults, 1);
        if (canType == CAN_TYPE_FD) {
            canDataLimits = {1, 257, 1, 128};
            FindCANBitTimings(clockKHz(), ParseNumber(ValueOf(QStringLiteral("DataBaudRate"))),
                              ValueOf(QStringLiteral("Data_Sample_Point")).toDouble(), canDataResults, 2);
        }
        break;
    }
}

void ParamRules::FindCANBitTimings(uint clockKHz, uint baudRate, double samplePoint,
                                   QList<CANBitTimingResult> &results, int phase)
{
    results.clear();
    // Nothing to divide: no result, and no division by zero further on.
    if (clockKHz == 0 || baudRate == 0)
        return;
    const CANSegmentLimits &limits = phase == 2 ? canDataLimits : canNominalLimits;
    const uint longestBit = phase == 0 ? 25 : phase == 1 ? 641 : 385;
    const bool classic = canType == CAN_TYPE_CLASSIC;
    const uint bs2Top = classic ? 8 : 128;
    // The arithmetic is in doubles in this order on purpose: the integrality tests decide on the last bits.
    for (int i = 0; i <= 20 && results.isEmpty(); ++i) {
        const double sp = GetCANSamplePointOffset(i) + samplePoint;
        const double p = sp / 100.0;
        const double q = 1.0 - p;
        bool candidate = false;
        for (int k = 1; k <= 4 && !candidate; ++k)
            candidate = IsWhole((k * p) / q);
        if (!candidate)
            continue;
        for (uint bs2 = 1; bs2 <= bs2Top; ++bs2) {
            if (!IsWhole((bs2 * p) / q))
                continue;
            const double bs1Rounded = std::round(classic ? (p / q) * bs2 - 1.0 : (p / q) * bs2);
            // Checked as a double: a sample point outside 0 to 100 gives a negative segment.
            if (!(bs1Rounded >= limits.bs1Min && bs1Rounded <= limits.bs1Max))
                continue;
            const uint bs1 = static_cast<uint>(bs1Rounded);
            const uint length = bs1 + bs2 + 1;
            if (length < 8 || length > longestBit)
                continue;
            CANBitTimingResult result;
            if (!CheckCANDivision(bs1, bs2, clockKHz, baudRate, result.division, result.realBaudRate))
                continue;
            result.bs1 = bs1;
            result.bs2 = bs2;
            if (!classic) {
                result.rsaw = bs2;
                result.rsawLimit = bs2;
            } else if (IsOlderClassicSeries()) {
                result.rsaw = qMin(bs2, 4u);
                result.rsawLimit = 4;
            } else {
                result.rsaw = 1;
                result.rsawLimit = qMin(bs2, 4u);
            }
            result.totalTq = classic ? bs1 + bs2 + 1 : bs1 + bs2;
            result.samplePoint = sp;
            results.prepend(result);
        }
    }
}

bool ParamRules::CheckCANDivision(uint bs1, uint bs2, uint clockKHz, uint baudRate, uint &division,
                                  double &realBaudRate) const
{
    const quint64 quanta = canType == CAN_TYPE_CLASSIC ? quint64(bs1) + bs2 + 1 : quint64(bs1) + bs2;
    const quint64 product = quanta * baudRate;
    if (product == 0)
        return false;
    const double rounded = std::round(double(clockKHz) / double(product));
    division = TruncateToUInt(rounded);
    const uint highest = canType == CAN_TYPE_CLASSIC ? 4096 : canType == CAN_TYPE_FD ? 2 : 32;
    if (division == 0 || division > highest)
        return false;
    realBaudRate = double(clockKHz) / (double(division) * double(quanta));
    return CheckCANBaudRateDeviation(realBaudRate, baudRate);
}

bool ParamRules::CANBaudRateTolerated() const
{
    return ValueOf(QStringLiteral("BaudRate_Deviation_Tolerance")) == QLatin1String("TRUE");
}

bool ParamRules::CheckCANBaudRateDeviation(double realBaudRate, double wantedBaudRate) const
{
    if (CANBaudRateTolerated()) {
        const double tolerance = ValueOf(QStringLiteral("BaudRate_Deviation")).toDouble() / 100.0;
        return realBaudRate >= (1.0 - tolerance) * wantedBaudRate
               && (tolerance + 1.0) * wantedBaudRate >= realBaudRate;
    }
    return std::fabs(wantedBaudRate - realBaudRate) < 0.000001;
}

void ParamRules::MatchCANFDDivisions()
{
    auto divisions = [](const QList<CANBitTimingResult> &results) {
        QList<uint> out;
        for (const CANBitTimingResult &r : results)
            out.append(r.division);
        return out;
    };
    if (!canResults.isEmpty() && !canDataResults.isEmpty()) {
        const QList<uint> data = divisions(canDataResults);
        canResults.erase(std::remove_if(canResults.begin(), canResults.end(),
                                        [&](const CANBitTimingResult &r) { return !data.contains(r.division); }),
                         canResults.end());
        const QList<uint> nominal = divisions(canResults);
        canDataResults.erase(
            std::remove_if(canDataResults.begin(), canDataResults.end(),
                           [&](const CANBitTimingResult &r) { return !nominal.contains(r.division); }),
            canDataResults.end());
    }
    if (canResults.isEmpty() || canDataResults.isEmpty()) {
        canResults.clear();
        canDataResults.clear();
    }
}

bool ParamRules::IsOlderClassicSeries() const
{
    static const QStringList older = {QStringLiteral("VN48C536E"), QStringLiteral("VN48C539"),
                                      QStringLiteral("VN48V536E"), QStringLiteral("VN48C570"),
                                      QStringLiteral("VN48C574"),  QStringLiteral("VN48RX574"),
                                      QStringLiteral("VN48C620")};
    return older.contains(seriesName);
}

// ---- rules -----------------------------------------------------------------------------------------

namespace {

const ParamRules::CANPhase kClassic = {0, "BaudRate_Result_Select", "BTS1", "BTS2", "RSAW", nullptr,
                                       "Sample_Point", "BaudRate"};
const ParamRules::CANPhase kNominal = {1, "Nominal_BaudRate_Result_Select", "Nominal_BTS1", "Nominal_BTS2",
                                       "Nominal_RSAW", nullptr, "Nominal_Sample_Point", "NominalBaudRate"};
const ParamRules::CANPhase kData = {2, "Data_BaudRate_Result_Select", "Data_BTS1", "Data_BTS2", "Data_RSAW",
                                    "Data_Sec_Offset", "Data_Sample_Point", "DataBaudRate"};

QString SamplePointText(double samplePoint)
{
    return QString::number(samplePoint, 'f', 1);
}

// The number of the first result with that division, counted from 1; 0 when none has it.
int FirstWithDivision(const QList<CANBitTimingResult> &results, uint division)
{
    for (int i = 0; i < results.size(); ++i)
        if (results.at(i).division == division)
            return i + 1;
    return 0;
}

} // namespace

QString ParamRules::EntryForCount(const QString &name, uint count) const
{
    const RefParameter param = GetRefParameterByName(name);
    if (count == 0 || count > uint(param.PossibleValues.size()))
        return QString();
    return param.PossibleValues.at(int(count) - 1).Value;
}

ParamRules::PhaseOutcome ParamRules::ApplyCANPhase(const CANPhase &phase, const QList<CANBitTimingResult> &results,
                                                   const CANBitTimingResult **chosen)
{
    const QString select = QLatin1String(phase.select);
    if (GetRefParameterByName(select).Name.isEmpty())
        return PhaseOutcome::Stopped;
    if (results.isEmpty()) {
        for (RefParameter &param : refParameterList) {
            if (param.Name != select)
                continue;
            while (param.PossibleValues.size() > 1)
                param.PossibleValues.removeLast();
            if (!param.PossibleValues.isEmpty())
                param.PossibleValues.first().disabled = true;
            param.CurrentValue = QStringLiteral("0");
        }
        if (phase.phase == 0) {
            SetValueOf(QLatin1String(kBaudRateDivision), QStringLiteral("1"));
            for (const char *name : {phase.bs1, phase.bs2, phase.rsaw})
                SetValueOf(QLatin1String(name), QString());
        } else {
            // Zero in the kind each is shown in, as a result is written: written "0" under a
            // "Hex" shown beside it, the file lost the kind.
            if (phase.phase == 1)
                SetNumberOf(QLatin1String(kBaudRateDivision), 0);
            for (const char *name : {phase.bs1, phase.bs2, phase.rsaw, phase.secondaryOffset})
                if (name)
                    SetNumberOf(QLatin1String(name), 0);
        }
        return PhaseOutcome::NoResult;
    }

    bool wasEmpty = false;
    for (RefParameter &param : refParameterList) {
        if (param.Name != select)
            continue;
        if (!param.PossibleValues.isEmpty())
            param.PossibleValues.removeFirst();
        while (param.PossibleValues.size() > results.size())
            param.PossibleValues.removeLast();
        if (param.CurrentValue.isEmpty()) {
            wasEmpty = true;
            param.CurrentValue = QStringLiteral("1");
        } else if (!ContainsPossibleValue(param.CurrentValue, param.PossibleValues)) {
            param.CurrentValue = QStringLiteral("1");
        }
    }

    // CAN FD shares one division between the phases: the phase follows the user's last choice.
    if (!wasEmpty && canType == CAN_TYPE_FD && (phase.phase == 2 || canDataResultChosen)) {
        const uint wanted = phase.phase == 2 ? ParseNumber(ValueOf(QLatin1String(kBaudRateDivision)))
                                             : canChosenDataDivision;
        const uint s = ParseNumber(ValueOf(select));
        if (s >= 1 && s <= uint(results.size()) && results.at(int(s) - 1).division != wanted) {
            if (const int first = FirstWithDivision(results, wanted))
                SetNumberOf(select, uint(first));
        }
    }

    const uint s = ParseNumber(ValueOf(select));
    // A number beyond the results (a description whose select offers other numbers) is not used.
    if (s == 0 || s > uint(results.size()))
        return PhaseOutcome::Stopped;
    const CANBitTimingResult &r = results.at(int(s) - 1);
    *chosen = &r;

    if (phase.phase == 0) {
        SetValueOf(QLatin1String(kBaudRateDivision), QString::number(r.division));
        // A count beyond an entry list leaves that value as it is.
        const QString bs1 = EntryForCount(QLatin1String(phase.bs1), r.bs1);
        if (!bs1.isEmpty())
            SetValueOf(QLatin1String(phase.bs1), bs1);
        const QString bs2 = EntryForCount(QLatin1String(phase.bs2), r.bs2);
        if (!bs2.isEmpty())
            SetValueOf(QLatin1String(phase.bs2), bs2);
        if (IsOlderClassicSeries()) {
            const QString rsaw = EntryForCount(QLatin1String(phase.rsaw), r.rsaw);
            if (!rsaw.isEmpty())
                SetValueOf(QLatin1String(phase.rsaw), rsaw);
        } else {
            for (RefParameter &param : refParameterList)
                if (param.Name == QLatin1String(phase.rsaw))
                    while (param.PossibleValues.size() > int(r.rsawLimit))
                        param.PossibleValues.removeLast();
        }
    } else {
        if (phase.phase == 1)
            SetNumberOf(QLatin1String(kBaudRateDivision), r.division);
        SetNumberOf(QLatin1String(phase.bs1), r.bs1);
        SetNumberOf(QLatin1String(phase.bs2), r.bs2);
        SetNumberOf(QLatin1String(phase.rsaw), r.rsaw);
        if (phase.secondaryOffset)
            SetNumberOf(QLatin1String(phase.secondaryOffset), r.bs1 + 1);
    }
    // While a design is restored its sample point stands: the clock's steps on the way find
    // timings at other sample points, and one written there stayed where the design's clock had
    // no timing. A saved timing is found again at the sample point the file has.
    if (!canClockSettling)
        SetValueOf(QLatin1String(phase.samplePoint), SamplePointText(r.samplePoint));
    // Within a tolerance the rate reached lies beside the one asked for, which stays (the diagram
    // shows the rate reached): written over it, every later search started from the last rate
    // reached and moved it again, one rule pass after another.
    if (!CANBaudRateTolerated())
        SetNumberOf(QLatin1String(phase.baudRate), quint32(qMax(0, qRound(r.realBaudRate))));
    return PhaseOutcome::Applied;
}

namespace {

// The count of time quanta of a segment list's current entry, counted from 1; 0 when none.
uint EntryCount(const RefParameter &param)
{
    for (int i = 0; i < param.PossibleValues.size(); ++i)
        if (param.PossibleValues.at(i).Value == param.CurrentValue)
            return uint(i + 1);
    return 0;
}

QString RateText(double kbits)
{
    return QString::number(kbits, 'g', 6);
}

} // namespace

void ParamRules::ChooseCANTiming(bool chosen)
{
    canTimingChosen = chosen;
    canBitRateLost = false;
    canKeptClockKHz = 0.0;
}

void ParamRules::AdoptSavedCANTiming(const QStringList &names, bool rateLost)
{
    if (!ipName.contains(QLatin1String("CAN")))
        return;
    if (rateLost) {
        ChooseCANTiming(true);
        return;
    }
    for (const char *name : {kBaudRateDivision, kClassic.bs1, kClassic.bs2}) {
        if (names.contains(QLatin1String(name))) {
            ChooseCANTiming(true);
            return;
        }
    }
}

void ParamRules::KeepCANBitRate()
{
    if (!canTimingChosen)
        return;
    const double clockKHz = clocks.GetIPClock(ipName) * 1000.0;
    const RefParameter divisionParam = GetRefParameterByName(QLatin1String(kBaudRateDivision));
    const uint bs1 = EntryCount(GetRefParameterByName(QLatin1String(kClassic.bs1)));
    const uint bs2 = EntryCount(GetRefParameterByName(QLatin1String(kClassic.bs2)));
    const uint division = ParseNumber(divisionParam.CurrentValue);
    // Nothing to keep without a clock or a whole timing.
    if (!(clockKHz > 0.0) || divisionParam.Name.isEmpty() || bs1 == 0 || bs2 == 0 || division == 0)
        return;
    const uint quanta = 1 + bs1 + bs2;
    const double rate = clockKHz / (double(division) * double(quanta));
    // The clock's steps while a design is restored move no rate: the timing follows them to the
    // rate the design's clock gives, and a rate the file has as lost stays lost.
    const bool clockMoved =
        !canClockSettling && canKeptClockKHz > 0.0 && std::fabs(clockKHz - canKeptClockKHz) > 0.000001;
    canKeptClockKHz = clockKHz;
    if (!clockMoved) {
        if (!canBitRateLost)
            canKeptBitRate = rate;
    } else if (canKeptBitRate > 0.0) {
        canBitRateLost = std::fabs(rate - canKeptBitRate) > 0.000001;
    }
    if (clockMoved && canBitRateLost) {
        const double highest = divisionParam.Max.isEmpty() ? 4096.0 : ParseNumber(divisionParam.Max);
        const double same = clockKHz / (canKeptBitRate * double(quanta));
        if (IsWhole(same) && same >= 1.0 && same <= highest) {
            SetValueOf(QLatin1String(kBaudRateDivision), QString::number(qRound(same)));
            canBitRateLost = false;
        } else if (IsWhole(canKeptBitRate)) {
            QList<CANBitTimingResult> found;
            canNominalLimits = {1, 16, 1, 8};
            FindCANBitTimings(TruncateToUInt(clockKHz), uint(qRound(canKeptBitRate)),
                              100.0 * double(1 + bs1) / double(quanta), found, 0);
            for (const CANBitTimingResult &r : qAsConst(found)) {
                const QString first = EntryForCount(QLatin1String(kClassic.bs1), r.bs1);
                const QString second = EntryForCount(QLatin1String(kClassic.bs2), r.bs2);
                if (first.isEmpty() || second.isEmpty() || r.division > highest)
                    continue;
                SetValueOf(QLatin1String(kBaudRateDivision), QString::number(r.division));
                SetValueOf(QLatin1String(kClassic.bs1), first);
                SetValueOf(QLatin1String(kClassic.bs2), second);
                canBitRateLost = false;
                break;
            }
        }
    }
    if (!canBitRateLost)
        return;
    // The timing stays as the user chose it, in error, until the user changes it.
    for (RefParameter &param : refParameterList) {
        if (param.Name != QLatin1String(kClassic.bs1))
            continue;
        for (PossibleValue &entry : param.PossibleValues) {
            if (entry.Value != param.CurrentValue)
                continue;
            entry.disabled = true;
            entry.DisplayDiagnostic = tr("At this clock the bit timing gives %1 kbit/s, not the %2 kbit/s it was "
                                         "chosen for; no prescaler and segments give %2 kbit/s.")
                                          .arg(RateText(rate), RateText(canKeptBitRate));
        }
    }
}

void ParamRules::SettleCANBitRate()
{
    const bool settling = canClockSettling;
    canClockSettling = true;
    KeepCANBitRate();
    canClockSettling = settling;
}

void ParamRules::SendChosenCANTiming()
{
    const uint bs1 = EntryCount(GetRefParameterByName(QLatin1String(kClassic.bs1)));
    const uint bs2 = EntryCount(GetRefParameterByName(QLatin1String(kClassic.bs2)));
    // A description without the segment lists has no timing to show.
    if (bs1 == 0 || bs2 == 0)
        return;
    const uint quanta = 1 + bs1 + bs2;
    const uint division = ParseNumber(ValueOf(QLatin1String(kBaudRateDivision)));
    const double clockKHz = clocks.GetIPClock(ipName) * 1000.0;
    const double rate = clockKHz > 0.0 && division > 0 ? clockKHz / (double(division) * double(quanta)) : 0.0;
    emit SendCanParamValue(bs1, bs2, 100.0 * double(1 + bs1) / double(quanta), 0, 0, 0.0, CAN_TYPE_CLASSIC);
    emit SendCanBitRate(rate, 0.0);
}

void ParamRules::UpdateCANBitTiming()
{
    if (CANResultsOutdated())
        SearchCANBitTimings();
    // Chosen by hand: no search offers results.
    if (GetRefParameterByName(QLatin1String(kClassic.select)).Name.isEmpty()) {
        KeepCANBitRate();
        SendChosenCANTiming();
        return;
    }
    const CANBitTimingResult *r = nullptr;
    switch (ApplyCANPhase(kClassic, canResults, &r)) {
    case PhaseOutcome::Applied:
        emit SendCanParamValue(r->bs1, r->bs2, r->samplePoint, 0, 0, 0.0, CAN_TYPE_CLASSIC);
        emit SendCanBitRate(r->realBaudRate, 0.0);
        break;
    case PhaseOutcome::NoResult:
        emit SendCanParamValue(1, 1, ValueOf(QLatin1String(kClassic.samplePoint)).toDouble(), 0, 0, 0.0,
                               CAN_TYPE_CLASSIC);
        emit SendCanBitRate(0.0, 0.0);
        break;
    case PhaseOutcome::Stopped: break;
    }
}

void ParamRules::UpdateCANNominalBitTiming()
{
    if (CANResultsOutdated())
        SearchCANBitTimings();
    const CANBitTimingResult *r = nullptr;
    switch (ApplyCANPhase(kNominal, canResults, &r)) {
    case PhaseOutcome::Applied:
        emit SendCanParamValue(r->bs1, r->bs2, r->samplePoint, 0, 0, 0.0, CAN_TYPE_NOMINAL);
        emit SendCanBitRate(r->realBaudRate, 0.0);
        break;
    case PhaseOutcome::NoResult:
        emit SendCanParamValue(0, 0, ValueOf(QLatin1String(kNominal.samplePoint)).toDouble(), 0, 0, 0.0,
                               CAN_TYPE_NOMINAL);
        emit SendCanBitRate(0.0, 0.0);
        break;
    case PhaseOutcome::Stopped: break;
    }
}

void ParamRules::UpdateCANFDBitTiming()
{
    if (CANResultsOutdated())
        SearchCANBitTimings();
    MatchCANFDDivisions();
    const CANBitTimingResult *nominal = nullptr;
    const CANBitTimingResult *data = nullptr;
    const PhaseOutcome nominalOutcome = ApplyCANPhase(kNominal, canResults, &nominal);
    if (nominalOutcome == PhaseOutcome::Stopped)
        return;
    const PhaseOutcome dataOutcome = ApplyCANPhase(kData, canDataResults, &data);
    if (dataOutcome == PhaseOutcome::Stopped)
        return;
    if (nominal && data) {
        emit SendCanParamValue(nominal->bs1, nominal->bs2, nominal->samplePoint, data->bs1, data->bs2,
                               data->samplePoint, CAN_TYPE_FD);
        emit SendCanBitRate(nominal->realBaudRate, data->realBaudRate);
    } else {
        emit SendCanParamValue(0, 0, ValueOf(QLatin1String(kNominal.samplePoint)).toDouble(), 0, 0,
                               ValueOf(QLatin1String(kData.samplePoint)).toDouble(), CAN_TYPE_FD);
        emit SendCanBitRate(0.0, 0.0);
    }
}

void ParamRules::ApplyCANParamChange(QString paramName, QString paramValue, int previousKind, int newKind,
                                     const QString &previousValue)
{
    if (!ipName.contains(QLatin1String("CAN")))
        return;
    if (paramName == QLatin1String("BaudRate")) {
        const double rate = paramValue.toDouble();
        SetValueOf(QStringLiteral("Sample_Point"), rate > 800   ? QStringLiteral("75")
                                                   : rate > 500 ? QStringLiteral("80")
                                                                : QStringLiteral("87.5"));
        // Only the display changed between decimal and hexadecimal: the kept results still hold.
        if (previousKind != newKind)
            canSearchPending = false;
    }
    if (paramName == QLatin1String(kClassic.select) || paramName == QLatin1String(kNominal.select)
        || paramName == QLatin1String(kData.select))
        canSearchPending = false;
    // The user's own timing: the rate it gives is the one to keep from now on. The same number
    // shown in the other base (Dec/Hex) chooses nothing.
    const bool displayOnly = previousKind != newKind && !previousValue.isEmpty()
                             && ParseNumber(previousValue) == ParseNumber(paramValue);
    if ((paramName == QLatin1String(kBaudRateDivision) || paramName == QLatin1String(kClassic.bs1)
         || paramName == QLatin1String(kClassic.bs2))
        && !displayOnly)
        ChooseCANTiming(true);
    if (paramName == QLatin1String(kData.select)) {
        const uint s = ParseNumber(paramValue);
        if (s >= 1 && s <= uint(canDataResults.size()))
            canChosenDataDivision = canDataResults.at(int(s) - 1).division;
        canDataResultChosen = true;
    }
}

void ParamRules::UpdateCANFilterMasks(QString lastParamName, QString lastParamValue)
{
    if (lastParamValue != QLatin1String("CAN_ID_EXTENDED"))
        return;
    for (int i = 0; i <= 15; ++i) {
        const QString number = NumberToTextByTypeName(i, QStringLiteral("int"));
        if (lastParamName != QLatin1String("Filter_") + number + QLatin1String("_Code_identifier_type"))
            continue;
        const QString maskName = QLatin1String("Filter_") + number + QLatin1String("_Mask_identifier");
        for (RefParameter &param : refParameterList)
            if (param.Name == maskName)
                param.CurrentValue = param.DefaultValue;
    }
}

void ParamRules::LimitCANStandardIdentifiers()
{
    // A standard identifier has 11 bits, and the filter code shifts it into a 16-bit half word: a
    // filter set to standard identifiers holds its identifiers and masks to 0x7FF (the description
    // gives every filter the 29 bits of an extended one).
    static const QString typeSuffix = QStringLiteral("Identifier_Type");
    QStringList standard;   // "Filter_N_" of the filters on standard identifiers
    for (const RefParameter &param : qAsConst(refParameterList))
        if (param.Name.startsWith(QLatin1String("Filter_")) && param.Name.endsWith(typeSuffix)
            && param.CurrentValue == QLatin1String("CAN_ID_STANDARD"))
            standard << param.Name.left(param.Name.size() - typeSuffix.size());
    if (standard.isEmpty())
        return;
    static const QRegularExpression value(QStringLiteral("^(Filter_\\d+_)(ID[1-4]|Mask[12])$"));
    for (RefParameter &param : refParameterList) {
        const QRegularExpressionMatch m = value.match(param.Name);
        if (m.hasMatch() && standard.contains(m.captured(1)))
            param.Max = QStringLiteral("0x7FF");
    }
}
