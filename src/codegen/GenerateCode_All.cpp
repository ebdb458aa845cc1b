#include "codegen/GenerateCode_All.h"
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"

#include "chipdb/TextRules.h"
#include "chipdb/ValueHelpers.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_DEBUG.h"
#include "codegen/GenerateCode_GPIO.h"
#include "codegen/GenerateCode_IP.h"
#include "codegen/GenerateCode_SYSTEM.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "services/FileProblem.h"
#include "services/HeapPages.h"
#include "services/SaveFileWhole.h"
#include "text/TemplateText.h"
#include "text/UserCodeMerge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegExp>
#include <QSet>

#include <cmath>

namespace {

const QStringList &systemExceptions()
{
    static const QStringList names = {
        QStringLiteral("Reset_IRQn"),       QStringLiteral("NonMaskableInt_IRQn"), QStringLiteral("HardFault_IRQn"),
        QStringLiteral("MemoryManagement_IRQn"), QStringLiteral("BusFault_IRQn"), QStringLiteral("UsageFault_IRQn"),
        QStringLiteral("SVCall_IRQn"),      QStringLiteral("DebugMonitor_IRQn"),   QStringLiteral("SysTick_IRQn"),
        QStringLiteral("PendSV_IRQn")};
    return names;
}

// Peripheral handler sections; other handler-like sections (SVC, PendSV) belong to the middleware
// passes that run after the interrupt writer.
const QString kPeripheralHandlerSection = QStringLiteral("\\[#(\\w+_IRQHandler)\\] *\\n");

// What a section of the interrupt files becomes when no pass settled it: the outcome of a design
// without the page that owns it. Without an RTOS the chip's own SVC and PendSV handlers stay and
// SysTick calls no kernel tick; time-base, system include and middleware blocks go.
LeftoverChoice interruptFileLeftover(const QString &tag)
{
    LeftoverChoice choice;
    if (tag == QLatin1String("SVC_Handler")) {
        choice.keep = true;
    } else if (tag == QLatin1String("PendSV_Handler")) {
        choice.keep = true;
        choice.takeBlankLines = true;
    } else if (tag.startsWith(QLatin1String("FreeRTOS_")) || tag.endsWith(QLatin1String("_IRQHandler"))) {
        choice.takeBlankLines = true;
    }
    return choice;
}

} // namespace

GenerateCode_All::GenerateCode_All(int chipKind)
    : m_chipKind(chipKind)
{
}

QStringList GenerateCode_All::RefusedValues() const
{
    QStringList refused;
    for (const PinConfigRecord *pin : m_pinList) {
        if (!pin || pin->signalName.isEmpty())
            continue;
        if (!IsUserLabelText(pin->userLabel))
            refused << tr("%1 label \"%2\": a label is a C name of at most %3 letters, digits and underscores.")
                           .arg(pin->pinName, VisibleText(pin->userLabel))
                           .arg(MaxUserLabelLength);
        else if (!ReservedNameOfUserLabel(pin->userLabel).isEmpty())
            refused << tr("%1 label \"%2\": it gives the name %3, and names beginning with two underscores or with "
                          "an underscore and a capital letter are reserved to the compiler.")
                           .arg(pin->pinName, pin->userLabel, ReservedNameOfUserLabel(pin->userLabel));
    }
    for (const IpPageRecord &page : m_midPages) {
        if (!page.Enabled)
            continue;
        for (const RefParameter &parameter : page.Parameters) {
            if (!IsUsbDescriptorParameter(parameter.Name))
                continue;
            const QString problem = UsbDescriptorProblem(parameter.CurrentValue);
            if (!problem.isEmpty())
                refused << page.InstanceName + QLatin1Char(' ') + parameter.Name + QStringLiteral(": ") + problem;
        }
    }
    // The stack's port runs on the MAC; the project has no MAC set up without its page.
    if (IsMiddlewareUsed({QStringLiteral("LWIP")}) && !IsIpEnabled(QStringLiteral("EMAC")))
        refused << tr("LWIP: it runs on the Ethernet MAC; set up the EMAC page.");
    for (const QString &waiting : WaitingWithoutTimeBase())
        refused << tr("%1: it waits with fb_delay_ms, which the time base of the SYSTEM page gives; choose a "
                      "Timebase Source there.")
                       .arg(waiting);
    return refused;
}

