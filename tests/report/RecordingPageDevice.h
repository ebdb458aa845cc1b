#pragma once
// A paged paint device of the report's page size that keeps what is drawn on it: texts with
// their boxes, rectangles with their fill, images with their place, page by page.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class RecordingPageDevice : public QPagedPaintDevice
{
public:
    struct Text {
        int page;
        QPointF baseline;
        QString text;
        QFont font;
    };
    struct Box {
        int page;
        QRectF rect;
        QColor fill;   // invalid when not filled
        qreal penWidth;
    };
    struct Image {
        int page;
        QRectF rect;
        QSize size;
    };

    // The content area of an A4 page at 300 dpi inside margins of 30 points.
    explicit RecordingPageDevice(QSize size = QSize(2230, 3260));
    ~RecordingPageDevice() override;

    bool newPage() override;
    QPaintEngine *paintEngine() const override;
    int metric(PaintDeviceMetric metric) const override;

    int pages() const { return m_page; }
    // Text items drawn on one baseline of a page, joined left to right.
    QStringList lines(int page) const;
    QStringList allLines() const;
    // The first line holding the text; page -1 when none does.
    struct Found {
        int page = -1;
        QPointF baseline;
        QString line;
    };
    Found find(const QString &text) const;
    QList<Box> boxesOn(int page) const;

    QList<Text> texts;
    QList<Box> boxes;
    QList<Image> images;

private:
    friend class RecordingEngine;
    QSize m_size;
    int m_page = 1;
    QPaintEngine *m_engine;
};
