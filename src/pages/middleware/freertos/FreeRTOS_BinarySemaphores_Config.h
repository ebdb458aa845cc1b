/*
 * Supplies the shared table page with the binary semaphore column names; the gate list is empty,
 * so no kernel setting holds back adding rows.
 */
#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the binary semaphores.
class FreeRTOS_BinarySemaphores_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    FreeRTOS_BinarySemaphores_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description,
                            {QStringLiteral("BinarySemaphoreName"), QStringLiteral("BinarySemaphoreAllocation"), {QStringLiteral("BinarySemaphoreBuffer")}, {}, nullptr, {}},
                            parent)
    {
    }
};