QStringList GenerateCode_All::WaitingWithoutTimeBase() const
{
    const IpPageRecord *system = FindPage(QStringLiteral("SYSTEM"));
    const RefParameter *timeBase = system ? FindParamIn(system->Parameters, QStringLiteral("Time_Base")) : nullptr;
    if (system && system->Enabled && timeBase && !timeBase->CurrentValue.isEmpty()
        && timeBase->CurrentValue != QLatin1String("NONE"))
        return {};
    // The family's USB application and what includes the system header into the configuration
    // source (the amplifiers' self calibration) wait with the delay that only the time base's files
    // define.
    QStringList waiting;
    QString usbApp;
    const bool usbWaits = ReadTemplateText(m_templateRoot, m_chipKind, QStringLiteral("usb_app.c"), &usbApp)
                          && usbApp.contains(QLatin1String("fb_delay_ms"));
    // The pages the USB run reads, as the writer of its files takes them.
    for (const QString &usb : {QStringLiteral("USB_DEVICE"), QStringLiteral("USB_HOST")}) {
        const IpPageRecord *page = FindMidPage(usb, true);
        if (usbWaits && page && page->Enabled)
            waiting << usb;
    }
    if (m_profile)
        for (const DesignCondition &c : m_profile->systemIncludeWhen)
            if (Holds(c) && !waiting.contains(c.arg))
                waiting << c.arg;
    return waiting;
}

bool GenerateCode_All::Generate(QString outputPath)
{
    m_failure = GenerationFailure();
    m_diagnostics.clear();
    m_userNotes.clear();
    m_userMessages.clear();
    if (outputPath.isEmpty())
        return false;
    // Before any folder is made: a family without its writers would leave empty folders behind a
    // run that reports success.
    if (!IsAvailable()) {
        m_failure = {QString(), QStringLiteral("family")};
        m_userMessages.append({tr("Error"), UnavailableText()});
        return false;
    }
    // Checked before anything is written: a run never stops half-way on a value.
    const QStringList refused = RefusedValues();
    if (!refused.isEmpty()) {
        m_failure = {QString(), QStringLiteral("values")};
        m_userMessages.append({tr("Error"), tr("These values cannot go into the generated code; nothing was written:")
                                                + QStringLiteral("\n  ") + refused.join(QStringLiteral("\n  "))});
        return false;
    }
    SettleEmacMiddlewareFlags();
    // The texts of a main.c with megabytes of user code are taken and freed at each run.
    HeapPages::KeepFreedMemory(size_t(64) << 20);
    const ScratchWrites writes(m_scratchOutput);
    // A scratch folder's files need not outlive a crash.
    std::unique_ptr<NewFileFlush> newFiles(m_scratchOutput ? nullptr : new NewFileFlush(outputPath));
    RunWrites run;
    m_writtenFiles.clear();
    QDir dir(outputPath);
    // The message of a folder that cannot be made goes to the user through the window, which shows
    // it on the GUI thread once the run has reported.
    if (!dir.mkpath(QStringLiteral("inc"))) {
        m_failure = {QStringLiteral("inc"), QStringLiteral("folder")};
        if (Form().folderMessages)
            m_userMessages.append({tr("Error"), tr("Creating \"inc\" folder error!")});
        return false;
    }
    if (!dir.mkpath(QStringLiteral("src"))) {
        m_failure = {QStringLiteral("src"), QStringLiteral("folder")};
        if (Form().folderMessages)
            m_userMessages.append({tr("Error"), tr("Creating \"src\" folder error!")});
        return false;
    }
    for (const QPair<QString, QString> &file : qAsConst(m_packFiles)) {
        QFile source(file.second);
        if (!source.open(QIODevice::ReadOnly) || !WriteGeneratedBytes(dir.filePath(file.first), source.readAll())) {
            m_failure = {file.first, QStringLiteral("pack file")};
            return false;
        }
    }
    const bool written = WriteSourceFiles(dir.filePath(QStringLiteral("inc")), dir.filePath(QStringLiteral("src")));
    // Also after a failed writer: the interrupt files and main.c already written must not keep tag
    // lines.
    const bool finished = FinishInterruptFiles();
    const bool mainFinished = FinishMainFile();
    if (written && !finished)
        Checked(false, QStringLiteral("interrupt files"));
    if (written && !mainFinished)
        Checked(false, QStringLiteral("main.c"));
    // Also after a failed step: what it wrote before it stopped reaches the disk, as it would have
    // without the run keeping it back.
    QString notWritten;
    const bool committed = run.Commit(&notWritten);
    if (!committed && !m_failure.IsSet())
        m_failure = {QFileInfo(notWritten).fileName(), QStringLiteral("write"),
                     FileProblem::OfWriting(notWritten).Describe(notWritten)};
    // The new files reach the disk in one step; those that cannot are gone again.
    const bool flushed = !newFiles || newFiles->Flush();
    if (!flushed && !m_failure.IsSet())
        m_failure = {QDir::toNativeSeparators(dir.absolutePath()), QStringLiteral("flush"),
                     FileProblem::OfWriting(dir.absolutePath()).Describe(dir.absolutePath())};
    const QStringList removed = flushed ? QStringList() : newFiles->Removed();
    for (const QString &path : run.Written())
        if (!removed.contains(QDir::cleanPath(QFileInfo(path).absoluteFilePath())))
            m_writtenFiles << dir.relativeFilePath(path);
    return written && finished && mainFinished && committed && flushed;
}

