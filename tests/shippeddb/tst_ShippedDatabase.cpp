/*
 * Cross-checks the shipped chip catalogue, device files and descriptions, and fails where two
 * sources of one fact disagree: catalogue and device file, pin functions and signal groups, modes
 * and parameter definitions, interrupt records and handler source. The language flag and the
 * temporary program folder are set once, before the data slots read the catalogue to build their
 * rows. devices() takes one device file per row and descriptions() one pair of description file
 * and instance. systemDescriptions() loops over the series itself and covers the GPIO, NVIC, DMA
 * and EDMA descriptions, which descriptions() leaves after its vocabulary check. The expected
 * values that cannot be derived from the data stand in fixed tables, so new data can call for a
 * new table entry.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "codegen/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegExp>
#include <QSet>
#include <QTest>

// Loads every device and every description of the shipped chip database through the readers
// and checks that each is complete and that no element or attribute is one the readers skip.
namespace {

// A catalogue device together with its series name, which the folder paths are built from, and the
// path of its own device file.
struct Device {
    QString series;
    McuInfo mcu;
    QString path;
};

QList<Device> AllDevices()
{
    // The catalogue is read anew on each call, so the program folder must already be set up. That
    // holds in the data slots too, because Qt Test runs initTestCase before them.
    QList<Device> out;
    for (const SerialInfo &series : ChipDatabaseReader::ReadAllMcuNames())
        for (const McuInfo &mcu : series.McuList)
            out.append({series.Serial, mcu, AppPaths::seriesDir(series.Serial) + "/" + mcu.Name + ".xml"});
    return out;
}

// An entry with Name USART and Version V1 gives USART-V1.xml in the peripherals folder of the
// series. Peripheral and middleware entries share this scheme.
QString DescriptionPath(const QString &series, const IPListItem &ip)
{
    return AppPaths::peripheralsDir(series) + "/" + ip.Name + "-" + ip.Version + ".xml";
}

// Flash size code in bits 6 to 10, SRAM size code in bits 16 to 19; an unlisted code is 0 KB.
int PidFlashKb(quint32 pid)
{
    // The position in the table is the code, so entries must not be sorted or merged; 192 stands
    // at both 8 and 18. A PID with 0x240 in its low bits gives 0x240 >> 6 = 9, hence 256 KB. Codes
    // 23 to 31 are past the end and give 0.
    static const int kb[] = {16, 24, 32, 48, 64, 72, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048,
                             4096, 5120, 192, 960, 1984, 4032, 448};
    const quint32 code = (pid >> 6) & 31;
    return code < sizeof(kb) / sizeof(kb[0]) ? kb[code] : 0;
}

int PidSramKb(quint32 pid)
{
    // Ordered by code as well, not by size: code 8 is 512 KB, code 9 is 20 KB and code 10 is 48
    // KB. Codes 11 to 15 give 0, which then fails the comparison with the catalogue's SRAM text.
    static const int kb[] = {4, 8, 16, 32, 64, 96, 128, 256, 512, 20, 48};
    const quint32 code = (pid >> 16) & 15;
    return code < sizeof(kb) / sizeof(kb[0]) ? kb[code] : 0;
}

// Whether a pin function (or a group's IP name followed by "_") belongs to an instance of the
// device. External interrupt lines, the infrared output and the external memory pins shared by
// the memory banks are not named after their instance.
bool Owned(const QString &signal, const QSet<QString> &instances)
{
    // The whole name must match, so EXINT5 takes this path, while a group's "EXINT_" goes on to
    // the prefix test below.
    if (QRegExp("EXINT\\d+").exactMatch(signal))
        return instances.contains("EXINT");
    if (signal == "IR_OUT")
        return instances.contains("IRTMR");
    // The underscore belongs to the prefix: with USART1 as the one instance, USART1_TX is owned
    // and USART10_TX is not. An XMC_ signal is owned as soon as some instance name contains XMC,
    // whatever bank that instance stands for.
    for (const QString &instance : instances)
        if (signal.startsWith(signal.startsWith("XMC_") && instance.contains("XMC") ? "XMC_" : instance + "_"))
            return true;
    return false;
}

// These descriptions are not held to the mode and parameter rules of descriptions(). devices()
// also demands that their file name part equals the instance name, since they are looked up by
// instance.
bool IsSystemInstance(const QString &instance)
{
    return instance == "GPIO" || instance == "NVIC" || instance == "DMA" || instance == "EDMA";
}

// Every element the readers (and the design initialisation) consume, with the attributes they read.
const QHash<QString, QSet<QString>> &Vocabulary()
{
    // An empty set means that the element may appear but may carry no attribute. The table is a
    // function-local static returned by reference, so the find() and end() iterators that
    // CollectUnknown() gets from two separate calls belong to the same hash and may be compared.
    static const QHash<QString, QSet<QString>> v = {
        {"ModeLogicOperator", {"Name"}},
        {"Mode", {"Name", "UserName", "UserNameCH", "RemoveCondition"}},
        {"SubMode", {"Name", "UserName", "UserNameCH", "RemoveCondition"}},
        {"SignalLogicalOp", {"Name"}},
        {"Signal", {"Name", "IOMode"}},
        {"Condition", {"Expression", "Diagnostic", "DiagnosticCH", "AndFlag"}},
        {"Annotation", {"Note", "NoteCH"}},
        {"Semaphore", {}},
        {"RefSignal", {"Name", "IOMode", "Virtual"}},
        {"RefMode", {"Name", "Comment", "Group", "GroupCH", "BaseMode", "HalMode", "Abstract"}},
        {"ConfigForMode", {}},
        {"Parameter", {"Name", "Comment", "DefaultValue"}},
        {"RefParameter", {"Name", "Comment", "CommentCH", "Group", "GroupCH", "Type", "DefaultValue", "Unit",
                          "Max", "Min", "Mode", "Visible", "Enable", "Reload", "Relevant", "TabName",
                          "TabNameCH"}},
        {"Description", {}},
        {"PossibleValue", {"Comment", "CommentCH", "Value", "Action", "Semaphore", "Condition", "AndFlag",
                           "Diagnostic", "DiagnosticCH"}},
        {"GPIO_Pin", {"Name", "PortName"}},
        {"SpecificParameter", {"Name"}},
        {"PinSignal", {"Name"}},
        {"Channel", {"Name"}},
        {"Request", {"Name"}},
    };
    return v;
}

// Checks the children of a node, not the node itself, so the caller has to check the root.
// Problems are gathered instead of failing at the first one, which lets a single run list
// everything unknown in a file.
void CollectUnknown(const XmlElementNode &node, const QString &where, QStringList &problems)
{
    for (const XmlElementNode &child : node.children) {
        if (child.isEmpty())
            continue; // comments
        auto it = Vocabulary().find(child.tagName);
        if (it == Vocabulary().end()) {
            problems << where + ": element " + child.tagName + " in " + node.tagName;
            // An unknown element is reported once; its attributes and children are passed over, as
            // they would only repeat the same finding.
            continue;
        }
        for (const XmlAttribute &a : child.attributes)
            if (!it->contains(a.name))
                problems << where + ": attribute " + a.name + " of " + child.tagName;
        CollectUnknown(child, where, problems);
    }
}

// Turns the list into a set for the membership tests in descriptions(); signals that share a name
// fall together.
QSet<QString> Names(const QList<ModeSignal> &signalList)
{
    QSet<QString> out;
    for (const ModeSignal &s : signalList)
        out.insert(s.Name);
    return out;
}

} // namespace

// Each slot with a partner ending in _data runs once for every row that partner adds, so a failure
// names the device or instance at fault. A failed QVERIFY or QCOMPARE returns from the slot, and
// the checks after it rely on that, for example before calling first() or at().
class TestShippedDatabase : public QObject
{
    Q_OBJECT
    TempProgramDir *m_dir = nullptr;
    // Holds the language flag found at the start, because the flag is shared with whatever else
    // runs in the process; cleanupTestCase() puts it back.
    int m_savedLanguage = 1;

private slots:
    void initTestCase()
    {
        // The flag has to be saved before it is overwritten. The catalogue check comes last, so
        // that a missing database shows up here and not as empty row lists later.
        m_savedLanguage = UiLanguageFlag;
        SetUiLanguageFlag(0);
        m_dir = new TempProgramDir(TempProgramDir::WithShippedDatabase);
        QVERIFY(QFileInfo::exists(AppPaths::catalogueFile()));
    }
    void cleanupTestCase()
    {
        delete m_dir;
        SetUiLanguageFlag(m_savedLanguage);
    }

    // The parameters whose rows explain themselves when hovered carry a note in both languages.
    void parametersCarryTheirNotes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("USART baud rate") << "USART-V1.xml" << "USART1" << "BaudRate";
        QTest::newRow("SPI clock division") << "SPI-V1.xml" << "SPI1" << "ClkDivision";
        QTest::newRow("timer period") << "TMR1-V1.xml" << "TMR1" << "Period";
        QTest::newRow("SYSTEM delay mode") << "SYSTEM-V1.xml" << "SYSTEM" << "Delay_Mode";
    }
    void parametersCarryTheirNotes()
    {
        QFETCH(QString, file);
        QFETCH(QString, instance);
        QFETCH(QString, parameter);
        const XmlElementNode tree =
            ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir("VN48C536E") + "/" + file);
        // The instance is passed along with the parameter name, so each row must pair an instance
        // with the description file that serves it. Comparing the name first separates a parameter
        // that was not found from one that has no note.
        const RefParameter param = ChipDatabaseReader::ParseRefParameters(instance, parameter, tree);
        QCOMPARE(param.Name, parameter);
        QVERIFY(!param.Note.isEmpty());
        QVERIFY(!param.NoteCH.isEmpty());
    }

    void catalogueListsDevicesThatHaveFilesAndHelpPages()
    {
        const QList<ProductLineInfo> lines = ChipDatabaseReader::ReadProductLines();
        QVERIFY(!lines.isEmpty());
        // Each emptiness check guards the first() call in the line after it, so these three must
        // stay in this order.
        QVERIFY(!lines.first().SerialList.isEmpty());
        QVERIFY(!lines.first().SerialList.first().McuList.isEmpty()); // the start page shows it first
        const QStringList packages = ChipDatabaseReader::ReadPackageList();
        // Counts a series once for each product line that lists it; the total is compared below
        // with the number of series in the flat name list.
        int seriesCount = 0;
        for (const ProductLineInfo &line : lines) {
            QVERIFY(!line.InfoEN.isEmpty() && !line.InfoCH.isEmpty());
            for (const SerialInfo &series : line.SerialList) {
                ++seriesCount;
                // The series name must map to a known chip kind, because the device test compares
                // that kind with the PID and the interrupt source is found through it.
                QVERIFY2(ChipKindFromSeries(series.Serial) != CHIP_UNKNOWN, qPrintable(series.Serial));
                // A series without devices would let the start page build a design for no device.
                QVERIFY2(!series.McuList.isEmpty(), qPrintable(series.Serial + " lists no device"));
                for (const char *suffix : {"_Info_EN.htm", "_Info_CH.htm"})
                    QVERIFY(QFileInfo::exists(AppPaths::seriesDir(series.Serial) + "/" + series.Serial + suffix));
                for (const McuInfo &mcu : series.McuList) {
                    // The catalogue's package text includes the pin count and must appear in this
                    // exact form in the package list.
                    QVERIFY2(packages.contains(mcu.Package), qPrintable(mcu.Name));
                    QVERIFY(!mcu.Flash.isEmpty() && !mcu.SRAM.isEmpty() && !mcu.Core.isEmpty());
                    QVERIFY2(QFileInfo::exists(AppPaths::seriesDir(series.Serial) + "/" + mcu.Name + ".xml"),
                             qPrintable(mcu.Name));
                }
            }
        }
        // Every series is also reachable by the name list the design check uses.
        QCOMPARE(ChipDatabaseReader::ReadAllMcuNames().size(), seriesCount);
        QVERIFY(AllDevices().size() >= 2);
    }

    void devices_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("name");
        // One row per device, named after it. Only strings are passed on, so devices() looks the
        // catalogue entry up again by name.
        for (const Device &d : AllDevices())
            QTest::newRow(qPrintable(d.mcu.Name)) << d.series << d.mcu.Name;
    }
    void devices()
    {
        QFETCH(QString, series);
        QFETCH(QString, name);
        const QString path = AppPaths::seriesDir(series) + "/" + name + ".xml";
        // Stays default-constructed when the series does not list the name. The package comparison
        // below then fails, because its left side holds at least the digits of the pin count.
        McuInfo mcu;
        for (const McuInfo &m : ChipDatabaseReader::ReadMcuList(series))
            if (m.Name == name)
                mcu = m;

        QCOMPARE(ChipDatabaseReader::ReadMcuName(path), name);
        const int pins = ChipDatabaseReader::ReadPinNums(path);
        // The device file keeps package and pin count apart while the catalogue joins them: LQFP
        // and 64 must read LQFP64.
        QCOMPARE(ChipDatabaseReader::ReadPackage(path) + QString::number(pins), mcu.Package);
        // The pins sit on four sides, with x pins on two of them and y pins on the other two: 16
        // and 16 give 2 * 32 = 64.
        QCOMPARE(2 * (ChipDatabaseReader::ReadXPinNum(path) + ChipDatabaseReader::ReadYPinNum(path)), pins);

        // The PID's size codes, read as the project writers read them, give the catalogue's sizes.
        const quint32 pid = ChipDatabaseReader::ReadPid(path);
        // The comparison is on text, so the catalogue must write sizes as a number, one space and
        // KB. A code outside the table yields "0 KB" and fails here.
        QCOMPARE(QString("%1 KB").arg(PidFlashKb(pid)), mcu.Flash);
        QCOMPARE(QString("%1 KB").arg(PidSramKb(pid)), mcu.SRAM);
        // The top four bits must be 7 and the next eight the numeric chip kind. Together with the
        // SRAM code below them this makes the order of the ChipKind values part of the data
        // format, so renumbering that enum breaks this line.
        QCOMPARE(int(pid >> 28), 7);
        QCOMPARE(int((pid >> 20) & 0xFF), int(ChipKindFromSeries(series)));

        const QList<MCUPinsBaseInfo> pinList = ChipDatabaseReader::ReadPinsList(path);
        QCOMPARE(pinList.size(), pins);
        // Functions by pin name, filled only for pins that offer some. Pins of the same name share
        // one entry.
        QHash<QString, QStringList> offered;
        int withSignals = 0;
        for (int i = 0; i < pinList.size(); ++i) {
            const MCUPinsBaseInfo &pin = pinList.at(i);
            // The list must be complete and in order, with pin 1 at index 0, so that a position
            // can stand for a pin number.
            QCOMPARE(pin.PinNum, i + 1);
            QVERIFY(pin.NotRemapped);
            QVERIFY(!pin.PinType.isEmpty() && !pin.GPIOStructure.isEmpty());
            // Holds in both directions: a fixed pin offers no function, and a pin that is not
            // fixed offers at least one.
            QCOMPARE(pin.FunctionList.isEmpty(), pin.PinFixed);
            for (const PinFunctionInfo &f : pin.FunctionList) {
                QVERIFY(!f.Func.isEmpty());
                QCOMPARE(f.InPin, pin.PinName);
                offered[pin.PinName] << f.Func;
            }
            if (pin.FunctionList.size() > 3) // beyond the three GPIO functions
                ++withSignals;
        }
        // Guards against a file whose pins carry little more than GPIO functions. The division is
        // an integer one: with 64 pins the limit is 21, so at least 22 pins must have more than
        // three functions.
        QVERIFY(withSignals > pins / 3);

        const QList<IPListItem> ips = ChipDatabaseReader::ReadIPList(path, "PeripheralsList");
        QSet<QString> instances;
        for (const IPListItem &ip : ips) {
            instances.insert(ip.InstanceName);
            QVERIFY2(!ip.Name.isEmpty() && !ip.GroupName.isEmpty() && !ip.Version.isEmpty()
                         && !ip.About.isEmpty() && !ip.AboutCH.isEmpty(),
                     qPrintable(ip.InstanceName));
            // Both parts go into a file name, so path separators, spaces and other special
            // characters are ruled out. That neither part is empty was checked just before.
            QVERIFY2(QRegExp("[A-Za-z0-9_.-]+").exactMatch(ip.Name + ip.Version), qPrintable(ip.InstanceName));
            QVERIFY2(!ChipDatabaseReader::LoadIPFile(DescriptionPath(series, ip)).isEmpty(),
                     qPrintable(DescriptionPath(series, ip)));
            if (IsSystemInstance(ip.InstanceName))
                QCOMPARE(ip.Name, ip.InstanceName); // the design initialisation loads them by instance
        }
        // Instances every device must list, whatever its series; the per-series checks below load
        // the GPIO, NVIC and DMA descriptions without asking whether they are there.
        for (const char *system : {"GPIO", "NVIC", "DMA", "CRM", "SYSTEM", "DEBUG"})
            QVERIFY2(instances.contains(system), system);
        // The middlewares each read their description; each series offers those its middleware
        // pages evaluate (the OTG series a host too, lwIP where the series has an EMAC).
        QStringList middlewares;
        for (const IPListItem &ip : ChipDatabaseReader::ReadIPList(path, "MiddlewaresList")) {
            middlewares << ip.InstanceName;
            QVERIFY2(!ChipDatabaseReader::LoadIPFile(DescriptionPath(series, ip)).isEmpty(),
                     qPrintable(DescriptionPath(series, ip)));
        }
        // A new series needs a row here. The names must stand in the order of the device file's
        // list, since comparing two string lists also compares their order.
        static const QHash<QString, QStringList> offeredBySeries = {
            {"VN48C536E", {"FREERTOS", "USB_DEVICE"}}, {"VN48C539", {"FREERTOS", "USB_DEVICE", "LWIP"}},
            {"VN48V536E", {"FREERTOS", "USB_DEVICE", "LWIP"}}, {"VN48C570", {"FREERTOS", "USB_DEVICE"}},
            {"VN48C574", {"FREERTOS", "USB_DEVICE", "USB_HOST"}}, {"VN48C610", {"FREERTOS"}},
            {"VN48E033", {"FREERTOS"}}, {"VN48RX574", {"FREERTOS", "USB_DEVICE", "USB_HOST"}},
            {"VN48C620", {"FREERTOS", "USB_DEVICE", "USB_HOST"}},
            {"VN48C611", {"FREERTOS"}}, {"VN48C615", {"FREERTOS"}},
            {"VN48D240", {"FREERTOS"}}, {"VN48D244", {"FREERTOS"}},
            {"VN48C512", {"FREERTOS", "USB_DEVICE", "USB_HOST"}}, {"VN48C516", {"FREERTOS", "USB_DEVICE", "USB_HOST"}},
            {"VN48C697", {"FREERTOS", "USB_DEVICE", "USB_HOST"}}, {"VN48C618", {"FREERTOS", "USB_DEVICE", "USB_HOST"}},
            {"VN48V618", {"FREERTOS", "USB_DEVICE", "USB_HOST"}}, {"VN48C650", {"FREERTOS", "USB_DEVICE", "USB_HOST"}},
            {"VN48C652", {"FREERTOS", "USB_DEVICE", "USB_HOST", "LWIP"}}, {"VN48C680", {"FREERTOS", "USB_DEVICE", "USB_HOST"}},
            {"VN48C681", {"FREERTOS", "USB_DEVICE", "USB_HOST"}},
            {"VN48C683", {"FREERTOS", "USB_DEVICE", "USB_HOST", "LWIP"}}};
        // Without this check an unlisted series would get an empty list from value(), and the
        // failure would look like wrong middlewares instead of a missing row.
        QVERIFY2(offeredBySeries.contains(series), qPrintable(series));
        const QStringList middlewaresOffered = offeredBySeries.value(series);
        // The table is per series but the list is per device, so all devices of a series must
        // offer the same middlewares.
        QCOMPARE(middlewares, middlewaresOffered);
        // lwIP needs the Ethernet MAC: a series lists its page exactly when it has an EMAC instance.
        QCOMPARE(middlewares.contains("LWIP"), instances.contains("EMAC"));
        if (series == "VN48C536E")
            QVERIFY2(!middlewares.contains("LWIP"), qPrintable(mcu.Name));

        // Every group signal lands on a pin that offers it, and every group belongs to an instance.
        // A series without groups places each signal on its own, by the multiplexer number the GPIO
        // description gives each function of a pin.
        const QList<PinSignalGroup> groups = ChipDatabaseReader::ReadPinsSignalsGroup(path);
        for (const PinSignalGroup &g : groups) {
            // The underscore is added because Owned() looks for an instance name followed by one;
            // a bare USART1 would not match.
            QVERIFY2(Owned(g.IPName + "_", instances), qPrintable(g.IPName));
            QVERIFY(!g.SignalList.isEmpty());
            // Group number 0 and an empty GMUX go together: a numbered group must name its
            // multiplexer setting, and an unnumbered one must not.
            QCOMPARE(g.GMUX.isEmpty(), g.GroupNum == 0);
            // value() returns an empty list for a pin that does not exist or offers nothing, so a
            // wrong pin name fails here like a wrong signal does.
            for (const GroupSignal &s : g.SignalList)
                QVERIFY2(offered.value(s.PinName).contains(s.SignalName),
                         qPrintable(g.IPName + " " + s.SignalName + " on " + s.PinName));
        }
        // Keys of the form "pin signal", such as "PA9 USART1_TX", taken from the GPIO description.
        // The set stays empty when the device has groups.
        QSet<QString> multiplexed;
        if (groups.isEmpty()) {
            const XmlElementNode gpio = ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir(series) + "/GPIO-V1.xml");
            for (const XmlElementNode &pin : gpio.children)
                for (const XmlElementNode &signal : pin.children)
                    if (signal.tagName == "PinSignal")
                        multiplexed.insert(pin.attribute("Name") + " " + signal.attribute("Name"));
            QVERIFY(!multiplexed.isEmpty());
        }
        // Every peripheral signal a pin offers belongs to an instance of the device, and can be
        // put on the pin: by its group, or by its multiplexer number.
        int placeable = 0;
        for (auto it = offered.cbegin(); it != offered.cend(); ++it)
            for (const QString &f : it.value()) {
                // The plain GPIO functions belong to the pin itself and not to a peripheral
                // instance.
                if (f.startsWith("GPIO_"))
                    continue;
                QVERIFY2(Owned(f, instances), qPrintable(it.key() + " " + f));
                // Adds 1 when the GPIO description lists this signal for this pin, otherwise 0.
                placeable += multiplexed.contains(it.key() + " " + f);
            }
        // With groups the multiplexer set is empty, the count is 0 and both sides are false.
        // Without groups at least one offered signal must have been found in the GPIO description,
        // or the names in the two files do not fit together.
        QVERIFY(groups.isEmpty() == (placeable > 0));
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("instance");
        // Devices of a series share description files, so a pair of path and instance is tested
        // once. The instance is part of the key because the parsers take it as input: USART1 and
        // USART2 on one file make two rows, while USART1 on a second device of the series adds
        // none.
        QSet<QString> seen;
        for (const Device &d : AllDevices())
            for (const IPListItem &ip : ChipDatabaseReader::ReadIPList(d.path, "PeripheralsList")) {
                const QString path = DescriptionPath(d.series, ip);
                if (seen.contains(path + ip.InstanceName))
                    continue;
                seen.insert(path + ip.InstanceName);
                QTest::newRow(qPrintable(d.series + " " + ip.InstanceName)) << path << ip.InstanceName;
            }
    }
    void descriptions()
    {
        QFETCH(QString, path);
        QFETCH(QString, instance);
        const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(path);
        // CollectUnknown() starts with the children of the root, so the root's tag is checked
        // here.
        QCOMPARE(tree.tagName, QString("IP"));
        QStringList unknown;
        CollectUnknown(tree, QFileInfo(path).fileName(), unknown);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join("\n")));
        // The vocabulary check above still applies to these; what follows expects modes, which
        // they are not required to have.
        if (IsSystemInstance(instance))
            return; // systemDescriptions

        const QList<ModeInfo> modes = ChipDatabaseReader::ParseModes(instance, tree);
        QVERIFY(!modes.isEmpty());
        // The signals the description defines. A sub-mode may refer only to these, and a misspelt
        // name would otherwise leave a signal without its definition.
        const QSet<QString> refSignals = Names(ChipDatabaseReader::ParseRefSignals(instance, tree));
        // Set as soon as one parameter is reached through a mode or through the common part. It
        // keeps the loops below from passing on a description in which they find nothing to check.
        bool anyParameter = false;
        for (const ModeInfo &m : modes) {
            QVERIFY2(!m.SubModes.isEmpty(), qPrintable(m.Name));
            QVERIFY(!m.UserName.isEmpty() && !m.UserNameCH.isEmpty());
            for (const SubModeInfo &s : m.SubModes) {
                for (const ModeSignal &sig : s.SignalList)
                    QVERIFY2(refSignals.contains(sig.Name), qPrintable(m.Name + "/" + s.Name + " " + sig.Name));
                // Semaphore names may hold the placeholder $IpInstance, which must have been
                // replaced by the instance name. If it stayed, all instances would share one
                // semaphore name.
                for (const QString &sem : s.Semaphores)
                    QVERIFY2(!sem.contains("$IpInstance"), qPrintable(sem));
                // The parameters a chosen mode brings are all defined.
                const RefModeInfo ref = ChipDatabaseReader::ParseRefModeByBase(m.Name, s.Name, tree);
                // A mode that brings no parameters passes. Several definitions of one parameter
                // are allowed here, so only an empty result is a failure.
                for (const RefModeParameter &p : ref.Parameters) {
                    const QList<RefParameter> defs = ChipDatabaseReader::ParseInstanceRefParameters(instance, p.Name, tree);
                    QVERIFY2(!defs.isEmpty(), qPrintable(s.Name + " " + p.Name));
                    anyParameter = true;
                }
            }
        }
        // Parameters that belong to no particular mode. They are held to more than the mode
        // parameters: texts in both languages, a group, and a usable default.
        const RefModeInfo common = ChipDatabaseReader::ParseAbstractRefModes(tree);
        for (const RefModeParameter &p : common.Parameters) {
            const RefParameter def = ChipDatabaseReader::ParseRefParameters(instance, p.Name, tree);
            QVERIFY2(def.Name == p.Name, qPrintable(p.Name));
            QVERIFY2(!def.Comment.isEmpty() && !def.CommentCH.isEmpty() && !def.Group.isEmpty(), qPrintable(p.Name));
            // Without a list of choices the value is free and any default passes. With choices A
            // and B, a default of C fails, because the page could not show it as one of them.
            bool listed = def.PossibleValues.isEmpty();
            for (const PossibleValue &v : def.PossibleValues)
                listed = listed || v.Value == def.DefaultValue;
            QVERIFY2(listed, qPrintable(p.Name + " default " + def.DefaultValue));
            anyParameter = true;
        }
        if (instance != "CRM") // the clock manager page has no parameters
            QVERIFY(anyParameter);
    }

    void systemDescriptions()
    {
        // Descriptions belong to a series and not to a device, so the devices are first reduced to
        // their series. The order of a QSet is not fixed, and nothing below depends on it.
        QSet<QString> series;
        QSet<QString> m0plus;
        for (const Device &d : AllDevices()) {
            series.insert(d.series);
            if (d.mcu.Core.contains("Cortex-M0+"))
                m0plus.insert(d.series);
        }
        // Pins the catalogue's wording of the core name. If that text changed, the set would come
        // out empty and the exception lists below would be expected for the wrong core.
        QVERIFY(m0plus.contains("VN48E033"));
        for (const QString &s : series) {
            const QString dir = AppPaths::peripheralsDir(s);
            // NVIC: every interrupt record parses; the priority group chooses the ranges.
            const XmlElementNode nvic = ChipDatabaseReader::LoadIPFile(dir + "/NVIC-V1.xml");
            const QList<RefParameter> irqn = ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "IRQn", nvic);
            // Exactly one definition must match, as first() below takes the records from it.
            QCOMPARE(irqn.size(), 1);
            // Capture 9 is the handler name and capture 11 the optional field after it. A record
            // ending in ":0,SysTick_Handler,Y" gives SysTick_Handler and Y; one that ends with the
            // handler leaves capture 11 empty and so counts as a peripheral interrupt.
            QRegExp record("(\\w+),(.+),(.+):(.+),(.+):(.+),(.+):([0-9]+),(\\w+)(,(\\w+))*");
            QVERIFY(irqn.first().PossibleValues.size() > 20);
            QStringList exceptions;   // the core's own, whose handlers every generator keeps
            QSet<QString> handlers;
            for (const PossibleValue &v : irqn.first().PossibleValues) {
                QVERIFY2(record.indexIn(v.Value) >= 0, qPrintable(v.Value));
                if (record.cap(11).toUpper() == "Y") {
                    exceptions << v.Comment;
                    handlers << record.cap(9);
                }
            }
            // The family's interrupt source defines the handlers of those exceptions and of no other
            // (the reset handler is the startup file's).
            const QString family = GetFamilyName(ChipKindFromSeries(s));
            // The file sits in the program's resources under the family name, with the folder as
            // given and the file name in lower case.
            QFile intC(":/srcode/" + family + "/" + family.toLower() + "_int.c");
            QVERIFY2(intC.open(QIODevice::ReadOnly), qPrintable(intC.fileName()));
            QSet<QString> defined;
            // The line must end right after the closing bracket, so definitions match and
            // prototypes with a semicolon do not. The file is read without text conversion, so the
            // pattern also relies on plain line feeds as line ends.
            QRegExp definition("\\nvoid (\\w+_Handler)\\(void\\)\\n");
            const QString source = QString::fromLatin1(intC.readAll());
            // Each search resumes behind the previous match, and a result of -1 ends the loop.
            for (int at = 0; (at = definition.indexIn(source, at)) >= 0; at += definition.matchedLength())
                defined << definition.cap(1);
            // Removed from the handlers alone; the list of exceptions still has to begin with
            // Reset_IRQ.
            handlers.remove("Reset_Handler");
            QCOMPARE(defined, handlers);
            // The page lists the exceptions of the series' core: a Cortex-M0+ has no memory
            // management, bus or usage fault and no debug monitor.
            QStringList expected = {"Reset_IRQ", "NonMaskableInt_IRQ", "HardFault_IRQ"};
            if (!m0plus.contains(s))
                expected << "MemoryManagement_IRQ" << "BusFault_IRQ" << "UsageFault_IRQ";
            expected << "SVCall_IRQ";
            if (!m0plus.contains(s))
                expected << "DebugMonitor_IRQ";
            expected << "PendSV_IRQ" << "SysTick_IRQ";
            QCOMPARE(exceptions, expected);
            const RefParameter group = ChipDatabaseReader::ParseRefParameters("NVIC", "PriorityGroup", nvic);
            QCOMPARE(group.PossibleValues.size(), 5);
            for (const PossibleValue &v : group.PossibleValues) {
                // Adding booleans counts how many definitions name the semaphore of this priority
                // group in their condition. Exactly one of each kind must do so: with none the
                // priority would have no range, with two the choice would be ambiguous. The match
                // is on part of the text, so one semaphore name must not be contained in another.
                int preemption = 0, sub = 0;
                for (const RefParameter &p : ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "PreemptionPriority", nvic))
                    preemption += p.Expression.contains(v.Semaphore);
                for (const RefParameter &p : ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "SubPriority", nvic))
                    sub += p.Expression.contains(v.Semaphore);
                QVERIFY2(preemption == 1 && sub == 1, qPrintable(v.Value));
            }

            // DMA: 7 + 5 channels, or DMA1 alone on the one-controller series (seven channels, five on
            // the E033 and the C610), each an "Instance" choice; every request a channel serves is described.
            const XmlElementNode dma = ChipDatabaseReader::LoadIPFile(dir + "/DMA-V1.xml");
            const RefParameter channels = ChipDatabaseReader::ParseRefParameters("DMA", "Instance", dma);
            // Series with a single controller and its number of channels; a series that is not
            // listed is expected to have 7 + 5 = 12. A new one-controller series has to be added
            // here.
            static const QMap<QString, int> oneController = {{"VN48C611", 7}, {"VN48C615", 7}, {"VN48C620", 7},
                                                             {"VN48D240", 7}, {"VN48D244", 7}, {"VN48E033", 5},
                                                             {"VN48C610", 5}};
            const bool dma1Alone = oneController.contains(s);
            QCOMPARE(channels.PossibleValues.size(), oneController.value(s, 12));
            // Where DMA1 stands alone, a channel of another controller is an error even if the
            // count is right.
            for (const PossibleValue &v : channels.PossibleValues)
                QVERIFY2(!dma1Alone || v.Value.startsWith("DMA1_"), qPrintable(v.Value));
            // Checked first because the loop after it would pass without testing anything if the
            // request list were empty.
            QVERIFY(!ChipDatabaseReader::ParseRefMode(dma, "DMA_Request").Parameters.isEmpty());
            for (const RefModeParameter &p : ChipDatabaseReader::ParseRefMode(dma, "DMA_Request").Parameters)
                QVERIFY2(!ChipDatabaseReader::ParseRefParameters("DMA", p.Name, dma).Name.isEmpty(), qPrintable(p.Name));
            // Requests are looked up by base mode and name. One memory transfer and one peripheral
            // request stand as samples that this lookup works.
            QVERIFY(!ChipDatabaseReader::ParseRefModeByBase("DMA_Request", "MEMTOMEM", dma).Name.isEmpty());
            QVERIFY(!ChipDatabaseReader::ParseRefModeByBase("DMA_Request", "USART1_TX", dma).Name.isEmpty());
            // EDMA (C650/C652): eight streams, each request described like a DMA one.
            if (QFileInfo::exists(dir + "/EDMA-V1.xml")) {
                const XmlElementNode edma = ChipDatabaseReader::LoadIPFile(dir + "/EDMA-V1.xml");
                QCOMPARE(ChipDatabaseReader::ParseRefParameters("EDMA", "Instance", edma).PossibleValues.size(), 8);
                for (const RefModeParameter &p : ChipDatabaseReader::ParseRefMode(edma, "DMA_Request").Parameters)
                    QVERIFY2(!ChipDatabaseReader::ParseRefParameters("EDMA", p.Name, edma).Name.isEmpty(),
                             qPrintable(p.Name));
                QVERIFY(!ChipDatabaseReader::ParseRefModeByBase("DMA_Request", "MEMTOMEM", edma).Name.isEmpty());
                QVERIFY(!ChipDatabaseReader::ParseRefModeByBase("DMA_Request", "USART1_TX", edma).Name.isEmpty());
            }

            // GPIO: every I/O mode that a reference signal or a GPIO function names has its settings.
            const XmlElementNode gpio = ChipDatabaseReader::LoadIPFile(dir + "/GPIO-V1.xml");
            // Starts with the modes of the plain GPIO functions, which no reference signal has to
            // mention; the loop adds what the descriptions of the series name.
            QSet<QString> ioModes = {"GPIO_Input", "GPIO_Output", "GPIO_Analog"};
            // Takes every description in the folder, whether or not a device lists it. The
            // instance passed is arbitrary, as only the I/O mode and the virtual flag of each
            // signal are used.
            for (const QString &file : QDir(dir).entryList({"*.xml"}))
                for (const ModeSignal &sig : ChipDatabaseReader::ParseRefSignals("X", ChipDatabaseReader::LoadIPFile(dir + "/" + file)))
                    // Crystal pins have no GPIO settings, and a virtual signal takes no pin.
                    if (sig.IOMode != "Oscillator" && !sig.Virtual)
                        ioModes.insert(sig.IOMode);
            for (const QString &io : ioModes) {
                const RefModeInfo m = ChipDatabaseReader::ParseRefMode(gpio, io);
                // An I/O mode without parameters would give a pin no settings, so the mode must
                // exist with at least one, and each of its parameters must have a definition.
                QVERIFY2(!m.Parameters.isEmpty(), qPrintable(io));
                for (const RefModeParameter &p : m.Parameters)
                    QVERIFY2(!ChipDatabaseReader::ParseRefParameters("GPIO", p.Name, gpio).Name.isEmpty(), qPrintable(p.Name));
            }
            QStringList comments;
            for (const char *name : {"GPIO_Outputlevel", "GPIO_Type", "GPIO_PullType_Set", "GPIO_Mode", "GPIO_DriverCapability"})
                comments << ChipDatabaseReader::ParseRefParameters("GPIO", name, gpio).Comment;
            // The texts are compared exactly and in the order of the names above, so rewording one
            // of these labels in a GPIO description means changing this list as well.
            QCOMPARE(comments, QStringList({"Output level", "GPIO type", "Pull type", "GPIO mode", "Driver capability"}));
            int gpioPins = 0;
            for (const XmlElementNode &n : gpio.children)
                gpioPins += n.tagName == "GPIO_Pin";
            // Ports A to D and F; A, B, C and F on the op-amp pair.
            QCOMPARE(gpioPins, s.startsWith("VN48D24") ? 64 : 80);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc must be included below
// it, once the class is complete.
FORGE_TEST_CLASS(TestShippedDatabase)
#include "tst_ShippedDatabase.moc"
