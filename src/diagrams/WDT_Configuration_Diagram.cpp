#include "WDT_Configuration_Diagram.h"

WDT_Configuration_Diagram::WDT_Configuration_Diagram(QWidget *parent)
    : ConfigurationDiagram(QStringLiteral("WDT"), parent)
{
}

void WDT_Configuration_Diagram::ReciveWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler, bool windowFuncFlag)
{
    ShowValues(QStringLiteral("%1 MHz, %2, %3, %4, %5").arg(Clk).arg(Window).arg(Counter).arg(Prescaler).arg(windowFuncFlag));
}
