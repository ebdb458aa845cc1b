"""ADC sections: one "[#adc<n> function]" per converter of a template folder, its declaration in
the configuration header and its call in main.c.

The two forms differ in the clock call and the conversion parts, as their emitter chains do. The
single-converter form (C512) sets its own clock divider and has the partitioned mode, the DMA mode
and the oversampling as sections; the several-converter form (C536E) takes the divider from the
clock unit, selects the combine mode on ADC1, writes the partitioned mode as a call with the count
as a section, and has the timer trigger remaps on ADC1 and ADC2 and the DMA mode on ADC1 and ADC3.
"""

from .text import block, function_call, function_declaration, function_frame, interrupt_remarks, section

_PIN = """\
  /* configure the adc pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
"""

_BASE = """\
  /* configure the adc base settings */
  adc_base_default_para_init(&adc_base_struct);
  adc_base_struct.sequence_mode = TRUE;
  adc_base_struct.repeat_mode = FALSE;
  adc_base_struct.data_align = ADC_RIGHT_ALIGNMENT;
  adc_base_struct.ordinary_channel_length = 1;
  adc_base_config($A, &adc_base_struct);

"""

_CALIBRATION = """\
  /* calibrate the adc */
  adc_calibration_init($A);
  while(adc_calibration_init_status_get($A));
  adc_calibration_start($A);
  while(adc_calibration_status_get($A));
"""


def _sub(text, A):
    return text.replace("$A", A)


def _ordinary(A, multi, remap_timer="tmr8"):
    """remap_timer None: no trigger remap sections (the one-converter part-line form)."""
    body = "  /* configure the ordinary conversions */\n"
    for rank in range(1, 17):
        body += "  adc_ordinary_channel_set(%s, ADC_CHANNEL_0, %d, ADC_SAMPLETIME_1_5);\n" % (A, rank)
    body += "  adc_ordinary_conversion_trigger_set(%s, ADC12_ORDINARY_TRIG_SOFTWARE, TRUE);\n" % A
    if not multi:
        body += section("Ordinary_Partitioned_mode",
                        "  adc_ordinary_part_mode_enable(%s, TRUE);\n  adc_ordinary_part_count_set(%s, 2);\n"
                        % (A, A))
        body += section("dma_mode", "  adc_dma_mode_enable(%s, TRUE);\n" % A)
        return block("ordinary_conversions", body)
    if A in ("ADC1", "ADC2") and remap_timer:
        body += section(remap_timer + "_trig_remap", "  gpio_pin_remap_config(%s_ETO_GMUX, TRUE);\n" % A)
    body += "  adc_ordinary_part_mode_enable(%s, FALSE);\n" % A
    body += section("number_of_partitioned_conversation", "  adc_ordinary_part_count_set(%s, 1);\n" % A)
    if A in ("ADC1", "ADC3"):
        body += section("dma_mode", "  adc_dma_mode_enable(%s, TRUE);\n" % A)
    return block("ordinary_conversions", body)


def _preempted(A, multi, remap_timer="tmr8"):
    body = "  /* configure the preempted conversions */\n"
    body += "  adc_preempt_channel_length_set(%s, 4);\n" % A
    for i in range(1, 5):
        body += section("sequence_%d" % i,
                        "  adc_preempt_channel_set(%s, ADC_CHANNEL_0, %d, ADC_SAMPLETIME_1_5);\n"
                        "  adc_preempt_offset_value_set(%s, ADC_PREEMPT_CHANNEL_%d, 0);\n" % (A, i, A, i))
    body += section("preempt_partitioned_mode", "  adc_preempt_part_mode_enable(%s, TRUE);\n" % A)
    body += section("preempt_auto_mode", "  adc_preempt_auto_mode_enable(%s, TRUE);\n" % A)
    trigger = "  adc_preempt_conversion_trigger_set(%s, ADC12_PREEMPT_TRIG_SOFTWARE, TRUE);\n" % A
    if multi and A in ("ADC1", "ADC2") and remap_timer:
        trigger += section(remap_timer + "_ch4_remap", "  gpio_pin_remap_config(%s_ETP_GMUX, TRUE);\n" % A)
    body += section("preempt_conversion_trigger", trigger)
    return block("preempt_conversions", body)


