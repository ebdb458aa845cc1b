#include "ProjectSetting.h"

#include "GenerateProjectThread.h"
#include "ProjectFileOps.h"
#include "ProjectTables.h"
#include "services/AppPaths.h"
#include "services/MessageService.h"
#include "services/SafeFileName.h"
#include "widgets/BusyDialog.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"
#include "services/ForgeResources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QEventLoop>

#include <memory>

// What the writer passed over, for a developer (QT_LOGGING_RULES="forge.project.run.info=true"):
// the user reads it in the run's message.
Q_LOGGING_CATEGORY(lcProjectRun, "forge.project.run", QtWarningMsg)

namespace {

int &RunWaitLimit()
{
    static int polls = 6000;
    return polls;
}

// Shown under a question: what failed and what was passed over, a screenful at most.
QString Details(const QString &failure, const QStringList &diagnostics)
{
    QStringList lines;
    if (!failure.isEmpty())
        lines << failure;
    lines << diagnostics.mid(0, 10);
    if (diagnostics.size() > 10)
        lines << QStringLiteral("...");
    return lines.isEmpty() ? QString() : QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

} // namespace

void ProjectSetting::SetRunWaitLimit(int polls)
{
    RunWaitLimit() = polls;
}

bool ProjectSetting::Ask(const QString &text)
{
    return MessageService::instance().ask(nullptr, MessageService::Kind::Question, tr("Warning"), text,
                                          {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}})
           == QMessageBox::Yes;
}

void ProjectSetting::ShowError(const QString &text)
{
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), text,
                                   {{QMessageBox::Ok, tr("OK")}});
}

QString ProjectSetting::ProjectFolderFor(const QString &location, const QString &name) const
{
    // A design stored at the location under the project's name keeps its project beside it.
    const QString design = location + QLatin1Char('/') + name + QStringLiteral(".VFBP");
    if (QFileInfo::exists(design) && design == DesignFilePath)
        return location;
    return location + QLatin1Char('/') + name;
}

QString ProjectSetting::AbsoluteLocation(const QString &location) const
{
    if (!QDir::isRelativePath(location))
        return QDir::cleanPath(location);
    // Relative to the open design's folder, never to the folder the program was started in.
    if (DesignFilePath.isEmpty() || QDir::isRelativePath(DesignFilePath))
        return QString();
    return QDir::cleanPath(QFileInfo(DesignFilePath).absolutePath() + QLatin1Char('/') + location);
}

QString ProjectSetting::UnwritableFolder(const QString &folder)
{
    // The nearest folder that is there already must take the project's folders and files.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot() && existing.absoluteFilePath() != existing.absolutePath())
        existing = QFileInfo(existing.absolutePath());
    if (existing.isDir() && existing.isWritable()) {
        // Its permissions do not tell all (a system folder such as /proc, a read-only mount, or
        // any folder to the superuser): a folder made and taken away again does.
        QDir parent(existing.absoluteFilePath());
        const QString probe = QStringLiteral(".forge-location-check-%1").arg(QCoreApplication::applicationPid());
        if (parent.mkdir(probe)) {
            parent.rmdir(probe);
            return QString();
        }
    }
    return existing.exists() ? existing.absoluteFilePath() : folder;
}

namespace {
// What a file system takes: a name of 255 bytes, and the project's own files lie some levels
// below its folder (the firmware pack's deepest paths are about 150 characters).
const int MaxFileNameBytes = 255;
const int MaxProjectFolderChars = 1024;
// The longest ending a project name is given in a file name (".uvprojx", ".VFBP", ".usercode"...).
const int ProjectNameSuffixRoom = 16;

// A path as a message shows it: a very long one loses its middle.
QString ShownPath(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.size() <= 160 ? native : native.left(70) + QStringLiteral(" ... ") + native.right(70);
}
} // namespace

QString ProjectSetting::LocationRefusal(const QString &folder, const QString &name)
{
    const int nameRoom = MaxFileNameBytes - ProjectNameSuffixRoom;
    if (QFile::encodeName(name).size() > nameRoom)
        return tr("The project name is too long: its files are named after it, and a file name may have at most %1 "
                  "characters, so the name may have at most %2.")
            .arg(MaxFileNameBytes)
            .arg(nameRoom);
    for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (QFile::encodeName(part).size() > MaxFileNameBytes)
            return tr("The project cannot be written in the folder \"%1\": the name \"%2\" in its path is longer than "
                      "the %3 characters a file system takes.")
                .arg(ShownPath(folder), ShownPath(part))
                .arg(MaxFileNameBytes);
    }
    if (folder.size() > MaxProjectFolderChars)
        return tr("The project cannot be written in the folder \"%1\": its path has %2 characters, and a project "
                  "folder's path may have at most %3.")
            .arg(ShownPath(folder))
            .arg(folder.size())
            .arg(MaxProjectFolderChars);
    const QString unwritable = UnwritableFolder(folder);
    if (!unwritable.isEmpty())
        return tr("The project cannot be written in the folder \"%1\": the folder is not writable or is a file.")
            .arg(ShownPath(unwritable));
    return QString();
}

