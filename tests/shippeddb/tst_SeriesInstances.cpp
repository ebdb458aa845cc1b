/*
 * Checks the chip database shipped with the program against tables written out by hand below. The
 * helpers turn space-separated names into sets, give each generator family its map from instance
 * to description name, and read a device's peripheral list from its XML file. The test class sets
 * up a temporary program directory with the shipped database once, and every test then reads
 * through ChipDatabaseReader, or opens files under the series directory, while that directory
 * exists. Most tests come as a pair: a _data method fills the rows, and the method of the same
 * name runs once per row. Several tables describe the same devices, so a change to one device's
 * peripherals often has to be made in more than one of them.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/PeripheralFamilyTables.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

// What the rest of the program expects of each shipped series: its place in the catalogue, and
// instances under the names the family generators and clock pages match on. A device may lack
// only the instances whose template sections its generator removes when no page of them exists.
namespace {

// Gives the names as a set, so order, repeated names and extra spaces don't matter to the
// comparisons. Text without any names gives an empty set.
QSet<QString> Words(const QString &text)
{
    // The list is kept in a local because both iterators of the set's range constructor must come
    // from the same container.
    const QStringList list = text.split(' ', Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

// Instance -> description name, for every instance of a generator family's templates.
QHash<QString, QString> Family(const QString &family)
{
    // Keys are the instance names found in the device files. A later insert under the same key
    // would replace the earlier description name without notice, so each instance should stand in
    // one place per family.
    QHash<QString, QString> out;
    // With one argument each instance is its own description name: "TMR1" maps to "TMR1". With
    // two, all the instances share the second: "SPI1 SPI2" with "SPI" maps both to "SPI".
    auto add = [&out](const QString &instances, const QString &name = QString()) {
        for (const QString &i : Words(instances))
            out.insert(i, name.isEmpty() ? i : name);
    };
    // These entries and the ones up to CAN1 hold for every family. An instance that even one
    // family lacks belongs in the branches, or that family's devices would show it as missing.
    add("CRM SYSTEM DEBUG GPIO NVIC DMA WDT WWDT CRC ACC PWC EXINT TMR1 TMR2 TMR3 TMR4 TMR9");
    add("USART1 USART2 USART3", "USART");
    add("I2C1 I2C2", "I2C");
    add("SPI1 SPI2", "SPI");
    add("I2S1 I2S2", "I2S");
    add("CAN1", "CAN");
    if (family == "C536E") {
        add("ADC1 ADC2 ADC3 DAC TMR5 TMR8 TMR12 EMAC USBFS SPIM RTC");
        // Timers that share one description carry a joined name. The grouping differs by family:
        // TMR10 maps to TMR10_11_13_14 here, to TMR10_11 for C570 and to TMR10_11_13 for C68x and
        // C512.
        add("TMR6 TMR7", "TMR6_7");
        add("TMR10 TMR11 TMR13 TMR14", "TMR10_11_13_14");
        add("USART6", "USART");
        add("UART4 UART5 UART7 UART8", "UART");
        add("SPI3 SPI4", "SPI");
        add("I2S3 I2S4", "I2S");
        add("I2C3", "I2C");
        add("CAN2", "CAN");
        add("SDIO1 SDIO2", "SDIO");
        // Here the instance and description names differ for the two NOR banks, while the NAND
        // bank keeps one name for both.
        out.insert("XMC_NORFlash-PSRAM-LCD_1", "XMC1");
        out.insert("XMC_NANDFlash", "XMC_NANDFlash");
        out.insert("XMC_NORFlash-PSRAM-LCD_4", "XMC4");
    } else if (family == "C570") {
        add("ADC1 ADC2 TMR5 TMR8 USBFS SPIM RTC");
        add("TMR10 TMR11", "TMR10_11");
        add("UART4 UART5", "UART");
        add("CAN2", "CAN");
        add("SDIO1", "SDIO");
    } else if (family == "C650") {
        add("EDMA ADC1 ADC2 ADC3 ADC-Common DAC TMR5 TMR8 TMR12 TMR20 IRTMR ERTC SCFG DVP EMAC");
        add("TMR6 TMR7", "TMR6_7");
        add("TMR10 TMR11 TMR13 TMR14", "TMR10_11_13_14");
        add("USART6", "USART");
        add("UART4 UART5 UART7 UART8", "UART");
        add("SPI3 SPI4", "SPI");
        add("I2S3 I2S4", "I2S");
        add("I2C3", "I2C");
        add("CAN2", "CAN");
        add("QSPI1 QSPI2", "QSPI");
        add("SDIO1 SDIO2", "SDIO");
        add("USB_OTGFS1 USB_OTGFS2", "USB_OTGFS");
        // The description names run parallel to the bank names in the next list and are paired by
        // index: banks[4], "XMC_NANDFlash_1", gets kinds[4], "XMC_NANDFlash1". The underscore
        // before the number exists only in the instance name.
        const QStringList kinds = {"XMC1", "XMC2", "XMC3", "XMC4", "XMC_NANDFlash1", "XMC_NANDFlash2", "XMC_PCCard",
                                   "XMC_SDRAM1", "XMC_SDRAM2"};
        const QStringList banks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                                   "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                                   "XMC_NANDFlash_1", "XMC_NANDFlash_2", "XMC_PCCard", "XMC_SDRAM_1", "XMC_SDRAM_2"};
        // The loop is bounded by banks alone, so kinds must have at least as many entries. An
        // entry added to one list needs its partner at the same position in the other.
        for (int i = 0; i < banks.size(); ++i)
            out.insert(banks[i], kinds[i]);
    } else if (family == "C68x") {
        // This family has no memory bank entries at all, so a bank turning up in a device's list
        // would fail the test as an unknown instance until it is added here.
        add("ADC1 ADC2 ADC-Common DAC TMR5 TMR8 TMR12 TMR14 IRTMR AES TRNG ERTC SCFG EMAC");
        add("TMR6 TMR7", "TMR6_7");
        add("TMR10 TMR11 TMR13", "TMR10_11_13");
        add("USART4 USART5 USART6 USART7 USART8", "USART");
        add("SPI3 SPI4", "SPI");
        add("I2S3 I2S4", "I2S");
        add("I2C3", "I2C");
        add("CAN2 CAN3", "CAN");
        out.insert("I2SF5", "I2SF");
        out.insert("QSPI1", "QSPI");
        out.insert("SDIO1", "SDIO");
        out.insert("USB_OTGFS1", "USB_OTGFS");
    } else { // C512
        // This branch takes any family name not matched above, so a new family needs its own
        // branch before it, or its devices are compared with the C512 table.
        add("TMR14 IRTMR ERTC SCFG");
        // The only converter here uses the unnumbered description "ADC". The other families
        // describe ADC1 under its own numbered name, which is why it isn't part of the common
        // entries.
        out.insert("ADC1", "ADC");
        add("TMR6 TMR7", "TMR6_7");
        add("TMR10 TMR11 TMR13", "TMR10_11_13");
        add("USART4 USART5 USART6", "USART");
        add("UART7 UART8", "UART");
        add("SPI3", "SPI");
        add("I2S3", "I2S");
        add("I2C3", "I2C");
        out.insert("I2SF5", "I2SF");
        out.insert("QSPI1", "QSPI");
        out.insert("USB_OTGFS1", "USB_OTGFS");
        out.insert("USB_OTGHS1", "USB_OTGHS");
    }
    return out;
}

// Device files lie directly in their series directory and are named after the full device name,
// such as VN48C570RCT7.xml under the directory of VN48C570.
QString DevicePath(const QString &series, const QString &device)
{
    return AppPaths::seriesDir(series) + "/" + device + ".xml";
}

// Collects the instance names alone, for tests that don't look at description names. An instance
// listed twice in the file counts once.
QSet<QString> Instances(const QString &series, const QString &device)
{
    QSet<QString> out;
    for (const IPListItem &ip : ChipDatabaseReader::ReadIPList(DevicePath(series, device), "PeripheralsList"))
        out.insert(ip.InstanceName);
    return out;
}

} // namespace

// Qt Test finds the private slots through the meta-object: initTestCase runs before the other
// tests and cleanupTestCase after them. A failed QVERIFY or QCOMPARE returns from the slot at
// once, so a loop reports only its first mismatch for a row.
class TestSeriesInstances : public QObject
{
    Q_OBJECT
    TempProgramDir *m_dir = nullptr;

private slots:
    // Creates the directory once for the whole class. The tests only read from it, so they can
    // share it and run in any order.
    void initTestCase()
    {
        SetUiLanguageFlag(0);
        m_dir = new TempProgramDir(TempProgramDir::WithShippedDatabase);
    }
    void cleanupTestCase()
    {
        delete m_dir;
        // The flag is set to 1 whatever its value was before initTestCase, so tests that run later
        // in the same process start from 1 and not from the 0 used here.
        SetUiLanguageFlag(1);
    }

    void catalogueListsEachSeriesUnderItsLine_data()
    {
        // Column names and types must match the QFETCH lines of the test method, because the
        // values are looked up by name at run time.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QStringList>("packages");
        // The packages stand in the order in which the catalogue lists the devices, one entry per
        // device.
        QTest::newRow("C536E") << "Mainstream" << "VN48C536E" << "240 MHz" << QStringList{"LQFP48", "LQFP100"};
        QTest::newRow("C539") << "Mainstream" << "VN48C539" << "240 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C570") << "Mainstream" << "VN48C570" << "200 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("RX574") << "Mainstream" << "VN48RX574" << "150 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C620") << "Value" << "VN48C620" << "96 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C611") << "Mainstream" << "VN48C611" << "180 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C615") << "Mainstream" << "VN48C615" << "180 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("D240") << "Mainstream" << "VN48D240" << "180 MHz" << QStringList{"LQFP48", "LQFP64"};
        QTest::newRow("D244") << "Mainstream" << "VN48D244" << "180 MHz" << QStringList{"LQFP48", "LQFP64"};
        QTest::newRow("C512") << "Performance" << "VN48C512" << "216 MHz" << QStringList{"LQFP48", "LQFP100"};
        QTest::newRow("C516") << "Performance" << "VN48C516" << "216 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C697") << "Performance" << "VN48C697" << "216 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("V536E") << "Value" << "VN48V536E" << "200 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C650") << "Performance" << "VN48C650" << "288 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C652") << "Performance" << "VN48C652" << "288 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C680") << "Performance" << "VN48C680" << "192 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C681") << "Performance" << "VN48C681" << "192 MHz" << QStringList{"LQFP64", "LQFP100"};
        QTest::newRow("C683") << "Performance" << "VN48C683" << "192 MHz" << QStringList{"LQFP64", "LQFP100"};
    }
    // Looks the series up from both ends: the line must list it, and its own device list must
    // agree with the row on name, frequency, core and package.
    void catalogueListsEachSeriesUnderItsLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, series);
        QFETCH(QString, frequency);
        QFETCH(QStringList, packages);
        QStringList lineSeries;
        for (const SerialInfo &s : ChipDatabaseReader::ReadSerialList(line))
            lineSeries << s.Serial;
        // The failure message prints every series found under the line, which shows whether the
        // name is misspelt or stands under another line.
        QVERIFY2(lineSeries.contains(series), qPrintable(lineSeries.join(' ')));
        QVERIFY(ChipKindFromSeries(series) != CHIP_UNKNOWN);
        QStringList found;
        for (const McuInfo &mcu : ChipDatabaseReader::ReadMcuList(series)) {
            QVERIFY(mcu.Name.startsWith(series));
            QCOMPARE(mcu.Frequency, frequency); // the clock page's greatest system clock
            QCOMPARE(mcu.Core, QString("ARM Cortex-M4"));
            found << mcu.Package;
        }
        // Compares lists, not sets, so order and number count: for C536E the result must be
        // exactly LQFP48, then LQFP100. An empty device list fails here too, although the loop
        // above would then have checked nothing.
        QCOMPARE(found, packages);
    }

    // Every instance is one the family's generator dispatches, under its description name;
    // the ones missing are exactly those listed, which the generator removes by name.
    void instancesFollowTheFamilyGenerator_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("missing");
        // Appended names begin with a space, as in xmc + " UART8". Without it the last bank and
        // the next name would run together into one word.
        const QString xmc = "XMC_NORFlash-PSRAM-LCD_1 XMC_NANDFlash XMC_NORFlash-PSRAM-LCD_4";
        // This device must lack exactly six instances of its family: the three banks, UART8, SDIO1
        // and EMAC. SDIO2 isn't among them, so it has to be present.
        QTest::newRow("C536ECBT7") << "VN48C536E" << "VN48C536ECBT7" << "C536E" << xmc + " UART8 SDIO1 EMAC";
        QTest::newRow("C536EVGT7") << "VN48C536E" << "VN48C536EVGT7" << "C536E" << "EMAC";
        QTest::newRow("C539RCT7") << "VN48C539" << "VN48C539RCT7" << "C536E" << xmc + " UART8";
        QTest::newRow("C539VGT7") << "VN48C539" << "VN48C539VGT7" << "C536E" << "";
        QTest::newRow("V536ERCT7") << "VN48V536E" << "VN48V536ERCT7" << "C536E" << xmc + " UART8 SDIO1";
        QTest::newRow("V536EVET7") << "VN48V536E" << "VN48V536EVET7" << "C536E" << "";
        // The C570 table holds 40 instances, 27 common ones and 13 of its own. With these three
        // missing, the device has to list the other 37.
        QTest::newRow("C570RCT7") << "VN48C570" << "VN48C570RCT7" << "C570" << "UART4 UART5 TMR8";
        QTest::newRow("C570VET7") << "VN48C570" << "VN48C570VET7" << "C570" << "";
        QTest::newRow("C512CCT7") << "VN48C512" << "VN48C512CCT7" << "C512" << "UART8 SPI2 I2S2 USB_OTGHS1";
        QTest::newRow("C512VET7") << "VN48C512" << "VN48C512VET7" << "C512" << "UART8";
        QTest::newRow("C516RCT7") << "VN48C516" << "VN48C516RCT7" << "C512" << "UART8 USB_OTGHS1";
        QTest::newRow("C516VGT7") << "VN48C516" << "VN48C516VGT7" << "C512" << "";
        QTest::newRow("C697RGT7") << "VN48C697" << "VN48C697RGT7" << "C512" << "UART8";
        QTest::newRow("C697VGT7") << "VN48C697" << "VN48C697VGT7" << "C512" << "";
        // The 64-pin packages have no external memory bus; the generator removes the banks' sections.
        const QString xmc9 = "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2 "
                             "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4 XMC_NANDFlash_1 "
                             "XMC_NANDFlash_2 XMC_PCCard XMC_SDRAM_1 XMC_SDRAM_2";
        QTest::newRow("C650RCT7") << "VN48C650" << "VN48C650RCT7" << "C650" << xmc9 + " EMAC";
        QTest::newRow("C650VGT7") << "VN48C650" << "VN48C650VGT7" << "C650" << "EMAC";
        QTest::newRow("C652RET7") << "VN48C652" << "VN48C652RET7" << "C650" << xmc9;
        QTest::newRow("C652VGT7") << "VN48C652" << "VN48C652VGT7" << "C650" << "";
        // The memory-controller banks are not described yet; the generator removes their sections.
        QTest::newRow("C680RET7") << "VN48C680" << "VN48C680RET7" << "C68x" << "USART8 EMAC";
        QTest::newRow("C680VGT7") << "VN48C680" << "VN48C680VGT7" << "C68x" << "EMAC";
        QTest::newRow("C681VGT7") << "VN48C681" << "VN48C681VGT7" << "C68x" << "EMAC";
        QTest::newRow("C683RET7") << "VN48C683" << "VN48C683RET7" << "C68x" << "USART8";
        QTest::newRow("C683VGT7") << "VN48C683" << "VN48C683VGT7" << "C68x" << "";
    }
    // Checks both directions: the loop rejects instances the family doesn't know, and the set
    // difference at the end finds those the device leaves out.
    void instancesFollowTheFamilyGenerator()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, family);
        QFETCH(QString, missing);
        const QHash<QString, QString> expected = Family(family);
        QSet<QString> listed;
        for (const IPListItem &ip : ChipDatabaseReader::ReadIPList(DevicePath(series, device), "PeripheralsList")) {
            listed.insert(ip.InstanceName);
            // The lookup has to come before the comparison of names, since value() gives an empty
            // string for an unknown key and would hide the real cause of the failure.
            QVERIFY2(expected.contains(ip.InstanceName), qPrintable(ip.InstanceName));
            QCOMPARE(ip.Name, expected.value(ip.InstanceName));
        }
        // keys() returns a new list on each call, so it is stored once to give begin() and end()
        // of the same list.
        const QList<QString> keys = expected.keys();
        // Fails if an instance is missing without being named in the row, and also if the row
        // names one that the device has or the family doesn't know.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()) - listed, Words(missing));
    }

    // The clock pages list the peripherals on each bus by instance name; the largest device of
    // the series has every one of them.
    void clockPageNamesAreInstances_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("names");
        const QString c570 = "SPI2 USART2 USART3 UART4 UART5 I2C1 I2C2 CAN1 CAN2 TMR2 TMR3 TMR4 TMR5 SPI1 USART1 "
                             "TMR1 TMR8 TMR9 TMR10 TMR11 ADC1 ADC2 I2S1 I2S2 SPIM SDIO1 WWDT WDT";
        // Builds on the C570 list, so a name added there is also required of the C536E, C539 and
        // V536E devices.
        const QString c536e = c570 + " SPI3 SPI4 DAC TMR6 TMR7 TMR12 TMR13 TMR14 I2C3 USART6 UART7 UART8 ADC3 I2S3 "
                                     "I2S4 SDIO2";
        QTest::newRow("C570") << "VN48C570" << "VN48C570VET7" << c570;
        QTest::newRow("C536E") << "VN48C536E" << "VN48C536EVGT7" << c536e;
        // EMAC is added for this series and not for C536E, whose device in the row above is
        // recorded as lacking it in the missing column of the earlier table. The two tables must
        // agree on this.
        QTest::newRow("C539") << "VN48C539" << "VN48C539VGT7" << c536e + " EMAC";
        QTest::newRow("V536E") << "VN48V536E" << "VN48V536EVET7" << c536e + " EMAC";
        // The C512 and C516 pages follow both OTG controllers of their 100-pin devices.
        QTest::newRow("C512") << "VN48C512" << "VN48C512VET7" << "I2SF5 QSPI1 UART7 USB_OTGFS1 USB_OTGHS1";
        QTest::newRow("C516") << "VN48C516" << "VN48C516VGT7" << "I2SF5 QSPI1 UART8 USB_OTGFS1 USB_OTGHS1";
        QTest::newRow("C697") << "VN48C697" << "VN48C697VGT7"
                              << "I2C1 I2C2 I2C3 I2S1 I2S2 I2S3 I2SF5 SPI1 SPI2 SPI3 QSPI1 USART2 USART3 USART4 "
                                 "USART5 UART7 UART8 USART1 USART6 ADC1 CAN1 TMR1 TMR9 TMR10 TMR11 TMR2 TMR3 TMR4 "
                                 "TMR6 TMR7 TMR13 TMR14 WWDT WDT USB_OTGFS1 USB_OTGHS1";
        const QString c650 = "ADC1 ADC2 ADC3 CAN1 CAN2 DAC DVP I2C1 I2C2 I2C3 I2S1 I2S2 I2S3 I2S4 QSPI1 QSPI2 SDIO1 "
                             "SDIO2 SPI1 SPI2 SPI3 SPI4 TMR1 TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR8 TMR9 TMR10 TMR11 TMR12 "
                             "TMR13 TMR14 TMR20 USART1 USART2 USART3 UART4 UART5 USART6 UART7 UART8 WDT WWDT "
                             "USB_OTGFS1 USB_OTGFS2 SCFG ERTC";
        QTest::newRow("C650") << "VN48C650" << "VN48C650VGT7" << c650;
        // The C650 device lacks EMAC in the earlier table, so only the C652 row asks for it. The
        // C680, C681 and C683 rows below follow the same pattern.
        QTest::newRow("C652") << "VN48C652" << "VN48C652VGT7" << c650 + " EMAC";
        // The C680/C681/C683 bus lists and the peripheral clocks their pages answer.
        const QString c68x = "SPI2 SPI3 USART2 USART3 USART4 USART5 USART7 USART8 I2C1 I2C2 I2C3 CAN1 CAN2 CAN3 DAC "
                             "TMR2 TMR3 TMR4 TMR5 TMR6 TMR7 TMR12 TMR13 TMR14 SPI1 SPI4 USART1 USART6 SCFG TMR1 TMR8 "
                             "TMR9 TMR10 TMR11 ADC1 ADC2 AES I2S1 I2S2 I2S3 I2S4 I2SF5 QSPI1 SDIO1 WDT WWDT "
                             "USB_OTGFS1 ERTC";
        QTest::newRow("C680") << "VN48C680" << "VN48C680VGT7" << c68x;
        QTest::newRow("C681") << "VN48C681" << "VN48C681VGT7" << c68x;
        QTest::newRow("C683") << "VN48C683" << "VN48C683VGT7" << c68x + " EMAC";
    }
    // Tests for a subset only: instances the row doesn't name are allowed. The exact content of
    // these devices is checked by instancesFollowTheFamilyGenerator.
    void clockPageNamesAreInstances()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, names);
        const QSet<QString> instances = Instances(series, device);
        for (const QString &name : Words(names))
            QVERIFY2(instances.contains(name), qPrintable(name));
    }

    // Each clock output of a series is offered on pins its CRM page reports to the clock page by
    // number: a pin outside the output's list would tell the page nothing.
    void clockOutputPinsAreReported_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("offered");
        // Each entry is a signal and a pin joined by a colon. A signal offered on two pins has two
        // entries, as CRM_CLKOUT1 has in the next row with PA8 and PE4.
        QTest::newRow("C650RCT7") << "VN48C650" << "VN48C650RCT7" << "CRM_CLKOUT1:PA8 CRM_CLKOUT2:PC9";
        QTest::newRow("C650VGT7") << "VN48C650" << "VN48C650VGT7" << "CRM_CLKOUT1:PA8 CRM_CLKOUT1:PE4 CRM_CLKOUT2:PC9";
        QTest::newRow("C652VGT7") << "VN48C652" << "VN48C652VGT7" << "CRM_CLKOUT1:PA8 CRM_CLKOUT1:PE4 CRM_CLKOUT2:PC9";
        QTest::newRow("C618VGT7") << "VN48C618" << "VN48C618VGT7" << "CRM_CLKOUT:PA8";
    }
    // First compares the pins offered in the device file with the row, then checks each of them
    // against the pin list that the program holds for that output.
    void clockOutputPinsAreReported()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, offered);
        QSet<QString> found;
        for (const MCUPinsBaseInfo &pin : ChipDatabaseReader::ReadPinsList(DevicePath(series, device)))
            for (const PinFunctionInfo &f : pin.FunctionList)
                if (f.Func.startsWith("CRM_CLKOUT"))
                    found.insert(f.Func + ":" + pin.PinName);
        QCOMPARE(found, Words(offered));
        for (const PeripheralFamilyTables::ClockOutput &output : PeripheralFamilyTables::ClockOutputsOf(series))
            for (const QString &entry : found)
                if (entry.startsWith(output.signal + ":"))
                    QVERIFY2(output.pins.contains(entry.section(':', 1)), qPrintable(entry));
    }

    // The PID carries the kind of the series the device is listed under.
    void devicesBelongToTheirSeries()
    {
        // Counts devices over the whole catalogue, including series that have no row in the other
        // tables.
        int devices = 0;
        for (const SerialInfo &series : ChipDatabaseReader::ReadAllMcuNames()) {
            QSet<QString> packages;
            bool large = false;
            for (const McuInfo &mcu : series.McuList) {
                const QString path = DevicePath(series.Serial, mcu.Name);
                // The kind is the eight bits from bit 20 upwards. A PID of 0x91200000, for
                // example, shifts to 0x912 and is masked to 0x12. Both sides are cast to int
                // because QCOMPARE needs matching types.
                QCOMPARE(int((ChipDatabaseReader::ReadPid(path) >> 20) & 0xFF), int(ChipKindFromSeries(series.Serial)));
                packages.insert(mcu.Package);
                // The op-amp pair comes in 48 and 64 pins, every other series in 100 pins too.
                const int largest = series.Serial.startsWith("VN48D24") ? 64 : 100;
                // One device with enough pins is enough for the series; once it is found, the pin
                // counts of the remaining devices aren't read.
                large = large || ChipDatabaseReader::ReadPinNums(path) >= largest;
                ++devices;
            }
            // A series needs at least two different packages, so two devices in the same package
            // don't pass, and neither does a series without devices.
            QVERIFY2(packages.size() >= 2 && large, qPrintable(series.Serial));
        }
        // Adding or removing a catalogue device means changing this total. It also catches an
        // empty catalogue, for which the loops would check nothing.
        QCOMPARE(devices, 46);
    }

    // The series whose clock pages name their peripherals: each device has exactly the instances
    // those pages answer for, beside the system ones.
    void clockPageSeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("instances");
        QTest::addColumn<bool>("remapBox");
        // The trailing space separates the last name from the list appended in each row. ACC isn't
        // included because not every series here has it; the rows that need it name it themselves.
        const QString system = "CRM SYSTEM DEBUG GPIO NVIC DMA CRC PWC EXINT ";
        // The series is written out here because its name has nine characters. The rows for
        // several series below take the first eight of the device name, which turns VN48C611RBT7
        // into VN48C611.
        for (const char *device : {"VN48RX574RCT7", "VN48RX574VET7"})
            QTest::newRow(device) << "VN48RX574" << device
                                  << system + "ADC1 CAN1 CMP1 CMP2 I2C1 SPI2 TMR1 TMR2 TMR3 TMR4 TMR5 TMR9 TMR10 TMR11 "
                                              "USART1 USART2 UART5 WDT WWDT USB_OTGFS1 ERTC"
                                  << false;
        for (const char *device : {"VN48C620RCT7", "VN48C620VCT7"})
            QTest::newRow(device) << "VN48C620" << device
                                  << system + "ADC1 CAN1 I2C1 I2C2 I2S1 I2S2 I2S3 SPI1 SPI2 SPI3 USART1 USART2 USART3 "
                                              "USART4 TMR1 TMR2 TMR3 TMR6 TMR7 TMR13 TMR14 TMR15 TMR16 TMR17 WDT WWDT "
                                              "USB_OTGFS1 ERTC SCFG IRTMR ACC"
                                  << true;
        // C611 and C615 differ in their CAN controller only (nominal phase alone, or both phases).
        for (const char *device : {"VN48C611RBT7", "VN48C611VCT7", "VN48C615RCT7", "VN48C615VET7"})
            QTest::newRow(device) << QString(device).left(8) << device
                                  << system + "ADC1 TMR1 TMR3 TMR4 TMR6 TMR15 TMR16 TMR17 USART1 USART2 SPI1 SPI2 "
                                              "I2S1 I2S2 I2C1 I2C2 WDT WWDT ERTC SCFG CMP1 CAN1 IRTMR"
                                  << true;
        // The M/N/FR pair: only "USART4" of the fourth serial interface, USART7 and USART8 by that name;
        // the 100-pin packages add the memory controller's sub-banks 1, 2 and 4.
        for (const char *device : {"VN48C618RCT7", "VN48C618VGT7", "VN48V618RCT7", "VN48V618VET7"})
            QTest::newRow(device) << QString(device).left(8) << device
                                  << system + "ADC1 CAN1 CAN2 I2C1 I2C2 I2C3 I2S1 I2S2 I2S3 SPI1 SPI2 SPI3 USART1 "
                                              "USART2 USART3 USART4 USART5 USART6 USART7 USART8 TMR1 TMR2 TMR3 TMR4 "
                                              "TMR5 TMR6 TMR7 TMR9 TMR10 TMR11 TMR12 TMR13 TMR14 WDT WWDT USB_OTGFS1 "
                                              "ERTC SCFG IRTMR DAC ACC"
                                              + QString(QByteArray(device).contains("RCT7")
                                                            ? ""
                                                            : " XMC_NORFlash-PSRAM-LCD_1 XMC_NORFlash-PSRAM-LCD_2 "
                                                              "XMC_NORFlash-PSRAM-LCD_4")
                                  << false;
        // The op-amp pair: two converters beside their common block, two comparators, four amplifiers.
        for (const char *device : {"VN48D240CBT7", "VN48D240RCT7", "VN48D244CCT7", "VN48D244RCT7"})
            QTest::newRow(device) << QString(device).left(8) << device
                                  << system + "ADC1 ADC2 ADC-Common DAC TMR1 TMR3 TMR4 TMR6 TMR7 TMR9 TMR10 TMR11 "
                                              "IRTMR USART1 USART2 SPI1 SPI2 I2S1 I2S2 I2C1 I2C2 CMP1 CMP2 OP1 OP2 "
                                              "OP3 OP4 WDT WWDT ERTC SCFG CAN1"
                                  << true;
    }
    void clockPageSeries()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, instances);
        QFETCH(bool, remapBox);
        // Unlike clockPageNamesAreInstances, this compares for equality, so an instance too many
        // fails just as one too few does.
        QCOMPARE(Instances(series, device), Words(instances));
        // The C620's (and the D240/D244's) PA11 and PA12 take the places of PA9 and PA10 by a check box
        // of its SCFG page.
        const QDir peripherals(AppPaths::seriesDir(series) + "/Peripherals");
        const QStringList scfgFiles = peripherals.entryList({"SCFG-*.xml"});
        // value(0) gives an empty name when no file matches, where an index would be out of range.
        // The path is then the directory itself, which can't be opened as a file, so the result
        // below is false.
        QFile scfg(peripherals.filePath(scfgFiles.value(0)));
        // Searches the raw text and doesn't parse the XML, so the tag must be written exactly like
        // this, with Name as its first attribute.
        QCOMPARE(scfg.open(QIODevice::ReadOnly) && scfg.readAll().contains("<Mode Name=\"PA11 PA12 remap\""),
                 remapBox);
    }

    // The CAN rules read the bit-timing wishes by phase: the nominal phase alone on C611, the
    // nominal and the data phase on C615.
    void canDescriptionsByPhase_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("dataPhase");
        // The file name is part of the expectation: the series with the nominal phase alone use
        // CAN-V2.xml and those with both phases CAN-V3.xml.
        QTest::newRow("C611") << "VN48C611" << "CAN-V2.xml" << false;
        QTest::newRow("C615") << "VN48C615" << "CAN-V3.xml" << true;
        QTest::newRow("D240") << "VN48D240" << "CAN-V2.xml" << false;
        QTest::newRow("D244") << "VN48D244" << "CAN-V3.xml" << true;
    }
    void canDescriptionsByPhase()
    {
        QFETCH(QString, series);
        QFETCH(QString, file);
        QFETCH(bool, dataPhase);
        QFile can(AppPaths::seriesDir(series) + "/Peripherals/" + file);
        QVERIFY(can.open(QIODevice::ReadOnly));
        const QByteArray text = can.readAll();
        // These parameters are needed in both file versions. The closing quote in the search text
        // matters: without it, BaudRate_Deviation would already be found inside
        // BaudRate_Deviation_Tolerance.
        for (const char *name : {"NominalBaudRate", "Nominal_Sample_Point", "BaudRate_Deviation_Tolerance",
                                 "BaudRate_Deviation", "Nominal_BaudRate_Result_Select", "BaudRate_Division",
                                 "Nominal_BTS1", "Nominal_BTS2", "Nominal_RSAW"})
            QVERIFY2(text.contains(QByteArray("Name=\"") + name + "\""), name);
        // Compares with the flag instead of just requiring the name, so a file with both phases
        // must contain all seven names and a file with the nominal phase alone must contain none.
        for (const char *name : {"DataBaudRate", "Data_Sample_Point", "Data_BaudRate_Result_Select", "Data_BTS1",
                                 "Data_BTS2", "Data_RSAW", "Data_Sec_Offset"})
            QCOMPARE(text.contains(QByteArray("Name=\"") + name + "\""), dataPhase);
    }
};

FORGE_TEST_CLASS(TestSeriesInstances)
#include "tst_SeriesInstances.moc"
