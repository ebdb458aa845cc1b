#pragma once

#include "PinNameChoice.h"

#include "StyledComboBox.h"

// Pin-name editor of the GPIO table: lists every pin and marks the ones already used.
class ComboBoxForGPIOPinName : public StyledComboBox
{
    Q_OBJECT
public:
    explicit ComboBoxForGPIOPinName(QWidget *parent = nullptr);

    void SetPinNames(const QList<PinNameChoice> &pins);
    void MarkPinUsed(const QString &pinName);
    void MarkPinFree(const QString &pinName);
    QList<PinNameChoice> PinList() const { return m_pins; }

signals:
    void clicked();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void MarkItem(int index, bool free);

    QList<PinNameChoice> m_pins;
};
