#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DMAControllerInfo.h"
#include "design/SemaphoreSet.h"
#include "pages/DesignPage.h"
#include "ParamSettingWidget.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <functional>

class CAN_Configuration_Diagram;
class CustomTabWidget;
class DMASettingWidget;
class DevicePinInfo;
class UpdateIPModeParamThread;
class GPIOSettingWidget;
struct GPIOPinRow;
class I2C_Configuration_Diagram;
class NVIC_Settings;
class OP_Configuration_Diagram;
class ProCheckBox;
class ProComboBox;
class ProLabel;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QXmlStreamWriter;
class SPI_Configuration_Diagram;
class TMR_Configuration_Diagram;
class VN48PLLConfig;
class WDT_Configuration_Diagram;
class WWDT_Configuration_Diagram;

using ModeEntries = QList<QPair<QString, QString>>;

// The page of one peripheral instance (USART1, TMR3, CRM, DEBUG ...): a header, the mode panel
// built from the instance's description, and the configuration area with its tabs. A mode choice
// claims or releases pins through the window, grants and withdraws semaphores, sets the page's
// configured status and its tabs. The page keeps its element of the design file.
class IP_ModeAndConfiguration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    IP_ModeAndConfiguration(QString series, QString deviceName, IPListItem item, DevicePinInfo *pinModel,
                            XmlElementNode deviceDescription, QWidget *parent = nullptr);
    ~IP_ModeAndConfiguration() override;

    QSize sizeHint() const override { return m_sizeHint; }

    QString GetInstanceName() const { return m_item.InstanceName; }
    QString GetIPName() const { return m_item.Name; }
    QString GetGroupName() const { return m_item.GroupName; }
    IPSTATUS GetIPStatus() const { return IPSTATUS(m_status); }
    bool IsConfigured() const { return m_configured; }
    bool IsPageShown() const { return m_pageShown; }
    GPIOSettingWidget *GetGPIOSettingWidget() const { return m_gpioSettings; }

    // --- set-up by the window, in this order ---
    void SetClockConfig(VN48PLLConfig *clockConfig);
    void SetGPIOList(QList<PinConfigRecord *> records);
    void SetNVICList(QList<NvicInterruptInfo *> records);
    void SetDMAEntries(QList<DMAControllerInfo *> entries);
    void SetDefaultModes();
    void Retranslate();

    // --- queries ---
    QList<ModeSignal> GetOtherModeSignals(QString name) const;
    // Whether a current choice of the page holds the signal.
    bool HoldsSignal(const QString &name) const;
    int IndexOfModeComboBox(QString name) const;
    QString GetSignalIOMode(QString signalName) const;
    QString PickInstanceSignal(QString functions) const;
    static bool SameSignalNames(const QList<ModeSignal> &a, const QList<ModeSignal> &b);
    QStringList GetUsedDMAChannels() const;
    QStringList GetInstanceDMAChannels() const;
    QStringList GetInterruptEventGroups() const;
    bool IsSecondModeSelected() const;
    // The selectors that hold a mode, in page order: combo boxes, then check boxes.
    QList<ModeSelection> SelectedModes() const;
    QList<RefParameter> GetParamList() const;

    // --- mode signal lists and semaphores of the page's own choices ---
    QList<ModeSignal> GetModeGroupSignals(QString name) const;
    QList<ModeSignal> GetModeSignals(QString name, QString mode) const;
    QList<ModeSignal> GetSignalsNotUsedByOtherModes(QList<ModeSignal> modeSignals, QString name) const;
    void CancelSemaphore(QStringList semaphores);
    void EnableSemaphore(QStringList semaphores);

    // --- pin rules of modes (read-only on the pin model) ---
    bool AreModeSignalsAvailable(DevicePinInfo *device, const QList<ModeSignal> &modeSignals) const;
    bool CanPlaceSignal(const QString &signal, DevicePinInfo *device) const;
    bool CanPlaceModeSignal(const QString &signal, const QList<ModeSignal> &modeSignals,
                            const QList<ModeSignal> &releasedSignals, DevicePinInfo *device) const;
    bool CanGroupPlaceSignal(const QString &signal, const QList<ModeSignal> &modeSignals,
                             const QList<ModeSignal> &releasedSignals, DevicePinInfo *device) const;

    // --- configured state, availability, tabs ---
    void UpdateModeStatus();
    // With changedSignals, only the selectors whose options name one of those pin functions (or a
    // signal of a group holding one of their signals) are checked again; a selector that a mark
    // moves makes the rest of the pass check every selector after it.
    void RefreshComboItemAvailability(DevicePinInfo *device, const QSet<QString> *changedSignals = nullptr);
    void RefreshCheckBoxAvailability(DevicePinInfo *device, const QSet<QString> *changedSignals = nullptr);
    void RefreshSignalAvailability(DevicePinInfo *device);
    bool IsSignalOnPackage(const QString &signal, DevicePinInfo *device) const;
    void UpdateModeAnnotation();
    void RefreshConfigurationTabs();
    void RefreshNVICInterrupts();
    void UpdateResetButton();
    void SetPageShown(bool shown);
    void UpdateOnPageSelected();
    // A page holding a choice pays a refresh it owes now, not at its next showing: that refresh
    // takes a mode whose signals are on no pin off, and the design must not depend on whether the
    // page was looked at. A line for each mode it took off.
    QStringList SettleOwedChoices();
    // A page owing a refresh, with a signal of its own the user placed by hand that no mode holds
    // and a selector off, pays it now: another page's change may have freed what that signal's
    // mode needs (its pin's group), and the mode is chosen at once, as a showing of the page
    // would choose it. True when it followed.
    bool FollowHandSignalsNow();
    // While a design file is restored, a page that pin changes and other pages' semaphores
    // can only give new looks leaves those looks to its next showing (see PinsChangeOnlyLooks).
    void SetRestoring(bool restoring);
    bool IsRestoring() const { return m_restoring; }
    // Chosen by hand again (on a pin that did not hold it by hand), a declined signal chooses
    // its mode again. handBefore: the signals the pins held by hand before the change.
    void ForgetDeclinedChosenAgain(const QSet<QString> &newlyByHand, const QList<GroupSignal> &handBefore);
    // Once a change is through: a declined signal on its pin by hand whose mode the pins no longer
    // allow (another mode took its group) is declined no more. A design saved now cannot tell it
    // from one placed while its mode was not to be had, whose mode comes on once it is.
    void ForgetDeclinesThePinsCannotChoose();
    bool OffSelectorHasSignal(const QString &name) const;
    // Whether the signals given, placed by hand, choose an off selector's option that holds that
    // signal, as following the pins would. askThePins: the option's availability worked out from
    // the pins now, not taken from the selector's marks (a page owing a refresh has old ones).
    bool PinsChooseAnOffSelectorWith(const QString &name, const QList<GroupSignal> &placed,
                                     bool askThePins = false) const;
    bool PinsChangeOnlyLooks(DevicePinInfo *device) const;

    // --- design file ---
    bool SaveIPConfig(QXmlStreamWriter *writer);
    bool HasModeToSave() const;
    bool HasChangedParameters() const;
    bool ReadDesignElement(QString designFile, ModeEntries *modeEntries, ModeEntries *parameterEntries) const;
    bool LoadIPConfig(QString designFile);
    // The pin functions of the modes the page's element in the file holds. While the file is
    // restored, a claim on a pin that one of them (on any page) explains speaks for no lost entry.
    QSet<QString> SignalsOfFileModes(const QString &designFile) const;
    void SetClaimsTheFileExplains(const QSet<QString> &functions) { m_claimsTheFileExplains = functions; }
    // Clears the defaults the file names with another value; returns the names of those that
    // already hold the file's value and are left as they are.
    void ClearDefaultModes(const ModeEntries &modeEntries);
    // The mode entries of the last load the page could not take, one line each, then cleared.
    QStringList TakeModesNotTaken();
    // The last load checked the page's Activated box because its element knew no such box.
    bool ActivatedByOpening() const { return m_activatedByOpening; }
    void NoteModesNotTaken(const ModeEntries &modeEntries);

    // --- reset of the whole design ---
    void ResetModes();

    // --- messages from other pages, routed by the window ---
    void ApplyADCCommonParams(QList<RefParameter> parameters, QString ipName, bool fromPage);
    void EnableSemaphoresFromOtherIP(QStringList semaphores);
    void CancelSemaphoresFromOtherIP(QStringList semaphores);
    void EnableDMATabSemaphores(QStringList semaphores);
    void CancelDMATabSemaphores(QStringList semaphores);
    void RefreshParamsIfActive(bool sendParamList);
    QStringList GrantedSemaphores() const { return m_semaphores.Names(); }
    QStringList GrantedDMASemaphores() const { return m_dmaSemaphores.Names(); }
    bool GPIOSettingContainsSignal(QString signalName) const;
    void RefreshGPIOSettings();
    void RefreshDMASettings();
    void RebuildDMATables();

    // --- DMA semaphores the page grants itself (ADC modes), once per name ---
    void CancelDMASemaphore(const QString &name);
    void EnableDMASemaphore(const QString &name);
    QStringList OwnDMASemaphores() const { return m_dmaSemaphoreList; }

    // --- widgets, for the window's views and the tests ---
    QLabel *HeaderLabel() const;
    QPushButton *ModeButton() const;   // builds the mode area
    // The selectors are built when first asked for (see EnsureModeSelectors).
    QList<ProComboBox *> GetComboBoxList() const { return Combos(); }
    QList<ProCheckBox *> GetCheckBoxList() const { return Checks(); }
    bool AreModeSelectorsBuilt() const { return m_selectorsBuilt; }
    QList<ProLabel *> ModeLabels() const;   // builds the captions
    ProComboBox *ModeComboBox(const QString &name) const;
    ProCheckBox *ModeCheckBox(const QString &name) const;
    // The configuration area is built when the page is first shown; these build it on demand.
    CustomTabWidget *TabWidget() const;
    QLabel *AnnotationLabel() const;
    QLabel *ParamNoteLabel() const;
    QPushButton *ResetButton() const;
    QPushButton *ConfigButton() const;
    bool IsConfigurationAreaBuilt() const { return m_areaBuilt; }
    void EnsureConfigurationArea();
    ParamSettingWidget *ParamPanel() const { return m_paramPanel; }
    NVIC_Settings *NVICPanel() const { return m_nvicSettings; }
    // How often the options were checked against the pins: each pass marks every option.
    int AvailabilityRefreshes() const { return m_availabilityRefreshes; }
    // How many selectors those passes checked.
    int SelectorRefreshes() const { return m_selectorRefreshes; }
    QList<DMASettingWidget *> DMAPanels() const { return m_dmaPanels; }
    QWidget *Diagram() const;   // builds the configuration area
    const QList<ModeInfo> &GetModeGroupList() const { return m_modeGroups; }
    const QList<ModeSignal> &ReferenceSignals() const { return m_refSignals; }
    // A pin change told to the page while it waited for another page left it a refresh owed to
    // its next showing or the next change of the pins.
    bool HasPendingUpdate() const { return m_pendingUpdate; }
    // A mode change, a grant or withdrawal, a reset or a load since the last full check of the
    // selectors against the pins: their looks may differ from what that check gives (a box
    // unticked by a mode change is enabled again at its end), so the next pin change checks
    // them all, as telling every page would.
    bool SelectorsUnsettled() const { return m_selectorsUnsettled; }
    // Every pin signal the page's reference list, modes and signal groups name.
    QStringList NamedSignals() const;

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Peripheral; }
    QString PageName() const override { return GetInstanceName(); }
    void RetranslatePage() override { Retranslate(); }
    void ResetPage() override;
    bool SavePage(QXmlStreamWriter *writer) override { return SaveIPConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadIPConfig(designFilePath); }
    IPSTATUS PageStatus() const override { return GetIPStatus(); }
    DesignPageRecord PlainRecord() const override;
    void ShowPage() override;
    void HidePage() override;

