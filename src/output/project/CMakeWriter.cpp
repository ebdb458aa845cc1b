/*
 * Brings the CMake files of a project in line with its ProjectModel by editing the existing text,
 * so that what lies outside the matched parts is kept. WriteFiles handles the project name, the
 * linker script and the library file in that order and stops at the first failure; files written
 * before it stay changed. Each step reads its file, replaces the parts its patterns find and
 * writes the result. The library file passes through seven edits in memory and is written only
 * when all of them found their place. The patterns must also match the text written here, since
 * the next run edits it again.
 */
#include "CMakeWriter.h"

#include "ProjectListBlock.h"
#include "ProjectModel.h"
#include "ProjectTextFile.h"

#include <QRegularExpression>

using ProjectListBlock::OrderStep;

// Each name serves three ways: as the CMake target, with "_Src" added as its source list, and in
// lower case as its file group, so USB_Driver belongs to "middlewares/usb_driver". The order here
// is the order in which new lists and targets are added.
const QStringList CMakeWriter::CMakeLibraryNames = {QStringLiteral("FreeRTOS"), QStringLiteral("USB_Driver"),
                                                    QStringLiteral("USBD_Driver"), QStringLiteral("LWIP")};
// The variable is left for CMake to expand. The indent is part of the prefix, so an entry built
// from it is a complete line of a list.
const QString CMakeWriter::EntryPrefix = QStringLiteral("    ${CMAKE_SOURCE_DIR}/");

namespace {

// The list block "set(NAME" ... ")": a body of lines that hold no ")" (one pass, no nested
// repetition); with trailingLineFeed the line end after ")" too. The body's lines may be of any
// form: a user's own line stays where the rebuild puts it, first too, and the next run must take
// the list again.
QRegularExpression ListBlock(const QString &name, bool trailingLineFeed = false)
{
    // The name must end its line, so a list whose name merely begins the same is not taken. Group
    // 1 is the body with its last line feed: "set(A\n    x\n)" gives "    x\n", and "set(A\n)"
    // gives an empty text.
    return QRegularExpression(QStringLiteral("set\\(") + QRegularExpression::escape(name)
                              + QStringLiteral("\\n((?:[^\\)]+\\n)?)\\)")
                              + (trailingLineFeed ? QStringLiteral("\\n") : QString()));
}

QRegularExpression TargetBlock(const QString &library)
{
    const QString name = QRegularExpression::escape(library);
    // "[^#]+" keeps the match from running past the next comment into another target. The closing
    // "\n+" takes the blank lines along, so removing a target leaves no gap that grows with each
    // run.
    return QRegularExpression(QStringLiteral("# Create ") + name + QStringLiteral(" static library\\n[^#]+\\(") + name
                              + QStringLiteral(" PUBLIC vn48_forgeboard\\)\\n+"));
}

// The project file group of a library ("middlewares/freertos" for FreeRTOS); null when unused.
const ProjectFileGroup *LibraryGroup(const ProjectModel &model, const QString &library)
{
    const QString name = QStringLiteral("middlewares/") + library.toLower();
    for (const ProjectFileGroup &group : model.projectFileGroups)
        if (group.name == name)
            return &group;
    return nullptr;
}

// An unused library gives an empty list, which lets UpdateCMakeMiddlewareList drop its block.
QStringList MiddlewareLines(const ProjectModel &model, const QString &library)
{
    QStringList lines;
    for (const ProjectFileGroup &group : model.projectFileGroups)
        if (group.name == QStringLiteral("middlewares/") + library.toLower())
            for (const ProjectFile &file : group.files)
                lines << CMakeWriter::EntryPrefix + ProjectListBlock::ProjectPath(file.relativePath, true);
    return lines;
}

// The body must be empty or end in a line feed; otherwise ")" would join the last entry and
// ListBlock would not find the list again.
QString Block(const QString &name, const QString &body)
{
    return QStringLiteral("set(") + name + QLatin1Char('\n') + body + QLatin1Char(')');
}

// Rebuilds the first list block of the name; false when there is none.
bool RebuildBlock(QString &text, const QString &name, const std::function<QString(QStringList &)> &rebuild)
{
    return ProjectTextFile::ReplaceFirst(text, ListBlock(name), [&](const QRegularExpressionMatch &match) {
        QStringList lines = ProjectListBlock::Lines(match.captured(1));
        return Block(name, rebuild(lines));
    });
}

// The parts by which the source lists clear out entries of earlier runs before the current ones
// are appended. Without that step a driver no longer used would stay listed.
QStringList CommonParts(const ProjectModel &model)
{
    return ProjectListBlock::DriverAndGeneratedParts(model.allDriverModules, model.UnlistedFileNames());
}

} // namespace

