#include "MainWindow.h"
#include "ProgramStart.h"

#include "AppVersion.h"
#include "DatabaseTextTool.h"
#include "DeviceChooser.h"
#include "InterfaceLanguage.h"
#include "FormConfiguration.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/XmlDocumentFile.h"
#include "design/DesignFileReader.h"
#include "design/DesignRecordsAhead.h"
#include "output/packages/NewVersionCheck.h"
#include "services/AppPaths.h"
#include "services/MessageService.h"
#include "services/FileProblem.h"
#include "chipdb/SettingsFile.h"
#include "design/RecentDesigns.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomCommandLinkButton.h"
#include "widgets/IdleSteps.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/QWidgetE.h"
#include "widgets/WidgetStyles.h"
#include "chipdb/UiLanguage.h"
#include "services/FirstPaintPages.h"
#include "services/ForgeResources.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <optional>

using WidgetStyles::Arial;

namespace {
const char *const GeometryKey = "StartPageGeometry";

const char *const GroupStyle = "QGroupBox {background-color: rgb(255, 255, 255);border-right:4px solid rgb(220, 235, "
                               "237); border-bottom:4px solid rgb(220, 240, 240); border-radius:5px;} ";

QSpacerItem *fixedSpacer(int w = 40, int h = 20)
{
    return new QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Fixed);
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    // The program's icon, set on the application at start-up, serves this window as it is; loaded
    // again only for a start page made without it.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(ForgeResources::AppIcon());
    setStyleSheet("QWidget::Widget {background-color: rgb(238, 245, 247);}");
    FirstPaintPages::Prepare(this);

    // The content is built inside the scroll area, each widget in the parent it stays in: moved
    // there afterwards, the whole styled tree would be styled again. The device chooser fills its
    // fields once they are in place.
    QScrollArea *area = WidgetStyles::FillWithScrollArea(this);
    auto *content = new QWidgetE(area->viewport());
    m_content = content;
    content->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(CreateHeader(), 0, 0, 1, 3);
    grid->addLayout(CreateLanguageRow(), 1, 0);
    grid->addLayout(CreateContentColumn(), 2, 0, 1, 3);
    SetTexts();
    // The sheets the widgets were given before they were first polished (group frames, button
    // sizes) take effect as they would have for a moved tree.
    for (QWidget *group : {m_newGroup, m_openGroup, m_recentGroup})
        WidgetStyles::NoticeStyleSheet(group);
    m_chooser->Fill();
    WidgetStyles::SetScrollContent(area, content);

    resize(WidgetStyles::StartSize(1350, 600, content->height(), content->minimumSizeHint().width()));
    // A returning user gets the page as it was closed; the screen it no longer fits shrinks it.
    QString geometry;
    if (SettingsFile::Read(QLatin1String(GeometryKey), geometry))
        restoreGeometry(QByteArray::fromBase64(geometry.toLatin1()));

    connect(m_newDisplayButton, &QPushButton::clicked, this, &MainWindow::NewDisplay_PushButton_Clicked);
    connect(m_openDisplayButton, &QPushButton::clicked, this, &MainWindow::OpenDisplay_PushButton_Clicked);
    connect(m_listDisplayButton, &QPushButton::clicked, this, &MainWindow::ListDisplay_PushButton_Clicked);
    connect(m_newDesignButton, &QPushButton::clicked, this, &MainWindow::NewDesign_PushButton_Clicked);
    connect(m_openDesignButton, &QPushButton::clicked, this, &MainWindow::OpenDesign_PushButton_Clicked);
    connect(m_languageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::Language_ComboBox_IndexChanged);
    connect(m_toTxtButton.get(), &QPushButton::clicked, this, &MainWindow::Get_ENCH_ToTXT_PushButton_Clicked);
    connect(m_fromTxtButton.get(), &QPushButton::clicked, this, &MainWindow::Set_ENCH_FromTXT_PushButton_Clicked);

    // The start-up version check runs unless the user turned it off.
    QString showNewVersion;
    SettingsFile::Read(QStringLiteral("ShowNewVersion"), showNewVersion);
    if (showNewVersion != QLatin1String("FALSE")) {
        m_versionCheckTimer = new QTimer(this);
        m_versionCheckTimer->setObjectName("VersionCheckTimer");
        m_versionCheckTimer->setSingleShot(true);
        connect(m_versionCheckTimer, &QTimer::timeout, this, &MainWindow::HandleTimeout);
        m_versionCheckTimer->start(100);
    }
    // A check that falls due at a bad moment goes on when that moment is over.
    connect(this, &MainWindow::BusyEnded, this, &MainWindow::ResumeStartCheck, Qt::QueuedConnection);
    // Once the start page is on the screen, the picture of the design's loading dialog is read
    // into Qt's pixmap cache, where the dialog's style sheet finds it at New.
    auto *idle = new IdleSteps(this);
    idle->HoldUntilPainted(this);
    idle->Add([] {
        FormConfiguration::PrepareLoadingDialogPicture();
        return false;
    });
    m_busy = false;
}

