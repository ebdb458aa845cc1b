"""XMC sections (forms with the external memory controller): the NOR/PSRAM/SRAM sub-banks 1 and 4,
the NAND bank and the pin function "[#xmc_gpio function]" of the configuration source, their
prototypes in the configuration header and their calls in main.c.

A sub-bank function holds both remarks, the initialisation structure, the timing blocks for equal
and for separate write timing and the bus turnaround call; the LCD remark names the addresses
0x60000000 and 0x60000001, which the emitter rewrites for the bank and bus width. The pin function
holds one section per control pin, the address and data pin samples and the remap lines.
"""

from .text import block, function_call, function_declaration, function_frame, interrupt_remarks, section

SUBBANKS = ((1, "0x60000000"), (4, "0x6C000000"))

CONTROL_PINS = ("clk", "ne1", "nce2", "ne4", "noe", "nwe", "nadv", "nwait", "lb", "ub")

# The control pins of the C618/V618 sub-banks 1, 2 and 4, whose pins take their function by number.
SUBBANK_CONTROL_PINS = ("clk", "ne1", "ne2", "ne4", "noe", "nwe", "nadv", "nwait", "lb", "ub")

# The control pins of the nine-bank controller (C650/C652): the chip selects of the four sub-banks,
# the NAND and PC card lines and the SDRAM control lines; no remap line.
NINE_BANK_CONTROL_PINS = ("clk", "ne1", "ne2", "ne3", "ne4", "noe", "nwe", "nadv", "nwait", "nce2", "nce3", "int2",
                          "int3", "nce4_1", "nce4_2", "niord", "niowr", "nreg", "cd", "intr", "sdcke0", "sdcs0",
                          "sdcke1", "sdcs1", "sdclk", "sdnras", "sdncas", "sdnwe", "ub_sddqmh", "lb_sddqml")

_INIT_FIELDS = (
    ("subbank", "XMC_BANK1_NOR_SRAM$N"),
    ("data_addr_multiplex", "XMC_DATA_ADDR_MUX_DISABLE"),
    ("device", "XMC_DEVICE_SRAM"),
    ("bus_type", "XMC_BUSTYPE_16_BITS"),
    ("burst_mode_enable", "XMC_BURST_MODE_DISABLE"),
    ("asynwait_enable", "XMC_ASYN_WAIT_DISABLE"),
    ("wait_signal_lv", "XMC_WAIT_SIGNAL_LEVEL_LOW"),
    ("wrapped_mode_enable", "XMC_WRAPPED_MODE_DISABLE"),
    ("wait_signal_config", "XMC_WAIT_SIGNAL_SYN_BEFORE"),
    ("write_enable", "XMC_WRITE_OPERATION_ENABLE"),
    ("wait_signal_enable", "XMC_WAIT_SIGNAL_DISABLE"),
    ("write_timing_enable", "XMC_WRITE_TIMING_DISABLE"),
    ("write_burst_syn", "XMC_WRITE_BURST_SYN_DISABLE"),
)

# clk_psc keeps a blank before "=": the emitter's pattern for it needs one.
_TIMING_FIELDS = (
    ("subbank", "XMC_BANK1_NOR_SRAM$N"),
    ("write_timing_enable", "$W"),
    ("addr_hold_time", "0x0"),
    ("addr_setup_time", "0x0"),
    ("data_setup_time", "0x0"),
    ("data_latency_time", "0x0"),
    ("bus_latency_time", "0x0"),
    ("clk_psc", "0x0"),
    ("mode", "XMC_ACCESS_MODE_A"),
)


def _timing(struct, n, write_timing):
    return "".join("  %s.%s = %s;\n" % (struct, f, v.replace("$N", str(n)).replace("$W", write_timing))
                   for f, v in _TIMING_FIELDS)


