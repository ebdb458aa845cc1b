// The file writers, walks and dispatch of the generator base: what a family profile drives.
#include "codegen/GenerateCode_All.h"

#include "clock/ClockView.h"
#include "codegen/GenerateCode_ClockAware.h"
#include "codegen/GenerateCode_DMA.h"
#include "codegen/GenerateCode_GPIO.h"
#include "codegen/GenerateCode_XMC.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/freertos/GenerateCode_FREERTOS.h"
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"
#include "codegen/middleware/GenerateCode_USB.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Sets the value of the list's parameter of that name; a list without one is left as it is.
void SetParamValue(QList<RefParameter> &params, const QString &name, const QString &value)
{
    // There is no break, so every entry of that name is changed. Callers pass their own copy of a
    // page's parameters, which keeps the design's page as the user set it.
    for (RefParameter &p : params)
        if (p.Name == name)
            p.CurrentValue = value;
}

// Shared by the two peripheral clock passes; both fail when the text lacks this section.
const QString kPeriphClock = QStringLiteral("config periph clock");

// Sections of main.c that the SYSTEM and middleware steps settle after the main.c writer; left for
// an absent page, they go without a word.
const QStringList &laterMainSections()
{
    // FinishMainFile passes this list to SettleLeftovers. A section of main.c that is still open
    // at the end and is not named here is reported as a diagnostic.
    static const QStringList tags = {
        QStringLiteral("fb_system_include"), QStringLiteral("config timebase"),  QStringLiteral("systick_interrupt"),
        QStringLiteral("usb_app_include"),   QStringLiteral("usb_app_init"),     QStringLiteral("usb_app_task"),
        QStringLiteral("freertos_include"),  QStringLiteral("freertos_app_init"), QStringLiteral("lwip_app_include"),
        QStringLiteral("lwip_app_init"),     QStringLiteral("lwip_app_task")};
    return tags;
}

QString writerName(GeneratorWriter writer)
{
    // These names reach the failure record through Checked. Without a default label a compiler can
    // warn about an enumerator that has no name yet.
    switch (writer) {
    case GeneratorWriter::Rtc: return QStringLiteral("WriteRtcFiles");
    case GeneratorWriter::FbConfigC: return QStringLiteral("WriteFbConfigC");
    case GeneratorWriter::FbConfigH: return QStringLiteral("WriteFbConfigH");
    case GeneratorWriter::MainC: return QStringLiteral("WriteMainC");
    case GeneratorWriter::IntH: return QStringLiteral("WriteIntH");
    case GeneratorWriter::IntC: return QStringLiteral("WriteIntC");
    case GeneratorWriter::ConfH: return QStringLiteral("WriteConfH");
    case GeneratorWriter::System: return QStringLiteral("GenerateSystemFiles");
    case GeneratorWriter::Middleware: return QStringLiteral("WriteMiddlewareFiles");
    }
    return QString();
}

} // namespace

// ---- writer order ---------------------------------------------------------------------------------------

bool GenerateCode_All::WriteSourceFiles(QString incDir, QString srcDir)
{
    // No profile means nothing to write, which counts as success.
    if (!m_profile)
        return true;
    const QString prefix = FilePrefix();
    // The profile's order is the order of work. It matters because later steps edit main.c after
    // its writer has run. The first writer that fails ends the run, and nothing here undoes the
    // earlier ones.
    for (GeneratorWriter writer : m_profile->writers) {
        bool ok = false;
        switch (writer) {
        // The cases that set m_currentFile do so for writers that are not seen to set it
        // themselves; the others name their file as they start. Checked copies that name into the
        // failure, so a stale one would blame the wrong file.
        case GeneratorWriter::Rtc:
            m_currentFile = QStringLiteral("rtc.c");
            ok = WriteRtcFiles(srcDir, incDir);
            break;
        case GeneratorWriter::FbConfigC: ok = WriteFbConfigC(srcDir); break;
        case GeneratorWriter::FbConfigH: ok = WriteFbConfigH(incDir); break;
        case GeneratorWriter::MainC: ok = WriteMainC(srcDir); break;
        case GeneratorWriter::IntH:
            m_currentFile = prefix + QStringLiteral("_int.h");
            ok = WriteIntH(incDir);
            break;
        case GeneratorWriter::IntC:
            m_currentFile = prefix + QStringLiteral("_int.c");
            ok = WriteIntC(srcDir);
            break;
        case GeneratorWriter::ConfH: ok = WriteConfH(incDir); break;
        case GeneratorWriter::System:
            m_currentFile = QStringLiteral("fb_system.c");
            ok = GenerateSystemFiles(incDir, srcDir);
            break;
        case GeneratorWriter::Middleware: ok = WriteMiddlewareFiles(incDir, srcDir); break;
        }
        if (!Checked(ok, writerName(writer)))
            return false;
    }
    return true;
}

// RunGpioPass makes the same test of the form to choose between its two configuration entries.
bool GenerateCode_All::UsesRemapList() const
{
    return m_profile && m_profile->form.RoutesByRemapGroups();
}

bool GenerateCode_All::Checked(bool ok, const QString &step)
{
    // The first failure is kept. Callers check again on the way out, so a pass that fails inside
    // WriteFbConfigC is recorded under the pass's name, and the later "WriteFbConfigC" from
    // WriteSourceFiles changes nothing. The innermost, most exact step is therefore the one
    // reported.
    if (!ok && !m_failure.IsSet())
        m_failure = {m_currentFile, step};
    return ok;
}

void GenerateCode_All::SettleLeftovers(QString &text, const QString &file, const QStringList &expected)
{
    // Runs after the passes, which still need their tags. The answer for a leftover section is the
    // same whether it was expected or not; the expected list only silences the diagnostic, which
    // reads like "main.c: [#some_tag]".
    SettleLeftoverSections(text, [&](const QString &tag) {
        if (!expected.contains(tag))
            m_diagnostics << file + QStringLiteral(": [#") + tag + QLatin1Char(']');
        LeftoverChoice choice;
        choice.takeBlankLines = true;
        return choice;
    });
}

bool GenerateCode_All::ReleaseMainFile()
{
    // Nothing held is a success, so this can be called on any path, also twice.
    if (m_heldMainFile.isEmpty())
        return true;
    const QString path = m_heldMainFile;
    // Cleared before the release, so that a second call does not release the same file again, even
    // after a failure.
    m_heldMainFile.clear();
    // The main file's dropped code stands where its writer would have put it.
    QList<DroppedUserCode> lost;
    const bool released = ReleaseHeldFile(path, &lost);
    // Later writers may have added entries since WriteMainC noted its place. With the place 2,
    // five entries in the list and two lost regions, the regions go to 2 and 3, and the former
    // entries 2 to 4 move to 4 to 6. qMin keeps the index within a list that is shorter than the
    // noted place.
    for (int i = 0; i < lost.size(); ++i)
        m_droppedUserCode.insert(qMin(m_mainDroppedAt + i, m_droppedUserCode.size()), lost.at(i));
    return released;
}

