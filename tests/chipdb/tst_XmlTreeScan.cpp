/*
 * Holds the quick XML scan and the file loader to the streaming reader, whose tree or reported
 * problem is the expected answer throughout. The same bytes go through
 * ReadXmlElementTreeByStreamReader and through the code under test, and SameTree compares the
 * results node by node. Inputs are the shipped database, the fixtures and a long table of small
 * documents. Other tests cover reading ahead inside an XmlReadScope, where files change, lists are
 * replaced and scopes close early, and the flag that tells where the document reader would differ.
 * A scan that returns false has only declined; the loader must still give the reader's answer.
 */
#include "TestRegistry.h"
#include "chipdb/XmlDocumentFile.h"
#include "chipdb/XmlTreeScanner.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {
// Exactly the same tree: names, attributes in order, texts, children.
bool SameTree(const XmlElementNode &a, const XmlElementNode &b, const QString &path, QString *where)
{
    // A null QString equals an empty one under ==, so isNull is compared separately to tell a
    // missing text from an empty one. The sizes are compared here because both loops below index b
    // by the positions of a.
    bool same = a.tagName == b.tagName && a.text == b.text && a.text.isNull() == b.text.isNull()
                && a.children.size() == b.children.size() && a.attributes.size() == b.attributes.size();
    // Attributes are compared by position, so the same ones in another order count as a different
    // tree. If the sizes differ, same is already false and the loop never starts.
    for (int i = 0; same && i < a.attributes.size(); ++i)
        same = a.attributes.at(i).name == b.attributes.at(i).name
               && a.attributes.at(i).value == b.attributes.at(i).value
               && a.attributes.at(i).value.isNull() == b.attributes.at(i).value.isNull();
    // The path grows with the recursion: the root gives "/IP", its first child is passed "/IP[0]"
    // and becomes "/IP[0]/Value".
    const QString here = path + QLatin1Char('/') + a.tagName;
    if (!same) {
        *where = here + " vs " + b.tagName + ": \"" + a.text + "\" \"" + b.text + "\"";
        return false;
    }
    // Depth first, and it ends at the first difference, so where names one node only. It is left
    // untouched when the trees agree.
    for (int i = 0; i < a.children.size(); ++i)
        if (!SameTree(a.children.at(i), b.children.at(i), here + QLatin1Char('[') + QString::number(i) + ']', where))
            return false;
    return true;
}

QString Describe(const FileProblem &p)
{
    return QStringLiteral("kind %1 line %2").arg(int(p.kind)).arg(p.line);
}
} // namespace

// A failed QVERIFY2 or QCOMPARE returns from the slot, so in the loops below the first bad file
// ends the run. That is why the messages carry the path.
class TestXmlTreeScan : public QObject
{
    Q_OBJECT
private slots:
    // Every file of the shipped database is read by the quick scan itself, into the tree the
    // streaming reader builds.
    void shippedDatabaseScansAsTheReaderReads()
    {
        // Counted because a missing or empty directory gives the iterator nothing to do, and the
        // loop would then pass without comparing anything.
        int compared = 0;
        // One cache serves all files of both directories, so a string or tag kept from an earlier
        // file would show up as a wrong tree in a later one.
        XmlScanCache cache;
        for (const QString &dir : {QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB"),
                                   QStringLiteral(FORGE_OUTPUT_DIR "/VN48DB")}) {
            QDirIterator it(dir, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QByteArray bytes;
                QVERIFY2(ReadCheckedXmlFile(path, &bytes).IsNone(), qPrintable(path));
                XmlElementNode expected;
                QVERIFY2(ReadXmlElementTreeByStreamReader(bytes, &expected), qPrintable(path));
                XmlElementNode scanned;
                // Declining is allowed in general, as the full reader takes over, but for the
                // shipped files it counts as a failure: they are meant to take the quick way.
                QVERIFY2(ScanXmlElementTree(bytes, &scanned), qPrintable(path + ": the quick scan declined it"));
                QString where;
                QVERIFY2(SameTree(scanned, expected, QString(), &where), qPrintable(path + ": " + where));
                // The same again sharing what earlier files read.
                XmlElementNode shared;
                QVERIFY2(ScanXmlElementTree(bytes, &shared, &cache), qPrintable(path + ": declined with the cache"));
                QVERIFY2(SameTree(shared, expected, QString(), &where), qPrintable(path + " with the cache: " + where));
                ++compared;
            }
        }
        QVERIFY(compared > 400);
    }

