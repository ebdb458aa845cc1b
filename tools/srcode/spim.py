"""SPIM section of the remap form: "[#spim function]" sets the pins of the SPI flash interface up,
chooses their remap group, selects the flash model and sets the scramble range; its declaration
and call. The generator fills the pin blocks, the remap and the two calls from the SPIM page."""

from .text import block, function_call, function_declaration, function_frame, section, pin_sample

_DECLARATIONS = """\
  gpio_init_type gpio_init_struct;

  gpio_default_para_init(&gpio_init_struct);

"""

_SETTINGS = """\
  /* configure the flash model and the scramble range */
  flash_spim_model_select(FLASH_SPIM_MODEL2);
  flash_spim_encryption_range_set(0x0);

"""


def config_c(prefix, form):
    body = ""
    for name in ("CS", "SCK", "IO0", "IO1", "IO2", "IO3"):
        body += section(name.lower() + " pin", pin_sample(name, form)) + "\n"
    body += block("gpio gmux", "  gpio_pin_remap_config(EXT_SPIM_GMUX_1001, TRUE);\n")
    body += _SETTINGS
    return function_frame("spim", _DECLARATIONS, body)


def config_h(form):
    return function_declaration("spim")


def main_c(form):
    return function_call("spim")
