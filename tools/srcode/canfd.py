"""CAN sections of the folders whose controllers have the CAN FD data phase (C611/C615, C68x,
D240/D244).

The function follows the controller's set-up order: pins, the kernel clock, the reset mode held
through the bit time and the filters, the base settings, time stamping, time-triggered CAN, the
transceiver standby and the interrupt hints. The three "fd_param" blocks hold what only the FD chips
have: the data-phase bit time, the ISO mode call and the FD filter fields; the emitter drops them for
a chip without FD. "[#Enable_Filter]" holds the code of filter 0, repeated per enabled filter;
"[#Enable_Filter_Set]" one enable line.
"""

from .text import PIN_BODY, PIN_MUX_LINE, block, fill, function_frame, interrupt_remarks, section

# A pin's sample set-up with the multiplexer call first, named by the controller and its pin.
_PIN = "  /* configure the $C $name pin */\n" + PIN_MUX_LINE + PIN_BODY

_CLOCK = """\
  /* configure the can clock source */
  crm_can_clock_select(CRM_$C, CRM_CAN_CLOCK_SOURCE_HEXT);

  /* hold the controller in reset while its bit time and filters are set */
  can_software_reset($C, TRUE);

"""

_BITTIME = """\
  /* configure the bit time */
  can_bittime_default_para_init(&can_bittime_struct);
  /* nominal bit rate = can clock / (bittime_div * (ac_bts1_size + ac_bts2_size)) */
  can_bittime_struct.bittime_div = 2;
  can_bittime_struct.ac_bts1_size = 12;
  can_bittime_struct.ac_bts2_size = 4;
  can_bittime_struct.ac_rsaw_size = 4;
"""

# $sp: the blanks before the first "=" of the data phase, as the family's emitter writes them.
_FD_BITTIME = """\
  /* data bit rate = can clock / (bittime_div * (fd_bts1_size + fd_bts2_size)) */
  can_bittime_struct.fd_bts1_size$sp= 6;
  can_bittime_struct.fd_bts2_size = 2;
  can_bittime_struct.fd_rsaw_size = 2;
  can_bittime_struct.fd_ssp_offset = 7;
"""

_ISO = """\
  /* frames in the CAN FD protocol of ISO 11898-1:2015 */
  can_fd_iso_mode_enable($C, TRUE);
"""

_FILTER = """\
  /*can_filter_0_config-----------------------------------------------------------*/
  can_filter_default_para_init(&can_filter_struct);
  can_filter_struct.mask_para.id_type = FALSE;
  can_filter_struct.code_para.id_type = CAN_ID_STANDARD;
  can_filter_struct.mask_para.id = 0x7FF;
  can_filter_struct.code_para.id = 0x0;
  can_filter_struct.mask_para.data_length = 0xF;
  can_filter_struct.code_para.data_length = 0;
  can_filter_struct.mask_para.frame_type = TRUE;
  can_filter_struct.code_para.frame_type = CAN_FRAME_DATA;
  can_filter_struct.mask_para.recv_frame = TRUE;
  can_filter_struct.code_para.recv_frame = CAN_RECV_NORMAL;
"""

_FD_FILTER = """\
  can_filter_struct.mask_para.fd_format = TRUE;
  can_filter_struct.code_para.fd_format = CAN_FORMAT_CLASSIC;
  can_filter_struct.mask_para.fd_rate_switch = TRUE;
  can_filter_struct.code_para.fd_rate_switch = CAN_BRS_OFF;
  can_filter_struct.mask_para.fd_error_state = TRUE;
  can_filter_struct.code_para.fd_error_state = CAN_ESI_ACTIVE;
"""

_RELEASE = """\
  /* leave the reset mode */
  can_software_reset($C, FALSE);
"""

# The overflow call stands without its semicolon: the emitter's rewrite completes the statement.
_SETTINGS = """\
  /* configure the base settings */
  can_retransmission_limit_set($C, CAN_RE_TRANS_TIMES_UNLIMIT);
  can_rearbitration_limit_set($C, CAN_RE_ARBI_TIMES_UNLIMIT);
  can_mode_set($C, CAN_MODE_COMMUNICATE);
  can_stb_transmit_mode_set($C, CAN_STB_TRANSMIT_BY_FIFO);
  can_rxbuf_warning_set($C, 3);
  can_rxbuf_overflow_mode_set($C, CAN_RXBUF_OVERFLOW_BE_OVWR)
  can_error_warning_set($C, 10);
  can_restricted_operation_enable($C, FALSE);
  can_receive_all_enable($C, FALSE);

"""

