// The EDMA emitter on the C650/C652 templates: the stream functions of the configuration source,
// the declarations and transfer defines of the header, the calls of main.c and the split files.

#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_EDMA.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

namespace {

using Values = QMap<QString, QString>;

// The settings of one EDMA request as the DMA page keeps them.
QList<RefParameter> streamParams(const Values &more = {})
{
    Values v = {{"Direction", "EDMA_DIR_MEMORY_TO_PERIPHERAL"},
                {"PeriphDataAlignment", "EDMA_PERIPHERAL_DATA_WIDTH_HALFWORD"},
                {"PeriphInc", "FALSE"},
                {"MemDataAlignment", "EDMA_MEMORY_DATA_WIDTH_HALFWORD"},
                {"MemInc", "TRUE"},
                {"FIFOMode", "TRUE"},
                {"FIFOThreshold", "EDMA_FIFO_THRESHOLD_FULL"},
                {"PeriphBurst", "EDMA_PERIPHERAL_BURST_4"},
                {"MemBurst", "EDMA_MEMORY_BURST_4"},
                {"Priority", "EDMA_PRIORITY_HIGH"},
                {"Mode", "TRUE"},
                {"RequestSelect", "EDMAMUX_DMAREQ_ID_USART1_TX"},
                {"SyncEnable", "DISABLE"},
                {"DMA_Handle", "dt"}};
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return Params(v);
}

struct EdmaRun {
    Design d;
    bool split = false;
    QString outDir;
    QList<RefParameter> adcCommon;

    DMARequest *Request(const QString &name, const QString &instance, int stream, int kind, const Values &more = {})
    {
        DMARequest *r = d.AddRequest(name, QString("EDMA_Stream%1").arg(stream), "EDMA", streamParams(more));
        r->instance = instance;
        r->kind = kind;
        return r;
    }

    std::unique_ptr<GenerateCode_EDMA> Emitter() const
    {
        auto edma = std::make_unique<GenerateCode_EDMA>(CHIP_C650);
        edma->SetDMAList(d.dma);
        edma->SetNVICList(d.nvic);
        edma->SetParamList(adcCommon);
        edma->SetCodeSplitIP(split);
        edma->SetKeepUserCode(false);
        edma->SetStepOutput(outDir, ":/srcode");
        return edma;
    }
};

QString source()
{
    return ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
}
QString header()
{
    return ShippedTemplates::Read(CHIP_C650, "_fb_config.h");
}
QString mainC()
{
    return ShippedTemplates::Read(CHIP_C650, "main.c");
}

// One generated stream function, from its comment to its closing brace.
QString streamFunction(const QString &text, int n)
{
    const int at = text.indexOf(QString("  * @brief  init edma stream%1 for").arg(n));
    return at < 0 ? QString() : text.mid(at, text.indexOf("\n}\n", at) + 3 - at);
}

// The main.c block of a stream, from its init call to the stream's enable call.
QString streamCall(const QString &main, int n)
{
    const int at = main.indexOf(QString("  fb_edma_stream%1_init();").arg(n));
    const QString end = QString("  edma_stream_enable(EDMA_STREAM%1, TRUE);\n").arg(n);
    return at < 0 ? QString() : main.mid(at, main.indexOf(end, at) + end.size() - at);
}

// Whether each of a stream's five defines is active, in the table's order.
QList<bool> activeDefines(const QString &header, int n)
{
    QList<bool> active;
    for (const QString suffix : {"_BUFFER_SIZE ", "_MEMORY0_BASE_ADDR ", "_PERIPHERAL_BASE_ADDR ", "_MEMORY1_BASE_ADDR ",
                                 "_LINK_LIST_POINTER "})
        active << header.contains(QString("\n#define EDMA_STREAM%1").arg(n) + suffix);
    return active;
}

bool hasStreamSection(const QString &text)
{
    return text.contains(QRegExp("\\[/?#edma_stream\\d_init\\]")) || text.contains("edma_stream_config]");
}

} // namespace

