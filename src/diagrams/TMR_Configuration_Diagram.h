#pragma once

#include "StandInDiagram.h"

class TMR_Configuration_Diagram : public StandInDiagram
{
    Q_OBJECT
public:
    explicit TMR_Configuration_Diagram(QWidget *parent);

public slots:
    void ReciveTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction);
};