def _oversampling(A):
    body = "  /* configure the oversampling */\n"
    body += "  adc_oversample_ratio_shift_set(%s, ADC_OVERSAMPLE_RATIO_2, ADC_OVERSAMPLE_SHIFT_0);\n" % A
    body += section("ordinary_oversample",
                    "  adc_ordinary_oversample_trig_enable(%s, FALSE);\n"
                    "  adc_ordinary_oversample_restart_set(%s, ADC_OVERSAMPLE_CONTINUE);\n"
                    "  adc_ordinary_oversample_enable(%s, TRUE);\n" % (A, A, A))
    body += section("preempt_oversample", "  adc_preempt_oversample_enable(%s, TRUE);\n" % A)
    return block("Oversampling", body)


def _monitoring(A):
    body = "  /* configure the voltage monitoring */\n"
    body += "  adc_voltage_monitor_enable(%s, ADC_VMONITOR_SINGLE_ORDINARY);\n" % A
    body += section("voltage_monitor_single_channel",
                    "  adc_voltage_monitor_single_channel_select(%s, ADC_CHANNEL_0);\n" % A)
    body += "  adc_voltage_monitor_threshold_value_set(%s, 0xFFF, 0x000);\n" % A
    return block("voltage_monitoring", body)


def _ordinary_edges(A, repeat_section=False):
    body = "  /* configure the ordinary conversions */\n"
    for rank in range(1, 17):
        body += "  adc_ordinary_channel_set(%s, ADC_CHANNEL_0, %d, ADC_SAMPLETIME_2_5);\n" % (A, rank)
    body += "  adc_ordinary_conversion_trigger_set(%s, ADC_ORDINARY_TRIG_TMR1CH1, ADC_ORDINARY_TRIG_EDGE_NONE);\n" % A
    body += section("Each_ordinary_channel_conversion_set_OCCE_flag",
                    "  adc_occe_each_conversion_enable(%s, TRUE);\n" % A)
    body += section("Ordinary_Partitioned_mode",
                    "  adc_ordinary_part_mode_enable(%s, TRUE);\n  adc_ordinary_part_count_set(%s, 2);\n" % (A, A))
    repeat = "  adc_dma_request_repeat_enable(%s, TRUE);\n" % A
    if repeat_section:
        # The common-block form keeps or drops the request repeat as a whole.
        repeat = section("DMA_request_continuation_in_Non-combined_mode", repeat)
    else:
        repeat = repeat.replace("TRUE", "FALSE")
    body += section("dma_mode_in_Non-combined_mode", "  adc_dma_mode_enable(%s, TRUE);\n" % A + repeat)
    return block("ordinary_conversions", body)


def _preempted_edges(A):
    body = "  /* configure the preempted conversions */\n"
    body += "  adc_preempt_channel_length_set(%s, 4);\n" % A
    for i in range(1, 5):
        body += section("sequence_%d" % i,
                        "  adc_preempt_channel_set(%s, ADC_CHANNEL_0, %d, ADC_SAMPLETIME_2_5);\n"
                        "  adc_preempt_offset_value_set(%s, ADC_PREEMPT_CHANNEL_%d, 0);\n" % (A, i, A, i))
    body += section("preempt_partitioned_mode", "  adc_preempt_part_mode_enable(%s, TRUE);\n" % A)
    body += section("preempt_auto_mode", "  adc_preempt_auto_mode_enable(%s, TRUE);\n" % A)
    body += "  adc_preempt_conversion_trigger_set(%s, ADC_PREEMPT_TRIG_TMR1CH4, ADC_PREEMPT_TRIG_EDGE_NONE);\n" % A
    return block("preempt_conversions", body)


