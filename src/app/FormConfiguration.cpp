#include "FormConfiguration.h"
#include "widgets/IdleSteps.h"

#include "GenerateCodeThread.h"
#include "PeripheralsConfig.h"
#include "widgets/QWidgetE.h"
#include "widgets/WidgetStyles.h"
#include "VersionAbout.h"
#include "services/AppPaths.h"
#include "services/DesktopServices.h"
#include "services/FileProblem.h"
#include "services/FirstPaintPages.h"
#include "services/MessageService.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/codeview/FormCodeView.h"
#include "AppVersion.h"
#include "output/packages/NewVersionCheck.h"
#include "output/packages/PackageManager.h"
#include "output/project/ProjectSetting.h"
#include "pinview/ChipView.h"
#include "design/DevicePinInfo.h"
#include "services/ForgeResources.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {
// The menus' own white: otherwise they take the transparent background of the menu frame and a
// pop-up draws black where nothing composites it.
const char *const kMenuStyle = "QMenu{background-color: rgb(255, 255, 255);}QMenu::item{background-color: transparent; color: black; padding:8px 32px; "
                               "margin:0px 8px;}QMenu::item:selected{background-color: rgb(150, 210, 225)}";
const char *const kHomePageChinese = "https://www.varnex.com.cn";
const char *const kHomePageInternational = "https://www.varnex.com";

QFont ArialFont(int points, int weight)
{
    QFont font("Arial", points);
    font.setWeight(weight);
    return font;
}
} // namespace

FormConfiguration::FormConfiguration(QWidget *parent) : QWidget(parent)
{
    m_designFilePath = QString();
    setWindowIcon(ForgeResources::AppIcon());
    setStyleSheet("background-color: rgb(255, 255, 255);");
    setWindowTitle(QStringLiteral("VN48 Forge Board ") + QStringLiteral("V1.2.00"));
    // Its layout after the show leaves time to prepare its pixels meanwhile.
    FirstPaintPages::Prepare(this, FirstPaintPages::When::WhileShowing);

    // The content is laid out inside its scroll area from the start: moved there finished, its
    // whole tree would be gone through once more.
    QScrollArea *scrollArea = WidgetStyles::FillWithScrollArea(this);
    auto *content = new QWidgetE(scrollArea->viewport());
    content->setContentsMargins(0, 0, 0, 0);
    m_mainLayout = new QVBoxLayout(content);
    // Header, tool bar and buttons are made in the content too: a widget with a sheet of its own
    // given another parent below the window's sheet is styled again with all it holds.
    CreateActions();
    CreateHeader();
    CreateMenuBar();
    RebuildRecentMenu();
    m_mainLayout->addLayout(m_headerLayout, 0);
    CreateToolBar();
    m_headerLayout->addLayout(m_toolBarLayout);
    m_headerLayout->addWidget(m_deviceLabel);
    m_headerLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Expanding));

    CreatePageButtons();
    m_mainLayout->addLayout(m_pageButtonLayout, 1);

    m_pageSplitter = new QSplitter(content);
    m_pageSplitter->setStyleSheet("background-color: rgb(238, 245, 247);");
    m_pageSplitter->setHandleWidth(7);
    m_pageSplitter->setContentsMargins(0, 0, 0, 5);
    m_mainLayout->addWidget(m_pageSplitter, 2);

    m_clockConfig = new VN48PLLConfig(content);
    m_mainLayout->addWidget(m_clockConfig, 3);
    m_clockConfig->hide();
    m_mainLayout->setContentsMargins(5, 0, 5, 5);
    WidgetStyles::SetScrollContent(scrollArea, content);

    // Desktops without a window manager ignore the maximised state; the screen's size then stands in.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setContentsMargins(0, 0, 0, 0);

    connect(m_pinConfigButton, SIGNAL(clicked()), this, SLOT(PINConfig_PushButton_Clicked()));
    connect(m_clockConfigButton, SIGNAL(clicked()), this, SLOT(ClockConfig_PushButton_Clicked()));
    connect(m_codeViewButton, SIGNAL(clicked()), this, SLOT(CodeView_PushButton_Clicked()));
    connect(m_clockConfig, SIGNAL(SendClockHaveErrorSignal(bool)), this, SLOT(ReciveClockHaveErrorSignal(bool)));

    m_generateCodeThread = new GenerateCodeThread;
    m_idleSteps = new IdleSteps(this);
    connect(m_generateCodeThread, SIGNAL(GenerateCodeFinished(bool)), this, SLOT(CodeView_Generate_Finished(bool)));
}

