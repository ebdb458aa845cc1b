// The middleware page: construction from the description, the mode area, the configuration area
// and the language switch.
#include "Mid_ModeAndConfiguration.h"

#include "MiddlewareSeries.h"
#include "Mid_ParamSettingConfiguration.h"
#include "Mid_ParamSettingWidget.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/DescriptionFile.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "freertos/FreeRTOS_BinarySemaphores_Config.h"
#include "freertos/FreeRTOS_CountingSemaphores_Config.h"
#include "freertos/FreeRTOS_Events_Config.h"
#include "freertos/FreeRTOS_HeapUsage_Config.h"
#include "freertos/FreeRTOS_Mutexes_Config.h"
#include "freertos/FreeRTOS_Queues_Config.h"
#include "freertos/FreeRTOS_RecursiveMutexes_Config.h"
#include "freertos/FreeRTOS_Tasks_Config.h"
#include "freertos/FreeRTOS_Times_Config.h"
#include "pages/ModeDescription.h"
#include "pages/ModeRemoval.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/ProLabel.h"
#include "services/MessageService.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/CustomTabWidget.h"
#include "widgets/FocusChain.h"
#include "widgets/WidgetStyles.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char *const ToolBarStyle =
    "QToolBar {background-color: rgb(255, 255, 255);color: white; spacing: 30;} QToolTip{background-color: "
    "rgb(153, 217, 234); color:rgb(60, 60, 60); font-size:12px; border: none;}QToolButton:hover{border: 1px "
    "solid rgb(0, 176, 240);}";

// The bar has no parent yet; it gets one when the grid it is placed in becomes the layout of
// m_configContentWidget.
QToolBar *ToolBarWith(QAction *action, const QString &toolTip)
{
    auto *bar = new QToolBar;
    bar->setStyleSheet(ToolBarStyle);
    bar->addAction(action);
    bar->setToolTip(toolTip);
    return bar;
}

} // namespace

// The build steps depend on their order. ReadModeDescription fills the groups BuildModeArea plans
// from, ReadTableTabList the keys BuildFreeRTOSPages walks, and m_modeRefParamList feeds
// BuildParameterModel. The configuration panel gets its place here but stays empty until
// EnsureConfigurationArea runs.
Mid_ModeAndConfiguration::Mid_ModeAndConfiguration(QString series, QString deviceName, IPListItem item,
                                                   XmlElementNode, QWidget *parent)
    : QWidget(parent), m_midItem(item), m_serialName(series), m_mcuName(deviceName)
{
    setStyleSheet("background-color: rgb(255, 255, 255); ");
    setContentsMargins(2, 0, 2, 0);
    setMinimumWidth(300);
    setFont(WidgetStyles::Arial(11, 0));

    // Parents first: the trees below are built in their place instead of moved under this
    // styled page when finished, which styles every widget of them again.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_titleLabel = new QLabel(GetName() + QStringLiteral(" ") + tr("Mode and Configuration"), this);
    m_titleLabel->setFont(WidgetStyles::Arial(11, 60));
    m_titleLabel->setStyleSheet("background-color: rgb(35, 184, 198); color: white; border-top-left-radius:5px; "
                                "border-top-right-radius:5px;");
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_titleLabel->setFixedHeight(25);

    m_mainSplitter = new QSplitter(this);
    m_mainSplitter->setWindowFlags(m_mainSplitter->windowFlags() | Qt::FramelessWindowHint);
    m_mainSplitter->setStyleSheet("QSplitter::handle {background-color: gray}QSplitter {background-color: white}");
    m_mainSplitter->setHandleWidth(3);
    m_mainSplitter->setContentsMargins(0, 0, 0, 0);
    m_mainSplitter->setOrientation(Qt::Vertical);
    m_mainSplitter->setFrameShape(QFrame::NoFrame);

    // Name and Version come from the device file: an unsafe one, or an entry without a version,
    // gives no description, and the page is the page of a missing description: built whole,
    // without modes, never with a part missing.
    if (!m_midItem.Version.isEmpty()) {
        const QString path = DescriptionFile::Path(m_serialName, m_midItem.Name, m_midItem.Version);
        if (!path.isEmpty())
            m_midDescription = ChipDatabaseReader::LoadIPFile(path);
    }
    ReadModeDescription();
    // Has to come before BuildParameterModel, which makes the object pages from this list.
    if (GetName() == QLatin1String("FREERTOS"))
        ReadTableTabList();
    m_modeRefParamList = ChipDatabaseReader::ParseModeRefParameters(GetName(), m_midDescription);
    BuildModeArea();
    BuildConfigurationPanel();
    BuildParameterModel();
    // The numbers are far larger than a page is high, so the splitter shares out its height in
    // proportion, 30 to 70. Without a mode area the panel is the sole pane and the second number
    // is ignored.
    m_mainSplitter->setSizes({30000, 70000});
    // Runs here while the configuration area does not exist yet, and again from
    // EnsureConfigurationArea once it does.
    UpdateConfigToolsVisibility();

    auto *bottom = new QGroupBox(this);
    bottom->setFixedHeight(7);
    bottom->setStyleSheet("background-color: rgb(255, 255, 255); border: none;border-bottom-left-radius:7px; "
                          "border-bottom-right-radius:7px;");
    layout->addWidget(m_titleLabel);
    layout->addSpacerItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addWidget(m_mainSplitter);
    layout->addWidget(bottom);
}

// Qt deletes the children of a widget with it, so this body deletes just what has no parent. It
// runs before the base class deletes the children, so the pointers in the lists are still valid
// when parent() is asked.
Mid_ModeAndConfiguration::~Mid_ModeAndConfiguration()
{
    // The object pages have no parent until the tabs show them; a page in a tab goes with it.
    for (FreeRTOSTablePage *page : FreeRTOSPages())
        if (!page->parent())
            delete page;
    for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList))
        if (!widget->parent())
            delete widget;
    // Made without a parent in BuildParameterModel, so it is deleted here in every case.
    delete m_paramConfig;
}

