#pragma once

// What every family generator shares: the design lists it is given and the generator-side passes
// that do not differ between families (interrupt files, NVIC section, user labels, HEXT value and
// the queries over the design). Family generators derive from it.

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"
#include "codegen/FamilyForm.h"
#include "codegen/ProjectFileRecords.h"
#include "text/UserCodeMerge.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class ClockView;
class GenerateCode_FREERTOS;
class GenerateCode_LWIP;
class GenerateCode_SYSTEM;
class GenerateCode_USB;
struct DesignCondition;
struct FamilyProfile;
enum class MiddlewareStep;
struct Walk;
struct WalkRow;
struct WriterPassRow;

// Where a generation run stopped: the file being written and the step that failed, and for a file
// that could not reach the disk "<path>: <the system's reason>".
struct GenerationFailure {
    GenerationFailure() = default;
    GenerationFailure(QString atFile, QString atStep, QString why = QString())
        : file(std::move(atFile)), step(std::move(atStep)), problem(std::move(why))
    {
    }
    QString file;
    QString step;
    QString problem;
    bool IsSet() const { return !step.isEmpty(); }
};

class GenerateCode_All
{
    Q_DECLARE_TR_FUNCTIONS(GenerateCode_All)
public:
    explicit GenerateCode_All(int chipKind);
    virtual ~GenerateCode_All() = default;
    GenerateCode_All(const GenerateCode_All &) = delete;
    GenerateCode_All &operator=(const GenerateCode_All &) = delete;

    // Writes the sources below outputPath ("inc" and "src"); false when a step fails. A generator is
    // a plain object fed with copies of the design, so the worker thread may run it. The writers of
    // the family's profile run in their order until the first fails; Generate then always ends with
    // FinishInterruptFiles and the settling of main.c, so the written files keep no tag line
    // whatever passes the design's pages called for. A folder that cannot be made writes nothing and
    // leaves a message for the user (UserMessages).
    virtual bool Generate(QString outputPath);
    // Values of the design that cannot go into the code, each "<where>: <why>" (a pin label that
    // is no usable C name, a USB string descriptor text a descriptor cannot hold): the rules the
    // pages and the design-file loader apply too. Generate writes nothing while there are any.
    QStringList RefusedValues() const;
    // What waits with the time base's delay function (fb_delay_ms) in a design whose SYSTEM page
    // gives no time base: the USB pages in use, the amplifiers that calibrate themselves.
    QStringList WaitingWithoutTimeBase() const;
    // Settles, in the interrupt files this generator wrote, every section that no later pass
    // settled: the default SVC and PendSV handlers stay (no RTOS took them), everything else goes.
    // Code in a user region of a removed section is reported as dropped. False when a file cannot be
    // read or written.
    bool FinishInterruptFiles();
    // The family's generation has landed: its profile lists the writers of a run. A generator of a
    // family still without them writes nothing; its run fails with UnavailableText for the user.
    virtual bool IsAvailable() const;
    // "Code generation for <family> is not available yet.", translated.
    QString UnavailableText() const;

