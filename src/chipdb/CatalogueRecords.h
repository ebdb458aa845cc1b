#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One orderable device of a series, as the catalogue lists it. Sizes and frequency stay text.
struct McuInfo {
    QString Name;
    QString Package;
    QString Flash;
    QString SRAM;
    QString MaxSRAM;
    QString Core;
    QString Frequency;
};

// One series of a product line with its devices.
struct SerialInfo {
    QString Serial;
    QString Info;    // InfoCH or InfoEN by the interface language when read
    QString InfoEN;
    QString InfoCH;
    QList<McuInfo> McuList;
};

// One product line with its series.
struct ProductLineInfo {
    QString Line;
    QString Info;    // InfoCH or InfoEN by the interface language when read
    QString InfoEN;
    QString InfoCH;
    QList<SerialInfo> SerialList;
};

Q_DECLARE_METATYPE(McuInfo)
Q_DECLARE_METATYPE(SerialInfo)
Q_DECLARE_METATYPE(ProductLineInfo)
