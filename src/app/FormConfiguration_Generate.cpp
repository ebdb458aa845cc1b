// "Generate code" and the code preview: the checks before a run, the project lists, the project
// settings dialog, the run-time support files, the generator run and its outcome.
#include "FormConfiguration.h"

#include "clock/pages/VN48PLLConfig.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/families/FamilyGenerators.h"
#include "design/DesignFileWriter.h"
#include "design/DesignSnapshot.h"
#include "design/DevicePinInfo.h"
#include "chipdb/UiLanguage.h"
#include "output/codeview/FormCodeView.h"
#include "output/project/ProjectFileOps.h"
#include "output/project/ProjectSetting.h"
#include "output/project/ProjectTables.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "services/AppPaths.h"
#include "services/DesktopServices.h"
#include "services/FileProblem.h"
#include "services/MessageService.h"
#include "services/SaveFileWhole.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {
const int MaxListedPins = 4;

bool IsGccProjectToolchain(int toolchain)
{
    return toolchain == ToolchainMakefile || toolchain == ToolchainCMake;
}

// The toolchain project a toolchain's IDE opens, inside its folder of the code folder.
QString ToolchainProjectFile(int toolchain, const QString &baseName)
{
    switch (toolchain) {
    case ToolchainVn48Ide:
    case ToolchainEclipseGcc: return QStringLiteral(".project");
    case ToolchainIar74:
    case ToolchainIar82:
    case ToolchainIar93: return baseName + QStringLiteral(".eww");
    case ToolchainMdk4: return baseName + QStringLiteral(".uvproj");
    case ToolchainMdk5: return baseName + QStringLiteral(".uvprojx");
    default: return QString();
    }
}

// The folder is the code view folder or lies inside it.
bool InsideCodeView(const QString &folder)
{
    const QString root = QDir(AppPaths::codeViewDir()).canonicalPath();
    const QString path = QDir(folder).canonicalPath();
    return !root.isEmpty() && !path.isEmpty() && (path == root || path.startsWith(root + QLatin1Char('/')));
}
} // namespace

QByteArray FormConfiguration::FolderListing(const QString &root)
{
    QStringList lines;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        lines.append(it.filePath() + QLatin1Char('\t') + QString::number(info.size()) + QLatin1Char('\t')
                     + QString::number(info.lastModified().toMSecsSinceEpoch()));
    }
    lines.sort();
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// ---------------------------------------------------------------- checks

QString FormConfiguration::PinSignalsNotInEffect() const
{
    QStringList entries;
    bool more = false;
    for (const MCUPinsBaseInfo &pin : DesignPins()) {
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State != 1)
                continue;
            if (entries.size() == MaxListedPins)
                more = true;
            else
                entries << pin.PinName + QLatin1Char('-') + function.Func;
            break;   // one entry per pin
        }
        if (more)
            break;
    }
    QString joined = entries.join(QStringLiteral(" / "));
    if (more)
        joined += QStringLiteral(" / ......");
    return joined;
}

QString FormConfiguration::PagesInError(bool *freeRtos) const
{
    QStringList names;
    for (const IP_ModeAndConfiguration *page : m_ipPages)
        if (page->PageStatus() & IP_ERROR)
            names << page->GetInstanceName();
    bool rtos = false;
    for (const Mid_ModeAndConfiguration *page : m_midPages) {
        if (page->PageStatus() & IP_ERROR)
            names << page->GetName();
        if (page->GetName() == QLatin1String("FREERTOS"))
            rtos = page->PlainRecord().page.Enabled;
    }
    if (freeRtos)
        *freeRtos = rtos;
    return names.isEmpty() ? QString() : QStringLiteral("( ") + names.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

void FormConfiguration::ShowCheckError(const QString &text)
{
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), text,
                                   {{QMessageBox::Ok, tr("Ok")}});
}


// ---------------------------------------------------------------- project lists

