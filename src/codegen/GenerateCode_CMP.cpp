#include "codegen/GenerateCode_CMP.h"

#include "text/TemplateText.h"

#include <QHash>
#include <QRegExp>

namespace {

const QStringList kPinTags = {QStringLiteral("inp0"), QStringLiteral("inp1"), QStringLiteral("inp2"),
                              QStringLiteral("inm4"), QStringLiteral("inm5"), QStringLiteral("inm6"),
                              QStringLiteral("out")};
// The op-amp family's comparators: CMP2 has no INP3, INM0 or INM1.
const QStringList kCmp1OwnPinTags = {QStringLiteral("inp0"), QStringLiteral("inp1"), QStringLiteral("inp2"),
                                     QStringLiteral("inp3"), QStringLiteral("inm0"), QStringLiteral("inm1"),
                                     QStringLiteral("inm4"), QStringLiteral("inm5"), QStringLiteral("inm6"),
                                     QStringLiteral("inm7"), QStringLiteral("out")};
const QStringList kCmp2OwnPinTags = {QStringLiteral("inp0"), QStringLiteral("inp1"), QStringLiteral("inp2"),
                                     QStringLiteral("inm4"), QStringLiteral("inm5"), QStringLiteral("inm6"),
                                     QStringLiteral("inm7"), QStringLiteral("out")};

// The pin blocks of the one-comparator form.
const QStringList kBlankingPinTags = {QStringLiteral("inp0"), QStringLiteral("inp1"), QStringLiteral("inp2"),
                                      QStringLiteral("inm4"), QStringLiteral("inm5"), QStringLiteral("inm6"),
                                      QStringLiteral("inm7"), QStringLiteral("out")};

// The timer inputs a comparator output can reach, and the parameter that holds each one's remap.
QString RemapParameterOf(const QString &output)
{
    static const QHash<QString, QString> routes = {
        {QStringLiteral("CMP_OUTPUT_TMR1BRK"), QStringLiteral("TMR1_BreakInput_Selection")},
        {QStringLiteral("CMP_OUTPUT_TMR1CH1"), QStringLiteral("TMR1_InputCapture1_Selection")},
        {QStringLiteral("CMP_OUTPUT_TMR2CH4"), QStringLiteral("TMR2_InputCapture4_Selection")},
        {QStringLiteral("CMP_OUTPUT_TMR3CH1"), QStringLiteral("TMR3_InputCapture1_Selection")}};
    return routes.value(output);
}

// "CMP1" -> "CMP2" and back; empty for another name.
QString OtherComparator(const QString &instance)
{
    if (instance == QLatin1String("CMP1"))
        return QStringLiteral("CMP2");
    if (instance == QLatin1String("CMP2"))
        return QStringLiteral("CMP1");
    return QString();
}

// The init structure assigns the field (any value).
bool SectionFieldPresent(const QString &body, const QString &field)
{
    return QRegExp(FieldPattern(QStringLiteral("cmp_init_struct"), field)).indexIn(body) >= 0;
}

bool SignalMatches(const QString &pinSignal, const QString &signal)
{
    const QStringList parts = pinSignal.split(QLatin1Char(';'));
    for (const QString &part : parts)
        if (part.trimmed() == signal.trimmed())
            return true;
    return false;
}

} // namespace

PinConfigRecord *GenerateCode_CMP::FindPinBySignal(const QString &signal) const
{
    for (PinConfigRecord *pin : m_pinList)
        if (pin && SignalMatches(pin->signalName, signal))
            return pin;
    return nullptr;
}

bool GenerateCode_CMP::OwnPinsForm() const
{
    return Form().cmp == FamilyForm::CmpForm::BlankingAndFilter;
}

QStringList GenerateCode_CMP::PinTags() const
{
    if (!OwnPinsForm())
        return kPinTags;
    return m_instanceName == QLatin1String("CMP2") ? kCmp2OwnPinTags : kCmp1OwnPinTags;
}

bool GenerateCode_CMP::EmitCmpFunction(QString &text)
{
    if (Form().cmp == FamilyForm::CmpForm::BlankingFilter) {
        m_ipPins = GetIPPins(m_pinList);
        return EmitCmpFunctionSection(text);
    }
    const QString other = OtherComparator(m_instanceName);
    if (other.isEmpty())
        return OwnPinsForm();
    m_ipPins = GetIPPins(m_pinList);
    if (OwnPinsForm())
        return FillCmpSection(text, PinTags(), {}, [this](QString &body, const QStringList &) { return EmitCmpConfig(body); });
    if (PinConfigRecord *borrowed = FindPinBySignal(other + QStringLiteral("_OUT")))
        if (!m_ipPins.contains(borrowed))
            m_ipPins << borrowed;
    // The shipped descriptions name one input of each side ("CMP1_INP", "CMP1_INM").
    return FillCmpSection(text, kPinTags, {other + QStringLiteral("_OUT")}, [this](QString &body, const QStringList &signalNames) {
        return ReplaceGpioGmuxSection(signalNames, body) && EmitCmpConfig(body);
    });
}

