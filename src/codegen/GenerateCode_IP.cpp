/*
 * Looks up parameters, pins, interrupts and DMA requests in the lists handed to the emitter, and
 * uses the answers to fill, keep or remove tagged sections of template text. Two pin lists work
 * side by side: m_ipPins serves lookups by signal, m_pinList serves lookups of user labels and
 * timer conflicts by pin name. m_ipPins must be set before pin sections are settled, because with
 * an empty list a signal counts as unused and its section is removed. Section methods report an
 * absent section as false and a removed one as success, which lets callers chain them with &&.
 */
#include "codegen/GenerateCode_IP.h"

#include "chipdb/ValueHelpers.h"
#include "text/TemplateText.h"

namespace {

const QString kPinStruct = QStringLiteral("gpio_init_struct");

// Both orders of each pad name are listed because EmitGpioHextGmux compares the complete pin name;
// "PD0" alone does not match.
const QStringList &hextPadNames()
{
    static const QStringList names = {QStringLiteral("PD0/HEXT_IN"), QStringLiteral("HEXT_IN/PD0"),
                                      QStringLiteral("PD1/HEXT_OUT"), QStringLiteral("HEXT_OUT/PD1")};
    return names;
}

// GPIO settings are identified by their Comment text, such as "Pull type", and not by Name. The
// first match wins; no match gives the same empty string as a setting without a value.
QString paramByComment(const QList<RefParameter> &params, const QString &comment)
{
    for (const RefParameter &p : params) {
        if (p.Comment == comment)
            return p.CurrentValue;
    }
    return QString();
}

} // namespace

// The address of the form is kept, not a copy, so FamilyFormOf has to refer to an object that
// outlives the emitter. SetFamilyForm can point it elsewhere later.
GenerateCode_IP::GenerateCode_IP(int chipKind, QString instanceName)
    : m_chipKind(chipKind), m_form(&FamilyFormOf(chipKind)), m_instanceName(instanceName)
{
}

// The pointer leads into the caller's list and goes stale once that list is changed or destroyed.
const RefParameter *FindParamIn(const QList<RefParameter> &params, const QString &name)
{
    for (const RefParameter &p : params) {
        if (p.Name == name)
            return &p;
    }
    return nullptr;
}

// An absent parameter and one with an empty value give the same result; use FindParamIn where the
// difference matters.
QString ParamValueIn(const QList<RefParameter> &params, const QString &name)
{
    const RefParameter *p = FindParamIn(params, name);
    return p ? p->CurrentValue : QString();
}

const GpioPinDescription *FindPinTableEntryIn(const QList<GpioPinDescription *> &table, const QString &pinName)
{
    for (const GpioPinDescription *entry : table) {
        if (entry && IsSameSignal(entry->Name, pinName))
            return entry;
    }
    return nullptr;
}

// The member pointer selects the column, so the port, pin, pin source and EXINT getters share one
// search: &GpioPinDescription::GPIO_x yields the port.
QString PinTableFieldIn(const QList<GpioPinDescription *> &table, const QString &pinName,
                        QString GpioPinDescription::*field)
{
    const GpioPinDescription *e = FindPinTableEntryIn(table, pinName);
    return e ? e->*field : QString();
}

QString GenerateCode_IP::GetParamValue(QString name) const
{
    const RefParameter *p = FindParamIn(m_paramList, name);
    return p ? p->CurrentValue : QString();
}

// The value is written in both cases. A missing parameter is reported like an empty one, with the
// detail: empty "<name>".
bool GenerateCode_IP::RequireParam(const QString &name, QString *value)
{
    *value = GetParamValue(name);
    if (value->isEmpty())
        SetFailureDetail(QStringLiteral("empty \"") + name + QLatin1Char('"'));
    return !value->isEmpty();
}

QString GenerateCode_IP::GetParamDefaultValue(QString name) const
{
    const RefParameter *p = FindParamIn(m_paramList, name);
    return p ? p->DefaultValue : QString();
}

// 0 is also the answer for an absent parameter, so it does not prove that the parameter exists.
int GenerateCode_IP::GetParamNumberFormat(QString name) const
{
    const RefParameter *p = FindParamIn(m_paramList, name);
    return p ? p->CurrentValueType : 0;
}

