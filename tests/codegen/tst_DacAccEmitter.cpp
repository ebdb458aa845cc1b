/*
 * Feeds firmware template text to the DAC, ACC and comparator emitters and checks the C source
 * they leave behind. A test takes a section of a shipped template, or a short literal, fills a
 * Design with pins, requests and interrupts, and has Run::Make build an emitter from that Design
 * and a parameter map. The emitter edits the caller's QString in place and returns a bool, so
 * tests check both the result and the text, and several keep a copy to show that a failed call
 * changed nothing. The Design has to be filled before Make, because Make hands its lists over. The
 * last test compiles whole filled templates as C.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ACC.h"
#include "codegen/GenerateCode_CMP.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

namespace {

// QMap iterates in ascending key order, so the emitter receives the parameters sorted by name with
// one entry per name, whatever order a test writes them in.
QList<RefParameter> params(const QMap<QString, QString> &values)
{
    QList<RefParameter> list;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        list << Param(it.key(), it.value());
    return list;
}

// Both outputs on: OUT1 a triangle on the TMR6 trigger, OUT2 noise on the software trigger.
QMap<QString, QString> bothOutputs()
{
    // Each output also carries an amplitude for the waveform it does not use: OUT1 makes a
    // triangle of 255 but has a noise width of 3, OUT2 makes noise of 63 but has a triangle
    // amplitude of 7. An emitter that read the wrong setting would therefore write a visibly
    // different value.
    return {{"Enable_OUT1", "TRUE"}, {"Trigger_Source_OUT1", "DAC_TMR6_TRGOUT_EVENT"},
            {"Waveform_Select_OUT1", "DAC_WAVE_GENERATE_TRIANGLE"}, {"Triangular_amplitude_select_OUT1", "DAC_AMPLITUDE_255"},
            {"Noise_bit_wid_select_OUT1", "DAC_AMPLITUDE_3"}, {"Output_Buffer_OUT1", "TRUE"},
            {"Enable_OUT2", "TRUE"}, {"Trigger_Source_OUT2", "DAC_SOFTWARE_TRIGGER"},
            {"Waveform_Select_OUT2", "DAC_WAVE_GENERATE_NOISE"}, {"Noise_bit_wid_select_OUT2", "DAC_AMPLITUDE_63"},
            {"Triangular_amplitude_select_OUT2", "DAC_AMPLITUDE_7"}, {"Output_Buffer_OUT2", "FALSE"}};
}

// Holds the project data of one test. Add pins, requests and interrupts to d first, then call
// Make.
struct Run {
    Design d;

    // Works for any emitter with a (kind, instance) constructor and these setters. Passing false
    // for enabled stands for a peripheral that is switched off, which the removal tests use. The
    // returned pointer may be used directly, as in Make(...)->Emit...(text), since the temporary
    // lives until the end of the full expression.
    template <class Emitter>
    std::unique_ptr<Emitter> Make(int kind, const QString &instance, const QMap<QString, QString> &values,
                                  bool enabled = true)
    {
        auto e = std::make_unique<Emitter>(kind, instance);
        e->SetEnabled(enabled);
        e->SetParamList(params(values));
        e->SetPinList(d.pins);
        e->SetPinInfoList(d.table);
        e->SetNVICList(d.nvic);
        e->SetDMAList(d.dma);
        return e;
    }
};

// Reads the section anew on every call, so a test can let an emitter edit its copy without
// affecting another test.
QString dacFunction(int kind = CHIP_C536E)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), "dac function");
}

// The body of one output block after a run, or empty when it was removed.
QString outputBlock(const QString &text, int out)
{
    // This comment line is what marks an output as present, so it has to match the template's
    // wording and spacing exactly.
    const QString start = QString("  /* configure the dac output %1 */\n").arg(out);
    const int at = text.indexOf(start);
    if (at < 0)
        return QString();
    // The search starts at the block's own comment, and the enable line itself is left out. That
    // is why the expected blocks below end with the output buffer call.
    const int end = text.indexOf(QString("  dac_enable(DAC%1_SELECT, TRUE);\n").arg(out), at);
    return text.mid(at, end - at);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name without that ending, which then runs once per row. Every test builds its own
