/*
 * Holds the firmware's constant names as fixed text tables, with two helpers that tie a name to
 * the number it ends in. TrailingNumberOfName parses the digits after the last underscore, and
 * PositionOfNumber scans a table with it to turn a number into an index. Tables whose names end in
 * words, or in a half step, have to be addressed by position instead, so the order of their
 * entries matters. Nothing here changes at run time.
 */
#include "ConstantTables.h"

#include <cstring>

// The dividers are not evenly spaced: 8 is at index 5 and 16 at index 7, so an index can't be
// computed from the divider. The array sizes in this file are written out, so an extra name fails
// to compile, while a missing one leaves a null entry at the end.
const char *const AdcDivNames[8] = {"CRM_ADC_DIV_2", "CRM_ADC_DIV_3", "CRM_ADC_DIV_4",  "CRM_ADC_DIV_5",
                                    "CRM_ADC_DIV_6", "CRM_ADC_DIV_8", "CRM_ADC_DIV_12", "CRM_ADC_DIV_16"};
const char *const AdcClockSourceNames[2] = {"CRM_ADC_CLOCK_SOURCE_HCLK", "CRM_ADC_CLOCK_SOURCE_PLLCLK"};
// There is no divide by 32: the entries are powers of two up to 16 at index 4, then jump to 64 at
// index 5. Shifting 1 by the index is therefore right only for the first five.
const char *const AhbDivNames[9] = {"CRM_AHB_DIV_1",  "CRM_AHB_DIV_2",   "CRM_AHB_DIV_4",
                                    "CRM_AHB_DIV_8",  "CRM_AHB_DIV_16",  "CRM_AHB_DIV_64",
                                    "CRM_AHB_DIV_128", "CRM_AHB_DIV_256", "CRM_AHB_DIV_512"};
// The 1 in "APB1" doesn't disturb the number lookup, since only the text after the last underscore
// is parsed: "CRM_APB1_DIV_16" gives 16.
const char *const Apb1DivNames[5] = {"CRM_APB1_DIV_1", "CRM_APB1_DIV_2", "CRM_APB1_DIV_4", "CRM_APB1_DIV_8",
                                     "CRM_APB1_DIV_16"};
const char *const Apb2DivNames[5] = {"CRM_APB2_DIV_1", "CRM_APB2_DIV_2", "CRM_APB2_DIV_4", "CRM_APB2_DIV_8",
                                     "CRM_APB2_DIV_16"};
const char *const Apb3DivNames[5] = {"CRM_APB3_DIV_1", "CRM_APB3_DIV_2", "CRM_APB3_DIV_4", "CRM_APB3_DIV_8",
                                     "CRM_APB3_DIV_16"};
const char *const CanClockSourceNames[4] = {"CRM_CAN_CLOCK_SOURCE_HEXT", "CRM_CAN_CLOCK_SOURCE_PLL",
                                            "CRM_CAN_CLOCK_SOURCE_PCLK", "CRM_CAN_CLOCK_SOURCE_PLLU"};
const char *const Clkout1SourceNames[4] = {"CRM_CLKOUT1_HICK", "CRM_CLKOUT1_LEXT", "CRM_CLKOUT1_HEXT",
                                           "CRM_CLKOUT1_PLL"};
const char *const Clkout2SourceNames[8] = {"CRM_CLKOUT2_SCLK", "CRM_CLKOUT2_HEXT", "CRM_CLKOUT2_PLL",
                                           "CRM_CLKOUT2_USB",  "CRM_CLKOUT2_HICK", "CRM_CLKOUT2_ADC",
                                           "CRM_CLKOUT2_LICK", "CRM_CLKOUT2_LEXT"};
// Consecutive dividers, so the divider is the index plus one, unlike the second-stage table below,
// which has the AHB steps with the gap at 32.
const char *const ClkoutDiv1Names[5] = {"CRM_CLKOUT_DIV1_1", "CRM_CLKOUT_DIV1_2", "CRM_CLKOUT_DIV1_3",
                                        "CRM_CLKOUT_DIV1_4", "CRM_CLKOUT_DIV1_5"};
const char *const ClkoutDiv2Names[9] = {"CRM_CLKOUT_DIV2_1",   "CRM_CLKOUT_DIV2_2",   "CRM_CLKOUT_DIV2_4",
                                        "CRM_CLKOUT_DIV2_8",   "CRM_CLKOUT_DIV2_16",  "CRM_CLKOUT_DIV2_64",
                                        "CRM_CLKOUT_DIV2_128", "CRM_CLKOUT_DIV2_256", "CRM_CLKOUT_DIV2_512"};
