"""The analog sections of the op-amp families (D240/D244): "[#adc_common function]" of the
converters' shared settings, the comparators "[#cmp<n> function]" and the operational amplifiers
"[#op<n> function]", with their declarations and calls. Their emitters fill the bodies; the frame
and the user-code regions are fixed here."""

from . import cmp
from .text import block, fill, function_call, function_declaration, function_frame, section

_ADC_COMMON = """\
  adc_common_struct_init(&adc_common_struct);
  adc_common_struct.combine_mode = ADC_INDEPENDENT_MODE;
  adc_common_struct.div = ADC_HCLK_DIV_4;
  adc_common_struct.common_dma_mode = ADC_COMMON_DMAMODE_DISABLE;
  adc_common_struct.common_dma_request_repeat_state = FALSE;
  adc_common_struct.sampling_interval = ADC_SAMPLING_INTERVAL_5CYCLES;
  adc_common_struct.tempervintrv_state = FALSE;
  adc_common_config(&adc_common_struct);

"""

# The comparator of a family whose emitter is still to come: its function's frame alone.
_CMP_FRAME = """\
  cmp_default_para_init(&cmp_init_struct);
  cmp_init_struct.cmp_non_inverting = CMP_NON_INVERTING_PA1;
  cmp_init_struct.cmp_inverting = CMP_INVERTING_VREFINT;
  cmp_init_struct.cmp_output = CMP_OUTPUT_NONE;
  cmp_init_struct.cmp_polarity = CMP_POL_NON_INVERTING;
  cmp_init(CMP$N_SELECTION, &cmp_init_struct);
  cmp_enable(CMP$N_SELECTION, TRUE);

"""

# The op-amp family's comparators: pin sections (CMP2 has no INP3, INM0 or INM1) (CMP2 has no INP3, INM0 or INM1) and EXINT lines.
_CMP_PINS = {
    "CMP1": ["inp0", "inp1", "inp2", "inp3", "inm0", "inm1", "inm4", "inm5", "inm6", "inm7", "out"],
    "CMP2": ["inp0", "inp1", "inp2", "inm4", "inm5", "inm6", "inm7", "out"],
}
_CMP_LINES = {"CMP1": "21", "CMP2": "22"}

_ANALOG_PIN = """\
  /* configure the $pin pin */
  gpio_init_struct.gpio_pins = GPIO_PINS_1;
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init(GPIOA, &gpio_init_struct);
"""

_CMP_OUT_PIN = """\
  /* configure the OUT pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_7);
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init(GPIOA, &gpio_init_struct);
"""

_CMP = """\
  cmp_default_para_init(&cmp_init_struct);
  cmp_init_struct.cmp_non_inverting = CMP_NON_INVERTING_INP0;
  cmp_init_struct.cmp_inverting = CMP_INVERTING_INM0;
  cmp_init_struct.cmp_polarity = CMP_POL_NON_INVERTING;
  cmp_init_struct.cmp_speed = CMP_SPEED_FAST;
  cmp_init_struct.cmp_hysteresis = CMP_HYSTERESIS_NONE;
  cmp_init(CMP$N_SELECTION, &cmp_init_struct);
  cmp_enable(CMP$N_SELECTION, TRUE);

"""

_CMP_EXINT = """\
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_$line;
  exint_init_struct.line_polarity = EXINT_TRIGGER_FALLING_EDGE;
  exint_init(&exint_init_struct);
  /* both comparators report through CMP2_1_IRQHandler */
"""

# The amplifiers' pin sections: OP3 has a second inverting input, OP4 no INP1.
_OP_PINS = {
    "OP1": ["inp0", "inp1", "inp2", "inm0", "out"],
    "OP2": ["inp0", "inp1", "inp2", "inm0", "out"],
    "OP3": ["inp0", "inp1", "inp2", "inm0", "inm1", "out"],
    "OP4": ["inp0", "inp2", "inm0", "out"],
}

_OP_CALIBRATION_VARIABLES = """\
  uint8_t index = 0;
  flag_status cal_flag = SET;
"""

# The offset search: the trimming value that first turns the calibration output off.
_OP_SEARCH = """\
  /* search the $side offset trimming value */
  op_set_calibration_select(OP$N, OP_TRIMMING_$side);
  for(index = 0; index < 0x20; index++)
  {
    op_set_triming_value(OP$N, OP_TRIMMING_$side, index);
    fb_delay_ms(1);
    cal_flag = op_calout_status_get(OP$N);
    if(cal_flag == RESET)
    {
      break;
    }
  }
"""

_OP_USER_TRIMMING = """\
  /* calibrate the offset with user trimming */
  op_set_mode(OP$N, OP_CALIBRATION_MODE);
  op_set_trimming_mode(OP$N, OP_TRIMMING_USER);
"""

