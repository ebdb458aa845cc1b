#pragma once

// FreeRTOS middleware emitter: the FREERTOS page's settings and object tables for the middleware
// step of a generation run. Its generation entry settles the FreeRTOS blocks of main.c and the
// interrupt source by the page's used flag; the kernel's configuration and application files are
// filled by the middleware code generation.

#include "codegen/GenerateCode_IP.h"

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

private:
    Rows m_tasks, m_events, m_timers, m_queues, m_mutexes, m_recursiveMutexes, m_binarySemaphores,
        m_countingSemaphores;
    int m_ideType = 0;
    int m_armCompilerType = 0;
};
