#pragma once

#include "VN48MCUPLL.h"

class CustomComboBox1;
class QLabel;
class QLineEdit;
class QRadioButton;

// What the clock pages of the PLL-multiplier series (C536E, V536E, C539, C570) decide by their
// selections: when HEXT and the PLL are in use, which recomputation a change needs, the PLL
// input check, the display, and which parts of the tree are enabled. The signals and the slots
// the four pages share are declared here; a page class adds the slots of the widgets only it
// has, and everything else of a page is its tables.
class PllMultiplierPage : public VN48MCUPLL
{
    Q_OBJECT
public:
    // ---- the page contract ----
    bool CheckClockConfig() override;
    void ResetConfig() override;
    void AnnounceDefaults() override;
    void LoadClockConfig(QString designFilePath) override;
    bool SaveClockConfig(QString seriesName, QXmlStreamWriter *writer) override;
    void RetranslateUi() override;
    void SetADC1Enable(bool enable) override { SetAdcEnable(0, enable); }
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }
    void SetUSBEnable(bool enable) override;
    void SetFreeRTOSEnable(bool enable) override;
    void SetClockOutPin(int pin) override;
    void SetHextEnable(bool enable) override;
    void SetHextBypass(bool bypass) override;
    void SetLextEnable(bool enable) override;
    void SetLextBypass(bool bypass) override;

    bool IsAdcEnabled() const { return adcEnabled; }
    int ClockOutPin() const { return clockOutPin; }

    // ---- the page's own operations ----
    bool ReadHextInput(double &out);
    bool ReadSclkInput(double &out);
    bool ValidateHextIfUsed();
    void RecomputeAndShow();
    void RecomputeForSclkSource();
    void SyncPllMultCombo();
    void SyncApbDividerWidgets();
    bool CheckPllInput();
    void UpdateClockDisplay();
    void UpdateClockOutDisplay();
    void UpdateRtcDisplay();
    void UpdateEnabledParts();
    bool HextInUse() const;
    bool PllInUse() const;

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
    // Builds, sets the defaults, connects and starts the tick; the page class calls it from its
    // constructor, once its slots exist.
    void Construct();

    void SetAdcEnable(int index, bool enable);

    // ---- what the page classes' slots run ----
    void RtcSelClicked();
    void HextReturnPressed();
    void HextTextChanged(const QString &text);
    void HextDivChanged(int index);
    void PllHextDivClicked();
    void PllMultChanged(int index);
    void PllRcsClicked();
    void SclkHextToggled(bool checked);
    void SclkPllToggled(bool checked);
    void SclkHickToggled(bool checked);
    void AhbDivChanged(int index);
    void Apb1DivChanged(int index);
    void Apb2DivChanged(int index);
    void SystickDivChanged(int index);
    void AdcDivChanged(int index);
    void UsbDivChanged(int index);
    void HickToUsbToggled();
    void HickToSclkToggled();
    void ClkoutToggled(bool checked);
    void ClockOutDivChanged(int index);
    void SclkReturnPressed();
    void SclkTextChanged(const QString &text);
    void ListButtonClicked(const char *button) { TogglePopup(button); }
    void mousePressEvent(QMouseEvent *event) override;

    double HickOutClock() const override;
    bool PageFlagOf(clockspec::PageFlag flag) const override;
    QString AcceptLoadedText(const clockspec::Setting &setting, const QString &text) override;
    void AfterSettingApplied(const clockspec::Setting &setting, bool reset) override;

private:
    void InitDefaults();
    bool ReadHextIfPllFromHext();
    void ApplyTargetSclk();
    // What item `index` of a combo box stands for.
    double ComboValue(const char *combo, int index) const;
    void UpdateLextPart();
    void UpdateAdcPart();
    void UpdateHextPart();
    void UpdatePllPart();
    void UpdateUsbPart();
    void SetPllSourceRadiosEnable(bool on);
    void SetPllHextDivRadiosEnable(bool on);
    void SetHickToUsbRadiosEnable(bool on);
    void SetHickSelectRadiosEnable(bool on);
    void SetLextInputEnabled(bool on);
    void SetHextInputEnabled(bool on);
    void SetClockOutOptionEnabled(int option, bool on);
    void SetClockOutUsbOptionEnabled(bool on);
    void SetClockOutAdcOptionEnabled(bool on);
    void SetClockOutPartEnabled(bool on);
    void SetSclkInputLook(const char *background, int radius);
    bool Checked(const char *radio) const;
    bool ClkoutChecked(int option) const;
    bool SclkFromHext() const { return Checked("sclkselecthext_RadioButton"); }
    bool SclkFromPll() const { return Checked("sclkselectpll_RadioButton"); }
    bool SclkFromHick() const { return Checked("sclkselecthick_RadioButton"); }
    bool PllFromHext() const { return Checked("pllrcs_RadioButton_0"); }
    bool UsbFromPll() const { return Checked("hicktousb_RadioButton_0"); }

    bool adc1Enabled = false;
    bool adc2Enabled = false;
    bool adc3Enabled = false;
    bool adcEnabled = false;
    int clockOutPin = 0;
};
