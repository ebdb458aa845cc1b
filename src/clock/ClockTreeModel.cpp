/*
 * Computes the frequencies of a chip's clock tree from its sources, selects and dividers, and also
 * works backwards from a wanted system or USB clock to PLL factors. The fields are shared state:
 * UpdateClockTree goes forward from PLL to system clock, buses and USB, while UpdateFromSclk and
 * UpdateUSBClock search factors and write back the frequency really reached. Rules that differ
 * between chip kinds come from the ClockKindProfile row of chipKind. The Get functions turn the
 * current fields into firmware macro names and compute no clocks, so an update has to run before
 * them. The two Generate functions pass the model to a ClockConfigWriter.
 */
#include "ClockTreeModel.h"

#include "ClockConfigWriter.h"
#include "ClockKindProfile.h"
#include "chipdb/ConstantTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Both tables ascend, and the searches walk them from the end, so of two equally good dividers the
// larger one wins.
const int kFrTable[] = {1, 2, 4, 8, 16, 32};
const int kFpTable[] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
// Above every error rather than 10000 MHz: the same first-found minimum whenever a candidate comes within
// 10000 MHz, and still the closest one when none does (a far negative target).
const double kInitialBestError = std::numeric_limits<double>::infinity();
// MHz: the PLL input divided by M must lie within 2 to 16, so an 8 MHz input allows M 1 to 4.
const double kPllInMin = 2.0;
const double kPllInMax = 16.0;
// MHz, for input x N / M. With 8 MHz and M 2, N has to be at least 125. The upper end depends on
// the kind and comes from VcoLimit.
const double kVcoMin = 500.0;
const int kMsMin = 1;
const int kMsMax = 15;
const int kNsMin = 31;
const int kNsMax = 500;
const int kMultMin = 2;
const int kMultMax = 64;

// A zero divider gives 0 MHz, which the page's check shows as invalid, instead of infinity.
double divide(double value, double divisor)
{
    return divisor == 0.0 ? 0.0 : value / divisor;
}

// Every output of an input of 0 or more is at least 0: a target below orders the candidates as 0 does,
// without a far one swallowing the differences between them.
double searchTarget(double in, double target)
{
    return in >= 0 && target < 0 ? 0.0 : target;
}

// An exact test, meant for values already truncated to whole numbers. Zero counts as a multiple;
// infinity and NaN do not, since fmod then gives NaN.
bool isMultipleOf(double n, double m)
{
    return std::fmod(n, m) == 0.0;
}

struct DividerTable {
    const int *values;
    int count;
};

DividerTable dividerTable(bool fpFu)
{
    if (fpFu)
        return {kFpTable, int(sizeof(kFpTable) / sizeof(kFpTable[0]))};
    return {kFrTable, int(sizeof(kFrTable) / sizeof(kFrTable[0]))};
}

} // namespace

ClockTreeModel::ClockTreeModel(int kind)
    : chipKind(kind)
{
    LoadDefaults();
}

// Sets the fields listed here but leaves chipKind alone. The computed clocks are only zeroed, so
// they mean nothing until UpdateClockTree has run.
void ClockTreeModel::LoadDefaults()
{
    lick = 40.0;
    lext = 32.768;
    lextEnabled = false;
    lextBypass = false;
    hext = 8.0;
    hick = 48.0;
    hextEnabled = false;
    hextBypass = false;
    rtcSelect = 0;
    rtcDiv = 2;
    hextDiv = 2;
    sclkHextDiv = 1;
    sclkHickDiv = 1;
    pllHextDiv = 0;
    pllSource = 0;
    pllMs = 2;
    pllNs = 192;
    // With the 8 MHz input, M 2 and N 192, FR 8 gives 8 x 192 / (2 x 8) = 96 MHz.
    pllFr = 8;
    pllFp = 2;
    pllFu = 18;
    // 0 takes HEXT, 1 the PLL, 2 HICK. With HICK at 48 MHz and hickToSclk 0 the starting system
    // clock is 48 / 6 = 8 MHz.
    sclkSelect = 2;
    ahbDiv = 1;
    apb1Div = 1;
    apb2Div = 1;
    apb3Div = 1;
    systickDiv = 8;
    pllClock = 0;
    sclk = 0;
    ahbClock = 0;
    apb1Clock = 0;
    apb1TmrMult = 1;
    apb1TmrClock = 0;
    apb2Clock = 0;
    apb3Clock = 0;
    apb2TmrMult = 1;
    apb2TmrClock = 0;
    adcEnabled = false;
    adcDiv = 2;
    adcClock = 0;
    usbDiv = 1.0;
    usbEnabled = false;
    usbClock = 0;
    hickToUsb = 0;
    hickToSclk = 0;
    clkout1Div1 = 1;
    clkout1Div2 = 1;
    clkout1Pin = 0;
    clkout2Div1 = 1;
    clkout2Div2 = 1;
    clkout2Pin = 0;
    clkout1Select = 0;
    clkout2Select = 0;
    clkoutDiv = 1;
    clkoutPin = 0;
    clkoutSelect = 0;
    clkoutDiv1 = 1;
    clkoutDiv2 = 1;
    usart1Enabled = false;
    usart2Enabled = false;
    usart3Enabled = false;
    i2c1Enabled = false;
    i2sf5Enabled = false;
    can1Enabled = false;
    can2Enabled = false;
    can3Enabled = false;
    // M/N kinds rely on this being nonzero: UpdatePllClock and the searches test pllMode, not the
    // PLL group, to choose between factors and multiplier.
    pllMode = 1;
    pllMult = 2;
    usart1ClockSelect = 0;
    usart2ClockSelect = 0;
    usart3ClockSelect = 0;
    i2c1ClockSelect = 0;
    adcClockSelect = 0;
    i2sf5ClockSelect = 0;
    can1ClockSelect = 0;
    can2ClockSelect = 0;
    can3ClockSelect = 0;
    i2sf5External = 8.0;
}

