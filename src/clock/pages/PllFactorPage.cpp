#include "PllFactorPage.h"

#include "services/MessageService.h"
#include "widgets/CustomComboBox1.h"

#include <QLineEdit>
#include <QVector>

using namespace clockspec;

PllFactorPage::PllFactorPage(int kind, const ClockPageSpec &pageSpec, QWidget *parent)
    : VN48MCUPLL(kind, parent)
{
    spec = &pageSpec;
}

void PllFactorPage::ShowModelFactor(const FactorInput &factor)
{
    if (auto *edit = PartAs<QLineEdit>(factor.edit))
        edit->setText(QLatin1Char(factor.prefix) + QString::number(model.*factor.field));
}

bool PllFactorPage::FitsEveryLimit(const FactorInput &factor, int value)
{
    int ignored = 0;
    const bool own = factor.factor == Factor::Ms ? model.CheckPllMs(value, &ignored)
                                                 : model.CheckPllNs(value, model.pllMs, &ignored);
    if (!own)
        return false;
    // The tree as the value would make it, read as the page judges it, then the model as it was.
    const ClockTreeModel kept = model;
    model.*factor.field = value;
    model.UpdateClockTree();
    const bool fits = LimitBreaks().isEmpty();
    model = kept;
    return fits;
}

int PllFactorPage::CorrectionOf(const FactorInput &factor, int suggested)
{
    // The model's suggestion mends the bound that was broken; the value the page takes is the
    // nearest to it that also keeps every clock within its limit.
    for (int step = 0; step <= factor.high - factor.low; ++step)
        for (const int value : {suggested - step, suggested + step})
            if (value >= factor.low && value <= factor.high && FitsEveryLimit(factor, value))
                return value;
    return -1;
}

bool PllFactorPage::CheckFactor(const FactorInput &factor)
{
    const int value = FactorTextValue(factor);
    if (value < factor.low || value > factor.high) {
        const QLineEdit *edit = PartAs<QLineEdit>(factor.edit);
        ShowError(RangeErrorText(factor.rangeMessage, factor.low, factor.high, edit ? edit->text() : QString(),
                                 nullptr));
        return false;
    }
    int suggested = value;
    const bool fits = factor.factor == Factor::Ms ? model.CheckPllMs(value, &suggested)
                                                  : model.CheckPllNs(value, model.pllMs, &suggested);
    if (fits) {
        model.*factor.field = value;
        return true;
    }
    // A break already asked about is not asked again at every recompute a pin or a peripheral
    // brings (a design's page made and loaded): only once its factors or the PLL's input change,
    // or the user changes something on the page, whose change the refused factor would otherwise
    // leave unshown in silence. Nor while a design's values, the defaults or a reset are being
    // set, nor while questions are held: a mix of old and new values is no design of the user's,
    // and the check once they all stand asks.
    const QString asked = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                              .arg(QLatin1String(factor.edit))
                              .arg(value)
                              .arg(model.pllMs)
                              .arg(model.pllNs)
                              .arg(model.pllFr)
                              .arg(model.pllFp)
                              .arg(model.GetPllInputClock(), 0, 'g', 12);
    // A divider the display selects is the same change: asked once.
    const bool userAsks = UserChangeOnPage() && displaying == 0;
    if ((asked == m_askedBreak && !userAsks) || settingQuietly > 0)
        return false;
    if (questionsHeld > 0) {
        questionHeldBack = true;
        return false;
    }
    m_askedBreak = asked;
    const int correction = CorrectionOf(factor, suggested);
    if (!AskToAdjust(PageText(factor.question)))
        return false;
    if (correction < 0) {
        ShowError(tr("No value from %1 to %2 keeps the PLL and every clock within its limits; %3 stays %4.")
                      .arg(factor.low)
                      .arg(factor.high)
                      .arg(factor.factor == Factor::Ms ? QStringLiteral("pll_ms") : QStringLiteral("pll_ns"))
                      .arg(model.*factor.field));
        return false;
    }
    model.*factor.field = correction;
    ShowModelFactor(factor);
    return true;
}

bool PllFactorPage::ValidateInputs()
{
    factorsRefused = false;
    if (!ValidateHextIfUsed())
        return false;
    if (!Flexible() || !PllInUse()) {
        ForgetAskedBreak();
        return true;
    }
    // In table order: ns is checked against the ms just taken. A factor refused, or a correction
    // not taken, leaves the model's factors as the tree runs on them; the boxes keep what was typed.
    QVector<int> before;
    for (const FactorInput &factor : spec->factors)
        before << model.*factor.field;
    for (const FactorInput &factor : spec->factors) {
        if (CheckFactor(factor))
            continue;
        int at = 0;
        for (const FactorInput &each : spec->factors)
            model.*each.field = before.at(at++);
        factorsRefused = true;
        m_refusedTexts = FactorTexts();
        if (TypedFactorRefused())
            return false;
        m_refusedTexts.clear();
        // Factors that were out of the PLL's ranges before the edit (a design's) still raise the error.
        int ignored = 0;
        return model.CheckPllMs(model.pllMs, &ignored) && model.CheckPllNs(model.pllNs, model.pllMs, &ignored);
    }
    m_refusedTexts.clear();
    ForgetAskedBreak();
    return true;
}

