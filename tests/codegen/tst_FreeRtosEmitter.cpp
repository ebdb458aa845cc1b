/*
 * Runs GenerateCode_FREERTOS on templates and page settings taken from the shipped design, then
 * checks the text it leaves in a temporary output folder. Helpers build the input: pageSettings()
 * gives the parameters, task() and row() the object rows, Output the folder with its two headers,
 * emitter() a generator ready to run. Most tests call one step of the emitter and look for exact
 * fragments; a few call Generate() or the whole family generator to see how the steps join.
 * Refusal tests also check that Failure() names the cause and that no application source appears.
 * Expected strings include blanks and line ends, so a change of template layout shows up here too.
 */
#include "../firmware/FirmwareCompile.h"
#include "ShippedDesign.h"
#include "ShippedTemplates.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/middleware/MiddlewareSections.h"
#include "codegen/middleware/freertos/GenerateCode_FREERTOS.h"
#include "text/TemplateText.h"
#include "text/UserCodeMerge.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Rows = GenerateCode_FREERTOS::Rows;

// The result of the read is dropped, so a test that must tell a missing file from its text asks
// QFile::exists itself. A check that some text is absent needs a companion check that something is
// present, or an unread file could satisfy it.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// "#define <name> <value>" as the configuration template lines its values up.
QString define(const QString &name, const QString &value)
{
    // A width of -40 pads the name on the right to 40 characters, and one more blank follows, so a
    // short name puts its value at offset 8 + 40 + 1 = 49.
    // configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY has 44 characters, is not cut, and gets just
    // the single blank. The string ends with a line end, so a match also proves that nothing
    // follows the value.
    return QStringLiteral("#define %1 %2\n").arg(name, -40).arg(value);
}

QList<RefParameter> row(const QStringList &cells)
{
    return ShippedDesigns::Design::Row(cells);
}

QList<RefParameter> task(const QString &name, const QString &allocation, const QString &option = "Default")
{
    // All names derive from the task's name: "blink" gives blink_task, blink_stack and blink_tcb,
    // and the expectations below spell these out. The buffer names are filled in for dynamic tasks
    // as well, which lets a test show that the emitter leaves them out there.
    return row({"TaskName=" + name, "TaskPriority=1", "TaskStackSize=128", "TaskEntryFunction=" + name + "_task",
                "TaskCodeGenerationOption=" + option, "TaskParameters=NULL", "TaskAllocation=" + allocation,
                "TaskStackBuffer=" + name + "_stack", "TaskBuffer=" + name + "_tcb"});
}

// A "Name=value" cell put into whichever of the rows has that parameter.
void setCell(const QString &cell, const QList<QList<RefParameter> *> &rows)
{
    // The cell is split at its first '=', and the rest is kept whole, blanks and further '='
    // included: "QueueItemSize= uint16_t " sets " uint16_t ". A name that none of the rows has
    // changes nothing and raises no error, so a misspelt cell leaves the default row under test.
    for (QList<RefParameter> *r : rows)
        for (RefParameter &p : *r)
            if (p.Name == cell.section('=', 0, 0))
                p.CurrentValue = cell.section('=', 1);
}

// The FREERTOS page's settings as the shipped description gives them, some overridden.
QList<RefParameter> pageSettings(const QStringList &overrides = {}, const QStringList &dropped = {},
                                 const QString &series = "VN48C536E", const QString &device = "VN48C536EVGT7")
{
    ShippedDesigns::Design design;
    design.Load(series, device);
    // Overrides use the same "Name=value" form and the same split at the first '='. They go in
    // after Load(), which supplies the values they replace.
    for (const QString &o : overrides)
        design.SetMidParam(o.section('=', 0, 0), o.section('=', 1));
    // A design without a FREERTOS page gives an empty list instead of a null dereference. The list
    // is a copy, so the removals below do not touch the design's page.
    QList<RefParameter> params = design.MidPage("FREERTOS") ? design.MidPage("FREERTOS")->Parameters : QList<RefParameter>();
    // Runs from the end because removeAt() moves the later entries down by one. Going forward, the
    // entry after a removed one would be skipped.
    for (int i = params.size() - 1; i >= 0; --i)
        if (dropped.contains(params.at(i).Name))
            params.removeAt(i);
    return params;
}

// An output folder with the copies the generator makes before the FreeRTOS run.
struct Output {
    // QTemporaryDir deletes the folder when it is destroyed, so an Output must live until the last
    // file check of its test.
    QTemporaryDir dir;
    QString inc() const { return dir.path() + "/inc"; }
    QString src() const { return dir.path() + "/src"; }
    // The kind selects the family whose templates are copied. It must be the kind handed to
    // emitter(), or the emitter would edit the headers of another family.
    Output(int kind = CHIP_C536E)
    {
        QDir(dir.path()).mkpath("inc");
        QDir(dir.path()).mkpath("src");
        // Just the two headers are copied, because the emitter's Update methods edit them in
        // place. freertos_app.c is left out on purpose: WriteFreertosAppC() creates it, and the
        // refusal tests take its absence as proof that the run stopped early.
        for (const QString &file : {"FreeRTOSConfig.h", "freertos_app.h"})
            WriteLatin1File(inc() + "/" + file, ShippedTemplates::Read(kind, file));
    }
};