ProjectFileLists FormConfiguration::CollectProjectLists(unsigned wanted) const
{
    ProjectFileLists lists;
    const int kind = ChipKindFromSeries(m_series);
    std::unique_ptr<DesignSnapshot> snapshot;
    // Each list from a generator of its own, made and filled as for a run and deleted once it answered.
    const auto ask = [&](ProjectList list, const std::function<void(GenerateCode_All &)> &query) {
        if (!(wanted & list))
            return;
        const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(kind));
        if (!generator)
            return;
        if (!snapshot)
            snapshot = std::make_unique<DesignSnapshot>(m_design, PageRecords(),
                                                        m_clockConfig ? m_clockConfig->ClockModel() : nullptr,
                                                        ProjectOptions());
        snapshot->FillGenerator(generator.get());
        query(*generator);
    };
    ask(UsedDriverList, [&](GenerateCode_All &g) { lists.usedDrivers = g.GetUsedDriverFileList(); });
    ask(DriverList, [&](GenerateCode_All &g) { lists.allDrivers = g.GetDriverFileList(); });
    ask(CopyList, [&](GenerateCode_All &g) { lists.copyRecords = g.GetCopyFileList(); });
    ask(SourceGroupList, [&](GenerateCode_All &g) { lists.sourceGroups = g.GetProjectGroupList(); });
    ask(IncludePathList, [&](GenerateCode_All &g) { lists.includePaths = g.GetIncludePathList(); });
    ask(GeneratedFileList, [&](GenerateCode_All &g) { lists.generatedFiles = g.GetRemoveFileList(); });
    ask(LeftFileList, [&](GenerateCode_All &g) { lists.leftFiles = g.GetLeftFileList(); });
    ask(RemoveIncludePathList, [&](GenerateCode_All &g) { lists.removeIncludePaths = g.GetRemoveIncludePathList(); });
    ask(RefusedValueList, [&](GenerateCode_All &g) { lists.refusedValues = g.RefusedValues(); });
    return lists;
}

void FormConfiguration::ReceiveGenerateSplitIPSiganl()
{
    if (!m_projectSetting)
        return;
    const ProjectFileLists lists = CollectProjectLists(kSplitChangeLists);
    m_projectSetting->SetSourceFileRecords(lists.sourceGroups);
    m_projectSetting->SetGeneratedFileList(lists.generatedFiles, lists.leftFiles);
}

void FormConfiguration::ReceiveIDEorAC56ChangedSiganll()
{
    if (!m_projectSetting)
        return;
    const ProjectFileLists lists = CollectProjectLists(kToolchainChangeLists);
    m_projectSetting->SetSourceFileRecords(lists.sourceGroups);
    m_projectSetting->SetIncludePathsToAdd(lists.includePaths);
}

// ---------------------------------------------------------------- the run

bool FormConfiguration::CopySrcodeFile(QString seriesName, QString folder, QString fileName, QString *problem)
{
    const QString family = FamilyFolderName(seriesName.toUpper());
    const QString target = folder + QLatin1Char('/') + fileName;
    // Like the startup file, a support file the user may have edited stays.
    if (QFileInfo(target).isFile() && (!m_projectSetting || m_projectSetting->KeepUserCode))
        return true;
    QFile source(QStringLiteral(":/srcode/") + family + QLatin1Char('/') + fileName);
    if (family.isEmpty() || !source.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = tr("No template of %1 for the series %2: the project will not link without it.")
                           .arg(fileName, seriesName);
        return false;
    }
    if (!SaveGeneratedFileWhole(target, source.readAll())) {
        if (problem)
            *problem = FileProblem::OfWriting(target).AfterMessage(
                tr("%1 could not be written.").arg(QDir::toNativeSeparators(target)), target);
        return false;
    }
    return true;
}

