#pragma once

#include "design/DMAControllerInfo.h"
#include "design/DesignFileRecords.h"
#include "design/DesignModel.h"
#include "design/PinAssignmentEngine.h"
#include "design/RecentDesigns.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/ChipKind.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "codegen/ProjectFileRecords.h"
#include "output/project/FolderState.h"
#include "services/MessageService.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class ChipView;
class DesignPage;
struct DesignPageRecord;
struct GenerationOptions;
struct ReportDesign;
class DMA_Configuration;
class DevicePinInfo;
class DesignRecordsAhead;
class FormCodeView;
class GenerateCodeThread;
class IdleSteps;
class GenerateCode_All;
class GPIO_Configuration;
class GPIOSettingWidget;
class IP_ModeAndConfiguration;
class Mid_ModeAndConfiguration;
class NVIC_Configuration;
class PeripheralsConfig;
class ProjectSetting;
class QAction;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QMenu;
class QMenuBar;
class QProgressDialog;
class QPushButton;
class QSplitter;
class QToolBar;
class QTranslator;
class QVBoxLayout;
class QWidgetE;
class QXmlStreamWriter;
class VN48PLLConfig;

// What the toolchain project must name and drop for the design, as the family generator answers.
struct ProjectFileLists {
    QStringList usedDrivers;
    QStringList allDrivers;
    QList<CopyFileRecord> copyRecords;
    QList<ProjectFileGroup> sourceGroups;
    QStringList includePaths;
    QStringList generatedFiles;
    QStringList leftFiles;
    QStringList removeIncludePaths;
    QStringList refusedValues;   // values the generator would refuse (GenerateCode_All::RefusedValues)
};

// The configuration window of an open design: pin view, peripheral tree and every page of the
// design, the clock page and the code view, with the menus and tool bar around them. One
// instance lives for the whole run; it holds one design at a time.
class FormConfiguration : public QWidget
{
    Q_OBJECT
public:
    explicit FormConfiguration(QWidget *parent = nullptr);
    ~FormConfiguration() override;

    // Entry of the start page's "New": opens a new design for the chosen device in this window
    // and shows it. Tears down a design that is open. The device's records may have been read
    // ahead (while this window was made).
    void StartNewDesign(QTranslator *translator, QString series, QString deviceName, QString package,
                        DesignRecordsAhead *records = nullptr);

    void SetTranslator(QTranslator *translator) { m_translator = translator; }
    // Before the program ends: waits for a code generation under way.
    void FinishWork();

