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
    "clkout_RadioButton_11",
    "clkoutname_Label_11",
    "clkoutvalue_Label_11",
    "clkout_RadioButton_7",
    "clkoutname_Label_7",
    "clkoutvalue_Label_7",
    "i2sf5*",
};
const WidgetRow kWidgets[] = {
    // A design's HEXT comes back whole ("12.500000"), beyond the eight characters typed.
    Edit("hext_LineEdit", "8", 65, 250, 80, 30, FixedWidth | NumberInput | WholeLoadedText, clockstyle::InputG, 10, 75, 8),
    Label("pllnsRange_Label", "(31-500)", 450, 312),
    Label("pllfrCaption_Label", "pll_fr", 530, 264),
    Combo("pllfr_ComboBox", 515, 284, 60, 1, &kPllFr),
    Label("pllclk_Label", "", 590, 274),
    // Drawn above the register box, so it shows whole; the box's word starts right of it, or the
    // caption would cover its first digit.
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
};
const Place kWidgetsPlaces[] = {
    {"toertc_LineEdit", 512, 106}, {"toertc_Caption", 595, 110},
    {"lextin_Label", 18, 103}, {"lextout_Label", 6, 114},
    {"rtcsel_Caption", 342, 35},
    {"rtcdiv_Caption", 250, 133},
    {"sclkhextdiv_Caption", 500, 184}, {"sclkhextdiv_ComboBox", 490, 202},
    {"pllrcs_Caption", 334, 223}, {"pllrcshext_RadioButton", 344, 258}, {"pllrcshick_RadioButton", 344, 319},
    {"pllmsCaption_Label", 390, 264}, {"pllms_LineEdit", 375, 284}, {"pllmsRange_Label", 390, 312},
    {"pllnsCaption_Label", 460, 264}, {"pllns_LineEdit", 445, 284},
    {"sclkselect_Caption", 714, 175},
    {"apb1div_Caption", 1040, 236}, {"apb1max_Label", 1090, 246}, {"apb1div_ComboBox", 1034, 253},
    {"apb2div_Caption", 1040, 403},
    {"hicktousb_Caption", 770, 490}, {"hicktousb_RadioButton_0", 798, 418}, {"hicktousb_RadioButton_1", 798, 458},
    {"usbclk_Label", 850, 420},
    {"sclkhickdiv_Caption", 500, 357}, {"sclkhickdiv_ComboBox", 490, 375},
    {"clockoutdiv1_Caption", 295, 644}, {"clockoutdiv1_ComboBox", 294, 664},
    {"clockoutdiv2_Caption", 187, 644}, {"clockoutdiv2_ComboBox", 186, 664},
    {"clkout_Caption", 402, 790},
    {"apb1peripheral_LineEdit", 1182, 256}, {"toapb1peripheral_List_Button", 1267, 281},
    {"apb1tmrmult_LineEdit", 1093, 300},
};

