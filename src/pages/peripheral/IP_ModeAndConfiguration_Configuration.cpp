// The configuration area: its panels, the diagram, the clock facade connections and the
// configuration tabs, chosen by the family tables.
#include "IP_ModeAndConfiguration.h"

#include "ModeAnnotationTable.h"
#include "PeripheralFamilyTables.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "clock/pages/VN48PLLConfig.h"
#include "diagrams/CAN_Configuration_Diagram.h"
#include "diagrams/I2C_Configuration_Diagram.h"
#include "diagrams/OP_Configuration_Diagram.h"
#include "diagrams/SPI_Configuration_Diagram.h"
#include "diagrams/TMR_Configuration_Diagram.h"
#include "diagrams/WDT_Configuration_Diagram.h"
#include "diagrams/WWDT_Configuration_Diagram.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/CustomTabWidget.h"
#include "widgets/FocusChain.h"
#include "widgets/WidgetStyles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using PeripheralFamilyTables::TabSet;

namespace {
const char *const DangerIcon = ":/image/danger32.png";
}

void IP_ModeAndConfiguration::BuildConfigurationArea()
{
    // The panels hold the state that save, the other pages and the generators read: they are
    // built with the page. The area that shows them waits for the page's first show.
    m_hasConfigArea = true;
    // The parameter panel comes first, because FollowDiagramValues connects to its signals; the
    // GPIO panel must exist before it is given the pin model.
    BuildParamPanel();
    BuildGPIOPanel();
    BuildNVICPanel();
    m_gpioSettings->SetPinModel(m_pinModel);
    m_gpioSettings->UpdateAllConfigedSignals({}, QString(), true);
    // Connected now, although no diagram exists yet, so that values the parameter panel sends
    // before the first show are kept for it.
    FollowDiagramValues();
}