QString GenerateCode_CMP::Unit() const
{
    return Form().cmp == FamilyForm::CmpForm::BlankingFilter ? QStringLiteral("CMP1") : m_instanceName;
}

bool GenerateCode_CMP::EmitCmpFunctionSection(QString &text)
{
    return FillCmpSection(text, kBlankingPinTags, {},
                          [this](QString &body, const QStringList &) { return EmitCmpBlankingConfig(body); });
}

bool GenerateCode_CMP::FillCmpSection(QString &text, const QStringList &tags, const QStringList &moreSignals,
                                      const std::function<bool(QString &, const QStringList &)> &settings)
{
    QStringList signalNames;
    for (const QString &tag : tags)
        signalNames << Unit() + QLatin1Char('_') + tag.toUpper();
    signalNames << Unit() + QStringLiteral("_INP") << Unit() + QStringLiteral("_INM") << moreSignals;
    return FillFunctionSection(text, [&](QString &body) {
        if (!ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_init_struct"), false)
            || !ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_default_para_init"), true))
            return false;
        for (const QString &tag : tags)
            if (!ReplacePinSection(PinSignalOf(tag), tag, body))
                return false;
        return settings(body, signalNames);
    }, ToLowerName(Unit()) + QStringLiteral(" function"));
}

bool GenerateCode_CMP::EmitCmpBlankingConfig(QString &body)
{
    const QString interrupt = QStringLiteral("Interrupt");
    return EmitCmpInitStruct(body) && EmitCmpBlankSource(body) && EmitCmpInputShift(body) && EmitCmpWriteProtect(body)
           && EmitCmpScaleBridge(body) && EmitCmpGlitchFilter(body) && EmitCmpExintInitStruct(body, interrupt)
           && EmitCmpInterrupt(body, interrupt);
}

bool GenerateCode_CMP::EmitCmpBlankSource(QString &body)
{
    const QString source = GetParamValue(QStringLiteral("BlankSource"));
    // An empty call would not compile; no source is no blanking.
    const bool keep = !source.isEmpty() && source != QLatin1String("CMP_BLANKING_NONE");
    // The op-amp family's comparators name their instance first.
    const QString shape = OwnPinsForm() ? QStringLiteral("<a>, X") : QStringLiteral("X");
    return FillOrRemoveSection(body, QStringLiteral("blank source"), keep, [&](QString &block) {
        return RewriteCall(block, QStringLiteral("cmp_blanking_config"), shape, {source});
    });
}

bool GenerateCode_CMP::EmitCmpScaleBridge(QString &body)
{
    const QString name = QStringLiteral("cmp_scal_brg_config");
    const QString value = GetParamValue(QStringLiteral("ScaleBrg"));
    if (!FirstMatch(body, CallPattern(name, QStringLiteral("X")), nullptr))
        return false;
    return value.isEmpty() || RewriteCall(body, name, QStringLiteral("X"), {value});
}

bool GenerateCode_CMP::EmitCmpGlitchFilter(QString &body)
{
    const bool on = GetParamValue(QStringLiteral("GlitchFilter")) == QLatin1String("ENABLE");
    return FillOrRemoveSection(body, QStringLiteral("glitch filter"), on, [&](QString &block) {
        const QString name = QStringLiteral("cmp_filter_config");
        QString high = GetParamValue(QStringLiteral("HighPulseCount"));
        QString low = GetParamValue(QStringLiteral("LowPulseCount"));
        // The op-amp family's comparators name their instance first.
        if (OwnPinsForm())
            return RewriteCall(block, name, QStringLiteral("<a>, X, X, X"), {high, low, QStringLiteral("TRUE")});
        // A count the page lacks keeps the template's.
        const QString shape = QStringLiteral("<h>, <l>, X");
        if (high.isEmpty())
            high = CallArgument(block, name, shape, 0);
        if (low.isEmpty())
            low = CallArgument(block, name, shape, 1);
        return RewriteCall(block, name, QStringLiteral("X, X, X"), {high, low, QStringLiteral("TRUE")});
    });
}

QString GenerateCode_CMP::PinSignalOf(const QString &tag) const
{
    const QString signal = FindIPSignal(Unit() + QLatin1Char('_') + tag.toUpper());
    if (HasSignal(signal))
        return signal;
    // The first block of each side takes the one input the shipped descriptions give.
    const QString side = tag.left(3);
    for (const QString &first : PinTags())
        if (first.startsWith(side))
            return first == tag ? FindIPSignal(Unit() + QLatin1Char('_') + side.toUpper()) : signal;
    return signal;
}

bool GenerateCode_CMP::EmitCmpFunctionBlock(QString &text) const
{
    if (OtherComparator(m_instanceName).isEmpty())
        return OwnPinsForm();
    return EmitFunctionBlock(text);
}

bool GenerateCode_CMP::EmitCmpConfig(QString &body)
{
    const QString interrupt = QStringLiteral("Interrupt");
    if (OwnPinsForm())
        return EmitCmpInitStruct(body) && EmitCmpBlankSource(body) && EmitCmpWriteProtect(body)
               && EmitCmpGlitchFilter(body) && EmitCmpExintInitStruct(body, interrupt) && EmitCmpInterrupt(body, interrupt);
    if (!EmitCmpInitStruct(body) || !EmitCmpOutputSection(body))
        return false;
    if (m_instanceName == QLatin1String("CMP1") ? !EmitCmpInputShift(body) : !EmitCmpDoubleComparatorMode(body))
        return false;
    return EmitCmpWriteProtect(body) && EmitCmpExintInitStruct(body, interrupt) && EmitCmpInterrupt(body, interrupt);
}

bool GenerateCode_CMP::EmitCmpInitStruct(QString &body)
{
    // Field, parameter, and the name the shipped page descriptions give the same setting.
    static const QList<QStringList> fields = {
        {QStringLiteral("cmp_non_inverting"), QStringLiteral("NonInvertingInput"), QString()},
        {QStringLiteral("cmp_inverting"), QStringLiteral("InvertingInput"), QString()},
        {QStringLiteral("cmp_output"), QStringLiteral("Output"), QString()},
        {QStringLiteral("cmp_polarity"), QStringLiteral("OutputPol"), QStringLiteral("Polarity")},
        {QStringLiteral("cmp_speed"), QStringLiteral("Mode"), QStringLiteral("Speed")},
        {QStringLiteral("cmp_hysteresis"), QStringLiteral("Hysteresis"), QString()}};
    for (const QStringList &field : fields) {
        // The op-amp family's comparators route their output by pin alone.
        if (OwnPinsForm() && field.at(0) == QLatin1String("cmp_output"))
            continue;
        QString value = GetParamValue(field.at(1));
        if (value.isEmpty() && !field.at(2).isEmpty())
            value = GetParamValue(field.at(2));
        // A setting the page does not give keeps the template's value rather than leaving "= ;".
        if (!SectionFieldPresent(body, field.at(0)))
            return false;
        if (!RewriteFieldIfSet(body, QStringLiteral("cmp_init_struct"), field.at(0), value,
                               field.at(0) == QLatin1String("cmp_non_inverting") ? FieldSpaced : FieldTight))
            return false;
    }
    return true;
}

bool GenerateCode_CMP::EmitCmpOutputSection(QString &body)
{
    const QString parameter = RemapParameterOf(GetParamValue(QStringLiteral("Output")));
    return FillOrRemoveSection(body, QStringLiteral("output section"), !parameter.isEmpty(), [&](QString &block) {
        return RewriteCall(block, QStringLiteral("gpio_pin_remap_config"), QStringLiteral("X, X"),
                           {GetParamValue(parameter), QStringLiteral("TRUE")});
    });
}

bool GenerateCode_CMP::EmitCmpInputShift(QString &body)
{
    return ReplaceSection(body, QStringLiteral("input shift"),
                          GetParamValue(QStringLiteral("InputShift")) == QLatin1String("ENABLE"));
}

bool GenerateCode_CMP::EmitCmpDoubleComparatorMode(QString &body)
{
    return ReplaceSection(body, QStringLiteral("dcmp mode"),
                          GetParamValue(QStringLiteral("DoubleComparatorMode")) == QLatin1String("ENABLE"));
}

bool GenerateCode_CMP::EmitCmpExintInitStruct(QString &text, const QString &switchName)
{
    const QString tag = QStringLiteral("exint_init_struct");
    if (!SectionBody(text, tag, nullptr))
        return false;
    if (GetParamValue(switchName) == QLatin1String("ENABLE"))
        return ReplaceSection(text, tag, true);
    return ReplaceSectionWith(text, tag, QStringLiteral("\n"));
}

bool GenerateCode_CMP::EmitCmpInterrupt(QString &text, const QString &switchName)
{
    const QString tag = QStringLiteral("interrupt");
    if (!SectionBody(text, tag, nullptr))
        return false;
    return FillOrRemoveSection(text, tag, GetParamValue(switchName) == QLatin1String("ENABLE"), [this](QString &body) {
        return RewriteField(body, QStringLiteral("exint_init_struct"), QStringLiteral("line_polarity"),
                            GetParamValue(QStringLiteral("TriggerPolarity")), FieldSpaced);
    });
}

bool GenerateCode_CMP::EmitCmpWriteProtect(QString &text)
{
    return ReplaceSection(text, QStringLiteral("write protect"),
                          GetParamValue(QStringLiteral("WriteProtect")) == QLatin1String("ENABLE"));
}
