/*
 * Gathers the pins with active functions into a GPIO table, shows it in tabs and saves or loads
 * the settings with the design. ReciveAllConfigedSignals is the main path: it turns the pin model
 * into one entry per pin, hands the entries to the table and fills the tabs, with the peripheral
 * tables added in grouped mode. The settings sit in PinConfigRecord objects shared by pointer with
 * the table, so SetDesignPins must come before saving or loading. Table edits come back as
 * signals, which the page passes on. LoadDesign fills only records already listed, so the pins
 * have to be configured first.
 */
#include "GPIO_Configuration.h"

#include "GPIOSettingWidget.h"

#include "chipdb/TextRules.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "chipdb/XmlDocumentFile.h"
#include "design/DesignModel.h"
#include "design/DevicePinInfo.h"
#include "services/MessageService.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/WidgetStyles.h"

#include <QDomDocument>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QDebug>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {
// Name under which the user label is stored among a signal's "Parameters" elements. SaveDesign
// writes it and LoadDesign looks for it, so changing it would lose the labels of existing design
// files.
const QLatin1String LabelParameter("Label");
// Number of entries in the show type box and the upper bound for a ShowType read from a file. It
// has to grow together with the addItem calls in CreateConfigurationArea.
const int ShowTypeCount = 2;
} // namespace

GPIO_Configuration::GPIO_Configuration(QString chipSeries, QString deviceName, IPListItem ipInfo,
                                       DevicePinInfo *devicePinInfo, XmlElementNode gpioDescription, QWidget *parent)
    : QWidget(parent), m_chipSeries(chipSeries), m_deviceName(deviceName), m_ipInfo(ipInfo),
      m_gpioDescription(gpioDescription), m_devicePinInfo(devicePinInfo)
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    setContentsMargins(2, 0, 2, 0);
    setFont(WidgetStyles::Arial(11, 0));
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(WidgetStyles::Arial(11, 60));
    m_titleLabel->setStyleSheet("background-color: rgb(35, 184, 198); color: white; border-top-left-radius:5px; "
                                "border-top-right-radius:5px;");
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFixedHeight(25);
    mainLayout->addWidget(m_titleLabel);
    mainLayout->addSpacerItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setHandleWidth(3);
    m_splitter->setStyleSheet("QSplitter::handle {background-color: gray}");
    m_splitter->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_splitter);

    auto *bottom = new QGroupBox(this);
    bottom->setFixedHeight(7);
    bottom->setStyleSheet("QGroupBox {background-color: white; border: none; border-bottom-left-radius:7px; "
                          "border-bottom-right-radius:7px;}");
    mainLayout->addWidget(bottom);

    if (m_splitter)
        CreateConfigurationArea();

    // The table starts hidden as a child of the page and becomes visible once addTab places it in
    // the tab widget. It is created after the configuration area, so nothing run from
    // CreateConfigurationArea may use m_gpioTable.
    m_gpioTable = new GPIOSettingWidget(m_chipSeries, m_ipInfo.InstanceName, m_gpioDescription, m_devicePinInfo, this);
    m_gpioTable->SetPinModel(m_devicePinInfo);
    m_gpioTable->hide();
    connect(m_gpioTable, &GPIOSettingWidget::SendGPIOSettingChangeSignals, this,
            &GPIO_Configuration::ReciveGPIOSettingChangeSignals);
    connect(m_gpioTable, &GPIOSettingWidget::SendGPIOQuerySignals, this, &GPIO_Configuration::ReceiveGPIOQuerySignals);
    connect(m_gpioTable, &GPIOSettingWidget::SendGPIOSignalsUserLabelChange, this,
            &GPIO_Configuration::ReceiveGPIOSignalsUserLabelChange);
    connect(m_gpioTable, &GPIOSettingWidget::SendSignalPinNameChange, this,
            &GPIO_Configuration::ReceiveSignalPinNameChange);
    // This connection runs the other way from the four above: it carries a pin selection from the
    // page down into the table.
    connect(this, &GPIO_Configuration::SendPinCurrentSignal, m_gpioTable, &GPIOSettingWidget::ReceivePinCurrentSignal);
    // Must stay last: it writes to the title, the buttons, the show type box and the table, so
    // they all have to exist. The two box entries have no text until this call.
    RetranslateUi();
}

GPIO_Configuration::~GPIO_Configuration() = default;

