/*
 * Holds the frame that the toolchain writers share: Write resets the state, runs WriteFiles and
 * turns the outcome into a result and diagnostics. File helpers note each path's digest before
 * they work on it, so that Write can tell at the end whether the files are just as they were
 * found. Helpers return false through Fail, which keeps the first message only.
 * CreateToolchainWriter picks the concrete writer for a kind.
 */
#include "ToolchainWriter.h"

#include "CMakeWriter.h"
#include "EclipseWriter.h"
#include "IarWriter.h"
#include "KeilWriter.h"
#include "MakefileWriter.h"
#include "ProjectFileOps.h"
#include "ProjectTextFile.h"
#include "ProjectXmlDocument.h"
#include "services/FileProblem.h"

#include <QDir>
#include <QFileInfo>

bool ToolchainWriter::Write(const ProjectModel &model, QStringList *diagnostics)
{
    QStringList local;
    // Without a list from the caller, messages go to a local one, so the pointer is valid
    // throughout the run and must be cleared before returning.
    m_diagnostics = diagnostics ? diagnostics : &local;
    m_written.clear();
    m_failed = false;
    m_touched.clear();
    m_found.clear();
    m_leftAsFound = false;
    // A failure noted by a helper counts even when WriteFiles goes on and returns true.
    const bool written = WriteFiles(model) && !m_failed;
    if (written) {
        m_leftAsFound = true;
        // A file rewritten with the same content compares equal; one difference makes the answer
        // false. After a failure it stays false without a comparison.
        for (const QString &path : qAsConst(m_touched))
            m_leftAsFound = m_leftAsFound && FolderState::Digest(path) == m_found.value(path);
    }
    // Covers a WriteFiles that returned false without a message of its own.
    if (!written && !m_failed)
        Fail(tr("The toolchain project could not be written."));
    if (!written && !m_written.isEmpty())
        m_diagnostics->append(tr("Written before the failure: %1").arg(m_written.join(QStringLiteral(", "))));
    m_diagnostics = nullptr;
    return written;
}

bool ToolchainWriter::Fail(const QString &what)
{
    // Later failures are often consequences of the first, so only that one is reported. The
    // constant false lets callers fail and return in one statement.
    if (!m_failed && m_diagnostics)
        m_diagnostics->append(what);
    m_failed = true;
    return false;
}

bool ToolchainWriter::CannotRead(const QString &path)
{
    return Fail(tr("Cannot read %1.").arg(QDir::toNativeSeparators(path)));
}

bool ToolchainWriter::Malformed(const QString &path)
{
    return Fail(tr("%1 is not well-formed XML.").arg(QDir::toNativeSeparators(path)));
}

bool ToolchainWriter::MissingElement(const QString &path, const QString &element)
{
    return Fail(tr("%1 holds no %2 in the expected form; the file was left as it was.")
                    .arg(QDir::toNativeSeparators(path), element));
}

bool ToolchainWriter::UnknownMemorySize(const QString &device)
{
    // The message promises untouched files, so this check belongs before the first write.
    return Fail(tr("The flash or RAM size of %1 is not known; no project file was touched.").arg(device));
}

void ToolchainWriter::Touch(const QString &path)
{
    // Cleaning makes "a//b" and "a/b" one key. A path keeps the digest of its first touch, since a
    // later one would already include this run's changes.
    const QString clean = QDir::cleanPath(path);
    if (m_found.contains(clean))
        return;
    m_found.insert(clean, FolderState::Digest(clean));
    m_touched << clean;
}

bool ToolchainWriter::ReadText(const QString &path, QString *text)
{
    Touch(path);
    return ProjectTextFile::Read(path, text) || CannotRead(path);
}

