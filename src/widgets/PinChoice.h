#pragma once

#include "PinNameChoice.h"

#include <QList>
#include <QString>

// One choice of the GPIO table's pin-name editor as the GPIO page builds it.
struct PinChoice {
    QString pinName;
    bool usable = true; // false: the pin is already taken
};

// The editor's own list of the same choices.
inline QList<PinNameChoice> ToPinNameChoices(const QList<PinChoice> &choices)
{
    QList<PinNameChoice> result;
    result.reserve(choices.size());
    for (const PinChoice &choice : choices)
        result.append({choice.pinName, choice.usable});
    return result;
}
