/*
 * Fills and refreshes the tables of the open design from the chip database. The device file comes
 * first and gives the pin model, the PID and the peripheral and middleware lists; the GPIO, NVIC
 * and DMA descriptions are then found through the versions in the peripheral list, so that order
 * has to hold. FinishInit follows with the reporting and the reading ahead. The tables hold owned
 * pointers, which the build methods free before refilling, while the retranslate and reset methods
 * change the existing records in place so that pointers to them stay valid.
 */
#include "DesignModel.h"

#include "DevicePinInfo.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/DescriptionFile.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/XmlDocumentFile.h"
#include "services/AppPaths.h"
#include "services/SafeFileName.h"

#include <QDomDocument>
#include <QRegExp>

#include <functional>

namespace {
// Re-chooses the display texts of a parameter; any flag but 0 and 1 leaves them.
void SwitchParameterTexts(RefParameter &parameter, const std::function<void(PossibleValue &)> &onValue = {})
{
    if (UiLanguageFlag != 0 && UiLanguageFlag != 1)
        return;
    const bool english = UiLanguageFlag == 0;
    parameter.DisplayComment = english ? parameter.Comment : parameter.CommentCH;
    parameter.DisplayGroup = english ? parameter.Group : parameter.GroupCH;
    for (PossibleValue &value : parameter.PossibleValues) {
        value.DisplayComment = english ? value.Comment : value.CommentCH;
        // Runs after DisplayComment is set, so the callback already sees the text in the new
        // language.
        if (onValue)
            onValue(value);
    }
}
} // namespace

DesignModel::DesignModel() = default;

DesignModel::~DesignModel()
{
    qDeleteAll(m_dmaControllers);
    qDeleteAll(m_pinList);
    qDeleteAll(m_nvicInterrupts);
    qDeleteAll(m_gpioPinTable);
    delete m_devicePinInfo;
}

// Pin model and pin list are swapped together, since the list was built from that model's pins.
// Swapping rather than copying the pointers leaves each object with exactly one owner, so neither
// destructor frees it twice.
void DesignModel::TakeDeviceRecords(DesignModel *other)
{
    m_series = other->m_series;
    m_mcuName = other->m_mcuName;
    m_mcuPackage = other->m_mcuPackage;
    m_mcuPid = other->m_mcuPid;
    m_deviceFilePath = other->m_deviceFilePath;
    // Qt lists are implicitly shared with an atomic reference count, so this copy is cheap and
    // `other` can go on reading its own list.
    m_peripheralList = other->m_peripheralList;
    m_middlewareList = other->m_middlewareList;
    std::swap(m_devicePinInfo, other->m_devicePinInfo);
    std::swap(m_pinList, other->m_pinList);
}

void DesignModel::TakeSystemTables(DesignModel *other)
{
    std::swap(m_gpioDescription, other->m_gpioDescription);
    std::swap(m_nvicDescription, other->m_nvicDescription);
    std::swap(m_dmaControllers, other->m_dmaControllers);
    std::swap(m_nvicInterrupts, other->m_nvicInterrupts);
    std::swap(m_gpioPinTable, other->m_gpioPinTable);
}

void DesignModel::Init(QString series, QString deviceName, QString package)
{
    InitRecords(series, deviceName, package);
    FinishInit();
}

void DesignModel::InitRecords(QString series, QString deviceName, QString package)
{
    // Must run first: the system tables look up their description versions in m_peripheralList and
    // their folder by m_series.
    InitDeviceRecords(series, deviceName, package);
    InitSystemTables();
}

void DesignModel::InitDeviceRecords(QString series, QString deviceName, QString package)
{
    m_series = series;
    m_mcuName = deviceName;
    m_mcuPackage = package;
    // Empty for a name that is no plain file name: nothing outside the database is read.
    m_deviceFilePath = AppPaths::deviceFile(series, deviceName);

    // One read of the device file for all of its records, into its element tree: far cheaper
    // than its document, and the records are the same.
    const XmlElementNode device = ChipDatabaseReader::DeviceTree(m_deviceFilePath);
    // The old pin model is freed and replaced at once, so a pointer to it taken before this call
    // is invalid afterwards.
    delete m_devicePinInfo;
    m_devicePinInfo = new DevicePinInfo(m_deviceFilePath, device);
    m_mcuPid = ChipDatabaseReader::ReadPid(device);
    ReadIPLists(device);
    // Comes after the new pin model is in place, because the list is made from its pinsList.
    BuildPinList();
}

