/*
 * Fills the EDMA template sections for the configuration source, its header and main.c from one
 * list of requests. EmitEdmaStreamInit, EmitEdmaStreamDefines and EmitEdmaMainStreamInit are the
 * entry points, and each goes through ForEachStream, which pairs stream numbers with requests and
 * removes the sections of unused streams. The smaller steps then edit one stream's body, choosing
 * by the request's kind and parameters. In split mode the source and header bodies are collected
 * and written to separate files instead of staying in the text. The entry points work on copies,
 * so a failure leaves the caller's text as it was.
 */
#include "codegen/GenerateCode_EDMA.h"

#include "codegen/GenerateCode_DMA.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QRegExp>

namespace {

const QString kTrue = QStringLiteral("TRUE");
// The section with the configuration function that the streams share; ForEachStream handles it
// once, after the streams.
const QString kStreamConfig = QStringLiteral("edma_stream_config");

// Names a template section, in lower case: StreamTag(1) is "edma_stream1_init", while StreamKey(1)
// is "EDMA_Stream1". The two are not interchangeable.
QString StreamTag(int n)
{
    return QStringLiteral("edma_stream%1_init").arg(n);
}

// The spelling must match a request's channelValue and the owners of an interrupt entry. It also
// names the stream in failure details.
QString StreamKey(int n)
{
    return QStringLiteral("EDMA_Stream%1").arg(n);
}

// The section kept as its bare body filled by fill when wanted, removed otherwise; false when
// absent or the fill fails.
bool FillBareOrRemove(QString &text, const QString &tag, bool wanted, const std::function<bool(QString &)> &fill)
{
    if (!wanted)
        return ReplaceSection(text, tag, false);
    return FillSectionBare(text, tag, fill);
}

// Every match of pattern replaced by build(captures); false when there is none.
bool RewriteMatches(QString &text, const QString &pattern, const std::function<QString(const QStringList &)> &build)
{
    return ReplaceAllMatches(text, QRegExp(pattern), build) > 0;
}

} // namespace

GenerateCode_EDMA::GenerateCode_EDMA(int chipKind, QString instanceName)
    : GenerateCode_IP(chipKind, instanceName)
{
}

// The first request on the stream wins; a later one with the same channelValue is not reached.
// Null entries are skipped, and a null result means the stream is unused. The pointer belongs to
// m_dmaList.
DMARequest *GenerateCode_EDMA::FindEdmaStreamRequest(int stream) const
{
    const QString key = StreamKey(stream);
    for (DMARequest *r : m_dmaList)
        if (r && r->channelValue == key)
            return r;
    return nullptr;
}

// A parameter the request does not have gives an empty string, which compares unequal to "ENABLE"
// or "TRUE" and so leaves the option off.
QString GenerateCode_EDMA::GetEdmaRequestParam(const QString &name, const DMARequest &request)
{
    const RefParameter *p = FindParamIn(request.parameters, name);
    if (!p)
        return QString();
    // A current value of blanks counts as unset: "  " with the default "ENABLE" gives "ENABLE".
    // The trim serves the test only, so a set value is returned with its blanks.
    return p->CurrentValue.trimmed().isEmpty() ? p->DefaultValue : p->CurrentValue;
}

QString GenerateCode_EDMA::GetAdcDmaDataAddress(const QString &instance, const QString &reg) const
{
    return GenerateCode_DMA::AdcDataAddress(m_paramList, instance, reg);
}

// Runs fill over the section body of each stream in use. With collected set, the finished bodies
// are moved there in stream order, followed by the shared configuration body; with null they stay
// in the text. On failure text is unchanged, but collected may already hold the earlier streams,
// so callers must not use it then.
bool GenerateCode_EDMA::ForEachStream(QString &text, QString *collected,
                                      const std::function<bool(QString &, const DMARequest &, int)> &fill,
                                      bool withConfig)
{
    QString work = text;
    for (int n = 1; n <= kStreamCount; ++n) {
        const QString tag = StreamTag(n);
        const DMARequest *request = FindEdmaStreamRequest(n);
        if (!request) {
            // An unused stream still needs its section in the template, since a failed removal
            // fails the whole run.
            if (!ReplaceSection(work, tag, false))
                return false;
            continue;
        }
        const bool ok = FillSection(work, tag, [&](QString &body) {
            if (!fill(body, *request, n))
                return false;
            // The body moves only after fill has succeeded; clearing it keeps the code from
            // appearing both here and in the split file.
            if (collected) {
                *collected += body;
                body.clear();
            }
            return true;
        });
        if (!ok) {
            // A detail set by fill says more than the stream name, such as the empty handle
            // message of EmitEdmaMainStreamInit, so it is not overwritten.
            if (FailureDetail().isEmpty())
                SetFailureDetail(StreamKey(n));
            return false;
        }
    }
    // Depends on the list alone: one entry is enough to keep the shared function, whichever stream
    // it names.
    const bool used = !m_dmaList.isEmpty();
    // Without withConfig the section is not looked up, so a template that lacks it does not fail.
    const bool config = !withConfig || FillOrRemoveSection(work, kStreamConfig, used, [&](QString &body) {
        if (collected) {
            *collected += body;
            body.clear();
        }
        return true;
    });
    if (!config)
        return false;
    // The only write to the caller's text, made once the streams and the shared section have
    // succeeded.
    text = work;
    return true;
}

