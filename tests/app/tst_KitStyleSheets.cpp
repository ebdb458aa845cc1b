/*
 * Puts widgets of the kit into named states, reads back their style sheets and compares each as
 * one string with a text put together here. A row of the main data table gives a kind, a list of
 * steps and the expected sheet: make builds the widget, run replays the steps, and the constants
 * and small functions above the test class supply the expected text. Because whole strings are
 * compared, spacing and the order of rules count as much as the values. Other tests cover rules
 * shared through a parent widget, the starting font, context menus and tab buttons.
 */
#include "TestRegistry.h"

#include "widgets/ComboBoxForGPIOPinName.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomComboBox2.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomLineEdit1.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/MulitiRowTabBar.h"
#include "pages/peripheral/ProComboBox.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Every look of the widget kit, compared whole with the program's written style sheets. The
// texts below are written out rule by rule, not built by the code under test.
namespace {

// Blue has spaces after its commas and Focus has none. Qt would read both forms alike, but the
// comparison is of text, so the spacing must stay as it is.
const QString Blue = "rgb(0, 176, 240)";
const QString Focus = "rgb(51,51,51)";

// The arguments are border width, border colour, text colour and corner radius. For example,
// frame("1px", Blue, "black", "2px") is the first rule of the sheet written out in the first data
// row.
QString frame(const QString &w, const QString &b, const QString &t, const QString &r)
{
    return "QComboBox{border-style: outset; border-width: " + w + "; border-color: " + b + ";color:" + t +
           ";border-radius:" + r + ";padding:1px 2px;}";
}

// V1 and V2 differ only in the border and selection colours of the popup list: editor uses V1, one
// uses V2, and the other builders leave the list rule out.
const QString V1 = "QAbstractItemView{border: 1px solid gray; selection-background-color: gray; padding-top: "
                   "4px;padding-bottom:4px;}";
const QString V2 = "QAbstractItemView{border: 1px solid black; selection-background-color: lightgray; "
                   "padding-top: 4px;padding-bottom:4px;}";
const QString DropDown = "QComboBox::drop-down{border-left-width: 1px;border-left-color: blue;border-left-style: "
                         "none; border-top-right-radius: 3px;border-bottom-right-radius: 3px;subcontrol-origin: "
                         "padding;subcontrol-position: top right; width:20px;}";
const QString A1 = "QComboBox::down-arrow{image:url(:/image/downArrow4.png); height:12px; width:16px;}";
const QString A1g = "QComboBox::down-arrow{image:url(:/image/downArrow4.png); height:12px; width:16px;color:gray;}";
// Zero height and width leave the arrow no room, so boxes with this rule show none. The missing
// semicolon before the closing brace, here and in A3, is part of the compared text.
const QString A2 = "QComboBox::down-arrow{image:url(:/image/downArrow2.png); height:0px; width:0px}";
const QString A3 = "QComboBox::down-arrow{image:url(:/image/icon_down_gray.png); height:24px; width:12px}";
const QString Tip = "QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; "
                    "border: none; border-radius:10px; }";
const QString ScrollBars =
    "QComboBox QAbstractScrollArea QScrollBar::vertical{background-color:rgb(217, 233, 246); width: 12px;}"
    "QComboBox QAbstractScrollArea QScrollBar::handle{background:rgb(139, 207, 215); border:2px solid "
    "transparent; border-radius:5px;}"
    "QComboBox QAbstractScrollArea QScrollBar::handle:hover{background:rgb(139, 207, 215);}"
    "QComboBox QAbstractScrollArea QScrollBar::sub-line{background:transparent;}"
    "QComboBox QAbstractScrollArea QScrollBar::add-line{background:transparent;}";
// X1 and X2 are alternative last rules for two: X2 is expected while the box has the focus, X1 in
// its other states.
const QString X1 = "QComboBox{background:transparent;}";
const QString X2 = "QComboBox::drop-down:open{background-color:white;}";

// The arrow rule follows from the border colour: a "gray" border, the disabled look, takes A1g
// with its extra color:gray, and any other border takes A1.
QString one(const QString &w, const QString &b, const QString &t)
{
    return frame(w, b, t, "2px") + V2 + DropDown + (b == "gray" ? A1g : A1) + ScrollBars;
}
// The border width is fixed at 0px, so states differ only in the two colours and in the tail,
// which has to come last. The middle part, from DropDown to ScrollBars, is the same in every state
// and is what SharedSheet is expected to return.
QString two(const QString &b, const QString &t, const QString &tail)
{
    return frame("0px", b, t, "6px") + DropDown + A2 + ScrollBars + tail;
}
// Unlike one, this takes the arrow as an argument, since the disabled rows need another image (A3)
// and not just another colour.
QString editor(const QString &w, const QString &b, const QString &t, const QString &arrow)
{
    return frame(w, b, t, "6px") + V1 + DropDown + arrow + ScrollBars;
}
// The border stays Blue here, as no row disables these boxes. The tooltip rule stands between the
// arrow and the scroll bars.
QString pinName(const QString &w, const QString &t)
{
    return frame(w, Blue, t, "6px") + DropDown + A1 + Tip + ScrollBars;
}
QString line(const QString &w, const QString &b, const QString &t)
{
    return "QLineEdit{border-style: outset; border-width: " + w + "; border-color: " + b + ";color:" + t +
           ";border-radius:6px;padding:1px 2px;}";
}

// Hands the event straight to the widget, so it needs neither to be shown nor to own the real
// keyboard focus. sendEvent returns after the handlers have run, which lets the event live on the
// stack and the sheet be read right away.
void focus(QWidget *w, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &event);
}

