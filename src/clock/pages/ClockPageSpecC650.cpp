// The clock pages of series C650 and C652 as tables: one design in two classes. The PLL runs on its
// factors (ms, ns, fr) up to 288 MHz; the RTC takes HEXT through a divider of 2 to 31; two clock
// outputs, each on its own pin with two divider stages (four sources on the first, eight on the
// second); three usage notes shown above 240 MHz; the ADCs and the two OTG ports each count as one.
// The C652 page stands its widgets a little elsewhere and adds the EMAC clock box.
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

// Thirteen dividers from 1 to 7 in halves, read by value.
const Choice kUsbDivItems[] = {{"  /1", 1.0},   {"  /1.5", 1.5}, {"  /2", 2.0}, {"  /2.5", 2.5}, {"  /3", 3.0},
                               {"  /3.5", 3.5}, {"  /4", 4.0},   {"  /4.5", 4.5}, {"  /5", 5.0}, {"  /5.5", 5.5},
                               {"  /6", 6.0},   {"  /6.5", 6.5}, {"  /7", 7.0}};
const ValueMap kUsbDiv1to7 = {span(kUsbDivItems), 0, 0};

// Button i is source i; a file's source no button stands for loads as the first.
const Choice kEightWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 4}, {"", 5}, {"", 6}, {"", 7}};
const Choice kFourWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}};
const ValueMap kClkout1Source = {span(kFourWay), 0, 0};
const ValueMap kClkout2Source = {span(kEightWay), 0, 0};

// ---- widgets ------------------------------------------------------------------------------------

