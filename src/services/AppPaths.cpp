#include "AppPaths.h"

#include <QCoreApplication>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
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

QString AppPaths::configFile() { return programDir() + "/config.xml"; }
QString AppPaths::recentDesignsFile() { return programDir() + "/resentlyProject.xml"; }
QString AppPaths::chipDbDir() { return programDir() + "/VN48DB"; }
QString AppPaths::catalogueFile() { return chipDbDir() + "/MCUList.xml"; }
QString AppPaths::deviceDir() { return chipDbDir() + "/device"; }
QString AppPaths::seriesDir(const QString &series) { return deviceDir() + "/" + series; }
QString AppPaths::peripheralsDir(const QString &series) { return seriesDir(series) + "/Peripherals"; }
QString AppPaths::codeViewDir() { return chipDbDir() + "/CodeView"; }
QString AppPaths::projectTemplateDir() { return chipDbDir() + "/projectTemplate"; }
