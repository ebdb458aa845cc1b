/*
 * Draws the same texts as PlainTextItem and as QGraphicsTextItem and demands equal boxes, flags
 * and pixels. The plain item is set up first, TextItemLike copies its settings into a text item,
 * CompareTraits compares the two and RenderScene turns a scene into an image. CompareWithTextItems
 * does this inside a live ChipView: it swaps the texts in place, takes the same pictures again and
 * puts the plain items back, so that a test can go on with the same view. Two further tests send
 * clicks and drops to both kinds and compare what happens to them.
 */
#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PlainTextItem.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTest>

using namespace pinfixture;

// The package view draws its texts as PlainTextItem, not as QGraphicsTextItem. Each must take
// the box, draw the pixels and let pass the events a QGraphicsTextItem of the same text, font,
// colour and width would: the QGraphicsTextItem drawing is kept here as the reference.
class TestPlainTextItem : public QObject
{
    Q_OBJECT

    // Records what reaches the item under the texts.
    struct Below : QGraphicsRectItem
    {
        using QGraphicsRectItem::QGraphicsRectItem;
        // Counts of the events that got through the text to this item.
        int presses = 0;
        int menus = 0;
        void mousePressEvent(QGraphicsSceneMouseEvent *event) override
        {
            ++presses;
            // An accepted press ends here. If it were ignored, the scene would offer it to
            // whatever lies further down.
            event->accept();
        }
        void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override
        {
            ++menus;
            event->accept();
        }
    };

    // The reference: a QGraphicsTextItem given what the plain text was given (nothing, when it
    // was given nothing: a text item's box is empty until it makes its document).
    static QGraphicsTextItem *TextItemLike(const PlainTextItem &plain)
    {
        // The caller has to put the item into a scene or under a parent, or delete it itself.
        auto *text = new QGraphicsTextItem;
        // The setters of a text item create its document, and with it a box. They are left out for
        // a plain item without a layout, or the two boxes would differ from the start.
        if (plain.HasLayout()) {
            text->setFont(plain.font());
            text->setPlainText(plain.toPlainText());
            text->setDefaultTextColor(plain.defaultTextColor());
            // A width of -1 means that none is set, and it is copied like any other.
            text->setTextWidth(plain.textWidth());
        }
        text->setPos(plain.pos());
        // Rotation and transform are two separate properties of an item and both turn what is
        // drawn, so both are copied.
        text->setRotation(plain.rotation());
        text->setTransform(plain.transform());
        text->setZValue(plain.zValue());
        text->setVisible(plain.isVisible());
        return text;
    }

    static void CompareTraits(const QGraphicsItem &plain, const QGraphicsTextItem &text)
    {
        // A failing QCOMPARE marks the test as failed but returns from this helper alone, so the
        // caller's loop runs on to its end.
        QCOMPARE(plain.boundingRect(), text.boundingRect());
        QCOMPARE(plain.sceneBoundingRect(), text.sceneBoundingRect());
        QCOMPARE(plain.flags(), text.flags());
        QCOMPARE(plain.acceptHoverEvents(), text.acceptHoverEvents());
        QCOMPARE(plain.acceptDrops(), text.acceptDrops());
        QCOMPARE(plain.acceptedMouseButtons(), text.acceptedMouseButtons());
    }

