#pragma once

#include "pinview/PinQGraphicsTextItem.h"

#include <QFont>

// The text that shows the signal or label configured on a pin. A click hands the text to the
// package view's search; it is never edited or selected.
class PinQGraphicsTextItemConfigedInfo : public PinQGraphicsTextItem
{
    Q_OBJECT
public:
    PinQGraphicsTextItemConfigedInfo(const QList<MCUPinsBaseInfo> &records, int side);
    ~PinQGraphicsTextItemConfigedInfo() override;

    void SetTextFont(const QFont &font);
    void SetText(const QString &text);
    // Whether the item ever showed a text; most pins never do.
    bool TextBuilt() const { return m_shown; }
    QFont TextFont() const { return font(); }

signals:
    void sendConfigedSignalInfo(QString info, int pinNum);
    void sendConfigedSignalInfoQueryImmediately(QString info, int pinNum);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool m_shown = false;
};