bool GenerateCode_All::FinishMainFile()
{
    // An empty path means that WriteMainC did not get as far as a written main.c. There is nothing
    // to settle then, but a file already held must still be let go.
    if (m_mainFile.isEmpty())
        return ReleaseMainFile();
    const QString path = m_mainFile;
    m_mainFile.clear();
    m_currentFile = QStringLiteral("main.c");
    // The last edit of main.c. It has to come before the release, because the held text is written
    // out there.
    const bool settled = UpdateFileInPlace(path, [this](QString &text) {
        SettleLeftovers(text, QStringLiteral("main.c"), laterMainSections());
        RemoveBlankLinesBeforeBrace(text);
        return true;
    });
    // The release stands first, so it runs even when settling failed; the other way round, &&
    // would skip it and leave the file held.
    return ReleaseMainFile() && settled;
}

// ---- writer passes -------------------------------------------------------------------------------------------

namespace {

using PassRun = std::function<bool(GenerateCode_All &, const QString &dir, QString &text)>;

} // namespace

// Maps a pass name, as the profile's rows spell it, to a function of one common signature. Passes
// that write no file of their own ignore the directory.
struct GenerateCode_All::PassRegistry {
    QHash<QString, PassRun> runs;
};

const GenerateCode_All::PassRegistry &GenerateCode_All::Passes()
{
    using G = GenerateCode_All;
    static const PassRegistry registry = {{
        {QStringLiteral("GenerateFbConfigCIPs"), [](G &g, const QString &, QString &t) { return g.GenerateFbConfigCIPs(t); }},
        {QStringLiteral("WriteFbInstanceC"), [](G &g, const QString &dir, QString &t) { return g.WriteFbInstanceC(dir, t); }},
        {QStringLiteral("GenerateFbConfigHIPs"), [](G &g, const QString &, QString &t) { return g.GenerateFbConfigHIPs(t); }},
        {QStringLiteral("WriteFbInstanceH"), [](G &g, const QString &dir, QString &t) { return g.WriteFbInstanceH(dir, t); }},
        {QStringLiteral("GenerateMainCIPs"), [](G &g, const QString &, QString &t) { return g.GenerateMainCIPs(t); }},
        {QStringLiteral("GenerateXmcFunction"), [](G &g, const QString &, QString &t) { return g.GenerateXmcFunction(t); }},
        {QStringLiteral("KeepXmcGpioFunction"), [](G &g, const QString &, QString &t) { return g.KeepXmcGpioFunction(t); }},
        {QStringLiteral("ReplaceConfigPeriphClockSection"),
         [](G &g, const QString &, QString &t) { return g.ReplaceConfigPeriphClockSection(t); }},
        {QStringLiteral("KeepConfigPeriphClockSection"),
         [](G &g, const QString &, QString &t) { return g.KeepConfigPeriphClockSection(t); }},
        // The family templates enable every interrupt of the family.
        {QStringLiteral("ReplaceConfigNvicSection"), [](G &g, const QString &, QString &t) { return g.ReplaceFamilyNvicSection(t); }},
        {QStringLiteral("KeepConfigNvicSection"), [](G &, const QString &, QString &t) { return G::KeepConfigNvicSection(t); }},
        // The priority form: no group line; the section goes everywhere when no interrupt needs setting up.
        {QStringLiteral("ReplaceConfigNvicPriorities"), [](G &g, const QString &, QString &t) { return g.ReplaceConfigNvicPriorities(t); }},
        {QStringLiteral("KeepConfigNvicPriorities"), [](G &g, const QString &, QString &t) { return g.KeepConfigNvicPriorities(t); }},
        {QStringLiteral("GenerateDmaChannelInit"), [](G &g, const QString &dir, QString &t) { return g.GenerateDmaChannelInit(dir, t); }},
        {QStringLiteral("GenerateDmaChannelDefines"),
         [](G &g, const QString &dir, QString &t) { return g.GenerateDmaChannelDefines(dir, t); }},
        {QStringLiteral("GenerateDmaMainChannels"), [](G &g, const QString &, QString &t) { return g.GenerateDmaMainChannels(t); }},
        {QStringLiteral("GenerateClockConfig"), [](G &g, const QString &, QString &t) { return g.GenerateClockConfig(t); }},
        {QStringLiteral("GenerateClkoutFunction"), [](G &g, const QString &, QString &t) { return g.GenerateClkoutFunction(t); }},
        {QStringLiteral("GenerateGpioFunction"), [](G &g, const QString &dir, QString &t) { return g.GenerateGpioFunction(dir, t); }},
        {QStringLiteral("GenerateGpioHeaderFunction"),
         [](G &g, const QString &dir, QString &t) { return g.GenerateGpioHeaderFunction(dir, t); }},
        {QStringLiteral("KeepGpioFunction"), [](G &g, const QString &, QString &t) { return g.KeepGpioFunction(t); }},
        {QStringLiteral("ReplaceUserLabelSection"), [](G &g, const QString &, QString &t) { return g.ReplaceUserLabelSection(t); }},
        {QStringLiteral("ReplaceSplitIncludeSection"),
         [](G &g, const QString &, QString &t) { return g.ReplaceSplitIncludeSection(t); }},
        {QStringLiteral("ReplaceFbSystemIncludeSection"),
         [](G &g, const QString &, QString &t) { return g.ReplaceFbSystemIncludeSection(t); }},
        {QStringLiteral("ReplaceHextValue"), [](G &g, const QString &, QString &t) { return g.ReplaceHextValue(t); }},
        // Only where the project takes just the modules it needs.
        {QStringLiteral("DisableUnusedModuleDefines"),
         [](G &g, const QString &, QString &t) { return !g.m_addNecessaryFiles || g.DisableUnusedModuleDefines(t); }},
    }};
    // A second static table adds the passes that come from the profile's steps. Each function
    // captures its name by value, since the loop variable is gone when the pass runs. Both tables
    // are built once, at the first call, and the returned reference stays valid.
    static const PassRegistry withSteps = [] {
        PassRegistry all = registry;
        for (const QString &name : DesignStepPassNames())
            all.runs.insert(name, [name](G &g, const QString &dir, QString &t) { return g.RunDesignStep(name, dir, t); });
        return all;
    }();
    return withSteps;
}

QStringList GenerateCode_All::WriterPassNames()
{
    // The names come from a QHash and so have no fixed order.
    return Passes().runs.keys();
}

// Each name does double duty: it is the pass name in a writer's rows and the key of the step in
// the profile. One that is listed here but has no step in the profile fails when a row asks for
// it.
QStringList GenerateCode_All::DesignStepPassNames()
{
    // The EDMA stream functions (source), defines (header) and main.c calls, beside the DMA passes;
    // the DMA channel functions, defines and main.c calls of a family's own DMA step.
    return {QStringLiteral("GenerateEdmaStreamInit"), QStringLiteral("GenerateEdmaStreamDefines"),
            QStringLiteral("GenerateEdmaMainStreamInit"), QStringLiteral("GenerateDmaFunction"),
            QStringLiteral("GenerateDmaHeaderFunction"), QStringLiteral("GenerateDmaMainCalls")};
}

