"""CAN sections of the folders whose controllers have the CAN FD data phase (the C68x form).

The three "fd_param" blocks hold what only the FD chips have: the data-phase bit time, the ISO
mode call and the FD filter fields; the emitter drops them for a chip without FD. "[#Enable_Filter]"
holds the code of filter 0, repeated per enabled filter; "[#Enable_Filter_Set]" one enable line.
"""

from .text import block, fill, function_frame, interrupt_remarks, pin_sample, section

_SETTINGS = """\
  /* configure the can clock source */
  crm_can_clock_select(CRM_$C, CRM_CAN_CLOCK_SOURCE_PCLK);

  /* configure can controller settings */
  can_reset($C);
"""

_SETTINGS_2 = """\
  can_retransmission_limit_set($C, CAN_RE_TRANS_TIMES_UNLIMIT);
  can_rearbitration_limit_set($C, CAN_RE_ARBI_TIMES_UNLIMIT);
  can_mode_set($C, CAN_MODE_COMMUNICATE);
  can_stb_transmit_mode_set($C, CAN_STB_TRANSMIT_BY_FIFO);
  can_rxbuf_warning_set($C, 3);
  can_rxbuf_overflow_mode_set($C, CAN_RXBUF_OVERFLOW_BE_OVWRITTEN);
  can_error_warning_set($C, 7);
  can_restricted_operation_enable($C, FALSE);
  can_receive_all_enable($C, FALSE);

  /* configure can bit time, nominal bit rate = can clock / (bittime_div * (ac_bts1_size + ac_bts2_size)) */
  can_bittime_default_para_init(&can_bittime_struct);
  can_bittime_struct.bittime_div = 1;
  can_bittime_struct.ac_bts1_size = 31;
  can_bittime_struct.ac_bts2_size = 8;
  can_bittime_struct.ac_rsaw_size = 8;
"""

_FD_BITTIME = """\
  /* data bit rate = can clock / (bittime_div * (fd_bts1_size + fd_bts2_size)) */
  can_bittime_struct.fd_bts1_size  = 7;
  can_bittime_struct.fd_bts2_size = 2;
  can_bittime_struct.fd_rsaw_size = 2;
  can_bittime_struct.fd_ssp_offset = 8;
"""

_TIMESTAMP = """\
  can_timestamp_position_set($C, CAN_TIMESTAMP_AT_SOF);
  scfg_can_timestamp_source_set($C, SCFG_CAN_TIMESTAMP_TMR3);
  can_timestamp_enable($C, TRUE);
"""

_FILTER = """\
  /*can_filter_0_config-----------------------------------------------------------*/
  can_filter_default_para_init(&can_filter_struct);
  can_filter_struct.code_para.id = 0x00000000;
  can_filter_struct.code_para.id_type = CAN_ID_STANDARD;
  can_filter_struct.code_para.data_length = 0;
  can_filter_struct.code_para.frame_type = CAN_FRAME_DATA;
  can_filter_struct.code_para.recv_frame = CAN_RECV_ALL;
  can_filter_struct.mask_para.id = 0x1FFFFFFF;
  can_filter_struct.mask_para.id_type = TRUE;
  can_filter_struct.mask_para.data_length = 0xF;
  can_filter_struct.mask_para.frame_type = TRUE;
  can_filter_struct.mask_para.recv_frame = TRUE;
"""

_FD_FILTER = """\
  can_filter_struct.code_para.fd_format = CAN_FORMAT_CLASSIC;
  can_filter_struct.code_para.fd_rate_switch = CAN_BRS_OFF;
  can_filter_struct.code_para.fd_error_state = CAN_ESI_ACTIVE;
  can_filter_struct.mask_para.fd_format = TRUE;
  can_filter_struct.mask_para.fd_rate_switch = TRUE;
  can_filter_struct.mask_para.fd_error_state = TRUE;
"""

_TTCAN = """\
  can_ttcan_ref_message_set($C, CAN_TTCAN_REF_ID_STANDARD, 0x0);
  can_ttcan_txbuf_enable($C, CAN_TTCAN_TXBUF_MODE_NORMAL);
  can_ttcan_timer_div_set($C, CAN_TTCAN_TIMER_DIV_1);
  can_ttcan_enable($C, TRUE);
"""

# Interrupt blocks by the NVIC entry they follow, and the driver flag each sample enables.
# "CANn" stands for the controller in the C68x blocks; the C611/C615 blocks name it ("can_irq_named").
_INTERRUPTS = [
    ("RX", "CAN_RIE_INT"),
    ("TX", "CAN_TPIE_INT"),
    ("ERR", "CAN_EIE_INT"),
    ("STAT", "CAN_BEIE_INT"),
]


def config_c(instance, prefix, form):
    C, t = instance, instance.lower()
    # The blocks of what only the FD chips have: "fd_param_<n>" (C68x) or the folder's own name.
    fd = form.get("can_fd_tag", "fd_param")
    irq_name = instance if form.get("can_irq_named", False) else "CANn"
    body = ""
    for name in ("TX", "RX", "STB"):
        body += section(name.lower() + " pin", pin_sample(name, form)) + "\n"
    body += fill(_SETTINGS, C=C)
    body += section(fd + "_2", "  can_fd_iso_mode_enable(%s, TRUE);\n" % C)
    body += fill(_SETTINGS_2, C=C)
    body += section(fd + "_1", _FD_BITTIME)
    body += "  can_bittime_set(%s, &can_bittime_struct);\n\n" % C
    body += block("Timestamp", fill(_TIMESTAMP, C=C))
    # The op-amp family's sample filter passes standard identifiers.
    sample = _FILTER
    if form.get("can_filter_ids"):
        code, mask = form["can_filter_ids"]
        sample = sample.replace("code_para.id = 0x00000000;", "code_para.id = %s;" % code)
        sample = sample.replace("mask_para.id = 0x1FFFFFFF;", "mask_para.id = %s;" % mask)
    body += section("Enable_Filter", sample + section(fd + "_3", _FD_FILTER)
                    + "  can_filter_set(%s, CAN_FILTER_NUM_0, &can_filter_struct);\n" % C)
    body += block("Enable_Filter_Set", "  can_filter_enable(%s, CAN_FILTER_NUM_0, TRUE);\n" % C)
    body += block("Enable_TTCAN", fill(_TTCAN, C=C))
    body += block("Transceiver_standby_mode", "  can_standby_mode_enable(%s, TRUE);\n" % C)
    body += interrupt_remarks(t, prefix, "can_interrupt_enable")
    for irq, flag in _INTERRUPTS:
        body += section("interrupt %s_%s_IRQ" % (irq_name, irq), "  can_interrupt_enable(%s, %s, TRUE);\n" % (C, flag))
    body += "\n"
    declarations = "  gpio_init_type gpio_init_struct;\n  can_bittime_type can_bittime_struct;\n"
    declarations += section("have_filter", "  can_filter_config_type can_filter_struct;\n")
    declarations += "\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    return function_frame(t, declarations, body)
