#include "MeasuredComboBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

QSize MeasuredComboBox::sizeHint() const
{
    return MeasuredHere() ? Hint(m_sizeHint) : QComboBox::sizeHint();
}

QSize MeasuredComboBox::minimumSizeHint() const
{
    return MeasuredHere() ? Hint(m_minimumSizeHint) : QComboBox::minimumSizeHint();
}

bool MeasuredComboBox::MeasuredHere() const
{
    return sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow && minimumContentsLength() == 0
           && placeholderText().isEmpty();
}

// QComboBox's own sum: the widest text (seven x's for an empty box), the font's height, then the
// style's frame, arrow and margins.
QSize MeasuredComboBox::Hint(QSize &cache) const
{
    if (cache.isValid())
        return cache;
    const QFontMetrics metrics = fontMetrics();
    const QString fontKey = font().key();
    if (fontKey != m_widthsFont) {
        m_widths.clear();
        m_widthsFont = fontKey;
    }
    QSize size;
    if (count() == 0) {
        size.setWidth(7 * metrics.horizontalAdvance(QLatin1Char('x')));
    } else {
        // An icon adds its size to the width and height: QComboBox's own sum then.
        for (int i = 0; i < count(); ++i)
            if (!itemIcon(i).isNull())
                return &cache == &m_sizeHint ? QComboBox::sizeHint() : QComboBox::minimumSizeHint();
        size.setWidth(WidestText(metrics));
    }
    size.setHeight(qMax(int(std::ceil(QFontMetricsF(metrics).height())), 14) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    cache = style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
    return cache;
}

int MeasuredComboBox::WidestText(const QFontMetrics &metrics) const
{
    // A long list (the package view's search box holds every pin and signal name) is mostly texts
    // that cannot be the widest: a printable ASCII text is no wider than its characters' advances
    // (kerning and rounding given a pixel a character) with the font's largest overhangs on either
    // side. Texts are measured widest bound first, until no bound left exceeds the widest found.
    constexpr int MeasureAllBelow = 24;
    const int n = count();
    if (n < MeasureAllBelow) {
        int widest = 0;
        for (int i = 0; i < n; ++i)
            widest = qMax(widest, TextWidth(metrics, itemText(i)));
        return widest;
    }
    constexpr int Unknown = -1, Unbounded = -2;
    int advances[128];
    std::fill(std::begin(advances), std::end(advances), Unknown);
    const int overhangs = qMax(0, -metrics.minLeftBearing()) + qMax(0, -metrics.minRightBearing()) + 4;
    auto bound = [&](const QString &text) {
        qint64 sum = overhangs;
        for (const QChar c : text) {
            const ushort code = c.unicode();
            if (code < 32 || code > 126)
                return std::numeric_limits<qint64>::max();
            int &advance = advances[code];
            if (advance == Unknown)
                advance = metrics.inFont(c) ? metrics.horizontalAdvance(c) : Unbounded;
            if (advance == Unbounded)
                return std::numeric_limits<qint64>::max();
            sum += advance + 1;
        }
        return sum;
    };
    std::vector<std::pair<qint64, int>> byBound;
    byBound.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        byBound.emplace_back(bound(itemText(i)), i);
    std::sort(byBound.begin(), byBound.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    int widest = 0;
    for (const auto &[limit, index] : byBound) {
        if (limit <= widest)
            break;
        widest = qMax(widest, TextWidth(metrics, itemText(index)));
    }
    return widest;
}

int MeasuredComboBox::TextWidth(const QFontMetrics &metrics, const QString &text) const
{
    auto it = m_widths.constFind(text);
    if (it == m_widths.constEnd())
        it = m_widths.insert(text, metrics.boundingRect(text).width());
    return it.value();
}

void MeasuredComboBox::changeEvent(QEvent *event)
{
    // As QComboBox does: a new style invalidates both hints, a new font the size hint alone.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        m_sizeHint = QSize();
    if (event->type() == QEvent::StyleChange)
        m_minimumSizeHint = QSize();
    QComboBox::changeEvent(event);
}

void MeasuredComboBox::showEvent(QShowEvent *event)
{
    // QComboBox works its size hint out again when first shown (not its minimum).
    if (!m_shownOnce)
        m_sizeHint = QSize();
    m_shownOnce = true;
    QComboBox::showEvent(event);
}
