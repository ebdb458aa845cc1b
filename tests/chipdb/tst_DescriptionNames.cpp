/*
 * Checks that names and versions read from a device file cannot lead a description path out of the
 * Peripherals folder. WriteDevice writes entries to XML, ReadIPList reads them back and puts
 * unacceptable values into RefusedNames, DescriptionFile::Path builds the path from accepted ones,
 * and ReportRefused tells the user. Reading itself stays silent, so the report is a separate call
 * made afterwards with the list that was read. Fixed rows cover known forms, and a random run then
 * checks the same rules on mixed input.
 */
#include "PropertyRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/DescriptionFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QXmlStreamWriter>

namespace {

const QString Series = QStringLiteral("VN48C536E");

// One peripheral as written to the file. The plain flag is an expectation for the test and is not
// written.
struct Entry {
    QString name;
    QString version;
    bool plain;   // built from letters, digits, "_", "-" and "." only, without ".."
};

bool WriteDevice(const QString &path, const QList<Entry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement("IP");
    xml.writeStartElement("Group");
    xml.writeAttribute("term", "PeripheralsList");
    for (int i = 0; i < entries.size(); ++i) {
        xml.writeEmptyElement("IP");
        // Numbered by position, so the first entry is IP0, the label that the report test looks
        // for.
        xml.writeAttribute("InstanceName", QStringLiteral("IP%1").arg(i));
        // The writer escapes attribute values, including a tab, so even odd names come back from
        // the reader unchanged and can be compared with what was written.
        xml.writeAttribute("Name", entries.at(i).name);
        xml.writeAttribute("Version", entries.at(i).version);
    }
    // Also closes the elements still open. The file object is closed on return, so the content is
    // on disk before the reader opens it.
    xml.writeEndDocument();
    return true;
}

QString PlainName(PropertyRun &run, int minLength)
{
    static const QString alphabet = QStringLiteral("ABCVXYZabcvxyz0123456789_-.");
    QString name;
    for (int n = minLength + run.below(10); n > 0; --n)
        name += alphabet.at(run.below(alphabet.size()));
    // One pass is not enough: "..." becomes ".." and only the next pass makes it ".". A run of
    // dots shrinks to one dot and never to nothing, so a name with a minimum length of 1 stays
    // non-empty.
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    return name;
}

// A plain name, or one with path pieces mixed in: separators, "..", drive letters, blanks,
// look-alike characters.
Entry RandomEntry(PropertyRun &run)
{
    const QStringList hostile{"/", "\\", "..", "../", "..\\", "C:", "c:\\", "/etc", "~", " ", ":", "%2e%2e",
                              "\t", QString(QChar(0x4e2d)), QString(QChar(0x2024)), QString(QChar(0xff0f)),
                              "\\\\server\\share", "../../../x"};
    Entry entry{PlainName(run, 1), PlainName(run, 0), true};
    if (run.chance(50)) {
        // A reference, so the pieces go into the entry itself. Just one of the two values is
        // altered; the other stays plain.
        QString &target = run.chance(50) ? entry.name : entry.version;
        // The position may equal the size, so a piece can also land at the very end. A later piece
        // can split an earlier one, which gives forms that are not in the list.
        for (int n = 1 + run.below(3); n > 0; --n)
            target.insert(run.below(target.size() + 1), run.pick(hostile));
        entry.plain = false;
    }
    return entry;
}

} // namespace

class TestDescriptionNames : public QObject
{
    Q_OBJECT

