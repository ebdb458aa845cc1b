/*
 * Builds paths from the program folder and the user's folders, working them out afresh at each
 * call. Settings go through UserFile, which picks the folder by whether the program folder is
 * writable, while database paths hang off the program folder. A series, device or file name is
 * tested before it is joined, and a refused one gives an empty string that the later steps pass
 * on.
 */
#include "AppPaths.h"

#include "SafeFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Returned by reference, so the same function serves the getter and the setter; empty means no
// override.
QString &overrideDir()
{
    static QString dir;
    return dir;
}

QString &overrideUserDir()
{
    static QString dir;
    return dir;
}

bool &programDirReadOnly()
{
    static bool readOnly = false;
    return readOnly;
}

// A file of the user's own: beside the program when that folder takes it, else in the user's
// folder, where an earlier file beside the program is copied the first time.
QString UserFile(const QString &name)
{
    const QString beside = AppPaths::programDir() + QLatin1Char('/') + name;
    if (AppPaths::programDirWritable())
        return beside;
    const QString folder = AppPaths::userConfigDir();
    const QString own = folder + QLatin1Char('/') + name;
    // An existing own file is left alone, so later settings are not overwritten by the old ones.
    // The folder is made first because QFile::copy does not create it. The own path is returned
    // even when nothing was copied, so callers must expect a file that does not exist yet.
    if (!QFileInfo::exists(own) && QFileInfo(beside).isFile() && QDir().mkpath(folder))
        QFile::copy(beside, own);
    return own;
}
} // namespace

QString AppPaths::programDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    return QCoreApplication::applicationDirPath();
}

void AppPaths::setProgramDir(const QString &dir)
{
    overrideDir() = dir;
}

bool AppPaths::programDirWritable()
{
    if (programDirReadOnly())
        return false;
    const QFileInfo folder(programDir());
    return folder.isDir() && folder.isWritable();
}

void AppPaths::setProgramDirReadOnly(bool readOnly)
{
    programDirReadOnly() = readOnly;
}

QString AppPaths::userConfigDir()
{
    if (!overrideUserDir().isEmpty())
        return overrideUserDir();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void AppPaths::setUserConfigDir(const QString &dir)
{
    overrideUserDir() = dir;
}

QString AppPaths::configFile() { return UserFile(QStringLiteral("config.xml")); }
QString AppPaths::recentDesignsFile() { return UserFile(QStringLiteral("resentlyProject.xml")); }
QString AppPaths::chipDbDir() { return programDir() + "/VN48DB"; }
QString AppPaths::catalogueFile() { return chipDbDir() + "/MCUList.xml"; }
QString AppPaths::deviceDir() { return chipDbDir() + "/device"; }
QString AppPaths::seriesDir(const QString &series)
{
    return IsSafeFileName(series) ? deviceDir() + "/" + series : QString();
}
QString AppPaths::peripheralsDir(const QString &series)
{
    const QString dir = seriesDir(series);
    // An empty folder must stay empty: with the suffix added it would become "/Peripherals", at
    // the root of the file system.
    return dir.isEmpty() ? dir : dir + "/Peripherals";
}
QString AppPaths::deviceFile(const QString &series, const QString &device)
{
    // The bare device name is tested before ".xml" is added; seriesFile then tests the series and
    // the finished name.
    return IsSafeFileName(device) ? seriesFile(series, device + ".xml") : QString();
}
QString AppPaths::seriesFile(const QString &series, const QString &fileName)
{
    const QString dir = seriesDir(series);
    return dir.isEmpty() || !IsSafeFileName(fileName) ? QString() : dir + "/" + fileName;
}
QString AppPaths::codeViewDir()
{
    if (programDirWritable())
        return chipDbDir() + "/CodeView";
    // With the user folder set to "/tmp/u" this gives "/tmp/u/cache/CodeView", so a test leaves
    // the real cache alone.
    const QString cache = overrideUserDir().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                                      : overrideUserDir() + "/cache";
    return cache + "/CodeView";
}
QString AppPaths::projectTemplateDir() { return chipDbDir() + "/projectTemplate"; }
QString AppPaths::projectTemplateFolder(const QString &series)
{
    // Only this folder is in upper case: "ab1" gives "projectTemplate/AB1", while seriesDir keeps
    // "ab1".
    return IsSafeFileName(series) ? projectTemplateDir() + "/" + series.toUpper() : QString();
}
