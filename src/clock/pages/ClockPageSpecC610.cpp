// The clock pages of series C610, E033, C611 and C615 as tables. All have the C574 page's PLL
// block (normal and flexible mode, prefixed factors, register word) without USB, an ERTC that
// takes HEXT / 32, a nine-source clock output and bus limits at the system clock's. E033 adds the
// peripheral clock selectors of USART1, USART2 and I2C1; C611 and C615 (one set of tables) an
// APB3 bus, the CAN clock selector and an ADC clocked from AHB that must not outrun APB2.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

using M = ClockTreeModel;

// E033 divides the ADC clock by eight values; C610 by the six of the other pages.
const Choice kAdcDiv8Items[] = {{" /2", 2}, {" /3", 3}, {" /4", 4}, {" /5", 5},
                                {" /6", 6}, {" /8", 8}, {" /12", 12}, {" /16", 16}};
const ValueMap kAdcDiv8 = {span(kAdcDiv8Items), 0, 0};

// A peripheral clock selector's file value that names no source loads as its last source.
const Choice kFourWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}};
const Choice kThreeSources[] = {{"", 0}, {"", 1}, {"", 2}};
const ValueMap kUsartClockSel = {span(kFourWay), 0, 3};
const ValueMap kI2cClockSel = {span(kThreeSources), 0, 2};

// ---- widgets ------------------------------------------------------------------------------------

