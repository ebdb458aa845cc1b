/*
 * Draws fixture devices through ChipViewHarness and checks the resulting scene: items, texts,
 * colours and positions, and how it reacts to zoom, redraw, mouse and window size. Assignments
 * reach the view either through its receiving methods or by changing the harness's model and
 * redrawing. A redraw replaces the items, so the tests look them up again by pin number. Mouse
 * actions on the package body are sent as single events, and a click or drag is a sequence of them
 * in the right order.
 */
#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "pinview/Enter_UserLabel_Dialog.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PinQGraphicsTextItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"
#include "pinview/PlainTextItem.h"
#include "pinview/QGraphicsRectItemEXT.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTest>
#include <QToolButton>

using namespace pinfixture;

// The package drawing: items per pin, texts, colours, redraws and the package body.
class TestChipViewDrawing : public QObject
{
    Q_OBJECT

    static void SendBodyMouse(QGraphicsRectItemEXT *body, QEvent::Type type, QPointF scenePos, Qt::MouseButton button,
                              QPointF downPos = QPointF())
    {
        // A null point means that no button-down position was given, and the event's own position
        // is used.
        if (downPos.isNull())
            downPos = scenePos;
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        // The position in the body's coordinates is worked out for each event, because the body
        // may have moved since the last one.
        event.setPos(body->mapFromScene(scenePos));
        event.setLastScenePos(scenePos);
        event.setButtonDownScenePos(button, downPos);
        // Follows Qt's rules for mouse events: a move names no causing button but still reports
        // the held one, and a release names its button but no longer counts it as held.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        body->scene()->sendEvent(body, &event);
    }

private slots:
    // First of the class, and the class first of its area's run: no package view of the run has
    // registered a font yet. The logo is drawn in the first family of the bundled logo font, which
    // the first package view registers and later ones reuse. That family is a system family here
    // too, so only the registration tells the bundled file from the system's faces.
    void theLogoIsDrawnInTheBundledLogoFont()
    {
        // Each call builds a new view and returns the family used for the logo text "V", or an
        // empty string if there is no such item.
        const auto logoFamily = [] {
            ChipViewHarness h(Lqfp());
            for (QGraphicsItem *item : h.view->GraphicsView()->scene()->items()) {
                auto *text = dynamic_cast<PlainTextItem *>(item);
                if (text && text->toPlainText() == QLatin1String("V"))
                    return text->font().family();
            }
            return QString();
        };
        // The first family of each application font; ids are small indices, an unused one has none.
        const auto registered = [] {
            QStringList firsts;
            for (int id = 0; id < 64; ++id) {
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (!families.isEmpty())
                    firsts.append(families.first());
            }
            return firsts;
        };
        // Must be taken before the first view is built, as building it is what registers the font.
        const QStringList before = registered();
        const QString first = logoFamily();
        QVERIFY(!first.isEmpty());
        const QStringList after = registered();
        // If there was no application font before, the logo's must now be the only one.
        if (before.isEmpty())
            QCOMPARE(after, QStringList{first});
        QVERIFY(after.contains(first));
        // The second view has to use the same family and leave the list of registered fonts as it
        // was.
        QCOMPARE(logoFamily(), first);
        QCOMPARE(registered(), after);
    }

    void everyPinHasItsItems()
    {
        ChipViewHarness h(Lqfp());
        QCOMPARE(h.view->PinRectItems().size(), 12);
        // The items for configured signals exist for all pins, even though nothing is assigned
        // yet.
        QCOMPARE(h.view->ConfigedInfoItems().size(), 12);
        for (int n = 1; n <= 12; ++n) {
            QVERIFY(h.view->FindPinNameTextItem(n));
            QVERIFY(h.view->FindPinNumberTextItem(n));
            QCOMPARE(h.view->FindPinNumberTextItem(n)->toPlainText(), QString::number(n));
            QCOMPARE(h.view->FindPinQueryMarkItem(n)->toPlainText(), QString());
            // The pins are children of the body, so moving the body moves them with it.
            QCOMPARE(h.Item(n)->parentItem(), h.view->PackageBody());
        }
        // 12 pins in the "other" LQFP row: M 22, P 22.
        QCOMPARE(h.view->BodySize(), QSize(3 * 22 + 44, 3 * 22 + 44));
        QCOMPARE(h.view->FindPinNameTextItem(7)->toPlainText(), QStringLiteral("PA9"));
        QCOMPARE(h.Fill(1), QColor(220, 230, 241)); // fixed pin
        QCOMPARE(h.Fill(2), QColor(190, 190, 190)); // free pin
        QCOMPARE(h.view->FindPinNameTextItem(2)->defaultTextColor(), QColor(Qt::black));
    }

