/*
 * Saves designs through DesignFileWriter into temporary folders and checks the resulting file, the
 * recorded messages and the order in which page savers run. The pin section is also written on its
 * own into a memory buffer and parsed back, which lets many pin models be tested without files.
 * Further cases cover saves that fail, where the return value, the message and the state of the
 * disk must agree, and the file name proposed for saving.
 */
#include "DesignFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "design/DesignFileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QXmlStreamWriter>


namespace {

const DesignChipIdentity Chip{"VN48C536E", "VN48C536ECGT7", "LQFP48"};

// Lists the tag names directly under the root in document order, without going deeper. A file that
// cannot be opened or parsed gives "<unreadable>" instead of an empty list, so it cannot pass for
// a root without children.
QStringList RootChildren(const QString &path)
{
    QDomDocument doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return {"<unreadable>"};
    QStringList names;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// The PinSub elements that WritePinInfo writes, as "pinname|signalname|signaltype"; "none"
// when no PINInfo element was written.
QStringList PinSubLines(const QList<MCUPinsBaseInfo> &pins)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.writeStartDocument();
    // WritePinInfo adds only its own element to a stream that is already open, so the helper
    // supplies the document start and a root around it. Both are closed again before parsing, as
    // QDomDocument needs complete XML.
    xml.writeStartElement("Root");
    DesignFileWriter::WritePinInfo(&xml, pins);
    xml.writeEndElement();
    xml.writeEndDocument();
    QDomDocument doc;
    doc.setContent(buffer.data());
    const QDomElement pinInfo = doc.documentElement().firstChildElement("PINInfo");
    // Separates a missing PINInfo element, "none", from one that is present but has no children,
    // which would give an empty list.
    if (pinInfo.isNull())
        return {"none"};
    QStringList lines;
    for (QDomElement e = pinInfo.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        lines << e.attribute("pinname") + "|" + e.attribute("signalname") + "|" + e.attribute("signaltype");
    return lines;
}

} // namespace

class TestDesignFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void fullDesignFollowsTheFileFormat()
    {
        QTemporaryDir dir;
        QStringList log;
        RecordingPage adc1("ADC1", &log), spi1("SPI1", &log), usart1("USART1", &log);
        RecordingPage freertos("FREERTOS", &log), dma1("DMA1", &log), nvic("NVIC", &log), gpio("GPIO", &log);
        RecordingPage clock("ClockConfiguration", &log), project("ProjectInfomation", &log);
        adc1.settings = {{"IN0", "true"}};
        // The ampersand and the quotation marks have to be escaped in XML, so this value shows
        // whether page settings reach the file correctly encoded.
        usart1.settings = {{"Mode", "Asynchronous & \"fast\""}};
        freertos.settings = {{"Interface", "CMSIS_V2"}};
        dma1.settings = {{"USART1_TX", "Channel1"}};
        nvic.settings = {{"ShowType", "1"}};
        gpio.settings = {{"ShowType", "0"}};
        clock.settings = {{"HEXT", "8"}};
        project.settings = {{"ProjectName", "demo"}};

        DesignSavers savers;
        savers.peripherals = {adc1.saver(), spi1.saver(), usart1.saver()};
        savers.middleware = {freertos.saver()};
        savers.dma = {dma1.saver(), PageSaver()};   // the second DMA page is absent
        savers.nvic = nvic.saver();
        savers.gpio = gpio.saver();
        savers.clock = clock.saver();
        savers.project = project.saver();

        // Mixes pins to be written with pins to be left out: VDD is fixed although it has a state,
        // the second PA10 is a remap variant of the first, and PA11 has no assigned function.
        const QList<MCUPinsBaseInfo> pins = {
            MakePin("VDD", {"VDD"}, {1}, true),
            MakePin("PA9", {"GPIO_Output", "USART1_TX"}, {0, 2}),
            MakePin("PA10", {"USART1_RX", "TMR1_CH3"}, {1, 5}),
            MakePin("PA10", {"USART1_RX"}, {1}, false, false),
            MakePin("PA11", {"USB_DM"}),
        };

