#pragma once

#include "ConfigurationDiagram.h"
#include "chipdb/ChipDbTypes.h"

// The bit timing of a CAN page; the drawing follows the controller kind given at construction.
class CAN_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    CAN_Configuration_Diagram(QWidget *parent, CAN_TYPE canType);

    CAN_TYPE CanType() const { return m_canType; }

public slots:
    void ReciveCanParamValue(uint BS1, uint BS2, double Sample, uint dataBS1, uint dataBS2, double dataSample,
                             CAN_TYPE CANType);

private:
    CAN_TYPE m_canType;
};
