// The page itself: construction, the set-up calls of the window, the default modes, the
// retranslation and the small queries.
#include "IP_ModeAndConfiguration.h"

#include "ModeOptionRules.h"
#include "PeripheralFamilyTables.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "ProLabel.h"
#include "UpdateIPModeParamThread.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/DescriptionFile.h"
#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"
#include "design/PinAssignmentEngine.h"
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
#include "widgets/WidgetStyles.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

IP_ModeAndConfiguration::IP_ModeAndConfiguration(QString series, QString deviceName, IPListItem item,
                                                 DevicePinInfo *pinModel, XmlElementNode deviceDescription,
                                                 QWidget *parent)
    : QWidget(parent), m_series(series), m_deviceName(deviceName), m_item(item),
      m_deviceDescription(deviceDescription), m_pinModel(pinModel)
{
    if (m_pinModel) {
        // The memory controller's banks share the device's groups, which name them all "XMC": by
        // the bank's own name the page would find none and judge its modes without them.
        const QString groupName = PinAssignmentEngine::GroupIPName(m_item.InstanceName);
        for (const PinSignalGroup &group : m_pinModel->signalGroups) {
            if (group.IPName == groupName)
                m_signalGroups.append(group);
        }
    }

    m_updateThread = new UpdateIPModeParamThread(nullptr, false, QString(), this);
    connect(m_updateThread, &UpdateIPModeParamThread::UpdateIPModeParam, this,
            &IP_ModeAndConfiguration::UpdateAllConfigedSignals);

    // Every part is built in its place, parents first: a finished tree moved into a styled parent
    // has its whole subtree styled again, which made building the pages most of a new design's
    // cost. The window has the page's widgets notice their style sheets when it is first shown.
    // The font last: the sheet's style keeps it as the page's own, and the sheet names no font.
    setStyleSheet("background-color: rgb(255, 255, 255); ");
    setContentsMargins(2, 0, 2, 0);
    setMinimumWidth(300);
    setFont(WidgetStyles::Arial(11, 0));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The header, the splitter and the bottom edge are made when the page is first polished or
    // shown (EnsureFrame): most pages of a design are never looked at.

    if (!m_item.Version.isEmpty()) {
        // Name and Version come from the device file: an unsafe one gives no path and so no
        // description, never a file outside the series' Peripherals folder.
        const QString path = DescriptionFile::Path(m_series, m_item.Name, m_item.Version);
        if (!path.isEmpty())
            m_description = ChipDatabaseReader::LoadIPFile(path);
        LoadModes(m_description);
        BuildModePanel();
        BuildConfigurationArea();
    }
    m_pendingUpdate = false;
}

void IP_ModeAndConfiguration::EnsureFrame()
{
    if (m_header)
        return;
    m_header = new QLabel(m_item.InstanceName + QStringLiteral(" ") + tr("Mode and Configuration"), this);
    m_header->setFont(WidgetStyles::Arial(11, 60));
    m_header->setStyleSheet("background-color: rgb(35, 184, 198); color: white; border-top-left-radius:5px; "
                            "border-top-right-radius:5px;");
    m_header->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_header->setFixedHeight(25);

    m_splitter = new QSplitter(this);
    m_splitter->setStyleSheet("QSplitter::handle {background-color: gray}QSplitter {background-color: white}");
    m_splitter->setHandleWidth(3);
    m_splitter->setContentsMargins(0, 0, 0, 0);
    m_splitter->setOrientation(Qt::Vertical);
    m_splitter->setFrameShape(QFrame::NoFrame);

    auto *bottom = new QGroupBox(this);
    bottom->setFixedHeight(7);
    bottom->setStyleSheet("background-color: rgb(255, 255, 255); border: none;border-bottom-left-radius:7px; "
                          "border-bottom-right-radius:7px;");

    auto *layout = static_cast<QBoxLayout *>(this->layout());
    layout->addWidget(m_header);
    layout->addSpacerItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addWidget(m_splitter);
    layout->addWidget(bottom);
    // Made while the page is being shown: its children were shown before.
    if (isVisible()) {
        m_header->show();
        m_splitter->show();
        bottom->show();
    }
}

QLabel *IP_ModeAndConfiguration::HeaderLabel() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureFrame();
    return m_header;
}

bool IP_ModeAndConfiguration::event(QEvent *event)
{
    // Made before the page is styled, so that it is styled with the page as it always was.
    if (event->type() == QEvent::Polish)
        EnsureFrame();
    return QWidget::event(event);
}

IP_ModeAndConfiguration::~IP_ModeAndConfiguration()
{
    // The facade outlives the page: its connections go with the page's receivers, which Qt
    // cuts when they are destroyed; the panels are children of the page.
    disconnect(m_updateThread, nullptr, this, nullptr);
    delete m_updateThread;
    qDeleteAll(m_dmaPanels);
    m_dmaPanels.clear();
    // The selectors of a page never shown go with their holder.
    if (m_modeHolder) {
        m_comboBoxes.clear();
        m_checkBoxes.clear();
        m_labels.clear();
        delete m_modeHolder;
    }
}