// Builds the visible part once, at the first show or when one of the accessors below asks for a
// widget. State set earlier, such as the note, the tab set and the tab index, is kept in members
// and applied here.
void IP_ModeAndConfiguration::EnsureConfigurationArea()
{
    EnsureModeArea();
    if (m_areaBuilt || !m_hasConfigArea || !m_splitter)
        return;
    // Set before the work starts, so a nested call through an accessor returns at once instead of
    // building a second area.
    m_areaBuilt = true;
    // Where the area's widgets stood in the Tab order when they were built with the panels.
    QWidget *beforeConfigButton = m_paramPanel->previousInFocusChain();
    // Finds the last widget inside the NVIC panel by following the focus chain until it leaves the
    // panel; the tab area's widgets are placed behind it further down.
    QWidget *lastOfPanels = m_nvicSettings;
    while (m_nvicSettings->isAncestorOf(lastOfPanels->nextInFocusChain()))
        lastOfPanels = lastOfPanels->nextInFocusChain();

    // Every widget is made under its final, already styled parent: a finished tree moved into
    // a styled one is styled a second time.
    const QFont font = WidgetStyles::Arial(10, 0);
    auto *area = new QWidget(m_splitter);
    area->setContentsMargins(0, 1, 0, 0);
    area->setStyleSheet("background-color: rgb(255, 255, 255);border: none");
    m_splitter->addWidget(area);
    auto *areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);

    m_configButton = WidgetStyles::PanelHeaderButton(tr("Configuration"), area);
    areaLayout->addWidget(m_configButton);

    auto *inner = new QSplitter(area);
    inner->setStyleSheet("QSplitter::handle {background-color: gray}");
    inner->setHandleWidth(3);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setOrientation(Qt::Vertical);
    areaLayout->addWidget(inner);
    areaLayout->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    // Added before the configuration widget, so the diagram stands on top. A page without one adds
    // nothing, which the child count below takes into account.
    BuildDiagram(inner);

    auto *configWidget = new QWidget(inner);
    configWidget->setContentsMargins(0, 0, 0, 0);
    configWidget->setStyleSheet("background-color: rgb(255, 255, 255); border: none;");
    inner->addWidget(configWidget);
    auto *grid = new QGridLayout(configWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    m_annotationLabel = new QLabel(configWidget);
    m_annotationLabel->setFont(font);
    m_annotationLabel->setStyleSheet("background-color: rgb(243, 233, 110);");
    // Applies the note that the annotation rules set while there was no label.
    m_annotationLabel->setText(m_annotationText);
    m_annotationLabel->setVisible(m_annotationShown);

    m_resetButton = new QPushButton(tr("Reset Configuration"), configWidget);
    m_resetButton->setFont(font);
    WidgetStyles::FitButtonToText(m_resetButton, UiLanguageFlag == 0 ? 120 : 80, 25);
    m_resetButton->setStyleSheet(
        "QPushButton {background-color: rgb(73, 172, 226); color: white; border-radius:3px;}QPushButton::pressed "
        "{background-color: rgb(73, 160, 200); color: white; border-radius:3px;padding-left: 2px;padding-top: 2px;}");
    connect(m_resetButton, &QPushButton::clicked, this, &IP_ModeAndConfiguration::ResetConfigurationClickedSlot);
    // Earlier calls found no button and returned, so its visibility is settled here.
    UpdateResetButton();

    // The grid has five columns. Row 1 holds the note in column 1 and the reset button in column
    // 3; the expanding spacers in columns 0 and 2 centre the note and push the button to the
    // right. The tabs fill row 3 across all columns.
    grid->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 0, 1, 5);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, 0);
    grid->addWidget(m_annotationLabel, 1, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, 2);
    grid->addWidget(m_resetButton, 1, 3);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 4);
    grid->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Fixed), 2, 0, 1, 5);
    if (m_annotationWide)
        ModeAnnotationTable::ApplyWideNote(m_annotationLabel);

    m_tabWidget = new CustomTabWidget(configWidget);
    m_tabWidget->setTabFont(font);
    m_tabWidget->setStyleSheet(
        "QTabBar::tab {background: rgb(85, 126, 191); color:white; width:130px; height: 27px; "
        "border-top-left-radius:3px; border-top-right-radius:3px; margin-left: 3px}QTabBar::tab:selected "
        "{background:rgb(35, 184, 198); }QTabWidget::pane {border:0; }QTabWidget {background-color: rgb(255, "
        "255, 255); border: none; }");
    // The click signal is used, not the change of the current tab, so that clearing and refilling
    // the tabs in code does not pass for a choice by the user.
    connect(m_tabWidget, &CustomTabWidget::tabBarClicked, this, &IP_ModeAndConfiguration::TabWidgetTabBarClicked);
    grid->addWidget(m_tabWidget, 3, 0, 1, 5);

    m_paramNoteLabel = new QLabel(QStringLiteral("aaaaaaaaa"), inner);
    m_paramNoteLabel->hide();
    m_paramNoteLabel->setStyleSheet("border-width: 1px; border-color: black;border-radius:1px;padding:1px 2px;");
    m_paramNoteLabel->setWordWrap(true);
    m_paramNoteLabel->setFont(font);
    inner->addWidget(m_paramNoteLabel);
    // Three children mean that there is a diagram above the configuration widget and the parameter
    // note. The splitter scales the figures to the room it has, so they act as shares of 30, 60
    // and 10 percent; with two children its own division stays.
    if (inner->count() == 3)
        inner->setSizes({30000, 60000, 10000});
    m_splitter->setSizes({30000, 70000});

    // Built late, the widgets joined the end of the Tab order: back where they stood.
    QList<QWidget *> rest;
    // The widgets are collected before any is moved, because moving them changes the very chain
    // this loop follows. It ends at the first widget outside the area.
    for (QWidget *w = m_configButton->nextInFocusChain(); area->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            rest.append(w);
    }
    // The header button returns to its place before the panels, and the rest go behind them. Each
    // placed widget becomes the anchor for the next, so their order among themselves is kept.
    FocusChain::PlaceWith(m_configButton, beforeConfigButton);
    for (QWidget *w : qAsConst(rest)) {
        FocusChain::PlaceWith(w, lastOfPanels);
        lastOfPanels = w;
    }

    // Fills in the tab set chosen before the tab widget existed and applies the kept index without
    // overwriting it.
    FillTabs(false);
    // Shown already: a child added now would wait for the event loop to appear.
    if (m_splitter->isVisible())
        area->show();
}

void IP_ModeAndConfiguration::showEvent(QShowEvent *event)
{
    // Runs before the base class handles the event, so the area is in place when the page first
    // appears.
    EnsureConfigurationArea();
    QWidget::showEvent(event);
}

