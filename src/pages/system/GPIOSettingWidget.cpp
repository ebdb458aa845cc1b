#include "GPIOSettingWidget.h"

GPIOSettingWidget::GPIOSettingWidget(QWidget *parent) : QWidget(parent) {}

void GPIOSettingWidget::RefreshTable() {}
