#pragma once

#include "KitComboBox.h"


// The bordered combo box of the clock pages, system pages, project settings and the device
// chooser.
class CustomComboBox1 : public KitComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox1(QWidget *parent = nullptr);

protected:
    void applyLook(Look look) override;

};