MainWindow::~MainWindow()
{
    // The page goes before the window closes: the field with the focus then loses it as a widget
    // being deleted, instead of restyling itself for its lost focus in a window about to vanish.
    delete m_content;
}

QLayout *MainWindow::CreateHeader()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    auto *logo = new QLabel(m_content);
    logo->setPixmap(QPixmap(":/image/Logo_1.png"));
    m_titleLabel = new QLabel(tr("        VN48 Forge Board"), m_content);
    m_titleLabel->setObjectName("Title_Label");
    m_titleLabel->setFont(Arial(16, 75));
    m_titleLabel->setStyleSheet("background:rgb(255, 255, 255); color: rgb(76, 171, 225);  font:bold;");
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(logo);
    row->addWidget(m_titleLabel, 1);
    return row;
}

QLayout *MainWindow::CreateLanguageRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_languageLabel = new QLabel(m_content);
    m_languageLabel->setFont(Arial(11));
    m_languageLabel->setFixedHeight(30);
    m_languageLabel->setAlignment(Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
    m_languageCombo = new CustomComboBox1(m_content);
    m_languageCombo->setObjectName("Language_ComboBox");
    m_languageCombo->addItem(tr("English"));
    m_languageCombo->addItem(tr("Chinese"));
    m_languageCombo->setFont(Arial(11));
    m_languageCombo->setFixedHeight(30);
    row->addWidget(m_languageLabel);
    row->addWidget(m_languageCombo);
    return row;
}

QPushButton *MainWindow::CreateGroupButton(const char *name)
{
    auto *button = new QPushButton(m_content);
    button->setObjectName(name);
    button->setFont(Arial(13, 60));
    button->setFixedHeight(25);
    button->setIcon(QIcon(":/image/icon_down_white.png"));
    button->setStyleSheet("text-align: left; background-color: rgb(35, 184, 198); color: white; border-radius:5px;");
    return button;
}

QLayout *MainWindow::CreateContentColumn()
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(20, 20, 20, 20);
    m_welcomeLabel = new QLabel(m_content);
    m_welcomeLabel->setFont(Arial(12, 0));
    m_welcomeLabel->setAlignment(Qt::AlignLeft);
    // A narrow screen wraps the greeting instead of pushing the language choice out of sight.
    m_welcomeLabel->setWordWrap(true);
    column->addWidget(m_welcomeLabel);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    m_newDisplayButton = CreateGroupButton("NewDisplay_PushButton");
    m_newGroup = CreateNewDesignGroup();
    column->addWidget(m_newDisplayButton);
    column->addWidget(m_newGroup);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    m_openDisplayButton = CreateGroupButton("OpenDisplay_PushButton");
    m_openGroup = CreateOpenGroup();
    column->addWidget(m_openDisplayButton);
    column->addWidget(m_openGroup);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    m_listDisplayButton = CreateGroupButton("ListDisplay_PushButton");
    m_recentGroup = CreateRecentDesignsGroup();
    column->addWidget(m_listDisplayButton);
    column->addWidget(m_recentGroup);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    return column;
}

QGroupBox *MainWindow::CreateGroupBox(const char *name)
{
    auto *group = new QGroupBox(m_content);
    group->setObjectName(name);
    group->setStyleSheet(GroupStyle);
    return group;
}

