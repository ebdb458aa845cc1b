#include "codegen/TemplateFiles.h"

#include "chipdb/ChipKind.h"
#include "text/TemplateText.h"
#include "text/UserCodeMerge.h"

#include "services/HeapPages.h"
#include "services/SaveFileWhole.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QFileInfo>

#include <cstring>

QString GetFamilyName(int chipKind)
{
    switch (chipKind) {
    case CHIP_C536: return QStringLiteral("VN48C536");
    case CHIP_C570: return QStringLiteral("VN48C570");
    case CHIP_C574: return QStringLiteral("VN48C574");
    case CHIP_C536E:
    case CHIP_C539: return QStringLiteral("VN48C536E_539");
    case CHIP_C610: return QStringLiteral("VN48C610");
    case CHIP_C650:
    case CHIP_C652: return QStringLiteral("VN48C650_652");
    case CHIP_C620: return QStringLiteral("VN48C620");
    case CHIP_E033: return QStringLiteral("VN48E033");
    case CHIP_RX574: return QStringLiteral("VN48RX574");
    case CHIP_C618: return QStringLiteral("VN48C618");
    case CHIP_C516:
    case CHIP_C512: return QStringLiteral("VN48C512_516");
    case CHIP_C680:
    case CHIP_C681:
    case CHIP_C683: return QStringLiteral("VN48C68x");
    case CHIP_V536E: return QStringLiteral("VN48V536E");
    case CHIP_D240:
    case CHIP_D244: return QStringLiteral("VN48D240_244");
    case CHIP_V618: return QStringLiteral("VN48V618");
    case CHIP_C697: return QStringLiteral("VN48C697");
    case CHIP_C611:
    case CHIP_C615: return QStringLiteral("VN48C611_615");
    default: return QString();
    }
}

namespace {
// Files a run holds in memory: their text as it would stand on disk (line ends as written), and
// whether the run wrote them. Read and written as text, so that the steps editing one file in turn
// neither decode nor encode it again.
struct HeldFile {
    QString text;
    bool exists = false;
    bool written = false;
    bool crlf = false;  // a line of the text ends in CRLF
    // Set by WriteHeldGeneratedFile: the file as it stood when held, whose user code the text
    // takes when the hold ends.
    bool mergeOnRelease = false;
    QString before;
};

QHash<QString, HeldFile> &heldFiles()
{
    static thread_local QHash<QString, HeldFile> files;
    return files;
}

bool &scratchWrites()
{
    static thread_local bool scratch = false;
    return scratch;
}

} // namespace

// What a living RunWrites of this thread keeps back: each file's last bytes, in the order first
// written; none outside a run.
struct RunFiles {
    QHash<QString, QByteArray> bytes;
    QStringList order;
};

namespace {

RunFiles *&runFiles()
{
    static thread_local RunFiles *files = nullptr;
    return files;
}

// Text mode as a save file writes it, so the bytes are the same either way. A short write fails and
// removes the file cut short.
bool WriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) == bytes.size())
        return true;
    file.remove();
    return false;
}

// The bytes to the disk: a scratch folder's file in place, any other through a save file (a new
// file is written in place there, a file there before is replaced whole). changed: the file is
// known not to hold them.
bool WriteToDisk(const QString &path, const QByteArray &bytes, bool changed = false)
{
    if (scratchWrites())
        return WriteInPlace(path, bytes);
    return changed ? SaveChangedFileWhole(path, bytes) : SaveGeneratedFileWhole(path, bytes);
}

