#pragma once
// Design-wide records that the window builds once per design and shares by pointer with the
// pages and, as copies, with the code generators. Plain data only.

#include "chipdb/ParameterRecords.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One package pin that has alternate functions; the GPIO tables fill it while the design is edited.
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
    bool copied = false;        // carried with the record, not read by the window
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

Q_DECLARE_METATYPE(PinConfigRecord *)
Q_DECLARE_METATYPE(NvicInterruptInfo *)
