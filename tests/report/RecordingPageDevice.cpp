/*
 * Records what a QPainter draws instead of rendering it, so that texts, boxes and images can be
 * looked up by page. The painter gets RecordingEngine from paintEngine(), and the engine appends
 * its records to the device's lists with the page number current at that moment. newPage moves
 * this number on; the query methods filter by it and join text pieces into lines.
 */
#include "RecordingPageDevice.h"

#include <QMap>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>

// Holds a plain pointer to the device that owns it. The device deletes the engine in its
// destructor, so the pointer stays valid for the engine's whole life.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(RecordingPageDevice *device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Qt flags just the parts that changed, so brush and pen are kept between calls; drawRects
        // receives neither as an argument.
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyFont)
            m_font = state.font();
    }

    void drawRects(const QRectF *rects, int count) override
    {
        // A box without a brush gets an invalid QColor, which tells it from a box filled with any
        // real colour. The rectangle is stored as passed, with no transform applied.
        for (int i = 0; i < count; ++i)
            m_device->boxes.append({m_device->m_page, rects[i],
                                    m_brush.style() == Qt::NoBrush ? QColor() : m_brush.color(), m_pen.widthF()});
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        m_device->texts.append({m_device->m_page, p, item.text(), item.font()});
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &) override
    {
        // The target rectangle and the picture's own pixel size are both kept, as they differ when
        // the picture is scaled.
        m_device->images.append({m_device->m_page, r, pm.size()});
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
    {
        m_device->images.append({m_device->m_page, r, image.size()});
    }
    // Polygons and lines are accepted and dropped, so they leave no record.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawLines(const QLineF *, int) override {}

private:
    RecordingPageDevice *m_device;
    QBrush m_brush;
    QPen m_pen;
    QFont m_font;
};

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
RecordingPageDevice::RecordingPageDevice(QSize size) : m_size(size), m_engine(new RecordingEngine(this)) {}
QT_WARNING_POP

RecordingPageDevice::~RecordingPageDevice()
{
    delete m_engine;
}

bool RecordingPageDevice::newPage()
{
    ++m_page;
    return true;
}

QPaintEngine *RecordingPageDevice::paintEngine() const
{
    return m_engine;
}

int RecordingPageDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // At 300 dots per inch a width of 2480 gives 209.97, rounded to 210 mm. The dpi cases
        // below must stay at the same 300, or sizes in dots and in millimetres would disagree.
        return qRound(m_size.width() * 25.4 / 300);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / 300);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 300;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

QStringList RecordingPageDevice::lines(int page) const
{
    // QMap sorts by y, so the lines come out from top to bottom. Just equal baselines join: pieces
    // at 100 and 100.5 make two lines.
    QMap<qreal, QList<const Text *>> byBaseline;
    for (const Text &t : texts)
        if (t.page == page)
            byBaseline[t.baseline.y()].append(&t);
    QStringList out;
    for (auto items : byBaseline) {
        // Pieces may be drawn in any order, so x decides; the stable sort keeps the drawing order
        // where x is equal. They are joined without a blank: "12" at 10 and "KB" at 40 give
        // "12KB".
        std::stable_sort(items.begin(), items.end(),
                         [](const Text *a, const Text *b) { return a->baseline.x() < b->baseline.x(); });
        QString line;
        for (const Text *t : items)
            line += t->text;
        out.append(line);
    }
    return out;
}

QStringList RecordingPageDevice::allLines() const
{
    QStringList out;
    for (int page = 1; page <= m_page; ++page)
        out += lines(page);
    return out;
}

RecordingPageDevice::Found RecordingPageDevice::find(const QString &text) const
{
    for (int page = 1; page <= m_page; ++page) {
        // Gets the same keys as the map in lines(), so its n-th key is the baseline of the n-th
        // line. Both must group alike, or the index i would pair a line with the wrong height.
        QMap<qreal, QString> byBaseline;
        for (const Text &t : texts)
            if (t.page == page)
                byBaseline[t.baseline.y()];
        const QStringList onPage = lines(page);
        int i = 0;
        // The topmost match on the earliest page wins. The returned point has the line's baseline
        // as y, while its x is always 0.
        for (auto it = byBaseline.cbegin(); it != byBaseline.cend(); ++it, ++i)
            if (onPage.at(i).contains(text))
                return {page, QPointF(0, it.key()), onPage.at(i)};
    }
    return Found();
}

QList<RecordingPageDevice::Box> RecordingPageDevice::boxesOn(int page) const
{
    QList<Box> out;
    for (const Box &b : boxes)
        if (b.page == page)
            out.append(b);
    return out;
}
