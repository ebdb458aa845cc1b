// The clock pages of series C650 and C652 as tables: one design in two classes. The PLL runs on its
// factors (ms, ns, fr) up to 288 MHz; the RTC takes HEXT through a divider of 2 to 31; two clock
// outputs, each on its own pin with two divider stages (four sources on the first, eight on the
// second); three usage notes shown above 240 MHz; the ADCs and the two OTG ports each count as one.
// The C652 page stands its widgets a little elsewhere and adds the EMAC clock box.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {
namespace {

using M = ClockTreeModel;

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

// As the C512 page's widgets, with the rows this page lacks, its own widgets and where the shared ones stand.
const char *const kWidgetsWithout[] = {
    "sclkhextdiv*",
    "hicktosclkdirect_RadioButton",
    "sclkhickdiv*",
    "clockoutdiv1*",
    "clockoutdiv2*",
    "clkoutfreq_Label",
    "clkout_RadioButton*",
    "clkoutname*",
    "clkoutvalue*",
    "clkout_Caption",
    "systicdiv_ComboBox",
    "i2sf5*",
};

// Source i of clock output n: its radio, name and frequency, each on its own row of the drawing.
#define OUTPUT_ROW(n, source, i, y, nameY, valueY, text)                                                            \
    Radio("clkout" #n #source "_RadioButton", 516, y), Label("clkout" #n "name_Label_" #i, text, 572, nameY),      \
        Label("clkout" #n "value_Label_" #i, "", 612, valueY)

// The HEXT box's first look, before the pin-out state gives it its own.
constexpr char kHextInitial[] =
    "QLineEdit{background: rgb(152, 251, 152);  border-style: outset; border-width: 2px; border-color: rgb(0, 176, "
    "240);border-radius:1px;padding:1px 2px;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, "
    "60); font-size:12px; border: none; border-radius:10px; }";

const WidgetRow kWidgets[] = {
    Box("toertc_LineEdit", 510, 104, "40"),
    Edit("hext_LineEdit", "8", 65, 249, 80, 30, FixedWidth | NumberInput | WholeLoadedText, kHextInitial, 10, 75, 8),
    Label("pllnsRange_Label", "(31-500)", 487, 314),
    Label("pllfrCaption_Label", "pll_fr", 585, 264),
    Combo("pllfr_ComboBox", 570, 284, 60, 0, &kPllFr),
    Label("pllclk_Label", "", 650, 275, 10, 75),
    // Drawn above the register box, so it shows whole; the box's word starts right of it, or the
    // caption would cover its first digit.
    Label("crmpll_Label", "CRM_PLLCFG : ", 420, 230, 10, 75, 0, nullptr, 1),
    Edit("crmpll_LineEdit", "0x08000000", 510, 227, 100, 20, ReadOnly | FixedWidth, "border:  0px; padding-left: 16px;"),
    Label("apb1max_Label", "144MHz max", 1090, 430),
    Label("apb2max_Label", "144MHz max", 1090, 605),
    Combo("apb2div_ComboBox", 1035, 615, 55, 1, &kApbDiv),
    Combo("systicdiv_ComboBox", 1090, 93, 55, 2, &kSystickDiv),
    Label("usbdiv_Caption", "usbdiv", 720, 435),
    Combo("usbdiv_ComboBox", 710, 410, 60, 0, &kUsbDiv1to7),
    Radio("hicktosclkdiv6_RadioButton", 290, 359),
    Radio("hicktosclk48_RadioButton", 290, 409),
    Edit("hick_LineEdit", "48", 65, 376, 80, 25, ReadOnly, clockstyle::InputA),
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
    OUTPUT_ROW(1, hick, 0, 492, 490, 491, "hick"),
    OUTPUT_ROW(1, lext, 1, 513, 512, 513, "lext"),
    OUTPUT_ROW(1, hext, 2, 534, 534, 534, "hext"),
    OUTPUT_ROW(1, pll, 3, 556, 553, 553, "pll"),
    Label("clkout1_Caption", "clkout1", 500, 585),
    OUTPUT_ROW(2, sclk, 0, 628, 624, 624, "sclk"),
    OUTPUT_ROW(2, hext, 1, 650, 646, 646, "hext"),
    OUTPUT_ROW(2, pll, 2, 671, 667, 667, "pll"),
    OUTPUT_ROW(2, usb, 3, 692, 688, 688, "usb"),
    OUTPUT_ROW(2, hick, 4, 713, 709, 709, "hick"),
    OUTPUT_ROW(2, adc, 5, 734, 730, 730, "adcclk"),
    OUTPUT_ROW(2, lick, 6, 755, 751, 751, "lick"),
    OUTPUT_ROW(2, lext, 7, 775, 772, 772, "lext"),
    Label("clkout2_Caption", "clkout2", 500, 809),
    Label("sclk_Caption", "sclk(4 - 288 MHz)", 775, 262, 9),
    Edit("sclk_LineEdit", "", 783, 282, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Label("usagelimited_Label", "Useage limited:", 775, 315, 10, 75),
    Label("temperaturerange_Label", "Temperature range - 40~85 degree. ", 775, 332),
    Label("vddrange_Label", "VDD must over 3.0V. ", 775, 349),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1181, 94),
    NAMED_BOX("sdio", 1181, 136),
    NAMED_BOX("gpio", 1181, 265),
    NAMED_BOX("dvp", 1181, 305),
    NAMED_BOX("qspi", 1181, 347),
    NAMED_BOX("emac", 1180, 334),
    Box("adcbus_LineEdit", 1181, 391),
    Label("adcbus_Caption", "adc (MHz)", 1266, 394, 9),
};
#undef OUTPUT_ROW
const Place kWidgetsPlaces[] = {
    {"towdt_LineEdit", 508, 12},
    {"lextin_Label", 20, 105}, {"lextout_Label", 8, 116},
    {"rtcdiv_ComboBox", 240, 150},
    {"hext_Caption", 65, 229}, {"hextin_Label", 20, 253},
    {"pllrcs_Caption", 334, 224}, {"pllrcshext_RadioButton", 344, 258}, {"pllrcshick_RadioButton", 344, 319},
    {"pllms_LineEdit", 395, 284}, {"pllmsRange_Label", 405, 315},
    {"pllns_LineEdit", 482, 284},
    {"sclkselect_Caption", 714, 173},
    {"ahbdiv_Caption", 937, 268}, {"ahbdiv_ComboBox", 927, 285},
    {"apb1div_Caption", 1040, 430}, {"apb1div_ComboBox", 1035, 450},
    {"apb2div_Caption", 1040, 595},
    {"hicktousb_Caption", 770, 490}, {"hicktousb_RadioButton_0", 797, 417}, {"hicktousb_RadioButton_1", 797, 457},
    {"hicktosclk_Caption", 267, 440},
    {"hick_Caption", 77, 358},
    {"apb1tmrmult_LineEdit", 1093, 495},
    {"apb2tmrmult_LineEdit", 1093, 660},
};

// Where the shared widgets stand: in columns and rows, then the widgets placed one by one.
Span<Place> Places()
{
    return Joined(InColumn<Place>({"i2s_LineEdit", "dma_LineEdit", "xmc_LineEdit", "apb1peripheral_LineEdit",
                                   "apb1tmr_LineEdit", "apb2peripheral_LineEdit", "apb2tmr_LineEdit"},
                                  {1181, {43, 181, 223, 449, 533, 616, 701}}),
                  InColumn<Place>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                   "toapb2peripheral_List_Button", "toapb2tmr_List_Button"},
                                  {1266, {474, 558, 641, 726}}),
                  InColumn<Place>({"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"},
                                  {354, {69, 111, 156}}),
                  InColumn<Place>({"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                   "sclkselecthick_RadioButton"},
                                  {740, {234, 292, 350}}),
                  InRow<Place>({"hextout_Label", "pllmsCaption_Label", "pllnsCaption_Label"}, {264, {8, 410, 497}}),
                  span(kWidgetsPlaces));
}

const char *const kC650Lacks[] = {"emac_LineEdit"};

// The C652 page's places.
const Move kC652Moves[] = {
    {"towdt_LineEdit", 509, 12},
    {"toertc_LineEdit", 511, 105}, {"toertc_Caption", 596, 108},
    {"rtcsel_Caption", 341, 35},
    {"hext_Caption", 65, 230}, {"hext_LineEdit", 65, 250}, {"hextin_Label", 20, 252}, {"hextout_Label", 8, 263},
    {"pllrcs_Caption", 333, 223}, {"pllrcshext_RadioButton", 345, 258}, {"pllrcshick_RadioButton", 345, 318},
    {"pllms_LineEdit", 395, 285}, {"pllmsRange_Label", 405, 316},
    {"pllns_LineEdit", 482, 285}, {"pllnsRange_Label", 487, 316},
    {"pllfr_ComboBox", 570, 285},
    {"crmpll_Label", 420, 233}, {"crmpll_LineEdit", 510, 230},
    {"sclkselect_Caption", 713, 173},
    {"apb1div_Caption", 1040, 413}, {"apb1max_Label", 1090, 423}, {"apb1div_ComboBox", 1035, 433},
    {"apb2div_Caption", 1040, 596}, {"apb2max_Label", 1090, 606}, {"apb2div_ComboBox", 1035, 616},
    {"systicdiv_ComboBox", 1090, 80},
    {"usbdiv_Caption", 720, 436}, {"usbdiv_ComboBox", 710, 411},
    {"hicktousb_Caption", 773, 490},
    {"hick_Caption", 80, 358},
    {"clockout1div1_Caption", 364, 498}, {"clockout1div1_ComboBox", 363, 518},
    {"clockout1div2_Caption", 237, 498}, {"clockout1div2_ComboBox", 236, 518},
    {"clkout1pll_RadioButton", 516, 556},
    {"clkout1name_Label_0", 572, 489}, {"clkout1name_Label_2", 572, 533}, {"clkout1name_Label_3", 572, 552},
    {"clkout1value_Label_0", 612, 490}, {"clkout1value_Label_3", 612, 552},
    {"sclk_Caption", 775, 263}, {"sclk_LineEdit", 783, 283},
    {"adcbus_Caption", 1265, 375},
    {"apb1tmrmult_LineEdit", 1094, 485},
    {"apb2tmrmult_LineEdit", 1094, 660},
    {"clkout1name_Label_0", 572, 489}, {"clkout1value_Label_0", 612, 490},
    {"clkout1name_Label_1", 572, 511}, {"clkout1value_Label_1", 612, 512},
    {"clkout1name_Label_2", 572, 533}, {"clkout1value_Label_2", 612, 533},
    {"clkout1name_Label_3", 572, 552}, {"clkout1value_Label_3", 612, 552},
};

// Where the page's widgets stand elsewhere: in columns and rows, then one by one.
Span<Move> C652Moves()
{
    return Joined(InColumn<Move>({"i2s_LineEdit", "systick_LineEdit", "sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit",
                                  "gpio_LineEdit", "dvp_LineEdit", "qspi_LineEdit", "adcbus_LineEdit",
                                  "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "apb2peripheral_LineEdit",
                                  "apb2tmr_LineEdit"},
                                 {1180, {43, 79, 115, 152, 188, 224, 260, 298, 372, 433, 517, 615, 700}}),
                  InColumn<Move>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                  "toapb2peripheral_List_Button", "toapb2tmr_List_Button"},
                                 {1265, {458, 542, 640, 725}}),
                  InColumn<Move>({"toapb1peripheral_List", "toapb1tmr_List", "toapb2tmr_List", "toapb2peripheral_List"},
                                 {1265, {478, 562, 565, 660}}),
                  InRow<Move>({"pllmsCaption_Label", "pllnsCaption_Label", "pllfrCaption_Label", "ahbdiv_Caption"},
                              {265, {410, 497, 585, 937}}),
                  InColumn<Move>({"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"},
                                 {355, {69, 111, 156}}),
                  InColumn<Move>({"clkout2sclk_RadioButton", "clkout2hext_RadioButton", "clkout2pll_RadioButton",
                                  "clkout2usb_RadioButton", "clkout2hick_RadioButton", "clkout2adc_RadioButton",
                                  "clkout2lick_RadioButton", "clkout2lext_RadioButton"},
                                 {516, {628, 650, 671, 692, 713, 734, 755, 775}}),
                  // The second output's values stand on its names' rows.
                  InColumn<Move>({"clkout2value_Label_0", "clkout2value_Label_1", "clkout2value_Label_2",
                                  "clkout2value_Label_3", "clkout2value_Label_4", "clkout2value_Label_5",
                                  "clkout2value_Label_6", "clkout2value_Label_7"},
                                 {612, {624, 646, 667, 688, 709, 730, 751, 772}}),
                  span(kC652Moves));
}

