#pragma once

// A clock page as data: the widgets and where they stand, what each choice means, which slot
// each widget feeds, how frequencies are shown and checked, what is saved and in which order
// it is loaded and reset, and the static drawing. One interpreter (VN48MCUPLL) reads these
// tables; the page classes add only the code that decides by the current selections.

#include <QList>
#include <QString>

class ClockTreeModel;

// Marks a table text that a page translates in its own context.
#define CLOCK_TEXT(text) text

namespace clockspec {

template <typename T>
struct Span {
    const T *data = nullptr;
    int count = 0;
    const T *begin() const { return data; }
    const T *end() const { return data + count; }
    bool isEmpty() const { return count == 0; }
};

template <typename T, int N>
constexpr Span<T> span(const T (&rows)[N])
{
    return {rows, N};
}

// ---- choices ---------------------------------------------------------------------------------

struct Choice {
    const char *text; // combo item text (radio groups leave it empty)
    double value;     // what the model holds for it
};

// Item index <-> model value. An index outside the items means indexFallback (a slot's "else"),
// a value no item holds means valueFallback (a design file's "any other"; -1 leaves the setting
// as it stands).
struct ValueMap {
    Span<Choice> choices;
    int indexFallback;
    int valueFallback;

    double ValueAt(int index) const
    {
        return choices.data[index >= 0 && index < choices.count ? index : indexFallback].value;
    }
    int IndexOf(double value) const
    {
        for (int i = 0; i < choices.count; ++i)
            if (choices.data[i].value == value)
                return i;
        return valueFallback;
    }
};

// The choices several pages offer alike.
extern const ValueMap kPllMult, kAhbDiv, kApbDiv, kApb3Div, kUsbDiv, kSystickDiv, kAdcDiv, kRtcSel, kSclkSelect,
    kSecondUnlessZero, kFirstUnlessOne, kClkoutSel;
// The refusals and correction questions of the PLL-mode pages' typed factors.
extern const char *const kPllMsRangeText;
extern const char *const kPllMsQuestion;
extern const char *const kPllNsRangeText;
extern const char *const kPllNsQuestion;
// The M/N pages' pll_ms question: one line break after the question (the PLL-mode pages have two).
extern const char *const kMnPllMsQuestion;
// The pll_ns question of the kinds whose VCO reaches 1200 MHz.
extern const char *const kPllNs1200Question;
// The M/N/FP/FU group: the P output's post-divider (1, 2, 4, 6 ... 30) and the U output's divider
// in its item order 11, 13, 12, 14, 16, 18, 20.
extern const ValueMap kPllFp, kPllFu;
// The M/N pages' HEXT divider of the RTC (2 to 31) and first clock-output divider (1 to 5).
extern const ValueMap kRtcDiv, kClkoutDiv1;
// The M/N pages' clock output, button i for code i up to 10 (or 11); any other code loads as sclk.
extern const ValueMap kClkoutCodes10, kClkoutCodes11;
// The I2SF5 selector (pllp, sclk, hick, external) and the CAN clock selectors (hext, pllu or pll,
// pclk): a code in a design file that names no source leaves the selector as it stands.
extern const ValueMap kI2sf5ClockSel, kCanClockSel;

// ---- widgets ---------------------------------------------------------------------------------

enum class WidgetKind {
    Label,        // caption or text label
    LineEdit,     // input or read-only line edit with its own size and style
    FrequencyBox, // read-only 80 x 25 box
    LabeledBox,   // frequency box with its caption (text) 85 units to its right
    ComboBox,
    RadioButton,
    ListButton,
};

enum WidgetFlag : unsigned {
    ReadOnly = 0x01,
    FixedWidth = 0x02,    // width is a fixed width, not a maximum
    NumberInput = 0x04,   // validator on "[0-9\.]+$"
    DarkGreenText = 0x08, // label text colour dark green
    WholeLoadedText = 0x10, // a line edit holds a design file's text whole, beyond its typed length
};

struct WidgetRow {
    WidgetKind kind;
    const char *name; // objectName; the page finds its widgets by it
    int x;
    int y;
    int width;  // combo box: fixed width; line edit: maximum width (or fixed, FixedWidth)
    int height; // fixed height, 0 for none
    int z;      // -1 for none
    int pointSize;
    int weight;
    const char *text; // label or caption text, initial line-edit text (not translated)
    const ValueMap *items;
    unsigned flags;
    int maxLength;
    const char *style; // style sheet, nullptr for none
    int maxVisibleItems;
};

constexpr WidgetRow Label(const char *name, const char *text, int x, int y, int pointSize = 10, int weight = 0,
                          unsigned flags = 0, const char *style = nullptr, int z = -1)
{
    return {WidgetKind::Label, name, x, y, 0, 0, z, pointSize, weight, text, nullptr, flags, 0, style, 0};
}

constexpr WidgetRow Edit(const char *name, const char *text, int x, int y, int width, int height, unsigned flags,
                         const char *style, int pointSize = 10, int weight = 0, int maxLength = 0)
{
    return {WidgetKind::LineEdit, name, x, y, width, height, -1, pointSize, weight, text, nullptr, flags,
            maxLength, style, 0};
}

constexpr WidgetRow Box(const char *name, int x, int y, const char *text = "", unsigned flags = 0)
{
    return {WidgetKind::FrequencyBox, name, x, y, 80, 25, -1, 10, 0, text, nullptr, flags, 0, nullptr, 0};
}

// Caption of a labeled box: the box's name with "_LineEdit" replaced by "_Caption".
constexpr WidgetRow LabeledBox(const char *name, const char *caption, int x, int y, int pointSize = 9)
{
    return {WidgetKind::LabeledBox, name, x, y, 80, 25, -1, pointSize, 0, caption, nullptr, 0, 0, nullptr, 0};
}

constexpr WidgetRow Combo(const char *name, int x, int y, int width, int z, const ValueMap *items, int height = 25,
                          unsigned flags = 0, int maxVisibleItems = 0)
{
    return {WidgetKind::ComboBox, name, x, y, width, height, z, 10, 0, nullptr, items, flags, 0, nullptr,
            maxVisibleItems};
}

constexpr WidgetRow Radio(const char *name, int x, int y)
{
    return {WidgetKind::RadioButton, name, x, y, 0, 0, -1, 10, 0, nullptr, nullptr, 0, 0, nullptr, 0};
}

constexpr WidgetRow ListButton(const char *name, int x, int y)
{
    return {WidgetKind::ListButton, name, x, y, 0, 0, 0, 10, 75, nullptr, nullptr, 0, 0, nullptr, 0};
}

// A widget or popup placed elsewhere on a page that otherwise shares another page's widgets.
struct Move {
    const char *name;
    int x;
    int y;
    int z = -1; // a combo box or label stacked anew; -1: as its row says
};

// A popup listing the peripherals on one bus, opened by its List button.
struct Popup {
    const char *name;
    const char *button;
    int x;
    int y;
    const char *names; // blank-separated, in list order
    int spacing = 4;   // between the names
    qreal z = 2;
};

// Exclusive radio buttons that stand for one setting; button i holds the map's value i.
struct RadioGroup {
    const char *name;
    Span<const char *> buttons;
    const ValueMap *values;
};

// A widget signal and the page slot it runs (SIGNAL/SLOT signatures without the prefix).
struct Connection {
    const char *widget;
    const char *signal;
    const char *slot;
};

// A tool tip set at construction and again on each language switch (text gets a line feed).
struct ToolTip {
    const char *widget;
    const char *text;
};

// ---- display ---------------------------------------------------------------------------------

// A frequency of the model, in MHz unless named otherwise.
enum class ClockValue {
    Zero,
    Sclk,
    SclkHalf,
    Ahb,
    Systick, // AHB / SysTick divider
    Apb1,
    Apb1Tmr,
    Apb2,
    Apb2Tmr,
    Apb3,
    Adc,
    Usb,
    Pll,
    PllHalf,
    PllQuarter,
    Hext,
    HickOut,  // HICK as the page routes it: 48 or 8 MHz
    LickKHz,
    LextKHz,
    LickMHz,
    Hick48,     // the 48 MHz HICK output
    HickRouted, // 48 MHz while the system clock takes it direct or the PLL takes HICK, else 8 MHz
    PllU,       // the PLL's U output: the VCO over pll_fu
};

enum class Limit {
    None,
    MaxSclk,     // the model's greatest system clock
    HalfMaxSclk, // the APB limit
    MaxApb,      // the APB limit of the kind's profile
    Fixed,
    FixedAndApb2, // the fixed limit, and never above the APB2 clock
};

// Page states a row can depend on.
enum class PageFlag {
    None,
    AdcEnabled,
    UsbEnabled,
    HextEnabled,
    LextEnabled,
    Can1Enabled,
    Can2Enabled,
    Can3Enabled,
    SclkFromPll, // the system clock takes the PLL
    I2sf5Enabled,
    UsbFs1Enabled, // the full-speed OTG controller is configured (the USB clock output's source)
    UsbHs1Enabled, // the high-speed OTG controller is configured
};

// One read-only box: its value with three decimals, red above its limit (raising the page's
// error when `error`), dark green within, grey while its peripheral is off.
struct DisplayRow {
    const char *box;
    ClockValue value;
    Limit limit;
    double fixedLimit;
    PageFlag greyUnless;
    bool error;
    double low = 0;            // red below it too, while the PLL mode is lowMode
    int lowMode = -1;          // -1: no lower bound
    bool whileEnabled = false; // a disabled widget shows nothing and counts for nothing
    const char *unit = nullptr; // a label's text: the number and this
    ClockValue judgedBy = ClockValue::Zero; // the clock its colour follows (Zero: the one it shows)
    bool plain = false;        // a label that shows its value in its own colour
    bool afterPllFu = false;   // written once the U output's divider is selected
};

// One option of the clock output selector (an option of value Zero with a value label is shown
// without a frequency).
struct ClockOutOption {
    const char *radio;
    const char *nameLabel;
    const char *valueLabel; // nullptr for "no clk"
    const char *toolTip;
    ClockValue value;
    bool kHz;
    PageFlag source; // None: always usable with a pin
    // Where a checked option whose source goes falls back: when the whole group is refreshed,
    // and when only its own row is (-1: it stays).
    int lostOnBlock = -1;
    int lostOnRow = -1;
    bool valueShown = true; // false: only the output's frequency shows the clock
};

// One clock output of a page that has several, each on a pin of its own: its radio group (button
// i is option i, and the model holds i), its two divider stages, its frequency label and caption,
// the tool tip its dividers carry while it has no pin, and the model fields it writes.
struct ClockOutGroup {
    const char *group;
    Span<ClockOutOption> options;
    const char *div1; // combo boxes; each caption is its name with "_ComboBox" as "_Caption"
    const char *div2;
    const char *output;
    const char *caption;
    const char *offTip;
    int ClockTreeModel::*select;
    int ClockTreeModel::*div1Field;
    int ClockTreeModel::*div2Field;
    int ClockTreeModel::*pin;
};

// A label, with its translated text, shown only while a clock is above a bound (the usage notes
// of the fastest settings).
struct ThresholdLabel {
    const char *label;
    const char *text;
    ClockValue value;
    double above;
};

// ---- check, peripheral clocks ----------------------------------------------------------------

enum class CheckStep {
    HextText,   // typed HEXT 4 to 25 while the HEXT pins are configured
    SclkText,   // typed system clock within 4 and the limit (`bound` where the text has its own)
    SclkLimit,  // the model's system clock
    Apb1Limit,
    Apb2Limit,
    Apb3Limit,  // above `bound`
    PllLimit,   // while the PLL text is enabled
    PllLowLimit, // below `bound`, while the PLL text is enabled and the PLL mode is `mode`
    UsbWarning, // USB on and not 48 MHz
    AdcWarning, // ADC on and above `bound`
    AdcAboveApb2Warning, // ADC on and faster than APB2
    SelectorClocks, // each configured selected clock: a typed one within its range, another within its limit
    FixedClockBoxes, // each fixed-clock box in use and not at its clock: asks to continue
    FactorTexts, // the typed PLL factors within their ranges, while the PLL feeds sclk in flexible mode
    FactorTextsInUse, // the typed PLL factors within their ranges, while anything takes the PLL
    Recompute,   // the tree recomputed for the selections and shown, before the limits are read
};

struct CheckRow {
    CheckStep step;
    const char *message; // a limit message gets " <limit>MHz" appended
    double bound = 0;    // the APB limits: 0 for half the system clock's
    int mode = -1;
};

struct IpClockRow {
    const char *names; // blank-separated, compared exactly
    ClockValue value;
};

// ---- design file -----------------------------------------------------------------------------

enum class Format {
    Int,
    Fixed1,
    Fixed6,
    BoxText, // the text of the setting's box as it stands (a typed selector clock)
};

enum SettingFlag : unsigned {
    KeptWithFreeRtos = 0x01, // a reset leaves it while FreeRTOS is on
    TextInput = 0x02,        // a line edit holding the value as text
    FactorText = 0x04,       // a prefixed factor input (FactorInput)
};

// One setting: design-file key, the widget or radio group that shows it, its value map and
// model field, and its default. A page that lacks the widget holds the default in the model
// and neither saves nor loads the key.
struct Setting {
    const char *key;
    const char *control;
    const ValueMap *map;
    int ClockTreeModel::*intField;
    double ClockTreeModel::*doubleField;
    Format format;
    double defaultValue;
    unsigned flags;
    bool ClockTreeModel::*flagField = nullptr; // a state the file records but the pin view sets
};

struct KeyValue {
    const char *key;
    double value;
};

// ---- selections ------------------------------------------------------------------------------

// One way a clock is in use: every named radio checked, the page flag set and, when options
// are given, a clock-output pin set with one of these options checked (bit n: option n). On a
// page of several clock outputs, `output` names the one (its index in the page's groups).
struct Clause {
    const char *radio;
    const char *radio2;
    PageFlag flag;
    unsigned clockOutOptions;
    int output = 0;
};

// The radios and boxes a page's rules name, with what they mean on every page.
struct PageNames {
    const char *pllFromHext;   // radio: the PLL takes HEXT
    const char *usbFromPll;    // radio: USB takes the PLL; nullptr: USB always does
    const char *rtcBox;        // the box of the RTC clock: LICK, LEXT or HEXT divided by rtcHextDivider
    int rtcHextDivider;        // 0: the model's rtcDiv, chosen in the page's RTC divider box
    const char *clockOutLabel; // the clock-output frequency
};

// ---- layouts ----------------------------------------------------------------------------------

// Where a widget stands, how it is stacked and whether it is shown, while a selector holds an item.
struct LayoutRow {
    const char *widget;
    int x;
    int y;
    int z; // -1: as it is
    bool shown;
};

struct Layout {
    const char *selector; // a combo box
    int index;
    Span<LayoutRow> rows;
};

// ---- PLL factors ------------------------------------------------------------------------------

enum class Factor {
    Ms, // PLL input / ms within 2 to 16 MHz
    Ns, // PLL input * ns / ms within the VCO range
};

// A factor typed with its prefix ("/12", "*72"): its range, what a file's value outside it loads
// as, the refusal, and the question that offers the model's correction.
struct FactorInput {
    const char *edit;
    const char *caption;
    const char *rangeCaption;
    char prefix;
    const char *pattern; // validator
    int low;
    int high;
    int fallback;
    int ClockTreeModel::*field;
    Factor factor;
    const char *rangeMessage;
    const char *question;
};

enum class RegisterFormula {
    MnConfig, // the M/N pages' configuration word
    FpFuConfig, // the M/N/FP/FU pages' word: ms, ns << 6, fp code << 16, fu code << 20, USB from the PLL
                // << 29, HEXT << 30
    ModeWord, // 0x80000000 | ns << 8 | ms << 4 | fr code
};

// A register word shown beside its caption while the caption is enabled.
struct RegisterText {
    const char *label;
    const char *box;
    const char *caption;
    RegisterFormula formula;
};

// ---- drawing ---------------------------------------------------------------------------------

enum class Draw {
    Frame, // (x1, y1) w x2 h y2, 2-pixel pen; the view's background item
    Rect,  // (x1, y1) w x2 h y2
    Line,
    Arrow, // 7 units or so, head size 10, ending at (x2, y2)
    Dot,
    Arc,
    MuxLeft,  // (x1, y1), height x2
    MuxRight, // (x1, y1), height x2
    Text,     // text at (x1, y1)
};

struct DrawRow {
    Draw kind;
    int x1;
    int y1;
    int x2;
    int y2;
    const char *text;
};

// A part of a drawing that some kinds share.
struct DrawRegion {
    Span<int> kinds;
    Span<DrawRow> rows;
};

// ---- peripheral clock selectors ----------------------------------------------------------------

// One source a peripheral can take: the clock it gives (shown in kHz when `kHz`, answered in MHz),
// the limit that shows it red and raises the page's error, and the page state it needs (a checked
// source whose state goes moves to `lostTo`). A source whose clock beyond the limit is only a
// warning shows red without raising the error; its caption, when named, follows the source.
struct SelectorSource {
    ClockValue value;
    Limit limit;
    double fixedLimit;
    bool kHz;
    PageFlag needs = PageFlag::None;
    int lostTo = -1;
    bool error = true;
    const char *caption = nullptr;
    // The clock the limit is read on when it is not the source's own (Zero: its own).
    ClockValue limitOn = ClockValue::Zero;
    // Its radio stays enabled without its source, looking grey: a click on it hands the peripheral
    // back to lostTo at once.
    bool keepsEnabled = false;
};

// A selector source whose clock is typed into the selector's box: choosing it puts `initialText`
// there (every time) and makes the box editable; the model keeps the number in `field`. A
// number outside low..high shows red on white, raises the page's error and fails the check.
struct TypedSource {
    int index;                    // the selector's button
    const char *initialText;      // translated
    const char *unitText;         // the unit label while the source is chosen
    double low;
    double high;
    double ClockTreeModel::*field;
    const char *message;          // the check's refusal
    // Set: the design file has no key for the typed clock; a design that opens with the source
    // chosen is told the clock starts again at initialText.
    const char *notKeptNote = nullptr;
};

// Radios that choose the clock of one peripheral: the group (its value map gives the model
// value of each button; a code the selector shows on another source's radio names that radio
// again after the sources) and the model field it writes, the box showing the chosen clock with a
// unit label that follows the source, the widgets enabled with the peripheral, and the peripheral
// itself, named as GetIPClock and the facade's setter name it. While the peripheral is not
// configured the part is grey and its box keeps its last value; with `boxIsClock` the box is
// emptied instead and GetIPClock answers the number the box shows (0 while it is empty).
struct PeripheralClock {
    const char *peripheral;
    const char *group;
    int ClockTreeModel::*field;
    bool ClockTreeModel::*enabled;
    const char *box;
    const char *unitLabel;
    Span<const char *> parts;
    Span<SelectorSource> sources;
    bool boxIsClock = false;
    // Set: while the peripheral is not configured its box is emptied and tells where to configure it.
    const char *offTip = nullptr;
    // Set: one source is typed into the box (which then is the clock GetIPClock answers).
    const TypedSource *typed = nullptr;
    // The check's message for a chosen clock beyond its source's limit (" <limit>MHz" appended).
    const char *limitMessage = nullptr;
    // A change of the selection is told to the pages as the peripheral's source change.
    bool announcesSource = false;
    // Set: a box that is the peripheral's clock keeps its last clock, greyed, while the peripheral
    // is not configured (it starts at "0").
    bool keepsClockWhileOff = false;
    // Set: a choice made while the peripheral is not configured shows its source's clock in the
    // box, which the display leaves as it is until the peripheral is configured.
    bool choiceShowsClockWhileOff = false;

