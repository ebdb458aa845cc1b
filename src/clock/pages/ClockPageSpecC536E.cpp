// The clock page of series C536E as tables: widgets, choices, connections, display, check,
// peripheral clocks and design-file keys. The V536E, C539 and C570 pages are these rows with
// their own differences (ClockPageSpecV536E.cpp, ClockPageSpecC570.cpp); the widget rows hold
// every widget of the four pages, and each page names the ones it lacks.
#include "ClockPageRows.h"

#include "ClockPageStyles.h"
#include "clock/ClockTreeModel.h"

namespace clockspec {

// ---- choices, shared by the pages ----

const Choice kHextDivItems[] = {{"  /2", 2}, {"  /3", 3}, {"  /4", 4}, {"  /5", 5}};
// The two numbers are item indexes, not dividers: the first stands when the page has nothing
// chosen, the second when a file's value matches no item. A file's 5 selects index 3, while a 7
// matches nothing and falls back to index 0, "/2". There is no /1 item, so a 1 from a file ends at
// /2 too.
const ValueMap kHextDiv = {span(kHextDivItems), 0, 0};

// The multipliers run from 2 to 64 without a gap, so the item index is the multiplier less 2: 60
// sits at index 58. The blanks in the text are for show; the number beside it is the value that
// counts.
const Choice kPllMultItems[] = {
    {"  * 2", 2}, {"  * 3", 3}, {"  * 4", 4}, {"  * 5", 5}, {"  * 6", 6}, {"  * 7", 7}, {"  * 8", 8}, {"  * 9", 9},
    {"  * 10", 10}, {"  * 11", 11}, {"  * 12", 12}, {"  * 13", 13}, {"  * 14", 14}, {"  * 15", 15}, {"  * 16", 16},
    {"  * 17", 17}, {"  * 18", 18}, {"  * 19", 19}, {"  * 20", 20}, {"  * 21", 21}, {"  * 22", 22}, {"  * 23", 23},
    {"  * 24", 24}, {"  * 25", 25}, {"  * 26", 26}, {"  * 27", 27}, {"  * 28", 28}, {"  * 29", 29}, {"  * 30", 30},
    {"  * 31", 31}, {"  * 32", 32}, {"  * 33", 33}, {"  * 34", 34}, {"  * 35", 35}, {"  * 36", 36}, {"  * 37", 37},
    {"  * 38", 38}, {"  * 39", 39}, {"  * 40", 40}, {"  * 41", 41}, {"  * 42", 42}, {"  * 43", 43}, {"  * 44", 44},
    {"  * 45", 45}, {"  * 46", 46}, {"  * 47", 47}, {"  * 48", 48}, {"  * 49", 49}, {"  * 50", 50}, {"  * 51", 51},
    {"  * 52", 52}, {"  * 53", 53}, {"  * 54", 54}, {"  * 55", 55}, {"  * 56", 56}, {"  * 57", 57}, {"  * 58", 58},
    {"  * 59", 59}, {"  * 60", 60}, {"  * 61", 61}, {"  * 62", 62}, {"  * 63", 63}, {"  * 64", 64}
};
// A multiplier outside 2 to 64 matches no item and falls back to index 0, "* 2", the smallest
// factor and not the nearest: 72 becomes 2, not 64.
const ValueMap kPllMult = {span(kPllMultItems), 0, 0};

// There is no /32.
const Choice kAhbDivItems[] = {{"  /1", 1},   {"  /2", 2},     {"  /4", 4},     {"  /8", 8},    {"  /16", 16},
                               {"  /64", 64}, {"  /128", 128}, {"  /256", 256}, {"  /512", 512}};
// Because of the gap after /16 the index is no shift count: /64 is item 5, where a shift by 5
// would give 32. Go through the item's value to get the divider. The AHB and the clock output
// dividers share this map, so a changed item reaches both.
const ValueMap kAhbDiv = {span(kAhbDivItems), 0, 0};

// kApb3Div below uses these items too and names its fallback by position. An item put in before /4
// would silently move that fallback to another divider.
const Choice kApbDivItems[] = {{"  /1", 1}, {"  /2", 2}, {"  /4", 4}, {"  /8", 8}, {"  /16", 16}};
// A value that is not in the list, such as 3 or 32, falls back to index 0, which is /1: the bus
// then runs undivided at the AHB clock. Besides APB1 and APB2, other pages use this map for their
// HICK divider.
const ValueMap kApbDiv = {span(kApbDivItems), 0, 0};
// The APB3 divider falls back to /4 (its bus runs at half the others' limit).
const ValueMap kApb3Div = {span(kApbDivItems), 2, 2};

// These are the fractional dividers, which is why the usbdiv setting is bound to a floating-point
// member and written with Format::Fixed1, not as an integer. The values are multiples of one half,
// so binary floating point holds them exactly and one decimal is enough to write them.
const Choice kUsbDivItems[] = {{"  /1", 1.0}, {"  /1.5", 1.5}, {"  /2", 2.0}, {"  /2.5", 2.5},
                               {"  /3", 3.0}, {"  /3.5", 3.5}, {"  /4", 4.0}};
// An unlisted divider falls back to index 0, /1, which passes the PLL clock on to USB undivided. A
// file's 2.5 is item 3; a 5.0 matches nothing and becomes /1.
const ValueMap kUsbDiv = {span(kUsbDivItems), 0, 0};

// A file's divider 1 means /1; anything else /8.
const Choice kSystickDivItems[] = {{"  /1", 1}, {"  /8", 8}};
// The 1 given twice is the index of "/8", not the divider 1. A file that holds 0 or 2 therefore
// gives /8, the slower SysTick clock.
const ValueMap kSystickDiv = {span(kSystickDivItems), 1, 1};

// One leading blank, where the other dividers have two.
const Choice kAdcDivItems[] = {{" /2", 2}, {" /4", 4}, {" /6", 6}, {" /8", 8}, {" /12", 12}, {" /16", 16}};
// The steps are uneven, so the index cannot be turned into the divider by arithmetic: 6 is item 2,
// but 12 is item 4. An unlisted value such as 10 falls back to /2, the fastest ADC clock, which
// the 28 MHz limit then judges.
const ValueMap kAdcDiv = {span(kAdcDivItems), 0, 0};

// The choices of radio groups have no text, as their names are separate labels on the page. The
// value equals the position, so the number in the design file is also the position of the button
// in its group's array.
const Choice kThreeWay[] = {{"", 0}, {"", 1}, {"", 2}};
const Choice kTwoWay[] = {{"", 0}, {"", 1}};
const Choice kTenWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 4}, {"", 5}, {"", 6}, {"", 7}, {"", 8}, {"", 9}};
// A selector outside 0 to 2 falls back to the first radio, as it does when no button is checked.
const ValueMap kRtcSel = {span(kThreeWay), 0, 0};
const ValueMap kSclkSelect = {span(kThreeWay), 0, 0};
// The second radio unless the first is checked; a file's value other than 0 means the second.
const ValueMap kSecondUnlessZero = {span(kTwoWay), 1, 1};
// The second radio unless the first is checked; a file's value other than 1 means the first.
const ValueMap kFirstUnlessOne = {span(kTwoWay), 1, 0};
// The values are the clock output codes 0 to 9, equal to the button positions. The masks in the
// clauses below count on this too, since bit n there stands for code n. An unknown code such as 12
// falls back to 0, "no clk"; the C512 page, whose codes go up to 11, has a map of its own.
const ValueMap kClkoutSel = {span(kTenWay), 0, 0};