#define CLKOUT_ROW(out, n, source, y, text)                                                                        \
    Radio("clkout" #out #source "_RadioButton", 516, y),                                                           \
        Label("clkout" #out "name_Label_" #n, text, 572, (y)-2), Label("clkout" #out "value_Label_" #n, "", 612, (y)-1)

const WidgetRow kWidgets[] = {
    // lick, "to wdt", the ERTC box
    Label("lick_Caption", "lick(kHz)", 80, 45),
    Edit("lick_LineEdit", "40", 65, 62, 80, 25, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 508, 12),
    Box("toertc_LineEdit", 510, 104, "40"),
    Label("toertc_Caption", "to ertc(kHz)", 595, 107, 9),
    // lext and its pins
    Label("lext_Caption", "lext(kHz)", 80, 89),
    Edit("lext_LineEdit", "32.768", 65, 104, 80, 25, ReadOnly, clockstyle::InputA),
    Label("lextin_Label", "IN", 20, 105, 8, 0, 0, kBlue),
    Label("lextout_Label", "OUT", 8, 116, 8, 0, 0, kBlue),
    // ERTC select and its HEXT divider
    Label("rtcsel_Caption", "ertcsel", 340, 34),
    Radio("rtcsellick_RadioButton", 354, 69),
    Radio("rtcsellext_RadioButton", 354, 111),
    Radio("rtcselhext_RadioButton", 354, 156),
    Label("rtcdiv_Caption", "ertcdiv", 250, 135),
    Combo("rtcdiv_ComboBox", 240, 150, 60, 1, &kRtcDiv),
    // hext and its pins; a design's text is shown whole
    Label("hext_Caption", "hext(4-25MHz)", 65, 229),
    Edit("hext_LineEdit", "8", 65, 249, 80, 30, FixedWidth | NumberInput | WholeLoadedText, clockstyle::InputG, 10,
         75, 8),
    Label("hextin_Label", "IN", 20, 253, 8, 0, 0, kBlue),
    Label("hextout_Label", "OUT", 8, 264, 8, 0, 0, kBlue),
    // PLL source, factors, output and configuration word
    Label("pllrcs_Caption", "pllrcs", 334, 224),
    Radio("pllrcshext_RadioButton", 344, 258),
    Radio("pllrcshick_RadioButton", 344, 319),
    Label("pllmsCaption_Label", "pll_ms", 410, 264),
    Edit("pllms_LineEdit", "1", 395, 284, 60, 25, 0, kFactorStyle),
    Label("pllmsRange_Label", "(1-15)", 405, 315),
    Label("pllnsCaption_Label", "pll_ns", 497, 264),
    Edit("pllns_LineEdit", "1", 482, 284, 60, 25, 0, kFactorStyle),
    Label("pllnsRange_Label", "(31-500)", 487, 314),
    Label("pllfrCaption_Label", "pll_fr", 585, 264),
    Combo("pllfr_ComboBox", 570, 284, 60, 0, &kPllFr),
    Label("pllclk_Label", "", 650, 275, 10, 75),
    Label("crmpll_Label", "CRM_PLLCFG : ", 420, 230, 10, 75, 0, nullptr, 1),
    // The word starts past the end of the caption, which runs into the box.
    Edit("crmpll_LineEdit", "0x08000000", 510, 227, 100, 20, ReadOnly | FixedWidth, "border:  0px; padding-left: 16px;"),
    // system clock select, bus dividers
    Label("sclkselect_Caption", "sclk select", 714, 173),
    Radio("sclkselecthext_RadioButton", 740, 234),
    Radio("sclkselectpll_RadioButton", 740, 292),
    Radio("sclkselecthick_RadioButton", 740, 350),
    Label("ahbdiv_Caption", "ahbdiv", 937, 268),
    Combo("ahbdiv_ComboBox", 927, 285, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1040, 430),
    Label("apb1max_Label", "144MHz max", 1090, 430),
    Combo("apb1div_ComboBox", 1035, 450, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1040, 595),
    Label("apb2max_Label", "144MHz max", 1090, 605),
    Combo("apb2div_ComboBox", 1035, 615, 55, 1, &kApbDiv),
    Combo("systicdiv_ComboBox", 1090, 93, 55, 2, &kSystickDiv),
    // USB divider and source
    Label("usbdiv_Caption", "usbdiv", 720, 435),
    Combo("usbdiv_ComboBox", 710, 410, 60, 0, &kUsbDiv1to7),
    Label("hicktousb_Caption", "hick to usb", 770, 490),
    Radio("hicktousb_RadioButton_0", 797, 417),
    Radio("hicktousb_RadioButton_1", 797, 457),
    Label("usbclk_Label", "", 920, 460, 10, 70),
    // hick to sclk, hick
    Label("hicktosclk_Caption", "hick to sclk", 267, 440),
    Radio("hicktosclkdiv6_RadioButton", 290, 359),
    Radio("hicktosclk48_RadioButton", 290, 409),
    Label("hick_Caption", "hick(MHz)", 77, 358),
    Edit("hick_LineEdit", "48", 65, 376, 80, 25, ReadOnly, clockstyle::InputA),
    // the two clock outputs: dividers, output frequency, sources
    Label("clockout1div1_Caption", "clockout1div1", 364, 497),
    Combo("clockout1div1_ComboBox", 363, 517, 80, 0, &kClkoutDiv1),
    Label("clockout1div2_Caption", "clockout1div2", 237, 497),
    Combo("clockout1div2_ComboBox", 236, 517, 80, 0, &kAhbDiv, 25, 0, 5),
    Label("clkout1output_Label", "", 50, 545, 10, 70, DarkGreenText),
    Label("clockout2div1_Caption", "clockout2div1", 364, 676),
    Combo("clockout2div1_ComboBox", 363, 696, 80, 0, &kClkoutDiv1),
    Label("clockout2div2_Caption", "clockout2div2", 237, 676),
    Combo("clockout2div2_ComboBox", 236, 696, 80, 0, &kAhbDiv, 25, 0, 5),
    Label("clkout2output_Label", "", 50, 723, 10, 70, DarkGreenText),
    CLKOUT_ROW(1, 0, hick, 492, "hick"),
    CLKOUT_ROW(1, 1, lext, 513, "lext"),
    CLKOUT_ROW(1, 2, hext, 534, "hext"),
    CLKOUT_ROW(1, 3, pll, 555, "pll"),
    Label("clkout1_Caption", "clkout1", 500, 585),
    CLKOUT_ROW(2, 0, sclk, 626, "sclk"),
    CLKOUT_ROW(2, 1, hext, 648, "hext"),
    CLKOUT_ROW(2, 2, pll, 669, "pll"),
    CLKOUT_ROW(2, 3, usb, 690, "usb"),
    CLKOUT_ROW(2, 4, hick, 711, "hick"),
    CLKOUT_ROW(2, 5, adc, 732, "adcclk"),
    CLKOUT_ROW(2, 6, lick, 753, "lick"),
    CLKOUT_ROW(2, 7, lext, 774, "lext"),
    Label("clkout2_Caption", "clkout2", 500, 809),
    // the system clock input and the usage notes
    Label("sclk_Caption", "sclk(4 - 288 MHz)", 775, 262, 9),
    Edit("sclk_LineEdit", "", 783, 282, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Label("usagelimited_Label", "Useage limited:", 775, 315, 10, 75),
    Label("temperaturerange_Label", "Temperature range - 40~85 degree. ", 775, 332),
    Label("vddrange_Label", "VDD must over 3.0V. ", 775, 349),
    // the right-hand column
    LabeledBox("i2s_LineEdit", "i2s (MHz)", 1181, 43),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1181, 94),
    LabeledBox("sdio_LineEdit", "sdio (MHz)", 1181, 136),
    LabeledBox("dma_LineEdit", "dma (MHz)", 1181, 181),
    LabeledBox("xmc_LineEdit", "xmc (MHz)", 1181, 223),
    LabeledBox("gpio_LineEdit", "gpio (MHz)", 1181, 265),
    LabeledBox("dvp_LineEdit", "dvp (MHz)", 1181, 305),
    LabeledBox("qspi_LineEdit", "qspi (MHz)", 1181, 347),
    LabeledBox("emac_LineEdit", "emac (MHz)", 1180, 334),
    // The converters' bus clock (the ADC enable rules of other pages do not grey it).
    Box("adcbus_LineEdit", 1181, 391),
    Label("adcbus_Caption", "adc (MHz)", 1266, 394, 9),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1181, 449),
    ListButton("toapb1peripheral_List_Button", 1266, 474),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1181, 533),
    ListButton("toapb1tmr_List_Button", 1266, 558),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1181, 616),
    ListButton("toapb2peripheral_List_Button", 1266, 641),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1181, 701),
    ListButton("toapb2tmr_List_Button", 1266, 726),
    // timer multipliers
    Edit("apb1tmrmult_LineEdit", "", 1093, 495, 30, 30, ReadOnly | FixedWidth, kRatioStyle),
    Edit("apb2tmrmult_LineEdit", "", 1093, 660, 30, 30, ReadOnly | FixedWidth, kRatioStyle),
};
#undef CLKOUT_ROW

