"""Pin functions of the series that move peripheral signals by groups (C536E, C539, V536E, C570, C574).

Written for the 100-pin package with ports A to E; a series takes the groups, single functions
and ADC inputs of the instances it has, on the pins its packages have (a series whose fifth
port is F renames the E pins). Group 0 of an instance is its reset mapping (empty GMUX, no remap
call); the other groups carry the remap setting.
"""

# Remap groups: (IP name, group number, GMUX, {signal suffix: pin}).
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
    # The SPI flash interface: the remap moves IO0 and IO1.
    ("SPIM", 0, "", {"CS": "PA8", "SCK": "PB1", "IO0": "PB10", "IO1": "PB11", "IO2": "PB7", "IO3": "PB6"}),
    ("SPIM", 1, "EXT_SPIM_GMUX_1001", {"CS": "PA8", "SCK": "PB1", "IO0": "PA11", "IO1": "PA12", "IO2": "PB7",
                                       "IO3": "PB6"}),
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
    ("TMR8", 1, "TMR8_GMUX_0001", {"CH1": "PC6", "CH2": "PC7", "CH3": "PC8", "CH4": "PC9", "EXT": "PA0",
                                   "BRK": "PA6", "CH1C": "PA5", "CH2C": "PB14", "CH3C": "PB15"}),
    ("TMR5", 0, "", {"CH1": "PA0", "CH2": "PA1", "CH3": "PA2", "CH4": "PA3"}),
    ("TMR9", 0, "", {"CH1": "PA2", "CH2": "PA3"}),
    ("TMR9", 1, "TMR9_GMUX_0001", {"CH1": "PE5", "CH2": "PE6"}),
    ("TMR10", 0, "", {"CH1": "PB8"}),
    ("TMR10", 1, "TMR10_GMUX_0001", {"CH1": "PA6"}),
    ("TMR11", 0, "", {"CH1": "PB9"}),
    ("TMR11", 1, "TMR11_GMUX_0001", {"CH1": "PA7"}),
    ("TMR12", 0, "", {"CH1": "PB14", "CH2": "PB15"}),
    ("TMR13", 0, "", {"CH1": "PA6"}),
    ("TMR13", 1, "TMR13_GMUX_0001", {"CH1": "PB0"}),
    ("TMR14", 0, "", {"CH1": "PA7"}),
    ("TMR14", 1, "TMR14_GMUX_0001", {"CH1": "PB1"}),
    ("UART4", 0, "", {"TX": "PC10", "RX": "PC11"}),
    ("UART4", 1, "UART4_GMUX_0001", {"TX": "PA0", "RX": "PA1"}),
    ("UART5", 0, "", {"TX": "PC12", "RX": "PD2"}),
    ("UART5", 1, "UART5_GMUX_0001", {"TX": "PB9", "RX": "PB8"}),
    ("USART6", 0, "", {"TX": "PC6", "RX": "PC7", "CK": "PC8"}),
    ("USART6", 1, "USART6_GMUX_0001", {"TX": "PA4", "RX": "PA5"}),
    ("UART7", 0, "", {"TX": "PE8", "RX": "PE7"}),
    ("UART7", 1, "UART7_GMUX_0001", {"TX": "PB4", "RX": "PB3"}),
    ("UART8", 0, "", {"TX": "PE1", "RX": "PE0"}),
    ("UART8", 1, "UART8_GMUX_0001", {"TX": "PC2", "RX": "PC3"}),
    ("SPI4", 0, "", {"CS": "PE4", "SCK": "PE2", "MISO": "PE5", "MOSI": "PE6"}),
    ("SPI4", 1, "SPI4_GMUX_0001", {"CS": "PE12", "SCK": "PE11", "MISO": "PE13", "MOSI": "PE14"}),
    # An I2S instance shares its pins and remap setting with the SPI of the same number.
    ("I2S1", 0, "", {"WS": "PA4", "CK": "PA5", "SD": "PA7", "MCK": "PB0"}),
    ("I2S1", 1, "SPI1_GMUX_0001", {"WS": "PA15", "CK": "PB3", "SD": "PB5", "MCK": "PB0"}),
    ("I2S2", 0, "", {"WS": "PB12", "CK": "PB13", "SD": "PB15", "MCK": "PC6", "SDEXT": "PB14"}),
    ("I2S3", 0, "", {"WS": "PA15", "CK": "PB3", "SD": "PB5", "MCK": "PC7", "SDEXT": "PB4"}),
    ("I2S3", 1, "SPI3_GMUX_0010", {"WS": "PA4", "CK": "PC10", "SD": "PC12", "MCK": "PC7", "SDEXT": "PC11"}),
    ("I2S4", 0, "", {"WS": "PE4", "CK": "PE2", "SD": "PE6", "MCK": "PC8"}),
    ("I2S4", 1, "SPI4_GMUX_0001", {"WS": "PE12", "CK": "PE11", "SD": "PE14", "MCK": "PC8"}),
    ("I2C3", 0, "", {"SCL": "PA8", "SDA": "PC9", "SMBA": "PA9"}),
    ("I2C3", 1, "I2C3_GMUX_0001", {"SCL": "PA8", "SDA": "PB4", "SMBA": "PA9"}),
    ("CAN1", 0, "", {"RX": "PA11", "TX": "PA12"}),
    ("CAN1", 1, "CAN1_GMUX_0010", {"RX": "PB8", "TX": "PB9"}),
    ("CAN1", 2, "CAN1_GMUX_0011", {"RX": "PD0", "TX": "PD1"}),
    ("CAN2", 0, "", {"RX": "PB12", "TX": "PB13"}),
    ("CAN2", 1, "CAN2_GMUX_0001", {"RX": "PB5", "TX": "PB6"}),
    ("SDIO1", 0, "", {"D0": "PC8", "D1": "PC9", "D2": "PC10", "D3": "PC11", "CK": "PC12", "CMD": "PD2",
                      "D4": "PB8", "D5": "PB9", "D6": "PC6", "D7": "PC7"}),
    ("SDIO2", 0, "", {"D0": "PC0", "D1": "PC1", "D2": "PC2", "D3": "PC3", "CK": "PC4", "CMD": "PC5"}),
    ("SDIO2", 1, "SDIO2_GMUX_0001", {"D0": "PA4", "D1": "PA5", "D2": "PA6", "D3": "PA7", "CK": "PA2",
                                     "CMD": "PA3"}),
    # The comparator outputs (C574).
    ("CMP1", 0, "", {"OUT": "PA0"}),
    ("CMP1", 1, "CMP1_GMUX_0001", {"OUT": "PA6"}),
    ("CMP2", 0, "", {"OUT": "PA2"}),
    ("CMP2", 1, "CMP2_GMUX_0001", {"OUT": "PA7"}),
    # The three XMC banks share one group of pins, named after the controller.
    ("XMC", 0, "", dict([("D%d" % n, p) for n, p in enumerate(
        "PD14 PD15 PD0 PD1 PE7 PE8 PE9 PE10 PE11 PE12 PE13 PE14 PE15 PD8 PD9 PD10".split())]
        + [("A%d" % n, p) for n, p in zip(range(16, 24), "PD11 PD12 PD13 PE3 PE4 PE5 PE6 PE2".split())]
        + [("NOE", "PD4"), ("NWE", "PD5"), ("NWAIT", "PD6"), ("NE1", "PD7"), ("NCE2", "PD7"), ("NE4", "PC4"),
           ("LB", "PE0"), ("UB", "PE1"), ("NADV", "PB7"), ("CLK", "PD3")])),
    ("EMAC", 0, "", {"MDC": "PC1", "MDIO": "PA2", "MII_CRS": "PA0", "MII_COL": "PA3", "MII_RX_CLK": "PA1",
                     "RMII_REF_CLK": "PA1", "MII_RX_DV": "PA7", "RMII_CRS_DV": "PA7", "MII_RXD0": "PC4",
                     "RMII_RXD0": "PC4", "MII_RXD1": "PC5", "RMII_RXD1": "PC5", "MII_RXD2": "PB0",
                     "MII_RXD3": "PB1", "MII_RX_ER": "PB10", "MII_TX_EN": "PB11", "RMII_TX_EN": "PB11",
                     "MII_TXD0": "PB12", "RMII_TXD0": "PB12", "MII_TXD1": "PB13", "RMII_TXD1": "PB13",
                     "MII_TXD2": "PC2", "MII_TXD3": "PB8", "MII_TX_CLK": "PC3", "PPS_OUT": "PB5"}),
    ("EMAC", 1, "EMAC_GMUX_0001", {"MDC": "PC1", "MDIO": "PA2", "MII_CRS": "PA0", "MII_COL": "PA3",
                                   "MII_RX_CLK": "PA1", "RMII_REF_CLK": "PA1", "MII_RX_DV": "PD8",
                                   "RMII_CRS_DV": "PD8", "MII_RXD0": "PD9", "RMII_RXD0": "PD9", "MII_RXD1": "PD10",
                                   "RMII_RXD1": "PD10", "MII_RXD2": "PD11", "MII_RXD3": "PD12", "MII_RX_ER": "PB10",
                                   "MII_TX_EN": "PB11", "RMII_TX_EN": "PB11", "MII_TXD0": "PB12",
                                   "RMII_TXD0": "PB12", "MII_TXD1": "PB13", "RMII_TXD1": "PB13", "MII_TXD2": "PC2",
                                   "MII_TXD3": "PB8", "MII_TX_CLK": "PC3", "PPS_OUT": "PB5"}),
]

