#include "ProjectSetting.h"

#include "ProjectTables.h"
#include "chipdb/ChipDatabaseReader.h"
#include "output/packages/PackageManager.h"
#include "output/packages/PackageRepository.h"
#include "chipdb/SettingsFile.h"
#include "output/packages/PackageManager.h"
#include "services/AppPaths.h"
#include "services/MessageService.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/WidgetStyles.h"
#include "services/ForgeResources.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const char *const SectionColour = "rgb(139, 207, 215)";
const int FreeRtosBarredEntry = 2; // "IAR_V7.4"

QString DialogSheet()
{
    return QStringLiteral(
               "QDialog, QScrollArea, QScrollArea > QWidget > QWidget {background-color: white;}"
               "QGroupBox {border: 1px solid %1; border-bottom-left-radius: 5px; border-bottom-right-radius: 5px;"
               "margin-top: 0px;}"
               "QLabel#SectionTitle {color: white; background-color: %1; border-top-left-radius: 5px;"
               "border-top-right-radius: 5px; padding-left: 10px;}"
               "QPushButton {background-color: rgb(73, 172, 226); color: white; border-radius:5px;}"
               "QPushButton::pressed {background-color: rgb(73, 160, 200); color: white; border-radius:5px;"
               "padding-left:2px;padding-top:2px;}"
               "QCheckBox::indicator {width: 25px; height: 25px;}"
               "QCheckBox::indicator:checked {image: url(:/image/checked.png);}"
               "QCheckBox::indicator:unchecked {image: url(:/image/check_un.png);}"
               "QCheckBox::indicator:checked:disabled {image: url(:/image/checked_disable.png);}"
               "QCheckBox::indicator:unchecked:disabled {image: url(:/image/checkun_disable.png);}"
               "QRadioButton::indicator:checked {background-color: rgb(0, 176, 240); border: 2px solid white;"
               "outline: 1px solid rgb(0, 176, 240); border-radius: 6px; width: 9px; height: 9px;}")
        .arg(QLatin1String(SectionColour));
}

QLabel *SectionTitle(QWidget *parent)
{
    auto *title = new QLabel(parent);
    title->setObjectName(QStringLiteral("SectionTitle"));
    title->setFixedHeight(20);
    title->setFont(WidgetStyles::Arial(11));
    return title;
}

QLabel *RowLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setMinimumWidth(150);
    label->setFont(WidgetStyles::Arial(11));
    return label;
}

QGridLayout *SectionGrid(QGroupBox *group)
{
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setVerticalSpacing(10);
    return grid;
}

} // namespace

