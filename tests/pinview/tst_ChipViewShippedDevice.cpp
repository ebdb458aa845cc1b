#include "ChipViewHarness.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "pinview/Enter_UserLabel_Dialog.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PinQGraphicsTextItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"
#include "pinview/QGraphicsRectItemEXT.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

// A new user's first steps on the shipped 48-pin device: zoom, find a pin, give it a signal
// from its menu, label it.
class TestChipViewShippedDevice : public QObject
{
    Q_OBJECT
private slots:
    // Every pin's five items are made with the drawing, the first pin's and the last's alike: the
    // lists are of one length from the start and after a redraw, entry i of each is the same
    // pin, and its number text shows that pin's number, hidden until the body is clicked.
    void thePinListsAreFilledTogether_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("pins");
        QTest::addColumn<bool>("redrawn");
        const struct { const char *series; const char *file; int pins; } devices[] = {
            {"VN48D244", "VN48D244CCT7", 48}, {"VN48C539", "VN48C539RCT7", 64}, {"VN48C536E", "VN48C536EVGT7", 100}};
        for (const auto &d : devices)
            for (bool redrawn : {false, true})
                QTest::addRow("%d pins%s", d.pins, redrawn ? ", after Zoom Reset" : "")
                    << QString("%1/%2.xml").arg(d.series, d.file) << d.pins << redrawn;
    }
    void thePinListsAreFilledTogether()
    {
        QFETCH(QString, device);
        QFETCH(int, pins);
        QFETCH(bool, redrawn);
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        ChipViewHarness h{DevicePinInfo(AppPaths::seriesDir(device.section('/', 0, 0)) + '/' + device.section('/', 1))};
        if (redrawn)
            h.view->ZoomReset();
        const ChipView &view = *h.view;
        QCOMPARE(view.PinRectItems().size(), pins);
        QCOMPARE(view.PinNameTextItems().size(), pins);
        QCOMPARE(view.PinNumberTextItems().size(), pins);
        QCOMPARE(view.ConfigedInfoItems().size(), pins);
        QCOMPARE(view.QueryMarkItems().size(), pins);
        for (int i : {0, pins / 2, pins - 1}) {
            const int pinNum = view.PinRectItems().at(i)->PinNum();
            QCOMPARE(view.PinNameTextItems().at(i)->m_pinNum, pinNum);
            QCOMPARE(view.ConfigedInfoItems().at(i)->m_pinNum, pinNum);
            QCOMPARE(view.QueryMarkItems().at(i)->m_pinNum, pinNum);
            const PinQGraphicsTextItem *number = view.PinNumberTextItems().at(i);
            QCOMPARE(number->m_pinNum, pinNum);
            QCOMPARE(number->toPlainText(), QString::number(pinNum));
            QCOMPARE(number->parentItem(), view.PackageBody());
            QVERIFY(!number->isVisible());
        }
        h.view->SwitchPinNumDisplay();
        for (const PinQGraphicsTextItem *number : view.PinNumberTextItems())
            QVERIFY(number->isVisible());
    }

    // A page opening beside the package narrows the view: what stood in its middle still does
    // (the view kept its left edge, and the package's right side went out of sight).
    void aNarrowedViewKeepsThePackagesMiddle()
    {
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        ChipViewHarness h{DevicePinInfo(AppPaths::seriesDir("VN48C536E") + "/VN48C536ECBT7.xml")};
        h.view->resize(900, 700);
        h.view->show();
        h.view->ZoomIn();
        h.view->ZoomIn();
        QCoreApplication::processEvents();
        PinGraphicsView *view = h.view->GraphicsView();
        const auto middle = [view] { return view->mapToScene(view->viewport()->rect().center()); };
        const QPointF before = middle();
        h.view->resize(450, 700);
        QCoreApplication::processEvents();
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);   // the package is wider than the view
        const QPointF after = middle();
        QVERIFY2(qAbs(after.x() - before.x()) < 3 && qAbs(after.y() - before.y()) < 3,
                 qPrintable(QStringLiteral("middle (%1, %2), before (%3, %4)")
                                .arg(after.x()).arg(after.y()).arg(before.x()).arg(before.y())));
    }

    void firstStepsOnTheShippedDevice()
    {
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        const QString device = AppPaths::seriesDir("VN48C536E") + "/VN48C536ECBT7.xml";
        ChipViewHarness h{DevicePinInfo(device)};
        QCOMPARE(h.model.Package, QStringLiteral("LQFP"));
        QCOMPARE(h.view->PinRectItems().size(), 48);
        QCOMPARE(h.view->BodySize(), QSize(12 * 25 + 44, 12 * 25 + 44));
        h.view->resize(900, 900);
        h.view->show();

        h.view->ZoomIn();
        h.view->ZoomIn();
        QVERIFY(h.view->GraphicsView()->scaleFactor() > 1.4);

        h.view->SearchBox()->lineEdit()->setText("pa9");
        h.view->QueryEditingFinished();
        QCOMPARE(h.Blinking(), QList<int>{30});

        h.Choose(30, "PA9", "USART1_TX");
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.Blinking().isEmpty());
        QCOMPARE(h.Fill(30), QColor(243, 233, 110)); // chosen by hand, no mode uses it yet
        QCOMPARE(h.ConfigedText(30), QStringLiteral("USART1_TX"));
        QCOMPARE(h.Item(30)->toolTip(), QStringLiteral("Pin 30-----PA9\nFT\n\n+ USART1_TX\n"));

        h.Item(30)->EnterLabelAction(nullptr);
        QTest::keyClicks(h.Item(30)->LabelDialog()->LabelEdit(), "DBG_TX");
        QTest::keyClick(h.Item(30)->LabelDialog()->LabelEdit(), Qt::Key_Return);
        QVERIFY(!h.Item(30)->LabelDialog()->IsShown());
        QCOMPARE(h.ConfigedText(30), QStringLiteral("DBG_TX"));
        QCOMPARE(h.sent.last().sendIPName, QStringLiteral("UserLabel"));

        // The USART page then takes the signal for its mode: the pin turns green, the label stays.
        ModeSignal tx;
        tx.Name = "USART1_TX";
        tx.IOMode = "MuxOutputPushPull";
        h.view->ReciveIPPinSignals({tx}, {tx}, true, "USART1");
        QCOMPARE(h.Fill(30), QColor(0, 200, 0));
        QCOMPARE(h.view->FindPinNameTextItem(30)->defaultTextColor(), QColor(Qt::white));
        QCOMPARE(h.ConfigedText(30), QStringLiteral("DBG_TX"));

        h.view->SearchBox()->lineEdit()->setText("dbg_tx");
        h.view->QueryEditingFinished();
        QCOMPARE(h.Blinking(), QList<int>{30});
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestChipViewShippedDevice)
#include "tst_ChipViewShippedDevice.moc"
