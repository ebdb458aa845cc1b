/*
 * Maps pack families and versions to folders of the repository, derives both names from archive
 * file names, and looks packs up in the download server's index. A local archive goes through
 * IsValidPackFile, which takes the version name from the file name and then the family from that
 * version name. A pack of the index goes through ReadBspIndex, and IndexedArchiveName builds a
 * file name of the same scheme. The functions keep no state between calls and write nothing to
 * disk, so a listing shows what is there at the time of the call.
 */
#include "PackageRepository.h"

#include "chipdb/ChipDatabaseReader.h"
#include "output/project/ProjectTables.h"
#include "services/AppPaths.h"
#include "services/NetworkFetch.h"
#include "services/SafeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

Q_LOGGING_CATEGORY(lcPackageIndex, "forge.packages.index")

namespace PackageRepository {

namespace {
const QLatin1String FamilyPrefix("FB_");
// Ends without an underscore: InstalledVersions tests for the bare mark, while the archive
// functions add the "_" that stands before the version.
const QLatin1String LibraryMark("_Firmware_Library");
} // namespace

QString ReadFolder()
{
    const QString config = AppPaths::configFile();
    QString folder;
    if (!QFileInfo::exists(config) || !ChipDatabaseReader::ReadConfigValue(config, QStringLiteral("PackagePath"), folder))
        return QString();
    return folder;
}

QString DefaultFolder()
{
    return QDir::homePath() + QStringLiteral("/ForgeBoard/Repository/Package");
}

QStringList Families(const QStringList &seriesNames)
{
    QStringList families;
    for (const QString &series : seriesNames) {
        // Several series can fall into one family; the check below keeps the first position and
        // drops the repeats.
        const QString family = FamilyFolderName(series);
        if (!families.contains(family))
            families << family;
    }
    return families;
}

QStringList CatalogueFamilies()
{
    QStringList series;
    for (const SerialInfo &info : ChipDatabaseReader::ReadAllMcuNames())
        series << info.Serial;
    return Families(series);
}

QString FamilyFolder(const QString &repository, const QString &family)
{
    return repository + QLatin1Char('/') + FamilyPrefix + family;
}

QString VersionFolder(const QString &repository, const QString &family, const QString &version)
{
    return FamilyFolder(repository, family) + QLatin1Char('/') + version;
}

QStringList InstalledVersions(const QString &repository, const QString &family)
{
    // With an empty repository the path would become "/FB_<family>", a folder at the root of the
    // file system.
    if (repository.isEmpty())
        return {};
    const QDir folder(FamilyFolder(repository, family));
    QStringList versions;
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (name.startsWith(family + LibraryMark))
            versions << name;
    return versions;
}

QStringList FamilyFolders(const QString &repository)
{
    // A QDir of an empty path means the current directory, whose entries would then be taken for
    // families.
    if (repository.isEmpty())
        return {};
    QStringList families;
    const QDir folder(repository);
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (name.startsWith(FamilyPrefix))
            families << name.mid(FamilyPrefix.size());
    return families;
}

QString ArchiveVersionName(const QString &archivePath)
{
    const QFileInfo info(archivePath);
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts a hidden file's name and is no suffix, so such a name stays
    // whole.
    if (dot > 0)
        name.truncate(dot);
    // Whatever follows a three-part version 2 (_V2.x.y) is dropped; its numbers stay whole
    // (a cut after seven characters made V2.1.10 into V2.1.1).
    static const QRegularExpression version2(QStringLiteral("_V2\\.\\d+\\.\\d+"));
    QRegularExpressionMatch last;
    auto it = version2.globalMatch(name);
    while (it.hasNext())
        last = it.next();
    // The last version in the name decides: "X_Firmware_Library_V2.1.10_beta" is cut after
    // "_V2.1.10". A pack of another major version has no match and keeps its full name.
    if (last.hasMatch() && last.capturedStart() > 0)
        name.truncate(last.capturedEnd());
    return name;
}

QString ArchiveFamilyName(const QString &versionName)
{
    // Searched from the end, so a family that holds the mark itself stays whole:
    // "X_Firmware_Library_V2.1.0" gives "X".
    const int mark = versionName.lastIndexOf(LibraryMark + QLatin1Char('_'));
    return mark < 0 ? versionName : versionName.left(mark);
}

QString IndexedArchiveName(const QString &family, const QString &version)
{
    return family + LibraryMark + QLatin1Char('_') + version + QStringLiteral(".zip");
}

bool IsValidPackFile(const QString &path)
{
    if (!path.contains(QLatin1String("VN48")) || !path.contains(QLatin1String("Firmware_Library_V"))
        || QFileInfo(path).suffix() != QLatin1String("zip"))
        return false;
    // Both names become folders of the repository, so neither may lead out of it; the text tests
    // above look at the whole path and cannot ensure that.
    const QString version = ArchiveVersionName(path);
    return IsPlainPathPart(version) && IsPlainPathPart(ArchiveFamilyName(version));
}

qint64 IndexSizeBytes(const QString &text)
{
    QString number = text;
    number.remove(QStringLiteral("MB"));
    bool ok = false;
    const double megabytes = number.trimmed().toDouble(&ok);
    // Anything past a petabyte is no pack size; it would not fit the byte count either.
    if (!ok || !(megabytes >= 0) || megabytes > 1.0e9)
        return 0;
    return qint64(megabytes * 1024 * 1024);
}

bool ReadBspIndex(const QString &indexPath, const QString &releaseName, const QString &groupName,
                  IndexRelease *release)
{
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPackageIndex).noquote() << "Can't open " + indexPath;
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull()) {
        qCDebug(lcPackageIndex).noquote() << QStringLiteral("Json格式错误！") << error.error;
        return false;
    }
    // A document whose root is an array yields an empty object here and so ends at the check
    // below.
    const QJsonValue children = document.object().value(QStringLiteral("children"));
    if (!children.isArray())
        return false;
    // Group names may repeat: when one group lacks the release, the search goes on in the next of
    // that name.
    for (const QJsonValue &group : children.toArray()) {
        if (!group.isObject() || group.toObject().value(QStringLiteral("name")).toString() != groupName)
            continue;
        const QJsonValue releases = group.toObject().value(QStringLiteral("releases"));
        if (!releases.isArray())
            continue;
        for (const QJsonValue &entry : releases.toArray()) {
            const QJsonObject object = entry.toObject();
            if (!entry.isObject() || object.value(QStringLiteral("name")).toString() != releaseName)
                continue;
            // The first release of that name is the one; server data that would leave the
            // repository or the secure transport ends the lookup.
            IndexRelease found;
            found.version = object.value(QStringLiteral("version")).toString();
            // The address as checked: blanks around it are no part of it.
            found.url = object.value(QStringLiteral("url")).toString().trimmed();
            // An unreadable size does not reject the release; it is passed on as 0.
            found.sizeBytes = IndexSizeBytes(object.value(QStringLiteral("size")).toString());
            if (!IsPlainPathPart(releaseName) || !IsPlainPathPart(found.version)
                || !NetworkFetch::isSecureAddress(QUrl(found.url)))
                return false;
            *release = found;
            return true;
        }
    }
    return false;
}

} // namespace PackageRepository