void ProjectSetting::OK_btnSlot()
{
    AcceptAfterRun = false;
    ProjectWritten = true;
    m_refusedLocation.clear();
    const QString name = m_nameText;
    if (name.isEmpty() || m_locationText.isEmpty()) {
        ShowError(tr("Project name or project location is empty!"));
        return;
    }
    // The name becomes a folder and file names of the project: "." would be the location itself.
    if (!IsSafeFileName(name) || name == QLatin1String(".")) {
        ShowError(tr("The project name may only hold the letters A to Z and a to z, the digits 0 to 9 and the "
                     "characters '_', '.' and '-' (not \".\" or \"..\")."));
        return;
    }
    const QString location = AbsoluteLocation(m_locationText);
    if (location.isEmpty()) {
        ShowError(tr("The project location \"%1\" is not a full path: choose its folder with the button beside it.")
                      .arg(QDir::toNativeSeparators(m_locationText)));
        m_refusedLocation = m_locationText;
        return;
    }
    ProjectName = name;
    ProjectFolder = ProjectFolderFor(location, name);
    ProjectFolderIsNew = !QFileInfo::exists(ProjectFolder);
    if (PassOverUpToDateProject())
        return;
    const QString refusal = LocationRefusal(ProjectFolder, name);
    if (!refusal.isEmpty()) {
        ShowError(refusal);
        m_refusedLocation = m_locationText;
        return;
    }
    if (QFileInfo::exists(ProjectFolder) && (!KeepUserCode || NewDesign)
        && !Ask(ProjectFolder + tr(" already exists, do you want to overwrite it?")))
        return;

    const QString designPath = ProjectFolder + QLatin1Char('/') + ProjectName + QStringLiteral(".VFBP");
    if (!UseFirmware) {
        const QFileInfo design(DesignFilePath);
        if (DesignFilePath.isEmpty() || !design.exists() || design.completeBaseName() != ProjectName)
            DesignFilePath = designPath;
        done(1);
        return;
    }
    if (!ValidateLinkerSizes())
        return;
    AcceptAfterRun = true;
    FirmwarePath = m_pathText;
    RunProjectGeneration();
    // A pack copy that failed or was stopped left the project's pack folders as they were: the
    // next run copies the pack of this version again.
    if (!LastRunStopped && RunResult != 1)
        PackageVersion = CurrentVersionText();
    if (AcceptAfterRun) {
        DesignFilePath = designPath;
        done(1);
    }
}

bool ProjectSetting::PassOverUpToDateProject()
{
    // Where the user's code is kept and no question is asked; without the pack the caller asks.
    if (!ProjectUpToDate || !UseFirmware || !KeepUserCode || NewDesign || ProjectFolderIsNew)
        return false;
    // The settings as a run takes them (the writer's sizes are the fields' texts).
    ToolchainIndex = ToolchainIndexFromName(ToolchainText());
    FirmwarePath = m_pathText;
    if (!ProjectUpToDate())
        return false;
    // Nothing would be written: the folder is not probed for writing, nor the pack checked again.
    RunResult = 0;
    PackageVersion = CurrentVersionText();
    DesignFilePath = ProjectFolder + QLatin1Char('/') + ProjectName + QStringLiteral(".VFBP");
    done(1);
    return true;
}

bool ProjectSetting::ValidateLinkerSizes()
{
    quint32 heap = 0;
    if (!ParseHexSize(m_heapText, &heap)) {
        ShowError(tr("\"Minimum Heap Size\" input error!"));
        return false;
    }
    MinHeapSize = int(heap);
    quint32 stack = 0;
    if (!ParseHexSize(m_stackText, &stack)) {
        ShowError(tr("\"Minimum Stack Size\" input error!"));
        return false;
    }
    MinStackSize = int(stack);
    const QString sram = QString::number(quint32(SramSize), 16);
    if (heap > quint32(SramSize)) {
        ShowError(tr("\"Minimum Heap Size\" input error, cannot be greater than SRAM size(0x") + sram + ")");
        return false;
    }
    if (stack > quint32(SramSize)) {
        ShowError(tr("\"Minimum Stack Size\" input error, cannot be greater than SRAM size(0x") + sram + ")");
        return false;
    }
    return true;
}

