#pragma once

#include <QString>

// An ungrouped signal during one allocation run.
struct PendingSignal
{
    bool Placed = false;
    QString Name;
};
