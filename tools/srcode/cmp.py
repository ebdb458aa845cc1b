"""The comparators of the remap form (C574, RX574): "[#cmp<n> function]" with the analog input and
output pins, their remap, the init structure, the output routed to a timer input, the input shift
(CMP1) or the double mode (CMP2), write protection and the EXINT interrupt line; their declarations
and calls. The emitter fills or removes each block."""

from .text import block, fill, function_call, function_declaration, function_frame, pin_sample, section

_PINS = ["inp0", "inp1", "inp2", "inm4", "inm5", "inm6", "out"]

_INIT = """\
  /* configure the comparator */
  cmp_default_para_init(&cmp_init_struct);
  cmp_init_struct.cmp_non_inverting = CMP_NON_INVERTING_INP0;
  cmp_init_struct.cmp_inverting = CMP_INVERTING_1_4VREFINT;
  cmp_init_struct.cmp_output = CMP_OUTPUT_NONE;
  cmp_init_struct.cmp_polarity = CMP_POL_NON_INVERTING;
  cmp_init_struct.cmp_speed = CMP_SPEED_FAST;
  cmp_init_struct.cmp_hysteresis = CMP_HYSTERESIS_NONE;
  cmp_init(CMP${N}_SELECTION, &cmp_init_struct);

"""

_EXINT = """\
  /* configure the comparator's exint line */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_$line;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
"""


# The one-comparator form of the C610 and C611/C615 (analog "CMP1", "cmp_form": "blanking"): eight pin blocks,
# the blanking source, the scale bridge of the internal reference and the glitch filter.
_BLANKING_PINS = ["inp0", "inp1", "inp2", "inm4", "inm5", "inm6", "inm7", "out"]


def blanking_config_c(form):
    """"[#cmp1 function]" of the one-comparator form."""
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += "  cmp_init_type cmp_init_struct;\n"
    declarations += section("exint_init_struct", "  exint_init_type exint_init_struct;\n") + "\n"
    declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body = "".join(block(tag + " pin", pin_sample("CMP1_%s" % tag.upper(), dict(form, drive="GPIO_DRIVE_STRENGTH_MODERATE")))
                   for tag in _BLANKING_PINS)
    body += fill(_INIT, N="1")
    body += block("blank source", "  cmp_blanking_config(CMP_BLANKING_TMR1_CH4);\n")
    body += block("input shift", "  cmp_input_shift_enable(TRUE);\n")
    body += block("write protect", "  cmp_write_protect_enable(CMP1_SELECTION);\n")
    body += "  cmp_scal_brg_config(CMP_SCAL_BRG_00);\n\n"
    body += block("glitch filter", "  cmp_filter_config(0, 0, TRUE);\n")
    body += block("interrupt", fill(_EXINT, line="19"))
    body += "  cmp_enable(CMP1_SELECTION, TRUE);\n\n"
    return function_frame("cmp1", declarations, body)


def _instances(form):
    return form.get("cmps", [])


def _config_c(name):
    n = name[3:]
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += "  cmp_init_type cmp_init_struct;\n"
    declarations += section("exint_init_struct", "  exint_init_type exint_init_struct;\n") + "\n"
    declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body = "".join(block(tag + " pin", pin_sample("%s_%s" % (name, tag.upper()), {"remap": True,
                                                                                   "drive": "GPIO_DRIVE_STRENGTH_MODERATE"}))
                   for tag in _PINS)
    body += block("gpio gmux", "  gpio_pin_remap_config(%s_GMUX_0001, TRUE);\n" % name)
    body += fill(_INIT, N=n)
    body += block("output section", "  /* route the comparator output to a timer input */\n"
                                    "  gpio_pin_remap_config(TMR1_GMUX_0001, TRUE);\n")
    if name == "CMP1":
        body += block("input shift", "  cmp_input_shift_enable(TRUE);\n")
    else:
        body += block("dcmp mode", "  cmp_double_mode_enable(TRUE);\n")
    body += block("write protect", "  cmp_write_protect_enable(CMP%s_SELECTION);\n" % n)
    body += block("interrupt", fill(_EXINT, line="19" if n == "1" else "20"))
    body += "  cmp_enable(CMP%s_SELECTION, TRUE);\n\n" % n
    return function_frame(name.lower(), declarations, body)


def config_c(prefix, form):
    return "".join(_config_c(n) for n in _instances(form))


def config_h(form):
    return "".join(function_declaration(n.lower()) for n in _instances(form))


def main_c(form):
    return "".join(function_call(n.lower()) for n in _instances(form))
