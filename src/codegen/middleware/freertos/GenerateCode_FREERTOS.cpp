/*
 * Writes the FreeRTOS configuration and application files, settles the kernel's blocks in main.c
 * and the interrupt files, and answers the project writer's questions about files, groups and
 * include paths. Generate runs the file steps in a fixed order and records the first failure. The
 * list methods do not need Generate to have run: they work from the same enabled flag, the
 * parameters and the toolchain settings.
 */
#include "codegen/middleware/freertos/GenerateCode_FREERTOS.h"

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/MiddlewareFrame.h"
#include "codegen/middleware/MiddlewareSections.h"
#include "text/TemplateText.h"

GenerateCode_FREERTOS::GenerateCode_FREERTOS(int chipKind, QString name) : GenerateCode_IP(chipKind, name) {}

QString GenerateCode_FREERTOS::Param(const QString &name) const
{
    return GetMiddlewareParam(m_paramList, name);
}

// The first cause wins, so a detailed one recorded deeper down is not replaced by the method name
// that Generate reports. An empty cause would count as no failure, since the test looks at the
// cause.
bool GenerateCode_FREERTOS::Fail(const QString &file, const QString &cause)
{
    if (m_failure.second.isEmpty())
        m_failure = {file, cause};
    return false;
}

// Stops at the first failing step; files completed by earlier steps stay written.
bool GenerateCode_FREERTOS::Generate(QString incDir, QString srcDir)
{
    m_failure = {};
    if (m_enabled) {
        // The rows are checked before any file is touched.
        if (!CheckObjectRows())
            return false;
        if (!UpdateFreeRTOSConfigH(incDir))
            return Fail(QStringLiteral("FreeRTOSConfig.h"), QStringLiteral("UpdateFreeRTOSConfigH"));
        if (!WriteFreertosAppC(srcDir))
            return Fail(QStringLiteral("freertos_app.c"), QStringLiteral("WriteFreertosAppC"));
        if (!UpdateFreertosAppH(incDir))
            return Fail(QStringLiteral("freertos_app.h"), QStringLiteral("UpdateFreertosAppH"));
    }
    const QString prefix = GetFamilyName(m_chipKind).toLower();
    // From here on the steps run with FreeRTOS off as well, because its blocks must then go and
    // the chip's own handlers must stay.
    if (!UpdateMainC(srcDir))
        return Fail(QStringLiteral("main.c"), QStringLiteral("UpdateMainC"));
    if (!UpdateIntC(srcDir))
        return Fail(prefix + QStringLiteral("_int.c"), QStringLiteral("UpdateIntC"));
    if (!UpdateIntH(incDir))
        return Fail(prefix + QStringLiteral("_int.h"), QStringLiteral("UpdateIntH"));
    return true;
}

// ---- main.c and the interrupt files ----------------------------------------------------------------

namespace {

// One FreeRTOS section of a file written earlier in the run: kept or removed by the used flag, with
// the text added in either case, taking one or all line ends after its closing tag.
struct SectionRule {
    const char *tag;
    bool singleNewline;
    // False marks a section that belongs to the chip and gives way to the kernel.
    bool keepWhenUsed;
    const char *addedWhenKept;
};

// Applies the rules in order and gives up at the first section it cannot settle. The text may be
// half edited by then, so the caller must discard it on false.
bool settle(QString &text, bool used, const QList<SectionRule> &rules)
{
    for (const SectionRule &rule : rules) {
        // Equality covers both kinds of rule. SVC_Handler has keepWhenUsed false: with FreeRTOS
        // on, false == true removes it; with FreeRTOS off, false == false keeps it.
        const bool keep = rule.keepWhenUsed == used;
        // A removed section adds nothing, whatever its rule holds in addedWhenKept.
        const QString added = keep ? QLatin1String(rule.addedWhenKept) : QString();
        if (!ReplaceSectionWithText(text, QLatin1String(rule.tag), keep, added, rule.singleNewline))
            return false;
    }
    return true;
}

} // namespace

bool GenerateCode_FREERTOS::EmitMainSections(QString &text) const
{
    return settle(text, m_enabled, {{"freertos_include", true, true, ""}, {"freertos_app_init", false, true, "\n"}});
}

