/*
 * Checks ProComboBox, a combo box whose entries are partly plain texts and partly modes with a
 * record in Items(). The boxes here start with one text entry that has no record, so record i
 * belongs to entry i + 1, and the tests for filling, selecting and availability rest on that
 * shift. Availability and marks are set by an entry's text, while IsItemAvailable asks by index.
 * The remaining tests send wheel and focus events straight to the box, and repeat a mark after the
 * entries have been changed through the plain QComboBox calls.
 */
#include "TestRegistry.h"

#include "pages/peripheral/ProComboBox.h"

#include <QApplication>
#include <QTest>

namespace {

// Both shown names get the same text, so the tests do not depend on which of them the box reads.
SubModeInfo mode(const QString &name, const QString &shown)
{
    SubModeInfo m;
    m.Name = name;
    m.DisplayUserName = shown;
    m.UserName = shown;
    return m;
}

// "Disable", then three modes; the middle one shares its text with the last.
void fill(ProComboBox &box)
{
    box.AddEntries("Disable", {mode("Asynchronous", "Asynchronous"), mode("Sync", "Synchronous"),
                               mode("SyncAlt", "Synchronous")});
}

// Delivers the focus event directly, so the box reacts without its window being active or real
// focus moving. sendEvent() returns after the event is handled and does not take ownership, which
// is why the event can live on the stack.
void sendFocus(QWidget *w, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &event);
}

// Used as prefixes of the style sheet: they stop at the opening brace of the drop-down rule, so
// what follows is free to differ. Focus shows as a 2px instead of a 1px border and a slightly
// lighter text colour.
const char *const BaseFrame = "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);"
                              "color:black;border-radius:6px;padding:1px 2px;}QComboBox::drop-down{";
const char *const FocusFrame = "QComboBox{border-style: outset; border-width: 2px; border-color: rgb(0, 176, 240);"
                               "color:rgb(51,51,51);border-radius:6px;padding:1px 2px;}QComboBox::drop-down{";

} // namespace

class TestProComboBox : public QObject
{
    Q_OBJECT
private slots:
    void entriesFollowTheModeItems()
    {
        ProComboBox box;
        box.AddEntries("Disable", {mode("Asynchronous", "Asynchronous"), mode("Sync", "Synchronous"),
                                   mode("SyncAlt", "Synchronous"), mode("Bare", QString())});
        QCOMPARE(box.count(), 5);
        QCOMPARE(box.Items().size(), 4);
        QCOMPARE(box.itemText(0), QString("Disable"));
        for (int i = 0; i < box.Items().size(); ++i)
            QCOMPARE(box.itemText(i + 1), box.Items().at(i).text);
        // A mode without a shown name shows its Name.
        QCOMPARE(box.itemText(4), QString("Bare"));
        QVERIFY(box.Items().at(0).Available);
    }

    void singleEntriesMatchTheOneGoFill()
    {
        const QList<SubModeInfo> modes{mode("Asynchronous", "Asynchronous"), mode("Bare", QString())};
        ProComboBox oneGo;
        oneGo.AddEntries("Disable", modes);
        ProComboBox single;
        single.AddTextItem("Disable");
        for (const SubModeInfo &m : modes)
            single.AddModeItem(m);
        QCOMPARE(single.count(), oneGo.count());
        QCOMPARE(single.Items().size(), 2);
        for (int i = 0; i < single.count(); ++i)
            QCOMPARE(single.itemText(i), oneGo.itemText(i));
        // A text entry carries no mode item: entry 1 is still the first mode.
        QCOMPARE(single.GetItemNameByText("Asynchronous"), QString("Asynchronous"));
        QVERIFY(single.IsItemAvailable(0));
        // "Bare" is record 1, so with the text entry in front it must select entry 1 + 1 = 2.
        single.SelectItemByName("Bare");
        QCOMPARE(single.currentIndex(), 2);
    }

    void itemAvailability_data()
    {
        QTest::addColumn<QString>("unavailableText");
        QTest::addColumn<QList<bool>>("expected"); // combo indexes -1 .. 5

        // The box has entries 0 to 3; the first value stands for -1 (no selection) and the last
        // two for indexes past the end, which count as available. In the next row the third value
        // is false: position 2 is index 1, "Asynchronous".
        QTest::newRow("all available") << QString() << QList<bool>{true, true, true, true, true, true, true};
        QTest::newRow("first mode taken")
            << QString("Asynchronous") << QList<bool>{true, true, false, true, true, true, true};
        // Every record with the text, not only the first.
        QTest::newRow("shared text taken")
            << QString("Synchronous") << QList<bool>{true, true, true, false, false, true, true};
        // "Disable" has no mode record, so making it unavailable changes nothing.
        QTest::newRow("empty choice text") << QString("Disable") << QList<bool>{true, true, true, true, true, true, true};
    }
    void itemAvailability()
    {
        QFETCH(QString, unavailableText);
        QFETCH(QList<bool>, expected);
        ProComboBox box;
        fill(box);
        if (!unavailableText.isEmpty())
            box.SetItemAvailable(unavailableText, false);
        // The list starts at index -1, hence the + 1; the message names the index that failed.
        for (int index = -1; index <= 5; ++index)
            QVERIFY2(box.IsItemAvailable(index) == expected.at(index + 1), qPrintable(QString::number(index)));
    }

    void availabilityComesBack()
    {
        ProComboBox box;
        fill(box);
        box.SetItemAvailable("Asynchronous", false);
        QVERIFY(!box.IsItemAvailable(1));
        box.SetItemAvailable("Asynchronous", true);
        QVERIFY(box.IsItemAvailable(1));
    }

