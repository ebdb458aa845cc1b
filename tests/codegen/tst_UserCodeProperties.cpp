// Generated old and new files for the user-code carry-over: a seeded generator builds templates from
// generated lines and user-code regions (marker spacing variants, duplicate names, user text holding
// "$0", "\1", "%1", "[#", "*/", tabs and Latin-1 letters) and breaks the old file's markers the ways
// users do. A failure prints the seed and the pair (FORGE_PROPERTY_SEED replays it).
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "UserCodeFixtures.h"
#include "text/UserCodeMerge.h"

#include <QHash>
#include <QTest>
#include <QVector>

using namespace Fixtures;

static const auto &region = UserCodeRegion;

namespace {

QString latin1(const char *s)
{
    return QString::fromLatin1(s);
}

QString beginMarker(int form, const QString &name)
{
    static const char *const forms[] = {"/* add user code begin %1 */", "/*add user code begin %1*/",
                                        "/*   add user code begin %1   */", "/* add user code begin %1*/"};
    return latin1(forms[form % 4]).arg(name);
}

QString endMarker(int form, const QString &name)
{
    static const char *const forms[] = {"/* add user code end %1 */", "/* add user code end %1*/",
                                        "/*add user code end %1 */", "/*  add user code end %1   */"};
    return latin1(forms[form % 4]).arg(name);
}

// What a user may do to a region of the old file.
enum Break { Intact, NoEnd, NoBegin, SplitBegin, SplitEnd, WrongEnd, Nested };

struct Region {
    QString name;
    int beginForm = 0;
    int endForm = 0;
    QString body;       // after the newline that ends the begin marker, up to the end marker
    QString token;      // the unique line that makes the body code, or empty
    Break broken = Intact;
    QString wrongName;  // the end marker's name when broken is WrongEnd
    int inner = -1;     // when Nested: the region written inside this one's body
    bool crLf = false;  // written with CRLF line ends
};

struct Slot {
    QString generated;  // lines before the region
    QString indent;     // before the begin marker
    int region = -1;    // index into regions; -1 for a slot without a region
};

struct Doc {
    QVector<Slot> rows;
    QVector<Region> regions;
    QString tail;
};

// Each line end made CRLF.
QString crLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString renderRegion(const Doc &doc, int index)
{
    const Region &r = doc.regions.at(index);
    QString begin = beginMarker(r.beginForm, r.name);
    QString end = endMarker(r.endForm, r.broken == WrongEnd ? r.wrongName : r.name);
    if (r.broken == SplitBegin)
        begin.replace(QStringLiteral("user code "), QStringLiteral("user code\n"));
    if (r.broken == SplitEnd)
        end.replace(QStringLiteral("add user"), QStringLiteral("add\nuser"));
    QString body = r.body;
    if (r.broken == Nested && r.inner >= 0)
        body.insert(body.indexOf(QLatin1Char('\n')) + 1, QStringLiteral("  ") + renderRegion(doc, r.inner) + "\n");
    QString text;
    if (r.broken != NoBegin)
        text += begin + QLatin1Char('\n');
    text += body;
    if (r.broken != NoEnd)
        text += end;
    return r.crLf ? crLf(text) : text;
}

QString render(const Doc &doc)
{
    QString text;
    for (const Slot &s : doc.rows) {
        text += s.generated;
        if (s.region >= 0)
            text += s.indent + renderRegion(doc, s.region) + QLatin1Char('\n');
    }
    return text + doc.tail;
}

class Generator
{
public:
    explicit Generator(PropertyRun &run)
        : m_run(run)
    {
    }

    int pick(int n) { return m_run.below(n); }
    bool chance(int percent) { return m_run.chance(percent); }

    QString name()
    {
        static const char *const names[] = {"Header", "private includes", "private define", "private variables",
                                            "0", "1", "2", "x", "usart1_init 0", "my_task01 2", "delay_ms 1",
                                            "WWDT_IRQ 0", "r\xe9glage", "a_b  c"};
        return latin1(names[pick(14)]);
    }

    // Lines of generated code: none forms a marker.
    QString generated()
    {
        static const char *const lines[] = {"int a;\n", "void f(void)\n{\n", "}\n", "\n", "  x();\n",
                                            "/* a comment */\n", "[#usart1 function]\n", "#define A 1\n",
                                            "/* add user code begin */\n", "/* add user code begin a-b */\n",
                                            "  /* add user code end a.b */\n",
                                            "/* add user code begin 3 */ trailing text\n"};
        QString text;
        for (int n = pick(3); n > 0; --n)
            text += latin1(lines[pick(12)]);
        return text;
    }

    // What users write; none forms a marker (no end marker is ever named "3").
    QString userLines()
    {
        static const char *const lines[] = {"#include \"board.h\"\n", "x = $1; /* \\1 */\n", "  y = %1 + $0;\n",
                                            "  s = \"\\\\1\\2 $$ \\n\";\n", "[#section]\n", "[/#section]\n",
                                            "/* note */ */\n", "\tint t;\t// tab\n",
                                            "  /* r\xe9glage \xb0" "C, \xe6\xf8\xe5 */\n", "\n", "   \n",
                                            "/* add user code begin 3 */ not a marker\n", "add user code end x\n",
                                            "/* add user code end a-b */\n", "  trailing blanks   \n",
                                            "/*/* two comment starts\n", "*/\n"};
        QString text;
        for (int n = pick(4); n > 0; --n)
            text += latin1(lines[pick(17)]);
        return text;
    }

