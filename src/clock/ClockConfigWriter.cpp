/*
 * Fills in the clock setup and clock-output code of a template text so that it matches a clock
 * tree model. GenerateClockConfig works inside the "clock_config" section, running the steps the
 * series profile lists, in the profile's order and on one shared text, so each step sees what the
 * earlier ones left. A step keeps or drops a tagged section, rewrites the arguments of a sample
 * call, or does both. After that the clock-output sections of the whole text are filled, one or
 * two of them depending on the profile. The methods change the caller's string in place and report
 * a section or sample they need and cannot find as false; the model and profile are only read.
 */
#include "ClockConfigWriter.h"

#include "ClockTreeModel.h"
#include "text/TemplateText.h"

#include <QRegExp>
#include <QStringList>
#include <QVector>

#include <cmath>

namespace {

// Sample calls of the clock templates; capture 1 is the old argument list, the ";" is optional.
const QString kLdoCall = QStringLiteral(R"re(pwc_ldo_output_voltage_set\((\s*\w+)\);{,1})re");
const QString kFlashPsrCall = QStringLiteral(R"re(flash_psr_set\((\s*\w+)\);{,1})re");
const QString kFlashClockDivCall = QStringLiteral(R"re(flash_clock_divider_set\((\s*\w+)\);{,1})re");
const QString kAhbCall = QStringLiteral(R"re(crm_ahb_div_set\((\s*\w+)\);{,1})re");
const QString kApb1Call = QStringLiteral(R"re(crm_apb1_div_set\((\s*\w+)\);{,1})re");
const QString kApb2Call = QStringLiteral(R"re(crm_apb2_div_set\((\s*\w+)\);{,1})re");
const QString kApb3Call = QStringLiteral(R"re(crm_apb3_div_set\((\s*\w+)\);{,1})re");
const QString kHextClockDivCall = QStringLiteral(R"re(crm_hext_clock_div_set\((\w+)\);{,1})re");
const QString kHextSclkDivCall = QStringLiteral(R"re(crm_hext_sclk_div_set\((\w+)\);{,1})re");
const QString kHickSclkDivCall = QStringLiteral(R"re(crm_hick_sclk_div_set\((\w+)\);{,1})re");
// The three crm_pll_config patterns are told apart by argument count: this one needs three words,
// the next two, the one after four with plain digits in second and third place. A call already
// rewritten in one form is therefore not caught by the pattern of another.
const QString kPllMultRangeCall = QStringLiteral(R"re(crm_pll_config\((\w+, \s*\w+, \s*\w+)\);{,1})re");
const QString kPllMultCall = QStringLiteral(R"re(crm_pll_config\((\w+, \s*\w+)\);{,1})re");
const QString kPllFactorCall = QStringLiteral(R"re(crm_pll_config\((\w+, \s*\d+, \s*\d+,\s*\w+)\);{,1})re");
const QString kPllFactor2Call = QStringLiteral(R"re(crm_pll_config2\((\w+, \s*\d+, \s*\d+,\s*\w+)\);{,1})re");
const QString kPlluDivCall = QStringLiteral(R"re(crm_pllu_div_set\((\w+)\);{,1})re");

// From here on the samples belong mostly to the clock-output functions. The two-word and
// three-word patterns accept any spacing after the commas, while the replacement is written with
// one space.
const QString kPeriphClockCall = QStringLiteral(R"re(crm_periph_clock_enable\((\w+,\s*\w+)\);{,1})re");
const QString kGpioPinsField = QStringLiteral(R"re(gpio_init_struct.gpio_pins\s*=\s*\w+;{,1})re");
const QString kGpioInitCall = QStringLiteral(R"re(gpio_init\((\w+,\s*\&\w+)\);{,1})re");
const QString kPinMuxCall = QStringLiteral(R"re(gpio_pin_mux_config\((\w+,\s*\w+,\s*\w+)\);{,1})re");
const QString kClockOutCall = QStringLiteral(R"re(crm_clock_out_set\((\w+)\);{,1})re");
const QString kClockOut1Call = QStringLiteral(R"re(crm_clock_out1_set\((\w+)\);{,1})re");
const QString kClockOut2Call = QStringLiteral(R"re(crm_clock_out2_set\((\w+)\);{,1})re");
// The crm_clkout_div_set samples differ by argument count too: one word for a plain divider, two
// for a split divider, three when the output index comes first. The profile decides which one is
// looked for.
const QString kClkoutDivCall = QStringLiteral(R"re(crm_clkout_div_set\((\w+)\);{,1})re");
const QString kClkoutDiv2ArgCall = QStringLiteral(R"re(crm_clkout_div_set\((\w+,\s*\w+)\);{,1})re");
const QString kClkoutDiv3ArgCall = QStringLiteral(R"re(crm_clkout_div_set\((\w+,\s*\w+,\s*\w+)\);{,1})re");

// The middle part has to run across line breaks, because the comment block covers several lines.
// ClockComment begins and ends with the same two phrases, so a block it wrote is matched by this
// pattern again.
const QString kCommentPattern = QStringLiteral(R"re(\* @brief  system clock config program(.+)\* @retval none)re");

// Builds a finished statement, for example name "gpio_init" with "A" and "B" gives "gpio_init(A,
// B);". It brings its own semicolon, and the patterns take in an optional one, so a sample with or
// without it ends up with exactly one.
QString call(const QString &name, const QStringList &args)
{
    return name + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QStringLiteral(");");
}

// Rewrites every call matching pattern; false when there is none.
bool rewrite(QString &text, const QString &pattern, const QString &name, const QStringList &args)
{
    return ReplaceAllMatches(text, pattern, call(name, args)) > 0;
}

// A sample pattern with its finished replacement text. The replacement is worked out when the list
// is built, not when it is applied.
struct Rewrite {
    QString pattern;
    QString replacement;
};

// Each rewrite needs its sample somewhere in whole; the rewrites themselves apply to body only.
bool applyRewrites(const QString &whole, QString &body, const QVector<Rewrite> &rewrites)
{
    // All samples are checked before the first replacement, so a missing one returns false with
    // body unchanged.
    for (const Rewrite &r : rewrites)
        if (!FirstMatch(whole, r.pattern, nullptr))
            return false;
    for (const Rewrite &r : rewrites)
        ReplaceAllMatches(body, r.pattern, r.replacement);
    // The replacement counts are not looked at: a sample found in whole but not in body still
    // counts as success and simply changes nothing here.
    return true;
}

// A clock-output section: dropped without a pin, otherwise filled by the rewrites (each needing its sample
// somewhere in the whole text). False when the section or a sample is missing.
bool fillClkoutSection(QString &text, const QString &tag, int pin, const QVector<Rewrite> &rewrites)
{
    // Tested before the pin, so a template without the section is a failure even when no output is
    // wanted.
    if (!SectionBody(text, tag, nullptr))
        return false;
    if (pin == 0)
        return ReplaceSection(text, tag, false);
    // Keeps the text as it was before filling, since text itself is being changed while the
    // callback searches for the samples.
    const QString whole = text;
    return FillSection(text, tag, [&](QString &body) { return applyRewrites(whole, body, rewrites); });
}

// Both prefixes put the "=" in the same column as commentLine does: 12 characters of lead, 19 of
// label and 3 spaces make 34, as do the 14 of lead and the 20 of padded name there. Change the
// widths together.
const QString kFormulaPrefix = QStringLiteral("  *         system clock (sclk)   = ");
const QString kSourcePrefix = QStringLiteral("  *         system clock source   = ");

QString commentLine(const QString &name, const QString &value)
{
    // A name longer than 20 characters is not cut, it only pushes the "=" to the right.
    return QStringLiteral("  *         - ") + name.leftJustified(20) + QStringLiteral("= ") + value;
}

} // namespace

