#pragma once

// Tables made from another page's: what a series' table file uses to list only where its page
// differs from the page it is drawn like.

#include "ClockPageSpec.h"
#include "ClockPageStyles.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace clockspec {

// A crystal as the pages draw it: its caption, its box (LextBox, HextBox) and its IN and OUT pins at
// the drawing's left edge, on rows inY and outY.
#define CLOCK_CRYSTAL(crystal, caption, captionX, captionY, box, inY, outY)                                     \
    Label(crystal "_Caption", caption, captionX, captionY), box,                                                 \
        Label(crystal "in_Label", "IN", 18, inY, 8, 0, 0, clockstyle::Pin),                                      \
        Label(crystal "out_Label", "OUT", 6, outY, 8, 0, 0, clockstyle::Pin)
// The LEXT box shows the crystal's 32.768 kHz; the HEXT box takes the crystal's clock as typed.
constexpr WidgetRow LextBox(int x, int y, int height)
{
    return Edit("lext_LineEdit", "32.768", x, y, 80, height, ReadOnly, clockstyle::InputA);
}
constexpr WidgetRow HextBox(int x, int y)
{
    return Edit("hext_LineEdit", "8", x, y, 80, 30, FixedWidth | NumberInput, clockstyle::InputG, 10, 75, 8);
}

// Blocks of the C512 page's widgets the pages drawn from it leave out (as `without` patterns): its
// PLL's P and U outputs with its configuration word, and the C516's high-speed PHY crystal.
extern const char *const kFpFuOutputs[4];
extern const char *const kPhyCrystal[2];

// A frequency box captioned with its name and unit ("dma (MHz)").
#define NAMED_BOX(name, x, y) LabeledBox(name "_LineEdit", name " (MHz)", x, y)

// The radio buttons of the selectors most pages draw alike, in their value order.
extern const char *const kRtcSelRadios[3];
extern const char *const kPllHextDivRadios[2];
extern const char *const kPllRcsRadios[2];
extern const char *const kSclkRadios[3];
extern const char *const kHickToSclkRadios[2];
extern const char *const kHickToUsbRadios[2];
// Clock output code i's button; a page takes the first as many as it has codes.
extern const char *const kClkoutRadios[12];

// The I2SF5 clock selector's buttons: pllp, sclk, hick, external.
extern const char *const kI2sf5Radios[4];

// The one CAN clock selector of the C610 and D240 pages: HEXT (only with the crystal; without it
// the PLL takes over), the PLL or the APB1 clock, red beyond the system clock's limit but stopping
// nothing; its box (`box`) is the clock. A configured CAN1 uses HEXT or the PLL when it takes them.
extern const char *const kCanRadios[3];
// A page that judges its CAN sources otherwise gives its own (hext, pll, pclk).
PeripheralClock CanSelector(const char *box, Span<SelectorSource> sources = {});
extern const Setting kCanSetting[1];
extern const Clause kCanHextInUse[2];
extern const Clause kCanPllInUse[1];

// The tool tips of the crystal and internal oscillator boxes every page shows.
extern const ToolTip kOscillatorToolTips[6];

// Clock output codes 0 to 5 (none, lick, lext, hick, hext, sclk) as every page with one clock output
// offers them: a lost crystal leaves the output on code `crystalLostTo` when the whole block is
// refreshed, and HICK shows `hick`.
Span<ClockOutOption> ClockOutFirst(int crystalLostTo, ClockValue hick);
// The M/N pages' codes 6 (USB) and 7 to 10 (ADC, two without a source, the PLL); a lost USB or ADC
// leaves the output on sclk.
extern const ClockOutOption kClockOutUsb[1];
extern const ClockOutOption kClockOutAdcToPll[4];
// The PLL-multiplier and PLL-mode pages' codes 8 and 9: the PLL halved and quartered.
extern const ClockOutOption kClockOutPllHalves[2];

// The check blocks most pages run: the typed inputs in order (HEXT, the PLL factors as `factors`
// says, the system clock within `sclkBound` or, 0, its limit), the tree recomputed from them and its
// system clock limit; APB1 and APB2 above their bounds (0: half the system clock's limit); APB3
// above 90 MHz; the PLL above the system clock's limit and, in normal mode, below 16 MHz; the
// questions of a USB clock off 48 MHz and of an ADC clock above 28 MHz.
Span<CheckRow> TypedInputChecks(CheckStep factors, double sclkBound = 0);
Span<CheckRow> BusChecks(double apb1, double apb2);
extern const CheckRow kApb3Check[1];
extern const CheckRow kPllChecks[2];
extern const CheckRow kUsbCheck[1];
extern const CheckRow kAdc28Check[1];

// What takes HEXT and the PLL on the PLL-mode pages, USB aside: the system clock on HEXT or on the
// PLL from HEXT, the PLL from HEXT on the clock output (PLL / 2 or / 4), HEXT on the clock output.
extern const Clause kModeHextInUse[4];
extern const Clause kModePllInUse[2];

