// The family forms: one row per generator family, the chip kinds it serves and what its output takes
// of the shared emitters' variants. A family still without its writers keeps the forms its emitters
// had so far; its time-base tables come with it.

#include "codegen/FamilyForm.h"

#include "FamilyRows.h"

#include "chipdb/ChipKind.h"

#include <functional>

using family::Dma1RemapBlocks;

namespace {

using Row = QPair<QString, QStringList>;
using F = FamilyForm;

// HandlerRows copies this into its table on its first call, so the first lookup of a form has to
// come after this file's constants are constructed, not from the static initialiser of another
// file.
const QString kSysTick = QStringLiteral("SysTick");

// Time-base sources and the interrupt-source section that calls the tick counter for each, in the
// templates' order.
QList<Row> HandlerRows(const QStringList &timers)
{
    // One row per handler section, with the tick sources it serves; a section shared by two timers
    // lists both. TMR1, TMR8 and TMR13 each stand here both alone and in a shared row, so a family
    // names only the variant its own templates use: the C512 tables take
    // TimeBase_TMR1_TMR10_Handler, the C611 tables TimeBase_TMR1_Handler. Naming both would list
    // TMR1 twice.
    static const QList<Row> all = {
        {QStringLiteral("TimeBase_SysTick_Handler"), {kSysTick}},
        {QStringLiteral("TimeBase_TMR1_TMR10_Handler"), {QStringLiteral("TMR1"), QStringLiteral("TMR10")}},
        {QStringLiteral("TimeBase_TMR1_Handler"), {QStringLiteral("TMR1")}},
        {QStringLiteral("TimeBase_TMR2_Handler"), {QStringLiteral("TMR2")}},
        {QStringLiteral("TimeBase_TMR3_Handler"), {QStringLiteral("TMR3")}},
        {QStringLiteral("TimeBase_TMR4_Handler"), {QStringLiteral("TMR4")}},
        {QStringLiteral("TimeBase_TMR5_Handler"), {QStringLiteral("TMR5")}},
        {QStringLiteral("TimeBase_TMR6_Handler"), {QStringLiteral("TMR6")}},
        {QStringLiteral("TimeBase_TMR7_Handler"), {QStringLiteral("TMR7")}},
        {QStringLiteral("TimeBase_TMR8_TMR13_Handler"), {QStringLiteral("TMR8"), QStringLiteral("TMR13")}},
        {QStringLiteral("TimeBase_TMR8_Handler"), {QStringLiteral("TMR8")}},
        {QStringLiteral("TimeBase_TMR9_Handler"), {QStringLiteral("TMR9")}},
        {QStringLiteral("TimeBase_TMR11_Handler"), {QStringLiteral("TMR11")}},
        {QStringLiteral("TimeBase_TMR12_Handler"), {QStringLiteral("TMR12")}},
        {QStringLiteral("TimeBase_TMR13_Handler"), {QStringLiteral("TMR13")}},
        {QStringLiteral("TimeBase_TMR14_Handler"), {QStringLiteral("TMR14")}},
        {QStringLiteral("TimeBase_TMR15_Handler"), {QStringLiteral("TMR15")}},
        {QStringLiteral("TimeBase_TMR16_Handler"), {QStringLiteral("TMR16")}},
        {QStringLiteral("TimeBase_TMR17_Handler"), {QStringLiteral("TMR17")}},
        {QStringLiteral("TimeBase_TMR20_Handler"), {QStringLiteral("TMR20")}},
    };
    QList<Row> rows;
    // The argument holds section names, not timer names. Walking the full table instead of the
    // argument gives the rows the table's order whatever order the caller wrote, and a name given
    // twice still yields one row. A misspelt name matches nothing and its row is left out without
    // any error.
    for (const Row &row : all)
        if (timers.contains(row.first))
            rows << row;
    return rows;
}

// Turns timer numbers into names and keeps their order: {2, 13} gives "TMR2", "TMR13". An empty
// list gives an empty list.
QStringList Timers(std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << QStringLiteral("TMR") + QString::number(n);
    return names;
}

// The first list holds the timers on APB1, the second those on APB2, and the third member the
// handler sections. All eleven timers have a handler here: TMR10 has no section of its own because
// it shares TMR1's. The table is built on the first call and lives until the program ends, so the
// forms can keep its address.
const TimeBaseTables &C512TimeBase()
{
    static const TimeBaseTables tables = {
        Timers({2, 3, 4, 6, 7, 13, 14}), Timers({1, 9, 10, 11}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_TMR10_Handler", "TimeBase_TMR2_Handler",
                     "TimeBase_TMR3_Handler", "TimeBase_TMR4_Handler", "TimeBase_TMR6_Handler",
                     "TimeBase_TMR7_Handler", "TimeBase_TMR9_Handler", "TimeBase_TMR11_Handler",
                     "TimeBase_TMR13_Handler", "TimeBase_TMR14_Handler"})};
    return tables;
}