const char *const ClkoutDivNames[9] = {"CRM_CLKOUT_DIV_1",   "CRM_CLKOUT_DIV_2",   "CRM_CLKOUT_DIV_4",
                                       "CRM_CLKOUT_DIV_8",   "CRM_CLKOUT_DIV_16",  "CRM_CLKOUT_DIV_64",
                                       "CRM_CLKOUT_DIV_128", "CRM_CLKOUT_DIV_256", "CRM_CLKOUT_DIV_512"};
// Mostly names without a trailing number, but "CRM_CLKOUT_PLL_DIV_2" and "CRM_CLKOUT_PLL_DIV_4"
// parse as 2 and 4, while "CRM_CLKOUT_HICK48" gives -1 because its last part starts with a letter.
const char *const ClkoutSourceNames[13] = {
    "CRM_CLKOUT_NOCLK", "CRM_CLKOUT_LICK",      "CRM_CLKOUT_LEXT",      "CRM_CLKOUT_HICK", "CRM_CLKOUT_HEXT",
    "CRM_CLKOUT_SCLK",  "CRM_CLKOUT_USB",       "CRM_CLKOUT_ADC",       "CRM_CLKOUT_PLL_DIV_2",
    "CRM_CLKOUT_PLL_DIV_4", "CRM_CLKOUT_PLL", "CRM_CLKOUT_USBFS", "CRM_CLKOUT_HICK48"};
const char *const ClkoutIndexNames[2] = {"CRM_CLKOUT_INDEX_1", "CRM_CLKOUT_INDEX_2"};
// Starts at 2, so the divider is the index plus two: index 0 is 2 and index 29 is 31.
const char *const ErtcHextDivNames[30] = {
    "CRM_ERTC_CLOCK_HEXT_DIV_2",  "CRM_ERTC_CLOCK_HEXT_DIV_3",  "CRM_ERTC_CLOCK_HEXT_DIV_4",
    "CRM_ERTC_CLOCK_HEXT_DIV_5",  "CRM_ERTC_CLOCK_HEXT_DIV_6",  "CRM_ERTC_CLOCK_HEXT_DIV_7",
    "CRM_ERTC_CLOCK_HEXT_DIV_8",  "CRM_ERTC_CLOCK_HEXT_DIV_9",  "CRM_ERTC_CLOCK_HEXT_DIV_10",
    "CRM_ERTC_CLOCK_HEXT_DIV_11", "CRM_ERTC_CLOCK_HEXT_DIV_12", "CRM_ERTC_CLOCK_HEXT_DIV_13",
    "CRM_ERTC_CLOCK_HEXT_DIV_14", "CRM_ERTC_CLOCK_HEXT_DIV_15", "CRM_ERTC_CLOCK_HEXT_DIV_16",
    "CRM_ERTC_CLOCK_HEXT_DIV_17", "CRM_ERTC_CLOCK_HEXT_DIV_18", "CRM_ERTC_CLOCK_HEXT_DIV_19",
    "CRM_ERTC_CLOCK_HEXT_DIV_20", "CRM_ERTC_CLOCK_HEXT_DIV_21", "CRM_ERTC_CLOCK_HEXT_DIV_22",
    "CRM_ERTC_CLOCK_HEXT_DIV_23", "CRM_ERTC_CLOCK_HEXT_DIV_24", "CRM_ERTC_CLOCK_HEXT_DIV_25",
    "CRM_ERTC_CLOCK_HEXT_DIV_26", "CRM_ERTC_CLOCK_HEXT_DIV_27", "CRM_ERTC_CLOCK_HEXT_DIV_28",
    "CRM_ERTC_CLOCK_HEXT_DIV_29", "CRM_ERTC_CLOCK_HEXT_DIV_30", "CRM_ERTC_CLOCK_HEXT_DIV_31"};
// LICK comes before LEXT here, the reverse of RtcClockSourceNames, so an index for one table must
// not be used with the other.
const char *const ErtcClockSourceNames[3] = {"CRM_ERTC_CLOCK_LICK", "CRM_ERTC_CLOCK_LEXT",
                                             "CRM_ERTC_CLOCK_HEXT_DIV"};
const char *const FlashClockDivNames[2] = {"FLASH_CLOCK_DIV_2", "FLASH_CLOCK_DIV_3"};
const char *const FlashWaitCycleNames[8] = {"FLASH_WAIT_CYCLE_0", "FLASH_WAIT_CYCLE_1", "FLASH_WAIT_CYCLE_2",
                                            "FLASH_WAIT_CYCLE_3", "FLASH_WAIT_CYCLE_4", "FLASH_WAIT_CYCLE_5",
                                            "FLASH_WAIT_CYCLE_6", "FLASH_WAIT_CYCLE_7"};
const char *const HextSclkDivNames[6] = {"CRM_HEXT_SCLK_DIV_1", "CRM_HEXT_SCLK_DIV_2",  "CRM_HEXT_SCLK_DIV_4",
                                         "CRM_HEXT_SCLK_DIV_8", "CRM_HEXT_SCLK_DIV_16", "CRM_HEXT_SCLK_DIV_32"};
