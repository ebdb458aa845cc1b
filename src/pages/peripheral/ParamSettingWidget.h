#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/ModeRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "ParamGroupList.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

class OneParamWidget;
class ParamRules;
class QTimer;
class VN48PLLConfig;

// One saved parameter value of a design file: (name, value).
using SavedParamValue = QPair<QString, QString>;

// The "Parameters Settings" tab of a peripheral page: the parameters of the chosen modes as
// foldable groups of typed rows. The parameter list is derived anew from the description, the
// mode choices and the conditions at every refresh; an edit is only recorded, and the next tick
// of a 100 ms timer refreshes, checks and rebuilds the rows. Everything runs on the GUI thread.
// The groups, folds and the menu are those of ParamGroupList, shared with the middleware tabs.
// The panel holds the model; its list is made when the panel is first shown or asked for (most
// pages are never shown), and until then a refresh works out what the rows would report.
class ParamSettingWidget : public QWidget
{
    Q_OBJECT
public:
    ParamSettingWidget(QString series, QString instanceName, XmlElementNode description,
                       QWidget *parent = nullptr);
    ~ParamSettingWidget() override;

    void setVisible(bool visible) override;
    // The list with the rows of the model, made when first asked for.
    ParamGroupList *List() const;
    bool HasList() const { return list != nullptr; }

    VN48PLLConfig *clockConfig = nullptr;
    bool pageShown = false;

    QList<RefParameter> GetParamList() const { return refParameterList; }
    IPPARAMSTATUS GetParamStatus() const { return paramStatus; }
    QList<ModeSelection> ModeSelections() const { return modeSelections; }
    QStringList ReceivedSemaphores() const { return SemaphoreList; }
    QStringList GetParamValueList() const { return ParamValueList; }
    QList<OneParamWidget *> ParamRows() const { return List()->Rows(); }
    bool IsChangePending() const { return paramChangePending; }
    QString LastParamName() const { return lastParamName; }

    // The choice of one selector; an empty mode name records that it holds none.
    void SetModeValue(QString baseMode, QString modeName);
    void SetModeSelections(QList<ModeSelection> selections);
    void ResetPanel();
    void RefreshParams(bool sendADCCommon);
    void RefreshAnnotation();

    RefParameter GetRefParameterByName(QString name) const;
    QString GetParamValueByName(QString name) const;
    QStringList MakeParamValueList() const;
    void RefreshParameters();
    void BuildParamRows();
    void ClearParamRows();

    // Checks after every refresh: status 2 when a shown parameter is not valid.
    void CheckParameterStatus();
    bool CheckParameterValue(const RefParameter &param) const;
    QStringList GetExintInterruptGroups() const;
    void UpdateDVPScalingLimits();
    void EmitOPModeType();

    QStringList GetAllTimeBaseSemaphores() const;
    QStringList GetCurrentTimeBaseSemaphores() const;

    void ApplyPendingClockChange();
    void ResetParamsToDefault();
    // Values of a design file, in file order. Values that do not fit their parameter go back to
    // the default; the names of those are kept for the window to tell the user.
    void ApplySavedParams(QList<SavedParamValue> values);
    QStringList RejectedSavedValues() const { return rejectedSavedValues; }
    // True while named values wait for the opening's end: restored while the clock was still on
    // its way to the design's, the page may work them out to the file's own once it is there.
    // ForgetRejectionsTheRestoreUndid then takes those off the list.
    bool RejectionsToCheckAgain() const { return !restoredValues.isEmpty(); }
    void ForgetRejectionsTheRestoreUndid();

