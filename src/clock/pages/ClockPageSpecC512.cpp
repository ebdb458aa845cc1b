// The clock pages of series C512 and C516 as tables: one design. The PLL's P output (pll_fp) feeds
// the system clock and its U output (pll_fu) USB, the CRM_PLLCFG word stands above the factors,
// HEXT and HICK reach the system clock through dividers of their own, the RTC takes HEXT through a
// divider of 2 to 31, the clock output has two divider stages over eight sources, and I2SF5
// chooses the P output, the system clock, HICK or an external clock typed in its box. The C516
// keeps the typed clock in its design file, clocks USB from the full-speed controller alone and
// shows the high-speed PHY's crystal.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

using M = ClockTreeModel;

// ---- widgets ------------------------------------------------------------------------------------

// A source's radio, then its name and value on the line at labelY.
#define CLKOUT_ROW(code, y, labelY, text)                                                                           \
    Radio("clkout_RadioButton_" #code, 388, y), Label("clkoutname_Label_" #code, text, 445, labelY),               \
        Label("clkoutvalue_Label_" #code, "", 485, labelY)

const WidgetRow kWidgets[] = {
    // lick, "to wdt", the RTC box
    Label("lick_Caption", "lick(kHz)", 80, 45),
    Edit("lick_LineEdit", "40", 65, 62, 80, 25, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 510, 12),
    Box("toertc_LineEdit", 512, 104, "40"),
    Label("toertc_Caption", "to ertc(kHz)", 595, 107, 9),
    // lext and its pins
    CLOCK_CRYSTAL("lext", "lext(kHz)", 80, 89, LextBox(65, 104, 25), 105, 116),
    // RTC select and its HEXT divider
    Label("rtcsel_Caption", "ertcsel", 340, 34),
    Radio("rtcsellick_RadioButton", 355, 68),
    Radio("rtcsellext_RadioButton", 355, 110),
    Radio("rtcselhext_RadioButton", 355, 156),
    Label("rtcdiv_Caption", "ertcdiv", 250, 135),
    Combo("rtcdiv_ComboBox", 240, 149, 60, 1, &kRtcDiv),
    // hext, its system-clock divider and its pins
    Label("hext_Caption", "hext(4-25MHz)", 65, 230),
    Edit("hext_LineEdit", "8", 65, 250, 80, 30, FixedWidth | NumberInput | WholeLoadedText, clockstyle::InputG, 10, 75, 8),
    Label("sclkhextdiv_Caption", "hextdiv", 500, 183),
    Combo("sclkhextdiv_ComboBox", 490, 201, 60, 2, &kPllFr),
    Label("hextin_Label", "IN", 18, 252, 8, 0, 0, clockstyle::Pin),
    Label("hextout_Label", "OUT", 6, 263, 8, 0, 0, clockstyle::Pin),
    // PLL source, factors, P output and configuration word
    Label("pllrcs_Caption", "pllrcs", 334, 222),
    Radio("pllrcshext_RadioButton", 344, 256),
    Radio("pllrcshick_RadioButton", 344, 318),
    Label("pllmsCaption_Label", "pll_ms", 390, 265),
    Edit("pllms_LineEdit", "1", 375, 285, 60, 25, 0, clockstyle::Factor),
    Label("pllmsRange_Label", "(1-15)", 390, 313),
    Label("pllnsCaption_Label", "pll_ns", 480, 265),
    Edit("pllns_LineEdit", "1", 465, 285, 60, 25, 0, clockstyle::Factor),
    Label("pllnsRange_Label", "(31-500)", 470, 313),
    Label("pllfp_Caption", "pll_fp", 582, 265),
    Combo("pllfp_ComboBox", 567, 285, 60, 1, &kPllFp),
    Label("pllpclock_Label", "", 645, 274, 10, 75),
    // Drawn above the register box, which would cover its last letter and colon; the box's word
    // starts right of it, or the caption would cover its first digit.
    Label("pllcfg_Label", "CRM_PLLCFG : ", 420, 233, 10, 75, 0, nullptr, 1),
    Edit("pllcfg_LineEdit", "0x08000000", 510, 230, 100, 20, ReadOnly | FixedWidth, "border:  0px; padding-left: 16px;"),
    // system clock select, bus dividers
    Label("sclkselect_Caption", "sclk select", 715, 171),
    Radio("sclkselecthext_RadioButton", 740, 233),
    Radio("sclkselectpll_RadioButton", 740, 291),
    Radio("sclkselecthick_RadioButton", 740, 349),
    Label("ahbdiv_Caption", "ahbdiv", 938, 265),
    Combo("ahbdiv_ComboBox", 928, 285, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1040, 238),
    Label("apb1max_Label", "120MHz max", 1092, 246),
    Combo("apb1div_ComboBox", 1034, 255, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1040, 401),
    Label("apb2max_Label", "216MHz max", 1092, 413),
    Combo("apb2div_ComboBox", 1034, 421, 55, 1, &kApbDiv),
    // the U output and the USB source
    Label("pllfu_Caption", "pll_fu", 719, 436),
    Combo("pllfu_ComboBox", 709, 411, 60, 2, &kPllFu),
    Label("hicktousb_Caption", "hick to usb", 768, 490),
    Radio("hicktousb_RadioButton_0", 798, 417),
    Radio("hicktousb_RadioButton_1", 798, 457),
    Label("usbclk_Label", "", 920, 460, 10, 70),
    // hick to sclk, hick and its system-clock divider
    Label("hicktosclk_Caption", "hick to sclk", 267, 441),
    Radio("hicktosclkdiv6_RadioButton", 290, 358),
    Radio("hicktosclkdirect_RadioButton", 290, 408),
    Label("hick_Caption", "hick(MHz)", 75, 357),
    Edit("hick_LineEdit", "48", 65, 375, 80, 25, ReadOnly, clockstyle::InputA),
    Label("sclkhickdiv_Caption", "hickdiv", 430, 357),
    Combo("sclkhickdiv_ComboBox", 420, 375, 60, 0, &kApbDiv),
    // clock output: two divider stages, eight sources
    Label("clockoutdiv1_Caption", "clockoutdiv1", 287, 644),
    Combo("clockoutdiv1_ComboBox", 285, 664, 80, 0, &kClkoutDiv1),
    Label("clockoutdiv2_Caption", "clockoutdiv2", 177, 644),
    Combo("clockoutdiv2_ComboBox", 173, 664, 80, 0, &kAhbDiv, 25, 0, 5),
    Label("clkoutfreq_Label", "", 50, 701, 10, 70, DarkGreenText),
    CLKOUT_ROW(5, 584, 580, "sclk"),
    CLKOUT_ROW(4, 605, 601, "hext"),
    CLKOUT_ROW(10, 626, 623, "pll"),
    CLKOUT_ROW(11, 647, 644, "usbfs"),
    CLKOUT_ROW(7, 668, 665, "adc"),
    CLKOUT_ROW(3, 689, 686, "hick"),
    CLKOUT_ROW(1, 710, 707, "lick"),
    CLKOUT_ROW(2, 731, 728, "lext"),
    Label("clkout_Caption", "clkout", 383, 768),
    // the system clock input
    Label("sclk_Caption", "sclk(216MHz max)", 775, 264, 9),
    Edit("sclk_LineEdit", "", 783, 284, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Combo("systicdiv_ComboBox", 1070, 94, 55, 2, &kSystickDiv),
    // the right-hand column
    NAMED_BOX("i2s", 1182, 42),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1182, 94),
    NAMED_BOX("dma", 1182, 134),
    NAMED_BOX("xmc", 1182, 176),
    NAMED_BOX("gpio", 1182, 217),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1182, 254),
    ListButton("toapb1peripheral_List_Button", 1267, 279),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1182, 339),
    ListButton("toapb1tmr_List_Button", 1267, 364),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1182, 421),
    ListButton("toapb2peripheral_List_Button", 1267, 446),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1182, 506),
    ListButton("toapb2tmr_List_Button", 1267, 531),
    Box("i2sf5_LineEdit", 1182, 593, "0", NumberInput),
    Label("i2sf5unit_Label", "(MHz)", 1267, 596, 9),
    // the C516's high-speed PHY crystal
    Label("usbhshext_Label", "hext", 1040, 714, 9),
    Box("usbhsphy_LineEdit", 1180, 710, "0"),
    Label("usbhsphy_Label", "usbhs phy\n(must be 12 MHz)", 1265, 707, 9),
    // timer multipliers
    Edit("apb1tmrmult_LineEdit", "", 1094, 300, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    Edit("apb2tmrmult_LineEdit", "", 1094, 470, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
};
#undef CLKOUT_ROW

// The C512 has no PHY box.
const char *const kC512Lacks[] = {"usbhshext_Label", "usbhsphy_LineEdit", "usbhsphy_Label"};

const BusLists kBusLists = {1267, {299, "SPI2 SPI3 USART2 USART3 USART4 USART5 USART7 USART8 I2C1 I2C2 I2C3 CAN1"},
                          {384, "TMR2 TMR3 TMR4 TMR6 TMR7 TMR13 TMR14"},
                          {466, "ACC I2SF5 SPI1 SCFG ADC1 USART1 USART6"}, {551, "TMR1 TMR9 TMR10 TMR11"}};

const RadioGroup kRadioGroups[] = {
    {"rtcsel", span(kRtcSelRadios), &kRtcSel},
    {"pllrcs", span(kPllRcsRadios), &kSecondUnlessZero},
    {"sclkselect", span(kSclkRadios), &kSclkSelect},
    {"hicktousb", span(kHickToUsbRadios), &kFirstUnlessOne},
    {"hicktosclk", span(kHickToSclkRadios), &kFirstUnlessOne},
    // Button i stands for clock-output code i (1 lick, 2 lext, 3 hick, 4 hext, 5 sclk, 7 adc, 10 pll,
    // 11 usbfs).
    {"clkout", {kClkoutRadios, 12}, &kClkoutCodes11},
    {"i2sf5clocksel", span(kI2sf5Radios), &kI2sf5ClockSel},
};

// The C536E page's, its single dividers and multiplier traded for the RTC, system clock and PLL
// dividers, the factors, the two clock output stages and the I2SF5 clock.
const char *const kConnectionsWithout[] = {
    "pllhextdiv clicked(bool)",
    "hextdiv_ComboBox currentIndexChanged(int)",
    "pllmult_ComboBox currentIndexChanged(int)",
    "toadcdiv_ComboBox currentIndexChanged(int)",
    "usbdiv_ComboBox currentIndexChanged(int)",
    "clockoutdiv_ComboBox currentIndexChanged(int)",
};
const Connection kDividerConnections[] = {
    {"rtcdiv_ComboBox", "currentIndexChanged(int)", "rtcdiv_ComboBox_currentIndexChanged(int)"},
    {"sclkhextdiv_ComboBox", "currentIndexChanged(int)", "hextdiv_ComboBox_currentIndexChanged(int)"},
    {"sclkhickdiv_ComboBox", "currentIndexChanged(int)", "hickdiv_ComboBox_currentIndexChanged(int)"},
};
const Connection kConnections[] = {
    {"pllfp_ComboBox", "currentIndexChanged(int)", "pllfp_ComboBox_currentIndexChanged(int)"},
    {"pllfu_ComboBox", "currentIndexChanged(int)", "pllfu_ComboBox_currentIndexChanged(int)"},
    {"clockoutdiv1_ComboBox", "currentIndexChanged(int)", "clockoutdiv1_ComboBox_currentIndexChanged(int)"},
    {"clockoutdiv2_ComboBox", "currentIndexChanged(int)", "clockoutdiv2_ComboBox_currentIndexChanged(int)"},
    {"i2sf5clocksel", "toggled(bool)", "i2sf5clocksel_RadioButton_checkSlot(bool)"},
    {"i2sf5_LineEdit", "textChanged(QString)", "i2sf5_LineEdit_textChanged(QString)"},
};

const ToolTip kToolTips[] = {
    {"i2sf5clockselname_Label_0", CLOCK_TEXT("PLL clock")},
    {"i2sf5clockselname_Label_1", CLOCK_TEXT("System clock")},
    {"i2sf5clockselname_Label_2", CLOCK_TEXT("High speed internal clock")},
};

// ---- display, clock output, check ----------------------------------------------------------------

// The C536E page's rows without SDIO, EMAC, ADC and its PLL label: the profile's 216 MHz everywhere
// but the APB1 peripherals (120); the P output is shown, neither judged nor coloured.
const char *const kDisplayWithout[] = {"sdio_LineEdit", "emac_LineEdit", "adc_LineEdit", "pllclk_Label"};
const DisplayRow kDisplay[] = {
    {"apb1peripheral_LineEdit", ClockValue::Apb1, Limit::Fixed, 120, PageFlag::None, true},
    {"apb2peripheral_LineEdit", ClockValue::Apb2, Limit::MaxSclk, 0, PageFlag::None, true},
    {"apb2tmr_LineEdit", ClockValue::Apb2Tmr, Limit::MaxSclk, 0, PageFlag::None, true},
    {"pllpclock_Label", ClockValue::Pll, Limit::None, 0, PageFlag::None, false, 0, -1, true, "MHz",
     ClockValue::Zero, true, true},
};

#define NO_OPTION(code)                                                                                             \
    {"clkout_RadioButton_" #code, "clkoutname_Label_" #code, nullptr, nullptr, ClockValue::Zero, false, PageFlag::None}

// Codes 6 on, after the shared first six: none, the M/N pages' ADC to PLL, the full-speed USB. A
// checked crystal, ADC or full-speed USB source that goes leaves the output on sclk.
const ClockOutOption kNoCode6[] = {NO_OPTION(6)};
const ClockOutOption kUsbFsOption[] = {
    {"clkout_RadioButton_11", "clkoutname_Label_11", "clkoutvalue_Label_11", CLOCK_TEXT("USBFS clock"),
     ClockValue::Usb, false, PageFlag::UsbFs1Enabled, 5, 5},
};
#undef NO_OPTION

// After the typed inputs, the tree recomputed from them and its limits: the USB and PHY questions
// and the I2SF5 clock.
const CheckRow kChecks[] = {{CheckStep::FixedClockBoxes, nullptr}, {CheckStep::SelectorClocks, nullptr}};

// I2SF5 answers by its box.
const IpClockRow kIpClocks[] = {
    {"I2C1 I2C2 I2C3 SPI2 SPI3 USART2 USART3 USART4 USART5 UART7 UART8 CAN1 WWDT", ClockValue::Apb1},
    {"SPI1 USART1 USART6", ClockValue::Apb2},
    {"I2S1 I2S2 I2S3", ClockValue::Sclk},
    {"QSPI1 ADC1", ClockValue::Ahb},
    {"TMR1 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR4 TMR6 TMR7 TMR13 TMR14", ClockValue::Apb1Tmr},
};

// ---- the I2SF5 clock selector -------------------------------------------------------------------

// The P output and the system clock each judged by the system clock's limit; HICK never red.
const SelectorSource kI2sf5Sources[] = {
    {ClockValue::Pll, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::HickOut, Limit::None, 0, false},
    {ClockValue::Zero, Limit::None, 0, false},
};
const char *const kExternalMessage = CLOCK_TEXT("I2SF5 external clock input error! ");
const TypedSource kC512External = {
    3, CLOCK_TEXT("8.000"), CLOCK_TEXT("(1-72 MHz)"), 1.0, 72.0, &M::i2sf5External, kExternalMessage,
    CLOCK_TEXT("I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.")};
const TypedSource kC516External = {3,   CLOCK_TEXT("8.000"), CLOCK_TEXT("(1-72 MHz)"), 1.0, 72.0, &M::i2sf5External,
                                   kExternalMessage};
#define I2SF5_SELECTOR(external)                                                                                    \
    {"I2SF5",         "i2sf5clocksel",   &M::i2sf5ClockSelect,   &M::i2sf5Enabled, "i2sf5_LineEdit", "i2sf5unit_Label", \
     SelectorParts("i2sf5clocksel", 4), span(kI2sf5Sources), false, nullptr, &(external),                         \
     CLOCK_TEXT("Can not support I2SF5 clock greater than"), true, false, true}
const PeripheralClock kC512Selectors[] = {I2SF5_SELECTOR(kC512External)};
const PeripheralClock kC516Selectors[] = {I2SF5_SELECTOR(kC516External)};
#undef I2SF5_SELECTOR

// The C516's high-speed controller takes its PHY clock from a 12 MHz HEXT crystal.
const char *const kPhyParts[] = {"usbhsphy_LineEdit", "usbhsphy_Label"};
const char *const kPhyTips[] = {CLOCK_TEXT("1.Need to enable \"hext\" in \"Pin out Configuration--CRM\"."),
                                CLOCK_TEXT("2.Need to enable \"USB_OTGHS1\" in \"Pin out Configuration\".")};
const FixedClockBox kPhyBox[] = {
    {"usbhsphy_LineEdit", span(kPhyParts), "usbhshext_Label", PageFlag::UsbHs1Enabled, 12.0, span(kPhyTips),
     CLOCK_TEXT("USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please confirm "
                "whether to continue?")},
};

// ---- design file ----------------------------------------------------------------------------------

// The keys in the order the design file holds them; the C516 keeps the typed I2SF5 clock too. The
// clock-output pin is recorded, not read back: the pin view gives it.
#define FPFU_SETTINGS                                                                                               \
    {"rtcsel", "rtcsel", &kRtcSel, &M::rtcSelect, nullptr, Format::Int, 0, 0},                                      \
        {"rtcdiv", "rtcdiv_ComboBox", &kRtcDiv, &M::rtcDiv, nullptr, Format::Int, 2, 0},                            \
        {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 12.0, TextInput},                     \
        {"hextdiv", "sclkhextdiv_ComboBox", &kPllFr, &M::sclkHextDiv, nullptr, Format::Int, 1, 0},                \
        {"hickdiv", "sclkhickdiv_ComboBox", &kApbDiv, &M::sclkHickDiv, nullptr, Format::Int, 1, 0},                 \
        {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},                        \
        {"pllms", "pllms_LineEdit", nullptr, &M::pllMs, nullptr, Format::Int, 1, FactorText},                       \
        {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 108, FactorText},                     \
        {"pllfp", "pllfp_ComboBox", &kPllFp, &M::pllFp, nullptr, Format::Int, 4, 0},                                \
        {"sclkselect", "sclkselect", &kSclkSelect, &M::sclkSelect, nullptr, Format::Int, 1, 0},                     \
        {"ahbdiv", "ahbdiv_ComboBox", &kAhbDiv, &M::ahbDiv, nullptr, Format::Int, 1, 0},                            \
        {"apb1div", "apb1div_ComboBox", &kApbDiv, &M::apb1Div, nullptr, Format::Int, 1, 0},                         \
        {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},                         \
        {"pllfu", "pllfu_ComboBox", &kPllFu, &M::pllFu, nullptr, Format::Int, 18, 0},                               \
        {"hicktousb", "hicktousb", &kFirstUnlessOne, &M::hickToUsb, nullptr, Format::Int, 1, 0},                    \
        {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},                 \
        {"clkout", "clkout", &kClkoutCodes11, &M::clkoutSelect, nullptr, Format::Int, 5, 0},                           \
        {"clkoutdiv1", "clockoutdiv1_ComboBox", &kClkoutDiv1, &M::clkoutDiv1, nullptr, Format::Int, 1, 0},          \
        {"clkoutdiv2", "clockoutdiv2_ComboBox", &kAhbDiv, &M::clkoutDiv2, nullptr, Format::Int, 1, 0},              \
        {"clkoutpinselect", nullptr, nullptr, &M::clkoutPin, nullptr, Format::Int, 0, 0},                           \
        {"i2sf5clocksel", "i2sf5clocksel", &kI2sf5ClockSel, &M::i2sf5ClockSelect, nullptr, Format::Int, 0, 0}
#define SYSTICK_SETTING                                                                                             \
    {"systicsel", "systicdiv_ComboBox", &kSystickDiv, &M::systickDiv, nullptr, Format::Int, 8, KeptWithFreeRtos}

const Setting kC512Settings[] = {FPFU_SETTINGS, SYSTICK_SETTING};
const Setting kC516Settings[] = {
    FPFU_SETTINGS,
    {"i2sf5clock", "i2sf5_LineEdit", nullptr, nullptr, nullptr, Format::BoxText, 0, TextInput},
    SYSTICK_SETTING,
};
#undef FPFU_SETTINGS
#undef SYSTICK_SETTING

// The typed I2SF5 clock is read once its selector has taken the external source.
const char *const kLoadOrder[] = {"systicsel",  "rtcsel",     "rtcdiv",     "hext",       "hextdiv",
                                  "hickdiv",    "pllrcs",     "pllms",      "pllns",      "pllfp",
                                  "sclkselect", "ahbdiv",     "apb1div",    "apb2div",    "pllfu",
                                  "hicktosclk", "hicktousb",  "clkoutpinselect", "clkout", "clkoutdiv1",
                                  "clkoutdiv2", "i2sf5clocksel", "i2sf5clock"};

const char *const kResetOrder[] = {"rtcsel",     "rtcdiv",    "hext",       "hextdiv",    "hickdiv",
                                   "pllrcs",     "pllms",     "pllns",      "pllfp",      "sclkselect",
                                   "ahbdiv",     "apb1div",   "apb2div",    "systicsel",  "pllfu",
                                   "hicktousb",  "hicktosclk", "clkout",    "clkoutdiv1", "clkoutdiv2",
                                   "i2sf5clocksel"};

const RegisterText kRegister = {"pllcfg_Label", "pllcfg_LineEdit", "CRM_PLLCFG: ", RegisterFormula::FpFuConfig};

// ---- selections ---------------------------------------------------------------------------------

constexpr unsigned kPllOutput = 1u << 10;
// USB on the PLL from HEXT counts whether or not USB is in use.
const Clause kHextInUse[] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", "pllrcshext_RadioButton", PageFlag::None, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kPllOutput},
    {nullptr, nullptr, PageFlag::None, 1u << 4},
    {"sclkselectpll_RadioButton", "pllrcshext_RadioButton", PageFlag::None, 0},
};
const Clause kPllInUse[] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", nullptr, PageFlag::UsbEnabled, 0},
    {nullptr, nullptr, PageFlag::None, kPllOutput},
    {"i2sf5clocksel_RadioButton_0", nullptr, PageFlag::I2sf5Enabled, 0},
};
// HICK runs at 48 MHz for these, else the page sees it as 8 MHz.
const Clause kHick48[] = {
    {"hicktousb_RadioButton_1", nullptr, PageFlag::UsbEnabled, 0},
    {"sclkselecthick_RadioButton", "hicktosclkdirect_RadioButton", PageFlag::None, 0},
    {"sclkselectpll_RadioButton", "pllrcshick_RadioButton", PageFlag::None, 0},
};
const char *const kPllParts[] = {"pllfp_Caption", "pllfp_ComboBox", "pllpclock_Label"};