    void longPinNamesAreCut()
    {
        DevicePinInfo model = Custom({Pin(1, "PC14-OSC32_IN", {"GPIO_Output"}), Pin(2, "PA1", {"GPIO_Output"})});
        // Custom fills in only pins and groups, so the package data the drawing needs is set by
        // hand before the view is built.
        model.Package = "TSSOP";
        model.PinNums = 2;
        model.yPinNum = 1;
        ChipViewHarness h(model);
        QCOMPARE(h.view->FindPinNameTextItem(1)->toPlainText(), QStringLiteral("PC14.."));
        QCOMPARE(h.view->FindPinNameTextItem(2)->toPlainText(), QStringLiteral("PA1"));
    }

    void unknownPackageShowsAnEmptySceneButSearches()
    {
        DevicePinInfo model = Lqfp();
        model.Package = "BGA";
        ChipViewHarness h(model);
        QVERIFY(h.view->Scene()->items().isEmpty());
        QVERIFY(h.view->PinRectItems().isEmpty());
        // The search words do not depend on drawn items, so they are there even with an empty
        // scene.
        QVERIFY(h.SearchWords().contains("PA9"));
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
        // The assignment is still carried out and reported once.
        QCOMPARE(h.sent.size(), 1);
        // These two calls have no pin items to work on here. They only have to come through
        // without one.
        h.view->ReceiveQueryIPSignal("USART2");
        h.view->ZoomReset();
    }

