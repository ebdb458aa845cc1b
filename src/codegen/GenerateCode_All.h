#pragma once

// What every family generator shares: the design lists it is given and the generator-side passes
// that do not differ between families (interrupt files, NVIC section, user labels, HEXT value and
// the queries over the design). Family generators derive from it.

#include "chipdb/DesignRecords.h"
#include "chipdb/ParameterRecords.h"
#include "text/UserCodeMerge.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ClockView;

class GenerateCode_All
{
public:
    explicit GenerateCode_All(int chipKind);
    virtual ~GenerateCode_All() = default;
    GenerateCode_All(const GenerateCode_All &) = delete;
    GenerateCode_All &operator=(const GenerateCode_All &) = delete;

    // Writes the sources below outputPath ("inc" and "src"); false when a step fails. A generator is
    // a plain object fed with copies of the design, so the worker thread may run it. Families put
    // their writers into WriteSourceFiles; Generate then always ends with FinishInterruptFiles, so
    // the interrupt files keep no tag line whatever passes the design's pages called for.
    virtual bool Generate(QString outputPath);
    // Settles, in the interrupt files this generator wrote, every section that no later pass
    // settled: the default SVC and PendSV handlers stay (no RTOS took them), everything else goes.
    // Code in a user region of a removed section is reported as dropped. False when a file cannot be
    // read or written.
    bool FinishInterruptFiles();

    void SetIPList(QList<IpPageRecord> pages) { m_ipPages = pages; }
    // Middleware pages (USB, FreeRTOS, lwIP) in the same record form.
    void SetMidList(QList<IpPageRecord> pages) { m_midPages = pages; }
    void SetPinList(QList<PinConfigRecord *> pins) { m_pinList = pins; }
    void SetNVICList(QList<NVICInterruptInfo *> nvic) { m_nvicList = nvic; }
    void SetPinInfoList(QList<GpioPinDescription *> table) { m_pinTable = table; }
    // Keeps the requests in use (state 2).
    void SetDMARequestList(QList<DMARequest *> requests);
    void SetNVICPriorityGroup(RefParameter group) { m_priorityGroup = group; }
    // HEXT frequency of the clock page in MHz; 0 without a clock page.
    void SetHextClock(double mhz) { m_hextClockMHz = mhz; }
    void SetKeepUserCode(bool keep) { m_keepUserCode = keep; }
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
    QString FamilyName() const;
    // "<file>: <region>" for each region of an old output file whose code had no place in the new
    // file; collected over the run so the caller can tell the user. The code itself is in
    // DroppedUserCodeTexts and in the side file "<file>.usercode" beside each file.
    QStringList DroppedUserCodeRegions() const { return DroppedRegionNames(m_droppedUserCode); }
    QList<DroppedUserCode> DroppedUserCodeTexts() const { return m_droppedUserCode; }

    // ---- interrupt files and NVIC section
    bool WriteIntC(QString srcDir);
    bool WriteIntH(QString incDir);
    bool ReplaceConfigNvicSection(QString &text) const;
    bool FillNvicConfigBody(QString &body) const;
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
    // rtc.c (source folder) and rtc.h (include folder) copied as the templates stand, unless the
    // design leaves the RTC off and AddNecessaryFileFlag is set: then they are deleted.
    bool WriteRtcFiles(QString srcDir, QString incDir);
    // Copies of the lwIP application templates when the lwIP page is used; of the USB application
    // templates when a USB device or host page is used. True when there is nothing to write.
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
    // Groups of the enabled pages, then "DMA" and "GPIO" when in use; DEBUG never counts.
    QStringList GetUsedIpKinds() const;
    // The same, except that the DEBUG page's group counts when its port needs configuration code.
    QStringList GetUsedDriverModuleList() const;
    // Some pin of the design needs GPIO initialisation code.
    bool IsGpioInitNeeded() const;
    // A bank page of the external memory controller ("XMC1", "XMC_NANDFlash", "XMC4") is enabled;
    // the XMC pin function is written only then.
    bool IsAnyXmcBankEnabled() const;

protected:
    // The family's file writers, in their order; the first false ends the run.
    virtual bool WriteSourceFiles(QString incDir, QString srcDir);
    const IpPageRecord *FindPage(const QString &instanceName) const;
    // The named parameter of the SYSTEM page equals value; false without page or parameter.
    bool SystemParamEquals(const QString &name, const QString &value) const;
    QStringList IpKindsSkipping(const QStringList &skipped) const;
    QStringList UsedKinds(bool countDebugPort) const;
    bool IsDebugPortUsed(const IpPageRecord &page) const;
    // The first middleware page of one of the names has a mode selected.
    bool IsMiddlewareUsed(const QStringList &names) const;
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
    QList<DMARequest *> m_dmaRequests;
    RefParameter m_priorityGroup;
    double m_hextClockMHz = 0.0;
    bool m_keepUserCode = true;
    bool m_notUsedPinAnalog = false;
    bool m_codeSplitIP = false;
    QString m_templateRoot = QStringLiteral(":/srcode");
    const ClockView *m_clock = nullptr;
    bool m_addNecessaryFiles = false;
    QList<DroppedUserCode> m_droppedUserCode;
    QStringList m_interruptFiles;   // written by WriteIntC / WriteIntH in this run
};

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