// As the C574 page's widgets, with the rows this page lacks and where the shared ones stand.
const char *const kC610WidgetsWithout[] = {
    "usbdiv*",
    "usbclk_Label",
    "clkout_RadioButton_6",
    "clkoutvalue_Label_6",
    "clkoutname_Label_6",
    "sdio_LineEdit",
};
const Place kC610WidgetsPlaces[] = {
    {"lick_Caption", 81, 48},
    {"toertc_LineEdit", 416, 142},
    {"toertc_Caption", 501, 145},
    {"lext_Caption", 80, 121},
    {"lext_LineEdit", 65, 138},
    {"lextin_Label", 18, 140},
    {"lextout_Label", 6, 151},
    {"rtcselhext_RadioButton", 259, 215},
    {"hextin_Label", 18, 299},
    {"hextout_Label", 6, 310},
    {"pllhextdiv_Caption", 243, 263},
    {"pllhextdiv1_RadioButton", 266, 307},
    {"pllhextdiv2_RadioButton", 266, 347},
    {"pllrcs_Caption", 331, 290},
    {"pllmode_Label", 430, 327},
    {"pllmult_Label", 567, 327},
    {"pllms_Label", 462, 327},
    {"pllms_LineEdit", 450, 347},
    {"pllns_Label", 533, 327},
    {"pllns_LineEdit", 520, 347},
    {"pllfr_Label", 605, 327},
    {"pllfr_ComboBox", 590, 347},
    {"ahbdiv_Caption", 933, 328},
    {"ahbdiv_ComboBox", 928, 348},
    {"apb1div_Caption", 1041, 353},
    {"apb1div_ComboBox", 1036, 373},
    {"apb2div_Caption", 1041, 583},
    {"apb2div_ComboBox", 1036, 603},
    {"hicktosclk_Caption", 380, 512},
    {"hicktosclkdiv6_RadioButton", 403, 429},
    {"hicktosclkdirect_RadioButton", 403, 482},
    {"clkout_RadioButton_0", 340, 566},
    {"clkout_RadioButton_1", 340, 587},
    {"clkout_RadioButton_2", 340, 609},
    {"clkoutvalue_Label_2", 440, 605},
    {"clkoutname_Label_2", 400, 605},
    {"clkoutvalue_Label_3", 440, 627},
    {"clkoutname_Label_3", 400, 627},
    {"clkoutvalue_Label_4", 440, 649},
    {"clkoutname_Label_4", 400, 649},
    {"clkout_RadioButton_7", 340, 693},
    {"clkoutvalue_Label_7", 450, 690},
    {"clkoutname_Label_7", 400, 690},
    {"clkout_RadioButton_8", 340, 713},
    {"clkoutvalue_Label_8", 440, 710},
    {"clkoutname_Label_8", 400, 710},
    {"clkout_RadioButton_9", 340, 734},
    {"clkoutvalue_Label_9", 440, 731},
    {"clkoutname_Label_9", 400, 731},
    {"clkout_Caption", 326, 766},
    {"systicdiv_ComboBox", 1070, 147},
    {"i2s_LineEdit", 1180, 82},
    {"systick_LineEdit", 1180, 144},
    {"dma_LineEdit", 1180, 210},
    {"gpio_LineEdit", 1180, 274},
    {"apb1peripheral_LineEdit", 1180, 372},
    {"toapb1peripheral_List_Button", 1265, 397},
    {"apb1tmr_LineEdit", 1180, 456},
    {"toapb1tmr_List_Button", 1265, 481},
    {"adc_LineEdit", 1180, 513},
    {"adc_Caption", 1265, 516},
    {"apb2peripheral_LineEdit", 1180, 602},
    {"toapb2peripheral_List_Button", 1265, 627},
    {"apb2tmr_LineEdit", 1180, 687},
    {"toapb2tmr_List_Button", 1265, 712},
    {"apb1tmrmult_LineEdit", 1092, 417},
    {"apb2tmrmult_LineEdit", 1092, 650},
    {"adcdiv_Caption", 1117, 500},
    {"toadcdiv_ComboBox", 1113, 516},
};
// As the C610 page's widgets, with its own widgets and where the shared ones stand.
const WidgetRow kE033Widgets[] = {
    Label("clkoutname_Label_3", "hick48", 400, 626),
    ListButton("toapb2tmr_List_Button", 1267, 523),
    Box("usart1clock_LineEdit", 1155, 550, "0"),
    Label("usart1clockunit_Label", "(MHz)", 1240, 553, 9),
    Box("usart2clock_LineEdit", 1155, 655, "0"),
    Label("usart2clockunit_Label", "(MHz)", 1240, 658, 9),
    Box("i2c1clock_LineEdit", 1155, 753, "0"),
    Label("i2c1clockunit_Label", "(MHz)", 1240, 756, 9),
    Combo("toadcdiv_ComboBox", 1113, 336, 50, 3, &kAdcDiv8),
    Label("usart1clockselname_Label_0", "pclk", 930, 531),
    Label("usart1clockselname_Label_1", "sclk", 930, 548),
    Label("usart1clockselname_Label_2", "hick48", 930, 564),
    Label("usart1clockselname_Label_3", "lext", 930, 580),
    Label("usart1clocksel_Caption", "usart1 clock sel", 980, 500),
    Radio("usart1clocksel_RadioButton_0", 1023, 534),
    Radio("usart1clocksel_RadioButton_1", 1023, 550),
    Radio("usart1clocksel_RadioButton_2", 1023, 566),
    Radio("usart1clocksel_RadioButton_3", 1023, 582),
    Label("usart2clockselname_Label_0", "pclk", 930, 636),
    Label("usart2clockselname_Label_1", "sclk", 930, 652),
    Label("usart2clockselname_Label_2", "hick48", 930, 668),
    Label("usart2clockselname_Label_3", "lext", 930, 684),
    Label("usart2clocksel_Caption", "usart2 clock sel", 980, 608),
    Radio("usart2clocksel_RadioButton_0", 1023, 640),
    Radio("usart2clocksel_RadioButton_1", 1023, 656),
    Radio("usart2clocksel_RadioButton_2", 1023, 672),
    Radio("usart2clocksel_RadioButton_3", 1023, 688),
    Label("i2c1clockselname_Label_0", "pclk", 930, 742),
    Label("i2c1clockselname_Label_1", "sclk", 930, 758),
    Label("i2c1clockselname_Label_2", "hick48", 930, 774),
    Label("i2c1clocksel_Caption", "i2c1 clock sel", 980, 714),
    Radio("i2c1clocksel_RadioButton_0", 1023, 745),
    Radio("i2c1clocksel_RadioButton_1", 1023, 761),
    Radio("i2c1clocksel_RadioButton_2", 1023, 777),
};
const Place kE033WidgetsPlaces[] = {
    {"lick_Caption", 82, 48},
    {"toertc_LineEdit", 417, 144},
    {"toertc_Caption", 502, 147},
    {"lext_Caption", 80, 123},
    {"lext_LineEdit", 65, 140},
    {"lextin_Label", 18, 143},
    {"lextout_Label", 6, 154},
    {"rtcsel_Caption", 246, 32},
    {"rtcselhext_RadioButton", 259, 216},
    {"hextin_Label", 18, 300},
    {"hextout_Label", 6, 311},
    {"pllhextdiv_Caption", 243, 266},
    {"pllhextdiv1_RadioButton", 266, 308},
    {"pllhextdiv2_RadioButton", 266, 348},
    {"pllrcs_Caption", 334, 290},
    {"pllrcshext_RadioButton", 345, 329},
    {"pllrcshick_RadioButton", 345, 382},
    {"pllmode_Label", 430, 329},
    {"pllmode_ComboBox", 425, 349},
    {"pllmult_Label", 567, 329},
    {"pllmult_ComboBox", 562, 349},
    {"pllms_Label", 462, 329},
    {"pllms_LineEdit", 450, 349},
    {"pllmsRange_Label", 460, 379},
    {"pllns_Label", 533, 329},
    {"pllns_LineEdit", 520, 349},
    {"pllnsRange_Label", 525, 379},
    {"pllfr_Label", 605, 329},
    {"pllfr_ComboBox", 590, 349},
    {"sclkselect_Caption", 712, 239},
    {"sclkselecthext_RadioButton", 740, 299},
    {"sclkselectpll_RadioButton", 740, 357},
    {"ahbdiv_Caption", 938, 329},
    {"ahbdiv_ComboBox", 928, 349},
    {"apb1div_Caption", 1041, 199},
    {"apb1div_ComboBox", 1036, 218},
    {"apb2div_Caption", 1041, 404},
    {"apb2div_ComboBox", 1036, 423},
    {"hicktosclk_Caption", 380, 515},
    {"hicktosclkdiv6_RadioButton", 402, 430},
    {"hicktosclkdirect_RadioButton", 402, 482},
    {"clockoutdiv_Caption", 235, 635},
    {"clockoutdiv_ComboBox", 233, 655},
    {"clkout_RadioButton_0", 341, 567},
    {"clkout_RadioButton_1", 341, 588},
    {"clkoutvalue_Label_1", 440, 584},
    {"clkoutname_Label_1", 400, 584},
    {"clkout_RadioButton_2", 341, 609},
    {"clkout_RadioButton_3", 341, 630},
    {"clkoutvalue_Label_3", 440, 626},
    {"clkout_RadioButton_4", 341, 651},
    {"clkoutvalue_Label_4", 440, 647},
    {"clkoutname_Label_4", 400, 647},
    {"clkout_RadioButton_5", 341, 672},
    {"clkoutvalue_Label_5", 440, 667},
    {"clkoutname_Label_5", 400, 667},
    {"clkout_RadioButton_7", 341, 693},
    {"clkoutvalue_Label_7", 450, 688},
    {"clkoutname_Label_7", 400, 688},
    {"clkout_RadioButton_8", 341, 713},
    {"clkoutvalue_Label_8", 440, 708},
    {"clkoutname_Label_8", 400, 708},
    {"clkout_RadioButton_9", 341, 734},
    {"clkoutvalue_Label_9", 440, 729},
    {"clkoutname_Label_9", 400, 729},
    {"clkout_Caption", 328, 768},
    {"systicdiv_ComboBox", 1070, 82},
    {"i2s_LineEdit", 1182, 38},
    {"systick_LineEdit", 1182, 81},
    {"dma_LineEdit", 1182, 124},
    {"gpio_LineEdit", 1182, 171},
    {"apb1peripheral_LineEdit", 1182, 219},
    {"toapb1peripheral_List_Button", 1267, 239},
    {"apb1tmr_LineEdit", 1182, 282},
    {"toapb1tmr_List_Button", 1267, 302},
    {"adc_LineEdit", 1182, 336},
    {"adc_Caption", 1267, 339},
    {"apb2peripheral_LineEdit", 1182, 423},
    {"toapb2peripheral_List_Button", 1267, 443},
    {"apb2tmr_LineEdit", 1184, 503},
    {"apb1tmrmult_LineEdit", 1093, 252},
    {"apb2tmrmult_LineEdit", 1095, 465},
    {"adcdiv_Caption", 1117, 320},
};
// The apb2 timer list opens above its button on C610.
const BusLists kC610BusLists = {1265, {417, "SPI2 USART2 I2C1 I2C2"}, {501, "TMR3 TMR6 TMR14"},
                              {647, "SPI1 USART1 SCFG CMP"}, {596, "TMR1 TMR15 TMR16 TMR17"}};
