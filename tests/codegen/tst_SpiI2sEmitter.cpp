/*
 * Runs the SPI, I2S, I2SF and QSPI emitters over the shipped `_fb_config.c` templates and checks
 * the C text they leave. A test usually reads a template or one function section of it, builds an
 * emitter from an instance name, page values and sometimes a design, then calls an entry that
 * rewrites the string in place and returns a bool. The checks look for settled `[#...]` markers,
 * expected calls and absent ones. Refusals and failures are held to a stricter rule: the entry
 * returns false and the text stays identical. Nothing is shared between tests, as each builds its
 * own text, design and emitter.
 */
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_I2SF.h"
#include "codegen/GenerateCode_QSPI.h"
#include "codegen/GenerateCode_SPI.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

namespace {

using Values = QMap<QString, QString>;

// The design is optional: tests that depend on page values alone leave it null, while those about
// pins or DMA requests pass their own and keep it alive through the emit call.
template <typename Emitter>
std::unique_ptr<Emitter> emitter(int kind, const QString &instance, const Values &values, Design *d = nullptr,
                                 bool enabled = true)
{
    return MakeEmitter<Emitter>(kind, instance, values, d, enabled);
}

// Template sections carry the instance in lower case, so "I2S2" looks up the section "i2s2
// function". Cutting the text down to that section lets a test search it without matches from
// neighbouring instances.
QString functionOf(int kind, const QString &instance)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), instance.toLower() + " function");
}

// The function text between its braces, after a fill.
QString filledFunction(const QString &text, const QString &instance)
{
    // "SPI1" becomes "void fb_spi1_init(void)". The end is the first closing brace alone in column
    // zero, so indented braces of inner blocks do not cut the function short.
    const int start = text.indexOf("void fb_" + instance.toLower() + "_init(void)");
    return start < 0 ? QString() : text.mid(start, text.indexOf("\n}\n", start) - start);
}

} // namespace

