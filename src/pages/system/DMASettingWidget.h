#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DMAControllerInfo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

class ComboBoxDelegate;
class OneParamWidget;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class QVBoxLayout;

// The DMA request editor: the in-use requests of one DMA controller within its scope, Add and
// Delete, and the settings of the selected request below the table. Role 0 is a peripheral
// page's "DMA Settings" tab, role 1 the controller tab of the DMA page, role 2 its "MemToMem"
// tab. All widgets of a controller share its request and channel records.
// The widgets are built when the editor is first shown or an accessor hands one out; until then
// every change goes to the records only, and the table is drawn from them when built.
class DMASettingWidget : public QWidget
{
    Q_OBJECT
public:
    enum Role { PeripheralRole = 0, ControllerRole = 1, MemToMemRole = 2 };

    DMASettingWidget(QString series, QString mcuName, QString ownerInstance, XmlElementNode dmaDescription,
                     int role, QString controllerKind, QWidget *parent = nullptr);

    QString DMAName() const { return m_controllerKind; }
    QString OwnerInstance() const { return m_ownerInstance; }
    int WidgetRole() const { return m_role; }
    QList<DMARequest *> GetRequestList() const { return m_requests; }
    QList<DMAChannel *> Channels() const { return m_channels; }
    void SetRequestLists(QList<DMARequest *> requests, QList<DMAChannel *> channels, int dma1ChannelCount,
                         int dma2ChannelCount);
    // Makes the requests of `instanceName` that need no semaphore available while `modeSet`.
    void EnableInstanceRequests(QString instanceName, bool modeSet);
    QStringList ReceivedSemaphores() const { return m_enabledSemaphores; }
    bool HasRequestMux() const { return m_hasRequestMux; }

    // Counts the controller's requests in use and reloads the parameters of those this widget owns.
    int RefreshRequestParameters();
    void ResetConfiguration();
    void RetranslateUi();

    // --- conditions, names and channels ---
    bool EvaluateCondition(const QString &expression) const;
    QStringList AvailableRequestNames() const;
    int RequestState(const QString &name) const;
    DMARequest *FindRequest(const QString &name, bool availableOnly);
    DMAChannel AllocateChannel(DMARequest *request);
    QString FindUsedPartnerChannel(const QString &name) const;
    static QStringList InstanceChoices(const DMARequest *request);
    void SetChannelState(const QString &value, int state);
    void SetRequestState(DMARequest *request, int state);
    void RepackMemToMemRequests(DMARequest *fixed);
    void RecheckRequestChannel(DMARequest *request);
    static bool IsRequestOfInstance(const DMARequest *request, const QString &instance);

    // --- parameter loading ---
    void LoadRequestParameters(DMARequest *request);
    void FilterInstanceChoices(DMARequest *request);
    // The request's own option for the parameter narrows its choices and sets its default.
    static void NarrowByOption(const DMARequest *request, RefParameter &parameter);
    QStringList ChannelsForRequest(const DMARequest *request) const;
    bool SelectParameterVariant(const QList<RefParameter> &definitions, RefParameter &out) const;
    static QList<QPair<QString, int>> VisibleParameterKinds(const DMARequest *request);
    static QStringList ParameterAssignments(const DMARequest *request);
    static QString ParameterValue(const QString &name, const QList<RefParameter> &parameters);
    static QString ValueForDisplay(const QList<PossibleValue> &values, const QString &text);
    static QString DisplayOfValue(const RefParameter &parameter);
    // The event name a request multiplexer channel raises ("dma2_ch5" gives "DMA2_MUX_CH5_EVENT");
    // empty for a channel value without "_".
    static QString SyncEventName(const QString &channelValue);

    // --- settings panel ---
    void ShowRequestSettings();
    void UpdateSyncEventSemaphores(DMARequest *request);
    void ApplyFifoThresholdRules(DMARequest *request, const RefParameter &fifoThreshold);
    void UpdateParameterEnables(DMARequest *request);
    void SetDMANumFromChannel(DMARequest *request);

    // What tests and the owners read; the widgets are built on the first call.
    QTableWidget *RequestTable() const;
    DMARequest *CurrentRequest() const { return m_currentRequest; }
    QStringList Assignments() const { return m_assignments; }
    QList<OneParamWidget *> ParamRows() const { return m_paramWidgets; }
    // The titles of the boxes shown for the current request, in panel order.
    QStringList VisibleBoxTitles() const;
    QPushButton *AddButton() const;
    QPushButton *DeleteButton() const;
    bool WidgetsBuilt() const { return m_built; }
    // The requests the table lists: those in use within this editor's scope, in record order.
    QList<DMARequest *> ShownRequests() const;

signals:
    void SendDMARequestChangeSignals();
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag);

