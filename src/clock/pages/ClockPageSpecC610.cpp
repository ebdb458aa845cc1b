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
    // The ADC option's frequency stands right of the column, after the longer "adcclk".
    {"lick_Caption", 81, 48},
    {"toertc_LineEdit", 416, 142}, {"toertc_Caption", 501, 145},
    {"lext_Caption", 80, 121}, {"lext_LineEdit", 65, 138}, {"lextin_Label", 18, 140}, {"lextout_Label", 6, 151},
    {"rtcselhext_RadioButton", 259, 215},
    {"hextin_Label", 18, 299}, {"hextout_Label", 6, 310},
    {"pllhextdiv_Caption", 243, 263}, {"pllhextdiv1_RadioButton", 266, 307}, {"pllhextdiv2_RadioButton", 266, 347},
    {"pllrcs_Caption", 331, 290},
    {"pllms_LineEdit", 450, 347},
    {"pllns_LineEdit", 520, 347},
    {"pllfr_ComboBox", 590, 347},
    {"ahbdiv_Caption", 933, 328}, {"ahbdiv_ComboBox", 928, 348},
    {"apb1div_Caption", 1041, 353}, {"apb1div_ComboBox", 1036, 373},
    {"apb2div_Caption", 1041, 583}, {"apb2div_ComboBox", 1036, 603},
    {"hicktosclk_Caption", 380, 512}, {"hicktosclkdiv6_RadioButton", 403, 429},
    {"hicktosclkdirect_RadioButton", 403, 482},
    {"clkout_Caption", 326, 766},
    {"systicdiv_ComboBox", 1070, 147},
    {"adc_Caption", 1265, 516},
    {"apb1tmrmult_LineEdit", 1092, 417},
    {"apb2tmrmult_LineEdit", 1092, 650},
    {"adcdiv_Caption", 1117, 500}, {"toadcdiv_ComboBox", 1113, 516},
    {"clkoutvalue_Label_7", 450, 690},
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
};
const Place kE033WidgetsPlaces[] = {
    // The ADC option's frequency stands right of the column, after the longer "adcclk".
    {"lick_Caption", 82, 48},
    {"toertc_LineEdit", 417, 144}, {"toertc_Caption", 502, 147},
    {"lext_Caption", 80, 123}, {"lext_LineEdit", 65, 140}, {"lextin_Label", 18, 143}, {"lextout_Label", 6, 154},
    {"rtcsel_Caption", 246, 32}, {"rtcselhext_RadioButton", 259, 216},
    {"hextin_Label", 18, 300}, {"hextout_Label", 6, 311},
    {"pllhextdiv_Caption", 243, 266}, {"pllhextdiv1_RadioButton", 266, 308}, {"pllhextdiv2_RadioButton", 266, 348},
    {"pllrcs_Caption", 334, 290}, {"pllrcshext_RadioButton", 345, 329}, {"pllrcshick_RadioButton", 345, 382},
    {"pllms_LineEdit", 450, 349}, {"pllmsRange_Label", 460, 379},
    {"pllns_LineEdit", 520, 349}, {"pllnsRange_Label", 525, 379},
    {"sclkselect_Caption", 712, 239}, {"sclkselecthext_RadioButton", 740, 299}, {"sclkselectpll_RadioButton", 740, 357},
    {"apb1div_Caption", 1041, 199}, {"apb1div_ComboBox", 1036, 218},
    {"apb2div_Caption", 1041, 404}, {"apb2div_ComboBox", 1036, 423},
    {"hicktosclk_Caption", 380, 515}, {"hicktosclkdiv6_RadioButton", 402, 430},
    {"hicktosclkdirect_RadioButton", 402, 482},
    {"clockoutdiv_Caption", 235, 635}, {"clockoutdiv_ComboBox", 233, 655},
    {"clkout_Caption", 328, 768},
    {"systicdiv_ComboBox", 1070, 82},
    {"adc_Caption", 1267, 339},
    {"apb2tmr_LineEdit", 1184, 503},
    {"apb1tmrmult_LineEdit", 1093, 252},
    {"apb2tmrmult_LineEdit", 1095, 465},
    {"adcdiv_Caption", 1117, 320},
    {"clkoutvalue_Label_7", 450, 688},
};

// The apb2 timer list opens above its button on C610.
const BusLists kC610BusLists = {1265, {417, "SPI2 USART2 I2C1 I2C2"}, {501, "TMR3 TMR6 TMR14"},
                              {647, "SPI1 USART1 SCFG CMP"}, {596, "TMR1 TMR15 TMR16 TMR17"}};
