#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the queues: a static queue also names its storage buffer, whose size the
// table shows.
class FreeRTOS_Queues_Config : public FreeRTOSTablePage
{
public:
    FreeRTOS_Queues_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr);

    // Bytes of one item of a known C type, 0 for another type.
    static int ItemBytes(const QString &typeName);

protected:
    int HeapBytes(const QList<RefParameter> &row) const override;
    void UpdateDerived(QList<RefParameter> &row) const override;
};
