/*
 * Fills the timer sections of the shipped templates through GenerateCode_TMR and checks the C text
 * that results. A TimerRun holds the design with its pins, DMA requests and interrupts, and builds
 * an emitter for one chip kind, one timer instance and one map of page values. An emitter step
 * takes the template text by reference, edits it in place and returns false with the text
 * unchanged when it can't finish. Some tests run a single step on a cut-out section, others a
 * whole timer function, and the broadest one fills the timers listed for a chip and compiles the
 * result.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QTest>

#include <functional>

using namespace Fixtures;

namespace {

using Entry = bool (GenerateCode_TMR::*)(QString &);
using Values = QMap<QString, QString>;

// Counter values every timer page holds.
QMap<QString, QString> baseValues()
{
    // The designs below start from this map and add to it, and a later insert replaces an earlier
    // value of the same key. Parameters left out here, such as Overflow_Event, reach the emitter
    // as missing unless a test sets them.
    return {{"Period", "999"}, {"DividerValue", "71"}, {"CounterDirection", "TMR_COUNT_UP"},
            {"ClockDivision", "TMR_CLOCK_DIV1"}, {"RepetitionCounter", "0"}, {"PeriodBufferEnable", "FALSE"},
            {"Synchronize_With_Subtimer", "FALSE"}, {"Primary_TMR_output", "TMR_PRIMARY_SEL_RESET"},
            {"Primary_TMR_output2", "TMR_PRIMARY_SEL_OVERFLOW"}};
}

// Outputs on every channel, hall mode, break, channel output switch from the external input and
// every optional feature on.
QMap<QString, QString> outputsAndHall()
{
    QMap<QString, QString> v = baseValues();
    // Six channels are set whatever the timer has. The surplus keys do no harm: the C68x TMR8 is
    // filled from this map as well and writes nothing for channel 5.
    for (int n = 1; n <= 6; ++n) {
        const QString c = QString::number(n);
        v.insert("Channel" + c + "Mode", "OUTPUT");
        v.insert("OCMode_" + c, "TMR_OUTPUT_CONTROL_PWM_MODE_A");
        v.insert("OCState_" + c, "TRUE");
        v.insert("OCCState_" + c, "TRUE");
        v.insert("OCPolarity_" + c, "TMR_OUTPUT_ACTIVE_LOW");
        v.insert("OCCPolarity_" + c, "TMR_OUTPUT_ACTIVE_LOW");
        v.insert("OCIdleState_" + c, "TRUE");
        v.insert("OCCIdleState_" + c, "TRUE");
        // The compare values differ per channel, from 100 for channel 1 to 600 for channel 6, so a
        // number in the generated text can be traced to its channel.
        v.insert("ChannelData_" + c, QString::number(100 * n));
        v.insert("OC" + c + "Buffer", "TRUE");
        v.insert("OC" + c + "ImmediatelyMode_PWM", "TRUE");
        v.insert("OutputChannel" + c, "TRUE");
    }
    v.insert("ChannelOutputState", "ENABLE");
    v.insert("ChannelOutputSwitchSource", "TMR_CH_SWITCH_SELECT_EXT");
    v.insert("ChannelOutputDivider", "TMR_ES_FREQUENCY_DIV_2");
    v.insert("ChannelOutputPolarity", "TMR_ES_POLARITY_INVERTED");
    v.insert("ChannelOutputFilter", "3");
    v.insert("BreakState", "TRUE");
    v.insert("AutomaticOutput", "TRUE");
    v.insert("BrakeInputValidity", "TMR_BRK_INPUT_ACTIVE_LOW");
    v.insert("WriteProtected", "TMR_WP_LEVEL_1");
    v.insert("DeadTime", "100");
    v.insert("BreakInputFilter", "2");
    v.insert("BreakSource_BRK_pin", "TRUE");
    v.insert("BreakSource_BRK_pin_bidirectional", "TRUE");
    v.insert("Break2State", "TRUE");
    v.insert("Break2Source_CMP2", "TRUE");
    v.insert("Break2Source_CMP2_validity", "TMR_BRKIN_POLARITY_LOW");
    v.insert("EXT_Remap", "TMR_EXT_SOURCE_CMP1");
    v.insert("Multi_Channels", "XOR_HALL_Mode");
    v.insert("IC1Polarity", "TMR_INPUT_FALLING_EDGE");
    v.insert("IC1Filter", "4");
    v.insert("IC1InputDivider", "TMR_CHANNEL_INPUT_DIV_2");
    // In hall mode this value becomes the compare value of channel 2. valuesLandWhereTheyBelong
    // looks for a channel 2 call ending in ", 20);", which the 200 from ChannelData_2 can't
    // satisfy.
    v.insert("HallDelay", "20");
    v.insert("Overflow_Event", "FALSE");
    v.insert("TMR_SubMode_Control", "TMR_SUB_RESET_MODE");
    v.insert("SubModeInput_Selection", "TMR_SUB_INPUT_SEL_EXTIN");
    v.insert("SubModeInput_EXT_divider", "TMR_ES_FREQUENCY_DIV_4");
    v.insert("SubModeInput_EXT_polarity", "TMR_ES_POLARITY_INVERTED");
    v.insert("SubModeInput_EXT_filter", "5");
    for (const char *on : {"Enable_XOR", "One_Cycle_Mode", "Enable_CCBR", "Enable_CBuffer", "Plus_Mode",
                           "Channel4InputMux"})
        v.insert(on, "TRUE");
    v.insert("SubModeInput_IS3_OTGHS", "TMR2_OTG_HS_SOF");
    return v;
}

// Inputs on every channel (channel 1 through the STI mapping, its filter taken from another
// parameter), encoder mode and external clock mode B.
QMap<QString, QString> inputsAndEncoder()
{
    QMap<QString, QString> v = baseValues();
    for (int n = 1; n <= 4; ++n) {
        const QString c = QString::number(n);
        v.insert("Channel" + c + "Mode", "INPUT");
        v.insert("InputSelection_Channel" + c, "TMR_CC_CHANNEL_MAPPED_INDIRECT");
        v.insert("InputPolarity_CH" + c, "TMR_INPUT_BOTH_EDGE");
        // The filter equals the channel number, so a filter taken from another channel can be
        // recognised by its value: InputFilter_CH3 is 3.
        v.insert("InputFilter_CH" + c, c);
        v.insert("InputDivider_Channel" + c, "TMR_CHANNEL_INPUT_DIV_4");
    }
    // This has to come after the loop, because it replaces the indirect mapping the loop gave
    // channel 1.
    v.insert("InputSelection_Channel1", "TMR_CC_CHANNEL_MAPPED_STI");
    // A value starting with "= " names another parameter to read. Channel 1 therefore ends up with
    // the filter of channel 3, which is 3.
    v.insert("InputFilter_STI_1", "= InputFilter_CH3");
    v.insert("InputRemap_CH1", "TMR14_ERTCCLK");
    v.insert("InputBlanking_enable_Channel2", "TRUE");
    v.insert("InputBlanking_sources_Channel2", "TMR_BLK_SOURCE_CMP2");
    v.insert("Multi_Channels", "ENCODER");
    v.insert("EncoderMode", "TMR_ENCODER_MODE_C");
    for (const char *ic : {"IC1", "IC2"}) {
        v.insert(QString(ic) + "Selection", "TMR_CC_CHANNEL_MAPPED_DIRECT");
        v.insert(QString(ic) + "Polarity", "TMR_INPUT_FALLING_EDGE");
        v.insert(QString(ic) + "Filter", "6");
        v.insert(QString(ic) + "InputDivider", "TMR_CHANNEL_INPUT_DIV_8");
    }
    v.insert("ClockSource", "TMR_CLOCKSOURCE_EXTMODEB");
    v.insert("ExternalClockDivider", "TMR_ES_FREQUENCY_DIV_8");
    v.insert("ExternalClockPolarity", "TMR_ES_POLARITY_INVERTED");
    v.insert("ExternalClockFilter", "7");
    v.insert("TMR_SubMode_Control", "TMR_SUB_TRIGGER_MODE");
    v.insert("SubModeInput_Selection", "TMR_SUB_INPUT_SEL_C1DF1");
    v.insert("Overflow_Event", "From_C");
    return v;
}

// PWM input on channel 2, the channel-fed triggers of the sub-mode, a break that is switched off.
QMap<QString, QString> pwmInput()
{
    QMap<QString, QString> v = baseValues();
    v.insert("Channel1Mode", "OUTPUT");
    v.insert("ChannelData_1", "250");
    v.insert("OC1Buffer", "FALSE");
    v.insert("Multi_Channels", "PWM_Input_2");
    v.insert("IC2Selection", "TMR_CC_CHANNEL_MAPPED_INDIRECT");
    v.insert("IC2Polarity", "TMR_INPUT_FALLING_EDGE");
    v.insert("IC2Filter", "9");
    v.insert("IC2InputDivider", "TMR_CHANNEL_INPUT_DIV_2");
    v.insert("SubModeInput_Selection_ForMultiChannels", "TMR_SUB_INPUT_SEL_C2DF2");
    v.insert("SubordinateMode_ForMultiChannels", "TMR_SUB_RESET_MODE");
    v.insert("SubModeInput_Selection", "TMR_SUB_INPUT_SEL_C1INC");
    v.insert("SubModeInput_C1INC_filter", "2");
    v.insert("Overflow_Event", "From_COS");
    // The break is switched off by an explicit "FALSE" here, whereas baseValues has no BreakState
    // key at all. The two designs thus cover both ways of having no break.
    v.insert("BreakState", "FALSE");
    return v;
}

// Ties a timer to the step that fills it. The suffixes are appended to the instance name to form
// signal names, such as TMR1 and CH1C giving TMR1_CH1C. Their order matters at the end:
// everyTimerFilledAndCompiled looks for the pin block of the last suffix, so that one has to be a
// pin the template can write.
struct TimerCase {
    int kind;
    QString instance;
    Entry entry;
    QStringList signalSuffixes;
};

// The entry each timer of a template folder reaches, as the family dispatch calls them.
QList<TimerCase> timersOf(int kind)
{
    // The signal sets are shared by the tables below. A timer whose pins differ from both lists
    // gets its own list in its row.
    const QStringList general = {"CH1", "CH2", "CH3", "CH4", "EXT"};
    const QStringList advanced = {"CH1", "CH1C", "CH2", "CH2C", "CH3", "CH3C", "CH4", "EXT", "BRK"};
    // In these folders TMR9 to TMR14 have complementary outputs and a break input, so their rows
    // carry CH1C and BRK. The C650 and C652 rows for the same timers list plain channels.
    if (kind == CHIP_C512 || kind == CHIP_C516 || kind == CHIP_C697) {
        return {{kind, "TMR1", &GenerateCode_TMR::EmitTmr1Function, advanced},
                {kind, "TMR2", &GenerateCode_TMR::EmitTmr2Function, general},
                {kind, "TMR3", &GenerateCode_TMR::EmitTmr3Tmr4Function, general},
                {kind, "TMR4", &GenerateCode_TMR::EmitTmr3Tmr4Function, general},
                {kind, "TMR6", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
                {kind, "TMR7", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
                {kind, "TMR9", &GenerateCode_TMR::EmitTmr9Tmr12, {"CH1", "CH1C", "CH2", "CH2C", "BRK"}},
                {kind, "TMR10", &GenerateCode_TMR::EmitTmr10To14, {"CH1", "CH1C", "BRK"}},
                {kind, "TMR11", &GenerateCode_TMR::EmitTmr10To14, {"CH1", "CH1C", "BRK"}},
                {kind, "TMR13", &GenerateCode_TMR::EmitTmr10To14, {"CH1", "CH1C", "BRK"}},
                {kind, "TMR14", &GenerateCode_TMR::EmitTmr10To14, {"CH1", "CH1C", "BRK"}}};
    }
    if (kind == CHIP_C650 || kind == CHIP_C652) {
        const QStringList two = {"CH1", "CH2"};
        return {{kind, "TMR1", &GenerateCode_TMR::EmitTmrAdvancedFunction, advanced},
                {kind, "TMR2", &GenerateCode_TMR::EmitTmr2Function, general},
                {kind, "TMR3", &GenerateCode_TMR::EmitTmr3Tmr4Function, general},
                {kind, "TMR4", &GenerateCode_TMR::EmitTmr3Tmr4Function, general},
                {kind, "TMR5", &GenerateCode_TMR::EmitTmr5Function, {"CH1", "CH2", "CH3", "CH4"}},
                {kind, "TMR6", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
                {kind, "TMR7", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
                {kind, "TMR8", &GenerateCode_TMR::EmitTmrAdvancedFunction, advanced},
                {kind, "TMR9", &GenerateCode_TMR::EmitTmr9Tmr12, two},
                {kind, "TMR10", &GenerateCode_TMR::EmitTmr10To14, {"CH1"}},
                {kind, "TMR11", &GenerateCode_TMR::EmitTmr10To14, {"CH1"}},
                {kind, "TMR12", &GenerateCode_TMR::EmitTmr9Tmr12, two},
                {kind, "TMR13", &GenerateCode_TMR::EmitTmr10To14, {"CH1"}},
                {kind, "TMR14", &GenerateCode_TMR::EmitTmr10To14, {"CH1"}},
                {kind, "TMR20", &GenerateCode_TMR::EmitTmrAdvancedFunction, advanced}};
    }
    // TMR1 here has a fourth complementary output and a second break pin, so it can't use the
    // advanced list. TMR9 and TMR10/TMR11 have entries of their own, because their break section
    // works with selectable sources.
    if (kind == CHIP_D240 || kind == CHIP_D244) {
        return {{kind, "TMR1", &GenerateCode_TMR::EmitTmr1Function,
                 {"CH1", "CH1C", "CH2", "CH2C", "CH3", "CH3C", "CH4", "CH4C", "EXT", "BRK", "BRK2"}},
                {kind, "TMR3", &GenerateCode_TMR::EmitTmr3Tmr4Function, general},
                {kind, "TMR4", &GenerateCode_TMR::EmitTmr3Tmr4Function, general},
                {kind, "TMR6", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
                {kind, "TMR7", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
                {kind, "TMR9", &GenerateCode_TMR::EmitTmr9Function, {"CH1", "CH1C", "CH2", "CH2C", "BRK"}},
                {kind, "TMR10", &GenerateCode_TMR::EmitTmr10Tmr11Function, {"CH1", "CH1C", "BRK"}},
                {kind, "TMR11", &GenerateCode_TMR::EmitTmr10Tmr11Function, {"CH1", "CH1C", "BRK"}}};
    }
    // This table serves the kinds not named above. Its entries write remap groups, and it lists
    // more timers than some of these folders hold.
    QList<TimerCase> remapForm = {{kind, "TMR1", &GenerateCode_TMR::EmitTmrFunction, advanced},
            {kind, "TMR2", &GenerateCode_TMR::EmitTmrGeneralPlusFunction, general},
            {kind, "TMR3", &GenerateCode_TMR::EmitTmrGeneralFunction, general},
            {kind, "TMR4", &GenerateCode_TMR::EmitTmrGeneralFunction, general},
            {kind, "TMR5", &GenerateCode_TMR::EmitTmr5Function, {"CH1", "CH2", "CH3", "CH4"}},
            {kind, "TMR6", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
            {kind, "TMR7", &GenerateCode_TMR::EmitTmr6Tmr7, {}},
            {kind, "TMR8", &GenerateCode_TMR::EmitTmrFunction, advanced},
            {kind, "TMR9", &GenerateCode_TMR::EmitTmr2Ch, {"CH1", "CH2"}},
            {kind, "TMR10", &GenerateCode_TMR::EmitTmrSingleChannelFunction, {"CH1"}},
            {kind, "TMR11", &GenerateCode_TMR::EmitTmrSingleChannelFunction, {"CH1"}},
            {kind, "TMR12", &GenerateCode_TMR::EmitTmr2Ch, {"CH1", "CH2"}},
            {kind, "TMR13", &GenerateCode_TMR::EmitTmrSingleChannelFunction, {"CH1"}},
            {kind, "TMR14", &GenerateCode_TMR::EmitTmrSingleChannelFunction, {"CH1"}}};
    // The C570 and C574/RX574 folders hold some of these timers.
    const QString source = ShippedTemplates::Read(kind, "_fb_config.c");
    QList<TimerCase> held;
    // A timer stays in the list when the source template has its function section, for example
    // [#tmr8 function]. The table order is kept, so last() still gives the final timer the folder
    // holds, which the compile test calls by name.
    for (const TimerCase &c : remapForm) {
        if (source.contains("[#" + c.instance.toLower() + " function]"))
            held << c;
    }
    return held;
}

// The design has to be complete before the emitter runs, since pins, requests and interrupts are
// read from it. It is handed over by address, so the tests keep the TimerRun alive while the
// emitter works.
struct TimerRun {
    Design d;
    // This refers to the list inside d, which has to be declared first for that. A copy of the
    // struct would still refer to the list of the original, so the object is used where it was
    // declared.
    QList<PinSignalGroup> &remaps = d.remaps;

    // The order of the calls matters. Added pins sit on consecutive port pins starting with pin 0
    // of GPIOA, and some timers write their pin blocks in this order.
    void AddSignalPin(const QString &signal) { d.AddSignalPin(signal); }

    // With enabled set to false the entry takes the whole timer section out of the text instead of
    // filling it, whatever the values say.
    std::unique_ptr<GenerateCode_TMR> Emitter(int kind, const QString &instance, const QMap<QString, QString> &values,
                                              bool enabled = true)
    {
        return MakeEmitter<GenerateCode_TMR>(kind, instance, values, &d, enabled);
    }
};

QString functionOf(int kind, const QString &instance)
{
    // The result still has its opening and closing tag lines, and the entries need them to find
    // the function. The instance is lower-cased because the tags are.
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), instance.toLower() + " function");
}

} // namespace

// The text under test comes from the shipped templates, so rewording a template line can fail the
// tests that quote it. Rows carry enum values and table indexes as int and cast them back, which
// spares registering those types with the Qt meta-type system.
class TestTmrEmitter : public QObject
{
    Q_OBJECT
private slots:
    // The three forms differ in which fields they write. Basic sets mode and oc polarity, Idle
    // adds oc_idle_state, and Complementary writes the occ fields too. The test gives a value for
    // all of these fields, so the unchanged list proves that a form leaves the others at the
    // sample value of the template.
    void channelOutputForms_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("unchanged");
        const QString s = "  tmr_output_struct.";
        QTest::newRow("basic") << 1 << int(GenerateCode_TMR::OutputForm::Basic)
            << QStringList{s + "oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_A;\n", s + "oc_polarity = TMR_OUTPUT_ACTIVE_LOW;\n",
                           "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_1, 500);\n",
                           "  tmr_output_channel_buffer_enable(TMR1, TMR_SELECT_CHANNEL_1, TRUE);\n"}
            << QStringList{s + "occ_output_state = FALSE;\n", s + "occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;\n",
                           s + "oc_idle_state = FALSE;\n"};
        QTest::newRow("idle") << 4 << int(GenerateCode_TMR::OutputForm::Idle)
            << QStringList{s + "oc_idle_state = TRUE;\n", "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_4, 500);\n"}
            << QStringList{s + "occ_output_state = FALSE;\n", s + "occ_idle_state = FALSE;\n"};
        QTest::newRow("complementary") << 2 << int(GenerateCode_TMR::OutputForm::Complementary)
            << QStringList{s + "occ_output_state = TRUE;\n", s + "occ_polarity = TMR_OUTPUT_ACTIVE_LOW;\n",
                           s + "occ_idle_state = TRUE;\n"}
            << QStringList{};
        // Channel 5 has no structure fields: its mode and compare value are set by two calls. They
        // stand in one expected string, so nothing may come between them.
        QTest::newRow("channel 5") << 5 << int(GenerateCode_TMR::OutputForm::Basic)
            << QStringList{"  tmr_output_channel_mode_select(TMR1, TMR_SELECT_CHANNEL_5, TMR_OUTPUT_CONTROL_PWM_MODE_A);\n"
                           "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_5, 500);\n"}
            << QStringList{};
    }
    void channelOutputForms()
    {
        QFETCH(int, channel);
        QFETCH(int, form);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, unchanged);
        const QString n = QString::number(channel);
        TimerRun run;
        auto tmr = run.Emitter(CHIP_C512, "TMR1",
                               {{"Channel" + n + "Mode", "OUTPUT"}, {"OCMode_" + n, "TMR_OUTPUT_CONTROL_PWM_MODE_A"},
                                {"OCPolarity_" + n, "TMR_OUTPUT_ACTIVE_LOW"}, {"OCCState_" + n, "TRUE"},
                                {"OCCPolarity_" + n, "TMR_OUTPUT_ACTIVE_LOW"}, {"OCIdleState_" + n, "TRUE"},
                                {"OCCIdleState_" + n, "TRUE"}, {"ChannelData_" + n, "500"}, {"OC" + n + "Buffer", "TRUE"}});
        // The next() line stands in for the code after the block. Without it the test couldn't
        // tell how many blank lines the step leaves behind.
        QString text = ShippedTemplates::Section(functionOf(CHIP_C512, "TMR1"), "channel " + n + " output settings")
                       + "  next();\n";
        QVERIFY(tmr->EmitTmrChannelOutput(text, channel, GenerateCode_TMR::OutputForm(form)));
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + "\nin\n" + text));
        for (const QString &u : unchanged)
            QVERIFY2(text.contains(u), qPrintable(u));
        // No immediate-output value: the pwm block goes, and one blank line follows the block.
        QVERIFY(!text.contains("pwm mode") && !text.contains("immediately"));
        // What is left ends in a call with TRUE as its last argument. Two line ends before next()
        // mean exactly one blank line, although the pwm block has gone from between them.
        QVERIFY(text.endsWith(", TRUE);\n\n  next();\n"));
    }

    // The output structure is declared exactly where a channel's block fills it: channel 5's block
    // sets its mode by calls, so channel 5 alone declares none (an unused variable otherwise).
    void outputStructureOnlyWhereUsed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("C512, channel 5 alone") << int(CHIP_C512) << QStringList{"5"};
        QTest::newRow("C512, channels 1 and 5") << int(CHIP_C512) << QStringList{"1", "5"};
        QTest::newRow("C697, channel 5 alone") << int(CHIP_C697) << QStringList{"5"};
        QTest::newRow("D240, channel 5 alone") << int(CHIP_D240) << QStringList{"5"};
        QTest::newRow("C512, no output") << int(CHIP_C512) << QStringList{};
    }
    void outputStructureOnlyWhereUsed()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, outputs);
        QMap<QString, QString> values = baseValues();
        // Both compare values are present even where the channel is off. Whether channel 5 appears
        // in the text must follow from its mode, not from a compare value being there.
        values.insert("ChannelData_1", "10");
        values.insert("ChannelData_5", "10");
        for (const QString &n : outputs)
            values.insert("Channel" + n + "Mode", "OUTPUT");
        TimerRun run;
        QString text = functionOf(kind, "TMR1");
        auto tmr = run.Emitter(kind, "TMR1", values);
        QVERIFY2(tmr->EmitTmr1Function(text), qPrintable(tmr->FailureDetail()));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // Both sides are bools: the channel 5 calls are present exactly in the rows that list "5".
        QVERIFY(text.contains("TMR_SELECT_CHANNEL_5") == outputs.contains("5"));
        // Declaration and use have to agree in both directions. A use without the declaration
        // wouldn't compile, and a declaration without a use would leave an unused variable.
        QCOMPARE(text.contains("tmr_output_config_type tmr_output_struct;"), text.contains("tmr_output_struct."));
    }

    void channelOutputLeftAlone_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<bool>("result");
        QTest::newRow("input channel: removed") << "INPUT" << QString() << true;
        // The buffer call is cut out of the template. The channel is an output, so the step needs
        // that line, fails, and must hand back the text as it got it.
        QTest::newRow("no buffer call") << "OUTPUT" << "  tmr_output_channel_buffer_enable(TMR3, TMR_SELECT_CHANNEL_1, FALSE);\n"
                                        << false;
        // Taking out the opening tag is enough to make the section unfindable. remove() deletes
        // every occurrence, so the other channels lose theirs as well.
        QTest::newRow("no pwm block") << "OUTPUT" << "[#pwm mode]" << false;
    }
    void channelOutputLeftAlone()
    {
        QFETCH(QString, mode);
        QFETCH(QString, cut);
        QFETCH(bool, result);
        TimerRun run;
        auto tmr = run.Emitter(CHIP_C512, "TMR3", {{"Channel1Mode", mode}});
        // The step gets the whole TMR3 function rather than one block, which shows that it settles
        // channel 1 and leaves the tags of channel 2 standing.
        QString text = functionOf(CHIP_C512, "TMR3");
        text.remove(cut);
        const QString before = text;
        QCOMPARE(tmr->EmitTmrChannel1OutputSettings(text), result);
        if (result)
            QVERIFY(!text.contains("channel 1 output settings") && text.contains("[#channel 2 output settings]"));
        else
            QCOMPARE(text, before);
    }

    void channelOutputSwitch_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("expected");
        // Whatever is written after the heading, one blank line has to follow the block. With an
        // external source the ext line brings it along; without one it is the bare line end before
        // [end].
        const QString head = "  /* configure channel output switch */\n";
        auto line = [](int n) { return QString("  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_%1, TRUE);\n").arg(n); };
        const QString ext = "  tmr_external_clock_config(TMR1, TMR_ES_FREQUENCY_DIV_2, TMR_ES_POLARITY_INVERTED, 3);\n\n";
        QTest::newRow("source off, channels 1 and 3") << 4 << "DISABLE" << QStringList{"1", "3"}
                                                      << head + line(1) + line(3) + "\n[end]";
        // The four-channel form doesn't count channel 5. With channel 5 alone it sees no switched
        // channel, so it writes neither a switch call nor the external clock call, and the heading
        // stands by itself.
        QTest::newRow("external, only channel 5, four-channel form") << 4 << "TMR_CH_SWITCH_SELECT_EXT"
                                                                     << QStringList{"5"} << head + "\n[end]";
        // The same values in the five-channel form: channel 5 counts now, so its line and the
        // external clock call are both written.
        QTest::newRow("external, only channel 5, five-channel form") << 5 << "TMR_CH_SWITCH_SELECT_EXT"
                                                                     << QStringList{"5"} << head + line(5) + ext + "[end]";
        QTest::newRow("external with channel 2") << 4 << "TMR_CH_SWITCH_SELECT_EXT" << QStringList{"2"}
                                                 << head + line(2) + ext + "[end]";
    }
    void channelOutputSwitch()
    {
        QFETCH(int, channels);
        QFETCH(QString, source);
        QFETCH(QStringList, on);
        QFETCH(QString, expected);
        QMap<QString, QString> values = {{"ChannelOutputState", "ENABLE"}, {"ChannelOutputSwitchSource", source},
                                         {"ChannelOutputDivider", "TMR_ES_FREQUENCY_DIV_2"},
                                         {"ChannelOutputPolarity", "TMR_ES_POLARITY_INVERTED"}, {"ChannelOutputFilter", "3"}};
        // The unlisted channels get an explicit "FALSE", so a row switches on exactly the channels
        // it lists.
        for (int n = 1; n <= 5; ++n)
            values.insert(QString("OutputChannel%1").arg(n), on.contains(QString::number(n)) ? "TRUE" : "FALSE");
        TimerRun run;
        auto tmr = run.Emitter(CHIP_C512, "TMR1", values);
        // The marker shows which line ends the step takes and which it leaves at the end of the
        // block.
        QString text = ShippedTemplates::Section(functionOf(CHIP_C512, "TMR1"), "channel output switch") + "[end]";
        // The four-channel form doesn't settle the channel 5 section. The template of C512 has
        // one, so it is taken out here to make the text fit the form.
        if (channels == 4)
            text.remove(ShippedTemplates::Section(text, "output_channel5_switch_set"));
        QVERIFY(tmr->EmitTmrChannelOutputSwitchBlock(text, GenerateCode_TMR::SwitchForm::Plain, channels));
        QCOMPARE(text, expected);

        // Switched off, the block goes whatever the rest says; a block lacking its external input
        // fails while switched on.
        QString missing = ShippedTemplates::Section(functionOf(CHIP_C512, "TMR1"), "channel output switch");
        missing.remove(ShippedTemplates::Section(missing, "switch select ext"));
        const QString before = missing;
        // This fails in the row whose source is DISABLE too. As long as the switch is enabled, the
        // external section has to be there, even if it would just be removed.
        QVERIFY(!tmr->EmitTmrChannelOutputSwitchNoSelect(missing));
        QCOMPARE(missing, before);
        values.insert("ChannelOutputState", "DISABLE");
        // The failed step left the block as it was, so the same incomplete text serves here.
        // Removing the whole section doesn't look at its inner parts.
        QVERIFY(run.Emitter(CHIP_C512, "TMR1", values)->EmitTmrChannelOutputSwitchNoSelect(missing));
        QVERIFY(missing.isEmpty());
    }

    void inputFilter_data()
    {
        QTest::addColumn<QString>("mapping");
        QTest::addColumn<QString>("sti");
        QTest::addColumn<QString>("direct");
        QTest::addColumn<QString>("filterLine");   // empty: the step fails
        QTest::newRow("STI value") << "TMR_CC_CHANNEL_MAPPED_STI" << "5" << "8" << "input_filter_value = 5;";
        // For an STI mapping the filter comes from InputFilter_STI_1. Its "= InputFilter_CH1" is
        // followed to that parameter, which holds 3, so 3 is written and not the reference.
        QTest::newRow("STI reference") << "TMR_CC_CHANNEL_MAPPED_STI" << "= InputFilter_CH1" << "3"
                                       << "input_filter_value = 3;";
        // A reference to a parameter that doesn't exist can't give a number, so the step fails
        // rather than write the name or a default.
        QTest::newRow("STI reference to a missing parameter") << "TMR_CC_CHANNEL_MAPPED_STI" << "= NoSuchFilter" << "3"
                                                              << "";
        // Without the STI mapping InputFilter_CH1 is read directly and the STI value 5 plays no
        // part. An empty filter becomes 0, whereas an unresolved reference makes the step fail.
        QTest::newRow("direct, empty filter") << "TMR_CC_CHANNEL_MAPPED_DIRECT" << "5" << "" << "input_filter_value = 0;";
        QTest::newRow("direct") << "TMR_CC_CHANNEL_MAPPED_DIRECT" << "5" << "12" << "input_filter_value = 12;";
    }
    void inputFilter()
    {
        QFETCH(QString, mapping);
        QFETCH(QString, sti);
        QFETCH(QString, direct);
        QFETCH(QString, filterLine);
        TimerRun run;
        auto tmr = run.Emitter(CHIP_C512, "TMR3",
                               {{"Channel1Mode", "INPUT"}, {"InputSelection_Channel1", mapping},
                                {"InputFilter_STI_1", sti}, {"InputFilter_CH1", direct},
                                {"InputDivider_Channel1", "TMR_CHANNEL_INPUT_DIV_2"}});
        QString text = functionOf(CHIP_C512, "TMR3");
        const QString before = text;
        QCOMPARE(tmr->EmitTmrChannel1InputSettings(text), !filterLine.isEmpty());
        if (filterLine.isEmpty()) {
            QCOMPARE(text, before);
            return;
        }
        // The assignments and the init call are checked as one string, so their order counts: the
        // structure has to be filled before the call passes it on. No InputPolarity_CH1 is given,
        // and the rising edge stands in the result.
        QVERIFY(text.contains("  tmr_input_struct.input_mapped_select = " + mapping + ";\n"
                              "  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;\n"
                              "  tmr_input_struct." + filterLine + "\n"
                              "  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_2);\n"));
    }

    void overflowEvent_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const QString comment = "  /* configure overflow event */\n";
        // The block goes completely for this value, heading included. The other two named values
        // keep the heading and one of the two calls.
        QTest::newRow("from counter overflow or software") << "From_COS" << QString();
        QTest::newRow("overflow event off") << "FALSE" << comment + "  tmr_overflow_event_disable(TMR3, TRUE);\n\n";
        QTest::newRow("from counter only") << "From_C" << comment + "  tmr_overflow_request_source_set(TMR3, TRUE);\n\n";
        // Neither call is chosen, so both go and the heading stays. The blank line belonged to the
        // calls and goes with them.
        QTest::newRow("no value") << "" << comment;
    }
    void overflowEvent()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        TimerRun run;
        QString text = ShippedTemplates::Section(functionOf(CHIP_C512, "TMR3"), "overflow event");
        QVERIFY(run.Emitter(CHIP_C512, "TMR3", {{"Overflow_Event", value}})->EmitTmrOverflowEvent(text));
        QCOMPARE(text, expected);
    }

    void tmr3PinsOnlyForItsSignals()
    {
        TimerRun run;
        run.AddSignalPin("TMR3_CH2");
        auto tmr = run.Emitter(CHIP_C512, "TMR3", baseValues());
        // The whole source template is passed, not the TMR3 function alone, so that the checks at
        // the end can show the TMR4 section untouched.
        QString text = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(tmr->EmitTmr3Tmr4Function(text));
        const int start = text.indexOf("void fb_tmr3_init(void)");
        // The TMR4 section follows TMR3 in the template, so its opening tag marks the end of the
        // part to examine.
        const QString function = text.mid(start, text.indexOf("[#tmr4 function]") - start);
        QVERIFY(!function.contains("[#"));
        QVERIFY(function.startsWith("void fb_tmr3_init(void)\n{\n  /* add user code begin tmr3_init 0 */"));
        // The PWM-input declaration leaves its blank line behind, the others take theirs along.
        QVERIFY(function.contains("  gpio_init_type gpio_init_struct;\n\n  gpio_default_para_init(&gpio_init_struct);\n\n"));
        QVERIFY(function.contains("  /* configure the CH2 pin */\n"
                                  "  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;\n"));
        // The pin added first sits on pin 0 of GPIOA, which is what the port, the pin source and
        // the mux call have to name.
        QVERIFY(function.contains("  gpio_init(GPIOA, &gpio_init_struct);\n"
                                  "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_2);\n"));
        // TMR3 has five signals in its pin blocks. The design uses CH2, so the blocks of the other
        // four must be gone.
        for (const char *other : {"CH1", "CH3", "CH4", "EXT"})
            QVERIFY(!function.contains(QString("configure the %1 pin").arg(other)));
        QVERIFY(function.contains("  tmr_base_init(TMR3, 999, 71);\n"));
        // Other timers' sections are untouched.
        QVERIFY(text.contains("[#tmr4 function]") && text.contains("[#ch2 pin]"));
    }

    // The repeated pin section writes the external clock pin of TMR5 beside its channels: with that
    // pin alone the function still declares the pin structure the block fills.
    void tmr5ExternalPinAloneDeclaresThePinStructure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("C650 input remaps") << int(CHIP_C650);
        QTest::newRow("C536E remap groups") << int(CHIP_C536E);
    }
    void tmr5ExternalPinAloneDeclaresThePinStructure()
    {
        QFETCH(int, kind);
        TimerRun run;
        // EXT is the sole signal added. If the declaration depended on the channel pins, the
        // function would fill a structure that isn't declared.
        run.AddSignalPin("TMR5_EXT");
        QString text = ShippedTemplates::Read(kind, "_fb_config.c");
        QVERIFY(run.Emitter(kind, "TMR5", baseValues())->EmitTmr5Function(text));
        const int start = text.indexOf("void fb_tmr5_init(void)");
        // The function ends at the first closing brace in column one. Nested braces are indented
        // and don't end the search.
        const QString function = text.mid(start, text.indexOf("\n}\n", start) - start);
        QVERIFY(function.contains("  /* configure the EXT pin */\n"));
        QVERIFY(function.contains("  gpio_init_type gpio_init_struct;\n"));
    }

    // The four-channel timers of the remap families take the blank lines after the input-capture
    // declaration with it, whether it stays or goes; the shared TMR2 with plus mode leaves one.
    void inputCaptureDeclarationEndsTheDeclarations_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("capture");
        QTest::addColumn<QString>("expected");
        // The two strings differ in one line end. They begin with "_struct;" because the
        // declaration before the default call may be the capture structure or the pin structure,
        // depending on the row.
        const QString straight = "_struct;\n  gpio_default_para_init(&gpio_init_struct);";
        const QString blank = "_struct;\n\n  gpio_default_para_init(&gpio_init_struct);";
        QTest::newRow("C574 TMR3") << int(CHIP_C574) << "TMR3" << false << straight;
        QTest::newRow("C574 TMR4, PWM input") << int(CHIP_C574) << "TMR4" << true << straight;
        QTest::newRow("RX574 TMR2") << int(CHIP_RX574) << "TMR2" << false << straight;
        QTest::newRow("C570 TMR3, PWM input") << int(CHIP_C570) << "TMR3" << true << straight;
        QTest::newRow("C536E TMR4") << int(CHIP_C536E) << "TMR4" << false << straight;
        QTest::newRow("C570 TMR2, plus mode form") << int(CHIP_C570) << "TMR2" << false << blank;
    }
    void inputCaptureDeclarationEndsTheDeclarations()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(bool, capture);
        QFETCH(QString, expected);
        TimerRun run;
        // One channel pin is needed, or the pin structure and its default call, which the expected
        // text quotes, would have no reason to stay.
        run.AddSignalPin(instance + "_CH1");
        QString text = functionOf(kind, instance);
        auto tmr = run.Emitter(kind, instance, capture ? pwmInput() : baseValues());
        // TMR2 of these families has its own entry because of plus mode, and that entry leaves the
        // blank line the last row expects.
        const bool filled = instance == "TMR2" ? tmr->EmitTmrGeneralPlusFunction(text) : tmr->EmitTmrGeneralFunction(text);
        QVERIFY2(filled, qPrintable(tmr->FailureDetail()));
        QVERIFY2(text.contains(expected), qPrintable(text.left(900)));
        // The capture structure is declared exactly when PWM input is selected, so the spacing is
        // checked both with and without that declaration.
        QCOMPARE(text.contains("tmr_ic_init_struct;"), capture);
    }

    void advancedTimerOfTheRemapFamily()
    {
        TimerRun run;
        run.AddSignalPin("TMR8_CH1");
        run.AddSignalPin("TMR8_BRK");
        // The group ties both signals to one remap name. The pin names have to agree with the pins
        // AddSignalPin hands out: PA0 for the CH1 added first and PA1 for BRK.
        PinSignalGroup group;
        group.GMUX = "TMR8_GMUX_0001";
        GroupSignal ch1;
        ch1.SignalName = "TMR8_CH1";
        ch1.PinName = "PA0";
        GroupSignal brk;
        brk.SignalName = "TMR8_BRK";
        brk.PinName = "PA1";
        group.SignalList = {ch1, brk};
        run.remaps << group;
        QString text = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        QVERIFY(run.Emitter(CHIP_C536E, "TMR8", baseValues())->EmitTmrFunction(text));
        const QString function = text.mid(text.indexOf("void fb_tmr8_init(void)"));
        QVERIFY(function.contains("  /* configure the CH1 pin */\n"));
        QVERIFY(function.contains("  /* configure the BRK pin */\n"));
        // BRK sits on PA1, hence GPIO_PINS_1. The remap call follows the last pin block after a
        // blank line, so it is written for the group and not inside the block of one pin.
        QVERIFY(function.contains("  gpio_init_struct.gpio_pins = GPIO_PINS_1;\n  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;\n"
                                  "  gpio_init(GPIOA, &gpio_init_struct);\n\n  gpio_pin_remap_config(TMR8_GMUX_0001, TRUE);\n"));
        // The search stops at the TMR9 section, because sections of the timers that follow are
        // still unsettled at this point.
        QVERIFY(!function.left(function.indexOf("[#tmr9 function]")).contains("[#"));
    }

    void entriesServeTheirInstancesOnly_data()
    {
        // The entry column is an index into the entries array of the test, so the rows and that
        // array have to be changed together.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("entry");
        QTest::newRow("TMR1 entry given TMR8") << int(CHIP_C512) << "TMR8" << 0;
        QTest::newRow("TMR3/TMR4 entry given TMR2") << int(CHIP_C512) << "TMR2" << 1;
        // EmitTmr6 serves TMR6 alone. The shared entry for both basic timers is EmitTmr6Tmr7.
        QTest::newRow("TMR6-only entry given TMR7") << int(CHIP_C512) << "TMR7" << 2;
        QTest::newRow("TMR9/TMR12 entry given TMR10") << int(CHIP_C512) << "TMR10" << 3;
        QTest::newRow("TMR10 to TMR14 entry given TMR12") << int(CHIP_C512) << "TMR12" << 4;
    }
    void entriesServeTheirInstancesOnly()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(int, entry);
        const Entry entries[] = {&GenerateCode_TMR::EmitTmr1Function, &GenerateCode_TMR::EmitTmr3Tmr4Function,
                                 &GenerateCode_TMR::EmitTmr6, &GenerateCode_TMR::EmitTmr9Tmr12,
                                 &GenerateCode_TMR::EmitTmr10To14};
        TimerRun run;
        auto tmr = run.Emitter(kind, instance, baseValues());
        // The C512 list has no TMR8, so a section for it is appended. Without it the TMR1 entry
        // might fail for want of a section rather than because the instance is not its own.
        QString text = ShippedTemplates::Read(CHIP_C512, "_fb_config.c") + "[#tmr8 function]\nx\n[/#tmr8 function]\n";
        const QString before = text;
        // The emitter comes in a std::unique_ptr, which has no ->* operator, so it is dereferenced
        // first. The parentheses around the member access are needed because a call binds tighter
        // than .* does.
        QVERIFY(!((*tmr).*entries[entry])(text));
        QCOMPARE(text, before);
    }

    void disabledTimerLeavesNoTrace()
    {
        TimerRun run;
        run.AddSignalPin("TMR12_CH1");
        QString text = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        const QString section = ShippedTemplates::Section(text, "tmr12 function");
        // The section as cut out includes the blank line after the closing tag. Taking it out of
        // the text by hand therefore gives the exact result a disabled timer must have.
        QVERIFY(section.endsWith("[/#tmr12 function]\n\n"));
        QString expected = text;
        expected.remove(section);
        // The timer has a full set of values and a pin in the design. With enabled at false
        // neither leaves any text behind.
        QVERIFY(run.Emitter(CHIP_C536E, "TMR12", outputsAndHall(), false)->EmitTmr2Ch(text));
        QCOMPARE(text, expected);
    }

    void missingTemplatePartsLeaveTheFunctionAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("cut");
        QTest::newRow("interrupt remarks") << int(CHIP_C512) << "TMR3" << "[#interrupt remarks]";
        QTest::newRow("counter enable section") << int(CHIP_C536E) << "TMR5" << "[#tmr_counter_enable]";
        QTest::newRow("repetition counter") << int(CHIP_C512) << "TMR1" << "  tmr_repetition_counter_set(TMR1, 0);\n";
        QTest::newRow("primary mode of a basic timer") << int(CHIP_C536E) << "TMR7"
                                                       << "  tmr_primary_mode_select(TMR7, TMR_PRIMARY_SEL_RESET);\n";
        // The tag [#ch2] may occur several times in the function, so the cut text runs on into the
        // line below it to pick the right one. Of this text the test removes just the tag.
        QTest::newRow("second encoder channel") << int(CHIP_C512) << "TMR9" << "[#ch2]\n  tmr_input_struct.input_channel_select";
        // No pin is added to the design in this test. The entry still has to fail, so the pin
        // sections are needed even when they would be dropped.
        QTest::newRow("pin section of a signal") << int(CHIP_C512) << "TMR10" << "[#brk pin]";
    }
    void missingTemplatePartsLeaveTheFunctionAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, cut);
        QString text = ShippedTemplates::Read(kind, "_fb_config.c");
        // The search starts at the opening tag of the timer, so the same line in an earlier timer
        // isn't hit by mistake.
        const int at = text.indexOf(cut, text.indexOf("[#" + instance.toLower() + " function]"));
        QVERIFY(at >= 0);
        // For the encoder row 6 characters go, the length of "[#ch2]", and the assignment below it
        // stays. In the other rows the whole cut text is removed.
        text.remove(at, cut.endsWith("input_channel_select") ? 6 : cut.size());
        const QString before = text;
        QMap<QString, QString> values = inputsAndEncoder();
        values.insert("TMR_SubMode_Control", "TMR_SUB_RESET_MODE");
        // The entry is looked up in the table so that the test calls the same step as the compile
        // test. An instance that isn't in timersOf(kind) would run no step at all, so new rows
        // have to name one that is.
        for (const TimerCase &c : timersOf(kind)) {
            if (c.instance != instance)
                continue;
            TimerRun run;
            QVERIFY(!((*run.Emitter(kind, instance, values)).*c.entry)(text));
        }
        QCOMPARE(text, before);
    }

    // A timer page without a repetition counter (C512 TMR9, TMR10) still gets a call that builds.
    void repetitionCounterOfAPageWithout_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("counter"); // empty: the page has no such parameter
        QTest::addColumn<QString>("call");
        QTest::newRow("TMR9 without") << "TMR9" << "" << "  tmr_repetition_counter_set(TMR9, 0);\n";
        QTest::newRow("TMR9 with 7") << "TMR9" << "7" << "  tmr_repetition_counter_set(TMR9, 7);\n";
        QTest::newRow("TMR10 without") << "TMR10" << "" << "  tmr_repetition_counter_set(TMR10, 0);\n";
    }
    void repetitionCounterOfAPageWithout()
    {
        QFETCH(QString, instance);
        QFETCH(QString, counter);
        QFETCH(QString, call);
        QMap<QString, QString> values = baseValues();
        // The key is removed, not emptied, because a page without the counter has no such
        // parameter. Rows with a value put it back.
        values.remove("RepetitionCounter");
        if (!counter.isEmpty())
            values.insert("RepetitionCounter", counter);
        QString text = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        for (const TimerCase &c : timersOf(CHIP_C512)) {
            if (c.instance != instance)
                continue;
            TimerRun run;
            QVERIFY(((*run.Emitter(CHIP_C512, instance, values)).*c.entry)(text));
        }
        // The needle includes the opening brace, so a declaration of the same function would not
        // match.
        const int at = text.indexOf("void fb_" + instance.toLower() + "_init(void)\n{\n");
        QVERIFY(at >= 0);
        const QString function = text.mid(at, text.indexOf("\n}\n", at) - at);
        // One call has to remain. It may not be dropped for want of a value, and its second
        // argument may not be empty: without a parameter it is 0.
        QCOMPARE(function.count("tmr_repetition_counter_set("), 1);
        QVERIFY2(function.contains(call), qPrintable(function));
    }

    void everyTimerFilledAndCompiled_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("design");
        // The position of a name is the design number. The list of maps in the test has to keep
        // the same order.
        const QStringList designs = {"counter only", "outputs and hall", "inputs and encoder", "PWM input"};
        // Nine kinds with four designs each give 36 rows. A row fills the timers listed for its
        // kind and compiles them once, so a failure points to a family and a design.
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E, CHIP_D240, CHIP_C650, CHIP_C570, CHIP_C574,
                         CHIP_RX574}) {
            for (int i = 0; i < designs.size(); ++i)
                QTest::newRow(qPrintable(GetFamilyName(kind) + ", " + designs.at(i))) << kind << i;
        }
    }
    void everyTimerFilledAndCompiled()
    {
        QFETCH(int, kind);
        QFETCH(int, design);
        const QMap<QString, QString> values =
            QList<QMap<QString, QString>>{baseValues(), outputsAndHall(), inputsAndEncoder(), pwmInput()}.at(design);
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        TimerRun run;
        // The design is completed for all timers before the first one is emitted, as it would be
        // for a real project. The emitters therefore have to pick out the signals and requests of
        // their own instance.
        for (const TimerCase &c : timersOf(kind)) {
            for (const QString &suffix : c.signalSuffixes)
                run.AddSignalPin(c.instance + "_" + suffix);
            for (const char *request : {"OVERFLOW", "CH1", "CH2", "CH3", "CH4", "HALL", "TRIG"})
                run.d.AddRequest(c.instance + "_" + request, "DMA1_Channel1");
            run.d.AddInterrupt(c.instance + "_GLOBAL_IRQn", c.instance + "_GLOBAL_IRQHandler", true, {c.instance});
        }
        // The steps work on one growing text: the second timer sees the first one already filled.
        // A step that damaged a neighbouring section would show up at the later timer or in the
        // compiler.
        for (const TimerCase &c : timersOf(kind)) {
            auto tmr = run.Emitter(kind, c.instance, values);
            QVERIFY2(((*tmr).*c.entry)(source), qPrintable(c.instance));
            const QString start = "void fb_" + c.instance.toLower() + "_init(void)\n{\n";
            const int at = source.indexOf(start);
            QVERIFY2(at >= 0, qPrintable(c.instance));
            const QString function = source.mid(at, source.indexOf("\n}\n", at) - at);
            QVERIFY2(!function.contains("[#") && !function.contains("[/#"), qPrintable(function));
            // The handler name comes from the interrupt added above. It appears in the remark of
            // the function, which stays because the interrupt is enabled.
            QVERIFY(function.contains("   *     --void " + c.instance + "_GLOBAL_IRQHandler(void)\n"));
            // The basic timers have no signals and skip this. For the others the last pin stands
            // for the list, because the pin blocks come from the same repeated step.
            if (!c.signalSuffixes.isEmpty())
                QVERIFY(function.contains("configure the " + c.signalSuffixes.last() + " pin"));
            // The C574/RX574 TMR1 to TMR4 choose the switch source first; the C570's have no such call.
            const bool selects = (kind == CHIP_C574 || kind == CHIP_RX574)
                                 && QStringList{"TMR1", "TMR2", "TMR3", "TMR4"}.contains(c.instance);
            // Design 1 is the one that sets an external switch source. C570 takes part with
            // selects at false, so there the test demands that the call is absent.
            if (design == 1 && (kind == CHIP_C570 || selects))
                QVERIFY2(function.contains("  tmr_output_channel_switch_select(" + c.instance + ", TMR_CH_SWITCH_SELECT_EXT);\n")
                             == selects,
                         qPrintable(function));
            // The four-channel switch of the break-source form ends with one more line end.
            const bool sourcedSwitch = c.instance == "TMR3" || c.instance == "TMR4";
            // Three line ends in a row mean two blank lines together, which is not wanted in the
            // output. The exception covers TMR3 and TMR4 of D240.
            QVERIFY2(!function.contains("\n\n\n") || (kind == CHIP_D240 && sourcedSwitch), qPrintable(function));
        }
        // The template also holds sections of other peripherals, which no step here has settled.
        // Their tags are no C code, so they have to go before compiling.
        ShippedTemplates::DropUnsettledSections(source);
        // In the header the opposite is done: the bodies stay and just the tag lines go. The
        // function prototypes are then there for the source to use.
        SettleLeftoverSections(header, [](const QString &) { LeftoverChoice keep; keep.keep = true; return keep; });
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        const QString last = timersOf(kind).last().instance.toLower();
        // The added function calls the first and the last timer, so their names and prototypes
        // have to fit too. The header is passed under the name built from the family name in lower
        // case.
        const auto result = FirmwareCompile::CompileC(source + "\nvoid use(void) { fb_tmr1_init(); fb_" + last + "_init(); }\n",
                                                      {{headerName, header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // ---- the break-source form of the D240/D244 timers

    // The break inputs of TMR9 and TMR10/TMR11: a source counts only when it is exactly "TRUE".
    void breakInputSources_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        const QMap<QString, QString> brk = {{"BreakState", "TRUE"}, {"DeadTime", "40"}};
        // Adds the two break values to the values of a row. They are needed because without
        // BreakState the whole break section goes, and no source could be checked.
        auto with = [&](QMap<QString, QString> extra) {
            for (auto it = brk.constBegin(); it != brk.constEnd(); ++it)
                extra.insert(it.key(), it.value());
            return extra;
        };
        QTest::newRow("only CMP2")
            << "TMR9" << with({{"BreakSource_CMP2", "TRUE"}, {"BreakSource_CMP2_validity", "TMR_BRKIN_POLARITY_LOW"},
                               {"BreakSource_CMP1", "FALSE"}})
            << QStringList{"  tmr_brkin_config_type tmr_brkin_struct;\n", "TMR_BRKIN_SOURCE_CMP2",
                           "  tmr_brkin_struct.polarity = TMR_BRKIN_POLARITY_LOW;\n", "  tmr_brkdt_struct.deadtime = 40;\n"}
            << QStringList{"TMR_BRKIN_SOURCE_PIN", "TMR_BRKIN_SOURCE_CMP1"};
        // Neither "true" nor "True" counts. The break itself is on, so the dead-time configuration
        // stays while the input structure and the sources go.
        QTest::newRow("lower-case true selects nothing")
            << "TMR10" << with({{"BreakSource_BRK_pin", "true"}, {"BreakSource_CMP1", "True"}})
            << QStringList{"  tmr_brkdt_config(TMR10, &tmr_brkdt_struct);\n"}
            << QStringList{"tmr_brkin_struct", "TMR_BRKIN_SOURCE"};
        // No BreakInputFilter is given, and the filter call still ends in 0. The pin as source
        // doesn't bring in the comparator blocks.
        QTest::newRow("pin, bidirectional, empty filter keeps the template's")
            << "TMR11" << with({{"BreakSource_BRK_pin", "TRUE"}, {"BreakSource_BRK_pin_bidirectional", "TRUE"}})
            << QStringList{"  tmr_brk_bidir_enable(TMR11, TMR_BRK_SELECT_1, TRUE);\n",
                           "  tmr_brk_filter_value_set(TMR11, 0);\n"}
            << QStringList{"TMR_BRKIN_SOURCE_CMP"};
        // The input structure too: only the break section would fill it.
        QTest::newRow("no break state: structures and settings go")
            << "TMR9" << QMap<QString, QString>{{"BreakSource_CMP1", "TRUE"}} << QStringList{}
            << QStringList{"tmr_brkdt_struct", "tmr_brkdt_config", "TMR_BRKIN_SOURCE", "tmr_brkin_struct"};
    }
    void breakInputSources()
    {
        QFETCH(QString, instance);
        // The alias Values is needed here: QFETCH is a macro, and the comma in QMap<QString,
        // QString> would split its arguments.
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        // The values of the row go in after the base values, so a row can override a counter value
        // as well as add keys.
        QMap<QString, QString> all = baseValues();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            all.insert(it.key(), it.value());
        TimerRun run;
        auto tmr = run.Emitter(CHIP_D240, instance, all);
        QString text = functionOf(CHIP_D240, instance);
        QVERIFY(instance == "TMR9" ? tmr->EmitTmr9Function(text) : tmr->EmitTmr10Tmr11Function(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        for (const QString &k : kept)
            QVERIFY2(text.contains(k), qPrintable(k + "\nin\n" + text));
        for (const QString &g : gone)
            QVERIFY2(!text.contains(g), qPrintable(g + "\nin\n" + text));
    }

    // A break section lacking one of its source blocks fails and leaves the timer unfilled; an
    // instance the entry does not serve changes nothing.
    void breakSourcesLeftAlone()
    {
        TimerRun run;
        QString text = functionOf(CHIP_D240, "TMR10");
        // The comparator 2 block is cut although the design doesn't select comparator 2. The entry
        // still has to fail, because it settles the source blocks whether they are kept or
        // dropped.
        text.remove(ShippedTemplates::Section(text, "brkcmp2 select"));
        const QString before = text;
        QVERIFY(!run.Emitter(CHIP_D240, "TMR10", {{"BreakState", "TRUE"}})->EmitTmr10Tmr11Function(text));
        QCOMPARE(text, before);
        QString other = functionOf(CHIP_D240, "TMR10");
        const QString untouched = other;
        // These calls get a text with the TMR10 section alone. TMR12, TMR8 and TMR2 are not served
        // by the entries called for them, and none of the three calls may touch that section.
        QVERIFY(!run.Emitter(CHIP_D240, "TMR12", baseValues())->EmitTmr10Tmr11Function(other));
        QVERIFY(!run.Emitter(CHIP_D240, "TMR8", baseValues())->EmitTmr1Function(other));
        QVERIFY(!run.Emitter(CHIP_D240, "TMR2", baseValues())->EmitTmr3Tmr4Function(other));
        QCOMPARE(other, untouched);
    }

    // Without "BreakState" a break structure follows its own parameters where the template names it
    // outside the break section too; where only that section names it, it goes with it.
    void breakStructuresWithoutBreakState_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("namedElsewhere");
        QTest::addColumn<bool>("kept");
        const Values cmp1 = {{"BreakSource_CMP1", "TRUE"}};
        const Values brk2 = {{"Break2State", "TRUE"}};
        QTest::newRow("TMR9 input structure named elsewhere") << "TMR9" << cmp1 << "tmr_brkin_struct" << true << true;
        QTest::newRow("TMR9 input structure named only in the break section")
            << "TMR9" << cmp1 << "tmr_brkin_struct" << false << false;
        // Being named elsewhere is not enough to keep the structure: without a selected source it
        // goes in spite of the added use.
        QTest::newRow("TMR11 no source, named elsewhere") << "TMR11" << Values{} << "tmr_brkin_struct" << true << false;
        QTest::newRow("TMR1 break 2 structure named elsewhere") << "TMR1" << brk2 << "tmr_brk2_struct" << true << true;
        QTest::newRow("TMR1 break 2 structure named only in the break section")
            << "TMR1" << brk2 << "tmr_brk2_struct" << false << false;
    }
    void breakStructuresWithoutBreakState()
    {
        QFETCH(QString, instance);
        QFETCH(Values, values);
        QFETCH(QString, variable);
        QFETCH(bool, namedElsewhere);
        QFETCH(bool, kept);
        QMap<QString, QString> all = baseValues();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            all.insert(it.key(), it.value());
        TimerRun run;
        auto tmr = run.Emitter(CHIP_D240, instance, all);
        QString text = functionOf(CHIP_D240, instance);
        // This statement merely names the variable, which is what the entry looks for outside the
        // break section.
        const QString use = "  (void)&" + variable + ";\n";
        // The use is put right behind the closing tag of the default-init section. There it lies
        // outside both that section and the break section, so it survives whichever of them is
        // dropped.
        if (namedElsewhere)
            text.replace("[/#gpio_default_para_init]\n", "[/#gpio_default_para_init]\n" + use);
        const bool ok = instance == "TMR1" ? tmr->EmitTmr1Function(text)
                        : instance == "TMR9" ? tmr->EmitTmr9Function(text)
                                             : tmr->EmitTmr10Tmr11Function(text);
        QVERIFY(ok);
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // The declaration is looked for by its type ending and the variable name, since the added
        // use names the variable too and would satisfy a plain search.
        QCOMPARE(text.contains(QRegExp("_config_type " + variable + ";")), kept);
        QVERIFY(!text.contains("tmr_brkdt_config"));
    }

    // TMR1 of the break-source form: six channels, break 2, the switch source.
    void advancedBreak2_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // One output is enough to bring in the structure and the output enable call, and it may be
        // channel 6. The commas in the absent strings keep the search to calls that go on with
        // another argument.
        QTest::newRow("only channel 6 an output")
            << QMap<QString, QString>{{"Channel6Mode", "OUTPUT"}, {"ChannelData_6", "77"}, {"OCIdleState_6", "TRUE"}}
            << QStringList{"tmr_output_config_type tmr_output_struct;", "  tmr_output_enable(TMR1, TRUE);\n",
                           "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_6, 77);\n",
                           "  tmr_output_struct.oc_idle_state = TRUE;\n",
                           "  tmr_primary_mode2_select(TMR1, TMR_PRIMARY_SEL_OVERFLOW);\n"}
            << QStringList{"TMR_SELECT_CHANNEL_1,", "TMR_SELECT_CHANNEL_5,"};
        // Hall mode fills the output structure itself, so the declaration stays without an output
        // channel. The output enable call belongs to the channels and goes.
        QTest::newRow("hall without outputs")
            << QMap<QString, QString>{{"Multi_Channels", "XOR_HALL_Mode"}}
            << QStringList{"tmr_output_config_type tmr_output_struct;", "configure xor/hall mode"}
            << QStringList{"tmr_output_enable"};
        // Break 2 lies inside the break section. With BreakState missing the section goes, and the
        // structures of break 2 go with it although Break2State is on.
        QTest::newRow("break 2 without break: no break structure")
            << QMap<QString, QString>{{"Break2State", "TRUE"}} << QStringList{}
            << QStringList{"tmr_brkdt_struct", "tmr_brk2_config(", "tmr_brkin_struct", "tmr_brk2_struct"};
        // Comparator 1 may be selected for break 1 and for break 2 separately. Here the structure
        // has to stay for the sake of break 2 alone, with the polarity taken from the Break2
        // parameter.
        QTest::newRow("only break 2 from CMP1")
            << QMap<QString, QString>{{"BreakState", "TRUE"}, {"Break2State", "TRUE"}, {"Break2Source_CMP1", "TRUE"},
                                      {"Break2Source_CMP1_validity", "TMR_BRKIN_POLARITY_LOW"},
                                      {"Break2InputFilter", "9"}}
            << QStringList{"  tmr_brkin_config_type tmr_brkin_struct;\n", "break 2 input from comparator 1",
                           "  tmr_brkin_struct.polarity = TMR_BRKIN_POLARITY_LOW;\n", "  tmr_brk2_struct.brk2_filter = 9;\n"}
            << QStringList{"break 1 input", "break 2 input from the brkin pin", "break 2 input from comparator 2"};
        // In this form DISABLE removes the whole block, heading and channel lines included,
        // although the switch is on and channel 1 is set. The plain form of C512 keeps its channel
        // lines for the same value.
        QTest::newRow("switch source DISABLE")
            << QMap<QString, QString>{{"ChannelOutputState", "ENABLE"}, {"ChannelOutputSwitchSource", "DISABLE"},
                                      {"OutputChannel1", "TRUE"}}
            << QStringList{} << QStringList{"switch"};
        // No source is given, which is not the same as DISABLE: the channel lines stay, while the
        // clear call and the external clock call go.
        QTest::newRow("switch source empty")
            << QMap<QString, QString>{{"ChannelOutputState", "ENABLE"}, {"OutputChannel2", "TRUE"}}
            << QStringList{"  /* configure channel output switch */\n"
                           "  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_2, TRUE);\n\n"}
            << QStringList{"tmr_coraw_clear_set", "tmr_external_clock_config(TMR1, TMR_ES_FREQUENCY_DIV_1"};
        // Channel 6 alone counts as a switched channel here, so the external clock call is
        // written. The order is source first, then the channel, then the clock.
        QTest::newRow("external clear with only channel 6")
            << QMap<QString, QString>{{"ChannelOutputState", "ENABLE"}, {"ChannelOutputSwitchSource", "TMR_CORAW_CLR_EXT"},
                                      {"OutputChannel6", "TRUE"}, {"ChannelOutputDivider", "TMR_ES_FREQUENCY_DIV_2"},
                                      {"ChannelOutputPolarity", "TMR_ES_POLARITY_INVERTED"}, {"ChannelOutputFilter", "3"}}
            << QStringList{"  tmr_coraw_clear_set(TMR1, TMR_CORAW_CLR_EXT);\n"
                           "  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_6, TRUE);\n"
                           "  tmr_external_clock_config(TMR1, TMR_ES_FREQUENCY_DIV_2, TMR_ES_POLARITY_INVERTED, 3);\n\n"}
            << QStringList{"TMR_SELECT_CHANNEL_1, TRUE"};
        QTest::newRow("external remap")
            << QMap<QString, QString>{{"EXT_Remap", "TMR_EXT_SOURCE_HICK"}}
            << QStringList{"  tmr_external_source_select(TMR1, TMR_EXT_SOURCE_HICK);\n"} << QStringList{};
    }
    void advancedBreak2()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QMap<QString, QString> all = baseValues();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            all.insert(it.key(), it.value());
        TimerRun run;
        QString text = functionOf(CHIP_D240, "TMR1");
        QVERIFY(run.Emitter(CHIP_D240, "TMR1", all)->EmitTmr1Function(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        for (const QString &k : kept)
            QVERIFY2(text.contains(k), qPrintable(k + "\nin\n" + text));
        for (const QString &g : gone)
            QVERIFY2(!text.contains(g), qPrintable(g + "\nin\n" + text));
    }

    // A value the call cannot take fails the timer, naming the parameter, instead of writing
    // "tmr_primary_mode2_select(TMR1, );".
    void advancedBreak2EmptyValues_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::newRow("primary mode 2") << "Primary_TMR_output2";
        QTest::newRow("channel 5 compare value") << "ChannelData_5";
    }
    void advancedBreak2EmptyValues()
    {
        QFETCH(QString, emptied);
        QMap<QString, QString> values = baseValues();
        values.insert("Channel5Mode", "OUTPUT");
        values.insert("ChannelData_5", "10");
        // This comes last so that it replaces the value set for that key before. Either row
        // therefore has one empty parameter and an otherwise complete design.
        values.insert(emptied, "");
        TimerRun run;
        auto tmr = run.Emitter(CHIP_D240, "TMR1", values);
        QString text = functionOf(CHIP_D240, "TMR1");
        const QString before = text;
        QVERIFY(!tmr->EmitTmr1Function(text));
        QCOMPARE(text, before);
        // The detail holds the parameter name in quotes, for example empty "ChannelData_5", so the
        // exact wording is part of what callers can show.
        QCOMPARE(tmr->FailureDetail(), "empty \"" + emptied + "\"");
    }

    // TMR3/TMR4: input blanking, the four-channel switch, channel 4's idle state alone.
    void generalBlanking_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // The declaration follows the enable parameter alone and stays, while the blanking call
        // sits in the input block, which goes because channel 2 is an output.
        QTest::newRow("blanking on an output channel")
            << QMap<QString, QString>{{"Channel2Mode", "OUTPUT"}, {"ChannelData_2", "5"},
                                      {"InputBlanking_enable_Channel2", "TRUE"}}
            << QStringList{"  tmr_blk_config_type tmr_blk_init_struct;\n"}
            << QStringList{"channel 2 input", "tmr_input_channel_blk_config"};
        // No source is given and comparator 1 stands in the result. The state comes from the page,
        // so the two fields are settled independently.
        QTest::newRow("blanking without a source")
            << QMap<QString, QString>{{"Channel1Mode", "INPUT"}, {"InputBlanking_enable_Channel1", "TRUE"},
                                      {"InputBlanking_state_Channel1", "TMR_INPUT_BLK_STATE_HIGH"}}
            << QStringList{"  tmr_blk_init_struct.blk_source_select = TMR_BLK_SOURCE_CMP1;\n",
                           "  tmr_blk_init_struct.input_blk_state = TMR_INPUT_BLK_STATE_HIGH;\n",
                           "  tmr_input_channel_blk_config(TMR3, &tmr_blk_init_struct);\n"}
            << QStringList{};
        // No channel is switched on, so the external clock call goes, while the clear call depends
        // on the source and stays. This block ends with one more line end than usual, which the
        // compile test allows for on TMR3 and TMR4.
        QTest::newRow("external clear without switched channels")
            << QMap<QString, QString>{{"ChannelOutputState", "ENABLE"}, {"ChannelOutputSwitchSource", "TMR_CORAW_CLR_EXT"}}
            << QStringList{"  /* configure channel output switch */\n  tmr_coraw_clear_set(TMR3, TMR_CORAW_CLR_EXT);\n\n\n"}
            << QStringList{"tmr_external_clock_config(TMR3, TMR_ES_FREQUENCY_DIV_1"};
        // Both channels ask for the idle state. Channel 3 stays at FALSE and channel 4 gets TRUE,
        // so on these timers the parameter takes effect on the last channel.
        QTest::newRow("channel 4 idle state")
            << QMap<QString, QString>{{"Channel3Mode", "OUTPUT"}, {"ChannelData_3", "3"}, {"OCIdleState_3", "TRUE"},
                                      {"Channel4Mode", "OUTPUT"}, {"ChannelData_4", "4"}, {"OCIdleState_4", "TRUE"}}
            << QStringList{"  tmr_output_struct.oc_idle_state = FALSE;\n"
                           "  tmr_output_struct.occ_idle_state = FALSE;\n"
                           "  tmr_output_channel_config(TMR3, TMR_SELECT_CHANNEL_3, &tmr_output_struct);\n",
                           "  tmr_output_struct.oc_idle_state = TRUE;\n"
                           "  tmr_output_struct.occ_idle_state = FALSE;\n"
                           "  tmr_output_channel_config(TMR3, TMR_SELECT_CHANNEL_4, &tmr_output_struct);\n"}
            << QStringList{};
    }
    void generalBlanking()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QMap<QString, QString> all = baseValues();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            all.insert(it.key(), it.value());
        // TMR4 disabled beside it: each call settles its own section.
        QString text = functionOf(CHIP_D240, "TMR3") + functionOf(CHIP_D240, "TMR4");
        TimerRun run;
        // The disabled timer comes first, while the TMR3 section is still unfilled. Its removal
        // must not take anything of the neighbour.
        QVERIFY(run.Emitter(CHIP_D240, "TMR4", all, false)->EmitTmr3Tmr4Function(text));
        QVERIFY(text.contains("[#tmr3 function]") && !text.contains("tmr4"));
        QVERIFY(run.Emitter(CHIP_D240, "TMR3", all)->EmitTmr3Tmr4Function(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        for (const QString &k : kept)
            QVERIFY2(text.contains(k), qPrintable(k + "\nin\n" + text));
        for (const QString &g : gone)
            QVERIFY2(!text.contains(g), qPrintable(g + "\nin\n" + text));
    }

    // ---- the input-remap form of the C650/C652 timers

    // TMR2's trigger input: IS1 names its remap in the nested line, another input drops that line,
    // "FALSE" the whole sub-mode input.
    void tmr2TriggerThroughIs1_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        const QString trigger = "  tmr_trigger_input_select(TMR2, %1);\n";
        const QString remap = "  tmr_iremap_config(TMR2, TMR2_PTP_TMR5_LICK);\n";
        QTest::newRow("IS1") << "TMR_SUB_INPUT_SEL_IS1" << QStringList{trigger.arg("TMR_SUB_INPUT_SEL_IS1"), remap}
                             << QStringList{"is1 input"};
        // The IS1 remap value is set in this row too. Since another input is selected, the nested
        // remap line goes and just the trigger call stays.
        QTest::newRow("IS0") << "TMR_SUB_INPUT_SEL_IS0" << QStringList{trigger.arg("TMR_SUB_INPUT_SEL_IS0")}
                             << QStringList{"is1 input", "tmr_iremap_config"};
        QTest::newRow("FALSE") << "FALSE" << QStringList{}
                               << QStringList{"tmr_trigger_input_select", "tmr_iremap_config"};
    }
    void tmr2TriggerThroughIs1()
    {
        QFETCH(QString, selection);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Values values = baseValues();
        values.insert("SubModeInput_Selection", selection);
        // The value is given in all three rows, so the presence of the remap line depends on the
        // selection alone.
        values.insert("SubModeInput_IS1_Selection", "TMR2_PTP_TMR5_LICK");
        TimerRun run;
        QString text = functionOf(CHIP_C650, "TMR2");
        QVERIFY(run.Emitter(CHIP_C650, "TMR2", values)->EmitTmr2Function(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        for (const QString &k : kept)
            QVERIFY2(text.contains(k), qPrintable(k + "\nin\n" + text));
        for (const QString &g : gone)
            QVERIFY2(!text.contains(g), qPrintable(g + "\nin\n" + text));
    }

    // TMR5's channel 4 input keeps its lines without a remap value and writes the remap with one;
    // an STI filter naming an empty parameter leaves the function unfilled.
    void tmr5Channel4InputRemap_data()
    {
        QTest::addColumn<Values>("channel4");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("remap");
        const Values input = {{"Channel4Mode", "INPUT"}, {"InputSelection_Channel4", "TMR_CC_CHANNEL_MAPPED_DIRECT"},
                              {"InputFilter_CH4", "5"}, {"InputDivider_Channel4", "TMR_CHANNEL_INPUT_DIV_2"}};
        Values remapped = input;
        remapped.insert("InputRemap_CH4", "TMR2_PTP_TMR5_LICK");
        Values sti = input;
        sti.insert("InputSelection_Channel4", "TMR_CC_CHANNEL_MAPPED_STI");
        // The parameter named here is in neither the base values nor the row. The reference leads
        // to nothing, so the entry fails instead of writing a filter.
        sti.insert("InputFilter_STI_4", "= SubModeInput_C1INC_filter");
        QTest::newRow("no remap") << input << true << QString();
        QTest::newRow("remap") << remapped << true << "  tmr_iremap_config(TMR5, TMR2_PTP_TMR5_LICK);\n";
        QTest::newRow("STI filter of an empty parameter") << sti << false << QString();
    }
    void tmr5Channel4InputRemap()
    {
        QFETCH(Values, channel4);
        QFETCH(bool, filled);
        QFETCH(QString, remap);
        Values values = baseValues();
        for (auto it = channel4.begin(); it != channel4.end(); ++it)
            values.insert(it.key(), it.value());
        TimerRun run;
        // Kept to compare with after the failing row: the fault lies in channel 4, late in the
        // function, and the steps before it must not show in the text either.
        const QString before = functionOf(CHIP_C650, "TMR5");
        QString text = before;
        QCOMPARE(run.Emitter(CHIP_C650, "TMR5", values)->EmitTmr5Function(text), filled);
        if (!filled) {
            QCOMPARE(text, before);
            return;
        }
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        QVERIFY(text.contains("  tmr_input_struct.input_filter_value = 5;\n"
                              "  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_2);\n"));
        // Without a remap value the call has to be missing altogether; a call with an empty second
        // argument would still contain the name and fail here.
        QCOMPARE(text.contains("tmr_iremap_config"), !remap.isEmpty());
        if (!remap.isEmpty())
            QVERIFY(text.contains(remap));
    }

    // TMR9's two outputs: channel 1 writes only the oc fields, channel 2 its occ and idle fields too;
    // the pins come one block per pin in pin order.
    void tmr9TwoOutputs()
    {
        TimerRun run;
        // CH2 is added before CH1 on purpose. If the blocks followed the order of the channels,
        // the position check at the end would fail.
        run.AddSignalPin("TMR9_CH2");
        run.AddSignalPin("TMR9_CH1");
        QString text = functionOf(CHIP_C650, "TMR9");
        QVERIFY(run.Emitter(CHIP_C650, "TMR9", outputsAndHall())->EmitTmr9Tmr12(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // Cuts out the lines from the heading of a channel to its configuration call. The two
        // channels write the same field names, so a search in the whole text couldn't tell them
        // apart.
        const auto channel = [&](int n) {
            const int at = text.indexOf(QString("/* configure channel %1 output settings */").arg(n));
            return text.mid(at, text.indexOf("tmr_output_channel_config", at) - at);
        };
        const QString s = "  tmr_output_struct.";
        QVERIFY(channel(1).contains(s + "oc_polarity = TMR_OUTPUT_ACTIVE_LOW;\n"));
        // OCCState_1 and OCIdleState_1 are both TRUE in this design, yet channel 1 keeps FALSE in
        // both fields. These parameters have no effect on it here.
        QVERIFY(channel(1).contains(s + "occ_output_state = FALSE;\n") && channel(1).contains(s + "oc_idle_state = FALSE;\n"));
        QVERIFY(channel(2).contains(s + "occ_output_state = TRUE;\n") && channel(2).contains(s + "occ_idle_state = TRUE;\n")
                && channel(2).contains(s + "oc_idle_state = TRUE;\n"));
        QVERIFY(text.indexOf("configure the CH2 pin") < text.indexOf("configure the CH1 pin"));
        // The design switches the break on, but TMR9 of this family has no break to configure, so
        // no dead-time structure may appear.
        QVERIFY(!text.contains("tmr_brkdt_struct"));
    }

    // TMR1 of the C68x and E033 has the fifth channel and the break input filter, that of the
    // C610 the filter; TMR8 of the C68x neither.
    void advancedTimerFifthChannelAndBreakFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("fifth");
        QTest::addColumn<bool>("filter");
        // CHIP_C683 stands for the C68x family in these tests. Its TMR1 and TMR8 share an entry,
        // which has to cope with a TMR8 section that has fewer parts.
        QTest::newRow("C68x TMR1") << int(CHIP_C683) << "TMR1" << true << true;
        QTest::newRow("C68x TMR8") << int(CHIP_C683) << "TMR8" << false << false;
        QTest::newRow("E033 TMR1") << int(CHIP_E033) << "TMR1" << true << true;
        QTest::newRow("C610 TMR1") << int(CHIP_C610) << "TMR1" << false << true;
    }
    void advancedTimerFifthChannelAndBreakFilter()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(bool, fifth);
        QFETCH(bool, filter);
        TimerRun run;
        QString text = functionOf(kind, instance);
        auto tmr = run.Emitter(kind, instance, outputsAndHall());
        // The C68x kinds have an entry for both advanced timers; the other two kinds fill TMR1
        // through its own entry.
        QVERIFY(kind == CHIP_C683 ? tmr->EmitTmr1Tmr8Function(text) : tmr->EmitTmr1Function(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        const QString t = instance;
        // The design turns on the immediate output and the switch for six channels, so a missing
        // channel 5 line comes from the timer and not from the values. The filter check works the
        // same way, with 2 from BreakInputFilter.
        QCOMPARE(text.contains("  tmr_output_channel_immediately_set(" + t + ", TMR_SELECT_CHANNEL_5, TRUE);\n"), fifth);
        QCOMPARE(text.contains("  tmr_output_channel_switch_set(" + t + ", TMR_SELECT_CHANNEL_5, TRUE);\n"), fifth);
        QCOMPARE(text.contains("  tmr_brk_filter_value_set(" + t + ", 2);\n"), filter);
    }

    // The C68x advanced timers write one pin block per pin of the timer, in the pins' order, each
    // named by its signal.
    void c68xAdvancedTimerPinsComeOnePerPin_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::newRow("TMR1") << "TMR1";
        QTest::newRow("TMR8") << "TMR8";
    }
    void c68xAdvancedTimerPinsComeOnePerPin()
    {
        QFETCH(QString, instance);
        TimerRun run;
        // The order is neither that of the channels nor alphabetical, so the output can match it
        // just by following the pins of the design.
        run.AddSignalPin(instance + "_BRK");
        run.AddSignalPin(instance + "_CH2C");
        run.AddSignalPin(instance + "_CH1");
        QString text = functionOf(CHIP_C683, instance);
        QVERIFY(run.Emitter(CHIP_C683, instance, outputsAndHall())->EmitTmr1Tmr8Function(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        const int brk = text.indexOf("  /* configure the BRK pin */\n");
        const int ch2c = text.indexOf("  /* configure the CH2C pin */\n");
        const int ch1 = text.indexOf("  /* configure the CH1 pin */\n");
        // A missing block gives -1. Because the first position has to be at least 0 and the next
        // two larger, the one chain proves that the three blocks exist and are in order.
        QVERIFY2(brk >= 0 && brk < ch2c && ch2c < ch1, qPrintable(text));
        // Three pins, three init calls: no block is written twice and no unused signal leaves one.
        QCOMPARE(text.count("gpio_init(GPIO"), 3);
    }

    // The C68x advanced timers close up the blank lines their dropped blocks leave: with every
    // declaration gone the user regions 0 and 1 stand one blank line apart.
    void c68xAdvancedTimersCollapseBlankLines_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("outputs");
        QTest::newRow("TMR1 all off") << "TMR1" << false;
        QTest::newRow("TMR8 all off") << "TMR8" << false;
        QTest::newRow("TMR1 outputs and hall") << "TMR1" << true;
    }
    void c68xAdvancedTimersCollapseBlankLines()
    {
        QFETCH(QString, instance);
        QFETCH(bool, outputs);
        TimerRun run;
        QString text = functionOf(CHIP_C683, instance);
        QVERIFY(run.Emitter(CHIP_C683, instance, outputs ? outputsAndHall() : baseValues())->EmitTmr1Tmr8Function(text));
        // Finds two blank lines in a row, also when they hold blanks. It is stricter than looking
        // for three line ends, which would miss lines made of blanks.
        QVERIFY2(!text.contains(QRegExp("\n *\n *\n")), qPrintable(text));
        const QString t = instance.toLower();
        // The region check is for the rows without outputs. With outputs on, the declarations
        // stand between the two user regions.
        if (!outputs)
            QVERIFY2(text.contains("  /* add user code end " + t + "_init 0 */\n\n  /* add user code begin " + t + "_init 1 */"),
                     qPrintable(text));
    }

    void valuesArePastedAsTheyStand()
    {
        // Back-references and pattern characters in a value are text, and no value fails a step.
        const QString odd = "\\1 $0 (x|y)*";
        TimerRun run;
        QString text = functionOf(CHIP_C512, "TMR6");
        QVERIFY(run.Emitter(CHIP_C512, "TMR6", {{"Period", odd}, {"Primary_TMR_output", ""}})->EmitTmr6Tmr7(text));
        // The odd text arrives unchanged as the first value. DividerValue isn't given, and its
        // place stays empty while the entry still succeeds, unlike TMR1 of D240, which refuses
        // empty values.
        QVERIFY(text.contains("  tmr_base_init(TMR6, " + odd + ", );\n"));
        QVERIFY(text.contains("  tmr_primary_mode_select(TMR6, );\n"));
    }

    void valuesLandWhereTheyBelong()
    {
        // One generated TMR1 of C512 with outputs, hall and break, read as a whole.
        TimerRun run;
        // Two of the possible requests are added, so the block for dma ch1 has to go while those
        // for ch3 and hall stay.
        run.d.AddRequest("TMR1_CH3", "DMA1_Channel1");
        run.d.AddRequest("TMR1_HALL", "DMA1_Channel2");
        QString text = functionOf(CHIP_C512, "TMR1");
        QVERIFY(run.Emitter(CHIP_C512, "TMR1", outputsAndHall())->EmitTmr1Function(text));
        // The lines come from separate steps: break, outputs, hall mode, external trigger, DMA and
        // counter start. The two DMA blocks stand in one string, so their order and the missing
        // gap between them are checked too.
        for (const char *line : {
                 "  tmr_brkdt_struct.deadtime = 100;\n",
                 "  tmr_brkdt_struct.wp_level = TMR_WP_LEVEL_1;\n",
                 "  tmr_brk_filter_value_set(TMR1, 2);\n",
                 "  tmr_output_channel_immediately_set(TMR1, TMR_SELECT_CHANNEL_5, TRUE);\n",
                 "  tmr_output_enable(TMR1, TRUE);\n",
                 "  tmr_input_struct.input_polarity_select  = TMR_INPUT_FALLING_EDGE;\n",
                 "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_2, 20);\n",
                 "  tmr_primary_mode_select(TMR1, TMR_PRIMARY_SEL_RESET);\n",
                 "  tmr_external_clock_config(TMR1, TMR_ES_FREQUENCY_DIV_4, TMR_ES_POLARITY_INVERTED, 5);\n",
                 "  tmr_sub_mode_select(TMR1, TMR_SUB_RESET_MODE);\n",
                 "  /* configure dma ch3 */\n  tmr_dma_request_enable(TMR1, TMR_C3_DMA_REQUEST, TRUE);\n"
                 "  /* configure dma hall */\n  tmr_dma_request_enable(TMR1, TMR_HALL_DMA_REQUEST, TRUE);\n",
                 "  tmr_counter_enable(TMR1, TRUE);\n"})
            QVERIFY2(text.contains(QString(line)), line);
        // The primary-mode call of the hall block carries the page's value too.
        QVERIFY(!text.contains("TMR_PRIMARY_SEL_C2ORAW"));
        // The two declarations follow each other directly, with the column alignment of the
        // template kept, so the ones dropped around them left no blank line between them.
        QVERIFY(text.contains("  tmr_input_config_type  tmr_input_struct;\n  tmr_output_config_type tmr_output_struct;\n"));
        // CH1 has no DMA request in the design, and the capture structure belongs to PWM input,
        // which hall mode excludes.
        QVERIFY(!text.contains("TMR_C1_DMA_REQUEST") && !text.contains("tmr_ic_init_struct"));
    }
};

FORGE_TEST_CLASS(TestTmrEmitter)
#include "tst_TmrEmitter.moc"
