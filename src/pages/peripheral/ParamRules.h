#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/ParameterRecords.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class VN48PLLConfig;

// The clocks the rules read, in MHz. The panel answers through the clock facade; tests set them.
class RuleClocks
{
public:
    virtual ~RuleClocks() = default;
    virtual double GetIPClock(QString ipName) const = 0;
    virtual double GetAPB2Clock() const = 0;
};

// One combination of clock division and time segments that gives a wanted CAN baud rate.
struct CANBitTimingResult {
    uint division = 0;
    uint bs1 = 0;           // classic: after the synchronization quantum; otherwise including it
    uint bs2 = 0;
    uint rsaw = 0;          // the resynchronization width written by the older classic series and FD
    uint rsawLimit = 0;     // the number of widths the newer classic series offer
    uint totalTq = 0;
    double samplePoint = 0.0;   // percent, the candidate at which the result was found
    double realBaudRate = 0.0;  // kbit/s
};

struct CANSegmentLimits {
    uint bs1Min = 0;
    uint bs1Max = 0;
    uint bs2Min = 0;
    uint bs2Max = 0;
};

// The rules of one parameter panel: limits, derived values and disabled choices that follow the
// instance clock and the other values. They work on the panel's parameter list, which the panel
// rebuilds from the description before every pass, so a rule only narrows what it finds. Which
// rules run for a series and an instance is one table (UpdateParamRules).
class ParamRules : public QObject
{
    Q_OBJECT
public:
    // `parameters` and `clocks` belong to the caller and outlive the rules.
    ParamRules(QString series, QString instanceName, QList<RefParameter> &parameters, const RuleClocks &clocks,
               QObject *parent = nullptr);
    // The panel's form: the clocks of the facade the page hands to the panel later, read at each
    // rule through the panel's own pointer.
    ParamRules(QString series, QString instanceName, QList<RefParameter> &parameters,
               VN48PLLConfig *const *clockFacade, QObject *parent = nullptr);
    ~ParamRules() override;

    // ---- clocks read ----
    // Every clock the rules read since the last ForgetClockReadings, as it was answered: true while
    // each still gives what it gave (and none gave two values), so that nothing they worked out
    // from the clocks would change.
    void ForgetClockReadings();
    bool ClockReadingsHold() const;

    // ---- dispatch ----
    // The rules of the series' family table for the instance, in table order.
    void UpdateParamRules();
    // What a change of one parameter means for the CAN rules (sample point by baud rate, a kept
    // result choice instead of a new search); `previousKind` and `previousValue` are the value's
    // kind and text before the change.
    void ApplyCANParamChange(QString paramName, QString paramValue, int previousKind, int newKind,
                             const QString &previousValue = QString());

    // ---- CAN ----
    CAN_TYPE canType = CAN_TYPE_CLASSIC;
    bool canSearchPending = true;
    QList<CANBitTimingResult> canResults;       // classic or nominal phase
    uint canSearchedClockKHz = 0;               // the clock the results were found for
    QList<CANBitTimingResult> canDataResults;   // data phase of CAN FD
    CANSegmentLimits canNominalLimits;
    CANSegmentLimits canDataLimits;
    uint canChosenDataDivision = 0;
    bool canDataResultChosen = false;

