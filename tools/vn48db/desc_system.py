"""The GPIO, NVIC and DMA descriptions of a series, built from the series' own tables."""

import re

from .xmlout import el, param, refmode, description

# ---- GPIO ---------------------------------------------------------------------------

# The GPIO table finds these five by their English comment; the Chinese comments must be
# the translations of the same captions.
GPIO_PARAMS = {
    "GPIO_Outputlevel": ("Output level", "输出电平", [("GPIO_OUTPUTLEVEL_LOW", "Low", "低"),
                                                 ("GPIO_OUTPUTLEVEL_HIGH", "High", "高")]),
    "GPIO_Type": ("GPIO type", "GPIO类型", [("GPIO_OUTPUT_PUSH_PULL", "Push Pull", "推挽"),
                                          ("GPIO_OUTPUT_OPEN_DRAIN", "Open Drain", "开漏")]),
    "GPIO_PullType_Set": ("Pull type", "上下拉", [("GPIO_PULL_NONE", "No pull", "无上下拉"),
                                                ("GPIO_PULL_UP", "Pull-up", "上拉"),
                                                ("GPIO_PULL_DOWN", "Pull-down", "下拉")]),
    "GPIO_Mode": ("GPIO mode", "GPIO模式", [("GPIO_MODE_INPUT", "Input", "输入"),
                                          ("GPIO_MODE_OUTPUT", "Output", "输出"),
                                          ("GPIO_MODE_MUX", "Multiplexed", "复用"),
                                          ("GPIO_MODE_ANALOG", "Analog", "模拟")]),
    "GPIO_DriverCapability": ("Driver capability", "驱动能力",
                              [("GPIO_DRIVE_STRENGTH_STRONGER", "Stronger", "较强"),
                               ("GPIO_DRIVE_STRENGTH_MODERATE", "Moderate", "适中")]),
}

# GPIO mode (a pin function's IOMode) -> its parameters; a tuple fixes the offered values.
GPIO_MODES = {
    "GPIO_Input": [("GPIO_Mode", ["GPIO_MODE_INPUT"]), "GPIO_PullType_Set"],
    "GPIO_Output": ["GPIO_Outputlevel", ("GPIO_Mode", ["GPIO_MODE_OUTPUT"]), "GPIO_Type",
                    "GPIO_PullType_Set", "GPIO_DriverCapability"],
    "GPIO_Analog": [("GPIO_Mode", ["GPIO_MODE_ANALOG"])],
    "MuxOutputPushPull": [("GPIO_Mode", ["GPIO_MODE_MUX"]), ("GPIO_Type", ["GPIO_OUTPUT_PUSH_PULL"]),
                          "GPIO_PullType_Set", "GPIO_DriverCapability"],
    "MuxOutputOpenDrain": [("GPIO_Mode", ["GPIO_MODE_MUX"]), ("GPIO_Type", ["GPIO_OUTPUT_OPEN_DRAIN"]),
                           "GPIO_PullType_Set", "GPIO_DriverCapability"],
    "MuxInput": [("GPIO_Mode", ["GPIO_MODE_INPUT"]), "GPIO_PullType_Set"],
    "MuxAnalog": [("GPIO_Mode", ["GPIO_MODE_ANALOG"])],
    # A pin that feeds an external interrupt line is an input.
    "GPIO_EXINT": [("GPIO_Mode", ["GPIO_MODE_INPUT"]), "GPIO_PullType_Set"],
}

DEFAULTS = {"GPIO_Outputlevel": "GPIO_OUTPUTLEVEL_LOW", "GPIO_Type": "GPIO_OUTPUT_PUSH_PULL",
            "GPIO_PullType_Set": "GPIO_PULL_NONE", "GPIO_Mode": "GPIO_MODE_INPUT",
            "GPIO_DriverCapability": "GPIO_DRIVE_STRENGTH_STRONGER"}


def gpio_pin(port, n, muxes=()):
    """muxes: (signal, multiplexer value) of a series whose pins choose their function by number."""
    def specific(field, value):
        return el("SpecificParameter", {"Name": field}, [el("PossibleValue", text=value)])
    signals = [el("PinSignal", {"Name": signal}, [specific("GPIO_MUX", value)]) for signal, value in muxes]
    return el("GPIO_Pin", {"Name": "P%s%d" % (port, n), "PortName": "GPIO" + port}, [
        specific("GPIO_x", "GPIO" + port),
        specific("GPIO_Pin", "GPIO_PINS_%d" % n),
        specific("GPIO_PinSource", "GPIO_PINS_SOURCE%d" % n),
        specific("EXINT_LINE_x", "EXINT_LINE_%d" % n),
        specific("SCFG_GPIO_x", "GPIO_PORT_SOURCE_GPIO" + port),
        specific("SCFG_PINS_SOURCE_x", "GPIO_PINS_SOURCE%d" % n),
    ] + signals)


def gpio(series):
    G, GC = "GPIO Settings", "GPIO设置"
    params = [param(name, en, ch, G, GC, "list", DEFAULTS[name], values)
              for name, (en, ch, values) in GPIO_PARAMS.items()]
    rmodes = [refmode(name, "GPIO", entries, G, GC) for name, entries in GPIO_MODES.items()]
    muxes = series.pin_muxes()
    pins_ = [gpio_pin(port, n, muxes.get("P%s%d" % (port, n), ())) for port in series.gpio_ports
             for n in range(16)]
    return description([], [], rmodes, params, pins_)


# ---- NVIC ---------------------------------------------------------------------------