ProjectSetting::ProjectSetting(QString seriesName, QString deviceName, int pid, QWidget *parent)
    : QDialog(parent), SeriesName(seriesName), DeviceName(deviceName), DevicePid(pid)
{
    ProjectName = DeviceName + QStringLiteral("_ForgeBoard");
    if (!ReadMemorySizes(SeriesName, DeviceName, FlashSize, SramSize)) {
        FlashSize = FlashSizeFromPid(pid) * 1024;
        SramSize = SramSizeFromPid(pid) * 1024;
    }
    const bool haveConfig = SettingsFile::Read(QStringLiteral("PackagePath"), PackagePath)
                            || QFileInfo::exists(AppPaths::configFile());
    TemplateFolder = AppPaths::projectTemplateDir() + QLatin1Char('/') + SeriesName.toUpper();

    setWindowIcon(QIcon(ForgeResources::AppIconPath));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setStyleSheet(DialogSheet());

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(15);
    BuildProjectSettingsGroup(content);
    BuildLinkerGroup(content);
    BuildFirmwareGroup(content);
    // Each title sits right on its frame; the sections keep 15 pixels apart.
    const QPair<QLabel *, QGroupBox *> sections[] = {
        {ProjectTitle, ProjectGroup}, {LinkerTitle, LinkerGroup}, {FirmwareTitle, FirmwareGroup}};
    for (const auto &section : sections) {
        auto *pair = new QVBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(section.first);
        pair->addWidget(section.second);
        column->addLayout(pair);
    }

    OkButton = new QPushButton(content);
    CancelButton = new QPushButton(content);
    for (QPushButton *button : {OkButton, CancelButton}) {
        button->setFixedSize(100, 35);
        button->setFont(WidgetStyles::Arial(10));
    }
    OkButton->setObjectName(QStringLiteral("ProjectSettingOk"));
    CancelButton->setObjectName(QStringLiteral("ProjectSettingCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(OkButton);
    buttons->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(CancelButton);
    buttons->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(buttons);
    RetranslateUi();

    content->adjustSize();
    WidgetStyles::FillWithScrollArea(this, content);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setMaximumSize(screen->availableGeometry().size());
    resize(WidgetStyles::StartSize(900, 450, content->height(), content->minimumSizeHint().width()));

    if (haveConfig) {
        QString location;
        if (SettingsFile::Read(QStringLiteral("ProjectLocation"), location)) {
            LocationEdit->setText(location);
            ProjectFolder = location;
        }
        QString toolchain;
        if (SettingsFile::Read(QStringLiteral("ToolchainIDE"), toolchain)) {
            const int entry = ToolchainChoice->findText(toolchain);
            if (entry >= 0)
                ToolchainChoice->setCurrentIndex(entry);
        }
        ToolchainIndex = ToolchainIndexFromName(ToolchainChoice->currentText());
    }
    UpdateCompilerRow();
    ConnectSignals();
}

void ProjectSetting::BuildProjectSettingsGroup(QWidget *content)
{
    ProjectTitle = SectionTitle(content);
    ProjectGroup = new QGroupBox(content);
    NameLabel = RowLabel(ProjectGroup);
    NameEdit = new CustomLineEdit(ProjectGroup);
    NameEdit->setObjectName(QStringLiteral("ProjectName"));
    NameEdit->setText(ProjectName);
    LocationLabel = RowLabel(ProjectGroup);
    LocationEdit = new CustomLineEdit(ProjectGroup);
    LocationEdit->setObjectName(QStringLiteral("ProjectLocation"));
    LocationEdit->setReadOnly(true);
    BrowseButton = new QPushButton(ProjectGroup);
    BrowseButton->setFixedSize(100, 25);
    ToolchainLabel = RowLabel(ProjectGroup);
    ToolchainChoice = new CustomComboBox1(ProjectGroup);
    ToolchainChoice->setObjectName(QStringLiteral("ToolchainIDE"));
    ToolchainChoice->addItems(ToolchainChoiceEntries());
    ToolchainChoice->setMinimumWidth(200);
    ToolchainChoice->setMaxVisibleItems(50);
    CompilerLabel = RowLabel(ProjectGroup);
    CompilerLabel->setText(QStringLiteral("ARM Compiler"));
    CompilerChoice = new CustomComboBox1(ProjectGroup);
    CompilerChoice->setObjectName(QStringLiteral("ARMCompiler"));
    CompilerChoice->addItems({QStringLiteral("Use default complier version 5"),
                              QStringLiteral("Use default complier version 6")});
    CompilerChoice->setMinimumWidth(200);
    CompilerLabel->hide();
    CompilerChoice->hide();
    KeepCodeBox = new QCheckBox(ProjectGroup);
    KeepCodeBox->setChecked(true);
    FreePinsBox = new QCheckBox(ProjectGroup);
    SplitBox = new QCheckBox(ProjectGroup);
    SplitBox->setChecked(true);
    AllFilesOption = new QRadioButton(ProjectGroup);
    NecessaryFilesOption = new QRadioButton(ProjectGroup);
    NecessaryFilesOption->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{NameEdit, LocationEdit, BrowseButton, ToolchainChoice,
                                                        CompilerChoice, KeepCodeBox, FreePinsBox, SplitBox,
                                                        AllFilesOption, NecessaryFilesOption})
        w->setFont(WidgetStyles::Arial(11));
    NameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    LocationEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    QGridLayout *grid = SectionGrid(ProjectGroup);
    grid->addWidget(NameLabel, 0, 0);
    grid->addWidget(NameEdit, 0, 1, 1, 2);
    grid->addWidget(LocationLabel, 1, 0);
    grid->addWidget(LocationEdit, 1, 1);
    grid->addWidget(BrowseButton, 1, 2);
    grid->addWidget(ToolchainLabel, 2, 0);
    grid->addWidget(ToolchainChoice, 2, 1, Qt::AlignLeft);
    grid->addWidget(CompilerLabel, 3, 0);
    grid->addWidget(CompilerChoice, 3, 1, Qt::AlignLeft);
    grid->addWidget(KeepCodeBox, 4, 0, 1, 3);
    grid->addWidget(FreePinsBox, 5, 0, 1, 3);
    grid->addWidget(SplitBox, 6, 0, 1, 3);
    grid->addItem(new QSpacerItem(15, 15, QSizePolicy::Fixed, QSizePolicy::Fixed), 7, 0);
    grid->addWidget(AllFilesOption, 8, 0, 1, 3);
    grid->addWidget(NecessaryFilesOption, 9, 0, 1, 3);
}

void ProjectSetting::BuildLinkerGroup(QWidget *content)
{
    LinkerTitle = SectionTitle(content);
    LinkerGroup = new QGroupBox(content);
    LinkerGroup->setMaximumHeight(160);
    HeapLabel = RowLabel(LinkerGroup);
    HeapEdit = new CustomLineEdit(LinkerGroup);
    HeapEdit->setObjectName(QStringLiteral("MinHeapSize"));
    HeapEdit->setText(QStringLiteral("0x200"));
    StackLabel = RowLabel(LinkerGroup);
    StackEdit = new CustomLineEdit(LinkerGroup);
    StackEdit->setObjectName(QStringLiteral("MinStackSize"));
    StackEdit->setText(QStringLiteral("0x400"));
    auto *validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-fXx]+$")), LinkerGroup);
    for (CustomLineEdit *edit : {HeapEdit, StackEdit}) {
        edit->setValidator(validator);
        edit->setMinimumWidth(200);
        edit->setFont(WidgetStyles::Arial(11));
    }
    QGridLayout *grid = SectionGrid(LinkerGroup);
    grid->addWidget(HeapLabel, 0, 0);
    grid->addWidget(HeapEdit, 0, 1);
    grid->addWidget(StackLabel, 1, 0);
    grid->addWidget(StackEdit, 1, 1);
}

