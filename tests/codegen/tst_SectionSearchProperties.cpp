// The section operations search their section with plain string searches; the section patterns
// remain their definition. Over seeded random texts of tag lines (whole, with trailing blanks, with
// text after the tag, without line end), empty and crossed sections, recurring tags and blank runs,
// every operation gives what the pattern gives. A failure prints the seed and the case
// (FORGE_PROPERTY_SEED replays it).
#include "PropertyRun.h"
#include "RegExpReference.h"
#include "TestRegistry.h"
#include "text/TemplateText.h"

#include <QRegExp>
#include <QTest>

namespace {

QString randomText(PropertyRun &run)
{
    static const QStringList pieces = {
        "[#a]\n",  "[/#a]\n", "[#a]  \n", "[/#a] \n", "[#a] x\n", "[/#a]x\n", "[#a]",   "[/#a]",  "[#b]\n",
        "[/#b]\n", "\n",      "\n\n",     "  \n",     "body\n",   "x",        "[#a b]\n", "[/#a b]\n", " [#a]\n",
        "// [/#a]\n"};
    QString text;
    const int n = run.below(14);
    for (int i = 0; i < n; ++i)
        text += run.pick(pieces);
    return text;
}

// The pattern's own result: the first match's captures built into every match, as the section
// operations did with a regular expression.
QString byPattern(const QString &text, const QString &pattern, const std::function<QString(const QStringList &)> &build,
                  bool *found)
{
    QString out = text;
    *found = RegExpReference::ReplaceAll(out, pattern, build) > 0;
    return out;
}

} // namespace

class TestSectionSearchProperties : public QObject
{
    Q_OBJECT

private slots:
    void everyOperationGivesWhatThePatternGives()
    {
        PropertyRun run(20261216, 3000);
        for (int c = 0; c < run.cases(); ++c) {
            const QString text = randomText(run);
            for (const QString tag : {"a", "a b", "b"}) {
                const QString where = run.where(c, tag + ": " + text);
                bool found = false;
                byPattern(text, SectionPattern(tag), [](const QStringList &caps) { return caps.value(1); }, &found);
                QString searched;
                QCOMPARE(SectionBody(text, tag, &searched), found);
                if (found) {
                    QStringList caps;
                    QVERIFY(FirstMatch(text, SectionPattern(tag), &caps));
                    QVERIFY2(caps == RegExpReference::First(text, SectionPattern(tag)), qPrintable(where));
                    QVERIFY2(searched == caps.value(1), qPrintable(where));
                }
                for (const bool keep : {true, false}) {
                    QString t = text;
                    QCOMPARE(ReplaceSection(t, tag, keep), found);
                    QVERIFY2(t == byPattern(text, SectionPattern(tag),
                                            [keep](const QStringList &caps) { return keep ? caps.value(1) + "\n" : QString(); },
                                            &found),
                             qPrintable(where));
                    t = text;
                    QCOMPARE(KeepSectionBareBody(t, tag, keep), found);
                    QVERIFY2(t == byPattern(text, SectionPattern(tag),
                                            [keep](const QStringList &caps) { return keep ? caps.value(1) : QString(); }, &found),
                             qPrintable(where));
                    for (const bool single : {true, false}) {
                        const QString pattern = single ? SingleNewlineSectionPattern(tag) : SectionPattern(tag);
                        bool foundHere = false;
                        const QString expected = byPattern(
                            text, pattern, [keep](const QStringList &caps) { return keep ? caps.value(1) + "+" : QString("+"); },
                            &foundHere);
                        t = text;
                        QCOMPARE(ReplaceSectionWithText(t, tag, keep, "+", single), foundHere);
                        QVERIFY2(t == expected, qPrintable(where));
                    }
                    t = text;
                    QVERIFY(KeepOrRemoveSection(keep, tag, t));
                    QVERIFY2(t == byPattern(text, SingleNewlineSectionPattern(tag),
                                            [keep](const QStringList &caps) { return keep ? caps.value(1) : QString(); }, &found),
                             qPrintable(where));
                }
                const QString cut =
                    byPattern(text, SectionPattern(tag), [](const QStringList &) { return QString("<cut>"); }, &found);
                QString t = text;
                QCOMPARE(ReplaceSectionWith(t, tag, "<cut>"), found);
                QVERIFY2(t == cut, qPrintable(where));
            }
        }
    }

    // A long text's sections are found by an index of its tag lines kept while the operations edit
    // it, also once they made it short (the filler is a section of its own): a run of operations on
    // one text, with edits made beside them, gives what the patterns give step by step.
    void sectionsOfALongTextAsItIsEdited()
    {
        PropertyRun run(20261219, 300);
        const QString filler = "[#f]\n" + QString("  filler_line_of_code(); /* [#c] */\n").repeated(500) + "[/#f]\n";
        for (int c = 0; c < run.cases(); ++c) {
            QString text = randomText(run) + filler + randomText(run) + randomText(run);
            QString reference = text;
            for (int step = 0; step < 12; ++step) {
                const QString tag = run.pick({"a", "a b", "b", "f"});
                const bool keep = run.chance(50);
                const QString added = randomText(run);
                const int op = run.below(6);
                const QString where = run.where(c, QString("step %1 op %2 %3: ").arg(step).arg(op).arg(tag) + reference);
                bool found = false;
                switch (op) {
                case 0:
                    found = ReplaceSection(text, tag, keep);
                    QCOMPARE(found, RegExpReference::ReplaceAll(reference, SectionPattern(tag), [keep](const QStringList &caps) {
                                        return keep ? caps.value(1) + "\n" : QString();
                                    }) > 0);
                    break;
                case 1:
                    found = ReplaceSectionWith(text, tag, added);
                    QCOMPARE(found, RegExpReference::ReplaceAll(reference, SectionPattern(tag),
                                                                [&](const QStringList &) { return added; }) > 0);
                    break;
                case 2:
                    KeepOrRemoveSection(keep, tag, text);
                    RegExpReference::ReplaceAll(reference, SingleNewlineSectionPattern(tag),
                                                [keep](const QStringList &caps) { return keep ? caps.value(1) : QString(); });
                    break;
                case 3: {
                    QString body;
                    const QStringList caps = RegExpReference::First(reference, SectionPattern(tag));
                    QCOMPARE(SectionBody(text, tag, &body), !caps.isEmpty());
                    QVERIFY2(body == caps.value(1), qPrintable(where));
                    break;
                }
                case 4: {
                    // An edit beside the section operations.
                    const int at = run.below(text.size() + 1);
                    text.insert(at, added);
                    reference.insert(at, added);
                    break;
                }
                default:
                    found = FillSection(text, tag, [&](QString &body) {
                        body += added;
                        return true;
                    });
                    QCOMPARE(found, RegExpReference::ReplaceAll(reference, SectionPattern(tag), [&](const QStringList &caps) {
                                        return caps.value(1) + "\n" + added;
                                    }) > 0);
                }
                QVERIFY2(text == reference, qPrintable(where));
            }
        }
    }
};

FORGE_TEST_CLASS(TestSectionSearchProperties)
#include "tst_SectionSearchProperties.moc"