namespace {

// ---- widgets, in build order ----

const WidgetRow kWidgets[] = {
    // lick, "to wdt", RTC box
    Label("lick_Caption", "lick(kHz)", 80, 50),
    Edit("lick_LineEdit", "40", 65, 67, 80, 30, ReadOnly, clockstyle::InputA),
    LabeledBox("towdt_LineEdit", "to wdt(kHz)", 417, 17),
    Box("rtc_LineEdit", 417, 144, "40"),
    Label("rtc_Caption", "to rtc(kHz)", 502, 147, 9),
    // lext and its pins
    CLOCK_CRYSTAL("lext", "lext(kHz)", 82, 123, LextBox(67, 140, 30), 143, 154),
    // RTC select
    Label("rtcsel_Caption", "rtcsel", 248, 32),
    Radio("rtcsel_RadioButton_0", 259, 75),
    Radio("rtcsel_RadioButton_1", 259, 149),
    Radio("rtcsel_RadioButton_2", 259, 216),
    // hext and its pins
    CLOCK_CRYSTAL("hext", "hext(4-25MHz)", 67, 281, HextBox(67, 299), 299, 313),
    // hext predivider, PLL hext divider, PLL reference, multiplier
    Label("hextdiv_Caption", "hextdiv", 224, 322),
    Combo("hextdiv_ComboBox", 220, 342, 50, -1, &kHextDiv),
    Label("pllhextdiv_Caption", "pllhextdiv", 326, 265),
    Radio("pllhextdiv_RadioButton_0", 347, 307),
    Radio("pllhextdiv_RadioButton_1", 347, 348),
    Label("pllrcs_Caption", "pllrcs", 463, 292),
    Radio("pllrcs_RadioButton_0", 474, 329),
    Radio("pllrcs_RadioButton_1", 474, 384),
    Label("pllmult_Caption", "pll_mult", 560, 329),
    Combo("pllmult_ComboBox", 555, 349, 60, -1, &kPllMult),
    Label("pllclk_Label", "", 650, 337, 9, 75),
    // system clock select
    Label("sclkselect_Caption", "sclk select", 715, 237),
    Radio("sclkselecthext_RadioButton", 741, 297),
    Radio("sclkselectpll_RadioButton", 741, 355),
    Radio("sclkselecthick_RadioButton", 741, 413),
    // AHB, APB1, APB2 dividers
    Label("ahbdiv_Caption", "ahbdiv", 938, 329),
    Combo("ahbdiv_ComboBox", 928, 349, 60, 1, &kAhbDiv),
    Label("apb1div_Caption", "apb1div", 1042, 354, 9),
    Combo("apb1div_ComboBox", 1038, 374, 55, 2, &kApbDiv),
    Label("apb2div_Caption", "apb2div", 1042, 584, 9),
    Combo("apb2div_ComboBox", 1038, 604, 55, 1, &kApbDiv),
    // USB divider, hick to usb, hick to sclk, hick
    Label("usbdiv_Caption", "usbdiv", 720, 467),
    Combo("usbdiv_ComboBox", 710, 483, 60, -1, &kUsbDiv),
    Label("hicktousb_Caption", "hick to usb", 774, 450),
    Radio("hicktousb_RadioButton_0", 798, 489),
    Radio("hicktousb_RadioButton_1", 798, 529),
    Label("usbclk_Label", "", 860, 525, 9, 70),
    Label("hicktosclk_Caption", "hick to sclk", 383, 512),
    Radio("hicktosclk_RadioButton_0", 403, 429),
    Radio("hicktosclk_RadioButton_1", 403, 481),
    Label("hick_Caption", "hick(MHz)", 82, 429),
    Edit("hick_LineEdit", "48", 67, 447, 80, 30, ReadOnly, clockstyle::InputB),
    // clock output divider and source
    Label("clockoutdiv_Caption", "clockoutdiv", 230, 635),
    Combo("clockoutdiv_ComboBox", 228, 655, 70, -1, &kAhbDiv, 25, 0, 5),
    Label("clkoutclk_Label", "", 48, 677, 9, 70, DarkGreenText),
    Radio("clkout_RadioButton_0", 340, 567),
    Radio("clkout_RadioButton_1", 340, 588),
    Radio("clkout_RadioButton_2", 340, 608),
    Radio("clkout_RadioButton_3", 340, 630),
    Radio("clkout_RadioButton_4", 340, 652),
    Radio("clkout_RadioButton_5", 340, 672),
    Radio("clkout_RadioButton_6", 340, 693),
    Radio("clkout_RadioButton_7", 340, 713),
    Radio("clkout_RadioButton_8", 340, 734),
    Radio("clkout_RadioButton_9", 340, 756),
    Label("clkoutname_Label_0", "no clk", 400, 563),
    Label("clkoutname_Label_1", "lick", 400, 584),
    Label("clkoutname_Label_2", "lext", 400, 604),
    Label("clkoutname_Label_3", "hick", 400, 626),
    Label("clkoutname_Label_4", "hext", 400, 648),
    Label("clkoutname_Label_5", "sclk", 400, 668),
    Label("clkoutname_Label_6", "usb", 400, 689),
    Label("clkoutname_Label_7", "adcclk", 400, 709),
    Label("clkoutname_Label_8", "pll/2", 400, 730),
    Label("clkoutname_Label_9", "pll/4", 400, 752),
    Label("clkoutvalue_Label_1", "", 440, 584),
    Label("clkoutvalue_Label_2", "", 440, 604),
    Label("clkoutvalue_Label_3", "", 440, 626),
    Label("clkoutvalue_Label_4", "", 440, 648),
    Label("clkoutvalue_Label_5", "", 440, 668),
    Label("clkoutvalue_Label_6", "", 440, 689),
    Label("clkoutvalue_Label_7", "", 450, 709),
    Label("clkoutvalue_Label_8", "", 440, 730),
    Label("clkoutvalue_Label_9", "", 440, 752),
    Label("clkout_Caption", "clkout", 326, 786),
    // system clock input and its range
    Label("sclk_Caption", "sclk(MHz)", 793, 327, 9),
    Edit("sclk_LineEdit", "", 783, 347, 80, 28, FixedWidth | NumberInput, clockstyle::InputS, 10, 75, 9),
    Label("sclkrange_Label", "", 798, 376, 9, 70),
    // SysTick divider, bus outputs
    Combo("systicdiv_ComboBox", 1070, 146, 55, 2, &kSystickDiv),
    NAMED_BOX("i2s", 1182, 95),
    LabeledBox("systick_LineEdit", "systick(MHz)", 1182, 146),
    NAMED_BOX("sdio", 1182, 190),
    NAMED_BOX("dma", 1182, 235),
    NAMED_BOX("xmc", 1182, 276),
    NAMED_BOX("emac", 1182, 285), // V536E and C539
    NAMED_BOX("gpio", 1182, 322),
    LabeledBox("apb1peripheral_LineEdit", "apb1 peripheral (MHz)", 1182, 374),
    LabeledBox("apb1tmr_LineEdit", "apb1 tmr (MHz)", 1182, 458),
    LabeledBox("apb2peripheral_LineEdit", "apb2 peripheral (MHz)", 1182, 604),
    LabeledBox("apb2tmr_LineEdit", "apb2 tmr (MHz)", 1182, 689),
    Box("adc_LineEdit", 1182, 515),
    Label("adc_Caption", "adc (0-28 MHz)", 1267, 518, 9),
    ListButton("toapb1peripheral_List_Button", 1267, 399),
    ListButton("toapb1tmr_List_Button", 1267, 483),
    ListButton("toapb2peripheral_List_Button", 1267, 629),
    ListButton("toapb2tmr_List_Button", 1267, 714),
    // timer multipliers, ADC divider
    Edit("apb1tmrmult_LineEdit", "* 1", 1094, 416, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    Edit("apb2tmrmult_LineEdit", "* 1", 1094, 652, 30, 30, ReadOnly | FixedWidth, clockstyle::Ratio),
    Label("adcdiv_Caption", "adcdiv", 1119, 500, 9),
    Combo("toadcdiv_ComboBox", 1115, 516, 50, 3, &kAdcDiv),
};

// The x of 1267 is that of the List buttons. The entries follow the order APB1 peripherals, APB1
// timers, APB2 peripherals, APB2 timers. The first three lists open 20 below the top of their
// button (399 gives 419), but the last stands above its button, at 576 against 714. The names are
// display text, separate from kIpClocks: a peripheral that moves to another bus has to be changed
// in both.
const BusLists kBusLists = {1267, {419, "SPI2 SPI3 SPI4 USART2 USART3 UART4 UART5 I2C1 I2C2 CAN1 CAN2 DAC"},
                          {503, "TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14"},
                          {649, "I2C3 SPI1 USART1 USART6 UART7 UART8"}, {576, "TMR1 TMR8 TMR9 TMR10 TMR11"}};

// The position in these arrays is the value that the group's map stores, so swapping two names
// would change the meaning of existing design files.
const char *const kRtcSelButtons[] = {"rtcsel_RadioButton_0", "rtcsel_RadioButton_1", "rtcsel_RadioButton_2"};
const char *const kPllHextDivButtons[] = {"pllhextdiv_RadioButton_0", "pllhextdiv_RadioButton_1"};
// Button 0 takes the PLL from HEXT and button 1 from HICK, as kHextInUse and kHick48 below rely
// on.
const char *const kPllRcsButtons[] = {"pllrcs_RadioButton_0", "pllrcs_RadioButton_1"};
// Button 1 is the undivided path, which kHick48 tests to show HICK at 48 MHz; with button 0 the
// system clock sees 8 MHz.
const char *const kHickToSclkButtons[] = {"hicktosclk_RadioButton_0", "hicktosclk_RadioButton_1"};

// The first name of a row stands for the whole group: kSettings and the RadioSlots calls use it in
// place of the single buttons. A group needs as many buttons as its map has items. kClkoutRadios
// is longer than this page needs, as C512 takes 12 of it, so it is cut to 10 to match kTenWay.
const RadioGroup kRadioGroups[] = {
    {"rtcsel", span(kRtcSelButtons), &kRtcSel},
    {"pllhextdiv", span(kPllHextDivButtons), &kSecondUnlessZero},
    {"pllrcs", span(kPllRcsButtons), &kSecondUnlessZero},
    {"sclkselect", span(kSclkRadios), &kSclkSelect},
    {"hicktousb", span(kHickToUsbRadios), &kFirstUnlessOne},
    {"hicktosclk", span(kHickToSclkButtons), &kFirstUnlessOne},
    {"clkout", {kClkoutRadios, 10}, &kClkoutSel},
};


// The system clock and AHB boxes; the buses at their limits, the ADC at 28 MHz while it is on.
const DisplayRow kDisplay[] = {
    {"systick_LineEdit", ClockValue::Systick, Limit::MaxSclk, 0, PageFlag::None, true},
    {"apb1peripheral_LineEdit", ClockValue::Apb1, Limit::HalfMaxSclk, 0, PageFlag::None, true},
    {"apb1tmr_LineEdit", ClockValue::Apb1Tmr, Limit::MaxSclk, 0, PageFlag::None, true},
    {"apb2peripheral_LineEdit", ClockValue::Apb2, Limit::HalfMaxSclk, 0, PageFlag::None, true},
    {"apb2tmr_LineEdit", ClockValue::Apb2Tmr, Limit::MaxSclk, 0, PageFlag::None, true},
    {"adc_LineEdit", ClockValue::Adc, Limit::Fixed, 28, PageFlag::AdcEnabled, true},
    {"pllclk_Label", ClockValue::Pll, Limit::MaxSclk, 0, PageFlag::None, true, 0, -1, true, "MHz"},
};

// Codes 6 and 7, after the shared first six (the PLL's halves follow).
const ClockOutOption kClockOut[] = {
    {"clkout_RadioButton_6", "clkoutname_Label_6", "clkoutvalue_Label_6", CLOCK_TEXT("USB clock"), ClockValue::Usb,
     false, PageFlag::UsbEnabled, 5, 0},
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Adc,
     false, PageFlag::AdcEnabled, 5, 0},
};

// The typed inputs without a recompute between them and the limits; then the shared bus, PLL and USB
// checks and the ADC question (its text this page's own).
const CheckRow kTypedChecks[] = {
    {CheckStep::HextText, CLOCK_TEXT("hext input error!")},
    {CheckStep::SclkText, CLOCK_TEXT("sclk input error!")},
    {CheckStep::SclkLimit, CLOCK_TEXT("Can not support sclk greater than")},
};
// The limit of 28 MHz stands in several places: as the number here, in this question's text, in
// the adc_LineEdit row of kDisplay and in the caption beside the box. They have to change
// together, or the page would colour the box by one limit and ask about another.
const CheckRow kAdcCheck[] = {
    {CheckStep::AdcWarning, CLOCK_TEXT("The maximum ADC clock is 28 MHz. The currently configured ADC clock is "
                                       "wrong.  please confirm whether to continue?"), 28},
};

// The names in a row are separated by blanks and share one clock. Timers have rows apart from
// their bus because the timer multiplier stands between the two: TMR2 answers with Apb1Tmr, while
// I2C1 on the same bus answers with Apb1. SPIM gets half the system clock, and the I2S units get
// the system clock itself, not that of their bus.
const IpClockRow kIpClocks[] = {
    {"I2C1 I2C2 SPI2 SPI3 SPI4 USART2 USART3 UART4 UART5 CAN1 CAN2 WWDT", ClockValue::Apb1},
    {"I2C3 SPI1 USART1 USART6 UART7 UART8", ClockValue::Apb2},
    {"I2S1 I2S2 I2S3 I2S4", ClockValue::Sclk},
    {"ADC1 ADC2 ADC3", ClockValue::Adc},
    {"TMR1 TMR8 TMR9 TMR10 TMR11", ClockValue::Apb2Tmr},
    {"TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14", ClockValue::Apb1Tmr},
    {"SPIM", ClockValue::SclkHalf},
    {"SDIO1 SDIO2", ClockValue::Ahb},
};

using M = ClockTreeModel;

// In the order the design file holds them.
const Setting kSettings[] = {
    {"rtcsel", "rtcsel", &kRtcSel, &M::rtcSelect, nullptr, Format::Int, 0, 0},
    {"hext", "hext_LineEdit", nullptr, nullptr, &M::hext, Format::Fixed6, 8.0, TextInput},
    {"hextdiv", "hextdiv_ComboBox", &kHextDiv, &M::hextDiv, nullptr, Format::Int, 2, 0},
    {"pllhextdiv", "pllhextdiv", &kSecondUnlessZero, &M::pllHextDiv, nullptr, Format::Int, 0, 0},
    {"pllrcs", "pllrcs", &kSecondUnlessZero, &M::pllSource, nullptr, Format::Int, 1, 0},
    {"pllmult", "pllmult_ComboBox", &kPllMult, &M::pllMult, nullptr, Format::Int, 60, 0},
    {"sclkselect", "sclkselect", &kSclkSelect, &M::sclkSelect, nullptr, Format::Int, 1, 0},
    {"ahbdiv", "ahbdiv_ComboBox", &kAhbDiv, &M::ahbDiv, nullptr, Format::Int, 1, 0},
    {"apb1div", "apb1div_ComboBox", &kApbDiv, &M::apb1Div, nullptr, Format::Int, 1, 0},
    {"apb2div", "apb2div_ComboBox", &kApbDiv, &M::apb2Div, nullptr, Format::Int, 1, 0},
    {"usbdiv", "usbdiv_ComboBox", &kUsbDiv, nullptr, &M::usbDiv, Format::Fixed1, 4.0, 0},
    {"hicktousb", "hicktousb", &kFirstUnlessOne, &M::hickToUsb, nullptr, Format::Int, 1, 0},
    {"hicktosclk", "hicktosclk", &kFirstUnlessOne, &M::hickToSclk, nullptr, Format::Int, 0, 0},
    {"clkout", "clkout", &kClkoutSel, &M::clkoutSelect, nullptr, Format::Int, 0, 0},
    {"clkoutdiv", "clockoutdiv_ComboBox", &kAhbDiv, &M::clkoutDiv, nullptr, Format::Int, 1, 0},
    {"adcdiv", "toadcdiv_ComboBox", &kAdcDiv, &M::adcDiv, nullptr, Format::Int, 6, 0},
    // The key holds the divider, not an item index.
    {"systicsel", "systicdiv_ComboBox", &kSystickDiv, &M::systickDiv, nullptr, Format::Int, 8, KeptWithFreeRtos},
};

// These are keys of kSettings, and a key added there belongs in this list and in kResetOrder as
// well; at present the 17 keys stand in both. The order is not that of the file: systicsel comes
// first, hicktousb before usbdiv, and clkoutdiv before clkout.
const char *const kLoadOrder[] = {"systicsel", "rtcsel",  "hext",      "hextdiv", "pllhextdiv", "pllrcs",
                                  "pllmult",   "sclkselect", "ahbdiv", "apb1div", "apb2div",    "hicktousb",
                                  "usbdiv",    "hicktosclk", "adcdiv", "clkoutdiv", "clkout"};

// Resetting takes another order than loading: systicsel follows the bus dividers, usbdiv comes
// before hicktousb, and clkout before clkoutdiv. Do not merge the two lists without checking what
// the page's slots do in between.
const char *const kResetOrder[] = {"rtcsel",  "hext",    "hextdiv",  "pllhextdiv", "pllrcs",    "pllmult",
                                   "sclkselect", "ahbdiv", "apb1div", "apb2div",    "systicsel", "adcdiv",
                                   "usbdiv",  "hicktousb", "hicktosclk", "clkout",  "clkoutdiv"};

// These are the texts that no other table carries. Messages of a check stand in its CheckRow, and
// the names of the clock output sources in their ClockOutOption rows.
const char *const kTexts[] = {
    CLOCK_TEXT("Error"),
    CLOCK_TEXT("Ok"),
    CLOCK_TEXT("Warning"),
    CLOCK_TEXT("Yes"),
    CLOCK_TEXT("Cancel"),
    CLOCK_TEXT("pll input clock source range 2-16MHz!"),
    CLOCK_TEXT("List"),
    CLOCK_TEXT("When FREERTOS is activated, this option is invalid."),
    CLOCK_TEXT("Low speed external crystal, Need to enable in \"Pin out Configuration--CRM\"."),
    CLOCK_TEXT("High speed external crystal, Need to enable in \"Pin out Configuration--CRM\"."),
    CLOCK_TEXT("Clock output, Need to enable in \"Pin out Configuration--CRM\"."),
};

// When HEXT and the PLL are in use.
constexpr unsigned kPllOutputs = 1u << 8 | 1u << 9;
// The conditions inside a row hold together, and one fulfilled row is enough. A null name,
// PageFlag::None or a mask of 0 asks nothing. With clock output code 8, bit 8 (256) lies in
// kPllOutputs (256 + 512 = 768), so the third row applies if the PLL also runs from HEXT. Code 4
// puts HEXT out directly and needs no radio. The USB row has no flag: HEXT counts as used through
// the PLL even while USB is off.
const Clause kHextInUse[] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", "pllrcs_RadioButton_0", PageFlag::None, 0},
    {"pllrcs_RadioButton_0", nullptr, PageFlag::None, kPllOutputs},
    {nullptr, nullptr, PageFlag::None, 1u << 4},
    {"sclkselectpll_RadioButton", "pllrcs_RadioButton_0", PageFlag::None, 0},
};
// Unlike in kHextInUse, the USB row here asks for UsbEnabled. If the PLL is selected for USB alone
// and USB is off, the PLL counts as unused, while HEXT as its source still counts as used. The
// PLL's own source does not matter here.
const Clause kPllInUse[] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {"hicktousb_RadioButton_0", nullptr, PageFlag::UsbEnabled, 0},
    {nullptr, nullptr, PageFlag::None, kPllOutputs},
};
const char *const kPllParts[] = {"pllmult_Caption", "pllmult_ComboBox", "pllclk_Label"};
// HICK reaches USB, the system clock or the PLL undivided (48 MHz) for these, else as 8 MHz.
const Clause kHick48[] = {
    {"hicktousb_RadioButton_1", nullptr, PageFlag::UsbEnabled, 0},
    {"sclkselecthick_RadioButton", "hicktosclk_RadioButton_1", PageFlag::None, 0},
    {"sclkselectpll_RadioButton", "pllrcs_RadioButton_1", PageFlag::None, 0},
};