ClockConfigWriter::ClockConfigWriter(const ClockTreeModel &model)
    : m_model(model)
    , m_profile(model.Profile())
{
}

// Turns MHz into a whole number of Hz, rounded to the nearest kHz. 0.5 becomes "0.500", then
// "0500", then 500, and is written 500000.
QString ClockConfigWriter::FormatHz(double mhz)
{
    // Infinite, NaN and huge values are written as 0. The bound also keeps the product below in
    // range: 1.0e9 MHz is 10^12 kHz, and times 1000 that is 10^15, which fits 64 bits.
    if (!std::isfinite(mhz) || std::fabs(mhz) > 1.0e9)
        return QStringLiteral("0");
    // Through the three-decimal text, so 33.3333 MHz is written 33333000 and never 33332000.
    QString khz = QString::number(mhz, 'f', 3);
    // Removing the point multiplies by 1000 without any floating-point step. It relies on exactly
    // three decimals above and on QString::number writing a point whatever the locale.
    khz.remove(QLatin1Char('.'));
    return QString::number(khz.toLongLong() * 1000);
}

// ---- clock configuration function -------------------------------------------------------------------

bool ClockConfigWriter::GenerateClockConfig(QString &text) const
{
    // The first step that fails ends the run and makes the fill fail, so the steps after it are
    // not tried.
    const bool filled = FillSection(text, QStringLiteral("clock_config"), [this](QString &work) {
        for (int i = 0; i < m_profile.stepCount; ++i)
            if (!RunStep(m_profile.steps[i], work))
                return false;
        return true;
    });
    if (!filled)
        return false;
    // The output sections lie outside clock_config and are searched for in the whole text. A false
    // from here comes after clock_config has been filled, so the caller must not take the text as
    // untouched.
    if (m_profile.dualClkout)
        return FillClkout1Function(text) && FillClkout2Function(text);
    return FillClkoutFunction(text);
}