class TestSpiI2sEmitter : public QObject
{
    Q_OBJECT
private slots:
    // `software` and `hardware` say which chip-select call must survive. The internal level call
    // needs both slave mode and CSSOFT, and the third row proves it: CSSOFT under a master expects
    // neither call.
    void chipSelectBlocks_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("cs");
        QTest::addColumn<bool>("software");
        QTest::addColumn<bool>("hardware");
        QTest::newRow("master, hardware output") << "SPI_MODE_MASTER" << "CSHARD_Output" << false << true;
        QTest::newRow("slave, software") << "SPI_MODE_SLAVE" << "CSSOFT" << true << false;
        QTest::newRow("master, software") << "SPI_MODE_MASTER" << "CSSOFT" << false << false;
    }
    void chipSelectBlocks()
    {
        QFETCH(QString, mode);
        QFETCH(QString, cs);
        QFETCH(bool, software);
        QFETCH(bool, hardware);
        // The whole template is filled here, so the entry has to find its own section among the
        // others. The later checks look only at the SPI1 function, because sections of other
        // instances may still hold their markers.
        QString text = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(emitter<GenerateCode_SPI>(CHIP_C512, "SPI1", {{"Mode", mode}, {"CS", cs}})->EmitSpi1To3(text));
        const QString function = filledFunction(text, "SPI1");
        QVERIFY(!function.contains("[#"));
        QCOMPARE(function.contains("spi_software_cs_internal_level_set(SPI1"), software);
        QCOMPARE(function.contains("spi_hardware_cs_output_enable(SPI1, TRUE);"), hardware);
        // This also guards the checks above: if the function were not found, the empty string
        // would pass the marker check, but it cannot contain this line.
        QVERIFY(function.contains("  spi_init_struct.master_slave_mode = " + mode + ";\n"));
    }

    void initStructAndCrc()
    {
        QString text = functionOf(CHIP_C536E, "SPI3");
        const Values values = {{"TransmissionMode", "SPI_TRANSMIT_HALF_DUPLEX_TX"}, {"ClkDivision", "SPI_MCLK_DIV_64"},
                               {"CRCCalculation", "SPI_CRC_ENABLE"}, {"CRCPolynomial", "7"}, {"VirtualCS", ""}};
        QVERIFY(emitter<GenerateCode_SPI>(CHIP_C536E, "SPI3", values)->EmitSpi1To4(text));
        QVERIFY(text.contains("  spi_init_struct.transmission_mode = SPI_TRANSMIT_HALF_DUPLEX_TX;\n"));
        // Matching the start of the following line as well proves the value was replaced in place,
        // with the next assignment still directly after it.
        QVERIFY(text.contains("  spi_init_struct.mclk_freq_division = SPI_MCLK_DIV_64;\n  spi_init_struct.clock_polarity"));
        // An empty chip-select mode keeps the template's.
        QVERIFY(text.contains("  spi_init_struct.cs_mode_selection = SPI_CS_SOFTWARE_MODE;\n"));
        QVERIFY(text.contains("  spi_crc_polynomial_set(SPI3, 7);\n  spi_crc_enable(SPI3, TRUE);\n"));
        QVERIFY(!text.contains("spi_ti_mode_enable"));
        // The polynomial call names its instance as a bare word, whatever blanks stood before it.
        QString crc = "[#crc enable]\n  spi_crc_polynomial_set( SPI3, 5);\n[/#crc enable]\n";
        QVERIFY(emitter<GenerateCode_SPI>(CHIP_C536E, "SPI3", values)->EmitSpiCrc(crc));
        // The opening marker goes together with its line break, while the closing marker leaves
        // its own behind, hence the two newlines at the end.
        QCOMPARE(crc, QString("  spi_crc_polynomial_set(SPI3, 7);\n\n"));
    }

    void entriesServeTheirInstancesOnly()
    {
        // An spi4 section is appended so that the refusal of SPI4 comes from the entry's instance
        // range and not from a section that cannot be found.
        const QString original = ShippedTemplates::Read(CHIP_C512, "_fb_config.c") + "[#spi4 function]\nx\n[/#spi4 function]\n";
        QString text = original;
        QVERIFY(!emitter<GenerateCode_SPI>(CHIP_C512, "SPI4", {})->EmitSpi1To3(text));
        QVERIFY(!emitter<GenerateCode_I2S>(CHIP_C512, "I2S4", {})->EmitI2s1To3(text));
        QVERIFY(!emitter<GenerateCode_I2SF>(CHIP_C512, "I2SF1", {})->EmitI2sf5Function(text));
        QVERIFY(!emitter<GenerateCode_QSPI>(CHIP_C512, "QSPI2", {})->EmitQspi1(text));
        // The header and main.c keepers as well.
        QVERIFY(!emitter<GenerateCode_I2SF>(CHIP_C512, "I2SF1", {})->EmitI2sf5FunctionBlock(text));
        QVERIFY(!emitter<GenerateCode_QSPI>(CHIP_C512, "QSPI2", {})->EmitQspiFunctionBlock(text));
        // One comparison covers all six refusals, since every call above worked on the same
        // string.
        QCOMPARE(text, original);
        // A disabled page takes its whole section and the blank lines after it.
        QString c536e = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        QString expected = c536e;
        expected.remove(ShippedTemplates::Section(c536e, "i2s4 function"));
        // Removing a disabled page counts as success, so the entry returns true here, unlike the
        // refusals above.
        QVERIFY(emitter<GenerateCode_I2S>(CHIP_C536E, "I2S4", {}, nullptr, false)->EmitI2s1To4(c536e));
        QCOMPARE(c536e, expected);
    }

    // The main block is addressed as SPI2 in the generated calls and the extension as I2S2EXT, so
    // request names follow the same split: "I2S2EXT_TX" asks for the transmitter call on I2S2EXT,
    // "SPI2_RX" for the receiver call on SPI2.
    void fullDuplexExtension_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("extension on, its transmit request") << "TRUE" << QStringList{"I2S2EXT_TX", "SPI2_RX"}
            << QStringList{"  i2s_init_struct.operation_mode = I2S_MODE_SLAVE_RX;\n  i2s_init(I2S2EXT, &i2s_init_struct);\n",
                           "spi_i2s_dma_transmitter_enable(I2S2EXT, TRUE);", "spi_i2s_dma_receiver_enable(SPI2, TRUE);",
                           "  i2s_enable(SPI2, TRUE);\n  i2s_enable(I2S2EXT, TRUE);\n"}
            << QStringList{"spi_i2s_dma_receiver_enable(I2S2EXT", "spi_i2s_dma_transmitter_enable(SPI2"};
        // The DMA call follows the request, not the EXT value: with EXT at FALSE the receiver call
        // stays, while the extension's init and enable go.
        QTest::newRow("extension off") << "FALSE" << QStringList{"I2S2EXT_RX"}
            << QStringList{"spi_i2s_dma_receiver_enable(I2S2EXT, TRUE);"}
            << QStringList{"I2S_MODE_SLAVE_RX", "i2s_init(I2S2EXT", "i2s_enable(I2S2EXT"};
    }
    void fullDuplexExtension()
    {
        QFETCH(QString, ext);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Design d;
        for (const QString &r : requests)
            d.AddRequest(r, "DMA1_Channel1");
        QString text = functionOf(CHIP_C536E, "I2S2");
        const Values values = {{"Mode", "I2S_MODE_MASTER_TX"}, {"EXT", ext}, {"EXTMode", "I2S_MODE_SLAVE_RX"},
                               {"MCLKOutput", ""}};
        QVERIFY(emitter<GenerateCode_I2S>(CHIP_C536E, "I2S2", values, &d)->EmitI2s1To4(text));
        QVERIFY(!text.contains("[#"));
        // The main block keeps its own mode whatever the extension's.
        QVERIFY(text.contains("  i2s_init_struct.operation_mode = I2S_MODE_MASTER_TX;\n  i2s_init_struct.audio_protocol"));
        QVERIFY(text.contains("  i2s_init_struct.mclk_output_enable = FALSE;\n"));
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
    }

    void i2sPinsOfTheInstance()
    {
        Design d;
        // GPIO_MUX_5 is given only in the pin table, not with the placed pins below, so the mux
        // call expected later proves that the emitter looked up the signal there.
        d.AddTablePin("PB12", "GPIOB", 12, {{"I2S2_WS", "GPIO_MUX_5"}});
        d.AddTablePin("PB13", "GPIOB", 13, {{"I2S2_CK", "GPIO_MUX_5"}});
        d.AddPin("PB12", "I2S2_WS", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        d.AddPin("PB13", "I2S2_CK", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        QString text = functionOf(CHIP_C512, "I2S2");
        QVERIFY(emitter<GenerateCode_I2S>(CHIP_C512, "I2S2", {}, &d)->EmitI2s1To3(text));
        QVERIFY(text.contains("configure the WS pin") && text.contains("configure the CK pin"));
        QVERIFY(text.contains("  gpio_pin_mux_config(GPIOB, GPIO_PINS_SOURCE12, GPIO_MUX_5);\n"));
        // Signals without a placed pin must lose their whole pin block.
        for (const char *other : {"SD", "MCK", "SDEXT"})
            QVERIFY2(!text.contains(QString("configure the %1 pin").arg(other)), other);
    }

    void i2sf5ClockAndBlocks_data()
    {
        // `external` is in megahertz and the generated value in hertz, so 12.288 becomes 12288000.
        QTest::addColumn<int>("select");
        QTest::addColumn<double>("external");
        QTest::addColumn<QString>("pcm");
        QTest::addColumn<QStringList>("present");
        QTest::newRow("system clock, PCM edge") << 1 << 0.0 << "I2SF_PCM_SAMPLE_CLOCK_FALLING"
            << QStringList{"  crm_i2sf5_clock_select(CRM_I2SF5_CLOCK_SOURCE_SCLK);\n",
                           "  i2sf_pcm_sample_clock_set(I2SF5, I2SF_PCM_SAMPLE_CLOCK_FALLING);\n",
                           "  i2s_init_struct.i2s_ckin_value = (uint32_t)8000000;\n"};
        // The clock page's typed external clock, in whole hertz.
        QTest::newRow("external clock, no PCM edge") << 3 << 12.288 << ""
            << QStringList{"  crm_i2sf5_clock_select(CRM_I2SF5_CLOCK_SOURCE_EXTERNAL);\n",
                           "  i2s_init_struct.i2s_ckin_value = (uint32_t)12288000;\n"};
        // In binary floating point 1.001 times a million falls just under 1001000, so truncating
        // would give 1000999. The row demands rounding.
        QTest::newRow("external clock a hair below its hertz") << 3 << 1.001 << ""
            << QStringList{"  i2s_init_struct.i2s_ckin_value = (uint32_t)1001000;\n"};
    }
    void i2sf5ClockAndBlocks()
    {
        QFETCH(int, select);
        QFETCH(double, external);
        QFETCH(QString, pcm);
        QFETCH(QStringList, present);
        ClockTreeModel model(CHIP_C512);
        // The fields are set before the view is built, so the test holds whether the view reads
        // them at construction or later.
        model.i2sf5ClockSelect = select;
        model.i2sf5External = external;
        const ClockView clock(model);
        QString text = functionOf(CHIP_C512, "I2SF5");
        auto i2sf = emitter<GenerateCode_I2SF>(CHIP_C512, "I2SF5", {{"PCM_Clock_Edge", pcm}, {"Full_Duplex_Enable", "TRUE"}});
        i2sf->SetPLLConfig(&clock);
        QVERIFY(i2sf->EmitI2sf5Function(text));
        QVERIFY(!text.contains("[#"));
        QVERIFY(text.contains("  i2sf_full_duplex_mode_enable(I2SF5, TRUE);\n"));
        QCOMPARE(text.contains("i2sf_pcm_sample_clock_set"), !pcm.isEmpty());
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p + "\n" + text));
    }

    void qspiBlocks_data()
    {
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The bypass call is the inverse of its setting: XipCacheEnable at FALSE yields bypass
        // TRUE, and at TRUE no call at all.
        QTest::newRow("DMA request of the instance, cache off, XIP port")
            << QStringList{"QSPI1"} << Values{{"XipCacheEnable", "FALSE"}, {"PortSwitch", "QSPI_PORT_XIP"}}
            << QStringList{"qspi_dma_enable(QSPI1, TRUE);", "qspi_xip_cache_bypass_set(QSPI1, TRUE);", "qspi_xip_enable"}
            << QStringList{"qspi_encryption_enable"};
        // Only a request named exactly as the instance counts: "QSPI1_TX" must not bring in the
        // DMA call.
        QTest::newRow("no request, cache on, encryption")
            << QStringList{"QSPI1_TX"} << Values{{"XipCacheEnable", "TRUE"}, {"EncryptionEnable", "TRUE"}}
            << QStringList{"qspi_encryption_enable(QSPI1, TRUE);"}
            << QStringList{"qspi_dma_enable", "qspi_xip_cache_bypass_set", "qspi_xip_enable"};
    }
    void qspiBlocks()
    {
        QFETCH(QStringList, requests);
        QFETCH(Values, values);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Design d;
        for (const QString &r : requests)
            d.AddRequest(r, "DMA1_Channel2");
        values.insert("ClkDivision", "QSPI_CLK_DIV_8");
        QString text = functionOf(CHIP_C697, "QSPI1");
        QVERIFY(emitter<GenerateCode_QSPI>(CHIP_C697, "QSPI1", values, &d)->EmitQspi1(text));
        QVERIFY(!text.contains("[#"));
        QVERIFY(text.contains("  qspi_clk_division_set(QSPI1, QSPI_CLK_DIV_8);\n"));
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
    }

    void missingPartsLeaveTheTextAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("cut");
        // Each row cuts one piece the emitter relies on, either an opening marker or a line it
        // rewrites. The int casts give the streamed value the column's exact type, which QTest
        // checks.
        QTest::newRow("SPI TI-mode block") << int(CHIP_C512) << "SPI2" << "[#interface protocol]";
        QTest::newRow("SPI clock phase") << int(CHIP_C536E) << "SPI1" << "  spi_init_struct.clock_phase = SPI_CLOCK_PHASE_1EDGE;\n";
        QTest::newRow("I2S2 data-extension pin") << int(CHIP_C536E) << "I2S2" << "[#sdext pin]";
        QTest::newRow("I2S extension enable") << int(CHIP_C536E) << "I2S3" << "[#ext enable]";
        QTest::newRow("I2SF5 clock selection") << int(CHIP_C512) << "I2SF5" << "  crm_i2sf5_clock_select(CRM_I2SF5_CLOCK_SOURCE_PLLP);\n";
        QTest::newRow("QSPI DMA call") << int(CHIP_C512) << "QSPI1" << "  qspi_dma_enable(QSPI1, TRUE);\n";
    }
    void missingPartsLeaveTheTextAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, cut);
        QString text = functionOf(kind, instance);
        // Without this check, a cut string that no longer matches the template would remove
        // nothing and the row would test an intact section.
        QVERIFY(text.contains(cut));
        text.remove(cut);
        const QString before = text;
        // These values ask for the extension and the PCM edge, so the blocks behind them are
        // wanted rather than dropped.
        const Values values = {{"EXT", "TRUE"}, {"PCM_Clock_Edge", "X"}};
        bool ok = true;
        if (instance.startsWith("SPI"))
            ok = kind == CHIP_C512 ? emitter<GenerateCode_SPI>(kind, instance, values)->EmitSpi1To3(text)
                                   : emitter<GenerateCode_SPI>(kind, instance, values)->EmitSpi1To4(text);
        else if (instance == "I2SF5")
            ok = emitter<GenerateCode_I2SF>(kind, instance, values)->EmitI2sf5Function(text);
        else if (instance.startsWith("I2S"))
            ok = emitter<GenerateCode_I2S>(kind, instance, values)->EmitI2s1To4(text);
        else
            ok = emitter<GenerateCode_QSPI>(kind, instance, values)->EmitQspi1(text);
        QVERIFY(!ok);
        // A failure is all or nothing: edits made before the missing part was noticed must not
        // show in the caller's text.
        QCOMPARE(text, before);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
FORGE_TEST_CLASS(TestSpiI2sEmitter)
#include "tst_SpiI2sEmitter.moc"