const char *const kC650Lacks[] = {"emac_LineEdit"};

// The C652 page's places.
const Move kC652Moves[] = {
    {"towdt_LineEdit", 509, 12},
    {"toertc_LineEdit", 511, 105},
    {"toertc_Caption", 596, 108},
    {"rtcsel_Caption", 341, 35},
    {"rtcsellick_RadioButton", 355, 69},
    {"rtcsellext_RadioButton", 355, 111},
    {"rtcselhext_RadioButton", 355, 156},
    {"hext_Caption", 65, 230},
    {"hext_LineEdit", 65, 250},
    {"hextin_Label", 20, 252},
    {"hextout_Label", 8, 263},
    {"pllrcs_Caption", 333, 223},
    {"pllrcshext_RadioButton", 345, 258},
    {"pllrcshick_RadioButton", 345, 318},
    {"pllmsCaption_Label", 410, 265},
    {"pllms_LineEdit", 395, 285},
    {"pllmsRange_Label", 405, 316},
    {"pllnsCaption_Label", 497, 265},
    {"pllns_LineEdit", 482, 285},
    {"pllnsRange_Label", 487, 316},
    {"pllfrCaption_Label", 585, 265},
    {"pllfr_ComboBox", 570, 285},
    {"crmpll_Label", 420, 233},
    {"crmpll_LineEdit", 510, 230},
    {"sclkselect_Caption", 713, 173},
    {"ahbdiv_Caption", 937, 265},
    {"apb1div_Caption", 1040, 413},
    {"apb1max_Label", 1090, 423},
    {"apb1div_ComboBox", 1035, 433},
    {"apb2div_Caption", 1040, 596},
    {"apb2max_Label", 1090, 606},
    {"apb2div_ComboBox", 1035, 616},
    {"systicdiv_ComboBox", 1090, 80},
    {"usbdiv_Caption", 720, 436},
    {"usbdiv_ComboBox", 710, 411},
    {"hicktousb_Caption", 773, 490},
    {"hick_Caption", 80, 358},
    {"clockout1div1_Caption", 364, 498},
    {"clockout1div1_ComboBox", 363, 518},
    {"clockout1div2_Caption", 237, 498},
    {"clockout1div2_ComboBox", 236, 518},
    {"sclk_Caption", 775, 263},
    {"sclk_LineEdit", 783, 283},
    {"i2s_LineEdit", 1180, 43},
    {"systick_LineEdit", 1180, 79},
    {"sdio_LineEdit", 1180, 115},
    {"dma_LineEdit", 1180, 152},
    {"xmc_LineEdit", 1180, 188},
    {"gpio_LineEdit", 1180, 224},
    {"dvp_LineEdit", 1180, 260},
    {"qspi_LineEdit", 1180, 298},
    {"adcbus_LineEdit", 1180, 372},
    {"adcbus_Caption", 1265, 375},
    {"apb1peripheral_LineEdit", 1180, 433},
    {"toapb1peripheral_List_Button", 1265, 458},
    {"toapb1peripheral_List", 1265, 478},
    {"apb1tmr_LineEdit", 1180, 517},
    {"toapb1tmr_List_Button", 1265, 542},
    {"toapb1tmr_List", 1265, 562},
    {"apb2peripheral_LineEdit", 1180, 615},
    {"toapb2peripheral_List_Button", 1265, 640},
    {"toapb2peripheral_List", 1265, 660},
    {"apb2tmr_LineEdit", 1180, 700},
    {"toapb2tmr_List_Button", 1265, 725},
    {"toapb2tmr_List", 1265, 565},
    {"apb1tmrmult_LineEdit", 1094, 485},
    {"apb2tmrmult_LineEdit", 1094, 660},
};