    // The description path of an accepted entry is one file directly in the Peripherals
    // folder, read the same way with "/" or "\" as separator and with or without drive letters.
    static bool StaysInside(const QString &path, const QString &folder)
    {
        const QFileInfo info(path);
        const QString fileName = info.fileName();
        // A path that cleanPath leaves unchanged has no "." or ".." steps and no doubled
        // separators. Backslash and colon are tested separately because Qt treats them as ordinary
        // characters outside Windows, where the folder comparison alone would let them pass.
        return QDir::cleanPath(path) == path && info.path() == folder && !fileName.contains('\\')
               && !fileName.contains(':') && fileName != "." && fileName != "..";
    }

private slots:
    // Values the random run below found; kept as rows.
    void entryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        // The values expected in RefusedNames, name before version; an empty list means that the
        // entry is accepted.
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("shipped form") << "USART" << "V1" << QStringList();
        QTest::newRow("dotted version") << "FREERTOS" << "V10.4.6" << QStringList();
        QTest::newRow("no version") << "CRM" << "" << QStringList();
        // Accepted because the version never stands alone in a path: "a" and "." would give the
        // file name "a-..xml", which is no step to a parent folder.
        QTest::newRow("single dot") << "a" << "." << QStringList();
        QTest::newRow("climbing version") << "GPIO" << "../../../x" << QStringList{"../../../x"};
        QTest::newRow("dots only") << "GPIO" << ".." << QStringList{".."};
        QTest::newRow("dots inside") << "GPIO" << "V1..x" << QStringList{"V1..x"};
        QTest::newRow("climbing name") << "../x" << "V1" << QStringList{"../x"};
        QTest::newRow("absolute name") << "/etc/passwd" << "V1" << QStringList{"/etc/passwd"};
        QTest::newRow("drive letter") << "C:" << "V1" << QStringList{"C:"};
        QTest::newRow("backslashes") << "SPI" << "..\\..\\x" << QStringList{"..\\..\\x"};
        QTest::newRow("share") << "\\\\server\\share" << "V1" << QStringList{"\\\\server\\share"};
        QTest::newRow("blank") << "SPI" << "V1 " << QStringList{"V1 "};
        QTest::newRow("look-alike dot") << "SPI" << QString("V1") + QChar(0x2024) << QStringList{QString("V1") + QChar(0x2024)};
        QTest::newRow("both") << "../a" << "/b" << QStringList{"../a", "/b"};
    }
    void entryNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QStringList, refused);
        TempProgramDir dir;
        const QString device = dir.file("device.xml");
        QVERIFY(WriteDevice(device, {{name, version, refused.isEmpty()}}));
        // Created before the read, so that a message shown while reading would be recorded and
        // fail the check below.
        RecordingMessageService messages;
        const QList<IPListItem> read = ChipDatabaseReader::ReadIPList(device, "PeripheralsList");
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().RefusedNames, refused);
        QCOMPARE(read.first().Name, name);
        // One refused value clears the version even if the version itself was fine: "../x" with
        // "V1" comes back without V1. As Path returns nothing without a version, such an entry
        // cannot lead to a file, while its name is still there to be shown.
        QCOMPARE(read.first().Version, refused.isEmpty() ? version : QString());
        QVERIFY(messages.messages.isEmpty());   // reading shows nothing

        DescriptionFile::ReportRefused(device, read);
        // One message covers the whole list. In the row "both" it has to contain IP0: "../a" as
        // well as IP0: "/b".
        QCOMPARE(messages.messages.size(), refused.isEmpty() ? 0 : 1);
        for (const QString &value : refused) {
            QVERIFY(messages.texts().first().contains(QDir::toNativeSeparators(device)));
            QVERIFY(messages.texts().first().contains("IP0: \"" + value + "\""));
        }
    }

    void pathNeedsPlainNames()
    {
        TempProgramDir dir;
        QCOMPARE(DescriptionFile::Path(Series, "GPIO", "V1"), dir.file("VN48DB/device/VN48C536E/Peripherals/GPIO-V1.xml"));
        // An empty or unacceptable part gives an empty path, and the series name is held to the
        // same rule as the name and version.
        QCOMPARE(DescriptionFile::Path(Series, "GPIO", ""), QString());
        QCOMPARE(DescriptionFile::Path(Series, "", "V1"), QString());
        QCOMPARE(DescriptionFile::Path(Series, "GPIO", "../V1"), QString());
        QCOMPARE(DescriptionFile::Path("../VN48C536E", "GPIO", "V1"), QString());
    }

    void randomNamesNeverLeadOutOfThePeripheralsFolder()
    {
        PropertyRun run(4603);
        TempProgramDir dir;
        const QString folder = dir.file("VN48DB/device/" + Series + "/Peripherals");
        const QString device = dir.file("device.xml");
        const int perFile = 50;
        // Works in whole batches, so a case count that is no multiple of 50 is rounded up: 120
        // cases would write 150 entries.
        for (int first = 0; first < run.cases(); first += perFile) {
            QList<Entry> written;
            for (int i = 0; i < perFile; ++i)
                written.append(RandomEntry(run));
            QVERIFY(WriteDevice(device, written));
            const QList<IPListItem> read = ChipDatabaseReader::ReadIPList(device, "PeripheralsList");
            // No entry may be dropped, refused or not, because the loop below pairs read and
            // written entries by index.
            QCOMPARE(read.size(), written.size());
            bool anyRefused = false;
            for (int i = 0; i < read.size(); ++i) {
                const IPListItem &item = read.at(i);
                const Entry &entry = written.at(i);
                const QString where = run.where(first + i, entry.name + " | " + entry.version);
                QVERIFY2(item.Name == entry.name, qPrintable(where));
                // Checked in one direction only: a plain entry must be accepted, but a mixed one
                // need not be refused as long as its path stays inside the folder.
                if (entry.plain)
                    QVERIFY2(item.RefusedNames.isEmpty() && item.Version == entry.version, qPrintable(where));
                if (!item.RefusedNames.isEmpty()) {
                    anyRefused = true;
                    QVERIFY2(item.Version.isEmpty(), qPrintable(where));
                    // Refused values are reported exactly as they were written, not in a shortened
                    // or cleaned form.
                    for (const QString &value : item.RefusedNames)
                        QVERIFY2(value == entry.name || value == entry.version, qPrintable(where));
                } else if (!item.Version.isEmpty()) {
                    const QString path = DescriptionFile::Path(Series, item.Name, item.Version);
                    // With a version present and nothing refused, an empty name is the only reason
                    // left for getting no path.
                    QVERIFY2(path.isEmpty() == item.Name.isEmpty(), qPrintable(where));
                    QVERIFY2(path.isEmpty() || StaysInside(path, folder), qPrintable(where + " -> " + path));
                }
            }
            // A new recorder for each batch, so the count starts at zero. However many of the 50
            // entries are refused, the file gets one message, and none if all were accepted.
            RecordingMessageService messages;
            DescriptionFile::ReportRefused(device, read);
            QCOMPARE(messages.messages.size(), anyRefused ? 1 : 0);
        }
    }
};

FORGE_TEST_CLASS(TestDescriptionNames)
#include "tst_DescriptionNames.moc"
