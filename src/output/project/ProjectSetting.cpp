/*
 * Keeps the settings of a code generation run in members and shows them in a dialog whose widgets
 * are built from those members at the first showing. Until then the setters change the members
 * directly and run the slots by hand; afterwards they go through the widgets, whose signals write
 * the members back. A showing starts with a snapshot of the settings, and ending it without
 * acceptance puts that snapshot back. Installed pack versions are listed first and the chosen one
 * resolved to a folder second, so every refresh of the list is followed by a call of the version
 * slot. Closing the window saves the location and toolchain as defaults for later dialogs.
 */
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
// A row of ToolchainChoiceEntries(), also used as the row in the choice's model. It has to follow
// any change to the order of that list.
const int FreeRtosBarredEntry = 2; // "IAR_V7.4"

// The single arg() call fills every %1, so frames and title bars share one colour. Frames round
// only their bottom corners and titles only their top ones, because BuildWidgets stacks the two
// without a gap.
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

// The object name is what ties the label to the QLabel#SectionTitle rule of DialogSheet; without
// it the title would be a plain label. The text comes later, from RetranslateUi.
QLabel *SectionTitle(QWidget *parent)
{
    auto *title = new QLabel(parent);
    title->setObjectName(QStringLiteral("SectionTitle"));
    title->setFixedHeight(20);
    title->setFont(WidgetStyles::Arial(11));
    return title;
}

// The common minimum width lines up the field columns of the separate section grids.
QLabel *RowLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setMinimumWidth(150);
    label->setFont(WidgetStyles::Arial(11));
    return label;
}

// The text is set here, before ConnectSignals runs, so filling the field does not write back into
// the members.
CustomLineEdit *FieldEdit(QWidget *parent, const char *name, const QString &text)
{
    auto *edit = new CustomLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setText(text);
    return edit;
}

QGridLayout *SectionGrid(QGroupBox *group)
{
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setVerticalSpacing(10);
    return grid;
}

} // namespace

// Leaves a complete set of settings without any widget, so the object can be used without being
// shown. Saved defaults are assigned straight to the members, not through the setters, so loading
// them emits no change signal.
ProjectSetting::ProjectSetting(QString seriesName, QString deviceName, int pid, QWidget *parent)
    : QDialog(parent), SeriesName(seriesName), DeviceName(deviceName), DevicePid(pid)
{
    ProjectName = DeviceName + QStringLiteral("_ForgeBoard");
    m_nameText = ProjectName;
    // The fallback figures are multiplied by 1024 before they are stored: 64 becomes 65536.
    if (!ReadMemorySizes(SeriesName, DeviceName, FlashSize, SramSize)) {
        FlashSize = FlashSizeFromPid(pid) * 1024;
        SramSize = SramSizeFromPid(pid) * 1024;
    }
    // The read has to stand first: it fills PackagePath as a side effect, and with the operands
    // swapped an existing configuration file would cut the read short and leave the path empty.
    const bool haveConfig = SettingsFile::Read(QStringLiteral("PackagePath"), PackagePath)
                            || QFileInfo::exists(AppPaths::configFile());
    TemplateFolder = AppPaths::projectTemplateFolder(SeriesName);

    setWindowIcon(ForgeResources::AppIcon());
    // CustomizeWindowHint drops the default title bar buttons, so the close button has to be asked
    // for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    // The widgets wait for the first showing; the fields live in members until then.
    RefreshPackageVersions();
    // Resolves the entry that RefreshPackageVersions has just selected; called before it, there
    // would be no entry to look up.
    PackageVersionChanged_comboBoxSlot(CurrentVersionText());
    RetranslateUi();
    if (haveConfig) {
        QString location;
        if (SettingsFile::Read(QStringLiteral("ProjectLocation"), location)) {
            m_locationText = location;
            ProjectFolder = location;
        }
        QString toolchain;
        if (SettingsFile::Read(QStringLiteral("ToolchainIDE"), toolchain)) {
            // The toolchain is stored by its text, not its row, so a reordered list still finds
            // it. A text that is no longer listed gives -1 and leaves the first entry selected.
            const int entry = ToolchainChoiceEntries().indexOf(toolchain);
            if (entry >= 0)
                m_toolchainEntry = entry;
        }
        // Two numbers describe the toolchain: m_toolchainEntry is the row in the choice,
        // ToolchainIndex the value derived from that row's text. Whoever changes the row has to
        // derive the second again.
        ToolchainIndex = ToolchainIndexFromName(ToolchainChoiceEntries().value(m_toolchainEntry));
    }
}

