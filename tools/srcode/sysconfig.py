"""The frame sections every configuration source, header and main.c hold around the peripheral
functions: the peripheral clock enables ("[#config periph clock]" with one subsection per clock),
the NVIC set-up ("[#config nvic]"), the split-mode includes of main.c ("[#split_ip_include]"), and
the firmware library configuration header <prefix>_conf.h (HEXT_VALUE and one define per driver
module).

The interrupts of a form come from the chip database generator's tables, so every interrupt a
design of the form can enable has its nvic_irq_enable line and its handler.
"""

import os
import sys

from .text import block, function_doc, section, user_region

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from vn48db import family_mux, family_remap  # noqa: E402
from vn48db.desc_system import MUX_FAMILY_IRQS, REMAP_FAMILY_IRQS  # noqa: E402

# Peripheral clocks in template order: subsection name, clock macro (CRM_<NAME>_PERIPH_CLOCK unless
# given). The family generators keep each subsection by their own row of the same name.
C512_CLOCKS = (["gpioa", "gpiob", "gpioc", "gpiod", "gpiof", "crc", "dma1", "dma2",
                ("usb_otghs1", "CRM_OTGHS_PERIPH_CLOCK"), ("usb_otgfs1", "CRM_OTGFS1_PERIPH_CLOCK"), "qspi1",
                "tmr2", "tmr3", "tmr4", "tmr6", "tmr7", "tmr13", "tmr14", "wwdt", "spi2", "spi3",
                "usart2", "usart3", "usart4", "usart5", "i2c1", "i2c2", "i2c3", "can1", "pwc", "uart7", "uart8",
                "tmr1", "usart1", "usart6", "adc1", "spi1", "scfg", "tmr9", "tmr10", "tmr11", "i2sf5", "acc"])

C536E_CLOCKS = (["dma1", "dma2", "crc", "xmc", "sdio1", "sdio2", "emac", "emactx", "emacrx", "emacptp",
                 "iomux", "gpioa", "gpiob", "gpioc", "gpiod", "gpioe", "adc1", "adc2", "tmr1", "spi1", "tmr8",
                 "usart1", "adc3", "tmr9", "tmr10", "tmr11", "acc", "i2c3", "usart6", "uart7", "uart8",
                 "tmr2", "tmr3", "tmr4", "tmr5", "tmr6", "tmr7", "tmr12", "tmr13", "tmr14", "wwdt",
                 "spi2", "spi3", "spi4", "usart2", "usart3", "uart4", "uart5", "i2c1", "i2c2", "usb",
                 "can1", "can2", "bpr", "pwc", "dac"])

# Driver modules of the firmware library configuration header, in alphabetical order.
C512_MODULES = ["ACC", "ADC", "CAN", "CRC", "CRM", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH", "GPIO", "I2C",
                "MISC", "PWC", "QSPI", "SCFG", "SPI", "TMR", "USART", "USB", "WDT", "WWDT"]
C536E_MODULES = ["ACC", "ADC", "BPR", "CAN", "CRC", "CRM", "DAC", "DEBUG", "DMA", "EMAC", "EXINT", "FLASH",
                 "GPIO", "I2C", "MISC", "PWC", "RTC", "SDIO", "SPI", "TMR", "USART", "USB", "WDT", "WWDT", "XMC"]

# System exceptions whose priority the NVIC set-up writes.
_EXCEPTIONS = ["MemoryManagement_IRQn", "BusFault_IRQn", "UsageFault_IRQn", "SVCall_IRQn",
               "DebugMonitor_IRQn", "PendSV_IRQn", "SysTick_IRQn"]
# A Cortex-M0+ core ("nvic": "priorities") groups no priorities and configures these three only.
_M0PLUS_EXCEPTIONS = ["SVCall_IRQn", "PendSV_IRQn", "SysTick_IRQn"]


def clocks(form):
    return form.get("clocks") or (C536E_CLOCKS if form["remap"] else C512_CLOCKS)


def modules(form):
    return form.get("modules") or (C536E_MODULES if form["remap"] else C512_MODULES)


def _series(name):
    from vn48db.catalogue import SERIES
    return next(s for s in SERIES if s.name == name)


def peripheral_irqs(form):
    """The peripheral interrupt stems of the form ("WWDT", "DMA1_Channel1"), in vector order: the
    row's own, those of the series it names, or every interrupt of the form's series."""
    if "irqs" in form:
        rows, dma_channels = form["irqs"]
    elif form.get("series"):
        series = _series(form["series"])
        rows, dma_channels = series.peripheral_irqs(), series.dma_channels
    else:
        rows, table = (REMAP_FAMILY_IRQS, family_remap) if form["remap"] else (MUX_FAMILY_IRQS, family_mux)
        dma_channels = table.DMA_CHANNELS
    stems = [row[0] for row in rows]
    for unit, channels in dma_channels.items():
        stems += ["%s_Channel%d" % (unit, n) for n in range(1, len(channels) + 1)]
    return stems


