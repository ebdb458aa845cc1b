"""ERTC section of the multiplexer form: "[#ertc function]" (fb_ertc_init) with the clock and
prescalers, calendar time and date, the two alarms, wake-up timer, time stamp, tamper inputs,
calibration output and reference clock, each feature a block the emitter keeps and fills or
removes; its declaration and call.

"[#interrupt]" and "[#output]" recur inside several feature blocks; each is settled inside its own
block.
"""

from .text import block, fill, function_call, function_declaration, function_frame, pin_sample, section, user_region

_PINS = [("out", "ERTC_OUT"), ("tamp1", "ERTC_TAMP1"), ("tamp2", "ERTC_TAMP2"), ("refin1", "ERTC_REFIN1"),
         ("refin2", "ERTC_REFIN2")]
# The C650/C652 form ("ertc_pins": "af"): the two alternate-function pins and the reference input;
# a list of signals names a family's own pins (C611/C615, C620).
_AF_PINS = [("af1", "ERTC_AF1"), ("af2", "ERTC_AF2"), ("refin", "ERTC_REFIN")]
# The D240/D244 form ("ertc_pins": "out1"): one output, two tamper inputs, one reference input.
_OUT1_PINS = [("out1", "ERTC_OUT1"), ("tamp1", "ERTC_TAMP1"), ("tamp2", "ERTC_TAMP2"), ("refin", "ERTC_REFIN")]
# The one-alarm form ("ertc_pins": "one_alarm", C610): the output, tamper input 1 and the reference
# input, alarm A alone, no wake-up timer, the time stamp by its edge, tamper input 1 only.
_ONE_ALARM_PINS = [("out", "ERTC_OUT"), ("tamp1", "ERTC_TAMP1"), ("refin", "ERTC_REFIN")]
# The C512/C516, C697 and C618/V618 form ("ertc_pins": "refin_too"): the five pins above and the
# reference input as the chip data names it, ERTC_REFIN; without its block a placed REFIN pin would
# get no set-up.
_REFIN_TOO_PINS = _PINS + [("refin", "ERTC_REFIN")]
_PIN_ROWS = {"af": _AF_PINS, "out1": _OUT1_PINS, "one_alarm": _ONE_ALARM_PINS, "refin_too": _REFIN_TOO_PINS}

_CLOCK = """\
  /* battery-powered domain, ertc clock and prescalers */
  pwc_battery_powered_domain_access(TRUE);
  crm_ertc_clock_select(CRM_ERTC_CLOCK_LEXT);
  crm_ertc_clock_enable(TRUE);
  ertc_reset();
  ertc_wait_update();
  ertc_divider_set(127, 255);
  ertc_hour_mode_set(ERTC_HOUR_MODE_24);

"""

_EXINT_LINE = """\
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_$line;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  ertc_interrupt_enable($flag, TRUE);
  /* add the user's interrupt handler code into $handler() in the ${prefix}_int.c file */
"""


def _interrupt(prefix, line, flag, handler):
    return section("interrupt", fill(_EXINT_LINE, line=line, flag=flag, handler=handler, prefix=prefix))


def _alarm(prefix, x):
    body = "  /* alarm %s */\n" % x.lower()
    body += "  ertc_alarm_mask_set(ERTC_AL%s, ERTC_ALARM_MASK_NONE);\n" % x
    body += "  ertc_alarm_week_date_select(ERTC_AL%s, ERTC_SLECT_DATE);\n" % x
    body += "  ertc_alarm_set(ERTC_AL%s, 1, 0, 0, 0, ERTC_AM);\n" % x
    body += "  ertc_alarm_sub_second_set(ERTC_AL%s, 0, ERTC_ALARM_SBS_MASK_ALL);\n" % x
    body += section("output", "  ertc_output_set(ERTC_OUTPUT_ALARM_%s, ERTC_OUTPUT_POLARITY_HIGH, "
                              "ERTC_OUTPUT_TYPE_PUSH_PULL);\n" % x)
    body += _interrupt(prefix, "17", "ERTC_AL%s_INT" % x, "ERTCAlarm_IRQHandler")
    body += "  ertc_alarm_enable(ERTC_AL%s, TRUE);\n" % x
    return block("alarm %s" % x.lower(), body) + user_region("ertc_init alarm_%s" % x.lower(), "  ") + "\n"


def _wakeup(prefix):
    body = "  /* wake-up timer */\n"
    body += "  ertc_wakeup_clock_set(ERTC_WAT_CLK_ERTCCLK_DIV16);\n"
    body += "  ertc_wakeup_counter_set(0);\n"
    body += section("output", "  ertc_output_set(ERTC_OUTPUT_WAKEUP, ERTC_OUTPUT_POLARITY_HIGH, "
                              "ERTC_OUTPUT_TYPE_PUSH_PULL);\n")
    body += _interrupt(prefix, "22", "ERTC_WAT_INT", "ERTC_WKUP_IRQHandler")
    body += "  ertc_wakeup_enable(TRUE);\n"
    return block("wakeup timer", body) + user_region("ertc_init wakeup_timer", "  ") + "\n"


