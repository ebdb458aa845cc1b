// The clock pages of series C610, E033, C611 and C615 as tables. All have the C574 page's PLL
// block (normal and flexible mode, prefixed factors, register word) without USB, an ERTC that
// takes HEXT / 32, a nine-source clock output and bus limits at the system clock's. E033 adds the
// peripheral clock selectors of USART1, USART2 and I2C1; C611 and C615 (one set of tables) an
// APB3 bus, the CAN clock selector and an ADC clocked from AHB that must not outrun APB2.
#include "ClockPageSpec.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

using M = ClockTreeModel;

const char *const kTimerMultStyle = "border-style: outset; border-width: 1px; border-color: rgb(10, 78, "
                                    "121);border-radius:2px;padding:1px 2px;;";
const char *const kFactorStyle = "border-style: outset; border-width: 1px; border-color: rgb(0, 176, "
                                 "240);border-radius:1px;padding:1px 2px;;";
const char *const kBlue = "color: blue";

// E033 divides the ADC clock by eight values; C610 by the six of the other pages.
const Choice kAdcDiv8Items[] = {{" /2", 2}, {" /3", 3}, {" /4", 4}, {" /5", 5},
                                {" /6", 6}, {" /8", 8}, {" /12", 12}, {" /16", 16}};
const ValueMap kAdcDiv8 = {span(kAdcDiv8Items), 0, 0};

// A peripheral clock selector's file value that names no source loads as its last source.
const Choice kFourWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}};
const Choice kThreeSources[] = {{"", 0}, {"", 1}, {"", 2}};
const ValueMap kUsartClockSel = {span(kFourWay), 0, 3};
const ValueMap kI2cClockSel = {span(kThreeSources), 0, 2};
// The CAN clock: a file's value that names no source leaves the choice as it is.
const ValueMap kCanClockSel = {span(kThreeSources), 0, -1};

// ---- widgets ------------------------------------------------------------------------------------

const WidgetRow kC610Widgets[] = {
    Label("lick_Caption", "lick(kHz)", 81, 48),
    Edit("lick_LineEdit", "40", 65, 65, 80, 30, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 417, 17),
    Box("toertc_LineEdit", 416, 142, "40", DarkGreenText),
    Label("toertc_Caption", "to ertc(kHz)", 501, 145, 9),
    Label("lext_Caption", "lext(kHz)", 80, 121),
    Edit("lext_LineEdit", "32.768", 65, 138, 80, 30, ReadOnly, clockstyle::InputA),
    Label("lextin_Label", "IN", 18, 140, 8, 0, 0, kBlue),
    Label("lextout_Label", "OUT", 6, 151, 8, 0, 0, kBlue),
    Label("rtcsel_Caption", "ertcsel", 248, 32),
    Radio("rtcsellick_RadioButton", 259, 75),
    Radio("rtcsellext_RadioButton", 259, 149),
    Radio("rtcselhext_RadioButton", 259, 215),
    Label("hext_Caption", "hext(4-25MHz)", 67, 281),
    Edit("hext_LineEdit", "8", 67, 299, 80, 30, FixedWidth | NumberInput, clockstyle::InputG, 10, 75, 8),
    Label("hextin_Label", "IN", 18, 299, 8, 0, 0, kBlue),
    Label("hextout_Label", "OUT", 6, 310, 8, 0, 0, kBlue),
    Label("pllhextdiv_Caption", "pllhextdiv", 243, 263),
    Radio("pllhextdiv1_RadioButton", 266, 307),
    Radio("pllhextdiv2_RadioButton", 266, 347),
    Label("pllrcs_Caption", "pllrcs", 331, 290),
    Radio("pllrcshext_RadioButton", 344, 328),
    Radio("pllrcshick_RadioButton", 344, 383),
    Label("pllmode_Label", "pll_mode", 430, 327, 10, 0, 0, nullptr, 1),
    Combo("pllmode_ComboBox", 425, 347, 65, 1, &kPllMode),
    Label("pllclk_Label", "", 660, 335, 9, 75),
    Label("pllmult_Label", "pll_mult", 567, 327, 10, 0, 0, nullptr, 1),
    Combo("pllmult_ComboBox", 562, 347, 60, 1, &kPllMult),
    Label("pllms_Label", "pll_ms", 462, 327),
    Edit("pllms_LineEdit", "1", 450, 347, 60, 25, FixedWidth, kFactorStyle),
    Label("pllmsRange_Label", "(1-15)", 460, 377),
    Label("pllns_Label", "pll_ns", 533, 327),
    Edit("pllns_LineEdit", "1", 520, 347, 60, 25, FixedWidth, kFactorStyle),
    Label("pllnsRange_Label", "(31-500)", 525, 377),
    Label("pllfr_Label", "pll_fr", 605, 327),
    Combo("pllfr_ComboBox", 590, 347, 60, 0, &kPllFr),
    Label("crmpll_Label", "CRM_PLL : ", 440, 293, 10, 75),
    Edit("crmpll_LineEdit", "0x08000000", 510, 290, 100, 20, ReadOnly | FixedWidth, "border:  0px;"),
    Label("sclkselect_Caption", "sclk select", 712, 237),
    Radio("sclkselecthext_RadioButton", 740, 298),
    Radio("sclkselectpll_RadioButton", 740, 356),
    Radio("sclkselecthick_RadioButton", 740, 414),
    Label("ahbdiv_Caption", "ahbdiv", 933, 328),
    Combo("ahbdiv_ComboBox", 928, 348, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1041, 353, 9),
    Combo("apb1div_ComboBox", 1036, 373, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1041, 583, 9),
    Combo("apb2div_ComboBox", 1036, 603, 55, 1, &kApbDiv),
    Label("hicktosclk_Caption", "hick to sclk", 380, 512),
    Radio("hicktosclkdiv6_RadioButton", 403, 429),
    Radio("hicktosclkdirect_RadioButton", 403, 482),
    Label("hick_Caption", "hick(MHz)", 82, 429),
    Edit("hick_LineEdit", "48", 67, 447, 80, 30, ReadOnly, clockstyle::InputB),
    Label("clockoutdiv_Caption", "clockoutdiv", 235, 634),
    Combo("clockoutdiv_ComboBox", 233, 654, 70, 0, &kAhbDiv, 25, 0, 5),
    Label("clkoutfreq_Label", "", 48, 675, 9, 70, DarkGreenText),
    Radio("clkout_RadioButton_0", 340, 566),
    Label("clkoutname_Label_0", "no clk", 400, 562),
    Radio("clkout_RadioButton_1", 340, 587),
    Label("clkoutvalue_Label_1", "", 440, 583),
    Label("clkoutname_Label_1", "lick", 400, 583),
    Radio("clkout_RadioButton_2", 340, 609),
    Label("clkoutvalue_Label_2", "", 440, 605),
    Label("clkoutname_Label_2", "lext", 400, 605),
    Radio("clkout_RadioButton_3", 340, 630),
    Label("clkoutvalue_Label_3", "", 440, 627),
    Label("clkoutname_Label_3", "hick", 400, 627),
    Radio("clkout_RadioButton_4", 340, 652),
    Label("clkoutvalue_Label_4", "", 440, 649),
    Label("clkoutname_Label_4", "hext", 400, 649),
    Radio("clkout_RadioButton_5", 340, 672),
    Label("clkoutvalue_Label_5", "", 440, 669),
    Label("clkoutname_Label_5", "sclk", 400, 669),
    Radio("clkout_RadioButton_7", 340, 693),
    Label("clkoutvalue_Label_7", "", 450, 690),
    Label("clkoutname_Label_7", "adcclk", 400, 690),
    Radio("clkout_RadioButton_8", 340, 713),
    Label("clkoutvalue_Label_8", "", 440, 710),
    Label("clkoutname_Label_8", "pll/2", 400, 710),
    Radio("clkout_RadioButton_9", 340, 734),
    Label("clkoutvalue_Label_9", "", 440, 731),
    Label("clkoutname_Label_9", "pll/4", 400, 731),
    Label("clkout_Caption", "clkout", 326, 766),
    Label("sclk_Caption", "sclk(MHz)", 793, 327, 9),
    Edit("sclk_LineEdit", "", 783, 347, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Label("sclkrange_Label", "", 798, 376, 9, 70),
    Combo("systicdiv_ComboBox", 1070, 147, 55, 2, &kSystickDiv),
    LabeledBox("i2s_LineEdit", "i2s (MHz)", 1180, 82),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1180, 144),
    LabeledBox("dma_LineEdit", "dma (MHz)", 1180, 210),
    LabeledBox("gpio_LineEdit", "gpio (MHz)", 1180, 274),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1180, 372),
    ListButton("toapb1peripheral_List_Button", 1265, 397),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1180, 456),
    ListButton("toapb1tmr_List_Button", 1265, 481),
    Box("adc_LineEdit", 1180, 513),
    Label("adc_Caption", "adc (0-28 MHz)", 1265, 516, 9),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1180, 602),
    ListButton("toapb2peripheral_List_Button", 1265, 627),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1180, 687),
    ListButton("toapb2tmr_List_Button", 1265, 712),
    Edit("apb1tmrmult_LineEdit", "* 1", 1092, 417, 30, 30, ReadOnly | FixedWidth, kTimerMultStyle),
    Edit("apb2tmrmult_LineEdit", "* 1", 1092, 650, 30, 30, ReadOnly | FixedWidth, kTimerMultStyle),
    Label("adcdiv_Caption", "adcdiv", 1117, 500, 9),
    Combo("toadcdiv_ComboBox", 1113, 516, 50, 3, &kAdcDiv),
};

