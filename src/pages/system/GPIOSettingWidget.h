#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/ValueHelpers.h"
#include "chipdb/XmlElementNode.h"
#include "widgets/PinChoice.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidgetItem>
#include <QVector>
#include <QWidget>

class DevicePinInfo;
class GPIOControlDelegate;
class QAction;
class QMenu;
class QTableWidget;
class QTimer;
class QVBoxLayout;

// One configured pin as a page hands it to its GPIO table.
struct GPIOPinRow {
    int pinNumber = 0;
    QString pinName;          // InPin of the first function in use
    QString packagePinName;
    QString signalName;       // the functions in use, joined by ";"
    QString gpioModeName;     // IOMode of the first function in use
    QString userLabel;
};
using GPIOSignalEntry = GPIOPinRow;

// The Pin Name cell: sorts by the port-and-number key in its user data, not by its text.
class CustomTableWidgetItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    ~CustomTableWidgetItem() override;
    bool operator<(const QTableWidgetItem &other) const override;
};

// The display comment of the parameter's current value; empty when no value has it.
QString GetParamValueComment(RefParameter parameter);
// The Value whose display comment is `comment`; empty when none has it.
QString GetParamValueByComment(RefParameter parameter, QString comment);
// The longest leading part of the text that is a label ("ab-c" gives "ab", "9ab" ""): a typed
// character the rule refuses ends the label there.
QString TrimToValidLabel(QString text);
// "PA1" gives "PA001", "PC13" "PC013"; a name that is no port pin of A to H gives "".
QString PinSortKey(QString pinName);

// The GPIO pin table of the GPIO page and of a peripheral page's GPIO tab: one line per pin
// that carries a configured signal, with its five GPIO settings, its label and whether anything
// differs from the defaults. Lines are copies (`m_rows`); every edit is written into the
// design's pin records as well, which the design file and the generators read.
// The table widget is built when first shown or asked for (`Table()`); until then every update
// works on the copies alone and the build shows their state.
class GPIOSettingWidget : public QWidget
{
    Q_OBJECT
public:
    enum Column {
        PinNameColumn = 0,
        SignalColumn,
        OutputLevelColumn,
        TypeColumn,
        PullColumn,
        ModeColumn,
        DriveColumn,
        LabelColumn,
        ModifiedColumn,
        ColumnCount
    };

    GPIOSettingWidget(QString chipSeries, QString ownerInstanceName, XmlElementNode gpioDescription,
                      DevicePinInfo *devicePinInfo, QWidget *parent = nullptr);
    ~GPIOSettingWidget() override;

    void SetPinModel(DevicePinInfo *pinModel) { m_devicePinInfo = pinModel; }
    DevicePinInfo *PinModel() const { return m_devicePinInfo; }
    void SetDesignPins(QList<PinConfigRecord *> pins) { m_designPins = pins; }
    QList<PinConfigRecord *> DesignPins() const { return m_designPins; }
    QString OwnerInstanceName() const { return m_ownerInstanceName; }
    // Builds the table when it was not built yet.
    QTableWidget *Table() const;
    bool IsTableBuilt() const { return m_table != nullptr; }
    GPIOControlDelegate *Delegate() const { return m_delegate; }
    QList<PinConfigRecord> Rows() const { return m_rows; }

    void RefreshTable();
    QStringList GetListedSignals() const;
    bool HasRows() const { return !m_rows.isEmpty(); }
    bool HasSignal(QString signal) const;

    // Makes the lines follow the configured pins of the owning page.
    void UpdateAllConfigedSignals(QList<GPIOSignalEntry> entries, QString sendIPName, bool updateControlFlag);
    // Every setting of every line back to its default, every label cleared.
    void ResetToDefaults();
    void RetranslateTable();

