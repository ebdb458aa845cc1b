#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Side of the package a pin and its texts belong to.
enum PinLayoutSide { PinSideLeft = 0, PinSideBottom = 1, PinSideRight = 2, PinSideTop = 3 };

// One offset per side, in the order left, bottom, right, top.
struct PackageTextOffsets
{
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    int ForSide(int side) const;
};

// Where the items of one pin stand, in the coordinates of the package body.
struct PinPlacement
{
    int pinNum = 0;
    int side = PinSideLeft;
    int index = 0;          // position along its side, in numbering order
    QRect pinRect;
    QPoint namePos;
    QPoint numberPos;
    QPoint markPos;
    QPoint configedPos;     // start position; the display refresh moves it beyond the pin
    int rotation = 0;       // degrees of the name, number and configured-signal texts
};

// The geometry of one package outline variant: which family, its slot sizes, text sizes and
// offsets, and from them the body size and every pin's place. Pure arithmetic, no items.
class PackageOutline
{
public:
    enum Family { NoFamily, Lqfp, Qfn, Tssop };

    // The variant for the package text and pin count; NoFamily for an unknown package.
    static PackageOutline ForPackage(const QString &package, int pinNums);

    Family family = NoFamily;
    int pinNums = 0;
    int margin = 0;         // as the variant gives it
    int pitch = 0;
    int pinLength = 0;
    int nameSizeBase = 0;
    int pinTextPx = 0;
    PackageTextOffsets nameOffsets;
    PackageTextOffsets numberOffsets;
    PackageTextOffsets markOffsets;

    bool IsDrawable() const { return family != NoFamily; }
    // The margin the drawing uses: QFN pads sit inside the body, so it grows by half a pitch.
    int DrawMargin() const;
    QSize BodySize(int xPinNum, int yPinNum) const;
    // Every pin in numbering order: left top-down, bottom left-right, right bottom-up, top
    // right-left (TSSOP: left and right only).
    QList<PinPlacement> PinPlacements(int xPinNum, int yPinNum) const;
    // Pin-1 mark rectangle.
    QRect PinOneMarkRect() const;
    // Logo origin and pixel size for a body of the given size.
    QPoint LogoPos(const QSize &body) const;
    int LogoPixelSize() const;

private:
    PinPlacement Place(int side, int index, const QSize &body) const;
};