const Popup kPopups[] = {
    {"toapb1peripheral_List", "toapb1peripheral_List_Button", 1266, 494,
     "SPI2 SPI3 USART2 USART3 UART4 UART5 UART7 UART8 I2C1 I2C2 I2C3 CAN1 CAN2 DAC"},
    {"toapb1tmr_List", "toapb1tmr_List_Button", 1266, 578, "TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14"},
    {"toapb2peripheral_List", "toapb2peripheral_List_Button", 1266, 661, "SPI1 SPI4 USART1 USART6 SCFG"},
    {"toapb2tmr_List", "toapb2tmr_List_Button", 1266, 566, "TMR1 TMR8 TMR9 TMR10 TMR11 TMR20"},
};

// ---- groups and connections ---------------------------------------------------------------------

const char *const kRtcSelButtons[] = {"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"};
const char *const kPllRcsButtons[] = {"pllrcshext_RadioButton", "pllrcshick_RadioButton"};
const char *const kSclkButtons[] = {"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                    "sclkselecthick_RadioButton"};
const char *const kHickToUsbButtons[] = {"hicktousb_RadioButton_0", "hicktousb_RadioButton_1"};
const char *const kHickToSclkButtons[] = {"hicktosclkdiv6_RadioButton", "hicktosclk48_RadioButton"};
const char *const kClkout1Buttons[] = {"clkout1hick_RadioButton", "clkout1lext_RadioButton", "clkout1hext_RadioButton",
                                       "clkout1pll_RadioButton"};
const char *const kClkout2Buttons[] = {"clkout2sclk_RadioButton", "clkout2hext_RadioButton", "clkout2pll_RadioButton",
                                       "clkout2usb_RadioButton",  "clkout2hick_RadioButton", "clkout2adc_RadioButton",
                                       "clkout2lick_RadioButton", "clkout2lext_RadioButton"};

const RadioGroup kRadioGroups[] = {
    {"rtcsel", span(kRtcSelButtons), &kRtcSel},
    {"pllrcs", span(kPllRcsButtons), &kSecondUnlessZero},
    {"sclkselect", span(kSclkButtons), &kSclkSelect},
    {"hicktousb", span(kHickToUsbButtons), &kFirstUnlessOne},
    {"hicktosclk", span(kHickToSclkButtons), &kFirstUnlessOne},
    {"clkout1", span(kClkout1Buttons), &kClkout1Source},
    {"clkout2", span(kClkout2Buttons), &kClkout2Source},
};

const Connection kConnections[] = {
    {"rtcsel", "clicked(bool)", "rtcsel_RadioButton_checkSlot(bool)"},
    {"rtcdiv_ComboBox", "currentIndexChanged(int)", "rtcdiv_ComboBox_currentIndexChanged(int)"},
    {"hext_LineEdit", "returnPressed()", "hext_LineEdit_returnPressed()"},
    {"hext_LineEdit", "textChanged(QString)", "hext_LineEdit_textChanged(QString)"},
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
    {"systicdiv_ComboBox", "currentIndexChanged(int)", "systicdiv_ComboBox_currentIndexChanged(int)"},
    {"usbdiv_ComboBox", "currentIndexChanged(int)", "usbdiv_ComboBox_currentIndexChanged(int)"},
    {"hicktousb", "toggled(bool)", "hicktousb_RadioButton_checkSlot(bool)"},
    {"hicktosclk", "toggled(bool)", "hicktosclk_RadioButton_checkSlot(bool)"},
    {"clkout1", "toggled(bool)", "clkout1_RadioButton_checkSlot(bool)"},
    {"clockout1div1_ComboBox", "currentIndexChanged(int)", "clockout1div1_ComboBox_currentIndexChanged(int)"},
    {"clockout1div2_ComboBox", "currentIndexChanged(int)", "clockout1div2_ComboBox_currentIndexChanged(int)"},
    {"clkout2", "toggled(bool)", "clkout2_RadioButton_checkSlot(bool)"},
    {"clockout2div1_ComboBox", "currentIndexChanged(int)", "clockout2div1_ComboBox_currentIndexChanged(int)"},
    {"clockout2div2_ComboBox", "currentIndexChanged(int)", "clockout2div2_ComboBox_currentIndexChanged(int)"},
    {"sclk_LineEdit", "returnPressed()", "sclk_LineEdit_returnPressed()"},
    {"sclk_LineEdit", "textChanged(QString)", "sclk_LineEdit_textChanged(QString)"},
    {"toapb1peripheral_List_Button", "clicked()", "toapb1peripheral_List_Button_checkSlot()"},
    {"toapb1tmr_List_Button", "clicked()", "toapb1tmr_List_Button_checkSlot()"},
    {"toapb2peripheral_List_Button", "clicked()", "toapb2peripheral_List_Button_checkSlot()"},
    {"toapb2tmr_List_Button", "clicked()", "toapb2tmr_List_Button_checkSlot()"},
};

const ToolTip kToolTips[] = {
    {"lick_LineEdit", CLOCK_TEXT("Low speed internal clock")},
    {"lick_Caption", CLOCK_TEXT("Low speed internal clock")},
    {"hick_LineEdit", CLOCK_TEXT("High speed internal clock")},
    {"hick_Caption", CLOCK_TEXT("High speed internal clock")},
    {"lext_Caption", CLOCK_TEXT("Low speed external crystal")},
    {"hext_Caption", CLOCK_TEXT("High speed external crystal")},
};

// ---- display, clock outputs, check --------------------------------------------------------------

// 288 MHz for the system clock, AHB, the timer clocks and the PLL; 144 MHz for APB1 and APB2.
const DisplayRow kDisplay[] = {
    {"sclk_LineEdit", ClockValue::Sclk, Limit::MaxSclk, 0, PageFlag::None, true},
    {"i2s_LineEdit", ClockValue::Sclk, Limit::MaxSclk, 0, PageFlag::None, true},
    {"systick_LineEdit", ClockValue::Systick, Limit::MaxSclk, 0, PageFlag::None, true},
    {"sdio_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"dma_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"xmc_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"gpio_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"dvp_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"qspi_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"emac_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"adcbus_LineEdit", ClockValue::Ahb, Limit::MaxSclk, 0, PageFlag::None, true},
    {"apb1peripheral_LineEdit", ClockValue::Apb1, Limit::Fixed, 144, PageFlag::None, true},
    {"apb1tmr_LineEdit", ClockValue::Apb1Tmr, Limit::MaxSclk, 0, PageFlag::None, true},
    {"apb2peripheral_LineEdit", ClockValue::Apb2, Limit::Fixed, 144, PageFlag::None, true},
    {"apb2tmr_LineEdit", ClockValue::Apb2Tmr, Limit::MaxSclk, 0, PageFlag::None, true},
    {"pllclk_Label", ClockValue::Pll, Limit::MaxSclk, 0, PageFlag::None, true, 0, -1, true, "MHz"},
};

// Button order; a checked crystal falls back to hick on the first output, a checked crystal, USB or
// ADC source to sclk on the second.
const ClockOutOption kClockOut1[] = {
    {"clkout1hick_RadioButton", "clkout1name_Label_0", "clkout1value_Label_0", CLOCK_TEXT("High speed internal clock"),
     ClockValue::HickOut, false, PageFlag::None},
    {"clkout1lext_RadioButton", "clkout1name_Label_1", "clkout1value_Label_1", CLOCK_TEXT("Low speed external crystal"),
     ClockValue::LextKHz, true, PageFlag::LextEnabled, 0},
    {"clkout1hext_RadioButton", "clkout1name_Label_2", "clkout1value_Label_2", CLOCK_TEXT("High speed external crystal"),
     ClockValue::Hext, false, PageFlag::HextEnabled, 0},
    {"clkout1pll_RadioButton", "clkout1name_Label_3", "clkout1value_Label_3", CLOCK_TEXT("PLL clock"), ClockValue::Pll,
     false, PageFlag::None},
};
const ClockOutOption kClockOut2[] = {
    {"clkout2sclk_RadioButton", "clkout2name_Label_0", "clkout2value_Label_0", CLOCK_TEXT("System clock"),
     ClockValue::Sclk, false, PageFlag::None},
    {"clkout2hext_RadioButton", "clkout2name_Label_1", "clkout2value_Label_1", CLOCK_TEXT("High speed external crystal"),
     ClockValue::Hext, false, PageFlag::HextEnabled, 0},
    {"clkout2pll_RadioButton", "clkout2name_Label_2", "clkout2value_Label_2", CLOCK_TEXT("PLL clock"), ClockValue::Pll,
     false, PageFlag::None},
    {"clkout2usb_RadioButton", "clkout2name_Label_3", "clkout2value_Label_3", CLOCK_TEXT("USB clock"), ClockValue::Usb,
     false, PageFlag::UsbEnabled, 0},
    {"clkout2hick_RadioButton", "clkout2name_Label_4", "clkout2value_Label_4", CLOCK_TEXT("High speed internal clock"),
     ClockValue::HickOut, false, PageFlag::None},
    {"clkout2adc_RadioButton", "clkout2name_Label_5", "clkout2value_Label_5", CLOCK_TEXT("ADC clock"), ClockValue::Zero,
     false, PageFlag::AdcEnabled, 0},
    {"clkout2lick_RadioButton", "clkout2name_Label_6", "clkout2value_Label_6", CLOCK_TEXT("Low speed internal clock"),
     ClockValue::LickKHz, true, PageFlag::None},
    {"clkout2lext_RadioButton", "clkout2name_Label_7", "clkout2value_Label_7", CLOCK_TEXT("Low speed external crystal"),
     ClockValue::LextKHz, true, PageFlag::LextEnabled, 0},
};

const ClockOutGroup kClockOutGroups[] = {
    {"clkout1", span(kClockOut1), "clockout1div1_ComboBox", "clockout1div2_ComboBox", "clkout1output_Label",
     "clkout1_Caption", CLOCK_TEXT("Clock output 1, Need to enable in \"Pin out Configuration--CRM\"."),
     &M::clkout1Select, &M::clkout1Div1, &M::clkout1Div2, &M::clkout1Pin},
    {"clkout2", span(kClockOut2), "clockout2div1_ComboBox", "clockout2div2_ComboBox", "clkout2output_Label",
     "clkout2_Caption", CLOCK_TEXT("Clock output 2, Need to enable in \"Pin out Configuration--CRM\"."),
     &M::clkout2Select, &M::clkout2Div1, &M::clkout2Div2, &M::clkout2Pin},
};

const ThresholdLabel kUsageNotes[] = {
    {"usagelimited_Label", CLOCK_TEXT("Useage limited:"), ClockValue::Sclk, 240},
    {"temperaturerange_Label", CLOCK_TEXT("Temperature range - 40~85 degree. "), ClockValue::Sclk, 240},
    {"vddrange_Label", CLOCK_TEXT("VDD must over 3.0V. "), ClockValue::Sclk, 240},
};

// The typed HEXT and system clock, the factors while anything takes the PLL, the tree recomputed
// from them, then its limits and the USB question.
const CheckRow kChecks[] = {
    {CheckStep::HextText, CLOCK_TEXT("hext input error!")},
    {CheckStep::SclkText, CLOCK_TEXT("sclk input error!")},
    {CheckStep::FactorTextsInUse, nullptr},
    {CheckStep::Recompute, nullptr},
    {CheckStep::SclkLimit, CLOCK_TEXT("Can not support sclk greater than")},
    {CheckStep::Apb1Limit, CLOCK_TEXT("Can not support apb1clk greater than"), 144},
    {CheckStep::Apb2Limit, CLOCK_TEXT("Can not support apb2clk greater than"), 144},
    {CheckStep::PllLimit, CLOCK_TEXT("Can not support pll clock greater than")},
    {CheckStep::UsbWarning, CLOCK_TEXT("USB clock must be 48MHz. But the USB clock of current config is wrong.  "
                                       "please confirm whether to continue?")},
};

const IpClockRow kIpClocks[] = {
    {"I2C1 I2C2 I2C3 SPI2 SPI3 USART2 USART3 UART4 UART5 UART7 UART8 CAN1 CAN2 DAC WWDT", ClockValue::Apb1},
    {"I2S1 I2S2 I2S3 I2S4", ClockValue::Sclk},
    {"SPI1 SPI4 USART1 USART6", ClockValue::Apb2},
    {"ADC1 ADC2 ADC3 DVP SDIO1 SDIO2 QSPI1 QSPI2", ClockValue::Ahb},
    {"TMR1 TMR8 TMR9 TMR10 TMR11 TMR20", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14", ClockValue::Apb1Tmr},
    {"WDT", ClockValue::LickMHz},
    {"SysTick", ClockValue::Systick},
};

// ---- design file ----------------------------------------------------------------------------------

const Setting kSettings[] = {
    {"rtcsel", "rtcsel", &kRtcSel, &M::rtcSelect, nullptr, Format::Int, 0, 0},
    {"rtcdiv", "rtcdiv_ComboBox", &kRtcDiv, &M::rtcDiv, nullptr, Format::Int, 2, 0},
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},
    {"pllms", "pllms_LineEdit", nullptr, &M::pllMs, nullptr, Format::Int, 1, FactorText},
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 144, FactorText},
    {"pllfr", "pllfr_ComboBox", &kPllFr, &M::pllFr, nullptr, Format::Int, 4, 0},
    {"sclkselect", "sclkselect", &kSclkSelect, &M::sclkSelect, nullptr, Format::Int, 1, 0},
    {"ahbdiv", "ahbdiv_ComboBox", &kAhbDiv, &M::ahbDiv, nullptr, Format::Int, 1, 0},
    {"apb1div", "apb1div_ComboBox", &kApbDiv, &M::apb1Div, nullptr, Format::Int, 1, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"usbdiv", "usbdiv_ComboBox", &kUsbDiv1to7, nullptr, &M::usbDiv, Format::Fixed1, 6.0, 0},
    {"hicktousb", "hicktousb", &kFirstUnlessOne, &M::hickToUsb, nullptr, Format::Int, 1, 0},
    {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},
    {"clkout1", "clkout1", &kClkout1Source, &M::clkout1Select, nullptr, Format::Int, 0, 0},
    {"clkout1div1", "clockout1div1_ComboBox", &kClkoutDiv1, &M::clkout1Div1, nullptr, Format::Int, 1, 0},
    {"clkout1div2", "clockout1div2_ComboBox", &kAhbDiv, &M::clkout1Div2, nullptr, Format::Int, 1, 0},
    {"clkout2", "clkout2", &kClkout2Source, &M::clkout2Select, nullptr, Format::Int, 0, 0},
    {"clkout2div1", "clockout2div1_ComboBox", &kClkoutDiv1, &M::clkout2Div1, nullptr, Format::Int, 1, 0},
    {"clkout2div2", "clockout2div2_ComboBox", &kAhbDiv, &M::clkout2Div2, nullptr, Format::Int, 1, 0},
    {"systicsel", "systicdiv_ComboBox", &kSystickDiv, &M::systickDiv, nullptr, Format::Int, 8, KeptWithFreeRtos},
};

const char *const kLoadOrder[] = {"systicsel",   "rtcsel",      "rtcdiv",     "hext",        "pllrcs",
                                  "pllms",       "pllns",       "pllfr",      "sclkselect",  "ahbdiv",
                                  "apb1div",     "apb2div",     "usbdiv",     "hicktosclk",  "hicktousb",
                                  "clkout1",     "clkout1div1", "clkout1div2", "clkout2",    "clkout2div1",
                                  "clkout2div2"};

const char *const kResetOrder[] = {"rtcsel",      "rtcdiv",      "hext",       "pllrcs",      "pllms",
                                   "pllns",       "pllfr",       "sclkselect", "ahbdiv",      "apb1div",
                                   "apb2div",     "systicsel",   "usbdiv",     "hicktousb",   "hicktosclk",
                                   "clkout1",     "clkout2",     "clkout1div1", "clkout1div2", "clkout2div1",
                                   "clkout2div2"};

const FactorInput kFactors[] = {
    {"pllms_LineEdit", "pllmsCaption_Label", "pllmsRange_Label", '/', "[\\/]?[0-9]+$", 1, 15, 1, &M::pllMs,
     Factor::Ms, kPllMsRangeText, kMnPllMsQuestion},
    {"pllns_LineEdit", "pllnsCaption_Label", "pllnsRange_Label", '*', "[*]?[0-9]+$", 31, 500, 31, &M::pllNs,
     Factor::Ns, kPllNsRangeText, kPllNs1200Question},
};

const RegisterText kRegister = {"crmpll_Label", "crmpll_LineEdit", "CRM_PLLCFG: ", RegisterFormula::MnConfig};

// ---- selections ---------------------------------------------------------------------------------

constexpr unsigned kClkout1Pll = 1u << 3;
constexpr unsigned kClkout1Hext = 1u << 2;
constexpr unsigned kClkout2Pll = 1u << 2;
constexpr unsigned kClkout2Hext = 1u << 1;
const Clause kHextInUse[] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", "pllrcshext_RadioButton", PageFlag::None, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kClkout1Pll, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kClkout2Pll, 1},
    {nullptr, nullptr, PageFlag::None, kClkout1Hext, 0},
    {nullptr, nullptr, PageFlag::None, kClkout2Hext, 1},
    {"sclkselectpll_RadioButton", "pllrcshext_RadioButton", PageFlag::None, 0},
};
const Clause kPllInUse[] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", nullptr, PageFlag::UsbEnabled, 0},
    {nullptr, nullptr, PageFlag::None, kClkout1Pll, 0},
    {nullptr, nullptr, PageFlag::None, kClkout2Pll, 1},
};
// HICK runs at 48 MHz for these, else the outputs see it as 8 MHz.
const Clause kHick48[] = {
    {"hicktousb_RadioButton_1", nullptr, PageFlag::UsbEnabled, 0},
    {"sclkselecthick_RadioButton", "hicktosclk48_RadioButton", PageFlag::None, 0},
    {"sclkselectpll_RadioButton", "pllrcshick_RadioButton", PageFlag::None, 0},
};
const char *const kPllParts[] = {"pllfrCaption_Label", "pllfr_ComboBox", "pllclk_Label"};

