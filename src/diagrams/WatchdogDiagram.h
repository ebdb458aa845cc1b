#pragma once

#include "ConfigurationDiagram.h"

#include <initializer_list>

// What the watchdog and window-watchdog pages share: the window timeline (the down-counter from
// its reload value through the window value to the reset) and the texts of counter values and
// times.
class WatchdogDiagram : public ConfigurationDiagram
{
    Q_OBJECT
protected:
    explicit WatchdogDiagram(QWidget *parent);

    // A straight stroke of a timeline: a line in the solid or dashed pen, or an arrow head.
    struct Stroke {
        enum Kind { Solid, Dashed, Arrow } kind;
        double x1, y1, x2, y2;
    };
    struct Caption {
        const char *text;
        double x, y;
    };
    // The strokes first, then the captions (Arial 11), in the order given.
    void DrawTimeline(DiagramItems &list, std::initializer_list<Stroke> strokes,
                      std::initializer_list<Caption> captions);
    void DrawWindowTimeline(DiagramItems &list);

    // "0x" and the value in upper-case hexadecimal without leading zeros.
    static QString HexText(uint value);
    // One decimal in fixed notation and the unit; an infinite or undefined time as Qt prints it.
    static QString TimeText(double value, const char *unit);
};
