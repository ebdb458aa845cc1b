// Design initialisation: the device's tables and the description trees of its system peripherals.
#include "FormConfiguration.h"

#include "widgets/QWidgetE.h"
#include "services/AppPaths.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/DescriptionFile.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/ProjectSetting.h"
#include "design/DevicePinInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QRegExp>

// Loads a device's description and rebuilds the tables for pins, interrupts and DMA from it, then
// creates the pages and the project settings. The device file path comes first, since the pin
// data, the chip id and the peripheral list are read through it. The peripheral list in turn
// supplies the versions needed to find the GPIO, NVIC and DMA descriptions, whose trees feed the
// builder methods. The builders for pins and interrupts empty their member lists before filling
// them, so the design can be initialised again for another device.
void FormConfiguration::InitDesign(QString series, QString deviceName, QString package,
                                   QProgressDialog *loading, int progressBase)
{
    m_series = series;
    m_mcuName = deviceName;
    m_mcuPackage = package;
    m_deviceLabel->setText("  " + deviceName + "  ");
    m_deviceFilePath = AppPaths::programDir() + "/VN48DB/device/" + series + "/" + deviceName + ".xml";

    delete m_devicePinInfo;
    m_devicePinInfo = new DevicePinInfo(m_deviceFilePath);
    m_mcuPid = ChipDatabaseReader::ReadPid(m_deviceFilePath);

    // Must precede the LoadSystemIPDescription calls, which look up their version in the
    // peripheral list filled here.
    LoadIPLists();
    m_gpioDescription = LoadSystemIPDescription("GPIO");
    m_nvicDescription = LoadSystemIPDescription("NVIC");

    qDeleteAll(m_dmaControllers);
    m_dmaControllers.clear();
    for (const QString &name : {QStringLiteral("DMA"), QStringLiteral("EDMA")}) {
        const XmlElementNode tree = LoadSystemIPDescription(name);
        // An empty root tag means no description was loaded, so a device with just one of the two
        // controllers gets a single entry.
        if (tree.tagName.isEmpty())
            continue;
        auto *controller = new DMAControllerInfo;
        controller->name = name;
        controller->tree = tree;
        m_dmaControllers.append(controller);
    }

    BuildGpioPinTable(m_gpioDescription);
    BuildPinList();
    BuildInterruptList();
    SelectClockPage(series);
    // Reads the channel options and mode trees that BuildAllDMARequests uses; in the reverse order
    // the requests would find no channels.
    InitDMAControllers();
    BuildAllDMARequests();
    CreateAllPages(loading, progressBase);

    m_projectSetting = new ProjectSetting(series, deviceName, m_mcuPid);
    // Connections by SIGNAL and SLOT text are resolved at run time, so the spelling must match the
    // declarations exactly, including the differing endings of the two names in the second call. A
    // mismatch still compiles but leaves the slot uncalled.
    connect(m_projectSetting, SIGNAL(SendGenerateSplitIPSiganl()), this, SLOT(ReceiveGenerateSplitIPSiganl()));
    connect(m_projectSetting, SIGNAL(SendIDEorAC56ChangedSiganl()), this, SLOT(ReceiveIDEorAC56ChangedSiganll()));

    m_pinConfigButton->setIcon(QIcon());
    m_clockConfigButton->setIcon(QIcon());
    m_newDesign = true;
}

void FormConfiguration::LoadIPLists()
{
    m_peripheralList = ChipDatabaseReader::ReadIPList(m_deviceFilePath, "PeripheralsList");
    m_middlewareList = ChipDatabaseReader::ReadIPList(m_deviceFilePath, "MiddlewaresList");
    DescriptionFile::ReportRefused(m_deviceFilePath, m_peripheralList + m_middlewareList, this);
}

// The first entry with the instance name supplies the version. For an unlisted instance the
// version stays empty and the load is still attempted, so callers have to cope with an empty tree.
XmlElementNode FormConfiguration::LoadSystemIPDescription(QString instanceName)
{
    QString version;
    for (const IPListItem &entry : qAsConst(m_peripheralList))
        if (entry.InstanceName == instanceName) {
            version = entry.Version;
            break;
        }
    return ChipDatabaseReader::LoadIPFile(DescriptionFile::Path(m_series, instanceName, version));
}

