#pragma once

#include "FreeRTOSParamHeadUsage.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/PageElementReader.h"

#include <QList>
#include <QString>
#include <QWidget>

// One FreeRTOS object tab of the FREERTOS page, in its least form: its tab name and the rows a
// design file gave it, kept as they were read, so that a design passes through unchanged. The
// table itself, its checks and the heap usage come with the full pages.
class FreeRTOSTablePage : public QWidget
{
    Q_OBJECT
public:
    using Rows = QList<QList<RefParameter>>;

    FreeRTOSTablePage(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr);

    ParameterTabName GetParameterTabName() const { return m_tabName; }
    Rows GetTableRows() const { return m_tableRowList; }
    // An empty list changes nothing; otherwise the rows replace the table's, each pair one cell.
    void LoadTableConfig(QList<PageElementReader::Entries> rows);
    void ResetConfig() { m_tableRowList.clear(); }
    // An empty list empties the table.
    void SetFREERTOSConfigParamList(QList<RefParameter> list);
    void AddOrDelAllEditName(QString, QString, bool) {}
    void RetranslateUi();

public slots:
    void ReceiveUpdateHeapUsage(QString groupName_EN, QList<FreeRTOSParamHeadUsage> paramHeadUsageList);

signals:
    void SendIPParamStatus(QString ipName, ParameterTabName tabName, IPPARAMSTATUS statusFlag);
    void SendAddOrDelAllEditName(QString tabName, QString editName, bool addFlag);
    void SendUpdateHeapUsage(QString groupName_EN, QList<FreeRTOSParamHeadUsage> paramHeadUsageList);
    void SendTaskNameMinLengh(int minLength);

protected:
    ParameterTabName m_tabName;
    XmlElementNode m_description;
    QList<RefParameter> m_configParamList;
    Rows m_tableRowList;
};
