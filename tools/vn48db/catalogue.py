"""The product lines, series and devices of the shipped chip database.

Device names: series + pin code (C 48, R 64, V 100) + flash code (B 128 KB, C 256 KB, E 512 KB,
G 1024 KB) + T (LQFP) + 7 (-40 to 105 C).
"""

from . import family_mux
from .series import Series
from .desc_system import (C611_FAMILY_IRQS, C650_IRQS, D240_FAMILY_IRQS, COMPACT_MUX_FAMILY_IRQS, MNFR_FAMILY_IRQS,
                          SMALL_MUX_FAMILY_IRQS)
from . import desc_c68x
from . import family_d240

LINES = [
    ("Mainstream", "VN48 mainstream Cortex-M4 microcontrollers", "VN48 主流型 Cortex-M4 微控制器"),
    ("Performance", "VN48 high-performance Cortex-M4 microcontrollers", "VN48 高性能 Cortex-M4 微控制器"),
    ("Value", "VN48 value line Cortex-M4 microcontrollers", "VN48 超值型 Cortex-M4 微控制器"),
    ("Entry", "VN48 entry-level Cortex-M0+ microcontrollers", "VN48 入门型 Cortex-M0+ 微控制器"),
]

SYSTEM = [("CRM", "CRM", "V1", "CRM"), ("SYSTEM", "SYSTEM", "V1", "SYSTEM"), ("DEBUG", "DEBUG", "V1", "DEBUG"),
          ("GPIO", "GPIO", "V1", "GPIO"), ("NVIC", "NVIC", "V1", "NVIC"), ("DMA", "DMA", "V1", "DMA")]


def rows(names, description, group, version="V1"):
    return [(n, description, version, group) for n in names.split()]


# Instances of the series that remap by groups, in the order the tree shows them.
REMAP_FAMILY = (SYSTEM
                + rows("ADC1", "ADC1", "ADC") + rows("ADC2", "ADC2", "ADC") + rows("ADC3", "ADC3", "ADC")
                + rows("DAC", "DAC", "DAC")
                + [("TMR%d" % n, "TMR%d" % n, "V1", "TMR") for n in (1, 2, 3, 4, 5)]
                + rows("TMR6 TMR7", "TMR6_7", "TMR") + rows("TMR8", "TMR8", "TMR") + rows("TMR9", "TMR9", "TMR")
                + rows("TMR10 TMR11", "TMR10_11_13_14", "TMR") + rows("TMR12", "TMR12", "TMR")
                + rows("TMR13 TMR14", "TMR10_11_13_14", "TMR")
                + rows("USART1 USART2 USART3", "USART", "USART") + rows("UART4 UART5", "UART", "USART")
                + rows("USART6", "USART", "USART") + rows("UART7 UART8", "UART", "USART")
                + rows("SPI1 SPI2 SPI3 SPI4", "SPI", "SPI")
                + rows("I2S1", "I2S", "I2S") + rows("I2S2 I2S3", "I2S", "I2S", "V2") + rows("I2S4", "I2S", "I2S")
                + rows("I2C1 I2C2 I2C3", "I2C", "I2C") + rows("CAN1 CAN2", "CAN", "CAN")
                + rows("SDIO1 SDIO2", "SDIO", "SDIO")
                + [("XMC_NORFlash-PSRAM-LCD_1", "XMC1", "V1", "XMC"), ("XMC_NANDFlash", "XMC_NANDFlash", "V1", "XMC"),
                   ("XMC_NORFlash-PSRAM-LCD_4", "XMC4", "V1", "XMC")]
                + rows("EMAC", "EMAC", "EMAC") + rows("USBFS", "USBFS", "USB") + rows("ACC", "ACC", "ACC")
                + rows("SPIM", "SPIM", "SPIM") + rows("CRC", "CRC", "CRC") + rows("WDT", "WDT", "WDT")
                + rows("WWDT", "WWDT", "WWDT") + rows("RTC", "RTC", "RTC") + rows("PWC", "PWC", "PWC")
                + rows("EXINT", "EXINT", "EXINT"))

# Instances of the series that multiplex pins by number.
MUX_FAMILY = (SYSTEM
              + rows("ADC1", "ADC", "ADC")
              + rows("TMR1", "TMR1", "TMR") + rows("TMR2", "TMR2", "TMR") + rows("TMR3", "TMR3", "TMR")
              + rows("TMR4", "TMR4", "TMR") + rows("TMR6 TMR7", "TMR6_7", "TMR") + rows("TMR9", "TMR9", "TMR")
              + rows("TMR10 TMR11 TMR13", "TMR10_11_13", "TMR") + rows("TMR14", "TMR14", "TMR")
              + rows("IRTMR", "IRTMR", "IRTMR")
              + rows("USART1 USART2 USART3 USART4 USART5 USART6", "USART", "USART")
              + rows("UART7 UART8", "UART", "USART")
              + rows("SPI1 SPI2 SPI3", "SPI", "SPI")
              + rows("I2S1", "I2S", "I2S") + rows("I2S2 I2S3", "I2S", "I2S", "V2") + rows("I2SF5", "I2SF", "I2S")
              + rows("I2C1 I2C2 I2C3", "I2C", "I2C") + rows("CAN1", "CAN", "CAN") + rows("QSPI1", "QSPI", "QSPI")
              + rows("USB_OTGFS1", "USB_OTGFS", "USB") + rows("USB_OTGHS1", "USB_OTGHS", "USB")
              + rows("ACC", "ACC", "ACC") + rows("CRC", "CRC", "CRC") + rows("WDT", "WDT", "WDT")
              + rows("WWDT", "WWDT", "WWDT") + rows("ERTC", "ERTC", "ERTC") + rows("PWC", "PWC", "PWC")
              + rows("EXINT", "EXINT", "EXINT") + rows("SCFG", "SCFG", "SCFG"))


# Instances of the small multiplexed series (C610, E033): one ADC, the timers up to TMR17, two of
# each serial interface, the extended real-time clock and a system configuration whose check box
# lets PA11 and PA12 stand in for PA9 and PA10.
SMALL_MUX_FAMILY = (SYSTEM
                    + rows("ADC1", "ADC", "ADC")
                    + rows("TMR1", "TMR1", "TMR") + rows("TMR3", "TMR3", "TMR") + rows("TMR6", "TMR6_7", "TMR")
                    + rows("TMR14", "TMR14", "TMR") + rows("TMR15", "TMR15", "TMR")
                    + rows("TMR16 TMR17", "TMR16_17", "TMR")
                    + rows("USART1 USART2", "USART", "USART")
                    + rows("SPI1 SPI2", "SPI", "SPI") + rows("I2S1", "I2S", "I2S") + rows("I2S2", "I2S", "I2S", "V2")
                    + rows("I2C1 I2C2", "I2C", "I2C")
                    + rows("WDT", "WDT", "WDT") + rows("WWDT", "WWDT", "WWDT") + rows("ERTC", "ERTC", "ERTC")
                    + rows("SCFG", "SCFG", "SCFG", "V2"))


# The CRC unit, the infrared transmitter, the power controller and the external interrupt lines of
# the small series (C610, E033), after their own instances.
SMALL_MUX_EXTRAS = (rows("CRC", "CRC", "CRC") + rows("IRTMR", "IRTMR", "IRTMR") + rows("PWC", "PWC", "PWC")
                    + rows("EXINT", "EXINT", "EXINT"))


# Instances of C611 and C615: the small multiplexed set with TMR4 in place of TMR14, and the
# comparator; each adds its own CAN controller.
C611_FAMILY = [row for row in SMALL_MUX_FAMILY if row[0] != "TMR14"]
C611_FAMILY = (C611_FAMILY[:C611_FAMILY.index(("TMR3", "TMR3", "V1", "TMR")) + 1] + rows("TMR4", "TMR4", "TMR")
               + C611_FAMILY[C611_FAMILY.index(("TMR3", "TMR3", "V1", "TMR")) + 1:] + rows("CMP1", "CMP", "CMP", "V2"))
# Their converter has the trigger-fail handling and the DMA mode of its own, their system
# configuration the four DMA remaps beside the PA11 PA12 remap; the CRC unit, the power controller
# (wake-up pins with their edge), the infrared transmitter and the external interrupt lines are
# theirs too.
C611_FAMILY = [("ADC1", "ADC", "V2", "ADC") if row == ("ADC1", "ADC", "V1", "ADC")
               else ("SCFG", "SCFG", "V6", "SCFG") if row == ("SCFG", "SCFG", "V2", "SCFG") else row
               for row in C611_FAMILY]
