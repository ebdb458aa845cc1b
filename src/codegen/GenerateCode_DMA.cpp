/*
 * Writes the configured DMA requests into the template text of the configuration source, the
 * header and main.c. The source and header passes share ForEachChannel, which settles one section
 * per channel and either keeps the filled blocks in the text or collects them for the split files;
 * the main.c pass has its own walk. All of them look a channel's request up by its exact name and
 * draw the field values from that request's parameters. The setters must run before a pass, since
 * the request list, interrupt list, family form and split flag steer every step. Edits are made on
 * a copy that replaces the caller's text at the very end.
 */
#include "codegen/GenerateCode_DMA.h"

#include "codegen/GenerateCode_IP.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QVector>

namespace {

const QString kEnable = QStringLiteral("ENABLE");
const QString kNone = QStringLiteral("NONE");
const QString kInitStruct = QStringLiteral("dma_init_struct");

// The lower-case form names template sections, for example "dma1_channel3_init"; channelName gives
// the mixed-case form that requests and interrupt owners use. The two are not interchangeable.
QString channelTag(int controller, int channel)
{
    return QStringLiteral("dma%1_channel%2_init").arg(controller).arg(channel);
}

QString channelName(int controller, int channel)
{
    return QStringLiteral("DMA%1_Channel%2").arg(controller).arg(channel);
}

QString param(const DMARequest *request, const char *name)
{
    return GenerateCode_DMA::GetDmaRequestParam(QLatin1String(name), request);
}

// Field rewrites in order; the first assignment missing ends them with false. skipNone: a "NONE"
// value leaves the template's line as it is (the signal selections).
struct FieldValue {
    const char *field;
    QString value;
    bool skipNone;
};

// A define's lines are found from the places of its name, what stands before each read backwards:
// the search of "// *#define *" from the top of the header tried every comment on the way. For a
// name that starts with a word character and holds no "#" or "/", the matches of "#define *name"
// (commented: "// *#define *name") are these, in order, none overlapping another.
bool IsPlainDefineName(const QString &name)
{
    // Names that fail this test are not lost: SwitchDefines handles them with regular expressions
    // instead.
    if (name.isEmpty() || !(name.at(0).isLetterOrNumber() || name.at(0) == QLatin1Char('_')))
        return false;
    return !name.contains(QLatin1Char('#')) && !name.contains(QLatin1Char('/'));
}

// The start of the match ending with the name at `at`; -1 when none ends there.
int DefineStart(const QString &text, int at, bool commented)
{
    static const QString define = QStringLiteral("#define");
    // Worked example: in "// #define NAME" the name is at 11. Skipping one space gives 10, and
    // taking off the seven characters of "#define" gives 3, the result for an uncommented search.
    // A commented search skips the space before it, finds the two slashes and returns 0.
    int i = at;
    while (i > 0 && text.at(i - 1) == QLatin1Char(' '))
        --i;
    // The length test comes first so that the slice never starts before the text.
    if (i < define.size() || QStringView(text).mid(i - define.size(), define.size()) != define)
        return -1;
    i -= define.size();
    if (!commented)
        return i;
    while (i > 0 && text.at(i - 1) == QLatin1Char(' '))
        --i;
    // Testing for fewer than two characters first keeps both index accesses inside the text.
    if (i < 2 || text.at(i - 1) != QLatin1Char('/') || text.at(i - 2) != QLatin1Char('/'))
        return -1;
    return i - 2;
}

// A half-open range from the first character of the match to just past the name. What follows the
// name, such as the define's value, lies outside it and survives a replacement.
struct DefineLine {
    int start;
    int end;
};

QVector<DefineLine> DefineLines(const QString &text, const QString &name, bool commented)
{
    QVector<DefineLine> lines;
    // Every occurrence of the name is tried, including plain uses in code; those have no "#define"
    // before them and DefineStart rejects them with -1.
    for (int at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const int start = DefineStart(text, at, commented);
        // Keeps the ranges ascending and free of overlap, which ReplaceDefineLines needs: it
        // copies the gap between one end and the next start, and that length must not be negative.
        if (start >= 0 && (lines.isEmpty() || start >= lines.last().end))
            lines.append({start, at + int(name.size())});
    }
    return lines;
}

void ReplaceDefineLines(QString &text, const QVector<DefineLine> &lines, const QString &replacement)
{
    if (lines.isEmpty())
        return;
    QString out;
    // Commenting a define out adds two slashes, hence two spare characters per line.
    out.reserve(text.size() + lines.size() * 2);
    int from = 0;
    for (const DefineLine &line : lines) {
        out += QStringView(text).mid(from, line.start - from);
        out += replacement;
        from = line.end;
    }
    // Copies the tail after the last match; without it the text would end at the last replaced
    // name.
    out += QStringView(text).mid(from);
    text = out;
}

// The fields before a failing one are already rewritten in body when this returns false, so a
// caller must discard the body on failure.
bool rewriteFields(QString &body, const QString &structName, const QList<FieldValue> &fields)
{
    for (const FieldValue &f : fields) {
        if (f.skipNone && f.value == kNone)
            continue;
        if (!RewriteField(body, structName, QLatin1String(f.field), f.value))
            return false;
    }
    return true;
}

} // namespace

