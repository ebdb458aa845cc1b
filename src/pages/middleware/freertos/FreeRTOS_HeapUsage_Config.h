#pragma once

#include "FreeRTOSTablePage.h"
#include "pages/peripheral/ParamGroupList.h"

// The list of the heap-usage tab: the panel's rows under foldable group headers; Fold All and
// Expand All on an empty list leave the choice for later groups as it was, and a group emptied
// keeps its fold state for its next object.
class FreeRTOSHeapUsageList : public ParamGroupList
{
    Q_OBJECT
public:
    explicit FreeRTOSHeapUsageList(QWidget *parent = nullptr) : ParamGroupList(parent)
    {
        keepChoiceWithoutHeaders = true;
        keepGoneFoldStates = true;
    }
    using ParamGroupList::RetranslateFoldActions;

protected:
    // The menu is the heap page's: its actions read as that page's texts.
    QString FoldActionText(const char *text) const override;
};

// The FreeRTOS tab of the heap the dynamic objects of the other tabs take: one group per kind,
// one row per object with its own bytes plus its kind's control block, and the totals against
// the heap size. A use beyond the heap fails its row's check and marks the page invalid.
class FreeRTOS_HeapUsage_Config : public FreeRTOSTablePage
{
    Q_OBJECT
public:
    struct HeapLine {
        QString group;
        QString name;
        int bytes = 0;
    };

    FreeRTOS_HeapUsage_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr);

    // The object rows, without the totals.
    QList<HeapLine> GetHeapRows() const;
    // Every row shown: the totals and the objects.
    QList<RefParameter> GetHeapParamRows() const { return m_heapRows; }
    int GetHeapSize() const;
    int GetHeapUsed() const;
    IPPARAMSTATUS GetStatus() const { return m_status; }
    FreeRTOSHeapUsageList *GetListWidget() const;
    void ResetConfig() override;
    void SetFREERTOSConfigParamList(QList<RefParameter> list) override;
    void RetranslateUi() override;

public slots:
    void ReceiveUpdateHeapUsage(QString groupName_EN, QList<FreeRTOSParamHeadUsage> paramHeadUsageList);
    void ExpandAllTreeItem();
    void FoldAllTreeItem();

protected:
    void BuildWidgets() override;

private:
    static bool IsTotalName(const QString &name);
    int IndexOfRow(const QString &name) const;
    QString RowValue(const QString &name) const;
    void SetRowValue(const QString &name, const QString &value);
    RefParameter ParseRow(const QString &name) const;
    bool MakeObjectRow(const QString &group, const FreeRTOSParamHeadUsage &usage, RefParameter *row) const;
    void Recompute();
    void RefreshList();
    void TranslateRow(RefParameter &row) const;

    QList<RefParameter> m_heapRows;
    FreeRTOSHeapUsageList *m_list = nullptr;
    IPPARAMSTATUS m_status = PARAM_VALID;
};
