// The clock pages of series D240 and D244 as tables: one design in two classes. The M/N/FR PLL of
// the C618 rows (its factors, the configuration word, HEXT and HICK through dividers of their own
// to the system clock, the RTC on HEXT through a divider of 2 to 31), a 180 MHz tree with APB3
// (90 MHz), the CAN clock selector of the C611 rows (HEXT, PLL, the APB1 clock) with its own box,
// one clock output of seven sources and two dividers, and no USB.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

using M = ClockTreeModel;

// ---- widgets ------------------------------------------------------------------------------------

// As the C512 page's widgets, with the rows this page lacks, its own widgets and where the shared ones stand.
const char *const kWidgetsWithout[] = {
    "sclkhextdiv_Caption",
    "sclkhextdiv_ComboBox",
    "hicktousb*",
    "usbclk_Label",
    "clkout_RadioButton_11",
    "clkoutname_Label_11",
    "clkoutvalue_Label_11",
    "clkout_RadioButton_7",
    "clkoutname_Label_7",
    "clkoutvalue_Label_7",
    "systicdiv_ComboBox",
    "xmc_LineEdit",
    "i2sf5*",
};
const WidgetRow kWidgets[] = {
    Box("toertc_LineEdit", 510, 101, "40"),
    Label("hextout_Label", "OUT", 6, 261, 8, 0, 0, clockstyle::Pin),
    Label("sclkhextdiv_Caption", "hextdiv", 500, 182),
    Combo("sclkhextdiv_ComboBox", 490, 200, 60, 2, &kPllFr),
    Label("pllnsRange_Label", "(31-500)", 487, 312),
    Label("pllfrCaption_Label", "pll_fr", 585, 264),
    Combo("pllfr_ComboBox", 570, 283, 60, 1, &kPllFr),
    Label("pllclk_Label", "", 650, 274, 10, 75),
    // Drawn above the register box, so it shows whole; the box's word starts right of it, or the
    // caption would cover its first digit.
    Label("crmpll_Label", "CRM_PLLCFG : ", 420, 235, 10, 75, 0, nullptr, 1),
    Edit("crmpll_LineEdit", "0x08000000", 510, 232, 100, 20, ReadOnly | FixedWidth, "border:  0px; padding-left: 16px;"),
    Label("apb1max_Label", "180MHz max", 1090, 241),
    Label("apb2max_Label", "180MHz max", 1090, 409),
    Combo("apb2div_ComboBox", 1034, 417, 55, 1, &kApbDiv),
    Label("apb3div_Caption", "apb3div", 1040, 542),
    Label("apb3max_Label", "90MHz max", 1090, 552),
    Combo("apb3div_ComboBox", 1034, 561, 55, 1, &kApbDiv),
    Combo("systicdiv_ComboBox", 1090, 134, 55, 2, &kSystickDiv),
    Label("clkoutvalue_Label_3", "", 481, 664),
    Radio("clkout_RadioButton_7", 385, 689),
    Label("clkoutname_Label_7", "adcclk", 441, 685),
    Label("clkoutvalue_Label_7", "", 481, 685),
    Label("sclk_Caption", "sclk(180MHz max)", 775, 264, 9),
    ListButton("toapb2tmr_List_Button", 1266, 525),
    LabeledBox("apb3peripheral_LineEdit", "apb3 peripheral (MHz)", 1181, 561),
    Box("canclock_LineEdit", 1180, 689, "0", NumberInput),
    Label("canclockunit_Label", "(MHz)", 1265, 692, 9),
    Edit("apb2tmrmult_LineEdit", "", 1092, 467, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
};
const Place kWidgetsPlaces[] = {
    {"lick_Caption", 80, 43},
    {"towdt_LineEdit", 508, 8},
    {"toertc_Caption", 593, 104},
    {"lext_Caption", 78, 86}, {"lext_LineEdit", 63, 101}, {"lextin_Label", 18, 101}, {"lextout_Label", 6, 112},
    {"rtcsel_Caption", 340, 35},
    {"rtcdiv_Caption", 250, 133}, {"rtcdiv_ComboBox", 240, 147},
    {"hext_Caption", 63, 226}, {"hextin_Label", 18, 250},
    {"pllrcs_Caption", 332, 223}, {"pllrcshext_RadioButton", 342, 255}, {"pllrcshick_RadioButton", 342, 316},
    {"pllms_LineEdit", 395, 283}, {"pllmsRange_Label", 405, 312},
    {"pllns_LineEdit", 482, 283},
    {"sclkselect_Caption", 712, 171},
    {"ahbdiv_ComboBox", 927, 283},
    {"apb1div_Caption", 1040, 232}, {"apb1div_ComboBox", 1034, 249},
    {"apb2div_Caption", 1040, 398},
    {"hicktosclkdiv6_RadioButton", 287, 356}, {"hicktosclkdirect_RadioButton", 287, 407},
    {"hick_Caption", 80, 355},
    {"sclkhickdiv_Caption", 500, 356}, {"sclkhickdiv_ComboBox", 490, 374},
    {"clockoutdiv1_Caption", 275, 642}, {"clockoutdiv1_ComboBox", 271, 662},
    {"clockoutdiv2_Caption", 167, 642}, {"clockoutdiv2_ComboBox", 163, 662},
    {"clkout_Caption", 380, 767},
    {"sclk_LineEdit", 783, 281},
    {"apb1tmrmult_LineEdit", 1092, 297},
};

// Where the shared widgets stand: the clock output's column, the other columns and rows, then the
// widgets placed one by one.
Span<Place> Places()
{
    return Joined(ClockOutColumn<Place>({5, 4, 10, 3, 7, 1, 2},
                                        {385, {605, 626, 647, 668, 689, 710, 731}}, 441, 481,
                                        {601, 622, 643, 664, 685, 706, 727}),
                  InColumn<Place>({"i2s_LineEdit", "systick_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                   "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "apb2peripheral_LineEdit",
                                   "apb2tmr_LineEdit"},
                                  {1181, {87, 135, 177, 211, 247, 335, 415, 500}}),
                  InColumn<Place>({"lick_LineEdit", "hext_LineEdit", "hick_LineEdit"}, {65, {60, 246, 373}}),
                  InColumn<Place>({"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"},
                                  {352, {66, 108, 153}}),
                  InColumn<Place>({"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                   "sclkselecthick_RadioButton"},
                                  {738, {231, 289, 347}}),
                  InColumn<Place>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                   "toapb2peripheral_List_Button"},
                                  {1266, {272, 360, 440}}),
                  InRow<Place>({"pllmsCaption_Label", "pllnsCaption_Label", "ahbdiv_Caption"},
                               {264, {410, 497, 939}}),
                  span(kWidgetsPlaces));
}

