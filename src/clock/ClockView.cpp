/*
 * Answers clock questions from a private copy of one clock model, mostly by forwarding to it. Only
 * DefaultOf recomputes anything, so a model given to the constructor must already have its derived
 * clocks up to date.
 */
#include "clock/ClockView.h"

#include "chipdb/ChipKind.h"

ClockView::ClockView(const ClockTreeModel &model) : m_model(model) {}

ClockView ClockView::DefaultOf(int chipKind)
{
    ClockTreeModel model(chipKind);
    // Must run before the copy below: the view holds the model by value, so later changes to this
    // local would not reach it.
    model.UpdateClockTree();
    return ClockView(model);
}

QString ClockView::GetUSBClockSource() const
{
    switch (m_model.chipKind) {
    case CHIP_C512:
    case CHIP_C516:
    case CHIP_C680:
    case CHIP_C681:
    case CHIP_C683:
    case CHIP_C697:
        return m_model.GetUSBClockSourcePLLU();
    default:
        return m_model.GetUSBClockSource();
    }
}

QString ClockView::GetUSBDiv() const
{
    return m_model.GetUSBDiv();
}

QString ClockView::GetI2SF5ClockSource() const
{
    return m_model.GetI2SF5ClockSource();
}

QString ClockView::GetCANClockSource(const QString &instance) const
{
    if (instance == QLatin1String("CAN1"))
        return m_model.GetCAN1ClockSource();
    if (instance == QLatin1String("CAN2"))
        return m_model.GetCAN2ClockSource();
    if (instance == QLatin1String("CAN3"))
        return m_model.GetCAN3ClockSource();
    return QString();
}

double ClockView::GetIPClock(const QString &ipName) const
{
    if (ipName == QLatin1String("I2SF5")) {
        // PLLP, system clock, HICK, or the external clock the page took.
        switch (m_model.i2sf5ClockSelect) {
        // With select 1 and sclk at 200, the result is 200.0; a select outside 0 to 3 gives 0.0,
        // just like an unknown name.
        case 0: return m_model.pllClock;
        case 1: return m_model.sclk;
        case 2: return m_model.hick;
        case 3: return m_model.i2sf5External;
        default: return 0.0;
        }
    }
    return 0.0;
}