void DesignModel::InitSystemTables()
{
    // Both descriptions are stored before the builders below, which read them. The NVIC one is
    // also kept for ResetInterruptDefaults, which parses it again later.
    m_gpioDescription = LoadSystemIPDescription("GPIO");
    m_nvicDescription = LoadSystemIPDescription("NVIC");
    LoadDMAControllers();

    BuildGpioPinTable(m_gpioDescription);
    BuildInterruptList();
    InitDMAControllers();
    BuildAllDMARequests();
}

void DesignModel::LoadDMAControllers()
{
    qDeleteAll(m_dmaControllers);
    // qDeleteAll frees the objects but leaves their pointers in the list; without clear() they
    // would dangle and be freed again next time.
    m_dmaControllers.clear();
    for (const QString &name : {QStringLiteral("DMA"), QStringLiteral("EDMA")}) {
        const XmlElementNode tree = LoadSystemIPDescription(name);
        // An empty root tag means no description was loaded for that name. No record is made then,
        // so the list may hold none, one or both controllers, with "DMA" ahead of "EDMA".
        if (tree.tagName.isEmpty())
            continue;
        auto *controller = new DMAControllerInfo;
        controller->name = name;
        controller->tree = tree;
        m_dmaControllers.append(controller);
    }
}

QList<MCUPinsBaseInfo> DesignModel::DesignPins() const
{
    return m_devicePinInfo ? m_devicePinInfo->pinsList : QList<MCUPinsBaseInfo>();
}

QList<PinConfigRecord> DesignModel::PinRecords() const
{
    QList<PinConfigRecord> records;
    for (const PinConfigRecord *pin : m_pinList) {
        if (!pin)
            continue;
        // The stored records carry no current signals or labels of their own, so each copy is
        // completed from the pin model at the moment of the call.
        records.append(WithPinModel(*pin, m_devicePinInfo));
    }
    return records;
}

PinConfigRecord DesignModel::WithPinModel(const PinConfigRecord &record, const DevicePinInfo *pinModel)
{
    PinConfigRecord copy = record;
    // Without a pin model a default PinAssignment overwrites the three fields, so old texts in the
    // record do not survive. Two signals "A" and "B" are joined as "A;B".
    const PinAssignment assigned = pinModel ? pinModel->AssignmentOfPin(record.packagePinName) : PinAssignment();
    copy.pinName = assigned.shownPinName;
    copy.signalName = assigned.signalNames.join(QLatin1Char(';'));
    copy.userLabel = assigned.userLabel;
    return copy;
}

void DesignModel::LoadIPLists()
{
    // Reads the file again from the stored path, so InitDeviceRecords or TakeDeviceRecords must
    // have set m_deviceFilePath before.
    LoadIPLists(ChipDatabaseReader::DeviceTree(m_deviceFilePath));
}

void DesignModel::LoadIPLists(const QDomDocument &device)
{
    ReadIPLists(device);
    FinishInit();
}

void DesignModel::LoadIPLists(const XmlElementNode &device)
{
    ReadIPLists(device);
    FinishInit();
}

void DesignModel::FinishInit(const std::function<void()> &first)
{
    DescriptionFile::ReportRefused(m_deviceFilePath, m_peripheralList + m_middlewareList, nullptr);
    // The pages' descriptions are read on another thread while the package view, the list and
    // the loading dialog are made here.
    QStringList pages;
    for (const IPListItem &entry : m_peripheralList + m_middlewareList)
        if (!entry.Version.isEmpty() && !IsSystemPeripheral(entry.InstanceName))
            pages.append(DescriptionFile::Path(m_series, entry.Name, entry.Version));
    XmlReadScope::ReadTreesAhead(pages, first);
}

// Defined in this source file, so it can be instantiated only here; the two LoadIPLists overloads
// and InitDeviceRecords cover the document and the element tree.
template <typename Device>
void DesignModel::ReadIPLists(const Device &device)
{
    m_peripheralList = ChipDatabaseReader::ReadIPList(device, "PeripheralsList");
    m_middlewareList = ChipDatabaseReader::ReadIPList(device, "MiddlewaresList");
}

bool DesignModel::IsSystemPeripheral(const QString &instanceName)
{
    // The whole name is compared, case included: "DMA" is a system peripheral, "DMA1" is not.
    return instanceName == QLatin1String("GPIO") || instanceName == QLatin1String("NVIC")
           || instanceName == QLatin1String("DMA") || instanceName == QLatin1String("EDMA");
}

