/*
 * Supplies FreeRTOSTablePage with the recursive mutex column names, two configuration parameters
 * and a hint text, and overrides none of its methods.
 */
#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the recursive mutexes.
class FreeRTOS_RecursiveMutexes_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    // Both configUSE_MUTEXES and configUSE_RECURSIVE_MUTEXES are listed for this kind; the hint's
    // text names the second one.
    FreeRTOS_RecursiveMutexes_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description,
                            {QStringLiteral("RecursiveMutexName"), QStringLiteral("RecursiveMutexAllocation"), {QStringLiteral("RecursiveMutexBuffer")}, {QStringLiteral("configUSE_MUTEXES"), QStringLiteral("configUSE_RECURSIVE_MUTEXES")}, QT_TRANSLATE_NOOP("FreeRTOS_RecursiveMutexes_Config", "Set configUSE_RECURSIVE_MUTEXES to Enable first"), {}},
                            parent)
    {
    }
};