// What a write at path would refuse at once: a file there that is write-protected, or a folder
// in which no file can be made.
bool CouldWrite(const QString &path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return false;
    if (file.exists() || file.isSymLink())
        return file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

// usersCode: the bytes are the user's own code (a side file of code that found no place): they go
// to the disk at once, never kept back behind the generated files, and a new side file is flushed
// on its own (its code may be leaving the file it stood in; a run's failed flush of its new files
// removes them).
bool WriteBytes(const QString &path, const QByteArray &bytes, bool usersCode = false)
{
    if (usersCode)
        return scratchWrites() ? WriteInPlace(path, bytes) : SaveFileWhole(path, bytes);
    RunFiles *run = runFiles();
    if (!run)
        return WriteToDisk(path, bytes);
    // A run's files reach the disk once, when it commits, and only where their bytes changed: the
    // steps that edit one file in turn, and a regeneration that changes nothing, write nothing.
    if (!run->bytes.contains(path)) {
        if (!CouldWrite(path))
            return false;
        run->order << path;
    }
    run->bytes.insert(path, bytes);
    return true;
}

// The bytes a run keeps back for path; null outside a run or for a file it has not written.
const QByteArray *RunBytes(const QString &path)
{
    const RunFiles *run = runFiles();
    if (!run)
        return nullptr;
    const auto it = run->bytes.constFind(path);
    return it == run->bytes.constEnd() ? nullptr : &*it;
}

// The file as it stands, line ends included, and whether a line ends in CRLF.
bool ReadLatin1FileAsItStands(const QString &path, QString *text, bool *crlf = nullptr)
{
    const auto held = heldFiles().constFind(path);
    if (held != heldFiles().constEnd()) {
        if (!held->exists)
            return false;
        *text = held->text;
        if (crlf)
            *crlf = held->crlf;
        return true;
    }
    // The file as the run has written it.
    if (const QByteArray *kept = RunBytes(path)) {
        *text = QString::fromLatin1(*kept);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        // A main.c with megabytes of user code: its text's block is new at each run.
        if (bytes.size() >= 8 << 20) {
            QString decoded;
            decoded.reserve(bytes.size());
            HeapPages::AdviseLargePages(decoded.data(), size_t(decoded.capacity()) * sizeof(QChar));
            decoded.append(QLatin1String(bytes.constData(), bytes.size()));
            *text = decoded;
        } else {
            *text = QString::fromLatin1(bytes);
        }
    }
    if (crlf)
        *crlf = text->contains(QLatin1Char('\r'));
    return true;
}

// Every character fits in Latin-1; four at a time.
bool IsLatin1(const QString &text)
{
    const ushort *u = text.utf16();
    const int n = text.size();
    quint64 high = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 four;
        std::memcpy(&four, u + i, sizeof four);
        high |= four;
    }
    for (; i < n; ++i)
        high |= u[i];
    return (high & Q_UINT64_C(0xff00ff00ff00ff00)) == 0;
}

// Writes the text as Latin-1 through a save file, or into the held file's memory.
bool SaveText(const QString &path, const QString &text)
{
    const auto held = heldFiles().find(path);
    if (held == heldFiles().end())
        return WriteBytes(path, text.toLatin1());
    // As it would read back from the disk: what Latin-1 cannot hold becomes "?".
    const bool latin1 = IsLatin1(text);
    held->text = latin1 ? text : QString::fromLatin1(text.toLatin1());
    held->crlf = held->text.contains(QLatin1Char('\r'));
    held->exists = true;
    held->written = true;
    return true;
}
// The user code of old (the file at path as it stands) into text; what finds no place goes to the
// side file first (while it cannot be written, the old file keeps the code) and into lost.
bool CarryUserCode(const QString &path, const QString &old, QString &text, QList<DroppedUserCode> *lost)
{
    MergeUserCode(old, text, lost);
    const QString name = QFileInfo(path).fileName();
    for (DroppedUserCode &d : *lost)
        d.file = name;
    return WriteUserCodeSideFile(path, *lost);
}
} // namespace

void HoldFile(const QString &path)
{
    HeldFile held;
    held.exists = ReadLatin1FileAsItStands(path, &held.text, &held.crlf);
    heldFiles().insert(path, held);
}

bool WriteHeldGeneratedFile(const QString &path, const QString &text, bool keepUserCode)
{
    const auto held = heldFiles().find(path);
    if (held == heldFiles().end())
        return false;
    if (keepUserCode && held->exists && !held->mergeOnRelease) {
        held->mergeOnRelease = true;
        held->before = held->text;
    }
    return SaveText(path, text);
}

bool ReleaseHeldFile(const QString &path, QList<DroppedUserCode> *dropped)
{
    HeldFile held = heldFiles().take(path);
    if (!held.written)
        return true;
    if (held.mergeOnRelease) {
        QList<DroppedUserCode> lost;
        if (!CarryUserCode(path, held.before, held.text, &lost))
            return false;
        if (dropped)
            dropped->append(lost);
    }
    return WriteBytes(path, held.text.toLatin1());
}

ScratchWrites::ScratchWrites(bool scratch) : m_before(scratchWrites())
{
    scratchWrites() = scratch;
}

ScratchWrites::~ScratchWrites()
{
    scratchWrites() = m_before;
}

bool GeneratedFileExists(const QString &path)
{
    return RunBytes(path) || QFileInfo::exists(path);
}

bool FlushGeneratedFile(const QString &path)
{
    RunFiles *run = runFiles();
    if (!run || !run->bytes.contains(path))
        return true;
    const QByteArray bytes = run->bytes.take(path);
    run->order.removeAll(path);
    if (FileHoldsBytes(path, bytes))
        return true;
    return WriteToDisk(path, bytes, true);
}

