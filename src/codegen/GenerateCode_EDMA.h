#pragma once

// EDMA emitter: the eight streams of the enhanced DMA controller, each fed by its channel of the
// request multiplexer (EDMAMUX), with synchronisation and request generator, FIFO and burst
// settings, two-dimensional transfers, link lists and double buffering. One object serves one pass
// over the design: the stream functions of the configuration source, their declarations and
// transfer defines in the header, their calls in main.c; in split mode the functions and
// declarations go to fb_edma.c and fb_edma.h instead.
//
// The design's configured EDMA requests come through the DMA list (SetDMAList), the converters'
// common page's parameters through the parameter list (main.c: where a converter's request reads).
// A stream step that cannot find its section or call fails the pass: a stream is written whole or
// the run stops, never with a tag or a sample value left.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_EDMA : public GenerateCode_IP
{
public:
    GenerateCode_EDMA(int chipKind, QString instanceName = QStringLiteral("EDMA"));

    using Step = bool (GenerateCode_EDMA::*)(QString &, const DMARequest &);

    static constexpr int kStreamCount = 8;

    // ---- lookups by the channel key "EDMA_Stream<n>"
    bool IsEdmaStreamUsed(int stream) const { return FindEdmaStreamRequest(stream) != nullptr; }
    DMARequest *FindEdmaStreamRequest(int stream) const;
    // The request parameter's current value, its default when the current value is blank; empty
    // when the request has no such parameter.
    static QString GetEdmaRequestParam(const QString &name, const DMARequest &request);
    QString GetParamValueByName(const QString &name) const { return GetParamValue(name); }
    QString GetAdcDmaDataAddress(const QString &instance, const QString &reg) const;

    // ---- configuration source: "[#edma_stream<n>_init]" per stream and "[#edma_stream_config]"
    bool EmitEdmaStreamInit(QString &text);
    bool EmitEdmaSyncStruct(QString &body, const DMARequest &request);
    bool EmitEdmaGenStruct(QString &body, const DMARequest &request);
    bool EmitEdmaStreamConfiguration(QString &body, const DMARequest &request);
    bool EmitEdmaSyncConfiguration(QString &body, const DMARequest &request);
    bool EmitEdmaGeneratorConfiguration(QString &body, const DMARequest &request);
    bool EmitEdmaMuxInit(QString &body, const DMARequest &request);

    // ---- configuration header: the stream declarations and their five transfer defines
    bool EmitEdmaStreamDefines(QString &text);
    static bool EmitEdmaBufferDefines(QString &text, const QString &prefix, bool bufferSize, bool memory0,
                                      bool peripheralBase, bool memory1, bool linkList);

    // ---- main.c: the stream calls with their peripheral address and transfer modes
    bool EmitEdmaMainStreamInit(QString &text);
    bool EmitEdmaTwoDimensionMode(QString &body, const DMARequest &request);
    bool EmitEdmaLinkListMode(QString &body, const DMARequest &request);
    bool EmitEdmaDoubleBufferMode(QString &body, const DMARequest &request);

    bool WriteSplitEdmaSource(const QString &code);
    bool WriteSplitEdmaHeader(const QString &code);

private:
    // Settles every stream block and then, withConfig, "[#edma_stream_config]": an unused stream's
    // block goes; a used one's body is filled by fill, then kept, or collected in split mode. The
    // config section stays while any stream is used. False, text unchanged, at the first block
    // missing or fill failing; a failing stream names itself in FailureDetail().
    bool ForEachStream(QString &text, QString *collected,
                       const std::function<bool(QString &, const DMARequest &, int)> &fill, bool withConfig = true);
    bool WriteSplit(const QString &extension, const QString &code);
};
