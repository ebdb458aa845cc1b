#include "GenerateProjectThread.h"

#include "ProjectFileOps.h"
#include "ProjectTables.h"
#include "ProjectTextFile.h"
#include "services/FileProblem.h"
#include "services/SafeFileName.h"
#include "services/SaveFileWhole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace {

// The files of a CMake project, in the order they are placed.
const char *const CMakeTemplateFiles[] = {"CMakeLists.txt", "CMakePresets.json", "cmake/gcc-arm-none-eabi.cmake",
                                          "cmake/vn48_forgeboard/CMakeLists.txt"};

struct SizeEdit {
    const char *name;  // the definition, for the failure text
    QRegularExpression pattern;
    QString replacement;
};

// The stack edit first, then the heap edit, in the number format of the file's kind.
QList<SizeEdit> SizeEdits(int toolchainIndex, quint32 stack, quint32 heap)
{
    if (IsKeilToolchain(toolchainIndex)) {
        auto padded = [](quint32 size) { return QStringLiteral("%1").arg(size, 8, 16, QLatin1Char('0')); };
        // The heap line needs exactly five blanks before "0x": its own replacement keeps them.
        return {{"Stack_Size", QRegularExpression(QStringLiteral("Stack_Size(\\s*)EQU(\\s*)0x([0-9A-Fa-f]{8})")),
                 QStringLiteral("Stack_Size      EQU     0x") + padded(stack)},
                {"Heap_Size", QRegularExpression(QStringLiteral("Heap_Size(\\s*)EQU(\\s{5})0x([0-9A-Fa-f]{8})")),
                 QStringLiteral("Heap_Size       EQU     0x") + padded(heap)}};
    }
    const QString stackText = QString::number(stack, 16);
    const QString heapText = QString::number(heap, 16);
    if (IsIarToolchain(toolchainIndex))
        return {{"__ICFEDIT_size_cstack__",
                 QRegularExpression(QStringLiteral("define symbol __ICFEDIT_size_cstack__(\\s*)=(\\s*)0x([0-9A-Fa-f]*);")),
                 QStringLiteral("define symbol __ICFEDIT_size_cstack__\t= 0x") + stackText + QLatin1Char(';')},
                {"__ICFEDIT_size_heap__",
                 QRegularExpression(QStringLiteral("define symbol __ICFEDIT_size_heap__(\\s*)=(\\s*)0x([0-9A-Fa-f]*);")),
                 QStringLiteral("define symbol __ICFEDIT_size_heap__\t\t= 0x") + heapText + QLatin1Char(';')}};
    return {{"_Min_Stack_Size", QRegularExpression(QStringLiteral("_Min_Stack_Size(\\s*)=(\\s*)0x([0-9A-Fa-f]*);")),
             QStringLiteral("_Min_Stack_Size = 0x") + stackText + QLatin1Char(';')},
            {"_Min_Heap_Size", QRegularExpression(QStringLiteral("_Min_Heap_Size(\\s*)=(\\s*)0x([0-9A-Fa-f]*);")),
             QStringLiteral("_Min_Heap_Size = 0x") + heapText + QLatin1Char(';')}};
}

} // namespace

GenerateProjectThread::GenerateProjectThread(QString seriesName, QString deviceName, int pid)
    : SeriesName(seriesName), DeviceName(deviceName), DevicePid(pid)
{
    FlashSize = FlashSizeFromPid(pid);
    FlashLetter = FlashSizeLetter(FlashSize);
}

void GenerateProjectThread::SetProjectParameters(int toolchainIndex, QString projectName, QString projectFolder,
                                                 QString templateFolder, QString firmwarePath, int minHeapSize,
                                                 int minStackSize, bool keepUserCode, bool packageVersionChanged)
{
    ToolchainIndex = toolchainIndex;
    ProjectName = projectName;
    ProjectFolder = projectFolder;
    TemplateFolder = templateFolder;
    FirmwarePath = firmwarePath;
    MinHeapSize = minHeapSize;
    MinStackSize = minStackSize;
    KeepUserCode = keepUserCode;
    PackageVersionChanged = packageVersionChanged;
}