    // A template: regions with the template's own (blank) content.
    Doc makeTemplate()
    {
        Doc doc;
        for (int n = 1 + pick(12); n > 0; --n) {
            Slot s;
            s.generated = generated();
            s.indent = chance(30) ? QStringLiteral("  ") : QString();
            if (chance(85)) {
                Region r;
                r.name = name();
                r.beginForm = chance(80) ? 0 : pick(4);
                r.endForm = chance(80) ? 0 : pick(4);
                r.body = chance(80) ? QStringLiteral("\n") : (chance(50) ? QString() : QStringLiteral("\n  \n"));
                r.body += s.indent;
                s.region = doc.regions.size();
                doc.regions.append(r);
            }
            doc.rows.append(s);
        }
        doc.tail = generated();
        return doc;
    }

    // An old file: a template of its own whose regions hold user code.
    Doc makeOld()
    {
        Doc doc = makeTemplate();
        for (Region &r : doc.regions) {
            if (chance(20))
                continue;   // left as generated
            r.token = QStringLiteral("  token_%1();\n").arg(++m_tokens);
            QString lines = userLines();
            lines.insert(pick(2) ? lines.size() : 0, r.token);
            QString endLine;
            if (chance(10))
                endLine = QStringLiteral("  tail(); ");   // code on the end marker's line
            else if (chance(40))
                endLine = QStringLiteral("  ");
            r.body = (chance(50) ? QStringLiteral("\n") : QString()) + lines + endLine;
        }
        return doc;
    }

    // Breaks one to three regions of an old file.
    void breakSome(Doc &doc)
    {
        if (doc.regions.isEmpty())
            return;
        for (int n = 1 + pick(3); n > 0; --n) {
            const int i = pick(doc.regions.size());
            Region &r = doc.regions[i];
            if (r.broken != Intact)
                continue;
            r.broken = Break(1 + pick(6));
            if (r.broken == WrongEnd)
                r.wrongName = r.name + QStringLiteral(" 9");
            if (r.broken == Nested) {
                // Another region of the file moves inside this one.
                int inner = -1;
                for (int s = 0; r.body.contains(QLatin1Char('\n')) && s < doc.rows.size(); ++s) {
                    const int candidate = doc.rows.at(s).region;
                    if (candidate >= 0 && candidate != i && doc.regions.at(candidate).broken == Intact
                        && doc.regions.at(candidate).inner < 0) {
                        inner = candidate;
                        doc.rows[s].region = -1;
                        break;
                    }
                }
                if (inner < 0)
                    r.broken = NoEnd;
                r.inner = inner;
            }
        }
    }

    // Every line the user wrote in the old file's regions gets a tag of its own at its start, and
    // some regions a line holding a stray end marker of another name; the tagged lines are returned
    // (the last one of a region without its line end: it stands before the end marker).
    QStringList tagUserLines(Doc &doc)
    {
        QStringList tagged;
        for (Region &r : doc.regions) {
            if (r.token.isEmpty())
                continue;
            QStringList lines;
            for (int from = 0; from < r.body.size();) {
                const int nl = r.body.indexOf(QLatin1Char('\n'), from);
                const int to = nl < 0 ? r.body.size() : nl + 1;
                lines << QStringLiteral("/*L%1*/").arg(++m_tags) + r.body.mid(from, to - from);
                from = to;
            }
            if (chance(40)) {
                // A name no region has: one that some region has would close that region, the
                // marker then being that region's and no longer text.
                const QString other = QStringLiteral("stray %1").arg(pick(3));
                const int at = pick(lines.size() + (lines.isEmpty() || lines.last().endsWith('\n') ? 1 : 0));
                lines.insert(at, QStringLiteral("/*L%1*/  ").arg(++m_tags) + endMarker(pick(4), other)
                                     + QLatin1Char('\n'));
            }
            r.body = lines.join(QString());
            tagged += lines;
        }
        return tagged;
    }

private:
    PropertyRun &m_run;
    int m_tokens = 0;
    int m_tags = 0;
};

// What a region holds between its markers, as written.
QString contentOf(const Doc &doc, int index)
{
    const Region &r = doc.regions.at(index);
    const QString whole = renderRegion(doc, index);
    const int begin = beginMarker(r.beginForm, r.name).size();
    return whole.mid(begin, whole.size() - begin - endMarker(r.endForm, r.name).size());
}

// The merge of a well-formed old file, built from the documents: the n-th region of a name in the
// template takes the n-th region of that name in the old file, markers included. A region with
// another one written inside it takes no place and is never carried: it goes whole, the inner one
// with it, to the side file; the inner one takes no place either.
QString expectedMerge(const Doc &oldDoc, const Doc &newDoc, QList<DroppedUserCode> *dropped)
{
    QHash<QString, QVector<int>> oldByName;
    for (const Slot &s : oldDoc.rows) {
        if (s.region >= 0 && oldDoc.regions.at(s.region).broken != Nested)
            oldByName[oldDoc.regions.at(s.region).name].append(s.region);
    }
    QHash<QString, int> seen;
    QString text;
    for (const Slot &s : newDoc.rows) {
        text += s.generated;
        if (s.region < 0)
            continue;
        const QString name = newDoc.regions.at(s.region).name;
        const int k = seen[name]++;
        const QVector<int> olds = oldByName.value(name);
        const bool carried = k < olds.size();
        text += s.indent + (carried ? renderRegion(oldDoc, olds.at(k)) : renderRegion(newDoc, s.region))
                + QLatin1Char('\n');
    }
    text += newDoc.tail;
    QHash<QString, int> oldSeen;
    for (const Slot &s : oldDoc.rows) {
        if (s.region < 0)
            continue;
        const Region &r = oldDoc.regions.at(s.region);
        const bool placed = r.broken != Nested && oldSeen[r.name]++ < seen.value(r.name);
        if (r.broken == Nested)
            dropped->append({QString(), r.name, contentOf(oldDoc, s.region), DroppedUserCode::MarkersInside});
        else if (!placed && !r.body.trimmed().isEmpty())
            dropped->append({QString(), r.name, r.crLf ? crLf('\n' + r.body) : '\n' + r.body,
                             seen.value(r.name) > 0 ? DroppedUserCode::PlacesTaken : DroppedUserCode::NoPlace});
    }
    return text;
}

// The merged text is the template with each region replaced by its own or by a region of the same
// name cut whole from the old file: nothing outside the regions comes from the old file.
bool builtFromTemplate(const QString &merged, const QString &oldText, const Doc &newDoc, int slot = 0, int pos = 0)
{
    if (slot == newDoc.rows.size())
        return merged.midRef(pos) == newDoc.tail;
    const Slot &s = newDoc.rows.at(slot);
    const QString lead = s.generated + (s.region >= 0 ? s.indent : QString());
    if (merged.midRef(pos, lead.size()) != lead)
        return false;
    pos += lead.size();
    if (s.region < 0)
        return builtFromTemplate(merged, oldText, newDoc, slot + 1, pos);
    const QString own = renderRegion(newDoc, s.region) + QLatin1Char('\n');
    if (merged.midRef(pos, own.size()) == own && builtFromTemplate(merged, oldText, newDoc, slot + 1, pos + own.size()))
        return true;
    const QString name = newDoc.regions.at(s.region).name;
    const QString begin = QStringLiteral("add user code begin ") + name;
    for (int e = merged.indexOf(QLatin1String("*/\n"), pos); e >= 0; e = merged.indexOf(QLatin1String("*/\n"), e + 1)) {
        const QStringRef cut = merged.midRef(pos, e + 2 - pos);
        if (!oldText.contains(cut))
            break;
        if (cut.startsWith(QLatin1String("/*")) && cut.contains(begin)
            && builtFromTemplate(merged, oldText, newDoc, slot + 1, e + 3))
            return true;
    }
    return false;
}

// An old file as a sequence of markers, each on a line of its own, and lines of the user's, each
// unique: drawn at random, or a well-formed nest of regions that a user then broke (a marker
// deleted, moved, renamed or written twice), so that nested, crossed, unterminated and repeated
// markers all occur.
struct Item {
    enum Kind { Line, Begin, End };
    Kind kind = Line;
    QString text;   // the whole line, its newline included
    QString name;   // a marker's region name
};

class MarkerSequences
{
public:
    explicit MarkerSequences(PropertyRun &run)
        : m_run(run)
    {
    }

