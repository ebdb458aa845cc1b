/*
 * Turns the page's used flag, the chip kind and the toolchain settings into two results: settled
 * FreeRTOS sections in main.c and the interrupt source, and the file and include path lists of the
 * project. Generate does the first; the list getters only build and return values. The IDE and ARM
 * compiler types must be set before the lists are asked for, since both start at 0, which picks
 * the GCC port. The remove lists name more than the add lists bring in, so entries of an earlier
 * heap or toolchain choice are covered as well.
 */
#include "codegen/middleware/GenerateCode_FREERTOS.h"

#include "chipdb/ChipKind.h"
#include "codegen/middleware/MiddlewareSections.h"

GenerateCode_FREERTOS::GenerateCode_FREERTOS(int chipKind, QString name) : GenerateCode_IP(chipKind, name) {}

bool GenerateCode_FREERTOS::Generate(QString, QString srcDir)
{
    const bool used = m_enabled;
    // main.c comes first: a failure here returns before the interrupt source is handled, while a
    // failure there comes after main.c was dealt with.
    if (!SettleFileSections(MainSourcePath(srcDir),
                            {{QStringLiteral("freertos_include"), used}, {QStringLiteral("freertos_app_init"), used}}))
        return false;
    // The kernel brings its own SVC and PendSV handlers; without it the chip's stay.
    return SettleFileSections(InterruptSourcePath(m_chipKind, srcDir),
                              {{QStringLiteral("freertos_include"), used},
                               {QStringLiteral("FreeRTOS_SysTick_Handler"), used},
                               {QStringLiteral("kernel SVC_Handler"), !used},
                               {QStringLiteral("kernel PendSV_Handler"), !used}});
}

// ---- project lists ------------------------------------------------------------------------------

namespace {

const QString kSource = QStringLiteral("../../middlewares/freertos/source/");

// A parameter of the page; "ErrorValue" when the page lacks it, which matches no compared value.
QString pageValue(const GenerateCode_IP &rtos, const QString &name)
{
    const QString value = rtos.GetParamValue(name);
    return value.isNull() ? QStringLiteral("ErrorValue") : value;
}

} // namespace

QString GenerateCode_FREERTOS::CoreFolder() const
{
    // A chip kind without a case falls to ARM_CM4F, so a chip with another core needs its own
    // entry. Port sources and include paths both use this name and change together.
    switch (m_chipKind) {
    case CHIP_C574: case CHIP_C610: case CHIP_C620: case CHIP_RX574: return QStringLiteral("ARM_CM3");
    case CHIP_E033: return QStringLiteral("ARM_CM0");
    default: return QStringLiteral("ARM_CM4F");
    }
}

QString GenerateCode_FREERTOS::PortFlavour(bool forIncludes) const
{
    switch (m_ideType) {
    case 0: case 1: case 8: case 9: return QStringLiteral("GCC");
    case 2: case 3: case 4: case 5: return QStringLiteral("IAR");
    case 6: return QStringLiteral("rvds");
    case 7:
        // With IDE type 7 and compiler type 1 the sources get no flavour, so no port.c is listed,
        // while the include path still gets "GCC".
        if (!forIncludes)
            return QString();
        return m_armCompilerType == 0 ? QStringLiteral("rvds") : m_armCompilerType == 1 ? QStringLiteral("GCC") : QString();
    default: return QString();
    }
}

QStringList GenerateCode_FREERTOS::GetRemoveFileList() const
{
    QStringList out;
    if (!m_enabled)
        out << QStringLiteral("freertos_app.c") << QStringLiteral("freertos_app.h") << QStringLiteral("FreeRTOSConfig.h")
            << QStringLiteral("include_port.c");
    // Listed even when FreeRTOS is used; GetProjectGroupList names again those the current
    // settings need.
    out << QStringLiteral("croutine.c") << QStringLiteral("event_groups.c") << QStringLiteral("list.c")
        << QStringLiteral("queue.c") << QStringLiteral("stream_buffer.c") << QStringLiteral("tasks.c")
        << QStringLiteral("timers.c") << QStringLiteral("port.c") << QStringLiteral("portasm.s");
    // All five heaps are named because the earlier choice is not known here: going from method 4
    // to 2 must still drop heap_4.c.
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
        // Only the IAR flavour adds an assembler file beside port.c, from the same folder.
        if (flavour == QLatin1String("IAR"))
            kernel.files << ProjectFile{QStringLiteral("portasm.s"), port + QStringLiteral("portasm.s")};
    }
    const QString allocation = pageValue(*this, QStringLiteral("Memory_allocation"));
    const QString method = pageValue(*this, QStringLiteral("Memory_management_method"));
    static const QStringList methods = {"1", "2", "3", "4", "5"};
    // Allocation "0" or "2" with method "4" adds portable/memmang/heap_4.c. Any other allocation,
    // or a method outside "1" to "5", adds no heap source; a parameter missing from the page ends
    // up here too, as "ErrorValue".
    if ((allocation == QLatin1String("0") || allocation == QLatin1String("2")) && methods.contains(method)) {
        const QString heap = QStringLiteral("heap_") + method + QStringLiteral(".c");
        kernel.files << ProjectFile{heap, kSource + QStringLiteral("portable/memmang/") + heap};
    }
    if (pageValue(*this, QStringLiteral("configUSE_TASK_NOTIFICATIONS")) == QLatin1String("1"))
        kernel.files << ProjectFile{QStringLiteral("stream_buffer.c"), kSource + QStringLiteral("stream_buffer.c")};
    return {user, kernel};
}

QStringList GenerateCode_FREERTOS::GetRemoveIncludePathList() const
{
    QStringList out{kSource + QStringLiteral("include"), kSource + QStringLiteral("portable/memmang")};
    // Covers each flavour PortFlavour can return, whatever the IDE type is now, so a switch from
    // IAR to GCC still names the old IAR folder.
    for (const char *flavour : {"GCC", "IAR", "rvds"})
        out << kSource + QStringLiteral("portable/") + QLatin1String(flavour) + QLatin1Char('/') + CoreFolder();
    return out;
}

QStringList GenerateCode_FREERTOS::GetIncludePathList() const
{
    if (!m_enabled)
        return {};
    QStringList out{kSource + QStringLiteral("include"), kSource + QStringLiteral("portable/memmang")};
    const QString flavour = PortFlavour(true);
    // An empty flavour must be skipped, or the path would hold "portable//" and name no port
    // folder.
    if (!flavour.isEmpty())
        out << kSource + QStringLiteral("portable/") + flavour + QLatin1Char('/') + CoreFolder();
    return out;
}