// Carries out one step on the body of the clock_config section. Where a step joins two actions
// with &&, the section is settled first and the call is rewritten only if that worked.
bool ClockConfigWriter::RunStep(ClockStep step, QString &text) const
{
    const ClockTreeModel &m = m_model;
    switch (step) {
    case ClockStep::FlashPsr:
        return ReplaceSection(text, QStringLiteral("flash psr"), true)
               && rewrite(text, kFlashPsrCall, QStringLiteral("flash_psr_set"), {m.GetFlashWaitCycle()});
    case ClockStep::Ldo:
        return rewrite(text, kLdoCall, QStringLiteral("pwc_ldo_output_voltage_set"), {m.GetLdoOutputVoltage()});
    case ClockStep::EnableLext:
        return EnableLext(text);
    case ClockStep::EnableLick:
        // Kept whatever the model holds, like "enable hick" below; ClockComment accordingly
        // reports lick and hick as on without asking.
        return ReplaceSection(text, QStringLiteral("enable lick"), true);
    case ClockStep::EnableHext:
        return ReplaceSection(text, QStringLiteral("enable hext"), m.hextEnabled);
    case ClockStep::HextBypass:
        // A bypass flag still set in the model has no effect while hext is off.
        return ReplaceSection(text, QStringLiteral("hext bypass"), m.hextEnabled && m.hextBypass);
    case ClockStep::EnableHick:
        return ReplaceSection(text, QStringLiteral("enable hick"), true);
    case ClockStep::EnableHextDiv:
        return EnableHextDiv(text);
    case ClockStep::EnablePll:
        return EnablePll(text);
    case ClockStep::AutoStepMode:
        return AutoStepMode(text);
    case ClockStep::PllSysclock:
        // sclkSelect is 0 for hext, 1 for the PLL and 2 for hick. The three sysclock steps each
        // test their own value, so a profile that lists all three keeps one of the sections and
        // drops the other two.
        return ReplaceSection(text, QStringLiteral("pll sysclock"), m.sclkSelect == 1);
    case ClockStep::HextSysclock:
        return HextSysclock(text);
    case ClockStep::HickSysclock:
        return HickSysclock(text);
    case ClockStep::Ahb:
        return AhbStep(text);
    case ClockStep::Apb1:
        return rewrite(text, kApb1Call, QStringLiteral("crm_apb1_div_set"), {m.GetAPB1Div()});
    case ClockStep::Apb2:
        return rewrite(text, kApb2Call, QStringLiteral("crm_apb2_div_set"), {m.GetAPB2Div()});
    case ClockStep::Apb3:
        return rewrite(text, kApb3Call, QStringLiteral("crm_apb3_div_set"), {m.GetAPB3Div()});
    case ClockStep::FlashClockDiv:
        return rewrite(text, kFlashClockDivCall, QStringLiteral("flash_clock_divider_set"), {m.GetFlashClockDiv()});
    case ClockStep::Comment:
        return WriteClockComment(text);
    }
    // Reached only for a step value that has no case above; it fails the whole generation instead
    // of passing over the step.
    return false;
}

