#pragma once

#include "ConfigurationDiagram.h"

class ArcItem;
class QPen;

// The I2C bus timing chart: SDA and SCL with their curved rising edges, the fall, rise, data
// setup and data hold times and the clock period marked between the 30 % and 70 % crossings of
// the edges, and blue labels with the configured times. The chart is fixed; the values only
// relabel it.
class I2C_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit I2C_Configuration_Diagram(QWidget *parent);

public slots:
    // tr, tf and tSu in ns, fSCL in kHz; the hold time stays 0 ns.
    void ReciveI2CParamValue(uint tr, uint tf, uint tSu, uint fSCL);

private:
    void DrawI2CTiming();
    ArcItem *AddArcItem(double x1, double y1, double x2, double y2, double r, QPen pen);
    // A vertical extension line from top to bottom with a 6-px tick across it at tickY (none at 0).
    void AddExtensionLine(double x, double top, double bottom, double tickY);
    // A 6-px cross at a crossing of an edge.
    void AddCross(double x, double y);

public:
    QLabel *trLabel = nullptr;
    QLabel *tfLabel = nullptr;
    QLabel *tSuLabel = nullptr;
    QLabel *tHdLabel = nullptr;
    QLabel *fSCLLabel = nullptr;
    DiagramItems &itemList;
};
