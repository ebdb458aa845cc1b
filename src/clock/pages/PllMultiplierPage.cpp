#include "PllMultiplierPage.h"

#include <QLineEdit>

using namespace clockspec;

PllMultiplierPage::PllMultiplierPage(int kind, const ClockPageSpec &pageSpec, QWidget *parent)
    : VN48MCUPLL(kind, parent)
{
    spec = &pageSpec;
}

void PllMultiplierPage::AfterSettingApplied(const Setting &setting, bool reset)
{
    VN48MCUPLL::AfterSettingApplied(setting, reset);
    if (qstrcmp(setting.key, "hicktousb") == 0)
        model.usbClock = 48.0;
}

double PllMultiplierPage::HickOutClock() const
{
    if ((usbEnabled && Checked("hicktousb_RadioButton_1")) || (SclkFromHick() && Checked("hicktosclk_RadioButton_1"))
        || (SclkFromPll() && Checked("pllrcs_RadioButton_1")))
        return 48.0;
    return 8.0;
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
        edit->setText(QString::number(model.hext, 'f', 3));
    HextReturnPressed();
    return false;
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