void GPIO_Configuration::CreateConfigurationArea()
{
    // Built inside the splitter: a finished tree handed to the styled splitter would have its
    // styles worked out again.
    auto *container = new QWidget(m_splitter);
    container->setFont(WidgetStyles::Arial(10, 0));
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_configurationButton = new QPushButton(container);
    m_configurationButton->setStyleSheet("QPushButton {color: white; font-weight: bold; background-color: "
                                         "rgb(170, 170, 170); border: none; border-radius: 3px;}");
    m_configurationButton->setFixedHeight(20);
    layout->addWidget(m_configurationButton, 0);

    m_configurationBody = new QWidget(container);
    m_configurationLayout = new QGridLayout(m_configurationBody);
    m_configurationLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_configurationBody, 1);

    m_showTypeComboBox = new CustomComboBox1(m_configurationBody);
    // Placeholder entries, named by index in RetranslateUi. They are added before the connect
    // below because the first one moves the current index from -1 to 0, and that signal would
    // otherwise reach a slot that uses m_gpioTable before it is created.
    m_showTypeComboBox->addItem(QString());
    m_showTypeComboBox->addItem(QString());
    m_showTypeComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_configurationLayout->addWidget(m_showTypeComboBox, 1, 1);
    m_configurationLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, 2);

    m_resetButton = new QPushButton(m_configurationBody);
    m_resetButton->setStyleSheet("QPushButton {color: white; background-color: rgb(73, 172, 226); border-radius: 3px;}"
                                 "QPushButton:pressed {background-color: rgb(73, 160, 200); padding-left: 2px; "
                                 "padding-top: 2px;}");
    m_configurationLayout->addWidget(m_resetButton, 1, 3);
    m_configurationLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 4);

    m_tabWidget = new QTabWidget(m_configurationBody);
    m_tabWidget->setStyleSheet(
        "QTabBar::tab {background: rgb(85, 126, 191); color: white; min-width: 130px; height: 27px; "
        "border-top-left-radius: 3px; border-top-right-radius: 3px; margin-left: 3px}"
        "QTabBar::tab:selected {background: rgb(35, 184, 198);}QTabWidget::pane {border: 0;}");
    m_configurationLayout->addWidget(m_tabWidget, 2, 0, 1, 5);
    m_currentTabIndex = 0;

    connect(m_resetButton, &QPushButton::clicked, this, &GPIO_Configuration::ResetConfigurationClickedSlot);
    connect(m_showTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GPIO_Configuration::GPIOShowType_ComboBox_IndexChanged);
    // tabBarClicked reports clicks by the user and not index changes made by code. Clearing and
    // refilling the tabs therefore leaves m_currentTabIndex alone, and the user's tab can be
    // selected again afterwards.
    connect(m_tabWidget, &QTabWidget::tabBarClicked, this, &GPIO_Configuration::TabWidgetTabBarClicked);
    m_splitter->addWidget(container);
}

void GPIO_Configuration::SetResetButtonSize()
{
    // The width passed on depends on the language because the caption's length does: 120 for
    // language flag 0, otherwise 80. RetranslateUi calls this after setting the new text.
    WidgetStyles::FitButtonToText(m_resetButton, UiLanguageFlag == 0 ? 120 : 80, 25);
}

void GPIO_Configuration::RetranslateUi()
{
    m_titleLabel->setText(m_ipInfo.InstanceName + QLatin1Char(' ') + tr("Mode and Configuration"));
    m_configurationButton->setText(tr("Configuration"));
    m_resetButton->setText(tr("Reset Configuration"));
    SetResetButtonSize();
    m_showTypeComboBox->setItemText(0, tr("Show All"));
    m_showTypeComboBox->setItemText(1, tr("Groups By Peripherals"));
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        // Only the page's own table has a translated tab title. The peripheral tabs carry instance
        // names, which are the same in each language, and the table may have no tab at all, so it
        // is searched for by pointer.
        if (m_tabWidget->widget(i) == m_gpioTable)
            m_tabWidget->setTabText(i, tr("GPIO"));
    }
    m_gpioTable->RetranslateTable();
}

// ---------------------------------------------------------------- set-up by the window

void GPIO_Configuration::SetDesignPins(QList<PinConfigRecord *> pins)
{
    // The list is copied but the records are not: page and table work on the same objects. The
    // loops over m_designPins dereference the pointers untested, so the entries must be non-null
    // and outlive their use here.
    m_designPins = pins;
    m_gpioTable->SetDesignPins(pins);
}

