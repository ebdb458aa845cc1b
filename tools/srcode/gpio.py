"""GPIO sections: "[#gpio function]" of the configuration source, its declaration in the
configuration header and its call in main.c."""

from .text import fill, function_doc, section, user_region

_EVENTOUT_MUX = """\
  /* eventout config */
[#mux_config]
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mux_config]
[#init]
  gpio_init_struct.gpio_drive_strength = $drive;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
"""

# Remap form: the pin carries the event output through the event-output select, not the multiplexer.
_EVENTOUT_REMAP = """\
  /* eventout config */
[#init]
  gpio_init_struct.gpio_drive_strength = $drive;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_event_output_config(GPIO_PORT_SOURCE_GPIOA, GPIO_PINS_SOURCE0);
  gpio_event_output_enable(TRUE);
[/#init]
"""

_INPUT = """\
  /* gpio input config */
[#init]
  gpio_init_struct.gpio_mode = GPIO_MODE_INPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
"""

# Two blanks before "=" in the output-type sample: the output step matches it with a pattern that
# allows any white space there.
_OUTPUT = """\
  /* gpio output config */
[#output_level]
  gpio_bits_write(GPIOA, GPIO_PINS_0, TRUE);
[/#output_level]

[#init]
  gpio_init_struct.gpio_drive_strength = $drive;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_OUTPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
"""

_ANALOG = """\
  /* gpio analog config */
[#init]
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
"""

# The HEXT pads PD0 and PD1 become GPIO only through this remap.
_HEXT_GMUX = """\
  gpio_pin_remap_config(PD01_GMUX, TRUE);
"""


def config_c(form):
    drive = form["drive"]
    body = function_doc("init gpio_input/gpio_output/gpio_analog/eventout function.")
    # The E033 function carries no user regions of its own.
    regions = form.get("gpio_regions", True)
    body += "void fb_gpio_config(void)\n{\n"
    if regions:
        body += user_region("gpio_config 0", "  ") + "\n"
    body += "  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    if regions:
        body += user_region("gpio_config 1", "  ") + "\n"
    body += section("eventout", fill(_EVENTOUT_REMAP if form["remap"] else _EVENTOUT_MUX, drive=drive))
    body += section("input", _INPUT)
    body += section("output", fill(_OUTPUT, drive=drive))
    body += section("analog", _ANALOG)
    if form["remap"]:
        body += section("gpio gmux", _HEXT_GMUX)
    if regions:
        body += user_region("gpio_config 2", "  ")
    body += "}\n"
    return section("gpio function", body) + "\n"


def config_h(form):
    return section("gpio function", "/* init gpio function. */\nvoid fb_gpio_config(void);\n")


def main_c(form):
    return section("gpio function", "  /* init gpio function. */\n  fb_gpio_config();\n") + "\n"