    bool ReadsBox() const { return boxIsClock || typed; }
};

// A box that must show one clock (the USB high-speed PHY's 12 MHz crystal): it shows the typed
// HEXT while the HEXT pins are configured, "0" otherwise; while its peripheral is configured it is
// dark green at the clock, else red (an error and, in the check, a question); grey otherwise.
struct FixedClockBox {
    const char *box;
    Span<const char *> parts; // enabled with the box
    const char *hextPart;     // enabled with the HEXT pins alone
    PageFlag peripheral;      // the peripheral the box serves is configured
    double clock;
    Span<const char *> tips;  // the hint while not usable, one translated line each
    const char *question;
};

// ---- the page ---------------------------------------------------------------------------------

struct ClockPageSpec {
    Span<WidgetRow> widgets;   // in build order
    Span<const char *> lacks;  // rows of `widgets` this page does not build
    Span<Move> moves;
    Span<Popup> popups;
    Span<RadioGroup> radioGroups;
    Span<Connection> connections; // in connection order
    Span<ToolTip> toolTips;
    Span<ToolTip> retranslatedToolTips; // set by a language switch only
    Span<DisplayRow> display;
    Span<ClockOutOption> clockOut;
    Span<ClockOutGroup> clockOutGroups; // a page of several clock outputs, in place of clockOut
    // The ADC's enabling follows the clock output's (the M/N pages' order) rather than the LEXT's.
    bool adcStateAfterClockOut = false;
    // A refresh of the widget states ends with a display of the tree as the model holds it.
    bool statesEndWithDisplay = false;
    // The peripheral selectors' boxes are written before the APB dividers, not after the clock output.
    bool selectorsBeforeDividers = false;
    Span<ThresholdLabel> thresholdLabels;
    Span<CheckRow> checks;
    Span<CheckRow> checkTexts; // messages that differ from the checks rows
    Span<IpClockRow> ipClocks;
    Span<Setting> settings; // in save order
    Span<const char *> loadOrder;
    Span<const char *> resetOrder;
    Span<KeyValue> defaults; // defaults that differ from the settings rows
    Span<const char *> texts; // every further text the page translates
    PageNames names = {"pllrcs_RadioButton_0", "hicktousb_RadioButton_0", "rtc_LineEdit", 128, "clkoutclk_Label"};
    Span<Clause> hextInUse;
    Span<Clause> pllInUse;
    // HICK is routed undivided (48 MHz) when one holds, else as 8 MHz; empty: as the model holds it.
    Span<Clause> hick48;
    Span<const char *> pllParts; // enabled only while the PLL is in use
    Span<Layout> layouts;
    Span<FactorInput> factors;
    const RegisterText *registerText = nullptr;
    Span<PeripheralClock> peripheralClocks;
    // The USB high-speed controller clocks USB too (else only its fixed-clock box follows it).
    bool usbHs1Clocked = true;
    // A USB clock in use and not 48 MHz raises the page's error (else its label is only red).
    bool usbClockError = true;
    // Besides USB on the PLL, what else takes the PLL's U output (its divider is enabled then).
    Span<Clause> uOutputInUse;
    Span<FixedClockBox> fixedClockBoxes;
    // The system clock box locked (not from the PLL) and open with a plain 2-pixel solid frame
    // (else the outset frame of the typed inputs).
    bool sclkSolidFrame = false;
    // The corner radius of the system clock box once a typed clock is taken.
    int sclkTakenRadius = 6;
    // An edit whose typed HEXT or PLL factor is refused raises the page's error (else the error
    // stays as the last display left it: the tree still runs on the values it had).
    bool refusalRaisesError = true;
    // The lowest system clock a typed target may name; 0: only the limit bounds it (a target the
    // PLL cannot reach is told with the clock it became).
    double sclkTypedLow = 4.0;
    // A HEXT taken with Return seeks the PLL's factors for USB again while USB alone takes the PLL
    // (else the tree is recomputed on the factors it has).
    bool hextSeeksUsbClock = true;
    // USB switched on while the system clock is elsewhere takes the HEXT text whenever HEXT feeds
    // the PLL, whichever source USB has (else only while USB takes the PLL).
    bool usbOnTakesPllHext = false;
    // A converter switched on or off recomputes the tree (else only the widgets follow it).
    bool adcRecomputes = true;
    // Without a clock-output pin the sources every pin offers keep their value labels, greyed
    // (else they are emptied).
    bool clockOutValuesKept = false;
    // A language switch refreshes the first clock output only while its pin is set (else whatever
    // its pin).
    bool firstOutputRetranslatedWithPinOnly = false;
    // A typed PLL factor is held while its digits are the model's value as written (else while its
    // number equals it).
    bool factorsComparedAsText = false;