void FormConfiguration::GeneralCode_Action_Triggered()
{
    if (!m_clockConfig || !m_projectSetting)
        return;
    PublishPendingChanges();
    if (!m_clockConfig->CheckClockConfig()) {
        ClockConfig_PushButton_Clicked();
        return;
    }
    const QString pins = PinSignalsNotInEffect();
    if (!pins.isEmpty()) {
        PINConfig_PushButton_Clicked();
        ShowCheckError(tr("The manually configured pin signal does not take effect.") + QLatin1Char('\n') + pins);
        return;
    }
    bool freeRtos = false;
    const QString pages = PagesInError(&freeRtos);
    if (!pages.isEmpty()) {
        PINConfig_PushButton_Clicked();
        ShowCheckError(tr("These peripherals still have some not configured or wrong parameter value.\nPeripherals:   ")
                       + pages);
        return;
    }

    ProjectSetting *project = m_projectSetting;
    const ProjectFileLists lists = CollectProjectLists();
    // Before the project dialog, which writes the project files: nothing is written for a design
    // whose values the generator would refuse.
    if (!lists.refusedValues.isEmpty()) {
        ShowCheckError(tr("These values cannot go into the generated code; nothing was written:")
                       + QStringLiteral("\n  ") + lists.refusedValues.join(QStringLiteral("\n  ")));
        return;
    }
    project->SetFreeRtosActive(freeRtos);
    project->SetUsedDriverModules(lists.usedDrivers);
    project->SetAllDriverModules(lists.allDrivers);
    project->SetCopyFileRecords(lists.copyRecords);
    project->SetSourceFileRecords(lists.sourceGroups);
    project->SetIncludePathsToAdd(lists.includePaths);
    project->SetDesignFilePath(m_designFilePath);
    project->SetGeneratedFileList(lists.generatedFiles, lists.leftFiles);
    project->SetRemoveIncludePaths(lists.removeIncludePaths);
    project->NewDesign = m_newDesign;
    project->ListedFilesByGeneration = true;

    // Asked by the dialog's OK once its settings are settled, before it checks or writes anything.
    m_runInputs.clear();
    m_runSettingsLeft.clear();
    bool upToDate = false;
    project->ProjectUpToDate = [this, &upToDate] { return upToDate = ProjectUpToDate(); };
    QString projectFolder;
    QList<QPair<QString, QString>> packFiles;
    if (project->exec() == QDialog::Accepted) {
        projectFolder = project->GetProjectLocation();
        m_designFilePath = project->GetDesignFilePath();
        if (!upToDate)
            packFiles = project->PackFilesForGeneration();
    }
    project->ProjectUpToDate = nullptr;
    const bool useFirmware = project->UseFirmware;
    const int toolchain = project->ToolchainIndex;
    const bool projectWritten = project->ProjectWritten;
    project->close();
    if (projectFolder.isEmpty())
        return;
    // Without the pack no writer runs, and the dialog did not ask.
    if (!useFirmware)
        upToDate = ProjectUpToDate();

    m_newDesign = false;
    const QString baseName = QFileInfo(m_designFilePath).completeBaseName();
    const QString codeFolder = projectFolder + QStringLiteral("/project");
    const int kind = ChipKindFromSeries(m_series);
    // The same inputs over files as the last whole run left them: it would write nothing.
    if (upToDate) {
        ShowGenerationOutcome(codeFolder, baseName, toolchain, useFirmware && projectWritten, m_lastRunNotes);
        return;
    }
    const QByteArray inputs = m_runInputs;
    m_lastRunInputs.clear();
    m_lastRunState = FolderState();

    QStringList notes;
    if (IsGccProjectToolchain(toolchain)) {
        const QString srcFolder = codeFolder + QStringLiteral("/src");
        if (!QFileInfo(srcFolder).isDir() && !QDir().mkpath(srcFolder)) {
            ShowCheckError(tr("Creating \"src\" folder error!"));
            return;
        }
        for (const QString &file : {QStringLiteral("syscalls.c"), QStringLiteral("sysmem.c")}) {
            QString problem;
            if (!CopySrcodeFile(m_series, srcFolder, file, &problem))
                notes << problem;
        }
    }

    // The snapshot outlives the run: the generator reads its copies on the worker thread.
    const DesignSnapshot snapshot(m_design, PageRecords(), m_clockConfig->ClockModel(), ProjectOptions());
    GenerateCode_All *generator = CreateFamilyGenerator(kind);
    snapshot.FillGenerator(generator);
    generator->SetPackFiles(packFiles);
    // Failures are told by the run's report, which names the file and step and what was written.
    ++m_generationRuns;
    if (!RunGenerator(kind, codeFolder, generator))
        return;
    // A support file that could not be written is tried again at the next press.
    const bool whole = notes.isEmpty();
    notes += m_generationNotes;

    // A run that went without the pack it was set to use is not one to stand for the next.
    QByteArray saved;
    if (WriteDesignFile(m_designFilePath, &saved) && whole && !inputs.isEmpty() && (!useFirmware || projectWritten)) {
        // The next press compares with the design as saved and the settings as this run left them
        // (the package version it recorded, the design no longer new): with those from before the
        // run, the first press after opening a design ran the generation twice.
        m_lastRunInputs = saved;
        m_lastRunInputs += '\n' + m_designFilePath.toUtf8() + '\n' + QByteArray::number(UiLanguageFlag) + '\n';
        m_lastRunInputs += m_runSettingsLeft;
        m_lastRunNotes = m_generationNotes;
        m_lastRunState = ProjectState(projectFolder);
    }
    ShowGenerationOutcome(codeFolder, baseName, toolchain, useFirmware && projectWritten, notes);
}