const BusLists kE033BusLists = {1267, {259, "SPI2 USART3 USART4 I2C2 CAN1"}, {322, "TMR3 TMR6 TMR14"},
                              {463, "SCFG ADC1 SPI1"}, {543, "TMR1 TMR15 TMR16 TMR17"}};

// ---- selections ----------------------------------------------------------------------------------

const char *const kUsart1Buttons[] = {"usart1clocksel_RadioButton_0", "usart1clocksel_RadioButton_1",
                                      "usart1clocksel_RadioButton_2", "usart1clocksel_RadioButton_3"};
const char *const kUsart2Buttons[] = {"usart2clocksel_RadioButton_0", "usart2clocksel_RadioButton_1",
                                      "usart2clocksel_RadioButton_2", "usart2clocksel_RadioButton_3"};
const char *const kI2c1Buttons[] = {"i2c1clocksel_RadioButton_0", "i2c1clocksel_RadioButton_1",
                                    "i2c1clocksel_RadioButton_2"};
const char *const kCanButtons[] = {"canclockselhext_RadioButton", "canclockselpll_RadioButton",
                                   "canclockselpclk_RadioButton"};

// The C574 page's groups and the peripheral clock selectors after them.
const RadioGroup kRadioGroups[] = {
    // Button i stands for clock-output code i; button 6 (USB) has no option on these chips.
    {"clkout", {kClkoutRadios, 10}, &kClkoutSel},
    {"usart1clocksel", span(kUsart1Buttons), &kUsartClockSel},
    {"usart2clocksel", span(kUsart2Buttons), &kUsartClockSel},
    {"i2c1clocksel", span(kI2c1Buttons), &kI2cClockSel},
    {"canclocksel", span(kCanButtons), &kCanClockSel},
};

// As the C574 page's connections, with the rows this page lacks and its own rows.
const char *const kConnectionsWithout[] = {
    "usbdiv_ComboBox currentIndexChanged(int)",
};
const Connection kConnections[] = {
    {"apb3div_ComboBox", "currentIndexChanged(int)", "apb3div_ComboBox_currentIndexChanged(int)"},
    {"usart1clocksel", "toggled(bool)", "usart1clocksel_RadioButton_checkSlot(bool)"},
    {"usart2clocksel", "toggled(bool)", "usart2clocksel_RadioButton_checkSlot(bool)"},
    {"i2c1clocksel", "toggled(bool)", "i2c1clocksel_RadioButton_checkSlot(bool)"},
    {"canclocksel", "toggled(bool)", "canclocksel_RadioButton_checkSlot(bool)"},
};
// ---- display and checks -------------------------------------------------------------------------