bool ToolchainWriter::WriteText(const QString &path, const QString &text)
{
    Touch(path);
    if (!ProjectTextFile::Write(path, text))
        return Fail(
            FileProblem::OfWriting(path).AfterMessage(tr("Cannot write %1.").arg(QDir::toNativeSeparators(path)), path));
    // Recorded only after success, as Write lists these paths as written before a failure.
    m_written << QDir::toNativeSeparators(path);
    return true;
}

bool ToolchainWriter::LoadXml(ProjectXmlDocument &document, const QString &path)
{
    Touch(path);
    if (document.Load(path))
        return true;
    // Load gives false for unreadable and malformed files alike; a file that can be read must
    // therefore have failed in parsing.
    return QFileInfo(path).isReadable() ? Malformed(path) : CannotRead(path);
}

bool ToolchainWriter::SaveXml(const ProjectXmlDocument &document, const QString &path)
{
    Touch(path);
    if (!document.Save(path))
        return Fail(
            FileProblem::OfWriting(path).AfterMessage(tr("Cannot write %1.").arg(QDir::toNativeSeparators(path)), path));
    m_written << QDir::toNativeSeparators(path);
    return true;
}

bool ToolchainWriter::PrepareProjectFile(const QString &folder, const QString &suffix, const QString &projectName,
                                         QString *path)
{
    const QString templatePath = QDir::cleanPath(folder + QStringLiteral("/template.") + suffix);
    const QString named = QDir::cleanPath(folder + QLatin1Char('/') + projectName + QLatin1Char('.') + suffix);
    // Renaming affects both names, so both are noted first: for project Demo and suffix ewp,
    // template.ewp and Demo.ewp.
    Touch(templatePath);
    Touch(named);
    // Without a template the file is taken to bear the project's name already. Its existence is
    // not checked here, so a missing one shows up when it is read.
    if (!QFileInfo::exists(templatePath)) {
        *path = named;
        return true;
    }
    *path = templatePath;
    if (!ProjectFileOps::RenameTemplateFile(*path, projectName, true, true))
        return Fail(FileProblem::AfterFailedSave(
            tr("Cannot give %1 the project's name.").arg(QDir::toNativeSeparators(templatePath))));
    return true;
}

bool ToolchainWriter::ReplaceTemplateText(QString path, const QString &projectName)
{
    Touch(path);
    if (!ProjectFileOps::RenameTemplateFile(path, projectName, false, true))
        return Fail(
            FileProblem::AfterFailedSave(tr("Cannot give %1 the project's name.").arg(QDir::toNativeSeparators(path))));
    return true;
}

std::unique_ptr<ToolchainWriter> CreateToolchainWriter(ToolchainWriterKind kind)
{
    // There is no default case, which lets compilers warn about a kind added without a writer; a
    // value outside the enumeration gives null.
    switch (kind) {
    case ToolchainWriterKind::Vn48Ide:
        return std::unique_ptr<ToolchainWriter>(new EclipseWriter(EclipseWriter::Vn48Ide));
    case ToolchainWriterKind::EclipseGcc:
        return std::unique_ptr<ToolchainWriter>(new EclipseWriter(EclipseWriter::EclipseGcc));
    case ToolchainWriterKind::Iar610:
        return std::unique_ptr<ToolchainWriter>(new IarWriter(IarWriter::Iar610));
    case ToolchainWriterKind::Iar:
        return std::unique_ptr<ToolchainWriter>(new IarWriter(IarWriter::Iar74To93));
    case ToolchainWriterKind::KeilMdk4:
        return std::unique_ptr<ToolchainWriter>(new KeilWriter(KeilWriter::Mdk4));
    case ToolchainWriterKind::KeilMdk5:
        return std::unique_ptr<ToolchainWriter>(new KeilWriter(KeilWriter::Mdk5));
    case ToolchainWriterKind::Makefile:
        return std::unique_ptr<ToolchainWriter>(new MakefileWriter);
    case ToolchainWriterKind::CMake:
        return std::unique_ptr<ToolchainWriter>(new CMakeWriter);
    }
    return nullptr;
}
