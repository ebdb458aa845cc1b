/*
 * Computes the geometry of a chip drawing as plain numbers, without drawing anything. ForPackage
 * picks a table row by package family and pin count and copies its measures into an outline;
 * BodySize and PinPlacements then derive the body and each pin's rectangle and text positions from
 * them. Coordinates have their origin at the body's top left corner, with y growing downwards, so
 * pins outside the body on the left or top have negative ones. The pin counts per side come from
 * the caller and must be the same for BodySize and PinPlacements, or pins and body no longer fit
 * together.
 */
#include "PackageOutline.h"

#include <QtGlobal>

// A value that is not left, bottom or right counts as the top side.
int PackageTextOffsets::ForSide(int side) const
{
    switch (side) {
    case PinSideLeft:
        return left;
    case PinSideBottom:
        return bottom;
    case PinSideRight:
        return right;
    default:
        return top;
    }
}

namespace {

// The measures for one family and pin count. pitch is the full width of a pin along its edge, so
// neighbouring pin rectangles touch; pinLength is its extent across the edge.
struct OutlineRow
{
    PackageOutline::Family family;
    int pinNums; // 0: any count not listed before it
    int margin, pitch, pinLength, nameSizeBase, pinTextPx;
    PackageTextOffsets name, number, mark;
};

// First matching row of the family wins.
const OutlineRow OutlineRows[] = {
    {PackageOutline::Lqfp, 32, 36, 36, 52, 23, 15, {5, 7, 5, 5}, {7, 33, 33, 34}, {3, 10, 4, 9}},
    {PackageOutline::Lqfp, 48, 22, 25, 45, 23, 12, {1, 2, 1, 0}, {5, 28, 28, 28}, {0, 5, 0, 3}},
    {PackageOutline::Lqfp, 100, 25, 18, 36, 40, 10, {0, 0, 0, 0}, {7, 28, 28, 30}, {-3, 2, -3, 1}},
    {PackageOutline::Lqfp, 144, 25, 15, 30, 28, 9, {-1, -1, -1, -1}, {5, 26, 28, 30}, {-5, 0, -5, -1}},
    {PackageOutline::Lqfp, 0, 22, 22, 42, 30, 12, {2, 2, 2, 2}, {5, 28, 28, 28}, {-1, 5, 0, 3}},
    {PackageOutline::Qfn, 20, 56, 40, 56, 23, 15, {5, 7, 5, 7}, {-2, 27, 27, 27}, {6, 13, 7, 11}},
    {PackageOutline::Qfn, 28, 56, 40, 56, 23, 15, {5, 7, 5, 7}, {-2, 27, 28, 29}, {6, 13, 7, 11}},
    {PackageOutline::Qfn, 32, 52, 36, 52, 23, 15, {4, 6, 4, 5}, {0, 27, 27, 27}, {5, 11, 5, 9}},
    {PackageOutline::Qfn, 36, 52, 36, 52, 23, 15, {4, 6, 4, 5}, {-3, 28, 29, 29}, {5, 11, 5, 9}},
    {PackageOutline::Qfn, 60, 42, 28, 42, 23, 12, {4, 6, 2, 4}, {0, 24, 24, 24}, {0, 5, 0, 3}},
    {PackageOutline::Qfn, 0, 45, 25, 45, 23, 12, {1, 3, 1, 1}, {0, 24, 24, 24}, {-1, 5, 0, 3}},
    {PackageOutline::Tssop, 0, 10, 40, 56, 23, 16, {6, 7, 6, 7}, {7, 0, 35, 0}, {6, 0, 7, 0}},
};

// The match is exact and case-sensitive: "LQFP" is found, while "lqfp" or "LQFP48" gives NoFamily.
PackageOutline::Family FamilyOf(const QString &package)
{
    if (package == QLatin1String("LQFP"))
        return PackageOutline::Lqfp;
    if (package == QLatin1String("QFN"))
        return PackageOutline::Qfn;
    if (package == QLatin1String("TSSOP"))
        return PackageOutline::Tssop;
    return PackageOutline::NoFamily;
}

} // namespace

