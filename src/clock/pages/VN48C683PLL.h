#pragma once

#include "VN48C680PLL.h"

// The clock page of series C683 (chip kind 23): the C681 page's twin (ClockPageSpecC680.cpp) with the EMAC box
// in its output column and its APB dividers standing lower; its texts in its own context.
class VN48C683PLL : public VN48C680PLL
{
    Q_OBJECT
public:
    explicit VN48C683PLL(QWidget *parent = nullptr);
    ~VN48C683PLL() override;
};