QList<PinConfigRecord *> GenerateCode_IP::GetIPPins(QList<PinConfigRecord *> pins) const
{
    QList<PinConfigRecord *> result;
    const QString withUnderscore = m_instanceName + QLatin1Char('_');
    for (PinConfigRecord *pin : pins) {
        if (!pin)
            continue;
        const QString &s = pin->signalName;
        // The trailing underscore keeps instances with a common prefix apart: for TMR1, "TMR1_CH1"
        // belongs but "TMR10_CH1" does not, since it lacks "TMR1_". A signal without any
        // underscore only has to contain the instance name.
        const bool belongs = s.contains(QLatin1Char('_')) ? s.contains(withUnderscore) : s.contains(m_instanceName);
        if (belongs)
            result << pin;
    }
    return result;
}

// Entries are read without a null test. GetIPPins leaves null pins out, and a list given to
// SetIPPins must be free of them too. When several pins carry the signal, the first in list order
// is returned.
const PinConfigRecord *GenerateCode_IP::FindIPPinBySignal(const QString &signal) const
{
    for (const PinConfigRecord *pin : m_ipPins) {
        if (MatchNameList(pin->signalName, signal))
            return pin;
    }
    return nullptr;
}

bool GenerateCode_IP::HasSignal(QString signal) const
{
    return FindIPPinBySignal(signal) != nullptr;
}

QString GenerateCode_IP::FindIPSignal(QString text) const
{
    for (const PinConfigRecord *pin : m_ipPins) {
        if (pin->signalName.contains(text))
            return pin->signalName;
    }
    // Without a match the caller gets its own text back, so a non-empty result does not show that
    // such a signal is in use; HasSignal answers that.
    return text;
}

bool GenerateCode_IP::IsInterruptEnabled(QString name) const
{
    for (const NVICInterruptInfo *entry : m_nvicList) {
        if (entry && entry->enabled && entry->name == name)
            return true;
    }
    return false;
}

// The complete name has to match, including case: a request "SPI2_TX" does not answer for "SPI2".
bool GenerateCode_IP::HasRequestNamed(const QString &name) const
{
    for (const DMARequest *r : m_dmaList) {
        if (r && r->Name == name)
            return true;
    }
    return false;
}

bool GenerateCode_IP::HasIPDMARequest(QString suffix) const
{
    return HasRequestNamed(m_instanceName + QLatin1Char('_') + suffix);
}

// The instance is an argument because the peripheral named in the template can differ from
// m_instanceName: the function of I2S2 works on SPI2, whose request is "SPI2_TX".
bool GenerateCode_IP::HasDmaTxRequest(QString instance) const
{
    return HasRequestNamed(instance + QStringLiteral("_TX"));
}

bool GenerateCode_IP::HasRxDmaRequest(QString instance) const
{
    return HasRequestNamed(instance + QStringLiteral("_RX"));
}

bool GenerateCode_IP::HasDmaRequest(QString name) const
{
    return HasRequestNamed(name);
}

// ---- pin lookups ---------------------------------------------------------------------------------

QString GenerateCode_IP::GetPinNameBySignal(QString signal) const
{
    const PinConfigRecord *pin = FindIPPinBySignal(signal);
    if (!pin)
        return QString();
    // Everything from the first "[" on is dropped and the rest trimmed, so "PA4 [note]" becomes
    // "PA4", the form used for the pin-table and design lookups.
    return pin->pinName.section(QLatin1Char('['), 0, 0).trimmed();
}

QString GenerateCode_IP::GetGpioParamBySignal(QString signal, QString comment) const
{
    const PinConfigRecord *pin = FindIPPinBySignal(signal);
    return pin ? paramByComment(pin->gpioParameters, comment) : QString();
}

QString GenerateCode_IP::GetSignalGpioParamValue(QString pinName, QString signal, QString comment) const
{
    // The signal alone is not enough when it sits on several pins; GetGpioParamBySignal would then
    // read the first of them, while this lookup reads the pin asked for.
    for (const PinConfigRecord *pin : m_ipPins) {
        if (MatchNameList(pin->signalName, signal) && IsSameSignal(pin->pinName, pinName))
            return paramByComment(pin->gpioParameters, comment);
    }
    return QString();
}

