#include "DiagramInspect.h"
#include "PaintCounter.h"
#include "TestRegistry.h"
#include "diagrams/ArrowLineItem.h"
#include "diagrams/ConfigurationDiagram.h"
#include "diagrams/TriangleItem.h"
#include "pinview/PinGraphicsView.h"

#include <QDialog>
#include <QGraphicsLineItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using namespace diagramtest;

namespace {
// Writes its name in a log when it goes, to see each drawn item deleted once and in which order.
struct LoggedItem : QGraphicsRectItem {
    LoggedItem(const QString &name, QStringList *log) : QGraphicsRectItem(0, 0, 4, 4), name(name), log(log) {}
    ~LoggedItem() override { *log << name; }
    QString name;
    QStringList *log;
};

// A page on the frame with the frame's makers in reach.
struct FramePage : ConfigurationDiagram {
    explicit FramePage(int topMargin = 0) : ConfigurationDiagram(nullptr) { CompleteFrame(topMargin); }
    using ConfigurationDiagram::AddItemList;
    using ConfigurationDiagram::AddTriangle;
    using ConfigurationDiagram::CreateDiagramLabel;
    using ConfigurationDiagram::CreateDiagramLabelProxy;
    using ConfigurationDiagram::CreateValueLabel;

    LoggedItem *AddLogged(DiagramItems &list, const QString &name, QStringList *log)
    {
        auto *item = new LoggedItem(name, log);
        list.append(item);
        graphicsScene->addItem(item);
        return item;
    }
};

// The scene drawn at scale 1 from the scene's origin.
QImage Render(QGraphicsScene *scene, const QRectF &area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}
} // namespace

// What every diagram page stands on: the two drawing items, the label and text makers, the item
// lists and the frame's one-time clean-up.
class TestDiagramFrame : public QObject
{
    Q_OBJECT
private slots:
    // The head is part of the arrow's shape, as an open corner at the tip, and is painted filled.
    void arrowShapeAndHead()
    {
        QGraphicsScene scene;
        auto *arrow = new ArrowLineItem(QLineF(9, 18, 6, 18), nullptr, 5);
        scene.addItem(arrow);
        const QPainterPath shape = arrow->shape();
        const int n = shape.elementCount();
        QVERIFY(n >= 3);
        QVERIFY(shape.elementAt(n - 3).isMoveTo());
        QCOMPARE(QPointF(shape.elementAt(n - 2)), QPointF(6, 18));
        const QPointF c1 = shape.elementAt(n - 3), c2 = shape.elementAt(n - 1);
        QCOMPARE(qRound(c1.x() * 1000), 9537);
        QCOMPARE(qRound(c1.y() * 1000), 21534);
        QCOMPARE(qRound(c2.y() * 1000), 14466);
        QVERIFY(shape.contains(QPointF(8.5, 20)));    // inside the head, off the shaft
        QVERIFY(!shape.contains(QPointF(8.5, 21.2)));
        // The bounding rectangle is the line's own, not the shape's: it leaves the head's corners out.
        QCOMPARE(arrow->boundingRect(), QRectF(3, 15, 9, 6));

        const QImage image = Render(&scene, QRectF(0, 10, 20, 20));
        QVERIFY(qGray(image.pixel(8, 19 - 10)) < 60);
        QCOMPARE(qGray(image.pixel(8, 22 - 10)), 255);
        QVERIFY(qgraphicsitem_cast<ArrowLineItem *>(scene.items().first()));
    }

    void triangle()
    {
        QGraphicsScene scene;
        auto *triangle = new TriangleItem(QPointF(300, 135), QPointF(296, 139), QPointF(304, 139));
        scene.addItem(triangle);
        QCOMPARE(triangle->boundingRect(), QRectF(296, 135, 8, 4));
        QCOMPARE(triangle->type(), int(QGraphicsItem::UserType));
        QVERIFY(!qgraphicsitem_cast<ArrowLineItem *>(static_cast<QGraphicsItem *>(triangle)));
        QVERIFY(triangle->shape().contains(QPointF(300, 138)));
        QVERIFY(!triangle->shape().contains(QPointF(297, 136)));
        // Filled black, at its middle and not only along its outline.
        const QImage image = Render(&scene, QRectF(290, 130, 20, 20));
        QVERIFY(qGray(image.pixel(300 - 290, 137 - 130)) < 60);
        QCOMPARE(qGray(image.pixel(296 - 290, 133 - 130)), 255);
    }

    void itemListVisibility()
    {
        FramePage page;
        ConfigurationDiagram::SetItemListVisible({}, false);   // nothing to do
        DiagramItems &list = page.AddItemList();
        for (int i = 0; i < 10; ++i)
            page.AddTriangle(list, QPointF(i, 0), QPointF(i, 4), QPointF(i + 4, 4));
        DiagramItems &other = page.AddItemList();
        page.AddTriangle(other, QPointF(0, 9), QPointF(0, 14), QPointF(4, 14));
        ConfigurationDiagram::SetItemListVisible(list, false);
        for (QGraphicsItem *item : list)
            QVERIFY(!item->isVisible());
        QVERIFY(other.first()->isVisible());
        ConfigurationDiagram::SetItemListVisible(list, true);
        for (QGraphicsItem *item : list)
            QVERIFY(item->isVisible());
    }