// Builds the area on demand, which changes the page behind a const method, hence the cast. Nothing
// is built on a page without a configuration area, so callers cannot count on getting a widget
// there.
CustomTabWidget *IP_ModeAndConfiguration::TabWidget() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureConfigurationArea();
    return m_tabWidget;
}

// For callers that need the label itself. SetAnnotation and SetAnnotationShown use the member
// instead, so that changing the note does not force the area to be built.
QLabel *IP_ModeAndConfiguration::AnnotationLabel() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureConfigurationArea();
    return m_annotationLabel;
}

QLabel *IP_ModeAndConfiguration::ParamNoteLabel() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureConfigurationArea();
    return m_paramNoteLabel;
}

QPushButton *IP_ModeAndConfiguration::ResetButton() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureConfigurationArea();
    return m_resetButton;
}

QPushButton *IP_ModeAndConfiguration::ConfigButton() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureConfigurationArea();
    return m_configButton;
}

void IP_ModeAndConfiguration::Configiguration_PushButton_Clicked() {}

// Makes the panel that holds the peripheral's parameters. It reports back through the connected
// slots; the order of the mode groups is handed over as a list of names.
void IP_ModeAndConfiguration::BuildParamPanel()
{
    m_paramPanel = new ParamSettingWidget(m_series, m_item.InstanceName, m_description, this);
    m_paramPanel->SetRestoring(m_restoring);
    QStringList modeOrder;
    for (const ModeInfo &group : qAsConst(m_modeGroups))
        modeOrder.append(group.Name);
    m_paramPanel->SetModeOrder(modeOrder);
    connect(m_paramPanel, &ParamSettingWidget::SendIPParamStatus, this,
            &IP_ModeAndConfiguration::ReciveIPParamStatus);
    connect(m_paramPanel, &ParamSettingWidget::SendIPParamList, this, &IP_ModeAndConfiguration::ReciveIPParamList);
    connect(m_paramPanel, &ParamSettingWidget::SendEXINTRefreshNVICList, this,
            &IP_ModeAndConfiguration::ReciveEXINTRefreshNVICList);
    connect(m_paramPanel, &ParamSettingWidget::SendSYSTEMRefreshNVICList, this,
            &IP_ModeAndConfiguration::ReciveSYSTEMRefreshNVICList);
    connect(m_paramPanel, &ParamSettingWidget::Send_Parameter_Annotation, this,
            &IP_ModeAndConfiguration::Recive_Parameter_Annotation);
    // The panel is a bare child of the page until InsertTabSet puts it into a tab. Hidden, it does
    // not appear on top of the page in the meantime.
    m_paramPanel->hide();
}

void IP_ModeAndConfiguration::BuildGPIOPanel()
{
    m_gpioSettings = new GPIOSettingWidget(m_series, m_item.InstanceName, m_deviceDescription, m_pinModel, this);
    connect(m_gpioSettings, &GPIOSettingWidget::SendGPIOSettingChangeSignals, this,
            &IP_ModeAndConfiguration::ReciveGPIOSettingChangeSignals);
    connect(m_gpioSettings, &GPIOSettingWidget::SendGPIOQuerySignals, this,
            &IP_ModeAndConfiguration::ReceiveGPIOQuerySignals);
    connect(m_gpioSettings, &GPIOSettingWidget::SendGPIOSignalsUserLabelChange, this,
            &IP_ModeAndConfiguration::ReceiveGPIOSignalsUserLabelChange);
    connect(m_gpioSettings, &GPIOSettingWidget::SendSignalPinNameChange, this,
            &IP_ModeAndConfiguration::ReceiveSignalPinNameChange);
    // The one connection that runs the other way: the page tells the panel which pin signal is
    // current.
    connect(this, &IP_ModeAndConfiguration::SendPinCurrentSignal, m_gpioSettings,
            &GPIOSettingWidget::ReceivePinCurrentSignal);
    m_gpioSettings->hide();
}

void IP_ModeAndConfiguration::BuildNVICPanel()
{
    m_nvicSettings = new NVIC_Settings(m_series, m_item.InstanceName, this);
    m_nvicSettings->hide();
}

