// The clock pages of series C618 and V618 as tables: one design in two classes. The PLL runs on
// its factors alone (ms, ns and fr always shown, the configuration word beside them) and is halved
// for the system clock; HEXT and HICK reach the system clock through dividers of their own, the
// RTC takes HEXT through a divider of 2 to 31, the clock output has two divider stages over eight
// sources, and USART1 to USART3, I2C1 and the ADC choose their clocks.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

using M = ClockTreeModel;

// ---- choices ------------------------------------------------------------------------------------

// Seven whole dividers: a value no item offers (9 included) shows and stores "/2".
const Choice kUsbDivItems[] = {{"  /2", 2.0}, {"  /3", 3.0}, {"  /4", 4.0}, {"  /5", 5.0},
                               {"  /6", 6.0}, {"  /7", 7.0}, {"  /8", 8.0}};
const ValueMap kUsbDiv2to8 = {span(kUsbDivItems), 0, 0};

// The radios are pclk, sclk, hick and lext (codes 0, 1, 4, 3); a design's HICK48 code 2 names
// the hick radio again and stays as loaded; any other code changes nothing.
const Choice kUsartCodes[] = {{"", 0}, {"", 1}, {"", 4}, {"", 3}, {"", 2}};
const ValueMap kUsartClockSel = {span(kUsartCodes), 0, -1};
// pclk, sclk and hick (codes 0, 1, 3); code 2 as for the USARTs.
const Choice kI2cCodes[] = {{"", 0}, {"", 1}, {"", 3}, {"", 2}};
const ValueMap kI2cClockSel = {span(kI2cCodes), 0, -1};
// hclk or pllclk: any code but 0 is pllclk.
const Choice kTwoCodes[] = {{"", 0}, {"", 1}};
const ValueMap kAdcClockSel = {span(kTwoCodes), 0, 1};

// ---- widgets ------------------------------------------------------------------------------------