const BusLists kBusLists = {1266, {292, "DAC SPI2 USART2 I2C1 I2C2 CAN1"}, {380, "TMR3 TMR4 TMR6 TMR7"},
                          {460, "SPI1 SCFG ADC USART1 OP CMP"}, {545, "TMR1 TMR9 TMR10 TMR11"}};

// ---- groups and connections ---------------------------------------------------------------------


// As the C512 page's groups without HICK to USB and I2SF5: the clock-output codes up to 10 (1 lick,
// 2 lext, 3 hick, 4 hext, 5 sclk, 7 adc, 10 pll) and the CAN selector after them.
const char *const kRadioGroupsWithout[] = {"hicktousb", "i2sf5clocksel"};
const RadioGroup kRadioGroups[] = {
    {"clkout", {kClkoutRadios, 11}, &kClkoutCodes10},
    {"canclocksel", span(kCanRadios), &kCanClockSel},
};

// As the C512 page's connections, without the P and U outputs, HICK to USB and I2SF5, with the PLL's
// fr, APB3 and the CAN selector.
const char *const kConnectionsWithout[] = {"pllfp*", "pllfu*", "hicktousb*", "i2sf5*"};
// The CAN source captions keep these; the radios get theirs only from a language switch on.
const ToolTip kToolTips[] = {
    {"clockoutdiv1_ComboBox", CLOCK_TEXT("Clock output 1, Need to enable in \"Pin out Configuration--CRM\".")},
    {"clockoutdiv2_ComboBox", CLOCK_TEXT("Clock output 1, Need to enable in \"Pin out Configuration--CRM\".")},
    {"canclockselname_Label_0", CLOCK_TEXT("High speed external crystal")},
    {"canclockselname_Label_1", CLOCK_TEXT("PLL clock")},
    {"canclockselname_Label_2", CLOCK_TEXT("APB1 clock")},
};
const ToolTip kRetranslatedToolTips[] = {
    {"canclockselpll_RadioButton", CLOCK_TEXT("PLL clock")},
    {"canclockselpclk_RadioButton", CLOCK_TEXT("apb1 clock")},
    {"canclockselhext_RadioButton", CLOCK_TEXT("High speed external clock")},
};

