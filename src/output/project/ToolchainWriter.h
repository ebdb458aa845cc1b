#pragma once

#include "FolderState.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

struct ProjectModel;
class ProjectXmlDocument;

// The writers of the toolchain project files, one per kind; the project writer thread picks one
// by toolchain index.
enum class ToolchainWriterKind { Vn48Ide, EclipseGcc, Iar610, Iar, KeilMdk4, KeilMdk5, Makefile, CMake };

class ToolchainWriter
{
    Q_DECLARE_TR_FUNCTIONS(ToolchainWriter)
public:
    virtual ~ToolchainWriter() = default;
    // Edits the toolchain's files below the model's project folder (templates copied there
    // already). False for a missing, malformed or unwritable file: then the first line the
    // writer added to diagnostics names the file and the step, and a later one the files
    // written before.
    bool Write(const ProjectModel &model, QStringList *diagnostics);

    // The files the last Write read, wrote, renamed or looked for, in the order first met.
    QStringList TouchedFiles() const { return m_touched; }
    // The last Write succeeded and left each of those files with the bytes it found (none made,
    // renamed or changed): the files are as this model writes them.
    bool LeftAsFound() const { return m_leftAsFound; }

protected:
    virtual bool WriteFiles(const ProjectModel &model) = 0;

    // Each records the fault and returns false.
    bool Fail(const QString &what);
    bool CannotRead(const QString &path);
    bool Malformed(const QString &path);
    bool MissingElement(const QString &path, const QString &element);
    // Checked before any file is touched.
    bool UnknownMemorySize(const QString &device);

    bool ReadText(const QString &path, QString *text);
    // Written whole through a save file; the path joins the files written.
    bool WriteText(const QString &path, const QString &text);
    bool LoadXml(ProjectXmlDocument &document, const QString &path);
    bool SaveXml(const ProjectXmlDocument &document, const QString &path);
    // The project's copy of a template: renamed after the project and its text's "template"
    // replaced when the template is there, else the copy of an earlier run.
    bool PrepareProjectFile(const QString &folder, const QString &suffix, const QString &projectName, QString *path);
    // The text of a project file with its "template" and "Template" turned into the project's name.
    bool ReplaceTemplateText(QString path, const QString &projectName);
    // Each file a writer reads, writes or looks for is named here before: the first time, its
    // bytes are taken for LeftAsFound. The helpers above do it themselves.
    void Touch(const QString &path);

private:
    QStringList *m_diagnostics = nullptr;
    QStringList m_written;
    bool m_failed = false;
    QStringList m_touched;
    QHash<QString, QByteArray> m_found;  // the digest of each touched file before the first touch
    bool m_leftAsFound = false;
};

// What the last successful write of a toolchain project left, kept between runs: the model it
// wrote from and the files it touched as it left them. Only a write that found the files as it
// would write them is kept, so a run with the same model over the same files would write nothing.
struct ToolchainProjectRecord {
    QByteArray model;   // ProjectModel::Key() of that run
    FolderState files;

    // The same model, and the files still the very ones that run left (by their times and sizes,
    // or their bytes while they are recent).
    bool Holds(const QByteArray &key) const { return !model.isEmpty() && model == key && files.StillHolds(); }
};

// The writer of a kind; null while the kind has none.
std::unique_ptr<ToolchainWriter> CreateToolchainWriter(ToolchainWriterKind kind);
