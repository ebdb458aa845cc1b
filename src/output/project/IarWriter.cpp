/*
 * Brings an IAR project's XML files in line with the model. WriteFiles picks a variant row, loads
 * the debugger and project files, edits them in memory and saves each once, stopping at the first
 * failure. Single settings go through the option accessors, which look an option up by name, with
 * the rewrite rows turning the old text into the new. File groups go through ProjectGroupEditor,
 * which works on the XML by way of IarGroups. The DOM elements passed around are handles on shared
 * nodes, so a change to one reaches the document that is saved later.
 */
#include "IarWriter.h"

#include "ProjectFileOps.h"
#include "ProjectGroupEditor.h"
#include "ProjectModel.h"
#include "ProjectTables.h"
#include "ProjectTextFile.h"
#include "ProjectXmlDocument.h"

using ProjectTextFile::RewriteRow;
using namespace ProjectXml;

namespace {

// IAR puts the folder of the project file in place of this variable, so what follows it is a path
// relative to that folder.
const QString ProjDir = QStringLiteral("$PROJ_DIR$\\");

// Swaps only the file name between the vendor folder and the extension. With series vn48c and
// flash letter e, "\VarnexSemi\old.ddf" becomes "\VarnexSemi\VN48CxE.ddf"; the x stays in lower
// case because it is added after toUpper().
const RewriteRow DeviceDescriptionPath = {
    nullptr, [](const ProjectModel &) { return QStringLiteral("(\\\\VarnexSemi\\\\)(\\w+)(.ddf)"); },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) {
        return match.captured(1) + m.seriesName.toUpper() + QLatin1Char('x') + QChar::fromLatin1(m.flashLetter).toUpper()
               + match.captured(3);
    },
    QRegularExpression::DotMatchesEverythingOption};
// The device stands in the path twice, as a folder and after "Flash", and both are replaced. With
// device New, "\VarnexSemi\cfg\Old\FlashOld.board" becomes "\VarnexSemi\cfg\New\FlashNew.board".
// The fourth group is the old name and is left out of the result.
const RewriteRow FlashLoaderPath = {
    nullptr, [](const ProjectModel &) { return QStringLiteral("(\\\\VarnexSemi\\\\\\w+\\\\)(\\w+)(\\\\Flash)(.*)(.board)"); },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) {
        return match.captured(1) + m.device + match.captured(3) + m.device + match.captured(5);
    },
    QRegularExpression::DotMatchesEverythingOption};
// The value holds the device on both sides of a fixed middle part with a tab in it. With device B,
// "A_v2<tab>VarnexSemi A" becomes "B_v2<tab>VarnexSemi B".
const RewriteRow ChipSelection = {
    nullptr,
    [](const ProjectModel &m) {
        // For series with a dashed name the dash belongs to the middle group, so it is carried
        // over; the pattern then needs it and does not match a value without one.
        return HasDashedKeilDeviceName(m.seriesName) ? QStringLiteral("(.*)(_v2\\tVarnexSemi -)(.*)")
                                                     : QStringLiteral("(.*)(_v2\\tVarnexSemi )(.*)");
    },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) { return m.device + match.captured(2) + m.device; },
    QRegularExpression::DotMatchesEverythingOption};

// What sets IAR 6.10 apart from 7.4 to 9.3.
struct IarVariant {
    bool full;             // debugger settings, names, output folders, groups, include folders
    bool symbolForm;       // the symbol has "_" for "-"
    const char *icfFolder; // where the linker configuration lies
};

// Iar610 takes the first row and any other variant the second, so a new enumerator gets the full
// treatment unless a row is added here. The rows are static, which keeps the returned reference
// valid.
const IarVariant &VariantRow(IarWriter::Variant variant)
{
    static const IarVariant rows[] = {{false, false, "$TOOLKIT_DIR$\\config\\linker\\VarnexSemi\\"},
                                      {true, true, "$PROJ_DIR$\\"}};
    return rows[variant == IarWriter::Iar610 ? 0 : 1];
}

// Gathers the options of all configurations and settings blocks into one list, so a search by name
// does not tell one block from another.
QList<QDomElement> Options(const QDomDocument &document)
{
    return AtPath(document.documentElement(), {QStringLiteral("configuration"), QStringLiteral("settings"),
                                               QStringLiteral("data"), QStringLiteral("option")});
}

// Writes each element child's name, the separator and its text to the debug output.
void DebugChildren(const QDomElement &element, const char *separator)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        qCDebug(projectGroupsLog).noquote() << child.tagName() + QLatin1String(separator) + Text(child);
}

