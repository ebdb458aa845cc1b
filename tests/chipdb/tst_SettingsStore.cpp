#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void init()
    {
        m_path = m_dir.filePath("config.xml");
        QFile::remove(m_path);
    }

    void missingFileReadsNothingAndWritesNothing()
    {
        QString value = "default";
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("default"));
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QVERIFY(!QFile::exists(m_path));
    }

    void firstWriteCreatesFileThenAppendsKeys()
    {
        QVERIFY(ChipDatabaseReader::CreateConfigFile(m_path));
        QCOMPARE(ReadBytes(m_path),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration/>\n"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "ShowNewVersion", "FALSE"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_CH"));
        // The parser hands the declaration back with single quotes.
        QCOMPARE(ReadBytes(m_path), QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n"
                                               "<Configuration>\n"
                                               "    <Language>UI_CH</Language>\n"
                                               "    <ShowNewVersion>FALSE</ShowNewVersion>\n"
                                               "</Configuration>\n"));
        QString value;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("UI_CH"));
    }

    void keysAreCaseSensitiveAndRootNameIsNotChecked()
    {
        QVERIFY(WriteBytes(m_path, "<Settings>\n    <language>UI_CH</language>\n</Settings>\n"));
        QString value = "default";
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("default"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QCOMPARE(ReadBytes(m_path), QByteArray("<Settings>\n"
                                               "    <language>UI_CH</language>\n"
                                               "    <Language>UI_EN</Language>\n"
                                               "</Settings>\n"));
    }

    void duplicateKeysReadFirstWriteAll()
    {
        QVERIFY(WriteBytes(m_path, "<Configuration><Encoding>GB18030</Encoding>"
                                   "<Encoding>UTF-8</Encoding></Configuration>"));
        QString value;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Encoding", value));
        QCOMPARE(value, QString("GB18030"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Encoding", "UTF-16"));
        QCOMPARE(ReadBytes(m_path).count("<Encoding>UTF-16</Encoding>"), 2);
    }

    void emptyElementReadsEmptyAndTakesValue()
    {
        QVERIFY(WriteBytes(m_path, "<Configuration><Language/></Configuration>"));
        QString value = "default";
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString());
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("UI_EN"));
    }

    void commentsAreSkippedAndKept()
    {
        QVERIFY(WriteBytes(m_path, "<Configuration><!--Language-->"
                                   "<PackagePath>a<!--note-->b</PackagePath></Configuration>"));
        QString value;
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "PackagePath", value));
        QCOMPARE(value, QString("ab"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "PackagePath", "/opt/pack"));
        // The whole text of the setting is the new value; both comments stay.
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "PackagePath", value));
        QCOMPARE(value, QString("/opt/pack"));
        const QByteArray bytes = ReadBytes(m_path);
        QVERIFY(bytes.contains("<!--Language-->"));
        QVERIFY(bytes.contains("<!--note-->"));
    }

    void malformedFileIsLeftByteIdentical()
    {
        const QByteArray broken("<Configuration>\n    <Language>UI_CH</Language>\n");
        QVERIFY(WriteBytes(m_path, broken));
        QString value = "default";
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("default"));
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QCOMPARE(ReadBytes(m_path), broken);
    }

    void writesInTheEncodingOfTheDeclaration()
    {
        QTextCodec *gb = QTextCodec::codecForName("GB18030");
        QVERIFY(gb);
        QVERIFY(WriteBytes(m_path, "<?xml version=\"1.0\" encoding=\"GB18030\"?>\n"
                                   "<Configuration/>\n"));
        const QString folder = QString::fromUtf8("D:/工程");
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", folder));
        const QByteArray bytes = ReadBytes(m_path);
        QVERIFY(bytes.contains(gb->fromUnicode(folder)));
        QVERIFY(!bytes.contains(folder.toUtf8()));
        QString value;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", value));
        QCOMPARE(value, folder);
    }

    void valueTheDeclaredEncodingCannotHoldReadsBackWhole_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("Chinese folder") << QString::fromUtf8("D:/工程");
        QTest::newRow("character beyond 16 bits") << QString::fromUtf8("D:/proj\xF0\x9F\x98\x80");
        QTest::newRow("markup characters") << QStringLiteral("D:/a&b<c>\"d\"");
    }
    void valueTheDeclaredEncodingCannotHoldReadsBackWhole()
    {
        QFETCH(QString, value);
        QVERIFY(WriteBytes(m_path, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                   "<Configuration><Language>UI_EN</Language></Configuration>\n"));
        // Written or refused: the file never becomes one that can no longer be read.
        const QByteArray before = ReadBytes(m_path);
        const bool written = ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", value);
        QString read;
        if (written) {
            QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", read));
            QCOMPARE(read, value);
        } else {
            QCOMPARE(ReadBytes(m_path), before);
        }
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Language", read));
        QCOMPARE(read, QStringLiteral("UI_EN"));
    }

    void failedWriteLeavesNoTrace()
    {
        // The settings path is a folder: nothing can be written, nothing is damaged.
        const QString folder = m_dir.filePath("config-folder.xml");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!ChipDatabaseReader::CreateConfigFile(folder));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

FORGE_TEST_CLASS(TestSettingsStore)
#include "tst_SettingsStore.moc"