const ClockKindProfile &ClockTreeModel::Profile() const
{
    return ClockProfileOf(chipKind);
}

int ClockTreeModel::GetMaxSclk() const
{
    return Profile().maxSclk;
}

// ---- frequency computation ------------------------------------------------------------------------

double ClockTreeModel::GetPllInputClock() const
{
    // The isMn test goes by group, so a Mode kind counts as not M/N even while pllMode is 1. From
    // a 48 MHz HICK, M/N kinds get 8 MHz and the others 4 MHz.
    const bool mn = Profile().isMn();
    if (pllSource != 0)
        return mn ? hick / 6 : hick / 6 * 0.5;
    // Only kinds outside the M/N groups can put a divider between HEXT and the PLL; for M/N kinds
    // pllHextDiv is ignored.
    if (!mn && pllHextDiv != 0)
        return divide(hext, hextDiv);
    return hext;
}

void ClockTreeModel::UpdatePllClock()
{
    const double in = GetPllInputClock();
    if (pllMode != 0) {
        const int divider = Profile().isFpFu() ? pllFp : pllFr;
        // A zero M or divider ends as 0 MHz through divide().
        pllClock = divide(pllNs * in, double(divider * pllMs));
    } else {
        pllClock = pllMult * in;
    }
}

// Says nothing about whether the kind has USB at all; callers check hasUsb or the UsesUsb bit as
// well.
bool ClockTreeModel::UsbFromPll() const
{
    return usbEnabled && hickToUsb == 0;
}

// Decides whether the PLL has to run. Select numbers mean different things on different kinds, so
// each test is guarded by its profile bit, and a consumer counts only when it is enabled or has a
// pin. UpdateClockTree and the macro-name getters depend on the answer.
bool ClockTreeModel::IsPllUsed() const
{
    if (sclkSelect == 1)
        return true;
    const unsigned uses = Profile().pllConsumers;
    if ((uses & UsesClkoutPllDiv) && clkoutPin != 0 && (clkoutSelect == 8 || clkoutSelect == 9))
        return true;
    if ((uses & UsesClkoutPll) && clkoutPin != 0 && clkoutSelect == 10)
        return true;
    if ((uses & UsesUsb) && UsbFromPll())
        return true;
    if ((uses & UsesCan1Pll) && can1Enabled && can1ClockSelect == 1)
        return true;
    if ((uses & UsesAdcPll) && adcEnabled && adcClockSelect == 1)
        return true;
    if ((uses & UsesI2sf5Pllp) && i2sf5Enabled && i2sf5ClockSelect == 0)
        return true;
    if (uses & UsesAnyCanPllOrPclk) {
        const auto pllOrPclk = [](bool enabled, int select) { return enabled && (select == 1 || select == 2); };
        if (pllOrPclk(can1Enabled, can1ClockSelect) || pllOrPclk(can2Enabled, can2ClockSelect)
            || pllOrPclk(can3Enabled, can3ClockSelect))
            return true;
    }
    if ((uses & UsesClkout12)
        && ((clkout1Pin != 0 && clkout1Select == 3) || (clkout2Pin != 0 && clkout2Select == 2)))
        return true;
    return false;
}

bool ClockTreeModel::IsPllFromHextDiv() const
{
    return IsPllUsed() && pllSource == 0 && !Profile().isMn() && pllHextDiv != 0;
}

// The order matters: the buses divide sclk, and with PLL selected sclk comes from pllClock. An
// unused PLL is not recomputed, so pllClock then keeps its last value.
void ClockTreeModel::UpdateClockTree()
{
    const ClockKindProfile &p = Profile();
    if (sclkSelect == 0) {
        sclk = p.sclkDividers ? divide(hext, sclkHextDiv) : hext;
        // Even with HEXT as system clock the PLL may feed USB, CAN or a clock output, so its
        // frequency still has to be current.
        if (IsPllUsed())
            UpdatePllClock();
    } else if (sclkSelect == 2) {
        sclk = hickToSclk != 0 ? hick : hick / 6;
        if (p.sclkDividers)
            sclk = divide(sclk, sclkHickDiv);
        if (IsPllUsed())
            UpdatePllClock();
    } else {
        UpdatePllClock();
        sclk = p.halvedPll ? pllClock * 0.5 : pllClock;
    }
    UpdateBusClocks();

    // On this return usbClock keeps its earlier value; it is not cleared.
    if (!p.hasUsb || !UsbFromPll())
        return;
    // Multiplying by FP undoes the main output divider and gives back the VCO, which FU divides:
    // 192 MHz x FP 4 = 768 MHz, and FU 16 makes 48 MHz.
    usbClock = p.isFpFu() ? divide(pllFp * pllClock, pllFu) : divide(pllClock, usbDiv);
}

