#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the counting semaphores: an initial count never above the row's maximum.
class FreeRTOS_CountingSemaphores_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    FreeRTOS_CountingSemaphores_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description,
                            {QStringLiteral("CountingSemaphoreName"), QStringLiteral("CountingSemaphoreAllocation"),
                             {QStringLiteral("CountingSemaphoreBuffer")}, {QStringLiteral("configUSE_COUNTING_SEMAPHORES")},
                             QT_TRANSLATE_NOOP("FreeRTOS_CountingSemaphores_Config",
                                               "Set configUSE_COUNTING_SEMAPHORES to Enable first"),
                             {}},
                            parent)
    {
    }

protected:
    // Both counts digits only; anything that does not read, an emptied cell included, is out of range.
    bool CheckTyped(const QList<RefParameter> &, const RefParameter &param, const QString &text,
                    QString *problem) const override
    {
        if (param.Name != QLatin1String("CountingMaxCount") && param.Name != QLatin1String("CountingInitialCount"))
            return false;
        *problem = CheckDigitsInRange(text, param.Min, param.Max, RangeProblem(param));
        return true;
    }

    // The counts take no heap of their own.
    bool HeapFollowsEdit(const RefParameter &param) const override
    {
        return param.Name != QLatin1String("CountingMaxCount") && param.Name != QLatin1String("CountingInitialCount");
    }

    void AfterValueSet(QList<RefParameter> &row, const RefParameter &param) const override
    {
        if (param.Name != QLatin1String("CountingMaxCount"))
            return;
        const int initial = IndexIn(row, QStringLiteral("CountingInitialCount"));
        if (initial < 0)
            return;
        row[initial].Max = param.CurrentValue;
        row[initial].CurrentValue = ClampToRange(row.at(initial).CurrentValue, param.CurrentValue, row.at(initial).Min);
    }
};
