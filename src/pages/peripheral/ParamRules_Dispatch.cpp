#include "ParamRules.h"

#include <vector>

// Which rules run for a series and an instance: ten family tables, each one list of rows. A row
// is a test on the instance name and the rules it runs; every row whose test passes runs, in
// table order, so an instance may run the rules of several rows.

namespace {

using Rule = void (ParamRules::*)();

enum class Test { Contains, StartsWith, Is };

struct Step {
    Rule rule;
    const char *onlyFor;    // the instance names this step is kept to, separated by blanks; null: any
};

struct Row {
    Test test;
    const char *names;      // alternatives, separated by blanks
    std::vector<Step> steps;
    const char *unless;     // an instance name containing this fails the test; null: none
    bool can;               // the CAN test: the rule follows the controller of the series
};

// The CAN controller of a series of the family; a null series stands for every series of it.
struct CanSeries {
    const char *series;
    CAN_TYPE type;
};

struct Family {
    const char *series;     // separated by blanks
    std::vector<Row> rows;
    std::vector<CanSeries> can;
};

QStringList Words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool Passes(const Row &row, const QString &ipName)
{
    if (row.unless && ipName.contains(QLatin1String(row.unless)))
        return false;
    for (const QString &name : Words(row.names)) {
        switch (row.test) {
        case Test::Contains:
            if (ipName.contains(name))
                return true;
            break;
        case Test::StartsWith:
            if (ipName.startsWith(name))
                return true;
            break;
        case Test::Is:
            if (ipName == name)
                return true;
            break;
        }
    }
    return false;
}

using P = ParamRules;

Row Rules(Test test, const char *names, std::vector<Step> steps, const char *unless = nullptr)
{
    return {test, names, std::move(steps), unless, false};
}

// ---- rows shared by the families ----

std::vector<Step> AdcPerInstance(const char *slaves)
{
    return {{&P::UpdateADCPartitionedMax, nullptr},
            {&P::UpdateADCMonitorChannels, nullptr},
            {&P::UpdateADCBoundaryMax, nullptr},
            {&P::UpdateADCSlaveSequences, slaves},
            {&P::UpdateADCOrdinarySamplingRates, nullptr},
            {&P::UpdateADCPreemptedSamplingRates, nullptr}};
}

const std::vector<Step> kAdcSamplingFirst = {{&P::UpdateADCOrdinarySamplingRates, nullptr},
                                             {&P::UpdateADCPreemptedSamplingRates, nullptr},
                                             {&P::UpdateADCPartitionedMax, nullptr},
                                             {&P::UpdateADCMonitorChannels, nullptr}};

std::vector<Step> AdcSamplingFirst12Bit()
{
    std::vector<Step> steps = kAdcSamplingFirst;
    steps.push_back({&P::UpdateADCBoundaryMax12Bit, nullptr});
    return steps;
}

Row Usart(const char *names, bool idRange)
{
    std::vector<Step> steps = {{&P::UpdateUSARTBaudRate, nullptr}};
    if (idRange)
        steps.push_back({&P::UpdateUSARTIDRange, nullptr});
    return Rules(Test::Contains, names, steps);
}

Row Spi(const char *unless = nullptr) { return Rules(Test::Contains, "SPI", {{&P::UpdateSPIParams, nullptr}}, unless); }
Row I2s() { return Rules(Test::Contains, "I2S", {{&P::UpdateI2SAudioFreq, nullptr}}); }
Row I2c() { return Rules(Test::Contains, "I2C", {{&P::UpdateI2CParams, nullptr}}); }
Row Can() { return {Test::Contains, "CAN", {{&P::LimitCANStandardIdentifiers, nullptr}}, nullptr, true}; }
Row Timer()
{
    return Rules(Test::StartsWith, "TMR",
                 {{&P::SendTMRDiagramValues, nullptr}, {&P::UpdateTMRFilterFrequencies, nullptr},
                  {&P::UpdateTMRDeadTimeValue, nullptr}});
}
Row PwmInput(const char *timers) { return Rules(Test::Is, timers, {{&P::AlignPWMInputFilters, nullptr}}); }
Row Sdio() { return Rules(Test::Contains, "SDIO", {{&P::UpdateSDIOClock, nullptr}}); }

const std::vector<CanSeries> kClassic = {{nullptr, CAN_TYPE_CLASSIC}};

const std::vector<Family> &Families()
{
    static const std::vector<Family> families = {
        {"VN48C512 VN48C516 VN48C697",
         {Rules(Test::Contains, "ADC",
                {{&P::UpdateADCClock, nullptr},
                 {&P::UpdateADCPartitionedMax, nullptr},
                 {&P::UpdateADCMonitorChannels, nullptr},
                 {&P::UpdateADCBoundaryMax12Bit, nullptr},
                 {&P::UpdateADCOrdinarySamplingRates, nullptr},
                 {&P::UpdateADCPreemptedSamplingRates, nullptr}}),
          Usart("USART UART", true), Spi(), I2s(), I2c(), Can(), Timer(), PwmInput("TMR1 TMR2 TMR3 TMR4 TMR9")},
         kClassic},
        {"VN48C536E VN48C539 VN48V536E VN48C570 VN48C574 VN48RX574",
         {Rules(Test::Contains, "ADC",
                {{&P::UpdateADCPartitionedMax, nullptr},
                 {&P::UpdateADCMonitorChannels, nullptr},
                 {&P::UpdateADC2Sequences, "ADC2"},
                 {&P::UpdateADCOrdinarySamplingRates, nullptr},
                 {&P::UpdateADCPreemptedSamplingRates, nullptr}}),
          Usart("USART UART", false), Spi("SPIM"), I2s(), I2c(), Can(), Timer(),
          PwmInput("TMR1 TMR8 TMR2 TMR3 TMR4 TMR5 TMR9 TMR12"),
          Rules(Test::Contains, "SPIM", {{&P::UpdateSPIMClock, nullptr}}), Sdio()},
         kClassic},
        {"VN48C610",
         {Rules(Test::Contains, "ADC", kAdcSamplingFirst), Usart("USART", false), Spi(), I2s(), Timer(),
          PwmInput("TMR1 TMR3 TMR15")},
         {}},
        {"VN48C611 VN48C615",
         {Rules(Test::Contains, "ADC", kAdcSamplingFirst), Usart("USART", false), Spi(), I2s(), I2c(), Can(),
          Timer(), PwmInput("TMR1 TMR3 TMR4 TMR15")},
         {{"VN48C611", CAN_TYPE_NOMINAL}, {"VN48C615", CAN_TYPE_FD}}},
        {"VN48C618 VN48V618",
         {Rules(Test::Contains, "ADC",
                {{&P::UpdateADCClock, nullptr},
                 {&P::UpdateADCPartitionedMax, nullptr},
                 {&P::UpdateADCMonitorChannels, nullptr},
                 {&P::UpdateADCBoundaryMax, nullptr},
                 {&P::UpdateADCOrdinarySamplingRates, nullptr},
                 {&P::UpdateADCPreemptedSamplingRates, nullptr}}),
          Usart("USART", true), Spi(), I2s(), I2c(), Can(), Timer(), PwmInput("TMR1 TMR2 TMR3 TMR15")},
         kClassic},
        {"VN48C620",
         {Rules(Test::Contains, "ADC", AdcSamplingFirst12Bit()), Usart("USART", true), Spi(), I2s(), I2c(), Can(),
          Timer(), PwmInput("TMR1 TMR2 TMR3 TMR15")},
         kClassic},
        {"VN48C650 VN48C652",
         {Rules(Test::Contains, "ADC-Common", {{&P::UpdateADCClock, nullptr}}),
          Rules(Test::Is, "ADC1 ADC2 ADC3", AdcPerInstance("ADC2 ADC3")), Usart("USART UART", true), Spi(), I2s(),
          I2c(), Can(), Timer(), PwmInput("TMR1 TMR8 TMR2 TMR3 TMR4 TMR5 TMR9 TMR12 TMR20"), Sdio(),
          Rules(Test::Contains, "DVP", {{&P::UpdateDVPScalingLimits, nullptr}})},
         kClassic},
        {"VN48C680 VN48C681 VN48C683",
         {Rules(Test::Contains, "ADC-Common", {{&P::UpdateADCClock, nullptr}}),
          Rules(Test::Is, "ADC1 ADC2", AdcPerInstance("ADC2")), Usart("USART", true), Spi(), I2s(), I2c(), Can(),
          Timer(), PwmInput("TMR1 TMR8 TMR2 TMR3 TMR4 TMR5 TMR9 TMR12"), Sdio(),
          Rules(Test::Contains, "TRNG", {{&P::UpdateTRNGNoiseDividerFactor, nullptr}})},
         {{"VN48C680", CAN_TYPE_NOMINAL}, {"VN48C681", CAN_TYPE_FD}, {"VN48C683", CAN_TYPE_FD}}},
        {"VN48E033",
         {Rules(Test::Contains, "ADC", AdcSamplingFirst12Bit()), Usart("USART", true), Spi(), I2s(), I2c(), Can(),
          Timer(), PwmInput("TMR1 TMR3 TMR15"), Rules(Test::Is, "HWDIV", {{&P::UpdateHWDIVOperandLimits, nullptr}})},
         kClassic},
        {"VN48D240 VN48D244",
         {Rules(Test::Contains, "ADC-Common", {{&P::UpdateADCClock, nullptr}}),
          Rules(Test::Is, "ADC1 ADC2", AdcPerInstance("ADC2")), Usart("USART UART", true), Spi(), I2s(), I2c(),
          Can(), Timer(), PwmInput("TMR1 TMR3 TMR4 TMR9"),
          Rules(Test::StartsWith, "OP", {{&P::EmitOPModeType, nullptr}})},
         {{"VN48D240", CAN_TYPE_NOMINAL}, {"VN48D244", CAN_TYPE_FD}}},
    };
    return families;
}

const Family *FamilyOf(const QString &series)
{
    for (const Family &family : Families())
        if (Words(family.series).contains(series))
            return &family;
    return nullptr;
}

// The CAN controller of the series; false when the family runs no CAN rule for it.
bool CanTypeOf(const Family &family, const QString &series, CAN_TYPE *type)
{
    for (const CanSeries &entry : family.can) {
        if (!entry.series || series == QLatin1String(entry.series)) {
            *type = entry.type;
            return true;
        }
    }
    return false;
}

} // namespace

void ParamRules::UpdateParamRules()
{
    const Family *family = FamilyOf(seriesName);
    if (!family)
        return;
    for (const Row &row : family->rows) {
        if (!Passes(row, ipName))
            continue;
        for (const Step &step : row.steps)
            if (!step.onlyFor || Words(step.onlyFor).contains(ipName))
                (this->*step.rule)();
        CAN_TYPE type;
        if (!row.can || !CanTypeOf(*family, seriesName, &type))
            continue;
        canType = type;
        switch (type) {
        case CAN_TYPE_CLASSIC: UpdateCANBitTiming(); break;
        case CAN_TYPE_NOMINAL: UpdateCANNominalBitTiming(); break;
        case CAN_TYPE_FD:
            UpdateCANFDBitTiming();
            canDataResultChosen = false;
            break;
        }
    }
}
