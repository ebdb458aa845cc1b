#include "ProjectSetting.h"

#include "chipdb/ValueHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {
// By toolchain index; index 2 has no entry in the toolchain choice.
const char *const Toolchains[] = {"VN48_IDE", "Eclipse_gcc", "IAR_V6.10", "IAR_V7.4", "IAR_V8.2",
                                  "IAR_V9.3", "MDK_V4",      "MDK_V5",    "Makefile", "CMake"};
const int ToolchainCount = int(sizeof(Toolchains) / sizeof(Toolchains[0]));
const int ToolchainWithoutEntry = 2;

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
    return index >= 0 && index < ToolchainCount ? QString::fromLatin1(Toolchains[index]) : QString();
}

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
    projectName = file.completeBaseName();
    QDir folder = file.absoluteDir();
    if (folder.dirName() == projectName && folder.cdUp())
        projectLocation = folder.path();
    else
        projectLocation = file.absolutePath();
}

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
    auto value = [&designFilePath](const char *key) {
        return ReadDesignFileValue(designFilePath, QLatin1String(Element), QLatin1String(key));
    };
    projectName = value("ProjectName");
    projectLocation = value("ProjectLocation");
    const QString toolchain = value("ToolchainIDE");
    const int index = ToolchainIndexFromName(toolchain);
    // A name the choice does not offer leaves the toolchain as it was.
    if (index != ToolchainWithoutEntry && toolchain.toLower() == ToolchainName(index).toLower())
        toolchainIndex = index;
    armCompilerIndex = value("ARMCompiler").trimmed() == QLatin1String("0") ? 0 : 1;
    keepUserCode = value("KeepUserCode").toLower() != QLatin1String("false");
    notUsedPinAnalog = value("NotUsedPinAnalog").toLower() == QLatin1String("true");
    codeSplitIP = value("CodeSplitIP").toLower() == QLatin1String("true");
    addNecessaryFileFlag = value("AddNecessaryFileFlag").toLower() == QLatin1String("true");
    minHeapSize = value("MinHeapSize");
    minStackSize = value("MinStackSize");
    useFirmware = value("UseFirmware").toLower() != QLatin1String("false");
    packageVersion = value("PackageVersion");
}