// The channel count reads m_form, so m_form has to stay declared before m_dma2ChannelCount in the
// class. The first controller keeps its default of seven channels until SetFamilyForm lowers it.
GenerateCode_DMA::GenerateCode_DMA(int chipKind)
    : m_chipKind(chipKind), m_form(&FamilyFormOf(chipKind)), m_dma2ChannelCount(m_form->dma2Channels)
{
}

GenerateCode_DMA::Routing GenerateCode_DMA::FamilyRouting() const
{
    return m_form->dmaRouting;
}

GenerateCode_DMA::PeripheralNaming GenerateCode_DMA::FamilyNaming() const
{
    return m_form->dmaNaming;
}

DMARequest *GenerateCode_DMA::FindDmaChannelRequest(int controller, int channel) const
{
    const QString key = channelName(controller, channel);
    // A linear search in list order: when two requests claim one channel the first wins and the
    // other is never emitted. The pointer returned still belongs to whoever filled the list.
    for (DMARequest *r : m_requests) {
        if (r && r->channelValue == key)
            return r;
    }
    return nullptr;
}

bool GenerateCode_DMA::IsDmaChannelUsed(int controller, int channel) const
{
    return FindDmaChannelRequest(controller, channel) != nullptr;
}

QString GenerateCode_DMA::GetDmaRequestParam(QString name, const DMARequest *request)
{
    // A null request reads as an empty value, so callers can compare the result without testing
    // the pointer first.
    return request ? ParamValueIn(request->parameters, name) : QString();
}

bool GenerateCode_DMA::IsChannelInterruptEnabled(QString channelName) const
{
    // One enabled entry that lists the channel is enough. Several channels may share an entry,
    // which is why the owners are searched rather than compared.
    for (const NVICInterruptInfo *entry : m_nvicList) {
        if (entry && entry->enabled && entry->owners.contains(channelName))
            return true;
    }
    return false;
}

bool GenerateCode_DMA::ReplaceInterruptRemarksSection(QString &text, QString channelName) const
{
    return KeepSectionBareBody(text, QStringLiteral("interrupt remarks"), IsChannelInterruptEnabled(channelName));
}

// ---- channel walk ------------------------------------------------------------------------------------

bool GenerateCode_DMA::ForEachChannel(QString &text, QString *split,
                                      const std::function<bool(QString &, int, int)> &fill)
{
    // All edits go to this copy. An early return drops it, which leaves the caller's text
    // untouched however many channels were already settled.
    QString work = text;
    const int counts[] = {m_dma1ChannelCount, m_dma2ChannelCount};
    // Settles one section: an unused one is removed, a used one is edited in place. Both ways
    // report failure when the section cannot be handled, so a template must have a section for
    // every channel, free ones included.
    auto settle = [&](const QString &tag, bool used, const std::function<bool(QString &)> &edit) {
        if (!used)
            return ReplaceSection(work, tag, false);
        return FillSection(work, tag, [&](QString &body) {
            if (!edit(body))
                return false;
            // In split mode the finished body moves to the collector and the section is filled
            // with nothing. The collector pointer is used only here, so it must be valid whenever
            // the split flag is set.
            if (m_codeSplitIP) {
                *split += body;
                body.clear();
            }
            return true;
        });
    };
    // Controller one comes first and channels ascend, so the collected split code has a fixed
    // order that does not depend on the order of the requests.
    for (int c = 1; c <= 2; ++c) {
        for (int n = 1; n <= counts[c - 1]; ++n) {
            const QString tag = channelTag(c, n);
            if (!settle(tag, IsDmaChannelUsed(c, n), [&](QString &body) { return fill(body, c, n); })) {
                m_failureDetail = channelName(c, n);
                return false;
            }
        }
    }
    const QString config = QStringLiteral("dma_channel_config");
    // The edit does nothing because this section needs no per-channel values. Running it after the
    // walk puts its body behind all channel blocks in the split text.
    if (!settle(config, !m_requests.isEmpty(), [](QString &) { return true; })) {
        m_failureDetail = QStringLiteral("[#") + config + QLatin1Char(']');
        return false;
    }
    text = work;
    return true;
}

