#pragma once

#include "WatchdogDiagram.h"

// The window watchdog's down-counter on the window timeline: the counter and window values and the
// reset threshold 0x3F in hexadecimal, the three times in microseconds.
class WWDT_Configuration_Diagram : public WatchdogDiagram
{
    Q_OBJECT
public:
    explicit WWDT_Configuration_Diagram(QWidget *parent);

public slots:
    // Clk in MHz.
    void ReciveWWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler);

public:
    DiagramItems &itemList;
    QLabel *windowValueLabel = nullptr;
    QLabel *counterLabel = nullptr;
    QLabel *thresholdLabel = nullptr;
    QLabel *firstSpanLabel = nullptr;
    QLabel *secondSpanLabel = nullptr;
    QLabel *timeoutLabel = nullptr;
};