C611_FAMILY = (C611_FAMILY[:C611_FAMILY.index(("WDT", "WDT", "V1", "WDT"))] + rows("CRC", "CRC", "CRC")
               + rows("IRTMR", "IRTMR", "IRTMR")
               + C611_FAMILY[C611_FAMILY.index(("WDT", "WDT", "V1", "WDT")):C611_FAMILY.index(("SCFG", "SCFG", "V6", "SCFG"))]
               + rows("PWC", "PWC", "PWC", "V2") + rows("EXINT", "EXINT", "EXINT")
               + C611_FAMILY[C611_FAMILY.index(("SCFG", "SCFG", "V6", "SCFG")):])

# Instances of the M/N/FR series (C618, V618): the multiplexed family's, without the full-duplex
# audio interface, the flash interface and the high-speed USB, with the DAC, TMR5, TMR12, the second
# CAN and USART7, USART8 in place of UART7, UART8.
MNFR_FAMILY = ([row for row in MUX_FAMILY
                if row[0] not in ("I2SF5", "QSPI1", "USB_OTGHS1", "UART7", "UART8")]
               + rows("DAC", "DAC", "DAC")
               + rows("TMR5", "TMR5", "TMR") + rows("TMR12", "TMR12", "TMR") + rows("CAN2", "CAN", "CAN")
               + rows("USART7 USART8", "UART", "USART")
               # The memory controller's NOR/PSRAM sub-banks 1, 2 and 4 (no NAND bank).
               + [("XMC_NORFlash-PSRAM-LCD_%d" % n, "XMC%d" % n, "V1", "XMC") for n in (1, 2, 4)])
MNFR_XMC = " ".join("XMC_NORFlash-PSRAM-LCD_%d" % n for n in (1, 2, 4))
# Its converter writes 32 ordinary ranks and triggers with an edge; its system configuration drives
# PB8, PB9, PD12 and PD13 strongly.
MNFR_FAMILY = [("ADC1", "ADC", "V3", "ADC") if row == ("ADC1", "ADC", "V1", "ADC")
               else ("SCFG", "SCFG", "V7", "SCFG") if row == ("SCFG", "SCFG", "V1", "SCFG") else row
               for row in MNFR_FAMILY]

# Instances of the op-amp series (D240, D244): two converters beside their common block, the DAC,
# TMR1 with its break sources, TMR3/TMR4 with input blanking, TMR9 to TMR11, two of each serial
# interface, one CAN controller, two comparators, four operational amplifiers and a system
# configuration with the PA11 PA12 and NRST PF2 remap boxes; each adds its own CAN controller.
D240_FAMILY = (SYSTEM
               + rows("ADC1", "ADC1", "ADC") + rows("ADC2", "ADC2", "ADC") + rows("ADC-Common", "ADC-Common", "ADC", "V3")
               + rows("DAC", "DAC", "DAC")
               + rows("TMR1", "TMR1", "TMR") + rows("TMR3", "TMR3", "TMR") + rows("TMR4", "TMR4", "TMR")
               + rows("TMR6 TMR7", "TMR6_7", "TMR") + rows("TMR9", "TMR9", "TMR")
               + rows("TMR10 TMR11", "TMR10_11", "TMR") + rows("IRTMR", "IRTMR", "IRTMR")
               + rows("USART1 USART2", "USART", "USART") + rows("SPI1 SPI2", "SPI", "SPI")
               + rows("I2S1", "I2S", "I2S") + rows("I2S2", "I2S", "I2S", "V2") + rows("I2C1 I2C2", "I2C", "I2C")
               + rows("CMP1", "CMP1", "CMP") + rows("CMP2", "CMP2", "CMP")
               + rows("OP1 OP2 OP3 OP4", "OP", "OP")
               + rows("CRC", "CRC", "CRC") + rows("WDT", "WDT", "WDT") + rows("WWDT", "WWDT", "WWDT")
               + rows("ERTC", "ERTC", "ERTC") + rows("PWC", "PWC", "PWC") + rows("EXINT", "EXINT", "EXINT")
               + rows("SCFG", "SCFG", "SCFG", "V5"))

# Ports A, B, C and F: the crystal pins are PF0 and PF1, the 64-pin package's PD2 is PF4.
D240_PINS = dict(table=family_d240, renames={"PD0": "PF0", "PD1": "PF1", "PD2": "PF4"}, ports="ABCF",
                 fifth_port="F", wakeup_pins=(1, 2, 6, 7), timer_form="break_sources",
                 forms=("mux", "break_sources"), irqs=D240_FAMILY_IRQS)


# Instances of the 288 MHz series (C650, C652), as their clock page names their clocks: three
# converters with their common settings, the DAC, TMR1 to TMR14 and TMR20, eight serial ports, four
# SPI/I2S, three I2C, two CAN, two quad-SPI, two SDIO, the camera interface, two OTG full-speed ports,
# the EDMA beside the DMA and the nine banks of the external memory controller.
# Their TMR5 takes no external input (its code has no external clock or EXT trigger step).
C650_LACKS_SIGNALS = ("TMR5_EXT",)
C650_FAMILY = (SYSTEM + [("EDMA", "EDMA", "V1", "DMA")]
               + rows("ADC1", "ADC1", "ADC", "V2") + rows("ADC2", "ADC2", "ADC", "V2")
               + rows("ADC3", "ADC3", "ADC", "V2")
               + rows("ADC-Common", "ADC-Common", "ADC") + rows("DAC", "DAC", "DAC")
               + [("TMR%d" % n, "TMR%d" % n, "V1", "TMR") for n in (1, 2, 3, 4, 5)]
               + rows("TMR6 TMR7", "TMR6_7", "TMR") + rows("TMR8", "TMR8", "TMR") + rows("TMR9", "TMR9", "TMR")
               + rows("TMR10 TMR11", "TMR10_11_13_14", "TMR") + rows("TMR12", "TMR12", "TMR")
               + rows("TMR13 TMR14", "TMR10_11_13_14", "TMR") + rows("TMR20", "TMR20", "TMR")
               + rows("IRTMR", "IRTMR", "IRTMR")
               + rows("USART1 USART2 USART3", "USART", "USART") + rows("UART4 UART5", "UART", "USART")
               + rows("USART6", "USART", "USART") + rows("UART7 UART8", "UART", "USART")
               + rows("SPI1 SPI2 SPI3 SPI4", "SPI", "SPI")
               + rows("I2S1", "I2S", "I2S") + rows("I2S2 I2S3", "I2S", "I2S", "V2") + rows("I2S4", "I2S", "I2S")
               + rows("I2C1 I2C2 I2C3", "I2C", "I2C") + rows("CAN1 CAN2", "CAN", "CAN")
               + rows("QSPI1 QSPI2", "QSPI", "QSPI") + rows("SDIO1 SDIO2", "SDIO", "SDIO") + rows("DVP", "DVP", "DVP")
               + rows("USB_OTGFS1 USB_OTGFS2", "USB_OTGFS", "USB")
               + rows("ACC", "ACC", "ACC", "V2") + rows("CRC", "CRC", "CRC") + rows("WDT", "WDT", "WDT")
               + rows("WWDT", "WWDT", "WWDT") + rows("ERTC", "ERTC", "ERTC") + rows("PWC", "PWC", "PWC")
               + rows("EXINT", "EXINT", "EXINT") + rows("SCFG", "SCFG", "SCFG", "V3")
               + [("XMC_NORFlash-PSRAM-SRAM-ROM-LCD_%d" % n, "XMC%d" % n, "V2", "XMC") for n in range(1, 5)]
               + [("XMC_NANDFlash_1", "XMC_NANDFlash1", "V1", "XMC"), ("XMC_NANDFlash_2", "XMC_NANDFlash2", "V1", "XMC"),
                  ("XMC_PCCard", "XMC_PCCard", "V1", "XMC"), ("XMC_SDRAM_1", "XMC_SDRAM1", "V1", "XMC"),
                  ("XMC_SDRAM_2", "XMC_SDRAM2", "V1", "XMC")])
# The 64-pin packages have no external memory bus.
C650_XMC = " ".join(row[0] for row in C650_FAMILY if row[3] == "XMC")

def without(table, names):
    names = set(names.split())
    return [row for row in table if row[0] not in names]


def device(name, pins, flash_kb, sram_kb, max_sram_kb=None, lacks=""):
    return dict(name=name, pins=pins, package="LQFP", side=pins // 4, flash_kb=flash_kb, sram_kb=sram_kb,
                max_sram_kb=max_sram_kb, lacks=lacks.split())


