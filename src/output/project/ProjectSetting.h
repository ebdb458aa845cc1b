#pragma once

#include "ToolchainWriter.h"
#include "codegen/ProjectFileRecords.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CustomComboBox1;
class CustomLineEdit;
class GenerateProjectThread;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QXmlStreamWriter;

// The project settings of an open design and the "Generate code" dialog that edits them: name,
// location, toolchain, compiler, generation options, heap and stack sizes and the firmware pack.
// Confirming runs the project writer on a worker thread; the design file keeps the settings as
// its element "ProjectInfomation".
class ProjectSetting : public QDialog
{
    Q_OBJECT
public:
    ProjectSetting(QString seriesName, QString deviceName, int pid, QWidget *parent = nullptr);

    void RetranslateUi();

    QString GetProjectName() const { return ProjectName; }
    QString GetProjectLocation() const { return ProjectFolder; }
    QString GetDesignFilePath() const { return DesignFilePath; }
    QString GetFirmwarePath() const;
    // The listed pack files by their place below the code folder and their file in the pack, once
    // the project writer has run on the pack; empty otherwise.
    QList<QPair<QString, QString>> PackFilesForGeneration() const;
    QString GetToolchainDisplayName() const;

    // The lists of the active generator, set before each showing.
    void SetFreeRtosActive(bool active);
    void SetUsedDriverModules(QStringList modules) { UsedDriverModules = modules; }
    void SetAllDriverModules(QStringList modules) { AllDriverModules = modules; }
    void SetCopyFileRecords(QList<CopyFileRecord> records) { CopyFileRecords = records; }
    void SetSourceFileRecords(QList<ProjectFileGroup> groups) { ProjectFileGroups = groups; }
    void SetIncludePathsToAdd(QStringList paths) { IncludePathsToAdd = paths; }
    // Stores the path; when the file exists, the project takes its base name and folder (the
    // folder above when the file's folder bears the project name).
    void SetDesignFilePath(QString path);
    // The project name and location as the fields show them.
    struct ProjectPlace {
        QString name;
        QString location;
    };
    // What a design file at path gives, whether or not it exists yet.
    static ProjectPlace ProjectPlaceOfDesign(const QString &path);
    ProjectPlace CurrentProjectPlace() const;
    void ShowProjectPlace(const ProjectPlace &place);
    // The files a run deletes, and those it leaves in the folders but out of the project.
    void SetGeneratedFileList(QStringList names, QStringList left = {})
    {
        GeneratedFileNames = names;
        LeftFileNames = left;
    }
    void SetRemoveIncludePaths(QStringList paths) { IncludePathsToRemove = paths; }

    // The element "ProjectInfomation" of the design file.
    bool WriteProjectInfo(QXmlStreamWriter &writer);
    // Applies the element as a user would set the widgets; a missing element gives the value of
    // the element's reader table (an empty name, AC6, split off, ...), not the dialog's default.
    void ReadProjectInfo(QString designFilePath);

    // OK for a project found up to date: the dialog accepted with nothing written. False when the
    // run has to go ahead.
    bool PassOverUpToDateProject();
    bool ValidateLinkerSizes();
    bool IsFirmwarePackValid();
    void RunProjectGeneration();
    // Every setting a run takes beyond the design file's own element (which has the fields'
    // texts), as OK settles them: the folders, the pack and its version, the memory sizes.
    // leftByRun: as a whole run with the pack leaves them for the next press (the chosen version
    // recorded, the design file in the project folder, the design no longer new).
    QByteArray RunSettings(bool leftByRun = false) const;
    // The writer of a run with the settings as they stand, not started.
    std::unique_ptr<GenerateProjectThread> CreateProjectWriter(bool packageVersionChanged);
    void HandleProjectResult();
    void RefreshPackageVersions();

    // For the code view: stale generated files out, the middlewares' pack files in.
    bool RemoveGeneratedFileCopies(QString root);
    bool CopyMiddlewareFiles(QString root);

    // The time a run may take before the writer is stopped, in units of 10 ms (tests shorten it; 0
    // stops it at once).
    static void SetRunWaitLimit(int polls);