const char *const HickSclkDivNames[5] = {"CRM_HICK_SCLK_DIV_1", "CRM_HICK_SCLK_DIV_2", "CRM_HICK_SCLK_DIV_4",
                                         "CRM_HICK_SCLK_DIV_8", "CRM_HICK_SCLK_DIV_16"};
// The first three sources match UsartClockSourceNames, but index 3 is HICK here and LEXT there.
const char *const I2cClockSourceNames[4] = {"CRM_I2C_CLOCK_SOURCE_PCLK", "CRM_I2C_CLOCK_SOURCE_SCLK",
                                            "CRM_I2C_CLOCK_SOURCE_HICK48", "CRM_I2C_CLOCK_SOURCE_HICK"};
const char *const I2sf5ClockSourceNames[4] = {"CRM_I2SF5_CLOCK_SOURCE_PLLP", "CRM_I2SF5_CLOCK_SOURCE_SCLK",
                                              "CRM_I2SF5_CLOCK_SOURCE_HICK", "CRM_I2SF5_CLOCK_SOURCE_EXTERNAL"};
const char *const LdoOutputNames[3] = {"PWC_LDO_OUTPUT_1V3", "PWC_LDO_OUTPUT_1V2", "PWC_LDO_OUTPUT_1V1"};
const char *const RtcClockSourceNames[3] = {"CRM_RTC_CLOCK_LEXT", "CRM_RTC_CLOCK_LICK", "CRM_RTC_CLOCK_HEXT_DIV"};
const char *const UsartClockSourceNames[5] = {"CRM_USART_CLOCK_SOURCE_PCLK", "CRM_USART_CLOCK_SOURCE_SCLK",
                                              "CRM_USART_CLOCK_SOURCE_HICK48", "CRM_USART_CLOCK_SOURCE_LEXT",
                                              "CRM_USART_CLOCK_SOURCE_HICK"};
// Steps of one half, so the divider is 1 + index / 2: index 3 is 2.5 and index 16 is 9. The
// fraction follows its own underscore, so TrailingNumberOfName reads "CRM_USB_DIV_2_5" as 5; go by
// position in this table.
const char *const UsbDivNames[17] = {"CRM_USB_DIV_1",   "CRM_USB_DIV_1_5", "CRM_USB_DIV_2",   "CRM_USB_DIV_2_5",
                                     "CRM_USB_DIV_3",   "CRM_USB_DIV_3_5", "CRM_USB_DIV_4",   "CRM_USB_DIV_4_5",
                                     "CRM_USB_DIV_5",   "CRM_USB_DIV_5_5", "CRM_USB_DIV_6",   "CRM_USB_DIV_6_5",
                                     "CRM_USB_DIV_7",   "CRM_USB_DIV_7_5", "CRM_USB_DIV_8",   "CRM_USB_DIV_8_5",
                                     "CRM_USB_DIV_9"};
const char *const UsbClockSourceNames[2] = {"CRM_USB_CLOCK_SOURCE_PLL", "CRM_USB_CLOCK_SOURCE_HICK"};
const char *const UsbClockSourcePlluNames[2] = {"CRM_USB_CLOCK_SOURCE_PLLU", "CRM_USB_CLOCK_SOURCE_HICK"};
// The index is the pin number for 0 to 15; index 16 stands for all pins and has no trailing
// number.
const char *const GpioPinNames[17] = {"GPIO_PINS_0",  "GPIO_PINS_1",  "GPIO_PINS_2",  "GPIO_PINS_3",
                                      "GPIO_PINS_4",  "GPIO_PINS_5",  "GPIO_PINS_6",  "GPIO_PINS_7",
                                      "GPIO_PINS_8",  "GPIO_PINS_9",  "GPIO_PINS_10", "GPIO_PINS_11",
                                      "GPIO_PINS_12", "GPIO_PINS_13", "GPIO_PINS_14", "GPIO_PINS_15",
                                      "GPIO_PINS_ALL"};
// Runs in the same port order as GpioPortNames, A to H, so one index serves both.
const char *const GpioPortClockNames[8] = {"CRM_GPIOA_PERIPH_CLOCK", "CRM_GPIOB_PERIPH_CLOCK",
                                           "CRM_GPIOC_PERIPH_CLOCK", "CRM_GPIOD_PERIPH_CLOCK",
                                           "CRM_GPIOE_PERIPH_CLOCK", "CRM_GPIOF_PERIPH_CLOCK",
                                           "CRM_GPIOG_PERIPH_CLOCK", "CRM_GPIOH_PERIPH_CLOCK"};
