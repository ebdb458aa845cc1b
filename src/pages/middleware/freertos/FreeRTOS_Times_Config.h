#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the software timers.
class FreeRTOS_Times_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    FreeRTOS_Times_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr)
        : FreeRTOSTablePage(tabName, description,
                            {QStringLiteral("TimersName"), QStringLiteral("TimersAllocation"),
                             {QStringLiteral("TimersBuffer")}, {QStringLiteral("configUSE_TIMERS")},
                             QT_TRANSLATE_NOOP("FreeRTOS_Times_Config", "Set configUSE_TIMERS to Enable first"),
                             {QStringLiteral("TimersCallback")}},
                            parent)
    {
    }

protected:
    // Only the timer's name reaches the heap list; a callback or a period changes nothing there.
    bool HeapFollowsEdit(const RefParameter &param) const override { return param.Name == m_kind.nameColumn; }
    // The period: digits only, within its Min and Max.
    bool CheckTyped(const QList<RefParameter> &row, const RefParameter &param, const QString &text,
                    QString *problem) const override;
};
