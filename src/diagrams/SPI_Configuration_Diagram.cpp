#include "SPI_Configuration_Diagram.h"

SPI_Configuration_Diagram::SPI_Configuration_Diagram(QWidget *parent)
    : StandInDiagram(QStringLiteral("SPI"), parent)
{
}

void SPI_Configuration_Diagram::ReciveSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF)
{
    ShowValues(QStringLiteral("%1 %2 %3 %4").arg(InterfacelProtocol).arg(CPOL).arg(CPHA).arg(LTF));
}