def _timestamp_edge(prefix):
    body = "  /* time stamp */\n"
    body += "  ertc_timestamp_valid_edge_set(ERTC_TIMESTAMP_EDGE_RISING);\n"
    body += _interrupt(prefix, "21", "ERTC_TS_INT", "TAMP_STAMP_IRQHandler")
    body += "  ertc_timestamp_enable(TRUE);\n"
    return block("timestamp", body) + user_region("ertc_init timestamp", "  ") + "\n"


def _tamper1(prefix):
    body = _TAMPER_SETTINGS
    body += "  ertc_tamper_valid_edge_set(ERTC_TAMPER_1, ERTC_TAMPER_EDGE_RISING);\n"
    body += _interrupt(prefix, "21", "ERTC_TP_INT", "TAMP_STAMP_IRQHandler")
    body += "  ertc_tamper_enable(ERTC_TAMPER_1, TRUE);\n"
    return block("tamper", body) + user_region("ertc_init tamper", "  ") + "\n"


def _timestamp(prefix):
    body = "  /* time stamp */\n"
    body += "  ertc_timestamp_pin_select(ERTC_PIN_PC13);\n"
    body += "  ertc_timestamp_valid_edge_set(ERTC_TIMESTAMP_EDGE_RISING);\n"
    body += _interrupt(prefix, "21", "ERTC_TS_INT", "TAMP_STAMP_IRQHandler")
    body += "  ertc_timestamp_enable(TRUE);\n"
    return block("timestamp", body) + user_region("ertc_init timestamp", "  ") + "\n"


_TAMPER_SETTINGS = """\
  /* tamper inputs */
  ertc_tamper_filter_set(ERTC_TAMPER_FILTER_DISABLE);
  ertc_tamper_detect_freq_set(ERTC_TAMPER_FREQ_DIV_32768);
  ertc_tamper_precharge_set(ERTC_TAMPER_PR_1_ERTCCLK);
  ertc_tamper_pull_up_enable(TRUE);
  ertc_tamper_timestamp_enable(FALSE);
"""


def _tamper(prefix):
    body = _TAMPER_SETTINGS
    body += section("tamper 1", "  ertc_tamper_1_pin_select(ERTC_PIN_PC13);\n"
                                "  ertc_tamper_valid_edge_set(ERTC_TAMPER_1, ERTC_TAMPER_EDGE_RISING);\n")
    body += section("tamper 2", "  ertc_tamper_valid_edge_set(ERTC_TAMPER_2, ERTC_TAMPER_EDGE_RISING);\n")
    body += _interrupt(prefix, "21", "ERTC_TP_INT", "TAMP_STAMP_IRQHandler")
    body += section("tamper 1 enable", "  ertc_tamper_enable(ERTC_TAMPER_1, TRUE);\n")
    body += section("tamper 2 enable", "  ertc_tamper_enable(ERTC_TAMPER_2, TRUE);\n")
    return block("tamper", body) + user_region("ertc_init tamper", "  ") + "\n"


def config_c(prefix, form):
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += block("exint_init_struct", "  exint_init_type exint_init_struct;\n")
    declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    pins = form.get("ertc_pins")
    if pins in _PIN_ROWS:
        pins = _PIN_ROWS[pins]
    elif pins:
        # A family's own signals, each block tagged by the signal's name after "ERTC_".
        pins = [(signal[5:].lower(), signal) for signal in pins]
    else:
        pins = _PINS
    body = "".join(block(tag + " pin", pin_sample(signal, form)) for tag, signal in pins)
    body += _CLOCK
    time = "  /* calendar time */\n  ertc_time_set(12, 0, 0, ERTC_AM);\n"
    time += section("ertc_daylight_set", "  ertc_daylight_set(ERTC_DST_ADD_1H, ERTC_DST_SAVE_1);\n")
    body += block("calender time", time)
    body += block("calender date", "  /* calendar date */\n  ertc_date_set(21, 5, 1, 5);\n")
    if form.get("ertc_pins") == "one_alarm":
        body += _alarm(prefix, "A") + _timestamp_edge(prefix) + _tamper1(prefix)
    else:
        body += _alarm(prefix, "A") + _alarm(prefix, "B")
        body += _wakeup(prefix) + _timestamp(prefix) + _tamper(prefix)
    # Kept as its bare body: the blank line after the block is part of it.
    body += block("calibration", "  /* calibration output */\n  ertc_cal_output_select(ERTC_CAL_OUTPUT_512HZ);\n"
                                 "  ertc_cal_output_enable(TRUE);\n\n")
    body += block("reference clock", "  /* reference clock detection */\n  ertc_refer_clock_detect_enable(TRUE);\n")
    return function_frame("ertc", declarations, body)


def config_h(form):
    return function_declaration("ertc")


def main_c(form):
    return function_call("ertc")
