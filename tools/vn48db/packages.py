"""Package pin orders shared by the series, and the notes of fixed and special pins.

A series whose fifth I/O port is F rather than E takes the same orders with its E pins renamed.
"""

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

# Pin orders, pin 1 first, counter-clockwise as drawn.
_LQFP48 = ("VBAT PC13 PC14 PC15 PD0 PD1 NRST VSSA VDDA PA0 PA1 PA2 "
           "PA3 PA4 PA5 PA6 PA7 PB0 PB1 PB2 PB10 PB11 VSS VDD "
           "PB12 PB13 PB14 PB15 PA8 PA9 PA10 PA11 PA12 PA13 VSS VDD "
           "PA14 PA15 PB3 PB4 PB5 PB6 PB7 BOOT0 PB8 PB9 VSS VDD").split()

_LQFP100 = ("PE2 PE3 PE4 PE5 PE6 VBAT PC13 PC14 PC15 VSS VDD PD0 PD1 NRST PC0 PC1 PC2 PC3 "
            "VSSA VREF- VREF+ VDDA PA0 PA1 PA2 "
            "PA3 VSS VDD PA4 PA5 PA6 PA7 PC4 PC5 PB0 PB1 PB2 PE7 PE8 PE9 PE10 PE11 PE12 PE13 "
            "PE14 PE15 PB10 PB11 VSS VDD "
            "PB12 PB13 PB14 PB15 PD8 PD9 PD10 PD11 PD12 PD13 PD14 PD15 VSS VDD PC6 PC7 PC8 PC9 PA8 PA9 "
            "PA10 PA11 PA12 PA13 NC VSS VDD "
            "PA14 PA15 PC10 PC11 PC12 PD2 PD3 PD4 PD5 PD6 PD7 PB3 PB4 PB5 PB6 PB7 BOOT0 PB8 PB9 "
            "PE0 PE1 VSS VDD").split()

# The 64-pin order is the 100-pin one without port E, without PD3 to PD15, without the separate
# ADC reference and the NC pin, and with two supply pairs fewer.
_LQFP64 = ("VBAT PC13 PC14 PC15 PD0 PD1 NRST PC0 PC1 PC2 PC3 VSSA VDDA PA0 PA1 PA2 "
           "PA3 VSS VDD PA4 PA5 PA6 PA7 PC4 PC5 PB0 PB1 PB2 PB10 PB11 VSS VDD "
           "PB12 PB13 PB14 PB15 PC6 PC7 PC8 PC9 PA8 PA9 PA10 PA11 PA12 PA13 VSS VDD "
           "PA14 PA15 PC10 PC11 PC12 PD2 PB3 PB4 PB5 PB6 PB7 BOOT0 PB8 PB9 VSS VDD").split()

PINOUT = {48: _LQFP48, 64: _LQFP64, 100: _LQFP100}


def pinout(pins, fifth_port="E"):
    """The pin order of a package; the fifth port's pins carry its letter."""
    names = PINOUT[pins]
    assert len(names) == pins, pins
    if fifth_port == "E":
        return list(names)
    return [("P" + fifth_port + n[2:]) if n.startswith("PE") else n for n in names]


def is_port_pin(name):
    return len(name) >= 3 and name[0] == "P" and name[1] in "ABCDEFGH" and name[2:].isdigit()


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
