#pragma once

#include "ConfigurationDiagram.h"

class WDT_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit WDT_Configuration_Diagram(QWidget *parent);

public slots:
    void ReciveWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler, bool windowFuncFlag);
};