    // --- design file and lifecycle ---
    // Saves the open design to the path; on success the path goes to the top of the recent
    // designs and becomes the design's path. False, with "Save file error!" shown, otherwise.
    // written, when given, receives the bytes saved.
    bool WriteDesignFile(QString path, QByteArray *written = nullptr);
    // The design file's bytes as a save now writes them to its own path; empty when the writer failed.
    QByteArray DesignBytes();
    // What the pages still work out after the last edits (the clock page's changes, the middleware
    // pages' rules), done now: before a save, a run or a report.
    void PublishPendingChanges();
    // Checks the file's chip against the catalogue first; only then is the open design torn
    // down and the file's design built and restored. False (design unchanged) when the check fails.
    // The device's records may have been read ahead (while this window was made).
    bool OpenDesign(QString path, bool clearFirst, DesignRecordsAhead *records = nullptr);
    // The chip of a design file against the catalogue; false, with the reason shown, when the
    // catalogue does not know it.
    bool CheckDesignFile(QString series, QString deviceName, QString package);
    // The PinSub records of the file's PINInfo; false when the file cannot be read.
    bool ReadPinInfo(QString path, QList<PinInfoRecord> &records);
    // Sets the open design's pin functions from the file's PINInfo. Always true.
    bool RestorePinsFromDesign(QString path);
    // PINInfo of the open design's pins; nothing when no pin carries a signal.
    bool WritePinInfo(QXmlStreamWriter *writer);
    bool HasAssignedPins();
    // Saves to the design's file, or asks for one; false when nothing was saved.
    bool SaveCurrentDesign();
    void ResetInterruptDefaults() { m_design.ResetInterruptDefaults(); }
    // Takes the path when the design has none or its file is gone.
    void AdoptDesignPath(QString path);
    static QList<RecentDesign> ReadRecentDesigns(QString listFile) { return RecentDesigns::ReadRecentDesigns(listFile); }
    bool UpdateRecentDesigns(QString path);
    bool RemoveRecentDesign(QString path);
    // What every page writes, and the restore steps of every page, for the open design.
    DesignSavers BuildDesignSavers();
    DesignLoaders BuildDesignLoaders(QProgressDialog *loading);
    QString GetDesignFilePath() const { return m_designFilePath; }
    QString GetDeviceName() const { return m_mcuName; }
    QString GetSeriesName() const { return m_series; }
    // The peripheral, middleware and DMA pages of the open design, in the order they were made.
    QList<IP_ModeAndConfiguration *> GetIPPageList() const { return m_ipPages; }
    QList<Mid_ModeAndConfiguration *> GetMidPageList() const { return m_midPages; }
    QList<DMA_Configuration *> GetDMAPageList() const { return m_dmaPages; }
    // Queues the building of pages that are slow to show the first time, for idle time.
    void PrepareHiddenPages();
    // What the first pin change after New does for a page whose selectors the pins never
    // checked: the page follows the pins in full. False, nothing done, for a settled page or
    // while a change is under way.
    bool SettlePageSelectors(IP_ModeAndConfiguration *page);
    // Reads the loading dialog's picture ahead, in idle time before a New or an open.
    static void PrepareLoadingDialogPicture();
    void InitDesign(QString series, QString deviceName, QString package, QProgressDialog *loading,
                    int progressBase, DesignRecordsAhead *records = nullptr);
    void ClearDesign();
    void RetranslateUi();
    // How long a code view run goes before its busy note shows.
    static constexpr int BusyNoteDelayMs = 300;
    // Interrupt table rows built in one idle step (a few milliseconds).
    static constexpr int NvicRowsPerStep = 4;
    // Runs the code view into its folder and shows it; `inputs` (CodeViewInputs before the run)
    // are kept when the run completes, so the next press can show it again.
    void ShowGeneratedCodeView(const QByteArray &inputs = QByteArray());
    static ChipKind ChipKindFromSeries(QString series) { return ::ChipKindFromSeries(series); }

    // --- DMA request list (the design model builds it) ---
    void BuildAllDMARequests() { m_design.BuildAllDMARequests(); }
    static QList<DMARequest *> BuildDMARequests(DMAControllerInfo *controller)
    {
        return DesignModel::BuildDMARequests(controller);
    }
    static void FillDMARequestParameters(DMARequest *request, const XmlElementNode &tree)
    {
        DesignModel::FillDMARequestParameters(request, tree);
    }
    static QString GetDMAValueDisplayText(const XmlElementNode &tree, QString instance, QString name, QString value)
    {
        return DesignModel::GetDMAValueDisplayText(tree, instance, name, value);
    }
    static void MergeDMAChannelSlots(DMAControllerInfo *controller) { DesignModel::MergeDMAChannelSlots(controller); }
    static void AttachRequestChannels(DMARequest *request, const QList<DMAModeInfo> &modeTree)
    {
        DesignModel::AttachRequestChannels(request, modeTree);
    }
    static QList<DMAChannel *> ReadDMAChannelOptions(DMAControllerInfo *controller)
    {
        return DesignModel::ReadDMAChannelOptions(controller);
    }
    static int ReadDMAModeTree(DMAControllerInfo *controller) { return DesignModel::ReadDMAModeTree(controller); }

    // --- design records (the design model owns them) ---
    static bool ParseInterruptValue(const PossibleValue &value, NvicInterruptInfo *record)
    {
        return DesignModel::ParseInterruptValue(value, record);
    }
    DesignModel &Design() { return m_design; }
    const DesignModel &Design() const { return m_design; }

    // The pages of the open design in the order CreateAllPages built them; the clock page,
    // which lives as long as the window, is not among them.
    QList<DesignPage *> Pages() const { return m_pages; }
    // The pages and, when the series has one, the clock page.
    QList<DesignPage *> AllPages() const;
    // The plain records of every page, for a generation run.
    QList<DesignPageRecord> PageRecords() const;
    // The options of the project settings; the defaults without them.
    GenerationOptions ProjectOptions() const;

    // What the report and the Excel pin list are made from: the pin model's pins.
    ReportDesign CurrentReportDesign() const;

    // One connection of the message map, as CreateAllPages made it.
    struct PageConnection {
        QPointer<QObject> sender;
        QByteArray signal;
        QPointer<QObject> receiver;
        QByteArray slot;
        QMetaObject::Connection handle;
    };
    QList<PageConnection> Connections() const { return m_connections; }