// Buses, timers and ADC from the current system clock.
void ClockTreeModel::UpdateBusClocks()
{
    const ClockKindProfile &p = Profile();
    ahbClock = divide(sclk, ahbDiv);
    apb1Clock = divide(ahbClock, apb1Div);
    apb2Clock = divide(ahbClock, apb2Div);
    apb3Clock = divide(ahbClock, apb3Div);

    // The correction is written into the divider field, so it persists when the clock drops later.
    // Only divider 1 is raised; a larger one is taken as chosen. For maximum 240, an AHB of 200
    // MHz exceeds 120, so the bus goes to divider 2 and 100 MHz.
    if (p.apbHalfLimit) {
        const int limit = p.maxSclk / 2;
        if (apb1Clock > limit && apb1Div == 1) {
            apb1Div = 2;
            apb1Clock = ahbClock / apb1Div;
        }
        if (apb2Clock > limit && apb2Div == 1) {
            apb2Div = 2;
            apb2Clock = ahbClock / apb2Div;
        }
    }
    // Strictly above: at exactly 120 MHz divider 1 stays.
    if (p.apb1Above120 && ahbClock > 120 && apb1Div == 1) {
        apb1Div = 2;
        apb1Clock = ahbClock / apb1Div;
    }

    // Has to follow the corrections above, since it depends on the final divider. Timers run at
    // twice a divided bus clock: AHB 200 MHz with divider 4 gives a 50 MHz bus and 100 MHz timers.
    apb1TmrMult = apb1Div == 1 ? 1 : 2;
    apb1TmrClock = apb1TmrMult * apb1Clock;
    apb2TmrMult = apb2Div == 1 ? 1 : 2;
    apb2TmrClock = apb2TmrMult * apb2Clock;

    if (adcEnabled)
        adcClock = divide(p.adcFromAhb ? ahbClock : apb2Clock, adcDiv);
    else
        adcClock = 0;
}

// Expects the wanted frequency in sclk. With the PLL as source, the search replaces it by the
// closest frequency reachable; with HEXT or HICK it is used as it stands.
bool ClockTreeModel::UpdateFromSclk()
{
    bool found = true;
    if (sclkSelect == 1) {
        const double in = GetPllInputClock();
        found = pllMode != 0 ? SearchPllFactors(in) : SearchPllMultiplier(in, false);
        if (!found) {
            // Nothing to search with (an input or target that is no number): keep the factors and show
            // what they give.
            UpdateClockTree();
            return false;
        }
    }
    UpdateBusClocks();
    UpdateUsbFromSclk();
    return found;
}

// Re-derives the USB divider (or FU) that gives 48 MHz from the system clock, kept in its range.
void ClockTreeModel::UpdateUsbFromSclk()
{
    const ClockKindProfile &p = Profile();
    if (!p.hasUsb || !UsbFromPll())
        return;
    // Truncated so the multiple tests work on whole MHz. A clock that is no finite number counts
    // as 0, which then ends at the lower bound of the divider range.
    const double whole = std::isfinite(sclk) ? std::trunc(sclk) : 0.0;
    if (p.halvedPll) {
        // The PLL output is twice sclk: 120 MHz gives 240 / 48 = 5. At 150 MHz, 300 is no multiple
        // of 48 and the earlier divider stays, subject to the bounds.
        const double n = 2 * whole;
        if (isMultipleOf(n, 48))
            usbDiv = n / 48;
        usbDiv = qBound(p.usbDivMin, usbDiv, p.usbDivMax);
        usbClock = sclk * 2 / usbDiv;
    } else if (p.isFpFu()) {
        const double v = whole * pllFp;
        // Within int before it is converted: a negative clock read from a file gives a huge negative v.
        if (isMultipleOf(v, 48) && v >= 0 && v / 48 <= 1000)
            pllFu = int(v / 48);
        pllFu = qBound(int(p.usbDivMin), pllFu, int(p.usbDivMax));
        // These three values are stepped up to the next even one; 19 becomes 20, so the upper
        // bound still holds. With 204 MHz and FP 4, 816 / 48 = 17 turns into 18 and USB comes to
        // about 45.3 MHz.
        if (pllFu == 15 || pllFu == 17 || pllFu == 19)
            ++pllFu;
        usbClock = pllFp * sclk / pllFu;
    } else {
        // Testing against 24 rather than 48 admits half steps: 72 MHz gives divider 1.5.
        if (isMultipleOf(whole, 24))
            usbDiv = whole / 48;
        usbDiv = qBound(p.usbDivMin, usbDiv, p.usbDivMax);
        usbClock = sclk / usbDiv;
    }
}