    QVector<Item> make()
    {
        static const char *const pool[] = {"x", "y", "z", "usart1_init 0", "0"};
        m_names.clear();
        for (int n = 1 + m_run.below(4); n > 0; --n)
            m_names << latin1(pool[m_run.below(5)]);
        QVector<Item> items;
        if (m_run.chance(50)) {
            for (int n = 1 + m_run.below(24); n > 0; --n) {
                const int kind = m_run.below(10);
                items.append(kind < 4 ? line() : marker(kind < 7, m_run.pick(m_names)));
            }
            return items;
        }
        nest(items, 0);
        for (int n = m_run.below(4); n > 0 && !items.isEmpty(); --n) {
            const int at = m_run.below(items.size());
            switch (m_run.below(4)) {
            case 0:
                if (items.at(at).kind != Item::Line)
                    items.remove(at);
                break;
            case 1:
                items.move(at, m_run.below(items.size()));
                break;
            case 2:
                if (items.at(at).kind != Item::Line)
                    items[at] = marker(items.at(at).kind == Item::Begin, m_run.pick(m_names));
                break;
            default:
                if (items.at(at).kind != Item::Line) {
                    const Item twice = marker(items.at(at).kind == Item::Begin, items.at(at).name);
                    items.insert(m_run.below(items.size() + 1), twice);
                }
                break;
            }
        }
        return items;
    }

    // A template holding each name of the run once or twice, in any order, between generated lines.
    QString makeTemplate()
    {
        QStringList names = m_names;
        names.removeDuplicates();
        if (m_run.chance(30))
            names << m_run.pick(names);
        QString text = QStringLiteral("#include \"main.h\"\n");
        while (!names.isEmpty()) {
            const QString name = names.takeAt(m_run.below(names.size()));
            if (m_run.chance(15))
                continue;
            text += QStringLiteral("gen();\n") + UserCodeRegion(name, QStringLiteral("\n"));
        }
        return text + QStringLiteral("}\n");
    }

private:
    Item line()
    {
        static const char *const tails[] = {"", " x = $1; /* \\1 */", " /* add user code begin a-b */",
                                            " /* add user code begin q */ trailing", "\t// r\xe9glage",
                                            " /* note */ */", " s = \"%1\";"};
        Item item;
        item.text = QStringLiteral("  L%1();").arg(++m_lines) + latin1(tails[m_run.below(7)]) + QLatin1Char('\n');
        return item;
    }

    Item marker(bool begin, const QString &name)
    {
        Item item;
        item.kind = begin ? Item::Begin : Item::End;
        item.name = name;
        const int form = m_run.chance(70) ? 0 : m_run.below(4);
        item.text = (m_run.chance(30) ? QStringLiteral("  ") : QString())
                    + (begin ? beginMarker(form, name) : endMarker(form, name)) + QLatin1Char('\n');
        return item;
    }