void GenerateProjectThread::SetUsedDriverModules(QStringList modules)
{
    UsedDriverModules.clear();
    for (const QString &module : modules)
        UsedDriverModules << module.toLower();
}

QString GenerateProjectThread::GetToolchainName() const
{
    return ToolchainFolderName(ToolchainIndex);
}

QStringList GenerateProjectThread::PlainNames(const QStringList &names, const QString &listName)
{
    QStringList plain;
    for (const QString &name : names) {
        if (IsSafeFileName(name))
            plain << name;
        else
            m_diagnostics << tr("Skipped the %1 entry \"%2\": a file name holds only letters, digits, '_', '.' and '-'")
                                 .arg(listName, name);
    }
    return plain;
}

void GenerateProjectThread::PrepareModel()
{
    ProjectModel m;
    m.toolchainIndex = ToolchainIndex;
    m.toolchainFolderName = GetToolchainName();
    m.projectName = ProjectName;
    m.projectFolder = ProjectFolder;
    m.firmwarePath = FirmwarePath;
    m.templateFolder = TemplateFolder;
    m.seriesName = SeriesName;
    m.deviceName = DeviceName;
    m.device = DeviceName.toUpper();
    m.deviceSymbol = QString(m.device).replace(QLatin1Char('-'), QLatin1Char('_'));
    m.familyCode = SeriesFileCode(SeriesName, false);
    m.chipCode = SeriesFileCode(SeriesName, true);
    m.flashLetter = FlashLetter;
    m.flashSize = FlashSize;
    m.pidFlashKb = FlashSizeFromPid(DevicePid);
    m.sramSize = SramSize;
    m.minHeapSize = quint32(MinHeapSize);
    m.minStackSize = quint32(MinStackSize);
    m.armCompilerChoice = ArmCompilerChoice;
    m.keepUserCode = KeepUserCode;
    m.packageVersionChanged = PackageVersionChanged;

    const QString T = m.toolchainFolderName;
    const bool inProjectRoot = ToolchainIndex == ToolchainMakefile || ToolchainIndex == ToolchainCMake;
    m.toolchainDir = inProjectRoot ? ProjectFolder : ProjectFolder + QStringLiteral("/project/") + T;
    // The Cortex-M0+ series keeps its startup and linker files apart.
    m.cmsisFolder = SeriesName == QLatin1String("VN48E033") ? QStringLiteral("/libraries/cmsis/cm0plus/")
                                                             : QStringLiteral("/libraries/cmsis/cm4/");
    m.startupName = QStringLiteral("startup_vn48") + m.familyCode + QStringLiteral(".s");
    const QString startupFolder = FirmwarePath + m.cmsisFolder + QStringLiteral("device_support/startup/");
    // Devices of one flash size may differ in RAM: the pack's file of this RAM size wins over the
    // file of the flash size, which holds the smallest RAM of its devices.
    const QStringList stems = LinkerFileStems(SeriesName, FlashLetter, SramSize / 1024);
    for (const QString &stem : stems) {
        m.linkerName = stem + QStringLiteral("_FLASH.ld");
        m.icfName = stem + QStringLiteral(".icf");
        const QString candidate = IsIarToolchain(ToolchainIndex) ? startupFolder + QStringLiteral("iar/linker/") + m.icfName
                                                                 : startupFolder + QStringLiteral("gcc/linker/") + m.linkerName;
        if (QFileInfo::exists(candidate))
            break;
    }
    if (IsGccToolchain(ToolchainIndex))
        m.startupSource = startupFolder + QStringLiteral("gcc/") + m.startupName;
    else if (IsKeilToolchain(ToolchainIndex))
        m.startupSource = startupFolder + QStringLiteral("mdk/") + m.startupName;
    else if (IsIarToolchain(ToolchainIndex))
        m.startupSource = startupFolder + QStringLiteral("iar/") + m.startupName;
    m.startupTarget = m.toolchainDir + QLatin1Char('/') + m.startupName;

    if (IsGccToolchain(ToolchainIndex)) {
        m.linkerSource = startupFolder + QStringLiteral("gcc/linker/") + m.linkerName;
        m.linkerTargetFolder = ToolchainIndex == ToolchainVn48Ide ? m.toolchainDir + QStringLiteral("/ldscripts/")
                                                                   : m.toolchainDir + QLatin1Char('/');
        m.sizeFile = m.linkerTargetFolder + m.linkerName;
    } else if (IsIarToolchain(ToolchainIndex)) {
        m.linkerSource = startupFolder + QStringLiteral("iar/linker/") + m.icfName;
        m.linkerTargetFolder = m.toolchainDir + QLatin1Char('/');
        m.sizeFile = m.linkerTargetFolder + m.icfName;
    } else if (IsKeilToolchain(ToolchainIndex)) {
        m.sizeFile = m.startupTarget;
    }

    m.usedDriverModules = PlainNames(UsedDriverModules, tr("used driver"));
    // The pack's driver files are named in lower case, as the used list is (a family may name its
    // drivers "vn48C574_crm"); every comparison with file names then holds whatever the case.
    QStringList allDrivers;
    for (const QString &module : AllDriverModules)
        allDrivers << module.toLower();
    m.allDriverModules = PlainNames(allDrivers, tr("driver"));
    m.generatedFileNames = PlainNames(GeneratedFileNames, tr("generated file"));
    m.leftFileNames = PlainNames(LeftFileNames, tr("generated file"));
    m.copyFileRecords = CopyFileRecords;
    m.projectFileGroups = ProjectFileGroups;
    m.includePathsToAdd = IncludePathsToAdd;
    m.includePathsToRemove = IncludePathsToRemove;
    m_model = m;
}

