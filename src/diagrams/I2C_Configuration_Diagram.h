#pragma once

#include "StandInDiagram.h"

class I2C_Configuration_Diagram : public StandInDiagram
{
    Q_OBJECT
public:
    explicit I2C_Configuration_Diagram(QWidget *parent);

public slots:
    void ReciveI2CParamValue(uint tr, uint tf, uint tSu, uint fSCL);
};