    void nest(QVector<Item> &items, int depth)
    {
        for (int n = 1 + m_run.below(3); n > 0; --n) {
            if (depth > 2 || m_run.chance(40)) {
                items.append(line());
                continue;
            }
            const QString name = m_run.pick(m_names);
            items.append(marker(true, name));
            nest(items, depth + 1);
            items.append(marker(false, name));
        }
    }

    PropertyRun &m_run;
    QStringList m_names;
    int m_lines = 0;
};

QString renderItems(const QVector<Item> &items)
{
    QString text;
    for (const Item &item : items)
        text += item.text;
    return text;
}

// Whether the line at p lies in the user's part of the old file, read from the markers alone:
// after a begin marker and before the next end marker of its name; after a begin marker that no
// end marker of its name follows, up to the next begin marker; or just before an end marker that
// closes no begin marker.
bool isUserLine(const QVector<Item> &items, int p)
{
    const auto nextEnd = [&](int q) {
        for (int r = q + 1; r < items.size(); ++r) {
            if (items.at(r).kind == Item::End && items.at(r).name == items.at(q).name)
                return r;
        }
        return -1;
    };
    for (int q = 0; q < p; ++q) {
        if (items.at(q).kind != Item::Begin)
            continue;
        const int r = nextEnd(q);
        if (r > p)
            return true;
        bool beginBetween = false;
        for (int k = q + 1; k < p; ++k)
            beginBetween = beginBetween || items.at(k).kind == Item::Begin;
        if (r < 0 && !beginBetween)
            return true;
    }
    int r = p + 1;
    while (r < items.size() && items.at(r).kind == Item::Line)
        ++r;
    if (r == items.size() || items.at(r).kind != Item::End)
        return false;
    for (int q = 0; q < r; ++q) {
        if (items.at(q).kind == Item::Begin && nextEnd(q) == r)
            return false;
    }
    return true;
}

// Markers crossed or nested the ways users do, each on a line of its own with a line of code
// between each two: the text, the code lines and the pieces the side file holds for them.
struct MalformedRun {
    QString text;
    QStringList lines;
    QList<DroppedUserCode> pieces;
};

class MalformedRuns
{
public:
    explicit MalformedRuns(Generator &gen)
        : m_gen(gen)
    {
    }

    // A crossed pair, two of them, a chain of three or a pair around a region; names: three,
    // all different.
    MalformedRun make(const QStringList &names)
    {
        MalformedRun run;
        const QString &a = names.at(0);
        const QString &b = names.at(1);
        const QString &c = names.at(2);
        switch (m_gen.pick(4)) {
        case 0: crossed(run, a, b); break;
        case 1:
            crossed(run, a, b);
            crossed(run, c, a);
            break;
        case 2: {
            // Each crosses the one before it; the middle one holds markers of both others.
            const QString bA = marker(true, a), bB = marker(true, b), eA = marker(false, a);
            const QString bC = marker(true, c), eB = marker(false, b), eC = marker(false, c);
            const QString l1 = line(run), l2 = line(run), l3 = line(run), l4 = line(run), l5 = line(run);
            run.text += bA + l1 + bB + l2 + eA + l3 + bC + l4 + eB + l5 + eC;
            run.pieces << piece(a, "\n" + l1) << piece(b, "\n" + l2 + eA + l3)
                       << piece(c, "\n" + l4 + eB + l5, b);
            break;
        }
        default: {
            const QString bA = marker(true, a), bB = marker(true, b), eB = marker(false, b), eA = marker(false, a);
            const QString l1 = line(run), l2 = line(run), l3 = line(run);
            run.text += bA + l1 + bB + l2 + eB + l3 + eA;
            run.pieces << piece(a, "\n" + l1 + bB + l2 + eB + l3);
            break;
        }
        }
        return run;
    }

private:
    void crossed(MalformedRun &run, const QString &a, const QString &b)
    {
        const QString bA = marker(true, a), bB = marker(true, b), eA = marker(false, a), eB = marker(false, b);
        const QString l1 = line(run), l2 = line(run), l3 = line(run);
        run.text += bA + l1 + bB + l2 + eA + l3 + eB;
        run.pieces << piece(a, "\n" + l1) << piece(b, "\n" + l2 + eA + l3, a);
    }

    QString marker(bool begin, const QString &name)
    {
        const int form = m_gen.pick(4);
        return (begin ? beginMarker(form, name) : endMarker(form, name)) + QLatin1Char('\n');
    }

    QString line(MalformedRun &run)
    {
        run.lines << QStringLiteral("  run_%1();").arg(++m_lines);
        return run.lines.constLast() + QLatin1Char('\n');
    }

    // A pair others stand inside, or, crossing one, a region that names it.
    static DroppedUserCode piece(const QString &name, const QString &text, const QString &crossed = QString())
    {
        DroppedUserCode d{QString(), name, text,
                          crossed.isEmpty() ? DroppedUserCode::MarkersInside : DroppedUserCode::MarkersCross};
        d.crossed = crossed;
        return d;
    }