public slots:
    void AddButtonClickedSlot();
    void DelButtonClickedSlot();
    void HandleTimeout();
    void EnableSemaphore(QStringList SemaphoreList);
    void CancelSemaphore(QStringList SemaphoreList);
    void ParamModefySlot(QString paramName, QString paramValue, int paramType, bool updateFlag,
                         bool manualModifyFlag);
    void ScrollTimeout();
    void TableLineClickedSlot(int nRow, int nCol);
    void TableCellChangedSlot(int nRow, int nCol);
    void TableRequestNameComboBoxChanged(QString text);
    void refreshDAMSettingWidgetTable();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One row of the table as the records give it; a null text is a cell left empty.
    struct TableRow {
        DMARequest *request = nullptr;
        QString channel;
        QString direction;
        QString priority;
        bool operator==(const TableRow &other) const
        {
            return request == other.request && channel == other.channel && direction == other.direction && priority == other.priority
                   && direction.isNull() == other.direction.isNull()
                   && priority.isNull() == other.priority.isNull();
        }
    };
    QList<TableRow> RowsFromRecords() const;
    void ShowRowValuesOf(const DMARequest *request);
    void EnsureBuilt();
    // Moves the request to the channel shown as channelText; false, and nothing changes, when
    // another peripheral or generator request holds that channel.
    bool MoveRequestToChannel(DMARequest *request, const QString &channelText);
    void BuildLayout();
    void BuildRequestTable(QWidget *parent);
    QGroupBox *BuildGroupBox(QWidget *parent, QGridLayout **grid);
    void HideSettingGroups();
    void HighlightSelectedRow();
    void ClearRowHighlight();
    void ShowError(const QString &text);
    void RemoveLastRow();
    void FitTableHeight();
    void ApplyTexts();
    QWidget *BuildParamRow(const RefParameter &parameter);
    static QString ControllerOfChannel(const QString &channelName);

    QString m_series;
    QString m_mcuName;
    QString m_controllerKind;
    QString m_ownerInstance;
    QList<DMAChannel *> m_channels;
    QTableWidget *m_requestTable = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    XmlElementNode m_dmaDescription;
    QList<DMARequest *> m_requests;
    DMARequest *m_currentRequest = nullptr;
    QStringList m_assignments;
    QStringList m_enabledSemaphores;
    QString m_currentChannel;
    int m_dma1ChannelCount = 0;
    int m_dma2ChannelCount = 0;
    bool m_hasRequestMux = false;
    QList<OneParamWidget *> m_paramWidgets;
    QGroupBox *m_parametersBox = nullptr;
    QGridLayout *m_parametersGrid = nullptr;
    QGroupBox *m_syncBox = nullptr;
    QGridLayout *m_syncGrid = nullptr;
    QGroupBox *m_generatorBox = nullptr;
    QGridLayout *m_generatorGrid = nullptr;
    QGroupBox *m_doubleMemoryBox = nullptr;
    QGridLayout *m_doubleMemoryGrid = nullptr;
    QGroupBox *m_twoDModeBox = nullptr;
    QGridLayout *m_twoDModeGrid = nullptr;
    QGroupBox *m_linkedTableBox = nullptr;
    QGridLayout *m_linkedTableGrid = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QString m_requestSettingsTitle;
    QString m_generatorTitle;
    QString m_syncTitle;
    QString m_doubleMemoryTitle;
    QString m_twoDModeTitle;
    QString m_linkedTableTitle;
    QString m_channelHeader;
    QString m_directionHeader;
    QString m_priorityHeader;
    int m_role = ControllerRole;
    int m_currentRow = -1;
    bool m_refreshPending = false;
    QTimer *m_refreshTimer = nullptr;
    QTimer *m_scrollTimer = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    int m_savedScrollValue = 0;
    bool m_buildingRows = false;
    int m_scrollTries = 0;
    ComboBoxDelegate *m_delegate = nullptr;
    int m_rowCounts[6] = {0, 0, 0, 0, 0, 0};
    bool m_built = false;
    QList<TableRow> m_shownRows;   // what the table shows, to tell whether it is behind the records
};
