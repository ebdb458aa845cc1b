#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QString>

#include <memory>

class QTextDocument;

// Plain text in a scene, drawn and measured exactly as a QGraphicsTextItem with the same text,
// font, colour and text width draws it (a 4-pixel margin around the line), but without a text
// document per item: the package view shows hundreds of such short texts. A text that is not
// one line in the font's own glyphs (a line break, a glyph from another font, a wrap in its
// width) still gets a document of its own. It takes the same events a non-interactive
// QGraphicsTextItem takes, and lets them pass alike.
class PlainTextItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit PlainTextItem(const QString &text = QString(), QGraphicsItem *parent = nullptr);
    ~PlainTextItem() override;

    void setPlainText(const QString &text);
    QString toPlainText() const { return m_text; }
    void setFont(const QFont &font);
    QFont font() const { return m_font; }
    void setDefaultTextColor(const QColor &color);
    QColor defaultTextColor() const { return m_color; }
    // The width the text wraps in, margins included; -1 for none.
    void setTextWidth(qreal width);
    qreal textWidth() const { return m_textWidth; }

    // Whether a text, font, colour or width was ever given. Until then the box is empty, as a
    // QGraphicsTextItem's is before it makes its document.
    bool HasLayout() const { return m_hasLayout; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // Offered drops are refused, as a text item that cannot be edited refuses them.
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    // The box changes: measured again when next asked for.
    void Remeasure();
    void Measure() const;
    // Whether the text needs a document: more than one line, or glyphs from another font.
    bool NeedsDocument() const;

    QString m_text;
    QFont m_font;
    QColor m_color;
    qreal m_textWidth = -1;
    bool m_hasLayout = false;
    mutable bool m_measured = false;
    mutable qreal m_ascent = 0;
    mutable QRectF m_rect;
    mutable std::unique_ptr<QTextDocument> m_document;
};
