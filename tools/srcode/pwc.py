"""PWC section: "[#pwc function]" with the standby wake-up pins and the power voltage monitor on
EXINT line 16, its declaration and call.

The multiplexer form enables up to four wake-up pins in one call and clears the line flag that
switching the monitor on may set ("[#pvm_special]"); the remap form has one wake-up pin; the
C650/C652 form ("pvm_special": False) enables its two wake-up pins in one call and has no flag
handling.
"""

from .text import block, fill, function_call, function_declaration, function_frame, section

# The remarks and the flag handling follow the line set-up directly: a monitor in event mode
# turns the remarks into the one blank line that ends the block.
_REMARKS = """\

  /**
   * Users need to configure pvm interrupt functions according to the actual application.
   * 1. The voltage monitor reaches the core through EXINT line 16.
   * 2. Add the user's interrupt handler code into the below function in the ${prefix}_int.c file.
   *     --void PVM_IRQHandler(void)
   */
"""

_MONITOR = """\
  /* configure the power voltage monitor */
$level  pwc_power_voltage_monitor_enable(TRUE);

  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_16;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
"""

# Switching the monitor on below the threshold sets the line flag; wait a bounded time for it and
# clear it, so the first interrupt is a real one.
_PVM_SPECIAL = """\
  {
    uint32_t timeout = 0xFFFF;
    while((exint_flag_get(EXINT_LINE_16) == RESET) && (timeout-- != 0));
  }
  exint_flag_clear(EXINT_LINE_16);
"""


# The C570 and C574/RX574 form ("pwr_002"): with the falling edge in the interrupt mode, switching the
# monitor on reports at once; wait a bounded time for that report, then clear the flag and the
# pending interrupt, so the first interrupt is a real one.
_PWR_002 = """\
  {
    uint32_t timeout = 0xFFFF;
    while((exint_flag_get(EXINT_LINE_16) == RESET) && (timeout-- != 0));
  }
  exint_flag_clear(EXINT_LINE_16);
  NVIC_ClearPendingIRQ(PVM_IRQn);
"""


def config_c(prefix, form):
    declarations = block("exint_init_struct", "  exint_init_type exint_init_struct;\n")
    body = ""
    polarity = form.get("pwc_polarity", False)
    if polarity:
        # Each wake-up pin's edge has its block; there is no third pin (the C611/C615 form names
        # its four pins).
        for n in (polarity if isinstance(polarity, tuple) else (1, 2, 4, 5, 6, 7)):
            body += section("wakeup_pin%d_polarity" % n,
                            "  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_%d, PWC_RISING_EDGE_WAKEUP);\n" % n)
        body += "\n"
    body += block("wakeup_pin", "  /* enable the standby wake-up pin */\n"
                 "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1, TRUE);\n")
    monitor = fill(_MONITOR, level=section("pvm_level", "  pwc_pvm_level_select(PWC_PVM_VOLTAGE_2V9);\n"))
    monitor += section("interrupt remarks", fill(_REMARKS, prefix=prefix))
    if not form["remap"] and form.get("pvm_special", True):
        monitor += section("pvm_special", _PVM_SPECIAL)
    if form.get("pwr_002"):
        monitor += section("pwr_002", _PWR_002)
    body += block("voltage_monitor_enable", monitor)
    return function_frame("pwc", declarations, body)


def config_h(form):
    return function_declaration("pwc")


def main_c(form):
    return function_call("pwc")
