#pragma once

#include "PllPredividerPage.h"

// The clock page of series C536E (chip kind 7): the PLL-multiplier page on the C536E tables.
class VN48C536EPLL : public PllPredividerPage
{
    Q_OBJECT
public:
    explicit VN48C536EPLL(QWidget *parent = nullptr);
    ~VN48C536EPLL() override;
};
