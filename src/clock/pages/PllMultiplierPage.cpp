#include "PllMultiplierPage.h"

#include "ClockPageStyles.h"
#include "widgets/CustomComboBox1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

using namespace clockspec;

namespace {
const char *const HextOffStyle =
    "QLineEdit{background: rgb(255, 255, 255);border-style: outset; border-width: 2px; border-color: "
    "gray;border-radius:1px;padding:1px 2px;;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, "
    "60); font-size:12px; border: none; border-radius:10px; }";
const char *const LextOffStyle =
    "QLineEdit{border-style: outset; border-width: 2px; border-color: gray;border-radius:1px;padding:1px "
    "2px;;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; border: "
    "none; border-radius:10px; }";
const char *const PinOffNote = "Need to enable in \"Pin out Configuration--CRM\".";
const char *const ClockOutOffTip = "Clock output, Need to enable in \"Pin out Configuration--CRM\".";
const char *const FreeRtosTip = "When FREERTOS is activated, this option is invalid.";
const char *const SclkWhite = "rgb(255, 255, 255)";
const char *const SclkGreen = "rgb(152, 251, 152)";
const char *const SclkYellow = "rgb(255, 255, 225)";

// Clock-output options named by the rules below.
enum Option { NoClk, Lick, Lext, Hick, Hext, Sclk, Usb, AdcClk, PllHalf, PllQuarter };

void Enable(QWidget *widget, bool on)
{
    if (widget)
        widget->setEnabled(on);
}

// The combo box restyles itself on every call; once in a state it is left alone.
void EnableCombo(CustomComboBox1 *combo, bool on)
{
    static const char *const Styled = "clockPageStyled";
    if (!combo || (combo->isEnabled() == on && combo->property(Styled).toBool()))
        return;
    combo->setEnabled(on);
    combo->setProperty(Styled, true);
}

QString Mhz(double value)
{
    return QString::number(value, 'f', 3);
}
} // namespace

PllMultiplierPage::PllMultiplierPage(int kind, const ClockPageSpec &pageSpec, QWidget *parent)
    : VN48MCUPLL(kind, parent)
{
    spec = &pageSpec;
}

void PllMultiplierPage::Construct()
{
    BuildWidgets(*spec);
    // The boxes every page of the group builds beside its tables.
    if (auto *wdt = PartAs<QLineEdit>("towdt_LineEdit")) {
        wdt->setText(QStringLiteral("40"));
        SetLineEditTextColor(wdt, Qt::darkGreen);
    }
    if (auto *range = PartAs<QLabel>("sclkrange_Label"))
        range->setText(QStringLiteral("(4 - ") + QString::number(model.GetMaxSclk()) + QLatin1Char(')'));
    ApplyToolTips();
    if (QWidget *div = Part("clockoutdiv_ComboBox"))
        div->setToolTip(PageText(ClockOutOffTip) + QLatin1Char('\n'));
    InitDefaults();
    ConnectWidgets();
    clockChangedPending = false;
    usbSourceChangedPending = false;
    StartDebounceTimer();
}

void PllMultiplierPage::InitDefaults()
{
    freeRtosEnabled = hextEnabled = lextEnabled = lextBypass = hextBypass = false;
    model.lextBypass = model.hextBypass = model.lextEnabled = model.hextEnabled = false;
    model.pllMode = 0;
    ApplyDefaults(spec->resetOrder, false);
    usbEnabled = model.usbEnabled = false;
    clockOutPin = model.clkoutPin = 0;
    adc1Enabled = adc2Enabled = adc3Enabled = adcEnabled = model.adcEnabled = false;
    UpdateEnabledParts();
    RecomputeAndShow();
}

void PllMultiplierPage::AfterSettingApplied(const Setting &setting, bool)
{
    // Defaults and reset set a few things beside the settings themselves.
    const QLatin1String key(setting.key);
    if (key == QLatin1String("sclkselect")) {
        Enable(Part("sclk_LineEdit"), model.sclkSelect == 1);
    } else if (key == QLatin1String("apb1div")) {
        for (const char *box : {"apb1tmrmult_LineEdit", "apb2tmrmult_LineEdit"})
            if (auto *edit = PartAs<QLineEdit>(box))
                edit->setText(QStringLiteral("* 1"));
        model.apb1TmrMult = model.apb2TmrMult = 1;
    } else if (key == QLatin1String("hicktousb")) {
        model.usbClock = 48.0;
    }
}

