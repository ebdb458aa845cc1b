#pragma once

#include "ConfigurationDiagram.h"

class QGraphicsEllipseItem;
class QGraphicsPolygonItem;
class QGraphicsProxyWidget;
class QPolygonF;

// The operational amplifier beside its parameters: a schematic of the chip's amplifier (input
// multiplexers, gain network, output routing and the external parts a mode expects) for each of
// the six modes, drawn once one over the other, and under it a note with the mode's explanation and
// gain formula in the interface language. The slot shows one drawing and its note.
class OP_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit OP_Configuration_Diagram(QWidget *parent);

    // Fetches the note again (after a language switch) and puts it where that language has it.
    void RefreshModeType();

    // The symbols of the drawings; each goes into the scene and is handed back for the caller's list.
    QGraphicsEllipseItem *AddJunctionDot(int x, int y);
    // Inputs on the long left side at x, the output on the short right side at x + width.
    QGraphicsPolygonItem *AddMuxSymbol(int x, int y, int height, int width);
    // The input on the short left side at x - 15, the outputs on the long right side at x.
    QGraphicsPolygonItem *AddDemuxSymbol(int x, int y, int height);

public slots:
    // 1 to 6 shows that mode's drawing and note; any other number shows nothing and empties the note.
    void ReciveOPModeType(uint mode_Type);

public:
    // The last mode number received, stored as is.
    int modeType = 1;
    QLabel *pointLabel = nullptr;
    QGraphicsProxyWidget *pointLabelProxy = nullptr;
    DiagramItems &standaloneItems;
    DiagramItems &followerItems;
    DiagramItems &pgaItems;
    DiagramItems &pgaInm0Items;
    DiagramItems &pgaInm0BiasItems;
    DiagramItems &pgaInm0Inm1BiasItems;

    struct ModePlan;

private:
    QLabel *CreatePointLabel(const QString &text, int x, int y, int pointSize, int weight);
    DiagramItems *ModeItems(uint mode) const;
    QGraphicsPolygonItem *AddSwitchSymbol(const QPolygonF &corners);

    void DrawStandaloneMode();
    void DrawFollowerMode();
    void DrawPgaMode();
    void DrawPgaInm0Mode();
    void DrawPgaInm0BiasMode();
    void DrawPgaInm0Inm1BiasMode();
    void DrawMode(DiagramItems &items, const ModePlan &plan);
    void AddPinSymbol(DiagramItems &items, int row);
    void AddPinLabel(DiagramItems &items, const QString &name, int y);
    void AddInputPin(DiagramItems &items, const ModePlan &plan, bool inm1);
    void AddGround(DiagramItems &items, QPointF end, bool upright);
    void AddCapacitorPlates(DiagramItems &items, int left, int right);
};
