"""Infrared timer section of the multiplexer families: "[#irtmr function]" routes a timer output
through the system configuration controller to the IR_OUT pin."""

from .text import block, function_call, function_declaration, function_frame, pin_sample

_DECLARATIONS = "  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n"


def config_c(prefix, form):
    body = block("ir_out pin", pin_sample("IR_OUT", form))
    body += "  scfg_infrared_config(TMR10, IRTMR_POLARITY_NO_AFFECTE);\n\n"
    return function_frame("irtmr", _DECLARATIONS, body)


def config_h(form):
    return function_declaration("irtmr")


def main_c(form):
    return function_call("irtmr")