// ---- the page contract ---------------------------------------------------------------------------------

bool PllMultiplierPage::CheckClockConfig()
{
    return RunChecks();
}

void PllMultiplierPage::ResetConfig()
{
    model.pllMode = 0;
    ApplyDefaults(spec->resetOrder, true);
    UpdateEnabledParts();
    RecomputeAndShow();
}

void PllMultiplierPage::AnnounceDefaults()
{
    // Construction set the defaults and showed them; the reset's part left is telling the
    // window and, at the next tick, the pages.
    EmitClockHaveError(errorShown);
    clockChangedPending = true;
}

void PllMultiplierPage::LoadClockConfig(QString designFilePath)
{
    if (!LoadSettings(designFilePath))
        return;
    UpdateEnabledParts();
    UpdateRtcDisplay();
    RecomputeAndShow();
}

bool PllMultiplierPage::SaveClockConfig(QString, QXmlStreamWriter *writer)
{
    return SaveSettings(writer);
}

QString PllMultiplierPage::AcceptLoadedText(const Setting &setting, const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && value >= 4.0 && value <= 25.0)
        return text;
    // Any other text would select a HEXT the page cannot hold: the default stands, and the
    // facade names the text once the design is open.
    const QString used = QString::number(DefaultOf(setting));
    AddLoadNote(QLatin1String(setting.key), text, used);
    return used;
}

void PllMultiplierPage::RetranslateUi()
{
    for (const Popup &popup : spec->popups)
        if (auto *button = PartAs<QPushButton>(popup.button))
            button->setText(PageText("List"));
    UpdateHextPart();
    UpdateLextPart();
    ApplyToolTips();
    SetClockOutPartEnabled(clockOutPin != 0);
    if (clockOutPin != 0)
        SetClockOutUsbOptionEnabled(usbEnabled);
    if (auto *combo = PartAs<CustomComboBox1>("systicdiv_ComboBox"))
        if (auto *items = qobject_cast<QStandardItemModel *>(combo->model()))
            if (items->item(1) && !items->item(1)->isEnabled())
                items->item(1)->setToolTip(PageText(FreeRtosTip) + QLatin1Char('\n'));
}

void PllMultiplierPage::SetAdcEnable(int index, bool enable)
{
    bool *flags[] = {&adc1Enabled, &adc2Enabled, &adc3Enabled};
    if (*flags[index] == enable)
        return;
    *flags[index] = enable;
    adcEnabled = model.adcEnabled = adc1Enabled || adc2Enabled || adc3Enabled;
    UpdateEnabledParts();
    RecomputeAndShow();
}

void PllMultiplierPage::SetUSBEnable(bool enable)
{
    if (usbEnabled == enable)
        return;
    usbEnabled = model.usbEnabled = enable;
    UpdateEnabledParts();
    if (enable && !SclkFromPll() && UsbFromPll()) {
        if (!ReadHextIfPllFromHext())
            return;
        model.UpdateUSBClock();
        SyncPllMultCombo();
        UpdateClockDisplay();
    } else {
        RecomputeAndShow();
    }
    usbSourceChangedPending = true;
}

void PllMultiplierPage::SetFreeRTOSEnable(bool enable)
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
        items->item(1)->setToolTip(PageText(FreeRtosTip) + QLatin1Char('\n'));
        combo->setCurrentIndex(0);
    } else {
        items->item(1)->setEnabled(true);
        items->item(1)->setToolTip(QString());
    }
}

void PllMultiplierPage::SetClockOutPin(int pin)
{
    clockOutPin = pin;
    UpdateEnabledParts();
    model.clkoutPin = pin;
    RecomputeAndShow();
}