    void SetIPList(QList<IpPageRecord> pages) { m_ipPages = pages; }
    void SetIpList(QList<IpPageRecord> pages) { SetIPList(pages); }
    // Middleware pages (USB, FreeRTOS, lwIP) in the same record form.
    void SetMidList(QList<IpPageRecord> pages) { m_midPages = pages; }
    void SetPinList(QList<PinConfigRecord *> pins) { m_pinList = pins; }
    void SetNVICList(QList<NVICInterruptInfo *> nvic) { m_nvicList = nvic; }
    void SetPinInfoList(QList<GpioPinDescription *> table) { m_pinTable = table; }
    // The design's requests of the controller "DMA"; the configured list keeps those in use (state 2).
    void SetDMARequestList(QList<DMARequest *> requests);
    // Every controller by name: the requests in use of "DMA" as SetDMARequestList keeps them, those
    // of "EDMA" apart. Taken instead of SetDMARequestList by the families with both controllers.
    void SetDMAControllerList(QList<QPair<QString, QList<DMARequest *>>> controllers);
    bool TakesDMAControllerList() const;
    // The signal groups of the device pin model (remap families).
    void SetRemapList(QList<PinSignalGroup> groups) { m_remapList = groups; }
    // Toolchain index of the project settings and its ARM compiler choice.
    void SetIDEType(int type) { m_ideType = type; }
    void SetARMCompilerType(int type) { m_armCompilerType = type; }
    void SetNVICPriorityGroup(RefParameter group) { m_priorityGroup = group; }
    void SetKeepUserCode(bool keep) { m_keepUserCode = keep; }
    // Set: the output folder is a scratch copy (the code view's), written without waiting for the
    // disk to hold each file.
    void SetScratchOutput(bool scratch) { m_scratchOutput = scratch; }
    // Files the project takes from the firmware pack, each by its place below the output folder
    // ("inc/cdc_class.h") and its file in the pack: a run starts them from the pack's bytes as if
    // copied there first, so a step that edits one writes it once, and a regeneration leaves one
    // whose bytes stay as it is (a copy before the run rewrote it twice each time).
    void SetPackFiles(const QList<QPair<QString, QString>> &files) { m_packFiles = files; }
    void SetNotUsedPinAnalog(bool analog) { m_notUsedPinAnalog = analog; }
    void SetCodeSplitIP(bool split) { m_codeSplitIP = split; }
    // Folder holding one template folder per family; ":/srcode" in the program.
    void SetTemplateRoot(QString root) { m_templateRoot = root; }
    // The run's clock view, read by the clock-aware emitters; the caller keeps it alive.
    void SetPLLConfig(const ClockView *clock) { m_clock = clock; }
    // Set: support files of pages the design leaves off (rtc.c/rtc.h) are deleted from the output;
    // clear: they are written all the same.
    void SetAddNecessaryFileFlag(bool flag) { m_addNecessaryFiles = flag; }

    int ChipKindValue() const { return m_chipKind; }
    // The family routes pins by remap groups and takes the device's signal groups as remap list.
    bool UsesRemapList() const;
    // The form of the family: its profile's, or for a family without one the form of the family that
    // serves the chip kind. Every emitter the generator creates is handed it.
    const FamilyForm &Form() const;
    QString FamilyName() const;
    // "<file>: <region>" for each region of an old output file whose code had no place in the new
    // file; collected over the run so the caller can tell the user. The code itself is in
    // DroppedUserCodeTexts and in the side file "<file>.usercode" beside each file.
    QStringList DroppedUserCodeRegions() const
    {
        return DroppedRegionNames(m_droppedUserCode) + DroppedRegionNames(m_droppedSplitCode);
    }
    // The same, each with why it was not carried, for the message that names them.
    QStringList DroppedUserCodeLines() const { return ::DroppedUserCodeLines(m_droppedUserCode + m_droppedSplitCode); }
    QList<DroppedUserCode> DroppedUserCodeTexts() const { return m_droppedUserCode; }
    // The file and step a failed run stopped at; unset after a run that succeeded.
    GenerationFailure Failure() const { return m_failure; }
    // The files the last run changed or made, relative to its output folder, in the order written;
    // a file whose bytes stayed the same is not among them.
    QStringList WrittenFiles() const { return m_writtenFiles; }
    // What the run settled on its own: sections no page or removal claimed ("<file>: [#<tag>]") and
    // pins the GPIO passes left out.
    QStringList Diagnostics() const { return m_diagnostics; }
    // What the user is to read with the run's closing message (in the interface language): values
    // a middleware step could not use and left as the template had them.
    QStringList UserNotes() const { return m_userNotes; }
    // Messages for the user the run could not show itself (it runs off the GUI thread): the title
    // and the text, translated.
    QList<QPair<QString, QString>> UserMessages() const { return m_userMessages; }