const WidgetRow kE033Widgets[] = {
    Label("lick_Caption", "lick(kHz)", 82, 48),
    Edit("lick_LineEdit", "40", 65, 65, 80, 30, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 417, 17),
    Box("toertc_LineEdit", 417, 144, "40", DarkGreenText),
    Label("toertc_Caption", "to ertc(kHz)", 502, 147, 9),
    Label("lext_Caption", "lext(kHz)", 80, 123),
    Edit("lext_LineEdit", "32.768", 65, 140, 80, 30, ReadOnly, clockstyle::InputA),
    Label("lextin_Label", "IN", 18, 143, 8, 0, 0, kBlue),
    Label("lextout_Label", "OUT", 6, 154, 8, 0, 0, kBlue),
    Label("rtcsel_Caption", "ertcsel", 246, 32),
    Radio("rtcsellick_RadioButton", 259, 75),
    Radio("rtcsellext_RadioButton", 259, 149),
    Radio("rtcselhext_RadioButton", 259, 216),
    Label("hext_Caption", "hext(4-25MHz)", 67, 281),
    Edit("hext_LineEdit", "8", 67, 299, 80, 30, FixedWidth | NumberInput, clockstyle::InputG, 10, 75, 8),
    Label("hextin_Label", "IN", 18, 300, 8, 0, 0, kBlue),
    Label("hextout_Label", "OUT", 6, 311, 8, 0, 0, kBlue),
    Label("pllhextdiv_Caption", "pllhextdiv", 243, 266),
    Radio("pllhextdiv1_RadioButton", 266, 308),
    Radio("pllhextdiv2_RadioButton", 266, 348),
    Label("pllrcs_Caption", "pllrcs", 334, 290),
    Radio("pllrcshext_RadioButton", 345, 329),
    Radio("pllrcshick_RadioButton", 345, 382),
    Label("pllmode_Label", "pll_mode", 430, 329, 10, 0, 0, nullptr, 1),
    Combo("pllmode_ComboBox", 425, 349, 65, 1, &kPllMode),
    Label("pllclk_Label", "", 660, 335, 9, 75),
    Label("pllmult_Label", "pll_mult", 567, 329, 10, 0, 0, nullptr, 1),
    Combo("pllmult_ComboBox", 562, 349, 60, 1, &kPllMult),
    Label("pllms_Label", "pll_ms", 462, 329),
    Edit("pllms_LineEdit", "1", 450, 349, 60, 25, FixedWidth, kFactorStyle),
    Label("pllmsRange_Label", "(1-15)", 460, 379),
    Label("pllns_Label", "pll_ns", 533, 329),
    Edit("pllns_LineEdit", "1", 520, 349, 60, 25, FixedWidth, kFactorStyle),
    Label("pllnsRange_Label", "(31-500)", 525, 379),
    Label("pllfr_Label", "pll_fr", 605, 329),
    Combo("pllfr_ComboBox", 590, 349, 60, 0, &kPllFr),
    Label("crmpll_Label", "CRM_PLL : ", 440, 293, 10, 75),
    Edit("crmpll_LineEdit", "0x08000000", 510, 290, 100, 20, ReadOnly | FixedWidth, "border:  0px;"),
    Label("sclkselect_Caption", "sclk select", 712, 239),
    Radio("sclkselecthext_RadioButton", 740, 299),
    Radio("sclkselectpll_RadioButton", 740, 357),
    Radio("sclkselecthick_RadioButton", 740, 414),
    Label("ahbdiv_Caption", "ahbdiv", 938, 329),
    Combo("ahbdiv_ComboBox", 928, 349, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1041, 199, 9),
    Combo("apb1div_ComboBox", 1036, 218, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1041, 404, 9),
    Combo("apb2div_ComboBox", 1036, 423, 55, 1, &kApbDiv),
    Label("hicktosclk_Caption", "hick to sclk", 380, 515),
    Radio("hicktosclkdiv6_RadioButton", 402, 430),
    Radio("hicktosclkdirect_RadioButton", 402, 482),
    Label("hick_Caption", "hick(MHz)", 82, 429),
    Edit("hick_LineEdit", "48", 67, 447, 80, 30, ReadOnly, clockstyle::InputB),
    Label("clockoutdiv_Caption", "clockoutdiv", 235, 635),
    Combo("clockoutdiv_ComboBox", 233, 655, 70, 0, &kAhbDiv, 25, 0, 5),
    Label("clkoutfreq_Label", "", 48, 675, 9, 70, DarkGreenText),
    Radio("clkout_RadioButton_0", 341, 567),
    Label("clkoutname_Label_0", "no clk", 400, 562),
    Radio("clkout_RadioButton_1", 341, 588),
    Label("clkoutvalue_Label_1", "", 440, 584),
    Label("clkoutname_Label_1", "lick", 400, 584),
    Radio("clkout_RadioButton_2", 341, 609),
    Label("clkoutvalue_Label_2", "", 440, 605),
    Label("clkoutname_Label_2", "lext", 400, 605),
    Radio("clkout_RadioButton_3", 341, 630),
    Label("clkoutvalue_Label_3", "", 440, 626),
    Label("clkoutname_Label_3", "hick48", 400, 626),
    Radio("clkout_RadioButton_4", 341, 651),
    Label("clkoutvalue_Label_4", "", 440, 647),
    Label("clkoutname_Label_4", "hext", 400, 647),
    Radio("clkout_RadioButton_5", 341, 672),
    Label("clkoutvalue_Label_5", "", 440, 667),
    Label("clkoutname_Label_5", "sclk", 400, 667),
    Radio("clkout_RadioButton_7", 341, 693),
    Label("clkoutvalue_Label_7", "", 450, 688),
    Label("clkoutname_Label_7", "adcclk", 400, 688),
    Radio("clkout_RadioButton_8", 341, 713),
    Label("clkoutvalue_Label_8", "", 440, 708),
    Label("clkoutname_Label_8", "pll/2", 400, 708),
    Radio("clkout_RadioButton_9", 341, 734),
    Label("clkoutvalue_Label_9", "", 440, 729),
    Label("clkoutname_Label_9", "pll/4", 400, 729),
    Label("clkout_Caption", "clkout", 328, 768),
    Label("sclk_Caption", "sclk(MHz)", 793, 327, 9),
    Edit("sclk_LineEdit", "", 783, 347, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Label("sclkrange_Label", "", 798, 376, 9, 70),
    Combo("systicdiv_ComboBox", 1070, 82, 55, 2, &kSystickDiv),
    LabeledBox("i2s_LineEdit", "i2s (MHz)", 1182, 38),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1182, 81),
    LabeledBox("dma_LineEdit", "dma (MHz)", 1182, 124),
    LabeledBox("gpio_LineEdit", "gpio (MHz)", 1182, 171),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1182, 219),
    ListButton("toapb1peripheral_List_Button", 1267, 239),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1182, 282),
    ListButton("toapb1tmr_List_Button", 1267, 302),
    Box("adc_LineEdit", 1182, 336),
    Label("adc_Caption", "adc (0-28 MHz)", 1267, 339, 9),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1182, 423),
    ListButton("toapb2peripheral_List_Button", 1267, 443),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1184, 503),
    ListButton("toapb2tmr_List_Button", 1267, 523),
    Box("usart1clock_LineEdit", 1155, 550, "0"),
    Label("usart1clockunit_Label", "(MHz)", 1240, 553, 9),
    Box("usart2clock_LineEdit", 1155, 655, "0"),
    Label("usart2clockunit_Label", "(MHz)", 1240, 658, 9),
    Box("i2c1clock_LineEdit", 1155, 753, "0"),
    Label("i2c1clockunit_Label", "(MHz)", 1240, 756, 9),
    Edit("apb1tmrmult_LineEdit", "* 1", 1093, 252, 30, 30, ReadOnly | FixedWidth, kTimerMultStyle),
    Edit("apb2tmrmult_LineEdit", "* 1", 1095, 465, 30, 30, ReadOnly | FixedWidth, kTimerMultStyle),
    Label("adcdiv_Caption", "adcdiv", 1117, 320, 9),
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