bool ClockConfigWriter::EnableLext(QString &text) const
{
    // Dropping the outer section takes the "lext bypass" section inside it along, so the bypass
    // needs settling only when lext stays.
    if (!m_model.lextEnabled)
        return ReplaceSection(text, QStringLiteral("enable lext"), false);
    const bool bypass = m_model.lextBypass;
    return FillSection(text, QStringLiteral("enable lext"),
                       [bypass](QString &body) { return ReplaceSection(body, QStringLiteral("lext bypass"), bypass); });
}

bool ClockConfigWriter::EnableHextDiv(QString &text) const
{
    // The divider matters only when the PLL is fed through it. When the section stays, its call
    // must be found as well, otherwise the step fails.
    if (!m_model.IsPllFromHextDiv())
        return ReplaceSection(text, QStringLiteral("enable hextdiv"), false);
    return ReplaceSection(text, QStringLiteral("enable hextdiv"), true)
           && rewrite(text, kHextClockDivCall, QStringLiteral("crm_hext_clock_div_set"), {m_model.GetHextDiv()});
}

bool ClockConfigWriter::EnablePll(QString &text) const
{
    if (!m_model.IsPllUsed())
        return ReplaceSection(text, QStringLiteral("enable pll"), false);
    // The callback returns true whatever the four steps find, so only the "enable pll" section
    // itself can make this fail.
    return FillSection(text, QStringLiteral("enable pll"), [this](QString &body) {
        // A template of another series may lack some of these calls; the PLL block is kept regardless.
        PllMultiplierStep(body);
        PllFactorStep(body);
        PlluDividerStep(body);
        PllUsbOutputStep(body);
        return true;
    });
}

// Writes the source and multiplier form of the PLL call. The Multiplier group has one call with an
// output range; the Mode group and halved PLLs have a "pll normal" section, kept for pllMode 0 and
// dropped otherwise. Other profiles are left alone.
void ClockConfigWriter::PllMultiplierStep(QString &body) const
{
    const ClockTreeModel &m = m_model;
    if (m_profile.group == PllGroup::Multiplier) {
        rewrite(body, kPllMultRangeCall, QStringLiteral("crm_pll_config"),
                {m.GetPllSource(), m.GetPllMult(), m.GetPllOutputRange()});
    } else if (m_profile.group == PllGroup::Mode || m_profile.halvedPll) {
        if (m.pllMode != 0) {
            ReplaceSection(body, QStringLiteral("pll normal"), false);
        } else {
            const QStringList args = {m.GetPllSource(), m.GetPllMult()};
            // The rewrite is confined to the inner section, so a two-argument crm_pll_config
            // elsewhere in the PLL block keeps its arguments.
            FillSection(body, QStringLiteral("pll normal"), [&args](QString &inner) {
                return rewrite(inner, kPllMultCall, QStringLiteral("crm_pll_config"), args);
            });
        }
    }
}

// Writes the factor form of the PLL call, the counterpart of PllMultiplierStep. In the Mode group
// pllMode 0 leaves "pll normal", 1 leaves "pll flexible", and any other value drops both.
void ClockConfigWriter::PllFactorStep(QString &body) const
{
    const ClockTreeModel &m = m_model;
    switch (m_profile.group) {
    case PllGroup::Mode:
        if (m.pllMode != 1) {
            ReplaceSection(body, QStringLiteral("pll flexible"), false);
        } else {
            const QStringList args = {m.GetPllSource(), m.GetPllNs(), m.GetPllMs(), m.GetPllFr()};
            FillSection(body, QStringLiteral("pll flexible"), [&args](QString &inner) {
                return rewrite(inner, kPllFactor2Call, QStringLiteral("crm_pll_config2"), args);
            });
        }
        break;
    // This group and the next use the same four-argument call and differ in the last argument
    // alone: fp here, fr there.
    case PllGroup::MnFpFu:
        rewrite(body, kPllFactorCall, QStringLiteral("crm_pll_config"),
                {m.GetPllSource(), m.GetPllNs(), m.GetPllMs(), m.GetPllFp()});
        break;
    case PllGroup::MnFr:
        rewrite(body, kPllFactorCall, QStringLiteral("crm_pll_config"),
                {m.GetPllSource(), m.GetPllNs(), m.GetPllMs(), m.GetPllFr()});
        break;
    default:
        break;
    }
}