void GenerateProjectThread::run()
{
    m_diagnostics.clear();
    m_failure.clear();
    m_stopped = false;
    m_toolchainProjectPassedOver = false;
    // Only a run that reaches the toolchain project leaves a record for the next.
    m_toolchainProject = ToolchainProjectRecord();
    PrepareModel();
    NewFileFlush newFiles(ProjectFolder);
    int result = 0;
    if (!CopyFirmwarePack()) {
        result = 1;
    } else {
        RemoveGeneratedFileCopies();
        if (!CopyListedFiles())
            result = 1;
        else if (!PatchStackHeapSize())
            result = 2;
        else if (!WriteToolchainProject())
            result = 3;
    }
    // The new files reach the disk in one step; those that cannot are gone again, and the run
    // failed.
    if (!newFiles.Flush()) {
        Fail(FileProblem::AfterFailedSave(tr("The new files of the project could not be flushed to the disk.")));
        if (result == 0)
            result = 1;
    }
    m_result = result;
    emit emitResult(result);
}

bool GenerateProjectThread::Fail(const QString &what)
{
    if (!m_failure.isEmpty())
        return false;
    m_stopped = Stopped();
    m_failure = m_stopped ? tr("Stopped while %1: this and the later steps were not done.").arg(m_step) : what;
    return false;
}

void GenerateProjectThread::CollectDriverModules(QString librariesFolder)
{
    const QDir inc(librariesFolder + QStringLiteral("/drivers/inc"));
    if (!inc.exists())
        return;
    m_model.driverModuleNames.clear();
    for (QString name : inc.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        name.chop(2);
        const QString module = name.split(QLatin1Char('_')).last();
        if (module != QLatin1String("def"))
            m_model.driverModuleNames << module;
    }
}