    Generator &m_gen;
    int m_lines = 0;
};

QString show(quint32 seed, int pair, const QString &oldText, const QString &newText, const QString &merged)
{
    return QStringLiteral("seed %1, pair %2\n--- old\n%3\n--- new\n%4\n--- merged\n%5")
        .arg(seed).arg(pair).arg(oldText, newText, merged);
}

// The old text merged into the template's as the program merges it, beside the merge the
// documents say it gives.
struct Merged {
    QString expected;
    QList<DroppedUserCode> expectedDropped;
    QString text;
    QList<DroppedUserCode> dropped;
    bool whole = false;   // what MergeUserCode returned
};

Merged mergeAndExpect(const Doc &oldDoc, const Doc &newDoc, const QString &oldText, const QString &newText)
{
    Merged m;
    m.expected = expectedMerge(oldDoc, newDoc, &m.expectedDropped);
    m.text = newText;
    m.whole = MergeUserCode(oldText, m.text, &m.dropped);
    return m;
}

// Region by region, as a single region's merge does it: it gives the same text as the whole merge.
QString mergedRegionByRegion(const QString &oldText, const QString &newText)
{
    QString oneByOne = newText;
    QStringList names = UserCodeRegionNames(newText);
    names.removeDuplicates();
    for (const QString &name : names)
        MergeUserCodeRegion(oldText, oneByOne, name);
    return oneByOne;
}

// The merged file merged again into the same template: a well-formed one comes back as it is,
// with nothing dropped.
struct SecondMerge {
    QString text;
    bool unchanged;
};

SecondMerge mergeAgain(const QString &newText, const QString &merged)
{
    SecondMerge again{newText, false};
    QList<DroppedUserCode> dropped;
    MergeUserCode(merged, again.text, &dropped);
    again.unchanged = again.text == merged && dropped.isEmpty();
    return again;
}


} // namespace

Q_DECLARE_METATYPE(QList<DroppedUserCode>)

class TestUserCodeProperties : public QObject
{
    Q_OBJECT
private slots:
    void wellFormedRegionsComeBackByteForByte()
    {
        PropertyRun run(20240611u, 1200);
        const quint32 seed = run.seed();
        Generator gen(run);
        for (int pair = 0; pair < run.cases(); ++pair) {
            const Doc oldDoc = gen.makeOld();
            const Doc newDoc = gen.makeTemplate();
            const QString oldText = render(oldDoc);
            const QString newText = render(newDoc);
            const Merged m = mergeAndExpect(oldDoc, newDoc, oldText, newText);
            QVERIFY(m.whole);
            PROPERTY_CHECK(m.text == m.expected, show(seed, pair, oldText, newText, m.text));
            PROPERTY_CHECK(m.dropped == m.expectedDropped, show(seed, pair, oldText, newText, m.text));

            const QString oneByOne = mergedRegionByRegion(oldText, newText);
            PROPERTY_CHECK(oneByOne == m.expected, show(seed, pair, oldText, newText, oneByOne));
        }
    }

    // Two regions of one name, one of them written inside another region of the old file: the real
    // one keeps its own code wherever it stands; the nested one goes with the region around it,
    // whole, to the side file under that region's name, and takes no place in the new file.
    void aNestedRegionTakesNoRealRegionsPlace()
    {
        PropertyRun run(20261231u, 1200);
        const quint32 seed = run.seed();
        Generator gen(run);
        for (int pair = 0; pair < run.cases(); ++pair) {
            Doc oldDoc = gen.makeOld();
            QVector<int> withCode;
            for (int s = 0; s < oldDoc.rows.size(); ++s) {
                const int r = oldDoc.rows.at(s).region;
                if (r >= 0 && !oldDoc.regions.at(r).token.isEmpty())
                    withCode << r;
            }
            if (withCode.size() < 2)
                continue;
            const int outer = withCode.takeAt(gen.pick(withCode.size()));
            const int real = withCode.at(gen.pick(withCode.size()));
            const QString name = oldDoc.regions.at(real).name;
            if (oldDoc.regions.at(outer).name == name)
                continue;
            Region inner;
            inner.name = name;
            inner.beginForm = gen.pick(4);
            inner.endForm = gen.pick(4);
            inner.token = QStringLiteral("  inner_%1();\n").arg(pair);
            inner.body = "\n" + inner.token;
            oldDoc.regions[outer].broken = Nested;
            oldDoc.regions[outer].inner = oldDoc.regions.size();
            oldDoc.regions.append(inner);
            // The template has a place for the real region: as many regions of its name as the old
            // file has up to it.
            Doc newDoc = gen.makeTemplate();
            int rank = 0;
            for (const Slot &s : oldDoc.rows) {
                if (s.region == real)
                    break;
                rank += s.region >= 0 && oldDoc.regions.at(s.region).name == name;
            }
            int places = 0;
            for (const Region &r : newDoc.regions)
                places += r.name == name;
            for (; places <= rank; ++places) {
                Region r;
                r.name = name;
                r.body = QStringLiteral("\n");
                Slot s;
                s.generated = gen.generated();
                s.region = newDoc.regions.size();
                newDoc.regions.append(r);
                newDoc.rows.insert(gen.pick(newDoc.rows.size() + 1), s);
            }
            const QString oldText = render(oldDoc);
            const QString newText = render(newDoc);
            const Merged m = mergeAndExpect(oldDoc, newDoc, oldText, newText);
            const auto where = [&] { return show(seed, pair, oldText, newText, m.text); };
            PROPERTY_CHECK(m.text.contains(oldDoc.regions.at(real).token) && !m.text.contains(inner.token), where());
            bool withOuter = false;
            for (const DroppedUserCode &d : m.dropped)
                withOuter = withOuter
                            || (d.name == oldDoc.regions.at(outer).name && d.reason == DroppedUserCode::MarkersInside
                                && d.text.contains(inner.token) && d.text.contains(oldDoc.regions.at(outer).token));
            PROPERTY_CHECK(withOuter, where());
            PROPERTY_CHECK(m.text == m.expected, where());
            PROPERTY_CHECK(m.dropped == m.expectedDropped, where());

            const QString oneByOne = mergedRegionByRegion(oldText, newText);
            PROPERTY_CHECK(oneByOne == m.expected, show(seed, pair, oldText, newText, oneByOne));
            PROPERTY_CHECK(mergeAgain(newText, m.text).unchanged, where());
        }
    }