// ---- display, clock output, check ----------------------------------------------------------------

// 180 MHz everywhere but APB3 (90) and SysTick (216); the PLL output is shown in the label's own
// colour, not judged.
// As the C512 page's display rows, with the rows this page lacks and its own rows.
const char *const kDisplayWithout[] = {
    "xmc_LineEdit",
    "systick_LineEdit",
    "pllpclock_Label",
};
const DisplayRow kDisplay[] = {
    {"i2s_LineEdit", ClockValue::Sclk, Limit::MaxSclk, 0, PageFlag::None, true},
    {"systick_LineEdit", ClockValue::Systick, Limit::Fixed, 216, PageFlag::None, true},
    {"apb1peripheral_LineEdit", ClockValue::Apb1, Limit::MaxSclk, 0, PageFlag::None, true},
    {"apb2tmr_LineEdit", ClockValue::Apb2Tmr, Limit::MaxSclk, 0, PageFlag::None, true},
    {"apb3peripheral_LineEdit", ClockValue::Apb3, Limit::Fixed, 90, PageFlag::None, true},
    {"pllclk_Label", ClockValue::Pll, Limit::None, 0, PageFlag::None, false, 0, -1, true, "MHz", ClockValue::Zero, true},
};
// Code 6 has no source here; codes 7 to 10 are the M/N pages'. A checked crystal or ADC source that
// goes leaves the output on sclk; HICK shows 48 MHz whatever the tree routes.
const ClockOutOption kNoCode6[] = {{nullptr, nullptr, nullptr, nullptr, ClockValue::Zero, false, PageFlag::None}};

// The CAN clock beyond 180 MHz (the PLL taken by CAN alone) is the page's error; the HEXT radio is
// only greyed while HEXT or CAN1 is off, never disabled (a click on it without the crystal goes
// back to the PLL).
const SelectorSource kCanSources[] = {
    {ClockValue::Hext, Limit::MaxSclk, 0, false, PageFlag::HextEnabled, 1, true, "canclockselname_Label_0",
     ClockValue::Zero, true},
    {ClockValue::Pll, Limit::MaxSclk, 0, false, PageFlag::None, -1, true},
    {ClockValue::Apb1, Limit::MaxSclk, 0, false, PageFlag::None, -1, true},
};

// CAN1 answers by its selector's box.
const IpClockRow kIpClocks[] = {
    {"I2C1 I2C2 SPI2 USART2 WWDT", ClockValue::Apb1},
    {"I2S1 I2S2", ClockValue::Sclk},
    {"SPI1 USART1 OP1 OP2 OP3 OP4 CMP1 CMP2", ClockValue::Apb2},
    {"ADC1 ADC2", ClockValue::Ahb},
    {"TMR3 TMR4 TMR6 TMR7", ClockValue::Apb1Tmr},
    {"TMR1 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
};


// ---- design file ----------------------------------------------------------------------------------

// The 20 keys in the order the design file holds them: the C512 page's without its P and U outputs,
// its HEXT and HICK divider keys, USB, the clock-output pin and I2SF5, with the M/N/FR keys, APB3 and
// the CAN clock (after the rows they follow).
const char *const kSettingsWithout[] = {"hextdiv", "hickdiv", "pllfp", "pllfu", "hicktousb", "clkoutpinselect",
                                        "i2sf5clocksel"};
const Setting kSettings[] = {
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"sclkhextdiv", "sclkhextdiv_ComboBox", &kPllFr, &M::sclkHextDiv, nullptr, Format::Int, 1, 0},
    {"sclkhickdiv", "sclkhickdiv_ComboBox", &kApbDiv, &M::sclkHickDiv, nullptr, Format::Int, 1, 0},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 90, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 4, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"apb3div", "apb3div_ComboBox", &kApbDiv, &M::apb3Div, nullptr, Format::Int, 4, 0},
    {"clkout", "clkout", &kClkoutCodes10, &M::clkoutSelect, nullptr, Format::Int, 5, 0},
    {"clkoutdiv2", "clockoutdiv2_ComboBox", &kAhbDiv, &M::clkoutDiv2, nullptr, Format::Int, 1, 0},
};