void PllMultiplierPage::SetHextEnable(bool enable)
{
    hextEnabled = model.hextEnabled = enable;
    UpdateEnabledParts();
    if (!enable) {
        // Nothing may stay on the missing crystal.
        if (PllFromHext()) {
            GroupButton("pllrcs", 1)->setChecked(true);
            model.pllSource = 1;
        }
        if (SclkFromHext()) {
            if (clockOutPin != 0 && (ClkoutChecked(PllHalf) || ClkoutChecked(PllQuarter))) {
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

void PllMultiplierPage::SetHextBypass(bool bypass)
{
    hextBypass = model.hextBypass = bypass;
    UpdateEnabledParts();
}

void PllMultiplierPage::SetLextEnable(bool enable)
{
    lextEnabled = model.lextEnabled = enable;
    UpdateEnabledParts();
    UpdateRtcDisplay();
    UpdateClockDisplay();
}

void PllMultiplierPage::SetLextBypass(bool bypass)
{
    lextBypass = model.lextBypass = bypass;
    UpdateEnabledParts();
}

// ---- selections ---------------------------------------------------------------------------------------

bool PllMultiplierPage::Checked(const char *radio) const
{
    const QRadioButton *button = PartAs<QRadioButton>(radio);
    return button && button->isChecked();
}

bool PllMultiplierPage::ClkoutChecked(int option) const
{
    const QRadioButton *button = GroupButton("clkout", option);
    return button && button->isChecked();
}

bool PllMultiplierPage::PllInUse() const
{
    return SclkFromPll() || (usbEnabled && UsbFromPll())
           || (clockOutPin != 0 && (ClkoutChecked(PllHalf) || ClkoutChecked(PllQuarter)));
}

bool PllMultiplierPage::HextInUse() const
{
    const bool pllFromHext = PllFromHext();
    return SclkFromHext() || (UsbFromPll() && pllFromHext)
           || (clockOutPin != 0 && (ClkoutChecked(PllHalf) || ClkoutChecked(PllQuarter)) && pllFromHext)
           || (clockOutPin != 0 && ClkoutChecked(Hext)) || (SclkFromPll() && pllFromHext);
}

bool PllMultiplierPage::PageFlagOf(PageFlag flag) const
{
    if (flag == PageFlag::AdcEnabled)
        return adcEnabled;
    return VN48MCUPLL::PageFlagOf(flag);
}

double PllMultiplierPage::HickOutClock() const
{
    if ((usbEnabled && Checked("hicktousb_RadioButton_1")) || (SclkFromHick() && Checked("hicktosclk_RadioButton_1"))
        || (SclkFromPll() && Checked("pllrcs_RadioButton_1")))
        return 48.0;
    return 8.0;
}

double PllMultiplierPage::ComboValue(const char *combo, int index) const
{
    for (const WidgetRow &row : spec->widgets)
        if (qstrcmp(row.name, combo) == 0 && row.items)
            return row.items->ValueAt(index);
    return 0;
}

// ---- recomputation ---------------------------------------------------------------------------------------

bool PllMultiplierPage::ReadHextInput(double &out)
{
    out = 0;
    const QLineEdit *edit = PartAs<QLineEdit>("hext_LineEdit");
    const double value = edit ? edit->text().toDouble() : 0.0;
    if (value >= 4.0 && value <= 25.0) {
        out = value;
        return true;
    }
    ShowError(PageText("hext input error!"));
    return false;
}

bool PllMultiplierPage::ReadSclkInput(double &out)
{
    out = 0;
    const QLineEdit *edit = PartAs<QLineEdit>("sclk_LineEdit");
    const double value = edit ? edit->text().toDouble() : 0.0;
    if (value >= 4.0 && value <= model.GetMaxSclk()) {
        out = value;
        return true;
    }
    ShowError(PageText("sclk input error!"));
    return false;
}

bool PllMultiplierPage::ValidateHextIfUsed()
{
    if (!HextInUse())
        return true;
    double value = 0;
    if (!ReadHextInput(value))
        return false;
    model.hext = value;
    return true;
}

// "Read hext" of the slots: only a PLL on the HEXT path needs the typed value.
bool PllMultiplierPage::ReadHextIfPllFromHext()
{
    if (!PllFromHext())
        return true;
    double value = 0;
    if (!ReadHextInput(value))
        return false;
    model.hext = value;
    return true;
}

// "Target" of the slots: the typed system clock is wanted again under the new selection.
void PllMultiplierPage::ApplyTargetSclk()
{
    double value = 0;
    if (!ReadSclkInput(value))
        return;
    model.sclk = value;
    RecomputeForSclkSource();
}

void PllMultiplierPage::RecomputeAndShow()
{
    if (ValidateHextIfUsed()) {
        model.UpdateClockTree();
        UpdateClockDisplay();
    } else {
        EmitClockHaveError(true);
    }
}

void PllMultiplierPage::RecomputeForSclkSource()
{
    if (SclkFromPll())
        model.UpdateFromSclk();
    else if (usbEnabled && UsbFromPll())
        model.UpdateUSBClock();
    else
        model.UpdateClockTree();
    SyncPllMultCombo();
    UpdateClockDisplay();
}

void PllMultiplierPage::SyncPllMultCombo()
{
    auto *combo = PartAs<CustomComboBox1>("pllmult_ComboBox");
    if (!combo)
        return;
    const int index = model.pllMult - 2;
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

void PllMultiplierPage::SyncApbDividerWidgets()
{
    const struct {
        const char *combo;
        const char *box;
        int div;
        int mult;
    } rows[] = {{"apb1div_ComboBox", "apb1tmrmult_LineEdit", model.apb1Div, model.apb1TmrMult},
                {"apb2div_ComboBox", "apb2tmrmult_LineEdit", model.apb2Div, model.apb2TmrMult}};
    for (const auto &row : rows) {
        for (const WidgetRow &widget : spec->widgets)
            if (qstrcmp(widget.name, row.combo) == 0 && widget.items)
                if (auto *combo = PartAs<CustomComboBox1>(row.combo))
                    combo->setCurrentIndex(widget.items->IndexOf(row.div));
        if (auto *box = PartAs<QLineEdit>(row.box))
            box->setText(QStringLiteral("* ") + QString::number(row.mult));
    }
}

bool PllMultiplierPage::CheckPllInput()
{
    if (!model.IsPllUsed() || !PllFromHext())
        return true;
    const double input = model.GetPllInputClock();
    if (input >= 2.0 && input <= 16.0)
        return true;
    ShowError(PageText("pll input clock source range 2-16MHz!"));
    model.hext = input < 2.0 ? double(2 * model.hextDiv) : 16.0;
    if (auto *edit = PartAs<QLineEdit>("hext_LineEdit"))
        edit->setText(Mhz(model.hext));
    HextReturnPressed();
    return false;
}

// ---- display -----------------------------------------------------------------------------------------

void PllMultiplierPage::UpdateClockDisplay()
{
    if (!CheckPllInput())
        return;
    const double maxSclk = model.GetMaxSclk();
    bool error = ShowDisplayRows();
    SyncApbDividerWidgets();

    if (auto *usb = PartAs<QLabel>("usbclk_Label")) {
        const bool wrong = model.usbEnabled && model.usbClock != 48.0;
        error = error || wrong;
        SetLabelTextColor(usb, wrong ? Qt::red : Qt::darkGreen);
        usb->setText(Mhz(model.usbClock) + QStringLiteral(" MHz"));
    }
    if (auto *usbDiv = PartAs<CustomComboBox1>("usbdiv_ComboBox")) {
        const double steps = (model.usbDiv - 1.0) * 2;
        const bool listed = steps >= 0 && steps <= 12 && steps == int(steps);
        usbDiv->setCurrentIndex(listed ? int(steps) : 0);
    }
    if (auto *pll = PartAs<QLabel>("pllclk_Label")) {
        if (pll->isEnabled()) {
            const bool wrong = model.pllClock > maxSclk;
            error = error || wrong;
            SetLabelTextColor(pll, wrong ? Qt::red : Qt::darkGreen);
            pll->setText(Mhz(model.pllClock) + QStringLiteral("MHz"));
        } else {
            pll->setText(QString());
        }
    }
    if (clockOutPin != 0)
        UpdateClockOutDisplay();
    EmitClockHaveError(error);
    clockChangedPending = true;
}

void PllMultiplierPage::UpdateClockOutDisplay()
{
    for (const ClockOutOption &option : spec->clockOut)
        if (QWidget *value = Part(option.valueLabel))
            value->setVisible(false);
    auto *output = PartAs<QLabel>("clkoutclk_Label");
    for (const ClockOutOption &option : spec->clockOut) {
        const auto *radio = PartAs<QRadioButton>(option.radio);
        if (!radio || !radio->isChecked())
            continue;
        auto *valueLabel = PartAs<QLabel>(option.valueLabel);
        if (!valueLabel) {
            if (output)
                output->setText(QString());
            break;
        }
        const double value = ClockValueOf(option.value);
        const QString unit = option.kHz ? QStringLiteral(" kHz)") : QStringLiteral(" MHz)");
        valueLabel->setText(QLatin1Char('(') + Mhz(value) + unit);
        valueLabel->setVisible(true);
        if (output)
            output->setText(QLatin1Char('(') + Mhz(model.clkoutDiv != 0 ? value / model.clkoutDiv : 0.0) + unit);
        break;
    }
    if (clockOutPin == 0 && output)
        output->setText(QString());
}

void PllMultiplierPage::UpdateRtcDisplay()
{
    auto *rtc = PartAs<QLineEdit>("rtc_LineEdit");
    if (!rtc)
        return;
    if (Checked("rtcsel_RadioButton_0")) {
        rtc->setText(QStringLiteral("40"));
    } else if (Checked("rtcsel_RadioButton_1")) {
        rtc->setText(QStringLiteral("32.768"));
    } else {
        double hext = 0;
        rtc->setText(ReadHextInput(hext) ? Mhz(hext * 1000 * 0.0078125) : QStringLiteral("0"));
    }
}

void PllMultiplierPage::SetSclkInputLook(const char *background, int radius)
{
    if (auto *edit = PartAs<QLineEdit>("sclk_LineEdit"))
        SetStyle(edit, QStringLiteral("background: %1; border-style: outset; border-width: 2px; border-color: "
                                           "rgb(0, 176, 240);border-radius:%2px;padding:1px 2px;;")
                                .arg(QLatin1String(background))
                                .arg(radius));
}

// ---- enabling -------------------------------------------------------------------------------------------

void PllMultiplierPage::UpdateEnabledParts()
{
    UpdateLextPart();
    UpdateAdcPart();
    UpdateHextPart();
    Enable(Part("hick_Caption"), true);
    if (auto *hick = PartAs<QLineEdit>("hick_LineEdit")) {
        hick->setEnabled(true);
        SetStyle(hick, QLatin1String(clockstyle::InputA));
    }
    UpdatePllPart();
    SetHickSelectRadiosEnable(SclkFromHick());
    if (clockOutPin != 0) {
        SetClockOutPartEnabled(true);
        SetClockOutUsbOptionEnabled(usbEnabled);
    } else {
        SetClockOutPartEnabled(false);
    }
    UpdateUsbPart();
}

void PllMultiplierPage::UpdateLextPart()
{
    QRadioButton *lext = GroupButton("rtcsel", 1);
    SetLextInputEnabled(lextEnabled);
    SetRadioLook(lext, lextEnabled);
    if (!lextEnabled && lext && lext->isChecked()) {
        GroupButton("rtcsel", 0)->setChecked(true);
        model.rtcSelect = 0;
    }
    Enable(lext, lextEnabled);
}

void PllMultiplierPage::UpdateAdcPart()
{
    Enable(Part("adcdiv_Caption"), adcEnabled);
    EnableCombo(PartAs<CustomComboBox1>("toadcdiv_ComboBox"), adcEnabled);
    Enable(Part("adc_Caption"), adcEnabled);
    if (QWidget *adc = Part("adc_LineEdit")) {
        adc->setEnabled(adcEnabled);
        SetLineEditTextColor(adc, adcEnabled ? Qt::darkGreen : Qt::gray);
    }
    SetClockOutAdcOptionEnabled(adcEnabled && clockOutPin != 0);
}

void PllMultiplierPage::UpdateHextPart()
{
    QRadioButton *rtcHext = GroupButton("rtcsel", 2);
    auto *sclkHext = PartAs<QRadioButton>("sclkselecthext_RadioButton");
    SetHextInputEnabled(hextEnabled);
    SetRadioLook(sclkHext, hextEnabled);
    SetRadioLook(rtcHext, hextEnabled);
    if (!hextEnabled && rtcHext && rtcHext->isChecked()) {
        GroupButton("rtcsel", 0)->setChecked(true);
        model.rtcSelect = 0;
    }
    Enable(rtcHext, hextEnabled);
    Enable(sclkHext, hextEnabled);
}

void PllMultiplierPage::UpdatePllPart()
{
    const bool inUse = PllInUse();
    SetPllSourceRadiosEnable(inUse);
    Enable(Part("pllmult_Caption"), inUse);
    EnableCombo(PartAs<CustomComboBox1>("pllmult_ComboBox"), inUse);
    Enable(Part("pllclk_Label"), inUse);
    if (inUse && PllFromHext()) {
        SetPllHextDivRadiosEnable(true);
        const bool divided = Checked("pllhextdiv_RadioButton_1") && hextEnabled;
        Enable(Part("hextdiv_Caption"), divided);
        EnableCombo(PartAs<CustomComboBox1>("hextdiv_ComboBox"), divided);
    } else {
        Enable(Part("hextdiv_Caption"), false);
        EnableCombo(PartAs<CustomComboBox1>("hextdiv_ComboBox"), false);
        SetSelectorEnabled(Part("pllhextdiv_Caption"), GroupButton("pllhextdiv", 0), GroupButton("pllhextdiv", 1),
                           false);
    }
}

void PllMultiplierPage::UpdateUsbPart()
{
    auto *usbClock = PartAs<QLabel>("usbclk_Label");
    if (!usbEnabled) {
        Enable(Part("usbdiv_Caption"), false);
        EnableCombo(PartAs<CustomComboBox1>("usbdiv_ComboBox"), false);
        SetHickToUsbRadiosEnable(false);
        SetClockOutUsbOptionEnabled(false);
        if (usbClock)
            usbClock->setVisible(false);
        return;
    }
    SetHickToUsbRadiosEnable(true);
    SetClockOutUsbOptionEnabled(clockOutPin != 0);
    if (usbClock)
        usbClock->setVisible(true);
    const bool fromPll = UsbFromPll();
    Enable(Part("usbdiv_Caption"), fromPll);
    EnableCombo(PartAs<CustomComboBox1>("usbdiv_ComboBox"), fromPll);
}

void PllMultiplierPage::SetPllSourceRadiosEnable(bool on)
{
    SetPllSourceSelectorEnabled(Part("pllrcs_Caption"), GroupButton("pllrcs", 0), GroupButton("pllrcs", 1), on);
}

void PllMultiplierPage::SetPllHextDivRadiosEnable(bool on)
{
    SetHextDivSelectorEnabled(Part("pllhextdiv_Caption"), GroupButton("pllhextdiv", 0),
                              GroupButton("pllhextdiv", 1), on);
}

void PllMultiplierPage::SetHickToUsbRadiosEnable(bool on)
{
    SetSelectorEnabled(Part("hicktousb_Caption"), GroupButton("hicktousb", 0), GroupButton("hicktousb", 1), on);
}

void PllMultiplierPage::SetHickSelectRadiosEnable(bool on)
{
    SetSelectorEnabled(Part("hicktosclk_Caption"), GroupButton("hicktosclk", 0), GroupButton("hicktosclk", 1), on);
}

void PllMultiplierPage::SetLextInputEnabled(bool on)
{
    if (auto *lext = PartAs<QLineEdit>("lext_LineEdit")) {
        SetStyle(lext, QLatin1String(on ? clockstyle::InputA : LextOffStyle));
        lext->setToolTip(on ? PageText("Low speed external crystal") + QLatin1Char('\n')
                            : PageText("Low speed external crystal, Need to enable in \"Pin out "
                                       "Configuration--CRM\".") + QLatin1Char('\n'));
        lext->setEnabled(on);
    }
    Enable(Part("lext_Caption"), on);
    if (QWidget *in = Part("lextin_Label")) {
        in->setEnabled(on);
        SetStyle(in, on ? QStringLiteral("color: blue") : QStringLiteral("color: gray"));
    }
    if (QWidget *out = Part("lextout_Label")) {
        const bool used = on && !lextBypass;
        out->setEnabled(used);
        SetStyle(out, used ? QStringLiteral("color: blue") : QStringLiteral("color: gray"));
    }
}

void PllMultiplierPage::SetHextInputEnabled(bool on)
{
    auto *hext = PartAs<QLineEdit>("hext_LineEdit");
    if (hext) {
        SetStyle(hext, QLatin1String(on ? clockstyle::InputG : HextOffStyle));
        hext->setToolTip(on ? PageText("High speed external crystal") + QLatin1Char('\n')
                            : PageText("High speed external crystal, Need to enable in \"Pin out "
                                       "Configuration--CRM\".") + QLatin1Char('\n'));
        hext->setEnabled(on);
    }
    Enable(Part("hext_Caption"), on);
    if (QWidget *in = Part("hextin_Label")) {
        in->setEnabled(on);
        SetStyle(in, on ? QStringLiteral("color: blue") : QStringLiteral("color: gray"));
    }
    if (QWidget *out = Part("hextout_Label")) {
        const bool used = on && !hextBypass;
        out->setEnabled(used);
        SetStyle(out, used ? QStringLiteral("color: blue") : QStringLiteral("color: gray"));
    }
    if (on && hext)
        ShowHextText(hext, hext->text());
}

void PllMultiplierPage::SetClockOutOptionEnabled(int option, bool on)
{
    const ClockOutOption &row = spec->clockOut.data[option];
    auto *radio = PartAs<QRadioButton>(row.radio);
    SetRadioLook(radio, on);
    Enable(radio, on);
    Enable(Part(row.nameLabel), on);
    Enable(Part(row.valueLabel), on);
}

void PllMultiplierPage::SetClockOutUsbOptionEnabled(bool on)
{
    SetClockOutOptionEnabled(Usb, on);
    if (!on && ClkoutChecked(Usb) && !usbEnabled)
        GroupButton("clkout", NoClk)->setChecked(true);
}

void PllMultiplierPage::SetClockOutAdcOptionEnabled(bool on)
{
    SetClockOutOptionEnabled(AdcClk, on);
    if (!on && ClkoutChecked(AdcClk) && !adcEnabled)
        GroupButton("clkout", NoClk)->setChecked(true);
}

void PllMultiplierPage::SetClockOutPartEnabled(bool on)
{
    for (int i = 0; i < spec->clockOut.count; ++i) {
        const ClockOutOption &option = spec->clockOut.data[i];
        if (option.source == PageFlag::None)
            continue;
        const bool present = PageFlagOf(option.source);
        SetClockOutOptionEnabled(i, on && present);
        if (!(on && present))
            if (auto *value = PartAs<QLabel>(option.valueLabel))
                value->setText(QString());
        if (!present && ClkoutChecked(i))
            GroupButton("clkout", Sclk)->setChecked(true);
    }
    Enable(Part("clockoutdiv_Caption"), on);
    if (auto *div = PartAs<CustomComboBox1>("clockoutdiv_ComboBox")) {
        EnableCombo(div, on);
        div->setToolTip(on ? QString() : PageText(ClockOutOffTip) + QLatin1Char('\n'));
    }
    for (int i = 0; i < spec->clockOut.count; ++i)
        if (spec->clockOut.data[i].source == PageFlag::None)
            SetClockOutOptionEnabled(i, on);
    if (clockOutPin == 0)
        if (auto *output = PartAs<QLabel>("clkoutclk_Label"))
            output->setText(QString());
    Enable(Part("clkout_Caption"), on);
}

// ---- slots -----------------------------------------------------------------------------------------------

void PllMultiplierPage::RtcSelClicked()
{
    UpdateEnabledParts();
    const int index = CheckedIndex("rtcsel");
    model.rtcSelect = index < 0 ? 0 : index;
    if (index == 2)
        HextReturnPressed();
    UpdateRtcDisplay();
    UpdateClockDisplay();
}

void PllMultiplierPage::HextReturnPressed()
{
    double value = 0;
    if (!ReadHextInput(value))
        return;
    model.hext = value;
    if (!SclkFromPll() && usbEnabled && UsbFromPll()) {
        model.UpdateUSBClock();
        SyncPllMultCombo();
    }
    RecomputeAndShow();
    UpdateRtcDisplay();
    if (auto *edit = PartAs<QLineEdit>("hext_LineEdit"))
        SetStyle(edit, QLatin1String(clockstyle::InputG));
}

void PllMultiplierPage::HextTextChanged(const QString &text)
{
    ShowHextText(PartAs<QLineEdit>("hext_LineEdit"), text);
}

void PllMultiplierPage::HextDivChanged(int index)
{
    model.hextDiv = ComboValue("hextdiv_ComboBox", index);
    if (!ReadHextIfPllFromHext())
        return;
    ApplyTargetSclk();
}

void PllMultiplierPage::PllHextDivClicked()
{
    UpdateEnabledParts();
    model.pllHextDiv = Checked("pllhextdiv_RadioButton_0") ? 0 : 1;
    if (!ReadHextIfPllFromHext())
        return;
    ApplyTargetSclk();
}

void PllMultiplierPage::PllRcsClicked()
{
    UpdateEnabledParts();
    model.pllSource = PllFromHext() ? 0 : 1;
    if (!ReadHextIfPllFromHext())
        return;
    ApplyTargetSclk();
}

void PllMultiplierPage::PllMultChanged(int index)
{
    if (!ReadHextIfPllFromHext())
        return;
    model.pllMult = ComboValue("pllmult_ComboBox", index);
    RecomputeAndShow();
}

void PllMultiplierPage::SclkHextToggled(bool checked)
{
    UpdateEnabledParts();
    if (checked) {
        model.sclkSelect = 0;
        Enable(Part("sclk_LineEdit"), false);
        SetSclkInputLook(SclkWhite, 1);
        double value = 0;
        if (!ReadHextInput(value))
            return;
        model.hext = value;
        RecomputeAndShow();
    }
    RecomputeForSclkSource();
}

void PllMultiplierPage::SclkPllToggled(bool checked)
{
    UpdateEnabledParts();
    if (checked) {
        model.sclkSelect = 1;
        Enable(Part("sclk_LineEdit"), true);
        SetSclkInputLook(SclkGreen, 1);
        if (!ReadHextIfPllFromHext())
            return;
        RecomputeAndShow();
    }
    RecomputeForSclkSource();
}

void PllMultiplierPage::SclkHickToggled(bool checked)
{
    UpdateEnabledParts();
    if (checked) {
        model.sclkSelect = 2;
        Enable(Part("sclk_LineEdit"), false);
        SetSclkInputLook(SclkWhite, 1);
        RecomputeAndShow();
    }
    RecomputeForSclkSource();
}

void PllMultiplierPage::AhbDivChanged(int index)
{
    model.ahbDiv = ComboValue("ahbdiv_ComboBox", index);
    RecomputeAndShow();
}

void PllMultiplierPage::Apb1DivChanged(int index)
{
    model.apb1Div = ComboValue("apb1div_ComboBox", index);
    RecomputeAndShow();
}

void PllMultiplierPage::Apb2DivChanged(int index)
{
    model.apb2Div = ComboValue("apb2div_ComboBox", index);
    RecomputeAndShow();
}

void PllMultiplierPage::SystickDivChanged(int index)
{
    model.systickDiv = ComboValue("systicdiv_ComboBox", index);
    RecomputeAndShow();
}

void PllMultiplierPage::AdcDivChanged(int index)
{
    model.adcDiv = ComboValue("toadcdiv_ComboBox", index);
    RecomputeAndShow();
}

void PllMultiplierPage::UsbDivChanged(int index)
{
    model.usbDiv = ComboValue("usbdiv_ComboBox", index);
    if (!SclkFromPll() && usbEnabled && UsbFromPll()) {
        if (!ReadHextIfPllFromHext())
            return;
        model.UpdateUSBClock();
        SyncPllMultCombo();
        UpdateClockDisplay();
    } else {
        RecomputeAndShow();
    }
}

void PllMultiplierPage::HickToUsbToggled()
{
    UpdateEnabledParts();
    if (UsbFromPll()) {
        model.hickToUsb = 0;
        if (!ReadHextIfPllFromHext())
            return;
        model.UpdateUSBClock();
        SyncPllMultCombo();
        UpdateClockDisplay();
    } else {
        model.hickToUsb = 1;
        model.usbClock = 48.0;
        RecomputeForSclkSource();
        UpdateClockDisplay();
    }
    usbSourceChangedPending = true;
}

void PllMultiplierPage::HickToSclkToggled()
{
    model.hickToSclk = Checked("hicktosclk_RadioButton_0") ? 0 : 1;
    RecomputeAndShow();
}

void PllMultiplierPage::ClkoutToggled(bool checked)
{
    UpdateEnabledParts();
    if (!checked)
        return;
    const int index = CheckedIndex("clkout");
    model.clkoutSelect = index < 0 ? 0 : index;
    RecomputeAndShow();
}

void PllMultiplierPage::ClockOutDivChanged(int index)
{
    model.clkoutDiv = ComboValue("clockoutdiv_ComboBox", index);
    RecomputeAndShow();
}

void PllMultiplierPage::SclkReturnPressed()
{
    if (!SclkFromPll())
        return;
    double value = 0;
    if (!ReadSclkInput(value))
        return;
    model.sclk = value;
    if (!ReadHextIfPllFromHext())
        return;
    model.UpdateFromSclk();
    SyncPllMultCombo();
    SetSclkInputLook(SclkGreen, 6);
    UpdateClockDisplay();
}

void PllMultiplierPage::SclkTextChanged(const QString &text)
{
    auto *edit = PartAs<QLineEdit>("sclk_LineEdit");
    if (!edit)
        return;
    const double value = text.toDouble();
    if (Mhz(value) == Mhz(model.sclk))
        SetSclkInputLook(edit->isEnabled() ? SclkGreen : SclkWhite, 1);
    else
        SetSclkInputLook(SclkYellow, 1);
    SetLineEditTextColor(edit, value < 4.0 || value > model.GetMaxSclk() ? Qt::red : Qt::darkGreen);
}

void PllMultiplierPage::mousePressEvent(QMouseEvent *event)
{
    HideAllPopups();
    QWidget::mousePressEvent(event);
}
