"""What the C611/C615, C618/V618 and C620 folders have of their own: the C611/C615 debug block (the
SWO pin's set-up, which stands complete in the template), their lists (peripheral clocks in
template order, driver modules) and the handlers that count the time base; the three take their
interrupts from the chip database's series.
"""

from .text import function_doc, section, user_region

_OTG_CLOCK = ("usb_otgfs1", "CRM_OTGFS1_PERIPH_CLOCK")

# The C610 in the order of its peripheral clock function.
C610_CLOCKS = ["dma1", "crc", "gpioa", "gpiob", "gpioc", "gpiof", "scfg", "cmp", "adc1", "tmr1", "spi1", "usart1",
               "tmr15", "tmr16", "tmr17", "tmr3", "tmr6", "tmr14", "wwdt", "spi2", "usart2", "i2c1", "i2c2", "pwc"]
C611_CLOCKS = ["dma1", "crc", "gpioa", "gpiob", "gpioc", "gpiof", "scfg", "cmp", "adc1", "tmr1", "tmr3", "tmr4",
               "tmr6", "tmr15", "tmr16", "tmr17", "wwdt", "spi1", "spi2", "usart1", "usart2", "i2c1", "i2c2",
               "can1", "pwc"]
C618_CLOCKS = ["dma1", "dma2", "crc", "gpioa", "gpiob", "gpioc", "gpiod", "gpioe", "gpiof", "scfg", "adc1", "acc",
               "dac", _OTG_CLOCK, "xmc", "tmr1", "tmr2", "tmr3", "tmr4", "tmr5", "tmr6", "tmr7", "tmr9", "tmr10",
               "tmr11", "tmr12", "tmr13", "tmr14", "wwdt", "spi1", "spi2", "spi3", "usart1", "usart2", "usart3",
               "usart4", "usart5", "usart6", "usart7", "usart8", "i2c1", "i2c2", "i2c3", "can1", "can2", "pwc"]
C620_CLOCKS = ["dma1", "crc", "gpioa", "gpiob", "gpioc", "gpiod", "gpiof", "scfg", "adc1", "acc", _OTG_CLOCK,
               "tmr1", "tmr2", "tmr3", "tmr6", "tmr7", "tmr13", "tmr14", "tmr15", "tmr16", "tmr17", "wwdt", "spi1",
               "spi2", "spi3", "usart1", "usart2", "usart3", "usart4", "i2c1", "i2c2", "can1", "pwc"]

# Every module define of <prefix>_conf.h (the generator comments out those of unused modules).
# The C610 defines in the order of its module header.
C610_MODULES = ["CRM", "CMP", "TMR", "ERTC", "GPIO", "I2C", "USART", "PWC", "ADC", "SPI", "DMA", "DEBUG", "FLASH", "CRC",
                "WWDT", "WDT", "EXINT", "MISC", "SCFG"]
C611_MODULES = ["ADC", "CAN", "CMP", "CRC", "CRM", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH", "GPIO", "I2C", "MISC",
                "PWC", "SCFG", "SPI", "TMR", "USART", "WDT", "WWDT"]
C620_MODULES = ["ACC", "ADC", "CAN", "CRC", "CRM", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH", "GPIO", "I2C", "MISC",
                "PWC", "SCFG", "SPI", "TMR", "USART", "USB", "WDT", "WWDT"]
C618_MODULES = sorted(C620_MODULES + ["DAC", "XMC"])


