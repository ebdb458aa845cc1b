/*
 * Drives a FindDialog through its slots without showing it and reads the outcome from three
 * places: the editor's selection, the dialog's status text and the items of its combo box. Tests
 * with an editor build a Fixture of their own, once per data row, so no search position or history
 * passes from one to the next. A test sets the options and the text first and then calls a slot,
 * since setting the text alone searches nothing. The texts are single ASCII lines, so a column in
 * the editor equals a position in the text.
 */
#include "TestRegistry.h"
#include "output/codeview/FindDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

// The find window on a bare editor: continuing and restarting searches, counting, the history.
class TestFindDialog : public QObject
{
    Q_OBJECT

    struct Fixture {
        // Declared before the dialog, so it is destroyed after it: the dialog never outlives the
        // editor it was handed.
        QsciScintilla editor;
        FindDialog dialog;
        explicit Fixture(const QString &text)
        {
            editor.setText(text);
            editor.setCursorPosition(0, 0);
            dialog.SetEditor(&editor);
        }
        // Start of the selected match, as a position in the text.
        int found() const { return int(editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART)); }
        void search(const QString &text) { dialog.FindTextBox()->setEditText(text); }
        // Items in the order of the list, which is newest first.
        QStringList history() const
        {
            QStringList out;
            for (int i = 0; i < dialog.FindTextBox()->count(); ++i)
                out << dialog.FindTextBox()->itemText(i);
            return out;
        }
    };

