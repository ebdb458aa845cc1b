#pragma once
// Seeded random input for the property tests. FORGE_PROPERTY_SEED replaces the seed and
// FORGE_PROPERTY_CASES the number of cases, so a failure reported with its seed and case
// number reproduces; once understood, the failing input becomes a fixed table row.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

class PropertyRun
{
public:
    // Kinds of characters a generated text is drawn from.
    enum Pool : unsigned {
        Ascii = 1u << 0,        // printable ASCII, the space included
        Markup = 1u << 1,       // < > & ' " ; ] and the like
        Blank = 1u << 2,        // space, tab, line feed
        Cjk = 1u << 3,          // Chinese characters
        OtherBmp = 1u << 4,     // any other character of the basic plane that XML allows
        Astral = 1u << 5,       // characters beyond 16 bits (surrogate pairs)
        Forbidden = 1u << 6,    // control characters, U+FFFE, U+FFFF, lone surrogates
        CarriageReturn = 1u << 7,
        Printable = Ascii | Markup | Blank | Cjk | OtherBmp | Astral,
    };

    explicit PropertyRun(quint32 defaultSeed, int defaultCases = 1000);

    quint32 seed() const { return m_seed; }
    int cases() const { return m_cases; }
    // "seed S case N: <text>", for the failure message; characters that do not print are
    // shown as \uXXXX and a long text is cut.
    QString where(int caseNumber, const QString &text) const;

    int below(int bound) { return int(m_random.bounded(quint32(bound))); }
    bool chance(int percent) { return below(100) < percent; }
    QString pick(const QStringList &choices) { return choices.at(below(choices.size())); }

    QString character(unsigned pools);
    // Length 0, 1, a few, or several thousand characters, by weight.
    QString text(unsigned pools);
    QString text(unsigned pools, int minLength, int maxLength);
    // A random place in `text` that does not split a surrogate pair.
    int placeIn(const QString &text);
    // `text` with one character of `pools` put at a random place.
    QString withOne(const QString &text, unsigned pools);

private:
    quint32 m_seed;
    int m_cases;
    QRandomGenerator m_random;
};

// Rows "seed 1" .. "seed count" of one int column "seed", for a data function whose test draws
// its input from QRandomGenerator{seed}: a failing row names its seed.
inline void AddSeedRows(int count)
{
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= count; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// QVERIFY2 for loops of thousands of cases: the message is built only when the check fails.
#define PROPERTY_CHECK(condition, message)                                                          \
    do {                                                                                            \
        if (!(condition))                                                                           \
            QFAIL(qPrintable(QString(message)));                                                    \
    } while (false)
