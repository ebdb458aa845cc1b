"""Pin functions of the series that choose each pin's function by a multiplexer number
(C512, C516, C697, C610, E033): ports A to D and F.

Every alternate function of a pin has its own number, written into the GPIO description as the
pin's GPIO_MUX value; these series have no remap groups. Written for the 100-pin package; a
series takes the signals of the instances it has, on the pins its packages have.
"""

# Multiplexer number of each instance's signals.
MUX_OF = {
    "DEBUG": 0, "CRM": 0, "ERTC": 0,
    "TMR1": 1, "TMR2": 1,
    "TMR3": 2, "TMR4": 2,
    "TMR9": 3, "TMR10": 3, "TMR11": 3,
    "I2C1": 4, "I2C2": 4, "I2C3": 4,
    "SPI1": 5, "SPI2": 5, "I2S1": 5, "I2S2": 5,
    "SPI3": 6, "I2S3": 6, "I2SF5": 6,
    "USART1": 7, "USART2": 7, "USART3": 7,
    "USART4": 8, "USART5": 8, "USART6": 8, "UART7": 8, "UART8": 8,
    "CAN1": 9, "TMR13": 9, "TMR14": 9,
    "USB_OTGFS1": 10, "USB_OTGHS1": 10,
    "QSPI1": 12, "IRTMR": 1,
    # The one- and two-channel timers (C610, E033, C620) and the comparator of C610 and E033.
    "TMR15": 3, "TMR16": 3, "TMR17": 3, "CMP1": 11,
    # The M/N/FR series (C618, V618): TMR5 beside TMR3, TMR12 beside TMR13, the second CAN, and
    # the seventh and eighth USART on the UART pins.
    "TMR5": 2, "TMR12": 9, "CAN2": 9, "USART7": 8, "USART8": 8,
    # The 288 MHz series (C650, C652): the second advanced timer and TMR20 beside TMR9 to TMR11,
    # UART4 and UART5 on the serial number, the fourth SPI/I2S beside the third, the card, memory,
    # camera and Ethernet interfaces and the second OTG port.
    "TMR8": 3, "TMR20": 3, "UART4": 8, "UART5": 8, "SPI4": 6, "I2S4": 6,
    "SDIO1": 12, "SDIO2": 12, "QSPI2": 10, "USB_OTGFS2": 10, "EMAC": 11, "DVP": 13,
    # The third CAN of the C680/C681/C683 family.
    "CAN3": 9,
}


def _pins(text):
    return text.split()


