#pragma once

#include <QComboBox>
#include <QHash>
#include <QString>

// A combo box that measures each item's text once. QComboBox measures every item again each time
// it works a size hint out: after each style or font change and at its first show, for both of
// its hints. For a list of hundreds that is milliseconds each time. The hints are the ones
// QComboBox gives, invalidated when it invalidates its own; only a box that adjusts to its
// contents on first show, with no icons, placeholder or minimum length, is measured here, any
// other box by QComboBox itself.
class MeasuredComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool MeasuredHere() const;
    QSize Hint(QSize &cache) const;
    int TextWidth(const QFontMetrics &metrics, const QString &text) const;
    // The widest item text, as the widest of their measured widths.
    int WidestText(const QFontMetrics &metrics) const;

    mutable QSize m_sizeHint;
    mutable QSize m_minimumSizeHint;
    // Widths of item texts in the font named.
    mutable QHash<QString, int> m_widths;
    mutable QString m_widthsFont;
    bool m_shownOnce = false;
};
