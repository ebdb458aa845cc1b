#include "NVIC_Settings.h"

NVIC_Settings::NVIC_Settings(QWidget *parent) : QWidget(parent) {}
