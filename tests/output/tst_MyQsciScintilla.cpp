/*
 * Drives the code view's editor inside a FormCodeView: source files are written to a temporary
 * folder, opened in the view, and the editor found by file name is then worked through its menu
 * actions, keys or direct calls. The encoding belongs to the view as a whole, so a choice made in
 * one tab has to reach the others. It is kept in config.xml in the program's folder, and for that
 * reason a TempProgramDir is created before the view. Menu actions are looked up through two
 * helpers that prepare the menu first.
 */
#include "CodeViewFixture.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QMenu>
#include <QTest>
#include <QTextCodec>

// The code view's editor: its menu, the encoding choice, folding and the read-only text.
class TestMyQsciScintilla : public QObject
{
    Q_OBJECT

    static QAction *EncodingAction(MyQsciScintilla *editor, const QString &name)
    {
        // PrepareContextMenu rebuilds the encoding actions, so they are looked up only after it. A
        // pointer returned here should not be kept over a later call.
        editor->PrepareContextMenu();
        for (QAction *action : editor->EncodingActions())
            if (action->text() == name)
                return action;
        return nullptr;
    }

    // Joins the names of all marked encodings, so comparing with a single name also proves that no
    // second one is marked: two marks would give something like "ISO 8859-1,UTF-8", none an empty
    // string.
    static QString Checked(MyQsciScintilla *editor)
    {
        editor->PrepareContextMenu();
        QStringList out;
        for (QAction *action : editor->EncodingActions())
            if (action->isChecked())
                out << action->text();
        return out.join(',');
    }