// The text must match exactly and in case; one matching child among several of that name is
// enough.
bool HasChildText(const QDomElement &element, const QString &child, const QString &text)
{
    for (const QDomElement &c : Children(element, child))
        if (Text(c) == text)
            return true;
    return false;
}

// The state the option accessors read and write.
QDomElement OptionState(const QDomDocument &document, const QString &name)
{
    // The first option with this name and a state child wins. One that has the name but no state
    // is passed over and the search goes on; a null element means none was found. Where several
    // configurations hold the same option, the later ones are neither read nor changed through
    // this.
    for (const QDomElement &option : Options(document)) {
        DebugChildren(option, " : ");
        if (!HasChildText(option, QStringLiteral("name"), name))
            continue;
        const QDomElement state = FirstChild(option, QStringLiteral("state"));
        if (!state.isNull())
            return state;
    }
    return QDomElement();
}

// The groups of an IAR project: top-level group elements with a name and file entries, each
// named by its path ("$PROJ_DIR$\..\src\main.c"). Generated entries go by a part of the name.
class IarGroups : public ProjectGroupFormat
{
public:
    // Document and model are kept by reference and must outlive this object.
    IarGroups(QDomDocument &document, const ProjectModel &model) : m_document(document), m_model(model) {}

    QList<QDomElement> GroupRoots() const override { return {m_document.documentElement()}; }
    QList<QDomElement> AllGroups() const override
    {
        return Children(m_document.documentElement(), QStringLiteral("group"));
    }
    QDomElement FindGroup(const QString &name) const override
    {
        // value(0) yields a null element when no group has the name; with several, the first in
        // document order is taken.
        return GroupsNamed(m_document.documentElement(), name).value(0);
    }
    QList<QDomElement> Entries(const QDomElement &group) const override
    {
        return Children(group, QStringLiteral("file"));
    }
    QString EntryName(const QDomElement &file) const override { return Text(FirstChild(file, QStringLiteral("name"))); }
    QString GroupNameOf(const QDomElement &group, const QString &) const override
    {
        return Text(FirstChild(group, QStringLiteral("name")));
    }
    QString FileEntryName(const QString &, const ProjectFile &file) const override { return ProjDir + file.relativePath; }
    bool IsFamilyDriver(const QString &name) const override { return m_model.IsFamilyDriverFile(name); }
    // One remaining child node is taken to be the group's name. A group with a name and two files,
    // both removed, has a count of 1 and goes; one that still holds a file or a nested group has
    // at least 2 and stays.
    void AfterGeneratedRemoval(const QDomElement &group) override
    {
        if (group.childNodes().count() == 1)
            m_document.documentElement().removeChild(group);
    }
    // The rtc module is listed from the project's own src folder, the others from the library:
    // "gpio" gives "$PROJ_DIR$\..\..\libraries\drivers\src\gpio.c".
    QString DriverEntryName(const QString &module) const override
    {
        return module == QLatin1String("rtc") ? ProjDir + QStringLiteral("..\\src\\rtc.c")
                                              : ProjDir + QStringLiteral("..\\..\\libraries\\drivers\\src\\") + module
                                                    + QStringLiteral(".c");
    }
    void AppendDriver(QDomElement group, const QString &module) override { AppendFile(group, DriverEntryName(module)); }
    bool TellsGroupSearch() const override { return true; }
    // Looks at direct children of the root only, and returns each group with the name, since names
    // need not be unique.
    QList<QDomElement> GroupsNamed(const QDomElement &root, const QString &name) const override
    {
        QList<QDomElement> groups;
        for (const QDomElement &group : Children(root, QStringLiteral("group"))) {
            for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                qCDebug(projectGroupsLog).noquote() << "Group Name: " + child.tagName();
            if (HasChildText(group, QStringLiteral("name"), name)) {
                qCDebug(projectGroupsLog).noquote() << "bFindGroup: true";
                groups << group;
            }
        }
        return groups;
    }
    // Returns false and adds nothing when the group already lists a file of this name, whatever
    // folder that entry points to. Two files of the same name therefore cannot both enter a group
    // this way.
    bool AddFile(QDomElement group, const QString &groupName, const ProjectFile &file) override
    {
        // By the whole file name: altcp_tcp.c already listed must not keep tcp.c out.
        for (const QDomElement &entry : Entries(group)) {
            const QString name = EntryName(entry);
            // Either slash may separate folders. With none, both searches give -1 and mid(0) keeps
            // the whole entry.
            const int slash = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
            if (name.mid(slash + 1) == file.fileName)
                return false;
        }
        AppendFile(group, FileEntryName(groupName, file));
        return true;
    }
    // Unlike AddFile this does not look for duplicates: it creates a new group even if one of that
    // name exists, and lists each file as given.
    void AppendGroup(QDomElement root, const ProjectFileGroup &group) override
    {
        QDomElement element = m_document.createElement(QStringLiteral("group"));
        // The element is attached before it is filled; the handle still refers to the same node,
        // so the later children land in the document.
        root.appendChild(element);
        AppendText(element, QStringLiteral("name"), group.name);
        for (const ProjectFile &file : group.files)
            AppendFile(element, FileEntryName(group.name, file));
    }

private:
    void AppendFile(QDomElement group, const QString &path)
    {
        QDomElement file = m_document.createElement(QStringLiteral("file"));
        group.appendChild(file);
        AppendText(file, QStringLiteral("name"), path);
    }

