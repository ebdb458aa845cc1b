"""The clock part of a configuration source: "[#clock_config]" (fb_system_clock_config) and the
clock-output functions, filled by the clock model. The parts that differ between series groups
stand in sections tagged "pll of <group>", "output one", "output dual", "clkout div <form>" and
"flash psr"; a template folder keeps its group's parts and drops the others. The clock tests read
the whole text, every group's parts included, as tests/data/clock/clock_config.c.
"""

import re

from .families import FIRMWARE_HEADER

_FIXTURE_HEAD = """\
/* Clock part of a configuration source, as the family templates hold it. The parts that differ between
 * series groups stand in sections tagged "pll of <group>", "output one", "output dual" and
 * "clkout div <form>", which the test keeps for the group it generates and drops for the others
 * before the clock model sees the text. */
#include "%s"

""" % FIRMWARE_HEADER

_CLOCK = """\
[#clock_config]
/**
  * @brief  system clock config program
  * @note   the system clock is configured as follow:
  *         system clock (sclk)   = (hext * pll_ns)/(pll_ms * pll_fr)
  *         system clock source   = HEXT_VALUE
  * @param  none
  * @retval none
  */
void fb_system_clock_config(void)
{
  /* reset crm */
  crm_reset();

[#flash psr]
  /* config flash psr register */
  flash_psr_set(FLASH_WAIT_CYCLE_0);
[/#flash psr]

  /* config ldo voltage */
  crm_periph_clock_enable(CRM_PWC_PERIPH_CLOCK, TRUE);
  pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V1);

[#enable lext]
[#lext bypass]
  crm_lext_bypass(TRUE);
[/#lext bypass]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_LEXT, TRUE);
  while(crm_flag_get(CRM_LEXT_STABLE_FLAG) != SET)
  {
  }
[/#enable lext]

[#enable lick]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_LICK, TRUE);
  while(crm_flag_get(CRM_LICK_STABLE_FLAG) != SET)
  {
  }
[/#enable lick]

[#enable hext]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_HEXT, TRUE);
  while(crm_flag_get(CRM_HEXT_STABLE_FLAG) != SET)
  {
  }
[/#enable hext]

[#hext bypass]
  crm_hext_bypass(TRUE);
[/#hext bypass]

[#enable hick]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_HICK, TRUE);
  while(crm_flag_get(CRM_HICK_STABLE_FLAG) != SET)
  {
  }
[/#enable hick]

[#enable pll]
  /* config pll clock resource */
[#pll of mult]
[#enable hextdiv]
  crm_hext_clock_div_set(CRM_HEXT_DIV_2);
[/#enable hextdiv]
  crm_pll_config(CRM_PLL_SOURCE_HICK, CRM_PLL_MULT_2, CRM_PLL_OUTPUT_RANGE_LE72MHZ);
[/#pll of mult]
[#pll of mode]
[#pll normal]
  crm_pll_config(CRM_PLL_SOURCE_HICK, CRM_PLL_MULT_2);
[/#pll normal]
[#pll flexible]
  crm_pll_config2(CRM_PLL_SOURCE_HICK, 31, 1, CRM_PLL_FR_1);
[/#pll flexible]
[/#pll of mode]
[#pll of fr]
  crm_pll_config(CRM_PLL_SOURCE_HEXT, 31, 1, CRM_PLL_FR_1);
[/#pll of fr]
[#pll of fp]
  crm_pll_config(CRM_PLL_SOURCE_HEXT, 31, 1, CRM_PLL_FP_1);
  crm_pllu_div_set(CRM_PLL_FU_18);
[#pll usbclk]
  crm_pllu_output_set(TRUE);
[/#pll usbclk]
[/#pll of fp]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_PLL, TRUE);
  while(crm_flag_get(CRM_PLL_STABLE_FLAG) != SET)
  {
  }
[/#enable pll]

[#enable auto step mode]
  /* enable auto step mode */
  crm_auto_step_mode_enable(TRUE);
[/#enable auto step mode]

[#pll sysclock]
  /* select pll as system clock source */
  crm_sysclk_switch(CRM_SCLK_PLL);
  while(crm_sysclk_switch_status_get() != CRM_SCLK_PLL)
  {
  }
[/#pll sysclock]

[#hext sysclock]
  crm_hext_sclk_div_set(CRM_HEXT_SCLK_DIV_1);
  crm_sysclk_switch(CRM_SCLK_HEXT);
  while(crm_sysclk_switch_status_get() != CRM_SCLK_HEXT)
  {
  }
[/#hext sysclock]

[#hick sysclock]
[#hick48]
  crm_hick_sclk_frequency_select(CRM_HICK_SCLK_48MHZ);
[/#hick48]
  crm_hick_sclk_div_set(CRM_HICK_SCLK_DIV_1);
  crm_sysclk_switch(CRM_SCLK_HICK);
  while(crm_sysclk_switch_status_get() != CRM_SCLK_HICK)
  {
  }
[/#hick sysclock]

  /* config ahbclk */
  crm_ahb_div_set(CRM_AHB_DIV_1);

  /* config apb2clk, the maximum frequency of APB2 clock is 120 MHz */
  crm_apb2_div_set(CRM_APB2_DIV_1);

  /* config apb1clk, the maximum frequency of APB1 clock is 120 MHz */
  crm_apb1_div_set(CRM_APB1_DIV_1);

  /* config apb3clk */
  crm_apb3_div_set(CRM_APB3_DIV_1);

  /* config flash clock divider */
  flash_clock_divider_set(FLASH_CLOCK_DIV_2);

[#disable auto step mode]
  /* disable auto step mode */
  crm_auto_step_mode_enable(FALSE);
[/#disable auto step mode]

  /* update system_core_clock global variable */
  system_core_clock_update();
}
[/#clock_config]

[#output one]
[#clkout function]
void fb_clkout_init(void)
{
  gpio_init_type gpio_init_struct;

  crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);

  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_pins = GPIO_PINS_8;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0);

  crm_clock_out_set(CRM_CLKOUT_SCLK);
[#clkout div single]
  crm_clkout_div_set(CRM_CLKOUT_DIV_1);
[/#clkout div single]
[#clkout div pair]
  crm_clkout_div_set(CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
[/#clkout div pair]
}
[/#clkout function]
[/#output one]
[#output dual]
[#clkout1 function]
void fb_clkout1_init(void)
{
  gpio_init_type gpio_init_struct;

  crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);

  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_pins = GPIO_PINS_8;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0);

  crm_clock_out1_set(CRM_CLKOUT1_HICK);
  crm_clkout_div_set(CRM_CLKOUT_INDEX_1, CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
}
[/#clkout1 function]

[#clkout2 function]
void fb_clkout2_init(void)
{
  gpio_init_type gpio_init_struct;

  crm_periph_clock_enable(CRM_GPIOC_PERIPH_CLOCK, TRUE);

  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_pins = GPIO_PINS_9;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init(GPIOC, &gpio_init_struct);
  gpio_pin_mux_config(GPIOC, GPIO_PINS_SOURCE9, GPIO_MUX_0);

  crm_clock_out2_set(CRM_CLKOUT2_SCLK);
  crm_clkout_div_set(CRM_CLKOUT_INDEX_2, CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
}
[/#clkout2 function]

[/#output dual]

"""