// Builds the widgets on the first showing and takes the snapshot that done() may restore. Both
// happen before the base class call, after which isVisible() could no longer tell a new showing
// from a repeated one.
void ProjectSetting::setVisible(bool visible)
{
    if (visible && !m_ui)
        BuildWidgets();
    // Only the step from hidden to visible takes a snapshot; showing an open dialog again must not
    // replace it with half-edited settings.
    if (visible && !isVisible())
        m_shown.reset(new ShownSettings(CurrentSettings()));
    QDialog::setVisible(visible);
}

void ProjectSetting::done(int result)
{
    // Not confirmed: the settings are the ones the dialog was shown with, also after an OK that
    // was refused (the generated file lists follow them back); a cancelled edit kept would be
    // saved with the design and taken by the next run.
    if (result != QDialog::Accepted && m_shown)
        RestoreSettings(*m_shown);
    // Dropped after acceptance too, so a later done() without a new showing has nothing to
    // restore.
    m_shown.reset();
    QDialog::done(result);
}

// Collects what a cancelled showing must be able to undo. PackagePath is not part of it, so a
// repository path changed through the package manager stays in force after Cancel. A setting added
// to the dialog needs a line here, one in RestoreSettings and a field in ShownSettings.
ProjectSetting::ShownSettings ProjectSetting::CurrentSettings() const
{
    ShownSettings now;
    now.nameText = m_nameText;
    now.locationText = m_locationText;
    now.projectName = ProjectName;
    now.projectFolder = ProjectFolder;
    now.projectFolderIsNew = ProjectFolderIsNew;
    now.toolchainEntry = m_toolchainEntry;
    now.compiler = ARMCompiler;
    now.keepUserCode = KeepUserCode;
    now.notUsedPinAnalog = NotUsedPinAnalog;
    now.codeSplitIP = CodeSplitIP;
    now.addNecessaryFiles = AddNecessaryFileFlag;
    now.useFirmware = UseFirmware;
    now.heapText = m_heapText;
    now.stackText = m_stackText;
    now.minHeapSize = MinHeapSize;
    now.minStackSize = MinStackSize;
    // The folder is kept instead of the row, because the package manager can change the list while
    // the dialog is open. With no version selected the row is -1 and value() gives an empty
    // folder.
    now.versionFolder = m_versions.value(m_versionEntry).folder;
    now.firmwarePath = FirmwarePath;
    return now;
}

void ProjectSetting::RestoreSettings(const ShownSettings &shown)
{
    // As a user would set them back: the boxes and choices that change signal as they did.
    SetFieldText(m_nameText, shown.nameText, &Widgets::NameEdit);
    SetFieldText(m_locationText, shown.locationText, &Widgets::LocationEdit);
    // Set on their own because SetFieldText changes just the texts: setText() emits textChanged
    // but not textEdited, and ProjectFolder follows the latter.
    ProjectName = shown.projectName;
    ProjectFolder = shown.projectFolder;
    ProjectFolderIsNew = shown.projectFolderIsNew;
    SetToolchainEntry(shown.toolchainEntry);
    // The toolchain slot runs only when the row changes, so the value is derived once more here to
    // match the row in either case.
    ToolchainIndex = ToolchainIndexFromName(ToolchainText());
    SetCompilerEntry(shown.compiler);
    SetFlag(KeepUserCode, shown.keepUserCode, &ProjectSetting::KeepUserCode_CheckSlot, &Widgets::KeepCodeBox);
    SetFlag(NotUsedPinAnalog, shown.notUsedPinAnalog, &ProjectSetting::NotUsedPinAnalog_CheckSlot,
            &Widgets::FreePinsBox);
    SetFlag(CodeSplitIP, shown.codeSplitIP, &ProjectSetting::CodeSplitIP_CheckSlot, &Widgets::SplitBox);
    AddNecessaryFileFlag = shown.addNecessaryFiles;
    // setChecked() does not emit clicked, so AddLibFileClicked stays out of this and the flag has
    // to be assigned separately.
    if (m_ui)
        (AddNecessaryFileFlag ? m_ui->NecessaryFilesOption : m_ui->AllFilesOption)->setChecked(true);
    SetFieldText(m_heapText, shown.heapText, &Widgets::HeapEdit);
    SetFieldText(m_stackText, shown.stackText, &Widgets::StackEdit);
    MinHeapSize = shown.minHeapSize;
    MinStackSize = shown.minStackSize;
    SetFlag(UseFirmware, shown.useFirmware, &ProjectSetting::FirmwareConfigEnable, &Widgets::CopyBox);
    // The version shown before, while the package manager left it installed.
    for (int entry = 0; entry < m_versions.size(); ++entry) {
        // With folders A, B, C listed, C selected and B in the snapshot, rows 0 and 2 are skipped
        // and row 1 is chosen. If B has been uninstalled no row matches and the present selection
        // stays; if the row is already right there is nothing to do.
        if (m_versions.at(entry).folder != shown.versionFolder || entry == m_versionEntry)
            continue;
        if (m_ui) {
            // The connected handler updates m_versionEntry and the path; the branch without
            // widgets does the same two steps by hand.
            m_ui->VersionChoice->setCurrentIndex(entry);
        } else {
            m_versionEntry = entry;
            PackageVersionChanged_comboBoxSlot(CurrentVersionText());
        }
        break;
    }
    FirmwarePath = shown.firmwarePath;
}