    // Markers the user crossed or nested, named as regions of the file further on, take no place: the
    // file merges as it would without them, and each of their lines stands once in the side file,
    // under a reason that says the markers stand inside or cross others.
    void crossedMarkersTakeNoRealRegionsPlace()
    {
        PropertyRun run(20270105u, 1200);
        const quint32 seed = run.seed();
        Generator gen(run);
        MalformedRuns runs(gen);
        for (int pair = 0; pair < run.cases(); ++pair) {
            const Doc oldDoc = gen.makeOld();
            Doc newDoc = gen.makeTemplate();
            if (gen.chance(60)) {
                // A place for every region of the old file.
                newDoc = oldDoc;
                for (Region &r : newDoc.regions)
                    r.body = QStringLiteral("\n");
            }
            const int at = gen.pick(oldDoc.rows.size() + 1);
            QStringList later;
            for (int s = at; s < oldDoc.rows.size(); ++s) {
                if (oldDoc.rows.at(s).region >= 0)
                    later << oldDoc.regions.at(oldDoc.rows.at(s).region).name;
            }
            QStringList names;
            while (names.size() < 3) {
                const QString name = !later.isEmpty() && gen.chance(80) ? later.at(gen.pick(later.size())) : gen.name();
                if (!names.contains(name))
                    names << name;
            }
            const MalformedRun malformed = runs.make(names);
            Doc before = oldDoc;
            before.rows.resize(at);
            before.tail.clear();
            Doc after = oldDoc;
            after.rows.remove(0, at);
            const QString oldText = render(before) + malformed.text + render(after);
            const QString newText = render(newDoc);
            const Merged m = mergeAndExpect(oldDoc, newDoc, oldText, newText);
            const QString side = UserCodeSideFileText(m.dropped);
            const auto where = [&] { return show(seed, pair, oldText, newText, m.text) + "\n--- side file\n" + side; };
            PROPERTY_CHECK(m.text == m.expected, where());
            QList<DroppedUserCode> ofRun;
            QList<DroppedUserCode> ofRegions;
            for (const DroppedUserCode &d : m.dropped)
                (d.reason == DroppedUserCode::MarkersInside || d.reason == DroppedUserCode::MarkersCross ? ofRun
                                                                                                        : ofRegions)
                    << d;
            PROPERTY_CHECK(ofRun == malformed.pieces && ofRegions == m.expectedDropped, where());
            const QStringList sideLines = side.split(QLatin1Char('\n'));
            for (const QString &line : malformed.lines)
                PROPERTY_CHECK(sideLines.count(line) == 1 && !m.text.contains(line), line + " not once, " + where());
            PROPERTY_CHECK(mergeAgain(newText, m.text).unchanged, where());
        }
    }

    // Regions written with CRLF come back byte for byte; a file whose own lines end in CRLF has
    // the template's lines made so too; and writing the merged file back after an edit in place
    // (read with "\n" line ends) changes nothing.
    void crLfLineEndsComeBackByteForByte()
    {
        PropertyRun run(20261215u, 800);
        const quint32 seed = run.seed();
        Generator gen(run);
        for (int pair = 0; pair < run.cases(); ++pair) {
            Doc oldDoc = gen.makeOld();
            const bool wholeFile = gen.chance(50) && render(oldDoc).contains('\n');
            for (Region &r : oldDoc.regions)
                r.crLf = !wholeFile && gen.chance(50);
            const Doc newDoc = gen.makeTemplate();
            const QString oldText = wholeFile ? crLf(render(oldDoc)) : render(oldDoc);
            const QString newText = render(newDoc);
            QList<DroppedUserCode> expectedDropped;
            QString expected = expectedMerge(oldDoc, newDoc, &expectedDropped);
            if (wholeFile) {
                expected = crLf(expected);
                for (DroppedUserCode &d : expectedDropped)
                    d.text = crLf(d.text);
            }

            QString merged = newText;
            QList<DroppedUserCode> dropped;
            MergeUserCode(oldText, merged, &dropped);
            PROPERTY_CHECK(merged == expected, show(seed, pair, oldText, newText, merged));
            PROPERTY_CHECK(dropped == expectedDropped, show(seed, pair, oldText, newText, merged));

            QString writtenBack = WithLfLineEnds(merged);
            KeepLineEnds(merged, writtenBack);
            PROPERTY_CHECK(writtenBack == merged, show(seed, pair, oldText, newText, writtenBack));
        }
    }

    void brokenMarkersLoseNoUserText()
    {
        PropertyRun run(20240612u, 1200);
        const quint32 seed = run.seed();
        Generator gen(run);
        for (int pair = 0; pair < run.cases(); ++pair) {
            Doc oldDoc = gen.makeOld();
            gen.breakSome(oldDoc);
            const Doc newDoc = gen.makeTemplate();
            const QString oldText = render(oldDoc);
            const QString newText = render(newDoc);

            QString merged = newText;
            QList<DroppedUserCode> dropped;
            MergeUserCode(oldText, merged, &dropped);
            const auto where = [&] { return show(seed, pair, oldText, newText, merged); };
            PROPERTY_CHECK(builtFromTemplate(merged, oldText, newDoc), where());
            QString droppedText;
            for (const DroppedUserCode &d : dropped) {
                PROPERTY_CHECK(oldText.contains(d.text) && !d.text.trimmed().isEmpty(), where());
                droppedText += d.text;
            }
            for (const Region &r : oldDoc.regions) {
                if (r.token.isEmpty())
                    continue;
                PROPERTY_CHECK(merged.contains(r.token) || droppedText.contains(r.token),
                               r.token + " lost, " + where());
                // Code after a begin marker whose end marker is gone is reported under its name, or,
                // its markers standing inside a pair of others, with that pair.
                if ((r.broken == NoEnd || r.broken == SplitEnd || r.broken == WrongEnd) && !merged.contains(r.token)) {
                    bool named = false;
                    for (const DroppedUserCode &d : dropped)
                        named = named
                                || ((d.name == r.name || d.reason == DroppedUserCode::MarkersInside)
                                    && d.text.contains(r.token));
                    PROPERTY_CHECK(named, r.name + " not reported, " + where());
                }
            }
        }
    }

