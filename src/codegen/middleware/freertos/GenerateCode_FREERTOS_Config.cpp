// FreeRTOSConfig.h: the copied template's macros take the page's values, its optional blocks stay or
// go. Every edit is a row of one table; the memory and timer groups, whose values depend on each
// other, are two small steps.
#include "codegen/middleware/freertos/GenerateCode_FREERTOS.h"

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/MiddlewareFrame.h"
#include "text/TemplateText.h"

namespace {

// Serves twice: as the file's name under the include folder and as the place named in each failure
// message.
const QString kConfigFile = QStringLiteral("FreeRTOSConfig.h");

// One edit of the configuration header.
struct ConfigEdit {
    // Value and BlockValue need a matching "#define" line in the template, Block only needs the
    // tagged block. The kind also decides which members of a row are read: a Block row uses
    // neither oldValue nor prefix and suffix.
    enum Kind {
        Value,        // "#define <macro> <old>" takes prefix + value + suffix
        Block,        // the block "[#<macro>]" stays for a keep value, goes otherwise
        BlockValue,   // Block, then a kept block's macro takes the value
    } kind;
    const char *macro;
    // Name of the page's parameter, which can differ from the macro: configUSE_PREEMPTION reads
    // configUSE_PRE_EMPTION, configUSE_IDLE_HOOK reads USE_IDLE_HOOK.
    const char *param;
    // Goes into the expression unescaped, so rows that match parentheses must escape them.
    // Whatever it matches is replaced, whatever it stops at stays in the line.
    const char *oldValue = "[0-9x]+";   // pattern of the template's value
    // Prefix and suffix rebuild what oldValue took around the number. For configTICK_RATE_HZ the
    // pattern takes all of "( ( TickType_t ) 1000 )", so a page value of 500 has to come back as
    // "( ( TickType_t ) 500 )".
    const char *prefix = "";
    const char *suffix = "";
    // Compared with the parameter as exact text, without trimming. A value that is not in the list
    // removes the block.
    QStringList keepValues = {};
    const char *addedWhenKept = "";
    const char *addedWhenRemoved = "";
    // Also a pattern. Since " *" accepts no blank at all, a macro X would match the line of a
    // macro X2, with the "2" taken as its old value; a row with such a longer neighbour needs "
    // +".
    const char *blanks = " *";          // between the name and the value
};

// Takes values with lower-case hex letters whole. On "0xff" the default "[0-9x]+" would stop after
// "0x" and leave "ff" standing behind the new number.
const char *const kHex = "[0-9a-fx]+";

// Kernel options, hooks, statistics, co-routines, interrupt priorities and the kernel functions the
// application may call, in the order the header is edited. Memory and timers follow their own steps.
const QList<ConfigEdit> &kernelEdits()
{
    // Rows are filled by position, so a Block row passes three empty strings only to reach
    // keepValues. The blocks kept for "0" belong to options that FreeRTOS itself takes as 1 when
    // they are undefined; the header has to speak up only to turn them off.
    static const QList<ConfigEdit> edits = {
        {ConfigEdit::Value, "configUSE_PREEMPTION", "configUSE_PRE_EMPTION"},
        {ConfigEdit::Value, "configUSE_TIME_SLICING", "configUSE_TIME_SLICING"},
        {ConfigEdit::Value, "configTICK_RATE_HZ", "configTICK_RATE_HZ", "\\( \\( TickType_t \\) [0-9x]+ \\)",
         "( ( TickType_t ) ", " )"},
        {ConfigEdit::Value, "configMAX_PRIORITIES", "configMAX_PRIORITIES", "\\( [0-9x]+ \\)", "( ", " )"},
        {ConfigEdit::Value, "configMINIMAL_STACK_SIZE", "configMINIMAL_STACK_SIZE",
         "\\( \\( unsigned short \\) [0-9x]+ \\)", "( ( unsigned short ) ", " )"},
        {ConfigEdit::Value, "configMAX_TASK_NAME_LEN", "configMAX_TASK_NAME_LEN", "\\( [0-9x]+ \\)", "( ", " )"},
        {ConfigEdit::Value, "configUSE_16_BIT_TICKS", "configUSE_16_BIT_TICKS"},
        {ConfigEdit::Block, "configIDLE_SHOULD_YIELD", "configIDLE_SHOULD_YIELD", "", "", "", {"1"}},
        {ConfigEdit::Value, "configUSE_MUTEXES", "configUSE_MUTEXES"},
        {ConfigEdit::Value, "configUSE_RECURSIVE_MUTEXES", "configUSE_RECURSIVE_MUTEXES"},
        {ConfigEdit::Value, "configUSE_COUNTING_SEMAPHORES", "configUSE_COUNTING_SEMAPHORES"},
        {ConfigEdit::Value, "configQUEUE_REGISTRY_SIZE", "configQUEUE_REGISTRY_SIZE"},
        {ConfigEdit::Block, "configUSE_APPLICATION_TASK_TAG", "configUSE_APPLICATION_TASK_TAG", "", "", "", {"1"}},
        {ConfigEdit::Block, "configENABLE_BACKWARD_COMPATIBILITY", "configENABLE_BACKWARD_COMPATIBILITY", "", "", "",
         {"0"}},
        {ConfigEdit::Value, "configUSE_PORT_OPTIMISED_TASK_SELECTION", "configUSE_PORT_OPTIMISED_TASK_SELECTION"},
        {ConfigEdit::BlockValue, "configUSE_TICKLESS_IDLE", "configUSE_TICKLESS_IDLE", "[0-9x]+", "", "", {"1", "2"}},
        {ConfigEdit::Block, "configUSE_TASK_NOTIFICATIONS", "configUSE_TASK_NOTIFICATIONS", "", "", "", {"0"}},
        {ConfigEdit::Block, "configRECORD_STACK_HIGH_ADDRESS", "configRECORD_STACK_HIGH_ADDRESS", "", "", "", {"1"}},
    };
    return edits;
}

const QList<ConfigEdit> &hookEdits()
{
    // The stack overflow check shows the BlockValue path: "2" keeps the block and then writes 2
    // into its macro, while "0" removes the block and no line is looked for afterwards. The "\n"
    // entries are the text handed over with the block, for the kept and the removed case in turn.
    static const QList<ConfigEdit> edits = {
        {ConfigEdit::Value, "configUSE_IDLE_HOOK", "USE_IDLE_HOOK"},
        {ConfigEdit::Value, "configUSE_TICK_HOOK", "USE_TICK_HOOK"},
        {ConfigEdit::Block, "configUSE_MALLOC_FAILED_HOOK", "USE_MALLOC_FAILED_HOOK", "", "", "", {"1"}},
        {ConfigEdit::Block, "configUSE_DAEMON_TASK_STARTUP_HOOK", "USE_DAEMON_TASK_STARTUP_HOOK", "", "", "", {"1"}},
        {ConfigEdit::BlockValue, "configCHECK_FOR_STACK_OVERFLOW", "CHECK_FOR_STACK_OVERFLOW", "[0-9x]+", "", "",
         {"1", "2"}, "\n", "\n"},
        {ConfigEdit::Block, "configGENERATE_RUN_TIME_STATS", "configGENERATE_RUN_TIME_STATS", "", "", "", {"1"}, "\n"},
        {ConfigEdit::Block, "configUSE_TRACE_FACILITY", "configUSE_TRACE_FACILITY", "", "", "", {"1"}, "\n"},
        {ConfigEdit::Block, "configUSE_STATS_FORMATTING_FUNCTIONS", "configUSE_STATS_FORMATTING_FUNCTIONS", "", "", "",
         {"1"}, "\n"},
        {ConfigEdit::Value, "configUSE_CO_ROUTINES", "configUSE_CO_ROUTINES"},
        {ConfigEdit::Value, "configMAX_CO_ROUTINE_PRIORITIES", "configMAX_CO_ROUTINE_PRIORITIES", "\\( [0-9x]+ \\)",
         "( ", " )"},
    };
    return edits;
}

// To be run only after the block configUSE_TIMERS was kept. These lines go with that block, and a
// Value row whose line is missing ends the whole edit with a failure.
const QList<ConfigEdit> &timerEdits()
{
    static const QList<ConfigEdit> edits = {
        {ConfigEdit::Value, "configTIMER_TASK_PRIORITY", "configTIMER_TASK_PRIORITY", "\\( [0-9x]+ \\)", "( ", " )"},
        {ConfigEdit::Value, "configTIMER_QUEUE_LENGTH", "configTIMER_QUEUE_LENGTH"},
        {ConfigEdit::Value, "configTIMER_TASK_STACK_DEPTH", "configTIMER_TASK_STACK_DEPTH"},
    };
    return edits;
}

const QList<ConfigEdit> &priorityEdits()
{
    // Both rows use kHex, because an interrupt priority may stand in the template with hex
    // letters.
    static const QList<ConfigEdit> edits = {
        {ConfigEdit::Value, "configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY",
         kHex},
        {ConfigEdit::Value, "configLIBRARY_LOWEST_INTERRUPT_PRIORITY", "configLIBRARY_LOWEST_INTERRUPT_PRIORITY", kHex},
    };
    return edits;
}

const QList<ConfigEdit> &includeEdits()
{
    // For macros whose page parameter has the same name. With kHex and " *", INCLUDE_vTaskDelay
    // still leaves the line of INCLUDE_vTaskDelayUntil alone, since "U" is no character of the
    // value pattern.
    auto value = [](const char *macro) { return ConfigEdit{ConfigEdit::Value, macro, macro, kHex}; };
    // Takes a single keep value; a block that stays for several values needs a full row, as in
    // kernelEdits.
    auto block = [](const char *macro, const char *keep, const char *added = "", const char *addedRemoved = "") {
        return ConfigEdit{ConfigEdit::Block, macro, macro, "", "", "", {QLatin1String(keep)}, added, addedRemoved};
    };
    // INCLUDE_xTaskResumeFromISR is the one block here kept for "0": FreeRTOS defaults it to 1, so
    // only switching it off needs a line.
    static const QList<ConfigEdit> edits = {
        value("INCLUDE_vTaskPrioritySet"),
        value("INCLUDE_uxTaskPriorityGet"),
        value("INCLUDE_vTaskDelete"),
        value("INCLUDE_vTaskCleanUpResources"),
        value("INCLUDE_vTaskSuspend"),
        value("INCLUDE_vTaskDelayUntil"),
        value("INCLUDE_vTaskDelay"),
        value("INCLUDE_xTaskGetSchedulerState"),
        block("INCLUDE_xTaskResumeFromISR", "0"),
        value("INCLUDE_xTimerPendFunctionCall"),
        value("INCLUDE_xQueueGetMutexHolder"),
        block("INCLUDE_xSemaphoreGetMutexHolder", "1"),
        // At least one blank after the name, so the line of "...HighWaterMark2" is not taken.
        {ConfigEdit::Value, "INCLUDE_uxTaskGetStackHighWaterMark", "INCLUDE_uxTaskGetStackHighWaterMark", kHex, "", "",
         {}, "", "", " +"},
        value("INCLUDE_xTaskGetCurrentTaskHandle"),
        value("INCLUDE_eTaskGetState"),
        block("INCLUDE_xTaskAbortDelay", "1"),
        block("INCLUDE_xTaskGetHandle", "1"),
        block("INCLUDE_uxTaskGetStackHighWaterMark2", "1", "\n", "\n"),
    };
    return edits;
}

// Group 1 holds "#define", the name and the blanks after it, so setDefine can put them back and
// the column of the value survives. Only the macro name is escaped; blanks and oldValue act as
// patterns.
QString definePattern(const ConfigEdit &edit)
{
    return QStringLiteral("(#define ") + QRegExp::escape(QLatin1String(edit.macro)) + QLatin1String(edit.blanks)
           + QStringLiteral(")") + QLatin1String(edit.oldValue);
}

// The value of a macro line; false when the line is missing. An empty value leaves the line.
bool setDefine(QString &text, const ConfigEdit &edit, const QString &value)
{
    const QRegExp rx(definePattern(edit));
    // Tested before the empty value, so a macro missing from the template is reported even when
    // the page leaves its field blank.
    if (rx.indexIn(text) < 0)
        return false;
    if (value.isEmpty())
        return true;
    ReplaceAllMatches(text, rx, [&](const QStringList &caps) {
        return caps.value(1) + QLatin1String(edit.prefix) + value + QLatin1String(edit.suffix);
    });
    return true;
}

} // namespace