// The apb2 timer list opens above its button on C610.
const Popup kC610Popups[] = {
    {"toapb1peripheral_List", "toapb1peripheral_List_Button", 1265, 417, "SPI2 USART2 I2C1 I2C2"},
    {"toapb1tmr_List", "toapb1tmr_List_Button", 1265, 501, "TMR3 TMR6 TMR14"},
    {"toapb2peripheral_List", "toapb2peripheral_List_Button", 1265, 647, "SPI1 USART1 SCFG CMP"},
    {"toapb2tmr_List", "toapb2tmr_List_Button", 1265, 596, "TMR1 TMR15 TMR16 TMR17"},
};
const Popup kE033Popups[] = {
    {"toapb1peripheral_List", "toapb1peripheral_List_Button", 1267, 259, "SPI2 USART3 USART4 I2C2 CAN1"},
    {"toapb1tmr_List", "toapb1tmr_List_Button", 1267, 322, "TMR3 TMR6 TMR14"},
    {"toapb2peripheral_List", "toapb2peripheral_List_Button", 1267, 463, "SCFG ADC1 SPI1"},
    {"toapb2tmr_List", "toapb2tmr_List_Button", 1267, 543, "TMR1 TMR15 TMR16 TMR17"},
};

// ---- selections ----------------------------------------------------------------------------------