# The generators keep these handlers whatever their enabled state.
SYSTEM_EXCEPTIONS = [  # display name, IRQ name, handler, flags, description EN, CH
    ("Reset_IRQ", "Reset_IRQn", "Reset_Handler", "Y,N:Y,N:0,N:0", "Reset", "复位"),
    ("NonMaskableInt_IRQ", "NonMaskableInt_IRQn", "NMI_Handler", "Y,N:Y,N:0,N:0",
     "Non maskable interrupt", "不可屏蔽中断"),
    ("HardFault_IRQ", "HardFault_IRQn", "HardFault_Handler", "Y,N:Y,N:0,N:0", "Hard fault", "硬件错误"),
    ("MemoryManagement_IRQ", "MemoryManagement_IRQn", "MemManage_Handler", "Y,N:Y,Y:0,Y:0",
     "Memory management fault", "存储器管理错误"),
    ("BusFault_IRQ", "BusFault_IRQn", "BusFault_Handler", "Y,N:Y,Y:0,Y:0", "Bus fault", "总线错误"),
    ("UsageFault_IRQ", "UsageFault_IRQn", "UsageFault_Handler", "Y,N:Y,Y:0,Y:0", "Usage fault", "用法错误"),
    ("SVCall_IRQ", "SVCall_IRQn", "SVC_Handler", "Y,N:Y,Y:0,Y:0", "System service call", "系统服务调用"),
    ("DebugMonitor_IRQ", "DebugMonitor_IRQn", "DebugMon_Handler", "Y,N:Y,Y:0,Y:0", "Debug monitor", "调试监控"),
    ("PendSV_IRQ", "PendSV_IRQn", "PendSV_Handler", "Y,N:Y,Y:15,Y:0", "Pendable system service",
     "可挂起系统服务"),
    ("SysTick_IRQ", "SysTick_IRQn", "SysTick_Handler", "Y,N:Y,Y:0,Y:0", "System tick timer", "系统滴答定时器"),
]
# The exceptions of the list a Cortex-M0+ core lacks: its NVIC page lists none of them.
FAULT_EXCEPTIONS = {"MemoryManagement_IRQ", "BusFault_IRQ", "UsageFault_IRQ", "DebugMonitor_IRQ"}



def irq(stem, owners, en, ch):
    return (stem, owners, en, ch)


def exint_irqs():
    """External interrupt lines 0 to 4 have their own interrupts; 5 to 9 and 10 to 15 share one."""
    rows = [irq("EXINT%d" % n, ["EXINT%d" % n], "EXINT line %d interrupt" % n, "EXINT线%d中断" % n)
            for n in range(5)]
    rows.append(irq("EXINT9_5", ["EXINT%d" % n for n in range(5, 10)], "EXINT lines 5 to 9 interrupt",
                    "EXINT线5至9中断"))
    rows.append(irq("EXINT15_10", ["EXINT%d" % n for n in range(10, 16)], "EXINT lines 10 to 15 interrupt",
                    "EXINT线10至15中断"))
    return rows


def timebase(timer):
    return "TimeBase_%s_SYSTEM_FORNVIC" % timer


def global_irq(instance, what="global", what_ch="全局"):
    return irq(instance, [instance], "%s %s interrupt" % (instance, what), "%s%s中断" % (instance, what_ch))


def timer_irqs(advanced, shared):
    """Interrupts of an advanced timer, whose break, overflow and trigger lines it shares with the
    one- and two-channel timers named in `shared` (break, overflow, trigger)."""
    brk, ovf, trg = shared
    rows = []
    for part, timer, en, ch in (("BRK", brk, "break", "刹车"), ("OVF", ovf, "overflow", "溢出"),
                                ("TRG_HALL", trg, "trigger and hall", "触发和霍尔")):
        owners = [advanced] + ([timer] if timer else [])
        if part == "OVF":
            owners.append(timebase(advanced))
        if timer:
            owners.append(timebase(timer))
        stem = "%s_%s" % (advanced, part) + ("_" + timer if timer else "")
        rows.append(irq(stem, owners, "%s %s interrupt" % (advanced, en), "%s%s中断" % (advanced, ch)))
    rows.append(irq(advanced + "_CH", [advanced], "%s channel interrupt" % advanced, "%s通道中断" % advanced))
    return rows


def general_timer_irq(timer):
    return irq(timer + "_GLOBAL", [timer, timebase(timer)], "%s global interrupt" % timer,
               "%s全局中断" % timer)


def i2c_irqs(instance):
    return [irq(instance + "_EVT", [instance], instance + " event interrupt", instance + "事件中断"),
            irq(instance + "_ERR", [instance], instance + " error interrupt", instance + "错误中断")]


# Peripheral interrupts of the series that remap by groups: IRQ stem, owners (instances, DMA
# channel keys, semaphores, EXINT line signals), EN, CH. A series keeps the rows of which it has an
# owner instance.
REMAP_FAMILY_IRQS = (
    [irq("WWDT", ["WWDT"], "Window watchdog interrupt", "窗口看门狗中断"),
     irq("PVM", ["PVM"], "Power voltage monitor interrupt", "电压监测中断"),
     irq("TAMPER", ["RTC"], "Tamper interrupt", "侵入检测中断"),
     irq("RTC", ["RTC"], "RTC global interrupt", "RTC全局中断"),
     irq("CRM", ["CRM"], "Clock and reset manager interrupt", "时钟和复位管理中断")]
    + exint_irqs()[:5]
    + [irq("ADC1_2", ["ADC1", "ADC2"], "ADC1 and ADC2 global interrupt", "ADC1和ADC2全局中断"),
       irq("USBFS_H_CAN1_TX", ["USBFS", "CAN1"], "USBFS high priority or CAN1 transmit interrupt",
           "USBFS高优先级或CAN1发送中断"),
       # The one OTG core of the C574 and RX574 takes this line in either role.
       irq("USBFS_L_CAN1_RX0", ["USBFS", "CAN1", "USB_DEVICE_USED", "USB_HOST_USED"],
           "USBFS low priority or CAN1 receive FIFO 0 interrupt",
           "USBFS低优先级或CAN1接收FIFO0中断"),
       irq("CAN1_RX1", ["CAN1"], "CAN1 receive FIFO 1 interrupt", "CAN1接收FIFO1中断"),
       irq("CAN1_SE", ["CAN1"], "CAN1 status and error interrupt", "CAN1状态和错误中断"),
       exint_irqs()[5]]
    + timer_irqs("TMR1", ("TMR9", "TMR10", "TMR11"))
    + [general_timer_irq(t) for t in ("TMR2", "TMR3", "TMR4")]
    + i2c_irqs("I2C1") + i2c_irqs("I2C2")
    + [global_irq(i) for i in ("SPI1", "SPI2", "USART1", "USART2", "USART3")]
    + [exint_irqs()[6],
       irq("RTCAlarm", ["RTC"], "RTC alarm interrupt through EXINT line 17", "RTC闹钟中断（EXINT线17）"),
       irq("USBFSWakeUp", ["USBFS"], "USBFS wake-up interrupt through EXINT line 18", "USBFS唤醒中断（EXINT线18）")]
    + timer_irqs("TMR8", ("TMR12", "TMR13", "TMR14"))
    + [irq("ADC3", ["ADC3"], "ADC3 global interrupt", "ADC3全局中断"),
       irq("XMC", ["XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"],
           "XMC global interrupt", "XMC全局中断"),
       global_irq("SDIO1"), general_timer_irq("TMR5"), global_irq("SPI3"), global_irq("UART4"),
       global_irq("UART5"),
       irq("TMR6_DAC", ["TMR6", timebase("TMR6"), "DAC"], "TMR6 global and DAC underrun interrupt",
           "TMR6全局和DAC下溢中断"),
       general_timer_irq("TMR7"),
       global_irq("EMAC"),
       irq("EMAC_WKUP", ["EMAC"], "EMAC wake-up interrupt through EXINT line 19", "EMAC唤醒中断（EXINT线19）"),
       irq("CAN2_TX", ["CAN2"], "CAN2 transmit interrupt", "CAN2发送中断"),
       irq("CAN2_RX0", ["CAN2"], "CAN2 receive FIFO 0 interrupt", "CAN2接收FIFO0中断"),
       irq("CAN2_RX1", ["CAN2"], "CAN2 receive FIFO 1 interrupt", "CAN2接收FIFO1中断"),
       irq("CAN2_SE", ["CAN2"], "CAN2 status and error interrupt", "CAN2状态和错误中断"),
       global_irq("SPI4"), global_irq("USART6"), global_irq("UART7"), global_irq("UART8")]
    + i2c_irqs("I2C3")
    + [global_irq("SDIO2"), global_irq("ACC"), global_irq("SPIM")]
)