bool GenerateCode_All::RunDesignStep(const QString &stepName, const QString &dir, QString &text)
{
    // A row that asks for a step the profile lacks is a failure, not a pass to skip.
    if (!m_profile || !m_profile->steps.contains(stepName))
        return false;
    const DispatchStep &step = m_profile->steps[stepName];
    // One flag settles the instance name and which of the two request lists is used.
    const bool edma = step.lists & HandEdma;
    std::unique_ptr<GenerateCode_IP> emitter = step.create(m_chipKind, edma ? QStringLiteral("EDMA") : QStringLiteral("DMA"));
    emitter->SetFamilyForm(m_profile->form);
    const QList<DMARequest *> &requests = edma ? m_edmaRequests : m_dmaRequests;
    // No page stands behind this step: it counts as enabled when its controller has at least one
    // request. With none, the entry still runs, on a disabled emitter.
    emitter->SetEnabled(!requests.isEmpty());
    // Both kinds of request go through the same setter; the emitter sees only the list chosen
    // above.
    if (step.lists & (HandDma | HandEdma))
        emitter->SetDMAList(requests);
    if (step.lists & HandNvic)
        emitter->SetNVICList(m_nvicList);
    if (step.lists & HandPins)
        emitter->SetPinList(m_pinList);
    // A design-wide step's parameters are the converters' common page's: its mode says where a
    // converter's request reads.
    if (step.lists & HandParams)
        for (const IpPageRecord &page : m_ipPages)
            if (page.InstanceName == QLatin1String("ADC-Common")) {
                emitter->SetParamList(page.Parameters);
                break;
            }
    emitter->SetCodeSplitIP(m_codeSplitIP);
    emitter->SetKeepUserCode(m_keepUserCode);
    emitter->SetStepOutput(dir, m_templateRoot);
    const bool ok = step.entry(*emitter, text);
    // Collected before the result is looked at, so user code dropped by a step that then failed is
    // still reported.
    m_droppedSplitCode += emitter->StepDroppedCode();
    // What the step names of its failure (the channel it stopped at) goes beside the pass's name.
    if (!ok && !emitter->FailureDetail().isEmpty())
        Checked(false, stepName + QStringLiteral(" (") + emitter->FailureDetail() + QLatin1Char(')'));
    // RunWriterPasses checks this result again under the plain pass name. The entry with the
    // detail was made first, so that one stays.
    return ok;
}

bool GenerateCode_All::RunWriterPasses(const QList<WriterPassRow> &rows, const QString &dir, QString &text)
{
    for (const WriterPassRow &row : rows) {
        // Rows marked Unsplit or Split are passed over in the other mode; a row with any other
        // mode runs in both.
        if ((row.mode == WriterPassRow::Unsplit && m_codeSplitIP) || (row.mode == WriterPassRow::Split && !m_codeSplitIP))
            continue;
        const auto run = Passes().runs.constFind(row.pass);
        // The end test comes first, so an unknown pass name is not called but fails the writer
        // under that name. The passes share one text, each working on what the one before left,
        // and the first failure stops the rest.
        if (!Checked(run != Passes().runs.constEnd() && (*run)(*this, dir, text), row.pass))
            return false;
    }
    return true;
}

// ---- configuration source and header ----------------------------------------------------------------------

bool GenerateCode_All::WriteFbConfigC(QString srcDir)
{
    const QString file = FilePrefix() + QStringLiteral("_fb_config.c");
    m_currentFile = file;
    QString text;
    // Either half records its own failure, and a template that cannot be read keeps the passes
    // from running. Without a profile there are no passes, and the template's sections are left to
    // SettleLeftovers.
    if (!Checked(ReadTemplateText(m_templateRoot, m_chipKind, file, &text), QStringLiteral("template"))
        || !RunWriterPasses(m_profile ? m_profile->passes.source : QList<WriterPassRow>(), srcDir, text))
        return false;
    SettleLeftovers(text, file);
    return Checked(WriteGeneratedFile(srcDir + QLatin1Char('/') + file, text, m_keepUserCode, &m_droppedUserCode),
                   QStringLiteral("write"));
}

bool GenerateCode_All::WriteFbConfigH(QString incDir)
{
    const QString file = FilePrefix() + QStringLiteral("_fb_config.h");
    m_currentFile = file;
    const QString path = incDir + QLatin1Char('/') + file;
    QString text;
    if (!Checked(ReadTemplateText(m_templateRoot, m_chipKind, file, &text), QStringLiteral("template")))
        return false;
    // The header takes the user code before its sections are settled, so the DMA defines the user
    // edited are the ones the DMA step toggles. Code of a region a later step removes is reported
    // when the file is written, which merges again the regions the template did not hold.
    QString old;
    // The null list means that losses of this first merge are not collected. The file write below
    // reports them.
    if (m_keepUserCode && ReadLatin1File(path, &old))
        MergeUserCode(old, text, static_cast<QStringList *>(nullptr));
    // Noted before the passes run, because they may add or remove regions. The final write thereby
    // knows which regions have already had their user code merged.
    const QStringList taken = UserCodeRegionNames(text);
    if (!RunWriterPasses(m_profile ? m_profile->passes.header : QList<WriterPassRow>(), incDir, text))
        return false;
    SettleLeftovers(text, file);
    return Checked(WriteGeneratedFile(path, text, m_keepUserCode, taken, &m_droppedUserCode), QStringLiteral("write"));
}

// ---- main.c ------------------------------------------------------------------------------------------------

bool GenerateCode_All::WriteMainC(QString srcDir)
{
    const QString file = QStringLiteral("main.c");
    m_currentFile = file;
    QString text;
    if (!Checked(ReadTemplateText(m_templateRoot, m_chipKind, file, &text), QStringLiteral("template"))
        || !RunWriterPasses(m_profile ? m_profile->passes.main : QList<WriterPassRow>(), srcDir, text))
        return false;
    // Passes that emptied a section can leave blank lines in front of a closing brace.
    RemoveBlankLinesBeforeBrace(text);
    const QString path = srcDir + QLatin1Char('/') + file;
    // The SYSTEM and middleware steps edit main.c in place after this writer: it stays in memory
    // until the last pass over it, and is written once, the user's code merged into it then.
    if (m_heldMainFile.isEmpty() && QFileInfo(srcDir).isWritable()) {
        // The file is held once per run: a second call finds m_heldMainFile set and goes on with
        // the same hold. If the directory is not writable, no hold is taken and the text goes
        // through the ordinary write below.
        HoldFile(path);
        m_heldMainFile = path;
    }
    // Noted before either write, so that ReleaseMainFile can put the regions main.c lost ahead of
    // those that later writers add.
    m_mainDroppedAt = m_droppedUserCode.size();
    // The held write takes no list for dropped code: what is lost is known only at the release,
    // once the later steps have made their edits.
    const bool written = m_heldMainFile == path
                             ? WriteHeldGeneratedFile(path, text, m_keepUserCode)
                             : WriteGeneratedFile(path, text, m_keepUserCode, &m_droppedUserCode);
    if (!Checked(written, QStringLiteral("write")))
        return false;
    // Set only after a successful write; FinishMainFile takes an empty path as a sign that there
    // is no main.c to settle.
    m_mainFile = path;
    return true;
}

bool GenerateCode_All::ReplaceSplitIncludeSection(QString &text) const
{
    QString includes;
    // Without split mode the text stays empty and the section simply disappears. In split mode a
    // used group "TMR" adds the line #include "fb_tmr.h". Either way a template without the
    // section makes the pass fail, as nothing was replaced.
    if (m_codeSplitIP) {
        for (const QString &module : UsedSplitGroups())
            includes += QStringLiteral("#include \"fb_") + module.trimmed().toLower() + QStringLiteral(".h\"\n");
    }
    // The includes replace the whole section with its tag lines; the blank line after it stays.
    return ReplaceAllMatches(text, QStringLiteral("\\[#split_ip_include\\] *\\n(.+)\\[/#split_ip_include\\] *\\n"),
                             includes) > 0;
}