// Looks at the clock selects alone, not at whether a CAN is enabled; PllUsbOutputStep asks for
// both. So a disabled CAN with select 1 still gets the divider written but does not keep the
// output section.
bool ClockConfigWriter::PllUsesPlluForCan() const
{
    const ClockTreeModel &m = m_model;
    return m_profile.canUsesPllu && (m.can1ClockSelect == 1 || m.can2ClockSelect == 1 || m.can3ClockSelect == 1);
}

void ClockConfigWriter::PlluDividerStep(QString &body) const
{
    if (!m_profile.isFpFu())
        return;
    const ClockTreeModel &m = m_model;
    const bool usbFromPll = m.usbEnabled && m.hickToUsb == 0;
    // When neither USB nor a CAN takes this clock, the divider in the template stays as it is.
    if (usbFromPll || PllUsesPlluForCan())
        rewrite(body, kPlluDivCall, QStringLiteral("crm_pllu_div_set"), {m.GetPllFu()});
}

void ClockConfigWriter::PllUsbOutputStep(QString &body) const
{
    if (!m_profile.isFpFu())
        return;
    const ClockTreeModel &m = m_model;
    // USB counts as a user of the PLL only while hickToUsb is 0; any other value means it is
    // clocked from elsewhere.
    bool keep = m.usbEnabled && m.hickToUsb == 0;
    if (m_profile.canUsesPllu)
        keep = keep || (m.can1Enabled && m.can1ClockSelect == 1) || (m.can2Enabled && m.can2ClockSelect == 1)
               || (m.can3Enabled && m.can3ClockSelect == 1);
    ReplaceSection(body, QStringLiteral("pll usbclk"), keep);
}

bool ClockConfigWriter::AutoStepMode(QString &text) const
{
    // The limit is strict and in MHz: at 108 both sections go, at 109 both stay. They share one
    // flag so that the mode is never switched on without the part that switches it off, or the
    // reverse.
    const bool keep = m_model.sclk > 108;
    return ReplaceSection(text, QStringLiteral("enable auto step mode"), keep)
           && ReplaceSection(text, QStringLiteral("disable auto step mode"), keep);
}

bool ClockConfigWriter::HextSysclock(QString &text) const
{
    if (m_model.sclkSelect != 0)
        return ReplaceSection(text, QStringLiteral("hext sysclock"), false);
    // Without system clock dividers the section has no argument to fill in and is kept as it
    // stands.
    if (!m_profile.sclkDividers)
        return ReplaceSection(text, QStringLiteral("hext sysclock"), true);
    const QString div = m_model.GetHextSclkDiv();
    return FillSection(text, QStringLiteral("hext sysclock"), [&div](QString &body) {
        // The result is ignored, so a section without the divider call is kept and is no failure.
        rewrite(body, kHextSclkDivCall, QStringLiteral("crm_hext_sclk_div_set"), {div});
        return true;
    });
}

bool ClockConfigWriter::HickSysclock(QString &text) const
{
    if (m_model.sclkSelect != 2)
        return ReplaceSection(text, QStringLiteral("hick sysclock"), false);
    const bool hick48 = m_model.hickToSclk == 1;
    const bool dividers = m_profile.sclkDividers;
    const QString div = m_model.GetHickSclkDiv();
    return FillSection(text, QStringLiteral("hick sysclock"), [&](QString &body) {
        // The inner "hick48" choice must succeed, while a missing divider call further down is
        // tolerated.
        if (!ReplaceSection(body, QStringLiteral("hick48"), hick48))
            return false;
        if (dividers)
            rewrite(body, kHickSclkDivCall, QStringLiteral("crm_hick_sclk_div_set"), {div});
        return true;
    });
}