PackageOutline PackageOutline::ForPackage(const QString &package, int pinNums)
{
    PackageOutline outline;
    outline.pinNums = pinNums;
    const Family family = FamilyOf(package);
    // An unknown package still returns its pin count, but the measures keep their defaults.
    if (family == NoFamily)
        return outline;
    for (const OutlineRow &row : OutlineRows) {
        // A row with count 0 takes whatever reaches it, so it must stay last in its family. LQFP
        // with 64 pins passes the 32, 48, 100 and 144 rows and gets margin 22, pitch 22 and pin
        // length 42.
        if (row.family != family || (row.pinNums != 0 && row.pinNums != pinNums))
            continue;
        outline.family = family;
        outline.margin = row.margin;
        outline.pitch = row.pitch;
        outline.pinLength = row.pinLength;
        outline.nameSizeBase = row.nameSizeBase;
        outline.pinTextPx = row.pinTextPx;
        outline.nameOffsets = row.name;
        outline.numberOffsets = row.number;
        outline.markOffsets = row.mark;
        break;
    }
    return outline;
}

int PackageOutline::DrawMargin() const
{
    // QFN pins lie inside the body, so the rows start further from the corners. With 32 pins this
    // is 52 + 18 + 5 = 75; an odd pitch is halved downwards, 25 to 12.
    return family == Qfn ? margin + pitch / 2 + 5 : margin;
}

QSize PackageOutline::BodySize(int xPinNum, int yPinNum) const
{
    const int m = DrawMargin();
    const int height = yPinNum * pitch + 2 * m;
    // With pins on two sides the width cannot come from a pin count, so xPinNum is ignored and the
    // width follows from the height. Ten pins a side give 10 * 40 + 20 = 420 high and 284 wide,
    // the fraction cut off.
    if (family == Tssop)
        return QSize(static_cast<int>(height / 6.5 * 4.4), height);
    return QSize(xPinNum * pitch + 2 * m, height);
}

QList<PinPlacement> PackageOutline::PinPlacements(int xPinNum, int yPinNum) const
{
    QList<PinPlacement> pins;
    if (!IsDrawable())
        return pins;
    const QSize body = BodySize(xPinNum, yPinNum);
    const bool twoSides = family == Tssop;
    // This order numbers the pins counter-clockwise from the top of the left side. With 12 a side,
    // 1-12 are left, 13-24 bottom, 25-36 right and 37-48 top; a TSSOP with 10 a side has 1-10 left
    // and 11-20 right. The index restarts on each side while pinNum runs on.
    const int sides[] = {PinSideLeft, PinSideBottom, PinSideRight, PinSideTop};
    int pinNum = 1;
    for (int side : sides) {
        const bool vertical = side == PinSideLeft || side == PinSideRight;
        if (twoSides && !vertical)
            continue;
        const int count = vertical ? yPinNum : xPinNum;
        for (int i = 0; i < count; ++i) {
            PinPlacement place = Place(side, i, body);
            place.pinNum = pinNum++;
            pins.append(place);
        }
    }
    return pins;
}

