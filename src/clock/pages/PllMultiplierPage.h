#pragma once

#include "VN48MCUPLL.h"

// The clock pages of the PLL-multiplier series (C536E, V536E, C539, C570): a multiplier as the
// PLL, a HICK that feeds USB or the system clock at 48 or 8 MHz, and the PLL input check. The
// signals and the slots the four pages share are declared here; a page class adds the slots of
// the widgets only it has, and everything else of a page is its tables and the base's rules.
class PllMultiplierPage : public VN48MCUPLL
{
    Q_OBJECT
public:
    // ---- the page contract (the rest is the base's) ----
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }

    // ---- the page's own operations ----
    bool CheckPllInput();

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);
    void SendUSBClockSourceChangeSignal();

public slots:
    void HandleTimeout() { FlushPendingSignals(); }
    void rtcsel_RadioButton_checkSlot(bool) { RtcSelClicked(); }
    void hext_LineEdit_returnPressed() { HextReturnPressed(); }
    void hext_LineEdit_textChanged(QString text) { HextTextChanged(text); }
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

protected:
    PllMultiplierPage(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent);

    bool BeforeDisplay() override { return CheckPllInput(); }
};