XmlElementNode DesignModel::LoadSystemIPDescription(QString instanceName) const
{
    QString version;
    // The first entry whose InstanceName matches decides the version; later entries of the same
    // name are ignored.
    for (const IPListItem &entry : qAsConst(m_peripheralList))
        if (entry.InstanceName == instanceName) {
            version = entry.Version;
            break;
        }
    // A device that lists no entry of that name gives no version: the file is "<name>-.xml".
    if (version.isEmpty())
        return IsSafeFileName(m_series) && IsSafeFileName(instanceName)
                   ? ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir(m_series) + QLatin1Char('/') + instanceName
                                                    + QStringLiteral("-.xml"))
                   : XmlElementNode();
    return ChipDatabaseReader::LoadIPFile(DescriptionFile::Path(m_series, instanceName, version));
}

// Makes one record per GPIO_Pin child of the description. Its SpecificParameter children fill
// named fields and its PinSignal children are collected in file order; children of other kinds are
// passed over.
void DesignModel::BuildGpioPinTable(XmlElementNode tree)
{
    qDeleteAll(m_gpioPinTable);
    m_gpioPinTable.clear();
    for (const XmlElementNode &pinNode : qAsConst(tree.children)) {
        if (pinNode.tagName != "GPIO_Pin")
            continue;
        auto *record = new GpioPinDescription;
        record->Name = pinNode.attribute("Name");
        record->PortName = pinNode.attribute("PortName");
        for (const XmlElementNode &child : qAsConst(pinNode.children)) {
            if (child.tagName == "SpecificParameter" && !child.attributes.isEmpty()) {
                // The field is chosen by the value of the first attribute, whatever that attribute
                // is called. A value not listed below leaves target null and the element is
                // skipped.
                const QString field = child.attributes.first().value;
                QString *target = nullptr;
                if (field == "GPIO_x") target = &record->GPIO_x;
                else if (field == "GPIO_Pin") target = &record->GPIO_Pin;
                else if (field == "GPIO_PinSource") target = &record->GPIO_PinSource;
                else if (field == "EXINT_LINE_x") target = &record->EXINT_LINE_x;
                else if (field == "SCFG_GPIO_x") target = &record->SCFG_GPIO_x;
                else if (field == "SCFG_PINS_SOURCE_x") target = &record->SCFG_PINS_SOURCE_x;
                if (target) {
                    // Only the first child with a tag name supplies the text; nodes without one
                    // are stepped over.
                    for (const XmlElementNode &element : child.children)
                        if (!element.tagName.isEmpty()) {
                            *target = element.text;
                            break;
                        }
                }
            } else if (child.tagName == "PinSignal") {
                GpioPinSignal signal;
                if (!child.attributes.isEmpty() && child.attributes.first().name == "Name")
                    signal.name = child.attributes.first().value;
                // The value sits two levels down: the first tagged child must be a
                // SpecificParameter, and the first tagged child of that a PossibleValue. If either
                // differs, value keeps its default, but the signal is still appended with its
                // name.
                const XmlElementNode *first = nullptr;
                for (const XmlElementNode &element : child.children)
                    if (!element.tagName.isEmpty()) {
                        first = &element;
                        break;
                    }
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

void DesignModel::BuildPinList()
{
    qDeleteAll(m_pinList);
    m_pinList.clear();
    // With no pin model the list stays empty, as the old records were already freed above.
    if (!m_devicePinInfo)
        return;
    for (const MCUPinsBaseInfo &pin : qAsConst(m_devicePinInfo->pinsList)) {
        // A pin without functions has nothing to configure and gets no record, so m_pinList can be
        // shorter than pinsList and the two must not be matched by index.
        if (pin.FunctionList.isEmpty())
            continue;
        auto *record = new PinConfigRecord;
        record->pinNumber = pin.PinNum;
        record->packagePinName = pin.PinName;
        m_pinList.append(record);
    }
}

namespace {
// The groups of an "IRQn" value as the pattern below captures them (index 0 the whole match).
QStringList InterruptFieldsByPattern(const QString &value)
{
    // "X_IRQn,Y,Y:N,Y:2,Y:1,X_Handler,N" gives group 1 "X_IRQn", 2 "Y", 3 "Y", 4 "N", 5 "Y", 6
    // "2", 7 "Y", 8 "1", 9 "X_Handler", 10 ",N" and 11 "N". indexIn is not anchored, so text
    // around the match is tolerated.
    QRegExp pattern("(\\w+),(.+),(.+):(.+),(.+):(.+),(.+):([0-9]+),(\\w+)(,(\\w+))*");
    if (pattern.indexIn(value) < 0)
        return QStringList();
    return pattern.capturedTexts();
}

// The same groups read directly from a value of the plain shape every shipped description
// uses: "name,a,b:c,d:e,f:number,handler" and any ",word" after it, ASCII words, the other
// fields printable ASCII without "," or ":". For such a value the pattern has one way to
// match, this one; any other value goes to the pattern.
bool InterruptFieldsOfPlainValue(const QString &value, QStringList *fields)
{
    const QChar *const begin = value.constData();
    const QChar *const end = begin + value.size();
    const QChar *p = begin;
    // Narrower than \w in QRegExp, which also takes letters outside ASCII; a value with such
    // letters fails here and is left to the pattern.
    auto isWord = [](ushort c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    auto isDigit = [](ushort c) { return c >= '0' && c <= '9'; };
    auto isOther = [](ushort c) { return c >= 0x20 && c < 0x7f && c != ',' && c != ':'; };
    // A field of at least one character of the kind, then `separator`.
    auto field = [&](auto kind, char separator, QStringRef *out) {
        // On success p moves past the separator, ready for the next field. On failure p is of no
        // further use, as the function then returns false before touching `fields`.
        const QChar *const from = p;
        while (p < end && kind(p->unicode()))
            ++p;
        if (p == from || p == end || p->unicode() != ushort(separator))
            return false;
        *out = value.midRef(int(from - begin), int(p - from));
        ++p;
        return true;
    };
    // Indexed like the pattern's captures. Without a trailing word, 10 and 11 stay null and become
    // empty strings, so both ways return twelve entries.
    QStringRef groups[12];
    if (!field(isWord, ',', &groups[1]) || !field(isOther, ',', &groups[2]) || !field(isOther, ':', &groups[3])
        || !field(isOther, ',', &groups[4]) || !field(isOther, ':', &groups[5]) || !field(isOther, ',', &groups[6])
        || !field(isOther, ':', &groups[7]) || !field(isDigit, ',', &groups[8]))
        return false;
    // Unlike `field`, this asks for no separator, because the handler or a later word may end the
    // value.
    auto word = [&](QStringRef *out) {
        const QChar *const from = p;
        while (p < end && isWord(p->unicode()))
            ++p;
        *out = value.midRef(int(from - begin), int(p - from));
        return p > from;
    };
    if (!word(&groups[9]))
        return false;
    // Every ",word" after the handler; the groups hold the last.
    while (p < end) {
        const QChar *const comma = p++;
        // A trailing comma has no word after it, so such a value falls back to the pattern.
        if (comma->unicode() != ',' || !word(&groups[11]))
            return false;
        groups[10] = value.midRef(int(comma - begin), int(p - comma));
    }
    groups[0] = value.midRef(0);
    fields->clear();
    fields->reserve(12);
    for (const QStringRef &group : groups)
        fields->append(group.toString());
    return true;
}
} // namespace

// The record is written only once the value has been split, so it is unchanged when false is
// returned. Display texts come from the PossibleValue, flags and numbers from the groups.
bool DesignModel::ParseInterruptValue(const PossibleValue &value, NvicInterruptInfo *record)
{
    QStringList groups;
    if (!InterruptFieldsOfPlainValue(value.Value, &groups))
        groups = InterruptFieldsByPattern(value.Value);
    if (groups.isEmpty())
        return false;
    // Accepts "y" as well as "Y"; anything else is false, including the empty text of a missing
    // optional word.
    auto flag = [&](int group) { return groups.value(group).toUpper() == "Y"; };
    auto number = [&](int group) {
        bool ok = false;
        const int n = groups.value(group).toInt(&ok, 10);
        // Text that is not a number, or one too large for int, counts as 0. Group 6 can be
        // arbitrary text, so this does not only concern overflow.
        return ok ? n : 0;
    };
    record->displayName = value.DisplayComment;
    record->name = value.Comment;
    record->nameCH = value.CommentCH;
    record->displayDescription = value.DisplayDiagnostic;
    record->description = value.Diagnostic;
    record->descriptionCH = value.DiagnosticCH;
    record->irqName = groups.value(1).trimmed();
    record->handlerName = groups.value(9).trimmed();
    record->owners = value.Condition.split(';');
    record->available = flag(2);
    record->keepHandler = flag(11);
    record->enableEditable = flag(3);
    record->enabled = flag(4);
    record->preemptionEditable = flag(5);
    // The default and the current priority start out equal; for the groups "2" and "1" preemption
    // begins at 2 and sub at 1.
    record->preemptionDefault = record->preemptionPriority = number(6);
    record->subEditable = flag(7);
    record->subDefault = record->subPriority = number(8);
    return true;
}

void DesignModel::BuildInterruptList()
{
    qDeleteAll(m_nvicInterrupts);
    m_nvicInterrupts.clear();
    const QList<RefParameter> params = ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "IRQn", m_nvicDescription);
    // The table was emptied before this check, so a description without "IRQn" leaves no
    // interrupts rather than those of the previous device.
    if (params.isEmpty())
        return;
    for (const PossibleValue &value : params.first().PossibleValues) {
        auto *record = new NvicInterruptInfo;
        // On a match the list takes ownership; a value that does not parse is freed here and
        // leaves no gap in the table.
        if (ParseInterruptValue(value, record))
            m_nvicInterrupts.append(record);
        else
            delete record;
    }
}

void DesignModel::ResetInterruptDefaults()
{
    const QList<RefParameter> params = ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "IRQn", m_nvicDescription);
    // Unlike BuildInterruptList, this leaves the existing records as they are when the description
    // has no "IRQn".
    if (params.isEmpty())
        return;
    QList<NvicInterruptInfo> defaults;
    for (const PossibleValue &value : params.first().PossibleValues) {
        NvicInterruptInfo record;
        if (ParseInterruptValue(value, &record))
            defaults.append(record);
    }
    for (NvicInterruptInfo *record : qAsConst(m_nvicInterrupts)) {
        for (const NvicInterruptInfo &fallback : qAsConst(defaults)) {
            // Matched by name, which comes from Comment and does not follow the interface language
            // as displayName does. The first default of that name is used, and a record without
            // one keeps its state.
            if (fallback.name != record->name)
                continue;
            // Flags and numbers of the default; the texts and related names stay the record's.
            NvicInterruptInfo reset = fallback;
            reset.displayName = record->displayName;
            reset.name = record->name;
            reset.nameCH = record->nameCH;
            reset.displayDescription = record->displayDescription;
            reset.description = record->description;
            reset.descriptionCH = record->descriptionCH;
            reset.irqName = record->irqName;
            reset.handlerName = record->handlerName;
            reset.owners = record->owners;
            *record = reset;
            break;
        }
    }
}

void DesignModel::RetranslateDMARequests()
{
    for (DMAControllerInfo *controller : qAsConst(m_dmaControllers))
        for (DMARequest *request : qAsConst(controller->requests))
            for (RefParameter &parameter : request->parameters) {
                if (parameter.Name != "Instance") {
                    SwitchParameterTexts(parameter);
                    continue;
                }
                // channelName is a copy of the chosen channel's display text, so it has to be
                // renewed along with the values. The value equal to channelValue supplies it; if
                // none matches, the old name stays.
                SwitchParameterTexts(parameter, [request](PossibleValue &value) {
                    if (value.Value == request->channelValue)
                        request->channelName = value.DisplayComment;
                });
            }
}

void DesignModel::RetranslateDMAChannels()
{
    for (DMAControllerInfo *controller : qAsConst(m_dmaControllers)) {
        // The options are read again only for their texts. These are copied into the existing
        // objects, so pointers to those objects survive the language change.
        const QList<DMAChannel *> fresh = ReadDMAChannelOptions(controller);
        // Pairs the options by position, which relies on both reads giving the same order. The
        // shorter list sets the limit: 8 fresh and 6 existing options update 6.
        for (int i = 0; i < fresh.size() && i < controller->channelOptions.size(); ++i)
            controller->channelOptions[i]->displayName = fresh.at(i)->displayName;
        // The freshly read options belong to this method and were needed only for their names.
        qDeleteAll(fresh);
    }
}

void DesignModel::RetranslatePinParameters()
{
    for (PinConfigRecord *pin : qAsConst(m_pinList))
        for (RefParameter &parameter : pin->gpioParameters)
            SwitchParameterTexts(parameter);
}

void DesignModel::RetranslateInterrupts()
{
    for (NvicInterruptInfo *info : qAsConst(m_nvicInterrupts)) {
        // Both languages are already in the record, so the description is not parsed again. A flag
        // other than 0 or 1 leaves the shown texts alone.
        if (UiLanguageFlag == 0) {
            info->displayName = info->name;
            info->displayDescription = info->description;
        } else if (UiLanguageFlag == 1) {
            info->displayName = info->nameCH;
            info->displayDescription = info->descriptionCH;
        }
    }
}
