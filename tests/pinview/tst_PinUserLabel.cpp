/*
 * Types labels into a pin's label box and checks the text left in the box, the messages and the
 * label stored in the model. Text is judged twice. While it is typed, characters that can never
 * fit are taken out with a message, and a valid text goes to the model at once. On Return, texts
 * that might still have grown into something valid are refused, and the pin goes back to the label
 * it had. A RecordingMessageService made at the start of a test collects the messages, so it must
 * stand before the first key.
 */
#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "pinview/Enter_UserLabel_Dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace pinfixture;

// The label box and where a label goes.
class TestPinUserLabel : public QObject
{
    Q_OBJECT

    static const QString LabelError;

    // USART2_TX chosen on PA2 (pin 4) and the label box of the pin opened.
    static Enter_UserLabel_Dialog *OpenBoxOnPa2(ChipViewHarness &h)
    {
        // A label goes to functions in use, so a signal has to be chosen before the box is opened.
        h.Choose(4, "PA2", "USART2_TX");
        h.Item(4)->EnterLabelAction(nullptr);
        return h.Item(4)->LabelDialog();
    }

private slots:
    // The rows for labelRule, which stands further down; QTest brings the two together by name.
    void labelRule_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters") << "Led_Red" << true;
        // One underscore followed by a small letter is allowed, unlike the two reserved forms
        // below.
        QTest::newRow("underscore first") << "_x1" << true;
        QTest::newRow("digit first") << "1abc" << false;
        QTest::newRow("dash") << "ab-cd" << false;
        QTest::newRow("blank") << "ab cd" << false;
        // A letter in the sense of Unicode is not enough: the label has to be plain ASCII.
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("引脚") << false;
        // It becomes a name in the generated code.
        QTest::newRow("keyword") << "int" << false;
        QTest::newRow("short keyword") << "do" << false;
        QTest::newRow("newer keyword") << "bool" << false;
        // Keywords are compared as whole words and with their case, as C does, so "door" and "Int"
        // are fine.
        QTest::newRow("keyword as a beginning") << "door" << true;
        QTest::newRow("keyword's other case") << "Int" << true;
        // C reserves names that begin with two underscores or with an underscore and a capital
        // letter. These rows cover both forms, the second also by way of a keyword.
        QTest::newRow("reserved, two underscores") << "__led" << false;
        QTest::newRow("reserved, underscore and capital") << "_Led" << false;
        QTest::newRow("reserved keyword") << "_Bool" << false;
        // Its defines "__PIN" and "__GPIO_PORT" are reserved names.
        QTest::newRow("underscore alone") << "_" << false;
        // The define becomes _9_PIN, with a single underscore before a digit, which is not
        // reserved; "_" alone would give __PIN.
        QTest::newRow("underscore and digit") << "_9" << true;
    }

    // Typed as the user goes: a keyword may still grow into a fine label, and is refused, saying
    // it is a keyword, only when the user finishes on it; the pin keeps the label it had.
    void aKeywordIsRefusedWhenFinished()
    {
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QTest::keyClicks(box->LabelEdit(), "do");
        // No message yet at "do", as more letters may follow.
        QVERIFY(messages.messages.isEmpty());
        QTest::keyClick(box->LabelEdit(), Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList({"\"do\" is a keyword of C and cannot be a label."}));
        QVERIFY(box->IsShown());
        QCOMPARE(box->LabelEdit()->text(), QString());
        // "d" on the way to "do" is a valid label by itself, so this also checks that no such
        // half-typed label is left behind after the refusal.
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QString());

        // The box was emptied by the refusal, so this starts afresh. It passes through "do" again
        // without a message: the count is still 1 at the end.
        QTest::keyClicks(box->LabelEdit(), "door");
        QTest::keyClick(box->LabelEdit(), Qt::Key_Return);
        QVERIFY(!box->IsShown());
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QStringLiteral("door"));
        QCOMPARE(messages.messages.size(), 1);
    }

    // "_" may still grow into a fine label: refused, with the rule it breaks, only when the user
    // finishes on it; the pin keeps the label it had.
    void anUnderscoreAloneIsRefusedWithItsRule()
    {
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QTest::keyClicks(box->LabelEdit(), "_");
        QVERIFY(messages.messages.isEmpty());
        QTest::keyClick(box->LabelEdit(), Qt::Key_Return);
        // Messages are compared word for word, so a change of their wording has to be made here
        // too.
        QCOMPARE(messages.texts(), QStringList({"\"_\" cannot be a label: it gives the name __PIN, and names beginning "
                                                "with two underscores or with an underscore and a capital letter are "
                                                "reserved to the compiler."}));
        QVERIFY(box->IsShown());
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QString());
    }

    // Typed beginnings of a reserved identifier can never become a fine label.
    void aReservedBeginningIsTakenAwayAtOnce()
    {
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QTest::keyClicks(box->LabelEdit(), "_Led");
        // "_" is kept, "_L" is a reserved beginning and loses its "L", and then "e" and "d" make
        // "_ed". That is valid and reaches the model without Return, and one message was shown,
        // not one for each key.
        QCOMPARE(box->LabelEdit()->text(), QStringLiteral("_ed"));
        QCOMPARE(messages.texts(), QStringList({LabelError}));
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QStringLiteral("_ed"));
    }

    // A blank or a dash typed inside a label goes alone, with the rule's message: the text after
    // it stays.
    void aCharacterTypedInsideGoesAlone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("blank") << " ";
        QTest::newRow("dash") << "-";
    }
    void aCharacterTypedInsideGoesAlone()
    {
        QFETCH(QString, typed);
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QTest::keyClicks(box->LabelEdit(), "LEDGREEN");
        // Position 3 is between LED and GREEN, so the wrong character has text on both sides.
        // Cutting the text off at that character would leave just LED.
        box->LabelEdit()->setCursorPosition(3);
        QTest::keyClicks(box->LabelEdit(), typed);
        QCOMPARE(box->LabelEdit()->text(), QStringLiteral("LEDGREEN"));
        QCOMPARE(messages.texts(), QStringList({LabelError}));
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QStringLiteral("LEDGREEN"));
    }

    // Two pins under one name would clash in the generated code: the message names the pin.
    void aLabelOfAnotherPinIsRefusedNamingIt()
    {
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        // PA1 gets the label first, with its function in use, so that there is something for PA2
        // to clash with.
        h.Choose(3, "PA1", "USART2_CK");
        h.Item(3)->EnterLabelAction(nullptr);
        QTest::keyClicks(h.Item(3)->LabelDialog()->LabelEdit(), "Led");
        QTest::keyClick(h.Item(3)->LabelDialog()->LabelEdit(), Qt::Key_Return);

        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QTest::keyClicks(box->LabelEdit(), "Led");
        QTest::keyClick(box->LabelEdit(), Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList({"The label Led is already used on pin PA1."}));
        QVERIFY(box->IsShown());
        // "L" and "Le" were free on the way to "Led", but after the refusal PA2 has neither of
        // them, and PA1 keeps its own label.
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QString());
        QCOMPARE(Fn(h.model, "PA1", "USART2_CK").UserLabel, QStringLiteral("Led"));

        // Growing it into another name is fine.
        QTest::keyClicks(box->LabelEdit(), "Led2");
        // "Led2" passes through "Led" while it is typed, and no second message comes. The refused
        // text must be gone from the box, or the label would now read LedLed2.
        QTest::keyClick(box->LabelEdit(), Qt::Key_Return);
        QVERIFY(!box->IsShown());
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QStringLiteral("Led2"));
        QCOMPARE(messages.messages.size(), 1);
    }

    void labelRule()
    {
        QFETCH(QString, label);
        // The rule is a static function, so it is checked here without a view or a box.
        QTEST(Enter_UserLabel_Dialog::IsValidLabel(label), "valid");
    }

    // Pasted text loses only the characters a label cannot hold, after one message.
    void pastedTextLosesWhatALabelCannotHold()
    {
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QCOMPARE(box->Caption(), QStringLiteral("USART2_TX  (PA2)"));
        QApplication::clipboard()->setText("ab-cd");
        // A paste comes as one change of the text: the dash goes, "abcd" is left and stored, and
        // the user sees a single message.
        box->LabelEdit()->paste();
        QCOMPARE(box->LabelEdit()->text(), QStringLiteral("abcd"));
        QCOMPARE(messages.texts(), QStringList({LabelError}));
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QStringLiteral("abcd"));
        QCOMPARE(h.ConfigedText(4), QStringLiteral("abcd"));
        // A label typed in the box is also announced to the listeners, as an entry named UserLabel
        // with the update flag set. A label that comes from the GPIO page is not sent on, as the
        // last test shows.
        QCOMPARE(h.sent.last().sendIPName, QStringLiteral("UserLabel"));
        QVERIFY(h.sent.last().updateControlFlag);
    }

    void aDigitFirstIsRefused()
    {
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QTest::keyClicks(box->LabelEdit(), "1");
        // With the digit gone the box is empty, which means no label, so the pin goes on showing
        // its function's name.
        QCOMPARE(box->LabelEdit()->text(), QString());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QString());
        QCOMPARE(h.ConfigedText(4), QStringLiteral("USART2_TX"));
    }

    void sixteenCharactersAtMostAndClearingRemovesTheLabel()
    {
        RecordingMessageService messages;
        ChipViewHarness h(Lqfp());
        QLineEdit *edit = OpenBoxOnPa2(h)->LabelEdit();
        // These are 17 characters. The last one, "q", is dropped without a message, since nothing
        // is wrong with the text but its length.
        QTest::keyClicks(edit, "abcdefghijklmnopq");
        QCOMPARE(edit->text(), QStringLiteral("abcdefghijklmnop"));
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QStringLiteral("abcdefghijklmnop"));
        QVERIFY(h.SearchWords().contains("abcdefghijklmnop"));
        edit->selectAll();
        // An empty text is a valid entry: it removes the label, and the pin shows its function's
        // name again.
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QString());
        QCOMPARE(h.ConfigedText(4), QStringLiteral("USART2_TX"));
        QVERIFY(messages.messages.isEmpty());
    }

    void theLabelReachesEveryFunctionInUse()
    {
        ChipViewHarness h(Lqfp());
        h.Choose(2, "PA0", "ADC1_IN0");
        // The two functions can be in use on PA0 at the same time, so choosing the second does not
        // free the first. The caption names the first.
        h.Choose(2, "PA0", "OPA1_VINP");
        h.Item(2)->EnterLabelAction(nullptr);
        QCOMPARE(h.Item(2)->LabelDialog()->Caption(), QStringLiteral("ADC1_IN0  (PA0)"));
        QTest::keyClicks(h.Item(2)->LabelDialog()->LabelEdit(), "Sense");
        QCOMPARE(Fn(h.model, "PA0", "ADC1_IN0").UserLabel, QStringLiteral("Sense"));
        QCOMPARE(Fn(h.model, "PA0", "OPA1_VINP").UserLabel, QStringLiteral("Sense"));
        // TMR2_CH1 is on the same pin but free, so it gets no label.
        QCOMPARE(Fn(h.model, "PA0", "TMR2_CH1").UserLabel, QString());
        QCOMPARE(h.ConfigedText(2), QStringLiteral("Sense"));

        // Freed functions lose their label.
        h.Choose(2, "PA0", "Reset_State");
        QCOMPARE(Fn(h.model, "PA0", "ADC1_IN0").UserLabel, QString());
        QVERIFY(!h.SearchWords().contains("Sense"));
    }

    void theBoxClosesOnlyWithAValidText()
    {
        ChipViewHarness h(Lqfp());
        Enter_UserLabel_Dialog *box = OpenBoxOnPa2(h);
        QVERIFY(box->IsShown());
        // ClearPinHighlights is a request to close the box. "9x" begins with a digit, so the box
        // stays open; "x9" is valid and lets it close.
        box->LabelEdit()->setText("9x");
        h.view->ClearPinHighlights();
        QVERIFY(box->IsShown());
        box->LabelEdit()->setText("x9");
        h.view->ClearPinHighlights();
        QVERIFY(!box->IsShown());
        // The widget itself has to be off the screen too, besides IsShown answering false.
        QVERIFY(!box->isVisible());
    }

    void onTwoRecordsOnlyTheFirstInUseGetsIt()
    {
        // PB3 and PC3 are two records of pin 1, and below each gets a function in use. PB3 comes
        // first in the model, so its TMR2_CH2 takes the label, although it is the second function
        // of that record.
        DevicePinInfo model = Custom({Pin(1, "PB3", {"SPI1_SCK", "TMR2_CH2"}), Pin(1, "PC3", {"I2S1_CK"}),
                                      Pin(2, "PA4", {"GPIO_Output"})});
        model.Package = "TSSOP";
        model.PinNums = 2;
        model.yPinNum = 1;
        Fn(model, "PC3", "I2S1_CK").State = 2;
        Fn(model, "PB3", "TMR2_CH2").State = 2;
        ChipViewHarness h(model);
        h.Item(1)->EnterLabelAction(nullptr);
        QTest::keyClicks(h.Item(1)->LabelDialog()->LabelEdit(), "Clk");
        QCOMPARE(Fn(h.model, "PB3", "TMR2_CH2").UserLabel, QStringLiteral("Clk"));
        QCOMPARE(Fn(h.model, "PC3", "I2S1_CK").UserLabel, QString());
    }

    void aLabelFromTheGpioPageGoesToThePin()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReciveIPPinSignals({}, Signals({"USART1_TX"}), true, "USART1");
        h.Choose(7, "PA9", "GPIO_Output"); // frees the TX; the pin's GPIO function is in use
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
        // Empties the log of what the steps above sent, so that the check at the end sees the
        // label change alone.
        h.sent.clear();
        // A query goes before the label so that there is blinking to end: nothing may blink once
        // the label is set.
        h.view->ReceiveGPIOQuerySignals(QString(), "PA2");
        // The second argument matches no function of the pin and the label still arrives: it goes
        // by the pin and by what is in use there.
        h.view->ReceiveGPIOSignalsUserLabelChange("PA2", "whatever the row shows", "DbgTx");
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").UserLabel, QStringLiteral("DbgTx"));
        QCOMPARE(Fn(h.model, "PA2", "GPIO_Output").UserLabel, QString()); // free
        QCOMPARE(h.ConfigedText(4), QStringLiteral("DbgTx"));
        QVERIFY(h.SearchWords().contains("DbgTx"));
        QVERIFY(h.sent.isEmpty());
        QVERIFY(h.Blinking().isEmpty());
    }
};

// A static QString member is not a constant expression, so it needs this definition outside the
// class.
const QString TestPinUserLabel::LabelError =
    QStringLiteral("Label must be letters/numbers/underscores, and start with a letter or an underscore.");

FORGE_TEST_CLASS(TestPinUserLabel)
#include "tst_PinUserLabel.moc"
