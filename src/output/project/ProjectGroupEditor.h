#pragma once

#include "codegen/ProjectFileRecords.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

struct ProjectModel;

// The toolchain project edits write what they look at and what they add to the debug output.
Q_DECLARE_LOGGING_CATEGORY(projectGroupsLog)

// How one IDE project format holds its source files: the groups (a Keil group's file list, an
// IAR group, an Eclipse list of linked resources whose names carry the group) and their
// entries. The edits of the source groups are written once against this and run on all three.
class ProjectGroupFormat
{
public:
    virtual ~ProjectGroupFormat() = default;

    // Where project file groups are looked for and added (each target's groups, the project,
    // each list of linked resources).
    virtual QList<QDomElement> GroupRoots() const = 0;
    // Every holder of entries, for the new-project pruning and the generated-file removal.
    virtual QList<QDomElement> AllGroups() const = 0;
    // The first group of that name; null when there is none.
    virtual QDomElement FindGroup(const QString &name) const = 0;
    // The first group of that name among a root's (a format whose roots share their groups finds
    // it wherever it is).
    virtual QDomElement FindGroupIn(const QDomElement &root, const QString &name) const
    {
        Q_UNUSED(root)
        return FindGroup(name);
    }
    // Where a regeneration drops the family's drivers, for a group found by name.
    virtual QList<QDomElement> DriverScopes(const QDomElement &group) const { return {group}; }
    virtual QList<QDomElement> Entries(const QDomElement &group) const = 0;
    // Empty for an entry without its name.
    virtual QString EntryName(const QDomElement &entry) const = 0;

    // The name of the design's file group an entry of that holder stands in.
    virtual QString GroupNameOf(const QDomElement &holder, const QString &entryName) const = 0;
    // The name of the entry AddFile makes for a file of the design's group.
    virtual QString FileEntryName(const QString &groupName, const ProjectFile &file) const = 0;

    virtual bool IsFamilyDriver(const QString &name) const = 0;
    // An entry of one of those files (plain file names), by its whole file name: a user's
    // old_fb_usart.c is not fb_usart.c.
    virtual bool IsGeneratedEntry(const QString &name, const QSet<QString> &generatedFiles) const;
    // After entries of generated files left the group (a group left empty may go with them).
    virtual void AfterGeneratedRemoval(const QDomElement &group) { Q_UNUSED(group) }

    // The name of the entry a needed driver gets ("rtc": the project's own rtc.c), and the entry.
    virtual QString DriverEntryName(const QString &module) const = 0;
    virtual void AppendDriver(QDomElement group, const QString &module) = 0;

    // The groups of a root that take the files of a project file group; none: AppendGroup.
    virtual QList<QDomElement> GroupsNamed(const QDomElement &root, const QString &name) const = 0;
    // Whether the search for each project file group's groups is written to the debug output.
    virtual bool TellsGroupSearch() const { return false; }
    // Adds the file to the group unless the group lists it already; true when it was added.
    virtual bool AddFile(QDomElement group, const QString &groupName, const ProjectFile &file) = 0;
    virtual void AppendGroup(QDomElement root, const ProjectFileGroup &group) = 0;
};

namespace ProjectGroupEditor {

// A new project: entries of drivers the design does not need go.
void PruneDriverFiles(ProjectGroupFormat &format, const ProjectModel &model);
// A project written before: the family's drivers leave "user" and "firmware" but for one entry
// of each needed driver in its group ("firmware"; rtc.c: "user"), made anew in its place; a
// needed one missing is appended. The same design again changes nothing.
void RebuildDriverGroups(ProjectGroupFormat &format, const ProjectModel &model);
// Entries of files code generation no longer writes go; an entry of a file the design's groups
// list stays where it is.
void RemoveGeneratedFiles(ProjectGroupFormat &format, const ProjectModel &model);
// The design's project file groups: missing files join their group, a missing group is added.
void AddFileGroups(ProjectGroupFormat &format, const ProjectModel &model);

// Runs an edit on a document through the format's view of it.
template <class Format>
void Apply(QDomDocument &document, const ProjectModel &model, void (*edit)(ProjectGroupFormat &, const ProjectModel &))
{
    Format format(document, model);
    edit(format, model);
}

// A list of include folders edited: entries equal to a path to remove go, each path to add is
// appended (made by add) unless an entry equals it. Entries and paths are compared by key.
QStringList EditPathList(const QStringList &entries, const QStringList &remove, const QStringList &add,
                         const std::function<QString(const QString &)> &key,
                         const std::function<QString(const QString &)> &make);

// The file name at the end of a path ("\" or "/").
QString FileNameOf(const QString &path);

} // namespace ProjectGroupEditor