bool GenerateProjectThread::CopyFirmwarePack()
{
    m_step = tr("copying the firmware package");
    if (Stopped())
        return Fail(QString());
    ProjectModel &m = m_model;
    if (!QFileInfo(FirmwarePath).isDir())
        return Fail(tr("The firmware package folder %1 does not exist.").arg(FirmwarePath));
    // No template folder: the series' name is no folder name of the database.
    if (m.toolchainFolderName.isEmpty() || TemplateFolder.isEmpty())
        return Fail(tr("The toolchain has no project templates."));
    // Checked before anything is written: a device whose flash size has no letter has no
    // linker file in any pack.
    if (m.NeedsLinkerFile() && m.linkerName.isEmpty())
        return Fail(tr("%1: no linker file fits its flash size of %2 KB.").arg(DeviceName).arg(FlashSizeFromPid(DevicePid)));
    // A project naming files the pack does not hold could not build.
    const QStringList missing =
        ProjectFileOps::MissingPackFiles(FirmwarePath, m.NeededDriverSources(), m.projectFileGroups, m.copyFileRecords);
    if (!missing.isEmpty())
        return Fail(tr("The firmware package %1 lacks files the project needs: %2").arg(FirmwarePath, missing.join(QStringLiteral(", "))));
    if (!QFileInfo(ProjectFolder).isDir() && !QDir().mkpath(ProjectFolder))
        return Fail(tr("Cannot create the project folder %1.").arg(ProjectFolder));

    // Outside a run (a test calling the step alone) the step's new files are flushed as a run's.
    std::unique_ptr<NewFileFlush> ownFlush;
    if (!NewFileFlush::Current())
        ownFlush.reset(new NewFileFlush(ProjectFolder));
    NewFileFlush &newFiles = *NewFileFlush::Current();

    CopyFolderOptions options = ProjectFileOps::PackCopyOptions(true);
    options.stopRequested = [this]() { return Stopped(); };
    auto copyTree = [&](const QString &from, const QString &to) {
        return ProjectFileOps::CopyFolder(from, to, options)
               || Fail(FileProblem::AfterFailedSave(tr("Cannot copy %1 to %2.").arg(from, to)));
    };

    const QString srcLib = FirmwarePath + QStringLiteral("/libraries");
    const QString dstLib = ProjectFolder + QStringLiteral("/libraries");
    const QString srcMid = FirmwarePath + QStringLiteral("/middlewares");
    const QString dstMid = ProjectFolder + QStringLiteral("/middlewares");
    // A pack of another version is copied beside the old folders and takes their place only once
    // all of it is on the disk: a run that fails on the way leaves the old folders as they were
    // (deleted first, a full disk left a project without its libraries, or with files of zeros).
    const QString staging = ProjectFolder + QStringLiteral("/.pack-staging");
    const bool staged = PackageVersionChanged && (QFileInfo::exists(dstLib) || QFileInfo::exists(dstMid));
    // Left by a run that ended with the program; a link there is no folder of ours to empty.
    if (QFileInfo(staging).isSymLink())
        QFile::remove(staging);
    else if (QFileInfo::exists(staging))
        QDir(staging).removeRecursively();
    struct StagingGuard {
        QString folder;
        ~StagingGuard()
        {
            if (!folder.isEmpty())
                QDir(folder).removeRecursively();
        }
    } guard{staged ? staging : QString()};
    const QString libTarget = staged ? staging + QStringLiteral("/libraries") : dstLib;
    const QString midTarget = staged ? staging + QStringLiteral("/middlewares") : dstMid;
    if (PackageVersionChanged && !staged)
        ProjectFileOps::ClearFolder(dstLib, false, KeepUserCode);
    CollectDriverModules(srcLib);
    for (const char *part : {"/cmsis", "/drivers"}) {
        QDir().mkpath(libTarget + QLatin1String(part));
        if (!copyTree(srcLib + QLatin1String(part), libTarget + QLatin1String(part)))
            return false;
    }

    if (PackageVersionChanged && !staged)
        ProjectFileOps::ClearFolder(dstMid, false, KeepUserCode);
    // The pack's versioned lwIP folder goes straight to the project's "lwip": copied beside it and
    // merged, each regeneration copied the whole stack again to delete it afterwards.
    const QString versionedLwip = ProjectFileOps::FirstLwipFolder(srcMid + QStringLiteral("/3rd_party"));
    if (!versionedLwip.isEmpty() && versionedLwip != QLatin1String("lwip"))
        options.redirectedFolders.insert(QDir::cleanPath(srcMid + QStringLiteral("/3rd_party/") + versionedLwip),
                                         midTarget + QStringLiteral("/3rd_party/lwip"));
    if (!copyTree(srcMid, midTarget))
        return false;
    ProjectFileOps::RenameLwipFolder(midTarget, KeepUserCode);
    if (staged) {
        if (Stopped())
            return Fail(QString());
        guard.folder.clear();
        const QStringList folders{QStringLiteral("libraries"), QStringLiteral("middlewares")};
        if (!ProjectFileOps::PutStagedFolders(staging, ProjectFolder, folders, KeepUserCode, newFiles))
            return Fail(FileProblem::AfterFailedSave(tr("The files of the new firmware package could not be put in "
                                                        "place; the project keeps its libraries and middlewares as "
                                                        "they were.")));
    }

    const QString projectDir = ProjectFolder + QStringLiteral("/project");
    if (!QFileInfo(projectDir).isDir() && !QDir().mkdir(projectDir))
        return Fail(tr("Cannot create %1.").arg(projectDir));
    if (Stopped())
        return Fail(QString());

    const QString templates = TemplateFolder + QLatin1Char('/') + m.toolchainFolderName + QLatin1Char('/');
    if (ToolchainIndex == ToolchainMakefile) {
        const QString target = ProjectFolder + QStringLiteral("/Makefile");
        m.freshProject = !QFileInfo::exists(target);
        if (m.freshProject && !ProjectFileOps::CopyOneFile(templates + QStringLiteral("Makefile"), target, false))
            return Fail(FileProblem::AfterFailedSave(
                tr("Cannot copy the template %1.").arg(templates + QStringLiteral("Makefile"))));
    } else if (ToolchainIndex == ToolchainCMake) {
        for (const char *name : CMakeTemplateFiles) {
            const QString file = QLatin1String(name);
            const QString target = ProjectFolder + QLatin1Char('/') + file;
            const QString folder = QFileInfo(target).path();
            if (file == QLatin1String("cmake/gcc-arm-none-eabi.cmake"))
                m.freshProject = !QFileInfo(folder).isDir();
            if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
                return Fail(tr("Cannot create %1.").arg(folder));
            if (!QFileInfo::exists(target) && !ProjectFileOps::CopyOneFile(templates + file, target, false))
                return Fail(FileProblem::AfterFailedSave(tr("Cannot copy the template %1.").arg(templates + file)));
        }
    } else {
        m.freshProject = !QFileInfo(m.toolchainDir).isDir();
        if (m.freshProject && !copyTree(templates, m.toolchainDir))
            return false;
    }

    if (!ProjectFileOps::CopyOneFile(m.startupSource, m.startupTarget, KeepUserCode))
        return Fail(FileProblem::AfterFailedSave(tr("Cannot copy the startup file %1.").arg(m.startupSource)));

    if (!m.linkerSource.isEmpty()) {
        const QString name = QFileInfo(m.linkerSource).fileName();
        if (!QFileInfo(m.linkerTargetFolder).isDir())
            QDir().mkpath(m.linkerTargetFolder);
        // Scripts of another flash size go; a kept script of this one stays.
        if (IsGccToolchain(ToolchainIndex))
            ProjectFileOps::RemoveLinkerScripts(m.linkerTargetFolder, name);
        if (!ProjectFileOps::CopyOneFile(m.linkerSource, m.linkerTargetFolder + name, KeepUserCode))
            return Fail(FileProblem::AfterFailedSave(tr("Cannot copy the linker file %1.").arg(m.linkerSource)));
    }
    return true;
}

