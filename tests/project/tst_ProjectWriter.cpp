/*
 * Runs the project writer thread on a throwaway copy of a firmware pack and checks the project
 * tree, the result code, the failure text and the diagnostics it leaves. The pack is made once for
 * the class; init() copies it for each test, so a test may delete or change pack files and
 * templates at will. Writer() sets up a thread, and Start() runs it to its end and gathers the
 * outcome in a WriterRun. Several tests run the writer more than once on the same project folder,
 * because what a later run keeps, replaces or removes is the main point. Tests of the size patch,
 * the folder copy, the renaming and the driver lists call those functions directly, without
 * starting a thread.
 */
#include "FailingSaveSteps.h"
#include "ProjectFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "output/project/GenerateProjectThread.h"
#include "output/project/ProjectFileOps.h"
#include "services/SaveFileWhole.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

using namespace ProjectFixtures;

namespace {

// These are codes for the PID, not sizes. The size decides the letter in the linker script's name:
// 7 leads to VN48C536ExB_FLASH.ld and 11 to VN48C536ExE_FLASH.ld.
const int FlashB = 7;   // 128 KB
const int FlashE = 11;  // 512 KB
const int NoLetter = 17; // 5120 KB: no part-number letter

// What is left of a run once its thread has ended. The result starts at -1, which is none of the
// codes expected here: 0 for done, 1 for a stop up to the copying of pack files, 2 for the stack
// and heap sizes, 3 for the toolchain's project files.
struct WriterRun {
    int result = -1;
    // How often the thread announced a result; the tests expect exactly one, for failed runs as
    // well.
    int results = 0;
    QString failure;
    QStringList diagnostics;
    // Whether the run took the project for a new one, which is true for a first run and false for
    // the runs after it.
    bool fresh = false;
};

} // namespace

// The project writer thread on the test firmware pack: pack copy, listed files, stale files,
// stack and heap sizes and the dispatch to the toolchain writers.
class TestProjectWriter : public QObject
{
    Q_OBJECT
    QTemporaryDir m_source;    // the pack as the script wrote it, once
    // Only read after initTestCase(); the tests spoil the copy in m_pack instead.
    QString m_sourcePack;
    // A pointer, so that each test gets a new folder from init() and cleanup() removes it even
    // when a check ended the test early.
    QTemporaryDir *m_dir = nullptr;
    QString m_pack;
    QString m_templates;
    QString m_project;

    // Sets a thread up without starting it, so that a test can still add file lists or a stop
    // request. The defaults are those of an ordinary run: 128 KB of flash, the user's code kept,
    // the same pack version as before.
    std::unique_ptr<GenerateProjectThread> Writer(int toolchain, int flashCode = FlashB, bool keep = true,
                                                  bool versionChanged = false)
    {
        std::unique_ptr<GenerateProjectThread> t(
            new GenerateProjectThread("VN48C536E", "VN48C536ECBT7", PidWithFlash(flashCode)));
        // Heap comes before stack here, and since both are plain numbers a swap would still
        // compile. 0x300 and 0x500 differ from the 0x200 and 0x400 of the pack's files, so a check
        // can tell a patched file from one merely copied.
        t->SetProjectParameters(toolchain, "Blinky", m_project, m_templates, m_pack, 0x300, 0x500, keep,
                                versionChanged);
        // 32768 bytes, the RAM size by which a linker script with 32K in its name is preferred.
        t->SramSize = 32 * 1024;
        return t;
    }

    WriterRun Start(GenerateProjectThread &t)
    {
        // The spy has to be connected before the thread starts, or an early result would go
        // uncounted. The values are read after wait(), when the thread can no longer change them.
        QSignalSpy spy(&t, &GenerateProjectThread::emitResult);
        t.start();
        t.wait();
        WriterRun run;
        run.result = t.Result();
        run.results = spy.count();
        run.failure = t.FailureText();
        run.diagnostics = t.Diagnostics();
        run.fresh = t.Model().freshProject;
        return run;
    }

    WriterRun RunMakefile(int flashCode = FlashB, bool keep = true, bool versionChanged = false)
    {
        // 8 is the Makefile toolchain, whose startup file and linker script lie at the top of the
        // project and not in a toolchain folder.
        auto t = Writer(8, flashCode, keep, versionChanged);
        return Start(*t);
    }

    QString P(const QString &relative) const { return m_project + "/" + relative; }

private slots:
    void initTestCase()
    {
        QString log;
        m_sourcePack = MakePack(m_source.path(), "VN48C536E_539", "V2.1.0", &log);
        QVERIFY2(!m_sourcePack.isEmpty(), qPrintable(log));
    }
    void init()
    {
        m_dir = new QTemporaryDir;
        m_pack = m_dir->filePath(QFileInfo(m_sourcePack).fileName());
        QVERIFY(copyTree(m_sourcePack, m_pack));
        m_templates = Templates(m_dir->path());
        // Only named, not created: the writer has to make the folders, and a test can prove by its
        // absence that a refused run wrote nothing.
        m_project = m_dir->filePath("work/Blinky");
    }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void firstRunPlacesPackTemplatesStartupAndLinker()
    {
        const WriterRun run = RunMakefile();
        QCOMPARE(run.result, 0);
        QCOMPARE(run.results, 1);
        QCOMPARE(run.failure, QString());
        QVERIFY(run.fresh);
        // At least one file from each source the run draws on: the template, the startup and
        // linker files, the libraries and the middlewares.
        for (const char *file : {"Makefile", "startup_vn48c536e_539.s", "VN48C536ExB_FLASH.ld",
                                 "libraries/cmsis/cm4/device_support/system_vn48c536e_539.c",
                                 "libraries/drivers/inc/vn48c536e_539_gpio.h",
                                 "libraries/drivers/src/vn48c536e_539_gpio.c",
                                 "middlewares/freertos/source/tasks.c", "middlewares/usb_drivers/inc/usb_core.h"})
            QVERIFY2(QFileInfo::exists(P(file)), file);
        // The project folder is there even for the Makefile toolchain, whose own files all lie
        // above it.
        QVERIFY(QFileInfo(P("project")).isDir());
        const QString ld = ReadText(P("VN48C536ExB_FLASH.ld"));
        QVERIFY(ld.contains("_Min_Stack_Size = 0x500;"));
        QVERIFY(ld.contains("_Min_Heap_Size = 0x300;"));
    }

