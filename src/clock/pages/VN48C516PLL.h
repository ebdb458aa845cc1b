#pragma once

#include "VN48C512PLL.h"

// The clock page of series C516 (chip kind 19): the C512 page's signals and slots over the same
// rows (ClockPageSpecC512.cpp) with the high-speed PHY box; its texts in its own context.
class VN48C516PLL : public VN48C512PLL
{
    Q_OBJECT
public:
    explicit VN48C516PLL(QWidget *parent = nullptr);
    static const clockspec::ClockPageSpec &Tables() { return clockspec::C516Spec(); }

protected:
    void Built() override;
};
