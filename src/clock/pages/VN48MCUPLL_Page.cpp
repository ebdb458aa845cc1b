// The rules of the clock pages that decide by their selections: what their slots run, the
// setters the facade relays, the display, enabling, reset and load. A page's tables name the
// radios and widgets these rules read; the page bases add only what their PLL block needs.
#include "VN48MCUPLL.h"

#include "ClockPageStyles.h"
#include "services/MessageService.h"
#include "clock/ClockKindProfile.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/WidgetStyles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

using namespace clockspec;

namespace {
// Unlike the LEXT style below, this one also sets a white background; the rest of the two styles
// is the same.
const char *const HextOffStyle =
    "QLineEdit{background: rgb(255, 255, 255);border-style: outset; border-width: 2px; border-color: "
    "gray;border-radius:1px;padding:1px 2px;;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, "
    "60); font-size:12px; border: none; border-radius:10px; }";
const char *const LextOffStyle =
    "QLineEdit{border-style: outset; border-width: 2px; border-color: gray;border-radius:1px;padding:1px "
    "2px;;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; border: "
    "none; border-radius:10px; }";
const char *const ClockOutOffTip = "Clock output, Need to enable in \"Pin out Configuration--CRM\".";
const char *const FreeRtosTip = "When FREERTOS is activated, this option is invalid.";
// SetSclkInputLook paints the system clock box with these: green while its text is the clock the
// model holds, or right after the PLL is chosen, yellow while the typed text differs from the
// model, white while the box is off.
const char *const SclkWhite = "rgb(255, 255, 255)";
const char *const SclkGreen = "rgb(152, 251, 152)";
const char *const SclkYellow = "rgb(255, 255, 225)";

// Clock-output options named by the rules below.
enum Option { NoClk, Lick, Lext, Hick, Hext, Sclk, Usb, AdcClk, PllHalf, PllQuarter };

// The two factor styles differ in the border colour alone: blue while the PLL is in use, gray
// while it is not. UpdatePllPart picks between them.
const char *const FactorOnStyle = "border-style: outset; border-width: 1px; border-color: rgb(0, 176, "
                                  "240);border-radius:1px;padding:1px 2px;";
const char *const FactorOffStyle = "border-style: outset; border-width: 1px; border-color: "
                                   "gray;border-radius:1px;padding:1px 2px;";

void EnableCombo(CustomComboBox1 *combo, bool on);

// A combo box through its own enabling, which restyles it; any other widget as it is.
void Enable(QWidget *widget, bool on)
{
    // qobject_cast gives null for a null widget, which then fails the second test as well. Callers
    // can therefore hand over the result of Part() for a widget the page may lack, without
    // checking it first.
    if (auto *combo = qobject_cast<CustomComboBox1 *>(widget))
        EnableCombo(combo, on);
    else if (widget)
        widget->setEnabled(on);
}

// The combo box restyles itself on every call; once in a state it is left alone.
void EnableCombo(CustomComboBox1 *combo, bool on)
{
    // A new combo box is already enabled, so comparing the state alone would skip its first call
    // and leave it unstyled. The property records that one styled call has been made.
    static const char *const Styled = "clockPageStyled";
    if (!combo || (combo->isEnabled() == on && combo->property(Styled).toBool()))
        return;
    // The call goes through the CustomComboBox1 pointer, not a QWidget one, so that the class's
    // own enabling is the one that runs. Enable() casts for the same reason.
    combo->setEnabled(on);
    combo->setProperty(Styled, true);
}

// Counts a stretch of settings the page applies itself.
struct QuietScope {
    // Holds a reference to the page's counter, so scopes may nest: the count is back at its old
    // value when the outermost one ends, whichever return path is taken. While it is above zero,
    // ReadHextInput refuses a bad value without a message.
    explicit QuietScope(int &depth) : depth(depth) { ++depth; }
    ~QuietScope() { --depth; }
    int &depth;
};

// Gives three decimals, so 48 becomes "48.000". The text also serves for comparison: ReadSclkInput
// and SclkTextChanged treat two clocks as equal when their texts match, so 72.0004 and 72 count as
// the same clock.
QString Mhz(double value)
{
    return QString::number(value, 'f', 3);
}
} // namespace


void VN48MCUPLL::Construct()
{
    // Dereferences spec, so the page's tables must be set before this runs.
    BuildWidgets(*spec);
}

// Finishes the page once its widgets exist. The defaults go in before the widgets are connected.
// The recomputation in InitDefaults can raise the pending flags, so they are cleared after it and
// before the debounce timer starts; otherwise the page could announce its own defaults as changes.
void VN48MCUPLL::FinishConstruct()
{
    // The boxes every page of the group builds beside its tables.
    if (auto *wdt = PartAs<QLineEdit>("towdt_LineEdit")) {
        wdt->setText(QStringLiteral("40"));
        SetLineEditTextColor(wdt, Qt::darkGreen);
    }
    if (auto *range = PartAs<QLabel>("sclkrange_Label"))
        range->setText(QStringLiteral("(4 - ") + QString::number(model.GetMaxSclk()) + QLatin1Char(')'));
    ApplyToolTips();
    for (const char *div : {"clockoutdiv_ComboBox", "clockoutdiv1_ComboBox", "clockoutdiv2_ComboBox"})
        if (QWidget *combo = Part(div))
            combo->setToolTip(PageText(ClockOutOffTip) + QLatin1Char('\n'));
    for (const ClockOutGroup &group : spec->clockOutGroups)
        for (const char *div : {group.div1, group.div2})
            if (QWidget *combo = Part(div))
                combo->setToolTip(PageText(group.offTip) + QLatin1Char('\n'));
    InitDefaults();
    ConnectWidgets();
    clockChangedPending = false;
    usbSourceChangedPending = false;
    i2sf5SourceChangedPending = false;
    StartDebounceTimer();
    Built();
}

// Puts the page into its first state. Many flags exist twice, once on the page for enabling and
// once in the model for the calculation, and both copies are cleared together here.
// UpdateEnabledParts reads those flags, so it follows them, and the recomputation comes last.
void VN48MCUPLL::InitDefaults()
{
    const QuietScope quiet(settingQuietly);
    freeRtosEnabled = hextEnabled = lextEnabled = lextBypass = hextBypass = false;
    model.lextBypass = model.hextBypass = model.lextEnabled = model.hextEnabled = false;
    model.pllMode = FixedPllMode();
    ApplyDefaults(spec->resetOrder, false);
    usbEnabled = model.usbEnabled = false;
    clockOutPin = model.clkoutPin = 0;
    // The pin of a group is a pointer to a model member, so the group's table row names the field
    // and the model holds the number. Zero means that no pin carries this output.
    for (const ClockOutGroup &group : spec->clockOutGroups)
        model.*group.pin = 0;
    adc1Enabled = adc2Enabled = adc3Enabled = adcEnabled = model.adcEnabled = false;
    UpdateEnabledParts();
    RecomputeAndShow();
}

int VN48MCUPLL::FixedPllMode() const
{
    // The M/N kinds have no multiplier mode: their factors always run the PLL.
    return model.Profile().isMn() ? 1 : 0;
}

// Applies the same reset order as InitDefaults, but does not itself clear the crystal, USB and ADC
// flags or the clock output pins. Those arrive through the setters, and the page goes on with what
// they last said.
void VN48MCUPLL::ResetToDefaults()
{
    const QuietScope quiet(settingQuietly);
    model.pllMode = FixedPllMode();
    ApplyDefaults(spec->resetOrder, true);
    UpdateEnabledParts();
    RecomputeAndShow();
}

// Holds back the HEXT range message while the caller works through several changes. Holds are
// counted: after two holds, the first release takes the count from 2 to 1 and returns, and the
// second reaches 0 and goes on. A release without a hold does nothing.
void VN48MCUPLL::HoldQuestions(bool hold)
{
    if (hold) {
        ++questionsHeld;
        return;
    }
    // The order of the tests matters. The count is tested for zero before it is decremented, so it
    // cannot go negative, and questionHeldBack is looked at once the last hold is gone. Without a
    // question held back there is nothing to check again.
    if (questionsHeld == 0 || --questionsHeld > 0 || !questionHeldBack)
        return;
    questionHeldBack = false;
    // With no hold left, this repeats the validation, so a HEXT value that is still bad now gets
    // its message, and one mended in the meantime passes silently.
    RecomputeAndShow();
    // As at an opening: a HEXT only the ERTC takes is told by the ERTC box.
    if (!HextInUse())
        UpdateRtcDisplay();
}

void VN48MCUPLL::LoadFromValues(const QHash<QString, QString> &values)
{
    // A design file without the clock element (one that holds only its chip) opens with the
    // page as it stands, as it always has; an element, even an empty one, is read key by key.
    if (!values.contains(ElementPresentKey()))
        return;
    {
        // The braces end this scope before the checks below. If it lasted to the end of the
        // method, ReadHextInput would still count as quiet and a bad HEXT in the design would go
        // unreported.
        const QuietScope quiet(settingQuietly);
        LoadSettings(values);
        UpdateEnabledParts();
        UpdateRtcDisplay();
    }
    // A HEXT only the ERTC takes is judged by the ERTC box alone, once the design stands.
    if (!HextInUse())
        UpdateRtcDisplay();
    // Checked once every value of the design stands.
    RecomputeAndShow();
    // A design's clocks are told to its pages, restored meanwhile, even where they are the ones
    // told before.
    toldClocks.clear();
    // A second quiet stretch, which lasts until the method returns and covers the noting of what
    // changed.
    const QuietScope quiet(settingQuietly);
    NoteChangedSettings(values);
}

