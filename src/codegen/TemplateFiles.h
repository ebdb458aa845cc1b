#pragma once

// Template folders and the reading and writing of generated files (Latin-1 text).

#include "text/UserCodeMerge.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Family name of a chip kind: the template folder, and in lower case the file-name prefix.
// Empty for a kind without a family.
QString GetFamilyName(int chipKind);

// Whole file decoded as Latin-1, CRLF line ends as "\n"; false when it cannot be opened.
bool ReadLatin1File(const QString &path, QString *text);
// Writes text (line ends "\n") as Latin-1 through a save file, so a failed write leaves the old
// file whole; false on failure. A file there already whose lines end in CRLF keeps them, and its
// user-code regions that text holds unchanged but for their line ends keep theirs byte for byte.
bool WriteLatin1File(const QString &path, const QString &text);
// From HoldFile on, the reads and writes of this thread's generated-file functions at path go to the
// file's bytes in memory, as they would stand on disk; ReleaseHeldFile writes them once (when
// written) and ends the hold. A run keeps main.c so while its later steps edit it in place.
void HoldFile(const QString &path);
// Writes the generated text of a held file. With keepUserCode, the user code of the file as it
// stood when held goes into the text only when the hold ends, in one merge over the finished text:
// the steps between edit the generated text alone, whatever the size of the user's code.
// False when path is not held.
bool WriteHeldGeneratedFile(const QString &path, const QString &text, bool keepUserCode);
// Merges the user code (see above; what finds no place goes to the side file first and is
// appended to dropped with the file's name) and writes the file when written. False when the
// side file or the file cannot be written.
bool ReleaseHeldFile(const QString &path, QList<DroppedUserCode> *dropped = nullptr);
// While one lives, the generated-file functions of its thread write a scratch folder (the code
// view's): each file straight in place, not through a save file that waits for the disk to hold it.
// A failed or short write still fails.
class ScratchWrites
{
public:
    explicit ScratchWrites(bool scratch);
    ~ScratchWrites();
    ScratchWrites(const ScratchWrites &) = delete;
    ScratchWrites &operator=(const ScratchWrites &) = delete;

private:
    bool m_before;
};
// While one lives, the generated-file functions of its thread keep what they write in memory, and
// read it back from there: the steps that edit one file in turn write it once. Commit (at the latest
// the end of its life) writes each file whose bytes differ from the disk's, in the order first
// written: a file there before through a save file, so a write cut short leaves it whole; a new file
// in place, removed when cut short. A file whose bytes are the disk's is not touched (its time stays).
// A write-protected file or a folder that takes no file fails at the write, as outside a run; a
// side file of the user's code goes to the disk at once.
struct RunFiles;
class RunWrites
{
public:
    RunWrites();
    ~RunWrites();
    RunWrites(const RunWrites &) = delete;
    RunWrites &operator=(const RunWrites &) = delete;
    // False at the first file that cannot be written (its path in failedPath); the files after it
    // are dropped, the files before it stay written.
    bool Commit(QString *failedPath = nullptr);
    // The files the commits wrote, in order.
    QStringList Written() const { return m_written; }

private:
    std::unique_ptr<RunFiles> m_files;
    QStringList m_written;
};
// Whether path is there for this thread's generated-file functions: kept back by a run, or on disk.
bool GeneratedFileExists(const QString &path);
// Writes the bytes a run keeps back for path now (when they differ from the disk's), for a step
// that copies or moves the file on the disk; true when nothing is kept back.
bool FlushGeneratedFile(const QString &path);
// Removes path from the disk and from what a run keeps back; true when it is gone.
bool RemoveGeneratedFile(const QString &path);
// Writes bytes as they are to path, through the run as a generated file (kept back while a run
// lives); false when path could not be written.
bool WriteGeneratedBytes(const QString &path, const QByteArray &bytes);
// Writes the bytes of the generated file at from (as the run keeps them, or on disk) to `to` as
// WriteGeneratedBytes does, then removes from; false, from left where it is, when either fails.
bool MoveGeneratedFile(const QString &from, const QString &to);
// Reads <root>/<family>/<file>; root is ":/srcode" in the program.
bool ReadTemplateText(const QString &root, int chipKind, const QString &file, QString *text);
// Appends dropped user code to the side file "<path>.usercode" beside the generated file at path,
// keeping what the side file holds already (a piece already there is not written again), so the
// user can take it back. True when there is nothing to write.
bool WriteUserCodeSideFile(const QString &generatedPath, const QList<DroppedUserCode> &dropped);
// Texts going away from the generated file at path (removed sections, the whole file): the user
// code they hold goes to the side file and is appended to dropped (when given) with the file's
// name, as the merge does for a region the new text lacks. False when the side file cannot be
// written.
bool KeepUserCodeOf(const QString &path, const QStringList &texts, QList<DroppedUserCode> *dropped);
// The same for the sections of the tags, before a step takes them out of the text of the file at
// path (merged with the user's code already).
bool KeepUserCodeOfSections(const QString &path, const QString &text, const QStringList &tags,
                            QList<DroppedUserCode> *dropped);
// Carries the user code of an existing file at path into text when keepUserCode is set and the
// file can be read, then writes text to path. User code that finds no place in text goes to the
// side file first and is appended to dropped with the file's name; when the side file cannot be
// written, the old file is left as it is and the result is false.
bool WriteGeneratedFile(const QString &path, QString text, bool keepUserCode, QList<DroppedUserCode> *dropped);
// The same, appending "<file name>: <region>" once per region name to droppedRegions.
bool WriteGeneratedFile(const QString &path, QString text, bool keepUserCode, QStringList *droppedRegions = nullptr);
// The same for a text that took the old file's user code before the steps that filled it: the
// regions named in takenRegions come from text as those steps left them (the header's DMA defines,
// switched by channel use), the others from the old file.
bool WriteGeneratedFile(const QString &path, QString text, bool keepUserCode, const QStringList &takenRegions,
                        QList<DroppedUserCode> *dropped);
// One template file to copy: its name, the same in the template folder and the output folder.
struct TemplateCopy {
    QString file;
    QString dir;
};
// Copies each file of the family's template folder to its folder in order, carrying user code
// over as WriteGeneratedFile does. False at the first template that cannot be read or file that
// cannot be written; the files before it stay written, the one that failed keeps its old text.
bool CopyTemplateFiles(const QString &root, int chipKind, const QList<TemplateCopy> &copies, bool keepUserCode,
                       QList<DroppedUserCode> *dropped);
// Reads the file at path, runs edit on its text and writes the text back. False, the file
// unchanged, when it cannot be read, edit fails or the write fails.
bool UpdateFileInPlace(const QString &path, const std::function<bool(QString &)> &edit);
// Writes <dir>/fb_<group in lower case><extension> (".c" or ".h") from the family's
// fb_instance<extension> template: its "[#instance function]" section is replaced by body, every
// "fb_instance" becomes "fb_<group>" and the guard "__FB_INSTANCE_H" "__FB_<GROUP>_H"; user code is
// carried over as by WriteGeneratedFile. Any other section of the template keeps its body when
// keptSections names it, goes with its tag lines when droppedSections names it and is one empty
// line otherwise (the per-group includes). False, with an
// existing file left whole, when the template cannot be read or lacks the section (the D240/D244
// source template also its "[#fb_system_include]"), or the file cannot be written.
bool WriteSplitFile(const QString &root, int chipKind, const QString &extension, const QString &group,
                    const QString &body, const QString &dir, bool keepUserCode,
                   QList<DroppedUserCode> *dropped = nullptr, const QStringList &keptSections = {},
                   const QStringList &droppedSections = {});