const BusLists kE033BusLists = {1267, {259, "SPI2 USART3 USART4 I2C2 CAN1"}, {322, "TMR3 TMR6 TMR14"},
                              {463, "SCFG ADC1 SPI1"}, {543, "TMR1 TMR15 TMR16 TMR17"}};

// ---- selections ----------------------------------------------------------------------------------

// The C574 page's groups and the peripheral clock selectors after them.
const RadioGroup kRadioGroups[] = {
    // Button i stands for clock-output code i; button 6 (USB) has no option on these chips.
    {"clkout", {kClkoutRadios, 10}, &kClkoutSel},
    {"usart1clocksel", SelectorRadios("usart1clocksel", 4), &kUsartClockSel},
    {"usart2clocksel", SelectorRadios("usart2clocksel", 4), &kUsartClockSel},
    {"i2c1clocksel", SelectorRadios("i2c1clocksel", 3), &kI2cClockSel},
    {"canclocksel", span(kCanRadios), &kCanClockSel},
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
// The shared first six, then codes 6 and 7 (and the PLL's halves on 8 and 9).
const ClockOutOption kC610ClockOut[] = {
    {nullptr, nullptr, nullptr, nullptr, ClockValue::Zero, false, PageFlag::UsbEnabled},
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Adc,
     false, PageFlag::AdcEnabled, 0, 0},
};
// The C610 page's with these.
const ClockOutOption kE033ClockOut[] = {
    {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
     ClockValue::Hick48, false, PageFlag::None},
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Adc,
     false, PageFlag::AdcEnabled, 5, 0},
};

// The C610 page's checks, its ADC questions the C611's own. No row of its own for APB3: above 90 MHz
// its box turns red, and the refusal of every clock beyond its limit names it with the others.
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
    {"ADC1", ClockValue::Adc},
};
// USART1, USART2 and I2C1 answer by their selectors.
const IpClockRow kE033IpClocks[] = {
    {"I2C2 SPI2 USART3 USART4 CAN1 WWDT", ClockValue::Apb1},
    {"I2S1 I2S2", ClockValue::Sclk},
    {"SPI1", ClockValue::Apb2},
    {"TMR1 TMR15 TMR16 TMR17", ClockValue::Apb2Tmr},
    {"TMR3 TMR6 TMR14", ClockValue::Apb1Tmr},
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
const PeripheralClock kE033PeripheralClocks[] = {
    {"USART1", "usart1clocksel", &M::usart1ClockSelect, &M::usart1Enabled, "usart1clock_LineEdit",
     "usart1clockunit_Label", SelectorParts("usart1clocksel", 4), span(kUsart1Sources)},
    {"USART2", "usart2clocksel", &M::usart2ClockSelect, &M::usart2Enabled, "usart2clock_LineEdit",
     "usart2clockunit_Label", SelectorParts("usart2clocksel", 4), span(kUsart2Sources)},
    {"I2C1", "i2c1clocksel", &M::i2c1ClockSelect, &M::i2c1Enabled, "i2c1clock_LineEdit", "i2c1clockunit_Label",
     SelectorParts("i2c1clocksel", 3), span(kI2c1Sources)},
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
};
const Place kC611WidgetsPlaces[] = {
    // The ADC option's frequency stands right of the column, after the longer "adcclk".
    {"lick_Caption", 80, 48},
    {"towdt_LineEdit", 417, 15},
    {"toertc_LineEdit", 415, 142}, {"toertc_Caption", 500, 145},
    {"lext_Caption", 78, 121}, {"lext_LineEdit", 63, 138},
    {"hext_Caption", 63, 282}, {"hext_LineEdit", 63, 299},
    {"pllhextdiv_Caption", 243, 266}, {"pllhextdiv1_RadioButton", 265, 307}, {"pllhextdiv2_RadioButton", 265, 348},
    {"pllrcs_Caption", 333, 292}, {"pllrcshext_RadioButton", 344, 329},
    {"pllclk_Label", 660, 339},
    {"pllms_LineEdit", 450, 350}, {"pllmsRange_Label", 460, 379},
    {"pllns_LineEdit", 520, 350}, {"pllnsRange_Label", 525, 379},
    {"sclkselect_Caption", 715, 237},
    {"apb1div_Caption", 1047, 245}, {"apb1div_ComboBox", 1045, 263},
    {"apb2div_Caption", 1047, 470},
    {"hicktosclk_Caption", 380, 513}, {"hicktosclkdiv6_RadioButton", 402, 430},
    {"hicktosclkdirect_RadioButton", 402, 483},
    {"hick_Caption", 80, 428},
    {"clockoutdiv_Caption", 235, 635}, {"clockoutdiv_ComboBox", 233, 655},
    {"clkout_Caption", 326, 770},
    {"systicdiv_ComboBox", 1070, 130},
    {"apb1tmrmult_LineEdit", 1098, 304},
    {"apb2tmrmult_LineEdit", 1098, 530},
    {"adcdiv_Caption", 1123, 375},
    {"clkoutvalue_Label_7", 450, 693},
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
    {"ADC1", ClockValue::Adc},
};


// As the C610 page's settings, with its own rows.
const Setting kC611Settings[] = {
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 45, 0},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 75, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 4, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"apb3div", "apb3div_ComboBox", &kApb3Div, &M::apb3Div, nullptr, Format::Int, 2, 0},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv8, &M::adcDiv, nullptr, Format::Int, 6, 0},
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


