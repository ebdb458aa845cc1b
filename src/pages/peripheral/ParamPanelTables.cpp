/*
 * Answers per-series questions of the parameter panel from constant tables. A row names its series
 * and what holds for them, and the timer, change-check and clock lookups walk the rows from the
 * top and let the first row that names the series decide. The parameter-list and ADC lookups test
 * the series against a flat list instead. Series are compared whole, while instances are compared
 * whole, by prefix or by substring, depending on the question. No state is kept, so the functions
 * may be called in any order.
 */
#include "ParamPanelTables.h"

#include <QStringList>

namespace ParamPanelTables {

namespace {

// Whole, case-sensitive comparison: "VN48C536" does not match the entry "VN48C536E", and "TMR1"
// does not match "TMR15". An empty list gives false.
bool In(const QString &series, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (series == QLatin1String(name))
            return true;
    }
    return false;
}

// An initializer_list only points at its array. The arrays here live as long as the
// namespace-scope table, so a row must not be filled from a temporary list made elsewhere.
struct TimerRow {
    std::initializer_list<const char *> series;
    std::initializer_list<const char *> timers;
};

// Each series belongs in one row only, because the lookup returns at the first row that names it
// and would not read a second one.
const TimerRow TimerRows[] = {
    {{"VN48C610", "VN48E033"}, {"TMR1", "TMR3", "TMR15"}},
    {{"VN48C618", "VN48V618"}, {"TMR1", "TMR2", "TMR3", "TMR4", "TMR9", "TMR12"}},
    {{"VN48C620"}, {"TMR1", "TMR2", "TMR3", "TMR15"}},
    {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570", "VN48C574", "VN48RX574", "VN48C680", "VN48C681", "VN48C683"},
     {"TMR1", "TMR8", "TMR2", "TMR3", "TMR4", "TMR5", "TMR9", "TMR12"}},
    {{"VN48C512", "VN48C516", "VN48C697"}, {"TMR1", "TMR2", "TMR3", "TMR4", "TMR9"}},
    {{"VN48C650", "VN48C652"}, {"TMR1", "TMR8", "TMR2", "TMR3", "TMR4", "TMR5", "TMR9", "TMR12", "TMR20"}},
    {{"VN48D240", "VN48D244"}, {"TMR1", "TMR3", "TMR4", "TMR9"}},
    {{"VN48C611", "VN48C615"}, {"TMR1", "TMR3", "TMR4", "TMR15"}},
};

// The ADC name whose edits run the prescaler check; null for series without that check, and
// series without any change check are absent.
struct CheckRow {
    std::initializer_list<const char *> series;
    const char *adcName;
};

// A row with a null ADC name still matters: it keeps the I2S and SPI checks on for its series.
const CheckRow CheckRows[] = {
    {{"VN48C610", "VN48C620", "VN48E033", "VN48C611", "VN48C615", "VN48C536E", "VN48C539", "VN48V536E", "VN48C570",
      "VN48C574", "VN48RX574"},
     nullptr},
    {{"VN48C618", "VN48V618", "VN48C512", "VN48C516", "VN48C697"}, "ADC1"},
    {{"VN48C650", "VN48C652", "VN48D240", "VN48D244", "VN48C680", "VN48C681", "VN48C683"}, "ADC-Common"},
};

// These series publish ADC1 whatever the wanted switches say. VN48C574 and VN48RX574 are in the
// ADC2 pair list below but not here, so the two lists can't be merged.
const std::initializer_list<const char *> ADC1ListSeries = {"VN48C536E", "VN48C539", "VN48V536E", "VN48C570"};
// The two-converter series whose ADC2 takes ADC1's sequence lengths.
const std::initializer_list<const char *> ADC2PairSeries = {"VN48C536E", "VN48C539", "VN48V536E",
                                                            "VN48C570", "VN48C574", "VN48RX574"};
// Read by both SendsParamList and HoldsADC1List: a series added here makes its lists depend on the
// wanted switches and also has its ADC1 list held back.
const std::initializer_list<const char *> CommonListSeries = {"VN48C650", "VN48C652", "VN48D240", "VN48D244",
                                                              "VN48C680", "VN48C681", "VN48C683"};

// One row of the clock-change table: name parts the instance contains, prefixes it begins with,
// and the parts added when the page is shown with a change pending.
struct ClockRow {
    std::initializer_list<const char *> series;
    // "USART" does not contain "UART", so a row has to name both.
    std::initializer_list<const char *> contains;
    // A prefix "WDT" does not cover "WWDT", so both are named here too.
    std::initializer_list<const char *> beginsWith;
    std::initializer_list<const char *> containsWhenShown;
};

// Where "ADC-Common" follows a clock change at once, the single converters stand in the last list
// and wait until their page is shown.
const ClockRow ClockRows[] = {
    {{"VN48C610"}, {"USART", "UART", "SPI", "I2S", "ADC1"}, {"TMR", "WWDT", "WDT"}, {}},
    {{"VN48C618", "VN48V618", "VN48C620", "VN48E033", "VN48C512", "VN48C516", "VN48C697"},
     {"USART", "UART", "SPI", "I2S", "I2C", "ADC1", "CAN"},
     {"TMR", "WWDT", "WDT"},
     {}},
    {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570", "VN48C574", "VN48RX574"},
     {"USART", "UART", "I2S", "CAN", "ADC1", "ADC2", "ADC3"},
     {"SPI", "TMR", "SDIO", "WWDT", "WDT"},
     {}},
    {{"VN48C650", "VN48C652"},
     {"USART", "UART", "SPI", "I2S", "I2C", "ADC-Common", "CAN"},
     {"TMR", "SDIO", "WWDT", "WDT"},
     {"ADC1", "ADC2", "ADC3"}},
    {{"VN48C680", "VN48C681", "VN48C683"},
     {"USART", "UART", "SPI", "I2S", "I2C", "ADC-Common", "CAN"},
     {"TMR", "SDIO", "WWDT", "WDT"},
     {"ADC1", "ADC2"}},
    {{"VN48D240", "VN48D244"},
     {"USART", "UART", "SPI", "I2S", "I2C", "ADC-Common", "CAN"},
     {"TMR", "WWDT", "WDT"},
     {"ADC1", "ADC2"}},
    {{"VN48C611", "VN48C615"}, {"USART", "UART", "SPI", "I2S", "I2C", "CAN"}, {"TMR", "WWDT", "WDT", "ADC1"}, {}},
};

// An empty list gives false, so a row with an empty last list adds nothing when the page is shown.
bool ContainsAny(const QString &instance, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (instance.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

bool BeginsWithAny(const QString &instance, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (instance.startsWith(QLatin1String(part)))
            return true;
    }
    return false;
}

} // namespace

bool MirrorsPWMInputFilter(const QString &series, const QString &instance)
{
    for (const TimerRow &row : TimerRows) {
        // The series' row settles the answer: for VN48C610, "TMR15" gives true and "TMR2" gives
        // false with no further row read.
        if (In(series, row.series))
            return In(instance, row.timers);
    }
    return false;
}

ChangeCheck ChangeCheckOf(const QString &series, const QString &instance)
{
    for (const CheckRow &row : CheckRows) {
        if (!In(series, row.series))
            continue;
        // Tested before SPI, so an instance name that contains both gets the I2S check.
        if (instance.contains(QLatin1String("I2S")))
            return ChangeCheck::I2SAudioFreq;
        if (instance.contains(QLatin1String("SPI")))
            return ChangeCheck::SPIClkDivision;
        // The null test must come first: a null name would become an empty search text, which is
        // found in every instance, and the row would then report the prescaler check for all the
        // rest.
        if (row.adcName && instance.contains(QLatin1String(row.adcName)))
            return ChangeCheck::ADCClockPrescaler;
        return ChangeCheck::None;
    }
    return ChangeCheck::None;
}

bool SendsParamList(const QString &series, const QString &instance, bool adc1Wanted, bool adcCommonWanted)
{
    // Stands before the series tests so that it also holds for a series in neither list.
    if (instance == QLatin1String("EMAC"))
        return true;
    if (In(series, ADC1ListSeries))
        return instance == QLatin1String("ADC1");
    // Each switch counts for its own instance only: "ADC1" with adc1Wanted false gives false even
    // when adcCommonWanted is true.
    if (In(series, CommonListSeries))
        return (instance == QLatin1String("ADC1") && adc1Wanted)
               || (instance == QLatin1String("ADC-Common") && adcCommonWanted);
    return false;
}

bool HoldsADC1List(const QString &series)
{
    return In(series, CommonListSeries);
}

bool RefreshesADC2Twice(const QString &series)
{
    return In(series, ADC2PairSeries);
}

bool FollowsClockChange(const QString &series, const QString &instance, bool whenShown)
{
    for (const ClockRow &row : ClockRows) {
        if (!In(series, row.series))
            continue;
        // With whenShown true the answer also includes all that follows at once. On VN48C650,
        // "ADC2" gives false at once and true when shown, while "TMR3" gives true both ways.
        return ContainsAny(instance, row.contains) || BeginsWithAny(instance, row.beginsWith)
               || (whenShown && ContainsAny(instance, row.containsWhenShown));
    }
    return false;
}

} // namespace ParamPanelTables