// As the C512 page's widgets, with the rows this page lacks, its own widgets and where the shared ones stand.
const char *const kWidgetsWithout[] = {
    "pllfp*",
    "pllpclock_Label",
    "pllcfg*",
    "pllfu*",
    "clkout_RadioButton_11",
    "clkoutname_Label_11",
    "clkoutvalue_Label_11",
    "clkout_RadioButton_7",
    "clkoutname_Label_7",
    "clkoutvalue_Label_7",
    "i2sf5*",
    "usbhshext_Label",
    "usbhsphy*",
};
const WidgetRow kWidgets[] = {
    Label("pllnsRange_Label", "(31-500)", 450, 312),
    Label("pllfrCaption_Label", "pll_fr", 530, 264),
    Combo("pllfr_ComboBox", 515, 284, 60, 1, &kPllFr),
    Label("pllclk_Label", "", 590, 274),
    Label("crmpll_Label", "CRM_PLLCFG : ", 420, 240, 10, 75, 0, nullptr, 1),
    Edit("crmpll_LineEdit", "0x08000000", 510, 237, 100, 20, ReadOnly | FixedWidth, "border:  0px; padding-left: 16px;"),
    Label("apb2max_Label", "150MHz max", 1090, 413),
    Combo("apb2div_ComboBox", 1034, 423, 55, 1, &kApbDiv),
    Label("usbdiv_Caption", "usbdiv", 719, 436),
    Combo("usbdiv_ComboBox", 709, 411, 60, 2, &kUsbDiv2to8),
    Label("clkoutvalue_Label_10", "", 509, 645),
    Radio("clkout_RadioButton_6", 408, 670),
    Label("clkoutname_Label_6", "usb", 469, 666),
    Label("clkoutvalue_Label_6", "", 509, 666),
    Label("clkoutvalue_Label_3", "", 509, 687),
    Radio("clkout_RadioButton_7", 408, 712),
    Label("clkoutname_Label_7", "adcclk", 469, 708),
    Label("clkoutvalue_Label_7", "", 509, 708),
    Label("sclk_Caption", "sclk(Max 150 MHz)", 775, 264, 9),
    ListButton("toapb2tmr_List_Button", 1267, 531),
    Box("usart1clock_LineEdit", 828, 580, "0"),
    Label("usart1clockunit_Label", "(MHz)", 913, 583, 9),
    Box("usart2clock_LineEdit", 1181, 580, "0"),
    Label("usart2clockunit_Label", "(MHz)", 1266, 583, 9),
    Box("usart3clock_LineEdit", 828, 690, "0"),
    Label("usart3clockunit_Label", "(MHz)", 913, 693, 9),
    Box("i2c1clock_LineEdit", 1181, 689, "0"),
    Label("i2c1clockunit_Label", "(MHz)", 1266, 692, 9),
    Box("adcclock_LineEdit", 1181, 780, "0"),
    Label("adcclockunit_Label", "(MHz)", 1266, 783, 9),
    Edit("apb2tmrmult_LineEdit", "", 1093, 470, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    Edit("pllhalf_LineEdit", "/ 2", 670, 282, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    Label("usart1clockselname_Label_0", "pclk", 610, 562),
    Label("usart1clockselname_Label_1", "sclk", 610, 579),
    Label("usart1clockselname_Label_2", "hick", 610, 596),
    Label("usart1clockselname_Label_3", "lext", 610, 612),
    Label("usart1clocksel_Caption", "usart1 clock sel", 653, 529),
    Radio("usart1clocksel_RadioButton_0", 696, 564),
    Radio("usart1clocksel_RadioButton_1", 696, 580),
    Radio("usart1clocksel_RadioButton_2", 696, 596),
    Radio("usart1clocksel_RadioButton_3", 696, 612),
    Label("usart2clockselname_Label_0", "pclk", 962, 561),
    Label("usart2clockselname_Label_1", "sclk", 962, 577),
    Label("usart2clockselname_Label_2", "hick", 962, 593),
    Label("usart2clockselname_Label_3", "lext", 962, 609),
    Label("usart2clocksel_Caption", "usart2 clock sel", 1004, 530),
    Radio("usart2clocksel_RadioButton_0", 1050, 565),
    Radio("usart2clocksel_RadioButton_1", 1050, 581),
    Radio("usart2clocksel_RadioButton_2", 1050, 597),
    Radio("usart2clocksel_RadioButton_3", 1050, 613),
    Label("usart3clockselname_Label_0", "pclk", 610, 668),
    Label("usart3clockselname_Label_1", "sclk", 610, 685),
    Label("usart3clockselname_Label_2", "hick", 610, 702),
    Label("usart3clockselname_Label_3", "lext", 610, 718),
    Label("usart3clocksel_Caption", "usart3 clock sel", 653, 641),
    Radio("usart3clocksel_RadioButton_0", 696, 674),
    Radio("usart3clocksel_RadioButton_1", 696, 690),
    Radio("usart3clocksel_RadioButton_2", 696, 706),
    Radio("usart3clocksel_RadioButton_3", 696, 722),
    Label("i2c1clockselname_Label_0", "pclk", 962, 677),
    Label("i2c1clockselname_Label_1", "sclk", 962, 693),
    Label("i2c1clockselname_Label_2", "hick", 962, 709),
    Label("i2c1clocksel_Caption", "i2c1 clock sel", 1004, 644),
    Radio("i2c1clocksel_RadioButton_0", 1050, 680),
    Radio("i2c1clocksel_RadioButton_1", 1050, 697),
    Radio("i2c1clocksel_RadioButton_2", 1050, 714),
    Label("adcclockselname_Label_0", "hclk", 962, 777),
    Label("adcclockselname_Label_1", "pllclk", 962, 793),
    Label("adcclocksel_Caption", "pllclk to ADC", 1004, 745),
    Radio("adcclocksel_RadioButton_0", 1050, 780),
    Radio("adcclocksel_RadioButton_1", 1050, 796),
};
const Place kWidgetsPlaces[] = {
    {"lick_Caption", 80, 44},
    {"lick_LineEdit", 65, 61},
    {"toertc_LineEdit", 512, 106},
    {"toertc_Caption", 595, 110},
    {"lext_Caption", 80, 90},
    {"lext_LineEdit", 65, 105},
    {"lextin_Label", 18, 103},
    {"lextout_Label", 6, 114},
    {"rtcsel_Caption", 342, 35},
    {"rtcsellick_RadioButton", 356, 69},
    {"rtcsellext_RadioButton", 356, 110},
    {"rtcselhext_RadioButton", 356, 156},
    {"rtcdiv_Caption", 250, 133},
    {"sclkhextdiv_Caption", 500, 184},
    {"sclkhextdiv_ComboBox", 490, 202},
    {"pllrcs_Caption", 334, 223},
    {"pllrcshext_RadioButton", 344, 258},
    {"pllrcshick_RadioButton", 344, 319},
    {"pllmsCaption_Label", 390, 264},
    {"pllms_LineEdit", 375, 284},
    {"pllmsRange_Label", 390, 312},
    {"pllnsCaption_Label", 460, 264},
    {"pllns_LineEdit", 445, 284},
    {"sclkselect_Caption", 714, 175},
    {"sclkselecthext_RadioButton", 742, 234},
    {"sclkselectpll_RadioButton", 742, 292},
    {"sclkselecthick_RadioButton", 742, 350},
    {"apb1div_Caption", 1040, 236},
    {"apb1max_Label", 1090, 246},
    {"apb1div_ComboBox", 1034, 253},
    {"apb2div_Caption", 1040, 403},
    {"hicktousb_Caption", 770, 490},
    {"hicktousb_RadioButton_0", 798, 418},
    {"hicktousb_RadioButton_1", 798, 458},
    {"usbclk_Label", 850, 420},
    {"hick_Caption", 80, 358},
    {"hick_LineEdit", 65, 376},
    {"sclkhickdiv_Caption", 500, 357},
    {"sclkhickdiv_ComboBox", 490, 375},
    {"clockoutdiv1_Caption", 295, 644},
    {"clockoutdiv1_ComboBox", 294, 664},
    {"clockoutdiv2_Caption", 187, 644},
    {"clockoutdiv2_ComboBox", 186, 664},
    {"clkout_RadioButton_5", 408, 606},
    {"clkoutname_Label_5", 469, 602},
    {"clkoutvalue_Label_5", 509, 602},
    {"clkout_RadioButton_4", 408, 627},
    {"clkoutname_Label_4", 469, 623},
    {"clkoutvalue_Label_4", 509, 623},
    {"clkout_RadioButton_10", 408, 649},
    {"clkoutname_Label_10", 469, 645},
    {"clkout_RadioButton_3", 408, 691},
    {"clkoutname_Label_3", 469, 687},
    {"clkout_RadioButton_1", 408, 733},
    {"clkoutname_Label_1", 469, 729},
    {"clkoutvalue_Label_1", 509, 729},
    {"clkout_RadioButton_2", 408, 754},
    {"clkoutname_Label_2", 469, 750},
    {"clkoutvalue_Label_2", 509, 750},
    {"clkout_Caption", 402, 790},
    {"apb1peripheral_LineEdit", 1182, 256},
    {"toapb1peripheral_List_Button", 1267, 281},
    {"apb1tmrmult_LineEdit", 1093, 300},
};

// The C618 page's "clkout" caption stands a little further left.
const Move kC618Moves[] = {{"clkout_Caption", 395, 790}};

const BusLists kBusLists = {1267, {301, "SPI2 SPI3 USART2 USART3 UART4 UART5 UART7 UART8 I2C1 I2C2 I2C3 CAN1 CAN2 DAC"},
                          {384, "TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14"}, {466, "SPI1 USART1 USART6 SCFG"},
                          {551, "TMR1 TMR9 TMR10 TMR11"}};

// ---- groups and connections ---------------------------------------------------------------------

#define USART_BUTTONS(n)                                                                                            \
    {"usart" #n "clocksel_RadioButton_0", "usart" #n "clocksel_RadioButton_1", "usart" #n "clocksel_RadioButton_2", \
     "usart" #n "clocksel_RadioButton_3", "usart" #n "clocksel_RadioButton_2"}
const char *const kUsart1Buttons[] = USART_BUTTONS(1);
const char *const kUsart2Buttons[] = USART_BUTTONS(2);
const char *const kUsart3Buttons[] = USART_BUTTONS(3);
#undef USART_BUTTONS
const char *const kI2c1Buttons[] = {"i2c1clocksel_RadioButton_0", "i2c1clocksel_RadioButton_1",
                                    "i2c1clocksel_RadioButton_2", "i2c1clocksel_RadioButton_2"};
const char *const kAdcButtons[] = {"adcclocksel_RadioButton_0", "adcclocksel_RadioButton_1"};

// As the C512 page's groups without I2SF5: the clock-output codes up to 10 (1 lick, 2 lext, 3 hick,
// 4 hext, 5 sclk, 6 usb, 7 adc, 10 pll) and the peripheral selectors after them.
const char *const kRadioGroupsWithout[] = {"i2sf5clocksel"};
const RadioGroup kRadioGroups[] = {
    {"clkout", {kClkoutRadios, 11}, &kClkoutCodes10},
    {"usart1clocksel", span(kUsart1Buttons), &kUsartClockSel},
    {"usart2clocksel", span(kUsart2Buttons), &kUsartClockSel},
    {"usart3clocksel", span(kUsart3Buttons), &kUsartClockSel},
    {"i2c1clocksel", span(kI2c1Buttons), &kI2cClockSel},
    {"adcclocksel", span(kAdcButtons), &kAdcClockSel},
};

// As the C512 page's connections, with the rows this page lacks and its own rows.
const char *const kConnectionsWithout[] = {
    "pllfp_ComboBox currentIndexChanged(int)",
    "pllfu_ComboBox currentIndexChanged(int)",
    "i2sf5*",
};
const Connection kConnections[] = {
    {"sclkhextdiv_ComboBox", "currentIndexChanged(int)", "sclkhextdiv_ComboBox_currentIndexChanged(int)"},
    {"sclkhickdiv_ComboBox", "currentIndexChanged(int)", "sclkhickdiv_ComboBox_currentIndexChanged(int)"},
    {"pllfr_ComboBox", "currentIndexChanged(int)", "pllfr_ComboBox_currentIndexChanged(int)"},
    {"usbdiv_ComboBox", "currentIndexChanged(int)", "usbdiv_ComboBox_currentIndexChanged(int)"},
    {"usart1clocksel", "toggled(bool)", "usart1clocksel_RadioButton_checkSlot(bool)"},
    {"usart2clocksel", "toggled(bool)", "usart2clocksel_RadioButton_checkSlot(bool)"},
    {"usart3clocksel", "toggled(bool)", "usart3clocksel_RadioButton_checkSlot(bool)"},
    {"i2c1clocksel", "toggled(bool)", "i2c1clocksel_RadioButton_checkSlot(bool)"},
    {"adcclocksel", "toggled(bool)", "adcclocksel_RadioButton_checkSlot(bool)"},
};
// The source names of a selector (sclk, hick and, for the USARTs, lext) tell their clocks.
#define SOURCE_TIPS(selector)                                                                                       \
    {selector "clockselname_Label_1", CLOCK_TEXT("System clock")},                                                 \
        {selector "clockselname_Label_2", CLOCK_TEXT("High speed internal clock")}
#define USART_TIPS(n)                                                                                               \
    SOURCE_TIPS("usart" #n), {"usart" #n "clockselname_Label_3", CLOCK_TEXT("Low speed external crystal")}
const ToolTip kToolTips[] = {
    USART_TIPS(1),
    USART_TIPS(2),
    USART_TIPS(3),
    SOURCE_TIPS("i2c1"),
    {"adcclockselname_Label_1", CLOCK_TEXT("PLL clock")},
};
#undef USART_TIPS
#undef SOURCE_TIPS

// ---- display, clock output, check ----------------------------------------------------------------

// 150 MHz everywhere but the APB1 peripherals (120); the PLL output is shown, not judged.
// As the C512 page's display rows, with the rows this page lacks and its own rows.
const char *const kDisplayWithout[] = {
    "pllpclock_Label",
};
const DisplayRow kDisplay[] = {
    {"apb2tmr_LineEdit", ClockValue::Apb2Tmr, Limit::MaxSclk, 0, PageFlag::None, true},
    {"pllclk_Label", ClockValue::Pll, Limit::None, 0, PageFlag::None, false, 0, -1, true, "MHz"},
};
// USART1 to USART3, I2C1 and ADC1 answer by their selectors.
const IpClockRow kIpClocks[] = {
    {"I2C2 I2C3", ClockValue::Apb1},
    {"I2S1 I2S2 I2S3", ClockValue::Sclk},
    {"SPI1", ClockValue::Apb2},
    {"SPI2 SPI3", ClockValue::Apb1},
    {"USART4 USART5 USART7 USART8", ClockValue::Apb1},
    {"USART6", ClockValue::Apb2},
    {"CAN1 CAN2", ClockValue::Apb1},
    {"TMR1 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14", ClockValue::Apb1Tmr},
    {"WWDT", ClockValue::Apb1},
    {"WDT", ClockValue::LickMHz},
    {"SysTick", ClockValue::Systick},
};

// ---- peripheral clock selectors -----------------------------------------------------------------

const SelectorSource kUsart1Sources[] = {
    {ClockValue::Apb2, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::HickOut, Limit::None, 0, false},
    {ClockValue::LextKHz, Limit::None, 0, true, PageFlag::LextEnabled, 0},
};
const SelectorSource kUsart23Sources[] = {
    {ClockValue::Apb1, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::HickOut, Limit::None, 0, false},
    {ClockValue::LextKHz, Limit::None, 0, true, PageFlag::LextEnabled, 0},
};
const SelectorSource kI2c1Sources[] = {
    {ClockValue::Apb1, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::HickOut, Limit::None, 0, false},
};
// The AHB clock judged by its own 150 MHz; the PLL output by the system clock it gives, and only
// while the system clock takes the PLL.
const SelectorSource kAdcSources[] = {
    {ClockValue::Ahb, Limit::MaxSclk, 0, false},
    {ClockValue::Pll, Limit::MaxSclk, 0, false, PageFlag::SclkFromPll, 0, true, nullptr, ClockValue::Sclk},
};
#define SELECTOR_PARTS(n)                                                                                           \
    {"usart" #n "clocksel_Caption", "usart" #n "clockselname_Label_0", "usart" #n "clockselname_Label_1",          \
     "usart" #n "clockselname_Label_2", "usart" #n "clockselname_Label_3"}
const char *const kUsart1Parts[] = SELECTOR_PARTS(1);
const char *const kUsart2Parts[] = SELECTOR_PARTS(2);
const char *const kUsart3Parts[] = SELECTOR_PARTS(3);
#undef SELECTOR_PARTS
const char *const kI2c1Parts[] = {"i2c1clocksel_Caption", "i2c1clockselname_Label_0", "i2c1clockselname_Label_1",
                                  "i2c1clockselname_Label_2"};
const char *const kAdcParts[] = {"adcclocksel_Caption", "adcclockselname_Label_0", "adcclockselname_Label_1"};
const PeripheralClock kPeripheralClocks[] = {
    {"USART1", "usart1clocksel", &M::usart1ClockSelect, &M::usart1Enabled, "usart1clock_LineEdit",
     "usart1clockunit_Label", span(kUsart1Parts), span(kUsart1Sources), false,
     CLOCK_TEXT("Need to enable \"USART1\" in \"Pin out Configuration\".")},
    {"USART2", "usart2clocksel", &M::usart2ClockSelect, &M::usart2Enabled, "usart2clock_LineEdit",
     "usart2clockunit_Label", span(kUsart2Parts), span(kUsart23Sources), false,
     CLOCK_TEXT("Need to enable \"USART2\" in \"Pin out Configuration\".")},
    {"USART3", "usart3clocksel", &M::usart3ClockSelect, &M::usart3Enabled, "usart3clock_LineEdit",
     "usart3clockunit_Label", span(kUsart3Parts), span(kUsart23Sources), false,
     CLOCK_TEXT("Need to enable \"USART3\" in \"Pin out Configuration\".")},
    {"I2C1", "i2c1clocksel", &M::i2c1ClockSelect, &M::i2c1Enabled, "i2c1clock_LineEdit", "i2c1clockunit_Label",
     span(kI2c1Parts), span(kI2c1Sources), false, CLOCK_TEXT("Need to enable \"I2C1\" in \"Pin out Configuration\".")},
    {"ADC1", "adcclocksel", &M::adcClockSelect, &M::adcEnabled, "adcclock_LineEdit", "adcclockunit_Label",
     span(kAdcParts), span(kAdcSources), false, CLOCK_TEXT("Need to enable \"ADC\" in \"Pin out Configuration\".")},
};

// ---- design file ----------------------------------------------------------------------------------

// The 26 keys in the order the design file holds them. The clock-output pin is recorded, not read
// back: the pin view gives it.
// As the D240 page's settings, with the rows this page lacks and its own rows.
const char *const kSettingsWithout[] = {
    "apb3div",
    "canclocksel",
};
const Setting kSettings[] = {
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 75, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 2, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"usbdiv", "usbdiv_ComboBox", &kUsbDiv2to8, nullptr, &M::usbDiv, Format::Fixed1, 6.0, 0},
    {"hicktousb", "hicktousb", &kFirstUnlessOne, &M::hickToUsb, nullptr, Format::Int, 1, 0},
    {"clkoutdiv2", "clockoutdiv2_ComboBox", &kAhbDiv, &M::clkoutDiv2, nullptr, Format::Int, 1, 0},
    {"clkoutpinselect", nullptr, nullptr, &M::clkoutPin, nullptr, Format::Int, 0, 0},
    {"usart1clocksel", "usart1clocksel", &kUsartClockSel, &M::usart1ClockSelect, nullptr, Format::Int, 0, 0},
    {"usart2clocksel", "usart2clocksel", &kUsartClockSel, &M::usart2ClockSelect, nullptr, Format::Int, 0, 0},
    {"usart3clocksel", "usart3clocksel", &kUsartClockSel, &M::usart3ClockSelect, nullptr, Format::Int, 0, 0},
    {"i2c1clocksel", "i2c1clocksel", &kI2cClockSel, &M::i2c1ClockSelect, nullptr, Format::Int, 0, 0},
    {"adcclocksel", "adcclocksel", &kAdcClockSel, &M::adcClockSelect, nullptr, Format::Int, 0, 0},
};
const char *const kLoadOrder[] = {"systicsel",  "rtcsel",         "rtcdiv",         "hext",
                                  "sclkhextdiv", "sclkhickdiv",   "pllrcs",         "pllms",
                                  "pllns",      "pllfr",          "sclkselect",     "ahbdiv",
                                  "apb1div",    "apb2div",        "usbdiv",         "hicktosclk",
                                  "hicktousb",  "clkout",         "clkoutdiv1",     "clkoutdiv2",
                                  "usart1clocksel", "usart2clocksel", "usart3clocksel", "i2c1clocksel",
                                  "adcclocksel"};

const char *const kResetOrder[] = {"rtcsel",     "rtcdiv",     "hext",           "sclkhextdiv",    "sclkhickdiv",
                                   "pllrcs",     "pllms",      "pllns",          "pllfr",          "sclkselect",
                                   "ahbdiv",     "apb1div",    "apb2div",        "systicsel",      "usbdiv",
                                   "hicktousb",  "hicktosclk", "clkout",         "clkoutdiv1",     "clkoutdiv2",
                                   "usart1clocksel", "usart2clocksel", "usart3clocksel", "i2c1clocksel",
                                   "adcclocksel"};

// ---- selections ---------------------------------------------------------------------------------

constexpr unsigned kPllOutput = 1u << 10;
const Clause kHextInUse[] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", "pllrcshext_RadioButton", PageFlag::UsbEnabled, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kPllOutput},
    {nullptr, nullptr, PageFlag::None, 1u << 4},
    {"sclkselectpll_RadioButton", "pllrcshext_RadioButton", PageFlag::None, 0},
};
const Clause kPllInUse[] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {nullptr, nullptr, PageFlag::None, kPllOutput},
    {"hicktousb_RadioButton_0", nullptr, PageFlag::UsbEnabled, 0},
    {"adcclocksel_RadioButton_1", nullptr, PageFlag::AdcEnabled, 0},
};

// The C512 page's texts, names, factor inputs and HICK uses.
ClockPageSpec MnFrSpec()
{
    ClockPageSpec s = C512Spec();
    s.widgets = Patched(s.widgets, span(kWidgetsWithout), span(kWidgets), span(kWidgetsPlaces));
    s.lacks = {};
    s.popups = Popups(kBusLists);
    s.radioGroups = Patched(s.radioGroups, span(kRadioGroupsWithout), span(kRadioGroups));
    s.connections = Patched(s.connections, span(kConnectionsWithout), span(kConnections));
    s.toolTips = Joined(span(kOscillatorToolTips), span(kToolTips));
    s.display = Patched(s.display, span(kDisplayWithout), span(kDisplay));
    s.clockOut = Joined(ClockOutFirst(5, ClockValue::HickOut), span(kClockOutUsb), span(kClockOutAdcToPll));
    s.checks = Joined(TypedInputChecks(CheckStep::FactorTextsInUse), BusChecks(120, 150), span(kUsbCheck));
    s.ipClocks = span(kIpClocks);
    s.settings = Patched(D240Spec().settings, span(kSettingsWithout), span(kSettings));
    s.loadOrder = span(kLoadOrder);
    s.resetOrder = span(kResetOrder);
    s.hextInUse = span(kHextInUse);
    s.pllInUse = span(kPllInUse);
    s.pllParts = span(kMnFrPllParts);
    s.registerText = &kMnFrRegister;
    s.peripheralClocks = span(kPeripheralClocks);
    return s;
}

} // namespace

const ClockPageSpec &V618Spec()
{
    static const ClockPageSpec spec = MnFrSpec();
    return spec;
}

const ClockPageSpec &C618Spec()
{
    static const ClockPageSpec spec = Derived(MnFrSpec(), [](ClockPageSpec &s) {
        s.moves = span(kC618Moves);
    });
    return spec;
}

} // namespace clockspec
