/*
 * Supplies the constant tables (buttons, list items, checks, clock output options, in-use clauses)
 * and the small builders from which page specs are put together. The builders turn a few arguments
 * into rows and pass them to Kept, and names made on the way to KeptName, because a Span or a
 * const char * owns nothing and has to stay valid after the builder returns. Both stores only
 * grow, so call the builders when a page's table is made, not on each refresh. Tables refer to a
 * widget by its name string, so a renamed widget must be renamed in each table that mentions it.
 */
#include "ClockPageRows.h"

#include "clock/ClockTreeModel.h"

#include <QByteArray>

#include <deque>
#include <mutex>
#include <string>

namespace clockspec {

namespace {
// After /1 only even dividers follow, so item i above 0 is divider 2 * i: item 3 is /6 and item 15
// is /30.
const Choice kPllFpItems[] = {{"  /1", 1},   {"  /2", 2},   {"  /4", 4},   {"  /6", 6},   {"  /8", 8},   {"  /10", 10},
                              {"  /12", 12}, {"  /14", 14}, {"  /16", 16}, {"  /18", 18}, {"  /20", 20}, {"  /22", 22},
                              {"  /24", 24}, {"  /26", 26}, {"  /28", 28}, {"  /30", 30}};
// The U output's list keeps the register's code order: item 1 is /13, item 2 /12.
const Choice kPllFuItems[] = {{"  /11", 11}, {"  /13", 13}, {"  /12", 12}, {"  /14", 14},
                              {"  /16", 16}, {"  /18", 18}, {"  /20", 20}};
// The list starts at /2, so position and divider differ by two: item 0 is /2, item 14 is /16 and
// item 29 is /31.
const Choice kRtcDivItems[] = {
    {"  /2", 2},   {"  /3", 3},   {"  /4", 4},   {"  /5", 5},   {"  /6", 6},   {"  /7", 7},   {"  /8", 8},
    {"  /9", 9},   {"  /10", 10}, {"  /11", 11}, {"  /12", 12}, {"  /13", 13}, {"  /14", 14}, {"  /15", 15},
    {"  /16", 16}, {"  /17", 17}, {"  /18", 18}, {"  /19", 19}, {"  /20", 20}, {"  /21", 21}, {"  /22", 22},
    {"  /23", 23}, {"  /24", 24}, {"  /25", 25}, {"  /26", 26}, {"  /27", 27}, {"  /28", 28}, {"  /29", 29},
    {"  /30", 30}, {"  /31", 31}};
const Choice kClkoutDiv1Items[] = {{"  /1", 1}, {"  /2", 2}, {"  /3", 3}, {"  /4", 4}, {"  /5", 5}};
// Entry i has value i, which lets the maps further down take a shorter list by its count alone: 3
// entries are codes 0 to 2, 11 entries are codes 0 to 10.
const Choice kTwelveWay[] = {{"", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 4},  {"", 5},
                             {"", 6}, {"", 7}, {"", 8}, {"", 9}, {"", 10}, {"", 11}};
} // namespace

// The radio buttons of the selectors most pages draw alike.
const char *const kRtcSelRadios[3] = {"rtcsellick_RadioButton", "rtcsellext_RadioButton", "rtcselhext_RadioButton"};
const char *const kPllHextDivRadios[2] = {"pllhextdiv1_RadioButton", "pllhextdiv2_RadioButton"};
const char *const kPllRcsRadios[2] = {"pllrcshext_RadioButton", "pllrcshick_RadioButton"};
const char *const kSclkRadios[3] = {"sclkselecthext_RadioButton", "sclkselectpll_RadioButton", "sclkselecthick_RadioButton"};
const char *const kHickToSclkRadios[2] = {"hicktosclkdiv6_RadioButton", "hicktosclkdirect_RadioButton"};
const char *const kHickToUsbRadios[2] = {"hicktousb_RadioButton_0", "hicktousb_RadioButton_1"};
const char *const kClkoutRadios[12] = {
    "clkout_RadioButton_0", "clkout_RadioButton_1", "clkout_RadioButton_2", "clkout_RadioButton_3",
    "clkout_RadioButton_4", "clkout_RadioButton_5", "clkout_RadioButton_6", "clkout_RadioButton_7",
    "clkout_RadioButton_8", "clkout_RadioButton_9", "clkout_RadioButton_10", "clkout_RadioButton_11"};
const char *const kI2sf5Radios[4] = {"i2sf5clocksel_RadioButton_0", "i2sf5clocksel_RadioButton_1",
                                    "i2sf5clocksel_RadioButton_2", "i2sf5clocksel_RadioButton_3"};

const char *const kCanRadios[3] = {"canclockselhext_RadioButton", "canclockselpll_RadioButton",
                                   "canclockselpclk_RadioButton"};
namespace {
// Rows stand in the order of kCanRadios. The 1 in the HEXT row is the position of the PLL row,
// which takes over when the crystal is off, so reordering the rows means changing that number too.
const SelectorSource kCanSources[] = {
    {ClockValue::Hext, Limit::MaxSclk, 0, false, PageFlag::HextEnabled, 1, false, "canclockselname_Label_0",
     ClockValue::Zero, true},
    {ClockValue::Pll, Limit::MaxSclk, 0, false, PageFlag::None, -1, false},
    {ClockValue::Apb1, Limit::MaxSclk, 0, false, PageFlag::None, -1, false},
};
// The name of source 0 is absent because the HEXT row of kCanSources carries it, beside the flag
// that ties this source to the crystal.
const char *const kCanParts[] = {"canclocksel_Caption", "canclockselname_Label_1", "canclockselname_Label_2"};
} // namespace
// An empty `sources` selects kCanSources. The result refers to the rows it is given without owning
// them, so a page's own sources must be a static table or come from Kept.
PeripheralClock CanSelector(const char *box, Span<SelectorSource> sources)
{
    return {"CAN1", "canclocksel", &ClockTreeModel::can1ClockSelect, &ClockTreeModel::can1Enabled, box,
            "canclockunit_Label", span(kCanParts), sources.isEmpty() ? span(kCanSources) : sources, true};
}
// Only the address of kCanClockSel is taken, so it does not matter that the map is defined further
// down.
const Setting kCanSetting[1] = {
    {"canclocksel", "canclocksel", &kCanClockSel, &ClockTreeModel::can1ClockSelect, nullptr, Format::Int, 1, 0}};
// Two ways CAN1 can depend on the crystal: through the PLL, which counts only while the PLL itself
// runs from HEXT, or directly. Both also need CAN1 to be configured.
const Clause kCanHextInUse[2] = {
    {"canclockselpll_RadioButton", "pllrcshext_RadioButton", PageFlag::Can1Enabled, 0},
    {"canclockselhext_RadioButton", nullptr, PageFlag::Can1Enabled, 0},
};
const Clause kCanPllInUse[1] = {{"canclockselpll_RadioButton", nullptr, PageFlag::Can1Enabled, 0}};

// Patched reads a trailing * as "every name beginning so" and compares other entries whole.
// pllpclock_Label is listed by itself because it does not begin with pllfp.
const char *const kFpFuOutputs[4] = {"pllfp*", "pllpclock_Label", "pllcfg*", "pllfu*"};
const char *const kPhyCrystal[2] = {"usbhshext_Label", "usbhsphy*"};

const ToolTip kOscillatorToolTips[6] = {
    {"lick_LineEdit", CLOCK_TEXT("Low speed internal clock")},
    {"lick_Caption", CLOCK_TEXT("Low speed internal clock")},
    {"hick_LineEdit", CLOCK_TEXT("High speed internal clock")},
    {"hick_Caption", CLOCK_TEXT("High speed internal clock")},
    {"lext_Caption", CLOCK_TEXT("Low speed external crystal")},
    {"hext_Caption", CLOCK_TEXT("High speed external crystal")},
};

// Row i is output code i. `crystalLostTo` serves both crystal outputs, code 2 (LEXT) and code 4
// (HEXT), so a page cannot send the two to different codes through this builder. Code 0 has no
// source and therefore neither a frequency label nor a text.
Span<ClockOutOption> ClockOutFirst(int crystalLostTo, ClockValue hick)
{
    return Kept<ClockOutOption>({
        {"clkout_RadioButton_0", "clkoutname_Label_0", nullptr, nullptr, ClockValue::Zero, false, PageFlag::None},
        {"clkout_RadioButton_1", "clkoutname_Label_1", "clkoutvalue_Label_1", CLOCK_TEXT("Low speed internal clock"),
         ClockValue::LickKHz, true, PageFlag::None},
        {"clkout_RadioButton_2", "clkoutname_Label_2", "clkoutvalue_Label_2", CLOCK_TEXT("Low speed external crystal"),
         ClockValue::LextKHz, true, PageFlag::LextEnabled, crystalLostTo},
        {"clkout_RadioButton_3", "clkoutname_Label_3", "clkoutvalue_Label_3", CLOCK_TEXT("High speed internal clock"),
         hick, false, PageFlag::None},
        {"clkout_RadioButton_4", "clkoutname_Label_4", "clkoutvalue_Label_4", CLOCK_TEXT("High speed external crystal"),
         ClockValue::Hext, false, PageFlag::HextEnabled, crystalLostTo},
        {"clkout_RadioButton_5", "clkoutname_Label_5", "clkoutvalue_Label_5", CLOCK_TEXT("System clock"),
         ClockValue::Sclk, false, PageFlag::None},
    });
}
// Both fives are the code of the system clock output in ClockOutFirst.
const ClockOutOption kClockOutUsb[1] = {
    {"clkout_RadioButton_6", "clkoutname_Label_6", "clkoutvalue_Label_6", CLOCK_TEXT("USB clock"), ClockValue::Usb,
     false, PageFlag::UsbEnabled, 5, 5},
};
// kClockOutAdcToPll has rows for codes 8 and 9 on the same widgets, so joining both blocks into
// one list would give each of these codes two rows.
const ClockOutOption kClockOutPllHalves[2] = {
    {"clkout_RadioButton_8", "clkoutname_Label_8", "clkoutvalue_Label_8", CLOCK_TEXT("PLL clock / 2"),
     ClockValue::PllHalf, false, PageFlag::None},
    {"clkout_RadioButton_9", "clkoutname_Label_9", "clkoutvalue_Label_9", CLOCK_TEXT("PLL clock / 4"),
     ClockValue::PllQuarter, false, PageFlag::None},
};
const ClockOutOption kClockOutAdcToPll[4] = {
    {"clkout_RadioButton_7", "clkoutname_Label_7", "clkoutvalue_Label_7", CLOCK_TEXT("ADC clock"), ClockValue::Zero,
     false, PageFlag::AdcEnabled, 5, 5},
    {"clkout_RadioButton_8", "clkoutname_Label_8", nullptr, nullptr, ClockValue::Zero, false, PageFlag::None},
    {"clkout_RadioButton_9", "clkoutname_Label_9", nullptr, nullptr, ClockValue::Zero, false, PageFlag::None},
    {"clkout_RadioButton_10", "clkoutname_Label_10", "clkoutvalue_Label_10", CLOCK_TEXT("PLL clock"),
     ClockValue::Pll, false, PageFlag::None},
};

// The order matters: the three typed inputs are judged before Recompute derives the tree from
// them, and the system clock limit is judged on the recomputed tree. Patched finds a check by its
// step, so a page can replace one row without repeating the block.
Span<CheckRow> TypedInputChecks(CheckStep factors, double sclkBound)
{
    return Kept<CheckRow>({
        {CheckStep::HextText, CLOCK_TEXT("hext input error!")},
        {factors, nullptr},
        {CheckStep::SclkText, CLOCK_TEXT("sclk input error!"), sclkBound},
        {CheckStep::Recompute, nullptr},
        {CheckStep::SclkLimit, CLOCK_TEXT("Can not support sclk greater than")},
    });
}
// Belongs after TypedInputChecks, whose Recompute row brings the bus clocks up to date with what
// was typed.
Span<CheckRow> BusChecks(double apb1, double apb2)
{
    return Kept<CheckRow>({
        {CheckStep::Apb1Limit, CLOCK_TEXT("Can not support apb1clk greater than"), apb1},
        {CheckStep::Apb2Limit, CLOCK_TEXT("Can not support apb2clk greater than"), apb2},
    });
}
const CheckRow kApb3Check[1] = {{CheckStep::Apb3Limit, CLOCK_TEXT("Can not support apb3clk greater than"), 90}};
// The low limit applies in normal mode only; its 0 matches the index PllModeLayouts uses for that
// mode.
const CheckRow kPllChecks[2] = {
    {CheckStep::PllLimit, CLOCK_TEXT("Can not support pll clock greater than")},
    {CheckStep::PllLowLimit, CLOCK_TEXT("Can not support pll clock less than"), 16, 0},
};
const CheckRow kUsbCheck[1] = {
    {CheckStep::UsbWarning, CLOCK_TEXT("USB clock must be 48MHz. But the USB clock of current config is wrong.  "
                                       "please confirm whether to continue?")},
};
const CheckRow kAdc28Check[1] = {
    {CheckStep::AdcWarning, CLOCK_TEXT("The maximum ADC clock is 28 MHz. The currently configured ADC clock is "
                                       "wrong, please confirm whether to continue?"), 28},
};

// Bit n stands for clock output code n. Codes 8 and 9 are the halved and quartered PLL, so the
// mask is 256 + 512 = 768.
constexpr unsigned kPllOutputs = 1u << 8 | 1u << 9;
// The conditions within a row must hold together, and one matching row is enough. With the system
// clock on HICK, the PLL on HEXT and output code 8 chosen, the second row alone keeps HEXT in use.
// Bit 4 in the third row is the output code of HEXT itself.
const Clause kModeHextInUse[4] = {
    {"sclkselecthext_RadioButton", nullptr, PageFlag::None, 0},
    {"pllrcshext_RadioButton", nullptr, PageFlag::None, kPllOutputs},
    {nullptr, nullptr, PageFlag::None, 1u << 4},
    {"sclkselectpll_RadioButton", "pllrcshext_RadioButton", PageFlag::None, 0},
};
// The PLL's own source plays no part here: output code 9 keeps the PLL in use even when the system
// clock runs from HICK.
const Clause kModePllInUse[2] = {
    {"sclkselectpll_RadioButton", nullptr, PageFlag::None, 0},
    {nullptr, nullptr, PageFlag::None, kPllOutputs},
};

const RegisterText kMnFrRegister = {"crmpll_Label", "crmpll_LineEdit", "CRM_PLLCFG: ", RegisterFormula::MnConfig};
const char *const kMnFrPllParts[3] = {"pllfrCaption_Label", "pllfr_ComboBox", "pllclk_Label"};

const ValueMap kRtcDiv = {span(kRtcDivItems), 0, 0};
const ValueMap kClkoutDiv1 = {span(kClkoutDiv1Items), 0, 0};
// Code 5, the system clock, is both at position 5 and of value 5 in kTwelveWay, so the two numbers
// after the list agree.
const ValueMap kClkoutCodes10 = {{kTwelveWay, 11}, 5, 5};
const ValueMap kClkoutCodes11 = {span(kTwelveWay), 5, 5};
const ValueMap kI2sf5ClockSel = {{kTwelveWay, 4}, 0, -1};
const ValueMap kCanClockSel = {{kTwelveWay, 3}, 0, -1};

// A value no item offers (an odd fp, fu 15, 17 or 19) shows and stores the first item.
const ValueMap kPllFp = {span(kPllFpItems), 0, 0};
const ValueMap kPllFu = {span(kPllFuItems), 0, 0};

// With an 8 MHz input, ms may be 1 to 4: 8 / 4 = 2 MHz just meets the lower bound, while 8 / 5 =
// 1.6 MHz misses it.
const char *const kMnPllMsQuestion = CLOCK_TEXT("pll_ms input error, is it adjusted automatically?\nThe following "
                                                "condition must be met: \n2MHz <= pll_input / pll_ms <= 16MHz");
// With an 8 MHz input and ms 1, ns must be 63 to 150: 8 * 63 = 504 MHz and 8 * 150 = 1200 MHz. The
// typed range of 31 to 500 is wider, so a number inside that range can still raise this question.
const char *const kPllNs1200Question =
    CLOCK_TEXT("pll_ns input error, is it adjusted automatically?\n\nThe following condition must be met: "
               "\n500MHz <= pll_input * pll_ns / pll_ms <= 1200MHz");

Span<Popup> Popups(const BusLists &lists)
{
    // The four lists share one x and differ in the rest, so only `list` varies between the calls
    // below.
    const auto popup = [&lists](const char *name, const char *button, const BusList &list) {
        return Popup{name, button, lists.x, list.y, list.names, list.spacing, list.z};
    };
    return Kept<Popup>({
        popup("toapb1peripheral_List", "toapb1peripheral_List_Button", lists.apb1),
        popup("toapb1tmr_List", "toapb1tmr_List_Button", lists.apb1Tmr),
        popup("toapb2peripheral_List", "toapb2peripheral_List_Button", lists.apb2),
        popup("toapb2tmr_List", "toapb2tmr_List_Button", lists.apb2Tmr),
    });
}

// The same four rows, in the same order, as EditSlots would make for these two edits, but as a
// constant table.
const Connection kFactorConnections[4] = {
    {"pllms_LineEdit", "returnPressed()", "pllms_LineEdit_returnPressed()"},
    {"pllms_LineEdit", "textChanged(QString)", "pllms_LineEdit_textChanged(QString)"},
    {"pllns_LineEdit", "returnPressed()", "pllns_LineEdit_returnPressed()"},
    {"pllns_LineEdit", "textChanged(QString)", "pllns_LineEdit_textChanged(QString)"},
};

// Each call stores another copy, even of a name already kept. The returned pointer stays valid for
// the rest of the program.
const char *KeptName(std::string name)
{
    // Being local to the function, the lock and the store are created on first use, so static
    // tables in other source files may call this during their own initialization.
    static std::mutex guard;
    // A deque leaves its elements in place when it grows at the end. A vector would move the
    // strings, and a short string keeps its characters inside the object, so pointers handed out
    // earlier would dangle.
    static std::deque<std::string> kept;
    const std::lock_guard<std::mutex> lock(guard);
    kept.push_back(std::move(name));
    return kept.back().c_str();
}

namespace {
// Each widget's signals, each running the slot named after the widget with the signal's suffix.
struct NamedSignal {
    const char *signal;
    // Holds the slot's argument list as well: hext_LineEdit with "_returnPressed()" gives
    // hext_LineEdit_returnPressed().
    const char *slotSuffix;
};
// Rows come out widget by widget, each with all its signals. The slot name is a temporary and has
// to go through KeptName, whereas the widget and signal pointers are stored as given and must
// outlive the table.
Span<Connection> NamedSlots(std::initializer_list<const char *> widgets, std::initializer_list<NamedSignal> signals)
{
    std::vector<Connection> rows;
    for (const char *widget : widgets)
        for (const NamedSignal &named : signals)
            rows.push_back({widget, named.signal, KeptName(std::string(widget) + named.slotSuffix)});
    return Kept(std::move(rows));
}
} // namespace

// The widget column keeps `group` as passed; only the slot name is completed. Both "rtcsel" and
// "rtcsel_RadioButton" lead to rtcsel_RadioButton_checkSlot(bool).
Span<Connection> RadioSlots(const char *signal, std::initializer_list<const char *> groups)
{
    std::vector<Connection> rows;
    for (const char *group : groups) {
        std::string slot = group;
        const std::string radio = "_RadioButton";
        // The length is tested first because the subtraction is unsigned: for "rtcsel", 6 - 12
        // would wrap to a huge position and compare would throw.
        if (slot.size() < radio.size() || slot.compare(slot.size() - radio.size(), radio.size(), radio) != 0)
            slot += radio;
        rows.push_back({group, signal, KeptName(slot + "_checkSlot(bool)")});
    }
    return Kept(std::move(rows));
}

Span<Connection> IndexSlots(std::initializer_list<const char *> boxes)
{
    return NamedSlots(boxes, {{"currentIndexChanged(int)", "_currentIndexChanged(int)"}});
}

Span<Connection> EditSlots(std::initializer_list<const char *> edits)
{
    return NamedSlots(edits,
                      {{"returnPressed()", "_returnPressed()"}, {"textChanged(QString)", "_textChanged(QString)"}});
}

Span<Connection> ListSlots(std::initializer_list<const char *> buttons)
{
    return NamedSlots(buttons, {{"clicked()", "_checkSlot()"}});
}

// The two columns are counted separately: `sources` sets the number of names and `radios.ys` the
// number of buttons. `names.ys` needs an entry for each source, and `radioNames`, when not empty,
// one for each button; neither is checked.
Span<WidgetRow> SelectorWidgets(const char *group, const char *caption, int captionX, int captionY,
                                std::initializer_list<const char *> sources, Column names, Column radios,
                                Span<const char *> radioNames)
{
    std::vector<WidgetRow> rows;
    int i = 0;
    for (const char *source : sources) {
        const std::string name = std::string(group) + "name_Label_" + std::to_string(i);
        rows.push_back(Label(KeptName(name), source, names.x, names.ys.begin()[i]));
        ++i;
    }
    rows.push_back(Label(KeptName(std::string(group) + "_Caption"), caption, captionX, captionY));
    for (i = 0; i < int(radios.ys.size()); ++i) {
        const char *radio = radioNames.isEmpty()
            ? KeptName(std::string(group) + "_RadioButton_" + std::to_string(i))
            : radioNames.data[i];
        rows.push_back(Radio(radio, radios.x, radios.ys.begin()[i]));
    }
    return Kept(std::move(rows));
}

// Yields the names SelectorWidgets makes when it gets no `radioNames`, so the two must keep the
// same pattern. For "i2sf5clocksel" and 4 they are the names in kI2sf5Radios.
Span<const char *> SelectorRadios(const char *group, int count)
{
    std::vector<const char *> names;
    for (int i = 0; i < count; ++i)
        names.push_back(KeptName(std::string(group) + "_RadioButton_" + std::to_string(i)));
    return Kept(std::move(names));
}

// The caption comes first, so the result has count + 1 names: "canclocksel" and 3 give
// canclocksel_Caption, then canclockselname_Label_0 to canclockselname_Label_2.
Span<const char *> SelectorParts(const char *group, int count)
{
    std::vector<const char *> names{KeptName(std::string(group) + "_Caption")};
    for (int i = 0; i < count; ++i)
        names.push_back(KeptName(std::string(group) + "name_Label_" + std::to_string(i)));
    return Kept(std::move(names));
}

// Joined copies both blocks into a new table with the page's rows first; an empty `own` leaves
// just the two common rows.
Span<IpClockRow> IpClocks(Span<IpClockRow> own)
{
    static const IpClockRow kEveryPage[] = {{"WDT", ClockValue::LickMHz}, {"SysTick", ClockValue::Systick}};
    return Joined(own, span(kEveryPage));
}

Span<DisplayRow> Boxes(ClockValue value, Limit limit, std::initializer_list<const char *> boxes, double fixedLimit)
{
    std::vector<DisplayRow> rows;
    for (const char *box : boxes)
        rows.push_back({box, value, limit, fixedLimit, PageFlag::None, true});
    return Kept(std::move(rows));
}

// Ms divides and ns multiplies, hence the signs '/' and '*'. The patterns make the sign optional,
// so "/4" and "4" are both accepted. The captions are parameters because pages name these labels
// differently.
Span<FactorInput> PllFactors(const char *msCaption, const char *nsCaption, const char *msQuestion,
                             const char *nsQuestion)
{
    using M = ClockTreeModel;
    return Kept<FactorInput>({
        {"pllms_LineEdit", msCaption, "pllmsRange_Label", '/', "[\\/]?[0-9]+$", 1, 15, 1, &M::pllMs, Factor::Ms,
         kPllMsRangeText, msQuestion},
        {"pllns_LineEdit", nsCaption, "pllnsRange_Label", '*', "[*]?[0-9]+$", 31, 500, 31, &M::pllNs, Factor::Ns,
         kPllNsRangeText, nsQuestion},
    });
}

// Overwrites these three fields in place and leaves the rest of the spec alone, so it can be
// called from a patch given to Derived. Only the ns question varies by page; the ms question is
// fixed.
void SetMnFrPll(ClockPageSpec &s, const char *nsQuestion)
{
    s.pllParts = span(kMnFrPllParts);
    s.factors = PllFactors("pllmsCaption_Label", "pllnsCaption_Label", kMnPllMsQuestion, nsQuestion);
    s.registerText = &kMnFrRegister;
}

Span<Layout> PllModeLayouts(int y, int captionY, int rangeY, PllCaptions captions, int waitY)
{
    // 0 means "not given", so row 0 itself cannot be requested. With y at 330 the hidden boxes
    // wait on row 380 and the fr list on row 370.
    const int wait = waitY != 0 ? waitY : y + 50;
    const bool plain = captions == PllCaptions::Plain;
    const char *mult = plain ? "pllmult_Label" : "pllmultCaption_Label";
    const char *ms = plain ? "pllms_Label" : "pllmsCaption_Label";
    const char *ns = plain ? "pllns_Label" : "pllnsCaption_Label";
    const char *fr = plain ? "pllfr_Label" : "pllfrCaption_Label";
    // Both layouts list the same 14 widgets, so that switching modes undoes everything the other
    // mode set. A widget added to one must be added to the other, or it keeps its place and
    // visibility from the mode just left.
    const Span<LayoutRow> normal = Kept<LayoutRow>({
        {mult, 567, captionY, 1, true},           {"pllmult_ComboBox", 562, y, 1, true},
        {"pllmode_ComboBox", 425, y, 1, true},    {"pllmode_Label", 430, captionY, 1, true},
        {ms, 462, captionY, -1, false},           {"pllms_LineEdit", 450, wait, 0, false},
        {"pllmsRange_Label", 460, rangeY, -1, false}, {ns, 533, captionY, -1, false},
        {"pllns_LineEdit", 520, wait, 0, false}, {"pllnsRange_Label", 525, rangeY, -1, false},
        {fr, 605, captionY, -1, false},           {"pllfr_ComboBox", 590, wait - 10, 0, false},
        {"crmpll_Label", 440, 293, -1, false},    {"crmpll_LineEdit", 510, 290, -1, false},
    });
    // The mode box moves from x 425 to 375 to make room for the ms box at 450. The register's
    // label and box stay on rows 293 and 290 whatever `y` is.
    const Span<LayoutRow> flexible = Kept<LayoutRow>({
        {mult, 567, captionY, 0, false},          {"pllmult_ComboBox", 562, wait, 0, false},
        {"pllmode_ComboBox", 375, y, 1, true},    {"pllmode_Label", 380, y - 20, 1, true},
        {ms, 462, captionY, -1, true},            {"pllms_LineEdit", 450, y, 1, true},
        {"pllmsRange_Label", 460, rangeY, -1, true}, {ns, 533, captionY, -1, true},
        {"pllns_LineEdit", 520, y, 1, true},      {"pllnsRange_Label", 525, rangeY, -1, true},
        {fr, 605, captionY, -1, true},            {"pllfr_ComboBox", 590, y, 1, true},
        {"crmpll_Label", 440, 293, -1, true},     {"crmpll_LineEdit", 510, 290, -1, true},
    });
    // The numbers are the mode box's indexes, 0 for normal and 1 for flexible, so they follow the
    // order of its items.
    return Kept<Layout>({{"pllmode_ComboBox", 0, normal}, {"pllmode_ComboBox", 1, flexible}});
}

// `like` is a copy, so the page it came from is unchanged. The bus lists and peripheral clocks are
// replaced whole, not merged, while the widgets in `lacks` remain in the copied tables and are
// reported by Lacks.
ClockPageSpec Sister(ClockPageSpec like, Span<const char *> lacks, Span<Move> moves, const BusLists &lists,
                     Span<IpClockRow> ipClocks)
{
    like.lacks = lacks;
    like.moves = moves;
    like.popups = Popups(lists);
    like.ipClocks = ipClocks;
    return like;
}

// Names are compared whole: a pattern such as "usb*", which Patched understands, matches no widget
// here.
bool ClockPageSpec::Lacks(const char *name) const
{
    for (const char *lacking : lacks)
        if (qstrcmp(lacking, name) == 0)
            return true;
    return false;
}

// Rows of checkTexts replace only the wording, found by step with the first match winning; the
// bound still comes from `check`. The result can be null, as for the Recompute row, which has no
// text of its own.
const char *ClockPageSpec::MessageOf(const CheckRow &check) const
{
    for (const CheckRow &text : checkTexts)
        if (text.step == check.step)
            return text.message;
    return check.message;
}

} // namespace clockspec