// Lets the widget accessors be used before the first showing. The first such call builds the whole
// dialog without showing it, and setVisible then finds it built.
ProjectSetting::Widgets &ProjectSetting::Ui()
{
    if (!m_ui)
        BuildWidgets();
    return *m_ui;
}

// Creates every widget from the members' present values. The struct has to exist before the group
// builders run, since they dereference m_ui, and the signals are connected last so that filling
// the widgets does not run the slots.
void ProjectSetting::BuildWidgets()
{
    m_ui.reset(new Widgets);
    Widgets &ui = *m_ui;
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
        {ui.ProjectTitle, ui.ProjectGroup}, {ui.LinkerTitle, ui.LinkerGroup}, {ui.FirmwareTitle, ui.FirmwareGroup}};
    for (const auto &section : sections) {
        auto *pair = new QVBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(section.first);
        pair->addWidget(section.second);
        column->addLayout(pair);
    }

    ui.OkButton = new QPushButton(content);
    ui.CancelButton = new QPushButton(content);
    for (QPushButton *button : {ui.OkButton, ui.CancelButton}) {
        button->setFixedSize(100, 35);
        button->setFont(WidgetStyles::Arial(10));
    }
    ui.OkButton->setObjectName(QStringLiteral("ProjectSettingOk"));
    ui.CancelButton->setObjectName(QStringLiteral("ProjectSettingCancel"));
    auto *buttons = new QHBoxLayout;
    // The three expanding spacers share the leftover width, which keeps the buttons evenly spread
    // at any dialog width.
    buttons->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(ui.OkButton);
    buttons->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(ui.CancelButton);
    buttons->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(buttons);
    // The texts have to be in place before the content is measured below, or the start size would
    // be worked out from empty labels.
    RetranslateUi();

    content->adjustSize();
    WidgetStyles::FillWithScrollArea(this, content);
    // The available geometry leaves out space reserved by the desktop, such as a task bar, so the
    // maximum size keeps the dialog within the usable area.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    setMaximumSize(available.size());
    QSize start = WidgetStyles::StartSize(available, 900, 450, content->height(), content->minimumSizeHint().width());
    // The dialog starts the full 900 pixels wide (the screen's width when smaller), wider when
    // its content needs more.
    start.setWidth(qMax(qMin(900, available.width()), start.width()));
    resize(start);

    // SetFreeRtosActive may have been called before the widgets existed, when both of these return
    // without effect; the stored state is applied to the new widgets now.
    UpdateCompilerRow();
    ApplyFreeRtosBar();
    ConnectSignals();
}

