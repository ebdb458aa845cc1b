#include "I2C_Configuration_Diagram.h"

I2C_Configuration_Diagram::I2C_Configuration_Diagram(QWidget *parent)
    : StandInDiagram(QStringLiteral("I2C"), parent)
{
}

void I2C_Configuration_Diagram::ReciveI2CParamValue(uint tr, uint tf, uint tSu, uint fSCL)
{
    ShowValues(QStringLiteral("tr %1 ns, tf %2 ns, tSu %3 ns, 1 / (%4 KHz)").arg(tr).arg(tf).arg(tSu).arg(fSCL));
}