    void SearchCANBitTimings();
    void FindCANBitTimings(uint clockKHz, uint baudRate, double samplePoint, QList<CANBitTimingResult> &results,
                           int phase);
    static double GetCANSamplePointOffset(int index);
    bool CheckCANDivision(uint bs1, uint bs2, uint clockKHz, uint baudRate, uint &division,
                          double &realBaudRate) const;
    bool CheckCANBaudRateDeviation(double realBaudRate, double wantedBaudRate) const;
    // The baud rate tolerance is on: a timing may reach a rate beside the one asked for.
    bool CANBaudRateTolerated() const;
    void MatchCANFDDivisions();
    // The timing chosen by hand (no search results): its segments, sample point and bit rate to the diagram.
    void SendChosenCANTiming();
    virtual void UpdateCANBitTiming();
    virtual void UpdateCANNominalBitTiming();
    virtual void UpdateCANFDBitTiming();
    // A description without a bit-rate search has the prescaler and segments chosen by hand: when
    // the kernel clock changes, the bit rate they gave is kept (a new prescaler, or new segments
    // at about the same sample point); when none gives it, the chosen segment 1 is marked in error
    // with the rate it gives now. The kept rate follows the user's own changes of the timing.
    void KeepCANBitRate();
    // A restored design's clock stands: the rate its timing gives there is the one kept (a rate the
    // file has as lost stays lost). The steps the clock was set in moved nothing.
    void SettleCANBitRate();
    bool CANResultsOutdated() const;
    void LimitCANStandardIdentifiers();
    // Whether the timing is the user's (typed, or held by the design file: `names` are the saved
    // parameters, `rateLost` a lost rate saved beside them) and so has its bit rate kept; a
    // default timing follows the clock.
    void ChooseCANTiming(bool chosen);
    void AdoptSavedCANTiming(const QStringList &names, bool rateLost);
    bool canTimingChosen = false;
    double canKeptClockKHz = 0.0;
    double canKeptBitRate = 0.0;     // kbit/s
    bool canBitRateLost = false;
    // While a design is restored its clock is set in steps: none of them moves the rate kept.
    bool canClockSettling = false;
    // A filter switched to extended identifiers gets its mask's default back (FD-generation series).
    void UpdateCANFilterMasks(QString lastParamName, QString lastParamValue);

    // ---- SPI, SPIM, SDIO ----
    virtual void UpdateSPIParams();
    virtual void UpdateSPIMClock();
    virtual void UpdateSDIOClock();
    // A division whose serial clock breaks the limit is refused at once: the message names the
    // clock, the value it would give and the limit, and the division goes back to the value it
    // replaced. True when the parameter list was changed back.
    virtual bool CheckSPIClkDivision(QString paramName, QString paramValue, QString previousValue);
    // ---- USART ----
    virtual void UpdateUSARTBaudRate();
    virtual void UpdateUSARTIDRange();

    // ---- ADC ----
    // The last lists the related instances published; the panel keeps them (ApplyRelatedADCParams).
    QList<RefParameter> adc1ParamList;
    QList<RefParameter> adcCommonParamList;
    virtual void UpdateADCClock();
    virtual void UpdateADCOrdinarySamplingRates();
    virtual void UpdateADCPreemptedSamplingRates();
    virtual void UpdateADCBoundaryMax();
    virtual void UpdateADCBoundaryMax12Bit();
    virtual void UpdateADCMonitorChannels();
    virtual void UpdateADCPartitionedMax();
    virtual void UpdateADCSlaveSequences();
    virtual void UpdateADC2Sequences();
    // As the SPI division: a prescaler over the ADC clock's limit is refused and goes back.
    virtual bool CheckADCClockPrescaler(QString paramName, QString paramValue, QString previousValue);
    // The ADC clock of the sampling rates, in MHz; 0 when the series has none.
    double GetADCClock() const;
    RefParameter GetADC1ParameterByName(QString name) const;

    // ---- I2C, I2S ----
    virtual void UpdateI2CParams();
    void UpdateI2CDigitalFilterTime();
    void UpdateI2CTiming();
    void UpdateI2CCCLETimeout();
    void UpdateI2CDCLHTimeout();
    int GetI2CDataSetupTime() const;
    virtual void UpdateI2SAudioFreq();
    // A rate the I2S clock cannot give is refused and goes back, as the SPI division does.
    virtual bool CheckI2SAudioFreq(QString paramName, QString paramValue, QString previousValue);

    // ---- timers, TRNG, the hardware divider ----
    virtual void SendTMRDiagramValues();
    virtual void UpdateTMRFilterFrequencies();
    virtual void UpdateTMRDeadTimeValue();
    virtual void AlignPWMInputFilters();
    void MirrorPWMInputFilter(QString paramName, QString paramValue);
    quint32 GetTMRFilterFrequency(QString filterCode) const;
    virtual void UpdateTRNGNoiseDividerFactor();
    void UpdateHWDIVOperandLimits();

    // ---- watchdogs, SysTick ----
    void UpdateWDTParams();
    void UpdateWWDTParams();
    void UpdateSysTickParams();

    // ---- rules that the family tables name and other parts fill ----
    virtual void UpdateDVPScalingLimits() {}
    virtual void EmitOPModeType() {}

