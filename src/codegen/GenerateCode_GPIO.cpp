/*
 * Generates the GPIO initialisation function and its declaration for pins used as plain outputs,
 * inputs, analog pins or event outputs. The public entries go through RunClassifiedPass, which
 * sorts the pins into class lists, runs one emitting step and then releases the records made for
 * that pass. Within a pass each class fills its own template section: pins with equal settings on
 * the same port are grouped, and each group becomes one init block. The result stays in the given
 * text or, with m_splitFlag set, goes to separate gpio source and header files.
 */
#include "codegen/GenerateCode_GPIO.h"

#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QRegExp>

namespace {

// Unanchored, so indexIn finds the pad inside a longer package name: "PC14-X" yields "PC14".
const QString kPadPattern = QStringLiteral("P[A-Z][0-9]+");
const QString kPinStruct = QStringLiteral("gpio_init_struct");
const QString kFunctionTag = QStringLiteral("gpio function");
// Width of "  gpio_init_struct.gpio_pins = " and of "  gpio_bits_reset(GPIOA, ": a continued pin
// list lines up under its first item.
const int kInitIndent = 31;
const int kLevelIndent = 18;
// Counts pins, not characters, so long label names still make long lines.
const int kPinsPerLine = 5;

} // namespace

GenerateCode_GPIO::GenerateCode_GPIO(int chipKind, QString instanceName)
    : GenerateCode_IP(chipKind, instanceName)
{
}

GenerateCode_GPIO::~GenerateCode_GPIO() = default;

// The pin lists hold raw pointers, so records owned here have to leave all six lists before
// m_ownedPins destroys them. Pointers to records owned elsewhere stay, in their old order.
void GenerateCode_GPIO::ReleaseOwnedPins()
{
    if (m_ownedPins.empty())
        return;
    auto owned = [this](PinConfigRecord *pin) {
        for (const auto &p : m_ownedPins) {
            if (p.get() == pin)
                return true;
        }
        return false;
    };
    for (QList<PinConfigRecord *> *list :
         {&m_pinList, &m_ipPins, &m_outputPins, &m_inputPins, &m_analogPins, &m_eventoutPins}) {
        QList<PinConfigRecord *> kept;
        for (PinConfigRecord *pin : *list) {
            if (!owned(pin))
                kept << pin;
        }
        *list = kept;
    }
    m_ownedPins.clear();
}

// With m_notUsedPinAnalog set, the pin list is first rebuilt from private copies, so marking a
// free pad as analog does not touch the source records. Without it the class lists point straight
// at the records of m_pinList.
void GenerateCode_GPIO::ClassifyGpioPins()
{
    if (m_notUsedPinAnalog) {
        std::vector<std::unique_ptr<PinConfigRecord>> made;
        QList<PinConfigRecord *> expanded;
        QRegExp pad(kPadPattern);
        for (const PinConfigRecord *pin : m_pinList) {
            if (!pin)
                continue;
            // A package pin that names two pads ("PA9/PA11") gives one record per pad.
            for (const QString &part : pin->packagePinName.split(QLatin1Char('/'))) {
                // A name part without a pad, such as a supply pin, gets no record and so drops out
                // of the expanded list.
                if (pad.indexIn(part) < 0)
                    continue;
                auto record = std::make_unique<PinConfigRecord>(*pin);
                record->pinName = pad.cap(0);
                record->copied = false;
                expanded << record.get();
                made.push_back(std::move(record));
            }
        }
        for (PinConfigRecord *pin : expanded) {
            // Only pads without a signal become analog. A free "PA9/PA11" gives two analog
            // records, PA9 and PA11, while a pin with a signal passes that signal on to both of
            // its records.
            if (pin->signalName.trimmed().isEmpty() && pad.indexIn(pin->packagePinName) >= 0) {
                pin->signalName = QStringLiteral("GPIO_Analog");
                pin->gpioModeName = QStringLiteral("Analog");
                pin->listed = true;
            }
        }
        // The records of an earlier pass go only after the new ones were copied from them.
        ReleaseOwnedPins();
        m_ownedPins = std::move(made);
        m_pinList = expanded;
    }
    m_outputPins = GetPinsBySignal(m_pinList, QStringLiteral("GPIO_Output"));
    m_inputPins = GetPinsBySignal(m_pinList, QStringLiteral("GPIO_Input"));
    m_analogPins = GetPinsBySignal(m_pinList, QStringLiteral("GPIO_Analog"));
    m_eventoutPins = GetPinsBySignal(m_pinList, QStringLiteral("EVENTOUT"));
    // This combined list decides whether the GPIO function exists at all. Pins with other signals
    // are not in it, and the pin table is not consulted yet.
    m_ipPins << m_outputPins << m_inputPins << m_analogPins << m_eventoutPins;
}

