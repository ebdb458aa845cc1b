#include "TMR_Configuration_Diagram.h"

TMR_Configuration_Diagram::TMR_Configuration_Diagram(QWidget *parent)
    : StandInDiagram(QStringLiteral("TMR"), parent)
{
}

void TMR_Configuration_Diagram::ReciveTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction)
{
    ShowValues(QStringLiteral("%1 MHz / %2, %3, %4").arg(tmr_clk).arg(tmr_div).arg(tmr_pr).arg(tmr_Direction));
}
