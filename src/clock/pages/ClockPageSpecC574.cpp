// The clock page of series C574 as tables: a PLL that runs as a multiplier (normal) or with the
// prefixed factors ms, ns and fr (flexible), each mode with its own layout of the PLL block; the
// ERTC box; the tool tips, clock-output options and checks of the C536E page where they agree.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {
const Choice kPllModeItems[] = {{"normal", 0}, {"flexible", 1}};
const Choice kPllFrItems[] = {{"  /1", 1}, {"  /2", 2}, {"  /4", 4}, {"  /8", 8}, {"  /16", 16}, {"  /32", 32}};
} // namespace

const ValueMap kPllMode = {span(kPllModeItems), 0, 0};
const ValueMap kPllFr = {span(kPllFrItems), 0, 0};

const char *const kPllMsRangeText = CLOCK_TEXT("pll_ms input error!");
const char *const kPllMsQuestion =
    CLOCK_TEXT("pll_ms input error, is it adjusted automatically?\n\nThe following condition must be met: "
               "\n2MHz <= pll_input / pll_ms <= 16MHz");
const char *const kPllNsRangeText = CLOCK_TEXT("pll_ns input error!");
const char *const kPllNsQuestion =
    CLOCK_TEXT("pll_ns input error, is it adjusted automatically?\n\nThe following condition must be met: "
               "\n500MHz <= pll_input * pll_ns / pll_ms <= 1000MHz");

