/*
 * Builds zip files, good and hostile, and checks that PackArchive unpacks them completely or
 * refuses them without leaving a version folder. A test writes an archive with WriteZip(), at
 * times changes its bytes afterwards to get what a zip writer would not produce, then calls open()
 * and extractTo(). After a refusal it reads refusal(), refusedEntry() and problemText(), and lists
 * the target's surroundings with Tree(). One valid pack, made in initTestCase(), is shared by the
 * tests that need real content, and they just read it.
 */
#include "PackFixtures.h"
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "output/packages/PackArchive.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PackFixtures;

// Lets a list of entries serve as a test data column. The macro has to stand outside any namespace
// and before the first use of the type, hence the full name.
Q_DECLARE_METATYPE(QList<PackFixtures::Entry>)

// Pack archives are unpacked whole or not at all, and never outside their version folder.
class TestPackArchive : public QObject
{
    Q_OBJECT
    QTemporaryDir m_packs;
    // Lies inside m_packs and is valid as long as that folder exists.
    QString m_packZip;

private slots:
    void initTestCase()
    {
        // Leaves the pack's folder beside the zip, and the first test uses that folder as the
        // model for the unpacked result. An empty path means that the zip could not be made.
        m_packZip = MakePackZip(m_packs.path());
        QVERIFY(!m_packZip.isEmpty());
    }

    void theTestPackUnpacksAsItsFolderIsLaidOut()
    {
        QTemporaryDir dir;
        // The family folder does not exist yet, so extractTo() has to create it as well.
        const QString target = dir.filePath("FB_VN48C536E_539/VN48C536E_539_Firmware_Library_V2.1.0");
        PackArchive archive(m_packZip);
        QVERIFY(archive.open());
        std::atomic<int> written{0};
        QVERIFY(archive.extractTo(target, &written));
        // The counter moves once per entry and must end at the full count, so it can drive a
        // progress display.
        QCOMPARE(written.load(), archive.entryCount());
        const QString source = m_packs.filePath("VN48C536E_539_Firmware_Library_V2.1.0");
        // The layout is compared first. The loop below then compares contents and skips folders,
        // which Tree() lists too.
        QCOMPARE(Tree(target), Tree(source));
        for (const QString &file : Tree(source))
            if (QFileInfo(source + "/" + file).isFile()) {
                QFile a(source + "/" + file), b(target + "/" + file);
                QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                // Compared with == and not QCOMPARE, so a failure names the file instead of
                // printing its bytes.
                QVERIFY2(a.readAll() == b.readAll(), qPrintable(file));
            }
        // Only the version folder is left beside it: no temporary folder.
        QCOMPARE(QDir(dir.filePath("FB_VN48C536E_539")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"VN48C536E_539_Firmware_Library_V2.1.0"});
    }

