// The leftover-section clean-up against a plain reference: the same walk done step by step on the
// whole text (search the next tag line, find its partner, replace), over seeded random texts of
// tag lines, partner-less and crossed sections, recurring tags and blank lines. A failure prints the
// seed and the case (FORGE_PROPERTY_SEED replays it).
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "text/TemplateText.h"

#include <QRegExp>
#include <QTest>

namespace {

// A position of -1 means that no tag was found. The length covers the brackets, trailing blanks
// and the line break, while leading blanks lie between lineStart and pos.
struct RefTag {
    int lineStart = -1;
    int pos = -1;
    int length = 0;
    bool closing = false;
    QString tag;
};

RefTag nextTag(const QString &text, int from)
{
    static QRegExp rx(QStringLiteral("\\[(/?)#([A-Za-z0-9 _/\\-]+)\\] *\\n?"));
    // A match that does not fill its line is passed over, and the search goes on one character
    // further.
    for (int pos = rx.indexIn(text, from); pos >= 0; pos = rx.indexIn(text, pos + 1)) {
        int lineStart = pos;
        // Only blanks may stand before a tag. A tab or other text in front makes the line ordinary
        // content.
        while (lineStart > 0 && text.at(lineStart - 1) == QLatin1Char(' '))
            --lineStart;
        const int end = pos + rx.matchedLength();
        if ((lineStart == 0 || text.at(lineStart - 1) == QLatin1Char('\n'))
            && (end == text.size() || text.at(end - 1) == QLatin1Char('\n'))) {
            RefTag t;
            t.lineStart = lineStart;
            t.pos = pos;
            t.length = rx.matchedLength();
            t.closing = !rx.cap(1).isEmpty();
            t.tag = rx.cap(2);
            return t;
        }
    }
    return RefTag();
}

int referenceSettle(QString &text, const std::function<LeftoverChoice(const QString &)> &rule, QStringList *removed)
{
    // The added line break lets a tag on the last line count as a full line; it is taken off again
    // at the end if still there.
    const bool addedNewline = !text.endsWith(QLatin1Char('\n'));
    if (addedNewline)
        text += QLatin1Char('\n');
    int settled = 0;
    int from = 0;
    for (RefTag t = nextTag(text, from); t.pos >= 0; t = nextTag(text, from)) {
        ++settled;
        // The search resumes where the tag line began, not after the section, so tags inside a
        // kept body are settled in later turns.
        from = t.lineStart;
        RefTag close;
        if (!t.closing) {
            // Only tags of the same name are counted, so a recurring name pairs with its own
            // partner and other names may cross it.
            int depth = 0;
            for (RefTag u = nextTag(text, t.pos + t.length); u.pos >= 0; u = nextTag(text, u.pos + u.length)) {
                if (u.tag != t.tag)
                    continue;
                if (!u.closing)
                    ++depth;
                else if (depth-- == 0) {
                    close = u;
                    break;
                }
            }
        }
        const int bodyStart = t.pos + t.length;
        // With no partner or an empty body only this tag line goes, and the rule is not asked. The
        // closing line of an empty section is met on the next turn, so such a pair counts as two.
        if (close.pos < 0 || close.pos == bodyStart) {
            text.remove(t.lineStart, t.pos + t.length - t.lineStart);
            continue;
        }
        const LeftoverChoice choice = rule(t.tag);
        int end = close.pos + close.length;
        if (choice.takeBlankLines) {
            // Only bare line breaks are taken; a line holding blanks ends the run.
            while (end < text.size() && text.at(end) == QLatin1Char('\n'))
                ++end;
        }
        const QString body = text.mid(bodyStart, close.pos - bodyStart);
        if (!choice.keep && removed)
            removed->append(body);
        // The replacement starts at the bracket, so the opening tag's indentation stays: "  [#k]",
        // "x", "[/#k]" becomes "  x". A kept section that takes blank lines gets one back, so
        // three empty lines after it shrink to one.
        text.replace(t.pos, end - t.pos, choice.keep ? body + (choice.takeBlankLines ? "\n" : "") : QString());
    }
    if (addedNewline && text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return settled;
}

// The name encodes the choice: a leading k keeps the body and a trailing b takes the blank lines.
// So "kb" does both, "r" neither, and "k 2" only keeps.
LeftoverChoice testRule(const QString &tag)
{
    LeftoverChoice c;
    c.keep = tag.startsWith(QLatin1Char('k'));
    c.takeBlankLines = tag.endsWith(QLatin1Char('b'));
    return c;
}

QString randomText(PropertyRun &run)
{
    static const char *const tags[] = {"k", "kb", "r", "rb", "k 2", "r-x/y"};
    // Several of these are near misses that must stay as content: a tag behind text or a tab, text
    // after the bracket, an empty name, a doubled bracket.
    static const char *const lines[] = {"x\n", "  y();\n", "\n", "\n\n", "  \n", "{\n", "}\n", "a[#k]\n", "[#k] b\n",
                                        "[#k]x\n", "\t[#r]\n", "[#]\n", "[/#r]]\n"};
    QString text;
    for (int n = run.below(40); n > 0; --n) {
        if (run.chance(45)) {
            const QString tag = QString::fromLatin1(tags[run.below(6)]);
            const QString lead = run.chance(20) ? QStringLiteral("  ") : QString();
            const QString trail = run.chance(20) ? QStringLiteral(" ") : QString();
            text += lead + (run.below(2) ? "[#" : "[/#") + tag + "]" + trail + "\n";
        } else {
            text += QString::fromLatin1(lines[run.below(13)]);
        }
    }
    // Some texts lose their final line break, which exercises the case where one is added and
    // taken off again.
    if (run.chance(20) && text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

class TestLeftoverSectionProperties : public QObject
{
    Q_OBJECT
private slots:
    void sameAsTheStepByStepWalk()
    {
        PropertyRun run(20240611u, 3000);
        for (int i = 0; i < run.cases(); ++i) {
            const QString original = randomText(run);
            QString expected = original;
            QStringList expectedRemoved;
            const int expectedCount = referenceSettle(expected, testRule, &expectedRemoved);
            QString text = original;
            QStringList removed;
            const int count = SettleLeftoverSections(text, testRule, &removed);
            const auto where = [&] { return run.where(i, original); };
            PROPERTY_CHECK(text == expected, where() + "\n--- got\n" + text + "\n--- expected\n" + expected);
            // Equal text does not prove equal bookkeeping, so the removed bodies, in order, and
            // the count are compared as well.
            PROPERTY_CHECK(removed == expectedRemoved, where());
            PROPERTY_CHECK(count == expectedCount, where());
        }
    }
};

FORGE_TEST_CLASS(TestLeftoverSectionProperties)
#include "tst_LeftoverSectionProperties.moc"
