/*
 * Builds a menu entry that shows its signal name and remembers its pin.
 */
#include "CustomPinAction.h"

CustomPinAction::CustomPinAction(const QString &signalName, const QString &pinName, QObject *parent)
    : QAction(signalName, parent), m_signalName(signalName), m_pinName(pinName)
{
}

CustomPinAction::~CustomPinAction() = default;
