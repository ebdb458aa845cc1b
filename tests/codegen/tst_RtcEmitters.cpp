/*
 * Checks the text that the ERTC and RTC generators put into the shipped firmware templates, and
 * that the filled result compiles. A case starts from a map of settings, changes a few keys, and
 * hands the settings, a clock view and a template or one named section of it to a generator. The
 * emitter works on the passed string in place and reports success as a bool, so the tests look for
 * exact lines, indentation and line ends included, in that same string. Template markers such as
 * "[#" left in a filled function count as a failure. One test goes beyond text and runs the step
 * that writes, copies or deletes rtc.c and rtc.h in a temporary folder.
 */
#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_RTC.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;
using Values = QMap<QString, QString>;

namespace {

// Base settings with the calendar only: no alarm, wake-up, time stamp or tamper key is present, so
// a test that adds none expects those blocks to be gone from the output.
Values calendar()
{
    // The numbers all differ, so a swapped argument shows in the expected text. Both hour keys are
    // filled: 15 must appear in 24-hour mode and 3 in 12-hour mode. ERTC_AM is passed on in either
    // mode, as in ertc_time_set(15, 30, 45, ERTC_AM).
    return {{"HourFormat", "ERTC_HOUR_MODE_24"}, {"Hours_24", "15"}, {"Hours_12", "3"}, {"Minutes", "30"},
            {"Seconds", "45"}, {"TimeFormat", "ERTC_AM"}, {"Year", "24"}, {"Month", "6"}, {"Date", "9"},
            {"WeekDay", "7"}, {"DayLightSaving", "ERTC_DST_ADD_1H"}, {"StoreOperation", "ERTC_DST_SAVE_0"},
            {"AsynchPrediv", "99"}, {"SynchPrediv", "199"}};
}

// Every ERTC feature on.
Values allFeatures()
{
    // Later inserts add to the calendar or replace what is there, since QMap::insert overwrites
    // the value of an existing key.
    Values v = calendar();
    // Both alarms get the same time and masks; just the suffix tells them apart. For "B" the keys
    // end in "_B", and the expected call is ertc_alarm_set(ERTC_ALB, 3, 7, 8, 9, ERTC_PM).
    for (const char *x : {"A", "B"}) {
        const QString s = QString("_") + x;
        v.insert("Alarm" + s, QString("ERTC_ALARM") + s);
        v.insert("AlarmMaskDateWeekDay" + s, "ERTC_ALARM_MASK_NONE");
        v.insert("AlarmMaskHours" + s, "ERTC_ALARM_MASK_HOUR");
        v.insert("AlarmMaskMinutes" + s, "ERTC_ALARM_MASK_NONE");
        v.insert("AlarmMaskSeconds" + s, "ERTC_ALARM_MASK_SEC");
        v.insert("AlarmDateWeekDaySel" + s, "ERTC_SLECT_WEEK");
        v.insert("AlarmDateWeekDay" + s, "3");
        // Differs from Hours_12 below, so the 7 in the expected alarm call proves that the 24-hour
        // key was read.
        v.insert("Hours_24" + s, "7");
        v.insert("Hours_12" + s, "6");
        v.insert("Minutes" + s, "8");
        v.insert("Seconds" + s, "9");
        v.insert("TimeFormat" + s, "ERTC_PM");
        v.insert("SubSeconds" + s, "10");
        v.insert("AlarmSubSecondMask" + s, "ERTC_ALARM_SBS_MASK_NONE");
        v.insert("OutPut_Alarm" + s, QString("ERTC_OUTPUT_ALARM") + s);
        // This key has no underscore before the letter: InterruptAlarmA, not InterruptAlarm_A.
        v.insert(QString("InterruptAlarm") + x, "ENABLE");
    }
    // Has to follow the loop, which gave this key ERTC_OUTPUT_ALARM_A. With it replaced, the
    // output call for alarm B is expected and the one for alarm A is not.
    v.insert("OutPut_Alarm_A", "ERTC_OUTPUT_DISABLE");
    v.insert("OutPutPolarity", "ERTC_OUTPUT_POLARITY_LOW");
    v.insert("OutPutType", "ERTC_OUTPUT_TYPE_OPEN_DRAIN");
    v.insert("ClockSourceSelect", "ERTC_WAT_CLK_CK_B_16BITS");
    v.insert("Counter", "1000");
    v.insert("OutPut_Wakeup", "ERTC_OUTPUT_WAKEUP");
    v.insert("InterruptWakeupTimer", "ENABLE");
    v.insert("Timestamp", "ERTC_PIN_PC13");
    v.insert("TimeStampEdge", "ERTC_TIMESTAMP_EDGE_FALLING");
    // The one interrupt switch that is off here; the alarms, the wake-up timer and the tamper
    // input have theirs on, which gives the four EXINT set-ups that ertcFeatureBlocks counts.
    v.insert("InterruptTimestamp", "DISABLE");
    v.insert("Tamper_1", "ERTC_TAMPER_1");
    v.insert("Tamper_2", "");
    v.insert("Trigger_1", "ERTC_TAMPER_EDGE_FALLING");
    v.insert("Tamper1Enable", "ERTC_PIN_PA0");
    v.insert("Filter", "ERTC_TAMPER_FILTER_4");
    v.insert("SamplingFrequency", "ERTC_TAMPER_FREQ_DIV_1024");
    v.insert("PrechargeDuration", "ERTC_TAMPER_PR_2_ERTCCLK");
    v.insert("TamperPullUp", "FALSE");
    v.insert("TimeStampOnTamperDetection", "TRUE");
    v.insert("InterruptTamper", "ENABLE");
    v.insert("CalibOutput", "ERTC_CAL_OUTPUT_1HZ");
    v.insert("RefClockDetection", "ENABLE");
    return v;
}

// Hands out a string of the caller's own, so a test may cut lines from it before the emitter runs
// without touching another test.
QString ertcFunction()
{
    return ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C512, "_fb_config.c"), "ertc function");
}