    // ---- file writers of the profile's families
    // The names of the writer-pass registry: the passes a profile's writer rows may name.
    static QStringList WriterPassNames();
    // The passes that run the profile's step of their own name over the whole design (the EDMA
    // stream functions, defines and main.c calls): the emitter is made for "EDMA" (or "DMA"),
    // enabled while that controller has a request in use, handed its requests, the split and
    // user-code flags and the pass's folder.
    static QStringList DesignStepPassNames();
    bool WriteFbConfigC(QString srcDir);
    bool WriteFbConfigH(QString incDir);
    // Holds main.c in memory for the steps that edit it after this writer; Generate's last pass over
    // it (FinishMainFile, on the same thread) writes it.
    bool WriteMainC(QString srcDir);
    bool WriteConfH(QString incDir);
    bool WriteMiddlewareFiles(QString incDir, QString srcDir);
    // One step of the profile's middleware stage; false (the failure noted) when it fails.
    bool RunMiddlewareStep(MiddlewareStep step, const QString &incDir, const QString &srcDir);

    // ---- split mode: one fb_<group>.c/.h per peripheral group
    // Cut each split page's section out of the configuration source (header) text, run the page's
    // dispatch step on it and write the group's sections into fb_<group>.c in srcFolder
    // (fb_<group>.h in incFolder), user code carried over; a group left without code writes no
    // file. Then the removals of instances no page stands for. False at the first failure: a section
    // the text lacks, a step, a file that cannot be written (it keeps its old text) or a group
    // whose name cannot be a file name (named in UserMessages; nothing is written then).
    bool WriteFbInstanceC(QString srcFolder, QString &configText);
    bool WriteFbInstanceH(QString incFolder, QString &configText);
    // The page's step of the source (header) walk on pageText; a page no row takes keeps its
    // section's body when enabled and loses it otherwise.
    bool GenerateFbInstanceCIP(int pageIndex, QString &pageText);
    bool GenerateFbInstanceHIP(int pageIndex, QString &pageText);
    // The section name of a page in split mode: the XMC banks' own names, else the instance in
    // lower case.
    QString GetXmcSectionName(QString instanceName) const;
    QString GetInstanceSectionName(QString instanceName) const { return GetXmcSectionName(instanceName); }
    // A group name that can name fb_<group>.c: letters, digits, "_", "." and "-", no "..".
    static bool IsSafeGroupName(const QString &group);

    // ---- project lists (the family's kinds only; empty for any other kind or family)
    // Every firmware-library driver of the family, "<prefix><module>"; the drivers the design needs.
    QStringList GetDriverFileList() const;
    QStringList GetUsedDriverFileList() const;
    QStringList GetAllDriverList() const { return GetDriverFileList(); }
    QStringList GetUsedDriverList() const { return GetUsedDriverFileList(); }
    // The driver-module name of the two-controller families' lists; the used list of that family
    // is GetUsedDriverFileList, as GetUsedDriverModuleList below keeps its meaning (split groups).
    QStringList GetDriverModuleList() const { return GetDriverFileList(); }
    // The split groups: every group split mode can write, and those in use (each ends with the
    // family's DMA controllers, then "GPIO").
    QStringList GetIpGroupNames() const { return SplitGroups(); }
    QStringList GetUsedIpGroupNames() const { return UsedSplitGroups(); }
    QStringList GetAllDriverModuleList() const { return GetDriverFileList(); }
    QStringList GetNecessaryDriverModuleList() const { return GetUsedDriverFileList(); }
    // The same two driver lists under the names the C68x and E033 callers use.
    QStringList GetAllDriverModules() const { return GetDriverFileList(); }
    QStringList GetUsedDriverModules() const { return GetUsedDriverFileList(); }
    // Bare names to delete from the project's inc and src folders before regeneration.
    QStringList GetRemoveFileList() const;
    // Bare names of files an earlier run may have left in those folders that the project no longer
    // builds unless a group lists them again (the OTG host storage class).
    QStringList GetLeftFileList() const;
    // Firmware-pack files the middlewares need: USB records first, then lwIP's.
    QList<CopyFileRecord> GetCopyFileList() const;
    // Source groups: SYSTEM, USB, FreeRTOS, lwIP, then the split files.
    QList<ProjectFileGroup> GetProjectGroupList() const;
    QStringList GetRemoveIncludePathList() const;
    QStringList GetIncludePathList() const;

