/*
 * Drives the combo box, check box and caption of a mode option directly, without a peripheral page
 * or a chip database. Small builders make modes and signals, and Selector joins a caption and a
 * box under one parent with four known entries. The tests then grant and cancel semaphores or mark
 * entries, and read back the enabled state, tooltips, colours and the list of received semaphores.
 * Entry positions matter throughout: 0 is Disable, 1 Async, 2 Sync and 3 Bare.
 */
#include "TestRegistry.h"

#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/ProLabel.h"

#include <QTest>

#include <functional>

namespace {

// A user name also yields a second-language name with "-CH" added, so "Synchronous" can be looked
// up as "Synchronous-CH" too. An empty user name leaves both empty, which is how the Bare entry
// comes to be shown by its Name.
SubModeInfo Mode(const QString &name, const QString &userName, const QStringList &semaphores = {},
                 const QList<ModeSignal> &modeSignals = {})
{
    SubModeInfo mode;
    mode.Name = name;
    mode.DisplayUserName = userName;
    mode.UserName = userName;
    mode.UserNameCH = userName.isEmpty() ? QString() : userName + "-CH";
    mode.Semaphores = semaphores;
    mode.SignalList = modeSignals;
    return mode;
}

// The two flags are the same for every signal; the tests vary only the name and the IO mode.
ModeSignal Signal(const QString &name, const QString &ioMode)
{
    return {true, name, ioMode, false};
}

// A caption and its box, conditioned on the semaphore CLK. Construction does not evaluate that
// condition: the box starts enabled, and it takes UpdateEnableState or a change of semaphores to
// apply it.
struct Selector {
    Selector()
        : label(new ProLabel("Mode", "Mode", "needs a clock", "CLK", &page)),
          box(new ProComboBox(label, "Mode", "Mode", {"needs a clock", "needs a clock", "", "CLK", true},
                              {"choose one", "choose one", ""}, {"GROUP_SEM"}, &page))
    {
        // U_TX appears in two modes with different IO modes, so a lookup that ignored the current
        // entry would be noticed.
        box->AddEntries("Disable",
                        {Mode("Async", "Asynchronous", {"DMA_ON"}, {Signal("U_TX", "MuxOutputPushPull")}),
                         Mode("Sync", "Synchronous", {"DMA_ON", "CLK_OUT"},
                              {Signal("U_TX", "MuxOutputOpenDrain"), Signal("U_CK", "MuxOutputPushPull")}),
                         Mode("Bare", QString())});
    }
    // Members are built in the order declared: page must come first as the parent of the other
    // two, and label before box, whose constructor takes it. The page deletes both as its
    // children.
    QWidget page;
    ProLabel *label;
    ProComboBox *box;
};

} // namespace

// The mode option widgets of a peripheral page: lookups, item marks and the semaphores they keep.
class TestModeOptions : public QObject
{
    Q_OBJECT
private slots:
    // A caption made after the box's state changed shows what one made with the box shows.
    void captionMadeLaterTakesTheBoxsState()
    {
        Selector withCaption;
        QWidget page;
        auto *box = new ProComboBox(nullptr, "Mode", "Mode", {"needs a clock", "needs a clock", "", "CLK", true},
                                    {"choose one", "choose one", ""}, {"GROUP_SEM"}, &page);
        // Gives the box without a caption and the real caption the same starting state, so the
        // steps below compare like with like.
        box->SetLabelState(true, "needs a clock\n");
        withCaption.label->setToolTip("needs a clock\n");
        // Applies one change to both boxes, then compares the state the box remembers for a
        // missing caption with that of a real one.
        const auto step = [&](const std::function<void(ProComboBox *)> &change) {
            change(withCaption.box);
            change(box);
            QCOMPARE(box->LabelEnabled(), withCaption.label->isEnabled());
            QCOMPARE(box->LabelToolTip(), withCaption.label->toolTip());
        };
        // No clock: the box and its caption are disabled with the diagnostic.
        step([](ProComboBox *b) { b->UpdateEnableState(); });
        // The step only shows that the two agree; these checks show that the state they agree on
        // is the right one.
        QVERIFY(!withCaption.label->isEnabled());
        QCOMPARE(withCaption.label->toolTip(), QString("needs a clock\n"));
        step([](ProComboBox *b) { b->EnableSemaphore({"CLK"}); });
        QVERIFY(withCaption.label->isEnabled());
        step([](ProComboBox *b) { b->CancelSemaphore({"CLK"}); });
        QVERIFY(!withCaption.label->isEnabled());

        // A new label is enabled by default, so finding it disabled after SetLabel shows that the
        // box passed on its remembered state.
        auto *late = new ProLabel("Mode", "Mode", "needs a clock", "CLK", &page);
        box->SetLabel(late);
        QCOMPARE(box->Label(), late);
        QVERIFY(!late->isEnabled());
        QCOMPARE(late->toolTip(), QString("needs a clock\n"));
        // Once made, the caption follows the box at once.
        withCaption.box->EnableSemaphore({"CLK"});
        box->EnableSemaphore({"CLK"});
        QCOMPARE(late->isEnabled(), withCaption.label->isEnabled());
        QCOMPARE(late->toolTip(), withCaption.label->toolTip());
        QVERIFY(late->isEnabled());
    }

