#pragma once

#include "ConfigurationDiagram.h"

class TMR_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit TMR_Configuration_Diagram(QWidget *parent);

public slots:
    void ReciveTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction);
};