class TestEdmaEmitter : public QObject
{
    Q_OBJECT
private slots:
    // Without a request every stream section goes from the three files, every define is commented
    // out and nothing is written in split mode.
    void noRequestLeavesNothing()
    {
        QTemporaryDir dir;
        EdmaRun run;
        run.split = true;
        run.outDir = dir.path();
        QString src = source(), hdr = header(), main = mainC();
        QVERIFY(run.Emitter()->EmitEdmaStreamInit(src));
        QVERIFY(run.Emitter()->EmitEdmaStreamDefines(hdr));
        QVERIFY(run.Emitter()->EmitEdmaMainStreamInit(main));
        for (const QString &text : {src, hdr, main})
            QVERIFY(!hasStreamSection(text) && !text.contains("fb_edma_stream"));
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(activeDefines(hdr, n), QList<bool>({false, false, false, false, false}));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // A memory-to-memory request: no multiplexer routing, no generator; the two-dimensional mode
    // with its strides and counts; main.c addresses the stream's peripheral define.
    void memoryToMemoryOnStream3()
    {
        EdmaRun run;
        run.Request("MEMTOMEM", "", 3, DMARequest::MemToMem,
                    {{"2DMode", "TRUE"}, {"SourceStride", "4"}, {"DestinationStride", "8"}, {"XAxisCount", "16"},
                     {"YAxisCount", "2"}, {"SyncEnable", "ENABLE"}, {"SyncRequestCount", "3"},
                     {"SyncSignalID", "EDMAMUX_SYNC_ID_EXINT5"}, {"SyncPolarity", "EDMAMUX_SYNC_POLARITY_FALLING"},
                     {"EventEnable", "TRUE"}});
        QString src = source(), hdr = header(), main = mainC();
        QVERIFY(run.Emitter()->EmitEdmaStreamInit(src));
        QVERIFY(run.Emitter()->EmitEdmaStreamDefines(hdr));
        QVERIFY(run.Emitter()->EmitEdmaMainStreamInit(main));
        const QString f = streamFunction(src, 3);
        QVERIFY2(f.startsWith("  * @brief  init edma stream3 for \"memtomem\"\n"), qPrintable(f));
        QVERIFY(!f.contains("[#") && !f.contains("edmamux_init") && !f.contains("edmamux_gen"));
        QVERIFY(f.contains("  edma_init_type edma_init_struct;\n  edmamux_sync_init_type edmamux_sync_init_struct;\n\n"));
        QVERIFY(f.contains("  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_FULL;\n"));
        QVERIFY(f.contains("  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT5;\n"
                           "  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_FALLING;\n"));
        const QString call = streamCall(main, 3);
        QVERIFY2(call.contains("(EDMA_STREAM3, EDMA_STREAM3_PERIPHERAL_BASE_ADDR, EDMA_STREAM3_MEMORY0_BASE_ADDR,"),
                 qPrintable(call));
        QVERIFY(call.contains("  edma_2d_init(EDMA_STREAM3, 4, 8, 16, 2);\n  edma_2d_enable(EDMA_STREAM3, TRUE);\n"));
        QVERIFY(!call.contains("link_list") && !call.contains("double_buffer") && !call.contains("[#"));
        QCOMPARE(activeDefines(hdr, 3), QList<bool>({true, true, true, false, false}));
        QVERIFY(hdr.contains("void fb_edma_stream3_init(void);\n") && !hdr.contains("fb_edma_stream2_init"));
    }

    // A generator request: its signal "NONE" keeps the template's, the rest is written; its link
    // list switch has no section to keep and its define goes.
    void generatorRequest()
    {
        EdmaRun run;
        run.Request("GEN1", "", 5, DMARequest::Generator,
                    {{"GeneratorPolarity", "EDMAMUX_GEN_POLARITY_FALLING"}, {"RequestCount", "4"},
                     {"RequestSignalID", "NONE"}, {"GeneratorID", "EDMAMUX_GEN3"}, {"LinkedTableTransferMode", "TRUE"},
                     {"RequestSelect", "EDMAMUX_DMAREQ_ID_REQ_G3"}, {"Priority", ""}});
        // A blank value takes the parameter's default.
        for (RefParameter &p : run.d.dma.last()->parameters)
            if (p.Name == "Priority")
                p.DefaultValue = "EDMA_PRIORITY_MEDIUM";
        QString src = source(), hdr = header(), main = mainC();
        QVERIFY(run.Emitter()->EmitEdmaStreamInit(src));
        QVERIFY(run.Emitter()->EmitEdmaStreamDefines(hdr));
        QVERIFY(run.Emitter()->EmitEdmaMainStreamInit(main));
        const QString f = streamFunction(src, 5);
        QVERIFY(f.contains("  edmamux_gen_init_type edmamux_gen_init_struct;\n"));
        QVERIFY(f.contains("  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_FALLING;\n"
                           "  edmamux_gen_init_struct.gen_request_number = 4;\n"
                           "  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;\n"));
        QVERIFY(f.contains("  edmamux_generator_config(EDMAMUX_GEN3, &edmamux_gen_init_struct);\n"));
        QVERIFY(f.contains("  edmamux_init(EDMAMUX_CHANNEL5, EDMAMUX_DMAREQ_ID_REQ_G3);\n"));
        QVERIFY(f.contains("  edma_init_struct.priority = EDMA_PRIORITY_MEDIUM;\n"));
        QVERIFY(!f.contains("sync") && !f.contains("[#"));
        QVERIFY(!streamCall(main, 5).contains("link_list"));
        QCOMPARE(activeDefines(hdr, 5), QList<bool>({true, true, true, false, false}));
    }

    // A peripheral request with double buffering: the current memory in the init call, the second
    // memory's define on, the peripheral's off; an I2S extension request addresses the extension,
    // a converter its data register by the common mode.
    void peripheralRequests()
    {
        EdmaRun run;
        run.Request("SPI2_TX", "I2S2", 2, DMARequest::Peripheral,
                    {{"DoubleMemoryMode", "TRUE"}, {"CurrentMemory", "EDMA_MEMORY_1"}, {"2DMode", "TRUE"}});
        run.Request("I2S3EXT_RX", "I2S3", 4, DMARequest::Peripheral);
        run.Request("ADC3", "ADC3", 6, DMARequest::Peripheral, {{"DMA_Handle", "odt"}});
        run.adcCommon = Params({{"Mode", "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE"}});
        QString hdr = header(), main = mainC();
        QVERIFY(run.Emitter()->EmitEdmaStreamDefines(hdr));
        QVERIFY(run.Emitter()->EmitEdmaMainStreamInit(main));
        const QString call = streamCall(main, 2);
        QVERIFY(call.contains("(EDMA_STREAM2, (uint32_t)&SPI2->dt, EDMA_STREAM2_MEMORY0_BASE_ADDR,"));
        QVERIFY(call.contains("  edma_double_buffer_mode_init(EDMA_STREAM2, EDMA_STREAM2_MEMORY1_BASE_ADDR, EDMA_MEMORY_1);\n"
                              "  edma_double_buffer_mode_enable(EDMA_STREAM2, TRUE);\n"));
        QVERIFY(!call.contains("edma_2d"));
        QCOMPARE(activeDefines(hdr, 2), QList<bool>({true, true, false, true, false}));
        QVERIFY(streamCall(main, 4).contains("(uint32_t)&I2S3EXT->dt"));
        QVERIFY(streamCall(main, 6).contains("(uint32_t)&ADC3->odt"));
        // Streams no request uses lose their defines, even those the template has on.
        QCOMPARE(activeDefines(hdr, 8), QList<bool>({false, false, false, false, false}));
    }

    // A stream whose block lacks a part fails the pass with the text unchanged and names the stream,
    // instead of leaving tags or sample values in a file reported as written.
    void aFailingStreamStepFailsThePass_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::newRow("multiplexer section") << "[#edmamux init]";
        QTest::newRow("stream configuration field") << "  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;\n";
        QTest::newRow("generator call") << "  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);\n";
    }
    void aFailingStreamStepFailsThePass()
    {
        QFETCH(QString, cut);
        EdmaRun run;
        run.Request("GEN1", "", 1, DMARequest::Generator, {{"GeneratorID", "EDMAMUX_GEN2"}});
        QString src = source();
        const int at = src.indexOf(cut, src.indexOf("[#edma_stream1_init]"));
        QVERIFY(at >= 0);
        src.remove(at, cut.size());
        const QString before = src;
        auto edma = run.Emitter();
        QVERIFY(!edma->EmitEdmaStreamInit(src));
        QCOMPARE(src, before);
        QCOMPARE(edma->FailureDetail(), QString("EDMA_Stream1"));
    }