    // Runs a generator on the generation thread and waits for it, keeping paint and timer events
    // flowing but no user input. Deletes the generator. The result of Generate. meanwhile runs
    // here while the run goes on (what shows its result, made while the thread works).
    bool RunGenerator(int chipKind, QString outputPath, GenerateCode_All *generator,
                      const std::function<void()> &meanwhile = {});
    // writtenBefore: the files a failed run changed before it stopped.
    void ReportGeneration(const GenerateCode_All *generator, bool ok, const QStringList &writtenBefore = {});
    // The last run's notes for the user (values a step left as the template had them), shown with
    // "Generate code finished!".
    QStringList m_generationNotes;

    // --- code generation
    // One bit per list of ProjectFileLists, and the lists each occasion asks for.
    enum ProjectList : unsigned {
        UsedDriverList = 1u << 0,
        DriverList = 1u << 1,
        CopyList = 1u << 2,
        SourceGroupList = 1u << 3,
        IncludePathList = 1u << 4,
        GeneratedFileList = 1u << 5,
        LeftFileList = 1u << 6,
        RemoveIncludePathList = 1u << 7,
        RefusedValueList = 1u << 8,
    };
    static constexpr unsigned kRunLists = UsedDriverList | DriverList | CopyList | SourceGroupList | IncludePathList
                                          | GeneratedFileList | LeftFileList | RemoveIncludePathList
                                          | RefusedValueList;
    static constexpr unsigned kCodeViewLists = CopyList | GeneratedFileList | LeftFileList;
    static constexpr unsigned kSplitChangeLists = SourceGroupList | GeneratedFileList | LeftFileList;
    static constexpr unsigned kToolchainChangeLists = SourceGroupList | IncludePathList;
    // The wanted project lists of the design as it stands, each from a generator of its own; the
    // others stay empty, as do all for a chip kind without a family.
    ProjectFileLists CollectProjectLists(unsigned wanted = kRunLists) const;
    QStringList GetUsedDriverFileList() const { return CollectProjectLists(UsedDriverList).usedDrivers; }
    QStringList GetDriverFileList() const { return CollectProjectLists(DriverList).allDrivers; }
    QList<CopyFileRecord> GetMiddlewareCopyRecords() const { return CollectProjectLists(CopyList).copyRecords; }
    QList<ProjectFileGroup> GetSourceFileRecords() const { return CollectProjectLists(SourceGroupList).sourceGroups; }
    QStringList GetIncludePathList() const { return CollectProjectLists(IncludePathList).includePaths; }
    QStringList GetGeneratedFileList() const { return CollectProjectLists(GeneratedFileList).generatedFiles; }
    QStringList GetRemoveIncludePathList() const
    {
        return CollectProjectLists(RemoveIncludePathList).removeIncludePaths;
    }
    // Copies the family's template of a run-time support file (syscalls.c, sysmem.c) into folder,
    // written whole; with "Keep User Code" an existing file stays. False, with the reason in
    // *problem, when the template is missing or the file cannot be written.
    bool CopySrcodeFile(QString seriesName, QString folder, QString fileName, QString *problem = nullptr);
    // The code preview: 0 generated, 1 clock rejected, 2 a pin or page in error, 3 not generated
    // or failed (outputPath is set when the generator ran, so what it wrote can be shown).
    int GenerateCodeView(QString &outputPath);
    // What a code view run is made from: the design as it would be saved, the run's options and
    // the user's sources it starts from. The same bytes make the same files.
    QByteArray CodeViewInputs();
    QString CodeViewUserFolder() const;
    // Every file below root with its size and time of change, in a fixed order.
    static QByteArray FolderListing(const QString &root);
    // A copy of the user's generated folder into the code view: documents, manuals and pictures
    // stay out and their namesakes there go. False when the source is missing or a copy fails.
    static bool CopyDirectory(QString source, QString target);
    // Deletes every file below the folder, in every sub-folder; only inside the code view folder.
    static void RemoveDirectoryFiles(QString folder);
    // What a "Generate code" run is made from, with the project settings confirmed: the design as
    // it would be saved, the settings, the options and the language of the texts.
    QByteArray GenerationInputs();
    // Notes the inputs of the press under way; true when they are the last whole run's and the
    // files it read and wrote are as it left them.
    bool ProjectUpToDate();
    // The project folder, the design file, the project templates and the pack's folders as they
    // are now.
    FolderState ProjectState(const QString &projectFolder) const;
    // The box after a successful run and what its buttons open. firstForm: the firmware pack was
    // used and the toolchain project written; notes: what the run could not do (a support file).
    void ShowGenerationOutcome(const QString &codeFolder, const QString &baseName, int toolchain, bool firstForm,
                               const QStringList &notes);