    // A file that cannot be opened gives an empty array, which is no XML document, so a missing
    // config.xml fails where the caller parses it.
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void menuOrderAndSelectAll_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("selectAll");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("one line") << QByteArray("int x;\n") << true;
    }
    void menuOrderAndSelectAll()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, selectAll);
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", text));
        FormCodeView view;
        view.OpenFile(folder.file("src/main.c"));
        QMenu *menu = EditorOf(view, "main.c")->PrepareContextMenu();
        QStringList items;
        for (QAction *action : menu->actions())
            items << (action->isSeparator() ? QString("-") : action->text());
        // Separators count as entries of their own, so grouping and order are compared together.
        QCOMPARE(items, QStringList({"Fold All", "Expand All", "-", "Copy", "Select All", "-", "Find", "-",
                                     "EnCoding"}));
        // Index 4 is Select All when the separator at index 2 is counted.
        QCOMPARE(menu->actions().at(4)->isEnabled(), selectAll);
        QCOMPARE(EditorOf(view, "main.c")->EncodingActions().size(), 27);
        // Opening the menu again rebuilds the encodings, it does not add to them.
        EditorOf(view, "main.c")->PrepareContextMenu();
        // Counted in the menu itself: entries added instead of rebuilt would make 54 after these
        // two calls.
        QCOMPARE(EditorOf(view, "main.c")->EncodingMenu()->actions().size(), 27);
    }

    void everyOfferedEncodingHasACodec()
    {
        const QStringList names = MyQsciScintilla::EncodingList();
        QCOMPARE(names.size(), 27);
        // Three fixed positions beside the size make a reordered or exchanged list fail, not only
        // a shorter one.
        QCOMPARE(names.first(), QString("Big5"));
        QCOMPARE(names.at(11), QString("ISO 8859-1"));
        QCOMPARE(names.last(), QString("Windows-1250"));
        // codecForName returns null for a name Qt does not know; the message then says which one
        // it was.
        for (const QString &name : names)
            QVERIFY2(QTextCodec::codecForName(name.toLatin1()), qPrintable(name));
    }

    void choosingTheCheckedEncodingChangesNothing()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "int x;\n"));
        FormCodeView view;
        view.OpenFile(folder.file("src/main.c"));
        MyQsciScintilla *editor = EditorOf(view, "main.c");
        QCOMPARE(Checked(editor), QString("UTF-8"));
        editor->setText("marker");   // a reload would bring the file's text back
        EncodingAction(editor, "UTF-8")->trigger();
        QCOMPARE(editor->text(), QString("marker"));
        // The config file is written only for a real change, so picking the marked entry must not
        // create it.
        QVERIFY(!QFile::exists(program.file("config.xml")));
        QCOMPARE(view.Encoding(), QString("UTF-8"));
    }

    void choosingAnotherEncodingReloadsEveryTabAndIsKept()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        // The literal is split because a hex escape takes every hex digit after it, and the C
        // would become part of it. Byte B0 is the degree sign in ISO 8859-1 and, standing alone,
        // malformed in UTF-8. In the next literal no split is needed, as s is no hex digit.
        QVERIFY(folder.write("src/main.c", "/* 25 \xb0" "C */\n"));
        QVERIFY(folder.write("inc/main.h", "/* \xb5s */\n"));
        FormCodeView view;
        view.OpenFile(folder.file("src/main.c"));
        view.OpenFile(folder.file("inc/main.h"));
        // The view starts with UTF-8, which cannot decode the lone byte, so the text is wrong
        // until the encoding changes.
        QVERIFY(EditorOf(view, "main.c")->text() != QString::fromUtf8("/* 25 °C */\n"));

        EncodingAction(EditorOf(view, "main.c"), "ISO 8859-1")->trigger();
        QCOMPARE(EditorOf(view, "main.c")->text(), QString::fromUtf8("/* 25 °C */\n"));
        QCOMPARE(EditorOf(view, "main.h")->text(), QString::fromUtf8("/* µs */\n"));
        QCOMPARE(Checked(EditorOf(view, "main.c")), QString("ISO 8859-1"));
        QCOMPARE(view.Encoding(), QString("ISO 8859-1"));

        // The other tab's menu marks what its text is read with, and takes UTF-8 back.
        QCOMPARE(Checked(EditorOf(view, "main.h")), QString("ISO 8859-1"));
        EncodingAction(EditorOf(view, "main.h"), "UTF-8")->trigger();
        QCOMPARE(view.Encoding(), QString("UTF-8"));
        QVERIFY(EditorOf(view, "main.h")->text() != QString::fromUtf8("/* µs */\n"));
        EncodingAction(EditorOf(view, "main.h"), "ISO 8859-1")->trigger();

        QDomDocument config;
        // The last of the three choices counts. It is not the default, so the restarted view below
        // cannot pass by falling back to UTF-8.
        QVERIFY(config.setContent(ReadAll(program.file("config.xml"))));
        QCOMPARE(config.documentElement().tagName(), QString("Configuration"));
        QCOMPARE(config.documentElement().firstChildElement("Encoding").text(), QString("ISO 8859-1"));

        // After a restart the choice is there: new tabs read and mark it.
        FormCodeView restarted;
        restarted.OpenFile(folder.file("src/main.c"));
        QCOMPARE(restarted.Encoding(), QString("ISO 8859-1"));
        QCOMPARE(Checked(EditorOf(restarted, "main.c")), QString("ISO 8859-1"));
        QCOMPARE(EditorOf(restarted, "main.c")->text(), QString::fromUtf8("/* 25 °C */\n"));
    }

    void storedEncodingIsReadOrReplaced_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("checked");
        QTest::newRow("listed") << "GB18030" << "GB18030" << "GB18030";
        // A stored name without a codec and an empty one both fall back to UTF-8, in the view and
        // in the menu's mark.
        QTest::newRow("no codec") << "Klingon-8" << "UTF-8" << "UTF-8";
        QTest::newRow("empty") << "" << "UTF-8" << "UTF-8";
    }
    void storedEncodingIsReadOrReplaced()
    {
        QFETCH(QString, stored);
        QFETCH(QString, encoding);
        QFETCH(QString, checked);
        TempProgramDir program;
        QVERIFY(ChipDatabaseReader::CreateConfigFile(program.file("config.xml")));
        // Stored before the view is built, because Encoding() is checked before any file is
        // opened.
        QVERIFY(ChipDatabaseReader::WriteConfigValue(program.file("config.xml"), "Encoding", stored));
        CodeViewFolder folder;
        const QString text = QString::fromUtf8("/* 时钟 */\n");
        // The codec comes from the expected encoding, not the stored one: "Klingon-8" has no
        // codec, and its file is written in UTF-8, the encoding the view should fall back to.
        QTextCodec *codec = QTextCodec::codecForName(encoding.toLatin1());
        QVERIFY(folder.write("src/main.c", codec->fromUnicode(text)));
        FormCodeView view;
        QCOMPARE(view.Encoding(), encoding);
        view.OpenFile(folder.file("src/main.c"));
        QCOMPARE(Checked(EditorOf(view, "main.c")), checked);
        if (codec->canEncode(text))
            QCOMPARE(EditorOf(view, "main.c")->text(), text);
    }

    void foldAllFoldsOnceAndExpandAllShowsEverything()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "void a(void)\n{\n    int x;\n    if (x) {\n        x = 1;\n    }\n}\n"
                                           "void b(void)\n{\n    int y;\n}\n"));
        FormCodeView view;
        view.OpenFile(folder.file("src/main.c"));
        MyQsciScintilla *editor = EditorOf(view, "main.c");
        auto visible = [editor](int line) {
            return editor->SendScintilla(QsciScintilla::SCI_GETLINEVISIBLE, line) != 0;
        };
        QVERIFY(visible(2) && visible(9));
        editor->FoldAll();
        QVERIFY(editor->IsFolded());
        QVERIFY(!visible(2) && !visible(9));
        QVERIFY(visible(0) && visible(7));
        editor->FoldAll();   // the editor's own fold-all would unfold here
        QVERIFY(!visible(2) && !visible(9));
        editor->ExpandAll();
        QVERIFY(!editor->IsFolded());
        // Checks each line, so the block of the inner if must be open again too.
        for (int line = 0; line < editor->lines(); ++line)
            QVERIFY2(visible(line), qPrintable(QString::number(line)));
        // A reload brings the text back unfolded.
        editor->FoldAll();
        view.ReloadAllFiles();
        QVERIFY(!editor->IsFolded());
    }

    void typingIsRefusedButCopyAndSelectAllWork()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "int x;\n"));
        FormCodeView view;
        // Shows the folder as a project; main.c gets its tab from this, without OpenFile.
        view.ShowProject(folder.path());
        view.resize(800, 500);
        view.show();
        QApplication::setActiveWindow(&view);
        // Key events and the clipboard shortcuts need an active window with the focus in the
        // editor.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        MyQsciScintilla *editor = EditorOf(view, "main.c");
        QVERIFY(editor->isReadOnly());
        editor->setFocus();
        QTest::keyClicks(editor, "abc");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE(editor->text(), QString("int x;\n"));
        // Emptied first, so text left by something else cannot pass for the copied one.
        QApplication::clipboard()->clear();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor->selectedText(), QString("int x;\n"));
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("int x;\n"));
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included after it, as done
// below.
FORGE_TEST_CLASS(TestMyQsciScintilla)
#include "tst_MyQsciScintilla.moc"