// Sets the page's texts again after a language change. The tips of greyed widgets are written by
// the enabling methods, so these run again with the states unchanged, which fetches the texts
// through PageText once more.
void VN48MCUPLL::RetranslatePage()
{
    for (const Popup &popup : spec->popups)
        if (auto *button = PartAs<QPushButton>(popup.button))
            button->setText(PageText("List"));
    // These go through SetCrystalInputEnabled, which writes the tip of the crystal's box for its
    // present state.
    UpdateHextPart();
    UpdateLextPart();
    // Every tool tip the page was built with, in the new language: none is left in the old one.
    ApplyToolTips();
    for (const ToolTip &tip : spec->retranslatedToolTips)
        if (QWidget *widget = Part(tip.widget))
            widget->setToolTip(PageText(tip.text) + QLatin1Char('\n'));
    // The block call sets the options by their table rows and the pin; the USB row is then set
    // again by whether USB is in use, in the same order as in UpdateEnabledParts.
    SetClockOutPartEnabled(clockOutPin != 0);
    if (clockOutPin != 0)
        SetClockOutRowEnabled(Usb, usbEnabled, usbEnabled);
    for (int i = 0; i < spec->clockOutGroups.count; ++i) {
        const ClockOutGroup &group = spec->clockOutGroups.data[i];
        const bool on = model.*group.pin != 0;
        // Some pages leave the first output as it is while it has no pin; index 0 is that output,
        // and the others are refreshed either way.
        if (i == 0 && !on && spec->firstOutputRetranslatedWithPinOnly)
            continue;
        SetOutputEnabled(GroupOutput(group), on);
    }
    // The selectors' states again, with their off tips in the new language.
    UpdatePeripheralClockParts();
    // Item 1 is the one SetFreeRtosEnabled greys, so finding it disabled is the sign that its tip
    // is showing and needs the new language.
    if (auto *combo = PartAs<CustomComboBox1>("systicdiv_ComboBox"))
        if (auto *items = qobject_cast<QStandardItemModel *>(combo->model()))
            if (items->item(1) && !items->item(1)->isEnabled())
                items->item(1)->setToolTip(PageText(FreeRtosTip));
}

// ---- the setters the facade relays -----------------------------------------------------------------

void VN48MCUPLL::SetAdcEnable(int index, bool enable)
{
    // The index must be 0, 1 or 2, for ADC1 to ADC3. An unchanged flag returns early, which spares
    // the page a recomputation.
    bool *flags[] = {&adc1Enabled, &adc2Enabled, &adc3Enabled};
    if (*flags[index] == enable)
        return;
    *flags[index] = enable;
    // The converters share one enabled state: with ADC1 and ADC2 on, turning ADC1 off leaves
    // adcEnabled true. UpdateAdcPart reads it, so it is set before the parts are updated.
    adcEnabled = model.adcEnabled = adc1Enabled || adc2Enabled || adc3Enabled;
    UpdateEnabledParts();
    // A page that selects the ADC clock stores the selection as the selector's slot would.
    if (const PeripheralClock *selector = PeripheralClockOf(QStringLiteral("ADC1")))
        PeripheralClockToggled(selector->group);
    else if (spec->adcRecomputes)
        RecomputeAndShow();
}

// Turns the USB clock on or off. The flags are set first, because UpdateEnabledParts and the USB
// display both depend on them.
void VN48MCUPLL::SetUsbEnabled(bool enable)
{
    if (usbEnabled == enable)
        return;
    usbEnabled = model.usbEnabled = enable;
    UpdateEnabledParts();
    // When the system clock does not run from the PLL, the PLL is free to serve USB, so the model
    // may pick new factors for the USB clock. When the system clock does use the PLL, its factors
    // must stay, and a plain recomputation works out what USB gets from them.
    if (enable && !SclkFromPll() && (UsbFromPll() || spec->usbOnTakesPllHext)) {
        if (!ReadHextIfPllFromHext())
            return;
        model.UpdateUSBClock();
        // UpdateUSBClock may have changed the PLL factors in the model, so the PLL widgets are
        // brought into line before the clocks are shown.
        SyncPllWidgets();
        UpdateClockDisplay();
    } else {
        RecomputeAndShow();
    }
    usbSourceChangedPending = true;
    PublishSoon();
}

// Folds the two controllers into the one USB state of the clock tree. High speed counts where the
// page's table says it takes this clock: with full speed off and high speed on, USB turns on if
// usbHs1Clocked is set and stays off otherwise.
void VN48MCUPLL::SetUsbOtgEnabled(bool fullSpeed, bool highSpeed)
{
    if (usbOtgFs1Enabled == fullSpeed && usbOtgHs1Enabled == highSpeed)
        return;
    usbOtgFs1Enabled = fullSpeed;
    usbOtgHs1Enabled = highSpeed;
    const bool inUse = fullSpeed || (spec->usbHs1Clocked && highSpeed);
    // A change of the shared state goes through SetUsbEnabled, which updates the parts and clocks
    // itself. Both controller flags are already stored by then, so it sees the new pair.
    if (inUse != usbEnabled) {
        SetUsbEnabled(inUse);
        return;
    }
    // USB stays as it was: only what follows each controller (the USB clock output, a PHY box).
    UpdateEnabledParts();
    UpdateClockDisplay();
}

// While FreeRTOS is on, the second item of the SysTick divider cannot be chosen. The flag is kept
// even if the page has no such combo box or item.
void VN48MCUPLL::SetFreeRtosEnabled(bool enable)
{
    if (freeRtosEnabled == enable)
        return;
    freeRtosEnabled = enable;
    auto *combo = PartAs<CustomComboBox1>("systicdiv_ComboBox");
    auto *items = combo ? qobject_cast<QStandardItemModel *>(combo->model()) : nullptr;
    if (!items || !items->item(1))
        return;
    if (enable) {
        items->item(1)->setEnabled(false);
        items->item(1)->setToolTip(PageText(FreeRtosTip));
        // Item 1 may have been the current one, and disabling an item does not deselect it, so the
        // box is moved to the first item. Turning FreeRTOS off again makes item 1 available but
        // does not bring back the earlier choice.
        combo->setCurrentIndex(0);
    } else {
        items->item(1)->setEnabled(true);
        items->item(1)->setToolTip(QString());
    }
}

// A pin of 0 means the clock output is not connected. The page's copy drives the enabling and the
// display, so it is set before UpdateEnabledParts; the model's copy is set before the
// recomputation.
void VN48MCUPLL::SetClockOutPinNumber(int pin)
{
    clockOutPin = pin;
    UpdateEnabledParts();
    model.clkoutPin = pin;
    RecomputeAndShow();
}

// Turning HEXT off must also move away what ran from it. UpdateEnabledParts moves the RTC through
// UpdateHextPart, and the block below moves the PLL and the system clock. The model fields are
// written beside the radios, so the recomputation does not depend on what the radios' signals do.
void VN48MCUPLL::SetHextEnabled(bool enable)
{
    hextEnabled = model.hextEnabled = enable;
    UpdateEnabledParts();
    if (!enable) {
        // Nothing may stay on the missing crystal.
        if (PllFromHext()) {
            // The PLL moves first. If the system clock then goes to the PLL below, that PLL no
            // longer depends on the missing crystal.
            GroupButton("pllrcs", 1)->setChecked(true);
            model.pllSource = 1;
        }
        if (SclkFromHext()) {
            // A clock output that already uses the PLL keeps it running, so the system clock joins
            // it with select 1. Otherwise the system clock falls back to HICK with select 2.
            if (ClockOutputOnPll()) {
                PartAs<QRadioButton>("sclkselectpll_RadioButton")->setChecked(true);
                model.sclkSelect = 1;
            } else {
                PartAs<QRadioButton>("sclkselecthick_RadioButton")->setChecked(true);
                model.sclkSelect = 2;
            }
        }
    }
    RecomputeForSclkSource();
    UpdateRtcDisplay();
    UpdateClockDisplay();
}

// Bypass changes which crystal pins are in use and no frequency, so the parts are updated without
// a recomputation.
void VN48MCUPLL::SetHextBypassed(bool bypass)
{
    hextBypass = model.hextBypass = bypass;
    UpdateEnabledParts();
}

// LEXT can be the RTC's source, and UpdateLextPart moves the RTC to its first source when LEXT
// goes away. That is why the RTC box is refreshed after the parts and not before.
void VN48MCUPLL::SetLextEnabled(bool enable)
{
    lextEnabled = model.lextEnabled = enable;
    UpdateEnabledParts();
    UpdateRtcDisplay();
    UpdateClockDisplay();
}

void VN48MCUPLL::SetLextBypassed(bool bypass)
{
    lextBypass = model.lextBypass = bypass;
    UpdateEnabledParts();
}

// ---- selections ---------------------------------------------------------------------------------------

bool VN48MCUPLL::Checked(const char *radio) const
{
    // A null name, or a radio the page does not have, counts as not checked, so table rows may
    // leave their radio empty.
    const QRadioButton *button = radio ? PartAs<QRadioButton>(radio) : nullptr;
    return button && button->isChecked();
}

bool VN48MCUPLL::ClkoutChecked(int option) const
{
    return OptionChecked(SingleOutput(), option);
}

// Tests one condition row. The two radios and the flag must all hold where they are given, and a
// field left empty puts no demand. A row with nothing but empty fields therefore holds.
bool VN48MCUPLL::Holds(const Clause &clause) const
{
    if (clause.radio && !Checked(clause.radio))
        return false;
    if (clause.radio2 && !Checked(clause.radio2))
        return false;
    if (clause.flag != PageFlag::None && !PageFlagOf(clause.flag))
        return false;
    if (clause.clockOutOptions == 0)
        return true;
    // An output index outside the group table means the single clock output. On a page without
    // groups the count is 0, so index 0 also refers to the single one.
    const OutputView out = clause.output < spec->clockOutGroups.count
                               ? GroupOutput(spec->clockOutGroups.data[clause.output])
                               : SingleOutput();
    // A radio can stay checked while its output has no pin. Nothing leaves the chip then, so such
    // a choice does not count as use.
    if (out.pin == 0)
        return false;
    // The options are a bit mask in which one checked option is enough: a mask of 0x300 has bits 8
    // and 9 set and is met by option 8 or option 9. OptionChecked gives false for an option the
    // page lacks.
    for (int option = 0; option < 32; ++option)
        if ((clause.clockOutOptions & (1u << option)) && OptionChecked(out, option))
            return true;
    return false;
}

// One clause that holds is enough, and an empty table means the PLL is not in use. UpdatePllPart
// greys the whole PLL block by this answer.
bool VN48MCUPLL::PllInUse() const
{
    for (const Clause &clause : spec->pllInUse)
        if (Holds(clause))
            return true;
    return false;
}

// Decides whether the typed HEXT matters to the tree. ValidateHextIfUsed leaves the box unread
// when this is false, so a bad value nobody uses does not block a recomputation.
bool VN48MCUPLL::HextInUse() const
{
    for (const Clause &clause : spec->hextInUse)
        if (Holds(clause))
            return true;
    return false;
}

// Turns an item index into the number it stands for, through the item map in the page's widget
// table. A combo box without a map there gives 0.
double VN48MCUPLL::ComboValue(const char *combo, int index) const
{
    for (const WidgetRow &row : spec->widgets)
        if (qstrcmp(row.name, combo) == 0 && row.items)
            return row.items->ValueAt(index);
    return 0;
}

