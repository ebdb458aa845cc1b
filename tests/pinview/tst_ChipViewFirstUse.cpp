#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "pinview/Enter_UserLabel_Dialog.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PinQGraphicsTextItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace pinfixture;

// The 100-pin shipped device driven as a new user would: tool bar, typed search, clicks on
// the pin, its menus and the label box, and what the drawing then shows.
class TestChipViewFirstUse : public QObject
{
    Q_OBJECT

    static int Press(ChipViewHarness &h, QAction *action, int times)
    {
        int accepted = 0;
        for (int i = 0; i < times; ++i) {
            const double before = h.view->GraphicsView()->scaleFactor();
            action->trigger();
            if (h.view->GraphicsView()->scaleFactor() != before)
                ++accepted;
        }
        return accepted;
    }

    static QAction *ToolAction(ChipViewHarness &h, const QString &text)
    {
        for (QAction *action : h.view->ToolActions()) {
            if (action->text() == text)
                return action;
        }
        qFatal("no tool action %s", qPrintable(text));
        return nullptr;
    }

    // Where the pin shows on screen, a little inside its outer end, clear of its name.
    static QPoint PinPoint(ChipViewHarness &h, int pinNum)
    {
        PinQGraphicsRectItem *item = h.Item(pinNum);
        const QRectF r = item->rect();
        return h.view->GraphicsView()->mapFromScene(item->mapToScene(QPointF(r.right() - 3, r.center().y())));
    }

    static void Click(ChipViewHarness &h, int pinNum, Qt::MouseButton button)
    {
        QTest::mouseClick(h.view->GraphicsView()->viewport(), button, Qt::NoModifier, PinPoint(h, pinNum));
    }