bool GenerateCode_All::FinishInterruptFiles()
{
    bool ok = true;
    for (const QString &path : m_interruptFiles) {
        QString text;
        if (!ReadLatin1File(path, &text)) {
            ok = false;
            continue;
        }
        QStringList removedBodies;
        if (SettleLeftoverSections(text, interruptFileLeftover, &removedBodies) == 0)
            continue;
        // While the side file cannot be written, the file keeps its sections and the code in them.
        if (!KeepUserCodeOf(path, removedBodies, &m_droppedUserCode)) {
            ok = false;
            continue;
        }
        ok = WriteLatin1File(path, text) && ok;
    }
    m_interruptFiles.clear();
    return ok;
}

QString GenerateCode_All::FamilyName() const
{
    return GetFamilyName(m_chipKind);
}

bool GenerateCode_All::IsAvailable() const
{
    return m_profile && !m_profile->writers.isEmpty();
}

QString GenerateCode_All::UnavailableText() const
{
    return tr("Code generation for %1 is not available yet.").arg(FamilyName());
}

namespace {
QList<DMARequest *> InUse(const QList<DMARequest *> &requests)
{
    QList<DMARequest *> used;
    for (DMARequest *r : requests)
        if (r && r->state == DMARequest::InUse)
            used << r;
    return used;
}
} // namespace

void GenerateCode_All::SetDMARequestList(QList<DMARequest *> requests)
{
    m_allDmaRequests = requests;
    m_dmaRequests = InUse(requests);
}

void GenerateCode_All::SetDMAControllerList(QList<QPair<QString, QList<DMARequest *>>> controllers)
{
    m_allDmaRequests.clear();
    m_dmaRequests.clear();
    m_edmaRequests.clear();
    for (const auto &controller : controllers) {
        if (controller.first == QLatin1String("DMA")) {
            m_allDmaRequests << controller.second;
            m_dmaRequests << InUse(controller.second);
        } else if (controller.first == QLatin1String("EDMA")) {
            m_edmaRequests << InUse(controller.second);
        }
    }
}

bool GenerateCode_All::TakesDMAControllerList() const
{
    return Form().KeepsControllerApart(QStringLiteral("EDMA"));
}

const FamilyForm &GenerateCode_All::Form() const
{
    return m_profile ? m_profile->form : FamilyFormOf(m_chipKind);
}

// ---- interrupt files -------------------------------------------------------------------------------

bool KeepOrRemoveHandlerSection(QString &text, QString handler, bool keep)
{
    ReplaceSection(text, handler, keep);
    return true;
}

bool ReplaceSectionByTag(QString &text, QString tag, bool keep)
{
    return KeepOrRemoveHandlerSection(text, tag, keep);
}

bool ReplacePeriphClockSection(QString &text, QString ipName, bool used)
{
    return KeepOrRemoveHandlerSection(text, ipName + QStringLiteral(" periph clock"), used);
}