# Signal -> pins that offer it (100-pin package, ports A to D and F).
SIGNALS = {
    "CRM_CLKOUT": _pins("PA8"),
    "DEBUG_JTMS_SWDIO": _pins("PA13"), "DEBUG_JTCK_SWCLK": _pins("PA14"), "DEBUG_JTDI": _pins("PA15"),
    "DEBUG_JTDO_SWO": _pins("PB3"), "DEBUG_JNTRST": _pins("PB4"),
    "ERTC_OUT": _pins("PC13"), "ERTC_TAMP1": _pins("PC13"), "ERTC_TAMP2": _pins("PA0"), "ERTC_REFIN": _pins("PB15"),
    "TMR1_CH1": _pins("PA8 PF9"), "TMR1_CH2": _pins("PA9 PF11"), "TMR1_CH3": _pins("PA10 PF13"),
    "TMR1_CH4": _pins("PA11 PF14"), "TMR1_EXT": _pins("PA12 PF7"), "TMR1_BRK": _pins("PB12 PA6 PF15"),
    "TMR1_CH1C": _pins("PB13 PA7 PF8"), "TMR1_CH2C": _pins("PB14 PB0 PF10"), "TMR1_CH3C": _pins("PB15 PB1 PF12"),
    "TMR2_CH1": _pins("PA0 PA5 PA15"), "TMR2_EXT": _pins("PA0 PA5 PA15"), "TMR2_CH2": _pins("PA1 PB3"),
    "TMR2_CH3": _pins("PA2 PB10"), "TMR2_CH4": _pins("PA3 PB11"),
    "TMR3_CH1": _pins("PA6 PB4 PC6"), "TMR3_CH2": _pins("PA7 PB5 PC7"), "TMR3_CH3": _pins("PB0 PC8"),
    "TMR3_CH4": _pins("PB1 PC9"), "TMR3_EXT": _pins("PD2"),
    "TMR4_CH1": _pins("PB6 PD12"), "TMR4_CH2": _pins("PB7 PD13"), "TMR4_CH3": _pins("PB8 PD14"),
    "TMR4_CH4": _pins("PB9 PD15"), "TMR4_EXT": _pins("PF0"),
    "TMR9_CH1": _pins("PA2 PF5"), "TMR9_CH2": _pins("PA3 PF6"),
    "TMR10_CH1": _pins("PB8"), "TMR11_CH1": _pins("PB9"), "TMR13_CH1": _pins("PA6"), "TMR14_CH1": _pins("PA7"),
    "I2C1_SCL": _pins("PB6 PB8"), "I2C1_SDA": _pins("PB7 PB9"), "I2C1_SMBA": _pins("PB5"),
    "I2C2_SCL": _pins("PB10 PF1"), "I2C2_SDA": _pins("PB11 PF0"), "I2C2_SMBA": _pins("PB12"),
    "I2C3_SCL": _pins("PA8"), "I2C3_SDA": _pins("PC9 PB4"), "I2C3_SMBA": _pins("PA9"),
    "SPI1_CS": _pins("PA4 PA15"), "SPI1_SCK": _pins("PA5 PB3"), "SPI1_MISO": _pins("PA6 PB4"),
    "SPI1_MOSI": _pins("PA7 PB5"),
    "I2S1_WS": _pins("PA4 PA15"), "I2S1_CK": _pins("PA5 PB3"), "I2S1_SD": _pins("PA7 PB5"), "I2S1_MCK": _pins("PC4"),
    "SPI2_CS": _pins("PB12 PB9"), "SPI2_SCK": _pins("PB13 PB10 PD3"), "SPI2_MISO": _pins("PB14 PC2"),
    "SPI2_MOSI": _pins("PB15 PC3"),
    "I2S2_WS": _pins("PB12 PB9"), "I2S2_CK": _pins("PB13 PB10 PD3"), "I2S2_SD": _pins("PB15 PC3"),
    "I2S2_MCK": _pins("PC6"), "I2S2_SDEXT": _pins("PB14 PC2"),
    "SPI3_CS": _pins("PA15 PA4"), "SPI3_SCK": _pins("PB3 PC10"), "SPI3_MISO": _pins("PB4 PC11"),
    "SPI3_MOSI": _pins("PB5 PC12 PD6"),
    "I2S3_WS": _pins("PA15 PA4"), "I2S3_CK": _pins("PB3 PC10"), "I2S3_SD": _pins("PB5 PC12 PD6"),
    "I2S3_MCK": _pins("PC7"), "I2S3_SDEXT": _pins("PB4 PC11"),
    "I2SF5_WS": _pins("PF11 PB1"), "I2SF5_CK": _pins("PF12 PB0"), "I2SF5_SD": _pins("PF14 PA10"),
    "I2SF5_SDEXT": _pins("PF13"), "I2SF5_MCK": _pins("PC4"), "I2SF5_CKIN": _pins("PC9"),
    "USART1_TX": _pins("PA9 PB6"), "USART1_RX": _pins("PA10 PB7"), "USART1_CK": _pins("PA8"),
    "USART1_CTS": _pins("PA11"), "USART1_RTS": _pins("PA12"),
    "USART2_TX": _pins("PA2 PD5"), "USART2_RX": _pins("PA3 PD6"), "USART2_CK": _pins("PA4 PD7"),
    "USART2_CTS": _pins("PA0 PD3"), "USART2_RTS": _pins("PA1 PD4"),
    "USART3_TX": _pins("PB10 PC10 PD8"), "USART3_RX": _pins("PB11 PC11 PD9"), "USART3_CK": _pins("PB12 PC12 PD10"),
    "USART3_CTS": _pins("PB13 PD11"), "USART3_RTS": _pins("PB14 PD12"),
    "USART4_TX": _pins("PA0 PC10"), "USART4_RX": _pins("PA1 PC11"),
    "USART5_TX": _pins("PC12 PB9"), "USART5_RX": _pins("PD2 PB8"),
    "USART6_TX": _pins("PC6 PA11"), "USART6_RX": _pins("PC7 PA12"), "USART6_CK": _pins("PC8"),
    "UART7_TX": _pins("PF8 PB4"), "UART7_RX": _pins("PF7 PB3"),
    "UART8_TX": _pins("PF1 PC2"), "UART8_RX": _pins("PF0 PC3"),
    "CAN1_RX": _pins("PA11 PB8 PD0"), "CAN1_TX": _pins("PA12 PB9 PD1"),
    "USB_OTGFS1_SOF": _pins("PA8"), "USB_OTGFS1_VBUS": _pins("PA9"), "USB_OTGFS1_ID": _pins("PA10"),
    "USB_OTGFS1_DM": _pins("PA11"), "USB_OTGFS1_DP": _pins("PA12"),
    "USB_OTGHS1_SOF": _pins("PA4"), "USB_OTGHS1_ID": _pins("PB12"), "USB_OTGHS1_VBUS": _pins("PB13"),
    "USB_OTGHS1_DM": _pins("PB14"), "USB_OTGHS1_DP": _pins("PB15"), "USB_OTGHS1_OE": _pins("PC9"),
    "QSPI1_SCK": _pins("PB1 PF10"), "QSPI1_CS": _pins("PB10 PB6"), "QSPI1_IO0": _pins("PA6 PF8"),
    "QSPI1_IO1": _pins("PA7 PF9"), "QSPI1_IO2": _pins("PC4 PF7"), "QSPI1_IO3": _pins("PC5 PA1"),
    "IR_OUT": _pins("PB9 PA13"),
    "TMR15_CH1": _pins("PA2 PB14"), "TMR15_CH2": _pins("PA3 PB15"),
    "TMR16_CH1": _pins("PA6 PB8"), "TMR17_CH1": _pins("PA7 PB9"),
    "CMP1_OUT": _pins("PA0 PA6"), "CMP1_INP": _pins("PA1"), "CMP1_INM": _pins("PA4"),
    "TMR5_CH1": _pins("PA0"), "TMR5_EXT": _pins("PA0"), "TMR5_CH2": _pins("PA1"), "TMR5_CH3": _pins("PA2"),
    "TMR5_CH4": _pins("PA3"),
    "TMR12_CH1": _pins("PB14"), "TMR12_CH2": _pins("PB15"),
    "CAN2_RX": _pins("PB12 PB5"), "CAN2_TX": _pins("PB13 PB6"),
    "USART7_TX": _pins("PF8 PB4"), "USART7_RX": _pins("PF7 PB3"),
    "USART8_TX": _pins("PF1 PC2"), "USART8_RX": _pins("PF0 PC3"),
    "CAN3_RX": _pins("PA8 PB3"), "CAN3_TX": _pins("PA15 PB4"),
}

