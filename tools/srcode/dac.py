"""DAC and ACC sections: "[#dac function]" (forms with a DAC) and "[#acc function]" of the
configuration source, their declarations in the configuration header and their calls in main.c.

Each DAC output has its pin section and one init block; inside the block the trigger-and-wave part
and the no-trigger line, the output buffer, the DMA enable and the enable call. The ACC writes its
three compare values, selects the start-of-frame source and enables the calibration.
"""

from .text import block, function_call, function_declaration, function_frame, interrupt_remarks, section, user_region

_PIN = """\
  /* configure the $N pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_$P;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
"""

_TRIGGER = """\
  dac_trigger_enable($S, TRUE);
  dac_trigger_select($S, DAC_SOFTWARE_TRIGGER);
  dac_wave_generate($S, DAC_WAVE_GENERATE_NONE);
"""


def _out(n, interrupt=False):
    S = "DAC%d_SELECT" % n
    trigger = _TRIGGER.replace("$S", S)
    trigger += section("wave_noise", "  dac_mask_amplitude_select(%s, DAC_AMPLITUDE_1);\n" % S)
    trigger += section("wave_triangle", "  dac_mask_amplitude_select(%s, DAC_AMPLITUDE_1);\n" % S)
    body = "  /* configure the dac output %d */\n" % n
    body += section("Trigger_Source_other", trigger)
    body += section("Trigger_Source_none", "  dac_trigger_enable(%s, FALSE);\n" % S)
    body += "  dac_output_buffer_enable(%s, FALSE);\n" % S
    body += section("dma_mode", "  dac_dma_enable(%s, TRUE);\n" % S)
    body += "  dac_enable(%s, TRUE);\n" % S
    if interrupt:
        # The comment names the handler of the family's own name for the shared line.
        line = interrupt if isinstance(interrupt, str) else "TMR6_DAC_GLOBAL_IRQ"
        body += section("interrupt TMR6_DAC_GLOBAL_IRQ",
                        _REFERENCE_INTERRUPT.replace("$S", S).replace("TMR6_DAC_GLOBAL_IRQ", line))
        body += user_region("dac_init out%d" % n, "  ")
    return block("OUT%d_init" % n, body)


# The op-amp family's outputs: a reference voltage and the output's route instead of the wave and
# buffer, the TMR6/DAC interrupt comment in each block.
_REFERENCE_PIN = """\
  /* configure the $N pin */
  gpio_init_struct.gpio_pins = GPIO_PINS_$P;
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
"""

_REFERENCE_INTERRUPT = """\
  /* call dac_udr_enable to enable the underrun interrupt, handled in TMR6_DAC_GLOBAL_IRQHandler */
  //dac_udr_enable($S, TRUE);
"""


def _reference_out(n):
    S = "DAC%d_SELECT" % n
    body = "  /* configure the dac output %d */\n" % n
    body += "  dac_reference_voltage_select(%s, DAC_VDDA);\n" % S
    body += section("Trigger_Source_other", "  dac_trigger_enable(%s, TRUE);\n"
                                            "  dac_trigger_select(%s, DAC_TMR2_TRGOUT_EVENT);\n" % (S, S))
    body += section("Trigger_Source_none", "  dac_trigger_enable(%s, FALSE);\n" % S)
    body += "  dac_output_enable(%s, TRUE);\n" % S
    body += section("dma_mode", "  dac_dma_enable(%s, TRUE);\n" % S)
    body += "  dac_enable(%s, TRUE);\n" % S
    body += section("interrupt TMR6_DAC_GLOBAL_IRQ", _REFERENCE_INTERRUPT.replace("$S", S))
    body += user_region("dac_init out%d" % n, "  ")
    return block("OUT%d_init" % n, body)


def dac_config_c(prefix, form):
    if form.get("dac_form") == "reference":
        declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
        declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
        body = ""
        for n, pad in ((1, 4), (2, 5)):
            name = "OUT%d" % n
            body += block(name + " pin", _REFERENCE_PIN.replace("$N", name).replace("$P", str(pad)))
        return function_frame("dac", declarations, body + _reference_out(1) + _reference_out(2))
    declarations = "  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    body = ""
    for n, pad in ((1, 4), (2, 5)):
        name = "OUT%d" % n
        body += block(name + " pin", _PIN.replace("$N", name).replace("$P", str(pad)))
    # The forms whose DAC shares its interrupt line with TMR6 note it in each output's block; the value
    # names the line where the family's interrupt list calls it otherwise ("TMR6_DAC_IRQ").
    interrupt = form.get("dac_interrupt", False)
    body += _out(1, interrupt) + _out(2, interrupt)
    return function_frame("dac", declarations, body)


def acc_config_c(prefix, form):
    body = ("  /* configure the compare values */\n"
            "  acc_write_c1(7980);\n  acc_write_c2(8000);\n  acc_write_c3(8020);\n\n"
            "  /* select the start-of-frame source */\n  acc_sof_select(ACC_SOF_USB);\n\n")
    body += interrupt_remarks("acc", prefix, "acc_interrupt_enable")
    body += "  /* enable the calibration of the internal clock */\n"
    body += "  acc_calibration_mode_enable(ACC_CAL_HICKTRIM, TRUE);\n\n"
    return function_frame("acc", "", body)


def names(form):
    """The instances of this module in a form, in template order."""
    return (["dac"] if form["dac"] else []) + (["acc"] if form["acc"] else [])


def config_c(prefix, form):
    return (dac_config_c(prefix, form) if form["dac"] else "") + (acc_config_c(prefix, form) if form["acc"] else "")


def config_h(form):
    return "".join(function_declaration(n) for n in names(form))


def main_c(form):
    return "".join(function_call(n) for n in names(form))
