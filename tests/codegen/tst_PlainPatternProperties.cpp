// The template operations find their patterns without QRegExp where a pattern's repeats each stop
// at what follows them. Over seeded random texts of code-like pieces, every pattern form the
// emitters build gives the captures and the replacements QRegExp gives, and a pattern beyond that
// reading is still answered as QRegExp answers it. A failure prints the seed and the case
// (FORGE_PROPERTY_SEED replays it).
#include "PropertyRun.h"
#include "RegExpReference.h"
#include "TestRegistry.h"
#include "text/PlainPattern.h"
#include "text/TemplateText.h"

#include <QTest>

namespace {

QString randomCode(PropertyRun &run)
{
    static const QStringList pieces = {
        "s.mode = 1;",  "s.mode=ON",   "s.mode  =\n x;", "s.mode = (uint32_t)v;", "s.mode =  \n",  "s_mode = 2;",
        "s.modex = 3;", "xs.mode = 4", " s.mode = 5;",  "s.mode = é;",  "s.mode \t= a_b;\n \n", "sXmode = 6;",
        "f(a, b);",     "  f(a, b);\n", "f( a,b)",       "f(&a, 3);\n\n", "f(a , b);",      "gf(x, y);",
        "  f(&x, =3);", "f(a);",        "#define N 1",   "#define N  0x1F", "// #define N",  "//#define N 2",
        "\n",           "\n\n",         "  \n",          " ",              "}",              "{",
        "{  \n\n",      " \n}",         "\n \n \n",       "x",              "_",              "void h(void); \n",
        "  void h(int);\n", "²",         "\t",             "[#a]\n",          "[/#a]\n",        ";"};
    QString text;
    const int n = run.below(16);
    for (int i = 0; i < n; ++i)
        text += run.pick(pieces);
    return text;
}

QStringList patterns()
{
    QStringList list;
    for (const int flags : {int(FieldTight), int(FieldSpaced), int(FieldSemicolonRequired), int(FieldTakesLineEnd),
                            int(FieldLeadingBlank), int(FieldUInt32Cast), int(FieldBlankBeforeEquals),
                            FieldSpaced | FieldTakesLineEnd, FieldLeadingBlank | FieldSemicolonRequired | FieldTakesLineEnd})
        list << FieldPattern("s", "mode", flags);
    for (const int flags : {int(CallInline), int(CallLine), int(CallSemicolonRequired), int(CallIndented)})
        for (const QString &shape : {"<a>, X", "X, X", "&X, =3", "<&a>, <b>", "X"})
            list << CallPattern("f", shape, flags);
    list << DefinePattern("N", "\\w+") << DefinePattern("N", "0x[0-9A-F]+") << "// *#define *N" << "#define *N"
         << " *\\n+\\}" << "\\{ *\\n+" << "\\n *\\n *\\n" << " *void h\\(((\\s*\\w+))\\); *\\n" << "( *)f\\((\\w+),\\s*\\w+\\)"
         << "\\d+" << "x?_" << "s.mode" << "" << " *"
         // Beyond the plain reading: QRegExp answers.
         << "\\s*\\w*\\s" << "f\\(.*\\)" << "[a-z]+ = \\w+" << "a|b" << "(\\w+)\\s*\\1";
    return list;
}

} // namespace

class TestPlainPatternProperties : public QObject
{
    Q_OBJECT

private slots:
    void everyPatternMatchesAsQRegExpMatches()
    {
        PropertyRun run(20261218, 1500);
        const QStringList list = patterns();
        for (int c = 0; c < run.cases(); ++c) {
            const QString text = randomCode(run);
            for (const QString &pattern : list) {
                const QString where = run.where(c, pattern + " on " + text);
                QStringList caps;
                const bool found = FirstMatch(text, pattern, &caps);
                const QStringList expected = RegExpReference::First(text, pattern);
                PROPERTY_CHECK(found == !expected.isEmpty() && caps == expected, where);
                // Every match replaced, by a text made of the first match's captures.
                const auto build = [](const QStringList &captures) { return "<" + captures.join('|') + ">"; };
                QString replaced = text;
                QString reference = text;
                const int count = ReplaceAllMatches(replaced, QRegExp(pattern), build);
                PROPERTY_CHECK(count == RegExpReference::ReplaceAll(reference, pattern, build) && replaced == reference,
                               where);
            }
        }
    }

    // The forms the emitters build are read without QRegExp; the others are not.
    void plainReadingCoversTheEmitterForms()
    {
        for (const QString &pattern : patterns()) {
            const bool beyond = pattern.contains('|') || pattern.contains('[') || pattern.contains(".*")
                                || pattern.startsWith("\\s*\\w*") || pattern.contains("\\1");
            QVERIFY2(PlainPattern::Of(pattern)->IsPlain() != beyond, qPrintable(pattern));
        }
        QVERIFY(PlainPattern::Of(SectionPattern("a b"))->IsPlain());
        QVERIFY(PlainPattern::Of(SingleNewlineSectionPattern("usart1 function"))->IsPlain());
    }
};

FORGE_TEST_CLASS(TestPlainPatternProperties)
#include "tst_PlainPatternProperties.moc"
