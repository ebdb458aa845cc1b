"""Watchdog sections: "[#wdt function]" (the independent watchdog; with a window in the
multiplexer form) and "[#wwdt function]" (the window watchdog), their declarations and calls."""

from .text import function_call, function_declaration, function_frame, interrupt_remarks, section

# The window counter exists in the multiplexer families only; the remap families' chain has no
# window step, so their template has no window section.
_WINDOW = "  wdt_window_counter_set(0xFFF);\n"


def _wdt_body(form):
    body = "  wdt_register_write_enable(TRUE);\n"
    body += "  wdt_divider_set(WDT_CLK_DIV_4);\n"
    body += "  wdt_reload_value_set(0xFFF);\n"
    # The C611/C615 watchdog step sets no window either.
    if not form["remap"] and form.get("wdt_window", True):
        body += section("window", _WINDOW)
    body += "\n  wdt_counter_reload();\n\n"
    body += "  /* if enabled, please feed the dog through wdt_counter_reload() function */\n"
    body += "  //wdt_enable();\n\n"
    return body


def _wwdt_body(prefix):
    body = "  wwdt_divider_set(WWDT_PCLK1_DIV_32768);\n"
    body += "  wwdt_window_counter_set(0x7F);\n"
    body += "  wwdt_counter_set(0x7F);\n\n"
    body += interrupt_remarks("wwdt", prefix, "wwdt_interrupt_enable")
    body += "  /* if enabled, please feed the dog through wwdt_counter_set() function */\n"
    body += "  //wwdt_enable(0x7F);\n\n"
    return body


def config_c(prefix, form):
    return function_frame("wdt", "", _wdt_body(form)) + function_frame("wwdt", "", _wwdt_body(prefix))


def config_h(form):
    return function_declaration("wdt") + function_declaration("wwdt")


def main_c(form):
    return function_call("wdt") + function_call("wwdt")
