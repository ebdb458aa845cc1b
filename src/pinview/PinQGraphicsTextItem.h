#pragma once

#include "chipdb/DeviceRecords.h"
#include "pinview/PlainTextItem.h"

#include <QList>

// A text beside one pin that knows the active records of its pin number: the pin name, the
// pin number and the query mark of each pin.
class PinQGraphicsTextItem : public PlainTextItem
{
    Q_OBJECT
public:
    PinQGraphicsTextItem(const QList<MCUPinsBaseInfo> &records, int side);
    ~PinQGraphicsTextItem() override;

    // New records after a remap; the pin number and side stay.
    void SetPins(const QList<MCUPinsBaseInfo> &records);

    QList<MCUPinsBaseInfo> m_pinInfoList;
    int m_side;
    int m_pinNum;
};