    void itemsAreFoundByTheirUserNames()
    {
        Selector s;
        QCOMPARE(s.box->itemText(3), QString("Bare"));   // no user name: its Name is shown
        QCOMPARE(s.box->GetItemNameByText("Synchronous"), QString("Sync"));
        QCOMPARE(s.box->GetItemNameByText("Synchronous-CH"), QString("Sync"));
        // The entry is shown as "Bare", but that is its Name. Lookups go by user name, so neither
        // this nor "Sync" finds anything.
        QVERIFY(s.box->GetItemNameByText("Bare").isEmpty());
        QVERIFY(s.box->GetItemNameByText("Sync").isEmpty());
        QCOMPARE(s.box->GetItemSignalsByText("Synchronous").size(), 2);
        QVERIFY(s.box->GetItemSignalsByText("Disable").isEmpty());
    }

    void selectByName()
    {
        Selector s;
        s.box->SelectItemByName("Sync");
        QCOMPARE(s.box->currentIndex(), 2);
        // An unknown name leaves the selection alone, while an empty one goes back to entry 0.
        s.box->SelectItemByName("Nonsense");
        QCOMPARE(s.box->currentIndex(), 2);
        s.box->SelectItemByName(QString());
        QCOMPARE(s.box->currentIndex(), 0);
    }

    void ioModeOfTheCurrentItem()
    {
        Selector s;
        QVERIFY(s.box->SignalIOMode("U_TX").isEmpty());
        s.box->setCurrentIndex(2);
        // Entry 1 has U_TX as push-pull and entry 2 as open drain, so this answer can only come
        // from the current entry.
        QCOMPARE(s.box->SignalIOMode("U_TX"), QString("MuxOutputOpenDrain"));
        QVERIFY(s.box->SignalIOMode("U_RX").isEmpty());
    }

    void lastUsableItemMarkedDisablesTheSelector()
    {
        // The three modes are made unusable one at a time. Disable does not count as usable, so
        // the box and its caption are disabled with the third mark, although entry 0 is still
        // there.
        Selector s;
        s.box->setCurrentIndex(1);
        s.box->MarkItemConflict("Asynchronous", nullptr);
        QCOMPARE(s.box->currentIndex(), 0);   // an unusable current item falls back
        QVERIFY(s.box->isEnabled());
        QCOMPARE(s.box->itemData(1, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 127));
        s.box->MarkItemConditionFalse("Synchronous");
        // The tooltip is the mode's diagnostic text with a line end added. The modes built here
        // have no such text, so only the line end remains.
        QCOMPARE(s.box->itemData(2, Qt::ToolTipRole).toString(), QString("\n"));
        s.box->MarkItemSignalsNotFound("Bare", nullptr);
        QVERIFY(!s.box->isEnabled());
        QVERIFY(!s.label->isEnabled());
        QCOMPARE(s.box->toolTip(), QString("needs a clock\n"));
        QVERIFY(s.box->styleSheet().contains("icon_down_gray.png"));

        // One usable mode is enough to enable the box again and restore its normal tooltip; the
        // mark on entry 1 stays.
        s.box->MarkItemNormal("Synchronous");
        QVERIFY(s.box->isEnabled() && s.label->isEnabled());
        QCOMPARE(s.box->toolTip(), QString("choose one"));
        QVERIFY(s.box->IsItemAvailable(2));
        QVERIFY(!s.box->IsItemAvailable(1));
        QCOMPARE(s.box->itemData(2, Qt::ForegroundRole).value<QBrush>().color(), QColor("black"));
        // A text that names no entry changes no item.
        s.box->MarkItemConflict("Nothing", nullptr);
        QVERIFY(s.box->IsItemAvailable(2));
    }