namespace {
// The kernel's port brings SVC_Handler and PendSV_Handler (FreeRTOSConfig.h maps its handlers to
// those names); without it the chip's own stay.
const QList<SectionRule> &intCRules()
{
    // One table serves both the edit and the search for user code about to be lost, so the two
    // cannot disagree on which sections go.
    static const QList<SectionRule> rules = {{"freertos_include", true, true, ""},
                                             {"SVC_Handler", true, false, ""},
                                             {"PendSV_Handler", false, false, "\n"},
                                             {"FreeRTOS_extern", false, true, "\n"},
                                             {"FreeRTOS_SysTick_Handler", false, true, "\n"}};
    return rules;
}
} // namespace

bool GenerateCode_FREERTOS::EmitIntCSections(QString &text) const
{
    return settle(text, m_enabled, intCRules());
}

bool GenerateCode_FREERTOS::EmitIntHSections(QString &text) const
{
    // The flags of these two tags match those in intCRules; if they differed, declarations and
    // handlers would no longer go together.
    return settle(text, m_enabled, {{"SVC_Handler", true, false, ""}, {"PendSV_Handler", false, false, "\n"}});
}

bool GenerateCode_FREERTOS::UpdateMainC(QString srcDir)
{
    return UpdateFileInPlace(MainSourcePath(srcDir), [this](QString &text) { return EmitMainSections(text); });
}

bool GenerateCode_FREERTOS::UpdateIntC(QString srcDir)
{
    const QString path = InterruptSourcePath(m_chipKind, srcDir);
    return UpdateFileInPlace(path, [this, &path](QString &text) {
        // The handlers that go hold the user's code of an earlier run without the kernel (or with it).
        QStringList removed;
        // The negation of the test in settle: it collects the sections that the edit below will
        // take out.
        for (const SectionRule &rule : intCRules())
            if (rule.keepWhenUsed != m_enabled)
                removed << QLatin1String(rule.tag);
        QList<DroppedUserCode> lost;
        // Has to come before EmitIntCSections, while the sections to be removed are still in the
        // text.
        if (m_keepUserCode && !KeepUserCodeOfSections(path, text, removed, &lost))
            return false;
        if (!EmitIntCSections(text))
            return false;
        // Added to the shared list after the sections are settled, so a failed edit reports no
        // dropped code.
        m_dropped += lost;
        return true;
    });
}

bool GenerateCode_FREERTOS::UpdateIntH(QString incDir)
{
    return UpdateFileInPlace(incDir + QLatin1Char('/') + GetFamilyName(m_chipKind).toLower() + QStringLiteral("_int.h"),
                             [this](QString &text) { return EmitIntHSections(text); });
}

// ---- project lists ------------------------------------------------------------------------------

namespace {

const QString kSource = QStringLiteral("../../middlewares/freertos/source/");

} // namespace

QString GenerateCode_FREERTOS::CoreFolder() const
{
    return Form().rtosPort;
}

// Gives the folder name under portable/ for the toolchain, or an empty string when there is none
// to list. IDE type 7 is the one case where the answers for sources and for include paths differ.
QString GenerateCode_FREERTOS::PortFlavour(bool forIncludes) const
{
    switch (m_ideType) {
    case 0: case 1: case 8: case 9: return QStringLiteral("GCC");
    case 2: case 3: case 4: case 5: return QStringLiteral("IAR");
    case 6: return QStringLiteral("rvds");
    case 7:
        // With no flavour the kernel group gets no port.c; for this IDE type GetProjectGroupList
        // lists include_port.c in the user group.
        if (!forIncludes)
            return QString();
        return m_armCompilerType == 0 ? QStringLiteral("rvds") : m_armCompilerType == 1 ? QStringLiteral("GCC") : QString();
    default: return QString();
    }
}