// Steps, space separated: in, out, enable, disable, error, noerror, valid, invalid.
void run(QWidget *w, const QString &steps)
{
    // Skipping empty parts makes an empty string mean no steps at all, so those rows check the
    // sheet the constructor leaves behind.
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "in" || step == "out") {
            focus(w, step == "in" ? QEvent::FocusIn : QEvent::FocusOut);
        } else if (step == "enable" || step == "disable") {
            // QWidget::setEnabled is not virtual. A call through the QWidget pointer would go past
            // a setEnabled declared by the kit, so the widget is cast to its kit type first.
            const bool on = step == "enable";
            if (auto *c = qobject_cast<KitComboBox *>(w))
                c->setEnabled(on);
            else if (auto *e = qobject_cast<CustomLineEdit *>(w))
                e->setEnabled(on);
            else
                QFAIL("no kit setEnabled");
        } else if (step == "error" || step == "noerror") {
            // Only rows for a CustomComboBox may use error and noerror, because the cast yields
            // null for any other kind. In the same way valid and invalid belong to CustomLineEdit
            // rows.
            qobject_cast<CustomComboBox *>(w)->SetErrorState(step == "error");
        } else if (step == "valid" || step == "invalid") {
            qobject_cast<CustomLineEdit *>(w)->SetValidState(step == "valid");
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

// The kinds are the exact names used in the data rows. An unknown name yields null, so a new kind
// needs a branch here before a row can use it.
std::unique_ptr<QWidget> make(const QString &kind)
{
    if (kind == "CustomComboBox1")
        return std::make_unique<CustomComboBox1>();
    if (kind == "CustomComboBox2")
        return std::make_unique<CustomComboBox2>();
    if (kind == "CustomComboBox")
        return std::make_unique<CustomComboBox>();
    if (kind == "ComboBoxForGPIOPinName")
        return std::make_unique<ComboBoxForGPIOPinName>();
    if (kind == "ProComboBox")
        return std::make_unique<ProComboBox>();
    if (kind == "CustomLineEdit")
        return std::make_unique<CustomLineEdit>();
    if (kind == "CustomLineEdit1")
        return std::make_unique<CustomLineEdit1>();
    return nullptr;
}

} // namespace

// Tests with a _data slot run once per row of it. Each run builds new widgets, so no state passes
// from one row to the next.
class TestKitStyleSheets : public QObject
{
    Q_OBJECT
private slots:
    void everyStateSetsItsWholeSheet_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("sheet");