// Replaces all DMA panels by new ones, one for each entry of m_dmaEntries. Pointers to the old
// panels are invalid afterwards.
void IP_ModeAndConfiguration::BuildDMAPanels()
{
    qDeleteAll(m_dmaPanels);
    // qDeleteAll leaves the pointers in the list, so it is emptied before the early return below
    // can leave them behind.
    m_dmaPanels.clear();
    // A page without a description has no configuration area to show them in.
    if (!m_hasConfigArea)
        return;
    for (const DMAControllerInfo *entry : qAsConst(m_dmaEntries)) {
        auto *panel = new DMASettingWidget(m_series, m_deviceName, m_item.InstanceName, entry->tree,
                                           DMASettingWidget::PeripheralRole, entry->name, this);
        panel->hide();
        connect(panel, &DMASettingWidget::SendDMARequestChangeSignals, this,
                &IP_ModeAndConfiguration::ReciveDMARequestChangeSignals);
        connect(panel, &DMASettingWidget::SendIPStatusFlag, this, &IP_ModeAndConfiguration::ReceiveDMAIPStatusFlag);
        // Panels are appended in the order of m_dmaEntries, which lets DMATabText name panel i by
        // entry i.
        m_dmaPanels.append(panel);
    }
}

// The diagram is built with the area, later than the parameter panel sends it values: the
// values last sent are kept and handed to it when it is built.
template <typename D, typename... S, typename... R>
void IP_ModeAndConfiguration::FollowDiagram(void (ParamSettingWidget::*signal)(S...), D *const &diagram,
                                            void (D::*slot)(R...), int kept)
{
    // The diagram pointer is captured by reference, since it is assigned only when BuildDiagram
    // runs; it must therefore be a member that lives as long as the page. The values are copied
    // into the stored call. Each signal replaces the call at its position, so only the latest
    // values are replayed.
    connect(m_paramPanel, signal, this, [this, &diagram, slot, kept](S... values) {
        m_diagramValues[kept] = [&diagram, slot, values...]() { (diagram->*slot)(values...); };
        if (diagram)
            m_diagramValues[kept]();
    });
}

void IP_ModeAndConfiguration::FollowDiagramValues()
{
    // Asks the same table as BuildDiagram, so the member followed here is the one that is filled
    // there.
    switch (PeripheralFamilyTables::DiagramOf(m_series, m_item.Name)) {
    case PeripheralFamilyTables::Diagram::None:
        return;
    case PeripheralFamilyTables::Diagram::I2C:
        FollowDiagram(&ParamSettingWidget::SendI2CParamValue, m_i2cDiagram,
                      &I2C_Configuration_Diagram::ReciveI2CParamValue);
        return;
    case PeripheralFamilyTables::Diagram::CAN:
        FollowDiagram(&ParamSettingWidget::SendCanParamValue, m_canDiagram,
                      &CAN_Configuration_Diagram::ReciveCanParamValue);
        // The bit rate is kept at position 1, apart from the other CAN values. At a shared
        // position the later signal would overwrite the earlier one, and the new diagram would
        // miss half of its values.
        FollowDiagram(&ParamSettingWidget::SendCanBitRate, m_canDiagram, &CAN_Configuration_Diagram::ReciveCanBitRate,
                      1);
        return;
    case PeripheralFamilyTables::Diagram::OP:
        FollowDiagram(&ParamSettingWidget::SendOPModeType, m_opDiagram, &OP_Configuration_Diagram::ReciveOPModeType);
        return;
    case PeripheralFamilyTables::Diagram::TMR:
        FollowDiagram(&ParamSettingWidget::SendTMRParamValue, m_tmrDiagram,
                      &TMR_Configuration_Diagram::ReciveTMRParamValue);
        return;
    case PeripheralFamilyTables::Diagram::SPI:
        FollowDiagram(&ParamSettingWidget::SendSPIParamValue, m_spiDiagram,
                      &SPI_Configuration_Diagram::ReciveSPIParamValue);
        return;
    case PeripheralFamilyTables::Diagram::WWDT:
        FollowDiagram(&ParamSettingWidget::SendWWDTParamValue, m_wwdtDiagram,
                      &WWDT_Configuration_Diagram::ReciveWWDTParamValue);
        return;
    case PeripheralFamilyTables::Diagram::WDT:
        FollowDiagram(&ParamSettingWidget::SendWDTParamValue, m_wdtDiagram,
                      &WDT_Configuration_Diagram::ReciveWDTParamValue);
        return;
    }
}