bool GenerateCode_All::ReplaceFbSystemIncludeSection(QString &text) const
{
    // Split mode drops the section whatever the profile's conditions say. Otherwise one condition
    // that holds is enough to keep it, and an empty list of conditions drops it.
    bool keep = false;
    if (m_profile && !m_codeSplitIP)
        for (const DesignCondition &c : m_profile->systemIncludeWhen)
            keep = keep || Holds(c);
    // Kept: the body alone; otherwise the section goes with its tag lines. The blank line after it stays.
    return ReplaceAllMatches(text, QRegExp(SingleNewlineSectionPattern(QStringLiteral("fb_system_include"))),
                             [keep](const QStringList &captures) { return keep ? captures.value(1) : QString(); }) > 0;
}

bool GenerateCode_All::ReplaceFamilyNvicSection(QString &text) const
{
    return FillSection(text, QStringLiteral("config nvic"), [this](QString &body) {
        if (!FillNvicConfigBody(body))
            return false;
        // The template enables every interrupt of the family; one the chip's list lacks belongs to
        // another device of the family and must not be enabled.
        QStringList known;
        // All the names the chip knows, enabled or not: this filter is about what exists on the
        // device, not about what the design uses.
        for (const NVICInterruptInfo *entry : m_nvicList)
            if (entry)
                known << entry->irqName;
        // The whole line has to match, and the first capture is the interrupt name. Lines of any
        // other shape, such as comments, are left alone.
        const QRegExp line(QStringLiteral(" *nvic_irq_enable\\((\\w+),.*\\); *"));
        QStringList lines = body.split(QLatin1Char('\n'));
        // Walked from the end, so that removing a line does not shift the ones still to be looked
        // at.
        for (int i = lines.size() - 1; i >= 0; --i) {
            if (line.exactMatch(lines.at(i)) && !known.contains(line.cap(1)))
                lines.removeAt(i);
        }
        body = lines.join(QLatin1Char('\n'));
        return RemoveBlankLinesBeforeBrace(body);
    });
}

bool GenerateCode_All::IsNvicConfigNeeded() const
{
    for (const NVICInterruptInfo *entry : m_nvicList) {
        // An enabled interrupt counts when its handler setting is not the kept one, or when either
        // priority differs from its default. With keepHandler set and priorities 1 and 0 on
        // defaults 1 and 0 it needs nothing; raise the first to 2 and the section is needed.
        // Disabled entries do not count.
        if (entry && entry->enabled
            && (!entry->keepHandler || entry->preemptionPriority != entry->preemptionDefault
                || entry->subPriority != entry->subDefault))
            return true;
    }
    return false;
}

bool GenerateCode_All::ReplaceConfigNvicPriorities(QString &text) const
{
    // Without this, the design would get a configuration function with nothing in it.
    if (!IsNvicConfigNeeded())
        return ReplaceSection(text, QStringLiteral("config nvic"), false);
    return FillSection(text, QStringLiteral("config nvic"), [this](QString &body) {
        RewriteNvicLines(body);
        return RemoveBlankLinesBeforeBrace(body);
    });
}

bool GenerateCode_All::KeepConfigNvicPriorities(QString &text) const
{
    // The same test as in ReplaceConfigNvicPriorities, so the two passes keep or drop the section
    // together.
    return ReplaceSection(text, QStringLiteral("config nvic"), IsNvicConfigNeeded());
}

// ---- firmware library configuration header -----------------------------------------------------------------

bool GenerateCode_All::WriteConfH(QString incDir)
{
    const QString file = FilePrefix() + QStringLiteral("_conf.h");
    m_currentFile = file;
    QString text;
    if (!Checked(ReadTemplateText(m_templateRoot, m_chipKind, file, &text), QStringLiteral("template"))
        || !RunWriterPasses(m_profile ? m_profile->passes.conf : QList<WriterPassRow>(), incDir, text))
        return false;
    SettleLeftovers(text, file);
    return Checked(WriteGeneratedFile(incDir + QLatin1Char('/') + file, text, m_keepUserCode, &m_droppedUserCode),
                   QStringLiteral("write"));
}

bool GenerateCode_All::DisableUnusedModuleDefines(QString &text) const
{
    if (!m_profile)
        return true;
    for (const ModuleRow &row : ModuleRowsOf(*m_profile)) {
        // A define that belongs only to other chip kinds is left as the template has it.
        if (!row.onlyKinds.isEmpty() && !row.onlyKinds.contains(m_chipKind))
            continue;
        if (AnyHolds(row.when))
            continue;
        // The call stands first, so the define is commented out in any case. When that does not
        // succeed, the profile decides whether it is an error or may pass.
        if (!CommentOutDefine(text, row.define, m_profile->form.moduleDefineFill) && m_profile->missingModuleFails)
            return false;
    }
    return true;
}

// ---- peripheral clocks ----------------------------------------------------------------------------------

bool GenerateCode_All::Holds(const DesignCondition &c) const
{
    // The one place where the profile's conditions are put to the design. Driver lists, module
    // defines, clock rows and includes all come here, so a change to a kind reaches all of them.
    switch (c.kind) {
    case DesignCondition::Enabled:
        // The profile chooses what "enabled" means for the whole family: in use by the design, or
        // switched on at its page.
        return m_profile && m_profile->enabledByUse ? IsPeripheralUsed(c.arg) : IsIpEnabled(c.arg);
    case DesignCondition::Port: return IsGpioPortUsed(c.arg);
    case DesignCondition::Dma: return IsDmaControllerUsed(c.arg);
    case DesignCondition::Timebase: return IsTimeBaseSource(c.arg);
    case DesignCondition::Printf: return IsUartPrintfPort(c.arg);
    case DesignCondition::Always: return true;
    // The kind is held as decimal text; text that is no number reads as 0.
    case DesignCondition::ChipKind: return m_chipKind == c.arg.toInt();
    // Whether the page is enabled plays no part here. The first parameter of that name decides,
    // and a missing page or parameter means false.
    case DesignCondition::ParamEquals: {
        const IpPageRecord *page = FindPage(c.arg);
        if (!page)
            return false;
        for (const RefParameter &p : page->Parameters)
            if (p.Name == c.param)
                return p.CurrentValue == c.value;
        return false;
    }
    case DesignCondition::EnabledWithParams: {
        const IpPageRecord *page = FindPage(c.arg);
        if (!page || !page->Enabled)
            return false;
        // The names are separated by commas and each of them must have the same value: "A,B" with
        // "1" needs both A and B at 1. Names are not trimmed, so a space after a comma becomes
        // part of the name.
        for (const QString &name : c.param.split(QLatin1Char(','))) {
            bool at = false;
            for (const RefParameter &p : page->Parameters)
                at = at || (p.Name == name && p.CurrentValue == c.value);
            if (!at)
                return false;
        }
        return true;
    }
    case DesignCondition::SecondMode: {
        const IpPageRecord *page = FindPage(c.arg);
        return page && page->SecondModeSelected;
    }
    case DesignCondition::Controller:
        // Only "EDMA" asks for the EDMA requests; any other argument asks for the DMA ones.
        return !(c.arg == QLatin1String("EDMA") ? m_edmaRequests : m_dmaRequests).isEmpty();
    }
    return false;
}

bool GenerateCode_All::AnyHolds(const QList<DesignCondition> &conditions) const
{
    // An empty list gives false. A row that is meant to hold in every design has to say so with
    // Always.
    for (const DesignCondition &c : conditions)
        if (Holds(c))
            return true;
    return false;
}