ClockPageSpec TwoOutputSpec()
{
    ClockPageSpec s;
    s.widgets = span(kWidgets);
    s.popups = span(kPopups);
    s.radioGroups = span(kRadioGroups);
    s.connections = span(kConnections);
    s.toolTips = span(kToolTips);
    s.display = span(kDisplay);
    s.clockOutGroups = span(kClockOutGroups);
    s.thresholdLabels = span(kUsageNotes);
    s.checks = span(kChecks);
    s.ipClocks = span(kIpClocks);
    s.settings = span(kSettings);
    s.loadOrder = span(kLoadOrder);
    s.resetOrder = span(kResetOrder);
    // The further texts are the PLL-mode pages' (boxes, the List button, the greyed inputs).
    s.texts = C574Spec().texts;
    s.names = {"pllrcshext_RadioButton", "hicktousb_RadioButton_0", "toertc_LineEdit", 0, "clkoutclk_Label"};
    s.hextInUse = span(kHextInUse);
    s.pllInUse = span(kPllInUse);
    s.hick48 = span(kHick48);
    s.pllParts = span(kPllParts);
    s.factors = span(kFactors);
    s.registerText = &kRegister;
    return s;
}

} // namespace

const ClockPageSpec &C650Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s = TwoOutputSpec();
        s.lacks = span(kC650Lacks);
        return s;
    }();
    return spec;
}

const ClockPageSpec &C652Spec()
{
    static const ClockPageSpec spec = [] {
        ClockPageSpec s = TwoOutputSpec();
        s.moves = span(kC652Moves);
        return s;
    }();
    return spec;
}

} // namespace clockspec