signals:
    void SendIPPinSignals(QList<ModeSignal> IPSignalsList, QList<ModeSignal> validSignalsList,
                          bool updateControlFlag, QString sendIPName);
    void ClearIPPinSignals(QList<ModeSignal> IPSignalsList, bool updateControlFlag, QString sendIPName);
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag = false);
    void SendGPIOSettingChangeSignals1(QString instanceName, QString signalName);
    void SendGPIOQuerySignals(QString pinName, QString pinSignal);
    void SendGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void SendSignalPinNameChange(QString pinName, QString pinSignal);
    void SendDMARequestChangeSignals();
    void SendLextFlag(bool EnableFlag, bool bypassFlag);
    void SendHextFlag(bool EnableFlag, bool bypassFlag);
    void SendClockOutPin(int pinNum);
    void SendClockOut1Pin(int pinNum);
    void SendClockOut2Pin(int pinNum);
    void EnableSemaphore_To_OtherIP(QString ipInstanceName, QStringList SemaphoreName, bool validFlag);
    void SendPinRemapFlag(bool flag);
    void SendPinRemapFlag1(bool flag);
    void SendRefreshNVIC(QString sendIpInstanceName);
    void SendParamList_To_OtherIP(QList<RefParameter> RefParameterList, QString IPName);
    void SendPinCurrentSignal(QString signalInfo, int pinNum);