    // Test fixtures hold odd and broken files too: the loader gives what the reader gave.
    // Read ahead on another thread, in the order given, and asked for the other way round.
    void fixturesLoadAsTheReaderReads_data()
    {
        QTest::addColumn<bool>("inScope");
        QTest::addColumn<bool>("readAhead");
        QTest::newRow("each file alone") << false << false;
        QTest::newRow("all in one read scope") << true << false;
        QTest::newRow("all read ahead in one scope") << true << true;
    }
    void fixturesLoadAsTheReaderReads()
    {
        QFETCH(bool, inScope);
        QFETCH(bool, readAhead);
        // The pointer makes the scope optional; a null one means no scope at all. It lives to the
        // end of the slot and so covers all the loads below.
        std::unique_ptr<XmlReadScope> scope(inScope ? new XmlReadScope : nullptr);
        int compared = 0;
        QStringList paths;
        QDirIterator it(QStringLiteral(FORGE_TEST_DATA_DIR), {"*.xml", "*.VFBP"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        // A path that does not exist goes through the same comparison, so the loader must report
        // it with the same kind and line as ReadCheckedXmlFile.
        paths.append(QStringLiteral(FORGE_TEST_DATA_DIR "/no such file.xml"));
        if (readAhead) {
            // The call names no scope object and works through the one that is open, so scope has
            // to be created before it.
            XmlReadScope::ReadTreesAhead(paths);
            // Loading now starts with the file that is last in the reading order, so a load may
            // ask for a file the other thread has not reached yet.
            std::reverse(paths.begin(), paths.end());
        }
        for (const QString &path : qAsConst(paths)) {
            QByteArray bytes;
            FileProblem expectedProblem = ReadCheckedXmlFile(path, &bytes);
            XmlElementNode expected;
            // The reader runs only on bytes that were read without a problem; otherwise the
            // problem from reading the file is the one to match and expected stays empty.
            if (expectedProblem.IsNone())
                ReadXmlElementTreeByStreamReader(bytes, &expected, &expectedProblem);
            XmlElementNode loaded;
            FileProblem problem;
            const bool ok = LoadXmlElementTree(path, &loaded, &problem);
            QCOMPARE(ok, expectedProblem.IsNone());
            // Kind and line are compared only for a refused file; after a good load the problem is
            // not looked at.
            QVERIFY2(ok || (problem.kind == expectedProblem.kind && problem.line == expectedProblem.line),
                     qPrintable(path + ": " + Describe(problem) + " vs " + Describe(expectedProblem)));
            QString where;
            // This runs for refused files too, so whatever the reader leaves in the tree after a
            // fault, the loader must leave as well.
            QVERIFY2(SameTree(loaded, expected, QString(), &where), qPrintable(path + ": " + where));
            ++compared;
        }
        QVERIFY(compared > 20);
    }

    // What is read ahead never stands for a file changed since it was asked for, ends with the
    // operation however far it got, and outside an operation nothing is read ahead.
    void readingAheadKeepsToItsOperation()
    {
        // Declared first and so destroyed last: the scopes below, including the one open at the
        // end of the slot, are gone before the directory is removed.
        QTemporaryDir dir;
        const auto write = [&dir](const QString &name, const QByteArray &value) {
            QFile file(dir.filePath(name));
            // The file closes when the lambda returns, so the new content is written out before
            // the next load looks at it.
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                   && file.write("<IP><Value>" + value + "</Value></IP>") > 0;
        };
        const auto value = [&dir](const QString &name) {
            // A failed load or a root without children gives an empty text. No expected value
            // below is empty, so either case fails the comparison.
            XmlElementNode root;
            return LoadXmlElementTree(dir.filePath(name), &root) && !root.children.isEmpty()
                       ? root.children.at(0).text
                       : QString();
        };
        QStringList many;
        // 300 files give the other thread enough work that the steps below may overtake it; none
        // of the expected values depends on how far it has come.
        for (int i = 0; i < 300; ++i) {
            const QString name = QStringLiteral("file%1.xml").arg(i);
            QVERIFY(write(name, QByteArray::number(i)));
            many.append(dir.filePath(name));
        }
        {
            XmlReadScope operation;
            XmlReadScope::ReadTreesAhead(many);
            // The file is rewritten after its path was handed over, when its old content "1" may
            // or may not have been read. The load must give "changed" in both cases.
            QVERIFY(write("file1.xml", "changed"));
            QCOMPARE(value("file1.xml"), QString("changed"));
            // The last file of the list, asked for almost at once: the load has to be right
            // whether it finds a tree read ahead or reads the file itself.
            QCOMPARE(value("file299.xml"), QString("299"));
            // A second list ends the first one's reading; its files are still read when asked.
            XmlReadScope::ReadTreesAhead({dir.filePath("file5.xml")});
            QCOMPARE(value("file200.xml"), QString("200"));
            QCOMPARE(value("file5.xml"), QString("5"));
        }
        {
            // Left at once, with most of the files still to read.
            XmlReadScope operation;
            // The scope closes straight after this call, so its end has to cope with a reading
            // that has barely begun.
            XmlReadScope::ReadTreesAhead(many);
        }
        // No scope is open here. The call must do no harm, and the rewritten file7.xml must load
        // with its new content, which a tree kept from the earlier lists would not give.
        XmlReadScope::ReadTreesAhead(many);
        QVERIFY(write("file7.xml", "again"));
        QCOMPARE(value("file7.xml"), QString("again"));
        // A new scope after the others have ended starts afresh, and a load in it works without
        // any list having been given.
        XmlReadScope operation;
        QCOMPARE(value("file8.xml"), QString("8"));
    }

    // Work handed to the reading ahead runs once whatever becomes of the reading: on its thread
    // when there is one (even when the operation ends at once), here when nothing is read ahead.
    void workGivenToTheReadingRunsOnce_data()
    {
        QTest::addColumn<bool>("inScope");
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("onAnotherThread");
        // Another thread is expected only when a scope is open and there is at least one file;
        // lacking either, the caller runs the work itself.
        QTest::newRow("outside an operation") << false << 3 << false;
        QTest::newRow("no file to read") << true << 0 << false;
        QTest::newRow("files to read") << true << 3 << true;
    }
    void workGivenToTheReadingRunsOnce()
    {
        QFETCH(bool, inScope);
        QFETCH(int, files);
        QFETCH(bool, onAnotherThread);
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < files; ++i) {
            QFile file(dir.filePath(QStringLiteral("f%1.xml").arg(i)));
            // The QFile is local to the loop body, so each file is closed and complete before its
            // path is used.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<IP/>") > 0);
            paths.append(file.fileName());
        }
        // Atomic because the work may run on another thread than the one that checks the results.
        std::atomic<int> runs {0};
        std::atomic<bool> here {false};
        const std::thread::id self = std::this_thread::get_id();
        // The lambda refers to runs, here and self, so they have to outlive the scope that may
        // still be running it; they are declared outside the inner block for that.
        const auto work = [&] {
            here = std::this_thread::get_id() == self;
            ++runs;
        };
        {
            // The scope ends with this inner block, before the checks. They hold only if its end
            // waits for the work, even when the reading is cut short.
            std::unique_ptr<XmlReadScope> scope(inScope ? new XmlReadScope : nullptr);
            XmlReadScope::ReadTreesAhead(paths, work);
        }
        // 0 would mean the work was dropped with the reading, 2 that it ran both there and here.
        QCOMPARE(runs.load(), 1);
        QCOMPARE(here.load(), !onAnotherThread);
    }

    void trickyInputLoadsAsBefore_data()
    {
        // The rows hold no expected tree: the test gets it from the streaming reader, so a new row
        // needs only the bytes and whether the quick scan takes them.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("scanned");   // read by the quick scan, not handed on

        QTest::newRow("declaration and indentation")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IP a=\"1\">\n  <B x='2' y=\"3\"/>\n</IP>\n") << true;
        QTest::newRow("declaration in other forms")
            << QByteArray("<?xml  version='1.0' encoding='utf-8' standalone='no' ?>\n<a/>") << true;
        // The numeric references spell "ABCD" and then U+00E9: 65, 0x42, 0x43 with leading zeros,
        // and 0068, which is decimal 68 despite its zeros.
        QTest::newRow("predefined and numeric references")
            << QByteArray("<a>x &amp; y &lt;&gt;&apos;&quot; &#65;&#x42;&#x0043;&#0068;&#xe9;</a>") << true;
        QTest::newRow("reference that is a blank") << QByteArray("<a>&#32;</a>") << true;
        QTest::newRow("blanks around a referenced line feed") << QByteArray("<a>  &#10;  </a>") << true;
        // References are resolved once: "&amp;#65;" becomes the text "&#65;" and must not be
        // resolved again to "A".
        QTest::newRow("escaped reference") << QByteArray("<a>&amp;#65;</a>") << true;
        // XML turns a typed carriage return into a line feed but keeps one given by reference. So
        // this row is scanned, while the row with typed ones further down is left to the full
        // reader.
        QTest::newRow("carriage return by reference") << QByteArray("<a b='&#13;'><c>&#13;</c></a>") << true;
        QTest::newRow("blanks-only text dropped") << QByteArray("<a>\n  \t</a>") << true;
        QTest::newRow("blanks around a comment") << QByteArray("<a> <!--c--> </a>") << true;
        QTest::newRow("mixed content") << QByteArray("<a>one<!--c-->two<b/>three</a>") << true;
        QTest::newRow("lone comment") << QByteArray("<a><!--only--></a>") << true;
        // The dashes that open a comment can't also close it: in "<!--->-->" the body is "->" and
        // the comment ends only at the last three characters.
        QTest::newRow("comment dashes")
            << QByteArray("<a><!----><!--- x --><!--->--><!-- a- --></a>") << true;
        QTest::newRow("comments outside the root") << QByteArray("<!--a-->\n<a/>\n<!--b-->\n") << true;
        QTest::newRow("self-closing with blanks") << QByteArray("<a\n  b = 'c'\n/>") << true;
        QTest::newRow("end tag with blanks") << QByteArray("<a><b>t</b  ></a\n>") << true;
        QTest::newRow("both quote kinds") << QByteArray("<a b=\"it's\" c='say \"hi\"'/>") << true;
        // A ">" or "/>" inside quotes does not end the tag, so the end can't be found by looking
        // for the next ">".
        QTest::newRow("markup characters in quotes") << QByteArray("<a b=\"x>y\" c='/>' d=\"&lt;\">t</a>") << true;
        QTest::newRow("blanks in attribute values")
            << QByteArray("<a b=\"x&#10;y\tz\nw\" c=' &#9; '/>") << true;
        // "]]" followed by something else, and a single "]" before ">", are plain text; only "]]>"
        // together is a fault, as a later row checks.
        QTest::newRow("brackets and > in text") << QByteArray("<a>x>y]]z]>]</a>") << true;
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<?xml version='1.0'?><a>x</a>") << true;
        QTest::newRow("byte order mark, no declaration") << QByteArray("\xef\xbb\xbf<a/>") << true;
        QTest::newRow("UTF-8 text") << QByteArray("<a n=\"\xe4\xb8\xad\">\xe7\xba\xbf\xc3\xa9</a>") << true;
        // Characters beyond 16 bits take two QChars: U+10000 becomes D800 DC00, and the four
        // literal bytes are U+1F600, D83D DE00.
        QTest::newRow("supplementary characters") << QByteArray("<a>&#x10000;\xf0\x9f\x98\x80</a>") << true;
        QTest::newRow("leaf with attribute keeps its text node") << QByteArray("<a k=\"1\">t</a>") << true;
        QTest::newRow("leaves") << QByteArray("<a><b>t</b><c></c><d/><e> </e></a>") << true;
        QTest::newRow("name characters") << QByteArray("<_a.b-c1 d-e.f_='1'/>") << true;
        // "&#120;" is "x", so the value reached through a reference has to equal the one typed
        // out, although the bytes differ.
        QTest::newRow("empty values and repeated ones")
            << QByteArray("<a b='' c=\"\"><d b='x' c='x'/><d b='x' c='&#120;'>x</d><e>x</e></a>") << true;

        // Three elements have byte-identical tags, and a differently named one has the same
        // attributes. Reusing what was read for one tag must not carry over its name, its text or
        // its children.
        QTest::newRow("repeated start tags")
            << QByteArray("<a><b x=\"1\" y='2'/><b x=\"1\" y='2'/><c x=\"1\" y='2'>t</c><b x=\"1\" y='2'>u</b></a>") << true;
        // The same name and attributes end in "/>", ">" or with a blank before either, so how a
        // tag begins does not tell whether the element is closed.
        QTest::newRow("repeated tag, self-closing or not")
            << QByteArray("<a><b x='1'>t</b><b x='1'/><b x='1' /><b x='1'></b><b x='1' ></b></a>") << true;
        // "<b x='1>2'/>" shares its first bytes with the tag before it. Cutting it at the first
        // ">" would end the tag inside the value.
        QTest::newRow("> in a value after a tag like it")
            << QByteArray("<a><b x='1'/><b x='1>2'/><b x='1'/><b x='1>2'/></a>") << true;
        QTest::newRow("same attributes, other blanks")
            << QByteArray("<a><b x='1' y='2'/><b  x='1' y='2'/><b x='1'\ny='2'/><b x = '1' y='2'/></a>") << true;
        // The special character comes after 20 or more plain ones, so a scan that passes over
        // plain stretches quickly must still stop at it.
        QTest::newRow("long values with references and blanks late in them")
            << QByteArray("<a b='0123456789abcdefghij&amp;k' c='0123456789abcdefghijklmnop\tq' "
                          "d=\"0123456789abcdefghijklmnopqrstuvwxyz'\" e='0123456789abcdefghij\nk'/>")
            << true;
        QTest::newRow("value at the end of the file") << QByteArray("<a b='x'/>") << true;
        QTest::newRow("references only in an attribute")
            << QByteArray("<a><b>x y</b><c k='&amp;'>z</c></a>") << true;
        QTest::newRow("text beside a reference elsewhere")
            << QByteArray("<a><b>plain text\tand more</b><c>&#65;</c><d>plain text\tand more</d></a>") << true;
        // The same bytes serve as element name, attribute name, value and text, so a string shared
        // by its bytes must be right in all these roles.
        QTest::newRow("same bytes as name and value")
            << QByteArray("<a><Name Name='Name'>Name</Name><b x='a'>b</b></a>") << true;
        // The literal is split after \xad because a hex escape takes in all hex digits that
        // follow, and "0123" would become part of it.
        QTest::newRow("ASCII and other text beside each other")
            << QByteArray("<a><b>0123456789abcdef\xe4\xb8\xad" "0123456789abcdef0123\xe4\xb8\xad</b><c>\xe4\xb8\xad</c></a>")
            << true;
        // Handed to the full reader, which reads them as ever.
        QTest::newRow("CDATA") << QByteArray("<a>x<![CDATA[y<z]]></a>") << false;
        QTest::newRow("empty CDATA") << QByteArray("<a>x<![CDATA[]]>y</a>") << false;
        QTest::newRow("processing instruction") << QByteArray("<a>x<?pi data?>y</a>") << false;
        QTest::newRow("carriage returns") << QByteArray("<a>\r\n<b c='1\r\n2'/>\r\n<d>x\r\ny</d></a>") << false;
        QTest::newRow("namespace prefixes") << QByteArray("<a xmlns:p='u' p:x='1'/>") << false;
        QTest::newRow("default namespace") << QByteArray("<a xmlns='u'/>") << false;
        // The byte E9 alone is not valid UTF-8; it can only be read by following the declared
        // encoding.
        QTest::newRow("Latin-1 declared") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xe9</a>") << false;
        QTest::newRow("non-ASCII name") << QByteArray("<\xc3\xa4/>") << false;
        QTest::newRow("byte order mark inside") << QByteArray("<a>x\xef\xbb\xbfy</a>") << false;

        // Faults: the same problem on the same line.
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("blanks only") << QByteArray("  \n") << false;
        QTest::newRow("truncated in content") << QByteArray("<a>\n<b>x</b>\n<c>") << false;
        QTest::newRow("truncated in a tag") << QByteArray("<a>\n<b c='1") << false;
        QTest::newRow("truncated in a comment") << QByteArray("<a><!-- x") << false;
        QTest::newRow("truncated end tag") << QByteArray("<a></a") << false;
        QTest::newRow("mismatched tags") << QByteArray("<a>\n<b></a></b>") << false;
        QTest::newRow("undeclared entity") << QByteArray("<a>&nbsp;</a>") << false;
        QTest::newRow("reference without semicolon") << QByteArray("<a>&amp</a>") << false;
        QTest::newRow("reference to NUL") << QByteArray("<a>&#0;</a>") << false;
        QTest::newRow("reference to a noncharacter") << QByteArray("<a b='&#xFFFE;'/>") << false;
        QTest::newRow("upper-case hex mark") << QByteArray("<a>&#X41;</a>") << false;
        // 99999999999 is more than 32 bits can hold, so adding up the digits without a limit could
        // wrap round to a value that looks valid.
        QTest::newRow("reference too large") << QByteArray("<a>&#99999999999;</a>") << false;
        QTest::newRow("double dash in a comment") << QByteArray("<a><!-- a--b --></a>") << false;
        // XML allows no "--" inside a comment, so the body may not end in a dash: "--->" is a
        // fault.
        QTest::newRow("comment ending in a dash") << QByteArray("<a>\n<!-- x ---></a>") << false;
        QTest::newRow("repeated attribute") << QByteArray("<a x='1' x='2'/>") << false;
        QTest::newRow("attributes without a blank") << QByteArray("<a x='1'y='2'/>") << false;
        QTest::newRow("< in a value") << QByteArray("<a b='<'/>") << false;
        QTest::newRow("]]> in text") << QByteArray("<a>\n]]></a>") << false;
        QTest::newRow("text after the root") << QByteArray("<a/>x") << false;
        QTest::newRow("text before the root") << QByteArray("x<a/>") << false;
        QTest::newRow("two roots") << QByteArray("<a/>\n<b/>") << false;
        QTest::newRow("declaration not at the start") << QByteArray("\n<?xml version='1.0'?><a/>") << false;
        QTest::newRow("version 1.1") << QByteArray("<?xml version='1.1'?><a/>") << false;
        QTest::newRow("invalid UTF-8") << QByteArray("<a>\n\xff</a>") << false;
        // E4 B8 are the first two bytes of a three-byte character, and the "<" that follows is not
        // its third.
        QTest::newRow("truncated UTF-8") << QByteArray("<a>\xe4\xb8</a>") << false;
        // EF BF BF is well-formed UTF-8 for U+FFFF, which XML does not allow as a character, so
        // checking the encoding alone would let it through.
        QTest::newRow("literal noncharacter") << QByteArray("<a>\xef\xbf\xbf</a>") << false;
        QTest::newRow("control character") << QByteArray("<a>\x01</a>") << false;
        // The bad byte comes after 26 plain ones, so a check made only at the start of a run would
        // miss it.
        QTest::newRow("invalid UTF-8 after a long plain run")
            << QByteArray("<a>0123456789abcdef0123456789\xff</a>") << false;
        QTest::newRow("control character after a long plain run")
            << QByteArray("<a b='0123456789abcdef0123456789'>0123456789abcdef\x02</a>") << false;
        QTest::newRow("< late in a long value") << QByteArray("<a b='0123456789abcdefghij<'/>") << false;
        // The second tag begins with the same bytes as the first but lacks the closing quote, so a
        // comparison with the earlier tag has to include that quote.
        QTest::newRow("unclosed value") << QByteArray("<a><b x='1'/><b x='1/></a>") << false;
        QTest::newRow("repeated tag with a repeated attribute")
            << QByteArray("<a><b x='1' x='1'/><b x='1' x='1'/></a>") << false;
        QTest::newRow("blank after <") << QByteArray("< a/>") << false;
        QTest::newRow("blank inside />") << QByteArray("<a/ >") << false;
        QTest::newRow("unquoted value") << QByteArray("<a b=1/>") << false;
        QTest::newRow("attribute without value") << QByteArray("<a b/>") << false;
        QTest::newRow("document type") << QByteArray("<!DOCTYPE a>\n<a/>") << false;
        QTest::newRow("too deep") << QByteArray(MaxXmlDepth + 1, '<').replace("<", "<a>") << false;
        // With a limit of 2 this would build "<a><a><b/></a></a>": as many open elements as
        // allowed, and a self-closing one inside them that must still be read. replace does not
        // look again at the text it has put in.
        QTest::newRow("deepest allowed")
            << QByteArray(MaxXmlDepth, '<').replace("<", "<a>") + "<b/>" + QByteArray(MaxXmlDepth, '<').replace("<", "</a>")
            << true;
    }
    // Whatever the path, a file loads into the tree, or is refused with the problem, that the
    // streaming reader gave.
    void trickyInputLoadsAsBefore()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, scanned);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("input.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
        // Closed before anything loads it, so the bytes are on disk and not in the buffer of the
        // QFile.
        file.close();

        QByteArray bytes;
        // The bytes come back through ReadCheckedXmlFile and not straight from the row, so a
        // problem found at that step is part of the expected answer.
        FileProblem expectedProblem = ReadCheckedXmlFile(path, &bytes);
        XmlElementNode expected;
        if (expectedProblem.IsNone())
            ReadXmlElementTreeByStreamReader(bytes, &expected, &expectedProblem);

        XmlElementNode loaded;
        FileProblem problem;
        const bool ok = LoadXmlElementTree(path, &loaded, &problem);
        QCOMPARE(ok, expectedProblem.IsNone());
        if (!ok) {
            QCOMPARE(int(problem.kind), int(expectedProblem.kind));
            QCOMPARE(problem.line, expectedProblem.line);
            // A refused file must leave the tree empty, so a caller never sees the part that was
            // read before the fault.
            QVERIFY(loaded.isEmpty());
        }
        QString where;
        QVERIFY2(SameTree(loaded, expected, QString(), &where), qPrintable(where));

        XmlElementNode quick;
        // The scan gets the row's bytes directly, without the checks made when a file is read, so
        // it has to decline faulty input on its own.
        QCOMPARE(ScanXmlElementTree(xml, &quick), scanned);
        // Having declined, the scan must leave nothing behind in the tree.
        if (!scanned)
            QVERIFY(quick.isEmpty());
        // Sharing a cache with the scans of the rows before gives the same.
        static XmlScanCache sharedByRows;
        XmlElementNode shared;
        // The cache is a static local and outlives the call made for each row, so it also carries
        // what declined scans may have put in before they gave up.
        QCOMPARE(ScanXmlElementTree(xml, &shared, &sharedByRows), scanned);
        QVERIFY2(SameTree(shared, quick, QString(), &where), qPrintable(where));
    }

    // The scan tells where the document reader reads a file otherwise, so that a caller that
    // must give what the document gives can take that way instead.
    void scanTellsWhereTheDocumentDiffers_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("differs");
        // Typed tabs and line feeds count as a difference only in attribute values, not in text:
        // XML turns them into blanks in a value, but keeps those given by reference.
        QTest::newRow("plain") << QByteArray("<a b='x y'><c>t\tu\nv</c></a>") << false;
        QTest::newRow("referenced blanks in a value") << QByteArray("<a b='x&#9;&#10;y'/>") << false;
        QTest::newRow("tab in a value") << QByteArray("<a b='x\ty'/>") << true;
        QTest::newRow("line feed in a value") << QByteArray("<a><c b='x\ny'/></a>") << true;
        QTest::newRow("repeated tag with a tab in a value") << QByteArray("<a><c b='x\ty'/><c b='x\ty'/></a>") << true;
        // Once set, the flag must stay set: the tags after the first have no tab and must not
        // clear it.
        QTest::newRow("tab in a value, then the tag without it")
            << QByteArray("<a><c b='x\ty'/><c b='xy'/><c b='xy'/></a>") << true;
        QTest::newRow("16-bit reference") << QByteArray("<a b='&#xFFFD;'>&#xFFFD;</a>") << false;
        // U+FFFD fits one 16-bit unit and makes no difference; U+1F600 needs two and does. Only
        // the numeric reference matters, as the last row has the same character in literal bytes
        // and is not marked.
        QTest::newRow("reference beyond 16 bits in a value") << QByteArray("<a b='&#x1F600;'/>") << true;
        QTest::newRow("reference beyond 16 bits in text") << QByteArray("<a>&#x10000;</a>") << true;
        QTest::newRow("literal character beyond 16 bits") << QByteArray("<a b='\xf0\x9f\x98\x80'/>") << false;
    }
    void scanTellsWhereTheDocumentDiffers()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, differs);
        XmlElementNode tree;
        // Starts as the wrong answer, so the scan has to write the flag in the rows without a
        // difference too.
        bool documentDiffers = !differs;
        QVERIFY(ScanXmlElementTree(xml, &tree, &documentDiffers));
        QCOMPARE(documentDiffers, differs);
        XmlElementNode plain;
        // Scanned again without asking for the flag: asking must not change the tree.
        QVERIFY(ScanXmlElementTree(xml, &plain));
        QString where;
        QVERIFY2(SameTree(tree, plain, QString(), &where), qPrintable(where));
    }
};

FORGE_TEST_CLASS(TestXmlTreeScan)
#include "tst_XmlTreeScan.moc"