    // The settings.
    bool UseFirmware = true;
    bool AddNecessaryFileFlag = true;
    int ToolchainIndex = 0;
    QString SeriesName;
    QString DeviceName;
    int DevicePid = 0;
    QString PackagePath;
    QString DesignFilePath;
    QString ProjectName;
    QString ProjectFolder;
    QString FirmwarePath;
    QString PackageVersion;
    QString TemplateFolder;
    int MinHeapSize = 0x200;
    int MinStackSize = 0x400;
    int RunResult = 0;
    int FlashSize = 0;
    int SramSize = 0;
    bool AcceptAfterRun = false;
    bool ProjectWritten = false;
    // The code generation after the dialog takes the listed pack files over: the project writer
    // copies none of them, and PackFilesForGeneration names them for the run.
    bool ListedFilesByGeneration = false;
    // The project folder did not exist before the last OK: a run that fails may take it away
    // again without touching anything of the user's.
    bool ProjectFolderIsNew = false;
    bool KeepUserCode = true;
    bool NotUsedPinAnalog = false;
    bool CodeSplitIP = true;
    QStringList UsedDriverModules;
    QStringList AllDriverModules;
    QList<CopyFileRecord> CopyFileRecords;
    QList<ProjectFileGroup> ProjectFileGroups;
    QStringList IncludePathsToAdd;
    QStringList GeneratedFileNames;
    QStringList LeftFileNames;
    QStringList IncludePathsToRemove;
    bool NewDesign = true;
    bool FreeRtosActive = false;
    int ARMCompiler = 0;

    // Asked by OK with the settings settled, before anything is checked on disk or written, for a
    // run on the pack that keeps the user's code into an existing project: true when the project
    // already is as the run would leave it. The dialog then closes as after a run, running no
    // writer.
    std::function<bool()> ProjectUpToDate;

    // What the last run passed over or failed on (shown with its question, kept for the caller).
    QString LastRunFailure;
    QStringList LastRunDiagnostics;
    bool LastRunStopped = false;
    // The last run found the toolchain project as the run before it had left it, from the same
    // lists and settings, and did not read or write it.
    bool LastRunPassedOverToolchainProject = false;

    // Whether the dialog's widgets exist (they are made on first showing or when one is asked for).
    bool WidgetsBuilt() const { return m_ui != nullptr; }
    void setVisible(bool visible) override;
    void done(int result) override;

