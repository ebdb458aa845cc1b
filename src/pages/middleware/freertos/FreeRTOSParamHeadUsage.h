#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One object's own share of the FreeRTOS heap, reported by a table page to the heap-usage page.
struct FreeRTOSParamHeadUsage {
    QString name;
    int bytes = 0;
};

Q_DECLARE_METATYPE(FreeRTOSParamHeadUsage)
