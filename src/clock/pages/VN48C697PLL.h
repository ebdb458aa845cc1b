#pragma once

#include "VN48C512PLL.h"

// The clock page of series C697 (chip kind 30): the C512 page's signals and slots over the same
// rows (ClockPageSpecC512.cpp) with the full-speed and high-speed USB controllers, each clocking
// USB; its texts in its own context.
class VN48C697PLL : public VN48C512PLL
{
    Q_OBJECT
public:
    explicit VN48C697PLL(QWidget *parent = nullptr);
    ~VN48C697PLL() override;
};