    static QImage RenderScene(QGraphicsScene *scene, const QRectF &area, const QTransform &zoom = QTransform())
    {
        // The image has the size of the zoomed area plus one pixel on each side, so that smoothed
        // edges are not cut off. An area of 100 by 50 at scale 1.44 turned by 90 degrees maps to
        // 72 by 144 and gets an image of 74 by 146.
        const QRectF target = zoom.mapRect(area);
        QImage image(target.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
        // A new QImage has undefined contents, so without the fill two equal drawings could
        // compare as different.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The zoom set next is combined in front of this shift: points are zoomed first and then
        // moved, so the corner of the mapped area lands on (1, 1). In the 90 degree example an
        // area starting at (0, 0) maps to x from -72 to 0, and the shift is (73, 1).
        painter.translate(QPointF(1, 1) - target.topLeft());
        painter.setTransform(zoom, true);
        // Source and target are the same rectangle, so render() adds no scaling of its own and the
        // painter's transform alone decides the size.
        scene->render(&painter, area, area);
        return image;
    }

    // Every plain text of the view's scene compared with a QGraphicsTextItem in its place: the
    // same box and traits, the same scene and the same view pixels (zoom and rotation included).
    static void CompareWithTextItems(ChipView &view)
    {
        QGraphicsScene *scene = view.Scene();
        // Measured before the swap and used for both sets of images, so that they show the same
        // part of the scene.
        const QRectF area = scene->itemsBoundingRect();
        const QImage plainScene = RenderScene(scene, area);
        const QImage plainZoomed = RenderScene(scene, area, QTransform::fromScale(1.44, 1.44).rotate(90));
        // The view's own picture as well: it goes through the view's current zoom and rotation,
        // which the two scene images do not.
        const QImage plainView = view.GraphicsView()->viewport()->grab().toImage();

        QList<QPair<PlainTextItem *, QGraphicsTextItem *>> pairs;
        // items() returns a list of its own, so adding text items inside the loop does not disturb
        // it.
        for (QGraphicsItem *item : scene->items()) {
            auto *plain = dynamic_cast<PlainTextItem *>(item);
            if (!plain)
                continue;
            QGraphicsTextItem *text = TextItemLike(*plain);
            if (plain->parentItem()) {
                text->setParentItem(plain->parentItem());
                // Puts the text item next to the plain one in the drawing order, so that it covers
                // and is covered by the same neighbours. stackBefore works on siblings, so the
                // parent has to be set first.
                text->stackBefore(plain);
            } else {
                scene->addItem(text);
            }
            pairs.append({plain, text});
        }
        // At least three texts to a pin are expected. Without this check a scene in which no plain
        // text was found would pass with nothing compared.
        QVERIFY(pairs.size() >= 3 * view.PinRectItems().size());
        for (const auto &pair : qAsConst(pairs)) {
            CompareTraits(*pair.first, *pair.second);
            // Hidden after TextItemLike has copied the visibility. From here on the text items
            // alone are drawn.
            pair.first->setVisible(false);
        }
        const QImage textScene = RenderScene(scene, area);
        const QImage textZoomed = RenderScene(scene, area, QTransform::fromScale(1.44, 1.44).rotate(90));
        const QImage textView = view.GraphicsView()->viewport()->grab().toImage();
        for (const auto &pair : qAsConst(pairs)) {
            // The text item still has the visibility the plain one started with, so it is read
            // back from there before the text item is deleted. Deleting it also takes it out of
            // the scene.
            pair.first->setVisible(pair.second->isVisible());
            delete pair.second;
        }
        // The images are compared last, because a failing QCOMPARE returns at once and would leave
        // the view with its texts swapped.
        QCOMPARE(plainScene, textScene);
        QCOMPARE(plainZoomed, textZoomed);
        QCOMPARE(plainView, textView);
    }

    static QString PointFamily()
    {
        // If the font cannot be loaded the id is -1 and its list of families is empty; value(0)
        // then gives an empty name where first() would read past the end.
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/image/vn4_point Regular.ttf"));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }

    // A new user's steps, each compared: signals placed, a label, a search, a peripheral's marks,
    // the pin numbers, zoom and rotation.
    static void WalkAndCompare(ChipViewHarness &h, const QString &pinName, const QString &ip,
                               const QStringList &signalNames, const QString &otherIp)
    {
        // The window needs a fixed size and must be exposed before the viewport is grabbed for the
        // comparison.
        h.view->resize(1000, 900);
        h.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.view.get()));
        CompareWithTextItems(*h.view);
        h.view->ReciveIPPinSignals({}, Signals(signalNames, "MuxOutputPushPull"), true, ip);
        h.view->ReceiveGPIOSignalsUserLabelChange(pinName, QString(), "DBG_LINE");
        CompareWithTextItems(*h.view);
        // Small letters will do, as this path turns the text to capitals. The check after it makes
        // sure that the next comparison really has a blinking pin in it.
        h.view->SearchBox()->lineEdit()->setText(pinName.toLower());
        h.view->QueryEditingFinished();
        QVERIFY(!h.Blinking().isEmpty());
        h.view->ReceiveQueryIPSignal(ip);
        CompareWithTextItems(*h.view);
        h.view->ReceiveQueryIPSignal(otherIp); // the marks measured again in their own font
        h.view->SwitchPinNumDisplay();
        CompareWithTextItems(*h.view);
        h.view->ZoomIn();
        h.view->ZoomIn();
        h.view->Rotated_Clockwise();
        CompareWithTextItems(*h.view);
        // After two steps in and one turn clockwise, one step out and two turns back leave the
        // view one step in and one turn anticlockwise, so the last comparison sees a new position.
        // The empty query takes the marks away.
        h.view->ZoomOut();
        h.view->Rotated_AnitClockwise();
        h.view->Rotated_AnitClockwise();
        h.view->ReceiveQueryIPSignal(QString());
        CompareWithTextItems(*h.view);
    }

private slots:
    void aPlainTextLooksAsATextItem_data()
    {
        QTest::addColumn<QFont>("font");
        // The font is registered once, here, and its family name is used for all the sizes below.
        const QString point = PointFamily();
        for (int px : {5, 7, 9, 10, 11, 13, 15, 22, 31}) {
            QFont arial(QStringLiteral("Arial"));
            arial.setPixelSize(px);
            QTest::addRow("Arial %d", px) << arial;
            arial.setItalic(true);
            QTest::addRow("Arial italic %d", px) << arial;
            QFont points(point);
            points.setPixelSize(px);
            QTest::addRow("point font %d", px) << points;
        }
        QTest::addRow("default") << QFont();
    }

