// Every parameter and mode check box of every page of a shipped device: moved from what an all-on
// design holds (with the context that brings it into use) to another value the page offers, it
// changes a generated file, or a table below lists it with the reason it does not.
//
// A setting is compared first in a design where its page is the only one on (its own pins and
// interrupts kept, each of its DMA requests on a channel): a quick run. A setting that changes nothing there is compared again in the
// whole all-on design before it counts as dropped or as a listed row, so only the slow run judges
// a setting the code does not take.
//
// CI runs one device per template family and on it the first page of each description (USART2 reads
// the description of USART1); FORGE_EVERY_SETTING_ALL=1 runs every page of every device of the lint
// tables (a local sweep).

#include "CodegenFixtures.h"
#include "LintFamilies.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/DescriptionFile.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A setting by series, instance and parameter (or check box), each an anchored pattern, and why.
struct Row {
    const char *series;
    const char *instance;
    const char *parameter;
    const char *reason;
};

const char *const kBitTimingInput =
    "an input of the page's bit-timing search; the code takes the division and segments the search writes";
const char *const kI2cTimingInput =
    "an input of the page's timing-word computation; the code takes the timing word the page writes";
const char *const kNoStep = "no generator step reads it";
const char *const kDebugPinsAtReset =
    "no generator step reads it: the debug pins keep the function the chip gives them after reset, the box "
    "keeps them from other pages";
const char *const kNoSerialBlock =
    "the family's serial template has no such line or block (no Modbus, MSB-first or polarity steps)";
const char *const kNoI2sExtension =
    "the family's I2S template has no full-duplex extension block: the mode reaches the code through its SDEXT "
    "pin alone";
const char *const kNoTiBlock =
    "the family's SPI template has no TI-mode block (the value draws the page's frame diagram)";
const char *const kCommonBlock =
    "the converters share the ADC-Common page's setting, which is the one the code writes";
const char *const kClockTreeDivider =
    "the code divides the ADC clock by the clock tree's ADC divider (crm_adc_clock_div_set)";
const char *const kNoTwoChannelSync =
    "the family's two-channel timer chain has no primary-output or sync step (its template has no primary-mode call)";

// Settings that shape the page alone: changed to another value the page offers, they leave every
// generated file as it was, and the page is right to offer them.
const Row kPageOnly[] = {
    // Shown values the page computes or draws.
    {".*", ".*", "SamplingRate_.*", "the sampling rate the page computes from the clock and the sampling time"},
    {".*", ".*", "INP_channel_select|INM_channel_select|Output_select|OP_Mode",
     "set by the amplifier's selectors, which choose its pins; the emitter reads the selectors' pins"},
    // Check boxes that turn the page on, or bring settings onto it.
    {".*", ".*", "Activated|Activate Clock Source", "turns the page on"},
    {"VN48C610", "SCFG", "PA11 PA12 remap", "the page's one box turns it on; its code is the remap call"},
    // Choices that switch other settings on.
    {".*", "IRTMR", "Carrier", "names the carrier timer the chip fixes; the envelope source is the setting"},
    {".*", "ERTC", "OutPut_Source", "chooses which of the three output settings holds its source"},
    // The serial-wire box of the multiplexed series.
    {"VN48C512|VN48C516|VN48C610|VN48C611|VN48C615|VN48C618|VN48C620|VN48C650|VN48C652|VN48C680|VN48C681|VN48C683|VN48C697|VN48D240|VN48D244|VN48E033|VN48V618", "DEBUG",
     "DEBUG", kDebugPinsAtReset},
    // Inputs of the page's I2C timing word.
    {"VN48C512|VN48C516|VN48C618|VN48C620|VN48C650|VN48C652|VN48C680|VN48C681|VN48C683|VN48C697|VN48D240|VN48D244|VN48E033|VN48V618", "I2C\\d",
     "ClockSpeed|ClockSpeed1|I2C_Mode", kI2cTimingInput},
    // Inputs of the page's CAN bit-timing search.
    {"VN48C611|VN48C615|VN48C680|VN48C681|VN48C683|VN48D240|VN48D244", "CAN\\d",
     "BaudRate_Deviation_Tolerance|DataBaudRate|Data_BaudRate_Result_Select|NominalBaudRate|Nominal_BaudRate_Result_Select",
     kBitTimingInput},
};

