#include "OP_Configuration_Diagram.h"

#include "chipdb/UiLanguage.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PlainTextItem.h"

#include <QBrush>
#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPen>
#include <QPolygonF>

#include <cmath>

// What sets one mode's drawing apart; everything else is the same circuit in every mode. Rows are
// the y of a pin or wire; the chip boundary's left side, where the pins sit, is x = 110.
struct OP_Configuration_Diagram::ModePlan {
    enum Inm0Route {
        Inm0ToMux,       // inner wire to the inverting multiplexer
        Inm0OuterToMux,  // the same, with an outer wire for an external part
        Inm0ToR2,        // carried round to the lower end of R2, which no longer goes to ground
    };
    int plusMuxX;        // the non-inverting multiplexer's input side; the INP wires end there
    int minusMuxY;
    int minusMuxHeight;
    int minusMuxWidth;
    int inm0Row;
    int inm0LabelY;
    Inm0Route inm0Route;
    int inm0Bend;        // Inm0ToR2: the row the route turns back on inside the multiplexer
    int r2Row;           // Inm0ToR2: the row it runs along to R2
    int inm1Row;         // 0: the mode has no INM1 pin
    int inm1LabelY;
    bool inm1Joined;     // outer wire and a link to the inverting input; drawn before INM0
    int tapRow;          // the gain network's tap
    int followerRow;     // the output fed back to the inverting multiplexer
    int tapEnd;          // 175 at the multiplexer's edge, 190 through it to its output
    int choiceFromRow;   // the input the inverting multiplexer joins to its output; 0 for none
    bool groundAtR2;
    bool opampOutMarker; // "(1)": the note opens with the point on opamp_out
    bool outerOutWire;
    bool feedbackNetwork;  // R4 to ground, R3 and a capacitor across it on dotted wires
    int capacitorRow;    // the pin an external capacitor from OP_OUT joins; 0 for none
};

namespace {
using Plan = OP_Configuration_Diagram::ModePlan;

// In mode order: standalone, follower, PGA, PGA with INM0, with INM0 bias, with INM0 and INM1 bias.
const Plan ModePlans[6] = {
    {175, 62, 50, 15, 71, 56, Plan::Inm0ToMux, 0, 0, 81, 71, false, 96, 106, 175, 71, true, true, true, true, 0},
    {175, 62, 50, 15, 71, 61, Plan::Inm0ToMux, 0, 0, 81, 71, false, 91, 101, 175, 101, true, true, false, false, 0},
    {175, 62, 50, 15, 67, 57, Plan::Inm0ToMux, 0, 0, 77, 67, false, 87, 97, 190, 0, true, true, false, false, 0},
    {175, 62, 50, 15, 73, 58, Plan::Inm0OuterToMux, 0, 0, 0, 0, false, 87, 97, 190, 73, true, false, true, false, 73},
    {175, 62, 50, 15, 72, 62, Plan::Inm0ToR2, 80, 207, 0, 0, false, 87, 97, 190, 0, false, true, false, false, 0},
    {190, 57, 60, 25, 75, 65, Plan::Inm0ToR2, 81, 208, 68, 53, true, 87, 97, 190, 0, false, false, true, false, 68},
};

const int InverterInputRow = 87;
const int OutputRow = 61;
const int OpOutRow = 240;
} // namespace

OP_Configuration_Diagram::OP_Configuration_Diagram(QWidget *parent)
    : ConfigurationDiagram(parent)
    , standaloneItems(AddItemList())
    , followerItems(AddItemList())
    , pgaItems(AddItemList())
    , pgaInm0Items(AddItemList())
    , pgaInm0BiasItems(AddItemList())
    , pgaInm0Inm1BiasItems(AddItemList())
{
    DrawStandaloneMode();
    DrawFollowerMode();
    DrawPgaMode();
    DrawPgaInm0Mode();
    DrawPgaInm0BiasMode();
    DrawPgaInm0Inm1BiasMode();
    pointLabel = CreatePointLabel(tr("ModeType1_point1"), 0, 290, 9, 0);
    pointLabel->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); color: black"));
    CompleteFrame(15);   // room above the view
}

void OP_Configuration_Diagram::ReciveOPModeType(uint mode_Type)
{
    const int x = UiLanguageFlag == 1 ? 80 : 50;
    for (uint mode = 1; mode <= 6; ++mode)
        SetItemListVisible(*ModeItems(mode), false);
    if (DiagramItems *shown = ModeItems(mode_Type)) {
        SetItemListVisible(*shown, true);
        const QByteArray key = "ModeType" + QByteArray::number(mode_Type) + "_point1";
        SetLabelText(pointLabel, tr(key.constData()));
        pointLabelProxy->setPos(x, 290);
    } else {
        SetLabelText(pointLabel, QString());
    }
    modeType = int(mode_Type);
}

