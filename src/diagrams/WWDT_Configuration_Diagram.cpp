#include "WWDT_Configuration_Diagram.h"

#include <QLabel>

namespace {
// The counter value at which the chip resets.
const uint ResetThreshold = 0x3F;
}

WWDT_Configuration_Diagram::WWDT_Configuration_Diagram(QWidget *parent)
    : WatchdogDiagram(parent)
    , itemList(AddItemList())
{
    DrawWindowTimeline(itemList);
    counterLabel = CreateValueLabel(QStringLiteral("0x40"), 43, 27, 10);
    windowValueLabel = CreateValueLabel(QStringLiteral("0x40"), 201, 27, 10);
    thresholdLabel = CreateValueLabel(HexText(ResetThreshold), 359, 27, 10);
    firstSpanLabel = CreateValueLabel(QStringLiteral("0 us"), 115, 80, 10);
    secondSpanLabel = CreateValueLabel(QStringLiteral("0 us"), 265, 80, 10);
    timeoutLabel = CreateValueLabel(QStringLiteral("0 us"), 190, 150, 10);
    // A fresh page shows a typical setting until the parameter panel sends its own.
    ReciveWWDTParamValue(96.0, 85, 101, 4096);
    CompleteFrame();
}

void WWDT_Configuration_Diagram::ReciveWWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler)
{
    // One counter step in us; a zero clock or prescaler is shown as the infinite or undefined time
    // it gives.
    const double step = double(Prescaler) / Clk;
    SetLabelText(counterLabel, HexText(Counter));
    SetLabelText(windowValueLabel, HexText(Window));
    // Unsigned as the counter is: the panel keeps the threshold <= Window <= Counter.
    SetLabelText(firstSpanLabel, TimeText(double(uint(Counter - Window)) * step, "us"));
    SetLabelText(secondSpanLabel, TimeText(double(uint(Window - ResetThreshold)) * step, "us"));
    SetLabelText(timeoutLabel, TimeText(double(uint(Counter - ResetThreshold)) * step, "us"));
}