bool GenerateProjectThread::RemoveGeneratedFileCopies()
{
    m_step = tr("removing stale generated files");
    if (Stopped())
        return false;
    QStringList names = m_model.generatedFileNames;
    // A listed pack file the generation takes over stays: the run writes it only where it changes.
    if (m_listedFilesByGeneration)
        for (const CopyFileRecord &record : CopyFileRecords)
            names.removeAll(record.fileName);
    ProjectFileOps::RemoveGeneratedFileCopies(ProjectFolder, names, &m_diagnostics);
    return true;
}

bool GenerateProjectThread::CopyListedFiles()
{
    m_step = tr("copying the middleware files");
    if (Stopped())
        return Fail(QString());
    if (CopyFileRecords.isEmpty() || m_listedFilesByGeneration)
        return true;
    if (!QFileInfo(FirmwarePath).isDir())
        return Fail(tr("The firmware package folder %1 does not exist.").arg(FirmwarePath));
    if (!QFileInfo(ProjectFolder).isDir() && !QDir().mkpath(ProjectFolder))
        return Fail(tr("Cannot create the project folder %1.").arg(ProjectFolder));
    const int before = m_diagnostics.size();
    if (ProjectFileOps::CopyListedFiles(FirmwarePath, ProjectFolder, CopyFileRecords, &m_diagnostics,
                                        [this]() { return Stopped(); }))
        return true;
    return Fail(m_diagnostics.size() > before ? m_diagnostics.last() : tr("Cannot copy the middleware files."));
}