// Settings the page offers for which the family's generator writes nothing. A row whose setting
// starts to reach the code fails the test, so the row goes with the change.
const Row kNotEmitted[] = {
    {"VN48C512|VN48C516|VN48C536E|VN48C539|VN48C570|VN48C618|VN48C620|VN48C650|VN48C652|VN48C680|VN48C681|VN48C683|VN48C697|VN48V536E|VN48V618", "ACC",
     "StepValue",
     kNoStep},
    {"VN48C536E|VN48C539|VN48C570|VN48V536E", "USBFS",
     "Endpoints|LowPower",
     kNoStep},
    {"VN48C512|VN48C516|VN48C574|VN48C618|VN48C620|VN48C650|VN48C652|VN48C680|VN48C681|VN48C683|VN48C697|VN48RX574|VN48V618", "USB_OTGFS\\d",
     "Endpoints|SofOutput|VbusSensing",
     kNoStep},
    {"VN48C512|VN48C516|VN48C697", "USB_OTGHS1",
     "Endpoints|SofOutput|VbusSensing",
     kNoStep},
    {".*", "WWDT",
     "EarlyWakeup",
     kNoStep},
    {"VN48C512|VN48C516|VN48C536E|VN48C539|VN48C570|VN48C618|VN48C620|VN48C650|VN48C652|VN48C680|VN48C681|VN48C683|VN48C697|VN48V536E|VN48V618", "ACC",
     "Interrupt",
     "no generator step reads it: the ACC init leaves the interrupt to the user, its remarks naming acc_interrupt_enable"},
    {"VN48C512|VN48C516|VN48C610|VN48C611|VN48C615|VN48C620|VN48C697", "ADC1",
     "ResolutionSelect",
     "the family's ADC chain has no resolution step (its template no resolution block); the page's sampling rates "
     "take their bits from it"},
    {"VN48C512|VN48C516|VN48C610|VN48C611|VN48C615|VN48C620|VN48C697|VN48E033", "ADC1",
     "OrdinaryConversionEndInterrupt|OrdinaryOverflowInterrupt",
     "the family's ADC chain has no conversion-end or overflow interrupt step (the C611/C615 chain writes its own "
     "OrdinaryConversionOverflowInterrupt)"},
    {"VN48C610|VN48C611|VN48C615", "ADC1",
     "OrdinaryOversamplingEnable|OrdinaryOversamplingRestartMode|OrdinaryOversamplingTriggerMode|OversamplingRatioSelect|OversamplingShiftSelect|PreemptedOversamplingEnable",
     "the family's ADC chain has no oversampling step (its template no oversampling block)"},
    {"VN48C610|VN48C611|VN48C615|VN48C620|VN48E033", "ADC1",
     "ClockPrescaler",
     kClockTreeDivider},
    {"VN48C650|VN48C652|VN48C680|VN48C681|VN48C683", "ADC1|ADC2|ADC3",
     "ClockPrescaler|Mode",
     kCommonBlock},
    {"VN48C650|VN48C652|VN48C680|VN48C681|VN48C683|VN48D240|VN48D244", "ADC1",
     "TemperatureVINTRV",
     kCommonBlock},
    {"VN48C650|VN48C652", "ADC1|ADC2|ADC3",
     "TriggerConversionFailAbort|TriggerConversionFailInterrupt",
     "the family's ADC chain has no trigger-fail step (its template no trigger-fail blocks)"},
    {"VN48C536E|VN48C539|VN48C570|VN48V536E", "SPIM",
     "Size",
     "no generator step reads it: the SPIM init takes the flash type and the scramble range"},
    {"VN48C610|VN48C611|VN48C615|VN48C618|VN48V618", "TMR1",
     "Channel5Mode|ChannelData_5|OC5Buffer|OC5ImmediatelyMode_PWM|OCMode_5|OutputChannel5",
     "the family's advanced-timer chain has no channel 5 step (its template no channel 5 block)"},
    {"VN48C536E|VN48C539|VN48C570|VN48C574|VN48C650|VN48C652|VN48RX574|VN48V536E", "TMR9|TMR12",
     "Primary_TMR_output|Synchronize_With_Subtimer",
     kNoTwoChannelSync},
    {"VN48C650|VN48C652", "TMR9",
     "EncoderMode",
     "the family's two-channel timer chain has no encoder step (its template no encoder block)"},
    {"VN48C618|VN48C620|VN48V618", "TMR2",
     "SubModeInput_IS3_OTGHS",
     "the family's TMR2 template has no IS3 remap block (the start-of-frame remap is the C512 and C536E families')"},
    {".*", "TMR6|TMR7",
     "ClockDivision",
     "a basic timer's time base has no clock division: its init writes the period, divider, direction and buffer"},
    {"VN48C536E|VN48C539|VN48C570|VN48C574|VN48C611|VN48C615|VN48RX574|VN48V536E", "WDT",
     "Window|WindowValue",
     "the family's watchdog has no window step (its template no window block); the page's diagram draws the window"},
    {"VN48C536E|VN48C539|VN48C570|VN48C574|VN48C610|VN48V536E", "SPI\\d",
     "TIMode",
     kNoTiBlock},
    {"VN48RX574", "SPI2",
     "TIMode",
     kNoTiBlock},
    {"VN48C512|VN48C516|VN48C610|VN48C618|VN48C620|VN48C650|VN48C652|VN48C680|VN48C681|VN48C683|VN48C697|VN48D240|VN48D244|VN48E033|VN48V618", "DEBUG",
     "SWO",
     "no generator step reads it: the trace pin keeps its function after reset and the debugger starts the trace"},
    {"VN48C512|VN48C516|VN48C697", "USB_OTGHS1",
     "Speed",
     "no generator step reads it: the template starts the high-speed core at its own speed"},
    {"VN48C610|VN48C620|VN48C650|VN48C652", "USART\\d|UART\\d",
     "CharacterMatchDetectionEnable|DTPolarityReverse|MSBTransmitFirst|RXPolarityReverse|ReceiverTimeoutDetectionEnable|ReceiverTimeoutDetectionValue|TXPolarityReverse",
     kNoSerialBlock},
    {"VN48C611|VN48C615", "USART\\d|UART\\d",
     "MSBTransmitFirst|USARTIDBit",
     "the family's serial template has no MSB-first line and its receiver-mute block no identifier length"},
    {"VN48C610", "USART\\d|UART\\d",
     "USARTIDBit",
     "the family's receiver-mute block has no identifier length"},
    {"VN48C512|VN48C516|VN48C610|VN48C611|VN48C615|VN48C618|VN48C620|VN48C650|VN48C652|VN48C697|VN48D240|VN48D244|VN48E033|VN48V618", "I2S\\d",
     "EXT|EXTMode",
     kNoI2sExtension},
};