    // ---- walks and dispatch
    bool GenerateFbConfigCIPs(QString &text);
    bool GenerateFbConfigHIPs(QString &text);
    bool GenerateMainCIPs(QString &text);
    // Runs the profile's step of that name for the page (Generate and Keep forms) or, disabled, for
    // a bare instance name (Remove forms). False for a step the profile lacks.
    bool RunDispatchStep(const QString &step, QString &text, const IpPageRecord &page);
    bool RunRemoveStep(const QString &step, QString &text, const QString &instanceName);

    // ---- passes of the configuration files and main.c
    bool ReplaceConfigPeriphClockSection(QString &text) const;
    bool KeepConfigPeriphClockSection(QString &text) const;
    bool IsAnyPeriphClockUsed() const;
    bool DisableUnusedModuleDefines(QString &text) const;
    // "[#split_ip_include]" of main.c: one include of fb_<group>.h per used group in split mode,
    // nothing otherwise.
    bool ReplaceSplitIncludeSection(QString &text) const;
    // The include of fb_system.h in the configuration source: kept, body alone, while a condition of
    // the profile's systemIncludeWhen holds and split mode is off; removed otherwise.
    bool ReplaceFbSystemIncludeSection(QString &text) const;
    // A pin of the port ("GPIOB": pins named with "PB") carries a signal; with NotUsedPinAnalog any
    // pin record of the port counts. A name shorter than "GPIOx" names no port.
    bool IsGpioPortUsed(QString portName) const;
    // Some pin carries the signal (one of the ";"-joined functions of its record).
    bool HasPinSignal(const QString &signal) const;
    bool GenerateGpioFunction(QString outDir, QString &text);
    bool GenerateGpioHeaderFunction(QString outDir, QString &text);
    // One GPIO emitter set up from the run, running the configuration or the header pass.
    bool RunGpioPass(QString outDir, QString &text, bool header);
    bool GenerateGpioDeclaration(QString outDir, QString &text) { return GenerateGpioHeaderFunction(outDir, text); }
    bool KeepGpioFunction(QString &text);
    bool GenerateDmaChannelInit(QString outDir, QString &text);
    bool GenerateDmaChannelDefines(QString outDir, QString &text);
    bool GenerateDmaMainChannels(QString &text) const;
    bool GenerateXmcFunction(QString &text) const;
    bool KeepXmcGpioFunction(QString &text) const;
    bool GenerateClockConfig(QString &text) const;
    bool GenerateClkoutFunction(QString &text) const;

    // ---- middleware step
    bool WriteUsbDeviceAppFiles(QString incDir, QString srcDir);
    bool WriteUsbDeviceFiles(QString incDir, QString srcDir) { return WriteUsbDeviceAppFiles(incDir, srcDir); }
    bool CopyFreeRtosTemplates(QString incDir, QString srcDir);
    bool WriteFreeRTOSFiles(QString incDir, QString srcDir) { return CopyFreeRtosTemplates(incDir, srcDir); }
    bool RunUsbGenerator(QString incDir, QString srcDir, const IpPageRecord *device, const IpPageRecord *host);
    bool RunUsbDeviceGenerator(QString incDir, QString srcDir, const IpPageRecord *device);
    bool GenerateUsbDeviceCode(QString incDir, QString srcDir, const IpPageRecord *device)
    {
        return RunUsbDeviceGenerator(incDir, srcDir, device);
    }
    bool RunFreeRtosGenerator(QString incDir, QString srcDir, const IpPageRecord &page);
    bool RunLwipGenerator(QString incDir, QString srcDir, const IpPageRecord *page);

