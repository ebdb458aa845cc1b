/*
 * Checks how Makefile and CMake project files are rebuilt, in two ways: the Update functions edit
 * strings in memory, and the complete writers run on shipped templates copied into a temporary
 * folder. Model supplies a common device and project, which the tests vary through used drivers,
 * file groups and include paths before the call. Several tests feed a writer its own output, which
 * has to come back unchanged. The failure tests compare the file with its earlier text and check
 * the diagnostics.
 */
#include "ProjectBuildHarness.h"
#include "TestRegistry.h"
#include "output/project/CMakeWriter.h"
#include "output/project/MakefileWriter.h"
#include "output/project/ProjectModel.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixtures;

namespace {

// VN48C536EVGT7 (letter G), project Blinky, gpio and crm needed.
ProjectModel Model(const QString &folder = QString())
{
    // The chip data come from the harness, and just the project's names are set here. The empty
    // default folder is enough for the Update functions, which edit a string; a test that calls
    // Write passes the folder that holds the files.
    ProjectModel m = ProjectBuildHarness::ChipModel();
    m.projectFolder = folder;
    m.projectName = "Blinky";
    m.deviceSymbol = "VN48C536EVGT7";
    m.linkerName = "VN48C536ExG_FLASH.ld";
    return m;
}

// The paths mix backslashes and slashes, and both must come out with slashes. They start two
// levels below the root: ..\src\fb_usart.c becomes project/src/fb_usart.c, and ..\..\middlewares
// in the groups below becomes middlewares.
const QList<ProjectFileGroup> UserGroup = {{"user",
                                            {{"fb_usart.c", "..\\src\\fb_usart.c"},
                                             {"vn48c536e_539_int.c", "..\\src\\vn48c536e_539_int.c"},
                                             {"vn48c536e_539_fb_config.c", "../src/vn48c536e_539_fb_config.c"}}}};
// The group's name decides the CMake names: middlewares/freertos gives the list FreeRTOS_Src and
// the library FreeRTOS, middlewares/usbd_driver gives USBD_Driver_Src and USBD_Driver.
const ProjectFileGroup FreeRtosGroup = {"middlewares/freertos",
                                        {{"tasks.c", "..\\..\\middlewares\\freertos\\source\\tasks.c"},
                                         {"port.c", "../../middlewares/freertos/source/portable/GCC/ARM_CM4F/port.c"}}};
const ProjectFileGroup UsbdGroup = {"middlewares/usbd_driver", {{"usbd_core.c", "..\\..\\middlewares\\usbd\\usbd_core.c"}}};

QString Sources(const QString &body)
{
    // Each entry ends with a backslash, the last one too, so the blank line before the next
    // heading is what ends the list for make.
    return "C_SOURCES = \\\n" + body + "\n# Assembler sources\n";
}

QString Includes(const QString &body)
{
    // The bodies passed in already end with a newline, so two blank lines stand before the
    // heading. The comparisons are exact, so this spacing must survive a rebuild.
    return "C_INCLUDES = \\\n" + body + "\n\n# Flags\n";
}

// The shipped template file of a toolchain, copied into the project folder.
bool PlaceTemplate(const QString &project, const QString &toolchain, const QString &file)
{
    // The relative path is the same on both sides, so cmake/gcc-arm-none-eabi.cmake lands in the
    // cmake folder of the project.
    const QString from = ProjectBuildHarness::ShippedTemplates() + "/" + toolchain + "/" + file;
    return WriteText(project + "/" + file, ReadText(from));
}

const QString LibraryFile = ProjectBuildHarness::ShippedTemplates() + "/CMake/cmake/vn48_forgeboard/CMakeLists.txt";

// Listed in the order in which the writer saves them; the failure test at the end relies on the
// library file being the last one written.
const char *const CMakeFiles[] = {"CMakeLists.txt", "cmake/gcc-arm-none-eabi.cmake",
                                  "cmake/vn48_forgeboard/CMakeLists.txt"};

} // namespace