    // Hooks of the per-family rules; they do nothing until those rules are added.
    void UpdateParamRules();
    void ApplyRelatedADCParams(QList<RefParameter> parameters, QString sourceName, bool rebuildRows);
    void MirrorPWMInputFilter(QString paramName, QString paramValue);
    void UpdateWWDTParams();
    void UpdateWDTParams();
    void UpdateSysTickParams();
    void UpdateCANFilterMasks();
    void ApplyCANParamChange(QString paramName, QString paramValue, CURRENTVALUETYPE previousKind,
                             const QString &previousValue);
    // A CAN timing from the design file, or back to its defaults: whose bit rate the rules keep.
    void AdoptSavedCANTiming(const QStringList &savedNames, bool rateLost);
    void ForgetCANTiming();
    // The bit rate (kbit/s) a timing chosen by hand was chosen for and the clock no longer gives,
    // 0 when none is lost: the design file keeps it under this name beside the timing, so the
    // design opened again shows the timing in error as the window did.
    static const char LostCANBitRateName[];
    double LostCANBitRate();
    // A list choice a rule refuses goes back (to the value it replaced, or the best allowed one);
    // true when it did.
    bool CheckI2SAudioFreq(QString paramName, QString paramValue, QString previousValue);
    bool CheckSPIClkDivision(QString paramName, QString paramValue, QString previousValue);
    bool CheckADCClockPrescaler(QString paramName, QString paramValue, QString previousValue);
    // While a design is restored, a default the clock does not allow stays as the file has it,
    // and a CAN timing chosen by hand follows the clock's steps to the rate it gives at the last.
    void SetRestoring(bool on);
    // The page's modes in the order of its description: a mode's parameters stand in that order
    // whatever order the modes were chosen in, so a design saves as it opens.
    void SetModeOrder(const QStringList &baseModes) { modeOrder = baseModes; }

signals:
    void SendIPParamStatus(QString ipName, IPPARAMSTATUS statusFlag);
    void SendIPParamList(QList<RefParameter> parameters, QString ipName);
    void SendI2CParamValue(uint tr, uint tf, uint tSu, uint fSCL);
    void SendCanParamValue(uint BS1, uint BS2, double Sample, uint dataBS1, uint dataBS2, double dataSample,
                           CAN_TYPE CANType);
    // The bit rates the timing gives, kbit/s; 0 without a timing.
    void SendCanBitRate(double nominalKbits, double dataKbits);
    void SendTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction);
    void SendWWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler);
    void SendWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler, bool windowFuncFlag);
    void SendOPModeType(uint mode);
    void SendSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF);
    void SendEXINTRefreshNVICList();
    void SendSYSTEMRefreshNVICList();
    void Send_Parameter_Annotation(QString annotationText);

public slots:
    void ParamModefySlot(QString paramName, QString paramValue, CURRENTVALUETYPE paramType, bool updateFlag,
                         bool manualModifyFlag);
    void EnableSemaphore(QStringList semaphores);
    void EnableSemaphore(QString semaphore);
    void CancelSemaphore(QStringList semaphores);
    void CancelSemaphore(QString semaphore);
    void HandleTimeout();
    // The page refreshed as the clocks it follows ask, whatever moved.
    void ReciveClockChangedSignal();
    // The clock's notice: the same, but a page whose rules read no clock at its last refresh
    // that has moved since is left as it stands.
    void ClockChanged();
    void UpdateModeChange();

private:
    void BuildList();
    bool ReviewRows();
    void EmitEmptiedList();
    void EmitParamList();

    // The body of RefreshParameters.
    void RefreshParameterList();
    void ApplyAbstractMode();
    void ApplyModeSelection(QString baseMode, QString modeName);
    void TakeMode(const RefModeInfo &mode);
    ParamRules &Rules();    // the per-family rules on this panel's list, made at first use
    // The lost rate of a design file taken by a timing the file chose by hand; false otherwise.
    bool TakeLostCANBitRate(double rate);
    bool TakeRefusal(const QString &paramName, const QString &refusedValue);
    bool SelectParameterVariant(QList<RefParameter> variants, RefParameter &chosen) const;
    void CancelValueSemaphores(const RefParameter &param);
    void EnableValueSemaphore(const RefParameter &param);
    bool AllModeSelectionsEmpty() const;
    void ResolveParameterReferences();
    int ApplySavedPass(const QList<SavedParamValue> &values);
    void NoteRejectedSavedValues(const QList<SavedParamValue> &values);
    bool IsAcceptableSavedValue(const RefParameter &param) const;

    // Held for the whole of UpdateModeChange and ResetPanel; nothing they reach runs them again.
    QMutex refreshMutex;
    QString seriesName;
    QString ipName;
    QList<RefParameter> refParameterList;
    QStringList ParamValueList;
    XmlElementNode ipDescription;
    QTimer *refreshTimer = nullptr;
    bool paramChangePending = false;
    QStringList SemaphoreList;
    QList<ModeSelection> modeSelections;
    QStringList modeOrder;
    IPPARAMSTATUS paramStatus = PARAM_VALID;
    QString lastParamName;
    QString lastParamValue;
    QString lastParamPrevious; // the value the pending change replaced
    bool restoring = false;
    bool sendADC1List = true;
    bool sendADCCommonList = true;
    bool rowsEnabled = true;
    bool resetValues = false;
    bool canSearchPending = true;
    bool clockRefreshPending = false;
    // The RefreshParameters runs under way; and whether one ran to its end since the rules'
    // clock readings were forgotten, with no restore begun or ended since.
    int refreshDepth = 0;
    bool clockReadingsWhole = false;
    // Set while a clock change refreshes the page: its rows are renewed where they changed.
    bool keepSameRows = false;
    QStringList rejectedSavedValues;
    QList<SavedParamValue> restoredValues;   // the file's values, while the design is restored
    ParamRules *rules = nullptr;
    ParamGroupList *list = nullptr;
};