// Both lists are parsed first, because ResolveModeSignals takes the groups and the signal records
// together. It has to be done before BuildModeArea, which copies the signal list of a single item
// into its check box and passes the items of the other groups to the combo boxes.
void Mid_ModeAndConfiguration::ReadModeDescription()
{
    m_modeGroupList = ChipDatabaseReader::ParseModes(GetName(), m_midDescription);
    m_refSignalList = ChipDatabaseReader::ParseRefSignals(GetName(), m_midDescription);
    ResolveModeSignals(&m_modeGroupList, m_refSignalList);
}

// Reads the list of object tabs out of the possible values of one parameter, one tab for each
// value. Value becomes the key that BuildFreeRTOSPages compares with names such as "Tasks", and
// DisplayComment the caption. The order of the values is kept, and the connections to the heap
// page depend on it.
void Mid_ModeAndConfiguration::ReadTableTabList()
{
    const RefParameter list = ChipDatabaseReader::ParseRefParameters(GetName(), QStringLiteral("TableTab_List"),
                                                                     m_midDescription);
    for (const PossibleValue &value : list.PossibleValues) {
        ParameterTabName tab;
        tab.TabKey = value.Value;
        tab.DisplayName = value.DisplayComment;
        tab.TabName = value.Comment;
        tab.TabNameCH = value.CommentCH;
        m_tableTabList.append(tab);
    }
}

bool Mid_ModeAndConfiguration::IsRemoved(const QString &removeCondition) const
{
    return IsModeRemoved(removeCondition, m_serialName, m_mcuName, GetName(), true);
}

void Mid_ModeAndConfiguration::BuildModeArea()
{
    // The plan fixes kind, row and items of each control; the loop below just turns it into
    // widgets.
    m_modeControls = MidModeArea::Plan(m_modeGroupList, m_serialName, m_mcuName, GetName());
    // With nothing to show, the method returns before any widget is made. m_modeButton then stays
    // unset, which RetranslateUi tests, and the splitter holds the configuration panel alone.
    if (m_modeControls.isEmpty()) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), tr("No Mode Settings!"),
                                       {{QMessageBox::Ok, tr("Ok")}});
        return;
    }

    // Parents first: the area is built in its place in the styled page; moved in when finished,
    // every widget of it was styled again.
    auto *panel = new QWidget(m_mainSplitter);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setWindowFlags(panel->windowFlags() | Qt::FramelessWindowHint);
    m_mainSplitter->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);

    m_modeButton = WidgetStyles::PanelHeaderButton(tr("Mode"), panel);

    auto *scroll = new QScrollArea(panel);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->horizontalScrollBar()->setStyleSheet(WidgetStyles::HorizontalScrollBar());
    scroll->verticalScrollBar()->setStyleSheet(WidgetStyles::VerticalScrollBar());

    m_modeContentWidget = new QWidget;
    m_modeContentWidget->setContentsMargins(0, 0, 0, 0);
    m_modeContentWidget->setWindowFlags(m_modeContentWidget->windowFlags() | Qt::FramelessWindowHint);
    // The scroll area takes the content while it is still empty, so the check boxes are built
    // inside the styled page.
    scroll->setWidget(m_modeContentWidget);
    // Resizable, as on the peripheral pages: a fixed content kept the width of its first texts,
    // so a longer translation was cut and a needless scroll bar showed.
    scroll->setWidgetResizable(true);
    m_modeGridLayout = new QGridLayout(m_modeContentWidget);
    m_modeGridLayout->setContentsMargins(0, 0, 0, 0);

    QWidget *content = m_modeContentWidget;
    // Ends as the row below the last control. Plan counts rows from 1 without gaps, so three
    // controls leave it at 4.
    int lastRow = 1;
    for (const MidModeArea::Control &control : qAsConst(m_modeControls)) {
        const ModeInfo &group = m_modeGroupList.at(control.group);
        const QString text = MidModeArea::DisplayText(group.DisplayUserName, group.Name);
        const int row = control.row;
        lastRow = row + 1;
        if (control.kind == MidModeArea::Control::Kind::CheckBox) {
            auto *box = new ProCheckBox(group.Name, text, ConditionOf(group), NoteOf(group), control.semaphores,
                                        content);
            // Plan sets withSignals just for a group with exactly one item, so first() has an item
            // to return.
            if (control.withSignals)
                box->SetModeSignalList(group.SubModes.first().SignalList);
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            m_modeCheckBoxList.append(box);
            box->UpdateEnableState();
            // Connected last, so nothing that happens to the box while it is set up reaches the
            // slot.
            connect(box, &ProCheckBox::toggled, this, &Mid_ModeAndConfiguration::Mode_CheckBox_Changed);
            m_modeGridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), row, 0);
            m_modeGridLayout->addWidget(box, row, 1);
            // A combo row uses columns 0 to 4. A check box ends in column 1, so this spacer spans
            // the other three.
            m_modeGridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), row,
                                      2, 1, 3);
            m_modeGridLayout->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), row,
                                      3);
            continue;
        }
        // Made on the page and moved into the grid, as they always were: made in the grid, the
        // box resolves its style otherwise and asks for 2 px more each way.
        auto *label = new ProLabel(group.Name, text, group.DisplayDiagnostic, group.Expression, this);
        auto *box = new ProComboBox(label, group.Name, text, ConditionOf(group), NoteOf(group), group.Semaphores,
                                    this);
        label->setToolTip(group.DisplayDiagnostic + QLatin1Char('\n'));
        box->setToolTip(group.DisplayDiagnostic + QLatin1Char('\n'));
        // Label and combo box are appended together and so share one index. RetranslateModeArea
        // relies on this when it finds the label of a box by the index of the box.
        m_modeLabelList.append(label);
        m_modeComboBoxList.append(box);
        // The items keep the order of control.items, and "Disable" comes before them. With items
        // {0, 2}, combo index 1 shows item 0 and index 2 shows item 2.
        QList<SubModeInfo> modes;
        for (int item : control.items)
            modes.append(group.SubModes.at(item));
        box->AddEntries(tr("Disable"), modes);
        box->UpdateEnableState();
        box->setCurrentIndex(0);
        // Holds the text of the current entry; RetranslateModeArea sets it again when the texts
        // change.
        box->StoredText = tr("Disable");
        // Connected once index 0 is set: building the page selects no mode.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Mid_ModeAndConfiguration::Mode_ComboBox_IndexChanged);
        m_modeGridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), row, 0);
        m_modeGridLayout->addWidget(label, row, 1);
        m_modeGridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), row, 2);
        m_modeGridLayout->addWidget(box, row, 3);
        m_modeGridLayout->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), row, 4);
    }
    // An empty row across all five columns, which takes the stretch set below.
    m_modeGridLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding), lastRow, 0, 1,
                              5);
    // The room below the controls goes to the last row: the controls keep their own height.
    m_modeGridLayout->setRowStretch(lastRow, 1);
    // The check boxes stood after the combo boxes in the Tab order when the area was moved in
    // whole; they keep that place.
    QWidget *previous = m_modeComboBoxList.isEmpty() ? nullptr : m_modeComboBoxList.last();
    for (ProCheckBox *box : qAsConst(m_modeCheckBoxList)) {
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
    }
    panelLayout->addWidget(m_modeButton, 0);
    panelLayout->addWidget(scroll, 1);
    panelLayout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