bool GenerateCode_All::IsAnyPeriphClockUsed() const
{
    if (!m_profile)
        return false;
    for (const PeriphClockRow &row : m_profile->periphClocks) {
        // A row may carry a separate list for this overall question. When it does, that list
        // replaces the row's own conditions here, while the row's clock line still follows `when`.
        for (const DesignCondition &c : row.anyWhen.isEmpty() ? row.when : row.anyWhen)
            if (Holds(c))
                return true;
    }
    return false;
}

bool GenerateCode_All::ReplaceConfigPeriphClockSection(QString &text) const
{
    // The null argument asks only whether the section is there; its absence fails the pass before
    // anything is changed.
    if (!SectionBody(text, kPeriphClock, nullptr))
        return false;
    // Unused pins set to analog need their port clocks too, so this setting alone keeps the
    // section, even with no row in use.
    if (!IsAnyPeriphClockUsed() && !m_notUsedPinAnalog)
        return ReplaceSection(text, kPeriphClock, false);
    return FillSection(text, kPeriphClock, [this](QString &body) {
        // Each clock has its own part of the body, kept or removed on its own conditions. What
        // this leaves blank before the brace is cleaned up afterwards.
        for (const PeriphClockRow &row : m_profile->periphClocks)
            ReplacePeriphClockSection(body, row.name, AnyHolds(row.when));
        return RemoveBlankLinesBeforeBrace(body);
    });
}

bool GenerateCode_All::KeepConfigPeriphClockSection(QString &text) const
{
    // A template without the section fails here too, even when the section would have been
    // removed.
    if (!SectionBody(text, kPeriphClock, nullptr))
        return false;
    return ReplaceSection(text, kPeriphClock, IsAnyPeriphClockUsed());
}

bool GenerateCode_All::HasPinSignal(const QString &signal) const
{
    // A pin may carry several signals separated by semicolons. They are compared whole:
    // "USB_OTGFS1_VBUS" is found in "USB_OTGFS1_VBUS;X" but not in a longer name that merely
    // begins with it.
    for (const PinConfigRecord *pin : m_pinList)
        if (pin && pin->signalName.split(QLatin1Char(';')).contains(signal))
            return true;
    return false;
}

bool GenerateCode_All::IsGpioPortUsed(QString portName) const
{
    // "GPIOx": the fifth character names the port; a shorter name names none.
    if (portName.size() < 5)
        return false;
    // "GPIOA" gives the key "PA", which is looked for in the pin names.
    const QString key = QLatin1Char('P') + portName.at(4);
    for (const PinConfigRecord *pin : m_pinList) {
        // A pin without a signal is not in use and does not claim its port.
        if (pin && !pin->signalName.isEmpty() && pin->pinName.contains(key))
            return true;
    }
    // With unused pins set to analog, the mere presence of a package pin is enough, signal or not:
    // that pin is configured as well, and its port needs the clock.
    if (m_notUsedPinAnalog) {
        for (const PinConfigRecord *pin : m_pinList) {
            if (pin && pin->packagePinName.contains(key))
                return true;
        }
    }
    return false;
}

// ---- GPIO, DMA, XMC and clock passes ----------------------------------------------------------------------

bool GenerateCode_All::GenerateGpioFunction(QString outDir, QString &text)
{
    return RunGpioPass(outDir, text, false);
}

bool GenerateCode_All::GenerateGpioHeaderFunction(QString outDir, QString &text)
{
    return RunGpioPass(outDir, text, true);
}

bool GenerateCode_All::RunGpioPass(QString outDir, QString &text, bool header)
{
    // A fresh emitter for every pass; source and header share no state beyond what this object
    // hands them.
    GenerateCode_GPIO gpio(m_chipKind, QStringLiteral("GPIO"));
    gpio.SetFamilyForm(Form());
    gpio.SetPinList(m_pinList);
    // The pin table tells the pins the GPIO code can set up from those it cannot; the declaration
    // needs none.
    if (!header)
        gpio.SetPinInfoList(m_pinTable);
    gpio.SetNotUsedPinAnalog(m_notUsedPinAnalog);
    gpio.SetCodeSplitIpFlag(m_codeSplitIP);
    gpio.SetKeepUserCodeFlag(m_keepUserCode);
    gpio.SetOutputDirectory(outDir);
    gpio.SetTemplateRoot(m_templateRoot);
    bool ok;
    // The header has one form for all families. The source has two, and the one for remap groups
    // is taken only when the profile's form routes that way.
    if (header)
        ok = gpio.EmitGpioHeader(text);
    else
        ok = m_profile && m_profile->form.RoutesByRemapGroups() ? gpio.EmitGpioConfigGmux(text) : gpio.EmitGpioConfig(text);
    if (!header) // the configuration pass names each missing pin once for the run
        m_diagnostics += gpio.Diagnostics();
    // Goes to the list for split files, not to the one for the main sources.
    m_droppedSplitCode += gpio.DroppedUserCodeTexts();
    return ok;
}

bool GenerateCode_All::KeepGpioFunction(QString &text)
{
    // Edits the section in the given text only, so it hands over neither an output directory nor a
    // template root.
    GenerateCode_GPIO gpio(m_chipKind, QStringLiteral("GPIO"));
    gpio.SetFamilyForm(Form());
    gpio.SetPinList(m_pinList);
    gpio.SetNotUsedPinAnalog(m_notUsedPinAnalog);
    return gpio.EmitGpioFunctionBlock(text);
}

bool GenerateCode_All::GenerateDmaChannelInit(QString outDir, QString &text)
{
    GenerateCode_DMA dma(m_chipKind);
    dma.SetFamilyForm(Form());
    dma.SetDMAList(m_dmaRequests);
    // Only the channel functions get the interrupt list; the defines pass is not given it.
    dma.SetNVICList(m_nvicList);
    dma.SetCodeSplitIP(m_codeSplitIP);
    dma.SetKeepUserCodeFlag(m_keepUserCode);
    dma.SetDmaOutputDirectory(outDir);
    dma.SetTemplateRoot(m_templateRoot);
    const bool ok = dma.EmitDmaChannelInit(text);
    // Taken over before the result is returned, so a failed pass still reports the user code it
    // dropped.
    m_droppedSplitCode += dma.DroppedUserCodeTexts();
    return ok;
}

bool GenerateCode_All::GenerateDmaChannelDefines(QString outDir, QString &text)
{
    GenerateCode_DMA dma(m_chipKind);
    dma.SetFamilyForm(Form());
    dma.SetDMAList(m_dmaRequests);
    dma.SetCodeSplitIP(m_codeSplitIP);
    dma.SetKeepUserCodeFlag(m_keepUserCode);
    dma.SetDmaOutputDirectory(outDir);
    dma.SetTemplateRoot(m_templateRoot);
    const bool ok = dma.EmitDmaChannelDefines(text);
    m_droppedSplitCode += dma.DroppedUserCodeTexts();
    return ok;
}

bool GenerateCode_All::GenerateDmaMainChannels(QString &text) const
{
    GenerateCode_DMA dma(m_chipKind);
    dma.SetFamilyForm(Form());
    dma.SetDMAList(m_dmaRequests);
    // The converters' common page (by its kind), enabled or not, says where their requests read.
    for (const IpPageRecord &page : m_ipPages) {
        // Matched by the page's kind; the first such page is used. Without one, the emitter gets
        // no converter parameters and the pass goes on.
        if (page.Name == QLatin1String("ADC-Common")) {
            dma.SetAdcCommonParams(page.Parameters);
            break;
        }
    }
    return dma.EmitDmaMainChannels(text);
}

