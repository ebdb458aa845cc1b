#pragma once

#include "WatchdogDiagram.h"

class QGraphicsProxyWidget;

// The watchdog's down-counter on a timeline: the normal timeline (from the reload value to 0x00,
// then the reset) or, with the window function on, the window timeline; the counter values in
// hexadecimal and the times in milliseconds.
class WDT_Configuration_Diagram : public WatchdogDiagram
{
    Q_OBJECT
public:
    explicit WDT_Configuration_Diagram(QWidget *parent);

public slots:
    // Clk in MHz; Window counts only when windowFuncFlag is set.
    void ReciveWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler, bool windowFuncFlag);

public:
    DiagramItems &normalItems;
    DiagramItems &windowItems;
    QLabel *windowValueLabel = nullptr;
    QLabel *counterLabel = nullptr;
    QLabel *endValueLabel = nullptr;
    QLabel *firstSpanLabel = nullptr;
    QLabel *secondSpanLabel = nullptr;
    QLabel *windowTimeoutLabel = nullptr;
    QGraphicsProxyWidget *windowValueProxy = nullptr;
    QGraphicsProxyWidget *counterProxy = nullptr;
    QGraphicsProxyWidget *endValueProxy = nullptr;
    QGraphicsProxyWidget *firstSpanProxy = nullptr;
    QGraphicsProxyWidget *secondSpanProxy = nullptr;
    QGraphicsProxyWidget *windowTimeoutProxy = nullptr;
    QLabel *normalCounterLabel = nullptr;
    QLabel *normalTimeoutLabel = nullptr;
    QGraphicsProxyWidget *normalCounterProxy = nullptr;
    QGraphicsProxyWidget *normalTimeoutProxy = nullptr;

private:
    void DrawNormalTimeline();
    void ShowMode(bool window);
};