// Lends the class lists to pass for the length of one call. A step must not keep record pointers,
// since the expanded records are gone when this returns.
bool GenerateCode_GPIO::RunClassifiedPass(const std::function<bool()> &pass)
{
    ClassifyGpioPins();
    // The result is taken before the release, because releasing can empty the very lists that pass
    // looks at.
    const bool ok = pass();
    ReleaseOwnedPins();
    return ok;
}

bool GenerateCode_GPIO::IsGpioInitNeeded()
{
    // The test has to run inside the pass: afterwards m_ipPins no longer holds the expanded
    // records.
    return RunClassifiedPass([this] { return !m_ipPins.isEmpty(); });
}

bool GenerateCode_GPIO::EmitGpioConfig(QString &text)
{
    return RunClassifiedPass([&] { return EmitGpioFunctionSection(text, false); });
}

bool GenerateCode_GPIO::EmitGpioConfigGmux(QString &text)
{
    return RunClassifiedPass([&] { return EmitGpioFunctionSection(text, true); });
}

bool GenerateCode_GPIO::EmitGpioHeader(QString &text)
{
    return RunClassifiedPass([&] { return EmitGpioHeaderSection(text); });
}

bool GenerateCode_GPIO::EmitGpioFunctionBlock(QString &text)
{
    // Keeps or removes the section by the same condition as the function itself, without filling
    // anything inside it.
    return RunClassifiedPass([&] { return ReplaceSection(text, kFunctionTag, !m_ipPins.isEmpty()); });
}

// ---- the function and its declaration -------------------------------------------------------------

bool GenerateCode_GPIO::EmitGpioFunctionSection(QString &text, bool remapForm)
{
    // The steps edit this copy, and text is changed only after they have all succeeded, so a
    // failing step leaves the caller's section as it was.
    QString body;
    if (!SectionBody(text, kFunctionTag, &body))
        return false;
    if (m_ipPins.isEmpty())
        return ReplaceSection(text, kFunctionTag, false);
    body += QLatin1Char('\n');
    if (!EmitGpioOutput(body) || !EmitEventoutSection(body, remapForm) || !EmitGpioInput(body)
        || !EmitGpioAnalog(body))
        return false;
    if (remapForm && !EmitGpioHextGmux(body))
        return false;
    // Has to follow the category steps, whose blocks end in extra line breaks that would otherwise
    // pile up before the closing brace.
    RemoveBlankLinesBeforeBrace(body);
    if (!m_splitFlag)
        return ReplaceSectionWith(text, kFunctionTag, body);
    // In split mode the function leaves the main text and goes to its own file. A body of nothing
    // but white space writes no file and counts as success.
    ReplaceSection(text, kFunctionTag, false);
    return body.trimmed().isEmpty() || WriteFbGpioC(body);
}

bool GenerateCode_GPIO::EmitGpioHeaderSection(QString &text)
{
    QString body;
    if (!SectionBody(text, kFunctionTag, &body))
        return false;
    if (m_ipPins.isEmpty())
        return ReplaceSection(text, kFunctionTag, false);
    // The declaration has no placeholders to fill: it stays in place here, or moves as it stands
    // to the split header below.
    if (!m_splitFlag)
        return ReplaceSection(text, kFunctionTag, true);
    ReplaceSection(text, kFunctionTag, false);
    body += QLatin1Char('\n');
    return body.trimmed().isEmpty() || WriteFbGpioH(body);
}

bool GenerateCode_GPIO::WriteFbGpioC(QString body)
{
    return WriteSplitFile(m_templateRoot, m_chipKind, QStringLiteral(".c"), QStringLiteral("gpio"), body,
                          m_outputDirectory, m_keepUserCodeFlag, &m_droppedUserCode);
}