void GPIO_Configuration::SetPeripheralGpioSettings(QList<GPIOSettingWidget *> tables)
{
    // Stores the list without touching the tabs. The new tables appear at the next RebuildTabs or
    // ReciveAllConfigedSignals.
    if (tables != m_peripheralTables)
        m_peripheralTables = tables;
}

void GPIO_Configuration::RefreshGPIOTable()
{
    m_gpioTable->RefreshTable();
}

void GPIO_Configuration::ShowPage()
{
    // addTab reparents a table to the tab widget, so a table shared with another page may have
    // left since the last visit. The tabs are therefore put together anew at each showing.
    show();
    RebuildTabs();
}

// ---------------------------------------------------------------- tabs

bool GPIO_Configuration::HasConfiguredPin(DevicePinInfo *devicePinInfo) const
{
    // A null model counts as having no configured pin. ReciveAllConfigedSignals relies on this: it
    // returns on false before it reads pinsList.
    if (!devicePinInfo)
        return false;
    for (const MCUPinsBaseInfo &pin : qAsConst(devicePinInfo->pinsList)) {
        if (!pin.NotRemapped)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0)
                return true;
        }
    }
    return false;
}

void GPIO_Configuration::AddPeripheralTabs()
{
    // Null entries and tables without rows get no tab, so a tab's index can differ from the
    // table's index in m_peripheralTables.
    for (GPIOSettingWidget *table : qAsConst(m_peripheralTables)) {
        if (table && table->HasRows())
            m_tabWidget->addTab(table, table->OwnerInstanceName());
    }
}

void GPIO_Configuration::ReciveAllConfigedSignals(DevicePinInfo *devicePinInfo, bool, QString sendIPName)
{
    m_devicePinInfo = devicePinInfo;
    m_gpioTable->SetPinModel(devicePinInfo);
    // clear() takes the pages off without deleting them, so the page's own table and the borrowed
    // ones can be added again below.
    m_tabWidget->clear();
    if (!HasConfiguredPin(devicePinInfo)) {
        // With no active function left, the empty list is still sent so that the table drops its
        // old entries, and listeners learn the new status. No tab is added, and the remembered tab
        // index is kept.
        m_gpioTable->UpdateAllConfigedSignals({}, sendIPName, true);
        m_status = IP_NOT_CONFIGURED;
        emit SendIPStatusFlag(m_ipInfo.InstanceName, IP_NOT_CONFIGURED, false);
        return;
    }
    m_status = IP_CONFIGURED;
    emit SendIPStatusFlag(m_ipInfo.InstanceName, IP_CONFIGURED, false);

    QList<GPIOSignalEntry> entries;
    for (const MCUPinsBaseInfo &pin : qAsConst(devicePinInfo->pinsList)) {
        if (!pin.NotRemapped)
            continue;
        GPIOSignalEntry entry;
        // The first active function supplies pin name, mode and label; later ones add just their
        // name. Functions A (State 1), B (State 0) and C (State 2) give the signal name "A;C" with
        // the mode and label of A.
        bool first = true;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State <= 0)
                continue;
            if (first) {
                entry.pinName = function.InPin;
                entry.gpioModeName = function.IOMode;
                entry.userLabel = function.UserLabel;
                entry.signalName = function.Func;
                first = false;
            } else {
                entry.signalName += QLatin1Char(';') + function.Func;
            }
        }
        // Still true here means that no function of the pin was active, so the pin gets no entry.
        if (first)
            continue;
        entry.pinNumber = pin.PinNum;
        entry.packagePinName = pin.PinName;
        entries.append(entry);
    }

    if (m_showTypeComboBox->currentIndex() == 0) {
        m_gpioTable->UpdateAllConfigedSignals(entries, sendIPName, true);
        m_tabWidget->addTab(m_gpioTable, tr("GPIO"));
    } else {
        // In grouped mode the signals listed by the peripheral tables are left out of the page's
        // own table, so that a pin is not shown twice.
        QStringList peripheralSignals;
        for (GPIOSettingWidget *table : qAsConst(m_peripheralTables)) {
            if (table)
                peripheralSignals += table->GetListedSignals();
        }
        QList<GPIOSignalEntry> kept;
        for (const GPIOSignalEntry &entry : qAsConst(entries)) {
            // The joined name is compared as a whole, so "A;C" is left out only if a peripheral
            // table lists exactly "A;C". A name containing "GPIO_" stays in this table even when a
            // peripheral table lists it.
            if (!peripheralSignals.contains(entry.signalName) || entry.signalName.contains(QLatin1String("GPIO_")))
                kept.append(entry);
        }
        // The peripheral tables keep the records of their pins: nothing is cleared from here.
        m_gpioTable->UpdateAllConfigedSignals(kept, sendIPName, false);
        if (!kept.isEmpty())
            m_tabWidget->addTab(m_gpioTable, tr("GPIO"));
        // While the page is hidden the borrowed tables stay where they are; ShowPage adds them
        // later through RebuildTabs.
        if (IsShown())
            AddPeripheralTabs();
    }
    if (IsShown()) {
        // If the remembered tab is gone, the widget's own choice stands and is stored. With index
        // 3 remembered and two tabs left, tab 0 is current and 0 is kept. A hidden page skips
        // this, so the user's tab is remembered until the next showing.
        if (m_currentTabIndex < m_tabWidget->count())
            m_tabWidget->setCurrentIndex(m_currentTabIndex);
        m_currentTabIndex = m_tabWidget->currentIndex();
    }
}