// Three outcomes: a missing parameter or a text that is no number fails, a blank one succeeds with
// an empty string, a number is handed over untrimmed. The empty string tells the caller to leave
// the template's value. On failure *value is not touched.
bool GenerateCode_FREERTOS::ConfigValue(const QString &name, QString *value)
{
    if (!HasMiddlewareParam(m_paramList, name))
        return Fail(kConfigFile, QStringLiteral("the page has no parameter ") + name);
    const QString raw = Param(name);
    // Written as the page holds it, blanks and all; only a number can stand in a macro.
    static const QRegExp number(QStringLiteral("\\s*(0x[0-9A-Fa-f]+|[0-9]+)\\s*"));
    // exactMatch covers the whole text: " 0x20 " passes, while "12k", "-1" and "0X20" fail.
    if (!raw.trimmed().isEmpty() && !number.exactMatch(raw))
        return Fail(kConfigFile, QStringLiteral("parameter ") + name + QStringLiteral(" is not a number: ") + raw);
    *value = raw.trimmed().isEmpty() ? QString() : raw;
    return true;
}

bool GenerateCode_FREERTOS::UpdateFreeRTOSConfigH(QString incDir)
{
    // The slash is added here, so incDir is expected without one at its end.
    return UpdateFileInPlace(incDir + QLatin1Char('/') + kConfigFile, [this](QString &text) { return EmitConfigHeader(text); });
}