// The EMAC box is in kWidgets for the sister pages and must be named here to stay off this one.
// Its y of 285 is just 9 below the XMC box at 276, so the two would overlap.
const char *const kC536ELacks[] = {"emac_LineEdit"};

// Puts the tables of this page into one spec; a field not set here keeps the default of
// ClockPageSpec. Other pages build on the result: FpFuSpec takes its connections and display rows
// and removes some by text, such as "pllmult_ComboBox currentIndexChanged(int)". Renaming a widget
// or changing a signal here therefore means looking through those lists too.
ClockPageSpec MakeC536E()
{
    ClockPageSpec spec;
    spec.widgets = span(kWidgets);
    spec.lacks = span(kC536ELacks);
    spec.popups = Popups(kBusLists);
    spec.radioGroups = span(kRadioGroups);
    // The three selectors a user sets by clicking report clicks; the others follow every toggle.
    spec.connections = Joined(RadioSlots("clicked(bool)", {"rtcsel", "pllhextdiv", "pllrcs"}),
                              RadioSlots("toggled(bool)", {"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                                           "sclkselecthick_RadioButton", "hicktousb", "hicktosclk",
                                                           "clkout"}),
                              IndexSlots({"hextdiv_ComboBox", "pllmult_ComboBox", "ahbdiv_ComboBox",
                                          "apb1div_ComboBox", "apb2div_ComboBox", "systicdiv_ComboBox",
                                          "toadcdiv_ComboBox", "usbdiv_ComboBox", "clockoutdiv_ComboBox"}),
                              EditSlots({"hext_LineEdit", "sclk_LineEdit"}),
                              ListSlots({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                         "toapb2peripheral_List_Button", "toapb2tmr_List_Button"}));
    // The tool tips a language switch sets again; the crystal inputs and the clock output divider
    // change theirs with their state.
    spec.toolTips = span(kOscillatorToolTips);
    // The boxes that show the plain system or AHB clock share one limit and are made in groups;
    // the rows with a limit or flag of their own follow from kDisplay. The EMAC box is listed
    // although this page lacks it, as the table also serves pages that have it.
    spec.display = Joined(Boxes(ClockValue::Sclk, Limit::MaxSclk, {"sclk_LineEdit", "i2s_LineEdit"}),
                          Boxes(ClockValue::Ahb, Limit::MaxSclk,
                                {"sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit", "emac_LineEdit", "gpio_LineEdit"}),
                          span(kDisplay));
    // The rows are joined in the order of the clock output codes: 0 to 5 from ClockOutFirst, 6 and
    // 7 from kClockOut, then the PLL halves as 8 and 9. Another order would part the rows from the
    // radio positions and from the mask bits of the clauses.
    spec.clockOut = Joined(ClockOutFirst(5, ClockValue::HickOut), span(kClockOut), span(kClockOutPllHalves));
    // The typed texts come first, since the later checks judge clocks that depend on them. The
    // zeros give BusChecks no fixed limit in MHz, where C512 passes 120 for its APB1. Of
    // kPllChecks just the first row is taken, by the explicit length of 1.
    spec.checks = Joined(span(kTypedChecks), BusChecks(0, 0), Span<CheckRow>{kPllChecks, 1}, span(kUsbCheck),
                         span(kAdcCheck));
    spec.ipClocks = IpClocks(span(kIpClocks));
    spec.settings = span(kSettings);
    spec.loadOrder = span(kLoadOrder);
    spec.resetOrder = span(kResetOrder);
    spec.texts = span(kTexts);
    spec.hextInUse = span(kHextInUse);
    spec.pllInUse = span(kPllInUse);
    spec.pllParts = span(kPllParts);
    spec.hick48 = span(kHick48);
    spec.clockOutValuesKept = true;
    return spec;
}

} // namespace

// The spec is built on the first call and shared by later callers, so it is const and the
// reference stays valid until the program ends. Pages that derive from it call this function while
// building their own spec. MakeC536E must therefore not ask for one of those pages in turn:
// entering this function again while its static is still being initialised is undefined behaviour.
const ClockPageSpec &C536ESpec()
{
    static const ClockPageSpec spec = MakeC536E();
    return spec;
}

} // namespace clockspec
