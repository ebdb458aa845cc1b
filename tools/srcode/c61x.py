"""What the C611/C615, C618/V618 and C620 folders have of their own: the C611/C615 debug block (the
SWO pin's set-up, which stands complete in the template), their lists (peripheral clocks in
template order, driver modules, the peripheral interrupts in vector order) and the handlers that
count the time base.

The C611/C615 and C620 take their interrupts from the chip database's series; the C618/V618 list is
the family's until its series is in the database.
"""

import os
import sys

from .text import function_doc, section, user_region

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from vn48db.desc_system import exint_irqs, general_timer_irq, global_irq, i2c_irqs, irq, timebase  # noqa: E402

_OTG_CLOCK = ("usb_otgfs1", "CRM_OTGFS1_PERIPH_CLOCK")

C611_CLOCKS = ["dma1", "crc", "gpioa", "gpiob", "gpioc", "gpiof", "scfg", "cmp", "adc1", "tmr1", "tmr3", "tmr4",
               "tmr6", "tmr15", "tmr16", "tmr17", "wwdt", "spi1", "spi2", "usart1", "usart2", "i2c1", "i2c2",
               "can1", "pwc"]
C618_CLOCKS = ["dma1", "dma2", "crc", "gpioa", "gpiob", "gpioc", "gpiod", "gpioe", "gpiof", "scfg", "adc1", "acc",
               "dac", _OTG_CLOCK, "xmc", "tmr1", "tmr2", "tmr3", "tmr4", "tmr6", "tmr7", "tmr9", "tmr10", "tmr11",
               "tmr12", "tmr13", "tmr14", "wwdt", "spi1", "spi2", "spi3", "usart1", "usart2", "usart3", "usart4",
               "usart5", "usart6", "usart7", "usart8", "i2c1", "i2c2", "i2c3", "can1", "can2", "pwc"]
C620_CLOCKS = ["dma1", "crc", "gpioa", "gpiob", "gpioc", "gpiod", "gpiof", "scfg", "adc1", "acc", _OTG_CLOCK,
               "tmr1", "tmr2", "tmr3", "tmr6", "tmr7", "tmr13", "tmr14", "tmr15", "tmr16", "tmr17", "wwdt", "spi1",
               "spi2", "spi3", "usart1", "usart2", "usart3", "usart4", "i2c1", "i2c2", "can1", "pwc"]

# Every module define of <prefix>_conf.h (the generator comments out those of unused modules).
C611_MODULES = ["ADC", "CAN", "CMP", "CRC", "CRM", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH", "GPIO", "I2C", "MISC",
                "PWC", "SCFG", "SPI", "TMR", "USART", "WDT", "WWDT"]
C620_MODULES = ["ACC", "ADC", "CAN", "CRC", "CRM", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH", "GPIO", "I2C", "MISC",
                "PWC", "SCFG", "SPI", "TMR", "USART", "USB", "WDT", "WWDT"]
C618_MODULES = sorted(C620_MODULES + ["DAC", "XMC"])


def _can_irqs(can):
    return [irq("%s_%s" % (can, part), [can], "%s %s interrupt" % (can, en), "%s%s中断" % (can, ch))
            for part, en, ch in (("TX", "transmit", "发送"), ("RX0", "receive FIFO 0", "接收FIFO0"),
                                 ("RX1", "receive FIFO 1", "接收FIFO1"), ("SE", "status and error", "状态和错误"))]


def _head():
    return [irq("WWDT", ["WWDT"], "Window watchdog interrupt", "窗口看门狗中断"),
            irq("PVM", ["PVM"], "Power voltage monitor interrupt", "电压监测中断"),
            irq("ERTC_TAMP_STAMP", ["ERTC"], "ERTC tamper and time stamp interrupt", "ERTC侵入和时间戳中断"),
            irq("ERTC_WKUP", ["ERTC"], "ERTC wake-up timer interrupt", "ERTC唤醒定时器中断"),
            irq("CRM", ["CRM"], "Clock and reset manager interrupt", "时钟和复位管理中断")] + exint_irqs()[:5]


C618_IRQS = (
    _head()
    + [global_irq("ADC1")] + _can_irqs("CAN1") + [exint_irqs()[5]]
    + [irq("TMR1_BRK_TMR9", ["TMR1", "TMR9", timebase("TMR9")], "TMR1 break interrupt", "TMR1刹车中断"),
       irq("TMR1_OVF_TMR10", ["TMR1", "TMR10", timebase("TMR1"), timebase("TMR10")], "TMR1 overflow interrupt",
           "TMR1溢出中断"),
       irq("TMR1_TRG_HALL_TMR11", ["TMR1", "TMR11", timebase("TMR11")], "TMR1 trigger and hall interrupt",
           "TMR1触发和霍尔中断"),
       irq("TMR1_CH", ["TMR1"], "TMR1 channel interrupt", "TMR1通道中断")]
    + [general_timer_irq(t) for t in ("TMR2", "TMR3", "TMR4")]
    + i2c_irqs("I2C1") + i2c_irqs("I2C2")
    + [global_irq(i) for i in ("SPI1", "SPI2", "USART1", "USART2", "USART3")]
    + [exint_irqs()[6], irq("ERTCAlarm", ["ERTC"], "ERTC alarm interrupt", "ERTC闹钟中断"),
       irq("OTGFS1_WKUP", ["USB_OTGFS1"], "OTGFS1 wake-up interrupt", "OTGFS1唤醒中断")]
    + [general_timer_irq(t) for t in ("TMR12", "TMR13", "TMR14")]
    + [irq("XMC", ["XMC_NORFlash-PSRAM-LCD_%d" % n for n in (1, 2, 4)], "XMC global interrupt", "XMC全局中断"),
       global_irq("SPI3"), global_irq("USART4"), global_irq("USART5"),
       irq("TMR6_DAC_GLOBAL", ["TMR6", timebase("TMR6"), "DAC"], "TMR6 global and DAC underrun interrupt",
           "TMR6全局和DAC下溢中断"),
       general_timer_irq("TMR7")]
    + _can_irqs("CAN2")
    + [irq("OTGFS1", ["USB_OTGFS1", "USB_DEVICE_FS_CORE_USED", "USB_HOST_FS_CORE_USED"], "OTGFS1 global interrupt",
           "OTGFS1全局中断"),
       global_irq("USART6")]
    + i2c_irqs("I2C3")
    + [global_irq(i) for i in ("USART7", "USART8", "ACC")]
)

C618_DMA_CHANNELS = {"DMA1": [None] * 7, "DMA2": [None] * 7}

# (handler, time-base section inside it) of the three folders; the C611/C615 and C620 ones follow the
# interrupts of their series in the chip database.
C611_TIMEBASE = [
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR4_GLOBAL_IRQHandler", "TimeBase_TMR4_Handler"),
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
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_Handler"),
    ("TMR2_GLOBAL_IRQHandler", "TimeBase_TMR2_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR7_GLOBAL_IRQHandler", "TimeBase_TMR7_Handler"),
    ("TMR13_GLOBAL_IRQHandler", "TimeBase_TMR13_Handler"),
    ("TMR14_GLOBAL_IRQHandler", "TimeBase_TMR14_Handler"),
]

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
