// The op-amp family's analog front end and CAN1 on the shipped VN48D240_244 sections: the
// operational amplifiers, the comparators and the DAC in the family's forms, CAN1 with the data
// phase on the D244 and without it on the D240.

#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "ShippedDesign.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_CANFD.h"
#include "codegen/GenerateCode_CMP.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/GenerateCode_OP.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

using Values = QMap<QString, QString>;

namespace {

// Reads the D244 configuration source, also for the tests that run a D240 emitter. The text comes
// back by value, so an emitter can rewrite it in place without touching what another test reads.
QString Source()
{
    return ShippedTemplates::Read(CHIP_D244, "_fb_config.c");
}

// Cuts out one tagged section of the unfilled source. Tests that demand no "[#" at all after
// filling need this, because the whole file still carries the tags of the sections no emitter has
// handled.
QString SourceSection(const QString &tag)
{
    return ShippedTemplates::Section(Source(), tag);
}

// An analog pin of the design on pad PA<number>.
void AnalogPin(Design &design, int number, const QString &signal)
{
    // The pad name and the table number come from the same argument, so the expected pin mask
    // follows directly: number 2 gives PA2, and the tests look for GPIO_PINS_2.
    const QString pad = QString("PA%1").arg(number);
    design.AddTablePin(pad, "GPIOA", number);
    design.AddPin(pad, signal, "MuxAnalog", GpioParams("GPIO_MODE_ANALOG"));
}

// Base page for the amplifier tests. Both trimming values, 5 and 11, are present although
// self-calibration is on, so switching one flag is enough to reach the fixed form. The channel
// switching keys are missing on purpose: a row that turns the TMR1 switching on has to supply
// them.
Values OpValues()
{
    return {{"OP_Mode", "OP_PGA_MODE"},
            {"Output_select", "OP_INTERNAL_OUTPUT_ENABLE"},
            {"Power_mode", "TRUE"},
            {"INP_channel_select", "OP_NON_INVERTING_INPUT_VP2"},
            {"INM_channel_select", "OP_INVERTING_INPUT_PGA"},
            {"PGA_gain", "OP_PGA_GAIN_8"},
            {"User_trimming", "TRUE"},
            {"Self_Calibration", "TRUE"},
            {"PMOS_offset_trimming_value", "5"},
            {"NMOS_offset_trimming_value", "11"},
            {"TMR1_Switching_Signal", "FALSE"}};
}

// Base page for the comparator tests. The glitch filter is off and its pulse counts are left out,
// so a test that enables the filter must add HighPulseCount and LowPulseCount as well.
Values CmpValues()
{
    return {{"NonInvertingInput", "CMP_NON_INVERTING_INP3"},
            {"InvertingInput", "CMP_INVERTING_INM7"},
            {"OutputPol", "CMP_POL_INVERTING"},
            {"Mode", "CMP_SPEED_SLOW"},
            {"Hysteresis", "CMP_HYSTERESIS_HIGH"},
            {"BlankSource", "CMP_BLANKING_TMR1_CH4"},
            {"GlitchFilter", "DISABLE"},
            {"WriteProtect", "DISABLE"},
            {"Interrupt", "ENABLE"},
            {"TriggerPolarity", "EXINT_TRIGGER_RISING_EDGE"}};
}

// Both outputs are enabled but differ in reference, trigger and pin routing. A value written to
// the wrong output therefore shows up as a mismatch.
Values DacValues()
{
    return {{"Enable_OUT1", "TRUE"},
            {"OUT1_reference_voltage", "DAC_VREF"},
            {"Trigger_Source_OUT1", "DAC_TMR6_TRGOUT_EVENT"},
            {"OUT1_output_GPIO", "TRUE"},
            {"Enable_OUT2", "TRUE"},
            {"OUT2_reference_voltage", "DAC_VDDA"},
            {"Trigger_Source_OUT2", "NONE"},
            {"OUT2_output_GPIO", "FALSE"}};
}

// Base page for the CAN tests, with several deliberate cases: Data_BTS1 is empty, slot 2 is
// disabled, slot 4 is counted by Filter_Num but has no keys, and slot 3 carries identifiers that
// must not reach the output because its Filter_3_Mask_identifier_type is TRUE.
Values CanValues()
{
    return {{"Instance", "CAN1"},
            {"ISO_Protocol_mode", "FALSE"},
            {"Retransmission_limit_value", "CAN_RE_TRANS_TIMES_3"},
            {"Re_arbitration_limit_value", "CAN_RE_ARBI_TIMES_3"},
            {"CAN_Mode", "CAN_MODE_COMMUNICATE"},
            {"STB_operation_mode", "CAN_STB_TRANSMIT_BY_PRIORITY"},
            {"RXbuf_warning", "2"},
            {"RXbuf_overflow", "CAN_RXBUF_OVERFLOW_BE_LOSE"},
            {"Error_warning", "88"},
            {"Restricted_operation", "FALSE"},
            {"RXbuf_StoresAllFrames", "FALSE"},
            {"BaudRate_Division", "3"},
            {"Nominal_BTS1", "20"},
            {"Nominal_BTS2", "9"},
            {"Nominal_RSAW", "9"},
            {"Data_BTS1", ""},
            {"Data_BTS2", "4"},
            {"Data_RSAW", "4"},
            {"Data_Sec_Offset", "5"},
            {"Time_stamping", "FALSE"},
            {"TTCAN_Enable", "FALSE"},
            {"Transceiver_standby_mode", "FALSE"},
            {"Filter_Num", "4"},
            {"Filter_1_Enable", "TRUE"},
            {"Filter_1_Mask_identifier_type", "FALSE"},
            {"Filter_1_Code_identifier_type", "CAN_ID_EXTENDED"},
            {"Filter_1_Mask_identifier", "0x1FFFFFFF"},
            {"Filter_1_Code_identifier", "0x123"},
            {"Filter_1_Code_format_type", "CAN_FORMAT_FD"},
            {"Filter_2_Enable", "FALSE"},
            {"Filter_3_Enable", "TRUE"},
            {"Filter_3_Mask_identifier_type", "TRUE"},
            {"Filter_3_Code_identifier_type", "CAN_ID_EXTENDED"},
            {"Filter_3_Mask_identifier", "0x1"},
            {"Filter_3_Code_identifier", "0x2"}};
}

// The body of the text between the first line holding from and the next line holding to.
QString Between(const QString &text, const QString &from, const QString &to)
{
    // The result starts with the from text itself and stops just before to, which is searched from
    // start onwards.
    const int start = text.indexOf(from);
    // A missing from gives an empty string. A missing to makes the length negative, and mid then
    // returns everything up to the end. With "\n}\n" as the end mark, indented inner braces are
    // skipped and only a closing brace in the first column ends the function body.
    return start < 0 ? QString() : text.mid(start, text.indexOf(to, start) - start);
}

} // namespace