def _clock(entry):
    if isinstance(entry, tuple):
        return entry
    return entry, "CRM_%s_PERIPH_CLOCK" % entry.upper()


def config_c(prefix, form):
    body = function_doc(form.get("periph_clock_brief", "enable periph clock"))
    body += "void fb_periph_clock_config(void)\n{\n"
    for entry in clocks(form):
        name, macro = _clock(entry)
        body += block("%s periph clock" % name,
                      "  /* enable %s periph clock */\n  crm_periph_clock_enable(%s, TRUE);\n" % (name, macro))
    body += "}\n"
    text = section("config periph clock", body) + "\n"

    nvic = function_doc("nvic config")
    nvic += "void fb_nvic_config(void)\n{\n"
    priorities_only = form.get("nvic") == "priorities"
    if not priorities_only:
        nvic += "  nvic_priority_group_config(NVIC_PRIORITY_GROUP_4);\n\n"
    for irq in _M0PLUS_EXCEPTIONS if priorities_only else _EXCEPTIONS:
        nvic += "  NVIC_SetPriority(%s, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));\n" % irq
    for stem in peripheral_irqs(form):
        nvic += "  nvic_irq_enable(%s_IRQn, 0, 0);\n" % stem
    nvic += "}\n"
    text += section("config nvic", nvic) + "\n"
    return text


def config_h(form):
    # The prototype of the clock enables is indented as in main.c's call block.
    text = section("config periph clock", "  /* config periph clock. */\n  void fb_periph_clock_config(void);\n") + "\n"
    text += section("config nvic", "/* config nvic. */\nvoid fb_nvic_config(void);\n") + "\n"
    return text


def main_c(form):
    text = block("config periph clock", "  /* config periph clock. */\n  fb_periph_clock_config();\n")
    text += block("config nvic", "  /* nvic config. */\n  fb_nvic_config();\n")
    return text


def main_split_include():
    """The includes of the split-mode headers: one line per used group replaces the placeholder."""
    return section("split_ip_include", "//add split_ip_include\n")


# The crystal define the generators rewrite; the C650/C652 header keeps its own layout. The families
# whose rewrite keeps the rest of the line carry a comment after the value.
HEXT_LINE = "#define HEXT_VALUE               ((uint32_t)8000000)"
HEXT_COMMENT = " /*!< value of the high speed external crystal in hz */"
HEXT_LINES = {"vn48c650_652": "#define HEXT_VALUE" + " " * 23 + "((uint32_t)8000000)" + HEXT_COMMENT}
for _prefix in ("vn48c536e_539", "vn48v536e", "vn48c570", "vn48c574", "vn48rx574"):
    HEXT_LINES[_prefix] = HEXT_LINE + HEXT_COMMENT

# The families whose header keeps fewer user-code regions than "Header" and "private define".
CONF_H_REGIONS = {"vn48c650_652": (), "vn48c68x": (), "vn48d240_244": ("Header",)}


def conf_h(prefix, form):
    name = prefix + "_conf.h"
    guard = "__%s_CONF_H" % prefix.upper()
    regions = CONF_H_REGIONS.get(prefix, ("Header", "private define"))
    comment = ("/**\n  **************************************************************************\n"
               "  * @file     %s\n"
               "  * @brief    firmware library configuration: driver modules and the hext frequency\n"
               "  **************************************************************************\n"
               "  */\n") % name
    if "Header" in regions:
        text = user_region("Header").replace("\n\n/* add user code end", "\n" + comment + "/* add user code end", 1) + "\n"
    else:
        text = comment + "\n"
    text += "#ifndef %s\n#define %s\n\n" % (guard, guard)
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += "/* the driver modules the project compiles; the generator comments out the unused ones */\n"
    for module in modules(form):
        text += "#define %s_MODULE_ENABLED\n" % module
    text += "\n/* external high speed crystal in Hz */\n"
    text += "#if !defined  HEXT_VALUE\n%s\n#endif\n\n" % HEXT_LINES.get(prefix, HEXT_LINE)
    text += "/* external high speed crystal start-up timeout */\n"
    text += "#define HEXT_STARTUP_TIMEOUT     ((uint16_t)0x3000)\n\n"
    if "private define" in regions:
        text += user_region("private define") + "\n"
    text += "/* driver headers of the enabled modules */\n"
    for module in modules(form):
        text += '#ifdef %s_MODULE_ENABLED\n#include "vn48_%s.h"\n#endif\n' % (module, module.lower())
    text += '\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text
