"""Series VN48C536E: devices, package pin-outs, alternate functions and remap groups."""

SERIES = "VN48C536E"
SERIES_KIND = 7  # chip kind of the series; the PID carries it

# Devices of the series. Name scheme: series + pin code (C 48, V 100) + flash code
# (B 128 KB, G 1024 KB) + T (LQFP) + 7 (-40..105 C).
DEVICES = [
    dict(name="VN48C536ECBT7", package="LQFP", pins=48, side=12, flash_kb=128, sram_kb=32,
         max_sram_kb=None, freq="240 MHz"),
    dict(name="VN48C536EVGT7", package="LQFP", pins=100, side=25, flash_kb=1024, sram_kb=96,
         max_sram_kb=224, freq="240 MHz"),
]

# Peripheral instances: (instance, Name (file name), group, only on these pin counts or None)
PERIPHERALS = [
    ("CRM", "CRM", "CRM", None),
    ("SYSTEM", "SYSTEM", "SYSTEM", None),
    ("DEBUG", "DEBUG", "DEBUG", None),
    ("GPIO", "GPIO", "GPIO", None),
    ("NVIC", "NVIC", "NVIC", None),
    ("DMA", "DMA", "DMA", None),
    ("ADC1", "ADC1", "ADC", None),
    ("TMR1", "TMR1", "TMR", None),
    ("TMR2", "TMR2", "TMR", None),
    ("TMR3", "TMR3", "TMR", None),
    ("TMR4", "TMR4", "TMR", (100,)),
    ("TMR8", "TMR8", "TMR", (100,)),
    ("USART1", "USART", "USART", None),
    ("USART2", "USART", "USART", None),
    ("USART3", "USART", "USART", (100,)),
    ("SPI1", "SPI", "SPI", None),
    ("SPI2", "SPI", "SPI", None),
    ("SPI3", "SPI", "SPI", (100,)),
    ("I2C1", "I2C", "I2C", None),
    ("I2C2", "I2C", "I2C", None),
]

ABOUT = {
    "CRM": ("Clock and reset manager", "时钟和复位管理"),
    "SYSTEM": ("System time base and printf port", "系统时基与打印端口"),
    "DEBUG": ("Debug port", "调试端口"),
    "GPIO": ("General-purpose I/O", "通用输入输出"),
    "NVIC": ("Nested vectored interrupt controller", "嵌套向量中断控制器"),
    "DMA": ("Direct memory access controllers", "直接存储器访问控制器"),
    "ADC": ("12-bit analog-to-digital converter", "12位模数转换器"),
    "TMR": ("Timer", "定时器"),
    "USART": ("Universal synchronous/asynchronous receiver transmitter", "通用同步/异步收发器"),
    "SPI": ("Serial peripheral interface", "串行外设接口"),
    "I2C": ("Inter-integrated circuit interface", "I2C总线接口"),
}

# Power, reset and boot pins: name -> (PinType, remark EN, remark CH)
FIXED_PINS = {
    "VBAT": ("Power", "Backup domain supply", "备份域电源"),
    "VDD": ("Power", "Digital supply", "数字电源"),
    "VSS": ("Power", "Digital ground", "数字地"),
    "VDDA": ("Power", "Analog supply", "模拟电源"),
    "VSSA": ("Power", "Analog ground", "模拟地"),
    "VREF+": ("Power", "ADC reference, positive", "ADC正参考电压"),
    "VREF-": ("Power", "ADC reference, negative", "ADC负参考电压"),
    "NRST": ("Reset", "External reset, active low", "外部复位，低有效"),
    "BOOT0": ("Boot", "Boot mode selection", "启动模式选择"),
    "NC": ("NC", "Not connected", "未连接"),
}