// Goes the other way from UpdateUsbFromSclk: the USB divider is kept and the PLL factors are
// searched to suit it. The search may move sclk when the PLL drives it, but the bus clocks are not
// recomputed here. False also means USB does not use the PLL.
bool ClockTreeModel::UpdateUSBClock()
{
    const ClockKindProfile &p = Profile();
    if (!p.hasUsb || !UsbFromPll())
        return false;
    const double in = GetPllInputClock();
    const bool found = pllMode != 0 ? SearchUsbPllFactors(in) : SearchPllMultiplier(in, true);
    // Computed even after a failed search, so usbClock matches the factors that were kept.
    usbClock = p.isFpFu() ? divide(pllFp * pllClock, pllFu) : divide(pllClock, usbDiv);
    return found;
}

// ---- PLL factor searches and range checks ---------------------------------------------------------

double ClockTreeModel::VcoLimit(bool forSearch) const
{
    const ClockKindProfile &p = Profile();
    // 960 is 48 x 20: above it even the largest FU, 20, leaves USB faster than 48 MHz. Range
    // checks of typed values pass false and get the kind's full limit.
    if (forSearch && p.isFpFu() && UsbFromPll())
        return 960.0;
    return p.vcoLimit;
}

// Finds the first and last M that keep input / M within 2 to 16 MHz; 25 MHz gives 2 to 12. When no
// M fits, the full range 1 to 15 is returned, so a search still has candidates and can offer its
// closest result.
void ClockTreeModel::GetPllMsRange(double in, int *minMs, int *maxMs) const
{
    int lo = -1;
    int hi = -1;
    for (int m = kMsMin; m <= kMsMax; ++m) {
        const double q = in / m;
        if (q >= kPllInMin && q <= kPllInMax) {
            if (lo < 0)
                lo = m;
            hi = m;
        }
    }
    *minMs = lo < 0 ? kMsMin : lo;
    *maxMs = lo < 0 ? kMsMax : hi;
}

// Same scheme as GetPllMsRange, for the VCO: 8 MHz with M 2 and a limit of 1000 gives N 125 to
// 250. If nothing fits, the full range 31 to 500 comes back.
void ClockTreeModel::GetPllNsRange(double in, int ms, int *minNs, int *maxNs) const
{
    const double limit = VcoLimit(true);
    int lo = -1;
    int hi = -1;
    for (int n = kNsMin; n <= kNsMax; ++n) {
        const double vco = divide(in * n, ms);
        if (vco >= kVcoMin && vco <= limit) {
            if (lo < 0)
                lo = n;
            hi = n;
        }
    }
    *minNs = lo < 0 ? kNsMin : lo;
    *maxNs = lo < 0 ? kNsMax : hi;
}

// The divider, M and N whose output in x N / (divider x M) comes closest to target: dividers from the last
// table entry down, M and N upward, a candidate winning only when strictly better. A target below every
// output (0 or less too) takes the lowest one. False only when no error is a number below infinity.
bool ClockTreeModel::SearchDividerMsNs(double in, bool fpTable, double wanted, int *divider, int *ms, int *ns) const
{
    const double target = searchTarget(in, wanted);
    const DividerTable table = dividerTable(fpTable);
    int msLo = 0;
    int msHi = 0;
    GetPllMsRange(in, &msLo, &msHi);

    double bestError = kInitialBestError;
    int bestDiv = 0, bestMs = 0, bestNs = 0;
    // For 8 MHz and a target of 96, FR 32 and 16 cannot reach it within a VCO of 1000 MHz. FR 8
    // with M 1 and N 96 hits it exactly through 768 MHz, and no later candidate can be strictly
    // better.
    for (int d = table.count - 1; d >= 0; --d) {
        const int div = table.values[d];
        for (int m = msLo; m <= msHi; ++m) {
            int nsLo = 0;
            int nsHi = 0;
            GetPllNsRange(in, m, &nsLo, &nsHi);
            for (int n = nsLo; n <= nsHi; ++n) {
                const double out = n * in / (div * m);
                const double error = std::fabs(out - target);
                // False for a NaN error, so an input or target that is no number leaves bestDiv at
                // 0 and the search reports failure.
                if (error < bestError) {
                    bestError = error;
                    bestDiv = div;
                    bestMs = m;
                    bestNs = n;
                }
            }
        }
    }
    // The output arguments are untouched on failure.
    if (bestDiv == 0)
        return false;
    *divider = bestDiv;
    *ms = bestMs;
    *ns = bestNs;
    return true;
}

bool ClockTreeModel::SearchPllFactors(double in)
{
    const ClockKindProfile &p = Profile();
    // Written so that a NaN sclk passes through unchanged and makes the search fail, rather than
    // turning into the maximum.
    double target = sclk > p.maxSclk ? p.maxSclk : sclk;
    // The PLL has to run at double the system clock: 150 MHz asks for 300.
    if (p.halvedPll)
        target *= 2;

    int bestDiv = 0, bestMs = 0, bestNs = 0;
    if (!SearchDividerMsNs(in, p.isFpFu(), target, &bestDiv, &bestMs, &bestNs))
        return false;

    // Fields change only once the search has succeeded; UpdateFromSclk counts on this when it
    // falls back to the old factors.
    pllMs = bestMs;
    pllNs = bestNs;
    if (p.isFpFu())
        pllFp = bestDiv;
    else
        pllFr = bestDiv;
    pllClock = bestNs * in / (bestDiv * bestMs);
    // The reached frequency replaces the wanted one, and the bus clocks that follow are derived
    // from it.
    sclk = p.halvedPll ? pllClock * 0.5 : pllClock;
    return true;
}