        const QString path = dir.filePath("design.VFBP");
        RecordingMessageService messages;
        QVERIFY(DesignFileWriter::WriteDesignFile(path, Chip, pins, savers));
        // Compares the complete text with the fixture, so element order, attribute order and
        // indentation are all part of the format that is checked. A deliberate change of format
        // needs a new fixture.
        QCOMPARE(ReadText(path), ReadText(DesignFixture("full_design.VFBP")));
        QVERIFY(messages.messages.isEmpty());
        // Savers run by group: peripherals, middleware, DMA, NVIC, GPIO, clock, project. SPI1 is
        // called although it has no settings, while the absent second DMA page leaves no entry.
        QCOMPARE(log, QStringList({"save:ADC1", "save:SPI1", "save:USART1", "save:FREERTOS", "save:DMA1",
                                   "save:NVIC", "save:GPIO", "save:ClockConfiguration",
                                   "save:ProjectInfomation"}));
    }

    void absentPagesAndUnassignedPinsWriteNothing()
    {
        QTemporaryDir dir;
        QStringList log;
        RecordingPage clock("ClockConfiguration", &log), project("ProjectInfomation", &log);
        clock.settings = {{"HEXT", "8"}};
        project.settings = {{"ProjectName", "demo"}};
        DesignSavers savers;
        savers.clock = clock.saver();
        savers.project = project.saver();
        // Neither pin counts as assigned, the first for lack of a state and the second because it
        // is fixed, so no PINInfo element may appear among the root's children below.
        const QList<MCUPinsBaseInfo> pins = {MakePin("PA9", {"USART1_TX"}), MakePin("VDD", {"VDD"}, {1}, true)};

        const QString path = dir.filePath("design.VFBP");
        QVERIFY(DesignFileWriter::WriteDesignFile(path, Chip, pins, savers));
        QCOMPARE(RootChildren(path), QStringList({"ForgeBoardVersion", "MCUInfo", "ClockConfiguration",
                                                  "ProjectInfomation"}));
    }

    void pinInfo_data()
    {
        QTest::addColumn<QList<MCUPinsBaseInfo>>("pins");
        QTest::addColumn<bool>("hasAssigned");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("no pins") << QList<MCUPinsBaseInfo>() << false << QStringList{"none"};
        QTest::newRow("nothing assigned")
            << QList<MCUPinsBaseInfo>{MakePin("PA9", {"USART1_TX", "TMR1_CH2"})} << false << QStringList{"none"};
        QTest::newRow("fixed pin with a state")
            << QList<MCUPinsBaseInfo>{MakePin("NRST", {"NRST"}, {1}, true)} << false << QStringList{"none"};
        QTest::newRow("remap variant with a state")
            << QList<MCUPinsBaseInfo>{MakePin("PB6", {"I2C1_SCL"}, {1}, false, false)} << false
            << QStringList{"none"};
        QTest::newRow("negative state is not an assignment")
            << QList<MCUPinsBaseInfo>{MakePin("PA9", {"USART1_TX"}, {-1})} << false << QStringList{"none"};
        // States 3 and 1 mark two functions as assigned, and their names are joined with one
        // blank. A record has room for a single type, so the first assigned function supplies it,
        // 3, and the 1 of TMR1_CH2 is not stored. The reader test accordingly gives both names of
        // such a record the same state.
        QTest::newRow("two assigned functions, type of the first")
            << QList<MCUPinsBaseInfo>{MakePin("PA9", {"GPIO_Input", "USART1_TX", "SPI1_SCK", "TMR1_CH2"},
                                              {0, 3, 0, 1})}
            << true << QStringList{"PA9|USART1_TX TMR1_CH2|3"};
        // PB1 stays ahead of PA1 because pins are written in list order, not sorted by name. VSS
        // and PA0 are dropped without leaving a gap or an empty record.
        QTest::newRow("pin-model order, skipped pins between")
            << QList<MCUPinsBaseInfo>{MakePin("PB1", {"ADC1_IN9"}, {1}), MakePin("VSS", {"VSS"}, {1}, true),
                                      MakePin("PA0", {"ADC1_IN0"}), MakePin("PA1", {"ADC1_IN1"}, {4})}
            << true << QStringList{"PB1|ADC1_IN9|1", "PA1|ADC1_IN1|4"};
    }
    void pinInfo()
    {
        QFETCH(QList<MCUPinsBaseInfo>, pins);
        QFETCH(bool, hasAssigned);
        QFETCH(QStringList, lines);
        // Both functions have to apply the same rule for an assigned pin: each row that expects
        // false here also expects "none" from the writer.
        QCOMPARE(DesignFileWriter::HasAssignedPins(pins), hasAssigned);
        QCOMPARE(PinSubLines(pins), lines);
    }

