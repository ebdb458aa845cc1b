#pragma once

#include "KitComboBox.h"

// The borderless combo box inside table cells (DMA and NVIC tables, RTOS object tables).
class CustomComboBox2 : public KitComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox2(QWidget *parent = nullptr);

protected:
    void applyLook(Look look) override;
};