// ---- configuration source ----------------------------------------------------------------------------

bool GenerateCode_EDMA::EmitEdmaStreamInit(QString &text)
{
    QString collected;
    const auto fill = [this](QString &body, const DMARequest &request, int n) {
        // The steps share one signature so they can run from a table. Each looks for its own tag
        // in the stream body, and the first to fail ends the stream.
        static const Step steps[] = {&GenerateCode_EDMA::EmitEdmaSyncStruct,
                                     &GenerateCode_EDMA::EmitEdmaGenStruct,
                                     &GenerateCode_EDMA::EmitEdmaStreamConfiguration,
                                     &GenerateCode_EDMA::EmitEdmaSyncConfiguration,
                                     &GenerateCode_EDMA::EmitEdmaGeneratorConfiguration,
                                     &GenerateCode_EDMA::EmitEdmaMuxInit};
        for (Step step : steps)
            if (!(this->*step)(body, request))
                return false;
        // The remarks stay if at least one enabled interrupt entry lists this stream as an owner;
        // disabled and null entries do not count.
        bool interrupt = false;
        for (const NVICInterruptInfo *entry : m_nvicList)
            interrupt = interrupt || (entry && entry->enabled && entry->owners.contains(StreamKey(n)));
        // The blank line cleanup comes last because the removals before it can leave empty lines
        // ahead of the closing brace.
        return KeepSectionBareBody(body, QStringLiteral("interrupt remarks"), interrupt)
               && RemoveBlankLinesBeforeBrace(body);
    };
    QString work = text;
    if (!ForEachStream(work, m_codeSplitIP ? &collected : nullptr, fill))
        return false;
    // When no stream left any code, no file is written and the method still succeeds. The write
    // comes before text is assigned, so a failed write leaves the caller's text alone.
    if (m_codeSplitIP && !collected.trimmed().isEmpty() && !WriteSplitEdmaSource(collected))
        return false;
    text = work;
    return true;
}

// Uses the same test as EmitEdmaSyncConfiguration, so the structure's declaration and the code
// that fills it stay or go together. Change both conditions at once.
bool GenerateCode_EDMA::EmitEdmaSyncStruct(QString &body, const DMARequest &request)
{
    return KeepSectionBareBody(body, QStringLiteral("EDMA sync struct"),
                               GetEdmaRequestParam(QStringLiteral("SyncEnable"), request) == QLatin1String("ENABLE"));
}

bool GenerateCode_EDMA::EmitEdmaGenStruct(QString &body, const DMARequest &request)
{
    // The line end of the closing tag alone goes with it: the blank line after the declarations stays.
    const QString tag = QStringLiteral("EDMA gen struct");
    // SectionBody gets no output here and serves as a presence check: a template without the
    // section fails instead of passing unnoticed. The kind test is the one
    // EmitEdmaGeneratorConfiguration uses.
    return SectionBody(body, tag, nullptr)
           && KeepOrRemoveSection(request.kind == DMARequest::Generator, tag, body);
}

