"""Timer sections: one "[#<tmr> function]" per timer of a template folder, its declaration in the
configuration header and its call in main.c.

A timer's function is built from the parts below in one fixed order; its kind says which parts it
holds. Each part is written once here and filled in with the timer's name, so every timer of every
folder shares one source per section. A kind holds exactly the sections and calls that the
emitter's chain for that kind settles, so a filled function keeps no tag line.
"""

from .text import (block as _block, fill, function_call, function_declaration, function_frame, interrupt_remarks,
                   pin_sample, section)

# Kinds. signals: the timer's pin signals (suffixes); inputs/outputs: channels with input or
# output settings; base: the counter calls ("basic" without clock division, "plain", "repetition"
# with the repetition counter); primary: "basic" (primary mode only) or "sync" (with sub-sync);
# submode: sub-mode and its inputs; ext: the external trigger input of the sub-mode; brk: break
# and dead time, "filter" with the break input filter call; switch: channels of the channel
# output switch; counter: "section" when the counter enable is a section of its own.
_GENERAL = dict(signals="CH1 CH2 CH3 CH4 EXT", decl="input output ic", submode=True, ext=True, xor=True,
                ext_clock=True, base="plain", primary="sync", inputs=4, outputs=4, switch=4,
                multi="encoder pwm hall", dma="overflow c1 c2 c3 c4 trigger", counter="section")
_ADVANCED = dict(_GENERAL, signals="CH1 CH1C CH2 CH2C CH3 CH3C CH4 EXT BRK", decl="input output ic brkdt",
                 refresh=True, base="repetition", output_enable=True, brk="plain",
                 dma="overflow c1 c2 c3 c4 hall trigger")

KINDS = {
    "basic": dict(base="basic", primary="basic", dma="overflow", counter="plain"),
    "general": _GENERAL,
    "general_plus": dict(_GENERAL, plus=True),
    "general_is3": dict(_GENERAL, plus=True, is3=True),
    "tmr5": dict(_GENERAL, signals="CH1 CH2 CH3 CH4", ext=False, ext_clock=False, switch=0, plus=True,
                 tmr5ch4=True),
    "advanced": _ADVANCED,
    "advanced_ch5": dict(_ADVANCED, ch5=True, brk="filter", switch=5),
    "two_channel": dict(signals="CH1 CH2", decl="input output ic", submode=True, base="plain", inputs=2,
                        outputs=2, multi="pwm", counter="section"),
    "two_channel_break": dict(signals="CH1 CH1C CH2 CH2C BRK", decl="input output ic brkdt", submode=True,
                              refresh=True, base="repetition", primary="sync", inputs=2, outputs=2,
                              output_enable=True, brk="filter", multi="encoder pwm",
                              dma="overflow c1 c2 hall trigger", counter="section"),
    "one_channel": dict(signals="CH1", decl="input output", base="plain", inputs=1, outputs=1,
                        counter="plain"),
    "one_channel_break": dict(signals="CH1 CH1C BRK", decl="input output brkdt", refresh=True,
                              base="repetition", inputs=1, outputs=1, output_enable=True, brk="filter",
                              dma="overflow c1", counter="plain"),
}
KINDS["one_channel_break_remap"] = dict(KINDS["one_channel_break"], input_remap=True)
# The C611/C615 timers: TMR1 with the complementary fourth channel and the break input filter, the
# switch select first in the channel output switch of TMR1, TMR3 and TMR4; TMR3 has no channel 2
# DMA request. The C618/V618 TMR1 has the break input filter.
KINDS["advanced_ch4c"] = dict(_ADVANCED, signals="CH1 CH1C CH2 CH2C CH3 CH3C CH4 CH4C EXT BRK", brk="filter",
                              switch_select=True)