        // This sheet is spelled out in full, without the helpers, so it also checks one and the
        // constants it joins. The later rows can then lean on them.
        QTest::newRow("CustomComboBox1 normal, written out")
            << "CustomComboBox1" << ""
            << "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);color:black;"
               "border-radius:2px;padding:1px 2px;}QAbstractItemView{border: 1px solid black; "
               "selection-background-color: lightgray; padding-top: 4px;padding-bottom:4px;}QComboBox::drop-down{"
               "border-left-width: 1px;border-left-color: blue;border-left-style: none; border-top-right-radius: "
               "3px;border-bottom-right-radius: 3px;subcontrol-origin: padding;subcontrol-position: top right; "
               "width:20px;}QComboBox::down-arrow{image:url(:/image/downArrow4.png); height:12px; width:16px;}"
               "QComboBox QAbstractScrollArea QScrollBar::vertical{background-color:rgb(217, 233, 246); width: "
               "12px;}QComboBox QAbstractScrollArea QScrollBar::handle{background:rgb(139, 207, 215); border:2px "
               "solid transparent; border-radius:5px;}QComboBox QAbstractScrollArea QScrollBar::handle:hover{"
               "background:rgb(139, 207, 215);}QComboBox QAbstractScrollArea QScrollBar::sub-line{background:"
               "transparent;}QComboBox QAbstractScrollArea QScrollBar::add-line{background:transparent;}";
        QTest::newRow("CustomComboBox1 focus in") << "CustomComboBox1" << "in" << one("1px", Blue, Focus);
        QTest::newRow("CustomComboBox1 focus out") << "CustomComboBox1" << "in out" << one("1px", Blue, "black");
        // Enabling is not the same as the untouched state: the text takes the Focus colour, where
        // a new box has black.
        QTest::newRow("CustomComboBox1 enabled") << "CustomComboBox1" << "enable" << one("1px", Blue, Focus);
        QTest::newRow("CustomComboBox1 disabled") << "CustomComboBox1" << "disable" << one("1px", "gray", "gray");

        QTest::newRow("CustomComboBox2 normal") << "CustomComboBox2" << "" << two(Blue, "black", X1);
        // Gaining the focus changes two things here, the text colour and the last rule; losing it
        // brings both back.
        QTest::newRow("CustomComboBox2 focus in") << "CustomComboBox2" << "in" << two(Blue, Focus, X2);
        QTest::newRow("CustomComboBox2 focus out") << "CustomComboBox2" << "in out" << two(Blue, "black", X1);
        QTest::newRow("CustomComboBox2 enabled") << "CustomComboBox2" << "enable" << two(Blue, Focus, X1);
        QTest::newRow("CustomComboBox2 disabled") << "CustomComboBox2" << "disable" << two("gray", "gray", X1);

        const QString cb = "CustomComboBox";
        QTest::newRow("CustomComboBox normal") << cb << "" << editor("1px", Blue, "black", A1);
        QTest::newRow("CustomComboBox out") << cb << "in out" << editor("1px", Blue, "black", A1);
        // The error outlives focus changes: the width returns from 2px to 1px, but the text stays
        // red where it would otherwise turn black.
        QTest::newRow("CustomComboBox out in error") << cb << "error in out" << editor("1px", Blue, "red", A1);
        QTest::newRow("CustomComboBox in") << cb << "in" << editor("2px", Blue, Focus, A1);
        QTest::newRow("CustomComboBox in in error") << cb << "error in" << editor("2px", Blue, "red", A1);
        QTest::newRow("CustomComboBox enabled in error") << cb << "error enable" << editor("1px", Blue, "red", A1);
        // Error and disabled combine: the border and arrow take the disabled look, while the text
        // keeps the red of the error.
        QTest::newRow("CustomComboBox disabled in error") << cb << "error disable"
                                                          << editor("1px", "gray", "red", A3);
        QTest::newRow("CustomComboBox enabled") << cb << "enable" << editor("1px", Blue, Focus, A1);
        QTest::newRow("CustomComboBox disabled") << cb << "disable" << editor("1px", "gray", "gray", A3);
        QTest::newRow("CustomComboBox no error") << cb << "noerror" << editor("1px", Blue, Focus, A1);
        QTest::newRow("CustomComboBox error") << cb << "error" << editor("1px", Blue, "red", A1);
        // The order of steps matters. Disabling alone gives gray text, but clearing the error on a
        // box already disabled gives black, with the border and arrow still those of a disabled
        // box.
        QTest::newRow("CustomComboBox no error disabled") << cb << "disable noerror"
                                                          << editor("1px", "gray", "black", A3);
        QTest::newRow("CustomComboBox error disabled") << cb << "disable error" << editor("1px", "gray", "red", A3);