    QDomDocument &m_document;
    const ProjectModel &m_model;
};

} // namespace

bool IarWriter::PatchIarDeviceDescriptionPath(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, DeviceDescriptionPath, model);
}

bool IarWriter::PatchIarFlashLoaderPath(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, FlashLoaderPath, model);
}

bool IarWriter::PatchIarChipSelection(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, ChipSelection, model);
}

QString IarWriter::GetIarOptionState(const QDomDocument &document, const QString &name)
{
    return Text(OptionState(document, name));
}

// The document is const, yet its content changes, because the element found shares its node. False
// means no option of this name has a state; WriteFiles does not check this and carries on.
bool IarWriter::SetIarOptionState(const QDomDocument &document, const QString &name, const QString &value)
{
    const QDomElement state = OptionState(document, name);
    SetText(state, value);
    return !state.isNull();
}

// Renames only the first configuration that has a name child, then returns; further configurations
// keep theirs.
void IarWriter::SetIarConfigurationName(const QDomDocument &document, const QString &name)
{
    for (const QDomElement &configuration : Children(document.documentElement(), QStringLiteral("configuration"))) {
        DebugChildren(configuration, ":");
        const QDomElement element = FirstChild(configuration, QStringLiteral("name"));
        if (!element.isNull()) {
            SetText(element, name);
            return;
        }
    }
}

void IarWriter::PruneIarDriverFiles(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<IarGroups>(document, model, &ProjectGroupEditor::PruneDriverFiles);
}

void IarWriter::RebuildIarDriverGroups(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<IarGroups>(document, model, &ProjectGroupEditor::RebuildDriverGroups);
}

void IarWriter::RemoveIarGeneratedFiles(QDomDocument &document, const ProjectModel &model)
{
    // These names are only logged here, numbered from 0; the editor does the removal, and
    // IarGroups drops a group left with nothing but its name.
    const QStringList names = model.UnlistedFileNames();
    for (int index = 0; index < names.size(); ++index)
        qCDebug(projectGroupsLog).noquote() << QString::number(index) + QStringLiteral(": ") + names.at(index);
    ProjectGroupEditor::Apply<IarGroups>(document, model, &ProjectGroupEditor::RemoveGeneratedFiles);
}

void IarWriter::AddIarFileGroups(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<IarGroups>(document, model, &ProjectGroupEditor::AddFileGroups);
}

// Rebuilds the include list of the C compiler settings in each configuration, unlike the option
// accessors, which stop at the first match.
void IarWriter::UpdateIarIncludePaths(QDomDocument &document, const ProjectModel &model)
{
    // An entry is compared without the "$PROJ_DIR$\" it starts with; one written otherwise stays whole.
    const auto key = [](const QString &entry) { return entry.startsWith(ProjDir) ? entry.mid(ProjDir.size()) : entry; };
    // The reverse of key: paths in the model carry no prefix and get it when they become entries.
    // So "..\src" in the removal list is compared with the "..\src" that key makes of
    // "$PROJ_DIR$\..\src".
    const auto make = [](const QString &path) { return ProjDir + path; };
    for (const QDomElement &configuration : Children(document.documentElement(), QStringLiteral("configuration"))) {
        for (const QDomElement &settings : Children(configuration, QStringLiteral("settings"))) {
            DebugChildren(settings, ":");
            if (Text(FirstChild(settings, QStringLiteral("name"))) != QLatin1String("ICCARM"))
                continue;
            for (const QDomElement &data : Children(settings, QStringLiteral("data"))) {
                for (QDomElement option : Children(data, QStringLiteral("option"))) {
                    if (!HasChildText(option, QStringLiteral("name"), QStringLiteral("CCIncludePath2")))
                        continue;
                    QStringList entries;
                    // Children returns a list of its own, so taking states out of the option does
                    // not upset the loop. Each text is read before its element goes, and empty
                    // states are dropped for good.
                    for (QDomElement state : Children(option, QStringLiteral("state"))) {
                        if (!Text(state).isEmpty())
                            entries << Text(state);
                        option.removeChild(state);
                    }
                    for (const QString &entry : ProjectGroupEditor::EditPathList(
                             entries, model.includePathsToRemove, model.includePathsToAdd, key, make))
                        AppendText(option, QStringLiteral("state"), entry);
                    // Ends the search in this data block only; the other blocks and configurations
                    // are still visited.
                    break;
                }
            }
        }
    }
}

