/*
 * Runs the ADC emitter on pieces of the shipped "_fb_config.c" templates and compares the text it
 * leaves with the C calls expected. Tests start from the parameter map of everythingOn(),
 * overwrite the values they are about, and let an AdcRun build an emitter from that map and a
 * small design. functionOf() and sectionOf() cut the template text, which the emitter then edits
 * in place. Some tests call a single step on its own section; others call a whole-function entry,
 * where a failure must leave the text untouched. The compile tests fill a whole template, drop the
 * sections still open and hand the result to the C compiler.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

namespace {

// QMap iterates in key order, so the list comes out sorted by parameter name and not in the order
// the values were written down.
QList<RefParameter> params(const QMap<QString, QString> &values)
{
    QList<RefParameter> list;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        list << Param(it.key(), it.value());
    return list;
}

// Every part of a converter switched on: three ordinary ranks, two preempted sequences, DMA,
// partitioned modes, oversampling of both groups, a single-channel monitor and the interrupts.
QMap<QString, QString> everythingOn()
{
    // Switches come in two spellings here, "ENABLE" and "TRUE". The all-off rows of the compile
    // tests match exactly these two, so a switch added with a third spelling would stay on there.
    QMap<QString, QString> v = {
        {"ClockPrescaler", "ADC_DIV_6"}, {"Mode", "ADC_ORDINARY_SMLT_ONLY_MODE"}, {"TemperatureVINTRV", "TRUE"},
        {"SequenceMode", "TRUE"}, {"RepeatMode", "TRUE"}, {"DataAlign", "ADC_LEFT_ALIGNMENT"},
        {"EnableOrdinaryConversion", "ENABLE"}, {"NbrOfOrdinarySequence", "3"},
        {"OrdinaryTriggerSource", "ADC12_ORDINARY_TRIG_TMR3TRGOUT"}, {"OrdinaryPartitionedMode", "TRUE"},
        {"NbrOfOrdinaryPartitioned", "3"}, {"EnablePreemptedConversion", "ENABLE"}, {"NbrOfPreemptedSequence", "2"},
        {"PreemptedConvMode", "Partitioned"}, {"PreemptedTriggerSource", "ADC12_PREEMPT_TRIG_TMR2CH1"},
        {"OrdinaryOversamplingEnable", "TRUE"}, {"PreemptedOversamplingEnable", "TRUE"},
        {"OversamplingRatioSelect", "ADC_OVERSAMPLE_RATIO_16"}, {"OversamplingShiftSelect", "ADC_OVERSAMPLE_SHIFT_4"},
        {"OrdinaryOversamplingTriggerMode", "TRUE"}, {"OrdinaryOversamplingRestartMode", "ADC_OVERSAMPLE_RESTART"},
        {"EnableVoltageMonitoring", "ENABLE"}, {"VoltageMonitoringMode", "ADC_VMONITOR_SINGLE_PREEMPT"},
        {"VoltageMonitoringChannel", "ADC_CHANNEL_5"}, {"AWD1HighBoundary", "3000"}, {"AWD1LowBoundary", "100"},
        {"PreemptedInterrupt", "ENABLE"}, {"VoltageMonitoringInterrupt", "ENABLE"}, {"AD_Calibration", "ENABLE"}};
    // All sixteen ranks get values although the count above is 3, so a test can raise the count
    // without adding parameters. Rank i reads channel i, so a rank filled from the wrong parameter
    // shows up in the text.
    for (int i = 1; i <= 16; ++i) {
        v.insert(QString("Channel_OrdinarySequence_%1").arg(i), QString("ADC_CHANNEL_%1").arg(i));
        v.insert(QString("SamplingTime_OrdinarySequence_%1").arg(i), "ADC_SAMPLETIME_239_5");
    }
    // Sequence i gets channel 10 + i and offset 100 * i: sequence 2 reads ADC_CHANNEL_12 with
    // offset 200, the numbers preemptedSequences_data() expects. The sampling time differs from
    // that of the ordinary ranks, which tells the two groups apart.
    for (int i = 1; i <= 4; ++i) {
        v.insert(QString("Channel_PreemptedSequence_%1").arg(i), QString("ADC_CHANNEL_%1").arg(10 + i));
        v.insert(QString("SamplingTime_PreemptedSequence_%1").arg(i), "ADC_SAMPLETIME_28_5");
        v.insert(QString("PreemptedOffset_PreemptedSequence_%1").arg(i), QString::number(100 * i));
    }
    return v;
}

// Holds what an emitter is built from: the design's pins, pin table, interrupts and DMA requests,
// and the clock view. Add pins, requests and interrupts before calling Emitter(), because the
// lists are handed over in that call.
struct AdcRun {
    Design d;
    ClockView clock = DividedBy8();

    // The model is a C536E whatever kind the emitter is made for. Its divider of 8 differs on
    // purpose from the ADC_DIV_6 of the parameter page, so the text shows which of the two a
    // family used: CRM_ADC_DIV_8 comes from here, ADC_DIV_6 from the page.
    static ClockView DividedBy8()
    {
        ClockTreeModel model(CHIP_C536E);
        model.adcDiv = 8;
        return ClockView(model);
    }

    // Makes a new emitter on each call. Many tests use it as a temporary that ends with the
    // statement; the result survives because the emitter edits the caller's text.
    std::unique_ptr<GenerateCode_ADC> Emitter(int kind, const QString &instance, const QMap<QString, QString> &values,
                                              bool enabled = true)
    {
        auto adc = std::make_unique<GenerateCode_ADC>(kind, instance);
        adc->SetEnabled(enabled);
        adc->SetParamList(params(values));
        adc->SetPinList(d.pins);
        adc->SetPinInfoList(d.table);
        adc->SetNVICList(d.nvic);
        adc->SetDMAList(d.dma);
        // The emitter receives the address of this run's clock, so the run has to live as long as
        // the emitter is used.
        adc->SetPLLConfig(&clock);
        return adc;
    }

    // A pin needs two entries: the table gives the port and bit of the pad, the pin list gives the
    // signal it carries. One signal string may name several inputs separated by semicolons, as in
    // "ADC1_IN1;ADC2_IN1".
    void AnalogPin(const QString &pad, const QString &port, int number, const QString &signal)
    {
        d.AddTablePin(pad, port, number);
        d.AddPin(pad, signal, "Analog", GpioParams("GPIO_MODE_ANALOG"));
    }
};

// Chooses between the two entries in fill() and between the two preempted steps. The C574 and
// RX574 belong to this form even though the C574 has one converter. The C650 and C683 are not
// looked up here, as their tests call EmitAdcWithCommonFunction() directly.
bool severalConverters(int kind)
{
    return kind == CHIP_C536E || kind == CHIP_V536E || kind == CHIP_C570 || kind == CHIP_C574 || kind == CHIP_RX574;
}

// The entry the family's dispatch calls.
bool fill(GenerateCode_ADC &adc, int kind, QString &text)
{
    return severalConverters(kind) ? adc.EmitAdcFunction(text) : adc.EmitAdc1Function(text);
}

// The tag is the instance in lower case, so "ADC2" looks for "adc2 function". The tag lines are
// part of the result, and the emitter needs them to find the function.
QString functionOf(int kind, const QString &instance)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), instance.toLower() + " function");
}

// Cuts twice, first the converter's function and then the tag inside it, so that a tag used by
// several converters yields the section of the one asked for.
QString sectionOf(int kind, const QString &instance, const QString &tag)
{
    return ShippedTemplates::Section(functionOf(kind, instance), tag);
}

} // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name plus
// "_data". Every test builds its own AdcRun, so no pin, request or interrupt carries over from one
// row to the next.
class TestAdcEmitter : public QObject
{
    Q_OBJECT
private slots:
    void ordinaryRanks_data()
    {
        // The count is the raw text of the parameter, because the rows are about how it is read:
        // "0x3" counts as 3, while an empty text and a word both count as 0.
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("kept");
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("three in hexadecimal") << "0x3" << 3;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a number") << "three" << 0;
        // A count of 20 is cut to 16, the highest rank everythingOn() supplies values for.
        QTest::newRow("more than sixteen") << "20" << 16;
    }
    void ordinaryRanks()
    {
        QFETCH(QString, count);
        QFETCH(int, kept);
        QMap<QString, QString> values = everythingOn();
        values.insert("NbrOfOrdinarySequence", count);
        AdcRun run;
        QString text = sectionOf(CHIP_C512, "ADC1", "ordinary_conversions");
        QVERIFY(run.Emitter(CHIP_C512, "ADC1", values)->EmitAdcOrdinaryChannels(text));
        // This step leaves the section's own tags in place, so the expected text starts with the
        // opening tag. The oversampling and monitor steps, by contrast, remove theirs.
        QString expected = "[#ordinary_conversions]\n  /* configure the ordinary conversions */\n";
        for (int i = 1; i <= kept; ++i)
            expected += QString("  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_%1, %1, ADC_SAMPLETIME_239_5);\n").arg(i);
        // The trigger call has to follow the last kept rank at once, which proves that the
        // template's lines for higher ranks are gone. With an empty count it comes straight after
        // the comment line. Only the start of the section is compared, so the trigger value is
        // left open.
        expected += "  adc_ordinary_conversion_trigger_set(ADC1,";
        QVERIFY2(text.startsWith(expected), qPrintable(text));
    }

    // The template line of rank 9 is taken out while 16 ranks are asked for. Ranks 1 to 8 are
    // written, the step fails at 9, and rank 10 keeps its template values. A failing step may
    // therefore leave half-written text; restoring it is up to the function entry, as
    // missingTemplatePartsLeaveTheFunctionAlone() checks.
    void missingRankStopsTheStep()
    {
        AdcRun run;
        QString text = sectionOf(CHIP_C512, "ADC1", "ordinary_conversions");
        text.remove("  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 9, ADC_SAMPLETIME_1_5);\n");
        QMap<QString, QString> values = everythingOn();
        values.insert("NbrOfOrdinarySequence", "16");
        QVERIFY(!run.Emitter(CHIP_C512, "ADC1", values)->EmitAdcOrdinaryChannels(text));
        QVERIFY(text.contains("  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_8, 8, ADC_SAMPLETIME_239_5);\n"
                              "  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 10, ADC_SAMPLETIME_1_5);\n"));
    }

    void preemptedSequences_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("expected");
        // Values of everythingOn() for i = 1: channel 10 + 1 and offset 100 * 1.
        const QString one = "  adc_preempt_channel_set(ADC1, ADC_CHANNEL_11, 1, ADC_SAMPLETIME_28_5);\n"
                            "  adc_preempt_offset_value_set(ADC1, ADC_PREEMPT_CHANNEL_1, 100);\n";
        const QString two = "  adc_preempt_channel_set(ADC1, ADC_CHANNEL_12, 2, ADC_SAMPLETIME_28_5);\n"
                            "  adc_preempt_offset_value_set(ADC1, ADC_PREEMPT_CHANNEL_2, 200);\n";
        // The single-converter template has a blank line after each sequence and the
        // several-converter one has none, hence the extra newlines in this row only.
        QTest::newRow("single-converter form, two") << int(CHIP_C512) << "2" << one + "\n" + two + "\n";
        QTest::newRow("several-converter form, two") << int(CHIP_C536E) << "2" << one + two;
        // With no sequences the length call is still written, with 0, and the partitioned-mode
        // call follows it directly.
        QTest::newRow("none") << int(CHIP_C512) << "0" << QString();
    }
    void preemptedSequences()
    {
        QFETCH(int, kind);
        QFETCH(QString, count);
        QFETCH(QString, expected);
        QMap<QString, QString> values = everythingOn();
        values.insert("NbrOfPreemptedSequence", count);
        AdcRun run;
        QString text = sectionOf(kind, "ADC1", "preempt_conversions");
        auto adc = run.Emitter(kind, "ADC1", values);
        // The two template forms have different steps for the same block; calling the wrong one
        // would test a layout the family does not have.
        QVERIFY(severalConverters(kind) ? adc->EmitAdcPreemptSection(text) : adc->EmitAdcPreemptedConversions(text));
        const QString head = "  /* configure the preempted conversions */\n"
                             "  adc_preempt_channel_length_set(ADC1, " + count + ");\n";
        QVERIFY2(text.startsWith(head + expected + "  adc_preempt_part_mode_enable(ADC1, TRUE);\n"), qPrintable(text));
        // The mode in everythingOn() is "Partitioned", so the part-mode call stays and no text
        // about the automatic mode may be left.
        QVERIFY(!text.contains("sequence_") && !text.contains("auto_mode"));
    }

    // The template line of sequence 3 is changed to carry rank 4. Asked for four sequences, the
    // step refuses and leaves the whole section as it was, unlike the ordinary step, which keeps
    // the ranks it has already written.
    void sequenceOfTheWrongRankFails()
    {
        AdcRun run;
        QString text = sectionOf(CHIP_C512, "ADC1", "preempt_conversions");
        text.replace("ADC_CHANNEL_0, 3,", "ADC_CHANNEL_0, 4,");
        const QString before = text;
        QMap<QString, QString> values = everythingOn();
        values.insert("NbrOfPreemptedSequence", "4");
        QVERIFY(!run.Emitter(CHIP_C512, "ADC1", values)->EmitAdcPreemptedConversions(text));
        QCOMPARE(text, before);
        // Not asked for, the faulty sequence is not looked at.
        values.insert("NbrOfPreemptedSequence", "2");
        // The text still holds the faulty line here, since the failed call changed nothing. With
        // two sequences wanted, sequence 3 is simply dropped.
        QVERIFY(run.Emitter(CHIP_C512, "ADC1", values)->EmitAdcPreemptedConversions(text));
    }

    void keptOrRemovedBlocks_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("kept");
        QTest::newRow("calibration on") << "AD_Calibration" << "ENABLE" << "adc_calibration" << true;
        // The switch is compared with case, so "Enable" does not count as on and the block is
        // removed.
        QTest::newRow("calibration, other case") << "AD_Calibration" << "Enable" << "adc_calibration" << false;
        QTest::newRow("temperature sensor") << "TemperatureVINTRV" << "TRUE" << "temperature sensor VINTRV channel" << true;
        QTest::newRow("preempted interrupt off") << "PreemptedInterrupt" << "DISABLE" << "preempt_interrupt" << false;
        QTest::newRow("monitor interrupt") << "VoltageMonitoringInterrupt" << "ENABLE" << "voltage_monitoring_interrupt"
                                           << true;
    }
    void keptOrRemovedBlocks()
    {
        QFETCH(QString, param);
        QFETCH(QString, value);
        QFETCH(QString, tag);
        QFETCH(bool, kept);
        QMap<QString, QString> values = everythingOn();
        values.insert(param, value);
        AdcRun run;
        QString text = functionOf(CHIP_C512, "ADC1");
        QString body;
        // The body has to be read before the emitter runs, because afterwards the tags that mark
        // it are gone.
        QVERIFY(SectionBody(sectionOf(CHIP_C512, "ADC1", tag), tag, &body));
        auto adc = run.Emitter(CHIP_C512, "ADC1", values);
        QVERIFY(adc->EmitAdc1Config(text));
        // The tag disappears in both cases; only the lines between the tags depend on the switch.
        QVERIFY(!text.contains("[#" + tag + "]"));
        // Looks for the template's body word for word, so a row fits here only if the emitter
        // keeps that block unchanged. A block whose calls are filled with values would count as
        // removed.
        QCOMPARE(text.contains(body), kept);
    }

    void resolutionBlock_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("expected");
        const QString head = "  adc_enable(ADC1, TRUE);\n\n";
        // At 6 bits the tag lines go and the call gets the chosen value. At 12 bits the block goes
        // together with the blank line after it, so "end" follows the single blank line after
        // adc_enable.
        QTest::newRow("6 bits") << "ADC_RESOLUTION_6B"
                                << head + "  /* set the resolution again */\n  adc_resolution_set(ADC1, ADC_RESOLUTION_6B);\n\nend\n";
        QTest::newRow("12 bits") << "ADC_RESOLUTION_12B" << head + "end\n";
    }
    void resolutionBlock()
    {
        QFETCH(QString, resolution);
        QFETCH(QString, expected);
        // The families with a resolution choice set it again after enabling the converter.
        QString text = "  adc_enable(ADC1, TRUE);\n\n[#adc_resolution]\n  /* set the resolution again */\n"
                       "  adc_resolution_set(ADC1, ADC_RESOLUTION_12B);\n[/#adc_resolution]\n\nend\n";
        AdcRun run;
        QVERIFY(run.Emitter(CHIP_C512, "ADC1", {{"ResolutionSelect", resolution}})->EmitAdcResolution(text));
        QCOMPARE(text, expected);
        // Wanted, the block needs its call.
        QString noCall = "[#adc_resolution]\n  x;\n[/#adc_resolution]\n";
        const QString before = noCall;
        // At 12 bits the block is dropped without a look inside, so the step succeeds even with
        // "x;" as its content. At 6 bits there is no adc_resolution_set call to fill, so the step
        // fails and the text must stay as it was.
        QCOMPARE(run.Emitter(CHIP_C512, "ADC1", {{"ResolutionSelect", resolution}})->EmitAdcResolution(noCall),
                 resolution.endsWith("12B"));
        if (!resolution.endsWith("12B"))
            QCOMPARE(noCall, before);
    }

    // The ordinary trigger mode and restart mode are still set in the map, but with the ordinary
    // group off none of their calls may appear. The ratio and shift call serves both groups and
    // stays.
    void oversamplingOfThePreemptedGroupOnly()
    {
        QMap<QString, QString> values = everythingOn();
        values.insert("OrdinaryOversamplingEnable", "FALSE");
        AdcRun run;
        QString text = sectionOf(CHIP_C512, "ADC1", "Oversampling");
        QVERIFY(run.Emitter(CHIP_C512, "ADC1", values)->EmitAdcOversampling(text));
        QCOMPARE(text, QString("  /* configure the oversampling */\n"
                               "  adc_oversample_ratio_shift_set(ADC1, ADC_OVERSAMPLE_RATIO_16, ADC_OVERSAMPLE_SHIFT_4);\n"
                               "  adc_preempt_oversample_enable(ADC1, TRUE);\n\n"));
    }

    // VoltageMonitoringChannel is still ADC_CHANNEL_5 in the map; the monitoring mode alone
    // decides that no channel call is written. The threshold call takes the high boundary first,
    // then the low one.
    void monitorOfAllChannelsHasNoChannelSelection()
    {
        QMap<QString, QString> values = everythingOn();
        values.insert("VoltageMonitoringMode", "ADC_VMONITOR_ALL_ORDINARY");
        AdcRun run;
        QString text = sectionOf(CHIP_C536E, "ADC2", "voltage_monitoring");
        QVERIFY(run.Emitter(CHIP_C536E, "ADC2", values)->EmitAdcVoltageMonitoring(text));
        QCOMPARE(text, QString("  /* configure the voltage monitoring */\n"
                               "  adc_voltage_monitor_enable(ADC2, ADC_VMONITOR_ALL_ORDINARY);\n"
                               "  adc_voltage_monitor_threshold_value_set(ADC2, 3000, 100);\n\n"));
    }

    void dmaMode_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("kept");
        // Whether a request counts depends on its exact name together with the kind and the
        // converter. "ADC1_ADC2" turns DMA on for ADC3 of the C536E but not for ADC1 of the C512,
        // and a request for "ADC1" does nothing for ADC3.
        QTest::newRow("own request") << int(CHIP_C512) << "ADC1" << "ADC1" << true;
        QTest::newRow("combined request, single-converter form") << int(CHIP_C512) << "ADC1" << "ADC1_ADC2" << false;
        QTest::newRow("combined request keeps ADC3") << int(CHIP_C536E) << "ADC3" << "ADC1_ADC2" << true;
        QTest::newRow("another converter's request") << int(CHIP_C536E) << "ADC3" << "ADC1" << false;
        // The C570's converters combine, the C574's one converter does not.
        QTest::newRow("combined request, C570 ADC1") << int(CHIP_C570) << "ADC1" << "ADC1_ADC2" << true;
        QTest::newRow("combined request, C574 ADC1") << int(CHIP_C574) << "ADC1" << "ADC1_ADC2" << false;
        QTest::newRow("own request, C574 ADC1") << int(CHIP_C574) << "ADC1" << "ADC1" << true;
    }
    void dmaMode()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, request);
        QFETCH(bool, kept);
        AdcRun run;
        // The request is the only thing that differs between rows of the same kind and converter.
        // In these families the DMA call follows the design's DMA list and not a parameter, unlike
        // commonBlockNonCombinedDma().
        run.d.AddRequest(request, "DMA1_Channel1");
        QString text = functionOf(kind, instance);
        QVERIFY(fill(*run.Emitter(kind, instance, everythingOn()), kind, text));
        QCOMPARE(text.contains("  adc_dma_mode_enable(" + instance + ", TRUE);\n"), kept);
        QVERIFY(!text.contains("[#"));
    }

    // The kept DMA-mode call runs straight into the next block, with no blank line between.
    void dmaModeKeptBare_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("C610") << int(CHIP_C610);
        QTest::newRow("C574") << int(CHIP_C574);
        QTest::newRow("C570") << int(CHIP_C570);
    }
    void dmaModeKeptBare()
    {
        QFETCH(int, kind);
        AdcRun run;
        run.d.AddRequest("ADC1", "DMA1_Channel1");
        QString text = functionOf(kind, "ADC1");
        QVERIFY(fill(*run.Emitter(kind, "ADC1", everythingOn()), kind, text));
        QVERIFY(text.contains("  adc_dma_mode_enable(ADC1, TRUE);\n  /* configure the preempted conversions */"));
    }

    // The remap is chosen by the label of the selected trigger and not by its value. "Tmr8 Trgo
    // event" on the ordinary trigger gives the ETO remap; "TMR2 CH1 event" on the preempted
    // trigger gives no ETP remap, and its block has to go.
    void triggerRemapsFollowTheTriggerLabel()
    {
        QList<RefParameter> list = params(everythingOn());
        for (RefParameter &p : list) {
            PossibleValue timer;
            // The possible value repeats the current value so that the selected entry can be found
            // and its label read. Parameters other than the two triggers get an entry without a
            // label.
            timer.Value = p.CurrentValue;
            if (p.Name == "OrdinaryTriggerSource")
                timer.Comment = "Tmr8 Trgo event";
            else if (p.Name == "PreemptedTriggerSource")
                timer.Comment = "TMR2 CH1 event";
            p.PossibleValues << timer;
        }
        AdcRun run;
        // Built with an empty map and given the list afterwards, because the map has no place for
        // the labels.
        auto adc = run.Emitter(CHIP_C536E, "ADC2", {});
        adc->SetParamList(list);
        QString text = functionOf(CHIP_C536E, "ADC2");
        QVERIFY(adc->EmitAdcFunction(text));
        QVERIFY(text.contains("  gpio_pin_remap_config(ADC2_ETO_GMUX, TRUE);\n"));
        QVERIFY(!text.contains("ADC2_ETP_GMUX"));
    }

    // A pin the block writes has its structure declared and set up, whichever input it carries
    // (the C611/C615's IN15 alone was written without them).
    void aPinAloneOnTheLastInputIsDeclared_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {CHIP_C611, CHIP_C620, CHIP_C618, CHIP_C610, CHIP_E033})
            QTest::newRow(qPrintable(GetFamilyName(kind))) << kind;
    }
    void aPinAloneOnTheLastInputIsDeclared()
    {
        QFETCH(int, kind);
        AdcRun run;
        // IN15 is the only input in use, so the declaration and the default setup cannot come from
        // another pin.
        run.AnalogPin("PC5", "GPIOC", 5, "ADC1_IN15");
        QString text = functionOf(kind, "ADC1");
        QVERIFY(run.Emitter(kind, "ADC1", everythingOn())->EmitAdc1Function(text));
        QVERIFY2(text.contains("  gpio_init(GPIOC, &gpio_init_struct);\n"), qPrintable(text));
        QVERIFY2(text.contains("  gpio_init_type gpio_init_struct;\n"), qPrintable(text));
        QVERIFY2(text.contains("  gpio_default_para_init(&gpio_init_struct);\n"), qPrintable(text));
    }

    void pinsNamedAfterTheirInput()
    {
        AdcRun run;
        // PA0 carries inputs of two converters; ADC2's function has to pick its own part of the
        // signal for the comment and the setup.
        run.AnalogPin("PA0", "GPIOA", 0, "ADC1_IN0;ADC2_IN0");
        run.AnalogPin("PC3", "GPIOC", 3, "ADC2_IN13");
        QString text = functionOf(CHIP_C536E, "ADC2");
        QVERIFY(run.Emitter(CHIP_C536E, "ADC2", everythingOn())->EmitAdcFunction(text));
        QVERIFY(text.contains("  /* configure the IN0 pin */\n  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;\n"
                              "  gpio_init_struct.gpio_pins = GPIO_PINS_0;\n"));
        QVERIFY(text.contains("  /* configure the IN13 pin */\n"));
        QVERIFY(text.contains("  gpio_init(GPIOC, &gpio_init_struct);\n"));
        QVERIFY(text.indexOf("IN0 pin") < text.indexOf("IN13 pin"));
        // Pins one exact layout: the GPIO structure is declared before the ADC one, and its
        // default setup stands in a paragraph of its own.
        QVERIFY(text.contains("  gpio_init_type gpio_init_struct;\n  adc_base_config_type adc_base_struct;\n\n"
                              "  gpio_default_para_init(&gpio_init_struct);\n\n"));

        // Without pins the GPIO lines go with the pin block.
        AdcRun bare;
        QString none = functionOf(CHIP_C536E, "ADC3");
        QVERIFY(bare.Emitter(CHIP_C536E, "ADC3", everythingOn())->EmitAdcFunction(none));
        QVERIFY(!none.contains("gpio_"));
    }

    void entriesAndDisabledConverters()
    {
        AdcRun run;
        QString text = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        const QString before = text;
        // An instance the entry has no function for counts as success and leaves the text alone,
        // so a caller must not read a true result as "something was written".
        QVERIFY(run.Emitter(CHIP_C536E, "ADC4", everythingOn())->EmitAdcFunction(text));
        QCOMPARE(text, before);
        // Taken while the text still holds the adc2 function. A disabled converter loses its whole
        // section, tags included, while the other converters' sections stay open for their own
        // calls.
        QString expected = text;
        expected.remove(ShippedTemplates::Section(text, "adc2 function"));
        QVERIFY(run.Emitter(CHIP_C536E, "ADC2", everythingOn(), false)->EmitAdcFunction(text));
        QCOMPARE(text, expected);
        // The one converter of the C574 form: another converter's page touches nothing.
        QString c574 = ShippedTemplates::Read(CHIP_C574, "_fb_config.c");
        const QString c574Before = c574;
        QVERIFY(run.Emitter(CHIP_C574, "ADC2", everythingOn())->EmitAdcFunction(c574));
        QCOMPARE(c574, c574Before);
        // The single-converter entry fills ADC1 whatever it is called.
        QString c512 = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(run.Emitter(CHIP_C512, "ADC", everythingOn())->EmitAdc1Function(c512));
        QVERIFY(c512.contains("  adc_clock_div_set(ADC_DIV_6);\n") && !c512.contains("[#adc1 function]"));
    }

    void missingTemplatePartsLeaveTheFunctionAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("cut");
        // Each row takes out one tag or call that the emitter needs with everything on. The rows
        // cover the blocks shared by all converters, the calls only some have, and both template
        // forms.
        QTest::newRow("calibration") << int(CHIP_C512) << "ADC1" << "[#adc_calibration]";
        QTest::newRow("pin section") << int(CHIP_C512) << "ADC1" << "[#adc pin]";
        QTest::newRow("clock divider") << int(CHIP_C536E) << "ADC3" << "  crm_adc_clock_div_set(CRM_ADC_DIV_6);\n";
        QTest::newRow("combine mode of ADC1") << int(CHIP_C536E) << "ADC1" << "  adc_combine_mode_select(ADC_INDEPENDENT_MODE);\n";
        QTest::newRow("part count") << int(CHIP_C536E) << "ADC2" << "  adc_ordinary_part_count_set(ADC2, 1);\n";
        QTest::newRow("remap of ADC1") << int(CHIP_C536E) << "ADC1" << "[#tmr8_ch4_remap]";
        QTest::newRow("oversampling restart") << int(CHIP_C512) << "ADC1"
                                              << "  adc_ordinary_oversample_restart_set(ADC1, ADC_OVERSAMPLE_CONTINUE);\n";
        QTest::newRow("interrupt remarks") << int(CHIP_C536E) << "ADC3" << "[#interrupt remarks]";
    }
    void missingTemplatePartsLeaveTheFunctionAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, cut);
        QString text = ShippedTemplates::Read(kind, "_fb_config.c");
        // The search starts at the converter's own function, so the cut does not hit the same text
        // in the function of an earlier converter.
        const int at = text.indexOf(cut, text.indexOf("[#" + instance.toLower() + " function]"));
        // A row whose text is no longer in the template fails here; otherwise the test would go on
        // with an uncut template.
        QVERIFY(at >= 0);
        text.remove(at, cut.size());
        const QString before = text;
        AdcRun run;
        // With no pin the pin section would simply be dropped. The pin makes it needed, so the
        // "pin section" row can fail as intended.
        run.AnalogPin("PA1", "GPIOA", 1, instance + "_IN1");
        QVERIFY(!fill(*run.Emitter(kind, instance, everythingOn()), kind, text));
        // The entry works all or nothing: whichever step fails, the complete file text is as it
        // was before the call.
        QCOMPARE(text, before);
    }

    void everyConverterFilledAndCompiled_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("on");
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E}) {
            QTest::newRow(qPrintable(GetFamilyName(kind) + ", all on")) << kind << true;
            QTest::newRow(qPrintable(GetFamilyName(kind) + ", all off")) << kind << false;
        }
    }
    void everyConverterFilledAndCompiled()
    {
        QFETCH(int, kind);
        QFETCH(bool, on);
        QMap<QString, QString> values = everythingOn();
        if (!on) {
            // Turns off the switches but keeps every key, along with counts and selections such as
            // "3" or "ADC_DIV_6". The off rows therefore test switches that say no, not parameters
            // that are absent.
            for (auto it = values.begin(); it != values.end(); ++it) {
                if (it.value() == "ENABLE" || it.value() == "TRUE")
                    it.value() = "FALSE";
            }
        }
        const bool several = severalConverters(kind);
        const QStringList converters = several ? QStringList{"ADC1", "ADC2", "ADC3"} : QStringList{"ADC1"};
        AdcRun run;
        run.AnalogPin("PA1", "GPIOA", 1, "ADC1_IN1;ADC2_IN1;ADC3_IN1");
        run.AnalogPin("PB0", "GPIOB", 0, "ADC1_IN8;ADC2_IN8");
        run.d.AddRequest("ADC1", "DMA1_Channel1");
        // The interrupt lists ADC1 and ADC2 only, so the remark naming its handler must appear in
        // their functions and not in ADC3's.
        run.d.AddInterrupt("ADC1_2_IRQn", "ADC1_2_IRQHandler", true, {"ADC1", "ADC2"});
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        // All converters are filled into the same source one after another, so each call also has
        // to leave the sections of the later ones usable.
        for (const QString &instance : converters) {
            auto adc = run.Emitter(kind, instance, values);
            QVERIFY2(fill(*adc, kind, source), qPrintable(instance));
            const int at = source.indexOf("void fb_" + instance.toLower() + "_init(void)\n{\n");
            QVERIFY(at >= 0);
            // Only the function just filled is examined, since the rest of the source still has
            // open tags at this point. The function ends at the first closing brace that stands
            // alone on a line.
            const QString function = source.mid(at, source.indexOf("\n}\n", at) - at);
            QVERIFY2(!function.contains("[#") && !function.contains("[/#"), qPrintable(function));
            // Three newlines in a row would mean two blank lines, the trace of a removed block
            // that left its spacing behind.
            QVERIFY(!function.contains("\n\n\n"));
            QCOMPARE(function.contains("   *     --void ADC1_2_IRQHandler(void)\n"), instance != "ADC3");
        }
        // The several-converter form takes the divider from the clock view, 8, and the
        // single-converter form takes the prescaler of the parameter page, 6.
        QVERIFY(source.contains(several ? "  crm_adc_clock_div_set(CRM_ADC_DIV_8);\n" : "  adc_clock_div_set(ADC_DIV_6);\n"));
        // Sections no ADC pass touches still carry their tags, which are not C, so they have to go
        // before compiling. The header needs the same treatment.
        ShippedTemplates::DropUnsettledSections(source);
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        ShippedTemplates::DropUnsettledSections(header);
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        const auto result = FirmwareCompile::CompileC(source + "\nvoid use(void) { fb_adc1_init(); }\n",
                                                      {{headerName, header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // ---- the three converters beside the common block (C650/C652)

    // Analog pins come in input order, each under its own comment; a pin carrying inputs of two
    // converters is written by both.
    void commonBlockPinsInInputOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("C650") << int(CHIP_C650);
        QTest::newRow("C683") << int(CHIP_C683);
    }
    void commonBlockPinsInInputOrder()
    {
        QFETCH(int, kind);
        AdcRun run;
        // The pins are added out of order, IN3 before IN1, so the expected order cannot come from
        // the order of the list.
        run.AnalogPin("PA3", "GPIOA", 3, "ADC1_IN3");
        run.AnalogPin("PA1", "GPIOA", 1, "ADC1_IN1");
        run.AnalogPin("PA5", "GPIOA", 5, "ADC1_IN5;ADC2_IN5");
        QString text = functionOf(kind, "ADC1") + functionOf(kind, "ADC2");
        QVERIFY(run.Emitter(kind, "ADC1", everythingOn())->EmitAdcWithCommonFunction(text));
        QVERIFY(run.Emitter(kind, "ADC2", everythingOn())->EmitAdcWithCommonFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        const int adc2 = text.indexOf("void fb_adc2_init(void)");
        const int in1 = text.indexOf("  /* configure the IN1 pin */\n");
        const int in3 = text.indexOf("  /* configure the IN3 pin */\n");
        QVERIFY(in1 >= 0 && in1 < in3 && in3 < text.indexOf("  /* configure the IN5 pin */\n"));
        QVERIFY(text.indexOf("  /* configure the IN5 pin */\n", adc2) > adc2);
        // ADC2's function stands last in the text, so everything from its start on belongs to it.
        // It may hold IN5, the input PA5 shares, and none of the pins that are ADC1's alone.
        QCOMPARE(text.mid(adc2).count("configure the IN"), 1);
    }

    // The converter's own DMA mode and, inside it, its request repeat, each by its switch.
    void commonBlockNonCombinedDma_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("dmaKept");
        QTest::addColumn<bool>("repeatKept");
        QTest::newRow("both") << "TRUE" << "TRUE" << true << true;
        QTest::newRow("mode without repeat") << "TRUE" << "FALSE" << true << false;
        // The repeat call lies inside the DMA block, so it goes with the block even though its own
        // switch is on.
        QTest::newRow("repeat without mode") << "FALSE" << "TRUE" << false << false;
    }
    void commonBlockNonCombinedDma()
    {
        QFETCH(QString, mode);
        QFETCH(QString, repeat);
        QFETCH(bool, dmaKept);
        QFETCH(bool, repeatKept);
        QMap<QString, QString> values = everythingOn();
        values.insert("DMATransferNonCombinedMode", mode);
        values.insert("DMARequestContinuationNonCombinedMode", repeat);
        // No DMA request is added to the design: here the two parameters alone decide.
        AdcRun run;
        QString text = functionOf(CHIP_C650, "ADC3");
        QVERIFY(run.Emitter(CHIP_C650, "ADC3", values)->EmitAdcWithCommonFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        QCOMPARE(text.contains("  adc_dma_mode_enable(ADC3, TRUE);\n"), dmaKept);
        QCOMPARE(text.contains("  adc_dma_request_repeat_enable(ADC3, TRUE);\n"), repeatKept);
    }

    // The common block writes its seven fields; a template without the battery field fails.
    void commonBlockFields()
    {
        const QMap<QString, QString> values = {{"Mode", "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE"},
                                               {"ClockPrescaler", "ADC_HCLK_DIV_6"}, {"VBAT", "TRUE"}};
        AdcRun run;
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C650, "_fb_config.c"), "adc_common function");
        QVERIFY(text.contains("[#adc_common function]"));
        QString noVbat = text;
        // Cut from an untouched copy, before the first call fills the fields of the other one.
        noVbat.remove("  adc_common_struct.vbat_state = FALSE;\n");
        // The instance name "ADC-Common" selects the common block; the same entry fills a
        // converter when given "ADC1" to "ADC3".
        QVERIFY(run.Emitter(CHIP_C650, "ADC-Common", values)->EmitAdcWithCommonFunction(text));
        QVERIFY(text.contains("  adc_common_struct.combine_mode = ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE;\n"
                              "  adc_common_struct.div = ADC_HCLK_DIV_6;\n"));
        QVERIFY(text.contains("  adc_common_struct.vbat_state = TRUE;\n"));
        const QString before = noVbat;
        QVERIFY(!run.Emitter(CHIP_C650, "ADC-Common", values)->EmitAdcWithCommonFunction(noVbat));
        QCOMPARE(noVbat, before);
    }

    // All three converters and the common block, every part on or off, compile.
    void commonBlockFilledAndCompiled_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("all on") << true;
        QTest::newRow("all off") << false;
    }
    void commonBlockFilledAndCompiled()
    {
        QFETCH(bool, on);
        QMap<QString, QString> values = everythingOn();
        // One map serves the common block and the three converters. The entries here replace the
        // ADC12 trigger names, prescaler and mode of everythingOn() with those of this family and
        // add the switches only it has.
        values.insert("OrdinaryTriggerSource", "ADC_ORDINARY_TRIG_TMR1CH1");
        values.insert("OrdinaryExternalTriggerEdge", "ADC_ORDINARY_TRIG_EDGE_RISING");
        values.insert("PreemptedTriggerSource", "ADC_PREEMPT_TRIG_TMR1CH4");
        values.insert("PreemptedExternalTriggerEdge", "ADC_PREEMPT_TRIG_EDGE_RISING");
        values.insert("DMATransferNonCombinedMode", "TRUE");
        values.insert("DMARequestContinuationNonCombinedMode", "TRUE");
        values.insert("EachOrdinaryOCCEFlag", "TRUE");
        values.insert("ResolutionSelect", "ADC_RESOLUTION_10B");
        values.insert("ClockPrescaler", "ADC_HCLK_DIV_4");
        values.insert("Mode", "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE");
        values.insert("DMATransferMode", "ADC_COMMON_DMAMODE_1");
        values.insert("DMARequestContinuation", "TRUE");
        values.insert("SamplingIntervalOordinaryShift", "ADC_SAMPLING_INTERVAL_6CYCLES");
        values.insert("VBAT", "TRUE");
        if (!on) {
            for (auto it = values.begin(); it != values.end(); ++it)
                if (it.value() == "ENABLE" || it.value() == "TRUE")
                    it.value() = "FALSE";
        }
        AdcRun run;
        run.AnalogPin("PA1", "GPIOA", 1, "ADC1_IN1;ADC2_IN1;ADC3_IN1");
        run.d.AddInterrupt("ADC1_2_3_IRQn", "ADC1_2_3_IRQHandler", true, {"ADC1", "ADC2", "ADC3"});
        QString source = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        for (const QString instance : {"ADC-Common", "ADC1", "ADC2", "ADC3"})
            QVERIFY2(run.Emitter(CHIP_C650, instance, values)->EmitAdcWithCommonFunction(source), qPrintable(instance));
        // A second list is needed because the generated function is named "adc_common" while the
        // instance is "ADC-Common". The check runs after all four calls, so it also catches a
        // later call that damages an earlier function.
        for (const QString function : {"adc_common", "adc1", "adc2", "adc3"}) {
            const int at = source.indexOf("void fb_" + function + "_init(void)\n{\n");
            QVERIFY(at >= 0);
            const QString body = source.mid(at, source.indexOf("\n}\n", at) - at);
            QVERIFY2(!body.contains("[#") && !body.contains("\n\n\n"), qPrintable(body));
        }
        ShippedTemplates::DropUnsettledSections(source);
        QString header = ShippedTemplates::Read(CHIP_C650, "_fb_config.h");
        ShippedTemplates::DropUnsettledSections(header);
        const auto result = FirmwareCompile::CompileC(
            source + "\nvoid use(void) { fb_adc_common_init(); fb_adc1_init(); fb_adc2_init(); fb_adc3_init(); }\n",
            {{"vn48c650_652_fb_config.h", header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    void valuesArePastedAsTheyStand()
    {
        // Backreferences and pattern signs would be changed or dropped if a value were used as a
        // regular-expression replacement or pattern. The value has to arrive in the call character
        // by character.
        const QString odd = "\\1 $0 (x|y)*";
        QMap<QString, QString> values = everythingOn();
        values.insert("SamplingTime_OrdinarySequence_1", odd);
        values.insert("PreemptedTriggerSource", "");
        AdcRun run;
        QString text = functionOf(CHIP_C512, "ADC1");
        QVERIFY(run.Emitter(CHIP_C512, "ADC1", values)->EmitAdc1Function(text));
        QVERIFY(text.contains("  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_1, 1, " + odd + ");\n"));
        // An empty trigger is pasted as an empty argument; the step neither fails nor leaves out
        // the call.
        QVERIFY(text.contains("  adc_preempt_conversion_trigger_set(ADC1, , TRUE);\n"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this .cpp file and
// not in a header; without it the class's meta-object code would not be part of this unit.
FORGE_TEST_CLASS(TestAdcEmitter)
#include "tst_AdcEmitter.moc"
