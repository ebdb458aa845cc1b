#pragma once

// FreeRTOS middleware emitter: the FREERTOS page's settings and object tables for the middleware
// step of a generation run. Its generation entry settles the FreeRTOS blocks of main.c and the
// interrupt source by the page's used flag; the kernel's configuration and application files are
// filled by the middleware code generation.

#include "codegen/GenerateCode_IP.h"
#include "codegen/ProjectFileRecords.h"

class GenerateCode_FREERTOS : public GenerateCode_IP
{
public:
    GenerateCode_FREERTOS(int chipKind, QString name);

    using Rows = QList<QList<RefParameter>>;
    void SetTasks(Rows rows) { m_tasks = rows; }
    void SetEvents(Rows rows) { m_events = rows; }
    void SetTimers(Rows rows) { m_timers = rows; }
    void SetQueues(Rows rows) { m_queues = rows; }
    void SetMutexes(Rows rows) { m_mutexes = rows; }
    void SetRecursiveMutexes(Rows rows) { m_recursiveMutexes = rows; }
    void SetBinarySemaphores(Rows rows) { m_binarySemaphores = rows; }
    void SetCountingSemaphores(Rows rows) { m_countingSemaphores = rows; }
    void SetIDEType(int type) { m_ideType = type; }
    void SetARMCompilerType(int type) { m_armCompilerType = type; }

    // Used: main.c includes freertos_app.h and starts the kernel; the interrupt source gives SVC and
    // PendSV to the kernel and calls its tick from SysTick. Unused: those blocks go. False at the
    // first file that cannot be settled.
    bool Generate(QString incDir, QString srcDir);

    // ---- project lists
    // The kernel port folder of the chip's core ("ARM_CM4F", "ARM_CM3", "ARM_CM0").
    QString CoreFolder() const;
    // Unused: the application files; always: every kernel, port and heap source.
    QStringList GetRemoveFileList() const;
    // FreeRTOS takes nothing from the pack by copy.
    QList<CopyFileRecord> GetCopyList() const { return {}; }
    // Used: "user" (freertos_app.c, include_port.c for MDK 5) and "middlewares/freertos" (kernel,
    // the toolchain's port, the chosen heap).
    QList<ProjectFileGroup> GetProjectGroupList() const;
    // Every FreeRTOS include folder, used or not.
    QStringList GetRemoveIncludePathList() const;
    // Used: the include and heap folders and the toolchain's port folder.
    QStringList GetIncludePathList() const;

private:
    // The toolchain's port flavour ("GCC", "IAR", "rvds"); empty for none. forIncludes: the MDK 5
    // include path follows the ARM compiler, its sources come through include_port.c.
    QString PortFlavour(bool forIncludes) const;

    Rows m_tasks, m_events, m_timers, m_queues, m_mutexes, m_recursiveMutexes, m_binarySemaphores,
        m_countingSemaphores;
    int m_ideType = 0;
    int m_armCompilerType = 0;
};