private slots:
    void findNextContinuesUntilAnOptionChanges()
    {
        //            0    5    10   15
        Fixture f("gpio GPIO GPIO gpio");
        f.search("gpio");
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 0);
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 5);
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 10);

        // Match case now: a new search from the cursor skips the upper-case one.
        f.editor.setCursorPosition(0, 4);
        // Moving the cursor does not restart a search: the last match was at 10, so the next is
        // 15, although 5 is the first one after the cursor.
        f.dialog.slot_findNext();   // continues: 15
        QCOMPARE(f.found(), 15);
        f.editor.setCursorPosition(0, 4);
        f.dialog.MatchCaseBox()->setChecked(true);
        // The changed option makes this a new search from column 4. It passes GPIO at 5 and 10 and
        // stops at 15.
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 15);
        f.dialog.MatchCaseBox()->setChecked(false);
        f.editor.setCursorPosition(0, 4);
        // Unticking restarts as well: from column 4 the first match in any case is at 5.
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 5);
        QCOMPARE(f.dialog.StatusText(), QString());
    }

    void findPrevTurnsTheDirection_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QList<int>>("next");
        QTest::addColumn<QList<int>>("prev");
        // Matches at 2, 9 and 16; each direction starts from the "c" at 14.
        QTest::newRow("forward box") << false << QList<int>({16}) << QList<int>({9, 2});
        QTest::newRow("backward box") << true << QList<int>({9, 2}) << QList<int>({16});
    }
    void findPrevTurnsTheDirection()
    {
        QFETCH(bool, backward);
        QFETCH(QList<int>, next);
        QFETCH(QList<int>, prev);
        Fixture f("a gpio b gpio c gpio");
        f.dialog.WrapAroundBox()->setChecked(false);
        f.dialog.BackwardBox()->setChecked(backward);
        f.search("gpio");
        f.editor.setCursorPosition(0, 14);
        for (int expected : next) {
            f.dialog.slot_findNext();
            QCOMPARE(f.found(), expected);
        }
        // Turning the direction has to restart from the cursor. In the backward row the last match
        // was at 2, and going on forward from there would give 9 instead of 16.
        f.editor.setCursorPosition(0, 14);
        for (int expected : prev) {
            f.dialog.slot_findPrev();
            QCOMPARE(f.found(), expected);
        }
    }

    void failedSearchesReport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("finds");
        QTest::addColumn<QString>("status");
        QTest::newRow("past the last without wrapping") << "gpio" << false << 3 << "no more find text 'gpio'";
        QTest::newRow("wrapping goes round") << "gpio" << true << 3 << "";
        QTest::newRow("absent") << "uart" << true << 1 << "cant't find text 'uart'";
        QTest::newRow("empty") << "" << true << 1 << "What find is null !";
    }
    void failedSearchesReport()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(int, finds);
        QFETCH(QString, status);
        // Matches at 0 and 6. The third search finds nothing more without wrapping and returns to
        // 0 with it.
        Fixture f("gpio; gpio;");
        f.dialog.WrapAroundBox()->setChecked(wrap);
        f.search(text);
        for (int i = 0; i < finds; ++i)
            f.dialog.slot_findNext();
        QCOMPARE(f.dialog.StatusText(), status);
        // Only the wrapping row passes this condition; the other rows end with a status and have
        // no match to check.
        if (wrap && !text.isEmpty() && status.isEmpty())
            QCOMPARE(f.found(), 0);
    }

    void counting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("status");
        QTest::newRow("absent") << "x" << false << false << "count 0 times with 'x'";
        QTest::newRow("any case") << "gpio" << false << false << "count 4 times with 'gpio'";
        QTest::newRow("match case") << "gpio" << true << false << "count 3 times with 'gpio'";
        QTest::newRow("whole word") << "gpio" << false << true << "count 3 times with 'gpio'";
        QTest::newRow("empty") << "" << false << false << "what find is null !";
        // A searched text that looks like a QString::arg() placeholder must come through the
        // message unchanged.
        QTest::newRow("percent signs stay") << "%2" << false << false << "count 1 times with '%2'";
    }
    void counting()
    {
        QFETCH(QString, text);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QString, status);
        // Matches at 0, 10, 17 and 22. Match case drops the GPIO at 10; whole word drops the one
        // at 0, because the underscore makes gpio_init a single word.
        Fixture f("gpio_init(GPIO); gpio gpio; 100%2");
        f.dialog.MatchCaseBox()->setChecked(matchCase);
        f.dialog.WholeWordBox()->setChecked(wholeWord);
        // From the end of the text with wrapping on: the count still covers the whole text once.
        f.editor.setCursorPosition(0, 20);
        f.search(text);
        f.dialog.slot_findCount();
        QCOMPARE(f.dialog.StatusText(), status);
        QVERIFY(f.history().isEmpty());   // counting records nothing
    }

    // No SetEditor call here: counting and searching each answer with a message of their own.
    void countWithoutEditor()
    {
        FindDialog dialog;
        dialog.FindTextBox()->setEditText("gpio");
        dialog.slot_findCount();
        QCOMPARE(dialog.StatusText(), QString("The mode of the current document does not allow this operation."));
        dialog.slot_findNext();
        QCOMPARE(dialog.StatusText(), QString("Document not open!"));
    }

    void historyKeepsFourteenShortTexts()
    {
        // None of t0 to t14 occurs in this text, so failed searches are recorded too.
        Fixture f("t");
        for (int i = 0; i < 15; ++i) {
            f.search(QString("t%1").arg(i));
            f.dialog.slot_findNext();
            // Reordering the history must leave the searched text in the edit field.
            QCOMPARE(f.dialog.FindTextBox()->currentText(), QString("t%1").arg(i));
        }
        QStringList expected;
        for (int i = 14; i >= 1; --i)
            expected << QString("t%1").arg(i);
        QCOMPARE(f.history(), expected);   // t0 dropped

        // Searched again: moved to the top, nothing dropped.
        f.search("t5");
        f.dialog.slot_findNext();
        QCOMPARE(f.history().first(), QString("t5"));
        QCOMPARE(f.history().count("t5"), 1);
        QCOMPARE(f.history().size(), 14);

        // The limit on both sides: 63 characters are still recorded, 64 are not.
        const QString longest = QString(63, 'y');
        const QString tooLong = QString(64, 'z');
        f.editor.setText(tooLong + " " + longest);
        f.search(tooLong);
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 0);   // searched ...
        QVERIFY(!f.history().contains(tooLong));   // ... but not recorded
        f.search(longest);
        f.dialog.slot_findNext();
        QCOMPARE(f.history().first(), longest);
    }

    void optionsAndEditorMarkANewSearch()
    {
        Fixture f("ab ab ab");
        f.search("ab");
        f.dialog.slot_findNext();
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 3);
        // A new editor (the same one handed again) restarts from its cursor.
        f.editor.setCursorPosition(0, 0);
        // Without this call the search would continue from 3 to 6, wherever the cursor stands.
        f.dialog.SetEditor(&f.editor);
        f.dialog.slot_findNext();
        QCOMPARE(f.found(), 0);
    }
};

// Q_OBJECT stands in a .cpp here, so moc's output is included below, after the complete class.
FORGE_TEST_CLASS(TestFindDialog)
#include "tst_FindDialog.moc"
