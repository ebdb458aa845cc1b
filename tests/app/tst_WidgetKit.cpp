/*
 * Checks the look, input handling, size hints and Tab order of the program's own combo boxes, line
 * edits, list view, menus and busy note by driving real Qt widgets. Rows of test data name a
 * widget kind, makeWidget builds it under a parent, and helpers send it synthetic focus, menu,
 * wheel or mouse events. Results are read from style sheets, palettes, signal spies, item models
 * and positions recorded by a parent page. Several tests need a shown window and a running event
 * loop, because layouts, pop-ups and modal dialogs do their work there. The order of steps inside
 * a test often matters, above all where a combo's list must not exist yet.
 */
#include "TabOrder.h"
#include "TestRegistry.h"

#include "pages/peripheral/ProComboBox.h"
#include "pages/system/DMASettingWidget.h"
#include "widgets/BusyDialog.h"
#include "widgets/ComboBoxForGPIOPinName.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomComboBox2.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomLineEdit1.h"
#include "widgets/CustomListView.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/FocusChain.h"
#include "widgets/MeasuredComboBox.h"
#include "widgets/WidgetStyles.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// Records the presses that reach it.
class PressRecorder : public QWidget
{
public:
    // Positions in this widget's own coordinates, in order of arrival, so a press handed on by a
    // child can be checked for the right place as well as for having come at all.
    QList<QPoint> presses;

protected:
    // The base handler, which would ignore the event, is not called: the press stays accepted and
    // travels no further up.
    void mousePressEvent(QMouseEvent *event) override { presses << event->pos(); }
};

// Builds the widget a data row names. The parent owns the result, so tests never delete it. An
// unknown name gives null, which the callers that cast and use the result at once do not check: a
// new kind in a data table needs a branch here too.
QWidget *makeWidget(const QString &kind, QWidget *parent)
{
    if (kind == "CustomComboBox1")
        return new CustomComboBox1(parent);
    if (kind == "CustomComboBox2")
        return new CustomComboBox2(parent);
    if (kind == "CustomComboBox")
        return new CustomComboBox(parent);
    if (kind == "ComboBoxForGPIOPinName")
        return new ComboBoxForGPIOPinName(parent);
    if (kind == "ProComboBox")
        return new ProComboBox(parent);
    if (kind == "CustomLineEdit")
        return new CustomLineEdit(parent);
    return nullptr;
}

// Delivers the focus event straight to the widget, and its handlers have run when this returns.
// The application's real focus does not move, so the tests do not depend on the window system
// making a window active.
void sendFocus(QWidget *w, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &event);
}

// Opens the widget's context menu and returns the entries it showed ("-" for a separator)
// together with the enabled state of each.
QStringList contextMenuEntries(QWidget *widget, QList<bool> *enabled = nullptr)
{
    QStringList entries;
    // The menu is expected to run its own event loop inside the sendEvent below, so code after
    // that call could not reach it while it is open. This timer is set beforehand and fires within
    // that loop. With no pop-up up it returns early and the list stays empty.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Separators go into the entries but not into the enabled list, so the two do not share
        // indexes: a line edit's menu gives nine entries and seven flags.
        for (QAction *a : menu->actions()) {
            entries << (a->isSeparator() ? QString("-") : a->text());
            if (enabled && !a->isSeparator())
                enabled->append(a->isEnabled());
        }
        // Closing the menu ends its loop and lets the blocked sendEvent return; without it the
        // test would hang.
        menu->close();
    });
    // A scroll area takes mouse menus through its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    // The local and the global position must mean the same point of the widget that gets the
    // event, so both are worked out after a scroll area has been swapped for its viewport.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    return entries;
}