    void grantsAreCountedAndOwnOnesIgnored()
    {
        Selector s;
        // DMA_ON comes from the box's own modes and GROUP_SEM from the box itself, so neither is
        // kept. TIMER_ON is granted twice and kept twice.
        s.box->EnableSemaphore({"TIMER_ON", "TIMER_ON", "DMA_ON", "GROUP_SEM"});
        QCOMPARE(s.box->ReceivedSemaphores, (QStringList{"TIMER_ON", "TIMER_ON"}));
        // A cancel takes back one grant and not every one of that name; cancelling a name that was
        // not granted changes nothing.
        s.box->CancelSemaphore({"TIMER_ON"});
        QCOMPARE(s.box->ReceivedSemaphores, QStringList{"TIMER_ON"});
        s.box->CancelSemaphore({"NEVER_GRANTED"});
        QCOMPARE(s.box->ReceivedSemaphores, QStringList{"TIMER_ON"});
        s.box->ClearReceivedSemaphores();
        QVERIFY(s.box->ReceivedSemaphores.isEmpty());
    }

    void checkBoxKeepsGrantsOnlyUnderACondition()
    {
        QWidget page;
        auto *plain = new ProCheckBox("Break", "Break", {}, {}, {"BRK_ON"}, &page);
        // This check box has no condition, so there is nothing for a grant to fulfil and neither
        // call stores it.
        plain->EnableSemaphore({"TIMER_ON"});
        plain->EnableSingleSemaphore("TIMER_ON");
        QVERIFY(plain->ReceivedSemaphores.isEmpty());

        auto *conditioned =
            new ProCheckBox("Sync", "Sync", {"", "", "", "TIMER_ON", true}, {"a note<br>two lines", "", ""},
                            {"SYNC_ON"}, &page);
        // The list adds one TIMER_ON and drops SYNC_ON, the box's own semaphore. The single grant
        // makes it two, and the single cancel below leaves one.
        conditioned->EnableSemaphore({"TIMER_ON", "SYNC_ON"});
        conditioned->EnableSingleSemaphore("TIMER_ON");
        QCOMPARE(conditioned->ReceivedSemaphores, (QStringList{"TIMER_ON", "TIMER_ON"}));
        conditioned->CancelSingleSemaphore("TIMER_ON");
        QCOMPARE(conditioned->ReceivedSemaphores, QStringList{"TIMER_ON"});
        // Each <br> in the note becomes a line break in the tooltip.
        QCOMPARE(conditioned->toolTip(), QString("a note\ntwo lines"));
    }

    void checkBoxGivesItsIOModeOnlyWhenChecked()
    {
        QWidget page;
        auto *box = new ProCheckBox("CLKOUT", "Clock Output", {}, {}, {}, &page);
        box->SetModeSignalList({Signal("CRM_CLKOUT", "MuxOutputPushPull")});
        // The signal is assigned already, but an unchecked box reports no IO mode for it.
        QVERIFY(box->SignalIOMode("CRM_CLKOUT").isEmpty());
        box->setChecked(true);
        QCOMPARE(box->SignalIOMode("CRM_CLKOUT"), QString("MuxOutputPushPull"));
    }

    void looksOfACheckBox()
    {
        QWidget page;
        auto *box = new ProCheckBox("Sync", "Sync", {"no timer<br>yet", "", "", "TIMER_ON", true}, {}, {}, &page);
        QVERIFY(box->styleSheet().startsWith("QCheckBox::indicator:enabled:checked"));
        // Disables the box and shows the diagnostic with its <br> turned into a line break and a
        // line end added.
        box->ShowConditionFalse();
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toolTip(), QString("no timer\nyet\n"));
        QVERIFY(box->styleSheet().contains("color:gray;"));
        box->ShowConflict(nullptr);
        QVERIFY(box->styleSheet().contains("rgb(255, 0, 127)"));
        // Called straight after a conflict, this has to undo both earlier looks: the box is
        // enabled again and its text is black on white.
        box->ShowNormal();
        QVERIFY(box->isEnabled());
        QVERIFY(box->styleSheet().contains("QCheckBox {background-color: rgb(255, 255, 255); color:black;}"));
    }
};

FORGE_TEST_CLASS(TestModeOptions)
#include "tst_ModeOptions.moc"