// Where the shared widgets stand: the clock output's column, the other columns and rows, then the
// widgets placed one by one.
Span<Place> Places()
{
    return Joined(ClockOutColumn<Place>({5, 4, 10, 6, 3, 7, 1, 2},
                                        {408, {606, 627, 649, 670, 691, 712, 733, 754}}, 469, 509,
                                        {602, 623, 645, 666, 687, 708, 729, 750}),
                  InColumn<Place>({"lick_Caption", "lext_Caption", "hick_Caption"}, {80, {44, 90, 358}}),
                  InColumn<Place>({"lick_LineEdit", "lext_LineEdit", "hick_LineEdit"}, {65, {61, 105, 376}}),
                  InColumn<Place>({"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"},
                                  {356, {69, 110, 156}}),
                  InColumn<Place>({"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                   "sclkselecthick_RadioButton"},
                                  {742, {234, 292, 350}}),
                  span(kWidgetsPlaces));
}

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

// As the C512 page's groups without I2SF5: the clock-output codes up to 10 (1 lick, 2 lext, 3 hick,
// 4 hext, 5 sclk, 6 usb, 7 adc, 10 pll) and the peripheral selectors after them.
const char *const kRadioGroupsWithout[] = {"i2sf5clocksel"};
const RadioGroup kRadioGroups[] = {
    {"clkout", {kClkoutRadios, 11}, &kClkoutCodes10},
    {"usart1clocksel", span(kUsart1Buttons), &kUsartClockSel},
    {"usart2clocksel", span(kUsart2Buttons), &kUsartClockSel},
    {"usart3clocksel", span(kUsart3Buttons), &kUsartClockSel},
    {"i2c1clocksel", span(kI2c1Buttons), &kI2cClockSel},
    {"adcclocksel", SelectorRadios("adcclocksel", 2), &kAdcClockSel},
};

// As the C512 page's connections, without the P and U outputs and I2SF5, with its own dividers and
// the peripheral clock selectors.
const char *const kConnectionsWithout[] = {"pllfp*", "pllfu*", "i2sf5*"};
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
    {"I2C2 I2C3 SPI2 SPI3 USART4 USART5 USART7 USART8 CAN1 CAN2 WWDT", ClockValue::Apb1},
    {"I2S1 I2S2 I2S3", ClockValue::Sclk},
    {"SPI1 USART6", ClockValue::Apb2},
    {"TMR1 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14", ClockValue::Apb1Tmr},
};

// ---- peripheral clock selectors -----------------------------------------------------------------

