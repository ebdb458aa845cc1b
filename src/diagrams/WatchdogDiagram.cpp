/*
 * Turns tables of coordinates into diagram items and formats the values shown with them.
 * DrawWindowTimeline only supplies a table; DrawTimeline walks it and adds each entry to the
 * caller's list, so a page can hold several timelines in separate lists. The two text helpers use
 * no state.
 */
#include "WatchdogDiagram.h"

#include <QLineF>
#include <QPen>

WatchdogDiagram::WatchdogDiagram(QWidget *parent) : ConfigurationDiagram(parent)
{
}

void WatchdogDiagram::DrawTimeline(DiagramItems &list, std::initializer_list<Stroke> strokes,
                                   std::initializer_list<Caption> captions)
{
    const QPen solid = DrawingPen(2);
    const QPen dashed = DrawingPen(1, Qt::DashLine);
    for (const Stroke &s : strokes) {
        const QLineF line(s.x1, s.y1, s.x2, s.y2);
        // Arrow entries take neither pen; their 10 goes to AddArrow instead.
        if (s.kind == Stroke::Arrow)
            AddArrow(list, line, 10);
        else
            AddLine(list, line, s.kind == Stroke::Solid ? solid : dashed);
    }
    for (const Caption &c : captions)
        AddText(list, QLatin1String(c.text), QPointF(c.x, c.y), DiagramFont(11));
}

// The guides at x 60, 215 and 370 stand for the start, the window value and the reset. The middle
// one stops at y 140, above the timeout line at 170, which runs across both spans.
void WatchdogDiagram::DrawWindowTimeline(DiagramItems &list)
{
    // The first span runs from the counter's start to the window value, the second from there to
    // the reset; the timeout spans both.
    DrawTimeline(list,
                 {{Stroke::Solid, 5, 60, 438, 60},
                  {Stroke::Arrow, 438, 60, 445, 60},
                  {Stroke::Solid, 67, 100, 208, 100},
                  {Stroke::Arrow, 207, 100, 214, 100},
                  {Stroke::Arrow, 68, 100, 61, 100},
                  {Stroke::Solid, 221, 100, 362, 100},
                  {Stroke::Arrow, 362, 100, 369, 100},
                  {Stroke::Arrow, 223, 100, 216, 100},
                  {Stroke::Solid, 67, 170, 362, 170},
                  {Stroke::Arrow, 362, 170, 369, 170},
                  {Stroke::Arrow, 68, 170, 61, 170},
                  {Stroke::Dashed, 60, 45, 60, 190},
                  {Stroke::Dashed, 215, 45, 215, 140},
                  {Stroke::Dashed, 370, 45, 370, 190}},
                 {{"Timeout", 180, 170},
                  {"Refresh the allowed", 68, 100},
                  {"Refresh the window", 223, 100},
                  {"counter", 375, 37},
                  {"MCU Reset", 335, 5},
                  {"Window Value", 175, 5},
                  {"Down counter", 15, 5}});
}

QString WatchdogDiagram::HexText(uint value)
{
    // Only the digits are upper-cased, so the prefix keeps its small x: 74 gives "0x4A" and 0
    // gives "0x0".
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

QString WatchdogDiagram::TimeText(double value, const char *unit)
{
    // Rounding to one decimal shows 25.64 as "25.6", and a time below 0.05 as "0.0".
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(unit);
}
