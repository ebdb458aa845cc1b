#include "OP_Configuration_Diagram.h"

OP_Configuration_Diagram::OP_Configuration_Diagram(QWidget *parent)
    : ConfigurationDiagram(QStringLiteral("OP"), parent)
{
}

void OP_Configuration_Diagram::ReciveOPModeType(uint mode)
{
    ShowValues(QString::number(mode));
}