void FormConfiguration::BuildGpioPinTable(XmlElementNode tree)
{
    qDeleteAll(m_gpioPinTable);
    m_gpioPinTable.clear();
    for (const XmlElementNode &pinNode : qAsConst(tree.children)) {
        if (pinNode.tagName != "GPIO_Pin")
            continue;
        // The table owns the record and frees it at the next rebuild.
        auto *record = new GpioPinDescription;
        record->Name = pinNode.attribute("Name");
        record->PortName = pinNode.attribute("PortName");
        for (const XmlElementNode &child : qAsConst(pinNode.children)) {
            if (child.tagName == "SpecificParameter" && !child.attributes.isEmpty()) {
                // The field is chosen by the value of the first attribute, whatever that attribute
                // is called; an unknown field leaves the target null and the element is passed
                // over.
                const QString field = child.attributes.first().value;
                QString *target = nullptr;
                if (field == "GPIO_x") target = &record->GPIO_x;
                else if (field == "GPIO_Pin") target = &record->GPIO_Pin;
                else if (field == "GPIO_PinSource") target = &record->GPIO_PinSource;
                else if (field == "EXINT_LINE_x") target = &record->EXINT_LINE_x;
                else if (field == "SCFG_GPIO_x") target = &record->SCFG_GPIO_x;
                else if (field == "SCFG_PINS_SOURCE_x") target = &record->SCFG_PINS_SOURCE_x;
                if (target) {
                    // Nodes without a tag name are skipped, so the text comes from the first real
                    // element.
                    for (const XmlElementNode &element : child.children)
                        if (!element.tagName.isEmpty()) {
                            *target = element.text;
                            break;
                        }
                }
            } else if (child.tagName == "PinSignal") {
                GpioPinSignal signal;
                // The name is taken only when "Name" is the first attribute. Otherwise the signal
                // is still recorded, with an empty name.
                if (!child.attributes.isEmpty() && child.attributes.first().name == "Name")
                    signal.name = child.attributes.first().value;
                const XmlElementNode *first = nullptr;
                for (const XmlElementNode &element : child.children)
                    if (!element.tagName.isEmpty()) {
                        first = &element;
                        break;
                    }
                // The value is filled only if the signal's first element is a SpecificParameter
                // whose own first element is a PossibleValue; later elements are not searched.
                if (first && first->tagName == "SpecificParameter") {
                    for (const XmlElementNode &element : first->children)
                        if (!element.tagName.isEmpty()) {
                            if (element.tagName == "PossibleValue")
                                signal.value = element.text;
                            break;
                        }
                }
                record->signalList.append(signal);
            }
        }
        m_gpioPinTable.append(record);
    }
}

void FormConfiguration::BuildPinList()
{
    qDeleteAll(m_pinList);
    m_pinList.clear();
    if (!m_devicePinInfo)
        return;
    for (const MCUPinsBaseInfo &pin : qAsConst(m_devicePinInfo->pinsList)) {
        // Pins without any function get no record, so positions in this list can differ from those
        // in the device's pin list.
        if (pin.FunctionList.isEmpty())
            continue;
        auto *record = new PinConfigRecord;
        record->pinNumber = pin.PinNum;
        record->packagePinName = pin.PinName;
        m_pinList.append(record);
    }
}

// Splits one packed interrupt text into the record's fields. The record is left untouched when the
// text does not match, and the caller keeps ownership either way.
bool FormConfiguration::ParseInterruptValue(const PossibleValue &value, NvicInterruptInfo *record)
{
    // For example "A_IRQn,Y,Y:N,Y:2,N:1,A_IRQHandler" gives available, enable editable but off,
    // preemption priority 2 editable, sub priority 1 fixed, and the handler in group 9. Group 10
    // merely wraps the optional tail with its comma, so the flag after the handler is read from
    // group 11.
    QRegExp pattern("(\\w+),(.+),(.+):(.+),(.+):(.+),(.+):([0-9]+),(\\w+)(,(\\w+))*");
    if (pattern.indexIn(value.Value) < 0)
        return false;
    // Either case of "Y" counts as set; anything else, including an absent optional group, is
    // false.
    auto flag = [&](int group) { return pattern.cap(group).toUpper() == "Y"; };
    // Group 6 accepts any text, so a preemption priority that is not a decimal number becomes 0.
    auto number = [&](int group) {
        bool ok = false;
        const int n = pattern.cap(group).toInt(&ok, 10);
        return ok ? n : 0;
    };
    record->displayName = value.DisplayComment;
    record->name = value.Comment;
    record->nameCH = value.CommentCH;
    record->displayDescription = value.DisplayDiagnostic;
    record->description = value.Diagnostic;
    record->descriptionCH = value.DiagnosticCH;
    record->irqName = pattern.cap(1).trimmed();
    record->handlerName = pattern.cap(9).trimmed();
    // An empty condition still yields a list with one empty string, not an empty list.
    record->owners = value.Condition.split(';');
    record->available = flag(2);
    record->keepHandler = flag(11);
    record->enableEditable = flag(3);
    record->enabled = flag(4);
    record->preemptionEditable = flag(5);
    // Default and current priority start out equal.
    record->preemptionDefault = record->preemptionPriority = number(6);
    record->subEditable = flag(7);
    record->subDefault = record->subPriority = number(8);
    return true;
}

