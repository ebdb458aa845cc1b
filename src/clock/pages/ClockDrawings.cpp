// The static clock-tree drawings, region by region. Coordinates are scene units of the page's
// design grid; an arrow is the short piece that ends a connection at its target.
#include "ClockPageSpec.h"

#include "chipdb/ChipKind.h"

namespace clockspec {
namespace {

constexpr DrawRow L(int x1, int y1, int x2, int y2) { return {Draw::Line, x1, y1, x2, y2, nullptr}; }
constexpr DrawRow A(int x1, int y1, int x2, int y2) { return {Draw::Arrow, x1, y1, x2, y2, nullptr}; }
constexpr DrawRow R(int x, int y, int w, int h) { return {Draw::Rect, x, y, w, h, nullptr}; }
constexpr DrawRow D(int x, int y) { return {Draw::Dot, x, y, 0, 0, nullptr}; }
constexpr DrawRow T(int x, int y, const char *text) { return {Draw::Text, x, y, 0, 0, text}; }
constexpr DrawRow MuxR(int x, int y, int h) { return {Draw::MuxRight, x, y, h, 0, nullptr}; }
constexpr DrawRow MuxL(int x, int y, int h) { return {Draw::MuxLeft, x, y, h, 0, nullptr}; }

// ---- PLL-multiplier pages (C536E, C539, V536E, C570) ----

const DrawRow kC536ECommon[] = {
    {Draw::Frame, 0, 0, 1412, 833, nullptr},
    // Chip edge with the LEXT pins, the HEXT pins and the clock-output pin.
    L(40, 0, 40, 146), R(36, 146, 8, 8), L(40, 154, 40, 158), R(36, 158, 8, 8), L(40, 166, 40, 303),
    R(36, 303, 8, 8), L(40, 311, 40, 315), R(36, 315, 8, 8), L(40, 323, 40, 659), R(32, 659, 16, 16),
    L(40, 675, 40, 833),
    L(44, 150, 104, 150), L(44, 162, 104, 162), L(44, 307, 104, 307), L(44, 319, 104, 319),
    // lick into the RTC selector and up into the "to wdt" box; lext into the RTC selector.
    L(145, 81, 245, 81), A(245, 81, 252, 81), D(197, 78), L(200, 81, 200, 29), L(200, 29, 410, 29),
    A(410, 29, 417, 29),
    L(147, 155, 245, 155), A(245, 155, 252, 155),
    MuxR(252, 50, 200),
    // hext: into the PLL hext divider (the divided input differs by page), / 128 into the RTC selector,
    // and along y 260 to the system clock selector.
    L(147, 313, 333, 313), A(333, 313, 340, 313), D(187, 310),
    L(190, 313, 190, 354),
    L(190, 313, 190, 247), T(175, 225, "/128"), L(190, 227, 190, 219), L(190, 219, 245, 219), A(245, 219, 252, 219),
    L(190, 260, 643, 260), L(643, 260, 643, 303), L(643, 303, 727, 303), A(727, 303, 734, 303),
    MuxR(340, 285, 95), L(366, 335, 460, 335), A(460, 335, 467, 335),
    // hick: / 6 into the hick-to-sclk selector and, / 2, into the PLL reference; 48 MHz into
    // the hick-to-sclk selector and down to the hick-to-usb selector.
    L(147, 462, 200, 462), L(200, 434, 200, 486), D(197, 459),
    L(200, 434, 235, 434), T(240, 423, "/6"), L(260, 434, 389, 434), A(389, 434, 396, 434), D(277, 431),
    L(280, 434, 280, 389), L(280, 389, 315, 389), T(320, 376, "/2"), L(340, 389, 460, 389), A(460, 389, 467, 389),
    L(200, 486, 389, 486), A(389, 486, 396, 486), D(277, 483),
    L(280, 486, 280, 535), L(280, 535, 784, 535), A(784, 535, 791, 535),
    MuxR(467, 312, 102), MuxR(396, 409, 102),
    // hick to sclk into the system clock selector, over the PLL's way down to USB.
    L(422, 460, 643, 460), L(643, 460, 643, 419), L(643, 419, 680, 419), {Draw::Arc, 680, 414, 0, 0, nullptr},
    L(690, 419, 727, 419), A(727, 419, 734, 419),
    // The PLL along y 361, tapped for USB past the USB divider.
    L(493, 361, 727, 361), A(727, 361, 734, 361), D(682, 358),
    L(685, 361, 685, 495), L(685, 495, 784, 495), A(784, 495, 791, 495),
    MuxR(734, 262, 197), MuxR(791, 470, 90), L(817, 515, 943, 515), A(943, 515, 950, 515),
    // The system clock past the AHB divider into the AHB junction.
    L(760, 361, 921, 361), A(921, 361, 928, 361), L(988, 361, 1008, 361), D(892, 358), D(1005, 358),
    // Clock output, leftwards into its pin.
    MuxL(359, 547, 238), L(333, 667, 55, 667), A(55, 667, 48, 667),
};

// The RTC output and the divided HEXT input of the PLL hext divider, around the hext predivider.
const DrawRow kPredividerPages[] = {
    L(278, 156, 410, 156), A(410, 156, 417, 156),
    L(190, 354, 220, 354), L(270, 354, 333, 354), A(333, 354, 340, 354),
};

// C570: HEXT / 2 fixed, drawn as a text; the RTC output a little shorter.
const DrawRow kC570Only[] = {
    L(278, 156, 408, 156), A(408, 156, 415, 156),
    L(190, 354, 230, 354), T(230, 341, "/2"), L(250, 354, 332, 354), A(332, 354, 339, 354),
};

// Clock-output option rows and the bus side of C536E and C570.
const DrawRow kC536EBusSide[] = {
    L(359, 573, 394, 573), L(359, 594, 394, 594), L(359, 614, 394, 614), L(359, 636, 394, 636),
    L(359, 658, 394, 658), L(359, 678, 394, 678), L(359, 699, 394, 699), L(359, 719, 394, 719),
    L(359, 740, 394, 740), L(359, 762, 394, 762),
    // i2s from the system clock; the AHB bus into its boxes; APB1 and APB2 branches.
    L(895, 361, 895, 107), L(895, 107, 1174, 107), A(1174, 107, 1181, 107),
    L(1008, 158, 1008, 616),
    L(1008, 158, 1174, 158), A(1174, 158, 1181, 158), L(1008, 202, 1174, 202), A(1174, 202, 1181, 202),
    L(1008, 247, 1174, 247), A(1174, 247, 1181, 247), L(1008, 288, 1174, 288), A(1174, 288, 1181, 288),
    L(1008, 386, 1174, 386), A(1174, 386, 1181, 386),
    L(1008, 616, 1174, 616), A(1174, 616, 1181, 616),
    L(1109, 386, 1109, 470), L(1109, 470, 1174, 470), A(1174, 470, 1181, 470),
    L(1109, 616, 1109, 527), L(1109, 527, 1174, 527), A(1174, 527, 1181, 527),
    L(1109, 616, 1109, 701), L(1109, 701, 1174, 701), A(1174, 701, 1181, 701),
};

// The C536E gpio box below its xmc box (C570 has no xmc box; its gpio box takes the y 288 arrow).
const DrawRow kC536EOnly[] = {
    L(1008, 334, 1174, 334), A(1174, 334, 1181, 334),
};

// V536E and C539: shorter option rows, and the bus side re-spaced for the emac box.
const DrawRow kEmacBusSide[] = {
    L(359, 572, 389, 572), L(359, 592, 389, 592), L(359, 612, 389, 612), L(359, 634, 389, 634),
    L(359, 656, 389, 656), L(359, 677, 389, 677), L(359, 698, 389, 698), L(359, 718, 389, 718),
    L(359, 739, 389, 739), L(359, 761, 389, 761),
    L(895, 361, 895, 76), L(895, 76, 1174, 76), A(1174, 76, 1181, 76),
    L(1008, 127, 1008, 608),
    L(1008, 127, 1174, 127), A(1174, 127, 1181, 127), L(1008, 169, 1174, 169), A(1174, 169, 1181, 169),
    L(1008, 215, 1174, 215), A(1174, 215, 1181, 215), L(1008, 257, 1174, 257), A(1174, 257, 1181, 257),
    L(1008, 297, 1174, 297), A(1174, 297, 1181, 297), L(1008, 338, 1174, 338), A(1174, 338, 1181, 338),
    L(1008, 377, 1174, 377), A(1174, 377, 1181, 377),
    L(1008, 608, 1174, 608), A(1174, 608, 1181, 608),
    L(1109, 377, 1109, 461), L(1109, 461, 1174, 461), A(1174, 461, 1181, 461),
    L(1109, 608, 1109, 520), L(1109, 520, 1174, 520), A(1174, 520, 1181, 520),
    L(1109, 608, 1109, 693), L(1109, 693, 1174, 693), A(1174, 693, 1181, 693),
};

const int kMultiplierKinds[] = {CHIP_C536E, CHIP_C539, CHIP_V536E, CHIP_C570};
const int kPredividerKinds[] = {CHIP_C536E, CHIP_C539, CHIP_V536E};
const int kC536EBusKinds[] = {CHIP_C536E, CHIP_C570};
const int kEmacKinds[] = {CHIP_C539, CHIP_V536E};
const int kC536EKind[] = {CHIP_C536E};
const int kC570Kind[] = {CHIP_C570};

const DrawRegion kRegions[] = {
    {span(kMultiplierKinds), span(kC536ECommon)},
    {span(kPredividerKinds), span(kPredividerPages)},
    {span(kC570Kind), span(kC570Only)},
    {span(kC536EBusKinds), span(kC536EBusSide)},
    {span(kC536EKind), span(kC536EOnly)},
    {span(kEmacKinds), span(kEmacBusSide)},
};

} // namespace

QList<const DrawRegion *> DrawingOf(int chipKind)
{
    QList<const DrawRegion *> regions;
    for (const DrawRegion &region : kRegions)
        for (int kind : region.kinds)
            if (kind == chipKind)
                regions << &region;
    return regions;
}

} // namespace clockspec
