"""The template folders and what sets them apart: one row per folder.

Two template forms exist so far. The C512 form routes pins through the pin multiplexer
(gpio_pin_mux_config) and has one pin section per timer signal; the C536E form routes pins by remap
groups ("[#gpio gmux]"), repeats one "[#tmr pin]" section per timer pin and configures EVENTOUT
with gpio_event_output_config. Every folder of a form gets the same sections; only the file-name
prefix differs. A row gives each file's top-level section order and the instance lists; a family
that lands adds its row.
"""

# Timer instances of a form, in template order, with the kind of function each one has
# (see tmr.py for the kinds).
C512_TIMERS = [
    ("TMR1", "advanced_ch5"),
    ("TMR2", "general_is3"),
    ("TMR3", "general"),
    ("TMR4", "general"),
    ("TMR6", "basic"),
    ("TMR7", "basic"),
    ("TMR9", "two_channel_break"),
    ("TMR10", "one_channel_break"),
    ("TMR11", "one_channel_break"),
    ("TMR13", "one_channel_break"),
    ("TMR14", "one_channel_break_remap"),
]

C536E_TIMERS = [
    ("TMR1", "advanced"),
    ("TMR2", "general_plus"),
    ("TMR3", "general"),
    ("TMR4", "general"),
    ("TMR5", "tmr5"),
    ("TMR6", "basic"),
    ("TMR7", "basic"),
    ("TMR8", "advanced"),
    ("TMR9", "two_channel"),
    ("TMR10", "one_channel"),
    ("TMR11", "one_channel"),
    ("TMR12", "two_channel"),
    ("TMR13", "one_channel"),
    ("TMR14", "one_channel"),
]

