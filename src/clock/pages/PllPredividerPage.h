#pragma once

#include "PllMultiplierPage.h"

// The PLL-multiplier pages with the hext predivider and a third ADC (C536E, V536E, C539); the
// C570 page has neither.
class PllPredividerPage : public PllMultiplierPage
{
    Q_OBJECT
public:
    void SetADC3Enable(bool enable) override { SetAdcEnable(2, enable); }

public slots:
    void hextdiv_ComboBox_currentIndexChanged(int index) { HextDivChanged(index); }

protected:
    using PllMultiplierPage::PllMultiplierPage;
};
