#pragma once

#include "PllFactorPage.h"

// The clock page of series D240 (chip kind 25): its tables (ClockPageSpecD240.cpp), its signals
// and the slots its widgets feed, in the order the page declares them. The D244 page is this page
// with its texts in its own context.
class VN48D240PLL : public PllFactorPage
{
    Q_OBJECT
public:
    explicit VN48D240PLL(QWidget *parent = nullptr);
    ~VN48D240PLL() override;

protected:
    // For the sister page, which builds the page itself once its own context is in place.
    VN48D240PLL(int chipKind, QWidget *parent);

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);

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
    void clockoutdiv1_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockoutdiv1_ComboBox", index); }
    void clockoutdiv2_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockoutdiv2_ComboBox", index); }
    void sclk_LineEdit_returnPressed() { SclkReturnPressed(); }
    void sclk_LineEdit_textChanged(QString text) { SclkTextChanged(text); }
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