def _config_c_edges(A, a, prefix, common=False):
    """The converters beside the common block: its divider and combine mode stand there; the
    triggers carry an edge; the resolution and the trigger-fail handling have blocks of their own.
    The common form (C650/C652) has no trigger-fail blocks and the DMA request repeat as a section."""
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += "  adc_base_config_type adc_base_struct;\n\n"
    declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body = block("adc pin", _PIN)
    body += _sub(_BASE, A)
    body += _ordinary_edges(A, common)
    body += _preempted_edges(A)
    body += _oversampling(A)
    body += _monitoring(A)
    body += interrupt_remarks(a, prefix, "adc_interrupt_enable")
    for tag, comment, flag in (("preempt_interrupt", "the preempted conversion end", "ADC_PCCE_INT"),
                               ("voltage_monitoring_interrupt", "the voltage monitoring", "ADC_VMOR_INT"),
                               ("Ordinary_conversion_overflow_interrupt", "the ordinary conversion overflow",
                                "ADC_OCCO_INT"),
                               ("Ordinary_channels_conversion_end_Interrupt", "the ordinary conversion end",
                                "ADC_OCCE_INT")):
        body += block(tag, "  /* enable %s interrupt */\n  adc_interrupt_enable(%s, %s, TRUE);\n" % (comment, A, flag))
    body += block("adc_resolution", "  adc_resolution_set(%s, ADC_RESOLUTION_12B);\n" % A)
    if not common:
        body += block("trigger_conversion_fail_auto_conversion_abort",
                      "  /* abort the conversions when a trigger fails to convert */\n"
                      "  adc_convert_fail_auto_abort_enable(%s, TRUE);\n" % A)
        body += block("trigger_convert_fail_interrupt",
                      "  adc_interrupt_enable(%s, ADC_TCF_INT, TRUE);\n" % A)
    body += "  /* enable the adc */\n  adc_enable(%s, TRUE);\n\n" % A
    body += block("adc_calibration", _sub(_CALIBRATION, A))
    return function_frame(a, declarations, body)


# ---- the one-converter forms of the C611/C615 ("fail_blocks"), C618/V618 ("wide") and C620
# ("clock_unit") -------------------------------------------------------------------------------

_CONVERT_FAIL = (("convert_fail_AutoConversionAbort", "ADC_CONVERT_FAIL_AUTO_ABORT"),
                 ("convert_fail_AutoStorageXDData", "ADC_CONVERT_FAIL_AUTO_STORE_XD"),
                 ("convert_fail_AutoConversionFailChannel", "ADC_CONVERT_FAIL_AUTO_FAIL_CHANNEL"),
                 ("convert_fail_AutoConversion_Disable", "ADC_CONVERT_FAIL_AUTO_NONE"))


def _ordinary_one(A, form):
    """The ordinary block of a one-converter form: the C618/V618 writes 32 ranks with an edge
    trigger, the each-conversion flag and the DMA request continuation inside the DMA block."""
    wide = form == "wide"
    body = "  /* configure the ordinary conversions */\n"
    for rank in range(1, 33 if wide else 17):
        body += "  adc_ordinary_channel_set(%s, ADC_CHANNEL_0, %d, ADC_SAMPLETIME_2_5);\n" % (A, rank)
    if wide:
        body += ("  adc_ordinary_conversion_trigger_set(%s, ADC12_ORDINARY_TRIG_SOFTWARE, ADC_ORDINARY_TRIG_EDGE_NONE);\n"
                 % A)
        body += section("Each_ordinary_channel_conversion_set_OCCE_flag",
                        "  adc_occe_each_conversion_enable(%s, TRUE);\n" % A)
    else:
        body += "  adc_ordinary_conversion_trigger_set(%s, ADC12_ORDINARY_TRIG_SOFTWARE, TRUE);\n" % A
    body += section("Ordinary_Partitioned_mode",
                    "  adc_ordinary_part_mode_enable(%s, TRUE);\n  adc_ordinary_part_count_set(%s, 2);\n" % (A, A))
    dma = "  adc_dma_mode_enable(%s, TRUE);\n" % A
    if wide:
        dma += section("Ordinary_DMA_request_continuation", "  adc_dma_request_repeat_enable(%s, TRUE);\n" % A)
    body += section("dma_mode", dma)
    return block("ordinary_conversions", body)


