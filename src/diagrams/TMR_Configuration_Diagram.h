#pragma once

#include "ConfigurationDiagram.h"

struct CounterWaveform;

// The timer's counter over one overflow period for the chosen counting direction (up, down, up
// and down) and the overflow frequency formula with the timer clock, divider and period beside
// its symbols. The three drawings are built once; the values pick one and relabel the formula.
class TMR_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit TMR_Configuration_Diagram(QWidget *parent);

public slots:
    // tmr_clk in MHz, exactly 0 for an external clock; tmr_Direction 1 up, 2 down, else up and down.
    void ReciveTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction);

private:
    void DrawCountUp();
    void DrawCountDown();
    void DrawCountUpDown();
    void DrawCounter(DiagramItems &list, const CounterWaveform &waveform);

public:
    QLabel *clkLabel = nullptr;
    QLabel *divLabel = nullptr;
    QLabel *prLabel = nullptr;
    QLabel *overflowLabel = nullptr;
    DiagramItems &countUpItems;
    DiagramItems &countDownItems;
    DiagramItems &countUpDownItems;
};