bool GenerateCode_GPIO::WriteFbGpioH(QString body)
{
    return WriteSplitFile(m_templateRoot, m_chipKind, QStringLiteral(".h"), QStringLiteral("gpio"), body,
                          m_outputDirectory, m_keepUserCodeFlag, &m_droppedUserCode);
}

// ---- grouping ----------------------------------------------------------------------------------------

bool GenerateCode_GPIO::IsInPinTable(const PinConfigRecord *pin)
{
    // Besides answering, a miss leaves a diagnostic, so the user learns why a configured pin is
    // absent from the code.
    if (FindPinTableEntryIn(m_pinTable, pin->pinName))
        return true;
    const QString note = pin->pinName + QStringLiteral(" (") + pin->signalName
                         + QStringLiteral("): not in the GPIO pin table of the device, left out of the GPIO code");
    // One run groups the same pins several times, for the emptiness test, the init blocks and the
    // level calls. Without this test the note would repeat each time.
    if (!m_diagnostics.contains(note))
        m_diagnostics << note;
    return false;
}

QString GenerateCode_GPIO::GpioParam(const PinConfigRecord *pin, const QString &comment) const
{
    return GetSignalGpioParamValue(pin->pinName, pin->signalName, comment);
}

QList<QList<PinConfigRecord *>> GenerateCode_GPIO::GroupPins(
    const QList<PinConfigRecord *> &pins, const std::function<QString(const PinConfigRecord *)> &key)
{
    // The records are the run's copies; a mark left by an earlier grouping must not hide a pin.
    QList<PinConfigRecord *> known;
    // Clears the marks and drops pins missing from the pin table, so callers get groups of known
    // pins only and no group is ever empty.
    for (PinConfigRecord *pin : pins) {
        pin->copied = false;
        if (IsInPinTable(pin))
            known << pin;
    }
    QList<QList<PinConfigRecord *>> groups;
    for (int i = 0; i < known.size(); ++i) {
        if (known.at(i)->copied)
            continue;
        // Groups appear in the order of their first pin. With the port as key, PA1, PB2, PA3 give
        // {PA1, PA3} and {PB2}: PA3 is marked while PA1 is handled and skipped when its own turn
        // comes.
        const QString first = key(known.at(i));
        QList<PinConfigRecord *> group{known.at(i)};
        for (int j = i + 1; j < known.size(); ++j) {
            // No test of the mark is needed here: a pin already taken has the key of an earlier
            // group, which differs from this one. That holds as long as key depends on the pin
            // alone.
            if (key(known.at(j)) == first) {
                group << known.at(j);
                known.at(j)->copied = true;
            }
        }
        groups << group;
    }
    return groups;
}

// Groups one class by the settings its init block writes. EmitInitBlocks reads those values from
// the first pin of a group, so a parameter written there has to be part of the key here, or the
// other pins would silently take the first pin's value. The port is in each key because gpio_init
// takes one port per call. An unknown class gives no groups.
QList<QList<PinConfigRecord *>> GenerateCode_GPIO::EmitGpioPinInit(QString pinClass)
{
    auto portOf = [this](const PinConfigRecord *pin) { return GetPinPort(pin->pinName); };
    // The parts are joined by a character no value holds, so two keys agree only part by part.
    const QChar sep(0x1f);
    if (pinClass == QLatin1String("GPIO_Output") || pinClass == QLatin1String("EVENTOUT")) {
        const QList<PinConfigRecord *> &pins = pinClass == QLatin1String("EVENTOUT") ? m_eventoutPins : m_outputPins;
        return GroupPins(pins, [&](const PinConfigRecord *pin) {
            return GpioParam(pin, QStringLiteral("Pull type")) + sep + GpioParam(pin, QStringLiteral("Driver capability"))
                   + sep + GpioParam(pin, QStringLiteral("GPIO type")) + sep + portOf(pin);
        });
    }
    if (pinClass == QLatin1String("GPIO_Input")) {
        return GroupPins(m_inputPins, [&](const PinConfigRecord *pin) {
            return GpioParam(pin, QStringLiteral("Pull type")) + sep + portOf(pin);
        });
    }
    if (pinClass == QLatin1String("GPIO_Analog"))
        return GroupPins(m_analogPins, portOf);
    return {};
}

