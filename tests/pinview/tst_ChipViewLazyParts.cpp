#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "pinview/PinQGraphicsTextItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"
#include "pinview/PlainTextItem.h"
#include "pinview/QGraphicsRectItemEXT.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

using namespace pinfixture;

// The package view makes a pin's menus and the text of a configured signal only when they
// are first needed. What a pin shows and does must not depend on when that was.
class TestChipViewLazyParts : public QObject
{
    Q_OBJECT

    // Pin menus stand alone; the tool bars' own menus have a parent.
    static int MenuCount()
    {
        int menus = 0;
        for (QWidget *widget : QApplication::allWidgets())
            menus += qobject_cast<QMenu *>(widget) && !widget->parentWidget() ? 1 : 0;
        return menus;
    }

    // Every deferred part made at once, as the view did before it deferred them.
    static void BuildEverything(ChipView &view)
    {
        for (PinQGraphicsRectItem *item : view.PinRectItems()) {
            item->PinMenus();
            item->LabelMenu();
        }
        for (PinQGraphicsTextItemConfigedInfo *configed : view.ConfigedInfoItems()) {
            const QString text = configed->toPlainText();
            configed->SetText(QStringLiteral("x"));
            configed->SetText(text);
        }
    }

    static QString Describe(const QGraphicsItem *item)
    {
        if (auto *text = dynamic_cast<const PlainTextItem *>(item))
            return QStringLiteral("text '%1' %2").arg(text->toPlainText()).arg(text->defaultTextColor().name());
        if (auto *rect = dynamic_cast<const QGraphicsRectItem *>(item))
            return QStringLiteral("rect %1").arg(rect->brush().color().name());
        return QStringLiteral("item");
    }

    static QString Rect(const QRectF &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // What the user can see or reach of every pin, and the drawing's extent and stacking.
    static QStringList Snapshot(ChipView &view)
    {
        QStringList lines;
        for (PinQGraphicsRectItem *item : view.PinRectItems()) {
            const int n = item->PinNum();
            lines << QStringLiteral("pin %1 state %2 fill %3 tip %4")
                         .arg(n)
                         .arg(item->PinState())
                         .arg(item->brush().color().name(), item->toolTip());
            for (QMenu *menu : item->PinMenus()) {
                lines << QStringLiteral("  menu %1").arg(menu->title());
                for (QAction *action : menu->actions())
                    lines << QStringLiteral("    %1 %2 %3 %4 %5")
                                 .arg(action->text())
                                 .arg(action->isCheckable())
                                 .arg(action->isChecked())
                                 .arg(action->icon().isNull())
                                 .arg(action->font().toString());
            }
            lines << QStringLiteral("  signal menu %1").arg(item->SignalMenu()->actions().size());
            lines << QStringLiteral("  label %1").arg(item->EnterLabelMenuAction()->text());
            PinQGraphicsTextItem *name = view.FindPinNameTextItem(n);
            lines << QStringLiteral("  name %1 at %2").arg(Describe(name), Rect(name->sceneBoundingRect()));
            PinQGraphicsTextItemConfigedInfo *configed = view.FindPinConfigedInfoItem(n);
            const QRectF box = configed->sceneBoundingRect();
            lines << QStringLiteral("  configed '%1' at %2 font %3 hit %4")
                         .arg(configed->toPlainText(), Rect(box), configed->TextFont().toString())
                         .arg(view.Scene()->items(box.center()).contains(configed));
            PinQGraphicsTextItem *number = view.FindPinNumberTextItem(n);
            lines << QStringLiteral("  number %1 at %2 shown %3")
                         .arg(Describe(number), Rect(number->sceneBoundingRect()))
                         .arg(number->isVisible());
        }
        if (QGraphicsRectItemEXT *body = view.PackageBody()) {
            QStringList order;
            for (QGraphicsItem *child : body->childItems())
                order << Describe(child);
            lines << QStringLiteral("stacking %1").arg(order.join(QStringLiteral(" | ")));
        }
        lines << QStringLiteral("scene %1 items %2")
                     .arg(Rect(view.Scene()->sceneRect()), Rect(view.Scene()->itemsBoundingRect()));
        return lines;
    }

    static QImage Render(ChipView &view)
    {
        const QRectF area = view.Scene()->itemsBoundingRect();
        QImage image(area.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.Scene()->render(&painter, QRectF(QPointF(1, 1), area.size()), area);
        return image;
    }

    // The same steps on two views of one device: one with everything made up front, one
    // making each part when asked for at the end.
    static void CompareEarlyAndLate(const DevicePinInfo &device, const std::function<void(ChipViewHarness &)> &steps)
    {
        ChipViewHarness early(device);
        BuildEverything(*early.view);
        ChipViewHarness late(device);
        steps(early);
        steps(late);
        QCOMPARE(InUse(late.model), InUse(early.model));
        QCOMPARE(Snapshot(*late.view), Snapshot(*early.view));
        QCOMPARE(Render(*late.view), Render(*early.view));

        // Reopened: a view over the saved pin-out, after the window wrote it into the model.
        ChipViewHarness earlyAgain(early.model);
        BuildEverything(*earlyAgain.view);
        earlyAgain.view->RefreshPinItems();
        ChipViewHarness lateAgain(late.model);
        lateAgain.view->RefreshPinItems();
        QCOMPARE(Snapshot(*lateAgain.view), Snapshot(*earlyAgain.view));
        QCOMPARE(Render(*lateAgain.view), Render(*earlyAgain.view));
    }

private slots:
    void aNewHundredPinViewMakesNoMenuOrEmptyText()
    {
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        const int menusBefore = MenuCount();
        ChipViewHarness h{DevicePinInfo(AppPaths::seriesDir("VN48C536E") + "/VN48C536EVGT7.xml")};
        QCOMPARE(h.view->PinRectItems().size(), 100);
        QCOMPARE(MenuCount(), menusBefore);
        for (PinQGraphicsRectItem *item : h.view->PinRectItems()) {
            QVERIFY(!item->MenusBuilt());
            QVERIFY(!item->LabelMenuBuilt());
        }
        for (PinQGraphicsTextItemConfigedInfo *configed : h.view->ConfigedInfoItems())
            QVERIFY(!configed->TextBuilt());

        // A click on PA9 makes its menus, and only its.
        h.view->resize(1000, 900);
        h.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.view.get()));
        ChipViewHarness::Press(h.Item(70), Qt::LeftButton);
        auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(open);
        QCOMPARE(open->title(), QStringLiteral("PA9"));
        open->close();
        QVERIFY(h.Item(70)->MenusBuilt());
        QVERIFY(!h.Item(70)->LabelMenuBuilt());
        QVERIFY(!h.Item(71)->MenusBuilt());

        // A signal placed without any menu: the tick is in the records, the text is made.
        h.view->ReciveIPPinSignals({}, Signals({"USART1_RX"}), true, "USART1");
        QCOMPARE(h.Item(71)->CheckedSignals(), QList<QStringList>({{"USART1_RX"}}));
        QVERIFY(!h.Item(71)->MenusBuilt());
        QVERIFY(h.Item(71)->toolTip().endsWith("+ USART1_RX\n"));
        QVERIFY(h.view->FindPinConfigedInfoItem(71)->TextBuilt());
        QVERIFY(!h.view->FindPinConfigedInfoItem(72)->TextBuilt());
        // Its menu, made now, shows the tick.
        QVERIFY(h.Action(71, "PA10", "USART1_RX")->isChecked());

        // A click on the body shows the numbers, each drawn in its place among its pin's items:
        // rect, name, number, mark, text.
        h.view->SwitchPinNumDisplay();
        QVERIFY(h.view->FindPinNumberTextItem(70)->isVisible());
        const QList<QGraphicsItem *> stacking = h.view->PackageBody()->childItems();
        for (int n = 1; n <= 100; ++n) {
            const int rect = stacking.indexOf(h.Item(n));
            QVERIFY(rect >= 0);
            QCOMPARE(stacking.indexOf(h.view->FindPinNameTextItem(n)), rect + 1);
            QCOMPARE(stacking.indexOf(h.view->FindPinNumberTextItem(n)), rect + 2);
            QCOMPARE(stacking.indexOf(h.view->FindPinQueryMarkItem(n)), rect + 3);
            QCOMPARE(stacking.indexOf(h.view->FindPinConfigedInfoItem(n)), rect + 4);
        }
    }