void ProjectSetting::BuildProjectSettingsGroup(QWidget *content)
{
    Widgets &ui = *m_ui;
    ui.ProjectTitle = SectionTitle(content);
    ui.ProjectGroup = new QGroupBox(content);
    ui.NameLabel = RowLabel(ui.ProjectGroup);
    ui.NameEdit = FieldEdit(ui.ProjectGroup, "ProjectName", m_nameText);
    ui.LocationLabel = RowLabel(ui.ProjectGroup);
    // Typed or chosen with Browse, the location is the same setting.
    ui.LocationEdit = FieldEdit(ui.ProjectGroup, "ProjectLocation", m_locationText);
    ui.BrowseButton = new QPushButton(ui.ProjectGroup);
    ui.BrowseButton->setFixedSize(100, 25);
    ui.ToolchainLabel = RowLabel(ui.ProjectGroup);
    ui.ToolchainChoice = new CustomComboBox1(ui.ProjectGroup);
    ui.ToolchainChoice->setObjectName(QStringLiteral("ToolchainIDE"));
    // The rows have to match ToolchainChoiceEntries() one to one, because m_toolchainEntry is used
    // as an index into both.
    ui.ToolchainChoice->addItems(ToolchainChoiceEntries());
    ui.ToolchainChoice->setMinimumWidth(200);
    ui.ToolchainChoice->setMaxVisibleItems(50);
    ui.ToolchainChoice->setCurrentIndex(m_toolchainEntry);
    ui.CompilerLabel = RowLabel(ui.ProjectGroup);
    ui.CompilerLabel->setText(QStringLiteral("ARM Compiler"));
    ui.CompilerChoice = new CustomComboBox1(ui.ProjectGroup);
    ui.CompilerChoice->setObjectName(QStringLiteral("ARMCompiler"));
    // ARMCompiler holds the row itself: 0 stands for version 5 and 1 for version 6, so the order
    // of these two entries is part of the setting's meaning.
    ui.CompilerChoice->addItems({QStringLiteral("Use default complier version 5"),
                              QStringLiteral("Use default complier version 6")});
    ui.CompilerChoice->setMinimumWidth(200);
    ui.CompilerChoice->setCurrentIndex(ARMCompiler);
    // Hidden explicitly, so that showing the dialog does not bring the row up with the other
    // children; UpdateCompilerRow decides when it appears.
    ui.CompilerLabel->hide();
    ui.CompilerChoice->hide();
    ui.KeepCodeBox = new QCheckBox(ui.ProjectGroup);
    ui.KeepCodeBox->setChecked(KeepUserCode);
    ui.FreePinsBox = new QCheckBox(ui.ProjectGroup);
    ui.FreePinsBox->setChecked(NotUsedPinAnalog);
    ui.SplitBox = new QCheckBox(ui.ProjectGroup);
    ui.SplitBox->setChecked(CodeSplitIP);
    // Radio buttons with the same parent exclude each other, so checking one is enough to clear
    // the other.
    ui.AllFilesOption = new QRadioButton(ui.ProjectGroup);
    ui.NecessaryFilesOption = new QRadioButton(ui.ProjectGroup);
    (AddNecessaryFileFlag ? ui.NecessaryFilesOption : ui.AllFilesOption)->setChecked(true);
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{ui.NameEdit, ui.LocationEdit, ui.BrowseButton, ui.ToolchainChoice,
                                                        ui.CompilerChoice, ui.KeepCodeBox, ui.FreePinsBox, ui.SplitBox,
                                                        ui.AllFilesOption, ui.NecessaryFilesOption})
        w->setFont(WidgetStyles::Arial(11));
    ui.NameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui.LocationEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    QGridLayout *grid = SectionGrid(ui.ProjectGroup);
    grid->addWidget(ui.NameLabel, 0, 0);
    // The name spans two columns, while the location leaves the second one to the Browse button.
    grid->addWidget(ui.NameEdit, 0, 1, 1, 2);
    grid->addWidget(ui.LocationLabel, 1, 0);
    grid->addWidget(ui.LocationEdit, 1, 1);
    grid->addWidget(ui.BrowseButton, 1, 2);
    grid->addWidget(ui.ToolchainLabel, 2, 0);
    grid->addWidget(ui.ToolchainChoice, 2, 1, Qt::AlignLeft);
    grid->addWidget(ui.CompilerLabel, 3, 0);
    grid->addWidget(ui.CompilerChoice, 3, 1, Qt::AlignLeft);
    grid->addWidget(ui.KeepCodeBox, 4, 0, 1, 3);
    grid->addWidget(ui.FreePinsBox, 5, 0, 1, 3);
    grid->addWidget(ui.SplitBox, 6, 0, 1, 3);
    grid->addItem(new QSpacerItem(15, 15, QSizePolicy::Fixed, QSizePolicy::Fixed), 7, 0);
    grid->addWidget(ui.AllFilesOption, 8, 0, 1, 3);
    grid->addWidget(ui.NecessaryFilesOption, 9, 0, 1, 3);
}

void ProjectSetting::BuildLinkerGroup(QWidget *content)
{
    Widgets &ui = *m_ui;
    ui.LinkerTitle = SectionTitle(content);
    ui.LinkerGroup = new QGroupBox(content);
    ui.LinkerGroup->setMaximumHeight(160);
    ui.HeapLabel = RowLabel(ui.LinkerGroup);
    ui.HeapEdit = FieldEdit(ui.LinkerGroup, "MinHeapSize", m_heapText);
    ui.StackLabel = RowLabel(ui.LinkerGroup);
    ui.StackEdit = FieldEdit(ui.LinkerGroup, "MinStackSize", m_stackText);
    // The pattern limits the characters, not the form: \"0x200\" and \"200\" pass, and so does
    // \"x2x\". An accepted text is therefore not yet known to be a number. The group owns the
    // validator, as setValidator() takes no ownership, and both fields share it.
    auto *validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-fXx]+$")), ui.LinkerGroup);
    for (CustomLineEdit *edit : {ui.HeapEdit, ui.StackEdit}) {
        edit->setValidator(validator);
        edit->setMinimumWidth(200);
        edit->setFont(WidgetStyles::Arial(11));
    }
    QGridLayout *grid = SectionGrid(ui.LinkerGroup);
    grid->addWidget(ui.HeapLabel, 0, 0);
    grid->addWidget(ui.HeapEdit, 0, 1);
    grid->addWidget(ui.StackLabel, 1, 0);
    grid->addWidget(ui.StackEdit, 1, 1);
}

