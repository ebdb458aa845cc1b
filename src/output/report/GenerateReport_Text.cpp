#include "GenerateReport.h"

#include "chipdb/UiLanguage.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

void GenerateReport::DrawLines(QPainter *painter, int x, int width, int height, const QFont &font,
                               const QString &text, int lineStep, const std::function<int(const QString &)> &cut)
{
    painter->setFont(font);
    QString rest = text;
    while (!rest.isEmpty()) {
        // Every line takes at least one character, so no text can keep the loop going.
        const int n = qBound(1, cut(rest), rest.size());
        const QString line = rest.left(n);
        rest = rest.mid(n);
        if (BreakPageFor(painter, height)) {
            painter->setFont(font);
            SetTablePen(painter);
        }
        painter->drawText(QRect(x, posY, width, height), Qt::AlignLeft | Qt::AlignVCenter, line);
        if (!rest.isEmpty())
            posY += lineStep;
    }
}

void GenerateReport::DrawWrappedText(QPainter *painter, int x, int width, int height, const QFont &font,
                                     const QString &text, int lineStep, int maxCharsEn, int maxCharsCh)
{
    DrawLines(painter, x, width, height, font, text, lineStep, [&](const QString &rest) {
        if (UiLanguageFlag == 0) {
            if (rest.size() <= maxCharsEn)
                return rest.size();
            // Cut before the window's last blank, which begins the next line. A window without a
            // blank after its first character is cut at the limit.
            const int blank = rest.left(maxCharsEn).lastIndexOf(QLatin1Char(' '));
            return blank > 0 ? blank : maxCharsEn;
        }
        if (rest.size() <= maxCharsCh)
            return rest.size();
        // Two narrow characters take the room of one wide one.
        return maxCharsCh + CountNarrowChars(rest.left(maxCharsCh)) / 2;
    });
}

void GenerateReport::DrawFittedText(QPainter *painter, int x, int width, int height, const QFont &font,
                                    const QString &text, int lineStep, int minCharsEn, int startCharsCh)
{
    // The box may be a page wide from an indent; lines are fitted to what the page has left,
    // since the page cuts off whatever passes its edge.
    if (pageWidth > x)
        width = qMin(width, pageWidth - x);
    bool firstLine = true;
    DrawLines(painter, x, width, height, font, text, lineStep, [&](const QString &rest) {
        if (UiLanguageFlag != 0)
            return FitCharsToWidth(painter, rest, width, startCharsCh);
        // A short text stays whole; the short end of a long one is fitted like the rest, or
        // the page would cut it off.
        const int n = FitWordsToWidth(painter, rest, width, firstLine ? minCharsEn : 0);
        firstLine = false;
        // Not even the first word fits: the line ends at the last character that does.
        return n > 0 ? n : FitCharsToWidth(painter, rest, width, 1);
    });
}

int GenerateReport::FitWordsToWidth(QPainter *painter, const QString &text, int maxWidth, int minChars)
{
    if (minChars > text.size() || !IsWiderThan(painter, text, maxWidth))
        return text.size();
    int kept = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(' '))
            continue;
        if (IsWiderThan(painter, text.left(i + 1), maxWidth))
            break;
        kept = i + 1;
    }
    return kept;
}

int GenerateReport::FitCharsToWidth(QPainter *painter, const QString &text, int maxWidth, int startChars)
{
    if (text.isEmpty())
        return 0;
    if (!IsWiderThan(painter, text, maxWidth))
        return text.size();
    int n = qBound(1, startChars, text.size());
    while (n < text.size() && !IsWiderThan(painter, text.left(n), maxWidth))
        ++n;
    // n characters no longer fit. A closing mark never starts a line: the character before it
    // goes down with it.
    static const QString closing = QStringLiteral("。，；：“”？.");
    return closing.contains(text.at(n - 1)) ? n - 2 : n - 1;
}

int GenerateReport::CountNarrowChars(const QString &text)
{
    static const QRegularExpression narrow(QStringLiteral("[a-zI0-9()/\\s]"));
    int count = 0;
    auto it = narrow.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

bool GenerateReport::IsWiderThan(QPainter *painter, const QString &text, int maxWidth)
{
    return !text.isEmpty() && painter->fontMetrics().horizontalAdvance(text) > maxWidth;
}