# Signals of the 288 MHz series' own instances (no other multiplexed series has their owners).
SIGNALS.update({
    "TMR8_CH1": _pins("PC6"), "TMR8_CH2": _pins("PC7"), "TMR8_CH3": _pins("PC8"), "TMR8_CH4": _pins("PC9"),
    "TMR8_EXT": _pins("PA0"), "TMR8_BRK": _pins("PA6"), "TMR8_CH1C": _pins("PA5 PA7"),
    "TMR8_CH2C": _pins("PB0 PB14"), "TMR8_CH3C": _pins("PB1 PB15"),
    "TMR20_CH1": _pins("PB2 PE2"), "TMR20_CH2": _pins("PC2 PE3"), "TMR20_CH3": _pins("PC3 PE4"),
    "TMR20_CH4": _pins("PE1"), "TMR20_EXT": _pins("PE0"), "TMR20_BRK": _pins("PE5"),
    "UART4_TX": _pins("PA0 PC10"), "UART4_RX": _pins("PA1 PC11"),
    "UART5_TX": _pins("PC12 PB9"), "UART5_RX": _pins("PD2 PB8"),
    "SPI4_CS": _pins("PE4 PB12"), "SPI4_SCK": _pins("PE2 PB13"), "SPI4_MISO": _pins("PE5 PA11"),
    "SPI4_MOSI": _pins("PE6 PA1"),
    "I2S4_WS": _pins("PE4 PB12"), "I2S4_CK": _pins("PE2 PB13"), "I2S4_SD": _pins("PE6 PA1"), "I2S4_MCK": _pins("PC8"),
    "SDIO1_D0": _pins("PC8"), "SDIO1_D1": _pins("PC9"), "SDIO1_D2": _pins("PC10"), "SDIO1_D3": _pins("PC11"),
    "SDIO1_D4": _pins("PB8"), "SDIO1_D5": _pins("PB9"), "SDIO1_D6": _pins("PC6"), "SDIO1_D7": _pins("PC7"),
    "SDIO1_CK": _pins("PC12"), "SDIO1_CMD": _pins("PD2"),
    "SDIO2_D0": _pins("PC0"), "SDIO2_D1": _pins("PC1"), "SDIO2_D2": _pins("PC2"), "SDIO2_D3": _pins("PC3"),
    "SDIO2_D4": _pins("PA3"), "SDIO2_D5": _pins("PA4"), "SDIO2_D6": _pins("PA5"), "SDIO2_D7": _pins("PA6"),
    "SDIO2_CK": _pins("PC4"), "SDIO2_CMD": _pins("PC5"),
    "QSPI2_SCK": _pins("PB1 PE7"), "QSPI2_CS": _pins("PC11 PE8"), "QSPI2_IO0": _pins("PA6 PE9"),
    "QSPI2_IO1": _pins("PA7 PE10"), "QSPI2_IO2": _pins("PC4 PE11"), "QSPI2_IO3": _pins("PC5 PE12"),
    "USB_OTGFS2_SOF": _pins("PA4"), "USB_OTGFS2_ID": _pins("PB12"), "USB_OTGFS2_VBUS": _pins("PB13"),
    "USB_OTGFS2_DM": _pins("PB14"), "USB_OTGFS2_DP": _pins("PB15"),
    "DVP_HSYNC": _pins("PA4"), "DVP_PCLK": _pins("PA6"), "DVP_VSYNC": _pins("PB7"),
    "DVP_D0": _pins("PC6 PA9"), "DVP_D1": _pins("PC7 PA10"), "DVP_D2": _pins("PC8 PE0"), "DVP_D3": _pins("PC9 PE1"),
    "DVP_D4": _pins("PC11 PE4"), "DVP_D5": _pins("PB6"), "DVP_D6": _pins("PB8 PE5"), "DVP_D7": _pins("PB9 PE6"),
    "EMAC_MDC": _pins("PC1"), "EMAC_MDIO": _pins("PA2"), "EMAC_MII_CRS": _pins("PA0"), "EMAC_MII_COL": _pins("PA3"),
    "EMAC_MII_RX_CLK": _pins("PA1"), "EMAC_RMII_REF_CLK": _pins("PA1"), "EMAC_MII_RX_DV": _pins("PA7 PD8"),
    "EMAC_RMII_CRS_DV": _pins("PA7 PD8"), "EMAC_MII_RXD0": _pins("PC4 PD9"), "EMAC_RMII_RXD0": _pins("PC4 PD9"),
    "EMAC_MII_RXD1": _pins("PC5 PD10"), "EMAC_RMII_RXD1": _pins("PC5 PD10"), "EMAC_MII_RXD2": _pins("PB0 PD11"),
    "EMAC_MII_RXD3": _pins("PB1 PD12"), "EMAC_MII_RX_ER": _pins("PB10"), "EMAC_MII_TX_EN": _pins("PB11"),
    "EMAC_RMII_TX_EN": _pins("PB11"), "EMAC_MII_TXD0": _pins("PB12"), "EMAC_RMII_TXD0": _pins("PB12"),
    "EMAC_MII_TXD1": _pins("PB13"), "EMAC_RMII_TXD1": _pins("PB13"), "EMAC_MII_TXD2": _pins("PC2"),
    "EMAC_MII_TXD3": _pins("PB8"), "EMAC_MII_TX_CLK": _pins("PC3"), "EMAC_PPS_OUT": _pins("PB5"),
})