bool RemoveGeneratedFile(const QString &path)
{
    if (RunFiles *run = runFiles()) {
        run->bytes.remove(path);
        run->order.removeAll(path);
    }
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool WriteGeneratedBytes(const QString &path, const QByteArray &bytes)
{
    return WriteBytes(path, bytes);
}

bool MoveGeneratedFile(const QString &from, const QString &to)
{
    QByteArray bytes;
    if (const QByteArray *kept = RunBytes(from)) {
        bytes = *kept;
    } else {
        QFile file(from);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
    }
    return WriteBytes(to, bytes) && RemoveGeneratedFile(from);
}

// A run inside a run leaves the files to the outer one, which alone knows their last bytes.
RunWrites::RunWrites()
{
    if (!runFiles()) {
        m_files = std::make_unique<RunFiles>();
        runFiles() = m_files.get();
    }
}

RunWrites::~RunWrites()
{
    if (!m_files)
        return;
    Commit();
    runFiles() = nullptr;
}

bool RunWrites::Commit(QString *failedPath)
{
    RunFiles *files = m_files.get();
    if (!files)
        return true;
    // Outside this run from here: a failed commit's files are not kept back again.
    const QStringList order = files->order;
    files->order.clear();
    for (const QString &path : order) {
        const QByteArray bytes = files->bytes.take(path);
        if (FileHoldsBytes(path, bytes))
            continue;
        if (!WriteToDisk(path, bytes, true)) {
            if (failedPath)
                *failedPath = path;
            files->bytes.clear();
            return false;
        }
        m_written << path;
    }
    return true;
}

bool ReadLatin1File(const QString &path, QString *text)
{
    bool crlf = false;
    if (!ReadLatin1FileAsItStands(path, text, &crlf))
        return false;
    if (crlf)
        *text = WithLfLineEnds(*text);
    return true;
}

bool WriteLatin1File(const QString &path, const QString &text)
{
    QString onDisk;
    bool crlf = false;
    if (ReadLatin1FileAsItStands(path, &onDisk, &crlf) && crlf) {
        QString kept = text;
        KeepLineEnds(onDisk, kept);
        return SaveText(path, kept);
    }
    return SaveText(path, text);
}

bool ReadTemplateText(const QString &root, int chipKind, const QString &file, QString *text)
{
    const QString family = GetFamilyName(chipKind);
    if (family.isEmpty())
        return false;
    const QString path = root + QLatin1Char('/') + family + QLatin1Char('/') + file;
    if (!path.startsWith(QLatin1String(":/")))
        return ReadLatin1File(path, text);
    // The embedded templates never change while the program runs: each is inflated and decoded
    // once (the largest, several hundred KB, cost a run a millisecond or more), and every run
    // shares the text until it edits its copy.
    static QMutex mutex;
    static QHash<QString, QString> decoded;
    QMutexLocker lock(&mutex);
    const auto it = decoded.constFind(path);
    if (it != decoded.constEnd()) {
        *text = *it;
        return true;
    }
    if (!ReadLatin1File(path, text))
        return false;
    decoded.insert(path, *text);
    return true;
}

bool WriteUserCodeSideFile(const QString &generatedPath, const QList<DroppedUserCode> &dropped)
{
    if (dropped.isEmpty())
        return true;
    const QString sidePath = UserCodeSideFilePath(generatedPath);
    QString side;
    // As it stands: a piece kept with its CRLF line ends is found there again.
    if (QFileInfo::exists(sidePath) && !ReadLatin1FileAsItStands(sidePath, &side))
        return false;
    bool added = false;
    for (const DroppedUserCode &d : dropped) {
        const QString piece = UserCodeSideFileText({d});
        if (side.contains(piece))
            continue;
        side += piece;
        added = true;
    }
    return !added || WriteBytes(sidePath, side.toLatin1(), true);
}

bool KeepUserCodeOf(const QString &path, const QStringList &texts, QList<DroppedUserCode> *dropped)
{
    QList<DroppedUserCode> lost;
    for (const QString &text : texts)
        lost += UserCodeIn(text);
    const QString name = QFileInfo(path).fileName();
    for (DroppedUserCode &d : lost)
        d.file = name;
    if (!WriteUserCodeSideFile(path, lost))
        return false;
    if (dropped)
        *dropped += lost;
    return true;
}

bool KeepUserCodeOfSections(const QString &path, const QString &text, const QStringList &tags,
                            QList<DroppedUserCode> *dropped)
{
    QStringList bodies;
    for (const QString &tag : tags) {
        QString body;
        if (SectionBody(text, tag, &body))
            bodies << body;
    }
    return KeepUserCodeOf(path, bodies, dropped);
}

bool WriteGeneratedFile(const QString &path, QString text, bool keepUserCode, QList<DroppedUserCode> *dropped)
{
    return WriteGeneratedFile(path, std::move(text), keepUserCode, QStringList(), dropped);
}

bool WriteGeneratedFile(const QString &path, QString text, bool keepUserCode, const QStringList &takenRegions,
                        QList<DroppedUserCode> *dropped)
{
    QList<DroppedUserCode> lost;
    QString old;
    // Read as it stands: the regions come back byte for byte and the file keeps its line ends.
    if (keepUserCode && ReadLatin1FileAsItStands(path, &old)) {
        // Carried already: the old file takes the steps' version of them (in its own line ends),
        // so that the merge below does not put back what a step rewrote.
        if (!takenRegions.isEmpty()) {
            QString taken = WithLfLineEnds(text);
            if (old.contains(QLatin1String("\r\n")))
                taken.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            QStringList names = takenRegions;
            names.removeDuplicates();
            for (const QString &name : qAsConst(names))
                MergeUserCodeRegion(taken, old, name);
        }
        if (!CarryUserCode(path, old, text, &lost))
            return false;
    }
    if (dropped)
        dropped->append(lost);
    return SaveText(path, text);
}

bool WriteGeneratedFile(const QString &path, QString text, bool keepUserCode, QStringList *droppedRegions)
{
    QList<DroppedUserCode> dropped;
    if (!WriteGeneratedFile(path, text, keepUserCode, &dropped))
        return false;
    if (droppedRegions)
        droppedRegions->append(DroppedRegionNames(dropped));
    return true;
}

bool CopyTemplateFiles(const QString &root, int chipKind, const QList<TemplateCopy> &copies, bool keepUserCode,
                       QList<DroppedUserCode> *dropped)
{
    for (const TemplateCopy &copy : copies) {
        QString text;
        if (!ReadTemplateText(root, chipKind, copy.file, &text))
            return false;
        if (!WriteGeneratedFile(copy.dir + QLatin1Char('/') + copy.file, text, keepUserCode, dropped))
            return false;
    }
    return true;
}

bool UpdateFileInPlace(const QString &path, const std::function<bool(QString &)> &edit)
{
    QString text;
    if (!ReadLatin1File(path, &text))
        return false;
    if (!edit(text))
        return false;
    return WriteLatin1File(path, text);
}

bool WriteSplitFile(const QString &root, int chipKind, const QString &extension, const QString &group,
                   const QString &body, const QString &dir, bool keepUserCode, QList<DroppedUserCode> *dropped,
                   const QStringList &keptSections, const QStringList &droppedSections)
{
    QString text;
    if (!ReadTemplateText(root, chipKind, QStringLiteral("fb_instance") + extension, &text))
        return false;
    // The D240/D244 source template names the system header in a section of its own, which every
    // group's file settles.
    if (extension == QLatin1String(".c") && GetFamilyName(chipKind) == QLatin1String("VN48D240_244")
        && !SectionBody(text, QStringLiteral("fb_system_include"), nullptr))
        return false;
    const QString instanceFunction = QStringLiteral("instance function");
    // The template's own other sections, named before the group's code goes in and settled after.
    QStringList tags;
    QRegExp openingTag(QStringLiteral("\\[#([^\\]]+)\\] *\\n"));
    for (int at = openingTag.indexIn(text); at >= 0; at = openingTag.indexIn(text, at + openingTag.matchedLength())) {
        if (openingTag.cap(1) != instanceFunction && !tags.contains(openingTag.cap(1)))
            tags << openingTag.cap(1);
    }
    if (!ReplaceSectionWith(text, instanceFunction, body))
        return false;
    for (const QString &tag : qAsConst(tags)) {
        QString kept;
        if (keptSections.contains(tag) && SectionBody(text, tag, &kept))
            kept += QLatin1Char('\n');
        else if (droppedSections.contains(tag))
            kept.clear();
        else
            kept = QStringLiteral("\n");
        if (!ReplaceSectionWith(text, tag, kept))
            return false;
    }
    const QString name = QStringLiteral("fb_") + group.toLower();
    text.replace(QStringLiteral("fb_instance"), name);
    text.replace(QStringLiteral("__FB_INSTANCE_H"), QStringLiteral("__FB_") + group.toUpper() + QStringLiteral("_H"));
    return WriteGeneratedFile(dir + QLatin1Char('/') + name + extension, text, keepUserCode, dropped);
}