bool CMakeWriter::UpdateCMakeDefines(QString &text, const ProjectModel &model)
{
    // The device is known only by its place, the line right after USE_STDPERIPH_DRIVER. Group 1
    // runs up to the indent of that line, so both the marker and the layout survive and just the
    // symbol is exchanged.
    static const QRegularExpression defines(
        QStringLiteral("(set\\(FB_Defines_Syms\\n *USE_STDPERIPH_DRIVER\\n *)[0-9A-Za-z_-]+\\n"));
    return ProjectTextFile::ReplaceEach(text, defines, [&model](const QRegularExpressionMatch &match) {
               return match.captured(1) + model.deviceSymbol + QLatin1Char('\n');
           })
           > 0;
}

bool CMakeWriter::UpdateCMakeIncludeDirs(QString &text, const ProjectModel &model)
{
    return RebuildBlock(text, QStringLiteral("FB_Include_Dirs"), [&model](QStringList &lines) {
        QStringList removed;
        for (const QString &path : model.includePathsToRemove)
            removed << ProjectListBlock::RootIncludePath(path);
        // Removal comes before the additions, so a path that stands in both of the model's lists
        // ends up listed.
        ProjectListBlock::DropContaining(lines, removed);
        for (const QString &path : model.includePathsToAdd)
            lines << EntryPrefix + ProjectListBlock::RootIncludePath(path);
        return ProjectListBlock::Once(lines);
    });
}

bool CMakeWriter::UpdateCMakeApplicationSources(QString &text, const ProjectModel &model)
{
    return RebuildBlock(text, QStringLiteral("FB_Application_Src"), [&model](QStringList &lines) {
        ProjectListBlock::DropContaining(lines, CommonParts(model));
        QStringList entries;
        if (model.UsesRtc())
            entries << EntryPrefix + QStringLiteral("project/src/rtc.c");
        // Middleware groups are left out because their files go into the lists of their own
        // libraries; here they would be compiled a second time.
        for (const ProjectFileGroup &group : model.projectFileGroups)
            if (!group.name.contains(QLatin1String("middlewares/")))
                for (const ProjectFile &file : group.files)
                    entries << EntryPrefix + ProjectListBlock::ProjectPath(file.relativePath);
        ProjectListBlock::Append(lines, entries);
        // The named files come first, and the last step, which has no text to look for, takes the
        // lines still left. It has to stay last, or it would take lines meant for the steps after
        // it.
        return ProjectListBlock::Ordered(lines, {{OrderStep::FirstContaining, QStringLiteral("main.c")},
                                                 {OrderStep::Fixed, EntryPrefix + QStringLiteral("project/src/syscalls.c")},
                                                 {OrderStep::Fixed, EntryPrefix + QStringLiteral("project/src/sysmem.c")},
                                                 {OrderStep::FirstContaining, QStringLiteral("_fb_config.c")},
                                                 {OrderStep::FirstContaining, QStringLiteral("_int.c")},
                                                 {OrderStep::EveryContaining, QStringLiteral("project/src/fb")},
                                                 {OrderStep::Every, QString()}});
    });
}

bool CMakeWriter::UpdateCMakeDriverSources(QString &text, const ProjectModel &model)
{
    return RebuildBlock(text, QStringLiteral("VN48_Drivers_Src"), [&model](QStringList &lines) {
        ProjectListBlock::DropContaining(lines, CommonParts(model));
        QStringList entries;
        // The rtc module gets no driver entry: its source is project/src/rtc.c, which
        // UpdateCMakeApplicationSources lists.
        for (const QString &module : model.usedDriverModules)
            if (module != QLatin1String("rtc"))
                entries << EntryPrefix + QStringLiteral("libraries/drivers/src/") + module + QStringLiteral(".c");
        ProjectListBlock::Append(lines, entries);
        return ProjectListBlock::Once(lines);
    });
}