    void aPlainTextLooksAsATextItem()
    {
        QFETCH(QFont, font);
        const QStringList texts = {"PA9",  "PB11", "PC13..", "VDDA", "VSS_1",         "NRST",    "BOOT0", "OSC_IN",
                                   "PD0",  "j",    "W",      "",     "VN48C536EVGT7", "LQFP100", "V",     QChar(0x25CF)};
        // Quarter and half turns go through other paths of text drawing than upright text, so
        // every font is tried in each.
        for (int rotation : {0, 90, -90, 180}) {
            QGraphicsScene plainScene;
            QGraphicsScene textScene;
            qreal y = 0;
            for (int i = 0; i < texts.size(); ++i) {
                auto *plain = new PlainTextItem(texts.at(i));
                plain->setFont(font);
                // White and a colour take turns, so the colour has to be carried over as well as
                // the shape.
                plain->setDefaultTextColor(i % 2 ? QColor(Qt::white) : QColor(35, 184, 198));
                plain->setPos(3 + i % 5, y);
                plain->setRotation(rotation);
                if (i % 3 == 0) {
                    // A box wider than the text, or narrower than a single glyph (the query
                    // mark's case); a longer text would wrap, which the plain item never does.
                    QGraphicsTextItem probe(texts.at(i));
                    probe.setFont(font);
                    const qreal natural = probe.boundingRect().width();
                    // Every third text gets a width. "j" and the circle are the single characters
                    // among them and get 3 less than their natural width; PA9, VDDA, BOOT0 and
                    // VN48C536EVGT7 get 17 more.
                    plain->setTextWidth(texts.at(i).size() == 1 ? natural - 3 : natural + 17);
                }
                plainScene.addItem(plain);
                QGraphicsTextItem *text = TextItemLike(*plain);
                textScene.addItem(text);
                CompareTraits(*plain, *text);
                // The half pixel puts every second text between two pixel rows (0, 21.5, 43),
                // where a different rounding of the baseline would show.
                y += 21.5;
            }
            // The images start out white, so the white texts would be invisible without a darker
            // background.
            plainScene.setBackgroundBrush(Qt::darkGray);
            textScene.setBackgroundBrush(Qt::darkGray);
            const QRectF area = textScene.itemsBoundingRect();
            // The plain scene must take up the same room. One area is then used for both, so a
            // shift between them cannot be hidden by the way the images are cut.
            QCOMPARE(plainScene.itemsBoundingRect(), area);
            for (qreal zoom : {1.0, 1.2, 0.8, 2.0736})
                QCOMPARE(RenderScene(&plainScene, area, QTransform::fromScale(zoom, zoom)),
                         RenderScene(&textScene, area, QTransform::fromScale(zoom, zoom)));
        }
    }

