/*
 * Edits an Eclipse project on disk for one chip. WriteFiles drives it: it changes the option
 * values of .cproject as a DOM tree and saves them, rewrites the block in preferences.ini for the
 * variant that has one, replaces the project name in both XML files as text, and last loads
 * .project and edits its links. Option edits find their elements through the recursive attribute
 * search. Link edits run in ProjectGroupEditor, which sees the flat link list through the
 * EclipseLinks adapter. DOM objects are handles, so a change to a returned element or attribute
 * changes the document itself.
 */
#include "EclipseWriter.h"

#include "ProjectGroupEditor.h"
#include "ProjectModel.h"
#include "ProjectTextFile.h"
#include "ProjectXmlDocument.h"

#include <QRegularExpression>
#include <QSet>

using namespace ProjectXml;

namespace {

// These identifiers are matched as a part of an option's id, so an id that continues after the
// identifier, with a number for example, is found too.
const QString DefinesOption = QStringLiteral("ilg.gnuarmeclipse.managedbuild.cross.option.c.compiler.defs");
const QString CLinkerScriptOption = QStringLiteral("ilg.gnuarmeclipse.managedbuild.cross.option.c.linker.scriptfile");
const QString CppLinkerScriptOption = QStringLiteral("ilg.gnuarmeclipse.managedbuild.cross.option.cpp.linker.scriptfile");
const QString IncludePathsOption = QStringLiteral("ilg.gnuarmeclipse.managedbuild.cross.option.c.compiler.include.paths");

struct EclipseVariant {
    const char *linkerFolder;  // below the toolchain folder
    bool preferences;          // the IDE's preferences.ini is edited
};

const EclipseVariant &VariantRow(EclipseWriter::Variant variant)
{
    // Row 0 belongs to Vn48Ide and row 1 to any other value, so a new variant needs its own row
    // and its own case in the index below.
    static const EclipseVariant rows[] = {{"ldscripts/", true}, {"", false}};
    return rows[variant == EclipseWriter::Vn48Ide ? 0 : 1];
}

// Goes through the children of the root's own storageModule elements; modules nested deeper are
// reached by the recursive search. The list is complete before a caller edits anything, so
// removing or adding children of an option does not disturb the loop over it.
QList<QDomElement> CollectOptions(const QDomDocument &document, const QString &identifier)
{
    QList<QDomElement> options;
    for (const QDomElement &module : Children(document.documentElement(), QStringLiteral("storageModule")))
        for (QDomNode child = module.firstChild(); !child.isNull(); child = child.nextSibling())
            options << EclipseWriter::FindElementsWithAttribute(child, QStringLiteral("option"), QStringLiteral("id"),
                                                                identifier);
    return options;
}

QString Slashed(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// An include value as the toolchain folder sees it: without the quotes and the "../" that the
// build folder adds, with "/" for "\"; so a value this writer wrote equals its list entry.
QString IncludeKey(const QString &value)
{
    // The value "../../../libraries/cmsis" with its quotes loses them and then one "../", which
    // leaves ../../libraries/cmsis, the form the model's list uses. One step is taken off and no
    // more, since the remaining ones belong to the path.
    QString key = Slashed(value.trimmed());
    if (key.size() >= 2 && key.startsWith(QLatin1Char('"')) && key.endsWith(QLatin1Char('"')))
        key = key.mid(1, key.size() - 2);
    if (key.startsWith(QLatin1String("../")))
        key = key.mid(3);
    return key;
}

bool SameInclude(const QString &value, const QString &path)
{
    // The plain comparison comes first for a value that was stored without the added step:
    // "../inc" equals the list entry "../inc", though its key would be "inc".
    return value == path || IncludeKey(value) == Slashed(path);
}

// The links of .project: each list of linked resources holds link elements named by their
// place in the project tree ("firmware/x.c"), whose group is the part before the "/".
class EclipseLinks : public ProjectGroupFormat
{
public:
    // Keeps references to the document and the model, so both must outlive the adapter.
    EclipseLinks(QDomDocument &document, const ProjectModel &model) : m_document(document), m_model(model) {}

    // Each linkedResources list plays the part of a group here, because .project has no element
    // for a group. That is why the lookups below ignore the group name they are given and answer
    // with whole lists.
    QList<QDomElement> GroupRoots() const override
    {
        return Children(m_document.documentElement(), QStringLiteral("linkedResources"));
    }
    QList<QDomElement> AllGroups() const override { return GroupRoots(); }
    // The first list stands for any group; without a linkedResources element the result is a null
    // element.
    QDomElement FindGroup(const QString &) const override { return GroupRoots().value(0); }
    QList<QDomElement> DriverScopes(const QDomElement &) const override { return GroupRoots(); }
    QList<QDomElement> Entries(const QDomElement &resources) const override
    {
        return Children(resources, QStringLiteral("link"));
    }
    QString EntryName(const QDomElement &link) const override { return Text(FirstChild(link, QStringLiteral("name"))); }
    // A link's name is its group's, a "/" and the file's.
    QString GroupNameOf(const QDomElement &, const QString &name) const override
    {
        // "firmware/x.c" gives "firmware". A name without "/" gives an empty group: lastIndexOf
        // returns -1 there, and left(-1) would return the whole name, hence the clamp to 0.
        return name.left(qMax(0, name.lastIndexOf(QLatin1Char('/'))));
    }
    QString FileEntryName(const QString &groupName, const ProjectFile &file) const override
    {
        return groupName + QLatin1Char('/') + file.fileName;
    }
    bool IsFamilyDriver(const QString &name) const override { return m_model.IsFamilyDriverFile(name); }
    QString DriverEntryName(const QString &module) const override
    {
        // rtc is shown under "user", every other module under "firmware": "gpio" becomes
        // "firmware/gpio.c". AppendDriver uses the same name, so a driver link it adds is found
        // again under it.
        return (module == QLatin1String("rtc") ? QStringLiteral("user/") : QStringLiteral("firmware/")) + module
               + QStringLiteral(".c");
    }
    void AppendDriver(QDomElement resources, const QString &module) override
    {
        // PARENT-n-PROJECT_LOC is Eclipse's variable for the folder n levels above the project.
        // The rtc source is linked from one level up, the library drivers from two.
        const QString location = module == QLatin1String("rtc")
                                     ? QStringLiteral("PARENT-1-PROJECT_LOC/src/rtc.c")
                                     : QStringLiteral("PARENT-2-PROJECT_LOC/libraries/drivers/src/") + module + QStringLiteral(".c");
        AppendLink(resources, DriverEntryName(module), location);
    }
    // The list itself is the place for files of any group; the group's name reaches the link
    // through AddFile, which puts it in front of the file name.
    QList<QDomElement> GroupsNamed(const QDomElement &resources, const QString &) const override { return {resources}; }
    bool AddFile(QDomElement resources, const QString &groupName, const ProjectFile &file) override
    {
        const QString wanted = FileEntryName(groupName, file);
        if (wanted.contains(QLatin1String("usb_app.c")))
            qCDebug(projectGroupsLog).noquote() << "Find.";
        // The test is on the full name with its group, so the same file name may be linked once in
        // each of two groups. False tells the caller that nothing was added.
        if (NamesIn(resources).contains(wanted))
            return false;
        AppendLink(resources, wanted, EclipseWriter::LinkLocation(file.relativePath));
        return true;
    }
    // Nothing to create: a group exists as soon as one link's name starts with it.
    void AppendGroup(QDomElement, const ProjectFileGroup &) override {}

private:
    // The names of a list's links, read once for the files added to it (every added file looked
    // through all the links before). Only AddFile asks, and no edit that adds files removes links.
    QSet<QString> &NamesIn(const QDomElement &resources)
    {
        // QDomElement compares by node, not by content, so two lists with equal links still get a
        // name set each. The returned reference points into m_names and must not be kept across a
        // call that may append another list.
        for (auto &known : m_names)
            if (known.first == resources)
                return known.second;
        QSet<QString> names;
        for (const QDomElement &link : Entries(resources))
            names.insert(EntryName(link));
        m_names.append({resources, names});
        return m_names.last().second;
    }

    void AppendLink(QDomElement resources, const QString &name, const QString &location)
    {
        // The link is hung into the list first and filled afterwards, which works because the
        // element is a handle to the same node.
        QDomElement link = m_document.createElement(QStringLiteral("link"));
        resources.appendChild(link);
        AppendText(link, QStringLiteral("name"), name);
        AppendText(link, QStringLiteral("type"), QStringLiteral("1"));
        AppendText(link, QStringLiteral("locationURI"), location);
        // Keeps a set that was already read in step with the document, so a second AddFile of this
        // name is refused. A list without a set needs nothing: NamesIn reads the new link with the
        // others when first asked.
        for (auto &known : m_names)
            if (known.first == resources)
                known.second.insert(name);
    }

    QDomDocument &m_document;
    const ProjectModel &m_model;
    QList<QPair<QDomElement, QSet<QString>>> m_names;
};

} // namespace

// The attribute's name must match exactly, its value need only contain the part, with case
// respected. Nodes that are not elements, such as text or comments, have no attributes and give a
// null attribute, so callers may pass any child node.
QDomAttr EclipseWriter::FindAttributeContaining(const QDomNode &node, const QString &attribute, const QString &part)
{
    const QDomNamedNodeMap attributes = node.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        qCDebug(projectGroupsLog).noquote() << a.name() + QStringLiteral(" : ") + a.value();
        if (a.name() == attribute && a.value().contains(part))
            return a;
    }
    return QDomAttr();
}

