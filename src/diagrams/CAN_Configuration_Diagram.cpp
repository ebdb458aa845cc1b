#include "CAN_Configuration_Diagram.h"

CAN_Configuration_Diagram::CAN_Configuration_Diagram(QWidget *parent, CAN_TYPE canType)
    : ConfigurationDiagram(QStringLiteral("CAN"), parent), m_canType(canType)
{
}

void CAN_Configuration_Diagram::ReciveCanParamValue(uint BS1, uint BS2, double Sample, uint dataBS1,
                                                    uint dataBS2, double dataSample, CAN_TYPE)
{
    QString text = QStringLiteral("BS1 %1, BS2 %2, %3 %").arg(BS1).arg(BS2).arg(Sample);
    if (m_canType == CAN_FD)
        text += QStringLiteral("; BS1 %1, BS2 %2, %3 %").arg(dataBS1).arg(dataBS2).arg(dataSample);
    ShowValues(text);
}
