/*
 * Hands the event group column names to the shared table page, with no gate and therefore no
 * tooltip for a disabled Add button.
 */
#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the event groups.
class FreeRTOS_Events_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    FreeRTOS_Events_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description,
                            {QStringLiteral("EventName"), QStringLiteral("EventAllocation"), {QStringLiteral("EventBuffer")}, {}, nullptr, {}},
                            parent)
    {
    }
};