void FormConfiguration::BuildInterruptList()
{
    qDeleteAll(m_nvicInterrupts);
    m_nvicInterrupts.clear();
    // The values of the first IRQn parameter are used; with no such parameter the interrupt list
    // stays empty.
    const QList<RefParameter> params = ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "IRQn", m_nvicDescription);
    if (params.isEmpty())
        return;
    for (const PossibleValue &value : params.first().PossibleValues) {
        auto *record = new NvicInterruptInfo;
        // The list takes ownership only of records that parsed; a rejected one is deleted here.
        if (ParseInterruptValue(value, record))
            m_nvicInterrupts.append(record);
        else
            delete record;
    }
}

void FormConfiguration::SelectClockPage(QString series)
{
    const ChipKind kind = ChipKindFromSeries(series);
    // For an unknown series the clock page keeps the chip it had before.
    if (kind != CHIP_UNKNOWN)
        m_clockConfig->SetMCU(kind);
    m_clockConfigButton->setText(tr("Clock Configuration"));
}

// The order is fixed: the merge needs both the options and the mode tree, and it supplies the
// channel counts used later when requests are built.
void FormConfiguration::InitDMAControllers()
{
    for (DMAControllerInfo *controller : qAsConst(m_dmaControllers)) {
        qDeleteAll(controller->channelOptions);
        controller->channelOptions = ReadDMAChannelOptions(controller);
        ReadDMAModeTree(controller);
        MergeDMAChannelSlots(controller);
    }
}

// Returns newly allocated options that the caller owns, or an empty list if the tree has no
// "Instance" parameter.
QList<DMAChannelOption *> FormConfiguration::ReadDMAChannelOptions(DMAControllerInfo *controller)
{
    QList<DMAChannelOption *> options;
    const RefParameter instance = ChipDatabaseReader::ParseRefParameters(controller->name, "Instance", controller->tree);
    if (instance.Name.isEmpty())
        return options;
    for (const PossibleValue &value : instance.PossibleValues) {
        auto *option = new DMAChannelOption;
        option->text = value.DisplayComment;
        option->value = value.Value;
        options.append(option);
    }
    return options;
}

// Walks alternating levels: operator, controller unit, operator, channel, operator, request
// condition. Units are appended to the existing mode tree, so the controller must be new or a
// second call would duplicate them. The result is the total number of units held.
int FormConfiguration::ReadDMAModeTree(DMAControllerInfo *controller)
{
    for (const XmlElementNode &a : qAsConst(controller->tree.children)) {
        if (a.tagName != "ModeLogicOperator")
            continue;
        for (const XmlElementNode &b : a.children) {
            if (b.tagName != "Mode")
                continue;
            DMAModeInfo mode;
            mode.name = b.attribute("Name");
            for (const XmlElementNode &c : b.children) {
                if (c.tagName != "ModeLogicOperator")
                    continue;
                // With several operators under one unit the last name stays, while the channels of
                // all of them are collected.
                mode.operatorName = c.attribute("Name");
                for (const XmlElementNode &d : c.children) {
                    if (d.tagName.isEmpty())
                        continue;   // text and comments
                    DMASubModeInfo channel;
                    channel.name = d.attribute("Name");
                    for (const XmlElementNode &e : d.children) {
                        if (e.tagName != "ModeLogicOperator")
                            continue;
                        channel.operatorName = e.attribute("Name");
                        for (const XmlElementNode &f : e.children) {
                            if (f.tagName.isEmpty())
                                continue;
                            DMAModeCondition condition;
                            condition.name = f.attribute("Name");
                            for (const XmlElementNode &g : f.children) {
                                if (g.tagName == "Semaphore") {
                                    condition.semaphores.append(g.text);
                                } else if (g.tagName == "Condition") {
                                    // Semaphores accumulate, but a later Condition element
                                    // replaces the diagnostic and expression of an earlier one.
                                    condition.diagnostic = g.attribute("Diagnostic");
                                    condition.expression = g.attribute("Expression");
                                }
                            }
                            channel.conditions.append(condition);
                        }
                    }
                    mode.subModes.append(channel);
                }
            }
            controller->modeTree.append(mode);
        }
    }
    return controller->modeTree.size();
}
