#include "FreeRTOSTablePage.h"

#include "chipdb/UiLanguage.h"

FreeRTOSTablePage::FreeRTOSTablePage(ParameterTabName tabName, XmlElementNode description, QWidget *parent)
    : QWidget(parent), m_tabName(tabName), m_description(description)
{
}

void FreeRTOSTablePage::LoadTableConfig(QList<PageElementReader::Entries> rows)
{
    if (rows.isEmpty())
        return;
    m_tableRowList.clear();
    for (const PageElementReader::Entries &row : qAsConst(rows)) {
        QList<RefParameter> cells;
        for (const DesignNameValue &pair : row) {
            RefParameter cell;
            cell.Name = pair.first;
            cell.CurrentValue = pair.second;
            cells.append(cell);
        }
        m_tableRowList.append(cells);
    }
}

void FreeRTOSTablePage::SetFREERTOSConfigParamList(QList<RefParameter> list)
{
    m_configParamList = list;
    if (list.isEmpty())
        m_tableRowList.clear();
}

void FreeRTOSTablePage::RetranslateUi()
{
    m_tabName.DisplayName = UiLanguageFlag == 0 || m_tabName.TabNameCH.isEmpty() ? m_tabName.TabName
                                                                                : m_tabName.TabNameCH;
}

void FreeRTOSTablePage::ReceiveUpdateHeapUsage(QString, QList<FreeRTOSParamHeadUsage>)
{
}