// TMR13 is on APB1 and TMR8 on APB2, yet both count in the one section
// TimeBase_TMR8_TMR13_Handler, so the bus lists cannot be derived from the sections or the other
// way round. The C680 row points to this same table, so a change here reaches both families.
const TimeBaseTables &C536ETimeBase()
{
    static const TimeBaseTables tables = {
        Timers({2, 3, 4, 5, 6, 7, 12, 13, 14}), Timers({1, 8, 9, 10, 11}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_TMR10_Handler", "TimeBase_TMR2_Handler",
                     "TimeBase_TMR3_Handler", "TimeBase_TMR4_Handler", "TimeBase_TMR5_Handler",
                     "TimeBase_TMR6_Handler", "TimeBase_TMR7_Handler", "TimeBase_TMR8_TMR13_Handler",
                     "TimeBase_TMR9_Handler", "TimeBase_TMR11_Handler", "TimeBase_TMR12_Handler",
                     "TimeBase_TMR14_Handler"})};
    return tables;
}

// TMR8 counts alone in its overflow handler.
const TimeBaseTables &C570TimeBase()
{
    // With no TMR13 in the family the shared TMR8_TMR13 section does not fit, so TMR8 takes the
    // row that names it alone.
    static const TimeBaseTables tables = {
        Timers({2, 3, 4, 5}), Timers({1, 8, 9, 10, 11}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_TMR10_Handler", "TimeBase_TMR2_Handler",
                     "TimeBase_TMR3_Handler", "TimeBase_TMR4_Handler", "TimeBase_TMR5_Handler",
                     "TimeBase_TMR8_Handler", "TimeBase_TMR9_Handler", "TimeBase_TMR11_Handler"})};
    return tables;
}

// The C536E tables with TMR20 on APB2, counting in its own overflow handler.
const TimeBaseTables &C650TimeBase()
{
    static const TimeBaseTables tables = {
        Timers({2, 3, 4, 5, 6, 7, 12, 13, 14}), Timers({1, 8, 9, 10, 11, 20}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_TMR10_Handler", "TimeBase_TMR2_Handler",
                     "TimeBase_TMR3_Handler", "TimeBase_TMR4_Handler", "TimeBase_TMR5_Handler",
                     "TimeBase_TMR6_Handler", "TimeBase_TMR7_Handler", "TimeBase_TMR8_TMR13_Handler",
                     "TimeBase_TMR9_Handler", "TimeBase_TMR11_Handler", "TimeBase_TMR12_Handler",
                     "TimeBase_TMR14_Handler", "TimeBase_TMR20_Handler"})};
    return tables;
}

// The C570's buses and handler sections without TMR8.
const TimeBaseTables &C574TimeBase()
{
    static const TimeBaseTables tables = {
        Timers({2, 3, 4, 5}), Timers({1, 9, 10, 11}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_TMR10_Handler", "TimeBase_TMR2_Handler",
                     "TimeBase_TMR3_Handler", "TimeBase_TMR4_Handler", "TimeBase_TMR5_Handler",
                     "TimeBase_TMR9_Handler", "TimeBase_TMR11_Handler"})};
    return tables;
}

// Each of the seven timers has its own section, TMR1 included, as there is no TMR10 to share with.
// The APB1 list keeps the order 3, 6, 4 as written, while the handler rows come out as TMR3, TMR4,
// TMR6 because HandlerRows sorts them by its table.
const TimeBaseTables &C611TimeBase()
{
    static const TimeBaseTables tables = {
        Timers({3, 6, 4}), Timers({1, 15, 16, 17}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_Handler", "TimeBase_TMR3_Handler",
                     "TimeBase_TMR4_Handler", "TimeBase_TMR6_Handler", "TimeBase_TMR15_Handler",
                     "TimeBase_TMR16_Handler", "TimeBase_TMR17_Handler"})};
    return tables;
}