// Keeping user code is switched on for all tests that use this helper, so a second run over the
// same folder merges the regions of the existing file. Object rows are not set here; a test that
// wants tasks or queues adds them before it calls a step.
std::unique_ptr<GenerateCode_FREERTOS> emitter(const QList<RefParameter> &params, int kind = CHIP_C536E)
{
    auto rtos = std::make_unique<GenerateCode_FREERTOS>(kind, "FREERTOS");
    rtos->SetEnabled(true);
    rtos->SetParamList(params);
    rtos->SetKeepUserCode(true);
    return rtos;
}

} // namespace

// The FreeRTOS emitter: the configuration header, the application files, the sections of main.c and
// the interrupt files, the project lists, and what it refuses.
class TestFreeRtosEmitter : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    // Qt Test calls this once before the first test and cleanupTestCase() once after the last, so
    // all tests share one program folder with its database.
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // The entries in "present" must occur in the finished header and those in "absent" must not.
    // Most expectations go through define(), which fixes the padding and the line end along with
    // the value.
    void configHeader_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The int copy gives the streamed value the type of the "kind" column. Qt Test compares
        // the type of each value with its column's and aborts on a mismatch, which an enumerator
        // streamed directly would cause; other rows write int(...) for the same reason.
        const int c536e = CHIP_C536E;
        QTest::newRow("the family's system header declares the clock")
            << c536e << QStringList{} << QStringList{"#include \"system_vn48c536e_539.h\"\n"}
            << QStringList{"vn48_firmware.h"};
        // "[#" opens a section marker in the templates, as in [#freertos_include] of main.c. Its
        // absence shows that no marker was left unresolved in the header.
        QTest::newRow("timers on, priority 5")
            << c536e << QStringList{"configUSE_TIMERS=1", "configTIMER_TASK_PRIORITY=5"}
            << QStringList{"/* Software timer definitions */\n", define("configTIMER_TASK_PRIORITY", "( 5 )")}
            << QStringList{"[#"};
        // configUSE_TIMERS itself disappears with the block, which the kernel reads as 0. The
        // kernel offers xTimerPendFunctionCall only when timers are on, so the row switches that
        // option off as well.
        QTest::newRow("timers off")
            << c536e << QStringList{"configUSE_TIMERS=0", "INCLUDE_xTimerPendFunctionCall=0"} << QStringList{}
            << QStringList{"Software timer definitions", "configUSE_TIMERS", "configTIMER_TASK_PRIORITY",
                           "configTIMER_QUEUE_LENGTH", "configTIMER_TASK_STACK_DEPTH"};
        // define() already ends the line, so the extra line end stands for exactly one blank line
        // between the block and the run time part.
        QTest::newRow("stack overflow 2")
            << c536e << QStringList{"CHECK_FOR_STACK_OVERFLOW=2"}
            << QStringList{define("configCHECK_FOR_STACK_OVERFLOW", "2") + "\n/* run time"} << QStringList{};
        QTest::newRow("stack overflow 0, hooks off: an empty line where the block was")
            << c536e << QStringList{"CHECK_FOR_STACK_OVERFLOW=0", "USE_MALLOC_FAILED_HOOK=0", "USE_DAEMON_TASK_STARTUP_HOOK=0"}
            << QStringList{"/* hook functions */\n\n/* run time"} << QStringList{"configCHECK_FOR_STACK_OVERFLOW"};
        // 1 is the kernel's own default for this macro, so the header leaves it out; the next row
        // shows that 0 has to be written.
        QTest::newRow("backward compatibility 1")
            << c536e << QStringList{"configENABLE_BACKWARD_COMPATIBILITY=1"} << QStringList{}
            << QStringList{"configENABLE_BACKWARD_COMPATIBILITY"};
        QTest::newRow("backward compatibility 0")
            << c536e << QStringList{"configENABLE_BACKWARD_COMPATIBILITY=0"}
            << QStringList{define("configENABLE_BACKWARD_COMPATIBILITY", "0")} << QStringList{};
        // The first name is a prefix of the second. Opposite values prove that each macro gets its
        // own setting and that replacing the shorter name does not also hit the longer one; the
        // blanks after the name in define() keep the two expectations apart.
        QTest::newRow("high water mark 0, its second form 1")
            << c536e
            << QStringList{"INCLUDE_uxTaskGetStackHighWaterMark=0", "INCLUDE_uxTaskGetStackHighWaterMark2=1"}
            << QStringList{define("INCLUDE_uxTaskGetStackHighWaterMark", "0"),
                           define("INCLUDE_uxTaskGetStackHighWaterMark2", "1")}
            << QStringList{};
        // Memory_allocation picks the pair of support macros: 1 gives static 1 and dynamic 0, and
        // then the heap size line goes too. The next two rows, with 0 and 2, keep that line.
        QTest::newRow("static allocation only")
            << c536e << QStringList{"Memory_allocation=1"}
            << QStringList{define("configSUPPORT_STATIC_ALLOCATION", "1"), define("configSUPPORT_DYNAMIC_ALLOCATION", "0")}
            << QStringList{"configTOTAL_HEAP_SIZE"};
        QTest::newRow("dynamic allocation with its heap size")
            << c536e << QStringList{"Memory_allocation=0", "TOTAL_HEAP_SIZE=4096"}
            << QStringList{define("configSUPPORT_STATIC_ALLOCATION", "0"),
                           define("configTOTAL_HEAP_SIZE", "( ( size_t ) ( 4096 ) )")}
            << QStringList{};
        QTest::newRow("an empty heap size keeps the template's")
            << c536e << QStringList{"Memory_allocation=2", "TOTAL_HEAP_SIZE="}
            << QStringList{define("configTOTAL_HEAP_SIZE", "( ( size_t ) ( 8 * 1024 ) )")} << QStringList{};
        // The blanks of " 500 " come on top of the template's own, hence two on each side of the
        // number. The check for a number accepts the surrounding blanks, and the value is not
        // trimmed on its way into the macro.
        QTest::newRow("a value with blanks is written with them")
            << c536e << QStringList{"configTICK_RATE_HZ= 500 "}
            << QStringList{define("configTICK_RATE_HZ", "( ( TickType_t )  500  )")} << QStringList{};
        QTest::newRow("tickless 2 keeps the block with its value")
            << c536e << QStringList{"configUSE_TICKLESS_IDLE=2"} << QStringList{define("configUSE_TICKLESS_IDLE", "2")}
            << QStringList{};
        QTest::newRow("interrupt priorities")
            << c536e << QStringList{"configLIBRARY_LOWEST_INTERRUPT_PRIORITY=7"}
            << QStringList{define("configLIBRARY_LOWEST_INTERRUPT_PRIORITY", "7")} << QStringList{};
        // The Cortex-M0+ takes its page's priorities too, in its two priority bits.
        QTest::newRow("kind 16 writes its priorities")
            << int(CHIP_E033) << QStringList{"configLIBRARY_LOWEST_INTERRUPT_PRIORITY=3", "configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY=2"}
            << QStringList{define("configLIBRARY_LOWEST_INTERRUPT_PRIORITY", "3"),
                           define("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "2"), define("configPRIO_BITS", "2")}
            << QStringList{};
    }
    // The text is checked first and the compiler comes last. Text checks catch a wrong value that
    // is still valid C, while compiling catches combinations that the kernel headers reject.
    void configHeader()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Output out(kind);
        auto rtos = emitter(pageSettings(settings), kind);
        QVERIFY2(rtos->UpdateFreeRTOSConfigH(out.inc()), qPrintable(rtos->Failure().second));
        const QString text = readFile(out.inc() + "/FreeRTOSConfig.h");
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
        // The configuration compiles with the kernel's rules.
        const auto compiled = FirmwareCompile::CompileC("#include \"FreeRTOS.h\"\n", {}, {out.inc()});
        // FreeRTOS.h includes FreeRTOSConfig.h, which the compiler finds in this test's own inc
        // folder, so the kernel's preprocessor checks run on the header just written.
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }

    // A parameter the page lacks, or a value that is no number, is never written into a macro: the
    // run stops naming the file and the parameter, and the header keeps its text.
    void configHeaderRefusesMissingOrBadValues_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("named");
        QTest::newRow("missing") << QStringList{} << QStringList{"configTICK_RATE_HZ"} << "configTICK_RATE_HZ";
        // configUSE_TIMERS decides whether a whole block stays. Its absence must be refused too,
        // and not be taken as "off".
        QTest::newRow("missing block") << QStringList{} << QStringList{"configUSE_TIMERS"} << "configUSE_TIMERS";
        // Between parentheses this value would read ( 7 ) + ( 1 ), which is valid C. A compiler
        // would accept it, so the emitter's own check for a number has to stop it.
        QTest::newRow("not a number") << QStringList{"configMAX_PRIORITIES=7 ) + ( 1"} << QStringList{}
                                      << "configMAX_PRIORITIES";
    }
    void configHeaderRefusesMissingOrBadValues()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, dropped);
        QFETCH(QString, named);
        Output out;
        const QString before = readFile(out.inc() + "/FreeRTOSConfig.h");
        auto rtos = emitter(pageSettings(settings, dropped));
        // Calls Generate() and not the single header step, so that the last check can show that
        // the application source is not written once the header has failed.
        QVERIFY(!rtos->Generate(out.inc(), out.src()));
        QCOMPARE(rtos->Failure().first, QString("FreeRTOSConfig.h"));
        QVERIFY2(rtos->Failure().second.contains(named), qPrintable(rtos->Failure().second));
        QCOMPARE(readFile(out.inc() + "/FreeRTOSConfig.h"), before);
        QVERIFY(!QFile::exists(out.src() + "/freertos_app.c"));
    }

    void appSourceWithoutRows()
    {
        Output out;
        // Dynamic allocation needs no vApplicationGetIdleTaskMemory, which the kernel asks the
        // application for when static allocation is on. xHeapRegions belongs to the kernel's
        // heap_5 scheme, so method 4 must not bring it in. Both names are in the list of absent
        // text below.
        auto rtos = emitter(pageSettings({"Memory_allocation=0", "Memory_management_method=4"}));
        QVERIFY(rtos->WriteFreertosAppC(out.src()));
        const QString text = readFile(out.src() + "/freertos_app.c");
        QVERIFY(text.contains("#include \"freertos_app.h\"\n"));
        // The two critical section calls stand on adjacent lines, which proves that the calls to
        // the create functions leave no text and no blank line behind when there are no rows.
        QVERIFY(text.contains("void fb_freertos_init(void)\n{\n  taskENTER_CRITICAL();\n  taskEXIT_CRITICAL();\n"));
        QVERIFY(text.contains("vTaskStartScheduler();"));
        for (const QString &gone : {"freertos_task_create", "freertos_semaphore_create", "my_task01", "my_queue01",
                                    "xHeapRegions", "vApplicationGetIdleTaskMemory", "[#"})
            QVERIFY2(!text.contains(gone), qPrintable(gone));
    }

    void dynamicThenStaticTask()
    {
        Output out;
        auto rtos = emitter(pageSettings());
        rtos->SetTasks({task("blink", "Dynamic"), task("worker", "Static", "As weak")});
        QVERIFY(rtos->WriteFreertosAppC(out.src()));
        const QString text = readFile(out.src() + "/freertos_app.c");
        const int dynamicCall = text.indexOf("  xTaskCreate(blink_task,\n              \"blink\",\n");
        const int staticCall = text.indexOf("  worker_handle = xTaskCreateStatic(worker_task,\n");
        // indexOf() gives -1 for text that is not found, so this one condition proves that both
        // calls exist and that they follow the order of the rows.
        QVERIFY(dynamicCall > 0 && staticCall > dynamicCall);
        QVERIFY(text.contains("&blink_handle);\n\n  /* create the worker task by static */"));
        // The closing brace follows the last call directly. The blank line checked just above
        // separates two tasks and is not added after the last one.
        QVERIFY(text.contains("worker_stack,\n                                       &worker_tcb);\n}"));
        // Just the static task gets a stack array and a control block, with the length taken from
        // TaskStackSize=128. The dynamic task's row names such buffers as well, and the next check
        // shows that they are ignored.
        QVERIFY(text.contains("StackType_t worker_stack[128];\nStaticTask_t worker_tcb;\n"));
        QVERIFY(!text.contains("blink_stack") && !text.contains("blink_tcb"));
        QVERIFY(text.contains("TaskHandle_t blink_handle;\nTaskHandle_t worker_handle;\n"));
        // The line end before "void blink_task" rules out a __WEAK in front of it, so the default
        // option is told apart from "As weak".
        QVERIFY(text.contains("\nvoid blink_task(void *pvParameters)") && text.contains("__WEAK void worker_task(void *pvParameters)"));
        QVERIFY(text.contains("  freertos_task_create();\n"));
    }

    void queueCreation_data()
    {
        QTest::addColumn<QString>("allocation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dynamic") << "Dynamic"
                                 << "  /* Create the rx_queue, storing the returned handle in the xQueue variable. */\n"
                                    "  rx_queue_handle = xQueueCreate(8, sizeof(uint32_t));\n";
        QTest::newRow("static") << "Static"
                                << "  rx_queue_handle = xQueueCreateStatic(8, sizeof(uint32_t), rx_storage, &rx_qcb);\n";
    }
    void queueCreation()
    {
        QFETCH(QString, allocation);
        QFETCH(QString, expected);
        Output out;
        auto rtos = emitter(pageSettings());
        // The row carries the storage names for both allocations; the emitter must use them for
        // "Static" alone.
        rtos->SetQueues({row({"QueueName=rx_queue", "QueueSize=8", "QueueItemSize=uint32_t", "QueueAllocation=" + allocation,
                              "QueueBufferName=rx_storage", "QueueBuffer=rx_qcb"})});
        QVERIFY(rtos->WriteFreertosAppC(out.src()));
        const QString text = readFile(out.src() + "/freertos_app.c");
        QVERIFY2(text.contains(expected), qPrintable(text));
        // The comparison works both ways: the storage has to be there for a static queue and must
        // be missing for a dynamic one. Its size is the queue length times the item size, here 8 *
        // 4 = 32 bytes, as xQueueCreateStatic() needs it.
        QCOMPARE(text.contains("uint8_t rx_storage[8 * sizeof(uint32_t)];\nStaticQueue_t  rx_qcb;\n"), allocation == "Static");
    }

    void onlyTheFirstTaskStartsUsbAndLwip()
    {
        // lwIP needs the Ethernet MAC: a series that has one.
        Output out(CHIP_C539);
        auto rtos = emitter(pageSettings({"USB_MID_STATUS=1", "LWIP_MID_STATUS=1"}, {}, "VN48C539", "VN48C539VGT7"),
                            CHIP_C539);
        rtos->SetTasks({task("t1", "Dynamic"), task("t2", "Dynamic"), task("t3", "Static")});
        QVERIFY(rtos->WriteFreertosAppC(out.src()));
        const QString text = readFile(out.src() + "/freertos_app.c");
        for (const QString &call : {"fb_usb_app_init();", "fb_usb_app_task();", "fb_emac_init();", "fb_lwip_init();"}) {
            // The count comes first, so the position found next is that of the only call. It has
            // to lie between the definitions of t1_task and t2_task, that is, inside the first
            // task or directly after it. A call repeated in t2 or t3 would fail the count.
            QCOMPARE(text.count(call), 1);
            const int at = text.indexOf(call);
            QVERIFY2(at > text.indexOf("void t1_task(void *pvParameters)") && at < text.indexOf("void t2_task(void *pvParameters)"),
                     qPrintable(call));
        }
    }

    void lwipIncludeBySplitMode_data()
    {
        QTest::addColumn<QString>("lwip");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("included");
        QTest::newRow("lwip, one configuration file") << "1" << false << "vn48c536e_539_fb_config.h";
        QTest::newRow("lwip, split files") << "1" << true << "fb_emac.h";
        QTest::newRow("no lwip") << "0" << true << "";
    }
    void lwipIncludeBySplitMode()
    {
        QFETCH(QString, lwip);
        QFETCH(bool, split);
        QFETCH(QString, included);
        // lwIP needs the Ethernet MAC: a series that has one.
        Output out(CHIP_C539);
        auto rtos = emitter(pageSettings({"LWIP_MID_STATUS=" + lwip}, {}, "VN48C539", "VN48C539VGT7"), CHIP_C539);
        rtos->SetCodeSplitIP(split);
        QVERIFY(rtos->WriteFreertosAppC(out.src()));
        const QString text = readFile(out.src() + "/freertos_app.c");
        // fb_lwip.h is expected whenever lwIP is on, in both split modes. The split mode decides
        // between the other two: with split files fb_emac.h is included and the common
        // configuration header is not, and with one configuration file it is the other way round.
        for (const QString &header : {"vn48c536e_539_fb_config.h", "fb_emac.h", "fb_lwip.h"})
            QCOMPARE(text.contains("#include \"" + header + "\""), header == included || (header == "fb_lwip.h" && lwip == "1"));
    }

    void appHeaderDeclarations()
    {
        Output out;
        auto rtos = emitter(pageSettings());
        rtos->SetTasks({task("blink", "Dynamic")});
        rtos->SetCountingSemaphores({row({"CountingSemaphoreName=slots", "CountingSemaphoreAllocation=Static",
                                          "CountingSemaphoreBuffer=slots_buf", "CountingMaxCount=4",
                                          "CountingInitialCount=0"})});
        QVERIFY(rtos->UpdateFreertosAppH(out.inc()));
        const QString text = readFile(out.inc() + "/freertos_app.h");
        QVERIFY(text.contains("extern TaskHandle_t blink_handle;\n/* declaration for task function */\n"
                              "void blink_task(void *pvParameters);\n"));
        QVERIFY(text.contains("extern SemaphoreHandle_t slots_handle;\nextern StaticSemaphore_t slots_buf;\n"));
        // Create functions are declared just for the kinds that have rows. One counting semaphore
        // is enough to bring in freertos_semaphore_create, while freertos_timer_create stays out,
        // as the list below checks.
        QVERIFY(text.contains("void freertos_task_create(void);\nvoid freertos_semaphore_create(void);\n"));
        // "my_" and "timercallback01" begin or name the template's sample objects, which must not
        // reach the output. StackType_t would appear only for a static task's buffer, and the one
        // task here is dynamic.
        for (const QString &gone : {"my_", "timercallback01", "freertos_timer_create", "StackType_t", "fb_system.h", "[#"})
            QVERIFY2(!text.contains(gone), qPrintable(gone));
    }

    // Everything on: the three files compile against the kernel headers, code in a task's region
    // survives a second run, and that run writes the same bytes.
    void filesCompileAndUserCodeSurvives()
    {
        Output out;
        ShippedDesigns::Design design;
        QVERIFY(design.Load("VN48C536E", "VN48C536EVGT7"));
        design.RtosAllOn();
        // Set after RtosAllOn() so that this value has the last word. The page is copied on the
        // next line, so a setting made later would not reach the runs.
        design.SetMidParam("SYSTEM_Include", "0");
        const IpPageRecord page = *design.MidPage("FREERTOS");
        // Each run starts from fresh copies of the two headers, because the Update methods edit
        // them in place and use up their section markers. freertos_app.c is left where it is: it
        // is the source of the user code that the next run has to carry over.
        auto run = [&] {
            for (const QString &file : {"FreeRTOSConfig.h", "freertos_app.h"})
                WriteLatin1File(out.inc() + "/" + file, ShippedTemplates::Read(CHIP_C536E, file));
            auto rtos = emitter(page.Parameters);
            for (const auto &table : page.Tables) {
                // Walks the emitter's eight kinds to find the one whose key matches the table's
                // name. The bound and the switch belong together: a new kind needs a higher bound
                // and its own case, or its table is skipped without an error.
                for (int k = 0; k < 8; ++k) {
                    const auto kind = GenerateCode_FREERTOS::Kind(k);
                    if (GenerateCode_FREERTOS::TableKey(kind) != table.first)
                        continue;
                    switch (kind) {
                    case GenerateCode_FREERTOS::Tasks: rtos->SetTasks(table.second); break;
                    case GenerateCode_FREERTOS::Timers: rtos->SetTimers(table.second); break;
                    case GenerateCode_FREERTOS::Queues: rtos->SetQueues(table.second); break;
                    case GenerateCode_FREERTOS::Events: rtos->SetEvents(table.second); break;
                    case GenerateCode_FREERTOS::Mutexes: rtos->SetMutexes(table.second); break;
                    case GenerateCode_FREERTOS::RecursiveMutexes: rtos->SetRecursiveMutexes(table.second); break;
                    case GenerateCode_FREERTOS::BinarySemaphores: rtos->SetBinarySemaphores(table.second); break;
                    case GenerateCode_FREERTOS::CountingSemaphores: rtos->SetCountingSemaphores(table.second); break;
                    }
                }
            }
            // The && stops at the first step that fails, so the later files are not written in
            // that run.
            return rtos->UpdateFreeRTOSConfigH(out.inc()) && rtos->WriteFreertosAppC(out.src())
                   && rtos->UpdateFreertosAppH(out.inc());
        };
        QVERIFY(run());
        const QString source = readFile(out.src() + "/freertos_app.c");
        QVERIFY(!source.contains("[#") && !source.contains("my_task01") && !source.contains("my_queue01"));
        const auto compiled = FirmwareCompile::CompileC(source, {}, {out.inc()});
        QVERIFY2(compiled.ok, qPrintable(compiled.output + source));

        QString edited = source;
        edited.replace("/* add user code begin blink_task 1 */\n", "/* add user code begin blink_task 1 */\n    toggle_led();\n");
        // replace() leaves the text as it is when the marker is not found. Without this check a
        // renamed region would show up later as lost user code.
        QVERIFY(edited != source);
        WriteLatin1File(out.src() + "/freertos_app.c", edited);
        QVERIFY(run());
        const QString again = readFile(out.src() + "/freertos_app.c");
        QVERIFY(again.contains("/* add user code begin blink_task 1 */\n    toggle_led();\n"));
        // The run before this one merged the edit into a new file; this one starts from that
        // merged file. Equal text shows that merging is stable, for example that it does not add a
        // blank line each time.
        QVERIFY(run());
        QCOMPARE(readFile(out.src() + "/freertos_app.c"), again);
    }

    // What the object tables take is written as it stands.
    void tableValuesAreWritten_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("task parameter by address") << "TaskParameters=&config" << "              &config,\n";
        QTest::newRow("task parameter as a number") << "TaskParameters=0x10" << "              0x10,\n";
        QTest::newRow("item type with blanks") << "QueueItemSize= uint16_t " << "sizeof( uint16_t )";
        QTest::newRow("pointer item type") << "QueueItemSize=struct item *" << "sizeof(struct item *)";
    }
    void tableValuesAreWritten()
    {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        Output out;
        auto rtos = emitter(pageSettings());
        QList<RefParameter> t = task("t1", "Dynamic");
        QList<RefParameter> q = row({"QueueName=rx_queue", "QueueSize=8", "QueueItemSize=uint32_t",
                                     "QueueAllocation=Dynamic", "QueueBufferName=NULL", "QueueBuffer=NULL"});
        // Both rows are offered, and the cell changes whichever one has its parameter. The other
        // row keeps its defaults, so each data row tests a single value.
        setCell(cell, {&t, &q});
        rtos->SetTasks({t});
        rtos->SetQueues({q});
        // The row check is called on its own because WriteFreertosAppC() is used directly here. It
        // shows that these unusual but valid values pass the same check that refuses the bad ones
        // below.
        QVERIFY2(rtos->CheckObjectRows(), qPrintable(rtos->Failure().second));
        QVERIFY(rtos->WriteFreertosAppC(out.src()));
        const QString text = readFile(out.src() + "/freertos_app.c");
        QVERIFY2(text.contains(written), qPrintable(text));
    }

    // An allocation the kernel has no call for, or a name that is no C identifier, is refused before
    // any file is written, naming the table and the object.
    void badRowsAreRefused_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("named");
        QTest::newRow("empty allocation") << "TaskAllocation=" << "Tasks: t1";
        QTest::newRow("other allocation") << "TaskAllocation=Pool" << "Tasks: t1";
        QTest::newRow("name with a blank") << "TaskEntryFunction=t1 task" << "TaskEntryFunction";
        // Written as it stands, this value would close the call after 128 and begin a second
        // statement. The row check has to accept a value as one expression, not just as any text.
        QTest::newRow("value ending the statement") << "TaskStackSize=128); evil(" << "TaskStackSize";
    }
    void badRowsAreRefused()
    {
        QFETCH(QString, cell);
        QFETCH(QString, named);
        Output out;
        auto rtos = emitter(pageSettings());
        QList<RefParameter> t = task("t1", "Dynamic");
        setCell(cell, {&t});
        rtos->SetTasks({t});
        const QString before = readFile(out.inc() + "/FreeRTOSConfig.h");
        // Generate() would write the configuration header as well, so the unchanged header and the
        // missing source together show that the rows are checked ahead of both files.
        QVERIFY(!rtos->Generate(out.inc(), out.src()));
        QVERIFY2(rtos->Failure().second.contains(named), qPrintable(rtos->Failure().second));
        QVERIFY(!QFile::exists(out.src() + "/freertos_app.c"));
        QCOMPARE(readFile(out.inc() + "/FreeRTOSConfig.h"), before);
    }

    void templateWithoutASectionWritesNothing()
    {
        QTemporaryDir root;
        const QString family = GetFamilyName(CHIP_C536E);
        QDir(root.path()).mkpath(family);
        QString text = ShippedTemplates::Read(CHIP_C536E, "freertos_app.c");
        // Takes the usb_app_include section out of a private copy of the template; the shipped one
        // stays as it is. The copy sits in a folder with the family's name, where the emitter
        // looks below the root set by SetTemplateRoot().
        QVERIFY(ReplaceSectionWithText(text, "usb_app_include", false, QString()));
        WriteLatin1File(root.path() + "/" + family + "/freertos_app.c", text);
        Output out;
        auto rtos = emitter(pageSettings());
        rtos->SetTemplateRoot(root.path());
        QVERIFY(!rtos->WriteFreertosAppC(out.src()));
        QCOMPARE(rtos->Failure().first, QString("freertos_app.c"));
        QVERIFY(!QFile::exists(out.src() + "/freertos_app.c"));
    }

    void mainAndInterruptSections_data()
    {
        QTest::addColumn<bool>("used");
        QTest::newRow("used") << true;
        QTest::newRow("unused") << false;
    }
    void mainAndInterruptSections()
    {
        QFETCH(bool, used);
        // No page settings and no rows are given, so these sections must depend on the enabled
        // flag alone.
        GenerateCode_FREERTOS rtos(CHIP_C536E, "FREERTOS");
        rtos.SetEnabled(used);
        QString main = ShippedTemplates::Read(CHIP_C536E, "main.c");
        // The position is taken before the sections are emitted, since the marker is gone
        // afterwards. The text in front of it does not change, so the same offset then shows what
        // took the marker's place.
        const int includeAt = main.indexOf("[#freertos_include]");
        QVERIFY(rtos.EmitMainSections(main));
        QCOMPARE(main.contains("#include \"freertos_app.h\"\n"), used);
        QCOMPARE(main.contains("  /* init freertos function. */\n  fb_freertos_init();\n\n"), used);
        if (!used)   // the blank line after the include stays
            QCOMPARE(main.mid(includeAt, 1), QString("\n"));

        QString isrH = ShippedTemplates::Read(CHIP_C536E, "_int.h");
        QVERIFY(rtos.EmitIntHSections(isrH));
        // With FreeRTOS on, the PendSV prototype and the blank line after it both go, so
        // SysTick_Handler follows DebugMon_Handler directly.
        QVERIFY(isrH.contains(used ? "void DebugMon_Handler(void);\nvoid SysTick_Handler(void);\n"
                                   : "void PendSV_Handler(void);\n\nvoid SysTick_Handler(void);\n"));
        QCOMPARE(isrH.contains("SVC_Handler"), !used);

        QString isrC = ShippedTemplates::Read(CHIP_C536E, "_int.c");
        QVERIFY(rtos.EmitIntCSections(isrC));
        // The kernel port brings its own SVC and PendSV handlers, and a second definition would
        // clash when linking. SysTick_Handler stays in the interrupt file and calls
        // xPortSysTickHandler(), so that function has to be declared there.
        QCOMPARE(isrC.contains("void SVC_Handler(void)"), !used);
        QCOMPARE(isrC.contains("void PendSV_Handler(void)"), !used);
        QCOMPARE(isrC.contains("extern void xPortSysTickHandler(void);\n\n"), used);
        QCOMPARE(isrC.contains("    xPortSysTickHandler();\n"), used);
    }

    // The handlers the kernel takes over held the user's code of a run without it: the code goes
    // to the file's side file and is reported, as the merge keeps a region the new file lacks.
    void kernelHandlersKeepTheirUserCode()
    {
        QTemporaryDir dir;
        const QString path = InterruptSourcePath(CHIP_C536E, dir.path());
        QString isrC = ShippedTemplates::Read(CHIP_C536E, "_int.c");
        for (const char *region : {"SVCall_IRQ 0", "PendSV_IRQ 0"}) {
            const QString marker = QString("/* add user code begin %1 */\n").arg(region);
            // Checked before the replacement, which would otherwise do nothing for a missing
            // region and leave the test without any user code to lose.
            QVERIFY2(isrC.contains(marker), region);
            isrC.replace(marker, marker + QString("  board_trace(\"%1\");\n").arg(region));
        }
        QVERIFY(WriteLatin1File(path, isrC));
        GenerateCode_FREERTOS rtos(CHIP_C536E, "FREERTOS");
        rtos.SetEnabled(true);
        // The file written above plays the part of an earlier run's output. The update must
        // produce a file without the two handlers and move the code from their regions to the side
        // file.
        QVERIFY(rtos.UpdateIntC(dir.path()));
        QString after, side;
        QVERIFY(ReadLatin1File(path, &after) && ReadLatin1File(UserCodeSideFilePath(path), &side));
        QVERIFY(!after.contains("board_trace") && !after.contains("void SVC_Handler(void)"));
        QStringList names;
        for (const DroppedUserCode &d : rtos.DroppedCode())
            names << d.file + ": " + d.name;
        // The comparison includes the order: dropped regions are reported as they stand in the
        // file, and each with its file name.
        QCOMPARE(names, (QStringList{"vn48c536e_539_int.c: SVCall_IRQ 0", "vn48c536e_539_int.c: PendSV_IRQ 0"}));
        QVERIFY2(side.contains("board_trace(\"SVCall_IRQ 0\");") && side.contains("board_trace(\"PendSV_IRQ 0\");"),
                 qPrintable(side));
    }

    // The kernel port by core and toolchain.
    void projectLists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("ide");
        QTest::addColumn<QStringList>("ports");
        QTest::newRow("C574, IAR_V8.2") << int(CHIP_C574) << 4
                                        << QStringList{"../../middlewares/freertos/source/portable/IAR/ARM_CM3/port.c",
                                                       "../../middlewares/freertos/source/portable/IAR/ARM_CM3/portasm.s"};
        QTest::newRow("E033, CMake") << int(CHIP_E033) << 9
                                     << QStringList{"../../middlewares/freertos/source/portable/GCC/ARM_CM0/port.c"};
        QTest::newRow("C536E, MDK_V5") << int(CHIP_C536E) << 7 << QStringList{};
    }
    void projectLists()
    {
        QFETCH(int, kind);
        QFETCH(int, ide);
        QFETCH(QStringList, ports);
        GenerateCode_FREERTOS rtos(kind, "FREERTOS");
        rtos.SetEnabled(true);
        // With task notifications off, stream_buffer.c must be missing from the project group and
        // be on the remove list, since the kernel's stream buffers work through notifications.
        rtos.SetParamList(pageSettings({"configUSE_TASK_NOTIFICATIONS=0"}));
        rtos.SetIDEType(ide);
        const QList<ProjectFileGroup> groups = rtos.GetProjectGroupList();
        QCOMPARE(groups.size(), 2);
        QStringList paths;
        // The heap source also lies below "portable", in its memmang folder, so it is filtered out
        // to leave only the port files of the core and toolchain.
        for (const ProjectFile &f : groups.at(1).files)
            if (f.relativePath.contains("/portable/") && !f.relativePath.contains("memmang"))
                paths << f.relativePath;
        QCOMPARE(paths, ports);
        // The first group holds one file, or two for toolchain 7, the MDK_V5 row. That same row
        // expects no port files in the second group.
        QCOMPARE(groups.at(0).files.size(), ide == 7 ? 2 : 1);
        for (const ProjectFile &f : groups.at(1).files)
            QVERIFY(f.fileName != "stream_buffer.c");
        QVERIFY(rtos.GetRemoveFileList().contains("stream_buffer.c"));
    }

    // A shipped device with FreeRTOS on: the copy step carries the configuration header's user code,
    // main.c starts the kernel and the interrupt source gives it SVC, PendSV and the tick; off, no file
    // and no section of it.
    void generationRun_data()
    {
        QTest::addColumn<bool>("used");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void generationRun()
    {
        QFETCH(bool, used);
        ShippedDesigns::Design design;
        QVERIFY(design.Load("VN48C536E", "VN48C536EVGT7"));
        QVERIFY(design.MidPage("FREERTOS"));
        // The page keeps its tables in both rows of the test, so in the "off" case it is the flag,
        // and not a lack of objects, that has to keep FreeRTOS out.
        design.MidPage("FREERTOS")->Enabled = used;
        design.MidPage("FREERTOS")->Tables = {
            {"Tasks", {task("blink", "Dynamic")}},
            {"Queues", {row({"QueueName=rx_queue", "QueueSize=8", "QueueItemSize=uint32_t", "QueueAllocation=Static",
                             "QueueBufferName=rx_storage", "QueueBuffer=rx_qcb"})}}};
        QTemporaryDir out;
        QDir(out.path()).mkpath("inc");
        // Stands for the header of an earlier run, reduced to its user region. The line can be in
        // the final header only if the copy step reads this file before replacing it and the
        // emitter's edits then leave the region alone.
        WriteLatin1File(out.path() + "/inc/FreeRTOSConfig.h",
                        "/* add user code begin 1 */\n#define MY_OWN 1\n/* add user code end 1 */\n");
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        // Fill() comes after all changes to the design, so the generator sees the flag and the
        // tables set above. Only inc was created by hand; src is left to the run.
        design.Fill(*generator);
        QVERIFY2(generator->Generate(out.path()), qPrintable(generator->Failure().file + ": " + generator->Failure().step));
        const QString main = readFile(out.path() + "/src/main.c");
        const QString isr = readFile(out.path() + "/src/vn48c536e_539_int.c");
        QCOMPARE(main.contains("#include \"freertos_app.h\""), used);
        QCOMPARE(main.contains("fb_freertos_init();"), used);
        QCOMPARE(isr.contains("void SVC_Handler(void)"), !used);
        QCOMPARE(isr.contains("void PendSV_Handler(void)"), !used);
        QCOMPARE(isr.contains("xPortSysTickHandler();"), used);
        QCOMPARE(QFile::exists(out.path() + "/src/freertos_app.c"), used);
        if (used) {
            QVERIFY(readFile(out.path() + "/inc/FreeRTOSConfig.h").contains("#define MY_OWN 1\n"));
            const QString app = readFile(out.path() + "/src/freertos_app.c");
            QVERIFY(app.contains("xTaskCreate(blink_task,") && app.contains("rx_queue_handle = xQueueCreateStatic("));
        }
    }
};

// The .moc include below has to stay at the end: Q_OBJECT is used in a class defined in a source
// file, so the generated code needs the full class definition ahead of it.
FORGE_TEST_CLASS(TestFreeRtosEmitter)
#include "tst_FreeRtosEmitter.moc"
