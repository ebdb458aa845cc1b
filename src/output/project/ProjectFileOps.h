#pragma once

#include "codegen/ProjectFileRecords.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// File work of the project writer and of the code view: copying pack folders and listed pack
// files, emptying folders, removing stale generated files and renaming templates.

class NewFileFlush;

struct CopyFolderOptions {
    // An existing target file is kept (not replaced) when set.
    bool keepExisting = false;
    // Entries (files and folders) never copied, by exact name.
    QStringList skippedNames;
    // Files never copied, by exact suffix (after the last ".").
    QStringList skippedSuffixes;
    // A skipped file's namesake in the target is deleted all the same (the code view's copy).
    bool removeTargetOfSkippedFile = false;
    // A source folder (by its clean path) copied to the target folder given here instead of its
    // namesake.
    QHash<QString, QString> redirectedFolders;
    // Asked between entries; true ends the copy with false.
    std::function<bool()> stopRequested;
};

class ProjectFileOps
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFileOps)
public:
    // The exclusions of a firmware pack: documents, the DSP library and manuals never reach a project.
    static CopyFolderOptions PackCopyOptions(bool keepExisting);

    // Copies the tree below source into target (created one level deep when missing); links,
    // pipes and devices are passed over. False when source is missing, a folder cannot be made or a copy fails.
    static bool CopyFolder(const QString &source, const QString &target, const CopyFolderOptions &options);
    // One file: true at once for the same path or a kept existing target; false for a missing source.
    static bool CopyOneFile(const QString &source, const QString &target, bool keepExisting);
    // Deletes the folder's entries (hidden ones stay), sparing sub-folders named "project" when
    // spareProjectFolders is set, and the folder itself with removeSelf.
    static bool ClearFolder(const QString &folder, bool removeSelf, bool spareProjectFolders);
    // Puts the folders `names` made below staging (a pack of another version) in place of their
    // namesakes below project: the staged files reach the disk first (newFiles, the run's flush of
    // its new files), the entries an old folder keeps across a new pack (its hidden ones, and with
    // spareProjectFolders its "project" folder) move into the new one, each old folder is swapped
    // for its new one by renames, and the project folder is flushed. False at the first step that
    // fails, the old folders as they were; staging is removed either way.
    static bool PutStagedFolders(const QString &staging, const QString &project, const QStringList &names,
                                 bool spareProjectFolders, NewFileFlush &newFiles);
    // Deletes every ".ld" file of the folder except keepName, so that a kept script survives.
    static bool RemoveLinkerScripts(const QString &folder, const QString &keepName);
    // Name of the first sub-folder (letter case ignored in the order) whose lower-case name starts
    // with "lwip"; empty when there is none.
    static QString FirstLwipFolder(const QString &thirdPartyFolder);
    // Renames the pack's versioned lwIP folder below middlewares/3rd_party ("lwip-2.1.2") to
    // "lwip"; when "lwip" is there already the versioned copy is merged into it (files kept with
    // keepExisting) and removed.
    static void RenameLwipFolder(const QString &middlewaresFolder, bool keepExisting);

    // A pack-file record is used only when its folders stay inside the pack and the project's inc
    // or src folder and its name is a plain file name; why names the fault otherwise.
    static bool IsSafeCopyRecord(const CopyFileRecord &record, QString *why);
    // Deletes root/project/inc/<name> and root/project/src/<name> for every plain name; other names
    // are listed in diagnostics and left alone. The user code a file holds goes to its side file
    // "<name>.usercode" first; a file whose side file cannot be written stays, named in diagnostics.
    static void RemoveGeneratedFileCopies(const QString &root, const QStringList &names, QStringList *diagnostics);
    // Copies the listed pack files into root/project/<inc or src>/ (a missing "_2" variant is
    // taken from the file without it; the pack's versioned lwIP folder stands in for "lwip").
    // Unsafe records and failed copies are listed in diagnostics and passed over; false when a
    // target folder cannot be made or an lwIP record finds no middlewares/3rd_party in the pack.
    static bool CopyListedFiles(const QString &packRoot, const QString &root, const QList<CopyFileRecord> &records,
                                QStringList *diagnostics, const std::function<bool()> &stopRequested = {});

    // A file of the pack by the path a project gives it below the pack's root: the pack's
    // versioned lwIP folder stands in for "middlewares/3rd_party/lwip". lwipFolder, when given,
    // keeps that folder's name from its first look-up for the calls after it (one listing of
    // the pack's folder for a whole list of files).
    static QString PackFile(const QString &packRoot, const QString &path, QString *lwipFolder = nullptr);
    // The listed pack files as a code generation takes them over: each safe record's place below
    // the code folder ("inc/cdc_class.h") and its file in the pack, for the files the pack holds.
    static QList<QPair<QString, QString>> ListedPackFiles(const QString &packRoot, const QList<CopyFileRecord> &records);
    // What a project lists from the pack that the pack lacks, by path below the pack's root: the
    // used drivers' sources ("libraries/..."), the groups' middleware sources (paths from the
    // toolchain folder, "../../middlewares/...") and the safe copy records (a missing "_2" variant
    // counts as present when its file without it is there).
    static QStringList MissingPackFiles(const QString &packRoot, const QStringList &librarySources,
                                        const QList<ProjectFileGroup> &groups, const QList<CopyFileRecord> &records);

    // Turns a toolchain template into the project's file: with replaceText every "template" and
    // "Template" in it becomes projectName (Latin-1, written whole); with rename the file takes the
    // project's name (an existing file of that name is replaced) and path follows it.
    // Every "template" (and "Template", unless LowerOnly) of the text becomes the project name,
    // but for one that is part of the project's name where the text already holds that name.
    enum class TemplateWord { BothCases, LowerOnly };
    static void ReplaceTemplateName(QString &text, const QString &projectName,
                                    TemplateWord word = TemplateWord::BothCases);
    static bool RenameTemplateFile(QString &path, const QString &projectName, bool rename, bool replaceText);

private:
    // The pack file a record copies: its "_2" variant, or the file without "_2" when the pack lacks it.
    static QString RecordSource(const QString &packRoot, const CopyFileRecord &record, QString *lwipFolder = nullptr);
};