// ---------------------------------------------------------------- set-up by the window

void IP_ModeAndConfiguration::SetGPIOList(QList<PinConfigRecord *> records)
{
    m_gpioRecords = records;
    if (m_gpioSettings)
        m_gpioSettings->SetDesignPins(records);
}

void IP_ModeAndConfiguration::SetNVICList(QList<NvicInterruptInfo *> records)
{
    m_nvicRecords = records;
    if (m_nvicSettings)
        m_nvicSettings->SetInterruptList(records);
}

void IP_ModeAndConfiguration::SetDMAEntries(QList<DMAControllerInfo *> entries)
{
    m_dmaEntries = entries;
    BuildDMAPanels();
    for (int i = 0; i < m_dmaPanels.size() && i < m_dmaEntries.size(); ++i) {
        const DMAControllerInfo *entry = m_dmaEntries.at(i);
        m_dmaPanels.at(i)->SetRequestLists(entry->requests, entry->channelOptions, entry->firstChannelCount,
                                          entry->secondChannelCount);
    }
    if (m_nvicSettings)
        m_nvicSettings->SetDMAControllerList(entries);
}

void IP_ModeAndConfiguration::SetDefaultModes()
{
    const UnsettledOnExit unsettled{this};
    for (const PeripheralFamilyTables::DefaultMode &mode :
         PeripheralFamilyTables::DefaultModes(m_series, m_item.InstanceName)) {
        if (mode.checkBox) {
            for (ProCheckBox *box : Checks()) {
                if (box->Name == mode.selector)
                    box->setChecked(true);
            }
            continue;
        }
        for (ProComboBox *box : Combos()) {
            // An index past the entries (modes the device lacks) selects nothing.
            if (box->Name != mode.selector || mode.index >= box->count())
                continue;
            box->setCurrentIndex(mode.index);
            box->StoredText = box->currentText();
        }
    }
}

void IP_ModeAndConfiguration::Retranslate()
{
    const UnsettledOnExit unsettled{this};
    if (m_header)
        m_header->setText(m_item.InstanceName + QStringLiteral(" ") + tr("Mode and Configuration"));
    if (m_modeButton)
        m_modeButton->setText(tr("Mode"));
    RetranslateModePanel();
    if (m_configButton)
        m_configButton->setText(tr("Configuration"));
    if (m_resetButton) {
        m_resetButton->setText(tr("Reset Configuration"));
        WidgetStyles::FitButtonToText(m_resetButton, UiLanguageFlag == 0 ? 120 : 80, 25);
    }
    UpdateModeAnnotation();
    RetranslateTabs();
    if (m_paramPanel)
        m_paramPanel->RefreshParams(true);
    if (m_gpioSettings)
        m_gpioSettings->RetranslateTable();
    if (m_nvicSettings)
        m_nvicSettings->RetranslateUi();
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels))
        panel->RetranslateUi();
    if (m_opDiagram)
        m_opDiagram->RefreshModeType();
    if (m_paramNoteLabel) {
        m_paramNoteLabel->setText(QString());
        m_paramNoteLabel->hide();
    }
}

// ---------------------------------------------------------------- queries

QList<ModeSignal> IP_ModeAndConfiguration::GetOtherModeSignals(QString name) const
{
    QList<ModeSignal> result;
    for (const ProComboBox *box : Combos()) {
        if (box->Name != name)
            result += box->ValidSignals;
    }
    for (const ProCheckBox *box : Checks()) {
        if (box->Name != name)
            result += box->ValidSignals;
    }
    return result;
}

bool IP_ModeAndConfiguration::HoldsSignal(const QString &name) const
{
    return ModeOptionRules::NamesSignal(GetOtherModeSignals(QString()), name);
}

int IP_ModeAndConfiguration::IndexOfModeComboBox(QString name) const
{
    for (int i = 0; i < Combos().size(); ++i) {
        if (Combos().at(i)->Name == name)
            return i;
    }
    return -1;
}

ProComboBox *IP_ModeAndConfiguration::ModeComboBox(const QString &name) const
{
    const int index = IndexOfModeComboBox(name);
    return index < 0 ? nullptr : Combos().at(index);
}

ProCheckBox *IP_ModeAndConfiguration::ModeCheckBox(const QString &name) const
{
    for (ProCheckBox *box : Checks()) {
        if (box->Name == name)
            return box;
    }
    return nullptr;
}

QString IP_ModeAndConfiguration::GetSignalIOMode(QString signalName) const
{
    for (const ProComboBox *box : Combos()) {
        const QString mode = box->SignalIOMode(signalName);
        if (!mode.isEmpty())
            return mode;
    }
    for (const ProCheckBox *box : Checks()) {
        const QString mode = box->SignalIOMode(signalName);
        if (!mode.isEmpty())
            return mode;
    }
    for (const ModeSignal &signal : m_refSignals) {
        if (signal.Name == signalName)
            return signal.IOMode;
    }
    return QString();
}

