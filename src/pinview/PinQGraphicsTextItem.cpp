/*
 * Holds the records given for one pin; its number comes from the first record, or is -1 without
 * records.
 */
#include "PinQGraphicsTextItem.h"

PinQGraphicsTextItem::PinQGraphicsTextItem(const QList<MCUPinsBaseInfo> &records, int side)
    : m_pinInfoList(records), m_side(side), m_pinNum(records.isEmpty() ? -1 : records.first().PinNum)
{
}

PinQGraphicsTextItem::~PinQGraphicsTextItem() = default;

void PinQGraphicsTextItem::SetPins(const QList<MCUPinsBaseInfo> &records)
{
    m_pinInfoList = records;
}