// The M/N/FR pages' configuration word and the parts enabled only while the PLL is in use.
extern const RegisterText kMnFrRegister;
extern const char *const kMnFrPllParts[3];
// The M/N/FR PLL block on a page: those parts, that word and the typed factors, whose pll_ns question
// is `nsQuestion`.
void SetMnFrPll(ClockPageSpec &s, const char *nsQuestion);

// The lists of the four bus buttons (APB1 peripherals and timers, APB2 peripherals and timers), each
// opened by its List button: where they open (one x, each list's y) and what each lists.
struct BusList {
    int y;
    const char *names; // blank-separated, in list order
    int spacing = 4;
    qreal z = 2;
};
struct BusLists {
    int x;
    BusList apb1;
    BusList apb1Tmr;
    BusList apb2;
    BusList apb2Tmr;
};
Span<Popup> Popups(const BusLists &lists);

// A page's peripheral clocks (its own rows) and those every page answers alike: the watchdog on LICK,
// SysTick on its divider.
Span<IpClockRow> IpClocks(Span<IpClockRow> own);

// The connections of widgets whose slots are named after them: a radio group's (or a lone radio
// button's) `signal` runs "<group>_RadioButton_checkSlot(bool)", a combo box's index change
// "<box>_currentIndexChanged(int)", a line edit's Enter and every edit "<edit>_returnPressed()" and
// "<edit>_textChanged(QString)", a List button's click "<button>_checkSlot()".
Span<Connection> RadioSlots(const char *signal, std::initializer_list<const char *> groups);
Span<Connection> IndexSlots(std::initializer_list<const char *> boxes);
Span<Connection> EditSlots(std::initializer_list<const char *> edits);
Span<Connection> ListSlots(std::initializer_list<const char *> buttons);

// A peripheral clock selector as the pages draw it: the names of its sources in a column (source i's
// "<group>name_Label_i" at `names.x` and row `names.ys[i]`), its caption "<group>_Caption", then its
// buttons in a column ("<group>_RadioButton_i", or `radioNames` where they have names of their own).
struct Column {
    int x;
    std::initializer_list<int> ys;
};
struct Row {
    int y;
    std::initializer_list<int> xs;
};
Span<WidgetRow> SelectorWidgets(const char *group, const char *caption, int captionX, int captionY,
                                std::initializer_list<const char *> sources, Column names, Column radios,
                                Span<const char *> radioNames = {});

// A numbered selector's `count` buttons ("<group>_RadioButton_0" on), and the parts greyed with it:
// its caption and its `count` source names ("<group>name_Label_0" on).
Span<const char *> SelectorRadios(const char *group, int count);
Span<const char *> SelectorParts(const char *group, int count);

// Boxes that each show `value`, red above `limit` (`fixedLimit` for Limit::Fixed) and then an error.
Span<DisplayRow> Boxes(ClockValue value, Limit limit, std::initializer_list<const char *> boxes,
                       double fixedLimit = 0);

// The connections of the typed PLL factors: each takes Enter and every edit.
extern const Connection kFactorConnections[4];

// The typed ms (1 to 15) and ns (31 to 500) of the pages whose PLL takes factors: the captions the
// inputs are enabled with, and the questions that offer the model's correction.
Span<FactorInput> PllFactors(const char *msCaption, const char *nsCaption, const char *msQuestion,
                             const char *nsQuestion);

// The PLL-mode pages' two layouts of the PLL block: normal mode shows the multiplier; flexible mode
// the factors and the register, the mode box moved aside; hidden widgets wait below the block. `y`
// is the row of the boxes, `captionY` that of their captions (the mode box's caption stands 20 above
// it in flexible mode) and `rangeY` that of the factors' ranges; the captions are named
// "pllms_Label" and so on, or "pllmsCaption_Label". The hidden boxes wait on the row `waitY`
// (50 below the block unless given), the fr list 10 higher.
enum class PllCaptions { Plain, Suffixed };
Span<Layout> PllModeLayouts(int y, int captionY, int rangeY, PllCaptions captions, int waitY = 0);

// ---- tables made from another page's -----------------------------------------------------------

// What names a row within its table.
inline std::string KeyOf(const WidgetRow &row) { return row.name; }
inline std::string KeyOf(const Connection &row) { return std::string(row.widget) + ' ' + row.signal; }
inline std::string KeyOf(const DisplayRow &row) { return row.box; }
inline std::string KeyOf(const Setting &row) { return row.key; }
inline std::string KeyOf(const Popup &row) { return row.name; }
inline std::string KeyOf(const RadioGroup &row) { return row.name; }
inline std::string KeyOf(const CheckRow &row) { return std::to_string(int(row.step)); }
inline std::string KeyOf(const IpClockRow &row) { return row.names; }
inline std::string KeyOf(const ClockOutOption &row) { return row.radio ? row.radio : ""; }
inline std::string KeyOf(const char *row) { return row; }

// Rows built once and kept for the program's life.
template <typename T>
Span<T> Kept(std::vector<T> rows)
{
    static std::mutex guard;
    static std::deque<std::vector<T>> kept;
    const std::lock_guard<std::mutex> lock(guard);
    kept.push_back(std::move(rows));
    return {kept.back().data(), int(kept.back().size())};
}