// ---- configuration source ----------------------------------------------------------------------------

bool GenerateCode_DMA::EmitDmaChannelInitWith(QString &text, Routing routing)
{
    QString split;
    QString work = text;
    if (!ForEachChannel(work, &split, [&](QString &body, int c, int n) {
            return EmitDmaChannelBlock(body, c, n, routing);
        }))
        return false;
    // The file is written before the text is handed back, so a failed write also leaves the text
    // unchanged. A collection of nothing but whitespace, as when no request is configured, writes
    // no file.
    if (m_codeSplitIP && !split.trimmed().isEmpty() && !WriteSplitDmaSource(split))
        return false;
    text = work;
    return true;
}

bool GenerateCode_DMA::EmitDmaChannelBlock(QString &body, int controller, int channel, Routing routing)
{
    // ForEachChannel asks only for used channels, so a null request can arise only when this
    // method is called directly.
    const DMARequest *request = FindDmaChannelRequest(controller, channel);
    if (!request)
        return false;
    // A step that misses its line ends the pass: the block would keep the template's sample values.
    bool ok = true;
    // The multiplexer route declares its extra structures first, then fills the plain init
    // structure, and configures synchronisation, generator and channel selection last. Each step
    // settles its own section or fields.
    if (routing == Routing::Dmamux) {
        ok = EmitDmaSyncStruct(body, request) && EmitDmamuxGeneratorStruct(body, request)
             && EmitDmaInitStruct(body, request) && EmitDmamuxSyncConfig(body, request)
             && EmitDmamuxGenerator(body, request) && EmitDmaMuxControl(body, request);
    } else if (routing == Routing::Flexible) {
        ok = EmitDmaInitStruct(body, request) && EmitDmaFlexibleConfig(body, request);
    } else {
        ok = EmitDmaInitStruct(body, request);
    }
    // This step is common to all routes. The interrupt entry is looked up under the channel's
    // name, such as "DMA1_Channel3", not under the request's.
    return ok && ReplaceInterruptRemarksSection(body, channelName(controller, channel))
           && RemoveBlankLinesBeforeBrace(body);
}

bool GenerateCode_DMA::EmitDmaInitStruct(QString &body, const DMARequest *request)
{
    if (!request)
        return false;
    // The block's one quoted text, on its "@brief" line, names the request.
    const QString name = request->Name.toLower();
    // The dot of QRegExp also matches line ends and the groups are greedy, so the pattern relies
    // on the block holding a single pair of quotes. A request named "SPI1_RX" puts "spi1_rx"
    // between them and leaves the words before the quotes as they were. No match counts as
    // failure.
    if (ReplaceAllMatches(body, QRegExp(QStringLiteral("@brief(.*)\"(.*)\"")), [&](const QStringList &caps) {
            return QStringLiteral("@brief") + caps.value(1) + QLatin1Char('"') + name + QLatin1Char('"');
        }) == 0)
        return false;
    // The list is applied in order and none of these values may be skipped, so each of the seven
    // assignments must exist in the block.
    return rewriteFields(body, kInitStruct,
                         {{"direction", param(request, "Direction"), false},
                          {"memory_data_width", param(request, "MemDataAlignment"), false},
                          {"memory_inc_enable", param(request, "MemInc"), false},
                          {"peripheral_data_width", param(request, "PeriphDataAlignment"), false},
                          {"peripheral_inc_enable", param(request, "PeriphInc"), false},
                          {"priority", param(request, "Priority"), false},
                          {"loop_mode_enable", param(request, "Mode"), false}});
}