// A select of 1 leads to the LEXT clock and 2 to HEXT, where the divider becomes part of the
// constant: 2 with 31 gives CRM_ERTC_CLOCK_HEXT_DIV_31.
ClockView ertcClock(int select, int div)
{
    ClockTreeModel model(CHIP_C512);
    model.rtcSelect = select;
    model.rtcDiv = div;
    return ClockView(model);
}

// Fills text in place and returns the emitter's own result. Without a design no pin lists are set
// at all, which is the case of an ERTC that has no pin.
bool runErtc(QString &text, const Values &values, const ClockView &clock, Design *d = nullptr)
{
    GenerateCode_ERTC ertc(CHIP_C512, "ERTC");
    ertc.SetEnabled(true);
    ertc.SetParamList(Params(values));
    // The generator is given an address, not a view of its own. Callers pass a temporary, which
    // lives until the whole call expression ends and so outlasts the generator, a local of this
    // function.
    ertc.SetPLLConfig(&clock);
    if (d) {
        ertc.SetPinList(d->pins);
        ertc.SetPinInfoList(d->table);
    }
    return ertc.EmitErtcRefinTooFunction(text);
}

// Base settings for the RTC, whose keys differ from those of the ERTC: the year has four digits,
// there is a single Hours key, and the alarm has a full date. The alarm day 10 differs from the
// calendar day 9, so that the two structures cannot be mistaken for each other.
Values rtcValues()
{
    return {{"Date", "9"}, {"Year", "2024"}, {"Month", "6"}, {"Hours", "15"}, {"Minutes", "30"}, {"Seconds", "45"},
            {"Date_A", "10"}, {"Year_A", "2024"}, {"Month_A", "6"}, {"Hours_A", "6"}, {"Minutes_A", "0"},
            {"Seconds_A", "0"}, {"InterruptAlarm", "ENABLE"}, {"RTCOutput", "BPR_RTC_OUTPUT_ALARM"},
            {"Tamper", "RTC_TAMPER"}, {"Tamper_Trigger_Edge", "BPR_TAMPER_INVALID_LOW"},
            {"InterruptTamper", "ENABLE"}, {"AsynchPrediv", "32000"}};
}