// Settings that other settings bring into use: the parameter (an anchored pattern) and the values
// the design takes before it is compared ("\\1" the pattern's first capture). A value "~A or B" is
// the first value the page offers that A matches, else B (none: the setting stays as it is).
struct InUseWith {
    const char *parameter;
    QStringList settings;
};

const InUseWith kInUseWith[] = {
    {"(?:Channel|SamplingTime)_OrdinarySequence_(\\d+)", {"EnableOrdinaryConversion=ENABLE", "NbrOfOrdinarySequence=\\1"}},
    {"(?:Channel|SamplingTime|PreemptedOffset)_PreemptedSequence_(\\d+)",
     {"EnablePreemptedConversion=ENABLE", "NbrOfPreemptedSequence=\\1"}},
    {"Filter_(\\d+)_.*", {"Filter_Num=14", "Filter_\\1_Enable=TRUE"}},
    {"Filter_(\\d+)_ID[34]", {"Filter_\\1_Mode=CAN_FILTER_MODE_ID_LIST"}},
    {"Filter_Num", {"Filter_13_Enable=TRUE"}},
    {"VoltageMonitoring(Mode|Channel|Interrupt)|AWD1(High|Low)Boundary", {"EnableVoltageMonitoring=ENABLE"}},
    // The timer's outputs cleared by the external input: the source's clock settings with the
    // external source.
    {"ChannelOutputSwitchSource|OutputChannel\\d", {"ChannelOutputState=ENABLE", "OutputChannel1=TRUE"}},
    {"ChannelOutput(?:Divider|Polarity|Filter)",
     {"ChannelOutputState=ENABLE", "OutputChannel1=TRUE", "ChannelOutputSwitchSource=~TMR_CH_SWITCH_SELECT_EXT or TMR_CORAW_CLR_EXT"}},
    // The serial port's modes.
    {"ReceiverTimeoutDetection(?:Enable|Value)",
     {"VirtualMode=~VM_MODBUS or VM_SMARTCARD.*", "ReceiverTimeoutDetectionEnable=TRUE"}},
    {"CharacterMatchDetectionEnable", {"VirtualMode=~VM_MODBUS"}},
    {"Smartcard(?:guardtime|NACKenable|division)", {"VirtualMode=~VM_SMARTCARD.*"}},
    {"CLKPolarity|CLKPhase|Lastbitclockpulse", {"VirtualMode=~VM_SYNC or VM_SMARTCARD_CLOCK"}},
    // The converter's oversampling.
    {"Oversampling(?:Ratio|Shift)Select|OrdinaryOversampling(?:Trigger|Restart)Mode", {"OrdinaryOversamplingEnable=TRUE"}},
    // The DAC's waves.
    {"Waveform_Select_(OUT\\d)", {"Trigger_Source_\\1=~(?!NONE$).+"}},
    {"Noise_bit_wid_select_(OUT\\d)", {"Trigger_Source_\\1=~(?!NONE$).+", "Waveform_Select_\\1=DAC_WAVE_GENERATE_NOISE"}},
    {"Triangular_amplitude_select_(OUT\\d)",
     {"Trigger_Source_\\1=~(?!NONE$).+", "Waveform_Select_\\1=DAC_WAVE_GENERATE_TRIANGLE"}},
    // The watchdog's window.
    {"WindowValue", {"Window=TRUE"}},
    // The converter's preempted trigger edge goes with an external trigger, its repeated DMA
    // requests with its own DMA mode.
    {"PreemptedExternalTriggerEdge", {"EnablePreemptedConversion=ENABLE", "PreemptedTriggerSource=~(?!DISABLE$).+"}},
    {"DMARequestContinuationNonCombinedMode", {"DMATransferNonCombinedMode=TRUE"}},
    // The timer's capture settings of one channel in the PWM input on that channel.
    {"IC(\\d)(?:Selection|Polarity|Filter|InputDivider)", {"Multi_Channels=~PWM_Input_\\1"}},
    // The comparator's pulse counts with its glitch filter, its edge with its EXINT interrupt.
    {"(?:High|Low)PulseCount", {"GlitchFilter=~ENABLE"}},
    {"TriggerPolarity", {"Interrupt=~ENABLE"}},
    // The amplifier's trimming values with the user's trimming.
    {"[NP]MOS_offset_trimming_value", {"User_trimming=TRUE", "Self_Calibration=FALSE"}},
    // The calendar's tamper settings with a tamper input on, its store bit with a daylight saving,
    // the one-alarm calendar's output with its alarm.
    {"Filter|SamplingFrequency|PrechargeDuration|TamperPullUp|TimeStampOnTamperDetection", {"Tamper_1=~ERTC_TAMPER_1"}},
    {"StoreOperation", {"DayLightSaving=~ERTC_DST_ADD_1H"}},
    {"OutPut(?:Polarity|Type)", {"Alarm=~ERTC_ALARM_A"}},
    // The calendar's interrupt switches with their features (either alarm form).
    {"InterruptAlarm(A|B)", {"Alarm_\\1=~ERTC_ALARM_\\1", "Alarm=~ERTC_ALARM_\\1"}},
    {"InterruptTamper1?", {"Tamper_1=~ERTC_TAMPER_1"}},
    {"InterruptTimestamp", {"Timestamp=~.+", "TimeStampEdge=~.+"}},
    {"InterruptWakeupTimer", {"ClockSourceSelect=~.+"}},
    // The cipher's upper key words with the longest key.
    {"Key[4-7]", {"KeyLength=~AES_KEY_LENGTH_256"}},
};