// Run and text, so the tests do not depend on their order.
class TestDacAccEmitter : public QObject
{
    Q_OBJECT
private slots:
    void outputsFollowTheirSettings()
    {
        Run run;
        QString text = dacFunction();
        QVERIFY(run.Make<GenerateCode_DAC>(CHIP_C536E, "DAC", bothOutputs())->EmitDacFunction(text));
        // The whole block is compared, so a leftover noise call or a second amplitude line in OUT1
        // fails as well as a wrong value.
        QCOMPARE(outputBlock(text, 1), QString("  /* configure the dac output 1 */\n"
                                               "  dac_trigger_enable(DAC1_SELECT, TRUE);\n"
                                               "  dac_trigger_select(DAC1_SELECT, DAC_TMR6_TRGOUT_EVENT);\n"
                                               "  dac_wave_generate(DAC1_SELECT, DAC_WAVE_GENERATE_TRIANGLE);\n"
                                               "  dac_mask_amplitude_select(DAC1_SELECT, DAC_AMPLITUDE_255);\n\n"
                                               "  dac_output_buffer_enable(DAC1_SELECT, TRUE);\n"));
        QVERIFY(outputBlock(text, 2).contains("  dac_wave_generate(DAC2_SELECT, DAC_WAVE_GENERATE_NOISE);\n"
                                              "  dac_mask_amplitude_select(DAC2_SELECT, DAC_AMPLITUDE_63);\n\n"));
        // "[#" opens a template section marker, so finding none means that every section was
        // settled. The Design has no DMA request here, hence no DMA enable call for either output.
        QVERIFY(!text.contains("[#") && !text.contains("dac_dma_enable"));
    }

    void noTriggerKeepsTheTriggerOff()
    {
        QMap<QString, QString> values = bothOutputs();
        // Without a trigger, the select call goes, and so do the waveform and amplitude calls,
        // although the triangle is still set in the parameters.
        values.insert("Trigger_Source_OUT1", "NONE");
        Run run;
        QString text = dacFunction();
        QVERIFY(run.Make<GenerateCode_DAC>(CHIP_C536E, "DAC", values)->EmitDacFunction(text));
        QCOMPARE(outputBlock(text, 1), QString("  /* configure the dac output 1 */\n"
                                               "  dac_trigger_enable(DAC1_SELECT, FALSE);\n\n"
                                               "  dac_output_buffer_enable(DAC1_SELECT, TRUE);\n"));
        // OUT2 keeps its software trigger: "NONE" on one output must not reach the other.
        QVERIFY(outputBlock(text, 2).contains("dac_trigger_select(DAC2_SELECT, DAC_SOFTWARE_TRIGGER)"));
    }