// Maximising makes the native window, and on X11 that waits for the display server, which is still
// busy with the start page when the window is constructed: made when first shown, after the
// design's pages are built, it does not wait.
void FormConfiguration::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_WState_Created) && !(windowState() & Qt::WindowMaximized))
        setWindowState(windowState() | Qt::WindowMaximized);
    QWidget::setVisible(visible);
}

FormConfiguration::~FormConfiguration()
{
    // The pages and the project settings point at the pin model and the records; they go first,
    // the design model after this body.
    ClearDesign();
    delete m_generateCodeThread;
    delete m_clockConfig;
    delete m_pageSplitter;
    delete m_toolBar;
    delete m_menuBar;
    qDeleteAll(m_recentActions);
    const QList<QAction *> actions = {m_newAction, m_openAction, m_saveAction, m_saveAsAction,
                                      m_packageManagerAction, m_reportAction, m_excelAction,
                                      m_englishAction, m_chineseAction, m_generateAction,
                                      m_generateToolAction, m_manualAction, m_versionAction,
                                      m_downloadAction, m_homePageAction, m_homePageToolAction,
                                      m_resetAction};
    qDeleteAll(actions);
}

void FormConfiguration::StartNewDesign(QTranslator *translator, QString series, QString deviceName,
                                       QString package, DesignRecordsAhead *records)
{
    SetTranslator(translator);
    if (m_peripheralsConfig || m_chipView || m_pageContainer)
        ClearDesign();
    InitDesign(series, deviceName, package, nullptr, 0, records);
    NewVersionOnlineCheckSoon();
    show();
}

void FormConfiguration::CreateActions()
{
    struct Spec {
        QAction **action;
        QKeySequence shortcut;
        const char *icon;
        const char *slot;
    };
    const Spec specs[] = {
        {&m_newAction, QKeySequence::New, nullptr, SLOT(NewProject_Action_Triggered())},
        {&m_openAction, QKeySequence::Open, nullptr, SLOT(OpenProject_Action_Triggered())},
        {&m_saveAction, QKeySequence::Save, nullptr, SLOT(SaveProject_Action_Triggered())},
        {&m_saveAsAction, QKeySequence("Ctrl+Alt+A"), nullptr, SLOT(SaveAsProject_Action_Triggered())},
        {&m_packageManagerAction, QKeySequence("Ctrl+P"), nullptr, SLOT(PackageManager_Action_Triggered())},
        {&m_reportAction, QKeySequence("Ctrl+R"), nullptr, SLOT(GenerateReport_Action_Triggered())},
        {&m_excelAction, QKeySequence("Ctrl+E"), nullptr, SLOT(ExportExcel_Action_Triggered())},
        {&m_englishAction, QKeySequence(), ":/image/icon_EN01.png", SLOT(English_Action_Triggered())},
        {&m_chineseAction, QKeySequence(), ":/image/icon_ZH01.png", SLOT(Chinese_Action_Triggered())},
        {&m_generateAction, QKeySequence("Ctrl+G"), nullptr, SLOT(GeneralCode_Action_Triggered())},
        {&m_generateToolAction, QKeySequence(), ":/image/generate_code.png", SLOT(GeneralCode_Action_Triggered())},
        {&m_manualAction, QKeySequence("F1"), nullptr, SLOT(OpenManual_Action_Triggered())},
        {&m_versionAction, QKeySequence("Alt+V"), nullptr, SLOT(Version_Action_Triggered())},
        {&m_downloadAction, QKeySequence("Alt+D"), nullptr, SLOT(NewVersionDownload_Triggered())},
        {&m_homePageAction, QKeySequence("Alt+H"), nullptr, SLOT(GoToHomePage_Triggered())},
        {&m_homePageToolAction, QKeySequence(), ":/image/icon_home.png", SLOT(GoToHomePage_Triggered())},
        // Connected while a design is open (CreateAllPages).
        {&m_resetAction, QKeySequence(), ":/image/icon_return.png", nullptr},
    };
    const QFont font = ArialFont(11, 0);
    for (const Spec &spec : specs) {
        auto *action = new QAction(nullptr);
        action->setFont(font);
        if (!spec.shortcut.isEmpty())
            action->setShortcut(spec.shortcut);
        if (spec.icon)
            action->setIcon(ForgeResources::Icon(QLatin1String(spec.icon)));
        if (spec.slot)
            connect(action, SIGNAL(triggered()), this, spec.slot);
        *spec.action = action;
    }
    m_englishAction->setCheckable(true);
    m_chineseAction->setCheckable(true);
    SetActionTexts();
    SetLanguageMarks(UiLanguageFlag == 0);
}

