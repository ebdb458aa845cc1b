#pragma once

#include <QString>
#include <QStringList>

// The package repository: one folder "FB_<family>" per pack family, holding one folder
// "<family>_Firmware_Library_V<version>" per installed version, each the unpacked archive.
namespace PackageRepository {

// The folder kept under PackagePath in config.xml; empty when none is chosen or it cannot be read.
QString ReadFolder();
// Offered when none is chosen: <home>/ForgeBoard/Repository/Package.
QString DefaultFolder();

// Pack families of the catalogue's series, each once, in the order of its first series.
QStringList Families(const QStringList &seriesNames);
// Families of the shipped catalogue.
QStringList CatalogueFamilies();

QString FamilyFolder(const QString &repository, const QString &family);
QString VersionFolder(const QString &repository, const QString &family, const QString &version);
// Installed versions of a family: its folders named <family>_Firmware_Library..., by name
// (letter case ignored).
QStringList InstalledVersions(const QString &repository, const QString &family);
// Families with a folder in the repository (the text after "FB_"), by name.
QStringList FamilyFolders(const QString &repository);

// Version folder of an archive: its file name without the suffix, and for a version 2 pack
// without anything after the three-part version (..._V2.1.0_beta.zip gives ..._V2.1.0).
QString ArchiveVersionName(const QString &archivePath);
// Family of a version name: the text before its last "_Firmware_Library_" (the whole name
// when it has none).
QString ArchiveFamilyName(const QString &versionName);
// The name an archive fetched through the index is stored under.
QString IndexedArchiveName(const QString &family, const QString &version);

// The name test of a local archive: the path holds "VN48" and "Firmware_Library_V", the file
// ends in ".zip" (lower case), and the version and family it names are usable folder names.
bool IsValidPackFile(const QString &path);

// One pack of the download server's index.
struct IndexRelease {
    QString version;
    QString url;
    qint64 sizeBytes = 0;
};

// Looks the release named `releaseName` up in the group `groupName` of the index file. False
// when the file cannot be read or parsed, has no such release, or the release names an unsafe
// version or an address other than https; `release` is then untouched.
bool ReadBspIndex(const QString &indexPath, const QString &releaseName, const QString &groupName,
                  IndexRelease *release);
// A size of the index ("7MB", " 2.5 MB ") in bytes; 0 when it is no number.
qint64 IndexSizeBytes(const QString &text);

} // namespace PackageRepository
