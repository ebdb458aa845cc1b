#pragma once

#include "FreeRTOSTablePage.h"

#include <QListWidget>
#include <QMap>

// The list of the heap-usage tab: a left click on a group header folds or unfolds its lines.
class FreeRTOSHeapUsageList : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    QMap<QListWidgetItem *, QList<QListWidgetItem *>> groupChildMap;
    QMap<QListWidgetItem *, bool> groupFoldedMap;
    QMap<QString, bool> groupFoldedByName;
    QListWidgetItem *lastItem = nullptr;

    void SetFolded(QListWidgetItem *header, bool folded);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The FreeRTOS tab of the heap the dynamic objects of the other tabs take: one group per kind,
// one line per object with its own bytes plus its kind's control block, and the totals against
// the heap size. A use beyond the heap marks the page invalid.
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

    QList<HeapLine> GetHeapRows() const;
    int GetHeapSize() const;
    int GetHeapUsed() const;
    FreeRTOSHeapUsageList *GetListWidget() const { return m_list; }
    void ResetConfig() override;
    void SetFREERTOSConfigParamList(QList<RefParameter> list) override;
    void RetranslateUi() override;

public slots:
    void ReceiveUpdateHeapUsage(QString groupName_EN, QList<FreeRTOSParamHeadUsage> paramHeadUsageList) override;
    void ExpandAllTreeItem();
    void FoldAllTreeItem();

private:
    int TemplateBytes(const QString &group) const;
    void Rebuild();

    QStringList m_groupOrder;
    QMap<QString, QList<FreeRTOSParamHeadUsage>> m_groups;
    FreeRTOSHeapUsageList *m_list = nullptr;
    QPushButton *m_foldButton = nullptr;
    QPushButton *m_expandButton = nullptr;
    bool m_overflow = false;
};