bool ProjectSetting::IsFirmwarePackValid()
{
    if (!FirmwarePath.contains(QLatin1String("VN48")) || !FirmwarePath.contains(QLatin1String("Firmware_Library")))
        return false;
    for (const char *folder : {"/libraries", "/middlewares"})
        if (!QFileInfo(FirmwarePath + QLatin1String(folder)).isDir())
            return false;
    // The series the packs know carry their board's templates.
    if (SeriesFileCode(SeriesName, true).isEmpty() || SeriesName != SeriesName.toUpper())
        return true;
    const QString board = FirmwarePath + QStringLiteral("/project/vn_evb_") + SeriesName.mid(4).toLower()
                          + QStringLiteral("/templates");
    return QFileInfo(board).isDir();
}

std::unique_ptr<GenerateProjectThread> ProjectSetting::CreateProjectWriter(bool packageVersionChanged)
{
    std::unique_ptr<GenerateProjectThread> worker(new GenerateProjectThread(SeriesName, DeviceName, DevicePid));
    worker->SetProjectParameters(ToolchainIndex, ProjectName, ProjectFolder, TemplateFolder, FirmwarePath, MinHeapSize,
                                 MinStackSize, KeepUserCode, packageVersionChanged);
    worker->FlashSize = FlashSize;
    worker->SramSize = SramSize;
    worker->SetGeneratedFileNames(GeneratedFileNames, LeftFileNames);
    worker->ArmCompilerChoice = ToolchainIndex == ToolchainMdk5 && FreeRtosActive ? ARMCompiler : 2;
    QStringList needed = AllDriverModules;
    if (AddNecessaryFileFlag) {
        needed = UsedDriverModules;
        // Free pins set as analog need the GPIO driver.
        if (NotUsedPinAnalog && !needed.isEmpty()) {
            const QString first = needed.first();
            const QString gpio = first.left(first.lastIndexOf(QLatin1Char('_'))) + QStringLiteral("_gpio");
            if (!needed.contains(gpio))
                needed << gpio;
        }
    }
    worker->SetUsedDriverModules(needed);
    worker->SetAllDriverModules(AllDriverModules);
    worker->SetCopyFileRecords(CopyFileRecords);
    worker->SetListedFilesByGeneration(ListedFilesByGeneration);
    worker->SetProjectFileGroups(ProjectFileGroups);
    worker->SetIncludePathsToAdd(IncludePathsToAdd);
    worker->SetIncludePathsToRemove(IncludePathsToRemove);
    worker->SetLastToolchainProject(m_toolchainProject);
    return worker;
}

void ProjectSetting::RunProjectGeneration()
{
    RunResult = -1;
    LastRunFailure.clear();
    LastRunDiagnostics.clear();
    LastRunStopped = false;
    LastRunPassedOverToolchainProject = false;
    if (!IsFirmwarePackValid()) {
        const bool goOn = Ask(tr("The Firmware Package(%1) by the Project is not available, Please confirm whether to "
                                 "continue?")
                                  .arg(SeriesName.toUpper() + QStringLiteral("_Firmware_Library_V2.x.x")));
        AcceptAfterRun = goOn;
        if (goOn)
            ProjectWritten = false;
        return;
    }
    ToolchainIndex = ToolchainIndexFromName(ToolchainText());
    ProjectName = m_nameText;
    ProjectFolder = ProjectFolderFor(AbsoluteLocation(m_locationText), ProjectName);
    TemplateFolder = AppPaths::projectTemplateFolder(SeriesName);
    quint32 size = 0;
    MinHeapSize = ParseHexSize(m_heapText, &size) ? int(size) : 0;
    size = 0;
    MinStackSize = ParseHexSize(m_stackText, &size) ? int(size) : 0;
    RunResult = -1;
    const bool versionChanged = PackageVersion != CurrentVersionText();

    const std::unique_ptr<GenerateProjectThread> worker = CreateProjectWriter(versionChanged);
    connect(worker.get(), &GenerateProjectThread::emitResult, this, &ProjectSetting::gererateProject_Slot);
    // Woken by the writer's result (queued after the slot that records it) or by the time limit,
    // not by polling: a poll's sleep was a tenth of a regeneration that changes nothing. Both are
    // connected before the writer starts, so no result can come unheard.
    QEventLoop waiting;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &waiting, &QEventLoop::quit);
    connect(worker.get(), &GenerateProjectThread::emitResult, &waiting, &QEventLoop::quit);
    m_waitingForRun = true;
    worker->start(QThread::InheritPriority);

    QProgressDialog busy;
    busy.setWindowTitle(QStringLiteral("VN48 Forge Board"));
    busy.setWindowIcon(ForgeResources::AppIcon());
    PrepareBusyDialog(&busy, tr("Generate code, Please Waiting..."));
    busy.show();
    QApplication::processEvents();

    bool expired = RunWaitLimit() <= 0;
    if (!expired) {
        limit.start(RunWaitLimit() * 10);
        while (RunResult < 0 && limit.isActive())
            waiting.exec(QEventLoop::ExcludeUserInputEvents);
        expired = RunResult < 0;
    }
    // The writer stops at its next step or file; nothing writes into the project afterwards.
    if (expired)
        worker->RequestStop();
    worker->wait();
    m_waitingForRun = false;
    disconnect(worker.get(), nullptr, this, nullptr);
    busy.close();

    LastRunFailure = worker->FailureText();
    LastRunDiagnostics = worker->Diagnostics();
    m_toolchainProject = worker->LastToolchainProject();
    LastRunPassedOverToolchainProject = worker->ToolchainProjectPassedOver();
    // A writer that finished all the same reports its own result.
    LastRunStopped = expired && worker->WasStopped();
    if (expired && !LastRunStopped)
        RunResult = worker->Result();
    for (const QString &line : qAsConst(LastRunDiagnostics))
        qCInfo(lcProjectRun).noquote() << "Project writer:" << line;
    if (LastRunPassedOverToolchainProject)
        qCInfo(lcProjectRun) << "Project writer: the toolchain project is as the last run left it; not read";
    HandleProjectResult();
}