const char *const kRtcSelButtons[] = {"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"};
const char *const kPllHextDivButtons[] = {"pllhextdiv1_RadioButton", "pllhextdiv2_RadioButton"};
const char *const kPllRcsButtons[] = {"pllrcshext_RadioButton", "pllrcshick_RadioButton"};
const char *const kSclkButtons[] = {"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                    "sclkselecthick_RadioButton"};
const char *const kHickToSclkButtons[] = {"hicktosclkdiv6_RadioButton", "hicktosclkdirect_RadioButton"};
// Button i stands for clock-output code i; these chips have no code 6 (USB), so no button 6.
const char *const kClkoutButtons[] = {"clkout_RadioButton_0", "clkout_RadioButton_1", "clkout_RadioButton_2",
                                      "clkout_RadioButton_3", "clkout_RadioButton_4", "clkout_RadioButton_5",
                                      "clkout_RadioButton_6", "clkout_RadioButton_7", "clkout_RadioButton_8",
                                      "clkout_RadioButton_9"};
const char *const kUsart1Buttons[] = {"usart1clocksel_RadioButton_0", "usart1clocksel_RadioButton_1",
                                      "usart1clocksel_RadioButton_2", "usart1clocksel_RadioButton_3"};
const char *const kUsart2Buttons[] = {"usart2clocksel_RadioButton_0", "usart2clocksel_RadioButton_1",
                                      "usart2clocksel_RadioButton_2", "usart2clocksel_RadioButton_3"};
const char *const kI2c1Buttons[] = {"i2c1clocksel_RadioButton_0", "i2c1clocksel_RadioButton_1",
                                    "i2c1clocksel_RadioButton_2"};
const char *const kCanButtons[] = {"canclockselhext_RadioButton", "canclockselpll_RadioButton",
                                   "canclockselpclk_RadioButton"};

const RadioGroup kRadioGroups[] = {
    {"rtcsel", span(kRtcSelButtons), &kRtcSel},
    {"pllhextdiv", span(kPllHextDivButtons), &kSecondUnlessZero},
    {"pllrcs", span(kPllRcsButtons), &kSecondUnlessZero},
    {"sclkselect", span(kSclkButtons), &kSclkSelect},
    {"hicktosclk", span(kHickToSclkButtons), &kFirstUnlessOne},
    {"clkout", span(kClkoutButtons), &kClkoutSel},
    {"usart1clocksel", span(kUsart1Buttons), &kUsartClockSel},
    {"usart2clocksel", span(kUsart2Buttons), &kUsartClockSel},
    {"i2c1clocksel", span(kI2c1Buttons), &kI2cClockSel},
    {"canclocksel", span(kCanButtons), &kCanClockSel},
};

const Connection kConnections[] = {
    {"rtcsel", "clicked(bool)", "rtcsel_RadioButton_checkSlot(bool)"},
    {"hext_LineEdit", "returnPressed()", "hext_LineEdit_returnPressed()"},
    {"hext_LineEdit", "textChanged(QString)", "hext_LineEdit_textChanged(QString)"},
    {"pllhextdiv", "clicked(bool)", "pllhextdiv_RadioButton_checkSlot(bool)"},
    {"pllmode_ComboBox", "currentIndexChanged(int)", "pllmode_ComboBox_currentIndexChanged(int)"},
    {"pllmult_ComboBox", "currentIndexChanged(int)", "pllmult_ComboBox_currentIndexChanged(int)"},
    {"pllms_LineEdit", "returnPressed()", "pllms_LineEdit_returnPressed()"},
    {"pllms_LineEdit", "textChanged(QString)", "pllms_LineEdit_textChanged(QString)"},
    {"pllns_LineEdit", "returnPressed()", "pllns_LineEdit_returnPressed()"},
    {"pllns_LineEdit", "textChanged(QString)", "pllns_LineEdit_textChanged(QString)"},
    {"pllfr_ComboBox", "currentIndexChanged(int)", "pllfr_ComboBox_currentIndexChanged(int)"},
    {"pllrcs", "clicked(bool)", "pllrcs_RadioButton_checkSlot(bool)"},
    {"sclkselecthext_RadioButton", "toggled(bool)", "sclkselecthext_RadioButton_checkSlot(bool)"},
    {"sclkselectpll_RadioButton", "toggled(bool)", "sclkselectpll_RadioButton_checkSlot(bool)"},
    {"sclkselecthick_RadioButton", "toggled(bool)", "sclkselecthick_RadioButton_checkSlot(bool)"},
    {"ahbdiv_ComboBox", "currentIndexChanged(int)", "ahbdiv_ComboBox_currentIndexChanged(int)"},
    {"apb1div_ComboBox", "currentIndexChanged(int)", "apb1div_ComboBox_currentIndexChanged(int)"},
    {"apb2div_ComboBox", "currentIndexChanged(int)", "apb2div_ComboBox_currentIndexChanged(int)"},
    {"apb3div_ComboBox", "currentIndexChanged(int)", "apb3div_ComboBox_currentIndexChanged(int)"},
    {"systicdiv_ComboBox", "currentIndexChanged(int)", "systicdiv_ComboBox_currentIndexChanged(int)"},
    {"hicktosclk", "toggled(bool)", "hicktosclk_RadioButton_checkSlot(bool)"},
    {"clkout", "toggled(bool)", "clkout_RadioButton_checkSlot(bool)"},
    {"clockoutdiv_ComboBox", "currentIndexChanged(int)", "clockoutdiv_ComboBox_currentIndexChanged(int)"},
    {"sclk_LineEdit", "returnPressed()", "sclk_LineEdit_returnPressed()"},
    {"sclk_LineEdit", "textChanged(QString)", "sclk_LineEdit_textChanged(QString)"},
    {"toadcdiv_ComboBox", "currentIndexChanged(int)", "toadcdiv_ComboBox_currentIndexChanged(int)"},
    {"toapb1peripheral_List_Button", "clicked()", "toapb1peripheral_List_Button_checkSlot()"},
    {"toapb1tmr_List_Button", "clicked()", "toapb1tmr_List_Button_checkSlot()"},
    {"toapb2peripheral_List_Button", "clicked()", "toapb2peripheral_List_Button_checkSlot()"},
    {"toapb2tmr_List_Button", "clicked()", "toapb2tmr_List_Button_checkSlot()"},
    // E033 only: a page without the group connects nothing for these rows.
    {"usart1clocksel", "toggled(bool)", "usart1clocksel_RadioButton_checkSlot(bool)"},
    {"usart2clocksel", "toggled(bool)", "usart2clocksel_RadioButton_checkSlot(bool)"},
    {"i2c1clocksel", "toggled(bool)", "i2c1clocksel_RadioButton_checkSlot(bool)"},
    // C611 and C615 only.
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
const ClockOutOption kC610ClockOut[] = {
    {"clkout_RadioButton_0", "clkoutname_Label_0", nullptr, nullptr, ClockValue::Zero, false, PageFlag::None},
    {"clkout_RadioButton_1", "clkoutname_Label_1", "clkoutvalue_Label_1", CLOCK_TEXT("Low speed internal clock"),
     ClockValue::LickKHz, true, PageFlag::None},
    {"clkout_RadioButton_2", "clkoutname_Label_2", "clkoutvalue_Label_2", CLOCK_TEXT("Low speed external crystal"),
     ClockValue::LextKHz, true, PageFlag::LextEnabled, 0},
    {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
     ClockValue::HickRouted, false, PageFlag::None},
    {"clkout_RadioButton_4", "clkoutname_Label_4", "clkoutvalue_Label_4", CLOCK_TEXT("High speed external crystal"),
     ClockValue::Hext, false, PageFlag::HextEnabled, 0},
    {"clkout_RadioButton_5", "clkoutname_Label_5", "clkoutvalue_Label_5", CLOCK_TEXT("System clock"),
     ClockValue::Sclk, false, PageFlag::None},
    {nullptr, nullptr, nullptr, nullptr, ClockValue::Zero, false, PageFlag::UsbEnabled},
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Adc,
     false, PageFlag::AdcEnabled, 0, 0},
    {"clkout_RadioButton_8", "clkoutname_Label_8", "clkoutvalue_Label_8", CLOCK_TEXT("PLL clock / 2"),
     ClockValue::PllHalf, false, PageFlag::None},
    {"clkout_RadioButton_9", "clkoutname_Label_9", "clkoutvalue_Label_9", CLOCK_TEXT("PLL clock / 4"),
     ClockValue::PllQuarter, false, PageFlag::None},
};
const ClockOutOption kE033ClockOut[] = {
    kC610ClockOut[0],
    kC610ClockOut[1],
    kC610ClockOut[2],
    {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
     ClockValue::Hick48, false, PageFlag::None},
    kC610ClockOut[4],
    kC610ClockOut[5],
    kC610ClockOut[6],
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Adc,
     false, PageFlag::AdcEnabled, 5, 0},
    kC610ClockOut[8],
    kC610ClockOut[9],
};