const PinConfigRecord *GenerateCode_IP::FindDesignPin(const QString &pinName) const
{
    for (const PinConfigRecord *pin : m_pinList) {
        if (pin && IsSameSignal(pin->pinName, pinName))
            return pin;
    }
    return nullptr;
}

QString GenerateCode_IP::GetPinPort(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::GPIO_x);
}

QString GenerateCode_IP::GetPinDefine(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::GPIO_Pin);
}

QString GenerateCode_IP::GetPinSource(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::GPIO_PinSource);
}

QString GenerateCode_IP::GetPinTableField(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::EXINT_LINE_x);
}

QString GenerateCode_IP::GetPinPortSource(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::SCFG_GPIO_x);
}

QString GenerateCode_IP::GetPinExintSource(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::SCFG_PINS_SOURCE_x);
}

// The signal is compared as a whole with the names in the pin's table record, without the
// alternatives that MatchNameList accepts. An unknown pin and a pin that lacks the signal both
// give an empty string.
QString GenerateCode_IP::GetPinMux(QString pinName, QString signal) const
{
    const GpioPinDescription *e = FindPinTableEntryIn(m_pinTable, pinName);
    if (!e)
        return QString();
    for (const GpioPinSignal &s : e->signalList) {
        if (s.name == signal)
            return s.value;
    }
    return QString();
}

// userLabel decides whether there is a define, but its text is built from codeLabel: a codeLabel
// "LED" gives "LED_PIN". An empty result tells the caller to fall back to GetPinDefine.
QString GenerateCode_IP::GetPinLabelDefine(QString pinName) const
{
    const PinConfigRecord *pin = FindDesignPin(pinName);
    if (!pin || pin->userLabel.isEmpty())
        return QString();
    return pin->codeLabel + QStringLiteral("_PIN");
}

// Unlike GetPinLabelDefine, this one does its own fallback: a labelled pin gives "LED_GPIO_PORT",
// an unlabelled one the port from the pin table.
QString GenerateCode_IP::GetPinPortLabelDefine(QString pinName) const
{
    const PinConfigRecord *pin = FindDesignPin(pinName);
    if (pin && !pin->userLabel.isEmpty())
        return pin->codeLabel + QStringLiteral("_GPIO_PORT");
    return GetPinPort(pinName);
}

QList<PinConfigRecord *> GetPinsBySignal(QList<PinConfigRecord *> pins, QString signal)
{
    QList<PinConfigRecord *> result;
    for (PinConfigRecord *pin : pins) {
        if (pin && MatchNameList(pin->signalName, signal))
            result << pin;
    }
    return result;
}

QList<PinConfigRecord *> FilterListContaining(QList<PinConfigRecord *> pins, QString text)
{
    QList<PinConfigRecord *> result;
    for (PinConfigRecord *pin : pins) {
        if (pin && pin->signalName.contains(text))
            result << pin;
    }
    return result;
}

// ---- sections ------------------------------------------------------------------------------------

bool GenerateCode_IP::EmitFunctionBlock(QString &text) const
{
    return ReplaceSection(text, ToLowerName(m_instanceName) + QStringLiteral(" function"), m_enabled);
}

