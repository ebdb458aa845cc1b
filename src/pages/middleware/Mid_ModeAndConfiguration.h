#pragma once

#include "MidModeArea.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/PageElementReader.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QSet>
#include <QMap>
#include <QSize>
#include <QStringList>
#include <QWidget>

class CustomLineEdit;
class CustomQTextBrowser;
class CustomTabWidget;
class FreeRTOSTablePage;
class FreeRTOS_BinarySemaphores_Config;
class FreeRTOS_CountingSemaphores_Config;
class FreeRTOS_Events_Config;
class FreeRTOS_HeapUsage_Config;
class FreeRTOS_Mutexes_Config;
class FreeRTOS_Queues_Config;
class FreeRTOS_RecursiveMutexes_Config;
class FreeRTOS_Tasks_Config;
class FreeRTOS_Times_Config;
class Mid_ParamSettingConfiguration;
class Mid_ParamSettingWidget;
struct ModeOptionItem;
class ProCheckBox;
class ProComboBox;
class ProLabel;
class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QSplitter;
class QToolBar;
class QXmlStreamWriter;
class VN48PLLConfig;

// The page of one middleware of the design ("USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP"): a mode
// area built from the middleware's description, which switches the middleware on and off, and a
// configuration area with the tools, the parameter tabs and, for FREERTOS, the object tables.
class Mid_ModeAndConfiguration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    Mid_ModeAndConfiguration(QString series, QString deviceName, IPListItem item,
                             XmlElementNode deviceDescription, QWidget *parent = nullptr);
    ~Mid_ModeAndConfiguration() override;

    QSize sizeHint() const override { return m_preferredSize; }

    QString GetName() const { return m_midItem.InstanceName; }
    IPSTATUS GetIPStatus() const { return static_cast<IPSTATUS>(m_ipStatus); }
    bool IsMidUsed() const { return m_midUsed; }

    // --- the window's hooks ---
    void SetPLLConfig(VN48PLLConfig *pll);
    void RetranslateUi();
    void RebuildParamTabs();
    void UpdateTabVisibility();
    void UpdateConfigToolsVisibility();
    // Semaphores another page granted or withdrew: the controls and the model follow; nothing
    // is sent on.
    void EnableSemaphore_From_OtherIP(QStringList semaphores);
    void CancelSemaphore_From_OtherIP(QStringList semaphores);
    void RefreshModeParams();
    // The lwIP page keeps these lists; other pages drop them.
    void SetOtherIPParamList(QList<RefParameter> list, QString ipName);
    void SetOtherMidParamList(QList<RefParameter> list, QString midName);

    // --- the design file ---
    bool SaveMidConfig(QXmlStreamWriter *writer);
    bool LoadMidConfig(QString designFilePath);
    void AllConfigReset();
    bool HasModeSelected() const;
    // The parameters whose mode variants disagree on the default: saved whatever their value.
    QSet<QString> NamesWithMixedDefaults() const;
    QList<QList<DesignNameValue>> ReadTableRows(QString designFilePath, QString tableKey) const;
    static bool HasVisibleParam(const QList<RefParameter> &list);

    // --- what the generators, the report and the tests read ---
    QList<RefParameter> GetParamList() const;
    // What the last opened design file held that this page could not take, for the window's one
    // message after opening: parameters whose values were replaced by their defaults, parameters
    // the page's description does not know, table cells replaced; taken once.
    QStringList TakeReplacedOnOpen();
    QStringList GetSemaphoreList() const;
    Mid_ParamSettingConfiguration *ParamConfig() const { return m_paramConfig; }
    // The rules' pass an edit has asked for, now rather than at the timer's tick.
    void RunPendingChecks();
    // The mode groups of the description, with their user names in the interface language.
    const QList<ModeInfo> &GetModeGroupList() const { return m_modeGroupList; }
    QList<ProCheckBox *> GetCheckBoxList() const { return m_modeCheckBoxList; }
    QList<ProComboBox *> GetComboBoxList() const { return m_modeComboBoxList; }
    QList<ProLabel *> ModeLabels() const { return m_modeLabelList; }
    QGridLayout *ModeGrid() const { return m_modeGridLayout; }
    // The configuration area is built when the page is first shown or a mode is chosen; these
    // build it when asked for one of its widgets.
    QPushButton *ResetButton() const { return BuiltArea()->m_resetButton; }
    QCheckBox *ShowAdvancedCheckBox() const { return BuiltArea()->m_showAdvancedCheckBox; }
    CustomLineEdit *SearchLineEdit() const { return BuiltArea()->m_searchLineEdit; }
    QToolBar *SearchToolBar() const { return BuiltArea()->m_searchToolBar; }
    QToolBar *ParamInfoToolBar() const { return BuiltArea()->m_paramInfoToolBar; }
    CustomTabWidget *ParamTabWidget() const { return BuiltArea()->m_paramTabWidget; }
    bool IsConfigurationAreaBuilt() const { return m_configBuilt; }
    QLabel *TitleLabel() const { return m_titleLabel; }
    QList<ParameterTabName> TableTabList() const { return m_tableTabList; }
    QList<Mid_ParamSettingWidget *> GetParamWidgetList() const { return BuiltArea()->m_paramWidgetList; }
    // The FreeRTOS object pages that exist, heap usage first.
    QList<FreeRTOSTablePage *> FreeRTOSPages() const;
    // The same without the heap-usage page: the tables of the design file.
    QList<FreeRTOSTablePage *> FreeRTOSTablePages() const;
    // The rows of each object table (empty when the page has none), for the FreeRTOS code.
    using ObjectRows = QList<QList<RefParameter>>;
    ObjectRows GetTaskList() const;
    ObjectRows GetQueueList() const;
    ObjectRows GetTimerList() const;
    ObjectRows GetEventList() const;
    ObjectRows GetMutexList() const;
    ObjectRows GetRecursiveMutexList() const;
    ObjectRows GetBinarySemaphoreList() const;
    ObjectRows GetCountingSemaphoreList() const;
    // One row per dynamic object on the heap: "Group", "Name" and "Bytes" cells.
    ObjectRows GetHeapUsageList() const;

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Middleware; }
    QString PageName() const override { return GetName(); }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override { AllConfigReset(); }
    bool SavePage(QXmlStreamWriter *writer) override { return SaveMidConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadMidConfig(designFilePath); }
    IPSTATUS PageStatus() const override { return GetIPStatus(); }
    DesignPageRecord PlainRecord() const override;
    void ShowPage() override;
    void HidePage() override { hide(); }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void Mode_ComboBox_IndexChanged(int index);
    void Mode_CheckBox_Changed(bool checked);
    void Mode_PushButton_Clicked();
    void Configiguration_PushButton_Clicked();
    void ResetConfigurationClickedSlot();
    void TabWidgetTabBarClicked(int index);
    void ReciveIPParamStatus(QString ipName, ParameterTabName tabName, IPPARAMSTATUS statusFlag);
    void ReciveFREERTOSConfigParamList(QList<RefParameter> tmpRefParamList);
    void Recive_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum);
    // Every table page hears of a name taken or given up on any tab, the sender included.
    void ReceiveAddOrDelAllEditName(QString tabName, QString editName, bool addFlag);
    // The longest task name is the least configMAX_TASK_NAME_LEN may be.
    void ReciveSendTaskNameMinLengh(int minLength);
    void Recive_Parameter_Annotation(QString annotationText);
    void RefreshParamTabParams();
    void ReciveMidParamList(QList<RefParameter> list, QString midName);
    void ShowAdvancedParam_CheckSlot(int state);
    void QueryEditingFinished();
    void DisplayParamInfo();

