#pragma once

#include "PllFactorPage.h"

// The clock page of series C650 (chip kind 13): its tables (ClockPageSpecC650.cpp), its signals
// and the slots its widgets feed, in the order the page declares them. The C652 page is the same
// design over the same rows; one writer of the design-file element and one peripheral clock
// answer serve both.
class VN48C650PLL : public PllFactorPage
{
    Q_OBJECT
public:
    explicit VN48C650PLL(QWidget *parent = nullptr);
    ~VN48C650PLL() override;

    // The three converters count as one ADC, the two OTG ports as one USB.
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }
    void SetADC3Enable(bool enable) override { SetAdcEnable(2, enable); }
    void SetUSBOTGFS1Enable(bool enable) override;
    void SetUSBOTGFS2Enable(bool enable) override;
    void SetClockOut1Pin(int pin) override { SetClockOutGroupPin(0, pin); }
    void SetClockOut2Pin(int pin) override { SetClockOutGroupPin(1, pin); }

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);
    void SendUSBClockSourceChangeSignal();

public slots:
    void HandleTimeout() { FlushPendingSignals(); }
    void rtcsel_RadioButton_checkSlot(bool) { RtcSelClicked(); }
    void rtcdiv_ComboBox_currentIndexChanged(int index) { RtcDivChanged(index); }
    void hext_LineEdit_returnPressed() { HextReturnPressed(); }
    void hext_LineEdit_textChanged(QString text) { HextTextChanged(text); }
    void pllms_LineEdit_returnPressed() { FactorReturnPressed("pllms_LineEdit"); }
    void pllms_LineEdit_textChanged(QString text) { FactorTextChanged("pllms_LineEdit", text); }
    void pllns_LineEdit_returnPressed() { FactorReturnPressed("pllns_LineEdit"); }
    void pllns_LineEdit_textChanged(QString text) { FactorTextChanged("pllns_LineEdit", text); }
    void pllfr_ComboBox_currentIndexChanged(int index) { PllFrChanged(index); }
    void pllrcs_RadioButton_checkSlot(bool) { PllRcsClicked(); }
    void sclkselecthext_RadioButton_checkSlot(bool Flag) { SclkHextToggled(Flag); }
    void sclkselectpll_RadioButton_checkSlot(bool Flag) { SclkPllToggled(Flag); }
    void sclkselecthick_RadioButton_checkSlot(bool Flag) { SclkHickToggled(Flag); }
    void ahbdiv_ComboBox_currentIndexChanged(int index) { AhbDivChanged(index); }
    void apb1div_ComboBox_currentIndexChanged(int index) { Apb1DivChanged(index); }
    void apb2div_ComboBox_currentIndexChanged(int index) { Apb2DivChanged(index); }
    void systicdiv_ComboBox_currentIndexChanged(int index) { SystickDivChanged(index); }
    void usbdiv_ComboBox_currentIndexChanged(int index) { UsbDivChanged(index); }
    void hicktousb_RadioButton_checkSlot(bool) { HickToUsbToggled(); }
    void hicktosclk_RadioButton_checkSlot(bool) { HickToSclkToggled(); }
    void clkout1_RadioButton_checkSlot(bool Flag) { ClockOutGroupToggled(0, Flag); }
    void clkout2_RadioButton_checkSlot(bool Flag) { ClockOutGroupToggled(1, Flag); }
    void clockout1div1_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout1div1_ComboBox", index); }
    void clockout1div2_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout1div2_ComboBox", index); }
    void clockout2div1_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout2div1_ComboBox", index); }
    void clockout2div2_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout2div2_ComboBox", index); }
    void sclk_LineEdit_returnPressed() { SclkReturnPressed(); }
    void sclk_LineEdit_textChanged(QString text) { SclkTextChanged(text); }
    void toapb1peripheral_List_Button_checkSlot() { ListButtonClicked("toapb1peripheral_List_Button"); }
    void toapb1tmr_List_Button_checkSlot() { ListButtonClicked("toapb1tmr_List_Button"); }
    void toapb2peripheral_List_Button_checkSlot() { ListButtonClicked("toapb2peripheral_List_Button"); }
    void toapb2tmr_List_Button_checkSlot() { ListButtonClicked("toapb2tmr_List_Button"); }

protected:
    // The C652 page: the same rows under its own kind; it builds itself.
    VN48C650PLL(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent);

private:
    bool usbOtgFs1Enabled = false;
    bool usbOtgFs2Enabled = false;
};
