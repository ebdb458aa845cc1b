// The clock pages of series C680, C681 and C683 as tables: one design. The M/N/FP/FU PLL of the
// C512 pages at 192 MHz, with an APB3 bus (90 MHz), three CAN clocks each choosing HEXT, the PLL's U
// output or the APB1 clock, the I2SF5 selector, USB from the U output or HICK, and one clock output
// over eight sources with two dividers. The C683 adds the EMAC box to the output column and stands
// its APB dividers and bus boxes lower.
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
    "clkout_RadioButton_11",
    "clkoutname_Label_11",
    "clkoutvalue_Label_11",
};

// A CAN clock selector: its source names from y down, the caption above them, a radio beside each.
#define CAN_CLOCK_SEL(n, y)                                                                                         \
    Label("can" #n "clockselname_Label_0", "hext", 606, y),                                                         \
        Label("can" #n "clockselname_Label_1", "pllu", 606, (y) + 16),                                              \
        Label("can" #n "clockselname_Label_2", "pclk", 606, (y) + 32),                                              \
        Label("can" #n "clocksel_Caption", "can" #n " clock sel", 653, (y)-31),                                     \
        Radio("can" #n "clocksel_RadioButton_0", 697, (y) + 3),                                                     \
        Radio("can" #n "clocksel_RadioButton_1", 697, (y) + 19),                                                    \
        Radio("can" #n "clocksel_RadioButton_2", 697, (y) + 35)

const WidgetRow kWidgets[] = {
    Edit("hext_LineEdit", "8", 65, 248, 80, 30, FixedWidth | NumberInput | WholeLoadedText, clockstyle::InputG, 10, 75, 8),
    Label("hextout_Label", "OUT", 6, 263, 8, 0, 0, clockstyle::Pin),
    Label("sclkhextdiv_Caption", "hextdiv", 500, 183),
    Combo("sclkhextdiv_ComboBox", 490, 201, 60, 2, &kPllFr),
    Label("apb1max_Label", "192MHz max", 1092, 418),
    Label("apb2max_Label", "192MHz max", 1092, 538),
    Combo("apb2div_ComboBox", 1034, 545, 55, 1, &kApbDiv),
    Label("apb3div_Caption", "apb3div", 1042, 647),
    Label("apb3max_Label", "90MHz max", 1092, 657),
    Combo("apb3div_ComboBox", 1034, 664, 55, 1, &kApbDiv),
    Label("clkoutvalue_Label_10", "", 483, 633),
    Radio("clkout_RadioButton_6", 385, 657),
    Label("clkoutname_Label_6", "usb", 443, 654),
    Label("clkoutvalue_Label_6", "", 483, 654),
    Label("sclk_Caption", "sclk(192MHz max)", 775, 264, 9),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1182, 77),
    NAMED_BOX("sdio", 1182, 113),
    NAMED_BOX("gpio", 1182, 223),
    NAMED_BOX("aes", 1182, 259),
    NAMED_BOX("trng", 1182, 296),
    NAMED_BOX("qspi", 1182, 333),
    NAMED_BOX("emac", 1182, 370),
    NAMED_BOX("adc", 1182, 371),
    ListButton("toapb2tmr_List_Button", 1267, 639),
    LabeledBox("apb3peripheral_LineEdit", "apb3 peripheral (MHz)", 1182, 666),
    Box("can1clock_LineEdit", 838, 555, "0"),
    Label("can1unit_Label", "(MHz)", 923, 558, 9),
    Box("can2clock_LineEdit", 838, 658, "0"),
    Label("can2unit_Label", "(MHz)", 923, 661, 9),
    Box("can3clock_LineEdit", 838, 765, "0"),
    Label("can3unit_Label", "(MHz)", 923, 768, 9),
    Edit("apb2tmrmult_LineEdit", "", 1090, 578, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    CAN_CLOCK_SEL(1, 542),
    CAN_CLOCK_SEL(2, 645),
    CAN_CLOCK_SEL(3, 751),
};
#undef CAN_CLOCK_SEL
const Place kWidgetsPlaces[] = {
    {"towdt_LineEdit", 508, 12},
    {"toertc_LineEdit", 510, 106}, {"toertc_Caption", 593, 109},
    {"lextin_Label", 18, 103}, {"lextout_Label", 6, 114},
    {"hext_Caption", 65, 228}, {"hextin_Label", 18, 252},
    {"pllrcs_Caption", 332, 222}, {"pllrcshext_RadioButton", 342, 256}, {"pllrcshick_RadioButton", 342, 316},
    {"pllms_LineEdit", 375, 283}, {"pllmsRange_Label", 390, 311},
    {"pllns_LineEdit", 465, 283}, {"pllnsRange_Label", 470, 311},
    {"pllfp_ComboBox", 567, 283},
    {"pllcfg_Label", 420, 230}, {"pllcfg_LineEdit", 510, 227},
    {"sclkselect_Caption", 712, 171},
    {"ahbdiv_Caption", 935, 265}, {"ahbdiv_ComboBox", 925, 285},
    {"apb1div_Caption", 1042, 408}, {"apb1div_ComboBox", 1034, 425},
    {"apb2div_Caption", 1042, 528},
    {"pllfu_Caption", 716, 436}, {"pllfu_ComboBox", 706, 411},
    {"hicktousb_RadioButton_0", 795, 417}, {"hicktousb_RadioButton_1", 795, 457},
    {"hicktosclkdiv6_RadioButton", 287, 358}, {"hicktosclkdirect_RadioButton", 287, 408},
    {"clockoutdiv1_Caption", 287, 642}, {"clockoutdiv1_ComboBox", 285, 662},
    {"clockoutdiv2_Caption", 175, 642}, {"clockoutdiv2_ComboBox", 173, 662},
    {"clkout_Caption", 376, 778},
    {"systicdiv_ComboBox", 1070, 78},
    {"i2sf5_LineEdit", 1222, 764},
    {"i2sf5unit_Label", 1307, 767},
    {"apb1tmrmult_LineEdit", 1090, 458},
    {"i2sf5clocksel_Caption", 1038, 715},
};

// Where the shared widgets stand: the clock output's column, the other columns and rows, then the
// widgets placed one by one.
Span<Place> Places()
{
    return Joined(ClockOutColumn<Place>({5, 4, 10, 6, 7, 3, 1, 2},
                                        {385, {594, 615, 636, 657, 678, 699, 720, 741}}, 443, 483,
                                        {590, 611, 633, 654, 675, 696, 717, 738}),
                  InColumn<Place>({"i2s_LineEdit", "dma_LineEdit", "xmc_LineEdit", "apb1peripheral_LineEdit",
                                   "apb1tmr_LineEdit", "apb2peripheral_LineEdit", "apb2tmr_LineEdit"},
                                  {1182, {40, 150, 186, 423, 493, 546, 614}}),
                  InColumn<Place>({"i2sf5clockselname_Label_0", "i2sf5clockselname_Label_1",
                                   "i2sf5clockselname_Label_2", "i2sf5clockselname_Label_3"},
                                  {984, {746, 762, 778, 794}}),
                  InColumn<Place>({"i2sf5clocksel_RadioButton_0", "i2sf5clocksel_RadioButton_1",
                                   "i2sf5clocksel_RadioButton_2", "i2sf5clocksel_RadioButton_3"},
                                  {1081, {746, 762, 778, 794}}),
                  InColumn<Place>({"lick_Caption", "lext_Caption", "hick_Caption"}, {80, {43, 87, 355}}),
                  InColumn<Place>({"lick_LineEdit", "lext_LineEdit", "hick_LineEdit"}, {65, {60, 102, 373}}),
                  InColumn<Place>({"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"},
                                  {352, {66, 108, 154}}),
                  InColumn<Place>({"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                   "sclkselecthick_RadioButton"},
                                  {738, {233, 291, 349}}),
                  InColumn<Place>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                   "toapb2peripheral_List_Button"},
                                  {1267, {448, 518, 571}}),
                  InRow<Place>({"pllmsCaption_Label", "pllnsCaption_Label", "pllfp_Caption"}, {263, {390, 480, 582}}),
                  span(kWidgetsPlaces));
}

// The C680 and C681 have no EMAC.
const char *const kC680Lacks[] = {"emac_LineEdit"};

// The C683 column holds the EMAC box: the boxes below it, the APB dividers and the timer
// multipliers stand lower.
const Move kC683Moves[] = {
    {"apb1div_ComboBox", 1034, 447, 3},
    {"apb2div_ComboBox", 1034, 557, 2},
    {"apb1div_Caption", 1041, 430},
    {"apb2div_Caption", 1041, 540},
    {"apb3div_Caption", 1042, 644}, {"apb3div_ComboBox", 1034, 661},
    {"apb1tmrmult_LineEdit", 1090, 478},
    {"apb2tmrmult_LineEdit", 1090, 592},
};

// Where the page's widgets stand elsewhere: in columns and rows, then one by one.
Span<Move> C683Moves()
{
    return Joined(InColumn<Move>({"adc_LineEdit", "apb1peripheral_LineEdit", "apb1tmr_LineEdit",
                                  "apb2peripheral_LineEdit", "apb2tmr_LineEdit", "apb3peripheral_LineEdit"},
                                 {1182, {408, 446, 508, 560, 619, 662}}),
                  InColumn<Move>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                  "toapb2peripheral_List_Button", "toapb2tmr_List_Button"},
                                 {1267, {471, 533, 585, 644}}),
                  InColumn<Move>({"toapb1peripheral_List", "toapb1tmr_List", "toapb2peripheral_List", "toapb2tmr_List"},
                                 {1267, {491, 553, 605, 664}}),
                  InColumn<Move>({"apb1max_Label", "apb2max_Label", "apb3max_Label"}, {1092, {440, 550, 654}}),
                  span(kC683Moves));
}

#define APB1_NAMES "SPI2 SPI3 USART2 USART3 USART4 USART5 USART7 USART8 I2C1 I2C2 I2C3 CAN1 CAN2 CAN3 DAC"
#define APB1_TMR_NAMES "TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14"
#define APB2_NAMES "SPI1 SPI4 USART1 USART6 SCFG"
#define APB2_TMR_NAMES "TMR1 TMR8 TMR9 TMR10 TMR11"
const BusLists kBusLists = {1267, {468, APB1_NAMES, 3}, {538, APB1_TMR_NAMES, 4}, {591, APB2_NAMES, 4},
                            {659, APB2_TMR_NAMES, 2}};
// Lower on the C683 drawing, each list above the ones below it.
const BusLists kC683BusLists = {1267, {491, APB1_NAMES, 2, 4}, {553, APB1_TMR_NAMES, 4, 3},
                                {605, APB2_NAMES, 4, 2}, {664, APB2_TMR_NAMES, 2, 1}};
#undef APB1_NAMES
#undef APB1_TMR_NAMES
#undef APB2_NAMES
#undef APB2_TMR_NAMES

const char *const kCan1Buttons[] = {"can1clocksel_RadioButton_0", "can1clocksel_RadioButton_1",
                                    "can1clocksel_RadioButton_2"};
const char *const kCan2Buttons[] = {"can2clocksel_RadioButton_0", "can2clocksel_RadioButton_1",
                                    "can2clocksel_RadioButton_2"};
const char *const kCan3Buttons[] = {"can3clocksel_RadioButton_0", "can3clocksel_RadioButton_1",
                                    "can3clocksel_RadioButton_2"};
// As the C512 page's groups, eleven clock-output codes and the CAN selectors after them.
const RadioGroup kRadioGroups[] = {
    {"clkout", {kClkoutRadios, 11}, &kClkoutCodes10},
    {"can1clocksel", span(kCan1Buttons), &kCanClockSel},
    {"can2clocksel", span(kCan2Buttons), &kCanClockSel},
    {"can3clocksel", span(kCan3Buttons), &kCanClockSel},
};

// As the C512 page's connections, with its own rows.
const Connection kConnections[] = {
    {"apb3div_ComboBox", "currentIndexChanged(int)", "apb3div_ComboBox_currentIndexChanged(int)"},
    {"can1clocksel", "toggled(bool)", "can1clocksel_RadioButton_checkSlot(bool)"},
    {"can2clocksel", "toggled(bool)", "can2clocksel_RadioButton_checkSlot(bool)"},
    {"can3clocksel", "toggled(bool)", "can3clocksel_RadioButton_checkSlot(bool)"},
};

// ---- display, clock output, check ----------------------------------------------------------------

// 192 MHz everywhere but APB3 (90); the P output is shown, not judged.
#define AHB_ROW(box) {box, ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true}
#define BUS_ROWS                                                                                                    \
    {"sclk_LineEdit", ClockValue::Sclk, Limit::MaxSclk, 0, PageFlag::None, true},                                  \
        {"i2s_LineEdit", ClockValue::Sclk, Limit::MaxSclk, 0, PageFlag::None, true}, AHB_ROW("sdio_LineEdit"),     \
        AHB_ROW("dma_LineEdit"), AHB_ROW("xmc_LineEdit"), AHB_ROW("gpio_LineEdit"), AHB_ROW("aes_LineEdit"),      \
        AHB_ROW("trng_LineEdit"), AHB_ROW("qspi_LineEdit")
#define TAIL_ROWS                                                                                                   \
    AHB_ROW("adc_LineEdit"), {"systick_LineEdit", ClockValue::Systick, Limit::MaxSclk, 0, PageFlag::None, true},  \
        {"apb1peripheral_LineEdit", ClockValue::Apb1, Limit::MaxSclk, 0, PageFlag::None, true},                    \
        {"apb1tmr_LineEdit", ClockValue::Apb1Tmr, Limit::MaxSclk, 0, PageFlag::None, true},                        \
        {"apb2peripheral_LineEdit", ClockValue::Apb2, Limit::MaxSclk, 0, PageFlag::None, true},                    \
        {"apb2tmr_LineEdit", ClockValue::Apb2Tmr, Limit::MaxSclk, 0, PageFlag::None, true},                        \
        {"apb3peripheral_LineEdit", ClockValue::Apb3, Limit::Fixed, 90, PageFlag::None, true},                     \
        {"pllpclock_Label", ClockValue::Pll, Limit::None, 0, PageFlag::None, false, 0, -1, true, "MHz",          \
         ClockValue::Zero, true, true}

const DisplayRow kC680Display[] = {BUS_ROWS, TAIL_ROWS};
const DisplayRow kC683Display[] = {BUS_ROWS, AHB_ROW("emac_LineEdit"), TAIL_ROWS};
#undef AHB_ROW
#undef BUS_ROWS
#undef TAIL_ROWS

// After the typed inputs, the tree recomputed from them and its limits: the I2SF5 and CAN clocks.
const CheckRow kChecks[] = {{CheckStep::SelectorClocks, nullptr}};

// I2SF5 and the CAN controllers answer by their boxes.
const IpClockRow kIpClocks[] = {
    {"I2S1 I2S2 I2S3 I2S4", ClockValue::Sclk},
    {"ADC1 ADC2 QSPI1 SDIO1 AES", ClockValue::Ahb},
    {"I2C1 I2C2 I2C3 SPI2 SPI3 USART2 USART3 USART4 USART5 USART7 USART8 DAC WWDT", ClockValue::Apb1},
    {"TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14", ClockValue::Apb1Tmr},
    {"SPI1 SPI4 USART1 USART6", ClockValue::Apb2},
    {"TMR1 TMR8 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
};

// ---- the peripheral clock selectors ---------------------------------------------------------------

// HEXT (only with the crystal; without it the CAN moves to PCLK, its radio greyed but never
// disabled), the U output or PCLK, each shown red above the system clock's limit: HEXT and PCLK on
// their own clock, the U output while the system clock is beyond it (which is the page's error
// already, and named as the system clock).
#define CAN_SOURCES(n)                                                                                              \
    const SelectorSource kCan##n##Sources[] = {                                                                    \
        {ClockValue::Hext, Limit::MaxSclk, 0, false, PageFlag::HextEnabled, 2, true,                               \
         "can" #n "clockselname_Label_0", ClockValue::Zero, true},                                                  \
        {ClockValue::PllU, Limit::MaxSclk, 0, false, PageFlag::None, -1, false, nullptr, ClockValue::Sclk},        \
        {ClockValue::Apb1, Limit::MaxSclk, 0, false},                                                              \
    };                                                                                                              \
    const char *const kCan##n##Parts[] = {"can" #n "clocksel_Caption", "can" #n "clockselname_Label_1",            \
                                          "can" #n "clockselname_Label_2"};
CAN_SOURCES(1)
CAN_SOURCES(2)
CAN_SOURCES(3)
#undef CAN_SOURCES

// The C512 page's I2SF5 selector, its HICK always at 48 MHz.
const SelectorSource kI2sf5Sources[] = {
    {ClockValue::Pll, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::Hick48, Limit::None, 0, false},
    {ClockValue::Zero, Limit::None, 0, false},
};

#define CAN_SELECTOR(n, sources)                                                                                    \
    {"CAN" #n, "can" #n "clocksel", &M::can##n##ClockSelect, &M::can##n##Enabled, "can" #n "clock_LineEdit",       \
     "can" #n "unit_Label", span(kCan##n##Parts), span(sources), true, nullptr, nullptr, nullptr, false, true}
const PeripheralClock kCanSelectors[] = {CAN_SELECTOR(1, kCan1Sources), CAN_SELECTOR(2, kCan2Sources),
                                         CAN_SELECTOR(3, kCan3Sources)};

// The C683 judges the U output on its own clock, as HEXT and PCLK: red and an error above 192 MHz.
#define C683_CAN_SOURCES(n)                                                                                         \
    const SelectorSource kC683Can##n##Sources[] = {kCan##n##Sources[0], {ClockValue::PllU, Limit::MaxSclk, 0, false}, \
                                                   kCan##n##Sources[2]};
C683_CAN_SOURCES(1)
C683_CAN_SOURCES(2)
C683_CAN_SOURCES(3)
#undef C683_CAN_SOURCES
const PeripheralClock kC683CanSelectors[] = {CAN_SELECTOR(1, kC683Can1Sources), CAN_SELECTOR(2, kC683Can2Sources),
                                             CAN_SELECTOR(3, kC683Can3Sources)};
#undef CAN_SELECTOR

// ---- design file ----------------------------------------------------------------------------------

// The keys in the order the design file holds them; neither the typed I2SF5 clock nor the
// clock-output pin is kept.
// As the D240 page's settings, with the rows this page lacks and its own rows.
const char *const kSettingsWithout[] = {
    "pllfr",
    "canclocksel",
};
const Setting kSettings[] = {
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 144, FactorText},
    {"pllfp", "pllfp_ComboBox", &kPllFp, &M::pllFp, nullptr, Format::Int, 6, 0},
    {"apb3div", "apb3div_ComboBox", &kApbDiv, &M::apb3Div, nullptr, Format::Int, 4, 0},
    {"pllfu", "pllfu_ComboBox", &kPllFu, &M::pllFu, nullptr, Format::Int, 16, 0},
    {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},
    {"hicktousb", "hicktousb", &kFirstUnlessOne, &M::hickToUsb, nullptr, Format::Int, 1, 0},
    {"clkoutdiv2", "clockoutdiv2_ComboBox", &kAhbDiv, &M::clkoutDiv2, nullptr, Format::Int, 1, 0},
    {"can1clocksel", "can1clocksel", &kCanClockSel, &M::can1ClockSelect, nullptr, Format::Int, 2, 0},
    {"can2clocksel", "can2clocksel", &kCanClockSel, &M::can2ClockSelect, nullptr, Format::Int, 2, 0},
    {"can3clocksel", "can3clocksel", &kCanClockSel, &M::can3ClockSelect, nullptr, Format::Int, 2, 0},
    {"i2sf5clocksel", "i2sf5clocksel", &kI2sf5ClockSel, &M::i2sf5ClockSelect, nullptr, Format::Int, 0, 0},
};
const char *const kLoadOrder[] = {
    "systicsel",  "rtcsel",     "rtcdiv",       "hext",         "sclkhextdiv",  "sclkhickdiv", "pllrcs",
    "pllms",      "pllns",      "pllfp",        "sclkselect",   "ahbdiv",       "apb1div",     "apb2div",
    "apb3div",    "pllfu",      "hicktosclk",   "hicktousb",    "clkout",       "clkoutdiv1",  "clkoutdiv2",
    "can1clocksel", "can2clocksel", "can3clocksel", "i2sf5clocksel"};

const char *const kResetOrder[] = {
    "rtcsel",     "rtcdiv",     "hext",         "sclkhextdiv",  "sclkhickdiv",  "pllrcs",      "pllms",
    "pllns",      "pllfp",      "sclkselect",   "ahbdiv",       "apb1div",      "apb2div",     "apb3div",
    "systicsel",  "pllfu",      "hicktousb",    "hicktosclk",   "clkout",       "clkoutdiv1",  "clkoutdiv2",
    "i2sf5clocksel", "can1clocksel", "can2clocksel", "can3clocksel"};

// ---- selections ---------------------------------------------------------------------------------

// A configured CAN on the U output takes the PLL (after the C512 page's uses) and its U divider:
// else, with only a CAN on it, a typed pll_ms or pll_ns would never reach the tree while its
// box, enabled for the CAN, shows it.
#define CAN_ON_U_OUTPUT                                                                                             \
    {"can1clocksel_RadioButton_1", nullptr, PageFlag::Can1Enabled, 0},                                             \
        {"can2clocksel_RadioButton_1", nullptr, PageFlag::Can2Enabled, 0},                                         \
        {"can3clocksel_RadioButton_1", nullptr, PageFlag::Can3Enabled, 0}
const Clause kUOutputInUse[] = {CAN_ON_U_OUTPUT};
#undef CAN_ON_U_OUTPUT

// The C512 page's texts, names and tool tips; every HICK output as the model routes it.
ClockPageSpec C68xSpec()
{
    ClockPageSpec s = C512Spec();
    // The ADC source is one of the clock output's, refreshed with it.
    s.adcStateAfterClockOut = true;
    s.widgets = Patched(s.widgets, Joined(span(kWidgetsWithout), span(kPhyCrystal)), span(kWidgets), Places());
    s.lacks = {};
    s.popups = Popups(kBusLists);
    s.radioGroups = Patched(s.radioGroups, {}, span(kRadioGroups));
    s.connections = Joined(s.connections, span(kConnections));
    // The M/N pages' codes 6 on, after the shared first six.
    s.clockOut = Joined(ClockOutFirst(5, ClockValue::Hick48), span(kClockOutUsb), span(kClockOutAdcToPll));
    s.checks = Joined(TypedInputChecks(CheckStep::FactorTextsInUse), BusChecks(0, 0), span(kApb3Check),
                      span(kUsbCheck), span(kChecks));
    s.ipClocks = IpClocks(span(kIpClocks));
    s.settings = Patched(D240Spec().settings, span(kSettingsWithout), span(kSettings));
    s.loadOrder = span(kLoadOrder);
    s.resetOrder = span(kResetOrder);
    s.pllInUse = Joined(s.pllInUse, span(kUOutputInUse));
    s.hick48 = {};
    s.factors = PllFactors("pllmsCaption_Label", "pllnsCaption_Label", kMnPllMsQuestion, kPllNs1200Question);
    PeripheralClock i2sf5 = *s.peripheralClocks.begin();
    i2sf5.sources = span(kI2sf5Sources);
    s.peripheralClocks = Joined(span(kCanSelectors), Span<PeripheralClock>{&i2sf5, 1});
    // A USB clock off 48 MHz is shown red and asked about in the check, not refused.
    s.usbClockError = false;
    s.uOutputInUse = span(kUOutputInUse);
    s.sclkTakenRadius = 1;
    // The ADC clock is shown nowhere but as the AHB clock: a converter switched on or off only
    // frees or greys the clock output's ADC source.
    s.adcRecomputes = false;
    return s;
}

} // namespace

const ClockPageSpec &C680Spec()
{
    static const ClockPageSpec spec = Derived(C68xSpec(), [](ClockPageSpec &s) {
        s.lacks = span(kC680Lacks);
        s.display = span(kC680Display);
    });
    return spec;
}

const ClockPageSpec &C683Spec()
{
    static const ClockPageSpec spec = Derived(C68xSpec(), [](ClockPageSpec &s) {
        s.moves = C683Moves();
        s.popups = Popups(kC683BusLists);
        s.display = span(kC683Display);
        const PeripheralClock i2sf5 = s.peripheralClocks.data[s.peripheralClocks.count - 1];
        s.peripheralClocks = Joined(span(kC683CanSelectors), Span<PeripheralClock>{&i2sf5, 1});
    });
    return spec;
}

} // namespace clockspec