// TMR5 runs on APB1 but no interrupt handler of the family counts its ticks.
const TimeBaseTables &C618TimeBase()
{
    // TMR5 therefore stands in the APB1 list without a handler row, so code that looks up a
    // section for a timer of the bus lists must be ready to find none. TMR13 has its own section
    // because the family has no TMR8.
    static const TimeBaseTables tables = {
        Timers({2, 3, 4, 5, 6, 7, 12, 13, 14}), Timers({1, 9, 10, 11}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_TMR10_Handler", "TimeBase_TMR2_Handler",
                     "TimeBase_TMR3_Handler", "TimeBase_TMR4_Handler", "TimeBase_TMR6_Handler",
                     "TimeBase_TMR7_Handler", "TimeBase_TMR9_Handler", "TimeBase_TMR11_Handler",
                     "TimeBase_TMR12_Handler", "TimeBase_TMR13_Handler", "TimeBase_TMR14_Handler"})};
    return tables;
}

// Ten timers and ten timer sections, one each, besides SysTick; TMR1 stands alone because the
// family has no TMR10.
const TimeBaseTables &C620TimeBase()
{
    static const TimeBaseTables tables = {
        Timers({2, 3, 6, 7, 13, 14}), Timers({1, 15, 16, 17}),
        HandlerRows({"TimeBase_SysTick_Handler", "TimeBase_TMR1_Handler", "TimeBase_TMR2_Handler",
                     "TimeBase_TMR3_Handler", "TimeBase_TMR6_Handler", "TimeBase_TMR7_Handler",
                     "TimeBase_TMR13_Handler", "TimeBase_TMR14_Handler", "TimeBase_TMR15_Handler",
                     "TimeBase_TMR16_Handler", "TimeBase_TMR17_Handler"})};
    return tables;
}

// A kind belongs in one row only: the lookup stops at the first row that lists it, so a second
// entry would have no effect.
struct FormRow {
    QList<int> kinds;
    FamilyForm form;
};

// Starts from the defaults of FamilyForm and lets set change them, so a row states only where its
// family differs, and a changed default reaches every row that does not set that field. set is
// called at once and must not be empty.
FamilyForm Form(std::function<void(FamilyForm &)> set)
{
    FamilyForm form;
    set(form);
    return form;
}