# The external memory controller of the 288 MHz series (its banks share the pins; on the 100-pin
# package, no address line below A16 but the SDRAM's twelve).
_XMC_PINS = {"D%d" % n: p for n, p in enumerate(
    "PD14 PD15 PD0 PD1 PE7 PE8 PE9 PE10 PE11 PE12 PE13 PE14 PE15 PD8 PD9 PD10".split())}
_XMC_PINS.update({"A%d" % n: p for n, p in zip(range(16, 24), "PD11 PD12 PD13 PE3 PE4 PE5 PE6 PE2".split())})
_XMC_PINS.update({"A%d" % n: p for n, p in enumerate("PB0 PB2 PB3 PB4 PB5 PB11 PB12 PB13 PB14 PB15 PA0 PA2".split())})
_XMC_PINS.update({"CLK": "PD3", "NE1": "PD7", "NE2": "PA15", "NE3": "PA10", "NE4": "PA11", "NOE": "PD4", "NWE": "PD5",
                  "NADV": "PB7", "NWAIT": "PD6", "NCE2": "PD7", "NCE3": "PA15", "INT2": "PA12", "INT3": "PA9",
                  "NCE4_1": "PA10", "NCE4_2": "PA11", "NIORD": "PA8", "NIOWR": "PC13", "NREG": "PE0", "CD": "PE1",
                  "INTR": "PA9", "SDCKE0": "PA12", "SDCS0": "PA8", "SDCKE1": "PC13", "SDCS1": "PE1", "SDCLK": "PD3",
                  "SDNRAS": "PD4", "SDNCAS": "PD5", "SDNWE": "PD6", "UB_SDDQMH": "PE1", "LB_SDDQML": "PE0"})
