/*
 * Turns a left press on the shown text into one of two search signals, both carrying the trimmed
 * text and the pin number.
 */
#include "PinQGraphicsTextItemConfigedInfo.h"

#include <QGraphicsSceneMouseEvent>

PinQGraphicsTextItemConfigedInfo::PinQGraphicsTextItemConfigedInfo(const QList<MCUPinsBaseInfo> &records, int side)
    : PinQGraphicsTextItem(records, side)
{
}

PinQGraphicsTextItemConfigedInfo::~PinQGraphicsTextItemConfigedInfo() = default;

void PinQGraphicsTextItemConfigedInfo::SetTextFont(const QFont &font)
{
    setFont(font);
}

void PinQGraphicsTextItemConfigedInfo::SetText(const QString &text)
{
    // Once true it stays true: a later empty text clears the display but not this flag.
    m_shown = m_shown || !text.isEmpty();
    setPlainText(text);
}

void PinQGraphicsTextItemConfigedInfo::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Not handed to the base class: a click must not start editing or selecting the text.
    if (event->button() != Qt::LeftButton)
        return;
    const QString text = toPlainText().trimmed();
    if (text.isEmpty())
        return;
    // An exact match: Ctrl held together with Shift takes the plain signal.
    if (event->modifiers() == Qt::ControlModifier)
        emit sendConfigedSignalInfoQueryImmediately(text, m_pinNum);
    else
        emit sendConfigedSignalInfo(text, m_pinNum);
}
