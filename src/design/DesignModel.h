#pragma once

#include "DMAControllerInfo.h"
#include "SignalPageIndex.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QString>

#include <functional>

class DevicePinInfo;
class QDomDocument;

// The open design without its widgets: the chip, its pin model and the design-wide tables that
// the pages share by pointer and the generators read through a snapshot. One instance lives as
// long as the window; Init replaces the design it holds. Each fact has one home here: a pin's
// signals and user label live in the pin model, the records below only point at the pin.
class DesignModel
{
public:
    DesignModel();
    ~DesignModel();
    DesignModel(const DesignModel &) = delete;
    DesignModel &operator=(const DesignModel &) = delete;

    // Reads the device below the program folder's chip database and builds every table: the
    // pin model, PID, peripheral and middleware lists, the GPIO and NVIC descriptions, the DMA
    // controllers with their requests, the GPIO pin table, the pin list and the interrupt list.
    void Init(QString series, QString deviceName, QString package);
    // Init in two steps. The first reads and builds without a word to the user and may run on
    // another thread (with an XmlReadScope of its own there); the second, on the thread of the
    // operation, reports the descriptions the device names outside the database and has the
    // pages' descriptions read ahead within the operation's scope; `first` runs on the thread
    // that reads them, before them (XmlReadScope::ReadTreesAhead).
    void InitRecords(QString series, QString deviceName, QString package);
    void FinishInit(const std::function<void()> &first = {});
    // InitRecords in its two halves, so that the design can take the first while the second is
    // read: the device's own records (pin model, PID, lists, pin list), then the tables of the
    // system descriptions (GPIO and NVIC descriptions, DMA controllers with their requests, GPIO
    // pin table, interrupt list), which read only the series and the peripheral list of the first.
    void InitDeviceRecords(QString series, QString deviceName, QString package);
    void InitSystemTables();
    // Take the records of `other` (read by another model, see DesignRecordsAhead) in the same two
    // halves; the pin model and the tables this model held go to `other`, to be freed with it. The
    // first half copies the names and lists, as `other`'s second half still reads them.
    void TakeDeviceRecords(DesignModel *other);
    void TakeSystemTables(DesignModel *other);

    // The peripheral and middleware lists, read again (then reported and read ahead as FinishInit
    // does).
    void LoadIPLists();
    // The same from the device file's document.
    void LoadIPLists(const QDomDocument &device);
    // The same from the device file's element tree.
    void LoadIPLists(const XmlElementNode &device);
    // The description of a system peripheral, by the version of its peripheral list entry.
    XmlElementNode LoadSystemIPDescription(QString instanceName) const;
    // GPIO, NVIC, DMA and EDMA: read by the model and shown on the system pages, no page of their own.
    static bool IsSystemPeripheral(const QString &instanceName);
    // One controller record per DMA description found ("DMA", then "EDMA").
    void LoadDMAControllers();
    void BuildGpioPinTable(XmlElementNode tree);
    void BuildPinList();
    void BuildInterruptList();
    void InitDMAControllers();
    void BuildAllDMARequests();
    // The flags and numbers of every interrupt back to the description's defaults; the priority
    // ranges of the chosen group stay.
    void ResetInterruptDefaults();

    // The display texts of the records follow the interface language.
    void RetranslateDMARequests();
    void RetranslateDMAChannels();
    void RetranslatePinParameters();
    void RetranslateInterrupts();

    // Copies of the pin list whose pin name, signals and user label are the pin model's.
    QList<PinConfigRecord> PinRecords() const;
    // The record with the pin name, signals and user label the pin model holds for its pin.
    static PinConfigRecord WithPinModel(const PinConfigRecord &record, const DevicePinInfo *pinModel);
    QList<MCUPinsBaseInfo> DesignPins() const;

    // One interrupt record from an "IRQn" value; false when the value does not match.
    static bool ParseInterruptValue(const PossibleValue &value, NvicInterruptInfo *record);
    static QList<DMARequest *> BuildDMARequests(DMAControllerInfo *controller);
    static void FillDMARequestParameters(DMARequest *request, const XmlElementNode &tree);
    static QString GetDMAValueDisplayText(const XmlElementNode &tree, QString instance, QString name,
                                          QString value);
    static void MergeDMAChannelSlots(DMAControllerInfo *controller);
    static void AttachRequestChannels(DMARequest *request, const QList<DMAModeInfo> &modeTree);
    static QList<DMAChannel *> ReadDMAChannelOptions(DMAControllerInfo *controller);
    static int ReadDMAModeTree(DMAControllerInfo *controller);

private:
    // Reads both lists from either form of the device file.
    template <typename Device>
    void ReadIPLists(const Device &device);

public:
    // Each of these is taken by TakeDeviceRecords or TakeSystemTables.
    QString m_series;
    QString m_mcuName;
    QString m_mcuPackage;
    unsigned int m_mcuPid = 0;
    QString m_deviceFilePath;
    DevicePinInfo *m_devicePinInfo = nullptr;   // owned
    QList<IPListItem> m_peripheralList;
    QList<IPListItem> m_middlewareList;
    XmlElementNode m_gpioDescription;
    XmlElementNode m_nvicDescription;
    QList<DMAControllerInfo *> m_dmaControllers;   // owned
    QList<PinConfigRecord *> m_pinList;            // owned
    QList<NvicInterruptInfo *> m_nvicInterrupts;   // owned
    QList<GpioPinDescription *> m_gpioPinTable;    // owned
    // Not a record (the two takes leave it): the window fills it with its pages and clears it with them.
    SignalPageIndex m_signalPages;
};
