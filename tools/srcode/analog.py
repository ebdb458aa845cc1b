"""The analog sections of the op-amp families (D240/D244): "[#adc_common function]" of the
converters' shared settings, the comparators "[#cmp<n> function]" and the operational amplifiers
"[#op<n> function]", with their declarations and calls. Their emitters fill the bodies; the frame
and the user-code regions are fixed here."""

from . import cmp
from .text import block, function_call, function_declaration, function_frame, section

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

_CMP = """\
  cmp_default_para_init(&cmp_init_struct);
  cmp_init_struct.cmp_non_inverting = CMP_NON_INVERTING_PA1;
  cmp_init_struct.cmp_inverting = CMP_INVERTING_VREFINT;
  cmp_init_struct.cmp_output = CMP_OUTPUT_NONE;
  cmp_init_struct.cmp_polarity = CMP_POL_NON_INVERTING;
  cmp_init(CMP$N_SELECTION, &cmp_init_struct);
  cmp_enable(CMP$N_SELECTION, TRUE);

"""

_OP = """\
  op_set_mode(OP$N, OP_STANDALONE_MODE);
  op_set_functional_mode(OP$N, OP_FUNCTIONAL_MODE);
  op_set_input_non_inverting(OP$N, OP_NON_INVERTING_INPUT_VP0);
  op_set_input_inverting(OP$N, OP_INVERTING_INPUT_VM0);
  op_enable(OP$N, TRUE);

"""


def _instances(form):
    return form.get("analog", [])


def _config_c(name, form):
    low = name.lower()
    if name == "CMP1" and form.get("cmp_form") == "blanking":
        return cmp.blanking_config_c(form)
    if name == "ADC-Common":
        return function_frame("adc_common", "  adc_common_config_type adc_common_struct;\n\n", _ADC_COMMON)
    if name.startswith("CMP"):
        return function_frame(low, "  cmp_init_type cmp_init_struct;\n\n", _CMP.replace("$N", name[3:]))
    return function_frame(low, "", _OP.replace("$N", name[2:]))


def _stem(name):
    return "adc_common" if name == "ADC-Common" else name.lower()


def config_c(prefix, form):
    return "".join(_config_c(n, form) for n in _instances(form))


def config_h(form):
    return "".join(function_declaration(_stem(n)) for n in _instances(form))


def main_c(form):
    return "".join(function_call(_stem(n)) for n in _instances(form))


def system_include(form):
    """The include of fb_system.h in the configuration source of the families whose peripherals
    call the system delay routine (the op-amp self-calibration); the generator keeps or drops it."""
    if not form.get("system_include"):
        return ""
    return block("fb_system_include", '#include "fb_system.h"\n')