    // Whatever the user did to the markers, every byte written inside a region of the old file is
    // in the merged file or in the side file, under a name.
    void everyUserByteIsMergedOrInTheSideFile()
    {
        PropertyRun run(20261217u, 1200);
        const quint32 seed = run.seed();
        Generator gen(run);
        for (int pair = 0; pair < run.cases(); ++pair) {
            Doc oldDoc = gen.makeOld();
            if (gen.chance(70))
                gen.breakSome(oldDoc);
            const QStringList userLines = gen.tagUserLines(oldDoc);
            const Doc newDoc = gen.makeTemplate();
            const QString oldText = render(oldDoc);
            const QString newText = render(newDoc);

            QString merged = newText;
            QList<DroppedUserCode> dropped;
            MergeUserCode(oldText, merged, &dropped);
            const QString side = UserCodeSideFileText(dropped);
            const auto where = [&] { return show(seed, pair, oldText, newText, merged) + "\n--- side file\n" + side; };
            // A line holding a broken marker may end one piece and begin the next one.
            QString droppedText;
            for (const DroppedUserCode &d : dropped)
                droppedText += d.text;
            for (const QString &line : userLines)
                PROPERTY_CHECK(merged.contains(line) || droppedText.contains(line), line + " lost, " + where());
            for (const DroppedUserCode &d : dropped)
                PROPERTY_CHECK(!d.name.isEmpty() && DroppedRegionNames(dropped).contains(d.name), where());
        }
    }

    // Whatever the nesting or pairing of the old file's markers, each line of its user code is in
    // the merged file or in the side file under a region name the message gives, and no line stands
    // twice; the merged file is well-formed, so a second merge changes nothing.
    void everyUserLineOfAnyMarkerSequenceIsKept()
    {
        PropertyRun run(20261218u, 1500);
        const quint32 seed = run.seed();
        MarkerSequences sequences(run);
        for (int pair = 0; pair < run.cases(); ++pair) {
            const QVector<Item> items = sequences.make();
            const QString newText = sequences.makeTemplate();
            const QString oldText = renderItems(items);

            QString merged = newText;
            QList<DroppedUserCode> dropped;
            MergeUserCode(oldText, merged, &dropped);
            for (DroppedUserCode &d : dropped)
                d.file = QStringLiteral("main.c");
            const QString side = UserCodeSideFileText(dropped);
            const QStringList named = DroppedRegionNames(dropped);
            const auto where = [&] { return show(seed, pair, oldText, newText, merged) + "\n--- side file\n" + side; };
            const QStringList written = merged.split(QLatin1Char('\n')) + side.split(QLatin1Char('\n'));
            for (int p = 0; p < items.size(); ++p) {
                if (items.at(p).kind != Item::Line)
                    continue;
                const QString &line = items.at(p).text;
                PROPERTY_CHECK(written.count(line.chopped(1)) <= 1, line.trimmed() + " twice, " + where());
                if (!isUserLine(items, p) || merged.contains(line))
                    continue;
                bool kept = false;
                for (const DroppedUserCode &d : dropped)
                    kept = kept || (d.text.contains(line) && named.contains("main.c: " + d.name));
                PROPERTY_CHECK(kept && side.contains(line), line.trimmed() + " lost, " + where());
            }
            const SecondMerge again = mergeAgain(newText, merged);
            PROPERTY_CHECK(again.unchanged, where() + "\n--- merged again\n" + again.text);
        }
    }

    void secondMergeChangesNothing()
    {
        PropertyRun run(20240613u, 1200);
        const quint32 seed = run.seed();
        Generator gen(run);
        for (int pair = 0; pair < run.cases(); ++pair) {
            Doc oldDoc = gen.makeOld();
            if (gen.chance(50))
                gen.breakSome(oldDoc);
            // A broken template too: a second merge must still find what the first one wrote.
            Doc newDoc = gen.makeTemplate();
            const bool brokenTemplate = gen.chance(20);
            if (brokenTemplate)
                gen.breakSome(newDoc);
            const QString oldText = render(oldDoc);
            const QString newText = render(newDoc);
            QString once = newText;
            MergeUserCode(oldText, once);
            QString twice = newText;
            QList<DroppedUserCode> dropped;
            MergeUserCode(once, twice, &dropped);
            PROPERTY_CHECK(twice == once, show(seed, pair, oldText, newText, twice));
            PROPERTY_CHECK(brokenTemplate || dropped.isEmpty(), show(seed, pair, oldText, newText, twice));
        }
    }

