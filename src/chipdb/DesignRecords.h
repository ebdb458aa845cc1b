#pragma once

// Records of an open design. The design model builds and owns them and shares them by
// pointer with the pages; the code generators get the same records (or copies) before a run and
// never free them. Plain data only.

#include "ModeRecords.h"
#include "ParameterRecords.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One package pin that has alternate functions; the GPIO tables fill it while the design is edited.
// Its GPIO mode and settings live here. Its pin name, signals and user label live in the pin
// model: the GPIO tables keep a mirror of them here for their own look-ups, and the copies the
// design model hands on (DesignModel::PinRecords) carry the pin model's.
struct PinConfigRecord {
    int pinNumber = 0;
    QString pinName;            // shown pin name: InPin of the first configured function
    QString packagePinName;
    QString signalName;         // configured functions joined by ";"
    QString gpioModeName;
    QString userLabel;
    QString codeLabel;          // filled by the generators from the user label
    bool listed = false;
    QList<RefParameter> gpioParameters;
    bool copied = false;        // grouping mark of the GPIO code, not read by the window
};

struct GpioPinSignal {
    QString name;
    QString value;
};

// One GPIO_Pin element of the GPIO description.
struct GpioPinDescription {
    QString Name;
    QString PortName;
    QString GPIO_x;
    QString GPIO_Pin;
    QString GPIO_PinSource;
    QString EXINT_LINE_x;
    QString SCFG_GPIO_x;
    QString SCFG_PINS_SOURCE_x;
    QList<GpioPinSignal> signalList;
};

// One interrupt or system exception of the chip.
struct NvicInterruptInfo {
    QString displayName;
    QString name;
    QString nameCH;
    QString displayDescription;
    QString description;
    QString descriptionCH;
    QString irqName;
    QString handlerName;
    QStringList owners;
    bool available = false;
    bool keepHandler = false;
    bool enableEditable = false;
    bool enabled = false;
    bool preemptionEditable = false;
    int preemptionMaximum = 0;
    int preemptionMinimum = 0;
    int preemptionDefault = 0;
    int preemptionPriority = 0;
    bool subEditable = false;
    int subMaximum = 0;
    int subMinimum = 0;
    int subDefault = 0;
    int subPriority = 0;
    bool freeRTOSEditable = false;
    bool usesFreeRTOS = false;
    bool freeRTOSSwitchedOff = false;
};
using NVICInterruptInfo = NvicInterruptInfo;

// A channel that can serve a request (in a request's list), or a request that a channel can
// serve (in a channel option's list).
struct DMAPlacement {
    QString target;             // the channel value, or the request name
    QString diagnostic;
    QString text1;
    QString text2;
    QString expression;
    bool flag = false;
};

// One Parameter child of a request's RefMode.
struct DMAOption {
    QString name;
    QString comment;
    QString defaultValue;
    QStringList displayValues;
    QStringList values;
};

// One request that a DMA channel can serve.
struct DMARequest {
    enum Kind { MemToMem = 0, Peripheral = 1, Generator = 2 };
    enum State { NotAvailable = 0, Available = 1, InUse = 2 };

    QString Name;
    QString instance;
    int kind = Peripheral;
    QString controller;         // "EDMA", "DMA2" or "DMA1"
    QString channelName;        // shown channel, set when a page assigns one
    QString channelValue;
    int state = NotAvailable;
    QList<DMAPlacement> placements;
    QList<DMAOption> options;
    QList<RefParameter> parameters;
};

// What the generators read of one peripheral page: a copy taken before generation.
struct IpPageRecord {
    QString InstanceName;       // "USART1", "SYSTEM"
    QString Name;               // IP name: "USART", "TMR6_7"
    QString GroupName;          // kind that names split-mode files: "USART", "TMR"
    bool Enabled = false;
    QList<ModeSelection> Modes; // the selectors that hold a mode, in page order
    bool SecondModeSelected = false;   // the page's second selector holds a mode ("I2S2" full duplex)
    QList<RefParameter> Parameters;
    // FREERTOS: the object tables by table key ("Tasks", ...), each a list of rows of cells.
    QList<QPair<QString, QList<QList<RefParameter>>>> Tables;
    // FREERTOS: one row per dynamic object on the heap, cells "Group", "Name" and "Bytes".
    QList<QList<RefParameter>> HeapUsage;
};

Q_DECLARE_METATYPE(PinConfigRecord *)
Q_DECLARE_METATYPE(NvicInterruptInfo *)
Q_DECLARE_METATYPE(DMARequest *)
