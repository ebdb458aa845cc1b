// The bus, quad-SPI and Ethernet MAC functions of the C650/C652 templates as their emitters fill
// them: the pin blocks a design leaves out, the quad-SPI switches and DMA enable, the MAC's
// wake-up line, interface blocks and address.

#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_DVP.h"
#include "codegen/GenerateCode_EMAC.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_QSPI.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_XMC.h"
#include "FilledTemplates.h"

#include <QTest>

using namespace Fixtures;

namespace {

using Values = QMap<QString, QString>;

// Cuts a single function's section out of the shipped configuration source. The section names are
// in lower case, so "I2C3" is looked up as "i2c3 function". Tests that look at one function work
// on this fragment; tests that compile the result, or whose step is given the whole source, read
// the file themselves.
QString functionOf(const QString &instance)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C650, "_fb_config.c"), instance.toLower() + " function");
}

// Gives a complete quad-SPI page with the case's own values laid over it, so a row names only what
// it varies. With an empty map the page stands for cache off and the XIP port, which is the first
// row of quadSpiSwitches.
Values qspiValues(const Values &more)
{
    Values v = {{"ClkDivision", "QSPI_CLK_DIV_4"}, {"SckMode", "QSPI_SCK_MODE_3"}, {"BusyOffsetConfig", "QSPI_BUSY_OFFSET_1"},
                {"DMARxThreshold", "QSPI_DMA_FIFO_THOD_WORD16"}, {"DMATxThreshold", "QSPI_DMA_FIFO_THOD_WORD32"},
                {"XipCacheEnable", "FALSE"}, {"EncryptionEnable", "FALSE"}, {"PortSwitch", "QSPI_PORT_XIP"}};
    // Inserting into a QMap replaces the value of a key that is already there. An entry of more
    // therefore wins over the base value, and a key the base does not have is added.
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// Gives a complete MAC page, overridden in the same way as qspiValues. The address mixes upper and
// lower case ("1A" and "2b") on purpose: the tests expect 0x1A and 0x2b in the output, so a change
// that normalised the digits would be noticed.
Values emacValues(const Values &more)
{
    Values v = {{"PHY", "LAN8720"}, {"Mode", "TRUE"}, {"Auto_Negotiation", "EMAC_AUTO_NEGOTIATION_ON"},
                {"Duplex_mode", "EMAC_FULL_DUPLEX"}, {"Speed", "EMAC_SPEED_100MBPS"}, {"Hardware_Checksum", "TRUE"},
                {"MAC_address", "00:1A:2b:33:44:55"}, {"EXINT19_WakeUp", "EXINT_LINE_INTERRUPUT"}};
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// A sub-bank, NAND, PC card or SDRAM page with every value its steps write.
Values bankValues(const QString &bank)
{
    // The sub-bank number is the last character of the bank's name:
    // "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3" gives n = "3" and the value XMC_BANK1_NOR_SRAM3. The LCD
    // is off here and its RS line is 16, so a case that turns the LCD on has to change one value
    // only.
    if (bank.startsWith("XMC_NOR")) {
        const QString n = bank.right(1);
        Values v = {{"Bank", "XMC_BANK1_NOR_SRAM" + n}, {"Address_Data_Mux", "XMC_DATA_ADDR_MUX_DISABLE"},
                    {"Memory_device_type", "XMC_DEVICE_SRAM"}, {"Data_size", "XMC_BUSTYPE_16_BITS"},
                    {"Burst_read", "XMC_BURST_MODE_DISABLE"}, {"AsynchronousWait", "XMC_ASYN_WAIT_DISABLE"},
                    {"Wait_signal_polarity", "XMC_WAIT_SIGNAL_LEVEL_LOW"},
                    {"Wait_timing_configuration", "XMC_WAIT_SIGNAL_SYN_BEFORE"},
                    {"Write_enable", "XMC_WRITE_OPERATION_ENABLE"}, {"SynchronousWait", "XMC_WAIT_SIGNAL_DISABLE"},
                    {"RW_Timing_Diff", "XMC_WRITE_TIMING_DISABLE"}, {"Burst_write", "XMC_WRITE_BURST_SYN_DISABLE"},
                    {"Address_hold_time", "0x1"}, {"Address_setup_time", "0x2"}, {"Data_setup_time", "0x3"},
                    {"Data_latency", "0x0"}, {"Bus_latency", "0x1"}, {"Clock_prescale", "0x2"},
                    {"Asynchronous_mode", "XMC_ACCESS_MODE_A"}, {"Write_duration", "0x08"}, {"Read_duration", "0x08"},
                    {"LCDEnable", "FALSE"}, {"LCD_RS_line", "16"}};
        return v;
    }
    // NAND and PC card pages share this map. One delay is given in hexadecimal ("0x4") and one in
    // decimal ("2"), so bankNumbers sees both notations read; they come out as 3 and 1.
    Values v = {{"Ready_or_Busy", "XMC_WAIT_OPERATION_ENABLE"}, {"Data_size", "XMC_BUSTYPE_8_BITS"},
                {"ECC_enable", "XMC_ECC_OPERATION_DISABLE"}, {"CLE_RE_delay", "0x4"}, {"ALE_RE_delay", "2"}};
    // Builds twelve parameter names from three prefixes and four suffixes, "Regular_setup_time" to
    // "IO_wait_time". The IO_ values feed the io_spacetiming_struct line that bankNumbers checks.
    for (const QString space : {"Regular_", "Special_", "IO_"})
        for (const QString f : {"setup_time", "resistance_time", "hold_time", "wait_time"})
            v.insert(space + f, "0x10");
    // An SDRAM page replaces the map instead of adding to it, so no NAND delay stays behind in an
    // SDRAM page. Here too the delays mix "0x7" and "7", and both have to end up as a decimal
    // cycle number.
    if (bank.startsWith("XMC_SDRAM"))
        v = {{"Internel_Banks", "XMC_INBK_4"}, {"Clock_Division", "XMC_CLKDIV_2"}, {"Write_Protection", "FALSE"},
             {"Burst_Read", "TRUE"}, {"Read_Delay", "XMC_READ_DELAY_1"}, {"Column_Address", "XMC_COLUMN_9"},
             {"Row_Address", "XMC_ROW_13"}, {"CAS_Latency", "XMC_CAS_2"}, {"Data_size", "XMC_MEM_WIDTH_16"},
             {"TMRD", "2"}, {"TXSR", "0x7"}, {"TRAS", "0x7"}, {"TRC", "7"}, {"TWR", "2"}, {"TRP", "2"}, {"TRCD", "2"}};
    return v;
}

// A camera page with every value the steps write; sync is the synchronisation mode.
Values dvpValues(const QString &sync)
{
    // HSYNC_Polarity and Basic_PCDES are present but empty, and JPEG_Format is "FALSE": these are
    // the values with which dvpFunction expects calls to be left out. The crop window, data format
    // and threshold values reappear literally in the lines it looks for.
    return {{"PixelDataLength", "DVP_PIXEL_DATA_LENGTH_10"}, {"Mode", sync},
            {"Capture_Function_Mode", "DVP_CAP_FUNC_MODE_SINGLE"}, {"PCLK_Polarity", "DVP_CLK_POLARITY_FALLING"},
            {"BasicFrame_Rate_Control", "DVP_BFRC_HALF"}, {"HSYNC_Event_Interrupt_Definition", "DVP_HSYNC_INT_SET_LEVEL"},
            {"VSYNC_Event_Interrupt_Definition", "DVP_VSYNC_INT_SET_EDGE"}, {"HSYNC_Polarity", ""},
            {"VSYNC_Polarity", "DVP_VSYNC_POLARITY_HIGH"}, {"JPEG_Format", "FALSE"},
            {"DMA_Burst_Transaction", "DVP_DMA_BURST_8"}, {"Cropping_Window", "TRUE"}, {"Horizontal_Start", "10"},
            {"Vertical_Start", "20"}, {"Horizontal_Pixel_Number", "320"}, {"Vertical_Line_Number", "240"},
            {"Number_Pixel_Bytes", "DVP_WINDOW_CROP_BYTES_2"}, {"Frame_Start_Sync_Code", "0xFF"},
            {"Frame_End_Sync_Code", "0xFE"}, {"Line_Start_Sync_Code", "0x80"}, {"Line_End_Sync_Code", "0x9D"},
            {"Basic_PCDC", "DVP_PCDC_ALL"}, {"Basic_PCDS", "DVP_PCDS_CAP_FIRST"}, {"Basic_LCDC", "DVP_LCDC_ALL"},
            {"Basic_LCDS", "DVP_LCDS_DROP_FIRST"}, {"Basic_PCDES", ""},
            {"Enhanced_Data_Format_Management", "TRUE"}, {"Enhanced_Data_Format", "DVP_EFDF_Y8"},
            {"Enhanced_Image_Scaling_Resize", "TRUE"}, {"Horizontal_Scaling_Resize_Source_Factor", "4"},
            {"Horizontal_Scaling_Resize_Target_Factor", "2"}, {"Vertical_Scaling_Resize_Source_Factor", "4"},
            {"Vertical_Scaling_Resize_Target_Factor", "2"}, {"Enhanced_Frame_Rate_Control", "FALSE"},
            {"Monochrome_Image_Binarization", "TRUE"}, {"Monochrome_Image_Binarization_Threshold", "128"},
            {"Input_Data_Unused_Setting", "DVP_IDUS_LSB"}, {"Input_Data_Unused_Bit_Number", "DVP_IDUN_2"}};
}

// The tests pick banks by index: 0 to 3 are the NOR/SRAM sub-banks, 4 and 5 NAND, 6 the PC card, 7
// and 8 SDRAM. lcdRemarkOfTheSubBank relies on index 2 being sub-bank 3, so entries must not be
// reordered.
const QStringList kBanks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                            "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                            "XMC_NANDFlash_1", "XMC_NANDFlash_2", "XMC_PCCard", "XMC_SDRAM_1", "XMC_SDRAM_2"};

} // namespace

// The tests hand an emitter a template text, which it changes in place, and then search that text.
// The absence of "[#" shows that no section tag is left open, and the searches for whole lines
// show what was filled in. Qt Test runs a slot once per row of the slot with the same name and the
// suffix _data.
class TestC650Emitters : public QObject
{
    Q_OBJECT
private slots:
    // I2C without an alert pin and SPI4 with clock and MOSI alone lose the blocks of the missing
    // pins; the others are filled.
    void busPinsLeftOut()
    {
        Design d;
        d.AddSignalPin("I2C3_SCL");
        d.AddSignalPin("I2C3_SDA");
        d.AddSignalPin("SPI4_SCK");
        d.AddSignalPin("SPI4_MOSI");
        QString i2c = functionOf("I2C3");
        QVERIFY(MakeEmitter<GenerateCode_I2C>(CHIP_C650, "I2C3",
                                              {{"AddressingMode", "I2C_ADDRESS_MODE_7BIT"}, {"OwnAddress", "0x20"}}, &d)
                    ->EmitI2c1To3(i2c));
        QVERIFY2(!i2c.contains("[#") && !i2c.contains("SMBA"), qPrintable(i2c));
        // The SCL and SDA comments have to survive. Without this check a step that emptied the
        // whole function would also satisfy the search for leftover tags and SMBA above.
        QVERIFY(i2c.contains("configure the SCL pin") && i2c.contains("configure the SDA pin"));
        QString spi = functionOf("SPI4");
        // The page sets nothing but the mode, and the step must still return true. What matters
        // here is the pin part: MISO and CS were not added to the design, so their blocks have to
        // go.
        QVERIFY(MakeEmitter<GenerateCode_SPI>(CHIP_C650, "SPI4", {{"Mode", "SPI_MODE_MASTER"}}, &d)->EmitSpi1To4(spi));
        QVERIFY2(!spi.contains("[#") && !spi.contains("MISO") && !spi.contains("the CS pin"), qPrintable(spi));
        QVERIFY(spi.contains("configure the SCK pin") && spi.contains("configure the MOSI pin"));
    }

    // I2S2 and I2S3 carry the extension's data pin but none of its full-duplex settings here: the
    // section fills with the SDEXT pin and the settings, and a pin left out loses its block.
    void i2sWithExtensionPin()
    {
        Design d;
        // The MCK pin is the one left out of the design; the check below expects no trace of it,
        // while the SDEXT block stays.
        for (const char *pin : {"I2S2_CK", "I2S2_SD", "I2S2_WS", "I2S2_SDEXT"})
            d.AddSignalPin(pin);
        QString text = functionOf("I2S2");
        const Values values = {{"Mode", "I2S_MODE_SLAVE_RX"}, {"Standard", "I2S_AUDIO_PROTOCOL_MSB"},
                               {"DataFormat", "I2S_DATA_24BIT_CHANNEL_32BIT"}, {"AudioFreq", "I2S_AUDIO_FREQUENCY_44_1K"},
                               {"CPOL", "I2S_CLOCK_POLARITY_HIGH"}, {"EXT", "TRUE"}};
        QVERIFY(MakeEmitter<GenerateCode_I2S>(CHIP_C650, "I2S2", values, &d)->EmitI2s1To4PinsOnlyExtension(text));
        QVERIFY2(!text.contains("[#") && !text.contains("MCK"), qPrintable(text));
        QVERIFY(text.contains("configure the SDEXT pin"));
        QVERIFY(text.contains("i2s_init_struct.operation_mode = I2S_MODE_SLAVE_RX;"));
        QVERIFY(text.contains("i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_44_1K;"));
        // The same text, values and design that succeed for I2S2 must be refused when the emitter
        // is made for I2S5. The result therefore depends on the emitter's instance and not just on
        // the section it is handed.
        QString other = functionOf("I2S2");
        QVERIFY(!MakeEmitter<GenerateCode_I2S>(CHIP_C650, "I2S5", values, &d)->EmitI2s1To4PinsOnlyExtension(other));
    }

    // The quad-SPI switches: the cache bypass goes with the cache on, the XIP enable with another
    // port, the DMA enable without a request of the port's own name.
    void quadSpiSwitches_data()
    {
        // The two rows are opposites in all three switches, so each call is seen once kept and
        // once dropped. The request column is the name of the one DMA request in the design.
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("cache off, XIP port, request") << qspiValues({}) << "QSPI2"
                                                      << QStringList{"qspi_xip_cache_bypass_set", "qspi_xip_enable", "qspi_dma_enable"}
                                                      << QStringList{};
        // The request here is QSPI1 while the function under test belongs to QSPI2. The design
        // does contain a DMA request, so the DMA enable may only disappear because the name does
        // not match.
        QTest::newRow("cache on, command port, no request")
            << qspiValues({{"XipCacheEnable", "TRUE"}, {"PortSwitch", "QSPI_PORT_COMMAND"}}) << "QSPI1"
            << QStringList{} << QStringList{"qspi_xip_cache_bypass_set", "qspi_xip_enable", "qspi_dma_enable"};
    }
    void quadSpiSwitches()
    {
        QFETCH(Values, values);
        QFETCH(QString, request);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Design d;
        d.AddRequest(request, "DMA1_Channel1");
        QString text = functionOf("QSPI2");
        QVERIFY(MakeEmitter<GenerateCode_QSPI>(CHIP_C650, "QSPI2", values, &d)->EmitQspiFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // This line is expected in both rows. It shows that the instance and the clock divider
        // were filled in, whichever switches were kept or dropped, and the trailing line break
        // pins the end of the statement.
        QVERIFY(text.contains("  qspi_clk_division_set(QSPI2, QSPI_CLK_DIV_4);\n"));
        for (const QString &k : kept)
            QVERIFY2(text.contains(k), qPrintable(k));
        for (const QString &g : gone)
            QVERIFY2(!text.contains(g), qPrintable(g));
    }

    // The MAC's wake-up line: off drops the EXINT structure and block, an event mode keeps the block
    // without its remarks; a mode neither "TRUE" nor "FALSE" drops both interface blocks; the
    // database's interrupt mode keeps the remarks.
    void emacWakeupAndInterface_data()
    {
        // A row overrides a single value of emacValues, and the interrupt row overrides none. In
        // the last row "MII" is part of "RMII", so looking for the shorter word already covers
        // both interfaces.
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("wake-up off") << emacValues({{"EXINT19_WakeUp", "DISABLE"}}) << QStringList{"RMII"}
                                     << QStringList{"exint_init_type", "exint_init_struct.line_mode"};
        QTest::newRow("event mode") << emacValues({{"EXINT19_WakeUp", "EXINT_LINE_EVENT"}})
                                    << QStringList{"exint_init_struct.line_mode = EXINT_LINE_EVENT;"}
                                    << QStringList{"EMAC_WKUP_IRQHandler"};
        // The mode is copied from the page into the code letter by letter. The value in emacValues
        // and the expected line must therefore stay spelled alike, including
        // EXINT_LINE_INTERRUPUT.
        QTest::newRow("interrupt mode") << emacValues({})
                                        << QStringList{"exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;",
                                                       "EMAC_WKUP_IRQHandler", "--void EMAC_IRQHandler(void)"}
                                        << QStringList{};
        QTest::newRow("unknown interface") << emacValues({{"Mode", "AUTO"}}) << QStringList{"emac_init"}
                                           << QStringList{"MII", "RMII"};
    }
    void emacWakeupAndInterface()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Design d;
        d.AddSignalPin("EMAC_MDC");
        d.AddInterrupt("EMAC_IRQn", "EMAC_IRQHandler", true, {"EMAC"});
        // This step gets the whole configuration source. The other peripherals' sections are still
        // unfilled in it, so the checks have to be limited to the EMAC function cut out below.
        QString text = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        QVERIFY(MakeEmitter<GenerateCode_EMAC>(CHIP_C650, "EMAC", values, &d)->EmitEmacFunction(text));
        const int at = text.indexOf("void fb_emac_init(void)");
        QVERIFY(at >= 0);
        // Takes the text from the signature up to the first closing brace that stands alone at the
        // start of a line. Braces of inner blocks are indented and do not end the cut.
        const QString function = text.mid(at, text.indexOf("\n}\n", at) - at);
        QVERIFY2(!function.contains("[#"), qPrintable(function));
        QVERIFY(function.contains("  macaddr[1] = 0x1A;\n  macaddr[2] = 0x2b;\n"));
        for (const QString &k : kept)
            QVERIFY2(function.contains(k), qPrintable(k + "\nin\n" + function));
        for (const QString &g : gone)
            QVERIFY2(!function.contains(g), qPrintable(g + "\nin\n" + function));
    }

    // A MAC address that is not six hexadecimal parts of one or two digits fails the step, naming
    // the parameter, with the text unchanged.
    void badMacAddress_data()
    {
        // The rows cover a wrong separator, a part that is too long, an empty part, digits outside
        // the hexadecimal range and characters that are not digits. A part is written directly
        // after "0x" in the generated C source, so anything but hexadecimal digits would change
        // the code itself.
        QTest::addColumn<QString>("address");
        QTest::newRow("hyphens") << "00-1A-2B-33-44-55";
        QTest::newRow("three digits") << "00:1A:2B:33:44:555";
        QTest::newRow("an empty part") << ":1A:2B:33:44:55";
        QTest::newRow("not hexadecimal") << "00:1A:2B:33:44:GG";
        QTest::newRow("code in a part") << "00:1A:2B:33:44:0);x(";
    }
    void badMacAddress()
    {
        QFETCH(QString, address);
        Design d;
        const QString before = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        QString text = before;
        auto emac = MakeEmitter<GenerateCode_EMAC>(CHIP_C650, "EMAC", emacValues({{"MAC_address", address}}), &d);
        QVERIFY(!emac->EmitEmacFunction(text));
        QVERIFY(emac->FailureDetail().contains("MAC_address"));
        // The template's own line for byte 0 must still be there. The second half looks for an
        // address written part by part up to the bad one: with 00:1A:2B:33:44:GG that would put
        // 0x1A straight after 0x00.
        QVERIFY(text.contains("macaddr[0] = 0x00;") && !text.contains("macaddr[0] = 0x00;\n  macaddr[1] = 0x1A;"));
    }

    // A part of one digit goes after "0x" as it stands: the byte it sets is the one the page shows.
    void oneDigitMacPartsAreWrittenAsTheyStand()
    {
        Design d;
        QString text = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        // Five parts have one digit and the last has two, so "0F" must keep its zero while "1"
        // gets none. 0x1 and 0x01 are the same byte in C. The parts "A" and "b" show again that
        // the case of the digits is left alone.
        auto emac = MakeEmitter<GenerateCode_EMAC>(CHIP_C650, "EMAC", emacValues({{"MAC_address", "1:2:3:A:b:0F"}}), &d);
        QVERIFY2(emac->EmitEmacFunction(text), qPrintable(emac->FailureDetail()));
        QVERIFY2(text.contains("macaddr[0] = 0x1;") && text.contains("macaddr[3] = 0xA;")
                     && text.contains("macaddr[4] = 0xb;") && text.contains("macaddr[5] = 0x0F;"),
                 qPrintable(text));
    }

    // An LCD on sub-bank 3 with a 16-bit bus: its remark names the sub-bank's addresses, and only
    // the LCD remark stays; without the LCD only the memory remark stays.
    void lcdRemarkOfTheSubBank()
    {
        Values values = bankValues(kBanks[2]);
        values.insert("LCDEnable", "TRUE");
        QString text = functionOf("xmc_bank1_nor_sram3");
        QVERIFY(MakeEmitter<GenerateCode_XMC>(CHIP_C650, kBanks[2], values)->EmitXmcBankFunction(text));
        QVERIFY2(text.contains("command address: 0x68000000\n") && text.contains("data address:    (0x68000000 | (1 << (16 + 1)))\n"),
                 qPrintable(text));
        QVERIFY(!text.contains("starts at") && !text.contains("[#"));
        // The counterpart: sub-bank 1 with the LCD off keeps the "starts at" remark and loses the
        // command address. The two halves together show that exactly one of the two remarks is
        // left.
        QString psram = functionOf("xmc_bank1_nor_sram1");
        QVERIFY(MakeEmitter<GenerateCode_XMC>(CHIP_C650, kBanks[0], bankValues(kBanks[0]))->EmitXmcBankFunction(psram));
        QVERIFY(psram.contains("starts at 0x60000000") && !psram.contains("command address"));
    }

    // The delays counted from 1 on the page are written from 0; SDRAM delays name their cycle in
    // decimal.
    void bankNumbers()
    {
        // The three functions are joined into one text, and each emitter must find and fill its
        // own part. XMC_NANDFlash_2 belongs to xmc_bank3_nand. Looking for "[#" after the loop
        // then covers the three together.
        QString text = functionOf("xmc_bank3_nand") + functionOf("xmc_bank4_pccard") + functionOf("xmc_sdram_bank1");
        for (const QString bank : {"XMC_NANDFlash_2", "XMC_PCCard", "XMC_SDRAM_1"})
            QVERIFY2(MakeEmitter<GenerateCode_XMC>(CHIP_C650, bank, bankValues(bank))->EmitXmcBankFunction(text), qPrintable(bank));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // Worked through: CLE_RE_delay "0x4" is read as 4 and written as 3, ALE_RE_delay "2" is
        // written as 1. The timing values below are treated differently and keep the page's
        // spelling, so "0x10" stays 0x10.
        QVERIFY(text.contains("  nand_init_struct.delay_time_cycle = 3;\n  nand_init_struct.delay_time_ar = 1;\n"));
        QVERIFY(text.contains("  pccard_init_struct.delay_time_cr = 3;\n  pccard_init_struct.delay_time_ar = 1;\n"));
        QVERIFY(text.contains("  io_spacetiming_struct.mem_hold_time = 0x10;\n"));
        // TRAS is "0x7" on the page, but the number becomes part of a constant's name. It has to
        // be turned into decimal, since the hexadecimal text would give a name the driver does not
        // have.
        QVERIFY(text.contains("  sdram_timing_struct.tras = XMC_DELAY_CYCLE_7;\n"));
    }

    // The pin function: address pins in line order, no data block without data pins, the SDRAM
    // control sections only for their pins, the clock section only for a pin on XMC_CLK.
    void xmcPins_data()
    {
        QTest::addColumn<bool>("clock");
        QTest::newRow("without the clock pin") << false;
        QTest::newRow("with the clock pin") << true;
    }
    void xmcPins()
    {
        QFETCH(bool, clock);
        Design d;
        // The address pins are added in the order A10, A2, A0. Neither this order nor a plain text
        // sort, which puts A10 before A2, gives the 0, 2, 10 that is expected, so only a numeric
        // sort passes.
        for (const QString signal : {"XMC_A10", "XMC_A2", "XMC_A0", "XMC_NE3", "XMC_NOE"})
            d.AddSignalPin(signal, "GPIO_MUX_12");
        if (clock)
            d.AddSignalPin("XMC_CLK", "GPIO_MUX_12");
        QString text = functionOf("xmc_gpio");
        QVERIFY(MakeEmitter<GenerateCode_XMC>(CHIP_C650, "XMC", {}, &d)->EmitXmcGpioFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        const int a0 = text.indexOf("configure the XMC_A0 pin");
        // indexOf gives -1 for a comment that is not there, and no valid position is smaller than
        // that. The chain therefore also fails when the A2 or A10 comment is absent, not only when
        // the order is wrong.
        QVERIFY(a0 > 0 && a0 < text.indexOf("configure the XMC_A2 pin")
                && text.indexOf("configure the XMC_A2 pin") < text.indexOf("configure the XMC_A10 pin"));
        QVERIFY(!text.contains("Dx") && !text.contains("SD") && text.contains("configure the XMC NE3 pin"));
        QCOMPARE(text.contains("XMC CLK"), clock);
        QVERIFY(text.contains("gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);"));
    }

    // Every bank and the pin function filled compile; a disabled bank leaves no trace.
    void xmcFilledAndCompiled()
    {
        Design d;
        // Address, data, chip select and SDRAM clock signals are all in this design, so pin
        // sections that xmcPins sees dropped are kept here and go through the compiler.
        for (const QString signal : {"XMC_A0", "XMC_D0", "XMC_NE1", "XMC_SDCLK", "XMC_NCE3", "XMC_INTR"})
            d.AddSignalPin(signal, "GPIO_MUX_12");
        QString source = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        QVERIFY(MakeEmitter<GenerateCode_XMC>(CHIP_C650, "XMC", {}, &d)->EmitXmcGpioFunction(source));
        // The emitters work one after the other on the same source, so a bank must fill its own
        // function without disturbing those already done. This order also leaves the whole file
        // ready for the compile step.
        for (const QString &bank : kBanks)
            QVERIFY2(MakeEmitter<GenerateCode_XMC>(CHIP_C650, bank, bankValues(bank), &d)->EmitXmcBankFunction(source),
                     qPrintable(bank));
        QString calls;
        for (const QString f : {"xmc_gpio", "xmc_bank1_nor_sram1", "xmc_bank1_nor_sram2", "xmc_bank1_nor_sram3",
                                "xmc_bank1_nor_sram4", "xmc_bank2_nand", "xmc_bank3_nand", "xmc_bank4_pccard",
                                "xmc_sdram_bank1", "xmc_sdram_bank2"}) {
            // Only the ten XMC functions are searched for leftover tags, because the other
            // peripherals in the source are not filled by this test. The call collected for each
            // function makes the compiled code refer to it by name.
            const int at = source.indexOf("void fb_" + QString(f) + "_init(void)\n{\n");
            QVERIFY2(at >= 0, qPrintable(f));
            QVERIFY2(!source.mid(at, source.indexOf("\n}\n", at) - at).contains("[#"), qPrintable(f));
            calls += "  fb_" + QString(f) + "_init();\n";
        }
        const auto result = FilledTemplates::CompileConfigSource(CHIP_C650, source, calls);
        QVERIFY2(result.ok, qPrintable(result.output));
        QString disabled = functionOf("xmc_bank4_pccard");
        // The last argument marks the page as disabled, and there is no design. The text held
        // nothing but this bank's section, so removing the section has to leave an empty string.
        QVERIFY(MakeEmitter<GenerateCode_XMC>(CHIP_C650, "XMC_PCCard", {}, nullptr, false)->EmitXmcBankFunction(disabled));
        QVERIFY(disabled.isEmpty());
    }

    // The camera port: eleven pins in pin-list order, each under its own comment; the embedded
    // synchronisation keeps its codes, the hardware one drops them; an empty HSYNC polarity and
    // JPEG off drop their sections; what is written compiles.
    void dvpFunction_data()
    {
        QTest::addColumn<QString>("sync");
        QTest::newRow("embedded synchronisation") << "DVP_SYNC_MODE_EMBEDDED";
        QTest::newRow("hardware synchronisation") << "DVP_SYNC_MODE_HARDWARE";
    }
    void dvpFunction()
    {
        QFETCH(QString, sync);
        Design d;
        const QStringList pins = {"DVP_D0", "DVP_D1", "DVP_D2", "DVP_D3", "DVP_D4", "DVP_D5", "DVP_D6", "DVP_D7",
                                  "DVP_HSYNC", "DVP_VSYNC", "DVP_PIXCLK"};
        for (const QString &pin : pins)
            d.AddSignalPin(pin, "GPIO_MUX_13");
        QString source = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        QVERIFY(MakeEmitter<GenerateCode_DVP>(CHIP_C650, "DVP", dvpValues(sync), &d)->EmitDvpFunction(source));
        const int at = source.indexOf("void fb_dvp_init(void)");
        const QString f = source.mid(at, source.indexOf("\n}\n", at) - at);
        QVERIFY2(!f.contains("[#"), qPrintable(f));
        // Each comment must come later than the one before. A comment that is not found gives -1
        // and fails as well. The first four characters are cut off, so "DVP_PIXCLK" is looked for
        // as "PIXCLK".
        int last = 0;
        for (const QString &pin : pins) {
            const int next = f.indexOf("  /* configure the " + pin.mid(4) + " pin */\n");
            QVERIFY2(next > last, qPrintable(pin));
            last = next;
        }
        QCOMPARE(f.count("gpio_init(GPIO"), 11);
        // Compares two truth values, so the row with embedded synchronisation requires the call
        // and the hardware row forbids it. The four codes come from dvpValues in the order frame
        // start, frame end, line start, line end.
        QCOMPARE(f.contains("  dvp_sync_code_set(0xFF, 0xFE, 0x80, 0x9D);\n"), sync == "DVP_SYNC_MODE_EMBEDDED");
        QVERIFY(f.contains("  dvp_sync_mode_set(" + sync + ");\n"));
        QVERIFY(!f.contains("dvp_hsync_polarity_set") && !f.contains("dvp_jpeg_enable") && !f.contains("dvp_zoomout_select"));
        QVERIFY(f.contains("  dvp_window_crop_set(10, 20, 320, 240, DVP_WINDOW_CROP_BYTES_2);\n"));
        QVERIFY(f.contains("  dvp_enhanced_data_format_set(DVP_EFDF_Y8);\n"));
        QVERIFY(f.contains("  dvp_monochrome_image_binarization_set(128, TRUE);\n"));
        const auto result = FilledTemplates::CompileConfigSource(CHIP_C650, source, "  fb_dvp_init();\n");
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // Without its VSYNC polarity section the chain stops at that step and the function stays as
    // the template has it; a disabled page removes the function.
    void dvpStopsAtAMissingSection()
    {
        QString text = functionOf("dvp");
        // Takes one nested section out of the function, so the chain runs into a step that has
        // nothing to work on. The copy made next is what the failed call has to leave behind.
        text.remove(ShippedTemplates::Section(text, "vsync polarity"));
        const QString before = text;
        auto dvp = MakeEmitter<GenerateCode_DVP>(CHIP_C650, "DVP", dvpValues("DVP_SYNC_MODE_HARDWARE"));
        QVERIFY(!dvp->EmitDvpFunction(text));
        QCOMPARE(text, before);
        // Runs the steps by hand in chain order. Steps 0 to 6 succeed and step 7 fails, so the
        // whole call above had seven steps behind it when it stopped. That is what makes the
        // unchanged text a real check: the earlier edits must not reach the caller.
        QString body = ShippedTemplates::Section(before, "dvp function");
        for (int i = 0; i < 7; ++i)
            QVERIFY2(dvp->EmitDvpStep(body, i), qPrintable(GenerateCode_DVP::StepName(i)));
        QVERIFY(!dvp->EmitDvpStep(body, 7));
        QCOMPARE(GenerateCode_DVP::StepName(7), QString("EmitDvpVsyncPolarity"));
        QVERIFY(MakeEmitter<GenerateCode_DVP>(CHIP_C650, "DVP", {}, nullptr, false)->EmitDvpFunction(text));
        QVERIFY(text.isEmpty());
    }
};

// The moc output is included after the class because a class with Q_OBJECT is defined in this
// source file; its meta-object code has to be compiled together with it, or the slots could not be
// found.
FORGE_TEST_CLASS(TestC650Emitters)
#include "tst_C650Emitters.moc"