void ProjectSetting::BuildFirmwareGroup(QWidget *content)
{
    FirmwareTitle = SectionTitle(content);
    FirmwareGroup = new QGroupBox(content);
    CopyBox = new QCheckBox(FirmwareGroup);
    CopyBox->setChecked(true);
    VersionLabel = new QLabel(FirmwareGroup);
    VersionChoice = new CustomComboBox1(FirmwareGroup);
    VersionChoice->setObjectName(QStringLiteral("PackageVersion"));
    VersionChoice->setMinimumWidth(100);
    VersionChoice->setMaxVisibleItems(50);
    PackageButton = new QPushButton(FirmwareGroup);
    PackageButton->setFixedSize(125, 25);
    PathLabel = RowLabel(FirmwareGroup);
    PathEdit = new CustomLineEdit(FirmwareGroup);
    PathEdit->setObjectName(QStringLiteral("FirmwarePath"));
    PathEdit->setReadOnly(true);
    NoticeLabel = new QLabel(FirmwareGroup);
    NoticeLabel->setStyleSheet(QStringLiteral("color: red;"));
    NoticeLabel->setWordWrap(true);
    for (QWidget *w : std::initializer_list<QWidget *>{CopyBox, VersionLabel, VersionChoice, PackageButton, PathEdit,
                                                        NoticeLabel})
        w->setFont(WidgetStyles::Arial(11));

    auto *box = new QVBoxLayout(FirmwareGroup);
    box->setContentsMargins(20, 20, 20, 20);
    box->addWidget(CopyBox);
    box->addSpacing(15);
    auto *grid = new QGridLayout;
    grid->setSpacing(5);
    grid->addWidget(VersionLabel, 0, 0);
    grid->addWidget(VersionChoice, 0, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 2);
    grid->addWidget(PackageButton, 0, 3, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    grid->addWidget(PathLabel, 1, 0);
    grid->addWidget(PathEdit, 1, 1, 1, 4);
    box->addLayout(grid);
    box->addWidget(NoticeLabel);

    RefreshPackageVersions();
    PackageVersionChanged_comboBoxSlot(VersionChoice->currentText());
}

void ProjectSetting::ConnectSignals()
{
    connect(BrowseButton, &QPushButton::clicked, this, &ProjectSetting::OpenProjLocation_btnSlot);
    connect(PackageButton, &QPushButton::clicked, this, &ProjectSetting::OpenPackageManager_btnSlot);
    connect(OkButton, &QPushButton::clicked, this, &ProjectSetting::OK_btnSlot);
    connect(CancelButton, &QPushButton::clicked, this, &ProjectSetting::Cancel_btnSlot);
    connect(CopyBox, &QCheckBox::stateChanged, this, &ProjectSetting::FirmwareConfigEnable);
    connect(AllFilesOption, &QRadioButton::clicked, this, &ProjectSetting::AddLibFileClicked);
    connect(NecessaryFilesOption, &QRadioButton::clicked, this, &ProjectSetting::AddLibFileClicked);
    connect(KeepCodeBox, &QCheckBox::stateChanged, this, &ProjectSetting::KeepUserCode_CheckSlot);
    connect(FreePinsBox, &QCheckBox::stateChanged, this, &ProjectSetting::NotUsedPinAnalog_CheckSlot);
    connect(SplitBox, &QCheckBox::stateChanged, this, &ProjectSetting::CodeSplitIP_CheckSlot);
    connect(ToolchainChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProjectSetting::IDETypeChanged_comboBoxSlot);
    connect(CompilerChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProjectSetting::ARMAC56TypeChanged_comboBoxSlot);
    connect(VersionChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { PackageVersionChanged_comboBoxSlot(VersionChoice->currentText()); });
}

void ProjectSetting::RetranslateUi()
{
    setWindowTitle(tr("Generate code"));
    ProjectTitle->setText(tr("Project Settings"));
    NameLabel->setText(tr("Project Name"));
    LocationLabel->setText(tr("Project Location"));
    BrowseButton->setText(tr("Browse"));
    ToolchainLabel->setText(tr("Toolchain/IDE"));
    KeepCodeBox->setText(tr("Keep User Code when re-generating"));
    FreePinsBox->setText(tr("Set all free pins as analog"));
    SplitBox->setText(tr("Generate peripheral initialization as a pair of '.c/.h' files per peripheral"));
    AllFilesOption->setText(tr("Add all firmware libraries files into the project"));
    NecessaryFilesOption->setText(tr("Add only the necessary firmware libraries files into the project"));
    LinkerTitle->setText(tr("Linker Settings"));
    HeapLabel->setText(tr("Minimum Heap Size (0x)"));
    StackLabel->setText(tr("Minimum Stack Size (0x)"));
    FirmwareTitle->setText(tr("MCU and Firmware Package"));
    PathLabel->setText(tr("Firmware Relative Path"));
    CopyBox->setText(tr("Copy libraries into the project folder"));
    VersionLabel->setText(tr("Package Version"));
    PackageButton->setText(tr("Package Manager"));
    OkButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
    FirmwareConfigEnable(CopyBox->isChecked() ? 1 : 0);
}

QString ProjectSetting::GetFirmwarePath() const
{
    return PathEdit->text();
}

QString ProjectSetting::GetToolchainDisplayName() const
{
    return ToolchainDisplayName(ToolchainIndex);
}

void ProjectSetting::UpdateCompilerRow()
{
    const bool shown = ToolchainIndex == ToolchainMdk5 && FreeRtosActive;
    CompilerLabel->setVisible(shown);
    CompilerChoice->setVisible(shown);
}

void ProjectSetting::SetFreeRtosActive(bool active)
{
    FreeRtosActive = active;
    UpdateCompilerRow();
    // IAR 7.4 has no FreeRTOS port in the packs.
    if (auto *model = qobject_cast<QStandardItemModel *>(ToolchainChoice->model())) {
        if (QStandardItem *entry = model->item(FreeRtosBarredEntry)) {
            entry->setEnabled(!active);
            entry->setToolTip(active ? tr("When FREERTOS is activated, this option is invalid.") : QString());
        }
    }
    if (active && ToolchainChoice->currentIndex() == FreeRtosBarredEntry)
        ToolchainChoice->setCurrentIndex(0);
}

void ProjectSetting::OpenProjLocation_btnSlot()
{
    MessageService::FileDialog dialog;
    dialog.mode = MessageService::FileDialog::Directory;
    dialog.caption = tr("Select directory");
    const QString folder = MessageService::instance().choosePath(this, dialog);
    if (folder.isEmpty())
        return;
    LocationEdit->setText(folder);
    ProjectFolder = folder;
}

void ProjectSetting::OpenPackageManager_btnSlot()
{
    PackageManager manager;
    connect(&manager, &PackageManager::emitRepoPathChanged, this, &ProjectSetting::updateRepoPath);
    manager.exec();
    RefreshPackageVersions();
    PackageVersionChanged_comboBoxSlot(VersionChoice->currentText());
}

void ProjectSetting::Cancel_btnSlot()
{
    done(0);
}

void ProjectSetting::FirmwareConfigEnable(int state)
{
    const bool on = state == 1 || state == 2;
    VersionLabel->setEnabled(on);
    VersionChoice->setEnabled(on);
    PathLabel->setEnabled(on);
    PathEdit->setEnabled(on);
    UseFirmware = on;
    if (on)
        PackageVersionChanged_comboBoxSlot(VersionChoice->currentText());
    else
        NoticeLabel->clear();
}

void ProjectSetting::AddLibFileClicked()
{
    AddNecessaryFileFlag = NecessaryFilesOption->isChecked();
}

void ProjectSetting::KeepUserCode_CheckSlot(int state)
{
    KeepUserCode = state == 1 || state == 2;
}

void ProjectSetting::NotUsedPinAnalog_CheckSlot(int state)
{
    NotUsedPinAnalog = state == 1 || state == 2;
    emit SendGenerateSplitIPSiganl();
}

void ProjectSetting::CodeSplitIP_CheckSlot(int state)
{
    CodeSplitIP = state == 1 || state == 2;
    emit SendGenerateSplitIPSiganl();
}

void ProjectSetting::IDETypeChanged_comboBoxSlot(int)
{
    ToolchainIndex = ToolchainIndexFromName(ToolchainChoice->currentText());
    UpdateCompilerRow();
    emit SendIDEorAC56ChangedSiganl();
}

void ProjectSetting::ARMAC56TypeChanged_comboBoxSlot(int index)
{
    ARMCompiler = index;
    emit SendIDEorAC56ChangedSiganl();
}

void ProjectSetting::RefreshPackageVersions()
{
    const QSignalBlocker blocker(VersionChoice);
    VersionChoice->clear();
    for (const QString &name : PackageRepository::InstalledVersions(PackagePath, FamilyFolderName(SeriesName))) {
        QString shown = name;
        const int v = name.indexOf(QLatin1String("_V"));
        if (v >= 0 && name.midRef(v + 1).startsWith(QLatin1Char('V')))
            shown = name.mid(v + 1);
        VersionChoice->addItem(shown, name);
    }
    if (VersionChoice->count() > 0)
        VersionChoice->setCurrentIndex(VersionChoice->count() - 1);
}

void ProjectSetting::PackageVersionChanged_comboBoxSlot(QString)
{
    const QString folder = VersionChoice->currentData(Qt::UserRole).toString();
    const QString path = PackageRepository::VersionFolder(PackagePath, FamilyFolderName(SeriesName), folder);
    if (!PackagePath.isEmpty() && QFileInfo(path).isDir()) {
        PathEdit->setText(path);
        NoticeLabel->clear();
    } else {
        PathEdit->clear();
        NoticeLabel->setText(tr("The firmware package of %1 does not exist, please click \"Package Manager\" to "
                                "install the firmware package.")
                                 .arg(SeriesName));
    }
}

void ProjectSetting::updateRepoPath(QString path)
{
    PackagePath = path;
    RefreshPackageVersions();
    PackageVersionChanged_comboBoxSlot(VersionChoice->currentText());
}

void ProjectSetting::closeEvent(QCloseEvent *event)
{
    if (!LocationEdit->text().trimmed().isEmpty())
        SettingsFile::Write(QStringLiteral("ProjectLocation"), LocationEdit->text());
    SettingsFile::Write(QStringLiteral("ToolchainIDE"), ToolchainChoice->currentText());
    event->accept();
}