#define CHECKS(limit)                                                                                         \
    {CheckStep::HextText, CLOCK_TEXT("hext input error!")}, {CheckStep::FactorTexts, nullptr},                \
        {CheckStep::SclkText, CLOCK_TEXT("sclk input error!")}, {CheckStep::Recompute, nullptr},              \
        {CheckStep::SclkLimit, CLOCK_TEXT("Can not support sclk greater than")},                              \
        {CheckStep::Apb1Limit, CLOCK_TEXT("Can not support apb1clk greater than"), limit},                    \
        {CheckStep::Apb2Limit, CLOCK_TEXT("Can not support apb2clk greater than"), limit},                    \
        {CheckStep::PllLimit, CLOCK_TEXT("Can not support pll clock greater than")},                          \
    {                                                                                                         \
        CheckStep::PllLowLimit, CLOCK_TEXT("Can not support pll clock less than"), 16, 0                      \
    }
#define ADC_28                                                                                                \
    {                                                                                                         \
        CheckStep::AdcWarning,                                                                                \
            CLOCK_TEXT("The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please "  \
                       "confirm whether to continue?"),                                                       \
            28                                                                                                \
    }
const CheckRow kC610Checks[] = {CHECKS(120), ADC_28};
const CheckRow kE033Checks[] = {CHECKS(80), ADC_28};
// No check of APB3: its box alone turns red above 90 MHz.
const CheckRow kC611Checks[] = {
    CHECKS(180),
    {CheckStep::AdcWarning, CLOCK_TEXT("The maximum ADC clock is 35 MHz. The currently configured ADC clock is "
                                       "wrong, please confirm whether to continue?"), 35},
    {CheckStep::AdcAboveApb2Warning, CLOCK_TEXT("The ADC clock must be less than the APB2 clock. The currently "
                                                "configured ADC clock is wrong, please confirm whether to continue?")},
};
#undef ADC_28
#undef CHECKS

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
const Setting kC610Settings[] = {
    {"lextbypass", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::lextBypass},
    {"rtcsel", "rtcsel", &kRtcSel, &M::rtcSelect, nullptr, Format::Int, 0, 0},
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"hextbypass", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::hextBypass},
    {"pllhextdiv", "pllhextdiv", &kSecondUnlessZero, &M::pllHextDiv, nullptr, Format::Int, 0, 0},
    {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},
    {"pllmode", "pllmode_ComboBox", &kPllMode, &M::pllMode, nullptr, Format::Int, 0, 0},
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 30, 0},
    {"pllms", "pllms_LineEdit", nullptr, &M::pllMs, nullptr, Format::Int, 1, FactorText},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 120, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 8, 0},
    {"sclkselect", "sclkselect", &kSclkSelect, &M::sclkSelect, nullptr, Format::Int, 1, 0},
    {"ahbdiv", "ahbdiv_ComboBox", &kAhbDiv, &M::ahbDiv, nullptr, Format::Int, 1, 0},
    {"apb1div", "apb1div_ComboBox", &kApbDiv, &M::apb1Div, nullptr, Format::Int, 1, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},
    {"clkout", "clkout", &kClkoutSel, &M::clkoutSelect, nullptr, Format::Int, 0, 0},
    {"clkoutdiv", "clockoutdiv_ComboBox", &kAhbDiv, &M::clkoutDiv, nullptr, Format::Int, 1, 0},
    {"clkoutpinselect", nullptr, nullptr, &M::clkoutPin, nullptr, Format::Int, 0, 0},
    {"adcswitch", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::adcEnabled},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv, &M::adcDiv, nullptr, Format::Int, 6, 0},
    {"systicsel", "systicdiv_ComboBox", &kSystickDiv, &M::systickDiv, nullptr, Format::Int, 8, KeptWithFreeRtos},
};
const Setting kE033Settings[] = {
    {"rtcsel", "rtcsel", &kRtcSel, &M::rtcSelect, nullptr, Format::Int, 0, 0},
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"pllhextdiv", "pllhextdiv", &kSecondUnlessZero, &M::pllHextDiv, nullptr, Format::Int, 0, 0},
    {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},
    {"pllmode", "pllmode_ComboBox", &kPllMode, &M::pllMode, nullptr, Format::Int, 0, 0},
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 20, 0},
    {"pllms", "pllms_LineEdit", nullptr, &M::pllMs, nullptr, Format::Int, 1, FactorText},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 80, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 8, 0},
    {"sclkselect", "sclkselect", &kSclkSelect, &M::sclkSelect, nullptr, Format::Int, 1, 0},
    {"ahbdiv", "ahbdiv_ComboBox", &kAhbDiv, &M::ahbDiv, nullptr, Format::Int, 1, 0},
    {"apb1div", "apb1div_ComboBox", &kApbDiv, &M::apb1Div, nullptr, Format::Int, 1, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},
    {"clkout", "clkout", &kClkoutSel, &M::clkoutSelect, nullptr, Format::Int, 0, 0},
    {"clkoutdiv", "clockoutdiv_ComboBox", &kAhbDiv, &M::clkoutDiv, nullptr, Format::Int, 1, 0},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv8, &M::adcDiv, nullptr, Format::Int, 4, 0},
    {"usart1clocksel", "usart1clocksel", &kUsartClockSel, &M::usart1ClockSelect, nullptr, Format::Int, 0, 0},
    {"usart2clocksel", "usart2clocksel", &kUsartClockSel, &M::usart2ClockSelect, nullptr, Format::Int, 0, 0},
    {"i2c1clocksel", "i2c1clocksel", &kI2cClockSel, &M::i2c1ClockSelect, nullptr, Format::Int, 0, 0},
    {"systicsel", "systicdiv_ComboBox", &kSystickDiv, &M::systickDiv, nullptr, Format::Int, 8, KeptWithFreeRtos},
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