// The rows are built once, on the first call, and never change afterwards; FamilyFormOf hands out
// references into them, which stay valid until the program ends.
const QList<FormRow> &FormRows()
{
    static const QList<FormRow> rows = {
        {{CHIP_C516, CHIP_C512, CHIP_C697}, Form([](F &f) {
             f.timeBase = &C512TimeBase();
             f.usb = F::UsbLayout::TwoCoresFsHs;
         })},
        {{CHIP_C536E, CHIP_C539, CHIP_V536E}, Form([](F &f) {
             f.pins = F::PinRouting::RemapGroups;
             f.dmaRouting = F::DmaRouting::Flexible;
             f.dmaNaming = F::DmaPeripheralNaming::I2sExtAware;
             f.timeBase = &C536ETimeBase();
             f.adc = F::AdcChain::SeveralConverters;
             f.dacInterruptBlock = false;
             f.usb = F::UsbLayout::DeviceOnly;
         })},
        {{CHIP_C570}, Form([](F &f) {
             f.pins = F::PinRouting::RemapGroups;
             f.dmaRouting = F::DmaRouting::Flexible;
             f.timeBase = &C570TimeBase();
             f.adc = F::AdcChain::SeveralConverters;
             f.usb = F::UsbLayout::DeviceOnly;
         })},
        {{CHIP_C574, CHIP_RX574}, Form([](F &f) {
             f.pins = F::PinRouting::RemapGroups;
             f.dmaRouting = F::DmaRouting::Flexible;
             f.timeBase = &C574TimeBase();
             f.adc = F::AdcChain::SeveralConverters;
             f.usb = F::UsbLayout::OneOtg;
             f.can1OwnLines = true;
             f.adcRemapTimer = QStringLiteral("TMR1");
             f.adcCombineMode = false;
             f.rtosPort = QStringLiteral("ARM_CM3");
         })},
        {{CHIP_C611, CHIP_C615}, Form([](F &f) {
             f.timeBase = &C611TimeBase();
             f.dmaRouting = F::DmaRouting::PlainWithRemap;
             f.dma2Channels = 0;
             f.dmaRemapBlocks = Dma1RemapBlocks(7);
             f.adc = F::AdcChain::ConvertFailBlocks;
             f.timers = F::TimerForm::Ch4cOwnSteps;
             f.cmp = F::CmpForm::BlankingFilter;
             // The row serves both kinds but only CHIP_C615 is listed here, so an emitter has to
             // check the chip kind against this list; having the form is not enough to tell.
             f.canFdKinds = {CHIP_C615};
             f.canFdBlockTag = QStringLiteral("c615_param");
             f.canIrqBlocksNamed = true;
         })},
        {{CHIP_C618, CHIP_V618}, Form([](F &f) {
             f.timeBase = &C618TimeBase();
             f.usb = F::UsbLayout::OneOtg;
             f.adc = F::AdcChain::CommonBlockWideSequence;
             f.timers = F::TimerForm::BreakFilter;
             f.hostCdcWeak = F::WeakMarker::ToLower;
             f.dacInterruptBlock = false;   // as the C68x's, its DAC blocks have no TMR6 interrupt section
         })},
        {{CHIP_C620}, Form([](F &f) {
             f.rtosPort = QStringLiteral("ARM_CM3");
             f.dmaRouting = F::DmaRouting::PlainWithRemap;
             // Same routing and channel count as the C611 row, but dmaRemapBlocks is left at its
             // default here.
             f.dma2Channels = 0;
             f.adc = F::AdcChain::ClockUnitDivider;
             f.timeBase = &C620TimeBase();
             f.usb = F::UsbLayout::OneOtg;
             f.hostCdcWeak = F::WeakMarker::ToLower;
         })},
        {{CHIP_C650, CHIP_C652}, Form([](F &f) {
             // The assignment replaces the default list of controllers, it does not add to it, so
             // both names have to be given.
             f.dmaControllers = QStringList{QStringLiteral("DMA"), QStringLiteral("EDMA")};
             f.timeBase = &C650TimeBase();
             f.timers = F::TimerForm::InputRemaps;
             f.adc = F::AdcChain::CommonBlock;
             f.dmaNaming = F::DmaPeripheralNaming::ExtByRequestName;
             f.adcDmaByCommonMode = true;
             f.xmcNineBanks = true;
             f.usb = F::UsbLayout::TwoFullSpeedPorts;
             f.dacInterruptBlock = false;   // the family's DAC blocks have no TMR6 interrupt section
             f.lwipIncludePaths = QStringList{QStringLiteral("port"), QStringLiteral("src/apps/ping"),
                                              QStringLiteral("port/arch"), QStringLiteral("src/include"),
                                              QStringLiteral("src/include/lwip")};
         })},
        {{CHIP_C680, CHIP_C681, CHIP_C683}, Form([](F &f) {
             f.dmaNaming = F::DmaPeripheralNaming::I2sExtAware;
             f.timeBase = &C536ETimeBase();   // the same buses and handler sections
             f.usb = F::UsbLayout::OneOtg;
             f.hostCdcWeak = F::WeakMarker::ToLower;
             // CHIP_C680 shares the row but is left out of this list, so the three kinds differ
             // here despite their common form.
             f.canFdKinds = {CHIP_C681, CHIP_C683};
             f.adc = F::AdcChain::EdgeTriggers;
             f.dacInterruptBlock = false;   // the family's DAC blocks have no TMR6 interrupt section
         })},
    };
    return rows;
}

} // namespace

// Returns the form for a chip kind, as a reference that stays valid for the whole run. A kind that
// no profile and no row lists, and CHIP_UNKNOWN in any case, gets a form with the defaults alone,
// so callers need no check for a missing form.
const FamilyForm &FamilyFormOf(int chipKind)
{
    static const FamilyForm none;
    // The profiles are asked before the rows, so for a kind listed in both the profile decides and
    // an edit to its row here changes nothing.
    for (const FamilyProfile *profile : {&ProfileD240D244(), &ProfileE033(), &ProfileC610()})
        if (chipKind != CHIP_UNKNOWN && profile->kinds.contains(chipKind))
            return profile->form;
    // Reached only when no profile lists the kind, so the rows and their time-base tables are
    // first built by such a lookup.
    for (const FormRow &row : FormRows())
        if (chipKind != CHIP_UNKNOWN && row.kinds.contains(chipKind))
            return row.form;
    return none;
}
