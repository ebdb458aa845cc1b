#pragma once

#include "StandInDiagram.h"

class SPI_Configuration_Diagram : public StandInDiagram
{
    Q_OBJECT
public:
    explicit SPI_Configuration_Diagram(QWidget *parent);

public slots:
    void ReciveSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF);
};