# Peripheral interrupts of the series that choose pin functions by number.
MUX_FAMILY_IRQS = (
    [irq("WWDT", ["WWDT"], "Window watchdog interrupt", "窗口看门狗中断"),
     irq("PVM", ["PVM"], "Power voltage monitor interrupt", "电压监测中断"),
     irq("ERTC_TAMP_STAMP", ["ERTC"], "ERTC tamper and time stamp interrupt", "ERTC侵入和时间戳中断"),
     irq("ERTC_WKUP", ["ERTC"], "ERTC wake-up timer interrupt", "ERTC唤醒定时器中断"),
     irq("CRM", ["CRM"], "Clock and reset manager interrupt", "时钟和复位管理中断")]
    + exint_irqs()[:5]
    + [global_irq("ADC1"),
       irq("CAN1_TX", ["CAN1"], "CAN1 transmit interrupt", "CAN1发送中断"),
       irq("CAN1_RX0", ["CAN1"], "CAN1 receive FIFO 0 interrupt", "CAN1接收FIFO0中断"),
       irq("CAN1_RX1", ["CAN1"], "CAN1 receive FIFO 1 interrupt", "CAN1接收FIFO1中断"),
       irq("CAN1_SE", ["CAN1"], "CAN1 status and error interrupt", "CAN1状态和错误中断"),
       exint_irqs()[5]]
    + timer_irqs("TMR1", ("TMR9", "TMR10", "TMR11"))
    + [general_timer_irq(t) for t in ("TMR2", "TMR3", "TMR4")]
    + i2c_irqs("I2C1") + i2c_irqs("I2C2")
    + [global_irq(i) for i in ("SPI1", "SPI2", "USART1", "USART2", "USART3")]
    + [exint_irqs()[6],
       irq("ERTCAlarm", ["ERTC"], "ERTC alarm interrupt", "ERTC闹钟中断"),
       irq("OTGFS1_WKUP", ["USB_OTGFS1"], "OTGFS1 wake-up interrupt", "OTGFS1唤醒中断"),
       general_timer_irq("TMR13"), general_timer_irq("TMR14"),
       global_irq("SPI3"), global_irq("USART4"), global_irq("USART5"),
       general_timer_irq("TMR6"), general_timer_irq("TMR7"),
       irq("OTGFS1", ["USB_OTGFS1", "USB_DEVICE_FS_CORE_USED", "USB_HOST_FS_CORE_USED"],
           "OTGFS1 global interrupt", "OTGFS1全局中断"),
       global_irq("USART6")]
    + i2c_irqs("I2C3")
    + [irq("OTGHS_WKUP", ["USB_OTGHS1"], "OTGHS wake-up interrupt", "OTGHS唤醒中断"),
       irq("OTGHS", ["USB_OTGHS1", "USB_DEVICE_HS_CORE_USED", "USB_HOST_HS_CORE_USED"],
           "OTGHS global interrupt", "OTGHS全局中断"),
       global_irq("UART7"), global_irq("UART8"), global_irq("QSPI1"), global_irq("I2SF5"),
       global_irq("ACC")]
)


# The one-controller series C611, C615 and C620: TMR1's break, overflow, trigger and hall events
# share one interrupt, and TMR15 to TMR17 each have a global one.
SMALL_MUX_FAMILY_IRQS = (
    [row for row in MUX_FAMILY_IRQS[:MUX_FAMILY_IRQS.index(timer_irqs("TMR1", ("TMR9", "TMR10", "TMR11"))[0])]]
    + [irq("TMR1_BRK_OVF_TRG_HALL", ["TMR1", timebase("TMR1")], "TMR1 break, overflow, trigger and hall interrupt",
           "TMR1刹车、溢出、触发和霍尔中断"),
       irq("TMR1_CH", ["TMR1"], "TMR1 channel interrupt", "TMR1通道中断")]
    + [row for row in MUX_FAMILY_IRQS[MUX_FAMILY_IRQS.index(timer_irqs("TMR1", ("TMR9", "TMR10", "TMR11"))[-1]) + 1:]]
    + [general_timer_irq(t) for t in ("TMR15", "TMR16", "TMR17")]
)


# The compact series that share the multiplexed series' lines (C610, E033): TMR15 to TMR17 each have a
# global interrupt after them, in which a time base on the timer counts.
COMPACT_MUX_FAMILY_IRQS = MUX_FAMILY_IRQS + [general_timer_irq(t) for t in ("TMR15", "TMR16", "TMR17")]


