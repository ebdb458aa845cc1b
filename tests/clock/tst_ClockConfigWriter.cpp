/*
 * Checks the text that ClockTreeModel writes into a configuration template, and the comment block
 * and frequency format of ClockConfigWriter, by exact string comparison. Most tests set model
 * fields, call UpdateClockTree so that derived clocks follow, build a new sample with configSource
 * and pass it to GenerateClockConfig. That call edits the string in place, fills the clock section
 * first and the clock outputs second, and returns false when a tag or call it needs is absent. The
 * sample holds call forms of several families side by side, so the tests also show which lines a
 * kind leaves alone. A text can be used for one generation, since its tags are consumed.
 */
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockConfigWriter.h"
#include "clock/ClockTreeModel.h"

#include <QTest>

namespace {

// Stands ahead of the first tag, so the section to be filled does not begin at offset 0.
const char kHead[] = "#include \"fb_config.h\"\n\n";

// One configuration-source template with every clock block any family uses.
const char kClockSection[] = R"([#clock_config]
/**
  * @brief  system clock config program
  * @note   the system clock is configured as follow:
  *         system clock (sclk)   = sample
  * @param  none
  * @retval none
  */
void fb_system_clock_config(void)
{
  crm_reset();
[#flash psr]
  flash_psr_set(FLASH_WAIT_CYCLE_0);
[/#flash psr]
  pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V1);
  flash_clock_divider_set(FLASH_CLOCK_DIV_2);
[#enable lext]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_LEXT, TRUE);
[#lext bypass]
  crm_lext_bypass(TRUE);
[/#lext bypass]
[/#enable lext]
[#enable lick]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_LICK, TRUE);
[/#enable lick]
[#enable hext]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_HEXT, TRUE);
[/#enable hext]
[#hext bypass]
  crm_hext_bypass(TRUE);
[/#hext bypass]
[#enable hick]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_HICK, TRUE);
[/#enable hick]
[#enable pll]
[#enable hextdiv]
  crm_hext_clock_div_set(CRM_HEXT_DIV_4);
[/#enable hextdiv]
  crm_pll_config(CRM_PLL_SOURCE_HICK, CRM_PLL_MULT_2, CRM_PLL_OUTPUT_RANGE_LE72MHZ);
[#pll normal]
  crm_pll_config(CRM_PLL_SOURCE_HICK, CRM_PLL_MULT_2);
[/#pll normal]
[#pll flexible]
  crm_pll_config2(CRM_PLL_SOURCE_HICK, 31, 1, CRM_PLL_FR_1);
[/#pll flexible]
  crm_pll_config(CRM_PLL_SOURCE_HEXT, 31, 1, CRM_PLL_FR_1);
  crm_pllu_div_set(CRM_PLL_FU_13);
[#pll usbclk]
  crm_pllu_output_set(TRUE);
[/#pll usbclk]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_PLL, TRUE);
[/#enable pll]
  crm_ahb_div_set(CRM_AHB_DIV_1);
  crm_apb2_div_set(CRM_APB2_DIV_1);
  crm_apb1_div_set(CRM_APB1_DIV_1);
  crm_apb3_div_set(CRM_APB3_DIV_1);
[#enable auto step mode]
  crm_auto_step_mode_enable(TRUE);
[/#enable auto step mode]
[#pll sysclock]
  crm_sysclk_switch(CRM_SCLK_PLL);
[/#pll sysclock]
[#hext sysclock]
  crm_hext_sclk_div_set(CRM_HEXT_SCLK_DIV_1);
  crm_sysclk_switch(CRM_SCLK_HEXT);
[/#hext sysclock]
[#hick sysclock]
[#hick48]
  crm_hick_sclk_frequency_select(CRM_HICK_SCLK_48MHZ);
[/#hick48]
  crm_hick_sclk_div_set(CRM_HICK_SCLK_DIV_1);
  crm_sysclk_switch(CRM_SCLK_HICK);
[/#hick sysclock]
  crm_ahb_div_set(CRM_AHB_DIV_1);
[#disable auto step mode]
  crm_auto_step_mode_enable(FALSE);
[/#disable auto step mode]
  system_core_clock_update();
}
[/#clock_config]

)";

// Holds both the one-divider and the two-divider call, so a test can see that a kind rewrites its
// own form and leaves the other. The end marker makes visible which blank lines remain when the
// section is dropped.
const char kClkoutSection[] = R"([#clkout function]
void fb_clkout_init(void)
{
  gpio_init_type gpio_init_struct;
  crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);
  gpio_init_struct.gpio_pins = GPIO_PINS_8;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0);
  crm_clock_out_set(CRM_CLKOUT_SCLK);
  crm_clkout_div_set(CRM_CLKOUT_DIV_1);
  crm_clkout_div_set(CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
}
[/#clkout function]

/* end */
)";

// The second function deliberately starts with index 1 in its divider call, so a correct result
// proves that the index is rewritten and not merely kept. It has no pin setup, and generation
// succeeds without one.
const char kDualClkoutSection[] = R"([#clkout1 function]
void fb_clkout1_init(void)
{
  gpio_init_type gpio_init_struct;
  crm_periph_clock_enable(CRM_GPIOC_PERIPH_CLOCK, TRUE);
  gpio_init_struct.gpio_pins = GPIO_PINS_9;
  gpio_init(GPIOC, &gpio_init_struct);
  gpio_pin_mux_config(GPIOC, GPIO_PINS_SOURCE9, GPIO_MUX_0);
  crm_clock_out1_set(CRM_CLKOUT1_HICK);
  crm_clkout_div_set(CRM_CLKOUT_INDEX_1, CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
}
[/#clkout1 function]

[#clkout2 function]
void fb_clkout2_init(void)
{
  crm_clock_out2_set(CRM_CLKOUT2_SCLK);
  crm_clkout_div_set(CRM_CLKOUT_INDEX_1, CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
}
[/#clkout2 function]

/* end */
)";

// C650 and C652 have two clock outputs and need the dual form; the other kinds tested here use the
// single one.
QString configSource(bool dual = false)
{
    return QString(kHead) + kClockSection + (dual ? kDualClkoutSection : kClkoutSection);
}

// C536E: HEXT 8 MHz through the predivider 2, multiplier 60, PLL as the system clock.
ClockTreeModel c536eAt240()
{
    // HEXT keeps the model's default of 8 MHz, so the result is 8 / 2 * 60 = 240 MHz. hextDiv
    // counts only because pllHextDiv selects the predivider. The tree update comes last, since it
    // derives the system and bus clocks from the fields above.
    ClockTreeModel m(CHIP_C536E);
    m.hextEnabled = true;
    m.pllMode = 0;
    m.sclkSelect = 1;
    m.pllHextDiv = 1;
    m.hextDiv = 2;
    m.pllMult = 60;
    m.UpdateClockTree();
    return m;
}

} // namespace

class TestClockConfigWriter : public QObject
{
    Q_OBJECT
private slots:
    void c536ePllFromPredivider()
    {
        const ClockTreeModel m = c536eAt240();
        // Confirms the starting point first, so a wrong clock calculation is not mistaken for a
        // writer error.
        QCOMPARE(m.sclk, 240.0);
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));

        // The sample says divider 4, so finding 2 shows that the value was written from the model.
        QVERIFY(text.contains("  crm_hext_clock_div_set(CRM_HEXT_DIV_2);\n"));
        // The predivider changes the source name to HEXT_DIV, and 240 MHz lies above 72 MHz, which
        // selects the GT72MHZ range.
        QVERIFY(text.contains(
            "  crm_pll_config(CRM_PLL_SOURCE_HEXT_DIV, CRM_PLL_MULT_60, CRM_PLL_OUTPUT_RANGE_GT72MHZ);\n"));
        QVERIFY(text.contains("crm_sysclk_switch(CRM_SCLK_PLL);"));
        // The three system-clock sections exclude one another: with the PLL selected, the HEXT and
        // HICK switches must go, or the code would switch the clock again afterwards.
        QVERIFY(!text.contains("CRM_SCLK_HEXT"));
        QVERIFY(!text.contains("CRM_SCLK_HICK"));
        QVERIFY(text.contains("crm_auto_step_mode_enable(TRUE);"));
        QVERIFY(text.contains("crm_auto_step_mode_enable(FALSE);"));
        QVERIFY(text.contains("crm_clock_source_enable(CRM_CLOCK_SOURCE_HEXT, TRUE);"));
        QVERIFY(!text.contains("crm_hext_bypass"));
        QVERIFY(!text.contains("CRM_CLOCK_SOURCE_LEXT"));
        QVERIFY(text.contains("crm_apb1_div_set(CRM_APB1_DIV_2);"));
        QVERIFY(text.contains("crm_apb2_div_set(CRM_APB2_DIV_2);"));
        // No flash, power or factor steps on this family: their sample lines stay as written.
        QVERIFY(text.contains("flash_psr_set(FLASH_WAIT_CYCLE_0);"));
        QVERIFY(text.contains("pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V1);"));
        QVERIFY(!text.contains("[#clock_config]"));
        QVERIFY(!text.contains("[#enable pll]"));

        // Compared as one block, so the order of the lines, the column alignment and the absence
        // of extra lines are all covered. Both APB clocks are 240000000 / 2 = 120000000. The PLL
        // lines come after the bus lines.
        const QString comment = QStringLiteral(
            "/**\n"
            "  * @brief  system clock config program\n"
            "  * @note   the system clock is configured as follow:\n"
            "  *         system clock (sclk)   = hext / 2 * pll_mult\n"
            "  *         system clock source   = HEXT_VALUE\n"
            "  *         - hext                = HEXT_VALUE\n"
            "  *         - sclk                = 240000000\n"
            "  *         - ahbdiv              = 1\n"
            "  *         - ahbclk              = 240000000\n"
            "  *         - apb1div             = 2\n"
            "  *         - apb1clk             = 120000000\n"
            "  *         - apb2div             = 2\n"
            "  *         - apb2clk             = 120000000\n"
            "  *         - pll_mult            = 60\n"
            "  *         - pll_range           = GT72MHZ (greater than 72 mhz)\n"
            "  * @param  none\n"
            "  * @retval none\n"
            "  */\n");
        QVERIFY2(text.contains(comment), qPrintable(text));
    }

    // Only the last AHB call is the bus setting; the earlier one is part of the switch sequence.
    void onlyLastAhbCallRewritten()
    {
        ClockTreeModel m = c536eAt240();
        // Set after the tree update on purpose: the written divider follows the field itself, so
        // no second update is needed for this check.
        m.ahbDiv = 2;
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        // The sample holds two calls with divider 1. Afterwards one of each must exist, with the
        // untouched call first; rewriting both or the wrong one fails here.
        QCOMPARE(text.count("crm_ahb_div_set(CRM_AHB_DIV_1);"), 1);
        QCOMPARE(text.count("crm_ahb_div_set(CRM_AHB_DIV_2);"), 1);
        QVERIFY(text.indexOf("CRM_AHB_DIV_1") < text.indexOf("CRM_AHB_DIV_2"));
    }

    // hickToSclk chooses between the two HICK rates, and only the 48 MHz row may keep the call
    // that selects that rate.
    void hickSystemClockWithoutPll_data()
    {
        QTest::addColumn<int>("hickToSclk");
        QTest::addColumn<bool>("hick48Kept");
        QTest::newRow("hick 8") << 0 << false;
        QTest::newRow("hick 48") << 1 << true;
    }
    void hickSystemClockWithoutPll()
    {
        QFETCH(int, hickToSclk);
        QFETCH(bool, hick48Kept);
        // sclkSelect is left at its default, and the expected switch to HICK shows which source
        // that is.
        ClockTreeModel m(CHIP_C536E);
        m.pllMode = 0;
        m.hickToSclk = hickToSclk;
        m.UpdateClockTree();
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        // With no user of the PLL its whole section goes, including the nested predivider and
        // factor parts.
        QVERIFY(!text.contains("CRM_CLOCK_SOURCE_PLL"));
        QVERIFY(!text.contains("CRM_SCLK_PLL"));
        QVERIFY(!text.contains("CRM_SCLK_HEXT"));
        QVERIFY(text.contains("crm_sysclk_switch(CRM_SCLK_HICK);"));
        QCOMPARE(text.contains("CRM_HICK_SCLK_48MHZ"), hick48Kept);
        // The tags must vanish in both rows, whether the body between them is kept or dropped.
        QVERIFY(!text.contains("[#hick48]"));
        // 8 and 48 MHz both lie below the limit that autoStepBoundary brackets, so the enabling
        // and the disabling call are both dropped.
        QVERIFY(!text.contains("crm_auto_step_mode_enable"));
        QVERIFY(text.contains(hickToSclk ? "  *         system clock (sclk)   = (hick 48)\n"
                                         : "  *         system clock (sclk)   = (hick 8)\n"));
        QVERIFY(text.contains("  *         system clock source   = hick\n"));
        QVERIFY(!text.contains("pll_mult"));
    }

    // The input is 8 / 2 = 4 MHz, so multipliers 27 and 28 give 108 and 112 MHz, the closest pair
    // this input can reach around the limit. The lower one needs no auto step mode, the higher one
    // does.
    void autoStepBoundary_data()
    {
        QTest::addColumn<int>("pllMult");
        QTest::addColumn<bool>("kept");
        QTest::newRow("108 MHz") << 27 << false;
        QTest::newRow("112 MHz") << 28 << true;
    }
    void autoStepBoundary()
    {
        QFETCH(int, pllMult);
        QFETCH(bool, kept);
        ClockTreeModel m(CHIP_C536E);
        m.pllMode = 0;
        m.sclkSelect = 1;
        m.hextEnabled = true;
        m.pllMult = pllMult; // 4 MHz input: HEXT / 2
        m.pllHextDiv = 1;
        m.hextDiv = 2;
        m.UpdateClockTree();
        QCOMPARE(m.sclk, pllMult * 4.0);
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        // Both calls are tested against the same flag because they belong together: enabling
        // without the later disabling would leave the mode switched on after the clock change.
        QCOMPARE(text.contains("crm_auto_step_mode_enable(TRUE);"), kept);
        QCOMPARE(text.contains("crm_auto_step_mode_enable(FALSE);"), kept);
    }

    void missingSectionLeavesClockSectionUnprocessed()
    {
        const ClockTreeModel m = c536eAt240();
        QString text = configSource();
        // This design does not need LICK, yet the tags are still required: a section has to be
        // found before it can be dropped.
        text.remove("[#enable lick]\n");
        text.remove("[/#enable lick]\n");
        const QString before = text;
        QVERIFY(!m.GenerateClockConfig(text));
        // A failure in the clock section leaves the caller's text exactly as it was. No earlier
        // step shows through, and the clock-output section is not dropped either.
        QCOMPARE(text, before);

        // Without the outer section there is nothing to fill, which counts as failure and not as
        // an empty success.
        QString noSection = QStringLiteral("void fb_system_clock_config(void) {}\n");
        QVERIFY(!m.GenerateClockConfig(noSection));
        QCOMPARE(noSection, QStringLiteral("void fb_system_clock_config(void) {}\n"));
    }

    void missingHextDividerCallFailsTheChain()
    {
        const ClockTreeModel m = c536eAt240();
        QString text = configSource();
        // The surrounding hextdiv tags stay in place, so this shows that a missing call inside a
        // section is enough to stop the chain on a kind that writes the predivider.
        text.remove("  crm_hext_clock_div_set(CRM_HEXT_DIV_4);\n");
        QVERIFY(!m.GenerateClockConfig(text));
        QVERIFY(text.contains("[#clock_config]"));
    }

    void mnFrFactorsAndFlash()
    {
        ClockTreeModel m(CHIP_C618);
        m.hextEnabled = true;
        m.lextEnabled = true;
        m.lextBypass = true;
        m.sclkSelect = 1;
        // The wanted clock goes in and UpdateFromSclk searches the factors, the reverse of the
        // tests that set factors and call UpdateClockTree. Its return value says whether the
        // search succeeded.
        m.sclk = 150.0;
        QVERIFY(m.UpdateFromSclk());
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        // The multiplication factor comes before the input divider in the call. With HEXT at 8 MHz
        // the numbers are 8 * 75 / (1 * 2) / 2 = 150 MHz; the final halving appears in the formula
        // line but not among the call's arguments.
        QVERIFY(text.contains("  crm_pll_config(CRM_PLL_SOURCE_HEXT, 75, 1, CRM_PLL_FR_2);\n"));
        QVERIFY(!text.contains("CRM_PLL_MULT_2);")); // [#pll normal] dropped
        QVERIFY(text.contains("flash_psr_set(FLASH_WAIT_CYCLE_4);"));
        QVERIFY(text.contains("pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V3);"));
        QVERIFY(text.contains("crm_lext_bypass(TRUE);"));
        QVERIFY(text.contains("crm_pllu_div_set(CRM_PLL_FU_13);")); // not an FP/FU kind
        QVERIFY(text.contains("  *         system clock (sclk)   = (hext * pll_ns)/(pll_ms * pll_fr) / 2\n"));
        // HEXT is listed twice by design: first its on/off state, then its value.
        QVERIFY(text.contains("  *         - lick                = on\n"
                              "  *         - lext                = on\n"
                              "  *         - hick                = on\n"
                              "  *         - hext                = on\n"
                              "  *         - hext                = HEXT_VALUE\n"));
        // The wait cycles in the comment must agree with the flash_psr_set call checked above.
        QVERIFY(text.contains("  *         - pll_ns              = 75\n"
                              "  *         - pll_ms              = 1\n"
                              "  *         - pll_fr              = 2\n"
                              "  *         - flash_wtcyc         = 4 cycle\n"));
    }

    // Both rows fill in the factors and the multiplier alike, so pllMode alone decides which call
    // survives.
    void pllModeFlexibleAndNormal_data()
    {
        QTest::addColumn<int>("pllMode");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        // The closing bracket in the absent text matters: the three-argument sample also contains
        // CRM_PLL_MULT_2, but followed by a comma, and this kind may leave that line in place.
        QTest::newRow("flexible") << 1 << "crm_pll_config2(CRM_PLL_SOURCE_HEXT, 100, 2, CRM_PLL_FR_4);"
                                  << "CRM_PLL_MULT_2);";
        QTest::newRow("normal") << 0 << "crm_pll_config(CRM_PLL_SOURCE_HEXT, CRM_PLL_MULT_12);"
                                << "crm_pll_config2(";
    }
    void pllModeFlexibleAndNormal()
    {
        QFETCH(int, pllMode);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        ClockTreeModel m(CHIP_C574);
        m.hextEnabled = true;
        m.sclkSelect = 1;
        m.pllMode = pllMode;
        m.pllMs = 2;
        m.pllNs = 100;
        m.pllFr = 4;
        m.pllMult = 12;
        m.UpdateClockTree();
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY2(text.contains(present), qPrintable(text));
        QVERIFY(!text.contains(absent));
        QVERIFY(!text.contains("[#pll normal]"));
        QVERIFY(!text.contains("[#pll flexible]"));
        // No pll_range line on the PLL-mode kinds.
        QVERIFY(!text.contains("pll_range"));
    }

    // USB is clocked from HICK here, so nothing needs the PLL's U output: its enabling call is
    // dropped and the FU divider keeps the sample value 13.
    void fpFuUsbFromHick()
    {
        ClockTreeModel m(CHIP_C512);
        m.hextEnabled = true;
        m.sclkSelect = 1;
        m.usbEnabled = true;
        m.hickToUsb = 1;
        m.pllMs = 1;
        m.pllNs = 72;
        m.pllFp = 4;
        m.UpdateClockTree();
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        // The sample line ends in CRM_PLL_FR_1. On this kind the name of the last factor changes
        // to FP along with its number.
        QVERIFY(text.contains("crm_pll_config(CRM_PLL_SOURCE_HEXT, 72, 1, CRM_PLL_FP_4);"));
        QVERIFY(!text.contains("crm_pllu_output_set"));
        QVERIFY(text.contains("crm_pllu_div_set(CRM_PLL_FU_13);"));
        QVERIFY(text.contains("  *         system clock (sclk)   = (hext * pll_ns)/(pll_ms * pll_fp)\n"));
        QVERIFY(text.contains("  *         - pll_fp              = 4\n"));
    }

    // The opposite of the case above: hickToUsb stays at its default, so USB depends on the U
    // output. The enabling call is kept and the divider takes the model's value 18 in place of 13.
    void fpFuUsbFromPll()
    {
        ClockTreeModel m(CHIP_C512);
        m.sclkSelect = 1;
        m.usbEnabled = true;
        m.pllFu = 18;
        m.UpdateClockTree();
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_pllu_output_set(TRUE);"));
        QVERIFY(text.contains("crm_pllu_div_set(CRM_PLL_FU_18);"));
    }

    void c680CanSelectRewritesFuOnly()
    {
        ClockTreeModel m(CHIP_C680);
        m.sclkSelect = 1;
        // Selecting the PLL for CAN2 is enough to have the FU divider written, but the U output is
        // switched on only once CAN2 itself is enabled. The two conditions are separate in the
        // generated code.
        m.can2ClockSelect = 1; // CAN2 itself is off
        m.pllFu = 20;
        m.UpdateClockTree();
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_pllu_div_set(CRM_PLL_FU_20);"));
        QVERIFY(!text.contains("crm_pllu_output_set"));
        QVERIFY(text.contains("crm_apb3_div_set(CRM_APB3_DIV_1);"));
        QVERIFY(text.contains("  *         - apb3div             = 1\n"));

        // No tree update is needed for this switch, but the template must be built anew, because
        // the first generation has already removed the tags.
        m.can2Enabled = true;
        text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_pllu_output_set(TRUE);"));
    }

    void systemClockDividers()
    {
        ClockTreeModel m(CHIP_D240);
        m.hextEnabled = true;
        m.sclkSelect = 0;
        m.sclkHextDiv = 2;
        m.UpdateClockTree();
        // HEXT at 8 MHz divided by 2 gives 4 MHz directly, without the PLL.
        QCOMPARE(m.sclk, 4.0);
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_hext_sclk_div_set(CRM_HEXT_SCLK_DIV_2);"));
        // Without the PLL the source line names the oscillator in lower case; HEXT_VALUE and
        // HICK_VALUE are written there when the PLL feeds the system clock.
        QVERIFY(text.contains("  *         system clock (sclk)   = (hext / 2)\n"
                              "  *         system clock source   = hext\n"));
        // The sample holds 1V1, so the voltage was chosen by the model; C618 at 150 MHz gets 1V3
        // instead.
        QVERIFY(text.contains("pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V2);"));
    }

    void hextWithoutDividersKeepsSample()
    {
        // This kind has no divider between HEXT and the system clock, so the divider call keeps
        // its sample value and the formula is a plain "(hext)".
        ClockTreeModel m(CHIP_C650);
        m.hextEnabled = true;
        m.hextBypass = true;
        m.sclkSelect = 0;
        m.UpdateClockTree();
        QString text = configSource(true);
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_hext_sclk_div_set(CRM_HEXT_SCLK_DIV_1);"));
        QVERIFY(text.contains("crm_hext_bypass(TRUE);"));
        QVERIFY(text.contains("flash_clock_divider_set(FLASH_CLOCK_DIV_2);"));
        QVERIFY(text.contains("  *         system clock (sclk)   = (hext)\n"));
        // The kind sets a flash clock divider and no wait cycles, so the comment has no wait-cycle
        // line.
        QVERIFY(!text.contains("flash_wtcyc"));
    }

    void kindWithoutChainOnlyUnwrapsSection()
    {
        // A kind without a chain is not an error. The outer tags are removed and success is
        // returned, while inner sections keep their tags because no step looks at them.
        const ClockTreeModel m(CHIP_UNKNOWN);
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(!text.contains("[#clock_config]"));
        QVERIFY(text.contains("[#enable lick]"));
    }

    // The two system-clock lines of the comment, one row per layout.
    void systemClockLines_data()
    {
        // The bare numbers in the rows follow this column order. sclkSelect is 0 for HEXT, 1 for
        // the PLL and 2 for HICK; pllSource is 0 for HEXT and 1 for HICK; pllMode is 1 for the
        // factor formula and 0 for the multiplier formula.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pllMode");
        QTest::addColumn<int>("sclkSelect");
        QTest::addColumn<int>("pllSource");
        QTest::addColumn<int>("pllHextDiv");
        QTest::addColumn<int>("hickToSclk");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("source");
        // hextDiv 3, sclkHextDiv 2 and sclkHickDiv 4 throughout.
        QTest::newRow("factors, predivider") << int(CHIP_C574) << 1 << 1 << 0 << 1 << 0
                                             << "(hext / 3 * pll_ns)/(pll_ms * pll_fr)" << "HEXT_VALUE";
        // The PLL output is halved on this kind, so the formula ends in "/ 2". The C680, C650 and
        // C512 rows below have no such ending.
        QTest::newRow("factors, halved") << int(CHIP_C618) << 1 << 1 << 0 << 0 << 0
                                         << "(hext * pll_ns)/(pll_ms * pll_fr) / 2" << "HEXT_VALUE";
        QTest::newRow("factors, FP") << int(CHIP_C680) << 1 << 1 << 0 << 0 << 0
                                     << "(hext * pll_ns)/(pll_ms * pll_fp)" << "HEXT_VALUE";
        QTest::newRow("factors, FR") << int(CHIP_C650) << 1 << 1 << 0 << 0 << 0
                                     << "(hext * pll_ns)/(pll_ms * pll_fr)" << "HEXT_VALUE";
        // pllHextDiv is 1 as in the C574 row above, but this kind has no predivider in its
        // formula, so the 3 in hextDiv must not appear.
        QTest::newRow("factors, predivider ignored on M/N") << int(CHIP_C650) << 1 << 1 << 0 << 1 << 0
                                                            << "(hext * pll_ns)/(pll_ms * pll_fr)" << "HEXT_VALUE";
        // The fixed HICK divisor in the text depends on the family: 6 for the M/N kinds in these
        // rows, 12 for the PLL-mode and multiplier kinds.
        QTest::newRow("factors, HICK on M/N FP") << int(CHIP_C512) << 1 << 1 << 1 << 0 << 0
                                                 << "(hick / 6 * pll_ns)/(pll_ms * pll_fp)" << "HICK_VALUE";
        QTest::newRow("factors, HICK on M/N FR") << int(CHIP_C650) << 1 << 1 << 1 << 0 << 0
                                                 << "(hick / 6 * pll_ns)/(pll_ms * pll_fr)" << "HICK_VALUE";
        QTest::newRow("factors, HICK on PLL-mode") << int(CHIP_C574) << 1 << 1 << 1 << 0 << 0
                                                   << "(hick / 12 * pll_ns)/(pll_ms * pll_fr)" << "HICK_VALUE";
        QTest::newRow("HICK 48 through divider") << int(CHIP_D240) << 1 << 2 << 0 << 0 << 1 << "(hick 48 / 4)" << "hick";
        QTest::newRow("HICK 8 through divider") << int(CHIP_C512) << 1 << 2 << 0 << 0 << 0 << "(hick 8 / 4)" << "hick";
        // sclkHickDiv is 4 here as well, but C650 has no such divider, so the formula must leave
        // it out. The C574 HEXT row does the same with sclkHextDiv.
        QTest::newRow("HICK 48, factor layout") << int(CHIP_C650) << 1 << 2 << 0 << 0 << 1 << "(hick 48)" << "hick";
        QTest::newRow("HEXT through divider") << int(CHIP_C512) << 1 << 0 << 0 << 0 << 0 << "(hext / 2)" << "hext";
        QTest::newRow("HEXT, factor layout") << int(CHIP_C574) << 1 << 0 << 0 << 0 << 0 << "(hext)" << "hext";
        QTest::newRow("multiplier, predivider") << int(CHIP_C574) << 0 << 1 << 0 << 1 << 0 << "hext / 3 * pll_mult"
                                                << "HEXT_VALUE";
        QTest::newRow("multiplier, HEXT") << int(CHIP_C570) << 0 << 1 << 0 << 0 << 0 << "hext * pll_mult"
                                          << "HEXT_VALUE";
        // pllHextDiv is set, yet with HICK as the PLL source the predivider plays no part and the
        // fixed 12 is printed.
        QTest::newRow("multiplier, HICK") << int(CHIP_C536E) << 0 << 1 << 1 << 1 << 0 << "hick / 12 * pll_mult"
                                          << "HICK_VALUE";
        QTest::newRow("HICK 8, multiplier layout") << int(CHIP_C536E) << 0 << 2 << 0 << 0 << 0 << "(hick 8)" << "hick";
        QTest::newRow("HEXT, multiplier layout") << int(CHIP_C536E) << 0 << 0 << 0 << 0 << 0 << "(hext)" << "hext";
    }
    void systemClockLines()
    {
        QFETCH(int, kind);
        QFETCH(int, pllMode);
        QFETCH(int, sclkSelect);
        QFETCH(int, pllSource);
        QFETCH(int, pllHextDiv);
        QFETCH(int, hickToSclk);
        QFETCH(QString, formula);
        QFETCH(QString, source);
        ClockTreeModel m(kind);
        m.hextEnabled = true;
        m.pllMode = pllMode;
        m.sclkSelect = sclkSelect;
        m.pllSource = pllSource;
        m.pllHextDiv = pllHextDiv;
        m.hickToSclk = hickToSclk;
        m.hextDiv = 3;
        m.sclkHextDiv = 2;
        m.sclkHickDiv = 4;
        m.UpdateClockTree();
        // The comment is built straight from the model, without a template, so these rows do not
        // depend on the tags in the sample.
        const QString comment = ClockConfigWriter(m).ClockComment();
        // Joining both lines into one string also requires the source line to follow the formula
        // directly.
        const QString lines = "  *         system clock (sclk)   = " + formula + "\n  *         system clock source   = "
                              + source + "\n";
        QVERIFY2(comment.contains(lines), qPrintable(comment));
    }

    // The factor layout names every oscillator; LEXT and HEXT follow their pins.
    void oscillatorLines()
    {
        ClockTreeModel m(CHIP_C650);
        m.hextEnabled = true;
        m.lextEnabled = false;
        m.sclkSelect = 0;
        m.UpdateClockTree();
        QVERIFY(ClockConfigWriter(m).ClockComment().contains("  *         - lick                = on\n"
                                                             "  *         - lext                = off\n"
                                                             "  *         - hick                = on\n"
                                                             "  *         - hext                = on\n"
                                                             "  *         - hext                = HEXT_VALUE\n"));
        // Changed without a tree update: the oscillator lines read the field directly. With HEXT
        // off, the line giving its value must disappear too.
        m.hextEnabled = false;
        const QString comment = ClockConfigWriter(m).ClockComment();
        QVERIFY(comment.contains("  *         - hext                = off\n"));
        QVERIFY(!comment.contains("HEXT_VALUE"));
        QVERIFY(!comment.contains("pll_ns")); // nothing needs the PLL
    }

    void pllRangeLineAt72()
    {
        ClockTreeModel m(CHIP_C570);
        m.pllMode = 0;
        m.sclkSelect = 1;
        // The result is exactly 72 MHz, the upper end of the lower range, so this fixes the limit
        // as inclusive: 72 is still LE72MHZ, and anything above it is GT72MHZ.
        m.pllMult = 9;
        m.UpdateClockTree();
        QCOMPARE(m.pllClock, 72.0);
        const QString comment = ClockConfigWriter(m).ClockComment();
        QVERIFY(comment.contains("  *         - pll_mult            = 9\n"
                                 "  *         - pll_range           = LE72MHZ (less than 72 mhz or equal to 72 mhz)\n"
                                 "  * @param  none\n"
                                 "  * @retval none"));
        // The returned text stops after the last line's words, without a line break or the closing
        // comment mark.
        QVERIFY(comment.endsWith("  * @retval none"));
    }

    // Which optional steps each kind's chain runs: a chain fails without the section or call it needs and
    // does not care about the others. The comment names the flash wait cycles and APB3 only where listed.
    void chainOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("needs");
        QTest::addColumn<bool>("flashLine");
        QTest::addColumn<bool>("apb3Lines");
        // The words in needs must match the part names in the test below. For C536E, "hextdiv
        // auto" means that removing either part makes generation fail, while psr, ldo, apb3 or
        // flashdiv can be missing. A misspelled word would count as not needed and fail the row.
        const struct {
            const char *name;
            int kind;
            const char *needs;
            bool flash, apb3;
        } rows[] = {
            {"C570", 4, "auto", false, false},
            {"C574", 5, "psr auto", true, false},
            {"C536E", 7, "hextdiv auto", false, false},
            {"C539", 8, "hextdiv auto", false, false},
            {"C610", 9, "psr auto", true, false},
            {"C650", 13, "ldo auto flashdiv", false, false},
            {"C652", 14, "ldo auto flashdiv", false, false},
            {"C620", 15, "psr auto", true, false},
            {"E033", 16, "psr ldo", true, false},
            {"RX574", 17, "psr auto", true, false},
            {"C618", 18, "psr ldo auto", true, false},
            {"C516", 19, "psr ldo auto", true, false},
            {"C512", 20, "psr ldo auto", true, false},
            {"C680", 21, "psr ldo auto apb3", true, true},
            {"C681", 22, "psr ldo auto apb3", true, true},
            {"C683", 23, "psr ldo auto apb3", true, true},
            {"V536E", 24, "hextdiv auto", false, false},
            {"D240", 25, "psr ldo auto apb3", true, true},
            {"D244", 26, "psr ldo auto apb3", true, true},
            {"V618", 29, "psr ldo auto", true, false},
            {"C697", 30, "psr ldo auto", true, false},
            {"C611", 33, "psr ldo auto apb3", true, true},
            {"C615", 34, "psr ldo auto apb3", true, true},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.kind << QString(r.needs) << r.flash << r.apb3;
    }
    void chainOfEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, needs);
        QFETCH(bool, flashLine);
        QFETCH(bool, apb3Lines);
        // Used as constructed, without a tree update, because only the presence of steps matters.
        // That is why the APB3 clock and the wait cycles checked at the end are 0.
        const ClockTreeModel m(kind);
        const bool dual = kind == CHIP_C650 || kind == CHIP_C652;
        // The entries end in a line break, so removing them takes out whole lines. For "auto" just
        // the enabling tags go; the disabling section stays, which shows that one missing section
        // is enough to stop a chain.
        const struct {
            const char *name;
            QStringList lines;
        } parts[] = {
            {"psr", {"[#flash psr]\n", "[/#flash psr]\n", "  flash_psr_set(FLASH_WAIT_CYCLE_0);\n"}},
            {"ldo", {"  pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V1);\n"}},
            {"hextdiv", {"[#enable hextdiv]\n", "  crm_hext_clock_div_set(CRM_HEXT_DIV_4);\n", "[/#enable hextdiv]\n"}},
            {"auto", {"[#enable auto step mode]\n", "[/#enable auto step mode]\n"}},
            {"apb3", {"  crm_apb3_div_set(CRM_APB3_DIV_1);\n"}},
            {"flashdiv", {"  flash_clock_divider_set(FLASH_CLOCK_DIV_2);\n"}},
        };
        for (const auto &part : parts) {
            // Built anew for each part, so that one part is missing at a time and no earlier
            // generation has changed the text.
            QString text = configSource(dual);
            for (const QString &line : part.lines) {
                // Removing text that is not there does nothing, so without this check an outdated
                // entry would look like a part the kind does not need.
                QVERIFY(text.contains(line));
                text.remove(line);
            }
            const bool needed = needs.split(' ').contains(part.name);
            // Covers both directions at once: generation must fail when the part is needed and
            // succeed when it is not. The part name is reported with the failure.
            QVERIFY2(m.GenerateClockConfig(text) != needed, part.name);
        }
        // With the complete sample the chain has to succeed, which shows that the failures above
        // came from the removed parts.
        QString text = configSource(dual);
        QVERIFY(m.GenerateClockConfig(text));
        QCOMPARE(text.contains("  *         - flash_wtcyc         = 0 cycle\n"), flashLine);
        QCOMPARE(text.contains("  *         - apb3div             = 1\n"
                               "  *         - apb3clk             = 0\n"),
                 apb3Lines);
    }

    // ---- clock outputs ----

    void clockOutputDroppedWithoutPin()
    {
        // No clock-output pin is set, so the function is dropped, and that counts as success.
        const ClockTreeModel m = c536eAt240();
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(!text.contains("fb_clkout_init"));
        QVERIFY(text.endsWith("}\n\n/* end */\n"));

        // The tags here are followed by a space, which must not stop them from being recognized.
        // The blank line after the section goes with it, so the neighbouring declarations close
        // up.
        QString header = QStringLiteral("void fb_gpio_init(void);\n[#clkout function] \nvoid fb_clkout_init(void);\n"
                                        "[/#clkout function] \n\nint x;\n");
        QVERIFY(m.GenerateClkoutFunction(header));
        QCOMPARE(header, QStringLiteral("void fb_gpio_init(void);\nint x;\n"));
    }

    void clockOutputFilled()
    {
        ClockTreeModel m(CHIP_C610);
        // The pin field is a choice number, with 0 meaning no output, and not a pin of the chip.
        // On this kind 2 stands for port A pin 9, which the pin, port and mux calls below must all
        // reflect.
        m.clkoutPin = 2;
        m.clkoutSelect = 5;
        m.clkoutDiv = 4;
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);"));
        QVERIFY(text.contains("gpio_init_struct.gpio_pins = GPIO_PINS_9;"));
        QVERIFY(text.contains("gpio_init(GPIOA, &gpio_init_struct);"));
        QVERIFY(text.contains("gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE9, GPIO_MUX_5);"));
        QVERIFY(text.contains("crm_clock_out_set(CRM_CLKOUT_SCLK);"));
        QVERIFY(text.contains("crm_clkout_div_set(CRM_CLKOUT_DIV_4);"));
        QVERIFY(!text.contains("[#clkout function]"));

        // The calling file and the header use GenerateClkoutFunction, which removes the tags and
        // keeps the body. The line break after the closing tag remains, hence the empty line in
        // the expected text.
        QString mainText = QStringLiteral("[#clkout function]\n  fb_clkout_init();\n[/#clkout function]\n");
        QVERIFY(m.GenerateClkoutFunction(mainText));
        QCOMPARE(mainText, QStringLiteral("  fb_clkout_init();\n\n"));
    }

    void clockOutputOnMultiplierKindLeavesMuxAlone()
    {
        ClockTreeModel m = c536eAt240();
        // Choice 4 lies on port C, and the gpio_init call follows it. Multiplier kinds have no
        // step for the mux call, so the sample's port A line stays as it was.
        m.clkoutPin = 4;
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("gpio_init(GPIOC, &gpio_init_struct);"));
        QVERIFY(text.contains("gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0);"));
    }

    void clockOutputWithDividerPair()
    {
        ClockTreeModel m(CHIP_C512);
        m.clkoutPin = 3;
        // Kinds with a divider pair read clkoutDiv1 and clkoutDiv2; both numbers have to land in
        // the same call.
        m.clkoutDiv1 = 3;
        m.clkoutDiv2 = 8;
        QString text = configSource();
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_clkout_div_set(CRM_CLKOUT_DIV1_3, CRM_CLKOUT_DIV2_8);"));
        QVERIFY(text.contains("crm_clkout_div_set(CRM_CLKOUT_DIV_1);")); // single-divider sample untouched
    }

    void clockOutputMissingCallLeavesSection()
    {
        ClockTreeModel m(CHIP_C610);
        m.clkoutPin = 1;
        QString text = configSource();
        // A call missing inside the function makes the clock-output step fail. Unlike a failure in
        // the clock section, this does not restore the whole text: the earlier clock section stays
        // filled, so a caller must check the result before using the text.
        text.remove("  crm_clock_out_set(CRM_CLKOUT_SCLK);\n");
        QVERIFY(!m.GenerateClockConfig(text));
        QVERIFY(text.contains("[#clkout function]"));
        QVERIFY(!text.contains("[#clock_config]")); // the clock section was already filled
    }

    void missingClockOutputSection()
    {
        // No output pin is set, but the section is still expected, because dropping it means
        // finding it first. The same holds when GenerateClkoutFunction is called on its own.
        const ClockTreeModel m = c536eAt240();
        QString text = QString(kHead) + kClockSection;
        QVERIFY(!m.GenerateClockConfig(text));
        QVERIFY(!text.contains("[#clock_config]"));
        QString header = QStringLiteral("nothing\n");
        QVERIFY(!m.GenerateClkoutFunction(header));
    }

    void twoClockOutputsOnC650()
    {
        ClockTreeModel m(CHIP_C650);
        // The sample uses port C pin 9, so port A pin 8 in the result shows that all pin calls
        // were rewritten. The second output has no pin yet, and its function is dropped
        // independently of the first.
        m.clkout1Pin = 1;
        m.clkout1Select = 2;
        m.clkout1Div1 = 2;
        m.clkout1Div2 = 4;
        QString text = configSource(true);
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);"));
        QVERIFY(text.contains("gpio_init_struct.gpio_pins = GPIO_PINS_8;"));
        QVERIFY(text.contains("gpio_init(GPIOA, &gpio_init_struct);"));
        QVERIFY(text.contains("gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0);"));
        QVERIFY(text.contains("crm_clock_out1_set(CRM_CLKOUT1_HEXT);"));
        QVERIFY(text.contains("crm_clkout_div_set(CRM_CLKOUT_INDEX_1, CRM_CLKOUT_DIV1_2, CRM_CLKOUT_DIV2_4);"));
        QVERIFY(!text.contains("fb_clkout2_init"));

        // Now both outputs are on. The second has its own list of sources, and its divider call
        // must carry index 2 although the sample says 1. Its second divider stays at the default
        // of 1.
        m.clkout2Pin = 1;
        m.clkout2Select = 6;
        m.clkout2Div1 = 5;
        text = configSource(true);
        QVERIFY(m.GenerateClockConfig(text));
        QVERIFY(text.contains("crm_clock_out2_set(CRM_CLKOUT2_LICK);"));
        QVERIFY(text.contains("crm_clkout_div_set(CRM_CLKOUT_INDEX_2, CRM_CLKOUT_DIV1_5, CRM_CLKOUT_DIV2_1);"));

        QString header = QStringLiteral("[#clkout1 function]\nvoid fb_clkout1_init(void);\n[/#clkout1 function]\n"
                                        "[#clkout2 function]\nvoid fb_clkout2_init(void);\n[/#clkout2 function]\n");
        // With the first output switched off again, only the second declaration may remain, so the
        // two sections are decided separately here as well.
        m.clkout1Pin = 0;
        QVERIFY(m.GenerateClkoutFunction(header));
        QCOMPARE(header, QStringLiteral("void fb_clkout2_init(void);\n\n"));
    }

    // Values are rounded to whole kilohertz before being written in hertz: 0.032768 MHz is 32.768
    // kHz, which becomes 33 and prints as 33000. An infinite input, such as a division by zero
    // would give, prints as 0.
    void hzFormatting_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("hz");
        QTest::newRow("240") << 240.0 << "240000000";
        QTest::newRow("33.3333") << 33.3333 << "33333000";
        QTest::newRow("0.032768") << 0.032768 << "33000";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("infinite") << qInf() << "0";
    }
    void hzFormatting()
    {
        QFETCH(double, mhz);
        QFETCH(QString, hz);
        QCOMPARE(ClockConfigWriter::FormatHz(mhz), hz);
    }
};

// The moc include has to stay below the class, since the generated code refers to its full
// definition.
FORGE_TEST_CLASS(TestClockConfigWriter)
#include "tst_ClockConfigWriter.moc"