bool RemoveHandlerDeclaration(QString &text, QString handler, bool keep)
{
    const QString pattern = QStringLiteral(" *void ") + QRegExp::escape(handler)
                            + QStringLiteral("\\(((\\s*\\w+))\\); *\\n");
    if (!FirstMatch(text, pattern, nullptr))
        return false;
    if (!keep)
        ReplaceAllMatches(text, pattern, QString());
    return true;
}

bool GenerateCode_All::WriteFromTemplate(const QString &dir, const QString &suffix,
                                         const std::function<bool(QString &)> &edit, QStringList *written)
{
    const QString file = FamilyName().toLower() + suffix;
    QString text;
    if (!ReadTemplateText(m_templateRoot, m_chipKind, file, &text))
        return false;
    if (!edit(text))
        return false;
    const QString path = dir + QLatin1Char('/') + file;
    if (!WriteGeneratedFile(path, text, m_keepUserCode, &m_droppedUserCode))
        return false;
    if (written && !written->contains(path))
        written->append(path);
    return true;
}

bool GenerateCode_All::WriteIntC(QString srcDir)
{
    return WriteFromTemplate(srcDir, QStringLiteral("_int.c"), [this](QString &text) {
        QStringList fixed;
        for (const NVICInterruptInfo *entry : m_nvicList) {
            if (!entry)
                continue;
            if (entry->keepHandler)
                fixed << entry->handlerName;
            else
                KeepOrRemoveHandlerSection(text, entry->handlerName, entry->enabled);
        }
        // A peripheral handler section that is still marked either belongs to a fixed entry (the
        // handler stays) or to an interrupt this chip does not have (it goes). No tag lines remain.
        QRegExp rx(kPeripheralHandlerSection);
        QStringList left;
        for (int pos = 0; (pos = rx.indexIn(text, pos)) >= 0; pos += rx.matchedLength())
            left << rx.cap(1);
        for (const QString &handler : left)
            ReplaceSection(text, handler, fixed.contains(handler));
        return true;
    }, &m_interruptFiles);
}

bool GenerateCode_All::WriteIntH(QString incDir)
{
    return WriteFromTemplate(incDir, QStringLiteral("_int.h"), [this](QString &text) {
        for (const NVICInterruptInfo *entry : m_nvicList) {
            if (!entry || entry->keepHandler)
                continue;
            if (!RemoveHandlerDeclaration(text, entry->handlerName, entry->enabled))
                return false;
        }
        return true;
    }, &m_interruptFiles);
}

// ---- NVIC section ----------------------------------------------------------------------------------

bool GenerateCode_All::KeepConfigNvicSection(QString &text)
{
    return ReplaceSection(text, QStringLiteral("config nvic"), true);
}

bool GenerateCode_All::ReplaceConfigNvicSection(QString &text) const
{
    return FillSection(text, QStringLiteral("config nvic"), [this](QString &body) {
        if (!FillNvicConfigBody(body))
            return false;
        return RemoveBlankLinesBeforeBrace(body);
    });
}

bool GenerateCode_All::FillNvicConfigBody(QString &body) const
{
    const QString groupPattern = QStringLiteral("nvic_priority_group_config\\(((\\s*\\w+))\\);");
    if (ReplaceAllMatches(body, groupPattern,
                          QStringLiteral("nvic_priority_group_config(") + m_priorityGroup.CurrentValue
                              + QStringLiteral(");")) == 0)
        return false;
    RewriteNvicLines(body);
    return true;
}