// The panel takes its place in the splitter (and in the Tab order) now; its content comes
// when it is first needed.
void Mid_ModeAndConfiguration::BuildConfigurationPanel()
{
    m_configPanel = new QWidget(this);
    m_configPanel->setContentsMargins(0, 1, 0, 0);
    m_configPanel->setStyleSheet("background-color: rgb(255, 255, 255);border: none");
    m_configPanel->setWindowFlags(m_configPanel->windowFlags() | Qt::FramelessWindowHint);
    m_mainSplitter->addWidget(m_configPanel);
}

// Lets a const method bring about the late build and then use the widgets. The cast holds as long
// as no page object is itself declared const, because the build changes members.
Mid_ModeAndConfiguration *Mid_ModeAndConfiguration::BuiltArea() const
{
    auto *self = const_cast<Mid_ModeAndConfiguration *>(this);
    self->EnsureConfigurationArea();
    return self;
}

// Fills the empty panel once, for whichever caller comes first: setVisible, showEvent or
// BuiltArea. Later calls return at the flag. A page that is neither shown nor asked for its area
// keeps just its model and mode area.
void Mid_ModeAndConfiguration::EnsureConfigurationArea()
{
    if (m_configBuilt)
        return;
    // Set before the build, so a call that comes back here while the widgets are being made
    // returns at once and does not build a second set.
    m_configBuilt = true;
    BuildConfigurationArea();
    // Built late, the area's widgets joined the end of the Tab order: they go back right after
    // the panel, where they stood when the page was built whole.
    FocusChain::PlaceLateContent(m_configPanel);
    UpdateConfigToolsVisibility();
    // The tab widgets take the model's lists they missed.
    RefreshParamTabParams();
}

// show() and hide() both arrive here, because setVisible is virtual in QWidget. The content is
// built before the base call, so the page has its widgets when it is first laid out. Hiding builds
// nothing.
void Mid_ModeAndConfiguration::setVisible(bool visible)
{
    if (visible) {
        EnsureConfigurationArea();
        BuildTabbedFreeRTOSPages();
    }
    QWidget::setVisible(visible);
    // ShowPage refreshes the tabs itself.
    if (visible && !m_showingPage)
        for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList))
            widget->BuildDeferredRows();
}

// When a parent is shown, Qt shows its children without calling their setVisible, so the late
// content needs this second way in. After an ordinary show() the area already exists and the first
// call returns at its flag.
void Mid_ModeAndConfiguration::showEvent(QShowEvent *event)
{
    // Shown with its parent rather than on its own.
    EnsureConfigurationArea();
    BuildTabbedFreeRTOSPages();
    QWidget::showEvent(event);
}

// The object pages keep their rows; their tables are made once the page shows them in its tabs.
// All at once: the tab widget sizes itself by every page it holds.
void Mid_ModeAndConfiguration::BuildTabbedFreeRTOSPages()
{
    // A middleware that is not in use does not need the tables yet; the rows its pages keep can be
    // read without them.
    if (!m_midUsed)
        return;
    // This runs each time a page in use is shown, so EnsureWidgets has to bear repeated calls.
    for (FreeRTOSTablePage *page : FreeRTOSPages())
        page->EnsureWidgets();
}