KINDS["advanced_filter"] = dict(_ADVANCED, brk="filter")
KINDS["general_select"] = dict(_GENERAL, switch_select=True)
# The C574/RX574 TMR1 to TMR4: the classic forms with the switch select first.
KINDS["advanced_plain_select"] = dict(_ADVANCED, switch_select=True)
KINDS["general_plus_select"] = dict(_GENERAL, plus=True, switch_select=True)
KINDS["general_select_no_c2"] = dict(_GENERAL, switch_select=True, dma="overflow c1 c3 c4 trigger")
# The C610 timers: TMR1 with the switch select and its break input filter, TMR14 with its channel 1
# input remap and no break, TMR15 without CH2C or encoder mode, TMR15 to TMR17 without a break filter.
KINDS["advanced_select"] = dict(_ADVANCED, switch_select=True, brk="filter")
KINDS["one_channel_remap"] = dict(KINDS["one_channel"], input_remap=True)
KINDS["two_channel_break_plain"] = dict(KINDS["two_channel_break"], signals="CH1 CH1C CH2 BRK", brk="plain",
                                        multi="pwm")
KINDS["one_channel_break_plain"] = dict(KINDS["one_channel_break"], brk="plain")

# The C650/C652 timers: TMR2's trigger input through IS1 with its remap, TMR5's channel 4 input
# remap, the advanced timers with channel 5, the two- and one-channel timers without break.
KINDS["general_is1"] = dict(_GENERAL, plus=True, is1=True)
KINDS["tmr5_remap"] = dict(KINDS["tmr5"], tmr5ch4=False, ch4_remap=True)

# The op-amp family's timers: break inputs chosen among the BRKIN pin and the two comparators
# ("sources"; TMR1 has a second break with its own sources, "sources2"), input blanking on the
# capture channels of TMR3/TMR4, the external source remap, the switch source of the channel
# output switch and, on TMR1, channels 5 and 6 with the full output settings.
KINDS["advanced_brk2"] = dict(_ADVANCED, signals="CH1 CH1C CH2 CH2C CH3 CH3C CH4 CH4C EXT BRK BRK2",
                              decl="input output ic brkdt brk2 brkin", primary="sync2", ch56=True,
                              brk="sources2", switch=6, switch_source=True, ext_remap=True)
KINDS["general_blanking"] = dict(_GENERAL, decl="input output ic blk", blanking=True, switch_source=True,
                                 ext_remap=True)
KINDS["two_channel_brkin"] = dict(KINDS["two_channel_break"], decl="input output ic brkdt brkin", brk="sources")
KINDS["one_channel_brkin"] = dict(KINDS["one_channel_break"], decl="input output brkdt brkin", brk="sources")

_DECLARATIONS = [
    ("input", "tmr_input_struct", "  tmr_input_config_type  tmr_input_struct;\n"),
    ("output", "tmr_output_struct", "  tmr_output_config_type tmr_output_struct;\n"),
    ("ic", "tmr_ic_init_struct", "  tmr_input_config_type tmr_ic_init_struct;\n"),
    ("brkdt", "tmr_brkdt_struct", "  tmr_brkdt_config_type tmr_brkdt_struct;\n"),
    ("brk2", "tmr_brk2_struct", "  tmr_brk2_config_type tmr_brk2_struct;\n"),
    ("brkin", "tmr_brkin_struct", "  tmr_brkin_config_type tmr_brkin_struct;\n"),
    ("blk", "tmr_blk_init_struct", "  tmr_blk_config_type tmr_blk_init_struct;\n"),
]

_BASE_CALLS = [
    (None, "  tmr_base_init($T, 65535, 0);\n"),
    (None, "  tmr_cnt_dir_set($T, TMR_COUNT_UP);\n"),
    ("div", "  tmr_clock_source_div_set($T, TMR_CLOCK_DIV1);\n"),
    ("repetition", "  tmr_repetition_counter_set($T, 0);\n"),
    (None, "  tmr_period_buffer_enable($T, FALSE);\n"),
]

_INPUT_STRUCT_LINES = """\
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_$n;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init($T, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
"""

_CHANNEL_OUTPUT = """\
  /* configure channel $n output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config($T, TMR_SELECT_CHANNEL_$n, &tmr_output_struct);
"""