void ProjectSetting::BuildFirmwareGroup(QWidget *content)
{
    Widgets &ui = *m_ui;
    ui.FirmwareTitle = SectionTitle(content);
    ui.FirmwareGroup = new QGroupBox(content);
    ui.CopyBox = new QCheckBox(ui.FirmwareGroup);
    ui.CopyBox->setChecked(UseFirmware);
    ui.VersionLabel = new QLabel(ui.FirmwareGroup);
    ui.VersionChoice = new CustomComboBox1(ui.FirmwareGroup);
    ui.VersionChoice->setObjectName(QStringLiteral("PackageVersion"));
    ui.VersionChoice->setMinimumWidth(100);
    ui.VersionChoice->setMaxVisibleItems(50);
    ui.PackageButton = new QPushButton(ui.FirmwareGroup);
    ui.PackageButton->setFixedSize(125, 25);
    ui.PathLabel = RowLabel(ui.FirmwareGroup);
    ui.PathEdit = new CustomLineEdit(ui.FirmwareGroup);
    ui.PathEdit->setObjectName(QStringLiteral("FirmwarePath"));
    // The path is a result of the chosen version, not an input; PackageVersionChanged_comboBoxSlot
    // fills it.
    ui.PathEdit->setReadOnly(true);
    ui.NoticeLabel = new QLabel(ui.FirmwareGroup);
    ui.NoticeLabel->setStyleSheet(QStringLiteral("color: red;"));
    ui.NoticeLabel->setWordWrap(true);
    for (QWidget *w : std::initializer_list<QWidget *>{ui.CopyBox, ui.VersionLabel, ui.VersionChoice, ui.PackageButton, ui.PathEdit,
                                                        ui.NoticeLabel})
        w->setFont(WidgetStyles::Arial(11));

    auto *box = new QVBoxLayout(ui.FirmwareGroup);
    box->setContentsMargins(20, 20, 20, 20);
    box->addWidget(ui.CopyBox);
    box->addSpacing(15);
    auto *grid = new QGridLayout;
    grid->setSpacing(5);
    grid->addWidget(ui.VersionLabel, 0, 0);
    grid->addWidget(ui.VersionChoice, 0, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 2);
    grid->addWidget(ui.PackageButton, 0, 3, Qt::AlignLeft);
    // The empty fifth column takes the spare width, so the version choice and button stay on the
    // left while the path field, which spans it, uses the full row.
    grid->setColumnStretch(4, 1);
    grid->addWidget(ui.PathLabel, 1, 0);
    grid->addWidget(ui.PathEdit, 1, 1, 1, 4);
    box->addLayout(grid);
    box->addWidget(ui.NoticeLabel);

    for (const PackageEntry &version : qAsConst(m_versions))
        ui.VersionChoice->addItem(version.shown, version.folder);
    // A combo box selects row 0 by itself when its first item is added, so the stored row has to
    // be set afterwards. With no versions the row is -1 and the box stays empty.
    if (m_versionEntry >= 0)
        ui.VersionChoice->setCurrentIndex(m_versionEntry);
    ui.PathEdit->setText(m_pathText);
    ui.NoticeLabel->setText(m_noticeText);
}

