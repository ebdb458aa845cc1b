/*
 * Runs the Eclipse and IAR project writers and compares the project files they leave with expected
 * option values, file lists and links. The larger tests copy shipped templates into a temporary
 * folder, fill a ProjectModel, let CreateToolchainWriter write there and parse the result again.
 * The smaller ones call single EclipseWriter or IarWriter steps on short XML strings, where the
 * order of entries can be checked exactly. Several tests write a second or third time, because a
 * regeneration has to keep what is there and add nothing twice. The helpers in the unnamed
 * namespace turn a parsed document into plain string lists for these comparisons.
 */
#include "ProjectBuildHarness.h"
#include "TestRegistry.h"
#include "output/project/EclipseWriter.h"
#include "output/project/IarWriter.h"
#include "output/project/ProjectModel.h"
#include "output/project/ProjectXmlDocument.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixtures;
using namespace ProjectXml;

namespace {

// Option ids are looked up by these identifiers as a part of the id, since in a project file the
// id carries a further suffix, as in the ".1" and ".2" of the small documents below.
const QString Defs = "ilg.gnuarmeclipse.managedbuild.cross.option.c.compiler.defs";
const QString Includes = "ilg.gnuarmeclipse.managedbuild.cross.option.c.compiler.include.paths";
// The C and the C++ linker have separate options for the script, so a writer has to set both.
const QString Script = "ilg.gnuarmeclipse.managedbuild.cross.option.c.linker.scriptfile";
const QString CppScript = "ilg.gnuarmeclipse.managedbuild.cross.option.cpp.linker.scriptfile";

// The chip model shared with the other project tests: 1024 KB flash, letter G, crm and gpio as the
// needed drivers. Each call returns a new one, so a test may change its fields freely.
ProjectModel Model(const QString &toolchainDir = QString())
{
    return ProjectBuildHarness::ChipModel(toolchainDir);
}

// Returns the toolchain folder that goes into the model's toolchainDir. It lies below dir, which
// deletes its contents when it goes out of scope, so dir has to live as long as the test reads
// files.
QString Place(const QTemporaryDir &dir, const QString &toolchain)
{
    return ProjectBuildHarness::PlaceTemplates(dir.path(), toolchain);
}

// The values of every option whose id holds the identifier, option by option.
QList<QStringList> OptionValues(const QDomDocument &d, const QString &identifier)
{
    // One inner list per option, in the order the options are found, so a test sees Debug and
    // Release apart: {{"X"}, {"X"}} means both were set, {{"X", "X"}} that one option got the
    // value twice.
    QList<QStringList> all;
    for (const QDomElement &option : EclipseWriter::FindElementsWithAttribute(d.documentElement(), "option", "id", identifier)) {
        QStringList values;
        for (const QDomElement &v : Children(option, "listOptionValue"))
            values << v.attribute("value");
        all << values;
    }
    return all;
}

QStringList LinkNames(const QDomDocument &d)
{
    // Document order is kept because the tests compare positions too. A link without a name
    // element adds no entry.
    QStringList names;
    for (const QDomElement &name : AtPath(d.documentElement(), {"linkedResources", "link", "name"}))
        names << Text(name);
    return names;
}

QDomDocument Load(const QString &path)
{
    // QDomDocument is a handle on a shared tree, so the one returned stays valid after this local
    // wrapper is gone.
    ProjectXmlDocument document;
    document.Load(path);
    return document.Document();
}

QStringList GroupFiles(const QDomDocument &d, const QString &group)
{
    // Gives the full entries with their $PROJ_DIR$ part, not bare file names. A group that is
    // missing and a group without files both give an empty list, so a test that must tell them
    // apart also counts the groups.
    QStringList names;
    for (const QDomElement &g : Children(d.documentElement(), "group"))
        if (Text(FirstChild(g, "name")) == group)
            for (const QDomElement &f : AtPath(g, {"file", "name"}))
                names << Text(f);
    return names;
}

QStringList ConfigurationStates(const QDomDocument &d, const QString &option, int configuration)
{
    // The configuration is chosen by its position in the document, 0 being the first. This reaches
    // the second configuration, which GetIarOptionState does not report; value() gives a null
    // element for an index past the end.
    QStringList states;
    const QDomElement c = Children(d.documentElement(), "configuration").value(configuration);
    for (const QDomElement &o : AtPath(c, {"settings", "data", "option"}))
        if (Text(FirstChild(o, "name")) == option)
            for (const QDomElement &s : Children(o, "state"))
                states << Text(s);
    return states;
}

} // namespace