const WidgetRow kC611Widgets[] = {
    Label("lick_Caption", "lick(kHz)", 80, 48),
    Edit("lick_LineEdit", "40", 65, 65, 80, 30, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 417, 15),
    Box("toertc_LineEdit", 415, 142, "40", DarkGreenText),
    Label("toertc_Caption", "to ertc(kHz)", 500, 145, 9),
    Label("lext_Caption", "lext(kHz)", 78, 121),
    Edit("lext_LineEdit", "32.768", 63, 138, 80, 30, ReadOnly, clockstyle::InputA),
    Label("lextin_Label", "IN", 18, 140, 8, 0, 0, kBlue),
    Label("lextout_Label", "OUT", 6, 151, 8, 0, 0, kBlue),
    Label("rtcsel_Caption", "ertcsel", 248, 32),
    Radio("rtcsellick_RadioButton", 257, 73),
    Radio("rtcsellext_RadioButton", 257, 148),
    Radio("rtcselhext_RadioButton", 257, 214),
    Label("hext_Caption", "hext(4-25MHz)", 63, 282),
    Edit("hext_LineEdit", "8", 63, 299, 80, 30, FixedWidth | NumberInput, clockstyle::InputG, 10, 75, 8),
    Label("hextin_Label", "IN", 18, 299, 8, 0, 0, kBlue),
    Label("hextout_Label", "OUT", 6, 310, 8, 0, 0, kBlue),
    Label("pllhextdiv_Caption", "pllhextdiv", 243, 266),
    Radio("pllhextdiv1_RadioButton", 265, 307),
    Radio("pllhextdiv2_RadioButton", 265, 348),
    Label("pllrcs_Caption", "pllrcs", 333, 292),
    Radio("pllrcshext_RadioButton", 344, 329),
    Radio("pllrcshick_RadioButton", 344, 383),
    Label("pllmode_Label", "pll_mode", 430, 330, 10, 0, 0, nullptr, 1),
    Combo("pllmode_ComboBox", 425, 350, 65, 1, &kPllMode),
    Label("pllclk_Label", "", 660, 339, 9, 75),
    Label("pllmult_Label", "pll_mult", 567, 330, 10, 0, 0, nullptr, 1),
    Combo("pllmult_ComboBox", 562, 350, 60, 1, &kPllMult),
    Label("pllms_Label", "pll_ms", 462, 330),
    Edit("pllms_LineEdit", "1", 450, 350, 60, 25, FixedWidth, kFactorStyle),
    Label("pllmsRange_Label", "(1-15)", 460, 379),
    Label("pllns_Label", "pll_ns", 533, 330),
    Edit("pllns_LineEdit", "1", 520, 350, 60, 25, FixedWidth, kFactorStyle),
    Label("pllnsRange_Label", "(31-500)", 525, 379),
    Label("pllfr_Label", "pll_fr", 605, 330),
    Combo("pllfr_ComboBox", 590, 350, 60, 0, &kPllFr),
    Label("crmpll_Label", "CRM_PLL : ", 440, 293, 10, 75),
    Edit("crmpll_LineEdit", "0x08000000", 510, 290, 100, 20, ReadOnly | FixedWidth, "border:  0px;"),
    Label("sclkselect_Caption", "sclk select", 715, 237),
    Radio("sclkselecthext_RadioButton", 743, 298),
    Radio("sclkselectpll_RadioButton", 743, 356),
    Radio("sclkselecthick_RadioButton", 743, 414),
    Label("ahbdiv_Caption", "ahbdiv", 940, 330),
    Combo("ahbdiv_ComboBox", 930, 350, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1047, 245, 9),
    Combo("apb1div_ComboBox", 1045, 263, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1047, 470, 9),
    Combo("apb2div_ComboBox", 1045, 490, 55, 1, &kApbDiv),
    Label("apb3div_Caption", "apb3div", 1047, 605),
    Label("apb3max_Label", "90MHz max", 1110, 613),
    Combo("apb3div_ComboBox", 1045, 625, 55, 2, &kApb3Div),
    Label("hicktosclk_Caption", "hick to sclk", 380, 513),
    Radio("hicktosclkdiv6_RadioButton", 402, 430),
    Radio("hicktosclkdirect_RadioButton", 402, 483),
    Label("hick_Caption", "hick(MHz)", 80, 428),
    Edit("hick_LineEdit", "48", 65, 446, 80, 30, ReadOnly, clockstyle::InputA),
    Label("clockoutdiv_Caption", "clockoutdiv", 235, 635),
    Combo("clockoutdiv_ComboBox", 233, 655, 70, 0, &kAhbDiv, 25, 0, 5),
    Label("clkoutfreq_Label", "", 48, 675, 9, 70, DarkGreenText),
    Radio("clkout_RadioButton_0", 339, 568),
    Label("clkoutname_Label_0", "no clk", 400, 563),
    Radio("clkout_RadioButton_1", 339, 589),
    Label("clkoutvalue_Label_1", "", 440, 585),
    Label("clkoutname_Label_1", "lick", 400, 585),
    Radio("clkout_RadioButton_2", 339, 610),
    Label("clkoutvalue_Label_2", "", 440, 606),
    Label("clkoutname_Label_2", "lext", 400, 606),
    Radio("clkout_RadioButton_3", 339, 632),
    Label("clkoutvalue_Label_3", "", 440, 628),
    Label("clkoutname_Label_3", "hick48", 400, 628),
    Radio("clkout_RadioButton_4", 339, 654),
    Label("clkoutvalue_Label_4", "", 440, 650),
    Label("clkoutname_Label_4", "hext", 400, 650),
    Radio("clkout_RadioButton_5", 339, 674),
    Label("clkoutvalue_Label_5", "", 440, 670),
    Label("clkoutname_Label_5", "sclk", 400, 670),
    Radio("clkout_RadioButton_7", 339, 695),
    Label("clkoutvalue_Label_7", "", 450, 693),
    Label("clkoutname_Label_7", "adcclk", 400, 693),
    Radio("clkout_RadioButton_8", 339, 716),
    Label("clkoutvalue_Label_8", "", 440, 713),
    Label("clkoutname_Label_8", "pll/2", 400, 713),
    Radio("clkout_RadioButton_9", 339, 737),
    Label("clkoutvalue_Label_9", "", 440, 734),
    Label("clkoutname_Label_9", "pll/4", 400, 734),
    Label("clkout_Caption", "clkout", 326, 770),
    Label("sclk_Caption", "sclk(MHz)", 793, 327, 9),
    Edit("sclk_LineEdit", "", 783, 347, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Label("sclkrange_Label", "", 798, 376, 9, 70),
    Combo("systicdiv_ComboBox", 1070, 130, 55, 2, &kSystickDiv),
    LabeledBox("i2s_LineEdit", "i2s (MHz)", 1186, 82),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1186, 129),
    LabeledBox("dma_LineEdit", "dma (MHz)", 1186, 172),
    LabeledBox("gpio_LineEdit", "gpio (MHz)", 1186, 217),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1186, 263),
    ListButton("toapb1peripheral_List_Button", 1271, 288),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1186, 339),
    ListButton("toapb1tmr_List_Button", 1271, 364),
    Box("adc_LineEdit", 1186, 392),
    Label("adc_Caption", "adc (Max 35MHz)\n( <= apb2 clock)", 1271, 395, 9),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1186, 489),
    ListButton("toapb2peripheral_List_Button", 1271, 514),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1186, 564),
    ListButton("toapb2tmr_List_Button", 1271, 589),
    LabeledBox("apb3peripheral_LineEdit", "apb3 peripheral (MHz)", 1186, 625),
    Box("can_LineEdit", 1186, 730, "0"),
    Label("canclockunit_Label", "(MHz)", 1271, 733, 9),
    Edit("apb1tmrmult_LineEdit", "* 1", 1098, 304, 30, 30, ReadOnly | FixedWidth, kTimerMultStyle),
    Edit("apb2tmrmult_LineEdit", "* 1", 1098, 530, 30, 30, ReadOnly | FixedWidth, kTimerMultStyle),
    Label("adcdiv_Caption", "adcdiv", 1123, 375, 9),
    Combo("toadcdiv_ComboBox", 1118, 391, 50, 3, &kAdcDiv8),
    Label("canclockselname_Label_0", "hext", 968, 717),
    Label("canclockselname_Label_1", "pll", 968, 734),
    Label("canclockselname_Label_2", "pclk", 968, 750),
    Label("canclocksel_Caption", "can clock sel", 1015, 685),
    Radio("canclockselhext_RadioButton", 1052, 720),
    Radio("canclockselpll_RadioButton", 1052, 737),
    Radio("canclockselpclk_RadioButton", 1052, 754),
};

