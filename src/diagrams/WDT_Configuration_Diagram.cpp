/*
 * Draws both watchdog timelines once, in the constructor, and afterwards only changes label texts
 * and visibility. ReciveWDTParamValue works out the length of one counter step, multiplies it by
 * the steps of each span for the labels of the chosen mode, then has ShowMode swap the drawings.
 * The labels of the other mode keep their last texts while hidden.
 */
#include "WDT_Configuration_Diagram.h"

#include <QGraphicsProxyWidget>
#include <QLabel>

WDT_Configuration_Diagram::WDT_Configuration_Diagram(QWidget *parent)
    : WatchdogDiagram(parent)
    , normalItems(AddItemList())
    , windowItems(AddItemList())
{
    DrawNormalTimeline();
    DrawWindowTimeline(windowItems);
    SetItemListVisible(windowItems, false);

    // Each label's proxy is kept as well, because ShowMode switches the labels one by one beside
    // the two item lists.
    counterLabel = CreateValueLabel(QStringLiteral("0x40"), 41, 27, 10, &counterProxy);
    windowValueLabel = CreateValueLabel(QStringLiteral("0x40"), 193, 27, 10, &windowValueProxy);
    endValueLabel = CreateValueLabel(QStringLiteral("0x00"), 353, 27, 10, &endValueProxy);
    firstSpanLabel = CreateValueLabel(QStringLiteral("0 us"), 115, 80, 10, &firstSpanProxy);
    secondSpanLabel = CreateValueLabel(QStringLiteral("0 us"), 265, 80, 10, &secondSpanProxy);
    windowTimeoutLabel = CreateValueLabel(QStringLiteral("0 us"), 190, 150, 10, &windowTimeoutProxy);
    normalCounterLabel = CreateValueLabel(QStringLiteral("0x40"), 37, 35, 10, &normalCounterProxy);
    normalTimeoutLabel = CreateValueLabel(QStringLiteral("0 us"), 195, 100, 10, &normalTimeoutProxy);
    CompleteFrame();
}

void WDT_Configuration_Diagram::DrawNormalTimeline()
{
    // The dashed guides at x 60 and 370 mark the reload and the reset. The dimension line between
    // them ends one unit short of each, at 61 and 369, and its left arrow runs from 68 back to 61
    // so that it heads for the guide.
    DrawTimeline(normalItems,
                 {{Stroke::Solid, 5, 80, 438, 80},
                  {Stroke::Arrow, 438, 80, 445, 80},
                  {Stroke::Solid, 67, 120, 362, 120},
                  {Stroke::Arrow, 362, 120, 369, 120},
                  {Stroke::Arrow, 68, 120, 61, 120},
                  {Stroke::Dashed, 60, 55, 60, 135},
                  {Stroke::Dashed, 370, 55, 370, 135}},
                 {{"Timeout", 190, 120},
                  {"Reload the counter", 150, 53},
                  {"counter", 375, 53},
                  {"0x00", 352, 30},
                  {"MCU Reset", 335, 5},
                  {"Reload value", 15, 5}});
}

void WDT_Configuration_Diagram::ReciveWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler,
                                                    bool windowFuncFlag)
{
    // One counter step in ms; the clock comes in MHz. A zero clock or prescaler is shown as the
    // infinite or undefined time it gives, as the parameter panel reports it.
    const double step = double(Prescaler) / (Clk * 1000.0);
    if (windowFuncFlag) {
        SetLabelText(counterLabel, HexText(Counter));
        SetLabelText(windowValueLabel, HexText(Window));
        SetLabelText(endValueLabel, QStringLiteral("0x00"));
        // Unsigned as the counter is: the panel keeps Window at or below Counter.
        SetLabelText(firstSpanLabel, TimeText(double(uint(Counter - Window)) * step, "ms"));
        // Counting from Window through 0 takes Window + 1 steps, so both spans add up to the
        // timeout. With Clk 0.04 and Prescaler 4 a step is 0.1 ms; Counter 0xFF and Window 0x7F
        // then give 12.8 ms, 12.8 ms and 25.6 ms in all.
        SetLabelText(secondSpanLabel, TimeText(double(uint(Window + 1)) * step, "ms"));
        SetLabelText(windowTimeoutLabel, TimeText(double(uint(Counter + 1)) * step, "ms"));
    } else {
        SetLabelText(normalCounterLabel, HexText(Counter));
        SetLabelText(normalTimeoutLabel, TimeText(step * double(uint(Counter + 1)), "ms"));
    }
    ShowMode(windowFuncFlag);
}

// Labels and strokes have to change together, or values of one mode would stand on the other's
// timeline. The proxies are used directly, so the constructor must have created them before the
// first call.
void WDT_Configuration_Diagram::ShowMode(bool window)
{
    for (QGraphicsProxyWidget *proxy : {normalCounterProxy, normalTimeoutProxy})
        proxy->setVisible(!window);
    for (QGraphicsProxyWidget *proxy :
         {windowValueProxy, counterProxy, endValueProxy, firstSpanProxy, secondSpanProxy, windowTimeoutProxy})
        proxy->setVisible(window);
    SetItemListVisible(windowItems, window);
    SetItemListVisible(normalItems, !window);
}