    bool Lacks(const char *name) const;
    // The message a check step shows on this page.
    const char *MessageOf(const CheckRow &check) const;
};

// The static drawing of a chip kind, region by region; empty for a kind without one.
QList<const DrawRegion *> DrawingOf(int chipKind);

// The PLL-multiplier pages.
const ClockPageSpec &C536ESpec();
const ClockPageSpec &V536ESpec();
const ClockPageSpec &C539Spec();
const ClockPageSpec &C570Spec();
// The PLL-mode pages.
const ClockPageSpec &C574Spec();
const ClockPageSpec &C610Spec();
const ClockPageSpec &E033Spec();
const ClockPageSpec &RX574Spec();
const ClockPageSpec &C620Spec();
const ClockPageSpec &C611Spec();
// The M/N/FR pages.
const ClockPageSpec &C618Spec();
const ClockPageSpec &V618Spec();
const ClockPageSpec &C650Spec();
const ClockPageSpec &C652Spec();
const ClockPageSpec &D240Spec();
// The M/N/FP/FU pages.
const ClockPageSpec &C512Spec();
const ClockPageSpec &C516Spec();
const ClockPageSpec &C680Spec();
const ClockPageSpec &C683Spec();
// The PLL mode and output divider choices of the PLL-mode pages.
extern const ValueMap kPllMode, kPllFr;

} // namespace clockspec