# Series groups: the PLL calls, the clock-output form and whether the chain sets the flash wait
# cycles. The four folders of the two template forms use two of them.
GROUPS = {
    "multiplier": {"pll": "mult", "output": "single", "flash_psr": False},
    "mn_fp_fu": {"pll": "fp", "output": "pair", "flash_psr": True},
    # Two clock outputs and no APB3 bus.
    "mn_fr": {"pll": "fr", "output": "dual", "flash_psr": False, "apb3": False},
    # PLL by multiplier or by factors (its mode), one clock-output divider; with or without APB3.
    "mode": {"pll": "mode", "output": "single", "flash_psr": True},
    "mode_no_apb3": {"pll": "mode", "output": "single", "flash_psr": True, "apb3": False},
    # The same without the auto step mode (the Cortex-M0+ series' chain has none).
    "mode_no_auto_step": {"pll": "mode", "output": "single", "flash_psr": True, "apb3": False, "auto_step": False},
    # PLL by the M, N and FR factors, the clock-output divider pair, no APB3 bus.
    "mn_fr_pair": {"pll": "fr", "output": "pair", "flash_psr": True, "apb3": False},
    # The same with the APB3 bus.
    "mn_fr_pair_apb3": {"pll": "fr", "output": "pair", "flash_psr": True},
}
_PLLS = ["mult", "mode", "fr", "fp"]
_OUTPUT_DIVS = ["single", "pair"]


