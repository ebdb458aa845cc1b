// The clock pages of series V536E and C539: the C536E rows with the emac box, the re-spaced bus
// column and the blocks shifted around it. The V536E page also has the lower limits of its
// model (200 and 100 MHz) and starts at multiplier 50; the C539 page keeps the C536E limits,
// defaults and hext and hick places.
#include "ClockPageRows.h"

namespace clockspec {
namespace {

const Move kV536EMoves[] = {
    // Clock output source: radio, name and value of each option on one row.
    // Bus outputs (the emac box has its place in the shared rows).
    // The ADC option's frequency stands right of the column, after the longer "adcclk".
    {"towdt_LineEdit", 417, 18},
    {"rtc_LineEdit", 417, 146}, {"rtc_Caption", 502, 149},
    {"lext_Caption", 80, 125}, {"lext_LineEdit", 65, 142}, {"lextin_Label", 18, 144}, {"lextout_Label", 6, 155},
    {"rtcsel_Caption", 248, 34},
    {"hextin_Label", 18, 301}, {"hextout_Label", 6, 312},
    {"hextdiv_Caption", 224, 323}, {"hextdiv_ComboBox", 220, 343},
    {"pllhextdiv_Caption", 323, 266}, {"pllhextdiv_RadioButton_0", 348, 307}, {"pllhextdiv_RadioButton_1", 348, 349},
    {"pllrcs_Caption", 463, 293},
    {"pllmult_Caption", 560, 330}, {"pllmult_ComboBox", 555, 350},
    {"pllclk_Label", 650, 338},
    {"sclkselect_Caption", 715, 240},
    {"apb1div_Caption", 1041, 345}, {"apb1div_ComboBox", 1036, 365},
    {"apb2div_Caption", 1041, 575}, {"apb2div_ComboBox", 1036, 595},
    {"usbdiv_Caption", 719, 467}, {"usbdiv_ComboBox", 709, 483},
    {"hicktousb_Caption", 772, 450}, {"hicktousb_RadioButton_0", 799, 490}, {"hicktousb_RadioButton_1", 799, 529},
    {"usbclk_Label", 850, 525},
    {"hicktosclk_Caption", 380, 513}, {"hicktosclk_RadioButton_0", 404, 429}, {"hicktosclk_RadioButton_1", 404, 483},
    {"clockoutdiv_Caption", 215, 636}, {"clockoutdiv_ComboBox", 213, 656},
    {"systicdiv_ComboBox", 1070, 115},
    {"apb1tmrmult_LineEdit", 1094, 408},
    {"apb2tmrmult_LineEdit", 1094, 640},
    {"adcdiv_Caption", 1119, 489}, {"toadcdiv_ComboBox", 1115, 507},
    {"adc_Caption", 1267, 511},
    {"clkoutvalue_Label_7", 445, 708},
};
// The V536E page's alone: the C539 page keeps the C536E hext and hick.
const Move kV536EOwnMoves[] = {
    {"hext_Caption", 65, 281}, {"hext_LineEdit", 65, 299},
    {"hick_Caption", 80, 428}, {"hick_LineEdit", 65, 446},
};

// Both pages' moves: the clock output's column, the other columns and rows, then the widgets moved
// one by one.
Span<Move> SharedMoves()
{
    return Joined(ClockOutColumn<Move>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                       {339, {566, 587, 607, 629, 651, 671, 692, 712, 733, 755}}, 395, 435,
                                       {562, 583, 603, 625, 647, 667, 688, 708, 729, 751}),
                  InColumn<Move>({"i2s_LineEdit", "systick_LineEdit", "sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit",
                                  "gpio_LineEdit", "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "adc_LineEdit",
                                  "apb2peripheral_LineEdit", "apb2tmr_LineEdit"},
                                 {1182, {64, 115, 157, 203, 245, 326, 365, 449, 508, 596, 681}}),
                  InColumn<Move>({"toapb1peripheral_List_Button", "toapb1tmr_List_Button",
                                  "toapb2peripheral_List_Button", "toapb2tmr_List_Button"},
                                 {1267, {390, 474, 621, 706}}),
                  InColumn<Move>({"toapb1peripheral_List", "toapb1tmr_List", "toapb2tmr_List", "toapb2peripheral_List"},
                                 {1267, {410, 494, 567, 641}}),
                  InColumn<Move>({"rtcsel_RadioButton_0", "rtcsel_RadioButton_1", "rtcsel_RadioButton_2"},
                                 {260, {76, 151, 219}}),
                  InColumn<Move>({"sclkselecthext_RadioButton", "sclkselectpll_RadioButton",
                                  "sclkselecthick_RadioButton"},
                                 {742, {298, 356, 414}}),
                  span(kV536EMoves));
}

const KeyValue kV536EDefaults[] = {{"pllmult", 50}};

} // namespace

const ClockPageSpec &V536ESpec()
{
    static const ClockPageSpec spec = Derived(C536ESpec(), [](ClockPageSpec &s) {
        s.lacks = {};
        s.moves = Joined(SharedMoves(), span(kV536EOwnMoves));
        s.defaults = span(kV536EDefaults);
    });
    return spec;
}

const ClockPageSpec &C539Spec()
{
    static const ClockPageSpec spec = Derived(C536ESpec(), [](ClockPageSpec &s) {
        s.lacks = {};
        s.moves = SharedMoves();
    });
    return spec;
}

} // namespace clockspec