bool ClockTreeModel::SearchUsbPllFactors(double in)
{
    const ClockKindProfile &p = Profile();
    // When the PLL does not drive the system clock, its main output has no wanted value and 192
    // MHz is aimed at instead.
    double sclkTarget = sclkSelect == 1 ? (sclk > p.maxSclk ? p.maxSclk : sclk) : 192.0;
    if (p.halvedPll)
        sclkTarget *= 2;
    sclkTarget = searchTarget(in, sclkTarget);
    // The frequency to be divided down to 48 MHz: FU 16 asks for a VCO of 768, usbDiv 1.5 for a
    // PLL output of 72.
    const double usbTarget = searchTarget(in, std::trunc((p.isFpFu() ? pllFu : usbDiv) * 48));

    int bestDiv = 0, bestMs = 0, bestNs = 0;
    if (p.isFpFu()) {
        // Stage one: the VCO aims at 48 MHz x FU; stage two: FP brings the main output to the system clock.
        int msLo = 0;
        int msHi = 0;
        GetPllMsRange(in, &msLo, &msHi);
        double bestError = kInitialBestError;
        for (int m = msLo; m <= msHi; ++m) {
            int nsLo = 0;
            int nsHi = 0;
            GetPllNsRange(in, m, &nsLo, &nsHi);
            // N runs downward, unlike in SearchDividerMsNs, so of two N equally far above and
            // below the target the higher one is kept.
            for (int n = nsHi; n >= nsLo; --n) {
                const double vco = n * in / m;
                const double error = std::fabs(vco - usbTarget);
                if (error < bestError) {
                    bestError = error;
                    bestMs = m;
                    bestNs = n;
                }
            }
        }
        if (bestMs == 0)
            return false;
        bestError = kInitialBestError;
        const DividerTable table = dividerTable(true);
        // M and N are fixed by now, so only FP can still shape the main output: a VCO of 768 MHz
        // and a target of 192 give FP 4. On equal errors the larger FP, and so the lower output,
        // wins.
        for (int d = table.count - 1; d >= 0; --d) {
            const double error = std::fabs(bestNs * in / (table.values[d] * bestMs) - sclkTarget);
            if (error < bestError) {
                bestError = error;
                bestDiv = table.values[d];
            }
        }
        if (bestDiv == 0)
            return false;
        pllFp = bestDiv;
    } else {
        // The PLL output itself aims at the USB clock times its divider.
        if (!SearchDividerMsNs(in, false, usbTarget, &bestDiv, &bestMs, &bestNs))
            return false;
        pllFr = bestDiv;
    }

    pllMs = bestMs;
    pllNs = bestNs;
    pllClock = bestNs * in / (bestDiv * bestMs);
    // With HEXT or HICK as source, the system clock does not depend on the PLL and must stay as it
    // is.
    if (sclkSelect == 1)
        sclk = p.halvedPll ? pllClock * 0.5 : pllClock;
    return true;
}

// With usb set it aims at the USB clock times its divider and leaves sclk alone; otherwise it aims
// at sclk and overwrites it. An 8 MHz input and a target of 75 give 9.375, rounded to 9, so 72
// MHz.
bool ClockTreeModel::SearchPllMultiplier(double in, bool usb)
{
    const double target = usb ? usbDiv * 48 : sclk;
    // Whole kHz, as the firmware's own tables are written; kept in doubles, which hold any input or
    // target without overflow where a 64-bit integer would not.
    const double inKhz = std::trunc(in * 1000);
    const double targetKhz = std::trunc(target * 1000);
    // An infinite target is let through: the limit and the bounds below still bring it to a usable
    // multiplier.
    if (!std::isfinite(inKhz) || std::isnan(targetKhz))
        return false;
    const double limitKhz = double(GetMaxSclk()) * 1000;
    double mult = 0;
    if (inKhz == 0) {
        // The quotient of a zero input, without dividing: unbounded upward for a positive target, none
        // for the others; every multiplier gives 0 MHz.
        mult = targetKhz > 0 ? kMultMax : kMultMin;
    } else {
        mult = std::round(targetKhz / inKhz); // nearest, halves away from zero
        // The largest multiplier within the kind's limit, found at once instead of counting down one by
        // one, which took seconds for a kHz input. Below zero the count-down would never end, and any
        // multiplier it passed is below the lowest.
        if (inKhz > 0)
            mult = std::min(mult, std::floor(limitKhz / inKhz));
        else if (mult * inKhz > limitKhz)
            mult = kMultMin;
    }
    // Bounded while still a double, because converting a value outside the int range is undefined.
    pllMult = int(qBound(double(kMultMin), mult, double(kMultMax)));
    const double out = pllMult * inKhz / 1000;
    pllClock = out;
    if (!usb)
        sclk = out;
    return true;
}

