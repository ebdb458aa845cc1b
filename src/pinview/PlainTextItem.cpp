#include "PlainTextItem.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGraphicsSceneDragDropEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <cmath>

namespace {
// The document margin of a QGraphicsTextItem.
const qreal Margin = 4;
}

PlainTextItem::PlainTextItem(const QString &text, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_text(text), m_color(QGuiApplication::palette().color(QPalette::Text))
{
    // As a QGraphicsTextItem: hover and drops taken, the exposed part handed to paint.
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    setFlag(ItemUsesExtendedStyleOption);
    m_hasLayout = !text.isEmpty();
}

PlainTextItem::~PlainTextItem() = default;

void PlainTextItem::setPlainText(const QString &text)
{
    if (m_hasLayout && text == m_text)
        return;
    Remeasure();
    m_text = text;
}

void PlainTextItem::setFont(const QFont &font)
{
    Remeasure();
    m_font = font;
}

void PlainTextItem::setDefaultTextColor(const QColor &color)
{
    if (m_hasLayout && color == m_color)
        return;
    if (!m_hasLayout)
        Remeasure();
    m_color = color;
    update();
}

void PlainTextItem::setTextWidth(qreal width)
{
    Remeasure();
    m_textWidth = width;
}

void PlainTextItem::Remeasure()
{
    // A box nobody asked for since the last change was never handed to the scene: there is no
    // old box to take back, and measuring it only to do so would shape a text never shown.
    if (m_measured || !m_hasLayout)
        prepareGeometryChange();
    m_hasLayout = true;
    m_measured = false;
}

bool PlainTextItem::NeedsDocument() const
{
    QRawFont ownGlyphs; // made for the first character beyond ASCII
    for (const QChar ch : m_text) {
        const ushort code = ch.unicode();
        if (code == '\t' || (code >= 0x20 && code < 0x7F))
            continue;
        if (code < 0x20 || ch.isSurrogate() || ch.category() == QChar::Separator_Line ||
            ch.category() == QChar::Separator_Paragraph)
            return true;
        if (!ownGlyphs.isValid())
            ownGlyphs = QRawFont::fromFont(m_font);
        if (!ownGlyphs.supportsCharacter(ch))
            return true; // drawn from another font, whose line height the document takes
    }
    return false;
}

// A text document's line: the advance plus what the last glyph reaches beyond it, the height
// rounded up with the leading, and the margin all round. A text wider than its text width
// wraps there, as a single glyph cannot.
void PlainTextItem::Measure() const
{
    m_measured = true;
    const QFontMetricsF metrics(m_font);
    qreal width = m_text.isEmpty() ? 0 : metrics.horizontalAdvance(m_text);
    if (!m_text.isEmpty())
        width += qMax<qreal>(0, -metrics.rightBearing(m_text.back()));
    width += 2 * Margin;
    const bool wraps = m_textWidth >= 0 && width > m_textWidth && m_text.size() > 1;
    if (wraps || NeedsDocument()) {
        if (!m_document)
            m_document.reset(new QTextDocument);
        m_document->setDefaultFont(m_font);
        m_document->setPlainText(m_text);
        m_document->setTextWidth(m_textWidth);
        m_rect = QRectF(QPointF(0, 0), m_document->size());
        return;
    }
    m_document.reset();
    m_ascent = metrics.ascent();
    const qreal height = std::ceil(m_ascent + metrics.descent() + qMax<qreal>(0, metrics.leading()));
    m_rect = QRectF(0, 0, qMax(width, m_textWidth), height + 2 * Margin);
}

QRectF PlainTextItem::boundingRect() const
{
    if (!m_hasLayout)
        return QRectF();
    if (!m_measured)
        Measure();
    return m_rect;
}

void PlainTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    if (m_text.isEmpty())
        return;
    if (!m_measured)
        Measure();
    painter->save();
    // Clipped as a text item clips its document: to the exposed part of the box.
    if (option->exposedRect.isValid())
        painter->setClipRect(option->exposedRect, Qt::IntersectClip);
    if (m_document) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, m_color);
        context.clip = option->exposedRect;
        m_document->documentLayout()->draw(painter, context);
    } else {
        painter->setFont(m_font);
        painter->setPen(m_color);
        painter->drawText(QPointF(Margin, Margin + m_ascent), m_text);
    }
    painter->restore();
}

void PlainTextItem::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->ignore();
}

void PlainTextItem::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->ignore();
}

void PlainTextItem::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->ignore();
}