# Package pin orders, pin 1 first, counter-clockwise as drawn.
PINOUT = {
    48: ("VBAT PC13 PC14 PC15 PD0 PD1 NRST VSSA VDDA PA0 PA1 PA2 "
         "PA3 PA4 PA5 PA6 PA7 PB0 PB1 PB2 PB10 PB11 VSS VDD "
         "PB12 PB13 PB14 PB15 PA8 PA9 PA10 PA11 PA12 PA13 VSS VDD "
         "PA14 PA15 PB3 PB4 PB5 PB6 PB7 BOOT0 PB8 PB9 VSS VDD").split(),
    100: ("PE2 PE3 PE4 PE5 PE6 VBAT PC13 PC14 PC15 VSS VDD PD0 PD1 NRST PC0 PC1 PC2 PC3 "
          "VSSA VREF- VREF+ VDDA PA0 PA1 PA2 "
          "PA3 VSS VDD PA4 PA5 PA6 PA7 PC4 PC5 PB0 PB1 PB2 PE7 PE8 PE9 PE10 PE11 PE12 PE13 "
          "PE14 PE15 PB10 PB11 VSS VDD "
          "PB12 PB13 PB14 PB15 PD8 PD9 PD10 PD11 PD12 PD13 PD14 PD15 VSS VDD PC6 PC7 PC8 PC9 PA8 PA9 "
          "PA10 PA11 PA12 PA13 NC VSS VDD "
          "PA14 PA15 PC10 PC11 PC12 PD2 PD3 PD4 PD5 PD6 PD7 PB3 PB4 PB5 PB6 PB7 BOOT0 PB8 PB9 "
          "PE0 PE1 VSS VDD").split(),
}

# Pins whose I/O is 3.3 V only (the others are 5 V tolerant); shown as the GPIO structure.
THREE_VOLT_PINS = set("PA0 PA1 PA2 PA3 PA4 PA5 PA6 PA7 PB0 PB1 PC0 PC1 PC2 PC3 PC4 PC5 "
                      "PC13 PC14 PC15 PD0 PD1".split())

PIN_REMARKS = {
    "PA13": ("SWDIO after reset", "复位后为SWDIO"),
    "PA14": ("SWCLK after reset", "复位后为SWCLK"),
    "PA15": ("JTDI after reset", "复位后为JTDI"),
    "PB3": ("JTDO after reset", "复位后为JTDO"),
    "PB4": ("JNTRST after reset", "复位后为JNTRST"),
    "PD0": ("HEXT input when the crystal is used", "使用晶振时为HEXT输入"),
    "PD1": ("HEXT output when the crystal is used", "使用晶振时为HEXT输出"),
}

# Remap groups: (instance, group number, GMUX, {signal suffix: pin}, pins only on 100 pins?)
# Group 0 is the reset mapping (no remap call, empty GMUX).
REMAP_GROUPS = [
    ("USART1", 0, "", {"TX": "PA9", "RX": "PA10", "CK": "PA8", "CTS": "PA11", "RTS": "PA12"}),
    ("USART1", 1, "USART1_GMUX_0001", {"TX": "PB6", "RX": "PB7"}),
    ("USART2", 0, "", {"TX": "PA2", "RX": "PA3", "CK": "PA4", "CTS": "PA0", "RTS": "PA1"}),
    ("USART2", 1, "USART2_GMUX_0001", {"TX": "PD5", "RX": "PD6", "CK": "PD7", "CTS": "PD3",
                                       "RTS": "PD4"}),
    ("USART3", 0, "", {"TX": "PB10", "RX": "PB11", "CK": "PB12", "CTS": "PB13", "RTS": "PB14"}),
    ("USART3", 1, "USART3_GMUX_0001", {"TX": "PC10", "RX": "PC11", "CK": "PC12", "CTS": "PB13",
                                       "RTS": "PB14"}),
    ("SPI1", 0, "", {"CS": "PA4", "SCK": "PA5", "MISO": "PA6", "MOSI": "PA7"}),
    ("SPI1", 1, "SPI1_GMUX_0001", {"CS": "PA15", "SCK": "PB3", "MISO": "PB4", "MOSI": "PB5"}),
    ("SPI2", 0, "", {"CS": "PB12", "SCK": "PB13", "MISO": "PB14", "MOSI": "PB15"}),
    ("SPI3", 0, "", {"CS": "PA15", "SCK": "PB3", "MISO": "PB4", "MOSI": "PB5"}),
    ("SPI3", 1, "SPI3_GMUX_0010", {"CS": "PA4", "SCK": "PC10", "MISO": "PC11", "MOSI": "PC12"}),
    ("I2C1", 0, "", {"SCL": "PB6", "SDA": "PB7", "SMBA": "PB5"}),
    ("I2C1", 1, "I2C1_GMUX_0001", {"SCL": "PB8", "SDA": "PB9", "SMBA": "PB5"}),
    ("I2C2", 0, "", {"SCL": "PB10", "SDA": "PB11", "SMBA": "PB12"}),
    ("TMR1", 0, "", {"CH1": "PA8", "CH2": "PA9", "CH3": "PA10", "CH4": "PA11", "EXT": "PA12",
                     "BRK": "PB12", "CH1C": "PB13", "CH2C": "PB14", "CH3C": "PB15"}),
    ("TMR1", 1, "TMR1_GMUX_0011", {"CH1": "PE9", "CH2": "PE11", "CH3": "PE13", "CH4": "PE14",
                                   "EXT": "PE7", "BRK": "PE15", "CH1C": "PE8", "CH2C": "PE10",
                                   "CH3C": "PE12"}),
    ("TMR2", 0, "", {"CH1": "PA0", "EXT": "PA0", "CH2": "PA1", "CH3": "PA2", "CH4": "PA3"}),
    ("TMR2", 1, "TMR2_GMUX_0001", {"CH1": "PA15", "EXT": "PA15", "CH2": "PB3", "CH3": "PA2",
                                   "CH4": "PA3"}),
    ("TMR3", 0, "", {"CH1": "PA6", "CH2": "PA7", "CH3": "PB0", "CH4": "PB1", "EXT": "PD2"}),
    ("TMR3", 1, "TMR3_GMUX_0010", {"CH1": "PB4", "CH2": "PB5", "CH3": "PB0", "CH4": "PB1",
                                   "EXT": "PD2"}),
    ("TMR3", 2, "TMR3_GMUX_0011", {"CH1": "PC6", "CH2": "PC7", "CH3": "PC8", "CH4": "PC9",
                                   "EXT": "PD2"}),
    ("TMR4", 0, "", {"CH1": "PB6", "CH2": "PB7", "CH3": "PB8", "CH4": "PB9", "EXT": "PE0"}),
    ("TMR4", 1, "TMR4_GMUX_0001", {"CH1": "PD12", "CH2": "PD13", "CH3": "PD14", "CH4": "PD15",
                                   "EXT": "PE0"}),
    ("TMR8", 0, "", {"CH1": "PC6", "CH2": "PC7", "CH3": "PC8", "CH4": "PC9", "EXT": "PA0",
                     "BRK": "PA6", "CH1C": "PA7", "CH2C": "PB0", "CH3C": "PB1"}),
]