bool ClockConfigWriter::AhbStep(QString &text) const
{
    // Only the last call is the bus setting; earlier ones belong to the clock switch sequence.
    QRegExp rx(kAhbCall);
    // "Last" is judged on the text as the earlier steps left it, so where this step stands in the
    // profile's order can matter.
    const int pos = rx.lastIndexIn(text);
    if (pos < 0)
        return false;
    // The tail starts at the last match and so holds just that one call, which lets the
    // replace-all helper change it alone. With calls at 100 and 400, the text up to 400 is put
    // back unchanged.
    QString tail = text.mid(pos);
    rewrite(tail, kAhbCall, QStringLiteral("crm_ahb_div_set"), {m_model.GetAHBDiv()});
    text = text.left(pos) + tail;
    return true;
}

// ---- comment block ----------------------------------------------------------------------------------

void ClockConfigWriter::SystemClockLines(QString *formula, QString *source) const
{
    const ClockTreeModel &m = m_model;
    const QString hextValue = QStringLiteral("HEXT_VALUE");
    const QString hickValue = QStringLiteral("HICK_VALUE");
    // The bracket is left open on purpose; the hick branch closes it after adding the divider, if
    // any. With hick 48 and divider 4 the result is "(hick 48 / 4)", without dividers "(hick 48)".
    const QString hick8or48 = m.hickToSclk != 0 ? QStringLiteral("(hick 48") : QStringLiteral("(hick 8");

    if (m.sclkSelect == 1) {
        if (m.pllSource != 0) {
            *source = hickValue;
            // For example, a profile with isMn() true and isFpFu() false gives "(hick / 6 *
            // pll_ns)/(pll_ms * pll_fr)". The names stay symbolic because ClockComment lists their
            // values further down.
            if (m.pllMode != 0)
                *formula = QStringLiteral("(hick / %1 * pll_ns)/(pll_ms * %2)")
                               .arg(m_profile.isMn() ? 6 : 12)
                               .arg(m_profile.isFpFu() ? QStringLiteral("pll_fp") : QStringLiteral("pll_fr"));
            else
                *formula = QStringLiteral("hick / 12 * pll_mult");
            return;
        }
        *source = hextValue;
        // The order of the tests decides: pllMode 0 comes first, then the hext divider, then the
        // profile. With hextDiv 2, mode 0 gives "hext / 2 * pll_mult".
        if (m.pllMode == 0)
            *formula = m.IsPllFromHextDiv() ? QStringLiteral("hext / %1 * pll_mult").arg(m.hextDiv)
                                            : QStringLiteral("hext * pll_mult");
        else if (m.IsPllFromHextDiv())
            *formula = QStringLiteral("(hext / %1 * pll_ns)/(pll_ms * pll_fr)").arg(m.hextDiv);
        else if (m_profile.halvedPll)
            *formula = QStringLiteral("(hext * pll_ns)/(pll_ms * pll_fr) / 2");
        else if (m_profile.isFpFu())
            *formula = QStringLiteral("(hext * pll_ns)/(pll_ms * pll_fp)");
        else
            *formula = QStringLiteral("(hext * pll_ns)/(pll_ms * pll_fr)");
        return;
    }
    const bool dividers = m.pllMode != 0 && m_profile.sclkDividers;
    if (m.sclkSelect == 2) {
        *source = QStringLiteral("hick");
        *formula = dividers ? hick8or48 + QStringLiteral(" / %1)").arg(m.sclkHickDiv) : hick8or48 + QLatin1Char(')');
        return;
    }
    *source = QStringLiteral("hext");
    *formula = dividers ? QStringLiteral("(hext / %1)").arg(m.sclkHextDiv) : QStringLiteral("(hext)");
}

