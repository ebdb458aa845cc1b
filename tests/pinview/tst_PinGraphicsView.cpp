#include "ChipViewHarness.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "ViewDrag.h"
#include "pinview/PinGraphicsView.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

// Zoom steps and limits, panning by mouse and keys.
class TestPinGraphicsView : public QObject
{
    Q_OBJECT

    // A scene much larger than the view, so that panning has room.
    struct Fixture {
        QGraphicsScene scene{-2000, -2000, 4000, 4000};
        PinGraphicsView view;
        QGraphicsRectItem *item = nullptr;
        Fixture()
        {
            item = scene.addRect(0, 0, 40, 40);
            view.setScene(&scene);
            view.resize(400, 300);
            view.show();
        }
        double ScaleX() const { return view.transform().m11(); }
        QPointF Centre() const { return view.mapToScene(view.viewport()->rect().center()); }
        void Wheel(int deltaY, Qt::KeyboardModifiers modifiers)
        {
            const QPointF pos(200, 150);
            QWheelEvent event(pos, view.mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view.viewport(), &event);
        }
    };

    static int Steps(PinGraphicsView &view, void (PinGraphicsView::*step)(), int tries)
    {
        int accepted = 0;
        for (int i = 0; i < tries; ++i) {
            const double before = view.scaleFactor();
            (view.*step)();
            if (view.scaleFactor() != before)
                ++accepted;
        }
        return accepted;
    }

private slots:
    void zoomStepsStopAtTheLimits()
    {
        Fixture f;
        QCOMPARE(Steps(f.view, &PinGraphicsView::zoomIn, 12), 8);
        QVERIFY(qAbs(f.ScaleX() - 4.2998) < 0.001);
        f.view.zoomReset();
        QCOMPARE(f.ScaleX(), 1.0);
        QCOMPARE(f.view.scaleFactor(), 1.0);
        QCOMPARE(Steps(f.view, &PinGraphicsView::zoomIn, 12), 8);
        f.view.zoomReset();
        QCOMPARE(Steps(f.view, &PinGraphicsView::zoomOut, 12), 7);
        QVERIFY(qAbs(f.ScaleX() - 0.2097) < 0.001);
    }

