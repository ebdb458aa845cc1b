/*
 * Checks the code templates under resources/srcode against their generator and against fixed
 * expectations of section order, user regions and exact wording. The text tests load a template,
 * cut out a part by its "[#tag]" and "[/#tag]" lines, and then compare tag lists or look for marks
 * in a given order. Qt Test pairs a slot with the slot of the same name ending in _data, whose
 * rows QFETCH reads by column name, so names and types must agree in both. The files come from
 * FORGE_SOURCE_DIR, except in the last test, which reads the templates built in as Qt resources.
 * The first two tests run python3, which must be on the search path.
 */
#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/TemplateFiles.h"
#include "text/UserCodeMerge.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>


namespace {

// A file that can't be opened comes back as an empty string, the same as an empty file. The user
// region test relies on this to skip folders without a usb_app.c; elsewhere the searches for
// expected text fail on it.
QString ShippedFile(const QString &folder, const QString &file)
{
    // The file is opened without the Text flag, so line ends reach the caller as stored. Latin-1
    // turns each byte into one character, so positions in the string equal byte offsets in the
    // file.
    QFile f(QString(FORGE_SOURCE_DIR) + "/resources/srcode/" + folder + "/" + file);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Taken from the directory itself, so a new folder gets its own row in the region test without
// being listed by hand.
QStringList TemplateFolders()
{
    return QDir(QString(FORGE_SOURCE_DIR) + "/resources/srcode").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// The top-level section tags of a text in order (nested sections left out).
QStringList TopLevelTags(const QString &text)
{
    // Example: the lines [#a], [#b], [/#b], [/#a], [#c] give "a" and "c", since "b" opens at depth
    // 1.
    QStringList tags;
    int depth = 0;
    // Both patterns cover a whole line and allow only spaces after the bracket. A tag that is
    // indented or has code beside it is taken as ordinary text and leaves the depth alone.
    const QRegularExpression open(QStringLiteral("^\\[#(.+?)\\] *$")), close(QStringLiteral("^\\[/#.+?\\] *$"));
    for (const QString &line : text.split('\n')) {
        const QRegularExpressionMatch m = open.match(line);
        if (m.hasMatch()) {
            // The depth is tested before it is raised, so a tag counts as top level when nothing
            // was open ahead of it. Nested openings still raise it, or their closing lines would
            // bring it to zero too early.
            if (depth++ == 0)
                tags << m.captured(1);
        } else if (close.match(line).hasMatch()) {
            // The name in a closing tag isn't compared with the open one; the nesting is followed
            // by count alone.
            --depth;
        }
    }
    return tags;
}

// The lines of a C function's body "void <name>(void)\n{ ... \n}" without the section tag lines.
QStringList BodyLines(const QString &text, const QString &function)
{
    // The brace line is part of the search text, so a prototype, which ends in a semicolon, isn't
    // mistaken for the definition.
    const int from = text.indexOf("void " + function + "(void)\n{\n");
    if (from < 0)
        return {};
    // Start is the first character after the line of the opening brace. The end is the first
    // closing brace in column 0, so indented braces of loops inside the function stay in the body.
    const int start = text.indexOf('\n', text.indexOf('{', from)) + 1;
    const int end = text.indexOf("\n}\n", start);
    QStringList lines;
    // Tags are tested on the raw line and the rest is trimmed afterwards. Callers can therefore
    // compare lines without their indentation, and the closing brace of an inner loop appears as a
    // plain "}".
    for (const QString &line : text.mid(start, end - start).split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith("[#") && !line.startsWith("[/#"))
            lines << line.trimmed();
    // An unknown function also gives an empty list, so callers check the size before they index
    // into it.
    return lines;
}

} // namespace

// The templates under resources/srcode are written by tools/gen_srcode.py from one source per
// section and file; a hand edit of a generated file, or a source change without a new run, shows
// here.
class TestTemplateSources : public QObject
{
    Q_OBJECT
private slots:
    // Runs the generator into an empty temporary directory and compares the result with the
    // committed tree byte by byte, so a difference in line ends or trailing blanks also fails.
    void committedTemplatesAreTheScriptsOutput()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess script;
        // With stderr merged into stdout, the readAll() in the failure message below also holds a
        // Python traceback.
        script.setProcessChannelMode(QProcess::MergedChannels);
        // The fixture goes to a directory of its own. Inside the output directory it would be
        // picked up by FilesBelow and show as a file the committed tree lacks.
        QTemporaryDir fixtureDir;
        QVERIFY(fixtureDir.isValid());
        const QString fixture = fixtureDir.filePath("clock_config.c");
        script.start("python3", {QString(FORGE_SOURCE_DIR) + "/tools/gen_srcode.py", "--out", out.path(),
                                 "--fixture", fixture});
        // This also fails if python3 can't be started, and errorString() then names the cause. The
        // limit is in milliseconds, so the script has one minute.
        QVERIFY2(script.waitForFinished(60000), qPrintable(script.errorString()));
        // An exit code means something only after a normal exit, so the exit status is tested
        // first.
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
                 script.readAll().constData());

        const QMap<QString, QByteArray> generated = Fixtures::FilesBelow(out.path());
        const QMap<QString, QByteArray> committed = Fixtures::FilesBelow(QString(FORGE_SOURCE_DIR) + "/resources/srcode");
        // Two empty trees would compare as equal, so a run that wrote nothing has to fail here.
        QVERIFY(!generated.isEmpty());
        // The names are compared before the contents: this finds files present on one side only.
        // The loop below walks just the generated files and would pass over a leftover committed
        // one.
        QCOMPARE(committed.keys(), generated.keys());
        for (auto it = generated.constBegin(); it != generated.constEnd(); ++it)
            QVERIFY2(committed.value(it.key()) == it.value(), qPrintable(it.key() + " differs: run tools/gen_srcode.py"));

        // The clock tests read the clock part of every series group from the same source.
        QFile written(fixture), committedFixture(QString(FORGE_SOURCE_DIR) + "/tests/data/clock/clock_config.c");
        QVERIFY(written.open(QIODevice::ReadOnly) && committedFixture.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll() == committedFixture.readAll(), "clock_config.c differs: run tools/gen_srcode.py");
        // So do the one-core USB tests their application files.
        for (const QString &file : {"usb_app.c", "usb_app.h"}) {
            QFile one(fixtureDir.filePath("usb_fs1/" + file)),
                committedOne(QString(FORGE_SOURCE_DIR) + "/tests/data/clock/usb_fs1/" + file);
            QVERIFY(one.open(QIODevice::ReadOnly) && committedOne.open(QIODevice::ReadOnly));
            QVERIFY2(one.readAll() == committedOne.readAll(), qPrintable(file + " differs: run tools/gen_srcode.py"));
        }
    }

