#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/ModeRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/PageElementReader.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

class QTimer;
class VN48PLLConfig;

// The parameter model of one middleware page ("USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP"),
// for all of its parameter tabs together. The current list is derived from the page's mode
// selections on every master check; a value change only marks the model, and the next tick of
// the check timer runs one pass for every change made within it.
class Mid_ParamSettingConfiguration : public QObject
{
    Q_OBJECT
public:
    Mid_ParamSettingConfiguration(QString serialName, QString mcuName, QString midName,
                                  XmlElementNode description);

    // Every variant of every parameter that a mode brings.
    void SetParamList(QList<RefParameter> list) { m_allParamList = list; }
    void SetTabNameList(QList<ParameterTabName> tabs) { m_tabNameList = tabs; }
    QList<ParameterTabName> GetTabNameList() const { return m_tabNameList; }
    void SetPLLConfig(VN48PLLConfig *pll) { m_pllConfig = pll; }
    // Where the system clock (MHz) comes from; the clock facade unless a test says otherwise.
    void SetSclkSource(std::function<double()> source) { m_sclkSource = source; }

    QList<RefParameter> GetParamList() const { return m_refParamList; }
    QStringList GetSemaphoreList() const { return m_semaphoreList; }
    QList<DesignNameValue> GetModeValues() const { return m_modeValueList; }
    QList<RefParameter> GetOtherIPParamList() const { return m_otherIPParamList; }
    QList<RefParameter> GetOtherMidParamList() const { return m_otherMidParamList; }
    int GetTaskNameMinLength() const { return m_taskNameMinLength; }
    int GetMcuSramSizeValue() const { return m_mcuSramSize; }
    bool IsCheckPending() const { return m_checkPending; }
    QStringList ParamValueSnapshot() const { return m_paramValueSnapshot; }

    // The first parameter of that name; a record with an empty name for none.
    RefParameter GetParamByName(const QString &name) const;
    void SetParamValue(const QString &name, const QString &value);
    // The English tab of the first visible parameter whose comment or name is the text.
    QString FindParamTabName(const QString &text) const;
    QStringList GetParamAssignments() const;
    QStringList GetVisibleParamAssignments() const;
    QStringList GetVisibleModifiedFlags() const;
    QList<QPair<QString, int>> GetVisibleParamKinds() const;

    // Two empty texts change nothing; otherwise the first selection of that mode takes the
    // value, or one is appended.
    void SetModeValue(QString mode, QString value);
    void SetModeValues(QList<DesignNameValue> values);
    bool IsNoModeSelected() const;

    void EmitTabParamStatus();
    // Full reset: no semaphores, no mode selections, no parameters.
    void ClearConfig();
    // Every visible parameter back to its default, no longer changed by hand.
    void ResetToDefaults();
    // The saved (name, value) pairs of a design file. A value its parameter's type would not
    // accept is not taken; the names of such parameters are returned, once each.
    QStringList LoadParamValues(QList<DesignNameValue> saved);

    // False when the length is the one the model has: nothing changed.
    void SetTaskNameMinLength(int length);
    void SetOtherMidParamList(QList<RefParameter> list);
    // The lwIP page follows the checksum setting of the peripheral list it received last.
    void SetOtherIPParamList(QList<RefParameter> list);
    void RetranslateParams();

    void EnableValueSemaphore(const RefParameter &parameter);
    void CancelParamSemaphores(const RefParameter &parameter);

    // --- conditions, formulas and checks ---
    bool EvaluateCondition(const QString &expression) const;
    QString EvaluateFormula(const QString &formula, int kind) const;
    void ResolveFormulas();
    bool IsParamValid(const RefParameter &parameter) const;
    static bool CheckValueByType(const RefParameter &parameter);
    static bool CheckParamValue(const RefParameter &parameter);
    // Numbers the type or limits refuse, and free text holding a quote, backslash or line break,
    // take their defaults again.
    void RestoreInvalidValues();

    static int GetMcuSramSize(QString serialName, QString mcuName);
    static int SramTextToBytes(const QString &sram);

public slots:
    void EnableSemaphore(QString semaphore);
    void EnableSemaphore(QStringList semaphores);
    void CancelSemaphore(QString semaphore);
    void CancelSemaphore(QStringList semaphores);
    void ParamModefySlot(QString paramName, QString paramValue, CURRENTVALUETYPE paramType, bool updateFlag,
                         bool manualModifyFlag);
    void HandleTimeout();
    void ReciveClockChangedSignal();
    // Re-derives the list, or empties it while no mode is selected.
    void UpdateModeChange();

signals:
    void SendIPParamStatus(QString ipName, ParameterTabName tabName, IPPARAMSTATUS statusFlag);
    void Send_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum);
    void SendFREERTOSConfigParamList(QList<RefParameter> RefParameterList);
    void Send_RefreshParamTabParams_Signal();
    void SendMidParamList(QList<RefParameter> list, QString midName);

private:
    void CheckAllParams();
    void CheckFreeRTOSMemoryParams();
    // RAM left beside the FreeRTOS heap for the program's data, its own heap and its stack.
    static constexpr int HeapRamReserve = 4096;
    static void BoundHeapByRam(RefParameter &heap, int sramBytes);
    void CheckFreeRTOSApiOptions();
    void SendInterruptPriorityNotice();
    void RunUsbFifoRules();
    void RunLwipRules();

    void ApplyAbstractModes();
    void ApplyModeParams(const QString &baseMode, const QString &value);
    void DeriveModeParams(const RefModeInfo &mode);
    void RemoveModeParams(const QString &baseMode);
    QList<RefParameter> GetModeParamVariants(const QString &name) const;
    bool SelectParamVariant(const QList<RefParameter> &variants, RefParameter &out) const;
    bool IsCurrentValueAllowed(const RefParameter &parameter) const;
    bool PossibleValueCountChanged(const RefParameter &parameter) const;

    RefParameter *FindParam(const QString &name);
    void AssignSavedValue(RefParameter &parameter, const QString &value);
    double SystemClockMHz() const;

    QList<RefParameter> m_allParamList;
    QList<ParameterTabName> m_tabNameList;
    QString m_serialName;
    QString m_midName;
    QList<RefParameter> m_refParamList;
    QStringList m_paramValueSnapshot;
    QStringList m_visibleValueSnapshot;
    QStringList m_modifiedFlagSnapshot;
    XmlElementNode m_midDescription;
    QTimer *m_checkTimer = nullptr;
    bool m_checkPending = false;
    // Everything runs on the GUI thread: a nested pass (a message box's event loop, a signal
    // that comes back) must not start while one is running.
    bool m_checking = false;
    QStringList m_semaphoreList;
    QList<DesignNameValue> m_modeValueList;
    VN48PLLConfig *m_pllConfig = nullptr;
    std::function<double()> m_sclkSource;
    // The system clock the kernel's parameters were last checked against (none yet: NaN).
    double m_checkedSystemClock = std::numeric_limits<double>::quiet_NaN();
    QString m_lastParamName;
    QString m_lastParamValue;
    int m_taskNameMinLength = 1;
    QString m_sentInterruptPriority;
    int m_mcuSramSize = 0;
    QList<RefParameter> m_otherMidParamList;
    QList<RefParameter> m_otherIPParamList;
};