_CHANNEL5_OUTPUT = """\
  /* configure channel 5 output settings */
  tmr_output_channel_mode_select($T, TMR_SELECT_CHANNEL_5, TMR_OUTPUT_CONTROL_PWM_MODE_A);
"""

# Value, buffer and immediate output close every output channel block, the fifth included.
_CHANNEL_OUTPUT_TAIL = """\
  tmr_channel_value_set($T, TMR_SELECT_CHANNEL_$n, 0);
  tmr_output_channel_buffer_enable($T, TMR_SELECT_CHANNEL_$n, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set($T, TMR_SELECT_CHANNEL_$n, FALSE);
[/#pwm mode]
"""

_BREAK = """\
  /* configure break and dead-time settings */
  tmr_brkdt_struct.brk_enable = FALSE;
  tmr_brkdt_struct.auto_output_enable = FALSE;
  tmr_brkdt_struct.brk_polarity = TMR_BRK_INPUT_ACTIVE_HIGH;
  tmr_brkdt_struct.fcsoen_state = FALSE;
  tmr_brkdt_struct.fcsodis_state = FALSE;
  tmr_brkdt_struct.wp_level = TMR_WP_OFF;
  tmr_brkdt_struct.deadtime = 0;
  tmr_brkdt_config($T, &tmr_brkdt_struct);
"""

# One break input source: the break it feeds ($b: 1 or 2), its source and its polarity.
_BREAK_SOURCE = """\
  /* break $b input from $what */
  tmr_brkin_default_para_init(&tmr_brkin_struct);
  tmr_brkin_struct.source = $src;
  tmr_brkin_struct.polarity = TMR_BRKIN_POLARITY_HIGH;
  tmr_brkin_struct.enable = TRUE;
  tmr_brk_input_config($T, TMR_BRK_SELECT_$b, &tmr_brkin_struct);
"""

_BREAK_SOURCES = [
    ("brk%sin select", "the brkin pin", "TMR_BRKIN_SOURCE_PIN"),
    ("brk%scmp1 select", "comparator 1", "TMR_BRKIN_SOURCE_CMP1"),
    ("brk%scmp2 select", "comparator 2", "TMR_BRKIN_SOURCE_CMP2"),
]

_BREAK2 = """\
  /* configure break 2 settings */
  tmr_brk2_struct.brk2_enable = FALSE;
  tmr_brk2_struct.brk2_filter = 0;
  tmr_brk2_struct.brk2_polarity = TMR_BRK2_INPUT_ACTIVE_HIGH;
  tmr_brk2_config($T, &tmr_brk2_struct);
"""

_BLANKING = """\
  tmr_blk_init_struct.blk_channel = TMR_SELECT_CHANNEL_$n;
  tmr_blk_init_struct.blk_enable = TRUE;
  tmr_blk_init_struct.input_blk_state = TMR_INPUT_BLK_STATE_LOW;
  tmr_blk_init_struct.blk_source_select = TMR_BLK_SOURCE_CMP1;
  tmr_blk_init_struct.blk_source_polarity = TMR_BLK_POLARITY_HIGH;
  tmr_input_channel_blk_config($T, &tmr_blk_init_struct);
"""

_PWM_INPUT_CHANNEL = """\
  /* configure pwm input with ch$n */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_$n;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config($T, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
"""

_HALL = """\
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init($T, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select($T, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select($T, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select($T, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config($T, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set($T, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set($T, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable($T, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select($T, TMR_PRIMARY_SEL_C2ORAW);
"""

_DMA = [
    ("overflow", "dma_overflow", "overflow", "TMR_OVERFLOW_DMA_REQUEST"),
    ("c1", "dma_c1", "ch1", "TMR_C1_DMA_REQUEST"),
    ("c2", "dma_c2", "ch2", "TMR_C2_DMA_REQUEST"),
    ("c3", "dma_c3", "ch3", "TMR_C3_DMA_REQUEST"),
    ("c4", "dma_c4", "ch4", "TMR_C4_DMA_REQUEST"),
    ("hall", "dma_hall", "hall", "TMR_HALL_DMA_REQUEST"),
    ("trigger", "dma_trigger", "trigger", "TMR_TRIGGER_DMA_REQUEST"),
]