// Shows which translation context asked for a text.
class ContextNamingTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded calls itself empty. This one makes its texts up, so it has
    // to say that it is not.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The two-argument arg() fills both places in one pass, so a percent sign in the context
        // could not be taken for a place marker. A text asked for by CustomLineEdit comes back
        // starting with "CustomLineEdit:".
        return QString("%1:%2").arg(context, source);
    }
};

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data fills a table. Widgets are made afresh inside each run, so rows share nothing but
// application-wide state such as the default locale, an installed translator or an open pop-up.
class TestWidgetKit : public QObject
{
    Q_OBJECT
private slots:
    // A message shown while the busy note waits to show (a check that fails at once) stays on
    // top and takes the input: the modal note over it left the user no way to answer it.
    void aBusyNoteNeverCoversAMessage()
    {
        QProgressDialog busy;
        PrepareBusyDialog(&busy, "Please Waiting...");
        // The request is made before the message box exists, so a look for messages at the time of
        // this call would find none; it has to be made when the note is about to show.
        ShowBusyDialogLater(&busy, 0);
        QMessageBox box(QMessageBox::Critical, "Error", "The check failed.");
        // Both start as true, the failing value, so a timer that never fired would fail the test
        // rather than pass it.
        bool shownAtOnce = true;
        bool shownLater = true;
        // Runs inside box.exec(), long after the zero wait has ended but well before the dialog's
        // own four seconds.
        QTimer::singleShot(100, &box, [&] { shownAtOnce = busy.isVisible(); });
        // A progress dialog shows itself four seconds after it is made.
        QTimer::singleShot(4500, &box, [&] {
            // 4500 ms lies past the four seconds, so this catches the dialog showing itself. The
            // state is read before the box is closed, because with the message gone the note may
            // show.
            shownLater = busy.isVisible();
            box.done(0);
        });
        // Blocks until the second timer calls done(0), which makes this test take about four and a
        // half seconds.
        box.exec();
        QVERIFY(!shownAtOnce);
        QVERIFY(!shownLater);
        // With no message up it shows.
        ShowBusyDialogLater(&busy, 0);
        // Waits with the event loop running, as the note is shown from there and not by the call
        // itself.
        QTRY_VERIFY(busy.isVisible());
    }
    // Qt Test calls this before every test and every data row. The C locale keeps texts and
    // numbers the same on machines with other regional settings.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Four kinds, each with and without focus, give eight rows. Both are needed because a box
    // could ignore the wheel only while it lacks the focus.
    void wheelNeverChangesTheChoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("focused");
        for (const char *kind : {"CustomComboBox1", "CustomComboBox2", "CustomComboBox", "ComboBoxForGPIOPinName"}) {
            QTest::addRow("%s unfocused", kind) << kind << false;
            QTest::addRow("%s focused", kind) << kind << true;
        }
    }
    void wheelNeverChangesTheChoice()
    {
        QFETCH(QString, kind);
        QFETCH(bool, focused);
        PressRecorder page;
        auto *combo = static_cast<QComboBox *>(makeWidget(kind, &page));
        combo->addItems({"A", "B", "C"});
        // The middle of three entries leaves room both ways. From the first or the last, a wheel
        // step in one direction would change nothing even in a box that does follow the wheel.
        combo->setCurrentIndex(1);
        page.show();
        if (focused)
            sendFocus(combo, QEvent::FocusIn);
        // 120 is one notch of an ordinary wheel, up when positive and down when negative. The
        // index is checked after each step, so a move up followed by a move down cannot cancel out
        // unseen.
        for (int delta : {120, -120}) {
            QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.accept();
            QApplication::sendEvent(combo, &wheel);
            QCOMPARE(combo->currentIndex(), 1);
        }
    }

    void leftPressAnnouncesClicked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        for (const char *kind : {"CustomComboBox1", "CustomComboBox2", "CustomComboBox", "CustomLineEdit"}) {
            QTest::addRow("%s left", kind) << kind << int(Qt::LeftButton) << 1;
            QTest::addRow("%s right", kind) << kind << int(Qt::RightButton) << 0;
            QTest::addRow("%s middle", kind) << kind << int(Qt::MiddleButton) << 0;
        }
    }
    void leftPressAnnouncesClicked()
    {
        QFETCH(QString, kind);
        QFETCH(int, button);
        QFETCH(int, clicks);
        PressRecorder page;
        page.resize(300, 100);
        QWidget *w = makeWidget(kind, &page);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->addItems({"A", "B"});
        page.show();
        // The signal is named as text because w is a plain QWidget here and the kinds do not share
        // a class that declares clicked(). A kind without the signal would leave the spy invalid
        // and its count at 0.
        QSignalSpy spy(w, SIGNAL(clicked()));
        QTest::mousePress(w, Qt::MouseButton(button), Qt::NoModifier, QPoint(4, 4));
        // A left press can open a combo's pop-up. It is closed before the comparison, since a
        // failed QCOMPARE returns at once and would leave the pop-up over the next row.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->hidePopup();
        QCOMPARE(spy.count(), clicks);
    }

    // The editors of table cells hand a left press on to the cell's view at the same place.
    void leftPressIsHandedToTheParent_data()
    {
        // CustomComboBox1 is here as the contrast: it announces clicked like the other two, but
        // keeps the press to itself.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("forwards");
        QTest::newRow("CustomComboBox") << "CustomComboBox" << true;
        QTest::newRow("CustomLineEdit") << "CustomLineEdit" << true;
        QTest::newRow("CustomComboBox1") << "CustomComboBox1" << false;
    }
    void leftPressIsHandedToTheParent()
    {
        QFETCH(QString, kind);
        QFETCH(bool, forwards);
        PressRecorder page;
        page.resize(300, 100);
        QWidget *w = makeWidget(kind, &page);
        // Moved off the origin so that the mapping shows: a press at (5, 6) in a widget at (30,
        // 40) must reach the page as (35, 46). Passed on unmapped it would arrive as (5, 6).
        w->move(30, 40);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->addItems({"A", "B"});
        page.show();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->hidePopup();
        if (forwards)
            QCOMPARE(page.presses, QList<QPoint>({QPoint(35, 46)}));
        else
            QVERIFY(page.presses.isEmpty());
    }

    // CustomComboBox hands left presses to its parent. Without one there is nobody to hand them
    // to, and the signal must still come exactly once.
    void parentlessComboStillAnnouncesClicked()
    {
        CustomComboBox combo;
        combo.addItem("A");
        combo.show();
        QSignalSpy spy(&combo, &CustomComboBox::clicked);
        QTest::mousePress(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        combo.hidePopup();
        QCOMPARE(spy.count(), 1);
    }

    // Two things vary independently in the sheet: the border follows focus and the enabled state,
    // the text colour follows the error. Each step changes one of them and checks that the other
    // has survived.
    void comboInErrorStaysRedThroughFocusAndStateChanges()
    {
        CustomComboBox combo;
        // Only the start is compared, as the sheet goes on with further rules for the list and the
        // arrow.
        QVERIFY(combo.styleSheet().startsWith("QComboBox{border-style: outset; border-width: 1px; border-color: "
                                              "rgb(0, 176, 240);color:black;border-radius:6px;padding:1px 2px;}"
                                              "QAbstractItemView{border: 1px solid gray;"));
        combo.SetErrorState(true);
        QVERIFY(combo.styleSheet().contains("border-width: 1px; border-color: rgb(0, 176, 240);color:red;"));
        sendFocus(&combo, QEvent::FocusIn);
        QVERIFY(combo.styleSheet().contains("border-width: 2px; border-color: rgb(0, 176, 240);color:red;"));
        sendFocus(&combo, QEvent::FocusOut);
        QVERIFY(combo.styleSheet().contains("border-width: 1px; border-color: rgb(0, 176, 240);color:red;"));
        // Enabled or not, the error stays red, as in the line edits.
        combo.setEnabled(true);
        QVERIFY(combo.styleSheet().contains("border-color: rgb(0, 176, 240);color:red;"));
        QVERIFY(combo.ErrorState());
        combo.setEnabled(false);
        QVERIFY(combo.styleSheet().contains("border-color: gray;color:red;"));
        QVERIFY(combo.styleSheet().contains("image:url(:/image/icon_down_gray.png)"));
        // Clearing the error while the box is disabled alters the text only: the border stays gray
        // until the box is enabled.
        combo.SetErrorState(false);
        QVERIFY(combo.styleSheet().contains("border-color: gray;color:black;"));
    }

    // A parameter row's line edit and list in error, and a clock page's field told so, show the
    // same text colour in every state they can be in.
    void everyBoxMarksAnErrorAlike_data()
    {
        // Two boxes in five states and the clock field in one make eleven rows. The clock field is
        // a plain QLineEdit with no state handling of its own to try.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("state");
        for (const char *box : {"line edit", "list"})
            for (const char *state : {"shown", "focused", "focus left", "enabled", "disabled"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(box, state))) << box << state;
        QTest::newRow("clock field") << "clock field" << "shown";
    }
    void everyBoxMarksAnErrorAlike()
    {
        QFETCH(QString, box);
        QFETCH(QString, state);
        std::unique_ptr<QWidget> widget;
        if (box == "line edit") {
            // The two classes state the error in opposite senses: SetValidState(false) here means
            // the same as SetErrorState(true) on the list. The widgets have no parent, so the
            // unique_ptr owns them.
            auto *edit = new CustomLineEdit;
            edit->setText("60");
            edit->SetValidState(false);
            widget.reset(edit);
        } else if (box == "list") {
            auto *combo = new CustomComboBox;
            combo->addItem("2");
            combo->SetErrorState(true);
            widget.reset(combo);
        } else {
            // As the clock pages colour a field: in its palette, under a sheet of frames only.
            auto *edit = new QLineEdit("60");
            edit->setStyleSheet("QLineEdit{border-style: outset; border-width: 2px;}");
            QPalette palette;
            // The sheet above sets no text colour, which leaves the palette's in force. With its
            // first argument true, InputColour gives ErrorText and the green passed with it is not
            // used.
            palette.setBrush(QPalette::All, QPalette::Text, WidgetStyles::InputColour(true, Qt::darkGreen));
            edit->setPalette(palette);
            widget.reset(edit);
        }
        // "focus left" sends both events, in then out, so that the box has really been through the
        // focused look.
        if (state == "focused" || state == "focus left")
            sendFocus(widget.get(), QEvent::FocusIn);
        if (state == "focus left")
            sendFocus(widget.get(), QEvent::FocusOut);
        // QWidget::setEnabled is not virtual, so the call goes through the concrete class to reach
        // a version of its own if it has one. The clock field never gets here, as its only state
        // is "shown"; the cast to CustomComboBox would give null for it.
        if (state == "enabled" || state == "disabled") {
            const bool on = state == "enabled";
            if (auto *edit = qobject_cast<CustomLineEdit *>(widget.get()))
                edit->setEnabled(on);
            else
                qobject_cast<CustomComboBox *>(widget.get())->setEnabled(on);
        }
        // The widget is never shown, and colours from a style sheet reach the palette only when
        // the widget is polished.
        widget->ensurePolished();
        // A disabled widget paints from the Disabled group. A combo box paints its text with the
        // ButtonText role and a line edit with Text, so each is read where its colour is really
        // used.
        const QPalette::ColorGroup group = state == "disabled" ? QPalette::Disabled : QPalette::Active;
        const QPalette::ColorRole role = box == "list" ? QPalette::ButtonText : QPalette::Text;
        QCOMPARE(widget->palette().color(group, role), QColor(WidgetStyles::ErrorText));
        QCOMPARE(WidgetStyles::InputColour(true, Qt::darkGreen), QColor(WidgetStyles::ErrorText));
    }

    // The plain and the error look are compared as whole sheets, so any change to the frame,
    // radius or padding in CustomLineEdit has to be made here as well. Focused and disabled looks
    // are checked only for border and text colour.
    void lineEditValidityLooks()
    {
        CustomLineEdit edit;
        const QString valid = "QLineEdit{border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);"
                              "color:black;border-radius:6px;padding:1px 2px;}";
        const QString invalid = "QLineEdit{border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);"
                                "color:red;border-radius:6px;padding:1px 2px;}";
        QCOMPARE(edit.styleSheet(), valid);
        edit.SetValidState(false);
        QCOMPARE(edit.styleSheet(), invalid);
        // Focus keeps the error red, as in the combo boxes.
        sendFocus(&edit, QEvent::FocusIn);
        QVERIFY(edit.styleSheet().contains("border-width: 2px; border-color: rgb(0, 176, 240);color:red;"));
        sendFocus(&edit, QEvent::FocusOut);
        QCOMPARE(edit.styleSheet(), invalid);
        edit.setEnabled(false);
        QVERIFY(edit.styleSheet().contains("border-color: gray;color:red;"));
        edit.SetValidState(true);
        // Called again on an edit that is already disabled: the gray text of a valid, disabled
        // edit is expected after this call, so it must not be skipped as no change.
        edit.setEnabled(false);
        QVERIFY(edit.styleSheet().contains("border-color: gray;color:gray;"));
        // Enabling must bring back exactly the first sheet, with nothing left over from the error
        // or disabled looks.
        edit.setEnabled(true);
        QCOMPARE(edit.styleSheet(), valid);
    }

    void comboBox1AndComboBox2Looks()
    {
        CustomComboBox1 one;
        QVERIFY(one.styleSheet().contains("color:black;border-radius:2px;"));
        QVERIFY(one.styleSheet().contains("selection-background-color: lightgray"));
        QVERIFY(qobject_cast<CustomListView *>(one.view()));
        one.setEnabled(false);
        QVERIFY(one.styleSheet().contains("border-color: gray;color:gray;"));
        QVERIFY(one.styleSheet().contains("width:16px;color:gray;}"));
        sendFocus(&one, QEvent::FocusOut);
        QVERIFY(one.styleSheet().contains("color:black;"));

        CustomComboBox2 two;
        QVERIFY(two.styleSheet().contains("border-width: 0px;"));
        // The end of the sheet is checked because, of two equally specific rules, the later one
        // wins: the transparent background has to come last to hold. Focus puts another rule last.
        QVERIFY(two.styleSheet().endsWith("QComboBox{background:transparent;}"));
        sendFocus(&two, QEvent::FocusIn);
        QVERIFY(two.styleSheet().endsWith("QComboBox::drop-down:open{background-color:white;}"));
    }

    // The chosen entry of the pop-up list sits on light gray: its text must stay dark to be read.
    void comboBox1ChosenEntryStaysReadable()
    {
        CustomComboBox1 one;
        one.addItems({"English", "Chinese"});
        one.view()->ensurePolished();
        const QPalette palette = one.view()->palette();
        // Lightness runs from 0 for black to 255 for white. The usual white text of a selection
        // would fail the check below 100, while black passes. The view must be polished first, or
        // its palette would not yet hold the sheet's colours.
        QCOMPARE(palette.color(QPalette::Highlight), QColor("lightgray"));
        QVERIFY(palette.color(QPalette::HighlightedText).lightness() < 100);
    }

    void pinListMarksUsedPins()
    {
        ComboBoxForGPIOPinName combo;
        QVERIFY(combo.styleSheet().contains("QToolTip{"));
        // The flag says whether the pin is free: PA0 and PB3 are free, PA1 is used. Entries keep
        // the order of the list, so PA1 is item 1 and PB3 item 2.
        combo.SetPinNames({{"PA0", true}, {"PA1", false}, {"PB3", true}});
        QCOMPARE(combo.count(), 3);
        auto *items = qobject_cast<QStandardItemModel *>(combo.model());
        QStandardItem *used = items->item(1);
        QCOMPARE(used->text(), QString("PA1"));
        QCOMPARE(used->background().color(), QColor(255, 0, 127));
        QCOMPARE(used->foreground().color(), QColor(70, 70, 70));
        QCOMPARE(used->toolTip(), QString("This pin has already been used.\n"));
        // Without the selectable flag a used pin can be seen, with its tooltip, but not chosen.
        QVERIFY(!(used->flags() & Qt::ItemIsSelectable));
        QStandardItem *free = items->item(2);
        QCOMPARE(free->background().color(), QColor(Qt::white));
        QVERIFY(free->toolTip().isEmpty());
        QVERIFY(free->flags() & Qt::ItemIsSelectable);
        // Both marks set Arial 10, not italic: weight 0 for a used pin, 50 for a free one.
        for (QStandardItem *item : {used, free}) {
            const QFont font = qvariant_cast<QFont>(item->data(Qt::FontRole));
            QCOMPARE(font.family(), QString("Arial"));
            QCOMPARE(font.pointSize(), 10);
            QVERIFY(!font.italic());
            QCOMPARE(font.weight(), item == used ? 0 : 50);
        }
        QCOMPARE(free->foreground().color(), QColor("black"));

        // A mark by name changes only the first entry of that name; an unknown name changes nothing.
        combo.MarkPinUsed("PB3");
        // PB3 was free until now, so the flag and the colour show that MarkPinUsed sets the whole
        // mark, not just a part.
        QVERIFY(!(items->item(2)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(items->item(2)->background().color(), QColor(255, 0, 127));
        combo.MarkPinFree("PA1");
        QVERIFY(items->item(1)->flags() & Qt::ItemIsSelectable);
        QCOMPARE(qvariant_cast<QFont>(items->item(1)->data(Qt::FontRole)).weight(), 50);
        combo.MarkPinUsed("PZ9");
        // Item 0 stands for the entries that were not named: an unknown name must not fall back on
        // the first one.
        QVERIFY(items->item(0)->flags() & Qt::ItemIsSelectable);

        // A pin named twice gives two entries; the marks go by name, so only the first is styled
        // and the second keeps the default look.
        ComboBoxForGPIOPinName twice;
        // The first entry ends up used although its own flag is true, because the false of the
        // second pair is applied to the first entry of that name. The second has no brush or font
        // stored at all.
        twice.SetPinNames({{"PA2", true}, {"PA2", false}});
        auto *twiceItems = qobject_cast<QStandardItemModel *>(twice.model());
        QCOMPARE(twice.count(), 2);
        QVERIFY(!(twiceItems->item(0)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(twiceItems->item(0)->background().color(), QColor(255, 0, 127));
        QVERIFY(twiceItems->item(1)->flags() & Qt::ItemIsSelectable);
        QVERIFY(twiceItems->item(1)->data(Qt::BackgroundRole).isNull());
        QVERIFY(twiceItems->item(1)->data(Qt::FontRole).isNull());

        // A new list becomes the editor's list; its entries are appended after those there.
        combo.SetPinNames({{"PC1", false}});
        // Three entries and one more make four, while PinList holds just the latest list, of one.
        // The item model is still the one fetched above, and PC1 stands at index 3, marked used by
        // its false flag.
        QCOMPARE(combo.count(), 4);
        QCOMPARE(combo.PinList().size(), 1);
        QCOMPARE(items->item(3)->text(), QString("PC1"));
        QVERIFY(!(items->item(3)->flags() & Qt::ItemIsSelectable));
    }

    void editMenusOfferTheProgramsEntries()
    {
        QList<bool> enabled;
        CustomLineEdit edit;
        edit.show();
        // A menu shows what follows the tab as the shortcut column. The texts are compared
        // exactly, order and separators included.
        const QStringList lineEntries = {"Undo\tCtrl+Z", "Redo\tCtrl+Y", "-", "Cut\tCtrl+X", "Copy\tCtrl+C",
                                         "Paste\tCtrl+V", "Delete\tDel", "-", "Select All\tCtrl+A"};
        QCOMPARE(contextMenuEntries(&edit, &enabled), lineEntries);
        // Undo is offered even with nothing to undo.
        QVERIFY(!enabled.contains(false));

        CustomLineEdit1 search;
        search.show();
        QCOMPARE(contextMenuEntries(&search), lineEntries);

        CustomQTextBrowser browser;
        browser.show();
        QCOMPARE(contextMenuEntries(&browser), QStringList({"Copy\tCtrl+C", "-", "Select All\tCtrl+A"}));
    }

    void editMenusTranslateInTheirOwnClass()
    {
        ContextNamingTranslator translator;
        // Installed before the widgets are made, so it answers whether a class fetches its texts
        // when built or when the menu opens.
        QCoreApplication::installTranslator(&translator);
        CustomLineEdit edit;
        CustomLineEdit1 search;
        CustomQTextBrowser browser;
        for (QWidget *w : {static_cast<QWidget *>(&edit), static_cast<QWidget *>(&search),
                           static_cast<QWidget *>(&browser)})
            w->show();
        const QStringList lineEntries = contextMenuEntries(&edit);
        const QStringList searchEntries = contextMenuEntries(&search);
        const QStringList browserEntries = contextMenuEntries(&browser);
        // A failed QCOMPARE leaves the function at once, so all menus are read and the translator
        // is taken off before the first comparison.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(lineEntries.value(0), QString("CustomLineEdit:Undo\tCtrl+Z"));
        QCOMPARE(searchEntries.value(0), QString("CustomLineEdit1:Undo\tCtrl+Z"));
        // Index 8 is the last of nine entries, separators counted. value() gives an empty string
        // for a shorter list, so a missing entry fails the comparison instead of stopping the
        // program.
        QCOMPARE(searchEntries.value(8), QString("CustomLineEdit1:Select All\tCtrl+A"));
        QCOMPARE(browserEntries.value(0), QString("CustomQTextBrowser:Copy\tCtrl+C"));
    }

    // Also the data of comboMakesItsListWhenOpened, so a kind added here must be a StyledComboBox
    // as well.
    void comboStandsWhereItWasBuilt_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind :
             {"CustomComboBox", "CustomComboBox1", "CustomComboBox2", "ComboBoxForGPIOPinName", "ProComboBox"})
            QTest::newRow(kind) << QString(kind);
    }

    // A combo gets its list view before it joins its parent (giving it the view inside a big window
    // walked the whole window): it still stands where it was built.
    void comboStandsWhereItWasBuilt()
    {
        QFETCH(QString, kind);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit(&window);
        auto *combo = qobject_cast<QComboBox *>(makeWidget(kind, &window));
        QVERIFY(combo);
        // Made after the combo, so that a combo which joined the window's focus chain late or at
        // the wrong place would show in the Tab order below.
        auto *after = new QLineEdit(&window);
        for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(combo), static_cast<QWidget *>(after)})
            layout->addWidget(w);
        combo->addItems({"one", "two"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(combo->parentWidget(), &window);
        QVERIFY(!combo->isWindow());
        QVERIFY(combo->isVisible());
        QCOMPARE(TabOrder(&window), (QList<QWidget *>{before, combo, after}));
        // Its own view, in its pop-up.
        QVERIFY(combo->view());
        // The view does not sit in the window itself but in the pop-up, a window of its own whose
        // parent is the combo. This must hold although the view was given before the combo had its
        // parent.
        QVERIFY(combo->view()->window() != &window);
        QVERIFY(combo->view()->window()->parentWidget() == combo);
        QCOMPARE(combo->view()->model(), combo->model());
        combo->setCurrentIndex(1);
        QCOMPARE(combo->currentText(), QString("two"));
    }

    void comboMakesItsListWhenOpened_data() { comboStandsWhereItWasBuilt_data(); }

    // A combo is built, restyled, refonted, laid out and shown without its list, as large as one
    // that had its list from the start; restyled or refonted after it was sized, it makes the list
    // to work out its size again. Its pop-up is the same; asked for its list, it makes it.
    void comboMakesItsListWhenOpened()
    {
        QFETCH(QString, kind);
        QWidget window;
        window.setStyleSheet("QWidget{font-size:11pt;} QAbstractItemView{selection-background-color:"
                             " rgb(10, 20, 30);}");
        auto *layout = new QVBoxLayout(&window);
        // Takes the focus, which changes a combo's look.
        layout->addWidget(new QLineEdit(&window));
        // Three boxes with the same content: lazy is never asked for its list until its pop-up
        // opens or its size is worked out again, eager has it from the start as the measure, and
        // restyled is for the change of sheet after sizing.
        auto *lazy = qobject_cast<StyledComboBox *>(makeWidget(kind, &window));
        auto *eager = qobject_cast<StyledComboBox *>(makeWidget(kind, &window));
        auto *restyled = qobject_cast<StyledComboBox *>(makeWidget(kind, &window));
        QVERIFY(lazy && eager && restyled);
        // This call is not just a check: asking for the view makes the list, and it has to happen
        // before the styling below so that eager goes through all of it with its list.
        QVERIFY(eager->view());
        for (StyledComboBox *combo : {lazy, eager, restyled}) {
            layout->addWidget(combo);
            combo->addItems({"one", "a much longer second entry", "three"});
            combo->setFont(QFont("Arial", 13));
            // The extra rule is appended, as a sheet set on its own would drop the look of the
            // class. Switching enabled off and on then lets the class restyle itself once more.
            combo->setStyleSheet(combo->styleSheet() + "QComboBox{padding-left: 7px;}");
            combo->setEnabled(false);
            combo->setEnabled(true);
        }

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing and laying out must not have made the list. The hints and sizes are compared
        // afterwards, so that asking for them cannot influence this check.
        QVERIFY(!lazy->HasList());
        QCOMPARE(lazy->sizeHint(), eager->sizeHint());
        QCOMPARE(lazy->minimumSizeHint(), eager->minimumSizeHint());
        QCOMPARE(lazy->size(), eager->size());

        // A sheet that changes its size, given after the box was sized.
        for (StyledComboBox *combo : {eager, restyled})
            combo->setStyleSheet(combo->styleSheet() + "QComboBox{padding-left: 30px;}");
        // The order is the point here: the new sheet alone makes no list, asking for the size hint
        // does. The size itself follows later, when the layout runs in the event loop, hence the
        // wait.
        QVERIFY(!restyled->HasList());
        QCOMPARE(restyled->sizeHint(), eager->sizeHint());
        QVERIFY(restyled->HasList());
        QTRY_COMPARE(restyled->size(), eager->size());

        // The same pop-up as the box that had its list from the start.
        lazy->setStyleSheet(eager->styleSheet());
        // Checked straight after the new sheet, before the wait below lets the layout ask for the
        // size and with it perhaps for the list.
        QVERIFY(!lazy->HasList());
        QTRY_COMPARE(lazy->size(), eager->size());
        for (StyledComboBox *combo : {lazy, eager}) {
            combo->showPopup();
            QVERIFY(combo->HasList());
            QTRY_VERIFY(combo->view()->isVisible());
            combo->view()->ensurePolished();
        }
        // A list made late must have picked up the same font, colours and size as one that was
        // there when the sheets and fonts were set. Views of different classes would also show
        // here.
        QCOMPARE(lazy->view()->font(), eager->view()->font());
        QCOMPARE(lazy->view()->palette(), eager->view()->palette());
        QCOMPARE(lazy->view()->window()->size(), eager->view()->window()->size());
        QCOMPARE(lazy->view()->metaObject()->className(), eager->view()->metaObject()->className());
        QCOMPARE(lazy->view()->model(), lazy->model());
        for (StyledComboBox *combo : {lazy, eager})
            combo->hidePopup();

        // Asked for its list while hidden, a combo makes it then.
        QWidget hidden;
        hidden.setStyleSheet(window.styleSheet());
        auto *asked = qobject_cast<StyledComboBox *>(makeWidget(kind, &hidden));
        QVERIFY(!asked->HasList());
        QVERIFY(asked->view());
        QVERIFY(asked->HasList());
        QCOMPARE(asked->view()->window()->parentWidget(), asked);
    }

    void measuredComboGivesQComboBoxsHints_data()
    {
        // Each setup is a set of words that the test splits at spaces and looks up one by one;
        // their order in the string does not matter. The empty string gives a box with nothing
        // done to it.
        QTest::addColumn<QString>("setup");
        QTest::newRow("items") << "items";
        QTest::newRow("no items") << "";
        QTest::newRow("editable, search sheet") << "items editable sheet";
        QTest::newRow("kerned and wide texts, own font") << "kerning font";
        QTest::newRow("an icon") << "items icon";
        QTest::newRow("placeholder") << "items placeholder";
        QTest::newRow("minimum length") << "items minimum";
        QTest::newRow("adjusts to contents") << "items adjusts";
        // Long lists: texts that cannot be the widest are not measured.
        QTest::newRow("long list, search sheet") << "many editable sheet font";
        QTest::newRow("long list, widest by its glyphs") << "many kerning";
        QTest::newRow("long list, italic") << "many italic";
        QTest::newRow("long list, other scripts") << "many foreign font";
        QTest::newRow("long list, widest of narrow letters") << "many narrow";
    }

    // A box that measures each text once gives the hints QComboBox gives, through the steps where
    // QComboBox works them out again or keeps them: shown, items added after the show (kept),
    // restyled, refonted.
    void measuredComboGivesQComboBoxsHints()
    {
        QFETCH(QString, setup);
        const QStringList options = setup.split(' ', Qt::SkipEmptyParts);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        // The plain QComboBox is the measure, so no pixel numbers are written down and the test
        // holds for any font or style. Both boxes live on the stack and are declared after the
        // window, so they are destroyed before it and it does not delete them again.
        QComboBox plain(&window);
        MeasuredComboBox measured(&window);
        QComboBox *boxes[] = {&plain, &measured};
        // Both boxes get the same calls in the same order. The order counts: an icon can only be
        // set on entry 1 once the entries are there.
        for (QComboBox *box : boxes) {
            layout->addWidget(box);
            if (options.contains("editable"))
                box->setLineEdit(new QLineEdit);
            if (options.contains("sheet"))
                box->setStyleSheet(WidgetStyles::SearchCombo());
            if (options.contains("font"))
                box->setFont(QFont("Arial", 10, 60));
            if (options.contains("items"))
                box->addItems({"PA0", "PB12", "USART1_TX", "a rather longer entry", "VDD"});
            // The number of letters does not give the width: fifteen i's may be narrower than four
            // W's, and pairs such as AV are drawn closer together than their single widths add up
            // to.
            if (options.contains("kerning"))
                box->addItems({"AVAVAV", "WAWA", "Ty.Ty", "ffi", "iiiiiiiiiiiiiii", "WWWW"});
            if (options.contains("italic"))
                box->setFont(QFont("Arial", 13, 50, true));
            if (options.contains("many")) {
                QStringList names;
                // Each turn adds two names, 600 in all. For i = 10 they are "PC10" and
                // "USART2_TX/PA10": 10 % 8 is 2, 10 % 5 is 0 and 10 % 16 is 10.
                for (int i = 0; i < 300; ++i)
                    names << QString("P%1%2").arg(QChar('A' + i % 8)).arg(i % 16)
                          << QString("USART%1_TX/P%2%3").arg(i % 8).arg(QChar('A' + i % 5)).arg(i % 16);
                // Texts that a quick estimate could get wrong: letters that reach over their own
                // width, spaces at both ends, and an empty one.
                names << "fffffffffffj" << "jjjjjjjjjjjjjjf" << "W/W/W/W/W/W/W/W" << " padded " << "";
                box->addItems(names);
            }
            // Twenty wide letters against 75 narrow ones: neither the count nor the widest letter
            // alone tells which text is wider, so neither may be ruled out on such grounds.
            if (options.contains("narrow"))
                box->addItems({QString(20, 'W'), QString(75, 'i')});
            if (options.contains("foreign"))
                box->addItems({QString::fromUtf8("引脚名称很长的一个标签"), QString::fromUtf8("µµµµµµµµµµµµµµµµµµ")});
            if (options.contains("icon"))
                box->setItemIcon(1, QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
            if (options.contains("placeholder"))
                box->setPlaceholderText("a placeholder longer than any entry");
            if (options.contains("minimum"))
                box->setMinimumContentsLength(30);
            if (options.contains("adjusts"))
                box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        }
        auto text = [](QSize size) { return QString("%1x%2").arg(size.width()).arg(size.height()); };
        // QFAIL returns from the lambda only, so the failure is recorded and the later steps still
        // run. The step's name in the message tells where the two boxes parted.
        auto same = [&](const char *step) {
            if (measured.sizeHint() != plain.sizeHint() || measured.minimumSizeHint() != plain.minimumSizeHint())
                QFAIL(qPrintable(QString("%1: %2, %3 against %4, %5")
                                     .arg(step, text(measured.sizeHint()), text(measured.minimumSizeHint()),
                                          text(plain.sizeHint()), text(plain.minimumSizeHint()))));
        };
        same("built");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        same("shown");
        QCOMPARE(measured.size(), plain.size());
        // By default QComboBox fits its contents only on the first show, so this longest entry
        // leaves the hint alone. With AdjustToContents it widens the box. The measured box has to
        // follow both.
        for (QComboBox *box : boxes)
            box->addItem("an entry added after the show, longer than all the others");
        same("items added");
        // This replaces the whole sheet, the search sheet included, so a width kept from the old
        // style would now be wrong.
        for (QComboBox *box : boxes)
            box->setStyleSheet("QComboBox{padding-left: 20px;}");
        same("restyled");
        for (QComboBox *box : boxes)
            box->setFont(QFont("Arial", 14));
        same("refonted");
        QTRY_COMPARE(measured.size(), plain.size());
    }

    void parentlessComboIsAWindow()
    {
        // With no parent to join after getting its view, the combo must remain a window in its own
        // right, as any parentless QWidget is.
        CustomComboBox2 combo;
        QVERIFY(combo.isWindow());
        QVERIFY(combo.view());
    }

    // Containers built before their content keep the Tab order of content built first and moved in.
    void contentGoesBeforeItsContainerInTheTabOrder()
    {
        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *area = new QScrollArea(&window);
        auto *content = new QWidget;
        area->setWidget(content);
        auto *a = new QPushButton("a", content);
        auto *b = new QLineEdit(content);
        auto *last = new QLineEdit(&window);
        // The area was made before its content, so by creation the order would be first, area, a,
        // b, last. The call moves the area behind b and leaves first and last where they are.
        FocusChain::PutContentFirst(area);
        QCOMPARE(TabOrder(&window), (QList<QWidget *>{first, a, b, area, last}));
        // The widget before the container is no more focusable than it was.
        auto *label = new QWidget(&window);
        auto *area2 = new QScrollArea(&window);
        auto *content2 = new QWidget;
        area2->setWidget(content2);
        auto *c = new QLineEdit(content2);
        FocusChain::PutContentFirst(area2);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The second call changes only its own area: the order made by the first one stands, and c
        // comes before area2 at the end.
        QCOMPARE(TabOrder(&window), (QList<QWidget *>{first, a, b, area, last, c, area2}));
    }

    void dmaPanelKeepsItsTabOrder()
    {
        QWidget window;
        auto *panel = new DMASettingWidget("VN48C536E", "VN48C536EVGT7", "USART1", XmlElementNode(),
                                           DMASettingWidget::PeripheralRole, "DMA", &window);
        panel->RequestTable();   // the panel's widgets are built when first asked for
        const QList<QWidget *> order = TabOrder(&window);
        QCOMPARE(order.size(), 4);
        // The casts are there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(order.at(0), static_cast<QWidget *>(panel->RequestTable()));
        QCOMPARE(order.at(1), static_cast<QWidget *>(panel->AddButton()));
        QCOMPARE(order.at(2), static_cast<QWidget *>(panel->DeleteButton()));
        // The scroll area comes last although it holds the table: Tab goes through the content
        // before its container.
        QVERIFY(qobject_cast<QScrollArea *>(order.at(3)));
        QVERIFY(order.at(3)->isAncestorOf(panel->RequestTable()));
    }
    void listViewTellsItsFocus()
    {
        CustomListView view;
        QSignalSpy spy(&view, &CustomListView::focusInThis);
        // The signal carries true when the focus comes and false when it goes, so the two are
        // checked in the order sent.
        sendFocus(&view, QEvent::FocusIn);
        sendFocus(&view, QEvent::FocusOut);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }
};

// The classes in the unnamed namespace have no Q_OBJECT; this one has, and as it is declared in a
// .cpp its generated meta-object code must be included below it.
FORGE_TEST_CLASS(TestWidgetKit)
#include "tst_WidgetKit.moc"