void IP_ModeAndConfiguration::BuildDiagram(QSplitter *splitter)
{
    // Filled in by the table lookup and read for the CAN diagram only.
    int canType = 0;
    QWidget *diagram = nullptr;
    switch (PeripheralFamilyTables::DiagramOf(m_series, m_item.Name, &canType)) {
    case PeripheralFamilyTables::Diagram::None:
        return;
    case PeripheralFamilyTables::Diagram::I2C:
        // The typed member is what the stored calls use; the plain widget pointer serves the
        // common steps after the switch.
        diagram = m_i2cDiagram = new I2C_Configuration_Diagram(splitter);
        break;
    case PeripheralFamilyTables::Diagram::CAN:
        diagram = m_canDiagram = new CAN_Configuration_Diagram(splitter, CAN_TYPE(canType));
        break;
    case PeripheralFamilyTables::Diagram::OP:
        diagram = m_opDiagram = new OP_Configuration_Diagram(splitter);
        break;
    case PeripheralFamilyTables::Diagram::TMR:
        diagram = m_tmrDiagram = new TMR_Configuration_Diagram(splitter);
        break;
    case PeripheralFamilyTables::Diagram::SPI:
        diagram = m_spiDiagram = new SPI_Configuration_Diagram(splitter);
        break;
    case PeripheralFamilyTables::Diagram::WWDT:
        diagram = m_wwdtDiagram = new WWDT_Configuration_Diagram(splitter);
        break;
    case PeripheralFamilyTables::Diagram::WDT:
        diagram = m_wdtDiagram = new WDT_Configuration_Diagram(splitter);
        break;
    }
    splitter->addWidget(diagram);
    // Hands over the values sent before the diagram existed. The member must be assigned by now,
    // as the stored calls go through it; a position that never received a signal is empty and
    // skipped.
    for (const std::function<void()> &values : m_diagramValues)
        if (values)
            values();
    // Applies the visibility kept in m_diagramShown while there was no diagram to show or hide.
    diagram->setVisible(m_diagramShown);
}

void IP_ModeAndConfiguration::SetClockConfig(VN48PLLConfig *clockConfig)
{
    // Null is stored as well; the clock slots of this page test the member and then treat the
    // source as unknown.
    m_clockConfig = clockConfig;
    if (!clockConfig)
        return;
    // The parameter panel gets the clock page only if it exists already, so BuildConfigurationArea
    // has to run before this call.
    if (m_paramPanel) {
        m_paramPanel->clockConfig = clockConfig;
        connect(clockConfig, &VN48PLLConfig::SendClockChangedSignal, m_paramPanel, &ParamSettingWidget::ClockChanged);
    }
    if (PeripheralFamilyTables::FollowsUSBClockSource(m_series, m_item.Name))
        connect(clockConfig, &VN48PLLConfig::SendUSBClockSourceChangeSignal, this,
                &IP_ModeAndConfiguration::ReciveUSBClockSourceChangeSignal);
    // Asked by instance name, where the USB table above is asked by peripheral name.
    if (PeripheralFamilyTables::FollowsI2SF5ClockSource(m_series, m_item.InstanceName))
        connect(clockConfig, &VN48PLLConfig::SendI2SF5ClockSourceChangeSignal, this,
                &IP_ModeAndConfiguration::ReciveI2SF5ClockSourceChangeSignal);
}

// ---------------------------------------------------------------- tabs

QString IP_ModeAndConfiguration::DMATabText(int dmaIndex) const
{
    // value() gives null for an index outside the list, which leads to the general caption. An
    // entry named DMA1 gives "DMA1 Settings".
    return m_dmaEntries.value(dmaIndex) ? m_dmaEntries.at(dmaIndex)->name + tr(" Settings") : tr("DMA Settings");
}