// Where the shared widgets stand on each page's drawing: the clock output's column, the other columns
// and rows, then the widgets placed one by one.
Span<Place> C610Places()
{
    return Joined(ClockOutColumn<Place>({0, 1, 2, 3, 4, 5, 7, 8, 9},
                                        {340, {566, 587, 609, 630, 652, 672, 693, 713, 734}}, 400, 440,
                                        {562, 583, 605, 627, 649, 669, 690, 710, 731}),
                  InColumn<Place>({"i2s_LineEdit", "systick_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                   "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "adc_LineEdit",
                                   "apb2peripheral_LineEdit", "apb2tmr_LineEdit"},
                                  {1180, {82, 144, 210, 274, 372, 456, 513, 602, 687}}),
                  InRow<Place>({"pllmode_Label", "pllms_Label", "pllns_Label", "pllmult_Label", "pllfr_Label"},
                               {327, {430, 462, 533, 567, 605}}),
                  InColumn<Place>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                   "toapb2peripheral_List_Button", "toapb2tmr_List_Button"},
                                  {1265, {397, 481, 627, 712}}),
                  span(kC610WidgetsPlaces));
}

Span<Place> E033Places()
{
    return Joined(ClockOutColumn<Place>({0, 1, 2, 3, 4, 5, 7, 8, 9},
                                        {341, {567, 588, 609, 630, 651, 672, 693, 713, 734}}, 400, 440,
                                        {562, 584, 605, 626, 647, 667, 688, 708, 729}),
                  InColumn<Place>({"i2s_LineEdit", "systick_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                   "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "adc_LineEdit",
                                   "apb2peripheral_LineEdit"},
                                  {1182, {38, 81, 124, 171, 219, 282, 336, 423}}),
                  InRow<Place>({"pllmode_Label", "pllms_Label", "pllns_Label", "pllmult_Label", "pllfr_Label",
                                "ahbdiv_Caption"},
                               {329, {430, 462, 533, 567, 605, 938}}),
                  InRow<Place>({"pllmode_ComboBox", "pllmult_ComboBox", "pllfr_ComboBox", "ahbdiv_ComboBox"},
                               {349, {425, 562, 590, 928}}),
                  InColumn<Place>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                   "toapb2peripheral_List_Button"},
                                  {1267, {239, 302, 443}}),
                  span(kE033WidgetsPlaces));
}

Span<Place> C611Places()
{
    return Joined(ClockOutColumn<Place>({0, 1, 2, 3, 4, 5, 7, 8, 9},
                                        {339, {568, 589, 610, 632, 654, 674, 695, 716, 737}}, 400, 440,
                                        {563, 585, 606, 628, 650, 670, 693, 713, 734}),
                  InColumn<Place>({"i2s_LineEdit", "systick_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                   "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "adc_LineEdit",
                                   "apb2peripheral_LineEdit", "apb2tmr_LineEdit"},
                                  {1186, {82, 129, 172, 217, 263, 339, 392, 489, 564}}),
                  InRow<Place>({"pllmode_Label", "pllms_Label", "pllns_Label", "pllmult_Label", "pllfr_Label",
                                "ahbdiv_Caption"},
                               {330, {430, 462, 533, 567, 605, 940}}),
                  InRow<Place>({"pllmode_ComboBox", "pllmult_ComboBox", "pllfr_ComboBox", "ahbdiv_ComboBox"},
                               {350, {425, 562, 590, 930}}),
                  InColumn<Place>({"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"},
                                  {257, {73, 148, 214}}),
                  InColumn<Place>({"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                   "sclkselecthick_RadioButton"},
                                  {743, {298, 356, 414}}),
                  InColumn<Place>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                   "toapb2peripheral_List_Button"},
                                  {1271, {288, 364, 514}}),
                  span(kC611WidgetsPlaces));
}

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
        s.widgets = Patched(C574Spec().widgets, span(kC610WidgetsWithout), {}, C610Places());
        s.popups = Popups(kC610BusLists);
        s.clockOut = Joined(ClockOutFirst(0, ClockValue::HickRouted), span(kC610ClockOut), span(kClockOutPllHalves));
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTexts), BusChecks(120, 120), span(kPllChecks),
                          span(kAdc28Check));
        s.ipClocks = IpClocks(span(kC610IpClocks));
        s.settings = Patched(C574Spec().settings, span(kC610SettingsWithout), span(kC610Settings));
        s.loadOrder = span(kC610LoadOrder);
        s.resetOrder = span(kC610ResetOrder);
        s.layouts = PllModeLayouts(347, 327, 377, PllCaptions::Plain);
        s.sclkSolidFrame = true;
        s.sclkTakenRadius = 1;
    });
    return spec;
}