QList<QList<PinConfigRecord *>> GenerateCode_GPIO::GroupGpioOutputsByLevel()
{
    // Level calls need only level and port, so these groups can be wider than the init groups: two
    // low outputs on one port with different pulls share one gpio_bits_reset but get two init
    // blocks.
    return GroupPins(m_outputPins, [this](const PinConfigRecord *pin) {
        return GpioParam(pin, QStringLiteral("Output level")) + QChar(0x1f) + GetPinPort(pin->pinName);
    });
}

QString GenerateCode_GPIO::GroupPinText(const QList<PinConfigRecord *> &group, int continuationIndent) const
{
    QString text;
    for (int k = 0; k < group.size(); ++k) {
        QString define = GetPinLabelDefine(group.at(k)->pinName);
        if (define.isEmpty())
            define = GetPinDefine(group.at(k)->pinName);
        text += define;
        if (k + 1 < group.size()) {
            text += QStringLiteral(" | ");
            // Breaks after each fifth pin, but only when another follows: seven pins give lines of
            // five and two, while exactly five stay on one line without a dangling separator.
            if ((k + 1) % kPinsPerLine == 0)
                text += QLatin1Char('\n') + QString(continuationIndent, QLatin1Char(' '));
        }
    }
    return text;
}

QString GenerateCode_GPIO::GroupPortText(const QList<PinConfigRecord *> &group) const
{
    // The port define of a label belongs to a single pin, so a group of several pins is written
    // with the plain port.
    if (group.size() == 1)
        return GetPinPortLabelDefine(group.first()->pinName);
    return GetPinPort(group.first()->pinName);
}

// ---- category sections --------------------------------------------------------------------------------

bool GenerateCode_GPIO::FillCategory(QString &body, const QString &tag, const QString &pinClass,
                                     const std::function<bool(QString &)> &steps)
{
    // A class whose pins the pin table all lacks writes nothing, not even its comment.
    const bool hasGroups = !EmitGpioPinInit(pinClass).isEmpty();
    return FillOrRemoveSection(body, tag, hasGroups, steps);
}

// The "init" tag recurs in the output, input, analog and event output sections, so body must be
// the body of one category and not the whole function. The rewrites flags choose which fields
// beyond port and pins are replaced; the others keep the template's text.
bool GenerateCode_GPIO::EmitInitBlocks(QString &body, const QString &pinClass, int rewrites)
{
    const QString tag = QStringLiteral("init");
    QString sample;
    if (!SectionBody(body, tag, &sample))
        return false;
    const QList<QList<PinConfigRecord *>> groups = EmitGpioPinInit(pinClass);
    if (groups.isEmpty())
        return ReplaceSection(body, tag, false);
    QString blocks;
    for (const QList<PinConfigRecord *> &group : groups) {
        const PinConfigRecord *first = group.first();
        QString block = sample;
        if (rewrites & RewriteDriveAndType) {
            RewriteFieldIfSet(block, kPinStruct, QStringLiteral("gpio_drive_strength"),
                              GpioParam(first, QStringLiteral("Driver capability")), FieldSpaced);
            RewriteFieldIfSet(block, kPinStruct, QStringLiteral("gpio_out_type"),
                              GpioParam(first, QStringLiteral("GPIO type")));
        }
        if (rewrites & RewritePull)
            RewriteFieldIfSet(block, kPinStruct, QStringLiteral("gpio_pull"), GpioParam(first, QStringLiteral("Pull type")));
        // Unlike the optional fields, this call is required: a template block without gpio_init
        // fails the whole step instead of producing pins that are never initialised.
        if (!RewriteCall(block, QStringLiteral("gpio_init"), QStringLiteral("X, &X"), {GroupPortText(group), kPinStruct}))
            return false;
        RewriteFieldIfSet(block, kPinStruct, QStringLiteral("gpio_pins"), GroupPinText(group, kInitIndent));
        if ((rewrites & RewriteEventOutput)
            && !RewriteCall(block, QStringLiteral("gpio_event_output_config"), QStringLiteral("X, X"),
                            {GetPinPortSource(first->pinName), GetPinSource(first->pinName)}))
            return false;
        blocks += block + QLatin1Char('\n');
    }
    return ReplaceSectionWith(body, tag, blocks);
}