void GPIO_Configuration::RebuildTabs()
{
    // Works from the rows the tables already hold and does not read the pin model. Use
    // ReciveAllConfigedSignals when the pins themselves have changed.
    m_tabWidget->clear();
    if (m_gpioTable && m_gpioTable->HasRows())
        m_tabWidget->addTab(m_gpioTable, tr("GPIO"));
    if (m_showTypeComboBox->currentIndex() != 0)
        AddPeripheralTabs();
    // The index is not written back here, so a remembered tab that is missing for now can be
    // selected again at a later rebuild.
    if (m_currentTabIndex < m_tabWidget->count())
        m_tabWidget->setCurrentIndex(m_currentTabIndex);
}

void GPIO_Configuration::GPIOShowType_ComboBox_IndexChanged(int)
{
    // Changing the show type moves signals between the tables, so the entries are worked out again
    // from the pin model and not merely placed in other tabs. Before a model is set there is
    // nothing to work out.
    if (m_devicePinInfo)
        ReciveAllConfigedSignals(m_devicePinInfo, false, QString());
}

void GPIO_Configuration::TabWidgetTabBarClicked(int k)
{
    // Qt reports -1 for a click beside the tabs; it must not replace the remembered index.
    if (k >= 0)
        m_currentTabIndex = k;
}

// ---------------------------------------------------------------- relays

void GPIO_Configuration::ReciveGPIOSettingChangeSignals(QString, QString signalName)
{
    // The instance name stops here; the page's own signal carries the signal name alone.
    emit SendGPIOSettingChangeSignals1(signalName);
}

void GPIO_Configuration::ReceiveGPIOQuerySignals(QString pinName, QString pinSignal)
{
    emit SendGPIOQuerySignals(pinName, pinSignal);
}

void GPIO_Configuration::ReceiveGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel)
{
    emit SendGPIOSignalsUserLabelChange(pinName, pinSignal, userLabel);
}

void GPIO_Configuration::ReceiveSignalPinNameChange(QString pinName, QString pinSignal)
{
    emit SendSignalPinNameChange(pinName, pinSignal);
}

void GPIO_Configuration::ReceivePinCurrentSignal(QString signalInfo, int pinNum)
{
    // Emitted for the page's own table, which the constructor connected to this signal, as well as
    // for outside listeners.
    emit SendPinCurrentSignal(signalInfo, pinNum);
}

// ---------------------------------------------------------------- reset

void GPIO_Configuration::ResetConfigurationClickedSlot()
{
    const QMessageBox::StandardButton answer = MessageService::instance().ask(
        this, MessageService::Kind::Warning, tr("Warning"),
        tr("The current configuration will be reset. Please confirm whether to continue?"),
        {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}});
    // Only an explicit Yes goes on, so every other answer leaves the settings untouched.
    if (answer != QMessageBox::Yes)
        return;
    if (m_gpioTable && m_gpioTable->HasRows())
        m_gpioTable->ResetToDefaults();
    // Peripheral tables are reset only in grouped mode, where they appear in this page's tabs.
    // Under "Show All" the page's own table already holds the entries of all configured pins.
    if (m_showTypeComboBox->currentIndex() != 0) {
        for (GPIOSettingWidget *table : qAsConst(m_peripheralTables)) {
            if (table && table->HasRows())
                table->ResetToDefaults();
        }
    }
}

