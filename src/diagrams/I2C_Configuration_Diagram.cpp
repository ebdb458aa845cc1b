#include "I2C_Configuration_Diagram.h"

#include "ArcItem.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QLineF>
#include <QPen>

namespace {
// One piece of a bus line: a straight line from (x1, y1) to (x2, y2), or, with a radius, a
// rising arc placed by the box (x1, y1)-(x2, y2).
struct Trace {
    double x1, y1, x2, y2;
    double r;
};

// SDA high at y 40 and low at 80, SCL high at 135 and low at 175; falls are straight, rises are arcs.
const Trace SdaTrace[] = {
    {30, 40, 75, 40, 0},   {75, 40, 90, 80, 0},    {90, 80, 162, 80, 0},   {175, 26, 195, 88, 46},
    {185, 40, 260, 40, 0}, {260, 40, 275, 80, 0},  {275, 80, 400, 80, 0},
};
// The other data value: low where the solid trace is high, rising while it falls.
const Trace SdaOtherTrace[] = {
    {165, 80, 259, 80, 0}, {272, 25, 290, 88, 45}, {281, 40, 365, 40, 0}, {365, 40, 380, 80, 0},
};
const Trace SclTrace[] = {
    {30, 135, 115, 135, 0},  {115, 135, 130, 175, 0}, {130, 175, 193, 175, 0}, {207, 121, 225, 183, 46},
    {216, 135, 235, 135, 0}, {235, 135, 250, 175, 0}, {250, 175, 312, 175, 0}, {328, 121, 343, 183, 46},
    {336, 135, 355, 135, 0}, {355, 135, 370, 175, 0}, {370, 175, 400, 175, 0},
};

// The times are measured between the 70 % and 30 % crossings: SDA at y 51 and 70, SCL at 146
// and 165. An extension line carries a tick where it meets its crossing (tickY 0: none).
struct Extension {
    double x, top, bottom, tickY;
};
const Extension Extensions[] = {
    {79, 15, 54, 51},      {86, 15, 73, 70},      // SDA fall time
    {163, 15, 73, 70},     {172, 15, 90, 51},     // SDA rise time
    {271, 15, 73, 0},      {316, 15, 40, 0},      // data setup
    {119, 110, 149, 146},  {126, 110, 225, 165},  // SCL fall time; 126 also starts the period
    {246, 110, 225, 165},  {264, 67, 120, 0},     // data hold; 246 also ends the period
    {314, 110, 168, 165},  {323, 110, 149, 146},  // SCL rise time
};
// Single ticks, on no dimension line: the setup's 30 % line through both falls, the dotted fall's crossings.
const QLineF Ticks[] = {{258, 70, 274, 70}, {366, 51, 372, 51}, {373, 70, 379, 70}};
const QPointF Crosses[] = {{264, 51}, {203, 146}, {194, 165}, {239, 146}, {359, 146}, {366, 165}};

// A dimension arrow along row y: a shaft from fromX to shaftEndX, then a head onto tipX.
struct Dimension {
    double y, fromX, shaftEndX, tipX;
};
const Dimension Dimensions[] = {
    {25, 70, 76, 79},     {25, 95, 89, 86},      // SDA fall time, from outside
    {25, 154, 160, 163},  {25, 181, 175, 172},   // SDA rise time
    {25, 280, 274, 271},  {25, 281, 312, 316},   // data setup
    {120, 110, 116, 119}, {120, 135, 129, 126},  // SCL fall time
    {120, 255, 249, 246}, {120, 255, 261, 264},  // data hold, from between the lines
    {220, 156, 130, 126}, {220, 216, 242, 246},  // SCL period
    {120, 305, 311, 314}, {120, 332, 326, 323},  // SCL rise time
};

// Symbols: "t" with its subscript 5 right and 2 lower (the longer subscripts 5 lower), and the
// 70 % / 30 % crossings they measure between.
struct MarkText {
    const char *text;
    double x, y;
    int pointSize;
};
const MarkText MarkTexts[] = {
    {"t", 74, -7, 11},    {"f", 79, -5, 11},       {"70%", 44, 40, 9},   {"30%", 49, 57, 9},
    {"t", 158, -7, 11},   {"r", 163, -5, 11},
    {"t", 268, -7, 11},   {"SU;DAT", 273, -2, 8},  {"70%", 226, 40, 9},  {"30%", 226, 57, 9},
    {"t", 114, 88, 11},   {"f", 119, 90, 11},      {"70%", 126, 135, 9}, {"30%", 131, 152, 9},
    {"t", 214, 88, 11},   {"HD;DAT", 219, 93, 8},  {"70%", 246, 135, 9}, {"30%", 251, 152, 9},
    {"1 / f", 161, 206, 11}, {"SCL", 186, 211, 8},
    {"t", 309, 88, 11},   {"r", 314, 90, 11},      {"70%", 366, 135, 9}, {"30%", 371, 152, 9},
};

QString NanoSeconds(uint value)
{
    return QString::number(value) + QLatin1String(" ns");
}

QPen WavePen(Qt::PenStyle style)
{
    QPen pen(QColor(Qt::black), 2, style);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

I2C_Configuration_Diagram::I2C_Configuration_Diagram(QWidget *parent)
    : ConfigurationDiagram(parent)
    , itemList(AddItemList())
{
    DrawI2CTiming();
    tfLabel = CreateValueLabel(QStringLiteral("10 ns"), 90, 5, 10);
    trLabel = CreateValueLabel(QStringLiteral("1000 ns"), 175, 5, 10);
    tSuLabel = CreateValueLabel(QStringLiteral("250 ns"), 320, 5, 10);
    tHdLabel = CreateValueLabel(QStringLiteral("0 ns"), 270, 98, 10);
    fSCLLabel = CreateValueLabel(QStringLiteral("1 / (100 KHz)"), 150, 190, 10);
    CompleteFrame();
}

void I2C_Configuration_Diagram::ReciveI2CParamValue(uint tr, uint tf, uint tSu, uint fSCL)
{
    SetLabelText(trLabel, NanoSeconds(tr));
    SetLabelText(tfLabel, NanoSeconds(tf));
    SetLabelText(tSuLabel, NanoSeconds(tSu));
    SetLabelText(fSCLLabel, QStringLiteral("1 / (%1 KHz)").arg(fSCL));
}

ArcItem *I2C_Configuration_Diagram::AddArcItem(double x1, double y1, double x2, double y2, double r, QPen pen)
{
    auto *arc = new ArcItem(x1, y1, x2, y2, r, pen);
    if (graphicsScene)
        graphicsScene->addItem(arc);
    return arc;
}

void I2C_Configuration_Diagram::AddExtensionLine(double x, double top, double bottom, double tickY)
{
    AddLine(itemList, QLineF(x, top, x, bottom), DrawingPen(1));
    if (tickY != 0)
        AddLine(itemList, QLineF(x - 3, tickY, x + 3, tickY), DrawingPen(1));
}

void I2C_Configuration_Diagram::AddCross(double x, double y)
{
    AddLine(itemList, QLineF(x, y - 3, x, y + 3), DrawingPen(1));
    AddLine(itemList, QLineF(x - 3, y, x + 3, y), DrawingPen(1));
}

void I2C_Configuration_Diagram::DrawI2CTiming()
{
    if (!graphicsScene)
        return;
    const QFont title = DiagramFont(9, 75);
    AddText(itemList, QStringLiteral("SDA"), QPointF(0, 50), title);
    AddText(itemList, QStringLiteral("SCL"), QPointF(0, 145), title);

    const auto drawTrace = [this](const Trace *begin, const Trace *end, const QPen &pen) {
        for (const Trace *piece = begin; piece != end; ++piece) {
            if (piece->r > 0)
                itemList.append(AddArcItem(piece->x1, piece->y1, piece->x2, piece->y2, piece->r, pen));
            else
                AddLine(itemList, QLineF(piece->x1, piece->y1, piece->x2, piece->y2), pen);
        }
    };
    drawTrace(std::begin(SdaTrace), std::end(SdaTrace), WavePen(Qt::SolidLine));
    drawTrace(std::begin(SdaOtherTrace), std::end(SdaOtherTrace), WavePen(Qt::DotLine));
    drawTrace(std::begin(SclTrace), std::end(SclTrace), WavePen(Qt::SolidLine));

    for (const Extension &line : Extensions)
        AddExtensionLine(line.x, line.top, line.bottom, line.tickY);
    for (const QLineF &tick : Ticks)
        AddLine(itemList, tick, DrawingPen(1));
    for (const QPointF &cross : Crosses)
        AddCross(cross.x(), cross.y());
    for (const Dimension &dimension : Dimensions)
        AddShaftArrow(itemList, QLineF(dimension.fromX, dimension.y, dimension.shaftEndX, dimension.y),
                      QPointF(dimension.tipX, dimension.y), 5, DrawingPen(1));
    for (const MarkText &text : MarkTexts)
        AddText(itemList, QLatin1String(text.text), QPointF(text.x, text.y), DiagramFont(text.pointSize));
}
