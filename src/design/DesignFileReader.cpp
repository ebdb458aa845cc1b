/*
 * Reads a design file in stages: the chip identity is extracted and checked against the catalogue,
 * then pins and pages are restored from the same path. ReadCheckedChipIdentity joins the first two
 * stages and reports a refusal to the user. ReadPinInfo supplies the pin records both to
 * EntriesThatDoNotFit, which only reports, and to RestorePinsFromDesign, which changes the pin
 * list. RestorePages runs the caller's loaders in a fixed order, with the peripherals sorted by a
 * table for the series. No parsed document is shared between the methods, as each one loads the
 * file again.
 */
#include "DesignFileReader.h"

#include "services/SafeFileName.h"
#include "services/MessageService.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"
#include "chipdb/XmlDocumentFile.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QFileInfo>

#include <algorithm>

namespace {

// Peripherals that must be restored before or after all others, by series.
struct RestoreLists {
    // The series that share this row, matched by their exact names; the first row that holds a
    // series is the one used.
    QStringList series;
    QStringList first;
    // Restored once all peripherals in none of the row's lists are done, in the order written
    // here.
    QStringList after;
    QStringList last;
};

const QList<RestoreLists> &RestoreListTable()
{
    static const QList<RestoreLists> table = {
        {{"VN48C610", "VN48C611", "VN48C615"}, {"SCFG", "EXINT"}, {"IRTMR", "SYSTEM"}, {}},
        {{"VN48C512", "VN48C516", "VN48C697", "VN48C618", "VN48V618", "VN48C620"},
         {"SCFG", "EXINT"}, {"IRTMR", "I2S1", "I2S2", "I2S3", "SYSTEM"}, {}},
        {{"VN48E033"}, {"SCFG", "EXINT"}, {"IRTMR", "I2S1", "I2S2", "SYSTEM"}, {}},
        {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570", "VN48C574", "VN48RX574"},
         {"DEBUG", "EXINT", "ADC2"}, {"SYSTEM", "ADC2"}, {}},
        {{"VN48C650", "VN48C652", "VN48C680", "VN48C681", "VN48C683"},
         {"EXINT"}, {"IRTMR", "I2S1", "I2S2", "I2S3", "I2S4", "SYSTEM"}, {}},
        {{"VN48D240", "VN48D244"},
         {"SCFG", "EXINT", "CMP1", "CMP2", "USART1", "USART2"},
         {"SYSTEM", "IRTMR", "I2S1", "I2S2", "OP1", "OP2", "OP3", "OP4"},
         {"ADC1", "ADC2"}},
    };
    return table;
}

RestoreLists ListsForSeries(const QString &series)
{
    for (const RestoreLists &lists : RestoreListTable()) {
        if (lists.series.contains(series))
            return lists;
    }
    // A series without a row gets empty lists, which leaves its peripherals in window order.
    return {};
}

// The highest assignment state accepted from a file. The fit report and the pin restore both use
// it, so a state reported as invalid is also one that the restore turns into 0.
const int MaxPinState = 3;

void ShowOpenError(QWidget *parent, const QString &text)
{
    MessageService::instance().error(parent, text);
}

bool SeriesKnown(const QString &series)
{
    for (const SerialInfo &serial : ChipDatabaseReader::ReadAllMcuNames()) {
        if (serial.Serial == series)
            return true;
    }
    return false;
}

bool DeviceKnown(const QString &series, const QString &device)
{
    for (const McuInfo &mcu : ChipDatabaseReader::ReadMcuList(series)) {
        if (mcu.Name == device)
            return true;
    }
    return false;
}

void Call(const PageLoader &load, const QString &path)
{
    // A page without a loader is skipped here, so RestorePages need not test each one.
    if (load)
        load(path);
}

// Whether the document holds more than `limit` elements; the walk stops at the first one over.
bool ElementCountOver(const QDomDocument &doc, int limit)
{
    // A preorder walk without recursion, so deep nesting cannot exhaust the call stack. Only
    // elements are counted, not text or comments: with a limit of 2, the third element ends the
    // walk with true.
    int count = 0;
    QDomNode node = doc.documentElement();
    while (!node.isNull()) {
        if (node.isElement() && ++count > limit)
            return true;
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        // At the end of a branch, climb until some ancestor has a next sibling. Past the last node
        // the climb goes beyond the document itself, the node becomes null and the outer loop
        // ends.
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
    return false;
}

void Call(const std::function<void()> &f)
{
    // Calling an empty std::function throws, so optional hooks such as the step callback go
    // through this test.
    if (f)
        f();
}

} // namespace

DesignChipIdentity DesignFileReader::ReadChipIdentity(const QString &path, FileProblem *problem)
{
    DesignChipIdentity chip;
    QDomDocument doc;
    FileProblem found;
    const QFileInfo file(path);
    // The size is tested before parsing, so an oversized file is never built into a document tree;
    // the element count can only be tested afterwards. A path that is no regular file passes this
    // test and is left to the load to judge.
    if (file.isFile() && file.size() > MaxDesignFileBytes)
        found = FileProblem::TooLarge;
    else if (LoadXmlDocument(path, &doc, &found) && ElementCountOver(doc, MaxDesignElements))
        found = FileProblem::TooLarge;
    else if (found.IsNone()) {
        // Series, device and package are taken exactly as written, while the version is trimmed.
        // The later catalogue checks compare for equality, so a stray space in one of the three
        // makes the chip unknown.
        const QDomElement info = FirstChildElementNamed(doc.documentElement(), QStringLiteral("MCUInfo"));
        chip.series = FirstChildElementNamed(info, QStringLiteral("MCUSerials")).text();
        chip.device = FirstChildElementNamed(info, QStringLiteral("MCUName")).text();
        chip.package = FirstChildElementNamed(info, QStringLiteral("MCUPackage")).text();
        chip.version = FirstChildElementNamed(
                           FirstChildElementNamed(doc.documentElement(), QStringLiteral("ForgeBoardVersion")),
                           QStringLiteral("Version"))
                           .text()
                           .trimmed();
        // The chip is read from the document element whatever its name; without it the file
        // is no design.
        if (info.isNull())
            found = FileProblem::NotDesignFile;
        else if (chip.series.isEmpty() || chip.device.isEmpty() || chip.package.isEmpty())
            found = FileProblem::NoChip;
    }
    if (problem)
        *problem = found;
    return chip;
}

QString DesignFileReader::ChipRefusal(const DesignChipIdentity &chip, const QString &path, const FileProblem &problem)
{
    // The order of the checks matters: empty fields are reported first, together with the reading
    // problem, and the name check comes before the lookups, so a series name unfit for a file name
    // never reaches ReadMcuList.
    if (chip.series.isEmpty() || chip.device.isEmpty() || chip.package.isEmpty())
        return problem.AfterMessage(tr("Open file error, can not get MCU information!"), path);
    // The series and device name the device description's folder and file.
    if (!IsSafeFileName(chip.series) || !IsSafeFileName(chip.device) || !SeriesKnown(chip.series)
        || !DeviceKnown(chip.series, chip.device))
        return tr("Open file error, MCU in file not supported.");
    if (!ChipDatabaseReader::ReadPackageList().contains(chip.package))
        return tr("Open file error, MCU package in file not supported.");
    return QString();
}

bool DesignFileReader::CheckDesignFile(const DesignChipIdentity &chip, QWidget *parent, const QString &path,
                                       const FileProblem &problem)
{
    // An empty refusal text is the sign of success, so every failing check in ChipRefusal has to
    // return a text that is not empty.
    const QString refusal = ChipRefusal(chip, path, problem);
    if (refusal.isEmpty())
        return true;
    ShowOpenError(parent, refusal);
    return false;
}

bool DesignFileReader::ReadCheckedChipIdentity(const QString &path, DesignChipIdentity *chip,
                                               QWidget *parent)
{
    FileProblem problem;
    const DesignChipIdentity read = ReadChipIdentity(path, &problem);
    // On refusal the user has already been told and `chip` is left untouched, so a caller may pass
    // the identity it currently holds.
    if (!CheckDesignFile(read, parent, path, problem))
        return false;
    if (chip)
        *chip = read;
    return true;
}

QStringList DesignFileReader::EntriesThatDoNotFit(const QString &path, const QList<MCUPinsBaseInfo> &pins,
                                                  const QStringList &pageElements)
{
    QStringList lines;
    auto pinNamed = [&pins](const QString &name) -> const MCUPinsBaseInfo * {
        for (const MCUPinsBaseInfo &pin : pins) {
            if (pin.PinName == name)
                return &pin;
        }
        return nullptr;
    };
    QDomDocument doc;
    // A file that cannot be loaded gives an empty list as well, so an empty result alone does not
    // prove that the file was read.
    if (!LoadXmlDocument(path, &doc))
        return lines;
    const QDomElement root = doc.documentElement();

    // Elements that belong to the design file itself and not to a page, so they are never reported
    // as unknown.
    static const QStringList frame = {"ForgeBoardVersion", "MCUInfo", "PINInfo", "ProjectInfomation"};
    QStringList unknown;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The last test lists a repeated unknown element only once.
        if (!frame.contains(e.tagName()) && !pageElements.contains(e.tagName()) && !unknown.contains(e.tagName()))
            unknown.append(e.tagName());
    }
    for (const QString &name : qAsConst(unknown))
        lines.append(tr("%1: the device has no such peripheral or page").arg(name));

