// The clock page of series C570: the C536E rows without the hext predivider (HEXT / 2 is fixed)
// and the xmc box, two ADCs, fewer peripherals on the buses, multiplier 50 and ADC / 4 to start
// with, and the limits of its model (200 and 100 MHz).
#include "ClockPageRows.h"

namespace clockspec {
namespace {

const char *const kC570Lacks[] = {"hextdiv_Caption", "hextdiv_ComboBox", "xmc_LineEdit", "emac_LineEdit"};

const Move kC570Moves[] = {
    {"lextin_Label", 18, 142}, {"lextout_Label", 6, 153},
    {"hextin_Label", 18, 301}, {"hextout_Label", 6, 312},
    {"usbclk_Label", 930, 527},
    {"gpio_LineEdit", 1182, 276}, // where the C536E xmc box stands
};

const BusLists kC570BusLists = {1267, {419, "SPI2 USART2 USART3 UART4 UART5 I2C1 I2C2 CAN1 CAN2"},
                              {503, "TMR2 TMR3 TMR4 TMR5"}, {649, "SPI1 USART1"}, {576, "TMR1 TMR8 TMR9 TMR10 TMR11"}};

const IpClockRow kC570IpClocks[] = {
    {"I2C1 I2C2 SPI2 USART2 USART3 UART4 UART5 CAN1 CAN2 WWDT", ClockValue::Apb1},
    {"I2S1 I2S2", ClockValue::Sclk},
    {"SPI1 USART1", ClockValue::Apb2},
    {"ADC1 ADC2", ClockValue::Adc},
    {"TMR1 TMR8 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR4 TMR5", ClockValue::Apb1Tmr},
    {"SPIM", ClockValue::SclkHalf},
    {"SDIO1 SDIO2", ClockValue::Ahb},
};

const KeyValue kC570Defaults[] = {{"pllmult", 50}, {"adcdiv", 4}};

const CheckRow kC570CheckTexts[] = {
    {CheckStep::AdcWarning, CLOCK_TEXT("The maximum ADC clock is 28 MHz. The currently configured ADC clock is "
                                       "wrong, please confirm whether to continue?"), 28},
};

} // namespace

const ClockPageSpec &C570Spec()
{
    static const ClockPageSpec spec =
        Derived(Sister(C536ESpec(), span(kC570Lacks), span(kC570Moves), kC570BusLists, IpClocks(span(kC570IpClocks))),
                [](ClockPageSpec &s) {
                    s.defaults = span(kC570Defaults);
                    s.checkTexts = span(kC570CheckTexts);
                });
    return spec;
}

} // namespace clockspec
