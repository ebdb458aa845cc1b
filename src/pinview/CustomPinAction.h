#pragma once

#include <QAction>
#include <QString>

// One entry of a pin's signal menu: a pin function, or "Reset_State".
class CustomPinAction : public QAction
{
    Q_OBJECT
public:
    CustomPinAction(const QString &signalName, const QString &pinName, QObject *parent = nullptr);
    ~CustomPinAction() override;

    QString m_signalName; // the function's Func, or "Reset_State"
    QString m_pinName;    // the function's InPin
};
