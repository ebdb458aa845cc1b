#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the queues.
class FreeRTOS_Queues_Config : public FreeRTOSTablePage
{
public:
    FreeRTOS_Queues_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description, parent)
    {
    }
};
