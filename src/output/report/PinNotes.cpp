/*
 * Looks a series name up in a fixed table and builds the ordered translation keys of its footnotes
 * from the row's prefix and count.
 */
#include "PinNotes.h"

const QList<PinNoteSeries> &PinNoteTable()
{
    static const QList<PinNoteSeries> table = {
        {{"VN48C610"}, "VN48C610", 5},
        {{"VN48C618"}, "VN48C618", 6},
        {{"VN48V618"}, "VN48V618", 6},
        {{"VN48C539"}, "VN48C539", 10},
        {{"VN48C536E"}, "VN48C536E", 9},
        {{"VN48V536E"}, "VN48V536E", 9},
        {{"VN48C570"}, "VN48C570", 9},
        {{"VN48C574"}, "VN48C574", 9},
        {{"VN48RX574"}, "VN48RX574", 8},
        {{"VN48C536"}, "VN48C536", 9},
        {{"VN48C512", "VN48C516", "VN48C697"}, "VN48C512_516", 6},
        {{"VN48C620"}, "VN48C620", 7},
        {{"VN48C650", "VN48C652"}, "VN48C650_652", 6},
        {{"VN48E033"}, "VN48E033", 4},
        {{"VN48C680", "VN48C681", "VN48C683"}, "VN48C680_681_683", 7},
        {{"VN48D240", "VN48D244"}, "VN48D240_D244", 9},
        {{"VN48C611", "VN48C615"}, "VN48C611_C615", 6},
    };
    return table;
}

QStringList PinNoteKeys(const QString &seriesName)
{
    QStringList keys;
    for (const PinNoteSeries &row : PinNoteTable()) {
        // The whole name must match, so VN48C536 does not pick up the row of VN48C536E.
        if (!row.series.contains(seriesName))
            continue;
        // Numbers start at 1: VN48C516 gives VN48C512_516_Info_1 to VN48C512_516_Info_6.
        for (int n = 1; n <= row.count; ++n)
            keys.append(row.prefix + QLatin1String("_Info_") + QString::number(n));
        // No series stands in two rows, so the first match is the only one.
        break;
    }
    return keys;
}