// Stops at the first failure, by which time the text may already hold earlier edits; after false
// it is no finished header.
bool GenerateCode_FREERTOS::EmitConfigHeader(QString &text)
{
    // Applies one table from top to bottom. A parameter is looked up before it is read, so a page
    // that lacks it fails by name and is not mistaken for one with a value outside keepValues.
    auto run = [&](const QList<ConfigEdit> &edits) {
        for (const ConfigEdit &edit : edits) {
            const QString param = QLatin1String(edit.param);
            if (!HasMiddlewareParam(m_paramList, param))
                return Fail(kConfigFile, QStringLiteral("the page has no parameter ") + param);
            if (edit.kind != ConfigEdit::Value) {
                const bool keep = edit.keepValues.contains(Param(param));
                const QString added = QLatin1String(keep ? edit.addedWhenKept : edit.addedWhenRemoved);
                if (!ReplaceSectionWithText(text, QLatin1String(edit.macro), keep, added))
                    return Fail(kConfigFile, QStringLiteral("no block ") + QLatin1String(edit.macro));
                // A Block is done once its body is settled. A removed BlockValue must stop here
                // too: its "#define" went with the block, and setDefine would report the line as
                // missing.
                if (edit.kind == ConfigEdit::Block || !keep)
                    continue;
            }
            QString value;
            // ConfigValue has already recorded the reason through Fail, so only false is passed
            // on.
            if (!ConfigValue(param, &value))
                return false;
            if (!setDefine(text, edit, value))
                return Fail(kConfigFile, QStringLiteral("no line of ") + QLatin1String(edit.macro));
        }
        return true;
    };
    if (!run(kernelEdits()))
        return false;

    // Memory: "0" dynamic only, "1" static only, "2" both.
    if (!HasMiddlewareParam(m_paramList, QStringLiteral("Memory_allocation")))
        return Fail(kConfigFile, QStringLiteral("the page has no parameter Memory_allocation"));
    // One parameter drives two macros and the heap line, which a table row cannot express. "0"
    // writes static 0 and dynamic 1, "1" the reverse, "2" writes 1 to both.
    const QString m = Param(QStringLiteral("Memory_allocation"));
    const bool isStatic = m == QLatin1String("1") || m == QLatin1String("2");
    const bool isDynamic = m == QLatin1String("0") || m == QLatin1String("2");
    // Built only to reuse setDefine, which never reads param; the value comes from the flags
    // above.
    const ConfigEdit staticEdit{ConfigEdit::Value, "configSUPPORT_STATIC_ALLOCATION", "Memory_allocation"};
    const ConfigEdit dynamicEdit{ConfigEdit::Value, "configSUPPORT_DYNAMIC_ALLOCATION", "Memory_allocation"};
    if (!setDefine(text, staticEdit, isStatic ? QStringLiteral("1") : QStringLiteral("0")))
        return Fail(kConfigFile, QStringLiteral("no line of configSUPPORT_STATIC_ALLOCATION"));
    if (!setDefine(text, dynamicEdit, isDynamic ? QStringLiteral("1") : QStringLiteral("0")))
        return Fail(kConfigFile, QStringLiteral("no line of configSUPPORT_DYNAMIC_ALLOCATION"));
    // Matches the template's exact "( ( size_t ) ( 8 * 1024 ) )" with its indentation and line
    // end, so that removing the match leaves no empty line. The line must exist even when static
    // allocation is about to drop it.
    const QRegExp heap(QStringLiteral("( *)(#define configTOTAL_HEAP_SIZE *)\\( \\( size_t \\) \\( 8 \\* 1024 \\) \\)\\n"));
    if (heap.indexIn(text) < 0)
        return Fail(kConfigFile, QStringLiteral("no line of configTOTAL_HEAP_SIZE"));
    // TOTAL_HEAP_SIZE is read only here, so a static-only page may do without it.
    if (isDynamic) {
        QString size;
        if (!ConfigValue(QStringLiteral("TOTAL_HEAP_SIZE"), &size))
            return false;
        // A blank size keeps the template's 8 * 1024.
        if (!size.isEmpty())
            ReplaceAllMatches(text, heap, [&](const QStringList &caps) {
                // The line end was part of the match and has to be written again. A size of 4096
                // gives "( ( size_t ) ( 4096 ) )".
                return caps.value(1) + caps.value(2) + QStringLiteral("( ( size_t ) ( ") + size + QStringLiteral(" ) )\n");
            });
    } else {
        ReplaceAllMatches(text, heap, [](const QStringList &) { return QString(); });
    }

    if (!run(hookEdits()))
        return false;

    // Timers: the comment line and the four macros stay only with the timer service task.
    if (!HasMiddlewareParam(m_paramList, QStringLiteral("configUSE_TIMERS")))
        return Fail(kConfigFile, QStringLiteral("the page has no parameter configUSE_TIMERS"));
    const bool timers = Param(QStringLiteral("configUSE_TIMERS")) == QLatin1String("1");
    if (!ReplaceSectionWithText(text, QStringLiteral("configUSE_TIMERS"), timers, timers ? QStringLiteral("\n") : QString()))
        return Fail(kConfigFile, QStringLiteral("no block configUSE_TIMERS"));
    // The order matters: the block is settled first, and without timers the table is skipped, as
    // its lines are gone.
    if (timers && !run(timerEdits()))
        return false;

    // The kernel's priorities, in the bits the core has (0 to 3 on the Cortex-M0+ of the E033).
    if (!run(priorityEdits()))
        return false;
    return run(includeEdits());
}