const BusLists kBusLists = {1266, {494, "SPI2 SPI3 USART2 USART3 UART4 UART5 UART7 UART8 I2C1 I2C2 I2C3 CAN1 CAN2 DAC"},
                          {578, "TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14"},
                          {661, "SPI1 SPI4 USART1 USART6 SCFG"}, {566, "TMR1 TMR8 TMR9 TMR10 TMR11 TMR20"}};

// ---- groups and connections ---------------------------------------------------------------------

const char *const kHickToSclkButtons[] = {"hicktosclkdiv6_RadioButton", "hicktosclk48_RadioButton"};
const char *const kClkout1Buttons[] = {"clkout1hick_RadioButton", "clkout1lext_RadioButton", "clkout1hext_RadioButton",
                                       "clkout1pll_RadioButton"};
const char *const kClkout2Buttons[] = {"clkout2sclk_RadioButton", "clkout2hext_RadioButton", "clkout2pll_RadioButton",
                                       "clkout2usb_RadioButton",  "clkout2hick_RadioButton", "clkout2adc_RadioButton",
                                       "clkout2lick_RadioButton", "clkout2lext_RadioButton"};

// As the C512 page's groups, its own HICK to sclk buttons and two clock outputs in place of one.
const char *const kRadioGroupsWithout[] = {"clkout", "i2sf5clocksel"};
const RadioGroup kRadioGroups[] = {
    {"hicktosclk", span(kHickToSclkButtons), &kFirstUnlessOne},
    {"clkout1", span(kClkout1Buttons), &kClkout1Source},
    {"clkout2", span(kClkout2Buttons), &kClkout2Source},
};