    void ClearRows(bool clearDesignPins);
    QStringList FindStalePins(QList<GPIOSignalEntry> entries) const;
    void ClearDesignPinsByName(QStringList pinNames);
    QList<RefParameter> BuildPinParameters(PinConfigRecord record) const;
    QList<PinChoice> GetCandidatePins(QString signal) const;
    // The line of the selected pin name, or -1.
    int FindSelectedRow() const;
    void FillTable();
    void ClearTableRows();
    bool IsSignalSetOnPin(QString pinName, QString signal) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A signal text naming a GPIO function rather than a peripheral's.
    static bool IsGPIOSignal(const QString &signal);

signals:
    void SendGPIOSettingChangeSignals(QString instanceName, QString signalName);
    void SendGPIOQuerySignals(QString pinName, QString pinSignal);
    void SendGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void SendSignalPinNameChange(QString pinName, QString pinSignal);

public slots:
    void ReceivePinCurrentSignal(QString signalInfo, int pinNum);
    void SectionSortingByColumn(int nCol);
    void tableContexMenuRequestSlot(QPoint pos);
    void MenuClickedSlot(QAction *action);
    void HandleTimeout();
    void TableLineClickedSlot(int nRow, int nCol);
    void TableCellChangedSlot(int nRow, int nCol);
    void SignalPinNameChangeSlot(QString pinName, QString pinSignal);
    void SignalUserLabelChangeSlot(QString userLabel);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The texts of a line as the table shows them, from the table's items once it is built.
    struct Line {
        QString pin;
        QString signal;
        QString label;
        bool hasPin = false;   // the cell exists
        bool hasSignal = false;
        bool hasLabel = false;
    };
    QVector<Line> Lines() const;
    // Indexes of the listed rows in the order the table shows them after filling.
    QVector<int> ListedOrder() const;
    // The nine cell texts of a row; `modified` tells whether anything differs from the defaults.
    QStringList CellTexts(const PinConfigRecord &row, bool *modified = nullptr) const;
    void SelectLine(int line);
    void SetTableShown(bool shown);
    void EnsureTable();
    void BuildTable();
    void EnsureContextMenu();
    QStringList HeaderLabels() const;
    void TranslateCaptions();
    void MergeConfiguredSignals(const QList<GPIOSignalEntry> &entries, const QString &sendIPName,
                                bool updateControlFlag);
    void SyncRowsFromMasters();
    void SyncRowsFromMasters(const SignalNameIndex &designPins);
    // The records' package pin names, for lookups by IsSameSignal.
    SignalNameIndex DesignPinIndex() const;
    const QList<RefParameter> &ModeParameters(const QString &modeName) const;
    void ApplySettingChange(QString parameterComment, QString valueComment);
    void ApplyUserLabel(QString label);
    // The lines again, then the line of the selected signal and pin selected (not clicked).
    void RebuildAndReselect();
    // The delegate edits this line: its record, pin choices and texts; the selection follows.
    bool SetEditContextForLine(int row);
    // After `m_rows` was replaced: the delegate's record is looked up again in the new rows.
    void RenewEditContext();
    PinConfigRecord *LastRowWithSignal(const QString &signal);
    void CurrentCellChangedSlot(int row, int column, int previousRow, int previousColumn);

    QString m_ownerInstanceName;
    QTimer *m_labelCheckTimer = nullptr;
    bool m_labelErrorPending = false;
    DevicePinInfo *m_devicePinInfo = nullptr;
    QString m_chipSeries;
    QTableWidget *m_table = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QString m_selectedPinName;
    XmlElementNode m_gpioDescription;
    QList<PinConfigRecord *> m_designPins;
    QList<PinConfigRecord> m_rows;
    QString m_selectedSignal;
    QString m_selectedPin;
    QString m_outputLevelText;
    QString m_gpioTypeText;
    QString m_pullTypeText;
    QString m_gpioModeText;
    QString m_driverCapabilityText;
    QString m_labelText;
    int m_scrollPosition = 0;
    QMenu *m_contextMenu = nullptr;
    QAction *m_searchAction = nullptr;
    QTableWidgetItem *m_contextItem = nullptr;
    int m_sortColumn = 0;
    int m_sortOrder = 0;
    // Before the table is built: whether it is hidden and the m_rows index of the selected line.
    bool m_tableHidden = false;
    int m_selectedRowIndex = -1;
    GPIOControlDelegate *m_delegate = nullptr;
    mutable QHash<QString, QList<RefParameter>> m_modeParameters;
    mutable int m_modeParametersLanguage = -1;
};