namespace {

// Clock output code i: its radio, then its frequency (at valueX) and name on the row labelY.
#define CLKOUT_ROW(code, y, labelY, text, valueX)                                                                   \
    Radio("clkout_RadioButton_" #code, 340, y), Label("clkoutvalue_Label_" #code, "", valueX, labelY),             \
        Label("clkoutname_Label_" #code, text, 400, labelY)

const WidgetRow kWidgets[] = {
    // lick, "to wdt", ERTC box
    Label("lick_Caption", "lick(kHz)", 80, 48),
    Edit("lick_LineEdit", "40", 65, 65, 80, 30, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 417, 17),
    Box("toertc_LineEdit", 417, 145, "40", DarkGreenText),
    Label("toertc_Caption", "to ertc(kHz)", 502, 148, 9),
    // lext and its pins
    CLOCK_CRYSTAL("lext", "lext(kHz)", 80, 123, LextBox(65, 140, 30), 143, 154),
    // ERTC select
    Label("rtcsel_Caption", "ertcsel", 248, 32),
    Radio("rtcsellick_RadioButton", 259, 75),
    Radio("rtcsellext_RadioButton", 259, 149),
    Radio("rtcselhext_RadioButton", 259, 216),
    // hext and its pins
    CLOCK_CRYSTAL("hext", "hext(4-25MHz)", 67, 281, HextBox(67, 299), 301, 312),
    // PLL hext divider, PLL source
    Label("pllhextdiv_Caption", "pllhextdiv", 245, 267),
    Radio("pllhextdiv1_RadioButton", 267, 307),
    Radio("pllhextdiv2_RadioButton", 267, 348),
    Label("pllrcs_Caption", "pllrcs", 335, 290),
    Radio("pllrcshext_RadioButton", 344, 328),
    Radio("pllrcshick_RadioButton", 344, 383),
    // PLL mode, multiplier, factors, register
    Label("pllmode_Label", "pll_mode", 430, 330, 10, 0, 0, nullptr, 1),
    // 72 wide, on every page drawn from this one: at 65 the item "normal" is cut.
    Combo("pllmode_ComboBox", 425, 347, 72, 1, &kPllMode),
    Label("pllclk_Label", "", 660, 335, 9, 75),
    Label("pllmult_Label", "pll_mult", 567, 330, 10, 0, 0, nullptr, 1),
    Combo("pllmult_ComboBox", 562, 347, 60, 1, &kPllMult),
    Label("pllms_Label", "pll_ms", 462, 330),
    Edit("pllms_LineEdit", "1", 450, 350, 60, 25, FixedWidth, clockstyle::Factor),
    Label("pllmsRange_Label", "(1-15)", 460, 377),
    Label("pllns_Label", "pll_ns", 533, 330),
    Edit("pllns_LineEdit", "1", 520, 350, 60, 25, FixedWidth, clockstyle::Factor),
    Label("pllnsRange_Label", "(31-500)", 525, 377),
    Label("pllfr_Label", "pll_fr", 605, 330),
    Combo("pllfr_ComboBox", 590, 350, 60, 0, &kPllFr),
    Label("crmpll_Label", "CRM_PLL : ", 440, 293, 10, 75),
    Edit("crmpll_LineEdit", "0x08000000", 510, 290, 100, 20, ReadOnly | FixedWidth, "border:  0px;"),
    // system clock select, bus dividers, USB
    Label("sclkselect_Caption", "sclk select", 712, 237),
    Radio("sclkselecthext_RadioButton", 740, 298),
    Radio("sclkselectpll_RadioButton", 740, 356),
    Radio("sclkselecthick_RadioButton", 740, 414),
    Label("ahbdiv_Caption", "ahbdiv", 936, 329),
    Combo("ahbdiv_ComboBox", 926, 349, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1041, 354, 9),
    Combo("apb1div_ComboBox", 1036, 374, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1041, 584, 9),
    Combo("apb2div_ComboBox", 1036, 604, 55, 1, &kApbDiv),
    Label("usbdiv_Caption", "usbdiv", 737, 482),
    Combo("usbdiv_ComboBox", 727, 502, 60, 0, &kUsbDiv),
    Label("usbclk_Label", "", 850, 525, 9, 70),
    // hick to sclk, hick
    Label("hicktosclk_Caption", "hick to sclk", 380, 510),
    Radio("hicktosclkdiv6_RadioButton", 403, 428),
    Radio("hicktosclkdirect_RadioButton", 403, 481),
    Label("hick_Caption", "hick(MHz)", 82, 429),
    Edit("hick_LineEdit", "48", 67, 447, 80, 30, ReadOnly, clockstyle::InputB),
    // clock output divider and source
    Label("clockoutdiv_Caption", "clockoutdiv", 235, 634),
    Combo("clockoutdiv_ComboBox", 233, 654, 70, 0, &kAhbDiv, 25, 0, 5),
    Label("clkoutfreq_Label", "", 48, 675, 9, 70, DarkGreenText),
    Radio("clkout_RadioButton_0", 340, 567),
    Label("clkoutname_Label_0", "no clk", 400, 562),
    CLKOUT_ROW(1, 588, 583, "lick", 440),
    CLKOUT_ROW(2, 608, 603, "lext", 440),
    CLKOUT_ROW(3, 630, 625, "hick", 440),
    CLKOUT_ROW(4, 652, 647, "hext", 440),
    CLKOUT_ROW(5, 672, 669, "sclk", 440),
    CLKOUT_ROW(6, 693, 690, "usb", 440),
    CLKOUT_ROW(7, 713, 710, "adcclk", 450),
    CLKOUT_ROW(8, 734, 731, "pll/2", 440),
    CLKOUT_ROW(9, 756, 753, "pll/4", 440),
    Label("clkout_Caption", "clkout", 326, 786),
    // system clock input and its range
    Label("sclk_Caption", "sclk(MHz)", 793, 327, 9),
    Edit("sclk_LineEdit", "", 783, 347, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Label("sclkrange_Label", "", 798, 376, 9, 70),
    Combo("systicdiv_ComboBox", 1070, 146, 55, 2, &kSystickDiv),
    // the right-hand column
    NAMED_BOX("i2s", 1180, 95),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1180, 146),
    NAMED_BOX("sdio", 1180, 190),
    NAMED_BOX("dma", 1180, 235),
    NAMED_BOX("gpio", 1180, 276),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1180, 374),
    ListButton("toapb1peripheral_List_Button", 1265, 399),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1180, 458),
    ListButton("toapb1tmr_List_Button", 1265, 483),
    Box("adc_LineEdit", 1180, 515),
    Label("adc_Caption", "adc (0-28 MHz)", 1265, 518, 9),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1180, 604),
    ListButton("toapb2peripheral_List_Button", 1265, 629),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1180, 689),
    ListButton("toapb2tmr_List_Button", 1265, 714),
    // timer multipliers, ADC divider
    Edit("apb1tmrmult_LineEdit", "* 1", 1094, 416, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    Edit("apb2tmrmult_LineEdit", "* 1", 1094, 650, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    Label("adcdiv_Caption", "adcdiv", 1119, 500, 9),
    Combo("toadcdiv_ComboBox", 1115, 516, 50, 3, &kAdcDiv),
};
#undef CLKOUT_ROW

// The apb2 timer list opens above its button, the others below theirs.
const BusLists kBusLists = {1265, {419, "SPI2 USART2 USART3 UART4 UART5 I2C1 I2C2 CAN1 CMP"},
                          {503, "TMR2 TMR3 TMR4 TMR5"}, {649, "SPI1 USART1"}, {601, "TMR1 TMR9 TMR10 TMR11"}};

const RadioGroup kRadioGroups[] = {
    {"rtcsel", span(kRtcSelRadios), &kRtcSel},
    {"pllhextdiv", span(kPllHextDivRadios), &kSecondUnlessZero},
    {"pllrcs", span(kPllRcsRadios), &kSecondUnlessZero},
    {"sclkselect", span(kSclkRadios), &kSclkSelect},
    {"hicktosclk", span(kHickToSclkRadios), &kFirstUnlessOne},
    {"clkout", {kClkoutRadios, 10}, &kClkoutSel},
};

// The C536E page's, with the PLL mode and factors after its multiplier and no HEXT divider or HICK
// to USB selector.
const char *const kConnectionsWithout[] = {"hextdiv_ComboBox currentIndexChanged(int)", "hicktousb toggled(bool)"};
const Connection kPllModeConnections[] = {
    {"pllmult_ComboBox", "currentIndexChanged(int)", "pllmult_ComboBox_currentIndexChanged(int)"},
    {"pllmode_ComboBox", "currentIndexChanged(int)", "pllmode_ComboBox_currentIndexChanged(int)"},
};
const Connection kPllFrConnection[] = {
    {"pllfr_ComboBox", "currentIndexChanged(int)", "pllfr_ComboBox_currentIndexChanged(int)"},
};

// The PLL output counts only while the PLL is in use, and is too slow below 16 MHz as a multiplier.
// The C536E page's, without the XMC and EMAC boxes.
const char *const kDisplayWithout[] = {"xmc_LineEdit", "emac_LineEdit"};
const DisplayRow kDisplay[] = {
    {"pllclk_Label", ClockValue::Pll, Limit::MaxSclk, 0, PageFlag::None, true, 16, 0, true, "MHz"},
};


const IpClockRow kIpClocks[] = {
    {"I2C1 I2C2 SPI2 USART2 USART3 UART4 UART5 CAN1 CAN2 CMP1 CMP2 WWDT", ClockValue::Apb1},
    {"SPI1 USART1", ClockValue::Apb2},
    {"I2S1 I2S2", ClockValue::Sclk},
    {"SDIO1 SDIO2", ClockValue::Ahb},
    {"ADC1", ClockValue::Adc},
    {"TMR2 TMR3 TMR4 TMR5", ClockValue::Apb1Tmr},
    {"TMR1 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
};

using M = ClockTreeModel;

// The C536E page's keys in its order, without the HEXT divider and HICK to USB, with the PLL mode
// and factors around its multiplier (nineteen keys).
const char *const kSettingsWithout[] = {"hextdiv", "hicktousb"};
const Setting kSettings[] = {
    {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},
    {"pllmode", "pllmode_ComboBox", &kPllMode, &M::pllMode, nullptr, Format::Int, 0, 0},
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 36, 0},
    {"pllms", "pllms_LineEdit", nullptr, &M::pllMs, nullptr, Format::Int, 1, FactorText},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 72, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 4, 0},
    {"usbdiv", "usbdiv_ComboBox", &kUsbDiv, nullptr, &M::usbDiv, Format::Fixed1, 3.0, 0},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv, &M::adcDiv, nullptr, Format::Int, 4, 0},
};
// The load and reset orders are the C536E page's, patched alike.
const char *const kPllKeys[] = {"pllrcs", "pllmode", "pllmult", "pllms", "pllns", "pllfr"};

