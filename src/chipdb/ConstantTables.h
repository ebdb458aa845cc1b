#pragma once

#include <QString>

#include <cstddef>

// Firmware-library macro names that the generated clock code passes as arguments. Each table is a
// constant array, initialised before main runs and never changed; one definition serves the program.
// The clock model picks entries by position or by the number written in the entry's name.

extern const char *const AdcDivNames[8];
extern const char *const AdcClockSourceNames[2];
extern const char *const AhbDivNames[9];
extern const char *const Apb1DivNames[5];
extern const char *const Apb2DivNames[5];
extern const char *const Apb3DivNames[5];
extern const char *const CanClockSourceNames[4];
extern const char *const Clkout1SourceNames[4];
extern const char *const Clkout2SourceNames[8];
extern const char *const ClkoutDiv1Names[5];
extern const char *const ClkoutDiv2Names[9];
extern const char *const ClkoutDivNames[9];
extern const char *const ClkoutSourceNames[13];
extern const char *const ClkoutIndexNames[2];
extern const char *const ErtcHextDivNames[30];
extern const char *const ErtcClockSourceNames[3];
extern const char *const FlashClockDivNames[2];
extern const char *const FlashWaitCycleNames[8];
extern const char *const HextSclkDivNames[6];
extern const char *const HickSclkDivNames[5];
extern const char *const I2cClockSourceNames[4];
extern const char *const I2sf5ClockSourceNames[4];
extern const char *const LdoOutputNames[3];
extern const char *const RtcClockSourceNames[3];
extern const char *const UsartClockSourceNames[5];
extern const char *const UsbDivNames[17];
extern const char *const UsbClockSourceNames[2];
extern const char *const UsbClockSourcePlluNames[2];
extern const char *const GpioPinNames[17];
extern const char *const GpioPortClockNames[8];
extern const char *const GpioPortNames[8];
extern const char *const GpioMuxNames[16];
extern const char *const GpioPinSourceNames[16];
extern const char *const HextDivPrefix;
extern const char *const PllFpNames[16];
extern const char *const PllFrNames[6];
extern const char *const PllFuNames[7];
extern const char *const PllMultPrefix;
extern const char *const PllOutputRangeNames[2];
extern const char *const PllSourceNames[3];

// The number after the last "_" of a name ("CRM_PLL_FU_13" gives 13); -1 when there is none.
int TrailingNumberOfName(const char *name);

// Position of the entry whose trailing number equals value; -1 when no entry has it.
int PositionOfNumber(const char *const *table, std::size_t count, int value);

// The entry at position, or position 0 for a position outside the table.
template <std::size_t N>
QString NameAt(const char *const (&table)[N], int position)
{
    return QLatin1String(table[(position >= 0 && std::size_t(position) < N) ? std::size_t(position) : 0]);
}

// The entry whose name carries value as its number, or position 0 when no entry does.
template <std::size_t N>
QString NameOfNumber(const char *const (&table)[N], int value)
{
    return NameAt(table, PositionOfNumber(table, N, value));
}