    void dmaRequestsByOutput_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("out1");
        QTest::addColumn<bool>("out2");
        // The combined request turns on DMA for OUT1 alone, even though its name mentions both
        // outputs.
        QTest::newRow("dual request: OUT1 only") << "DAC1_DAC2" << true << false;
        QTest::newRow("DAC1") << "DAC1" << true << false;
        QTest::newRow("DAC2") << "DAC2" << false << true;
    }
    void dmaRequestsByOutput()
    {
        QFETCH(QString, request);
        QFETCH(bool, out1);
        QFETCH(bool, out2);
        Run run;
        // Both outputs are enabled in every row and the channel stays the same, so the request
        // name is the only thing that decides which DMA calls appear.
        run.d.AddRequest(request, "DMA1_Channel3");
        QString text = dacFunction();
        QVERIFY(run.Make<GenerateCode_DAC>(CHIP_C536E, "DAC", bothOutputs())->EmitDacFunction(text));
        // Comparing with the row's flag checks absence as well as presence: for "DAC2" the OUT1
        // call must be missing.
        QCOMPARE(text.contains("  dac_dma_enable(DAC1_SELECT, TRUE);\n"), out1);
        QCOMPARE(text.contains("  dac_dma_enable(DAC2_SELECT, TRUE);\n"), out2);
    }

    void disabledOutputKeepsItsPin()
    {
        QMap<QString, QString> values = bothOutputs();
        values.insert("Enable_OUT2", "FALSE");
        Run run;
        // The pin is entered twice, in the pin table and as the assigned DAC_OUT2 pin, because
        // Make passes the two lists separately.
        run.d.AddTablePin("PA5", "GPIOA", 5);
        run.d.AddPin("PA5", "DAC_OUT2", "Analog", GpioParams("GPIO_MODE_ANALOG"));
        QString text = dacFunction();
        QVERIFY(run.Make<GenerateCode_DAC>(CHIP_C536E, "DAC", values)->EmitDacFunction(text));
        // An empty block only shows that the opening comment is gone. The search for DAC2_SELECT
        // also rules out stray calls, such as the enable line that outputBlock leaves out.
        QVERIFY(outputBlock(text, 2).isEmpty() && !text.contains("DAC2_SELECT"));
        // The pin setup follows the pin list and not Enable_OUT2. The reverse holds for OUT1,
        // which is enabled but has no assigned pin and so gets no pin setup.
        QVERIFY(text.contains("  /* configure the OUT2 pin */\n"));
        QVERIFY(!text.contains("OUT1 pin"));
    }

    void interruptCommentOfTheOtherFamilies_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("interrupt on") << true;
        QTest::newRow("interrupt off") << false;
    }
    void interruptCommentOfTheOtherFamilies()
    {
        QFETCH(bool, enabled);
        // Their output blocks carry the TMR6/DAC interrupt comment before the enable call.
        QString text = dacFunction();
        for (const char *select : {"DAC1_SELECT", "DAC2_SELECT"}) {
            const QString enable = QString("  dac_enable(%1, TRUE);\n").arg(select);
            // Puts a marked interrupt section next to each output's enable call, so the text holds
            // two sections of the same name and both have to be settled.
            text.replace(enable, enable + "[#interrupt TMR6_DAC_GLOBAL_IRQ]\n  /* underrun interrupt */\n"
                                          "  //dac_udr_enable(" + QString(select) + ", TRUE);\n"
                                          "[/#interrupt TMR6_DAC_GLOBAL_IRQ]\n");
        }
        Run run;
        // The interrupt is listed as TMR6_DAC_GLOBAL_IRQn while the section is named
        // TMR6_DAC_GLOBAL_IRQ, so the two match without the trailing "n".
        run.d.AddInterrupt("TMR6_DAC_GLOBAL_IRQn", "TMR6_DAC_GLOBAL_IRQHandler", enabled, {"DAC", "TMR6"});
        auto dac = run.Make<GenerateCode_DAC>(CHIP_C536E, "DAC", bothOutputs());
        // The copies are taken before EmitDacConfig edits text, so the second call below starts
        // from a template whose interrupt sections are still open.
        const QString plain = text;
        QString withoutStep = plain;
        QVERIFY(dac->EmitDacConfig(text));
        // One comment per output when the interrupt is on. When it is off both are dropped, and
        // the markers are gone either way.
        QCOMPARE(text.count("//dac_udr_enable("), enabled ? 2 : 0);
        QVERIFY(!text.contains("[#"));
        // The C536E form does not look for the comment, so it stays unsettled there.
        QVERIFY(dac->EmitDacFunctionSection(withoutStep, false));
        QVERIFY(withoutStep.contains("[#interrupt TMR6_DAC_GLOBAL_IRQ]"));
    }

    void shippedOutputBlocksNoteTheSharedInterrupt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("C618, interrupt on") << int(CHIP_C618) << "TMR6_DAC_GLOBAL_IRQ" << true;
        QTest::newRow("C618, interrupt off") << int(CHIP_C618) << "TMR6_DAC_GLOBAL_IRQ" << false;
        QTest::newRow("V618, interrupt on") << int(CHIP_V618) << "TMR6_DAC_GLOBAL_IRQ" << true;
        // These lists name the shared line without "GLOBAL".
        QTest::newRow("C650, interrupt on") << int(CHIP_C650) << "TMR6_DAC_IRQ" << true;
        QTest::newRow("C650, interrupt off") << int(CHIP_C650) << "TMR6_DAC_IRQ" << false;
        QTest::newRow("C680, interrupt on") << int(CHIP_C680) << "TMR6_DAC_IRQ" << true;
    }
    void shippedOutputBlocksNoteTheSharedInterrupt()
    {
        QFETCH(int, kind);
        QFETCH(QString, line);
        QFETCH(bool, enabled);
        Run run;
        // Builds both names from the row's line: "TMR6_DAC_IRQ" gives TMR6_DAC_IRQn and
        // TMR6_DAC_IRQHandler. The handler name is looked for again in the generated comment.
        run.d.AddInterrupt(line + "n", line + "Handler", enabled, {"DAC", "TMR6"});
        QString text = dacFunction(kind);
        QVERIFY(run.Make<GenerateCode_DAC>(kind, "DAC", bothOutputs())->EmitDacFunction(text));
        QCOMPARE(text.count("  //dac_udr_enable(DAC1_SELECT, TRUE);\n"), enabled ? 1 : 0);
        QCOMPARE(text.count("  //dac_udr_enable(DAC2_SELECT, TRUE);\n"), enabled ? 1 : 0);
        // The comment names the handler the interrupt source has.
        QCOMPARE(text.count("handled in " + line + "Handler */"), enabled ? 2 : 0);
        // The user code markers of both outputs have to remain whether the interrupt is on or off.
        QVERIFY(text.contains("  /* add user code begin dac_init out1 */\n"));
        QVERIFY(text.contains("  /* add user code begin dac_init out2 */\n"));
        QVERIFY(!text.contains("[#"));
    }

    void dacLeftAloneOrRemoved()
    {
        Run run;
        QString text = ShippedTemplates::Read(CHIP_V536E, "_fb_config.c");
        QString broken = text;
        // Takes away a line the emitter has to fill in. The call must then fail and leave the text
        // as it was, rather than hand back a half-filled function.
        broken.remove("  dac_output_buffer_enable(DAC2_SELECT, FALSE);\n");
        const QString before = broken;
        QVERIFY(!run.Make<GenerateCode_DAC>(CHIP_V536E, "DAC", bothOutputs())->EmitDacFunction(broken));
        QCOMPARE(broken, before);
        QString noNoise = text;
        // OUT2 asks for noise, so a template that lacks the noise block cannot satisfy the
        // settings and the call has to fail.
        noNoise.remove(ShippedTemplates::Section(dacFunction(CHIP_V536E), "wave_noise"));
        QVERIFY(!run.Make<GenerateCode_DAC>(CHIP_V536E, "DAC", bothOutputs())->EmitDacFunction(noNoise));

        QString expected = text;
        // With the DAC disabled, exactly its section disappears and the rest of the template stays
        // identical, character for character.
        expected.remove(ShippedTemplates::Section(text, "dac function"));
        QVERIFY(run.Make<GenerateCode_DAC>(CHIP_V536E, "DAC", bothOutputs(), false)->EmitDacFunction(text));
        QCOMPARE(text, expected);
        // Relies on the call above having removed the section from text: an enabled DAC with no
        // section to fill is a failure.
        QVERIFY(!run.Make<GenerateCode_DAC>(CHIP_V536E, "DAC", bothOutputs())->EmitDacFunction(text));
    }

    void accValues()
    {
        Run run;
        run.d.AddInterrupt("ACC_IRQn", "ACC_IRQHandler", true, {"ACC"});
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C512, "_fb_config.c"), "acc function");
        // Compare_2 is given in hexadecimal (0x1F40 is 8000) to show that the value is written as
        // entered and not converted to decimal.
        auto acc = run.Make<GenerateCode_ACC>(CHIP_C512, "ACC",
                                              {{"Compare_1", "7990"}, {"Compare_2", "0x1F40"}, {"Compare_3", "8010"},
                                               {"Enable_Trim", "ACC_CAL_HICKCAL"}});
        QVERIFY(acc->EmitAccFunction(text));
        QVERIFY(text.contains("  acc_write_c1(7990);\n  acc_write_c2(0x1F40);\n  acc_write_c3(8010);\n"));
        QVERIFY(text.contains("  acc_calibration_mode_enable(ACC_CAL_HICKCAL, TRUE);\n"));
        // The handler name in this comment comes from the interrupt added to the Design above.
        QVERIFY(text.contains("   *     --void ACC_IRQHandler(void)\n   */\n"));
        QVERIFY(!text.contains("[#"));
    }

    // The C650/C652 form also writes the start-of-frame source; without the setting the template's
    // source stays rather than an empty argument.
    void accWithStartOfFrame_data()
    {
        QTest::addColumn<QString>("sof");
        QTest::addColumn<QString>("written");
        QTest::newRow("second OTG port") << "ACC_SOF_OTGFS2" << "  acc_sof_select(ACC_SOF_OTGFS2);\n";
        QTest::newRow("no setting") << "" << "  acc_sof_select(ACC_SOF_USB);\n";
    }
    void accWithStartOfFrame()
    {
        QFETCH(QString, sof);
        QFETCH(QString, written);
        Run run;
        QMap<QString, QString> values = {{"Compare_1", "7990"}, {"Compare_2", "08000"}, {"Compare_3", "0x1F4A"},
                                         {"Enable_Trim", "ACC_CAL_HICKTRIM"}};
        // An empty row value leaves the key out altogether, so the "no setting" row tests a
        // missing parameter and not one with an empty value.
        if (!sof.isEmpty())
            values.insert("SOF_Select", sof);
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C650, "_fb_config.c"), "acc function");
        QVERIFY(run.Make<GenerateCode_ACC>(CHIP_C650, "ACC", values)->EmitAccFunctionWithSof(text));
        QVERIFY2(text.contains(written), qPrintable(text));
        // Compare values as entered, leading zero and hexadecimal alike.
        QVERIFY(text.contains("  acc_write_c1(7990);\n  acc_write_c2(08000);\n  acc_write_c3(0x1F4A);\n"));
        QVERIFY(text.contains("  acc_calibration_mode_enable(ACC_CAL_HICKTRIM, TRUE);\n") && !text.contains("[#"));

        QString broken = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C650, "_fb_config.c"), "acc function");
        // The source line is required in both rows, even in the one without a setting, where the
        // template's own source would have been kept.
        broken.remove("  acc_sof_select(ACC_SOF_USB);\n");
        const QString before = broken;
        QVERIFY(!run.Make<GenerateCode_ACC>(CHIP_C650, "ACC", values)->EmitAccFunctionWithSof(broken));
        QCOMPARE(broken, before);
    }

    // OUT2 noise on the C650/C652 template keeps OUT2's channel argument and takes its width;
    // OUT1's triangle drops OUT1's noise block.
    void c650NoiseOnOut2()
    {
        Run run;
        QString text = dacFunction(CHIP_C650);
        QVERIFY(run.Make<GenerateCode_DAC>(CHIP_C650, "DAC", bothOutputs())->EmitDacFunction(text));
        QVERIFY2(outputBlock(text, 2).contains("  dac_wave_generate(DAC2_SELECT, DAC_WAVE_GENERATE_NOISE);\n"
                                               "  dac_mask_amplitude_select(DAC2_SELECT, DAC_AMPLITUDE_63);\n"),
                 qPrintable(text));
        // The count shows that only one of the two waveform blocks survived, and the next check
        // shows that it is the triangle's, with 255 and not the noise width 3.
        QCOMPARE(outputBlock(text, 1).count("dac_mask_amplitude_select"), 1);
        QVERIFY(outputBlock(text, 1).contains("dac_mask_amplitude_select(DAC1_SELECT, DAC_AMPLITUDE_255);"));
        QVERIFY(!text.contains("[#"));
    }

    void accLeftAloneOrRemoved()
    {
        Run run;
        QString text = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        QString broken = text;
        // Removes the line that Compare_3 would be written to. The one parameter passed below
        // therefore has no place to go, and the text must come back unchanged.
        broken.remove("  acc_write_c3(8020);\n");
        const QString before = broken;
        QVERIFY(!run.Make<GenerateCode_ACC>(CHIP_C536E, "ACC", {{"Compare_3", "1"}})->EmitAccFunction(broken));
        QCOMPARE(broken, before);
        QString expected = text;
        expected.remove(ShippedTemplates::Section(text, "acc function"));
        // Removing the section needs no settings, so an empty parameter map is enough when the
        // page is disabled.
        QVERIFY(run.Make<GenerateCode_ACC>(CHIP_C536E, "ACC", {}, false)->EmitAccFunction(text));
        QCOMPARE(text, expected);
        // Header and main.c keep or drop the block by the page alone.
        QString main = ShippedTemplates::Read(CHIP_C536E, "main.c");
        QVERIFY(run.Make<GenerateCode_ACC>(CHIP_C536E, "ACC", {})->EmitFunctionBlock(main));
        QVERIFY(main.contains("  /* init acc function. */\n  fb_acc_init();\n") && !main.contains("acc function]"));
    }

    void comparatorInterruptSwitch_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("expected");
        // Both sections vanish with their markers, while the blank line between x and y belongs to
        // the template and stays.
        QTest::newRow("off") << "DISABLE" << "{\n  x;\n\n  y;\n}\n";
        // Here the interrupt section also leaves a blank line behind it, before the closing brace,
        // which the struct declaration does not.
        QTest::newRow("on") << "ENABLE"
                            << "{\n  x;\n  exint_init_type exint_init_struct;\n\n  y;\n"
                               "  exint_init_struct.line_polarity = EXINT_TRIGGER_FALLING_EDGE;\n  exint_init(&exint_init_struct);\n\n}\n";
    }
    void comparatorInterruptSwitch()
    {
        QFETCH(QString, state);
        QFETCH(QString, expected);
        // The polarity line has two spaces before "=" and a rising edge. The expected text has one
        // space and a falling edge, so the whole line is rewritten and not just its value.
        QString text = "{\n  x;\n[#exint_init_struct]\n  exint_init_type exint_init_struct;\n[/#exint_init_struct]\n\n"
                       "  y;\n[#interrupt]\n  exint_init_struct.line_polarity  = EXINT_TRIGGER_RISING_EDGE;\n"
                       "  exint_init(&exint_init_struct);\n[/#interrupt]\n}\n";
        Run run;
        auto cmp = run.Make<GenerateCode_CMP>(CHIP_C574, "CMP1",
                                              {{"Interrupt", state}, {"TriggerPolarity", "EXINT_TRIGGER_FALLING_EDGE"}});
        // The declaration and its use sit in separate sections settled by separate calls. Both are
        // given the same parameter name, so that the variable is declared exactly when it is used.
        QVERIFY(cmp->EmitCmpExintInitStruct(text, "Interrupt"));
        QVERIFY(cmp->EmitCmpInterrupt(text, "Interrupt"));
        QCOMPARE(text, expected);
        QString noPolarity = "[#interrupt]\n  exint_init(&exint_init_struct);\n[/#interrupt]\n";
        const QString before = noPolarity;
        // This section has no polarity line to fill. With "ENABLE" that is a failure and the text
        // stays as it was; with "DISABLE" the section is simply dropped, so the call succeeds.
        QCOMPARE(cmp->EmitCmpInterrupt(noPolarity, "Interrupt"), state != "ENABLE");
        if (state == "ENABLE")
            QCOMPARE(noPolarity, before);
        // The text never had an exint_init_struct section, so this fails in both states.
        QVERIFY(!cmp->EmitCmpExintInitStruct(noPolarity, "Interrupt"));
    }

    // The lock is written only for exactly "ENABLE"; the lines after the section stay in place.
    void comparatorWriteProtect_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const QString tail = "  cmp_enable(CMP1, TRUE);\n}\n";
        // When the lock is kept, the blank line after the section stays and separates it from
        // cmp_enable. When it is dropped, that blank line goes too, so cmp_enable follows the
        // brace directly.
        QTest::newRow("enabled keeps the lock") << "ENABLE" << "{\n  cmp_write_protect_enable(CMP1);\n\n" + tail;
        QTest::newRow("disabled drops it") << "DISABLE" << "{\n" + tail;
        QTest::newRow("other case drops it") << "Enable" << "{\n" + tail;
        // A null QString marks the row in which the parameter is left out of the map, as opposed
        // to one with a value other than "ENABLE".
        QTest::newRow("no such parameter drops it") << QString() << "{\n" + tail;
    }
    void comparatorWriteProtect()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QString text = "{\n[#write protect]\n  cmp_write_protect_enable(CMP1);\n[/#write protect]\n\n"
                       "  cmp_enable(CMP1, TRUE);\n}\n";
        Run run;
        QMap<QString, QString> values;
        if (!value.isNull())
            values.insert("WriteProtect", value);
        auto cmp = run.Make<GenerateCode_CMP>(CHIP_C574, "CMP1", values);
        QVERIFY(cmp->EmitCmpWriteProtect(text));
        QCOMPARE(text, expected);
        // Without the section the step fails and changes nothing.
        QString none = "{\n  cmp_enable(CMP1, TRUE);\n}\n";
        const QString before = none;
        QVERIFY(!cmp->EmitCmpWriteProtect(none));
        QCOMPARE(none, before);
    }

    void filledSourceCompiles_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E})
            QTest::newRow(qPrintable(GetFamilyName(kind))) << kind;
    }
    void filledSourceCompiles()
    {
        QFETCH(int, kind);
        Run run;
        run.d.AddTablePin("PA4", "GPIOA", 4);
        run.d.AddPin("PA4", "DAC_OUT1", "Analog", GpioParams("GPIO_MODE_ANALOG"));
        // The request on DAC2 and the OUT1 pin above bring the optional DMA and pin code into the
        // generated source, so that it is compiled too.
        run.d.AddRequest("DAC2", "DMA1_Channel4");
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        const bool hasDac = source.contains("[#dac function]");
        // Pins down which of the four families have a DAC section, so a template that lost it
        // fails here instead of quietly skipping the DAC step.
        QCOMPARE(hasDac, kind == CHIP_C536E || kind == CHIP_V536E);
        if (hasDac)
            QVERIFY(run.Make<GenerateCode_DAC>(kind, "DAC", bothOutputs())->EmitDacFunction(source));
        QVERIFY(run.Make<GenerateCode_ACC>(kind, "ACC", {{"Compare_1", "7990"}, {"Compare_2", "8000"},
                                                        {"Compare_3", "8010"}, {"Enable_Trim", "ACC_CAL_HICKTRIM"}})
                    ->EmitAccFunction(source));
        // The whole template is read, so sections of peripherals that no emitter handled here
        // still carry their markers, which are not valid C. This has to come after the emitters,
        // which need their own sections in place.
        ShippedTemplates::DropUnsettledSections(source);
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        ShippedTemplates::DropUnsettledSections(header);
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        // The added use() function calls the generated init functions, so their names and
        // parameter lists are checked along with their bodies.
        const QString use = hasDac ? "fb_dac_init(); fb_acc_init();" : "fb_acc_init();";
        const auto result = FirmwareCompile::CompileC(source + "\nvoid use(void) { " + use + " }\n", {{headerName, header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
FORGE_TEST_CLASS(TestDacAccEmitter)
#include "tst_DacAccEmitter.moc"