    // --- members (used directly by the window's operations) ---
private:
    DesignModel m_design;   // declared before the references into it below

public:
    GenerateCodeThread *m_generateCodeThread = nullptr;
    // Pages built while the user does nothing, after a design is set up.
    IdleSteps *m_idleSteps = nullptr;
    bool m_generateFinished = false;
    bool m_generateResult = false;
    // Off: a pin chosen by hand is told to every page in full, the reference the narrowed
    // telling (pages and selectors the change concerns) must match.
    bool m_narrowPinChanges = true;
    int m_pinChangeDepth = 0;   // pin changes told to the pages, one inside another
    // The pages the idle time after New is still to check against the pins, as long as no change
    // since has concerned them (named a function of a pin it changed); a pin choice leaves them
    // to it. Empty for an opened design: each of its pin changes checks every page still owing.
    QSet<QString> m_settleQueued;
    QTranslator *m_translator = nullptr;
    QString &m_series = m_design.m_series;
    QString &m_mcuName = m_design.m_mcuName;
    QString &m_mcuPackage = m_design.m_mcuPackage;
    unsigned int &m_mcuPid = m_design.m_mcuPid;
    QString &m_deviceFilePath = m_design.m_deviceFilePath;
    ProjectSetting *m_projectSetting = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QSplitter *m_pageSplitter = nullptr;
    QHBoxLayout *m_headerLayout = nullptr;
    QLabel *m_logoLabel = nullptr;
    QLabel *m_deviceLabel = nullptr;
    QGroupBox *m_menuBox = nullptr;
    QHBoxLayout *m_pageButtonLayout = nullptr;
    QPushButton *m_pinConfigButton = nullptr;
    QPushButton *m_clockConfigButton = nullptr;
    QPushButton *m_codeViewButton = nullptr;
    VN48PLLConfig *m_clockConfig = nullptr;
    // Built when first shown (CodeView()): most sessions never open it.
    FormCodeView *m_codeView = nullptr;
    // The inputs of the code view's last complete run and the files it left behind: while both
    // still hold, the button shows that run again instead of generating it anew.
    QByteArray m_codeViewInputs;
    QByteArray m_codeViewFiles;
    // The inputs of the last "Generate code" run that finished whole, the notes it showed, and the
    // project, design, templates and pack as it left them: while all still hold, a press with the
    // same inputs runs nothing and ends as that run did.
    QByteArray m_lastRunInputs;
    QStringList m_lastRunNotes;
    FolderState m_lastRunState;
    // The inputs of the press under way, once its project settings are confirmed, and its settings
    // as its run, when whole, leaves them for the next press.
    QByteArray m_runInputs;
    QByteArray m_runSettingsLeft;
    // Runs of the generator by "Generate code" in this window.
    int m_generationRuns = 0;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_packageMenu = nullptr;
    QMenu *m_generateMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_packageManagerAction = nullptr;
    QAction *m_reportAction = nullptr;
    QAction *m_excelAction = nullptr;
    QAction *m_englishAction = nullptr;
    QAction *m_chineseAction = nullptr;
    QAction *m_generateAction = nullptr;
    QAction *m_generateToolAction = nullptr;
    QAction *m_manualAction = nullptr;
    QAction *m_versionAction = nullptr;
    QAction *m_downloadAction = nullptr;
    QAction *m_homePageAction = nullptr;
    QAction *m_homePageToolAction = nullptr;
    QAction *m_resetAction = nullptr;
    QList<QAction *> m_recentActions;
    QMenuBar *m_menuBar = nullptr;
    QHBoxLayout *m_toolBarLayout = nullptr;
    QToolBar *m_toolBar = nullptr;
    XmlElementNode &m_gpioDescription = m_design.m_gpioDescription;
    XmlElementNode &m_nvicDescription = m_design.m_nvicDescription;
    QList<DMAControllerInfo *> &m_dmaControllers = m_design.m_dmaControllers;
    PeripheralsConfig *m_peripheralsConfig = nullptr;
    ChipView *m_chipView = nullptr;
    QWidgetE *m_pageContainer = nullptr;
    DevicePinInfo *&m_devicePinInfo = m_design.m_devicePinInfo;
    QList<IPListItem> &m_peripheralList = m_design.m_peripheralList;
    QList<IPListItem> &m_middlewareList = m_design.m_middlewareList;
    QList<IP_ModeAndConfiguration *> m_ipPages;
    GPIO_Configuration *m_gpioPage = nullptr;
    NVIC_Configuration *m_nvicPage = nullptr;
    QList<DMA_Configuration *> m_dmaPages;
    QList<PinConfigRecord *> &m_pinList = m_design.m_pinList;
    QList<NvicInterruptInfo *> &m_nvicInterrupts = m_design.m_nvicInterrupts;
    QList<GpioPinDescription *> &m_gpioPinTable = m_design.m_gpioPinTable;
    QList<GPIOSettingWidget *> m_ipGpioSettings;
    QList<Mid_ModeAndConfiguration *> m_midPages;
    int m_progressValue = 0;
    QString m_designFilePath;
    bool m_newDesign = true;
    bool m_restoringDesign = false;   // an opening restores the pages from the design file

signals:
    void QueryIPSignal_ToChipView(QString sendIPName);

public slots:
    void PINConfig_PushButton_Clicked();
    void ClockConfig_PushButton_Clicked();
    void CodeView_PushButton_Clicked();
    void GetSelectIPName(QString ipName);
    void CodeView_Generate_Finished(bool flag);
    void NewProject_Action_Triggered();
    void OpenProject_Action_Triggered();
    void SaveProject_Action_Triggered();
    void SaveAsProject_Action_Triggered();
    void OpenDesign_List_Clicked();
    void AllConfigReset();
    void GeneralCode_Action_Triggered();
    void GenerateReport_Action_Triggered();
    void ExportExcel_Action_Triggered();
    void ReceiveGenerateSplitIPSiganl();
    void ReceiveIDEorAC56ChangedSiganll();
    void NewVersionOnlineCheck();
    void NewVersionManualCheck();
    void English_Action_Triggered();
    void Chinese_Action_Triggered();
    void OpenManual_Action_Triggered();
    void NewVersionDownload_Triggered();
    void GoToHomePage_Triggered();
    void PackageManager_Action_Triggered();
    void Version_Action_Triggered();
    void ReceiveSemaphore_From_OtherIP(QString ipInstanceName, QStringList SemaphoreName, bool validFlag);
    void ReciveAllConfigedSignals(DevicePinInfo *m_devicePinInfo, bool updateControlFlagM, QString sendIPName);
    void ReciveIPPinSignals_FormIP(QList<ModeSignal> ipAllPinSignals, QList<ModeSignal> ipValidPinSignals,
                                   bool updateControlFlag, QString sendIPName);
    void ReciveClearIPPinSignals_FormIP(QList<ModeSignal> ipAllPinSignals, bool updateControlFlag,
                                        QString sendIPName);
    void ReceiveIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);
    void ReciveClockHaveErrorSignal(bool flag);
    void ReceiveParamList_From_OtherIP(QList<RefParameter> RefParameterList, QString IPName);
    void ReceiveParamList_From_OtherMid(QList<RefParameter> RefParameterList, QString MidName);
    void ReceivePerpheralsGPIOSettingChangeSignals(QString instanceName, QString signalName);
    void ReceiveSingleGPIOSettingChangeSignals(QString pinSignal);
    void ReceiveSingleDMARequestInfoChangeSignals();
    void ReceivePerpheralsDMARequestChangeSignals();
    void Receive_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum);
    void ReceiveRefreshNVIC(QString sendIpInstanceName);
    void ReceiveLextFlag(bool EnableFlag, bool bypassFlag);
    void ReceiveHextFlag(bool EnableFlag, bool bypassFlag);
    void ReceiveClockOutPin(int pinNum);
    void ReceiveClockOut1Pin(int pinNum);
    void ReceiveClockOut2Pin(int pinNum);

    // The window is maximised as it is first shown (see the constructor).
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    enum class View { PinOut, Clock, Code };

    FormCodeView *CodeView();
    // Once the outermost pin change is through: the modes signals placed by hand ask for.
    void FollowHandSignalsAfterPinChange();
    // The silent version check, once the window has been shown.
    void NewVersionOnlineCheckSoon();
    // What the waiting silent check waited for has come: it looks again.
    void ResumeOnlineCheck();
    bool m_onlineCheckWaits = false;

    // The device pin model's pins of the open design; none before a design is built.
    QList<MCUPinsBaseInfo> DesignPins() const { return m_design.DesignPins(); }
    void CreateActions();
    // The actions' texts in the current language; the menus and buttons are RetranslateUi's.
    void SetActionTexts();
    void CreateMenuBar();
    void CreateToolBar();
    void CreateHeader();
    void CreatePageButtons();
    void RebuildRecentMenu();
    // The save question before New (newDesign) or before the design is closed; true to go on.
    bool AskToSave(bool newDesign);
    QString AskSavePath(QString startName);
    static void InformUser(MessageService::Kind kind, const QString &text);
    // Names the interrupts whose priorities FreeRTOS raised, once, unless a design is being opened.
    void TellRaisedPriorities();
    // The NVIC table's rows of the DMA channels in use.
    void UpdateDMAInterruptRows();
    static QString AbsoluteDesignPath(const QString &path);
    void TellRecentListUnsaved();
    // After an opening: one message listing what the file held that the device has no place
    // for, and the signals brought into one group.
    // One message for what of an opened design did not fit, led by a notice when a newer version
    // of the program wrote it (writerVersion, "V1.3.00").
    void TellWhatDidNotFit(const QString &path, const QString &writerVersion = QString());
    void SetLanguageMarks(bool english);
    void SwitchView(View view);

    // The tree, the package view and the pages of the design, the pages counted on the loading
    // dialog: the caller's, or one of its own (closed and deleted at the end) when none is given.
    // The design holds the device's own records so far: the system tables that the pages need
    // are taken from `records` once the tree and the package view are made.
    void CreateAllPages(QProgressDialog *loading, int progressBase, DesignRecordsAhead &records);
    // Hidden, into the page container's layout and the page list; one step of the dialog.
    void AddPage(DesignPage *page, QLayout *layout, QProgressDialog *dialog);
    void ProgressStep(QProgressDialog *dialog);
    // Styled, ranged and shown at 0; the caller lets the events through that it wants to.
    static void SetUpLoadingDialog(QProgressDialog *dialog, int maximum);
    // The pin signals of an "XMC" sender lose those that the mode controls of an XMC page use.
    QList<ModeSignal> WithoutXmcModeSignals(QList<ModeSignal> signalList, const QString &sendIPName) const;
    // Connects as QObject::connect does with SIGNAL() and SLOT(), and records the connection.
    // The names must be those macros' literals: they are kept and looked up by address.
    void Wire(QObject *sender, const char *signal, QObject *receiver, const char *slot);
    void UnwireAll();

    void LoadIPLists() { m_design.LoadIPLists(); }
    XmlElementNode LoadSystemIPDescription(QString instanceName)
    {
        return m_design.LoadSystemIPDescription(instanceName);
    }
    void BuildGpioPinTable(XmlElementNode tree) { m_design.BuildGpioPinTable(tree); }
    void BuildPinList() { m_design.BuildPinList(); }
    void BuildInterruptList() { m_design.BuildInterruptList(); }
    void SelectClockPage(QString series);
    void InitDMAControllers() { m_design.InitDMAControllers(); }

    // "pin-signal / ..." of the pins whose hand-set signal does not take effect; empty when none.
    QString PinSignalsNotInEffect() const;
    // "( name, ... )" of the peripheral and middleware pages in error; empty when none. *freeRtos:
    // the enabled flag of the page "FREERTOS".
    QString PagesInError(bool *freeRtos) const;
    // The critical box of a check that stops a run.
    void ShowCheckError(const QString &text);

    bool ApplyUiLanguage(int language);
    void RetranslateDMARequests() { m_design.RetranslateDMARequests(); }
    void RetranslateDMAChannels() { m_design.RetranslateDMAChannels(); }
    void RetranslatePinParameters() { m_design.RetranslatePinParameters(); }
    void RetranslateInterrupts() { m_design.RetranslateInterrupts(); }
    bool ConfirmLanguageSwitch();

    QList<PageConnection> m_connections;
    QList<DesignPage *> m_pages;
    // When the loading dialog was last updated.
    QElapsedTimer m_progressShown;
    static const int ProgressInterval = 50;   // ms
    QList<PinFunctionChange> m_splitGroupChanges;   // of the opening in progress
    QStringList m_modesWithoutPins;                  // of the opening in progress, told at its end
};
