#include "ProjectFileOps.h"

#include "FolderState.h"
#include "ProjectListBlock.h"
#include "ProjectTextFile.h"
#include "codegen/TemplateFiles.h"
#include "services/SafeFileName.h"
#include "services/SaveFileWhole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <algorithm>

#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool Stopped(const std::function<bool()> &stopRequested)
{
    return stopRequested && stopRequested();
}

// A relative folder whose every part is a plain name ("middlewares/usbd_class/cdc/").
bool IsPlainRelativeFolder(const QString &folder)
{
    if (folder.isEmpty() || folder.startsWith(QLatin1Char('/')) || folder.contains(QLatin1Char('\\')))
        return false;
    for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (!IsSafeFileName(part))
            return false;
    return true;
}

QString EnsureSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Copies source to target unless target holds its bytes already: a regeneration leaves the
// pack's files it copied before as they are, their times included. A new file is written in place
// without a flush of its own (the run flushes its new files at its end, in one step: a new
// project's pack of some 750 files waited about 2 s on a flush of each); a changed one is replaced
// whole, never deleted before its copy is on the disk. The copy takes the source's permissions.
bool CopyIfChanged(const QString &source, const QString &target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = from.readAll();
    if (bytes.size() != from.size())
        return false;
    const QFileInfo there(target);
    // A link is no file of the project's, and a save would write where it leads: the copy takes
    // its place instead.
    if (there.isSymLink()) {
        if (!QFile::remove(target))
            return false;
    } else if (FileHoldsBytes(target, bytes)) {
        return true;
    }
    return SaveChangedFileWhole(target, bytes) && QFile::setPermissions(target, from.permissions());
}
} // namespace

CopyFolderOptions ProjectFileOps::PackCopyOptions(bool keepExisting)
{
    CopyFolderOptions options;
    options.keepExisting = keepExisting;
    options.skippedNames = QStringList{QStringLiteral("doc"), QStringLiteral("documents"), QStringLiteral("dsp")};
    options.skippedSuffixes = QStringList{QStringLiteral("pdf"), QStringLiteral("chm"), QStringLiteral("html"),
                                          QStringLiteral("png"), QStringLiteral("txt")};
    return options;
}

