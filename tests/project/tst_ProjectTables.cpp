/*
 * Checks the lookup tables, size parsers and XML document that the project settings and the
 * project writer build on. Most tests are pairs: the _data slot fills rows, and the slot of the
 * same name runs once for each row and compares one function's answer with it. The template test
 * instead reads the shipped template files and holds them against the driver lists of the code
 * generators. The catalogue and XML tests work on files in a temporary folder, and the catalogue
 * test also redirects the program folder, which is shared state, and sets it back at its end.
 */
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/families/FamilyGenerators.h"
#include "output/project/ProjectTables.h"
#include "output/project/ProjectXmlDocument.h"
#include "services/AppPaths.h"
#include "ProjectFixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The tables around the project settings and the project writer, on the tables' own values.
class TestProjectTables : public QObject
{
    Q_OBJECT
private slots:
    // A new project keeps, of its template's driver files, those the design uses (nothing adds one
    // the template lacks): the IDE templates of every series list each driver of its family, as the
    // generator names them, and no other; and the driver source the generator writes into the
    // project (rtc.c) with the project's own sources.
    void templatesListTheFamilysDrivers()
    {
        const QString root = QStringLiteral(FORGE_SOURCE_DIR) + "/resources/VN48DB/projectTemplate";
        // Takes both kinds of slash, since the project formats differ in them:
        // libraries/drivers/src/x_gpio.c and libraries\drivers\src\x_gpio.c both give x_gpio.
        const QRegularExpression driver(QStringLiteral("drivers[/\\\\]src[/\\\\](\\w+)\\.c"));
        const QStringList series = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // With an empty or moved template folder the loop below would check nothing and pass; the
        // lower limit prevents that.
        QVERIFY(series.size() >= 20);
        for (const QString &name : series) {
            // The folder name serves as the series name, so a template folder whose series has no
            // generator fails here under its own name.
            const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(ChipKindFromSeries(name)));
            QVERIFY2(generator, qPrintable(name));
            QSet<QString> expected;
            QStringList projectSources;  // a plain entry is a source the generator writes (rtc.c)
            for (const QString &module : generator->GetDriverFileList()) {
                // Driver names carry the family and an underscore, as in vn48c536e_539_gpio, and
                // are lowered because the names found in the templates are lowered too. A name
                // without an underscore is expected among the project's own sources.
                if (module.contains(QLatin1Char('_')))
                    expected << module.toLower();
                else
                    projectSources << module;
            }
            for (const QString &file : {QStringLiteral("VN48_IDE/.project"), QStringLiteral("Eclipse_gcc/.project"),
                                        QStringLiteral("IAR_V8.2/template.ewp"), QStringLiteral("MDK_V5/template.uvprojx")}) {
                QFile f(root + QLatin1Char('/') + name + QLatin1Char('/') + file);
                QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
                const QString text = QString::fromUtf8(f.readAll());
                // Comparing the two flags checks both directions: a template listing rtc.c for a
                // family whose generator does not write it fails just as one that leaves it out.
                const bool listsRtc = text.contains(QLatin1String("src/rtc.c")) || text.contains(QLatin1String("src\\rtc.c"));
                QVERIFY2(listsRtc == projectSources.contains(QLatin1String("rtc")), qPrintable(name + QLatin1Char('/') + file));
                // A set, because a template may mention the same driver more than once and only
                // its presence matters.
                QSet<QString> listed;
                auto found = driver.globalMatch(text);
                while (found.hasNext())
                    listed << found.next().captured(1).toLower();
                // The sets must be equal, and the message gives both differences, so one failure
                // tells which drivers to add to the template and which to remove.
                QVERIFY2(listed == expected,
                         qPrintable(name + QLatin1Char('/') + file + QStringLiteral(": lacks ")
                                    + QStringList((expected - listed).values()).join(QLatin1Char(' '))
                                    + QStringLiteral("; has besides ")
                                    + QStringList((listed - expected).values()).join(QLatin1Char(' '))));
            }
        }
    }

    void flashAndRamFromThePid_data()
    {
        // The table is not a rising sequence: code 18 gives the size of code 8 again, and 22 is
        // smaller than 21. Codes without an entry give 0, up to 31, the largest value five bits
        // hold.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("flash");
        QTest::newRow("0") << 0 << 16;
        QTest::newRow("7") << 7 << 128;
        QTest::newRow("8") << 8 << 192;
        QTest::newRow("13") << 13 << 1024;
        QTest::newRow("18 repeats 8") << 18 << 192;
        QTest::newRow("21") << 21 << 4032;
        QTest::newRow("22") << 22 << 448;
        QTest::newRow("23 has none") << 23 << 0;
        QTest::newRow("31 has none") << 31 << 0;
    }
    void flashAndRamFromThePid()
    {
        // Code 7 becomes 0x1C0, and with the bits around it set 0xF01FF, which still has to read
        // as 128.
        QFETCH(int, code);
        // Bits outside 6 to 10 do not count.
        QTEST(FlashSizeFromPid((code << 6) | 0x3F | (0xF << 16)), "flash");
    }

    void ramFromThePid_data()
    {
        // The sizes do not rise with the code: 8 gives 512 KB but 9 gives 20 KB, so a new code
        // needs its own entry and cannot be worked out from its neighbours.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ram");
        QTest::newRow("0") << 0 << 4;
        QTest::newRow("5") << 5 << 96;
        QTest::newRow("8") << 8 << 512;
        QTest::newRow("9") << 9 << 20;
        QTest::newRow("10") << 10 << 48;
        QTest::newRow("11 has none") << 11 << 0;
    }
    void ramFromThePid()
    {
        QFETCH(int, code);
        // The code lies in bits 16 to 19. Code 5 becomes 0x15FFFF here, with the 16 bits below and
        // bit 20 set, and must still give 96.
        QTEST(SramSizeFromPid((code << 16) | 0xFFFF | (1 << 20)), "ram");
    }

    void flashSizeLetters_data()
    {
        // Letters belong to listed sizes and are not rounded to: 960 has none although 448 and
        // 1024 do. A size of 0 has the character '0', which is not the '\0' that means no letter,
        // and 384 and 448 share D.
        QTest::addColumn<int>("kb");
        QTest::addColumn<char>("letter");
        QTest::newRow("0") << 0 << '0';
        QTest::newRow("128") << 128 << 'B';
        QTest::newRow("192") << 192 << 'Z';
        QTest::newRow("384") << 384 << 'D';
        QTest::newRow("448") << 448 << 'D';
        QTest::newRow("1024") << 1024 << 'G';
        QTest::newRow("3072") << 3072 << 'K';
        QTest::newRow("4032") << 4032 << 'M';
        QTest::newRow("5120") << 5120 << '\0';
        QTest::newRow("960") << 960 << '\0';
    }
    void flashSizeLetters()
    {
        QFETCH(int, kb);
        QTEST(FlashSizeLetter(kb), "letter");
    }

    void seriesCodes_data()
    {
        // perChip chooses between the code of the family's shared files (c536e_539) and that of
        // the single chip (c539). An unknown series gives an empty code instead of a guess.
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("perChip");
        QTest::addColumn<QString>("code");
        QTest::newRow("family, lower case in") << "vn48c536e" << false << "c536e_539";
        QTest::newRow("chip") << "VN48C539" << true << "c539";
        QTest::newRow("C68x") << "VN48C681" << false << "c68x";
        QTest::newRow("own family") << "VN48RX574" << false << "rx574";
        QTest::newRow("unknown") << "VN48C999" << true << "";
    }
    void seriesCodes()
    {
        QFETCH(QString, series);
        QFETCH(bool, perChip);
        QTEST(SeriesFileCode(series, perChip), "code");
    }

    void familyFolders_data()
    {
        // A series that is not in the table comes back unchanged as its own folder. Unlike the
        // file codes above, the lookup heeds case, so "vn48c539" is not recognised and is returned
        // as it came.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("family");
        QTest::newRow("C539") << "VN48C539" << "VN48C536E_539";
        QTest::newRow("C683") << "VN48C683" << "VN48C68x";
        QTest::newRow("D244") << "VN48D244" << "VN48D240_244";
        QTest::newRow("its own") << "VN48C570" << "VN48C570";
        QTest::newRow("case counts") << "vn48c539" << "vn48c539";
    }
    void familyFolders()
    {
        QFETCH(QString, series);
        QTEST(FamilyFolderName(series), "family");
    }

    void toolchains_data()
    {
        // An unknown name falls back to index 0 instead of failing. IAR_V6.10 still has its index
        // 2 but no folder, and the writer refuses a toolchain without templates.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("folder");
        QTest::newRow("MDK_V5") << "MDK_V5" << 7 << "MDK_V5";
        QTest::newRow("makefile") << "makefile" << 8 << "Makefile";
        QTest::newRow("IAR 6.10") << "IAR_V6.10" << 2 << "";
        QTest::newRow("anything else") << "Keil" << 0 << "VN48_IDE";
    }
    void toolchains()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(ToolchainIndexFromName(name), index);
        QTEST(ToolchainFolderName(index), "folder");
        // Ten indices, 0 to 9, less the unoffered 2 leave nine entries. An index is therefore not
        // a position in this list: the last position is 8, while CMake has index 9.
        QCOMPARE(ToolchainChoiceEntries().size(), 9);
        QVERIFY(!ToolchainChoiceEntries().contains("IAR_V6.10"));
        // The display name of 8 is empty although its folder name is "Makefile", so the two
        // functions cannot stand in for each other.
        QVERIFY(ToolchainDisplayName(8).isEmpty() && ToolchainDisplayName(7) == "MDK_V5");
    }

    void hexSizes_data()
    {
        // Text is read as hexadecimal with or without the prefix: "400" is 1024. A value wider
        // than 32 bits is refused, not cut down, so 100000000 does not pass as 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<uint>("value");
        QTest::newRow("prefixed") << "0x200" << true << 0x200u;
        QTest::newRow("upper X") << "0X1a" << true << 0x1au;
        QTest::newRow("bare") << "400" << true << 0x400u;
        QTest::newRow("32 bits") << "FFFFFFFF" << true << 0xFFFFFFFFu;
        QTest::newRow("wider") << "100000000" << false << 0u;
        QTest::newRow("letters") << "xx" << false << 0u;
        QTest::newRow("prefix alone") << "0x" << false << 0u;
        QTest::newRow("twice prefixed") << "0x0x10" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
    }
    void hexSizes()
    {
        QFETCH(QString, text);
        // Starts at 0 because the refused rows expect 0: a failed parse must leave no partial
        // value behind.
        quint32 value = 0;
        QTEST(ParseHexSize(text, &value), "ok");
        QTEST(uint(value), "value");
    }

    void catalogueSizesCountTheFirstBank()
    {
        QTemporaryDir dir;
        // The program folder is set for the whole process and ReadMemorySizes() takes no path, so
        // the catalogue copied below it is the one read. It is set back at the end because this
        // folder goes away with the test.
        AppPaths::setProgramDir(dir.path());
        QVERIFY(QDir().mkpath(dir.filePath("VN48DB")));
        QVERIFY(QFile::copy(QStringLiteral(FORGE_TEST_DATA_DIR) + "/output/MCUList.xml", dir.filePath("VN48DB/MCUList.xml")));
        // Starting at -1 shows that both values were really filled in. They come back in bytes:
        // 98304 is 96 KB.
        int flash = -1, ram = -1;
        QVERIFY(ReadMemorySizes("VN48C536E", "VN48C536ECGT7", flash, ram));
        QCOMPARE(flash, 1048576);
        QCOMPARE(ram, 98304);
        QVERIFY(ReadMemorySizes("VN48C536E", "VN48C536ECBT7", flash, ram));
        QCOMPARE(flash, 128 * 1024); // "128 KB": a blank before the unit
        // The part name has to match whole: "VN48C536ECBT" is only the beginning of one. On
        // failure the flash size keeps the value of the call before.
        QVERIFY(!ReadMemorySizes("VN48C536E", "VN48C536ECBT", flash, ram));
        QCOMPARE(flash, 128 * 1024);
        AppPaths::setProgramDir(QString());
    }

    void projectXmlDropsBlankTextAndIndentsByFour()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.uvprojx");
        // Indented by two, with a blank line and an element holding only blanks. Saving has to
        // bring this to four blanks per level and <Empty/>, and to drop the standalone attribute
        // from the declaration.
        QVERIFY(ProjectFixtures::WriteText(path, QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                                                                   "<Project>\n  <Name>template</Name>\n\n  <Empty>  </Empty>\n</Project>\n")));
        ProjectXmlDocument doc;
        QVERIFY(doc.Load(path));
        doc.Document().documentElement().firstChildElement("Name").firstChild().setNodeValue(QString::fromUtf8("演示"));
        QVERIFY(doc.Save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project>\n    <Name>演示</Name>\n"
                                   "    <Empty/>\n</Project>\n"));
        // Elements left open make the text malformed, which Load() has to report by returning
        // false.
        QVERIFY(ProjectFixtures::WriteText(path, "<Project><Open>"));
        QVERIFY(!doc.Load(path));
    }

    // The DOM keeps attributes in hash order, which differs between runs of the program: an
    // element read keeps the order the file gives, one added takes that of the first element of
    // its name read, then goes by name; and the file is written again as it was.
    void projectXmlKeepsTheAttributeOrderOfTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(".cproject");
        // Holds what a rewrite easily loses: the comment, two listOptionValue elements with
        // opposite attribute orders, and escapes. A raw tab in an attribute would be read back as
        // a blank and a raw carriage return as a line feed, so both must stay written as character
        // references.
        const QString text = QString::fromUtf8(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!-- Settings -->\n"
            "<cproject zeta=\"1\" alpha=\"2\" mid=\"a&amp;b&lt;&quot;'&#x9;\">\n"
            "    <option superClass=\"s\" name=\"n\" id=\"i\" valueType=\"v\" value=\"x\" useByScannerDiscovery=\"false\">\n"
            "        <listOptionValue value=\"A\" builtIn=\"false\"/>\n"
            "        <listOptionValue builtIn=\"true\" value=\"B\"/>\n"
            "    </option>\n"
            "    <name>t]]&gt;&#xd;\"q\"</name>\n"
            "</cproject>\n");
        QVERIFY(ProjectFixtures::WriteText(path, text));
        ProjectXmlDocument doc;
        QVERIFY(doc.Load(path));
        QCOMPARE(QString::fromUtf8(doc.Bytes()), text);
        QDomElement option = doc.Root().firstChildElement("option");
        // The first listOptionValue read has value before builtIn, so the new one gets these two
        // in that order and extra, which that element lacks, after them. Changing name on the
        // option must not move it from second place.
        QDomElement added = doc.Document().createElement("listOptionValue");
        added.setAttribute("value", "C");
        added.setAttribute("builtIn", "false");
        added.setAttribute("extra", "1");
        option.appendChild(added);
        option.setAttribute("name", "m");
        QVERIFY(QString::fromUtf8(doc.Bytes()).contains(
            "<option superClass=\"s\" name=\"m\" id=\"i\" valueType=\"v\" value=\"x\" useByScannerDiscovery=\"false\">\n"
            "        <listOptionValue value=\"A\" builtIn=\"false\"/>\n"
            "        <listOptionValue builtIn=\"true\" value=\"B\"/>\n"
            "        <listOptionValue value=\"C\" builtIn=\"false\" extra=\"1\"/>\n"
            "    </option>\n"));
    }
};

FORGE_TEST_CLASS(TestProjectTables)
#include "tst_ProjectTables.moc"
