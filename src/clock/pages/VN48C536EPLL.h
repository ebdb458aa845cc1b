#pragma once

#include "PllMultiplierPage.h"

// The clock page of series C536E (chip kind 7): the PLL-multiplier page on the C536E tables,
// with the hext predivider and three ADCs.
class VN48C536EPLL : public PllMultiplierPage
{
    Q_OBJECT
public:
    explicit VN48C536EPLL(QWidget *parent = nullptr);
    ~VN48C536EPLL() override;

    void SetADC3Enable(bool enable) override { SetAdcEnable(2, enable); }

public slots:
    void hextdiv_ComboBox_currentIndexChanged(int index) { HextDivChanged(index); }
};
