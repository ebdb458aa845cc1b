"""CRC section: "[#crc function]" with the five settings the emitter rewrites, its declaration
and call."""

from .text import function_call, function_declaration, function_frame

_BODY = """\
  crc_init_data_set(0xFFFFFFFF);
  crc_poly_size_set(CRC_POLY_SIZE_32B);
  crc_poly_value_set(0x04C11DB7);
  crc_reverse_input_data_set(CRC_REVERSE_INPUT_NO_AFFECTE);
  crc_reverse_output_data_set(CRC_REVERSE_OUTPUT_NO_AFFECTE);
  crc_data_reset();

"""


def config_c(prefix, form):
    return function_frame("crc", "", _BODY)


def config_h(form):
    return function_declaration("crc")


def main_c(form):
    return function_call("crc")