bool GenerateCode_EDMA::EmitEdmaStreamConfiguration(QString &body, const DMARequest &request)
{
    // The function's comment names the request ("usart1_tx").
    const QString name = request.Name.toLower();
    // Only the quoted name changes; the text between "@brief" and the quote is captured and put
    // back. A body without such a comment fails the step.
    if (!RewriteMatches(body, QStringLiteral("\\@brief(.*)\"(.*)\""), [&](const QStringList &caps) {
            return QStringLiteral("@brief") + caps.value(1) + QLatin1Char('"') + name + QLatin1Char('"');
        }))
        return false;
    // Pairs of structure field and request parameter. The names do not always resemble each other:
    // loop_mode_enable takes its value from "Mode".
    static const char *const fields[][2] = {
        {"direction", "Direction"},          {"peripheral_data_width", "PeriphDataAlignment"},
        {"peripheral_inc_enable", "PeriphInc"}, {"memory_data_width", "MemDataAlignment"},
        {"memory_inc_enable", "MemInc"},     {"fifo_mode_enable", "FIFOMode"},
        {"fifo_threshold", "FIFOThreshold"}, {"peripheral_burst_mode", "PeriphBurst"},
        {"memory_burst_mode", "MemBurst"},   {"priority", "Priority"},
        {"loop_mode_enable", "Mode"}};
    return FillSection(body, QStringLiteral("edma stream configuration"), [&](QString &section) {
        // Values go in as the text the request holds, or its default; the first field that cannot
        // be rewritten fails the section.
        for (const auto &f : fields)
            if (!RewriteField(section, QStringLiteral("edma_init_struct"), QLatin1String(f[0]),
                              GetEdmaRequestParam(QLatin1String(f[1]), request)))
                return false;
        return true;
    });
}

// The section is removed unless SyncEnable is "ENABLE"; the other sync parameters are then not
// read.
bool GenerateCode_EDMA::EmitEdmaSyncConfiguration(QString &body, const DMARequest &request)
{
    const bool used = GetEdmaRequestParam(QStringLiteral("SyncEnable"), request) == QLatin1String("ENABLE");
    return FillOrRemoveSection(body, QStringLiteral("EDMA sync configuration"), used, [&](QString &section) {
        const QString s = QStringLiteral("edmamux_sync_init_struct");
        const QString signal = GetEdmaRequestParam(QStringLiteral("SyncSignalID"), request);
        // A signal of "NONE" skips only sync_signal_sel, which keeps the template's value, and the
        // remaining fields are still written. Any other signal must be rewritten successfully for
        // the chain to go on.
        return RewriteField(section, s, QStringLiteral("sync_request_number"),
                            GetEdmaRequestParam(QStringLiteral("SyncRequestCount"), request))
               && (signal == QLatin1String("NONE") || RewriteField(section, s, QStringLiteral("sync_signal_sel"), signal))
               && RewriteField(section, s, QStringLiteral("sync_polarity"),
                               GetEdmaRequestParam(QStringLiteral("SyncPolarity"), request))
               && RewriteField(section, s, QStringLiteral("sync_event_enable"),
                               GetEdmaRequestParam(QStringLiteral("EventEnable"), request));
    });
}

bool GenerateCode_EDMA::EmitEdmaGeneratorConfiguration(QString &body, const DMARequest &request)
{
    const bool used = request.kind == DMARequest::Generator;
    return FillOrRemoveSection(body, QStringLiteral("EDMA generator configuration"), used, [&](QString &section) {
        const QString s = QStringLiteral("edmamux_gen_init_struct");
        const QString signal = GetEdmaRequestParam(QStringLiteral("RequestSignalID"), request);
        const QString generator = GetEdmaRequestParam(QStringLiteral("GeneratorID"), request);
        // As with the sync signal, "NONE" leaves gen_signal_sel as the template has it. The
        // generator call is rewritten last, and a section without that call fails.
        return RewriteField(section, s, QStringLiteral("gen_polarity"),
                            GetEdmaRequestParam(QStringLiteral("GeneratorPolarity"), request))
               && RewriteField(section, s, QStringLiteral("gen_request_number"),
                               GetEdmaRequestParam(QStringLiteral("RequestCount"), request))
               && (signal == QLatin1String("NONE") || RewriteField(section, s, QStringLiteral("gen_signal_sel"), signal))
               // The generator the request names replaces the template's; the structure stays.
               && RewriteMatches(section, QStringLiteral("edmamux_generator_config\\(\\s*\\w+,(\\s*\\&\\w+)\\);{,1}"),
                                 [&](const QStringList &caps) {
                                     // The capture holds the structure argument with its leading
                                     // blank, so "(OLD, &edmamux_gen_init_struct)" becomes "(NEW,
                                     // &edmamux_gen_init_struct)". The pattern also takes in an
                                     // optional semicolon, so adding one here does not double it.
                                     return QStringLiteral("edmamux_generator_config(") + generator + QLatin1Char(',')
                                            + caps.value(1) + QStringLiteral(");");
                                 });
    });
}

bool GenerateCode_EDMA::EmitEdmaMuxInit(QString &body, const DMARequest &request)
{
    // A memory-to-memory transfer has no request to route.
    const bool used = request.kind != DMARequest::MemToMem;
    return FillOrRemoveSection(body, QStringLiteral("edmamux init"), used, [&](QString &section) {
        // The first argument stays as the template wrote it; only the X position takes the
        // request's RequestSelect value.
        return RewriteCall(section, QStringLiteral("edmamux_init"), QStringLiteral("<a>, X"),
                           {GetEdmaRequestParam(QStringLiteral("RequestSelect"), request)});
    });
}

