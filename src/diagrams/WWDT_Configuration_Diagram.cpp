#include "WWDT_Configuration_Diagram.h"

WWDT_Configuration_Diagram::WWDT_Configuration_Diagram(QWidget *parent)
    : ConfigurationDiagram(QStringLiteral("WWDT"), parent)
{
}

void WWDT_Configuration_Diagram::ReciveWWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler)
{
    ShowValues(QStringLiteral("%1 MHz, %2, %3, %4").arg(Clk).arg(Window).arg(Counter).arg(Prescaler));
}