    QList<PinInfoRecord> records;
    ReadPinInfo(path, &records);
    for (const PinInfoRecord &record : qAsConst(records)) {
        const MCUPinsBaseInfo *pin = pinNamed(record.pinname);
        if (!pin) {
            lines.append(tr("pin %1: the package has no such pin").arg(record.pinname));
            continue;
        }
        // One record can assign several signals, separated by spaces, and each is checked by
        // itself. Empty parts are skipped, so a pin with an empty signal name gets no line here.
        for (const QString &signal : record.signalname.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool offered = false;
            for (const PinFunctionInfo &function : pin->FunctionList)
                offered = offered || function.Func == signal;
            if (!offered)
                lines.append(tr("pin %1: it does not offer %2").arg(record.pinname, signal));
        }
        bool number = false;
        const int state = record.signaltype.toInt(&number, 10);
        // "3" passes, while "4", "-1", "x" and an empty text are each reported. This check is
        // independent of the signals, so one record can add several lines.
        if (!number || state < 0 || state > MaxPinState)
            lines.append(tr("pin %1: \"%2\" is no assignment state").arg(record.pinname, record.signaltype));
    }

    // Without a GPIO element this is a null element, whose search for a Signal child finds
    // nothing, so the loop does not run.
    const QDomElement gpio = FirstChildElementNamed(root, QStringLiteral("GPIO"));
    for (QDomElement signal = gpio.firstChildElement(QStringLiteral("Signal")); !signal.isNull();
         signal = signal.nextSiblingElement(QStringLiteral("Signal"))) {
        const QString pinName = signal.attribute(QStringLiteral("PinName"));
        if (!pinNamed(pinName))
            lines.append(tr("GPIO settings of pin %1: the package has no such pin").arg(pinName));
    }
    return lines;
}