// Several widgets start as children of the page, others without a parent. They move to their final
// place when the grid and the panel layout are set near the end, so a widget added here has to go
// into one of the layouts or splitters.
void Mid_ModeAndConfiguration::BuildConfigurationArea()
{
    const QFont font10 = WidgetStyles::Arial(10, 0);
    const QFont font9 = WidgetStyles::Arial(9, 0);
    QWidget *panel = m_configPanel;
    auto *panelLayout = new QVBoxLayout;
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    m_configButton = WidgetStyles::PanelHeaderButton(tr("Configuration"), nullptr);

    m_showAdvancedCheckBox = new QCheckBox(tr("Show Advanced Parameters"), this);
    m_showAdvancedCheckBox->setFont(font9);
    m_showAdvancedCheckBox->setChecked(false);
    m_showAdvancedCheckBox->setStyleSheet(
        "QCheckBox::indicator:enabled:checked {image:url(:/image/checked.png); }"
        "QCheckBox::indicator:enabled:unchecked {image:url(:/image/check_un.png); }"
        "QCheckBox::indicator:disabled:checked {image:url(:/image/checked_disable.png); }"
        "QCheckBox::indicator:disabled:unchecked {image:url(:/image/checkun_disable.png); }"
        "QCheckBox::indicator {width: 25px; height: 25px }QCheckBox {background-color: rgb(255, 255, 255); "
        "color:black;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); "
        "font-size:12px; border: none; border-radius:10px; }");
    connect(m_showAdvancedCheckBox, &QCheckBox::stateChanged, this,
            &Mid_ModeAndConfiguration::ShowAdvancedParam_CheckSlot);

    // A search starts from this icon or from Return in the line edit; both lead to
    // QueryEditingFinished.
    m_searchAction = new QAction(QIcon(":/image/icon-search.png"), QString(), this);
    m_searchAction->setFont(font10);
    m_searchToolBar = ToolBarWith(m_searchAction, tr("Search"));
    connect(m_searchAction, &QAction::triggered, this, &Mid_ModeAndConfiguration::QueryEditingFinished);

    m_searchLineEdit = new CustomLineEdit(this);
    m_searchLineEdit->setFont(font9);
    connect(m_searchLineEdit, &QLineEdit::returnPressed, this, &Mid_ModeAndConfiguration::QueryEditingFinished);

    m_paramInfoAction = new QAction(QIcon(":/image/icon_paramInfo_disable.png"), QString(), this);
    m_paramInfoAction->setFont(font10);
    m_paramInfoToolBar = ToolBarWith(m_paramInfoAction, tr("Display parameter comments"));
    connect(m_paramInfoAction, &QAction::triggered, this, &Mid_ModeAndConfiguration::DisplayParamInfo);

    m_configContentWidget = new QWidget;
    m_configContentWidget->setContentsMargins(0, 0, 0, 0);
    m_configContentWidget->setStyleSheet("background-color: rgb(255, 255, 255); border: none;");
    m_configContentWidget->setWindowFlags(m_configContentWidget->windowFlags() | Qt::FramelessWindowHint);
    m_configGridLayout = new QGridLayout;
    m_configGridLayout->setContentsMargins(0, 0, 0, 0);
    m_configGridLayout->setSpacing(0);

    m_resetButton = new QPushButton(tr("Reset Configuration"), this);
    m_resetButton->setFont(font10);
    // Text and width both depend on the interface language, which is why RetranslateUi makes the
    // same call again.
    WidgetStyles::FitButtonToText(m_resetButton, MiddlewareSeries::ResetButtonWidth(UiLanguageFlag), 25);
    m_resetButton->setStyleSheet(
        "QPushButton {background-color: rgb(73, 172, 226); color: white; border-radius:3px;}QPushButton::pressed "
        "{background-color: rgb(73, 160, 200); color: white; border-radius:3px;padding-left: 2px;padding-top: 2px;}");
    connect(m_resetButton, &QPushButton::clicked, this, &Mid_ModeAndConfiguration::ResetConfigurationClickedSlot);

    // The grid has nine columns, 0 to 8. Rows 0 and 3 are gaps, row 1 holds the reset button, row
    // 2 the search and display tools, and row 4 the tabs across the full width. A new column means
    // changing the spans of 9 as well.
    QGridLayout *grid = m_configGridLayout;
    // The height policy is Fixed for all these spacers, so spare height is left to the tabs in row
    // 4.
    const auto spacer = [](int w, int h, QSizePolicy::Policy horizontal) {
        return new QSpacerItem(w, h, horizontal, QSizePolicy::Fixed);
    };
    grid->addItem(spacer(5, 5, QSizePolicy::Expanding), 0, 0, 1, 9);
    grid->addItem(spacer(20, 20, QSizePolicy::Fixed), 1, 0);
    grid->addItem(spacer(20, 20, QSizePolicy::Expanding), 1, 4);
    grid->addWidget(m_resetButton, 1, 5, 1, 3, Qt::AlignRight);
    grid->addItem(spacer(20, 20, QSizePolicy::Fixed), 1, 8);
    grid->addItem(spacer(20, 1, QSizePolicy::Fixed), 2, 0);
    grid->addWidget(m_searchLineEdit, 2, 1);
    grid->addWidget(m_searchToolBar, 2, 2);
    grid->addItem(spacer(20, 1, QSizePolicy::Expanding), 2, 3);
    grid->addItem(spacer(20, 1, QSizePolicy::Expanding), 2, 4);
    grid->addWidget(m_showAdvancedCheckBox, 2, 5, Qt::AlignRight);
    grid->addItem(spacer(20, 1, QSizePolicy::Fixed), 2, 6);
    grid->addWidget(m_paramInfoToolBar, 2, 7, Qt::AlignRight);
    grid->addItem(spacer(20, 1, QSizePolicy::Fixed), 2, 8);
    grid->addItem(spacer(5, 5, QSizePolicy::Fixed), 3, 0, 1, 9);
    // Makes the tab pages but does not put them into m_paramTabWidget, so they have no parent for
    // now. The destructor tests parent() for this reason.
    BuildParameterTabs();
    m_paramTabWidget = new CustomTabWidget;
    m_paramTabWidget->setTabFont(font10);
    connect(m_paramTabWidget, &CustomTabWidget::tabBarClicked, this, &Mid_ModeAndConfiguration::TabWidgetTabBarClicked);
    grid->addWidget(m_paramTabWidget, 4, 0, 1, 9);

    // Setting the layout makes m_configContentWidget the parent of all widgets in the grid,
    // including those created on the page.
    m_configContentWidget->setLayout(grid);
    panelLayout->addWidget(m_configButton);

    auto *inner = new QSplitter;
    inner->setStyleSheet("QSplitter::handle {background-color: gray}");
    inner->setHandleWidth(3);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setOrientation(Qt::Vertical);
    inner->addWidget(m_configContentWidget);

    m_commentBrowser = new CustomQTextBrowser(this);
    m_commentBrowser->setFont(font9);
    m_commentBrowser->setAlignment(Qt::AlignLeft);
    // A click on a link must not make the browser replace the comment it shows.
    m_commentBrowser->setOpenLinks(false);
    m_commentBrowser->setStyleSheet("QTextBrowser{border-style: outset; border-width: 1px; border-color: gray;"
                                    "color:black;border-radius:2px;padding:1px 2px;}");
    m_commentScrollArea = new QScrollArea(this);
    m_commentScrollArea->setWidget(m_commentBrowser);
    m_commentScrollArea->setWidgetResizable(true);
    m_commentScrollArea->setFrameShape(QFrame::NoFrame);
    m_commentScrollArea->horizontalScrollBar()->setStyleSheet(WidgetStyles::HorizontalScrollBar());
    m_commentScrollArea->verticalScrollBar()->setStyleSheet(WidgetStyles::VerticalScrollBar());
    // While it is hidden, the inner splitter leaves the whole height to the parameters.
    m_commentScrollArea->hide();
    inner->addWidget(m_commentScrollArea);
    // Again a proportion and not pixels: four parts for the parameters, one for the comment.
    inner->setSizes({80000, 20000});

    panelLayout->addWidget(inner);
    panelLayout->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    // The panel has been in the main splitter since BuildConfigurationPanel; with this call the
    // finished content moves into it without changing the order of the panes.
    panel->setLayout(panelLayout);
}

