#pragma once

#include "VN48C611PLL.h"

// The clock page of series C615 (chip kind 34): the C611 page's tables, signals and slots, its
// texts in its own context.
class VN48C615PLL : public VN48C611PLL
{
    Q_OBJECT
public:
    explicit VN48C615PLL(QWidget *parent = nullptr);
    ~VN48C615PLL() override;
};
