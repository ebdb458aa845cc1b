/*
 * Keeps a design's project settings in plain fields and moves them to and from one XML element of
 * the design file. The constructor makes a first project name from the device name,
 * SetDesignFilePath derives name and location from a file that exists, and LoadProjectConfig puts
 * stored values over both. The last of these calls wins, so setting the path after a load replaces
 * the loaded name and location. Toolchains are an index in memory and a name in the file, with the
 * two lookup functions translating between them.
 */
#include "ProjectSetting.h"


#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {
// By toolchain index; index 2 has no entry in the toolchain choice.
const char *const Toolchains[] = {"VN48_IDE", "Eclipse_gcc", "IAR_V6.10", "IAR_V7.4", "IAR_V8.2",
                                  "IAR_V9.3", "MDK_V4",      "MDK_V5",    "Makefile", "CMake"};
// Follows the table's length, so a new toolchain needs no second edit. Stored indices are
// positions in the table, so reordering it changes what an index already held means.
const int ToolchainCount = int(sizeof(Toolchains) / sizeof(Toolchains[0]));
const int ToolchainWithoutEntry = 2;

// Shared by saving and loading. With another spelling, settings in files already written would no
// longer be found.
const char *const Element = "ProjectInfomation";

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

ProjectSetting::ProjectSetting(QString series, QString deviceName, unsigned int pid)
    : projectName(deviceName + QStringLiteral("_ForgeBoard")), m_series(series), m_deviceName(deviceName), m_pid(pid)
{
    RetranslateUi();
}

void ProjectSetting::RetranslateUi()
{
    setWindowTitle(tr("Project Settings"));
}

QString ProjectSetting::ToolchainName(int index)
{
    // An index outside the table, negative ones included, gives an empty string.
    return index >= 0 && index < ToolchainCount ? QString::fromLatin1(Toolchains[index]) : QString();
}

// Ignores case. The result 0 is ambiguous: it stands for the first toolchain and for an unknown
// name, so a caller that must tell them apart has to compare the name again, as LoadProjectConfig
// does.
int ProjectSetting::ToolchainIndexFromName(QString name)
{
    for (int i = 0; i < ToolchainCount; ++i)
        if (name.toLower() == QString::fromLatin1(Toolchains[i]).toLower())
            return i;
    return 0;
}

void ProjectSetting::SetDesignFilePath(QString path)
{
    m_designFilePath = path;
    const QFileInfo file(path);
    if (!file.exists())
        return;
    // Drops only the last suffix: a file named motor.v2.xyz gives the project name motor.v2.
    projectName = file.completeBaseName();
    QDir folder = file.absoluteDir();
    // For /work/Blink/Blink.xyz the folder is called Blink like the project, so the location
    // becomes /work. For /work/Other/Blink.xyz it stays /work/Other, as it does when there is no
    // folder above to go to.
    if (folder.dirName() == projectName && folder.cdUp())
        projectLocation = folder.path();
    else
        projectLocation = file.absolutePath();
}

// Writes at the writer's current position. LoadProjectConfig looks for the element directly below
// the document's root, so the caller must have the root element open and nothing nested inside it.
// A null writer gives false; true does not report whether the device took the data.
bool ProjectSetting::SaveProjectConfig(QXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    writer->writeStartElement(QLatin1String(Element));
    writer->writeTextElement(QStringLiteral("ProjectName"), projectName);
    writer->writeTextElement(QStringLiteral("ProjectLocation"), projectLocation);
    writer->writeTextElement(QStringLiteral("ToolchainIDE"), ToolchainName(toolchainIndex));
    writer->writeTextElement(QStringLiteral("ARMCompiler"), QString::number(armCompilerIndex));
    writer->writeTextElement(QStringLiteral("KeepUserCode"), FlagText(keepUserCode));
    writer->writeTextElement(QStringLiteral("NotUsedPinAnalog"), FlagText(notUsedPinAnalog));
    writer->writeTextElement(QStringLiteral("CodeSplitIP"), FlagText(codeSplitIP));
    writer->writeTextElement(QStringLiteral("AddNecessaryFileFlag"), FlagText(addNecessaryFileFlag));
    writer->writeTextElement(QStringLiteral("MinHeapSize"), minHeapSize);
    writer->writeTextElement(QStringLiteral("MinStackSize"), minStackSize);
    writer->writeTextElement(QStringLiteral("UseFirmware"), FlagText(useFirmware));
    writer->writeTextElement(QStringLiteral("PackageVersion"), packageVersion);
    writer->writeEndElement();
    return true;
}

void ProjectSetting::LoadProjectConfig(QString designFilePath)
{
    // Only the keys the file holds change a setting; an older file or one without the element
    // keeps the defaults (an absent ARMCompiler must not turn into compiler 1, for example).
    QMap<QString, QString> values;
    QFile file(designFilePath);
    QDomDocument doc;
    if (file.open(QIODevice::ReadOnly) && doc.setContent(&file)) {
        const QDomElement element = doc.documentElement().firstChildElement(QLatin1String(Element));
        // When a tag is repeated, its first occurrence counts.
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (!values.contains(e.tagName()))
                values.insert(e.tagName(), e.text());
    }
    // Calls apply only for a key that is present, and at once, while the map still exists. An
    // element that is present but empty counts as present and passes an empty string.
    auto take = [&values](const char *key, auto apply) {
        const auto it = values.constFind(QLatin1String(key));
        if (it != values.constEnd())
            apply(it.value());
    };
    take("ProjectName", [this](const QString &v) { projectName = v; });
    take("ProjectLocation", [this](const QString &v) { projectLocation = v; });
    take("ToolchainIDE", [this](const QString &toolchain) {
        // An unknown name comes back as index 0, whose name then differs from the text, so the
        // setting is kept. Text "cmake" gives 9 and matches "CMake" without regard to case.
        const int index = ToolchainIndexFromName(toolchain);
        // A name the choice does not offer leaves the toolchain as it was.
        if (index != ToolchainWithoutEntry && toolchain.toLower() == ToolchainName(index).toLower())
            toolchainIndex = index;
    });
    // Only "0", with or without surrounding blanks, selects 0; other text, even an empty element,
    // selects 1.
    take("ARMCompiler", [this](const QString &v) { armCompilerIndex = v.trimmed() == QLatin1String("0") ? 0 : 1; });
    // This flag and UseFirmware turn off only on "false", in any case; the other three turn on
    // only on "true". Unexpected text thus reads as true here and as false there.
    take("KeepUserCode", [this](const QString &v) { keepUserCode = v.toLower() != QLatin1String("false"); });
    take("NotUsedPinAnalog", [this](const QString &v) { notUsedPinAnalog = v.toLower() == QLatin1String("true"); });
    take("CodeSplitIP", [this](const QString &v) { codeSplitIP = v.toLower() == QLatin1String("true"); });
    take("AddNecessaryFileFlag",
         [this](const QString &v) { addNecessaryFileFlag = v.toLower() == QLatin1String("true"); });
    take("MinHeapSize", [this](const QString &v) { minHeapSize = v; });
    take("MinStackSize", [this](const QString &v) { minStackSize = v; });
    take("UseFirmware", [this](const QString &v) { useFirmware = v.toLower() != QLatin1String("false"); });
    take("PackageVersion", [this](const QString &v) { packageVersion = v; });
}
