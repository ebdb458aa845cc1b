#pragma once

// FreeRTOS middleware emitter: turns the FREERTOS page (its parameters and eight object tables) into
// the kernel configuration header, the application files freertos_app.c/.h, the FreeRTOS sections of
// main.c and the interrupt files, and the FreeRTOS entries of the project lists. One object lives for
// one Generate call or one list query.

#include "codegen/GenerateCode_IP.h"
#include "codegen/ProjectFileRecords.h"
#include "text/UserCodeMerge.h"

class GenerateCode_FREERTOS : public GenerateCode_IP
{
public:
    GenerateCode_FREERTOS(int chipKind, QString name);

    using Rows = QList<QList<RefParameter>>;
    // The eight object kinds, in the order of the object lists.
    enum Kind { Tasks, Timers, Queues, Events, Mutexes, RecursiveMutexes, BinarySemaphores, CountingSemaphores };

    void SetTasks(Rows rows) { m_rows[Tasks] = rows; }
    void SetEvents(Rows rows) { m_rows[Events] = rows; }
    void SetTimers(Rows rows) { m_rows[Timers] = rows; }
    void SetQueues(Rows rows) { m_rows[Queues] = rows; }
    void SetMutexes(Rows rows) { m_rows[Mutexes] = rows; }
    void SetRecursiveMutexes(Rows rows) { m_rows[RecursiveMutexes] = rows; }
    void SetBinarySemaphores(Rows rows) { m_rows[BinarySemaphores] = rows; }
    void SetCountingSemaphores(Rows rows) { m_rows[CountingSemaphores] = rows; }
    void SetIDEType(int type) { m_ideType = type; }
    void SetARMCompilerType(int type) { m_armCompilerType = type; }
    // Where the family template folders are (":/srcode" in the program).
    void SetTemplateRoot(const QString &root) { m_templateRoot = root; }
    // The design's key of a kind's table ("Tasks", "SoftwareTimers", ...).
    static QString TableKey(Kind kind);

    // Used: configures the copied FreeRTOSConfig.h, writes freertos_app.c, fills the copied
    // freertos_app.h. Always: keeps (used) or removes the FreeRTOS sections of main.c and the
    // interrupt files. False at the first step that fails; Failure() then names file and cause.
    bool Generate(QString incDir, QString srcDir);
    // "<file>" and what stopped the run there; empty until a step fails.
    QPair<QString, QString> Failure() const { return m_failure; }
    // User code of an earlier freertos_app.c that found no place in the new one.
    QList<DroppedUserCode> DroppedCode() const { return m_dropped; }

    // ---- the steps of Generate
    // Every row of every table is checked before a file is touched: an allocation other than
    // "Dynamic" or "Static", a name that is not a C identifier, a value that would break the C text.
    bool CheckObjectRows();
    bool UpdateFreeRTOSConfigH(QString incDir);
    bool WriteFreertosAppC(QString srcDir);
    bool UpdateFreertosAppH(QString incDir);
    bool UpdateMainC(QString srcDir);
    bool UpdateIntC(QString srcDir);
    bool UpdateIntH(QString incDir);

    // ---- text passes (the text in place; false when a section or line they need is missing)
    bool EmitConfigHeader(QString &text);
    bool EmitAppSource(QString &text);
    bool EmitAppHeader(QString &text);
    bool EmitMainSections(QString &text) const;
    bool EmitIntCSections(QString &text) const;
    bool EmitIntHSections(QString &text) const;

    // ---- builders of one object kind (the sample lines of the templates in place of the rows)
    bool HasStatic(Kind kind) const;
    bool ReplaceHandles(Kind kind, QString &text, bool externDecl) const;
    bool ReplaceBuffers(Kind kind, QString &text, bool externDecl) const;
    bool ReplacePrototypes(Kind kind, QString &text) const;
    // The creation code of all rows from the two sample bodies; empty when a sample line is missing.
    QString BuildCreation(Kind kind, const QString &dynamicBody, const QString &staticBody) const;
    QString BuildTaskFunctions(const QString &weakBody, const QString &normalBody) const;
    QString BuildTimerFunctions(const QString &weakBody, const QString &normalBody) const;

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
    QString Param(const QString &name) const;
    bool Fail(const QString &file, const QString &cause);
    // A page value written into FreeRTOSConfig.h: false (naming it) when the page lacks the parameter
    // or the value is not a number; *value is empty when the page leaves it empty.
    bool ConfigValue(const QString &name, QString *value);
    bool EmitObjectSections(Kind kind, QString &text) const;
    bool EmitObjectHeaderSections(Kind kind, QString &text) const;
    bool EmitAppOptionSections(QString &text) const;
    // The toolchain's port flavour ("GCC", "IAR", "rvds"); empty for none. forIncludes: the MDK 5
    // include path follows the ARM compiler, its sources come through include_port.c.
    QString PortFlavour(bool forIncludes) const;

    Rows m_rows[8];
    int m_ideType = 0;
    int m_armCompilerType = 0;
    QString m_templateRoot = QStringLiteral(":/srcode");
    QPair<QString, QString> m_failure;
    QList<DroppedUserCode> m_dropped;
};