# The CAN controller of the FD generation (C611, C615, D240, D244), with its transmit, receive,
# status and error interrupts in the place of the classic controller's four.
def _can_fd_family_irqs(table):
    classic = ("CAN1_TX", "CAN1_RX0", "CAN1_RX1", "CAN1_SE")
    at = [row[0] for row in table].index(classic[0])
    fd = [irq("CAN1_%s" % part, ["CAN1"], "CAN1 %s interrupt" % en, "CAN1%s中断" % ch)
          for part, en, ch in (("TX", "transmit", "发送"), ("RX", "receive", "接收"), ("STAT", "status", "状态"),
                               ("ERR", "error", "错误"))]
    rows = [row for row in table if row[0] not in classic]
    return rows[:at] + fd + rows[at:]


C611_FAMILY_IRQS = _can_fd_family_irqs(SMALL_MUX_FAMILY_IRQS)
D240_FAMILY_IRQS = _can_fd_family_irqs(MUX_FAMILY_IRQS)


def _can_irqs(can):
    return [irq("%s_%s" % (can, part), [can], "%s %s interrupt" % (can, en), "%s%s中断" % (can, ch))
            for part, en, ch in (("TX", "transmit", "发送"), ("RX0", "receive FIFO 0", "接收FIFO0"),
                                 ("RX1", "receive FIFO 1", "接收FIFO1"), ("SE", "status and error", "状态和错误"))]


C650_XMC_BANKS = ["XMC_NORFlash-PSRAM-SRAM-ROM-LCD_%d" % n for n in range(1, 5)] + [
    "XMC_NANDFlash_1", "XMC_NANDFlash_2", "XMC_PCCard", "XMC_SDRAM_1", "XMC_SDRAM_2"]



def _c650_otg_irqs(port):
    # A class of the USB pages on the port switches its interrupt on.
    users = ["USB_DEVICE_%s_CORE_USED" % port, "USB_HOST_%s_CORE_USED" % port]
    return [irq("OTG%s_WKUP" % port, ["USB_OTG%s" % port], "OTG%s wake-up interrupt" % port, "OTG%s唤醒中断" % port),
            irq("OTG%s" % port, ["USB_OTG%s" % port] + users,
                "OTG%s global interrupt" % port, "OTG%s全局中断" % port)]


# Peripheral interrupts of the 288 MHz series (C650, C652) in vector order, the DMA channels after them:
# the NVIC page's rows and the handlers of the family's template folder. The advanced timers share their
# lines with TMR9 to TMR14, the three converters one line; the EDMA streams and the XMC banks have theirs.
C650_IRQS = (
    [irq("WWDT", ["WWDT"], "Window watchdog interrupt", "窗口看门狗中断"),
     irq("PVM", ["PVM"], "Power voltage monitor interrupt", "电压监测中断"),
     irq("ERTC_TAMP_STAMP", ["ERTC"], "ERTC tamper and time stamp interrupt", "ERTC侵入和时间戳中断"),
     irq("ERTC_WKUP", ["ERTC"], "ERTC wake-up timer interrupt", "ERTC唤醒定时器中断"),
     irq("CRM", ["CRM"], "Clock and reset manager interrupt", "时钟和复位管理中断")]
    + exint_irqs()[:5]
    + [irq("EDMA_Stream%d" % n, ["EDMA_Stream%d" % n], "EDMA stream %d interrupt" % n, "EDMA数据流%d中断" % n)
       for n in range(1, 8)]
    + [irq("ADC1_2_3", ["ADC1", "ADC2", "ADC3"], "ADC1, ADC2 and ADC3 global interrupt", "ADC1、ADC2和ADC3全局中断")]
    + _can_irqs("CAN1")
    + [exint_irqs()[5]]
    + timer_irqs("TMR1", ("TMR9", "TMR10", "TMR11"))
    + [general_timer_irq(t) for t in ("TMR2", "TMR3", "TMR4")]
    + i2c_irqs("I2C1") + i2c_irqs("I2C2")
    + [global_irq(i) for i in ("SPI1", "SPI2", "USART1", "USART2", "USART3")]
    + [exint_irqs()[6],
       irq("ERTCAlarm", ["ERTC"], "ERTC alarm interrupt", "ERTC闹钟中断")]
    + _c650_otg_irqs("FS1")[:1]
    + timer_irqs("TMR8", ("TMR12", "TMR13", "TMR14"))
    + [irq("EDMA_Stream8", ["EDMA_Stream8"], "EDMA stream 8 interrupt", "EDMA数据流8中断"),
       irq("XMC", list(C650_XMC_BANKS), "XMC global interrupt", "XMC全局中断"),
       global_irq("SDIO1"), general_timer_irq("TMR5"), global_irq("SPI3"), global_irq("UART4"),
       global_irq("UART5"),
       irq("TMR6_DAC", ["TMR6", timebase("TMR6"), "DAC"], "TMR6 global and DAC underrun interrupt",
           "TMR6全局和DAC下溢中断"),
       general_timer_irq("TMR7"),
       global_irq("EMAC"),
       irq("EMAC_WKUP", ["EMAC"], "EMAC wake-up interrupt through EXINT line 19", "EMAC唤醒中断（EXINT线19）")]
    + _can_irqs("CAN2")
    + _c650_otg_irqs("FS1")[1:]
    + [global_irq("USART6")]
    + i2c_irqs("I2C3")
    + _c650_otg_irqs("FS2")
    + [global_irq("DVP")]
    + [global_irq(i) for i in ("UART7", "UART8", "SPI4", "QSPI2", "QSPI1", "ACC", "SDIO2")]
    + [irq("TMR20_BRK", ["TMR20"], "TMR20 break interrupt", "TMR20刹车中断"),
       irq("TMR20_OVF", ["TMR20", timebase("TMR20")], "TMR20 overflow interrupt", "TMR20溢出中断"),
       irq("TMR20_TRG_HALL", ["TMR20"], "TMR20 trigger and hall interrupt", "TMR20触发和霍尔中断"),
       irq("TMR20_CH", ["TMR20"], "TMR20 channel interrupt", "TMR20通道中断")]
)