bool GenerateCode_DMA::EmitDmaFlexibleConfig(QString &body, const DMARequest *request)
{
    const QString tag = QStringLiteral("flexible function");
    // The presence test comes before the choice by kind, so a template lacking the section fails
    // for every request.
    if (!request || !SectionBody(body, tag, nullptr))
        return false;
    // A memory-to-memory transfer has no peripheral request to route, so the call is dropped.
    if (request->kind == DMARequest::MemToMem)
        return ReplaceSection(body, tag, false);
    // A request on "DMA1_Channel3" runs through FLEX_CHANNEL3 of its controller.
    const QStringList key = request->channelValue.split(QLatin1Char('_'));
    // Splitting "DMA1_Channel3" at the underscore gives "Channel3" as the second part. Taking it
    // with value() yields an empty string instead of an invalid access if the name has no
    // underscore.
    return FillSectionBare(body, tag, [&](QString &section) {
        return RewriteCall(section, QStringLiteral("dma_flexible_config"), QStringLiteral("X, X, X"),
                           {request->controller, QStringLiteral("FLEX_") + key.value(1).toUpper(),
                            param(request, "RequestSelect")});
    });
}

bool GenerateCode_DMA::EmitDmaSyncStruct(QString &body, const DMARequest *request)
{
    // The structure is kept under the same condition as the code that fills it in
    // EmitDmamuxSyncConfig. Changing only one of the two would leave a use without a declaration
    // or a declaration without a use.
    return request && KeepSectionBareBody(body, QStringLiteral("DMA sync struct"), param(request, "SyncEnable") == kEnable);
}

bool GenerateCode_DMA::EmitDmamuxGeneratorStruct(QString &body, const DMARequest *request)
{
    // The blank lines after this declaration belong to the block and stay.
    const QString tag = QStringLiteral("DMA gen struct");
    if (!request || !SectionBody(body, tag, nullptr))
        return false;
    // This must follow the same condition as EmitDmamuxGenerator, whose block uses the structure
    // declared here.
    return KeepOrRemoveSection(request->kind == DMARequest::Generator, tag, body);
}

bool GenerateCode_DMA::EmitDmamuxSyncConfig(QString &body, const DMARequest *request)
{
    const QString tag = QStringLiteral("DMA sync configuration");
    if (!request)
        return false;
    // Only the signal selection tolerates "NONE", which leaves the template's line standing; the
    // other three values are written whatever they are.
    return FillOrRemoveSection(body, tag, param(request, "SyncEnable") == kEnable, [&](QString &block) {
        return rewriteFields(block, QStringLiteral("dmamux_sync_init_struct"),
                             {{"sync_request_number", param(request, "SyncRequestCount"), false},
                              {"sync_signal_sel", param(request, "SyncSignalID"), true},
                              {"sync_polarity", param(request, "SyncPolarity"), false},
                              {"sync_event_enable", param(request, "EventEnable"), false}});
    });
}

bool GenerateCode_DMA::EmitDmamuxGenerator(QString &body, const DMARequest *request)
{
    const QString tag = QStringLiteral("DMA generator configuration");
    if (!request)
        return false;
    // Only generator requests keep the block. Both the structure's fields and the generator named
    // in the call must be rewritten, otherwise the channel's pass fails.
    return FillOrRemoveSection(body, tag, request->kind == DMARequest::Generator, [&](QString &block) {
        return rewriteFields(block, QStringLiteral("dmamux_gen_init_struct"),
                             {{"gen_polarity", param(request, "GeneratorPolarity"), false},
                              {"gen_request_number", param(request, "RequestCount"), false},
                              {"gen_signal_sel", param(request, "RequestSignalID"), true}})
               && RewriteCall(block, QStringLiteral("dmamux_generator_config"), QStringLiteral("X, <&s>"),
                              {param(request, "GeneratorID")});
    });
}