void OP_Configuration_Diagram::RefreshModeType()
{
    ReciveOPModeType(uint(modeType));
}

DiagramItems *OP_Configuration_Diagram::ModeItems(uint mode) const
{
    DiagramItems *const lists[] = {&standaloneItems, &followerItems,    &pgaItems,
                                   &pgaInm0Items,    &pgaInm0BiasItems, &pgaInm0Inm1BiasItems};
    return mode >= 1 && mode <= 6 ? lists[mode - 1] : nullptr;
}

QLabel *OP_Configuration_Diagram::CreatePointLabel(const QString &text, int x, int y, int pointSize, int weight)
{
    return CreateDiagramLabelProxy(pointLabelProxy, text, x, y, pointSize, weight);
}

QGraphicsEllipseItem *OP_Configuration_Diagram::AddJunctionDot(int x, int y)
{
    if (!graphicsScene)
        return nullptr;
    auto *dot = new QGraphicsEllipseItem(x, y, 6, 6);
    dot->setPen(DrawingPen(1));
    dot->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    graphicsScene->addItem(dot);
    return dot;
}

QGraphicsPolygonItem *OP_Configuration_Diagram::AddMuxSymbol(int x, int y, int height, int width)
{
    // The slant is 15 whatever the width.
    return AddSwitchSymbol(QPolygonF(
        {QPointF(x, y), QPointF(x + width, y + 15), QPointF(x + width, y + height - 15), QPointF(x, y + height)}));
}

QGraphicsPolygonItem *OP_Configuration_Diagram::AddDemuxSymbol(int x, int y, int height)
{
    return AddSwitchSymbol(
        QPolygonF({QPointF(x - 15, y + 15), QPointF(x, y), QPointF(x, y + height), QPointF(x - 15, y + height - 15)}));
}

// A white-filled trapezoid with a 2 px outline: what lies inside is drawn after it, above the fill.
QGraphicsPolygonItem *OP_Configuration_Diagram::AddSwitchSymbol(const QPolygonF &corners)
{
    if (!graphicsScene)
        return nullptr;
    auto *symbol = new QGraphicsPolygonItem(corners);
    symbol->setPen(DrawingPen(2));
    symbol->setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
    graphicsScene->addItem(symbol);
    return symbol;
}

void OP_Configuration_Diagram::DrawStandaloneMode()
{
    DrawMode(standaloneItems, ModePlans[0]);
}

void OP_Configuration_Diagram::DrawFollowerMode()
{
    DrawMode(followerItems, ModePlans[1]);
}

void OP_Configuration_Diagram::DrawPgaMode()
{
    DrawMode(pgaItems, ModePlans[2]);
}

void OP_Configuration_Diagram::DrawPgaInm0Mode()
{
    DrawMode(pgaInm0Items, ModePlans[3]);
}

void OP_Configuration_Diagram::DrawPgaInm0BiasMode()
{
    DrawMode(pgaInm0BiasItems, ModePlans[4]);
}

void OP_Configuration_Diagram::DrawPgaInm0Inm1BiasMode()
{
    DrawMode(pgaInm0Inm1BiasItems, ModePlans[5]);
}

// A pin on the boundary line x = 110: a small box with both diagonals.
void OP_Configuration_Diagram::AddPinSymbol(DiagramItems &items, int row)
{
    const QPen wire = DrawingPen(1);
    AddRect(items, QRectF(107, row - 3, 6, 6), wire);
    AddLine(items, QLineF(107, row - 3, 113, row + 3), wire);
    AddLine(items, QLineF(113, row - 3, 107, row + 3), wire);
}

// A pin's name outside the boundary, ending just before the pin marks at x = 107: at a fixed
// left edge the longer names ran into the marks.
void OP_Configuration_Diagram::AddPinLabel(DiagramItems &items, const QString &name, int y)
{
    PlainTextItem *text = AddText(items, name, QPointF(0, y), DiagramFont(7));
    text->setX(107 - std::ceil(text->boundingRect().width()));
}

// Three lines of 20, 14 and 8, 3 apart, the longest across the wire's end; upright ones step left.
void OP_Configuration_Diagram::AddGround(DiagramItems &items, QPointF end, bool upright)
{
    const QPen wire = DrawingPen(1);
    for (int step = 0; step < 3; ++step) {
        const qreal half = 10 - 3 * step;
        const qreal offset = 3 * step;
        if (upright)
            AddLine(items, QLineF(end.x() - offset, end.y() - half, end.x() - offset, end.y() + half), wire);
        else
            AddLine(items, QLineF(end.x() - half, end.y() + offset, end.x() + half, end.y() + offset), wire);
    }
}

