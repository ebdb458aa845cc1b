#pragma once

#include <QString>

// One integer code per chip series; the clock facade, the generators and the project file
// lists switch on it. The numbers are fixed: files and tables elsewhere use them.
enum ChipKind : int {
    CHIP_UNKNOWN = 0,
    CHIP_C536 = 2,
    CHIP_C570 = 4,
    CHIP_C574 = 5,
    CHIP_C536E = 7,
    CHIP_C539 = 8,
    CHIP_C610 = 9,
    CHIP_C650 = 13,
    CHIP_C652 = 14,
    CHIP_C620 = 15,
    CHIP_E033 = 16,
    CHIP_RX574 = 17,
    CHIP_C618 = 18,
    CHIP_C516 = 19,
    CHIP_C512 = 20,
    CHIP_C680 = 21,
    CHIP_C681 = 22,
    CHIP_C683 = 23,
    CHIP_V536E = 24,
    CHIP_D240 = 25,
    CHIP_D244 = 26,
    CHIP_V618 = 29,
    CHIP_C697 = 30,
    CHIP_C611 = 33,
    CHIP_C615 = 34,
};

// Exact, case-sensitive match of the whole series name ("VN48C536E"); anything else is CHIP_UNKNOWN.
ChipKind ChipKindFromSeries(const QString &series);

// Every known series name with its kind, in the order of the table above.
struct SeriesKind {
    const char *series;
    ChipKind kind;
};
const SeriesKind *SeriesKindTable(int *count);