// Every bus runs up to the system clock's limit; the PLL output counts only while the PLL is in
// use, and is too slow below 16 MHz as a multiplier.
#define BUS_DISPLAY                                                                                           \
    {"sclk_LineEdit", ClockValue::Sclk, Limit::MaxSclk, 0, PageFlag::None, true},                             \
        {"i2s_LineEdit", ClockValue::Sclk, Limit::MaxSclk, 0, PageFlag::None, true},                          \
        {"dma_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},                           \
        {"gpio_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},                          \
        {"systick_LineEdit", ClockValue::Systick, Limit::MaxSclk, 0, PageFlag::None, true},                   \
        {"apb1peripheral_LineEdit", ClockValue::Apb1, Limit::MaxSclk, 0, PageFlag::None, true},               \
        {"apb1tmr_LineEdit", ClockValue::Apb1Tmr, Limit::MaxSclk, 0, PageFlag::None, true},                   \
        {"apb2peripheral_LineEdit", ClockValue::Apb2, Limit::MaxSclk, 0, PageFlag::None, true},               \
        {"apb2tmr_LineEdit", ClockValue::Apb2Tmr, Limit::MaxSclk, 0, PageFlag::None, true}
#define PLL_DISPLAY                                                                                           \
    {                                                                                                         \
        "pllclk_Label", ClockValue::Pll, Limit::MaxSclk, 0, PageFlag::None, true, 16, 0, true, "MHz"          \
    }
const DisplayRow kDisplay[] = {
    BUS_DISPLAY,
    {"adc_LineEdit", ClockValue::Adc, Limit::Fixed, 28, PageFlag::AdcEnabled, true},
    PLL_DISPLAY,
};

// Nine sources; code 6 stays empty. A lost crystal or ADC leaves the output on "no clk" when its
// row is refreshed; on E033 a lost ADC moves a whole-block refresh to sclk.
// The shared first six, then codes 6 to 9.
const ClockOutOption kC610ClockOut[] = {
    {nullptr, nullptr, nullptr, nullptr, ClockValue::Zero, false, PageFlag::UsbEnabled},
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Adc,
     false, PageFlag::AdcEnabled, 0, 0},
    {"clkout_RadioButton_8", "clkoutname_Label_8", "clkoutvalue_Label_8", CLOCK_TEXT("PLL clock / 2"),
     ClockValue::PllHalf, false, PageFlag::None},
    {"clkout_RadioButton_9", "clkoutname_Label_9", "clkoutvalue_Label_9", CLOCK_TEXT("PLL clock / 4"),
     ClockValue::PllQuarter, false, PageFlag::None},
};
// The C610 page's with these.
const ClockOutOption kE033ClockOut[] = {
    {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
     ClockValue::Hick48, false, PageFlag::None},
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Adc,
     false, PageFlag::AdcEnabled, 5, 0},
};

// The C610 page's checks, its ADC questions the C611's own. No check of APB3: its box alone turns red
// above 90 MHz.
const CheckRow kC611AdcChecks[] = {
    {CheckStep::AdcWarning, CLOCK_TEXT("The maximum ADC clock is 35 MHz. The currently configured ADC clock is "
                                       "wrong, please confirm whether to continue?"), 35},
    {CheckStep::AdcAboveApb2Warning, CLOCK_TEXT("The ADC clock must be less than the APB2 clock. The currently "
                                                "configured ADC clock is wrong, please confirm whether to continue?")},
};

// The I2C timing rules read I2C1 and I2C2 on APB1 like the rest of the bus.
const IpClockRow kC610IpClocks[] = {
    {"I2S1 I2S2", ClockValue::Sclk},
    {"SPI1 USART1", ClockValue::Apb2},
    {"SPI2 USART2 I2C1 I2C2 WWDT", ClockValue::Apb1},
    {"TMR1 TMR15 TMR16 TMR17", ClockValue::Apb2Tmr},
    {"TMR3 TMR6 TMR14", ClockValue::Apb1Tmr},
    {"WDT", ClockValue::LickMHz},
    {"SysTick", ClockValue::Systick},
    {"ADC1", ClockValue::Adc},
};
// USART1, USART2 and I2C1 answer by their selectors.
const IpClockRow kE033IpClocks[] = {
    {"I2C2 SPI2 USART3 USART4 CAN1 WWDT", ClockValue::Apb1},
    {"I2S1 I2S2", ClockValue::Sclk},
    {"SPI1", ClockValue::Apb2},
    {"TMR1 TMR15 TMR16 TMR17", ClockValue::Apb2Tmr},
    {"TMR3 TMR6 TMR14", ClockValue::Apb1Tmr},
    {"WDT", ClockValue::LickMHz},
    {"SysTick", ClockValue::Systick},
    {"ADC1", ClockValue::Adc},
};

// ---- peripheral clock selectors -----------------------------------------------------------------