// The apb2 timer list opens above its button.
const Popup kC611Popups[] = {
    {"toapb1peripheral_List", "toapb1peripheral_List_Button", 1271, 308, "SPI2 USART2 I2C1 I2C2 CAN1"},
    {"toapb1tmr_List", "toapb1tmr_List_Button", 1271, 384, "TMR3 TMR4 TMR6"},
    {"toapb2peripheral_List", "toapb2peripheral_List_Button", 1271, 534, "SPI1 USART1 SCFG CMP"},
    {"toapb2tmr_List", "toapb2tmr_List_Button", 1271, 473, "TMR1 TMR15 TMR16 TMR17"},
};

// APB3 runs at half the system clock's limit; the ADC, clocked from AHB, may outrun neither
// 35 MHz nor APB2.
const DisplayRow kC611Display[] = {
    BUS_DISPLAY,
    {"apb3peripheral_LineEdit", ClockValue::Apb3, Limit::Fixed, 90, PageFlag::None, true},
    {"adc_LineEdit", ClockValue::Adc, Limit::FixedAndApb2, 35, PageFlag::AdcEnabled, true},
    PLL_DISPLAY,
};

// HICK reaches the output at 48 MHz, which only the output's frequency shows; a lost crystal or
// ADC leaves it on "no clk".
const ClockOutOption kC611ClockOut[] = {
    kC610ClockOut[0],
    kC610ClockOut[1],
    kC610ClockOut[2],
    {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
     ClockValue::Hick48, false, PageFlag::None, -1, -1, false},
    kC610ClockOut[4],
    kC610ClockOut[5],
    kC610ClockOut[6],
    kC610ClockOut[7],
    kC610ClockOut[8],
    kC610ClockOut[9],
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

const Setting kC611Settings[] = {
    {"lextbypass", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::lextBypass},
    {"rtcsel", "rtcsel", &kRtcSel, &M::rtcSelect, nullptr, Format::Int, 0, 0},
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"hextbypass", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::hextBypass},
    {"pllhextdiv", "pllhextdiv", &kSecondUnlessZero, &M::pllHextDiv, nullptr, Format::Int, 0, 0},
    {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},
    {"pllmode", "pllmode_ComboBox", &kPllMode, &M::pllMode, nullptr, Format::Int, 0, 0},
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 45, 0},
    {"pllms", "pllms_LineEdit", nullptr, &M::pllMs, nullptr, Format::Int, 1, FactorText},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 75, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 4, 0},
    {"sclkselect", "sclkselect", &kSclkSelect, &M::sclkSelect, nullptr, Format::Int, 1, 0},
    {"ahbdiv", "ahbdiv_ComboBox", &kAhbDiv, &M::ahbDiv, nullptr, Format::Int, 1, 0},
    {"apb1div", "apb1div_ComboBox", &kApbDiv, &M::apb1Div, nullptr, Format::Int, 1, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"apb3div", "apb3div_ComboBox", &kApb3Div, &M::apb3Div, nullptr, Format::Int, 2, 0},
    {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},
    {"clkout", "clkout", &kClkoutSel, &M::clkoutSelect, nullptr, Format::Int, 0, 0},
    {"clkoutdiv", "clockoutdiv_ComboBox", &kAhbDiv, &M::clkoutDiv, nullptr, Format::Int, 1, 0},
    {"clkoutpinselect", nullptr, nullptr, &M::clkoutPin, nullptr, Format::Int, 0, 0},
    {"adcswitch", nullptr, nullptr, nullptr, nullptr, Format::Int, 0, 0, &M::adcEnabled},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv8, &M::adcDiv, nullptr, Format::Int, 6, 0},
    {"canclocksel", "canclocksel", &kCanClockSel, &M::can1ClockSelect, nullptr, Format::Int, 1, 0},
    {"systicsel", "systicdiv_ComboBox", &kSystickDiv, &M::systickDiv, nullptr, Format::Int, 8, KeptWithFreeRtos},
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