void FormConfiguration::SetLanguageMarks(bool english)
{
    m_englishAction->setChecked(english);
    m_chineseAction->setChecked(!english);
    m_englishAction->setIcon(ForgeResources::Icon(english ? ":/image/icon_EN02.png" : ":/image/icon_EN01.png"));
    m_chineseAction->setIcon(ForgeResources::Icon(english ? ":/image/icon_ZH01.png" : ":/image/icon_ZH02.png"));
}

void FormConfiguration::CreateMenuBar()
{
    m_menuBar = new QMenuBar(m_menuBox);
    m_menuBar->setFont(ArialFont(13, 75));
    m_menuBar->setStyleSheet("QMenuBar{background-color: rgb(255, 255, 255); spacing: 40px;}"
                             "QMenuBar::item{background-color: rgb(255, 255, 255); color: black;}");
    const QFont menuFont = ArialFont(11, 0);
    auto makeMenu = [&](QMenu *&menu) {
        menu = new QMenu(m_menuBar);
        menu->setFont(menuFont);
        menu->setStyleSheet(kMenuStyle);
        m_menuBar->addMenu(menu);
    };
    makeMenu(m_fileMenu);
    makeMenu(m_packageMenu);
    makeMenu(m_generateMenu);
    makeMenu(m_helpMenu);   // titled by RetranslateUi

    m_fileMenu->addAction(m_newAction);
    m_fileMenu->addAction(m_openAction);
    m_fileMenu->addAction(m_saveAction);
    m_fileMenu->addAction(m_saveAsAction);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_reportAction);
    m_fileMenu->addAction(m_excelAction);
    m_fileMenu->addSeparator();
    m_recentMenu = new QMenu(m_fileMenu);
    m_recentMenu->setFont(menuFont);
    m_recentMenu->setStyleSheet(kMenuStyle);
    m_fileMenu->addMenu(m_recentMenu);

    m_packageMenu->addAction(m_packageManagerAction);
    m_generateMenu->addAction(m_generateAction);
    m_helpMenu->addAction(m_manualAction);
    m_helpMenu->addAction(m_downloadAction);
    m_helpMenu->addAction(m_homePageAction);
    m_helpMenu->addAction(m_versionAction);

    // Titles other than Help are set here; Help waits for RetranslateUi.
    m_fileMenu->setTitle(tr("File"));
    m_packageMenu->setTitle(tr("Package Manager"));
    m_generateMenu->setTitle(tr("Generate code"));
    m_recentMenu->setTitle(tr("Resent Design"));
    m_menuBox->layout()->addWidget(m_menuBar);
}

void FormConfiguration::CreateToolBar()
{
    m_toolBar = new QToolBar(m_mainLayout->parentWidget());
    m_toolBar->setStyleSheet("QToolBar {background-color: transparent;color: white; spacing: 10;} "
                             "QToolTip{background-color: rgb(153, 217, 234); color:rgb(60, 60, 60); "
                             "font-size:14px; border: none;}");
    m_toolBar->addAction(m_englishAction);
    m_toolBar->addAction(m_chineseAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_resetAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_generateToolAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_homePageToolAction);
    // A squeezed tool bar folds its last actions behind an extension arrow; the header has room.
    m_toolBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_toolBarLayout = new QHBoxLayout;
    m_toolBarLayout->addItem(new QSpacerItem(30, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_toolBarLayout->addWidget(m_toolBar);
    m_toolBarLayout->addItem(new QSpacerItem(100, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
}

void FormConfiguration::CreateHeader()
{
    QWidget *content = m_mainLayout->parentWidget();
    m_headerLayout = new QHBoxLayout;
    m_headerLayout->setSpacing(0);
    m_logoLabel = new QLabel(content);
    m_logoLabel->setPixmap(QPixmap(":/image/Logo_1.png"));
    m_logoLabel->setFixedHeight(60);
    m_headerLayout->addWidget(m_logoLabel);
    m_headerLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Expanding));

    m_menuBox = new QGroupBox(content);
    m_menuBox->setStyleSheet("background-color: transparent; color: white; border:none");
    m_menuBox->setFixedHeight(60);
    m_menuBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The menu bar joins below the spacer when it is made.
    auto *menuLayout = new QVBoxLayout(m_menuBox);
    menuLayout->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_headerLayout->addWidget(m_menuBox);
    m_headerLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));

    m_deviceLabel = new QLabel(content);
    m_deviceLabel->setFont(ArialFont(13, 75));
    m_deviceLabel->setFrameShape(QFrame::Box);
    m_deviceLabel->setStyleSheet("background-color: transparent; color: rgb(73, 172, 226); "
                                 "border: 2px solid rgb(73, 172, 226); border-radius:7px;");
    m_deviceLabel->setMaximumHeight(40);
}