bool CMakeWriter::UpdateCMakeMiddlewareList(QString &section, const QString &library, const ProjectModel &model)
{
    const QString name = library + QStringLiteral("_Src");
    // The line feed after ")" belongs to the match, so that a dropped list leaves no empty line
    // behind and a replaced one, which brings its own, adds none.
    const QRegularExpressionMatch match = ListBlock(name, true).match(section);
    QStringList lines;
    if (match.hasMatch()) {
        lines = ProjectListBlock::Lines(match.captured(1));
        ProjectListBlock::DropContaining(lines, CommonParts(model));
    }
    ProjectListBlock::Append(lines, MiddlewareLines(model, library));
    const QString body = ProjectListBlock::Once(lines);
    // The list disappears only when nothing is left in it; a line that was neither dropped nor
    // belongs to the model keeps it alive even if the library is unused.
    const QString block = body.isEmpty() ? QString() : Block(name, body) + QLatin1Char('\n');
    // The match positions refer to the section as it was searched, so it must not be changed
    // between the match and this replacement.
    if (match.hasMatch())
        section.replace(match.capturedStart(), match.capturedLength(), block);
    else
        section += block;
    return true;
}

bool CMakeWriter::UpdateCMakeMiddlewareSources(QString &text, const ProjectModel &model)
{
    // The section runs up to the next "#", which the match consumes and the replacement therefore
    // puts back. A comment inside the section would end it early, and lists after that comment
    // would not be seen.
    static const QRegularExpression middlewares(QStringLiteral("# Drivers Middlewares\\n([^#]+)#"));
    return ProjectTextFile::ReplaceFirst(text, middlewares, [&model](const QRegularExpressionMatch &match) {
        QString section;
        for (const QString &line : ProjectListBlock::Lines(match.captured(1)))
            section += line + QLatin1Char('\n');
        for (const QString &library : CMakeLibraryNames)
            UpdateCMakeMiddlewareList(section, library, model);
        // The extra line feed sets one blank line before the next comment. It also keeps an empty
        // section usable: "# Drivers Middlewares\n\n#" still has the one character that the
        // pattern needs.
        return QStringLiteral("# Drivers Middlewares\n") + section + QStringLiteral("\n#");
    });
}

bool CMakeWriter::UpdateCMakeLinkLibs(QString &text, const ProjectModel &model)
{
    static const QRegularExpression libs(QStringLiteral("set\\(FB_LINK_LIBS\\n((?:[^\\)]+\\n)?)\\)"));
    return ProjectTextFile::ReplaceFirst(text, libs, [&model](const QRegularExpressionMatch &match) {
        QStringList lines = ProjectListBlock::Lines(match.captured(1));
        for (const QString &library : CMakeLibraryNames) {
            if (LibraryGroup(model, library)) {
                bool listed = false;
                for (const QString &line : lines)
                    listed = listed || line == library;
                if (!listed)
                    lines << QStringLiteral("    ") + library;
            } else {
                // The match is by contained text, which works here because no library name
                // contains another: "USBD_Driver" does not hold "USB_Driver".
                ProjectListBlock::DropContaining(lines, {library});
            }
        }
        return Block(QStringLiteral("FB_LINK_LIBS"), ProjectListBlock::Once(lines));
    });
}

// The text must keep the form TargetBlock looks for: the comment first, no other "#", and the
// PUBLIC line last. Otherwise the next run would not remove this target and would add a second one
// of the same name, which CMake refuses.
void CMakeWriter::AppendCMakeLibraryTarget(QString &block, const QString &library, const ProjectModel &model)
{
    if (!LibraryGroup(model, library))
        return;
    block += QStringLiteral("# Create ") + library + QStringLiteral(" static library\n");
    block += QStringLiteral("add_library(") + library + QStringLiteral(" OBJECT)\n");
    block += QStringLiteral("target_sources(") + library + QStringLiteral(" PRIVATE ${") + library
             + QStringLiteral("_Src})\n");
    block += QStringLiteral("target_link_libraries(") + library + QStringLiteral(" PUBLIC vn48_forgeboard)\n\n");
}