# Functions that are not part of a remap group: pin -> full signal names (each named after its
# instance, except the wake-up pin, whose name is read as it stands).
SINGLE_FUNCTIONS = {
    "PC14": ["CRM_LEXT_IN"], "PC15": ["CRM_LEXT_OUT"],
    "PD0": ["CRM_HEXT_IN"], "PD1": ["CRM_HEXT_OUT"],
    "PA8": ["CRM_CLKOUT", "USBFS_SOF", "USB_OTGFS1_SOF"],
    "PA9": ["USB_OTGFS1_VBUS"], "PA10": ["USB_OTGFS1_ID"],
    "PA13": ["DEBUG_JTMS_SWDIO"], "PA14": ["DEBUG_JTCK_SWCLK"], "PA15": ["DEBUG_JTDI"],
    "PB3": ["DEBUG_JTDO_SWO"], "PB4": ["DEBUG_JNTRST"],
    "PA4": ["DAC_OUT1", "CMP1_INM"], "PA5": ["DAC_OUT2", "CMP2_INM"],
    "PA11": ["USBFS_DM", "USB_OTGFS1_DM"], "PA12": ["USBFS_DP", "USB_OTGFS1_DP"],
    "PC13": ["RTC_TAMPER", "RTC_OUT", "ERTC_OUT", "ERTC_TAMP1"],
    "PA0": ["PWC_WKUP1", "ERTC_TAMP2"], "PB15": ["ERTC_REFIN"],
    # Comparator inputs (C574).
    "PA1": ["CMP1_INP"], "PA3": ["CMP2_INP"],
}