QList<QDomElement> EclipseWriter::FindElementsWithAttribute(const QDomNode &node, const QString &element,
                                                            const QString &attribute, const QString &part)
{
    if (node.isElement())
        qCDebug(projectGroupsLog).noquote() << node.nodeName();
    if (node.nodeName() == element) {
        if (node.isElement() && !FindAttributeContaining(node, attribute, part).isNull())
            return {node.toElement()};
        // An element of the right name ends the search of its branch even when its attribute does
        // not match; elements of that name nested inside it are not looked at.
        return {};
    }
    QList<QDomElement> found;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        found << FindElementsWithAttribute(child, element, attribute, part);
    return found;
}

// The series picks the entries to change, and the whole value is replaced, not just the matching
// part. Entries without the series, such as a user's own definitions, keep their value. A new
// value must hold the series again if a later run is to find it.
void EclipseWriter::SetEclipseOptionValue(QDomDocument &document, const QString &identifier, const QString &value,
                                          const QString &series)
{
    for (const QDomElement &option : CollectOptions(document, identifier)) {
        for (QDomNode child = option.firstChild(); !child.isNull(); child = child.nextSibling()) {
            QDomAttr attribute = FindAttributeContaining(child, QStringLiteral("value"), series);
            if (attribute.isNull())
                continue;
            qCDebug(projectGroupsLog).noquote() << "value : " + attribute.value();
            // The attribute is a handle into the tree, so this sets the value in the document.
            attribute.setValue(value);
            qCDebug(projectGroupsLog).noquote() << "value : " + attribute.value();
        }
    }
}

