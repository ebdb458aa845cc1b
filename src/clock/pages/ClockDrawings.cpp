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

// The frame and the chip edge with the LEXT pins, the HEXT pins and the clock-output pin: the
// PLL-multiplier and the PLL-mode pages alike (C611 and C615 excepted).
const DrawRow kChipEdge[] = {
    {Draw::Frame, 0, 0, 1412, 833, nullptr},
    L(40, 0, 40, 146), R(36, 146, 8, 8), L(40, 154, 40, 158), R(36, 158, 8, 8), L(40, 166, 40, 303),
    R(36, 303, 8, 8), L(40, 311, 40, 315), R(36, 315, 8, 8), L(40, 323, 40, 659), R(32, 659, 16, 16),
    L(40, 675, 40, 833),
    L(44, 150, 104, 150), L(44, 162, 104, 162), L(44, 307, 104, 307), L(44, 319, 104, 319),
};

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
    L(1008, 158, 1174, 158), A(1174, 158, 1179, 158), L(1008, 202, 1174, 202), A(1174, 202, 1179, 202),
    L(1008, 247, 1174, 247), A(1174, 247, 1179, 247), L(1008, 288, 1174, 288), A(1174, 288, 1179, 288),
    L(1008, 386, 1174, 386), A(1174, 386, 1179, 386),
};
const DrawRow kRX574Rows[] = {
    L(1008, 158, 1174, 158), A(1174, 158, 1179, 158), L(1008, 222, 1174, 222), A(1174, 222, 1179, 222),
    L(1008, 288, 1174, 288), A(1174, 288, 1179, 288), L(1008, 386, 1174, 386), A(1174, 386, 1179, 386),
};
// APB1 timers, ADC, APB2, APB2 timers and the bus riser of C574 and RX574.
const DrawRow kC574Apb[] = {
    L(1109, 386, 1109, 470), L(1109, 470, 1174, 470), A(1174, 470, 1179, 470),
    L(1109, 527, 1109, 616), L(1109, 527, 1174, 527), A(1174, 527, 1179, 527),
    L(1008, 616, 1174, 616), A(1174, 616, 1179, 616),
    L(1109, 616, 1109, 701), L(1109, 701, 1174, 701), A(1174, 701, 1179, 701),
    L(1008, 158, 1008, 616),
};
const DrawRow kC610Bus[] = {
    L(1008, 156, 1174, 156), A(1174, 156, 1179, 156), L(1008, 222, 1174, 222), A(1174, 222, 1179, 222),
    L(1008, 286, 1174, 286), A(1174, 286, 1179, 286), L(1008, 384, 1174, 384), A(1174, 384, 1179, 384),
    L(1109, 384, 1109, 468), L(1109, 468, 1174, 468), A(1174, 468, 1179, 468),
    L(1109, 525, 1109, 614), L(1109, 525, 1174, 525), A(1174, 525, 1179, 525),
    L(1008, 614, 1174, 614), A(1174, 614, 1179, 614),
    L(1109, 614, 1109, 699), L(1109, 699, 1174, 699), A(1174, 699, 1179, 699),
    L(1008, 156, 1008, 614),
};
const DrawRow kC620Bus[] = {
    L(1008, 158, 1174, 158), A(1174, 158, 1181, 158), L(1008, 224, 1174, 224), A(1174, 224, 1181, 224),
    L(1008, 288, 1174, 288), A(1174, 288, 1181, 288), L(1008, 386, 1174, 386), A(1174, 386, 1181, 386),
    L(1109, 386, 1109, 470), L(1109, 470, 1174, 470), A(1174, 470, 1181, 470),
    L(1109, 527, 1109, 616), L(1109, 527, 1174, 527), A(1174, 527, 1181, 527),
    L(1008, 616, 1174, 616), A(1174, 616, 1181, 616),
    L(1109, 616, 1109, 701), L(1109, 701, 1174, 701), A(1174, 701, 1181, 701),
    L(1008, 158, 1008, 616),
};
// E033: a shorter bus, and the USART1, USART2 and I2C1 clock selectors below it.
const DrawRow kE033Bus[] = {
    L(1008, 93, 1174, 93), A(1174, 93, 1181, 93), L(1008, 136, 1174, 136), A(1174, 136, 1181, 136),
    L(1008, 183, 1174, 183), A(1174, 183, 1181, 183), L(1008, 231, 1174, 231), A(1174, 231, 1181, 231),
    L(1109, 231, 1109, 294), L(1109, 294, 1174, 294), A(1174, 294, 1181, 294),
    L(1109, 348, 1109, 437), L(1109, 348, 1174, 348), A(1174, 348, 1181, 348),
    L(1008, 435, 1174, 435), A(1174, 435, 1181, 435),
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

const int kEdgeKinds[] = {CHIP_C536E, CHIP_C539, CHIP_V536E, CHIP_C570,
                          CHIP_C574, CHIP_RX574, CHIP_C610, CHIP_C620, CHIP_E033};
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
const DrawRegion kRegions[] = {
    {span(kEdgeKinds), span(kChipEdge)},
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