// The model exists from the constructor on, whether or not the page is ever shown. GetParamList,
// GetSemaphoreList and PlainRecord read it directly, so they need no configuration area.
void Mid_ModeAndConfiguration::BuildParameterModel()
{
    m_paramTabList = ChipDatabaseReader::ParseParameterTabNames(m_midDescription);
    m_paramConfig = new Mid_ParamSettingConfiguration(m_serialName, m_mcuName, GetName(), m_midDescription);
    // Only the parameters a mode can bring belong to the model.
    QList<RefParameter> modeParams;
    for (const RefParameter &parameter : qAsConst(m_modeRefParamList))
        if (!parameter.Mode.isEmpty())
            modeParams.append(parameter);
    m_paramConfig->SetParamList(modeParams);
    m_paramConfig->SetTabNameList(m_paramTabList);
    // Connected after the lists are set, so nothing the model sends while it takes them reaches
    // the page.
    connect(m_paramConfig, &Mid_ParamSettingConfiguration::Send_RefreshParamTabParams_Signal, this,
            &Mid_ModeAndConfiguration::RefreshParamTabParams);
    connect(m_paramConfig, &Mid_ParamSettingConfiguration::SendIPParamStatus, this,
            &Mid_ModeAndConfiguration::ReciveIPParamStatus);
    // Comes last because BuildFreeRTOSPages connects to the signals of m_paramConfig.
    if (GetName() == QLatin1String("FREERTOS"))
        BuildFreeRTOSPages();
}

// The parameter tabs hold no data of their own: the model's lists are handed to them on every
// refresh, so they are made with the configuration area.
void Mid_ModeAndConfiguration::BuildParameterTabs()
{
    // An edit goes from the tab straight to the model, and the way back runs through the page: the
    // model's refresh signal calls RefreshParamTabParams. The model has to exist by now, and it
    // does, as the constructor makes it and the area is built later.
    for (const ParameterTabName &tab : qAsConst(m_paramTabList)) {
        auto *widget = new Mid_ParamSettingWidget(m_serialName, m_mcuName, GetName(), tab, m_midDescription);
        connect(widget, &Mid_ParamSettingWidget::SendParamModefySignal, m_paramConfig,
                &Mid_ParamSettingConfiguration::ParamModefySlot);
        // CancelSemaphore and EnableSemaphore are overloaded, so the version taking one QString
        // has to be named.
        connect(widget, &Mid_ParamSettingWidget::SendCancelSemaphoreSignal, m_paramConfig,
                QOverload<QString>::of(&Mid_ParamSettingConfiguration::CancelSemaphore));
        connect(widget, &Mid_ParamSettingWidget::SendEnableSemaphoreSignal, m_paramConfig,
                QOverload<QString>::of(&Mid_ParamSettingConfiguration::EnableSemaphore));
        connect(widget, &Mid_ParamSettingWidget::Send_Parameter_Annotation, this,
                &Mid_ModeAndConfiguration::Recive_Parameter_Annotation);
        m_paramWidgetList.append(widget);
    }
}