void GPIO_Configuration::ResetPage()
{
    m_currentTabIndex = 0;
    // If the page was grouped, this runs the show type slot at once and refills the table. The
    // records are cleared after it, so nothing that refill puts into them survives the reset.
    m_showTypeComboBox->setCurrentIndex(0);
    for (PinConfigRecord *record : qAsConst(m_designPins)) {
        record->gpioModeName.clear();
        record->signalName.clear();
        record->userLabel.clear();
        record->gpioParameters.clear();
        // pinName is left in place, so the record still belongs to its pin. With listed off,
        // LoadDesign passes over the record until the pin is listed again.
        record->listed = false;
    }
}

// ---------------------------------------------------------------- design file

bool GPIO_Configuration::IsPinConfigModified(const PinConfigRecord *record) const
{
    if (!record)
        return false;
    // Modified means that a setting differs from its default or that a label is present. A label
    // of blanks counts as none: with all settings at default, "  " gives false.
    for (const RefParameter &parameter : record->gpioParameters) {
        if (parameter.CurrentValue != parameter.DefaultValue)
            return true;
    }
    return !record->userLabel.trimmed().isEmpty();
}

bool GPIO_Configuration::HasSettingsToSave() const
{
    // The grouped view is itself worth saving, even when no pin was changed.
    if (m_showTypeComboBox->currentIndex() != 0)
        return true;
    for (const PinConfigRecord *record : m_designPins) {
        // Tests the same merged copy and the same three conditions as SaveDesign, so both agree on
        // which pins count. If they differed, SaveDesign could write an empty element or leave out
        // changed pins.
        const PinConfigRecord pin = DesignModel::WithPinModel(*record, m_devicePinInfo);
        if (pin.listed && !pin.signalName.isEmpty() && IsPinConfigModified(&pin))
            return true;
    }
    return false;
}