# ADC inputs: instance -> {channel: pin}. ADC1 and ADC2 share their inputs; ADC3 has eight.
_ADC12 = {0: "PA0", 1: "PA1", 2: "PA2", 3: "PA3", 4: "PA4", 5: "PA5", 6: "PA6", 7: "PA7",
          8: "PB0", 9: "PB1", 10: "PC0", 11: "PC1", 12: "PC2", 13: "PC3", 14: "PC4", 15: "PC5"}
ADC_INPUTS = {"ADC1": _ADC12, "ADC2": dict(_ADC12),
              "ADC3": {0: "PA0", 1: "PA1", 2: "PA2", 3: "PA3", 10: "PC0", 11: "PC1", 12: "PC2", 13: "PC3"}}

# DMA controllers and the requests each channel can serve; each request becomes available
# when its peripheral grants "<instance>_DMA_ENABLE". A series keeps the requests of its instances.
DMA_CHANNELS = {
    "DMA1": [
        ["ADC1", "TMR2_CH3", "TMR4_CH1"],
        ["SPI1_RX", "USART3_TX", "TMR1_CH1", "TMR2_OVERFLOW", "TMR3_CH3"],
        ["SPI1_TX", "USART3_RX", "TMR1_CH2", "TMR3_CH4", "TMR3_OVERFLOW"],
        ["SPI2_RX", "I2S2_RX", "USART1_TX", "I2C2_TX", "TMR1_CH4", "TMR1_TRIG", "TMR1_HALL", "TMR4_CH2"],
        ["SPI2_TX", "I2S2_TX", "USART1_RX", "I2C2_RX", "TMR1_OVERFLOW", "TMR2_CH1", "TMR4_CH3"],
        ["USART2_RX", "I2C1_TX", "TMR1_CH3", "TMR3_CH1", "TMR3_TRIG"],
        ["USART2_TX", "I2C1_RX", "TMR2_CH2", "TMR2_CH4", "TMR4_OVERFLOW"],
    ],
    "DMA2": [
        ["SPI3_RX", "I2S3_RX", "TMR5_CH4", "TMR5_TRIG", "TMR8_CH3"],
        ["SPI3_TX", "I2S3_TX", "TMR5_CH3", "TMR5_OVERFLOW", "TMR8_CH4", "TMR8_TRIG", "TMR8_HALL"],
        ["UART4_RX", "TMR6_OVERFLOW", "DAC1", "TMR8_CH1"],
        ["ADC1", "SDIO1", "TMR5_CH2", "TMR7_OVERFLOW", "DAC2"],
        ["ADC3", "UART4_TX", "TMR5_CH1", "TMR8_CH2", "TMR8_OVERFLOW"],
    ],
}
