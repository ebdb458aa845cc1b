// The clock page of series C620 as tables: the factor-PLL page of the C574 with a USB source
// selector ("hick to usb": the PLL through usbdiv, or HICK at 48 MHz), limits of the kind's
// profile (96 MHz on every bus), its own start values, its clock-output fallbacks and a check
// that reads the factor texts before the system clock text and recomputes before its limits.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

// As the C574 page's widgets, with the rows this page lacks, its own widgets and where the shared ones stand.
const char *const kWidgetsWithout[] = {
    "pllmult_Label",
    "pllms_Label",
    "pllns_Label",
    "pllfr_Label",
    "sdio_LineEdit",
};
const WidgetRow kWidgets[] = {
    Label("pllclk_Label", "", 660, 335, 9, 75),
    Label("pllmultCaption_Label", "pll_mult", 567, 330, 10, 0, 0, nullptr, 1),
    Combo("pllmult_ComboBox", 562, 350, 60, 1, &kPllMult),
    Label("pllmsCaption_Label", "pll_ms", 462, 330),
    Label("pllmsRange_Label", "(1-15)", 460, 377),
    Label("pllnsCaption_Label", "pll_ns", 533, 330),
    Label("pllnsRange_Label", "(31-500)", 525, 377),
    Label("pllfrCaption_Label", "pll_fr", 605, 330),
    Combo("usbdiv_ComboBox", 709, 484, 60, 0, &kUsbDiv),
    Label("hicktousb_Caption", "hick to usb", 775, 450),
    Radio("usbclkpll_RadioButton", 798, 490),
    Radio("usbclkhick_RadioButton", 798, 529),
};
const Place kWidgetsPlaces[] = {
    // The ADC option's frequency stands right of the column, after the longer "adcclk".
    {"toertc_LineEdit", 417, 144}, {"toertc_Caption", 502, 147},
    {"rtcsel_Caption", 246, 32}, {"rtcsellext_RadioButton", 259, 150},
    {"hextin_Label", 18, 302}, {"hextout_Label", 6, 313},
    {"pllhextdiv_Caption", 245, 265},
    {"pllrcs_Caption", 334, 292}, {"pllrcshext_RadioButton", 344, 329},
    {"pllmode_ComboBox", 425, 350},
    {"sclkselect_Caption", 715, 237},
    {"ahbdiv_Caption", 938, 330}, {"ahbdiv_ComboBox", 928, 350},
    {"apb1div_Caption", 1041, 353},
    {"apb2div_Caption", 1041, 585},
    {"usbdiv_Caption", 719, 468}, {"usbclk_Label", 860, 525},
    {"hicktosclk_Caption", 380, 513}, {"hicktosclkdiv6_RadioButton", 403, 429},
    {"clockoutdiv_Caption", 235, 636}, {"clockoutdiv_ComboBox", 233, 656},
    {"clkoutfreq_Label", 48, 672},
    {"sclk_Caption", 793, 329}, {"sclk_LineEdit", 783, 348}, {"sclkrange_Label", 798, 378},
    {"adc_Caption", 1267, 518},
    {"clkoutvalue_Label_7", 450, 708},
};

// Where the shared widgets stand: the clock output's column, the other columns and rows, then the
// widgets placed one by one.
Span<Place> Places()
{
    return Joined(ClockOutColumn<Place>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                        {341, {567, 588, 608, 630, 652, 672, 693, 713, 734, 756}}, 400, 440,
                                        {562, 583, 603, 625, 647, 667, 688, 708, 729, 751}),
                  InColumn<Place>({"i2s_LineEdit", "systick_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                   "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "adc_LineEdit",
                                   "apb2peripheral_LineEdit", "apb2tmr_LineEdit"},
                                  {1182, {84, 146, 212, 276, 374, 458, 515, 604, 689}}),
                  InColumn<Place>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                   "toapb2peripheral_List_Button", "toapb2tmr_List_Button"},
                                  {1267, {399, 483, 629, 714}}),
                  InColumn<Place>({"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                   "sclkselecthick_RadioButton"},
                                  {741, {298, 356, 414}}),
                  span(kWidgetsPlaces));
}
// The apb2 timer list opens above its button, the others below theirs.
const BusLists kBusLists = {1267, {419, "SPI2 SPI3 USART2 USART3 USART4 I2C1 I2C2 CAN1"},
                          {503, "TMR2 TMR3 TMR6 TMR7 TMR13 TMR14"}, {649, "SPI1 USART1 SCFG"},
                          {598, "TMR1 TMR15 TMR16 TMR17"}};

const char *const kHickToUsbButtons[] = {"usbclkpll_RadioButton", "usbclkhick_RadioButton"};

// The C574 page's groups, the USB clock selector after the system clock's.
const RadioGroup kRadioGroups[] = {
    {"sclkselect", span(kSclkRadios), &kSclkSelect},
    {"hicktousb", span(kHickToUsbButtons), &kFirstUnlessOne},
};

// The C574 page's connections and HICK to USB.
const Connection kConnections[] = {
    {"hicktousb", "toggled(bool)", "hicktousb_RadioButton_checkSlot(bool)"},
};
// Every bus has the system clock's limit; the PLL output counts only while the PLL is in use.
// As the C574 page's display rows, with the rows this page lacks and its own rows.
const char *const kDisplayWithout[] = {
    "sdio_LineEdit",
};
const DisplayRow kDisplay[] = {
    {"apb1peripheral_LineEdit", ClockValue::Apb1, Limit::MaxApb, 0, PageFlag::None, true},
    {"apb2peripheral_LineEdit", ClockValue::Apb2, Limit::MaxApb, 0, PageFlag::None, true},
};
// A lost crystal leaves the output on "no clk"; a lost USB or ADC on sclk, or on "no clk" when
// only its own row is refreshed.
// As the C574 page's clock-output options, with its own rows.
const ClockOutOption kClockOut[] = {
    {"clkout_RadioButton_2", "clkoutname_Label_2", "clkoutvalue_Label_2", CLOCK_TEXT("Low speed external crystal"), ClockValue::LextKHz, true, PageFlag::LextEnabled, 0},
    {"clkout_RadioButton_4", "clkoutname_Label_4", "clkoutvalue_Label_4", CLOCK_TEXT("High speed external crystal"), ClockValue::Hext, false, PageFlag::HextEnabled, 0},
};

