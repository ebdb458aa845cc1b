#pragma once

#include "ProjectModel.h"
#include "ToolchainWriter.h"
#include "codegen/ProjectFileRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

// The project writer: fills the project folder from the firmware pack and the toolchain
// templates, removes stale generated files, copies the pack files the design lists, writes the
// stack and heap sizes and hands the rest to the toolchain's writer. One object per run; all
// inputs are set before start() and not touched while it runs. It reports one result:
// 0 written, 1 pack copy failed (or the pack lacks a file the project lists, found before anything
// is written), 2 stack and heap sizes not written, 3 toolchain project failed.
// A stop request ends the run between steps and between files.
class GenerateProjectThread : public QThread
{
    Q_OBJECT
public:
    GenerateProjectThread(QString seriesName, QString deviceName, int pid);

    void SetProjectParameters(int toolchainIndex, QString projectName, QString projectFolder, QString templateFolder,
                              QString firmwarePath, int minHeapSize, int minStackSize, bool keepUserCode,
                              bool packageVersionChanged);
    void SetGeneratedFileNames(QStringList names, QStringList left = {})
    {
        GeneratedFileNames = names;
        LeftFileNames = left;
    }
    // Stored in lower case.
    void SetUsedDriverModules(QStringList modules);
    void SetAllDriverModules(QStringList modules) { AllDriverModules = modules; }
    void SetCopyFileRecords(QList<CopyFileRecord> records) { CopyFileRecords = records; }
    // The code generation that follows takes the listed pack files over (it starts them from the
    // pack's bytes and writes only those that change): the writer checks the pack holds them and
    // copies none.
    void SetListedFilesByGeneration(bool byGeneration) { m_listedFilesByGeneration = byGeneration; }
    void SetProjectFileGroups(QList<ProjectFileGroup> groups) { ProjectFileGroups = groups; }
    void SetIncludePathsToAdd(QStringList paths) { IncludePathsToAdd = paths; }
    void SetIncludePathsToRemove(QStringList paths) { IncludePathsToRemove = paths; }

    // What the last run of the caller's left in the toolchain project: with the same model over
    // the same files the toolchain writer is not run (nothing it would write differs).
    void SetLastToolchainProject(ToolchainProjectRecord record) { m_previousToolchainProject = record; }
    // After the run: what it leaves for the next (empty unless its toolchain project was written
    // or passed over), and whether the writer was passed over.
    ToolchainProjectRecord LastToolchainProject() const { return m_toolchainProject; }
    bool ToolchainProjectPassedOver() const { return m_toolchainProjectPassedOver; }

    // Asks a run to end at its next step or file; unlike an interruption request it holds
    // also when made before start().
    void RequestStop() { m_stopRequested = true; }

    // Read after the run (the thread has finished): entries passed over, and what failed.
    QStringList Diagnostics() const { return m_diagnostics; }
    QString FailureText() const { return m_failure; }
    int Result() const { return m_result; }
    // The run ended early because an interruption was requested.
    bool WasStopped() const { return m_stopped; }
    // The model of the last run (for the writers' tests and the caller's report).
    const ProjectModel &Model() const { return m_model; }

    QString GetToolchainName() const;

    // The steps of the run, in order.
    bool CopyFirmwarePack();
    bool RemoveGeneratedFileCopies();
    bool CopyListedFiles();
    bool PatchStackHeapSize();
    bool WriteToolchainProject();

    // The toolchain writers, by the toolchain they serve.
    bool WriteVn48IdeProject() { return RunWriter(ToolchainWriterKind::Vn48Ide); }
    bool WriteEclipseGccProject() { return RunWriter(ToolchainWriterKind::EclipseGcc); }
    bool WriteIar610Project() { return RunWriter(ToolchainWriterKind::Iar610); }
    bool WriteIarProject() { return RunWriter(ToolchainWriterKind::Iar); }
    bool WriteKeilMdk4Project() { return RunWriter(ToolchainWriterKind::KeilMdk4); }
    bool WriteKeilMdk5Project() { return RunWriter(ToolchainWriterKind::KeilMdk5); }
    bool WriteMakefileProject() { return RunWriter(ToolchainWriterKind::Makefile); }
    bool WriteCMakeProject() { return RunWriter(ToolchainWriterKind::CMake); }

    // Settings of the run, as the settings handed them over.
    int ToolchainIndex = 0;
    QString SeriesName;
    QString DeviceName;
    int DevicePid = 0;
    QString FirmwarePath;
    QString ProjectName;
    QString ProjectFolder;
    QString TemplateFolder;
    int MinHeapSize = 0;
    int MinStackSize = 0;
    int FlashSize = 0;       // KB from the PID until the run sets bytes
    char FlashLetter = '\0'; // from the PID's flash size, never changed
    int SramSize = 0;        // bytes
    bool KeepUserCode = true;
    bool PackageVersionChanged = false;
    QStringList UsedDriverModules;
    QStringList AllDriverModules;
    QList<CopyFileRecord> CopyFileRecords;
    bool m_listedFilesByGeneration = false;
    QList<ProjectFileGroup> ProjectFileGroups;
    QStringList IncludePathsToAdd;
    QStringList GeneratedFileNames;
    QStringList LeftFileNames;
    QStringList IncludePathsToRemove;
    int ArmCompilerChoice = 2;

    // Computes the model from the settings; run() does it first, tests may call it alone.
    void PrepareModel();
    // The driver modules that the pack's driver headers name ("gpio" from vn48c536e_539_gpio.h).
    void CollectDriverModules(QString librariesFolder);

signals:
    void emitResult(int nResult);

protected:
    void run() override;

private:
    bool RunWriter(ToolchainWriterKind kind);
    bool Fail(const QString &what);
    bool Stopped() const { return m_stopRequested || isInterruptionRequested(); }
    // Keeps the plain names of a list (each becomes a path below the project or the pack, and a
    // folder part could lead out of them); the others go to the diagnostics.
    QStringList PlainNames(const QStringList &names, const QString &listName);

    ProjectModel m_model;
    QStringList m_diagnostics;
    QString m_failure;
    QString m_step;
    int m_result = -1;
    bool m_stopped = false;
    ToolchainProjectRecord m_previousToolchainProject;
    ToolchainProjectRecord m_toolchainProject;
    bool m_toolchainProjectPassedOver = false;
    std::atomic<bool> m_stopRequested{false};
};