bool GenerateCode_All::GenerateXmcFunction(QString &text) const
{
    GenerateCode_XMC xmc(m_chipKind, QStringLiteral("XMC"));
    xmc.SetFamilyForm(Form());
    // No single page decides this, since any bank that is on needs the pins. The pass is run with
    // no bank on as well, because the same emitter then takes the section out.
    xmc.SetEnabled(IsAnyXmcBankEnabled());
    xmc.SetPinList(m_pinList);
    xmc.SetPinInfoList(m_pinTable);
    xmc.SetRemapList(m_remapList);
    return xmc.EmitXmcGpioFunction(text);
}

bool GenerateCode_All::KeepXmcGpioFunction(QString &text) const
{
    GenerateCode_XMC xmc(m_chipKind, QStringLiteral("XMC"));
    xmc.SetFamilyForm(Form());
    xmc.SetEnabled(IsAnyXmcBankEnabled());
    // Keeping or dropping the block depends on the enabled state alone, so pins and remaps are not
    // handed over.
    return xmc.EmitXmcGpioFunctionBlock(text);
}

bool GenerateCode_All::GenerateClockConfig(QString &text) const
{
    // Without a clock view the pass fails, so no configuration is written with an unsettled clock
    // section. The same goes for GenerateClkoutFunction.
    return m_clock && m_clock->Model().GenerateClockConfig(text);
}

bool GenerateCode_All::GenerateClkoutFunction(QString &text) const
{
    return m_clock && m_clock->Model().GenerateClkoutFunction(text);
}

// ---- walks and dispatch ---------------------------------------------------------------------------------

bool GenerateCode_All::GenerateFbConfigCIPs(QString &text)
{
    // A missing profile is a failure for the walks, unlike in WriteSourceFiles.
    return m_profile && RunWalk(m_profile->source, text);
}

bool GenerateCode_All::GenerateFbConfigHIPs(QString &text)
{
    return m_profile && RunWalk(m_profile->header, text);
}

bool GenerateCode_All::GenerateMainCIPs(QString &text)
{
    return m_profile && RunWalk(m_profile->main, text);
}

bool GenerateCode_All::RunWalk(const Walk &walk, QString &text)
{
    // Pages are taken in the design's order, not in that of the rows. A page without a row is
    // passed over in silence, and a disabled page still runs its step, with the emitter switched
    // off.
    for (const IpPageRecord &page : m_ipPages) {
        const WalkRow *row = MatchingRow(walk, page);
        // FailedStepName reads the detail that RunStep has just left, so it has to be asked before
        // another step runs.
        if (row && !RunStep(row->step, text, &page, page.InstanceName))
            return Checked(false, FailedStepName(row->step, page.InstanceName));
    }
    // Comes last: sections of instances without a page are still in the text and have to go.
    return RunAbsentRows(walk, text);
}

const WalkRow *GenerateCode_All::MatchingRow(const Walk &walk, const IpPageRecord &page)
{
    // The first row that fits wins, so a special row has to stand before a general one. The
    // pointer leads into the walk and is valid as long as that is.
    for (const WalkRow &row : walk.rows) {
        if (row.names.contains(row.byInstance ? page.InstanceName : page.Name))
            return &row;
    }
    return nullptr;
}

bool GenerateCode_All::RunAbsentRows(const Walk &walk, QString &text)
{
    QSet<QString> present;
    for (const IpPageRecord &page : m_ipPages) {
        const WalkRow *row = MatchingRow(walk, page);
        if (!row)
            continue;
        // What a page is noted under depends on its row. A page "USART2" of kind "USART" is noted
        // as "USART" by a ByName row, or as "USART2" by an InstanceOf row that lists it. In the
        // second case an absent row for "USART1" still runs. Disabled pages are noted too, since
        // their own step has dealt with their section.
        if (row->presence == WalkRow::ByName)
            present.insert(page.Name);
        else if (row->presence == WalkRow::Instance && page.InstanceName == row->presenceKey)
            present.insert(row->presenceKey);
        else if (row->presence == WalkRow::InstanceOf && row->presenceKeys.contains(page.InstanceName))
            present.insert(page.InstanceName);
    }
    for (const AbsentRow &absent : walk.absent) {
        if (present.contains(absent.presence) || (!absent.onlyKinds.isEmpty() && !absent.onlyKinds.contains(m_chipKind)))
            continue;
        // The null page selects the Remove form of the step. Rows of other chip kinds were skipped
        // above, because their sections are not this chip's to remove.
        if (!RunStep(absent.step, text, nullptr, absent.name))
            return Checked(false, FailedStepName(absent.step, absent.name));
    }
    return true;
}

bool GenerateCode_All::RunDispatchStep(const QString &step, QString &text, const IpPageRecord &page)
{
    // For a caller that has one page and wants its step alone, outside a walk; no failure is
    // recorded here, only returned.
    return RunStep(step, text, &page, page.InstanceName);
}

bool GenerateCode_All::RunRemoveStep(const QString &step, QString &text, const QString &instanceName)
{
    return RunStep(step, text, nullptr, instanceName);
}

bool GenerateCode_All::RunStep(const QString &stepName, QString &text, const IpPageRecord *page,
                               const QString &instanceName)
{
    // Cleared first, so that a step which fails before its emitter exists does not show the detail
    // of an earlier one.
    m_lastStepDetail.clear();
    if (!m_profile || !m_profile->steps.contains(stepName))
        return false;
    const DispatchStep &step = m_profile->steps[stepName];
    // Built anew for each step, so nothing set for one instance can reach the next.
    std::unique_ptr<GenerateCode_IP> emitter = step.create(m_chipKind, instanceName);
    emitter->SetFamilyForm(m_profile->form);
    // A Remove form: no page, the emitter disabled and handed nothing else.
    emitter->SetEnabled(page && page->Enabled);
    // A step gets just the lists its flags ask for. An emitter that needs another one must have
    // the flag added in the profile; otherwise it works on what it was constructed with.
    if (page) {
        if (step.lists & HandParams)
            emitter->SetParamList(page->Parameters);
        if (step.lists & HandPins)
            emitter->SetPinList(m_pinList);
        if (step.lists & HandTable)
            emitter->SetPinInfoList(m_pinTable);
        if (step.lists & HandNvic)
            emitter->SetNVICList(m_nvicList);
        if (step.lists & HandDma)
            emitter->SetDMAList(m_dmaRequests);
        if (step.lists & HandClock) {
            // The clock setter belongs to a derived type. An emitter flagged for the clock that is
            // not of that type is passed over without an error.
            if (auto *clockAware = dynamic_cast<GenerateCode_ClockAware *>(emitter.get()))
                clockAware->SetPLLConfig(m_clock);
        }
        if (step.lists & HandRemaps)
            emitter->SetRemapList(m_remapList);
    }
    const bool ok = step.entry(*emitter, text);
    // Copied out now, because the emitter is destroyed on return.
    m_lastStepDetail = emitter->FailureDetail();
    return ok;
}

QString GenerateCode_All::FailedStepName(const QString &step, const QString &instanceName) const
{
    // A step "Step" for "TMR1" with the detail "channel 3" reads "Step (TMR1): channel 3"; without
    // a detail it ends at the bracket.
    QString name = step + QStringLiteral(" (") + instanceName + QLatin1Char(')');
    if (!m_lastStepDetail.isEmpty())
        name += QStringLiteral(": ") + m_lastStepDetail;
    return name;
}

