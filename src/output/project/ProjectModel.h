#pragma once

#include "codegen/ProjectFileRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What one project-writer run works on, computed once from the settings it was handed: names,
// the files of the pack and of the project, and the design's lists with unusable entries taken
// out. Plain data: the toolchain writers read it and never touch the settings or a widget.
struct ProjectModel {
    int toolchainIndex = 0;
    QString toolchainFolderName;  // "MDK_V5", ...; empty for a toolchain without templates
    QString projectName;
    QString projectFolder;
    QString firmwarePath;
    QString templateFolder;

    QString seriesName;           // upper case, "VN48C536E"
    QString deviceName;
    QString device;               // upper case, as the part number reads
    QString deviceSymbol;         // the same with "-" turned into "_", for defines
    QString familyCode;           // "c536e_539"
    QString chipCode;             // "c536e"
    char flashLetter = '\0';
    int flashSize = 0;            // bytes
    int pidFlashKb = 0;           // the flash size the device's PID gives, in KB
    int sramSize = 0;             // bytes
    quint32 minHeapSize = 0;
    quint32 minStackSize = 0;
    int armCompilerChoice = 2;    // 0 AC5, 1 AC6, 2 no choice
    bool keepUserCode = true;
    bool packageVersionChanged = false;

    // Folders and files.
    QString toolchainDir;         // holds the toolchain's project files
    QString cmsisFolder;          // "/libraries/cmsis/cm4/" (cm0plus for the Cortex-M0+ series)
    QString startupName;          // "startup_vn48c536e_539.s"
    QString linkerName;           // "VN48C536ExB_FLASH.ld"; empty without a flash letter
    QString icfName;              // "VN48C536ExB.icf"; empty without a flash letter
    QString startupSource;        // in the pack; empty when the toolchain has none
    QString startupTarget;
    QString linkerSource;         // the .ld or .icf in the pack; empty when none is needed
    QString linkerTargetFolder;
    QString sizeFile;             // the file that holds the stack and heap sizes; empty: none

    // Filled while the pack is copied.
    bool freshProject = true;     // this run placed the toolchain's templates
    QStringList driverModuleNames;  // "gpio", "crm", ... from the pack's driver headers

    // The design's lists (plain names only; what was refused is in the run's diagnostics).
    QStringList usedDriverModules;  // lower case; may hold "rtc"
    QStringList allDriverModules;
    QStringList generatedFileNames;
    // Files of an earlier run that stay in the folders (the user may have edited them) but are no
    // longer the project's: their entries go, as the generated files' do.
    QStringList leftFileNames;
    QList<CopyFileRecord> copyFileRecords;
    QList<ProjectFileGroup> projectFileGroups;
    QStringList includePathsToAdd;
    QStringList includePathsToRemove;

    // Every field above in one array: two models with the same key make the same toolchain
    // project from the same files. A field added here goes into it too.
    QByteArray Key() const;

    bool NeedsLinkerFile() const;
    bool UsesRtc() const { return usedDriverModules.contains(QStringLiteral("rtc")); }
    // Sources of the needed pack drivers, relative to the project folder
    // ("libraries/drivers/src/vn48c536e_539_gpio.c"); "rtc" is the project's own project/src/rtc.c.
    QStringList NeededDriverSources() const;
    // The names whose entries an earlier run may have left in the project: generated and left files.
    QStringList UnlistedFileNames() const { return generatedFileNames + leftFileNames; }
    // A path naming one of the pack's driver modules.
    bool IsDriverFile(const QString &path) const;
    // False only for a driver file whose module the design does not need.
    bool IsDriverFileNeeded(const QString &path) const;
    // An entry whose file is one of the family's driver modules ("firmware/vn48c536e_539_gpio.c").
    bool IsFamilyDriverFile(const QString &name) const;
};
