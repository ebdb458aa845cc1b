#pragma once

#include "PllPredividerPage.h"

// The clock page of series C539 (chip kind 8): the C536E page with the emac box and the layout
// of the V536E page, the C536E limits, defaults and hext and hick places.
class VN48C539PLL : public PllPredividerPage
{
    Q_OBJECT
public:
    explicit VN48C539PLL(QWidget *parent = nullptr);
    ~VN48C539PLL() override;
};