// What a description offers: each parameter's values and the modes that bring it onto the page.
struct Offered {
    struct Param {
        QString type, defaultValue, min, max, condition;
        QStringList values;
        bool hidden = false;
    };
    struct Mode {
        QString name, base;
        QList<QPair<QString, QStringList>> params;   // forced values, empty when the mode only brings it
    };
    QMap<QString, Param> params;
    QList<Mode> modes;
    // The page's check boxes (a mode of one item) that place no pin and grant nothing.
    QStringList bareBoxes;

    static Offered Read(const QString &path)
    {
        Offered o;
        QFile file(path);
        QDomDocument doc;
        if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
            return o;
        const QDomElement root = doc.documentElement();
        for (QDomElement e = root.firstChildElement("RefParameter"); !e.isNull(); e = e.nextSiblingElement("RefParameter")) {
            Param &p = o.params[e.attribute("Name")];
            // The plain variant (no condition) is the one a design holds first.
            const QDomElement condition = e.firstChildElement("Condition");
            if (!p.type.isEmpty() && !condition.isNull())
                continue;
            p.type = e.attribute("Type").toLower();
            p.defaultValue = e.attribute("DefaultValue");
            p.min = e.attribute("Min");
            p.max = e.attribute("Max");
            p.condition = condition.attribute("Expression");
            p.hidden = e.attribute("Visible") == QLatin1String("false");
            p.values.clear();
            for (QDomElement v = e.firstChildElement("PossibleValue"); !v.isNull(); v = v.nextSiblingElement("PossibleValue"))
                p.values << v.attribute("Value");
        }
        const QDomElement operators = root.firstChildElement("ModeLogicOperator");
        for (QDomElement m = operators.firstChildElement("Mode"); !m.isNull(); m = m.nextSiblingElement("Mode")) {
            const QDomNodeList items = m.firstChildElement("ModeLogicOperator").elementsByTagName("SubMode");
            if (items.size() == 1 && items.at(0).toElement().elementsByTagName("Signal").isEmpty()
                && items.at(0).toElement().elementsByTagName("Semaphore").isEmpty())
                o.bareBoxes << m.attribute("Name");
        }
        for (QDomElement e = root.firstChildElement("RefMode"); !e.isNull(); e = e.nextSiblingElement("RefMode")) {
            Mode m{e.attribute("Name"), e.attribute("BaseMode"), {}};
            for (QDomElement p = e.firstChildElement("Parameter"); !p.isNull(); p = p.nextSiblingElement("Parameter")) {
                QStringList forced;
                for (QDomElement v = p.firstChildElement("PossibleValue"); !v.isNull();
                     v = v.nextSiblingElement("PossibleValue"))
                    forced << v.text();
                m.params.append({p.attribute("Name"), forced});
            }
            o.modes << m;
        }
        return o;
    }

    // The first mode that brings the parameter with a value of its own or as it is, abstract
    // modes last; null when only the common part has it.
    const Mode *BringerOf(const QString &name) const
    {
        for (const Mode &m : modes)
            if (m.base != QLatin1String("Common"))
                for (const auto &p : m.params)
                    if (p.first == name)
                        return &m;
        return nullptr;
    }

    // Whether the user can set it: on the page (a mode lists it, or the page has no modes) and
    // shown, or given its value by a mode.
    bool Settable(const QString &name) const
    {
        bool listed = modes.isEmpty();
        for (const Mode &m : modes)
            for (const auto &p : m.params)
                listed = listed || p.first == name;
        if (!listed)
            return false;
        if (!params.value(name).hidden)
            return true;
        for (const Mode &m : modes)
            for (const auto &p : m.params)
                if (p.first == name && !p.second.isEmpty())
                    return true;
        return false;
    }