def _preempted_one(A, form):
    body = "  /* configure the preempted conversions */\n"
    body += "  adc_preempt_channel_length_set(%s, 4);\n" % A
    for i in range(1, 5):
        body += section("sequence_%d" % i,
                        "  adc_preempt_channel_set(%s, ADC_CHANNEL_0, %d, ADC_SAMPLETIME_2_5);\n"
                        "  adc_preempt_offset_value_set(%s, ADC_PREEMPT_CHANNEL_%d, 0);\n" % (A, i, A, i))
    body += section("preempt_partitioned_mode", "  adc_preempt_part_mode_enable(%s, TRUE);\n" % A)
    body += section("preempt_auto_mode", "  adc_preempt_auto_mode_enable(%s, TRUE);\n" % A)
    last = "ADC_PREEMPT_TRIG_EDGE_NONE" if form == "wide" else "TRUE"
    body += section("preempt_conversion_trigger",
                    "  adc_preempt_conversion_trigger_set(%s, ADC12_PREEMPT_TRIG_SOFTWARE, %s);\n" % (A, last))
    return block("preempt_conversions", body)


def _interrupt_block(tag, what, A, flag):
    return block(tag, "  /* enable %s interrupt */\n  //adc_interrupt_enable(%s, %s, TRUE);\n" % (what, A, flag))


def _config_c_one(A, a, prefix, form):
    wide = form == "wide"
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += "  adc_base_config_type adc_base_struct;\n"
    if wide:
        declarations += "  adc_common_config_type adc_common_struct;\n"
    declarations += "\n" + block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body = block("adc pin", _PIN)
    body += "  /* configure the adc clock */\n"
    if wide:
        body += "  crm_adc_clock_select(CRM_ADC_CLOCK_SOURCE_HCLK);\n\n"
        body += ("  /* configure the common settings */\n  adc_common_struct_init(&adc_common_struct);\n"
                 "  adc_common_struct.div = ADC_HCLK_DIV_4;\n  adc_common_struct.tempervintrv_state = FALSE;\n"
                 "  adc_common_config(&adc_common_struct);\n\n")
    else:
        body += "  crm_adc_clock_div_set(CRM_ADC_DIV_4);\n\n"
        body += block("temperature sensor VINTRV channel",
                      "  /* enable the temperature sensor and vintrv channels */\n"
                      "  adc_tempersensor_vintrv_enable(TRUE);\n")
    body += _sub(_BASE, A)
    if form == "fail_blocks":
        body += "  /* synchronise the end of conversion */\n  adc_xeoc_sync_mode_set(%s, FALSE);\n\n" % A
        for tag, value in _CONVERT_FAIL:
            body += block(tag, "  /* what a trigger that fails to convert does */\n"
                               "  adc_convert_fail_auto_process_set(%s, %s);\n" % (A, value))
    body += _ordinary_one(A, form)
    body += _preempted_one(A, form)
    if form != "fail_blocks":
        body += _oversampling(A)
    body += _monitoring(A)
    body += interrupt_remarks(a, prefix, "adc_interrupt_enable")
    body += _interrupt_block("preempt_interrupt", "the preempted conversion end", A, "ADC_PCCE_INT")
    body += _interrupt_block("voltage_monitoring_interrupt", "the voltage monitoring", A, "ADC_VMOR_INT")
    if form == "fail_blocks":
        body += _interrupt_block("TCF_interrupt", "the trigger conversion fail", A, "ADC_TCF_INT")
        body += _interrupt_block("OCCO_interrupt", "the ordinary conversion overflow", A, "ADC_OCCO_INT")
    if wide:
        body += _interrupt_block("Ordinary_conversion_overflow_interrupt", "the ordinary conversion overflow", A,
                                 "ADC_OCCO_INT")
        body += _interrupt_block("Ordinary_channels_conversion_end_Interrupt", "the ordinary conversion end", A,
                                 "ADC_OCCE_INT")
    body += "  /* enable the adc */\n  adc_enable(%s, TRUE);\n\n" % A
    body += block("adc_calibration", _sub(_CALIBRATION, A))
    if wide:
        body += block("adc_resolution", "  adc_resolution_set(%s, ADC_RESOLUTION_12B);\n" % A)
    return function_frame(a, declarations, body)