// The reverse of ComboValue. Without a map it gives 0, the first item. UpdateClockDisplay checks
// the result against the item count before using it.
int VN48MCUPLL::ComboIndexOf(const char *combo, double value) const
{
    for (const WidgetRow &row : spec->widgets)
        if (qstrcmp(row.name, combo) == 0 && row.items)
            return row.items->IndexOf(value);
    return 0;
}

// Radio groups without a value list store the button index itself. No checked button arrives as -1
// and becomes 0, so the result stays usable as a setting.
double VN48MCUPLL::GroupValue(const char *group, int index) const
{
    for (const RadioGroup &g : spec->radioGroups)
        if (qstrcmp(g.name, group) == 0 && g.values)
            return g.values->ValueAt(index);
    return index < 0 ? 0 : index;
}

const FactorInput *VN48MCUPLL::FactorOf(const char *edit) const
{
    for (const FactorInput &factor : spec->factors)
        if (qstrcmp(factor.edit, edit) == 0)
            return &factor;
    return nullptr;
}

// ---- recomputation ---------------------------------------------------------------------------------------

bool VN48MCUPLL::ReadHextInput(double &out)
{
    out = 0;
    const QLineEdit *edit = PartAs<QLineEdit>("hext_LineEdit");
    const double value = edit ? edit->text().toDouble() : 0.0;
    if (value >= 4.0 && value <= 25.0) {
        out = value;
        return true;
    }
    // While a design's values are being set the page passes states the design does not end in
    // (a HEXT source before the file's own): its HEXT is judged once, when they all stand.
    if (settingQuietly > 0)
        return false;
    // The failure is noted instead of shown. HoldQuestions reads the note on the last release and
    // runs the check again.
    if (questionsHeld > 0) {
        questionHeldBack = true;
        return false;
    }
    // The message is built before the box is restored, because it quotes the refused text that
    // RestoreTypedBox may replace.
    ShowError(RangeErrorText("hext input error!", 4.0, 25.0, edit ? edit->text() : QString()));
    RestoreTypedBox("hext_LineEdit");
    return false;
}

// Reads the wanted system clock from its box, between the page's own lower limit and the model's
// maximum, both included. On a refusal out is 0 and the model is not touched, so callers must
// store the value themselves once it passes.
bool VN48MCUPLL::ReadSclkInput(double &out)
{
    out = 0;
    const QLineEdit *edit = PartAs<QLineEdit>("sclk_LineEdit");
    const double value = edit ? edit->text().toDouble() : 0.0;
    if (value >= spec->sclkTypedLow && value <= model.GetMaxSclk()) {
        out = value;
        return true;
    }
    // The box shows the clock a list choice made, not one the user typed: said as the limit it breaks.
    if (edit && edit->text() == Mhz(model.sclk) && value > model.GetMaxSclk()) {
        // The text equals what the model would print, so going back to the model's clock would
        // change nothing. The message names the limit, and the box is left alone.
        ShowError(LimitBreakText({{tr("The system clock"), value, double(model.GetMaxSclk()), false, false}}));
        return false;
    }
    ShowError(RangeErrorText("sclk input error!", spec->sclkTypedLow, model.GetMaxSclk(), edit ? edit->text() : QString()));
    RestoreTypedBox("sclk_LineEdit");
    return false;
}

void VN48MCUPLL::RestoreTypedBox(const char *name)
{
    auto *edit = PartAs<QLineEdit>(name);
    if (!edit)
        return;
    // A refused value leaves its box: it shows again the clock the tree runs on.
    // A text the tree already runs on (a design's, as it stood in the file) has nothing to go
    // back to: it stays for the user to mend, as does a design's text that is no number.
    if (qstrcmp(name, "hext_LineEdit") == 0) {
        // The text is compared with the one remembered from the design, and an empty memory
        // matches nothing. Without the first test an emptied box would count as a loaded text and
        // would stay empty.
        const bool loadedUnusable = !unusableLoadedHext.isEmpty() && edit->text() == unusableLoadedHext;
        if (edit->text().toDouble() == model.hext || loadedUnusable)
            return;
        edit->setText(QString::number(model.hext));
        SetStyle(edit, QLatin1String(clockstyle::InputG));
    } else if (qstrcmp(name, "sclk_LineEdit") == 0) {
        edit->setText(Mhz(model.sclk));
    }
}

// Reports success without reading the box when HEXT is not needed, so callers can treat false as a
// reason to stop. The model's HEXT is written after the value has passed, so a refused text leaves
// the old frequency in place.
bool VN48MCUPLL::TakeHextInput(bool needed)
{
    if (!needed)
        return true;
    double value = 0;
    if (!ReadHextInput(value))
        return false;
    model.hext = value;
    return true;
}

bool VN48MCUPLL::ValidateHextIfUsed()
{
    return TakeHextInput(HextInUse());
}

// "Read hext" of the slots: only a PLL on the HEXT path needs the typed value.
bool VN48MCUPLL::ReadHextIfPllFromHext()
{
    return TakeHextInput(PllFromHext());
}

// "Target" of the slots: the typed system clock is wanted again under the new selection.
void VN48MCUPLL::ApplyTargetSclk()
{
    // A new PLL input or divider would change the system clock if the factors stayed. The clock in
    // the box is therefore taken as the target again, and RecomputeForSclkSource lets the model
    // find factors for it when the PLL drives the system clock.
    double value = 0;
    if (!ReadSclkInput(value))
        return;
    model.sclk = value;
    RecomputeForSclkSource();
}

// The usual way from a changed setting to the page: check the typed inputs, let the model work the
// tree out from its settings, then show the result. Callers store their setting in the model
// first, since the calculation starts from there.
void VN48MCUPLL::RecomputeAndShow()
{
    if (ValidateInputs()) {
        model.UpdateClockTree();
        UpdateClockDisplay();
    } else {
        // A typed PLL factor refused leaves the tree as it stands, the page in error until the
        // factor is mended. A design's factors beyond the PLL's ranges stay in the model: what
        // changed beside them (a peripheral's clock turned on) is still worked out from them.
        if (factorsRefused && !TypedFactorRefused()) {
            model.UpdateClockTree();
            UpdateClockDisplay();
        }
        // Comes after the display above, which may have sent an error state of its own. On the
        // pages that ask for it, the refusal is then the last state sent.
        if (spec->refusalRaisesError)
            EmitClockHaveError(true);
    }
}

// Chooses the direction of the calculation. With the system clock on the PLL, model.sclk is the
// target and the factors follow from it. With just USB on the PLL, the factors follow from the USB
// clock. Otherwise nothing asks the PLL for a given clock, and the tree is worked out from its
// settings.
void VN48MCUPLL::RecomputeForSclkSource()
{
    if (SclkFromPll())
        model.UpdateFromSclk();
    else if (usbEnabled && UsbFromPll())
        model.UpdateUSBClock();
    else
        model.UpdateClockTree();
    SyncPllWidgets();
    UpdateClockDisplay();
}