// False means the typed M is unsuitable, and suggested then holds the nearest one that fits, or 1
// if none was found. For 8 MHz, M 20 gives 0.4 MHz, and the suggestion is 4.
bool ClockTreeModel::CheckPllMs(int ms, int *suggested) const
{
    const double in = GetPllInputClock();
    *suggested = 1;
    const double q = divide(in, ms);
    if (ms != 0 && q >= kPllInMin && q <= kPllInMax)
        return true;
    // Zero has to be handled here: divide() makes its quotient 0, which would otherwise pass for
    // an M that is too large. It leads to a search upward from 1.
    if (ms == 0 || q > kPllInMax) {
        if (ms > kMsMax)
            return false;
        // A larger M lowers the quotient, so the first one at or below 16 MHz is the closest: 25
        // MHz with M 1 suggests 2.
        for (int m = qMax(ms, kMsMin); m <= kMsMax; ++m) {
            if (in / m <= kPllInMax) {
                *suggested = m;
                break;
            }
        }
        return false;
    }
    if (ms < kMsMin)
        return false;
    // From the largest M there is: a typed M of a billion would count down for seconds.
    for (int m = qMin(ms, kMsMax); m >= kMsMin; --m) {
        if (in / m >= kPllInMin) {
            *suggested = m;
            break;
        }
    }
    return false;
}

// Checks input x N / M against the kind's own VCO limit. For 8 MHz, M 2 and a limit of 1000, N 300
// gives 1200 and suggests 250, while N 100 gives 400 and suggests 125. With M 0, or when no N
// fits, suggested stays at 31.
bool ClockTreeModel::CheckPllNs(int ns, int ms, int *suggested) const
{
    const double in = GetPllInputClock();
    const double limit = VcoLimit(false);
    *suggested = kNsMin;
    if (ms == 0)
        return false;
    const double vco = in * ns / ms;
    if (vco >= kVcoMin && vco <= limit)
        return true;
    if (vco > limit) {
        if (ns < kNsMin)
            return false;
        // Starting from the table maximum keeps the loop short for a huge typed N.
        for (int n = qMin(ns, kNsMax); n >= kNsMin; --n) {
            if (in * n / ms <= limit) {
                *suggested = n;
                break;
            }
        }
        return false;
    }
    if (ns > kNsMax)
        return false;
    for (int n = qMax(ns, kNsMin); n <= kNsMax; ++n) {
        if (in * n / ms >= kVcoMin) {
            *suggested = n;
            break;
        }
    }
    return false;
}

// ---- firmware macro names ---------------------------------------------------------------------------

QString ClockTreeModel::GetADCClockSource() const
{
    return NameAt(AdcClockSourceNames, adcClockSelect == 1 ? 1 : 0);
}

QString ClockTreeModel::GetADCDiv() const
{
    return NameOfNumber(AdcDivNames, adcDiv);
}

QString ClockTreeModel::GetCANClockSource(int select) const
{
    // Entry 3 is the PLL's U output, used for select 1 on kinds whose profile says so. Selects
    // other than 1 and 2 take entry 0.
    if (select == 1)
        return NameAt(CanClockSourceNames, Profile().canUsesPllu ? 3 : 1);
    return NameAt(CanClockSourceNames, select == 2 ? 2 : 0);
}

QString ClockTreeModel::GetCAN1ClockSource() const { return GetCANClockSource(can1ClockSelect); }
QString ClockTreeModel::GetCAN2ClockSource() const { return GetCANClockSource(can2ClockSelect); }
QString ClockTreeModel::GetCAN3ClockSource() const { return GetCANClockSource(can3ClockSelect); }

QString ClockTreeModel::GetERTCClockSource() const
{
    return NameAt(ErtcClockSourceNames, rtcSelect);
}

QString ClockTreeModel::GetERTCHextDiv() const
{
    // The table covers dividers 2 to 31; anything outside takes the nearest end.
    return NameAt(ErtcHextDivNames, qBound(2, rtcDiv, 31) - 2);
}

QString ClockTreeModel::GetRTCClockSource() const
{
    // The name table is ordered differently from the select: 0 takes entry 1, 2 takes entry 2, and
    // other values take entry 0.
    return NameAt(RtcClockSourceNames, rtcSelect == 0 ? 1 : rtcSelect == 2 ? 2 : 0);
}

QString ClockTreeModel::GetI2C1ClockSource() const { return NameAt(I2cClockSourceNames, i2c1ClockSelect); }
QString ClockTreeModel::GetUSART1ClockSource() const { return NameAt(UsartClockSourceNames, usart1ClockSelect); }
QString ClockTreeModel::GetUSART2ClockSource() const { return NameAt(UsartClockSourceNames, usart2ClockSelect); }
QString ClockTreeModel::GetUSART3ClockSource() const { return NameAt(UsartClockSourceNames, usart3ClockSelect); }
QString ClockTreeModel::GetI2SF5ClockSource() const { return NameAt(I2sf5ClockSourceNames, i2sf5ClockSelect); }

