#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/XmlDocumentFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Description(const char *defaultValue)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IP>\n"
                      "  <RefParameter Name=\"BaudRate\" Type=\"integer\" DefaultValue=\"")
           + defaultValue + "\"/>\n</IP>\n";
}

QString BaudRate(const XmlElementNode &tree)
{
    return ChipDatabaseReader::ParseRefParameters("USART1", "BaudRate", tree).DefaultValue;
}
} // namespace

// Pages of one operation that use one description file share one read of it; the next
// operation reads the file again.
class TestDescriptionSharing : public QObject
{
    Q_OBJECT
private slots:
    void oneReadPerOperation()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("USART-V1.xml");
        QVERIFY(WriteFile(path, Description("9600")));
        {
            XmlReadScope operation;
            const XmlElementNode first = ChipDatabaseReader::LoadIPFile(path);
            // Changed behind the operation's back: its pages still see one description.
            QVERIFY(WriteFile(path, Description("9600")));
            const XmlElementNode second = ChipDatabaseReader::LoadIPFile(path);
            QCOMPARE(BaudRate(first), QString("9600"));
            QCOMPARE(BaudRate(second), QString("9600"));
            // One tree: the second page holds the first one's nodes, not a copy.
            QCOMPARE(&second.children.at(0), &first.children.at(0));
        }
        QVERIFY(WriteFile(path, Description("115200")));
        {
            XmlReadScope operation;
            QCOMPARE(BaudRate(ChipDatabaseReader::LoadIPFile(path)), QString("115200"));
        }
    }

    // Twin peripherals have descriptions of one content under two names: read once too. A file
    // of the same size but other bytes is its own.
    void oneReadPerContent()
    {
        QTemporaryDir dir;
        const QString tmr1 = dir.filePath("TMR1-V1.xml");
        const QString tmr8 = dir.filePath("TMR8-V1.xml");
        const QString tmr2 = dir.filePath("TMR2-V1.xml");
        QVERIFY(WriteFile(tmr1, Description("1000")));
        QVERIFY(WriteFile(tmr8, Description("1000")));
        QVERIFY(WriteFile(tmr2, Description("2000")));
        XmlReadScope operation;
        const XmlElementNode first = ChipDatabaseReader::LoadIPFile(tmr1);
        const XmlElementNode twin = ChipDatabaseReader::LoadIPFile(tmr8);
        const XmlElementNode other = ChipDatabaseReader::LoadIPFile(tmr2);
        QCOMPARE(&twin.children.at(0), &first.children.at(0));
        QCOMPARE(BaudRate(twin), QString("1000"));
        QVERIFY(&other.children.at(0) != &first.children.at(0));
        QCOMPARE(BaudRate(other), QString("2000"));
    }

    // A page that changes its copy changes only its own.
    void aChangedCopyStaysWithItsPage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("USART-V1.xml");
        QVERIFY(WriteFile(path, Description("9600")));
        XmlReadScope operation;
        XmlElementNode first = ChipDatabaseReader::LoadIPFile(path);
        first.children[0].attributes[2].value = QStringLiteral("1");
        first.children.append(XmlElementNode());
        const XmlElementNode second = ChipDatabaseReader::LoadIPFile(path);
        QCOMPARE(BaudRate(first), QString("1"));
        QCOMPARE(BaudRate(second), QString("9600"));
        QCOMPARE(second.children.size(), 1);
    }

    // Outside an operation every read is a fresh one.
    void withoutAnOperationEveryReadIsFresh()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("USART-V1.xml");
        QVERIFY(WriteFile(path, Description("9600")));
        const XmlElementNode first = ChipDatabaseReader::LoadIPFile(path);
        QVERIFY(WriteFile(path, Description("19200")));
        QCOMPARE(BaudRate(first), QString("9600"));
        QCOMPARE(BaudRate(ChipDatabaseReader::LoadIPFile(path)), QString("19200"));
    }
};

FORGE_TEST_CLASS(TestDescriptionSharing)

#include "tst_DescriptionSharing.moc"