# The M/N/FR series (C618, V618): TMR1 shares its lines with TMR9 to TMR11 and TMR12 to TMR14 have
# global interrupts where the larger chips have TMR8; TMR6 shares its interrupt with the DAC; TMR5
# has a global interrupt that no time base counts in.
MNFR_FAMILY_IRQS = (
    MUX_FAMILY_IRQS[:10]
    + [global_irq("ADC1")] + _can_irqs("CAN1") + [exint_irqs()[5]]
    + timer_irqs("TMR1", ("TMR9", "TMR10", "TMR11"))
    + [general_timer_irq(t) for t in ("TMR2", "TMR3", "TMR4")]
    + i2c_irqs("I2C1") + i2c_irqs("I2C2")
    + [global_irq(i) for i in ("SPI1", "SPI2", "USART1", "USART2", "USART3")]
    + [exint_irqs()[6], irq("ERTCAlarm", ["ERTC"], "ERTC alarm interrupt", "ERTC闹钟中断"),
       irq("OTGFS1_WKUP", ["USB_OTGFS1"], "OTGFS1 wake-up interrupt", "OTGFS1唤醒中断")]
    + [general_timer_irq(t) for t in ("TMR12", "TMR13", "TMR14")]
    + [irq("XMC", ["XMC_NORFlash-PSRAM-LCD_%d" % n for n in (1, 2, 4)], "XMC global interrupt", "XMC全局中断"),
       irq("TMR5_GLOBAL", ["TMR5"], "TMR5 global interrupt", "TMR5全局中断"), global_irq("SPI3"), global_irq("USART4"), global_irq("USART5"),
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


def dma_irqs(series):
    out = []
    for unit, channels in series.dma_channels.items():
        for n in range(1, len(channels) + 1):
            key = "%s_Channel%d" % (unit, n)
            out.append((key, [key], "%s channel %d global interrupt" % (unit, n),
                        "%s通道%d全局中断" % (unit, n)))
    return out


def nvic(series):
    N, NC = "NVIC", "NVIC"
    groups = [("NVIC_PRIORITY_GROUP_%d" % g, "%d bits for pre-emption priority %d bits for subpriority"
               % (g, 4 - g), "%d位抢占优先级 %d位子优先级" % (g, 4 - g), "NVIC_PRIORITY_GROUP_%d" % g)
              for g in range(5)]
    params = [param("PriorityGroup", "Priority Group", "优先级分组", N, NC, "list", "NVIC_PRIORITY_GROUP_4",
                    groups)]
    # A group splits the bits the core implements; a core with fewer bits (Cortex-M0+: two, 0 to 3)
    # offers no priority beyond them in any group.
    bits = series.priority_bits
    for g in range(5):
        token = "NVIC_PRIORITY_GROUP_%d" % g
        params.append(param("PreemptionPriority", "Preemption Priority", "抢占优先级", N, NC, "integer", "0",
                            vmin="0", vmax=str((1 << min(g, bits)) - 1), condition=token))
    for g in range(5):
        token = "NVIC_PRIORITY_GROUP_%d" % g
        params.append(param("SubPriority", "Sub Priority", "子优先级", N, NC, "integer", "0",
                            vmin="0", vmax=str((1 << min(4 - g, bits - min(g, bits))) - 1), condition=token))
    values = []
    lowest = (1 << bits) - 1
    for name, irq, handler, flags, en, ch in SYSTEM_EXCEPTIONS:
        if name in FAULT_EXCEPTIONS and not series.has_fault_exceptions:
            continue
        # PendSV runs at the lowest priority the core has.
        flags = flags.replace("Y:15,", "Y:%d," % lowest)
        values.append(el("PossibleValue", {"Value": "%s,%s,%s,Y" % (irq, flags, handler), "Comment": name,
                                           "CommentCH": name, "Diagnostic": en, "DiagnosticCH": ch}))
    for stem, owners, en, ch in series.peripheral_irqs() + dma_irqs(series):
        values.append(el("PossibleValue", {
            "Value": "%s_IRQn,N,Y:N,Y:0,Y:0,%s_IRQHandler" % (stem, stem), "Comment": stem + "_IRQ",
            "CommentCH": stem + "_IRQ", "Diagnostic": en, "DiagnosticCH": ch, "Condition": ";".join(owners)}))
    params.append(el("RefParameter", {"Name": "IRQn", "Comment": "Interrupt", "CommentCH": "中断",
                                      "Group": N, "GroupCH": NC, "Type": "list", "Visible": "false"}, values))
    return description([], [], [], params)


# ---- DMA ----------------------------------------------------------------------------

# Requests whose peripheral is not named by their first word.
REQUEST_OWNERS = {"DAC1": "DAC", "DAC2": "DAC"}


def request_instance(request):
    return REQUEST_OWNERS.get(request, request.split("_")[0])


def request_handle(request):
    """The register of the request's peripheral that a transfer addresses: the DAC's holding
    register by its address macro, an ADC's data register, the data register of the others."""
    owner = request_instance(request)
    if owner == "DAC":
        return "DAC_DHR12R1_ADDRESS"
    return "odt" if owner.startswith("ADC") else "dt"


def request_direction(request):
    if request.endswith("_RX") or request.startswith(("ADC", "SDIO")) or request == "QSPI1":
        return "DMA_DIR_PERIPHERAL_TO_MEMORY"
    return "DMA_DIR_MEMORY_TO_PERIPHERAL"


def dma(series):
    D, DC = "DMA Request Settings", "DMA请求设置"
    channel_values = []
    modes = []
    for unit, channels in series.dma_channels.items():
        subs = []
        for n, requests in enumerate(channels, 1):
            key = "%s_Channel%d" % (unit, n)
            channel_values.append((key, "%s Channel %d" % (unit, n), "%s 通道%d" % (unit, n)))
            conds = [el("Request", {"Name": "MEMTOMEM"})]
            for r in requests:
                conds.append(el("Request", {"Name": r}, [el("Condition", {
                    "Expression": request_instance(r) + "_DMA_ENABLE",
                    "Diagnostic": "%s needs DMA enabled on its page" % request_instance(r)})]))
            subs.append(el("Channel", {"Name": key}, [el("ModeLogicOperator", {"Name": "OR"}, conds)]))
        modes.append(el("Mode", {"Name": unit, "UserName": unit, "UserNameCH": unit},
                        [el("ModeLogicOperator", {"Name": "OR"}, subs)]))
    requests = []
    for channels in series.dma_channels.values():
        for reqs in channels:
            for r in reqs:
                if r not in requests:
                    requests.append(r)
    mux = series.family == "mux"
    request_params = ["Instance", "Direction", "Priority", "Mode", "PeriphInc", "MemInc", "PeriphDataAlignment",
                      "MemDataAlignment", "RequestSelect", "DMA_Handle"]
    if mux:
        request_params += DMAMUX_PARAMS
    ref_modes = [refmode("DMA_Request", "DMA_Request", request_params, D, DC)]
    ref_modes.append(el("RefMode", {"Name": "MEMTOMEM", "BaseMode": "DMA_Request"}, [
        el("Parameter", {"Name": "Direction", "DefaultValue": "DMA_DIR_MEMORY_TO_MEMORY"},
           [el("PossibleValue", text="DMA_DIR_MEMORY_TO_MEMORY")]),
        el("Parameter", {"Name": "PeriphInc", "DefaultValue": "TRUE"})]))
    for r in requests:
        direction = request_direction(r)
        ref_modes.append(el("RefMode", {"Name": r, "BaseMode": "DMA_Request"}, [
            el("Parameter", {"Name": "IpInstance"}, [el("PossibleValue", text=request_instance(r))]),
            el("Parameter", {"Name": "Direction", "DefaultValue": direction},
               [el("PossibleValue", text=direction)]),
            el("Parameter", {"Name": "RequestSelect"}, [el("PossibleValue", text=request_select(r, mux))]),
            el("Parameter", {"Name": "DMA_Handle"}, [el("PossibleValue", text=request_handle(r))])]))
    widths = lambda kind: [("DMA_%s_DATA_WIDTH_%s" % (kind, w), w.capitalize(), c)
                           for w, c in (("BYTE", "字节"), ("HALFWORD", "半字"), ("WORD", "字"))]
    params = [
        param("Instance", "Channel", "通道", D, DC, "list", "DMA1_Channel1", channel_values),
        param("Direction", "Direction", "方向", D, DC, "list", "DMA_DIR_PERIPHERAL_TO_MEMORY",
              [("DMA_DIR_PERIPHERAL_TO_MEMORY", "Peripheral To Memory", "外设到存储器"),
               ("DMA_DIR_MEMORY_TO_PERIPHERAL", "Memory To Peripheral", "存储器到外设"),
               ("DMA_DIR_MEMORY_TO_MEMORY", "Memory To Memory", "存储器到存储器")]),
        param("Priority", "Priority", "优先级", D, DC, "list", "DMA_PRIORITY_LOW",
              [("DMA_PRIORITY_LOW", "Low", "低"), ("DMA_PRIORITY_MEDIUM", "Medium", "中"),
               ("DMA_PRIORITY_HIGH", "High", "高"), ("DMA_PRIORITY_VERY_HIGH", "Very High", "非常高")]),
        param("Mode", "Mode", "模式", D, DC, "list", "FALSE",
              [("FALSE", "Normal", "普通"), ("TRUE", "Circular", "循环")]),
        param("PeriphInc", "Peripheral Increment", "外设地址递增", D, DC, "list", "FALSE",
              [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        param("MemInc", "Memory Increment", "存储器地址递增", D, DC, "list", "TRUE",
              [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        param("PeriphDataAlignment", "Peripheral Data Width", "外设数据宽度", D, DC, "list",
              "DMA_PERIPHERAL_DATA_WIDTH_BYTE", widths("PERIPHERAL")),
        param("MemDataAlignment", "Memory Data Width", "存储器数据宽度", D, DC, "list",
              "DMA_MEMORY_DATA_WIDTH_BYTE", widths("MEMORY")),
        param("RequestSelect", "Request", "请求", D, DC, "string", "", visible="false"),
        param("DMA_Handle", "Peripheral Register", "外设寄存器", D, DC, "string", "", visible="false"),
    ]
    if mux:
        params += dmamux_params(D, DC)
    return description(modes, [], ref_modes, params)


# The requests the EDMA multiplexer routes (C650/C652), any of them to any of the eight streams.
EDMA_REQUESTS = (["ADC1", "ADC2", "ADC3", "DAC1", "DAC2"]
                 + ["SPI%d_%s" % (n, d) for n in range(1, 5) for d in ("RX", "TX")]
                 + ["I2C%d_%s" % (n, d) for n in range(1, 4) for d in ("RX", "TX")]
                 + ["%s_%s" % (u, d) for u in ("USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7",
                                               "UART8") for d in ("RX", "TX")]
                 + ["SDIO1", "SDIO2", "QSPI1", "QSPI2", "DVP"]
                 + ["TMR1_CH1", "TMR1_CH2", "TMR1_CH3", "TMR1_CH4", "TMR1_OVERFLOW", "TMR1_TRIG", "TMR1_HALL"]
                 + ["%s_%s" % (t, e) for t in ("TMR2", "TMR3", "TMR4", "TMR5") for e in ("CH1", "OVERFLOW")]
                 + ["TMR6_OVERFLOW", "TMR7_OVERFLOW", "TMR8_CH1", "TMR8_OVERFLOW", "TMR20_CH1", "TMR20_OVERFLOW"])
EDMA_STREAMS = 8


def edma(series):
    """The EDMA page: eight streams, each taking any request through the multiplexer, with the
    FIFO, bursts, the two-dimensional, link-list and double-buffer modes and the multiplexer's
    synchronisation and generators."""
    D, DC = "EDMA Request Settings", "EDMA请求设置"
    requests = [r for r in EDMA_REQUESTS if series.has(request_instance(r))]
    streams = ["EDMA_Stream%d" % n for n in range(1, EDMA_STREAMS + 1)]
    subs = []
    for key in streams:
        conds = [el("Request", {"Name": "MEMTOMEM"})]
        for r in requests:
            conds.append(el("Request", {"Name": r}, [el("Condition", {
                "Expression": request_instance(r) + "_DMA_ENABLE",
                "Diagnostic": "%s needs DMA enabled on its page" % request_instance(r)})]))
        subs.append(el("Channel", {"Name": key}, [el("ModeLogicOperator", {"Name": "OR"}, conds)]))
    modes = [el("Mode", {"Name": "EDMA", "UserName": "EDMA", "UserNameCH": "EDMA"},
                [el("ModeLogicOperator", {"Name": "OR"}, subs)])]
    request_params = ["Instance", "Direction", "Priority", "Mode", "PeriphInc", "MemInc", "PeriphDataAlignment",
                      "MemDataAlignment", "FIFOMode", "FIFOThreshold", "PeriphBurst", "MemBurst",
                      "LinkedTableTransferMode", "DoubleMemoryMode", "CurrentMemory", "RequestSelect",
                      "DMA_Handle"] + DMAMUX_PARAMS
    ref_modes = [refmode("DMA_Request", "DMA_Request", request_params, D, DC)]
    ref_modes.append(el("RefMode", {"Name": "MEMTOMEM", "BaseMode": "DMA_Request"}, [
        el("Parameter", {"Name": "Direction", "DefaultValue": "EDMA_DIR_MEMORY_TO_MEMORY"},
           [el("PossibleValue", text="EDMA_DIR_MEMORY_TO_MEMORY")]),
        el("Parameter", {"Name": "PeriphInc", "DefaultValue": "TRUE"}),
        el("Parameter", {"Name": "2DMode"}), el("Parameter", {"Name": "SourceStride"}),
        el("Parameter", {"Name": "DestinationStride"}), el("Parameter", {"Name": "XAxisCount"}),
        el("Parameter", {"Name": "YAxisCount"})]))
    for r in requests:
        direction = "E" + request_direction(r)
        ref_modes.append(el("RefMode", {"Name": r, "BaseMode": "DMA_Request"}, [
            el("Parameter", {"Name": "IpInstance"}, [el("PossibleValue", text=request_instance(r))]),
            el("Parameter", {"Name": "Direction", "DefaultValue": direction}, [el("PossibleValue", text=direction)]),
            el("Parameter", {"Name": "RequestSelect"}, [el("PossibleValue", text="EDMAMUX_DMAREQ_ID_" + r)]),
            el("Parameter", {"Name": "DMA_Handle"}, [el("PossibleValue", text=request_handle(r))])]))
    on_off = [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]
    widths = lambda kind: [("EDMA_%s_DATA_WIDTH_%s" % (kind, w), w.capitalize(), c)
                           for w, c in (("BYTE", "字节"), ("HALFWORD", "半字"), ("WORD", "字"))]
    bursts = lambda kind: [("EDMA_%s_%s" % (kind, b), en, ch) for b, en, ch in (
        ("SINGLE", "Single", "单次"), ("BURST_4", "4 Beats", "4拍"), ("BURST_8", "8 Beats", "8拍"),
        ("BURST_16", "16 Beats", "16拍"))]
    polarity = lambda kind: [("EDMAMUX_%s_POLARITY_%s" % (kind, p), en, ch) for p, en, ch in (
        ("DISABLE", "None", "无"), ("RISING", "Rising Edge", "上升沿"), ("FALLING", "Falling Edge", "下降沿"),
        ("RISING_FALLING", "Both Edges", "双边沿"))]
    signals = lambda kind: [("NONE", "None", "无")] + [("EDMAMUX_%s_ID_EXINT%d" % (kind, n), "EXINT Line %d" % n,
                                                       "外部中断线%d" % n) for n in range(16)]
    params = [
        param("Instance", "Stream", "数据流", D, DC, "list", streams[0],
              [(k, k.replace("_", " "), "EDMA 数据流%s" % k[len("EDMA_Stream"):]) for k in streams]),
        param("Direction", "Direction", "方向", D, DC, "list", "EDMA_DIR_PERIPHERAL_TO_MEMORY",
              [("EDMA_DIR_PERIPHERAL_TO_MEMORY", "Peripheral To Memory", "外设到存储器"),
               ("EDMA_DIR_MEMORY_TO_PERIPHERAL", "Memory To Peripheral", "存储器到外设"),
               ("EDMA_DIR_MEMORY_TO_MEMORY", "Memory To Memory", "存储器到存储器")]),
        param("Priority", "Priority", "优先级", D, DC, "list", "EDMA_PRIORITY_LOW",
              [("EDMA_PRIORITY_LOW", "Low", "低"), ("EDMA_PRIORITY_MEDIUM", "Medium", "中"),
               ("EDMA_PRIORITY_HIGH", "High", "高"), ("EDMA_PRIORITY_VERY_HIGH", "Very High", "非常高")]),
        param("Mode", "Mode", "模式", D, DC, "list", "FALSE", [("FALSE", "Normal", "普通"), ("TRUE", "Circular", "循环")]),
        param("PeriphInc", "Peripheral Increment", "外设地址递增", D, DC, "list", "FALSE", on_off),
        param("MemInc", "Memory Increment", "存储器地址递增", D, DC, "list", "TRUE", on_off),
        param("PeriphDataAlignment", "Peripheral Data Width", "外设数据宽度", D, DC, "list",
              "EDMA_PERIPHERAL_DATA_WIDTH_BYTE", widths("PERIPHERAL")),
        param("MemDataAlignment", "Memory Data Width", "存储器数据宽度", D, DC, "list",
              "EDMA_MEMORY_DATA_WIDTH_BYTE", widths("MEMORY")),
        param("FIFOMode", "FIFO Mode", "FIFO模式", D, DC, "list", "FALSE", on_off),
        param("FIFOThreshold", "FIFO Threshold", "FIFO阈值", D, DC, "list", "EDMA_FIFO_THRESHOLD_1QUARTER",
              [("EDMA_FIFO_THRESHOLD_1QUARTER", "1/4", "1/4"), ("EDMA_FIFO_THRESHOLD_HALF", "1/2", "1/2"),
               ("EDMA_FIFO_THRESHOLD_3QUARTER", "3/4", "3/4"), ("EDMA_FIFO_THRESHOLD_FULL", "Full", "满")],
              condition="FIFOMode=TRUE"),
        param("PeriphBurst", "Peripheral Burst", "外设突发", D, DC, "list", "EDMA_PERIPHERAL_SINGLE",
              bursts("PERIPHERAL")),
        param("MemBurst", "Memory Burst", "存储器突发", D, DC, "list", "EDMA_MEMORY_SINGLE", bursts("MEMORY")),
        param("2DMode", "Two-Dimensional Transfer", "二维传输", D, DC, "list", "FALSE", on_off),
        param("SourceStride", "Source Stride", "源跨距", D, DC, "signedinteger", "0", vmin="-32768", vmax="32767",
              condition="2DMode=TRUE"),
        param("DestinationStride", "Destination Stride", "目标跨距", D, DC, "signedinteger", "0", vmin="-32768",
              vmax="32767", condition="2DMode=TRUE"),
        param("XAxisCount", "X Count", "X计数", D, DC, "integer", "0", vmin="0", vmax="65535", condition="2DMode=TRUE"),
        param("YAxisCount", "Y Count", "Y计数", D, DC, "integer", "0", vmin="0", vmax="65535", condition="2DMode=TRUE"),
        param("LinkedTableTransferMode", "Link List", "链表模式", D, DC, "list", "FALSE", on_off),
        param("DoubleMemoryMode", "Double Buffer", "双缓冲", D, DC, "list", "FALSE", on_off),
        param("CurrentMemory", "First Buffer", "首个缓冲区", D, DC, "list", "EDMA_MEMORY_0",
              [("EDMA_MEMORY_0", "Memory 0", "存储器0"), ("EDMA_MEMORY_1", "Memory 1", "存储器1")],
              condition="DoubleMemoryMode=TRUE"),
        param("RequestSelect", "Request", "请求", D, DC, "string", "", visible="false"),
        param("DMA_Handle", "Peripheral Register", "外设寄存器", D, DC, "string", "", visible="false"),
        param("SyncEnable", "Synchronization", "同步", D, DC, "list", "DISABLE",
              [("DISABLE", "Disable", "禁用"), ("ENABLE", "Enable", "使能")]),
        param("SyncSignalID", "Synchronization Signal", "同步信号", D, DC, "list", "NONE", signals("SYNC")),
        param("SyncPolarity", "Synchronization Polarity", "同步极性", D, DC, "list", "EDMAMUX_SYNC_POLARITY_RISING",
              polarity("SYNC")),
        param("SyncRequestCount", "Requests Per Synchronization", "每次同步的请求数", D, DC, "integer", "1",
              vmin="1", vmax="32"),
        param("EventEnable", "Synchronization Event", "同步事件", D, DC, "list", "FALSE", on_off),
        param("RequestSignalID", "Generator Signal", "发生器信号", D, DC, "list", "NONE", signals("GEN")),
        param("GeneratorPolarity", "Generator Polarity", "发生器极性", D, DC, "list", "EDMAMUX_GEN_POLARITY_RISING",
              polarity("GEN")),
        param("RequestCount", "Generated Requests", "生成的请求数", D, DC, "integer", "1", vmin="1", vmax="32"),
        param("GeneratorID", "Generator", "发生器", D, DC, "list", "EDMAMUX_GEN1",
              [("EDMAMUX_GEN%d" % g, "Generator %d" % g, "发生器%d" % g) for g in range(1, 5)]),
    ]
    return description(modes, [], ref_modes, params)


def request_select(request, mux):
    """The firmware's name of a request: the multiplexer's request identifier, or the flexible
    mapping's request; the I2S half of an SPI block requests as that SPI."""
    name = re.sub(r"^I2S(\d)_", r"SPI\1_", request)
    return ("DMAMUX_DMAREQ_ID_" if mux else "DMA_FLEXIBLE_") + name


DMAMUX_PARAMS = ["SyncEnable", "SyncSignalID", "SyncPolarity", "SyncRequestCount", "EventEnable", "RequestSignalID",
                 "GeneratorPolarity", "RequestCount", "GeneratorID"]


def dmamux_params(D, DC):
    """The request multiplexer of the series that have one: synchronisation of a channel's requests
    and the request generators."""
    polarity = lambda kind: [("DMAMUX_%s_POLARITY_%s" % (kind, p), en, ch) for p, en, ch in (
        ("DISABLE", "None", "无"), ("RISING", "Rising Edge", "上升沿"), ("FALLING", "Falling Edge", "下降沿"),
        ("RISING_FALLING", "Both Edges", "双边沿"))]
    signals = lambda kind: [("NONE", "None", "无")] + [("DMAMUX_%s_ID_EXINT%d" % (kind, n), "EXINT Line %d" % n,
                                                       "外部中断线%d" % n) for n in range(16)]
    return [
        param("SyncEnable", "Synchronization", "同步", D, DC, "list", "DISABLE",
              [("DISABLE", "Disable", "禁用"), ("ENABLE", "Enable", "使能")]),
        param("SyncSignalID", "Synchronization Signal", "同步信号", D, DC, "list", "NONE", signals("SYNC")),
        param("SyncPolarity", "Synchronization Polarity", "同步极性", D, DC, "list", "DMAMUX_SYNC_POLARITY_RISING",
              polarity("SYNC")),
        param("SyncRequestCount", "Requests Per Synchronization", "每次同步的请求数", D, DC, "integer", "1",
              vmin="1", vmax="32"),
        param("EventEnable", "Synchronization Event", "同步事件", D, DC, "list", "FALSE",
              [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        param("RequestSignalID", "Generator Signal", "发生器信号", D, DC, "list", "NONE", signals("GEN")),
        param("GeneratorPolarity", "Generator Polarity", "发生器极性", D, DC, "list", "DMAMUX_GEN_POLARITY_RISING",
              polarity("GEN")),
        param("RequestCount", "Generated Requests", "生成的请求数", D, DC, "integer", "1", vmin="1", vmax="32"),
        param("GeneratorID", "Generator", "发生器", D, DC, "list", "DMA1MUX_GENERATOR1",
              [("DMA%dMUX_GENERATOR%d" % (c, g), "DMA%d Generator %d" % (c, g), "DMA%d发生器%d" % (c, g))
               for c in (1, 2) for g in range(1, 5)]),
    ]