// ---- PLL block layouts ------------------------------------------------------------------------------

// Normal mode shows the multiplier; flexible mode the factors and the register, the mode box moved
// aside. Hidden widgets wait below the block. The E033 block stands two units lower.
#define PLL_LAYOUTS(name, y)                                                                                  \
    const LayoutRow name##Normal[] = {                                                                        \
        {"pllmult_Label", 567, y - 20, 1, true},    {"pllmult_ComboBox", 562, y, 1, true},                     \
        {"pllmode_ComboBox", 425, y, 1, true},      {"pllmode_Label", 430, y - 20, 1, true},                   \
        {"pllms_Label", 462, y - 20, -1, false},    {"pllms_LineEdit", 450, y + 50, 0, false},                 \
        {"pllmsRange_Label", 460, y + 30, -1, false}, {"pllns_Label", 533, y - 20, -1, false},                 \
        {"pllns_LineEdit", 520, y + 50, 0, false},  {"pllnsRange_Label", 525, y + 30, -1, false},              \
        {"pllfr_Label", 605, y - 20, -1, false},    {"pllfr_ComboBox", 590, y + 40, 0, false},                 \
        {"crmpll_Label", 440, 293, -1, false},      {"crmpll_LineEdit", 510, 290, -1, false},                  \
    };                                                                                                        \
    const LayoutRow name##Flexible[] = {                                                                      \
        {"pllmult_Label", 567, y - 20, 0, false},   {"pllmult_ComboBox", 562, y + 50, 0, false},               \
        {"pllmode_ComboBox", 375, y, 1, true},      {"pllmode_Label", 380, y - 20, 1, true},                   \
        {"pllms_Label", 462, y - 20, -1, true},     {"pllms_LineEdit", 450, y, 1, true},                       \
        {"pllmsRange_Label", 460, y + 30, -1, true}, {"pllns_Label", 533, y - 20, -1, true},                   \
        {"pllns_LineEdit", 520, y, 1, true},        {"pllnsRange_Label", 525, y + 30, -1, true},               \
        {"pllfr_Label", 605, y - 20, -1, true},     {"pllfr_ComboBox", 590, y, 1, true},                       \
        {"crmpll_Label", 440, 293, -1, true},       {"crmpll_LineEdit", 510, 290, -1, true},                   \
    };                                                                                                        \
    const Layout name##Layouts[] = {                                                                          \
        {"pllmode_ComboBox", 0, span(name##Normal)},                                                          \
        {"pllmode_ComboBox", 1, span(name##Flexible)},                                                        \
    };
PLL_LAYOUTS(kC610, 347)
PLL_LAYOUTS(kE033, 349)
PLL_LAYOUTS(kC611, 350)
#undef PLL_LAYOUTS

constexpr unsigned kPllOutputs = 1u << 8 | 1u << 9;
const Clause kHextInUse[] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kPllOutputs},
    {nullptr, nullptr, PageFlag::None, 1u << 4},
    {"sclkselectpll_RadioButton", "pllrcshext_RadioButton", PageFlag::None, 0},
};
const Clause kPllInUse[] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {nullptr, nullptr, PageFlag::None, kPllOutputs},
};
// A configured CAN1 uses HEXT or the PLL when its selector takes them.
const Clause kC611HextInUse[] = {
    kHextInUse[0],
    kHextInUse[1],
    kHextInUse[2],
    kHextInUse[3],
    {"canclockselpll_RadioButton", "pllrcshext_RadioButton", PageFlag::Can1Enabled, 0},
    {"canclockselhext_RadioButton", nullptr, PageFlag::Can1Enabled, 0},
};
const Clause kC611PllInUse[] = {
    kPllInUse[0],
    kPllInUse[1],
    {"canclockselpll_RadioButton", nullptr, PageFlag::Can1Enabled, 0},
};

// What the two pages share; each then adds its own rows.
ClockPageSpec ModeSpecWithoutUsb()
{
    // The factors, the register word, the tool tips and the texts are the C574 page's.
    ClockPageSpec s = C574Spec();
    s.lacks = {};
    s.moves = {};
    s.radioGroups = span(kRadioGroups);
    s.connections = span(kConnections);
    s.display = span(kDisplay);
    s.checkTexts = {};
    s.defaults = {};
    s.names = {"pllrcshext_RadioButton", nullptr, "toertc_LineEdit", 32, "clkoutfreq_Label"};
    s.hextInUse = span(kHextInUse);
    s.pllInUse = span(kPllInUse);
    return s;
}

} // namespace

const ClockPageSpec &C610Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s = ModeSpecWithoutUsb();
        s.widgets = span(kC610Widgets);
        s.popups = span(kC610Popups);
        s.clockOut = span(kC610ClockOut);
        s.checks = span(kC610Checks);
        s.ipClocks = span(kC610IpClocks);
        s.settings = span(kC610Settings);
        s.loadOrder = span(kC610LoadOrder);
        s.resetOrder = span(kC610ResetOrder);
        s.layouts = span(kC610Layouts);
        return s;
    }();
    return spec;
}

const ClockPageSpec &C611Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s = ModeSpecWithoutUsb();
        s.widgets = span(kC611Widgets);
        s.popups = span(kC611Popups);
        s.display = span(kC611Display);
        s.clockOut = span(kC611ClockOut);
        s.checks = span(kC611Checks);
        s.ipClocks = span(kC611IpClocks);
        s.settings = span(kC611Settings);
        s.loadOrder = span(kC611LoadOrder);
        s.resetOrder = span(kC611ResetOrder);
        s.layouts = span(kC611Layouts);
        s.hextInUse = span(kC611HextInUse);
        s.pllInUse = span(kC611PllInUse);
        s.peripheralClocks = span(kC611PeripheralClocks);
        return s;
    }();
    return spec;
}

const ClockPageSpec &E033Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s = ModeSpecWithoutUsb();
        s.widgets = span(kE033Widgets);
        s.popups = span(kE033Popups);
        s.clockOut = span(kE033ClockOut);
        s.checks = span(kE033Checks);
        s.ipClocks = span(kE033IpClocks);
        s.settings = span(kE033Settings);
        s.loadOrder = span(kE033LoadOrder);
        s.resetOrder = span(kE033ResetOrder);
        s.layouts = span(kE033Layouts);
        s.peripheralClocks = span(kE033PeripheralClocks);
        return s;
    }();
    return spec;
}

} // namespace clockspec