QString ClockTreeModel::GetUSBClockSource() const
{
    // Empty text, not a default name, marks USB as switched off.
    if (!usbEnabled)
        return QString();
    return NameAt(UsbClockSourceNames, hickToUsb == 0 ? 0 : 1);
}

QString ClockTreeModel::GetUSBClockSourcePLLU() const
{
    if (!usbEnabled)
        return QString();
    return NameAt(UsbClockSourcePlluNames, hickToUsb == 0 ? 0 : 1);
}

QString ClockTreeModel::GetUSBDiv() const
{
    int position = 0;
    if (UsbFromPll() && Profile().usbDivNamed) {
        // Names go in half steps from 1: divider 1 is entry 0, 1.5 is entry 1, 4 is entry 6. A
        // divider off this grid, or above 9, falls back to entry 0.
        const double steps = (usbDiv - 1.0) * 2;
        if (steps >= 0 && steps <= 16 && steps == std::floor(steps))
            position = int(steps);
    }
    return NameAt(UsbDivNames, position);
}

QString ClockTreeModel::GetAHBDiv() const { return NameOfNumber(AhbDivNames, ahbDiv); }
QString ClockTreeModel::GetAPB1Div() const { return NameOfNumber(Apb1DivNames, apb1Div); }
QString ClockTreeModel::GetAPB2Div() const { return NameOfNumber(Apb2DivNames, apb2Div); }
QString ClockTreeModel::GetAPB3Div() const { return NameOfNumber(Apb3DivNames, apb3Div); }
QString ClockTreeModel::GetHextSclkDiv() const { return NameOfNumber(HextSclkDivNames, sclkHextDiv); }
QString ClockTreeModel::GetHickSclkDiv() const { return NameOfNumber(HickSclkDivNames, sclkHickDiv); }

QString ClockTreeModel::GetHextDiv() const
{
    if (!IsPllFromHextDiv())
        return QString();
    return QLatin1String(HextDivPrefix) + QString::number(hextDiv);
}

// Entry 2 stands for HICK, 1 for divided HEXT, 0 for plain HEXT. An unused PLL also reports entry
// 0, whatever pllSource holds.
QString ClockTreeModel::GetPllSource() const
{
    if (IsPllUsed()) {
        if (pllSource != 0)
            return NameAt(PllSourceNames, 2);
        if (!Profile().isMn() && pllHextDiv != 0)
            return NameAt(PllSourceNames, 1);
    }
    return NameAt(PllSourceNames, 0);
}

QString ClockTreeModel::GetPllMult() const
{
    if (!IsPllUsed() || pllMode != 0)
        return QString();
    return QLatin1String(PllMultPrefix) + QString::number(pllMult);
}

QString ClockTreeModel::GetPllOutputRange() const
{
    if (!IsPllUsed())
        return QString();
    // Exactly 72 MHz still takes the lower entry.
    return NameAt(PllOutputRangeNames, pllClock > 72 ? 1 : 0);
}

// M, N, FR, FP and FU all yield their lowest value when the PLL is unused or pllMode is not 1, so
// the text stays usable: 1, 31, 1, 1 and 11.
QString ClockTreeModel::GetPllMs() const
{
    return IsPllUsed() && pllMode == 1 ? QString::number(pllMs) : QStringLiteral("1");
}

QString ClockTreeModel::GetPllNs() const
{
    return IsPllUsed() && pllMode == 1 ? QString::number(pllNs) : QStringLiteral("31");
}

QString ClockTreeModel::GetPllFr() const
{
    return NameOfNumber(PllFrNames, IsPllUsed() && pllMode == 1 ? pllFr : 1);
}

QString ClockTreeModel::GetPllFp() const
{
    return NameOfNumber(PllFpNames, IsPllUsed() && pllMode == 1 ? pllFp : 1);
}

QString ClockTreeModel::GetPllFu() const
{
    return NameOfNumber(PllFuNames, IsPllUsed() && pllMode == 1 ? pllFu : 11);
}

int ClockTreeModel::FlashWaitCycles() const
{
    static const double kUpTo[] = {32, 64, 96, 128, 160, 192, 216};
    int cycles = 0;
    // Counts the limits that sclk exceeds: 96 MHz gives 2, anything just above gives 3, and more
    // than 216 gives 7. The negated comparison sends a NaN clock to 7 as well.
    while (cycles < 7 && !(sclk <= kUpTo[cycles]))
        ++cycles;
    return cycles;
}

QString ClockTreeModel::GetFlashWaitCycle() const
{
    return NameAt(FlashWaitCycleNames, FlashWaitCycles());
}

QString ClockTreeModel::GetFlashClockDiv() const
{
    return NameAt(FlashClockDivNames, sclk > 208 ? 1 : 0);
}

QString ClockTreeModel::GetLdoOutputVoltage() const
{
    const LdoRule &rule = Profile().ldo;
    if (!rule.listed)
        return QString();
    // The order of the tests matters: a clock beyond v13AtMost fails here and goes on to the 1V2
    // test, so a D240 at 200 MHz gets 1V2.
    if (sclk > rule.v13Above && sclk <= rule.v13AtMost)
        return NameAt(LdoOutputNames, 0);
    if (sclk > rule.v12Above)
        return NameAt(LdoOutputNames, 1);
    return NameAt(LdoOutputNames, 2);
}