bool GenerateCode_DMA::EmitDmaMuxControl(QString &body, const DMARequest *request)
{
    const QString tag = QStringLiteral("DMA mux control");
    if (!request)
        return false;
    // Peripheral and generator requests both need their request selected at the multiplexer; a
    // memory-to-memory transfer loses the call.
    return FillOrRemoveSection(body, tag, request->kind != DMARequest::MemToMem, [&](QString &block) {
        return RewriteCall(block, QStringLiteral("dmamux_init"), QStringLiteral("<a>, X"), {param(request, "RequestSelect")});
    });
}

// ---- configuration header ----------------------------------------------------------------------------

bool GenerateCode_DMA::EmitDmaChannelDefines(QString &text)
{
    QString split;
    QString work = text;
    // The empty fill leaves used blocks as they stand, so the walk only removes the sections of
    // free channels or moves the used ones to the split text.
    if (!ForEachChannel(work, &split, [](QString &, int, int) { return true; }))
        return false;
    const int counts[] = {m_dma1ChannelCount, m_dma2ChannelCount};
    for (int c = 1; c <= 2; ++c) {
        for (int n = 1; n <= counts[c - 1]; ++n) {
            // The request pointer doubles as the flag for buffer size and memory address. A free
            // channel therefore gets all three defines commented out, a peripheral request gets
            // two active, and a memory-to-memory or generator request gets all three.
            const DMARequest *request = FindDmaChannelRequest(c, n);
            // A peripheral request addresses its peripheral, so its address define is not needed.
            SetDmaDefinesEnabled(work, QStringLiteral("DMA%1_CHANNEL%2").arg(c).arg(n), request, request,
                                 request && request->kind != DMARequest::Peripheral);
        }
    }
    // The defines were switched in the working text only; blocks already collected for the split
    // header are written as the walk left them.
    if (m_codeSplitIP && !split.trimmed().isEmpty() && !WriteSplitDmaHeader(split))
        return false;
    text = work;
    return true;
}

bool GenerateCode_DMA::SetDmaDefinesEnabled(QString &text, QString prefix, bool bufferSize, bool memoryBase,
                                            bool peripheralBase)
{
    // With prefix "DMA1_CHANNEL3" and only the last flag false, DMA1_CHANNEL3_BUFFER_SIZE and
    // DMA1_CHANNEL3_MEMORY_BASE_ADDR become active and DMA1_CHANNEL3_PERIPHERAL_BASE_ADDR is
    // commented out.
    return SwitchDefines(text, prefix,
                         {{QStringLiteral("_BUFFER_SIZE"), bufferSize},
                          {QStringLiteral("_MEMORY_BASE_ADDR"), memoryBase},
                          {QStringLiteral("_PERIPHERAL_BASE_ADDR"), peripheralBase}});
}

bool GenerateCode_DMA::SwitchDefines(QString &text, const QString &prefix, const QList<QPair<QString, bool>> &defines)
{
    for (const auto &d : defines) {
        const QString name = prefix + d.first;
        if (IsPlainDefineName(name)) {
            // Commented lines are looked for first because the uncommented pattern also matches
            // the tail of "//#define NAME". Without this check each further pass would put two
            // more slashes before a define that is already off, so the check keeps repeated passes
            // from changing anything.
            const QVector<DefineLine> commented = DefineLines(text, name, true);
            if (d.second && !commented.isEmpty())
                ReplaceDefineLines(text, commented, QStringLiteral("#define ") + name);
            else if (!d.second && commented.isEmpty())
                ReplaceDefineLines(text, DefineLines(text, name, false), QStringLiteral("//#define ") + name);
            continue;
        }
        // The same decision as above, made with patterns. The name is escaped so that its
        // characters are matched literally.
        const QString commented = QStringLiteral("// *#define *") + QRegExp::escape(name);
        const bool isCommented = FirstMatch(text, commented, nullptr);
        if (d.second && isCommented)
            ReplaceAllMatches(text, commented, QStringLiteral("#define ") + name);
        else if (!d.second && !isCommented)
            ReplaceAllMatches(text, QStringLiteral("#define *") + QRegExp::escape(name), QStringLiteral("//#define ") + name);
    }
    return true;
}

// ---- main.c ------------------------------------------------------------------------------------------

