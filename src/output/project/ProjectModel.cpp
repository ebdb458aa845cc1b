#include "ProjectModel.h"

#include "ProjectTables.h"

bool ProjectModel::NeedsLinkerFile() const
{
    return IsGccToolchain(toolchainIndex) || IsIarToolchain(toolchainIndex);
}

QStringList ProjectModel::NeededDriverSources() const
{
    QStringList sources;
    for (const QString &module : usedDriverModules)
        sources << (module == QLatin1String("rtc") ? QStringLiteral("project/src/rtc.c")
                                                   : QStringLiteral("libraries/drivers/src/") + module + ".c");
    return sources;
}

bool ProjectModel::IsDriverFile(const QString &path) const
{
    for (const QString &module : driverModuleNames)
        if (path.contains(module))
            return true;
    return false;
}

bool ProjectModel::IsDriverFileNeeded(const QString &path) const
{
    for (const QString &module : driverModuleNames) {
        if (!path.contains(module))
            continue;
        for (const QString &used : usedDriverModules)
            if (path.contains(used))
                return true;
        return false;
    }
    return true;
}

bool ProjectModel::IsFamilyDriverFile(const QString &name) const
{
    for (const QString &module : allDriverModules)
        if (name.contains(module))
            return true;
    return false;
}
