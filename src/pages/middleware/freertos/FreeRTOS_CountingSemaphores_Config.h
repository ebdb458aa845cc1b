#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the counting semaphores.
class FreeRTOS_CountingSemaphores_Config : public FreeRTOSTablePage
{
public:
    FreeRTOS_CountingSemaphores_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description, parent)
    {
    }
};