def _subbank(n, base):
    name = "xmc_bank1_nor_sram%d" % n
    declarations = "  xmc_norsram_init_type xmc_norsram_init_struct;\n"
    declarations += section("write_timing_struct", "  xmc_norsram_timing_init_type w_timing_struct;\n")
    declarations += "  xmc_norsram_timing_init_type rw_timing_struct;\n\n"
    body = section("norflash_psram_remark",
                   "  /* the memory of this sub-bank starts at %s */\n\n" % base)
    body += section("lcd_remark",
                    "  /**\n"
                    "   * the lcd is driven through this sub-bank:\n"
                    "   *   command address: 0x60000000\n"
                    "   *   data address:    0x60000001\n"
                    "   */\n\n")
    body += "  /* configure the sub-bank */\n  xmc_norsram_default_para_init(&xmc_norsram_init_struct);\n"
    body += "".join("  xmc_norsram_init_struct.%s = %s;\n" % (f, v.replace("$N", str(n))) for f, v in _INIT_FIELDS)
    body += "  xmc_nor_sram_init(&xmc_norsram_init_struct);\n\n"
    body += block("readwrite_timing",
                  "  /* configure the read and write timing */\n"
                  + _timing("rw_timing_struct", n, "XMC_WRITE_TIMING_DISABLE")
                  + "  xmc_nor_sram_timing_config(&rw_timing_struct, &rw_timing_struct);\n")
    body += block("write_timing",
                  "  /* configure the read timing and the separate write timing */\n"
                  + _timing("rw_timing_struct", n, "XMC_WRITE_TIMING_ENABLE")
                  + _timing("w_timing_struct", n, "XMC_WRITE_TIMING_ENABLE")
                  + "  xmc_nor_sram_timing_config(&rw_timing_struct, &w_timing_struct);\n")
    body += "  /* configure the bus turnaround */\n"
    body += "  xmc_ext_timing_config(XMC_BANK1_NOR_SRAM%d, 0x08, 0x08);\n\n" % n
    body += "  /* enable the sub-bank */\n  xmc_nor_sram_enable(XMC_BANK1_NOR_SRAM%d, TRUE);\n\n" % n
    return function_frame(name, declarations, body)


def _space(struct):
    return ("  %s.class_bank = XMC_BANK2_NAND;\n"
            "  %s.mem_setup_time = 0xFE;\n"
            "  %s.mem_waite_time = 0xFE;\n"
            "  %s.mem_hold_time = 0xFE;\n"
            "  %s.mem_hiz_time = 0xFE;\n") % ((struct,) * 5)


def _nand(prefix, bank=2):
    declarations = ("  xmc_nand_init_type nand_init_struct;\n"
                    "  xmc_nand_pccard_timinginit_type regular_spacetiming_struct;\n"
                    "  xmc_nand_pccard_timinginit_type special_spacetiming_struct;\n\n")
    body = ("  /* configure the nand bank */\n"
            "  xmc_nand_default_para_init(&nand_init_struct);\n"
            "  nand_init_struct.nand_bank = XMC_BANK%d_NAND" % bank + ";\n"
            "  nand_init_struct.wait_enable = XMC_WAIT_OPERATION_DISABLE;\n"
            "  nand_init_struct.bus_type = XMC_BUSTYPE_8_BITS;\n"
            "  nand_init_struct.ecc_enable = XMC_ECC_OPERATION_DISABLE;\n"
            "  nand_init_struct.ecc_pagesize = XMC_ECC_PAGESIZE_256_BYTES;\n"
            "  nand_init_struct.delay_time_cycle = 0x0;\n"
            "  nand_init_struct.delay_time_ar = 0x0;\n"
            "  xmc_nand_init(&nand_init_struct);\n\n")
    body += ("  /* configure the space timings */\n"
             "  xmc_nand_timing_default_para_init(&regular_spacetiming_struct, &special_spacetiming_struct);\n")
    body += _space("regular_spacetiming_struct") + _space("special_spacetiming_struct")
    body += "  xmc_nand_timing_config(&regular_spacetiming_struct, &special_spacetiming_struct);\n\n"
    body += interrupt_remarks("xmc bank%d nand" % bank, prefix, "xmc_interrupt_enable")
    body += "  /* enable the nand bank */\n  xmc_nand_enable(XMC_BANK%d_NAND" % bank + ", TRUE);\n\n"
    return function_frame("xmc_bank%d_nand" % bank, declarations, body)


