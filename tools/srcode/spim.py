"""SPIM section of the remap form: "[#spim function]" sets the pins of the SPI flash interface up
through its remap and switches the interface on; its declaration and call. The function is kept or
removed as a whole by the page's enabled flag."""

from .text import function_call, function_declaration, function_frame

_BODY = """\
  /* the spi flash interface on its pins */
  gpio_pin_remap_config(EXT_SPIM_GMUX_1001, TRUE);
  flash_spim_model_select(FLASH_SPIM_MODEL2);

"""


def config_c(prefix, form):
    return function_frame("spim", "", _BODY)


def config_h(form):
    return function_declaration("spim")


def main_c(form):
    return function_call("spim")