QGroupBox *MainWindow::CreateNewDesignGroup()
{
    QGroupBox *group = CreateGroupBox("NewDesign_GroupBox");
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setVerticalSpacing(8);
    const int stretch[] = {1, 2, 1, 5, 1};
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, stretch[c]);

    m_chooser = new DeviceChooser(group, DeviceChooser::Filling::Later, DeviceChooser::Search::FirstInEachSeries);
    const QList<QLabel *> &labels = m_chooser->Labels;
    grid->addWidget(labels.at(0), 0, 0);
    grid->addWidget(m_chooser->Query_ComboBox, 0, 1);
    grid->addItem(fixedSpacer(), 0, 2);
    grid->addWidget(m_chooser->SerialInfo_TextBrowser, 0, 3, 11, 1);
    grid->addItem(fixedSpacer(), 0, 4);
    grid->addItem(fixedSpacer(5, 5), 1, 0);
    grid->addWidget(labels.at(1), 2, 0);
    grid->addWidget(m_chooser->ProductLine_ComboBox, 2, 1);
    grid->addItem(fixedSpacer(), 2, 2);
    grid->addWidget(labels.at(2), 3, 0);
    grid->addWidget(m_chooser->MCUSerial_ComboBox, 3, 1);
    grid->addItem(fixedSpacer(), 3, 2);
    QWidget *const fields[] = {m_chooser->Device_ComboBox, m_chooser->Core_LineEdit, m_chooser->Frequency_LineEdit,
                               m_chooser->Package_LineEdit, m_chooser->Flash_LineEdit, m_chooser->SRAM_LineEdit};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(labels.at(3 + i), 4 + i, 0);
        grid->addWidget(fields[i], 4 + i, 1);
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Expanding), 4 + i, 2);
    }

    m_newDesignButton = new QPushButton(group);
    m_newDesignButton->setObjectName("NewDesign_PushButton");
    m_newDesignButton->setFont(Arial(11));
    m_newDesignButton->setFixedSize(100, 35);
    m_newDesignButton->setStyleSheet(WidgetStyles::BlueButton());
    grid->addWidget(m_newDesignButton, 10, 1);

    for (auto *button : {&m_toTxtButton, &m_fromTxtButton}) {
        button->reset(new QPushButton);
        (*button)->setFont(Arial(11));
        (*button)->setFixedSize(100, 35);
        (*button)->setStyleSheet("background-color: rgb(73, 172, 226); color: white");
        (*button)->hide();
    }
    m_toTxtButton->setText(tr("To TXT"));
    m_fromTxtButton->setText(tr("From TXT"));
    return group;
}

QGroupBox *MainWindow::CreateOpenGroup()
{
    QGroupBox *group = CreateGroupBox("OpenDesign_GroupBox");
    group->setMaximumHeight(100);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(20, 20, 20, 20);
    m_openDesignButton = new QPushButton(group);
    m_openDesignButton->setObjectName("OpenDesign_PushButton");
    m_openDesignButton->setFont(Arial(13, 60));
    m_openDesignButton->setFixedSize(100, 35);
    m_openDesignButton->setStyleSheet(WidgetStyles::BlueButton());
    m_openLabel = new QLabel(group);
    m_openLabel->setFont(Arial(12, 0));
    row->addWidget(m_openDesignButton, 2);
    row->addWidget(m_openLabel, 3);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    row->setStretch(2, 6);
    return group;
}

QGroupBox *MainWindow::CreateRecentDesignsGroup()
{
    QGroupBox *group = CreateGroupBox("RecentDesigns_GroupBox");
    auto *list = new QVBoxLayout(group);
    list->setContentsMargins(20, 20, 20, 20);
    list->setSpacing(0);
    // Each link button asks the style for its arrow, a theme icon.
    ProgramStart::WaitForIconTheme();
    // Read once: the buttons show the list as it was when the program started.
    for (const RecentDesign &entry : FormConfiguration::ReadRecentDesigns(AppPaths::recentDesignsFile())) {
        auto *button = new CustomCommandLinkButton(group);
        RecentDesigns::ShowEntry(button, entry);
        button->setObjectName(RecentDesigns::EntryText(entry));
        button->setFont(Arial(11, 0));
        connect(button, &CustomCommandLinkButton::leftButtonClicked, this, &MainWindow::OpenDesign_List_Clicked);
        connect(button, &CustomCommandLinkButton::rightButtonClicked, this,
                &MainWindow::LinkRightButtonClicked_Slot);
        list->addWidget(button);
    }
    return group;
}

FormConfiguration *MainWindow::DesignWindow()
{
    if (!m_designWindow) {
        m_designWindow = std::make_unique<FormConfiguration>();
        // As if it had been there when the start page took its language.
        m_designWindow->RetranslateUi();
    }
    return m_designWindow.get();
}

void MainWindow::FinishWork()
{
    if (m_designWindow)
        m_designWindow->FinishWork();
    if (m_leftGeometry.isEmpty())
        return;
    const QString geometry = QString::fromLatin1(m_leftGeometry.toBase64());
    QString stored;
    if (!SettingsFile::Read(QLatin1String(GeometryKey), stored) || stored != geometry)
        SettingsFile::Write(QLatin1String(GeometryKey), geometry,
                            tr("The start page's size could not be saved in %1."));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_leftGeometry = saveGeometry();
    QWidget::closeEvent(event);
}