bool GenerateCode_IP::ReplacePinSection(QString signal, QString tag, QString &text) const
{
    const QString section = tag + QStringLiteral(" pin");
    if (!SectionBody(text, section, nullptr))
        return false;
    // An unused signal is a normal case: its section is removed and the result is that of the
    // removal, so a chain of pins goes on.
    if (!HasSignal(signal))
        return ReplaceSection(text, section, false);

    const QString pin = GetPinNameBySignal(signal);
    return FillSection(text, section, [&](QString &body) {
        // The results of the field rewrites are not checked, so a template without one of these
        // fields does not fail the section. The gpio_init call further down is checked.
        RewriteFieldIfSet(body, kPinStruct, QStringLiteral("gpio_drive_strength"),
                          GetGpioParamBySignal(signal, QStringLiteral("Driver capability")), FieldSpaced);
        RewriteFieldIfSet(body, kPinStruct, QStringLiteral("gpio_out_type"),
                          GetGpioParamBySignal(signal, QStringLiteral("GPIO type")));
        const QString mode = GetGpioParamBySignal(signal, QStringLiteral("GPIO mode"));
        RewriteFieldIfSet(body, kPinStruct, QStringLiteral("gpio_mode"), mode);
        // A user label takes precedence over the pin-table define, matching the port, which is
        // also taken from the label when there is one.
        QString define = GetPinLabelDefine(pin);
        if (define.isEmpty())
            define = GetPinDefine(pin);
        RewriteFieldIfSet(body, kPinStruct, QStringLiteral("gpio_pins"), define);
        RewriteFieldIfSet(body, kPinStruct, QStringLiteral("gpio_pull"),
                          GetGpioParamBySignal(signal, QStringLiteral("Pull type")));
        const QString port = GetPinPortLabelDefine(pin);
        if (!RewriteCall(body, QStringLiteral("gpio_init"), QStringLiteral("X, &X"), {port, kPinStruct}))
            return false;
        // Remap-group families have no multiplexer call in their templates.
        if (UsesRemapGroups())
            return true;
        const QString mux = GetPinMux(pin, signal);
        // In multiplexer mode the call is essential, so its rewrite decides the result of the
        // section. In other modes the result of the rewrite or removal is ignored.
        if (mode == QLatin1String("GPIO_MODE_MUX"))
            return RewriteCall(body, QStringLiteral("gpio_pin_mux_config"), QStringLiteral("X, X, X"),
                               {port, GetPinSource(pin), mux});
        // A pin in another mode (an input) keeps no sample call naming some other pin: the call names
        // its own multiplexer, or goes when the pin has none for the signal.
        if (!mux.isEmpty())
            RewriteCall(body, QStringLiteral("gpio_pin_mux_config"), QStringLiteral("X, X, X"),
                        {port, GetPinSource(pin), mux});
        else
            ReplaceAllMatches(body, QStringLiteral("[ \\t]*gpio_pin_mux_config\\([^\\n]*\\);[^\\n]*\\n"), QString());
        return true;
    });
}

// Changes only the pin, the port and the pin source. Drive strength, output type, mode and pull
// stay as the template has them, and no value is supplied for the multiplexer argument. Once the
// section is found and the signal is in use, missing calls inside it do not cause a failure.
bool GenerateCode_IP::ReplacePinSectionShared(QString signal, QString tag, QString &text) const
{
    const QString section = tag + QStringLiteral(" pin");
    if (!SectionBody(text, section, nullptr))
        return false;
    if (!HasSignal(signal))
        return ReplaceSection(text, section, false);

    const QString pin = GetPinNameBySignal(signal);
    return FillSection(text, section, [&](QString &body) {
        QString define = GetPinLabelDefine(pin);
        if (define.isEmpty())
            define = GetPinDefine(pin);
        if (!define.isEmpty())
            ReplaceAllMatches(body, QStringLiteral(".gpio_pins\\s*=\\s*\\w+;{,1}"),
                              QStringLiteral(".gpio_pins = ") + define + QLatin1Char(';'));
        const QString port = GetPinPortLabelDefine(pin);
        RewriteCall(body, QStringLiteral("gpio_init"), QStringLiteral("X, &X"), {port, kPinStruct});
        RewriteCall(body, QStringLiteral("gpio_pin_mux_config"), QStringLiteral("X, X, <mux>"),
                    {port, GetPinSource(pin)});
        return true;
    });
}

bool GenerateCode_IP::ReplaceInstancePinSections(QString &text, const QStringList &suffixes, bool withGmux) const
{
    QStringList signalNames;
    for (const QString &suffix : suffixes) {
        // For instance I2SF5 the suffix "CK" gives the signal "I2SF5_CK" and the tag "ck". Unused
        // signals are collected too, since ReplaceGpioGmuxSection drops them itself. Sections
        // settled before a failure stay changed in text.
        signalNames << m_instanceName + QLatin1Char('_') + suffix;
        if (!ReplacePinSection(signalNames.last(), suffix.toLower(), text))
            return false;
    }
    return !withGmux || ReplaceGpioGmuxSection(signalNames, text);
}

