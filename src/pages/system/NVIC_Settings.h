#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"
#include "design/DMAControllerInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CustomComboBox2;
class QCheckBox;
class QLabel;
class QTableWidget;
class QVBoxLayout;

// What the interrupt table and the NVIC page differ in from one series to the next.
struct NvicSeriesFacts {
    bool subPriority = true;      // the "Sub Priority" column
    bool groupChoice = true;      // the priority-group label and combo of the page
    int freeRtosLimit = 5;        // lowest preemption of an interrupt that uses FreeRTOS
    bool emacRule = false;        // lwIP with FreeRTOS forces the EMAC interrupt on
};

// The interrupt table. Owner "NVIC": the NVIC page's table of every interrupt, all editable.
// Any other owner: a peripheral page's "NVIC Settings" tab listing the peripheral's own
// interrupts, of which only the enable box can be changed. All tables work on the design's
// shared interrupt records; a change here is the record's state everywhere.
// The table and its cell widgets are built when the widget is first shown or an accessor asks
// for them: until then every operation only changes the records and the members below, and the
// build shows them.
class NVIC_Settings : public QWidget
{
    Q_OBJECT
public:
    NVIC_Settings(QString series, QString ownerName, QWidget *parent = nullptr);

    static NvicSeriesFacts SeriesFacts(const QString &series);

    void SetInterruptList(QList<NvicInterruptInfo *> records) { m_records = records; }
    QList<NvicInterruptInfo *> InterruptList() const { return m_records; }
    void SetDMAControllerList(QList<DMAControllerInfo *> controllers) { m_dmaControllers = controllers; }

    // --- the NVIC page's table ---
    void BuildTable();
    void SetPriorityLimits(int preemptionMax, int preemptionMin, int subMax, int subMin);
    void RefreshTable();
    // 0 available, 1 enabled, 2 all interrupts; another number changes no row.
    void SetShowType(int type);
    int ShowType() const { return m_showType; }
    void SetFreeRTOSActive(bool active);
    // The limit is read as C reads it ("0x5" and "5" are 5). Rows that use FreeRTOS keep a
    // priority the limit allows; a more urgent one is raised to the limit.
    void SetFreeRTOSInterruptPriority(QString value);
    // The switched-on rows whose preemption priority FreeRTOS raised (starting it or changing its
    // limit) since last asked, each as "name: old to new"; the list is emptied.
    QStringList TakeRaisedRows();
    void SetLwIPActive(bool active);
    void RetranslateUi();

    // --- availability ---
    void InitInterruptNames();
    void UpdatePWCInterrupts(QStringList channelsOfPeripheral, QStringList channelsOfPage);
    void UpdateEXINTInterrupts(QStringList usedLines);
    void UpdateCRMInterrupts(bool active);
    void ResetToDefaults();
    void UpdateDMAInterrupts(QStringList channelsInUse);
    // A semaphore withdrawn that no grant holds changes no row.
    void ApplySemaphores(QStringList semaphores, bool valid);
    // The semaphores granted and not withdrawn since.
    QStringList GrantedSemaphores() const { return m_grantedSemaphores; }
    void UpdateIPStatus(QString ipName, IPSTATUS status);