_TIMESTAMP = """\
  /* time stamp of the frames */
  can_timestamp_position_set($C, CAN_TIMESTAMP_AT_SOF);
  can_timestamp_enable($C, TRUE);
  scfg_can_timestamp_source_set(SCFG_$C, SCFG_CAN_TIMESTAMP_TMR3);
"""

_TTCAN = """\
  /* reference message of the time-triggered communication */
  can_ttcan_ref_message_set($C, CAN_ID_EXTENDED, 0x1FFFFFFF);
  /* transmit buffer of the triggered frames */
  can_ttcan_txbuf_enable($C, TRUE);
  /* divider of the cycle timer */
  can_ttcan_timer_div_set($C, CAN_TTCAN_TIMER_DIV_8);
  /* start the time-triggered communication */
  can_ttcan_enable($C, TRUE);
"""

# Interrupt hints by the NVIC entry they follow, each with the sources the user may enable.
_INTERRUPTS = [
    ("RX", "receive", "CAN_RAFIE_INT|CAN_RFIE_INT|CAN_ROIE_INT|CAN_RIE_INT"),
    ("TX", "transmit", "CAN_TSIE_INT|CAN_TPIE_INT|CAN_AIE_INT|CAN_ALIE_INT"),
    ("ERR", "error", "CAN_BEIE_INT|CAN_EIE_INT|CAN_EPIE_INT"),
    ("STAT", "status", "CAN_TTIE_INT|CAN_TEIE_INT|CAN_WTIE_INT"),
]


def config_c(instance, prefix, form):
    C, t = instance, instance.lower()
    # The blocks of what only the FD chips have: "fd_param_<n>" (C68x) or the folder's own name.
    fd = form.get("can_fd_tag", "fd_param")
    # "CANn" stands for the controller in the C68x blocks; the others name it ("can_irq_named").
    irq_name = instance if form.get("can_irq_named", False) else "CANn"
    sp = " " if form.get("can_fd_bts1_single_blank", False) else "  "
    body = "  gpio_default_para_init(&gpio_init_struct);\n\n"
    for name in ("TX", "RX", "STB"):
        body += section(name.lower() + " pin", fill(_PIN, C=C, name=name, drive=form["drive"])) + "\n"
    body += fill(_CLOCK, C=C)
    body += fill(_BITTIME, C=C) + section(fd + "_1", fill(_FD_BITTIME, sp=sp))
    body += "  can_bittime_set(%s, &can_bittime_struct);\n\n" % C
    body += section(fd + "_2", fill(_ISO, C=C))
    body += section("Enable_Filter", _FILTER + section(fd + "_3", _FD_FILTER)
                    + "  can_filter_set(%s, CAN_FILTER_NUM_0, &can_filter_struct);\n" % C) + "\n"
    body += fill(_RELEASE, C=C)
    body += block("Enable_Filter_Set", "  can_filter_enable(%s, CAN_FILTER_NUM_0, TRUE);\n" % C)
    body += fill(_SETTINGS, C=C)
    body += block("Timestamp", fill(_TIMESTAMP, C=C))
    body += block("Enable_TTCAN", fill(_TTCAN, C=C))
    body += block("Transceiver_standby_mode", "  can_standby_mode_enable(%s, TRUE);\n" % C)
    body += interrupt_remarks(t, prefix, "can_interrupt_enable")
    for irq, what, flags in _INTERRUPTS:
        body += section("interrupt %s_%s_IRQ" % (irq_name, irq),
                        "  /* %s interrupt sources */\n  //can_interrupt_enable(%s, %s, TRUE);\n" % (what, C, flags))
    body += "\n"
    declarations = "  gpio_init_type gpio_init_struct;\n  can_bittime_type can_bittime_struct;\n"
    declarations += section("have_filter", "  can_filter_config_type can_filter_struct;\n") + "\n"
    return function_frame(t, declarations, body)