QString ClockConfigWriter::ClockComment() const
{
    const ClockTreeModel &m = m_model;
    const QString on = QStringLiteral("on");
    const QString off = QStringLiteral("off");
    QStringList lines;
    // This line has no indent, unlike the rest, because the match starts at the asterisk and the
    // spaces before it stay in the template.
    lines << QStringLiteral("* @brief  system clock config program");
    lines << QStringLiteral("  * @note   the system clock is configured as follow:");

    QString formula;
    QString source;
    SystemClockLines(&formula, &source);
    lines << kFormulaPrefix + formula << kSourcePrefix + source;

    if (m.pllMode == 1) {
        lines << commentLine(QStringLiteral("lick"), on);
        lines << commentLine(QStringLiteral("lext"), m.lextEnabled ? on : off);
        lines << commentLine(QStringLiteral("hick"), on);
        lines << commentLine(QStringLiteral("hext"), m.hextEnabled ? on : off);
    }
    if (m.hextEnabled)
        lines << commentLine(QStringLiteral("hext"), QStringLiteral("HEXT_VALUE"));

    // Clock values are in MHz in the model and are written in Hz, so a sclk of 108 appears as
    // 108000000; dividers are written as plain numbers.
    lines << commentLine(QStringLiteral("sclk"), FormatHz(m.sclk));
    lines << commentLine(QStringLiteral("ahbdiv"), QString::number(m.ahbDiv));
    lines << commentLine(QStringLiteral("ahbclk"), FormatHz(m.ahbClock));
    lines << commentLine(QStringLiteral("apb1div"), QString::number(m.apb1Div));
    lines << commentLine(QStringLiteral("apb1clk"), FormatHz(m.apb1Clock));
    lines << commentLine(QStringLiteral("apb2div"), QString::number(m.apb2Div));
    lines << commentLine(QStringLiteral("apb2clk"), FormatHz(m.apb2Clock));
    if (m_profile.hasApb3) {
        lines << commentLine(QStringLiteral("apb3div"), QString::number(m.apb3Div));
        lines << commentLine(QStringLiteral("apb3clk"), FormatHz(m.apb3Clock));
    }

    if (m.IsPllUsed()) {
        // Mode 1 lists the factors and mode 0 the multiplier, matching the names used in the
        // formula line. Any other mode adds nothing here.
        if (m.pllMode == 1) {
            lines << commentLine(QStringLiteral("pll_ns"), QString::number(m.pllNs));
            lines << commentLine(QStringLiteral("pll_ms"), QString::number(m.pllMs));
            if (m_profile.isFpFu())
                lines << commentLine(QStringLiteral("pll_fp"), QString::number(m.pllFp));
            else
                lines << commentLine(QStringLiteral("pll_fr"), QString::number(m.pllFr));
        } else if (m.pllMode == 0) {
            lines << commentLine(QStringLiteral("pll_mult"), QString::number(m.pllMult));
            // The Mode group's call has no range argument, so no range is shown for it. A PLL
            // clock of exactly 72 falls under LE72MHZ.
            if (m_profile.group != PllGroup::Mode)
                lines << commentLine(QStringLiteral("pll_range"),
                                     m.pllClock > 72 ? QStringLiteral("GT72MHZ (greater than 72 mhz)")
                                                     : QStringLiteral("LE72MHZ (less than 72 mhz or equal to 72 mhz)"));
        }
    }

    if (m_profile.flashCommentLine)
        lines << commentLine(QStringLiteral("flash_wtcyc"), QStringLiteral("%1 cycle").arg(m.FlashWaitCycles()));

    lines << QStringLiteral("  * @param  none");
    lines << QStringLiteral("  * @retval none");
    return lines.join(QLatin1Char('\n'));
}

// The block is looked for inside the clock_config body, as this runs as one of the steps. If a
// profile lists the step and the block is not there, the whole generation fails.
bool ClockConfigWriter::WriteClockComment(QString &text) const
{
    return ReplaceAllMatches(text, kCommentPattern, ClockComment()) > 0;
}

// ---- clock-output functions -------------------------------------------------------------------------