const ClockPageSpec &C611Spec()
{
    static const ClockPageSpec spec = Derived(ModeSpecWithoutUsb(), [](ClockPageSpec &s) {
        const Span<WidgetRow> canSelector =
            SelectorWidgets("canclocksel", "can clock sel", 1015, 685, {"hext", "pll", "pclk"},
                            {968, {717, 734, 750}}, {1052, {720, 737, 754}},
                            span(kCanRadios));
        s.widgets =
            Patched(C610Spec().widgets, {}, Joined(span(kC611Widgets), canSelector), C611Places());
        s.popups = Popups(kC611BusLists);
        s.display = span(kC611Display);
        s.clockOut = Patched(C610Spec().clockOut, {}, span(kC611ClockOut));
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTexts), BusChecks(180, 180), span(kPllChecks),
                          span(kC611AdcChecks));
        s.ipClocks = IpClocks(span(kC611IpClocks));
        s.settings = Patched(C610Spec().settings, {}, Joined(span(kC611Settings), span(kCanSetting)));
        s.loadOrder = span(kC611LoadOrder);
        s.resetOrder = span(kC611ResetOrder);
        // The block stands three units lower than the C610 one; its hidden boxes wait where those do.
        s.layouts = PllModeLayouts(350, 330, 379, PllCaptions::Plain, 397);
        s.sclkSolidFrame = true;
        s.sclkTakenRadius = 1;
        s.hextInUse = Joined(span(kModeHextInUse), span(kCanHextInUse));
        s.pllInUse = Joined(span(kModePllInUse), span(kCanPllInUse));
        s.peripheralClocks = Kept<PeripheralClock>({CanSelector("can_LineEdit")});
    });
    return spec;
}

const ClockPageSpec &E033Spec()
{
    static const ClockPageSpec spec = Derived(ModeSpecWithoutUsb(), [](ClockPageSpec &s) {
        // USART1, USART2 and I2C1 choose their clocks.
        const Span<WidgetRow> selectors = Joined(
            SelectorWidgets("usart1clocksel", "usart1 clock sel", 980, 500, {"pclk", "sclk", "hick48", "lext"},
                            {930, {531, 548, 564, 580}}, {1023, {534, 550, 566, 582}}),
            SelectorWidgets("usart2clocksel", "usart2 clock sel", 980, 608, {"pclk", "sclk", "hick48", "lext"},
                            {930, {636, 652, 668, 684}}, {1023, {640, 656, 672, 688}}),
            SelectorWidgets("i2c1clocksel", "i2c1 clock sel", 980, 714, {"pclk", "sclk", "hick48"},
                            {930, {742, 758, 774}}, {1023, {745, 761, 777}}));
        s.widgets = Patched(C610Spec().widgets, {}, Joined(span(kE033Widgets), selectors), E033Places());
        s.popups = Popups(kE033BusLists);
        s.clockOut = Patched(C610Spec().clockOut, {}, span(kE033ClockOut));
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTexts), BusChecks(80, 80), span(kPllChecks),
                          span(kAdc28Check));
        s.ipClocks = IpClocks(span(kE033IpClocks));
        s.settings = Patched(C574Spec().settings, span(kE033SettingsWithout), span(kE033Settings));
        s.loadOrder = span(kE033LoadOrder);
        s.resetOrder = span(kE033ResetOrder);
        // The E033 block stands two units lower.
        s.layouts = PllModeLayouts(349, 329, 379, PllCaptions::Plain);
        s.sclkSolidFrame = true;
        s.sclkTakenRadius = 1;
        s.peripheralClocks = span(kE033PeripheralClocks);
        // Its USART and I2C boxes are written with the bus boxes, before the APB dividers.
        s.selectorsBeforeDividers = true;
    });
    return spec;
}

} // namespace clockspec