void OP_Configuration_Diagram::AddCapacitorPlates(DiagramItems &items, int left, int right)
{
    const QPen plate = DrawingPen(2);
    AddLine(items, QLineF(left, 150, right, 150), plate);
    AddLine(items, QLineF(left, 160, right, 160), plate);
}

// INM0 or INM1 with its outer wire or external part, its label and where it leads inside.
void OP_Configuration_Diagram::AddInputPin(DiagramItems &items, const ModePlan &plan, bool inm1)
{
    const QPen wire = DrawingPen(1);
    const QFont font = DiagramFont(7);
    if (inm1) {
        const int row = plan.inm1Row;
        if (plan.inm1Joined)
            AddLine(items, QLineF(70, row, 107, row), wire);
        AddLine(items, QLineF(113, row, plan.inm1Joined ? 187 : 175, row), wire);
        AddPinSymbol(items, row);
        AddPinLabel(items, QStringLiteral("INM1"), plan.inm1LabelY);
        if (plan.inm1Joined)
            AddLine(items, QLineF(187, row, 187, InverterInputRow), wire);
        return;
    }
    const int row = plan.inm0Row;
    if (plan.feedbackNetwork) {
        // R4, lying, from the ground on the left to the pin.
        AddLine(items, QLineF(10, row, 30, row), wire);
        AddRect(items, QRectF(30, row - 5, 30, 10), wire);
        AddText(items, QStringLiteral("R4"), QPointF(35, row + 6), font);
        AddLine(items, QLineF(60, row, 107, row), wire);
    } else if (plan.inm0Route == ModePlan::Inm0OuterToMux) {
        AddLine(items, QLineF(70, row, 107, row), wire);
    }
    const bool toR2 = plan.inm0Route == ModePlan::Inm0ToR2;
    AddLine(items, QLineF(113, row, toR2 ? 180 : 175, row), wire);
    AddPinSymbol(items, row);
    AddPinLabel(items, QStringLiteral("INM0"), plan.inm0LabelY);
    if (plan.feedbackNetwork)
        AddGround(items, QPointF(10, row), true);
    if (toR2) {
        AddLine(items, QLineF(180, row, 180, plan.inm0Bend), wire);
        AddLine(items, QLineF(123, plan.inm0Bend, 180, plan.inm0Bend), wire);
        AddLine(items, QLineF(123, plan.inm0Bend, 123, plan.r2Row), wire);
        AddLine(items, QLineF(123, plan.r2Row, 450, plan.r2Row), wire);
    }
}