// The object pages keep the rows of their tables: the pages are made with the middleware page,
// their widgets when they are first shown.
void Mid_ModeAndConfiguration::BuildFreeRTOSPages()
{
    // This method runs for FREERTOS alone, so on another middleware page these three signals of
    // the model are not passed on.
    connect(m_paramConfig, &Mid_ParamSettingConfiguration::Send_FREERTOS_INTERRUPT_PRIORITY, this,
            &Mid_ModeAndConfiguration::Recive_FREERTOS_INTERRUPT_PRIORITY);
    connect(m_paramConfig, &Mid_ParamSettingConfiguration::SendFREERTOSConfigParamList, this,
            &Mid_ModeAndConfiguration::ReciveFREERTOSConfigParamList);
    connect(m_paramConfig, &Mid_ParamSettingConfiguration::SendMidParamList, this,
            &Mid_ModeAndConfiguration::ReciveMidParamList);

    // A key listed twice makes its page once.
    for (const ParameterTabName &tab : qAsConst(m_tableTabList)) {
        const QString &key = tab.TabKey;
        // Stays null for an unknown key, and also for a repeated one: its own test fails because
        // the page exists, and no other key matches. The tab is then skipped.
        FreeRTOSTablePage *page = nullptr;
        if (key == QLatin1String("HeapUsage") && !m_heapUsagePage)
            page = m_heapUsagePage = new FreeRTOS_HeapUsage_Config(tab, m_midDescription);
        else if (key == QLatin1String("Tasks") && !m_tasksPage)
            page = m_tasksPage = new FreeRTOS_Tasks_Config(tab, m_midDescription);
        else if (key == QLatin1String("Queues") && !m_queuesPage)
            page = m_queuesPage = new FreeRTOS_Queues_Config(tab, m_midDescription);
        else if (key == QLatin1String("SoftwareTimers") && !m_timersPage)
            page = m_timersPage = new FreeRTOS_Times_Config(tab, m_midDescription);
        else if (key == QLatin1String("Events") && !m_eventsPage)
            page = m_eventsPage = new FreeRTOS_Events_Config(tab, m_midDescription);
        else if (key == QLatin1String("Mutexes") && !m_mutexesPage)
            page = m_mutexesPage = new FreeRTOS_Mutexes_Config(tab, m_midDescription);
        else if (key == QLatin1String("RecursiveMutexes") && !m_recursiveMutexesPage)
            page = m_recursiveMutexesPage = new FreeRTOS_RecursiveMutexes_Config(tab, m_midDescription);
        else if (key == QLatin1String("BinarySemaphores") && !m_binarySemaphoresPage)
            page = m_binarySemaphoresPage = new FreeRTOS_BinarySemaphores_Config(tab, m_midDescription);
        else if (key == QLatin1String("CountingSemaphores") && !m_countingSemaphoresPage)
            page = m_countingSemaphoresPage = new FreeRTOS_CountingSemaphores_Config(tab, m_midDescription);
        if (!page)
            continue;
        connect(page, &FreeRTOSTablePage::SendIPParamStatus, this, &Mid_ModeAndConfiguration::ReciveIPParamStatus);
        // The heap page needs the status connection alone. It is the receiver of the heap reports,
        // and FreeRTOSTablePages, which spreads the names, leaves it out.
        if (page == m_heapUsagePage)
            continue;
        // A name added or removed on one page is reported here, and ReceiveAddOrDelAllEditName
        // hands it to all table pages.
        connect(page, &FreeRTOSTablePage::SendAddOrDelAllEditName, this,
                &Mid_ModeAndConfiguration::ReceiveAddOrDelAllEditName);
        // A page made before the heap-usage page has no heap to report to.
        if (m_heapUsagePage)
            connect(page, &FreeRTOSTablePage::SendUpdateHeapUsage, m_heapUsagePage,
                    &FreeRTOS_HeapUsage_Config::ReceiveUpdateHeapUsage);
        // The task page alone reports a minimum length for task names, which ends up as a limit in
        // the model.
        if (page == m_tasksPage)
            connect(m_tasksPage, &FreeRTOS_Tasks_Config::SendTaskNameMinLengh, this,
                    &Mid_ModeAndConfiguration::ReciveSendTaskNameMinLengh);
    }
}

// All object pages that exist, the heap page first. RetranslateTabCaptions numbers the tabs in
// this order, so a change here has to match the order in which the tabs are added.
QList<FreeRTOSTablePage *> Mid_ModeAndConfiguration::FreeRTOSPages() const
{
    QList<FreeRTOSTablePage *> pages;
    if (m_heapUsagePage)
        pages.append(m_heapUsagePage);
    return pages + FreeRTOSTablePages();
}

QList<FreeRTOSTablePage *> Mid_ModeAndConfiguration::FreeRTOSTablePages() const
{
    QList<FreeRTOSTablePage *> pages;
    // The order is fixed, whatever order the description lists the tabs in, and PlainRecord stores
    // the tables in it. The list type is spelled out because the pointers have different classes,
    // from which no common type could be deduced.
    for (FreeRTOSTablePage *page :
         std::initializer_list<FreeRTOSTablePage *>{m_tasksPage, m_queuesPage, m_timersPage, m_eventsPage,
                                                    m_mutexesPage, m_recursiveMutexesPage, m_binarySemaphoresPage,
                                                    m_countingSemaphoresPage})
        if (page)
            pages.append(page);
    return pages;
}

// The page that sent the name is told as well, since the loop does not leave it out; tabName goes
// along with the name.
void Mid_ModeAndConfiguration::ReceiveAddOrDelAllEditName(QString tabName, QString editName, bool addFlag)
{
    for (FreeRTOSTablePage *page : FreeRTOSTablePages())
        page->AddOrDelAllEditName(tabName, editName, addFlag);
}

namespace {
// A page the description does not list was not made, so its pointer is null and its list is empty.
// This holds for all the getters below and for every page other than FREERTOS.
Mid_ModeAndConfiguration::ObjectRows RowsOf(const FreeRTOSTablePage *page)
{
    return page ? page->GetTableRows() : Mid_ModeAndConfiguration::ObjectRows();
}

// Just the name and the value are set; the other fields keep their defaults. This gives the heap
// lines the same form as the rows of the object tables.
RefParameter HeapCell(const QString &name, const QString &value)
{
    RefParameter cell;
    cell.Name = name;
    cell.CurrentValue = value;
    return cell;
}
} // namespace

Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetTaskList() const { return RowsOf(m_tasksPage); }
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetQueueList() const { return RowsOf(m_queuesPage); }
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetTimerList() const { return RowsOf(m_timersPage); }
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetEventList() const { return RowsOf(m_eventsPage); }
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetMutexList() const { return RowsOf(m_mutexesPage); }
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetRecursiveMutexList() const
{
    return RowsOf(m_recursiveMutexesPage);
}
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetBinarySemaphoreList() const
{
    return RowsOf(m_binarySemaphoresPage);
}
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetCountingSemaphoreList() const
{
    return RowsOf(m_countingSemaphoresPage);
}

