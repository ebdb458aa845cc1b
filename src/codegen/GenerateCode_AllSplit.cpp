// Split mode of the generator base: the peripheral functions of the configuration source and
// header go to one fb_<group>.c/.h per peripheral group instead.
#include "codegen/GenerateCode_All.h"

#include "chipdb/TextRules.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "text/SectionIndex.h"
#include "text/TemplateText.h"

#include <QPair>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace {

// Takes whole sections (tag lines and the line ends after them) out of a long text, into the
// caller's text; the text is made without them once, when next needed whole (Apply, or the end of
// the cutter): cut one by one, each cut moved the rest of the configuration text, a quarter of a
// split run. A section that starts a line is only noted: removing whole lines makes no new tag
// line, and a noted section ends where no line end follows, so the sections found in the text as
// it stands are those of the text without the noted ones, unless a noted one lies within the
// section found (then the text is made first). A section that starts within a line is cut at once.
class SectionCuts
{
public:
    explicit SectionCuts(QString &text) : m_text(text) {}
    ~SectionCuts() { Apply(); }
    SectionCuts(const SectionCuts &) = delete;
    SectionCuts &operator=(const SectionCuts &) = delete;

    // False, nothing cut, when the text lacks the section.
    bool Cut(const QString &tag, QString *cut)
    {
        // The text stands as it is until the noted sections go: every page's section is found
        // in one walk over it.
        SectionSpan span;
        if (!FindSectionOfManyAsked(m_text, tag, &span))
            return false;
        // Holding a noted section, or starting within a line: found again in the text made whole.
        if (Touches(span) || !StartsLine(span)) {
            Apply();
            if (!FindSectionOfManyAsked(m_text, tag, &span))
                return false;
        }
        *cut += QStringView(m_text).mid(span.start, span.end - span.start);
        if (!StartsLine(span)) {
            ReplaceIndexed(m_text, span.start, span.end, QString());
            return true;
        }
        m_cuts.insert(std::lower_bound(m_cuts.begin(), m_cuts.end(), span.start,
                                       [](const QPair<int, int> &c, int start) { return c.first < start; }),
                      qMakePair(span.start, span.end));
        return true;
    }

    void Apply()
    {
        if (m_cuts.isEmpty())
            return;
        QString rest;
        int removed = 0;
        for (const QPair<int, int> &c : qAsConst(m_cuts))
            removed += c.second - c.first;
        rest.reserve(m_text.size() - removed);
        int from = 0;
        for (const QPair<int, int> &c : qAsConst(m_cuts)) {
            rest += QStringView(m_text).mid(from, c.first - from);
            from = c.second;
        }
        rest += QStringView(m_text).mid(from);
        m_cuts.clear();
        m_text = rest;
    }

private:
    bool StartsLine(const SectionSpan &span) const
    {
        return span.start == 0 || m_text.at(span.start - 1) == QLatin1Char('\n');
    }

    // A noted section within the span.
    bool Touches(const SectionSpan &span) const
    {
        for (const QPair<int, int> &c : m_cuts)
            if (c.first < span.end && c.second > span.start)
                return true;
        return false;
    }

    QString &m_text;
    QVector<QPair<int, int>> m_cuts;   // noted sections, [start, end) of the text, in order
};

const QString kXmcGroup = QStringLiteral("XMC");
const QString kXmcPinFunction = QStringLiteral("xmc_gpio function");

} // namespace

bool GenerateCode_All::IsSafeGroupName(const QString &group)
{
    static const WholeTextPattern allowed(QStringLiteral("[A-Za-z0-9_.-]+"));
    return allowed.Matches(group) && !group.contains(QLatin1String(".."));
}

QString GenerateCode_All::GetXmcSectionName(QString instanceName) const
{
    if (m_profile && m_profile->splitSectionNames.contains(instanceName))
        return m_profile->splitSectionNames.value(instanceName);
    return ToLowerName(instanceName);
}

QStringList GenerateCode_All::SplitGroups() const
{
    return m_profile && m_profile->splitsDebugPage ? GetSplitIpNamesWithDebug() : GetIpKinds();
}

QStringList GenerateCode_All::UsedSplitGroups() const
{
    return m_profile && m_profile->splitsDebugPage ? GetUsedDriverModuleList() : GetUsedIpKinds();
}

bool GenerateCode_All::WriteFbInstanceC(QString srcFolder, QString &configText)
{
    return WriteFbInstance(srcFolder, configText, false);
}

bool GenerateCode_All::WriteFbInstanceH(QString incFolder, QString &configText)
{
    return WriteFbInstance(incFolder, configText, true);
}

bool GenerateCode_All::GenerateFbInstanceCIP(int pageIndex, QString &pageText)
{
    return RunSplitPageStep(pageIndex, pageText, false);
}

bool GenerateCode_All::GenerateFbInstanceHIP(int pageIndex, QString &pageText)
{
    return RunSplitPageStep(pageIndex, pageText, true);
}

