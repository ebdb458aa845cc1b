"""SCFG section of the multiplexer form: "[#scfg function]" with the I2S full-duplex pairing and
one option block per lock and ultra-strength pin, its declaration and call. The C650/C652 form
("scfg": "ultra_pins") has only the ultra-strength switches of its nine pins; the C611/C615 form
("scfg": "dma_remaps") the PA11 PA12 remap and four DMA remaps, the D240/D244 form ("remaps") its two
remaps, two locks and four ultra-strength pins, and the C610 form ("as_written") one fixed remap call."""

from .text import block, function_call, function_declaration, function_frame

# (tag, call) in template order.
_OPTIONS = [
    ("pvm_lock", "scfg_pvm_lock_enable(TRUE);"),
    ("sram_lock", "scfg_sram_operr_lock_enable(TRUE);"),
    ("cpu_lock", "scfg_lockup_enable(TRUE);"),
    ("pb3_ultra", "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB3, TRUE);"),
    ("pb9_ultra", "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);"),
    ("pb10_ultra", "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB10, TRUE);"),
]

# The C611/C615 form ("scfg": "dma_remaps"): the PA11 PA12 remap and the four DMA remaps, (tag,
# remap) in template order.
_DMA_REMAPS = [("tmr1_dma_remap", "TMR1"), ("i2c1_dma_remap", "I2C1"), ("usart2_dma_remap", "USART2"),
               ("spi2_i2s2_dma_remap", "SPI2_I2S2")]

# The D240/D244 form ("scfg": "remaps"): the two remaps, two locks and four ultra-strength pins.
_REMAPS = [
    ("pa11pa12_remap", "scfg_pa11pa12_pin_remap(SCFG_PA11PA12_TO_PA9PA10);"),
    ("nrstpf2_remap", "scfg_nrst_rmp_config(SCFG_NRST_RMP_PF2);"),
    ("pvm_lock", "scfg_pvm_lock_enable(TRUE);"),
    ("cpu_lock", "scfg_lockup_enable(TRUE);"),
    ("pa11_ultra", "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PA11, TRUE);"),
    ("pa12_ultra", "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PA12, TRUE);"),
    ("pb8_ultra", "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB8, TRUE);"),
    ("pb9_ultra", "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);"),
]

# The nine ultra-strength pins of the C650/C652 form, in template order.
_ULTRA_PINS = ["PF15", "PF14", "PD15", "PD14", "PD13", "PD12", "PB10", "PB9", "PB3"]


def _ultra(pin):
    return ("%s_ultra" % pin.lower(), "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_%s, TRUE);" % pin)


# The option blocks of the C618/V618 ("scfg": "mnfr") and C620 ("scfg": "c620") forms, after the I2S
# full-duplex call (the C620's PA11 PA12 remap before it).
_MNFR_OPTIONS = [_OPTIONS[0], _OPTIONS[2], _ultra("PD13"), _ultra("PD12"), _ultra("PB8"), _ultra("PB9")]
_C620_OPTIONS = [_OPTIONS[0], _ultra("PB13"), _ultra("PB14"), _ultra("PB8"), _ultra("PB9")]
# The C68x form ("scfg": "c68x"): the three locks, then the family's strongly driven pins, PB3 and
# PB10 (which its page also offers) beside PB9.
_C68X_OPTIONS = _OPTIONS[:3] + [_ultra(pin) for pin in ("PD15", "PD14", "PD13", "PD12")] + _OPTIONS[3:] + [_ultra("PB8")]


def config_c(prefix, form):
    if form.get("scfg") in ("mnfr", "c620"):
        body = ""
        if form["scfg"] == "c620":
            body += block("pa11pa12_remap", "  scfg_pa11pa12_pin_remap(SCFG_PA11PA12_TO_PA9PA10);\n")
        body += "  scfg_i2s_full_duplex_config(SCFG_FULL_DUPLEX_I2S_NONE);\n\n"
        for tag, call in (_MNFR_OPTIONS if form["scfg"] == "mnfr" else _C620_OPTIONS):
            body += block(tag, "  %s\n" % call)
        return function_frame("scfg", "", body)
    if form.get("scfg") == "dma_remaps":
        body = block("pa11_pa12_remap", "  scfg_pa11pa12_pin_remap(SCFG_PA11PA12_TO_PA9PA10);\n")
        for tag, remap in _DMA_REMAPS:
            body += block(tag, "  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_%s, TRUE);\n" % remap)
        return function_frame("scfg", "", body)
    if form.get("scfg") == "ultra_pins":
        body = "".join(block(pin.lower() + "_ultra",
                             "  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_%s, TRUE);\n" % pin)
                       for pin in _ULTRA_PINS)
        return function_frame("scfg", "", body)
    if form.get("scfg") == "remaps":
        return function_frame("scfg", "", "".join(block(tag, "  %s\n" % call) for tag, call in _REMAPS))
    if form.get("scfg") == "as_written":
        # The C610 form: one fixed remap call, no option blocks.
        return function_frame("scfg", "", "  scfg_pa11pa12_pin_remap(SCFG_PA11PA12_NO_REMAP);\n\n")
    body = "  scfg_i2s_full_duplex_config(SCFG_FULL_DUPLEX_I2S_NONE);\n\n"
    if form.get("scfg") == "pa11pa12":
        # PA11 and PA12 stand in for PA9 and PA10.
        body += block("pa11pa12_remap", "  scfg_pa11pa12_pin_remap(SCFG_PA11PA12_TO_PA9PA10);\n")
    for tag, call in (_C68X_OPTIONS if form.get("scfg") == "c68x" else _OPTIONS):
        body += block(tag, "  %s\n" % call)
    return function_frame("scfg", "", body)


def config_h(form):
    return function_declaration("scfg")


def main_c(form):
    return function_call("scfg")
