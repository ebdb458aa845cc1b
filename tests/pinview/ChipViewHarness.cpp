/*
 * Puts a ChipView on its own copy of a fixture model and gives tests short ways to act on it and
 * read it. The constructor connects the view's two signals to lists, so a test can check
 * afterwards what was sent. The other methods go through the view's lookup by pin number each time
 * instead of keeping items, so they still work after the view has redrawn its scene.
 */
#include "ChipViewHarness.h"

#include "pinview/PinQGraphicsTextItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"

#include <QBrush>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QTest>

// The view points into the member model, not at the caller's fixture, so a test changes h.model to
// affect the drawing. The model is declared before the view and therefore outlives it. Both
// lambdas hold this, so the harness must stay where it was built.
ChipViewHarness::ChipViewHarness(const DevicePinInfo &fixture) : model(fixture)
{
    view.reset(new ChipView(&model));
    QObject::connect(view.get(), &ChipView::SendAllConfigedSignals,
                     [this](DevicePinInfo *m, bool flag, QString name) { sent.append({m, flag, name}); });
    QObject::connect(view.get(), &ChipView::SendPinCurrentSignal,
                     [this](QString info, int pinNum) { currentSignals.append({info, pinNum}); });
}

// A wrong pin number ends the run here through qFatal, so callers can use the result without a
// check.
PinQGraphicsRectItem *ChipViewHarness::Item(int pinNum) const
{
    PinQGraphicsRectItem *item = view->FindPinRectItem(pinNum);
    if (!item)
        qFatal("no pin item %d", pinNum);
    return item;
}

CustomPinAction *ChipViewHarness::Action(int pinNum, const QString &pinName, const QString &signal) const
{
    CustomPinAction *action = Item(pinNum)->FindAction(pinName, signal);
    if (!action)
        qFatal("pin %d has no entry %s", pinNum, qPrintable(signal));
    return action;
}

// Triggers the menu entry directly, so the slots connected to it run before this returns and no
// menu is opened.
void ChipViewHarness::Choose(int pinNum, const QString &pinName, const QString &signal) const
{
    Action(pinNum, pinName, signal)->trigger();
}

QString ChipViewHarness::ConfigedText(int pinNum) const
{
    return view->FindPinConfigedInfoItem(pinNum)->toPlainText();
}

QColor ChipViewHarness::Fill(int pinNum) const
{
    return Item(pinNum)->brush().color();
}

QList<int> ChipViewHarness::Blinking() const
{
    QList<int> pins;
    for (PinQGraphicsRectItem *item : view->PinRectItems()) {
        if (item->IsBlinking())
            pins.append(item->PinNum());
    }
    return pins;
}

QStringList ChipViewHarness::SearchWords() const
{
    QStringList words;
    for (int i = 0; i < view->SearchBox()->count(); ++i)
        words.append(view->SearchBox()->itemText(i));
    return words;
}

QString ChipViewHarness::Mark(int pinNum) const
{
    return view->FindPinQueryMarkItem(pinNum)->toPlainText();
}

// The event goes straight to the item, with no search for the topmost item at that point, so
// nothing lying over it can take the press. The position is given in item and in scene
// coordinates, both for the item's centre. No release follows, and the item must already be in a
// scene.
void ChipViewHarness::Press(QGraphicsItem *item, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    const QPointF local = item->boundingRect().center();
    event.setPos(local);
    event.setScenePos(item->mapToScene(local));
    event.setButton(button);
    event.setButtons(button);
    event.setModifiers(modifiers);
    item->scene()->sendEvent(item, &event);
}
