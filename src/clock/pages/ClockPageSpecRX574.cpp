// The clock page of series RX574: the C574 rows with its own bus side (no I2S and no SDIO box,
// the DMA box a row higher), the blocks nudged to the RX574 drawing, its bus lists and its
// peripheral clocks. Everything else (choices, factors, checks, the nineteen keys) is the C574
// page's, and so are the PLL block's two layouts, a little lower.
#include "ClockPageRows.h"

namespace clockspec {
namespace {

const char *const kLacks[] = {"i2s_LineEdit", "sdio_LineEdit"};

const Move kMoves[] = {
    // The ADC option's frequency stands right of the column, after the longer "adcclk".
    {"towdt_LineEdit", 417, 18},
    {"toertc_LineEdit", 417, 144}, {"toertc_Caption", 502, 147},
    {"lextin_Label", 20, 142}, {"lextout_Label", 8, 153},
    {"rtcsel_Caption", 245, 32},
    {"hextin_Label", 20, 301}, {"hextout_Label", 8, 312},
    {"pllhextdiv_Caption", 245, 266}, {"pllhextdiv2_RadioButton", 267, 349},
    {"pllrcs_Caption", 334, 292}, {"pllrcshext_RadioButton", 345, 328}, {"pllrcshick_RadioButton", 345, 383},
    {"pllclk_Label", 660, 337},
    {"sclkselect_Caption", 714, 237},
    {"ahbdiv_Caption", 937, 329}, {"ahbdiv_ComboBox", 927, 349},
    {"apb1div_Caption", 1041, 353}, {"apb1div_ComboBox", 1036, 373},
    {"apb2div_Caption", 1041, 583}, {"apb2div_ComboBox", 1036, 603},
    {"usbdiv_Caption", 717, 485}, {"usbdiv_ComboBox", 707, 503}, {"usbclk_Label", 870, 525},
    {"hicktosclk_Caption", 380, 512}, {"hicktosclkdiv6_RadioButton", 402, 429},
    {"hicktosclkdirect_RadioButton", 402, 482},
    {"clockoutdiv_Caption", 235, 635},
    {"clkoutfreq_Label", 48, 672},
    {"sclk_Caption", 793, 328},
    {"dma_LineEdit", 1180, 210},
    {"apb1tmrmult_LineEdit", 1093, 417},
    {"apb2tmrmult_LineEdit", 1093, 650},
    {"adcdiv_Caption", 1117, 500}, {"toadcdiv_ComboBox", 1113, 516},
    {"clkoutvalue_Label_7", 450, 710},
};

// Where the shared widgets stand: the clock output's column, the other columns and rows, then the
// widgets placed one by one.
Span<Move> Moves()
{
    return Joined(ClockOutColumn<Move>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                       {340, {567, 587, 609, 631, 653, 673, 694, 714, 735, 757}}, 400, 440,
                                       {562, 583, 605, 627, 649, 669, 690, 710, 731, 753}),
                  InColumn<Move>({"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"},
                                 {260, {75, 149, 215}}),
                  span(kMoves));
}

// The APB2 timer list opens above its button, the others below theirs.
const BusLists kBusLists = {1265, {419, "SPI2 USART2 USART3 UART5 I2C1 CAN1 CMP"}, {503, "TMR2 TMR3 TMR4 TMR5"},
                          {649, "USART1"}, {598, "TMR1 TMR9 TMR10 TMR11"}};

// The comparators answer by instance ("CMP1", "CMP2"); the list's "CMP" is no instance.
const IpClockRow kIpClocks[] = {
    {"I2C1 SPI2 USART2 USART3 UART5 CAN1 CMP1 CMP2 WWDT", ClockValue::Apb1},
    {"USART1", ClockValue::Apb2},
    {"ADC1", ClockValue::Adc},
    {"TMR1 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR4 TMR5", ClockValue::Apb1Tmr},
};

} // namespace

const ClockPageSpec &RX574Spec()
{
    // The PLL block stands two pixels lower and its captions one higher than on the C574 drawing.
    static const ClockPageSpec spec =
        Derived(Sister(C574Spec(), span(kLacks), Moves(), kBusLists, IpClocks(span(kIpClocks))),
                [](ClockPageSpec &s) { s.layouts = PllModeLayouts(349, 329, 377, PllCaptions::Plain); });
    return spec;
}

} // namespace clockspec
