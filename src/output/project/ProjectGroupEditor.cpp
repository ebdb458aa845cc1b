#include "ProjectGroupEditor.h"

#include "ProjectModel.h"

#include <QSet>
#include <QVector>

Q_LOGGING_CATEGORY(projectGroupsLog, "forge.project.groups")

bool ProjectGroupFormat::IsGeneratedEntry(const QString &name, const QSet<QString> &generatedFiles) const
{
    // The generated names are plain file names: an entry is one of them when its last part is.
    return generatedFiles.contains(ProjectGroupEditor::FileNameOf(name));
}

namespace ProjectGroupEditor {

namespace {

const QString Rtc = QStringLiteral("rtc");

// Removes the entries the test picks; true when one went.
bool RemoveEntries(ProjectGroupFormat &format, const QDomElement &group, const std::function<bool(const QString &)> &test)
{
    bool removed = false;
    for (QDomElement entry : format.Entries(group)) {
        if (test(format.EntryName(entry))) {
            entry.parentNode().removeChild(entry);
            removed = true;
        }
    }
    return removed;
}

bool HasEntryNamed(ProjectGroupFormat &format, const QDomElement &group, const QString &name)
{
    for (const QDomElement &entry : format.Entries(group))
        if (format.EntryName(entry) == name)
            return true;
    return false;
}

} // namespace

QString FileNameOf(const QString &path)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

void PruneDriverFiles(ProjectGroupFormat &format, const ProjectModel &model)
{
    for (const QDomElement &group : format.AllGroups())
        RemoveEntries(format, group, [&model](const QString &name) { return !model.IsDriverFileNeeded(name); });
}

namespace {

void RebuildDriverGroupsIn(ProjectGroupFormat &format, const ProjectModel &model, const QDomElement &root)
{
    const QDomElement user = format.FindGroupIn(root, QStringLiteral("user"));
    if (user.isNull())
        return;
    const QDomElement firmware = format.FindGroupIn(root, QStringLiteral("firmware"));
    // Each needed driver's entry in the group it belongs to: "rtc" (the project's own rtc.c) in
    // "user", the others in "firmware". Without "firmware" none is kept or added.
    using Place = QPair<QDomElement, QString>;
    QList<Place> wanted;
    if (!firmware.isNull())
        for (const QString &module : model.usedDriverModules)
            wanted << Place(module == Rtc ? user : firmware, format.DriverEntryName(module));
    // The family's drivers leave both groups but for the first entry of each needed one in its
    // group: that one is made anew in its place, so a regeneration of the same design moves no
    // entry and leaves the file alone.
    QVector<QDomElement> kept(wanted.size());
    QList<QDomElement> scopesDone;
    for (const QDomElement &group : {user, firmware}) {
        if (group.isNull())
            continue;
        for (const QDomElement &scope : format.DriverScopes(group)) {
            if (scopesDone.contains(scope))
                continue;
            scopesDone << scope;
            for (QDomElement entry : format.Entries(scope)) {
                const QString name = format.EntryName(entry);
                if (!format.IsFamilyDriver(name))
                    continue;
                const int at = wanted.indexOf(Place(group, name));
                if (at >= 0 && kept.at(at).isNull())
                    kept[at] = entry;
                else
                    entry.parentNode().removeChild(entry);
            }
        }
    }
    // A needed driver not listed yet is appended to its group, once.
    for (int i = 0; i < wanted.size(); ++i) {
        const QDomElement group = wanted.at(i).first;
        if (kept.at(i).isNull() && HasEntryNamed(format, group, wanted.at(i).second))
            continue;
        format.AppendDriver(group, model.usedDriverModules.at(i));
        if (kept.at(i).isNull())
            continue;
        QDomElement old = kept.at(i);
        QDomNode holder = old.parentNode();
        holder.insertBefore(format.Entries(group).last(), old);
        holder.removeChild(old);
    }
}

} // namespace

void RebuildDriverGroups(ProjectGroupFormat &format, const ProjectModel &model)
{
    // Each target of a project with several (debug and release) has groups of its own.
    const QList<QDomElement> roots = format.GroupRoots();
    for (const QDomElement &root : roots.isEmpty() ? QList<QDomElement>{QDomElement()} : roots)
        RebuildDriverGroupsIn(format, model, root);
}

void RemoveGeneratedFiles(ProjectGroupFormat &format, const ProjectModel &model)
{
    // An entry the design lists would be appended again at the end of its group: each
    // regeneration of the same design would move it.
    QSet<QString> listed;
    for (const ProjectFileGroup &group : model.projectFileGroups)
        for (const ProjectFile &file : group.files)
            listed.insert(group.name + QLatin1Char('\n') + format.FileEntryName(group.name, file));
    const QStringList names = model.UnlistedFileNames();
    const QSet<QString> generated(names.cbegin(), names.cend());
    // Each entry is looked at once, by its file name, not once for every generated file: a
    // project of some hundred entries and as many generated files took a fifth of a press.
    for (const QDomElement &group : format.AllGroups()) {
        const bool removed = RemoveEntries(format, group, [&](const QString &name) {
            return format.IsGeneratedEntry(name, generated)
                   && !listed.contains(format.GroupNameOf(group, name) + QLatin1Char('\n') + name);
        });
        if (removed)
            format.AfterGeneratedRemoval(group);
    }
}

void AddFileGroups(ProjectGroupFormat &format, const ProjectModel &model)
{
    for (const QDomElement &root : format.GroupRoots()) {
        for (int index = 0; index < model.projectFileGroups.size(); ++index) {
            const ProjectFileGroup &group = model.projectFileGroups.at(index);
            if (format.TellsGroupSearch())
                qCDebug(projectGroupsLog).noquote() << QString::number(index) + QStringLiteral(": ") + group.name;
            const QList<QDomElement> matches = format.GroupsNamed(root, group.name);
            if (matches.isEmpty()) {
                qCDebug(projectGroupsLog).noquote() << "Add Group: " + group.name;
                format.AppendGroup(root, group);
                continue;
            }
            for (const QDomElement &match : matches)
                for (const ProjectFile &file : group.files)
                    if (format.AddFile(match, group.name, file))
                        qCDebug(projectGroupsLog).noquote() << "Add File: " + file.fileName;
        }
    }
}

QStringList EditPathList(const QStringList &entries, const QStringList &remove, const QStringList &add,
                         const std::function<QString(const QString &)> &key,
                         const std::function<QString(const QString &)> &make)
{
    QStringList removedKeys;
    for (const QString &path : remove)
        removedKeys << key(path);
    QStringList kept;
    QStringList keptKeys;
    for (const QString &entry : entries) {
        if (removedKeys.contains(key(entry)))
            continue;
        kept << entry;
        keptKeys << key(entry);
    }
    for (const QString &path : add) {
        if (keptKeys.contains(key(path)))
            continue;
        kept << make(path);
        keptKeys << key(path);
    }
    return kept;
}

} // namespace ProjectGroupEditor