    void wheelZoomsOnlyWithCtrlAlone()
    {
        Fixture f;
        f.Wheel(120, Qt::ControlModifier);
        QVERIFY(qAbs(f.ScaleX() - 1.2) < 1e-6);
        f.Wheel(0, Qt::ControlModifier); // no vertical delta counts as zooming out
        QVERIFY(qAbs(f.ScaleX() - 1.2 * 0.8) < 1e-6);
        const int scroll = f.view.verticalScrollBar()->value();
        f.Wheel(-120, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(qAbs(f.ScaleX() - 1.2 * 0.8) < 1e-6);
        f.Wheel(-120, Qt::NoModifier);
        QVERIFY(qAbs(f.ScaleX() - 1.2 * 0.8) < 1e-6);
        QVERIFY(f.view.verticalScrollBar()->value() != scroll);
    }

    void keysPanAndZoom()
    {
        Fixture f;
        f.view.zoomIn(); // pan steps grow with the zoom
        const QPointF start = f.Centre();
        QTest::keyClick(&f.view, Qt::Key_Right);
        QPointF moved = f.Centre() - start;
        // The content moves right by 2 units times the scale of 1.2 viewport pixels, so the
        // centre goes left by about 2 scene units (whole pixels).
        QVERIFY2(qAbs(moved.x() + 2.0) <= 0.9, qPrintable(QString::number(moved.x())));
        QVERIFY(qAbs(moved.y()) < 0.01);
        QTest::keyClick(&f.view, Qt::Key_Up);
        moved = f.Centre() - start;
        QVERIFY2(qAbs(moved.y() - 2.0) <= 0.9, qPrintable(QString::number(moved.y())));
        QTest::keyClick(&f.view, Qt::Key_Plus);
        QVERIFY(qAbs(f.ScaleX() - 1.44) < 1e-5);
        QTest::keyClick(&f.view, Qt::Key_Minus);
        QVERIFY(qAbs(f.ScaleX() - 1.152) < 1e-5);
    }

    // Key steps of 2 scene units, as the view shows them: their parts of a pixel add up, so
    // many steps go as far as their sum.
    void keyStepsAddUp_data()
    {
        QTest::addColumn<double>("fit");
        QTest::addColumn<int>("zoomIns");
        QTest::addRow("at 1") << 1.0 << 0;
        QTest::addRow("one step in") << 1.0 << 1;
        QTest::addRow("fitted at 0.6") << 0.6 << 0;
        QTest::addRow("fitted at 0.6, two steps in") << 0.6 << 2;
    }
    void keyStepsAddUp()
    {
        QFETCH(double, fit);
        QFETCH(int, zoomIns);
        Fixture f;
        f.view.ShowAtFittedScale(fit);
        for (int i = 0; i < zoomIns; ++i)
            f.view.zoomIn();
        const QPoint start = f.view.mapFromScene(QPointF(20, 20));
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(&f.view, Qt::Key_Right);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(&f.view, Qt::Key_Up);
        const QPoint moved = f.view.mapFromScene(QPointF(20, 20)) - start;
        const double pixels = 2 * f.ScaleX();
        QVERIFY2(qAbs(moved.x() - 25 * pixels) <= 0.5 && qAbs(moved.y() + 10 * pixels) <= 0.5,
                 qPrintable(QStringLiteral("moved %1,%2 by steps of %3").arg(moved.x()).arg(moved.y()).arg(pixels)));
    }

    void dragOnEmptySpacePansByTheMouseMovement()
    {
        Fixture f;
        const QPoint empty(300, 250);
        QVERIFY(!f.scene.itemAt(f.view.mapToScene(empty), f.view.transform()));
        const QPointF start = f.Centre();
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        QVERIFY(f.view.isPanning());
        QMouseEvent move(QEvent::MouseMove, empty - QPoint(30, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.view.viewport(), &move);
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, empty - QPoint(30, 20));
        QVERIFY(!f.view.isPanning());
        const QPointF moved = f.Centre() - start;
        QVERIFY2(qAbs(moved.x() - 30) <= 1 && qAbs(moved.y() - 20) <= 1,
                 qPrintable(QStringLiteral("moved %1,%2").arg(moved.x()).arg(moved.y())));
    }

    void pressOnAnItemOrWithTheRightButtonDoesNotPan()
    {
        Fixture f;
        const QPoint onItem = f.view.mapFromScene(QPointF(20, 20));
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, onItem);
        QVERIFY(!f.view.isPanning());
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, onItem);
        QTest::mousePress(f.view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 250));
        QVERIFY(!f.view.isPanning());
        QTest::mouseRelease(f.view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 250));
        f.view.setTranslateEnabled(false);
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
        QVERIFY(!f.view.isPanning());
    }

    // A drawing's frame covers the whole scene; a press on it pans, a press on what lies above
    // it goes to that item.
    void pressOnTheBackgroundItemPans()
    {
        Fixture f;
        QGraphicsRectItem *frame = f.scene.addRect(-1000, -1000, 2000, 2000);
        frame->setZValue(-1);
        const QPoint empty(300, 250);
        QCOMPARE(f.scene.itemAt(f.view.mapToScene(empty), f.view.transform()), frame);
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        QVERIFY(!f.view.isPanning());
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);

        f.view.setBackgroundItem(frame);
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        QVERIFY(f.view.isPanning());
        QCOMPARE(f.view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        QVERIFY(!f.view.isPanning());
        QCOMPARE(f.view.viewport()->cursor().shape(), Qt::ArrowCursor);
        const QPoint onItem = f.view.mapFromScene(QPointF(20, 20));
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, onItem);
        QVERIFY(!f.view.isPanning());
    }

    // The package view of a shipped device as it opens fitted to its size, zoomed two steps in,
    // and back at the reset: a drag moves the package by the mouse movement to the pixel, also
    // when the package fits the view and the drag cannot move it.
    void dragMovesThePackageByTheMouse_data()
    {
        AddDragRows({{"fitted at 1", QSize(1001, 901), 1.0}, {"fitted at 0.8", QSize(701, 621), 0.8},
                     {"fitted at 0.6", QSize(330, 360), 0.6}},
                    /* turnedColumn */ true);
        // A turn of the view is part of its transform as the fit is.
        for (bool pixelSteps : {false, true})
            QTest::addRow("fitted at 0.6, turned, %s", pixelSteps ? "one-pixel moves" : "one move")
                << QSize(330, 360) << 0.6 << 0 << false << true << pixelSteps;
    }
    void dragMovesThePackageByTheMouse()
    {
        QFETCH(QSize, size);
        QFETCH(double, fit);
        QFETCH(int, zoomIns);
        QFETCH(bool, reset);
        QFETCH(bool, turned);
        QFETCH(bool, pixelSteps);
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        ChipViewHarness h{DevicePinInfo(AppPaths::seriesDir("VN48C536E") + "/VN48C536EVGT7.xml")};
        h.view->resize(size);
        h.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.view.get()));
        PinGraphicsView *view = h.view->GraphicsView();
        QVERIFY2(qAbs(view->transform().m11() - fit) < 0.01, qPrintable(QString::number(view->transform().m11())));
        for (int i = 0; i < zoomIns; ++i)
            h.view->ZoomIn();
        if (reset)
            h.view->ZoomReset();
        if (turned)
            h.view->Rotated_Clockwise();
        QCoreApplication::processEvents();
        // From the top left corner, where the package leaves room to press on.
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        CheckDragFollowsTheMouse(*view, nullptr, pixelSteps);
    }
};

FORGE_TEST_CLASS(TestPinGraphicsView)
#include "tst_PinGraphicsView.moc"