// ---- configuration header -----------------------------------------------------------------------------

bool GenerateCode_EDMA::EmitEdmaBufferDefines(QString &text, const QString &prefix, bool bufferSize, bool memory0,
                                              bool peripheralBase, bool memory1, bool linkList)
{
    // The link list pointer is matched with its trailing blank, so no longer name starts with it.
    return GenerateCode_DMA::SwitchDefines(text, prefix,
                                           {{QStringLiteral("_BUFFER_SIZE"), bufferSize},
                                            {QStringLiteral("_MEMORY0_BASE_ADDR"), memory0},
                                            {QStringLiteral("_PERIPHERAL_BASE_ADDR"), peripheralBase},
                                            {QStringLiteral("_MEMORY1_BASE_ADDR"), memory1},
                                            {QStringLiteral("_LINK_LIST_POINTER "), linkList}});
}

bool GenerateCode_EDMA::EmitEdmaStreamDefines(QString &text)
{
    // Filled only in split mode; otherwise ForEachStream gets null and the bodies stay in the
    // text.
    QString collected;
    QString work = text;
    // The header sections need no editing, so the fill accepts them as they are and only the
    // keeping, removing and collecting takes effect.
    if (!ForEachStream(work, m_codeSplitIP ? &collected : nullptr,
                       [](QString &, const DMARequest &, int) { return true; }))
        return false;
    for (int n = 1; n <= kStreamCount; ++n) {
        const DMARequest *r = FindEdmaStreamRequest(n);
        // -1 marks a stream without a request, which leaves the kind tests below false and its
        // defines switched off.
        const int kind = r ? r->kind : -1;
        const bool doubleBuffer = r && GetEdmaRequestParam(QStringLiteral("DoubleMemoryMode"), *r) == kTrue;
        const bool linkList = r && GetEdmaRequestParam(QStringLiteral("LinkedTableTransferMode"), *r) == kTrue;
        // Passing r turns the pointer into a flag: a stream in use gets its buffer size and first
        // memory address. A peripheral request with double buffering also gets _MEMORY1_BASE_ADDR
        // but no _PERIPHERAL_BASE_ADDR, as main.c then takes the address from the peripheral
        // itself. Keep these conditions in step with the main.c methods.
        EmitEdmaBufferDefines(work, QStringLiteral("EDMA_STREAM%1").arg(n), r, r,
                              kind == DMARequest::MemToMem || kind == DMARequest::Generator,
                              kind == DMARequest::Peripheral && doubleBuffer,
                              (kind == DMARequest::MemToMem || kind == DMARequest::Peripheral) && linkList);
    }
    // Blank collected text writes no header file and is not a failure.
    if (m_codeSplitIP && !collected.trimmed().isEmpty() && !WriteSplitEdmaHeader(collected))
        return false;
    text = work;
    return true;
}

// ---- main.c -------------------------------------------------------------------------------------------

bool GenerateCode_EDMA::EmitEdmaMainStreamInit(QString &text)
{
    // The placeholder for a data register address in main.c, such as "(uint32_t)&USART1->dt"; the
    // whole match is replaced.
    const QString address = QStringLiteral("\\(uint32_t\\)&(.*)->dt");
    const auto fill = [&](QString &body, const DMARequest &request, int n) {
        // The default for memory-to-memory and generator requests: stream 2 gets
        // EDMA_STREAM2_PERIPHERAL_BASE_ADDR, a define that EmitEdmaStreamDefines switches on for
        // these same two kinds.
        QString target = QStringLiteral("EDMA_STREAM%1_PERIPHERAL_BASE_ADDR").arg(n);
        if (request.kind == DMARequest::Peripheral) {
            target = GenerateCode_DMA::RequestPeripheralAddress(request, Form().dmaNaming, Form().adcDmaByCommonMode,
                                                                m_paramList);
            // Stops here because an empty address would leave the generated call without an
            // argument.
            if (target.isEmpty()) {
                SetFailureDetail(StreamKey(n) + QStringLiteral(": empty \"DMA_Handle\""));
                return false;
            }
        }
        // The address must be found in each stream's block; the three mode steps then keep or
        // remove their own sections.
        return RewriteMatches(body, address, [&](const QStringList &) { return target; })
               && EmitEdmaTwoDimensionMode(body, request) && EmitEdmaLinkListMode(body, request)
               && EmitEdmaDoubleBufferMode(body, request);
    };
    // main.c calls the shared configuration function from each stream's block; it has no section.
    return ForEachStream(text, nullptr, fill, false);
}

