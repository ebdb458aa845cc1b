/*
 * Tests the tool that carries the texts of database XML files out to a text file and back. Each
 * test writes its input into a temporary folder, runs ExportFolder or ImportFolder over the whole
 * folder, and compares the file of the same base name with the other suffix. The last test reaches
 * the export through the start page's button, with a recording message service answering the
 * folder dialog.
 */
#include "StartPageFixture.h"
#include "TestRegistry.h"

#include "app/DatabaseTextTool.h"
#include "app/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The file closes when the function returns, so the text is on disk before the tool opens it. A
// failed QVERIFY leaves just this helper, not the test that called it.
void write(const QString &path, const QString &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A file that cannot be opened reads as an empty string, so a missing result fails the comparison
// with the expected text.
QString read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Each element covers a case of the export. "Single channel" occurs twice and goes out once, Res
// has no CommentCH and gets an empty one, and the empty Comment is dropped. Of RefMode the Group
// goes out, but neither its Comment nor its UserName.
const char *const Description =
    "<IP Name=\"ADC\">\n"
    "    <Mode Name=\"Single\" UserName=\"Single channel\" UserNameCH=\"单通道\" Comment=\"Mode\" CommentCH=\"模式\"/>\n"
    "    <Mode Name=\"Scan\" UserName=\"Single channel\" UserNameCH=\"单通道\"/>\n"
    "    <Parameter Name=\"Res\" Comment=\"Resolution\" Group=\"Basic\" GroupCH=\"基本\"/>\n"
    "    <Parameter Name=\"Empty\" Comment=\"\" CommentCH=\"\"/>\n"
    "    <RefMode Name=\"Ref\" Comment=\"Ref comment\" Group=\"Ref group\" GroupCH=\"参考\" UserName=\"Ref user\"/>\n"
    "</IP>\n";
} // namespace

class TestDatabaseTextTool : public QObject
{
    Q_OBJECT
private slots:
    void exportWritesEachPairOnce()
    {
        QTemporaryDir dir;
        write(dir.filePath("ADC-1.0.xml"), QString::fromUtf8(Description));
        DatabaseTextTool::ExportFolder(dir.path());
        // The kinds come in the order Comment, Group, UserName with a blank line between them,
        // whatever their order in the XML.
        QCOMPARE(read(dir.filePath("ADC-1.0.txt")),
                 QString::fromUtf8("Comment=\"Mode\"        CommentCH=\"模式\"\n"
                                   "Comment=\"Resolution\"        CommentCH=\"\"\n"
                                   "\n"
                                   "Group=\"Basic\"        GroupCH=\"基本\"\n"
                                   "Group=\"Ref group\"        GroupCH=\"参考\"\n"
                                   "\n"
                                   "UserName=\"Single channel\"        UserNameCH=\"单通道\"\n"));
    }

    void importRewritesThePairsAndNothingElse()
    {
        QTemporaryDir dir;
        // Element b has no CommentCH and must gain one; "Mo.e" has no rule and keeps its text;
        // Name="Mode" holds a rule's text under another attribute and must stay as it is.
        write(dir.filePath("ADC-1.0.xml"),
              QString::fromUtf8("<IP>\n"
                                "    <P Comment=\"Mode\" CommentCH=\"旧\" Name=\"a\"/>\n"
                                "    <P Comment=\"Mode\" Name=\"b\"/>\n"
                                "    <P Comment=\"Clock (MHz)\" CommentCH=\"\"/>\n"
                                "    <P Comment=\"Mo.e\" CommentCH=\"x\"/>\n"
                                "    <P Group=\"Basic\" GroupCH=\"\"/>\n"
                                "\n"
                                "    <Other Name=\"Mode\"/>\n"
                                "</IP>\n"));
        // The first rule also renames the text through CommentNew; the others have no such part
        // and leave it. The parentheses, $1 and backslashes would mean something in a pattern or
        // its replacement, and have to arrive literally. The last line fits no rule and is passed
        // over.
        write(dir.filePath("ADC-1.0.txt"),
              QString::fromUtf8("Comment=\"Mode\"    CommentNew=\"Operating mode\"    CommentCH=\"工作模式\"\n"
                                "Comment=\"Clock (MHz)\"        CommentCH=\"时钟 $1 \\\\1\"\n"
                                "\n"
                                "Group=\"Basic\"        GroupCH=\"基本\"\n"
                                "this line is no rule\n"));
        DatabaseTextTool::ImportFolder(dir.path());
        QCOMPARE(read(dir.filePath("ADC-1.0.xml")),
                 QString::fromUtf8("<IP>\n"
                                   "    <P Comment=\"Operating mode\" CommentCH=\"工作模式\" Name=\"a\"/>\n"
                                   "    <P Comment=\"Operating mode\" CommentCH=\"工作模式\" Name=\"b\"/>\n"
                                   "    <P Comment=\"Clock (MHz)\" CommentCH=\"时钟 $1 \\\\1\"/>\n"
                                   "    <P Comment=\"Mo.e\" CommentCH=\"x\"/>\n"
                                   "    <P Group=\"Basic\" GroupCH=\"基本\"/>\n"
                                   "\n"
                                   "    <Other Name=\"Mode\"/>\n"
                                   "</IP>\n"));
    }

    // The import opens the XML file for reading and writing: a missing one is left behind empty.
    void textWithoutItsXmlLeavesAnEmptyOne()
    {
        QTemporaryDir dir;
        write(dir.filePath("Lonely.txt"), "Comment=\"A\"        CommentCH=\"B\"\n");
        DatabaseTextTool::ImportFolder(dir.path());
        QFile xml(dir.filePath("Lonely.xml"));
        // Opening for reading does not create a file, so success here proves that the import left
        // one.
        QVERIFY(xml.open(QIODevice::ReadOnly));
        QCOMPARE(xml.size(), qint64(0));
    }

    void startPageAsksForTheFolder()
    {
        // The fixture and the message service are declared before the window, so they outlive it
        // when the test ends.
        StartPageFixture fx;
        RecordingMessageService messages;
        MainWindow window;
        QTemporaryDir dir;
        write(dir.filePath("ADC-1.0.xml"), QString::fromUtf8(Description));

        window.Get_ENCH_ToTXT_PushButton_Clicked(); // cancelled
        QVERIFY(!QFile::exists(dir.filePath("ADC-1.0.txt")));
        // The first click found no path queued, which stands for a cancelled dialog; this one
        // gives the second click a folder.
        messages.paths.enqueue(dir.path());
        window.Get_ENCH_ToTXT_PushButton_Clicked();
        QVERIFY(QFile::exists(dir.filePath("ADC-1.0.txt")));
        // The cancelled dialog counts too, hence two.
        QCOMPARE(messages.dialogs.size(), 2);
        QCOMPARE(messages.dialogs.first().mode, MessageService::FileDialog::Directory);
        QCOMPARE(messages.dialogs.first().caption, QString("Select directory"));
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestDatabaseTextTool)
#include "tst_DatabaseTextTool.moc"