    // Devices of one flash size may differ in RAM: the pack's script of the device's RAM size is
    // the one placed and named in the project; without one, the flash size's script is.
    void theLinkerScriptOfTheDevicesRamSizeWins()
    {
        const QString linker = m_pack + "/libraries/cmsis/cm4/device_support/startup/gcc/linker/";
        // The 32K in the name comes from SramSize, 32 * 1024 bytes. Both scripts are in the pack
        // now, so the checks show which one is preferred and that only this one is placed.
        QVERIFY(QFile::copy(linker + "VN48C536ExB_FLASH.ld", linker + "VN48C536ExB_32K_FLASH.ld"));
        QCOMPARE(RunMakefile().result, 0);
        QVERIFY(QFileInfo::exists(P("VN48C536ExB_32K_FLASH.ld")));
        QVERIFY(!QFileInfo::exists(P("VN48C536ExB_FLASH.ld")));
        QVERIFY(ReadText(P("Makefile")).contains("LDSCRIPT = VN48C536ExB_32K_FLASH.ld\n"));
        QVERIFY(ReadText(P("VN48C536ExB_32K_FLASH.ld")).contains("_Min_Heap_Size = 0x300;"));

        QVERIFY(QFile::remove(linker + "VN48C536ExB_32K_FLASH.ld"));
        // The Makefile is already there from the first run, yet its LDSCRIPT line has to follow
        // the script that was placed, and the script of the earlier name has to go. Otherwise the
        // project would link with a file that no longer matches it.
        QCOMPARE(RunMakefile(FlashB, false).result, 0);
        QVERIFY(QFileInfo::exists(P("VN48C536ExB_FLASH.ld")));
        QVERIFY(!QFileInfo::exists(P("VN48C536ExB_32K_FLASH.ld")));
        QVERIFY(ReadText(P("Makefile")).contains("LDSCRIPT = VN48C536ExB_FLASH.ld\n"));
    }

    void documentsAndTheDspLibraryNeverArrive()
    {
        RunMakefile();
        // Looked up under the names the project uses: lwip stands without its version because a
        // document folder from the pack's lwip-2.1.2 would arrive there.
        for (const char *file : {"readme.txt", "doc", "VN48C536E_539_user_guide.pdf", "libraries/drivers/readme.txt",
                                 "libraries/cmsis/dsp", "libraries/cmsis/cm4/device_support/device_manual.pdf",
                                 "middlewares/doc", "middlewares/documents", "middlewares/usbd_class/cdc/readme.txt",
                                 "middlewares/3rd_party/lwip/doc", "project/vn_evb_c536e"})
            QVERIFY2(!QFileInfo::exists(P(file)), file);
    }

    void secondRunKeepsWhatTheUserChanged()
    {
        RunMakefile();
        // One file or more for each way a file gets into the project: pack copy, template, startup
        // file, linker script and the lwIP folder that is renamed on the way. Each could lose the
        // user's line in a different step.
        const QStringList edited = {"libraries/drivers/src/vn48c536e_539_gpio.c", "middlewares/freertos/source/tasks.c",
                                    "Makefile", "startup_vn48c536e_539.s", "VN48C536ExB_FLASH.ld",
                                    "middlewares/3rd_party/lwip/src/core/init.c"};
        for (const QString &file : edited)
            QVERIFY(AppendText(P(file), "/* the user's line */\n"));
        // Added to the pack after the first run: keeping the user's files must not keep new pack
        // files out.
        QVERIFY(WriteText(m_pack + "/libraries/drivers/src/vn48c536e_539_new.c", "int added;\n"));

        const WriterRun second = RunMakefile();
        QCOMPARE(second.result, 0);
        QVERIFY(!second.fresh);
        for (const QString &file : edited)
            QVERIFY2(ReadText(P(file)).contains("/* the user's line */"), qPrintable(file));
        QVERIFY(QFileInfo::exists(P("libraries/drivers/src/vn48c536e_539_new.c")));
        // The kept script still takes the sizes of the run.
        QVERIFY(ReadText(P("VN48C536ExB_FLASH.ld")).contains("_Min_Heap_Size = 0x300;"));
        // The pack's versioned lwIP folder joins the renamed one instead of coming back beside it.
        QVERIFY(!QFileInfo::exists(P("middlewares/3rd_party/lwip-2.1.2")));
        // This header was not edited; it shows that the renamed folder is still complete after the
        // second run.
        QVERIFY(QFileInfo::exists(P("middlewares/3rd_party/lwip/src/include/lwip/opt.h")));
    }

    void withoutKeepUserCodeStartupAndLinkerComeFromThePack()
    {
        RunMakefile();
        QVERIFY(AppendText(P("startup_vn48c536e_539.s"), "/* the user's line */\n"));
        QVERIFY(AppendText(P("VN48C536ExB_FLASH.ld"), "/* the user's line */\n"));
        QVERIFY(AppendText(P("Makefile"), "# the user's line\n"));
        // keep is false now. The three edited files part ways here: the startup file and the
        // linker script are taken from the pack again, while the Makefile, which comes from the
        // templates, stays.
        RunMakefile(FlashB, false);
        QVERIFY(!ReadText(P("startup_vn48c536e_539.s")).contains("the user's line"));
        QVERIFY(!ReadText(P("VN48C536ExB_FLASH.ld")).contains("the user's line"));
        QVERIFY(ReadText(P("Makefile")).contains("the user's line")); // templates only when missing
    }

