#pragma once

#include "ConfigurationDiagram.h"

class OP_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit OP_Configuration_Diagram(QWidget *parent);
    void Retranslate() {}

public slots:
    void ReciveOPModeType(uint mode);
};
