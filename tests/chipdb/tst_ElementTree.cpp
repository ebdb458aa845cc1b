#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"

#include <QTest>

namespace {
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
        QVERIFY(root.children.at(4).isEmpty());
        QCOMPARE(root.children.at(5).attribute("Name"), QString("Second"));
    }

    void commentIsSkippedByReaders()
    {
        const XmlElementNode root = ChipDatabaseReader::LoadIPFile(Fixture("tree.xml"));
        const QList<RefParameter> all = ChipDatabaseReader::ParseModeRefParameters("ADC1", root);
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(1).Name, QString("Second"));
    }

    void unusableFileGivesEmptyNode_data()
    {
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
        QVERIFY(root.isEmpty());
        QVERIFY(ChipDatabaseReader::ParseModes("ADC1", root).isEmpty());
        QVERIFY(ChipDatabaseReader::ParseParameterTabNames(root).isEmpty());
    }
};

FORGE_TEST_CLASS(TestElementTree)
#include "tst_ElementTree.moc"