def _kind(name):
    k = dict(signals="", decl="", submode=False, ext=False, xor=False, ext_clock=False, refresh=False,
             base="plain", primary=None, inputs=0, outputs=0, ch5=False, ch56=False, output_enable=False,
             brk=None, switch=0, switch_source=False, ext_remap=False, blanking=False, multi="", dma="",
             counter="plain", plus=False, is3=False, is1=False, tmr5ch4=False, input_remap=False,
             switch_select=False, ch4_remap=False)
    k.update(KINDS[name])
    return k


def _declarations(k):
    pins = bool(k["signals"])
    text = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n") if pins else ""
    for key, tag, line in _DECLARATIONS:
        if key in k["decl"].split():
            # The break-source form's structures follow the break structure without a blank line:
            # their emitters drop them with their one line end.
            text += (section if key in ("brk2", "brkin", "blk") else _block)(tag, line)
    if pins:
        text += _block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    return text


def _pins(k, form, T):
    if not k["signals"]:
        return ""
    if form["remap"]:
        text = section("tmr pin", pin_sample("tmr", form))
        text += _block("gpio gmux", "  gpio_pin_remap_config(%s_GMUX_0001, TRUE);\n" % T)
    elif form.get("timer_pins") == "repeated" or T in form.get("timer_pins", ()):
        # One block copied per pin of the timer, in pin order: every timer of the form, or the
        # timers the form names.
        text = _block("tmr pin", pin_sample("tmr", form))
    else:
        text = ""
        for suffix in k["signals"].split():
            text += _block(suffix.lower() + " pin", pin_sample(suffix, form))
    if k["tmr5ch4"]:
        text += _block("tmr5ch4 gmux", "  gpio_pin_remap_config(TMR5CH4_MUX, TRUE);\n")
    return text


def _counter(k, T, listed):
    text = "  /* configure counter settings */\n"
    calls = _BASE_CALLS[1:] + _BASE_CALLS[:1] if listed else _BASE_CALLS
    for need, line in calls:
        if need == "div" and k["base"] == "basic":
            continue
        if need == "repetition" and k["base"] != "repetition":
            continue
        text += fill(line, T=T)
    text += "\n"
    if k["primary"]:
        text += "  /* configure primary mode settings */\n"
        if k["primary"] in ("sync", "sync2"):
            text += "  tmr_sub_sync_mode_set(%s, FALSE);\n" % T
        text += "  tmr_primary_mode_select(%s, TMR_PRIMARY_SEL_RESET);\n" % T
        if k["primary"] == "sync2":
            text += "  tmr_primary_mode2_select(%s, TMR_PRIMARY_SEL_RESET);\n" % T
        text += "\n"
    return text


def _submode(k, T):
    text = ""
    if k["plus"]:
        text += _block("enable plus mode", "  /* configure plus mode */\n  tmr_32_bit_function_enable(%s, TRUE);\n" % T)
    if k["ext_clock"]:
        text += _block("external clock mode b settings",
                       "  /* configure external clock mode b settings */\n"
                       "  tmr_external_clock_mode2_config(%s, TMR_ES_FREQUENCY_DIV_1, "
                       "TMR_ES_POLARITY_NON_INVERTED, 0);\n" % T)
    if not k["submode"]:
        return text
    text += _block("sub-mode", "  /* configure sub-mode */\n  tmr_sub_mode_select(%s, TMR_SUB_MODE_DIABLE);\n" % T)
    body = "  /* configure sub-mode input */\n  tmr_trigger_input_select(%s, TMR_SUB_INPUT_SEL_IS0);\n" % T
    if k["is3"]:
        body += section("is3 otghs", "  tmr_iremap_config(%s, TMR2_OTG_HS_SOF);\n" % T)
    if k["is1"]:
        body += section("is1 input", "  tmr_iremap_config(%s, TMR2_TMR8TRGOUT_TMR5_GPIO);\n" % T)
    text += _block("sub-mode input", body)
    if k["ext"]:
        text += _block("sub-mode input ext",
                       "  /* configure external signal input */\n"
                       "  tmr_external_clock_config(%s, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);\n" % T)
    for tag, n in (("c1inc", 1), ("c1df1", 1), ("c2df2", 2)):
        text += _block("sub-mode input " + tag, "  /* configure sub-mode input %s */\n" % tag
                       + fill(_INPUT_STRUCT_LINES, T=T, n=n))
    return text