namespace {
// One flag for each kind of tab, in the order in which they are shown: parameters, GPIO, NVIC,
// DMA.
struct TabParts {
    bool p, g, n, d;
};

// Splits a tab set into its parts: PN_D gives parameters, NVIC and DMA without GPIO. The
// parameters flag is true for every set but GN, even for None and Note, so a caller has to rule
// those two out itself, as FillTabs does.
TabParts PartsOf(TabSet set)
{
    TabParts parts;
    parts.p = set != TabSet::GN;
    parts.g = set == TabSet::GN || set == TabSet::PG || set == TabSet::PGN || set == TabSet::PG_D
              || set == TabSet::PGN_D;
    parts.n = set == TabSet::GN || set == TabSet::PN || set == TabSet::PGN || set == TabSet::PN_D
              || set == TabSet::PGN_D;
    parts.d = set == TabSet::PN_D || set == TabSet::PG_D || set == TabSet::PGN_D;
    return parts;
}
} // namespace

// Lists panels with their captions in display order. RetranslateTabs counts positions in the same
// order, so the two must be changed together.
QList<QPair<QWidget *, QString>> IP_ModeAndConfiguration::TabsOfSet(int set) const
{
    const TabParts parts = PartsOf(TabSet(set));
    QList<QPair<QWidget *, QString>> tabs;
    if (parts.p)
        tabs.append({m_paramPanel, tr("Parameters Settings")});
    if (parts.g)
        tabs.append({m_gpioSettings, tr("GPIO Settings")});
    if (parts.n)
        tabs.append({m_nvicSettings, tr("NVIC Settings")});
    if (parts.d) {
        // DMA adds one tab per panel, so the number of tabs depends on the device and not on the
        // set alone.
        for (int i = 0; i < m_dmaPanels.size(); ++i)
            tabs.append({m_dmaPanels.at(i), DMATabText(i)});
    }
    return tabs;
}

// Inserts from position 0, so the tab widget is expected to be empty; FillTabs clears it first.
void IP_ModeAndConfiguration::InsertTabSet(int set)
{
    const QList<QPair<QWidget *, QString>> tabs = TabsOfSet(set);
    for (int i = 0; i < tabs.size(); ++i)
        m_tabWidget->insertTab(i, tabs.at(i).first, tabs.at(i).second);
}

// The tabs of m_filledTabSet, with the parameters tab's icon. Following the index, the current
// tab stays if the new set has it and is the first otherwise; else the kept index is applied.
void IP_ModeAndConfiguration::FillTabs(bool followIndex)
{
    const auto set = TabSet(m_filledTabSet);
    // None and Note stand for no tabs at all.
    const bool filled = set != TabSet::None && set != TabSet::Note;
    // Before the area is built only the index can be settled, so the number of tabs is worked out
    // from the set. For PGN the count is 3: a kept index of 2 stays, and 3 falls back to 0.
    if (!m_tabWidget) {
        if (followIndex) {
            const TabParts parts = PartsOf(set);
            const int count = !filled ? 0 : int(parts.p) + int(parts.g) + int(parts.n)
                                                 + (parts.d ? m_dmaPanels.size() : 0);
            if (m_currentTabIndex < 0 || m_currentTabIndex >= count)
                m_currentTabIndex = 0;
        }
        return;
    }
    // The tabs it holds stay where they are the set's: made again at every mode change, each
    // button took its style anew and the page shown was hidden and shown again.
    using Tabs = QList<QPair<QWidget *, QString>>;
    const Tabs tabs = filled ? TabsOfSet(m_filledTabSet) : Tabs();
    // The tabs count as unchanged only if number, panels and captions all agree; the first
    // difference ends the comparison.
    bool kept = m_tabWidget->count() == tabs.size();
    for (int i = 0; kept && i < tabs.size(); ++i)
        kept = m_tabWidget->widget(i) == tabs.at(i).first && m_tabWidget->tabText(i) == tabs.at(i).second;
    if (!kept) {
        m_tabWidget->clear();
        if (filled)
            InsertTabSet(m_filledTabSet);
    }
    // The icon is set only when it disagrees with the state: missing on invalid parameters, or
    // present on valid ones. The caption is checked because a GN set begins with the GPIO tab.
    if (m_tabWidget->tabText(0) == tr("Parameters Settings") && m_tabWidget->tabIcon(0).isNull() == m_paramTabInvalid)
        m_tabWidget->setTabIcon(0, m_paramTabInvalid ? QIcon(DangerIcon) : QIcon());
    if (m_currentTabIndex < m_tabWidget->count())
        m_tabWidget->setCurrentIndex(m_currentTabIndex);
    else if (kept)
        m_tabWidget->setCurrentIndex(0);   // as the tabs made anew begin
    // Takes over the tab really shown. Without following, the kept index survives a time with no
    // tabs, as on a page that is switched off, and is applied again later.
    if (followIndex)
        m_currentTabIndex = m_tabWidget->currentIndex();
}

