// Split mode of the generator base: the peripheral functions of the configuration source and
// header go to one fb_<group>.c/.h per peripheral group instead.
#include "codegen/GenerateCode_All.h"

#include "chipdb/TextRules.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QRegularExpression>

namespace {

// Takes the whole section (tag lines and the line ends after it) out of text into *cut; false,
// text unchanged, when the text lacks it.
bool cutSection(QString &text, const QString &tag, QString *cut)
{
    // Through the section operations, so that the configuration text keeps its index of tag lines.
    QStringList section;
    if (!FirstMatch(text, SectionPattern(tag), &section))
        return false;
    *cut += section.value(0);
    return ReplaceSectionWith(text, tag, QString());
}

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
    for (const QString &group : groups) {
        QString groupText;
        if (m_profile->xmcPinsLeadSplitGroup && group == kXmcGroup) {
            QString section;
            if (!cutSection(configText, kXmcPinFunction, &section))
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
                if (!cutSection(configText, lead, &pageText))
                    return Checked(false, QStringLiteral("[#") + lead + QStringLiteral("] (") + page.InstanceName
                                              + QLatin1Char(')'));
            const QString tag = name + QStringLiteral(" function");
            if (!cutSection(configText, tag, &pageText)) {
                // A page the templates hold no block for passes only where its row's step lets it
                // (a step that refuses the page while it is in use and passes it while off).
                QString none;
                if (!MatchingRow(header ? m_profile->header : m_profile->source, page)
                    || !RunSplitPageStep(i, none, header))
                    return Checked(false, QStringLiteral("[#") + tag + QStringLiteral("] (") + page.InstanceName
                                              + QLatin1Char(')'));
                continue;
            }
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
        QStringList keptSections;
        for (const SplitIncludeRow &row : m_profile->splitIncludes)
            if (row.extension == extension && row.group == group && AnyHolds(row.when))
                keptSections << row.section;
        if (!WriteSplitFile(m_templateRoot, m_chipKind, extension, group, groupText, folder, m_keepUserCode,
                            &m_droppedRegionNames, keptSections))
            return Checked(false, QStringLiteral("fb_") + group.toLower() + extension);
    }
    // The pin function of a design without XMC pages goes with the other absent instances.
    if (m_profile->xmcPinsLeadSplitGroup && !pinFunctionCut) {
        const bool ok = header ? KeepXmcGpioFunction(configText) : GenerateXmcFunction(configText);
        if (!ok)
            return Checked(false, header ? QStringLiteral("KeepXmcGpioFunction") : QStringLiteral("GenerateXmcFunction"));
    }
    return RunAbsentRows(header ? m_profile->header : m_profile->source, configText);
}