// Ties the widgets to the same slots that the setters call while no widgets exist, so both routes
// have the same effects. It must run once per set of widgets, or each change would be handled
// twice.
void ProjectSetting::ConnectSignals()
{
    Widgets &ui = *m_ui;
    connect(ui.BrowseButton, &QPushButton::clicked, this, &ProjectSetting::OpenProjLocation_btnSlot);
    connect(ui.PackageButton, &QPushButton::clicked, this, &ProjectSetting::OpenPackageManager_btnSlot);
    connect(ui.OkButton, &QPushButton::clicked, this, &ProjectSetting::OK_btnSlot);
    connect(ui.CancelButton, &QPushButton::clicked, this, &ProjectSetting::Cancel_btnSlot);
    connect(ui.CopyBox, &QCheckBox::stateChanged, this, &ProjectSetting::FirmwareConfigEnable);
    // clicked comes from the user's action and not from setChecked(), unlike the check boxes'
    // stateChanged, which reports both.
    connect(ui.AllFilesOption, &QRadioButton::clicked, this, &ProjectSetting::AddLibFileClicked);
    connect(ui.NecessaryFilesOption, &QRadioButton::clicked, this, &ProjectSetting::AddLibFileClicked);
    connect(ui.KeepCodeBox, &QCheckBox::stateChanged, this, &ProjectSetting::KeepUserCode_CheckSlot);
    connect(ui.FreePinsBox, &QCheckBox::stateChanged, this, &ProjectSetting::NotUsedPinAnalog_CheckSlot);
    connect(ui.SplitBox, &QCheckBox::stateChanged, this, &ProjectSetting::CodeSplitIP_CheckSlot);
    // QOverload picks the int version of a signal that also exists with a QString argument.
    connect(ui.ToolchainChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProjectSetting::IDETypeChanged_comboBoxSlot);
    connect(ui.CompilerChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProjectSetting::ARMAC56TypeChanged_comboBoxSlot);
    connect(ui.VersionChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // The row has to be stored first: the slot ignores its text argument and looks the version
        // up through m_versionEntry.
        m_versionEntry = index;
        PackageVersionChanged_comboBoxSlot(CurrentVersionText());
    });
    // The members follow every edit of the fields.
    const QPair<CustomLineEdit *, QString *> fields[] = {{ui.NameEdit, &m_nameText},
                                                         {ui.LocationEdit, &m_locationText},
                                                         {ui.HeapEdit, &m_heapText},
                                                         {ui.StackEdit, &m_stackText},
                                                         {ui.PathEdit, &m_pathText}};
    for (const auto &field : fields) {
        QString *text = field.second;
        // textChanged also fires for setText(), so changes made by code reach the members as well.
        // The captured pointers lead to members of this dialog, which is also the receiver, so the
        // connections end with it.
        connect(field.first, &QLineEdit::textChanged, this, [text](const QString &now) { *text = now; });
    }
    // textEdited fires for typing alone. Code that sets the location through SetFieldText
    // therefore has to set ProjectFolder itself.
    connect(ui.LocationEdit, &QLineEdit::textEdited, this, [this](const QString &now) { ProjectFolder = now; });
}

// Works with or without widgets and can be called again after a change of language. The compiler
// row is left out, as its texts are fixed when it is built.
void ProjectSetting::RetranslateUi()
{
    setWindowTitle(tr("Generate code"));
    if (m_ui) {
        Widgets &ui = *m_ui;
        ui.ProjectTitle->setText(tr("Project Settings"));
        ui.NameLabel->setText(tr("Project Name"));
        ui.LocationLabel->setText(tr("Project Location"));
        ui.BrowseButton->setText(tr("Browse"));
        ui.ToolchainLabel->setText(tr("Toolchain/IDE"));
        ui.KeepCodeBox->setText(tr("Keep User Code when re-generating"));
        ui.FreePinsBox->setText(tr("Set all free pins as analog"));
        ui.SplitBox->setText(tr("Generate peripheral initialization as a pair of '.c/.h' files per peripheral"));
        ui.AllFilesOption->setText(tr("Add all firmware libraries files into the project"));
        ui.NecessaryFilesOption->setText(tr("Add only the necessary firmware libraries files into the project"));
        ui.LinkerTitle->setText(tr("Linker Settings"));
        ui.HeapLabel->setText(tr("Minimum Heap Size (0x)"));
        ui.StackLabel->setText(tr("Minimum Stack Size (0x)"));
        ui.FirmwareTitle->setText(tr("MCU and Firmware Package"));
        ui.PathLabel->setText(tr("Firmware Relative Path"));
        ui.CopyBox->setText(tr("Copy libraries into the project folder"));
        ui.VersionLabel->setText(tr("Package Version"));
        ui.PackageButton->setText(tr("Package Manager"));
        ui.OkButton->setText(tr("OK"));
        ui.CancelButton->setText(tr("Cancel"));
    }
    // Passing the present state changes no setting, but with the firmware option on it rebuilds
    // the notice, whose text is translated too.
    FirmwareConfigEnable(UseFirmware ? 1 : 0);
}

// Returns the resolved folder of the chosen pack version, not the member FirmwarePath. It is empty
// when that folder was not found.
QString ProjectSetting::GetFirmwarePath() const
{
    return m_pathText;
}

QString ProjectSetting::GetToolchainDisplayName() const
{
    return ToolchainDisplayName(ToolchainIndex);
}

// The row needs both the MDK5 toolchain and an active FreeRTOS. Hiding it leaves ARMCompiler as it
// was, so the choice is back when the row reappears.
void ProjectSetting::UpdateCompilerRow()
{
    if (!m_ui)
        return;
    const bool shown = ToolchainIndex == ToolchainMdk5 && FreeRtosActive;
    m_ui->CompilerLabel->setVisible(shown);
    m_ui->CompilerChoice->setVisible(shown);
}

void ProjectSetting::ApplyFreeRtosBar()
{
    if (!m_ui)
        return;
    // IAR 7.4 has no FreeRTOS port in the packs.
    if (auto *model = qobject_cast<QStandardItemModel *>(m_ui->ToolchainChoice->model())) {
        // A disabled entry cannot be picked by the user, but setCurrentIndex() still accepts it,
        // which is why SetFreeRtosActive moves an existing selection away. The null check covers a
        // list too short to have this row.
        if (QStandardItem *entry = model->item(FreeRtosBarredEntry)) {
            entry->setEnabled(!FreeRtosActive);
            entry->setToolTip(FreeRtosActive ? tr("When FREERTOS is activated, this option is invalid.") : QString());
        }
    }
}