SIGNALS.update({"XMC_" + name: [pin] for name, pin in _XMC_PINS.items()})
MUX_OF["XMC"] = 12

# The two clock outputs of the 288 MHz series, in place of the one CRM_CLKOUT of the others: the pins
# the CRM page tells the clock page by number.
TWO_CLOCK_OUTPUTS = {"CRM_CLKOUT1": _pins("PA8 PE4"), "CRM_CLKOUT2": _pins("PC9")}

# Functions without a multiplexer number: oscillator pins, analog inputs and wake-up pins.
SINGLE_FUNCTIONS = {
    "PC14": ["CRM_LEXT_IN"], "PC15": ["CRM_LEXT_OUT"], "PD0": ["CRM_HEXT_IN"], "PD1": ["CRM_HEXT_OUT"],
    "PA0": ["PWC_WKUP1"], "PC13": ["PWC_WKUP2"], "PC5": ["PWC_WKUP6"], "PB5": ["PWC_WKUP7"],
    # The converter's analog outputs (C650, C652).
    "PA2": ["PWC_WKUP4"], "PC4": ["PWC_WKUP5"],
    # The converter's outputs are analog and take no multiplexer number.
    "PA4": ["DAC_OUT1"], "PA5": ["DAC_OUT2"],
}

# Wake-up pins offered only on the series whose PWC lists them (C680, C681, C683).
OPTIONAL_WAKEUP_PINS = {"PWC_WKUP4": 4, "PWC_WKUP5": 5}

ADC_INPUTS = {"ADC1": {0: "PA0", 1: "PA1", 2: "PA2", 3: "PA3", 4: "PA4", 5: "PA5", 6: "PA6", 7: "PA7",
                       8: "PB0", 9: "PB1", 10: "PC0", 11: "PC1", 12: "PC2", 13: "PC3", 14: "PC4", 15: "PC5"}}