void VN48MCUPLL::SyncPllMultCombo()
{
    auto *combo = PartAs<CustomComboBox1>("pllmult_ComboBox");
    if (!combo)
        return;
    // The list starts at multiplier 2, so a multiplier of 9 is item 7. A value below 2, or one
    // beyond the last item, shows the first item instead of clearing the box.
    const int index = model.pllMult - 2;
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

// Shows the dividers the model holds, which may differ from the ones chosen: the model can raise
// an APB divider to keep a bus within its limit. The timer multipliers depend on the dividers and
// are shown with them, for example as "* 2". APB3 has no multiplier box.
void VN48MCUPLL::SyncApbDividerWidgets()
{
    const struct {
        const char *combo;
        const char *box;
        int div;
        int mult;
    } rows[] = {{"apb1div_ComboBox", "apb1tmrmult_LineEdit", model.apb1Div, model.apb1TmrMult},
                {"apb2div_ComboBox", "apb2tmrmult_LineEdit", model.apb2Div, model.apb2TmrMult},
                {"apb3div_ComboBox", nullptr, model.apb3Div, 1}};
    for (const auto &row : rows) {
        for (const WidgetRow &widget : spec->widgets)
            if (qstrcmp(widget.name, row.combo) == 0 && widget.items)
                if (auto *combo = PartAs<CustomComboBox1>(row.combo))
                    combo->setCurrentIndex(widget.items->IndexOf(row.div));
        if (auto *box = row.box ? PartAs<QLineEdit>(row.box) : nullptr)
            box->setText(QStringLiteral("* ") + QString::number(row.mult));
    }
}

// ---- display -----------------------------------------------------------------------------------------

void VN48MCUPLL::UpdateClockDisplay()
{
    // BeforeDisplay can stop the pass. In that case nothing is shown, no error state is sent and
    // no clock change is marked.
    if (!BeforeDisplay())
        return;
    // The display rows are shown in two passes, this one before the combo boxes are brought into
    // line and the other after. Each pass reports whether one of its clocks is in error.
    bool error = ShowDisplayRows(false);
    // The call stands to the left of the "or" so that it runs even when an error is already known.
    // The other way round, a first error would leave the later boxes without their new values and
    // colours. The lines below keep the same order.
    if (spec->selectorsBeforeDividers)
        error = ShowPeripheralClocks() || error;
    // Setting the combo boxes below can run their slots, which call UpdateEnabledParts. On pages
    // whose states end with a display that would start this method again from inside itself, and
    // the count prevents it.
    ++displaying;
    SyncApbDividerWidgets();

    if (auto *usb = PartAs<QLabel>("usbclk_Label")) {
        // A USB not configured takes no clock: the value it kept is no error, and its controls,
        // greyed, could not mend it.
        const bool wrong = model.usbEnabled && model.usbClock != 48.0;
        // A wrong USB clock is coloured on every page that has the label, but it makes the page
        // report an error just where the table says so. The comparison with 48 is exact.
        error = error || (wrong && spec->usbClockError);
        SetLabelTextColor(usb, WidgetStyles::InputColour(wrong, Qt::darkGreen));
        usb->setText(Mhz(model.usbClock) + QStringLiteral(" MHz"));
    }
    SyncSettingCombos(&ClockTreeModel::pllFu);
    if (auto *usbDiv = PartAs<CustomComboBox1>("usbdiv_ComboBox")) {
        // A divider no item offers shows the first item, as a design file's would.
        const int index = ComboIndexOf("usbdiv_ComboBox", model.usbDiv);
        usbDiv->setCurrentIndex(index >= 0 && index < usbDiv->count() ? index : 0);
    }
    --displaying;
    error = ShowDisplayRows(true) || error;
    if (const RegisterText *reg = spec->registerText) {
        auto *label = PartAs<QLabel>(reg->label);
        auto *box = PartAs<QLineEdit>(reg->box);
        // The register text follows the label's enabled state, which UpdatePllPart sets from
        // PllInUse. While the PLL is not in use, both the caption and the value are emptied.
        const bool shown = label && label->isEnabled();
        if (label)
            label->setText(shown ? QLatin1String(reg->caption) : QString());
        if (box)
            box->setText(!shown                                          ? QString()
                         : reg->formula == RegisterFormula::ModeWord   ? GetPllRegisterText()
                         : reg->formula == RegisterFormula::FpFuConfig ? GetPllCfgText()
                                                                       : GetPllConfigHex());
    }
    if (clockOutPin != 0)
        UpdateClockOutDisplay();
    // A group output passes through two dividers in a row, so what counts is their product: 2 and
    // 4 divide the selected clock by 8.
    for (const ClockOutGroup &group : spec->clockOutGroups)
        if (model.*group.pin != 0)
            ShowOutput(GroupOutput(group), model.*group.div1Field * model.*group.div2Field);
    if (!spec->selectorsBeforeDividers)
        error = ShowPeripheralClocks() || error;
    error = ShowFixedClockBoxes() || error;
    // The label appears when the clock is strictly above the threshold; a clock equal to it keeps
    // the label hidden.
    for (const ThresholdLabel &row : spec->thresholdLabels)
        if (QWidget *label = Part(row.label))
            label->setVisible(ClockValueOf(row.value) > row.above);
    TellNewLimitBreaks();
    EmitClockHaveError(error);
    clockChangedPending = true;
    PublishSoon();
}

// Finds the combo boxes by the model field they store, not by name, so the caller need not know
// what the page calls them. Rows without a value map are skipped, since the value could not be
// turned into an item.
void VN48MCUPLL::SyncSettingCombos(int ClockTreeModel::*field)
{
    for (const Setting &setting : spec->settings)
        if (setting.intField == field && setting.map)
            if (auto *combo = PartAs<CustomComboBox1>(setting.control))
                combo->setCurrentIndex(setting.map->IndexOf(model.*field));
}

void VN48MCUPLL::UpdateClockOutDisplay()
{
    ShowOutput(SingleOutput(), ClockOutDivider());
}

void VN48MCUPLL::ShowOutput(const OutputView &out, int divider)
{
    // The value labels are all hidden first and the checked option's is shown again below, so the
    // label of an earlier choice cannot remain.
    for (const ClockOutOption &option : out.options)
        if (QWidget *value = Part(option.valueLabel))
            value->setVisible(false);
    auto *output = PartAs<QLabel>(out.output);
    for (const ClockOutOption &option : out.options) {
        const auto *radio = PartAs<QRadioButton>(option.radio);
        if (!radio || !radio->isChecked())
            continue;
        auto *valueLabel = PartAs<QLabel>(option.valueLabel);
        if (!valueLabel) {
            if (output)
                output->setText(QString());
            break;
        }
        valueLabel->setVisible(true);
        // The option that stands for no clock has an empty value and an empty output, not "0.000".
        if (option.value == ClockValue::Zero) {
            valueLabel->setText(QString());
            if (output)
                output->setText(QString());
            break;
        }
        const double value = ClockValueOf(option.value);
        const QString unit = option.kHz ? QStringLiteral(" kHz)") : QStringLiteral(" MHz)");
        valueLabel->setText(option.valueShown ? QLatin1Char('(') + Mhz(value) + unit : QString());
        // The value label shows the clock before the divider, the output label the clock after it.
        // A source of 144 MHz with a divider of 4 gives "(144.000 MHz)" and "(36.000 MHz)". A
        // divider of 0 shows 0 instead of dividing.
        if (output)
            output->setText(QLatin1Char('(') + Mhz(divider != 0 ? value / divider : 0.0) + unit);
        break;
    }
    // Without a pin the output text is emptied last, whatever the checked option wrote.
    if (out.pin == 0 && output)
        output->setText(QString());
}

int VN48MCUPLL::ClockOutDivider() const
{
    // Two stages where the page has them, else the one divider.
    if (Part("clockoutdiv1_ComboBox"))
        return model.clkoutDiv1 * model.clkoutDiv2;
    return model.clkoutDiv;
}

bool VN48MCUPLL::ClockOutOnPll() const
{
    return OutputOnPll(SingleOutput());
}

// Goes by the clock an option carries, not by its position, because the option tables differ
// between pages. The halved and quartered PLL clocks count as well, since they too need the PLL
// running.
bool VN48MCUPLL::OutputOnPll(const OutputView &out) const
{
    for (const ClockOutOption &option : out.options)
        if (option.value == ClockValue::Pll || option.value == ClockValue::PllHalf
            || option.value == ClockValue::PllQuarter)
            if (Checked(option.radio))
                return true;
    return false;
}

// An output without a pin is passed over even if its radio is on a PLL clock. SetHextEnabled uses
// the answer to choose where the system clock goes when HEXT disappears.
bool VN48MCUPLL::ClockOutputOnPll() const
{
    if (clockOutPin != 0 && ClockOutOnPll())
        return true;
    for (const ClockOutGroup &group : spec->clockOutGroups)
        if (model.*group.pin != 0 && OutputOnPll(GroupOutput(group)))
            return true;
    return false;
}

// Shows the RTC clock in kHz. The first two sources have fixed frequencies; the HEXT branch reads
// the typed text and may show the HEXT range message, so a call made for display also judges HEXT.
void VN48MCUPLL::UpdateRtcDisplay()
{
    auto *rtc = PartAs<QLineEdit>(spec->names.rtcBox);
    if (!rtc)
        return;
    if (Checked(GroupName("rtcsel", 0))) {
        rtc->setText(QStringLiteral("40"));
    } else if (Checked(GroupName("rtcsel", 1))) {
        rtc->setText(QStringLiteral("32.768"));
    } else {
        double hext = 0;
        // A page with a fixed divider names it in its table; the others use the divider kept in
        // the model. With HEXT at 8 MHz and a divider of 128 the box shows 8 * 1000 / 128 =
        // 62.500. A refused HEXT or a divider of 0 shows "0".
        const int divider = spec->names.rtcHextDivider > 0 ? spec->names.rtcHextDivider : model.rtcDiv;
        rtc->setText(ReadHextInput(hext) && divider > 0 ? Mhz(hext * 1000 / divider) : QStringLiteral("0"));
    }
}

void VN48MCUPLL::SetSclkInputLook(const char *background, int radius)
{
    if (auto *edit = PartAs<QLineEdit>("sclk_LineEdit"))
        SetStyle(edit, QStringLiteral("background: %1; border-style: outset; border-width: 2px; border-color: "
                                           "rgb(0, 176, 240);border-radius:%2px;padding:1px 2px;;")
                                .arg(QLatin1String(background))
                                .arg(radius));
}

// ---- enabling -------------------------------------------------------------------------------------------

void VN48MCUPLL::UpdateEnabledParts()
{
    // Restates what is enabled from the flags, pins and selections. Some steps also move a
    // selection whose source has gone, so a slot that stores a selection should call this first
    // and read the radios afterwards.
    UpdateLextPart();
    // The ADC part and the clock output block both set the ADC row of the clock output, and the
    // later one decides how it ends up. The table chooses the order for each page.
    if (!spec->adcStateAfterClockOut)
        UpdateAdcPart();
    UpdateRtcDividerPart();
    UpdateHextPart();
    Enable(Part("hick_Caption"), true);
    if (auto *hick = PartAs<QLineEdit>("hick_LineEdit")) {
        hick->setEnabled(true);
        SetStyle(hick, QLatin1String(clockstyle::InputA));
    }
    Enable(Part("sclkhickdiv_Caption"), SclkFromHick());
    EnableCombo(PartAs<CustomComboBox1>("sclkhickdiv_ComboBox"), SclkFromHick());
    UpdatePllPart();
    SetSelectorEnabled(Part("hicktosclk_Caption"), GroupButton("hicktosclk", 0), GroupButton("hicktosclk", 1),
                       SclkFromHick());
    if (clockOutPin != 0) {
        SetClockOutPartEnabled(true);
        // The block call sets every option by its table row; this narrows the USB row to whether
        // USB is in use, so it must come second.
        SetClockOutRowEnabled(Usb, usbEnabled, usbEnabled);
    } else {
        SetClockOutPartEnabled(false);
    }
    if (spec->adcStateAfterClockOut)
        UpdateAdcPart();
    for (const ClockOutGroup &group : spec->clockOutGroups)
        SetOutputEnabled(GroupOutput(group), model.*group.pin != 0);
    UpdateUsbPart();
    UpdatePeripheralClockParts();
    UpdateFixedClockBoxParts();
    // The display counter is above zero while UpdateClockDisplay sets its combo boxes. Without
    // that test, a slot run from there would come back through here and start the display again.
    if (spec->statesEndWithDisplay && displaying == 0)
        UpdateClockDisplay();
}

// ---- peripheral clock selectors ----------------------------------------------------------------------

const PeripheralClock *VN48MCUPLL::PeripheralClockOf(const QString &peripheral) const
{
    // A page without a selector for this peripheral gives null. SetAdcEnable uses that to tell
    // whether the page selects the ADC clock.
    for (const PeripheralClock &selector : spec->peripheralClocks)
        if (peripheral == QLatin1String(selector.peripheral))
            return &selector;
    return nullptr;
}

// Gives the selected clock in MHz. Sources counted in kHz are divided by 1000, so 40 kHz becomes
// 0.04, and a group without a checked button gives 0.
double VN48MCUPLL::SelectedClock(const PeripheralClock &selector) const
{
    const int index = CheckedIndex(selector.group);
    if (index < 0 || index >= selector.sources.count)
        return 0.0;
    const SelectorSource &source = selector.sources.data[index];
    const double value = ClockValueOf(source.value);
    return source.kHz ? value / 1000 : value;
}

// Greys and frees the selectors by two conditions: the peripheral must be enabled for the block,
// and a source must also be present to be usable. It reads the error marks left by the last
// ShowPeripheralClocks, so enabling a block does not lose the colour of a broken clock.
void VN48MCUPLL::UpdatePeripheralClockParts()
{
    for (const PeripheralClock &selector : spec->peripheralClocks) {
        const bool on = model.*selector.enabled;
        for (const char *part : selector.parts)
            Enable(Part(part), on);
        for (int i = 0; i < selector.sources.count; ++i) {
            const SelectorSource &source = selector.sources.data[i];
            const bool usable = on && PageFlagOf(source.needs);
            QRadioButton *radio = GroupButton(selector.group, i);
            SetRadioLook(radio, usable);
            // Some sources are shown as unusable through their look alone and keep their enabled
            // state.
            if (!source.keepsEnabled)
                Enable(radio, usable);
            if (source.caption)
                Enable(Part(source.caption), usable);
            // A source that went away hands its peripheral to another (its slot stores the move).
            if (!PageFlagOf(source.needs) && source.lostTo >= 0 && radio && radio->isChecked())
                if (QRadioButton *fallback = GroupButton(selector.group, source.lostTo))
                    fallback->setChecked(true);
        }
        Enable(Part(selector.unitLabel), on);
        if (auto *box = PartAs<QLineEdit>(selector.box)) {
            box->setEnabled(on);
            const bool broken = selectorsShownBroken.contains(QLatin1String(selector.box));
            SetLineEditTextColor(box, on ? WidgetStyles::InputColour(broken, Qt::darkGreen) : QColor(Qt::gray));
            // Emptied while off where the box is the peripheral's clock or says where to configure it.
            if (!on && ((selector.boxIsClock && !selector.keepsClockWhileOff) || selector.offTip))
                box->clear();
        }
        ShowPeripheralOffTip(selector);
    }
}

void VN48MCUPLL::ShowPeripheralOffTip(const PeripheralClock &selector)
{
    if (!selector.offTip)
        return;
    // The tip tells where to configure the peripheral, so it is cleared as soon as the peripheral
    // is enabled.
    if (auto *box = PartAs<QLineEdit>(selector.box))
        box->setToolTip(model.*selector.enabled ? QString() : PageText(selector.offTip) + QLatin1Char('\n'));
}

// Shows the clock of each enabled peripheral, judges it against its limit and returns whether one
// of them is an error. It also keeps selectorsShownBroken up to date for
// UpdatePeripheralClockParts.
bool VN48MCUPLL::ShowPeripheralClocks()
{
    bool error = false;
    for (const PeripheralClock &selector : spec->peripheralClocks) {
        const int index = CheckedIndex(selector.group);
        // The mark is taken away before the row can be skipped. A peripheral that was turned off,
        // or has no source checked, thus loses its old mark.
        selectorsShownBroken.remove(QLatin1String(selector.box));
        if (!(model.*selector.enabled) || index < 0 || index >= selector.sources.count)
            continue;
        if (selector.typed && index == selector.typed->index) {
            // The typed clock stays as typed: its number is the model's, its look says whether it may be.
            auto *box = PartAs<QLineEdit>(selector.box);
            const double value = box ? box->text().toDouble() : 0.0;
            // The typed number goes into the model even when it is out of range; the range decides
            // the look and the error state.
            model.*selector.typed->field = value;
            const bool inRange = value >= selector.typed->low && value <= selector.typed->high;
            error = error || !inRange;
            if (!inRange)
                selectorsShownBroken.insert(QLatin1String(selector.box));
            if (box) {
                SetStyle(box, QLatin1String(inRange ? clockstyle::InputS : clockstyle::InputW));
                SetLineEditTextColor(box, WidgetStyles::InputColour(!inRange, Qt::darkGreen));
            }
            if (auto *unit = PartAs<QLabel>(selector.unitLabel))
                unit->setText(PageText(selector.typed->unitText));
            continue;
        }
        const SelectorSource &source = selector.sources.data[index];
        const double value = ClockValueOf(source.value);
        // A source can be judged by another clock than the one it shows. Zero in limitOn means
        // there is no such clock, and the shown value is judged itself.
        const double judged = source.limitOn == ClockValue::Zero ? value : ClockValueOf(source.limitOn);
        const bool over = judged > LimitOf(source.limit, source.fixedLimit);
        // A clock over its limit is coloured in either case, but the page reports an error just
        // for the sources whose row asks for it.
        error = error || (over && source.error);
        if (over)
            selectorsShownBroken.insert(QLatin1String(selector.box));
        if (auto *box = PartAs<QLineEdit>(selector.box)) {
            // Only a new text: a box whose edits refresh the display would otherwise run again.
            if (box->text() != Mhz(value))
                box->setText(Mhz(value));
            SetLineEditTextColor(box, WidgetStyles::InputColour(over, Qt::darkGreen));
        }
        if (auto *unit = PartAs<QLabel>(selector.unitLabel))
            unit->setText(source.kHz ? QStringLiteral("(kHz)") : QStringLiteral("(MHz)"));
    }
    return error;
}

// Does nothing before the tables are set, for a peripheral this page does not select a clock for,
// or when the state is unchanged. Otherwise the flag goes in first, as both calls below read it.
void VN48MCUPLL::SetPeripheralClockEnabled(const char *peripheral, bool enable)
{
    const PeripheralClock *selector = spec ? PeripheralClockOf(QLatin1String(peripheral)) : nullptr;
    if (!selector || model.*selector->enabled == enable)
        return;
    model.*selector->enabled = enable;
    UpdateEnabledParts();
    PeripheralClockToggled(selector->group);
}

// Stores the choice of a radio group in the model and recomputes. Several peripherals may share
// one group, so the loop goes on after a match. The parts are updated first because a lost source
// may move the selection that is read below.
void VN48MCUPLL::PeripheralClockToggled(const char *group)
{
    UpdateEnabledParts();
    for (const PeripheralClock &selector : spec->peripheralClocks) {
        if (qstrcmp(selector.group, group) != 0)
            continue;
        const int index = CheckedIndex(group);
        const Setting *setting = nullptr;
        for (const Setting &row : spec->settings)
            if (qstrcmp(row.control, group) == 0)
                setting = &row;
        // The stored number is the value the group's setting maps to, or the plain button index
        // where there is no map. No checked button is stored as 0.
        model.*selector.field = index < 0 ? 0 : setting && setting->map ? int(setting->map->ValueAt(index)) : index;
        ShowTypedSourceChoice(selector, true);
        if (selector.announcesSource) {
            i2sf5SourceChangedPending = true;
            PublishSoon();
        }
    }
    RecomputeAndShow();
    // The display shows a configured peripheral's clock; the choice shows it also while it is not.
    for (const PeripheralClock &selector : spec->peripheralClocks) {
        if (qstrcmp(selector.group, group) != 0 || !selector.choiceShowsClockWhileOff || model.*selector.enabled)
            continue;
        const int index = CheckedIndex(group);
        // The typed source is left out, because its box holds the user's number and must not be
        // overwritten with a calculated one.
        if (index < 0 || index >= selector.sources.count || (selector.typed && index == selector.typed->index))
            continue;
        const QString shown = Mhz(ClockValueOf(selector.sources.data[index].value));
        if (auto *box = PartAs<QLineEdit>(selector.box))
            if (box->text() != shown)
                box->setText(shown);
    }
}

// Switches the box between a calculated clock and one the user types: it can be edited while the
// typed source is chosen and is read-only otherwise. With reset set, the choice starts from the
// initial text of the table, and an earlier number is dropped.
void VN48MCUPLL::ShowTypedSourceChoice(const PeripheralClock &selector, bool reset)
{
    const TypedSource *typed = selector.typed;
    auto *box = PartAs<QLineEdit>(selector.box);
    if (!typed || !box)
        return;
    const bool chosen = CheckedIndex(selector.group) == typed->index;
    if (auto *unit = PartAs<QLabel>(selector.unitLabel))
        unit->setText(chosen ? PageText(typed->unitText) : QStringLiteral("(MHz)"));
    box->setReadOnly(!chosen);
    if (!chosen) {
        SetStyle(box, QString());
        return;
    }
    SetStyle(box, QLatin1String(clockstyle::InputS));
    // Choosing the typed source starts it again from its first value.
    if (reset)
        box->setText(PageText(typed->initialText));
}

void VN48MCUPLL::UpdateFixedClockBoxParts()
{
    for (const FixedClockBox &fixed : spec->fixedClockBoxes) {
        // Needs both the crystal and the peripheral, while the HEXT part below depends on the
        // crystal alone. The hint that joins all the tips stays on whatever is still greyed.
        const bool usable = hextEnabled && PageFlagOf(fixed.peripheral);
        QStringList lines;
        for (const char *tip : fixed.tips)
            lines << PageText(tip) + QLatin1Char('\n');
        const QString hint = lines.join(QString());
        if (QWidget *hext = Part(fixed.hextPart)) {
            hext->setEnabled(hextEnabled);
            hext->setToolTip(hextEnabled ? QString() : hint);
        }
        for (const char *name : fixed.parts)
            if (QWidget *part = Part(name)) {
                part->setEnabled(usable);
                part->setToolTip(usable ? QString() : hint);
            }
    }
}

// Handles peripherals that need one exact HEXT frequency. If the row asks for 25, a typed 8 shows
// "8.000", is coloured as wrong and counts as an error. With the peripheral off the box is gray
// and raises none.
bool VN48MCUPLL::ShowFixedClockBoxes()
{
    bool error = false;
    for (const FixedClockBox &fixed : spec->fixedClockBoxes) {
        auto *box = PartAs<QLineEdit>(fixed.box);
        if (!box)
            continue;
        const auto *hext = PartAs<QLineEdit>("hext_LineEdit");
        // Takes the text in the HEXT box, not model.hext, so a typed value shows here before the
        // tree has accepted it. With HEXT off the value is 0 and counts as wrong for an enabled
        // peripheral.
        const double value = hextEnabled && hext ? hext->text().toDouble() : 0.0;
        box->setText(hextEnabled ? Mhz(value) : QStringLiteral("0"));
        if (!PageFlagOf(fixed.peripheral)) {
            SetLineEditTextColor(box, Qt::gray);
            continue;
        }
        const bool wrong = !hextEnabled || value != fixed.clock;
        error = error || wrong;
        SetLineEditTextColor(box, WidgetStyles::InputColour(wrong, Qt::darkGreen));
    }
    return error;
}

void VN48MCUPLL::UpdateLextPart()
{
    QRadioButton *lext = GroupButton("rtcsel", 1);
    SetLextInputEnabled(lextEnabled);
    SetRadioLook(lext, lextEnabled);
    // Without LEXT the RTC moves to its first source before the LEXT radio is disabled; a checked
    // but disabled radio would leave the RTC on a clock that is not there. The model is written
    // too, so it agrees with the radios at once.
    if (!lextEnabled && lext && lext->isChecked()) {
        GroupButton("rtcsel", 0)->setChecked(true);
        model.rtcSelect = 0;
    }
    Enable(lext, lextEnabled);
}

void VN48MCUPLL::UpdateAdcPart()
{
    Enable(Part("adcdiv_Caption"), adcEnabled);
    EnableCombo(PartAs<CustomComboBox1>("toadcdiv_ComboBox"), adcEnabled);
    // The ADC box is the converter's own clock where its row greys it with the converter off;
    // a box that shows the bus the converter hangs on stays as the bus is.
    const bool boxFollowsAdc = std::any_of(spec->display.begin(), spec->display.end(), [](const DisplayRow &row) {
        return qstrcmp(row.box, "adc_LineEdit") == 0 && row.greyUnless == PageFlag::AdcEnabled;
    });
    QWidget *adc = Part("adc_LineEdit");
    // The caption goes gray with the converter unless the page has an ADC box that shows the bus
    // clock. In that case the box stays as it is, and so does its caption.
    if (!adc || boxFollowsAdc)
        Enable(Part("adc_Caption"), adcEnabled);
    if (adc && boxFollowsAdc) {
        adc->setEnabled(adcEnabled);
        SetLineEditTextColor(adc, adcEnabled ? Qt::darkGreen : Qt::gray);
    }
    // The row needs the converter and an output pin, but just the converter decides whether the
    // source exists. Losing the pin greys the row and keeps the choice; losing the converter moves
    // the choice to the row's fallback.
    SetClockOutRowEnabled(AdcClk, adcEnabled && clockOutPin != 0, adcEnabled);
}

void VN48MCUPLL::UpdateRtcDividerPart()
{
    // The divider between HEXT and the RTC, while HEXT goes that way.
    QRadioButton *rtcHext = GroupButton("rtcsel", 2);
    // Includes hextEnabled because this runs before UpdateHextPart in UpdateEnabledParts, when the
    // RTC radio may still be on a HEXT that has just been turned off.
    const bool rtcDivided = hextEnabled && rtcHext && rtcHext->isChecked();
    Enable(Part("rtcdiv_Caption"), rtcDivided);
    EnableCombo(PartAs<CustomComboBox1>("rtcdiv_ComboBox"), rtcDivided);
}

void VN48MCUPLL::UpdateHextPart()
{
    QRadioButton *rtcHext = GroupButton("rtcsel", 2);
    auto *sclkHext = PartAs<QRadioButton>("sclkselecthext_RadioButton");
    SetHextInputEnabled(hextEnabled);
    SetRadioLook(sclkHext, hextEnabled);
    SetRadioLook(rtcHext, hextEnabled);
    // Moves just the RTC off a missing HEXT. The system clock and the PLL are moved in
    // SetHextEnabled, since that choice depends on what else uses the PLL.
    if (!hextEnabled && rtcHext && rtcHext->isChecked()) {
        GroupButton("rtcsel", 0)->setChecked(true);
        model.rtcSelect = 0;
    }
    Enable(rtcHext, hextEnabled);
    Enable(sclkHext, hextEnabled);
    // The divider between HEXT and the system clock, while HEXT goes that way.
    const bool sclkDivided = hextEnabled && SclkFromHext();
    Enable(Part("sclkhextdiv_Caption"), sclkDivided);
    EnableCombo(PartAs<CustomComboBox1>("sclkhextdiv_ComboBox"), sclkDivided);
}

void VN48MCUPLL::UpdatePllPart()
{
    // Asked once and used for the whole block, so the source selector, the factors and the
    // register text agree with one another.
    const bool inUse = PllInUse();
    SetPllSourceSelectorEnabled(Part("pllrcs_Caption"), GroupButton("pllrcs", 0), GroupButton("pllrcs", 1), inUse);
    for (const char *name : spec->pllParts)
        Enable(Part(name), inUse);
    for (const FactorInput &factor : spec->factors) {
        if (QWidget *edit = Part(factor.edit)) {
            SetStyle(edit, QLatin1String(inUse ? FactorOnStyle : FactorOffStyle));
            edit->setEnabled(inUse);
        }
        Enable(Part(factor.caption), inUse);
        Enable(Part(factor.rangeCaption), inUse);
    }
    if (const RegisterText *reg = spec->registerText) {
        Enable(Part(reg->label), inUse);
        Enable(Part(reg->box), inUse);
    }
    if (inUse && PllFromHext()) {
        SetHextDivSelectorEnabled(Part("pllhextdiv_Caption"), GroupButton("pllhextdiv", 0),
                                  GroupButton("pllhextdiv", 1), true);
        // The divider list is of use when the divided path is chosen and HEXT is on. It is greyed
        // on the undivided path, though the two path buttons stay available.
        const bool divided = Checked(GroupName("pllhextdiv", 1)) && hextEnabled;
        Enable(Part("hextdiv_Caption"), divided);
        EnableCombo(PartAs<CustomComboBox1>("hextdiv_ComboBox"), divided);
    } else {
        Enable(Part("hextdiv_Caption"), false);
        EnableCombo(PartAs<CustomComboBox1>("hextdiv_ComboBox"), false);
        SetSelectorEnabled(Part("pllhextdiv_Caption"), GroupButton("pllhextdiv", 0), GroupButton("pllhextdiv", 1),
                           false);
    }
}

// Greys the USB controls while USB is off. While it is on, the dividers are freed just for a USB
// clock that comes from the PLL, since they have no effect on HICK.
void VN48MCUPLL::UpdateUsbPart()
{
    auto *usbClock = PartAs<QLabel>("usbclk_Label");
    if (!usbEnabled) {
        for (const char *divider : {"usbdiv", "pllfu"}) {
            const QByteArray name(divider);
            Enable(Part((name + "_Caption").constData()), false);
            EnableCombo(PartAs<CustomComboBox1>((name + "_ComboBox").constData()), false);
        }
        SetSelectorEnabled(Part("hicktousb_Caption"), GroupButton("hicktousb", 0), GroupButton("hicktousb", 1),
                           false);
        // With present false, a clock output that showed the USB clock moves to its fallback. The
        // call below passes true instead, so a missing pin alone leaves the choice where it is.
        SetClockOutRowEnabled(Usb, false, usbEnabled);
        if (usbClock)
            usbClock->setVisible(false);
        UpdateUOutputPart(false);
        return;
    }
    SetSelectorEnabled(Part("hicktousb_Caption"), GroupButton("hicktousb", 0), GroupButton("hicktousb", 1), true);
    SetClockOutRowEnabled(Usb, clockOutPin != 0, usbEnabled);
    if (usbClock)
        usbClock->setVisible(true);
    // The USB divider (or the PLL's U output divider) only while USB takes the PLL.
    const bool fromPll = UsbFromPll();
    for (const char *divider : {"usbdiv", "pllfu"}) {
        const QByteArray name(divider);
        Enable(Part((name + "_Caption").constData()), fromPll);
        EnableCombo(PartAs<CustomComboBox1>((name + "_ComboBox").constData()), fromPll);
    }
    // Must follow the loop above: on pages where the U output also feeds other things, it sets the
    // pllfu box again from a wider condition.
    UpdateUOutputPart(fromPll);
}

void VN48MCUPLL::UpdateUOutputPart(bool usbOnPll)
{
    // Pages without such clauses keep what UpdateUsbPart decided from USB alone.
    if (spec->uOutputInUse.isEmpty())
        return;
    bool inUse = usbOnPll;
    for (const Clause &clause : spec->uOutputInUse)
        inUse = inUse || Holds(clause);
    Enable(Part("pllfu_Caption"), inUse);
    EnableCombo(PartAs<CustomComboBox1>("pllfu_ComboBox"), inUse);
}

QLineEdit *VN48MCUPLL::SetCrystalInputEnabled(const Crystal &crystal, bool on, bool bypass)
{
    // The widget names are built from the crystal's name: "hext" gives hext_LineEdit,
    // hext_Caption, hextin_Label and hextout_Label. Both crystals can share the method as long as
    // the names keep this pattern.
    const QByteArray name(crystal.name);
    auto *edit = PartAs<QLineEdit>((name + "_LineEdit").constData());
    if (edit) {
        SetStyle(edit, QLatin1String(on ? crystal.onStyle : crystal.offStyle));
        edit->setToolTip(PageText(on ? crystal.tip : crystal.offTip) + QLatin1Char('\n'));
        edit->setEnabled(on);
    }
    Enable(Part((name + "_Caption").constData()), on);
    const auto showPin = [this](QWidget *pin, bool used) {
        if (!pin)
            return;
        pin->setEnabled(used);
        SetStyle(pin, used ? QStringLiteral("color: blue") : QStringLiteral("color: gray"));
    };
    showPin(Part((name + "in_Label").constData()), on);
    // A bypassed crystal is fed through its input pin, so the output pin is shown as unused even
    // while the crystal is on.
    showPin(Part((name + "out_Label").constData()), on && !bypass);
    return edit;
}

void VN48MCUPLL::SetLextInputEnabled(bool on)
{
    // The struct is built once and keeps the untranslated texts. SetCrystalInputEnabled passes
    // them through PageText on each call, which is why calling it again is enough after a language
    // change.
    static const Crystal lext = {"lext", clockstyle::InputA, LextOffStyle, CLOCK_TEXT("Low speed external crystal"),
                                 CLOCK_TEXT("Low speed external crystal, Need to enable in \"Pin out "
                                            "Configuration--CRM\".")};
    SetCrystalInputEnabled(lext, on, lextBypass);
}

void VN48MCUPLL::SetHextInputEnabled(bool on)
{
    static const Crystal hext = {"hext", clockstyle::InputG, HextOffStyle, CLOCK_TEXT("High speed external crystal"),
                                 CLOCK_TEXT("High speed external crystal, Need to enable in \"Pin out "
                                            "Configuration--CRM\".")};
    QLineEdit *edit = SetCrystalInputEnabled(hext, on, hextBypass);
    // Runs after the style for the enabled state has been set, so the look it gives to the present
    // text is not overwritten.
    if (on && edit)
        ShowHextText(edit, edit->text());
}

VN48MCUPLL::OutputView VN48MCUPLL::SingleOutput() const
{
    // Describes the single clock output in the form the groups use, so one set of methods serves
    // both. The pin is copied into the view, so a view must be made again after the pin changes.
    // The last value, false, keeps the output label from being greyed with the pin.
    return {spec->clockOut, "clkout", {"clockoutdiv_ComboBox", "clockoutdiv1_ComboBox", "clockoutdiv2_ComboBox"},
            "clkout_Caption", ClockOutOffTip, spec->names.clockOutLabel, clockOutPin, false};
}

VN48MCUPLL::OutputView VN48MCUPLL::GroupOutput(const ClockOutGroup &group) const
{
    return {group.options, group.group, {group.div1, group.div2, nullptr}, group.caption, group.offTip, group.output,
            model.*group.pin, true};
}

bool VN48MCUPLL::OptionChecked(const OutputView &out, int option) const
{
    // The option number is also the button's position in the radio group, so the rows of the
    // option table must stand in the order of the buttons.
    const QRadioButton *button = GroupButton(out.group, option);
    return button && button->isChecked();
}

void VN48MCUPLL::SetClockOutOptionEnabled(int option, bool on)
{
    SetOutputOptionEnabled(SingleOutput(), option, on);
}

void VN48MCUPLL::SetOutputOptionEnabled(const OutputView &out, int option, bool on)
{
    // Pages have option tables of different lengths. The callers name fixed rows such as Usb,
    // which is 6, or AdcClk, which is 7, and on a page with fewer options the call does nothing.
    if (option < 0 || option >= out.options.count)
        return;
    const ClockOutOption &row = out.options.data[option];
    auto *radio = PartAs<QRadioButton>(row.radio);
    SetRadioLook(radio, on);
    Enable(radio, on);
    Enable(Part(row.nameLabel), on);
    Enable(Part(row.valueLabel), on);
}

// Two states are told apart: on says whether the row can be used now, present whether its source
// exists at all. The choice moves to the fallback when the source is gone; without a pin the row
// is greyed and its choice waits.
void VN48MCUPLL::SetClockOutRowEnabled(int option, bool on, bool present)
{
    const OutputView out = SingleOutput();
    if (option < 0 || option >= out.options.count)
        return;
    SetOutputOptionEnabled(out, option, on);
    const int fallback = out.options.data[option].lostOnRow;
    if (!on && !present && fallback >= 0 && OptionChecked(out, option))
        GroupButton(out.group, fallback)->setChecked(true);
}

void VN48MCUPLL::SetClockOutPartEnabled(bool on)
{
    SetOutputEnabled(SingleOutput(), on);
}

// Sets a whole clock output for having a pin or not. Options that depend on a source come first,
// then the dividers, then the options without such a condition. An option is usable when the
// output is on and its source is present.
void VN48MCUPLL::SetOutputEnabled(const OutputView &out, bool on)
{
    for (int i = 0; i < out.options.count; ++i) {
        const ClockOutOption &option = out.options.data[i];
        if (option.source == PageFlag::None)
            continue;
        const bool present = PageFlagOf(option.source);
        SetOutputOptionEnabled(out, i, on && present);
        if (!(on && present))
            if (auto *value = PartAs<QLabel>(option.valueLabel))
                value->setText(QString());
        // Hangs on the source and not on the pin, so an output that loses its pin keeps its choice
        // for when a pin is set again.
        if (!present && option.lostOnBlock >= 0 && OptionChecked(out, i))
            GroupButton(out.group, option.lostOnBlock)->setChecked(true);
    }
    for (const char *combo : out.divs) {
        if (!combo)
            continue;
        // The caption's name follows from the combo box's: clockoutdiv1_ComboBox has the caption
        // clockoutdiv1_Caption. Unused places in the divider list are null and were skipped above.
        QByteArray caption(combo);
        caption.replace("_ComboBox", "_Caption");
        Enable(Part(caption.constData()), on);
        if (auto *div = PartAs<CustomComboBox1>(combo)) {
            EnableCombo(div, on);
            div->setToolTip(on ? QString() : PageText(out.offTip) + QLatin1Char('\n'));
        }
    }
    for (int i = 0; i < out.options.count; ++i) {
        const ClockOutOption &option = out.options.data[i];
        if (option.source != PageFlag::None)
            continue;
        SetOutputOptionEnabled(out, i, on);
        // Without a pin no source feeds the output: none shows a value, where the page says so.
        if (!on && !spec->clockOutValuesKept)
            if (auto *value = PartAs<QLabel>(option.valueLabel))
                value->setText(QString());
    }
    if (auto *output = PartAs<QLabel>(out.output)) {
        if (out.pin == 0)
            output->setText(QString());
        if (out.outputFollowsPin)
            Enable(output, on);
    }
    Enable(Part(out.caption), on);
}

// ---- slots -----------------------------------------------------------------------------------------------

void VN48MCUPLL::RtcSelClicked()
{
    // Comes before the selection is read, because UpdateHextPart and UpdateLextPart may move the
    // RTC off a crystal that is not enabled. The index below is then the one that stands.
    UpdateEnabledParts();
    const int index = CheckedIndex("rtcsel");
    model.rtcSelect = index < 0 ? 0 : index;
    // A HEXT text refused gives the RTC no clock: its box shows 0, though the HEXT box shows again
    // the HEXT the tree runs on.
    if (index == 2 && !TakeTypedHext()) {
        if (auto *rtc = PartAs<QLineEdit>(spec->names.rtcBox))
            rtc->setText(QStringLiteral("0"));
    } else {
        UpdateRtcDisplay();
    }
    UpdateClockDisplay();
}

void VN48MCUPLL::HextReturnPressed()
{
    TakeTypedHext();
}

bool VN48MCUPLL::TakeTypedHext()
{
    double value = 0;
    if (!ReadHextInput(value))
        return false;
    // The value has passed the range check by now. Everything below works from the model, so the
    // new frequency has to be in it first.
    model.hext = value;
    // On pages that ask for it, a new HEXT makes the PLL seek factors for the USB clock again,
    // provided the PLL serves USB and not the system clock.
    if (spec->hextSeeksUsbClock && !SclkFromPll() && usbEnabled && UsbFromPll()) {
        model.UpdateUSBClock();
        SyncPllWidgets();
    }
    RecomputeAndShow();
    UpdateRtcDisplay();
    if (auto *edit = PartAs<QLineEdit>("hext_LineEdit"))
        SetStyle(edit, QLatin1String(clockstyle::InputG));
    return true;
}

void VN48MCUPLL::HextTextChanged(const QString &text)
{
    ShowHextText(PartAs<QLineEdit>("hext_LineEdit"), text);
}

void VN48MCUPLL::HextDivChanged(int index)
{
    // The divider is stored before HEXT is checked. If the typed HEXT is refused, the divider
    // stays in the model and the tree is not worked out until a later change.
    model.hextDiv = ComboValue("hextdiv_ComboBox", index);
    if (!ReadHextIfPllFromHext())
        return;
    ApplyTargetSclk();
}

void VN48MCUPLL::PllHextDivClicked()
{
    UpdateEnabledParts();
    model.pllHextDiv = Checked(GroupName("pllhextdiv", 0)) ? 0 : 1;
    if (!ReadHextIfPllFromHext())
        return;
    ApplyTargetSclk();
}

void VN48MCUPLL::PllRcsClicked()
{
    UpdateEnabledParts();
    // The model counts 0 for HEXT and 1 for the other source. As with the HEXT dividers, the clock
    // in the system clock box is then sought again from the new input.
    model.pllSource = PllFromHext() ? 0 : 1;
    if (!ReadHextIfPllFromHext())
        return;
    ApplyTargetSclk();
}

void VN48MCUPLL::PllMultChanged(int index)
{
    if (!ReadHextIfPllFromHext())
        return;
    // Here the user has picked the factor itself, so the system clock follows from it. Seeking the
    // old system clock, as the divider slots do, could undo the choice.
    model.pllMult = ComboValue("pllmult_ComboBox", index);
    RecomputeAndShow();
}

// The select numbers are 0 for HEXT, 1 for the PLL and 2 for HICK, as the three slots below pass
// them. A change of source toggles two radios, one off and one on; the part in the middle is for
// the one that went on.
void VN48MCUPLL::SclkSourceToggled(bool checked, int select)
{
    UpdateEnabledParts();
    if (checked) {
        model.sclkSelect = select;
        // The system clock is typed only for the PLL.
        const bool fromPll = select == 1;
        Enable(Part("sclk_LineEdit"), fromPll);
        if (spec->sclkSolidFrame) {
            if (QWidget *edit = Part("sclk_LineEdit"))
                SetStyle(edit, QStringLiteral("background: %1; border:  2px solid rgb(0, 176, 240);")
                                   .arg(QLatin1String(fromPll ? SclkGreen : SclkWhite)));
        } else {
            SetSclkInputLook(fromPll ? SclkGreen : SclkWhite, 1);
        }
        // HEXT is needed when it drives the system clock directly or feeds the PLL that does. For
        // HICK the typed text is not read, so a bad HEXT cannot block the way to HICK.
        if (!TakeHextInput(select == 0 || (fromPll && PllFromHext())))
            return;
        RecomputeAndShow();
    }
    RecomputeForSclkSource();
}

void VN48MCUPLL::SclkHextToggled(bool checked)
{
    SclkSourceToggled(checked, 0);
}

void VN48MCUPLL::SclkPllToggled(bool checked)
{
    SclkSourceToggled(checked, 1);
}

void VN48MCUPLL::SclkHickToggled(bool checked)
{
    SclkSourceToggled(checked, 2);
}

// Returns what the user chose, not what the model ends up with. The recomputation may change the
// stored divider, and TellRaisedDivider compares the two.
int VN48MCUPLL::DividerChanged(int ClockTreeModel::*divider, const char *combo, int index)
{
    const int chosen = int(ComboValue(combo, index));
    model.*divider = chosen;
    RecomputeAndShow();
    return chosen;
}

void VN48MCUPLL::AhbDivChanged(int index)
{
    DividerChanged(&ClockTreeModel::ahbDiv, "ahbdiv_ComboBox", index);
}

void VN48MCUPLL::Apb1DivChanged(int index)
{
    TellRaisedDivider(1, DividerChanged(&ClockTreeModel::apb1Div, "apb1div_ComboBox", index));
}

void VN48MCUPLL::Apb2DivChanged(int index)
{
    TellRaisedDivider(2, DividerChanged(&ClockTreeModel::apb2Div, "apb2div_ComboBox", index));
}

// Explains a divider the model did not accept. With AHB at 240 MHz and a bus limit of 120 MHz,
// choosing /1 would give 240 MHz; the model keeps /2 and the message names both. It appears for
// changes the user makes on the page, not for values the page sets itself.
void VN48MCUPLL::TellRaisedDivider(int bus, int chosen)
{
    const int kept = bus == 1 ? model.apb1Div : model.apb2Div;
    if (kept == chosen || chosen <= 0 || !UserChangeOnPage())
        return;
    // The model keeps a bus within its limit by raising a divider of 1: the choice is refused, and said why.
    const ClockValue value = bus == 1 ? ClockValue::Apb1 : ClockValue::Apb2;
    double limit = LimitOfClock(value);
    // Where the clock has no finite limit of its own, the message takes half the maximum system
    // clock if the profile says so, or else 120 MHz. With a maximum of 288 MHz the half is 144
    // MHz.
    if (!std::isfinite(limit))
        limit = model.Profile().apbHalfLimit ? model.GetMaxSclk() / 2.0 : 120.0;
    ShowError(tr("APB%1 /%2 would make the APB%1 clock %3 MHz, above its limit of %4 MHz; the divider stays /%5.")
                  .arg(bus)
                  .arg(chosen)
                  .arg(QString::number(model.ahbClock / chosen))
                  .arg(QString::number(limit))
                  .arg(kept));
}

void VN48MCUPLL::Apb3DivChanged(int index)
{
    DividerChanged(&ClockTreeModel::apb3Div, "apb3div_ComboBox", index);
}

void VN48MCUPLL::SystickDivChanged(int index)
{
    DividerChanged(&ClockTreeModel::systickDiv, "systicdiv_ComboBox", index);
}

void VN48MCUPLL::AdcDivChanged(int index)
{
    DividerChanged(&ClockTreeModel::adcDiv, "toadcdiv_ComboBox", index);
}

void VN48MCUPLL::UsbDivChanged(int index)
{
    model.usbDiv = ComboValue("usbdiv_ComboBox", index);
    UsbDividerChanged();
}

void VN48MCUPLL::PllFuChanged(int index)
{
    model.pllFu = int(ComboValue("pllfu_ComboBox", index));
    UsbDividerChanged();
}

void VN48MCUPLL::UsbDividerChanged()
{
    // The same split as in SetUsbEnabled: a PLL that serves USB and not the system clock gets
    // factors for the new divider, and otherwise the tree is recomputed as it stands.
    if (!SclkFromPll() && usbEnabled && UsbFromPll()) {
        if (!ReadHextIfPllFromHext())
            return;
        model.UpdateUSBClock();
        SyncPllWidgets();
        UpdateClockDisplay();
    } else {
        RecomputeAndShow();
    }
}

void VN48MCUPLL::HickToUsbToggled()
{
    UpdateEnabledParts();
    if (UsbFromPll()) {
        // The model counts 0 for USB from the PLL and 1 for USB from HICK. The PLL way needs a
        // valid HEXT if the PLL runs from it, and a refusal ends the slot before the source change
        // is announced.
        model.hickToUsb = 0;
        if (!ReadHextIfPllFromHext())
            return;
        model.UpdateUSBClock();
        // The factors the USB clock asked for feed the system clock too when it comes from the
        // PLL: the buses and the peripherals' clocks follow it, as a design opened again has them.
        if (SclkFromPll())
            model.UpdateClockTree();
        SyncPllWidgets();
        UpdateClockDisplay();
    } else {
        model.hickToUsb = 1;
        // On HICK the USB clock is set to 48 MHz outright. The PLL no longer has to serve USB, so
        // the recomputation follows the system clock's source.
        model.usbClock = 48.0;
        RecomputeForSclkSource();
        UpdateClockDisplay();
    }
    usbSourceChangedPending = true;
    PublishSoon();
}

void VN48MCUPLL::HickToSclkToggled()
{
    model.hickToSclk = Checked(GroupName("hicktosclk", 0)) ? 0 : 1;
    RecomputeAndShow();
}

void VN48MCUPLL::ClkoutToggled(bool checked)
{
    UpdateEnabledParts();
    // A change toggles two radios. The parts follow both signals, but just the radio that went on
    // stores the choice, so the tree is worked out once.
    if (!checked)
        return;
    model.clkoutSelect = int(GroupValue("clkout", CheckedIndex("clkout")));
    RecomputeAndShow();
}

void VN48MCUPLL::ClockOutGroupToggled(int output, bool checked)
{
    UpdateEnabledParts();
    if (!checked || output < 0 || output >= spec->clockOutGroups.count)
        return;
    const ClockOutGroup &group = spec->clockOutGroups.data[output];
    const int index = CheckedIndex(group.group);
    // Group outputs store the button index directly, while the single output passes through
    // GroupValue, which may map the index to another number.
    model.*group.select = index < 0 ? 0 : index;
    RecomputeAndShow();
}

void VN48MCUPLL::SetClockOutGroupPin(int output, int pin)
{
    // Can be called before the tables are set, or for an output this page does not have; both do
    // nothing. A pin of 0 disconnects the output.
    if (!spec || output < 0 || output >= spec->clockOutGroups.count)
        return;
    model.*spec->clockOutGroups.data[output].pin = pin;
    UpdateEnabledParts();
    RecomputeAndShow();
}

void VN48MCUPLL::ClockOutDivChanged(int index)
{
    DividerChanged(&ClockTreeModel::clkoutDiv, "clockoutdiv_ComboBox", index);
}

// Serves the combo boxes that have no slot of their own. The settings rows name the model field,
// as an int or a double, and the loop does not stop at a match, so several rows may store the same
// choice in different fields.
void VN48MCUPLL::SettingComboChanged(const char *combo, int index)
{
    for (const Setting &setting : spec->settings) {
        if (qstrcmp(setting.control, combo) != 0 || !setting.map)
            continue;
        if (setting.intField)
            model.*setting.intField = int(setting.map->ValueAt(index));
        else if (setting.doubleField)
            model.*setting.doubleField = setting.map->ValueAt(index);
    }
    RecomputeAndShow();
}

void VN48MCUPLL::RtcDivChanged(int index)
{
    // The divider acts on the RTC alone, so its box is refreshed and the rest of the tree is not
    // recomputed.
    model.rtcDiv = int(ComboValue("rtcdiv_ComboBox", index));
    UpdateRtcDisplay();
}

void VN48MCUPLL::SclkReturnPressed()
{
    // The typed system clock is a target for the PLL. On the other sources it follows from the
    // source, and Return in the box does nothing.
    if (!SclkFromPll())
        return;
    double value = 0;
    if (!ReadSclkInput(value))
        return;
    model.sclk = value;
    if (!ReadHextIfPllFromHext())
        return;
    // Asks for the typed clock, but model.sclk afterwards holds the one reached. The display
    // therefore comes first, and the warning can name both clocks.
    const bool exact = SeekSclk(value);
    SyncPllWidgets();
    SetSclkInputLook(SclkGreen, spec->sclkTakenRadius);
    UpdateClockDisplay();
    if (!exact)
        MessageService::instance().ask(nullptr, MessageService::Kind::Warning, PageText("Warning"),
                                       tr("The system clock cannot be %1 MHz exactly from the chosen source; it is "
                                          "%2 MHz.")
                                           .arg(value)
                                           .arg(Mhz(model.sclk)),
                                       {{QMessageBox::Ok, PageText("Ok")}});
}

// Looks for PLL settings that give the wanted clock and returns whether it was met exactly. The
// present HEXT path is tried first, then the other one, which is kept just if it is exact.
// Otherwise the nearest result of the first try stands.
bool VN48MCUPLL::SeekSclk(double wanted)
{
    // The tolerance is half of the last decimal shown. With 144 wanted, 143.9996 is off by 0.0004
    // and counts as exact, while 143.999 is off by 0.001 and does not.
    const auto exact = [this, wanted] { return std::fabs(model.sclk - wanted) < 0.0005; };
    model.sclk = wanted;
    model.UpdateFromSclk();
    if (exact())
        return true;
    // The PLL's HEXT input undivided or divided: the other one may reach the wanted clock exactly.
    QRadioButton *undivided = GroupButton("pllhextdiv", 0);
    QRadioButton *divided = GroupButton("pllhextdiv", 1);
    if (!SclkFromPll() || !PllFromHext() || !undivided || !divided || !divided->isEnabled() || !undivided->isEnabled())
        return false;
    // UpdateFromSclk changes many fields at once, so the whole model is copied. Putting the copy
    // back undoes the second try completely, including the switched HEXT path.
    const ClockTreeModel kept = model;
    model.pllHextDiv = model.pllHextDiv != 0 ? 0 : 1;
    model.sclk = wanted;
    model.UpdateFromSclk();
    if (!exact()) {
        model = kept;
        return false;
    }
    {
        // Both buttons are blocked, as checking one unchecks the other. The model already holds
        // the result, and a slot run from here would start another calculation.
        const QSignalBlocker first(undivided);
        const QSignalBlocker second(divided);
        (model.pllHextDiv != 0 ? divided : undivided)->setChecked(true);
    }
    // With the signals blocked, no slot restates the parts, so the HEXT divider list is enabled or
    // greyed for the new path here.
    UpdateEnabledParts();
    return true;
}

void VN48MCUPLL::SclkTextChanged(const QString &text)
{
    auto *edit = PartAs<QLineEdit>("sclk_LineEdit");
    if (!edit)
        return;
    const double value = text.toDouble();
    // The comparison uses the printed form, so "144" and "144.000" are the same clock. While the
    // model is at 144, a half-typed "14" turns the box yellow until the value is taken with
    // Return.
    if (Mhz(value) == Mhz(model.sclk))
        SetSclkInputLook(edit->isEnabled() ? SclkGreen : SclkWhite, 1);
    else
        SetSclkInputLook(SclkYellow, 1);
    // The background tells whether the value has been taken, the text colour whether it is within
    // the range ReadSclkInput accepts. The two are set separately, so a value can be both untaken
    // and out of range.
    SetLineEditTextColor(edit, WidgetStyles::InputColour(value < spec->sclkTypedLow || value > model.GetMaxSclk(), Qt::darkGreen));
}

void VN48MCUPLL::mousePressEvent(QMouseEvent *event)
{
    // A press on the page itself closes its open lists before the event goes on to the usual
    // widget handling.
    HideAllPopups();
    QWidget::mousePressEvent(event);
}