// The flag is stored first because both updates read it. Activation with row 2 chosen moves the
// choice to row 0, with the usual change signal; deactivation lifts the bar but does not bring the
// earlier choice back.
void ProjectSetting::SetFreeRtosActive(bool active)
{
    FreeRtosActive = active;
    UpdateCompilerRow();
    ApplyFreeRtosBar();
    if (active && m_toolchainEntry == FreeRtosBarredEntry)
        SetToolchainEntry(0);
}

void ProjectSetting::SetToolchainEntry(int entry)
{
    SetChoice(m_toolchainEntry, entry, &ProjectSetting::IDETypeChanged_comboBoxSlot, &Widgets::ToolchainChoice);
}

void ProjectSetting::SetCompilerEntry(int entry)
{
    SetChoice(ARMCompiler, entry, &ProjectSetting::ARMAC56TypeChanged_comboBoxSlot, &Widgets::CompilerChoice);
}

// Changes a combo box setting before or after the widgets exist. Going from 0 to 2 without widgets
// runs the slot with 2, which stores it and emits its signal; going from 2 to 2 runs nothing. With
// widgets the box makes the same distinction and calls the slot through its connection.
void ProjectSetting::SetChoice(int &value, int entry, void (ProjectSetting::*slot)(int),
                               CustomComboBox1 *Widgets::*choice)
{
    // As the choice would: its slot runs only on a change.
    if (m_ui)
        ((*m_ui).*choice)->setCurrentIndex(entry);
    else if (entry != value)
        (this->*slot)(entry);
    // Has to come last: assigned earlier, the comparison above would find no difference and the
    // slot would never run.
    value = entry;
}

// The check box counterpart of SetChoice. The slots emit their signals without comparing old and
// new values, so the test for a change has to be made here.
void ProjectSetting::SetFlag(bool &flag, bool on, void (ProjectSetting::*slot)(int), QCheckBox *Widgets::*box)
{
    // As the box would: its slot runs only on a change.
    if (m_ui)
        ((*m_ui).*box)->setChecked(on);
    else if (flag != on)
        (this->*slot)(on ? Qt::Checked : Qt::Unchecked);
    flag = on;
}

// Setting the widget's text sends the same text back to the member through textChanged, which is
// harmless as both already agree.
void ProjectSetting::SetFieldText(QString &field, const QString &text, CustomLineEdit *Widgets::*edit)
{
    field = text;
    if (m_ui)
        ((*m_ui).*edit)->setText(text);
}

void ProjectSetting::OpenProjLocation_btnSlot()
{
    MessageService::FileDialog dialog;
    dialog.mode = MessageService::FileDialog::Directory;
    dialog.caption = tr("Select directory");
    const QString folder = MessageService::instance().choosePath(this, dialog);
    // A cancelled selection gives an empty path and leaves both the field and ProjectFolder as
    // they were.
    if (folder.isEmpty())
        return;
    SetFieldText(m_locationText, folder, &Widgets::LocationEdit);
    ProjectFolder = folder;
}

// A new repository path is taken over while the manager is still open. The refresh after it closes
// is needed all the same, since versions can be installed or removed without a change of path. It
// selects the last version listed, not the one chosen before.
void ProjectSetting::OpenPackageManager_btnSlot()
{
    PackageManager manager;
    connect(&manager, &PackageManager::emitRepoPathChanged, this, &ProjectSetting::updateRepoPath);
    manager.exec();
    RefreshPackageVersions();
    PackageVersionChanged_comboBoxSlot(CurrentVersionText());
}

void ProjectSetting::Cancel_btnSlot()
{
    // 0 is QDialog::Rejected, so done() puts the snapshot back.
    done(0);
}

void ProjectSetting::FirmwareConfigEnable(int state)
{
    // Takes Qt's check states, where 1 is partially checked and 2 is checked; RetranslateUi passes
    // 1 to mean on.
    const bool on = state == 1 || state == 2;
    if (m_ui) {
        m_ui->VersionLabel->setEnabled(on);
        m_ui->VersionChoice->setEnabled(on);
        m_ui->PathLabel->setEnabled(on);
        m_ui->PathEdit->setEnabled(on);
    }
    UseFirmware = on;
    if (on) {
        // Checks the pack again, as the notice was cleared when the option was switched off.
        // Switching off leaves m_pathText alone, so GetFirmwarePath keeps its value.
        PackageVersionChanged_comboBoxSlot(CurrentVersionText());
    } else {
        m_noticeText.clear();
        if (m_ui)
            m_ui->NoticeLabel->clear();
    }
}