// Each test builds a page of parameters, hands it to an emitter through MakeEmitter and compares
// the text the emitter has rewritten in place. Qt Test runs every private slot, and a slot ending
// in _data supplies the rows for the slot of the same name, so the two must be renamed together.
// Checks are by exact text, including indentation and line ends, so a change of layout in the
// templates shows up here too.
class TestD240AnalogEmitters : public QObject
{
    Q_OBJECT

private slots:
    // ---- operational amplifiers ----------------------------------------------------------------------------

    // Exactly one calibration form remains under user trimming, none under factory trimming; only the
    // search makes the instance ask for the system delay routine.
    void opCalibration_data()
    {
        // The two flags are the page input; search and fixed are the expected forms. At most one
        // of them is true in a row, and the last two rows expect neither.
        QTest::addColumn<QString>("userTrimming");
        QTest::addColumn<QString>("selfCalibration");
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("self-calibration") << "TRUE" << "TRUE" << true << false;
        QTest::newRow("fixed trimming") << "TRUE" << "FALSE" << false << true;
        // Self-calibration is still TRUE here, which shows that the flag has no effect once user
        // trimming is off.
        QTest::newRow("factory trimming") << "FALSE" << "TRUE" << false << false;
        // AUTO is neither TRUE nor FALSE, so it selects no form, and the switch to user trimming
        // disappears with both of them.
        QTest::newRow("neither calibration value") << "TRUE" << "AUTO" << false << false;
    }
    void opCalibration()
    {
        QFETCH(QString, userTrimming);
        QFETCH(QString, selfCalibration);
        QFETCH(bool, search);
        QFETCH(bool, fixed);
        Values v = OpValues();
        v["User_trimming"] = userTrimming;
        v["Self_Calibration"] = selfCalibration;
        auto op = MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP1", v);
        // The emitter gets this text by reference and replaces the section's tags in it, so every
        // check below reads the same variable.
        QString text = SourceSection("op1 function");
        QVERIFY(op->EmitOpFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // The index variable belongs to the search alone. Left behind in another form it would be
        // an unused local.
        QCOMPARE(text.contains("  uint8_t index = 0;\n"), search);
        QCOMPARE(text.contains("op_calout_status_get(OP1)") && text.contains("fb_delay_ms(1);"), search);
        // The calls are matched by their exact spelling: the value call is written "triming", the
        // mode call further down "trimming". The values 5 and 11 come from OpValues, and their
        // order shows that PMOS and NMOS are not swapped.
        QCOMPARE(text.contains("  op_set_triming_value(OP1, OP_TRIMMING_PMOS, 5);\n"
                               "  op_set_triming_value(OP1, OP_TRIMMING_NMOS, 11);\n"),
                 fixed);
        // The gain line does not trip this check: it ends in "OP_PGA_GAIN_8);", where an
        // underscore and not a comma with a blank stands before the 8.
        QVERIFY(!text.contains(", 8);"));
        QCOMPARE(text.contains("op_set_trimming_mode(OP1, OP_TRIMMING_USER);"), search || fixed);
        // The return value reports the need for the delay routine, so it has to agree with the
        // fb_delay_ms call found in the text above.
        QCOMPARE(op->EmitOpCalibration(), search);
        // These settings do not depend on the trimming, so they must be there in all four rows.
        // The literals are turned into QString one by one, hence the loop variable by value.
        for (const QString line : {"  op_set_functional_mode(OP1, OP_PGA_MODE);\n", "  op_set_gain(OP1, OP_PGA_GAIN_8);\n",
                                   "  op_internal_output_select(OP1, OP_INTERNAL_OUTPUT_ENABLE);\n",
                                   "  op_set_highspeed_mode_enable(OP1, TRUE);\n",
                                   "  op_set_input_non_inverting(OP1, OP_NON_INVERTING_INPUT_VP2);\n",
                                   "  op_set_input_inverting(OP1, OP_INVERTING_INPUT_PGA);\n"})
            QVERIFY2(text.contains(line), qPrintable(line));
        // OpValues has the TMR1 switching off, so the line that turns the input multiplexing on
        // must be gone.
        QVERIFY(!text.contains("op_input_mux_enable"));
    }

    // The optional lines follow their parameters: blanks remove a line, a value keeps its blanks,
    // and the TMR1 switching keeps only the inputs it names.
    void opOptionalLines_data()
    {
        // The changes are laid over OpValues, so a row can overwrite or add a key but not remove
        // one. An empty value stands for a setting the page leaves blank.
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Three blanks and an empty string count alike as no value. The non-inverting input still
        // has its value and proves that only the blank settings lose their line.
        QTest::newRow("gain of blanks") << Values{{"PGA_gain", "   "}, {"INM_channel_select", ""}}
                                        << QStringList{"op_set_input_non_inverting("}
                                        << QStringList{"op_set_gain", "op_set_input_inverting("};
        // Blanks only decide whether the line stays; the value itself is not trimmed. "
        // OP_PGA_GAIN_4 " therefore gives two blanks after the comma and one before the bracket.
        QTest::newRow("gain with blanks around it") << Values{{"PGA_gain", " OP_PGA_GAIN_4 "}}
                                                    << QStringList{"  op_set_gain(OP1,  OP_PGA_GAIN_4 );\n"}
                                                    << QStringList{"OP_PGA_GAIN_8"};
        // An empty channel drops its own switch line only. The enabling line depends on the
        // switching signal and stays.
        QTest::newRow("switching the inverting input only")
            << Values{{"TMR1_Switching_Signal", "TRUE"}, {"INP_channel_switching", ""},
                      {"INM_channel_switching", "OP_INVERTING_INPUT_VM1"}}
            << QStringList{"  op_input_inverting_switch(OP1, OP_INVERTING_INPUT_VM1);\n", "  op_input_mux_enable(OP1, TRUE);\n"}
            << QStringList{"op_input_non_inverting_switch"};
        QTest::newRow("switching both inputs")
            << Values{{"TMR1_Switching_Signal", "TRUE"}, {"INP_channel_switching", "OP_NON_INVERTING_INPUT_VP3"},
                      {"INM_channel_switching", "OP_INVERTING_INPUT_VM0"}}
            << QStringList{"  op_input_non_inverting_switch(OP1, OP_NON_INVERTING_INPUT_VP3);\n",
                           "  op_input_inverting_switch(OP1, OP_INVERTING_INPUT_VM0);\n", "  op_input_mux_enable(OP1, TRUE);\n"}
            << QStringList();
    }
    void opOptionalLines()
    {
        QFETCH(Values, changes);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Values v = OpValues();
        // Overwrites the base values key by key; keys a row does not name keep their value from
        // OpValues.
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
            v[it.key()] = it.value();
        auto op = MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP1", v);
        QString text = SourceSection("op1 function");
        QVERIFY(op->EmitOpFunction(text));
        QVERIFY(!text.contains("[#"));
        for (const QString &line : present)
            QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
        for (const QString &line : absent)
            QVERIFY2(!text.contains(line), qPrintable(line));
    }

    // The instances: their own pins, a disabled one gone from every file, another name left alone.
    void opInstances()
    {
        // Only INM1 and OUT of OP3 are placed. The other inputs and all pins of OP1 stay
        // unassigned, which is what the pin checks below rely on.
        Design d;
        AnalogPin(d, 2, "OP3_INM1");
        AnalogPin(d, 3, "OP3_OUT");
        const QString source = Source();
        // The untouched source is kept beside the working copy, because filling a section removes
        // the tags that the later section checks look for.
        QString text = source;
        QVERIFY(MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP3", OpValues(), &d)->EmitOpFunction(text));
        // The whole file is being filled, so the body of one function is cut out first; otherwise
        // a pin block of another instance could satisfy or spoil a check.
        const QString op3 = Between(text, "void fb_op3_init(void)", "\n}\n");
        QVERIFY(op3.contains("  gpio_init_type gpio_init_struct;\n") && op3.contains("gpio_default_para_init("));
        // PA2 was given to OP3_INM1, so the INM1 block must carry GPIO_PINS_2.
        QVERIFY(op3.contains("/* configure the INM1 pin */\n  gpio_init_struct.gpio_pins = GPIO_PINS_2;\n"));
        QVERIFY(op3.contains("configure the OUT pin") && !op3.contains("configure the INP0 pin"));

        // No pin of OP1: no GPIO structure, no pin block, the settings still written.
        QVERIFY(MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP1", OpValues(), &d)->EmitOpFunction(text));
        const QString op1 = Between(text, "void fb_op1_init(void)", "\n}\n");
        // The op_enable check also proves that the function was found at all: Between returns an
        // empty string for a missing one, and the gpio_ check alone would hold for that too.
        QVERIFY(!op1.contains("gpio_") && op1.contains("op_enable(OP1, TRUE);"));

        // OP4 has no INP1 block to fill; an instance the family lacks changes nothing.
        QVERIFY(!ShippedTemplates::Section(source, "op4 function").contains("[#inp1 pin]"));
        QVERIFY(ShippedTemplates::Section(source, "op3 function").contains("[#inm1 pin]"));
        const QString before = text;
        // For an instance outside the family both calls report success and leave the text exactly
        // as it was. True therefore means that nothing failed, not that something was written.
        auto other = MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP5", OpValues());
        QVERIFY(other->EmitOpFunction(text) && other->EmitOpFunctionBlock(text));
        QCOMPARE(text, before);

        // The last argument makes the instance disabled. Its values still ask for
        // self-calibration, yet EmitOpCalibration must say no, since a removed function needs no
        // delay routine.
        auto off = MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP2", OpValues(), nullptr, false);
        QVERIFY(!off->EmitOpCalibration());
        QVERIFY(off->EmitOpFunction(text));
        // The op4 tag is still there because no emitter has run for OP4. It shows that removing
        // OP2 takes out one section and not what follows it.
        QVERIFY(!text.contains("fb_op2_init") && text.contains("[#op4 function]"));
        QString header = ShippedTemplates::Read(CHIP_D244, "_fb_config.h");
        // Checked before the removal, so that the missing declaration afterwards is really the
        // work of EmitOpFunctionBlock.
        QVERIFY(header.contains("void fb_op2_init(void);"));
        QVERIFY(off->EmitOpFunctionBlock(header));
        QVERIFY(!header.contains("fb_op2_init") && header.contains("void fb_op1_init(void);"));
        // An empty text is a failure for both calls, even for a disabled instance that would only
        // remove something.
        QString empty;
        QVERIFY(!off->EmitOpFunction(empty) && !off->EmitOpFunctionBlock(empty));
    }

    // ---- comparators -----------------------------------------------------------------------------------------

    void cmpSettings_data()
    {
        // As with the amplifier rows, changes are laid over CmpValues, while present and absent
        // list parts of the expected text.
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("glitch filter and blanking")
            << Values{{"GlitchFilter", "ENABLE"}, {"HighPulseCount", "3"}, {"LowPulseCount", "5"}}
            << QStringList{"  cmp_filter_config(CMP1_SELECTION, 3, 5, TRUE);\n",
                           "  cmp_blanking_config(CMP1_SELECTION, CMP_BLANKING_TMR1_CH4);\n",
                           "  exint_init_type exint_init_struct;\n",
                           "  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;\n",
                           "  exint_init_struct.line_select = EXINT_LINE_21;\n"}
            << QStringList{"cmp_write_protect_enable", "cmp_output"};
        // CMP_BLANKING_NONE is a real value and not a blank one, yet it removes the blanking line.
        // The filter line is missing because CmpValues has the glitch filter off.
        QTest::newRow("no blanking, write protected")
            << Values{{"BlankSource", "CMP_BLANKING_NONE"}, {"WriteProtect", "ENABLE"}}
            << QStringList{"  cmp_write_protect_enable(CMP1_SELECTION);\n"}
            << QStringList{"cmp_blanking_config", "cmp_filter_config"};
        // The empty line directly after the comparator structure shows that the EXINT declaration
        // went together with its line end and left no gap.
        QTest::newRow("no interrupt") << Values{{"Interrupt", "DISABLE"}}
                                      << QStringList{"  cmp_init_type cmp_init_struct;\n\n"}
                                      << QStringList{"exint"};
    }
    void cmpSettings()
    {
        QFETCH(Values, changes);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Values v = CmpValues();
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
            v[it.key()] = it.value();
        // The emitter runs for the D240 while the section is read under the D244 kind. This covers
        // the second chip with the same template text.
        auto cmp = MakeEmitter<GenerateCode_CMP>(CHIP_D240, "CMP1", v);
        QString text = SourceSection("cmp1 function");
        QVERIFY(cmp->EmitCmpFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // None of the rows changes these five settings, so they must be written whatever the
        // optional lines do.
        for (const QString line : {"  cmp_init_struct.cmp_non_inverting = CMP_NON_INVERTING_INP3;\n",
                                   "  cmp_init_struct.cmp_inverting = CMP_INVERTING_INM7;\n",
                                   "  cmp_init_struct.cmp_polarity = CMP_POL_INVERTING;\n",
                                   "  cmp_init_struct.cmp_speed = CMP_SPEED_SLOW;\n",
                                   "  cmp_init_struct.cmp_hysteresis = CMP_HYSTERESIS_HIGH;\n"})
            QVERIFY2(text.contains(line), qPrintable(line));
        for (const QString &line : present)
            QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
        for (const QString &line : absent)
            QVERIFY2(!text.contains(line), qPrintable(line));
    }

    // CMP2's own pins (no INM0) with the shipped descriptions' one input of each side; a disabled
    // comparator gone from the source and the header; another instance left alone with success.
    void cmpInstances()
    {
        // The signals are named CMP2_INP and CMP2_INM, without a channel number. The checks below
        // expect them in the INP0 and INM4 blocks.
        Design d;
        AnalogPin(d, 3, "CMP2_INP");
        AnalogPin(d, 5, "CMP2_INM");
        QString text = Source();
        QVERIFY(!ShippedTemplates::Section(text, "cmp2 function").contains("[#inm0 pin]"));
        QVERIFY(MakeEmitter<GenerateCode_CMP>(CHIP_D244, "CMP2", CmpValues(), &d)->EmitCmpFunction(text));
        const QString cmp2 = Between(text, "void fb_cmp2_init(void)", "\n}\n");
        // PA3 carries the INP signal and PA5 the INM signal, so the masks 3 and 5 also show that
        // the two sides are not exchanged.
        QVERIFY(cmp2.contains("/* configure the INP0 pin */\n  gpio_init_struct.gpio_pins = GPIO_PINS_3;\n"));
        QVERIFY(cmp2.contains("/* configure the INM4 pin */\n  gpio_init_struct.gpio_pins = GPIO_PINS_5;\n"));
        // CMP2 has its own EXINT line, 22, where CMP1 uses 21. Input blocks without a pin in the
        // design are dropped.
        QVERIFY(!cmp2.contains("INP1 pin") && !cmp2.contains("OUT pin") && cmp2.contains("EXINT_LINE_22"));
        // Without pins of its own CMP1 keeps no GPIO structure.
        QVERIFY(MakeEmitter<GenerateCode_CMP>(CHIP_D244, "CMP1", CmpValues(), &d)->EmitCmpFunction(text));
        QVERIFY(!Between(text, "void fb_cmp1_init(void)", "\n}\n").contains("gpio_"));

        // Taken after both comparators have been filled, so the comparison shows that CMP3 changes
        // neither their code nor the rest of the file.
        const QString before = text;
        auto other = MakeEmitter<GenerateCode_CMP>(CHIP_D244, "CMP3", CmpValues());
        QVERIFY(other->EmitCmpFunction(text) && other->EmitCmpFunctionBlock(text));
        QCOMPARE(text, before);
        // A fresh source is needed here: both comparator sections were filled above, and the cmp2
        // tag checked below would no longer exist in that text.
        text = Source();
        auto off = MakeEmitter<GenerateCode_CMP>(CHIP_D244, "CMP1", CmpValues(), nullptr, false);
        QVERIFY(off->EmitCmpFunction(text));
        QVERIFY(!text.contains("fb_cmp1_init") && text.contains("[#cmp2 function]"));
        // In main.c the same call removes the line that calls the init function, and the call for
        // CMP2 has to survive.
        QString main = ShippedTemplates::Read(CHIP_D244, "main.c");
        QVERIFY(off->EmitCmpFunctionBlock(main));
        QVERIFY(!main.contains("fb_cmp1_init") && main.contains("fb_cmp2_init();"));
    }

    // ---- DAC ---------------------------------------------------------------------------------------------

    void dacOutputs()
    {
        // A design with a pin for OUT2 only, one DMA request shared by both outputs and an enabled
        // interrupt. Each of them steers a different part of the section.
        Design d;
        AnalogPin(d, 5, "DAC_OUT2");
        ShippedDesigns::Design::SetUpRequest(d.AddRequest("DAC1_DAC2", "DMA1_Channel3"), "DMA1_Channel3");
        d.AddInterrupt("TMR6_DAC_GLOBAL_IRQn", "TMR6_DAC_GLOBAL_IRQHandler", true);
        QString text = SourceSection("dac function");
        QVERIFY(MakeEmitter<GenerateCode_DAC>(CHIP_D244, "DAC", DacValues(), &d)->EmitDacFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        // Most calls appear once for each output and differ only in DAC1_SELECT or DAC2_SELECT, so
        // the two blocks are cut apart before they are checked.
        const QString out1 = Between(text, "configure the dac output 1", "dac_init out1");
        const QString out2 = Between(text, "configure the dac output 2", "dac_init out2");
        for (const QString line : {"  dac_reference_voltage_select(DAC1_SELECT, DAC_VREF);\n",
                                   "  dac_trigger_enable(DAC1_SELECT, TRUE);\n",
                                   "  dac_trigger_select(DAC1_SELECT, DAC_TMR6_TRGOUT_EVENT);\n",
                                   "  dac_output_enable(DAC1_SELECT, TRUE);\n", "  dac_dma_enable(DAC1_SELECT, TRUE);\n"})
            QVERIFY2(out1.contains(line), qPrintable(line + "\n" + out1));
        // No trigger: its enable line alone; the request of both outputs serves OUT1's DMA only.
        QVERIFY(out2.contains("  dac_trigger_enable(DAC2_SELECT, FALSE);\n") && !out2.contains("DAC2_SELECT, TRUE);\n  dac_trigger"));
        QVERIFY(out2.contains("  dac_reference_voltage_select(DAC2_SELECT, DAC_VDDA);\n"));
        QVERIFY(out2.contains("  dac_output_enable(DAC2_SELECT, FALSE);\n"));
        QVERIFY(!out2.contains("dac_trigger_select") && !out2.contains("dac_dma_enable"));
        // With the interrupt enabled in the design both blocks carry the dac_udr_enable line, but
        // written as a comment, so the generated code does not make the call.
        for (const QString &out : {out1, out2})
            QVERIFY(out.contains("//dac_udr_enable("));
        // The pin blocks follow the pins of the design and not the page: OUT1_output_GPIO is TRUE,
        // but no pad carries DAC_OUT1, so there is no OUT1 block.
        QVERIFY(text.contains("configure the OUT2 pin") && !text.contains("configure the OUT1 pin"));
        QVERIFY(text.contains("  gpio_init_type gpio_init_struct;\n"));

        // OUT1 alone: OUT2's block gone, its pin block still by the pin; no pin and no interrupt.
        Values one = DacValues();
        one["Enable_OUT2"] = "FALSE";
        text = SourceSection("dac function");
        QVERIFY(MakeEmitter<GenerateCode_DAC>(CHIP_D244, "DAC", one, &d)->EmitDacFunction(text));
        QVERIFY(!text.contains("DAC2_SELECT") && text.contains("configure the OUT2 pin"));
        // A design without pins, requests or interrupts. It takes away all GPIO code and even the
        // commented dac_udr_enable line, while the output itself is still enabled.
        Design bare;
        text = SourceSection("dac function");
        QVERIFY(MakeEmitter<GenerateCode_DAC>(CHIP_D244, "DAC", one, &bare)->EmitDacFunction(text));
        QVERIFY(!text.contains("gpio_") && !text.contains("dac_udr_enable") && text.contains("dac_enable(DAC1_SELECT, TRUE);"));
        // A page without the reference and route settings keeps the template's arguments.
        text = SourceSection("dac function");
        // Here the keys are missing altogether. DacValues would have given DAC_VREF for OUT1, so
        // the DAC_VDDA found below can only be the template's own argument.
        QVERIFY(MakeEmitter<GenerateCode_DAC>(CHIP_D244, "DAC", {{"Enable_OUT1", "TRUE"}, {"Trigger_Source_OUT1", "NONE"}},
                                              &bare)->EmitDacFunction(text));
        QVERIFY(text.contains("  dac_reference_voltage_select(DAC1_SELECT, DAC_VDDA);\n"));
        QVERIFY(text.contains("  dac_output_enable(DAC1_SELECT, TRUE);\n"));
    }

    // ---- CAN1 --------------------------------------------------------------------------------------------

    // The data phase by chip kind: the D244 keeps the template's first data segment when the page
    // leaves it empty; the D240 has no FD line and reads no data-phase parameter.
    void canDataPhase_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("D244") << int(CHIP_D244);
        QTest::newRow("D240") << int(CHIP_D240);
    }
    void canDataPhase()
    {
        QFETCH(int, kind);
        // Doubles as the expected result of the checks below that compare a data-phase text with
        // the chip kind.
        const bool fd = kind == CHIP_D244;
        Values v = CanValues();
        // On the D240 these values are unusable on purpose. If the emitter read them, it would
        // either fail or leave the word "bad" in the function, and both are checked.
        v["Data_BTS2"] = fd ? "4" : "bad data value";
        v["ISO_Protocol_mode"] = fd ? "TRUE" : "bad iso value";
        auto can = MakeEmitter<GenerateCode_CANFD>(kind, "CAN1", v);
        const ClockTreeModel model(kind);
        const ClockView clock(model);
        // The emitter is given the address of the clock view, so the view has to stay in scope
        // until the function has been written.
        can->SetPLLConfig(&clock);
        // The whole source is filled and not just the section, because the result goes through the
        // compiler at the end. The checks on the function use the part cut out below.
        QString text = Source();
        QVERIFY(can->EmitCanFunction(text));
        QVERIFY(!text.contains("d244_param"));
        const QString fn = Between(text, "void fb_can1_init(void)", "\n}\n");
        QVERIFY(!fn.contains("[#") && !fn.contains("bad "));
        // Data_BTS1 is empty, so the 6 is the template's own segment; 4, 4 and 5 come from the
        // page. On the D240 the whole group must be missing.
        QCOMPARE(fn.contains("  can_bittime_struct.fd_bts1_size = 6;\n  can_bittime_struct.fd_bts2_size = 4;\n"
                             "  can_bittime_struct.fd_rsaw_size = 4;\n  can_bittime_struct.fd_ssp_offset = 5;\n"),
                 fd);
        QCOMPARE(fn.contains("fd_"), fd);
        QCOMPARE(fn.contains("  can_fd_iso_mode_enable(CAN1, TRUE);\n"), fd);
        QCOMPARE(fn.contains("  can_filter_struct.code_para.fd_format = CAN_FORMAT_FD;\n"), fd);
        // The expected clock source is asked from the same view the emitter was given, so the
        // check holds for either chip without a fixed name.
        QVERIFY(fn.contains("crm_can_clock_select(CRM_CAN1, " + clock.GetCANClockSource("CAN1") + ");"));
        // The warning limit of 88 is written as 10, in line with 88 / 8 - 1.
        for (const QString line : {"  can_bittime_struct.bittime_div = 3;\n", "  can_bittime_struct.ac_bts1_size = 20;\n",
                                   "  can_rxbuf_overflow_mode_set(CAN1, CAN_RXBUF_OVERFLOW_BE_LOSE);\n",
                                   "  can_error_warning_set(CAN1, 10);\n"})
            QVERIFY2(fn.contains(line), qPrintable(line));
        // Compiled for the kind of the row, so a leftover FD member on the D240 or a broken line
        // is found even if no text check names it.
        const FirmwareCompile::Result compiled = FilledTemplates::CompileConfigSource(kind, text, "  fb_can1_init();\n");
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }

    // Slots 1 and 3 of four: two blocks in slot order, each ending with its can_filter_set; a mask that
    // ignores the identifier type keeps the template's identifier lines. No slot: no filter code.
    void canFilters()
    {
        auto can = MakeEmitter<GenerateCode_CANFD>(CHIP_D244, "CAN1", CanValues());
        QString text = SourceSection("can1 function");
        QVERIFY(can->EmitCanFunction(text));
        QVERIFY(text.contains("  can_filter_config_type can_filter_struct;\n"));
        // The markers carry the slot numbers of the page, which count from 1. Disabled slot 2
        // leaves a gap and the third slot is not renumbered.
        const int first = text.indexOf("/*can_filter_1_config");
        const int third = text.indexOf("/*can_filter_3_config");
        QVERIFY(first > 0 && third > first && !text.contains("can_filter_0_config") && !text.contains("can_filter_2_config"));
        // Reaches up to the marker of slot 3 and so includes the closing can_filter_set of slot 1,
        // which the endsWith check needs after trimming.
        const QString slot1 = text.mid(first, third - first);
        // Ends before can_filter_set, so the closing call of slot 3 is checked separately on the
        // full text.
        const QString slot3 = Between(text, "/*can_filter_3_config", "can_filter_set(");
        QVERIFY(slot1.contains("  can_filter_struct.code_para.id = 0x123;\n"));
        QVERIFY(slot1.trimmed().endsWith("  can_filter_set(CAN1, CAN_FILTER_NUM_1, &can_filter_struct);"));
        // The page gives slot 3 the code 0x2, the mask 0x1 and an extended identifier. None of
        // them may appear: with the mask type TRUE the template's 0x0, 0x7FF and standard type
        // stay. Slot 1 has FALSE there and takes its 0x123.
        QVERIFY(slot3.contains("  can_filter_struct.code_para.id = 0x0;\n"));
        QVERIFY(slot3.contains("  can_filter_struct.code_para.id_type = CAN_ID_STANDARD;\n"));
        QVERIFY(slot3.contains("  can_filter_struct.mask_para.id = 0x7FF;\n"));
        QVERIFY(text.contains("can_filter_set(CAN1, CAN_FILTER_NUM_3, &can_filter_struct);"));
        // One enabling call for each active slot, written together in slot order.
        QCOMPARE(text.count("can_filter_enable("), 2);
        QVERIFY(text.contains("  can_filter_enable(CAN1, CAN_FILTER_NUM_1, TRUE);\n  can_filter_enable(CAN1, CAN_FILTER_NUM_3, TRUE);\n"));

        // An empty count and 0 mean the same. The slots keep their TRUE flags in the values, so
        // the count alone has to switch off the structure, the blocks and the enabling calls.
        for (const QString filters : {"", "0"}) {
            Values none = CanValues();
            none["Filter_Num"] = filters;
            text = SourceSection("can1 function");
            QVERIFY(MakeEmitter<GenerateCode_CANFD>(CHIP_D244, "CAN1", none)->EmitCanFunction(text));
            QVERIFY(!text.contains("can_filter") && !text.contains("[#"));
        }
    }

    // The warning limit below 8 writes 0, not a wrapped number.
    void canErrorWarningLimit_data()
    {
        // The results agree with limit / 8 - 1, held at 0: 88 gives 11 - 1 = 10, while 7 gives 0
        // in whole numbers and would go below zero without the floor. An empty limit ends at 0 in
        // the same way.
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("written");
        QTest::newRow("88") << "88" << "10";
        QTest::newRow("below 8") << "7" << "0";
        QTest::newRow("empty") << "" << "0";
    }
    void canErrorWarningLimit()
    {
        QFETCH(QString, limit);
        QFETCH(QString, written);
        Values v = CanValues();
        v["Error_warning"] = limit;
        QString text = SourceSection("can1 function");
        QVERIFY(MakeEmitter<GenerateCode_CANFD>(CHIP_D240, "CAN1", v)->EmitCanFunction(text));
        QVERIFY2(text.contains("  can_error_warning_set(CAN1, " + written + ");\n"), qPrintable(text));
    }

    // The hints follow the FD controller's own four lines; the classic controller's line names
    // (which the chip description no longer gives the D240/D244) keep none.
    void canInterruptHints_data()
    {
        // The rows name the interrupts that are enabled and the flags expected for them. An empty
        // hint list means that the line is enabled and still brings no hint.
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("own receive line") << QStringList{"CAN1_RX_IRQn"} << QStringList{"CAN_RIE_INT"};
        QTest::newRow("classic receive FIFO 1 line") << QStringList{"CAN1_RX1_IRQn"} << QStringList{};
        QTest::newRow("classic status and error line") << QStringList{"CAN1_SE_IRQn"} << QStringList{};
        QTest::newRow("transmit and error lines") << QStringList{"CAN1_TX_IRQn", "CAN1_ERR_IRQn"}
                                                  << QStringList{"CAN_TPIE_INT", "CAN_EIE_INT"};
        QTest::newRow("status line") << QStringList{"CAN1_STAT_IRQn"} << QStringList{"CAN_TTIE_INT"};
    }
    void canInterruptHints()
    {
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, hints);
        Design d;
        // All seven lines exist in the design for every row and only their enabled state changes.
        // A classic line without a hint is thus a decision of the emitter and not a missing entry.
        for (const QString irq : {"CAN1_TX_IRQn", "CAN1_RX_IRQn", "CAN1_RX0_IRQn", "CAN1_RX1_IRQn", "CAN1_SE_IRQn",
                                  "CAN1_ERR_IRQn", "CAN1_STAT_IRQn"})
            d.AddInterrupt(irq, QString(irq).replace("IRQn", "IRQHandler"), enabled.contains(irq), {"CAN1"});
        QString text = SourceSection("can1 function");
        QVERIFY(MakeEmitter<GenerateCode_CANFD>(CHIP_D244, "CAN1", CanValues(), &d)->EmitCanFunction(text));
        // Comparing the two results checks both directions: an expected flag must be there, and
        // any of the other flags must not.
        for (const QString flag : {"CAN_RIE_INT", "CAN_TPIE_INT", "CAN_EIE_INT", "CAN_TTIE_INT"})
            QVERIFY2(text.contains(flag) == hints.contains(flag), qPrintable(flag));
        // The user enables the sources: every kept hint's call stays commented out.
        QCOMPARE(text.count("  //can_interrupt_enable(CAN1, "), hints.size());
        QVERIFY(!text.contains("\n  can_interrupt_enable("));
        // Holds for the classic lines too: an enabled interrupt has its handler named in the text
        // even where no hint goes with it.
        for (const QString &irq : enabled)
            QVERIFY(text.contains("--void " + QString(irq).replace("IRQn", "IRQHandler") + "(void)"));
    }

    // An instance other than CAN1 is a failure here, unlike OP5 and CMP3, whose emitters report
    // success. A disabled CAN1 succeeds and loses its function, while the op1 section keeps its
    // tag.
    void canInstanceAndPage()
    {
        QString text = Source();
        const QString before = text;
        QVERIFY(!MakeEmitter<GenerateCode_CANFD>(CHIP_D244, "CAN2", CanValues())->EmitCanFunction(text));
        auto off = MakeEmitter<GenerateCode_CANFD>(CHIP_D240, "CAN1", CanValues(), nullptr, false);
        QVERIFY(off->EmitCanFunction(text));
        QVERIFY(!text.contains("fb_can1_init") && text.contains("[#op1 function]"));
    }

    // ---- the filled sections compile -------------------------------------------------------------------

    void filledSectionsCompile()
    {
        // OP1, CMP1 and the DAC get one pin each, OP3 and CMP2 none, so functions with and without
        // the GPIO structure are compiled side by side.
        Design d;
        AnalogPin(d, 1, "OP1_INP0");
        AnalogPin(d, 4, "CMP1_INM");
        AnalogPin(d, 5, "DAC_OUT2");
        QString text = Source();
        // The two amplifiers take different ways through the section: OP1 writes fixed trimming
        // values, OP3 uses factory trimming with both inputs switched by TMR1.
        Values fixedOp = OpValues();
        fixedOp["Self_Calibration"] = "FALSE";
        Values switching = OpValues();
        switching["TMR1_Switching_Signal"] = "TRUE";
        switching["User_trimming"] = "FALSE";
        switching["INP_channel_switching"] = "OP_NON_INVERTING_INPUT_VP1";
        switching["INM_channel_switching"] = "OP_INVERTING_INPUT_VM1";
        // CMP1 gets the filter and the write protection and CMP2 the plain base values, so the
        // optional comparator lines are compiled both present and absent.
        Values filtered = CmpValues();
        filtered["GlitchFilter"] = "ENABLE";
        filtered["HighPulseCount"] = "3";
        filtered["LowPulseCount"] = "5";
        filtered["WriteProtect"] = "ENABLE";
        QVERIFY(MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP1", fixedOp, &d)->EmitOpFunction(text));
        QVERIFY(MakeEmitter<GenerateCode_OP>(CHIP_D244, "OP3", switching, &d)->EmitOpFunction(text));
        QVERIFY(MakeEmitter<GenerateCode_CMP>(CHIP_D244, "CMP1", filtered, &d)->EmitCmpFunction(text));
        QVERIFY(MakeEmitter<GenerateCode_CMP>(CHIP_D244, "CMP2", CmpValues(), &d)->EmitCmpFunction(text));
        QVERIFY(MakeEmitter<GenerateCode_DAC>(CHIP_D244, "DAC", DacValues(), &d)->EmitDacFunction(text));
        // The calls passed along name exactly the five functions filled above. An instance added
        // to this test needs its init call here as well.
        const FirmwareCompile::Result compiled = FilledTemplates::CompileConfigSource(
            CHIP_D244, text, "  fb_op1_init();\n  fb_op3_init();\n  fb_cmp1_init();\n  fb_cmp2_init();\n  fb_dac_init();\n");
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }
};

// Registers the class with the test runner. The .moc include after it is needed because a class
// with Q_OBJECT is defined in this source and not in a header.
FORGE_TEST_CLASS(TestD240AnalogEmitters)
#include "tst_D240AnalogEmitters.moc"
