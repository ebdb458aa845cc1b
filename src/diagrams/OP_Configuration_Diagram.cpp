#include "OP_Configuration_Diagram.h"

OP_Configuration_Diagram::OP_Configuration_Diagram(QWidget *parent)
    : StandInDiagram(QStringLiteral("OP"), parent)
{
}

void OP_Configuration_Diagram::ReciveOPModeType(uint mode)
{
    ShowValues(QString::number(mode));
}
