#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the tasks.
class FreeRTOS_Tasks_Config : public FreeRTOSTablePage
{
public:
    FreeRTOS_Tasks_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description, parent)
    {
    }
};