def _features(k, T):
    text = ""
    if k["xor"]:
        text += _block("enable xor", "  /* configure xor */\n"
                       "  tmr_channel1_input_select(%s, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);\n" % T)
    text += _block("enable one cycle mode", "  /* configure one cycle mode */\n"
                   "  tmr_one_cycle_mode_enable(%s, TRUE);\n" % T)
    if k["refresh"]:
        text += _block("enable channel control bit refresh", "  /* configure channel control bit refresh */\n"
                       "  tmr_hall_select(%s, TRUE);\n" % T)
        text += _block("enable channel buffer", "  /* configure channel buffer*/\n"
                       "  tmr_channel_buffer_enable(%s, TRUE);\n" % T)
    text += _block("overflow event", "  /* configure overflow event */\n"
                   + section("overflow event disable", "  tmr_overflow_event_disable(%s, FALSE);\n" % T)
                   + section("overflow request source", "  tmr_overflow_request_source_set(%s, FALSE);\n" % T))
    return text


def _channels(k, T):
    text = ""
    for n in range(1, k["inputs"] + 1):
        body = "  /* configure channel %d input settings */\n" % n
        if k["blanking"]:
            body += section("blanking settings", fill(_BLANKING, T=T, n=n))
        body += fill(_INPUT_STRUCT_LINES, T=T, n=n)
        if n == 1 and k["input_remap"]:
            body += section("channel 1 input remap", "  tmr_iremap_config(%s, %s_ERTCCLK);\n" % (T, T))
        if n == 4 and k["ch4_remap"]:
            body += section("channel 4 input remap", "  tmr_iremap_config(%s, TMR2_PTP_TMR5_LICK);\n" % T)
        text += _block("channel %d input settings" % n, body)
    for n in range(1, k["outputs"] + 1):
        text += _block("channel %d output settings" % n,
                       fill(_CHANNEL_OUTPUT + _CHANNEL_OUTPUT_TAIL, T=T, n=n))
    if k["ch5"]:
        text += _block("channel 5 output settings", fill(_CHANNEL5_OUTPUT + _CHANNEL_OUTPUT_TAIL, T=T, n=5))
    if k["ch56"]:
        for n in (5, 6):
            text += _block("channel %d output settings" % n, fill(_CHANNEL_OUTPUT + _CHANNEL_OUTPUT_TAIL, T=T, n=n))
    return text


def _break_sources(T, b):
    text = ""
    for tag, what, source in _BREAK_SOURCES:
        body = fill(_BREAK_SOURCE, T=T, b=b, what=what, src=source)
        if "in select" in tag:
            body += "  tmr_brk_bidir_enable(%s, TMR_BRK_SELECT_%s, FALSE);\n" % (T, b)
        text += section(tag % ("" if b == "1" else "2"), body)
    return text


