#pragma once
// A package view on a fixture model, with what it sent recorded.

#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QList>
#include <QStringList>

#include <memory>

class QGraphicsItem;

struct ChipViewHarness
{
    struct Sent {
        DevicePinInfo *model;
        bool updateControlFlag;
        QString sendIPName;
    };

    explicit ChipViewHarness(const DevicePinInfo &fixture);

    DevicePinInfo model;
    std::unique_ptr<ChipView> view;
    QList<Sent> sent;
    QList<QPair<QString, int>> currentSignals;

    PinQGraphicsRectItem *Item(int pinNum) const;
    // The menu entry of a signal on a pin, as the user would pick it.
    CustomPinAction *Action(int pinNum, const QString &pinName, const QString &signal) const;
    void Choose(int pinNum, const QString &pinName, const QString &signal) const;
    QString ConfigedText(int pinNum) const;
    QColor Fill(int pinNum) const;
    // Pin numbers whose items blink.
    QList<int> Blinking() const;
    QStringList SearchWords() const;
    QString Mark(int pinNum) const;
    // A left press (with modifiers) on a scene item, delivered through the scene.
    static void Press(QGraphicsItem *item, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};
