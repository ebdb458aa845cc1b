/*
 * Runs the reading side of a design file as Qt Test cases: checking which chip a file names,
 * reading its pin records, putting their states back into a pin model, and choosing the order in
 * which pages are restored. The tests that check a chip first place the chip catalogue in a
 * temporary program folder and create a recording message service, because the reader is handed
 * neither of them as an argument. The restore tests connect recording pages and lambdas to one
 * shared log, so that the whole sequence of calls can be compared as a single list.
 */
#include "DesignFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "design/DesignFileReader.h"
#include "chipdb/ChipKind.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Compared as whole strings with what the reader reports, so a change of wording there has to be
// made here too. NoInfo also serves as the first line of the two-line message for files that
// cannot be read.
const QString NoInfo = "Open file error, can not get MCU information!";
const QString NotSupported = "Open file error, MCU in file not supported.";
const QString NoPackage = "Open file error, MCU package in file not supported.";

// Translates page indices into page names, so that a failed comparison shows names instead of
// numbers. An index outside the list becomes "<bad index>" rather than an assertion: {1, 0, 5} on
// {"ADC1", "EXINT"} gives EXINT, ADC1, <bad index>.
QStringList Names(const QStringList &all, const QList<int> &order)
{
    QStringList names;
    for (int i : order)
        names << all.value(i, "<bad index>");
    return names;
}

// Puts a pin's functions on one line in list order, which lets one comparison cover states and
// modes together. An empty mode leaves the slash at the end, so "USART1_TX=3/" asserts state 3 and
// a cleared IOMode.
QString StateText(const MCUPinsBaseInfo &pin)
{
    QStringList parts;
    for (const PinFunctionInfo &f : pin.FunctionList)
        parts << QString("%1=%2/%3").arg(f.Func).arg(f.State).arg(f.IOMode);
    return parts.join(' ');
}

} // namespace

class TestDesignFileReader : public QObject
{
    Q_OBJECT
private slots:
    void checkDesignFile_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("message");   // empty: accepted