signals:
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag = true);
    void EnableSemaphore_To_OtherIP(QString ipInstanceName, QStringList SemaphoreName, bool validFlag);
    void Send_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum);
    void SendParamList_To_OtherMid(QList<RefParameter> params, QString midName);

private:
    void ReadModeDescription();
    void ReadTableTabList();
    void BuildModeArea();
    void BuildConfigurationPanel();
    void BuildConfigurationArea();
    void BuildParameterModel();
    void BuildParameterTabs();
    void BuildFreeRTOSPages();
    void EnsureConfigurationArea();
    void BuildTabbedFreeRTOSPages();
    Mid_ModeAndConfiguration *BuiltArea() const;
    void RetranslateModeArea();
    void RetranslateTabCaptions();
    bool IsRemoved(const QString &removeCondition) const;

    void UpdateUsedState();
    void EnableModeSemaphores(const QStringList &semaphores);
    void CancelModeSemaphores(const QStringList &semaphores);
    void ApplySemaphores(const QStringList &semaphores, bool grant, bool repaint);
    void ModeChangeTail(const QString &mode, const QString &value, bool relayFreeRTOS, const ProCheckBox *box);
    // The item record of the combo box with that Name; null for none (the "Disable" entry).
    static const ModeOptionItem *ItemNamed(const ProComboBox *box, const QString &name);
    QList<MidModeArea::Selection> CurrentSelections() const;
    static void SaveTableRows(QXmlStreamWriter *writer, const QList<QList<RefParameter>> &rows,
                              const QString &tableKey);
    bool IsSavedParam(const RefParameter &parameter, const QSet<QString> &mixedDefaults) const;

    QSize m_preferredSize;
    IPListItem m_midItem;
    bool m_midUsed = false;
    int m_ipStatus = IP_NOT_CONFIGURED;
    int m_currentTabIndex = 0;
    QString m_serialName;
    QString m_mcuName;
    QList<ParameterTabName> m_paramTabList;
    QList<ParameterTabName> m_tableTabList;
    XmlElementNode m_midDescription;
    QList<RefParameter> m_modeRefParamList;
    Mid_ParamSettingConfiguration *m_paramConfig = nullptr;
    QStringList m_replacedOnOpen;
    QList<ModeInfo> m_modeGroupList;
    QList<ModeSignal> m_refSignalList;
    QList<MidModeArea::Control> m_modeControls;   // the plan the mode area was built from
    QSplitter *m_mainSplitter = nullptr;
    QPushButton *m_modeButton = nullptr;
    QWidget *m_modeContentWidget = nullptr;
    QGridLayout *m_modeGridLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QList<ProLabel *> m_modeLabelList;
    QList<ProComboBox *> m_modeComboBoxList;
    QList<ProCheckBox *> m_modeCheckBoxList;
    QWidget *m_configPanel = nullptr;
    bool m_configBuilt = false;
    bool m_showingPage = false;
    QPushButton *m_configButton = nullptr;
    QCheckBox *m_showAdvancedCheckBox = nullptr;
    bool m_showAdvanced = false;
    QAction *m_searchAction = nullptr;
    QToolBar *m_searchToolBar = nullptr;
    QAction *m_paramInfoAction = nullptr;
    QToolBar *m_paramInfoToolBar = nullptr;
    CustomLineEdit *m_searchLineEdit = nullptr;
    QWidget *m_configContentWidget = nullptr;
    QGridLayout *m_configGridLayout = nullptr;
    QPushButton *m_resetButton = nullptr;
    QScrollArea *m_commentScrollArea = nullptr;
    CustomQTextBrowser *m_commentBrowser = nullptr;
    VN48PLLConfig *m_pllConfig = nullptr;
    CustomTabWidget *m_paramTabWidget = nullptr;
    FreeRTOS_HeapUsage_Config *m_heapUsagePage = nullptr;
    FreeRTOS_Tasks_Config *m_tasksPage = nullptr;
    FreeRTOS_Queues_Config *m_queuesPage = nullptr;
    FreeRTOS_Times_Config *m_timersPage = nullptr;
    FreeRTOS_Events_Config *m_eventsPage = nullptr;
    FreeRTOS_Mutexes_Config *m_mutexesPage = nullptr;
    FreeRTOS_RecursiveMutexes_Config *m_recursiveMutexesPage = nullptr;
    FreeRTOS_BinarySemaphores_Config *m_binarySemaphoresPage = nullptr;
    FreeRTOS_CountingSemaphores_Config *m_countingSemaphoresPage = nullptr;
    bool m_showParamComments = false;
    QList<Mid_ParamSettingWidget *> m_paramWidgetList;
    // The last status the task and heap-usage pages reported, by their tab's key (a caption is
    // the interface language's).
    QMap<QString, int> m_tableStatus;
};