// Each heap line becomes a row of three cells, Group, Name and Bytes. The number is stored as
// text, so 1024 bytes read "1024". Without a heap page the list is empty.
Mid_ModeAndConfiguration::ObjectRows Mid_ModeAndConfiguration::GetHeapUsageList() const
{
    ObjectRows rows;
    if (!m_heapUsagePage)
        return rows;
    for (const FreeRTOS_HeapUsage_Config::HeapLine &line : m_heapUsagePage->GetHeapRows())
        rows.append({HeapCell(QStringLiteral("Group"), line.group), HeapCell(QStringLiteral("Name"), line.name),
                     HeapCell(QStringLiteral("Bytes"), QString::number(line.bytes))});
    return rows;
}

// An empty list counts as having nothing visible.
bool Mid_ModeAndConfiguration::HasVisibleParam(const QList<RefParameter> &list)
{
    for (const RefParameter &parameter : list)
        if (parameter.Visible)
            return true;
    return false;
}

QList<RefParameter> Mid_ModeAndConfiguration::GetParamList() const
{
    return m_paramConfig->GetParamList();
}

QStringList Mid_ModeAndConfiguration::GetSemaphoreList() const
{
    return m_paramConfig->GetSemaphoreList();
}

// Each page keeps the pointer, but just the FREERTOS page hands it to its model and listens for
// clock changes. Null is allowed: the model is given it too, and no connection is made.
void Mid_ModeAndConfiguration::SetPLLConfig(VN48PLLConfig *pll)
{
    m_pllConfig = pll;
    if (GetName() != QLatin1String("FREERTOS"))
        return;
    m_paramConfig->SetPLLConfig(pll);
    // UniqueConnection keeps a second call with the same object from connecting twice, which would
    // run the slot twice for one clock change.
    if (pll)
        connect(pll, &VN48PLLConfig::SendClockChangedSignal, m_paramConfig,
                &Mid_ParamSettingConfiguration::ReciveClockChangedSignal,
                Qt::UniqueConnection);
}

// Runs the model's HandleTimeout at once, so the caller does not have to wait until it is called
// otherwise.
void Mid_ModeAndConfiguration::RunPendingChecks()
{
    m_paramConfig->HandleTimeout();
}

void Mid_ModeAndConfiguration::SetOtherIPParamList(QList<RefParameter> list, QString)
{
    // Just the LWIP rules look at a peripheral's settings, for Hardware_Checksum. A caller may
    // send the list to any middleware page; the others ignore it.
    if (GetName() == QLatin1String("LWIP"))
        m_paramConfig->SetOtherIPParamList(list);
}

void Mid_ModeAndConfiguration::SetOtherMidParamList(QList<RefParameter> list, QString)
{
    // The LWIP rules take the bounds of their thread stacks and priorities from this list, from
    // configMINIMAL_STACK_SIZE, TOTAL_HEAP_SIZE and configMAX_PRIORITIES. Other pages ignore it.
    if (GetName() == QLatin1String("LWIP"))
        m_paramConfig->SetOtherMidParamList(list);
}

void Mid_ModeAndConfiguration::ReciveFREERTOSConfigParamList(QList<RefParameter> tmpRefParamList)
{
    if (GetName() != QLatin1String("FREERTOS"))
        return;
    // The heap page is included, unlike in ReceiveAddOrDelAllEditName, which goes to the table
    // pages alone.
    for (FreeRTOSTablePage *page : FreeRTOSPages())
        page->SetFREERTOSConfigParamList(tmpRefParamList);
}

void Mid_ModeAndConfiguration::Recive_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum)
{
    emit Send_FREERTOS_INTERRUPT_PRIORITY(priorityNum);
}

// Passes the model's list on under its middleware name. The page does not know the receivers;
// whoever connects the pages takes it to SetOtherMidParamList of another one.
void Mid_ModeAndConfiguration::ReciveMidParamList(QList<RefParameter> list, QString midName)
{
    emit SendParamList_To_OtherMid(list, midName);
}

// The path is task page, this slot, model, tabs. The tabs hold no data of their own, so without
// the refresh they would go on showing the parameters as they were before the new minimum.
void Mid_ModeAndConfiguration::ReciveSendTaskNameMinLengh(int minLength)
{
    if (GetName() != QLatin1String("FREERTOS"))
        return;
    m_paramConfig->SetTaskNameMinLength(minLength);
    RefreshParamTabParams();
}


// Shows the page and brings its tabs up to date in one go. m_showingPage is true during show()
// alone and keeps setVisible from building the deferred rows, since the refresh at the end deals
// with the tabs anyway.
void Mid_ModeAndConfiguration::ShowPage()
{
    m_showingPage = true;
    // On the first call this also builds the configuration area, by way of setVisible, so the
    // steps below find their widgets.
    show();
    m_showingPage = false;
    UpdateConfigToolsVisibility();
    // The tabs are put together first, then shown or hidden, then filled; the later steps work on
    // the tabs this one leaves.
    RebuildParamTabs();
    UpdateTabVisibility();
    RefreshParamTabParams();
}

// Gathers what a design keeps of this page from the model and the object pages, not from widgets,
// so it also works for a page that has not been shown.
DesignPageRecord Mid_ModeAndConfiguration::PlainRecord() const
{
    QList<ModeSelection> modes;
    // A mode without a value is one that is not selected, and it is left out of the record.
    for (const DesignNameValue &selection : m_paramConfig->GetModeValues())
        if (!selection.second.isEmpty())
            modes.append({selection.first, selection.second});
    DesignPageRecord record = PageRecordOf(DesignPageKind::Middleware, m_midItem, GetIPStatus(),
                                           m_paramConfig->GetParamList(), modes);
    // Set apart from the parameters: a page out of use still records its parameters and tables.
    record.page.Enabled = m_midUsed;
    // Each table is stored under its TabKey, which does not change with the language as a caption
    // does.
    for (FreeRTOSTablePage *page : FreeRTOSTablePages())
        record.page.Tables.append({page->GetParameterTabName().TabKey, page->GetTableRows()});
    // The heap lines have a field of their own, as FreeRTOSTablePages does not include the heap
    // page.
    record.page.HeapUsage = GetHeapUsageList();
    return record;
}