bool DesignFileReader::ReadPinInfo(const QString &path, QList<PinInfoRecord> *records)
{
    QDomDocument doc;
    if (!LoadXmlDocument(path, &doc))
        return false;
    const QDomElement pinInfo = FirstChildElementNamed(doc.documentElement(), QStringLiteral("PINInfo"));
    // Every child element gives a record whatever its tag name. An attribute that is absent leaves
    // its field as PinInfoRecord initialises it.
    for (QDomElement sub = pinInfo.firstChildElement(); !sub.isNull(); sub = sub.nextSiblingElement()) {
        PinInfoRecord record;
        const QDomNamedNodeMap attributes = sub.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            if (attribute.name() == QLatin1String("pinname"))
                record.pinname = attribute.value();
            else if (attribute.name() == QLatin1String("signalname"))
                record.signalname = attribute.value();
            else if (attribute.name() == QLatin1String("signaltype"))
                record.signaltype = attribute.value();
        }
        if (records)
            records->append(record);
    }
    return true;
}

bool DesignFileReader::RestorePinsFromDesign(const QString &path, QList<MCUPinsBaseInfo> *pins)
{
    QList<PinInfoRecord> records;
    // The result is not checked: if the file cannot be read there are no records, and the pins
    // stay as they are.
    ReadPinInfo(path, &records);
    if (!pins)
        return true;

    // Matched as parts of the function name, so a longer name that contains one of these words
    // keeps its IOMode too.
    static const char *const keepIoMode[] = {"GPIO_Input", "GPIO_Output", "GPIO_Analog", "EVENTOUT"};
    for (const PinInfoRecord &record : qAsConst(records)) {
        auto pin = std::find_if(pins->begin(), pins->end(), [&record](const MCUPinsBaseInfo &p) {
            return p.PinName == record.pinname;
        });
        // A pin unknown to the package is skipped here without a message; EntriesThatDoNotFit is
        // what reports it.
        if (pin == pins->end())
            continue;
        const QStringList names = record.signalname.split(QLatin1Char(' '));
        // The pin view knows the states 0 to 3; anything else from a file counts as unassigned.
        bool number = false;
        int state = record.signaltype.toInt(&number, 10);
        if (!number || state < 0 || state > MaxPinState)
            state = 0;
        // All functions of a named pin are reset first, so the file's assignment replaces the old
        // one instead of adding to it. With signal names "A B" and type "2", functions A and B get
        // state 2 and the others 0. If two records name the same pin, the later one wins. Pins the
        // file does not name keep their states.
        for (PinFunctionInfo &function : pin->FunctionList) {
            function.State = 0;
            bool keep = false;
            for (const char *word : keepIoMode)
                keep = keep || function.Func.contains(QLatin1String(word));
            if (!keep)
                function.IOMode.clear();
            if (names.contains(function.Func))
                function.State = state;
        }
    }
    return true;
}

