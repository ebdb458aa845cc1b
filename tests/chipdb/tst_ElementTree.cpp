/*
 * Checks the node tree that LoadIPFile builds from an XML description, in two ways: fixed
 * expectations on small fixtures, and a node-by-node comparison with the tree BuildElementTree
 * makes from a QDomDocument of the same content. SameTree walks both trees by position, so
 * SortAttributes has to run on both first wherever an element can carry several attributes. The
 * remaining tests hand loaded trees to the parse functions, to see that comment nodes and empty
 * trees yield no entries there.
 */
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace {
// Attributes of the document route come in hash order: compare them as sets.
void SortAttributes(XmlElementNode &node)
{
    // Attribute names are unique within one element, so sorting by name gives exactly one order.
    std::sort(node.attributes.begin(), node.attributes.end(),
              [](const XmlAttribute &a, const XmlAttribute &b) { return a.name < b.name; });
    for (XmlElementNode &child : node.children)
        SortAttributes(child);
}

// Walks both trees in step and stops at the first pair that differs, parents before children.
// where is written on a mismatch alone and stays empty for equal trees.
bool SameTree(const XmlElementNode &a, const XmlElementNode &b, QString *where)
{
    // The sizes are compared first because the loops below index b with the bounds of a.
    bool same = a.tagName == b.tagName && a.text == b.text && a.children.size() == b.children.size()
                && a.attributes.size() == b.attributes.size();
    for (int i = 0; same && i < a.attributes.size(); ++i)
        same = a.attributes.at(i).name == b.attributes.at(i).name && a.attributes.at(i).value == b.attributes.at(i).value;
    // The message carries tag names and texts. If both halves look alike, the difference lies in
    // the attributes or in the number of children.
    if (!same) {
        *where = a.tagName + " / " + b.tagName + " \"" + a.text + "\" \"" + b.text + "\"";
        return false;
    }
    for (int i = 0; i < a.children.size(); ++i)
        if (!SameTree(a.children.at(i), b.children.at(i), where))
            return false;
    return true;
}

// The data directory macro must be a string literal, since it is joined to the text after it at
// compile time.
QString Fixture(const QString &name)
{
    return QStringLiteral(FORGE_TEST_DATA_DIR "/chipdb/") + name;
}
} // namespace

class TestElementTree : public QObject
{
    Q_OBJECT
private slots:
    void descriptionBecomesTree()
    {
        const XmlElementNode root = ChipDatabaseReader::LoadIPFile(Fixture("tree.xml"));
        QCOMPARE(root.tagName, QString("IP"));
        QCOMPARE(root.attribute("Name"), QString("NotRead"));
        // Whitespace between elements is dropped; the comment stays as an empty node.
        QCOMPARE(root.children.size(), 6);

        const XmlElementNode &leaf = root.children.at(0);
        QCOMPARE(leaf.text, QString("hello"));
        QVERIFY(leaf.children.isEmpty() && leaf.attributes.isEmpty());

        const XmlElementNode &withAttribute = root.children.at(1);
        // An element that holds a child node has empty text of its own. QString() equals any empty
        // string, so null and empty both pass.
        QCOMPARE(withAttribute.text, QString());
        QCOMPARE(withAttribute.attributes.size(), 1);
        QCOMPARE(withAttribute.attributes.at(0).name, QString("Kind"));
        QCOMPARE(withAttribute.attributes.at(0).value, QString("x"));
        QCOMPARE(withAttribute.children.size(), 1);
        QVERIFY(withAttribute.children.at(0).isEmpty());

        const XmlElementNode &selfClosed = root.children.at(2);
        QCOMPARE(selfClosed.tagName, QString("SelfClosed"));
        QVERIFY(selfClosed.text.isEmpty() && selfClosed.attributes.isEmpty()
                && selfClosed.children.isEmpty());

        QCOMPARE(root.children.at(3).attribute("Name"), QString("First"));
        // The comment takes index 4 and moves the second parameter to index 5, so code that
        // indexes children must expect such gaps.
        QVERIFY(root.children.at(4).isEmpty());
        QCOMPARE(root.children.at(5).attribute("Name"), QString("Second"));
    }