    void wheelNeverChangesTheChoice()
    {
        QWidget page;
        // The page owns the box and deletes it, so there is no delete here.
        auto *box = new ProComboBox(&page);
        fill(*box);
        // Entry 2 of 0 to 3 has a neighbour on both sides, so a wheel step up or down would show
        // as a changed index.
        box->setCurrentIndex(2);
        page.show();
        sendFocus(box, QEvent::FocusIn);
        for (int delta : {120, -120}) {
            QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // The event starts accepted, so the unaccepted state read below comes from its
            // delivery. Qt passes an ignored wheel event on to the parent, which lets a
            // surrounding page scroll; the plain page here ignores it as well.
            wheel.accept();
            QApplication::sendEvent(box, &wheel);
            QVERIFY(!wheel.isAccepted());
            QCOMPARE(box->currentIndex(), 2);
        }
    }

    void focusLooks()
    {
        ProComboBox box;
        QVERIFY(box.styleSheet().startsWith(BaseFrame));
        sendFocus(&box, QEvent::FocusIn);
        QVERIFY(box.styleSheet().startsWith(FocusFrame));
        QVERIFY(box.styleSheet().contains("QToolTip{"));
        // The focused sheet must carry the tooltip rule but none for the popup list.
        QVERIFY(!box.styleSheet().contains("QAbstractItemView{"));
        QVERIFY(box.styleSheet().contains("image:url(:/image/downArrow4.png)"));
        sendFocus(&box, QEvent::FocusOut);
        QVERIFY(box.styleSheet().startsWith(BaseFrame));
        QVERIFY(box.styleSheet().contains("QToolTip{"));
        QCOMPARE(box.maxVisibleItems(), 15);
    }

    // A mark the entry already shows is not set again; the entry must still end up with the
    // mark's looks whatever changed the entries in between.
    void repeatedMarkKeepsTheLooks_data()
    {
        // These words select the branch in the test below; "nothing" matches none of them, so
        // there the mark is simply repeated.
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("entries made again") << "refill";
        QTest::newRow("a look taken off") << "unset";
        QTest::newRow("an entry put before") << "insert";
        QTest::newRow("an entry taken out before") << "remove";
        QTest::newRow("text changed and back") << "retext";
        QTest::newRow("other mark between") << "other";
    }
    void repeatedMarkKeepsTheLooks()
    {
        QFETCH(QString, change);
        ProComboBox box;
        fill(box);
        // "Synchronous" is marked as the bystander compared at the end; marking "Asynchronous"
        // here is what makes the later mark a repeated one.
        box.MarkItemNormal("Synchronous");
        box.MarkItemNormal("Asynchronous");
        if (change == "refill") {
            // Entries and mode records are emptied separately, since records left behind would no
            // longer line up with the new entries.
            box.clear();
            box.Items().clear();
            fill(box);
        } else if (change == "unset") {
            // An invalid QVariant takes the background off directly in the model, without a call
            // to one of the box's mark methods.
            box.setItemData(box.findText("Asynchronous"), QVariant(), Qt::BackgroundRole);
        } else if (change == "insert") {
            box.insertItem(1, "Extra");
        } else if (change == "remove") {
            // The entry moves from 1 to 2, is marked there and returns to 1. A mark remembered by
            // row would then point at "Synchronous".
            box.insertItem(1, "Extra");
            box.MarkItemNormal("Asynchronous");
            box.removeItem(1);
        } else if (change == "retext") {
            // Marks go by text, so the entry has to be marked under its new name; it then gets the
            // old name back but loses its font, which the last mark must restore.
            box.setItemText(box.findText("Asynchronous"), "Renamed");
            box.MarkItemNormal("Renamed");
            box.setItemText(box.findText("Renamed"), "Asynchronous");
            box.setItemData(box.findText("Asynchronous"), QVariant(), Qt::FontRole);
        } else if (change == "other") {
            box.MarkItemConditionFalse("Asynchronous");
        }
        box.MarkItemNormal("Asynchronous");

        // The looks of a box marked once, and the marked entry's, role by role.
        ProComboBox once;
        fill(once);
        once.MarkItemNormal("Asynchronous");
        // itemData() returns the roles with their values, the text included, so a look that is
        // missing or left over from another mark fails the comparison.
        const QMap<int, QVariant> expected = once.model()->itemData(once.model()->index(1, 0));
        // The entry is looked up by text because "insert" leaves it at 2, while in the other cases
        // it is at 1.
        const int entry = box.findText("Asynchronous");
        QCOMPARE(box.model()->itemData(box.model()->index(entry, 0)), expected);
        QVERIFY(box.IsItemAvailable(entry));
        // The other entries keep what they showed: the marked one only, the new one nothing.
        if (change != "refill") {
            // The first mark on "Synchronous" must have survived, so its background equals the
            // reference's. A refill is left out because its entries are new and were not marked.
            const int other = box.findText("Synchronous");
            QCOMPARE(box.model()->itemData(box.model()->index(other, 0)).value(Qt::BackgroundRole),
                     expected.value(Qt::BackgroundRole));
        }
        // "Extra" now stands at row 1, where the marked entry used to be; the looks must move with
        // the entry and not stay with the row.
        if (change == "insert")
            QVERIFY(!box.model()->itemData(box.model()->index(1, 0)).contains(Qt::BackgroundRole));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below, where the full
// class is already known.
FORGE_TEST_CLASS(TestProComboBox)
#include "tst_ProComboBox.moc"
