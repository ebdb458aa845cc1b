#include "PllFactorPage.h"

#include "widgets/CustomComboBox1.h"

#include <QLineEdit>

using namespace clockspec;

PllFactorPage::PllFactorPage(int kind, const ClockPageSpec &pageSpec, QWidget *parent)
    : VN48MCUPLL(kind, parent)
{
    spec = &pageSpec;
}

bool PllFactorPage::CheckFactor(const FactorInput &factor)
{
    const int value = FactorTextValue(factor);
    if (value < factor.low || value > factor.high) {
        ShowError(PageText(factor.rangeMessage));
        return false;
    }
    int suggested = value;
    const bool fits = factor.factor == Factor::Ms ? model.CheckPllMs(value, &suggested)
                                                  : model.CheckPllNs(value, model.pllMs, &suggested);
    if (fits) {
        model.*factor.field = value;
        return true;
    }
    if (!AskToAdjust(PageText(factor.question)))
        return false;
    model.*factor.field = suggested;
    if (auto *edit = PartAs<QLineEdit>(factor.edit))
        edit->setText(QLatin1Char(factor.prefix) + QString::number(suggested));
    return true;
}

bool PllFactorPage::ValidateInputs()
{
    if (!ValidateHextIfUsed())
        return false;
    if (!Flexible() || !PllInUse())
        return true;
    // In table order: ns is checked against the ms just taken.
    for (const FactorInput &factor : spec->factors)
        if (!CheckFactor(factor))
            return false;
    return true;
}

void PllFactorPage::SyncPllWidgets()
{
    if (Flexible())
        SyncPllFactorWidgets();
    else
        SyncPllMultCombo();
}

void PllFactorPage::SyncPllFactorWidgets()
{
    for (const FactorInput &factor : spec->factors)
        if (auto *edit = PartAs<QLineEdit>(factor.edit))
            edit->setText(QLatin1Char(factor.prefix) + QString::number(model.*factor.field));
    // The post-divider of the page's group: fr, or the P output's fp.
    SyncSettingCombos(&ClockTreeModel::pllFr);
    SyncSettingCombos(&ClockTreeModel::pllFp);
}

void PllFactorPage::PllModeChanged(int index)
{
    model.pllMode = index != 0 ? 1 : 0;
    for (const Setting &setting : spec->settings)
        if (setting.intField == &ClockTreeModel::pllMode)
            ApplyLayout(setting.control, model.pllMode);
    // The typed system clock is sought again with the mode's factors.
    if (!ReadHextIfPllFromHext())
        return;
    double target = 0;
    if (ReadSclkInput(target)) {
        model.sclk = target;
        RecomputeForSclkSource();
    } else if (spec->refusedSwitchRecomputes) {
        // Refused (the box showed an output beyond the limit): the tree is still shown as the
        // new mode computes it, not as the mode just left.
        RecomputeAndShow();
    }
}

void PllFactorPage::FactorReturnPressed(const char *edit)
{
    const FactorInput *factor = FactorOf(edit);
    if (!factor)
        return;
    const int value = FactorTextValue(*factor);
    if (value < factor->low || value > factor->high) {
        ShowError(PageText(factor->rangeMessage));
        return;
    }
    if (!ReadHextIfPllFromHext())
        return;
    RecomputeAndShow();
    if (auto *box = PartAs<QLineEdit>(edit))
        FactorTextChanged(edit, box->text());
}

void PllFactorPage::FactorTextChanged(const char *edit, const QString &text)
{
    if (const FactorInput *factor = FactorOf(edit))
        ShowPrefixedNumber(PartAs<QLineEdit>(edit), text, QLatin1Char(factor->prefix), model.*factor->field,
                           factor->low, factor->high);
}

void PllFactorPage::PllFrChanged(int index)
{
    if (!ReadHextIfPllFromHext())
        return;
    model.pllFr = int(ComboValue("pllfr_ComboBox", index));
    RecomputeAndShow();
}

void PllFactorPage::PllFpChanged(int index)
{
    if (!ReadHextIfPllFromHext())
        return;
    model.pllFp = int(ComboValue("pllfp_ComboBox", index));
    RecomputeAndShow();
}
