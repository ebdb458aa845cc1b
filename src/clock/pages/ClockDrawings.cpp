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
// A bus row: from the bus at x 1008 right to the box whose edge is at `tip`, on row y.
#define BUS_ROW(y, tip) L(1008, y, 1174, y), A(1174, y, tip, y)
// A branch off the riser at x 1109: down from y1 to y2, then right to the box whose edge is at `tip`.
#define BUS_BRANCH(y1, y2, tip) L(1109, y1, 1109, y2), L(1109, y2, 1174, y2), A(1174, y2, tip, y2)

// ---- PLL-multiplier pages (C536E, C539, V536E, C570) ----

// The frame and the chip edge with the LEXT pins, the HEXT pins and the clock-output pin: the
// PLL-multiplier and the PLL-mode pages alike (C611 and C615 excepted).
const DrawRow kChipEdge[] = {
    {Draw::Frame, 0, 0, 1412, 833, nullptr},
    L(40, 0, 40, 146), R(36, 146, 8, 8), L(40, 154, 40, 158), R(36, 158, 8, 8), L(40, 166, 40, 303),
    R(36, 303, 8, 8), L(40, 311, 40, 315), R(36, 315, 8, 8), L(40, 323, 40, 659), R(32, 659, 16, 16),
    L(40, 675, 40, 833),
    L(44, 150, 104, 150), L(44, 162, 104, 162), L(44, 307, 104, 307), L(44, 319, 104, 319),
};
// The PLL-mode trees draw each crystal's pins with their stubs, and the clock-output pin with the
// clock-output selector.
const DrawRow kModeChipEdge[] = {
    {Draw::Frame, 0, 0, 1412, 833, nullptr},
    L(40, 0, 40, 146), R(36, 146, 8, 8), L(40, 154, 40, 158), R(36, 158, 8, 8),
    L(44, 150, 104, 150), L(44, 162, 104, 162),
    L(40, 166, 40, 303), R(36, 303, 8, 8), L(40, 311, 40, 315), R(36, 315, 8, 8),
    L(44, 307, 104, 307), L(44, 319, 104, 319), L(40, 323, 40, 659),
};
const DrawRow kModeClkoutPinEdge[] = {R(32, 659, 16, 16), L(40, 675, 40, 833)};

