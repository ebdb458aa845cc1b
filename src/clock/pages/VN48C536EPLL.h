#pragma once

#include "PllMultiplierPage.h"

// The clock page of series C536E (chip kind 7): the PLL-multiplier page on the C536E tables.
// It declares the page's signals and slots; the slots pass on to the shared operations.
class VN48C536EPLL : public PllMultiplierPage
{
    Q_OBJECT
public:
    explicit VN48C536EPLL(QWidget *parent = nullptr);
    ~VN48C536EPLL() override;

    void SetADC3Enable(bool enable) override { SetAdcEnable(2, enable); }

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);
    void SendUSBClockSourceChangeSignal();

public slots:
    void HandleTimeout() { FlushPendingSignals(); }
    void rtcsel_RadioButton_checkSlot(bool) { RtcSelClicked(); }
    void hext_LineEdit_returnPressed() { HextReturnPressed(); }
    void hext_LineEdit_textChanged(QString text) { HextTextChanged(text); }
    void hextdiv_ComboBox_currentIndexChanged(int index) { HextDivChanged(index); }
    void pllhextdiv_RadioButton_checkSlot(bool) { PllHextDivClicked(); }
    void pllmult_ComboBox_currentIndexChanged(int index) { PllMultChanged(index); }
    void pllrcs_RadioButton_checkSlot(bool) { PllRcsClicked(); }
    void sclkselecthext_RadioButton_checkSlot(bool Flag) { SclkHextToggled(Flag); }
    void sclkselectpll_RadioButton_checkSlot(bool Flag) { SclkPllToggled(Flag); }
    void sclkselecthick_RadioButton_checkSlot(bool Flag) { SclkHickToggled(Flag); }
    void ahbdiv_ComboBox_currentIndexChanged(int index) { AhbDivChanged(index); }
    void apb1div_ComboBox_currentIndexChanged(int index) { Apb1DivChanged(index); }
    void apb2div_ComboBox_currentIndexChanged(int index) { Apb2DivChanged(index); }
    void systicdiv_ComboBox_currentIndexChanged(int index) { SystickDivChanged(index); }
    void toadcdiv_ComboBox_currentIndexChanged(int index) { AdcDivChanged(index); }
    void usbdiv_ComboBox_currentIndexChanged(int index) { UsbDivChanged(index); }
    void hicktousb_RadioButton_checkSlot(bool) { HickToUsbToggled(); }
    void hicktosclk_RadioButton_checkSlot(bool) { HickToSclkToggled(); }
    void clkout_RadioButton_checkSlot(bool Flag) { ClkoutToggled(Flag); }
    void clockoutdiv_ComboBox_currentIndexChanged(int index) { ClockOutDivChanged(index); }
    void sclk_LineEdit_returnPressed() { SclkReturnPressed(); }
    void sclk_LineEdit_textChanged(QString text) { SclkTextChanged(text); }
    void toapb1peripheral_List_Button_checkSlot() { ListButtonClicked("toapb1peripheral_List_Button"); }
    void toapb1tmr_List_Button_checkSlot() { ListButtonClicked("toapb1tmr_List_Button"); }
    void toapb2peripheral_List_Button_checkSlot() { ListButtonClicked("toapb2peripheral_List_Button"); }
    void toapb2tmr_List_Button_checkSlot() { ListButtonClicked("toapb2tmr_List_Button"); }
};
