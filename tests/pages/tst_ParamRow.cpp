/*
 * Drives a OneParamWidget the way a user would and checks the text it shows, the parameter it
 * keeps, the signals it sends and the messages it raises. Each test builds a RefParameter with the
 * two helpers, constructs the row from it and calls BuildEditor, which creates the line edit or
 * combo box and returns whether the current value is acceptable. Signal spies and handlers are
 * attached before BuildEditor, so anything reported while building counts too. Edits are then made
 * through the editor widgets, and the result is read back from GetRefParameter and the signal
 * arguments.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "pages/peripheral/OneParamWidget.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Makes a parameter whose default and current value are equal, so a row starts unedited. Name and
// caption are both "Value", which is the word the expected captions and messages contain.
RefParameter Param(QString type, QString value, QString min = QString(), QString max = QString(),
                   QString unit = QString())
{
    RefParameter p;
    p.Name = "Value";
    p.DisplayComment = "Value";
    p.Type = type;
    p.DefaultValue = value;
    p.CurrentValue = value;
    p.Min = min;
    p.Max = max;
    p.Unit = unit;
    const QString t = type.toLower();
    // The kind follows the type or the notation of the value: "hexadecimal", or a value such as
    // "0x10" under another type, gives VALUE_HEXADECIMAL, "integer" with "5" gives VALUE_DECIMAL,
    // and "double" or "ip address" gives VALUE_NOT_INTEGER. The type is compared in lower case,
    // the "0x" prefix as written.
    p.CurrentValueType = t == "hexadecimal" || value.startsWith("0x") ? VALUE_HEXADECIMAL
                         : t == "integer" || t == "signedinteger"   ? VALUE_DECIMAL
                                                                    : VALUE_NOT_INTEGER;
    return p;
}

PossibleValue Possible(QString value, QString comment, QString condition = QString(), QString action = QString(),
                       QString semaphore = QString())
{
    PossibleValue v;
    v.Value = value;
    v.DisplayComment = comment;
    v.Condition = condition;
    v.Action = action;
    v.Semaphore = semaphore;
    // The condition "Speed>10" gives "Needs Speed>10", the text that the list test expects as the
    // tooltip of a grayed item.
    v.DisplayDiagnostic = "Needs " + condition;
    return v;
}

} // namespace

// One parameter row as the user edits it: what an entry becomes, what is refused and what the
// row reports.
class TestParamRow : public QObject
{
    Q_OBJECT
private slots:
    void edit_data()
    {
        QTest::addColumn<RefParameter>("param");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: nothing stored, nothing reported
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("told");   // the one message of the edit, empty: none
        QTest::newRow("hex trimmed to Max") << Param("hexadecimal", "0x01", "0x0", "0xFF") << "0X000AB" << "0xAB"
                                            << "0xAB" << int(VALUE_HEXADECIMAL)
            << QString("");
        // Without a prefix, 31 is taken as decimal and stays so: the row switches its kind rather
        // than converting to 0x1F.
        QTest::newRow("decimal on a hex row") << Param("hexadecimal", "0x01", "0x0", "0xFF") << "31" << "31" << "31"
                                              << int(VALUE_DECIMAL)
            << QString("");
        QTest::newRow("typed with the unit") << Param("integer", "115200", "1200", "6000000", "Bits/s")
                                             << "9600 Bits/s" << "9600" << "9600 Bits/s" << int(VALUE_DECIMAL)
            << QString("");
        QTest::newRow("below Min gives Min") << Param("integer", "115200", "1200", "6000000", "Bits/s") << "100"
                                             << "1200" << "1200 Bits/s" << int(VALUE_DECIMAL)
            << QString("\"Value\" takes values from 1200 Bits/s to 6000000 Bits/s: the 100 typed was set to 1200 Bits/s.");
        // 0x20 is 32 and exceeds 16. The limit is stored in the row's decimal notation, while the
        // message repeats the entry as it was typed.
        QTest::newRow("above Max gives Max") << Param("integer", "5", "1", "16") << "0x20" << "16" << "16"
                                             << int(VALUE_DECIMAL)
            << QString("\"Value\" takes values from 1 to 16: the 0x20 typed was set to 16.");
        QTest::newRow("unreadable text") << Param("integer", "5", "1", "16") << "five" << "" << "5"
                                         << int(VALUE_DECIMAL)
            << QString("");
        // 005 reads as 5, which is already stored, so nothing is reported, yet the box is still
        // rewritten to the plain form.
        QTest::newRow("the stored value again") << Param("integer", "5", "1", "16") << "005" << "" << "5"
                                                << int(VALUE_DECIMAL)
            << QString("");
        QTest::newRow("signed below Min") << Param("signedinteger", "0", "-5", "5") << "-9" << "-5" << "-5"
                                          << int(VALUE_DECIMAL)
            << QString("\"Value\" takes values from -5 to 5: the -9 typed was set to -5.");
        // The leading zero is dropped from both the stored and the shown text, so comparisons must
        // expect ".5".
        QTest::newRow("double") << Param("double", "1", "0", "2.5") << "0.5" << ".5" << ".5"
                                << int(VALUE_NOT_INTEGER)
            << QString("");
        QTest::newRow("double above Max") << Param("double", "1", "0", "2.5") << "3" << "2.5" << "2.5"
                                          << int(VALUE_NOT_INTEGER)
            << QString("\"Value\" takes values from 0 to 2.5: the 3 typed was set to 2.5.");
        // Only the part out of range changes: 300 becomes 255 and the other three stay. An address
        // missing a part, as in the next row, is refused and the old one is shown again.
        QTest::newRow("ip part above 255") << Param("ip address", "192.168.1.1") << "192.168.1.300" << "192.168.1.255"
                                           << "192.168.1.255" << int(VALUE_NOT_INTEGER)
            << QString("Each part of \"Value\" takes values from 0 to 255: 192.168.1.300 was set to 192.168.1.255.");
        QTest::newRow("ip of three parts") << Param("ip address", "192.168.1.1") << "192.168.1" << ""
                                           << "192.168.1.1" << int(VALUE_NOT_INTEGER)
            << QString("");
        // Blanks alone count as empty. The default equals the current value here and still has to
        // be reported once, unlike the retyped number 005 above.
        QTest::newRow("empty text gives the default") << Param("string edit", "host") << "  " << "host" << "host"
                                                      << int(VALUE_NOT_INTEGER)
            << QString("");
        // A refused entry is not repaired: the box returns to the stored text and no signal is
        // sent.
        QTest::newRow("a quote cannot reach the code") << Param("string edit", "host") << "ho\"st" << "" << "host"
                                                       << int(VALUE_NOT_INTEGER)
            << QString("");
    }
    void edit()
    {
        QFETCH(RefParameter, param);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(QString, told);
        RecordingMessageService messages;
        OneParamWidget row(param);
        QSignalSpy changes(&row, &OneParamWidget::SendParamModefySignal);
        QVERIFY(row.BuildEditor());
        row.LineEdit()->setText(typed);
        // Calling the slot directly ends the edit without needing a visible window or a real focus
        // change.
        row.Value_LineEdit_editingFinished();
        QCOMPARE(row.LineEdit()->text(), shown);
        // A number set to its limit is told once, after the edit (its focus change) is over: the
        // box losing its focus afterwards adds nothing.
        QVERIFY(messages.texts().isEmpty());
        QCoreApplication::processEvents();
        const QStringList once = told.isEmpty() ? QStringList() : QStringList{told};
        QCOMPARE(messages.texts(), once);
        const int changesOfTheEdit = changes.size();
        // Finishing again with unchanged text stands for the later loss of focus. The stored value
        // is read after this second call, so it has to survive it as well.
        row.Value_LineEdit_editingFinished();
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts(), once);
        // Signals of the second call are cut off, so the count below covers the first edit only.
        // With one signal from the edit, changesOfTheEdit is 1 and everything from index 1 on
        // goes.
        changes.erase(changes.begin() + changesOfTheEdit, changes.end());
        if (stored.isEmpty()) {
            QVERIFY(changes.isEmpty());
            // A refused or unchanged entry must leave the parameter itself as it was, not merely
            // stay silent.
            QCOMPARE(row.GetRefParameter().CurrentValue, param.CurrentValue);
            return;
        }
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(1).toString(), stored);
        QCOMPARE(changes.first().at(2).value<CURRENTVALUETYPE>(), CURRENTVALUETYPE(kind));
        // Argument 3 is the update flag. An edit by the user sets it, while a value picked during
        // BuildEditor is reported with false.
        QVERIFY(changes.first().at(3).toBool());
        QCOMPARE(row.GetRefParameter().CurrentValue, stored);
        QCOMPARE(row.GetRefParameter().CurrentValueType, kind);
    }

    void decimalOnAHexRowSwitchesTheChoiceAndCaption()
    {
        OneParamWidget row(Param("hexadecimal", "0x01", "0x0", "0xF"));
        QVERIFY(row.BuildEditor());
        QCOMPARE(row.CaptionText(), QString("Value (0x0-0xF)"));
        QCOMPARE(row.TypeChoice()->currentText(), QString("Hex"));
        // Taken as decimal, 12 lies within 0 to 15. Read as hexadecimal it would be 18 and exceed
        // 0xF, so the expected switch to "Dec" also proves how the text was read.
        row.LineEdit()->setText("12");
        row.Value_LineEdit_editingFinished();
        QCOMPARE(row.TypeChoice()->currentText(), QString("Dec"));
        QCOMPARE(row.CaptionText(), QString("Value (0-15)"));
    }

    // Negative numbers appear in hexadecimal as 32-bit two's complement: -5 becomes 0xFFFFFFFB and
    // the lower limit -10 becomes 0xFFFFFFF6, while 10 is plainly 0xA. Switching back must return
    // -5, not 4294967291.
    void hexChoiceOnSigned()
    {
        OneParamWidget row(Param("signedinteger", "-5", "-10", "10"));
        QSignalSpy changes(&row, &OneParamWidget::SendParamModefySignal);
        QVERIFY(row.BuildEditor());
        row.TypeChoice()->setCurrentIndex(1);
        QCOMPARE(row.GetRefParameter().CurrentValue, QString("0xFFFFFFFB"));
        QCOMPARE(row.GetRefParameter().CurrentValueType, int(VALUE_HEXADECIMAL));
        QCOMPARE(row.CaptionText(), QString("Value (0xFFFFFFF6-0xA)"));
        row.TypeChoice()->setCurrentIndex(0);
        QCOMPARE(row.GetRefParameter().CurrentValue, QString("-5"));
        // One report for each switch of notation; building the editor adds none.
        QCOMPARE(changes.size(), 2);
    }

    void invalidValueShowsRed_data()
    {
        QTest::addColumn<RefParameter>("param");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default above Max") << Param("integer", "70000", "0", "65535") << false;
        QTest::newRow("hexadecimal in range") << Param("hexadecimal", "0x10", "0x0", "0xFF") << true;
        // A "string" row is checked against its limits when it has them, 600 against 500 here,
        // whereas "string edit" below is free text.
        QTest::newRow("string outside its range") << Param("string", "600", "0", "500", "Hz") << false;
        // A value containing "=" passes although it is no number between 0 and 1.
        QTest::newRow("a value with =") << Param("integer", "A=1", "0", "1") << true;
        QTest::newRow("free text is not checked") << Param("string edit", "abc") << true;
    }
    void invalidValueShowsRed()
    {
        QFETCH(RefParameter, param);
        QFETCH(bool, valid);
        OneParamWidget row(param);
        // The result of BuildEditor tells validity, not creation: the line edit exists and is
        // inspected even when it returns false.
        QCOMPARE(row.BuildEditor(), valid);
        QCOMPARE(row.LineEdit()->ValidState(), valid);
    }

    void stringRowShowsItsFrequency()
    {
        OneParamWidget row(Param("string", "8500000", "4000000", "8000000", "Hz"));
        // The result is not compared here because 8500000 is above the Max of 8000000; this test
        // is about the display, which scales value and limits to MHz and is read-only.
        row.BuildEditor();
        QCOMPARE(row.LineEdit()->text(), QString("8.500 MHz"));
        QVERIFY(!row.LineEdit()->isEnabled());
        QCOMPARE(row.CaptionText(), QString("Value (4-8 MHz)"));
        QVERIFY(!row.Caption()->isEnabled());
    }

    void listRowOffersWhatItsConditionsAllow()
    {
        RefParameter p = Param("list", "WAKEUP_ADDRESS");
        // With Speed at 4, "Speed>10" fails for the last two values. The one without an action
        // stays in the list grayed, the one with "Remove" is left out, and an empty condition
        // always allows its value.
        p.PossibleValues = {Possible("WAKEUP_IDLE", "Idle Line"), Possible("WAKEUP_ADDRESS", "Address Mark", "Speed>10"),
                            Possible("WAKEUP_GONE", "Gone", "Speed>10", "Remove")};
        OneParamWidget row(p, nullptr, {"Speed = 4"}, {});
        QSignalSpy changes(&row, &OneParamWidget::SendParamModefySignal);
        QVERIFY(row.BuildEditor());
        // The failing value is grayed with its diagnostic, the removable one is absent; the
        // current value is not offered, so the first offered one stands and is reported.
        QCOMPARE(row.ComboBox()->count(), 2);
        // Enabled state and tooltip belong to the model's items, not to the combo box. Index 1 is
        // the grayed "Address Mark", following "Idle Line" at 0.
        auto *items = qobject_cast<QStandardItemModel *>(row.ComboBox()->model());
        QVERIFY(!items->item(1)->isEnabled());
        QCOMPARE(items->item(1)->toolTip(), QString("Needs Speed>10"));
        QCOMPARE(row.ComboBox()->currentText(), QString("Idle Line"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(1).toString(), QString("WAKEUP_IDLE"));
        QVERIFY(!changes.first().at(3).toBool());
    }

    void listRowWithNothingToOfferIsDisabled()
    {
        RefParameter p = Param("list", "A");
        // No parameters are passed to this row, so the condition "X" is not met and both values
        // are removed. An empty list is no error: BuildEditor still returns true, and with nothing
        // to select no change is reported.
        p.PossibleValues = {Possible("A", "A", "X", "Remove"), Possible("B", "B", "X", "Remove")};
        OneParamWidget row(p);
        QSignalSpy changes(&row, &OneParamWidget::SendParamModefySignal);
        QVERIFY(row.BuildEditor());
        QCOMPARE(row.ComboBox()->count(), 0);
        QVERIFY(!row.ComboBox()->isEnabled());
        QVERIFY(!row.Caption()->isEnabled());
        QVERIFY(changes.isEmpty());
    }

    void disabledValueIsAnError()
    {
        RefParameter p = Param("list", "B");
        p.PossibleValues = {Possible("A", "A"), Possible("B", "B")};
        // The flag is set on the current value itself. Unlike a failed condition, which moves the
        // row to another value, this keeps the selection and marks it as an error.
        p.PossibleValues[1].disabled = true;
        OneParamWidget row(p);
        QVERIFY(!row.BuildEditor());
        QVERIFY(row.ComboBox()->ErrorState());
    }

    // Checks the sequence as well as the content: the old value's semaphore is cancelled, the new
    // one's is enabled, and only then is the value reported. Building the row with A selected must
    // send none of the three signals.
    void choosingAValueMovesItsSemaphore()
    {
        RefParameter p = Param("list", "A");
        p.PossibleValues = {Possible("A", "A", QString(), QString(), "SEM_A"), Possible("B", "B", QString(), QString(), "SEM_B")};
        OneParamWidget row(p);
        QStringList order;
        connect(&row, &OneParamWidget::SendCancelSemaphoreSignal, [&order](QString s) { order << "-" + s; });
        connect(&row, &OneParamWidget::SendEnableSemaphoreSignal, [&order](QString s) { order << "+" + s; });
        connect(&row, &OneParamWidget::SendParamModefySignal,
                [&order](QString, QString value, CURRENTVALUETYPE, bool update, bool manual) {
                    // The suffix appears only if both flags are true, so "B by hand" proves the
                    // two together.
                    order << value + (update && manual ? " by hand" : "");
                });
        QVERIFY(row.BuildEditor());
        row.ComboBox()->setCurrentIndex(1);
        QCOMPARE(order, (QStringList{"-SEM_A", "+SEM_B", "B by hand"}));
    }
};

FORGE_TEST_CLASS(TestParamRow)
#include "tst_ParamRow.moc"
