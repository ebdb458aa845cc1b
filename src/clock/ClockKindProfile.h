#pragma once

#include "chipdb/ChipKind.h"

// What sets one chip kind's clock tree apart from the others, as one row of data. The clock model reads
// its rules from here instead of testing kinds in every operation.

enum class PllGroup {
    None,       // no clock page
    Multiplier, // PLL output = input x pllMult
    Mode,       // pllMode picks multiplier (0) or M/N/FR (1)
    MnFr,       // input x N / (M x FR)
    MnFpFu,     // input x N / (M x FP), USB from input x N / (M x FU)
};

// Consumers that need the PLL besides the system clock.
enum PllConsumer : unsigned {
    UsesClkoutPllDiv = 0x01,  // single clock output with select 8 or 9
    UsesClkoutPll = 0x02,     // single clock output with select 10
    UsesUsb = 0x04,           // USB clocked from the PLL
    UsesCan1Pll = 0x08,       // CAN1 with select 1
    UsesAdcPll = 0x10,        // ADC with select 1
    UsesI2sf5Pllp = 0x20,     // I2SF5 with select 0
    UsesAnyCanPllOrPclk = 0x40, // each enabled CAN with select 1 or 2
    UsesClkout12 = 0x80,      // clock output 1 with select 3, clock output 2 with select 2
};

// Steps of the clock-configuration chain, in the order a kind lists them.
enum class ClockStep {
    FlashPsr,
    Ldo,
    EnableLext,
    EnableLick,
    EnableHext,
    HextBypass,
    EnableHick,
    EnableHextDiv,
    EnablePll,
    AutoStepMode,
    PllSysclock,
    HextSysclock,
    HickSysclock,
    Ahb,
    Apb1,
    Apb2,
    Apb3,
    FlashClockDiv,
    Comment,
};

// LDO voltage rule: 1V3 above v13Above (and at most v13AtMost), else 1V2 above v12Above, else 1V1.
struct LdoRule {
    bool listed;
    double v13Above;
    double v13AtMost;
    double v12Above;
};

struct ClockKindProfile {
    ChipKind kind;
    int maxSclk;            // MHz; also what the factor searches aim below
    PllGroup group;
    bool sclkDividers;      // HEXT and HICK reach the system clock through sclkHextDiv / sclkHickDiv
    bool halvedPll;         // system clock = PLL output / 2
    bool hasUsb;
    bool hasApb3;
    bool apbHalfLimit;      // APB1/APB2 forced to divider 2 above maxSclk / 2
    bool apb1Above120;      // APB1 forced to divider 2 when AHB is above 120 MHz
    bool adcFromAhb;        // ADC clocked from AHB instead of APB2
    double vcoLimit;        // MHz
    double usbDivMin;       // range of usbDiv (or pllFu) when re-derived from the system clock
    double usbDivMax;
    unsigned pllConsumers;  // PllConsumer bits
    bool usbDivNamed;       // GetUSBDiv names the divider (otherwise always the first entry)
    bool canUsesPllu;       // CAN select 1 is the PLL's U output
    bool clkoutHick48;      // clock-output select 3 is HICK48
    int clkoutMuxPin2;      // GPIO mux number of clock-output pin 2 (0: default)
    int clkoutMuxPin3;      // GPIO mux number of clock-output pin 3 (0: default)
    bool clkoutMuxConfig;   // the clock-output function sets the pin multiplexer
    bool dualClkout;        // two numbered clock outputs instead of one
    bool flashCommentLine;  // the comment block names the flash wait cycles
    LdoRule ldo;
    const ClockStep *steps; // step chain of the clock configuration code
    int stepCount;

    bool isMn() const { return group == PllGroup::MnFr || group == PllGroup::MnFpFu; }
    bool isFpFu() const { return group == PllGroup::MnFpFu; }
};

// The row of kind; a row of group None (maximum 0, no steps) for a kind without a clock page.
const ClockKindProfile &ClockProfileOf(int chipKind);

// Every kind that has a clock page, in the order of the chip kind table.
const ClockKindProfile *ClockProfiles(int *count);