    // The frames take a file's top-level sections in the order of the folder's row: a row listing two
    // of them the other way round gives them that way, the rest unchanged; a row naming a section
    // writer the frames lack is refused before anything is written.
    void aRowGivesItsFilesTheirSectionOrder()
    {
        // The script swaps "gpio" and "dma" in the config_c list of one folder and writes the file
        // with both rows. Each section must change sides, and with both cut out the two texts must
        // be identical, which shows that nothing else moved. The form is a copy, so dropping
        // order_edges leaves the FOLDERS entry as it was. Finally check_row must return exactly
        // one message for the unknown writer and an empty list for the unchanged form.
        static const char *script = R"(
import sys
sys.path.insert(0, sys.argv[1])
from srcode import frames
from srcode.families import FOLDERS, prefix, row
folder = "VN48C536E_539"
p = prefix(folder)
# The writers' order of a row that pins no section first or last.
form = dict(FOLDERS[folder])
form.pop("order_edges", None)
names = list(form["sections"]["config_c"])
i, j = names.index("gpio"), names.index("dma")
names[i], names[j] = names[j], names[i]
reversed_row = row(form, sections=dict(form["sections"], config_c=names))
gpio = frames.SECTION_WRITERS["config_c"]["gpio"](p, form)
dma = frames.SECTION_WRITERS["config_c"]["dma"](p, form)
plain = frames.files(p, form)[p + "_fb_config.c"]
turned = frames.files(p, reversed_row)[p + "_fb_config.c"]
assert plain.index(gpio) < plain.index(dma), "template order"
assert turned.index(dma) < turned.index(gpio), "row order"
assert turned.replace(dma, "").replace(gpio, "") == plain.replace(dma, "").replace(gpio, ""), "other sections"
bad = row(form, sections=dict(form["sections"], main_c=names + ["nosuch"]))
assert frames.check_row("X", bad) == ["X: no main_c section writer nosuch"], frames.check_row("X", bad)
assert frames.check_row(folder, form) == []
print("ok")
)";
        QProcess python;
        python.setProcessChannelMode(QProcess::MergedChannels);
        // With -c the first extra argument becomes sys.argv[1]. The script puts that tools
        // directory at the front of sys.path, which lets it import the srcode package.
        python.start("python3", {"-c", script, QString(FORGE_SOURCE_DIR) + "/tools"});
        QVERIFY2(python.waitForFinished(60000), qPrintable(python.errorString()));
        const QByteArray out = python.readAll();
        // A failed assert ends Python with a nonzero code and its text in the output. As stderr is
        // merged in, "ok" must be the whole output, so a mere warning fails the test as well.
        QVERIFY2(python.exitCode() == 0 && out.trimmed() == "ok", out.constData());
    }

    // The clock-enable prototype and its call keep the two-space indentation of their block in
    // every folder that has them: the section's body is copied into the files as it stands.
    void periphClockBlocksKeepTheirIndentation()
    {
        const QString root = QString(FORGE_SOURCE_DIR) + "/resources/srcode";
        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(root);
        // The line feed belongs to both marks. The body cut out below therefore starts at the
        // first character of its first line and keeps the indentation that is being checked.
        const QByteArray open("[#config periph clock]\n"), close("[/#config periph clock]\n");
        int headers = 0, mains = 0;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            // The keys carry the folder in front of the file name, hence the slash in "/main.c";
            // it keeps out other files whose names merely end in main.c.
            const bool header = it.key().endsWith("_fb_config.h"), main = it.key().endsWith("/main.c");
            if (!header && !main)
                continue;
            // A folder without this section is passed over here; the counts after the loop make
            // sure that enough files were really compared.
            const int from = it.value().indexOf(open);
            if (from < 0)
                continue;
            const int to = it.value().indexOf(close, from);
            QVERIFY2(to > from, qPrintable(it.key()));
            // The length leaves out both tags: from the end of the opening line up to the start of
            // the closing one.
            const QByteArray body = it.value().mid(from + open.size(), to - from - open.size());
            // The two expected texts differ only in the second line, which is a prototype with
            // "void" in the header and a plain call in main.c.
            const QByteArray expected = header ? QByteArray("  /* config periph clock. */\n  void fb_periph_clock_config(void);\n")
                                               : QByteArray("  /* config periph clock. */\n  fb_periph_clock_config();\n");
            QCOMPARE(body, expected);
            (header ? headers : mains)++;
        }
        // The four folders of the first generators carry the section in both files.
        QVERIFY(headers >= 4);
        // Equal counts mean that as many files declare the function as call it. A section dropped
        // from main.c alone would show here, though each remaining body is still right.
        QCOMPARE(mains, headers);
    }

    // The PLL block of each folder is the one its kinds' PLL has: the U divider and the USB output
    // switch only where the PLL has the P and U outputs, the FR divider where it has that one.
    void pllBlockFollowsTheKindsDividers_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("pllCall");
        QTest::addColumn<bool>("uOutput");
        // The two calls differ only in the last argument, the FP or the FR divider. The whole line
        // is given, so its indentation and the other arguments are fixed too.
        const QString fp = "  crm_pll_config(CRM_PLL_SOURCE_HEXT, 31, 1, CRM_PLL_FP_1);\n";
        const QString fr = "  crm_pll_config(CRM_PLL_SOURCE_HEXT, 31, 1, CRM_PLL_FR_1);\n";
        // In these rows the FP divider always goes with the U output, and the FR divider with its
        // absence.
        QTest::newRow("C512/C516") << "VN48C512_516" << fp << true;
        QTest::newRow("C697") << "VN48C697" << fp << true;
        QTest::newRow("C68x") << "VN48C68x" << fp << true;
        QTest::newRow("C618") << "VN48C618" << fr << false;
        QTest::newRow("C650/C652") << "VN48C650_652" << fr << false;
        QTest::newRow("D240/D244") << "VN48D240_244" << fr << false;
    }
    void pllBlockFollowsTheKindsDividers()
    {
        QFETCH(QString, folder);
        QFETCH(QString, pllCall);
        QFETCH(bool, uOutput);
        // Files named after their folder carry it in lower case, so "VN48C68x" leads to
        // vn48c68x_fb_config.c.
        const QString config = ShippedFile(folder, folder.toLower() + "_fb_config.c");
        const int from = config.indexOf("[#enable pll]\n");
        const int to = config.indexOf("[/#enable pll]\n");
        // An unreadable file is an empty string here, so both searches give -1 and the row fails
        // at this point.
        QVERIFY(from >= 0 && to > from);
        const QString pll = config.mid(from, to - from);
        QVERIFY2(pll.contains(pllCall), qPrintable(pll));
        // Comparing with the flag tests both directions: the U divider and the usbclk section must
        // be there when the output exists and must be absent when it doesn't.
        QCOMPARE(pll.contains("crm_pllu_div_set("), uOutput);
        QCOMPARE(pll.contains("[#pll usbclk]\n"), uOutput);
    }

    // Every folder's main.c, interrupt source and header give the user the same places: main.c its
    // regions before main(), in main(), in the loop and after it; each interrupt handler a region at
    // its start and one after the generated calls; the header its prototypes between its regions;
    // usb_app.c each region once.
    void everyFolderOffersTheUserRegions_data()
    {
        QTest::addColumn<QString>("folder");
        const QStringList folders = TemplateFolders();
        // The number is fixed so that a folder lost from the tree can't just drop out of the rows.
        // Adding a folder means raising it here and in configHeaderLayout_data.
        QCOMPARE(folders.size(), 16);
        for (const QString &folder : folders)
            QTest::newRow(qPrintable(folder)) << folder;
    }
    void everyFolderOffersTheUserRegions()
    {
        QFETCH(QString, folder);
        const QString prefix = folder.toLower();
        const QString main = ShippedFile(folder, "main.c");
        // The whole list is compared, so a region that is added, renamed or moved in main.c fails,
        // not only one that is missing.
        QCOMPARE(UserCodeRegionNames(main),
                 QStringList({"Header", "private includes", "private typedef", "private define", "private macro",
                              "private variables", "function prototypes", "0", "1", "2", "3", "4"}));
        // Every include before the user's, "0" before main(), "1" opening it, "2" before the loop,
        // "3" in it and "4" after main().
        QVERIFY(main.lastIndexOf("#include") < main.indexOf("/* add user code begin private includes */"));
        // These strings run across several lines on purpose: they fix the blank lines and the
        // indentation around the regions as well as their place.
        QVERIFY(main.contains("/* add user code end 0 */\n\n/**\n  * @brief main function."));
        QVERIFY(main.contains("int main(void)\n{\n  /* add user code begin 1 */\n"));
        QVERIFY(main.contains("  /* add user code end 2 */\n\n  while(1)\n  {\n"));
        QVERIFY(main.contains("    /* add user code end 3 */\n  }\n}\n\n/* add user code begin 4 */\n"));
        QVERIFY(main.endsWith("/* add user code end 4 */\n"));
        // The init calls stand before "2"; after it come only the middlewares' loop tasks.
        const int afterTwo = main.indexOf("/* add user code end 2 */");
        for (const QString &tag : TopLevelTags(main.mid(afterTwo)))
            QVERIFY2(tag.endsWith("_task"), qPrintable(tag));

        // The interrupt source: each handler's regions "<irq> 0" first and "<irq> 1" last, each name once.
        const QString source = ShippedFile(folder, prefix + "_int.c");
        const QStringList names = UserCodeRegionNames(source);
        // A set drops repeated names, so equal sizes mean that each region name occurs once.
        QCOMPARE(names.size(), QSet<QString>(names.begin(), names.end()).size());
        // The leading line feed and the brace line limit the match to definitions that start in
        // column 0. The group takes the full name, for example PendSV_Handler, and BodyLines then
        // looks up the same function by it.
        const QRegularExpression handler(QStringLiteral("\\nvoid (\\w+_(?:Handler|IRQHandler))\\(void\\)\\n\\{"));
        int handlers = 0;
        for (auto it = handler.globalMatch(source); it.hasNext(); ++handlers) {
            const QString name = it.next().captured(1);
            const QStringList body = BodyLines(source, name);
            // Two regions of a begin and an end line each make four lines at the least; the fixed
            // indexes below depend on that.
            QVERIFY2(body.size() >= 4, qPrintable(name));
            const QString region = body.at(0).section("begin ", 1).section(" 0 */", 0, 0);
            // The line is built again from the extracted name and compared, because section()
            // alone would also give some result for a line of another shape.
            QVERIFY2(body.at(0) == "/* add user code begin " + region + " 0 */" && !region.isEmpty(), qPrintable(name));
            QCOMPARE(body.at(1), "/* add user code end " + region + " 0 */");
            // After the "1" region only the loop of a fault handler closes.
            const int last = body.lastIndexOf("/* add user code end " + region + " 1 */");
            QVERIFY2(last > 1, qPrintable(name + ": no region " + region + " 1"));
            QCOMPARE(body.at(last - 1), "/* add user code begin " + region + " 1 */");
            // The second case allows one line after the region, the brace of an endless loop.
            // BodyLines has trimmed it, so it compares equal to "}".
            QVERIFY2(last == body.size() - 1 || (last == body.size() - 2 && body.last() == "}"), qPrintable(name));
            // Nothing generated between the regions but the handler's own calls.
            for (int i = 2; i < last - 1; ++i)
                QVERIFY2(!body.at(i).startsWith("/* add user code"), qPrintable(name + ": " + body.at(i)));
        }
        // Without a lower limit, a pattern that no longer matches the source would skip the whole
        // loop and let the test pass.
        QVERIFY(handlers > 10);
        QVERIFY(source.contains("[#SVC_Handler]\n/**\n  * @brief  this function handles SVC_Handler.\n"));
        QVERIFY(source.contains("[#PendSV_Handler]\n/**\n  * @brief  this function handles PendSV_Handler.\n"));
        // The regions of these two handlers are named after the interrupt and not the function:
        // SVCall_IRQ stands in SVC_Handler.
        QVERIFY(names.contains("SVCall_IRQ 1") && names.contains("PendSV_IRQ 1"));
        QVERIFY(!source.contains("kernel "));

        // The header: every prototype between its two regions; SVC and PendSV in their sections.
        const QString header = ShippedFile(folder, prefix + "_int.h");
        QCOMPARE(UserCodeRegionNames(header), QStringList({"private includes", "exported functions"}));
        const int first = header.indexOf("/* add user code end private includes */");
        const int lastRegion = header.indexOf("/* add user code begin exported functions */");
        // The first "void " and the last "(void);" are the outer ends of the prototypes, so
        // testing these two places covers all that lie between them.
        QVERIFY(header.indexOf("void ") > first && header.lastIndexOf("(void);") < lastRegion);
        QVERIFY(header.contains("[#SVC_Handler]\nvoid SVC_Handler(void);\n[/#SVC_Handler]\n"));
        QVERIFY(header.contains("[#PendSV_Handler]\nvoid PendSV_Handler(void);\n[/#PendSV_Handler]\n"));

        const QString usbApp = ShippedFile(folder, "usb_app.c");
        const QStringList usbNames = UserCodeRegionNames(usbApp);
        // For a folder without usb_app.c both sizes are 0 and the comparison holds; the order is
        // tested only when there is text.
        QCOMPARE(usbNames.size(), QSet<QString>(usbNames.begin(), usbNames.end()).size());
        if (!usbApp.isEmpty()) {
            // Only the start and the end of the list are fixed, so the regions between them may
            // differ from folder to folder. This comparison also makes sure that the list isn't
            // empty before last() is called on it.
            QCOMPARE(usbNames.mid(0, 8), QStringList({"Header", "private includes", "private typedef", "private define",
                                                     "private macro", "private variables", "function prototypes", "0"}));
            QCOMPARE(usbNames.last(), QString("1"));
        }

        // The GPIO function: its three regions, none on E033.
        const QString config = ShippedFile(folder, prefix + "_fb_config.c");
        const int gpioFrom = config.indexOf("[#gpio function]\n");
        const int gpioTo = config.indexOf("[/#gpio function]\n");
        QVERIFY(gpioFrom >= 0 && gpioTo > gpioFrom);
        const QStringList gpioRegions = folder == "VN48E033" ? QStringList()
                                                             : QStringList({"gpio_config 0", "gpio_config 1", "gpio_config 2"});
        QCOMPARE(UserCodeRegionNames(config.mid(gpioFrom, gpioTo - gpioFrom)), gpioRegions);
    }

    // The init calls of main() and its include sections stand in the order the families give them;
    // a chip without a USB core has no USB blocks.
    void mainCallsStandInTheFamilysOrder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("tags");
        // The full list of main.c, include sections first. It is compared for equality, so a
        // section added to the template has to be entered here at its place.
        const QStringList d240 = QStringList({"split_ip_include", "fb_system_include", "freertos_include",
                                              "config periph clock", "scfg function", "clkout function",
                                              "pwc function", "systick_interrupt", "config nvic", "config timebase",
                                              "gpio function", "adc_common function", "adc1 function",
                                              "adc2 function"})
                                 + QStringList({"dma1_channel1_init", "dma1_channel2_init", "dma1_channel3_init",
                                                "dma1_channel4_init", "dma1_channel5_init", "dma1_channel6_init",
                                                "dma1_channel7_init", "usart1 function", "usart2 function",
                                                "can1 function", "dac function", "spi1 function", "spi2 function",
                                                "i2s2 function", "i2s1 function", "i2c1 function", "i2c2 function",
                                                "crc function", "wdt function", "wwdt function", "ertc function",
                                                "cmp1 function", "cmp2 function", "op1 function", "op2 function",
                                                "op3 function", "op4 function", "exint function", "tmr1 function",
                                                "tmr3 function", "tmr4 function", "tmr6 function", "tmr7 function",
                                                "tmr9 function", "tmr10 function", "tmr11 function",
                                                "irtmr function", "freertos_app_init"});
        QTest::newRow("D240/D244") << "VN48D240_244" << d240;
        // The order isn't the same in every family: I2S1 comes before I2S2 here and after it on
        // the D240, so one list can't be derived from the other.
        const QStringList c610 = QStringList({"split_ip_include", "fb_system_include", "freertos_include",
                                              "config periph clock", "scfg function", "clkout function",
                                              "pwc function", "systick_interrupt", "config nvic", "config timebase",
                                              "gpio function", "adc1 function", "dma1_channel1_init",
                                              "dma1_channel2_init", "dma1_channel3_init", "dma1_channel4_init",
                                              "dma1_channel5_init", "usart1 function", "usart2 function"})
                                 + QStringList({"spi1 function", "spi2 function", "i2s1 function", "i2s2 function",
                                                "i2c1 function", "i2c2 function", "crc function", "wdt function",
                                                "wwdt function", "ertc function", "cmp1 function", "exint function",
                                                "tmr1 function", "tmr3 function", "tmr6 function", "tmr14 function",
                                                "tmr15 function", "tmr16 function", "tmr17 function",
                                                "irtmr function", "freertos_app_init"});
        QTest::newRow("C610") << "VN48C610" << c610;
    }
    void mainCallsStandInTheFamilysOrder()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, tags);
        QCOMPARE(TopLevelTags(ShippedFile(folder, "main.c")), tags);
    }

    // The C68x and E033 main(): the relative order of the groups their tables give, and no USB
    // blocks where the chip has no USB core.
    void mainCallGroupsInOrder_data()
    {
        // The column holds a selection of tags in their relative order, not the complete list.
        // Sections that aren't named may stand between them.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("C68x") << "VN48C68x"
                              << QStringList({"split_ip_include", "usb_app_include", "fb_system_include",
                                              "freertos_include", "lwip_app_include", "config periph clock",
                                              "scfg function", "pwc function", "clkout function",
                                              "systick_interrupt", "config timebase", "config nvic", "gpio function",
                                              "adc_common function", "dma1_channel1_init", "xmc_gpio function",
                                              "usart1 function", "acc function", "usb_otgfs1 function",
                                              "can1 function", "dac function", "spi1 function", "qspi1 function",
                                              "i2s1 function", "i2sf5 function", "i2c1 function", "crc function",
                                              "wdt function", "wwdt function", "ertc function", "exint function",
                                              "sdio1 function", "tmr1 function", "irtmr function", "aes function",
                                              "trng function", "emac function", "usb_app_init", "lwip_app_init",
                                              "freertos_app_init", "usb_app_task", "lwip_app_task"});
        // The C68x row has "config timebase" ahead of "config nvic", while this one names no
        // timebase section; each row follows its own family.
        QTest::newRow("E033") << "VN48E033"
                              << QStringList({"split_ip_include", "fb_system_include", "freertos_include",
                                              "config periph clock", "scfg function", "pwc function",
                                              "config nvic", "gpio function", "adc1 function", "hwdiv function",
                                              "dma1_channel1_init", "usart1 function", "usart4 function",
                                              "can1 function", "spi1 function", "i2s1 function", "i2c1 function",
                                              "crc function", "wdt function", "wwdt function", "ertc function",
                                              "exint function", "tmr1 function", "tmr17 function",
                                              "irtmr function", "freertos_app_init"});
    }
    void mainCallGroupsInOrder()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, order);
        const QStringList tags = TopLevelTags(ShippedFile(folder, "main.c"));
        // Starting at -1 lets the first tag stand at index 0. A missing tag also gives -1, which
        // is never greater than the last position, so the same test finds absent and misplaced
        // sections.
        int at = -1;
        for (const QString &tag : order) {
            const int i = tags.indexOf(tag);
            QVERIFY2(i > at, qPrintable(tag));
            at = i;
        }
        // This list is independent of the row being run. The search for "usb_app" covers the
        // include, init and task sections at once, since their tags all begin with it.
        for (const char *without : {"VN48D240_244", "VN48C610", "VN48E033", "VN48C611_615"})
            QVERIFY2(!ShippedFile(without, "main.c").contains("usb_app"), without);
    }

    // Every folder's configuration header: the chip's own header on the C570, C574 and RX574 (the
    // library's umbrella elsewhere), the regions for the user's includes, types, constants and macros
    // ahead of the DMA defines, the user labels, the prototypes, and the region for the user's own
    // declarations after the last prototype.
    void configHeaderLayout_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("chipHeader");
        const QStringList folders = QDir(QString(FORGE_SOURCE_DIR) + "/resources/srcode").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 16);
        // Only the exceptions are listed; value() falls back to the umbrella header for the other
        // folders.
        const QMap<QString, QString> own = {
            {"VN48C570", "vn48c570.h"}, {"VN48C574", "vn48c574.h"}, {"VN48RX574", "vn48rx574.h"}};
        for (const QString &folder : folders)
            QTest::newRow(qPrintable(folder)) << folder << own.value(folder, "vn48_firmware.h");
    }
    void configHeaderLayout()
    {
        QFETCH(QString, folder);
        QFETCH(QString, chipHeader);
        QFile file(QString(FORGE_SOURCE_DIR) + "/resources/srcode/" + folder + "/" + folder.toLower() + "_fb_config.h");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        QVERIFY(text.contains("#include <stdio.h>\n#include \"" + chipHeader + "\"\n"));
        // Only quoted includes are counted, so stdio.h in angle brackets doesn't matter. With the
        // check above, the chip header is the single quoted one.
        QCOMPARE(text.count("#include \""), 1);
        const QStringList order = {"/* add user code begin private includes */", "/* add user code begin exported types */",
                                   "/* add user code begin exported constants */", "/* add user code begin exported macro */",
                                   "/* add user code begin dma define */", "[#user_label]\n", "void fb_system_clock_config(void);\n",
                                   "[#config periph clock]\n", "/* add user code begin exported functions */"};
        // Each search begins behind the previous mark, so the marks must follow one another
        // without overlap. As the position is never negative, a mark that isn't found (-1) fails
        // the same comparison.
        int at = 0;
        for (const QString &mark : order) {
            const int next = text.indexOf(mark, at);
            QVERIFY2(next >= at, qPrintable(mark));
            at = next + mark.size();
        }
        // What follows the last mark may hold no section, no prototype and no further region,
        // which makes the user's declarations the last ones in the header.
        const QString tail = text.mid(at);
        QVERIFY2(!tail.contains("[#") && !tail.contains("void ") && !tail.contains("add user code begin"), qPrintable(tail));
    }

    // The families whose configuration files list their functions in a stated order: the clock,
    // peripheral clock, clock output and NVIC functions first, GPIO where the family puts it.
    void configFileOrder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("last");
        // Headers open with the user labels and source files with the clock configuration. After
        // that both lists go on with the peripheral clock, the clock output and the NVIC.
        const QStringList sourceHead = {"clock_config", "config periph clock", "clkout function", "config nvic"};
        const QStringList headerHead = {"user_label", "config periph clock", "clkout function", "config nvic", "gpio function"};
        // The D240 source has an include section ahead of the common head; the C610 row below
        // starts with the head itself.
        QTest::newRow("D240 source") << "VN48D240_244/vn48d240_244_fb_config.c" << QStringList{"fb_system_include"} + sourceHead
                                     << "gpio function";
        QTest::newRow("D240 header") << "VN48D240_244/vn48d240_244_fb_config.h" << headerHead << "op4 function";
        QTest::newRow("C610 source") << "VN48C610/vn48c610_fb_config.c" << sourceHead << "gpio function";
        QTest::newRow("C610 header") << "VN48C610/vn48c610_fb_config.h" << headerHead << "cmp1 function";
        // These four folders share one layout, so each gets a source and a header row with the
        // same expectations. The source rows add "gpio function" because sourceHead, unlike
        // headerHead, doesn't contain it.
        for (const QString folder : {"VN48C512_516", "VN48C697", "VN48C536E_539", "VN48V536E"}) {
            QTest::newRow(qPrintable(folder + " source")) << folder + "/" + folder.toLower() + "_fb_config.c"
                                                          << sourceHead + QStringList{"gpio function"} << "dma_channel_config";
            QTest::newRow(qPrintable(folder + " header")) << folder + "/" + folder.toLower() + "_fb_config.h" << headerHead
                                                          << "dma_channel_config";
        }
        QTest::newRow("E033 source") << "VN48E033/vn48e033_fb_config.c"
                                     << sourceHead + QStringList{"gpio function", "exint function", "scfg function",
                                                                 "hwdiv function", "adc1 function"}
                                     << "dma_channel_config";
        // The header has the NVIC prototype before the clock output one, the reverse of the E033
        // source, so headerHead can't be used for this row.
        QTest::newRow("E033 header") << "VN48E033/vn48e033_fb_config.h"
                                     << QStringList{"user_label", "config periph clock", "config nvic", "clkout function",
                                                    "gpio function", "exint function"}
                                     << "dma_channel_config";
    }
    void configFileOrder()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, first);
        QFETCH(QString, last);
        QFile f(QString(FORGE_SOURCE_DIR) + "/resources/srcode/" + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList tags;
        int depth = 0;
        // The same depth count as in TopLevelTags, but on bytes and with trimmed lines, so a
        // carriage return at the line end doesn't hide a tag.
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith("[#") && line.trimmed().endsWith("]")) {
                // Takes two characters off the front and one off the end: "[#gpio function]"
                // becomes "gpio function".
                if (depth++ == 0)
                    tags << QString::fromLatin1(line.trimmed().mid(2).chopped(1));
            } else if (line.startsWith("[/#")) {
                --depth;
            }
        }
        // Only the head and the final section are fixed, and the order between them is left open.
        // The head must be compared first: it is never empty, so once it matches, last() has an
        // element to return.
        QCOMPARE(tags.mid(0, first.size()), first);
        QCOMPARE(tags.last(), last);
    }

    // The D240/D244 and C610 timer functions in their tables' order: the counter calls with
    // tmr_base_init last, the break before the channel output switch, then the DMA requests, the
    // output enable, the counter enable and the interrupt remarks before the last user region.
    void timerFunctionsInTheirTablesOrder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QStringList>("marks");
        const QString d240 = "VN48D240_244/vn48d240_244_fb_config.c", c610 = "VN48C610/vn48c610_fb_config.c";
        // A mark is either the start of a call, ending in "(", or an opening section tag. The
        // arguments aren't part of it, as they may differ between timers.
        const QStringList counter = {"tmr_cnt_dir_set(", "tmr_clock_source_div_set(", "tmr_period_buffer_enable(",
                                     "tmr_base_init("};
        // The same calls with the repetition counter placed between the clock divider and the
        // period buffer; TMR3 and TMR14 use the list without it.
        const QStringList withRepetition = {"tmr_cnt_dir_set(", "tmr_clock_source_div_set(",
                                            "tmr_repetition_counter_set(", "tmr_period_buffer_enable(",
                                            "tmr_base_init("};
        const QStringList advancedTail = {"[#break and dead-time settings]", "[#channel output switch]",
                                          "[#hall mode]", "[#dma_trigger]", "[#tmr_output_enable]",
                                          "[#tmr_counter_enable]", "[#interrupt remarks]"};
        // TMR1 of the D240 has the channel 6 section between the base settings and the break. The
        // C610 row for TMR1 goes straight from one to the other.
        QTest::newRow("D240 TMR1") << d240 << "tmr1"
                                   << withRepetition + QStringList{"[#channel 6 output settings]"} + advancedTail;
        QTest::newRow("D240 TMR3") << d240 << "tmr3"
                                   << counter + QStringList{"[#ext_remap_selection]", "[#channel output switch]",
                                                            "[#dma_trigger]", "[#tmr_counter_enable]",
                                                            "[#interrupt remarks]"};
        QTest::newRow("D240 TMR9") << d240 << "tmr9"
                                   << withRepetition + QStringList{"[#break and dead-time settings]",
                                                                   "[#pwm input with ch1 ch2]", "[#dma_trigger]",
                                                                   "[#tmr_output_enable]", "[#tmr_counter_enable]",
                                                                   "[#interrupt remarks]"};
        // This row expects the counter enable as a direct call instead of a section. The "(" tells
        // the two apart: "tmr_counter_enable(" can't match the tag "[#tmr_counter_enable]".
        QTest::newRow("D240 TMR10") << d240 << "tmr10"
                                    << withRepetition + QStringList{"[#break and dead-time settings]", "[#dma_c1]",
                                                                    "[#tmr_output_enable]", "tmr_counter_enable(",
                                                                    "[#interrupt remarks]"};
        QTest::newRow("C610 TMR1") << c610 << "tmr1" << withRepetition + advancedTail;
        QTest::newRow("C610 TMR3") << c610 << "tmr3"
                                   << counter + QStringList{"[#channel output switch]", "[#dma_trigger]",
                                                            "[#tmr_counter_enable]", "[#interrupt remarks]"};
        QTest::newRow("C610 TMR14") << c610 << "tmr14"
                                    << counter + QStringList{"[#channel 1 output settings]", "tmr_counter_enable(",
                                                             "[#interrupt remarks]"};
        QTest::newRow("C610 TMR15") << c610 << "tmr15"
                                    << withRepetition + QStringList{"[#break and dead-time settings]",
                                                                    "[#dma_trigger]", "[#tmr_output_enable]",
                                                                    "[#tmr_counter_enable]", "[#interrupt remarks]"};
    }
    void timerFunctionsInTheirTablesOrder()
    {
        QFETCH(QString, file);
        QFETCH(QString, timer);
        QFETCH(QStringList, marks);
        QFile f(QString(FORGE_SOURCE_DIR) + "/resources/srcode/" + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(f.readAll());
        // The word after the name matters: "[#tmr1 function]" can't match the section of tmr10 or
        // tmr11.
        const int from = text.indexOf("[#" + timer + " function]\n");
        const int to = text.indexOf("[/#" + timer + " function]\n", from);
        QVERIFY(from >= 0 && to > from);
        const QString section = text.mid(from, to - from);
        int at = 0;
        // The start of the timer's last user region is added to every row, for example "tmr1_init
        // 2". All listed marks must therefore come before it.
        for (const QString &mark : marks + QStringList{"add user code begin " + timer + "_init 2"}) {
            const int next = section.indexOf(mark, at);
            // On failure the message shows the next 200 characters after the last mark found,
            // which is where the missing one was expected.
            QVERIFY2(next >= at, qPrintable(mark + " after " + section.mid(at, 200)));
            at = next + mark.size();
        }
    }

    // The C574 and RX574 folders hold the function sections of their chips' instances, in the order of
    // each file; the RX574 ones lack USART3, UART4, SPI1, I2S1, I2S2, I2C2 and SDIO1, and neither holds
    // a second CAN or SDIO.
    void c574FoldersHoldTheirChipsSections_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("functions");
        const QStringList serial = {"usart1", "usart2", "usart3", "uart4", "uart5"};
        const QStringList timers = {"tmr1", "tmr2", "tmr3", "tmr4", "tmr5", "tmr9", "tmr10", "tmr11"};
        // The keys are either a full file name or, with a leading underscore, the part that
        // follows the lower-case folder name. Each list has the order of its own file, so the
        // three can't be merged.
        const QMap<QString, QStringList> c574 = {
            {"main.c", QStringList{"clkout", "debug", "pwc", "gpio", "adc1"} + serial +
                           QStringList{"spi1", "spi2", "i2s1", "i2s2", "i2c1", "i2c2", "cmp1", "cmp2", "ertc", "exint",
                                       "sdio1"} +
                           timers + QStringList{"usb_otgfs1", "can1", "crc", "wdt", "wwdt"}},
            {"_fb_config.c", QStringList{"clkout", "debug", "gpio", "exint", "ertc", "i2c1", "i2c2", "i2s1", "i2s2",
                                         "pwc", "spi1", "spi2"} +
                                 serial + QStringList{"sdio1"} + timers +
                                 QStringList{"usb_otgfs1", "can1", "crc", "wdt", "wwdt", "adc1", "cmp1", "cmp2"}},
            {"_fb_config.h", QStringList{"clkout", "debug", "gpio", "exint", "adc1", "cmp1", "cmp2", "ertc", "i2c1",
                                         "i2c2", "can1", "i2s1", "i2s2", "pwc", "spi1", "spi2"} +
                                 serial + QStringList{"sdio1"} + timers +
                                 QStringList{"usb_otgfs1", "crc", "wdt", "wwdt"}},
        };
        const QStringList rx574Lacks = {"usart3", "uart4", "spi1", "i2s1", "i2s2", "i2c2", "sdio1"};
        for (auto it = c574.cbegin(); it != c574.cend(); ++it) {
            QStringList rx574;
            // The RX574 list is the C574 one with names taken out, so the remaining order is the
            // same. The serial part, for example, becomes usart1, usart2, uart5.
            for (const QString &name : it.value())
                if (!rx574Lacks.contains(name))
                    rx574 << name;
            // For "_fb_config.c" the name becomes vn48c574_fb_config.c or vn48rx574_fb_config.c,
            // while "main.c" is used as it is.
            const bool own = it.key().startsWith('_');
            QTest::newRow(qPrintable("C574 " + it.key()))
                << "VN48C574" << (own ? "vn48c574" + it.key() : it.key()) << it.value();
            QTest::newRow(qPrintable("RX574 " + it.key()))
                << "VN48RX574" << (own ? "vn48rx574" + it.key() : it.key()) << rx574;
        }
    }
    void c574FoldersHoldTheirChipsSections()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QStringList, functions);
        QStringList found;
        // Sections such as "config nvic" are left out. The suffix " function" has nine characters,
        // so "gpio function" is compared as "gpio".
        for (const QString &tag : TopLevelTags(ShippedFile(folder, file)))
            if (tag.endsWith(" function"))
                found << tag.chopped(9);
        // Equality also rules out sections that aren't in the list, so a second CAN or SDIO would
        // fail without a check of its own.
        QCOMPARE(found, functions);
    }

    void everyFamilyOfTheFirstGeneratorsHasItsFolder_data()
    {
        QTest::addColumn<int>("kind");
        // The kind's number is added to the row name so that kinds with the same family name still
        // get different rows.
        for (int kind : {CHIP_C512, CHIP_C516, CHIP_C697, CHIP_C536E, CHIP_C539, CHIP_V536E})
            QTest::newRow(qPrintable(GetFamilyName(kind) + QString::number(kind))) << kind;
    }
    void everyFamilyOfTheFirstGeneratorsHasItsFolder()
    {
        QFETCH(int, kind);
        const QString prefix = GetFamilyName(kind).toLower();
        // The two configuration files take the family name in lower case; the other three have the
        // same name in every folder.
        for (const QString &file : {prefix + "_fb_config.c", prefix + "_fb_config.h", QString("main.c"),
                                    QString("fb_instance.c"), QString("fb_instance.h")}) {
            QString text;
            // The templates are read through the function from TemplateFiles.h and from the
            // resource path, so this also shows that the files were built into the program.
            QVERIFY2(ReadTemplateText(":/srcode", kind, file, &text), qPrintable(file));
            QVERIFY(!text.isEmpty());
            // The text handed out must be free of carriage returns whatever the stored form is;
            // the raw read below shows that a stored file does have them.
            QVERIFY2(!text.contains('\r'), qPrintable(file));
        }
        // The group file templates are stored with CR LF; reading gives plain line feeds.
        QFile raw(":/srcode/" + GetFamilyName(kind) + "/fb_instance.c");
        // Opened without the Text flag, as that would turn CR LF into a line feed and hide what is
        // being checked.
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.readAll().contains("#include \"fb_instance.h\"\r\n"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below, after the full definition.
FORGE_TEST_CLASS(TestTemplateSources)
#include "tst_TemplateSources.moc"