    // ---- interrupt files and NVIC section
    bool WriteIntC(QString srcDir);
    bool WriteIntH(QString incDir);
    bool ReplaceConfigNvicSection(QString &text) const;
    // The same for the family templates, which enable every interrupt of the family: the lines of
    // interrupts the chip's list lacks go.
    bool ReplaceFamilyNvicSection(QString &text) const;
    bool FillNvicConfigBody(QString &body) const;
    // The system-exception and interrupt lines of an NVIC body rewritten with the page's priorities;
    // a disabled entry's lines, and a fixed one's at its default priorities, go.
    void RewriteNvicLines(QString &body) const;
    // The priority form of the NVIC section, for families that write no priority group: needed when
    // an enabled interrupt is not fixed or has priorities other than its defaults. Source: the lines
    // rewritten, or the section removed when not needed; header and main.c: kept or removed alike.
    // False when the section is absent.
    bool IsNvicConfigNeeded() const;
    bool ReplaceConfigNvicPriorities(QString &text) const;
    bool KeepConfigNvicPriorities(QString &text) const;
    static bool KeepConfigNvicSection(QString &text);

    // ---- user labels of pins
    void MakePinLabelsUnique();
    bool HasUserLabels() const;
    QString BuildUserLabelDefines() const;
    bool ReplaceUserLabelSection(QString &text) const;
    QString GetPinDefine(QString pinName) const;
    QString GetPinPort(QString pinName) const;

    // ---- module header
    bool ReplaceHextValue(QString &text) const;

    // ---- SYSTEM, RTC and middleware files
    // The SYSTEM page's pass: fb_system.c/.h when enabled, its sections of main.c and the interrupt
    // source always; true without a SYSTEM page.
    bool GenerateSystemFiles(QString incDir, QString srcDir);
    bool WriteSystemFiles(QString incDir, QString srcDir) { return GenerateSystemFiles(incDir, srcDir); }
    // rtc.c (source folder) and rtc.h (include folder) copied as the templates stand, unless the
    // design leaves the RTC off and AddNecessaryFileFlag is set: then they are deleted.
    bool WriteRtcFiles(QString srcDir, QString incDir);
    // Copies of the lwIP application templates when the lwIP page is used; of the USB application
    // templates when the last USB device or the last USB host page is used (the pages the USB run
    // reads). True when there is nothing to write.
    bool WriteLwipFiles(QString incDir, QString srcDir);
    bool WriteUsbAppFiles(QString incDir, QString srcDir);