void GenerateCode_All::RewriteNvicLines(QString &body) const
{
    for (const NVICInterruptInfo *entry : m_nvicList) {
        if (!entry || !systemExceptions().contains(entry->irqName.trimmed()))
            continue;
        const QString irq = entry->irqName;
        const QString pattern = QStringLiteral("( *)NVIC_SetPriority\\(") + QRegExp::escape(irq)
                                + QStringLiteral(",\\s*NVIC_EncodePriority\\(NVIC_GetPriorityGrouping\\(\\),\\s*\\w+,\\s*\\w+\\)"
                                                 "\\); *\\n");
        // Every match takes the text made from the first one.
        QStringList caps;
        if (!FirstMatch(body, pattern, &caps))
            continue;
        ReplaceAllMatches(body, pattern,
                          !entry->enabled ? QString()
                                          : caps.value(1) + QStringLiteral("NVIC_SetPriority(") + irq
                                                + QStringLiteral(", NVIC_EncodePriority(NVIC_GetPriorityGrouping(), ")
                                                + QString::number(entry->preemptionPriority) + QStringLiteral(", ")
                                                + QString::number(entry->subPriority) + QStringLiteral("));\n"));
    }

    for (const NVICInterruptInfo *entry : m_nvicList) {
        if (!entry)
            continue;
        const QString irq = entry->irqName;
        const QString pattern = QStringLiteral("( *)nvic_irq_enable\\((") + QRegExp::escape(irq)
                                + QStringLiteral(",\\s*\\w+,\\s*\\w+)\\); *\\n");
        const bool unchangedFixed = entry->keepHandler && entry->preemptionPriority == entry->preemptionDefault
                                    && entry->subPriority == entry->subDefault;
        QStringList caps;
        if (!FirstMatch(body, pattern, &caps))
            continue;
        ReplaceAllMatches(body, pattern,
                          !entry->enabled || unchangedFixed
                              ? QString()
                              : caps.value(1) + QStringLiteral("nvic_irq_enable(") + irq + QStringLiteral(", ")
                                    + QString::number(entry->preemptionPriority) + QStringLiteral(", ")
                                    + QString::number(entry->subPriority) + QStringLiteral(");\n"));
    }
}

// ---- user labels -----------------------------------------------------------------------------------

QString GenerateCode_All::GetPinDefine(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::GPIO_Pin);
}

QString GenerateCode_All::GetPinPort(QString pinName) const
{
    return PinTableFieldIn(m_pinTable, pinName, &GpioPinDescription::GPIO_x);
}

void GenerateCode_All::MakePinLabelsUnique()
{
    // The labels typed on signalled pins: a suffix must not make one of them (PA0 "LED", PC1
    // "LED_B5", PB5 "LED" would define LED_B5_PIN twice, PC1's code taking PB5's pin).
    QSet<QString> typed;
    for (const PinConfigRecord *pin : m_pinList) {
        if (pin && !pin->signalName.isEmpty() && !pin->userLabel.isEmpty())
            typed.insert(pin->userLabel);
    }
    QSet<QString> taken;
    for (PinConfigRecord *pin : m_pinList) {
        if (!pin)
            continue;
        // A pin without a signal keeps whatever it had and is no earlier pin of a pair.
        if (pin->signalName.isEmpty())
            continue;
        if (pin->userLabel.isEmpty()) {
            pin->codeLabel.clear();
            continue;
        }
        // Compared with the labels already given out, not only the typed ones: a pin typed "LED_B5"
        // after LED on PA0 and PB5 would otherwise define LED_B5_PIN twice.
        QString label = pin->userLabel;
        if (taken.contains(label)) {
            const QString port = GetPinPort(pin->pinName);
            const QString define = GetPinDefine(pin->pinName);
            label += QLatin1Char('_') + port.right(1) + define.mid(define.lastIndexOf(QLatin1Char('_')) + 1);
            const QString suffixed = label;
            for (int n = 2; taken.contains(label) || typed.contains(label); ++n)
                label = suffixed + QLatin1Char('_') + QString::number(n);
        }
        pin->codeLabel = label;
        taken.insert(label);
    }
}

bool GenerateCode_All::HasUserLabels() const
{
    for (const PinConfigRecord *pin : m_pinList) {
        if (pin && !pin->userLabel.isEmpty())
            return true;
    }
    return false;
}

QString GenerateCode_All::BuildUserLabelDefines() const
{
    QString defines;
    for (const PinConfigRecord *pin : m_pinList) {
        if (!pin || pin->signalName.isEmpty() || pin->userLabel.isEmpty())
            continue;
        defines += QStringLiteral("#define ") + pin->codeLabel + QStringLiteral("_PIN    ")
                   + GetPinDefine(pin->pinName) + QLatin1Char('\n');
        defines += QStringLiteral("#define ") + pin->codeLabel + QStringLiteral("_GPIO_PORT    ")
                   + GetPinPort(pin->pinName) + QLatin1Char('\n');
    }
    return defines + QLatin1Char('\n');
}

bool GenerateCode_All::ReplaceUserLabelSection(QString &text) const
{
    const QString tag = QStringLiteral("user_label");
    QString body;
    if (!SectionBody(text, tag, &body))
        return false;
    if (!HasUserLabels())
        return ReplaceSection(text, tag, false);
    return ReplaceSectionWith(text, tag, body + BuildUserLabelDefines());
}