QByteArray ProjectSetting::RunSettings(bool leftByRun) const
{
    QByteArray settings;
    QDataStream out(&settings, QIODevice::WriteOnly);
    const bool run = leftByRun && UseFirmware;
    out << ProjectFolder << ProjectName
        << (run ? ProjectFolder + QLatin1Char('/') + ProjectName + QStringLiteral(".VFBP") : DesignFilePath)
        << FirmwarePath << CurrentVersionText() << (run ? CurrentVersionText() : PackageVersion) << TemplateFolder
        << ToolchainIndex << ARMCompiler << FlashSize << SramSize << UseFirmware << AddNecessaryFileFlag
        << KeepUserCode << NotUsedPinAnalog << CodeSplitIP << FreeRtosActive << (NewDesign && !leftByRun)
        << ListedFilesByGeneration;
    return settings;
}

void ProjectSetting::gererateProject_Slot(int nResult)
{
    if (m_waitingForRun)
        RunResult = nResult;
}

void ProjectSetting::HandleProjectResult()
{
    // Every failure asks, the sizes not written and a stopped writer too: neither left the
    // project the run was to write.
    QString question;
    if (LastRunStopped)
        question = tr("The project could not be written in time and was stopped, Please confirm whether to continue?");
    else if (RunResult == 1)
        question = tr("Failed to copy firmware package file, Please confirm whether to continue?");
    else if (RunResult == 2)
        question = tr("Failed to write the stack and heap sizes, Please confirm whether to continue?");
    else if (RunResult == 3)
        question = tr("Failure to Config Project file! Please confirm whether to continue?");
    else
        return;
    if (Ask(question + Details(LastRunFailure, LastRunDiagnostics))) {
        AcceptAfterRun = true;
        ProjectWritten = false;
    } else {
        AcceptAfterRun = false;
    }
}

QList<QPair<QString, QString>> ProjectSetting::PackFilesForGeneration() const
{
    if (!UseFirmware || !ProjectWritten || FirmwarePath.isEmpty())
        return {};
    return ProjectFileOps::ListedPackFiles(FirmwarePath, CopyFileRecords);
}

bool ProjectSetting::RemoveGeneratedFileCopies(QString root)
{
    ProjectFileOps::RemoveGeneratedFileCopies(root, GeneratedFileNames, nullptr);
    return true;
}

bool ProjectSetting::CopyMiddlewareFiles(QString root)
{
    if (CopyFileRecords.isEmpty())
        return true;
    FirmwarePath = m_pathText;
    if (FirmwarePath.isEmpty() || !QFileInfo(FirmwarePath).isDir()) {
        ShowError(tr("Middlewares requires firmware package support, please install firmware in \"Package "
                     "Manager\"!"));
        return false;
    }
    if (!QFileInfo(root).isDir() && !QDir().mkpath(root))
        return false;
    QStringList diagnostics;
    const bool copied = ProjectFileOps::CopyListedFiles(FirmwarePath, root, CopyFileRecords, &diagnostics);
    for (const QString &line : qAsConst(diagnostics))
        qCInfo(lcProjectRun).noquote() << "Code view:" << line;
    return copied;
}