# (handler, time-base section inside it) of the three folders, as their series in the chip database
# name the interrupts.
# The C610 series names its handlers as the E033 does.
C610_TIMEBASE = [
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR14_GLOBAL_IRQHandler", "TimeBase_TMR14_Handler"),
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR15_GLOBAL_IRQHandler", "TimeBase_TMR15_Handler"),
    ("TMR16_GLOBAL_IRQHandler", "TimeBase_TMR16_Handler"),
    ("TMR17_GLOBAL_IRQHandler", "TimeBase_TMR17_Handler"),
]
C611_TIMEBASE = [
    ("TMR1_BRK_OVF_TRG_HALL_IRQHandler", "TimeBase_TMR1_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR4_GLOBAL_IRQHandler", "TimeBase_TMR4_Handler"),
    ("TMR15_GLOBAL_IRQHandler", "TimeBase_TMR15_Handler"),
    ("TMR16_GLOBAL_IRQHandler", "TimeBase_TMR16_Handler"),
    ("TMR17_GLOBAL_IRQHandler", "TimeBase_TMR17_Handler"),
]
C618_TIMEBASE = [
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_TMR10_Handler"),
    ("TMR2_GLOBAL_IRQHandler", "TimeBase_TMR2_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR4_GLOBAL_IRQHandler", "TimeBase_TMR4_Handler"),
    ("TMR6_DAC_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR7_GLOBAL_IRQHandler", "TimeBase_TMR7_Handler"),
    ("TMR1_BRK_TMR9_IRQHandler", "TimeBase_TMR9_Handler"),
    ("TMR1_TRG_HALL_TMR11_IRQHandler", "TimeBase_TMR11_Handler"),
    ("TMR12_GLOBAL_IRQHandler", "TimeBase_TMR12_Handler"),
    ("TMR13_GLOBAL_IRQHandler", "TimeBase_TMR13_Handler"),
    ("TMR14_GLOBAL_IRQHandler", "TimeBase_TMR14_Handler"),
]
C620_TIMEBASE = [
    ("TMR1_BRK_OVF_TRG_HALL_IRQHandler", "TimeBase_TMR1_Handler"),
    ("TMR2_GLOBAL_IRQHandler", "TimeBase_TMR2_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR7_GLOBAL_IRQHandler", "TimeBase_TMR7_Handler"),
    ("TMR13_GLOBAL_IRQHandler", "TimeBase_TMR13_Handler"),
    ("TMR14_GLOBAL_IRQHandler", "TimeBase_TMR14_Handler"),
    ("TMR15_GLOBAL_IRQHandler", "TimeBase_TMR15_Handler"),
    ("TMR16_GLOBAL_IRQHandler", "TimeBase_TMR16_Handler"),
    ("TMR17_GLOBAL_IRQHandler", "TimeBase_TMR17_Handler"),
]

# The remap blocks of the C611/C615 main.c channel sections: channel -> (request, block tag).
C611_DMA_REMAPS = {
    2: [("ADC1", "adc_dma_remap"), ("TMR17_CH1", "tmr17_ch1_dma_remap"), ("TMR17_OVERFLOW", "tmr17_overflow_dma_remap")],
    4: [("USART1_TX", "usart1_tx_dma_remap"), ("TMR16_CH1", "tmr16_ch1_dma_remap"),
        ("TMR16_OVERFLOW", "tmr16_overflow_dma_remap")],
    5: [("USART1_RX", "usart1_rx_dma_remap")],
    6: [("TMR3_CH1", "tmr3_ch1_dma_remap"), ("TMR3_TRIG", "tmr3_trig_dma_remap"), ("TMR16_CH1", "tmr16_ch1_dma_remap2"),
        ("TMR16_OVERFLOW", "tmr16_overflow_dma_remap2")],
    7: [("TMR17_CH1", "tmr17_ch1_dma_remap2"), ("TMR17_OVERFLOW", "tmr17_overflow_dma_remap2")],
}

# ---- the C611/C615 debug block: the SWO pin, set up whole -------------------------------------------------

_SWO = """\
  gpio_init_type gpio_init_struct;

  /* the trace output on its pin */
  crm_periph_clock_enable(CRM_GPIOB_PERIPH_CLOCK, TRUE);
  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_pins = GPIO_PINS_3;
  gpio_init(GPIOB, &gpio_init_struct);
  gpio_pin_mux_config(GPIOB, GPIO_PINS_SOURCE3, GPIO_MUX_0);
  debug_trace_output_enable(TRUE);
"""


def swo_config_c(prefix, form):
    body = function_doc("init debug function.")
    body += "void fb_debug_config(void)\n{\n" + _SWO + "\n" + user_region("debug_config 0", "  ") + "}\n"
    return section("debug function", body) + "\n"


class _SwoDebug:
    """The debug block as a system-side module of the frames."""
    config_c = staticmethod(swo_config_c)

    @staticmethod
    def config_h(form):
        return section("debug function", "/* init debug function. */\nvoid fb_debug_config(void);\n")

    @staticmethod
    def main_c(form):
        return section("debug function", "  /* init debug function. */\n  fb_debug_config();\n") + "\n"


SWO_DEBUG = _SwoDebug
