// Conditions, formulas, value checks and the master check with the FreeRTOS rules.
#include "Mid_ParamSettingConfiguration.h"

#include "chipdb/TextRules.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "pages/peripheral/ConditionExpression.h"
#include "pages/middleware/LwipRules.h"
#include "pages/middleware/UsbFifoRules.h"
#include "pages/peripheral/ParamValueChecks.h"

#include <QTimer>

namespace {

bool IsDigitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool IsNumber(const QString &text)
{
    bool ok = false;
    TextToUInt(&ok, text);
    if (ok)
        return true;
    TextToInt(&ok, text);
    if (ok)
        return true;
    text.toDouble(&ok);
    return ok;
}

QString LowerType(const RefParameter &parameter)
{
    return parameter.Type.toLower();
}

// The unsigned range test of "integer text": the panel's range check knows it under "integer".
bool UnsignedRangeHolds(RefParameter parameter)
{
    parameter.Type = QStringLiteral("integer");
    return CheckValueRange(parameter);
}

} // namespace

// ---- conditions and formulas -------------------------------------------------------------

bool Mid_ParamSettingConfiguration::EvaluateCondition(const QString &expression) const
{
    return ::EvaluateCondition(expression, m_paramValueSnapshot, m_semaphoreList);
}

QString Mid_ParamSettingConfiguration::EvaluateFormula(const QString &formula, int kind) const
{
    const QString body = formula.mid(1);
    const auto readOperand = [this](const QString &operand, qint32 *value, bool literal = true) {
        const QString name = operand.trimmed();
        bool ok = false;
        if (literal && IsDigitsOnly(name)) {
            *value = TextToInt(&ok, name);
            return ok;
        }
        const RefParameter parameter = GetParamByName(name);
        if (parameter.Name.isEmpty())
            return false;
        *value = TextToInt(&ok, parameter.CurrentValue);
        return ok;
    };
    QChar op;
    for (const QChar candidate : {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('|'), QLatin1Char('*'),
                                  QLatin1Char('/')}) {
        if (body.contains(candidate)) {
            op = candidate;
            break;
        }
    }
    if (!op.isNull()) {
        const QStringList operands = body.split(op);
        quint32 result = 0;
        for (int i = 0; i < operands.size(); ++i) {
            qint32 value = 0;
            if (!readOperand(operands.at(i), &value))
                return formula;
            const quint32 u = quint32(value);
            if (op == QLatin1Char('+')) {
                result += u;
            } else if (op == QLatin1Char('|')) {
                result |= u;
            } else if (i == 0) {
                result = u;
            } else if (op == QLatin1Char('-')) {
                result -= u;
            } else if (op == QLatin1Char('*')) {
                result *= u;
            } else {
                // A zero divisor fails like any other formula; so does the one quotient that
                // does not fit 32 bits.
                if (value == 0 || (qint32(result) == INT32_MIN && value == -1))
                    return formula;
                result = quint32(qint32(result) / value);
            }
        }
        return FormatValueByType(result, kind);
    }
    if (body.startsWith(QLatin1Char('!'))) {
        qint32 value = 0;
        // What a negation names is a parameter, never a number.
        if (!readOperand(QString(body).remove(QLatin1Char('!')), &value, false))
            return formula;
        return FormatValueByType(value == 0 ? 1u : 0u, kind);
    }
    return GetParamByName(body).CurrentValue;
}

void Mid_ParamSettingConfiguration::ResolveFormulas()
{
    for (int i = 0; i < m_refParamList.size(); ++i) {
        RefParameter parameter = m_refParamList.at(i);
        const int kind = parameter.CurrentValueType;
        if (parameter.Min.startsWith(QLatin1Char('=')))
            parameter.Min = EvaluateFormula(parameter.Min, kind);
        if (parameter.Max.startsWith(QLatin1Char('=')))
            parameter.Max = EvaluateFormula(parameter.Max, kind);
        if (parameter.DefaultValue.startsWith(QLatin1Char('='))) {
            parameter.DefaultValue = EvaluateFormula(parameter.DefaultValue, kind);
            if (parameter.CurrentValue.startsWith(QLatin1Char('=')))
                parameter.CurrentValue = parameter.DefaultValue;
        }
        if (parameter.CurrentValue.isEmpty())
            parameter.CurrentValue = parameter.DefaultValue;
        m_refParamList[i] = parameter;
    }
}