// The kernel sources are named even while FreeRTOS is on, and all five heaps with them, so after a
// change from method 4 to 2 heap_4.c is still covered. The application files, which may hold user
// code, are named when it is off.
QStringList GenerateCode_FREERTOS::GetRemoveFileList() const
{
    QStringList out;
    if (!m_enabled)
        out << QStringLiteral("freertos_app.c") << QStringLiteral("freertos_app.h") << QStringLiteral("FreeRTOSConfig.h")
            << QStringLiteral("include_port.c");
    out << QStringLiteral("croutine.c") << QStringLiteral("event_groups.c") << QStringLiteral("list.c")
        << QStringLiteral("queue.c") << QStringLiteral("stream_buffer.c") << QStringLiteral("tasks.c")
        << QStringLiteral("timers.c") << QStringLiteral("port.c") << QStringLiteral("portasm.s");
    for (int n = 1; n <= 5; ++n)
        out << QStringLiteral("heap_%1.c").arg(n);
    return out;
}

QList<ProjectFileGroup> GenerateCode_FREERTOS::GetProjectGroupList() const
{
    if (!m_enabled)
        return {};
    ProjectFileGroup user{QStringLiteral("user"), {{QStringLiteral("freertos_app.c"), QStringLiteral("../src/freertos_app.c")}}};
    if (m_ideType == 7)
        user.files << ProjectFile{QStringLiteral("include_port.c"), QStringLiteral("../src/include_port.c")};
    ProjectFileGroup kernel{QStringLiteral("middlewares/freertos"), {}};
    for (const char *file : {"croutine.c", "event_groups.c", "list.c", "queue.c", "tasks.c", "timers.c"})
        kernel.files << ProjectFile{QLatin1String(file), kSource + QLatin1String(file)};
    const QString flavour = PortFlavour(false);
    if (!flavour.isEmpty()) {
        const QString port = kSource + QStringLiteral("portable/") + flavour + QLatin1Char('/') + CoreFolder() + QLatin1Char('/');
        kernel.files << ProjectFile{QStringLiteral("port.c"), port + QStringLiteral("port.c")};
        // The assembler part of the port is listed for the IAR flavour alone.
        if (flavour == QLatin1String("IAR"))
            kernel.files << ProjectFile{QStringLiteral("portasm.s"), port + QStringLiteral("portasm.s")};
    }
    const QString allocation = Param(QStringLiteral("Memory_allocation"));
    const QString method = Param(QStringLiteral("Memory_management_method"));
    static const QStringList methods = {"1", "2", "3", "4", "5"};
    // The check against the list keeps a missing or odd value out of the file name: without it, an
    // absent parameter would give heap_ErrorValue.c. Other allocation values list no heap file.
    if ((allocation == QLatin1String("0") || allocation == QLatin1String("2")) && methods.contains(method)) {
        const QString heap = QStringLiteral("heap_") + method + QStringLiteral(".c");
        kernel.files << ProjectFile{heap, kSource + QStringLiteral("portable/memmang/") + heap};
    }
    // The kernel's stream buffers are built on task notifications and do not compile without them.
    if (Param(QStringLiteral("configUSE_TASK_NOTIFICATIONS")) == QLatin1String("1"))
        kernel.files << ProjectFile{QStringLiteral("stream_buffer.c"), kSource + QStringLiteral("stream_buffer.c")};
    return {user, kernel};
}

// Names the port folder of all three flavours, not just the current one, so a path set under
// another toolchain is covered too.
QStringList GenerateCode_FREERTOS::GetRemoveIncludePathList() const
{
    QStringList out{kSource + QStringLiteral("include"), kSource + QStringLiteral("portable/memmang")};
    for (const char *flavour : {"GCC", "IAR", "rvds"})
        out << kSource + QStringLiteral("portable/") + QLatin1String(flavour) + QLatin1Char('/') + CoreFolder();
    return out;
}

QStringList GenerateCode_FREERTOS::GetIncludePathList() const
{
    if (!m_enabled)
        return {};
    QStringList out{kSource + QStringLiteral("include"), kSource + QStringLiteral("portable/memmang")};
    // Asked with true, so IDE type 7 gets the port folder of its compiler here although the source
    // list has no port entry for it.
    const QString flavour = PortFlavour(true);
    if (!flavour.isEmpty())
        out << kSource + QStringLiteral("portable/") + flavour + QLatin1Char('/') + CoreFolder();
    return out;
}
