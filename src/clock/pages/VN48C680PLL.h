#pragma once

#include "PllFactorPage.h"

// The clock page of series C680 (chip kind 21): its tables (ClockPageSpecC680.cpp), its signals
// and the slots its widgets feed, in the order the page declares them. The C681 and C683 pages
// are the same design over the same rows.
class VN48C680PLL : public PllFactorPage
{
    Q_OBJECT
public:
    explicit VN48C680PLL(QWidget *parent = nullptr);
    ~VN48C680PLL() override;

    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();

public slots:
    void HandleTimeout() { FlushPendingSignals(); }
    void rtcsel_RadioButton_checkSlot(bool) { RtcSelClicked(); }
    void rtcdiv_ComboBox_currentIndexChanged(int index) { RtcDivChanged(index); }
    void hextdiv_ComboBox_currentIndexChanged(int index) { SettingComboChanged("sclkhextdiv_ComboBox", index); }
    void hickdiv_ComboBox_currentIndexChanged(int index) { SettingComboChanged("sclkhickdiv_ComboBox", index); }
    void hext_LineEdit_returnPressed() { HextReturnPressed(); }
    void hext_LineEdit_textChanged(QString text) { HextTextChanged(text); }
    void pllms_LineEdit_returnPressed() { FactorReturnPressed("pllms_LineEdit"); }
    void pllms_LineEdit_textChanged(QString text) { FactorTextChanged("pllms_LineEdit", text); }
    void pllns_LineEdit_returnPressed() { FactorReturnPressed("pllns_LineEdit"); }
    void pllns_LineEdit_textChanged(QString text) { FactorTextChanged("pllns_LineEdit", text); }
    void pllfp_ComboBox_currentIndexChanged(int index) { PllFpChanged(index); }
    void pllrcs_RadioButton_checkSlot(bool) { PllRcsClicked(); }
    void sclkselecthext_RadioButton_checkSlot(bool Flag) { SclkHextToggled(Flag); }
    void sclkselectpll_RadioButton_checkSlot(bool Flag) { SclkPllToggled(Flag); }
    void sclkselecthick_RadioButton_checkSlot(bool Flag) { SclkHickToggled(Flag); }
    void ahbdiv_ComboBox_currentIndexChanged(int index) { AhbDivChanged(index); }
    void apb1div_ComboBox_currentIndexChanged(int index) { Apb1DivChanged(index); }
    void apb2div_ComboBox_currentIndexChanged(int index) { Apb2DivChanged(index); }
    void apb3div_ComboBox_currentIndexChanged(int index) { Apb3DivChanged(index); }
    void pllfu_ComboBox_currentIndexChanged(int index) { PllFuChanged(index); }
    void systicdiv_ComboBox_currentIndexChanged(int index) { SystickDivChanged(index); }
    void hicktousb_RadioButton_checkSlot(bool) { HickToUsbToggled(); }
    void hicktosclk_RadioButton_checkSlot(bool) { HickToSclkToggled(); }
    void clkout_RadioButton_checkSlot(bool Flag) { ClkoutToggled(Flag); }
    void clockoutdiv1_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockoutdiv1_ComboBox", index); }
    void clockoutdiv2_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockoutdiv2_ComboBox", index); }
    void sclk_LineEdit_returnPressed() { SclkReturnPressed(); }
    void sclk_LineEdit_textChanged(QString text) { SclkTextChanged(text); }
    void toapb1peripheral_List_Button_checkSlot() { ListButtonClicked("toapb1peripheral_List_Button"); }
    void toapb1tmr_List_Button_checkSlot() { ListButtonClicked("toapb1tmr_List_Button"); }
    void toapb2peripheral_List_Button_checkSlot() { ListButtonClicked("toapb2peripheral_List_Button"); }
    void toapb2tmr_List_Button_checkSlot() { ListButtonClicked("toapb2tmr_List_Button"); }
    // Once for the radio that comes on.
    void can1clocksel_RadioButton_checkSlot(bool Flag) { CanSelected("can1clocksel", Flag); }
    void can2clocksel_RadioButton_checkSlot(bool Flag) { CanSelected("can2clocksel", Flag); }
    void can3clocksel_RadioButton_checkSlot(bool Flag) { CanSelected("can3clocksel", Flag); }
    void i2sf5clocksel_RadioButton_checkSlot(bool) { PeripheralClockToggled("i2sf5clocksel"); }
    void i2sf5_LineEdit_textChanged(QString) { TypedClockTextChanged(); }

protected:
    // The C681 and C683 pages: the same rows under their own kinds; each builds itself.
    VN48C680PLL(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent);

private:
    void CanSelected(const char *group, bool on)
    {
        if (on)
            PeripheralClockToggled(group);
    }
};
