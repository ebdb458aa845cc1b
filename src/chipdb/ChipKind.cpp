/*
 * Maps chip series names to their kind codes through one constant table, which the lookup scans
 * and the accessor exposes whole, so a new row reaches both.
 */
#include "ChipKind.h"

namespace {
const SeriesKind kTable[] = {
    {"VN48C536", CHIP_C536},   {"VN48C570", CHIP_C570},   {"VN48C574", CHIP_C574},   {"VN48C536E", CHIP_C536E},
    {"VN48C539", CHIP_C539},   {"VN48C610", CHIP_C610},   {"VN48C650", CHIP_C650},   {"VN48C652", CHIP_C652},
    {"VN48C620", CHIP_C620},   {"VN48E033", CHIP_E033},   {"VN48RX574", CHIP_RX574}, {"VN48C618", CHIP_C618},
    {"VN48C516", CHIP_C516},   {"VN48C512", CHIP_C512},   {"VN48C680", CHIP_C680},   {"VN48C681", CHIP_C681},
    {"VN48C683", CHIP_C683},   {"VN48V536E", CHIP_V536E}, {"VN48D240", CHIP_D240},   {"VN48D244", CHIP_D244},
    {"VN48V618", CHIP_V618},   {"VN48C697", CHIP_C697},   {"VN48C611", CHIP_C611},   {"VN48C615", CHIP_C615},
};
} // namespace

ChipKind ChipKindFromSeries(const QString &series)
{
    // Whole-string equality keeps "VN48C536E" from matching the "VN48C536" row, so row order
    // doesn't affect the result.
    for (const auto &row : kTable)
        if (series == QLatin1String(row.series))
            return row.kind;
    return CHIP_UNKNOWN;
}

// `count` is written unconditionally and must not be null.
const SeriesKind *SeriesKindTable(int *count)
{
    *count = int(sizeof(kTable) / sizeof(kTable[0]));
    return kTable;
}