QByteArray FormConfiguration::GenerationInputs()
{
    QByteArray inputs = DesignFileWriter::DesignFileBytes({m_series, m_mcuName, m_mcuPackage, QString()}, DesignPins(),
                                                          BuildDesignSavers());
    inputs += '\n' + m_designFilePath.toUtf8() + '\n' + QByteArray::number(UiLanguageFlag) + '\n';
    if (m_projectSetting)
        inputs += m_projectSetting->RunSettings();
    return inputs;
}

bool FormConfiguration::ProjectUpToDate()
{
    m_runInputs = GenerationInputs();
    // Taken now, as OK has settled them: once the dialog is closed its fields show the design's
    // place, not what the next OK works out.
    m_runSettingsLeft = m_projectSetting ? m_projectSetting->RunSettings(true) : QByteArray();
    return !m_lastRunInputs.isEmpty() && m_runInputs == m_lastRunInputs && m_lastRunState.StillHolds();
}

FolderState FormConfiguration::ProjectState(const QString &projectFolder) const
{
    if (!m_projectSetting)
        return FolderState();
    const ProjectSetting *project = m_projectSetting;
    QStringList folders{projectFolder};
    if (!project->TemplateFolder.isEmpty())
        folders << project->TemplateFolder;
    // The pack is known by its folders: one installed anew has others.
    QStringList files{m_designFilePath};
    if (project->UseFirmware && !project->FirmwarePath.isEmpty())
        for (const char *folder : {"", "/libraries", "/middlewares"})
            files << project->FirmwarePath + QLatin1String(folder);
    // The few files the run has just written are known by their bytes: the next press need not
    // run again only because they are new.
    return FolderState::Of(folders, files, FolderState::Recent::Read);
}

void FormConfiguration::ShowGenerationOutcome(const QString &codeFolder, const QString &baseName, int toolchain,
                                              bool firstForm, const QStringList &notes)
{
    MessageService::Message box;
    box.kind = MessageService::Kind::Information;
    box.title = tr("Information");
    box.text = tr("Generate code finished!");
    if (!notes.isEmpty())
        box.text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
    const bool offersProject = firstForm && !IsGccProjectToolchain(toolchain);
    box.actionOrder = {QMessageBox::Open};
    box.buttonTexts = {{QMessageBox::Open, tr(" Open Folder  ")}, {QMessageBox::Ok, tr("OK")}};
    if (offersProject) {
        box.actionOrder << QMessageBox::Apply;
        box.buttonTexts.insert(QMessageBox::Apply, tr(" Open Project  "));
    }
    box.actionOrder << QMessageBox::Ok;
    box.buttons = QMessageBox::NoButton;
    for (QMessageBox::StandardButton which : qAsConst(box.actionOrder))
        box.buttons |= which;
    const QMessageBox::StandardButton answer = MessageService::instance().show(nullptr, box);
    if (answer == QMessageBox::Open) {
        const bool projectRoot = firstForm && IsGccProjectToolchain(toolchain);
        DesktopServices::instance().openFolder(projectRoot ? QFileInfo(codeFolder).canonicalPath() : codeFolder);
    } else if (answer == QMessageBox::Apply && offersProject) {
        const QString file = codeFolder + QLatin1Char('/') + ToolchainDisplayName(toolchain) + QLatin1Char('/')
                             + ToolchainProjectFile(toolchain, baseName);
        DesktopServices::instance().openFile(file, [] {
            MessageService::instance().ask(
                nullptr, MessageService::Kind::Warning, tr("Warning"),
                tr("Open the project error! \n\nPlease install toolchain to open the project.\n"),
                {{QMessageBox::Ok, tr("Ok")}});
        });
    }
}

// ---------------------------------------------------------------- the code preview

