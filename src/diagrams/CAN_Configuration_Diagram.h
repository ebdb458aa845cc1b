#pragma once

#include "ConfigurationDiagram.h"
#include "chipdb/ChipDbTypes.h"

struct CanBitBox;

// One CAN bit divided into SYNC_SEG, BSEG1 and BSEG2, with the segments' lengths in time quanta
// and the sample point. The drawing follows the controller kind given at construction: the
// classic bit, the nominal bit, or the nominal bit above the data bit of CAN FD; any other kind
// draws nothing. The boxes keep their widths: the values only relabel them. Under each bit
// the bit rate its timing gives.
class CAN_Configuration_Diagram : public ConfigurationDiagram
{
    Q_OBJECT
public:
    CAN_Configuration_Diagram(QWidget *parent, CAN_TYPE canType);

public slots:
    void ReciveCanParamValue(uint BS1, uint BS2, double Sample, uint dataBS1, uint dataBS2, double dataSample,
                             CAN_TYPE CANType);
    // The bit rates the timing gives, in kbit/s (the data phase's only on a CAN FD page); 0 when
    // no timing is found.
    void ReciveCanBitRate(double nominalKbits, double dataKbits);
    // The decimal text padded on the left with spaces to three characters.
    QString UIntToQString(uint iValue);

private:
    struct BoxLabels {
        QLabel *bseg1 = nullptr;
        QLabel *bseg2 = nullptr;
        QLabel *syncSeg = nullptr;
        QLabel *samplePoint = nullptr;
    };

    void DrawNormalBitTiming();
    void DrawNominalBitTiming();
    void DrawNominalAndDataBitTiming();
    // One bit box moved dy down, under the given title.
    void DrawBitBox(const CanBitBox &box, const char *title, QPointF titleAt, int dy);
    // A plain shaft from (fromX, y) that ends in a head at (tipX, y): the shaft stops 3 units
    // short and a 3-unit arrow covers the rest.
    void AddDimensionArrow(double y, double fromX, double tipX);
    BoxLabels CreateBoxLabels(const CanBitBox &box, const char *bseg1, const char *bseg2, int dy);

public:
    QLabel *syncSegLabel = nullptr;
    QLabel *bseg1Label = nullptr;
    QLabel *bseg2Label = nullptr;
    QLabel *samplePointLabel = nullptr;
    QLabel *dataSyncSegLabel = nullptr;
    QLabel *dataBseg1Label = nullptr;
    QLabel *dataBseg2Label = nullptr;
    QLabel *dataSamplePointLabel = nullptr;
    QLabel *bitRateLabel = nullptr;
    QLabel *dataBitRateLabel = nullptr;
    DiagramItems &itemList;
};