bool IarWriter::WriteFiles(const ProjectModel &model)
{
    const IarVariant &v = VariantRow(m_variant);
    // Checked before a file is prepared or loaded, so an unknown flash size leaves the project
    // folder as it was.
    if (model.pidFlashKb <= 0)
        return UnknownMemorySize(model.device);
    // Reads an option, patches a copy of its text and puts it back; the patch's own result is not
    // used.
    auto rewrite = [&model](const QDomDocument &document, const QString &option,
                            bool (*patch)(QString &, const ProjectModel &)) {
        QString value = GetIarOptionState(document, option);
        patch(value, model);
        SetIarOptionState(document, option, value);
    };

    if (v.full) {
        QString path;
        ProjectXmlDocument debugger;
        // The order matters: PrepareProjectFile fills in the path that LoadXml then reads, and the
        // short circuit skips loading when that fails.
        if (!PrepareProjectFile(model.toolchainDir, QStringLiteral("ewd"), model.projectName, &path)
            || !LoadXml(debugger, path))
            return false;
        SetIarConfigurationName(debugger.Document(), model.projectName);
        rewrite(debugger.Document(), QStringLiteral("MemFile"), &PatchIarDeviceDescriptionPath);
        rewrite(debugger.Document(), QStringLiteral("FlashLoadersV3"), &PatchIarFlashLoaderPath);
        // The debugger file is saved before the project file is opened, so a failure further down
        // leaves it already updated.
        if (!SaveXml(debugger, path))
            return false;
    }

    QString path;
    ProjectXmlDocument project;
    if (!PrepareProjectFile(model.toolchainDir, QStringLiteral("ewp"), model.projectName, &path) || !LoadXml(project, path))
        return false;
    // A reference, not a second document: the edits below go into what SaveXml writes at the end.
    QDomDocument &d = project.Document();
    if (v.full) {
        SetIarConfigurationName(d, model.projectName);
        // These output paths are read and edited in place, keeping the rest of their text, while
        // BuildFilesPath below is set outright: project demo gives "demo\".
        for (const char *option : {"ExePath", "ObjPath", "ListPath", "BrowseInfoPath"}) {
            QString value = GetIarOptionState(d, QLatin1String(option));
            ProjectFileOps::ReplaceTemplateName(value, model.projectName, ProjectFileOps::TemplateWord::LowerOnly);
            SetIarOptionState(d, QLatin1String(option), value);
        }
        SetIarOptionState(d, QStringLiteral("BuildFilesPath"), model.projectName + QLatin1Char('\\'));
        rewrite(d, QStringLiteral("OGChipSelectEditMenu"), &PatchIarChipSelection);
        rewrite(d, QStringLiteral("GFPUDeviceSlave"), &PatchIarChipSelection);
    } else {
        rewrite(d, QStringLiteral("OGChipSelectEditMenu"), &PatchIarChipSelection);
    }
    // Only the first state of the option is replaced, so further defines in the list stay. A
    // device "AB-C" is written as "AB_C" in the symbol form and unchanged for 6.10.
    SetIarOptionState(d, QStringLiteral("CCDefines"), v.symbolForm ? model.deviceSymbol : model.device);
    // For 6.10 the linker file is taken from the toolkit's own folder, otherwise from beside the
    // project file, as in "$PROJ_DIR$\x.icf".
    SetIarOptionState(d, QStringLiteral("IlinkIcfFile"), QLatin1String(v.icfFolder) + model.icfName);
    // Stale entries go before the new ones are added, because AddFile refuses a file whose name
    // the group still lists, even under an old path.
    if (v.full) {
        if (model.freshProject)
            PruneIarDriverFiles(d, model);
        else
            RebuildIarDriverGroups(d, model);
        RemoveIarGeneratedFiles(d, model);
        AddIarFileGroups(d, model);
        UpdateIarIncludePaths(d, model);
    }
    if (!SaveXml(project, path))
        return false;
    if (v.full) {
        // Named after the project when they are templates still; a missing one is no fault.
        QString other;
        // These two are only prepared under the project's name; their XML is not loaded or edited
        // here.
        for (const char *suffix : {"ewt", "eww"})
            if (!PrepareProjectFile(model.toolchainDir, QLatin1String(suffix), model.projectName, &other))
                return false;
    }
    return true;
}