bool ClockConfigWriter::FillClkoutFunction(QString &text) const
{
    const ClockTreeModel &m = m_model;
    // The list is built before the pin is looked at, so the model's getters are called with pin 0
    // too and must cope with that.
    QVector<Rewrite> rewrites = {
        {kPeriphClockCall, call(QStringLiteral("crm_periph_clock_enable"), {m.GetClkoutPortClock(), QStringLiteral("TRUE")})},
        {kGpioPinsField, QStringLiteral("gpio_init_struct.gpio_pins = ") + m.GetClkoutPins() + QLatin1Char(';')},
        {kGpioInitCall, call(QStringLiteral("gpio_init"), {m.GetClkoutPort(), QStringLiteral("&gpio_init_struct")})},
    };
    // Added only where the profile has this call, because every entry of the list must have a
    // sample in the template, or the section fails.
    if (m_profile.clkoutMuxConfig)
        rewrites.append({kPinMuxCall, call(QStringLiteral("gpio_pin_mux_config"),
                                           {m.GetClkoutPort(), m.GetClkoutPinSource(), m.GetClkoutMux()})});
    rewrites.append({kClockOutCall, call(QStringLiteral("crm_clock_out_set"), {m.GetClkoutSource()})});
    // Picks the two-argument or the one-argument divider sample; the other form is neither
    // required nor changed.
    if (m_profile.sclkDividers)
        rewrites.append({kClkoutDiv2ArgCall, call(QStringLiteral("crm_clkout_div_set"),
                                                  {m.GetClkoutDiv1(m.clkoutDiv1), m.GetClkoutDiv2(m.clkoutDiv2)})});
    else
        rewrites.append({kClkoutDivCall, call(QStringLiteral("crm_clkout_div_set"), {m.GetClkoutDiv(m.clkoutDiv)})});
    return fillClkoutSection(text, QStringLiteral("clkout function"), m.clkoutPin, rewrites);
}

bool ClockConfigWriter::FillClkout1Function(QString &text) const
{
    const ClockTreeModel &m = m_model;
    const QVector<Rewrite> rewrites = {
        {kPeriphClockCall, call(QStringLiteral("crm_periph_clock_enable"), {m.GetClkout1PortClock(), QStringLiteral("TRUE")})},
        {kGpioPinsField, QStringLiteral("gpio_init_struct.gpio_pins = ") + m.GetClkout1Pins() + QLatin1Char(';')},
        {kGpioInitCall, call(QStringLiteral("gpio_init"), {m.GetClkout1Port(), QStringLiteral("&gpio_init_struct")})},
        {kPinMuxCall, call(QStringLiteral("gpio_pin_mux_config"),
                           {m.GetClkout1Port(), m.GetClkout1PinSource(), m.GetClkout1Mux()})},
        {kClockOut1Call, call(QStringLiteral("crm_clock_out1_set"), {m.GetClkout1Source()})},
        {kClkoutDiv3ArgCall, call(QStringLiteral("crm_clkout_div_set"),
                                  {m.GetClkoutIndex(1), m.GetClkoutDiv1(m.clkout1Div1), m.GetClkoutDiv2(m.clkout1Div2)})},
    };
    // The rewrites stay within this section. That matters for the three-argument divider call,
    // whose pattern also fits the one of output 2, where a different index belongs.
    return fillClkoutSection(text, QStringLiteral("clkout1 function"), m.clkout1Pin, rewrites);
}

bool ClockConfigWriter::FillClkout2Function(QString &text) const
{
    const ClockTreeModel &m = m_model;
    // The pin set-up of output 2 is fixed in the template.
    const QVector<Rewrite> rewrites = {
        {kClockOut2Call, call(QStringLiteral("crm_clock_out2_set"), {m.GetClkout2Source()})},
        {kClkoutDiv3ArgCall, call(QStringLiteral("crm_clkout_div_set"),
                                  {m.GetClkoutIndex(2), m.GetClkoutDiv1(m.clkout2Div1), m.GetClkoutDiv2(m.clkout2Div2)})},
    };
    // The pin serves here only to decide whether the section stays; its value is not written into
    // the text.
    return fillClkoutSection(text, QStringLiteral("clkout2 function"), m.clkout2Pin, rewrites);
}

// Only keeps or drops the output sections by whether a pin is set. No arguments are rewritten, so
// the calls in a kept section remain those of the template, unlike with the Fill methods above.
bool ClockConfigWriter::GenerateClkoutFunction(QString &text) const
{
    if (m_profile.dualClkout) {
        return ReplaceSection(text, QStringLiteral("clkout1 function"), m_model.clkout1Pin != 0)
               && ReplaceSection(text, QStringLiteral("clkout2 function"), m_model.clkout2Pin != 0);
    }
    return ReplaceSection(text, QStringLiteral("clkout function"), m_model.clkoutPin != 0);
}
