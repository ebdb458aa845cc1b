#pragma once

#include "ClockKindProfile.h"

#include <QString>

class ClockTreeModel;

// Turns the "[#clock_config]" section of a configuration-source template into the clock setup of one
// clock model, regenerates the comment block above the clock function and fills the clock-output
// functions. Reads the model only; works on the text it is given.
class ClockConfigWriter
{
public:
    explicit ClockConfigWriter(const ClockTreeModel &model);

    // Fills "[#clock_config]" and the clock-output sections of a configuration source. When the step
    // chain fails the clock section stays as the template had it and the result is false.
    bool GenerateClockConfig(QString &text) const;
    // Keeps or drops the clock-output declaration and call in the header and main.c.
    bool GenerateClkoutFunction(QString &text) const;

    // The comment block from "* @brief" to "* @retval none", without a final newline.
    QString ClockComment() const;
    bool WriteClockComment(QString &text) const;
    bool FillClkoutFunction(QString &text) const;
    bool FillClkout1Function(QString &text) const;
    bool FillClkout2Function(QString &text) const;

    // Writes a frequency in MHz as whole Hz, through its three-decimal text ("240000000").
    static QString FormatHz(double mhz);

private:
    bool RunStep(ClockStep step, QString &text) const;
    bool EnableLext(QString &text) const;
    bool EnableHextDiv(QString &text) const;
    bool EnablePll(QString &text) const;
    void PllMultiplierStep(QString &body) const;
    void PllFactorStep(QString &body) const;
    void PlluDividerStep(QString &body) const;
    void PllUsbOutputStep(QString &body) const;
    bool AutoStepMode(QString &text) const;
    bool HextSysclock(QString &text) const;
    bool HickSysclock(QString &text) const;
    bool AhbStep(QString &text) const;
    bool PllUsesPlluForCan() const;
    void SystemClockLines(QString *formula, QString *source) const;

    const ClockTreeModel &m_model;
    const ClockKindProfile &m_profile;
};
