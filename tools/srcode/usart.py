"""USART and UART sections: "[#<usart> function]" of the configuration source, its declaration
in the configuration header and its call, with the printf remark, in main.c.

The multiplexer form (C512) holds the DE pin, the ID-bit line of the receiver mute, a receiver
timeout at the head of the smartcard block, RS-485, Modbus and the line settings; the remap form
(C536E) has a remap section instead and none of those extras, as its emitter chain expects. A
folder's "usart_form" trims the multiplexer form to its family's chain: "c611" has no ID-bit line
and no MSB-first line (nor has "c610"), "c620" no Modbus, no receiver timeout and of the line settings the pin swap
alone; "c618" selects the clock of USART1 to USART3; "c610" has neither Modbus nor RS-485 nor the receiver
timeout, and of the line settings the pin swap alone.
"""

from .text import block, fill, function_declaration, function_frame, interrupt_remarks, pin_sample, section

_PRINTF = """\
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
"""

_HEAD = """\
  /* configure param */
  usart_init($U, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable($U, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable($U, TRUE);
[/#data direction receive]
  usart_parity_selection_config($U, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config($U, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable($U, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select($U, TRUE);
[/#half duplex]
"""

_RECEIVER_TIMEOUT = """\
[#receiver_timeout]
  usart_receiver_timeout_value_set($U, 0);
  usart_receiver_timeout_detection_enable($U, TRUE);
[/#receiver_timeout]
"""

_IRDA_LIN = """\
[#irda]
  usart_irda_low_power_enable($U, FALSE);
  usart_irda_smartcard_division_set($U, 1);
  usart_irda_mode_enable($U, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set($U, USART_BREAK_10BITS);
  usart_lin_mode_enable($U, TRUE);
[/#lin]
"""

_SMARTCARD_CALLS = """\
  usart_smartcard_guard_time_set($U, 0);
  usart_smartcard_nack_set($U, FALSE);
  usart_irda_smartcard_division_set($U, 1);
  usart_smartcard_mode_enable($U, TRUE);
"""

# The empty line that opens "[#modbus]" is what stays of the block when both detections are off.
# The block follows the mode blocks, which a Modbus port has removed, so no second blank line
# comes before it.
_MODBUS_RS485 = """\
[#modbus]

${timeout}[#charactermatch]
  usart_id_bit_num_set($U, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set($U, 0);
  /* usart_interrupt_enable($U, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
[#rs485]
  usart_de_polarity_set($U, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config($U, 0, 0);
  usart_rs485_mode_enable($U, TRUE);
[/#rs485]
"""

_DMA = """\
[#dma transmitter]
  usart_dma_transmitter_enable($U, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable($U, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set($U, USART_HARDWARE_FLOW_NONE);

"""


# Each line stays only when its setting is on; the template writes them switched on.
_LINE_SETTINGS = """\
  usart_transmit_receive_pin_swap($U, TRUE);
  usart_msb_transmit_first_enable($U, TRUE);
  usart_dt_polarity_reverse($U, TRUE);
  usart_transmit_pin_polarity_reverse($U, TRUE);
  usart_receive_pin_polarity_reverse($U, TRUE);

"""


def _receiver_mute(U, form):
    body = "  usart_wakeup_mode_set(%s, USART_WAKEUP_BY_IDLE_FRAME);\n" % U
    if not form["remap"] and form.get("usart_form") not in ("c611", "c610"):
        body += "  usart_id_bit_num_set(%s, USART_ID_FIXED_4_BIT);\n" % U
    body += "  usart_wakeup_id_set(%s, 0);\n  usart_receiver_mute_enable(%s, TRUE);\n" % (U, U)
    return section("receiver mute", body)


def config_c(instance, prefix, form):
    U, t = instance, instance.lower()
    style = form.get("usart_form")
    pins = ["TX", "RX", "CTS", "RTS", "CK"] + ([] if form["remap"] or style == "c610" else ["DE"])
    body = section("uart_printf", _PRINTF)
    if U in form.get("usart_clock_select", ()):
        # The port's own clock selector; the emitter writes the clock page's source.
        body += "  crm_usart_clock_select(CRM_%s, CRM_USART_CLOCK_SOURCE_PCLK);\n\n" % U
    for name in pins:
        body += section(name.lower() + " pin", pin_sample(name, form)) + "\n"
    if form["remap"]:
        body += block("gpio gmux", "  gpio_pin_remap_config(%s_GMUX_0001, TRUE);\n" % U)
    if style == "c618" and U in ("USART1", "USART2", "USART3"):
        body += "  /* select the %s clock */\n  crm_usart_clock_select(CRM_%s, CRM_USART_CLOCK_SOURCE_PCLK);\n\n" % (t, U)
    body += fill(_HEAD, U=U)
    body += _receiver_mute(U, form)
    body += fill(_IRDA_LIN, U=U)
    timeout = "" if form["remap"] or style in ("c620", "c610") else fill(_RECEIVER_TIMEOUT, U=U)
    body += section("smartcard", timeout + fill(_SMARTCARD_CALLS, U=U))
    if not form["remap"] and style != "c610":
        modbus = fill(_MODBUS_RS485, U=U, timeout=fill(_RECEIVER_TIMEOUT, U=U))
        if style == "c620":
            modbus = modbus[modbus.index("[#rs485]"):]
        body += modbus
    body += fill(_DMA, U=U)
    if not form["remap"]:
        lines = fill(_LINE_SETTINGS, U=U)
        if style in ("c620", "c610"):
            lines = lines.splitlines(True)[0] + "\n"
        elif style == "c611":
            lines = "".join(line for line in lines.splitlines(True) if "msb" not in line)
        body += lines
    body += interrupt_remarks(t, prefix, "usart_interrupt_enable")
    body += "  usart_enable(%s, TRUE);\n\n" % U
    declarations = "  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    return function_frame(t, declarations, body)


def config_h(instance):
    return function_declaration(instance.lower())


def main_c(instance):
    t = instance.lower()
    body = section("uart_printf", "  /* %s already supports printf. */\n" % t)
    body += "  /* init %s function. */\n  fb_%s_init();\n" % (t, t)
    return section("%s function" % t, body) + "\n"