public slots:
    void Mode_ComboBox_IndexChanged(int index);
    // The user's choice is through: a mode refused for taken pins is told now.
    void Mode_ComboBox_Activated(int index);
    void Mode_CheckBox_Changed(bool checked);
    void ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool updateControlFlag, QString sendIPName);
    // A pin chosen by hand that changed only pins offering these functions: what
    // ReciveAllConfigedSignals(pinModel, true, "") does, with only the selectors that name one
    // of them checked again. A page owing a refresh takes the whole one instead. False when the
    // page owes its next check or showing the refresh instead (the pins can only give its
    // selectors new looks).
    bool FollowPinChange(DevicePinInfo *pinModel, const QSet<QString> &changedSignals);
    void UpdateAllConfigedSignals(DevicePinInfo *pinModel, bool updateControlFlag, QString sendIPName);
    // The Mode and Configuration buttons are captions: nothing connects to these.
    void Mode_PushButton_Clicked();
    void Configiguration_PushButton_Clicked();
    void ResetConfigurationClickedSlot();
    void ReciveGPIOSettingChangeSignals(QString instanceName, QString signalName);
    void ReceiveGPIOQuerySignals(QString pinName, QString pinSignal);
    void ReceiveGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void ReceiveSignalPinNameChange(QString pinName, QString pinSignal);
    void TabWidgetTabBarClicked(int index);
    void UpdateDMACondition(bool refreshNVIC = false);
    void ReciveDMARequestChangeSignals();
    void ReceiveDMAIPStatusFlag(QString ipName, IPSTATUS statusFlag);
    void ReciveIPParamStatus(QString ipName, IPPARAMSTATUS statusFlag);
    void ReciveUSBClockSourceChangeSignal();
    void ReciveI2SF5ClockSourceChangeSignal();
    void ReciveIPParamList(QList<RefParameter> RefParameterList, QString IPName);
    void ReciveEXINTRefreshNVICList();
    void ReciveSYSTEMRefreshNVICList();
    void Recive_Parameter_Annotation(QString annotationText);
    void ReceivePinCurrentSignal(QString signalInfo, int pinNum);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The signals the pins hold by hand (states 1 and 3), any page's, each with its state.
    QList<GroupSignal> HandPlacedSignals(QVector<int> *states) const;
    void ApplySemaphores(const QStringList &semaphores, bool enable);
    // --- mode panel ---
    void LoadModes(const XmlElementNode &description);
    void BuildModePanel();
    void BuildModeSelectors();
    // Builds the selectors the first time anything asks for them, and hands them the grants
    // held back meanwhile: a page nobody looks at or chooses on never needs them.
    void EnsureModeSelectors() const;
    const QList<ProComboBox *> &Combos() const;
    const QList<ProCheckBox *> &Checks() const;
    // Whether a grant or withdrawal of other pages' semaphores waits for the selectors.
    bool HoldForSelectors(const QStringList &semaphores, bool enable);
    // The header, the splitter that holds the mode and configuration areas, and the bottom edge.
    void EnsureFrame();
    // The header button and scroll area around the selectors, built on the page's first show.
    void EnsureModeArea();
    // The captions beside the mode combo boxes; their state waits in the boxes until then.
    void EnsureModeLabels();
    void RetranslateModePanel();
    void MarkSharedSignalOptions();
    bool IsGroupRemoved(const QString &removeCondition, bool withInstance) const;

    // --- configuration area ---
    void BuildConfigurationArea();
    void BuildParamPanel();
    void BuildGPIOPanel();
    void BuildNVICPanel();
    void BuildDMAPanels();
    void BuildDiagram(QSplitter *splitter);
    void FollowDiagramValues();
    // A mode item refused because its pins are taken: which pins, for which signal, held on which
    // page; empty when the pins give no reason.
    QString RefusedModeText(const ProComboBox *box, const QString &itemText) const;
    void TellModeRefused(const ProComboBox *box, const QString &itemText);
    template <typename D, typename... S, typename... R>
    void FollowDiagram(void (ParamSettingWidget::*signal)(S...), D *const &diagram, void (D::*slot)(R...),
                       int kept = 0);
    void PlaceAreaInTabOrder(QWidget *area, QWidget *lastBefore);
    void FillTabs(bool followIndex);
    void InsertTabSet(int set);
    // The pages and texts of a set's tabs, in order.
    QList<QPair<QWidget *, QString>> TabsOfSet(int set) const;
    void RetranslateTabs();
    QString DMATabText(int dmaIndex) const;

    // --- mode changes ---
    void SendOscillatorFlags(ProComboBox *box);
    void PublishTimeBaseSemaphores();
    QList<ModeSignal> GetSelectedModeSignals() const;
    // The groups (indexes into m_signalGroups) that hold the signal.
    QVector<int> SignalGroupsOf(const QString &signal) const;
    bool IsSignalInUse(DevicePinInfo *device, const QString &signal) const;
    bool IsGroupInUse(const PinSignalGroup &group, DevicePinInfo *device) const;
    bool IsGroupPinHeldByTimer(const GroupSignal &groupSignal, DevicePinInfo *device) const;
    // The pin's acceptance of the signal, without and with the IO mode the mode gives it.
    bool FindPinFunctionBySignal(const QString &signal, const MCUPinsBaseInfo &pin, DevicePinInfo *device) const;
    bool CanPinTakeSignalMode(const QString &signal, const QString &ioMode, const MCUPinsBaseInfo &pin,
                              DevicePinInfo *device) const;
    bool IsNameOnDevice(DevicePinInfo *device, const QString &name) const;
    // Whether the package offers the signal (by the family's rules, else by a pin or function name).
    bool IsSignalOnPackage(DevicePinInfo *device, const QString &name) const;

    // --- clock-source and ADC rules ---
    void FollowACCBoxState();
    void ApplyAdcModeDMARule(const QList<RefParameter> &parameters);
    void ApplyDMARequestSemaphore();

    // --- following the pins ---
    bool OptionSignalsPass(const QList<ModeSignal> &optionSignals, bool covered,
                           const QList<ModeSignal> &heldSignals, DevicePinInfo *device) const;
    void FollowPins(DevicePinInfo *pinModel, bool updateControlFlag, const QString &sendIPName,
                    const QSet<QString> *changedSignals);
    // Per selector (combo boxes, then check boxes), whether its options depend on a pin offering
    // one of the functions.
    QVector<bool> SelectorsTouched(const QSet<QString> &functions) const;
    void SendClockOutputPins(const QList<GPIOPinRow> &rows);
    bool LeavesLooksToShowing() const;
    // Whether a pin of the device (its records in use) holds one of the page's reference signals
    // in a state the test accepts.
    bool HoldsOwnSignal(const DevicePinInfo &device, const std::function<bool(const PinFunctionInfo &)> &accepts) const;

    // --- configured state ---
    bool ComboHasChoice(int number) const;   // number counts from 1; a missing box has none
    bool CheckBoxChecked(int number) const;
    // A memory bank's memory type: the index chosen in its selector, which the descriptions put
    // first; 0 when the package offers the bank no memory type (its selector is then missing).
    int MemoryTypeChoice() const;
    QString MemoryTypeCaption() const;
    void ApplyModeSetRule(int rule);
    // --- mode annotation ---
    void SetAnnotation(const QString &text);
    void SetAnnotationShown(bool shown);
    void PromptFor(const QString &text);
    void ClearAnnotation();
    void ShowAnnotationNote(const QString &text);
    void SetNoParametersText(bool always = false);
    QString LabelTextOf(int comboIndex) const;
    bool BankPrompt(bool secondForm);   // whether it prompted
    void BankSelectorsPrompt(const QList<int> &selectors);
    void RemapReport(int form);
    void ShowDiagramsByState();

    // --- list entry and chip ---
    QString m_series;
    QString m_deviceName;
    IPListItem m_item;
    XmlElementNode m_description;
    XmlElementNode m_deviceDescription;
    DevicePinInfo *m_pinModel;
    VN48PLLConfig *m_clockConfig = nullptr;
    QList<PinSignalGroup> m_signalGroups;

    // --- state ---
    bool m_configured = false;
    int m_status = IP_NOT_CONFIGURED;
    int m_currentTabIndex = 0;
    // The configuration area's state, kept while the area is not built and applied when it is:
    // a page without a description has no area at all.
    bool m_hasConfigArea = false;
    bool m_areaBuilt = false;
    QString m_annotationText;
    bool m_annotationShown = false;
    bool m_annotationWide = false;
    int m_filledTabSet = 0;          // the TabSet whose tabs the area shows; None for no tabs
    bool m_paramTabInvalid = false;
    bool m_diagramShown = false;
    // The mode item last refused, until the user's choice that raised it is through.
    struct RefusedMode {
        const ProComboBox *box = nullptr;
        QString itemText;
    };
    RefusedMode m_refusedMode;
    bool m_revertingMode = false;
    // Hand the diagram the values last sent for it, one per signal it follows.
    std::function<void()> m_diagramValues[2];
    bool m_pendingUpdate = false;
    // The page's NVIC kind (a PeripheralFamilyTables::NvicKind) once worked out; -1 before.
    // Series and instance never change, and every mode change on any page asks again.
    int m_nvicKind = -1;
    int m_availabilityRefreshes = 0;
    int m_selectorRefreshes = 0;
    // The selectors (combo boxes, then check boxes) by the pin functions their options depend on:
    // their signals and the other signals of the groups that hold them. Made once the selectors are.
    mutable QHash<QString, QVector<int>> m_selectorsBySignal;
    // While one option's signals are checked against the pins: what CanGroupPlaceSignal works out
    // for a set of candidate groups (indexes into m_signalGroups), for that option's call.
    struct GroupPlacing {
        bool made = false;
        QList<ModeSignal> used;
        QHash<QString, QString> byHand;
        QHash<QString, bool> fits;   // by the comparator output coupled in, "" for none
    };
    struct GroupPlacings {
        const QList<ModeSignal> *modeSignals;
        const QList<ModeSignal> *releasedSignals;
        const DevicePinInfo *device;
        QHash<QVector<int>, GroupPlacing> byGroups;
        QHash<int, bool> groupsInUse;
    };
    mutable GroupPlacings *m_groupPlacings = nullptr;
    mutable bool m_selectorIndexBuilt = false;
    mutable bool m_selectorsUnsettled = true;
    // Marks the selectors unsettled when the change that holds it ends (its own full check of the
    // pins, run on the way, does not settle what the change does after it).
    struct UnsettledOnExit {
        const IP_ModeAndConfiguration *page;
        ~UnsettledOnExit() { page->m_selectorsUnsettled = true; }
    };
    bool m_restoring = false;
    // Signals of this page the user chose on their pins by hand and whose mode the user then took
    // off here (or a design file has off): they choose their mode no more, until chosen by hand again.
    QSet<QString> m_declinedHandSignals;
    // Selectors the user took off (or a design file has off beside a mode without signals): the
    // signals placed by hand choose none of their options, until the user places another signal
    // of the page by hand.
    QSet<QString> m_declinedSelectors;
    bool m_followingAgain = false;   // the second pass of a following the pins
    QSet<QString> m_claimsTheFileExplains;
    bool m_pageShown = false;
    QSize m_sizeHint;
    QStringList m_dmaSemaphoreList;  // granted by this page's ADC rules
    SemaphoreSet m_semaphores;       // granted by other pages
    SemaphoreSet m_dmaSemaphores;

    // --- modes ---
    QList<ModeInfo> m_modeGroups;
    QList<ModeSignal> m_refSignals;

    // --- widgets ---
    QLabel *m_header = nullptr;
    QSplitter *m_splitter = nullptr;
    QPushButton *m_modeButton = nullptr;
    QWidget *m_modePanel = nullptr;
    QWidget *m_modeHolder = nullptr;  // holds the panel until the mode area is built
    UpdateIPModeParamThread *m_updateThread = nullptr;  // never started
    QGridLayout *m_modeGrid = nullptr;
    QList<ProLabel *> m_labels;      // empty until the mode area is first shown
    QList<int> m_comboRows;          // the grid row of each combo box
    // IsSignalOnPackage for the page's own pin model, kept while the selectors are built.
    QHash<QString, bool> *m_signalOnPackage = nullptr;
    // Filled when the selectors are built; read through Combos() and Checks() elsewhere.
    QList<ProComboBox *> m_comboBoxes;
    QList<ProCheckBox *> m_checkBoxes;
    bool m_hasSelectors = false;     // the description has modes to show
    bool m_selectorsBuilt = false;
    // A pin change left to the selectors' making: made, they are checked against the pins at once
    // (their marks tell which options can be chosen).
    bool m_pinChecksOwed = false;
    QStringList m_modesNotTaken; // by the last load, until the window names them
    bool m_activatedByOpening = false;
    struct HeldGrant {
        bool enable;
        QStringList semaphores;
    };
    QList<HeldGrant> m_heldGrants;   // other pages' grants and withdrawals, in order
    QPushButton *m_configButton = nullptr;
    QLabel *m_annotationLabel = nullptr;
    QPushButton *m_resetButton = nullptr;
    CustomTabWidget *m_tabWidget = nullptr;
    QLabel *m_paramNoteLabel = nullptr;

    // --- panels and the window's records ---
    ParamSettingWidget *m_paramPanel = nullptr;
    GPIOSettingWidget *m_gpioSettings = nullptr;
    NVIC_Settings *m_nvicSettings = nullptr;
    QList<DMASettingWidget *> m_dmaPanels;
    QList<PinConfigRecord *> m_gpioRecords;
    QList<NvicInterruptInfo *> m_nvicRecords;
    QList<DMAControllerInfo *> m_dmaEntries;

    // --- diagrams ---
    I2C_Configuration_Diagram *m_i2cDiagram = nullptr;
    CAN_Configuration_Diagram *m_canDiagram = nullptr;
    TMR_Configuration_Diagram *m_tmrDiagram = nullptr;
    WWDT_Configuration_Diagram *m_wwdtDiagram = nullptr;
    WDT_Configuration_Diagram *m_wdtDiagram = nullptr;
    OP_Configuration_Diagram *m_opDiagram = nullptr;
    SPI_Configuration_Diagram *m_spiDiagram = nullptr;
};
