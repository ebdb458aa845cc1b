/*
 * Checks how a release is looked up in a downloaded JSON index, how archive names are split into
 * version and family names, and which folders of a repository count as installed. The lookup tests
 * write an index to a temporary folder or use the fixture, call ReadBspIndex and compare the
 * filled IndexRelease. Other tests pass plain strings, or build a folder tree and list it. Values
 * put into the release before a call show whether a failed lookup left it alone. No state is
 * shared between tests except the logging filter, which the mutation test sets and puts back.
 */
#include "PackFixtures.h"
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "output/packages/PackageRepository.h"
#include "services/SafeFileName.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace PackFixtures;
using namespace PackageRepository;

namespace {
// The JSON built in the tests below spells this name out again. The two must stay equal, or the
// cases meant to fail for another reason would fail on the group name alone.
const QString Group = QStringLiteral("Board_Support_Packages");

QString Fixture()
{
    // FORGE_TEST_DATA_DIR has to be a string literal at compile time, because QStringLiteral takes
    // nothing else.
    return QStringLiteral(FORGE_TEST_DATA_DIR) + "/packages/bsp_index.json";
}
} // namespace

// The repository's names, the series-to-family table and the download server's index.
class TestPackageRepository : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slot ending in _data first and then the test once per row. QFETCH finds a
    // column by its name, so name and type must agree in both places.
    void indexLookup_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::addColumn<qint64>("size");
        // Sizes are text in units of 1024: 7 MB is 7 * 1024 * 1024 = 7340032 bytes, and 2.5 MB in
        // the next row is 2621440.
        QTest::newRow("7MB") << "VN48C512_516" << true << "V2.0.3" << "https://127.0.0.1/BSP/c512.zip" << qint64(7340032);
        QTest::newRow("blanks around 2.5 MB; the first of two")
            << "VN48C536E_539" << true << "V2.1.0" << "https://127.0.0.1/BSP/c536e.zip" << qint64(2621440);
        // A size whose unit can't be read gives 0 bytes, yet the release still counts as found.
        QTest::newRow("lower-case unit is no number; blanks around the address")
            << "VN48C570" << true << "V2.0.1" << "https://127.0.0.1/BSP/c570.zip" << qint64(0);
        QTest::newRow("a later group of the same name") << "VN48E033" << true << "V2.0.0"
                                                        << "https://127.0.0.1/BSP/e033.zip" << qint64(0);
        // The -1 is the value put in before the call, so this row also demands that a failed
        // lookup doesn't write the size.
        QTest::newRow("only in another group") << "VN48C611_615" << false << "" << "" << qint64(-1);
    }
    void indexLookup()
    {
        QFETCH(QString, family);
        QFETCH(bool, found);
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(qint64, size);
        IndexRelease release;
        // A successful lookup gives 0 or more, so -1 can only remain if the size was never
        // written.
        release.sizeBytes = -1;
        QCOMPARE(ReadBspIndex(Fixture(), family, Group, &release), found);
        QCOMPARE(release.version, version);
        QCOMPARE(release.url, url);
        QCOMPARE(release.sizeBytes, size);
    }

    void aReleaseInAGroupOfAnotherNameIsNotFound()
    {
        IndexRelease release;
        // The fixture holds the same family in two groups: "Tools" gives V9.9.9 here, while Group
        // gives V2.1.0 in the table above. The group argument alone decides between them.
        QVERIFY(ReadBspIndex(Fixture(), "VN48C536E_539", "Tools", &release));
        QCOMPARE(release.version, QString("V9.9.9"));
        QTemporaryDir dir;
        const QByteArray tools = "{\"children\":[{\"name\":\"Tools\",\"releases\":[{\"name\":\"VN48C536E_539\","
                                 "\"version\":\"V2.1.0\",\"url\":\"https://127.0.0.1/a.zip\",\"size\":\"1\"}]}]}";
        QVERIFY(WriteFile(dir.filePath("i.json"), tools));
        // The entry is complete and its family matches, so only the group name can make this
        // lookup fail.
        QVERIFY(!ReadBspIndex(dir.filePath("i.json"), "VN48C536E_539", Group, &release));
    }

    void indexesThatGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        // One valid release. The rows below damage a single part of it, so each failure has one
        // cause.
        const QByteArray good = R"({"name":"VN48C570","version":"V2.0.1","url":"https://127.0.0.1/a.zip","size":"1"})";
        auto index = [](const QByteArray &release) {
            return R"({"children":[{"name":"Board_Support_Packages","releases":[)" + release + "]}]}";
        };
        QTest::newRow("no children array") << QByteArray(R"({"children":{"name":"Board_Support_Packages"}})");
        // Cutting two characters removes the final "]}", which leaves the children array and the
        // outer object open.
        QTest::newRow("broken JSON") << index(good).chopped(2);
        QTest::newRow("not JSON") << QByteArray("<xml/>");
        QTest::newRow("releases not an array") << QByteArray(R"({"children":[{"name":"Board_Support_Packages","releases":{}}]})");
        // The version becomes part of a folder path, so one that climbs out of its folder makes
        // the whole release count as not found. QByteArray::replace changes its object, hence the
        // copy of the constant.
        QTest::newRow("version leaving the folder") << index(QByteArray(good).replace("V2.0.1", "../../V2"));
        QTest::newRow("version \"..\"") << index(QByteArray(good).replace("V2.0.1", ".."));
        // Four backslashes in C++ are two in the JSON, which decode to one in the version. A
        // single one in the JSON would be an invalid escape, and the row would test broken JSON
        // instead.
        QTest::newRow("version with a separator") << index(QByteArray(good).replace("V2.0.1", "V2\\\\0.1"));
        QTest::newRow("plain http address") << index(QByteArray(good).replace("https:", "http:"));
        QTest::newRow("no address") << index(QByteArray(good).replace("\"url\"", "\"link\""));
    }
    // Why the lookup failed goes to the debug output.
    void theLookupsReasonIsADebugLine_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("line");
        // Empty bytes mean that no file is written at all, not that an empty one is.
        QTest::newRow("no file") << QByteArray() << "^Can't open .*/missing\\.json$";
        QTest::newRow("broken JSON") << QByteArray("{\"children\":[") << "^Json格式错误！ \\d+$";
    }
    void theLookupsReasonIsADebugLine()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(json.isEmpty() ? "missing.json" : "bsp_index.json");
        if (!json.isEmpty())
            QVERIFY(WriteFile(path, json));
        IndexRelease release;
        // Must come before the call that logs. Qt Test also fails the test if the expected message
        // never arrives, so this line is the actual check of the reason.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(line));
        QVERIFY(!ReadBspIndex(path, "VN48C570", Group, &release));
    }

    void indexesThatGiveNothing()
    {
        QFETCH(QByteArray, json);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("bsp_index.json"), json));
        IndexRelease release;
        // A marker that must survive: a failed lookup may not leave half a result in the caller's
        // release.
        release.version = "untouched";
        QVERIFY(!ReadBspIndex(dir.filePath("bsp_index.json"), "VN48C570", Group, &release));
        QCOMPARE(release.version, QString("untouched"));
    }

    // Mutated copies of the index: no crash, and whatever is found is safe to use.
    void mutatedIndexes()
    {
        QFile file(Fixture());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString original = QString::fromUtf8(file.readAll());
        PropertyRun run(0xb5b1, 500);
        QTemporaryDir dir;
        const QString path = dir.filePath("bsp_index.json");
        // Each broken copy writes a debug line; the log stays readable without them.
        QLoggingCategory::setFilterRules("default.debug=false\nforge.packages.index.debug=false");
        // QVERIFY returns from the function when it fails, so a plain reset at the end could be
        // skipped and the filter would stay on for later tests. An empty rule string removes the
        // rules set here.
        auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        for (int n = 0; n < run.cases(); ++n) {
            QString text = original;
            // The added 1 guarantees at least one edit per copy. Edits pile up on the same text,
            // as each insertion or removal works on the result of the one before.
            for (int i = 1 + run.below(4); i > 0; --i)
                text = run.chance(50) ? run.withOne(text, PropertyRun::Ascii | PropertyRun::Markup | PropertyRun::Blank)
                                      : text.remove(run.placeIn(text), 1);
            QVERIFY(WriteFile(path, text.toUtf8()));
            IndexRelease release;
            const QString family = run.pick({"VN48C512_516", "VN48C536E_539", "VN48C570", "VN48E033"});
            // A mutated index may well give nothing, and that is accepted. Only a release reported
            // as found has to keep the promises on version, address and size.
            if (ReadBspIndex(path, family, Group, &release))
                PROPERTY_CHECK(IsPlainPathPart(release.version) && release.url.startsWith("https://")
                                   && release.sizeBytes >= 0,
                               QString("found \"%1\" at \"%2\", %3 bytes, in ").arg(release.version, release.url)
                                       .arg(release.sizeBytes)
                                   + run.where(n, text));
        }
    }

    void archiveNames_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("family");
        // Folder and suffix are dropped for the version name, and the family is what stands before
        // "_Firmware_Library_".
        QTest::newRow("plain") << "/d/VN48C512_516_Firmware_Library_V2.1.0.zip" << "VN48C512_516_Firmware_Library_V2.1.0"
                               << "VN48C512_516";
        QTest::newRow("text after a version 2") << "VN48C570_Firmware_Library_V2.1.0_beta.zip"
                                                << "VN48C570_Firmware_Library_V2.1.0" << "VN48C570";
        QTest::newRow("two-digit fields") << "VN48C570_Firmware_Library_V2.10.12_rc1.zip"
                                          << "VN48C570_Firmware_Library_V2.10.12" << "VN48C570";
        // Text after the version number is cut only for major version 2, so "_beta" stays part of
        // the name here.
        QTest::newRow("version 3 is not cut") << "VN48C570_Firmware_Library_V3.0.0_beta.zip"
                                              << "VN48C570_Firmware_Library_V3.0.0_beta" << "VN48C570";
        QTest::newRow("zip inside the name") << "VN48zip_Firmware_Library_V2.0.0.zip" << "VN48zip_Firmware_Library_V2.0.0"
                                             << "VN48zip";
        // Without the library mark there is nothing to split at, and the family name is the whole
        // version name.
        QTest::newRow("no library mark") << "Pack_V2.0.0.zip" << "Pack_V2.0.0" << "Pack_V2.0.0";
    }
    void archiveNames()
    {
        QFETCH(QString, archive);
        QFETCH(QString, version);
        QFETCH(QString, family);
        QCOMPARE(ArchiveVersionName(archive), version);
        // Takes the expected version name from the table rather than the result of the call above,
        // so each function is checked on its own input.
        QCOMPARE(ArchiveFamilyName(version), family);
    }

    void nameTestOfALocalArchive_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");
        QTest::newRow("pack") << "/home/u/VN48C570_Firmware_Library_V2.0.1.zip" << true;
        QTest::newRow("VN48 only in a folder name") << "/packs/VN48/C570_Firmware_Library_V2.0.1.zip" << true;
        // The suffix is compared with regard to case, so ".ZIP" is refused.
        QTest::newRow("upper-case suffix") << "/home/u/VN48C570_Firmware_Library_V2.0.1.ZIP" << false;
        QTest::newRow("no version mark") << "/home/u/VN48C570_Firmware_Library_2.0.1.zip" << false;
        QTest::newRow("not a zip") << "/home/u/VN48C570_Firmware_Library_V2.0.1.rar" << false;
        // Any name a folder may take: only one that would leave its place is refused.
        QTest::newRow("a blank in the name") << "/home/u/VN48 C570_Firmware_Library_V2.0.1.zip" << true;
        QTest::newRow("a browser's copy") << "/home/u/VN48C570_Firmware_Library_V2.0.1 (1).zip" << true;
        // Removing ".zip" from "...zip" leaves "..", which as a folder name would mean the parent
        // folder. The marks a pack needs appear only in the folders of this path.
        QTest::newRow("only dots before the suffix") << "/home/u/VN48/Firmware_Library_V/...zip" << false;
    }
    void nameTestOfALocalArchive()
    {
        QFETCH(QString, path);
        QFETCH(bool, valid);
        QCOMPARE(IsValidPackFile(path), valid);
    }

    void seriesShareFamilyRows()
    {
        // Seven series give four rows: C680, C683 and C681 fall together, as do C536E and C539.
        // Rows stand in the order in which their first series appears, and a series without a
        // shared row keeps its own name.
        QCOMPARE(Families({"VN48C680", "VN48C536E", "VN48C683", "VN48C539", "VN48C570", "VN48V536E", "VN48C681"}),
                 QStringList({"VN48C68x", "VN48C536E_539", "VN48C570", "VN48V536E"}));
    }

    void installedVersions()
    {
        QTemporaryDir repo;
        QVERIFY(WriteFile(repo.filePath("FB_VN48C570/notes.txt"), "x"));
        QVERIFY(QDir().mkpath(repo.filePath("FB_VN48C570/Backup")));
        QVERIFY(WriteFile(repo.filePath("FB_VN48C570/VN48C570_Firmware_Library_V9.zip"), "not a folder"));
        // A text file, a folder with an unrelated name and a zip with a fitting name are all
        // present, and none counts as a version.
        QCOMPARE(InstalledVersions(repo.path(), "VN48C570"), QStringList());
        QVERIFY(QDir().mkpath(repo.filePath("FB_VN48C570/VN48C570_Firmware_Library_V2.0.1")));
        QVERIFY(QDir().mkpath(repo.filePath("FB_VN48C570/vn48c570_Firmware_Library_V2.0.0")));
        QVERIFY(QDir().mkpath(repo.filePath("FB_VN48C570/VN48C570_Firmware_Library_V2.0.0")));
        // The folders were made with V2.0.1 first, but the list is in name order. The lower-case
        // folder is left out, so the family prefix is matched with regard to case.
        QCOMPARE(InstalledVersions(repo.path(), "VN48C570"),
                 QStringList({"VN48C570_Firmware_Library_V2.0.0", "VN48C570_Firmware_Library_V2.0.1"}));
        QVERIFY(QDir().mkpath(repo.filePath("Other")));
        // "Other" lacks the "FB_" prefix and is skipped; for the rest the prefix is removed from
        // the name.
        QCOMPARE(FamilyFolders(repo.path()), QStringList{"VN48C570"});
        // An empty repository path gives an empty list.
        QCOMPARE(InstalledVersions(QString(), "VN48C570"), QStringList());
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
FORGE_TEST_CLASS(TestPackageRepository)
#include "tst_PackageRepository.moc"