const DrawRow kC536ECommon[] = {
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
// The first nine clock-output source rows, and the tenth of the pages with ten sources.
const DrawRow kClkoutRows[] = {
    L(359, 573, 394, 573), L(359, 594, 394, 594), L(359, 614, 394, 614), L(359, 636, 394, 636),
    L(359, 658, 394, 658), L(359, 678, 394, 678), L(359, 699, 394, 699), L(359, 719, 394, 719),
    L(359, 740, 394, 740),
};
const DrawRow kClkoutTenthRow[] = {L(359, 762, 394, 762)};

const DrawRow kC536EBusSide[] = {
    // i2s from the system clock; the AHB bus into its boxes; APB1 and APB2 branches.
    L(895, 361, 895, 107), L(895, 107, 1174, 107), A(1174, 107, 1181, 107),
    L(1008, 158, 1008, 616),
    BUS_ROW(158, 1181), BUS_ROW(202, 1181),
    BUS_ROW(247, 1181), BUS_ROW(288, 1181),
    BUS_ROW(386, 1181),
    BUS_ROW(616, 1181),
    BUS_BRANCH(386, 470, 1181),
    BUS_BRANCH(616, 527, 1181),
    BUS_BRANCH(616, 701, 1181),
};

// The C536E gpio box below its xmc box (C570 has no xmc box; its gpio box takes the y 288 arrow).
const DrawRow kC536EOnly[] = {
    BUS_ROW(334, 1181),
};

// V536E and C539: shorter option rows, and the bus side re-spaced for the emac box.
const DrawRow kEmacBusSide[] = {
    L(359, 572, 389, 572), L(359, 592, 389, 592), L(359, 612, 389, 612), L(359, 634, 389, 634),
    L(359, 656, 389, 656), L(359, 677, 389, 677), L(359, 698, 389, 698), L(359, 718, 389, 718),
    L(359, 739, 389, 739), L(359, 761, 389, 761),
    L(895, 361, 895, 76), L(895, 76, 1174, 76), A(1174, 76, 1181, 76),
    L(1008, 127, 1008, 608),
    BUS_ROW(127, 1181), BUS_ROW(169, 1181),
    BUS_ROW(215, 1181), BUS_ROW(257, 1181),
    BUS_ROW(297, 1181), BUS_ROW(338, 1181),
    BUS_ROW(377, 1181),
    BUS_ROW(608, 1181),
    BUS_BRANCH(377, 461, 1181),
    BUS_BRANCH(608, 520, 1181),
    BUS_BRANCH(608, 693, 1181),
};


// ---- PLL-mode pages (C574 and RX574, C610, C611 and C615, C620, E033) ----

// LICK to the watchdog and the RTC selector, LEXT, HEXT up to the RTC divider.
const DrawRow kModeRtc[] = {
    L(200, 29, 410, 29), A(410, 29, 416, 29), L(200, 29, 200, 81), D(197, 78),
    MuxR(252, 50, 200),
    L(145, 81, 244, 81), A(244, 81, 251, 81),
    L(145, 155, 244, 155), A(244, 155, 251, 155),
    L(190, 221, 248, 221), A(248, 221, 251, 221), L(190, 221, 190, 226), L(190, 245, 190, 313),
};
const DrawRow kRtcDiv128[] = {T(175, 225, "/128")};
const DrawRow kRtcDiv32[] = {T(175, 225, "/32")};
// The RTC output, and HEXT along y 260 to the system clock selector.
const DrawRow kModeRtcOut[] = {
    L(278, 156, 409, 156), A(409, 156, 416, 156),
    L(190, 260, 643, 260), L(643, 260, 643, 303), L(643, 303, 726, 303), A(726, 303, 733, 303),
};
const DrawRow kModePllRow[] = {L(363, 361, 726, 361), A(726, 361, 733, 361)};
const DrawRow kE033PllRow[] = {L(365, 361, 726, 361), A(726, 361, 733, 361)};
// HICK to the system clock selector, bridging the PLL's way down to USB.
const DrawRow kHickOverUsb[] = {
    L(422, 460, 643, 460), L(643, 460, 643, 419), L(643, 419, 680, 419), {Draw::Arc, 680, 414, 0, 0, nullptr},
    L(690, 419, 726, 419), A(726, 419, 733, 419),
};
const DrawRow kHickNoUsb[] = {
    L(422, 460, 643, 460), L(643, 460, 643, 419), L(643, 419, 726, 419), A(726, 419, 733, 419),
};
// HEXT into the pre-divider selector, halved beside it.
const DrawRow kModePllHext[] = {
    MuxR(261, 285, 95),
    L(147, 313, 253, 313), A(253, 313, 260, 313),
    D(187, 310), L(190, 313, 190, 354), L(190, 354, 210, 354),
};
const DrawRow kHextHalf341[] = {T(210, 341, "/2")};
const DrawRow kHextHalf342[] = {T(210, 342, "/2")};
const DrawRow kModePllHextEnd[] = {L(230, 354, 253, 354), A(253, 354, 260, 354)};
// The PLL reference selector, HICK halved into it, HICK / 6 and HICK into the hick-to-sclk selector.
const DrawRow kModePllRef[] = {
    MuxR(337, 310, 102),
    L(287, 335, 329, 335), A(329, 335, 336, 335),
    L(280, 389, 280, 434), D(277, 431), L(280, 389, 290, 389), L(306, 389, 329, 389), A(329, 389, 336, 389),
    T(290, 376, "/2"),
    MuxR(396, 408, 102),
    L(200, 434, 200, 486), D(197, 459), L(147, 462, 200, 462),
    T(240, 423, "/6"), L(200, 434, 240, 434), L(257, 434, 388, 434), A(388, 434, 395, 434),
    L(200, 486, 388, 486), A(388, 486, 395, 486),
};
const DrawRow kE033PllRef[] = {
    MuxR(339, 310, 102),
    L(287, 335, 331, 335), A(331, 335, 338, 335),
    L(280, 388, 280, 436), D(277, 434), L(280, 388, 290, 388), L(306, 388, 331, 388), A(331, 388, 338, 388),
    T(290, 375, "/2"),
    MuxR(396, 411, 102),
    L(200, 436, 200, 488), D(197, 459), L(147, 462, 200, 462),
    T(240, 423, "/6"), L(200, 436, 240, 436), L(257, 436, 388, 436), A(388, 436, 395, 436),
    L(200, 488, 388, 488), A(388, 488, 395, 488),
};
// C620: the USB clock selector between the PLL and HICK, drawn before the system clock selector.
const DrawRow kC620Usb[] = {
    L(280, 486, 280, 535), D(277, 483), L(280, 535, 783, 535), A(783, 535, 790, 535),
    D(682, 358), L(685, 361, 685, 495), L(685, 495, 783, 495), A(783, 495, 790, 495),
    MuxR(791, 470, 90), L(817, 515, 943, 515), A(943, 515, 950, 515),
};
const DrawRow kModeSclkSelector[] = {MuxR(734, 262, 197)};
const DrawRow kModeUsb[] = {D(682, 358), L(685, 361, 685, 515), L(685, 515, 943, 515), A(943, 515, 950, 515)};
const DrawRow kClkout238[] = {MuxL(359, 547, 238)};
const DrawRow kClkout218[] = {MuxL(359, 547, 218)};
const DrawRow kModeClkoutPin[] = {L(333, 667, 56, 667), A(56, 667, 49, 667)};
// The system clock into the AHB divider and on to the bus riser.
const DrawRow kAhbTo925[] = {L(760, 361, 918, 361), A(918, 361, 925, 361)};
const DrawRow kAhbTo927[] = {L(760, 361, 920, 361), A(920, 361, 927, 361)};
const DrawRow kAhbJunction[] = {L(978, 361, 1008, 361), D(1005, 358)};
const DrawRow kC574I2s[] = {L(895, 107, 895, 361), D(892, 358), L(895, 107, 1174, 107), A(1174, 107, 1179, 107)};
const DrawRow kC610I2s[] = {L(895, 95, 895, 361), D(892, 358), L(895, 95, 1174, 95), A(1174, 95, 1179, 95)};
const DrawRow kC620I2s[] = {L(895, 95, 895, 361), D(892, 358), L(895, 95, 1174, 95), A(1174, 95, 1181, 95)};
const DrawRow kE033I2s[] = {L(895, 50, 895, 361), D(892, 358), L(895, 50, 1174, 50), A(1174, 50, 1181, 50)};
// Bus rows: systick, then the AHB boxes and APB1.
const DrawRow kC574Rows[] = {
    BUS_ROW(158, 1179), BUS_ROW(202, 1179),
    BUS_ROW(247, 1179), BUS_ROW(288, 1179),
    BUS_ROW(386, 1179),
};
const DrawRow kRX574Rows[] = {
    BUS_ROW(158, 1179), BUS_ROW(222, 1179),
    BUS_ROW(288, 1179), BUS_ROW(386, 1179),
};
// APB1 timers, ADC, APB2, APB2 timers and the bus riser of C574 and RX574.
const DrawRow kC574Apb[] = {
    BUS_BRANCH(386, 470, 1179),
    L(1109, 527, 1109, 616), L(1109, 527, 1174, 527), A(1174, 527, 1179, 527),
    BUS_ROW(616, 1179),
    BUS_BRANCH(616, 701, 1179),
    L(1008, 158, 1008, 616),
};
const DrawRow kC610Bus[] = {
    BUS_ROW(156, 1179), BUS_ROW(222, 1179),
    BUS_ROW(286, 1179), BUS_ROW(384, 1179),
    BUS_BRANCH(384, 468, 1179),
    L(1109, 525, 1109, 614), L(1109, 525, 1174, 525), A(1174, 525, 1179, 525),
    BUS_ROW(614, 1179),
    BUS_BRANCH(614, 699, 1179),
    L(1008, 156, 1008, 614),
};
const DrawRow kC620Bus[] = {
    BUS_ROW(158, 1181), BUS_ROW(224, 1181),
    BUS_ROW(288, 1181), BUS_ROW(386, 1181),
    BUS_BRANCH(386, 470, 1181),
    L(1109, 527, 1109, 616), L(1109, 527, 1174, 527), A(1174, 527, 1181, 527),
    BUS_ROW(616, 1181),
    BUS_BRANCH(616, 701, 1181),
    L(1008, 158, 1008, 616),
};
// E033: a shorter bus, and the USART1, USART2 and I2C1 clock selectors below it.
const DrawRow kE033Bus[] = {
    BUS_ROW(93, 1181), BUS_ROW(136, 1181),
    BUS_ROW(183, 1181), BUS_ROW(231, 1181),
    BUS_BRANCH(231, 294, 1181),
    L(1109, 348, 1109, 437), L(1109, 348, 1174, 348), A(1174, 348, 1181, 348),
    BUS_ROW(435, 1181),
    L(1109, 435, 1109, 515), L(1109, 515, 1176, 515), A(1176, 515, 1183, 515),
    L(1008, 93, 1008, 435),
    MuxR(1017, 520, 88), L(1043, 564, 1147, 564), A(1147, 564, 1154, 564),
    L(977, 539, 1017, 539), L(977, 555, 1017, 555), L(977, 571, 1017, 571), L(977, 587, 1017, 587),
    MuxR(1017, 626, 88), L(1043, 670, 1147, 670), A(1147, 670, 1154, 670),
    L(977, 645, 1017, 645), L(977, 661, 1017, 661), L(977, 677, 1017, 677), L(977, 693, 1017, 693),
    MuxR(1017, 731, 74), L(1043, 766, 1147, 766), A(1147, 766, 1154, 766),
    L(977, 750, 1017, 750), L(977, 766, 1017, 766), L(977, 782, 1017, 782),
};
// C611 and C615: the whole tree, its rows moved a pixel or three to meet their widgets, with the
// APB3 row and the CAN clock selector.
const DrawRow kC611[] = {
    {Draw::Frame, 0, 0, 1412, 833, nullptr},
    L(40, 0, 40, 144), R(36, 144, 8, 8), L(40, 152, 40, 156), R(36, 156, 8, 8),
    L(44, 148, 104, 148), L(44, 160, 104, 160),
    L(40, 166, 40, 303), R(36, 303, 8, 8), L(40, 311, 40, 315), R(36, 315, 8, 8),
    L(44, 307, 104, 307), L(44, 319, 104, 319), L(40, 323, 40, 659),
    L(200, 28, 410, 28), A(410, 28, 416, 28), L(200, 28, 200, 79), D(197, 76),
    MuxR(252, 50, 200),
    L(145, 79, 244, 79), A(244, 79, 251, 79),
    L(145, 154, 244, 154), A(244, 154, 251, 154),
    L(190, 220, 248, 220), A(248, 220, 251, 220), L(190, 220, 190, 226), L(190, 245, 190, 310),
    T(175, 225, "/32"),
    L(278, 155, 407, 155), A(407, 155, 414, 155),
    MuxR(259, 286, 95),
    L(147, 313, 251, 313), A(251, 313, 258, 313),
    D(187, 310), L(190, 313, 190, 354), L(190, 354, 210, 354), T(210, 340, "/2"), L(230, 354, 251, 354),
    A(251, 354, 258, 354),
    MuxR(337, 312, 102),
    L(285, 335, 329, 335), A(329, 335, 336, 335),
    L(280, 389, 280, 436), D(277, 433), L(280, 389, 290, 389), L(306, 389, 329, 389), A(329, 389, 336, 389),
    T(290, 376, "/2"),
    MuxR(396, 411, 102),
    L(200, 436, 200, 489), D(197, 459), L(147, 462, 200, 462),
    T(240, 424, "/6"), L(200, 436, 240, 436), L(257, 436, 388, 436), A(388, 436, 395, 436),
    L(200, 489, 388, 489), A(388, 489, 395, 489),
    MuxR(736, 262, 197),
    L(190, 260, 643, 260), L(643, 260, 643, 303), L(643, 303, 728, 303), A(728, 303, 735, 303),
    L(363, 361, 728, 361), A(728, 361, 735, 361),
    L(422, 462, 643, 462), L(643, 462, 643, 419), L(643, 419, 728, 419), A(728, 419, 735, 419),
    MuxL(359, 549, 218), R(32, 659, 16, 16), L(40, 675, 40, 833),
    L(333, 667, 56, 667), A(56, 667, 49, 667),
    L(359, 574, 394, 574), L(359, 595, 394, 595), L(359, 615, 394, 615), L(359, 638, 394, 638),
    L(359, 660, 394, 660), L(359, 680, 394, 680), L(359, 701, 394, 701), L(359, 722, 394, 722),
    L(359, 743, 394, 743),
    L(762, 361, 922, 361), A(922, 361, 929, 361),
    L(980, 361, 1008, 361), D(1005, 358),
    L(895, 94, 895, 361), D(892, 358), L(895, 94, 1178, 94), A(1178, 94, 1185, 94),
    L(1008, 141, 1178, 141), A(1178, 141, 1185, 141), L(1008, 184, 1178, 184), A(1178, 184, 1185, 184),
    L(1008, 229, 1178, 229), A(1178, 229, 1185, 229), L(1008, 275, 1178, 275), A(1178, 275, 1185, 275),
    L(1112, 275, 1112, 351), L(1112, 351, 1178, 351), A(1178, 351, 1185, 351),
    L(1008, 404, 1178, 404), A(1178, 404, 1185, 404),
    L(1008, 501, 1178, 501), A(1178, 501, 1185, 501),
    L(1112, 501, 1112, 576), L(1112, 576, 1178, 576), A(1178, 576, 1185, 576),
    L(1008, 637, 1178, 637), A(1178, 637, 1185, 637),
    L(1008, 141, 1008, 637),
    MuxR(1044, 703, 80), L(1070, 743, 1178, 743), A(1178, 743, 1185, 743),
    L(1004, 726, 1044, 726), L(1004, 743, 1044, 743), L(1004, 760, 1044, 760),
};

const int kMultiplierKinds[] = {CHIP_C536E, CHIP_C539, CHIP_V536E, CHIP_C570};
const int kPredividerKinds[] = {CHIP_C536E, CHIP_C539, CHIP_V536E};
const int kC536EBusKinds[] = {CHIP_C536E, CHIP_C570};
const int kEmacKinds[] = {CHIP_C539, CHIP_V536E};
const int kC536EKind[] = {CHIP_C536E};
const int kC570Kind[] = {CHIP_C570};

const int kEdgeKinds[] = {CHIP_C536E, CHIP_C539, CHIP_V536E, CHIP_C570};
const int kModeKinds[] = {CHIP_C574, CHIP_RX574, CHIP_C610, CHIP_C620, CHIP_E033};
const int kNineSourceKinds[] = {CHIP_C536E, CHIP_C570, CHIP_C574, CHIP_RX574, CHIP_C610, CHIP_C620, CHIP_E033};
const int kTenSourceKinds[] = {CHIP_C536E, CHIP_C570, CHIP_C574, CHIP_RX574, CHIP_C620};
const int kC574Kinds[] = {CHIP_C574, CHIP_RX574};
const int kC574Kind[] = {CHIP_C574};
const int kRX574Kind[] = {CHIP_RX574};
const int kC610Kind[] = {CHIP_C610};
const int kC620Kind[] = {CHIP_C620};
const int kE033Kind[] = {CHIP_E033};
const int kC611Kinds[] = {CHIP_C611, CHIP_C615};
const int kUsbArcKinds[] = {CHIP_C574, CHIP_RX574, CHIP_C620};
const int kNoUsbKinds[] = {CHIP_C610, CHIP_E033};
const int kRtc128Kinds[] = {CHIP_C574, CHIP_RX574, CHIP_C620};
const int kNotE033Kinds[] = {CHIP_C574, CHIP_RX574, CHIP_C610, CHIP_C620};
const int kAhb927Kinds[] = {CHIP_C610, CHIP_C620, CHIP_E033};

// In drawing order; a kind draws the regions that name it.
// ---- M/N/FR pages (C618, V618, C650, C652, D240, D244) ----

// C618 and V618: the PLL halved for the system clock, HEXT and HICK through dividers on their way
// there, USB, one clock output over eight sources and the five peripheral clock selectors.
const DrawRow kC618V618[] = {
    // the frame, the chip edge with the crystal pins and their leads
    {Draw::Frame, 0, 0, 1412, 833, nullptr}, L(40, 0, 40, 106), L(40, 114, 40, 118), L(40, 126, 40, 255),
    L(40, 263, 40, 267), L(40, 275, 40, 668), L(40, 684, 40, 833), R(36, 106, 8, 8), R(36, 118, 8, 8),
    R(36, 255, 8, 8), R(36, 267, 8, 8), R(32, 668, 16, 16), L(44, 110, 104, 110), L(44, 122, 104, 122),
    L(44, 259, 104, 259), L(44, 271, 104, 271),
    // lick into the RTC selector and up to the watchdog box
    L(145, 74, 342, 74), A(342, 74, 349, 74), D(197, 71), L(200, 74, 200, 24), L(200, 24, 502, 24), A(502, 24, 509, 24),
    // the RTC selector with lext and hext / ertcdiv, and its output
    L(145, 116, 342, 116), A(342, 116, 349, 116), L(180, 263, 180, 161), L(180, 161, 342, 161), A(342, 161, 349, 161),
    MuxR(350, 53, 132), L(376, 118, 504, 118), A(504, 118, 511, 118),
    // hext / hextdiv, the PLL and hick / hickdiv (over the PLL-to-USB wire) to the system clock selector
    L(180, 213, 490, 213), L(550, 213, 645, 213), L(645, 213, 645, 239), L(645, 239, 725, 239), A(725, 239, 732, 239),
    L(365, 297, 725, 297), A(725, 297, 732, 297), L(310, 387, 615, 387), {Draw::Arc, 615, 382, 0, 0, nullptr},
    L(625, 387, 645, 387), L(645, 387, 645, 354), L(645, 354, 725, 354), A(725, 354, 732, 354),
    // the PLL source selector with hext and hick / 6
    L(145, 263, 330, 263), A(330, 263, 337, 263), D(177, 260), D(227, 360), L(230, 363, 230, 324),
    L(230, 324, 330, 324), A(330, 324, 337, 324), MuxR(338, 240, 108),
    // the hick selector with hick / 6 and hick 48 MHz
    L(145, 387, 180, 387), D(177, 384), L(180, 387, 180, 363), L(180, 363, 192, 363), T(190, 351, "/6"),
    L(207, 363, 276, 363), A(276, 363, 283, 363), L(180, 387, 180, 413), L(180, 413, 276, 413), A(276, 413, 283, 413),
    MuxR(284, 340, 98),
    // the system clock selector; USB from the PLL or hick 48 MHz
    MuxR(733, 198, 200), D(617, 294), L(620, 297, 620, 423), L(620, 423, 783, 423), A(783, 423, 790, 423),
    D(227, 410), L(230, 413, 230, 464), L(230, 464, 783, 464), A(783, 464, 790, 464), MuxR(791, 399, 90),
    L(817, 445, 943, 445), A(943, 445, 950, 445),
    // the clock output
    MuxL(427, 585, 200), L(427, 612, 462, 612), L(427, 633, 462, 633), L(427, 655, 462, 655), L(427, 676, 462, 676),
    L(427, 697, 462, 697), L(427, 718, 462, 718), L(427, 739, 462, 739), L(427, 760, 462, 760), L(400, 676, 56, 676),
    A(56, 676, 49, 676),
    // sclk to the ahb divider with the i2s branch, the ahb bus with its rows
    L(760, 297, 920, 297), A(920, 297, 927, 297), D(892, 294), L(895, 297, 895, 54), L(895, 54, 1174, 54),
    A(1174, 54, 1181, 54), L(978, 297, 1008, 297), D(1005, 294), L(1008, 106, 1008, 433),
    BUS_ROW(106, 1181), BUS_ROW(146, 1181),
    BUS_ROW(188, 1181), BUS_ROW(229, 1181),
    BUS_ROW(266, 1181), BUS_ROW(433, 1181),
    BUS_BRANCH(266, 351, 1181), L(1109, 433, 1109, 518),
    L(1109, 518, 1174, 518), A(1174, 518, 1181, 518),
    // the peripheral clock selectors: USART1, USART2, USART3, I2C1 and ADC
    MuxR(689, 548, 93),
    L(649, 569, 689, 569), L(649, 585, 689, 585), L(649, 601, 689, 601), L(649, 617, 689, 617), L(715, 592, 820, 592),
    A(820, 592, 827, 592), MuxR(1043, 548, 93), L(1003, 570, 1043, 570), L(1003, 586, 1043, 586),
    L(1003, 602, 1043, 602), L(1003, 618, 1043, 618), L(1069, 592, 1173, 592), A(1173, 592, 1180, 592),
    MuxR(689, 657, 93), L(649, 679, 689, 679), L(649, 695, 689, 695), L(649, 711, 689, 711), L(649, 727, 689, 727),
    L(715, 702, 820, 702), A(820, 702, 827, 702), MuxR(1044, 662, 82), L(1004, 685, 1044, 685),
    L(1004, 702, 1044, 702), L(1004, 720, 1044, 720), L(1070, 702, 1173, 702), A(1173, 702, 1180, 702),
    MuxR(1044, 762, 62), L(1004, 785, 1044, 785), L(1004, 802, 1044, 802), L(1070, 792, 1173, 792),
    A(1173, 792, 1180, 792),
};

// C650 and C652: two clock outputs; the output rows differ by kind.
const DrawRow kC650C652[] = {
    // the frame, the chip edge with the crystal pins and their leads
    {Draw::Frame, 0, 0, 1412, 833, nullptr}, L(40, 0, 40, 106), L(40, 114, 40, 118), L(40, 126, 40, 255),
    L(40, 263, 40, 267), L(40, 275, 40, 521), L(40, 537, 40, 700), L(40, 716, 40, 833), R(36, 106, 8, 8),
    R(36, 118, 8, 8), R(36, 255, 8, 8), R(36, 267, 8, 8), R(32, 521, 16, 16), R(32, 700, 16, 16),
    L(44, 110, 104, 110), L(44, 122, 104, 122), L(44, 259, 104, 259), L(44, 271, 104, 271),
    // lick into the RTC selector and up to the watchdog box
    L(145, 74, 339, 74), A(339, 74, 346, 74), D(197, 71), L(200, 74, 200, 24), L(200, 24, 500, 24), A(500, 24, 507, 24),
    // the RTC selector with lext and hext / ertcdiv, and its output
    L(145, 116, 339, 116), A(339, 116, 346, 116), L(180, 263, 180, 161), L(180, 161, 339, 161), A(339, 161, 346, 161),
    MuxR(347, 51, 136), L(373, 118, 502, 118), A(502, 118, 509, 118),
    // hext, the PLL and the hick selector's output (over the PLL-to-USB wire) to the system clock selector
    L(180, 213, 645, 213), L(645, 213, 645, 239), L(645, 239, 724, 239), A(724, 239, 731, 239), L(362, 297, 724, 297),
    A(724, 297, 731, 297), L(309, 387, 645, 387), L(645, 387, 645, 356), L(645, 356, 665, 356),
    {Draw::Arc, 665, 351, 0, 0, nullptr}, L(675, 356, 724, 356), A(724, 356, 731, 356),
    // the PLL source selector with hext and hick / 6
    L(145, 263, 328, 263), A(328, 263, 335, 263), D(177, 260), D(227, 362), L(230, 363, 230, 324),
    L(230, 324, 328, 324), A(328, 324, 335, 324), MuxR(336, 241, 108),
    // the hick selector with hick / 6 and hick 48 MHz
    L(145, 387, 180, 387), D(177, 384), L(180, 387, 180, 365), L(180, 365, 192, 365), T(190, 351, "/6"),
    L(207, 365, 275, 365), A(275, 365, 282, 365), L(180, 387, 180, 415), L(180, 415, 275, 415), A(275, 415, 282, 415),
    MuxR(283, 341, 98),
    // the system clock selector; USB from the PLL or hick 48 MHz
    MuxR(732, 198, 200), D(667, 294), L(670, 297, 670, 423), L(670, 423, 781, 423), A(781, 423, 788, 423),
    D(227, 412), L(230, 413, 230, 462), L(230, 462, 781, 462), A(781, 462, 788, 462), MuxR(789, 399, 90),
    L(815, 445, 943, 445), A(943, 445, 950, 445),
    // the two clock outputs
    MuxL(535, 475, 110), L(535, 499, 570, 499), L(535, 520, 570, 520), L(535, 541, 570, 541), L(535, 563, 570, 563),
    L(509, 529, 56, 529), A(56, 529, 49, 529), MuxL(535, 611, 193), L(535, 634, 570, 634), L(535, 656, 570, 656),
    L(535, 677, 570, 677), L(535, 698, 570, 698), L(535, 719, 570, 719), L(535, 740, 570, 740), L(535, 761, 570, 761),
    L(535, 782, 570, 782), L(509, 708, 56, 708), A(56, 708, 49, 708),
    // sclk to the ahb divider with the i2s branch (the ahb bus and its rows follow, by kind)
    L(758, 297, 919, 297), A(919, 297, 926, 297), D(892, 294), L(895, 297, 895, 55), L(895, 55, 1173, 55),
    A(1173, 55, 1180, 55),
};

const DrawRow kC650Rows[] = {
    L(978, 297, 1008, 297), D(1005, 294), L(1008, 106, 1008, 628), L(1008, 106, 1173, 106), A(1173, 106, 1180, 106),
    L(1008, 148, 1173, 148), A(1173, 148, 1180, 148), L(1008, 193, 1173, 193), A(1173, 193, 1180, 193),
    L(1008, 235, 1173, 235), A(1173, 235, 1180, 235), L(1008, 277, 1173, 277), A(1173, 277, 1180, 277),
    L(1008, 317, 1173, 317), A(1173, 317, 1180, 317), L(1008, 359, 1173, 359), A(1173, 359, 1180, 359),
    L(1008, 403, 1173, 403), A(1173, 403, 1180, 403), L(1008, 461, 1173, 461), A(1173, 461, 1180, 461),
    L(1008, 628, 1173, 628), A(1173, 628, 1180, 628), L(1108, 461, 1108, 545), L(1108, 545, 1173, 545),
    A(1173, 545, 1180, 545), L(1108, 628, 1108, 713), L(1108, 713, 1173, 713), A(1173, 713, 1180, 713),
};

const DrawRow kC652Rows[] = {
    L(978, 297, 1008, 297), D(1005, 294), L(1008, 91, 1008, 627), L(1008, 91, 1173, 91), A(1173, 91, 1180, 91),
    L(1008, 127, 1173, 127), A(1173, 127, 1180, 127), L(1008, 164, 1173, 164), A(1173, 164, 1180, 164),
    L(1008, 200, 1173, 200), A(1173, 200, 1180, 200), L(1008, 236, 1173, 236), A(1173, 236, 1180, 236),
    L(1008, 272, 1173, 272), A(1173, 272, 1180, 272), L(1008, 310, 1173, 310), A(1173, 310, 1180, 310),
    L(1008, 346, 1173, 346), A(1173, 346, 1180, 346), L(1008, 384, 1173, 384), A(1173, 384, 1180, 384),
    L(1008, 445, 1173, 445), A(1173, 445, 1180, 445), L(1008, 627, 1173, 627), A(1173, 627, 1180, 627),
    L(1108, 445, 1108, 529), L(1108, 529, 1173, 529), A(1173, 529, 1180, 529), L(1108, 627, 1108, 712),
    L(1108, 712, 1173, 712), A(1173, 712, 1180, 712),
};

// D240 and D244: no USB, one clock output, the APB3 row and the CAN clock selector.
const DrawRow kD240D244[] = {
    // the frame, the chip edge with the crystal pins and their leads
    {Draw::Frame, 0, 0, 1412, 833, nullptr}, L(40, 0, 40, 106), L(40, 114, 40, 118), L(40, 126, 40, 252),
    L(40, 260, 40, 264), L(40, 272, 40, 668), L(40, 684, 40, 833), R(36, 106, 8, 8), R(36, 118, 8, 8),
    R(36, 252, 8, 8), R(36, 264, 8, 8), R(32, 668, 16, 16), L(44, 110, 104, 110), L(44, 122, 104, 122),
    L(44, 256, 104, 256), L(44, 268, 104, 268),
    // lick into the RTC selector and up to the watchdog box
    L(145, 72, 339, 72), A(339, 72, 346, 72), D(197, 69), L(200, 72, 200, 21), L(200, 21, 500, 21), A(500, 21, 507, 21),
    // the RTC selector with lext and hext / ertcdiv, and its output
    L(145, 114, 339, 114), A(339, 114, 346, 114), L(180, 261, 180, 159), L(180, 159, 339, 159), A(339, 159, 346, 159),
    MuxR(347, 51, 132), L(373, 115, 502, 115), A(502, 115, 509, 115),
    // hext / hextdiv, the PLL and hick / hickdiv to the system clock selector
    L(180, 213, 490, 213), L(550, 213, 645, 213), L(645, 213, 645, 237), L(645, 237, 724, 237), A(724, 237, 731, 237),
    L(362, 295, 724, 295), A(724, 295, 731, 295), L(307, 387, 645, 387), L(645, 387, 645, 353), L(645, 353, 724, 353),
    A(724, 353, 731, 353),
    // the PLL source selector with hext and hick / 6
    L(145, 261, 328, 261), A(328, 261, 335, 261), D(177, 258), D(227, 360), L(230, 363, 230, 322), L(230, 322, 328, 322),
    A(328, 322, 335, 322), MuxR(336, 238, 108),
    // the hick selector with hick / 6 and hick 48 MHz
    L(145, 387, 180, 387), D(177, 384), L(180, 387, 180, 363), L(180, 363, 192, 363), T(190, 351, "/6"),
    L(207, 363, 273, 363), A(273, 363, 280, 363), L(180, 387, 180, 413), L(180, 413, 273, 413), A(273, 413, 280, 413),
    MuxR(281, 340, 98),
    // the system clock selector, the clock output
    MuxR(732, 198, 200), MuxL(405, 583, 180), L(405, 611, 440, 611), L(405, 632, 440, 632), L(405, 653, 440, 653),
    L(405, 674, 440, 674), L(405, 695, 440, 695), L(405, 716, 440, 716), L(405, 737, 440, 737), L(379, 676, 56, 676),
    A(56, 676, 49, 676),
    // sclk to the ahb divider with the i2s branch, the ahb bus with its rows
    L(758, 297, 919, 297), A(919, 297, 926, 297), D(892, 294), L(895, 297, 895, 99), L(895, 99, 1174, 99),
    A(1174, 99, 1181, 99), L(978, 297, 1008, 297), D(1005, 294), L(1008, 147, 1008, 573), BUS_ROW(147, 1181),
    L(1008, 189, 1174, 189), A(1174, 189, 1181, 189), BUS_ROW(223, 1181), L(1008, 573, 1174, 573),
    A(1174, 573, 1181, 573), BUS_ROW(259, 1181), L(1008, 427, 1174, 427), A(1174, 427, 1181, 427),
    L(1106, 259, 1106, 347), L(1106, 347, 1174, 347), A(1174, 347, 1181, 347), L(1106, 427, 1106, 512),
    L(1106, 512, 1174, 512), A(1174, 512, 1181, 512),
    // the CAN clock selector
    MuxR(1040, 663, 80), L(1000, 685, 1040, 685), L(1000, 702, 1040, 702), L(1000, 719, 1040, 719),
    L(1066, 703, 1172, 703), A(1172, 703, 1179, 703),
};

// C512, C516 and C697: the PLL's P output to the system clock and its U output to USB, the I2SF5
// selector, eight clock-output sources.
const DrawRow kC512Group[] = {
    {Draw::Frame, 0, 0, 1412, 833, nullptr}, L(40, 0, 40, 106), R(36, 106, 8, 8), L(40, 114, 40, 118),
    R(36, 118, 8, 8), L(44, 110, 104, 110), L(44, 122, 104, 122), L(40, 126, 40, 255), R(36, 255, 8, 8),
    L(40, 263, 40, 267), R(36, 267, 8, 8), L(44, 259, 104, 259), L(44, 271, 104, 271), L(40, 275, 40, 668),
    // lick to the watchdog and the ertc selector, lext and hext / ertcdiv into it
    L(200, 24, 503, 24), A(503, 24, 510, 24), L(200, 24, 200, 74), D(197, 71), MuxR(350, 53, 130),
    L(145, 74, 342, 74), A(342, 74, 349, 74), L(145, 116, 342, 116), A(342, 116, 349, 116), L(180, 161, 342, 161),
    A(342, 161, 349, 161), L(180, 263, 180, 161), D(177, 260), L(376, 116, 505, 116), A(505, 116, 512, 116),
    // hext / hextdiv, the PLL and hick / hickdiv into the sclk selector
    L(180, 213, 490, 213), L(550, 213, 645, 213), L(645, 213, 645, 239), L(645, 239, 725, 239),
    A(725, 239, 732, 239), L(365, 297, 725, 297), A(725, 297, 732, 297), L(310, 387, 542, 387),
    {Draw::Arc, 542, 382, 0, 0, nullptr}, L(552, 387, 645, 387), L(645, 354, 645, 387), L(645, 354, 725, 354),
    A(725, 354, 732, 354),
    // the PLL source selector, hick / 6 and hick 48 MHz
    MuxR(338, 240, 108), L(145, 263, 329, 263), A(329, 263, 336, 263), L(230, 323, 230, 363), D(227, 360),
    L(230, 323, 329, 323), A(329, 323, 336, 323), MuxR(284, 340, 98), L(145, 387, 180, 387), D(177, 384),
    L(180, 387, 180, 363), L(180, 363, 192, 363), L(207, 363, 276, 363), A(276, 363, 283, 363),
    L(180, 387, 180, 413), L(180, 413, 276, 413), A(276, 413, 283, 413), T(190, 351, "/6"), MuxR(733, 198, 200),
    // USB from hick 48 MHz or the PLL's U output
    L(230, 413, 230, 462), D(227, 410), L(230, 462, 783, 462), A(783, 462, 790, 462), D(544, 294),
    L(547, 297, 547, 423), L(547, 423, 783, 423), A(783, 423, 790, 423), MuxR(791, 399, 90), L(817, 445, 943, 445),
    A(943, 445, 950, 445),
    // the I2SF5 selector and the clock output
    MuxR(1042, 560, 95), L(1068, 605, 1174, 605), A(1174, 605, 1181, 605), L(1002, 582, 1042, 582),
    L(1002, 598, 1042, 598), L(1002, 614, 1042, 614), L(1002, 630, 1042, 630), MuxL(407, 560, 205),
    R(32, 668, 16, 16), L(40, 684, 40, 833), L(380, 676, 56, 676), A(56, 676, 49, 676), L(407, 590, 442, 590),
    L(407, 611, 442, 611), L(407, 632, 442, 632), L(407, 653, 442, 653), L(407, 674, 442, 674),
    L(407, 695, 442, 695), L(407, 716, 442, 716), L(407, 737, 442, 737),
    // sclk through the ahb divider to the bus column
    L(760, 297, 920, 297), A(920, 297, 927, 297), L(895, 54, 895, 297), D(892, 294), L(895, 54, 1174, 54),
    A(1174, 54, 1181, 54), L(978, 297, 1008, 297), D(1005, 294), BUS_ROW(106, 1181),
    BUS_ROW(146, 1181), BUS_ROW(188, 1181),
    BUS_ROW(229, 1181), BUS_ROW(266, 1181),
    BUS_BRANCH(266, 351, 1181), L(1008, 433, 1174, 433),
    A(1174, 433, 1181, 433), BUS_BRANCH(433, 518, 1181),
    L(1008, 106, 1008, 433),
};

// The C516's high-speed PHY crystal box.
const DrawRow kC516Phy[] = {L(1068, 722, 1172, 722), A(1172, 722, 1179, 722)};
// C680, C681 and C683: the left half of the C650 group a few units shifted, a longer bus column
// whose lower part differs by kind, three CAN clock selectors and the I2SF5 selector at the bottom.
const DrawRow kC68xCommon[] = {
    {Draw::Frame, 0, 0, 1412, 833, nullptr},
    L(40, 0, 40, 106), R(36, 106, 8, 8), L(40, 114, 40, 118), R(36, 118, 8, 8), L(44, 110, 104, 110),
    L(44, 122, 104, 122), L(40, 126, 40, 255), R(36, 255, 8, 8), L(40, 263, 40, 267), R(36, 267, 8, 8),
    L(44, 259, 104, 259), L(44, 271, 104, 271), L(40, 275, 40, 668),
    // lick to the "to wdt" box and down into the ertc selector; lext, and hext through ertcdiv.
    L(200, 24, 500, 24), A(500, 24, 507, 24), L(200, 24, 200, 72), D(197, 69), MuxR(347, 51, 132),
    L(145, 72, 339, 72), A(339, 72, 346, 72), L(145, 114, 339, 114), A(339, 114, 346, 114), L(180, 159, 339, 159),
    A(339, 159, 346, 159), L(180, 263, 180, 159), D(177, 260), L(373, 118, 502, 118), A(502, 118, 509, 118),
    // hext through hextdiv into the sclk selector; the PLL into it; hick over the PLL's way to USB.
    L(180, 213, 490, 213), L(550, 213, 645, 213), L(645, 213, 645, 239), L(645, 239, 725, 239), A(725, 239, 731, 239),
    L(362, 297, 725, 297), A(725, 297, 731, 297), L(307, 387, 541, 387), {Draw::Arc, 541, 382, 0, 0, nullptr},
    L(551, 387, 645, 387), L(645, 354, 645, 387), L(645, 354, 725, 354), A(725, 354, 731, 354),
    // The PLL source selector, hick / 6 and 48 MHz into the hick-to-sclk selector.
    MuxR(336, 238, 108), L(145, 263, 328, 263), A(328, 263, 335, 263), L(230, 322, 230, 363), D(227, 360),
    L(230, 322, 328, 322), A(328, 322, 335, 322), MuxR(281, 340, 98), L(145, 387, 180, 387), D(177, 384),
    L(180, 387, 180, 363), L(180, 363, 192, 363), L(207, 363, 273, 363), A(273, 363, 280, 363), L(180, 387, 180, 413),
    L(180, 413, 273, 413), A(273, 413, 280, 413), T(190, 351, "/6"), MuxR(732, 198, 200),
    // USB from hick 48 MHz or from the PLL through pll_fu.
    L(230, 413, 230, 462), D(227, 410), L(230, 462, 781, 462), A(781, 462, 788, 462), D(543, 294),
    L(546, 297, 546, 423), L(546, 423, 781, 423), A(781, 423, 788, 423), MuxR(789, 399, 90), L(815, 445, 943, 445),
    A(943, 445, 950, 445),
    // The clock output, leftwards into its pin, with its eight sources.
    MuxL(405, 573, 200), R(32, 668, 16, 16), L(40, 684, 40, 833), L(379, 676, 56, 676), A(56, 676, 49, 676),
    L(405, 600, 440, 600), L(405, 621, 440, 621), L(405, 642, 440, 642), L(405, 663, 440, 663), L(405, 684, 440, 684),
    L(405, 705, 440, 705), L(405, 726, 440, 726), L(405, 747, 440, 747),
    // sclk to the AHB divider and the first box, the AHB side along the bus line.
    L(758, 297, 920, 297), A(920, 297, 924, 297), L(895, 54, 895, 297), D(892, 294), L(895, 54, 1174, 54),
    A(1174, 54, 1181, 54), L(978, 297, 1008, 297), D(1005, 294), BUS_ROW(89, 1181),
    BUS_ROW(125, 1181), BUS_ROW(162, 1181),
    BUS_ROW(198, 1181), BUS_ROW(235, 1181),
    BUS_ROW(271, 1181), BUS_ROW(308, 1181),
    BUS_ROW(345, 1181),
};

// The C683's lower bus column (the emac box above it) and the bus line down to its last branch.
const DrawRow kC683Bus[] = {
    BUS_ROW(382, 1181), BUS_ROW(420, 1181),
    BUS_ROW(458, 1181), L(1104, 458, 1104, 520), L(1104, 520, 1174, 520),
    A(1174, 520, 1181, 520), BUS_ROW(572, 1181), L(1104, 572, 1104, 631),
    L(1104, 631, 1174, 631), A(1174, 631, 1181, 631), L(1008, 674, 1174, 674),
    A(1174, 674, 1181, 674), L(1008, 89, 1008, 674),
};

// The C680's and C681's lower bus column.
const DrawRow kC680C681Bus[] = {
    BUS_ROW(383, 1181), BUS_ROW(435, 1181),
    L(1104, 435, 1104, 505), L(1104, 505, 1174, 505), A(1174, 505, 1181, 505), L(1008, 558, 1174, 558),
    A(1174, 558, 1181, 558), L(1104, 558, 1104, 626), L(1104, 626, 1174, 626), A(1174, 626, 1181, 626),
    L(1008, 678, 1174, 678),
    A(1174, 678, 1181, 678), L(1008, 89, 1008, 678),
};

// The three CAN clock selectors (hext, pllu, pclk) and the I2SF5 selector (pllp, sclk, hick, external).
const DrawRow kC68xSelectors[] = {
    MuxR(689, 528, 80), L(715, 568, 830, 568), A(830, 568, 837, 568), L(649, 550, 689, 550), L(649, 566, 689, 566),
    L(649, 582, 689, 582),
    MuxR(689, 630, 80), L(715, 670, 830, 670), A(830, 670, 837, 670), L(649, 653, 689, 653), L(649, 669, 689, 669),
    L(649, 685, 689, 685),
    MuxR(689, 736, 80), L(715, 776, 830, 776), A(830, 776, 837, 776), L(649, 760, 689, 760), L(649, 776, 689, 776),
    L(649, 792, 689, 792),
    MuxR(1075, 732, 89), L(1101, 776, 1214, 776), A(1214, 776, 1221, 776), L(1035, 751, 1075, 751),
    L(1035, 767, 1075, 767), L(1035, 783, 1075, 783), L(1035, 799, 1075, 799),
};

const int kC618V618Kinds[] = {CHIP_C618, CHIP_V618};
const int kC650C652Kinds[] = {CHIP_C650, CHIP_C652};
const int kC650Kind[] = {CHIP_C650};
const int kC652Kind[] = {CHIP_C652};
const int kD240D244Kinds[] = {CHIP_D240, CHIP_D244};
const int kC512GroupKinds[] = {CHIP_C516, CHIP_C512, CHIP_C697};
const int kC516Kind[] = {CHIP_C516};
const int kC68xKinds[] = {CHIP_C680, CHIP_C681, CHIP_C683};
const int kC683Kind[] = {CHIP_C683};
const int kC680C681Kinds[] = {CHIP_C680, CHIP_C681};

const DrawRegion kRegions[] = {
    {span(kEdgeKinds), span(kChipEdge)},
    {span(kModeKinds), span(kModeChipEdge)},
    {span(kMultiplierKinds), span(kC536ECommon)},
    {span(kPredividerKinds), span(kPredividerPages)},
    {span(kC570Kind), span(kC570Only)},
    {span(kModeKinds), span(kModeRtc)},
    {span(kRtc128Kinds), span(kRtcDiv128)},
    {span(kNoUsbKinds), span(kRtcDiv32)},
    {span(kModeKinds), span(kModeRtcOut)},
    {span(kNotE033Kinds), span(kModePllRow)},
    {span(kE033Kind), span(kE033PllRow)},
    {span(kUsbArcKinds), span(kHickOverUsb)},
    {span(kNoUsbKinds), span(kHickNoUsb)},
    {span(kModeKinds), span(kModePllHext)},
    {span(kNotE033Kinds), span(kHextHalf341)},
    {span(kE033Kind), span(kHextHalf342)},
    {span(kModeKinds), span(kModePllHextEnd)},
    {span(kNotE033Kinds), span(kModePllRef)},
    {span(kE033Kind), span(kE033PllRef)},
    {span(kC620Kind), span(kC620Usb)},
    {span(kModeKinds), span(kModeSclkSelector)},
    {span(kC574Kinds), span(kModeUsb)},
    {span(kRtc128Kinds), span(kClkout238)},
    {span(kNoUsbKinds), span(kClkout218)},
    {span(kModeKinds), span(kModeClkoutPinEdge)},
    {span(kModeKinds), span(kModeClkoutPin)},
    {span(kNineSourceKinds), span(kClkoutRows)},
    {span(kTenSourceKinds), span(kClkoutTenthRow)},
    {span(kC536EBusKinds), span(kC536EBusSide)},
    {span(kC536EKind), span(kC536EOnly)},
    {span(kEmacKinds), span(kEmacBusSide)},
    {span(kC574Kinds), span(kAhbTo925)},
    {span(kAhb927Kinds), span(kAhbTo927)},
    {span(kModeKinds), span(kAhbJunction)},
    {span(kC574Kind), span(kC574I2s)},
    {span(kC610Kind), span(kC610I2s)},
    {span(kC620Kind), span(kC620I2s)},
    {span(kE033Kind), span(kE033I2s)},
    {span(kC574Kind), span(kC574Rows)},
    {span(kRX574Kind), span(kRX574Rows)},
    {span(kC574Kinds), span(kC574Apb)},
    {span(kC610Kind), span(kC610Bus)},
    {span(kC620Kind), span(kC620Bus)},
    {span(kE033Kind), span(kE033Bus)},
    {span(kC611Kinds), span(kC611)},
    {span(kC618V618Kinds), span(kC618V618)},
    {span(kC650C652Kinds), span(kC650C652)},
    {span(kC650Kind), span(kC650Rows)},
    {span(kC652Kind), span(kC652Rows)},
    {span(kD240D244Kinds), span(kD240D244)},
    {span(kC512GroupKinds), span(kC512Group)},
    {span(kC516Kind), span(kC516Phy)},
    {span(kC68xKinds), span(kC68xCommon)},
    {span(kC683Kind), span(kC683Bus)},
    {span(kC680C681Kinds), span(kC680C681Bus)},
    {span(kC68xKinds), span(kC68xSelectors)},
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