    void hardCases_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<DroppedUserCode>>("dropped");
        using D = DroppedUserCode;
        const QString tmpl = "#include \"main.h\"\n" + region("private includes", "\n") + "int v;\n"
                             + region("0", "\n") + "int main(void)\n{\n  " + region("1", "\n") + "}\n";
        QTest::newRow("user text with replacement and pattern characters")
            << "#include \"old.h\"\n" + region("private includes", "#include \"board.h\"\n") + "int u;\n"
                   + region("0", "x = $1; /* \\1 */\n") + "int main(void)\n{\n  " + region("1", "\n") + "}\n"
            << tmpl
            << "#include \"main.h\"\n" + region("private includes", "#include \"board.h\"\n") + "int v;\n"
                   + region("0", "x = $1; /* \\1 */\n") + "int main(void)\n{\n  " + region("1", "\n") + "}\n"
            << QList<D>();
        QTest::newRow("a begin marker lost its end marker")
            << region("private includes", "#include \"board.h\"\n") + "/* add user code begin 2 */\n  keep_me();\n"
                   + "generated();\n" + region("0", "  mine();\n")
            << region("private includes", "\n") + region("2", "\n") + region("0", "\n")
            << region("private includes", "#include \"board.h\"\n") + region("2", "\n") + region("0", "  mine();\n")
            << QList<D>({{QString(), "2", "\n  keep_me();\ngenerated();\n", D::NoEndMarker}});
        QTest::newRow("marker text inside a region of that name is the user's text")
            << region("x", "/* add user code begin x */ y = 1;\n  token();\n") << region("x", "\n")
            << region("x", "/* add user code begin x */ y = 1;\n  token();\n") << QList<D>();
        QTest::newRow("an end marker whose begin marker was split over two lines")
            << "a();\n/* add user code\nbegin 1 */\n  mine();\n/* add user code end 1 */\n" << region("1", "\n")
            << region("1", "\n")
            << QList<D>({{QString(), "1", "a();\n/* add user code\nbegin 1 */\n  mine();\n", D::NoBeginMarker}});
        QTest::newRow("one region inside another")
            << "/* add user code begin a */\n  first();\n" + region("b", "  inner();\n") + "  last();\n"
                   + "/* add user code end a */\n"
            << region("a", "\n") + region("b", "\n")
            << region("a", "\n") + region("b", "\n")
            << QList<D>({{QString(), "a", "\n  first();\n" + region("b", "  inner();\n") + "  last();\n",
                          D::MarkersInside}});
        QTest::newRow("a region inside another, named as a real one after it")
            << "/* add user code begin 1 */\n  one();\n" + region("2", "  inner_two();\n")
                   + "/* add user code end 1 */\ngen();\n" + region("2", "  real_two();\n")
            << region("1", "\n") + "gen();\n" + region("2", "\n")
            << region("1", "\n") + "gen();\n" + region("2", "  real_two();\n")
            << QList<D>({{QString(), "1", "\n  one();\n" + region("2", "  inner_two();\n"), D::MarkersInside}});
        QTest::newRow("a region inside another, named as a real one before it")
            << region("2", "  real_two();\n") + "/* add user code begin 1 */\n" + region("2", "  inner_two();\n")
                   + "/* add user code end 1 */\n"
            << region("2", "\n") + region("1", "\n")
            << region("2", "  real_two();\n") + region("1", "\n")
            << QList<D>({{QString(), "1", "\n" + region("2", "  inner_two();\n"), D::MarkersInside}});
        QTest::newRow("an end marker of another name")
            << "/* add user code begin a */\n  mine();\n/* add user code end b */\n" << region("a", "\n")
            << region("a", "\n")
            << QList<D>({{QString(), "a", "\n  mine();\n/* add user code end b */\n", D::NoEndMarker}});
        // An end marker of another name inside a region is the user's text: the region comes back
        // whole, or, its own end marker gone, all of it up to the next region is in the side file.
        const QString stray = "/* add user code begin a */\n  mine();\n/* add user code end b */\n  more();\n";
        QTest::newRow("a region holding an end marker of another name")
            << stray + "/* add user code end a */\n" << region("a", "\n")
            << stray + "/* add user code end a */\n" << QList<D>();
        QTest::newRow("a region without its end holding an end marker of another name")
            << stray + "gen();\n" + region("c", "  c();\n") << region("a", "\n") + region("c", "\n")
            << region("a", "\n") + region("c", "  c();\n")
            << QList<D>({{QString(), "a", "\n  mine();\n/* add user code end b */\n  more();\ngen();\n",
                          D::NoEndMarker}});
        QTest::newRow("a name used twice in the old file, once in the new")
            << region("0", "  first();\n") + "gen();\n" + region("0", "  second();\n") << region("0", "\n")
            << region("0", "  first();\n")
            << QList<D>({{QString(), "0", "\n  second();\n", D::PlacesTaken}});
        QTest::newRow("the template's region without its end marker takes nothing")
            << region("1", "  mine();\n") << QString("/* add user code begin 1 */\n\n")
            << QString("/* add user code begin 1 */\n\n") << QList<D>({{QString(), "1", "\n  mine();\n", D::NoPlace}});
        QTest::newRow("old spelling and code on the end marker's line")
            << QString("/*   add user code begin 1  */\n  a(); /* add user code end 1*/\n") << region("1", "\n")
            << QString("/*   add user code begin 1  */\n  a(); /* add user code end 1*/\n") << QList<D>();
    }
    void hardCases()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, expected);
        QFETCH(QList<DroppedUserCode>, dropped);
        const QString tmpl = newText;
        QList<DroppedUserCode> got;
        MergeUserCode(oldText, newText, &got);
        QCOMPARE(newText, expected);
        QCOMPARE(got, dropped);
        // A second regeneration changes no byte.
        QString again = tmpl;
        MergeUserCode(newText, again);
        QCOMPARE(again, expected);
    }
};

FORGE_TEST_CLASS(TestUserCodeProperties)
#include "tst_UserCodeProperties.moc"
