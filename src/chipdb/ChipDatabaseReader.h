#pragma once

#include "CatalogueRecords.h"
#include "ChipDbTypes.h"
#include "DeviceRecords.h"
#include "ModeRecords.h"
#include "ParameterRecords.h"
#include "XmlElementNode.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDomDocument;
class QDomNode;

// Reader of the chip database and of config.xml. It keeps nothing: every call opens, parses
// and closes its file (or walks the tree it is given), and a missing file, malformed XML or a
// missing group gives an empty result without any message. All operations are static, so
// callers may use them through an instance or through the class. The catalogue and device
// readers also come in a form that takes the file's parsed document, for callers that read
// several records of one file; an empty document reads as a missing file. The device readers
// take its element tree as well (an empty tree reads as a missing file).
class ChipDatabaseReader
{
public:
    // While one lives, the catalogue readers called on its thread share one parse of
    // MCUList.xml instead of reading the file at each call; an operation that asks the
    // catalogue several times (opening a design) holds one. Nested ones use the outermost.
    class CatalogueScope
    {
    public:
        CatalogueScope();
        ~CatalogueScope();
        CatalogueScope(const CatalogueScope &) = delete;
        CatalogueScope &operator=(const CatalogueScope &) = delete;

    private:
        bool m_outermost;
    };
    // The catalogue's document: the scope's one when a scope is open on this thread.
    static QDomDocument CatalogueDocument();
    // Starts parsing the catalogue on a helper thread; the next parse of it that a reader would
    // make takes that one instead, when the file is still as it was when the parse started.
    static void ReadCatalogueAhead();
    // The document of a device file; empty when it cannot be read.
    static QDomDocument DeviceDocument(QString devicePath);
    // The element tree of a device file, far cheaper to build than its document; empty when it
    // cannot be read. The device readers give the same records from either.
    static XmlElementNode DeviceTree(QString devicePath);

    // --- settings file (config.xml) ---
    // True when the key was found; `value` is left untouched otherwise.
    static bool ReadConfigValue(QString path, QString key, QString &value);
    // Sets every element of the key (appends one when there is none). A file that cannot be
    // read or parsed is left exactly as it is and false is returned.
    static bool WriteConfigValue(QString path, QString key, QString value);
    // Writes a fresh file holding only the declaration and an empty Configuration element.
    static bool CreateConfigFile(QString path);

    // --- chip catalogue (MCUList.xml) ---
    static QList<ProductLineInfo> ReadProductLines();
    static QList<SerialInfo> ReadSerialList(QString line);
    static QList<McuInfo> ReadMcuList(QString serial);
    static QStringList ReadPackageList();
    // Every series of every line: VN48C, then VN48V, VN48D, VN48E, VN48RX, by name within each.
    static QList<SerialInfo> ReadAllMcuNames();
    static QList<ProductLineInfo> ReadProductLines(const QDomDocument &catalogue);
    static QList<SerialInfo> ReadSerialList(const QDomDocument &catalogue, QString line);
    static QList<McuInfo> ReadMcuList(const QDomDocument &catalogue, QString serial);
    static QStringList ReadPackageList(const QDomDocument &catalogue);
    static QList<SerialInfo> ReadAllMcuNames(const QDomDocument &catalogue);

    // --- device description (device/<series>/<device>.xml) ---
    static QString ReadBaseInfoValue(QString devicePath, QString group, QString attribute);
    static QString ReadMcuName(QString devicePath);
    static QString ReadPackage(QString devicePath);
    static quint32 ReadPid(QString devicePath);
    static int ReadPinNums(QString devicePath);
    static int ReadXPinNum(QString devicePath);
    static int ReadYPinNum(QString devicePath);
    static QList<MCUPinsBaseInfo> ReadPinsList(QString devicePath);
    static QList<PinSignalGroup> ReadPinsSignalsGroup(QString devicePath);
    // listName is "PeripheralsList" or "MiddlewaresList". An entry whose Name or Version would
    // lead its description path out of the Peripherals folder lists them in RefusedNames and
    // has an empty Version (see DescriptionFile).
    static QList<IPListItem> ReadIPList(QString devicePath, QString listName);
    static QString ReadBaseInfoValue(const QDomDocument &device, QString group, QString attribute);
    static QString ReadMcuName(const QDomDocument &device);
    static QString ReadPackage(const QDomDocument &device);
    static quint32 ReadPid(const QDomDocument &device);
    static int ReadPinNums(const QDomDocument &device);
    static int ReadXPinNum(const QDomDocument &device);
    static int ReadYPinNum(const QDomDocument &device);
    static QList<MCUPinsBaseInfo> ReadPinsList(const QDomDocument &device);
    static QList<PinSignalGroup> ReadPinsSignalsGroup(const QDomDocument &device);
    static QList<IPListItem> ReadIPList(const QDomDocument &device, QString listName);
    static QString ReadBaseInfoValue(const XmlElementNode &device, QString group, QString attribute);
    static QString ReadMcuName(const XmlElementNode &device);
    static QString ReadPackage(const XmlElementNode &device);
    static quint32 ReadPid(const XmlElementNode &device);
    static int ReadPinNums(const XmlElementNode &device);
    static int ReadXPinNum(const XmlElementNode &device);
    static int ReadYPinNum(const XmlElementNode &device);
    static QList<MCUPinsBaseInfo> ReadPinsList(const XmlElementNode &device);
    static QList<PinSignalGroup> ReadPinsSignalsGroup(const XmlElementNode &device);
    static QList<IPListItem> ReadIPList(const XmlElementNode &device, QString listName);

    // --- peripheral and middleware descriptions ---
    static XmlElementNode LoadIPFile(QString path);
    static XmlElementNode BuildElementTree(const QDomNode &node);

    static QList<ModeInfo> ParseModes(QString instanceName, const XmlElementNode &tree);
    static QList<ModeSignal> ParseRefSignals(QString instanceName, const XmlElementNode &tree);
    // Serialised by a process-wide mutex.
    static RefModeInfo ParseRefMode(const XmlElementNode &tree, QString modeName);
    static RefModeInfo ParseRefModeByBase(QString baseMode, QString modeName,
                                          const XmlElementNode &tree);
    static RefModeInfo ParseAbstractRefModes(const XmlElementNode &tree);

    static RefParameter ParseRefParameters(QString instanceName, QString parameterName,
                                           const XmlElementNode &tree);
    static QList<RefParameter> ParseInstanceRefParameters(QString instanceName,
                                                          QString parameterName,
                                                          const XmlElementNode &tree);
    static QList<RefParameter> ParseModeRefParameters(QString instanceName,
                                                      const XmlElementNode &tree);
    static QList<ParameterTabName> ParseParameterTabNames(const XmlElementNode &tree);
};
