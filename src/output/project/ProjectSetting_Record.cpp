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

const char *const Element = "ProjectInfomation";

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void ProjectSetting::SetDesignFilePath(QString path)
{
    DesignFilePath = path;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    ShowProjectPlace(ProjectPlaceOfDesign(path));
}

ProjectSetting::ProjectPlace ProjectSetting::ProjectPlaceOfDesign(const QString &path)
{
    const QFileInfo file(path);
    ProjectPlace place;
    place.name = file.completeBaseName();
    place.location = file.absolutePath();
    // A design kept in a folder of its own name lies inside its project folder.
    if (QDir(place.location).dirName() == place.name)
        place.location = place.location.left(place.location.lastIndexOf(QLatin1Char('/')));
    return place;
}

ProjectSetting::ProjectPlace ProjectSetting::CurrentProjectPlace() const
{
    return {NameEdit->text(), LocationEdit->text()};
}

void ProjectSetting::ShowProjectPlace(const ProjectPlace &place)
{
    ProjectName = place.name;
    NameEdit->setText(place.name);
    ProjectFolder = place.location;
    LocationEdit->setText(place.location);
}

bool ProjectSetting::WriteProjectInfo(QXmlStreamWriter &writer)
{
    writer.writeStartElement(QLatin1String(Element));
    writer.writeTextElement(QStringLiteral("ProjectName"), NameEdit->text());
    writer.writeTextElement(QStringLiteral("ProjectLocation"), LocationEdit->text());
    writer.writeTextElement(QStringLiteral("ToolchainIDE"), ToolchainChoice->currentText());
    writer.writeTextElement(QStringLiteral("ARMCompiler"), QString::number(CompilerChoice->currentIndex()));
    writer.writeTextElement(QStringLiteral("KeepUserCode"), FlagText(KeepUserCode));
    writer.writeTextElement(QStringLiteral("NotUsedPinAnalog"), FlagText(NotUsedPinAnalog));
    writer.writeTextElement(QStringLiteral("CodeSplitIP"), FlagText(CodeSplitIP));
    writer.writeTextElement(QStringLiteral("AddNecessaryFileFlag"), FlagText(AddNecessaryFileFlag));
    writer.writeTextElement(QStringLiteral("MinHeapSize"), HeapEdit->text());
    writer.writeTextElement(QStringLiteral("MinStackSize"), StackEdit->text());
    writer.writeTextElement(QStringLiteral("UseFirmware"), FlagText(CopyBox->isChecked()));
    writer.writeTextElement(QStringLiteral("PackageVersion"), PackageVersion);
    writer.writeEndElement();
    return true;
}

void ProjectSetting::ReadProjectInfo(QString designFilePath)
{
    auto value = [&designFilePath](const char *element) {
        return ReadDesignFileValue(designFilePath, QLatin1String(Element), QLatin1String(element));
    };
    auto hexSize = [](const QString &text) {
        quint32 size = 0;
        return ParseHexSize(text, &size) ? int(size) : 0;
    };

    ProjectName = value("ProjectName");
    NameEdit->setText(ProjectName);
    ProjectFolder = value("ProjectLocation");
    LocationEdit->setText(ProjectFolder);

    // A name the choice does not offer (IAR 6.10 among them) leaves the choice as it was.
    const int toolchain = ToolchainChoice->findText(value("ToolchainIDE"));
    if (toolchain >= 0)
        ToolchainChoice->setCurrentIndex(toolchain);
    ToolchainIndex = ToolchainIndexFromName(ToolchainChoice->currentText());

    CompilerChoice->setCurrentIndex(value("ARMCompiler").trimmed() == QLatin1String("0") ? 0 : 1);
    ARMCompiler = CompilerChoice->currentIndex();

    KeepCodeBox->setChecked(value("KeepUserCode").toLower() != QLatin1String("false"));
    KeepUserCode = KeepCodeBox->isChecked();
    FreePinsBox->setChecked(value("NotUsedPinAnalog").toLower() == QLatin1String("true"));
    NotUsedPinAnalog = FreePinsBox->isChecked();
    SplitBox->setChecked(value("CodeSplitIP").toLower() == QLatin1String("true"));
    CodeSplitIP = SplitBox->isChecked();
    AddNecessaryFileFlag = value("AddNecessaryFileFlag").toLower() == QLatin1String("true");
    (AddNecessaryFileFlag ? NecessaryFilesOption : AllFilesOption)->setChecked(true);

    const QString heap = value("MinHeapSize");
    HeapEdit->setText(heap);
    MinHeapSize = hexSize(heap);
    const QString stack = value("MinStackSize");
    StackEdit->setText(stack);
    MinStackSize = hexSize(stack);

    CopyBox->setChecked(value("UseFirmware").toLower() != QLatin1String("false"));
    UseFirmware = CopyBox->isChecked();
    PackageVersion = value("PackageVersion");

    RefreshPackageVersions();
    PackageVersionChanged_comboBoxSlot(VersionChoice->currentText());
}
