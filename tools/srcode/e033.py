"""What the VN48E033 folder (the Cortex-M0+ series) has of its own: its lists (peripheral clocks in
template order, the twenty driver modules, the handlers that count the time base) and the hardware
divider's section.

Its interrupts are the series' in the chip database; the NVIC function sets priorities only, the
core having no priority grouping (sysconfig.py, "nvic": "priorities").
"""

from .text import function_call, function_declaration, function_frame, interrupt_remarks

CLOCKS = ["dma1", "crc", "gpioa", "gpiob", "gpioc", "gpiof", "hwdiv", "scfg", "adc1", "tmr1", "spi1", "usart1",
          "tmr15", "tmr16", "tmr17", "debug", "tmr3", "tmr6", "tmr14", "wwdt", "spi2", "usart2", "usart3", "usart4",
          "i2c1", "i2c2", "can1", "pwc"]

# In the order of the configuration header's defines.
MODULES = ["CRM", "CAN", "TMR", "ERTC", "GPIO", "I2C", "USART", "PWC", "ADC", "SPI", "DMA", "DEBUG", "FLASH", "CRC",
           "WWDT", "WDT", "EXINT", "MISC", "SCFG", "HWDIV"]

# (handler, time-base section inside it): the timers the series' interrupts serve.
TIMEBASE = [
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR14_GLOBAL_IRQHandler", "TimeBase_TMR14_Handler"),
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR15_GLOBAL_IRQHandler", "TimeBase_TMR15_Handler"),
    ("TMR16_GLOBAL_IRQHandler", "TimeBase_TMR16_Handler"),
    ("TMR17_GLOBAL_IRQHandler", "TimeBase_TMR17_Handler"),
]

_HWDIV = """\
  hwdiv_signed_operate_enable(TRUE);
  hwdiv_dividend_set(0x00000000);
  hwdiv_divisor_set(0x00000001);

"""


class _Hwdiv:
    """The hardware divider as a system-side module of the frames."""

    @staticmethod
    def config_c(prefix, form):
        body = _HWDIV + interrupt_remarks("hwdiv", prefix, "hwdiv_interrupt_enable")
        return function_frame("hwdiv", "", body)

    @staticmethod
    def config_h(form):
        return function_declaration("hwdiv")

    @staticmethod
    def main_c(form):
        return function_call("hwdiv")


HWDIV = _Hwdiv
