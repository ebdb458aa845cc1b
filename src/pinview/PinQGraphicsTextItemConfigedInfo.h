#pragma once

#include "pinview/PinQGraphicsTextItem.h"

#include <QFont>

// The text that shows the signal or label configured on a pin. A click hands the text to the
// package view's search; it is never edited or selected.
// Most pins show nothing, so the text machinery is made when the item first shows a text; until
// then the item takes the place (and the clicks) of an empty text in its font, as it would built.
class PinQGraphicsTextItemConfigedInfo : public PinQGraphicsTextItem
{
    Q_OBJECT
public:
    PinQGraphicsTextItemConfigedInfo(const QList<MCUPinsBaseInfo> &records, int side);
    ~PinQGraphicsTextItemConfigedInfo() override;

    // Use these, not setFont/setPlainText: they keep the item unbuilt while it shows nothing.
    void SetTextFont(const QFont &font);
    void SetText(const QString &text);
    bool TextBuilt() const { return m_built; }
    QFont TextFont() const { return m_font; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;

signals:
    void sendConfigedSignalInfo(QString info, int pinNum);
    void sendConfigedSignalInfoQueryImmediately(QString info, int pinNum);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void Build();
    // The box of an empty text in the item's font, measured once per font.
    QRectF EmptyRect() const;

    QFont m_font;
    QString m_text;
    bool m_built = false;
};