# Middlewares of a series, on every device: instance, description name, version, about EN, CH.
_FREERTOS = ("FREERTOS", "FREERTOS", "V1", "Real-time operating system", "实时操作系统")
_USB_DEVICE = ("USB_DEVICE", "USB_DEVICE", "V1", "USB device library", "USB设备库")
_USB_DEVICE_OTG = ("USB_DEVICE", "USB_DEVICE", "V2", "USB device library", "USB设备库")
_USB_HOST_OTG = ("USB_HOST", "USB_HOST", "V1", "USB host library", "USB主机库")
_USB_DEVICE_FS1 = ("USB_DEVICE", "USB_DEVICE", "V3", "USB device library", "USB设备库")
_USB_HOST_FS1 = ("USB_HOST", "USB_HOST", "V2", "USB host library", "USB主机库")
_USB_DEVICE_FS1_FS2 = ("USB_DEVICE", "USB_DEVICE", "V4", "USB device library", "USB设备库")
_USB_HOST_FS1_FS2 = ("USB_HOST", "USB_HOST", "V3", "USB host library", "USB主机库")
_LWIP = ("LWIP", "LWIP", "V1", "Lightweight TCP/IP stack", "轻量级TCP/IP协议栈")

# What each series offers, as the middleware pages evaluate it: the device-only chips a USB device,
# the two-core OTG family device and host, the one-core OTG series device and host on their FS1
# core, lwIP where the series has an EMAC.
MIDDLEWARES = (_FREERTOS, _USB_DEVICE, _LWIP)
MIDDLEWARES_NO_EMAC = (_FREERTOS, _USB_DEVICE)
MIDDLEWARES_OTG = (_FREERTOS, _USB_DEVICE_OTG, _USB_HOST_OTG)
MIDDLEWARES_OTG_FS1 = (_FREERTOS, _USB_DEVICE_FS1, _USB_HOST_FS1)
MIDDLEWARES_OTG_FS1_FS2 = (_FREERTOS, _USB_DEVICE_FS1_FS2, _USB_HOST_FS1_FS2)
MIDDLEWARES_OTG_FS1_EMAC = MIDDLEWARES_OTG_FS1 + (_LWIP,)

XMC_BANKS = "XMC_NORFlash-PSRAM-LCD_1 XMC_NANDFlash XMC_NORFlash-PSRAM-LCD_4"


def help_text(title_en, intro_en, features_en, title_ch, intro_ch, features_ch):
    return {"EN": (title_en, intro_en, features_en), "CH": (title_ch, intro_ch, features_ch)}