    void pinInfoNeedsAWriter()
    {
        // The pin passed in is assigned, so the false result is due to the null writer and not to
        // a lack of anything to write.
        QVERIFY(!DesignFileWriter::WritePinInfo(nullptr, {MakePin("PA9", {"USART1_TX"}, {1})}));
    }

    void unopenableFileReportsSaveError()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        QStringList log;
        RecordingPage project("ProjectInfomation", &log);
        DesignSavers savers;
        savers.project = project.saver();
        // Two folder levels are missing, and the writer is expected to report that rather than
        // create them.
        const QString path = dir.filePath("missing/folder/design.VFBP");
        QVERIFY(!DesignFileWriter::WriteDesignFile(path, Chip, {}, savers));
        // The specified text, then the file and what is wrong.
        QCOMPARE(messages.texts(),
                 QStringList{"Save file error!\n" + QDir::toNativeSeparators(path) + ": the folder does not exist"});
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QVERIFY(!QFile::exists(path));
    }

#ifdef Q_OS_UNIX
    void failedWriteLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("design.VFBP");
        // Small enough to fit under the size limit used below and different from what the new save
        // would write, so any trace of the new design in the file would be noticed.
        const QByteArray old = "<?xml version=\"1.0\"?>\n<Root><MCUInfo/></Root>\n";
        QVERIFY(WriteText(path, old));

        QStringList log;
        RecordingPage big("ADC1", &log);
        // The values alone come to 20 times 40, or 800 characters; setting names, markup and the
        // chip information take the file past 1024 bytes.
        for (int i = 0; i < 20; ++i)
            big.settings.insert(QString("Setting%1").arg(i), QString(40, QChar('x')));
        DesignSavers savers;
        savers.peripherals = {big.saver()};

        // The design is a little larger than 1 KiB, so only its last bytes are refused.
        RecordingMessageService messages;
        // Starts as true so that the check below passes only if the save really ran and returned
        // false.
        bool written = true;
        // The limit covers only the save itself; the old file was written before it and is read
        // back after it.
        WithFileSizeLimit(1024, [&] { written = DesignFileWriter::WriteDesignFile(path, Chip, {}, savers); });

        QVERIFY(!written);
        QCOMPARE(messages.texts(), QStringList{"Save file error!\n" + QDir::toNativeSeparators(path)
                                               + ": writing it failed (File too large); the old file is kept"});
        QCOMPARE(ReadText(path).toUtf8(), old);
        // The old design must be the only file in the folder, so a failed save may not leave a
        // partial or temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"design.VFBP"});
    }
#endif

    void savingTwiceGivesTheSameFile()
    {
        QTemporaryDir dir;
        QStringList log;
        RecordingPage adc1("ADC1", &log);
        adc1.settings = {{"IN0", "true"}};
        DesignSavers savers;
        savers.peripherals = {adc1.saver()};
        const QList<MCUPinsBaseInfo> pins = {MakePin("PA0", {"ADC1_IN0"}, {1})};
        const QString path = dir.filePath("design.VFBP");
        QVERIFY(DesignFileWriter::WriteDesignFile(path, Chip, pins, savers));
        const QString first = ReadText(path);
        QVERIFY(DesignFileWriter::WriteDesignFile(path, Chip, pins, savers));
        // The second save goes over an existing file. Equal text shows that the old content is
        // replaced, not added to, and that nothing in the output varies from one save to the next.
        QCOMPARE(ReadText(path), first);
    }

    void defaultSaveName_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new design") << "" << "VN48C536ECGT7" << "VN48C536ECGT7_ForgeBoard.VFBP";
        QTest::newRow("opened design") << "C:/work/a.VFBP" << "VN48C536ECGT7" << "C:/work/a.VFBP";
        // The dot in the folder name work.v2 must not be taken for a suffix; only the last part of
        // the path, "a", is examined, and it gets .VFBP added.
        QTest::newRow("path without suffix") << "C:/work.v2/a" << "D" << "C:/work.v2/a.VFBP";
        // An existing suffix is left as it is, even when it is not .VFBP. The device name matters
        // only while there is no current path, as in the first row.
        QTest::newRow("other suffix kept") << "/home/u/design.xml" << "D" << "/home/u/design.xml";
    }
    void defaultSaveName()
    {
        QFETCH(QString, current);
        QFETCH(QString, device);
        QFETCH(QString, expected);
        QCOMPARE(DesignFileWriter::DefaultSaveName(current, device), expected);
    }
};

FORGE_TEST_CLASS(TestDesignFileWriter)
#include "tst_DesignFileWriter.moc"