// ---- HEXT value -----------------------------------------------------------------------------------

Q_LOGGING_CATEGORY(lcHextValue, "forge.codegen.hext")

bool ReplaceHextValueWith(QString &text, double mhz)
{
    const QString pattern = QStringLiteral("(#define\\s*HEXT_VALUE\\s*)(\\(\\(uint32_t\\)8000000\\))");
    QStringList caps;
    if (!FirstMatch(text, pattern, &caps))
        return false;
    qCDebug(lcHextValue) << caps.value(0) << caps.value(1);
    if (!std::isfinite(mhz))
        mhz = 0.0;
    // One hertz resolution, rounded: truncating 4.000004 MHz would give 4000003.
    const double fixed = QString::number(mhz, 'f', 6).toDouble();
    const qint64 hertz = qRound64(fixed * 1000.0 * 1000.0);
    ReplaceAllMatches(text, QRegExp(pattern), [&](const QStringList &c) {
        return c.value(1) + QStringLiteral("((uint32_t)") + QString::number(hertz) + QLatin1Char(')');
    });
    return true;
}

bool GenerateCode_All::ReplaceHextValue(QString &text) const
{
    // The run's clock copy answers as the clock page would; no clock page gives 0.
    return ReplaceHextValueWith(text, m_clock ? m_clock->Model().hext : 0.0);
}

// ---- SYSTEM, RTC and middleware files ---------------------------------------------------------------

bool GenerateCode_All::GenerateSystemFiles(QString incDir, QString srcDir)
{
    for (const IpPageRecord &page : m_ipPages) {
        if (page.InstanceName != QLatin1String("SYSTEM"))
            continue;
        GenerateCode_SYSTEM system(m_chipKind, page.InstanceName);
        system.SetFamilyForm(Form());
        // Without tables of its own the family would keep another family's handler sections.
        if (!system.HasTimeBaseTables())
            return Checked(false, QStringLiteral("SYSTEM time base of ") + FamilyName());
        system.SetEnabled(page.Enabled);
        system.SetParamList(page.Parameters);
        system.SetNVICList(m_nvicList);
        system.SetPLLConfig(m_clock);
        system.SetPinList(m_pinList);
        system.SetPinInfoList(m_pinTable);
        if (UsesRemapList())
            system.SetRemapList(m_remapList);
        system.SetKeepUserCode(m_keepUserCode);
        system.SetTemplateRoot(m_templateRoot);
        const bool ok = system.EmitSystemFunction(incDir, srcDir);
        m_droppedUserCode += system.DroppedUserCodeTexts();
        if (!ok)
            return Checked(false, QStringLiteral("SYSTEM ") + system.FailedStep());
    }
    return true;
}

bool GenerateCode_All::WriteRtcFiles(QString srcDir, QString incDir)
{
    const IpPageRecord *rtc = FindPage(QStringLiteral("RTC"));
    if (!(rtc && rtc->Enabled) && m_addNecessaryFiles) {
        // A file that stays (held open, or not a file) does no harm to the build: the run goes on.
        for (const QString &path : {srcDir + QStringLiteral("/rtc.c"), incDir + QStringLiteral("/rtc.h")})
            RemoveGeneratedFile(path);
        return true;
    }
    // Plain copies: these files carry no user-code regions.
    return CopyTemplateFiles(m_templateRoot, m_chipKind,
                             {{QStringLiteral("rtc.c"), srcDir}, {QStringLiteral("rtc.h"), incDir}}, false,
                             nullptr);
}

bool GenerateCode_All::IsMiddlewareUsed(const QStringList &names) const
{
    for (const IpPageRecord &page : m_midPages) {
        if (names.contains(page.InstanceName) && page.Enabled)
            return true;
    }
    return false;
}

bool GenerateCode_All::IsLwipUnderKernel() const
{
    if (!IsMiddlewareUsed({QStringLiteral("FREERTOS")}))
        return false;
    for (const IpPageRecord &page : m_midPages)
        if (page.InstanceName == QLatin1String("LWIP") && page.Enabled)
            for (const RefParameter &p : page.Parameters)
                if (p.Name == QLatin1String("NO_SYS"))
                    return p.CurrentValue == QLatin1String("0");
    return false;
}