// As the C512 page's connections, without its HEXT and HICK dividers, the P and U outputs, its clock
// output and I2SF5, with the PLL's fr, the USB divider and the two clock outputs.
const char *const kConnectionsWithout[] = {"sclkhextdiv*", "sclkhickdiv*", "pllfp*", "pllfu*", "clkout toggled(bool)",
                                           "clockoutdiv1*", "clockoutdiv2*", "i2sf5*"};

// ---- display, clock outputs, check --------------------------------------------------------------

// The SysTick box shows AHB / its divider and turns red with the AHB clock.
const DisplayRow kSystickDisplay[] = {
    {"systick_LineEdit", ClockValue::Systick, Limit::MaxSclk, 0, PageFlag::None, true, 0, -1, false, nullptr,
     ClockValue::Ahb},
};

// 288 MHz for the system clock, AHB, the timer clocks and the PLL; 144 MHz for APB1 and APB2.
const DisplayRow kBusDisplay[] = {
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
};

// ---- design file ----------------------------------------------------------------------------------

// The D240 page's keys without its system-clock dividers, APB3, its clock output and CAN, with USB
// and the two clock outputs (after the rows they follow).
const char *const kSettingsWithout[] = {"sclkhextdiv", "sclkhickdiv", "apb3div", "clkout*", "canclocksel"};
const Setting kSettings[] = {
    {"pllns", "pllns_LineEdit", nullptr, &M::pllNs, nullptr, Format::Int, 144, FactorText},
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

ClockPageSpec TwoOutputSpec()
{
    ClockPageSpec s;
    s.adcStateAfterClockOut = true;
    s.widgets = Patched(C512Spec().widgets, Joined(span(kFpFuOutputs), span(kWidgetsWithout), span(kPhyCrystal)),
                        span(kWidgets), Places());
    s.popups = Popups(kBusLists);
    s.radioGroups = Patched(C512Spec().radioGroups, span(kRadioGroupsWithout), span(kRadioGroups));
    s.connections = Patched(C512Spec().connections, span(kConnectionsWithout),
                            Joined(IndexSlots({"pllfr_ComboBox", "usbdiv_ComboBox"}),
                                   RadioSlots("toggled(bool)", {"clkout1"}),
                                   IndexSlots({"clockout1div1_ComboBox", "clockout1div2_ComboBox"}),
                                   RadioSlots("toggled(bool)", {"clkout2"}),
                                   IndexSlots({"clockout2div1_ComboBox", "clockout2div2_ComboBox"})));
    s.toolTips = span(kOscillatorToolTips);
    s.display = Joined(Boxes(ClockValue::Sclk, Limit::MaxSclk, {"sclk_LineEdit", "i2s_LineEdit"}),
                       span(kSystickDisplay),
                       Boxes(ClockValue::Ahb, Limit::MaxSclk,
                             {"sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit", "gpio_LineEdit", "dvp_LineEdit",
                              "qspi_LineEdit", "emac_LineEdit", "adcbus_LineEdit"}),
                       span(kBusDisplay));
    s.clockOutGroups = span(kClockOutGroups);
    s.clockOutValuesKept = true;
    s.thresholdLabels = span(kUsageNotes);
    s.checks = span(kChecks);
    s.ipClocks = IpClocks(span(kIpClocks));
    s.settings = Patched(D240Spec().settings, span(kSettingsWithout), span(kSettings));
    s.loadOrder = span(kLoadOrder);
    s.resetOrder = span(kResetOrder);
    // The further texts are the PLL-mode pages' (boxes, the List button, the greyed inputs).
    s.texts = C574Spec().texts;
    s.names = {"pllrcshext_RadioButton", "hicktousb_RadioButton_0", "toertc_LineEdit", 0, "clkoutclk_Label"};
    s.hextInUse = span(kHextInUse);
    s.pllInUse = span(kPllInUse);
    s.hick48 = span(kHick48);
    SetMnFrPll(s, kPllNs1200Question);
    s.sclkTakenRadius = 1;
    // The ADC clock is the AHB clock whether a converter is on or not.
    s.adcRecomputes = false;
    // A refused HEXT or PLL factor leaves the error as the last display left it: the tree still
    // runs on the values it had.
    s.refusalRaisesError = false;
    s.factorsComparedAsText = true;
    return s;
}

} // namespace

const ClockPageSpec &C650Spec()
{
    static const ClockPageSpec spec = Derived(TwoOutputSpec(), [](ClockPageSpec &s) { s.lacks = span(kC650Lacks); });
    return spec;
}

const ClockPageSpec &C652Spec()
{
    static const ClockPageSpec spec = Derived(TwoOutputSpec(), [](ClockPageSpec &s) {
        s.moves = C652Moves();
        // Without its pin the first output keeps the tool tips it was built with.
        s.firstOutputRetranslatedWithPinOnly = true;
    });
    return spec;
}

} // namespace clockspec
