#include "CAN_Configuration_Diagram.h"

#include "pinview/PlainTextItem.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QLineF>

#include <cmath>

// One bit box as drawn at the top of the scene; the data box of CAN FD is the nominal box moved
// down. SYNC_SEG spans x 5 to 152, BSEG1 152 to 300 and BSEG2 300 to 445; the sample point is
// the border at x 300.
struct CanBitBox {
    struct Dimension {
        int y;
        int leftFrom, leftTip, rightFrom, rightTip;   // two arrows pointing outward
    };
    int bottom;           // of the bit's edges and of the sample-point border
    int syncBorderBottom; // of the SYNC_SEG | BSEG1 border
    bool baseLine;        // a time axis along the bottom, pointing left
    QPointF symbols[3];   // the "t" of t_SYNC_SEG, t_BSEG1, t_BSEG2; each subscript is 5 right, 5 down
    Dimension dimensions[3];
    QPointF unitT[3];     // "t_q" beside the value labels
    QPointF unitQ[3];
    int markerTop;        // tip of the sample-point marker
    // Value labels: BSEG1, BSEG2, SYNC_SEG, sample point. Each ends before the "t" of its unit
    // beside it, and each "q" follows its "t": a few units further on, they met.
    QPoint labelAt[4];
};

namespace {
const CanBitBox NormalBox = {
    130, 130, false,
    {{41, 75}, {201, 75}, {346, 75}},
    {{90, 35, 6, 122, 151}, {90, 195, 153, 258, 299}, {90, 342, 301, 403, 444}},
    {{80, 109}, {227, 109}, {377, 109}},
    {{85, 112}, {232, 112}, {382, 112}},
    135,
    {{210, 112}, {360, 112}, {72, 112}, {335, 166}},
};

// BSEG1 is measured from the bit's start to the sample point, under the SYNC_SEG dimension.
const CanBitBox NominalBox = {
    140, 110, true,
    {{41, 69}, {175, 80}, {346, 80}},
    {{85, 35, 6, 122, 151}, {115, 165, 6, 230, 299}, {115, 342, 301, 403, 444}},
    {{80, 90}, {205, 104}, {377, 104}},
    {{85, 93}, {210, 107}, {382, 107}},
    145,
    {{183, 107}, {356, 107}, {70, 94}, {337, 166}},
};

const int DataBoxOffset = 200;
const QPointF NominalTitleAt(145, 5);
const char *const SegmentNames[3] = {"SYNC_SEG", "BSEG1", "BSEG2"};
const QPointF SegmentNameAt[3] = {{32, 40}, {197, 40}, {342, 40}};
const QColor UnitColor = Qt::blue;

QString SampleText(double sample)
{
    return QString::number(sample, 'f', 1);
}

// The bit rate the timing gives, under the bit's left half; none is told by a dash.
const QPointF BitRateCaptionAt(10, 162);
const QPoint BitRateLabelAt(75, 166);

QString BitRateText(double kbits)
{
    if (!(kbits > 0.0) || !std::isfinite(kbits))
        return QStringLiteral("-");
    return QString::number(kbits, 'g', 6) + QStringLiteral(" kbit/s");
}
}

CAN_Configuration_Diagram::CAN_Configuration_Diagram(QWidget *parent, CAN_TYPE canType)
    : ConfigurationDiagram(parent)
    , itemList(AddItemList())
{
    BoxLabels first;
    switch (canType) {
    case CAN_TYPE_CLASSIC:
        DrawNormalBitTiming();
        first = CreateBoxLabels(NormalBox, "6", "1", 0);
        break;
    case CAN_TYPE_NOMINAL:
        DrawNominalBitTiming();
        first = CreateBoxLabels(NominalBox, "123", "456", 0);
        break;
    case CAN_TYPE_FD: {
        DrawNominalAndDataBitTiming();
        first = CreateBoxLabels(NominalBox, "123", "456", 0);
        const BoxLabels data = CreateBoxLabels(NominalBox, "321", "654", DataBoxOffset);
        dataBseg1Label = data.bseg1;
        dataBseg2Label = data.bseg2;
        dataSyncSegLabel = data.syncSeg;
        dataSamplePointLabel = data.samplePoint;
        break;
    }
    default:
        CompleteFrame();
        return;   // a controller the page does not know: an empty page
    }
    bseg1Label = first.bseg1;
    bseg2Label = first.bseg2;
    syncSegLabel = first.syncSeg;
    samplePointLabel = first.samplePoint;
    bitRateLabel = CreateValueLabel(QStringLiteral("-"), BitRateLabelAt.x(), BitRateLabelAt.y(), 10);
    if (canType == CAN_TYPE_FD)
        dataBitRateLabel =
            CreateValueLabel(QStringLiteral("-"), BitRateLabelAt.x(), BitRateLabelAt.y() + DataBoxOffset, 10);
    CompleteFrame();
}

CAN_Configuration_Diagram::BoxLabels CAN_Configuration_Diagram::CreateBoxLabels(const CanBitBox &box, const char *bseg1,
                                                                                const char *bseg2, int dy)
{
    BoxLabels labels;
    const QString texts[4] = {QLatin1String(bseg1), QLatin1String(bseg2), QStringLiteral("1"),
                              QStringLiteral("87.5")};
    QLabel **made[4] = {&labels.bseg1, &labels.bseg2, &labels.syncSeg, &labels.samplePoint};
    for (int i = 0; i < 4; ++i)
        *made[i] = CreateValueLabel(texts[i], box.labelAt[i].x(), box.labelAt[i].y() + dy, 10);
    return labels;
}

