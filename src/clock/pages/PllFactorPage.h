#pragma once

#include "VN48MCUPLL.h"

// The clock pages whose PLL runs either as a multiplier (normal mode) or with the prefixed
// factors ms, ns and fr (flexible mode), the mode switching the PLL block between two layouts
// of its tables: what their PLL block adds to the base's rules, and the slots of its widgets. A
// page class is a row (CLOCK_PAGE_CLASS) with the signals beyond the two every page sends.
class PllFactorPage : public VN48MCUPLL
{
    Q_OBJECT
public:
    // In flexible mode while the PLL is in use, the typed factors too: a factor out of its range
    // is refused, one that breaks the PLL's input or VCO range is offered the model's correction.
    bool ValidateInputs() override;
    bool TypedFactorRefused() const override;
    bool ValidateInputsToGenerate() override;
    // The multiplier in normal mode, the factor boxes and fr in flexible mode.
    void SyncPllWidgets() override;
    void SyncPllFactorWidgets();
    bool Flexible() const { return model.pllMode != 0; }

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);

public slots:
    void pllmode_ComboBox_currentIndexChanged(int index) { PllModeChanged(index); }
    void pllms_LineEdit_returnPressed() { FactorReturnPressed("pllms_LineEdit"); }
    void pllms_LineEdit_textChanged(QString text) { FactorTextChanged("pllms_LineEdit", text); }
    void pllns_LineEdit_returnPressed() { FactorReturnPressed("pllns_LineEdit"); }
    void pllns_LineEdit_textChanged(QString text) { FactorTextChanged("pllns_LineEdit", text); }
    void pllfr_ComboBox_currentIndexChanged(int index) { PllFrChanged(index); }
    void pllfp_ComboBox_currentIndexChanged(int index) { PllFpChanged(index); }
    // The system clock's HEXT divider (the PLL-multiplier pages' hextdiv is the PLL's predivider).
    void hextdiv_ComboBox_currentIndexChanged(int index) { SettingComboChanged("sclkhextdiv_ComboBox", index); }

protected:
    PllFactorPage(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent);

    // ---- what the page classes' slots run ----
    void PllModeChanged(int index);
    void FactorReturnPressed(const char *edit);
    void FactorTextChanged(const char *edit, const QString &text);
    void PllFrChanged(int index);
    // The P output's post-divider of the M/N/FP/FU pages.
    void PllFpChanged(int index);

private:
    // Takes the typed factor into the model: false when it is out of its range (said), or breaks
    // the PLL's input or VCO range and the offered correction, which keeps every clock within its
    // limit, is not taken.
    bool CheckFactor(const clockspec::FactorInput &factor);
    void ShowModelFactor(const clockspec::FactorInput &factor);
    // The PLL's own range and every clock's limit hold with that value of the factor.
    bool FitsEveryLimit(const clockspec::FactorInput &factor, int value);
    // The value nearest the model's suggestion that fits every limit; -1 when none does.
    int CorrectionOf(const clockspec::FactorInput &factor, int suggested);

    void ForgetAskedBreak();
    // A mode switch could not keep the system clock wanted: said once, with the clock it became.
    void TellSclkNotKept(double wanted, const CustomComboBox1 *mode);

    // The factor, its value, the PLL's factors and input last asked about without a correction
    // taken; empty once the factors fit.
    QString m_askedBreak;
    // The factor boxes' texts when a typed factor was last refused; empty once the factors are taken.
    QStringList m_refusedTexts;
    QStringList FactorTexts() const;
};
