#pragma once

#include "VN48D240PLL.h"

// The clock page of series D244 (chip kind 26): the D240 page's tables, signals and slots, its
// texts in its own context.
class VN48D244PLL : public VN48D240PLL
{
    Q_OBJECT
public:
    explicit VN48D244PLL(QWidget *parent = nullptr);
    ~VN48D244PLL() override;
};
