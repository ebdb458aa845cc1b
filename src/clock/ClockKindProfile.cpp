/*
 * Builds one constant row of clock rules per chip kind and hands the rows out singly by kind or as
 * one array. A table row starts in base(), goes through a family function that overrides what
 * differs, and is tied to its step chain by setChain. The table is built on first use and not
 * changed afterwards, so references and pointers into it hold for the rest of the run. The clock
 * model reads its limits, PLL rules and voltage thresholds from a row instead of testing the kind
 * itself.
 */
#include "ClockKindProfile.h"

#include <limits>
#include <vector>

namespace {

using S = ClockStep;

// Step chains of the clock configuration code; kinds of one family share a chain.
const ClockStep kChainC536E[] = {S::EnableLext,  S::EnableLick,   S::EnableHext,   S::HextBypass,  S::EnableHick,
                                 S::EnableHextDiv, S::EnablePll,  S::AutoStepMode, S::PllSysclock, S::HextSysclock,
                                 S::HickSysclock, S::Ahb,         S::Apb1,         S::Apb2,        S::Comment};
// The C536E chain without EnableHextDiv; multiplierKind picks between the two by its hextDivStep
// argument.
const ClockStep kChainC570[] = {S::EnableLext,   S::EnableLick,   S::EnableHext,  S::HextBypass,
                                S::EnableHick,   S::EnablePll,    S::AutoStepMode, S::PllSysclock,
                                S::HextSysclock, S::HickSysclock, S::Ahb,         S::Apb1,
                                S::Apb2,         S::Comment};
// FlashPsr leads here, and HextBypass comes before EnableHext, the reverse of the two chains
// above.
const ClockStep kChainC574[] = {S::FlashPsr,     S::EnableLext,   S::EnableLick,   S::HextBypass,  S::EnableHext,
                                S::EnableHick,   S::EnablePll,    S::AutoStepMode, S::PllSysclock, S::HextSysclock,
                                S::HickSysclock, S::Ahb,          S::Apb1,         S::Apb2,        S::Comment};
const ClockStep kChainC610[] = {S::FlashPsr,     S::EnableLext,   S::HextBypass,   S::EnableHext,  S::EnableHick,
                                S::EnableLick,   S::EnablePll,    S::AutoStepMode, S::PllSysclock, S::HextSysclock,
                                S::HickSysclock, S::Ahb,          S::Apb1,         S::Apb2,        S::Comment};
// The C610 order with Ldo inserted after FlashPsr.
const ClockStep kChainC618[] = {S::FlashPsr,    S::Ldo,          S::EnableLext,   S::HextBypass,
                                S::EnableHext,  S::EnableHick,   S::EnableLick,   S::EnablePll,
                                S::AutoStepMode, S::PllSysclock, S::HextSysclock, S::HickSysclock,
                                S::Ahb,         S::Apb1,         S::Apb2,         S::Comment};
const ClockStep kChainC611[] = {S::FlashPsr,    S::Ldo,          S::EnableLext,   S::HextBypass,
                                S::EnableHext,  S::EnableHick,   S::EnableLick,   S::EnablePll,
                                S::AutoStepMode, S::PllSysclock, S::HextSysclock, S::HickSysclock,
                                S::Ahb,         S::Apb1,         S::Apb2,         S::Apb3,
                                S::Comment};
// Same order as the C618 chain, but with no AutoStepMode step.
const ClockStep kChainE033[] = {S::FlashPsr,    S::Ldo,          S::EnableLext,   S::HextBypass,
                                S::EnableHext,  S::EnableHick,   S::EnableLick,   S::EnablePll,
                                S::PllSysclock, S::HextSysclock, S::HickSysclock, S::Ahb,
                                S::Apb1,        S::Apb2,         S::Comment};
const ClockStep kChainC680[] = {S::FlashPsr,    S::Ldo,          S::EnableLext,   S::EnableLick,
                                S::EnableHext,  S::HextBypass,   S::EnableHick,   S::EnablePll,
                                S::AutoStepMode, S::PllSysclock, S::HextSysclock, S::HickSysclock,
                                S::Ahb,         S::Apb1,         S::Apb2,         S::Apb3,
                                S::Comment};
// Starts at Ldo with no FlashPsr step; FlashClockDiv follows the bus dividers.
const ClockStep kChainC650[] = {S::Ldo,          S::EnableLext,   S::EnableLick,   S::EnableHext,
                                S::HextBypass,   S::EnableHick,   S::EnablePll,    S::AutoStepMode,
                                S::PllSysclock,  S::HextSysclock, S::HickSysclock, S::Ahb,
                                S::Apb1,         S::Apb2,         S::FlashClockDiv, S::Comment};

// As a threshold that a clock must exceed, infinity is out of reach, so that voltage is not
// chosen; as v13AtMost it means there is no upper limit.
constexpr double kNever = std::numeric_limits<double>::infinity();
// Any finite clock lies above this, so a rule with it in v12Above does not fall through to 1V1.
constexpr double kAlways = -std::numeric_limits<double>::infinity();
constexpr LdoRule kNoLdo = {false, kNever, kNever, kNever};

// Taking the array by reference lets N be deduced, so steps and stepCount cannot disagree. Only
// the pointer is stored: the chain must outlive the row, as the arrays at namespace level do.
template <int N>
void setChain(ClockKindProfile &p, const ClockStep (&chain)[N])
{
    p.steps = chain;
    p.stepCount = N;
}

// The rule every kind follows unless its row says otherwise.
ClockKindProfile base(ChipKind kind, int maxSclk, PllGroup group)
{
    // Value-initialised, so a flag or mux number not set below is false or 0 and the family
    // functions need to name only what differs.
    ClockKindProfile p{};
    p.kind = kind;
    p.maxSclk = maxSclk;
    p.group = group;
    p.hasUsb = true;
    p.vcoLimit = 1000.0;
    p.usbDivMin = 1.0;
    p.usbDivMax = 4.0;
    p.pllConsumers = UsesClkoutPllDiv | UsesUsb;
    p.usbDivNamed = true;
    p.clkoutMuxConfig = true;
    // MnFr kinds start without the line; c618Kind and d240Kind turn it on, c650Kind leaves it off.
    p.flashCommentLine = group == PllGroup::Mode || group == PllGroup::MnFpFu;
    p.ldo = kNoLdo;
    // A row keeps this null chain until setChain is called, so a family function that skips the
    // call yields a kind without steps.
    p.steps = nullptr;
    p.stepCount = 0;
    return p;
}

ClockKindProfile multiplierKind(ChipKind kind, int maxSclk, bool hextDivStep)
{
    ClockKindProfile p = base(kind, maxSclk, PllGroup::Multiplier);
    // With maxSclk 240, an APB bus running above 120 MHz at divider 1 is moved to divider 2.
    p.apbHalfLimit = true;
    p.clkoutMuxConfig = false;
    if (hextDivStep)
        setChain(p, kChainC536E);
    else
        setChain(p, kChainC570);
    return p;
}

ClockKindProfile modeKind(ChipKind kind, int maxSclk)
{
    return base(kind, maxSclk, PllGroup::Mode);
}

ClockKindProfile c574Kind(ChipKind kind)
{
    ClockKindProfile p = modeKind(kind, 150);
    p.apbHalfLimit = true;
    p.clkoutMuxConfig = false;
    setChain(p, kChainC574);
    return p;
}

ClockKindProfile c618Kind(ChipKind kind)
{
    ClockKindProfile p = base(kind, 150, PllGroup::MnFr);
    p.sclkDividers = true;
    p.halvedPll = true;
    p.apb1Above120 = true;
    p.usbDivMin = 2.0;
    // Twice the default range, because the PLL runs at double the system clock: at 96 MHz the PLL
    // gives 192 MHz, and divider 4 yields 48 MHz.
    p.usbDivMax = 8.0;
    p.pllConsumers = UsesClkoutPll | UsesUsb | UsesAdcPll;
    p.flashCommentLine = true;
    // 1V3 above 120 MHz, 1V2 above 64 and up to 120, 1V1 at 64 or below.
    p.ldo = {true, 120, kNever, 64};
    setChain(p, kChainC618);
    return p;
}

ClockKindProfile c650Kind(ChipKind kind)
{
    ClockKindProfile p = base(kind, 288, PllGroup::MnFr);
    p.apbHalfLimit = true;
    p.vcoLimit = 1200.0;
    p.usbDivMax = 7.0;
    // The single-output bits are left out because these kinds have two numbered outputs, whose
    // selects UsesClkout12 tests.
    p.pllConsumers = UsesUsb | UsesClkout12;
    p.dualClkout = true;
    p.ldo = {true, 240, kNever, 144};
    setChain(p, kChainC650);
    return p;
}

ClockKindProfile fpFuKind(ChipKind kind, int maxSclk)
{
    ClockKindProfile p = base(kind, maxSclk, PllGroup::MnFpFu);
    p.sclkDividers = true;
    // These bound pllFu rather than usbDiv. FU divides the VCO, not the PLL output: 768 MHz with
    // FU 16 gives 48 MHz.
    p.usbDivMin = 11;
    p.usbDivMax = 20;
    p.pllConsumers = UsesClkoutPll | UsesUsb | UsesI2sf5Pllp;
    return p;
}

ClockKindProfile c512Kind(ChipKind kind)
{
    ClockKindProfile p = fpFuKind(kind, 216);
    p.apb1Above120 = true;
    p.ldo = {true, 192, kNever, 108};
    setChain(p, kChainC618);
    return p;
}

ClockKindProfile c680Kind(ChipKind kind)
{
    ClockKindProfile p = fpFuKind(kind, 192);
    p.hasApb3 = true;
    // Applies in full to typed factors; while USB runs from the PLL, the searches stop at 960 MHz
    // (see VcoLimit).
    p.vcoLimit = 1200.0;
    // Added with |= so that the clock-output, USB and I2SF5 consumers from fpFuKind stay in force.
    p.pllConsumers |= UsesAnyCanPllOrPclk;
    p.canUsesPllu = true;
    p.ldo = {true, 160, kNever, 108};
    setChain(p, kChainC680);
    return p;
}

ClockKindProfile d240Kind(ChipKind kind)
{
    ClockKindProfile p = base(kind, 180, PllGroup::MnFr);
    p.sclkDividers = true;
    p.hasApb3 = true;
    p.pllConsumers = UsesCan1Pll | UsesClkoutPll;
    p.flashCommentLine = true;
    // 1V3 applies only above 150 and up to 180 MHz; a clock of 150 or less gets 1V2, and so does
    // one beyond 180.
    p.ldo = {true, 150, 180, kAlways};
    setChain(p, kChainC611);
    return p;
}

// PLL-mode kinds without USB whose clock output 2 takes multiplexer 5.
ClockKindProfile noUsbModeKind(ChipKind kind, int maxSclk)
{
    ClockKindProfile p = modeKind(kind, maxSclk);
    p.hasUsb = false;
    p.pllConsumers = UsesClkoutPllDiv;
    p.usbDivNamed = false;
    p.clkoutMuxPin2 = 5;
    return p;
}

ClockKindProfile c610Kind()
{
    ClockKindProfile p = noUsbModeKind(CHIP_C610, 120);
    setChain(p, kChainC610);
    return p;
}

ClockKindProfile c620Kind()
{
    // Built on modeKind rather than noUsbModeKind, so USB and its PLL consumer bit stay on.
    ClockKindProfile p = modeKind(CHIP_C620, 96);
    p.clkoutMuxPin2 = 5;
    p.clkoutMuxPin3 = 3;
    setChain(p, kChainC610);
    return p;
}

ClockKindProfile e033Kind()
{
    ClockKindProfile p = noUsbModeKind(CHIP_E033, 80);
    p.clkoutMuxPin3 = 3;
    // 1V3 is out of reach here: 1V2 above 32 MHz, otherwise 1V1.
    p.ldo = {true, kNever, kNever, 32};
    setChain(p, kChainE033);
    return p;
}

ClockKindProfile c611Kind(ChipKind kind)
{
    ClockKindProfile p = modeKind(kind, 180);
    p.hasUsb = false;
    p.hasApb3 = true;
    p.adcFromAhb = true;
    p.pllConsumers = UsesClkoutPllDiv | UsesCan1Pll;
    p.clkoutHick48 = true;
    p.clkoutMuxPin2 = 5;
    p.ldo = {true, 150, kNever, kAlways};
    setChain(p, kChainC611);
    return p;
}

const std::vector<ClockKindProfile> &table()
{
    // The row order is visible outside through ClockProfiles, so a new kind has to go in at its
    // place in the chip kind table.
    static const std::vector<ClockKindProfile> rows = {
        multiplierKind(CHIP_C570, 200, false),
        c574Kind(CHIP_C574),
        multiplierKind(CHIP_C536E, 240, true),
        multiplierKind(CHIP_C539, 240, true),
        c610Kind(),
        c650Kind(CHIP_C650),
        c650Kind(CHIP_C652),
        c620Kind(),
        e033Kind(),
        c574Kind(CHIP_RX574),
        c618Kind(CHIP_C618),
        c512Kind(CHIP_C516),
        c512Kind(CHIP_C512),
        c680Kind(CHIP_C680),
        c680Kind(CHIP_C681),
        c680Kind(CHIP_C683),
        multiplierKind(CHIP_V536E, 200, true),
        d240Kind(CHIP_D240),
        d240Kind(CHIP_D244),
        c618Kind(CHIP_V618),
        c512Kind(CHIP_C697),
        c611Kind(CHIP_C611),
        c611Kind(CHIP_C615),
    };
    return rows;
}

} // namespace

const ClockKindProfile &ClockProfileOf(int chipKind)
{
    // Compared as int, so a number that is no enumerator simply matches no row.
    for (const ClockKindProfile &p : table())
        if (int(p.kind) == chipKind)
            return p;
    // Handed out by reference like the table rows, so it needs static storage as well.
    static const ClockKindProfile none = base(CHIP_UNKNOWN, 0, PllGroup::None);
    return none;
}

const ClockKindProfile *ClockProfiles(int *count)
{
    *count = int(table().size());
    // The pointer stays valid because the vector is not resized after construction. The count
    // argument must not be null.
    return table().data();
}