// ---- value checks ------------------------------------------------------------------------

bool Mid_ParamSettingConfiguration::IsParamValid(const RefParameter &parameter) const
{
    bool valid = true;
    if (LowerType(parameter) == QLatin1String("list")) {
        for (const PossibleValue &value : parameter.PossibleValues) {
            if (!value.disabled || value.Value != parameter.CurrentValue)
                continue;
            if (value.Condition.isEmpty() || EvaluateCondition(value.Condition))
                valid = false;
        }
    }
    return CheckValueByType(parameter) && valid;
}

bool Mid_ParamSettingConfiguration::CheckValueByType(const RefParameter &parameter)
{
    if (parameter.CurrentValue.contains(QLatin1Char('=')))
        return true;
    const QString type = LowerType(parameter);
    if (type == QLatin1String("integer text"))
        return UnsignedRangeHolds(parameter);
    if (type == QLatin1String("integer") || type == QLatin1String("hexadecimal") || type == QLatin1String("string")
        || type == QLatin1String("signedinteger") || type == QLatin1String("double"))
        return CheckValueRange(parameter);
    return true;
}

bool Mid_ParamSettingConfiguration::CheckParamValue(const RefParameter &parameter)
{
    const QString type = LowerType(parameter);
    const QString value = parameter.CurrentValue;
    if (IsUsbDescriptorParameter(parameter.Name))
        return UsbDescriptorProblem(value).isEmpty();
    if (type.isEmpty() || value.contains(QLatin1Char('=')))
        return true;
    if (type == QLatin1String("string edit"))
        return IsSafeFreeText(value);
    if (type == QLatin1String("mac address"))
        return true;
    if (type == QLatin1String("ip address"))
        return IsIpv4Address(value);
    if (type == QLatin1String("list"))
        return ContainsPossibleValue(value, parameter.PossibleValues);
    if (parameter.Min.isEmpty() && parameter.Max.isEmpty())
        return IsNumber(value);
    if (type == QLatin1String("integer") || type == QLatin1String("hexadecimal") || type == QLatin1String("string")
        || type == QLatin1String("signedinteger") || type == QLatin1String("double"))
        return CheckValueRange(parameter);
    return true;
}

void Mid_ParamSettingConfiguration::RestoreInvalidValues()
{
    for (RefParameter &parameter : m_refParamList) {
        const QString type = LowerType(parameter);
        // Free text goes into C strings and comments as typed (the USB descriptor strings).
        if (type != QLatin1String("integer") && type != QLatin1String("signedinteger")
            && type != QLatin1String("hexadecimal") && type != QLatin1String("string edit"))
            continue;
        if (!CheckParamValue(parameter))
            parameter.CurrentValue = parameter.DefaultValue;
    }
}

// ---- the master check --------------------------------------------------------------------

void Mid_ParamSettingConfiguration::HandleTimeout()
{
    if (!m_checkPending)
        return;
    if (m_checking) {
        // A pass is on (a rule's message box): this one follows it.
        m_checkTimer->start();
        return;
    }
    // A rule's message box runs a nested event loop while the pass is on: the guard keeps its
    // ticks from starting a second pass.
    m_checking = true;
    RunUsbFifoRules();
    CheckAllParams();
    if (GetParamAssignments() != m_paramValueSnapshot)
        CheckAllParams();
    m_checking = false;
    UpdateModeChange();
    emit Send_RefreshParamTabParams_Signal();
    if (m_midName == QLatin1String("FREERTOS"))
        emit SendFREERTOSConfigParamList(m_refParamList);
    m_checkPending = false;
}

