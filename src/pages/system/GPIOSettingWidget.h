#pragma once

#include <QWidget>

// The GPIO settings table of the GPIO page or of a peripheral page's GPIO tab.
class GPIOSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GPIOSettingWidget(QWidget *parent = nullptr);
    void RefreshTable();
};