const IpClockRow kIpClocks[] = {
    {"I2C1 I2C2 SPI2 SPI3 USART2 USART3 USART4 CAN1 WWDT", ClockValue::Apb1},
    {"I2S1 I2S2 I2S3", ClockValue::Sclk},
    {"SPI1 USART1", ClockValue::Apb2},
    {"TMR1 TMR15 TMR16 TMR17", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR6 TMR7 TMR13 TMR14", ClockValue::Apb1Tmr},
    {"ADC1", ClockValue::Adc},
};

using M = ClockTreeModel;

// The twenty keys, in the order the design file holds them.
// As the C574 page's settings, with its own rows.
const Setting kSettings[] = {
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 24, 0},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 96, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 8, 0},
    {"usbdiv", "usbdiv_ComboBox", &kUsbDiv, nullptr, &M::usbDiv, Format::Fixed1, 2.0, 0},
    {"hicktousb", "hicktousb", &kFirstUnlessOne, &M::hickToUsb, nullptr, Format::Int, 1, 0},
};
const char *const kLoadOrder[] = {"systicsel", "rtcsel",    "hext",       "pllhextdiv", "pllrcs",
                                  "pllmode",   "pllmult",   "pllms",      "pllns",      "pllfr",
                                  "sclkselect", "ahbdiv",   "apb1div",    "apb2div",    "hicktousb",
                                  "usbdiv",    "hicktosclk", "adcdiv",    "clkoutdiv",  "clkout"};

const char *const kResetOrder[] = {"rtcsel",    "hext",    "pllhextdiv", "pllrcs",    "pllmode",    "pllmult",
                                   "pllms",     "pllns",   "pllfr",      "sclkselect", "ahbdiv",    "apb1div",
                                   "apb2div",   "systicsel", "usbdiv",   "adcdiv",    "hicktousb",  "hicktosclk",
                                   "clkout",    "clkoutdiv"};

// Besides the PLL-mode pages' uses, USB on the PLL takes it, and HEXT with it.
const Clause kUsbHextInUse[] = {{"usbclkpll_RadioButton", "pllrcshext_RadioButton", PageFlag::UsbEnabled, 0}};
const Clause kUsbPllInUse[] = {{"usbclkpll_RadioButton", nullptr, PageFlag::UsbEnabled, 0}};
// HICK runs undivided (48 MHz) for these; the clock output shows 8 MHz otherwise.
const Clause kHick48[] = {
    {"usbclkhick_RadioButton", nullptr, PageFlag::UsbEnabled, 0},
    {"sclkselecthick_RadioButton", "hicktosclkdirect_RadioButton", PageFlag::None, 0},
    {"sclkselectpll_RadioButton", "pllrcshick_RadioButton", PageFlag::None, 0},
};
const char *const kPllParts[] = {"pllmode_Label", "pllmode_ComboBox", "pllmultCaption_Label", "pllmult_ComboBox",
                                 "pllfrCaption_Label", "pllfr_ComboBox", "pllclk_Label"};

} // namespace

const ClockPageSpec &C620Spec()
{
    // The tool tips and the further texts are the C574 page's.
    static const ClockPageSpec spec = Derived(C574Spec(), [](ClockPageSpec &s) {
        s.widgets = Patched(C574Spec().widgets, span(kWidgetsWithout), span(kWidgets), Places());
        s.lacks = {};
        s.moves = {};
        s.popups = Popups(kBusLists);
        s.radioGroups = Patched(s.radioGroups, {}, span(kRadioGroups));
        s.connections = Joined(C574Spec().connections, span(kConnections));
        s.display = Patched(C574Spec().display, span(kDisplayWithout), span(kDisplay));
        s.clockOut = Patched(C574Spec().clockOut, {}, span(kClockOut));
        // The typed factors before the typed system clock; the limits on the tree recomputed from them.
        s.checks = Joined(TypedInputChecks(CheckStep::FactorTexts), BusChecks(0, 0), span(kPllChecks), span(kUsbCheck),
                          span(kAdc28Check));
        s.checkTexts = {};
        s.ipClocks = IpClocks(span(kIpClocks));
        s.settings = Patched(C574Spec().settings, {}, span(kSettings));
        s.loadOrder = span(kLoadOrder);
        s.resetOrder = span(kResetOrder);
        s.defaults = {};
        s.names = {"pllrcshext_RadioButton", "usbclkpll_RadioButton", "toertc_LineEdit", 128, "clkoutfreq_Label"};
        s.hextInUse = Joined(span(kModeHextInUse), span(kUsbHextInUse));
        s.pllInUse = Joined(span(kModePllInUse), span(kUsbPllInUse));
        s.hick48 = span(kHick48);
        s.pllParts = span(kPllParts);
        s.layouts = PllModeLayouts(350, 330, 377, PllCaptions::Suffixed);
        s.sclkSolidFrame = true;
        s.sclkTakenRadius = 1;
        s.hextSeeksUsbClock = false;
        s.usbOnTakesPllHext = true;
        s.factors = PllFactors("pllmsCaption_Label", "pllnsCaption_Label", kPllMsQuestion, kPllNsQuestion);
    });
    return spec;
}

} // namespace clockspec