// A page's table made from another page's (`base`): the rows named in `without` left out ("usb*":
// every row whose name begins so, a block the page has none of), then
// each own row in turn either takes the place of the base row of its key or, when there is none,
// follows the own row placed before it (the first own row: at the start). A series thus lists
// only where it differs from the page it is drawn like.
template <typename T>
Span<T> Patched(Span<T> base, Span<const char *> without, Span<T> own)
{
    // Each key made once: the tables run to hundreds of rows, and a key per comparison made the
    // first page of a series cost as much as its widgets.
    std::vector<T> rows;
    std::vector<std::string> keys;
    for (const T &row : base) {
        std::string key = KeyOf(row);
        bool left = false;
        for (const char *name : without) {
            const size_t length = std::strlen(name);
            left = left || key == name
                || (length > 0 && name[length - 1] == '*' && key.compare(0, length - 1, name, length - 1) == 0);
        }
        if (!left) {
            rows.push_back(row);
            keys.push_back(std::move(key));
        }
    }
    int at = -1;
    for (const T &row : own) {
        std::string key = KeyOf(row);
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (found != keys.end()) {
            at = int(found - keys.begin());
            rows[at] = row;
        } else {
            rows.insert(rows.begin() + (++at), row);
            keys.insert(keys.begin() + at, std::move(key));
        }
    }
    return Kept(std::move(rows));
}

// A page drawn like another (`like`) on a drawing of its own: the widgets it lacks, where its widgets
// stand elsewhere, its bus lists and what clocks its peripherals; everything else is `like`'s.
ClockPageSpec Sister(ClockPageSpec like, Span<const char *> lacks, Span<Move> moves, const BusLists &lists,
                     Span<IpClockRow> ipClocks);

// A page's tables: another page's (`base`) as `patch` changes them.
template <typename Patch>
ClockPageSpec Derived(ClockPageSpec base, Patch patch)
{
    patch(base);
    return base;
}

// Blocks' rows one after the other (a shared block's followed by a page's own).
template <typename T, typename... More>
Span<T> Joined(Span<T> first, Span<T> then, More... more)
{
    std::vector<T> rows(first.begin(), first.end());
    rows.insert(rows.end(), then.begin(), then.end());
    if constexpr (sizeof...(more) > 0)
        return Joined(Kept(std::move(rows)), more...);
    else
        return Kept(std::move(rows));
}

// Where a widget of a shared block stands on one series' drawing.
struct Place {
    const char *name;
    int x;
    int y;
};

// A name made for a row (a slot, a widget of a numbered row), kept for the program's life.
const char *KeptName(std::string name);

// Widgets standing in a column (as Place or Move rows): names[i] at column.x on row column.ys[i].
template <typename T>
Span<T> InColumn(std::initializer_list<const char *> names, Column column)
{
    std::vector<T> rows;
    for (int i = 0; i < int(names.size()); ++i)
        rows.push_back({names.begin()[i], column.x, column.ys.begin()[i]});
    return Kept(std::move(rows));
}

// Widgets standing in a row (as Place or Move rows): names[i] on row.y at row.xs[i].
template <typename T>
Span<T> InRow(std::initializer_list<const char *> names, Row row)
{
    std::vector<T> rows;
    for (int i = 0; i < int(names.size()); ++i)
        rows.push_back({names.begin()[i], row.xs.begin()[i], row.y});
    return Kept(std::move(rows));
}

// The clock output's options standing in a column (as Place or Move rows): option codes[i] has its
// button at radios.x on row radios.ys[i], its name and frequency labels at nameX and valueX on row
// labelYs[i].
template <typename T>
Span<T> ClockOutColumn(std::initializer_list<int> codes, Column radios, int nameX, int valueX,
                       std::initializer_list<int> labelYs)
{
    std::vector<T> rows;
    for (int i = 0; i < int(codes.size()); ++i) {
        const std::string code = std::to_string(codes.begin()[i]);
        const int labelY = labelYs.begin()[i];
        rows.push_back({KeptName("clkout_RadioButton_" + code), radios.x, radios.ys.begin()[i]});
        rows.push_back({KeptName("clkoutname_Label_" + code), nameX, labelY});
        rows.push_back({KeptName("clkoutvalue_Label_" + code), valueX, labelY});
    }
    return Kept(std::move(rows));
}

// A widget table made from another page's (as above), its shared widgets placed anew.
inline Span<WidgetRow> Patched(Span<WidgetRow> base, Span<const char *> without, Span<WidgetRow> own,
                               Span<Place> places)
{
    const Span<WidgetRow> rows = Patched(base, without, own);
    auto *placed = const_cast<WidgetRow *>(rows.data);
    for (const Place &place : places)
        for (int i = 0; i < rows.count; ++i)
            if (std::strcmp(placed[i].name, place.name) == 0) {
                placed[i].x = place.x;
                placed[i].y = place.y;
            }
    return rows;
}

} // namespace clockspec