bool GenerateCode_All::RunSplitPageStep(int pageIndex, QString &pageText, bool header)
{
    if (!m_profile || pageIndex < 0 || pageIndex >= m_ipPages.size())
        return false;
    const IpPageRecord &page = m_ipPages.at(pageIndex);
    if (const WalkRow *row = MatchingRow(header ? m_profile->header : m_profile->source, page))
        return RunStep(row->step, pageText, &page, page.InstanceName);
    // No emitter knows the page: its tag lines must not reach the file, nor its sample code
    // while the page is off.
    ReplaceSection(pageText, GetXmcSectionName(page.InstanceName) + QStringLiteral(" function"), page.Enabled);
    return true;
}

bool GenerateCode_All::WriteFbInstance(const QString &folder, QString &configText, bool header)
{
    if (!m_profile)
        return false;
    const QStringList groups = SplitGroups();
    // Group names come from the chip database and become file names: check them all before any
    // file is written.
    for (const QString &group : groups) {
        if (IsSafeGroupName(group))
            continue;
        if (m_userMessages.isEmpty())
            m_userMessages.append({tr("Error"),
                                   tr("The peripheral group \"%1\" of the chip database cannot name a file; no code "
                                      "was generated.")
                                       .arg(group)});
        return Checked(false, QStringLiteral("group \"") + group + QLatin1Char('"'));
    }
    const QString extension = header ? QStringLiteral(".h") : QStringLiteral(".c");
    QStringList used;
    for (const QString &module : UsedSplitGroups())
        used << module.trimmed().toLower();
    bool pinFunctionCut = false;
    SectionCuts cuts(configText);
    for (const QString &group : groups) {
        QString groupText;
        if (m_profile->xmcPinsLeadSplitGroup && group == kXmcGroup) {
            QString section;
            if (!cuts.Cut(kXmcPinFunction, &section))
                return Checked(false, QStringLiteral("[#") + kXmcPinFunction + QLatin1Char(']'));
            const bool ok = header ? KeepXmcGpioFunction(section) : GenerateXmcFunction(section);
            if (!ok)
                return Checked(false, header ? QStringLiteral("KeepXmcGpioFunction") : QStringLiteral("GenerateXmcFunction"));
            groupText += section;
            pinFunctionCut = true;
        }
        bool hasPage = false;
        for (int i = 0; i < m_ipPages.size(); ++i) {
            const IpPageRecord &page = m_ipPages.at(i);
            if (page.GroupName != group)
                continue;
            hasPage = true;
            const QString name = GetXmcSectionName(page.InstanceName);
            QString pageText;
            QStringList leads = m_profile->splitPageLeadSections.value(name.toUpper());
            if (!header)
                leads += m_profile->splitPageSourceLeadSections.value(name.toUpper());
            for (const QString &lead : qAsConst(leads))
                if (!cuts.Cut(lead, &pageText))
                    return Checked(false, QStringLiteral("[#") + lead + QStringLiteral("] (") + page.InstanceName
                                              + QLatin1Char(')'));
            const QString tag = name + QStringLiteral(" function");
            if (!cuts.Cut(tag, &pageText))
                return Checked(false, QStringLiteral("[#") + tag + QStringLiteral("] (") + page.InstanceName
                                          + QLatin1Char(')'));
            if (!RunSplitPageStep(i, pageText, header)) {
                const WalkRow *row = MatchingRow(header ? m_profile->header : m_profile->source, page);
                return Checked(false, (row ? row->step : QStringLiteral("page step")) + QStringLiteral(" (")
                                          + page.InstanceName + QLatin1Char(')'));
            }
            groupText += pageText;
        }
        // main.c includes the header and the project lists the source of every group in use, also
        // of one whose pages write no function (a power controller with nothing to set).
        if (groupText.trimmed().isEmpty() && !used.contains(group.toLower()))
            continue;
        // A group no page carries (DMA, GPIO) is written by its own emitter; an empty file here
        // first would leave that emitter no user code to carry over.
        if (!hasPage && groupText.isEmpty())
            continue;
        // A row's section is its group's: kept while the condition holds, gone with its tag lines
        // otherwise.
        QStringList keptSections, droppedSections;
        for (const SplitIncludeRow &row : m_profile->splitIncludes)
            if (row.extension == extension && row.group == group)
                (AnyHolds(row.when) ? keptSections : droppedSections) << row.section;
        if (!WriteSplitFile(m_templateRoot, m_chipKind, extension, group, groupText, folder, m_keepUserCode,
                            &m_droppedSplitCode, keptSections, droppedSections))
            return Checked(false, QStringLiteral("fb_") + group.toLower() + extension);
    }
    cuts.Apply();
    // The pin function of a design without XMC pages goes with the other absent instances, in
    // both files by the one emitter that, with no bank on, drops it.
    if (m_profile->xmcPinsLeadSplitGroup && !pinFunctionCut && !GenerateXmcFunction(configText))
        return Checked(false, QStringLiteral("GenerateXmcFunction"));
    return RunAbsentRows(header ? m_profile->header : m_profile->source, configText);
}
