#pragma once

// Records of an open design that the pages edit and the code generators read. The configuration
// window owns them; generators and emitters hold pointers and never free them.

#include "ParameterRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// The configuration of one package pin.
struct PinConfigRecord {
    int pinNumber = 0;
    QString pinName;            // shown name; may carry a bracketed note after a blank
    QString packagePinName;     // package name(s), several joined by "/"
    QString signalName;         // configured signals joined by ";"
    QString gpioModeName;       // I/O mode of the first configured function ("MuxOutputPushPull")
    QString userLabel;
    QString codeLabel;          // userLabel made unique by the generator
    bool listed = false;
    QList<RefParameter> gpioParameters;  // found by English Comment: "GPIO mode", "GPIO type", ...
    bool groupMarker = false;
};

// One signal routed through a pin's multiplexer.
struct GpioPinSignal {
    QString name;
    QString value;              // "GPIO_MUX_2"
};

// One pin of the device's GPIO pin table.
struct GpioPinDescription {
    QString Name;               // "PA9", or "PA11/PA9"
    QString PortName;
    QString GPIO_x;             // "GPIOA"
    QString GPIO_Pin;           // "GPIO_PINS_9"
    QString GPIO_PinSource;     // "GPIO_PINS_SOURCE9"
    QString EXINT_LINE_x;       // "EXINT_LINE_9"
    QString SCFG_GPIO_x;        // "SCFG_PORT_SOURCE_GPIOA"
    QString SCFG_PINS_SOURCE_x; // "SCFG_PINS_SOURCE9"
    QList<GpioPinSignal> signalList;
};

// One interrupt or system exception of the chip.
struct NVICInterruptInfo {
    QString displayName;
    QString englishName;
    QString chineseName;
    QString description;
    QString englishDescription;
    QString chineseDescription;
    QString irqName;            // "WWDT_IRQn"
    QString handlerName;        // "WWDT_IRQHandler"
    QStringList owners;         // instances, DMA channel keys, EXINT lines the interrupt serves
    bool available = false;
    bool keepHandler = false;   // fixed: generators leave its handler and prototype alone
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
    bool freeRtosEditable = false;
    bool usesFreeRtos = false;
    bool freeRtosSwitchedOff = false;
};
using NvicInterruptInfo = NVICInterruptInfo;

// One DMA request of the design.
struct DMARequest {
    QString Name;               // "USART1_TX", "ADC1", "MEMTOMEM"
    QString IPInstance;
    int Kind = 1;               // 0 memory-to-memory, 1 peripheral request, 2 request generator
    QString Controller;         // "DMA1", "DMA2", "EDMA"
    QString Channel;
    QString ChannelKey;         // "DMA1_Channel3"
    int State = 0;              // 0 not available, 1 available, 2 in use
    QList<RefParameter> Parameters;
};

// What the generators read of one peripheral page: a copy taken before generation.
struct IpPageRecord {
    QString InstanceName;       // "USART1", "SYSTEM"
    QString Name;               // IP name: "USART", "TMR6_7"
    QString GroupName;          // kind that names split-mode files: "USART", "TMR"
    bool Enabled = false;
    QList<RefParameter> Parameters;
};