void EclipseWriter::UpdateEclipseIncludePaths(QDomDocument &document, const ProjectModel &model)
{
    QStringList present;  // shared by the options of all configurations
    QStringList toAdd = model.includePathsToAdd;
    for (QDomElement option : CollectOptions(document, IncludePathsOption)) {
        qCDebug(projectGroupsLog).noquote() << option.tagName();
        for (QDomNode child = option.firstChild(); !child.isNull();) {
            // Taken before the child may be removed, since a removed node no longer leads to its
            // sibling.
            const QDomNode next = child.nextSibling();
            const QDomNamedNodeMap attributes = child.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                const QDomAttr a = attributes.item(i).toAttr();
                qCDebug(projectGroupsLog).noquote() << a.name() + QStringLiteral(" : ") + a.value();
            }
            const QDomAttr value = attributes.namedItem(QStringLiteral("value")).toAttr();
            if (!value.isNull()) {
                bool removed = false;
                // Removal runs before the additions, and a removed value is not noted as present.
                // A path that stands in both lists is therefore taken out and appended anew.
                for (const QString &path : model.includePathsToRemove)
                    removed = removed || SameInclude(value.value(), path);
                if (removed)
                    option.removeChild(child);
                else
                    present << value.value();
            }
            child = next;
        }
        for (QString &path : toAdd) {
            // Changes the local copy of the list; the model's entries keep their form.
            path = Slashed(path);
            bool there = false;
            for (const QString &value : present)
                there = there || SameInclude(value, path);
            if (there)
                continue;
            QDomElement entry = document.createElement(QStringLiteral("listOptionValue"));
            entry.setAttribute(QStringLiteral("builtIn"), QStringLiteral("false"));
            // The build runs one folder below the toolchain folder, hence the extra step:
            // ../../libraries/cmsis is stored as ../../../libraries/cmsis in quotes. IncludeKey
            // undoes exactly this, so a change here needs the same change there, or each run would
            // add the path again.
            entry.setAttribute(QStringLiteral("value"), QStringLiteral("\"../") + path + QLatin1Char('"'));
            option.appendChild(entry);
        }
    }
}