const char *const kLoadOrder[] = {"systicsel",  "rtcsel",  "rtcdiv",  "hext",    "sclkhextdiv", "sclkhickdiv",
                                  "pllrcs",     "pllms",   "pllns",   "pllfr",   "sclkselect",  "ahbdiv",
                                  "apb1div",    "apb2div", "apb3div", "hicktosclk", "clkout",   "clkoutdiv1",
                                  "clkoutdiv2", "canclocksel"};

const char *const kResetOrder[] = {"rtcsel",     "rtcdiv",  "hext",    "sclkhextdiv", "sclkhickdiv", "pllrcs",
                                   "pllms",      "pllns",   "pllfr",   "sclkselect",  "ahbdiv",      "apb1div",
                                   "apb2div",    "apb3div", "systicsel", "hicktosclk", "clkout",     "clkoutdiv1",
                                   "clkoutdiv2", "canclocksel"};

// ---- selections ---------------------------------------------------------------------------------

constexpr unsigned kPllOutput = 1u << 10;
const Clause kHextInUse[] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kPllOutput},
    {nullptr, nullptr, PageFlag::None, 1u << 4},
    {"sclkselectpll_RadioButton", "pllrcshext_RadioButton", PageFlag::None, 0},
};
const Clause kPllInUse[] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {nullptr, nullptr, PageFlag::None, kPllOutput},
};

} // namespace

const ClockPageSpec &D240Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s;
        const Span<WidgetRow> canSelector =
            SelectorWidgets("canclocksel", "can clock sel", 1008, 643, {"hext", "pll", "pclk"},
                            {964, {676, 692, 708}}, {1047, {679, 696, 713}},
                            span(kCanRadios));
        s.widgets = Patched(C512Spec().widgets, Joined(span(kFpFuOutputs), span(kWidgetsWithout), span(kPhyCrystal)),
                            Joined(span(kWidgets), canSelector), Places());
        s.popups = Popups(kBusLists);
        s.radioGroups = Patched(C512Spec().radioGroups, span(kRadioGroupsWithout), span(kRadioGroups));
        s.connections =
            Patched(C512Spec().connections, span(kConnectionsWithout),
                    Joined(IndexSlots({"pllfr_ComboBox", "apb3div_ComboBox"}),
                           RadioSlots("toggled(bool)", {"canclocksel"})));
        s.toolTips = Joined(span(kOscillatorToolTips), span(kToolTips));
        s.retranslatedToolTips = span(kRetranslatedToolTips);
        s.display = Patched(C512Spec().display, span(kDisplayWithout), span(kDisplay));
        s.clockOut = Joined(ClockOutFirst(5, ClockValue::Hick48), span(kNoCode6), span(kClockOutAdcToPll));
        // The typed system clock against 216 MHz; the limits of the system clock, APB3 and the PLL.
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTextsInUse, 216), span(kApb3Check),
                          Span<CheckRow>{kPllChecks, 1});
        s.ipClocks = IpClocks(span(kIpClocks));
        s.settings =
            Patched(C512Spec().settings, span(kSettingsWithout), Joined(span(kSettings), span(kCanSetting)));
        s.loadOrder = span(kLoadOrder);
        s.resetOrder = span(kResetOrder);
        // The further texts are the PLL-mode pages' (boxes, the List button, the greyed inputs).
        s.texts = C574Spec().texts;
        s.names = {"pllrcshext_RadioButton", nullptr, "toertc_LineEdit", 0, "clkoutfreq_Label"};
        s.hextInUse = Joined(span(kHextInUse), span(kCanHextInUse));
        s.pllInUse = Joined(span(kPllInUse), span(kCanPllInUse));
        SetMnFrPll(s, kPllNsQuestion);
        s.peripheralClocks = Kept<PeripheralClock>({CanSelector("canclock_LineEdit", span(kCanSources))});
        // A typed system clock is bounded by the limit alone.
        s.sclkTypedLow = 0;
        s.sclkTakenRadius = 1;
        // No clock of the tree hangs on a converter being configured.
        s.adcRecomputes = false;
        s.clockOutValuesKept = true;
        return s;
    }();
    return spec;
}

} // namespace clockspec