        QTest::newRow("ComboBoxForGPIOPinName") << "ComboBoxForGPIOPinName" << "" << pinName("1px", "black");
        // This kind does not react to the focus, so the sheet after in and out is that of the new
        // widget.
        QTest::newRow("ComboBoxForGPIOPinName keeps it") << "ComboBoxForGPIOPinName" << "in out"
                                                         << pinName("1px", "black");
        // ProComboBox shares the pinName sheet but does answer the focus, with a 2px border and
        // the Focus colour.
        QTest::newRow("ProComboBox focus in") << "ProComboBox" << "in" << pinName("2px", Focus);
        QTest::newRow("ProComboBox focus out") << "ProComboBox" << "in out" << pinName("1px", "black");

        const QString le = "CustomLineEdit";
        QTest::newRow("CustomLineEdit normal") << le << "" << line("1px", Blue, "black");
        QTest::newRow("CustomLineEdit out valid") << le << "in out" << line("1px", Blue, "black");
        QTest::newRow("CustomLineEdit enabled valid") << le << "enable" << line("1px", Blue, "black");
        // Going invalid and back must leave no trace: the sheet equals that of a new line edit.
        QTest::newRow("CustomLineEdit made valid") << le << "invalid valid" << line("1px", Blue, "black");
        QTest::newRow("CustomLineEdit out invalid") << le << "invalid in out" << line("1px", Blue, "red");
        QTest::newRow("CustomLineEdit enabled invalid") << le << "invalid enable" << line("1px", Blue, "red");
        QTest::newRow("CustomLineEdit invalid") << le << "invalid" << line("1px", Blue, "red");
        // For a line edit the focus widens the border to 2px. The text colour depends on validity
        // too: Focus when valid, red when not.
        QTest::newRow("CustomLineEdit in") << le << "in" << line("2px", Blue, Focus);
        QTest::newRow("CustomLineEdit in invalid") << le << "invalid in" << line("2px", Blue, "red");
        QTest::newRow("CustomLineEdit disabled valid") << le << "disable" << line("1px", "gray", "gray");
        QTest::newRow("CustomLineEdit disabled invalid") << le << "invalid disable" << line("1px", "gray", "red");

