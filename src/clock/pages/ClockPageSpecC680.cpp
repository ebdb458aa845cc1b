// The clock pages of series C680, C681 and C683 as tables: one design. The M/N/FP/FU PLL of the
// C512 pages at 192 MHz, with an APB3 bus (90 MHz), three CAN clocks each choosing HEXT, the PLL's U
// output or the APB1 clock, the I2SF5 selector, USB from the U output or HICK, and one clock output
// over eight sources with two dividers. The C683 adds the EMAC box to the output column and stands
// its APB dividers and bus boxes lower.
#include "ClockPageSpec.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

using M = ClockTreeModel;

const char *const kRatioStyle = "border-style: outset; border-width: 1px; border-color: rgb(10, 78, "
                                "121);border-radius:2px;padding:1px 2px;;";
const char *const kFactorStyle = "border-style: outset; border-width: 1px; border-color: rgb(0, 176, "
                                 "240);border-radius:1px;padding:1px 2px;;";
const char *const kBlue = "color: blue";

// ---- choices ------------------------------------------------------------------------------------

// Button i stands for clock-output code i (1 lick, 2 lext, 3 hick, 4 hext, 5 sclk, 6 usb, 7 adc,
// 10 pll); any other code loads as sclk.
const Choice kElevenWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 4}, {"", 5},
                             {"", 6}, {"", 7}, {"", 8}, {"", 9}, {"", 10}};
const ValueMap kClkoutCode = {span(kElevenWay), 5, 5};

// pllp, sclk, hick, external; any other code in a design file changes nothing.
const Choice kFourWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}};
const ValueMap kI2sf5ClockSel = {span(kFourWay), 0, -1};

// hext, pllu, pclk; any other code in a design file leaves the selector as it stands.
const Choice kThreeWay[] = {{"", 0}, {"", 1}, {"", 2}};
const ValueMap kCanClockSel = {span(kThreeWay), 0, -1};

// ---- widgets ------------------------------------------------------------------------------------