    void thePinsShowTheSameWhenTheirPartsAreMadeLate()
    {
        CompareEarlyAndLate(Lqfp(), [](ChipViewHarness &h) {
            h.view->ReciveIPPinSignals({}, Signals({"USART2_TX", "USART2_RX"}, "MuxOutputPushPull"), true, "USART2");
            h.view->ReceiveSignalPinNameChange("PA9", "USART1_TX");
            h.view->ReceiveGPIOSignalsUserLabelChange("PA9", "USART1_TX", "DBG_TX");
            h.view->ReciveIPPinSignals({}, Signals({"USB_DM"}), true, "USB");
            h.view->ReceivePinRemapFlag(true); // pins 11 and 12 take their other records
            h.view->ReceiveSignalPinNameChange("PB11", "I2C2_SCL");
            h.view->ReceiveQueryIPSignal("USART1");
        });
        CompareEarlyAndLate(Tssop(), [](ChipViewHarness &h) {
            h.view->ReceivePinRemapFlag1(true);
            h.view->ReciveIPPinSignals({}, Signals({"SPI1_SCK", "SPI1_MISO"}), true, "SPI1");
            h.view->SwitchPinNumDisplay();
        });
        // A reset after changes: every tick goes, in the records and in made menus alike.
        CompareEarlyAndLate(Lqfp(), [](ChipViewHarness &h) {
            h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
            h.view->ReceiveSignalPinNameChange("PA9", "USART1_TX");
            h.view->AllConfigReset();
        });
    }

    void aChoiceFromAMadeMenuMatchesTheSameChoiceByName()
    {
        ChipViewHarness byMenu(Lqfp());
        ChipViewHarness byName(Lqfp());
        byMenu.Choose(4, "PA2", "USART2_TX");
        byName.view->ReceiveSignalPinNameChange("PA2", "USART2_TX");
        QVERIFY(!byName.Item(4)->MenusBuilt());
        QCOMPARE(InUse(byName.model), InUse(byMenu.model));
        QCOMPARE(Snapshot(*byName.view), Snapshot(*byMenu.view));
        // Unticked again from the menu made late.
        byMenu.Choose(4, "PA2", "USART2_TX");
        byName.Choose(4, "PA2", "USART2_TX");
        QCOMPARE(InUse(byName.model), QStringList());
        QCOMPARE(Snapshot(*byName.view), Snapshot(*byMenu.view));
    }
};

FORGE_TEST_CLASS(TestChipViewLazyParts)
#include "tst_ChipViewLazyParts.moc"