    // The mode carries the Unix file type, which is how a zip marks an entry as a link or a
    // device.
    void refusedArchivesWriteNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("mode");
        // The placeholder is replaced in the test, since the temporary folder has no path yet when
        // the rows are built.
        QTest::newRow("absolute path") << "@OUTSIDE@/evil.txt" << uint(S_IFREG | 0644);
        QTest::newRow("parent folder") << "../evil.txt" << uint(S_IFREG | 0644);
        // One folder down and two up ends above the target, so looking at the start of the name is
        // not enough.
        QTest::newRow("parent folder further down") << "libraries/../../evil.txt" << uint(S_IFREG | 0644);
        // Backslashes have to count as separators here, or the whole name would pass for one odd
        // file name.
        QTest::newRow("parent folder with backslashes") << "libraries\\..\\..\\evil.txt" << uint(S_IFREG | 0644);
        QTest::newRow("drive letter") << "C:/evil.txt" << uint(S_IFREG | 0644);
        QTest::newRow("drive letter, backslash") << "c:\\evil.txt" << uint(S_IFREG | 0644);
        QTest::newRow("link") << "libraries/link" << uint(S_IFLNK | 0777);
        QTest::newRow("device node") << "libraries/node" << uint(S_IFCHR | 0644);
    }
    // The refused entry comes after good ones: the scan runs before anything is written.
    void refusedArchivesWriteNothing()
    {
        QFETCH(QString, name);
        QFETCH(uint, mode);
        QTemporaryDir dir;
        const QString outside = dir.filePath("outside");
        QDir().mkpath(outside);
        name.replace("@OUTSIDE@", outside);
        const QString zip = dir.filePath("VN48X_Firmware_Library_V2.1.0.zip");
        // For the link row the content is the link's target, so following it would lead into the
        // outside folder. The other rows just store that path as text.
        QVERIFY(WriteZip(zip, {{"readme.txt", "hello"}, {"libraries/a.h", "int a;"}, {name, outside.toUtf8(), mode}}));
        PackArchive archive(zip);
        QVERIFY(archive.open());
        QString refused;
        // checkEntries() reports the entry without unpacking. extractTo() is called afterwards to
        // show that it refuses the archive as well.
        QVERIFY(!archive.checkEntries(&refused));
        // The name comes back as the archive spells it, backslashes included.
        QCOMPARE(refused, name);
        const QString target = dir.filePath("repo/FB_VN48X/VN48X_Firmware_Library_V2.1.0");
        QVERIFY(!archive.extractTo(target));
        QVERIFY(!QFileInfo::exists(target));
        // Also catches a temporary folder whose name contains the version's name.
        QVERIFY(Tree(dir.filePath("repo")).filter("VN48X_Firmware_Library_V2.1.0").isEmpty());
        QVERIFY(Tree(outside).isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("evil.txt")));
        QVERIFY(!QFileInfo::exists(dir.filePath("repo/evil.txt")));
    }

    void notEveryFileIsAnArchive_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("text") << QByteArray("not a zip at all\n") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        // Four signature bytes and 18 zeros make a zip end record of 22 bytes, the smallest valid
        // archive. It opens and has no entries. The explicit length keeps the bytes independent of
        // string termination.
        QTest::newRow("archive without entries") << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') << true;
    }
    void notEveryFileIsAnArchive()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("x.zip"), bytes));
        PackArchive archive(dir.filePath("x.zip"));
        QCOMPARE(archive.open(), opens);
        // The count must also be 0 after a failed open().
        QCOMPARE(archive.entryCount(), 0);
        // A file that does not open must not unpack. For the archive without entries this line
        // accepts either result, and the "no entries" row below settles it.
        QVERIFY(!archive.extractTo(dir.filePath("out")) || opens);
    }

    // Each refusal names its reason and the entry; the scan runs before anything is written, and
    // nothing is left beside the target.
    void refusalsNameTheirReason_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("entry");
        // The entry is empty where the refusal concerns the file as a whole.
        QTest::newRow("text file named .zip") << int(PackArchive::Refusal::NotZip) << QString();
        QTest::newRow("truncated pack") << int(PackArchive::Refusal::Damaged) << QString();
        QTest::newRow("no entries") << int(PackArchive::Refusal::Empty) << QString();
        // The pack already holds libraries/a.h. With the backslash read as a separator, both names
        // mean the same file.
        QTest::newRow("duplicate name") << int(PackArchive::Refusal::DuplicateName) << "libraries\\a.h";
        QTest::newRow("control character in a name") << int(PackArchive::Refusal::BadNameEncoding) << "bad\x01name.h";
        QTest::newRow("escapes the folder") << int(PackArchive::Refusal::EscapesFolder) << "../evil.txt";
        QTest::newRow("link") << int(PackArchive::Refusal::Link) << "libraries/link";
        QTest::newRow("CRC error") << int(PackArchive::Refusal::CrcError) << "readme.txt";
        QTest::newRow("1 GiB entry in a small archive") << int(PackArchive::Refusal::TooLarge) << "libraries/bomb.bin";
        QTest::newRow("entry larger than it declares") << int(PackArchive::Refusal::TooLarge) << "libraries/bomb.bin";
    }
    void refusalsNameTheirReason()
    {
        QFETCH(int, refusal);
        QFETCH(QString, entry);
        // The row's name decides how the zip is built, so renaming a row changes its test.
        const QString row = QTest::currentDataTag();
        QTemporaryDir dir;
        const QString zip = dir.filePath("VN48X_Firmware_Library_V2.1.0.zip");
        QList<Entry> entries{{"readme.txt", "hello"}, {"libraries/a.h", "int a;"}};
        if (row == "duplicate name" || row == "escapes the folder")
            entries << Entry{entry, "x"};
        else if (row == "control character in a name")
            entries << Entry{"badXname.h", "x"};   // libzip writes no such name: it is put in below
        else if (row == "link")
            entries << Entry{entry, "/etc", S_IFLNK | 0777};
        // Stays empty where the zip is to be used just as WriteZip() left it.
        QByteArray bytes;
        if (row == "text file named .zip") {
            bytes = "This is a text file.\n";
        } else if (row == "no entries") {
            QVERIFY(WriteZip(zip, {}));
        } else if (row.contains("entry")) {
            // A megabyte that hardly compresses, declared as a gigabyte; or ten megabytes of zeros
            // declared as a hundred bytes.
            QByteArray data;
            if (row.startsWith("1 GiB")) {
                // A fixed start value gives the same bytes on each run. The unsigned arithmetic
                // wraps by definition, and the upper bits pick one of 26 letters.
                quint32 x = 12345;
                data.resize(1024 * 1024);
                for (char &c : data)
                    c = char('a' + ((x = x * 1103515245u + 12345u) >> 16) % 26);
            } else {
                data = QByteArray(10 * 1024 * 1024, '\0');
            }
            QVERIFY(WriteZip(zip, {{entry, data}}));
            bytes = ReadAll(zip);
            // In the first case the declared size itself is too large. In the second the declared
            // 100 bytes look harmless, and the excess appears when the data are read.
            QVERIFY(PatchZipField(&bytes, ZipField::UnpackedSize, row.startsWith("1 GiB") ? 1024u * 1024 * 1024 : 100u));
        } else {
            QVERIFY(WriteZip(zip, entries));
            bytes = ReadAll(zip);
            // A zip keeps its directory at the end, so half a file has lost it but still begins
            // like a zip. It must be reported as damaged, not as some other kind of file.
            if (row == "truncated pack")
                bytes.truncate(bytes.size() / 2);
            // The data stay intact and just the stored checksum is changed. The expected entry,
            // readme.txt, is the first one written.
            if (row == "CRC error")
                QVERIFY(PatchZipField(&bytes, ZipField::Crc, 0x12345678u));
            // Both names are ten bytes long, so the lengths and offsets stored in the zip stay
            // right. The name occurs in the entry's header and in the directory, and replace()
            // changes both.
            if (row == "control character in a name")
                bytes.replace("badXname.h", entry.toLatin1());
        }
        if (!bytes.isEmpty())
            QVERIFY(WriteFile(zip, bytes));

        PackArchive archive(zip);
        const QString target = dir.filePath("repo/FB_VN48X/VN48X_Firmware_Library_V2.1.0");
        // The refusal may come from either call, and extractTo() is not reached when open() fails.
        QVERIFY(!(archive.open() && archive.extractTo(target)));
        QCOMPARE(int(archive.refusal()), refusal);
        QCOMPARE(archive.refusedEntry(), entry);
        QVERIFY(!archive.problemText().isEmpty());
        // Holds trivially for an empty entry, so it tests the rows that name one.
        QVERIFY2(archive.problemText().contains(entry), qPrintable(archive.problemText()));
        // No version is left; the family's folder, once made, may stay.
        const QStringList left = Tree(dir.filePath("repo"));
        QVERIFY2(left.isEmpty() || left == QStringList{"FB_VN48X"}, qPrintable(left.join(", ")));
    }

    // Hostile packs of every kind the file system or the archive itself would trip over: each is
    // refused before anything is written, with its own reason and the entry it concerns.
    void hostilePacksNameTheirOwnReason_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QByteArray>("from");   // bytes of the written zip replaced by `to`
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("deepRepository");   // folders of 200 characters the repository lies in
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("entry");
        const Entry readme{"readme.txt", "hello"};
        const Entry folder{"libraries/", QByteArray(), S_IFDIR | 0755};
        using R = PackArchive::Refusal;
        // The file name alone has 302 characters, more than the 255 that common file systems allow
        // for one name.
        const QString longName = "libraries/" + QString(300, 'n') + ".h";
        QTest::newRow("a name too long for the file system")
            << QList<Entry>{readme, {longName, "x"}} << QByteArray() << QByteArray() << 0 << int(R::NameTooLong)
            << longName;
        // Six hundred times "d/" makes 1200 characters. No single name is long, so a limit per
        // name would not catch this.
        QString deep;
        for (int i = 0; i < 600; ++i)
            deep += "d/";
        QTest::newRow("an entry 600 folders deep")
            << QList<Entry>{readme, {deep + "f.h", "x"}} << QByteArray() << QByteArray() << 0 << int(R::NameTooLong)
            << deep + "f.h";
        // 815 characters in parts of at most 202, so each name is allowed by itself. Below 16
        // repository folders of 201 characters with their slashes, 3216 in all, the full path
        // passes 4000 and gets too long for Linux.
        const QString long900 = "libraries/" + QString(200, 'a') + "/" + QString(200, 'b') + "/" + QString(200, 'c')
                                + "/" + QString(200, 'e') + ".h";
        QTest::newRow("a path too long below a deep repository")
            << QList<Entry>{readme, {long900, "x"}} << QByteArray() << QByteArray() << 16 << int(R::NameTooLong)
            << long900;
        // The first entry makes a.h a file and the second needs it as a folder. The refusal names
        // the shared path, not the deeper entry.
        QTest::newRow("a file and a folder of one name")
            << QList<Entry>{readme, {"libraries/a.h", "x"}, {"libraries/a.h/b.h", "y"}} << QByteArray() << QByteArray()
            << 0 << int(R::FileAndFolder) << "libraries/a.h";
        QTest::newRow("a folder entry and a file of one name")
            << QList<Entry>{readme, folder, {"libraries", "x"}} << QByteArray() << QByteArray() << 0
            << int(R::FileAndFolder) << "libraries";
        // Written under two names and made equal afterwards by changing one letter, which keeps
        // the length.
        QTest::newRow("two entries of one name")
            << QList<Entry>{readme, {"libraries/a.h", "x"}, {"libraries/q.h", "y"}} << QByteArray("libraries/q.h")
            << QByteArray("libraries/a.h") << 0 << int(R::DuplicateName) << "libraries/a.h";
        // The doubled slash must not hide that both entries mean the same folder.
        QTest::newRow("two folder entries of one name")
            << QList<Entry>{readme, folder, {"libraries//", QByteArray(), S_IFDIR | 0755}} << QByteArray()
            << QByteArray() << 0 << int(R::DuplicateName) << "libraries//";
        // The letter d is a hexadecimal digit, so the literal is split to keep it out of the
        // escape before it. The two bytes of the umlaut become two that are invalid in UTF-8, and
        // the expected name shows them as replacement characters.
        QTest::newRow("a name marked as UTF-8 that is not")
            << QList<Entry>{readme, {QString::fromUtf8("libraries/b\xc3\xa4" "d.h"), "x"}} << QByteArray("b\xc3\xa4" "d")
            << QByteArray("b\xff\xfe" "d") << 0 << int(R::BadNameEncoding)
            << QString::fromUtf8(QByteArray("libraries/b\xff\xfe" "d.h"));
        // This name resolves to the version folder itself, not to something inside it.
        QTest::newRow("the entry ./") << QList<Entry>{readme, {"./", QByteArray(), S_IFDIR | 0755}} << QByteArray()
                                      << QByteArray() << 0 << int(R::NamesTheFolder) << "./";
        QTest::newRow("the entry .") << QList<Entry>{readme, {".", "x"}} << QByteArray() << QByteArray() << 0
                                     << int(R::NamesTheFolder) << ".";
    }
    void hostilePacksNameTheirOwnReason()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, deepRepository);
        QFETCH(int, refusal);
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const QString zip = dir.filePath("VN48X_Firmware_Library_V2.1.0.zip");
        QVERIFY(WriteZip(zip, entries));
        if (!from.isEmpty()) {
            QByteArray bytes = ReadAll(zip);
            // Without this check a pattern that does not occur would leave the zip valid, and the
            // row would test nothing.
            QVERIFY(bytes.contains(from));
            QVERIFY(WriteFile(zip, bytes.replace(from, to)));
        }
        QString repository = dir.filePath("repo");
        for (int i = 0; i < deepRepository; ++i)
            repository += "/" + QString(200, QChar('r'));
        // Made beforehand, so the empty tree at the end proves that not even the family folder was
        // added. refusalsNameTheirReason() allows that folder.
        QVERIFY(QDir().mkpath(repository));

        PackArchive archive(zip);
        QVERIFY(!(archive.open() && archive.extractTo(repository + "/FB_VN48X/VN48X_Firmware_Library_V2.1.0")));
        QCOMPARE(int(archive.refusal()), refusal);
        QCOMPARE(archive.refusedEntry(), entry);
        const QString text = archive.problemText();
        // Long names may be shortened in the message, so for entries above 160 characters just the
        // first 70 are expected.
        QVERIFY2(text.contains(entry.size() > 160 ? entry.left(70) : entry), qPrintable(text));
        // These words belong to other refusals and would send the user looking for the wrong
        // cause.
        QVERIFY2(!text.contains("disk is full") && !text.contains("damaged") && !text.contains("outside"),
                 qPrintable(text));
        QCOMPARE(Tree(repository), QStringList());
    }

    void aCancelledUnpackLeavesNothing()
    {
        QTemporaryDir dir;
        PackArchive archive(m_packZip);
        QVERIFY(archive.open());
        // Set before the call, so the unpacking meets the request at its first look. It is const
        // because extractTo() just reads it.
        const std::atomic<bool> cancel{true};
        QVERIFY(!archive.extractTo(dir.filePath("FB_X/version"), nullptr, &cancel));
        // Whatever was begun beside the target has to be gone too.
        QCOMPARE(Tree(dir.filePath("FB_X")), QStringList());
    }

    // Mutated copies of the test pack's zip: no crash, no hang, and either the whole pack or
    // nothing beside the target.
    void mutatedPacksUnpackWholeOrNotAtAll()
    {
        QFile file(m_packZip);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        // The fixed seed repeats the same mutations, and a failure prints seed and case number so
        // that it can be rebuilt.
        PropertyRun run(0x5a1f, 60);
        QTemporaryDir dir;
        for (int n = 0; n < run.cases(); ++n) {
            QByteArray bytes = original;
            // One to eight bytes are overwritten. A new byte may equal the old one or hit unused
            // data, so a mutated copy can still be valid.
            const int flips = 1 + run.below(8);
            for (int i = 0; i < flips; ++i)
                bytes[run.below(bytes.size())] = char(run.below(256));
            // Cutting comes after the changes, which need a length above zero to pick a position.
            // The result may be an empty file.
            if (run.chance(20))
                bytes.truncate(run.below(bytes.size()));
            const QString zip = dir.filePath(QString("m%1.zip").arg(n));
            QVERIFY(WriteFile(zip, bytes));
            // A folder per case keeps the leftovers of one from being counted in another.
            const QString family = dir.filePath(QString("FB_%1").arg(n));
            PackArchive archive(zip);
            const bool ok = archive.open() && archive.extractTo(family + "/version");
            const QStringList left = Tree(family);
            // Success needs the version folder with something in it, failure an empty tree.
            // Contents are not compared here.
            PROPERTY_CHECK(ok ? left.contains("version") && left.size() > 1 : left.isEmpty(),
                           QString("seed %1 case %2: %3").arg(run.seed()).arg(n).arg(left.join(", ")));
        }
    }
};

FORGE_TEST_CLASS(TestPackArchive)
#include "tst_PackArchive.moc"