    // ---- queries over the design
    bool IsIpEnabled(QString instanceName) const;
    bool IsPeripheralUsed(QString ipName) const;
    bool IsTimeBaseSource(QString source) const;
    bool IsUartPrintfPort(QString instanceName) const;
    bool IsDmaControllerUsed(QString controller) const;
    bool IsDMAUsed(QString controller) const { return IsDmaControllerUsed(controller); }
    QStringList GetIpKinds() const;
    QStringList GetSplitIpNamesWithDebug() const;
    // Groups of the enabled pages, then each DMA controller with a request in use and "GPIO" when
    // in use; DEBUG never counts.
    QStringList GetUsedIpKinds() const;
    // The same, except that the DEBUG page's group counts when its port needs configuration code.
    QStringList GetUsedDriverModuleList() const;
    // Some pin of the design needs GPIO initialisation code.
    bool IsGpioInitNeeded() const;
    // A bank page of the external memory controller ("XMC1" to "XMC4", "XMC_NANDFlash", the two
    // NAND banks "XMC_NANDFlash1" and "XMC_NANDFlash2", "XMC_PCCard", "XMC_SDRAM1", "XMC_SDRAM2") is
    // enabled; the XMC pin function is written only then.
    bool IsXmcUsed() const { return IsAnyXmcBankEnabled(); }
    bool IsAnyXmcBankEnabled() const;
    bool IsXmcEnabled() const { return IsAnyXmcBankEnabled(); }

protected:
    // The family's file writers, in their order; the first false ends the run.
    virtual bool WriteSourceFiles(QString incDir, QString srcDir);
    // Families built on the generator base hand their profile to it.
    void SetProfile(const FamilyProfile *profile) { m_profile = profile; }
    const FamilyProfile *Profile() const { return m_profile; }
    // Records the first failure of the run; returns ok.
    bool Checked(bool ok, const QString &step);
    // Runs the rows' passes of the registry on a writer's text, skipping those of the other split
    // mode; the first that fails (or that the registry lacks) ends it, named as the failed step.
    bool RunWriterPasses(const QList<WriterPassRow> &rows, const QString &dir, QString &text);
    struct PassRegistry;
    static const PassRegistry &Passes();
    bool RunWalk(const Walk &walk, QString &text);
    // The first row of the walk that takes the page; null when none does.
    static const WalkRow *MatchingRow(const Walk &walk, const IpPageRecord &page);
    // The walk's removals of the instances that no page of the design stands for.
    bool RunAbsentRows(const Walk &walk, QString &text);
    bool WriteFbInstance(const QString &folder, QString &configText, bool header);
    bool RunSplitPageStep(int pageIndex, QString &pageText, bool header);
    // Every group split mode can write, and those in use (both end with "DMA" and "GPIO").
    QStringList SplitGroups() const;
    QStringList UsedSplitGroups() const;
    // Short-lived middleware emitters of the project lists, set up from the pages as the
    // generation run does; null where the design has no page for the step.
    std::unique_ptr<GenerateCode_USB> UsbListEmitter(bool withParams) const;
    std::unique_ptr<GenerateCode_FREERTOS> FreeRtosListEmitter() const;
    std::unique_ptr<GenerateCode_LWIP> LwipListEmitter() const;
    // The same for the SYSTEM page's own files.
    std::unique_ptr<GenerateCode_SYSTEM> SystemListEmitter(const IpPageRecord &page) const;
    bool ServesOwnKind() const;
    // The family's USB runs on the OTG cores (device and host) rather than the device-only core.
    bool UsesOtgCores() const;
    bool RunStep(const QString &stepName, QString &text, const IpPageRecord *page, const QString &instanceName);
    // The step and instance a failed walk names, with what its emitter named ("GenerateAesFunction
    // (AES): Key2").
    QString FailedStepName(const QString &step, const QString &instanceName) const;
    bool RunDesignStep(const QString &stepName, const QString &dir, QString &text);
    bool Holds(const DesignCondition &condition) const;
    bool AnyHolds(const QList<DesignCondition> &conditions) const;
    // Removes every section left in text, naming each in the diagnostics unless it is one of
    // expected (tags a later step may leave for absent pages).
    void SettleLeftovers(QString &text, const QString &file, const QStringList &expected = {});
    // The last pass over main.c, once the SYSTEM and middleware steps had their turn; it writes
    // main.c, which the run held in memory from its writer on.
    bool FinishMainFile();
    bool ReleaseMainFile();
    // Middleware pages by name: the first (or last) one, or null.
    const IpPageRecord *FindMidPage(const QString &name, bool last) const;
    QString FilePrefix() const { return FamilyName().toLower(); }
    const IpPageRecord *FindPage(const QString &instanceName) const;
    // The named parameter of the SYSTEM page equals value; false without page or parameter.
    bool SystemParamEquals(const QString &name, const QString &value) const;
    QStringList IpKindsSkipping(const QStringList &skipped) const;
    QStringList UsedKinds(bool countDebugPort) const;
    bool IsDebugPortUsed(const IpPageRecord &page) const;
    // The DEBUG page in the used kinds: by the profile's debugInUseWhen where it has one (its
    // enabled flag plays no part), else by its port where the query counts it.
    bool IsDebugPageInUse(const IpPageRecord &page, bool countDebugPort) const;
    // The first middleware page of one of the names has a mode selected.
    bool IsMiddlewareUsed(const QStringList &names) const;
    // lwIP runs as a task of the kernel: the LWIP and FREERTOS pages in use and lwIP not polled
    // ("NO_SYS" 0); the first task then starts the MAC and the stack.
    bool IsLwipUnderKernel() const;
    // The EMAC page's flags of lwIP ("LWIP_Enable") and of the kernel running it
    // ("FREERTOS_MID_ENABLE") set from the middleware pages, whatever the page holds.
    void SettleEmacMiddlewareFlags();
    // Reads the family template <prefix><suffix>, edits it and writes it to dir; the path written
    // is added to written when given.
    bool WriteFromTemplate(const QString &dir, const QString &suffix,
                           const std::function<bool(QString &)> &edit, QStringList *written = nullptr);