const SelectorSource kUsart1Sources[] = {
    {ClockValue::Apb2, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::Hick48, Limit::None, 0, false},
    {ClockValue::LextKHz, Limit::None, 0, true},
};
const SelectorSource kUsart2Sources[] = {
    {ClockValue::Apb1, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::Hick48, Limit::None, 0, false},
    {ClockValue::LextKHz, Limit::None, 0, true},
};
const SelectorSource kI2c1Sources[] = {
    {ClockValue::Apb1, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::Hick48, Limit::None, 0, false},
};
const char *const kUsart1Parts[] = {"usart1clocksel_Caption", "usart1clockselname_Label_0",
                                    "usart1clockselname_Label_1", "usart1clockselname_Label_2",
                                    "usart1clockselname_Label_3"};
const char *const kUsart2Parts[] = {"usart2clocksel_Caption", "usart2clockselname_Label_0",
                                    "usart2clockselname_Label_1", "usart2clockselname_Label_2",
                                    "usart2clockselname_Label_3"};
const char *const kI2c1Parts[] = {"i2c1clocksel_Caption", "i2c1clockselname_Label_0", "i2c1clockselname_Label_1",
                                  "i2c1clockselname_Label_2"};
const PeripheralClock kE033PeripheralClocks[] = {
    {"USART1", "usart1clocksel", &M::usart1ClockSelect, &M::usart1Enabled, "usart1clock_LineEdit",
     "usart1clockunit_Label", span(kUsart1Parts), span(kUsart1Sources)},
    {"USART2", "usart2clocksel", &M::usart2ClockSelect, &M::usart2Enabled, "usart2clock_LineEdit",
     "usart2clockunit_Label", span(kUsart2Parts), span(kUsart2Sources)},
    {"I2C1", "i2c1clocksel", &M::i2c1ClockSelect, &M::i2c1Enabled, "i2c1clock_LineEdit", "i2c1clockunit_Label",
     span(kI2c1Parts), span(kI2c1Sources)},
};

// ---- design file ----------------------------------------------------------------------------------

// The bypass flags, the clock-output pin and the ADC switch are recorded but not read back: the
// pin view gives them.
// As the C574 page's settings, with the rows this page lacks and its own rows.
const char *const kC610SettingsWithout[] = {
    "usbdiv",
};
const Setting kC610Settings[] = {
    {"lextbypass", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::lextBypass},
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"hextbypass", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::hextBypass},
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 30, 0},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 120, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 8, 0},
    {"clkoutdiv", "clockoutdiv_ComboBox", &kAhbDiv, &M::clkoutDiv, nullptr, Format::Int, 1, 0},
    {"clkoutpinselect", nullptr, nullptr, &M::clkoutPin, nullptr, Format::Int, 0, 0},
    {"adcswitch", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::adcEnabled},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv, &M::adcDiv, nullptr, Format::Int, 6, 0},
};
// As the C574 page's settings, with the rows this page lacks and its own rows.
const char *const kE033SettingsWithout[] = {
    "usbdiv",
};
const Setting kE033Settings[] = {
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 20, 0},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 80, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 8, 0},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv8, &M::adcDiv, nullptr, Format::Int, 4, 0},
    {"usart1clocksel", "usart1clocksel", &kUsartClockSel, &M::usart1ClockSelect, nullptr, Format::Int, 0, 0},
    {"usart2clocksel", "usart2clocksel", &kUsartClockSel, &M::usart2ClockSelect, nullptr, Format::Int, 0, 0},
    {"i2c1clocksel", "i2c1clocksel", &kI2cClockSel, &M::i2c1ClockSelect, nullptr, Format::Int, 0, 0},
};
const char *const kC610LoadOrder[] = {"systicsel", "rtcsel",     "hext",   "pllhextdiv", "pllrcs", "pllmode",
                                      "pllmult",   "pllms",      "pllns",  "pllfr",      "sclkselect", "ahbdiv",
                                      "apb1div",   "apb2div",    "hicktosclk", "adcdiv", "clkoutdiv", "clkout"};
const char *const kE033LoadOrder[] = {"systicsel",  "rtcsel",     "hext",   "pllhextdiv", "pllrcs",
                                      "pllmode",    "pllmult",    "pllms",  "pllns",      "pllfr",
                                      "sclkselect", "ahbdiv",     "apb1div", "apb2div",   "hicktosclk",
                                      "adcdiv",     "clkoutdiv",  "clkout", "usart1clocksel", "usart2clocksel",
                                      "i2c1clocksel"};
const char *const kC610ResetOrder[] = {"rtcsel",     "hext",    "pllhextdiv", "pllrcs",  "pllmode",  "pllmult",
                                       "pllms",      "pllns",   "pllfr",      "sclkselect", "ahbdiv", "apb1div",
                                       "apb2div",    "systicsel", "adcdiv",   "hicktosclk", "clkout", "clkoutdiv"};
const char *const kE033ResetOrder[] = {"rtcsel",      "hext",       "pllhextdiv",     "pllrcs",         "pllmode",
                                       "pllmult",     "pllms",      "pllns",          "pllfr",          "sclkselect",
                                       "ahbdiv",      "apb1div",    "apb2div",        "systicsel",      "adcdiv",
                                       "hicktosclk",  "clkout",     "clkoutdiv",      "usart1clocksel", "usart2clocksel",
                                       "i2c1clocksel"};