bool GenerateCode_IP::ReplaceSectionBySignals(QString &text, QStringList signalNames, QString tag,
                                              bool addNewline) const
{
    if (!SectionBody(text, tag, nullptr))
        return false;
    // One used signal is enough to keep the section; it is removed only when none of them has a
    // pin.
    bool used = false;
    for (const QString &s : signalNames)
        used = used || HasSignal(s);
    if (!used)
        return ReplaceSection(text, tag, false);
    if (addNewline)
        return ReplaceSection(text, tag, true);
    return KeepSectionBareBody(text, tag, true);
}

// Applying a remap group affects the pins listed in it, including ones this instance does not use.
// A group is therefore refused when one of its pins already serves as a timer output in
// multiplexer mode, push-pull or open-drain, unless that entry sets TMRIPCanUse. Timer pins in
// other modes do not block it.
bool GenerateCode_IP::HasTimerOutputConflict(const PinSignalGroup &group) const
{
    for (const GroupSignal &gs : group.SignalList) {
        if (gs.TMRIPCanUse)
            continue;
        const PinConfigRecord *pin = FindDesignPin(gs.PinName);
        if (!pin)
            continue;
        if (pin->signalName.startsWith(QLatin1String("TMR"))
            && (pin->gpioModeName.contains(QLatin1String("MuxOutputPushPull"))
                || pin->gpioModeName.contains(QLatin1String("MuxOutputOpenDrain"))))
            return true;
    }
    return false;
}

bool GenerateCode_IP::ReplaceGpioGmuxSection(QStringList signalNames, QString &text) const
{
    const QString tag = QStringLiteral("gpio gmux");
    if (!SectionBody(text, tag, nullptr))
        return false;

    // Only signals that have a pin restrict the choice, so a group need not match the places of
    // signals left unused.
    QStringList used;
    for (const QString &s : signalNames) {
        if (HasSignal(s))
            used << s;
    }
    const PinSignalGroup *chosen = nullptr;
    for (const PinSignalGroup &group : m_remapList) {
        // A group covers the design when each used signal is listed in it on the very pin chosen
        // for it. With CK and SD in use, a group that matches CK but has SD on another pin is
        // rejected. The first group that covers and has no timer conflict wins, so the order of
        // m_remapList matters.
        bool covers = true;
        for (const QString &s : used) {
            const QString pin = GetPinNameBySignal(s);
            bool found = false;
            for (const GroupSignal &gs : group.SignalList) {
                if (IsSameSignal(gs.PinName, pin) && gs.SignalName == s) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                covers = false;
                break;
            }
        }
        if (covers && !HasTimerOutputConflict(group)) {
            chosen = &group;
            break;
        }
    }
    // No fitting group and a fitting group with an empty GMUX are handled alike: no remap call is
    // needed or possible, the section goes, and this is not an error.
    if (!chosen || chosen->GMUX.isEmpty())
        return ReplaceSection(text, tag, false);
    const QString gmux = chosen->GMUX;
    return FillSection(text, tag, [&](QString &body) {
        return RewriteCall(body, QStringLiteral("gpio_pin_remap_config"), QStringLiteral("X, X"),
                           {gmux, QStringLiteral("TRUE")});
    });
}

bool GenerateCode_IP::EmitGpioHextGmux(QString &body) const
{
    bool hextPad = false;
    for (const PinConfigRecord *pin : m_ipPins)
        hextPad = hextPad || hextPadNames().contains(pin->pinName);
    return ReplaceSection(body, QStringLiteral("gpio gmux"), hextPad);
}

QStringList GenerateCode_IP::GetInterruptHandlerNames(QString instanceName) const
{
    QString lookup = instanceName;
    // Interrupt owners are searched under the SPI name for I2S instances, so "I2S2" is looked up
    // as "SPI2". I2SF is excluded from the replacement; "I2SF5" would otherwise turn into "SPIF5".
    if (lookup.contains(QLatin1String("I2S")) && !lookup.contains(QLatin1String("I2SF")))
        lookup.replace(QLatin1String("I2S"), QLatin1String("SPI"));
    QStringList handlers;
    for (const NVICInterruptInfo *entry : m_nvicList) {
        if (entry && entry->enabled && entry->owners.contains(lookup))
            handlers << entry->handlerName;
    }
    return handlers;
}