const char *const GpioPortNames[8] = {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "GPIOH"};
const char *const GpioMuxNames[16] = {"GPIO_MUX_0",  "GPIO_MUX_1",  "GPIO_MUX_2",  "GPIO_MUX_3",
                                      "GPIO_MUX_4",  "GPIO_MUX_5",  "GPIO_MUX_6",  "GPIO_MUX_7",
                                      "GPIO_MUX_8",  "GPIO_MUX_9",  "GPIO_MUX_10", "GPIO_MUX_11",
                                      "GPIO_MUX_12", "GPIO_MUX_13", "GPIO_MUX_14", "GPIO_MUX_15"};
// No underscore before the number, so "GPIO_PINS_SOURCE3" parses as -1; the pin number is the
// index.
const char *const GpioPinSourceNames[16] = {
    "GPIO_PINS_SOURCE0",  "GPIO_PINS_SOURCE1",  "GPIO_PINS_SOURCE2",  "GPIO_PINS_SOURCE3",
    "GPIO_PINS_SOURCE4",  "GPIO_PINS_SOURCE5",  "GPIO_PINS_SOURCE6",  "GPIO_PINS_SOURCE7",
    "GPIO_PINS_SOURCE8",  "GPIO_PINS_SOURCE9",  "GPIO_PINS_SOURCE10", "GPIO_PINS_SOURCE11",
    "GPIO_PINS_SOURCE12", "GPIO_PINS_SOURCE13", "GPIO_PINS_SOURCE14", "GPIO_PINS_SOURCE15"};
// Only the start of a name: the divider's digits go straight after the final underscore. By itself
// it has no trailing number.
const char *const HextDivPrefix = "CRM_HEXT_DIV_";
// After the leading 1 the value is twice the index: index 2 is 4 and index 15 is 30.
const char *const PllFpNames[16] = {"CRM_PLL_FP_1",  "CRM_PLL_FP_2",  "CRM_PLL_FP_4",  "CRM_PLL_FP_6",
                                    "CRM_PLL_FP_8",  "CRM_PLL_FP_10", "CRM_PLL_FP_12", "CRM_PLL_FP_14",
                                    "CRM_PLL_FP_16", "CRM_PLL_FP_18", "CRM_PLL_FP_20", "CRM_PLL_FP_22",
                                    "CRM_PLL_FP_24", "CRM_PLL_FP_26", "CRM_PLL_FP_28", "CRM_PLL_FP_30"};
const char *const PllFrNames[6] = {"CRM_PLL_FR_1", "CRM_PLL_FR_2",  "CRM_PLL_FR_4",
                                   "CRM_PLL_FR_8", "CRM_PLL_FR_16", "CRM_PLL_FR_32"};
// The firmware lists FU 13 before FU 12; callers match by the number, never by position.
const char *const PllFuNames[7] = {"CRM_PLL_FU_11", "CRM_PLL_FU_13", "CRM_PLL_FU_12", "CRM_PLL_FU_14",
                                   "CRM_PLL_FU_16", "CRM_PLL_FU_18", "CRM_PLL_FU_20"};
const char *const PllMultPrefix = "CRM_PLL_MULT_";
const char *const PllOutputRangeNames[2] = {"CRM_PLL_OUTPUT_RANGE_LE72MHZ", "CRM_PLL_OUTPUT_RANGE_GT72MHZ"};
const char *const PllSourceNames[3] = {"CRM_PLL_SOURCE_HEXT", "CRM_PLL_SOURCE_HEXT_DIV", "CRM_PLL_SOURCE_HICK"};

// Returns the decimal number after the last underscore, or the whole text's number when there is
// no underscore. Gives -1 for null, for an empty last part and for any character that isn't a
// digit, so "CRM_PLL_FP_12" gives 12 and "PWC_LDO_OUTPUT_1V3" gives -1.
int TrailingNumberOfName(const char *name)
{
    if (!name)
        return -1;
    const char *last = std::strrchr(name, '_');
    const char *digits = last ? last + 1 : name;
    if (*digits == '\0')
        return -1;
    int value = 0;
    for (const char *p = digits; *p; ++p) {
        if (*p < '0' || *p > '9')
            return -1;
        // Tested before multiplying, so the largest value that can result is 1000000009, which
        // still fits a 32-bit int; longer numbers are refused rather than overflowing.
        if (value > 100000000)
            return -1;
        value = value * 10 + (*p - '0');
    }
    return value;
}

// Returns the index of the first entry whose trailing number equals `value`, or -1 when none does.
// For PllFuNames, 12 gives index 2 and 13 gives index 1. `count` must not exceed the table's
// length, as the pointer carries no size. Pass a non-negative `value`: -1 is also the result for a
// name without a number, so it would match the first such entry.
int PositionOfNumber(const char *const *table, std::size_t count, int value)
{
    for (std::size_t i = 0; i < count; ++i)
        if (TrailingNumberOfName(table[i]) == value)
            return int(i);
    return -1;
}