// Brings tabs and note in line with the configured state and the family table. The tab set starts
// as None, so the early exits below leave the page without tabs.
void IP_ModeAndConfiguration::RefreshConfigurationTabs()
{
    if (!m_hasConfigArea)
        return;
    Recive_Parameter_Annotation(QString());
    m_filledTabSet = int(TabSet::None);
    if (!m_configured) {
        // Only this instance has its note taken down here; for the others the note is left to the
        // annotation rules.
        if (m_item.InstanceName == QLatin1String("SCFG")) {
            SetAnnotation(QString());
            SetAnnotationShown(false);
        }
        FillTabs(false);
        return;
    }
    const TabSet set = PeripheralFamilyTables::TabSetOf(m_series, m_item.InstanceName);
    if (set == TabSet::None) {
        FillTabs(false);
        return;
    }
    // A Note page shows the fixed text in place of tabs, and m_filledTabSet stays None.
    if (set == TabSet::Note) {
        SetAnnotation(tr("This peripheral has no parameters to be configured."));
        SetAnnotationShown(true);
    } else {
        m_filledTabSet = int(set);
        // Read before FillTabs, which chooses the icon of the parameters tab from it.
        m_paramTabInvalid = m_paramPanel->GetParamStatus() == PARAM_INVALID;
    }
    FillTabs(true);
}

// Renames the existing tabs in place, so panels and current tab stay as they are. With no tabs
// there is nothing to rename.
void IP_ModeAndConfiguration::RetranslateTabs()
{
    if (!m_tabWidget || m_tabWidget->count() == 0)
        return;
    const TabSet set = PeripheralFamilyTables::TabSetOf(m_series, m_item.InstanceName);
    const TabParts parts = PartsOf(set);
    // Moves on only past the parts the set contains: for PGN_D the captions go to 0, 1 and 2, and
    // the DMA tabs begin at 3; for PN_D they begin at 2.
    int position = 0;
    if (parts.p)
        m_tabWidget->setTabText(position++, tr("Parameters Settings"));
    if (parts.g)
        m_tabWidget->setTabText(position++, tr("GPIO Settings"));
    if (parts.n)
        m_tabWidget->setTabText(position++, tr("NVIC Settings"));
    if (!parts.d)
        return;
    if (PeripheralFamilyTables::NamesEveryDMATab(m_series)) {
        for (int i = 0; i < m_dmaPanels.size(); ++i)
            m_tabWidget->setTabText(position + i, DMATabText(i));
    } else {
        m_tabWidget->setTabText(position, tr("DMA Settings"));
    }
}

void IP_ModeAndConfiguration::TabWidgetTabBarClicked(int index)
{
    // The signal carries -1 for a click beside the tabs.
    if (index < 0)
        return;
    // The parameter note belongs to the tab being left; a second click on the same tab keeps it.
    if (index != m_currentTabIndex)
        Recive_Parameter_Annotation(QString());
    // Coming back to the first tab restores the parameter note, but only if the panel has a
    // visible parameter it could describe.
    if (index == 0 && m_paramPanel && HasVisibleParameter(m_paramPanel->GetParamList()))
        m_paramPanel->RefreshAnnotation();
    // Remembered so that FillTabs can return to this tab after a refill.
    m_currentTabIndex = index;
}

void IP_ModeAndConfiguration::UpdateResetButton()
{
    // May be called before the button exists; EnsureConfigurationArea calls it again once the
    // button is made.
    if (!m_resetButton)
        return;
    // These two instances never show the button, even when configured.
    const bool hiddenPage = m_item.InstanceName == QLatin1String("SCFG") || m_item.InstanceName == QLatin1String("DEBUG");
    m_resetButton->setVisible(m_configured && !hiddenPage);
}
