/*
 * Checks how single settings are read from and written to an XML file by CreateConfigFile,
 * ReadConfigValue and WriteConfigValue. The tests place a file at m_path, write through the reader
 * class and then look both at the value read back and at the raw bytes. Two rules run through
 * them: an accepted value comes back unchanged with the other settings intact, and a refused write
 * returns false and leaves the file as it was. A read that finds nothing returns false and does
 * not touch the caller's string, which is why many strings start as "default".
 */
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {
// A short write counts as failure. The file is closed when f goes out of scope, so the bytes are
// there before the code under test opens the path.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
// A file that cannot be opened gives the same empty array as an empty file, so a test for a
// missing file has to ask QFile::exists.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Language must stay first: valueComesBackAsWritten overwrites it and then checks the rest of the
// list with mid(1).
const QStringList SettingKeys{"Language", "ShowNewVersion", "PackagePath", "ProjectLocation", "ToolchainIDE",
                              "Encoding"};
} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Lies inside m_dir, which deletes its folder when the test object is destroyed.
    QString m_path;

private slots:
    // Runs before each test function and each data row, so every row starts without a settings
    // file. Removing a file that is not there fails without harm, and the result is ignored.
    void init()
    {
        m_path = m_dir.filePath("config.xml");
        QFile::remove(m_path);
    }

    void missingFileReadsNothingAndWritesNothing()
    {
        // The starting text shows whether a failed read leaves the variable alone.
        QString value = "default";
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("default"));
        // WriteConfigValue does not create the file. Code that wants to store a first setting has
        // to call CreateConfigFile before it.
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QVERIFY(!QFile::exists(m_path));
    }

    void firstWriteCreatesFileThenAppendsKeys()
    {
        QVERIFY(ChipDatabaseReader::CreateConfigFile(m_path));
        // The root is empty: a new file holds no settings, and reading any key from it fails until
        // the key is written.
        QCOMPARE(ReadBytes(m_path),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration/>\n"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "ShowNewVersion", "FALSE"));
        // The second write of Language replaces the value in place. The key keeps its position
        // before ShowNewVersion and is not added a second time.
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
        // The key differs in case and the root has another name: the first matters for finding a
        // setting, the second does not.
        QVERIFY(WriteBytes(m_path, "<Settings>\n    <language>UI_CH</language>\n</Settings>\n"));
        QString value = "default";
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("default"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        // The unmatched key stays as it was, the new one is appended after it, and the root keeps
        // its own name.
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
        // Reading takes the first of the two elements.
        QCOMPARE(value, QString("GB18030"));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Encoding", "UTF-16"));
        // Writing changes both copies, so it makes no difference which of them a reader picks.
        QCOMPARE(ReadBytes(m_path).count("<Encoding>UTF-16</Encoding>"), 2);
    }

    void emptyElementReadsEmptyAndTakesValue()
    {
        QVERIFY(WriteBytes(m_path, "<Configuration><Language/></Configuration>"));
        QString value = "default";
        // An element that is present but empty counts as a stored empty value: the call returns
        // true and replaces "default". This is the difference from a missing key.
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
        // The key's name appears inside a comment, which must not count as the setting.
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "PackagePath", value));
        // The text before and after the inner comment is joined: a and b give ab.
        QCOMPARE(value, QString("ab"));
        // All text pieces have to be replaced together. If the first alone were changed, the
        // setting would read /opt/packb.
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
        // The closing tag of the root is missing, so the whole file is rejected, although the
        // Language element in it is complete.
        const QByteArray broken("<Configuration>\n    <Language>UI_CH</Language>\n");
        QVERIFY(WriteBytes(m_path, broken));
        QString value = "default";
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "Language", value));
        QCOMPARE(value, QString("default"));
        // The write is refused instead of starting a new file, so whatever the broken one still
        // holds is not lost.
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        QCOMPARE(ReadBytes(m_path), broken);
    }

    void writesInTheEncodingOfTheDeclaration()
    {
        QTextCodec *gb = QTextCodec::codecForName("GB18030");
        // codecForName returns null when Qt does not have the codec; the check keeps the calls on
        // gb below from using a null pointer.
        QVERIFY(gb);
        QVERIFY(WriteBytes(m_path, "<?xml version=\"1.0\" encoding=\"GB18030\"?>\n"
                                   "<Configuration/>\n"));
        const QString folder = QString::fromUtf8("D:/工程");
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", folder));
        const QByteArray bytes = ReadBytes(m_path);
        // Reading the value back would also succeed if the file had been changed to UTF-8
        // throughout. Looking for the GB18030 bytes, and for the absence of the UTF-8 ones, shows
        // that the declared encoding was used.
        QVERIFY(bytes.contains(gb->fromUnicode(folder)));
        QVERIFY(!bytes.contains(folder.toUtf8()));
        QString value;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", value));
        QCOMPARE(value, folder);
    }

    // Declarations a damaged or hand-edited file may hold: a value is either written and read
    // back as written, the other settings with it, or refused with the file as it was.
    void oddDeclarationReadsBackAsWritten_data()
    {
        // The body written after each declaration is plain ASCII, so the rows differ in their
        // first line alone.
        QTest::addColumn<QByteArray>("declaration");
        QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"no-such-code\"?>");
        QTest::newRow("empty encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"\"?>");
        QTest::newRow("single quotes") << QByteArray("<?xml version='1.0' encoding='x-unknown'?>");
        QTest::newRow("no version") << QByteArray("<?xml encoding=\"UTF-8\"?>");
        // The name promises two bytes per character, while the file is stored with one.
        QTest::newRow("UTF-16 declared, UTF-8 bytes") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
        QTest::newRow("alias of Latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"latin1\"?>");
        QTest::newRow("EBCDIC declared") << QByteArray("<?xml version=\"1.0\" encoding=\"IBM037\"?>");
        QTest::newRow("bad standalone") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"x\"?>");
        QTest::newRow("version 2.0") << QByteArray("<?xml version=\"2.0\" encoding=\"UTF-8\"?>");
        QTest::newRow("blanks around =") << QByteArray("<?xml version=\"1.0\" encoding = \"GB18030\" ?>");
    }
    void oddDeclarationReadsBackAsWritten()
    {
        QFETCH(QByteArray, declaration);
        QVERIFY(WriteBytes(m_path, declaration + "\n<Configuration><Language>UI_EN</Language></Configuration>\n"));
        const QByteArray before = ReadBytes(m_path);
        // Mixes Chinese characters with ü: Latin-1 can hold the second but not the first.
        const QString folder = QString::fromUtf8("D:/工程/ü");
        // Refusing is a valid outcome, but then the bytes must be unchanged. The return ends this
        // row; the other rows still run.
        if (!ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", folder)) {
            QCOMPARE(ReadBytes(m_path), before);
            return;
        }
        QString read;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", read));
        QCOMPARE(read, folder);
        // The setting that was there before must survive too, since a write with the wrong
        // encoding could damage the whole file and not just the new value.
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Language", read));
        QCOMPARE(read, QStringLiteral("UI_EN"));
    }

    void valueTheDeclaredEncodingCannotHoldReadsBackWhole_data()
    {
        QTest::addColumn<QString>("value");
        // The file declares ISO-8859-1, which ends at U+00FF, so these characters have no byte in
        // it.
        QTest::newRow("Chinese folder") << QString::fromUtf8("D:/工程");
        // The four escaped bytes are one character in UTF-8, which a QString holds as a pair of
        // surrogates. Code that handles the two halves separately would break it.
        QTest::newRow("character beyond 16 bits") << QString::fromUtf8("D:/proj\xF0\x9F\x98\x80");
        // These characters fit the encoding but have to be escaped, or they would be read as
        // markup.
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
        // Checked on both paths: whether the value was written or refused, the file must still be
        // readable.
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Language", read));
        QCOMPARE(read, QStringLiteral("UI_EN"));
    }

    // A declaration whose encoding the reader would not use for the value: the value is written
    // all the same and reads back as written, the other settings with it.
    void valueReadsBackWhateverTheDeclaration_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QString>("value");
        const QString chinese = QString::fromUtf8("D:/工程/ü");
        // The blanks move the encoding name some 400 bytes into the file, out of sight of a reader
        // that looks for it near the start.
        const QByteArray blanks(400, ' ');
        QTest::newRow("long declaration naming GB18030")
            << "<?xml version=\"1.0\"" + blanks + "encoding=\"GB18030\"?>" << chinese;
        // This value fits Latin-1, so the length of the declaration is the one difficulty in this
        // row.
        QTest::newRow("long declaration naming Latin-1")
            << "<?xml version=\"1.0\"" + blanks + "encoding=\"ISO-8859-1\"?>" << QString::fromUtf8("D:/Müller");
        QTest::newRow("Latin-1 and a Chinese value") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
                                                     << chinese;
        QTest::newRow("Latin-1 and a character beyond 16 bits")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") << QString::fromUtf8("D:/\xF0\x9F\x98\x80");
        // US-ASCII ends at U+007F and ü is U+00FC, so even a letter that Latin-1 has cannot be
        // stored directly.
        QTest::newRow("ASCII and a Latin-1 letter") << QByteArray("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>")
                                                    << QString::fromUtf8("D:/ü");
    }
    void valueReadsBackWhateverTheDeclaration()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QString, value);
        QVERIFY(WriteBytes(m_path, declaration + "\n<Configuration><Language>UI_EN</Language></Configuration>\n"));
        // Unlike in the two tests before, refusing is a failure here: each of these values has to
        // be stored.
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", value));
        QString read;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", read));
        QCOMPARE(read, value);
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "Language", read));
        QCOMPARE(read, QStringLiteral("UI_EN"));
        // And once more, from the file as it was written.
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "PackagePath", value));
        // The second write starts from the file the first one produced. If its declaration and its
        // bytes did not agree, the earlier value would come back damaged now.
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", read));
        QCOMPARE(read, value);
    }

    // Any value is stored unless the file would grow past what the readers take; then the file
    // stays as it was.
    void valuesAndFilesOverTheLimitsAreRefused()
    {
        QVERIFY(ChipDatabaseReader::CreateConfigFile(m_path));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "PackagePath", "/opt/pack"));
        QString read;
        // The sizes are 16385, 20000 and 921600 characters. Each write replaces the one before it,
        // so the file does not add them up.
        for (int size : {16 * 1024 + 1, 20000, 900 * 1024}) {
            const QString value(size, 'a');
            QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", value));
            QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", read));
            QCOMPARE(read, value);
        }
        // Shrinks the file again, so that the refusals below are caused by the new value and not
        // by what is already stored.
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", "/p"));
        const QByteArray before = ReadBytes(m_path);
        // The limit therefore lies above the 921600 characters accepted earlier and below the
        // 2097152 tried here.
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", QString(2 * 1024 * 1024, 'a')));
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", QString(10 * 1024 * 1024, 'a')));
        QCOMPARE(ReadBytes(m_path), before);
        QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, "ProjectLocation", read));
        QCOMPARE(read, QStringLiteral("/p"));

        // A settings file of 10 MB is not read, nor written.
        QByteArray big = "<Configuration><PackagePath>/opt/pack</PackagePath><Pad>";
        // The file is well-formed and has PackagePath ahead of the padding, so its size is the one
        // reason left for refusing it.
        big += QByteArray(10 * 1024 * 1024, 'x') + "</Pad></Configuration>";
        QVERIFY(WriteBytes(m_path, big));
        // The variable still holds /p from the check above; it is reset so that the failed read
        // can be seen to leave it alone.
        read = "default";
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(m_path, "PackagePath", read));
        QCOMPARE(read, QStringLiteral("default"));
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "PackagePath", "/q"));
        // The length is enough to notice a write: /q is shorter than /opt/pack.
        QCOMPARE(ReadBytes(m_path).size(), big.size());
    }

    // Inputs the random run below found; kept so they never come back.
    void valueComesBackAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        // Text made of blanks alone is easily dropped by an XML parser as layout between elements,
        // so these rows need care when writing as well as reading.
        QTest::newRow("one space") << " ";
        QTest::newRow("one tab") << "\t";
        QTest::newRow("one line feed") << "\n";
        // An XML parser turns a raw carriage return into a line feed. The character comes back
        // only if it is stored in another form, such as a character reference.
        QTest::newRow("one carriage return") << "\r";
        QTest::newRow("blanks only") << " \r\n\t ";
        QTest::newRow("one character") << "x";
        QTest::newRow("spaces around") << "  D:/my projects/  ";
        // Stored raw, this value would read back as "a\nb\nc\n".
        QTest::newRow("line ends kept") << "a\r\nb\rc\n";
        // The &#13; at the end is five ordinary characters of the value and must not come back as
        // a carriage return; the ]]> may not stand unescaped in XML text.
        QTest::newRow("markup") << "<a href=\"x\">&amp;</a> ]]> &#13;";
        QTest::newRow("Chinese folder") << QString::fromUtf8("D:/工程/新建 文件夹");
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x90\x80\x80");
        // Each of the 6000 characters takes three bytes in UTF-8, so with the 3000 trailing blanks
        // the value fills 21000 bytes. A value cut at a buffer border would show here.
        QTest::newRow("several KB") << QString(6000, QChar(0x4e2d)) + QString(3000, ' ');
        QTest::newRow("empty") << "";
    }
    void valueComesBackAsWritten()
    {
        QFETCH(QString, value);
        QVERIFY(ChipDatabaseReader::CreateConfigFile(m_path));
        // The value is stored under every key, so each write also passes over the copies stored
        // before it.
        for (const QString &key : SettingKeys)
            QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, key, value));
        // Writing other keys keeps the value too.
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "Language", "UI_EN"));
        // Language is left out because it has just been given another value.
        for (const QString &key : SettingKeys.mid(1)) {
            QString read = "default";
            QVERIFY(ChipDatabaseReader::ReadConfigValue(m_path, key, read));
            QCOMPARE(read, value);
        }
    }

    void valueXmlCannotCarryIsRefused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("escape character") << "D:/a\x1b[0m";
        // Put together from pieces, because a C string literal would end at the NUL.
        QTest::newRow("NUL") << QString("ab") + QChar(0) + "c";
        QTest::newRow("bell") << "\x07";
        // U+FFFE and U+FFFF are outside the characters XML allows, even as character references.
        QTest::newRow("U+FFFE") << QString(QChar(0xfffe));
        QTest::newRow("U+FFFF") << QString("x") + QChar(0xffff);
        // Half of a surrogate pair is not a character by itself and has no valid form in the file.
        QTest::newRow("lone high surrogate") << QString("D:/") + QChar(0xd83d);
        QTest::newRow("lone low surrogate") << QString(QChar(0xde00)) + "x";
    }
    void valueXmlCannotCarryIsRefused()
    {
        QFETCH(QString, value);
        QVERIFY(ChipDatabaseReader::CreateConfigFile(m_path));
        QVERIFY(ChipDatabaseReader::WriteConfigValue(m_path, "PackagePath", "/opt/pack"));
        const QByteArray before = ReadBytes(m_path);
        // Tries a key that already exists and then a new one, so that both the replacing and the
        // appending path must refuse.
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "PackagePath", value));
        QVERIFY(!ChipDatabaseReader::WriteConfigValue(m_path, "ProjectLocation", value));
        QCOMPARE(ReadBytes(m_path), before);
    }

    // Random writes against a plain map of what each key should hold.
    void randomWritesComeBackAsWritten()
    {
        PropertyRun run(4601);
        QVERIFY(ChipDatabaseReader::CreateConfigFile(m_path));
        // Holds accepted values only. A key that is missing here must also be missing from the
        // file.
        QMap<QString, QString> expected;
        for (int i = 0; i < run.cases(); ++i) {
            const QString key = run.pick(SettingKeys);
            QString value = run.text(PropertyRun::Printable | (run.chance(10) ? PropertyRun::CarriageReturn : 0u));
            // Blanks at the ends are added on purpose, as they are the part of a value most easily
            // lost on the way through XML.
            if (run.chance(15))
                value = QString(run.below(3), ' ') + value + QString(run.below(3), ' ');
            // The outcome is fixed before the write: a value given a forbidden character must be
            // refused, any other must be stored.
            const bool refuse = run.chance(10);
            if (refuse)
                value = run.withOne(value, PropertyRun::Forbidden);
            // The bytes are needed for the refused case alone, so the file is not read in the
            // others.
            const QByteArray before = refuse ? ReadBytes(m_path) : QByteArray();
            const bool written = ChipDatabaseReader::WriteConfigValue(m_path, key, value);
            // Fails both when a good value is refused and when a bad one is accepted; the message
            // names the case and the value.
            QVERIFY2(written != refuse, qPrintable(run.where(i, value)));
            if (refuse)
                QVERIFY2(ReadBytes(m_path) == before, qPrintable(run.where(i, value)));
            else
                expected[key] = value;
            // A second key shows whether the write disturbed another setting. It may turn out to
            // be the same key, which does no harm.
            const QString other = run.pick(SettingKeys);
            for (const QString &checked : {key, other}) {
                // Declared inside the loop so that it is empty for each key. For a key not written
                // yet the map also gives an empty string, and the two agree.
                QString read;
                // The file is kept through the whole run, so reading succeeds for exactly the keys
                // stored so far.
                QCOMPARE(ChipDatabaseReader::ReadConfigValue(m_path, checked, read), expected.contains(checked));
                QVERIFY2(read == expected.value(checked), qPrintable(run.where(i, value)));
            }
        }
    }

    void failedWriteLeavesNoTrace()
    {
        // The settings path is a folder: nothing can be written, nothing is damaged.
        const QString folder = m_dir.filePath("config-folder.xml");
        // Uses a path of its own rather than m_path, because QFile::remove in init does not delete
        // a folder and one left there would block the tests after it.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!ChipDatabaseReader::CreateConfigFile(folder));
        // The folder must still be there: a failed creation may not remove or replace what stands
        // at the path.
        QVERIFY(QFileInfo(folder).isDir());
    }
};

FORGE_TEST_CLASS(TestSettingsStore)
#include "tst_SettingsStore.moc"
