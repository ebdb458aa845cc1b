#include "MakefileWriter.h"

#include "ProjectListBlock.h"
#include "ProjectModel.h"
#include "ProjectTextFile.h"
#include "design/DesignFileWriter.h"

#include <QRegularExpression>

using ProjectListBlock::OrderStep;

namespace {

const QString Continued = QStringLiteral(" \\");

// A list assignment: its head, "\", a line feed, the body up to the first "#" that opens a line.
// (The body holds no "#": one pass, no nested repetition.)
const QRegularExpression SourceBlock(QStringLiteral("C_SOURCES *= *\\\\\\n((?:[^#]*\\n)?)#"));
const QRegularExpression IncludeBlock(QStringLiteral("C_INCLUDES *= *\\\\\\n((?:-I[^#]*\\n)?)\\n*#"));

} // namespace

bool MakefileWriter::UpdateVersionStamp(QString &text)
{
    static const QRegularExpression stamp(QStringLiteral("VN48 Forge Board V[0-9]+\\.[0-9]+\\.[0-9]+"));
    return ProjectTextFile::ReplaceAll(text, stamp,
                                       QStringLiteral("VN48 Forge Board ") + QLatin1String(DesignFileWriter::FileVersion))
           > 0;
}

bool MakefileWriter::UpdateMakefileTarget(QString &text, const ProjectModel &model)
{
    static const QRegularExpression target(QStringLiteral("TARGET *=  *([^\\n]+)"));
    return ProjectTextFile::ReplaceAll(text, target, QStringLiteral("TARGET = ") + model.projectName) > 0;
}

bool MakefileWriter::UpdateMakefileLdScript(QString &text, const ProjectModel &model)
{
    static const QRegularExpression script(QStringLiteral("LDSCRIPT = .*\\.ld\\n"));
    return ProjectTextFile::ReplaceAll(text, script, QStringLiteral("LDSCRIPT = ") + model.linkerName + QLatin1Char('\n'))
           > 0;
}

bool MakefileWriter::UpdateMakefileDefines(QString &text, const ProjectModel &model)
{
    static const QRegularExpression defines(QStringLiteral("-DUSE_STDPERIPH_DRIVER \\\\\\n-D([^\\n]*)"));
    return ProjectTextFile::ReplaceAll(text, defines,
                                       QStringLiteral("-DUSE_STDPERIPH_DRIVER \\\n-D") + model.deviceSymbol)
           > 0;
}

bool MakefileWriter::UpdateMakefileSources(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ReplaceFirst(text, SourceBlock, [&model](const QRegularExpressionMatch &match) {
        QStringList lines = ProjectListBlock::Lines(match.captured(1));
        ProjectListBlock::DropContaining(
            lines, ProjectListBlock::DriverAndGeneratedParts(model.allDriverModules, model.UnlistedFileNames()));
        QStringList entries;
        for (const QString &source : model.NeededDriverSources())
            entries << source + Continued;
        for (const ProjectFileGroup &group : model.projectFileGroups)
            for (const ProjectFile &file : group.files)
                entries << ProjectListBlock::ProjectPath(file.relativePath) + Continued;
        ProjectListBlock::Append(lines, entries);
        const QString block = ProjectListBlock::Ordered(
            lines, {{OrderStep::FirstContaining, QStringLiteral("main.c")},
                    {OrderStep::Fixed, QStringLiteral("project/src/syscalls.c") + Continued},
                    {OrderStep::Fixed, QStringLiteral("project/src/sysmem.c") + Continued},
                    {OrderStep::FirstContaining, QStringLiteral("_fb_config.c")},
                    {OrderStep::FirstContaining, QStringLiteral("_int.c")},
                    {OrderStep::EveryStartingWith, QStringLiteral("project/src/fb")},
                    {OrderStep::EveryStartingWith, QStringLiteral("project")},
                    {OrderStep::EveryStartingWith, QStringLiteral("libraries")},
                    {OrderStep::Every, QString()}});
        return QStringLiteral("C_SOURCES = \\\n") + block + QStringLiteral("\n#");
    });
}

bool MakefileWriter::UpdateMakefileIncludes(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ReplaceFirst(text, IncludeBlock, [&model](const QRegularExpressionMatch &match) {
        QStringList lines = ProjectListBlock::Lines(match.captured(1));
        QStringList removed;
        for (const QString &path : model.includePathsToRemove)
            removed << ProjectListBlock::RootIncludePath(path);
        ProjectListBlock::DropContaining(lines, removed);
        for (const QString &path : model.includePathsToAdd)
            lines << QStringLiteral("-I") + ProjectListBlock::RootIncludePath(path) + Continued;
        return QStringLiteral("C_INCLUDES = \\\n") + ProjectListBlock::Once(lines) + QStringLiteral("\n\n#");
    });
}

bool MakefileWriter::WriteFiles(const ProjectModel &model)
{
    const QString path = model.projectFolder + QStringLiteral("/Makefile");
    QString text;
    if (!ReadText(path, &text))
        return false;
    if (!UpdateVersionStamp(text))
        return MissingElement(path, QStringLiteral("version stamp (VN48 Forge Board Vx.y.z)"));
    if (!UpdateMakefileTarget(text, model))
        return MissingElement(path, QStringLiteral("TARGET"));
    if (!UpdateMakefileLdScript(text, model))
        return MissingElement(path, QStringLiteral("LDSCRIPT"));
    if (!UpdateMakefileDefines(text, model))
        return MissingElement(path, QStringLiteral("-DUSE_STDPERIPH_DRIVER line with the device define"));
    if (!UpdateMakefileSources(text, model))
        return MissingElement(path, QStringLiteral("C_SOURCES list"));
    if (!UpdateMakefileIncludes(text, model))
        return MissingElement(path, QStringLiteral("C_INCLUDES list"));
    return WriteText(path, text);
}