bool GenerateCode_EDMA::EmitEdmaTwoDimensionMode(QString &body, const DMARequest &request)
{
    const QString mode = GetEdmaRequestParam(QStringLiteral("2DMode"), request);
    // Two-dimensional transfers apply to memory-to-memory requests only; for other kinds the
    // section goes, even if the parameter is "TRUE".
    const bool used = request.kind == DMARequest::MemToMem && mode == kTrue;
    return FillBareOrRemove(body, QStringLiteral("edma two dimension mode init"), used, [&](QString &section) {
        // Only the template's call with four zeros: an example call beside it stays as written.
        const QStringList values = {GetEdmaRequestParam(QStringLiteral("SourceStride"), request),
                                    GetEdmaRequestParam(QStringLiteral("DestinationStride"), request),
                                    GetEdmaRequestParam(QStringLiteral("XAxisCount"), request),
                                    GetEdmaRequestParam(QStringLiteral("YAxisCount"), request)};
        // The stream argument is captured and kept. With strides 4 and 8 and counts 16 and 2,
        // "edma_2d_init(EDMA_STREAM1, 0x0, 0x0, 0x0, 0x0);" becomes "edma_2d_init(EDMA_STREAM1, 4,
        // 8, 16, 2);". The order of values is the order of the arguments.
        return RewriteMatches(section, QStringLiteral("edma_2d_init\\((\\s*\\w+), 0x0, 0x0, 0x0, 0x0\\);{,1}"),
                              [&](const QStringList &caps) {
                                  return QStringLiteral("edma_2d_init(") + caps.value(1) + QStringLiteral(", ")
                                         + values.join(QStringLiteral(", ")) + QStringLiteral(");");
                              })
               && RewriteCall(section, QStringLiteral("edma_2d_enable"), QStringLiteral("<a>, X"), {mode});
    });
}

bool GenerateCode_EDMA::EmitEdmaLinkListMode(QString &body, const DMARequest &request)
{
    const QString mode = GetEdmaRequestParam(QStringLiteral("LinkedTableTransferMode"), request);
    // Covers the same requests as the link list flag in EmitEdmaStreamDefines, which names the two
    // remaining kinds instead of excluding the generator.
    const bool used = request.kind != DMARequest::Generator && mode == kTrue;
    return FillBareOrRemove(body, QStringLiteral("edma link list mode configuration"), used, [&](QString &section) {
        // mode is "TRUE" whenever this runs, so the enable call takes the parameter text directly.
        return RewriteCall(section, QStringLiteral("edma_link_list_enable"), QStringLiteral("<a>, X"), {mode});
    });
}

bool GenerateCode_EDMA::EmitEdmaDoubleBufferMode(QString &body, const DMARequest &request)
{
    const QString mode = GetEdmaRequestParam(QStringLiteral("DoubleMemoryMode"), request);
    // The same condition switches on _MEMORY1_BASE_ADDR in EmitEdmaStreamDefines; change the two
    // together.
    const bool used = request.kind == DMARequest::Peripheral && mode == kTrue;
    return FillBareOrRemove(body, QStringLiteral("edma double buffer mode init"), used, [&](QString &section) {
        // The stream and the second argument are left alone; only the choice of current memory
        // comes from the request. The enable call follows in the same section, and both must be
        // found.
        return RewriteCall(section, QStringLiteral("edma_double_buffer_mode_init"), QStringLiteral("<a>, <b>, X"),
                           {GetEdmaRequestParam(QStringLiteral("CurrentMemory"), request)})
               && RewriteCall(section, QStringLiteral("edma_double_buffer_mode_enable"), QStringLiteral("<a>, X"), {mode});
    });
}

// ---- split files ----------------------------------------------------------------------------------------

bool GenerateCode_EDMA::WriteSplit(const QString &extension, const QString &code)
{
    // The source and header go through here with the same "edma" name and differ only in extension
    // and code. m_stepDropped is passed by address so that the writer can report back through it.
    return WriteSplitFile(StepTemplateRoot(), m_chipKind, extension, QStringLiteral("edma"), code,
                          StepOutputDirectory(), m_keepUserCode, &m_stepDropped);
}

bool GenerateCode_EDMA::WriteSplitEdmaSource(const QString &code)
{
    return WriteSplit(QStringLiteral(".c"), code);
}

bool GenerateCode_EDMA::WriteSplitEdmaHeader(const QString &code)
{
    return WriteSplit(QStringLiteral(".h"), code);
}