// The Eclipse and IAR writers on the shipped templates and on small documents, and the name that
// every writer which renames the template project gives it.
class TestEclipseIarWriters : public QObject
{
    Q_OBJECT
private slots:
    void eclipseProjectsOfBothKinds_data()
    {
        // The kind travels as an int, a type QTest columns take without registration, and is cast
        // back in the test. The expected script includes its quotation marks, which are part of
        // the stored value. The two kinds differ in where the script lies: below ldscripts for
        // VN48_IDE, beside the project for Eclipse_gcc.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("script");
        QTest::newRow("VN48_IDE") << int(ToolchainWriterKind::Vn48Ide) << "VN48_IDE"
                                  << "\"${workspace_loc:/${ProjName}}/ldscripts/VN48C536ExG_FLASH.ld\"";
        QTest::newRow("Eclipse_gcc") << int(ToolchainWriterKind::EclipseGcc) << "Eclipse_gcc"
                                     << "\"${workspace_loc:/${ProjName}}/VN48C536ExG_FLASH.ld\"";
    }
    void eclipseProjectsOfBothKinds()
    {
        // One project goes through four writes: a new project, a regeneration, a repeat that must
        // match byte for byte, and a removal of the include paths added at the start. Each stage
        // builds on the files left by the one before, so their order matters.
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(QString, script);
        QTemporaryDir dir;
        const QString tc = Place(dir, folder);
        // Settings of another chip, with a board line and an unrelated key. The file is written
        // for both kinds, so the test also shows that the Eclipse_gcc writer leaves it alone.
        QVERIFY(WriteText(tc + "/preferences.ini", "chipSeries=VN48C539\nchipTarget=VN48C539VGT7\nboard=evb\n"
                                                   "chipSizeType=G\nother=1\n"));
        ProjectModel m = Model(tc);
        m.freshProject = true;
        // The two paths differ in their slashes on purpose: both count from the toolchain folder,
        // and both have to come out in the same form.
        m.includePathsToAdd = QStringList{"../../middlewares/freertos/source/include", "..\\..\\inc"};
        m.projectFileGroups = {{"user", {{"freertos_app.c", "..\\src\\freertos_app.c"}}}};
        QStringList diagnostics;
        QVERIFY2(CreateToolchainWriter(ToolchainWriterKind(kind))->Write(m, &diagnostics), qPrintable(diagnostics.join("\n")));
        QDomDocument cproject = Load(tc + "/.cproject");
        // Debug and Release alike.
        QCOMPARE(OptionValues(cproject, Defs),
                 QList<QStringList>({{"VN48C536ERGT7", "USE_STDPERIPH_DRIVER"}, {"VN48C536ERGT7", "USE_STDPERIPH_DRIVER"}}));
        for (const QString &id : {Script, CppScript})
            QCOMPARE(OptionValues(cproject, id), QList<QStringList>({{script}, {script}}));
        // The first three are the template's own. The added ones get one more "../", forward
        // slashes and quotation marks: ..\..\inc becomes "../../../inc".
        const QStringList includes = {"\"../../inc\"", "\"../../../libraries/drivers/inc\"",
                                      "\"../../../libraries/cmsis/cm4/device_support\"",
                                      "\"../../../middlewares/freertos/source/include\"", "\"../../../inc\""};
        QCOMPARE(OptionValues(cproject, Includes), QList<QStringList>({includes, includes}));
        // Two paths were added at the end, so the sibling before the last child is the first of
        // them. It must carry builtIn="false" like an entry of the user's.
        const QDomElement added = EclipseWriter::FindElementsWithAttribute(cproject.documentElement(), "option", "id", Includes)
                                      .first().lastChildElement().previousSiblingElement();
        QCOMPARE(added.attribute("builtIn"), QString("false"));
        // For VN48_IDE the series and the target follow the model, the board line of the former
        // chip goes and the unknown key stays. The size type is G before and after.
        const QString preferences = ReadText(tc + "/preferences.ini");
        if (folder == "VN48_IDE")
            QCOMPARE(preferences, QString("chipSeries=VN48C536E\nchipTarget=VN48C536ERGT7\nchipSizeType=G\nother=1\n"));
        else
            QVERIFY(preferences.contains("board=evb"));
        const QDomDocument project = Load(tc + "/.project");
        QCOMPARE(Text(FirstChild(project.documentElement(), "name")), QString("Demo"));
        // Of the template's driver links, those of the two modules in usedDriverModules remain.
        QCOMPARE(LinkNames(project).filter("firmware/"),
                 QStringList({"firmware/vn48c536e_539_crm.c", "firmware/vn48c536e_539_gpio.c"}));
        // A file group's link goes to the end, named group/file. Its location turns the leading
        // ".." into PARENT-1 and the backslashes into slashes.
        const QDomElement app = AtPath(project.documentElement(), {"linkedResources", "link"}).last();
        QCOMPARE(Text(FirstChild(app, "name")), QString("user/freertos_app.c"));
        QCOMPARE(Text(FirstChild(app, "locationURI")), QString("PARENT-1-PROJECT_LOC/src/freertos_app.c"));

        // Regenerated: nothing is added twice, and once more changes no byte.
        m.freshProject = false;
        // The paths in the model are still in their short form, so the writer has to recognise
        // them in the longer form it stored, or the list would grow from five entries to seven.
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind(kind))->Write(m, nullptr));
        QCOMPARE(OptionValues(Load(tc + "/.cproject"), Includes), QList<QStringList>({includes, includes}));
        // Taken after the first regeneration, not after the new project, so the comparison is
        // between two runs of the same kind. ReadText maps each byte to one character, so equal
        // strings mean equal bytes.
        const QString cprojectText = ReadText(tc + "/.cproject"), projectText = ReadText(tc + "/.project");
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind(kind))->Write(m, nullptr));
        QCOMPARE(ReadText(tc + "/.cproject"), cprojectText);
        QCOMPARE(ReadText(tc + "/.project"), projectText);
        // A path this writer wrote is found again to be removed.
        m.includePathsToRemove = m.includePathsToAdd;
        // Cleared because a path in both lists would be asked to go and to come in the same run.
        // Afterwards the template's three paths are left.
        m.includePathsToAdd.clear();
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind(kind))->Write(m, nullptr));
        QCOMPARE(OptionValues(Load(tc + "/.cproject"), Includes).first(), includes.mid(0, 3));
    }

    void optionsOfTwoConfigurationsAndValuesOfOtherChips()
    {
        // Two configurations with different contents: the defines exist only in Debug, and the
        // include lists differ, a, b, c against z.
        QDomDocument d;
        d.setContent(QString("<cproject><storageModule><c name='Debug'>"
                             "<option id='%1.1'><listOptionValue value='VN48C539VGT7'/><listOptionValue value='X'/></option>"
                             "<option id='%2.1'><listOptionValue value='a'/><listOptionValue value='b'/><listOptionValue value='c'/></option>"
                             "</c><c name='Release'><option id='%2.2'><listOptionValue value='z'/></option></c>"
                             "</storageModule></cproject>").arg(Defs, Includes));
        // The listed chip is a VN48C539 while the series passed is VN48C536E, so no value matches
        // and the list has to stay as it was, X included.
        EclipseWriter::SetEclipseOptionValue(d, Defs, "VN48C536ERGT7", "VN48C536E");
        QCOMPARE(OptionValues(d, Defs), QList<QStringList>({{"VN48C539VGT7", "X"}}));
        ProjectModel m = Model();
        // a and b are neighbours, so a removal that skips the entry after a deleted one would
        // leave b behind. The backslash in d\e shows the conversion: it is stored as "../d/e" in
        // quotation marks.
        m.includePathsToRemove = QStringList{"a", "b"};
        m.includePathsToAdd = QStringList{"c", "d\\e"};
        EclipseWriter::UpdateEclipseIncludePaths(d, m);
        // c is there in the first option: counted present for the second as well.
        QCOMPARE(OptionValues(d, Includes), QList<QStringList>({{"c", "\"../d/e\""}, {"z", "\"../d/e\""}}));
    }

    void linksOfANewAndOfARegeneratedProject()
    {
        // Every link starts with the location "x", so a link the writer made anew can be told from
        // one it kept.
        auto link = [](const QString &name) { return "<link><name>" + name + "</name><type>1</type><locationURI>x</locationURI></link>"; };
        const QString xml = "<projectDescription><linkedResources>" + link("user/main.c") + link("user/freertos_app.c")
                            + link("middlewares/freertos_app.c") + link("firmware/vn48c536e_539_usart.c")
                            + link("firmware/vn48c536e_539_gpio.c") + link("user/rtc.c") + "<link><type>1</type></link>"
                            + "</linkedResources></projectDescription>";
        // The document mixes user files, a generated file listed under two groups, a driver that
        // is needed, one that is not, and a link without a name, which the steps have to pass
        // over.
        ProjectModel m = Model();
        m.generatedFileNames = QStringList{"freertos_app.c"};
        QDomDocument fresh;
        fresh.setContent(xml);
        // Pruning drops usart, which is not needed, and rtc.c, whose name is a module of
        // driverModuleNames. The second step drops freertos_app.c under both user and middlewares,
        // since the file name decides and not the group.
        EclipseWriter::PruneEclipseDriverLinks(fresh, m);
        EclipseWriter::RemoveGeneratedFileLinks(fresh, m);
        // rtc.c is a driver module of the pack that this design does not use.
        QCOMPARE(LinkNames(fresh), QStringList({"user/main.c", "firmware/vn48c536e_539_gpio.c"}));

        // The same starting text again, but with rtc now a known and needed module. Only the
        // relinking runs, so both freertos_app.c links stay; usart goes, and rtc.c stays because
        // the design needs it.
        m.allDriverModules << "rtc";
        m.usedDriverModules = QStringList{"vn48c536e_539_gpio", "rtc"};
        QDomDocument again;
        again.setContent(xml);
        EclipseWriter::RelinkEclipseDriverFiles(again, m);
        // The needed drivers keep their places, their links made anew.
        QCOMPARE(LinkNames(again), QStringList({"user/main.c", "user/freertos_app.c", "middlewares/freertos_app.c",
                                                "firmware/vn48c536e_539_gpio.c", "user/rtc.c"}));
        // Positions 3 and 4 are gpio and rtc.c, as in the list of names above. Their "x" is
        // replaced: a family driver points into the pack's drivers two levels up, the bare rtc
        // module into the project's src one level up.
        const QList<QDomElement> links = AtPath(again.documentElement(), {"linkedResources", "link"});
        QCOMPARE(Text(FirstChild(links.at(3), "locationURI")),
                 QString("PARENT-2-PROJECT_LOC/libraries/drivers/src/vn48c536e_539_gpio.c"));
        QCOMPARE(Text(FirstChild(links.at(4), "locationURI")), QString("PARENT-1-PROJECT_LOC/src/rtc.c"));

        // A project without linkedResources must not gain an empty one. An indent of -1 prints
        // without added white space, so the text can be compared directly.
        QDomDocument none;
        none.setContent(QString("<projectDescription><name>p</name></projectDescription>"));
        EclipseWriter::RelinkEclipseDriverFiles(none, m);
        QCOMPARE(none.toString(-1), QString("<projectDescription><name>p</name></projectDescription>"));
    }

    // A design of per-peripheral files, RTC among them, generated into a new project and then again:
    // the second run moves no entry, and files the user added to the project stay where they were,
    // also when a name holds a driver module's ("rtc" in fb_rtc.c and in rtc_log.c) or ends with a
    // generated file's (old_fb_usart.c).
    void aRegenerationMovesNoEntry_data()
    {
        // One body serves both formats; the flag selects the XML, the path style and the writer's
        // steps.
        QTest::addColumn<bool>("iar");
        QTest::newRow("Eclipse links") << false;
        QTest::newRow("IAR groups") << true;
    }
    void aRegenerationMovesNoEntry()
    {
        QFETCH(bool, iar);
        ProjectModel m = Model();
        m.allDriverModules << "rtc";
        m.usedDriverModules = QStringList{"vn48c536e_539_crm", "vn48c536e_539_gpio", "rtc"};
        // fb_rtc.c and fb_ertc.c both hold "rtc" and fb_usart.c holds "usart", an unneeded driver
        // of the template. Matching by a part of the name would remove or move them.
        const QStringList generated = {"fb_system.c", "fb_rtc.c", "fb_usart.c", "fb_ertc.c"};
        m.generatedFileNames = generated;
        ProjectFileGroup user{"user", {}};
        // The paths are spelled as each format takes them: backslashes for IAR, forward slashes
        // for Eclipse.
        for (const QString &file : generated)
            user.files << ProjectFile{file, iar ? "..\\src\\" + file : "../src/" + file};
        m.projectFileGroups = {user};

        // The template lists the family's drivers; the user's own file is added after the first run.
        const QStringList drivers = {"vn48c536e_539_crm", "vn48c536e_539_gpio", "vn48c536e_539_usart"};
        QString xml;
        QString userFile;
        if (iar) {
            auto file = [](const QString &path) { return "<file><name>$PROJ_DIR$\\" + path + "</name></file>"; };
            QString firmware;
            for (const QString &d : drivers)
                firmware += file("..\\..\\libraries\\drivers\\src\\" + d + ".c");
            xml = "<project><group><name>user</name>" + file("..\\src\\main.c") + file("..\\src\\rtc.c")
                  + "</group><group><name>firmware</name>" + firmware + "</group></project>";
            // Kept as text to be put in after the first run, since the user can add files only to
            // a project that exists.
            userFile = "<file><name>$PROJ_DIR$\\..\\src\\rtc_log.c</name></file>"
                       "<file><name>$PROJ_DIR$\\..\\src\\old_fb_usart.c</name></file>";
        } else {
            // As the writer links them: a driver's link is made anew at a regeneration.
            auto link = [](const QString &name, const QString &location) {
                return "<link><name>" + name + "</name><type>1</type><locationURI>" + location
                       + "</locationURI></link>";
            };
            QString firmware;
            for (const QString &d : drivers)
                firmware += link("firmware/" + d + ".c", "PARENT-2-PROJECT_LOC/libraries/drivers/src/" + d + ".c");
            xml = "<projectDescription><linkedResources>" + link("user/main.c", "PARENT-1-PROJECT_LOC/src/main.c")
                  + link("user/rtc.c", "PARENT-1-PROJECT_LOC/src/rtc.c") + firmware
                  + "</linkedResources></projectDescription>";
            userFile = link("user/rtc_log.c", "PARENT-1-PROJECT_LOC/src/rtc_log.c")
                       + link("user/old_fb_usart.c", "PARENT-1-PROJECT_LOC/src/old_fb_usart.c");
        }
        // The steps run in a fixed order: drivers first, then the generated files that are no
        // longer wanted, then the model's file groups. A new project prunes the template's
        // drivers, a regeneration rebuilds them; the other two steps are the same.
        auto run = [&](QDomDocument &d, bool fresh) {
            if (iar) {
                fresh ? IarWriter::PruneIarDriverFiles(d, m) : IarWriter::RebuildIarDriverGroups(d, m);
                IarWriter::RemoveIarGeneratedFiles(d, m);
                IarWriter::AddIarFileGroups(d, m);
            } else {
                fresh ? EclipseWriter::PruneEclipseDriverLinks(d, m) : EclipseWriter::RelinkEclipseDriverFiles(d, m);
                EclipseWriter::RemoveGeneratedFileLinks(d, m);
                EclipseWriter::AddEclipseFileGroupLinks(d, m);
            }
        };
        QDomDocument first;
        first.setContent(xml);
        run(first, true);
        // The user's files go after main.c.
        QString edited = first.toString(-1);
        // The tail of main.c's entry up to its closing tag, so the text put behind it becomes the
        // next sibling. This relies on the print without white space; with indentation the tags
        // would not touch.
        const QString mainEntry = iar ? "$PROJ_DIR$\\..\\src\\main.c</name></file>"
                                      : "PARENT-1-PROJECT_LOC/src/main.c</locationURI></link>";
        // replace() does nothing when the text is not found, and the test would then pass without
        // the user's files in it.
        QVERIFY(edited.contains(mainEntry));
        edited.replace(mainEntry, mainEntry + userFile);
        QDomDocument again;
        again.setContent(edited);
        run(again, false);
        // The expected text is the edited document parsed and printed the same way, so the two can
        // differ only in their entries and order, not in formatting.
        QCOMPARE(again.toString(2), [&] {
            QDomDocument expected;
            expected.setContent(edited);
            return expected.toString(2);
        }());
    }

    void linkLocations_data()
    {
        // The number after PARENT is the count of leading ".." parts: ..\src gives 1,
        // ../../middlewares gives 2, and a path without any starts at PROJECT_LOC.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("location");
        QTest::newRow("project source") << "..\\src\\freertos_app.c" << "PARENT-1-PROJECT_LOC/src/freertos_app.c";
        QTest::newRow("middleware") << "../../middlewares/freertos/source/tasks.c"
                                    << "PARENT-2-PROJECT_LOC/middlewares/freertos/source/tasks.c";
        QTest::newRow("inside the toolchain folder") << "board\\leds.c" << "PROJECT_LOC/board/leds.c";
    }
    void linkLocations()
    {
        QFETCH(QString, path);
        QTEST(EclipseWriter::LinkLocation(path), "location");
    }

    void iarRewrites_data()
    {
        // Each row names the rewrite to call, the model's series, the stored text and the text
        // expected. The model's device stays VN48C536ERGT7 throughout, even with the other series.
        QTest::addColumn<QString>("rewrite");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Only the letter for the flash size changes, from E to G as in the model's flashLetter;
        // the folders before it are kept.
        QTest::newRow("device description") << "ddf" << "VN48C536E" << "$TOOLKIT_DIR$\\config\\VarnexSemi\\VN48C536ExE.ddf"
                                            << "$TOOLKIT_DIR$\\config\\VarnexSemi\\VN48C536ExG.ddf";
        // The device takes the place of the last folder and of the part after "Flash" in the file
        // name, while the family folder FAM stays.
        QTest::newRow("flash loader") << "board" << "VN48C536E" << "$TOOLKIT_DIR$\\VarnexSemi\\FAM\\OLD\\FlashOLD.board"
                                      << "$TOOLKIT_DIR$\\VarnexSemi\\FAM\\VN48C536ERGT7\\FlashVN48C536ERGT7.board";
        // The three chip rows show that the series decides about the dash. VN48C536E needs " -"
        // before the old name and keeps it; without it the text is left untouched. VN48C512 is
        // written without a dash, even where the old text had one.
        QTest::newRow("chip, dashed") << "chip" << "VN48C536E" << "OLD_v2\tVarnexSemi -OLD"
                                      << "VN48C536ERGT7_v2\tVarnexSemi -VN48C536ERGT7";
        QTest::newRow("chip, dashed series without the dash") << "chip" << "VN48C536E" << "OLD_v2\tVarnexSemi OLD"
                                                              << "OLD_v2\tVarnexSemi OLD";
        QTest::newRow("chip, plain series") << "chip" << "VN48C512" << "OLD_v2\tVarnexSemi -OLD"
                                            << "VN48C536ERGT7_v2\tVarnexSemi VN48C536ERGT7";
    }
    void iarRewrites()
    {
        QFETCH(QString, rewrite);
        QFETCH(QString, series);
        QFETCH(QString, before);
        ProjectModel m = Model();
        m.seriesName = series;
        // The rewrites change the string in place, so they work on a copy of the fetched value.
        QString text = before;
        if (rewrite == "ddf")
            IarWriter::PatchIarDeviceDescriptionPath(text, m);
        else if (rewrite == "board")
            IarWriter::PatchIarFlashLoaderPath(text, m);
        else
            IarWriter::PatchIarChipSelection(text, m);
        QTEST(text, "after");
    }

    void iarOptionsNamesAndIncludeFolders()
    {
        // Debug and Release get the same contents, so a difference between them afterwards comes
        // from the calls. The include list holds two project paths, an empty state and a toolkit
        // path.
        auto configuration = [](const QString &name) {
            return "<configuration><name>" + name + "</name><settings><name>ICCARM</name><data>"
                   "<option><name>CCDefines</name><state>old</state></option>"
                   "<option><name>CCIncludePath2</name><state>$PROJ_DIR$\\a</state><state>$PROJ_DIR$\\b</state><state/>"
                   "<state>$TOOLKIT_DIR$\\inc</state></option>"
                   "<option><name>Empty</name><state/></option></data></settings></configuration>";
        };
        QDomDocument d;
        d.setContent("<project>" + configuration("Debug") + configuration("Release") + "</project>");
        // This setter and the renaming below change the first configuration and leave the second,
        // as the checks on CCDefines and the names show.
        QVERIFY(IarWriter::SetIarOptionState(d, "CCDefines", "new"));
        IarWriter::SetIarConfigurationName(d, "Demo");
        QCOMPARE(IarWriter::GetIarOptionState(d, "Empty"), QString());
        // True means that the option was found. A state without text stays empty all the same, and
        // an option that does not exist gives false.
        QVERIFY(IarWriter::SetIarOptionState(d, "Empty", "x"));
        QCOMPARE(IarWriter::GetIarOptionState(d, "Empty"), QString());
        QVERIFY(!IarWriter::SetIarOptionState(d, "Missing", "x"));
        ProjectModel m = Model();
        // Traced through the list a, b, empty, toolkit inc: b is removed, the empty state goes
        // with it, a is already there and is not added again, and c joins at the end. Unlike the
        // setter, this changes both configurations.
        m.includePathsToRemove = QStringList{"b"};
        m.includePathsToAdd = QStringList{"c", "a"};
        IarWriter::UpdateIarIncludePaths(d, m);
        for (int c = 0; c < 2; ++c)
            QCOMPARE(ConfigurationStates(d, "CCIncludePath2", c),
                     QStringList({"$PROJ_DIR$\\a", "$TOOLKIT_DIR$\\inc", "$PROJ_DIR$\\c"}));
        QCOMPARE(ConfigurationStates(d, "CCDefines", 0), QStringList{"new"});
        QCOMPARE(ConfigurationStates(d, "CCDefines", 1), QStringList{"old"});
        const QList<QDomElement> configurations = Children(d.documentElement(), "configuration");
        QCOMPARE(Text(FirstChild(configurations.at(0), "name")), QString("Demo"));
        QCOMPARE(Text(FirstChild(configurations.at(1), "name")), QString("Release"));
    }

    void iarGroups()
    {
        // An unneeded driver in each of two groups, and a group whose single file is a generated
        // one.
        QDomDocument d;
        d.setContent(QString("<project><group><name>user</name><file><name>$PROJ_DIR$\\..\\src\\main.c</name></file>"
                             "<file><name>$PROJ_DIR$\\..\\src\\vn48c536e_539_usart.c</name></file></group>"
                             "<group><name>firmware</name><file><name>$PROJ_DIR$\\..\\..\\libraries\\drivers\\src\\vn48c536e_539_tmr.c</name></file></group>"
                             "<group><name>gen</name><file><name>$PROJ_DIR$\\..\\src\\fb_usart.c</name></file></group></project>"));
        ProjectModel m = Model();
        // The two needed modules go to different groups: the family driver gpio to firmware, from
        // the pack's drivers, and the bare rtc to user, from the project's src.
        m.usedDriverModules = QStringList{"vn48c536e_539_gpio", "rtc"};
        m.generatedFileNames = QStringList{"fb_usart.c"};
        const ProjectFileGroup rtos = {"middlewares/freertos", {{"tasks.c", "..\\..\\middlewares\\freertos\\source\\tasks.c"}}};
        m.projectFileGroups = {rtos};
        IarWriter::RebuildIarDriverGroups(d, m);
        IarWriter::RemoveIarGeneratedFiles(d, m);
        IarWriter::AddIarFileGroups(d, m);
        QCOMPARE(GroupFiles(d, "user"), QStringList({"$PROJ_DIR$\\..\\src\\main.c", "$PROJ_DIR$\\..\\src\\rtc.c"}));
        QCOMPARE(GroupFiles(d, "firmware"), QStringList{"$PROJ_DIR$\\..\\..\\libraries\\drivers\\src\\vn48c536e_539_gpio.c"});
        // The list would also be empty for a group left without files; the count of three (user,
        // firmware, middlewares/freertos) shows that gen itself is gone.
        QVERIFY(GroupFiles(d, "gen").isEmpty());
        QCOMPARE(Children(d.documentElement(), "group").size(), 3);
        QCOMPARE(GroupFiles(d, "middlewares/freertos"),
                 QStringList{"$PROJ_DIR$\\..\\..\\middlewares\\freertos\\source\\tasks.c"});
        // Again with one more file: only the new name joins.
        m.projectFileGroups.first().files << ProjectFile{"list.c", "..\\..\\middlewares\\freertos\\source\\list.c"};
        IarWriter::AddIarFileGroups(d, m);
        QCOMPARE(GroupFiles(d, "middlewares/freertos"),
                 QStringList({"$PROJ_DIR$\\..\\..\\middlewares\\freertos\\source\\tasks.c",
                              "$PROJ_DIR$\\..\\..\\middlewares\\freertos\\source\\list.c"}));
        // A name that ends a listed one still joins (lwIP lists altcp_tcp.c beside tcp.c).
        m.projectFileGroups << ProjectFileGroup{"middlewares/lwip", {{"altcp_tcp.c", "..\\..\\lwip\\core\\altcp_tcp.c"}}};
        IarWriter::AddIarFileGroups(d, m);
        m.projectFileGroups.last().files << ProjectFile{"tcp.c", "..\\..\\lwip\\core\\tcp.c"};
        // tcp.c is the ending of altcp_tcp.c, so a check by ending alone would take it for listed.
        // The call is made twice to show that neither file is then added again.
        IarWriter::AddIarFileGroups(d, m);
        IarWriter::AddIarFileGroups(d, m);
        QCOMPARE(GroupFiles(d, "middlewares/lwip"), QStringList({"$PROJ_DIR$\\..\\..\\lwip\\core\\altcp_tcp.c",
                                                                  "$PROJ_DIR$\\..\\..\\lwip\\core\\tcp.c"}));
    }

    void iarProjectOnTheShippedTemplates()
    {
        QTemporaryDir dir;
        const QString tc = Place(dir, "IAR_V9.3");
        ProjectModel m = Model(tc);
        // The device has a dash and the symbol an underscore, so the checks below show which of
        // the two each option takes.
        m.device = "VN48C536E-RGT7";
        m.deviceSymbol = "VN48C536E_RGT7";
        m.freshProject = true;
        QStringList diagnostics;
        QVERIFY2(CreateToolchainWriter(ToolchainWriterKind::Iar)->Write(m, &diagnostics), qPrintable(diagnostics.join("\n")));
        // The template files are renamed, not copied: no template.* is left beside them. The
        // linker file is not among them either; the writer only names it in the option checked
        // below.
        QCOMPARE(QDir(tc).entryList(QDir::Files), QStringList({"Demo.ewd", "Demo.ewp", "Demo.ewt", "Demo.eww"}));
        const QDomDocument ewp = Load(tc + "/Demo.ewp");
        QCOMPARE(IarWriter::GetIarOptionState(ewp, "IlinkIcfFile"), QString("$PROJ_DIR$\\VN48C536ExG.icf"));
        QCOMPARE(IarWriter::GetIarOptionState(ewp, "BuildFilesPath"), QString("Demo\\"));
        QCOMPARE(IarWriter::GetIarOptionState(ewp, "CCDefines"), QString("VN48C536E_RGT7"));
        // The define is set in the first configuration alone; the second still names the
        // template's chip.
        QCOMPARE(ConfigurationStates(ewp, "CCDefines", 1).first(), QString("VN48C536EVGT7"));
        QCOMPARE(IarWriter::GetIarOptionState(ewp, "OGChipSelectEditMenu"),
                 QString("VN48C536E-RGT7_v2\tVarnexSemi -VN48C536E-RGT7"));
        QCOMPARE(GroupFiles(ewp, "firmware"),
                 QStringList({"$PROJ_DIR$\\..\\..\\libraries\\drivers\\src\\vn48c536e_539_crm.c",
                              "$PROJ_DIR$\\..\\..\\libraries\\drivers\\src\\vn48c536e_539_gpio.c"}));
        const QDomDocument ewd = Load(tc + "/Demo.ewd");
        QVERIFY(IarWriter::GetIarOptionState(ewd, "MemFile").endsWith("\\VarnexSemi\\VN48C536ExG.ddf"));
        // The flash loader's folder and file name take the device with its dash, while the device
        // description above goes by series and flash letter.
        QVERIFY(IarWriter::GetIarOptionState(ewd, "FlashLoadersV3")
                    .endsWith("\\VarnexSemi\\VN48C536E\\VN48C536E-RGT7\\FlashVN48C536E-RGT7.board"));
        QVERIFY(ReadText(tc + "/Demo.eww").contains("$PROJ_DIR$\\Demo.ewp"));
    }

    // IAR 6.10: the .ewp directly in the project's "project" folder, the chip with its "-".
    void iar610EditsTheChipOnly()
    {
        QTemporaryDir dir;
        // The folder is given with its trailing slash, so file names are appended to it directly
        // here and below.
        const QString folder = dir.filePath("project/");
        QVERIFY(WriteText(folder + "template.ewp", ReadText(ProjectBuildHarness::ShippedTemplates() + "/IAR_V7.4/template.ewp")));
        ProjectModel m = Model(folder);
        m.device = "VN48C536E-RGT7";
        m.deviceSymbol = "VN48C536E_RGT7";
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind::Iar610)->Write(m, nullptr));
        const QDomDocument ewp = Load(folder + "Demo.ewp");
        // This kind writes the device with its dash where the later IAR kind writes the symbol.
        // The GFPUDeviceSlave check shows the template's chip still in place there.
        QCOMPARE(IarWriter::GetIarOptionState(ewp, "CCDefines"), QString("VN48C536E-RGT7"));
        QCOMPARE(IarWriter::GetIarOptionState(ewp, "IlinkIcfFile"),
                 QString("$TOOLKIT_DIR$\\config\\linker\\VarnexSemi\\VN48C536ExG.icf"));
        QCOMPARE(IarWriter::GetIarOptionState(ewp, "GFPUDeviceSlave"), QString("VN48C536EVGT7_v2\tVarnexSemi -VN48C536EVGT7"));
        // The template's whole driver list, the family's 25 drivers.
        QCOMPARE(GroupFiles(ewp, "firmware").size(), 25);
    }

    // "P" in files stands for the project's name.
    void theTemplateProjectTakesTheProjectsName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("toolchain");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        const QStringList iar = {"P.ewd", "P.ewp", "P.ewt", "P.eww"};
        // The three later IAR toolchains share one writer kind and differ in their template
        // folder, so the folder name identifies a row as well as the kind.
        const struct {
            ToolchainWriterKind kind;
            const char *toolchain;
            QStringList files;
        } writers[] = {
            {ToolchainWriterKind::Vn48Ide, "VN48_IDE", {".cproject", ".project", "preferences.ini"}},
            {ToolchainWriterKind::EclipseGcc, "Eclipse_gcc", {".cproject", ".project"}},
            {ToolchainWriterKind::KeilMdk4, "MDK_V4", {"P.uvopt", "P.uvproj"}},
            {ToolchainWriterKind::KeilMdk5, "MDK_V5", {"P.uvoptx", "P.uvprojx"}},
            {ToolchainWriterKind::Iar, "IAR_V7.4", iar},
            {ToolchainWriterKind::Iar, "IAR_V8.2", iar},
            {ToolchainWriterKind::Iar, "IAR_V9.3", iar},
            {ToolchainWriterKind::Iar610, "IAR_V6.10", {"P.ewp"}},
        };
        // The names are picked against the word being replaced: mytemplate contains it, temp and
        // plate are pieces of it, a and e are letters in it. A careless replacement, or one
        // repeated on a regeneration, would damage the text for one of them.
        for (const auto &writer : writers)
            for (const char *name : {"Demo", "mytemplate", "temp", "plate", "a", "e"})
                QTest::addRow("%s %s", writer.toolchain, name) << int(writer.kind) << writer.toolchain << writer.files << name;
    }
    void theTemplateProjectTakesTheProjectsName()
    {
        QFETCH(int, kind);
        QFETCH(QString, toolchain);
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // IAR 6.10 takes its project from the "project" folder itself.
        const bool iar610 = toolchain == "IAR_V6.10";
        const QString tc = iar610 ? dir.filePath("project") : Place(dir, toolchain);
        if (iar610)
            QVERIFY(WriteText(tc + "/template.ewp", ReadText(ProjectBuildHarness::ShippedTemplates() + "/IAR_V7.4/template.ewp")));
        // Anchored to the start and to "P.", so .project and preferences.ini are not touched. Both
        // lists are sorted the same way, so the comparison does not depend on the order in which
        // the folder is listed.
        files.replaceInStrings(QRegularExpression("^P\\."), name + ".");
        files.sort();
        ProjectModel m = Model(tc);
        m.projectName = name;
        QMap<QString, QString> regenerated;
        // Run 0 creates the project, run 1 regenerates it and run 2 has to repeat run 1 exactly.
        // Run 1 is not compared with run 0, as a new project and a regenerated one may differ in
        // their text.
        for (int run = 0; run < 3; ++run) {
            m.freshProject = run == 0;
            QStringList diagnostics;
            QVERIFY2(CreateToolchainWriter(ToolchainWriterKind(kind))->Write(m, &diagnostics),
                     qPrintable(diagnostics.join("\n")));
            QStringList onDisk = QDir(tc).entryList(QDir::Files | QDir::Hidden);
            onDisk.sort();
            QCOMPARE(onDisk, files);
            for (const QString &file : onDisk) {
                QString text = ReadText(tc + "/" + file);
                if (run == 2)
                    QCOMPARE(text, regenerated.value(file));
                regenerated[file] = text;
                // The only "template" left in a project file is one of the name's own (the IDE's
                // settings are none and keep their comment).
                if (file == "preferences.ini")
                    continue;
                // For mytemplate the name itself holds the word, so its occurrences are taken out
                // first; what is then left of "template" in any case of letters is a place the
                // writer missed.
                if (name.contains("template"))
                    text.remove(name);
                QVERIFY2(!text.contains("template", Qt::CaseInsensitive), qPrintable(file));
            }
            // The output folder has to be renamed in both configurations, not just in the first,
            // which is the one GetIarOptionState would show.
            if (toolchain.startsWith("IAR")) {
                const QDomDocument ewp = Load(tc + "/" + name + ".ewp");
                for (int configuration : {0, 1})
                    QCOMPARE(ConfigurationStates(ewp, "BuildFilesPath", configuration), QStringList{name + "\\"});
            }
            // The workspace refers to the project by file name, so it has to follow the renaming.
            // The 6.10 kind has no workspace file here.
            if (toolchain.startsWith("IAR") && !iar610)
                QCOMPARE(Text(FirstAtPath(Load(tc + "/" + name + ".eww").documentElement(), {"project", "path"})),
                         "$PROJ_DIR$\\" + name + ".ewp");
            if (files.contains(".project"))
                QCOMPARE(Text(FirstChild(Load(tc + "/.project").documentElement(), "name")), name);
        }
    }

    void aFlashSizeOfNoneTouchesNoFile_data()
    {
        // An IAR and an Eclipse writer, as the first renames its files and the second edits them
        // in place.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::newRow("IAR") << int(ToolchainWriterKind::Iar) << "IAR_V8.2";
        QTest::newRow("Eclipse") << int(ToolchainWriterKind::Vn48Ide) << "VN48_IDE";
    }
    void aFlashSizeOfNoneTouchesNoFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString tc = Place(dir, folder);
        // The listing would show a renamed, added or removed file. The text of .cproject covers an
        // edit in place for the Eclipse row; in the IAR row there is no such file and both reads
        // give an empty string.
        const QStringList before = QDir(tc).entryList(QDir::Files | QDir::Hidden);
        const QString cproject = ReadText(tc + "/.cproject");
        ProjectModel m = Model(tc);
        // A size of 0 KB belongs to no usable chip, so Write has to return false before it changes
        // the folder; a half-written project would otherwise be left behind.
        m.pidFlashKb = 0;
        QVERIFY(!CreateToolchainWriter(ToolchainWriterKind(kind))->Write(m, nullptr));
        QCOMPARE(QDir(tc).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(ReadText(tc + "/.cproject"), cproject);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the generated moc source has to be
// included after it, as the next line does; without it the test slots would not link.
FORGE_TEST_CLASS(TestEclipseIarWriters)
#include "tst_EclipseIarWriters.moc"