int FormConfiguration::GenerateCodeView(QString &outputPath)
{
    outputPath.clear();
    if (!m_clockConfig)
        return 1;
    PublishPendingChanges();
    if (!m_clockConfig->CheckClockConfig())
        return 1;
    const QString pins = PinSignalsNotInEffect();
    if (!pins.isEmpty()) {
        ShowCheckError(tr("The manually configured pin signal does not take effect.") + QLatin1Char('\n') + pins);
        return 2;
    }
    const QString pages = PagesInError(nullptr);
    if (!pages.isEmpty()) {
        ShowCheckError(tr("These peripherals still have some not configured or wrong parameter value.\nPeripherals:   ")
                       + pages);
        return 2;
    }
    // One generator answers whether the family generates and runs: each is dear to make.
    const int kind = ChipKindFromSeries(m_series);
    std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(kind));

    const QString userFolder = CodeViewUserFolder();
    const QString root = AppPaths::codeViewDir();
    const QString output = root + QStringLiteral("/project");
    // A folder that cannot be made is the generator's to report.
    QDir().mkpath(output);
    RemoveDirectoryFiles(output + QStringLiteral("/inc"));
    RemoveDirectoryFiles(output + QStringLiteral("/src"));
    if (!userFolder.isEmpty()) {
        CopyDirectory(userFolder + QStringLiteral("/project/inc"), output + QStringLiteral("/inc"));
        CopyDirectory(userFolder + QStringLiteral("/project/src"), output + QStringLiteral("/src"));
    }
    if (m_projectSetting) {
        const ProjectFileLists lists = CollectProjectLists(kCodeViewLists);
        m_projectSetting->SetCopyFileRecords(lists.copyRecords);
        m_projectSetting->SetGeneratedFileList(lists.generatedFiles, lists.leftFiles);
        m_projectSetting->RemoveGeneratedFileCopies(root);
        if (!m_projectSetting->CopyMiddlewareFiles(root))
            return 3;
    }
    if (!generator)
        return 3;
    const DesignSnapshot snapshot(m_design, PageRecords(), m_clockConfig->ClockModel(), ProjectOptions());
    snapshot.FillGenerator(generator.get());
    generator->SetScratchOutput(true);
    // The viewer and the editor its first file opens in are made while the thread generates (a
    // new window makes them in idle time; a press before that finds them not yet made).
    const bool ok = RunGenerator(kind, output, generator.release(), [this] {
        if (CodeView()->OpenFiles().isEmpty())
            m_codeView->PrepareEditor();
    });
    outputPath = output;
    return ok ? 0 : 3;
}

// The user's generated folder the preview starts from; empty when it starts from nothing.
QString FormConfiguration::CodeViewUserFolder() const
{
    if (!m_projectSetting || m_newDesign)
        return QString();
    const QString name = m_projectSetting->GetProjectName();
    const QString location = m_projectSetting->GetProjectLocation();
    const QString design = location + QLatin1Char('/') + name + QStringLiteral(".VFBP");
    const QString folder = QFileInfo::exists(design) && design == m_designFilePath ? location
                                                                                   : location + QLatin1Char('/') + name;
    return QFileInfo(folder).isDir() ? folder : QString();
}

QByteArray FormConfiguration::CodeViewInputs()
{
    PublishPendingChanges();
    QByteArray inputs = DesignFileWriter::DesignFileBytes({m_series, m_mcuName, m_mcuPackage, QString()}, DesignPins(),
                                                          BuildDesignSavers());
    const GenerationOptions options = ProjectOptions();
    inputs += QStringLiteral("\n%1 %2 %3 %4 %5 %6\n")
                  .arg(options.keepUserCode)
                  .arg(options.notUsedPinAnalog)
                  .arg(options.addNecessaryFiles)
                  .arg(options.codeSplitIP)
                  .arg(options.ideType)
                  .arg(options.armCompilerType)
                  .toUtf8();
    inputs += m_designFilePath.toUtf8() + '\n';
    const QString userFolder = CodeViewUserFolder();
    if (!userFolder.isEmpty()) {
        inputs += userFolder.toUtf8() + '\n';
        inputs += FolderListing(userFolder + QStringLiteral("/project/inc")) + '\n';
        inputs += FolderListing(userFolder + QStringLiteral("/project/src"));
    }
    return inputs;
}

bool FormConfiguration::CopyDirectory(QString source, QString target)
{
    CopyFolderOptions options = ProjectFileOps::PackCopyOptions(false);
    options.removeTargetOfSkippedFile = true;
    return ProjectFileOps::CopyFolder(source, target, options);
}

void FormConfiguration::RemoveDirectoryFiles(QString folder)
{
    // Whatever path arrives here, nothing outside the scratch folder of the preview is deleted.
    if (!InsideCodeView(folder))
        return;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}