// ---- C611 and C615 ------------------------------------------------------------------------------------

// As the C610 page's widgets, with its own widgets and where the shared ones stand.
const WidgetRow kC611Widgets[] = {
    Combo("apb2div_ComboBox", 1045, 490, 55, 1, &kApbDiv),
    Label("apb3div_Caption", "apb3div", 1047, 605),
    Label("apb3max_Label", "90MHz max", 1110, 613),
    Combo("apb3div_ComboBox", 1045, 625, 55, 2, &kApb3Div),
    Edit("hick_LineEdit", "48", 65, 446, 80, 30, ReadOnly, clockstyle::InputA),
    Label("clkoutname_Label_3", "hick48", 400, 628),
    Label("adc_Caption", "adc (Max 35MHz)\n( <= apb2 clock)", 1271, 395, 9),
    ListButton("toapb2tmr_List_Button", 1271, 589),
    LabeledBox("apb3peripheral_LineEdit", "apb3 peripheral (MHz)", 1186, 625),
    Box("can_LineEdit", 1186, 730, "0"),
    Label("canclockunit_Label", "(MHz)", 1271, 733, 9),
    Combo("toadcdiv_ComboBox", 1118, 391, 50, 3, &kAdcDiv8),
    Label("canclockselname_Label_0", "hext", 968, 717),
    Label("canclockselname_Label_1", "pll", 968, 734),
    Label("canclockselname_Label_2", "pclk", 968, 750),
    Label("canclocksel_Caption", "can clock sel", 1015, 685),
    Radio("canclockselhext_RadioButton", 1052, 720),
    Radio("canclockselpll_RadioButton", 1052, 737),
    Radio("canclockselpclk_RadioButton", 1052, 754),
};
const Place kC611WidgetsPlaces[] = {
    {"lick_Caption", 80, 48},
    {"towdt_LineEdit", 417, 15},
    {"toertc_LineEdit", 415, 142},
    {"toertc_Caption", 500, 145},
    {"lext_Caption", 78, 121},
    {"lext_LineEdit", 63, 138},
    {"rtcsellick_RadioButton", 257, 73},
    {"rtcsellext_RadioButton", 257, 148},
    {"rtcselhext_RadioButton", 257, 214},
    {"hext_Caption", 63, 282},
    {"hext_LineEdit", 63, 299},
    {"pllhextdiv_Caption", 243, 266},
    {"pllhextdiv1_RadioButton", 265, 307},
    {"pllhextdiv2_RadioButton", 265, 348},
    {"pllrcs_Caption", 333, 292},
    {"pllrcshext_RadioButton", 344, 329},
    {"pllmode_Label", 430, 330},
    {"pllmode_ComboBox", 425, 350},
    {"pllclk_Label", 660, 339},
    {"pllmult_Label", 567, 330},
    {"pllmult_ComboBox", 562, 350},
    {"pllms_Label", 462, 330},
    {"pllms_LineEdit", 450, 350},
    {"pllmsRange_Label", 460, 379},
    {"pllns_Label", 533, 330},
    {"pllns_LineEdit", 520, 350},
    {"pllnsRange_Label", 525, 379},
    {"pllfr_Label", 605, 330},
    {"pllfr_ComboBox", 590, 350},
    {"sclkselect_Caption", 715, 237},
    {"sclkselecthext_RadioButton", 743, 298},
    {"sclkselectpll_RadioButton", 743, 356},
    {"sclkselecthick_RadioButton", 743, 414},
    {"ahbdiv_Caption", 940, 330},
    {"ahbdiv_ComboBox", 930, 350},
    {"apb1div_Caption", 1047, 245},
    {"apb1div_ComboBox", 1045, 263},
    {"apb2div_Caption", 1047, 470},
    {"hicktosclk_Caption", 380, 513},
    {"hicktosclkdiv6_RadioButton", 402, 430},
    {"hicktosclkdirect_RadioButton", 402, 483},
    {"hick_Caption", 80, 428},
    {"clockoutdiv_Caption", 235, 635},
    {"clockoutdiv_ComboBox", 233, 655},
    {"clkout_RadioButton_0", 339, 568},
    {"clkoutname_Label_0", 400, 563},
    {"clkout_RadioButton_1", 339, 589},
    {"clkoutvalue_Label_1", 440, 585},
    {"clkoutname_Label_1", 400, 585},
    {"clkout_RadioButton_2", 339, 610},
    {"clkoutvalue_Label_2", 440, 606},
    {"clkoutname_Label_2", 400, 606},
    {"clkout_RadioButton_3", 339, 632},
    {"clkoutvalue_Label_3", 440, 628},
    {"clkout_RadioButton_4", 339, 654},
    {"clkoutvalue_Label_4", 440, 650},
    {"clkoutname_Label_4", 400, 650},
    {"clkout_RadioButton_5", 339, 674},
    {"clkoutvalue_Label_5", 440, 670},
    {"clkoutname_Label_5", 400, 670},
    {"clkout_RadioButton_7", 339, 695},
    {"clkoutvalue_Label_7", 450, 693},
    {"clkoutname_Label_7", 400, 693},
    {"clkout_RadioButton_8", 339, 716},
    {"clkoutvalue_Label_8", 440, 713},
    {"clkoutname_Label_8", 400, 713},
    {"clkout_RadioButton_9", 339, 737},
    {"clkoutvalue_Label_9", 440, 734},
    {"clkoutname_Label_9", 400, 734},
    {"clkout_Caption", 326, 770},
    {"systicdiv_ComboBox", 1070, 130},
    {"i2s_LineEdit", 1186, 82},
    {"systick_LineEdit", 1186, 129},
    {"dma_LineEdit", 1186, 172},
    {"gpio_LineEdit", 1186, 217},
    {"apb1peripheral_LineEdit", 1186, 263},
    {"toapb1peripheral_List_Button", 1271, 288},
    {"apb1tmr_LineEdit", 1186, 339},
    {"toapb1tmr_List_Button", 1271, 364},
    {"adc_LineEdit", 1186, 392},
    {"apb2peripheral_LineEdit", 1186, 489},
    {"toapb2peripheral_List_Button", 1271, 514},
    {"apb2tmr_LineEdit", 1186, 564},
    {"apb1tmrmult_LineEdit", 1098, 304},
    {"apb2tmrmult_LineEdit", 1098, 530},
    {"adcdiv_Caption", 1123, 375},
};
// The apb2 timer list opens above its button.
const BusLists kC611BusLists = {1271, {308, "SPI2 USART2 I2C1 I2C2 CAN1"}, {384, "TMR3 TMR4 TMR6"},
                              {534, "SPI1 USART1 SCFG CMP"}, {473, "TMR1 TMR15 TMR16 TMR17"}};