def _settle(text, tag, keep):
    """Keeps (body and a newline) or removes a section, as the generators' section step does."""
    pattern = re.compile(r"\[#%s\] *\n(.+)\[/#%s\] *\n+" % (re.escape(tag), re.escape(tag)), re.S)
    match = pattern.search(text)
    assert match, tag
    replacement = match.group(1) + "\n" if keep else ""
    return text[:match.start()] + replacement + text[match.end():]


def fixture():
    """tests/data/clock/clock_config.c: every group's parts."""
    return _FIXTURE_HEAD + _CLOCK + "/* end of clock part */\n"


def config_c(form):
    """The clock part of the form's configuration source."""
    group = GROUPS[form["clock"]]
    text = _CLOCK
    for pll in _PLLS:
        text = _settle(text, "pll of " + pll, pll == group["pll"])
    dual = group["output"] == "dual"
    text = _settle(text, "output one", not dual)
    text = _settle(text, "output dual", dual)
    # The divider forms are parts of the single output, gone with it in the dual form.
    for div in _OUTPUT_DIVS if not dual else []:
        text = _settle(text, "clkout div " + div, div == group["output"])
    if not group["flash_psr"]:
        text = _settle(text, "flash psr", False)
    # The comments of the bus dividers state the limits the clock page holds the buses to.
    apb1, apb2 = form.get("apb_max", (120, 120))
    text = text.replace("the maximum frequency of APB2 clock is 120 MHz",
                        "the maximum frequency of APB2 clock is %d MHz" % apb2)
    text = text.replace("the maximum frequency of APB1 clock is 120 MHz",
                        "the maximum frequency of APB1 clock is %d MHz" % apb1)
    if not group.get("apb3", True):
        text = text.replace("  /* config apb3clk */\n  crm_apb3_div_set(CRM_APB3_DIV_1);\n\n", "")
    if not group.get("auto_step", True):
        text = _settle(text, "enable auto step mode", False)
        text = _settle(text, "disable auto step mode", False)
    return text


def _outputs(form):
    """The clock-output functions of the form's group: "clkout", or "clkout1" and "clkout2"."""
    return ["clkout1", "clkout2"] if GROUPS[form["clock"]]["output"] == "dual" else ["clkout"]


def config_h(form):
    text = "/* system clock config. */\nvoid fb_system_clock_config(void);\n\n"
    for out in _outputs(form):
        text += "[#%s function]\n/* clock output config. */\nvoid fb_%s_init(void);\n[/#%s function]\n\n" % (out, out, out)
    return text


def main_c(form):
    text = "  /* system clock config. */\n  fb_system_clock_config();\n\n"
    return text


def main_clkout(form):
    return "".join("[#%s function]\n  /* clock output config. */\n  fb_%s_init();\n[/#%s function]\n\n" % (out, out, out)
                   for out in _outputs(form))