SERIES = [
    Series("VN48C536E", 7, "Mainstream",
           ("Cortex-M4 with FPU, up to 240 MHz, pin remapping by groups", "带FPU的Cortex-M4，最高240 MHz，按组重映射引脚"),
           240, "remap",
           [device("VN48C536ECBT7", 48, 128, 32, lacks=XMC_BANKS + " UART8 SDIO1"),
            device("VN48C536EVGT7", 100, 1024, 96, 224)],
           without(REMAP_FAMILY, "EMAC"),
           middlewares=MIDDLEWARES_NO_EMAC,
           help_text=help_text("VN48C536E series",
                     "Arm Cortex-M4 microcontrollers with a floating-point unit, running at up to 240 MHz. "
                     "Peripheral signals move to other pins as whole groups (pin remapping).",
                     ["Up to 1024 KB flash and 224 KB SRAM", "Two DMA controllers with 7 and 5 channels",
                      "Three 12-bit ADCs with up to 16 external inputs, a two-channel 12-bit DAC",
                      "Advanced timers TMR1 and TMR8, general timers TMR2 to TMR5 and TMR9 to TMR14",
                      "Up to eight USART/UART, four SPI/I2S, three I2C and two CAN interfaces",
                      "USB full-speed device, two SDIO interfaces and an external memory controller"],
                     "VN48C536E 系列",
                     "带浮点运算单元的 Arm Cortex-M4 微控制器，主频最高 240 MHz。外设信号按组整体重映射到其他引脚。",
                     ["最高 1024 KB 闪存和 224 KB SRAM", "两个 DMA 控制器，分别有 7 个和 5 个通道",
                      "三个 12 位 ADC，最多 16 个外部输入；一个双通道 12 位 DAC",
                      "高级定时器 TMR1、TMR8，通用定时器 TMR2 至 TMR5 及 TMR9 至 TMR14",
                      "最多八个 USART/UART、四个 SPI/I2S、三个 I2C 和两个 CAN 接口",
                      "USB 全速设备、两个 SDIO 接口和外部存储控制器"])),
    Series("VN48C539", 8, "Mainstream",
           ("Cortex-M4 with FPU, up to 240 MHz, Ethernet MAC", "带FPU的Cortex-M4，最高240 MHz，以太网MAC"),
           240, "remap",
           [device("VN48C539RCT7", 64, 256, 96, lacks=XMC_BANKS + " UART8"),
            device("VN48C539VGT7", 100, 1024, 96, 224)],
           REMAP_FAMILY,
           middlewares=MIDDLEWARES,
           help_text=help_text("VN48C539 series",
                     "Arm Cortex-M4 microcontrollers at up to 240 MHz with a 10/100 Mbit/s Ethernet MAC (MII and "
                     "RMII). The other peripherals are those of the VN48C536E series.",
                     ["Up to 1024 KB flash and 224 KB SRAM", "Ethernet MAC with MII and RMII and a PPS output",
                      "Three 12-bit ADCs, a two-channel DAC, fourteen timers",
                      "Up to eight USART/UART, four SPI/I2S, three I2C and two CAN interfaces",
                      "USB full-speed device, two SDIO interfaces, external memory controller on 100 pins"],
                     "VN48C539 系列",
                     "主频最高 240 MHz 的 Arm Cortex-M4 微控制器，带 10/100 Mbit/s 以太网 MAC（MII 和 RMII）。"
                     "其他外设与 VN48C536E 系列相同。",
                     ["最高 1024 KB 闪存和 224 KB SRAM", "以太网 MAC，支持 MII、RMII 和 PPS 输出",
                      "三个 12 位 ADC、一个双通道 DAC、十四个定时器",
                      "最多八个 USART/UART、四个 SPI/I2S、三个 I2C 和两个 CAN 接口",
                      "USB 全速设备、两个 SDIO 接口，100 脚封装带外部存储控制器"])),
    Series("VN48C570", 4, "Mainstream",
           ("Cortex-M4 with FPU, up to 200 MHz, compact peripheral set", "带FPU的Cortex-M4，最高200 MHz，精简外设"),
           200, "remap",
           [device("VN48C570RCT7", 64, 256, 48, lacks="UART4 UART5 TMR8"),
            device("VN48C570VET7", 100, 512, 96)],
           # TMR10 and TMR11 are the only one-channel timers here, and share one description of their own.
           [(i, "TMR10_11", v, g) if i in ("TMR10", "TMR11") else (i, d, v, g)
            for i, d, v, g in without(REMAP_FAMILY, "ADC3 DAC TMR6 TMR7 TMR12 TMR13 TMR14 USART6 UART7 UART8 SPI3 "
                                                    "SPI4 I2S3 I2S4 I2C3 SDIO2 EMAC " + XMC_BANKS)],
           middlewares=MIDDLEWARES_NO_EMAC,
           help_text=help_text("VN48C570 series",
                     "Arm Cortex-M4 microcontrollers at up to 200 MHz with a compact set of peripherals; ports A "
                     "to D and F. Peripheral signals move to other pins as whole groups.",
                     ["Up to 512 KB flash and 96 KB SRAM", "Two 12-bit ADCs sharing 16 external inputs",
                      "Timers TMR1 to TMR5 and TMR8 to TMR11", "Up to five USART/UART, two SPI/I2S, two I2C and two CAN",
                      "USB full-speed device, one SDIO interface, SPI flash memory interface"],
                     "VN48C570 系列",
                     "主频最高 200 MHz 的 Arm Cortex-M4 微控制器，外设精简；端口 A 至 D 和 F。外设信号按组整体重映射。",
                     ["最高 512 KB 闪存和 96 KB SRAM", "两个 12 位 ADC，共用 16 个外部输入",
                      "定时器 TMR1 至 TMR5 及 TMR8 至 TMR11", "最多五个 USART/UART、两个 SPI/I2S、两个 I2C 和两个 CAN",
                      "USB 全速设备、一个 SDIO 接口、SPI 闪存接口"]),
           fifth_port="F"),
    Series("VN48C574", 5, "Mainstream",
           ("Cortex-M4 with FPU, up to 150 MHz, PLL with flexible factors",
            "带FPU的Cortex-M4，最高150 MHz，PLL可灵活分频倍频"),
           150, "remap",
           [device("VN48C574RCT7", 64, 256, 64, lacks="SDIO1"),
            device("VN48C574VET7", 100, 512, 96)],
           # TMR10 and TMR11 share one description of their own, as on C570; the real-time clock is
           # the extended one, and USB the OTG full-speed controller.
           [(i, "TMR10_11", v, g) if i in ("TMR10", "TMR11") else (i, d, v, g)
            for i, d, v, g in without(REMAP_FAMILY, "ADC2 ADC3 DAC TMR6 TMR7 TMR8 TMR12 TMR13 TMR14 USART6 UART7 "
                                                    "UART8 SPI3 SPI4 I2S3 I2S4 I2C3 CAN2 SDIO2 EMAC USBFS ACC "
                                                    "SPIM RTC " + XMC_BANKS)]
           + rows("CMP1", "CMP", "CMP", "V3") + rows("CMP2", "CMP", "CMP", "V4") + rows("USB_OTGFS1", "USB_OTGFS", "USB")
           + rows("ERTC", "ERTC", "ERTC"),
           middlewares=MIDDLEWARES_OTG_FS1,
           help_text=help_text("VN48C574 series",
                     "Arm Cortex-M4 microcontrollers at up to 150 MHz whose PLL runs as a plain multiplier or "
                     "with separately set input divider, multiplier and output divider. Peripheral signals move "
                     "to other pins as whole groups.",
                     ["Up to 512 KB flash and 96 KB SRAM", "PLL in normal or flexible mode, clock output with ten sources",
                      "One 12-bit ADC, two comparators", "Timers TMR1 to TMR5 and TMR9 to TMR11",
                      "Five USART/UART, two SPI/I2S, two I2C and one CAN interface",
                      "USB OTG full speed, one SDIO interface, extended real-time clock"],
                     "VN48C574 系列",
                     "主频最高 150 MHz 的 Arm Cortex-M4 微控制器，PLL 可作普通倍频器，也可分别设置输入分频、倍频和"
                     "输出分频。外设信号按组整体重映射到其他引脚。",
                     ["最高 512 KB 闪存和 96 KB SRAM", "PLL 普通模式或灵活模式，时钟输出有十个时钟源",
                      "一个 12 位 ADC、两个比较器", "定时器 TMR1 至 TMR5 及 TMR9 至 TMR11",
                      "五个 USART/UART、两个 SPI/I2S、两个 I2C 和一个 CAN 接口",
                      "USB OTG 全速、一个 SDIO 接口、增强型实时时钟"])),
    Series("VN48C610", 9, "Mainstream",
           ("Cortex-M4, up to 120 MHz, PLL with flexible factors, compact",
            "Cortex-M4，最高120 MHz，PLL可灵活分频倍频，精简外设"),
           120, "mux",
           [device("VN48C610RBT7", 64, 128, 32), device("VN48C610VCT7", 100, 256, 48)],
           # The calendar with one alarm and one tamper input; the system configuration without the
           # locks and strongly driven pins, which its code does not write.
           [("ERTC", "ERTC", "V2", "ERTC") if row == ("ERTC", "ERTC", "V1", "ERTC")
            else ("SCFG", "SCFG", "V9", "SCFG") if row == ("SCFG", "SCFG", "V2", "SCFG") else row
            for row in SMALL_MUX_FAMILY]
           + rows("CMP1", "CMP", "CMP", "V2") + SMALL_MUX_EXTRAS,
           middlewares=(_FREERTOS,),
           help_text=help_text("VN48C610 series",
                     "Arm Cortex-M4 microcontrollers at up to 120 MHz with a compact set of peripherals. The PLL "
                     "runs as a plain multiplier or with separately set factors; every pin chooses its alternate "
                     "function by a multiplexer number.",
                     ["Up to 256 KB flash and 48 KB SRAM", "PLL in normal or flexible mode, clock output with nine sources",
                      "One 12-bit ADC and a comparator", "Timers TMR1, TMR3, TMR6 and TMR14 to TMR17",
                      "Two USART, two SPI/I2S and two I2C interfaces", "Extended real-time clock"],
                     "VN48C610 系列",
                     "主频最高 120 MHz 的 Arm Cortex-M4 微控制器，外设精简。PLL 可作普通倍频器，也可分别设置各个系数；"
                     "每个引脚通过复用编号选择功能。",
                     ["最高 256 KB 闪存和 48 KB SRAM", "PLL 普通模式或灵活模式，时钟输出有九个时钟源",
                      "一个 12 位 ADC 和一个比较器", "定时器 TMR1、TMR3、TMR6 及 TMR14 至 TMR17",
                      "两个 USART、两个 SPI/I2S 和两个 I2C 接口", "增强型实时时钟"]),
           fifth_port="F", wakeup_pins=(1, 2, 6, 7), lacks_signals=("ERTC_TAMP2",), forms=("mux", "c610"),
           dma_table={"DMA1": family_mux.DMA_CHANNELS["DMA1"][:5]}, irqs=COMPACT_MUX_FAMILY_IRQS),
    Series("VN48E033", 16, "Entry",
           ("Cortex-M0+, up to 80 MHz, peripheral clock selectors",
            "Cortex-M0+，最高80 MHz，外设时钟可选"),
           80, "mux",
           [device("VN48E033RBT7", 64, 128, 16), device("VN48E033VCT7", 100, 256, 32)],
           # Its converter precharges its inputs; the hardware divider is its own.
           [("ADC1", "ADC", "V4", "ADC") if row == ("ADC1", "ADC", "V1", "ADC") else row for row in SMALL_MUX_FAMILY]
           + rows("USART3 USART4", "USART", "USART") + rows("CAN1", "CAN", "CAN") + SMALL_MUX_EXTRAS
           + rows("HWDIV", "HWDIV", "HWDIV"),
           middlewares=(_FREERTOS,),
           help_text=help_text("VN48E033 series",
                     "Arm Cortex-M0+ microcontrollers at up to 80 MHz. USART1, USART2 and I2C1 each choose their "
                     "own clock: the bus clock, the system clock, the 48 MHz internal clock or the low-speed "
                     "external crystal.",
                     ["Up to 256 KB flash and 32 KB SRAM", "PLL in normal or flexible mode, clock output with nine sources",
                      "One 12-bit ADC", "Timers TMR1, TMR3, TMR6 and TMR14 to TMR17",
                      "Four USART, two SPI/I2S, two I2C and one CAN interface", "Extended real-time clock"],
                     "VN48E033 系列",
                     "主频最高 80 MHz 的 Arm Cortex-M0+ 微控制器。USART1、USART2 和 I2C1 可各自选择时钟：总线时钟、"
                     "系统时钟、48 MHz 内部时钟或低速外部晶振。",
                     ["最高 256 KB 闪存和 32 KB SRAM", "PLL 普通模式或灵活模式，时钟输出有九个时钟源",
                      "一个 12 位 ADC", "定时器 TMR1、TMR3、TMR6 及 TMR14 至 TMR17",
                      "四个 USART、两个 SPI/I2S、两个 I2C 和一个 CAN 接口", "增强型实时时钟"]),
           fifth_port="F", wakeup_pins=(1, 2, 6, 7), core="ARM Cortex-M0+", forms=("mux", "e033"),
           dma_table={"DMA1": family_mux.DMA_CHANNELS["DMA1"][:5]}, irqs=COMPACT_MUX_FAMILY_IRQS),
    Series("VN48RX574", 17, "Mainstream",
           ("Cortex-M4 with FPU, up to 150 MHz, compact C574 with flexible PLL",
            "带FPU的Cortex-M4，最高150 MHz，精简版C574，PLL可灵活分频倍频"),
           150, "remap",
           [device("VN48RX574RCT7", 64, 256, 48),
            device("VN48RX574VET7", 100, 512, 96)],
           # The C574 set without the third and fourth serial ports, the second instances and the
           # audio and card interfaces.
           [(i, "TMR10_11", v, g) if i in ("TMR10", "TMR11") else (i, d, v, g)
            for i, d, v, g in without(REMAP_FAMILY, "ADC2 ADC3 DAC TMR6 TMR7 TMR8 TMR12 TMR13 TMR14 USART3 UART4 USART6 "
                                                    "UART7 UART8 SPI1 SPI3 SPI4 I2S1 I2S2 I2S3 I2S4 I2C2 I2C3 CAN2 "
                                                    "SDIO1 SDIO2 EMAC USBFS ACC SPIM RTC " + XMC_BANKS)]
           + rows("CMP1", "CMP", "CMP", "V3") + rows("CMP2", "CMP", "CMP", "V4") + rows("USB_OTGFS1", "USB_OTGFS", "USB")
           + rows("ERTC", "ERTC", "ERTC"),
           middlewares=MIDDLEWARES_OTG_FS1,
           help_text=help_text("VN48RX574 series",
                     "Arm Cortex-M4 microcontrollers at up to 150 MHz with the clock system of the VN48C574 "
                     "series (PLL in normal or flexible mode) and a smaller set of peripherals. Peripheral "
                     "signals move to other pins as whole groups.",
                     ["Up to 512 KB flash and 96 KB SRAM", "PLL in normal or flexible mode, clock output with ten sources",
                      "One 12-bit ADC, two comparators", "Timers TMR1 to TMR5 and TMR9 to TMR11",
                      "Three USART/UART, one SPI, one I2C and one CAN interface",
                      "USB OTG full speed, extended real-time clock"],
                     "VN48RX574 系列",
                     "主频最高 150 MHz 的 Arm Cortex-M4 微控制器，时钟系统同 VN48C574 系列（PLL 普通模式或灵活模式），"
                     "外设较少。外设信号按组整体重映射到其他引脚。",
                     ["最高 512 KB 闪存和 96 KB SRAM", "PLL 普通模式或灵活模式，时钟输出有十个时钟源",
                      "一个 12 位 ADC、两个比较器", "定时器 TMR1 至 TMR5 及 TMR9 至 TMR11",
                      "三个 USART/UART、一个 SPI、一个 I2C 和一个 CAN 接口",
                      "USB OTG 全速、增强型实时时钟"])),
    Series("VN48C620", 15, "Value",
           ("Cortex-M4, up to 96 MHz, USB clock from the PLL or HICK",
            "Cortex-M4，最高96 MHz，USB时钟来自PLL或HICK"),
           96, "mux",
           [device("VN48C620RCT7", 64, 256, 32),
            device("VN48C620VCT7", 100, 256, 48)],
           # The multiplexed family's instances of a 96 MHz part, with the one-channel timers
           # TMR15 to TMR17 on the second bus.
           without(MUX_FAMILY, "TMR4 TMR9 TMR10 TMR11 USART5 USART6 UART7 UART8 I2SF5 I2C3 QSPI1 "
                               "USB_OTGHS1 SCFG")
           + rows("TMR15", "TMR15", "TMR") + rows("TMR16 TMR17", "TMR16_17", "TMR")
           # SCFG with the PA11 PA12 remap box and PB8, PB9, PB13 and PB14 driven strongly.
           + rows("SCFG", "SCFG", "SCFG", "V8"),
           middlewares=MIDDLEWARES_OTG_FS1,
           help_text=help_text("VN48C620 series",
                     "Arm Cortex-M4 microcontrollers at up to 96 MHz. The USB clock comes from the PLL through "
                     "its divider or from the internal 48 MHz oscillator; every pin chooses its alternate "
                     "function by a multiplexer number.",
                     ["256 KB flash and up to 48 KB SRAM", "PLL in normal or flexible mode, every bus up to 96 MHz",
                      "USB OTG full speed clocked from the PLL or from HICK",
                      "Four USART, three SPI/I2S, two I2C and one CAN interface",
                      "Timers TMR1 to TMR3, TMR6, TMR7 and TMR13 to TMR17, extended real-time clock",
                      "PA11 and PA12 can take the places of PA9 and PA10"],
                     "VN48C620 系列",
                     "主频最高 96 MHz 的 Arm Cortex-M4 微控制器。USB 时钟来自 PLL 经分频，或来自内部 48 MHz 振荡器；"
                     "每个引脚通过复用编号选择功能。",
                     ["256 KB 闪存，最高 48 KB SRAM", "PLL 普通模式或灵活模式，各总线最高 96 MHz",
                      "USB OTG 全速，时钟来自 PLL 或 HICK", "四个 USART、三个 SPI/I2S、两个 I2C 和一个 CAN 接口",
                      "定时器 TMR1 至 TMR3、TMR6、TMR7 及 TMR13 至 TMR17，增强型实时时钟",
                      "PA11 和 PA12 可替代 PA9 和 PA10"]),
           irqs=SMALL_MUX_FAMILY_IRQS, dma_table=family_mux.ONE_CONTROLLER_DMA_CHANNELS,
           fifth_port="F", wakeup_pins=(1, 2, 6, 7), forms=("mux", "c620")),
    Series("VN48C611", 33, "Mainstream",
           ("Cortex-M4, up to 180 MHz, APB3 bus, CAN with its own clock",
            "Cortex-M4，最高180 MHz，APB3总线，CAN时钟可选"),
           180, "mux",
           [device("VN48C611RBT7", 64, 128, 32), device("VN48C611VCT7", 100, 256, 48)],
           C611_FAMILY + rows("CAN1", "CAN", "CAN", "V2"),
           middlewares=(_FREERTOS,),
           help_text=help_text("VN48C611 series",
                     "Arm Cortex-M4 microcontrollers at up to 180 MHz. A third peripheral bus runs at up to "
                     "90 MHz; the CAN controller takes its clock from the external crystal, the PLL or its bus, "
                     "and the ADC is clocked from AHB.",
                     ["Up to 256 KB flash and 48 KB SRAM", "PLL in normal or flexible mode, clock output with nine sources",
                      "One 12-bit ADC and a comparator", "Timers TMR1, TMR3, TMR4, TMR6 and TMR15 to TMR17",
                      "Two USART, two SPI/I2S, two I2C and one CAN interface", "Extended real-time clock"],
                     "VN48C611 系列",
                     "主频最高 180 MHz 的 Arm Cortex-M4 微控制器。第三条外设总线最高 90 MHz；CAN 控制器可选外部晶振、"
                     "PLL 或其总线时钟作为时钟，ADC 由 AHB 提供时钟。",
                     ["最高 256 KB 闪存和 48 KB SRAM", "PLL 普通模式或灵活模式，时钟输出有九个时钟源",
                      "一个 12 位 ADC 和一个比较器", "定时器 TMR1、TMR3、TMR4、TMR6 及 TMR15 至 TMR17",
                      "两个 USART、两个 SPI/I2S、两个 I2C 和一个 CAN 接口", "增强型实时时钟"]),
           irqs=C611_FAMILY_IRQS, dma_table=family_mux.ONE_CONTROLLER_DMA_CHANNELS,
           fifth_port="F", wakeup_pins=(1, 2, 6, 7), forms=("mux", "c61x")),
    Series("VN48C615", 34, "Mainstream",
           ("Cortex-M4, up to 180 MHz, APB3 bus, CAN FD",
            "Cortex-M4，最高180 MHz，APB3总线，CAN FD"),
           180, "mux",
           [device("VN48C615RCT7", 64, 256, 48), device("VN48C615VET7", 100, 512, 96)],
           C611_FAMILY + rows("CAN1", "CAN", "CAN", "V3"),
           middlewares=(_FREERTOS,),
           help_text=help_text("VN48C615 series",
                     "Arm Cortex-M4 microcontrollers at up to 180 MHz with a CAN FD controller: the nominal and "
                     "the data phase each get their own bit timing. A third peripheral bus runs at up to 90 MHz.",
                     ["Up to 512 KB flash and 96 KB SRAM", "PLL in normal or flexible mode, clock output with nine sources",
                      "One 12-bit ADC and a comparator", "Timers TMR1, TMR3, TMR4, TMR6 and TMR15 to TMR17",
                      "Two USART, two SPI/I2S, two I2C and one CAN FD interface", "Extended real-time clock"],
                     "VN48C615 系列",
                     "主频最高 180 MHz 的 Arm Cortex-M4 微控制器，带 CAN FD 控制器：仲裁段和数据段各有位时序。"
                     "第三条外设总线最高 90 MHz。",
                     ["最高 512 KB 闪存和 96 KB SRAM", "PLL 普通模式或灵活模式，时钟输出有九个时钟源",
                      "一个 12 位 ADC 和一个比较器", "定时器 TMR1、TMR3、TMR4、TMR6 及 TMR15 至 TMR17",
                      "两个 USART、两个 SPI/I2S、两个 I2C 和一个 CAN FD 接口", "增强型实时时钟"]),
           irqs=C611_FAMILY_IRQS, dma_table=family_mux.ONE_CONTROLLER_DMA_CHANNELS,
           fifth_port="F", wakeup_pins=(1, 2, 6, 7), forms=("mux", "c61x")),
    Series("VN48C618", 18, "Mainstream",
           ("Cortex-M4 with FPU, up to 150 MHz, PLL with M/N/FR factors, peripheral clock selectors",
            "带FPU的Cortex-M4，最高150 MHz，PLL为M/N/FR系数，外设时钟可选"),
           150, "mux",
           [device("VN48C618RCT7", 64, 256, 96, lacks=MNFR_XMC), device("VN48C618VGT7", 100, 1024, 96)],
           MNFR_FAMILY,
           middlewares=MIDDLEWARES_OTG_FS1,
           help_text=help_text("VN48C618 series",
                     "Arm Cortex-M4 microcontrollers at up to 150 MHz. The PLL is set by its input divider, "
                     "multiplier and output divider and halved for the system clock; USART1 to USART3, I2C1 and "
                     "the ADC each choose their own clock.",
                     ["Up to 1024 KB flash and 96 KB SRAM",
                      "HEXT and HICK reach the system clock through dividers of their own",
                      "Clock output with eight sources and two divider stages",
                      "Eight USART, three SPI/I2S, three I2C and two CAN interfaces",
                      "Timers TMR1 to TMR7 and TMR9 to TMR14, USB OTG full speed, extended real-time clock"],
                     "VN48C618 系列",
                     "主频最高 150 MHz 的 Arm Cortex-M4 微控制器。PLL 由输入分频、倍频和输出分频设定，二分频后作为系统"
                     "时钟；USART1 至 USART3、I2C1 和 ADC 可各自选择时钟。",
                     ["最高 1024 KB 闪存和 96 KB SRAM", "HEXT 和 HICK 经各自的分频器进入系统时钟",
                      "时钟输出有八个时钟源和两级分频", "八个 USART、三个 SPI/I2S、三个 I2C 和两个 CAN 接口",
                      "定时器 TMR1 至 TMR7 及 TMR9 至 TMR14，USB OTG 全速，增强型实时时钟"]),
           irqs=MNFR_FAMILY_IRQS, fifth_port="F", wakeup_pins=(1, 2, 6, 7), forms=("mux", "mnfr")),
    Series("VN48V618", 29, "Value",
           ("Cortex-M4 with FPU, up to 150 MHz, the C618 design for value designs",
            "带FPU的Cortex-M4，最高150 MHz，超值型C618"),
           150, "mux",
           [device("VN48V618RCT7", 64, 256, 64, lacks=MNFR_XMC), device("VN48V618VET7", 100, 512, 96)],
           MNFR_FAMILY,
           middlewares=MIDDLEWARES_OTG_FS1,
           help_text=help_text("VN48V618 series",
                     "Arm Cortex-M4 microcontrollers at up to 150 MHz with the clock system and peripherals of the "
                     "VN48C618 series and smaller memories.",
                     ["Up to 512 KB flash and 96 KB SRAM",
                      "PLL with input divider, multiplier and output divider, halved for the system clock",
                      "USART1 to USART3, I2C1 and the ADC choose their own clocks",
                      "Eight USART, three SPI/I2S, three I2C and two CAN interfaces",
                      "USB OTG full speed, extended real-time clock"],
                     "VN48V618 系列",
                     "主频最高 150 MHz 的 Arm Cortex-M4 微控制器，时钟系统和外设同 VN48C618 系列，存储容量较小。",
                     ["最高 512 KB 闪存和 96 KB SRAM", "PLL 带输入分频、倍频和输出分频，二分频后作为系统时钟",
                      "USART1 至 USART3、I2C1 和 ADC 可各自选择时钟",
                      "八个 USART、三个 SPI/I2S、三个 I2C 和两个 CAN 接口", "USB OTG 全速，增强型实时时钟"]),
           irqs=MNFR_FAMILY_IRQS, fifth_port="F", wakeup_pins=(1, 2, 6, 7), forms=("mux", "mnfr")),
    Series("VN48C650", 13, "Performance",
           ("Cortex-M4 with FPU, up to 288 MHz, two clock outputs, two USB OTG full-speed ports",
            "带FPU的Cortex-M4，最高288 MHz，两路时钟输出，两个USB OTG全速端口"),
           288, "mux",
           [device("VN48C650RCT7", 64, 256, 96, lacks=C650_XMC), device("VN48C650VGT7", 100, 1024, 96)],
           C650_FAMILY,
           middlewares=MIDDLEWARES_OTG_FS1_FS2,
           help_text=help_text("VN48C650 series",
                     "Arm Cortex-M4 microcontrollers at up to 288 MHz. The PLL is set by its input divider, "
                     "multiplier and output divider; two clock outputs, each with its own pin and two divider "
                     "stages. Above 240 MHz the part runs within a narrower temperature and supply range.",
                     ["Up to 1024 KB flash and 96 KB SRAM", "Three 12-bit ADCs with common settings, a two-channel DAC",
                      "Timers TMR1 to TMR14 and TMR20",
                      "Eight USART/UART, four SPI/I2S, three I2C and two CAN interfaces",
                      "Two USB OTG full-speed ports, two SDIO, two quad-SPI and a camera interface"],
                     "VN48C650 系列",
                     "主频最高 288 MHz 的 Arm Cortex-M4 微控制器。PLL 由输入分频、倍频和输出分频设定；两路时钟输出，"
                     "各有引脚和两级分频。主频高于 240 MHz 时温度和电源范围受限。",
                     ["最高 1024 KB 闪存和 96 KB SRAM", "三个 12 位 ADC 及公共设置，一个双通道 DAC",
                      "定时器 TMR1 至 TMR14 及 TMR20", "八个 USART/UART、四个 SPI/I2S、三个 I2C 和两个 CAN 接口",
                      "两个 USB OTG 全速端口、两个 SDIO、两个四线 SPI 和一个摄像头接口"]),
           wakeup_pins=(1, 2), clock_outputs=2, irqs=C650_IRQS, forms=("mux", "c650"),
           lacks_signals=C650_LACKS_SIGNALS),
    Series("VN48C652", 14, "Performance",
           ("Cortex-M4 with FPU, up to 288 MHz, Ethernet MAC, two USB OTG full-speed ports",
            "带FPU的Cortex-M4，最高288 MHz，以太网MAC，两个USB OTG全速端口"),
           288, "mux",
           [device("VN48C652RET7", 64, 512, 96, lacks=C650_XMC), device("VN48C652VGT7", 100, 1024, 128)],
           C650_FAMILY + rows("EMAC", "EMAC", "EMAC"),
           middlewares=MIDDLEWARES_OTG_FS1_FS2 + (_LWIP,),
           help_text=help_text("VN48C652 series",
                     "Arm Cortex-M4 microcontrollers at up to 288 MHz with the peripherals of the VN48C650 series "
                     "and a 10/100 Mbit/s Ethernet MAC (MII and RMII).",
                     ["Up to 1024 KB flash and 128 KB SRAM", "Ethernet MAC with MII and RMII and a PPS output",
                      "Three 12-bit ADCs, a two-channel DAC, timers TMR1 to TMR14 and TMR20",
                      "Two USB OTG full-speed ports, two clock outputs"],
                     "VN48C652 系列",
                     "主频最高 288 MHz 的 Arm Cortex-M4 微控制器，外设同 VN48C650 系列，另有 10/100 Mbit/s 以太网 MAC"
                     "（MII 和 RMII）。",
                     ["最高 1024 KB 闪存和 128 KB SRAM", "以太网 MAC，支持 MII、RMII 和 PPS 输出",
                      "三个 12 位 ADC、一个双通道 DAC，定时器 TMR1 至 TMR14 及 TMR20",
                      "两个 USB OTG 全速端口、两路时钟输出"]),
           wakeup_pins=(1, 2), clock_outputs=2, irqs=C650_IRQS, forms=("mux", "c650"),
           lacks_signals=C650_LACKS_SIGNALS),
    Series("VN48D240", 25, "Mainstream",
           ("Cortex-M4, up to 180 MHz, analog front end with four operational amplifiers",
            "Cortex-M4，最高180 MHz，带四个运算放大器的模拟前端"),
           180, "mux",
           [device("VN48D240CBT7", 48, 128, 32), device("VN48D240RCT7", 64, 256, 48)],
           D240_FAMILY + rows("CAN1", "CAN", "CAN", "V2"),
           middlewares=(_FREERTOS,),
           help_text=help_text("VN48D240 series",
                     "Arm Cortex-M4 microcontrollers at up to 180 MHz with an analog front end: two 12-bit "
                     "converters with a common block, two comparators and four operational amplifiers that run "
                     "standalone, as followers or as programmable-gain amplifiers. A third peripheral bus runs at "
                     "up to 90 MHz; the CAN controller takes its clock from the external crystal, the PLL or its bus.",
                     ["Up to 256 KB flash and 48 KB SRAM", "PLL with M, N and FR factors, APB3 up to 90 MHz",
                      "Two 12-bit ADCs, a DAC, two comparators, four operational amplifiers",
                      "TMR1 with six channels and two break inputs, TMR3, TMR4 with input blanking, TMR6, TMR7, "
                      "TMR9 to TMR11", "Two USART, two SPI/I2S, two I2C and one CAN interface",
                      "NRST can serve as PF2; extended real-time clock"],
                     "VN48D240 系列",
                     "主频最高 180 MHz 的 Arm Cortex-M4 微控制器，带模拟前端：两个带公共控制的 12 位 ADC、两个比较器和"
                     "四个运算放大器（独立、跟随或可编程增益放大）。第三条外设总线最高 90 MHz；CAN 控制器可选外部晶振、"
                     "PLL 或其总线时钟作为时钟。",
                     ["最高 256 KB 闪存和 48 KB SRAM", "PLL 为 M、N、FR 系数，APB3 最高 90 MHz",
                      "两个 12 位 ADC、一个 DAC、两个比较器、四个运算放大器",
                      "TMR1 有六个通道和两个刹车输入，TMR3、TMR4 带输入消隐，TMR6、TMR7、TMR9 至 TMR11",
                      "两个 USART、两个 SPI/I2S、两个 I2C 和一个 CAN 接口", "NRST 可用作 PF2；增强型实时时钟"]),
           **D240_PINS),
    Series("VN48D244", 26, "Mainstream",
           ("Cortex-M4, up to 180 MHz, analog front end, CAN FD",
            "Cortex-M4，最高180 MHz，模拟前端，CAN FD"),
           180, "mux",
           [device("VN48D244CCT7", 48, 256, 48), device("VN48D244RCT7", 64, 256, 48)],
           D240_FAMILY + rows("CAN1", "CAN", "CAN", "V3"),
           middlewares=(_FREERTOS,),
           help_text=help_text("VN48D244 series",
                     "Arm Cortex-M4 microcontrollers at up to 180 MHz with the analog front end of the VN48D240 "
                     "series and a CAN FD controller: the nominal and the data phase each get their own bit timing.",
                     ["256 KB flash and 48 KB SRAM", "PLL with M, N and FR factors, APB3 up to 90 MHz",
                      "Two 12-bit ADCs, a DAC, two comparators, four operational amplifiers",
                      "Two USART, two SPI/I2S, two I2C and one CAN FD interface",
                      "NRST can serve as PF2; extended real-time clock"],
                     "VN48D244 系列",
                     "主频最高 180 MHz 的 Arm Cortex-M4 微控制器，模拟前端同 VN48D240 系列，带 CAN FD 控制器："
                     "仲裁段和数据段各有位时序。",
                     ["256 KB 闪存和 48 KB SRAM", "PLL 为 M、N、FR 系数，APB3 最高 90 MHz",
                      "两个 12 位 ADC、一个 DAC、两个比较器、四个运算放大器",
                      "两个 USART、两个 SPI/I2S、两个 I2C 和一个 CAN FD 接口", "NRST 可用作 PF2；增强型实时时钟"]),
           **D240_PINS),
    Series("VN48C512", 20, "Performance",
           ("Cortex-M4 with FPU, up to 216 MHz, pin functions by multiplexer",
            "带FPU的Cortex-M4，最高216 MHz，引脚复用选择"),
           216, "mux",
           [device("VN48C512CCT7", 48, 256, 128, lacks="UART8 SPI2 I2S2 USB_OTGHS1"),
            device("VN48C512VET7", 100, 512, 128, lacks="UART8")],
           MUX_FAMILY,
           middlewares=MIDDLEWARES_OTG,
           help_text=help_text("VN48C512 series",
                     "Arm Cortex-M4 microcontrollers at up to 216 MHz. Every pin chooses its alternate function by "
                     "a multiplexer number, so each signal moves on its own.",
                     ["Up to 512 KB flash and 128 KB SRAM", "Quad-SPI memory interface, USB OTG full speed",
                      "Full-duplex audio interface I2SF5 beside three SPI/I2S", "Seven USART/UART, three I2C, one CAN",
                      "Infrared transmitter, extended real-time clock"],
                     "VN48C512 系列",
                     "主频最高 216 MHz 的 Arm Cortex-M4 微控制器。每个引脚通过复用编号选择功能，每个信号可单独移动。",
                     ["最高 512 KB 闪存和 128 KB SRAM", "四线 SPI 存储接口、USB OTG 全速",
                      "全双工音频接口 I2SF5 以及三个 SPI/I2S", "七个 USART/UART、三个 I2C、一个 CAN",
                      "红外发射器、增强型实时时钟"]),
           fifth_port="F", wakeup_pins=(1, 2, 6, 7)),
    Series("VN48C516", 19, "Performance",
           ("Cortex-M4 with FPU, up to 216 MHz, more memory", "带FPU的Cortex-M4，最高216 MHz，更大存储"),
           216, "mux",
           [device("VN48C516RCT7", 64, 256, 128, lacks="UART8 USB_OTGHS1"),
            device("VN48C516VGT7", 100, 1024, 256)],
           MUX_FAMILY,
           middlewares=MIDDLEWARES_OTG,
           help_text=help_text("VN48C516 series",
                     "Arm Cortex-M4 microcontrollers at up to 216 MHz with up to 1024 KB flash; the peripherals of "
                     "the VN48C512 series and an eighth serial port on 100 pins.",
                     ["Up to 1024 KB flash and 256 KB SRAM", "Quad-SPI memory interface, USB OTG full speed",
                      "Up to eight USART/UART, three SPI/I2S plus I2SF5, three I2C, one CAN",
                      "Pin functions chosen per pin by multiplexer number"],
                     "VN48C516 系列",
                     "主频最高 216 MHz 的 Arm Cortex-M4 微控制器，闪存最高 1024 KB；外设同 VN48C512 系列，"
                     "100 脚封装另有第八个串口。",
                     ["最高 1024 KB 闪存和 256 KB SRAM", "四线 SPI 存储接口、USB OTG 全速",
                      "最多八个 USART/UART、三个 SPI/I2S 及 I2SF5、三个 I2C、一个 CAN", "每个引脚通过复用编号选择功能"]),
           fifth_port="F", wakeup_pins=(1, 2, 6, 7)),
    Series("VN48C697", 30, "Performance",
           ("Cortex-M4 with FPU, up to 216 MHz, USB OTG high speed", "带FPU的Cortex-M4，最高216 MHz，USB OTG高速"),
           216, "mux",
           [device("VN48C697RGT7", 64, 1024, 256, lacks="UART8"),
            device("VN48C697VGT7", 100, 1024, 512)],
           MUX_FAMILY,
           middlewares=MIDDLEWARES_OTG,
           help_text=help_text("VN48C697 series",
                     "Arm Cortex-M4 microcontrollers at up to 216 MHz with a second USB OTG controller for high "
                     "speed and up to 512 KB SRAM.",
                     ["1024 KB flash and up to 512 KB SRAM", "USB OTG full speed and USB OTG high speed",
                      "Quad-SPI memory interface, full-duplex audio interface I2SF5",
                      "Up to eight USART/UART, three SPI/I2S, three I2C, one CAN"],
                     "VN48C697 系列",
                     "主频最高 216 MHz 的 Arm Cortex-M4 微控制器，另有一个高速 USB OTG 控制器，SRAM 最高 512 KB。",
                     ["1024 KB 闪存，最高 512 KB SRAM", "USB OTG 全速和 USB OTG 高速",
                      "四线 SPI 存储接口、全双工音频接口 I2SF5", "最多八个 USART/UART、三个 SPI/I2S、三个 I2C、一个 CAN"]),
           fifth_port="F", wakeup_pins=(1, 2, 6, 7)),
    Series("VN48V536E", 24, "Value",
           ("Cortex-M4 with FPU, up to 200 MHz, Ethernet MAC", "带FPU的Cortex-M4，最高200 MHz，以太网MAC"),
           200, "remap",
           [device("VN48V536ERCT7", 64, 256, 64, lacks=XMC_BANKS + " UART8 SDIO1"),
            device("VN48V536EVET7", 100, 512, 96)],
           REMAP_FAMILY,
           middlewares=MIDDLEWARES,
           help_text=help_text("VN48V536E series",
                     "Arm Cortex-M4 microcontrollers at up to 200 MHz with the peripherals of the VN48C539 series, "
                     "Ethernet MAC included, at a lower clock limit.",
                     ["Up to 512 KB flash and 96 KB SRAM", "Ethernet MAC with MII and RMII",
                      "Three 12-bit ADCs, a two-channel DAC, fourteen timers",
                      "Up to eight USART/UART, four SPI/I2S, three I2C and two CAN interfaces"],
                     "VN48V536E 系列",
                     "主频最高 200 MHz 的 Arm Cortex-M4 微控制器，外设同 VN48C539 系列（含以太网 MAC），时钟上限较低。",
                     ["最高 512 KB 闪存和 96 KB SRAM", "以太网 MAC，支持 MII 和 RMII",
                      "三个 12 位 ADC、一个双通道 DAC、十四个定时器",
                      "最多八个 USART/UART、四个 SPI/I2S、三个 I2C 和两个 CAN 接口"])),
]

