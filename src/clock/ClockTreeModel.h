#pragma once

#include <QString>

struct ClockKindProfile;

// The complete clock configuration of one chip: sources, selections, dividers, PLL factors, the clock
// consumers that are switched on, and every frequency derived from them. Frequencies are MHz (lick and
// lext kHz); divider and factor fields hold the value itself, not a list index. A clock page owns one
// model, writes its inputs directly and asks it to recompute, search factors and name its settings.
class ClockTreeModel
{
public:
    explicit ClockTreeModel(int chipKind);

    // ---- fields, in the order the design file and the pages know them ----
    int chipKind;
    double lick;
    double lext;
    bool lextEnabled;
    bool lextBypass;
    double hext;
    double hick;
    bool hextEnabled;
    bool hextBypass;
    int rtcSelect;
    int rtcDiv;
    int hextDiv;
    int sclkHextDiv;
    int sclkHickDiv;
    int pllHextDiv;
    int pllSource;
    int pllMs;
    int pllNs;
    int pllFr;
    int pllFp;
    int pllFu;
    int sclkSelect;
    int ahbDiv;
    int apb1Div;
    int apb2Div;
    int apb3Div;
    int systickDiv;
    double pllClock;
    double sclk;
    double ahbClock;
    double apb1Clock;
    int apb1TmrMult;
    double apb1TmrClock;
    double apb2Clock;
    double apb3Clock;
    int apb2TmrMult;
    double apb2TmrClock;
    bool adcEnabled;
    int adcDiv;
    double adcClock;
    double usbDiv;
    bool usbEnabled;
    double usbClock;
    int hickToUsb;
    int hickToSclk;
    int clkout1Div1;
    int clkout1Div2;
    int clkout1Pin;
    int clkout2Div1;
    int clkout2Div2;
    int clkout2Pin;
    int clkout1Select;
    int clkout2Select;
    int clkoutDiv;
    int clkoutPin;
    int clkoutSelect;
    int clkoutDiv1;
    int clkoutDiv2;
    bool usart1Enabled;
    bool usart2Enabled;
    bool usart3Enabled;
    bool i2c1Enabled;
    bool i2sf5Enabled;
    bool can1Enabled;
    bool can2Enabled;
    bool can3Enabled;
    int pllMode;
    int pllMult;
    int usart1ClockSelect;
    int usart2ClockSelect;
    int usart3ClockSelect;
    int i2c1ClockSelect;
    int adcClockSelect;
    int i2sf5ClockSelect;
    int can1ClockSelect;
    int can2ClockSelect;
    int can3ClockSelect;
    // The external I2SF5 clock typed on the page (MHz), what the external choice gives.
    double i2sf5External;

    // Highest system clock of the kind in MHz; 0 for a kind without a clock page.
    int GetMaxSclk() const;
    const ClockKindProfile &Profile() const;

    // ---- frequency computation ----
    void UpdateClockTree();
    // Takes sclk as the wanted system clock. False when the PLL search had nothing to search with (an
    // input or target that is no number); the factors then stay as they were and every derived clock is
    // recomputed from them.
    bool UpdateFromSclk();
    // Searches factors for a 48 MHz USB clock; false when there was nothing to do or nothing was found.
    bool UpdateUSBClock();
    void UpdatePllClock();
    double GetPllInputClock() const;
    bool IsPllUsed() const;
    bool IsPllFromHextDiv() const;

    // ---- PLL factor searches and range checks ----
    void GetPllMsRange(double in, int *minMs, int *maxMs) const;
    void GetPllNsRange(double in, int ms, int *minNs, int *maxNs) const;
    // The searches always choose factors, the closest candidate even outside the PLL's limits; a target
    // of 0 or less takes the lowest clock. False, with the factors untouched, only for an input or target
    // that is no number (or an input too large for any candidate).
    bool SearchPllFactors(double in);
    bool SearchUsbPllFactors(double in);
    bool SearchPllMultiplier(double in, bool usb);
    bool CheckPllMs(int ms, int *suggested) const;
    bool CheckPllNs(int ns, int ms, int *suggested) const;
    // VCO upper limit of the kind; with forSearch the 960 MHz USB rule of the M/N/FP/FU kinds applies.
    double VcoLimit(bool forSearch) const;

    // ---- firmware macro names of the settings ----
    QString GetADCClockSource() const;
    QString GetADCDiv() const;
    QString GetCANClockSource(int select) const;
    QString GetCAN1ClockSource() const;
    QString GetCAN2ClockSource() const;
    QString GetCAN3ClockSource() const;
    QString GetERTCClockSource() const;
    QString GetERTCHextDiv() const;
    QString GetRTCClockSource() const;
    QString GetI2C1ClockSource() const;
    QString GetUSART1ClockSource() const;
    QString GetUSART2ClockSource() const;
    QString GetUSART3ClockSource() const;
    QString GetI2SF5ClockSource() const;
    QString GetUSBClockSource() const;
    QString GetUSBClockSourcePLLU() const;
    QString GetUSBDiv() const;

    QString GetAHBDiv() const;
    QString GetAPB1Div() const;
    QString GetAPB2Div() const;
    QString GetAPB3Div() const;
    QString GetHextSclkDiv() const;
    QString GetHickSclkDiv() const;
    QString GetHextDiv() const;
    QString GetPllSource() const;
    QString GetPllMult() const;
    QString GetPllOutputRange() const;
    QString GetPllMs() const;
    QString GetPllNs() const;
    QString GetPllFr() const;
    QString GetPllFp() const;
    QString GetPllFu() const;
    QString GetFlashWaitCycle() const;
    QString GetFlashClockDiv() const;
    QString GetLdoOutputVoltage() const;
    QString GetClkoutSource() const;
    QString GetClkoutDiv(int value) const;
    QString GetClkoutDiv1(int value) const;
    QString GetClkoutDiv2(int value) const;
    QString GetClkoutIndex(int index) const;
    QString GetClkoutPins() const;
    QString GetClkoutPinSource() const;
    QString GetClkoutPort() const;
    QString GetClkoutPortClock() const;
    QString GetClkoutMux() const;
    QString GetClkout1Source() const;
    QString GetClkout1Pins() const;
    QString GetClkout1PinSource() const;
    QString GetClkout1Port() const;
    QString GetClkout1PortClock() const;
    QString GetClkout1Mux() const;
    QString GetClkout2Source() const;

    // Flash wait cycles (0 to 7) for the current system clock.
    int FlashWaitCycles() const;

    // ---- code emission (clock configuration function, its comment and the clock outputs) ----
    bool GenerateClockConfig(QString &text) const;
    bool GenerateClkoutFunction(QString &text) const;

private:
    void LoadDefaults();
    void UpdateBusClocks();
    bool SearchDividerMsNs(double in, bool fpTable, double target, int *divider, int *ms, int *ns) const;
    void UpdateUsbFromSclk();
    bool UsbFromPll() const;
};