// ---- middleware step --------------------------------------------------------------------------------------

const IpPageRecord *GenerateCode_All::FindMidPage(const QString &name, bool last) const
{
    // With `last` set the search runs to the end and the last page of the name wins; otherwise it
    // stops at the first. The USB pages are asked for their last, the kernel and lwIP for their
    // first. Null means no such page, and the pointer leads into m_midPages, so it must not
    // outlive a change of that list.
    const IpPageRecord *found = nullptr;
    for (const IpPageRecord &page : m_midPages) {
        if (page.InstanceName != name)
            continue;
        found = &page;
        if (!last)
            break;
    }
    return found;
}

bool GenerateCode_All::WriteMiddlewareFiles(QString incDir, QString srcDir)
{
    // A single name for all the steps; the emitters that know better put their own into the
    // failure.
    m_currentFile = QStringLiteral("middleware");
    if (!m_profile)
        return true;
    // Run in the profile's order, and the first failure stops the rest.
    for (MiddlewareStep step : m_profile->middlewareSteps) {
        if (!RunMiddlewareStep(step, incDir, srcDir))
            return false;
    }
    return true;
}

bool GenerateCode_All::RunMiddlewareStep(MiddlewareStep step, const QString &incDir, const QString &srcDir)
{
    switch (step) {
    case MiddlewareStep::WriteUsbAppFiles:
        return Checked(WriteUsbAppFiles(incDir, srcDir), QStringLiteral("WriteUsbAppFiles"));
    case MiddlewareStep::RunUsbGenerator: {
        const IpPageRecord *device = FindMidPage(QStringLiteral("USB_DEVICE"), true);
        const IpPageRecord *host = FindMidPage(QStringLiteral("USB_HOST"), true);
        // Without either page the step is done. A page that is present but switched off still runs
        // the generator, which learns that from the used flags.
        return !(device || host) || Checked(RunUsbGenerator(incDir, srcDir, device, host), QStringLiteral("RunUsbGenerator"));
    }
    case MiddlewareStep::WriteUsbfsAppFiles:
        return Checked(WriteUsbDeviceAppFiles(incDir, srcDir), QStringLiteral("WriteUsbDeviceAppFiles"));
    case MiddlewareStep::GenerateUsbfsDevice: {
        const IpPageRecord *device = FindMidPage(QStringLiteral("USB_DEVICE"), true);
        return !device || Checked(RunUsbDeviceGenerator(incDir, srcDir, device), QStringLiteral("RunUsbDeviceGenerator"));
    }
    case MiddlewareStep::CopyFreeRtosTemplates:
        return Checked(CopyFreeRtosTemplates(incDir, srcDir), QStringLiteral("CopyFreeRtosTemplates"));
    case MiddlewareStep::WriteFreeRTOSFiles:
        // The same work as the step above, kept under its own name in the failure record.
        return Checked(CopyFreeRtosTemplates(incDir, srcDir), QStringLiteral("WriteFreeRTOSFiles"));
    case MiddlewareStep::RunFreeRtosGenerator: {
        const IpPageRecord *rtos = FindMidPage(QStringLiteral("FREERTOS"), false);
        return !rtos || Checked(RunFreeRtosGenerator(incDir, srcDir, *rtos), QStringLiteral("RunFreeRtosGenerator"));
    }
    case MiddlewareStep::CopyLwipTemplates:
        return Checked(WriteLwipFiles(incDir, srcDir), QStringLiteral("WriteLwipFiles"));
    case MiddlewareStep::RunLwipGenerator:
        // Unlike the other generators this one runs without a page too: it gets null, which it
        // takes as lwIP switched off.
        return Checked(RunLwipGenerator(incDir, srcDir, FindMidPage(QStringLiteral("LWIP"), false)),
                       QStringLiteral("RunLwipGenerator"));
    // Two steps in one, copies first: the generator does not run if the copy failed. Each half
    // records its own failure, so no further check is needed here.
    case MiddlewareStep::WriteFreeRtosMiddleware:
        return RunMiddlewareStep(MiddlewareStep::CopyFreeRtosTemplates, incDir, srcDir)
               && RunMiddlewareStep(MiddlewareStep::RunFreeRtosGenerator, incDir, srcDir);
    case MiddlewareStep::RefusePagesInUse:
        // Rather than a project that leaves out the middleware the design asks for.
        for (const IpPageRecord &page : m_midPages)
            if (page.Enabled)
                return Checked(false, QStringLiteral("RefusePagesInUse (") + page.InstanceName + QLatin1Char(')'));
        return true;
    }
    return true;
}

bool GenerateCode_All::WriteUsbDeviceAppFiles(QString incDir, QString srcDir)
{
    // Nothing to copy for an unused device, which is a success.
    if (!IsMiddlewareUsed({QStringLiteral("USB_DEVICE")}))
        return true;
    return CopyTemplateFiles(m_templateRoot, m_chipKind,
                             {{QStringLiteral("usb_conf.h"), incDir}, {QStringLiteral("usb_app.h"), incDir},
                              {QStringLiteral("usb_app.c"), srcDir}},
                             m_keepUserCode, &m_droppedUserCode);
}

bool GenerateCode_All::CopyFreeRtosTemplates(QString incDir, QString srcDir)
{
    // The kernel's files are copied only for a design that uses it; anything else succeeds without
    // touching a file.
    if (!IsMiddlewareUsed({QStringLiteral("FREERTOS")}))
        return true;
    QList<TemplateCopy> copies = {{QStringLiteral("FreeRTOSConfig.h"), incDir}, {QStringLiteral("freertos_app.h"), incDir}};
    // The port file only the MDK 5 toolchain compiles.
    if (m_ideType == 7)
        copies.append({QStringLiteral("include_port.c"), srcDir});
    return CopyTemplateFiles(m_templateRoot, m_chipKind, copies, m_keepUserCode, &m_droppedUserCode);
}

