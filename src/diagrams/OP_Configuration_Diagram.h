#pragma once

#include "StandInDiagram.h"

class OP_Configuration_Diagram : public StandInDiagram
{
    Q_OBJECT
public:
    explicit OP_Configuration_Diagram(QWidget *parent);
    void Retranslate() {}

public slots:
    void ReciveOPModeType(uint mode);
};