    void configuredSignalStandsBeyondThePin()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX", "USART2_RX"}, "MuxOutputPushPull"), true, "USART2");
        // PA2 is pin 4: the bottom side of a 3-per-side package; PA3 (pin 5) too.
        QCOMPARE(h.ConfigedText(4), QStringLiteral("USART2_TX"));
        QCOMPARE(h.Fill(4), QColor(0, 200, 0));
        QCOMPARE(h.view->FindPinNameTextItem(4)->defaultTextColor(), QColor(Qt::white));
        // One pin from each side of the package. The expected place is measured from the pin's
        // name text, and the whole-number casts keep fractions of the font metrics out of the
        // comparison.
        for (int n : {2, 4, 7, 11}) {
            PinQGraphicsTextItemConfigedInfo *configed = h.view->FindPinConfigedInfoItem(n);
            PinQGraphicsTextItem *name = h.view->FindPinNameTextItem(n);
            const QRectF pin = h.Item(n)->boundingRect();
            const QPointF np = name->pos();
            switch (configed->m_side) {
            case PinSideLeft:
                // On the left the text has to end before the pin, so its own width counts, whereas
                // on the right the width of the pin does.
                QCOMPARE(int(configed->pos().x()), int(np.x()) - int(configed->boundingRect().width()) - 10);
                break;
            case PinSideBottom:
                QCOMPARE(int(configed->pos().y()), int(np.y()) + int(pin.height()) + 10);
                break;
            case PinSideRight:
                QCOMPARE(int(configed->pos().x()), int(np.x()) + int(pin.width()) + 10);
                break;
            default:
                QCOMPARE(int(configed->pos().y()), int(np.y()) - int(pin.height()) - 12);
            }
        }
    }

    void redrawBuildsNewItemsAndKeepsTheNumberDisplay()
    {
        ChipViewHarness h(Lqfp());
        // Pin numbers are hidden at first, so the switch below turns them on.
        QVERIFY(!h.view->FindPinNumberTextItem(3)->isVisible());
        h.view->SwitchPinNumDisplay();
        // The state is changed behind the view's back, so the new signal shows only after
        // RedrawScene.
        Fn(h.model, "PA9", "USART1_TX").State = 2;
        h.view->RedrawScene();
        QCOMPARE(h.view->PinRectItems().size(), 12);
        QVERIFY(h.view->PinNumbersShown());
        QVERIFY(h.view->FindPinNumberTextItem(3)->isVisible());
        QCOMPARE(h.ConfigedText(7), QStringLiteral("USART1_TX"));
        QCOMPARE(h.view->GraphicsView()->scene(), h.view->Scene());
    }

    void zoomResetRedrawsAndRestoresTheQueryMarks()
    {
        ChipViewHarness h(Lqfp());
        h.view->ZoomIn();
        h.view->ZoomIn();
        QVERIFY(h.view->GraphicsView()->scaleFactor() > 1.4);
        h.view->ReceiveQueryIPSignal("USART1");
        // Kept only to compare addresses. It must not be dereferenced after the reset, which
        // builds a new body.
        const QGraphicsItem *before = h.view->PackageBody();
        h.view->ZoomReset();
        QVERIFY(h.view->PackageBody() != before);
        QCOMPARE(h.view->GraphicsView()->scaleFactor(), 1.0);
        // Pin 7 is PA9, which carries a USART1 signal, so its filled circle must be back after the
        // redraw. Pin 2 had no mark and gets none.
        QCOMPARE(h.Mark(7), QString(QChar(0x25CF)));
        QCOMPARE(h.Mark(2), QString());
    }

    void bodyClickTogglesNumbersAndDragMovesThePackage()
    {
        ChipViewHarness h(Lqfp());
        QGraphicsRectItemEXT *body = h.view->PackageBody();
        // A point 8 units in from the body's lower right corner, in scene coordinates. It is
        // worked out once and is not updated when the body moves.
        const QPointF inside = body->mapToScene(QPointF(body->rect().width() - 8, body->rect().height() - 8));
        h.view->ReceiveGPIOQuerySignals(QString(), "USART2_TX");
        QCOMPARE(h.Blinking(), QList<int>{4});

        SendBodyMouse(body, QEvent::GraphicsSceneMousePress, inside, Qt::LeftButton);
        QCOMPARE(h.Blinking(), QList<int>()); // any press ends the highlight
        SendBodyMouse(body, QEvent::GraphicsSceneMouseRelease, inside, Qt::LeftButton);
        QVERIFY(h.view->PinNumbersShown());

        const QPointF start = body->pos();
        SendBodyMouse(body, QEvent::GraphicsSceneMousePress, inside, Qt::LeftButton);
        // The move names the press position as its button-down point, and the body must follow by
        // the same 30 and 10 units.
        SendBodyMouse(body, QEvent::GraphicsSceneMouseMove, inside + QPointF(30, 10), Qt::LeftButton, inside);
        // No button-down point is passed, so the release reports its own position for it. That
        // this was a drag has to be known from the events before.
        SendBodyMouse(body, QEvent::GraphicsSceneMouseRelease, inside + QPointF(30, 10), Qt::LeftButton);
        QVERIFY(h.view->PinNumbersShown()); // a drag does not toggle
        QCOMPARE(body->pos(), start + QPointF(30, 10));

        // The scene point is the same as before, but the body has moved, so it now lies 30 units
        // further left and 10 further up within it.
        SendBodyMouse(body, QEvent::GraphicsSceneMousePress, inside, Qt::RightButton);
        SendBodyMouse(body, QEvent::GraphicsSceneMouseRelease, inside, Qt::RightButton);
        QVERIFY(h.view->PinNumbersShown()); // the right button is no click
    }

    void zoomStepsCloseOpenLabelBoxes()
    {
        ChipViewHarness h(Lqfp());
        // Pin 4 gets a signal first, and then its label box is opened. The call returns with the
        // box still open, so the zoom step can be made while it is showing.
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
        h.Item(4)->EnterLabelAction(nullptr);
        QVERIFY(h.Item(4)->LabelDialog()->isVisible());
        h.view->ZoomIn();
        QVERIFY(!h.Item(4)->LabelDialog()->isVisible());
    }

    // The pin view beside a page is narrow on a common screen: the zoom and search buttons
    // stay in reach and the search box gives way, instead of the zoom out button going into
    // the tool bar's overflow menu.
    void narrowViewKeepsEveryToolButton()
    {
        ChipViewHarness h(Lqfp());
        h.view->resize(560, 700);
        h.view->show();
        // The tool bar is laid out only for a shown window, and a widget in a window that is not
        // shown never counts as visible.
        QVERIFY(QTest::qWaitForWindowExposed(h.view.get()));
        // The first four actions are zoom in, zoom out, zoom reset and search.
        const QList<QAction *> actions = h.view->ToolActions().mid(0, 4);
        for (QAction *action : actions) {
            QToolButton *button = nullptr;
            // An action is also associated with the tool bar itself, so the cast picks out the
            // button. A button moved into the overflow menu is hidden and fails the check below.
            for (QWidget *w : action->associatedWidgets())
                if (auto *b = qobject_cast<QToolButton *>(w))
                    button = b;
            QVERIFY(button);
            QVERIFY2(button->isVisible(), qPrintable(action->text()));
        }
    }

    void retranslationSetsTheTexts()
    {
        ChipViewHarness h(Lqfp());
        h.view->RetranslateUi();
        QStringList texts;
        for (QAction *action : h.view->ToolActions())
            texts << action->text();
        // The order counts here: narrowViewKeepsEveryToolButton takes its buttons by position from
        // the same list.
        QCOMPARE(texts, QStringList({"Zoom in", "Zoom out", "Zoom Reset", "Search", "Clockwise rotate",
                                     "Anti-clockwise rotate"}));
        // The entry in a pin's own menu must get its text as well, not only the tool bar.
        QCOMPARE(h.Item(2)->EnterLabelMenuAction()->text(), QStringLiteral("Enter Label"));
    }
};

FORGE_TEST_CLASS(TestChipViewDrawing)
#include "tst_ChipViewDrawing.moc"
