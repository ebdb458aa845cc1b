"""Debug-port section of the remap form: "[#debug function]" (fb_debug_config) keeps the pins of
the chosen debug interface and frees the others through the serial-wire/JTAG remap, and switches
the trace output on; its declaration and call."""

from .text import block, function_doc, section, user_region

_INTERFACES = [
    ("JTAG_4PIN", "  /* jtag without jntrst: the jntrst pin is free */\n"
                  "  gpio_pin_remap_config(SWJTAG_GMUX_001, TRUE);\n"),
    ("SWD", "  /* serial wire only: the jtag pins are free */\n"
            "  gpio_pin_remap_config(SWJTAG_GMUX_010, TRUE);\n"),
    ("DISABLE", "  /* serial wire and jtag off: every debug pin is free */\n"
                "  gpio_pin_remap_config(SWJTAG_GMUX_100, TRUE);\n"),
]

_SWO = "  /* trace output on the swo pin */\n  debug_trace_output_enable(TRUE);\n"


def config_c(prefix, form):
    body = function_doc("init debug function.")
    body += "void fb_debug_config(void)\n{\n"
    body += user_region("debug_config 0", "  ") + "\n"
    for tag, lines in _INTERFACES:
        body += block(tag, lines)
    body += block("SWO", _SWO)
    body += user_region("debug_config 1", "  ") + "}\n"
    return section("debug function", body) + "\n"


def config_h(form):
    return section("debug function", "/* init debug function. */\nvoid fb_debug_config(void);\n")


def main_c(form):
    return section("debug function", "  /* init debug function. */\n  fb_debug_config();\n") + "\n"