#define CLKOUT_ROW(code, y, labelY, text)                                                                           \
    Radio("clkout_RadioButton_" #code, 385, y), Label("clkoutname_Label_" #code, text, 443, labelY),              \
        Label("clkoutvalue_Label_" #code, "", 483, labelY)

#define CAN_SELECTOR(n, top)                                                                                        \
    Label("can" #n "clockselname_Label_0", "hext", 606, (top) + 31),                                               \
        Label("can" #n "clockselname_Label_1", "pllu", 606, (top) + 47),                                           \
        Label("can" #n "clockselname_Label_2", "pclk", 606, (top) + 63),                                           \
        Label("can" #n "clocksel_Caption", "can" #n " clock sel", 653, top),                                       \
        Radio("can" #n "clocksel_RadioButton_0", 697, (top) + 34),                                                 \
        Radio("can" #n "clocksel_RadioButton_1", 697, (top) + 50),                                                 \
        Radio("can" #n "clocksel_RadioButton_2", 697, (top) + 66)

const WidgetRow kWidgets[] = {
    // lick, "to wdt", the RTC box
    Label("lick_Caption", "lick(kHz)", 80, 43),
    Edit("lick_LineEdit", "40", 65, 60, 80, 25, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 510, 12),
    Box("toertc_LineEdit", 510, 106, "40", DarkGreenText),
    Label("toertc_Caption", "to ertc(kHz)", 593, 109, 9),
    // lext and its pins
    Label("lext_Caption", "lext(kHz)", 80, 87),
    Edit("lext_LineEdit", "32.768", 65, 102, 80, 25, ReadOnly, clockstyle::InputA),
    Label("lextin_Label", "IN", 18, 103, 8, 0, 0, kBlue),
    Label("lextout_Label", "OUT", 6, 114, 8, 0, 0, kBlue),
    // RTC select and its HEXT divider
    Label("rtcsel_Caption", "ertcsel", 340, 34),
    Radio("rtcsellick_RadioButton", 352, 66),
    Radio("rtcsellext_RadioButton", 352, 108),
    Radio("rtcselhext_RadioButton", 352, 154),
    Label("rtcdiv_Caption", "ertcdiv", 250, 135),
    Combo("rtcdiv_ComboBox", 240, 149, 60, 1, &kRtcDiv),
    // hext, its pins and its system-clock divider
    Label("hext_Caption", "hext(4-25MHz)", 65, 228),
    Edit("hext_LineEdit", "8", 65, 248, 80, 30, FixedWidth | NumberInput | WholeLoadedText, clockstyle::InputG, 10,
         75, 8),
    Label("hextin_Label", "IN", 18, 250, 8, 0, 0, kBlue),
    Label("hextout_Label", "OUT", 6, 261, 8, 0, 0, kBlue),
    Label("sclkhextdiv_Caption", "hextdiv", 500, 183),
    Combo("sclkhextdiv_ComboBox", 490, 201, 60, 2, &kPllFr),
    // PLL source, factors, P output and configuration word
    Label("pllrcs_Caption", "pllrcs", 332, 222),
    Radio("pllrcshext_RadioButton", 342, 256),
    Radio("pllrcshick_RadioButton", 342, 316),
    Label("pllmsCaption_Label", "pll_ms", 390, 263),
    Edit("pllms_LineEdit", "1", 375, 283, 60, 25, 0, kFactorStyle),
    Label("pllmsRange_Label", "(1-15)", 390, 311),
    Label("pllnsCaption_Label", "pll_ns", 480, 263),
    Edit("pllns_LineEdit", "1", 465, 283, 60, 25, 0, kFactorStyle),
    Label("pllnsRange_Label", "(31-500)", 470, 311),
    Label("pllfp_Caption", "pll_fp", 582, 263),
    Combo("pllfp_ComboBox", 567, 283, 60, 1, &kPllFp),
    Label("pllpclock_Label", "", 645, 274, 10, 75),
    // Above the register box, whose word is moved right to clear the caption's end.
    Label("pllcfg_Label", "CRM_PLLCFG : ", 420, 230, 10, 75, 0, nullptr, 1),
    Edit("pllcfg_LineEdit", "0x08000000", 510, 227, 100, 20, ReadOnly | FixedWidth,
         "border:  0px; padding-left: 16px;"),
    // system clock select, bus dividers
    Label("sclkselect_Caption", "sclk select", 712, 171),
    Radio("sclkselecthext_RadioButton", 738, 233),
    Radio("sclkselectpll_RadioButton", 738, 291),
    Radio("sclkselecthick_RadioButton", 738, 349),
    Label("ahbdiv_Caption", "ahbdiv", 935, 265),
    Combo("ahbdiv_ComboBox", 925, 285, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1042, 408),
    Label("apb1max_Label", "192MHz max", 1092, 418),
    Combo("apb1div_ComboBox", 1034, 425, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1042, 528),
    Label("apb2max_Label", "192MHz max", 1092, 538),
    Combo("apb2div_ComboBox", 1034, 545, 55, 1, &kApbDiv),
    Label("apb3div_Caption", "apb3div", 1042, 647),
    Label("apb3max_Label", "90MHz max", 1092, 657),
    Combo("apb3div_ComboBox", 1034, 664, 55, 1, &kApbDiv),
    // the U output and the USB source
    Label("pllfu_Caption", "pll_fu", 716, 436),
    Combo("pllfu_ComboBox", 706, 411, 60, 2, &kPllFu),
    Label("hicktousb_Caption", "hick to usb", 768, 490),
    Radio("hicktousb_RadioButton_0", 795, 417),
    Radio("hicktousb_RadioButton_1", 795, 457),
    Label("usbclk_Label", "", 920, 460, 10, 70),
    // hick to sclk, hick and its system-clock divider
    Label("hicktosclk_Caption", "hick to sclk", 267, 441),
    Radio("hicktosclkdiv6_RadioButton", 287, 358),
    Radio("hicktosclkdirect_RadioButton", 287, 408),
    Label("hick_Caption", "hick(MHz)", 80, 355),
    Edit("hick_LineEdit", "48", 65, 373, 80, 25, ReadOnly, clockstyle::InputA),
    Label("sclkhickdiv_Caption", "hickdiv", 430, 357),
    Combo("sclkhickdiv_ComboBox", 420, 375, 60, 0, &kApbDiv),
    // clock output: two divider stages, eight sources
    Label("clockoutdiv1_Caption", "clockoutdiv1", 287, 642),
    Combo("clockoutdiv1_ComboBox", 285, 662, 80, 0, &kClkoutDiv1),
    Label("clockoutdiv2_Caption", "clockoutdiv2", 175, 642),
    Combo("clockoutdiv2_ComboBox", 173, 662, 80, 0, &kAhbDiv, 25, 0, 5),
    Label("clkoutfreq_Label", "", 50, 701, 10, 70, DarkGreenText),
    CLKOUT_ROW(5, 594, 590, "sclk"),
    CLKOUT_ROW(4, 615, 611, "hext"),
    CLKOUT_ROW(10, 636, 633, "pll"),
    CLKOUT_ROW(6, 657, 654, "usb"),
    CLKOUT_ROW(7, 678, 675, "adc"),
    CLKOUT_ROW(3, 699, 696, "hick"),
    CLKOUT_ROW(1, 720, 717, "lick"),
    CLKOUT_ROW(2, 741, 738, "lext"),
    Label("clkout_Caption", "clkout", 376, 778),
    // the system clock input
    Label("sclk_Caption", "sclk(192MHz max)", 775, 264, 9),
    Edit("sclk_LineEdit", "", 783, 284, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Combo("systicdiv_ComboBox", 1070, 78, 55, 2, &kSystickDiv),
    // the right-hand column
    LabeledBox("i2s_LineEdit", "i2s (MHz)", 1182, 40),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1182, 77),
    LabeledBox("sdio_LineEdit", "sdio (MHz)", 1182, 113),
    LabeledBox("dma_LineEdit", "dma (MHz)", 1182, 150),
    LabeledBox("xmc_LineEdit", "xmc (MHz)", 1182, 186),
    LabeledBox("gpio_LineEdit", "gpio (MHz)", 1182, 223),
    LabeledBox("aes_LineEdit", "aes (MHz)", 1182, 259),
    LabeledBox("trng_LineEdit", "trng (MHz)", 1182, 296),
    LabeledBox("qspi_LineEdit", "qspi (MHz)", 1182, 333),
    LabeledBox("emac_LineEdit", "emac (MHz)", 1182, 370),
    LabeledBox("adc_LineEdit", "adc (MHz)", 1182, 371),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1182, 423),
    ListButton("toapb1peripheral_List_Button", 1267, 448),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1182, 493),
    ListButton("toapb1tmr_List_Button", 1267, 518),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1182, 546),
    ListButton("toapb2peripheral_List_Button", 1267, 571),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1182, 614),
    ListButton("toapb2tmr_List_Button", 1267, 639),
    LabeledBox("apb3peripheral_LineEdit", "apb3 peripheral (MHz)", 1182, 666),
    Box("can1clock_LineEdit", 838, 555, "0"),
    Label("can1unit_Label", "(MHz)", 923, 558, 9),
    Box("can2clock_LineEdit", 838, 658, "0"),
    Label("can2unit_Label", "(MHz)", 923, 661, 9),
    Box("can3clock_LineEdit", 838, 765, "0"),
    Label("can3unit_Label", "(MHz)", 923, 768, 9),
    Box("i2sf5_LineEdit", 1222, 764, "0", NumberInput),
    Label("i2sf5unit_Label", "(MHz)", 1307, 767, 9),
    // timer multipliers
    Edit("apb1tmrmult_LineEdit", "", 1090, 458, 30, 30, ReadOnly | FixedWidth, kRatioStyle),
    Edit("apb2tmrmult_LineEdit", "", 1090, 578, 30, 30, ReadOnly | FixedWidth, kRatioStyle),
    // the CAN clock selectors
    CAN_SELECTOR(1, 511),
    CAN_SELECTOR(2, 614),
    CAN_SELECTOR(3, 720),
    // the I2SF5 clock selector
    Label("i2sf5clockselname_Label_0", "pllp", 984, 746),
    Label("i2sf5clockselname_Label_1", "sclk", 984, 762),
    Label("i2sf5clockselname_Label_2", "hick", 984, 778),
    Label("i2sf5clockselname_Label_3", "external", 984, 794),
    Label("i2sf5clocksel_Caption", "i2sf5 clock sel", 1038, 715),
    Radio("i2sf5clocksel_RadioButton_0", 1081, 746),
    Radio("i2sf5clocksel_RadioButton_1", 1081, 762),
    Radio("i2sf5clocksel_RadioButton_2", 1081, 778),
    Radio("i2sf5clocksel_RadioButton_3", 1081, 794),
};
#undef CLKOUT_ROW
#undef CAN_SELECTOR

// The C680 and C681 have no EMAC.
const char *const kC680Lacks[] = {"emac_LineEdit"};

// The C683 column holds the EMAC box: the boxes below it, the APB dividers and the timer
// multipliers stand lower.
const Move kC683Moves[] = {
    {"apb1div_Caption", 1041, 430},
    {"apb1max_Label", 1092, 440},
    {"apb1div_ComboBox", 1034, 447, 3},
    {"apb2div_Caption", 1041, 540},
    {"apb2max_Label", 1092, 550},
    {"apb2div_ComboBox", 1034, 557, 2},
    {"apb3div_Caption", 1042, 644},
    {"apb3max_Label", 1092, 654},
    {"apb3div_ComboBox", 1034, 661},
    {"apb1tmrmult_LineEdit", 1090, 478},
    {"apb2tmrmult_LineEdit", 1090, 592},
    {"adc_LineEdit", 1182, 408},
    {"apb1peripheral_LineEdit", 1182, 446},
    {"toapb1peripheral_List_Button", 1267, 471},
    {"toapb1peripheral_List", 1267, 491},
    {"apb1tmr_LineEdit", 1182, 508},
    {"toapb1tmr_List_Button", 1267, 533},
    {"toapb1tmr_List", 1267, 553},
    {"apb2peripheral_LineEdit", 1182, 560},
    {"toapb2peripheral_List_Button", 1267, 585},
    {"toapb2peripheral_List", 1267, 605},
    {"apb2tmr_LineEdit", 1182, 619},
    {"toapb2tmr_List_Button", 1267, 644},
    {"toapb2tmr_List", 1267, 664},
    {"apb3peripheral_LineEdit", 1182, 662},
};

const Popup kPopups[] = {
    {"toapb1peripheral_List", "toapb1peripheral_List_Button", 1267, 468,
     "SPI2 SPI3 USART2 USART3 USART4 USART5 USART7 USART8 I2C1 I2C2 I2C3 CAN1 CAN2 CAN3 DAC"},
    {"toapb1tmr_List", "toapb1tmr_List_Button", 1267, 538, "TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14"},
    {"toapb2peripheral_List", "toapb2peripheral_List_Button", 1267, 591, "SPI1 SPI4 USART1 USART6 SCFG"},
    {"toapb2tmr_List", "toapb2tmr_List_Button", 1267, 659, "TMR1 TMR8 TMR9 TMR10 TMR11"},
};

const char *const kRtcSelButtons[] = {"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"};
const char *const kPllRcsButtons[] = {"pllrcshext_RadioButton", "pllrcshick_RadioButton"};
const char *const kSclkButtons[] = {"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                    "sclkselecthick_RadioButton"};
const char *const kHickToUsbButtons[] = {"hicktousb_RadioButton_0", "hicktousb_RadioButton_1"};
const char *const kHickToSclkButtons[] = {"hicktosclkdiv6_RadioButton", "hicktosclkdirect_RadioButton"};
const char *const kClkoutButtons[] = {"clkout_RadioButton_0", "clkout_RadioButton_1", "clkout_RadioButton_2",
                                      "clkout_RadioButton_3", "clkout_RadioButton_4", "clkout_RadioButton_5",
                                      "clkout_RadioButton_6", "clkout_RadioButton_7", "clkout_RadioButton_8",
                                      "clkout_RadioButton_9", "clkout_RadioButton_10"};
const char *const kCan1Buttons[] = {"can1clocksel_RadioButton_0", "can1clocksel_RadioButton_1",
                                    "can1clocksel_RadioButton_2"};
const char *const kCan2Buttons[] = {"can2clocksel_RadioButton_0", "can2clocksel_RadioButton_1",
                                    "can2clocksel_RadioButton_2"};
const char *const kCan3Buttons[] = {"can3clocksel_RadioButton_0", "can3clocksel_RadioButton_1",
                                    "can3clocksel_RadioButton_2"};
const char *const kI2sf5Buttons[] = {"i2sf5clocksel_RadioButton_0", "i2sf5clocksel_RadioButton_1",
                                     "i2sf5clocksel_RadioButton_2", "i2sf5clocksel_RadioButton_3"};

const RadioGroup kRadioGroups[] = {
    {"rtcsel", span(kRtcSelButtons), &kRtcSel},
    {"pllrcs", span(kPllRcsButtons), &kSecondUnlessZero},
    {"sclkselect", span(kSclkButtons), &kSclkSelect},
    {"hicktousb", span(kHickToUsbButtons), &kFirstUnlessOne},
    {"hicktosclk", span(kHickToSclkButtons), &kFirstUnlessOne},
    {"clkout", span(kClkoutButtons), &kClkoutCode},
    {"can1clocksel", span(kCan1Buttons), &kCanClockSel},
    {"can2clocksel", span(kCan2Buttons), &kCanClockSel},
    {"can3clocksel", span(kCan3Buttons), &kCanClockSel},
    {"i2sf5clocksel", span(kI2sf5Buttons), &kI2sf5ClockSel},
};

const Connection kConnections[] = {
    {"rtcsel", "clicked(bool)", "rtcsel_RadioButton_checkSlot(bool)"},
    {"rtcdiv_ComboBox", "currentIndexChanged(int)", "rtcdiv_ComboBox_currentIndexChanged(int)"},
    {"sclkhextdiv_ComboBox", "currentIndexChanged(int)", "hextdiv_ComboBox_currentIndexChanged(int)"},
    {"sclkhickdiv_ComboBox", "currentIndexChanged(int)", "hickdiv_ComboBox_currentIndexChanged(int)"},
    {"hext_LineEdit", "returnPressed()", "hext_LineEdit_returnPressed()"},
    {"hext_LineEdit", "textChanged(QString)", "hext_LineEdit_textChanged(QString)"},
    {"pllms_LineEdit", "returnPressed()", "pllms_LineEdit_returnPressed()"},
    {"pllms_LineEdit", "textChanged(QString)", "pllms_LineEdit_textChanged(QString)"},
    {"pllns_LineEdit", "returnPressed()", "pllns_LineEdit_returnPressed()"},
    {"pllns_LineEdit", "textChanged(QString)", "pllns_LineEdit_textChanged(QString)"},
    {"pllfp_ComboBox", "currentIndexChanged(int)", "pllfp_ComboBox_currentIndexChanged(int)"},
    {"pllrcs", "clicked(bool)", "pllrcs_RadioButton_checkSlot(bool)"},
    {"sclkselecthext_RadioButton", "toggled(bool)", "sclkselecthext_RadioButton_checkSlot(bool)"},
    {"sclkselectpll_RadioButton", "toggled(bool)", "sclkselectpll_RadioButton_checkSlot(bool)"},
    {"sclkselecthick_RadioButton", "toggled(bool)", "sclkselecthick_RadioButton_checkSlot(bool)"},
    {"ahbdiv_ComboBox", "currentIndexChanged(int)", "ahbdiv_ComboBox_currentIndexChanged(int)"},
    {"apb1div_ComboBox", "currentIndexChanged(int)", "apb1div_ComboBox_currentIndexChanged(int)"},
    {"apb2div_ComboBox", "currentIndexChanged(int)", "apb2div_ComboBox_currentIndexChanged(int)"},
    {"apb3div_ComboBox", "currentIndexChanged(int)", "apb3div_ComboBox_currentIndexChanged(int)"},
    {"pllfu_ComboBox", "currentIndexChanged(int)", "pllfu_ComboBox_currentIndexChanged(int)"},
    {"systicdiv_ComboBox", "currentIndexChanged(int)", "systicdiv_ComboBox_currentIndexChanged(int)"},
    {"hicktousb", "toggled(bool)", "hicktousb_RadioButton_checkSlot(bool)"},
    {"hicktosclk", "toggled(bool)", "hicktosclk_RadioButton_checkSlot(bool)"},
    {"clkout", "toggled(bool)", "clkout_RadioButton_checkSlot(bool)"},
    {"clockoutdiv1_ComboBox", "currentIndexChanged(int)", "clockoutdiv1_ComboBox_currentIndexChanged(int)"},
    {"clockoutdiv2_ComboBox", "currentIndexChanged(int)", "clockoutdiv2_ComboBox_currentIndexChanged(int)"},
    {"sclk_LineEdit", "returnPressed()", "sclk_LineEdit_returnPressed()"},
    {"sclk_LineEdit", "textChanged(QString)", "sclk_LineEdit_textChanged(QString)"},
    {"toapb1peripheral_List_Button", "clicked()", "toapb1peripheral_List_Button_checkSlot()"},
    {"toapb1tmr_List_Button", "clicked()", "toapb1tmr_List_Button_checkSlot()"},
    {"toapb2peripheral_List_Button", "clicked()", "toapb2peripheral_List_Button_checkSlot()"},
    {"toapb2tmr_List_Button", "clicked()", "toapb2tmr_List_Button_checkSlot()"},
    {"can1clocksel", "toggled(bool)", "can1clocksel_RadioButton_checkSlot(bool)"},
    {"can2clocksel", "toggled(bool)", "can2clocksel_RadioButton_checkSlot(bool)"},
    {"can3clocksel", "toggled(bool)", "can3clocksel_RadioButton_checkSlot(bool)"},
    {"i2sf5clocksel", "toggled(bool)", "i2sf5clocksel_RadioButton_checkSlot(bool)"},
    {"i2sf5_LineEdit", "textChanged(QString)", "i2sf5_LineEdit_textChanged(QString)"},
};

const ToolTip kToolTips[] = {
    {"lick_LineEdit", CLOCK_TEXT("Low speed internal clock")},
    {"lick_Caption", CLOCK_TEXT("Low speed internal clock")},
    {"hick_LineEdit", CLOCK_TEXT("High speed internal clock")},
    {"hick_Caption", CLOCK_TEXT("High speed internal clock")},
    {"lext_Caption", CLOCK_TEXT("Low speed external crystal")},
    {"hext_Caption", CLOCK_TEXT("High speed external crystal")},
    {"i2sf5clockselname_Label_0", CLOCK_TEXT("PLL clock")},
    {"i2sf5clockselname_Label_1", CLOCK_TEXT("System clock")},
    {"i2sf5clockselname_Label_2", CLOCK_TEXT("High speed internal clock")},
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
        {"pllpclock_Label", ClockValue::Pll, Limit::None, 0, PageFlag::None, false, 0, -1, true, "MHz"}

const DisplayRow kC680Display[] = {BUS_ROWS, TAIL_ROWS};
const DisplayRow kC683Display[] = {BUS_ROWS, AHB_ROW("emac_LineEdit"), TAIL_ROWS};
#undef AHB_ROW
#undef BUS_ROWS
#undef TAIL_ROWS

#define NO_OPTION(code)                                                                                             \
    {"clkout_RadioButton_" #code, "clkoutname_Label_" #code, nullptr, nullptr, ClockValue::Zero, false, PageFlag::None}

// Indexed by code. A checked crystal, USB or ADC source that goes leaves the output on sclk.
const ClockOutOption kClockOut[] = {
    NO_OPTION(0),
    {"clkout_RadioButton_1", "clkoutname_Label_1", "clkoutvalue_Label_1", CLOCK_TEXT("Low speed internal clock"),
     ClockValue::LickKHz, true, PageFlag::None},
    {"clkout_RadioButton_2", "clkoutname_Label_2", "clkoutvalue_Label_2", CLOCK_TEXT("Low speed external crystal"),
     ClockValue::LextKHz, true, PageFlag::LextEnabled, 5},
    {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
     ClockValue::Hick48, false, PageFlag::None},
    {"clkout_RadioButton_4", "clkoutname_Label_4", "clkoutvalue_Label_4", CLOCK_TEXT("High speed external crystal"),
     ClockValue::Hext, false, PageFlag::HextEnabled, 5},
    {"clkout_RadioButton_5", "clkoutname_Label_5", "clkoutvalue_Label_5", CLOCK_TEXT("System clock"),
     ClockValue::Sclk, false, PageFlag::None},
    {"clkout_RadioButton_6", "clkoutname_Label_6", "clkoutvalue_Label_6", CLOCK_TEXT("USB clock"), ClockValue::Usb,
     false, PageFlag::UsbEnabled, 5, 5},
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Zero,
     false, PageFlag::AdcEnabled, 5, 5},
    NO_OPTION(8),
    NO_OPTION(9),
    {"clkout_RadioButton_10", "clkoutname_Label_10", "clkoutvalue_Label_10", CLOCK_TEXT("PLL clock"),
     ClockValue::Pll, false, PageFlag::None},
};
#undef NO_OPTION

// The typed inputs (HEXT, the factors while anything takes the PLL, the system clock), the tree
// recomputed from them, its limits, the USB question and the I2SF5 clock.
const CheckRow kChecks[] = {
    {CheckStep::HextText, CLOCK_TEXT("hext input error!")},
    {CheckStep::FactorTextsInUse, nullptr},
    {CheckStep::SclkText, CLOCK_TEXT("sclk input error!")},
    {CheckStep::Recompute, nullptr},
    {CheckStep::SclkLimit, CLOCK_TEXT("Can not support sclk greater than")},
    {CheckStep::Apb1Limit, CLOCK_TEXT("Can not support apb1clk greater than")},
    {CheckStep::Apb2Limit, CLOCK_TEXT("Can not support apb2clk greater than")},
    {CheckStep::Apb3Limit, CLOCK_TEXT("Can not support apb3clk greater than"), 90},
    {CheckStep::UsbWarning, CLOCK_TEXT("USB clock must be 48MHz. But the USB clock of current config is wrong.  "
                                       "please confirm whether to continue?")},
    {CheckStep::SelectorClocks, nullptr},
};

// I2SF5 and the CAN controllers answer by their boxes.
const IpClockRow kIpClocks[] = {
    {"I2S1 I2S2 I2S3 I2S4", ClockValue::Sclk},
    {"ADC1 ADC2 QSPI1 SDIO1 AES", ClockValue::Ahb},
    {"I2C1 I2C2 I2C3 SPI2 SPI3 USART2 USART3 USART4 USART5 USART7 USART8 DAC WWDT", ClockValue::Apb1},
    {"TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14", ClockValue::Apb1Tmr},
    {"SPI1 SPI4 USART1 USART6", ClockValue::Apb2},
    {"TMR1 TMR8 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
    {"WDT", ClockValue::LickMHz},
    {"SysTick", ClockValue::Systick},
};

// ---- the peripheral clock selectors ---------------------------------------------------------------

// HEXT (only with the crystal; without it the CAN moves to PCLK), the U output or PCLK, each shown
// red above the system clock's limit on its own clock.
#define CAN_SOURCES(n)                                                                                              \
    const SelectorSource kCan##n##Sources[] = {                                                                    \
        {ClockValue::Hext, Limit::MaxSclk, 0, false, PageFlag::HextEnabled, 2, true,                               \
         "can" #n "clockselname_Label_0"},                                                                          \
        {ClockValue::PllU, Limit::MaxSclk, 0, false},                                                              \
        {ClockValue::Apb1, Limit::MaxSclk, 0, false},                                                              \
    };                                                                                                              \
    const char *const kCan##n##Parts[] = {"can" #n "clocksel_Caption", "can" #n "clockselname_Label_1",            \
                                          "can" #n "clockselname_Label_2"};
CAN_SOURCES(1)
CAN_SOURCES(2)
CAN_SOURCES(3)
#undef CAN_SOURCES

// The P output and the system clock each judged by the system clock's limit.
const SelectorSource kI2sf5Sources[] = {
    {ClockValue::Pll, Limit::MaxSclk, 0, false},
    {ClockValue::Sclk, Limit::MaxSclk, 0, false},
    {ClockValue::Hick48, Limit::None, 0, false},
    {ClockValue::Zero, Limit::None, 0, false},
};
const char *const kI2sf5Parts[] = {"i2sf5clocksel_Caption", "i2sf5clockselname_Label_0", "i2sf5clockselname_Label_1",
                                   "i2sf5clockselname_Label_2", "i2sf5clockselname_Label_3"};
const TypedSource kI2sf5External = {
    3,
    CLOCK_TEXT("8.000"),
    CLOCK_TEXT("(1-72 MHz)"),
    1.0,
    72.0,
    &M::i2sf5External,
    CLOCK_TEXT("I2SF5 external clock input error! "),
    CLOCK_TEXT("I2SF5: the design file does not keep the external clock; it starts again at 8.000 MHz.")};

#define CAN_SELECTOR(n)                                                                                             \
    {"CAN" #n, "can" #n "clocksel", &M::can##n##ClockSelect, &M::can##n##Enabled, "can" #n "clock_LineEdit",       \
     "can" #n "unit_Label", span(kCan##n##Parts), span(kCan##n##Sources), true}
const PeripheralClock kSelectors[] = {
    CAN_SELECTOR(1),
    CAN_SELECTOR(2),
    CAN_SELECTOR(3),
    {"I2SF5", "i2sf5clocksel", &M::i2sf5ClockSelect, &M::i2sf5Enabled, "i2sf5_LineEdit", "i2sf5unit_Label",
     span(kI2sf5Parts), span(kI2sf5Sources), false, nullptr, &kI2sf5External,
     CLOCK_TEXT("Can not support I2SF5 clock greater than"), true},
};
#undef CAN_SELECTOR

// ---- design file ----------------------------------------------------------------------------------

// The keys in the order the design file holds them; neither the typed I2SF5 clock nor the
// clock-output pin is kept.
const Setting kSettings[] = {
    {"rtcsel", "rtcsel", &kRtcSel, &M::rtcSelect, nullptr, Format::Int, 0, 0},
    {"rtcdiv", "rtcdiv_ComboBox", &kRtcDiv, &M::rtcDiv, nullptr, Format::Int, 2, 0},
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"sclkhextdiv", "sclkhextdiv_ComboBox", &kPllFr, &M::sclkHextDiv, nullptr, Format::Int, 1, 0},
    {"sclkhickdiv", "sclkhickdiv_ComboBox", &kApbDiv, &M::sclkHickDiv, nullptr, Format::Int, 1, 0},
    {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},
    {"pllms", "pllms_LineEdit", nullptr, &M::pllMs, nullptr, Format::Int, 1, FactorText},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 144, FactorText},
    {"pllfp", "pllfp_ComboBox", &kPllFp, &M::pllFp, nullptr, Format::Int, 6, 0},
    {"sclkselect", "sclkselect", &kSclkSelect, &M::sclkSelect, nullptr, Format::Int, 1, 0},
    {"ahbdiv", "ahbdiv_ComboBox", &kAhbDiv, &M::ahbDiv, nullptr, Format::Int, 1, 0},
    {"apb1div", "apb1div_ComboBox", &kApbDiv, &M::apb1Div, nullptr, Format::Int, 1, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"apb3div", "apb3div_ComboBox", &kApbDiv, &M::apb3Div, nullptr, Format::Int, 4, 0},
    {"pllfu", "pllfu_ComboBox", &kPllFu, &M::pllFu, nullptr, Format::Int, 16, 0},
    {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},
    {"hicktousb", "hicktousb", &kFirstUnlessOne, &M::hickToUsb, nullptr, Format::Int, 1, 0},
    {"clkout", "clkout", &kClkoutCode, &M::clkoutSelect, nullptr, Format::Int, 5, 0},
    {"clkoutdiv1", "clockoutdiv1_ComboBox", &kClkoutDiv1, &M::clkoutDiv1, nullptr, Format::Int, 1, 0},
    {"clkoutdiv2", "clockoutdiv2_ComboBox", &kAhbDiv, &M::clkoutDiv2, nullptr, Format::Int, 1, 0},
    {"can1clocksel", "can1clocksel", &kCanClockSel, &M::can1ClockSelect, nullptr, Format::Int, 2, 0},
    {"can2clocksel", "can2clocksel", &kCanClockSel, &M::can2ClockSelect, nullptr, Format::Int, 2, 0},
    {"can3clocksel", "can3clocksel", &kCanClockSel, &M::can3ClockSelect, nullptr, Format::Int, 2, 0},
    {"i2sf5clocksel", "i2sf5clocksel", &kI2sf5ClockSel, &M::i2sf5ClockSelect, nullptr, Format::Int, 0, 0},
    {"systicsel", "systicdiv_ComboBox", &kSystickDiv, &M::systickDiv, nullptr, Format::Int, 8, KeptWithFreeRtos},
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

const FactorInput kFactors[] = {
    {"pllms_LineEdit", "pllmsCaption_Label", "pllmsRange_Label", '/', "[\\/]?[0-9]+$", 1, 15, 1, &M::pllMs,
     Factor::Ms, kPllMsRangeText, kMnPllMsQuestion},
    {"pllns_LineEdit", "pllnsCaption_Label", "pllnsRange_Label", '*', "[*]?[0-9]+$", 31, 500, 31, &M::pllNs,
     Factor::Ns, kPllNsRangeText, kPllNs1200Question},
};

const RegisterText kRegister = {"pllcfg_Label", "pllcfg_LineEdit", "CRM_PLLCFG: ", RegisterFormula::FpFuConfig};

// ---- selections ---------------------------------------------------------------------------------

constexpr unsigned kPllOutput = 1u << 10;
// A configured CAN on HEXT, or on the U output of a PLL fed by HEXT, reads the crystal too.
const Clause kHextInUse[] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", "pllrcshext_RadioButton", PageFlag::None, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kPllOutput},
    {nullptr, nullptr, PageFlag::None, 1u << 4},
    {"sclkselectpll_RadioButton", "pllrcshext_RadioButton", PageFlag::None, 0},
    {"can1clocksel_RadioButton_0", nullptr, PageFlag::Can1Enabled, 0},
    {"can2clocksel_RadioButton_0", nullptr, PageFlag::Can2Enabled, 0},
    {"can3clocksel_RadioButton_0", nullptr, PageFlag::Can3Enabled, 0},
    {"can1clocksel_RadioButton_1", "pllrcshext_RadioButton", PageFlag::Can1Enabled, 0},
    {"can2clocksel_RadioButton_1", "pllrcshext_RadioButton", PageFlag::Can2Enabled, 0},
    {"can3clocksel_RadioButton_1", "pllrcshext_RadioButton", PageFlag::Can3Enabled, 0},
};
// A configured CAN on the U output takes the PLL and its U divider.
#define CAN_ON_U_OUTPUT                                                                                             \
    {"can1clocksel_RadioButton_1", nullptr, PageFlag::Can1Enabled, 0},                                             \
        {"can2clocksel_RadioButton_1", nullptr, PageFlag::Can2Enabled, 0},                                         \
        {"can3clocksel_RadioButton_1", nullptr, PageFlag::Can3Enabled, 0}
const Clause kPllInUse[] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", nullptr, PageFlag::UsbEnabled, 0},
    {nullptr, nullptr, PageFlag::None, kPllOutput},
    {"i2sf5clocksel_RadioButton_0", nullptr, PageFlag::I2sf5Enabled, 0},
    CAN_ON_U_OUTPUT,
};
const Clause kUOutputInUse[] = {CAN_ON_U_OUTPUT};
#undef CAN_ON_U_OUTPUT
const char *const kPllParts[] = {"pllfp_Caption", "pllfp_ComboBox", "pllpclock_Label"};

ClockPageSpec C68xSpec()
{
    ClockPageSpec s;
    s.widgets = span(kWidgets);
    s.popups = span(kPopups);
    s.radioGroups = span(kRadioGroups);
    s.connections = span(kConnections);
    s.toolTips = span(kToolTips);
    s.clockOut = span(kClockOut);
    s.checks = span(kChecks);
    s.ipClocks = span(kIpClocks);
    s.settings = span(kSettings);
    s.loadOrder = span(kLoadOrder);
    s.resetOrder = span(kResetOrder);
    // The further texts are the PLL-mode pages' (boxes, the List button, the greyed inputs).
    s.texts = C574Spec().texts;
    s.names = {"pllrcshext_RadioButton", "hicktousb_RadioButton_0", "toertc_LineEdit", 0, "clkoutfreq_Label"};
    s.hextInUse = span(kHextInUse);
    s.pllInUse = span(kPllInUse);
    s.pllParts = span(kPllParts);
    s.factors = span(kFactors);
    s.registerText = &kRegister;
    s.peripheralClocks = span(kSelectors);
    // A USB clock off 48 MHz is shown red and asked about in the check, not refused.
    s.usbClockError = false;
    s.uOutputInUse = span(kUOutputInUse);
    return s;
}

} // namespace

const ClockPageSpec &C680Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s = C68xSpec();
        s.lacks = span(kC680Lacks);
        s.display = span(kC680Display);
        return s;
    }();
    return spec;
}

const ClockPageSpec &C683Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s = C68xSpec();
        s.moves = span(kC683Moves);
        s.display = span(kC683Display);
        return s;
    }();
    return spec;
}

} // namespace clockspec
