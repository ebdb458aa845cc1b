#pragma once

#include "ConfigurationDiagram.h"

struct SpiLevelTrace;

// CS, SCK and MISO/MOSI for the chosen frame format: eight Motorola drawings (clock polarity,
// clock phase, bit order) and the TI frame, built once; the values show one of them.
class SPI_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    explicit SPI_Configuration_Diagram(QWidget *parent);

public slots:
    // Each 0 or 1; a protocol other than 0 is the TI frame, any other CPOL, CPHA or LTF shows nothing.
    void ReciveSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF);

private:
    // Drawing number 4 x CPOL + 2 x CPHA + LTF.
    void DrawMotorola(int number);
    void DrawTIFrame();
    void DrawLevelTrace(DiagramItems &list, const SpiLevelTrace &trace);
    // The dashed line at x from the top down to bottom, and the "Sampling" arrow onto it.
    void DrawSamplingMarker(DiagramItems &list, double x, double bottom);
    void DrawSignalNames(DiagramItems &list, double dataNameY);
    void AddCaption(DiagramItems &list, const char *text, double x, double y, int pointSize = 11);

public:
    DiagramItems &cpol0Cpha0MsbItems;
    DiagramItems &cpol0Cpha0LsbItems;
    DiagramItems &cpol0Cpha1MsbItems;
    DiagramItems &cpol0Cpha1LsbItems;
    DiagramItems &cpol1Cpha0MsbItems;
    DiagramItems &cpol1Cpha0LsbItems;
    DiagramItems &cpol1Cpha1MsbItems;
    DiagramItems &cpol1Cpha1LsbItems;
    DiagramItems &tiFrameItems;

    // The nine lists in drawing order: the Motorola ones by number, then the TI frame.
    QList<DiagramItems *> Drawings() const;
};