bool CMakeWriter::UpdateCMakeLibraryTargets(QString &text, const ProjectModel &model)
{
    // Old targets go first, whether or not the library is still used; finding none is no failure.
    // The ones in use are then written anew.
    for (const QString &library : CMakeLibraryNames)
        ProjectTextFile::ReplaceAll(text, TargetBlock(library), QString());
    // The driver target is the anchor: its own text is kept, including the blank lines after it,
    // and the library targets follow there. If it is missing, the text has already lost the old
    // targets, so the caller must not write it after a false result.
    return ProjectTextFile::ReplaceFirst(text, TargetBlock(QStringLiteral("VN48_Drivers")),
                                         [&model](const QRegularExpressionMatch &match) {
                                             QString block = match.captured(0);
                                             for (const QString &library : CMakeLibraryNames)
                                                 AppendCMakeLibraryTarget(block, library, model);
                                             return block;
                                         });
}

bool CMakeWriter::UpdateCMakeProjectName(const ProjectModel &model)
{
    static const QRegularExpression name(QStringLiteral("set\\(CMAKE_PROJECT_NAME *([^\\)]+)\\)"));
    const QString path = model.projectFolder + QStringLiteral("/CMakeLists.txt");
    QString text;
    if (!ReadText(path, &text))
        return false;
    // Every setting of the name is replaced, not just the first, and a count of zero is reported
    // as a missing element instead of writing the file unchanged.
    if (ProjectTextFile::ReplaceAll(text, name, QStringLiteral("set(CMAKE_PROJECT_NAME ") + model.projectName
                                                    + QLatin1Char(')'))
        == 0)
        return MissingElement(path, QStringLiteral("set(CMAKE_PROJECT_NAME ...)"));
    return WriteText(path, text);
}

bool CMakeWriter::UpdateCMakeToolchainFile(const ProjectModel &model)
{
    // The match starts at "{", so the "$" before it stays and the replacement starts at "{" as
    // well. It reaches to the last ".ld" of the line: in "${CMAKE_SOURCE_DIR}/old.ld" followed by
    // a quote, the quote is untouched. The new name must end in ".ld" too, or the next run finds
    // nothing.
    static const QRegularExpression script(QStringLiteral("\\{CMAKE_SOURCE_DIR\\}/(.+\\.ld)"));
    const QString path = model.projectFolder + QStringLiteral("/cmake/gcc-arm-none-eabi.cmake");
    QString text;
    if (!ReadText(path, &text))
        return false;
    if (ProjectTextFile::ReplaceAll(text, script, QStringLiteral("{CMAKE_SOURCE_DIR}/") + model.linkerName) == 0)
        return MissingElement(path, QStringLiteral("linker script (${CMAKE_SOURCE_DIR}/....ld)"));
    return WriteText(path, text);
}

bool CMakeWriter::UpdateCMakeLibraryFile(const ProjectModel &model)
{
    const QString path = model.projectFolder + QStringLiteral("/cmake/vn48_forgeboard/CMakeLists.txt");
    QString text;
    if (!ReadText(path, &text))
        return false;
    using Edit = bool (*)(QString &, const ProjectModel &);
    // Each edit is paired with the text that names its place in the failure report. Every edit
    // works on the text left by those before it.
    const struct {
        Edit edit;
        const char *element;
    } edits[] = {
        {&UpdateCMakeDefines, "FB_Defines_Syms list with USE_STDPERIPH_DRIVER and the device"},
        {&UpdateCMakeIncludeDirs, "FB_Include_Dirs list"},
        {&UpdateCMakeApplicationSources, "FB_Application_Src list"},
        {&UpdateCMakeDriverSources, "VN48_Drivers_Src list"},
        {&UpdateCMakeMiddlewareSources, "\"# Drivers Middlewares\" section"},
        {&UpdateCMakeLinkLibs, "FB_LINK_LIBS list"},
        {&UpdateCMakeLibraryTargets, "VN48_Drivers library target"},
    };
    // Leaving at the first edit that fails skips WriteText, so the file on disk is never half
    // updated by this loop.
    for (const auto &step : edits)
        if (!step.edit(text, model))
            return MissingElement(path, QLatin1String(step.element));
    return WriteText(path, text);
}

bool CMakeWriter::WriteFiles(const ProjectModel &model)
{
    return UpdateCMakeProjectName(model) && UpdateCMakeToolchainFile(model) && UpdateCMakeLibraryFile(model);
}