    // Texts no pin shows, but a label read from a file might: each still as a text item.
    void anUnusualTextLooksAsATextItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("textWidth");
        // A width of -1 sets no limit, so a text breaks just where it holds a line break itself.
        QTest::newRow("two signals") << "USART1_TX  TMR1_CH2" << qreal(-1);
        QTest::newRow("spaces around") << " DBG_TX " << qreal(-1);
        QTest::newRow("tab") << "DBG\tTX" << qreal(-1);
        QTest::newRow("two lines") << "DBG\nTX" << qreal(-1);
        QTest::newRow("another script") << QString::fromUtf8("\xe8\xb0\x83\xe8\xaf\x95") << qreal(-1);
        QTest::newRow("zero-width space") << QString::fromUtf8("DBG\xe2\x80\x8bTX") << qreal(-1);
        QTest::newRow("accents") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << qreal(-1);
        QTest::newRow("wrapped in its width") << "USART1_TX  TMR1_CH2" << qreal(40);
        // There is no blank to break at, so a width of 30 has to split the word itself.
        QTest::newRow("wrapped anywhere") << "VN48C536EVGT7" << qreal(30);
    }

    void anUnusualTextLooksAsATextItem()
    {
        QFETCH(QString, text);
        QFETCH(qreal, textWidth);
        for (int px : {9, 15}) {
            for (int rotation : {0, 90}) {
                QFont font(QStringLiteral("Arial"));
                font.setPixelSize(px);
                QGraphicsScene plainScene;
                QGraphicsScene textScene;
                // Made empty and filled by the setters, with the font before the text, while the
                // test above passes the text to the constructor. Both ways have to give the same
                // layout.
                auto *plain = new PlainTextItem;
                plain->setFont(font);
                plain->setPlainText(text);
                plain->setDefaultTextColor(QColor(35, 184, 198));
                plain->setTextWidth(textWidth);
                plain->setRotation(rotation);
                plainScene.addItem(plain);
                QGraphicsTextItem *reference = TextItemLike(*plain);
                textScene.addItem(reference);
                CompareTraits(*plain, *reference);
                const QRectF area = textScene.itemsBoundingRect();
                QCOMPARE(RenderScene(&plainScene, area, QTransform::fromScale(1.2, 1.2)),
                         RenderScene(&textScene, area, QTransform::fromScale(1.2, 1.2)));
            }
        }
    }

    void aPlainTextGivenNothingTakesNoPlaceAsATextItem()
    {
        PlainTextItem plain;
        QGraphicsTextItem text;
        CompareTraits(plain, text);
        // Comparing with the text item is not enough here: the box must really be null, as it is
        // for an item that was given nothing.
        QCOMPARE(plain.boundingRect(), QRectF());
        // An empty text given still makes the box of an empty line.
        plain.setPlainText(QString());
        text.setPlainText(QString());
        CompareTraits(plain, text);
        // An empty line still has the height of its font, so the box is no longer empty.
        QVERIFY(!plain.boundingRect().isEmpty());
        // Setting a colour is enough to make the box, as it makes a text item create its document.
        // It equals the box of an empty text in the default font.
        PlainTextItem coloured;
        coloured.setDefaultTextColor(Qt::black);
        QCOMPARE(coloured.boundingRect(), plain.boundingRect());
    }

    void aPlainTextLetsClicksPassAsATextItem()
    {
        for (bool plain : {true, false}) {
            QGraphicsScene scene;
            auto *below = new Below(0, 0, 100, 100);
            // Added first and so drawn underneath. The text at (10, 10) lies on top of this square
            // of 100 by 100, and a click on the text reaches the square just when the text lets it
            // pass.
            scene.addItem(below);
            QGraphicsItem *text = nullptr;
            if (plain)
                text = new PlainTextItem(QStringLiteral("PA9"));
            else
                text = new QGraphicsTextItem(QStringLiteral("PA9"));
            text->setPos(10, 10);
            scene.addItem(text);
            QGraphicsView view(&scene);
            view.resize(200, 200);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            // The events go to the viewport, so the middle of the text is turned into viewport
            // coordinates.
            const QPoint at = view.mapFromScene(text->sceneBoundingRect().center());
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
            // mouseClick sends a press and a release but no context menu event, so that one is
            // made and sent by hand.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
            QApplication::sendEvent(view.viewport(), &menu);
            // The left and the right press both arrive, and the menu event once. The loop expects
            // the same counts with either kind of text on top.
            QCOMPARE(below->presses, 2);
            QCOMPARE(below->menus, 1);
        }
    }

    void aPlainTextRefusesDropsAsATextItem()
    {
        QMimeData mime;
        mime.setText(QStringLiteral("USART1_TX"));
        for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                  QEvent::GraphicsSceneDrop}) {
            QList<bool> accepted;
            for (bool plain : {true, false}) {
                QGraphicsScene scene;
                QGraphicsItem *text = plain ? static_cast<QGraphicsItem *>(new PlainTextItem(QStringLiteral("PA9")))
                                            : new QGraphicsTextItem(QStringLiteral("PA9"));
                scene.addItem(text);
                QGraphicsSceneDragDropEvent event(type);
                event.setMimeData(&mime);
                event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
                event.setProposedAction(Qt::CopyAction);
                event.setPos(text->boundingRect().center());
                // Set to accepted beforehand, so that a refusal seen afterwards comes from the
                // handling of the event and not from its starting value.
                event.setAccepted(true);
                // Hands the event straight to the item, past the scene's own search for an item
                // that accepts drops.
                scene.sendEvent(text, &event);
                accepted << event.isAccepted();
            }
            QCOMPARE(accepted.first(), accepted.last());
            // Equal answers are not enough, since both could have accepted; the answer has to be a
            // refusal.
            QVERIFY(!accepted.first());
        }
    }

    void thePackageViewLooksAsWithTextItems_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("pinName");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QStringList>("signalNames");
        QTest::addColumn<QString>("otherIp");
        QTest::newRow("48 pins") << "VN48C536ECBT7" << "PA9" << "USART1" << QStringList{"USART1_TX", "USART1_RX"}
                                 << "SPI1";
        QTest::newRow("100 pins") << "VN48C536EVGT7" << "PB11" << "USART1"
                                  << QStringList{"USART1_TX", "USART1_RX"} << "I2C1";
    }

    void thePackageViewLooksAsWithTextItems()
    {
        QFETCH(QString, device);
        QFETCH(QString, pinName);
        QFETCH(QString, ip);
        QFETCH(QStringList, signalNames);
        QFETCH(QString, otherIp);
        // Set up before the device file is read, because the path asked for next leads into this
        // directory, and kept until the test ends.
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        ChipViewHarness h{DevicePinInfo(AppPaths::seriesDir("VN48C536E") + "/" + device + ".xml")};
        WalkAndCompare(h, pinName, ip, signalNames, otherIp);
    }

    void theTssopViewLooksAsWithTextItems()
    {
        ChipViewHarness h(Tssop());
        h.view->resize(1000, 900);
        h.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.view.get()));
        // Swaps the records on pin 3, so that the texts of a remapped pin are compared too.
        h.view->ReceivePinRemapFlag1(true);
        h.view->ReciveIPPinSignals({}, Signals({"SPI1_SCK", "SPI1_MISO"}), true, "SPI1");
        h.view->ReceiveQueryIPSignal("SPI1");
        h.view->SwitchPinNumDisplay();
        // One step out, so that the view's own picture is also compared at a scale below the
        // starting one.
        h.view->ZoomOut();
        CompareWithTextItems(*h.view);
    }
};

FORGE_TEST_CLASS(TestPlainTextItem)
#include "tst_PlainTextItem.moc"