PinPlacement PackageOutline::Place(int side, int index, const QSize &body) const
{
    const int W = body.width();
    const int H = body.height();
    const int M = DrawMargin();
    const int P = pitch;
    const int L = pinLength;
    const int N = nameOffsets.ForSide(side);
    const int U = numberOffsets.ForSide(side);
    const int K = markOffsets.ForSide(side);

    PinPlacement p;
    p.side = side;
    p.index = index;
    // The right and top sides count backwards to keep the numbering going round. The index + 1 is
    // needed because a rectangle starts at its upper or left edge: for LQFP 48 with a height of
    // 344, index 0 on the right starts at 344 - 22 - 25 = 297 and index 11 at 22.
    const int along = (side == PinSideLeft || side == PinSideBottom) ? M + P * index
                      : side == PinSideRight                          ? H - M - P * (index + 1)
                                                                      : W - M - P * (index + 1);
    // QFN rectangles stay within the body, from its edge inwards by L. On the left and top the
    // configured text shares the name's point; on the bottom and right it sits near the pin's
    // outer end instead.
    if (family == Qfn) {
        switch (side) {
        case PinSideLeft:
            p.pinRect = QRect(0, along, L, P);
            p.namePos = {-2, along + N};
            p.numberPos = {L - U, along + N};
            p.markPos = {-16, along + K};
            p.configedPos = {-2, along + N};
            break;
        case PinSideBottom:
            p.pinRect = QRect(along, H - L, P, L);
            // Text turned 90 degrees clockwise about its position extends to the left of x, so the
            // offset is taken back from the pin's far edge. The top side turns the other way and
            // adds it to the near edge.
            p.namePos = {along + P - N, H - L - 2};
            p.numberPos = {along + P - N, H - L - U};
            p.markPos = {along + K, H - 6};
            p.configedPos = {along + P - N, H - 2};
            p.rotation = 90;
            break;
        case PinSideRight:
            p.pinRect = QRect(W - L, along, L, P);
            p.namePos = {W - L - 2, along + N};
            p.numberPos = {W - L - U, along + N};
            p.markPos = {W, along + K};
            p.configedPos = {W - 3, along + N};
            break;
        default:
            p.pinRect = QRect(along, 0, P, L);
            p.namePos = {along + N, L + 2};
            p.numberPos = {along + N, L + U};
            p.markPos = {along + K, -22};
            p.configedPos = {along + N, L + 2};
            p.rotation = -90;
            break;
        }
        return p;
    }
    // LQFP and TSSOP: pins outside the body.
    const bool lqfp = family == Lqfp;
    // The pins start at the body's edge and reach outwards by L. TSSOP comes here with the left
    // and right sides only; LQFP numbers sit 2 higher than the names there.
    switch (side) {
    case PinSideLeft:
        p.pinRect = QRect(-L, along, L, P);
        p.namePos = {-2 - L, along + N};
        p.numberPos = {U, along + N - (lqfp ? 2 : 0)};
        p.markPos = {-16 - L, along + K};
        p.configedPos = {-2 - L, along + N};
        break;
    case PinSideBottom:
        p.pinRect = QRect(along, H, P, L);
        p.namePos = {along + P - N, H - 2};
        p.numberPos = {along + P - N + 2, H - U};
        p.markPos = {along + K, H + L - 6};
        p.configedPos = {along + P - N, H + L - 2};
        p.rotation = 90;
        break;
    case PinSideRight:
        p.pinRect = QRect(W, along, L, P);
        p.namePos = {W - 2, along + N};
        p.numberPos = {W - U, along + N - (lqfp ? 2 : 0)};
        p.markPos = {W + L - (lqfp ? 0 : 1), along + K};
        p.configedPos = {W + L - 2, along + N};
        break;
    default:
        p.pinRect = QRect(along, -L, P, L);
        p.namePos = {along + N, 3};
        p.numberPos = {along + N - 1, U};
        p.markPos = {along + K, -21 - L};
        p.configedPos = {along + N, 3};
        p.rotation = -90;
        break;
    }
    return p;
}

QRect PackageOutline::PinOneMarkRect() const
{
    // Pin 1 is at the top of the left side, so the mark goes in the top left corner. For QFN it is
    // moved in by the draw margin to clear the pins inside the body: 85 for 32 pins.
    if (family == Qfn) {
        const int m = DrawMargin();
        return QRect(m + 10, m + 10, 15, 15);
    }
    return QRect(30, 30, 15, 15);
}

// LogoPos tests for the same LQFP counts and subtracts half of these sizes from the centre: 120,
// 165 and 90. A size changed here needs its offset changed there.
int PackageOutline::LogoPixelSize() const
{
    if (family == Lqfp && pinNums == 64)
        return 240;
    if (family == Lqfp && pinNums == 100)
        return 330;
    return 180;
}

QPoint PackageOutline::LogoPos(const QSize &body) const
{
    const int cx = body.width() / 2;
    const int cy = body.height() / 2;
    if (family == Lqfp && pinNums == 64)
        return {cx - 120, cy - 240};
    if (family == Lqfp && pinNums == 100)
        return {cx - 165, cy - 350};
    // TSSOP packages with other than 20 pins keep the size of 180 but start 10 further left than
    // the default.
    if (family == Tssop && pinNums != 20)
        return {cx - 100, cy - 190};
    return {cx - 90, cy - 190};
}