// The counterpart of runErtc for the RTC. With a design it also passes the interrupt list, from
// which the handler remark in rtcFunction is expected.
bool runRtc(QString &text, const Values &values, bool enabled = true, Design *d = nullptr)
{
    // The default clock of this family leads to CRM_RTC_CLOCK_LICK while the template's own call
    // says LEXT, so finding LICK in the output proves that the call was rewritten.
    const ClockView clock = ClockView::DefaultOf(CHIP_C536E);
    GenerateCode_RTC rtc(CHIP_C536E, "RTC");
    rtc.SetEnabled(enabled);
    rtc.SetParamList(Params(values));
    rtc.SetPLLConfig(&clock);
    if (d) {
        rtc.SetPinList(d->pins);
        rtc.SetPinInfoList(d->table);
        rtc.SetNVICList(d->nvic);
    }
    return rtc.EmitRtcFunction(text);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row. The class has no fields, so the slots do not depend
// on their order.
class TestRtcEmitters : public QObject
{
    Q_OBJECT
private slots:
    void ertcClockSource_data()
    {
        QTest::addColumn<int>("select");
        QTest::addColumn<QString>("call");
        QTest::newRow("LEXT as it stands") << 1 << "crm_ertc_clock_select(CRM_ERTC_CLOCK_LEXT);";
        QTest::newRow("HEXT by its divider") << 2 << "crm_ertc_clock_select(CRM_ERTC_CLOCK_HEXT_DIV_31);";
    }
    void ertcClockSource()
    {
        QFETCH(int, select);
        QFETCH(QString, call);
        QString text = ertcFunction();
        // Both rows pass the divider 31. The LEXT row shows that it is left out of the constant
        // there.
        QVERIFY(runErtc(text, calendar(), ertcClock(select, 31)));
        QVERIFY(text.contains("  " + call + "\n"));
        // One search string over two lines also proves that nothing stands between the two calls.
        QVERIFY(text.contains("  ertc_divider_set(99, 199);\n  ertc_hour_mode_set(ERTC_HOUR_MODE_24);\n"));
    }

    void ertcCalendar_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("saving");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12-hour mode takes Hours_12")
            << "ERTC_HOUR_MODE_12" << "ERTC_DST_ADD_1H"
            << "  ertc_time_set(3, 30, 45, ERTC_AM);\n  ertc_daylight_set(ERTC_DST_ADD_1H, ERTC_DST_SAVE_0);\n\n"
               "  /* calendar date */\n  ertc_date_set(24, 6, 9, 7);\n";
        QTest::newRow("no daylight saving leaves one empty line")
            << "ERTC_HOUR_MODE_24" << "ERTC_DST_NONE" << "  ertc_time_set(15, 30, 45, ERTC_AM);\n\n  /* calendar date */\n";
        // An hour mode that matches neither constant is no error: the emitter still returns true
        // but writes no time and no date. The empty expected text stands for that case in the test
        // body.
        QTest::newRow("neither hour mode: no time, no date") << "ERTC_HOUR_MODE_X" << "ERTC_DST_NONE" << QString();
    }
    void ertcCalendar()
    {
        QFETCH(QString, format);
        QFETCH(QString, saving);
        QFETCH(QString, expected);
        Values values = calendar();
        values.insert("HourFormat", format);
        values.insert("DayLightSaving", saving);
        QString text = ertcFunction();
        QVERIFY(runErtc(text, values, ertcClock(1, 2)));
        if (expected.isEmpty())
            QVERIFY(!text.contains("ertc_time_set") && !text.contains("ertc_date_set"));
        else
            QVERIFY2(text.contains(expected), qPrintable(text));
        // The base settings hold no alarm or tamper key, so those blocks must go completely, their
        // markers included.
        QVERIFY(!text.contains("[#") && !text.contains("ertc_alarm") && !text.contains("ertc_tamper"));
    }

    // The mask argument joins the masked fields in the order date, hours, minutes, seconds with "
    // | ", and falls back to ERTC_ALARM_MASK_NONE when no field is masked.
    void alarmMask_data()
    {
        QTest::addColumn<QStringList>("masked");
        QTest::addColumn<QString>("mask");
        QTest::newRow("hours and seconds") << QStringList{"Hours", "Seconds"} << "ERTC_ALARM_MASK_HOUR | ERTC_ALARM_MASK_SEC";
        QTest::newRow("date alone, no trailing bar") << QStringList{"DateWeekDay"} << "ERTC_ALARM_MASK_DATE_WEEK";
        QTest::newRow("date and minutes") << QStringList{"DateWeekDay", "Minutes"}
                                          << "ERTC_ALARM_MASK_DATE_WEEK | ERTC_ALARM_MASK_MIN";
        QTest::newRow("nothing masked") << QStringList{} << "ERTC_ALARM_MASK_NONE";
    }
    void alarmMask()
    {
        QFETCH(QStringList, masked);
        QFETCH(QString, mask);
        const QMap<QString, QString> values = {{"DateWeekDay", "ERTC_ALARM_MASK_DATE_WEEK"}, {"Hours", "ERTC_ALARM_MASK_HOUR"},
                                               {"Minutes", "ERTC_ALARM_MASK_MIN"}, {"Seconds", "ERTC_ALARM_MASK_SEC"}};
        Values v = allFeatures();
        // Sets all four mask keys of alarm B, so the hour and second masks from allFeatures()
        // cannot leak into a row. For {"DateWeekDay", "Minutes"} the hour and second keys become
        // ERTC_ALARM_MASK_NONE, and the expected argument is ERTC_ALARM_MASK_DATE_WEEK |
        // ERTC_ALARM_MASK_MIN.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            v.insert("AlarmMask" + it.key() + "_B", masked.contains(it.key()) ? it.value() : "ERTC_ALARM_MASK_NONE");
        QString text = ertcFunction();
        QVERIFY(runErtc(text, v, ertcClock(1, 2)));
        QVERIFY2(text.contains("  ertc_alarm_mask_set(ERTC_ALB, " + mask + ");\n"), qPrintable(text));
    }

    // Turns on nearly everything at once and checks each feature by a line that carries its
    // values. Strings that span two lines also fix the order of the calls, for instance the pin
    // selection before the edge.
    void ertcFeatureBlocks()
    {
        QString text = ertcFunction();
        QVERIFY(runErtc(text, allFeatures(), ertcClock(1, 2)));
        for (const char *line : {
                 "  ertc_alarm_set(ERTC_ALB, 3, 7, 8, 9, ERTC_PM);\n",
                 "  ertc_alarm_sub_second_set(ERTC_ALA, 10, ERTC_ALARM_SBS_MASK_NONE);\n",
                 "  ertc_output_set(ERTC_OUTPUT_ALARM_B, ERTC_OUTPUT_POLARITY_LOW, ERTC_OUTPUT_TYPE_OPEN_DRAIN);\n",
                 "  ertc_output_set(ERTC_OUTPUT_WAKEUP, ERTC_OUTPUT_POLARITY_LOW, ERTC_OUTPUT_TYPE_OPEN_DRAIN);\n",
                 "  ertc_wakeup_clock_set(ERTC_WAT_CLK_CK_B_16BITS);\n  ertc_wakeup_counter_set(1000);\n",
                 "  ertc_timestamp_pin_select(ERTC_PIN_PC13);\n  ertc_timestamp_valid_edge_set(ERTC_TIMESTAMP_EDGE_FALLING);\n",
                 "  ertc_tamper_1_pin_select(ERTC_PIN_PA0);\n  ertc_tamper_valid_edge_set(ERTC_TAMPER_1, ERTC_TAMPER_EDGE_FALLING);\n",
                 "  ertc_tamper_enable(ERTC_TAMPER_1, TRUE);\n",
                 "  ertc_cal_output_select(ERTC_CAL_OUTPUT_1HZ);\n  ertc_cal_output_enable(TRUE);\n\n",
                 "  ertc_refer_clock_detect_enable(TRUE);\n",
                 "  ertc_interrupt_enable(ERTC_TP_INT, TRUE);\n"})
            QVERIFY2(text.contains(QString(line)), line);
        // Alarm A's output is off, the time stamp's interrupt too; tamper 2 is not used.
        QVERIFY(!text.contains("ERTC_OUTPUT_ALARM_A") && !text.contains("ERTC_TS_INT") && !text.contains("ERTC_TAMPER_2"));
        // Equals the number of interrupt switches on in allFeatures(): alarm A, alarm B, wake-up
        // timer and tamper.
        QCOMPARE(text.count("exint_init(&exint_init_struct);"), 4);
        QVERIFY(!text.contains("[#") && !text.contains("[/#"));
    }

    // The EXINT declaration stands exactly where a kept feature's interrupt uses it: an interrupt
    // switch left on for a feature that is off would leave an unused variable.
    void exintStructureOnlyForAKeptInterrupt_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("exint");
        Values tamper = calendar();
        tamper.insert("Tamper_1", "ERTC_TAMPER_1");
        tamper.insert("Trigger_1", "ERTC_TAMPER_EDGE_FALLING");
        tamper.insert("InterruptTamper", "ENABLE");
        QTest::newRow("tamper input 1 with its interrupt") << tamper << true;
        // The switch alone, without Tamper_1, must not bring the structure in.
        Values noTamper = calendar();
        noTamper.insert("InterruptTamper", "ENABLE");
        QTest::newRow("tamper interrupt, no tamper input") << noTamper << false;
        // Starts with the interrupt switches on and then clears the features they belong to. Both
        // alarms have to go, since either one would keep the structure.
        Values alarmOff = allFeatures();
        for (const char *off : {"Alarm_B", "ClockSourceSelect", "Tamper_1"})
            alarmOff.insert(off, "");
        alarmOff.insert("Alarm_A", "");
        alarmOff.insert("InterruptTimestamp", "DISABLE");
        QTest::newRow("every interrupt switch on, only the time stamp kept, its interrupt off") << alarmOff << false;
        // Copies the row before and restores a single feature. InterruptWakeupTimer is still
        // ENABLE from allFeatures(), so the structure must come back.
        Values wakeup = alarmOff;
        wakeup.insert("ClockSourceSelect", "ERTC_WAT_CLK_CK_B_16BITS");
        QTest::newRow("the wake-up timer with its interrupt") << wakeup << true;
    }
    void exintStructureOnlyForAKeptInterrupt()
    {
        QFETCH(Values, values);
        QFETCH(bool, exint);
        QString text = ertcFunction();
        QVERIFY(runErtc(text, values, ertcClock(1, 2)));
        // Declaration and use are both compared with the same flag: a declaration alone would be
        // an unused variable, a use alone would not compile.
        QCOMPARE(text.contains("  exint_init_type exint_init_struct;\n"), exint);
        QCOMPARE(text.contains("exint_init(&exint_init_struct);"), exint);
        // No pin of the ERTC: neither the GPIO structure nor its default set-up.
        QVERIFY(!text.contains("gpio_init_struct"));
    }

    // The C650/C652 form: the pins are AF1, AF2 and REFIN; each assigned one gets its block, in
    // that order, and none leaves neither the GPIO structure nor any pin block.
    void ertcAfPins_data()
    {
        QTest::addColumn<QStringList>("assigned");
        QTest::newRow("no pin") << QStringList{};
        QTest::newRow("only REFIN") << QStringList{"ERTC_REFIN"};
        // Assigned in the reverse of the expected order, so the row fails if the blocks follow the
        // pin list instead of the fixed order.
        QTest::newRow("all three, REFIN first") << QStringList{"ERTC_REFIN", "ERTC_AF2", "ERTC_AF1"};
    }
    void ertcAfPins()
    {
        QFETCH(QStringList, assigned);
        Design d;
        for (const QString &signal : assigned)
            d.AddSignalPin(signal, "GPIO_MUX_0");
        // This family has its own emitter function and template, so the generator is set up here
        // by hand and not through runErtc, which is tied to CHIP_C512.
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C650, "_fb_config.c"), "ertc function");
        const ClockView clock = ClockView::DefaultOf(CHIP_C650);
        GenerateCode_ERTC ertc(CHIP_C650, "ERTC");
        ertc.SetEnabled(true);
        ertc.SetParamList(Params(calendar()));
        ertc.SetPLLConfig(&clock);
        ertc.SetPinList(d.pins);
        ertc.SetPinInfoList(d.table);
        QVERIFY(ertc.EmitErtcAfPinsFunction(text));
        QStringList blocks;
        for (const QString &line : text.split('\n'))
            if (line.startsWith("  /* configure the ERTC_"))
                blocks << line.section(' ', 5, 5);
        // Built by walking the fixed order and not the assigned list, so all three pins give AF1,
        // AF2, REFIN however they were assigned.
        QStringList expected;
        for (const QString &signal : {"ERTC_AF1", "ERTC_AF2", "ERTC_REFIN"})
            if (assigned.contains(signal))
                expected << signal;
        QCOMPARE(blocks, expected);
        QCOMPARE(text.contains("  gpio_init_type gpio_init_struct;\n"), !assigned.isEmpty());
        QCOMPARE(text.contains("gpio_default_para_init(&gpio_init_struct);"), !assigned.isEmpty());
        // No interrupt on: no EXINT structure; the settings are written all the same.
        QVERIFY(!text.contains("exint_init_type"));
        QVERIFY(text.contains("  ertc_time_set(15, 30, 45, ERTC_AM);\n") && text.contains("ertc_divider_set(99, 199);"));
        QVERIFY2(!text.contains("[#") && !text.contains("[/#"), qPrintable(text));
    }

    // A template that lacks a call the emitter has to fill is a failure, and a failed run must not
    // leave a half-filled text behind.
    void ertcMissingCall()
    {
        QString text = ertcFunction();
        text.remove("  ertc_alarm_sub_second_set(ERTC_ALB, 0, ERTC_ALARM_SBS_MASK_ALL);\n");
        // Taken after the line is cut, since the text must be compared with what the emitter was
        // given and not with the shipped section.
        const QString before = text;
        QVERIFY(!runErtc(text, allFeatures(), ertcClock(1, 2)));
        QCOMPARE(text, before);
    }

    // Works on the whole template file and with a full design, so it covers the pin set-up and the
    // handler remark that the section tests run without.
    void rtcFunction()
    {
        Design d;
        // The pin needs both entries: the table one says which port and number PC13 has, the other
        // assigns the signal and its GPIO settings. The expected gpio_init(GPIOC, ...) draws on
        // them.
        d.AddTablePin("PC13", "GPIOC", 13);
        d.AddPin("PC13", "RTC_TAMPER", "Input", GpioParams("GPIO_MODE_INPUT"));
        d.AddInterrupt("RTC_IRQn", "RTC_IRQHandler", true, {"RTC"});
        QString text = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        QVERIFY(runRtc(text, rtcValues(), true, &d));
        for (const char *line : {
                 "  crm_rtc_clock_select(CRM_RTC_CLOCK_LICK);\n",
                 "  rtc_divider_set(32000);\n",
                 "  time_struct.year  = 2024;\n  time_struct.month = 6;\n  time_struct.date  = 9;\n"
                 "  time_struct.hour  = 15;\n  time_struct.min   = 30;\n  time_struct.sec   = 45;\n",
                 "  alarm_struct.date  = 10;\n",
                 "  bpr_rtc_output_select(BPR_RTC_OUTPUT_ALARM);\n",
                 "  bpr_tamper_pin_active_level_set(BPR_TAMPER_INVALID_LOW);\n",
                 "  bpr_interrupt_enable(TRUE);\n",
                 "  rtc_interrupt_enable(RTC_TA_INT, TRUE);\n",
                 "  gpio_init(GPIOC, &gpio_init_struct);\n",
                 "   *     --void RTC_IRQHandler(void)\n"})
            QVERIFY2(text.contains(QString(line)), line);
        // Limits the marker check to the body of fb_rtc_init, from its name to the first closing
        // brace at the start of a line. Other sections of the file are not filled by this
        // generator and may still hold markers.
        const int at = text.indexOf("void fb_rtc_init(void)");
        QVERIFY(at > 0 && !text.mid(at, text.indexOf("\n}\n", at) - at).contains("[#"));
    }

    // Each row lists just the settings that differ from rtcValues(), then the texts that must and
    // must not be found.
    void rtcDisabledFeatures_data()
    {
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("no date: no time structure, no calendar time")
            << Values{{"Date", ""}} << QStringList{"calendar_type alarm_struct;"}
            << QStringList{"time_struct", "rtc_time_set"};
        // InterruptAlarm is still ENABLE in this row: the alarm structure and the RTC_TA_INT call
        // go with the date, the EXINT declaration does not.
        QTest::newRow("no alarm date, alarm interrupt on: the EXINT structure stays")
            << Values{{"Date_A", ""}} << QStringList{"exint_init_type exint_init_struct;"}
            << QStringList{"alarm_struct", "RTC_TA_INT"};
        // Unlike the cleared settings in the other rows, "none" is a value of its own and is
        // written out as a call.
        QTest::newRow("output none keeps the template call")
            << Values{{"RTCOutput", "BPR_RTC_OUTPUT_NONE"}} << QStringList{"bpr_rtc_output_select(BPR_RTC_OUTPUT_NONE);"}
            << QStringList{};
        QTest::newRow("no tamper, no pin, no remarks")
            << Values{{"Tamper", ""}} << QStringList{}
            << QStringList{"bpr_tamper", "gpio_init_struct", "RTC_IRQHandler"};
    }
    void rtcDisabledFeatures()
    {
        QFETCH(Values, changes);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // The changes overwrite the base values key by key, so what a row does not name stays on.
        Values values = rtcValues();
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
            values.insert(it.key(), it.value());
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C536E, "_fb_config.c"), "rtc function");
        QVERIFY(runRtc(text, values));
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
        QVERIFY(!text.contains("[#"));
    }

    // As in ertcMissingCall, but for the clock call: without the template's line there is nothing
    // to put the chosen clock into, so the emitter returns false and keeps the text.
    void rtcWithoutClockCallFails()
    {
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C536E, "_fb_config.c"), "rtc function");
        // The search text holds LEXT because that is how the template has the call before it is
        // filled.
        text.remove("  crm_rtc_clock_select(CRM_RTC_CLOCK_LEXT);\n");
        const QString before = text;
        QVERIFY(!runRtc(text, rtcValues()));
        QCOMPARE(text, before);
    }

    // Outside the stuck row the files exist afterwards when the page is enabled or the flag is
    // clear; a page that is off with the flag set deletes them. In the stuck row "written" just
    // means that the names still exist.
    void rtcFiles_data()
    {
        QTest::addColumn<bool>("pageEnabled");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("stuck");
        QTest::newRow("RTC used") << true << true << true << false;
        QTest::newRow("RTC off, flag set: deleted") << false << true << false << false;
        QTest::newRow("RTC off, flag clear: copied") << false << false << true << false;
        // Names that cannot be removed (here folders with content) leave the run going.
        QTest::newRow("RTC off, flag set, not removable") << false << true << true << true;
    }
    void rtcFiles()
    {
        QFETCH(bool, pageEnabled);
        QFETCH(bool, flag);
        QFETCH(bool, written);
        QFETCH(bool, stuck);
        QTemporaryDir dir;
        const QString c = dir.filePath("rtc.c");
        const QString h = dir.filePath("rtc.h");
        // A folder with content resists a plain removal, which gives a failing delete without
        // touching permissions.
        if (stuck)
            QVERIFY(QDir(dir.path()).mkpath("rtc.c/x") && QDir(dir.path()).mkpath("rtc.h/x"));
        else
            QVERIFY(WriteLatin1File(c, "old") && WriteLatin1File(h, "old"));
        GenerateCode_All gen(CHIP_C536E);
        gen.SetIPList({Page("RTC", "RTC", pageEnabled)});
        gen.SetAddNecessaryFileFlag(flag);
        // Must be true in every row, the stuck one included: a file that cannot be deleted does
        // not fail the generation.
        QVERIFY(gen.WriteRtcFiles(dir.path(), dir.path()));
        QCOMPARE(QFileInfo::exists(c), written);
        QCOMPARE(QFileInfo::exists(h), written);
        // Existence alone would also hold for the "old" files from the set-up, so the content is
        // compared with the shipped one. The stuck row is left out because rtc.c is a folder
        // there.
        if (written && !stuck) {
            QString text;
            QVERIFY(ReadLatin1File(c, &text));
            QCOMPARE(text, ShippedTemplates::Read(CHIP_C536E, "rtc.c"));
        }
    }

    void filledFunctionsCompile_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E})
            QTest::newRow(qPrintable(GetFamilyName(kind))) << kind;
    }
    void filledFunctionsCompile()
    {
        QFETCH(int, kind);
        // Splits the four kinds by peripheral: true for the two that use the RTC generator and
        // have an rtc.c to support it, false for the two with an ERTC.
        const bool remap = kind == CHIP_C536E || kind == CHIP_V536E;
        Design d;
        d.AddTablePin("PC13", "GPIOC", 13);
        d.AddPin("PC13", remap ? "RTC_TAMPER" : "ERTC_TAMP1", "Input", GpioParams("GPIO_MODE_INPUT"));
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        const ClockView clock = ClockView::DefaultOf(kind);
        QList<QPair<QString, QString>> extra;
        if (remap) {
            GenerateCode_RTC rtc(kind, "RTC");
            rtc.SetEnabled(true);
            rtc.SetParamList(Params(rtcValues()));
            rtc.SetPLLConfig(&clock);
            rtc.SetPinList(d.pins);
            rtc.SetPinInfoList(d.table);
            QVERIFY(rtc.EmitRtcFunction(source));
            // The header goes into the shared list first, because both the support file compiled
            // next and the filled source further down are compiled with it.
            extra << qMakePair(QString("rtc.h"), ShippedTemplates::Read(kind, "rtc.h"));
            const auto support = FirmwareCompile::CompileC(ShippedTemplates::Read(kind, "rtc.c"), extra);
            QVERIFY2(support.ok, qPrintable(support.output));
        } else {
            GenerateCode_ERTC ertc(kind, "ERTC");
            ertc.SetEnabled(true);
            ertc.SetParamList(Params(allFeatures()));
            ertc.SetPLLConfig(&clock);
            ertc.SetPinList(d.pins);
            ertc.SetPinInfoList(d.table);
            QVERIFY(ertc.EmitErtcRefinTooFunction(source));
        }
        // Source and header are treated in opposite ways: sections of the source that no generator
        // filled are dropped, while every leftover section of the header is kept. The header may
        // therefore declare more than the source defines, which a compile without linking accepts.
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        QString sourceWithHeaders = source;
        ShippedTemplates::DropUnsettledSections(sourceWithHeaders);
        SettleLeftoverSections(header, [](const QString &) {
            LeftoverChoice keep;
            keep.keep = true;
            return keep;
        });
        extra << qMakePair(GetFamilyName(kind).toLower() + "_fb_config.h", header);
        // The small function added at the end calls the init function that was just filled, so its
        // name and signature are checked along with its body.
        const auto result = FirmwareCompile::CompileC(
            sourceWithHeaders + (remap ? "\nvoid use(void) { fb_rtc_init(); }\n" : "\nvoid use(void) { fb_ertc_init(); }\n"),
            extra);
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
FORGE_TEST_CLASS(TestRtcEmitters)
#include "tst_RtcEmitters.moc"