    // The settings that come with a value a mode gives: that mode's other values (a user who picks
    // the synchronous mode gets its clock switch with it).
    QList<QPair<QString, QString>> WithValue(const QString &name, const QString &value) const
    {
        QList<QPair<QString, QString>> settings;
        for (const Mode &m : modes) {
            bool gives = false;
            for (const auto &p : m.params)
                gives = gives || (p.first == name && p.second.size() == 1 && p.second.first() == value);
            if (!gives)
                continue;
            for (const auto &p : m.params)
                if (p.first != name && !p.second.isEmpty())
                    settings.append({p.first, p.second.first()});
            break;
        }
        return settings;
    }

    // Every value the page can give the parameter: its list, the values modes force and its default.
    QStringList ValuesOf(const QString &name) const
    {
        QStringList values = params.value(name).values;
        for (const Mode &m : modes)
            for (const auto &p : m.params)
                if (p.first == name)
                    values += p.second;
        values << params.value(name).defaultValue;
        values.removeDuplicates();
        return values;
    }
};

QString ValueIn(const IpPageRecord &page, const QString &name)
{
    for (const RefParameter &p : page.Parameters)
        if (p.Name == name)
            return p.CurrentValue;
    return QString();
}

bool Numeric(const QString &type)
{
    return type.endsWith(QLatin1String("integer")) || type == QLatin1String("hexadecimal");
}

// Another value than the current one that the page offers, or nothing.
QString OtherValue(const Offered &offered, const QString &name, const QString &current)
{
    const Offered::Param p = offered.params.value(name);
    // "0" and "0x0" are one number.
    const auto same = [&p](const QString &a, const QString &b) {
        bool okA = false, okB = false;
        const qlonglong x = a.toLongLong(&okA, 0), y = b.toLongLong(&okB, 0);
        return a == b || (Numeric(p.type) && okA && okB && x == y);
    };
    for (const QString &v : offered.ValuesOf(name))
        if (!same(v, current) && !(v.isEmpty() && p.type == QLatin1String("list") && !p.values.contains(QString())))
            return v;
    if (Numeric(p.type)) {
        bool ok = false;
        const qlonglong value = current.toLongLong(&ok, 0);
        if (!ok)
            return QString();
        // A hexadecimal parameter's bounds are written without "0x".
        const int base = p.type == QLatin1String("hexadecimal") ? 16 : 0;
        bool hasMax = false, hasMin = false;
        const qlonglong max = p.max.toLongLong(&hasMax, base), min = p.min.toLongLong(&hasMin, base);
        // In the base the value is written in ("0x0" becomes "0x1", not "0").
        const bool hex = current.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
        const auto written = [hex](qlonglong n) { return hex ? "0x" + QString::number(n, 16) : QString::number(n); };
        if (!hasMax || value + 1 <= max)
            return written(value + 1);
        if (!hasMin || value - 1 >= min)
            return written(value - 1);
    }
    return QString();
}

// A pattern of the tables, anchored, compiled once: a row's patterns are matched against every
// setting of every page, and compiling them anew each time took a fifth of a row's time.
const QRegularExpression &Anchored(const QString &pattern)
{
    static QHash<QString, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    return *it;
}

template <size_t N>
bool Listed(const Row (&table)[N], const QString &series, const QString &instance, const QString &parameter)
{
    for (const Row &row : table) {
        if (!*row.series)
            continue;
        const auto matches = [](const char *pattern, const QString &text) {
            return Anchored(QString::fromLatin1(pattern)).match(text).hasMatch();
        };
        if (matches(row.series, series) && matches(row.instance, instance) && matches(row.parameter, parameter))
            return true;
    }
    return false;
}

// The pages whose settings go through other pages (the clock tree, the pin and interrupt tables).
const QStringList kNotSettingPages = {"CRM"};

// Every file of one run of the design's generator; empty when the run failed.
QMap<QString, QByteArray> Generate(const ShippedDesigns::Design &design, QString *failure)
{
    QTemporaryDir out;
    std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
    if (!generator || !out.isValid())
        return {};
    design.Fill(*generator);
    // Files straight in place: a run's folder is thrown away.
    generator->SetScratchOutput(true);
    if (!generator->Generate(out.path())) {
        *failure = generator->Failure().file + ": " + generator->Failure().step;
        return {};
    }
    return Fixtures::FilesBelow(out.path());
}

// A signal of the instance: "USART1_TX" of USART1, and the lines "EXINT0", "EXINT1" ... of EXINT.
bool OwnSignal(const QString &instance, const QString &signal)
{
    const QString head = signal.section('_', 0, 0);
    if (head == instance)
        return true;
    static const QRegularExpression line(QStringLiteral("^([A-Z]+)\\d+$"));
    const QRegularExpressionMatch m = line.match(head);
    return m.hasMatch() && m.captured(1) == instance;
}