# Functions that are not part of a remap group: pin -> list of full signal names.
SINGLE_FUNCTIONS = {
    "PC14": ["CRM_LEXT_IN"], "PC15": ["CRM_LEXT_OUT"],
    "PD0": ["CRM_HEXT_IN"], "PD1": ["CRM_HEXT_OUT"],
    "PA8": ["CRM_CLKOUT"],
    "PA13": ["DEBUG_JTMS_SWDIO"], "PA14": ["DEBUG_JTCK_SWCLK"], "PA15": ["DEBUG_JTDI"],
    "PB3": ["DEBUG_JTDO_SWO"], "PB4": ["DEBUG_JNTRST"],
}

# ADC1 inputs: channel -> pin
ADC1_INPUTS = {0: "PA0", 1: "PA1", 2: "PA2", 3: "PA3", 4: "PA4", 5: "PA5", 6: "PA6", 7: "PA7",
               8: "PB0", 9: "PB1", 10: "PC0", 11: "PC1", 12: "PC2", 13: "PC3", 14: "PC4",
               15: "PC5"}

# Ports and pins that the GPIO description lists (the largest package of the series).
GPIO_PORTS = "ABCDE"

# DMA controllers and the requests each channel can serve; each request becomes available
# when its peripheral grants "<instance>_DMA_ENABLE".
DMA_CHANNELS = {
    "DMA1": [
        ["ADC1", "TMR2_CH3", "TMR4_CH1"],
        ["SPI1_RX", "USART3_TX", "TMR1_CH1", "TMR2_OVERFLOW", "TMR3_CH3"],
        ["SPI1_TX", "USART3_RX", "TMR1_CH2", "TMR3_CH4", "TMR3_OVERFLOW"],
        ["SPI2_RX", "USART1_TX", "I2C2_TX", "TMR1_CH4", "TMR1_TRIG", "TMR1_HALL", "TMR4_CH2"],
        ["SPI2_TX", "USART1_RX", "I2C2_RX", "TMR1_OVERFLOW", "TMR2_CH1", "TMR4_CH3"],
        ["USART2_RX", "I2C1_TX", "TMR1_CH3", "TMR3_CH1", "TMR3_TRIG"],
        ["USART2_TX", "I2C1_RX", "TMR2_CH2", "TMR2_CH4", "TMR4_OVERFLOW"],
    ],
    "DMA2": [
        ["SPI3_RX", "TMR8_CH3"],
        ["SPI3_TX", "TMR8_CH4", "TMR8_TRIG", "TMR8_HALL"],
        ["TMR8_CH1"],
        ["ADC1"],
        ["TMR8_CH2", "TMR8_OVERFLOW"],
    ],
}