QString MainWindow::DesignPathFromArguments(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return QString();
    QString path = arguments.at(1);
    path.replace('\\', '/');
    return path;
}

void MainWindow::SetLanguage(int language)
{
    // A change of entry reaches the slot, which finds the flag already set and stores nothing.
    m_languageCombo->setCurrentIndex(language);
    SetUiLanguageFlag(language);
    RetranslateUi();
    if (m_designWindow)
        m_designWindow->RetranslateUi();
}

void MainWindow::SetTranslator(QTranslator *translator)
{
    m_translator = translator;
}

void MainWindow::OpenDesignFromCommandLine(const QString &path)
{
    OpenDesignSequence(path);
}

void MainWindow::OpenDesignSequence(const QString &given)
{
    // Stored and opened as an absolute path: a relative one names another file once the
    // program runs from another folder.
    const QString path = given.isEmpty() ? given : QFileInfo(given).absoluteFilePath();
    FormConfiguration *design = nullptr;
    bool opened = false;
    {
        // The file and the catalogue are parsed once for the whole opening.
        const ChipDatabaseReader::CatalogueScope catalogue;
        XmlReadScope once;
        // The device's records are read while the design window is made, when the file names a
        // chip of the catalogue (the opening checks it again, and says what is wrong).
        const DesignChipIdentity chip = DesignFileReader::ReadChipIdentity(path);
        std::optional<DesignRecordsAhead> records;
        if (DesignFileReader::ChipRefusal(chip).isEmpty())
            records.emplace(chip.series, chip.device, chip.package);
        design = DesignWindow();
        design->SetTranslator(m_translator);
        m_busy = true;
        opened = design->OpenDesign(path, false, records ? &*records : nullptr);
        EndBusy();
    }
    if (!opened)
        return;
    design->show();
    LeaveForDesign();
    design->UpdateRecentDesigns(path);
    design->AdoptDesignPath(path);
}

void MainWindow::OpenDesign_PushButton_Clicked()
{
    const QString path =
        MessageService::instance().openFileName(this, tr("Open"), QString(), tr("Design file (*.VFBP)"));
    if (!path.isEmpty())
        OpenDesignSequence(path);
}

void MainWindow::OpenDesign_List_Clicked()
{
    auto *button = qobject_cast<CustomCommandLinkButton *>(sender());
    if (!button)
        return;
    const QString path = RecentDesigns::PathOf(button);
    MessageService &messages = MessageService::instance();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        messages.ask(nullptr, MessageService::Kind::Error, tr("Error"),
                     FileProblem(FileProblem::NotFound).AfterMessage(tr("File is not exists!"), path),
                     {{QMessageBox::Ok, tr("Ok")}});
        return;
    }
    if (messages.ask(nullptr, MessageService::Kind::Information, tr("Information"),
                     tr("Are you sure to open this design file?"),
                     {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}})
        == QMessageBox::Yes)
        OpenDesignSequence(path);
}

void MainWindow::LinkRightButtonClicked_Slot()
{
    auto *button = qobject_cast<CustomCommandLinkButton *>(sender());
    if (!button)
        return;
    m_selectedRecent = button;
    QMenu menu(this);
    menu.setObjectName("RecentDesignMenu");
    QAction *remove = menu.addAction(tr("Delete"));
    connect(remove, &QAction::triggered, this, &MainWindow::DeleteSelectedDesignItem);
    menu.exec(QCursor::pos());
}

void MainWindow::DeleteSelectedDesignItem()
{
    if (!m_selectedRecent)
        return;
    m_selectedRecent->deleteLater();
    const QString path = RecentDesigns::PathOf(m_selectedRecent);
    // A configuration window not built yet reads the list when it is.
    if (m_designWindow)
        m_designWindow->RemoveRecentDesign(path);
    else
        RecentDesigns::RemoveRecentDesign(path);
}

void MainWindow::Language_ComboBox_IndexChanged(int index)
{
    if (UiLanguageFlag == index)
        return;
    // Without an installed translator the interface, the flag and the settings keep their language.
    if (!InterfaceLanguage::Switch(m_translator, index))
        return;
    RetranslateUi();
    if (m_designWindow)
        m_designWindow->RetranslateUi();
    InterfaceLanguage::Store();
}

void MainWindow::RetranslateUi()
{
    SetTexts();
    m_chooser->RetranslateUi();
}