QStringList PllFactorPage::FactorTexts() const
{
    QStringList texts;
    for (const FactorInput &factor : spec->factors) {
        const auto *edit = PartAs<QLineEdit>(factor.edit);
        texts << (edit ? edit->text() : QString());
    }
    return texts;
}

bool PllFactorPage::TypedFactorRefused() const
{
    // Only the texts refused: one typed since is judged as any typed text is.
    if (!Flexible() || !PllInUse() || m_refusedTexts.isEmpty() || m_refusedTexts != FactorTexts())
        return false;
    for (const FactorInput &factor : spec->factors)
        if (PartAs<QLineEdit>(factor.edit) && FactorTextValue(factor) != model.*factor.field)
            return true;
    return false;
}

bool PllFactorPage::ValidateInputsToGenerate()
{
    // A break the user declined to correct is asked about again: generation is refused only after
    // the user has said so, never in silence.
    m_askedBreak.clear();
    return ValidateInputs();
}

void PllFactorPage::ForgetAskedBreak()
{
    // Factors that fit, or a PLL out of use, forget the break asked about; a passing mix of values
    // being set does not.
    if (settingQuietly == 0 && questionsHeld == 0)
        m_askedBreak.clear();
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
    // A design's values, the defaults or a reset: the factors that follow are theirs, and the tree
    // is worked out once they all stand.
    if (settingQuietly > 0)
        return;
    // A refused HEXT text shows again the HEXT the tree runs on, which the switch goes on with.
    ReadHextIfPllFromHext();
    if (!SclkFromPll()) {
        // What else takes the PLL keeps the new mode's factors; the tree shows what they give.
        RecomputeForSclkSource();
        return;
    }
    // The new mode's factors are sought for the system clock the box shows: the one the tree runs
    // at, or one typed since that the page takes. Never the factors the mode had: they were set for
    // another clock, and would show a clock they do not give or ask about a PLL range unasked.
    double wanted = QString::number(model.sclk, 'f', 3).toDouble();
    const auto *box = PartAs<QLineEdit>("sclk_LineEdit");
    if (box && box->text() != QString::number(model.sclk, 'f', 3)) {
        double typed = 0;
        if (ReadSclkInput(typed))
            wanted = typed;
    }
    const bool kept = SeekSclk(wanted);
    SyncPllWidgets();
    UpdateClockDisplay();
    if (!kept)
        TellSclkNotKept(wanted, PartAs<CustomComboBox1>("pllmode_ComboBox"));
}

void PllFactorPage::TellSclkNotKept(double wanted, const CustomComboBox1 *mode)
{
    // The box lists the register's mode names; the message says them in the interface language.
    QString modeName = mode ? mode->currentText().trimmed() : QString();
    if (modeName == QLatin1String("normal"))
        modeName = tr("normal");
    else if (modeName == QLatin1String("flexible"))
        modeName = tr("flexible");
    const QString became = QString::number(model.sclk, 'f', 3);
    const double limit = model.GetMaxSclk();
    // The search stops at the limit: a clock above it is brought down to what the mode gives within it.
    const QString text = wanted > limit
                             ? tr("The system clock cannot stay %1 MHz, above its limit of %2 MHz: with the PLL in "
                                  "%3 mode it is %4 MHz.")
                                   .arg(wanted)
                                   .arg(limit)
                                   .arg(modeName, became)
                             : tr("The system clock cannot be %1 MHz exactly with the PLL in %2 mode; it is %3 MHz.")
                                   .arg(wanted)
                                   .arg(modeName, became);
    MessageService::instance().ask(nullptr, MessageService::Kind::Warning, PageText("Warning"), text,
                                   {{QMessageBox::Ok, PageText("Ok")}});
}

void PllFactorPage::FactorReturnPressed(const char *edit)
{
    const FactorInput *factor = FactorOf(edit);
    if (!factor)
        return;
    const int value = FactorTextValue(*factor);
    if (value < factor->low || value > factor->high) {
        auto *box = PartAs<QLineEdit>(edit);
        ShowError(RangeErrorText(factor->rangeMessage, factor->low, factor->high, box ? box->text() : QString(),
                                 nullptr));
        ShowModelFactor(*factor);
        return;
    }
    if (!ReadHextIfPllFromHext())
        return;
    // A typed factor is asked about, whatever was asked before.
    m_askedBreak.clear();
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