// Take instances IRTMR, USART1, EXINT, SCFG on VN48C610: the first list gives 3 and 2, the
// unlisted USART1 gives 1, and the after list gives 0, so the order is 3, 2, 1, 0.
QList<int> DesignFileReader::PeripheralRestoreOrder(const QString &series,
                                                    const QStringList &instanceNames)
{
    const RestoreLists lists = ListsForSeries(series);
    QList<int> order;
    auto byList = [&](const QStringList &names) {
        for (const QString &name : names) {
            // Listed names the device lacks are ignored, so one row can serve series with
            // different peripherals. A name found in two lists gives its index twice, as ADC2 does
            // for VN48C570, and its page is then restored twice.
            const int index = instanceNames.indexOf(name);
            if (index >= 0)
                order.append(index);
        }
    };
    byList(lists.first);
    for (int i = 0; i < instanceNames.size(); ++i) {
        const QString &name = instanceNames.at(i);
        if (!lists.first.contains(name) && !lists.after.contains(name) && !lists.last.contains(name))
            order.append(i);
    }
    byList(lists.after);
    byList(lists.last);
    return order;
}

void DesignFileReader::RestorePages(const QString &path, const QString &series,
                                    const DesignLoaders &loaders)
{
    // Runs once before the peripherals and once after the middleware, so the DMA loaders and the
    // conditions hook must cope with a second call for the same file. The conditions hook follows
    // the loaders, when every DMA page has read its element.
    auto restoreDma = [&]() {
        for (const PageLoader &load : loaders.dma)
            Call(load, path);
        Call(loaders.dmaConditions);
    };

    if (loaders.pins)
        loaders.pins(path);
    Call(loaders.step);

    Call(loaders.clock, path);
    Call(loaders.step);

    restoreDma();
    Call(loaders.step);

    // Built in the order of loaders.peripherals, so each index that PeripheralRestoreOrder returns
    // is valid in that list too.
    QStringList names;
    for (const NamedPageLoader &page : loaders.peripherals)
        names.append(page.instanceName);
    for (int index : PeripheralRestoreOrder(series, names)) {
        Call(loaders.peripherals.at(index).load, path);
        Call(loaders.step);
    }

    for (const PageLoader &load : loaders.middleware) {
        Call(load, path);
        Call(loaders.step);
    }

    restoreDma();
    Call(loaders.step);

    Call(loaders.nvic, path);
    Call(loaders.step);

    // The GPIO tables hook comes after the GPIO loader and shares its step; both run after the
    // pins, peripherals and middleware have been restored.
    Call(loaders.gpio, path);
    Call(loaders.gpioTables);
    Call(loaders.step);

    // The clock loader gets its second call here, after the other pages, so it has to accept being
    // run again on the same file.
    Call(loaders.clock, path);
    Call(loaders.step);

    // The project comes last and is not followed by a step call. The steps outside the peripheral
    // and middleware loops therefore number seven, which FurtherRestoreSteps has to match if a
    // stage is added or removed.
    Call(loaders.project, path);
}