def _outputs(k, T, listed):
    text = _break(k, T) if listed else ""
    if k["ext_remap"]:
        text += _block("ext_remap_selection", "  /* configure external source remap */\n"
                       "  tmr_external_source_select(%s, TMR_EXT_SOURCE_PIN);\n" % T)
    if k["switch"]:
        body = "  /* configure channel output switch */\n"
        if k["switch_select"]:
            body += section("output_channel_switch_select",
                            "  tmr_output_channel_switch_select(%s, TMR_CH_SWITCH_SELECT_CXORAW_OFF);\n" % T)
        if k["switch_source"]:
            body += section("switch_source", "  tmr_coraw_clear_set(%s, TMR_CORAW_CLR_EXT);\n" % T)
        for n in range(1, k["switch"] + 1):
            body += section("output_channel%d_switch_set" % n,
                            "  tmr_output_channel_switch_set(%s, TMR_SELECT_CHANNEL_%d, TRUE);\n" % (T, n))
        body += section("switch select ext", "  tmr_external_clock_config(%s, TMR_ES_FREQUENCY_DIV_1, "
                                             "TMR_ES_POLARITY_NON_INVERTED, 0);\n" % T)
        text += _block("channel output switch", body)
    if listed:
        return text
    return text + _output_enable(k, T) + _break(k, T)


def _output_enable(k, T):
    if not k["output_enable"]:
        return ""
    return _block("tmr_output_enable", "  /* enable tmr output */\n  tmr_output_enable(%s, TRUE);\n" % T)


def _break(k, T):
    text = ""
    if k["brk"]:
        body = fill(_BREAK, T=T)
        if k["brk"] in ("filter", "sources", "sources2"):
            body += "  tmr_brk_filter_value_set(%s, 0);\n" % T
        if k["brk"] in ("sources", "sources2"):
            body += _break_sources(T, "1")
        if k["brk"] == "sources2":
            body += section("break2 settings", fill(_BREAK2, T=T)) + _break_sources(T, "2")
        text += _block("break and dead-time settings", body)
    return text


def _multi(k, T):
    text = ""
    modes = k["multi"].split()
    if "encoder" in modes:
        body = "  /* configure encoder mode */\n"
        for n in (1, 2):
            body += section("ch%d" % n, fill(_INPUT_STRUCT_LINES, T=T, n=n))
        body += ("  tmr_encoder_mode_config(%s, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, "
                 "TMR_INPUT_RISING_EDGE);\n" % T)
        text += _block("encoder mode", body)
    if "pwm" in modes:
        body = ""
        for n in (1, 2):
            body += section("ch%d" % n, fill(_PWM_INPUT_CHANNEL, T=T, n=n))
        body += "  tmr_trigger_input_select(%s, TMR_SUB_INPUT_SEL_C2DF2);\n" % T
        body += "  tmr_sub_mode_select(%s, TMR_SUB_RESET_MODE);\n" % T
        text += _block("pwm input with ch1 ch2", body)
    if "hall" in modes:
        text += _block("hall mode", fill(_HALL, T=T))
    return text


def _dma(k, T):
    wanted = k["dma"].split()
    text = ""
    for key, tag, comment, request in _DMA:
        if key in wanted:
            text += section(tag, "  /* configure dma %s */\n  tmr_dma_request_enable(%s, %s, TRUE);\n"
                            % (comment, T, request))
    return text + "\n" if text else ""


def config_c(instance, kind, prefix, form):
    k = _kind(kind)
    T, t = instance, instance.lower()
    # The op-amp and C610 folders lay a timer out as their tables give it: the counter calls with
    # tmr_base_init last, the break before the channel output switch, the output and counter
    # enables after the DMA requests and before the interrupt remarks. Basic timers keep one form.
    listed = form.get("timer_layout") == "listed" and k["base"] != "basic"
    body = _pins(k, form, T)
    body += _counter(k, T, listed)
    body += _submode(k, T)
    body += _features(k, T)
    body += _channels(k, T)
    body += _outputs(k, T, listed)
    body += _multi(k, T)
    body += _dma(k, T)
    remarks = interrupt_remarks(t, prefix, "tmr_interrupt_enable")
    counter = "  /* enable %s */\n  tmr_counter_enable(%s, TRUE);\n" % (t, T)
    counter = _block("tmr_counter_enable", counter) if k["counter"] == "section" else counter + "\n"
    body += _output_enable(k, T) + counter + remarks if listed else remarks + counter
    return function_frame(t, _declarations(k), body)


def config_h(instance):
    return function_declaration(instance.lower())


def main_c(instance):
    return function_call(instance.lower())