    // Split mode: fb_edma.c and fb_edma.h hold the used streams and the shared function, the
    // configuration files none of them; what is written compiles.
    void splitFilesCompile()
    {
        QTemporaryDir src;
        QTemporaryDir inc;
        EdmaRun run;
        run.split = true;
        run.Request("USART1_TX", "USART1", 1, DMARequest::Peripheral);
        run.Request("MEMTOMEM", "", 7, DMARequest::MemToMem);
        run.d.AddInterrupt("EDMA_Stream7_IRQn", "EDMA_Stream7_IRQHandler", true, {"EDMA_Stream7"});
        run.outDir = src.path();
        QString source = ::source();
        QVERIFY(run.Emitter()->EmitEdmaStreamInit(source));
        run.outDir = inc.path();
        QString hdr = header();
        QVERIFY(run.Emitter()->EmitEdmaStreamDefines(hdr));
        for (const QString &text : {source, hdr})
            QVERIFY(!text.contains("fb_edma_stream") && !hasStreamSection(text));
        QString edmaC, edmaH;
        QVERIFY(ReadLatin1File(src.filePath("fb_edma.c"), &edmaC));
        QVERIFY(ReadLatin1File(inc.filePath("fb_edma.h"), &edmaH));
        QVERIFY(edmaC.indexOf("void fb_edma_stream1_init(void)") < edmaC.indexOf("void fb_edma_stream7_init(void)"));
        QVERIFY(edmaC.indexOf("void fb_edma_stream7_init(void)") < edmaC.indexOf("void fb_edma_stream_config("));
        QVERIFY(edmaC.contains("#include \"fb_edma.h\"") && !edmaC.contains("[#"));
        QVERIFY(edmaC.contains("--edma_interrupt_enable") && edmaH.contains("#define __FB_EDMA_H"));
        ShippedTemplates::DropUnsettledSections(hdr);
        const auto result = FirmwareCompile::CompileC(edmaC, {{"fb_edma.h", edmaH}, {"vn48c650_652_fb_config.h", hdr}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

FORGE_TEST_CLASS(TestEdmaEmitter)
#include "tst_EdmaEmitter.moc"
