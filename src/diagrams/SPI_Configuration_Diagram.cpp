/*
 * Draws nine SPI timing charts once, each into its own item list on the shared scene, and
 * afterwards only switches which list is visible. The constructor fills the lists from the
 * constant traces and box positions below, eight for the Motorola combinations and one for the TI
 * frame. A parameter change hides every list and shows at most one, picked by the same number that
 * chose what was drawn into it. That number ties the order of the lists, the drawing and the
 * selection together, so all three must change together.
 */
#include "SPI_Configuration_Diagram.h"

#include "pinview/PinGraphicsView.h"

#include <QLineF>
#include <QPen>
#include <QVector>

// A two-level line drawn as one item per level and edge: it starts at x 100 on startY, changes
// level at each edge, and may break for a dotted stretch that runs from gapFrom to the first of
// edgesAfterGap (the words a frame leaves out), before it ends at endX.
struct SpiLevelTrace {
    // Scene y grows downward, so the smaller of the two values is the high level.
    int startY, otherY;
    // Edges run left to right, and each one flips the level, so an even count returns the line to
    // startY.
    QVector<int> edges;
    int gapFrom;   // 0: no gap
    // Must hold at least one edge whenever gapFrom is set, because the dotted stretch ends at the
    // first one.
    QVector<int> edgesAfterGap;
    int endX;
};

namespace {
const int TraceStartX = 100;
// One box spans a full clock period, two edge spacings of 25.
const int BoxWidth = 50;
const int BoxHeight = 25;

const SpiLevelTrace MotorolaCs = {30, 55, {140, 480}, 0, {}, 520};
// Idle low: six edges, a low stretch, four edges.
const SpiLevelTrace SckIdleLow = {105, 80, {170, 195, 220, 245, 270, 295}, 320, {370, 395, 420, 445}, 520};
// Idle high: five edges, a low stretch, five edges.
const SpiLevelTrace SckIdleHigh = {80, 105, {170, 195, 220, 245, 270}, 295, {345, 370, 395, 420, 445}, 520};
// The pulse from 140 to 190 ends where the first word box begins; the one from 490 to 540 lies
// over the last box.
const SpiLevelTrace TiFramePulse = {55, 30, {140, 190, 490, 540}, 0, {}, 590};
const SpiLevelTrace TiSck = {105, 80, {140, 165, 190, 215, 240, 265, 290, 315}, 340,
                             {390, 415, 440, 465, 490, 515, 540, 565}, 590};

// Where the Motorola words sit and where they are sampled: on the first clock edge, or half a
// clock later on the second.
struct SamplingPlace {
    int boxLefts[5];
    int markerX;
};
// The marker falls in the middle of the first box: 145 + 50 / 2 = 170, the clock's first edge. The
// boxes leave out 295 to 345, where words are omitted.
const SamplingPlace FirstEdge = {{145, 195, 245, 345, 395}, 170};
const SamplingPlace SecondEdge = {{170, 220, 270, 370, 420}, 195};
const int MotorolaBoxTop = 142;
const int MotorolaMarkerBottom = 182;

const int TiBoxLefts[] = {190, 240, 290, 390, 440, 490};
const int TiRowTops[] = {117, 150};
// Middle of the first TI box, 190 + 25, where the clock falls.
const int TiMarkerX = 215;
const int TiMarkerBottom = 190;
} // namespace

SPI_Configuration_Diagram::SPI_Configuration_Diagram(QWidget *parent)
    : ConfigurationDiagram(parent, true)   // the drawing is wider than the page: the user drags it
    , cpol0Cpha0MsbItems(AddItemList())
    , cpol0Cpha0LsbItems(AddItemList())
    , cpol0Cpha1MsbItems(AddItemList())
    , cpol0Cpha1LsbItems(AddItemList())
    , cpol1Cpha0MsbItems(AddItemList())
    , cpol1Cpha0LsbItems(AddItemList())
    , cpol1Cpha1MsbItems(AddItemList())
    , cpol1Cpha1LsbItems(AddItemList())
    , tiFrameItems(AddItemList())
{
    for (int number = 0; number < 8; ++number)
        DrawMotorola(number);
    DrawTIFrame();
    CompleteFrame();
}

QList<DiagramItems *> SPI_Configuration_Diagram::Drawings() const
{
    // The index is built from bits: 4 for CPOL, 2 for CPHA, 1 for LTF. The TI list comes last, at
    // index 8, so that hiding all drawings covers it too.
    return {&cpol0Cpha0MsbItems, &cpol0Cpha0LsbItems, &cpol0Cpha1MsbItems, &cpol0Cpha1LsbItems,
            &cpol1Cpha0MsbItems, &cpol1Cpha0LsbItems, &cpol1Cpha1MsbItems, &cpol1Cpha1LsbItems,
            &tiFrameItems};
}

void SPI_Configuration_Diagram::ReciveSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF)
{
    const QList<DiagramItems *> drawings = Drawings();
    for (DiagramItems *drawing : drawings)
        SetItemListVisible(*drawing, false);
    // Any nonzero protocol selects the TI chart, whatever the other three values are.
    if (InterfacelProtocol != 0)
        SetItemListVisible(tiFrameItems, true);
    else if (CPOL <= 1 && CPHA <= 1 && LTF <= 1)
        SetItemListVisible(*drawings.at(int(4 * CPOL + 2 * CPHA + LTF)), true);
}