// While one lives, the design has only the page on: the other pages off, and only the page's pins
// (or the pins given) and DMA requests in use, each of its requests on a channel (the all-on design
// gives most channels to other pages; a setting written with the page's own request, as the
// converter's repeated DMA requests, comes into use). Everything comes back at the end.
class OnlyPage
{
public:
    OnlyPage(ShippedDesigns::Design &design, const QString &instance, const QList<PinConfigRecord *> &ownPins)
        : m_design(design), m_pins(design.pins)
    {
        for (IpPageRecord &page : design.pages) {
            m_enabled << page.Enabled;
            page.Enabled = page.Enabled && page.InstanceName == instance;
        }
        QList<PinConfigRecord *> own = ownPins;
        for (PinConfigRecord *pin : qAsConst(m_pins))
            if (OwnSignal(instance, pin->signalName) && ownPins.isEmpty())
                own << pin;
        design.pins = own;
        for (QList<DMARequest *> *list : {&design.requests, &design.edmaRequests})
            for (DMARequest *request : *list)
                if (request->state == DMARequest::InUse && request->instance != instance) {
                    request->state = DMARequest::Available;
                    m_requests << request;
                }
        QSet<QString> busy;
        for (const DMARequest *request : qAsConst(design.requests))
            if (request->state == DMARequest::InUse)
                busy << request->channelValue;
        for (DMARequest *request : qAsConst(design.requests)) {
            if (request->instance != instance || request->state == DMARequest::InUse)
                continue;
            for (const DMAPlacement &channel : qAsConst(request->placements)) {
                if (busy.contains(channel.target) || !channel.target.contains(QLatin1String("_Channel")))
                    continue;
                busy << channel.target;
                m_own.append({request, *request});
                ShippedDesigns::Design::SetUpRequest(request, channel.target);
                break;
            }
        }
    }
    ~OnlyPage()
    {
        for (int i = 0; i < m_enabled.size(); ++i)
            m_design.pages[i].Enabled = m_enabled.at(i);
        m_design.pins = m_pins;
        for (DMARequest *request : qAsConst(m_requests))
            request->state = DMARequest::InUse;
        for (const auto &own : qAsConst(m_own))
            *own.first = own.second;
    }

private:
    ShippedDesigns::Design &m_design;
    QList<PinConfigRecord *> m_pins;
    QList<bool> m_enabled;
    QList<DMARequest *> m_requests;
    // The page's requests given a channel here, as they were.
    QList<QPair<DMARequest *, DMARequest>> m_own;
};

// The devices a run compares: one per template family, or (FORGE_EVERY_SETTING_ALL) every device
// of the lint tables.
bool Sweep()
{
    return qEnvironmentVariableIsSet("FORGE_EVERY_SETTING_ALL");
}

QList<const LintFamilies::Family *> Devices()
{
    const bool all = Sweep();
    QList<const LintFamilies::Family *> devices;
    QStringList seen;
    for (const QList<LintFamilies::Family> *table : {&LintFamilies::Families(), &LintFamilies::GpioAndSystemFamilies()})
        for (const LintFamilies::Family &f : *table) {
            const QString key = all ? f.device : f.packFamily;
            if (seen.contains(key))
                continue;
            seen << key;
            devices << &f;
        }
    return devices;
}

} // namespace

