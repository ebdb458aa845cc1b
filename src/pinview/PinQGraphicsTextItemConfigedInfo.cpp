#include "PinQGraphicsTextItemConfigedInfo.h"

#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPainterPath>

PinQGraphicsTextItemConfigedInfo::PinQGraphicsTextItemConfigedInfo(const QList<MCUPinsBaseInfo> &records, int side)
    : PinQGraphicsTextItem(records, side)
{
}

PinQGraphicsTextItemConfigedInfo::~PinQGraphicsTextItemConfigedInfo() = default;

void PinQGraphicsTextItemConfigedInfo::SetTextFont(const QFont &font)
{
    if (!m_built)
        prepareGeometryChange();
    m_font = font;
    if (m_built)
        setFont(font);
}

void PinQGraphicsTextItemConfigedInfo::SetText(const QString &text)
{
    if (m_built && text == m_text)
        return;
    m_text = text;
    if (!m_built && text.isEmpty())
        return;
    if (!m_built)
        Build();
    setPlainText(text);
}

void PinQGraphicsTextItemConfigedInfo::Build()
{
    prepareGeometryChange();
    m_built = true;
    setFont(m_font);
}

QRectF PinQGraphicsTextItemConfigedInfo::EmptyRect() const
{
    static QHash<QString, QRectF> rects;
    const QString key = m_font.key();
    auto found = rects.constFind(key);
    if (found != rects.constEnd())
        return found.value();
    QGraphicsTextItem probe;
    probe.setFont(m_font);
    const QRectF rect = probe.boundingRect();
    rects.insert(key, rect);
    return rect;
}

QRectF PinQGraphicsTextItemConfigedInfo::boundingRect() const
{
    return m_built ? PinQGraphicsTextItem::boundingRect() : EmptyRect();
}

QPainterPath PinQGraphicsTextItemConfigedInfo::shape() const
{
    if (m_built)
        return PinQGraphicsTextItem::shape();
    QPainterPath path;
    path.addRect(EmptyRect());
    return path;
}

bool PinQGraphicsTextItemConfigedInfo::contains(const QPointF &point) const
{
    return m_built ? PinQGraphicsTextItem::contains(point) : EmptyRect().contains(point);
}

void PinQGraphicsTextItemConfigedInfo::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Not handed to the base class: a click must not start editing or selecting the text.
    if (event->button() != Qt::LeftButton)
        return;
    const QString text = toPlainText().trimmed();
    if (text.isEmpty())
        return;
    if (event->modifiers() == Qt::ControlModifier)
        emit sendConfigedSignalInfoQueryImmediately(text, m_pinNum);
    else
        emit sendConfigedSignalInfo(text, m_pinNum);
}