QString GenerateCode_DMA::DmaPeripheralName(const DMARequest &request, PeripheralNaming naming)
{
    // An I2S2 instance whose request name contains "EXT" gives "I2S2EXT". The I2SF test is needed
    // because "I2SF5" also contains "I2S".
    if (naming == PeripheralNaming::ExtByRequestName && request.instance.contains(QLatin1String("I2S"))
        && !request.instance.contains(QLatin1String("I2SF")) && request.Name.contains(QLatin1String("EXT")))
        return request.instance + QStringLiteral("EXT");
    // Here the request name decides alone and the instance is not consulted; a request naming
    // neither extension falls through to the general rule.
    if (naming == PeripheralNaming::I2sExtAware) {
        for (const char *ext : {"I2S2EXT", "I2S3EXT"}) {
            if (request.Name.contains(QLatin1String(ext)))
                return QLatin1String(ext);
        }
    }
    QString name = request.instance;
    // I2SF5 is a block of its own, whatever the family's naming.
    const bool keepI2sf = name.contains(QLatin1String("I2SF"));
    // "I2S2" becomes "SPI2", while names without "I2S", such as a USART, pass through unchanged.
    if (name.contains(QLatin1String("I2S")) && !keepI2sf)
        name.replace(QLatin1String("I2S"), QLatin1String("SPI"));
    return name;
}

bool GenerateCode_DMA::EmitDmaMainChannelsWith(QString &text, PeripheralNaming naming)
{
    // Matches the sample address in the template's call, from the cast to "->dt". The middle group
    // is greedy, so a block is expected to hold one such address.
    const QRegExp address(QStringLiteral("\\(uint32_t\\)&(.*)->dt"));
    QString work = text;
    const int counts[] = {m_dma1ChannelCount, m_dma2ChannelCount};
    for (int c = 1; c <= 2; ++c) {
        for (int n = 1; n <= counts[c - 1]; ++n) {
            const QString tag = channelTag(c, n);
            // Set before any check so that every failing return in this turn names the channel; it
            // is cleared once all channels have passed.
            m_failureDetail = channelName(c, n);
            // Checked for free channels too, since the result of removing their section is ignored
            // below.
            if (!SectionBody(work, tag, nullptr))
                return false;
            const DMARequest *request = FindDmaChannelRequest(c, n);
            if (!request) {
                ReplaceSection(work, tag, false);
                continue;
            }
            // Memory-to-memory and generator requests use the header's address define, the one
            // EmitDmaChannelDefines leaves active for them.
            QString target = QStringLiteral("DMA%1_CHANNEL%2_PERIPHERAL_BASE_ADDR").arg(c).arg(n);
            if (request->kind == DMARequest::Peripheral) {
                // An empty address means the request names no register. Failing here prevents a
                // call with a blank argument.
                target = RequestPeripheralAddress(*request, naming, m_form->adcDmaByCommonMode, m_adcCommonParams);
                if (target.isEmpty())
                    return false;
            }
            if (!FillSection(work, tag, [&](QString &body) {
                    // At least one address must be replaced, or the block would keep the
                    // template's sample peripheral. The remap blocks are settled for the first
                    // controller only.
                    return ReplaceAllMatches(body, address, [&](const QStringList &) { return target; }) > 0
                           && (c != 1 || EmitDmaRemapBlocks(body, n, *request));
                }))
                return false;
        }
    }
    m_failureDetail.clear();
    text = work;
    return true;
}

bool GenerateCode_DMA::EmitDmaRemapBlocks(QString &body, int channel, const DMARequest &request)
{
    // Blocks of other channels are passed over, as they would not be in this body. A request
    // without a block of its own removes the channel's blocks and still succeeds.
    for (const FamilyForm::DmaRemapBlock &block : m_form->dmaRemapBlocks) {
        if (block.channel != channel)
            continue;
        // Only the request's own block must be there: without it the request would stay on its
        // default channel unannounced. The blocks of the channel's other requests may be missing.
        const bool own = request.Name == block.request;
        if (!ReplaceSection(body, block.tag, own) && own) {
            // Replaces the plain channel name set by the caller with one that also tells which
            // block is absent.
            m_failureDetail = channelName(1, channel) + QStringLiteral(": no [#") + block.tag + QLatin1Char(']');
            return false;
        }
    }
    return true;
}