QString ClockTreeModel::GetClkoutSource() const
{
    // Has to come before the general lookup, where select 3 would give the ordinary entry 3. Entry
    // 12 can be reached only this way; selects outside 0 to 11 take entry 0.
    if (clkoutSelect == 3 && Profile().clkoutHick48)
        return NameAt(ClkoutSourceNames, 12);
    return NameAt(ClkoutSourceNames, clkoutSelect >= 0 && clkoutSelect <= 11 ? clkoutSelect : 0);
}

QString ClockTreeModel::GetClkoutDiv(int value) const { return NameOfNumber(ClkoutDivNames, value); }
QString ClockTreeModel::GetClkoutDiv1(int value) const { return NameOfNumber(ClkoutDiv1Names, value); }
QString ClockTreeModel::GetClkoutDiv2(int value) const { return NameOfNumber(ClkoutDiv2Names, value); }
QString ClockTreeModel::GetClkoutIndex(int index) const { return NameAt(ClkoutIndexNames, index == 2 ? 1 : 0); }

namespace {

// Package pin of a clock output: port letter (0 = A) and pin number.
struct ClkoutPinRow {
    // Index into both the port names and the port clock names.
    int port;
    int pin;
};

// Single clock output, by clkoutPin 1 to 6; row 0 serves every other value.
const ClkoutPinRow kClkoutPins[] = {{0, 0}, {0, 8}, {0, 9}, {1, 13}, {2, 9}, {5, 2}, {4, 4}};
// Clock output 1 of the two-output kinds, by clkout1Pin 1 and 2.
const ClkoutPinRow kClkout1Pins[] = {{0, 0}, {0, 8}, {4, 4}};

// N is deduced from the table, so rows can be added without touching this check. The sign is
// tested before the cast, since a negative pin would become a huge index. Row 0 catches the rest.
template <std::size_t N>
ClkoutPinRow pinRow(const ClkoutPinRow (&rows)[N], int pin)
{
    return rows[(pin > 0 && std::size_t(pin) < N) ? std::size_t(pin) : 0];
}

} // namespace

// Pin, pin source, port and port clock all come from the same row, so they cannot contradict each
// other: clkoutPin 3 gives port B, pin 13.
QString ClockTreeModel::GetClkoutPins() const { return NameAt(GpioPinNames, pinRow(kClkoutPins, clkoutPin).pin); }
QString ClockTreeModel::GetClkoutPinSource() const
{
    return NameAt(GpioPinSourceNames, pinRow(kClkoutPins, clkoutPin).pin);
}
QString ClockTreeModel::GetClkoutPort() const { return NameAt(GpioPortNames, pinRow(kClkoutPins, clkoutPin).port); }
QString ClockTreeModel::GetClkoutPortClock() const
{
    return NameAt(GpioPortClockNames, pinRow(kClkoutPins, clkoutPin).port);
}

QString ClockTreeModel::GetClkoutMux() const
{
    // Pins 2 and 3 take a mux number of their own only where the profile has a nonzero one; on a
    // C620 pin 2 gives 5 and pin 3 gives 3. Everything else uses mux 0.
    const ClockKindProfile &p = Profile();
    if (clkoutPin == 2 && p.clkoutMuxPin2 != 0)
        return NameAt(GpioMuxNames, p.clkoutMuxPin2);
    if (clkoutPin == 3 && p.clkoutMuxPin3 != 0)
        return NameAt(GpioMuxNames, p.clkoutMuxPin3);
    return NameAt(GpioMuxNames, 0);
}

QString ClockTreeModel::GetClkout1Source() const { return NameAt(Clkout1SourceNames, clkout1Select); }
QString ClockTreeModel::GetClkout1Pins() const { return NameAt(GpioPinNames, pinRow(kClkout1Pins, clkout1Pin).pin); }
QString ClockTreeModel::GetClkout1PinSource() const
{
    return NameAt(GpioPinSourceNames, pinRow(kClkout1Pins, clkout1Pin).pin);
}
QString ClockTreeModel::GetClkout1Port() const { return NameAt(GpioPortNames, pinRow(kClkout1Pins, clkout1Pin).port); }
QString ClockTreeModel::GetClkout1PortClock() const
{
    return NameAt(GpioPortClockNames, pinRow(kClkout1Pins, clkout1Pin).port);
}
QString ClockTreeModel::GetClkout1Mux() const { return NameAt(GpioMuxNames, 0); }
QString ClockTreeModel::GetClkout2Source() const { return NameAt(Clkout2SourceNames, clkout2Select); }

// ---- code emission ----------------------------------------------------------------------------------

bool ClockTreeModel::GenerateClockConfig(QString &text) const
{
    // The writer keeps a reference to this model and exists only for this call, so nothing
    // outlives the model.
    return ClockConfigWriter(*this).GenerateClockConfig(text);
}

bool ClockTreeModel::GenerateClkoutFunction(QString &text) const
{
    return ClockConfigWriter(*this).GenerateClkoutFunction(text);
}