def _pccard(prefix):
    declarations = ("  xmc_pccard_init_type pccard_init_struct;\n"
                    "  xmc_nand_pccard_timinginit_type regular_spacetiming_struct;\n"
                    "  xmc_nand_pccard_timinginit_type special_spacetiming_struct;\n"
                    "  xmc_nand_pccard_timinginit_type io_spacetiming_struct;\n\n")
    body = ("  /* configure the pc card bank */\n"
            "  xmc_pccard_default_para_init(&pccard_init_struct);\n"
            "  pccard_init_struct.enable_wait = XMC_WAIT_OPERATION_DISABLE;\n"
            "  pccard_init_struct.delay_time_cr = 0x0;\n"
            "  pccard_init_struct.delay_time_ar = 0x0;\n"
            "  xmc_pccard_init(&pccard_init_struct);\n\n")
    body += ("  /* configure the space timings */\n"
             "  xmc_pccard_timing_default_para_init(&regular_spacetiming_struct, &special_spacetiming_struct, "
             "&io_spacetiming_struct);\n")
    body += _space("regular_spacetiming_struct") + _space("special_spacetiming_struct") + _space("io_spacetiming_struct")
    body += ("  xmc_pccard_timing_config(&regular_spacetiming_struct, &special_spacetiming_struct, "
             "&io_spacetiming_struct);\n\n")
    body += interrupt_remarks("xmc bank4 pccard", prefix, "xmc_interrupt_enable")
    body += "  /* enable the pc card bank */\n  xmc_pccard_enable(TRUE);\n\n"
    return function_frame("xmc_bank4_pccard", declarations, body)


_PIN = """\
  /* configure the XMC $NAME pin */
  gpio_init_struct.gpio_drive_strength = $drive;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
"""


def _gpio(form):
    declarations = "  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    pin = _PIN.replace("$drive", form["drive"])
    body = ""
    nine = form.get("xmc_nine_banks")
    own = form.get("xmc_control_pins")
    by_number = nine or own
    pin = pin if not by_number else pin + "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);\n"
    for tag in own or (NINE_BANK_CONTROL_PINS if nine else CONTROL_PINS):
        body += block(tag + " pin", pin.replace("$NAME", tag.upper()))
    body += block("ax pin", pin.replace("$NAME", "Ax"))
    body += block("dx pin", pin.replace("$NAME", "Dx"))
    if not by_number:
        body += section("gpio gmux", "  gpio_pin_remap_config(XMC_GMUX_0001, TRUE);\n")
        body += block("nadv gmux", "  gpio_pin_remap_config(XMC_NADV_GMUX, TRUE);\n")
    return function_frame("xmc_gpio", declarations, body)


def _banks(form):
    """The NOR/PSRAM sub-banks, the NAND bank and the SDRAM banks of the row."""
    return form.get("xmc_subbanks", SUBBANKS), form.get("xmc_nand", True), form.get("xmc_sdram", [])


def _more_banks(form):
    """The second NAND bank and the PC card bank of the rows that have them, after the first NAND bank."""
    return ((["xmc_bank3_nand"] if form.get("xmc_nand3") else [])
            + (["xmc_bank4_pccard"] if form.get("xmc_pccard") else []))


def names(form):
    """The functions of this module in a form, in template order."""
    if not form["xmc"]:
        return []
    subbanks, nand, sdram = _banks(form)
    return (["xmc_gpio"] + ["xmc_bank1_nor_sram%d" % n for n, _ in subbanks] + (["xmc_bank2_nand"] if nand else [])
            + _more_banks(form) + ["xmc_sdram_bank%d" % n for n in sdram])


def config_c(prefix, form):
    if not form["xmc"]:
        return ""
    from .c68x import sdram_c
    subbanks, nand, sdram = _banks(form)
    return (_gpio(form) + "".join(_subbank(n, base) for n, base in subbanks) + (_nand(prefix) if nand else "")
            + (_nand(prefix, 3) if form.get("xmc_nand3") else "") + (_pccard(prefix) if form.get("xmc_pccard") else "")
            + "".join(sdram_c(n, prefix) for n in sdram))


def config_h(form):
    return "".join(function_declaration(n) for n in names(form))


def main_c(form):
    return "".join(function_call(n) for n in names(form))
