#pragma once
// Structural checks of an IDE project that cannot be built here: every project file parses,
// every path it names is found in the output, and Eclipse's linked C sources compile with the
// project's own symbols and include folders.

#include "ProjectFixtures.h"
#include "output/project/ProjectTables.h"
#include "output/project/ProjectXmlDocument.h"

#include <QDir>
#include <QRegularExpression>

namespace IdeProjectCheck {

enum class Kind { Gcc, Keil, Iar, Eclipse };

inline Kind KindOf(int toolchain)
{
    switch (toolchain) {
    case ToolchainVn48Ide:
    case ToolchainEclipseGcc: return Kind::Eclipse;
    case ToolchainIar610:
    case ToolchainIar74:
    case ToolchainIar82:
    case ToolchainIar93: return Kind::Iar;
    case ToolchainMdk4:
    case ToolchainMdk5: return Kind::Keil;
    default: return Kind::Gcc;
    }
}

// A source the user adds in the main project file, by a text edit: file pattern, text, its replacement.
inline QStringList UserEdit(int toolchain)
{
    switch (KindOf(toolchain)) {
    case Kind::Keil:
        return {"*.uvproj*", "<Groups>",
                "<Groups><Group><GroupName>board</GroupName><Files><File><FileName>leds.c</FileName>"
                "<FileType>1</FileType><FilePath>..\\src\\leds.c</FilePath></File></Files></Group>"};
    case Kind::Iar:
        return {"*.ewp", "</project>",
                "<group><name>board</name><file><name>$PROJ_DIR$\\..\\src\\leds.c</name></file></group></project>"};
    case Kind::Eclipse:
        return {".project", "<linkedResources>",
                "<linkedResources><link><name>board/leds.c</name><type>1</type>"
                "<locationURI>PARENT-1-PROJECT_LOC/src/leds.c</locationURI></link>"};
    default: return {};
    }
}

// The toolchain folder of a project: <project>/project/<toolchain>.
inline QString ToolchainDir(const QString &project, int toolchain)
{
    return project + "/project/" + ToolchainFolderName(toolchain);
}

// Makes the user's edit in the toolchain folder's main project file; false when there is no
// single such file or the edit found nothing to replace.
inline bool AddUserSource(const QString &tc, int toolchain)
{
    const QStringList edit = UserEdit(toolchain);
    const QStringList files = QDir(tc).entryList({edit.value(0)}, QDir::Files | QDir::Hidden);
    if (edit.isEmpty() || files.size() != 1)
        return false;
    const QString path = tc + "/" + files.first();
    const QString text = ProjectFixtures::ReadText(path);
    return text.contains(edit.at(1)) && ProjectFixtures::WriteText(path, QString(text).replace(edit.at(1), edit.at(2)));
}

inline QString Slashed(QString path)
{
    return path.replace('\\', '/');
}

inline QString Unquoted(const QString &value)
{
    return value.startsWith('"') && value.endsWith('"') && value.size() >= 2 ? value.mid(1, value.size() - 2) : value;
}

// What a project file names: files and folders as absolute paths, the symbols it defines; what
// cannot be placed goes to odd.
struct Referenced {
    QStringList files;
    QStringList folders;
    QStringList defines;
    QStringList odd;
};

inline void AddProjDirPath(const QString &tc, const QString &text, QStringList *into, QStringList *odd)
{
    if (text.startsWith("$PROJ_DIR$\\"))
        *into << QDir::cleanPath(tc + "/" + Slashed(text.mid(11)));
    else if (!text.startsWith("$TOOLKIT_DIR$\\"))  // the IDE's own files
        *odd << text;
}

// Eclipse: the build folder of a configuration lies inside the toolchain folder.
inline QString EclipsePath(const QString &tc, const QString &configuration, const QString &value)
{
    QString path = Unquoted(value);
    const QString workspace = "${workspace_loc:/${ProjName}}/";
    if (path.startsWith(workspace))
        return QDir::cleanPath(tc + "/" + path.mid(workspace.size()));
    return QDir::cleanPath(tc + "/" + configuration + "/" + path);
}

inline QString EclipseLocation(const QString &tc, const QString &uri)
{
    static const QRegularExpression parent("^PARENT-(\\d+)-PROJECT_LOC/(.*)$");
    const QRegularExpressionMatch m = parent.match(uri);
    if (m.hasMatch())
        return QDir::cleanPath(tc + QString("/..").repeated(m.captured(1).toInt()) + "/" + m.captured(2));
    if (uri.startsWith("PROJECT_LOC/"))
        return QDir::cleanPath(tc + "/" + uri.mid(12));
    return QString();
}

// The project files of the toolchain folder tc, for a project named name. Every configuration's
// include folders count; the linker file and the symbols are the first configuration's, the one
// the writers keep in step with the design.
inline Referenced ReferencedPaths(int toolchain, const QString &tc, const QString &name)
{
    using namespace ProjectXml;
    Referenced r;
    auto load = [&r](const QString &path) {
        ProjectXmlDocument d;
        if (!d.Load(path))
            r.odd << "unparsed " + path;
        return d.Document().documentElement();
    };
    const Kind kind = KindOf(toolchain);
    if (kind == Kind::Keil) {
        const QString suffix = toolchain == ToolchainMdk5 ? "x" : "";
        load(tc + "/" + name + ".uvopt" + suffix);
        const QDomElement root = load(tc + "/" + name + ".uvproj" + suffix);
        for (const QDomElement &path : AtPath(root, {"Targets", "Target", "Groups", "Group", "Files", "File", "FilePath"}))
            r.files << QDir::cleanPath(tc + "/" + Slashed(Text(path)));
        for (const QDomElement &includes : AtPath(root, {"Targets", "Target", "TargetOption", "TargetArmAds", "Cads",
                                                         "VariousControls", "IncludePath"}))
            for (const QString &part : Text(includes).split(';'))
                r.folders << QDir::cleanPath(tc + "/" + Slashed(part));
        r.defines = Text(FirstAtPath(root, {"Targets", "Target", "TargetOption", "TargetArmAds", "Cads",
                                            "VariousControls", "Define"}))
                        .split(',', Qt::SkipEmptyParts);
    } else if (kind == Kind::Iar) {
        load(tc + "/" + name + ".ewd");
        load(tc + "/" + name + ".ewt");
        for (const QDomElement &path : AtPath(load(tc + "/" + name + ".eww"), {"project", "path"}))
            AddProjDirPath(tc, Text(path), &r.files, &r.odd);
        const QDomElement root = load(tc + "/" + name + ".ewp");
        for (const QDomElement &file : AtPath(root, {"group", "file", "name"}))
            AddProjDirPath(tc, Text(file), &r.files, &r.odd);
        const QList<QDomElement> configurations = Children(root, "configuration");
        for (const QDomElement &option : AtPath(root, {"configuration", "settings", "data", "option"})) {
            const QString option_name = Text(FirstChild(option, "name"));
            const bool first = option.parentNode().parentNode().parentNode() == configurations.value(0);
            for (const QDomElement &state : Children(option, "state")) {
                if (option_name == "CCIncludePath2")
                    AddProjDirPath(tc, Text(state), &r.folders, &r.odd);
                else if (option_name == "IlinkIcfFile" && first)
                    AddProjDirPath(tc, Text(state), &r.files, &r.odd);
                else if (option_name == "CCDefines" && first && !Text(state).isEmpty())
                    r.defines << Text(state);
            }
        }
    } else {
        for (const QDomElement &link : AtPath(load(tc + "/.project"), {"linkedResources", "link"})) {
            const QString path = EclipseLocation(tc, Text(FirstChild(link, "locationURI")));
            (path.isEmpty() ? r.odd : r.files) << (path.isEmpty() ? Text(FirstChild(link, "locationURI")) : path);
        }
        const QDomElement root = load(tc + "/.cproject");
        const QList<QDomElement> configurations = AtPath(root, {"storageModule", "configuration"});
        for (const QDomElement &configuration : configurations)
            for (const QDomElement &option : Children(configuration, "option")) {
                const QString id = option.attribute("id");
                for (const QDomElement &value : Children(option, "listOptionValue")) {
                    if (id.contains("include.paths"))
                        r.folders << EclipsePath(tc, configuration.attribute("name"), value.attribute("value"));
                    else if (id.contains("scriptfile"))
                        r.files << EclipsePath(tc, configuration.attribute("name"), value.attribute("value"));
                    else if (id.contains("compiler.defs") && configuration == configurations.value(0))
                        r.defines << value.attribute("value");
                }
            }
    }
    return r;
}

// The files and folders named that are not there; "no files" when nothing is named.
inline QStringList Missing(const Referenced &r)
{
    QStringList missing = r.odd;
    if (r.files.isEmpty() || r.folders.isEmpty())
        missing << "no files or no include folders named";
    for (const QString &file : r.files)
        if (!QFileInfo(file).isFile())
            missing << file;
    for (const QString &folder : r.folders)
        if (!QFileInfo(folder).isDir())
            missing << folder;
    return missing;
}

// The C sources Eclipse links, checked by the cross compiler with the first configuration's
// symbols and include folders.
inline bool CompileEclipseSources(const QString &tc, QString *log)
{
    using namespace ProjectXml;
    const Referenced r = ReferencedPaths(ToolchainVn48Ide, tc, QString());
    QStringList args = {"-fsyntax-only", "-std=gnu17", "-Wall", "-Werror", "-mcpu=cortex-m4", "-mthumb",
                        "-mfpu=fpv4-sp-d16", "-mfloat-abi=hard"};
    for (const QString &define : r.defines)
        args << "-D" + define;
    ProjectXmlDocument cproject;
    if (!cproject.Load(tc + "/.cproject"))
        return false;
    const QDomElement debug = FirstAtPath(cproject.Root(), {"storageModule", "configuration"});
    for (const QDomElement &option : Children(debug, "option"))
        if (option.attribute("id").contains("include.paths"))
            for (const QDomElement &value : Children(option, "listOptionValue"))
                args << "-I" + EclipsePath(tc, debug.attribute("name"), value.attribute("value"));
    const QStringList sources = r.files.filter(QRegularExpression("\\.c$"));
    return !sources.isEmpty() && ProjectFixtures::Run("arm-none-eabi-gcc", args + sources, tc, log);
}

} // namespace IdeProjectCheck