_OP_FIXED = """\
  op_set_triming_value(OP$N, OP_TRIMMING_PMOS, 8);
  op_set_triming_value(OP$N, OP_TRIMMING_NMOS, 8);
"""

_OP_SETTINGS = """\
  op_set_mode(OP$N, OP_FUNCTIONAL_MODE);
  op_set_functional_mode(OP$N, OP_STANDALONE_MODE);
"""


def _cmp_config_c(name):
    n = name[3:]
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += "  cmp_init_type cmp_init_struct;\n"
    declarations += section("exint_init_struct", "  exint_init_type exint_init_struct;\n") + "\n"
    declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body = "".join(block(tag + " pin", _CMP_OUT_PIN if tag == "out" else fill(_ANALOG_PIN, pin=tag.upper()))
                   for tag in _CMP_PINS[name])
    body += _CMP.replace("$N", n)
    body += block("blank source", "  cmp_blanking_config(CMP%s_SELECTION, CMP_BLANKING_NONE);\n" % n)
    body += block("glitch filter", "  cmp_filter_config(CMP%s_SELECTION, 0, 0, TRUE);\n" % n)
    body += block("write protect", "  cmp_write_protect_enable(CMP%s_SELECTION);\n" % n)
    body += block("interrupt", fill(_CMP_EXINT, line=_CMP_LINES[name]))
    return function_frame(name.lower(), declarations, body)


def _op_config_c(name):
    n = name[2:]
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += section("self_calibration_enable_va", _OP_CALIBRATION_VARIABLES) + "\n"
    body = block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body += "".join(block(tag + " pin", fill(_ANALOG_PIN, pin=tag.upper())) for tag in _OP_PINS[name])
    user = _OP_USER_TRIMMING.replace("$N", n)
    body += block("self_calibration_enable", user + "".join(fill(_OP_SEARCH, side=side, N=n) for side in ("PMOS", "NMOS")))
    body += block("self_calibration_disable", user + _OP_FIXED.replace("$N", n))
    body += _OP_SETTINGS.replace("$N", n)
    body += section("PGA_gain", "  op_set_gain(OP%s, OP_PGA_GAIN_2);\n" % n)
    body += "  op_internal_output_select(OP%s, OP_INTERNAL_OUTPUT_DISABLE);\n" % n
    body += "  op_set_highspeed_mode_enable(OP%s, FALSE);\n" % n
    body += "  op_set_input_non_inverting(OP%s, OP_NON_INVERTING_INPUT_VP0);\n" % n
    body += section("INM_channel_select", "  op_set_input_inverting(OP%s, OP_INVERTING_INPUT_VM0);\n" % n)
    switching = section("INP_channel_switching", "  op_input_non_inverting_switch(OP%s, OP_NON_INVERTING_INPUT_VP1);\n" % n)
    switching += section("INM_channel_switching", "  op_input_inverting_switch(OP%s, OP_INVERTING_INPUT_VM1);\n" % n)
    switching += "  op_input_mux_enable(OP%s, TRUE);\n" % n
    body += section("tmr1_switch_enable", switching)
    body += "  op_enable(OP%s, TRUE);\n\n" % n
    return function_frame(name.lower(), declarations, body)


def _instances(form):
    return form.get("analog", [])


def _config_c(name, form):
    if name == "CMP1" and form.get("cmp_form") == "blanking":
        return cmp.blanking_config_c(form)
    if name == "ADC-Common":
        return function_frame("adc_common", "  adc_common_config_type adc_common_struct;\n\n", _ADC_COMMON)
    if name.startswith("CMP") and "OP1" not in _instances(form):
        return function_frame(name.lower(), "  cmp_init_type cmp_init_struct;\n\n", _CMP_FRAME.replace("$N", name[3:]))
    if name.startswith("CMP"):
        return _cmp_config_c(name)
    return _op_config_c(name)


def _stem(name):
    return "adc_common" if name == "ADC-Common" else name.lower()


def _named(text, form):
    """The C610's one comparator initialises in fb_cmp_init ("cmp_function"); its sections keep the
    instance's tag."""
    single = form.get("cmp_function")
    return text.replace("fb_cmp1_init", "fb_%s_init" % single) if single else text


def config_c(prefix, form):
    return _named("".join(_config_c(n, form) for n in _instances(form)), form)


def config_h(form):
    return _named("".join(function_declaration(_stem(n)) for n in _instances(form)), form)


def main_c(form):
    return _named("".join(function_call(_stem(n)) for n in _instances(form)), form)


def system_include(form):
    """The include of fb_system.h in the configuration source of the families whose peripherals
    call the system delay routine (the op-amp self-calibration); the generator keeps or drops it."""
    if not form.get("system_include"):
        return ""
    return block("fb_system_include", '#include "fb_system.h"\n')