// ---------------------------------------------------------------- language switch

void Mid_ModeAndConfiguration::RetranslateUi()
{
    m_titleLabel->setText(GetName() + QStringLiteral(" ") + tr("Mode and Configuration"));
    // There is no button when BuildModeArea found no control to show.
    if (m_modeButton)
        m_modeButton->setText(tr("Mode"));
    RetranslateModeArea();
    // An area not built yet takes the language when it is built.
    if (m_configBuilt) {
        m_configButton->setText(tr("Configuration"));
        m_resetButton->setText(tr("Reset Configuration"));
        m_showAdvancedCheckBox->setText(tr("Show Advanced Parameters"));
        m_paramInfoToolBar->setToolTip(tr("Display parameter comments"));
        m_searchToolBar->setToolTip(tr("Search"));
        WidgetStyles::FitButtonToText(m_resetButton, MiddlewareSeries::ResetButtonWidth(UiLanguageFlag), 25);
    }
    UpdateTabVisibility();
    // The model changes its texts before RefreshParamTabParams hands its lists to the tabs; the
    // other way round the tabs would be given the old texts.
    m_paramConfig->RetranslateParams();
    // The widgets' tab names also while the page is out of use: its tabs take them when it is
    // used again.
    for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList))
        widget->RetranslateMenu();
    RefreshParamTabParams();
    // Covers pages whose widgets have not been made yet, so RetranslateUi of a page has to work
    // without them.
    for (FreeRTOSTablePage *page : FreeRTOSPages())
        page->RetranslateUi();
    // Has to follow the loops above, because the captions are read from the tab names of the
    // widgets and pages.
    RetranslateTabCaptions();
    // An empty comment takes the place of the last one, which was in the former language. This
    // call is also made when the configuration area has not been built.
    Recive_Parameter_Annotation(QString());
}

// Renews the texts of the mode controls in place instead of building them again, so ticks, choices
// and connections stay. Records and controls are matched by Name, which serves as the key while
// the shown text changes.
void Mid_ModeAndConfiguration::RetranslateModeArea()
{
    // Changes the records themselves, so it has to run before the loop reads any text from them.
    RetranslateModeRecords(&m_modeGroupList, UiLanguageFlag != 0);
    for (const ModeInfo &group : qAsConst(m_modeGroupList)) {
        if (IsRemoved(group.RemoveCondition))
            continue;
        const QString text = MidModeArea::DisplayText(group.DisplayUserName, group.Name);
        for (ProCheckBox *box : qAsConst(m_modeCheckBoxList)) {
            if (box->Name != group.Name)
                continue;
            box->Text = text;
            box->DisplayDiagnostic = group.DisplayDiagnostic;
            box->DisplayNote = group.DisplayNote;
            box->setText(text);
            box->UpdateEnableState();
        }
        // Goes by index because the label of a combo box is found at the same position in
        // m_modeLabelList.
        for (int b = 0; b < m_modeComboBoxList.size(); ++b) {
            ProComboBox *box = m_modeComboBoxList.at(b);
            if (box->Name != group.Name)
                continue;
            box->Text = text;
            box->DisplayDiagnostic = group.DisplayDiagnostic;
            box->DisplayNote = group.DisplayNote;
            m_modeLabelList.at(b)->setText(text);
            box->setItemText(0, tr("Disable"));
            for (int k = 0; k < box->Items().size(); ++k) {
                // A reference, so the new text and diagnostic go into the entry the box keeps and
                // not into a copy.
                ModeOptionItem &item = box->Items()[k];
                for (const SubModeInfo &mode : group.SubModes) {
                    // An entry that finds no record keeps its old text, which is then simply set
                    // again.
                    if (mode.Name != item.Name || IsRemoved(mode.RemoveCondition))
                        continue;
                    item.text = MidModeArea::DisplayText(mode.DisplayUserName, mode.Name);
                    item.DisplayDiagnostic = mode.DisplayDiagnostic;
                    break;
                }
                // Entry 0 is "Disable", so item k is at combo index k + 1: the first item is at
                // index 1.
                box->setItemText(k + 1, item.text);
            }
            // Renaming the entries leaves the index alone, so Mode_ComboBox_IndexChanged does not
            // run and the stored text has to be renewed here.
            box->StoredText = box->currentText();
            box->UpdateEnableState();
            break;
        }
    }
}

void Mid_ModeAndConfiguration::RetranslateTabCaptions()
{
    // Before the configuration area is built there is no tab widget, and while the middleware is
    // out of use the captions wait until it is used again.
    if (!m_paramTabWidget || !m_midUsed)
        return;
    // Counts through the parameter widgets and then the object pages, which has to be the order of
    // the tabs. With two parameter widgets, the heap page gets index 2 and the next page 3.
    int index = 0;
    for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList)) {
        // Fewer tabs than pages is allowed: the count runs on, but no caption is set beyond the
        // last tab.
        if (index < m_paramTabWidget->count())
            m_paramTabWidget->setTabText(index, widget->GetParameterTabName().DisplayName);
        ++index;
    }
    for (FreeRTOSTablePage *page : FreeRTOSPages()) {
        if (index < m_paramTabWidget->count())
            m_paramTabWidget->setTabText(index, page->GetParameterTabName().DisplayName);
        ++index;
    }
}
