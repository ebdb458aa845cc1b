#pragma once

#include "FreeRTOSParamHeadUsage.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/PageElementReader.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;
class CustomComboBox2;

// What one kind of FreeRTOS object fixes about its table: the columns the steps act on and its gate.
struct FreeRTOSTableKind {
    QString nameColumn;
    QString allocationColumn;
    QStringList bufferColumns;    // generated names for static objects, "NULL" for dynamic ones
    QStringList gates;            // the table is usable while none of these is "0"
    const char *gateText = nullptr; // tooltip of the disabled Add button (in the page class's context)
    // Function names (task entry, timer callback): taken and checked like object names.
    QStringList functionColumns;
    // A generated function name is the object's name, "_" and the column default (task entry);
    // otherwise the default numbered as object names are (timer callback).
    bool functionAfterObject = false;
};

// One FreeRTOS object tab of the FREERTOS page: one row per object, the columns as the description
// lists them. Object and buffer names are C identifiers unique across all tabs; every page keeps the
// names of all tabs, told to it through the middleware page.
class FreeRTOSTablePage : public QWidget
{
    Q_OBJECT
public:
    using Rows = QList<QList<RefParameter>>;

    struct ColumnHeader {
        QString Name, DisplayHeader, HeaderCH, HeaderEN, DisplayTip, TipEN, TipCH;
    };

    FreeRTOSTablePage(ParameterTabName tabName, XmlElementNode description, QWidget *parent = nullptr);
    ~FreeRTOSTablePage() override;

    ParameterTabName GetParameterTabName() const { return m_tabName; }
    Rows GetTableRows() const { return m_tableRowList; }
    QStringList GetAllEditNames() const { return m_allEditNameList; }
    // The rows live in m_tableRowList; the table and its buttons are built from them when the
    // page is first shown, or when one of these asks for them.
    QTableWidget *GetTableWidget() const { return BuiltPage()->m_tableWidget; }
    QPushButton *GetAddButton() const { return BuiltPage()->m_addButton; }
    QPushButton *GetDeleteButton() const { return BuiltPage()->m_deleteButton; }
    bool IsWidgetBuilt() const { return m_widgetBuilt; }
    void EnsureWidgets();
    void setVisible(bool visible) override;
    // An empty list changes nothing; otherwise the rows replace the table's. Every stored cell is
    // checked; a failing cell keeps the new row's value and is listed for the caller's message.
    virtual void LoadTableConfig(QList<PageElementReader::Entries> rows);
    // The cells the last load replaced ("tab row column: stored value"), handed over once.
    QStringList TakeLoadProblems();
    virtual void ResetConfig();
    virtual void SetFREERTOSConfigParamList(QList<RefParameter> list);
    void AddOrDelAllEditName(QString tabName, QString editName, bool addFlag);
    virtual void RetranslateUi();

    // Number texts: decimal digits, or with `allowHex` a "0x" hexadecimal number.
    static bool IsNumberText(const QString &text, bool allowHex);
    static QString ClampToRange(QString value, QString max, QString min);
    static bool IsCIdentifier(const QString &text);
    // "NULL", a number, or an identifier with an optional leading "&".
    static bool IsArgumentText(const QString &text);
    // Identifiers separated by blanks with an optional trailing "*".
    static bool IsTypeNameText(const QString &text);

public slots:
    void AddButtonClickedSlot();
    void DelButtonClickedSlot();
    void OnComboBoxActivated();
    void OnCellChange(int nRow, int nColumn);
    void Mode_ComboBox_IndexChanged(int indexn);

signals:
    void SendIPParamStatus(QString ipName, ParameterTabName tabName, IPPARAMSTATUS statusFlag);
    void SendAddOrDelAllEditName(QString tabName, QString editName, bool addFlag);
    void SendUpdateHeapUsage(QString groupName_EN, QList<FreeRTOSParamHeadUsage> paramHeadUsageList);

protected:
    FreeRTOSTablePage(ParameterTabName tabName, XmlElementNode description, FreeRTOSTableKind kind,
                      QWidget *parent);

