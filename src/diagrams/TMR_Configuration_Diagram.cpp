#include "TMR_Configuration_Diagram.h"

#include "ArrowLineItem.h"

#include <QLabel>
#include <QLineF>
#include <QPen>
#include <QtMath>

// What sets one counting direction's drawing apart: y 140 is the counter at 0 and y 25 at
// TMRx_PR; x 20 to 140 is one overflow period.
struct CounterWaveform {
    QLineF segments[2];
    QPointF heads[2][3];   // tip first, at the end of the segment before it
    QLineF guides[2];
};

namespace {
const CounterWaveform CountUp = {
    {{20, 140, 140, 25}, {140, 25, 140, 140}},
    {{{140, 25}, {132, 28}, {137, 33}}, {{140, 140}, {137, 132}, {143, 132}}},
    {{20, 140, 20, 228}, {140, 140, 140, 228}},
};
const CounterWaveform CountDown = {
    {{20, 140, 20, 25}, {20, 25, 140, 140}},
    {{{20, 25}, {17, 33}, {23, 33}}, {{140, 140}, {132, 137}, {137, 132}}},
    {{20, 140, 20, 228}, {140, 140, 140, 228}},
};
const CounterWaveform CountUpDown = {
    {{20, 140, 140, 25}, {140, 25, 260, 140}},
    {{{140, 25}, {132, 28}, {137, 33}}, {{260, 140}, {252, 137}, {257, 132}}},
    {{20, 140, 20, 228}, {140, 25, 140, 228}},
};

struct FormulaText {
    const char *text;
    int x, y;
    int pointSize;
    int weight;
    bool italic;
};
// The axis captions, F overflow = TMRx_CLK / ((TMRx_DIV + 1) X (TMRx_PR + 1)) and 1 / F overflow
// under the period marker; the two "overflow" are subscripts, set just after their italic F and
// between the marker's shafts.
const FormulaText FormulaTexts[] = {
    {"Counter = TMRx_PR", 80, 0, 9, 75, true},
    {"Counter = 0", 0, 140, 9, 75, true},
    {"TMRx_CLK", 445, 115, 9, 75, true},
    {"(TMRx_DIV + 1)", 375, 141, 9, 75, true},
    {" X ", 467, 141, 9, 0, false},
    {"(TMRx_PR + 1)", 482, 141, 9, 75, true},
    {"F", 290, 125, 9, 75, true},
    {"1 / F", 38, 180, 9, 75, true},
    {"=", 350, 127, 11, 75, true},
    {"overflow", 299, 130, 8, 75, true},
    {"overflow", 65, 185, 8, 75, true},
};

QPen MarkerPen()
{
    QPen pen(QColor(35, 184, 198), 1, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

TMR_Configuration_Diagram::TMR_Configuration_Diagram(QWidget *parent)
    : ConfigurationDiagram(parent)
    , countUpItems(AddItemList())
    , countDownItems(AddItemList())
    , countUpDownItems(AddItemList())
{
    DrawCountUp();
    DrawCountDown();
    DrawCountUpDown();
    clkLabel = CreateValueLabel(QStringLiteral("00"), 523, 119, 9);
    divLabel = CreateValueLabel(QStringLiteral("11"), 385, 160, 9);
    prLabel = CreateValueLabel(QStringLiteral("22"), 490, 160, 9);
    overflowLabel = CreateValueLabel(QStringLiteral("33"), 295, 113, 9);
    CompleteFrame();
}

void TMR_Configuration_Diagram::ReciveTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction)
{
    const double clockHz = tmr_clk * 1000 * 1000;
    SetLabelText(divLabel, QString::number(tmr_div));
    SetLabelText(prLabel, QString::number(tmr_pr));
    if (tmr_clk == 0.0) {
        SetLabelText(clkLabel, tr("External clock"));
        SetLabelText(overflowLabel, QString());
    } else {
        // Whole hertz; a clock beyond 32 bits of them keeps its digits instead of wrapping.
        SetLabelText(clkLabel, QString::number(qulonglong(qMax(clockHz, 0.0))) + QLatin1String("Hz"));
        // A divider or period of the largest value wraps its count to 0: no finite frequency.
        const double overflow = clockHz / double(quint32(tmr_div + 1)) / double(quint32(tmr_pr + 1));
        SetLabelText(overflowLabel,
                     qIsFinite(overflow) ? QString::number(overflow, 'f', 3) + QLatin1String("Hz") : QString());
    }
    SetItemListVisible(countUpItems, false);
    SetItemListVisible(countDownItems, false);
    SetItemListVisible(countUpDownItems, false);
    SetItemListVisible(tmr_Direction == 1 ? countUpItems : tmr_Direction == 2 ? countDownItems : countUpDownItems,
                       true);
}

void TMR_Configuration_Diagram::DrawCountUp()
{
    DrawCounter(countUpItems, CountUp);
}

void TMR_Configuration_Diagram::DrawCountDown()
{
    DrawCounter(countDownItems, CountDown);
}

void TMR_Configuration_Diagram::DrawCountUpDown()
{
    DrawCounter(countUpDownItems, CountUpDown);
}

void TMR_Configuration_Diagram::DrawCounter(DiagramItems &list, const CounterWaveform &waveform)
{
    if (!graphicsScene)
        return;
    QPen pen = MarkerPen();
    // The zero line and the period marker, its arrows pointing out onto the guides.
    AddLine(list, QLineF(20, 140, 260, 140), pen);
    AddShaftArrow(list, QLineF(40, 192, 24, 192), QPointF(21, 192), 5, pen)->setPen(pen);
    AddShaftArrow(list, QLineF(120, 192, 136, 192), QPointF(139, 192), 5, pen)->setPen(pen);

    pen.setColor(Qt::black);
    for (int i = 0; i < 2; ++i) {
        AddLine(list, waveform.segments[i], pen);
        AddTriangle(list, waveform.heads[i][0], waveform.heads[i][1], waveform.heads[i][2]);
    }
    pen.setStyle(Qt::DotLine);
    for (const QLineF &guide : waveform.guides)
        AddLine(list, guide, pen);
    pen.setStyle(Qt::SolidLine);
    AddLine(list, QLineF(375, 140, 590, 140), pen);

    for (const FormulaText &text : FormulaTexts) {
        QFont font = DiagramFont(text.pointSize, text.weight);
        font.setItalic(text.italic);
        AddText(list, QLatin1String(text.text), QPointF(text.x, text.y), font);
    }
}
