#pragma once

#include <QList>
#include <QString>

// One pin offered in the GPIO table's pin-name editor.
struct PinNameChoice {
    QString pinName;
    bool available = true; // false: the pin is already taken
};
