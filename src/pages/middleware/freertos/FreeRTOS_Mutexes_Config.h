/*
 * Supplies FreeRTOSTablePage with the mutex column names, the configUSE_MUTEXES parameter and a
 * hint text, and overrides none of its methods.
 */
#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the mutexes.
class FreeRTOS_Mutexes_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    // QT_TRANSLATE_NOOP only marks the hint for translation, so the base receives the source text.
    FreeRTOS_Mutexes_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description,
                            {QStringLiteral("MutexName"), QStringLiteral("MutexAllocation"), {QStringLiteral("MutexBuffer")}, {QStringLiteral("configUSE_MUTEXES")}, QT_TRANSLATE_NOOP("FreeRTOS_Mutexes_Config", "Set configUSE_MUTEXES to Enable first"), {}},
                            parent)
    {
    }
};