bool GPIO_Configuration::SaveDesign(QXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    // Nothing to save is a success: true is returned and no GPIO element is written. False is kept
    // for a null writer.
    if (!HasSettingsToSave())
        return true;
    writer->writeStartElement(QStringLiteral("GPIO"));
    // "Show All" is not written, since LoadDesign reads a missing ShowType as 0.
    if (m_showTypeComboBox->currentIndex() != 0)
        writer->writeTextElement(QStringLiteral("ShowType"), QString::number(m_showTypeComboBox->currentIndex()));
    auto parameter = [writer](const QString &name, const QString &value) {
        writer->writeStartElement(QStringLiteral("Parameters"));
        writer->writeAttribute(QStringLiteral("name"), name);
        writer->writeAttribute(QStringLiteral("value"), value);
        writer->writeEndElement();
    };
    for (const PinConfigRecord *record : qAsConst(m_designPins)) {
        // Signals, pin and label as the pin model holds them, the settings from the record.
        const PinConfigRecord pin = DesignModel::WithPinModel(*record, m_devicePinInfo);
        if (!pin.listed || pin.signalName.isEmpty() || !IsPinConfigModified(&pin))
            continue;
        writer->writeStartElement(QStringLiteral("Signal"));
        writer->writeAttribute(QStringLiteral("SignalName"), pin.signalName);
        writer->writeAttribute(QStringLiteral("PinName"), pin.pinName);
        for (const RefParameter &setting : pin.gpioParameters) {
            // Values at their default are left out. The file therefore holds differences, and a
            // setting without an entry keeps the value the record has when the design is loaded.
            if (setting.CurrentValue != setting.DefaultValue)
                parameter(setting.Name, setting.CurrentValue);
        }
        // Blanks decide only whether a label exists; the text is written as entered, untrimmed.
        if (!pin.userLabel.trimmed().isEmpty())
            parameter(LabelParameter, pin.userLabel);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool GPIO_Configuration::ReadSignalParameters(QString designFilePath, QString signalName, QString pinName,
                                              QList<QPair<QString, QString>> *pairs) const
{
    QDomDocument doc;
    // False means that the file could not be loaded. A file without a GPIO element or without the
    // signal gives true and adds no pairs, so callers look at the list to see whether something
    // was found.
    if (!LoadXmlDocument(designFilePath, &doc))
        return false;
    QDomElement gpio;
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qDebug() << child.tagName();
        if (child.tagName() == QLatin1String("GPIO")) {
            gpio = child;
            break;
        }
    }
    if (gpio.isNull())
        return true;
    for (QDomElement signal = gpio.firstChildElement(); !signal.isNull(); signal = signal.nextSiblingElement()) {
        // The signal name must match exactly, while the pin name goes through IsSameSignal. The
        // search does not stop at a match: repeated elements for one signal all add their pairs,
        // in file order. The ShowType element has no SignalName and so fails the test for a named
        // signal.
        if (signal.attribute(QStringLiteral("SignalName")) != signalName
            || !IsSameSignal(signal.attribute(QStringLiteral("PinName")), pinName))
            continue;
        for (QDomElement entry = signal.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            if (pairs)
                pairs->append({entry.attribute(QStringLiteral("name")), entry.attribute(QStringLiteral("value"))});
        }
    }
    return true;
}

QStringList GPIO_Configuration::TakeDroppedLabels()
{
    QStringList dropped;
    // The swap leaves the member empty, so a second call returns nothing and the same labels are
    // not reported twice.
    dropped.swap(m_droppedLabels);
    return dropped;
}

bool GPIO_Configuration::LoadDesign(QString designFilePath)
{
    QStringList &dropped = m_droppedLabels;
    // Labels dropped by an earlier load that nobody collected are discarded, so the list describes
    // this file alone.
    dropped.clear();
    for (PinConfigRecord *record : qAsConst(m_designPins)) {
        // Settings are applied to pins already in use; a Signal element does not configure a pin
        // by itself.
        if (!record->listed || record->signalName.isEmpty() || record->pinName.isEmpty())
            continue;
        QList<QPair<QString, QString>> pairs;
        ReadSignalParameters(designFilePath, record->signalName, record->pinName, &pairs);
        if (pairs.isEmpty())
            continue;
        for (const auto &pair : qAsConst(pairs)) {
            for (RefParameter &parameter : record->gpioParameters) {
                if (parameter.Name != pair.first)
                    continue;
                // A value from the file is taken only if it is one of the parameter's possible
                // values. With A and B possible, "X" leaves the current value as it was. If the
                // file repeats a parameter, the last valid entry wins.
                for (const PossibleValue &value : qAsConst(parameter.PossibleValues)) {
                    if (value.Value == pair.second) {
                        parameter.CurrentValue = value.Value;
                        break;
                    }
                }
                break;
            }
        }
        // Labels need their own pass because they are not among gpioParameters. Both outcomes end
        // in a break, so the first Label entry decides, even when it is rejected.
        for (const auto &pair : qAsConst(pairs)) {
            if (pair.first != LabelParameter)
                continue;
            // The label becomes a name in the generated code: one that breaks the rule or gives a
            // name reserved to the compiler is dropped.
            if (!IsUserLabelText(pair.second) || !ReservedNameOfUserLabel(pair.second).isEmpty()) {
                // The wording with the reserved name is used only when the text itself is a valid
                // label. Text that breaks the rule gets the short wording, whether or not it also
                // gives a reserved name.
                const QString reserved = ReservedNameOfUserLabel(pair.second);
                dropped.append(reserved.isEmpty() || !IsUserLabelText(pair.second)
                                   ? tr("%1 on %2: \"%3\"").arg(record->signalName, record->pinName, VisibleText(pair.second))
                                   : tr("%1 on %2: \"%3\" gives %4, a name reserved to the compiler")
                                         .arg(record->signalName, record->pinName, pair.second, reserved));
                break;
            }
            record->userLabel = pair.second;
            // The record alone is not enough: SaveDesign takes the label from the pin model, so
            // the new label is also announced to listeners.
            emit SendGPIOSignalsUserLabelChange(record->pinName, record->signalName, record->userLabel);
            break;
        }
    }
    bool ok = false;
    // Done after the settings, because changing the box refills the tables at once. "1" selects
    // the grouped view; a missing or non-numeric text converts to 0 and selects "Show All"; "2" is
    // out of range and leaves the box as it is.
    const int showType = ReadDesignFileValue(designFilePath, QStringLiteral("GPIO"), QStringLiteral("ShowType"))
                             .trimmed()
                             .toInt(&ok, 10);
    if (showType >= 0 && showType < ShowTypeCount)
        m_showTypeComboBox->setCurrentIndex(ok ? showType : 0);
    return true;
}