const RegisterText kRegister = {"crmpll_Label", "crmpll_LineEdit", "CRM_PLL: ", RegisterFormula::ModeWord};

// Besides the PLL-mode pages' uses, USB takes the PLL, and HEXT with it.
const Clause kUsbHextInUse[] = {{"pllrcshext_RadioButton", nullptr, PageFlag::UsbEnabled, 0}};
const Clause kUsbPllInUse[] = {{nullptr, nullptr, PageFlag::UsbEnabled, 0}};
// HICK on the clock output: 48 MHz while it feeds the system clock undivided or the PLL, else 8 MHz.
const Clause kHick48[] = {
    {"sclkselecthick_RadioButton", "hicktosclkdirect_RadioButton", PageFlag::None, 0},
    {"sclkselectpll_RadioButton", "pllrcshick_RadioButton", PageFlag::None, 0},
};
const char *const kPllParts[] = {"pllmode_Label", "pllmode_ComboBox", "pllmult_Label", "pllmult_ComboBox",
                                 "pllfr_Label",   "pllfr_ComboBox",   "pllclk_Label"};

// The C536E page's, without the PLL input's range (the factors say theirs).
const char *const kTextsWithout[] = {"pll input clock source range 2-16MHz!"};

} // namespace

const ClockPageSpec &C574Spec()
{
    // The tool tips and clock-output options are the C536E page's.
    static const ClockPageSpec spec = Derived(C536ESpec(), [](ClockPageSpec &s) {
        s.widgets = span(kWidgets);
        s.lacks = {};
        s.moves = {};
        s.popups = Popups(kBusLists);
        s.radioGroups = span(kRadioGroups);
        s.connections = Patched(s.connections, span(kConnectionsWithout),
                                Joined(span(kPllModeConnections), span(kFactorConnections), span(kPllFrConnection)));
        s.display = Patched(s.display, span(kDisplayWithout), span(kDisplay));
        // The C536E page's, the PLL's lower limit after its upper one, the ADC question in the shared text.
        s.checks = Patched(s.checks, {}, Joined(span(kPllChecks), span(kAdc28Check)));
        s.checkTexts = {};
        s.ipClocks = IpClocks(span(kIpClocks));
        s.settings = Patched(s.settings, span(kSettingsWithout), span(kSettings));
        s.loadOrder = Patched(s.loadOrder, span(kSettingsWithout), span(kPllKeys));
        s.resetOrder = Patched(s.resetOrder, span(kSettingsWithout), span(kPllKeys));
        s.defaults = {};
        // Without a pin the sources every pin offers show no value here.
        s.clockOutValuesKept = false;
        s.texts = Patched(s.texts, span(kTextsWithout), {});
        s.names = {"pllrcshext_RadioButton", nullptr, "toertc_LineEdit", 128, "clkoutfreq_Label"};
        s.hextInUse = Joined(span(kModeHextInUse), span(kUsbHextInUse));
        s.pllInUse = Joined(span(kModePllInUse), span(kUsbPllInUse));
        s.hick48 = span(kHick48);
        s.pllParts = span(kPllParts);
        s.layouts = PllModeLayouts(347, 330, 377, PllCaptions::Plain);
        s.factors = PllFactors("pllms_Label", "pllns_Label", kPllMsQuestion, kPllNsQuestion);
        s.registerText = &kRegister;
    });
    return spec;
}

} // namespace clockspec