// Needs the widgets to exist, which holds for the clicks connected in ConnectSignals. A direct
// call has to make sure of it first.
void ProjectSetting::AddLibFileClicked()
{
    AddNecessaryFileFlag = m_ui->NecessaryFilesOption->isChecked();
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

// Both toolchain values are stored before the compiler row is updated and the signal sent, so that
// receivers read the new toolchain.
void ProjectSetting::IDETypeChanged_comboBoxSlot(int index)
{
    m_toolchainEntry = index;
    ToolchainIndex = ToolchainIndexFromName(ToolchainChoiceEntries().value(index));
    UpdateCompilerRow();
    emit SendIDEorAC56ChangedSiganl();
}

void ProjectSetting::ARMAC56TypeChanged_comboBoxSlot(int index)
{
    ARMCompiler = index;
    emit SendIDEorAC56ChangedSiganl();
}

QString ProjectSetting::ToolchainText() const
{
    return ToolchainChoiceEntries().value(m_toolchainEntry);
}

// Empty when no version is selected, because value() on row -1 gives a default entry.
QString ProjectSetting::CurrentVersionText() const
{
    return m_versions.value(m_versionEntry).shown;
}

// Lists the installed versions anew and selects the last one, whatever was selected before. The
// path and notice are not touched, so callers follow up with PackageVersionChanged_comboBoxSlot.
void ProjectSetting::RefreshPackageVersions()
{
    m_versions.clear();
    for (const QString &name : PackageRepository::InstalledVersions(PackagePath, FamilyFolderName(SeriesName))) {
        QString shown = name;
        // The shown text starts at the V after the first \"_V\": \"ABC_V1.2.0\" has it at 3, so
        // the text from 4 on, \"V1.2.0\", is shown. A name without \"_V\" is shown whole; the
        // folder keeps the full name either way.
        const int v = name.indexOf(QLatin1String("_V"));
        if (v >= 0 && name.midRef(v + 1).startsWith(QLatin1Char('V')))
            shown = name.mid(v + 1);
        m_versions << PackageEntry{shown, name};
    }
    // Three versions give row 2; an empty list gives -1, the value for no selection.
    m_versionEntry = m_versions.size() - 1;
    if (!m_ui)
        return;
    // Clearing and refilling the box would otherwise report rows -1 and 0 to the connected
    // handler, which would overwrite the m_versionEntry set above.
    const QSignalBlocker blocker(m_ui->VersionChoice);
    m_ui->VersionChoice->clear();
    for (const PackageEntry &version : qAsConst(m_versions))
        m_ui->VersionChoice->addItem(version.shown, version.folder);
    if (m_versionEntry >= 0)
        m_ui->VersionChoice->setCurrentIndex(m_versionEntry);
}

// Works from m_versionEntry, not from its argument, so the row has to be up to date before the
// call. Path and notice exclude each other: a folder that exists gives a path and no notice, a
// missing one an empty path and the notice.
void ProjectSetting::PackageVersionChanged_comboBoxSlot(QString)
{
    const QString folder = m_versions.value(m_versionEntry).folder;
    const QString path = PackageRepository::VersionFolder(PackagePath, FamilyFolderName(SeriesName), folder);
    // An empty PackagePath counts as a missing pack, whatever the joined path may happen to name.
    if (!PackagePath.isEmpty() && QFileInfo(path).isDir()) {
        m_pathText = path;
        m_noticeText.clear();
    } else {
        m_pathText.clear();
        m_noticeText = tr("The firmware package of %1 does not exist, please click \"Package Manager\" to "
                          "install the firmware package.")
                           .arg(SeriesName);
    }
    if (m_ui) {
        m_ui->PathEdit->setText(m_pathText);
        m_ui->NoticeLabel->setText(m_noticeText);
    }
}

void ProjectSetting::updateRepoPath(QString path)
{
    // The path has to be stored before the refresh, which reads the version list from it.
    PackagePath = path;
    RefreshPackageVersions();
    PackageVersionChanged_comboBoxSlot(CurrentVersionText());
}

void ProjectSetting::closeEvent(QCloseEvent *event)
{
    // The title bar's close button on a shown dialog is a Cancel.
    if (isVisible())
        reject();
    // A location the last OK refused is not offered to the next design.
    if (!m_locationText.trimmed().isEmpty() && m_locationText != m_refusedLocation)
        SettingsFile::Write(QStringLiteral("ProjectLocation"), m_locationText);
    // Saved as text, which the constructor looks up in the list of entries.
    SettingsFile::Write(QStringLiteral("ToolchainIDE"), ToolchainText());
    event->accept();
}