void Mid_ParamSettingConfiguration::UpdateModeChange()
{
    if (m_checking)
        return;
    m_checking = true;
    if (!IsNoModeSelected()) {
        CheckAllParams();
        m_checking = false;
        return;
    }
    for (const RefParameter &parameter : qAsConst(m_refParamList))
        CancelParamSemaphores(parameter);
    m_refParamList.clear();
    m_modeValueList.clear();
    m_checking = false;
    m_sentInterruptPriority.clear();
}

void Mid_ParamSettingConfiguration::CheckAllParams()
{
    const QList<QPair<QString, int>> kinds = GetVisibleParamKinds();
    m_paramValueSnapshot = GetParamAssignments();
    m_visibleValueSnapshot = GetVisibleParamAssignments();
    m_modifiedFlagSnapshot = GetVisibleModifiedFlags();

    if (!IsNoModeSelected())
        ApplyAbstractModes();
    const QList<DesignNameValue> selections = m_modeValueList;
    for (const DesignNameValue &selection : selections)
        ApplyModeParams(selection.first, selection.second);

    for (const auto &kind : kinds)
        if (RefParameter *parameter = FindParam(kind.first))
            parameter->CurrentValueType = kind.second;

    ResolveFormulas();
    ResolveFormulas();
    for (RefParameter &parameter : m_refParamList) {
        for (QString *text : {&parameter.Min, &parameter.Max, &parameter.DefaultValue, &parameter.CurrentValue})
            if (text->startsWith(QLatin1Char('=')))
                text->clear();
    }

    const bool freeRtos = m_midName == QLatin1String("FREERTOS");
    if (freeRtos) {
        CheckFreeRTOSMemoryParams();
        // On the E033 too: its limit lies within the priorities its core has, and the NVIC table holds
        // the interrupts that use the kernel to the limit the header is written with.
        SendInterruptPriorityNotice();
        CheckFreeRTOSApiOptions();
    }
    if (m_midName == QLatin1String("LWIP"))
        RunLwipRules();
    RestoreInvalidValues();
    EmitTabParamStatus();
    if (freeRtos)
        emit SendMidParamList(m_refParamList, m_midName);
}

void Mid_ParamSettingConfiguration::SendInterruptPriorityNotice()
{
    const QString priority =
        GetParamByName(QStringLiteral("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY")).CurrentValue.trimmed();
    if (priority == m_sentInterruptPriority)
        return;
    m_sentInterruptPriority = priority;
    emit Send_FREERTOS_INTERRUPT_PRIORITY(priority);
}

// The USB FIFO size rules: the FIFOs of one core share one memory (rules by series and page).
void Mid_ParamSettingConfiguration::RunUsbFifoRules()
{
    UsbFifoRules::Run(m_serialName, m_midName, m_refParamList, m_lastParamName);
}

// The lwIP option rules: defaults and bounds that follow TCP, pool, FreeRTOS and EMAC settings.
void Mid_ParamSettingConfiguration::RunLwipRules()
{
    // The kernel's settings count while the kernel is in use: the FREERTOS page's list kept from
    // before it was turned off, or the one it relays off at an opening, bounds no thread, and is
    // dropped, so that a kernel turned on again bounds them by its own settings once it sends them.
    if (!m_semaphoreList.contains(QLatin1String("FREERTOS_MID_USED")))
        m_otherMidParamList.clear();
    LwipRules::Run(m_refParamList, m_otherMidParamList, m_otherIPParamList);
}

