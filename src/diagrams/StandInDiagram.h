#pragma once

#include "ConfigurationDiagram.h"

// A page whose drawing is not part of the program yet: its caption and, in one label, the values
// the parameter panel last sent.
class StandInDiagram : public ConfigurationDiagram
{
    Q_OBJECT
protected:
    StandInDiagram(const QString &caption, QWidget *parent);

    void ShowValues(const QString &text);

private:
    QLabel *values;
};