bool EclipseWriter::UpdatePreferencesIni(const QString &path, const ProjectModel &model)
{
    // The dots match line ends and are greedy, so one match reaches from the first chipSeries= to
    // the last chipSizeType after a chipTarget=. Everything between is replaced by the two new
    // lines. The name chipSizeType is written back because the match consumes it, while its "="
    // and value lie behind the match and stay.
    static const QRegularExpression block(QStringLiteral("(chipSeries=)(.*)(chipTarget=)(.*)(chipSizeType)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString text;
    if (!ProjectTextFile::Read(path, &text))
        return false;
    if (ProjectTextFile::ReplaceAll(text, block,
                                    QStringLiteral("chipSeries=") + model.seriesName.toUpper()
                                        + QStringLiteral("\nchipTarget=") + model.device + QStringLiteral("\nchipSizeType"))
        == 0)
        return false;
    return ProjectTextFile::Write(path, text);
}

void EclipseWriter::PruneEclipseDriverLinks(QDomDocument &document, const ProjectModel &model)
{
    // This and the next three methods differ in the editor operation they pass; the link format is
    // the same for all.
    ProjectGroupEditor::Apply<EclipseLinks>(document, model, &ProjectGroupEditor::PruneDriverFiles);
}

void EclipseWriter::RelinkEclipseDriverFiles(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<EclipseLinks>(document, model, &ProjectGroupEditor::RebuildDriverGroups);
}

void EclipseWriter::RemoveGeneratedFileLinks(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<EclipseLinks>(document, model, &ProjectGroupEditor::RemoveGeneratedFiles);
}

void EclipseWriter::AddEclipseFileGroupLinks(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<EclipseLinks>(document, model, &ProjectGroupEditor::AddFileGroups);
}

QString EclipseWriter::LinkLocation(const QString &relativePath)
{
    const QString path = Slashed(relativePath);
    // "../../src/main.c" holds two steps and becomes "PARENT-2-PROJECT_LOC/src/main.c". Steps are
    // counted anywhere in the path and all text up to the last one is dropped, so they must all
    // stand at its front.
    const int up = path.count(QStringLiteral("../"));
    // A file inside the toolchain folder lies in the project itself.
    if (up == 0)
        return QStringLiteral("PROJECT_LOC/") + path;
    return QStringLiteral("PARENT-%1-PROJECT_LOC/").arg(up) + path.mid(path.lastIndexOf(QLatin1String("../")) + 3);
}

bool EclipseWriter::WriteFiles(const ProjectModel &model)
{
    const EclipseVariant &v = VariantRow(m_variant);
    // Tested before any file is opened, so a device of unknown size leaves the project as it was.
    if (model.pidFlashKb <= 0)
        return UnknownMemorySize(model.device);
    const QString cprojectPath = model.toolchainDir + QStringLiteral("/.cproject");
    ProjectXmlDocument cproject;
    if (!LoadXml(cproject, cprojectPath))
        return false;
    // The quotes are part of the stored value. For the IDE variant it reads
    // ${workspace_loc:/${ProjName}}/ldscripts/ followed by the script's name; for the other the
    // folder part is left out.
    const QString script = QStringLiteral("\"${workspace_loc:/${ProjName}}/") + QLatin1String(v.linkerFolder)
                           + model.linkerName + QLatin1Char('"');
    SetEclipseOptionValue(cproject.Document(), DefinesOption, model.deviceSymbol, model.seriesName);
    SetEclipseOptionValue(cproject.Document(), CLinkerScriptOption, script, model.seriesName);
    SetEclipseOptionValue(cproject.Document(), CppLinkerScriptOption, script, model.seriesName);
    UpdateEclipseIncludePaths(cproject.Document(), model);
    if (!SaveXml(cproject, cprojectPath))
        return false;
    if (v.preferences) {
        const QString preferences = model.toolchainDir + QStringLiteral("/preferences.ini");
        Touch(preferences);
        UpdatePreferencesIni(preferences, model);
    }

    const QString projectPath = model.toolchainDir + QStringLiteral("/.project");
    // This works on the files on disk, so its place matters. It follows the save of .cproject,
    // which would otherwise write the old text back, and precedes the load of .project for the
    // same reason.
    if (!ReplaceTemplateText(cprojectPath, model.projectName) || !ReplaceTemplateText(projectPath, model.projectName))
        return false;
    ProjectXmlDocument project;
    if (!LoadXml(project, projectPath))
        return false;
    // A project just placed from the template has its driver links pruned; one that existed before
    // gets them rebuilt.
    if (model.freshProject)
        PruneEclipseDriverLinks(project.Document(), model);
    else
        RelinkEclipseDriverFiles(project.Document(), model);
    // Old links go before the groups are added: AddFile passes over a name that is still linked,
    // so an outdated location would stay.
    RemoveGeneratedFileLinks(project.Document(), model);
    AddEclipseFileGroupLinks(project.Document(), model);
    return SaveXml(project, projectPath);
}