ClockPageSpec FpFuSpec()
{
    ClockPageSpec s;
    // The ADC source is one of the clock output's, refreshed with it.
    s.adcStateAfterClockOut = true;
    s.widgets = Joined(span(kWidgets), SelectorWidgets("i2sf5clocksel", "i2sf5 clock sel", 1007, 540,
                                                       {"pllp", "sclk", "hick", "external"}, {947, {572, 588, 604, 620}},
                                                       {1049, {576, 592, 608, 624}}));
    s.popups = Popups(kBusLists);
    s.radioGroups = span(kRadioGroups);
    s.connections = Patched(C536ESpec().connections, span(kConnectionsWithout),
                            Joined(span(kDividerConnections), span(kFactorConnections), span(kConnections)));
    s.toolTips = Joined(span(kOscillatorToolTips), span(kToolTips));
    s.display = Patched(C536ESpec().display, span(kDisplayWithout), span(kDisplay));
    s.clockOut = Joined(ClockOutFirst(5, ClockValue::HickOut), span(kNoCode6), span(kClockOutAdcToPll),
                         span(kUsbFsOption));
    // The factors are checked while anything takes the PLL.
    s.checks = Joined(TypedInputChecks(CheckStep::FactorTextsInUse), BusChecks(120, 0), span(kUsbCheck),
                      span(kChecks));
    s.ipClocks = IpClocks(span(kIpClocks));
    s.loadOrder = span(kLoadOrder);
    s.resetOrder = span(kResetOrder);
    // The further texts are the PLL-mode pages' (boxes, the List button, the greyed inputs).
    s.texts = C574Spec().texts;
    s.names = {"pllrcshext_RadioButton", "hicktousb_RadioButton_0", "toertc_LineEdit", 0, "clkoutfreq_Label"};
    s.hextInUse = span(kHextInUse);
    s.pllInUse = span(kPllInUse);
    s.hick48 = span(kHick48);
    s.pllParts = span(kPllParts);
    s.factors = PllFactors("pllmsCaption_Label", "pllnsCaption_Label", kMnPllMsQuestion, kPllNsQuestion);
    s.registerText = &kRegister;
    // A typed system clock is bounded by the limit alone.
    s.sclkTypedLow = 0;
    s.sclkTakenRadius = 1;
    s.adcRecomputes = false;
    s.clockOutValuesKept = true;
    return s;
}

} // namespace

const ClockPageSpec &C512Spec()
{
    static const ClockPageSpec spec = Derived(FpFuSpec(), [](ClockPageSpec &s) {
        s.lacks = span(kC512Lacks);
        s.settings = span(kC512Settings);
        s.peripheralClocks = span(kC512Selectors);
    });
    return spec;
}

const ClockPageSpec &C516Spec()
{
    static const ClockPageSpec spec = Derived(FpFuSpec(), [](ClockPageSpec &s) {
        s.settings = span(kC516Settings);
        s.peripheralClocks = span(kC516Selectors);
        s.usbHs1Clocked = false;
        s.fixedClockBoxes = span(kPhyBox);
        s.statesEndWithDisplay = true;
    });
    return spec;
}

} // namespace clockspec