    static QMenu *OpenMenu()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            qFatal("no menu open");
        return menu;
    }

    static void ChooseInOpenMenu(const QString &text)
    {
        QMenu *menu = OpenMenu();
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                menu->close();
                return;
            }
        }
        qFatal("the open menu has no entry %s", qPrintable(text));
    }

    static void TypeSearch(ChipViewHarness &h, const QString &text)
    {
        QLineEdit *edit = h.view->SearchBox()->lineEdit();
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void firstStepsOnTheHundredPinDevice()
    {
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        ChipViewHarness h{DevicePinInfo(AppPaths::seriesDir("VN48C536E") + "/VN48C536EVGT7.xml")};
        QCOMPARE(h.model.Package + QString::number(h.model.PinNums), QStringLiteral("LQFP100"));
        QCOMPARE(h.view->PinRectItems().size(), 100);
        QCOMPARE(h.view->BodySize(), QSize(25 * 18 + 50, 25 * 18 + 50));
        // Pin 70 is the 20th of the right side counted from the bottom.
        QCOMPARE(h.Item(70)->rect(), QRectF(500, 500 - 25 - 18 * 20, 36, 18));
        QCOMPARE(h.view->FindPinNameTextItem(70)->toPlainText(), QStringLiteral("PA9"));
        h.view->resize(1000, 900);
        h.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.view.get()));

        // The zoom buttons: eight steps in, the ninth refused; from the reset seven out.
        QCOMPARE(Press(h, ToolAction(h, "Zoom in"), 9), 8);
        ToolAction(h, "Zoom Reset")->trigger();
        QCOMPARE(h.view->GraphicsView()->scaleFactor(), 1.0);
        // Reset means scale 1, not the fit the view opened with.
        QCOMPARE(h.view->GraphicsView()->transform().m11(), 1.0);
        QCOMPARE(Press(h, ToolAction(h, "Zoom out"), 8), 7);
        ToolAction(h, "Zoom Reset")->trigger();
        Press(h, ToolAction(h, "Zoom in"), 1);

        TypeSearch(h, "pa9");
        QCOMPARE(h.Blinking(), QList<int>{70});
        TypeSearch(h, "p");
        QVERIFY(h.Blinking().isEmpty());

        // A left click opens the pin's menu; USART1_TX is chosen from it.
        Click(h, 70, Qt::LeftButton);
        QCOMPARE(OpenMenu()->title(), QStringLiteral("PA9"));
        ChooseInOpenMenu("USART1_TX");
        QCOMPARE(h.sent.size(), 1);
        QCOMPARE(InUse(h.model), QStringList({"PA9:USART1_TX=1"}));
        QCOMPARE(h.Fill(70), QColor(243, 233, 110));
        QCOMPARE(h.ConfigedText(70), QStringLiteral("USART1_TX"));
        QCOMPARE(h.Item(70)->toolTip(), QStringLiteral("Pin 70-----PA9\nFT\n\n+ USART1_TX\n"));

        // A right click offers "Enter Label"; a pasted "ab-cd" keeps "abcd" after one message.
        // No pin has a label dialog before one is opened.
        QVERIFY(h.view->findChildren<Enter_UserLabel_Dialog *>().isEmpty());
        Click(h, 70, Qt::RightButton);
        QCOMPARE(OpenMenu(), h.Item(70)->LabelMenu());
        ChooseInOpenMenu("Enter Label");
        Enter_UserLabel_Dialog *box = h.Item(70)->LabelDialog();
        QVERIFY(box->isVisible());
        QCOMPARE(h.view->findChildren<Enter_UserLabel_Dialog *>().size(), 1);
        QCOMPARE(box->Caption(), QStringLiteral("USART1_TX  (PA9)"));
        QApplication::clipboard()->setText("ab-cd");
        box->LabelEdit()->paste();
        QCOMPARE(messages.texts(),
                 QStringList({"Label must be letters/numbers/underscores, and start with a letter or an underscore."}));
        QCOMPARE(box->LabelEdit()->text(), QStringLiteral("abcd"));
        QTest::keyClicks(box->LabelEdit(), "_TX");
        QTest::keyClick(box->LabelEdit(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(Fn(h.model, "PA9", "USART1_TX").UserLabel, QStringLiteral("abcd_TX"));
        QCOMPARE(h.sent.last().sendIPName, QStringLiteral("UserLabel"));

        // The USART1 page takes the signal for its mode: green pin, white name, label beside it.
        ModeSignal tx = Signal("USART1_TX", "MuxOutputPushPull");
        h.view->ReciveIPPinSignals({tx}, {tx}, true, "USART1");
        QCOMPARE(h.Fill(70), QColor(0, 200, 0));
        QCOMPARE(h.view->FindPinNameTextItem(70)->defaultTextColor(), QColor(Qt::white));
        PinQGraphicsTextItemConfigedInfo *label = h.view->FindPinConfigedInfoItem(70);
        QCOMPARE(label->toPlainText(), QStringLiteral("abcd_TX"));
        QVERIFY(label->isVisible());
        QVERIFY(label->sceneBoundingRect().left() > h.Item(70)->sceneBoundingRect().right());

        // Selecting the peripheral marks every pin that offers one of its signals.
        h.view->ReceiveQueryIPSignal("USART1");
        QCOMPARE(h.Mark(70), QString(QChar(0x25CF)));
        QCOMPARE(h.Mark(92), QString(QChar(0x25CF))); // PB6, its other group
        QCOMPARE(h.Mark(1), QString());

        // What the screen shows at the pin is the green of a pin in use.
        h.view->GraphicsView()->viewport()->update();
        const QImage shot = h.view->GraphicsView()->viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(PinPoint(h, 70)), QColor(0, 200, 0));
        QCOMPARE(shot.pixelColor(PinPoint(h, 71)), QColor(190, 190, 190));

        // Choosing TX on PB6 moves the group there in one announcement; untick frees it again.
        h.sent.clear();
        Click(h, 92, Qt::LeftButton);
        ChooseInOpenMenu("USART1_TX");
        QCOMPARE(h.sent.size(), 1);
        QCOMPARE(InUse(h.model), QStringList({"PB6:USART1_TX=3"})); // the claim moves with it
        QCOMPARE(h.Fill(70), QColor(190, 190, 190));
        QCOMPARE(h.ConfigedText(70), QString());
        Click(h, 92, Qt::LeftButton);
        ChooseInOpenMenu("USART1_TX");
        QCOMPARE(h.sent.size(), 2);
        QCOMPARE(InUse(h.model), QStringList());
        QCOMPARE(h.Fill(92), QColor(190, 190, 190));
    }
};

FORGE_TEST_CLASS(TestChipViewFirstUse)
#include "tst_ChipViewFirstUse.moc"
