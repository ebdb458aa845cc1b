"""EXINT section: "[#exint function]" (the function fb_exint_config) with one "[#exint_x]" block
that the emitter repeats per configured line ("[#exint declarations]" kept when there is one),
its declaration and call.

The multiplexer form routes a pin to its line through the system configuration controller
(scfg_exint_line_config); the remap form through the GPIO controller (gpio_exint_line_config) and
remaps the HEXT pads when a line sits on one of them.
"""

from .text import block, fill, function_doc, interrupt_remarks, section, user_region

_LINE = """\
  /* configure the EXINTx */
  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_mode = GPIO_MODE_INPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);

  $route

  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_0;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);

"""

_SCFG_ROUTE = "scfg_exint_line_config(SCFG_PORT_SOURCE_GPIOA, SCFG_PINS_SOURCE0);"
_GPIO_ROUTE = "gpio_exint_line_config(GPIO_PORT_SOURCE_GPIOA, GPIO_PINS_SOURCE0);"


def config_c(prefix, form):
    line = fill(_LINE, route=_GPIO_ROUTE if form["remap"] else _SCFG_ROUTE)
    line += interrupt_remarks("EXINT", prefix, "exint_interrupt_enable")
    body = function_doc("init exint function.")
    body += "void fb_exint_config(void)\n{\n"
    body += user_region("exint_config 0", "  ") + "\n"
    # Kept with the lines only: declared without a line they go unused.
    body += block("exint declarations", "  gpio_init_type gpio_init_struct;\n  exint_init_type exint_init_struct;\n")
    body += user_region("exint_config 1", "  ") + "\n"
    body += block("exint_x", line)
    body += user_region("exint_config 2", "  ")
    if form["remap"]:
        body += "\n" + block("gpio gmux", "  gpio_pin_remap_config(PD01_GMUX, TRUE);\n")
        body += user_region("exint_config 3", "  ")
    body += "}\n"
    return section("exint function", body) + "\n"


def config_h(form):
    return section("exint function", "/* init exint function. */\nvoid fb_exint_config(void);\n")


def main_c(form):
    return section("exint function", "  /* init exint function. */\n  fb_exint_config();\n") + "\n"