    // The widgets, made on first use.
    QLabel *CompilerLabel() { return Ui().CompilerLabel; }
    CustomLineEdit *NameEdit() { return Ui().NameEdit; }
    CustomLineEdit *LocationEdit() { return Ui().LocationEdit; }
    QPushButton *BrowseButton() { return Ui().BrowseButton; }
    CustomComboBox1 *ToolchainChoice() { return Ui().ToolchainChoice; }
    CustomComboBox1 *CompilerChoice() { return Ui().CompilerChoice; }
    QCheckBox *KeepCodeBox() { return Ui().KeepCodeBox; }
    QCheckBox *FreePinsBox() { return Ui().FreePinsBox; }
    QCheckBox *SplitBox() { return Ui().SplitBox; }
    QRadioButton *AllFilesOption() { return Ui().AllFilesOption; }
    QRadioButton *NecessaryFilesOption() { return Ui().NecessaryFilesOption; }
    CustomLineEdit *HeapEdit() { return Ui().HeapEdit; }
    CustomLineEdit *StackEdit() { return Ui().StackEdit; }
    QCheckBox *CopyBox() { return Ui().CopyBox; }
    CustomComboBox1 *VersionChoice() { return Ui().VersionChoice; }
    QPushButton *PackageButton() { return Ui().PackageButton; }
    CustomLineEdit *PathEdit() { return Ui().PathEdit; }
    QLabel *NoticeLabel() { return Ui().NoticeLabel; }
    QPushButton *OkButton() { return Ui().OkButton; }
    QPushButton *CancelButton() { return Ui().CancelButton; }

signals:
    void SendGenerateSplitIPSiganl();
    void SendIDEorAC56ChangedSiganl();

public slots:
    void OpenProjLocation_btnSlot();
    void OpenPackageManager_btnSlot();
    void OK_btnSlot();
    void Cancel_btnSlot();
    void gererateProject_Slot(int nResult);
    void FirmwareConfigEnable(int state);
    void AddLibFileClicked();
    void KeepUserCode_CheckSlot(int state);
    void NotUsedPinAnalog_CheckSlot(int state);
    void CodeSplitIP_CheckSlot(int state);
    void IDETypeChanged_comboBoxSlot(int index);
    void ARMAC56TypeChanged_comboBoxSlot(int index);
    void PackageVersionChanged_comboBoxSlot(QString text);
    void updateRepoPath(QString path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Widgets {
        QGroupBox *ProjectGroup = nullptr;
        QLabel *ProjectTitle = nullptr;
        QLabel *NameLabel = nullptr;
        CustomLineEdit *NameEdit = nullptr;
        QLabel *LocationLabel = nullptr;
        CustomLineEdit *LocationEdit = nullptr;
        QPushButton *BrowseButton = nullptr;
        QLabel *ToolchainLabel = nullptr;
        CustomComboBox1 *ToolchainChoice = nullptr;
        QLabel *CompilerLabel = nullptr;
        CustomComboBox1 *CompilerChoice = nullptr;
        QCheckBox *KeepCodeBox = nullptr;
        QCheckBox *FreePinsBox = nullptr;
        QCheckBox *SplitBox = nullptr;
        QRadioButton *AllFilesOption = nullptr;
        QRadioButton *NecessaryFilesOption = nullptr;
        QGroupBox *LinkerGroup = nullptr;
        QLabel *LinkerTitle = nullptr;
        QLabel *HeapLabel = nullptr;
        CustomLineEdit *HeapEdit = nullptr;
        QLabel *StackLabel = nullptr;
        CustomLineEdit *StackEdit = nullptr;
        QGroupBox *FirmwareGroup = nullptr;
        QLabel *FirmwareTitle = nullptr;
        QCheckBox *CopyBox = nullptr;
        QLabel *VersionLabel = nullptr;
        CustomComboBox1 *VersionChoice = nullptr;
        QPushButton *PackageButton = nullptr;
        QLabel *PathLabel = nullptr;
        CustomLineEdit *PathEdit = nullptr;
        QLabel *NoticeLabel = nullptr;
        QPushButton *OkButton = nullptr;
        QPushButton *CancelButton = nullptr;
    };
    Widgets &Ui();
    void BuildWidgets();
    void BuildProjectSettingsGroup(QWidget *content);
    void BuildLinkerGroup(QWidget *content);
    void BuildFirmwareGroup(QWidget *content);
    void ConnectSignals();
    void UpdateCompilerRow();
    QString ProjectFolderFor(const QString &location, const QString &name) const;
    // The location as a full path: a relative one is taken from the open design's folder; empty
    // when there is no saved design to take it from.
    QString AbsoluteLocation(const QString &location) const;
    // The folder that keeps the project's folder from being made or written (the nearest one that
    // exists, or a file in the way); empty when nothing does.
    static QString UnwritableFolder(const QString &folder);
    // Why the project cannot be written in `folder` under `name`, as the one message the user
    // is shown: a name or path the file system does not take, or a folder that cannot be written;
    // empty when it can be.
    static QString LocationRefusal(const QString &folder, const QString &name);
    bool Ask(const QString &text);
    void ShowError(const QString &text);

    // What the fields show, kept while the widgets are not built and written back by their edits.
    struct PackageEntry {
        QString shown;
        QString folder;
    };
    void SetToolchainEntry(int entry);
    void SetCompilerEntry(int entry);
    void SetChoice(int &value, int entry, void (ProjectSetting::*slot)(int), CustomComboBox1 *Widgets::*choice);
    void SetFlag(bool &flag, bool on, void (ProjectSetting::*slot)(int), QCheckBox *Widgets::*box);
    void SetFieldText(QString &field, const QString &text, CustomLineEdit *Widgets::*edit);
    QString ToolchainText() const;
    QString CurrentVersionText() const;
    void ApplyFreeRtosBar();

    std::unique_ptr<Widgets> m_ui;
    QString m_nameText;
    QString m_locationText;
    int m_toolchainEntry = 0;
    QString m_heapText = QStringLiteral("0x200");
    QString m_stackText = QStringLiteral("0x400");
    QList<PackageEntry> m_versions;
    int m_versionEntry = -1;
    QString m_pathText;
    QString m_noticeText;
    bool m_waitingForRun = false;
    // What the last run left in the toolchain project, for the next run of this dialog.
    ToolchainProjectRecord m_toolchainProject;
    // The settings as the dialog was last shown with them: a showing ended without OK (Cancel,
    // Escape, the close button) puts them back, also after an OK that was refused.
    struct ShownSettings {
        QString nameText;
        QString locationText;
        QString projectName;
        QString projectFolder;
        bool projectFolderIsNew = false;
        int toolchainEntry = 0;
        int compiler = 0;
        bool keepUserCode = true;
        bool notUsedPinAnalog = false;
        bool codeSplitIP = true;
        bool addNecessaryFiles = true;
        bool useFirmware = true;
        QString heapText;
        QString stackText;
        int minHeapSize = 0;
        int minStackSize = 0;
        QString versionFolder;
        QString firmwarePath;
    };
    ShownSettings CurrentSettings() const;
    void RestoreSettings(const ShownSettings &shown);
    std::unique_ptr<ShownSettings> m_shown;
    // The location text the last OK refused (not a full path, or not writable).
    QString m_refusedLocation;
};
