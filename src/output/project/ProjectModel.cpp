/*
 * Derives a run's answers from the model's plain fields: a comparison key, the needed driver
 * sources, and whether a path is a driver's. Driver files are recognised in two ways: the pack's
 * module names are searched for anywhere in a path, while the family's must equal the file name
 * without its ending. None of the methods changes the model.
 */
#include "ProjectModel.h"

#include "ProjectGroupEditor.h"

#include "ProjectTables.h"

#include <QDataStream>

QByteArray ProjectModel::Key() const
{
    // The stream stores each string with its length, so "ab", "c" and "a", "bc" give different
    // bytes. List order counts too: the same entries in another order make another key.
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << toolchainIndex << toolchainFolderName << projectName << projectFolder << firmwarePath << templateFolder
        << seriesName << deviceName << device << deviceSymbol << familyCode << chipCode << qint8(flashLetter)
        << flashSize << pidFlashKb << sramSize << minHeapSize << minStackSize << armCompilerChoice << keepUserCode
        << packageVersionChanged << toolchainDir << cmsisFolder << startupName << linkerName << icfName
        << startupSource << startupTarget << linkerSource << linkerTargetFolder << sizeFile << freshProject
        << driverModuleNames << usedDriverModules << allDriverModules << generatedFileNames << leftFileNames;
    // The counts written ahead of the records and of each group's files mark where one list ends
    // and the next begins.
    out << qint32(copyFileRecords.size());
    for (const CopyFileRecord &record : copyFileRecords)
        out << record.sourceFolder << record.fileName << record.targetFolder;
    out << qint32(projectFileGroups.size());
    for (const ProjectFileGroup &group : projectFileGroups) {
        out << group.name << qint32(group.files.size());
        for (const ProjectFile &file : group.files)
            out << file.fileName << file.relativePath;
    }
    out << includePathsToAdd << includePathsToRemove;
    return key;
}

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
    // With driverModuleNames still empty, no path counts as a driver file and IsDriverFileNeeded
    // keeps every path.
    for (const QString &module : driverModuleNames)
        if (path.contains(module))
            return true;
    return false;
}

bool ProjectModel::IsDriverFileNeeded(const QString &path) const
{
    // With "gpio" among the pack's modules, "vn48c536e_539_gpio.c" stays only if it holds a used
    // module's name, such as "vn48c536e_539_gpio"; "main.c" holds no module and stays.
    for (const QString &module : driverModuleNames) {
        if (!path.contains(module))
            continue;
        for (const QString &used : usedDriverModules)
            if (path.contains(used))
                return true;
        // The used names were all tried against the whole path, so another matching module could
        // not change the answer.
        return false;
    }
    return true;
}

bool ProjectModel::IsFamilyDriverFile(const QString &name) const
{
    // By the entry's whole file name: a generated or user file whose name only holds a module's
    // (fb_rtc.c holds "rtc") is not one; taken for a driver, it left its place at a regeneration.
    const QString file = ProjectGroupEditor::FileNameOf(name);
    // Cuts the two characters of ".c"; qMin keeps the cut within names shorter than that, which
    // chopped requires.
    return allDriverModules.contains(file.chopped(qMin(2, file.size())));
}