void GenerateCode_All::SettleEmacMiddlewareFlags()
{
    // Under the kernel the first task starts the MAC: main.c must not start it too. Polled, main.c
    // starts it whether the kernel runs or not.
    const QList<QPair<QString, bool>> flags = {
        {QStringLiteral("LWIP_Enable"), IsMiddlewareUsed({QStringLiteral("LWIP")})},
        {QStringLiteral("FREERTOS_MID_ENABLE"), IsLwipUnderKernel()}};
    for (IpPageRecord &page : m_ipPages) {
        if (page.InstanceName != QLatin1String("EMAC"))
            continue;
        for (const auto &flag : flags) {
            const QString value = flag.second ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            bool found = false;
            for (RefParameter &p : page.Parameters)
                if (p.Name == flag.first) {
                    p.CurrentValue = value;
                    found = true;
                }
            if (!found) {
                RefParameter p;
                p.Name = flag.first;
                p.CurrentValue = value;
                page.Parameters << p;
            }
        }
    }
}

bool GenerateCode_All::WriteLwipFiles(QString incDir, QString srcDir)
{
    if (!IsMiddlewareUsed({QStringLiteral("LWIP")}))
        return true;
    // An earlier run moved sys_arch.h into the port folder: its user code comes back from there.
    if (!GenerateCode_LWIP::RestoreSysArchHeader(incDir))
        return false;
    return CopyTemplateFiles(m_templateRoot, m_chipKind,
                             {{QStringLiteral("ethernetif.c"), srcDir}, {QStringLiteral("ethernetif.h"), incDir},
                              {QStringLiteral("lwipopts.h"), incDir}, {QStringLiteral("fb_lwip.c"), srcDir},
                              {QStringLiteral("fb_lwip.h"), incDir}, {QStringLiteral("sys_arch.c"), srcDir},
                              {QStringLiteral("sys_arch.h"), incDir}},
                             m_keepUserCode, &m_droppedUserCode);
}

bool GenerateCode_All::WriteUsbAppFiles(QString incDir, QString srcDir)
{
    // The pages the USB run reads (the last of each name): copies it would not fill kept their tags.
    const IpPageRecord *device = FindMidPage(QStringLiteral("USB_DEVICE"), true);
    const IpPageRecord *host = FindMidPage(QStringLiteral("USB_HOST"), true);
    if (!(device && device->Enabled) && !(host && host->Enabled))
        return true;
    return CopyTemplateFiles(m_templateRoot, m_chipKind,
                             {{QStringLiteral("usb_conf.h"), incDir}, {QStringLiteral("usb_app.h"), incDir},
                              {QStringLiteral("usb_app.c"), srcDir}},
                             m_keepUserCode, &m_droppedUserCode);
}

// ---- queries ---------------------------------------------------------------------------------------

const IpPageRecord *GenerateCode_All::FindPage(const QString &instanceName) const
{
    for (const IpPageRecord &page : m_ipPages) {
        if (page.InstanceName == instanceName)
            return &page;
    }
    return nullptr;
}

bool GenerateCode_All::IsIpEnabled(QString instanceName) const
{
    const IpPageRecord *page = FindPage(instanceName);
    return page && page->Enabled;
}

bool GenerateCode_All::IsPeripheralUsed(QString ipName) const
{
    if (ipName == QLatin1String("IOMUX"))
        return true;
    if (ipName == QLatin1String("DEBUG")) {
        // The page's enabled flag plays no part: its port choice decides.
        const IpPageRecord *page = FindPage(ipName);
        return page && IsDebugPortUsed(*page);
    }
    return IsIpEnabled(ipName);
}

bool GenerateCode_All::IsDebugPortUsed(const IpPageRecord &page) const
{
    GenerateCode_DEBUG debug(m_chipKind, page.InstanceName);
    debug.SetFamilyForm(Form());
    debug.SetEnabled(page.Enabled);
    debug.SetParamList(page.Parameters);
    return debug.IsDebugUsed();
}

bool GenerateCode_All::SystemParamEquals(const QString &name, const QString &value) const
{
    const IpPageRecord *page = FindPage(QStringLiteral("SYSTEM"));
    const RefParameter *param = page ? FindParamIn(page->Parameters, name) : nullptr;
    return param && param->CurrentValue == value;
}

