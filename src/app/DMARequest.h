#pragma once

#include "chipdb/ParameterRecords.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A channel that can serve a request (in a request's list), or a request that a channel can
// serve (in a channel option's list).
struct DMAChannelEntry {
    QString name;
    QString diagnostic;
    QString text1;
    QString text2;
    QString expression;
    bool flag = false;
};

// One Parameter child of a request's RefMode.
struct DMARequestOption {
    QString Name;
    QString Comment;
    QString DefaultValue;
    QStringList displayTexts;
    QStringList values;
};

// One request that a DMA channel can serve.
struct DMARequest {
    enum Kind { MemToMem = 0, Peripheral = 1, Generator = 2 };
    enum State { NotAvailable = 0, Available = 1, InUse = 2 };

    QString Name;
    QString ipInstance;
    int kind = Peripheral;
    QString controller;         // generators only: "EDMA", "DMA2" or "DMA1"
    QString channel;            // shown channel, set when a page assigns one
    QString channelKey;
    int state = NotAvailable;
    QList<DMAChannelEntry> channels;
    QList<DMARequestOption> options;
    QList<RefParameter> parameters;
};

Q_DECLARE_METATYPE(DMARequest *)