    int m_chipKind;
    QList<IpPageRecord> m_ipPages;
    QList<IpPageRecord> m_midPages;
    QList<PinConfigRecord *> m_pinList;
    QList<NVICInterruptInfo *> m_nvicList;
    QList<GpioPinDescription *> m_pinTable;
    // Every request of the "DMA" controller, whatever its state; m_dmaRequests keeps those in use.
    QList<DMARequest *> m_allDmaRequests;
    QList<DMARequest *> m_dmaRequests;
    RefParameter m_priorityGroup;
    bool m_keepUserCode = true;
    bool m_scratchOutput = false;
    QList<QPair<QString, QString>> m_packFiles;
    bool m_notUsedPinAnalog = false;
    bool m_codeSplitIP = false;
    QString m_templateRoot = QStringLiteral(":/srcode");
    const ClockView *m_clock = nullptr;
    bool m_addNecessaryFiles = true;
    QList<DMARequest *> m_dmaAllRequests;
    QList<DMARequest *> m_edmaRequests;   // in use, of the controller "EDMA"
    QList<PinSignalGroup> m_remapList;
    int m_ideType = 0;
    int m_armCompilerType = 0;
    QList<DroppedUserCode> m_droppedUserCode;
    QList<DroppedUserCode> m_droppedSplitCode;   // of the DMA and GPIO split files
    QStringList m_interruptFiles;   // written by WriteIntC / WriteIntH in this run
    QString m_mainFile;             // main.c as written in this run
    QString m_heldMainFile;         // main.c held in memory until FinishMainFile
    int m_mainDroppedAt = 0;        // where main.c's dropped user code goes in m_droppedUserCode
    const FamilyProfile *m_profile = nullptr;
    QString m_currentFile;
    GenerationFailure m_failure;
    QStringList m_writtenFiles;
    QString m_lastStepDetail;   // FailureDetail() of the emitter of the last step run
    QStringList m_diagnostics;
    QStringList m_userNotes;
    QList<QPair<QString, QString>> m_userMessages;
};

// The project lists have a USB flavour for the core layout (none needs none).
bool HasUsbListFlavour(FamilyForm::UsbLayout layout);
// Keeps (body + "\n") or removes the section of a handler; always true.
bool KeepOrRemoveHandlerSection(QString &text, QString handler, bool keep);
// Older name kept as an alias.
bool ReplaceSectionByTag(QString &text, QString tag, bool keep);
// Keeps or removes "[#<ip> periph clock]"; always true.
bool ReplacePeriphClockSection(QString &text, QString ipName, bool used);
// Finds the prototype line "void <handler>(void);" and removes it unless keep; false when absent.
bool RemoveHandlerDeclaration(QString &text, QString handler, bool keep);
// Writes the HEXT define of text with mhz rounded to the nearest hertz; false when the template's
// "((uint32_t)8000000)" define is not there.
bool ReplaceHextValueWith(QString &text, double mhz);
