#pragma once

#include "ConfigurationDiagram.h"

class WWDT_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit WWDT_Configuration_Diagram(QWidget *parent);

public slots:
    void ReciveWWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler);
};
