#pragma once

#include "FreeRTOSTablePage.h"

// The FreeRTOS tab of the tasks: priorities below configMAX_PRIORITIES, names no longer than
// configMAX_TASK_NAME_LEN, and the stack (in words) on the heap for a dynamic task. A name the
// limit no longer allows (a lowered limit, a loaded design) stays, shown red, and the tab is invalid.
class FreeRTOS_Tasks_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    FreeRTOS_Tasks_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr);

    void SetFREERTOSConfigParamList(QList<RefParameter> list) override;
    // One default task stays once the parameter list is known.
    void ResetConfig() override;
    void RetranslateUi() override;
    IPPARAMSTATUS GetNameStatus() const { return m_nameStatus; }

public slots:
    // The first task, the default one, is not deleted through the button.
    void OnItemSelectionChanged();

signals:
    // The longest task name: the least configMAX_TASK_NAME_LEN may be.
    void SendTaskNameMinLengh(int minLength);

protected:
    int HeapBytes(const QList<RefParameter> &row) const override;
    // The name and the stack reach the heap list; a priority, entry function or argument does not.
    bool HeapFollowsEdit(const RefParameter &param) const override
    {
        return param.Name == m_kind.nameColumn || param.Name == QLatin1String("TaskStackSize");
    }
    QString NumberMax(const QList<RefParameter> &row, const RefParameter &param) const override;
    bool CheckTyped(const QList<RefParameter> &row, const RefParameter &param, const QString &text,
                    QString *problem) const override;
    void ClampRow(QList<RefParameter> &row) const override;
    // The name status and the longest name go out with the heap report after Add, Delete, a
    // reset or a load; the status after every cell change too, the length after a new name.
    void ReportRowsChanged() override;
    void AfterEditAccepted(const RefParameter &param) override;
    void AfterCellChange() override { UpdateTaskNameStatus(); }
    void DecorateTable() override;
    void BuildWidgets() override;

private:
    void UpdateTaskNameStatus();
    void UpdateTaskNameMinLength();
    quint32 NameLengthLimit() const;
    QString GetPriorityMax() const;
    QString GetStackSizeMax() const;
    QString GetStackSizeMin() const;
    static bool IsNameTooLong(const QList<RefParameter> &row, quint32 limit);
    IPPARAMSTATUS m_nameStatus = PARAM_VALID;
};