def config_c(instance, prefix, form):
    A, a = instance, instance.lower()
    if form.get("adc_form") in ("edges", "common"):
        return _config_c_edges(A, a, prefix, form.get("adc_form") == "common")
    if form.get("adc_form") in ("fail_blocks", "wide", "clock_unit"):
        return _config_c_one(A, a, prefix, form["adc_form"])
    # The several-converter form also serves a one-converter family of the remap form (C574), whose
    # trigger remaps are TMR1's and which has no combine mode.
    multi = form.get("adc_several", len(form["adcs"]) > 1)
    remap_timer = form.get("adc_remap_timer", "tmr8")
    # The one converter of the C610: the several-converter ordinary block (the partition line and its
    # count section) without trigger remaps, the clock unit's divider, no combine mode.
    part_line = form.get("adc_form") == "part_line"
    if part_line:
        multi, remap_timer = True, None
    declarations = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += "  adc_base_config_type adc_base_struct;\n\n"
    declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body = block("adc pin", _PIN)
    body += "  /* configure the adc clock */\n"
    precharge = form.get("adc_form") == "precharge"
    if multi or precharge:
        body += "  crm_adc_clock_div_set(CRM_ADC_DIV_6);\n\n"
    else:
        body += "  adc_clock_div_set(ADC_DIV_4);\n\n"
    if A == "ADC1" or not multi:
        body += block("temperature sensor VINTRV channel",
                      "  /* enable the temperature sensor and vintrv channels */\n"
                      "  adc_tempersensor_vintrv_enable(TRUE);\n")
    if A == "ADC1" and multi and form.get("adc_combine", True) and not part_line:
        body += "  /* select the combine mode */\n  adc_combine_mode_select(ADC_INDEPENDENT_MODE);\n\n"
    body += _sub(_BASE, A)
    body += _ordinary(A, multi, remap_timer)
    body += _preempted(A, multi, remap_timer)
    if not multi:
        body += _oversampling(A)
    body += _monitoring(A)
    body += interrupt_remarks(a, prefix, "adc_interrupt_enable")
    body += block("preempt_interrupt",
                  "  /* enable the preempted conversion end interrupt */\n"
                  "  //adc_interrupt_enable(%s, ADC_PCCE_INT, TRUE);\n" % A)
    body += block("voltage_monitoring_interrupt",
                  "  /* enable the voltage monitoring interrupt */\n"
                  "  //adc_interrupt_enable(%s, ADC_VMOR_INT, TRUE);\n" % A)
    if precharge:
        # The converter's input precharge, and a resolution below 12 bits.
        body += block("precharge_mode", "  /* precharge the converter's inputs */\n  adc_precharge_enable(%s, TRUE);\n" % A)
    body += "  /* enable the adc */\n  adc_enable(%s, TRUE);\n\n" % A
    body += block("adc_calibration", _sub(_CALIBRATION, A))
    if precharge:
        body += block("adc_resolution", "  adc_resolution_set(%s, ADC_RESOLUTION_12B);\n" % A)
    return function_frame(a, declarations, body)


def config_h(instance):
    return function_declaration(instance.lower())


def main_c(instance):
    return function_call(instance.lower())