bool GenerateCode_GPIO::EmitGpioOutput(QString &body)
{
    return FillCategory(body, QStringLiteral("output"), QStringLiteral("GPIO_Output"), [this](QString &section) {
        QString sample;
        if (!SectionBody(section, QStringLiteral("output_level"), &sample))
            return false;
        const QString write = CallPattern(QStringLiteral("gpio_bits_write"), QStringLiteral("X, X, X"));
        QString lines;
        for (const QList<PinConfigRecord *> &group : GroupGpioOutputsByLevel()) {
            // Only the exact low value selects the reset call. Anything else, an empty value
            // included, gives gpio_bits_set.
            const bool low = GpioParam(group.first(), QStringLiteral("Output level")) == QLatin1String("GPIO_OUTPUTLEVEL_LOW");
            QString line = sample;
            const QString call = (low ? QStringLiteral("gpio_bits_reset(") : QStringLiteral("gpio_bits_set("))
                                 + GroupPortText(group) + QStringLiteral(", ") + GroupPinText(group, kLevelIndent)
                                 + QStringLiteral(");");
            // The template's gpio_bits_write line is a pattern for either call. Finding none is an
            // error, since the output level would otherwise be lost without notice.
            if (ReplaceAllMatches(line, write, call) == 0)
                return false;
            lines += line;
        }
        return ReplaceSectionWith(section, QStringLiteral("output_level"), lines + QLatin1Char('\n'))
               && EmitInitBlocks(section, QStringLiteral("GPIO_Output"), RewriteDriveAndType | RewritePull);
    });
}

bool GenerateCode_GPIO::EmitGpioInput(QString &body)
{
    return FillCategory(body, QStringLiteral("input"), QStringLiteral("GPIO_Input"), [this](QString &section) {
        return EmitInitBlocks(section, QStringLiteral("GPIO_Input"), RewritePull);
    });
}

bool GenerateCode_GPIO::EmitGpioAnalog(QString &body)
{
    return FillCategory(body, QStringLiteral("analog"), QStringLiteral("GPIO_Analog"), [this](QString &section) {
        // No flags: the analog groups are keyed by port alone, so pull, drive strength and output
        // type stay as the template has them.
        return EmitInitBlocks(section, QStringLiteral("GPIO_Analog"), 0);
    });
}

bool GenerateCode_GPIO::EmitEventoutSection(QString &body, bool remapForm)
{
    return FillCategory(body, QStringLiteral("eventout"), QStringLiteral("EVENTOUT"), [&](QString &section) {
        // The remap form sets the event output through gpio_event_output_config inside the init
        // block. The other form selects it pin by pin with gpio_pin_mux_config and leaves that
        // call out of the init blocks.
        if (remapForm)
            return EmitInitBlocks(section, QStringLiteral("EVENTOUT"),
                                  RewriteDriveAndType | RewritePull | RewriteEventOutput);
        return EmitGpioEventoutMuxConfig(section)
               && EmitInitBlocks(section, QStringLiteral("EVENTOUT"), RewriteDriveAndType | RewritePull);
    });
}

bool GenerateCode_GPIO::EmitGpioEventoutMuxConfig(QString &eventoutBody)
{
    const QString tag = QStringLiteral("mux_config");
    QString sample;
    if (!SectionBody(eventoutBody, tag, &sample))
        return false;
    QString lines;
    // Runs over pins rather than groups, because a mux call names a single pin source: three event
    // output pins give three calls even when they share one init block.
    for (const PinConfigRecord *pin : m_eventoutPins) {
        // The class list itself is unfiltered, so the pin table test that GroupPins makes for the
        // init blocks is needed here too.
        if (!IsInPinTable(pin))
            continue;
        QString line = sample;
        const QString call = QStringLiteral("gpio_pin_mux_config(") + GetPinPortLabelDefine(pin->pinName)
                             + QStringLiteral(", ") + GetPinSource(pin->pinName) + QStringLiteral(", ")
                             + GetPinMux(pin->pinName, QStringLiteral("EVENTOUT")) + QStringLiteral("); ");
        // The replacement goes into a fresh copy of the sample line, and a sample without the
        // expected three-argument call fails the step.
        if (ReplaceAllMatches(line, CallPattern(QStringLiteral("gpio_pin_mux_config"), QStringLiteral("X, X, X")),
                              call) == 0)
            return false;
        lines += line;
    }
    if (lines.isEmpty())
        return ReplaceSection(eventoutBody, tag, false);
    return ReplaceSectionWith(eventoutBody, tag, lines + QLatin1Char('\n'));
}