class TestEverySettingReachesCode : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per row")

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void everySettingReachesTheCode_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        for (const LintFamilies::Family *f : Devices())
            QTest::newRow(qPrintable(f->device)) << f->series << f->device;
    }
    void everySettingReachesTheCode()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        design.AllOn();
        // The EXINT lines, one pad of each number, for the runs of the EXINT page alone (the all-on
        // design leaves few pads free): a line's settings reach the code with its pin.
        QList<PinConfigRecord *> exintLines;
        if (design.Page("EXINT")) {
            const QList<PinConfigRecord *> placed = design.pins;
            QSet<int> lines;
            static const QRegularExpression pad(QStringLiteral("^P[A-Z](\\d+)"));
            for (const GpioPinDescription *gpio : design.model.m_gpioPinTable) {
                const QRegularExpressionMatch m = pad.match(gpio->Name);
                if (!m.hasMatch() || lines.contains(m.captured(1).toInt()))
                    continue;
                lines << m.captured(1).toInt();
                exintLines << design.AddPin(gpio->Name, "EXINT" + m.captured(1));
            }
            design.pins = placed;
        }
        // The middleware pages are not this test's; without the kernel each run is quicker.
        if (IpPageRecord *rtos = design.MidPage("FREERTOS"))
            rtos->Enabled = false;
        QStringList dropped, failed, mended;
        // Runs by design (page alone or whole) and context.
        QMap<QString, QMap<QString, QByteArray>> baselines;
        int quickRuns = 0, wholeRuns = 0;
        qint64 wholeMs = 0;
        QElapsedTimer timer;
        timer.start();
        const auto run = [&](const QString &alone, QString *failure) {
            if (alone.isEmpty()) {
                ++wholeRuns;
                QElapsedTimer whole;
                whole.start();
                const QMap<QString, QByteArray> files = Generate(design, failure);
                wholeMs += whole.elapsed();
                return files;
            }
            ++quickRuns;
            const OnlyPage only(design, alone, alone == QLatin1String("EXINT") ? exintLines : QList<PinConfigRecord *>());
            return Generate(design, failure);
        };
        const auto baseline = [&](const QString &alone, const QString &key, QString *failure) {
            const QString id = alone + "#" + key;
            if (!baselines.contains(id))
                baselines.insert(id, run(alone, failure));
            return baselines.value(id);
        };
        QStringList descriptions;
        for (int pageIndex = 0; pageIndex < design.pages.size(); ++pageIndex) {
            const IpPageRecord page = design.pages.at(pageIndex);
            if (kNotSettingPages.contains(page.InstanceName))
                continue;
            const IPListItem *item = nullptr;
            for (const IPListItem &i : design.model.m_peripheralList)
                if (i.InstanceName == page.InstanceName)
                    item = &i;
            QVERIFY(item);
            if (descriptions.contains(item->Name + item->Version) && !Sweep())
                continue;
            descriptions << item->Name + item->Version;
            const Offered offered = Offered::Read(DescriptionFile::Path(series, item->Name, item->Version));
            // A check box reaches the code through the settings its mode brings or the values it
            // gives them, which the loop below changes; one that brings none, places no pin and
            // grants nothing is dropped.
            for (const QString &box : offered.bareBoxes) {
                bool gives = false;
                for (const Offered::Mode &m : offered.modes)
                    gives = gives || (m.base == box && !m.params.isEmpty());
                if (!gives && !Listed(kPageOnly, series, page.InstanceName, box)
                    && !Listed(kNotEmitted, series, page.InstanceName, box))
                    dropped << page.InstanceName + " check box \"" + box + "\"";
            }
            QStringList names;
            for (const RefParameter &p : page.Parameters)
                if (!names.contains(p.Name))
                    names << p.Name;
            for (const QString &name : names) {
                if (!offered.Settable(name))
                    continue;
                // The context: the mode that brings the parameter and the switch its condition names.
                QList<QPair<QString, QString>> context;
                if (const Offered::Mode *mode = offered.BringerOf(name))
                    for (const auto &p : mode->params)
                        if (!p.second.isEmpty() && p.first != name)
                            context.append({p.first, p.second.first()});
                for (const InUseWith &row : kInUseWith) {
                    const QRegularExpressionMatch m = Anchored(QString::fromLatin1(row.parameter)).match(name);
                    if (!m.hasMatch())
                        continue;
                    for (QString setting : row.settings) {
                        setting.replace("\\1", m.captured(1));
                        const QString param = setting.section('=', 0, 0);
                        QString value = setting.section('=', 1);
                        if (value.startsWith('~')) {
                            const QStringList offeredValues = offered.ValuesOf(param);
                            const QStringList choices = value.mid(1).split(QStringLiteral(" or "));
                            value.clear();
                            for (const QString &choice : choices) {
                                const QRegularExpression &pattern = Anchored(choice);
                                for (const QString &v : offeredValues)
                                    if (value.isEmpty() && !v.isEmpty() && pattern.match(v).hasMatch())
                                        value = v;
                            }
                        }
                        if (param != name && !value.isEmpty())
                            context.append({param, value});
                        // A mode value comes with the rest of its mode, each of them in turn.
                        for (const auto &with : offered.WithValue(param, value))
                            if (with.first != name)
                                context.append(with);
                    }
                }
                const QString condition = offered.params.value(name).condition;
                static const QRegularExpression compound(QStringLiteral("[<>!&|]"));
                if (condition.count('=') == 1 && !condition.contains(compound))
                    context.append({condition.section('=', 0, 0).trimmed(), condition.section('=', 1).trimmed()});
                for (const auto &c : qAsConst(context))
                    design.SetParam(page.InstanceName, c.first, c.second);
                // The value the mode gives it, else what the design holds.
                QString before = ValueIn(design.pages.at(pageIndex), name);
                if (const Offered::Mode *mode = offered.BringerOf(name))
                    for (const auto &p : mode->params)
                        if (p.first == name && !p.second.isEmpty())
                            before = p.second.first();
                design.SetParam(page.InstanceName, name, before);
                const QString after = OtherValue(offered, name, before);
                if (after.isEmpty()) {
                    design.pages[pageIndex] = page;
                    continue;
                }
                QString key;
                for (const auto &c : qAsConst(context))
                    key += c.first + "=" + c.second + ";";
                // Settings at what the all-on design holds share one run.
                key += before == ValueIn(page, name) ? QString() : name + "=" + before;
                if (!key.isEmpty())
                    key.prepend(page.InstanceName + "|");
                const QString setting = page.InstanceName + "." + name + " " + before + " -> " + after;
                // The quick run, then the whole design where it changed nothing.
                bool compared = false, changes = false;
                QString failure;
                for (const QString &alone : {page.InstanceName, QString()}) {
                    const QMap<QString, QByteArray> base = baseline(alone, key, &failure);
                    const IpPageRecord held = design.pages.at(pageIndex);
                    design.SetParam(page.InstanceName, name, after);
                    for (const auto &with : offered.WithValue(name, after))
                        design.SetParam(page.InstanceName, with.first, with.second);
                    const QMap<QString, QByteArray> changed = base.isEmpty() ? base : run(alone, &failure);
                    design.pages[pageIndex] = held;
                    if (base.isEmpty() || changed.isEmpty())
                        continue;
                    compared = true;
                    changes = base != changed;
                    if (changes)
                        break;
                }
                design.pages[pageIndex] = page;
                if (!compared) {
                    // A run that fails in both designs leaves the setting unjudged: the test fails
                    // on it (why the generator refuses the value is the design-space test's concern).
                    failed << setting + " (" + failure + ")";
                    continue;
                }
                const bool notEmitted = Listed(kNotEmitted, series, page.InstanceName, name);
                if (!changes && !notEmitted && !Listed(kPageOnly, series, page.InstanceName, name))
                    dropped << setting;
                if (changes && notEmitted)
                    mended << setting;
            }
        }
        qInfo("%s: %d runs of a page alone, %d of the whole design (%lld ms), %lld ms in all", qPrintable(device),
              quickRuns, wholeRuns, wholeMs, timer.elapsed());
        if (!failed.isEmpty())
            qInfo("%s: not compared, the run failed:\n  %s", qPrintable(device), qPrintable(failed.join("\n  ")));
        // The lists in full (a failure message is cut short).
        for (const QString &s : qAsConst(mended))
            qInfo("listed as not emitted, reaches the code: %s", qPrintable(s));
        for (const QString &s : qAsConst(dropped))
            qInfo("dropped: %s", qPrintable(s));
        QVERIFY2(mended.isEmpty(), qPrintable(device + ": settings listed as not emitted that reach the code now:\n  "
                                              + mended.join("\n  ")));
        QVERIFY2(dropped.isEmpty(), qPrintable(device + ": settings that change no generated file:\n  "
                                               + dropped.join("\n  ")));
        // A setting left uncompared is neither taken nor listed.
        QVERIFY2(failed.isEmpty(), qPrintable(device + ": settings not compared, the run failed:\n  " + failed.join("\n  ")));
    }

    // The clock page's USB divider, one row per family whose page offers one: with the USB clock
    // taken from the PLL, another divider changes the generated code, and the code names it (the
    // M/N/FP/FU series divide by the PLL's U output).
    void theUsbDividerReachesTheCode_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("pllU");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("call");
        const QString div = "crm_usb_clock_div_set(CRM_USB_DIV_2_5);";
        const QString fu = "crm_pllu_div_set(CRM_PLL_FU_16);";
        QTest::newRow("C536E") << "VN48C536E" << "VN48C536EVGT7" << false << 3.0 << 2.5 << div;
        QTest::newRow("V536E") << "VN48V536E" << "VN48V536EVET7" << false << 3.0 << 2.5 << div;
        QTest::newRow("C570") << "VN48C570" << "VN48C570VET7" << false << 3.0 << 2.5 << div;
        QTest::newRow("C574") << "VN48C574" << "VN48C574RCT7" << false << 3.0 << 2.5 << div;
        QTest::newRow("RX574") << "VN48RX574" << "VN48RX574VET7" << false << 3.0 << 2.5 << div;
        QTest::newRow("C618") << "VN48C618" << "VN48C618VGT7" << false << 3.0 << 2.5 << div;
        QTest::newRow("V618") << "VN48V618" << "VN48V618RCT7" << false << 3.0 << 2.5 << div;
        QTest::newRow("C620") << "VN48C620" << "VN48C620VCT7" << false << 3.0 << 2.5 << div;
        QTest::newRow("C650") << "VN48C650" << "VN48C650VGT7" << false << 3.0 << 2.5 << div;
        QTest::newRow("C512") << "VN48C512" << "VN48C512VET7" << true << 18.0 << 16.0 << fu;
        QTest::newRow("C697") << "VN48C697" << "VN48C697VGT7" << true << 18.0 << 16.0 << fu;
        QTest::newRow("C683") << "VN48C683" << "VN48C683VGT7" << true << 18.0 << 16.0 << fu;
    }
    void theUsbDividerReachesTheCode()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(bool, pllU);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(QString, call);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        design.AllOn();
        if (IpPageRecord *rtos = design.MidPage("FREERTOS"))
            rtos->Enabled = false;
        const auto runWith = [&](double divider) {
            ClockTreeModel tree = design.clock->Model();
            tree.usbEnabled = true;
            tree.hickToUsb = 0;
            if (pllU)
                tree.pllFu = int(divider);
            else
                tree.usbDiv = divider;
            tree.UpdateClockTree();
            design.clock = std::make_unique<ClockView>(tree);
            QString failure;
            const QMap<QString, QByteArray> files = Generate(design, &failure);
            if (files.isEmpty())
                qWarning().noquote() << failure;
            return files;
        };
        const QMap<QString, QByteArray> was = runWith(before);
        const QMap<QString, QByteArray> now = runWith(after);
        QVERIFY(!was.isEmpty() && !now.isEmpty());
        QStringList naming;
        for (auto it = now.constBegin(); it != now.constEnd(); ++it)
            if (it.value().contains(call.toLatin1()))
                naming << it.key();
        QVERIFY2(!naming.isEmpty(), qPrintable(device + ": no file calls " + call));
        for (const QString &file : qAsConst(naming))
            QVERIFY2(was.value(file) != now.value(file), qPrintable(file));
    }
};

FORGE_TEST_CLASS(TestEverySettingReachesCode)
#include "tst_EverySettingReachesCode.moc"
