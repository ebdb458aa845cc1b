#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the recursive mutexes.
class FreeRTOS_RecursiveMutexes_Config : public FreeRTOSTablePage
{
public:
    FreeRTOS_RecursiveMutexes_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description, parent)
    {
    }
};
