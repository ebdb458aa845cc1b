// The clock pages of series V536E and C539: the C536E rows with the emac box, the re-spaced bus
// column and the blocks shifted around it. The V536E page also has the lower limits of its
// model (200 and 100 MHz) and starts at multiplier 50; the C539 page keeps the C536E limits,
// defaults and hext and hick places.
#include "ClockPageRows.h"

namespace clockspec {
namespace {

const Move kV536EMoves[] = {
    {"towdt_LineEdit", 417, 18},
    {"rtc_LineEdit", 417, 146},
    {"rtc_Caption", 502, 149},
    {"lext_Caption", 80, 125},
    {"lext_LineEdit", 65, 142},
    {"lextin_Label", 18, 144},
    {"lextout_Label", 6, 155},
    {"rtcsel_Caption", 248, 34},
    {"rtcsel_RadioButton_0", 260, 76},
    {"rtcsel_RadioButton_1", 260, 151},
    {"rtcsel_RadioButton_2", 260, 219},
    {"hextin_Label", 18, 301},
    {"hextout_Label", 6, 312},
    {"hextdiv_Caption", 224, 323},
    {"hextdiv_ComboBox", 220, 343},
    {"pllhextdiv_Caption", 323, 266},
    {"pllhextdiv_RadioButton_0", 348, 307},
    {"pllhextdiv_RadioButton_1", 348, 349},
    {"pllrcs_Caption", 463, 293},
    {"pllmult_Caption", 560, 330},
    {"pllmult_ComboBox", 555, 350},
    {"pllclk_Label", 650, 338},
    {"sclkselect_Caption", 715, 240},
    {"sclkselecthext_RadioButton", 742, 298},
    {"sclkselectpll_RadioButton", 742, 356},
    {"sclkselecthick_RadioButton", 742, 414},
    {"apb1div_Caption", 1041, 345},
    {"apb1div_ComboBox", 1036, 365},
    {"apb2div_Caption", 1041, 575},
    {"apb2div_ComboBox", 1036, 595},
    {"usbdiv_Caption", 719, 467},
    {"usbdiv_ComboBox", 709, 483},
    {"hicktousb_Caption", 772, 450},
    {"hicktousb_RadioButton_0", 799, 490},
    {"hicktousb_RadioButton_1", 799, 529},
    {"usbclk_Label", 850, 525},
    {"hicktosclk_Caption", 380, 513},
    {"hicktosclk_RadioButton_0", 404, 429},
    {"hicktosclk_RadioButton_1", 404, 483},
    {"clockoutdiv_Caption", 215, 636},
    {"clockoutdiv_ComboBox", 213, 656},
    // Clock output source: radio, name and value of each option on one row.
    {"clkout_RadioButton_0", 339, 566},
    {"clkout_RadioButton_1", 339, 587},
    {"clkout_RadioButton_2", 339, 607},
    {"clkout_RadioButton_3", 339, 629},
    {"clkout_RadioButton_4", 339, 651},
    {"clkout_RadioButton_5", 339, 671},
    {"clkout_RadioButton_6", 339, 692},
    {"clkout_RadioButton_7", 339, 712},
    {"clkout_RadioButton_8", 339, 733},
    {"clkout_RadioButton_9", 339, 755},
    {"clkoutname_Label_0", 395, 562},
    {"clkoutname_Label_1", 395, 583},
    {"clkoutname_Label_2", 395, 603},
    {"clkoutname_Label_3", 395, 625},
    {"clkoutname_Label_4", 395, 647},
    {"clkoutname_Label_5", 395, 667},
    {"clkoutname_Label_6", 395, 688},
    {"clkoutname_Label_7", 395, 708},
    {"clkoutname_Label_8", 395, 729},
    {"clkoutname_Label_9", 395, 751},
    {"clkoutvalue_Label_1", 435, 583},
    {"clkoutvalue_Label_2", 435, 603},
    {"clkoutvalue_Label_3", 435, 625},
    {"clkoutvalue_Label_4", 435, 647},
    {"clkoutvalue_Label_5", 435, 667},
    {"clkoutvalue_Label_6", 435, 688},
    {"clkoutvalue_Label_7", 445, 708},
    {"clkoutvalue_Label_8", 435, 729},
    {"clkoutvalue_Label_9", 435, 751},
    {"systicdiv_ComboBox", 1070, 115},
    {"apb1tmrmult_LineEdit", 1094, 408},
    {"apb2tmrmult_LineEdit", 1094, 640},
    {"adcdiv_Caption", 1119, 489},
    {"toadcdiv_ComboBox", 1115, 507},
    // Bus outputs (the emac box has its place in the shared rows).
    {"i2s_LineEdit", 1182, 64},
    {"systick_LineEdit", 1182, 115},
    {"sdio_LineEdit", 1182, 157},
    {"dma_LineEdit", 1182, 203},
    {"xmc_LineEdit", 1182, 245},
    {"gpio_LineEdit", 1182, 326},
    {"apb1peripheral_LineEdit", 1182, 365},
    {"toapb1peripheral_List_Button", 1267, 390},
    {"toapb1peripheral_List", 1267, 410},
    {"apb1tmr_LineEdit", 1182, 449},
    {"toapb1tmr_List_Button", 1267, 474},
    {"toapb1tmr_List", 1267, 494},
    {"adc_LineEdit", 1182, 508},
    {"adc_Caption", 1267, 511},
    {"apb2peripheral_LineEdit", 1182, 596},
    {"toapb2peripheral_List_Button", 1267, 621},
    {"toapb2peripheral_List", 1267, 641},
    {"apb2tmr_LineEdit", 1182, 681},
    {"toapb2tmr_List_Button", 1267, 706},
    {"toapb2tmr_List", 1267, 567},
    // The last four rows are the V536E page's alone: the C539 page keeps the C536E hext and hick.
    {"hext_Caption", 65, 281},
    {"hext_LineEdit", 65, 299},
    {"hick_Caption", 80, 428},
    {"hick_LineEdit", 65, 446},
};
constexpr int kV536EOwnMoves = 4;

const KeyValue kV536EDefaults[] = {{"pllmult", 50}};

} // namespace

const ClockPageSpec &V536ESpec()
{
    static const ClockPageSpec spec = Derived(C536ESpec(), [](ClockPageSpec &s) {
        s.lacks = {};
        s.moves = span(kV536EMoves);
        s.defaults = span(kV536EDefaults);
    });
    return spec;
}

const ClockPageSpec &C539Spec()
{
    static const ClockPageSpec spec = Derived(C536ESpec(), [](ClockPageSpec &s) {
        s.lacks = {};
        s.moves = {kV536EMoves, span(kV536EMoves).count - kV536EOwnMoves};
    });
    return spec;
}

} // namespace clockspec