        // This sheet has no border colour, radius or padding, so line cannot build it and it is
        // written out.
        QTest::newRow("CustomLineEdit1") << "CustomLineEdit1" << ""
                                         << "QLineEdit{border-style: outset; border-width: 0px; color:black;}";
    }
    void everyStateSetsItsWholeSheet()
    {
        QFETCH(QString, kind);
        QFETCH(QString, steps);
        QFETCH(QString, sheet);
        std::unique_ptr<QWidget> w = make(kind);
        QVERIFY(w);
        run(w.get(), steps);
        // Compares the whole sheet, so a rule added, dropped or moved fails the row as surely as a
        // wrong value.
        QCOMPARE(w->styleSheet(), sheet);
    }

    // A table's boxes keep only their state's rules, the rest held once by the table's viewport:
    // the parent carries the shared rules and each box in every state looks as with its whole sheet.
    void tableBoxesShareTheRulesOfEveryState_data()
    {
        // The own column holds what a sharing box keeps for itself: the frame and the tail,
        // without the middle part that does not change with the state.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("own");
        QTest::newRow("normal") << "" << frame("0px", Blue, "black", "6px") + X1;
        QTest::newRow("focus in") << "in" << frame("0px", Blue, Focus, "6px") + X2;
        QTest::newRow("enabled") << "enable" << frame("0px", Blue, Focus, "6px") + X1;
        QTest::newRow("disabled") << "disable" << frame("0px", "gray", "gray", "6px") + X1;
    }
    void tableBoxesShareTheRulesOfEveryState()
    {
        QFETCH(QString, steps);
        QFETCH(QString, own);
        QCOMPARE(CustomComboBox2::SharedSheet(), DropDown + A2 + ScrollBars);

        // Builds one box under a new viewport, either with its whole sheet or with the common
        // rules on the parent. The viewport owns the box and deletes it when the lambda returns,
        // so the picture and the sheet are handed back as values.
        const auto paint = [&steps](bool shared) {
            QWidget viewport;
            viewport.setStyleSheet(shared ? CustomComboBox2::SharedSheet() : QString());
            auto *box = new CustomComboBox2(&viewport, shared);
            box->addItems({"0", "15"});
            // Both variants need the same entries and size, or the pictures would differ for
            // reasons other than the sheets.
            box->setGeometry(0, 0, 90, 30);
            run(box, steps);
            return std::make_pair(box->grab().toImage(), box->styleSheet());
        };
        const auto whole = paint(false);
        const auto split = paint(true);
        QCOMPARE(split.second, own);
        // Makes sure the two variants really hold different sheets; otherwise equal pictures would
        // prove nothing about sharing.
        QVERIFY(whole.second != own);
        QCOMPARE(split.first, whole.first);
    }

    void everyWidgetStartsInArialTen_data()
    {
        QTest::addColumn<QString>("kind");
        // ProComboBox is not in this list, so nothing is claimed here about its starting font.
        for (const char *kind : {"CustomComboBox1", "CustomComboBox2", "CustomComboBox", "ComboBoxForGPIOPinName",
                                 "CustomLineEdit", "CustomLineEdit1"})
            QTest::newRow(kind) << kind;
    }
    void everyWidgetStartsInArialTen()
    {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> w = make(kind);
        QCOMPARE(w->font().family(), QString("Arial"));
        QCOMPARE(w->font().pointSize(), 10);
        // The expected weight is 0, which is not QFont::Normal.
        QCOMPARE(w->font().weight(), 0);
        QVERIFY(!w->font().italic());
        QCOMPARE(w->contentsMargins(), QMargins());
    }

    void contextMenusUseTheMenuSheet()
    {
        const QString menuSheet = "QMenu{background-color: rgb(238, 245, 247); color: black}QMenu::item{"
                                  "background-color: rgb(238, 245, 247); color: black}QMenu::item:selected{"
                                  "background-color: rgb(150, 210, 225); color: black}QMenu::item:disabled{"
                                  "background-color: rgb(238, 245, 247); color: gray}";
        CustomLineEdit edit;
        CustomQTextBrowser browser;
        // The browser is a scroll area, whose mouse and context menu events arrive at its
        // viewport, so the event goes there and not to the browser itself.
        for (QWidget *w : {static_cast<QWidget *>(&edit), static_cast<QWidget *>(browser.viewport())}) {
            w->window()->show();
            QString seen;
            // The timer has to be set before the event is sent. The menu runs its own event loop
            // inside sendEvent, and the timer fires there, reads the sheet and closes the menu so
            // that sendEvent can return.
            QTimer::singleShot(0, [&] {
                // If no menu is open when the timer fires, seen stays empty and the comparison
                // below fails.
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    seen = menu->styleSheet();
                    menu->close();
                }
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &event);
            QCOMPARE(seen, menuSheet);
        }
    }

    void tabButtonsCarryTheTabSheet()
    {
        MulitiRowTabBar bar;
        bar.insertTab(0, "Parameters Settings");
        QCOMPARE(bar.button(0)->styleSheet(),
                 QString("QPushButton{background: rgb(85, 126, 191); color:white; min-width:114px; height: 27px; "
                         "padding-left: 8px; padding-right: 8px; "
                         "border-top-left-radius:3px; border-top-right-radius:3px; margin-left: 3px}"
                         "QPushButton::checked{background: rgb(35, 184, 198); color:white; min-width:114px; height: "
                         "27px; padding-left: 8px; padding-right: 8px; "
                         "border-top-left-radius:3px; border-top-right-radius:3px; margin-left: 3px}"));
        // The sheet has a separate look for the checked state, which a button can enter only if it
        // is checkable.
        QVERIFY(bar.button(0)->isCheckable());
    }
};

FORGE_TEST_CLASS(TestKitStyleSheets)
#include "tst_KitStyleSheets.moc"