void FormConfiguration::CreatePageButtons()
{
    m_pageButtonLayout = new QHBoxLayout;
    m_pageButtonLayout->setSpacing(5);
    const QFont font = ArialFont(13, 60);
    auto makeButton = [&](QPushButton *&button) {
        button = new QPushButton(m_mainLayout->parentWidget());
        button->setFont(font);
        button->setFixedHeight(28);
        m_pageButtonLayout->addWidget(button);
    };
    makeButton(m_pinConfigButton);
    makeButton(m_clockConfigButton);
    makeButton(m_codeViewButton);
    // A lone "&" would become a mnemonic underline on a button.
    m_pinConfigButton->setText(tr("Pin out & Configuration").replace("&", "&&"));
    m_clockConfigButton->setText(tr("Clock Configuration"));
    m_codeViewButton->setText(tr("Code View"));
    // The first looks are written with one blank; a view switch writes its own sheets.
    m_pinConfigButton->setStyleSheet("background-color: rgb(35, 184, 198); color: white; "
                                     "border-top-left-radius:5px; border-top-right-radius:5px;");
    for (QPushButton *button : {m_clockConfigButton, m_codeViewButton})
        button->setStyleSheet("background-color: rgb(85, 126, 191); color: white; "
                              "border-top-left-radius:5px; border-top-right-radius:5px;");
}

void FormConfiguration::CodeView_Generate_Finished(bool flag)
{
    m_generateFinished = true;
    m_generateResult = flag;
}

void FormConfiguration::OpenManual_Action_Triggered()
{
    const QString manual = UiLanguageFlag == 1 ? "../Documents/UM_VN48_Forge_Board.pdf"
                                               : "../Documents/UM_VN48_Forge_Board_EN.pdf";
    const QString path = AppPaths::programDir() + "/" + manual;
    // The known first line, then the file and why it could not be opened.
    const QString shown = QDir::cleanPath(path);
    const auto refuse = [shown](const QString &why) {
        InformUser(MessageService::Kind::Error,
                   tr("Can't open manual!") + QLatin1Char('\n') + QDir::toNativeSeparators(shown) + QStringLiteral(": ")
                       + why);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(FileProblem::OfReading(path).Reason());
        return;
    }
    file.close();
    // The message may come once the opener gives up, the window closed meanwhile.
    if (!DesktopServices::instance().openUrl(QUrl::fromLocalFile(path),
                                             [refuse] { refuse(tr("no application opened it")); }))
        refuse(tr("no application could be started to open it"));
}

void FormConfiguration::GoToHomePage_Triggered()
{
    const bool chinese = QLocale().language() == QLocale::Chinese;
    const QUrl page(chinese ? kHomePageChinese : kHomePageInternational);
    DesktopServices::instance().openUrlOr(page, [page] {
        InformUser(MessageService::Kind::Error,
                   tr("The home page %1 could not be opened: no web browser took it.").arg(page.toString()));
    });
}

void FormConfiguration::PackageManager_Action_Triggered()
{
    PackageManager manager;
    if (m_projectSetting)
        connect(&manager, SIGNAL(emitRepoPathChanged(QString)), m_projectSetting, SLOT(updateRepoPath(QString)));
    manager.exec();
}

void FormConfiguration::Version_Action_Triggered()
{
    VersionAbout about;
    about.exec();
}

void FormConfiguration::FinishWork()
{
    if (m_generateCodeThread)
        m_generateCodeThread->wait();
}

void FormConfiguration::NewVersionOnlineCheck()
{
    // One waiting check serves every request made meanwhile.
    if (m_onlineCheckWaits)
        return;
    // Nor before the window shown is on the screen: the check sets the network up first, which
    // would hold its first paint back.
    if (IdleSteps::AwaitsFirstPaint(this)) {
        m_onlineCheckWaits = true;
        IdleSteps::WhenOnScreen(this, this, [this] { ResumeOnlineCheck(); });
        return;
    }
    if (NewVersionCheck(AppVersion::VersionNumber, this).OnlineCheck())
        m_downloadAction->setIcon(QIcon(QStringLiteral(":/image/download.png")));
}

// The check waits on the download server (up to the transfer limit when it does not answer);
// the design window is shown and usable first.
void FormConfiguration::NewVersionOnlineCheckSoon()
{
    QMetaObject::invokeMethod(this, &FormConfiguration::NewVersionOnlineCheck, Qt::QueuedConnection);
}

void FormConfiguration::ResumeOnlineCheck()
{
    m_onlineCheckWaits = false;
    NewVersionOnlineCheck();
}

void FormConfiguration::NewVersionManualCheck()
{
    NewVersionCheck(AppVersion::VersionNumber, this).ManualCheck();
}

void FormConfiguration::NewVersionDownload_Triggered()
{
    NewVersionManualCheck();
}
