/*
 * Turns the pins configured as EXINT lines into initialisation code, one filled copy of the
 * template's line block per pin. EmitExintFunction collects and sorts m_ipPins and the section
 * steps then read that list, so a direct call of EmitExintFunctionSection relies on the list being
 * ready. For each pin EmitExintLineConfig fills the pin and line fields, EmitExintLineInterrupt
 * settles the remarks, and the joined copies replace the sample block.
 */
#include "codegen/GenerateCode_EXINT.h"

#include "text/TemplateText.h"

namespace {

const QString kPinStruct = QStringLiteral("gpio_init_struct");
const QString kExintStruct = QStringLiteral("exint_init_struct");
// Compared character for character with the "InterruptEvent_<n>" value, so the spelling here has
// to match that value exactly.
const QString kInterruptMode = QStringLiteral("EXINT_LINE_INTERRUPUT");

} // namespace

int GenerateCode_EXINT::LineNumber(const QString &signal)
{
    bool ok = false;
    // Skips the five characters of "EXINT": "EXINT12" gives 12. A rest that does not parse gives 0
    // and so sorts together with EXINT0.
    const int n = signal.mid(5).toInt(&ok, 10);
    return ok ? n : 0;
}

void GenerateCode_EXINT::SortPinsByLine()
{
    for (int i = 0; i < m_ipPins.size(); ++i) {
        for (int j = i + 1; j < m_ipPins.size(); ++j) {
            if (LineNumber(m_ipPins.at(i)->signalName) > LineNumber(m_ipPins.at(j)->signalName))
                m_ipPins.swapItemsAt(i, j);
        }
    }
}

bool GenerateCode_EXINT::EmitExintFunction(QString &text, LineRoute route)
{
    m_ipPins = GetIPPins(m_pinList);
    SortPinsByLine();
    return EmitExintFunctionSection(text, route);
}

bool GenerateCode_EXINT::EmitExintFunctionSection(QString &text, LineRoute route)
{
    return FillFunctionSection(text, [&](QString &body) {
        // The HEXT pad step runs for the GPIO route alone, and only once the line blocks have
        // succeeded.
        return EmitExintLines(body, route) && (route != LineRoute::GpioWithGmux || EmitGpioHextGmux(body));
    }, QStringLiteral("exint function"));
}

bool GenerateCode_EXINT::EmitExintLines(QString &body, LineRoute route)
{
    const QString tag = QStringLiteral("exint_x");
    QString block;
    if (!SectionBody(body, tag, &block))
        return false;
    block += QLatin1Char('\n');
    QString lines;
    for (const PinConfigRecord *pin : m_ipPins) {
        // The block is passed by value, so each pin starts from the untouched sample with its
        // placeholders still in place.
        QString line = EmitExintLineConfig(block, pin, route);
        if (!EmitExintLineInterrupt(line, pin->signalName))
            return false;
        lines += line;
    }
    // Without a line the two structures would be unused variables.
    return ReplaceSection(body, QStringLiteral("exint declarations"), !m_ipPins.isEmpty())
           && ReplaceSectionWith(body, tag, lines);
}

QString GenerateCode_EXINT::EmitExintLineConfig(QString block, const PinConfigRecord *pin, LineRoute route) const
{
    const QString signal = pin->signalName;
    const QString pinName = pin->pinName;
    const QString n = signal.mid(5);
    block.replace(QStringLiteral("configure the EXINTx"), QStringLiteral("configure the ") + signal.toUpper());

    QString define = GetPinLabelDefine(pinName);
    if (define.isEmpty())
        define = GetPinDefine(pinName);
    RewriteFieldIfSet(block, kPinStruct, QStringLiteral("gpio_pins"), define);
    RewriteFieldIfSet(block, kPinStruct, QStringLiteral("gpio_pull"),
                      GetGpioParamBySignal(signal, QStringLiteral("Pull type")));
    // On an early return the fields filled so far stay in the block, and EmitExintLines still runs
    // the interrupt step on it.
    if (!RewriteCall(block, QStringLiteral("gpio_init"), QStringLiteral("X, &X"),
                     {GetPinPortLabelDefine(pinName), kPinStruct}))
        return block;
    const bool scfg = route == LineRoute::Scfg;
    const QString routeCall = scfg ? QStringLiteral("scfg_exint_line_config") : QStringLiteral("gpio_exint_line_config");
    const QString pinSource = scfg ? GetPinExintSource(pinName) : GetPinSource(pinName);
    if (!RewriteCall(block, routeCall, QStringLiteral("X, X"), {GetPinPortSource(pinName), pinSource}))
        return block;

    RewriteFieldIfSet(block, kExintStruct, QStringLiteral("line_select"), GetPinTableField(pinName));
    // Mode and polarity are written even when empty.
    if (FirstMatch(block, FieldPattern(kExintStruct, QStringLiteral("line_mode")), nullptr))
        RewriteField(block, kExintStruct, QStringLiteral("line_mode"), GetParamValue(QStringLiteral("InterruptEvent_") + n));
    if (FirstMatch(block, FieldPattern(kExintStruct, QStringLiteral("line_polarity")), nullptr))
        RewriteField(block, kExintStruct, QStringLiteral("line_polarity"),
                     GetParamValue(QStringLiteral("TriggerPolarity_") + n));
    return block;
}

bool GenerateCode_EXINT::EmitExintLineInterrupt(QString &block, QString signal) const
{
    const QString tag = QStringLiteral("interrupt remarks");
    if (!SectionBody(block, tag, nullptr))
        return false;
    const QString n = signal.mid(5);
    // Another mode, an empty parameter or a line without handler names drops the remarks, so no
    // enable call is shown for a line that would not use it.
    if (GetParamValue(QStringLiteral("InterruptEvent_") + n) != kInterruptMode
        || GetInterruptHandlerNames(signal).isEmpty())
        return ReplaceSection(block, tag, false);
    ReplaceInterruptRemarksSection(block, signal);
    block.replace(QStringLiteral("EXINT interrupt"), QStringLiteral("EXINT") + n + QStringLiteral(" interrupt"));
    // For EXINT5 the placeholder becomes "exint_interrupt_enable(EXINT_LINE_5, TRUE);". A block
    // without the placeholder passes through unchanged and still returns true.
    block.replace(QStringLiteral("exint_interrupt_enable(...)"),
                  QStringLiteral("exint_interrupt_enable(EXINT_LINE_") + n + QStringLiteral(", TRUE);"));
    return true;
}
