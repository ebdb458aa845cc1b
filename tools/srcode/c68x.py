"""What the C680/C681/C683 folder (VN48C68x) has that no other folder has: the ADC common block,
the AES and TRNG functions, the SDRAM banks of the XMC, and the family's lists (peripheral clocks
in template order, the 28 driver modules, the peripheral interrupts in vector order).

The family's own emitters fill these sections; the generator keeps or removes them by its profile.
"""

import os
import sys

from .text import block, function_call, function_declaration, function_frame, interrupt_remarks, section

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from vn48db import desc_c68x  # noqa: E402

# The 63 clock sections of fb_periph_clock_config, in template order; the OTG core's macro is its own.
CLOCKS = ["gpioa", "gpiob", "gpioc", "gpiod", "gpioe", "gpiof", "gpiog", "gpioh", "crc", "dma1", "dma2",
          "emac", "emactx", "emacrx", "emacptp", "aes", "trng", ("usb_otgfs1", "CRM_OTGFS1_PERIPH_CLOCK"),
          "sdio1", "xmc", "qspi1", "tmr2", "tmr3", "tmr4", "tmr5", "tmr6", "tmr7", "tmr12", "tmr13", "tmr14",
          "wwdt", "spi2", "spi3", "usart2", "usart3", "usart4", "usart5", "i2c1", "i2c2", "i2c3", "can1",
          "can2", "can3", "pwc", "dac", "usart7", "usart8", "tmr1", "tmr8", "usart1", "usart6", "adc1", "adc2",
          "spi1", "spi4", "scfg", "tmr9", "tmr10", "tmr11", "i2sf5", "acc", "i2s2ext", "i2s3ext"]

MODULES = ["ACC", "ADC", "AES", "CAN", "CRC", "CRM", "DAC", "DEBUG", "DMA", "EMAC", "ERTC", "EXINT", "FLASH",
           "GPIO", "I2C", "MISC", "PWC", "QSPI", "SCFG", "SDIO", "SPI", "TMR", "TRNG", "USART", "USB", "WWDT",
           "WDT", "XMC"]


# The peripheral interrupts of the family in vector order, as the chip database lists them.
IRQS = desc_c68x.IRQS
can_irqs, can_fd_irqs = desc_c68x.can_irqs, desc_c68x.can_fd_irqs

# The DMA controllers: seven channels each.
DMA_CHANNELS = {"DMA1": [None] * 7, "DMA2": [None] * 7}

# ---- the ADC common block --------------------------------------------------------------------------------

_COMMON = """\
  /* configure the common settings of the converters */
  adc_common_default_para_init(&adc_common_struct);
  adc_common_struct.combine_mode = ADC_INDEPENDENT_MODE;
  adc_common_struct.div = ADC_HCLK_DIV_4;
  adc_common_struct.common_dma_mode = ADC_COMMON_DMAMODE_DISABLE;
  adc_common_struct.common_dma_request_repeat_state = FALSE;
  adc_common_struct.sampling_interval = ADC_SAMPLING_INTERVAL_5CYCLES;
  adc_common_struct.tempervintrv_state = FALSE;
  adc_common_struct.vbat_state = FALSE;
  adc_common_config(&adc_common_struct);

"""


def adc_common_c(prefix, form):
    return function_frame("adc_common", "  adc_common_config_type adc_common_struct;\n\n", _COMMON)


# ---- AES and TRNG -----------------------------------------------------------------------------------------

def aes_c(prefix, form):
    # The key words stand in a block of their own before the function; the emitter writes the array
    # of the key length the page sets.
    key = block("aes_key_buff", "uint32_t key[4] = {0x00000000, 0x00000000, 0x00000000, 0x00000000};\n")
    body = ("  /* configure the aes unit */\n"
            "  aes_default_para_init(&aes_init_struct);\n"
            "  aes_init_struct.operate_mode = AES_OPERATE_MODE_ENCRYPT;\n"
            "  aes_init_struct.chaining_mode = AES_CHAINING_MODE_ECB;\n"
            "  aes_init_struct.key_len = AES_KEY_LENGTH_128;\n"
            "  aes_init_struct.data_swap_mode = AES_SWAP_NONE;\n"
            "  aes_init_struct.key = key;\n"
            "  aes_init(&aes_init_struct);\n\n")
    body += interrupt_remarks("aes", prefix, "aes_interrupt_enable")
    body += "  /* enable the aes unit */\n  aes_enable(TRUE);\n\n"
    return key + function_frame("aes", "  aes_init_type aes_init_struct;\n\n", body)


def trng_c(prefix, form):
    body = ("  /* configure the random number generator */\n"
            "  trng_clock_divider_set(TRNG_CLOCK_DIV_1);\n\n")
    body += interrupt_remarks("trng", prefix, "trng_interrupt_enable")
    body += "  /* enable the random number generator */\n  trng_enable(TRUE);\n\n"
    return function_frame("trng", "", body)


# ---- XMC SDRAM banks ----------------------------------------------------------------------------------------

_SDRAM_FIELDS = (
    ("sdram_bank", "XMC_SDRAM_BANK$N"),
    ("internel_banks", "XMC_INBK_4"),
    ("clkdiv", "XMC_CLKDIV_2"),
    ("write_protection", "FALSE"),
    ("burst_read", "FALSE"),
    ("read_delay", "XMC_READ_DELAY_1"),
    ("column_address", "XMC_COLUMN_8"),
    ("row_address", "XMC_ROW_12"),
    ("cas", "XMC_CAS_3"),
    ("width", "XMC_MEM_WIDTH_16"),
)

_SDRAM_TIMING = (("tmrd", "XMC_DELAY_CYCLE_2"), ("txsr", "XMC_DELAY_CYCLE_7"), ("tras", "XMC_DELAY_CYCLE_4"),
                 ("trc", "XMC_DELAY_CYCLE_7"), ("twr", "XMC_DELAY_CYCLE_2"), ("trp", "XMC_DELAY_CYCLE_2"),
                 ("trcd", "XMC_DELAY_CYCLE_2"))


def sdram_c(n, prefix):
    name = "xmc_sdram_bank%d" % n
    declarations = "  xmc_sdram_init_type sdram_init_struct;\n  xmc_sdram_timing_type sdram_timing_struct;\n\n"
    body = "  /* configure the sdram bank */\n  xmc_sdram_default_para_init(&sdram_init_struct, &sdram_timing_struct);\n"
    body += "".join("  sdram_init_struct.%s = %s;\n" % (f, v.replace("$N", str(n))) for f, v in _SDRAM_FIELDS)
    body += "".join("  sdram_timing_struct.%s = %s;\n" % (f, v) for f, v in _SDRAM_TIMING)
    body += "  xmc_sdram_init(&sdram_init_struct, &sdram_timing_struct);\n\n"
    body += interrupt_remarks("xmc sdram bank%d" % n, prefix, "xmc_interrupt_enable")
    return function_frame(name, declarations, body)


# ---- the "crypto" and "adc_common" sections of the three files ---------------------------------------------

def crypto_c(prefix, form):
    return aes_c(prefix, form) + trng_c(prefix, form)


def crypto_h(form):
    return function_declaration("aes") + function_declaration("trng")


def crypto_main(form):
    return function_call("aes") + function_call("trng")
