/*
 * Keeps the project settings in step with the design file. A design's path yields a project name
 * and location, and one XML element carries the settings out and back in. The entry texts
 * (m_nameText, m_heapText and the like) are what gets saved, while reading refills both these
 * texts and the values a run uses. The writer and the reader have to agree on element names and on
 * how flags are spelled.
 */
#include "ProjectSetting.h"

#include "ProjectTables.h"
#include "chipdb/ValueHelpers.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QXmlStreamWriter>

namespace {

// Shared by the writer and the reader, so changing the spelling would leave records in saved
// designs unfound.
const char *const Element = "ProjectInfomation";

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void ProjectSetting::SetDesignFilePath(QString path)
{
    // Kept even when the file does not exist; only the name and location shown depend on an
    // existing file.
    DesignFilePath = path;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    ShowProjectPlace(ProjectPlaceOfDesign(path));
}

// Undoes what ProjectFolderFor adds: "/work/Demo/Demo.VFBP" gives the name "Demo" and the location
// "/work", from which the folder "/work/Demo" is built again. "/work/Demo.VFBP" also gives
// "/work".
ProjectSetting::ProjectPlace ProjectSetting::ProjectPlaceOfDesign(const QString &path)
{
    const QFileInfo file(path);
    ProjectPlace place;
    // Cuts at the last dot only, so "motor.v2.VFBP" gives "motor.v2".
    place.name = file.completeBaseName();
    place.location = file.absolutePath();
    // A design kept in a folder of its own name lies inside its project folder.
    if (QDir(place.location).dirName() == place.name)
        place.location = place.location.left(place.location.lastIndexOf(QLatin1Char('/')));
    return place;
}

ProjectSetting::ProjectPlace ProjectSetting::CurrentProjectPlace() const
{
    // Taken from the entry texts, because OK_btnSlot replaces ProjectFolder with the full project
    // folder.
    return {m_nameText, m_locationText};
}

void ProjectSetting::ShowProjectPlace(const ProjectPlace &place)
{
    ProjectName = place.name;
    SetFieldText(m_nameText, place.name, &Widgets::NameEdit);
    ProjectFolder = place.location;
    SetFieldText(m_locationText, place.location, &Widgets::LocationEdit);
}

bool ProjectSetting::WriteProjectInfo(QXmlStreamWriter &writer)
{
    writer.writeStartElement(QLatin1String(Element));
    writer.writeTextElement(QStringLiteral("ProjectName"), m_nameText);
    writer.writeTextElement(QStringLiteral("ProjectLocation"), m_locationText);
    writer.writeTextElement(QStringLiteral("ToolchainIDE"), ToolchainText());
    writer.writeTextElement(QStringLiteral("ARMCompiler"), QString::number(ARMCompiler));
    writer.writeTextElement(QStringLiteral("KeepUserCode"), FlagText(KeepUserCode));
    writer.writeTextElement(QStringLiteral("NotUsedPinAnalog"), FlagText(NotUsedPinAnalog));
    writer.writeTextElement(QStringLiteral("CodeSplitIP"), FlagText(CodeSplitIP));
    writer.writeTextElement(QStringLiteral("AddNecessaryFileFlag"), FlagText(AddNecessaryFileFlag));
    // The text as entered, not MinHeapSize, which is 0 for a text that does not parse.
    writer.writeTextElement(QStringLiteral("MinHeapSize"), m_heapText);
    writer.writeTextElement(QStringLiteral("MinStackSize"), m_stackText);
    writer.writeTextElement(QStringLiteral("UseFirmware"), FlagText(UseFirmware));
    writer.writeTextElement(QStringLiteral("PackageVersion"), PackageVersion);
    writer.writeEndElement();
    return true;
}

void ProjectSetting::ReadProjectInfo(QString designFilePath)
{
    auto value = [&designFilePath](const char *element) {
        return ReadDesignFileValue(designFilePath, QLatin1String(Element), QLatin1String(element));
    };
    // A text that does not parse counts as 0 here without a message; ValidateLinkerSizes reports
    // it when the dialog is accepted with firmware in use.
    auto hexSize = [](const QString &text) {
        quint32 size = 0;
        return ParseHexSize(text, &size) ? int(size) : 0;
    };

    ProjectName = value("ProjectName");
    SetFieldText(m_nameText, ProjectName, &Widgets::NameEdit);
    ProjectFolder = value("ProjectLocation");
    SetFieldText(m_locationText, ProjectFolder, &Widgets::LocationEdit);

    // A name the choice does not offer (IAR 6.10 among them) leaves the choice as it was.
    const int toolchain = ToolchainChoiceEntries().indexOf(value("ToolchainIDE"));
    if (toolchain >= 0)
        SetToolchainEntry(toolchain);
    // Derived from the choice, not the file's value, so both agree even when the saved name was
    // not offered.
    ToolchainIndex = ToolchainIndexFromName(ToolchainText());

    // Only "0" selects entry 0; an empty or unknown value selects entry 1.
    SetCompilerEntry(value("ARMCompiler").trimmed() == QLatin1String("0") ? 0 : 1);

    // The comparison sets the default: an empty value turns this flag and UseFirmware on, but
    // leaves the flags compared with "true" off.
    SetFlag(KeepUserCode, value("KeepUserCode").toLower() != QLatin1String("false"),
            &ProjectSetting::KeepUserCode_CheckSlot, &Widgets::KeepCodeBox);
    SetFlag(NotUsedPinAnalog, value("NotUsedPinAnalog").toLower() == QLatin1String("true"),
            &ProjectSetting::NotUsedPinAnalog_CheckSlot, &Widgets::FreePinsBox);
    SetFlag(CodeSplitIP, value("CodeSplitIP").toLower() == QLatin1String("true"), &ProjectSetting::CodeSplitIP_CheckSlot,
            &Widgets::SplitBox);
    AddNecessaryFileFlag = value("AddNecessaryFileFlag").toLower() == QLatin1String("true");
    if (m_ui)
        (AddNecessaryFileFlag ? m_ui->NecessaryFilesOption : m_ui->AllFilesOption)->setChecked(true);

    const QString heap = value("MinHeapSize");
    SetFieldText(m_heapText, heap, &Widgets::HeapEdit);
    MinHeapSize = hexSize(heap);
    const QString stack = value("MinStackSize");
    SetFieldText(m_stackText, stack, &Widgets::StackEdit);
    MinStackSize = hexSize(stack);

    SetFlag(UseFirmware, value("UseFirmware").toLower() != QLatin1String("false"),
            &ProjectSetting::FirmwareConfigEnable, &Widgets::CopyBox);
    // RunProjectGeneration compares this with the chosen version to tell the writer whether the
    // pack changed.
    PackageVersion = value("PackageVersion");

    RefreshPackageVersions();
    PackageVersionChanged_comboBoxSlot(CurrentVersionText());
}