// Walks the trace with a pen position (x, y) that the lambda moves on, so each piece starts where
// the last one ended.
void SPI_Configuration_Diagram::DrawLevelTrace(DiagramItems &list, const SpiLevelTrace &trace)
{
    const QPen solid = DrawingPen(1);
    int x = TraceStartX;
    int y = trace.startY;
    const auto toEdge = [&](int edge) {
        // Right after a gap x already stands on the first edge, so only the vertical is drawn,
        // without a zero-length level line.
        if (edge != x)
            AddLine(list, QLineF(x, y, edge, y), solid);
        const int other = y == trace.startY ? trace.otherY : trace.startY;
        AddLine(list, QLineF(edge, y, edge, other), solid);
        x = edge;
        y = other;
    };
    for (int edge : trace.edges)
        toEdge(edge);
    if (trace.gapFrom) {
        AddLine(list, QLineF(x, y, trace.gapFrom, y), solid);
        // The gap keeps the current level: SckIdleHigh has flipped five times by 295, so its
        // dotted line runs low at 105 up to 345.
        x = trace.edgesAfterGap.first();
        AddLine(list, QLineF(trace.gapFrom, y, x, y), DrawingPen(1, Qt::DotLine));
        for (int edge : trace.edgesAfterGap)
            toEdge(edge);
    }
    AddLine(list, QLineF(x, y, trace.endX, y), solid);
}

void SPI_Configuration_Diagram::DrawSamplingMarker(DiagramItems &list, double x, double bottom)
{
    AddLine(list, QLineF(x, 0, x, bottom), DrawingPen(1, Qt::DashLine));
    // The arrow points left at the dashed line, its tip 1 px short of it; the caption starts at x
    // + 75, just past the shaft's tail.
    AddShaftArrow(list, QLineF(x + 70, 15, x + 8, 15), QPointF(x + 1, 15), 10, DrawingPen(1));
}

void SPI_Configuration_Diagram::AddCaption(DiagramItems &list, const char *text, double x, double y, int pointSize)
{
    AddText(list, QLatin1String(text), QPointF(x, y), DiagramFont(pointSize));
}

void SPI_Configuration_Diagram::DrawSignalNames(DiagramItems &list, double dataNameY)
{
    const QFont name = DiagramFont(12, 75);
    AddText(list, QStringLiteral("CS"), QPointF(61, 30), name);
    AddText(list, QStringLiteral("SCK"), QPointF(50, 80), name);
    AddText(list, QStringLiteral("MISO/MOSI"), QPointF(0, dataNameY), name);
}

void SPI_Configuration_Diagram::DrawMotorola(int number)
{
    if (!graphicsScene)
        return;
    DiagramItems &list = *Drawings().at(number);
    // Decodes the bits that the selection encodes: number 5 is idle high, first edge, LSB first.
    const bool idleHigh = number & 4;
    const SamplingPlace &place = number & 2 ? SecondEdge : FirstEdge;
    const bool lsbFirst = number & 1;

    DrawLevelTrace(list, MotorolaCs);
    DrawLevelTrace(list, idleHigh ? SckIdleHigh : SckIdleLow);
    for (int left : place.boxLefts)
        AddRect(list, QRectF(left, MotorolaBoxTop, BoxWidth, BoxHeight), DrawingPen(1));
    DrawSamplingMarker(list, place.markerX, MotorolaMarkerBottom);
    DrawSignalNames(list, 141);

    AddCaption(list, "Sampling", place.markerX + 75, 0);
    const int labelY = MotorolaBoxTop + 1;
    // Bit order changes only the captions of the outer boxes; the waveforms and positions stay the
    // same.
    AddCaption(list, lsbFirst ? "LSB" : "MSB", place.boxLefts[0] + 5, labelY);
    for (int box = 1; box < 4; ++box)
        AddCaption(list, "DATA", place.boxLefts[box] + 3, labelY);
    AddCaption(list, lsbFirst ? "MSB" : "LSB", place.boxLefts[4] + 5, labelY);
}

void SPI_Configuration_Diagram::DrawTIFrame()
{
    if (!graphicsScene)
        return;
    DiagramItems &list = tiFrameItems;
    DrawLevelTrace(list, TiFramePulse);
    DrawLevelTrace(list, TiSck);
    for (int top : TiRowTops) {
        for (int left : TiBoxLefts)
            AddRect(list, QRectF(left, top, BoxWidth, BoxHeight), DrawingPen(1));
    }
    DrawSamplingMarker(list, TiMarkerX, TiMarkerBottom);
    DrawSignalNames(list, 135);

    AddCaption(list, "Sampling", TiMarkerX + 75, 0);
    // Option 1 sends a word in every slot; option 2 a dummy in the last.
    const int firstRowY = TiRowTops[0] + 1;
    AddCaption(list, "Option1:", 110, firstRowY);
    AddCaption(list, "MSB", 195, firstRowY);
    for (int x : {243, 293, 393, 445})
        AddCaption(list, "DATA", x, firstRowY);
    AddCaption(list, "LSB", 495, firstRowY);
    const int secondRowY = TiRowTops[1] + 1;
    AddCaption(list, "Option2:", 110, secondRowY);
    AddCaption(list, "MSB", 195, secondRowY);
    // The last offset is 5 from its box instead of 3: 445 in the box at 440.
    for (int x : {243, 293, 393, 445})
        AddCaption(list, "DATA", x, secondRowY);
    AddCaption(list, "dummy", 488, secondRowY, 10);   // clear of its box's right side
}
