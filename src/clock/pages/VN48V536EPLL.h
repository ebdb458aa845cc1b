#pragma once

#include "PllMultiplierPage.h"

// The clock page of series V536E (chip kind 24): the C536E page with the limits of its model
// (200 and 100 MHz), multiplier 50 to start with, the emac box and the re-spaced bus column.
class VN48V536EPLL : public PllMultiplierPage
{
    Q_OBJECT
public:
    explicit VN48V536EPLL(QWidget *parent = nullptr);
    ~VN48V536EPLL() override;

    void SetADC3Enable(bool enable) override { SetAdcEnable(2, enable); }

public slots:
    void hextdiv_ComboBox_currentIndexChanged(int index) { HextDivChanged(index); }
};
