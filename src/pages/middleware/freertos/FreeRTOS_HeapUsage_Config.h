#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the heap the other tables use.
class FreeRTOS_HeapUsage_Config : public FreeRTOSTablePage
{
public:
    FreeRTOS_HeapUsage_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description, parent)
    {
    }
};
