#pragma once

#include "PllFactorPage.h"

// The clock page of series C611 (chip kind 33): its tables (ClockPageSpecC610.cpp), its signals
// and the slots its widgets feed, in the order the page declares them. The C615 page is this
// page with its texts in its own context.
class VN48C611PLL : public PllFactorPage
{
    Q_OBJECT
public:
    explicit VN48C611PLL(QWidget *parent = nullptr);
    ~VN48C611PLL() override;

protected:
    // For a sister page, which builds the page itself once its own context is in place.
    VN48C611PLL(int chipKind, QWidget *parent);

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);

public slots:
    void HandleTimeout() { FlushPendingSignals(); }
    void rtcsel_RadioButton_checkSlot(bool) { RtcSelClicked(); }
    void hext_LineEdit_returnPressed() { HextReturnPressed(); }
    void hext_LineEdit_textChanged(QString text) { HextTextChanged(text); }
    void pllhextdiv_RadioButton_checkSlot(bool) { PllHextDivClicked(); }
    void pllmode_ComboBox_currentIndexChanged(int index) { PllModeChanged(index); }
    void pllmult_ComboBox_currentIndexChanged(int index) { PllMultChanged(index); }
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
    void apb3div_ComboBox_currentIndexChanged(int index) { Apb3DivChanged(index); }
    void systicdiv_ComboBox_currentIndexChanged(int index) { SystickDivChanged(index); }
    void hicktosclk_RadioButton_checkSlot(bool) { HickToSclkToggled(); }
    void clkout_RadioButton_checkSlot(bool Flag) { ClkoutToggled(Flag); }
    void clockoutdiv_ComboBox_currentIndexChanged(int index) { ClockOutDivChanged(index); }
    void sclk_LineEdit_returnPressed() { SclkReturnPressed(); }
    void sclk_LineEdit_textChanged(QString text) { SclkTextChanged(text); }
    void toadcdiv_ComboBox_currentIndexChanged(int index) { AdcDivChanged(index); }
    void toapb1peripheral_List_Button_checkSlot() { ListButtonClicked("toapb1peripheral_List_Button"); }
    void toapb1tmr_List_Button_checkSlot() { ListButtonClicked("toapb1tmr_List_Button"); }
    void toapb2peripheral_List_Button_checkSlot() { ListButtonClicked("toapb2peripheral_List_Button"); }
    void toapb2tmr_List_Button_checkSlot() { ListButtonClicked("toapb2tmr_List_Button"); }
    // Once for the radio that comes on.
    void canclocksel_RadioButton_checkSlot(bool Flag)
    {
        if (Flag)
            PeripheralClockToggled("canclocksel");
    }
};