// The Makefile and CMake writers: their list rebuilds, the elements they need, and what they
// leave alone.
class TestTextProjectWriters : public QObject
{
    Q_OBJECT
private slots:
    void makefileSourcesComeInTheirOrder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("used");
        QTest::addColumn<QString>("after");
        // The usart driver goes because it is not in the used list, and board/leds.c stays behind
        // the writer's own entries. A used module with the device prefix is taken from the drivers
        // folder, while plain rtc becomes project/src/rtc.c.
        QTest::newRow("template with a user file")
            << Sources("project/src/main.c \\\nlibraries/drivers/src/vn48c536e_539_gpio.c \\\n"
                       "libraries/drivers/src/vn48c536e_539_usart.c \\\nboard/leds.c \\\n")
            << QStringList{"vn48c536e_539_crm", "vn48c536e_539_gpio", "rtc"}
            << Sources("project/src/main.c \\\nproject/src/syscalls.c \\\nproject/src/sysmem.c \\\n"
                       "project/src/vn48c536e_539_fb_config.c \\\nproject/src/vn48c536e_539_int.c \\\n"
                       "project/src/fb_usart.c \\\nproject/src/rtc.c \\\n"
                       "libraries/drivers/src/vn48c536e_539_crm.c \\\nlibraries/drivers/src/vn48c536e_539_gpio.c \\\n"
                       "board/leds.c \\\n");
        // An empty list gets the support files and the user group but no main.c; the row above has
        // main.c because it was in the list before.
        QTest::newRow("an empty list") << Sources("") << QStringList{}
                                       << Sources("project/src/syscalls.c \\\nproject/src/sysmem.c \\\n"
                                                  "project/src/vn48c536e_539_fb_config.c \\\n"
                                                  "project/src/vn48c536e_539_int.c \\\n"
                                                  "project/src/fb_usart.c \\\n");
    }
    void makefileSourcesComeInTheirOrder()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, used);
        QFETCH(QString, after);
        ProjectModel m = Model();
        m.usedDriverModules = used;
        // fb_gpio.c is in neither expected text: a name in generatedFileNames does not add an
        // entry by itself.
        m.generatedFileNames = QStringList{"fb_gpio.c"};
        // The group names fb_usart.c first, yet the expected text puts vn48c536e_539_fb_config.c
        // and vn48c536e_539_int.c before it, so the order within the group does not decide for
        // these two.
        m.projectFileGroups = UserGroup;
        QString text = before;
        QVERIFY(MakefileWriter::UpdateMakefileSources(text, m));
        QCOMPARE(text, after);
        // Its own output in, the same out.
        QVERIFY(MakefileWriter::UpdateMakefileSources(text, m));
        QCOMPARE(text, after);
    }

    // A group's file that the remove list names as well (a USB class file) comes back in its group's
    // place on the next run, not after the files the list leaves: both writers write the same bytes.
    void theNextRunKeepsTheGroupsOrder()
    {
        ProjectModel m = Model();
        m.usedDriverModules.clear();
        // cdc_class.c stands in this list and in the group: the rebuild takes it out by the one
        // and must put it back by the other, ahead of usb_app.c.
        m.generatedFileNames = QStringList{"cdc_class.c"};
        m.projectFileGroups = {{"user", {{"cdc_class.c", "..\\src\\cdc_class.c"}, {"usb_app.c", "..\\src\\usb_app.c"}}}};
        QString makefile = Sources("");
        QString cmake = ReadText(LibraryFile);
        QVERIFY(MakefileWriter::UpdateMakefileSources(makefile, m));
        QVERIFY(CMakeWriter::UpdateCMakeApplicationSources(cmake, m));
        for (const QString *text : {&makefile, &cmake})
            QVERIFY2(text->indexOf("cdc_class.c") < text->indexOf("usb_app.c"), qPrintable(*text));
        // The order was checked on the first results, so equal bytes after the second run prove it
        // for that run as well.
        const QString makefileOnce = makefile;
        const QString cmakeOnce = cmake;
        QVERIFY(MakefileWriter::UpdateMakefileSources(makefile, m));
        QVERIFY(CMakeWriter::UpdateCMakeApplicationSources(cmake, m));
        QCOMPARE(makefile, makefileOnce);
        QCOMPARE(cmake, cmakeOnce);
    }

    void makefileMiddlewareFilesAndIncludeFolders()
    {
        ProjectModel m = Model();
        m.usedDriverModules.clear();
        // The user group is given last, but its file is expected before the middleware files, so
        // the order of the groups does not decide here.
        m.projectFileGroups = {FreeRtosGroup, {"user", {{"freertos_app.c", "..\\src\\freertos_app.c"}}}};
        // A leading ../../ leads to the project's root and is dropped: the first path gives
        // -Imiddlewares/usb_drivers/inc. The second has a single ../ and is written as it stands.
        m.includePathsToAdd = QStringList{"../../middlewares/usb_drivers/inc", "../inc/board"};
        m.includePathsToRemove = QStringList{"../../middlewares/freertos/source/include"};
        QString text = Sources("") + Includes("-Iproject/inc \\\n-Imiddlewares/freertos/source/include \\\n");
        QVERIFY(MakefileWriter::UpdateMakefileSources(text, m));
        QVERIFY(MakefileWriter::UpdateMakefileIncludes(text, m));
        QCOMPARE(text, Sources("project/src/syscalls.c \\\nproject/src/sysmem.c \\\nproject/src/freertos_app.c \\\n"
                               "middlewares/freertos/source/tasks.c \\\n"
                               "middlewares/freertos/source/portable/GCC/ARM_CM4F/port.c \\\n")
                           + Includes("-Iproject/inc \\\n-Imiddlewares/usb_drivers/inc \\\n-I../inc/board \\\n"));
        // Taken out again.
        m.includePathsToRemove = m.includePathsToAdd;
        m.includePathsToAdd.clear();
        QVERIFY(MakefileWriter::UpdateMakefileIncludes(text, m));
        // What is left is the entry that was there from the start: a removal takes the named
        // folders and nothing else.
        QVERIFY(text.endsWith(Includes("-Iproject/inc \\\n")));
    }

    // The shipped template, written for a device and written again: one result, and the
    // user's own lines stay where they were.
    void makefileOfTheShippedTemplate()
    {
        QTemporaryDir dir;
        QVERIFY(PlaceTemplate(dir.path(), "Makefile", "Makefile"));
        // The rule goes behind the template's text, so the endsWith check below shows that it was
        // neither changed nor followed by anything new. Its command starts with a tab, as make
        // requires.
        QVERIFY(AppendText(dir.filePath("Makefile"), "\n# the user's own rule\nflash: all\n\tst-flash write $(BUILD_DIR)/$(TARGET).bin\n"));
        const ProjectModel m = Model(dir.path());
        QStringList diagnostics;
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind::Makefile)->Write(m, &diagnostics));
        const QString first = ReadText(dir.filePath("Makefile"));
        // The second run uses a new writer object, so the equal result comes from the file and the
        // model, not from state kept in a writer.
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind::Makefile)->Write(m, &diagnostics));
        QCOMPARE(ReadText(dir.filePath("Makefile")), first);
        // Both runs got the same list, so this one check covers them together.
        QVERIFY(diagnostics.isEmpty());
        QVERIFY(first.contains("\nTARGET = Blinky\n"));
        QVERIFY(first.contains("\nLDSCRIPT = VN48C536ExG_FLASH.ld\n"));
        // The device define has to follow the driver define directly. The "no device define" row
        // of the next test breaks just this link between the two lines.
        QVERIFY(first.contains("\n-DUSE_STDPERIPH_DRIVER \\\n-DVN48C536EVGT7\n"));
        QVERIFY(first.contains("VN48 Forge Board V1.2.00"));
        QVERIFY(first.contains("libraries/drivers/src/vn48c536e_539_gpio.c \\\n"));
        QVERIFY(!first.contains("vn48c536e_539_misc.c")); // no longer needed
        QVERIFY(first.endsWith("# the user's own rule\nflash: all\n\tst-flash write $(BUILD_DIR)/$(TARGET).bin\n"));
    }

    void aMakefileWithoutAnElementIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("element");
        // Each row spoils one element by a text replacement and names it with the words the
        // diagnostic uses.
        QTest::newRow("no C_INCLUDES") << "C_INCLUDES" << "INCLUDES" << "C_INCLUDES list";
        // The list is still there, but its indented lines no longer have the form the writer looks
        // for, so the message is the same as for a list that is absent.
        QTest::newRow("indented include lines") << "-Iproject/inc" << "  -Iproject/inc" << "C_INCLUDES list";
        // Without the backslash the line does not continue, so the define after it no longer
        // counts as its device define.
        QTest::newRow("no device define") << "-DUSE_STDPERIPH_DRIVER \\\n" << "-DUSE_STDPERIPH_DRIVER\n"
                                          << "-DUSE_STDPERIPH_DRIVER line with the device define";
        QTest::newRow("no version stamp") << "VN48 Forge Board V" << "Forge Board V" << "version stamp";
    }
    void aMakefileWithoutAnElementIsLeftAsItWas()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, element);
        QTemporaryDir dir;
        QVERIFY(PlaceTemplate(dir.path(), "Makefile", "Makefile"));
        // replace changes each occurrence in the file, so no second copy of the element is left
        // for the writer to find.
        const QString before = ReadText(dir.filePath("Makefile")).replace(from, to);
        QVERIFY(WriteText(dir.filePath("Makefile"), before));
        QStringList diagnostics;
        // The other elements are intact and could be updated, but none of that may reach the file:
        // when Write fails, the text on disk is the one from before.
        QVERIFY(!CreateToolchainWriter(ToolchainWriterKind::Makefile)->Write(Model(dir.path()), &diagnostics));
        QCOMPARE(ReadText(dir.filePath("Makefile")), before);
        // One fault gives one message. Its start, with the path and the element, is compared, and
        // the rest of the wording is left open.
        QCOMPARE(diagnostics.size(), 1);
        QVERIFY2(diagnostics.first().startsWith(dir.filePath("Makefile") + " holds no " + element),
                 qPrintable(diagnostics.first()));
    }

    void cmakeNamesTheProjectAndLinksTheDevicesScript()
    {
        QTemporaryDir dir;
        for (const char *file : CMakeFiles)
            QVERIFY(PlaceTemplate(dir.path(), "CMake", file));
        ProjectModel m = Model(dir.path());
        m.includePathsToAdd = QStringList{"../../middlewares/usb_drivers/inc"};
        // A null diagnostics pointer is accepted, here on a run that succeeds.
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind::CMake)->Write(m, nullptr));
        QVERIFY(ReadText(dir.filePath("CMakeLists.txt")).contains("\nset(CMAKE_PROJECT_NAME Blinky)\n"));
        // The quotes are escaped within the CMake string, so they reach the linker command and a
        // project path with blanks stays one argument.
        QVERIFY(ReadText(dir.filePath("cmake/gcc-arm-none-eabi.cmake"))
                    .contains("-T \\\"${CMAKE_SOURCE_DIR}/VN48C536ExG_FLASH.ld\\\"\")\n"));
        const QString library = ReadText(dir.filePath("cmake/vn48_forgeboard/CMakeLists.txt"));
        // The closing bracket follows directly, so the added folder must be the last entry. Its
        // ../../ has become ${CMAKE_SOURCE_DIR}/.
        QVERIFY(library.contains("    ${CMAKE_SOURCE_DIR}/middlewares/usb_drivers/inc\n)"));
        QVERIFY(library.contains("set(FB_Defines_Syms\n    USE_STDPERIPH_DRIVER\n    VN48C536EVGT7\n"));
    }

    // FreeRTOS and the USB device in the design, then FreeRTOS taken out again.
    void cmakeMiddlewareListsLinkLibrariesAndTargets()
    {
        ProjectModel m = Model();
        m.usedDriverModules << "rtc";
        m.generatedFileNames = QStringList{"tasks.c", "port.c", "usbd_core.c"}; // kernel sources are always on the list
        m.projectFileGroups = UserGroup + QList<ProjectFileGroup>{FreeRtosGroup, UsbdGroup};
        QString text = ReadText(LibraryFile);
        QVERIFY(!text.isEmpty());
        // The functions share one signature, so the loop can take them by pointer. Each works on
        // the text that the one before has left.
        for (auto edit : {&CMakeWriter::UpdateCMakeApplicationSources, &CMakeWriter::UpdateCMakeDriverSources,
                          &CMakeWriter::UpdateCMakeMiddlewareSources, &CMakeWriter::UpdateCMakeLinkLibs,
                          &CMakeWriter::UpdateCMakeLibraryTargets})
            QVERIFY(edit(text, m));
        const QString P = CMakeWriter::EntryPrefix;
        // The line breaks count here: the sets follow the heading directly, in the order of the
        // groups, and a blank line ends the section.
        QVERIFY2(text.contains("# Drivers Middlewares\nset(FreeRTOS_Src\n" + P + "middlewares/freertos/source/tasks.c\n" + P
                               + "middlewares/freertos/source/portable/GCC/ARM_CM4F/port.c\n)\nset(USBD_Driver_Src\n" + P
                               + "middlewares/usbd/usbd_core.c\n)\n\n#"),
                 qPrintable(text));
        // The two fixed libraries come first, then one library for each middleware group, in group
        // order.
        QVERIFY(text.contains("set(FB_LINK_LIBS\n    vn48_forgeboard\n    VN48_Drivers\n    FreeRTOS\n    USBD_Driver\n)"));
        const int drivers = text.indexOf("# Create VN48_Drivers static library");
        const int rtos = text.indexOf("# Create FreeRTOS static library\nadd_library(FreeRTOS OBJECT)\n"
                                      "target_sources(FreeRTOS PRIVATE ${FreeRTOS_Src})\n"
                                      "target_link_libraries(FreeRTOS PUBLIC vn48_forgeboard)\n\n");
        const int usbd = text.indexOf("# Create USBD_Driver static library");
        // indexOf gives -1 for text that is not there. With drivers at 0 or more, the chain of
        // comparisons proves that the other two were found as well.
        QVERIFY(drivers >= 0 && drivers < rtos && rtos < usbd);
        // rtc.c is the project's own source, not a driver.
        QVERIFY(text.contains(P + "project/src/vn48c536e_539_int.c\n" + P + "project/src/fb_usart.c\n" + P
                              + "libraries/cmsis/cm4/device_support/system_vn48c536e_539.c\n" + P
                              + "startup_vn48c536e_539.s\n" + P + "project/src/rtc.c\n)"));
        QVERIFY(text.contains("set(VN48_Drivers_Src\n" + P + "libraries/drivers/src/vn48c536e_539_crm.c\n" + P
                              + "libraries/drivers/src/vn48c536e_539_gpio.c\n)"));
        QVERIFY(!text.contains("vn48c536e_539_misc.c"));

        // Index 1 is FreeRTOS, because UserGroup holds a single group and comes first. All three
        // edits are needed to remove it, as the source list, the link list and the target each
        // name it in a part of their own.
        m.projectFileGroups.removeAt(1);
        for (auto edit : {&CMakeWriter::UpdateCMakeMiddlewareSources, &CMakeWriter::UpdateCMakeLinkLibs,
                          &CMakeWriter::UpdateCMakeLibraryTargets})
            QVERIFY(edit(text, m));
        // The search is case-sensitive, so both spellings are tried: the CMake names use FreeRTOS,
        // the paths freertos.
        QVERIFY(!text.contains("FreeRTOS"));
        QVERIFY(!text.contains("freertos"));
        QVERIFY(text.contains("set(FB_LINK_LIBS\n    vn48_forgeboard\n    VN48_Drivers\n    USBD_Driver\n)"));
        // All five edits run once more, also the two that the removal did not need, and none of
        // them may change a byte.
        const QString once = text;
        for (auto edit : {&CMakeWriter::UpdateCMakeApplicationSources, &CMakeWriter::UpdateCMakeDriverSources,
                          &CMakeWriter::UpdateCMakeMiddlewareSources, &CMakeWriter::UpdateCMakeLinkLibs,
                          &CMakeWriter::UpdateCMakeLibraryTargets})
            QVERIFY(edit(text, m));
        QCOMPARE(text, once);
    }

    // A used library is listed unless a line of the list is its very name: an entry the user wrote
    // with another indent stays, and the writer's own entry joins it.
    void cmakeLinkLibsTakeTheLibraryUnlessALineIsItsName()
    {
        ProjectModel m = Model();
        m.projectFileGroups = QList<ProjectFileGroup>{FreeRtosGroup};
        // The user's entry has two spaces before the name, the writer's has four. Lines are
        // compared whole, so the first run adds its own entry, and the second run finds that one
        // and adds nothing.
        QString text = "set(FB_LINK_LIBS\n    vn48_forgeboard\n  FreeRTOS\n)\n";
        QVERIFY(CMakeWriter::UpdateCMakeLinkLibs(text, m));
        QCOMPARE(text, QString("set(FB_LINK_LIBS\n    vn48_forgeboard\n  FreeRTOS\n    FreeRTOS\n)\n"));
        QVERIFY(CMakeWriter::UpdateCMakeLinkLibs(text, m));
        QCOMPARE(text, QString("set(FB_LINK_LIBS\n    vn48_forgeboard\n  FreeRTOS\n    FreeRTOS\n)\n"));
    }

    // A line of the user's own in a list, of another form than the writer's entries: every later
    // run keeps it and succeeds, wherever the rebuild puts it.
    void cmakeListsKeepTheUsersLines_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("line");
        // The rows use a different CMake variable, a bare relative path and a comment, none of
        // which starts with the prefix of the writer's own paths.
        QTest::newRow("a driver of the project's own") << "VN48_Drivers_Src" << "    ${PROJECT_SOURCE_DIR}/board/bsp_led.c";
        QTest::newRow("an include folder of the user") << "FB_Include_Dirs" << "    board/inc";
        QTest::newRow("a comment in the sources") << "FB_Application_Src" << "    # board support";
    }
    void cmakeListsKeepTheUsersLines()
    {
        QFETCH(QString, list);
        QFETCH(QString, line);
        QTemporaryDir dir;
        for (const char *file : CMakeFiles)
            QVERIFY(PlaceTemplate(dir.path(), "CMake", file));
        const QString library = dir.filePath("cmake/vn48_forgeboard/CMakeLists.txt");
        QString text = ReadText(library);
        // The inner search finds the list, the outer one its closing bracket. If the list were
        // absent, the inner -1 would start the outer search at the last character, where the
        // two-character text cannot match, and the check below would stop the test.
        const int at = text.indexOf("\n)", text.indexOf("set(" + list + "\n"));
        QVERIFY(at > 0);
        // The text goes in before the newline of the closing bracket, so the user's line becomes
        // the last one of the list.
        QVERIFY(WriteText(library, text.insert(at, "\n" + line)));
        ProjectModel m = Model(dir.path());
        m.projectFileGroups = UserGroup;
        m.includePathsToAdd = QStringList{"../../middlewares/usb_drivers/inc"};
        QString written;
        // Three runs are needed: the first works on the template and may move the line, the second
        // is the first with freshProject set to false, and the third must repeat the second byte
        // for byte.
        for (int run = 0; run < 3; ++run) {
            QStringList diagnostics;
            QVERIFY2(CreateToolchainWriter(ToolchainWriterKind::CMake)->Write(m, &diagnostics),
                     qPrintable(QString::number(run) + ": " + diagnostics.join('\n')));
            const QString now = ReadText(library);
            // The newlines on both sides demand the whole line with its indent, but not a certain
            // place.
            QVERIFY2(now.contains("\n" + line + "\n"), qPrintable(now));
            if (run == 2)
                QCOMPARE(now, written);
            written = now;
            m.freshProject = false;
        }
    }

    // The three files are written one after the other: a fault in the last leaves it whole and
    // names the two written before.
    void aCMakeFailureNamesTheFilesWrittenBefore()
    {
        QTemporaryDir dir;
        for (const char *file : CMakeFiles)
            QVERIFY(PlaceTemplate(dir.path(), "CMake", file));
        const QString library = dir.filePath("cmake/vn48_forgeboard/CMakeLists.txt");
        // The new heading takes away the text by which the writer finds the middleware section.
        // The fault is put in the library file, so the other two are saved before it shows.
        const QString before = ReadText(library).replace("# Drivers Middlewares", "# Middlewares");
        QVERIFY(WriteText(library, before));
        QStringList diagnostics;
        QVERIFY(!CreateToolchainWriter(ToolchainWriterKind::CMake)->Write(Model(dir.path()), &diagnostics));
        QCOMPARE(ReadText(library), before);
        // Files already saved are not rolled back: the first one holds the new project name
        // although Write returned false.
        QVERIFY(ReadText(dir.filePath("CMakeLists.txt")).contains("set(CMAKE_PROJECT_NAME Blinky)"));
        // The cause comes first, then the saved files in the order of writing, so the user can
        // tell which files are new.
        QCOMPARE(diagnostics,
                 QStringList({library + " holds no \"# Drivers Middlewares\" section in the expected form; the file "
                                        "was left as it was.",
                              "Written before the failure: " + dir.filePath("CMakeLists.txt") + ", "
                                  + dir.filePath("cmake/gcc-arm-none-eabi.cmake")}));
    }
};

FORGE_TEST_CLASS(TestTextProjectWriters)
#include "tst_TextProjectWriters.moc"
