/*
 * Holds the PLL input to 2-16 MHz when HEXT feeds it, replacing a HEXT that breaks the range.
 */
#include "PllMultiplierPage.h"

#include <QLineEdit>

using namespace clockspec;

PllMultiplierPage::PllMultiplierPage(int kind, const ClockPageSpec &pageSpec, QWidget *parent)
    : VN48MCUPLL(kind, parent)
{
    spec = &pageSpec;
}

bool PllMultiplierPage::CheckPllInput()
{
    if (!model.IsPllUsed() || !PllFromHext())
        return true;
    const double input = model.GetPllInputClock();
    if (input >= 2.0 && input <= 16.0)
        return true;
    ShowError(PageText("pll input clock source range 2-16MHz!"));
    // Too low an input takes 2 MHz times the predivider: hextDiv 3 gives 6 MHz.
    model.hext = input < 2.0 ? double(2 * model.hextDiv) : 16.0;
    if (auto *edit = PartAs<QLineEdit>("hext_LineEdit"))
        edit->setText(QString::number(model.hext, 'f', 3));
    // Runs once model and box agree; the result stays false even after the correction.
    HextReturnPressed();
    return false;
}