// The FreeRTOS heap is one array in the RAM beside the program's data, its own heap and its stack:
// a heap as large as the RAM never links. The bound leaves them a few KB, and a heap nobody typed
// (the description's default on a small device) is brought within it.
void Mid_ParamSettingConfiguration::BoundHeapByRam(RefParameter &heap, int sramBytes)
{
    // A device whose RAM is not known gives no bound to hold a heap to.
    if (sramBytes <= 0)
        return;
    const int reserve = HeapRamReserve;
    const int bound = qMax(0, sramBytes - reserve);
    heap.Max = QString::number(bound);
    heap.Note = QStringLiteral("At most %1 bytes: the device's %2 bytes of RAM less %3 bytes for the program's data, "
                               "heap and stack.")
                    .arg(bound)
                    .arg(sramBytes)
                    .arg(reserve);
    heap.NoteCH = QStringLiteral("最多 %1 字节：器件的 %2 字节 RAM 减去留给程序数据、堆和栈的 %3 字节。")
                      .arg(bound)
                      .arg(sramBytes)
                      .arg(reserve);
    heap.DisplayNote = UiIsChinese() ? heap.NoteCH : heap.Note;
    quint32 current = 0;
    if (!heap.ManualModify && ReadUInt(heap.CurrentValue, &current) && current > quint32(bound))
        heap.CurrentValue = FormatValueByType(quint32(bound), heap.CurrentValueType);
}

void Mid_ParamSettingConfiguration::CheckFreeRTOSMemoryParams()
{
    const QString sram = QString::number(GetMcuSramSizeValue());
    if (RefParameter *parameter = FindParam(QStringLiteral("MCU_SRAM_SIZE"))) {
        parameter->Min = sram;
        parameter->Max = sram;
        parameter->CurrentValue = sram;
    }
    if (RefParameter *parameter = FindParam(QStringLiteral("configCPU_CLOCK_HZ"))) {
        m_checkedSystemClock = SystemClockMHz();
        parameter->CurrentValue = QString::number(qint32(m_checkedSystemClock * 1000.0 * 1000.0));
    }
    if (RefParameter *parameter = FindParam(QStringLiteral("TOTAL_HEAP_SIZE")))
        BoundHeapByRam(*parameter, GetMcuSramSizeValue());

    const QString allocation = GetParamByName(QStringLiteral("Memory_allocation")).CurrentValue;
    QString budgetText;
    if (allocation == QLatin1String("1"))
        budgetText = GetParamByName(QStringLiteral("MCU_SRAM_SIZE")).CurrentValue;
    else if (allocation == QLatin1String("0") || allocation == QLatin1String("2"))
        budgetText = GetParamByName(QStringLiteral("TOTAL_HEAP_SIZE")).CurrentValue;
    else
        return;
    quint32 budget = 0;
    if (!ReadUInt(budgetText, &budget))
        return;
    if (RefParameter *stack = FindParam(QStringLiteral("configMINIMAL_STACK_SIZE")))
        stack->Max = FormatValueByType(budget / 4, stack->CurrentValueType);
    if (allocation != QLatin1String("1")) {
        quint32 stackSize = 0;
        if (!ReadUInt(GetParamByName(QStringLiteral("configMINIMAL_STACK_SIZE")).CurrentValue, &stackSize))
            return;
        if (RefParameter *heap = FindParam(QStringLiteral("TOTAL_HEAP_SIZE")))
            heap->Min = FormatValueByType(stackSize * 4, heap->CurrentValueType);
    }
    if (RefParameter *parameter = FindParam(QStringLiteral("configMAX_TASK_NAME_LEN")))
        parameter->Min = QString::number(m_taskNameMinLength);
}

void Mid_ParamSettingConfiguration::CheckFreeRTOSApiOptions()
{
    if (GetParamByName(QStringLiteral("configUSE_TIMERS")).CurrentValue == QLatin1String("0")) {
        RefParameter *parameter = FindParam(QStringLiteral("INCLUDE_xTimerPendFunctionCall"));
        if (parameter && parameter->PossibleValues.size() >= 2) {
            parameter->PossibleValues.removeAt(1);
            parameter->CurrentValue = QStringLiteral("0");
        }
    }
    const QString tickless = GetParamByName(QStringLiteral("configUSE_TICKLESS_IDLE")).CurrentValue;
    if (tickless == QLatin1String("1") || tickless == QLatin1String("2")) {
        RefParameter *parameter = FindParam(QStringLiteral("INCLUDE_vTaskSuspend"));
        if (parameter && parameter->PossibleValues.size() >= 2) {
            parameter->PossibleValues.removeAt(0);
            parameter->CurrentValue = QStringLiteral("1");
        }
    }
}