// APB3 runs at half the system clock's limit; the ADC, clocked from AHB, may outrun neither
// 35 MHz nor APB2.
const DisplayRow kC611Display[] = {
    BUS_DISPLAY,
    {"apb3peripheral_LineEdit", ClockValue::Apb3, Limit::Fixed, 90, PageFlag::None, true},
    {"adc_LineEdit", ClockValue::Adc, Limit::FixedAndApb2, 35, PageFlag::AdcEnabled, true},
    PLL_DISPLAY,
};

// HICK reaches the output at 48 MHz, which only the output's frequency shows; a lost crystal or
// ADC leaves it on "no clk". The C610 page's with this.
const ClockOutOption kC611ClockOut[] = {
    {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
     ClockValue::Hick48, false, PageFlag::None, -1, -1, false},
};

// CAN1 answers by its selector.
const IpClockRow kC611IpClocks[] = {
    {"I2S1 I2S2", ClockValue::Sclk},
    {"I2C1 I2C2 SPI2 USART2 WWDT", ClockValue::Apb1},
    {"SPI1 USART1", ClockValue::Apb2},
    {"TMR1 TMR15 TMR16 TMR17", ClockValue::Apb2Tmr},
    {"TMR3 TMR4 TMR6", ClockValue::Apb1Tmr},
    {"WDT", ClockValue::LickMHz},
    {"SysTick", ClockValue::Systick},
    {"ADC1", ClockValue::Adc},
};

// The CAN clock: HEXT (only with the crystal; without it the PLL takes over), the PLL or the APB1
// clock. A clock beyond the system clock's limit shows red but stops nothing.
const SelectorSource kCanSources[] = {
    {ClockValue::Hext, Limit::MaxSclk, 0, false, PageFlag::HextEnabled, 1, false, "canclockselname_Label_0"},
    {ClockValue::Pll, Limit::MaxSclk, 0, false, PageFlag::None, -1, false},
    {ClockValue::Apb1, Limit::MaxSclk, 0, false, PageFlag::None, -1, false},
};
const char *const kCanParts[] = {"canclocksel_Caption", "canclockselname_Label_1", "canclockselname_Label_2"};
const PeripheralClock kC611PeripheralClocks[] = {
    {"CAN1", "canclocksel", &M::can1ClockSelect, &M::can1Enabled, "can_LineEdit", "canclockunit_Label",
     span(kCanParts), span(kCanSources), true},
};

// As the C610 page's settings, with its own rows.
const Setting kC611Settings[] = {
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 45, 0},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 75, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 4, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"apb3div", "apb3div_ComboBox", &kApb3Div, &M::apb3Div, nullptr, Format::Int, 2, 0},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv8, &M::adcDiv, nullptr, Format::Int, 6, 0},
    {"canclocksel", "canclocksel", &kCanClockSel, &M::can1ClockSelect, nullptr, Format::Int, 1, 0},
};
const char *const kC611LoadOrder[] = {"systicsel", "rtcsel",  "hext",       "pllhextdiv", "pllrcs",    "pllmode",
                                      "pllmult",   "pllms",   "pllns",      "pllfr",      "sclkselect", "ahbdiv",
                                      "apb1div",   "apb2div", "apb3div",    "hicktosclk", "adcdiv",    "clkoutdiv",
                                      "clkout",    "canclocksel"};