def c68x_series(name, kind, devices, peripherals, middlewares, info, help_):
    """A series of the C680/C681/C683 family: 192 MHz, pins chosen by multiplexer number, the
    family's own interrupts and six wake-up pins."""
    return Series(name, kind, "Performance", info, 192, "mux", devices, peripherals, help_text=help_,
                  middlewares=middlewares, fifth_port="F", wakeup_pins=desc_c68x.WAKEUP_PINS,
                  forms=("mux", "c68x"), irqs=desc_c68x.IRQS, lacks_signals=desc_c68x.LACKS_SIGNALS)


C68X_SERIES = [
    c68x_series("VN48C680", 21,
                [device("VN48C680RET7", 64, 512, 128, lacks="USART8"), device("VN48C680VGT7", 100, 1024, 256)],
                desc_c68x.C680_FAMILY, MIDDLEWARES_OTG_FS1,
                ("Cortex-M4 with FPU, up to 192 MHz, three CAN controllers, APB3 bus",
                 "带FPU的Cortex-M4，最高192 MHz，三个CAN控制器，APB3总线"),
                help_text("VN48C680 series",
                          "Arm Cortex-M4 microcontrollers at up to 192 MHz. The PLL gives a P clock for the system "
                          "and a U clock for USB and the three CAN controllers, which each choose HEXT, the U clock "
                          "or their bus clock.",
                          ["Up to 1024 KB flash and 256 KB SRAM", "PLL with M, N, P and U factors, APB3 up to 90 MHz",
                           "Two 12-bit ADCs with a common block, a two-channel DAC, AES and a random number generator",
                           "Eight USART, four SPI/I2S plus I2SF5, three I2C and three CAN interfaces",
                           "Timers TMR1 to TMR14, USB OTG full speed, SDIO, Quad-SPI"],
                          "VN48C680 系列",
                          "主频最高 192 MHz 的 Arm Cortex-M4 微控制器。PLL 输出 P 时钟作系统时钟，U 时钟供 USB 和三个 CAN "
                          "控制器使用；每个 CAN 可选 HEXT、U 时钟或其总线时钟。",
                          ["最高 1024 KB 闪存和 256 KB SRAM", "PLL 带 M、N、P、U 系数，APB3 最高 90 MHz",
                           "两个带公共模块的 12 位 ADC、一个双通道 DAC、AES 和随机数发生器",
                           "八个 USART、四个 SPI/I2S 及 I2SF5、三个 I2C 和三个 CAN 接口",
                           "定时器 TMR1 至 TMR14，USB OTG 全速，SDIO，四线 SPI"])),
    c68x_series("VN48C681", 22,
                [device("VN48C681RET7", 64, 512, 128, lacks="USART8"), device("VN48C681VGT7", 100, 1024, 256)],
                desc_c68x.C681_FAMILY, MIDDLEWARES_OTG_FS1,
                ("Cortex-M4 with FPU, up to 192 MHz, three CAN FD controllers",
                 "带FPU的Cortex-M4，最高192 MHz，三个CAN FD控制器"),
                help_text("VN48C681 series",
                          "Arm Cortex-M4 microcontrollers at up to 192 MHz with the clock system and peripherals of "
                          "the VN48C680 series; its three CAN controllers run CAN FD with a data phase of its own.",
                          ["Up to 1024 KB flash and 256 KB SRAM", "Three CAN FD controllers",
                           "PLL with M, N, P and U factors, APB3 up to 90 MHz",
                           "Two 12-bit ADCs, a two-channel DAC, AES and a random number generator",
                           "USB OTG full speed, SDIO, Quad-SPI"],
                          "VN48C681 系列",
                          "主频最高 192 MHz 的 Arm Cortex-M4 微控制器，时钟系统和外设同 VN48C680 系列；三个 CAN 控制器"
                          "支持 CAN FD，数据段有独立位时序。",
                          ["最高 1024 KB 闪存和 256 KB SRAM", "三个 CAN FD 控制器", "PLL 带 M、N、P、U 系数，APB3 最高 90 MHz",
                           "两个 12 位 ADC、一个双通道 DAC、AES 和随机数发生器", "USB OTG 全速，SDIO，四线 SPI"])),
    c68x_series("VN48C683", 23,
                [device("VN48C683RET7", 64, 512, 256, lacks="USART8"), device("VN48C683VGT7", 100, 1024, 512)],
                desc_c68x.C683_FAMILY, MIDDLEWARES_OTG_FS1_EMAC,
                ("Cortex-M4 with FPU, up to 192 MHz, CAN FD and Ethernet MAC",
                 "带FPU的Cortex-M4，最高192 MHz，CAN FD和以太网MAC"),
                help_text("VN48C683 series",
                          "Arm Cortex-M4 microcontrollers at up to 192 MHz: the VN48C681 series with a 10/100 Mbit/s "
                          "Ethernet MAC (MII and RMII).",
                          ["1024 KB flash and up to 512 KB SRAM", "Ethernet MAC with MII and RMII and a PPS output",
                           "Three CAN FD controllers", "PLL with M, N, P and U factors, APB3 up to 90 MHz",
                           "USB OTG full speed, SDIO, Quad-SPI, AES and a random number generator"],
                          "VN48C683 系列",
                          "主频最高 192 MHz 的 Arm Cortex-M4 微控制器：在 VN48C681 系列基础上增加 10/100 Mbit/s 以太网 MAC"
                          "（MII 和 RMII）。",
                          ["1024 KB 闪存，最高 512 KB SRAM", "以太网 MAC，支持 MII、RMII 和 PPS 输出", "三个 CAN FD 控制器",
                           "PLL 带 M、N、P、U 系数，APB3 最高 90 MHz", "USB OTG 全速，SDIO，四线 SPI，AES 和随机数发生器"])),
]
SERIES += C68X_SERIES