    // ---- parameter access ----
    // A copy of the first parameter of that name; an empty one when there is none.
    RefParameter GetRefParameterByName(QString name) const;
    QString ValueOf(QString name) const;
    // Writes the value, or the limits, into the first parameter of that name only.
    void SetFirstValueOf(QString name, QString value);
    void SetFirstLimitsOf(QString name, const QString *max, const QString *min);
    // Writes the value into every parameter of that name.
    void SetValueOf(QString name, QString value);
    // Writes the number into every parameter of that name, each in its own value kind.
    void SetNumberOf(QString name, quint32 value);
    // The instance clock in Hz.
    double InstanceClockHz() const;

signals:
    void SendCanParamValue(uint BS1, uint BS2, double Sample, uint dataBS1, uint dataBS2, double dataSample,
                           CAN_TYPE CANType);
    // The bit rates the timing gives, kbit/s; 0 without a timing.
    void SendCanBitRate(double nominalKbits, double dataKbits);
    void SendSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF);
    void SendI2CParamValue(uint tr, uint tf, uint tSu, uint fSCL);
    void SendTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction);
    void SendOPModeType(uint mode);
    void SendWWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler);
    void SendWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler, bool windowFuncFlag);

protected:
    QString seriesName;
    QString ipName;
    QList<RefParameter> &refParameterList;

private:
    class ClockReadings;
    std::unique_ptr<RuleClocks> ownClocks;  // the facade's, in the panel's form
    std::unique_ptr<ClockReadings> readings; // the clocks given, as the rules read them

protected:
    const RuleClocks &clocks;

public:
    struct CANPhase;    // the parameter names of one bit-timing phase
    // Whether the user's choice is an entry a rule disabled.
    static bool IsChosenEntryDisabled(const RefParameter &param, const QString &value);

private:
    enum class PhaseOutcome { Applied, NoResult, Stopped };
    // Offers the results through the phase's select and writes the chosen one; `chosen` is set when applied.
    PhaseOutcome ApplyCANPhase(const CANPhase &phase, const QList<CANBitTimingResult> &results,
                               const CANBitTimingResult **chosen);
    // A list parameter's entry for a count of time quanta, counted from 1; empty when beyond the list.
    QString EntryForCount(const QString &name, uint count) const;
    bool IsOlderClassicSeries() const;
    void AdoptADC1Value(const QString &name);
    // The one message that names an unreachable choice.
    void ShowRuleError(const QString &text);
    // How a limit orders a list's entries: the higher the better (the faster); NaN leaves an
    // entry out of the choice.
    using EntryRank = std::function<double(const PossibleValue &)>;
    static double FasterDivider(const PossibleValue &entry);
    // The allowed entry the rank puts highest; null when there is none.
    static const PossibleValue *BestAllowedEntry(const RefParameter &param, const EntryRank &rank);
    // The messages of a refused choice: the box's own text, and under it the line that names the
    // value, the limit and the entry the list went back to (the line's last place marker): it
    // stays, it gave way to the best allowed one, or nothing is allowed.
    struct RefusalTexts {
        QString own;
        QString stays;
        QString now;
        QString alone;
    };
    static RefusalTexts DividerRefusalTexts(const QString &own, const QString &setting, quint32 chosen,
                                            const QString &clock, double mhz, double limitMHz);
    // The start of a rule's box: the setting's name in quotes and that its setting is incorrect.
    static QString IncorrectSettingText(const QString &setting);
    // The end of a divider's box: the setting to raise above the division that fits.
    static QString PleaseSetText(const QString &setting, qint64 division);
    // A choice a rule disabled is refused: the list goes back to the entry it replaced where a rule
    // allows that one, else to the best allowed entry, and the message says which (`nameOf` names
    // the entry). True when the list was changed back.
    bool RefuseChoice(const QString &name, const QString &previousValue, const EntryRank &rank,
                      const std::function<QString(const PossibleValue &)> &nameOf, const RefusalTexts &texts);
    void UpdateADCBoundary(bool twelveBitsOnly);
    void UpdateADCSamplingRates(const QString &countName, const QString &timePrefix, const QString &ratePrefix);
    void UpdateI2CTimeout(const QString &prefix, quint32 multiplier);
};

// Truncation toward zero into an unsigned 32-bit value: NaN and negatives give 0, values beyond the
// range its largest value, so no rule converts an out-of-range double.
quint32 TruncateToUInt(double value);
// The divider of a choice such as "..._DIV_4": the number after its last "_", or the whole text;
// 0 when it does not read, so that nothing divides by it.
quint32 SuffixDivider(const QString &value);