bool GenerateCode_All::IsTimeBaseSource(QString source) const
{
    return SystemParamEquals(QStringLiteral("Time_Base"), source);
}

bool GenerateCode_All::IsUartPrintfPort(QString instanceName) const
{
    return SystemParamEquals(QStringLiteral("UART_Printf"), instanceName);
}

bool GenerateCode_All::IsDmaControllerUsed(QString controller) const
{
    // The requests of "DMA", then those of "EDMA" kept apart; names compare in upper case.
    for (const QList<DMARequest *> *requests : {&m_dmaRequests, &m_edmaRequests}) {
        for (const DMARequest *r : *requests) {
            if (r && r->controller.toUpper() == controller.toUpper())
                return true;
        }
    }
    return false;
}

QStringList GenerateCode_All::IpKindsSkipping(const QStringList &skipped) const
{
    QStringList kinds;
    for (const IpPageRecord &page : m_ipPages) {
        if (skipped.contains(page.InstanceName) || kinds.contains(page.GroupName))
            continue;
        kinds << page.GroupName;
    }
    // The controllers' and the pins' groups, whose emitters write their own files.
    kinds << Form().dmaControllers << QStringLiteral("GPIO");
    return kinds;
}

QStringList GenerateCode_All::GetIpKinds() const
{
    return IpKindsSkipping({QStringLiteral("CRM"), QStringLiteral("DEBUG"), QStringLiteral("SYSTEM")});
}

QStringList GenerateCode_All::GetSplitIpNamesWithDebug() const
{
    return IpKindsSkipping({QStringLiteral("CRM"), QStringLiteral("SYSTEM")});
}

bool GenerateCode_All::IsGpioInitNeeded() const
{
    GenerateCode_GPIO gpio(m_chipKind, QStringLiteral("GPIO"));
    gpio.SetFamilyForm(Form());
    gpio.SetPinList(m_pinList);
    gpio.SetPinInfoList(m_pinTable);
    gpio.SetNotUsedPinAnalog(m_notUsedPinAnalog);
    return gpio.IsGpioInitNeeded();
}

QStringList GenerateCode_All::UsedKinds(bool countDebugPort) const
{
    QStringList kinds;
    for (const IpPageRecord &page : m_ipPages) {
        const QString &name = page.InstanceName;
        if (name == QLatin1String("CRM") || name == QLatin1String("SYSTEM"))
            continue;
        const bool used = name == QLatin1String("DEBUG") ? IsDebugPageInUse(page, countDebugPort) : page.Enabled;
        if (used && !kinds.contains(page.GroupName))
            kinds << page.GroupName;
    }
    for (const QString &controller : Form().dmaControllers)
        if (!(controller == QLatin1String("EDMA") ? m_edmaRequests : m_dmaRequests).isEmpty())
            kinds << controller;
    if (IsGpioInitNeeded())
        kinds << QStringLiteral("GPIO");
    return kinds;
}

bool GenerateCode_All::IsDebugPageInUse(const IpPageRecord &page, bool countDebugPort) const
{
    if (m_profile && !m_profile->debugInUseWhen.isEmpty())
        return AnyHolds(m_profile->debugInUseWhen);
    return countDebugPort && IsDebugPortUsed(page);
}

QStringList GenerateCode_All::GetUsedIpKinds() const
{
    return UsedKinds(false);
}

QStringList GenerateCode_All::GetUsedDriverModuleList() const
{
    return UsedKinds(true);
}

bool GenerateCode_All::IsAnyXmcBankEnabled() const
{
    // The bank kinds of every family's database pages.
    static const QStringList banks = {QStringLiteral("XMC1"),          QStringLiteral("XMC2"),
                                      QStringLiteral("XMC3"),          QStringLiteral("XMC4"),
                                      QStringLiteral("XMC_NANDFlash"), QStringLiteral("XMC_NANDFlash1"),
                                      QStringLiteral("XMC_NANDFlash2"), QStringLiteral("XMC_PCCard"),
                                      QStringLiteral("XMC_SDRAM1"),    QStringLiteral("XMC_SDRAM2")};
    for (const IpPageRecord &page : m_ipPages) {
        if (page.Enabled && banks.contains(page.Name))
            return true;
    }
    return false;
}