void CAN_Configuration_Diagram::DrawNormalBitTiming()
{
    DrawBitBox(NormalBox, "Normal Bit Timing", NominalTitleAt, 0);
}

void CAN_Configuration_Diagram::DrawNominalBitTiming()
{
    DrawBitBox(NominalBox, "Nominal Bit Timing", NominalTitleAt, 0);
}

void CAN_Configuration_Diagram::DrawNominalAndDataBitTiming()
{
    DrawBitBox(NominalBox, "Nominal Bit Timing", NominalTitleAt, 0);
    DrawBitBox(NominalBox, "Data Bit Timing", QPointF(160, DataBoxOffset + 5), DataBoxOffset);
}

void CAN_Configuration_Diagram::AddDimensionArrow(double y, double fromX, double tipX)
{
    const double headStart = tipX < fromX ? tipX + 3 : tipX - 3;
    AddShaftArrow(itemList, QLineF(fromX, y, headStart, y), QPointF(tipX, y), 5, DrawingPen(1));
}

void CAN_Configuration_Diagram::DrawBitBox(const CanBitBox &box, const char *title, QPointF titleAt, int dy)
{
    const QPen pen = DrawingPen(1);
    const QPointF down(0, dy);
    auto line = [&](double x1, double y1, double x2, double y2) {
        AddLine(itemList, QLineF(x1, y1 + dy, x2, y2 + dy), pen);
    };

    line(5, 5, 5, box.bottom);
    line(445, 5, 445, box.bottom);
    line(5, 35, 445, 35);
    line(5, 70, 445, 70);
    line(152, 35, 152, box.syncBorderBottom);
    line(300, 35, 300, box.bottom);
    if (box.baseLine) {
        line(480, box.bottom, -20, box.bottom);
        AddArrow(itemList, QLineF(-20, box.bottom + dy, -23, box.bottom + dy), 5);
    }

    // The title spans the whole bit; its right shaft starts where the title's box ends, so that
    // it never runs into the title's last letter.
    const PlainTextItem *titleText = AddText(itemList, QLatin1String(title), titleAt, DiagramFont(13, 75));
    AddDimensionArrow(18 + dy, 140, 6);
    AddDimensionArrow(18 + dy, std::ceil(titleAt.x() + titleText->boundingRect().width()), 444);

    for (int i = 0; i < 3; ++i)
        AddText(itemList, QLatin1String(SegmentNames[i]), SegmentNameAt[i] + down, DiagramFont(13));
    for (int i = 0; i < 3; ++i)
        AddText(itemList, QStringLiteral("t"), box.symbols[i] + down, DiagramFont(13));
    for (int i = 0; i < 3; ++i)
        AddText(itemList, QLatin1String(SegmentNames[i]), box.symbols[i] + QPointF(5, 5) + down, DiagramFont(9));

    for (const CanBitBox::Dimension &d : box.dimensions) {
        AddDimensionArrow(d.y + dy, d.leftFrom, d.leftTip);
        AddDimensionArrow(d.y + dy, d.rightFrom, d.rightTip);
    }

    for (const QPointF &at : box.unitT)
        AddText(itemList, QStringLiteral("t"), at + down, DiagramFont(12), UnitColor);
    for (const QPointF &at : box.unitQ)
        AddText(itemList, QStringLiteral("q"), at + down, DiagramFont(10), UnitColor);

    // The sample point: a marker pointing up at the BSEG1 | BSEG2 border.
    const double tip = box.markerTop + dy;
    line(300, 165, 300, box.markerTop);
    AddTriangle(itemList, QPointF(300, tip), QPointF(296, tip + 4), QPointF(304, tip + 4));
    AddText(itemList, QStringLiteral("Sample"), QPointF(275, 162) + down, DiagramFont(10));
    AddText(itemList, QStringLiteral("%"), QPointF(365, 162) + down, DiagramFont(10), UnitColor);
    AddText(itemList, QStringLiteral("Bit rate"), BitRateCaptionAt + down, DiagramFont(10));
}

void CAN_Configuration_Diagram::ReciveCanParamValue(uint BS1, uint BS2, double Sample, uint dataBS1, uint dataBS2,
                                                    double dataSample, CAN_TYPE CANType)
{
    // A label the page does not have (the data box on a page without one) is left alone.
    auto write = [this](QLabel *label, const QString &text) {
        if (label)
            SetLabelText(label, text);
    };
    switch (CANType) {
    case CAN_TYPE_CLASSIC:
    case CAN_TYPE_NOMINAL:
    case CAN_TYPE_FD:
        break;
    default:
        return;
    }
    write(bseg1Label, UIntToQString(BS1));
    write(bseg2Label, UIntToQString(BS2));
    // Only the classic controller rewrites SYNC_SEG, which is always one quantum.
    if (CANType == CAN_TYPE_CLASSIC)
        write(syncSegLabel, QStringLiteral("1"));
    write(samplePointLabel, SampleText(Sample));
    if (CANType == CAN_TYPE_FD) {
        write(dataBseg1Label, UIntToQString(dataBS1));
        write(dataBseg2Label, UIntToQString(dataBS2));
        write(dataSamplePointLabel, SampleText(dataSample));
    }
}

QString CAN_Configuration_Diagram::UIntToQString(uint iValue)
{
    return QString::number(iValue).rightJustified(3, QLatin1Char(' '));
}

void CAN_Configuration_Diagram::ReciveCanBitRate(double nominalKbits, double dataKbits)
{
    if (bitRateLabel)
        SetLabelText(bitRateLabel, BitRateText(nominalKbits));
    if (dataBitRateLabel)
        SetLabelText(dataBitRateLabel, BitRateText(dataKbits));
}
