#pragma once

#include <QString>

// A mode group or item whose RemoveCondition holds the series or the device name (for an item,
// the page's instance name too; case-sensitive substrings) gets no control on this chip. An empty
// name never matches.
inline bool IsModeRemoved(const QString &removeCondition, const QString &series, const QString &device,
                          const QString &instance, bool isItem)
{
    if (removeCondition.isEmpty())
        return false;
    const auto holds = [&](const QString &name) { return !name.isEmpty() && removeCondition.contains(name); };
    return holds(series) || holds(device) || (isItem && holds(instance));
}