// A source that is not there greys its caption with its button; the USARTs' lext button is only
// greyed. The USARTs differ only in the bus they take and the name of that caption.
#define USART_SOURCES(bus, n)                                                                                \
    {                                                                                                         \
        {bus, Limit::MaxSclk, 0, false}, {ClockValue::Sclk, Limit::MaxSclk, 0, false},                        \
            {ClockValue::HickOut, Limit::None, 0, false},                                                     \
            {ClockValue::LextKHz, Limit::None, 0, true, PageFlag::LextEnabled, 0, true,                       \
             "usart" #n "clockselname_Label_3", ClockValue::Zero, true},                                     \
    }
const SelectorSource kUsart1Sources[] = USART_SOURCES(ClockValue::Apb2, 1);
const SelectorSource kUsart2Sources[] = USART_SOURCES(ClockValue::Apb1, 2);
const SelectorSource kUsart3Sources[] = USART_SOURCES(ClockValue::Apb1, 3);
#undef USART_SOURCES
const SelectorSource kI2c1Sources[] = {
    {ClockValue::Apb1, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::HickOut, Limit::None, 0, false},
};
// The AHB clock judged by its own 150 MHz (APB1, halved above 120 MHz, would pass an ADC clock far
// beyond it); the PLL output by the system clock it gives, and only while the system clock takes the PLL.
const SelectorSource kAdcSources[] = {
    {ClockValue::Ahb, Limit::MaxSclk, 0, false},
    {ClockValue::Pll, Limit::MaxSclk, 0, false, PageFlag::SclkFromPll, 0, true, "adcclockselname_Label_1",
     ClockValue::Sclk},
};
const PeripheralClock kPeripheralClocks[] = {
    {"USART1", "usart1clocksel", &M::usart1ClockSelect, &M::usart1Enabled, "usart1clock_LineEdit",
     "usart1clockunit_Label", SelectorParts("usart1clocksel", 4), span(kUsart1Sources), false,
     CLOCK_TEXT("Need to enable \"USART1\" in \"Pin out Configuration\".")},
    {"USART2", "usart2clocksel", &M::usart2ClockSelect, &M::usart2Enabled, "usart2clock_LineEdit",
     "usart2clockunit_Label", SelectorParts("usart2clocksel", 4), span(kUsart2Sources), false,
     CLOCK_TEXT("Need to enable \"USART2\" in \"Pin out Configuration\".")},
    {"USART3", "usart3clocksel", &M::usart3ClockSelect, &M::usart3Enabled, "usart3clock_LineEdit",
     "usart3clockunit_Label", SelectorParts("usart3clocksel", 4), span(kUsart3Sources), false,
     CLOCK_TEXT("Need to enable \"USART3\" in \"Pin out Configuration\".")},
    {"I2C1", "i2c1clocksel", &M::i2c1ClockSelect, &M::i2c1Enabled, "i2c1clock_LineEdit", "i2c1clockunit_Label",
     SelectorParts("i2c1clocksel", 3), span(kI2c1Sources), false,
     CLOCK_TEXT("Need to enable \"I2C1\" in \"Pin out Configuration\".")},
    {"ADC1", "adcclocksel", &M::adcClockSelect, &M::adcEnabled, "adcclock_LineEdit", "adcclockunit_Label",
     SelectorParts("adcclocksel", 2), span(kAdcSources), false,
     CLOCK_TEXT("Need to enable \"ADC\" in \"Pin out Configuration\".")},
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
    {"hicktousb_RadioButton_0", "pllrcshext_RadioButton", PageFlag::None, 0},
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
    s.adcStateAfterClockOut = true;
    // USART1 to USART3, I2C1 and the ADC choose their clocks.
    const Span<WidgetRow> selectors = Joined(
        SelectorWidgets("usart1clocksel", "usart1 clock sel", 653, 529, {"pclk", "sclk", "hick", "lext"},
                        {610, {562, 579, 596, 612}}, {696, {564, 580, 596, 612}}),
        SelectorWidgets("usart2clocksel", "usart2 clock sel", 1004, 530, {"pclk", "sclk", "hick", "lext"},
                        {962, {561, 577, 593, 609}}, {1050, {565, 581, 597, 613}}),
        SelectorWidgets("usart3clocksel", "usart3 clock sel", 653, 641, {"pclk", "sclk", "hick", "lext"},
                        {610, {668, 685, 702, 718}}, {696, {674, 690, 706, 722}}),
        SelectorWidgets("i2c1clocksel", "i2c1 clock sel", 1004, 644, {"pclk", "sclk", "hick"}, {962, {677, 693, 709}},
                        {1050, {680, 697, 714}}),
        SelectorWidgets("adcclocksel", "pllclk to ADC", 1004, 745, {"hclk", "pllclk"}, {962, {777, 793}},
                        {1050, {780, 796}}));
    s.widgets = Patched(s.widgets, Joined(span(kFpFuOutputs), span(kWidgetsWithout), span(kPhyCrystal)),
                        Joined(span(kWidgets), selectors), Places());
    s.lacks = {};
    s.popups = Popups(kBusLists);
    s.radioGroups = Patched(s.radioGroups, span(kRadioGroupsWithout), span(kRadioGroups));
    s.connections = Patched(
        s.connections, span(kConnectionsWithout),
        Joined(IndexSlots({"sclkhextdiv_ComboBox", "sclkhickdiv_ComboBox", "pllfr_ComboBox", "usbdiv_ComboBox"}),
               RadioSlots("toggled(bool)",
                          {"usart1clocksel", "usart2clocksel", "usart3clocksel", "i2c1clocksel", "adcclocksel"})));
    s.toolTips = Joined(span(kOscillatorToolTips), span(kToolTips));
    s.display = Patched(s.display, span(kDisplayWithout), span(kDisplay));
    s.clockOut = Joined(ClockOutFirst(5, ClockValue::HickOut), span(kClockOutUsb), span(kClockOutAdcToPll));
    s.checks = Joined(TypedInputChecks(CheckStep::FactorTextsInUse), BusChecks(120, 150), span(kUsbCheck));
    s.ipClocks = IpClocks(span(kIpClocks));
    s.settings = Patched(D240Spec().settings, span(kSettingsWithout), span(kSettings));
    s.loadOrder = span(kLoadOrder);
    s.resetOrder = span(kResetOrder);
    s.hextInUse = span(kHextInUse);
    s.pllInUse = span(kPllInUse);
    SetMnFrPll(s, kPllNsQuestion);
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
    static const ClockPageSpec spec = Derived(MnFrSpec(), [](ClockPageSpec &s) { s.moves = span(kC618Moves); });
    return spec;
}

} // namespace clockspec