const char *const kC611ResetOrder[] = {"rtcsel",  "hext",     "pllhextdiv", "pllrcs",     "pllmode", "pllmult",
                                       "pllms",   "pllns",    "pllfr",      "sclkselect", "ahbdiv",  "apb1div",
                                       "apb2div", "apb3div",  "systicsel",  "adcdiv",     "hicktosclk", "clkout",
                                       "clkoutdiv", "canclocksel"};
#undef BUS_DISPLAY
#undef PLL_DISPLAY

// ---- what takes HEXT and the PLL ------------------------------------------------------------------

// The PLL-mode pages' uses without USB; a configured CAN1 uses HEXT or the PLL when its selector
// takes them.
const Clause kC611HextInUse[] = {
    {"canclockselpll_RadioButton", "pllrcshext_RadioButton", PageFlag::Can1Enabled, 0},
    {"canclockselhext_RadioButton", nullptr, PageFlag::Can1Enabled, 0},
};
const Clause kC611PllInUse[] = {
    {"canclockselpll_RadioButton", nullptr, PageFlag::Can1Enabled, 0},
};

// What the two pages share; each then adds its own rows.
ClockPageSpec ModeSpecWithoutUsb()
{
    // The factors, the register word, the tool tips and the texts are the C574 page's.
    ClockPageSpec s = C574Spec();
    s.lacks = {};
    s.moves = {};
    s.radioGroups = Patched(s.radioGroups, {}, span(kRadioGroups));
    s.connections = Patched(C574Spec().connections, span(kConnectionsWithout), span(kConnections));
    s.display = span(kDisplay);
    s.checkTexts = {};
    s.defaults = {};
    s.names = {"pllrcshext_RadioButton", nullptr, "toertc_LineEdit", 32, "clkoutfreq_Label"};
    s.hextInUse = span(kModeHextInUse);
    s.pllInUse = span(kModePllInUse);
    return s;
}

} // namespace

const ClockPageSpec &C610Spec()
{
    static const ClockPageSpec spec = Derived(ModeSpecWithoutUsb(), [](ClockPageSpec &s) {
        s.widgets = Patched(C574Spec().widgets, span(kC610WidgetsWithout), {}, span(kC610WidgetsPlaces));
        s.popups = Popups(kC610BusLists);
        s.clockOut = Joined(ClockOutFirst(0, ClockValue::HickRouted), span(kC610ClockOut));
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTexts), BusChecks(120, 120), span(kPllChecks),
                          span(kAdc28Check));
        s.ipClocks = span(kC610IpClocks);
        s.settings = Patched(C574Spec().settings, span(kC610SettingsWithout), span(kC610Settings));
        s.loadOrder = span(kC610LoadOrder);
        s.resetOrder = span(kC610ResetOrder);
        s.layouts = PllModeLayouts(347, 327, 377, PllCaptions::Plain);
    });
    return spec;
}

const ClockPageSpec &C611Spec()
{
    static const ClockPageSpec spec = Derived(ModeSpecWithoutUsb(), [](ClockPageSpec &s) {
        s.widgets = Patched(C610Spec().widgets, {}, span(kC611Widgets), span(kC611WidgetsPlaces));
        s.popups = Popups(kC611BusLists);
        s.display = span(kC611Display);
        s.clockOut = Patched(C610Spec().clockOut, {}, span(kC611ClockOut));
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTexts), BusChecks(180, 180), span(kPllChecks),
                          span(kC611AdcChecks));
        s.ipClocks = span(kC611IpClocks);
        s.settings = Patched(C610Spec().settings, {}, span(kC611Settings));
        s.loadOrder = span(kC611LoadOrder);
        s.resetOrder = span(kC611ResetOrder);
        s.layouts = PllModeLayouts(350, 330, 380, PllCaptions::Plain);
        s.hextInUse = Joined(span(kModeHextInUse), span(kC611HextInUse));
        s.pllInUse = Joined(span(kModePllInUse), span(kC611PllInUse));
        s.peripheralClocks = span(kC611PeripheralClocks);
    });
    return spec;
}

const ClockPageSpec &E033Spec()
{
    static const ClockPageSpec spec = Derived(ModeSpecWithoutUsb(), [](ClockPageSpec &s) {
        s.widgets = Patched(C610Spec().widgets, {}, span(kE033Widgets), span(kE033WidgetsPlaces));
        s.popups = Popups(kE033BusLists);
        s.clockOut = Patched(C610Spec().clockOut, {}, span(kE033ClockOut));
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTexts), BusChecks(80, 80), span(kPllChecks),
                          span(kAdc28Check));
        s.ipClocks = span(kE033IpClocks);
        s.settings = Patched(C574Spec().settings, span(kE033SettingsWithout), span(kE033Settings));
        s.loadOrder = span(kE033LoadOrder);
        s.resetOrder = span(kE033ResetOrder);
        // The E033 block stands two units lower.
        s.layouts = PllModeLayouts(349, 329, 379, PllCaptions::Plain);
        s.peripheralClocks = span(kE033PeripheralClocks);
    });
    return spec;
}

} // namespace clockspec