        QTest::newRow("catalogue device") << "VN48C536E" << "VN48C536ECGT7" << "LQFP48" << "";
        // Accepted on purpose: the package is not tied to the device in the same row, so LQFP64
        // passes with a device whose first row uses LQFP48.
        QTest::newRow("package of another device") << "VN48C536E" << "VN48C536ECGT7" << "LQFP64" << "";
        QTest::newRow("no series") << "" << "VN48C536ECGT7" << "LQFP48" << NoInfo;
        QTest::newRow("no device") << "VN48C536E" << "" << "LQFP48" << NoInfo;
        QTest::newRow("no package") << "VN48C536E" << "VN48C536ECGT7" << "" << NoInfo;
        QTest::newRow("unknown series") << "VN48C999" << "VN48C536ECGT7" << "LQFP48" << NotSupported;
        QTest::newRow("series of another maker") << "XX48C100" << "XX48C100A" << "LQFP48" << NotSupported;
        QTest::newRow("series letter case") << "vn48c536e" << "VN48C536ECGT7" << "LQFP48" << NotSupported;
        // The device is looked up within the given series. VN48D240CBT7 is a good device under
        // VN48D240, as the next row uses it, but not under VN48C536E.
        QTest::newRow("device of another series") << "VN48C536E" << "VN48D240CBT7" << "LQFP64" << NotSupported;
        // Series and device are both valid here, so the check gets as far as the package and
        // reports NoPackage instead of NotSupported.
        QTest::newRow("unknown package") << "VN48D240" << "VN48D240CBT7" << "QFN32" << NoPackage;
        // This row and the next expect a refusal for names that, by their row titles, the
        // catalogue does list: being listed is not enough when a name holds dots or path
        // separators.
        QTest::newRow("listed series with dots") << "VN48C.." << "VN48CDOTS" << "LQFP48" << NotSupported;
        QTest::newRow("listed device with separators")
            << "VN48C536E" << "VN48C536E/../../secret" << "LQFP48" << NotSupported;
    }
    void checkDesignFile()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(QString, message);
        TempProgramDir dir;
        QVERIFY(dir.addFixture("design/MCUList.xml", "VN48DB/MCUList.xml"));
        // Has to exist before the call, since the reader gets no reference to it. The comparison
        // below then demands exactly one message for a refusal and none for an accepted chip.
        RecordingMessageService messages;
        QCOMPARE(DesignFileReader::CheckDesignFile({series, device, package}), message.isEmpty());
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Accepted rows record no message, and first() must not be called on an empty list.
        if (!message.isEmpty())
            QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
    }

    void unreadableChipLeavesTheCallersChipAlone_data()
    {
        QTest::addColumn<QString>("file");
        // The second line of the message: what is wrong with the file.
        QTest::addColumn<QString>("reason");
        QTest::newRow("no MCUPackage") << DesignFixture("missing_package.VFBP")
                                       << "the design does not name its chip completely";
        QTest::newRow("missing file") << DesignFixture("no_such_file.VFBP") << "the file does not exist";
        QTest::newRow("not XML") << DesignFixture("malformed.VFBP") << "the file is damaged at line 1";
        QTest::newRow("a folder") << DesignFixture("") << "this is a folder, not a file";
        // The catalogue is well-formed XML, so this row shows that parsing without errors does not
        // make a file a design.
        QTest::newRow("XML, no design") << DesignFixture("MCUList.xml") << "this is not a design file";
    }
    void unreadableChipLeavesTheCallersChipAlone()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        TempProgramDir dir;
        QVERIFY(dir.addFixture("design/MCUList.xml", "VN48DB/MCUList.xml"));
        RecordingMessageService messages;
        // Starts as a complete identity instead of an empty one, so that a reader which filled in
        // one field before failing would be caught by the three comparisons at the end.
        DesignChipIdentity chip{"VN48D240", "VN48D240CBT7", "LQFP64"};
        QVERIFY(!DesignFileReader::ReadCheckedChipIdentity(file, &chip));
        // The full message is NoInfo, a line break, the path, a colon and the reason. The path is
        // expected with the platform's own separators, which matters on Windows, where they differ
        // from Qt's forward slashes.
        QCOMPARE(messages.texts(), QStringList{NoInfo + "\n" + QDir::toNativeSeparators(file) + ": " + reason});
        QCOMPARE(chip.series, QString("VN48D240"));
        QCOMPARE(chip.device, QString("VN48D240CBT7"));
        QCOMPARE(chip.package, QString("LQFP64"));
    }

    // The chip is read from the document element's MCUInfo, whatever the element's name.
    void chipUnderAnotherDocumentElement()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("design/MCUList.xml", "VN48DB/MCUList.xml"));
        QFile file(dir.file("other_root.VFBP"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Design><MCUInfo><MCUSerials>VN48C536E</MCUSerials>"
                   "<MCUName>VN48C536ECGT7</MCUName><MCUPackage>LQFP48</MCUPackage></MCUInfo></Design>\n");
        // Flushes the buffered bytes to disk. The reader opens the same path by name and could
        // otherwise find the file empty or cut short.
        file.close();
        RecordingMessageService messages;
        DesignChipIdentity chip;
        QVERIFY(DesignFileReader::ReadCheckedChipIdentity(file.fileName(), &chip));
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(chip.series, QString("VN48C536E"));
        QCOMPARE(chip.device, QString("VN48C536ECGT7"));
        QCOMPARE(chip.package, QString("LQFP48"));
    }

    void readsTheFirstPinInfoOnly()
    {
        QList<PinInfoRecord> records;
        QVERIFY(DesignFileReader::ReadPinInfo(DesignFixture("pin_records.VFBP"), &records));
        QStringList lines;
        for (const PinInfoRecord &r : records)
            lines << r.pinname + "|" + r.signalname + "|" + r.signaltype;
        // Records come back as raw text in file order: the two blanks, the empty signal name and
        // the types "two", "9" and "-1" are all kept. Making sense of them is left to
        // RestorePinsFromDesign, tested below with the same fixture.
        QCOMPARE(lines, QStringList({"PA9|USART1_TX  TMR1_CH2|3", "PA10||2", "PZ99|USART1_RX|1",
                                     "PA11|SPI1_MISO|two", "PB3|SPI1_SCK|9", "PB4|SPI1_NSS|-1"}));
    }

    void pinInfoOfUnreadableFiles()
    {
        QList<PinInfoRecord> records;
        QVERIFY(!DesignFileReader::ReadPinInfo(DesignFixture("no_such_file.VFBP"), &records));
        QVERIFY(!DesignFileReader::ReadPinInfo(DesignFixture("malformed.VFBP"), &records));
        // A file that can be read but yields no records counts as success with an empty list, so
        // callers cannot take an empty list for a failure. Nor does reading pins require a
        // complete chip identity, as this design lacks its package.
        QVERIFY(DesignFileReader::ReadPinInfo(DesignFixture("missing_package.VFBP"), &records));
        QVERIFY(records.isEmpty());
    }

    void restoresPinStates()
    {
        // Takes the pin by value and returns the changed copy. If there are fewer modes than
        // functions, value(i) fills the rest with empty strings.
        auto withModes = [](MCUPinsBaseInfo pin, const QStringList &modes) {
            for (int i = 0; i < pin.FunctionList.size(); ++i)
                pin.FunctionList[i].IOMode = modes.value(i);
            return pin;
        };
        // The starting states are chosen to differ from the expected ones wherever a reset or an
        // untouched pin has to show, such as 4 on I2C1_SDA, which must drop to 0, and 7 on PA12,
        // which must survive.
        QList<MCUPinsBaseInfo> pins = {
            withModes(MakePin("PA9", {"GPIO_Output", "USART1_TX", "TMR1_CH2", "I2C1_SDA"}, {0, 0, 0, 4}),
                      {"OutPP", "Mux", "Mux", "OD"}),
            withModes(MakePin("PA10", {"USART1_RX", "GPIO_Input", "EVENTOUT"}, {1, 0, 0}), {"Mux", "In", "Ev"}),
            MakePin("PA11", {"SPI1_MISO"}, {0}),
            MakePin("PA11", {"SPI1_MISO"}, {6}, false, false),
            MakePin("PA12", {"SPI1_MOSI"}, {7}),
            MakePin("PB3", {"SPI1_SCK"}, {1}),
            MakePin("PB4", {"SPI1_NSS"}, {1}),
        };
        // Succeeds even though the fixture holds a record for PZ99, which is not in this list: a
        // record without a matching pin does not make the restore fail.
        QVERIFY(DesignFileReader::RestorePinsFromDesign(DesignFixture("pin_records.VFBP"), &pins));
        // Two blanks between the names still assign both; unlisted functions are cleared.
        QCOMPARE(StateText(pins[0]), QString("GPIO_Output=0/OutPP USART1_TX=3/ TMR1_CH2=3/ I2C1_SDA=0/"));
        // PA10's record has an empty signal name, so nothing is assigned and USART1_RX falls from
        // 1 to 0. Its mode "Mux" is cleared as well, while GPIO_Input and EVENTOUT keep "In" and
        // "Ev", just as GPIO_Output keeps "OutPP" on PA9.
        QCOMPARE(StateText(pins[1]), QString("USART1_RX=0/ GPIO_Input=0/In EVENTOUT=0/Ev"));
        // A non-numeric type gives 0; only the first pin of a name is restored.
        QCOMPARE(StateText(pins[2]), QString("SPI1_MISO=0/"));
        QCOMPARE(StateText(pins[3]), QString("SPI1_MISO=6/"));
        // Pins of a second PINInfo element stay as they were.
        QCOMPARE(StateText(pins[4]), QString("SPI1_MOSI=7/"));
        // States the pin view does not know count as unassigned.
        QCOMPARE(StateText(pins[5]), QString("SPI1_SCK=0/"));
        QCOMPARE(StateText(pins[6]), QString("SPI1_NSS=0/"));
    }

    void peripheralRestoreOrder_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("series without lists keeps page order")
            << "VN48C536" << QStringList{"SYSTEM", "ADC1", "EXINT", "SCFG"}
            << QStringList{"SYSTEM", "ADC1", "EXINT", "SCFG"};
        // ADC2 is in both the first and the after list, so six pages give seven restores. By index
        // the result is 4, 3, 1, 0, 5, 2, 1: DEBUG, EXINT, ADC2, then the unlisted ADC1 and USART1
        // in page order, then SYSTEM and ADC2 again.
        QTest::newRow("C536E restores ADC2 before and after the others")
            << "VN48C536E" << QStringList{"ADC1", "ADC2", "SYSTEM", "EXINT", "DEBUG", "USART1"}
            << QStringList{"DEBUG", "EXINT", "ADC2", "ADC1", "USART1", "SYSTEM", "ADC2"};
        // USART3 is on no list for this series. It follows USART2 here only because it is the
        // first unlisted page, with TMR1 as the second.
        QTest::newRow("D240 first, after and last lists")
            << "VN48D240"
            << QStringList{"ADC1", "ADC2", "OP1", "OP2", "OP3", "OP4", "USART1", "USART2", "USART3", "SYSTEM",
                           "TMR1", "EXINT"}
            << QStringList{"EXINT", "USART1", "USART2", "USART3", "TMR1", "SYSTEM", "OP1", "OP2", "OP3", "OP4",
                           "ADC1", "ADC2"};
        QTest::newRow("listed names the device lacks are skipped")
            << "VN48C650" << QStringList{"I2S2", "SPI1", "SYSTEM"} << QStringList{"SPI1", "I2S2", "SYSTEM"};
        // The second SCFG page is not restored: the list entry takes one page of that name, and
        // since the name is listed, the other does not count as an unlisted page either.
        QTest::newRow("a name twice on the device: the first page per list entry")
            << "VN48E033" << QStringList{"SCFG", "TMR1", "SCFG"} << QStringList{"SCFG", "TMR1"};
        // A series name that matches no list is no error; the pages simply stay in the order
        // given.
        QTest::newRow("series name compared exactly")
            << "vn48d240" << QStringList{"ADC1", "EXINT"} << QStringList{"ADC1", "EXINT"};
    }
    void peripheralRestoreOrder()
    {
        QFETCH(QString, series);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, order);
        // The function returns indices into pages, not names, which is how one page can appear
        // twice.
        QCOMPARE(Names(pages, DesignFileReader::PeripheralRestoreOrder(series, pages)), order);
    }

    // The restore lists series by series, on a device that has every listed peripheral: the
    // "first" names, the unlisted pages in page order, the "after" names, the "last" names.
    void everySeriesRestoresInItsOrder_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("order");

        // Has to stay identical to the list in everySeriesRestoresInItsOrder(), because the
        // expected order is computed from this copy while the function under test receives the
        // other.
        const QStringList pages = {"ADC1", "ADC2", "CMP1", "CMP2", "DEBUG", "EXINT", "I2S1", "I2S2", "I2S3",
                                   "I2S4", "IRTMR", "OP1", "OP2", "OP3", "OP4", "SCFG", "SYSTEM", "USART1",
                                   "USART2", "TMR1", "SPI1"};
        struct Group {
            QStringList series;
            QStringList first, after, last;
        };
        // Names 23 series, one fewer than the count required of the table below. A table series
        // that is in no group is expected to keep plain page order.
        const QList<Group> groups = {
            {{"VN48C610", "VN48C611", "VN48C615"}, {"SCFG", "EXINT"}, {"IRTMR", "SYSTEM"}, {}},
            {{"VN48C512", "VN48C516", "VN48C697", "VN48C618", "VN48V618", "VN48C620"},
             {"SCFG", "EXINT"}, {"IRTMR", "I2S1", "I2S2", "I2S3", "SYSTEM"}, {}},
            {{"VN48E033"}, {"SCFG", "EXINT"}, {"IRTMR", "I2S1", "I2S2", "SYSTEM"}, {}},
            {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570", "VN48C574", "VN48RX574"},
             {"DEBUG", "EXINT", "ADC2"}, {"SYSTEM", "ADC2"}, {}},
            {{"VN48C650", "VN48C652", "VN48C680", "VN48C681", "VN48C683"},
             {"EXINT"}, {"IRTMR", "I2S1", "I2S2", "I2S3", "I2S4", "SYSTEM"}, {}},
            {{"VN48D240", "VN48D244"},
             {"SCFG", "EXINT", "CMP1", "CMP2", "USART1", "USART2"},
             {"SYSTEM", "IRTMR", "I2S1", "I2S2", "OP1", "OP2", "OP3", "OP4"}, {"ADC1", "ADC2"}},
        };
        int count = 0;
        const SeriesKind *table = SeriesKindTable(&count);
        // Pins the size of the table, so that adding or removing a series fails here until the
        // groups above have been looked at again.
        QCOMPARE(count, 24);
        for (int i = 0; i < count; ++i) {
            const QString series = table[i].series;
            // Stays empty when no group contains the series, which makes the expected order equal
            // to pages.
            Group lists;
            for (const Group &group : groups)
                if (group.series.contains(series))
                    lists = group;
            QStringList order = lists.first;
            // Adds the pages that are on none of the three lists. For VN48C536E that is 17 of the
            // 21 pages; with three names before and two after them the order has 22 entries, as
            // ADC2 counts twice.
            for (const QString &page : pages)
                if (!lists.first.contains(page) && !lists.after.contains(page) && !lists.last.contains(page))
                    order << page;
            order << lists.after << lists.last;
            QTest::newRow(qPrintable(series)) << series << order;
        }
    }
    void everySeriesRestoresInItsOrder()
    {
        QFETCH(QString, series);
        QFETCH(QStringList, order);
        const QStringList pages = {"ADC1", "ADC2", "CMP1", "CMP2", "DEBUG", "EXINT", "I2S1", "I2S2", "I2S3",
                                   "I2S4", "IRTMR", "OP1", "OP2", "OP3", "OP4", "SCFG", "SYSTEM", "USART1",
                                   "USART2", "TMR1", "SPI1"};
        QCOMPARE(Names(pages, DesignFileReader::PeripheralRestoreOrder(series, pages)), order);
    }

    void restoreStepsRunInOrder()
    {
        QStringList log;
        RecordingPage clock("Clock", &log), dma1("DMA1", &log), dma2("DMA2", &log), nvic("NVIC", &log);
        RecordingPage gpio("GPIO", &log), project("Project", &log), usb("USB_DEVICE", &log), rtos("FREERTOS", &log);
        RecordingPage adc1("ADC1", &log), adc2("ADC2", &log), system("SYSTEM", &log), exint("EXINT", &log);

        DesignLoaders loaders;
        int steps = 0;
        loaders.pins = [&log](const QString &) { log << "pins"; };
        loaders.clock = clock.loader();
        // The empty loader in the middle stands for an absent DMA page. It must be passed over
        // without ending the loop, so DMA2 is still expected after DMA1.
        loaders.dma = {dma1.loader(), PageLoader(), dma2.loader()};
        loaders.dmaConditions = [&log] { log << "dma-conditions"; };
        loaders.peripherals = {{"ADC1", adc1.loader()}, {"ADC2", adc2.loader()}, {"SYSTEM", system.loader()},
                               {"EXINT", exint.loader()}};
        loaders.middleware = {usb.loader(), rtos.loader()};
        loaders.nvic = nvic.loader();
        loaders.gpio = gpio.loader();
        loaders.gpioTables = [&log] { log << "gpio-tables"; };
        loaders.project = project.loader();
        loaders.step = [&] { ++steps; log << "step"; };

        DesignFileReader::RestorePages(DesignFixture("missing_package.VFBP"), "VN48C570", loaders);
        // Clock and DMA are loaded twice, before the peripherals and again after the middleware.
        // All DMA pages share one step with their conditions, GPIO shares one with its tables, and
        // the project page comes last with no step after it. VN48C570 uses the lists that restore
        // ADC2 twice.
        QCOMPARE(log, QStringList({"pins", "step", "load:Clock", "step",
                                   "load:DMA1", "load:DMA2", "dma-conditions", "step",
                                   "load:EXINT", "step", "load:ADC2", "step", "load:ADC1", "step",
                                   "load:SYSTEM", "step", "load:ADC2", "step",
                                   "load:USB_DEVICE", "step", "load:FREERTOS", "step",
                                   "load:DMA1", "load:DMA2", "dma-conditions", "step",
                                   "load:NVIC", "step", "load:GPIO", "gpio-tables", "step",
                                   "load:Clock", "step", "load:Project"}));
        // One step per peripheral restore and per middleware page, plus the further steps.
        QCOMPARE(steps, 5 + 2 + DesignFileReader::FurtherRestoreSteps);
    }

    void absentPagesAreSkipped()
    {
        DesignLoaders loaders;   // no pages at all, no progress window
        // Even the step callback is unset in this first call, so RestorePages has to check its
        // callbacks before using them.
        DesignFileReader::RestorePages(DesignFixture("missing_package.VFBP"), "VN48C536E", loaders);
        int steps = 0;
        loaders.step = [&steps] { ++steps; };
        DesignFileReader::RestorePages(DesignFixture("missing_package.VFBP"), "VN48C536E", loaders);
        // The further steps are reported even when their pages are absent, so the total does not
        // depend on which of those pages exist.
        QCOMPARE(steps, DesignFileReader::FurtherRestoreSteps);
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included
// here, after the class definition.
FORGE_TEST_CLASS(TestDesignFileReader)
#include "tst_DesignFileReader.moc"