void MainWindow::SetTexts()
{
    m_languageLabel->setText(tr("Language:"));
    m_welcomeLabel->setText(tr("Welcome! To get started with VN48 Forge Board, please use one of the below options "
                               "to start or continue your design."));
    m_languageCombo->setItemText(0, tr("English"));
    m_languageCombo->setItemText(1, tr("Chinese"));
    m_newDisplayButton->setText(tr("Start a new Design"));
    m_newDesignButton->setText(tr("New"));
    m_openDisplayButton->setText(tr("Open an Existing Design"));
    m_openDesignButton->setText(tr("Open"));
    m_openLabel->setText(tr("a saved .VFBP file to continue your design."));
    m_listDisplayButton->setText(tr("Recent Designs"));
}

void MainWindow::ToggleGroup(QPushButton *button, QWidget *group)
{
    if (group->isVisibleTo(this)) {
        group->hide();
        button->setIcon(QIcon(":/image/icon_right_white.png"));
    } else {
        group->show();
        button->setIcon(QIcon(":/image/icon_down_white.png"));
    }
}

void MainWindow::NewDisplay_PushButton_Clicked()
{
    ToggleGroup(m_newDisplayButton, m_newGroup);
}

void MainWindow::OpenDisplay_PushButton_Clicked()
{
    ToggleGroup(m_openDisplayButton, m_openGroup);
}

void MainWindow::ListDisplay_PushButton_Clicked()
{
    ToggleGroup(m_listDisplayButton, m_recentGroup);
}

void MainWindow::NewDesign_PushButton_Clicked()
{
    if (m_busy)
        return;
    // Without a device, or without its description, the design would have no pins and no pages.
    const QString device = m_chooser->DeviceName();
    const QString deviceFile = AppPaths::deviceFile(m_chooser->SerialName(), device);
    if (deviceFile.isEmpty() || !QFileInfo::exists(deviceFile)) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"),
                                       tr("The chip database has no description of the chosen device."),
                                       {{QMessageBox::Ok, tr("Ok")}});
        return;
    }
    m_busy = true;
    // The device's records are read while the design window is made.
    DesignRecordsAhead records(m_chooser->SerialName(), device, m_chooser->PackageName());
    DesignWindow()->StartNewDesign(m_translator, m_chooser->SerialName(), device, m_chooser->PackageName(),
                                   &records);
    LeaveForDesign();
    EndBusy();
}

void MainWindow::EndBusy()
{
    m_busy = false;
    emit BusyEnded();
}

void MainWindow::LeaveForDesign()
{
    m_leftGeometry = saveGeometry();
    hide();
    // The start page is not shown again in this run: its native window and the pixels behind it
    // go before the design window's first paint needs as many of its own.
    destroy(true, false);
}

void MainWindow::Get_ENCH_ToTXT_PushButton_Clicked()
{
    const QString dir = MessageService::instance().existingDirectory(this, tr("Select directory"), QString());
    if (!dir.isEmpty())
        DatabaseTextTool::ExportFolder(dir);
}

void MainWindow::Set_ENCH_FromTXT_PushButton_Clicked()
{
    const QString dir = MessageService::instance().existingDirectory(this, tr("Select directory"), QString());
    if (!dir.isEmpty())
        DatabaseTextTool::ImportFolder(dir);
}

void MainWindow::HandleTimeout()
{
    // The timer falls due once; whatever the check waits for below arrives as an event.
    if (m_versionCheckTimer) {
        m_versionCheckTimer->stop();
        disconnect(m_versionCheckTimer, &QTimer::timeout, this, &MainWindow::HandleTimeout);
    }
    // Once per run: the check's own event loop must not start a second one.
    if (m_versionChecked || m_versionCheckWaits)
        return;
    // Not while a design is being built: the check waits on the network, and New or Open would
    // wait with it. BusyEnded resumes it.
    if (m_busy) {
        m_versionCheckWaits = true;
        return;
    }
    // Nor before the start page or the design window shown is on the screen: the check sets up
    // the network first.
    QWidget *unpainted = IdleSteps::AwaitsFirstPaint(this) ? this : nullptr;
    if (!unpainted && m_designWindow && IdleSteps::AwaitsFirstPaint(m_designWindow.get()))
        unpainted = m_designWindow.get();
    if (unpainted) {
        m_versionCheckWaits = true;
        IdleSteps::WhenOnScreen(unpainted, this, [this] { ResumeStartCheck(); });
        return;
    }
    m_versionChecked = true;
    NewVersionStartCheck();
}

void MainWindow::ResumeStartCheck()
{
    if (!m_versionCheckWaits)
        return;
    m_versionCheckWaits = false;
    HandleTimeout();
}

void MainWindow::NewVersionStartCheck()
{
    NewVersionCheck(AppVersion::VersionNumber, this).StartCheck();
}