    // The steps a kind may refine.
    virtual int HeapBytes(const QList<RefParameter> &row) const;
    // Whether an accepted edit of that column is followed by the heap report (a buffer name never is).
    virtual bool HeapFollowsEdit(const RefParameter &param) const { Q_UNUSED(param) return true; }
    // Whether a refused edit of that column is followed by the heap report all the same.
    virtual bool HeapFollowsRefusal(const RefParameter &param) const { Q_UNUSED(param) return false; }
    // The upper limit of a number column in a row (empty: the parameter's own Max).
    virtual QString NumberMax(const QList<RefParameter> &row, const RefParameter &param) const;
    // Columns computed from the others (queue buffer size); called after every change of a row.
    virtual void UpdateDerived(QList<RefParameter> &row) const { Q_UNUSED(row) }
    // A check of a cell beyond its column type; an empty result accepts.
    virtual QString ExtraCheck(const QList<RefParameter> &row, const RefParameter &param, const QString &text) const;
    // A typed cell the kind checks on its own (stored cells keep the column-type check): true when
    // it did, with the refusal in `problem` (empty: accepted).
    virtual bool CheckTyped(const QList<RefParameter> &row, const RefParameter &param, const QString &text,
                            QString *problem) const;
    // A typed count: digits only ("Please enter numbers"), then Min to Max, both read as numbers
    // (else `rangeProblem`); empty when it holds.
    QString CheckDigitsInRange(const QString &text, const QString &min, const QString &max,
                               const QString &rangeProblem) const;
    // The range message of a count column.
    QString RangeProblem(const RefParameter &param) const;
    // A text of the table, translated in the context of the page's own class: each kind of
    // table is a page of its own for the translation files.
    QString PageText(const char *text) const;
    // Values brought into the ranges the parameter list gives (task priority and stack); for a
    // new row and for every row when the list changes.
    virtual void ClampRow(QList<RefParameter> &row) const { Q_UNUSED(row) }
    // After a typed cell took a value or kept its own after a refusal, and after a stored value
    // was read (the counting maximum limits the initial count).
    virtual void AfterValueSet(QList<RefParameter> &row, const RefParameter &param) const;
    // After Add, Delete, a reset or a load: the heap report (a kind may send more around it).
    virtual void ReportRowsChanged() { UpdateHeapUsage(); }
    // An accepted edit of that column, before its heap report.
    virtual void AfterEditAccepted(const RefParameter &param) { Q_UNUSED(param) }
    // The end of every cell change the table reports, accepted, refused or out of the rows.
    virtual void AfterCellChange() {}
    // The parameter list taken, the rows brought in line with it and the gate applied, without
    // the heap report that SetFREERTOSConfigParamList sends after it.
    void TakeConfigParamList(const QList<RefParameter> &list);
    void ClearTable();
    void UpdateHeapUsage();
    // The widgets of the page, made from the records; a kind adds its own after the table's.
    virtual void BuildWidgets();
    // The built table's cells took the rows' values: a kind marks what its rows say.
    virtual void DecorateTable() {}
    FreeRTOSTablePage *BuiltPage() const;
    // Delete usable (blue) or not (gray).
    void SetDeleteEnabled(bool enabled);
    bool HasColumns() const { return !m_columnTemplateList.isEmpty(); }

    int ColumnOf(const QString &name) const;
    static int IndexIn(const QList<RefParameter> &row, const QString &name);
    // The kernel setting of that name, null when the list has none.
    const RefParameter *ConfigParam(const QString &name) const;
    QString ConfigValue(const QString &name) const;
    // The object name or a function name: a name taken on every tab.
    bool IsNameColumn(const QString &name) const;
    bool IsBufferColumn(const QString &name) const { return m_kind.bufferColumns.contains(name); }

    ParameterTabName m_tabName;
    XmlElementNode m_description;
    FreeRTOSTableKind m_kind;
    QStringList m_allEditNameList;
    QStringList m_loadProblems;
    QList<ColumnHeader> m_columnHeaderList;
    QList<RefParameter> m_columnTemplateList;
    QList<RefParameter> m_configParamList;
    Rows m_tableRowList;
    QTableWidget *m_tableWidget = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    bool m_widgetBuilt = false;
    bool m_addEnabled = true;

private:
    // Both read the column list named by the tab key: the captions, then the whole parameters.
    void LoadColumnHeaders();
    void LoadColumnTemplates();
    void CreateTableWidget();
    QList<RefParameter> CreateNewRow();
    QString CreateDefaultName() const;
    QString CreateBufferName(const QList<RefParameter> &row, const RefParameter &buffer) const;
    QString CreateFreeValue(const QString &prefix, const QStringList &taken) const;
    QList<PossibleValue> GetAllocationValues() const;
    QModelIndex CellOf(QWidget *widget) const;
    void AddTableRow(const QList<RefParameter> &row);
    void UpdateTableCell(int row, int column, const RefParameter &param);
    CustomComboBox2 *CreateAllocationComboBox(const RefParameter &param);
    void AddEditName(const QString &name);
    void RemoveEditName(const QString &name);
    // Why a text may not stand in a cell; empty when it may. `quiet` skips the uniqueness test.
    QString CheckCell(const QList<RefParameter> &row, int column, const QString &text) const;
    // A typed text of a cell within the rows: checked, then taken or put back.
    void EditCell(int nRow, int nColumn, QTableWidgetItem *item);
    void ApplyConfigParamList();
    void ApplyAllocation(QList<RefParameter> &row, const QString &value, bool newRow = false);
    void RefreshRow(int r);
    void FitColumns();
    bool IsGateOpen() const;
    void SetAddEnabled(bool enabled);
};