bool GenerateCode_All::RunUsbGenerator(QString incDir, QString srcDir, const IpPageRecord *device,
                                       const IpPageRecord *host)
{
    GenerateCode_USB usb(m_chipKind, QStringLiteral("USB"));
    usb.SetFamilyForm(Form());
    // With the kernel in the design the first task starts the USB application, not main.c.
    const bool rtos = IsMiddlewareUsed({QStringLiteral("FREERTOS")});
    // VBUS sensing and the SOF output of a core follow its OTG page: on while the page's VBUS
    // (SOF) signal has a pin, whatever the lists hold.
    QList<QPair<QString, QString>> pinSwitches;
    const bool fs1Fs2 = Form().usb == FamilyForm::UsbLayout::TwoFullSpeedPorts;
    // The first core is FS1 in every layout, the second FS2 or HS1. For FS1 and VBUS the parameter
    // is USB_FS1_VBUS and the signal looked for is USB_OTGFS1_VBUS. With a single core the names
    // of the other are built as well; a list without such a parameter is left unchanged.
    for (const QString &core : {QStringLiteral("FS1"), fs1Fs2 ? QStringLiteral("FS2") : QStringLiteral("HS1")})
        for (const QString &what : {QStringLiteral("VBUS"), QStringLiteral("SOF")})
            pinSwitches.append({QStringLiteral("USB_%1_%2").arg(core, what),
                                HasPinSignal(QStringLiteral("USB_OTG%1_%2").arg(core, what)) ? QStringLiteral("TRUE")
                                                                                              : QStringLiteral("FALSE")});
    auto params = [rtos, &pinSwitches](const IpPageRecord *page) {
        // A copy, so the page in the design keeps its own values. A missing page gives an empty
        // list, which stays empty because SetParamValue adds nothing.
        QList<RefParameter> list = page ? page->Parameters : QList<RefParameter>();
        // Only ever switched on here; without the kernel the page's own value stands.
        if (rtos)
            SetParamValue(list, QStringLiteral("FREERTOS_MID_ENABLE"), QStringLiteral("TRUE"));
        // Set in both directions, TRUE or FALSE, so the pins overrule what was saved with the
        // page.
        for (const auto &pinSwitch : pinSwitches)
            SetParamValue(list, pinSwitch.first, pinSwitch.second);
        return list;
    };
    usb.SetDeviceUsed(device && device->Enabled);
    usb.SetDeviceParamList(params(device));
    usb.SetHostUsed(host && host->Enabled);
    usb.SetHostParamList(params(host));
    usb.SetKeepUserCode(m_keepUserCode);
    usb.SetTemplateRoot(m_templateRoot);
    // One OTG core runs the one-core form of the USB files; two cores run both.
    const bool ok = Form().usb == FamilyForm::UsbLayout::OneOtg ? usb.EmitOtgFs1Files(incDir, srcDir)
                    : fs1Fs2                                     ? usb.EmitFs1Fs2Function(incDir, srcDir)
                                                                 : usb.EmitOtgFsHsFiles(incDir, srcDir);
    // Taken over whether the emitter succeeded or not, so that no dropped user code goes
    // unreported.
    m_droppedUserCode.append(usb.DroppedUserCodeRegions());
    if (!ok && !m_failure.IsSet() && !usb.Problem().isEmpty())
        m_failure = {QStringLiteral("USB"), QStringLiteral("RunUsbGenerator: ") + usb.Problem()};
    // When the emitter names no problem, the check in RunMiddlewareStep records the step's plain
    // name instead.
    return ok;
}

bool GenerateCode_All::RunUsbDeviceGenerator(QString incDir, QString srcDir, const IpPageRecord *device)
{
    GenerateCode_USB usb(m_chipKind, QStringLiteral("USB"));
    usb.SetFamilyForm(Form());
    usb.SetDeviceUsed(device && device->Enabled);
    // Changed below for the kernel, so it has to be a copy and not the page's own list.
    QList<RefParameter> params = device ? device->Parameters : QList<RefParameter>();
    // With the kernel in the design the first task starts the USB application, not main.c.
    if (IsMiddlewareUsed({QStringLiteral("FREERTOS")}))
        SetParamValue(params, QStringLiteral("FREERTOS_MID_ENABLE"), QStringLiteral("TRUE"));
    usb.SetDeviceParamList(params);
    usb.SetKeepUserCode(m_keepUserCode);
    usb.SetTemplateRoot(m_templateRoot);
    const bool ok = usb.EmitUsbfsDeviceFiles(incDir, srcDir);
    m_droppedUserCode.append(usb.DroppedUserCodeRegions());
    // The emitter names what stopped it: a missing parameter, a value unfit for C, a class header.
    if (!ok && !m_failure.IsSet() && !usb.Problem().isEmpty())
        m_failure = {QStringLiteral("USB_DEVICE"), QStringLiteral("RunUsbDeviceGenerator: ") + usb.Problem()};
    return ok;
}

bool GenerateCode_All::RunFreeRtosGenerator(QString incDir, QString srcDir, const IpPageRecord &page)
{
    GenerateCode_FREERTOS rtos(m_chipKind, QStringLiteral("FREERTOS"));
    rtos.SetFamilyForm(Form());
    rtos.SetEnabled(page.Enabled);
    // The lwIP status is worked out from the design on each run and written into this copy; the
    // value stored with the page is not relied on.
    QList<RefParameter> params = page.Parameters;
    // The first task starts the MAC and lwIP exactly when the kernel runs lwIP; polled, main.c does.
    SetParamValue(params, QStringLiteral("LWIP_MID_STATUS"), IsLwipUnderKernel() ? QStringLiteral("1") : QStringLiteral("0"));
    rtos.SetParamList(params);
    auto rows = [&page](GenerateCode_FREERTOS::Kind kind) {
        // The page keeps its object tables as pairs of key and rows. A kind without a table gives
        // no rows, which means no such objects and is not an error.
        const QString key = GenerateCode_FREERTOS::TableKey(kind);
        for (const auto &table : page.Tables) {
            if (table.first == key)
                return table.second;
        }
        return GenerateCode_FREERTOS::Rows();
    };
    rtos.SetTasks(rows(GenerateCode_FREERTOS::Tasks));
    rtos.SetEvents(rows(GenerateCode_FREERTOS::Events));
    rtos.SetTimers(rows(GenerateCode_FREERTOS::Timers));
    rtos.SetQueues(rows(GenerateCode_FREERTOS::Queues));
    rtos.SetMutexes(rows(GenerateCode_FREERTOS::Mutexes));
    rtos.SetRecursiveMutexes(rows(GenerateCode_FREERTOS::RecursiveMutexes));
    rtos.SetBinarySemaphores(rows(GenerateCode_FREERTOS::BinarySemaphores));
    rtos.SetCountingSemaphores(rows(GenerateCode_FREERTOS::CountingSemaphores));
    rtos.SetCodeSplitIP(m_codeSplitIP);
    rtos.SetKeepUserCode(m_keepUserCode);
    // No toolchain or compiler here: the files it writes do not depend on them, only the include-path
    // queries do, and they set both themselves.
    rtos.SetTemplateRoot(m_templateRoot);
    // Everything must have been handed over by now; the setters above only fill the emitter.
    const bool ok = rtos.Generate(incDir, srcDir);
    m_droppedUserCode += rtos.DroppedCode();
    // The emitter names the file and what stopped it (a missing parameter, a bad object row).
    if (!ok && !m_failure.IsSet())
        m_failure = {rtos.Failure().first, QStringLiteral("RunFreeRtosGenerator: ") + rtos.Failure().second};
    return ok;
}

bool GenerateCode_All::RunLwipGenerator(QString incDir, QString srcDir, const IpPageRecord *page)
{
    GenerateCode_LWIP lwip(m_chipKind, QStringLiteral("LWIP"));
    lwip.SetFamilyForm(Form());
    // A null page and a disabled one look the same to the emitter, except that the disabled page
    // still hands over its parameters.
    lwip.SetEnabled(page && page->Enabled);
    lwip.SetParamList(page ? page->Parameters : QList<RefParameter>());
    lwip.SetCodeSplitIP(m_codeSplitIP);
    lwip.SetKeepUserCode(m_keepUserCode);
    const bool ok = lwip.Generate(incDir, srcDir);
    // The notes go to both the diagnostics and the user's notes, also after a failure, where they
    // can help to explain it.
    m_diagnostics += lwip.Notes();
    m_userNotes += lwip.Notes();
    // The emitter names what stopped it: missing option headers, an option it cannot settle.
    if (!ok && !m_failure.IsSet())
        m_failure = {QStringLiteral("LWIP"), QStringLiteral("RunLwipGenerator: ") + lwip.Problem()};
    return ok;
}