QString GenerateCode_DMA::RequestPeripheralAddress(const DMARequest &request, PeripheralNaming naming,
                                                   bool adcByCommonMode, const QList<RefParameter> &adcCommonParams)
{
    // The last "DMA_Handle" names the register.
    QString handle;
    // The loop runs on after a match, so a later "DMA_Handle" overrides an earlier one, even with
    // an empty value.
    for (const RefParameter &p : request.parameters) {
        if (p.Name == QLatin1String("DMA_Handle"))
            handle = p.CurrentValue;
    }
    if (handle.isEmpty())
        return QString();
    // An empty result means either that the family does not read converters by mode or that the
    // instance is no converter; both go on to the general rule.
    const QString adc = adcByCommonMode ? AdcDataAddress(adcCommonParams, request.instance, handle) : QString();
    if (!adc.isEmpty())
        return adc;
    // The DAC's handle already stands for the address, so it gets the cast but neither an instance
    // nor the address operator.
    if (request.instance == QLatin1String("DAC"))
        return QStringLiteral("(uint32_t)") + handle;
    // With the instance "I2S2" under SPI naming and the handle "dt", the result is
    // "(uint32_t)&SPI2->dt".
    return QStringLiteral("(uint32_t)&") + DmaPeripheralName(request, naming) + QStringLiteral("->") + handle;
}

QString GenerateCode_DMA::GetAdcDmaPeripheralAddress(QString instance, QString reg) const
{
    return AdcDataAddress(m_adcCommonParams, instance, reg);
}

QString GenerateCode_DMA::AdcDataAddress(const QList<RefParameter> &adcCommonParams, const QString &instance,
                                         const QString &reg)
{
    const bool third = instance == QLatin1String("ADC3");
    // The empty result is a signal to the caller to use another rule, not an error.
    if (instance != QLatin1String("ADC1") && instance != QLatin1String("ADC2") && !third)
        return QString();
    // The modes in which each converter keeps its own ordinary data; the third converter also in
    // every mode combining only the first two. The preempted-only modes of the two-converter chips
    // that name no slave combine no ordinary data either: the common register would stay empty.
    static const QStringList ownData = {
        QStringLiteral("ADC_INDEPENDENT_MODE"), QStringLiteral("ADC_PREEMPT_SMLT_ONLY_ONESLAVE_MODE"),
        QStringLiteral("ADC_PREEMPT_INTERLTRIG_ONLY_ONESLAVE_MODE"), QStringLiteral("ADC_PREEMPT_SMLT_ONLY_TWOSLAVE_MODE"),
        QStringLiteral("ADC_PREEMPT_INTERLTRIG_ONLY_TWOSLAVE_MODE"), QStringLiteral("ADC_PREEMPT_SMLT_ONLY_MODE"),
        QStringLiteral("ADC_PREEMPT_INTERLTRIG_ONLY_MODE")};
    const QString mode = ParamValueIn(adcCommonParams, QStringLiteral("Mode"));
    // In a mode ending in "ONESLAVE_MODE" but absent from the list, ADC3 reads its own register
    // while ADC1 and ADC2 use the common one. An empty mode matches nothing and also gives the
    // common register.
    if (ownData.contains(mode) || (third && mode.contains(QLatin1String("ONESLAVE_MODE"))))
        return QStringLiteral("(uint32_t)&") + instance + QStringLiteral("->") + reg;
    return QStringLiteral("(uint32_t)&ADCCOM->codt");
}

// ---- split files -------------------------------------------------------------------------------------

bool GenerateCode_DMA::WriteSplitDmaSource(QString code)
{
    // The source and header writers differ only in the file suffix. Both pass the same
    // m_droppedUserCode list, from which DroppedUserCodeRegions later reports, so it should be
    // read after the passes have run.
    return WriteSplitFile(m_templateRoot, m_chipKind, QStringLiteral(".c"), QStringLiteral("dma"), code,
                          m_outputDirectory, m_keepUserCode, &m_droppedUserCode);
}

bool GenerateCode_DMA::WriteSplitDmaHeader(QString code)
{
    return WriteSplitFile(m_templateRoot, m_chipKind, QStringLiteral(".h"), QStringLiteral("dma"), code,
                          m_outputDirectory, m_keepUserCode, &m_droppedUserCode);
}