# The second and third converters of the 288 MHz series: ADC2 shares ADC1's inputs, ADC3 the first four
# and port C's.
ADC_INPUTS["ADC2"] = dict(ADC_INPUTS["ADC1"])
ADC_INPUTS["ADC3"] = {0: "PA0", 1: "PA1", 2: "PA2", 3: "PA3", 10: "PC0", 11: "PC1", 12: "PC2", 13: "PC3"}


DMA_CHANNELS = {
    "DMA1": [
        ["ADC1", "TMR2_CH3", "TMR4_CH1"],
        ["SPI1_RX", "USART3_TX", "TMR1_CH1", "TMR2_OVERFLOW", "TMR3_CH3"],
        ["SPI1_TX", "USART3_RX", "TMR1_CH2", "TMR3_CH4", "TMR3_OVERFLOW", "TMR6_OVERFLOW"],
        ["SPI2_RX", "I2S2_RX", "USART1_TX", "I2C2_TX", "TMR1_CH4", "TMR1_TRIG", "TMR1_HALL", "TMR4_CH2"],
        ["SPI2_TX", "I2S2_TX", "USART1_RX", "I2C2_RX", "TMR1_OVERFLOW", "TMR2_CH1", "TMR4_CH3"],
        ["USART2_RX", "I2C1_TX", "TMR1_CH3", "TMR3_CH1", "TMR3_TRIG", "TMR7_OVERFLOW"],
        ["USART2_TX", "I2C1_RX", "TMR2_CH2", "TMR2_CH4", "TMR4_OVERFLOW"],
    ],
    "DMA2": [
        ["SPI3_RX", "I2S3_RX", "USART6_RX", "I2C3_RX"],
        ["SPI3_TX", "I2S3_TX", "USART6_TX", "I2C3_TX"],
        ["USART4_RX", "I2SF5_RX", "QSPI1"],
        ["USART5_TX", "I2SF5_TX", "UART7_RX", "UART8_RX"],
        ["USART4_TX", "USART5_RX", "UART7_TX", "UART8_TX"],
    ],
}

# The one-controller series (C611, C615, C620): seven channels of DMA1 and no DMAMUX. A request
# listed on two or three channels reaches the later ones through its remap (ADC1 on channel 2,
# USART1 on 4 and 5, TMR3 on 6, TMR16 on 4 or 6, TMR17 on 2 or 7).
ONE_CONTROLLER_DMA_CHANNELS = {
    "DMA1": [
        ["ADC1", "TMR2_CH3", "TMR4_CH1", "TMR17_CH1", "TMR17_OVERFLOW"],
        ["ADC1", "SPI1_RX", "USART1_TX", "USART3_TX", "TMR1_CH1", "TMR2_OVERFLOW", "TMR3_CH3", "TMR17_CH1",
         "TMR17_OVERFLOW"],
        ["SPI1_TX", "USART1_RX", "USART3_RX", "TMR1_CH2", "TMR3_CH4", "TMR3_OVERFLOW", "TMR6_OVERFLOW", "TMR16_CH1",
         "TMR16_OVERFLOW"],
        ["SPI2_RX", "I2S2_RX", "USART1_TX", "I2C2_TX", "TMR1_CH4", "TMR1_TRIG", "TMR1_HALL", "TMR3_CH1", "TMR3_TRIG",
         "TMR4_CH2", "TMR16_CH1", "TMR16_OVERFLOW"],
        ["SPI2_TX", "I2S2_TX", "USART1_RX", "I2C2_RX", "TMR1_OVERFLOW", "TMR2_CH1", "TMR4_CH3", "TMR15_CH1",
         "TMR15_OVERFLOW", "TMR15_TRIG"],
        ["USART2_RX", "I2C1_TX", "TMR1_CH3", "TMR3_CH1", "TMR3_TRIG", "TMR7_OVERFLOW", "TMR16_CH1", "TMR16_OVERFLOW",
         "SPI3_RX", "I2S3_RX", "USART4_RX"],
        ["USART2_TX", "I2C1_RX", "TMR2_CH2", "TMR2_CH4", "TMR4_OVERFLOW", "TMR17_CH1", "TMR17_OVERFLOW", "SPI3_TX",
         "I2S3_TX", "USART4_TX"],
    ],
}
