/*
 * Runs the DMA code generator on firmware templates and checks the text it fills in. A test
 * describes its requests and interrupts in a DmaRun, takes a configured emitter from it, reads a
 * template into a string and lets the emitter change that string in place. Exact fragments, with
 * their line breaks, are then looked up in the result, so the layout of the templates is part of
 * what is tested. Failure tests compare the string with a copy taken before the call, because a
 * failed emission must change nothing. Other tests compile the filled files as C, or compare the
 * define switch with a slower reference built on QRegExp.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "RegExpReference.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_DMA.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

namespace {

// The result of the read is dropped, so a caller learns of a file it could not read only through
// its own checks on the returned text.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// The settings of one request as the DMA page keeps them.
QList<RefParameter> requestParams(const QString &direction, const QMap<QString, QString> &more = {})
{
    // The seven settings shared by the requests built here. Entries of more are added behind them
    // and do not replace them, so a key given in both places would be in the list twice.
    QList<RefParameter> list = {Param("Direction", direction), Param("MemDataAlignment", "DMA_MEMORY_DATA_WIDTH_HALFWORD"),
                                Param("MemInc", "TRUE"), Param("PeriphDataAlignment", "DMA_PERIPHERAL_DATA_WIDTH_HALFWORD"),
                                Param("PeriphInc", "FALSE"), Param("Priority", "DMA_PRIORITY_HIGH"), Param("Mode", "TRUE")};
    // QMap iterates in key order, not in the order a test writes its entries: in generatorRequest
    // EventEnable is added first although SyncSignalID is written first.
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        list << Param(it.key(), it.value());
    return list;
}

// The design and the output switches of one test. Emitter hands over the field values as they are
// when it is called, so requests, interrupts, split, keepUserCode and outDir are set before that
// call.
struct DmaRun {
    Design d;
    bool split = false;
    bool keepUserCode = false;
    QString outDir;

    // The first four characters of the channel value are the controller, so "DMA1_Channel1" gives
    // "DMA1". Instance and kind are not arguments of AddRequest and are set on the request
    // afterwards. An empty instance is used for requests that belong to no peripheral.
    DMARequest *Request(const QString &name, const QString &instance, const QString &channelValue, int kind,
                        const QList<RefParameter> &params)
    {
        DMARequest *r = d.AddRequest(name, channelValue, channelValue.left(4), params);
        r->instance = instance;
        r->kind = kind;
        return r;
    }

    // Each call builds a new emitter from the current fields. A test can therefore change outDir
    // between two calls and send the source and the header to different directories.
    std::unique_ptr<GenerateCode_DMA> Emitter(int kind)
    {
        auto dma = std::make_unique<GenerateCode_DMA>(kind);
        dma->SetDMAList(d.dma);
        dma->SetNVICList(d.nvic);
        dma->SetCodeSplitIP(split);
        dma->SetKeepUserCodeFlag(keepUserCode);
        dma->SetDmaOutputDirectory(outDir);
        return dma;
    }
};

// The text of one generated channel function, from its comment to its closing brace.
QString channelFunction(const QString &text, int controller, int channel)
{
    // The blank and "for" behind the channel number end the match there, so a search for channel 1
    // cannot stop at a number that merely starts with 1.
    const QString start = QString("/**\n  * @brief  init dma%1 channel%2 for").arg(controller).arg(channel);
    const int at = text.indexOf(start);
    // A function that was not generated gives an empty string. A check that something is absent
    // passes on an empty string too, so callers pair such checks with one for text that must be
    // present.
    if (at < 0)
        return QString();
    // The function ends at the first closing brace that stands alone at the start of a line;
    // indented braces do not match. The 3 covers the newline, the brace and the second newline:
    // with the comment at 100 and the match at 250, mid takes 153 characters and stops at 253.
    return text.mid(at, text.indexOf("\n}\n", at) + 3 - at);
}

// A DMA channel or channel-config section is left.
bool hasDmaSection(const QString &text)
{
    // The optional slash lets the pattern find opening and closing tags alike. The second text
    // keeps its closing bracket so that it matches the section tags but not a call or declaration
    // of fb_dma_channel_config, where a parenthesis follows.
    return text.contains(QRegExp("\\[/?#dma\\d_channel\\d_init\\]")) || text.contains("dma_channel_config]");
}

// The define switch as the patterns say it, by QRegExp itself.
void SwitchDefinesByRegExp(QString &text, const QString &prefix, const QList<QPair<QString, bool>> &defines)
{
    // Defines are handled one after another, each on the text the previous one left. One commented
    // line anywhere decides for the whole text: switching on then activates every commented match,
    // while switching off does nothing, even if another line of that name is active.
    for (const auto &d : defines) {
        const QString name = prefix + d.first;
        // The name is escaped to match literally, but nothing marks its end, so a longer name with
        // the same beginning matches too. With three slashes the match starts at the second one,
        // and "///#define NAME 0" becomes "/#define NAME 0".
        const QString commented = "// *#define *" + QRegExp::escape(name);
        const bool isCommented = QRegExp(commented).indexIn(text) >= 0;
        // The replacement always has one blank before the name, whatever number was matched. Thus
        // "x //   #define   NAME 0" becomes "x #define NAME 0", and "#define  NAME 0" switched off
        // becomes "//#define NAME 0".
        if (d.second && isCommented)
            RegExpReference::ReplaceAll(text, commented, [&](const QStringList &) { return "#define " + name; });
        else if (!d.second && !isCommented)
            RegExpReference::ReplaceAll(text, "#define *" + QRegExp::escape(name),
                                        [&](const QStringList &) { return "//#define " + name; });
    }
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// get its rows. The class is declared in a source file, so the moc output has to be included at
// the end of it.
class TestDmaEmitter : public QObject
{
    Q_OBJECT
private slots:
    // The plain case: one peripheral request on a chip with a request multiplexer. It fixes which
    // parts of the template's channel function stay and which are dropped.
    void peripheralRequestWithoutInterrupt()
    {
        DmaRun run;
        run.Request("USART2_RX", "USART2", "DMA1_Channel1", DMARequest::Peripheral,
                    requestParams("DMA_DIR_PERIPHERAL_TO_MEMORY", {{"RequestSelect", "DMAMUX_DMAREQ_ID_USART2_RX"}}));
        // The false marks the interrupt as not enabled, and the generated function must then not
        // mention the handler. memoryToMemoryOnDma2Channel4 passes true and expects the handler's
        // name in a comment.
        run.d.AddInterrupt("DMA1_Channel1_IRQn", "DMA1_Channel1_IRQHandler", false, {"DMA1_Channel1"});
        QString source = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QString header = ShippedTemplates::Read(CHIP_C512, "_fb_config.h");
        auto dma = run.Emitter(CHIP_C512);
        QVERIFY(dma->EmitDmaChannelInit(source));
        QVERIFY(dma->EmitDmaChannelDefines(header));

        const QString function = channelFunction(source, 1, 1);
        // The request name appears in lower case in the comment: USART2_RX is written as
        // "usart2_rx".
        QVERIFY(function.startsWith("/**\n  * @brief  init dma1 channel1 for \"usart2_rx\"\n"));
        for (const char *line : {"  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;\n",
                                 "  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_HALFWORD;\n",
                                 "  dma_init_struct.priority = DMA_PRIORITY_HIGH;\n",
                                 "  dma_init_struct.loop_mode_enable = TRUE;\n"})
            QVERIFY2(function.contains(QString(line)), line);
        // A peripheral request without synchronisation: only the request selection stays.
        QVERIFY(function.contains("  dma_init_type dma_init_struct;\n\n  dma_reset(DMA1_CHANNEL1);\n"));
        QVERIFY(function.contains("  dmamux_enable(DMA1, TRUE);\n  dmamux_init(DMA1MUX_CHANNEL1, DMAMUX_DMAREQ_ID_USART2_RX);\n\n"
                                  "  /* add user code begin dma1_channel1 1 */"));
        QVERIFY(!function.contains("dmamux_sync") && !function.contains("dmamux_gen") && !function.contains("IRQHandler"));
        // Channel 2 has no request, so its function must be gone together with its section tags,
        // not just be left empty.
        QVERIFY(!hasDmaSection(source) && !source.contains("fb_dma1_channel2_init"));
        QVERIFY(source.contains("void fb_dma_channel_config("));

        // A peripheral request activates the buffer size and the memory address. The peripheral
        // address stays commented out, because main.c passes the peripheral's own data register
        // for such a request.
        QVERIFY(header.contains("\n#define DMA1_CHANNEL1_BUFFER_SIZE 0\n#define DMA1_CHANNEL1_MEMORY_BASE_ADDR 0\n"
                                "//#define DMA1_CHANNEL1_PERIPHERAL_BASE_ADDR 0\n"));
        QVERIFY(header.contains("\n//#define DMA1_CHANNEL2_BUFFER_SIZE 0\n"));
        QVERIFY(header.contains("void fb_dma1_channel1_init(void);\n") && !header.contains("fb_dma1_channel2_init"));
        QVERIFY(header.contains("void fb_dma_channel_config("));
    }

    // Without a peripheral there is no request to route, so dmamux_init must be missing, yet the
    // synchronisation block is still written when SyncEnable asks for it.
    void memoryToMemoryOnDma2Channel4()
    {
        DmaRun run;
        run.Request("MEMTOMEM", "", "DMA2_Channel4", DMARequest::MemToMem,
                    requestParams("DMA_DIR_MEMORY_TO_MEMORY", {{"SyncEnable", "ENABLE"}, {"SyncRequestCount", "4"},
                                                               {"SyncSignalID", "DMAMUX_SYNC_ID_EXINT3"},
                                                               {"SyncPolarity", "DMAMUX_SYNC_POLARITY_FALLING"},
                                                               {"EventEnable", "TRUE"}}));
        run.d.AddInterrupt("DMA2_Channel4_IRQn", "DMA2_Channel4_IRQHandler", true, {"DMA2_Channel4"});
        QString source = ShippedTemplates::Read(CHIP_C697, "_fb_config.c");
        QString header = ShippedTemplates::Read(CHIP_C697, "_fb_config.h");
        auto dma = run.Emitter(CHIP_C697);
        QVERIFY(dma->EmitDmaChannelInit(source));
        QVERIFY(dma->EmitDmaChannelDefines(header));
        const QString function = channelFunction(source, 2, 4);
        QVERIFY(function.contains("void fb_dma2_channel4_init(void)\n"));
        QVERIFY(!function.contains("dmamux_init") && !function.contains("dmamux_gen"));
        QVERIFY(function.contains("  dma_init_type dma_init_struct;\n  dmamux_sync_init_type dmamux_sync_init_struct;\n\n"));
        // Each value comes from one setting: SyncRequestCount 4 becomes sync_request_number = 4,
        // and SyncEnable, stored as ENABLE, is written as TRUE. The configuration call has to
        // follow the last field it passes on.
        QVERIFY(function.contains("  dmamux_sync_init_struct.sync_request_number = 4;\n"
                                  "  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT3;\n"
                                  "  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_FALLING;\n"
                                  "  dmamux_sync_init_struct.sync_event_enable = TRUE;\n"
                                  "  dmamux_sync_init_struct.sync_enable = TRUE;\n"
                                  "  dmamux_sync_config(DMA2MUX_CHANNEL4, &dmamux_sync_init_struct);\n\n"));
        QVERIFY(function.contains("   *     --void DMA2_Channel4_IRQHandler(void)\n   */\n\n  /* add user code begin"));
        // Neither address comes from a peripheral register here, so the peripheral address define
        // is active as well, unlike for a peripheral request.
        for (const char *define : {"BUFFER_SIZE", "MEMORY_BASE_ADDR", "PERIPHERAL_BASE_ADDR"})
            QVERIFY(header.contains(QString("\n#define DMA2_CHANNEL4_%1 0\n").arg(define)));
    }

    // A generator request fills two blocks in one function, the synchronisation and the generator,
    // and each has its own signal setting. Both are NONE here, to test the fallback in each block.
    void generatorRequest()
    {
        DmaRun run;
        run.Request("REQ_G2", "", "DMA1_Channel6", DMARequest::Generator,
                    requestParams("DMA_DIR_PERIPHERAL_TO_MEMORY",
                                  {{"SyncSignalID", "NONE"}, {"SyncEnable", "ENABLE"}, {"SyncRequestCount", "2"},
                                   {"SyncPolarity", "DMAMUX_SYNC_POLARITY_RISING"}, {"EventEnable", "FALSE"},
                                   {"GeneratorPolarity", "DMAMUX_GEN_POLARITY_FALLING"}, {"RequestCount", "3"},
                                   {"RequestSignalID", "NONE"}, {"GeneratorID", "DMA1MUX_GENERATOR2"},
                                   {"RequestSelect", "DMAMUX_DMAREQ_ID_REQ_G2"}}));
        QString source = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(run.Emitter(CHIP_C512)->EmitDmaChannelInit(source));
        const QString function = channelFunction(source, 1, 6);
        // The generator block keeps the template's signals where the request names none.
        QVERIFY(function.contains("  dmamux_gen_init_type dmamux_gen_init_struct;\n\n"));
        QVERIFY(function.contains("  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;\n"));
        QVERIFY(function.contains("  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_FALLING;\n"
                                  "  dmamux_gen_init_struct.gen_request_number = 3;\n"
                                  "  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;\n"));
        // The generator is taken from GeneratorID and does not follow the channel: generator 2
        // feeds a request on channel 6.
        QVERIFY(function.contains("  dmamux_generator_config(DMA1MUX_GENERATOR2, &dmamux_gen_init_struct);\n"));
        QVERIFY(function.contains("  dmamux_init(DMA1MUX_CHANNEL6, DMAMUX_DMAREQ_ID_REQ_G2);\n"));
    }

    // On this chip the request is tied to the channel by dma_flexible_config instead of a
    // multiplexer. The channel value DMA1_Channel4 supplies both the controller and FLEX_CHANNEL4.
    void flexibleMapping()
    {
        DmaRun run;
        run.Request("USART1_TX", "USART1", "DMA1_Channel4", DMARequest::Peripheral,
                    requestParams("DMA_DIR_MEMORY_TO_PERIPHERAL", {{"RequestSelect", "DMA_FLEXIBLE_USART1_TX"}}));
        run.Request("MEMTOMEM", "", "DMA2_Channel5", DMARequest::MemToMem, requestParams("DMA_DIR_MEMORY_TO_MEMORY"));
        // A second request on a channel does not fill it.
        run.Request("SPI2_TX", "SPI2", "DMA1_Channel4", DMARequest::Peripheral, requestParams("DMA_DIR_MEMORY_TO_PERIPHERAL"));
        QString source = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        QVERIFY(run.Emitter(CHIP_C536E)->EmitDmaChannelInit(source));
        const QString usart = channelFunction(source, 1, 4);
        QVERIFY2(usart.contains("\"usart1_tx\""), qPrintable(usart));
        QVERIFY(usart.contains("  /* map the request to the channel */\n"
                               "  dma_flexible_config(DMA1, FLEX_CHANNEL4, DMA_FLEXIBLE_USART1_TX);\n\n"));
        // A memory to memory request has nothing to map, so the user code block must follow
        // directly after dma_init, without the mapping comment or call.
        const QString memory = channelFunction(source, 2, 5);
        QVERIFY(memory.contains("  dma_init(DMA2_CHANNEL5, &dma_init_struct);\n\n  /* add user code begin dma2_channel5 1 */"));
        QVERIFY(!hasDmaSection(source) && !source.contains("flexible function]"));
    }

    // An empty request list is valid input: the three emitters succeed, and no DMA function, call
    // or section tag stays in the texts.
    void noRequestLeavesNothing()
    {
        DmaRun run;
        for (int kind : {CHIP_C512, CHIP_V536E}) {
            QString source = ShippedTemplates::Read(kind, "_fb_config.c");
            QString header = ShippedTemplates::Read(kind, "_fb_config.h");
            QString main = ShippedTemplates::Read(kind, "main.c");
            auto dma = run.Emitter(kind);
            QVERIFY(dma->EmitDmaChannelInit(source));
            QVERIFY(dma->EmitDmaChannelDefines(header));
            QVERIFY(dma->EmitDmaMainChannels(main));
            for (const QString &text : {source, header, main})
                QVERIFY2(!text.contains("dma_channel") && !hasDmaSection(text), qPrintable(text));
            // 42 is two controllers times seven channels times three defines. They stay in the
            // header but commented out, and the next check makes sure that none is active.
            QCOMPARE(header.count("\n//#define DMA"), 42);
            QVERIFY(!header.contains("\n#define DMA"));
        }
    }

    // Each row names a piece of template text to cut out before emission. The pieces belong to a
    // used channel, to an unused one and to the shared configuration function; the emitter must
    // report a failure for every one of them.
    void failingChannelLeavesTheTextAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cut");
        QTest::newRow("init structure field of a used channel") << int(CHIP_C512)
                                                                << "  dma_init_struct.priority = DMA_PRIORITY_LOW;\n";
        QTest::newRow("mux control of a used channel") << int(CHIP_C512) << "[#DMA mux control]";
        QTest::newRow("flexible call of a used channel") << int(CHIP_C536E)
                                                         << "  dma_flexible_config(DMA1, FLEX_CHANNEL3, DMA_FLEXIBLE_ADC1);\n";
        // DMA2 channel 7 has no request in this test. Its section must still be found in order to
        // be removed, so a missing tag is an error for an unused channel too.
        QTest::newRow("last channel section") << int(CHIP_C512) << "[#dma2_channel7_init]";
        QTest::newRow("channel config function") << int(CHIP_C536E) << "[#dma_channel_config]";
    }
    void failingChannelLeavesTheTextAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, cut);
        DmaRun run;
        // The value X is never looked for, since the emission has to fail; the setting only makes
        // the request complete.
        run.Request("ADC1", "ADC1", "DMA1_Channel3", DMARequest::Peripheral,
                    requestParams("DMA_DIR_PERIPHERAL_TO_MEMORY", {{"RequestSelect", "X"}}));
        QString text = ShippedTemplates::Read(kind, "_fb_config.c");
        // The search begins at the function of channel 3, the one with a request. Searching from
        // the start could cut the same line out of an earlier, unused channel and test something
        // else.
        const int at = text.indexOf(cut, text.indexOf("void fb_dma1_channel3_init"));
        QVERIFY(at >= 0);
        text.remove(at, cut.size());
        // The copy is taken after the cut, so the comparison shows that the emitter changed
        // nothing, including the channels it could have filled before it met the gap.
        const QString before = text;
        QVERIFY(!run.Emitter(kind)->EmitDmaChannelInit(text));
        QCOMPARE(text, before);
    }

    // A define made active or commented out as the patterns "// *#define *name" and
    // "#define *name" say: the chosen texts (blanks on both sides, a third slash, the name inside a
    // longer one or in a comment, two lines of one name, the link list's name with its blank) and
    // seeded random rows of the pieces such lines are made of.
    void defineSwitchesAsItsPatternsSay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("commented, on") << "//#define DMA1_CHANNEL1_BUFFER_SIZE 0\n" << true;
        QTest::newRow("blanks, on") << "x //   #define   DMA1_CHANNEL1_BUFFER_SIZE 0\n" << true;
        QTest::newRow("third slash") << "///#define DMA1_CHANNEL1_BUFFER_SIZE 0\n" << true;
        QTest::newRow("active, off") << "#define  DMA1_CHANNEL1_BUFFER_SIZE 0\n" << false;
        // The word between the slashes and the define keeps this from counting as commented out.
        // Switching off therefore changes it to "// see //#define DMA1_CHANNEL1_BUFFER_SIZE".
        QTest::newRow("in a comment, off") << "// see #define DMA1_CHANNEL1_BUFFER_SIZE\n" << false;
        // The first line is activated although its name goes on with an S. The second is left
        // alone because of the X in front of the name.
        QTest::newRow("longer name") << "//#define DMA1_CHANNEL1_BUFFER_SIZES 1\n#define XDMA1_CHANNEL1_BUFFER_SIZE\n"
                                     << true;
        QTest::newRow("two lines, on") << "//#define DMA1_CHANNEL1_BUFFER_SIZE 1\n// #define DMA1_CHANNEL1_BUFFER_SIZE 2\n"
                                       << true;
        QTest::newRow("two lines, off") << "#define DMA1_CHANNEL1_BUFFER_SIZE 1\n#define DMA1_CHANNEL1_BUFFER_SIZE 2\n"
                                        << false;
        // The blank belongs to the name passed in, so the first line becomes "#define
        // DMA1_CHANNEL1_LINK_LIST_POINTER 0", while POINTERS does not match and stays commented
        // out.
        QTest::newRow("link list") << "//#define DMA1_CHANNEL1_LINK_LIST_POINTER 0\n//#define DMA1_CHANNEL1_LINK_LIST_POINTERS\n"
                                   << true;
        QTest::newRow("absent") << "#define DMA1_CHANNEL2_BUFFER_SIZE 1\n" << false;
        // Without the variable each run draws a new seed and so tests new texts. To repeat a
        // failure, set DEFINE_SWITCH_SEED to the seed shown in the row's name.
        const quint32 seed = qEnvironmentVariableIsSet("DEFINE_SWITCH_SEED") ? qEnvironmentVariable("DEFINE_SWITCH_SEED").toUInt()
                                                                               : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QStringList pieces = {"//", "/", " ", "  ", "#define", "#define ", "DMA1_CHANNEL1", "_BUFFER_SIZE",
                                    "_LINK_LIST_POINTER ", "_MEMORY_BASE_ADDR", "X", "1", "\n"};
        for (int row = 0; row < 200; ++row) {
            QString text;
            // Each text is made of 4 to 39 pieces, as the upper bound is excluded. Lengths, pieces
            // and the on flag come from the same generator, so the seed alone fixes all 200 rows.
            for (int n = random.bounded(4, 40); n > 0; --n)
                text += pieces.at(random.bounded(pieces.size()));
            QTest::addRow("seed %u (DEFINE_SWITCH_SEED) row %d", seed, row) << text << (random.bounded(2) == 1);
        }
    }
    void defineSwitchesAsItsPatternsSay()
    {
        QFETCH(QString, text);
        QFETCH(bool, on);
        // The memory address gets the opposite state of the other two, so each row switches in
        // both directions within a single call.
        const QList<QPair<QString, bool>> defines = {{"_BUFFER_SIZE", on}, {"_MEMORY_BASE_ADDR", !on},
                                                     {"_LINK_LIST_POINTER ", on}};
        // The reference works on its own copy, made before SwitchDefines changes the text in
        // place. The call must return true even when no define matches, as in the row "absent".
        QString expected = text;
        SwitchDefinesByRegExp(expected, "DMA1_CHANNEL1", defines);
        QVERIFY(GenerateCode_DMA::SwitchDefines(text, "DMA1_CHANNEL1", defines));
        QCOMPARE(text, expected);
    }

    // The number before the address is the request kind. Rows with 1 expect a peripheral register
    // built from instance and handle; rows with 0 or 2 expect the channel's address define
    // instead.
    void mainChannels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("requestKind");
        QTest::addColumn<QString>("address");
        QTest::newRow("USART1") << int(CHIP_C512) << "USART1_TX" << "USART1" << 1 << "(uint32_t)&USART1->dt";
        QTest::newRow("I2S2 addresses SPI2") << int(CHIP_C512) << "I2S2_TX" << "I2S2" << 1 << "(uint32_t)&SPI2->dt";
        QTest::newRow("I2SF5 stays") << int(CHIP_C697) << "I2SF5_TX" << "I2SF5" << 1 << "(uint32_t)&I2SF5->dt";
        // For the DAC the handle is the whole address, with no instance in front of it.
        QTest::newRow("DAC takes the handle") << int(CHIP_C536E) << "DAC1" << "DAC" << 1 << "(uint32_t)dt";
        QTest::newRow("I2S3EXT by name") << int(CHIP_C536E) << "I2S3EXT_RX" << "I2S3" << 1 << "(uint32_t)&I2S3EXT->dt";
        QTest::newRow("I2S2 of the C536E family") << int(CHIP_V536E) << "I2S2_RX" << "I2S2" << 1 << "(uint32_t)&SPI2->dt";
        QTest::newRow("memory to memory") << int(CHIP_C536E) << "MEMTOMEM" << "" << 0 << "DMA2_CHANNEL1_PERIPHERAL_BASE_ADDR";
        QTest::newRow("C683 USART2") << int(CHIP_C683) << "USART2_TX" << "USART2" << 1 << "(uint32_t)&USART2->dt";
        QTest::newRow("C683 I2S3 addresses SPI3") << int(CHIP_C683) << "I2S3_TX" << "I2S3" << 1 << "(uint32_t)&SPI3->dt";
        QTest::newRow("C683 I2S2EXT by name") << int(CHIP_C683) << "I2S2EXT_RX" << "I2S2" << 1 << "(uint32_t)&I2S2EXT->dt";
        QTest::newRow("C683 I2SF5 stays") << int(CHIP_C683) << "I2SF5_RX" << "I2SF5" << 1 << "(uint32_t)&I2SF5->dt";
        // Instance I2S3 with EXT somewhere in the request name gives I2S3EXT. The underscore of
        // the name is not carried over, so the address is not simply a part of the request name.
        QTest::newRow("C683 EXT anywhere in the name") << int(CHIP_C683) << "I2S3_EXT_RX" << "I2S3" << 1 << "(uint32_t)&I2S3EXT->dt";
        QTest::newRow("C683 I2SF5 EXT stays") << int(CHIP_C683) << "I2SF5_EXT_RX" << "I2SF5" << 1 << "(uint32_t)&I2SF5->dt";
        QTest::newRow("C683 DAC takes the handle") << int(CHIP_C683) << "DAC1" << "DAC" << 1 << "(uint32_t)dt";
        QTest::newRow("C683 request generator") << int(CHIP_C683) << "GEN0" << "" << 2 << "DMA2_CHANNEL1_PERIPHERAL_BASE_ADDR";
        QTest::newRow("C650 I2S3 addresses SPI3") << int(CHIP_C650) << "I2S3_TX" << "I2S3" << 1 << "(uint32_t)&SPI3->dt";
        QTest::newRow("C650 I2S3EXT by name") << int(CHIP_C650) << "I2S3EXT_RX" << "I2S3" << 1 << "(uint32_t)&I2S3EXT->dt";
        // With no common settings passed, ADC1 gets the common data register and the handle dt is
        // not used. An explicit independent mode gives the converter's own register, as the rows
        // of c650ConverterAddresses show.
        QTest::newRow("C650 ADC1 without a common page") << int(CHIP_C650) << "ADC1" << "ADC1" << 1 << "(uint32_t)&ADCCOM->codt";
    }

    // The converters read their own data register or the common one by the common page's mode; the
    // third converter keeps its own in every mode combining only the first two, and a preempted-only
    // combination leaves every converter its own ordinary data.
    void c650ConverterAddresses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("address");
        QTest::newRow("ADC2 preempted one-slave") << int(CHIP_C650) << "ADC2" << "ADC_PREEMPT_SMLT_ONLY_ONESLAVE_MODE" << "(uint32_t)&ADC2->odt";
        QTest::newRow("ADC2 ordinary one-slave") << int(CHIP_C650) << "ADC2" << "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE" << "(uint32_t)&ADCCOM->codt";
        QTest::newRow("ADC3 ordinary one-slave") << int(CHIP_C650) << "ADC3" << "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE" << "(uint32_t)&ADC3->odt";
        QTest::newRow("ADC3 ordinary two-slave") << int(CHIP_C650) << "ADC3" << "ADC_ORDINARY_SMLT_ONLY_TWOSLAVE_MODE" << "(uint32_t)&ADCCOM->codt";
        QTest::newRow("ADC1 independent") << int(CHIP_C650) << "ADC1" << "ADC_INDEPENDENT_MODE" << "(uint32_t)&ADC1->odt";
        QTest::newRow("C683 ADC1 ordinary combined") << int(CHIP_C683) << "ADC1" << "ADC_ORDINARY_SMLT_ONLY_MODE" << "(uint32_t)&ADCCOM->codt";
        QTest::newRow("C683 ADC2 shifted") << int(CHIP_C683) << "ADC2" << "ADC_ORDINARY_SHORTSHIFT_ONLY_MODE" << "(uint32_t)&ADCCOM->codt";
        QTest::newRow("C683 ADC1 preempted only") << int(CHIP_C683) << "ADC1" << "ADC_PREEMPT_SMLT_ONLY_MODE" << "(uint32_t)&ADC1->odt";
        QTest::newRow("C680 ADC2 independent") << int(CHIP_C680) << "ADC2" << "ADC_INDEPENDENT_MODE" << "(uint32_t)&ADC2->odt";
    }
    void c650ConverterAddresses()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, mode);
        QFETCH(QString, address);
        DmaRun run;
        // The handle is odt in every row, yet the combined modes expect codt: the mode chooses the
        // register there, not the handle.
        run.Request(instance, instance, "DMA2_Channel5", DMARequest::Peripheral, {Param("DMA_Handle", "odt")});
        auto dma = run.Emitter(kind);
        // The converter mode is not part of the request, so it has to be passed to the emitter
        // before main.c is filled.
        dma->SetAdcCommonParams({Param("Mode", mode)});
        QString main = ShippedTemplates::Read(kind, "main.c");
        QVERIFY(dma->EmitDmaMainChannels(main));
        QVERIFY2(main.contains("  fb_dma_channel_config(DMA2_CHANNEL5, " + address + ", "), qPrintable(main));
    }
    void mainChannels()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, instance);
        QFETCH(int, requestKind);
        QFETCH(QString, address);
        DmaRun run;
        // Of two handles the later counts.
        run.Request(name, instance, "DMA2_Channel1", requestKind, {Param("DMA_Handle", "ctrl"), Param("DMA_Handle", "dt")});
        QString main = ShippedTemplates::Read(kind, "main.c");
        QVERIFY(run.Emitter(kind)->EmitDmaMainChannels(main));
        QVERIFY2(main.contains("  fb_dma2_channel1_init();\n"), qPrintable(main));
        QVERIFY(main.contains("  fb_dma_channel_config(DMA2_CHANNEL1, " + address
                              + ", DMA2_CHANNEL1_MEMORY_BASE_ADDR, DMA2_CHANNEL1_BUFFER_SIZE);\n"
                                "  dma_channel_enable(DMA2_CHANNEL1, TRUE);\n\n"));
        // The calls for channels without a request must be gone, which leaves exactly one.
        QCOMPARE(main.count("fb_dma_channel_config("), 1);
    }

    // A peripheral request with an empty handle gives no register to address, so the emission
    // fails and main.c stays as it was. A memory to memory request needs no handle, as
    // filledFilesCompile shows.
    void mainChannelWithoutHandleFails()
    {
        DmaRun run;
        run.Request("USART1_TX", "USART1", "DMA1_Channel2", DMARequest::Peripheral, {Param("DMA_Handle", "")});
        QString main = ShippedTemplates::Read(CHIP_C512, "main.c");
        const QString before = main;
        QVERIFY(!run.Emitter(CHIP_C512)->EmitDmaMainChannels(main));
        QCOMPARE(main, before);
    }

    // With split set, the functions move to fb_dma.c and fb_dma.h, while the defines stay in the
    // configuration header. The test follows both halves and then compiles them together.
    void splitFiles()
    {
        QTemporaryDir src;
        QTemporaryDir inc;
        // An older fb_dma.h with includes of the user's own.
        const QString userCode = "/* add user code begin private includes */\n#include \"board.h\"  \n\n"
                                 "/* add user code end private includes */\n";
        // The old line lies outside the user block and must disappear, while the block must return
        // unchanged, including the trailing blanks behind the include.
        QVERIFY(WriteLatin1File(inc.filePath("fb_dma.h"), "old\n" + userCode));
        DmaRun run;
        run.split = true;
        run.keepUserCode = true;
        run.Request("ADC1", "ADC1", "DMA1_Channel1", DMARequest::Peripheral,
                    requestParams("DMA_DIR_PERIPHERAL_TO_MEMORY", {{"RequestSelect", "DMAMUX_DMAREQ_ID_ADC1"}}));
        run.outDir = src.path();
        QString source = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(run.Emitter(CHIP_C512)->EmitDmaChannelInit(source));
        // The source emission wrote fb_dma.c. The directory is changed before the next emitter is
        // built, so that fb_dma.h goes to the include directory, where the older file lies.
        run.outDir = inc.path();
        QString header = ShippedTemplates::Read(CHIP_C512, "_fb_config.h");
        QVERIFY(run.Emitter(CHIP_C512)->EmitDmaChannelDefines(header));
        for (const QString &text : {source, header})
            QVERIFY(!text.contains("fb_dma1_channel1_init") && !text.contains("fb_dma_channel_config") && !hasDmaSection(text));
        // The defines stay in the configuration header.
        QVERIFY(header.contains("\n#define DMA1_CHANNEL1_BUFFER_SIZE 0\n"));

        const QString dmaSource = readFile(src.filePath("fb_dma.c"));
        QVERIFY(dmaSource.contains("#include \"fb_dma.h\"\n"));
        QVERIFY(dmaSource.indexOf("void fb_dma1_channel1_init(void)\n") < dmaSource.indexOf("void fb_dma_channel_config("));
        // Both files are made from general instance templates, so neither the template's name nor
        // a section tag may be left in the result.
        QVERIFY(!dmaSource.contains("fb_instance") && !dmaSource.contains("[#"));
        const QString dmaHeader = readFile(inc.filePath("fb_dma.h"));
        QVERIFY(dmaHeader.contains("#ifndef __FB_DMA_H\n#define __FB_DMA_H\n"));
        QVERIFY(dmaHeader.contains(userCode));
        QVERIFY(dmaHeader.contains("void fb_dma1_channel1_init(void);\n\nvoid fb_dma_channel_config("));
        QVERIFY(!dmaHeader.contains("INSTANCE") && !dmaHeader.contains("old\n"));

        // The emitter settles only the DMA sections. Tags that belong to other generators are
        // still in the header and would stop the C compiler.
        ShippedTemplates::DropUnsettledSections(header);
        // The kept user block includes board.h, so an empty one is supplied for the compiler.
        const auto result = FirmwareCompile::CompileC(dmaSource, {{"fb_dma.h", dmaHeader}, {"vn48c512_516_fb_config.h", header}, {"board.h", ""}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // Both calls succeed without a request, and no empty fb_dma.c or fb_dma.h may be created.
    void splitWithoutRequestsWritesNoFile()
    {
        QTemporaryDir dir;
        DmaRun run;
        run.split = true;
        run.outDir = dir.path();
        QString source = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        QString header = ShippedTemplates::Read(CHIP_C536E, "_fb_config.h");
        QVERIFY(run.Emitter(CHIP_C536E)->EmitDmaChannelInit(source));
        QVERIFY(run.Emitter(CHIP_C536E)->EmitDmaChannelDefines(header));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void splitWriteFailureKeepsTheOldFile()
    {
        QTemporaryDir root;
        QTemporaryDir out;
        QDir().mkpath(root.filePath("VN48C512_516"));
        // The emitter looks for the instance template in the family's directory below the template
        // root. This one has no section to fill, so building fb_dma.c fails while the
        // configuration source itself is complete.
        QVERIFY(WriteLatin1File(root.filePath("VN48C512_516/fb_instance.c"), "// no section\n"));
        // The file from an earlier run must survive: the new content has to be complete before the
        // old file is replaced.
        QVERIFY(WriteLatin1File(out.filePath("fb_dma.c"), "kept\n"));
        DmaRun run;
        run.split = true;
        run.outDir = out.path();
        run.Request("ADC1", "ADC1", "DMA1_Channel1", DMARequest::Peripheral, requestParams("DMA_DIR_PERIPHERAL_TO_MEMORY"));
        auto dma = run.Emitter(CHIP_C512);
        dma->SetTemplateRoot(root.path());
        QString source = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        const QString before = source;
        QVERIFY(!dma->EmitDmaChannelInit(source));
        QCOMPARE(source, before);
        QCOMPARE(readFile(out.filePath("fb_dma.c")), QString("kept\n"));

        // The D240/D244 template without its system include section fails the same way.
        QDir().mkpath(root.filePath("VN48D240_244"));
        QString instance = ShippedTemplates::Read(CHIP_D240, "fb_instance.c");
        const QString include = "[#fb_system_include]\n#include \"fb_system.h\"\n[/#fb_system_include]\n";
        // Ensures that the cut below really removes something. If the template's wording changed,
        // remove would do nothing and the failure expected later would have no cause.
        QVERIFY(instance.contains(include));
        QVERIFY(WriteLatin1File(root.filePath("VN48D240_244/fb_instance.c"), instance.remove(include)));
        auto d240 = run.Emitter(CHIP_D240);
        d240->SetTemplateRoot(root.path());
        QString d240Source = ShippedTemplates::Read(CHIP_D240, "_fb_config.c");
        const QString d240Before = d240Source;
        QVERIFY(!d240->EmitDmaChannelInit(d240Source));
        QCOMPARE(d240Source, d240Before);
        QCOMPARE(readFile(out.filePath("fb_dma.c")), QString("kept\n"));
    }

    // Two families with a request multiplexer and two with flexible mapping, so both forms of the
    // channel function go through the compiler.
    void filledFilesCompile_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E})
            QTest::newRow(qPrintable(GetFamilyName(kind))) << kind;
    }
    void filledFilesCompile()
    {
        QFETCH(int, kind);
        // Chooses the matching request constant below and decides whether a generator request is
        // added, since that needs the multiplexer.
        const bool mux = kind == CHIP_C512 || kind == CHIP_C697;
        DmaRun run;
        run.Request("ADC1", "ADC1", "DMA1_Channel1", DMARequest::Peripheral,
                    requestParams("DMA_DIR_PERIPHERAL_TO_MEMORY",
                                  {{"RequestSelect", mux ? "DMAMUX_DMAREQ_ID_ADC1" : "DMA_FLEXIBLE_ADC1"},
                                   {"DMA_Handle", "odt"}}));
        // No handle is given, so main.c refers to DMA2_CHANNEL7_PERIPHERAL_BASE_ADDR. It compiles
        // only if the header emission has made that define active.
        run.Request("MEMTOMEM", "", "DMA2_Channel7", DMARequest::MemToMem,
                    requestParams("DMA_DIR_MEMORY_TO_MEMORY", {{"SyncEnable", "ENABLE"}, {"SyncRequestCount", "1"},
                                                               {"SyncSignalID", "DMAMUX_SYNC_ID_EXINT1"},
                                                               {"SyncPolarity", "DMAMUX_SYNC_POLARITY_RISING"},
                                                               {"EventEnable", "FALSE"}}));
        if (mux) {
            run.Request("REQ_G1", "", "DMA1_Channel5", DMARequest::Generator,
                        requestParams("DMA_DIR_PERIPHERAL_TO_MEMORY",
                                      {{"GeneratorPolarity", "DMAMUX_GEN_POLARITY_RISING"}, {"RequestCount", "1"},
                                       {"RequestSignalID", "DMAMUX_GEN_ID_EXINT2"}, {"GeneratorID", "DMA1MUX_GENERATOR1"},
                                       {"RequestSelect", "DMAMUX_DMAREQ_ID_REQ_G1"}}));
        }
        run.d.AddInterrupt("DMA1_Channel1_IRQn", "DMA1_Channel1_IRQHandler", true, {"DMA1_Channel1"});
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        QString main = ShippedTemplates::Read(kind, "main.c");
        // One emitter fills all three texts. Split is off, so the functions stay in the
        // configuration files and no output directory is needed.
        auto dma = run.Emitter(kind);
        QVERIFY(dma->EmitDmaChannelInit(source));
        QVERIFY(dma->EmitDmaChannelDefines(header));
        QVERIFY(dma->EmitDmaMainChannels(main));
        QVERIFY(main.contains("(uint32_t)&ADC1->odt") && main.contains("DMA2_CHANNEL7_PERIPHERAL_BASE_ADDR"));
        // The list holds pointers so that the three strings themselves are changed; a list of
        // strings would hold copies.
        for (QString *text : {&source, &header, &main})
            ShippedTemplates::DropUnsettledSections(*text);
        // The filled sources include the header under the family name in lower case, so it has to
        // be offered to the compiler under exactly that name. The header itself is checked through
        // both compilations.
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        for (const QString &file : {source, main}) {
            const auto result = FirmwareCompile::CompileC(file, {{headerName, header}});
            QVERIFY2(result.ok, qPrintable(result.output));
        }
    }
};

FORGE_TEST_CLASS(TestDmaEmitter)
#include "tst_DmaEmitter.moc"
