#include "MeasuredComboBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>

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
        for (int i = 0; i < count(); ++i) {
            // An icon adds its size to the width and height: QComboBox's own sum then.
            if (!itemIcon(i).isNull())
                return &cache == &m_sizeHint ? QComboBox::sizeHint() : QComboBox::minimumSizeHint();
            size.setWidth(qMax(size.width(), TextWidth(metrics, itemText(i))));
        }
    }
    size.setHeight(qMax(int(std::ceil(QFontMetricsF(metrics).height())), 14) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    cache = style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
    return cache;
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
