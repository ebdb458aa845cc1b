/*
 * Looks up pins in the chip view in three ways and checks the answer shown on the package. Text
 * from the search box and queries from the pages make pins blink, while a peripheral's name puts a
 * mark on its pins. The harness builds the view from a model and gives access to the blinking
 * pins, the marks and the words in the search list. Tests that change a state directly in the
 * model then call a method of the view, which brings its texts and words up to date.
 */
#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"
#include "widgets/CustomLineEdit1.h"
#include "widgets/WidgetStyles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

using namespace pinfixture;

// Finding pins by name, signal and label; queries from the pages; IP marks.
class TestPinSearch : public QObject
{
    Q_OBJECT

    static void Search(ChipViewHarness &h, const QString &text)
    {
        // Setting the text by program does not emit editingFinished, so the slot is called by hand
        // after it. The text has to be there first, since the slot reads it from the box.
        h.view->SearchBox()->lineEdit()->setText(text);
        h.view->QueryEditingFinished();
    }

private slots:
    // QTest runs searchByTheLineEdit once for each row added here, matching the two by the _data
    // ending.
    void searchByTheLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("pins");
        QTest::newRow("pin name in lower case") << "pa9" << QList<int>{7};
        // "A" is part of many pin names, but a single character is too little to search by.
        QTest::newRow("one character finds nothing") << "A" << QList<int>{};
        // PA1 is the whole name of pin 3, so PA11, which merely contains it, does not blink.
        QTest::newRow("exact hit only") << "PA1" << QList<int>{3};
        // No pin or function is called USART1 as a whole, so the pins having a function that
        // contains it blink.
        QTest::newRow("contained in several") << "usart1" << QList<int>{7, 8, 9, 10};
        QTest::newRow("signal name") << "i2c1_sda" << QList<int>{10};
        QTest::newRow("fixed pin name") << "vdd" << QList<int>{1};
        QTest::newRow("nothing") << "CAN1" << QList<int>{};
    }

    void searchByTheLineEdit()
    {
        QFETCH(QString, text);
        ChipViewHarness h(Lqfp());
        Search(h, text);
        // QTEST takes the expected value from the row's column "pins".
        QTEST(h.Blinking(), "pins");
    }

    void choosingFromTheListDoesNotUpperCase()
    {
        ChipViewHarness h(Lqfp());
        h.view->SearchBox()->lineEdit()->setText("pa9");
        // This path takes the text as it stands, so "pa9" finds nothing where QueryEditingFinished
        // would find pin 7. The text counts and not the index: the same 0 gives two different
        // results here.
        h.view->QueryActived(0);
        QVERIFY(h.Blinking().isEmpty());
        h.view->SearchBox()->lineEdit()->setText("PA9");
        h.view->QueryActived(0);
        QCOMPARE(h.Blinking(), QList<int>{7});
    }

    void aLabelIsFoundWhileItsFunctionIsInUse()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
        h.view->ReceiveGPIOSignalsUserLabelChange("PA2", QString(), "Console");
        // Labels are compared without regard to case: "console" finds "Console".
        Search(h, "console");
        QCOMPARE(h.Blinking(), QList<int>{4});
        // The state is changed in the model directly, so the display is refreshed before the next
        // search. The label is still stored on the function, but with state 0 it is no longer
        // found.
        Fn(h.model, "PA2", "USART2_TX").State = 0;
        h.view->RefreshPinDisplay();
        Search(h, "console");
        QVERIFY(h.Blinking().isEmpty());
    }

    void searchWordsAreSortedAndComplete()
    {
        ChipViewHarness h(Lqfp());
        const QStringList words = h.SearchWords();
        QStringList sorted = words;
        // QString's operator< compares character codes, so capitals come before small letters. The
        // words must come in that order, not in a dictionary's.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(words, sorted);
        QVERIFY(words.contains("PB11")); // inactive remap records too
        QVERIFY(words.contains("VDD"));
        // A QComboBox takes no more items than its maxCount, so the limit has to grow with the
        // words or the last ones would be left out.
        QCOMPARE(h.view->SearchBox()->maxCount(), words.size());
        QCOMPARE(h.view->SearchBox()->currentIndex(), -1);
        // Text in the box must outlast a choice made on a pin, and placing a signal adds no word
        // to the list.
        h.view->SearchBox()->lineEdit()->setText("PA1");
        h.Choose(4, "PA2", "USART2_TX");
        QCOMPARE(h.view->SearchBox()->currentText(), QStringLiteral("PA1"));
        QCOMPARE(h.SearchWords(), words);
    }

    // The list is refilled when its words change (a label comes into use), and only then: a choice
    // that changes no word leaves the box's items as they are.
    void theListFollowsTheWordsInUse()
    {
        ChipViewHarness h(Lqfp());
        int removals = 0;
        // A refill takes the old rows out of the model in one go, so each refill counts as one
        // removal.
        connect(h.view->SearchBox()->model(), &QAbstractItemModel::rowsRemoved, [&removals] { ++removals; });
        h.view->SearchBox()->lineEdit()->setText("con");
        h.Choose(4, "PA2", "USART2_TX");
        QCOMPARE(removals, 0);
        h.view->ReceiveGPIOSignalsUserLabelChange("PA2", QString(), "Console");
        QVERIFY(h.SearchWords().contains("Console"));
        QCOMPARE(removals, 1);
        // The user may be halfway through typing when the list is refilled, so the text must come
        // through unchanged.
        QCOMPARE(h.view->SearchBox()->currentText(), QStringLiteral("con"));
        QCOMPARE(h.view->SearchBox()->maxCount(), h.SearchWords().size());
        h.Choose(7, "PA9", "USART1_TX");
        QCOMPARE(removals, 1);
        Fn(h.model, "PA2", "USART2_TX").State = 0;
        // The state was set behind the view's back; this call makes it collect the words again.
        // The label of a free function is no word, so the list is refilled a second time.
        h.view->UpdatePinConfigInfoSlot({});
        QVERIFY(!h.SearchWords().contains("Console"));
        QCOMPARE(removals, 2);
    }

    // The search box takes its line edit without first being made editable the usual way: it must
    // still look, size and drop down as a box made editable and then given that line edit.
    void theSearchBoxLooksAsAnEditableBox()
    {
        ChipViewHarness h(Lqfp());
        QComboBox *box = h.view->SearchBox();
        QWidget referenceFrame;
        auto *reference = new QComboBox(&referenceFrame);
        reference->setFont(box->font());
        reference->setEditable(true);
        reference->setStyleSheet(WidgetStyles::SearchCombo());
        reference->addItems(h.SearchWords());
        auto *lineEdit = new CustomLineEdit1;
        lineEdit->setFont(reference->font());
        reference->setLineEdit(lineEdit);
        // Adding items to an empty QComboBox selects the first one and puts its text in the line
        // edit; -1 takes both back, to match the view's box.
        reference->setCurrentIndex(-1);
        (new QHBoxLayout(&referenceFrame))->addWidget(reference);

        QWidget frame;
        (new QHBoxLayout(&frame))->addWidget(box);
        // Showing the windows applies the style sheets and the layouts. Size hints and pictures
        // taken before that would not be the final ones.
        for (QWidget *window : {&referenceFrame, &frame}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        QCOMPARE(box->sizeHint(), reference->sizeHint());
        QCOMPARE(box->minimumSizeHint(), reference->minimumSizeHint());
        QCOMPARE(box->focusPolicy(), reference->focusPolicy());
        QCOMPARE(box->lineEdit()->font(), reference->lineEdit()->font());
        QCOMPARE(box->lineEdit()->text(), QString());
        // Focus colours or a cursor in just one of the two boxes would make the pictures differ.
        box->clearFocus(); // the window shown last has it
        QCOMPARE(box->grab().toImage(), reference->grab().toImage());

        // Opens the drop-down list and returns its delegate's class name with a picture. The list
        // has a window of its own, and grabbing that window takes in the frame too. The waits let
        // it be painted before the grab and be gone before the next one opens.
        auto popup = [](QComboBox *combo) {
            combo->showPopup();
            QAbstractItemView *list = combo->view();
            QTest::qWait(50);
            const QImage image = list->window()->grab().toImage();
            const QString delegate = QString::fromLatin1(list->itemDelegate()->metaObject()->className());
            combo->hidePopup();
            QTest::qWait(50);
            return qMakePair(delegate, image);
        };
        const auto shown = popup(box);
        const auto expected = popup(reference);
        QCOMPARE(shown.first, expected.first);
        QCOMPARE(shown.second, expected.second);
    }

    void queriesFromThePages()
    {
        ChipViewHarness h(Lqfp());
        // With no pin name the signal is looked for on the whole package. With one, as further
        // down, the signal must be on that very pin, and two empty strings end the blinking.
        h.view->ReceiveGPIOQuerySignals(QString(), "USART2_TX");
        QCOMPARE(h.Blinking(), QList<int>{4});
        h.view->ReceiveGPIOQuerySignals(QString(), "usart2_tx"); // not upper-cased on this path
        QVERIFY(h.Blinking().isEmpty());
        h.view->ReceiveGPIOQuerySignals("PB6", "I2C1_SCL");
        QCOMPARE(h.Blinking(), QList<int>{9});
        h.view->ReceiveGPIOQuerySignals(QString(), QString());
        QVERIFY(h.Blinking().isEmpty());
        h.view->ReceiveGPIOQuerySignals("PB6", "I2C1_SDA"); // not on that pin
        QVERIFY(h.Blinking().isEmpty());
    }

    void clickingTheConfiguredTextTellsTheGpioPage()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
        PinQGraphicsTextItemConfigedInfo *text = h.view->FindPinConfigedInfoItem(4);
        ChipViewHarness::Press(text, Qt::LeftButton);
        // A plain left click reports the signal with its pin number and puts the name in the
        // search box, but starts no blinking.
        QCOMPARE(h.currentSignals, (QList<QPair<QString, int>>{{"USART2_TX", 4}}));
        QCOMPARE(h.view->SearchBox()->currentText(), QStringLiteral("USART2_TX"));
        QVERIFY(h.Blinking().isEmpty());

        ChipViewHarness::Press(text, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(h.Blinking().isEmpty()); // counts as a plain click
        ChipViewHarness::Press(text, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(h.Blinking(), QList<int>{4});
        // Three left clicks made three reports, with or without modifiers. The right button and a
        // text that is empty add none, so the count stays at 3.
        QCOMPARE(h.currentSignals.size(), 3);

        ChipViewHarness::Press(text, Qt::RightButton);
        ChipViewHarness::Press(h.view->FindPinConfigedInfoItem(2), Qt::LeftButton); // empty text
        QCOMPARE(h.currentSignals.size(), 3);
    }

    void peripheralQueryMarksItsPins_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("USART1") << "USART1" << QList<int>{7, 8, 9, 10};
        QTest::newRow("I2C1") << "I2C1" << QList<int>{9, 10};
        QTest::newRow("TMR2 not TMR2x") << "TMR2" << QList<int>{2, 3, 4, 5};
        // Names of GPIO ports and blank names remove the marks of the earlier query and set none.
        QTest::newRow("GPIO clears") << "GPIOA" << QList<int>{};
        QTest::newRow("blank clears") << "  " << QList<int>{};
        QTest::newRow("active records only") << "SPI2" << QList<int>{11};
    }

    void peripheralQueryMarksItsPins()
    {
        QFETCH(QString, ip);
        QFETCH(QList<int>, marked);
        ChipViewHarness h(Lqfp());
        h.view->ReceiveQueryIPSignal("I2C1"); // an earlier query is replaced
        h.view->ReceiveQueryIPSignal(ip);
        QList<int> got;
        // The model has 12 pins. A mark is either the one filled circle or an empty text, so
        // anything else fails here.
        for (int n = 1; n <= 12; ++n) {
            if (h.Mark(n) == QString(QChar(0x25CF)))
                got << n;
            else
                QCOMPARE(h.Mark(n), QString());
        }
        QCOMPARE(got, marked);
        // The name is kept as it was given, even if it marked no pin: the blank row leaves two
        // blanks.
        QCOMPARE(h.view->LastQueryIPName(), ip);
        // first() needs a list that is not empty, so the colour is checked just where a pin is
        // marked.
        if (!marked.isEmpty())
            QCOMPARE(h.view->FindPinQueryMarkItem(marked.first())->defaultTextColor(), QColor(35, 184, 198));
    }

    void exintMarksWithoutTheUnderscore()
    {
        DevicePinInfo model = Custom({Pin(1, "PA0", {"EXINT0", "XMC_A0"}), Pin(2, "PA1", {"EXINT_LINE1", "IR_OUT"}),
                                      Pin(3, "PA2", {"GPIO_Output"}), Pin(4, "PA3", {"XMC_NE1"})});
        // The view is built from the model in the harness's constructor, so the package data must
        // be set before that.
        model.Package = "TSSOP";
        model.PinNums = 4;
        model.yPinNum = 2;
        ChipViewHarness h(model);
        // EXINT0 has no underscore after the name, and EXINT_LINE1 has one; both are to be marked.
        h.view->ReceiveQueryIPSignal("EXINT");
        QCOMPARE(QStringList({h.Mark(1), h.Mark(2), h.Mark(3), h.Mark(4)}), QStringList({"●", "●", "", ""}));
        h.view->ReceiveQueryIPSignal("XMC");
        QCOMPARE(QStringList({h.Mark(1), h.Mark(2), h.Mark(3), h.Mark(4)}), QStringList({"●", "", "", "●"}));
        // No function here contains IRTMR, yet IR_OUT on pin 2 belongs to it, so this name cannot
        // be found by comparing beginnings.
        h.view->ReceiveQueryIPSignal("IRTMR");
        QCOMPARE(QStringList({h.Mark(1), h.Mark(2), h.Mark(3), h.Mark(4)}), QStringList({"", "●", "", ""}));
    }
};

FORGE_TEST_CLASS(TestPinSearch)
#include "tst_PinSearch.moc"
