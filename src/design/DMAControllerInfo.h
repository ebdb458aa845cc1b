#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QString>
#include <QStringList>

// A request that a DMA channel can serve, as the description's mode tree lists it.
struct DMAModeCondition : DMAPlacement {
    QStringList semaphores;
};

// One channel of a DMA unit.
struct DMASubModeInfo {
    QString name;
    QString operatorName;
    QList<DMAModeCondition> conditions;
};

// One DMA unit ("DMA1", "DMA2", "EDMA").
struct DMAModeInfo {
    QString name;
    QString operatorName;
    QList<DMASubModeInfo> subModes;
};

// One possible value of the controller's "Instance" parameter. state: 0 free, 1 held by a
// memory-to-memory request, 2 held by a peripheral or generator request.
struct DMAChannel {
    QString displayName;
    QString value;
    int state = 0;
    QList<DMAPlacement> placements;
};

// One DMA controller description of the chip ("DMA" or "EDMA").
struct DMAControllerInfo {
    QString name;
    XmlElementNode tree;
    QList<DMARequest *> requests;           // owned
    QList<DMAChannel *> channelOptions; // owned
    QList<DMAModeInfo> modeTree;
    int firstChannelCount = 0;
    int secondChannelCount = 0;

    DMAControllerInfo() = default;
    DMAControllerInfo(const DMAControllerInfo &) = delete;
    DMAControllerInfo &operator=(const DMAControllerInfo &) = delete;
    ~DMAControllerInfo()
    {
        qDeleteAll(requests);
        qDeleteAll(channelOptions);
    }
};

// The channel keys of the requests in use, over every controller in order.
inline QStringList ChannelKeysInUse(const QList<DMAControllerInfo *> &controllers)
{
    QStringList keys;
    for (const DMAControllerInfo *controller : controllers) {
        if (!controller)
            continue;
        for (const DMARequest *request : controller->requests) {
            if (request && request->state == DMARequest::InUse)
                keys.append(request->channelValue);
        }
    }
    return keys;
}
