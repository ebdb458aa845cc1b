#include "ProjectGroupEditor.h"

#include "ProjectModel.h"

#include <QLoggingCategory>

// The edits in the debug output, off unless asked for (QT_LOGGING_RULES="forge.project.groups.debug=true").
Q_LOGGING_CATEGORY(projectGroupsLog, "forge.project.groups", QtInfoMsg)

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

void RebuildDriverGroups(ProjectGroupFormat &format, const ProjectModel &model)
{
    auto dropFamilyDrivers = [&format](const QDomElement &group) {
        for (const QDomElement &scope : format.DriverScopes(group))
            RemoveEntries(format, scope, [&format](const QString &name) { return format.IsFamilyDriver(name); });
    };
    QDomElement user = format.FindGroup(QStringLiteral("user"));
    if (user.isNull())
        return;
    dropFamilyDrivers(user);
    QDomElement firmware = format.FindGroup(QStringLiteral("firmware"));
    if (firmware.isNull())
        return;
    dropFamilyDrivers(firmware);
    for (const QString &module : model.usedDriverModules)
        if (module != Rtc)
            format.AppendDriver(firmware, module);

    QStringList present;
    for (const QDomElement &entry : format.Entries(firmware)) {
        const QString name = format.EntryName(entry);
        if (model.IsDriverFile(name))
            present << FileNameOf(name);
    }
    user = format.FindGroup(QStringLiteral("user"));
    if (user.isNull())
        return;
    for (const QDomElement &entry : format.Entries(user)) {
        const QString name = format.EntryName(entry);
        if (name.contains(Rtc) && model.IsDriverFile(name))
            present << FileNameOf(name);
    }
    for (const QString &module : model.usedDriverModules) {
        if (present.contains(module + QStringLiteral(".c")))
            continue;
        QDomElement group = module == Rtc ? user : firmware;
        // A driver the pack's module names do not show is still listed once.
        if (!HasEntryNamed(format, group, format.DriverEntryName(module)))
            format.AppendDriver(group, module);
    }
}

void RemoveGeneratedFiles(ProjectGroupFormat &format, const ProjectModel &model)
{
    for (const QString &generated : model.generatedFileNames) {
        for (const QDomElement &group : format.AllGroups()) {
            const bool removed = RemoveEntries(format, group, [&format, &generated](const QString &name) {
                return format.IsGeneratedEntry(name, generated);
            });
            if (removed)
                format.AfterGeneratedRemoval(group);
        }
    }
}

void AddFileGroups(ProjectGroupFormat &format, const ProjectModel &model)
{
    for (const QDomElement &root : format.GroupRoots()) {
        for (const ProjectFileGroup &group : model.projectFileGroups) {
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