QString IP_ModeAndConfiguration::PickInstanceSignal(QString functions) const
{
    const QString prefix = m_item.InstanceName.startsWith(QLatin1String("XMC_")) ? QStringLiteral("XMC")
                                                                                 : m_item.InstanceName;
    for (const QString &part : functions.split(QLatin1Char(';'))) {
        if (part.contains(prefix + QLatin1Char('_')) || part.startsWith(prefix))
            return part;
    }
    return functions;
}

bool IP_ModeAndConfiguration::SameSignalNames(const QList<ModeSignal> &a, const QList<ModeSignal> &b)
{
    if (a.isEmpty() || a.size() != b.size())
        return false;
    for (const ModeSignal &signal : a) {
        bool found = false;
        for (const ModeSignal &other : b)
            found = found || other.Name == signal.Name;
        if (!found)
            return false;
    }
    return true;
}

QStringList IP_ModeAndConfiguration::GetUsedDMAChannels() const
{
    QStringList keys;
    for (const DMASettingWidget *panel : m_dmaPanels) {
        for (const DMARequest *request : panel->GetRequestList()) {
            if (request && request->state == DMARequest::InUse)
                keys.append(request->channelValue);
        }
    }
    return keys;
}

QStringList IP_ModeAndConfiguration::GetInstanceDMAChannels() const
{
    QStringList keys;
    for (const DMASettingWidget *panel : m_dmaPanels) {
        for (const DMARequest *request : panel->GetRequestList()) {
            if (request && request->state == DMARequest::InUse && request->instance == m_item.InstanceName)
                keys.append(request->channelValue);
        }
    }
    return keys;
}

QStringList IP_ModeAndConfiguration::GetInterruptEventGroups() const
{
    return m_paramPanel ? m_paramPanel->GetExintInterruptGroups() : QStringList();
}

bool IP_ModeAndConfiguration::IsSecondModeSelected() const
{
    // Mode selectors are built lazily, always at "Disable", so an unbuilt one means no second mode;
    // answering without building them keeps a generation's snapshot cheap.
    if (!m_selectorsBuilt)
        return false;
    return m_comboBoxes.size() >= 2 && m_comboBoxes.at(1)->currentIndex() != 0;
}

QList<ModeSelection> IP_ModeAndConfiguration::SelectedModes() const
{
    // Lazily built selectors start at "Disable", so an unbuilt one holds no choice.
    QList<ModeSelection> modes;
    for (const ProComboBox *box : m_comboBoxes) {
        if (box->currentIndex() > 0)
            modes.append({box->Name, box->GetItemNameByText(box->StoredText)});
    }
    for (const ProCheckBox *box : m_checkBoxes) {
        if (box->isChecked())
            modes.append({box->Name, box->Name});
    }
    return modes;
}

QList<RefParameter> IP_ModeAndConfiguration::GetParamList() const
{
    return m_paramPanel ? m_paramPanel->GetParamList() : QList<RefParameter>();
}

QWidget *IP_ModeAndConfiguration::Diagram() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureConfigurationArea();
    const QList<QWidget *> diagrams = {m_i2cDiagram, m_canDiagram, m_tmrDiagram, m_wwdtDiagram,
                                       m_wdtDiagram, m_opDiagram, m_spiDiagram};
    for (QWidget *diagram : diagrams) {
        if (diagram)
            return diagram;
    }
    return nullptr;
}

// ---------------------------------------------------------------- DesignPage

void IP_ModeAndConfiguration::ResetPage()
{
    const UnsettledOnExit unsettled{this};
    ResetModes();
    SetDefaultModes();
}

DesignPageRecord IP_ModeAndConfiguration::PlainRecord() const
{
    DesignPageRecord record =
        PageRecordOf(DesignPageKind::Peripheral, m_item, GetIPStatus(), GetParamList(), SelectedModes());
    record.page.SecondModeSelected = IsSecondModeSelected();
    return record;
}

void IP_ModeAndConfiguration::ShowPage()
{
    EnsureConfigurationArea();
    show();
    UpdateOnPageSelected();
    UpdateResetButton();
    RefreshConfigurationTabs();
    RefreshNVICInterrupts();
    // Another page or the DMA page may have changed the shared requests meanwhile.
    RebuildDMATables();
    SetPageShown(true);
}

void IP_ModeAndConfiguration::HidePage()
{
    hide();
    SetPageShown(false);
}

void IP_ModeAndConfiguration::SetPageShown(bool shown)
{
    m_pageShown = shown;
    if (!m_paramPanel)
        return;
    m_paramPanel->pageShown = shown;
    if (shown)
        m_paramPanel->ApplyPendingClockChange();
}