void OP_Configuration_Diagram::DrawMode(DiagramItems &items, const ModePlan &plan)
{
    if (!graphicsScene)
        return;
    const QPen wire = DrawingPen(1);
    const QPen thick = DrawingPen(2);
    QFont font = DiagramFont(7);

    // A press on the boundary pans the view as on empty space; the last drawing made registers its own.
    graphicsView->setBackgroundItem(AddRect(items, QRectF(110, 0, 480, 280), DrawingPen(1, Qt::DashLine)));

    // The multiplexers first, so that the wires and choices drawn inside lie above their white fill.
    items.append(AddMuxSymbol(plan.plusMuxX, 10, 50, 15));
    items.append(AddMuxSymbol(175, plan.minusMuxY, plan.minusMuxHeight, plan.minusMuxWidth));

    // INP0 ~ INP3, the fourth shared with a DAC output; INP0 is the chosen one.
    const int inputRows[] = {19, 29, 39, 49};
    for (int i = 0; i < 4; ++i) {
        AddLine(items, QLineF(113, inputRows[i], plan.plusMuxX, inputRows[i]), wire);
        AddPinSymbol(items, inputRows[i]);
        if (i == 0)
            AddPinLabel(items, QStringLiteral("INP0"), 9);
        else if (i == 1)
            AddPinLabel(items, QStringLiteral("~"), 19);
        else if (i == 3)
            AddPinLabel(items, QStringLiteral("INP3 or DACx_OUT"), 39);
    }
    AddLine(items, QLineF(plan.plusMuxX, 19, plan.plusMuxX + 15, 35), wire);
    AddLine(items, QLineF(plan.plusMuxX + 15, 35, 260, 35), wire);

    if (plan.inm1Row && plan.inm1Joined)
        AddInputPin(items, plan, true);
    AddInputPin(items, plan, false);
    if (plan.inm1Row && !plan.inm1Joined)
        AddInputPin(items, plan, true);

    // The gain network: R1 from the output to the tap, R2 from the tap down to ground or INM0.
    const int t = plan.tapRow;
    AddLine(items, QLineF(140, t, plan.tapEnd, t), wire);
    AddLine(items, QLineF(140, t, 140, t + 70), wire);
    AddLine(items, QLineF(140, t + 70, 450, t + 70), wire);
    AddLine(items, QLineF(450, t + 70, 450, t + 55), wire);
    AddRect(items, QRectF(445, t + 25, 10, 30), wire);
    AddText(items, QStringLiteral("R1"), QPointF(423, t + 30), font);
    AddLine(items, QLineF(450, t + 25, 450, OutputRow), wire);
    AddLine(items, QLineF(435, t + 55, 465, t + 25), wire);
    AddTriangle(items, QPointF(465, t + 25), QPointF(457, t + 28), QPointF(462, t + 33));
    AddText(items, QStringLiteral("Vout"), QPointF(439, 40), font);
    items.append(AddJunctionDot(450 - 3, OutputRow - 3));
    AddLine(items, QLineF(450, t + 70, 450, t + 80), wire);
    AddRect(items, QRectF(445, t + 80, 10, 30), wire);
    AddText(items, QStringLiteral("R2"), QPointF(423, t + 85), font);
    AddLine(items, QLineF(450, t + 110, 450, t + 120), wire);
    if (plan.groundAtR2) {
        AddGround(items, QPointF(450, t + 120), false);
        AddText(items, QStringLiteral("GND"), QPointF(436, t + 124), font);
    }

    // The output fed back as the follower's input.
    const int f = plan.followerRow;
    AddLine(items, QLineF(155, f, 175, f), wire);
    AddLine(items, QLineF(155, f, 155, f + 25), wire);
    AddLine(items, QLineF(155, f + 25, 405, f + 25), wire);
    AddLine(items, QLineF(405, f + 25, 405, OutputRow), wire);
    items.append(AddJunctionDot(405 - 3, OutputRow - 3));

    if (plan.choiceFromRow)
        AddLine(items, QLineF(175, plan.choiceFromRow, 190, InverterInputRow), wire);
    AddLine(items, QLineF(190, InverterInputRow, 260, InverterInputRow), wire);

    AddLine(items, QLineF(260, 5, 260, 117), thick);
    AddLine(items, QLineF(260, 5, 360, OutputRow), thick);
    AddLine(items, QLineF(260, 117, 360, OutputRow), thick);
    font.setPointSize(15);
    AddText(items, QStringLiteral("+"), QPointF(265, 19), font);
    AddText(items, QStringLiteral("-"), QPointF(265, 69), font);

    AddLine(items, QLineF(360, OutputRow, 500, OutputRow), wire);
    items.append(AddDemuxSymbol(515, 37, 50));
    font.setPointSize(8);
    AddText(items, QStringLiteral("opamp_out"), QPointF(515, 26), font);
    font.setPointSize(7);
    if (plan.opampOutMarker)
        AddText(items, QStringLiteral("(1)"), QPointF(571, 20), font);   // clear of opamp_out's last letter
    AddLine(items, QLineF(515, 49, 557, 49), wire);
    AddArrow(items, QLineF(557, 49, 560, 49), 5);

    AddLine(items, QLineF(515, 75, 540, 75), wire);
    AddLine(items, QLineF(540, 75, 540, OpOutRow), wire);
    AddLine(items, QLineF(540, OpOutRow, 113, OpOutRow), wire);
    if (plan.outerOutWire)
        AddLine(items, QLineF(107, OpOutRow, 70, OpOutRow), wire);
    AddPinSymbol(items, OpOutRow);
    AddPinLabel(items, QStringLiteral("OP_OUT"), 243);

    if (plan.feedbackNetwork) {
        // R3 from OP_OUT up to R4's wire, and a capacitor across it.
        AddLine(items, QLineF(70, OpOutRow, 70, 170), wire);
        AddRect(items, QRectF(65, 140, 10, 30), wire);
        AddText(items, QStringLiteral("R3"), QPointF(75, 145), font);
        AddLine(items, QLineF(70, 140, 70, plan.inm0Row), wire);
        const QPen dotted = DrawingPen(1, Qt::DotLine);
        AddLine(items, QLineF(70, 125, 35, 125), dotted);
        AddLine(items, QLineF(35, 125, 35, 150), dotted);
        AddLine(items, QLineF(35, 160, 35, 185), dotted);
        AddLine(items, QLineF(35, 185, 70, 185), dotted);
        AddCapacitorPlates(items, 25, 45);
    } else if (plan.capacitorRow) {
        AddLine(items, QLineF(70, OpOutRow, 70, 160), wire);
        AddLine(items, QLineF(70, 150, 70, plan.capacitorRow), wire);
        AddCapacitorPlates(items, 60, 80);
    }
}