    void commentIsSkippedByReaders()
    {
        const XmlElementNode root = ChipDatabaseReader::LoadIPFile(Fixture("tree.xml"));
        const QList<RefParameter> all = ChipDatabaseReader::ParseModeRefParameters("ADC1", root);
        // Of the six children, two are parameters. A reader that took the comment for one would
        // return three, with a nameless entry at index 1.
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(1).Name, QString("Second"));
    }

    // The streaming reader must give the tree the document reader gave, for every shipped
    // description and every fixture: all page code reads these trees.
    void streamTreeEqualsDocumentTree()
    {
        QStringList files;
        for (const QString &dir : {QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device"),
                                   QStringLiteral(FORGE_TEST_DATA_DIR)}) {
            // The search goes into subfolders and also picks up fixtures that cannot be parsed;
            // the check after setContent passes over those.
            QDirIterator it(dir, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        int compared = 0;
        for (const QString &path : qAsConst(files)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QDomDocument doc;
            // LoadIPFile answers a broken file or a root other than IP with an empty node, so
            // there is no pair of trees to compare.
            if (!doc.setContent(file.readAll(), false) || doc.documentElement().tagName() != "IP")
                continue;
            XmlElementNode fromDocument = ChipDatabaseReader::BuildElementTree(doc.documentElement());
            XmlElementNode fromStream = ChipDatabaseReader::LoadIPFile(path);
            SortAttributes(fromDocument);
            SortAttributes(fromStream);
            QString where;
            QVERIFY2(SameTree(fromDocument, fromStream, &where), qPrintable(path + ": " + where));
            ++compared;
        }
        // Guards against an empty run: with a wrong directory the loop would compare nothing and
        // still succeed.
        QVERIFY(compared > 200);
    }

    void mixedContentKeepsItsNodes()
    {
        // Text, a comment and text again are three nodes; a lone comment leaves empty text;
        // entities and CDATA are read as the document reader reads them.
        const QByteArray xml = "<IP><A>one<!--c-->two</A><B><!--only--></B><C>a &amp; b &#65;</C>"
                               "<D><![CDATA[x<y]]></D><E k=\"1\">t</E></IP>";
        const QString path = QDir::temp().filePath("forge_mixed_tree.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        // Closing flushes the buffered bytes before LoadIPFile opens the same path.
        file.close();
        QDomDocument doc;
        QVERIFY(doc.setContent(xml, false));
        const XmlElementNode fromStream = ChipDatabaseReader::LoadIPFile(path);
        QString where;
        // No sorting is needed here: E has the one attribute in the text.
        QVERIFY2(SameTree(ChipDatabaseReader::BuildElementTree(doc.documentElement()), fromStream, &where),
                 qPrintable(where));
        // The nodes are "one", the comment and "two"; the two texts are not joined across the
        // comment.
        QCOMPARE(fromStream.children.at(0).children.size(), 3);
        // The reference &#65; is the character with code 65, A.
        QCOMPARE(fromStream.children.at(2).text, QString("a & b A"));
        QCOMPARE(fromStream.children.at(3).text, QString("x<y"));
        QFile::remove(path);
    }

    void unusableFileGivesEmptyNode_data()
    {
        // The column name must match the QFETCH name below, as Qt Test looks the value up by it.
        QTest::addColumn<QString>("file");
        QTest::newRow("lower-case root") << "tree_lowercase_root.xml";
        QTest::newRow("empty file") << "empty.xml";
        QTest::newRow("missing file") << "no-such-file.xml";
        QTest::newRow("malformed") << "malformed.xml";
    }
    void unusableFileGivesEmptyNode()
    {
        QFETCH(QString, file);
        const XmlElementNode root = ChipDatabaseReader::LoadIPFile(Fixture(file));
        // Each failure looks the same to the caller: an empty node, which the parse functions
        // accept and answer with empty lists.
        QVERIFY(root.isEmpty());
        QVERIFY(ChipDatabaseReader::ParseModes("ADC1", root).isEmpty());
        QVERIFY(ChipDatabaseReader::ParseParameterTabNames(root).isEmpty());
    }
};

// Q_OBJECT in a .cpp file needs the .moc include below, placed after the class so that the
// generated code sees its definition.
FORGE_TEST_CLASS(TestElementTree)
#include "tst_ElementTree.moc"
