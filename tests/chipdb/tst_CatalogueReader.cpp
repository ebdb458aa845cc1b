/*
 * Runs the catalogue reader against an XML catalogue copied into a temporary program folder as
 * VN48DB/MCUList.xml. The reader is never given a path: it looks in the current program folder, so
 * a TempProgramDir must exist before a read that should find data. The first tests compare the
 * returned lines, series, devices and packages with the fixture, and a data-driven one covers a
 * missing, malformed or empty file. The later ones change, remove or swap the file between reads
 * to pin down when a parse may be reused: inside a CatalogueScope, or after ReadCatalogueAhead
 * while the file stays unchanged.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// The first device of a series as the product lines list it.
QString FirstDeviceOf(const QList<ProductLineInfo> &lines, const QString &serial)
{
    // value(0) gives a default record when the device list is empty, so an unknown series and a
    // series without devices both come back as an empty name.
    for (const ProductLineInfo &line : lines)
        for (const SerialInfo &s : line.SerialList)
            if (s.Serial == serial)
                return s.McuList.value(0).Name;
    return QString();
}

// Keeps order and duplicates, so comparing the result also checks the sequence of the series.
QStringList SerialNames(const QList<SerialInfo> &list)
{
    QStringList names;
    for (const SerialInfo &s : list)
        names << s.Serial;
    return names;
}
} // namespace

class TestCatalogueReader : public QObject
{
    Q_OBJECT
    int m_savedLanguage = 1;

private slots:
    // The interface language is one global flag for the whole process. A failed QCOMPARE leaves a
    // test at once, so the flag is restored in cleanup, which Qt Test runs after a failure too;
    // otherwise one test's language would leak into the next.
    void init() { m_savedLanguage = UiLanguageFlag; }
    void cleanup() { SetUiLanguageFlag(m_savedLanguage); }

    void productLinesNestSeriesAndDevices()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        // Set before reading, because Info is a field of the returned records and is chosen from
        // InfoEN or InfoCH by this flag.
        SetUiLanguageFlag(0);
        ChipDatabaseReader reader;
        const QList<ProductLineInfo> lines = reader.ReadProductLines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).Line, QString("Mainstream"));
        QCOMPARE(lines.at(0).Info, QString("Mainstream line"));
        // The series group of "Value" has another tag name; found by its term all the same.
        QCOMPARE(SerialNames(lines.at(1).SerialList),
                 QStringList({"VN48V536E", "VN48C512", "vn48c570"}));
        // English interface: Info is InfoEN even when empty and InfoCH is not.
        QCOMPARE(lines.at(1).Info, QString());
        QCOMPARE(lines.at(1).InfoCH, QString("超值系列"));
        QVERIFY(lines.at(2).SerialList.isEmpty());

        const SerialInfo c536e = lines.at(0).SerialList.at(1);
        QCOMPARE(c536e.Serial, QString("VN48C536E"));
        QCOMPARE(c536e.McuList.size(), 3);
        // term comparison is case-sensitive: vn48c570 does not find the VN48C570 group.
        QVERIFY(lines.at(1).SerialList.at(2).McuList.isEmpty());
    }

    void chineseInterfaceShowsChineseInfoWithoutFallback()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        SetUiLanguageFlag(1);
        const QList<SerialInfo> series = ChipDatabaseReader().ReadSerialList("Mainstream");
        QCOMPARE(series.at(0).Info, QString("E033系列"));
        QCOMPARE(series.at(2).Info, QString()); // RX574 has only an English text
        QCOMPARE(series.at(2).InfoEN, QString("RX574 series"));
    }

    void deviceEntriesAndFirstGroupOnly()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        const QList<McuInfo> devices = ChipDatabaseReader().ReadMcuList("VN48C536E");
        QCOMPARE(devices.size(), 3);
        const McuInfo &d = devices.at(0);
        QCOMPARE(d.Name, QString("VN48C536ECGT7"));
        QCOMPARE(d.Package, QString("LQFP48"));
        QCOMPARE(d.Flash, QString("256 KB"));
        QCOMPARE(d.SRAM, QString("96 KB"));
        QCOMPARE(d.MaxSRAM, QString("224 KB"));
        QCOMPARE(d.Core, QString("M4"));
        QCOMPARE(d.Frequency, QString("240 MHz"));
        // A null QString equals an empty one in QCOMPARE, so this accepts a missing attribute and
        // an empty one alike.
        QCOMPARE(devices.at(1).Flash, QString());
        QCOMPARE(devices.at(2).Name, QString()); // an element without attributes still counts
    }

    void packageListKeepsEmptyNames()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        QCOMPARE(ChipDatabaseReader().ReadPackageList(), QStringList({"LQFP48", "QFN32", ""}));
    }

    void allMcuNamesOrderedByFamilyPrefix()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        const QList<SerialInfo> all = ChipDatabaseReader().ReadAllMcuNames();
        // The order goes by family and not by alphabet: VN48V536E stands before VN48D240. The
        // lower-case vn48c570 that the line "Value" lists does not appear here.
        QCOMPARE(SerialNames(all), QStringList({"VN48C512", "VN48C536E", "VN48V536E", "VN48D240",
                                                "VN48E033", "VN48RX574"}));
        QCOMPARE(all.at(1).McuList.size(), 3); // records keep their devices
    }

    void unreadableCatalogueGivesEmptyResults_data()
    {
        QTest::addColumn<QString>("fixture");
        // A null fixture name means that no file is copied, so the folder exists but the catalogue
        // does not.
        QTest::newRow("missing file") << QString();
        QTest::newRow("malformed") << "chipdb/malformed.xml";
        QTest::newRow("empty file") << "chipdb/empty.xml";
    }
    void unreadableCatalogueGivesEmptyResults()
    {
        QFETCH(QString, fixture);
        TempProgramDir dir;
        if (!fixture.isEmpty())
            QVERIFY(dir.addFixture(fixture, "VN48DB/MCUList.xml"));
        ChipDatabaseReader reader;
        // The result must be wholly empty, not a partial list. "Mainstream" and "VN48C536E" do
        // find entries in the good fixture, so an empty answer here comes from the file and not
        // from the names asked for.
        QVERIFY(reader.ReadProductLines().isEmpty());
        QVERIFY(reader.ReadSerialList("Mainstream").isEmpty());
        QVERIFY(reader.ReadMcuList("VN48C536E").isEmpty());
        QVERIFY(reader.ReadPackageList().isEmpty());
        QVERIFY(reader.ReadAllMcuNames().isEmpty());
    }

    // Within a scope the catalogue is parsed once: a file changed meanwhile is seen only after it.
    void scopeReadsTheCatalogueOnce()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        const QString catalogue = dir.file("VN48DB/MCUList.xml");
        // The count taken outside a scope is the yardstick for the reads below. It must be above
        // zero, or an empty answer after the removal would pass as a match.
        const int devices = ChipDatabaseReader::ReadMcuList("VN48C536E").size();
        QVERIFY(devices > 0);
        {
            const ChipDatabaseReader::CatalogueScope scope;
            // This read comes before the removal, so the catalogue has certainly been parsed
            // within the scope by then.
            QCOMPARE(ChipDatabaseReader::ReadMcuList("VN48C536E").size(), devices);
            // From here to the end of the outer scope an answer can only come from the parse
            // already held.
            QVERIFY(QFile::remove(catalogue));
            {
                const ChipDatabaseReader::CatalogueScope inner;   // the outer one's parse
                QCOMPARE(ChipDatabaseReader::ReadMcuList("VN48C536E").size(), devices);
            }
            // The inner scope has ended by now, and its end must not drop the outer one's parse.
            // These are also different queries from the one made before the removal, so the whole
            // catalogue has to be held and not just one answer.
            QCOMPARE(ChipDatabaseReader::ReadAllMcuNames().size(), 6);
            QVERIFY(!ChipDatabaseReader::ReadPackageList().isEmpty());
        }
        // With the last scope gone the reader goes back to the file, which no longer exists.
        QVERIFY(ChipDatabaseReader::ReadMcuList("VN48C536E").isEmpty());
        QVERIFY(ChipDatabaseReader::ReadAllMcuNames().isEmpty());
    }

    // Each ask reads the catalogue as it is then, even one rewritten to the same size and time.
    void deviceListsAreReadAsTheFileIsNow()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        const QString catalogue = dir.file("VN48DB/MCUList.xml");
        // Reads the catalogue twice before the rewrite, so that anything kept from an earlier read
        // would show up as a stale name below.
        ChipDatabaseReader::ReadProductLines();
        const QList<McuInfo> before = ChipDatabaseReader::ReadMcuList("VN48C536E");
        QCOMPARE(before.size(), 3);

        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        file.close();
        const QByteArray name = before.first().Name.toUtf8();
        QByteArray renamed = name;
        // Changes only the last character, so the length stays the same: VN48C536ECGT7 becomes
        // VN48C536ECGTZ. A name that already ends in Z gets Y, so the new name always differs.
        renamed.back() = renamed.back() == 'Z' ? 'Y' : 'Z';
        // The quotes limit the replacement to a whole attribute value, so a longer name that
        // starts the same way is left alone. The check fails early if the fixture does not hold
        // the name in this form.
        QVERIFY(text.contains("\"" + name + "\""));
        text.replace("\"" + name + "\"", "\"" + renamed + "\"");
        // ReadWrite does not truncate; the new text has the old length and so overwrites the file
        // exactly.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(text), qint64(text.size()));
        // Flushed before the time is set, since a buffered write reaching the disk later would
        // move the modification time again.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        // Proves that the time stamp really is the old one. Without this the test could pass for a
        // reader that merely compares time stamps.
        QCOMPARE(QFileInfo(catalogue).lastModified(), modified);
        const QList<McuInfo> after = ChipDatabaseReader::ReadMcuList("VN48C536E");
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.first().Name, QString::fromUtf8(renamed));
    }

    // A parse started ahead serves the next reader, unless the file changed after it started or
    // the reader asks for another program folder's catalogue.
    void aheadParseServesOnlyAnUnchangedFile()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
        const QString catalogue = dir.file("VN48DB/MCUList.xml");
        const QString first = ChipDatabaseReader::ReadMcuList("VN48C536E").value(0).Name;
        QVERIFY(!first.isEmpty());

        ChipDatabaseReader::ReadCatalogueAhead();
        QCOMPARE(FirstDeviceOf(ChipDatabaseReader::ReadProductLines(), "VN48C536E"), first);

        // The file is rewritten right after this call, so the parse may be running or done by
        // then; the next read must give the new name in either case.
        ChipDatabaseReader::ReadCatalogueAhead();
        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // Appends an X, so VN48C536ECGT7 would become VN48C536ECGT7X and the file size changes
        // too.
        text.replace("\"" + first.toUtf8() + "\"", "\"" + first.toUtf8() + "X\"");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QCOMPARE(FirstDeviceOf(ChipDatabaseReader::ReadProductLines(), "VN48C536E"), first + "X");

        ChipDatabaseReader::ReadCatalogueAhead();
        // The second folder becomes the program folder while the parse started above belongs to
        // the first. It holds no catalogue, so any product line returned would come from the wrong
        // folder.
        TempProgramDir empty;
        QVERIFY(ChipDatabaseReader::ReadProductLines().isEmpty());
    }

    // A scope opened before the program folder changes reads the catalogue of the new folder.
    void scopeFollowsTheProgramFolder()
    {
        // Opened before the test has set up a folder, so the scope must not tie itself to the
        // folder that was current at its start.
        const ChipDatabaseReader::CatalogueScope scope;
        {
            TempProgramDir dir;
            QVERIFY(dir.addFixture("chipdb/MCUList.xml", "VN48DB/MCUList.xml"));
            QVERIFY(!ChipDatabaseReader::ReadMcuList("VN48C536E").isEmpty());
        }
        TempProgramDir empty;
        // The scope is still open and has served devices from the first folder; they must not be
        // returned for this one.
        QVERIFY(ChipDatabaseReader::ReadMcuList("VN48C536E").isEmpty());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
FORGE_TEST_CLASS(TestCatalogueReader)
#include "tst_CatalogueReader.moc"