# Serial, bus and USB instances of a form (see serial.py).
C512_SERIAL = dict(
    usarts=["USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "UART7", "UART8"],
    spis=["SPI1", "SPI2", "SPI3"], i2ss=["I2S1", "I2S2", "I2S3"], i2sf5=True, qspi=True,
    i2cs=["I2C1", "I2C2", "I2C3"], cans=["CAN1"], usb_otg=["USB_OTGFS1", "USB_OTGHS1"], usbfs=False, sdios=[])

C536E_SERIAL = dict(
    usarts=["USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"],
    spis=["SPI1", "SPI2", "SPI3", "SPI4"], i2ss=["I2S1", "I2S2", "I2S3", "I2S4"], i2sf5=False, qspi=False,
    i2cs=["I2C1", "I2C2", "I2C3"], cans=["CAN1", "CAN2"], usb_otg=[], usbfs=True, sdios=["SDIO1", "SDIO2"])

# The ERTC pins the C574/RX574, C611/C615, C68x and E033 chip data name: one output, two tamper inputs
# and the reference input ERTC_REFIN; without its block a placed pin would get no set-up.
OUT_TAMP_REFIN_ERTC_PINS = ("ERTC_OUT", "ERTC_TAMP1", "ERTC_TAMP2", "ERTC_REFIN")
C512_FORM = {"remap": False, "drive": "GPIO_DRIVE_STRENGTH_STRONGER", "timers": C512_TIMERS,
             "serial": C512_SERIAL}
C536E_FORM = {"remap": True, "drive": "GPIO_DRIVE_STRENGTH_MODERATE", "timers": C536E_TIMERS,
              "serial": C536E_SERIAL}

# Analog converters, DMA and external memory (adc.py, dac.py, acc.py, dma.py, xmc.py): the C512
# form has one ADC, no DAC, DMA requests routed through the DMAMUX and no XMC; the C536E form three
# ADCs, the DAC, DMA requests routed by flexible channel mapping and the XMC banks.
C512_FORM.update(adcs=["ADC1"], dac=False, acc=True, dma="dmamux", xmc=False)
C536E_FORM.update(adcs=["ADC1", "ADC2", "ADC3"], dac=True, acc=True, dma="flexible", xmc=True)

# Series group of the clock code (clock.py): the C512 form's PLL has the M, N and FP factors and the
# USB output, the C536E form's a multiplier.
C512_FORM.update(clock="mn_fp_fu")
C536E_FORM.update(clock="multiplier")

# The top-level sections of the configuration source, its header and main.c, in file order, by the
# kind of section writer (frames.py looks each one up); "timers" and "adcs" run once per instance of
# the form's list. A family's own order is its row's.
C512_FORM.update(sections={
    "config_c": ["clock", "sysconfig", "sysperiph", "gpio", "dma", "timers", "serial", "adcs", "dac", "xmc"],
    "config_h": ["clock", "sysconfig", "sysperiph", "gpio", "dma", "timers", "serial", "adcs", "dac", "xmc"],
    "main_c": ["clock", "sysconfig", "clkout", "system", "sysperiph", "gpio", "dma", "timers", "serial", "adcs",
               "dac", "xmc", "middleware"],
})
C536E_FORM.update(sections=C512_FORM["sections"])

# The C570 folder: the remap form's sections over its own instances (the chip database's series
# VN48C570), without Ethernet, DAC or external memory. Its peripheral clocks and driver modules
# are its own lists, and its interrupts those of the series.
C570_TIMERS = [(i, k) for i, k in C536E_TIMERS if i in ("TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR8", "TMR9",
                                                         "TMR10", "TMR11")]
C570_SERIAL = dict(
    usarts=["USART1", "USART2", "USART3", "UART4", "UART5"],
    spis=["SPI1", "SPI2"], i2ss=["I2S1", "I2S2"], i2sf5=False, qspi=False,
    i2cs=["I2C1", "I2C2"], cans=["CAN1", "CAN2"], usb_otg=[], usbfs=True, sdios=["SDIO1"])
C570_CLOCKS = ["dma1", "dma2", "crc", "sdio1", "iomux", "gpioa", "gpiob", "gpioc", "gpiod", "gpiof", "adc1",
               "adc2", "tmr1", "spi1", "tmr8", "usart1", "tmr9", "tmr10", "tmr11", "acc", "tmr2", "tmr3", "tmr4",
               "tmr5", "wwdt", "spi2", "usart2", "usart3", "uart4", "uart5", "i2c1", "i2c2", "usb", "can1", "bpr",
               "pwc", "can2"]
C570_MODULES = ["ACC", "ADC", "BPR", "CAN", "CRC", "CRM", "DEBUG", "DMA", "EXINT", "FLASH", "GPIO", "I2C", "MISC",
                "PWC", "RTC", "SDIO", "SPI", "TMR", "USART", "USB", "WDT", "WWDT"]
# Its voltage monitor starts with the line flag and the pending interrupt cleared ("[#pwr_002]"); its
# configuration header includes the chip's header (the C574/RX574's theirs); its peripheral
# clock function is briefed "config periph clock" (the C574/RX574 forms take it along).
C570_FORM = dict(C536E_FORM, timebase="c570", timers=C570_TIMERS, serial=C570_SERIAL, adcs=["ADC1", "ADC2"], pwr_002=True,
                 dac=False, xmc=False, lwip=False, clocks=C570_CLOCKS, modules=C570_MODULES, series="VN48C570",
                 chip_header="vn48c570.h", periph_clock_brief="config periph clock",
                 system=["debug", "watchdog", "crc", "exint", "pwc", "rtc", "spim"],
                 sections={
                     # "dac" writes the ACC section of a form without a DAC.
                     "config_c": ["clock", "sysconfig", "sysperiph", "gpio", "serial", "timers", "dac", "adcs",
                                  "dma"],
                     "config_h": ["clock", "sysconfig", "sysperiph", "gpio", "adcs", "serial", "timers", "dac",
                                  "dma"],
                     "main_c": ["clock", "sysconfig", "clkout", "system", "sysperiph", "gpio", "adcs", "dma",
                                "serial", "timers", "dac", "middleware"],
                 })

# The C570 files keep their own order of top-level sections (the order of the generated functions and
# of the init calls of main()); frames.py puts the sections the writers above give into this order.
_C570_TIMER_TAGS = ["%s function" % i.lower() for i, _ in C570_TIMERS]
_C570_SERIAL_TAGS = ["%s function" % i.lower() for i in C570_SERIAL["usarts"]]
_C570_DMA_TAGS = ["dma%d_channel%d_init" % (d, c) for d in (1, 2) for c in range(1, 8)]
C570_FORM["order"] = {
    "config_c": ["clock_config", "config periph clock", "clkout function", "debug function", "config nvic",
                 "gpio function", "exint function", "spim function", "rtc function", "i2c1 function",
                 "i2c2 function", "i2s1 function", "i2s2 function", "pwc function", "spi1 function",
                 "spi2 function"] + _C570_SERIAL_TAGS + ["sdio1 function"] + _C570_TIMER_TAGS +
                ["usbfs function", "acc function", "can1 function", "can2 function", "crc function", "wdt function",
                 "wwdt function", "adc1 function", "adc2 function"] + _C570_DMA_TAGS + ["dma_channel_config"],
    "config_h": ["config periph clock", "clkout function", "debug function", "config nvic", "gpio function",
                 "exint function", "spim function", "adc1 function", "adc2 function", "rtc function",
                 "i2c1 function", "i2c2 function", "can1 function", "can2 function", "i2s1 function",
                 "i2s2 function", "pwc function", "spi1 function", "spi2 function"] + _C570_SERIAL_TAGS +
                ["sdio1 function"] + _C570_TIMER_TAGS + ["usbfs function", "acc function", "crc function",
                                                         "wdt function", "wwdt function"] + _C570_DMA_TAGS +
                ["dma_channel_config"],
    "main_c": ["config periph clock", "clkout function", "debug function", "pwc function", "systick_interrupt",
               "config nvic", "config timebase", "gpio function", "spim function", "adc1 function",
               "adc2 function"] + _C570_DMA_TAGS + _C570_SERIAL_TAGS +
              ["spi1 function", "spi2 function", "i2s1 function", "i2s2 function", "i2c1 function", "i2c2 function",
               "rtc function", "exint function", "sdio1 function"] + _C570_TIMER_TAGS +
              ["acc function", "usbfs function", "can1 function", "can2 function", "crc function", "wdt function",
               "wwdt function", "usb_app_init", "freertos_app_init"],
}


# The C574 and RX574 folders: the remap form over their instances (the chip database's series
# VN48C574 and VN48RX574) with the comparators, the calendar ERTC and one OTG core; no SPIM, RTC,
# ACC, second ADC, second CAN or TMR8, and one SDIO. The RX574 lacks USART3, UART4, I2C2, I2S1, I2S2,
# SPI1 and SDIO1.
# Their TMR1 to TMR4 choose the channel output switch source first.
_C574_SELECT_KINDS = {"TMR1": "advanced_plain_select", "TMR2": "general_plus_select", "TMR3": "general_select",
                      "TMR4": "general_select"}
C574_TIMERS = [(i, _C574_SELECT_KINDS.get(i, k)) for i, k in C570_TIMERS if i != "TMR8"]
C574_SERIAL = dict(C570_SERIAL, cans=["CAN1"], usb_otg=["USB_OTGFS1"], usbfs=False, sdios=["SDIO1"])
# One clock table for both folders.
C574_CLOCKS = ["dma1", "dma2", "crc", "sdio1", ("usb_otgfs1", "CRM_OTGFS1_PERIPH_CLOCK"), "iomux", "gpioa",
               "gpiob", "gpioc", "gpiod", "gpiof", "adc1", "tmr1", "spi1", "usart1", "tmr9", "tmr10", "tmr11", "tmr2",
               "tmr3", "tmr4", "tmr5", "cmp", "wwdt", "spi2", "usart2", "usart3", "uart4", "uart5", "i2c1", "i2c2",
               "can1", "pwc"]
C574_MODULES = ["ADC", "CAN", "CMP", "CRC", "CRM", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH", "GPIO", "I2C", "MISC",
                "PWC", "SDIO", "SPI", "TMR", "USART", "USB", "WDT", "WWDT"]
_RX574_LACKS = ["USART3", "UART4", "I2C2", "I2S1", "I2S2", "SPI1", "SDIO1"]


def _c574_order(lacks):
    timers = ["%s function" % i.lower() for i, _ in C574_TIMERS]
    serial = ["%s function" % i.lower() for i in C574_SERIAL["usarts"]]
    dma = _C570_DMA_TAGS + ["dma_channel_config"]
    order = {
        "config_c": ["clock_config", "clkout function", "config periph clock", "debug function", "config nvic",
                     "gpio function", "exint function", "ertc function", "i2c1 function", "i2c2 function",
                     "i2s1 function", "i2s2 function", "pwc function", "spi1 function", "spi2 function"] + serial +
                    ["sdio1 function"] + timers +
                    ["usb_otgfs1 function", "can1 function", "crc function", "wdt function",
                     "wwdt function", "adc1 function", "cmp1 function", "cmp2 function"] + dma,
        "config_h": ["config periph clock", "clkout function", "debug function", "config nvic", "gpio function",
                     "exint function", "adc1 function", "cmp1 function", "cmp2 function", "ertc function",
                     "i2c1 function", "i2c2 function", "can1 function", "i2s1 function",
                     "i2s2 function", "pwc function", "spi1 function", "spi2 function"] + serial +
                    ["sdio1 function"] + timers +
                    ["usb_otgfs1 function", "crc function", "wdt function", "wwdt function"] + dma,
        "main_c": ["config periph clock", "clkout function", "debug function", "pwc function", "systick_interrupt",
                   "config nvic", "config timebase", "gpio function", "adc1 function"] + _C570_DMA_TAGS + serial +
                  ["spi1 function", "spi2 function", "i2s1 function", "i2s2 function", "i2c1 function",
                   "i2c2 function", "cmp1 function", "cmp2 function", "ertc function", "exint function",
                   "sdio1 function"] + timers +
                  ["usb_otgfs1 function", "can1 function", "crc function", "wdt function",
                   "wwdt function", "usb_app_init", "freertos_app_init"],
    }
    gone = ["%s function" % i.lower() for i in lacks]
    return {kind: [tag for tag in tags if tag not in gone] for kind, tags in order.items()}


def _c574_row(series, lacks):
    def keep(names):
        return [n for n in names if n not in lacks]
    serial = dict(C574_SERIAL, usarts=keep(C574_SERIAL["usarts"]), spis=keep(C574_SERIAL["spis"]),
                  i2ss=keep(C574_SERIAL["i2ss"]), i2cs=keep(C574_SERIAL["i2cs"]), sdios=keep(C574_SERIAL["sdios"]))
    modules = [m for m in C574_MODULES if not (m == "SDIO" and "SDIO1" in lacks)]
    return dict(C570_FORM, timebase="c574", timers=C574_TIMERS, serial=serial, adcs=["ADC1"], acc=False,
                adc_several=True, adc_remap_timer="tmr1", adc_combine=False,
                clock="mode", usb="otg_fs1", usb_clock_div=True, otg_fs1_handler="USBFS_L_CAN1_RX0_IRQHandler",
                clocks=C574_CLOCKS,
                modules=modules, series=series, system=["debug", "watchdog", "crc", "exint", "pwc", "ertc"],
                cmps=["CMP1", "CMP2"], chip_header=series.lower() + ".h",
                ertc_pins=OUT_TAMP_REFIN_ERTC_PINS,
                sections={
                    "config_c": ["clock", "sysconfig", "sysperiph", "gpio", "serial", "timers", "adcs", "cmps", "dma"],
                    "config_h": ["clock", "sysconfig", "sysperiph", "gpio", "adcs", "cmps", "serial", "timers", "dma"],
                    "main_c": ["clock", "sysconfig", "clkout", "system", "sysperiph", "gpio", "adcs", "dma", "serial",
                               "cmps", "timers", "middleware"],
                },
                order=_c574_order(lacks))


# The C68x form: pins through the multiplexer as in the C512 form, with the Ethernet MAC and lwIP, the
# DAC, the XMC with four NOR/PSRAM sub-banks and two SDRAM banks, two ADCs with their common block,
# AES and TRNG, three CANs and one OTG core.
C68X_TIMERS = [
    ("TMR1", "advanced_ch5"),
    ("TMR2", "general_is3"),
    ("TMR3", "general"),
    ("TMR4", "general"),
    ("TMR5", "tmr5"),
    ("TMR6", "basic"),
    ("TMR7", "basic"),
    ("TMR8", "advanced"),
    ("TMR9", "two_channel_break"),
    ("TMR10", "one_channel_break"),
    ("TMR11", "one_channel_break"),
    ("TMR12", "two_channel_break"),
    ("TMR13", "one_channel_break"),
    ("TMR14", "one_channel_break_remap"),
]

C68X_SERIAL = dict(
    usarts=["USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "USART7", "USART8"],
    spis=["SPI1", "SPI2", "SPI3", "SPI4"], i2ss=["I2S1", "I2S2", "I2S3", "I2S4"], i2sf5=True, qspi=True,
    i2cs=["I2C1", "I2C2", "I2C3"], cans=["CAN1", "CAN2", "CAN3"], usb_otg=["USB_OTGFS1"], usbfs=False,
    sdios=["SDIO1"])


def _c68x_form():
    from . import c68x
    return {"remap": False, "drive": "GPIO_DRIVE_STRENGTH_STRONGER", "timers": C68X_TIMERS,
            "timer_pins": ("TMR1", "TMR8"),
            "serial": C68X_SERIAL, "adcs": ["ADC1", "ADC2"], "dac": True, "dac_interrupt": "TMR6_DAC_IRQ", "acc": True,
            "dma": "dmamux",
            "xmc": True, "xmc_subbanks": ((1, "0x60000000"), (2, "0x64000000"), (3, "0x68000000"), (4, "0x6C000000")),
            "xmc_nand": False, "xmc_sdram": [1, 2], "can_fd": True, "i2s_ext": True, "adc_form": "edges", "pwc_polarity": True, "clock": "mn_fp_fu", "lwip": True, "sys_arch_user_code": False,
            "usb": "otg_fs1", "i2c_filter_block": "analog", "scfg": "c68x",
            "timebase": "c536e", "system": ["watchdog", "crc", "irtmr", "exint", "pwc", "scfg", "ertc", "emac"],
            "ertc_pins": OUT_TAMP_REFIN_ERTC_PINS,
            "clocks": c68x.CLOCKS, "modules": c68x.MODULES, "irqs": (c68x.IRQS, c68x.DMA_CHANNELS),
            "sections": {
                "config_c": ["clock", "sysconfig", "gpio", "sysperiph", "serial", "dac", "xmc", "adc_common",
                             "adcs", "timers", "crypto", "dma"],
                "config_h": ["clock", "sysconfig", "gpio", "sysperiph", "serial", "dac", "xmc", "adc_common",
                             "adcs", "timers", "crypto", "dma"],
                "main_c": ["clock", "sysconfig", "clkout", "system", "sysperiph", "gpio", "adc_common", "adcs",
                           "dma", "xmc", "serial", "dac", "timers", "crypto", "middleware"],
            }}


# The C68x configuration source and header keep the family's own order of top-level sections (the
# order of the generated functions); frames.py puts the sections the writers give into it.
_C68X_BLOCKS = (["exint function", "acc function"] + ["usart%d function" % n for n in range(1, 9)]
                + ["emac function", "sdio1 function", "usb_otgfs1 function"] + ["i2c%d function" % n for n in (1, 2, 3)]
                + ["can%d function" % n for n in (1, 2, 3)] + ["dac function", "xmc_gpio function"]
                + ["xmc_bank1_nor_sram%d function" % n for n in range(1, 5)] + ["xmc_sdram_bank1 function",
                                                                                "xmc_sdram_bank2 function"]
                + ["adc_common function", "adc1 function", "adc2 function"]
                + ["tmr%d function" % n for n in range(1, 15)] + ["irtmr function", "ertc function", "pwc function"]
                + ["spi%d function" % n for n in range(1, 5)] + ["qspi1 function", "scfg function"]
                + ["i2s%d function" % n for n in range(1, 5)]
                + ["i2sf5 function", "crc function", "wdt function", "wwdt function", "aes function", "trng function"])
_C68X_DMA = ["dma%d_channel%d_init" % (d, c) for d in (1, 2) for c in range(1, 8)] + ["dma_channel_config"]
C68X_ORDER = {
    "config_c": ["emac define", "aes_key_buff", "clock_config", "clkout function", "config periph clock", "config nvic",
                 "gpio function"] + _C68X_BLOCKS + _C68X_DMA,
    "config_h": ["emac define", "config periph clock", "clkout function", "config nvic", "gpio function"]
                + _C68X_BLOCKS + _C68X_DMA,
    # The init calls of main(): clocks, system blocks, GPIO, the converters, DMA, the memory
    # controller, the serial ports and the other peripherals, the MAC, then the middlewares.
    "main_c": ["config periph clock", "scfg function", "pwc function", "clkout function", "systick_interrupt",
               "config timebase", "config nvic", "gpio function", "adc_common function", "adc1 function",
               "adc2 function"] + ["dma%d_channel%d_init" % (d, c) for d in (1, 2) for c in range(1, 8)]
              + ["xmc_gpio function"] + ["xmc_bank1_nor_sram%d function" % n for n in range(1, 5)]
              + ["xmc_sdram_bank1 function", "xmc_sdram_bank2 function"]
              + ["usart%d function" % n for n in range(1, 9)]
              + ["acc function", "usb_otgfs1 function"] + ["can%d function" % n for n in (1, 2, 3)]
              + ["dac function"] + ["spi%d function" % n for n in range(1, 5)] + ["qspi1 function"]
              + ["i2s%d function" % n for n in range(1, 5)] + ["i2sf5 function"]
              + ["i2c%d function" % n for n in (1, 2, 3)]
              + ["crc function", "wdt function", "wwdt function", "ertc function", "exint function", "sdio1 function"]
              + ["tmr%d function" % n for n in range(1, 15)]
              + ["irtmr function", "aes function", "trng function", "emac function", "usb_app_init", "lwip_app_init",
                 "freertos_app_init"],
}


# The C650/C652 configuration source and header keep the family's own order of top-level sections:
# the MAC defines, the clock and its two outputs, the peripheral clocks and the NVIC, one block per
# peripheral (the header takes the external interrupts, SCFG and the converters first), then the DMA
# channels and the EDMA streams.
_C650_XMC_BLOCKS = (["xmc_gpio function"] + ["xmc_bank1_nor_sram%d function" % n for n in range(1, 5)]
                    + ["xmc_bank2_nand function", "xmc_bank3_nand function", "xmc_bank4_pccard function",
                       "xmc_sdram_bank1 function", "xmc_sdram_bank2 function"])
_C650_ADC_BLOCKS = ["adc_common function", "adc1 function", "adc2 function", "adc3 function"]
_C650_BLOCKS = (["exint function", "acc function"]
                + ["%s function" % u for u in ("usart1", "usart2", "usart3", "uart4", "uart5", "usart6", "uart7",
                                               "uart8")]
                + ["emac function", "sdio1 function", "sdio2 function", "usb_otgfs1 function", "usb_otgfs2 function"]
                + ["i2c%d function" % n for n in (1, 2, 3)] + ["can1 function", "can2 function", "dac function",
                                                                "dvp function"]
                + _C650_XMC_BLOCKS + _C650_ADC_BLOCKS
                + ["tmr%d function" % n for n in list(range(1, 15)) + [20]] + ["irtmr function", "ertc function",
                                                                               "pwc function"]
                + ["spi%d function" % n for n in range(1, 5)] + ["qspi1 function", "qspi2 function", "scfg function"]
                + ["i2s%d function" % n for n in range(1, 5)] + ["crc function", "wdt function", "wwdt function"])
_C650_DMA = (["dma%d_channel%d_init" % (d, c) for d in (1, 2) for c in range(1, 8)] + ["dma_channel_config"]
             + ["edma_stream%d_init" % n for n in range(1, 9)] + ["edma_stream_config"])
C650_ORDER = {
    "config_c": ["emac define", "clock_config", "config periph clock", "clkout1 function", "clkout2 function",
                 "config nvic", "gpio function"] + _C650_BLOCKS + _C650_DMA,
    "config_h": ["emac define", "config periph clock", "clkout1 function", "clkout2 function",
                 "config nvic", "gpio function", "exint function", "scfg function"] + _C650_ADC_BLOCKS
                + [b for b in _C650_BLOCKS if b not in ["exint function", "scfg function"] + _C650_ADC_BLOCKS]
                + _C650_DMA,
}


# The C650/C652 form: pins through the multiplexer, its own timer kinds (C650_TIMERS), eight serial ports (the
# UARTs by their own names), two QSPI ports, two full-speed OTG ports, two SDIO ports, three ADCs with
# their common block, the XMC with four NOR/PSRAM sub-banks, two NAND banks, the PC card and two SDRAM
# banks, the camera interface, the Ethernet MAC with lwIP, two DMA controllers behind their DMAMUX and
# the EDMA streams. Its clocks, modules and interrupts are the family's lists (c650.py).
C650_SERIAL = dict(
    usarts=["USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"],
    spis=["SPI1", "SPI2", "SPI3", "SPI4"], i2ss=["I2S1", "I2S2", "I2S3", "I2S4"], i2sf5=False,
    qspi=["QSPI1", "QSPI2"], i2cs=["I2C1", "I2C2", "I2C3"], cans=["CAN1", "CAN2"],
    usb_otg=["USB_OTGFS1", "USB_OTGFS2"], usbfs=False, sdios=["SDIO1", "SDIO2"])


C650_TIMERS = [
    ("TMR1", "advanced_ch5"),
    ("TMR2", "general_is1"),
    ("TMR3", "general"),
    ("TMR4", "general"),
    ("TMR5", "tmr5_remap"),
    ("TMR6", "basic"),
    ("TMR7", "basic"),
    ("TMR8", "advanced_ch5"),
    ("TMR9", "two_channel"),
    ("TMR10", "one_channel"),
    ("TMR11", "one_channel"),
    ("TMR12", "two_channel"),
    ("TMR13", "one_channel"),
    ("TMR14", "one_channel"),
    ("TMR20", "advanced_ch5"),
]


def _c650_form():
    from . import c650
    form = _c68x_form()
    form.update(timers=C650_TIMERS, timer_pins="repeated", i2c_filter_block=None, serial=C650_SERIAL, adcs=["ADC1", "ADC2", "ADC3"],
                adc_form="common", usart_form="c620", xmc_nine_banks=True, xmc_nand3=True, xmc_pccard=True, xmc_nand=True, clock="mn_fr", usb="fs1_fs2", edma=True,
                scfg="ultra_pins", pvm_special=False, ertc_pins="af", timebase="c650", clocks=c650.CLOCKS, modules=c650.MODULES, irqs=(c650.IRQS, c650.DMA_CHANNELS),
                sections={
                    "config_c": ["clock", "sysconfig", "gpio", "sysperiph", "serial", "dac", "dvp", "xmc",
                                 "adc_common", "adcs", "timers", "dma", "edma"],
                    "config_h": ["clock", "sysconfig", "gpio", "sysperiph", "serial", "dac", "dvp", "xmc",
                                 "adc_common", "adcs", "timers", "dma", "edma"],
                    "main_c": ["clock", "sysconfig", "clkout", "system", "sysperiph", "gpio", "adc_common", "adcs",
                               "dma", "edma", "xmc", "serial", "dac", "dvp", "timers", "middleware"],
                })
    form.pop("sys_arch_user_code")
    # The C68x CAN FD, I2S extension and PWC polarity forms are the C68x folder's.
    for key in ("can_fd", "i2s_ext", "pwc_polarity"):
        form.pop(key)
    return form


def has_lwip(form):
    """The folder has the lwIP files and blocks (the families with the Ethernet MAC)."""
    return form.get("lwip", form["remap"])


def row(form, **fields):
    """A folder's row: the form's fields, with the folder's own where they differ."""
    r = dict(form)
    r.update(fields)
    return r


# The op-amp family D240/D244: the multiplexer form with its own instances, the converters' common
# block, two comparators and four operational amplifiers ("analog", analog.py), its 27 peripheral
# clocks and its driver modules, and the system include of the configuration source and of the
# split files (the op-amp self-calibration calls the system delay routine).
D240_TIMERS = [
    ("TMR1", "advanced_brk2"),
    ("TMR3", "general_blanking"),
    ("TMR4", "general_blanking"),
    ("TMR6", "basic"),
    ("TMR7", "basic"),
    ("TMR9", "two_channel_brkin"),
    ("TMR10", "one_channel_brkin"),
    ("TMR11", "one_channel_brkin"),
]

D240_SERIAL = dict(
    usarts=["USART1", "USART2"], spis=["SPI1", "SPI2"], i2ss=["I2S2", "I2S1"], i2sf5=False, qspi=False,
    i2cs=["I2C1", "I2C2"], cans=["CAN1"], usb_otg=[], usbfs=False, sdios=[])

D240_CLOCKS = ["gpioa", "gpiob", "gpioc", "gpiof", "crc", "dma1", "tmr3", "tmr4", "tmr6", "tmr7", "wwdt", "spi2",
               "usart2", "i2c1", "i2c2", "can1", "pwc", "dac", "tmr1", "usart1", "adc1", "adc2", "spi1", "scfg",
               "tmr9", "tmr10", "tmr11"]

D240_MODULES = ["ADC", "CAN", "CMP", "CRC", "CRM", "DAC", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH", "GPIO", "I2C",
                "MISC", "OP", "PWC", "SCFG", "SPI", "TMR", "USART", "WWDT", "WDT"]

# The multiplexed family's interrupts with the CAN FD controller's four lines in place of the
# classic controller's.
def _d240_irqs():
    from vn48db import family_mux
    from vn48db.desc_system import D240_FAMILY_IRQS
    return D240_FAMILY_IRQS, family_mux.DMA_CHANNELS


# The D240/D244 and C610 configuration files: the clock, peripheral clock, clock output and NVIC
# functions first; the source defines the GPIO function after the peripherals' own, the header
# declares it after the NVIC function.
D240_ORDER_EDGES = {
    "config_c": (["clock_config", "config periph clock", "clkout function", "config nvic"], ["gpio function"]),
    "config_h": (["config periph clock", "clkout function", "config nvic", "gpio function"], []),
}

D240_SECTIONS = {
    "config_c": ["clock", "sysconfig", "sysperiph", "gpio", "dma", "timers", "serial", "adcs", "dac", "analog"],
    "config_h": ["clock", "sysconfig", "sysperiph", "gpio", "dma", "timers", "serial", "adcs", "dac", "analog"],
    "main_c": ["clock", "sysconfig", "clkout", "system", "sysperiph", "gpio", "dma", "adcs", "analog", "serial",
               "dac", "timers", "middleware"],
}

# The init calls of the D240/D244 main(): clocks and system blocks, GPIO, the converters, DMA, the
# serial ports, CAN and DAC, the buses, the watchdogs, ERTC, the analog blocks, EXINT, the timers.
D240_MAIN_ORDER = (["config periph clock", "scfg function", "clkout function", "pwc function", "systick_interrupt",
                    "config nvic", "config timebase", "gpio function", "adc_common function", "adc1 function",
                    "adc2 function"] + ["dma1_channel%d_init" % c for c in range(1, 8)]
                   + ["usart1 function", "usart2 function", "can1 function", "dac function", "spi1 function",
                      "spi2 function", "i2s2 function", "i2s1 function", "i2c1 function", "i2c2 function",
                      "crc function", "wdt function", "wwdt function", "ertc function", "cmp1 function",
                      "cmp2 function"] + ["op%d function" % n for n in range(1, 5)]
                   + ["exint function"] + ["%s function" % i.lower() for i, _ in D240_TIMERS]
                   + ["irtmr function", "freertos_app_init"])

# The C610 main() as the D240/D244 one over the C610's instances.
C610_MAIN_ORDER = (["config periph clock", "scfg function", "clkout function", "pwc function", "systick_interrupt",
                    "config nvic", "config timebase", "gpio function", "adc1 function"]
                   + ["dma1_channel%d_init" % c for c in range(1, 6)]
                   + ["usart1 function", "usart2 function", "spi1 function", "spi2 function", "i2s1 function",
                      "i2s2 function", "i2c1 function", "i2c2 function", "crc function", "wdt function",
                      "wwdt function", "ertc function", "cmp1 function", "exint function"]
                   + ["tmr%d function" % n for n in (1, 3, 6, 14, 15, 16, 17)] + ["irtmr function", "freertos_app_init"])

# The E033 main() in the same pattern: its peripheral blocks in the order scfg, pwc, adc1, hwdiv, the
# serial ports, CAN, the buses, CRC, the watchdogs, ERTC, EXINT, the timers and IRTMR.
E033_MAIN_ORDER = (["config periph clock", "scfg function", "clkout function", "pwc function", "systick_interrupt",
                    "config nvic", "config timebase", "gpio function", "adc1 function", "hwdiv function"]
                   + ["dma1_channel%d_init" % c for c in range(1, 6)]
                   + ["usart%d function" % n for n in range(1, 5)]
                   + ["can1 function", "spi1 function", "spi2 function", "i2s1 function", "i2s2 function",
                      "i2c1 function", "i2c2 function", "crc function", "wdt function", "wwdt function",
                      "ertc function", "exint function"]
                   + ["tmr%d function" % n for n in (1, 3, 6, 14, 15, 16, 17)] + ["irtmr function", "freertos_app_init"])


# The C611/C615, C618/V618 and C620 folders: the multiplexer form over each family's instances, its
# clock group, clocks, modules and interrupts (c61x.py); the C611/C615 has the comparator and the
# debug block with the SWO pin, the other two one OTG core, and the C618/V618 the DAC and the XMC
# NOR/PSRAM sub-banks 1, 2 and 4.
def _c61x_rows():
    from . import c61x, xmc
    serial = dict(C512_SERIAL, i2sf5=False, qspi=False, cans=["CAN1"], usb_otg=["USB_OTGFS1"])
    c611 = row(C512_FORM, clock="mode", adcs=["ADC1"], dac=False, acc=False, analog=["CMP1"],
               timers=[("TMR1", "advanced_ch4c"), ("TMR3", "general_select_no_c2"), ("TMR4", "general_select"),
                       ("TMR6", "basic"),
                       ("TMR15", "two_channel_break"), ("TMR16", "one_channel_break"),
                       ("TMR17", "one_channel_break")],
               serial=dict(serial, usarts=["USART1", "USART2"], spis=["SPI1", "SPI2"], i2ss=["I2S1", "I2S2"],
                           i2cs=["I2C1", "I2C2"], usb_otg=[]),
               system=["watchdog", "crc", "irtmr", "exint", "pwc", "scfg", "ertc", "debug_swo"],
               clocks=c61x.C611_CLOCKS, modules=c61x.C611_MODULES, series="VN48C611", timebase=c61x.C611_TIMEBASE,
               sections=D240_SECTIONS, dma="plain", dma_controllers=(1,), dma_remaps=c61x.C611_DMA_REMAPS,
               adc_form="fail_blocks", usart_form="c611", can_fd=True, can_fd_tag="c615_param", can_irq_named=True,
               i2c_form="speed", i2c_filter_block="digital", wdt_window=False,
               scfg="dma_remaps", pwc_polarity=(1, 2, 6, 7), ertc_pins=OUT_TAMP_REFIN_ERTC_PINS,
               cmp_form="blanking")
    c618 = row(C512_FORM, clock="mn_fr_pair", adcs=["ADC1"], dac=True, dac_interrupt=True, acc=True, xmc=True, usb="otg_fs1",
               adc_form="wide", usart_form="c618", i2c_clock_select=["I2C1"], i2c_filter_block="analog", usb_clock_div=True,
               ertc_pins="refin_too",
               xmc_subbanks=((1, "0x60000000"), (2, "0x64000000"), (4, "0x6C000000")), xmc_nand=False,
               xmc_control_pins=xmc.SUBBANK_CONTROL_PINS,
               timers=[("TMR1", "advanced_filter"), ("TMR2", "general_plus"), ("TMR3", "general"), ("TMR4", "general"),
                       ("TMR5", "general_plus"), ("TMR6", "basic"), ("TMR7", "basic"), ("TMR9", "two_channel_break"),
                       ("TMR10", "one_channel_break"), ("TMR11", "one_channel_break"),
                       ("TMR12", "two_channel_break"), ("TMR13", "one_channel_break"),
                       ("TMR14", "one_channel_break_remap")],
               serial=dict(serial, usarts=["USART%d" % n for n in range(1, 9)], cans=["CAN1", "CAN2"]),
               clocks=c61x.C618_CLOCKS, modules=c61x.C618_MODULES, series="VN48C618", timebase=c61x.C618_TIMEBASE,
               scfg="mnfr")
    c620 = row(C512_FORM, clock="mode_no_apb3", adcs=["ADC1"], dac=False, acc=True, usb="otg_fs1", usb_clock_div=True,
               timers=[("TMR1", "advanced_ch5"), ("TMR2", "general_plus"), ("TMR3", "general"), ("TMR6", "basic"),
                       ("TMR7", "basic"), ("TMR13", "one_channel"), ("TMR14", "one_channel_remap"),
                       ("TMR15", "two_channel_break"), ("TMR16", "one_channel_break"),
                       ("TMR17", "one_channel_break")],
               serial=dict(serial, usarts=["USART1", "USART2", "USART3", "USART4"], i2cs=["I2C1", "I2C2"]),
               clocks=c61x.C620_CLOCKS, modules=c61x.C620_MODULES, series="VN48C620", timebase=c61x.C620_TIMEBASE,
               dma="plain", dma_controllers=(1,), adc_form="clock_unit",
               usart_form="c620", ertc_pins=("ERTC_TAMP1", "ERTC_REFIN", "ERTC_OUT"), scfg="c620")
    return {"VN48C611_615": c611, "VN48C618": c618, "VN48V618": row(c618, series="VN48V618"), "VN48C620": c620}


# The E033 folder (the Cortex-M0+ series): the multiplexer form over the series' instances with the
# clock-source selectors of USART1, USART2 and I2C1, the converter's precharge, one DMA controller of
# five channels, the hardware divider, the wake-up pins without the line-flag handling, the PA11 PA12
# remap among the SCFG options and an NVIC function of priority lines only.
def _e033_row():
    from . import e033
    serial = dict(C512_SERIAL, usarts=["USART1", "USART2", "USART3", "USART4"], spis=["SPI1", "SPI2"],
                  i2ss=["I2S1", "I2S2"], i2sf5=False, qspi=False, i2cs=["I2C1", "I2C2"], cans=["CAN1"], usb_otg=[])
    return row(C512_FORM, clock="mode_no_auto_step", adcs=["ADC1"], dac=False, acc=False,
               timers=[("TMR1", "advanced_ch5"), ("TMR3", "general"), ("TMR6", "basic"), ("TMR14", "one_channel_remap"),
                       ("TMR15", "two_channel_break"), ("TMR16", "one_channel_break"),
                       ("TMR17", "one_channel_break")],
               serial=serial, system=["watchdog", "crc", "irtmr", "exint", "pwc", "scfg", "ertc", "hwdiv"],
               clocks=e033.CLOCKS, modules=e033.MODULES, series="VN48E033", timebase=e033.TIMEBASE,
               sections={kind: [s for s in names if s not in ("dac", "analog")] for kind, names in D240_SECTIONS.items()},
               dma="flexible", dma_controllers=(1,), dma_channels=5, usart_clock_select=["USART1", "USART2"],
               i2c_clock_select=["I2C1"], adc_form="precharge", pvm_special=False, scfg="pa11pa12", nvic="priorities",
               core="m0plus", order=dict(_e033_order(), main_c=E033_MAIN_ORDER), gpio_regions=False,
               ertc_pins=OUT_TAMP_REFIN_ERTC_PINS)


# The E033 configuration files in the family's order: the clock, peripheral clock, clock output,
# NVIC and GPIO functions, the peripherals' own (the system blocks first), the DMA channels last.
def _e033_order():
    blocks = (["exint", "scfg", "hwdiv", "adc1", "crc", "ertc", "i2c1", "i2c2", "i2s1", "i2s2", "irtmr", "pwc", "spi1",
               "spi2", "tmr1", "tmr3", "tmr6", "tmr14", "tmr15", "tmr16", "tmr17", "usart1", "usart2", "usart3", "usart4",
               "can1", "wdt", "wwdt"])
    peripherals = ["%s function" % b for b in blocks]
    dma = ["dma1_channel%d_init" % n for n in range(1, 6)] + ["dma_channel_config"]
    return {"config_c": ["clock_config", "config periph clock", "clkout function", "config nvic", "gpio function"]
                        + peripherals + dma,
            "config_h": ["config periph clock", "config nvic", "clkout function", "gpio function"] + peripherals + dma}


# The C610 folder: the multiplexer form over the series' instances (the E033 set without the hardware
# divider, CAN and USART3/USART4, with the comparator), the clock of the C620 group, one DMA controller
# of five channels whose main.c blocks hold the C611/C615 remaps of channels 2, 4 and 5, the converter's
# partition line, and the series' time-base handlers, which are the E033's.
def _c610_row():
    from . import c61x
    serial = dict(C512_SERIAL, usarts=["USART1", "USART2"], spis=["SPI1", "SPI2"], i2ss=["I2S1", "I2S2"],
                  i2sf5=False, qspi=False, i2cs=["I2C1", "I2C2"], cans=[], usb_otg=[])
    return row(C512_FORM, clock="mode_no_apb3", adcs=["ADC1"], dac=False, acc=False, analog=["CMP1"],
               timers=[("TMR1", "advanced_select"), ("TMR3", "general_select_no_c2"), ("TMR6", "basic"),
                       ("TMR14", "one_channel_remap"), ("TMR15", "two_channel_break_plain"),
                       ("TMR16", "one_channel_break_plain"), ("TMR17", "one_channel_break_plain")],
               serial=serial, system=["watchdog", "crc", "irtmr", "exint", "pwc", "scfg", "ertc"],
               clocks=c61x.C610_CLOCKS, modules=c61x.C610_MODULES, series="VN48C610", timebase=c61x.C610_TIMEBASE,
               sections=D240_SECTIONS, dma="plain", dma_controllers=(1,), dma_channels=5,
               dma_remaps={n: r for n, r in c61x.C611_DMA_REMAPS.items() if n <= 5},
               adc_form="part_line", usart_form="c610", cmp_function="cmp", cmp_form="blanking",
               timer_layout="listed",
               ertc_pins="one_alarm", scfg="as_written", spi_ti=False, i2c_form="speed", order_edges=D240_ORDER_EDGES,
               order={"main_c": C610_MAIN_ORDER})


# The C512/C516 and C536E/C539/V536E configuration files: the clock, peripheral clock, clock output,
# NVIC and GPIO functions first, the peripherals' own, the DMA channels last.
C512_ORDER_EDGES = {
    "config_c": (["clock_config", "config periph clock", "clkout function", "config nvic", "gpio function"], ["dma*"]),
    "config_h": (["config periph clock", "clkout function", "config nvic", "gpio function"], ["dma*"]),
}

# One row per template folder (the family name of the chip kinds).
FOLDERS = {
    "VN48C512_516": row(C512_FORM, order_edges=C512_ORDER_EDGES, ertc_pins="refin_too"),
    "VN48C697": row(C512_FORM, order_edges=C512_ORDER_EDGES, ertc_pins="refin_too"),
    "VN48C536E_539": row(C536E_FORM, order_edges=C512_ORDER_EDGES),
    "VN48V536E": row(C536E_FORM, order_edges=C512_ORDER_EDGES),
    "VN48C68x": row(_c68x_form(), order=C68X_ORDER, main_lwip_include_last=True),
    "VN48C570": row(C570_FORM),
    "VN48C650_652": row(_c650_form(), order=C650_ORDER),
    "VN48C574": row(_c574_row("VN48C574", [])),
    "VN48RX574": row(_c574_row("VN48RX574", _RX574_LACKS)),
    "VN48D240_244": row(C512_FORM, clock="mn_fr_pair_apb3", timers=D240_TIMERS, timer_layout="listed", serial=D240_SERIAL, adcs=["ADC1", "ADC2"], dac=True,
                        acc=False, analog=["ADC-Common", "CMP1", "CMP2", "OP1", "OP2", "OP3", "OP4"],
                        clocks=D240_CLOCKS, modules=D240_MODULES, system_include=True, sections=D240_SECTIONS,
                        dma_controllers=(1,), adc_form="edges", dac_form="reference", can_fd=True,
                        can_fd_tag="d244_param", can_irq_named=True, can_fd_bts1_single_blank=True,
                        ertc_pins="out1", scfg="remaps", irqs=_d240_irqs(), order_edges=D240_ORDER_EDGES,
                        order={"main_c": D240_MAIN_ORDER}),
    **_c61x_rows(),
    "VN48E033": _e033_row(),
    "VN48C610": _c610_row(),
}

# The greatest APB1 and APB2 clocks (MHz) the clock pages of each folder's series allow, as the
# comments of the generated bus dividers state them.
APB_MAX = {
    "VN48C512_516": (120, 216), "VN48C697": (120, 216), "VN48C536E_539": (120, 120), "VN48V536E": (100, 100),
    "VN48C68x": (192, 192), "VN48C570": (100, 100), "VN48C650_652": (144, 144), "VN48C574": (75, 75),
    "VN48RX574": (75, 75), "VN48D240_244": (180, 180), "VN48E033": (80, 80), "VN48C610": (120, 120),
    "VN48C611_615": (180, 180), "VN48C618": (120, 150), "VN48V618": (120, 150), "VN48C620": (96, 96),
}
for _folder, _limits in APB_MAX.items():
    FOLDERS[_folder]["apb_max"] = _limits

# The kernel port folder of each folder's core, as include_port.c names it for the MDK toolchain.
RTOS_CORE = {"VN48C574": "ARM_CM3", "VN48C610": "ARM_CM3", "VN48C620": "ARM_CM3", "VN48RX574": "ARM_CM3",
             "VN48E033": "ARM_CM0"}
for _folder in FOLDERS:
    FOLDERS[_folder]["rtos_core"] = RTOS_CORE.get(_folder, "ARM_CM4F")

# The firmware library header every template includes.
FIRMWARE_HEADER = "vn48_firmware.h"


def prefix(folder):
    """File-name prefix of a folder: the family name in lower case."""
    return folder.lower()
