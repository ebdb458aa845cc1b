#pragma once

#include "ConfigurationDiagram.h"

class SPI_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit SPI_Configuration_Diagram(QWidget *parent);

public slots:
    void ReciveSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF);
};