    // --- state, for the page and the tests ---
    // The accessors of inner widgets build the table first; the table's accessor builds all of
    // the NVIC page's rows, a row's accessors build that row.
    QTableWidget *Table() const;
    // Builds the table and the rows a screen shows from the top of its view; the others are built
    // as they come into view.
    void BuildRowsInView();
    // The same in steps: the table first, then rowsPerStep rows at a time; true while rows wait.
    bool BuildRowsInViewInSteps(int rowsPerStep);
    // Whether the table exists yet; a hidden tab's rows may still wait for its next show.
    bool IsBuilt() const { return m_table != nullptr; }
    // Whether a row of the NVIC page's table has its cell widgets yet.
    bool IsRowBuilt(int row) const { return row >= 0 && row < m_enableBoxes.size() && m_enableBoxes.at(row); }
    QString OwnerName() const { return m_ownerName; }
    bool IsNVICPageMode() const { return m_pageMode; }
    bool IsTabActive() const { return m_tabActive; }
    QStringList OwnerNames() const { return m_ownerNames; }
    QList<NvicInterruptInfo *> TabRecords() const { return m_tabRecords; }
    bool FreeRTOSActive() const { return m_freeRtosActive; }
    bool LwIPActive() const { return m_lwIpActive; }
    int FreeRTOSInterruptPriorityLimit() const { return m_freeRtosLimit; }
    QStringList ConfiguredIPs() const { return m_configuredIPs; }
    // The cell widgets of a row: the enable and FreeRTOS boxes and the two priority combos
    // (page mode), or the enable box and the two read-only displays (tab mode).
    QCheckBox *EnableCheckBox(int row) const;
    QCheckBox *FreeRTOSCheckBox(int row) const;
    CustomComboBox2 *PreemptionComboBox(int row) const;
    CustomComboBox2 *SubComboBox(int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void NVICEnable_CheckBox_Changed(int state);
    void NVICFREERTOSFuncEnable_CheckBox_Changed(int state);
    void PreemptionPriority_ComboBox_activated(int index);
    void SubPriority_ComboBox_activated(int index);

private:
    // Builds the table if it is not there and brings pending rows up to date.
    void EnsureBuilt();
    bool TableWanted() const { return m_pageMode ? m_pageRowsWanted : m_tabActive; }
    void SetUpTable();
    void ApplyColumns();
    void FitColumnsToCaptions();
    void BuildPageRows();
    void BuildRow(int row);
    void BuildVisibleRows();
    // Builds the unbuilt rows in view, no more than maxRows of them (a negative maxRows builds
    // them all); returns whether unbuilt rows in view remain for a later step.
    bool BuildRowsUpTo(int maxRows);
    void EnsureRow(int row);
    void ShowPageRows();
    void ShowPageRow(int row);
    void ShowRowFilter();
    // Brings a record's priorities within its ranges, as the combos of its row list them.
    static void KeepPrioritiesInRange(NvicInterruptInfo *record);
    void TabRowsChanged();
    void SyncTabRows();
    void TranslateCaptions();
    void ApplySystemRowRules();
    void ApplyEMACRule();
    // The lowest preemption a FreeRTOS interrupt may take, within the record's range.
    int FreeRTOSMinimumOf(const NvicInterruptInfo *record) const;
    // Sets a FreeRTOS row's minimum and raises a priority below it, noting the row when asked.
    void RaiseToFreeRTOSMinimum(NvicInterruptInfo *record);
    void FillPreemptionCombo(CustomComboBox2 *combo, NvicInterruptInfo *record);
    void FillSubCombo(CustomComboBox2 *combo, NvicInterruptInfo *record);
    QLabel *MakeNameLabel(const NvicInterruptInfo *record);
    QWidget *MakeCheckCell(bool checked, bool enabled, int row, QCheckBox **box);
    CustomComboBox2 *MakeCombo(int row);
    int RowOf(QObject *widget) const;
    QStringList UsedDMAChannels() const;
    bool Shared(const QString &a, const QString &b) const;
    void AddTabRecord(NvicInterruptInfo *record);
    void BuildTabTable();
    void ClearTabTable();
    static void MakeUnavailable(NvicInterruptInfo *record);

    QTableWidget *m_table = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QList<QCheckBox *> m_enableBoxes;
    QList<QCheckBox *> m_freeRtosBoxes;
    QList<QLabel *> m_nameLabels;
    QList<CustomComboBox2 *> m_preemptionCombos;
    QList<CustomComboBox2 *> m_subCombos;
    QList<QCheckBox *> m_tabBoxes;
    QList<QWidget *> m_tabContainers;
    QList<CustomComboBox2 *> m_tabSubDisplays;
    QList<CustomComboBox2 *> m_tabPreemptionDisplays;
    QString m_series;
    QString m_ownerName;
    bool m_pageMode = false;
    bool m_tabActive = false;
    QStringList m_captions;
    // The widths the columns take where the view has room (0: their caption's width).
    int m_columnWidths[5] = {0, 0, 0, 0, 0};
    int m_preemptionMax = 0;
    int m_preemptionMin = 0;
    int m_subMax = 0;
    int m_subMin = 0;
    QStringList m_ownerNames;
    QList<NvicInterruptInfo *> m_records;
    QList<NvicInterruptInfo *> m_tabRecords;
    QList<DMAControllerInfo *> m_dmaControllers;
    bool m_pageRowsWanted = false;   // BuildTable was asked for
    bool m_rowsHeld = false;         // the table is set up in a step of its own
    int m_pageRowCount = 0;          // rows of the page's table, built or not
    bool m_tabRowsPending = false;   // the tab's rows differ from m_tabRecords
    int m_showType = 2;
    QStringList m_configuredIPs;
    QStringList m_grantedSemaphores;
    bool m_freeRtosActive = false;
    int m_freeRtosLimit = 5;
    bool m_lwIpActive = false;
    bool m_noteRaised = false;       // raised rows are noted for TakeRaisedRows
    QStringList m_raisedRows;
};