namespace {

// A folder's entries in name order (letter case ignored), each with its kind as the entry itself
// has it (a link is a link): one look at each, where a list of file infos and the questions after
// it looked at each several times (a regeneration walks the pack's hundreds of files).
struct FolderEntry {
    QString name;
    mode_t mode;
};

bool ListFolder(const QString &folder, QVector<FolderEntry> *entries)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    for (const QByteArray &name : FolderEntryNames(dir)) {
        struct stat info {};
        if (::fstatat(::dirfd(dir), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries->append({QFile::decodeName(name), info.st_mode});
    }
    ::closedir(dir);
    std::sort(entries->begin(), entries->end(), [](const FolderEntry &a, const FolderEntry &b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return true;
}

// The path names something (through a link, as QFileInfo::exists sees it).
bool Exists(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool IsFolder(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The part of a file name after its last ".", as QFileInfo::suffix gives it.
QString Suffix(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

} // namespace

bool ProjectFileOps::CopyFolder(const QString &source, const QString &target, const CopyFolderOptions &options)
{
    if (!IsFolder(source))
        return false;
    if (!IsFolder(target) && !QDir().mkdir(QFileInfo(target).absoluteFilePath()))
        return false;
    QVector<FolderEntry> entries;
    if (!ListFolder(source, &entries))
        return true;
    for (const FolderEntry &entry : qAsConst(entries)) {
        if (Stopped(options.stopRequested))
            return false;
        const QString &name = entry.name;
        // A link could lead the copy out of the pack, or its deletion into the user's files.
        if (options.skippedNames.contains(name) || S_ISLNK(entry.mode))
            continue;
        const QString from = source + QLatin1Char('/') + name;
        QString to = target + QLatin1Char('/') + name;
        if (S_ISDIR(entry.mode)) {
            if (!options.redirectedFolders.isEmpty())
                to = options.redirectedFolders.value(QDir::cleanPath(from), to);
            if (!CopyFolder(from, to, options))
                return false;
            continue;
        }
        // A pipe or a device would block the copy or fill the disk.
        if (!S_ISREG(entry.mode))
            continue;
        const bool skipped = options.skippedSuffixes.contains(Suffix(name));
        if (skipped && !options.removeTargetOfSkippedFile)
            continue;
        if (skipped) {
            if (Exists(to))
                QFile::remove(to);
            continue;
        }
        if (options.keepExisting && Exists(to))
            continue;
        if (!CopyIfChanged(from, to))
            return false;
    }
    return true;
}

bool ProjectFileOps::CopyOneFile(const QString &source, const QString &target, bool keepExisting)
{
    if (source == target)
        return true;
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return false;
    if (keepExisting && QFileInfo::exists(target))
        return true;
    return CopyIfChanged(source, target);
}

bool ProjectFileOps::ClearFolder(const QString &folder, bool removeSelf, bool spareProjectFolders)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QDir dir(folder);
    for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (spareProjectFolders && entry.fileName() == QLatin1String("project"))
                continue;
            QDir(entry.filePath()).removeRecursively();
        } else {
            QFile::remove(entry.filePath());
        }
    }
    if (removeSelf)
        dir.removeRecursively();
    return true;
}

bool ProjectFileOps::PutStagedFolders(const QString &staging, const QString &project, const QStringList &names,
                                      bool spareProjectFolders, NewFileFlush &newFiles)
{
    struct Move {
        QString from, to;
    };
    QList<Move> done;
    const auto move = [&done](const QString &from, const QString &to) {
        if (!RenameWhole(from, to))
            return false;
        done.append({from, to});
        return true;
    };
    const auto swap = [&]() {
        if (!newFiles.Flush())
            return false;
        QStringList joined;
        for (const QString &name : names) {
            const QString old = project + QLatin1Char('/') + name;
            const QString fresh = staging + QLatin1Char('/') + name;
            const QFileInfo oldInfo(old);
            if (oldInfo.isDir() && !oldInfo.isSymLink()) {
                // As a new pack never took them: hidden entries, and the user's "project" folder.
                const QFileInfoList entries =
                    QDir(old).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QFileInfo &entry : entries) {
                    const bool hidden = entry.fileName().startsWith(QLatin1Char('.'));
                    const bool userFolder = spareProjectFolders && entry.fileName() == QLatin1String("project")
                                            && entry.isDir() && !entry.isSymLink();
                    if (!hidden && !userFolder)
                        continue;
                    const QString to = fresh + QLatin1Char('/') + entry.fileName();
                    if (QFileInfo(to).isDir() && !QFileInfo(to).isSymLink())
                        QDir(to).removeRecursively();
                    else if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
                        QFile::remove(to);
                    if (!move(entry.filePath(), to))
                        return false;
                    if (!joined.contains(old))
                        joined << old;
                }
            }
            if ((oldInfo.exists() || oldInfo.isSymLink()) && !move(old, staging + QStringLiteral("/.old-") + name))
                return false;
            if (!move(fresh, old))
                return false;
        }
        // The folders that took the kept entries hold them on the disk too.
        for (const QString &folder : qAsConst(joined))
            if (!FlushFolderEntries(folder))
                return false;
        return FlushFolderEntries(project);
    };
    const bool swapped = swap();
    // Undone in reverse, outside the steps a failure may be injected in: each only takes back a
    // rename that succeeded a moment ago.
    if (!swapped)
        for (int i = done.size() - 1; i >= 0; --i)
            ::rename(QFile::encodeName(done.at(i).to).constData(), QFile::encodeName(done.at(i).from).constData());
    QDir(staging).removeRecursively();
    return swapped;
}

bool ProjectFileOps::RemoveLinkerScripts(const QString &folder, const QString &keepName)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        if (entry.suffix() == QLatin1String("ld") && entry.fileName() != keepName)
            QFile::remove(entry.filePath());
    return true;
}

QString ProjectFileOps::FirstLwipFolder(const QString &thirdPartyFolder)
{
    const QStringList folders =
        QDir(thirdPartyFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : folders)
        if (name.toLower().startsWith(QLatin1String("lwip")))
            return name;
    return QString();
}

void ProjectFileOps::RenameLwipFolder(const QString &middlewaresFolder, bool keepExisting)
{
    const QString thirdParty = middlewaresFolder + QStringLiteral("/3rd_party");
    const QStringList folders =
        QDir(thirdParty).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QString versioned;
    for (const QString &name : folders)
        if (name.toLower().startsWith(QLatin1String("lwip")) && name != QLatin1String("lwip")) {
            versioned = name;
            break;
        }
    if (versioned.isEmpty())
        return;
    const QString lwip = thirdParty + QStringLiteral("/lwip");
    if (!QFileInfo(lwip).isDir()) {
        QDir(thirdParty).rename(versioned, QStringLiteral("lwip"));
        return;
    }
    // Renamed by an earlier run: the new copy joins it instead of standing beside it.
    CopyFolderOptions options = PackCopyOptions(keepExisting);
    CopyFolder(thirdParty + QLatin1Char('/') + versioned, lwip, options);
    QDir(thirdParty + QLatin1Char('/') + versioned).removeRecursively();
}

bool ProjectFileOps::IsSafeCopyRecord(const CopyFileRecord &record, QString *why)
{
    QString fault;
    if (!IsPlainRelativeFolder(record.sourceFolder))
        fault = tr("source folder \"%1\" leaves the firmware pack").arg(record.sourceFolder);
    else if (!IsSafeFileName(record.fileName))
        fault = tr("file name \"%1\" is not a plain file name").arg(record.fileName);
    else if (EnsureSlash(record.targetFolder) != QLatin1String("inc/")
             && EnsureSlash(record.targetFolder) != QLatin1String("src/"))
        fault = tr("target folder \"%1\" is neither inc/ nor src/").arg(record.targetFolder);
    if (why)
        *why = fault;
    return fault.isEmpty();
}

void ProjectFileOps::RemoveGeneratedFileCopies(const QString &root, const QStringList &names, QStringList *diagnostics)
{
    QStringList plain;
    for (const QString &name : names) {
        if (IsSafeFileName(name))
            plain << name;
        else if (diagnostics)
            diagnostics->append(tr("Skipped generated file name \"%1\": not a plain file name").arg(name));
    }
    for (const char *folder : {"/project/inc/", "/project/src/"})
        for (const QString &name : qAsConst(plain)) {
            const QString path = root + QLatin1String(folder) + name;
            if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
                continue;
            // A group file of a peripheral now off (or of split mode turned off), the USB
            // application or disk functions: what the user wrote in them is kept beside them.
            // A link is no file of the user's; a file that cannot be read stays, as its code could
            // not be kept.
            QString text;
            const bool kept = QFileInfo(path).isSymLink()
                              || (ReadLatin1File(path, &text) && KeepUserCodeOf(path, {text}, nullptr));
            if (!kept) {
                if (diagnostics)
                    diagnostics->append(tr("Kept %1: the user code it holds could not be saved to %2")
                                            .arg(path, UserCodeSideFilePath(path)));
                continue;
            }
            QFile::remove(path);
        }
}

QString ProjectFileOps::PackFile(const QString &packRoot, const QString &path, QString *lwipFolder)
{
    static const QString lwip = QStringLiteral("middlewares/3rd_party/lwip/");
    QString inPack = path;
    if (inPack.startsWith(lwip)) {
        QString found;
        QString &versioned = lwipFolder ? *lwipFolder : found;
        // Not looked up yet while null; none found is empty, not null.
        if (versioned.isNull()) {
            const QString name = FirstLwipFolder(packRoot + QStringLiteral("/middlewares/3rd_party/"));
            versioned = name.isEmpty() ? QString(QLatin1String("")) : name;
        }
        if (!versioned.isEmpty())
            inPack.replace(0, lwip.size() - 1, QStringLiteral("middlewares/3rd_party/") + versioned);
    }
    return packRoot + QLatin1Char('/') + inPack;
}

QString ProjectFileOps::RecordSource(const QString &packRoot, const CopyFileRecord &record, QString *lwipFolder)
{
    const QString source = PackFile(packRoot, record.sourceFolder + record.fileName, lwipFolder);
    const int variant = record.fileName.indexOf(QLatin1String("_2"));
    if (QFileInfo::exists(source) || variant <= 0)
        return source;
    QString plainName = record.fileName;
    plainName.remove(variant, 2);
    return PackFile(packRoot, record.sourceFolder + plainName, lwipFolder);
}

QStringList ProjectFileOps::MissingPackFiles(const QString &packRoot, const QStringList &librarySources,
                                             const QList<ProjectFileGroup> &groups, const QList<CopyFileRecord> &records)
{
    QStringList listed;
    for (const QString &source : librarySources)
        if (source.startsWith(QLatin1String("libraries/")))
            listed << source;
    for (const ProjectFileGroup &group : groups)
        for (const ProjectFile &file : group.files) {
            const QString path = ProjectListBlock::ProjectPath(file.relativePath, true);
            if (path.startsWith(QLatin1String("middlewares/")) && !path.contains(QLatin1String("..")))
                listed << path;
        }
    QStringList missing;
    QString lwipFolder;
    for (const QString &path : qAsConst(listed))
        if (!QFileInfo(PackFile(packRoot, path, &lwipFolder)).isFile() && !missing.contains(path))
            missing << path;
    for (const CopyFileRecord &record : records) {
        const QString path = record.sourceFolder + record.fileName;
        if (IsSafeCopyRecord(record, nullptr) && !QFileInfo(RecordSource(packRoot, record, &lwipFolder)).isFile()
            && !missing.contains(path))
            missing << path;
    }
    return missing;
}

bool ProjectFileOps::CopyListedFiles(const QString &packRoot, const QString &root, const QList<CopyFileRecord> &records,
                     QStringList *diagnostics, const std::function<bool()> &stopRequested)
{
    auto note = [diagnostics](const QString &text) {
        if (diagnostics)
            diagnostics->append(text);
    };
    QString lwipFolder;
    for (const CopyFileRecord &record : records) {
        if (Stopped(stopRequested))
            return false;
        QString why;
        if (!IsSafeCopyRecord(record, &why)) {
            note(tr("Skipped pack file entry %1%2: %3").arg(record.sourceFolder, record.fileName, why));
            continue;
        }
        const QString folder = record.sourceFolder;
        if (folder.contains(QLatin1String("lwip")) && !QFileInfo(packRoot + QStringLiteral("/middlewares/3rd_party")).isDir()) {
            note(tr("The firmware pack has no middlewares/3rd_party folder for %1").arg(record.fileName));
            return false;
        }
        const QString source = RecordSource(packRoot, record, &lwipFolder);
        const QString targetFolder = root + QStringLiteral("/project/") + EnsureSlash(record.targetFolder);
        if (!QFileInfo(targetFolder).isDir() && !QDir().mkpath(targetFolder)) {
            note(tr("Cannot create %1").arg(targetFolder));
            return false;
        }
        const QString target = targetFolder + record.fileName;
        if (source == target || !QFileInfo(source).isFile()) {
            if (source != target)
                note(tr("The firmware pack lacks %1%2").arg(folder, record.fileName));
            continue;
        }
        if (!CopyIfChanged(source, target))
            note(tr("Cannot copy %1 to %2").arg(source, target));
    }
    return true;
}

QList<QPair<QString, QString>> ProjectFileOps::ListedPackFiles(const QString &packRoot,
                                                              const QList<CopyFileRecord> &records)
{
    QList<QPair<QString, QString>> files;
    QString lwipFolder;
    for (const CopyFileRecord &record : records) {
        const QString source = RecordSource(packRoot, record, &lwipFolder);
        if (IsSafeCopyRecord(record, nullptr) && QFileInfo(source).isFile())
            files.append({EnsureSlash(record.targetFolder) + record.fileName, source});
    }
    return files;
}

namespace {

// Whether the word at `at` is one of the name's own where the text already holds the name.
bool InsideName(const QString &text, int at, const QLatin1String &word, const QString &name)
{
    for (int k = name.indexOf(word); k >= 0; k = name.indexOf(word, k + 1))
        if (at >= k && text.midRef(at - k, name.size()) == name)
            return true;
    return false;
}

void ReplaceOutsideName(QString &text, const QLatin1String &word, const QString &name)
{
    QString result;
    int from = 0;
    for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size())) {
        if (InsideName(text, at, word, name))
            continue;
        result += text.midRef(from, at - from);
        result += name;
        from = at + word.size();
    }
    if (from > 0)
        text = result + text.midRef(from);
}

} // namespace

void ProjectFileOps::ReplaceTemplateName(QString &text, const QString &projectName, TemplateWord word)
{
    // A "template" inside the project's name where a file edited on every run already holds the
    // name stays, so that "mytemplate" does not grow into "mymytemplate"; any other is replaced,
    // so that a name that is a piece of the word ("temp") still takes its place.
    ReplaceOutsideName(text, QLatin1String("template"), projectName);
    if (word == TemplateWord::BothCases)
        ReplaceOutsideName(text, QLatin1String("Template"), projectName);
}

bool ProjectFileOps::RenameTemplateFile(QString &path, const QString &projectName, bool rename, bool replaceText)
{
    if (replaceText) {
        QString text;
        if (!ProjectTextFile::Read(path, &text))
            return false;
        ReplaceTemplateName(text, projectName);
        if (!ProjectTextFile::Write(path, text))
            return false;
    }
    if (!rename)
        return true;
    const QFileInfo file(path);
    if (file.completeBaseName() == projectName)
        return true;
    const QString target = file.path() + QLatin1Char('/') + projectName + QLatin1Char('.') + file.suffix();
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (!QFile::rename(path, target))
        return false;
    path = target;
    return true;
}
