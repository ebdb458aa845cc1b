"""Pin functions of the op-amp series (D240, D244): the multiplexer family's numbers and signals on
ports A, B, C and F (the crystal pins PF0 and PF1), with two converters, two comparators and four
operational amplifiers whose inputs and outputs are analog functions of their pins.

Written for the 64-pin package; the 48-pin one offers what its pins have.
"""

from . import family_mux

# The second comparator beside the first.
MUX_OF = dict(family_mux.MUX_OF, CMP2=11)


def _pins(text):
    return text.split()


# The multiplexed family's signals of the instances these series have, on ports A to C, and the
# comparators' pins.
SIGNALS = {s: [p for p in pins if p[1] in "ABC"] for s, pins in family_mux.SIGNALS.items()
           if s.split("_")[0] in ("CRM", "DEBUG", "ERTC", "TMR1", "TMR3", "TMR4", "TMR9", "TMR10", "TMR11", "I2C1",
                                  "I2C2", "SPI1", "SPI2", "I2S1", "I2S2", "USART1", "USART2", "CAN1", "IR")}
SIGNALS = {s: pins for s, pins in SIGNALS.items() if pins}
SIGNALS.update({
    "TMR3_EXT": _pins("PF4"), "TMR4_EXT": _pins("PC12"),
    # TMR9 to TMR11 have complementary outputs and a break input here.
    "TMR9_CH1C": _pins("PB0"), "TMR9_CH2C": _pins("PB1"), "TMR9_BRK": _pins("PA4"),
    "TMR10_CH1C": _pins("PB13"), "TMR10_BRK": _pins("PB12"), "TMR11_CH1C": _pins("PB14"), "TMR11_BRK": _pins("PB15"),
    "CMP1_INP": _pins("PA1"), "CMP1_INM": _pins("PA4"), "CMP1_OUT": _pins("PA0 PA6"),
    "CMP2_INP": _pins("PA3"), "CMP2_INM": _pins("PA5"), "CMP2_OUT": _pins("PA2 PA7"),
})

# Functions without a multiplexer number: oscillator pins, wake-up pins and the amplifiers' analog
# inputs and outputs (OP3 has a second inverting input, OP4 no INP1).
SINGLE_FUNCTIONS = {
    "PC14": ["CRM_LEXT_IN"], "PC15": ["CRM_LEXT_OUT"], "PF0": ["CRM_HEXT_IN"], "PF1": ["CRM_HEXT_OUT"],
    "PC13": ["PWC_WKUP2"], "PC5": ["PWC_WKUP6"],
}
_AMPLIFIERS = {
    "OP1": {"INP0": "PA1", "INP1": "PA3", "INP2": "PA7", "INM0": "PA5", "OUT": "PA2"},
    "OP2": {"INP0": "PB0", "INP1": "PB14", "INP2": "PA7", "INM0": "PB2", "OUT": "PA6"},
    "OP3": {"INP0": "PB13", "INP1": "PA1", "INP2": "PB11", "INM0": "PB10", "INM1": "PB2", "OUT": "PB1"},
    "OP4": {"INP0": "PB13", "INP2": "PB11", "INM0": "PB10", "OUT": "PB12"},
}
for _op, _signals in _AMPLIFIERS.items():
    for _suffix, _pin in _signals.items():
        SINGLE_FUNCTIONS.setdefault(_pin, []).append("%s_%s" % (_op, _suffix))
for _pin, _signal in (("PA0", "PWC_WKUP1"), ("PB5", "PWC_WKUP7"), ("PA4", "DAC_OUT1"), ("PA5", "DAC_OUT2")):
    SINGLE_FUNCTIONS.setdefault(_pin, []).append(_signal)

# ADC1 reaches twelve inputs (IN23, IN24 and IN26 among them), ADC2 fourteen (no IN13 or IN15).
ADC_INPUTS = {
    "ADC1": {0: "PA0", 2: "PA2", 4: "PA4", 6: "PA6", 9: "PB1", 11: "PC1", 12: "PC2", 14: "PC4", 15: "PC5",
             23: "PB12", 24: "PB13", 26: "PB15"},
    "ADC2": {0: "PA1", 1: "PA3", 2: "PA5", 3: "PA7", 4: "PB0", 5: "PB2", 6: "PB10", 7: "PB11", 8: "PC0", 9: "PC3",
             10: "PB14", 11: "PA0", 12: "PA2", 14: "PA4"},
}

# One controller; each channel takes any request through its multiplexer channel, listed here by
# the channel that serves it by default.
DMA_CHANNELS = {
    "DMA1": [
        ["ADC1", "ADC2", "SPI1_RX", "TMR1_CH1"],
        ["SPI1_TX", "USART1_TX", "TMR1_CH2", "TMR3_CH3"],
        ["USART1_RX", "TMR1_CH3", "TMR3_CH4", "TMR3_OVERFLOW", "TMR6_OVERFLOW"],
        ["SPI2_RX", "I2S2_RX", "I2C2_TX", "TMR1_CH4", "TMR1_TRIG", "TMR1_HALL", "TMR4_CH2"],
        ["SPI2_TX", "I2S2_TX", "I2C2_RX", "TMR1_OVERFLOW", "TMR4_CH3"],
        ["USART2_RX", "I2C1_TX", "TMR3_CH1", "TMR3_TRIG", "TMR7_OVERFLOW"],
        ["USART2_TX", "I2C1_RX", "TMR4_CH1", "TMR4_OVERFLOW"],
    ],
}
