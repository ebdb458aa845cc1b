"""Classic CAN sections of the configuration source.

The filter block "[#Enable_Filter]" holds the code of filter 0; the emitter repeats it per enabled
filter and keeps one frame block, in it one identifier block and in that one mode block. The
placeholders ID1_VALUE ... MASK2_VALUE are replaced by the filter's values.
"""

from .text import block, fill, function_frame, interrupt_remarks, pin_sample, section

_BASE = """\
  /* configure can base parameters */
  can_default_para_init(&can_base_struct);
  can_base_struct.mode_selection = CAN_MODE_COMMUNICATE;
  can_base_struct.ttc_enable = FALSE;
  can_base_struct.aebo_enable = TRUE;
  can_base_struct.aed_enable = TRUE;
  can_base_struct.prsf_enable = FALSE;
  can_base_struct.mdrsel_selection = CAN_DISCARDING_FIRST_RECEIVED;
  can_base_struct.mmssr_selection = CAN_SENDING_BY_ID;
  can_base_init($C, &can_base_struct);

  /* configure can baudrate, baudrate = pclk / (baudrate_div * (1 + bts1_size + bts2_size)) */
  can_baudrate_struct.baudrate_div = 12; /*value: 1~0xFFF*/
  can_baudrate_struct.rsaw_size = CAN_RSAW_1TQ; /*value: 1~4*/
  can_baudrate_struct.bts1_size = CAN_BTS1_8TQ; /*value: 1~16*/
  can_baudrate_struct.bts2_size = CAN_BTS2_3TQ; /*value: 1~8*/
  can_baudrate_set($C, &can_baudrate_struct);

"""

# Frame blocks and the flags each adds to the identifier and mask words: the standard data frame
# sets the remote-frame bit of the masks only, the remote frames set it everywhere.
_FRAMES = [
    ("Data_Remote_frame", "Data/Remote frame", dict(std_id="", std_mask="", ext_id="", ext_mask="")),
    ("Data_frame", "Data frame", dict(std_id="", std_mask=" | 0x10", ext_id="", ext_mask=" | 0x02")),
    ("Remote_frame", "Remote frame", dict(std_id=" | 0x10", std_mask=" | 0x10", ext_id=" | 0x02",
                                          ext_mask=" | 0x02")),
]

_STANDARD_WORDS = "$comment  can_filter_init_struct.filter_id_high = $h;\n" \
                  "  can_filter_init_struct.filter_id_low = $l;\n" \
                  "  can_filter_init_struct.filter_mask_high = $mh;\n" \
                  "  can_filter_init_struct.filter_mask_low = $ml;\n"


def _standard(value, flag):
    return "(%s << 5)%s" % (value, flag) if flag else "%s << 5" % value


def _extended_high(value):
    return "((%s << 3) >> 16) & 0xFFFF" % value


def _extended_low(value, flag):
    return "((%s << 3) & 0xFFFF) | 0x04%s" % (value, flag)


def _mode(tag, mode, comment, words):
    h, l, mh, ml = words
    body = "  can_filter_init_struct.filter_mode = %s;\n" % mode
    body += fill(_STANDARD_WORDS, comment="  /* %s */\n" % comment, h=h, l=l, mh=mh, ml=ml)
    return section(tag, body)


def _frame(tag, title, f):
    std = "  can_filter_init_struct.filter_bit = CAN_FILTER_16BIT;\n"
    std += _mode("Filter_Mode_Mask", "CAN_FILTER_MODE_ID_MASK", "standard identifier, mask mode, " + title,
                 (_standard("ID2_VALUE", f["std_id"]), _standard("ID1_VALUE", f["std_id"]),
                  _standard("MASK2_VALUE", f["std_mask"]), _standard("MASK1_VALUE", f["std_mask"])))
    std += _mode("Filter_Mode_List", "CAN_FILTER_MODE_ID_LIST", "standard identifier, list mode, " + title,
                 (_standard("ID2_VALUE", f["std_id"]), _standard("ID1_VALUE", f["std_id"]),
                  _standard("ID4_VALUE", f["std_id"]), _standard("ID3_VALUE", f["std_id"])))
    ext = "  can_filter_init_struct.filter_bit = CAN_FILTER_32BIT;\n"
    ext += _mode("Filter_Mode_Mask", "CAN_FILTER_MODE_ID_MASK", "extended identifier, mask mode, " + title,
                 (_extended_high("ID1_VALUE"), _extended_low("ID1_VALUE", f["ext_id"]),
                  _extended_high("MASK1_VALUE"), _extended_low("MASK1_VALUE", f["ext_mask"])))
    ext += _mode("Filter_Mode_List", "CAN_FILTER_MODE_ID_LIST", "extended identifier, list mode, " + title,
                 (_extended_high("ID1_VALUE"), _extended_low("ID1_VALUE", f["ext_id"]),
                  _extended_high("ID2_VALUE"), _extended_low("ID2_VALUE", f["ext_id"])))
    return section(tag, section("Standard_Identifier", std) + section("Extended_Identifier", ext))


def _filter(C):
    text = "  /*can_filter_0_config-----------------------------------------------------------*/\n"
    text += "  can_filter_init_struct.filter_activate_enable = TRUE;\n"
    text += "  can_filter_init_struct.filter_number = 0;\n"
    text += "  can_filter_init_struct.filter_fifo = CAN_FILTER_FIFO0;\n"
    for tag, title, flags in _FRAMES:
        text += _frame(tag, title, flags)
    # Each filled copy gets one blank line after it.
    text += "  can_filter_init(%s, &can_filter_init_struct);\n" % C
    return section("Enable_Filter", text)


_INTERRUPTS = [
    ("CAN_RX0_IRQ", "CAN_RF0MIEN_INT"),
    ("CAN_RX1_IRQ", "CAN_RF1MIEN_INT"),
    ("CAN_SE_IRQ", "CAN_ETRIEN_INT"),
    ("CAN_TX_IRQ", "CAN_TCIEN_INT"),
]


def config_c(instance, prefix, form):
    C, t = instance, instance.lower()
    body = ""
    for name in ("TX", "RX"):
        body += section(name.lower() + " pin", pin_sample(name, form)) + "\n"
    if form["remap"]:
        body += block("gpio gmux", "  gpio_pin_remap_config(%s_GMUX_0001, TRUE);\n" % C)
    body += fill(_BASE, C=C)
    body += _filter(C)
    body += interrupt_remarks(t, prefix, "can_interrupt_enable")
    for irq, flag in _INTERRUPTS:
        body += section("interrupt " + irq, "  /* can_interrupt_enable(%s, %s, TRUE); */\n" % (C, flag))
    body += "\n"
    declarations = "  gpio_init_type gpio_init_struct;\n  can_base_type can_base_struct;\n"
    declarations += "  can_baudrate_type can_baudrate_struct;\n"
    declarations += section("have_filter", "  can_filter_init_type can_filter_init_struct;\n")
    declarations += "\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    return function_frame(t, declarations, body)