    // A pack file that replaces the project's changed copy (the startup file, the user's code not
    // kept) is saved whole, never deleted first: a step of the save that fails (injected, as a full
    // disk fails it) fails the run with the file and the system's reason, and the copy keeps its
    // bytes, with nothing left beside it.
    void aChangedPackFileIsReplacedWholeOrKept_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("reason");
        // One row for each step at which a save can fail, together with the system's reason that
        // the failure text has to end in.
        for (const FailingSaveStep &s :
             FailingSaveSteps({SaveFailure::Write, SaveFailure::Flush, SaveFailure::Close, SaveFailure::Rename}))
            QTest::newRow(s.name) << int(s.step) << QString(s.reason);
    }
    void aChangedPackFileIsReplacedWholeOrKept()
    {
        QFETCH(int, step);
        QFETCH(QString, reason);
        RunMakefile();
        const QString startup = P("startup_vn48c536e_539.s");
        QVERIFY(AppendText(startup, "/* the user's line */\n"));
        const QString before = ReadText(startup);
        // Fails only the chosen step, and only for the startup file; 0 lets the other saves of the
        // run go through. Paths are compared in absolute form, so it does not matter how the
        // writer spells them.
        InjectSaveFault([&](SaveFailure::Step at, const QString &path) {
            return at == step && QFileInfo(path).absoluteFilePath() == QFileInfo(startup).absoluteFilePath() ? ENOSPC : 0;
        });
        const WriterRun run = RunMakefile(FlashB, false);
        // Taken out before the first check: a failing check leaves the function at once, and the
        // fault, which refers to local variables, would stay installed for later saves.
        InjectSaveFault({});
        QCOMPARE(run.result, 1);
        QCOMPARE(run.failure, "Cannot copy the startup file " + m_pack
                                  + "/libraries/cmsis/cm4/device_support/startup/gcc/startup_vn48c536e_539.s.\n"
                                  + startup + ": " + reason);
        QCOMPARE(ReadText(startup), before);
        // Looks for a temporary file beside the startup file. QDir::Hidden is needed because names
        // with a leading dot are not listed otherwise.
        QCOMPARE(QDir(m_project).entryList({".startup*"}, QDir::Files | QDir::Hidden), QStringList());
        // The same run without the fault succeeds, so the failed one left nothing in the project
        // that blocks the next.
        QCOMPARE(RunMakefile(FlashB, false).result, 0);
        QVERIFY(!ReadText(startup).contains("the user's line"));
    }

    void aNewPackVersionEmptiesLibrariesAndMiddlewaresButTheirProjectFolders()
    {
        RunMakefile();
        // Five files that are not in the pack. Those in a project folder directly below libraries
        // or middlewares have to survive the new version, and so does the hidden .notes; the other
        // two have to go.
        for (const char *file : {"libraries/user.c", "libraries/project/keep.c", "middlewares/freertos/user.c",
                                 "middlewares/project/keep.h", "libraries/.notes"})
            QVERIFY(WriteText(P(file), "user\n"));
        QVERIFY(AppendText(P("libraries/drivers/src/vn48c536e_539_gpio.c"), "/* the user's line */\n"));
        // The second flag reports the new pack version. It outranks keep, which is true here: the
        // user's line in the driver is gone afterwards, because the old drivers are not to be
        // mixed with the new.
        RunMakefile(FlashB, true, true);
        QVERIFY(!QFileInfo::exists(P("libraries/user.c")));
        QVERIFY(!QFileInfo::exists(P("middlewares/freertos/user.c")));
        QVERIFY(QFileInfo::exists(P("libraries/project/keep.c")));
        QVERIFY(QFileInfo::exists(P("middlewares/project/keep.h")));
        QCOMPARE(ReadText(P("libraries/.notes")), QString("user\n"));
        // The working folder of the exchange must not remain in the project once the new files are
        // in place.
        QVERIFY(!QFileInfo::exists(P(".pack-staging")));
        QVERIFY(!ReadText(P("libraries/drivers/src/vn48c536e_539_gpio.c")).contains("the user's line"));
        QVERIFY(QFileInfo::exists(P("middlewares/3rd_party/lwip/src/core/init.c")));
    }

    void anotherFlashSizeReplacesTheLinkerScriptButAKeptOneStays()
    {
        // Starts with 512 KB, so that the project holds the E script before the run for 128 KB has
        // to replace it.
        RunMakefile(FlashE);
        QVERIFY(QFileInfo::exists(P("VN48C536ExE_FLASH.ld")));
        RunMakefile(FlashB);
        QVERIFY(!QFileInfo::exists(P("VN48C536ExE_FLASH.ld")));
        QVERIFY(QFileInfo::exists(P("VN48C536ExB_FLASH.ld")));
        // The script of the device's own size is not deleted before a copy that keeps it.
        QVERIFY(AppendText(P("VN48C536ExB_FLASH.ld"), "/* the user's line */\n"));
        RunMakefile(FlashB);
        QVERIFY(ReadText(P("VN48C536ExB_FLASH.ld")).contains("the user's line"));
    }

    void listedPackFilesAreCopiedAndUnsafeOnesListed()
    {
        QVERIFY(WriteText(m_dir->filePath("secret.txt"), "outside the pack\n"));
        auto t = Writer(8);
        // A record is a folder in the pack, a file name and a target below the project folder. The
        // first three are good. The others leave the pack through the folder or the name, leave
        // the project through the target, or give an absolute path.
        t->SetCopyFileRecords({{"middlewares/usbd_class/cdc/", "usbd_conf_2.h", "inc/"},
                               {"middlewares/3rd_party/lwip/src/include/lwip/", "opt.h", "inc/"},
                               {"middlewares/usbd_class/cdc/", "cdc_class.c", "src/"},
                               {"../../", "secret.txt", "inc/"},
                               {"middlewares/", "../secret.txt", "inc/"},
                               {"middlewares/usbd_class/cdc/", "cdc_class.h", "../../"},
                               {"/etc/", "hostname", "src/"}});
        const WriterRun run = Start(*t);
        // Skipped entries do not fail the run: it ends with 0, and each of the four leaves one
        // line in the diagnostics.
        QCOMPARE(run.result, 0);
        // The _2 is not part of the pack's file name: usbd_conf_2.h is read from usbd_conf.h and
        // keeps the longer name only in the project.
        QCOMPARE(ReadText(P("project/inc/usbd_conf_2.h")),
                 ReadText(m_pack + "/middlewares/usbd_class/cdc/usbd_conf.h"));
        // The record names the folder lwip, and the file is found in the pack's lwip-2.1.2.
        QCOMPARE(ReadText(P("project/inc/opt.h")),
                 ReadText(m_pack + "/middlewares/3rd_party/lwip-2.1.2/src/include/lwip/opt.h"));
        QVERIFY(QFileInfo::exists(P("project/src/cdc_class.c")));
        QCOMPARE(run.diagnostics.filter("Skipped pack file entry").size(), 4);
        QVERIFY(!QFileInfo::exists(P("project/inc/secret.txt")));
        QVERIFY(!QFileInfo::exists(P("project/secret.txt")));
        // Two levels up from work/Blinky/project/ is work/, so this is where the header would have
        // landed had the target been followed.
        QVERIFY(!QFileInfo::exists(m_dir->filePath("work/cdc_class.h")));
        QVERIFY(!QFileInfo::exists(P("project/src/hostname")));
    }

    // A pack without a file the project would list or copy: the run names each missing file and
    // writes nothing, whatever the toolchain; the lwIP folder is found under its version.
    void aPackLackingListedFilesStopsTheRunNamingThem_data()
    {
        // Two toolchains of different kinds, since the check comes before any toolchain's own step
        // and must not depend on it.
        QTest::addColumn<int>("toolchain");
        QTest::newRow("Makefile") << 8;
        QTest::newRow("MDK_V5") << 7;
    }
    void aPackLackingListedFilesStopsTheRunNamingThem()
    {
        QFETCH(int, toolchain);
        QVERIFY(QFile::remove(m_pack + "/middlewares/freertos/source/timers.c"));
        QVERIFY(QFile::remove(m_pack + "/libraries/drivers/src/vn48c536e_539_usart.c"));
        auto t = Writer(toolchain);
        // The usart source has just been deleted and has to be reported. "rtc" is a plain name, a
        // source that is generated into the project, so its absence from the pack is no fault.
        t->SetUsedDriverModules({"vn48c536e_539_gpio", "vn48c536e_539_usart", "rtc"});
        // Paths as the project files hold them, relative to a toolchain folder two levels down:
        // ..\..\middlewares is the project's middlewares folder, with either kind of slash.
        // ..\src\freertos_app.c stays inside the project folder and is not looked for in the pack.
        t->SetProjectFileGroups({{"middlewares/freertos",
                                  {{"tasks.c", "..\\..\\middlewares\\freertos\\source\\tasks.c"},
                                   {"timers.c", "..\\..\\middlewares\\freertos\\source\\timers.c"}}},
                                 {"middlewares/lwip", {{"netif.c", "../../middlewares/3rd_party/lwip/src/core/netif.c"}}},
                                 {"user", {{"freertos_app.c", "..\\src\\freertos_app.c"}}}});
        // The first record is satisfied by cdc_class.c, the name without _2. The second has no
        // file in the pack and adds the third name to the message.
        t->SetCopyFileRecords({{"middlewares/usbd_class/cdc/", "cdc_class_2.c", "src/"},
                               {"middlewares/usbd_class/hid/", "hid_class.h", "inc/"}});
        const WriterRun run = Start(*t);
        QCOMPARE(run.result, 1);
        // The whole text is compared, so it must name these three files, in this order, and no
        // file that is present or not the pack's to give.
        QCOMPARE(run.failure, "The firmware package " + m_pack + " lacks files the project needs: "
                                  "libraries/drivers/src/vn48c536e_539_usart.c, middlewares/freertos/source/timers.c, "
                                  "middlewares/usbd_class/hid/hid_class.h");
        QVERIFY(!QFileInfo::exists(m_project));

        // With the files back the same run writes the project.
        QVERIFY(WriteText(m_pack + "/middlewares/freertos/source/timers.c", "int timers;\n"));
        QVERIFY(WriteText(m_pack + "/libraries/drivers/src/vn48c536e_539_usart.c", "int usart;\n"));
        QVERIFY(WriteText(m_pack + "/middlewares/usbd_class/hid/hid_class.h", "/* hid */\n"));
        // A new thread object for the second run, on the same project path, which the refused run
        // left uncreated.
        auto again = Writer(toolchain);
        again->SetUsedDriverModules({"vn48c536e_539_gpio", "vn48c536e_539_usart", "rtc"});
        QCOMPARE(Start(*again).result, 0);
    }

    void staleGeneratedFilesGoAndOnlyBelowTheProject()
    {
        // The first two are in the list of generated files below and have to go. main.c is not
        // listed and stays.
        for (const char *file : {"project/inc/fb_usart.h", "project/src/fb_usart.c", "project/src/main.c",
                                 "project/evil.c"})
            QVERIFY(WriteText(P(file), "x\n"));
        auto t = Writer(8);
        // Listed names are looked for in project/inc and project/src. "../evil.c" from there would
        // be project/evil.c, the file planted above, which must survive; a name with a line break
        // is refused too.
        t->SetGeneratedFileNames({"fb_usart.h", "fb_usart.c", "../evil.c", "a\nb"});
        t->SetUsedDriverModules({"vn48c536e_539_gpio", "../../x"});
        const WriterRun run = Start(*t);
        QVERIFY(!QFileInfo::exists(P("project/inc/fb_usart.h")));
        QVERIFY(!QFileInfo::exists(P("project/src/fb_usart.c")));
        QVERIFY(QFileInfo::exists(P("project/src/main.c")));
        QVERIFY(QFileInfo::exists(P("project/evil.c")));
        QCOMPARE(run.diagnostics.filter("generated file").size(), 2);
        QCOMPARE(run.diagnostics.filter("used driver").size(), 1);
        // The refused name is not only reported but missing from the model, so the steps that work
        // with the driver list do not meet it.
        QCOMPARE(t->Model().usedDriverModules, QStringList{"vn48c536e_539_gpio"});
    }

    // A stale group file holding the user's code (the peripheral switched off, split mode turned
    // off): the code is kept in its side file before the file goes; where that cannot be written,
    // the file stays and the run says so.
    void staleGeneratedFilesKeepTheirUserCode()
    {
        // One region with a line of the user's code between its begin and end marks; that line is
        // what the side file has to hold.
        const QString withCode = "void fb_usart1_init(void)\n{\n  /* add user code begin usart1_init 0 */\n"
                                 "  board_uart_power(1);\n  /* add user code end usart1_init 0 */\n}\n";
        QVERIFY(WriteText(P("project/src/fb_usart.c"), withCode));
        QVERIFY(WriteText(P("project/src/fb_spi.c"), withCode));
        // A folder of the side file's name makes writing it fail without any injected fault.
        QVERIFY(QDir().mkpath(P("project/src/fb_spi.c.usercode")));   // a side file that cannot be written
        QVERIFY(WriteText(P("project/src/fb_can.c"), "/* add user code begin can1_init 0 */\n\n/* add user code end can1_init 0 */\n"));
        auto t = Writer(8);
        t->SetGeneratedFileNames({"fb_usart.c", "fb_spi.c", "fb_can.c"});
        const WriterRun run = Start(*t);
        QVERIFY(!QFileInfo::exists(P("project/src/fb_usart.c")));
        QVERIFY(ReadText(P("project/src/fb_usart.c.usercode")).contains("  board_uart_power(1);\n"));
        QCOMPARE(ReadText(P("project/src/fb_spi.c")), withCode);
        // The run names the side file it could not write, while fb_spi.c above is unchanged to the
        // byte: code that cannot be saved elsewhere is not deleted.
        QCOMPARE(run.diagnostics.filter("fb_spi.c.usercode").size(), 1);
        // Empty regions are nothing to keep.
        QVERIFY(!QFileInfo::exists(P("project/src/fb_can.c")) && !QFileInfo::exists(P("project/src/fb_can.c.usercode")));
    }

    void resultCodesStopTheRunAtTheFailedStep_data()
    {
        QTest::addColumn<int>("toolchain");
        QTest::addColumn<int>("flashCode");
        QTest::addColumn<QString>("breakPack"); // a pack file deleted; "-": no pack, "-<file>": a template broken
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("failure");
        // Whether the Makefile is in the project at the end, which shows how far the run came. The
        // first three rows are refused before the templates are placed; a missing startup or
        // linker file is noticed after that.
        QTest::addColumn<bool>("makefile");
        QTest::newRow("no pack") << 8 << FlashB << "-" << 1 << "The firmware package folder" << false;
        QTest::newRow("no flash letter") << 8 << NoLetter << "" << 1
                                         << "VN48C536ECBT7: no linker file fits its flash size of 5120 KB." << false;
        QTest::newRow("IAR 6.10") << 2 << FlashB << "" << 1 << "The toolchain has no project templates." << false;
        QTest::newRow("no startup file")
            << 8 << FlashB << "libraries/cmsis/cm4/device_support/startup/gcc/startup_vn48c536e_539.s" << 1
            << "Cannot copy the startup file" << true;
        QTest::newRow("no linker file") << 8 << FlashB
                                        << "libraries/cmsis/cm4/device_support/startup/gcc/linker/VN48C536ExB_FLASH.ld"
                                        << 1 << "Cannot copy the linker file" << true;
        // Result 3 belongs to the last step: the files are copied and the sizes written, and only
        // the toolchain's own project files could not be completed.
        QTest::newRow("Makefile without its source list")
            << 8 << FlashB << "-Makefile" << 3
            << "The Makefile project files could not be written: " << true;
        QTest::newRow("MDK_V5 without its option file")
            << 7 << FlashB << "-MDK_V5/template.uvoptx" << 3
            << "The MDK_V5 project files could not be written: Cannot read " << false;
    }
    void resultCodesStopTheRunAtTheFailedStep()
    {
        QFETCH(int, toolchain);
        QFETCH(int, flashCode);
        QFETCH(QString, breakPack);
        QFETCH(QString, failure);
        // The two special values are tested before the general "-" case because they begin with
        // "-" as well. For the rest, "-MDK_V5/template.uvoptx" without its first character is a
        // path below the templates, and a value without "-" is a path below the pack.
        if (breakPack == "-")
            QVERIFY(QDir(m_pack).removeRecursively());
        else if (breakPack == "-Makefile")
            QVERIFY(WriteText(m_templates + "/Makefile/Makefile",
                              ReadText(m_templates + "/Makefile/Makefile").replace("C_SOURCES", "SOURCES")));
        else if (breakPack.startsWith("-"))
            QVERIFY(QFile::remove(m_templates + "/" + breakPack.mid(1)));
        else if (!breakPack.isEmpty())
            QVERIFY(QFile::remove(m_pack + "/" + breakPack));
        auto t = Writer(toolchain, flashCode);
        const WriterRun run = Start(*t);
        QTEST(run.result, "result");
        // A run that stops early must still give its result, and only once, since the caller
        // learns the end of the run from it.
        QCOMPARE(run.results, 1);
        QVERIFY2(run.failure.startsWith(failure), qPrintable(run.failure));
        QTEST(QFileInfo::exists(P("Makefile")), "makefile");
        if (run.result == 1) // nothing after the copy: no patched script
            QVERIFY(!ReadText(P("VN48C536ExB_FLASH.ld")).contains("0x300"));
    }

    void aFailedSizePatchReportsTwoAndCallsNoWriter()
    {
        const QString ld = m_pack + "/libraries/cmsis/cm4/device_support/startup/gcc/linker/VN48C536ExB_FLASH.ld";
        // Takes out the heap line only. The stack line would still fit, which is what the last
        // check of this test needs.
        QVERIFY(WriteText(ld, ReadText(ld).replace("_Min_Heap_Size = 0x200;", "")));
        const WriterRun run = RunMakefile();
        QCOMPARE(run.result, 2);
        QCOMPARE(run.failure, P("VN48C536ExB_FLASH.ld") + " holds no _Min_Heap_Size line in the expected form.");
        // The stack stays at the pack's 0x400 instead of 0x500: with one of the two lines missing,
        // neither is written.
        QVERIFY(ReadText(P("VN48C536ExB_FLASH.ld")).contains("_Min_Stack_Size = 0x400;")); // untouched
    }

    void anIdeToolchainGetsItsTemplateFolderOnce()
    {
        auto first = Writer(7);
        QCOMPARE(Start(*first).result, 0);
        // The template arrives under the project's name. The check below makes sure that it was
        // renamed and not copied beside the old name.
        QVERIFY(QFileInfo::exists(P("project/MDK_V5/Blinky.uvprojx")));
        QVERIFY(!QFileInfo::exists(P("project/MDK_V5/template.uvprojx")));
        const QString startup = P("project/MDK_V5/startup_vn48c536e_539.s");
        // This assembler form takes the size as eight hexadecimal digits, so 0x500 becomes
        // 0x00000500.
        QVERIFY(ReadText(startup).contains("Stack_Size      EQU     0x00000500"));
        QVERIFY(ReadText(startup).contains("Heap_Size       EQU     0x00000300"));
        QVERIFY(AppendText(P("project/MDK_V5/Blinky.uvprojx"), "<!-- the user's line -->\n"));
        auto second = Writer(7);
        const WriterRun again = Start(*second);
        QVERIFY(!again.fresh);
        QCOMPARE(again.result, 0);
        QVERIFY(ReadText(P("project/MDK_V5/Blinky.uvprojx")).contains("the user's line"));
        // After the first run no template.uvprojx exists, so a copy that only looked for missing
        // names would bring it back. The second run must see that the project already has its
        // file.
        QVERIFY(!QFileInfo::exists(P("project/MDK_V5/template.uvprojx")));

        // The other toolchains only have their file places checked, without their result codes:
        // this IDE keeps the linker script in a folder of its own, ldscripts, and the startup file
        // beside its project files.
        auto ide = Writer(0);
        Start(*ide);
        QVERIFY(QFileInfo::exists(P("project/VN48_IDE/ldscripts/VN48C536ExB_FLASH.ld")));
        QVERIFY(QFileInfo::exists(P("project/VN48_IDE/startup_vn48c536e_539.s")));
        auto iar = Writer(5);
        Start(*iar);
        QVERIFY(ReadText(P("project/IAR_V9.3/VN48C536ExB.icf"))
                    .contains("define symbol __ICFEDIT_size_cstack__\t= 0x500;"));
    }

    void aStopRequestEndsTheRunBeforeItWrites()
    {
        auto t = Writer(8);
        // Asked for before the thread starts, which makes the outcome certain: the request has to
        // last until the run begins and end it at the first step, with the result of a failed
        // copy.
        t->RequestStop();
        const WriterRun run = Start(*t);
        QCOMPARE(run.result, 1);
        QVERIFY(t->WasStopped());
        QCOMPARE(run.failure,
                 QString("Stopped while copying the firmware package: this and the later steps were not done."));
        QVERIFY(!QFileInfo::exists(P("libraries")));
    }

    void sizesAreWrittenInTheFormOfTheFile_data()
    {
        QTest::addColumn<int>("toolchain");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("stack");
        QTest::addColumn<int>("heap");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after"); // empty: the step fails and the file stays

        // Each form is matched line by line and has its own way of being written back. In the IAR
        // form the blanks before the equals sign are replaced by tabs, one for the stack and two
        // for the heap.
        const QString icf = "define symbol __ICFEDIT_size_cstack__ = 0x400;\n"
                            "define symbol __ICFEDIT_size_heap__   = 0x200;\n";
        QTest::newRow("IAR") << 5 << "project/IAR_V9.3/VN48C536ExB.icf" << 0x1000 << 0x200 << icf
                             << "define symbol __ICFEDIT_size_cstack__\t= 0x1000;\n"
                                "define symbol __ICFEDIT_size_heap__\t\t= 0x200;\n";
        const QString ld = "_Min_Heap_Size = 0x200;  /* heap */\n_Min_Stack_Size\t=\t0x400; /* stack */\n";
        // The tabs around the equals sign become single blanks and the comment after the value
        // stays. A heap of 0 is a valid size and is written as 0x0.
        QTest::newRow("GCC, heap 0") << 8 << "VN48C536ExB_FLASH.ld" << 0x400 << 0 << ld
                                     << "_Min_Heap_Size = 0x0;  /* heap */\n_Min_Stack_Size = 0x400; /* stack */\n";
        // Another place for the same kind of script. 0xA00 comes out as 0xa00: the digits are
        // written in lower case.
        QTest::newRow("Eclipse") << 1 << "project/Eclipse_gcc/VN48C536ExB_FLASH.ld" << 0xA00 << 0x10 << ld
                                 << "_Min_Heap_Size = 0x10;  /* heap */\n_Min_Stack_Size = 0xa00; /* stack */\n";
        const QString mdk = "Stack_Size      EQU     0x00000400   ; stack\nHeap_Size       EQU     0x00000200\n";
        QTest::newRow("MDK") << 7 << "project/MDK_V5/startup_vn48c536e_539.s" << 0xA00 << 0x200 << mdk
                             << "Stack_Size      EQU     0x00000a00   ; stack\nHeap_Size       EQU     0x00000200\n";
        // A tab before the number does not fit the expected form, so the step fails and the stack
        // line, which does fit, stays as it was too.
        QTest::newRow("MDK heap with a tab")
            << 6 << "project/MDK_V4/startup_vn48c536e_539.s" << 0x400 << 0x200
            << "Stack_Size      EQU     0x00000400\nHeap_Size       EQU\t0x00000200\n" << QString();
        QTest::newRow("no heap line") << 8 << "VN48C536ExB_FLASH.ld" << 0x400 << 0x200
                                      << "_Min_Stack_Size = 0x400;\n" << QString();
    }
    void sizesAreWrittenInTheFormOfTheFile()
    {
        QFETCH(int, toolchain);
        QFETCH(QString, file);
        QFETCH(int, stack);
        QFETCH(int, heap);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QVERIFY(WriteText(P(file), before));
        // The thread is never started. PrepareModel() has to come before the patch, which then
        // runs in the test's own thread on the file placed above, without any copy from the pack.
        GenerateProjectThread t("VN48C536E", "VN48C536ECBT7", PidWithFlash(FlashB));
        t.SetProjectParameters(toolchain, "Blinky", m_project, m_templates, m_pack, heap, stack, true, false);
        t.PrepareModel();
        // The patch must report failure exactly in the rows without an expected text, and there
        // the file has to keep its old content.
        QCOMPARE(t.PatchStackHeapSize(), !after.isEmpty());
        QCOMPARE(ReadText(P(file)), after.isEmpty() ? before : after);
        // Its own output is found again: a second run changes nothing.
        if (!after.isEmpty()) {
            QVERIFY(t.PatchStackHeapSize());
            QCOMPARE(ReadText(P(file)), after);
        }
    }

    // The code view's copy: a file it skips is removed from the target all the same. Pipes in a
    // pack are passed over instead of blocking the copy.
    void copyFolderOptions()
    {
        const QString from = m_dir->filePath("from"), to = m_dir->filePath("to");
        QVERIFY(WriteText(from + "/main.c", "new\n"));
        QVERIFY(WriteText(from + "/notes.txt", "new notes\n"));
        QVERIFY(WriteText(from + "/doc/a.c", "doc\n"));
        // Opening a pipe for reading waits until somebody writes to it, so a copy that tried would
        // hang the test. The name ends in .c so that its extension alone does not keep it out.
        QCOMPARE(mkfifo(QFile::encodeName(from + "/pipe.c").constData(), 0600), 0);
        QVERIFY(WriteText(to + "/main.c", "old\n"));
        QVERIFY(WriteText(to + "/notes.txt", "old notes\n"));

        // With files kept, main.c exists in the target and stays old. The doc folder and the pipe
        // are passed over whatever the target holds.
        CopyFolderOptions keep = ProjectFileOps::PackCopyOptions(true);
        QVERIFY(ProjectFileOps::CopyFolder(from, to, keep));
        QCOMPARE(ReadText(to + "/main.c"), QString("old\n"));
        QCOMPARE(ReadText(to + "/notes.txt"), QString("old notes\n"));
        QVERIFY(!QFileInfo::exists(to + "/doc") && !QFileInfo::exists(to + "/pipe.c"));

        CopyFolderOptions codeView = ProjectFileOps::PackCopyOptions(false);
        // Only this option removes notes.txt: the new text is not copied, as before, but the old
        // copy in the target goes as well.
        codeView.removeTargetOfSkippedFile = true;
        QVERIFY(ProjectFileOps::CopyFolder(from, to, codeView));
        QCOMPARE(ReadText(to + "/main.c"), QString("new\n"));
        QVERIFY(!QFileInfo::exists(to + "/notes.txt"));

        // A stop in the middle of a copy returns false, so that the caller does not take a part of
        // the folder for the whole. A source folder that does not exist returns false too.
        codeView.stopRequested = [] { return true; };
        QVERIFY(!ProjectFileOps::CopyFolder(from, to, codeView));
        QVERIFY(!ProjectFileOps::CopyFolder(from + "/none", to, keep));
    }

    void renameTemplateFileTakesTheProjectName()
    {
        const QString folder = m_dir->filePath("t");
        // Not const, because the function changes the path to the new name and the caller goes on
        // with that.
        QString path = folder + "/template.uvprojx";
        QVERIFY(WriteText(path, "<Name>template</Name><Title>Template</Title><Other>TEMPLATE</Other>\n"));
        QVERIFY(WriteText(folder + "/Demo.uvprojx", "old\n"));
        // The first flag asks for the rename, which replaces the Demo.uvprojx already there, and
        // the second for the word in the text. template and Template are both replaced, TEMPLATE
        // is not.
        QVERIFY(ProjectFileOps::RenameTemplateFile(path, "Demo", true, true));
        QCOMPARE(path, folder + "/Demo.uvprojx");
        QVERIFY(!QFileInfo::exists(folder + "/template.uvprojx"));
        QCOMPARE(ReadText(path), QString("<Name>Demo</Name><Title>Demo</Title><Other>TEMPLATE</Other>\n"));
        // Already named: nothing to do.
        QVERIFY(ProjectFileOps::RenameTemplateFile(path, "Demo", true, false));
        QCOMPARE(path, folder + "/Demo.uvprojx");
        QString missing = folder + "/none.uvoptx";
        // The function reports a file it cannot find even when no rename is asked for.
        QVERIFY(!ProjectFileOps::RenameTemplateFile(missing, "Demo", false, true));

        // A name holding the word itself, replaced on every run (Eclipse's project files): it does
        // not grow from run to run.
        QString eclipse = folder + "/.cproject";
        QVERIFY(WriteText(eclipse, "<name>template</name><artifact>Template.elf</artifact>\n"));
        // A plain replacement would turn mytemplate into mymytemplate on the second round; the
        // word inside the project's own name must be left alone.
        for (int run = 0; run < 3; ++run)
            QVERIFY(ProjectFileOps::RenameTemplateFile(eclipse, "mytemplate", false, true));
        QCOMPARE(ReadText(eclipse), QString("<name>mytemplate</name><artifact>mytemplate.elf</artifact>\n"));
        QString option = "$PROJ_DIR$\\template\\Exe";
        // LowerOnly replaces only the spelling in small letters. It is called twice, because the
        // name again holds the word and the second call must change nothing.
        ProjectFileOps::ReplaceTemplateName(option, "iar_template", ProjectFileOps::TemplateWord::LowerOnly);
        ProjectFileOps::ReplaceTemplateName(option, "iar_template", ProjectFileOps::TemplateWord::LowerOnly);
        QCOMPARE(option, QString("$PROJ_DIR$\\iar_template\\Exe"));
    }

    // Every place the shipped templates hold the word, as a new project and on each later run.
    void replaceTemplateNameOnEveryRun_data()
    {
        QTest::addColumn<QString>("name");
        // Apart from Demo the names overlap with the word: one contains it, two are pieces of it
        // and two are single letters of it. With these, telling a replaced place from one still to
        // be replaced is hardest.
        for (const char *name : {"Demo", "mytemplate", "temp", "plate", "a", "e"})
            QTest::newRow(name) << name;
    }
    void replaceTemplateNameOnEveryRun()
    {
        QFETCH(QString, name);
        const QString shipped = "<!-- the template project --><name>template</name><path>$PROJ_DIR$\\template.ewp</path>"
                                "<state>template\\</state>set(CMAKE_PROJECT_NAME template)<title>Template</title>";
        const QString named = QString("<!-- the %1 project --><name>%1</name><path>$PROJ_DIR$\\%1.ewp</path>"
                                      "<state>%1\\</state>set(CMAKE_PROJECT_NAME %1)<title>%1</title>")
                                  .arg(name);
        QString text = shipped;
        // The first round names a new project, the other two stand for later runs and have to find
        // nothing left to do. The text is compared after each round, so the failing one shows.
        for (int run = 0; run < 3; ++run) {
            ProjectFileOps::ReplaceTemplateName(text, name);
            QCOMPARE(text, named);
        }
        // Both spellings in one text: only the lower-case word may change, and Template has to
        // stay.
        QString option = "template\\Exe Template";
        ProjectFileOps::ReplaceTemplateName(option, name, ProjectFileOps::TemplateWord::LowerOnly);
        QCOMPARE(option, name + "\\Exe Template");
    }

    void driverFilesPassOnlyWhenNeeded_data()
    {
        // Paths come with and without folders, so the decision has to rest on the file name. A
        // file that is not a driver counts as needed, whatever the design uses.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("driver");
        QTest::addColumn<bool>("needed");
        QTest::newRow("unused driver") << "vn48c536e_539_usart.c" << true << false;
        QTest::newRow("used driver") << "libraries/drivers/src/vn48c536e_539_gpio.c" << true << true;
        QTest::newRow("not a driver") << "main.c" << false << true;
    }
    void driverFilesPassOnlyWhenNeeded()
    {
        QFETCH(QString, path);
        ProjectModel model;
        // Two forms of name are in play: the short module name, such as gpio, tells that a file is
        // a driver at all, and the full name, such as vn48c536e_539_gpio, that the design uses it.
        model.driverModuleNames = QStringList{"gpio", "usart", "crm"};
        model.usedDriverModules = QStringList{"vn48c536e_539_crm", "vn48c536e_539_gpio"};
        QTEST(model.IsDriverFile(path), "driver");
        QTEST(model.IsDriverFileNeeded(path), "needed");
        // Without any module names no file can be recognised as a driver, so even the unused usart
        // file passes: when in doubt, a file is kept and not left out.
        model.driverModuleNames.clear();
        QVERIFY(model.IsDriverFileNeeded(path));
    }

    void driverModulesAreNamedByThePackHeaders()
    {
        GenerateProjectThread t("VN48C536E", "VN48C536ECBT7", PidWithFlash(FlashB));
        // Reads the names from the headers below the folder: vn48c536e_539_gpio.h gives gpio. No
        // run is needed, and the list ends up in the thread's model.
        t.CollectDriverModules(m_pack + "/libraries");
        const QStringList modules = t.Model().driverModuleNames;
        QVERIFY(modules.contains("gpio") && modules.contains("crm") && modules.contains("usart"));
        QVERIFY(!modules.contains("def"));
        // Every module the family's generator can name: those of the MAC, the memory controller, ...
        QVERIFY(modules.contains("emac") && modules.contains("xmc") && modules.contains("rtc"));
        // The exact number also catches a header wrongly taken for a driver, which the checks by
        // name would miss. It has to change together with the headers of the test pack.
        QCOMPARE(modules.size(), 27);
    }
};

FORGE_TEST_CLASS(TestProjectWriter)
#include "tst_ProjectWriter.moc"