bool GenerateProjectThread::PatchStackHeapSize()
{
    m_step = tr("writing the stack and heap sizes");
    if (Stopped())
        return Fail(QString());
    const QString path = m_model.sizeFile;
    if (path.isEmpty())
        return true;
    QString text;
    if (!ProjectTextFile::Read(path, &text))
        return Fail(tr("Cannot read %1.").arg(path));
    // Both sizes go in one write or none: a file is never left half edited.
    for (const SizeEdit &edit : SizeEdits(ToolchainIndex, quint32(MinStackSize), quint32(MinHeapSize)))
        if (ProjectTextFile::ReplaceAll(text, edit.pattern, edit.replacement) == 0)
            return Fail(tr("%1 holds no %2 line in the expected form.").arg(path, QLatin1String(edit.name)));
    if (!ProjectTextFile::Write(path, text))
        return Fail(FileProblem::AfterFailedSave(tr("Cannot write %1.").arg(path)));
    return true;
}

bool GenerateProjectThread::WriteToolchainProject()
{
    m_step = tr("writing the toolchain project");
    if (Stopped())
        return Fail(QString());
    using Writer = bool (GenerateProjectThread::*)();
    static const Writer Writers[ToolchainCount] = {
        &GenerateProjectThread::WriteVn48IdeProject,  &GenerateProjectThread::WriteEclipseGccProject,
        &GenerateProjectThread::WriteIar610Project,   &GenerateProjectThread::WriteIarProject,
        &GenerateProjectThread::WriteIarProject,      &GenerateProjectThread::WriteIarProject,
        &GenerateProjectThread::WriteKeilMdk4Project, &GenerateProjectThread::WriteKeilMdk5Project,
        &GenerateProjectThread::WriteMakefileProject, &GenerateProjectThread::WriteCMakeProject,
    };
    if (ToolchainIndex < 0 || ToolchainIndex >= ToolchainCount)
        return Fail(tr("The toolchain has no project writer."));
    // Taken out of the table before the call: GCC 12's bounds sanitizer miscompiles a call
    // through the table element.
    const Writer writer = Writers[ToolchainIndex];
    return (this->*writer)();
}

bool GenerateProjectThread::RunWriter(ToolchainWriterKind kind)
{
    const std::unique_ptr<ToolchainWriter> writer = CreateToolchainWriter(kind);
    const QString name = GetToolchainName().isEmpty() ? QStringLiteral("IAR_V6.10") : GetToolchainName();
    if (!writer)
        return Fail(tr("This version cannot write %1 project files yet.").arg(name));
    // The model is whole here (the pack's drivers and whether the templates were placed anew).
    // Its files as the last run left them, from the same model: each would be written with the
    // bytes it holds, so none is read.
    const QByteArray key = QByteArray::number(int(kind)) + '\n' + m_model.Key();
    m_toolchainProject = ToolchainProjectRecord();
    if (m_previousToolchainProject.Holds(key)) {
        m_toolchainProject = m_previousToolchainProject;
        m_toolchainProjectPassedOver = true;
        return true;
    }
    const int before = m_diagnostics.size();
    if (writer->Write(m_model, &m_diagnostics)) {
        // A write that changed a file is no proof the next would not: it is run again.
        if (writer->LeftAsFound())
            m_toolchainProject = {key, FolderState::Of({}, writer->TouchedFiles(), FolderState::Recent::Read)};
        return true;
    }
    // The writer's first line names the file and the step.
    const QString why = m_diagnostics.size() > before ? m_diagnostics.at(before) : QString();
    return Fail(tr("The %1 project files could not be written: %2").arg(name, why));
}