    void label()
    {
        FramePage page;
        QLabel *label = page.CreateDiagramLabel("87.5", 335, 166, 10, 0);
        QCOMPARE(LabelPos(label), QPointF(335, 166));
        // Its holder is a plain widget behind it, no window of its own.
        QWidget *holder = label->parentWidget();
        QVERIFY(!holder->isWindow());
        QCOMPARE(holder->parentWidget(), page.WidgetLayer());
        QCOMPARE(holder->layout()->contentsMargins(), QMargins());
        QCOMPARE(label->font().family(), QString("Arial"));
        QCOMPARE(label->font().pointSize(), 10);
        QCOMPARE(label->font().weight(), 0);
        QVERIFY(page.Scene()->items().contains(holder->graphicsProxyWidget()));
        QCOMPARE(page.ShownLabelTexts(), QStringList({"87.5"}));
        label->setText("75.0");
        QCOMPARE(page.ShownLabelTexts(), QStringList({"75.0"}));
        // A longer text widens the label in the scene.
        label->setText("4294967295.0 ms");
        QCoreApplication::processEvents();
        QVERIFY2(holder->graphicsProxyWidget()->size().width() >= label->sizeHint().width(),
                 qPrintable(QString("%1 < %2").arg(holder->graphicsProxyWidget()->size().width())
                                .arg(label->sizeHint().width())));
        label->setText("75.0");

        // A value label is blue on white; through its proxy it can be hidden.
        QGraphicsProxyWidget *proxy = nullptr;
        QLabel *value = page.CreateValueLabel("0x40", 41, 27, 9, &proxy);
        QCOMPARE(proxy, value->parentWidget()->graphicsProxyWidget());
        QVERIFY(value->styleSheet().contains("color: blue"));
        QCOMPARE(page.ValuesText(), QString("75.0 | 0x40"));
        proxy->setVisible(false);
        QCOMPARE(page.ShownLabelTexts(), QStringList({"75.0"}));
        // Shown, the labels ask the platform for no window each: one layer behind them has the one.
        page.show();
        QCoreApplication::processEvents();
        QVERIFY(!holder->internalWinId() && !value->parentWidget()->internalWinId());
        QVERIFY(page.WidgetLayer()->graphicsProxyWidget());
        // Each new text reaches the screen: the holders' repaints went to the empty layer and were
        // dropped, so a value worked out anew stayed shown as the old one.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        PaintCounter paints(page.View()->viewport());
        for (const char *text : {"80.0", "85.0 ms"}) {
            paints.count = 0;
            label->setText(QString::fromLatin1(text));
            QTRY_VERIFY2(paints.count > 0, text);
        }
    }

    void frame_data()
    {
        QTest::addColumn<int>("topMargin");
        QTest::newRow("flush") << 0;
        QTest::newRow("room above") << 15;
    }
    void frame()
    {
        QFETCH(int, topMargin);
        FramePage page(topMargin);
        QCOMPARE(page.View()->scene(), page.Scene());
        QCOMPARE(page.Scene()->backgroundBrush(), QBrush(Qt::white, Qt::SolidPattern));
        QVERIFY(page.View()->isTranslateEnabled());
        QCOMPARE(page.View()->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
        QVERIFY(page.View()->verticalScrollBar()->styleSheet().contains("width: 12px"));
        QVERIFY(page.View()->horizontalScrollBar()->styleSheet().contains("height: 12px"));
        QCOMPARE(page.layout()->count(), 1);
        QCOMPARE(page.layout()->itemAt(0)->widget(), static_cast<QWidget *>(page.View()));
        QCOMPARE(page.layout()->contentsMargins(), QMargins(0, topMargin, 0, 0));
        QCOMPARE(page.layout()->spacing(), 0);
    }

    // The lists' items go first, each once; the scene's clear then takes only what no list held.
    void destroysEachItemOnce()
    {
        QStringList log;
        auto *page = new FramePage;
        DiagramItems &first = page->AddItemList();
        DiagramItems &second = page->AddItemList();
        page->Scene()->addItem(new LoggedItem("loose", &log));
        page->AddLogged(second, "b1", &log);
        for (const char *name : {"a1", "a2", "a3"})
            page->AddLogged(first, name, &log);
        second.first()->setVisible(false);
        QPointer<QLabel> label = page->CreateDiagramLabel("1", 0, 0, 10, 0);
        QGraphicsScene *scene = page->Scene();
        scene->setParent(nullptr);   // kept to look at after the page
        delete page;
        QCOMPARE(log, QStringList({"a1", "a2", "a3", "b1", "loose"}));
        QVERIFY(!label);
        QVERIFY(scene->items().isEmpty());
        delete scene;
    }
};

FORGE_TEST_CLASS(TestDiagramFrame)
#include "tst_DiagramFrame.moc"