bool GenerateCode_IP::ReplaceInterruptRemarksSection(QString &text, QString instanceName) const
{
    const QString tag = QStringLiteral("interrupt remarks");
    QString body;
    if (!SectionBody(text, tag, &body))
        return false;
    const QStringList handlers = GetInterruptHandlerNames(instanceName);
    if (handlers.isEmpty())
        return ReplaceSection(text, tag, false);
    // The end of the comment is taken out before the handlers are added and written again after
    // them; otherwise the list would land behind the closed comment and no longer be part of it. A
    // handler "SPI2_IRQHandler" adds the line "   *     --void SPI2_IRQHandler(void)".
    body.remove(QStringLiteral("  */\n"));
    for (const QString &h : handlers)
        body += QStringLiteral("   *     --void ") + h + QStringLiteral("(void)\n");
    body += QStringLiteral("   */\n\n");
    return ReplaceSectionWith(text, tag, body);
}

bool GenerateCode_IP::FillFunctionSection(QString &text, const std::function<bool(QString &)> &fill,
                                          const QString &tag) const
{
    const QString section = tag.isEmpty() ? ToLowerName(m_instanceName) + QStringLiteral(" function") : tag;
    if (!SectionBody(text, section, nullptr))
        return false;
    // A disabled emitter never runs fill, so the steps need no enabled test of their own.
    if (!m_enabled)
        return ReplaceSection(text, section, false);
    // Blank lines are cleaned last, because the removals made by fill can leave new ones before a
    // closing brace.
    return FillSection(text, section, [&](QString &body) { return fill(body) && RemoveBlankLinesBeforeBrace(body); });
}

bool GenerateCode_IP::ReplacePinSectionPerPin(QString &text, const QString &tag, const QList<PinConfigRecord *> &pins,
                                              const QString &sampleName,
                                              const std::function<QString(const PinConfigRecord *)> &nameOf) const
{
    const QString section = tag + QStringLiteral(" pin");
    QStringList caps;
    if (!FirstMatch(text, SectionPattern(section), &caps))
        return false;
    // Each copy starts from the untouched sample with its section markers, since ReplacePinSection
    // has to find the section in the block again.
    const QString sample = caps.value(0) + QLatin1Char('\n');
    const QString sampleComment = QStringLiteral("configure the ") + sampleName + QStringLiteral(" pin");
    QString blocks;
    for (const PinConfigRecord *pin : pins) {
        QString block = sample;
        block.replace(sampleComment, QStringLiteral("configure the ") + nameOf(pin) + QStringLiteral(" pin"));
        // The settings are looked up by signal in m_ipPins, not read from this pin record. The
        // pins passed in must therefore be in that list too, or their copy is removed as unused.
        if (!ReplacePinSection(pin->signalName, tag, block))
            return false;
        blocks += block;
    }
    // The text is written only here, after the blocks for the pins are complete, so an earlier
    // failure leaves it as it was.
    return ReplaceSectionWith(text, section, blocks);
}

bool GenerateCode_IP::KeepOrRemoveSections(QString &text, const QList<QPair<QString, bool>> &sections)
{
    for (const auto &s : sections) {
        if (!ReplaceSection(text, s.first, s.second))
            return false;
    }
    return true;
}

bool GenerateCode_IP::EmitSpiI2sDma(QString &text) const
{
    return KeepTxRxDmaSections(text, QStringLiteral("spi_i2s_dma_transmitter_enable"));
}

bool GenerateCode_IP::KeepTxRxDmaSections(QString &text, const QString &transmitterCall) const
{
    // The instance comes from the sample call before the blocks holding it are touched.
    const QString instance = CallArgument(text, transmitterCall, QStringLiteral("<a>, X"));
    if (instance.isEmpty())
        return false;
    // When the sample call names SPI2, "SPI2_TX" keeps the transmitter block and "SPI2_RX" the
    // receiver block, independently of each other: with only "SPI2_RX" requested, the transmitter
    // block goes. Both blocks must exist in the template even if they are to be removed.
    return KeepOrRemoveSections(text, {{QStringLiteral("dma transmitter"), HasDmaTxRequest(instance)},
                                       {QStringLiteral("dma receiver"), HasRxDmaRequest(instance)}});
}