# Descriptions of the peripheral kinds, shown in the tree's tool tips: group name -> (EN, CH).
ABOUT = {
    "CRM": ("Clock and reset manager", "时钟和复位管理"),
    "SYSTEM": ("System time base and printf port", "系统时基与打印端口"),
    "DEBUG": ("Debug port", "调试端口"),
    "GPIO": ("General-purpose I/O", "通用输入输出"),
    "NVIC": ("Nested vectored interrupt controller", "嵌套向量中断控制器"),
    "DMA": ("Direct memory access controllers", "直接存储器访问控制器"),
    "ADC": ("12-bit analog-to-digital converter", "12位模数转换器"),
    "DAC": ("12-bit digital-to-analog converter", "12位数模转换器"),
    "TMR": ("Timer", "定时器"),
    "IRTMR": ("Infrared transmitter", "红外发射器"),
    "USART": ("Universal synchronous/asynchronous receiver transmitter", "通用同步/异步收发器"),
    "SPI": ("Serial peripheral interface", "串行外设接口"),
    "I2S": ("Inter-IC sound interface", "I2S音频接口"),
    "I2C": ("Inter-integrated circuit interface", "I2C总线接口"),
    "CAN": ("Controller area network", "控制器局域网"),
    "CMP": ("Analog comparator", "模拟比较器"),
    "OP": ("Operational amplifier", "运算放大器"),
    "SDIO": ("SD/SDIO/MMC card interface", "SD/SDIO/MMC卡接口"),
    "XMC": ("External memory controller", "外部存储控制器"),
    "EMAC": ("Ethernet media access controller", "以太网媒体访问控制器"),
    "USB": ("Universal serial bus", "通用串行总线"),
    "QSPI": ("Quad-SPI memory interface", "四线SPI存储接口"),
    "DVP": ("Digital video (camera) interface", "数字视频（摄像头）接口"),
    "SPIM": ("SPI flash memory interface", "SPI闪存接口"),
    "ACC": ("Clock calibration by USB start of frame", "基于USB帧起始的时钟校准"),
    "CRC": ("CRC calculation unit", "CRC计算单元"),
    "WDT": ("Watchdog timer", "看门狗定时器"),
    "WWDT": ("Window watchdog timer", "窗口看门狗定时器"),
    "RTC": ("Real-time clock", "实时时钟"),
    "ERTC": ("Enhanced real-time clock", "增强型实时时钟"),
    "PWC": ("Power control", "电源控制"),
    "EXINT": ("External interrupt lines", "外部中断线"),
    "SCFG": ("System configuration", "系统配置"),
    "AES": ("AES encryption unit", "AES加密单元"),
    "HWDIV": ("Hardware divider", "硬件除法器"),
    "TRNG": ("True random number generator", "真随机数发生器"),
}
