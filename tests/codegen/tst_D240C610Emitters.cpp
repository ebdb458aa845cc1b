// The ERTC, I2C, I2S, SCFG and SPI emitters of the D240/D244 and C610 template forms, run on the
// shipped sections of each folder.

#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_SCFG.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/families/FamilyGenerators.h"

#include <QTest>

using namespace Fixtures;

namespace {

using Values = QMap<QString, QString>;

// Gives each test its own copy of one template section to fill in place. The tag is the lower-case
// instance name, so "i2c2" looks up "i2c2 function" in the kind's "_fb_config.c".
QString functionOf(int kind, const QString &tag)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), tag + " function");
}

// The emitters read the ERTC clock source from this view. With rtcSelect at 1, c610Features
// expects crm_ertc_clock_select(CRM_ERTC_CLOCK_LEXT), so changing the number breaks that check.
ClockView ertcClock(int kind)
{
    ClockTreeModel model(kind);
    model.rtcSelect = 1;
    return ClockView(model);
}

// The C610 page's calendar with alarm A, its output, the time stamp and tamper input 1, each with
// its interrupt.
Values c610Ertc()
{
    // Tests take this map and overwrite single fields, as insert replaces an existing key. The
    // alarm numbers 3, 7, 8, 9 and 10 all differ, so a swapped argument shows in the expected
    // ertc_alarm_set(ERTC_ALA, 3, 7, 8, 9, ERTC_PM). InterruptTimestamp is DISABLE on purpose:
    // c610Features checks that ERTC_TS_INT is absent, and c610AlarmOff relies on the tamper
    // interrupt being the only other one.
    return {{"HourFormat", "ERTC_HOUR_MODE_24"}, {"Hours_24", "15"}, {"Minutes", "30"}, {"Seconds", "45"},
            {"TimeFormat", "ERTC_AM"}, {"Year", "24"}, {"Month", "6"}, {"Date", "9"}, {"WeekDay", "7"},
            {"DayLightSaving", "ERTC_DST_NONE"}, {"AsynchPrediv", "99"}, {"SynchPrediv", "199"},
            {"Alarm", "ERTC_ALARM_A"}, {"AlarmMaskDateWeekDay", "ERTC_ALARM_MASK_NONE"},
            {"AlarmMaskHours", "ERTC_ALARM_MASK_NONE"}, {"AlarmMaskMinutes", "ERTC_ALARM_MASK_NONE"},
            {"AlarmMaskSeconds", "ERTC_ALARM_MASK_NONE"}, {"AlarmDateWeekDaySel", "ERTC_SLECT_WEEK"},
            {"AlarmDateWeekDay", "3"}, {"Hours_24_A", "7"}, {"Minutes_A", "8"}, {"Seconds_A", "9"},
            {"TimeFormat_A", "ERTC_PM"}, {"SubSeconds_A", "10"}, {"AlarmSubSecondMask", "ERTC_ALARM_SBS_MASK_NONE"},
            {"OutPutPolarity", "ERTC_OUTPUT_POLARITY_LOW"}, {"OutPutType", "ERTC_OUTPUT_TYPE_OPEN_DRAIN"},
            {"InterruptAlarmA", "ENABLE"}, {"TimeStampEdge", "ERTC_TIMESTAMP_EDGE_FALLING"},
            {"InterruptTimestamp", "DISABLE"}, {"Tamper_1", "ERTC_TAMPER_1"}, {"Trigger_1", "ERTC_TAMPER_EDGE_LOW"},
            {"Filter", "ERTC_TAMPER_FILTER_4"}, {"SamplingFrequency", "ERTC_TAMPER_FREQ_DIV_1024"},
            {"PrechargeDuration", "ERTC_TAMPER_PR_2_ERTCCLK"}, {"TamperPullUp", "FALSE"},
            {"TimeStampOnTamperDetection", "TRUE"}, {"InterruptTamper1", "ENABLE"},
            {"CalibOutput", "ERTC_CAL_OUTPUT_1HZ"}, {"RefClockDetection", "ENABLE"}};
}

// The D240/D244 page: calendar, alarm A with its output, the wake-up timer with its interrupt.
Values d240Ertc()
{
    // This form's alarm keys carry an "_A" suffix ("Alarm_A", "AlarmMaskHours_A") where the C610
    // map has plain "Alarm" and "AlarmMaskHours". The hours sit under "Hours_12" and "Hours_12_A"
    // to match the 12-hour mode; a change of HourFormat needs the matching hour keys as well.
    return {{"HourFormat", "ERTC_HOUR_MODE_12"}, {"Hours_12", "3"}, {"Minutes", "30"}, {"Seconds", "45"},
            {"TimeFormat", "ERTC_PM"}, {"Year", "24"}, {"Month", "6"}, {"Date", "9"}, {"WeekDay", "7"},
            {"DayLightSaving", "ERTC_DST_NONE"}, {"AsynchPrediv", "127"}, {"SynchPrediv", "255"},
            {"Alarm_A", "ERTC_ALARM_A"}, {"AlarmMaskDateWeekDay_A", "ERTC_ALARM_MASK_DATE_WEEK"},
            {"AlarmMaskHours_A", "ERTC_ALARM_MASK_NONE"}, {"AlarmMaskMinutes_A", "ERTC_ALARM_MASK_NONE"},
            {"AlarmMaskSeconds_A", "ERTC_ALARM_MASK_NONE"}, {"AlarmDateWeekDaySel_A", "ERTC_SLECT_DATE"},
            {"AlarmDateWeekDay_A", "1"}, {"Hours_12_A", "6"}, {"Minutes_A", "0"}, {"Seconds_A", "0"},
            {"TimeFormat_A", "ERTC_AM"}, {"SubSeconds_A", "0"}, {"AlarmSubSecondMask_A", "ERTC_ALARM_SBS_MASK_ALL"},
            {"OutPut_Alarm_A", "ERTC_OUTPUT_ALARM_A"}, {"OutPutPolarity", "ERTC_OUTPUT_POLARITY_HIGH"},
            {"OutPutType", "ERTC_OUTPUT_TYPE_PUSH_PULL"}, {"ClockSourceSelect", "ERTC_WAT_CLK_CK_B_16BITS"},
            {"Counter", "1000"}, {"InterruptWakeupTimer", "ENABLE"}};
}

// The emitter is handed the address of the caller's clock, so callers keep it in a named local
// declared before the emitter, never a temporary.
std::unique_ptr<GenerateCode_ERTC> ertc(int kind, const Values &values, const ClockView &clock, const Design *d = nullptr)
{
    auto e = MakeEmitter<GenerateCode_ERTC>(kind, "ERTC", values, d);
    e->SetPLLConfig(&clock);
    return e;
}

// Runs the ERTC method that belongs to the kind: the one-alarm form for C610, the OUT1 form for
// any other kind. The text is filled in place, and the return value is the emitter's own verdict.
bool runErtc(int kind, QString &text, const Values &values, const Design *d = nullptr, QString *detail = nullptr)
{
    // Declared before the emitter so that it is destroyed after it; the emitter holds no view of
    // its own from here.
    const ClockView clock = ertcClock(kind);
    auto e = ertc(kind, values, clock, d);
    const bool ok = kind == CHIP_C610 ? e->EmitErtcOneAlarmFunction(text) : e->EmitErtcOut1Function(text);
    // Read while the emitter still exists, and on success as well as on failure, so a caller may
    // pass detail without knowing the outcome.
    if (detail)
        *detail = e->FailureDetail();
    return ok;
}

// Returns the first mask call without its indentation. When there is none the result is a null
// string, which makes the caller's comparison fail with a readable difference.
QString alarmMaskCall(const QString &text)
{
    for (const QString &line : text.split('\n'))
        if (line.startsWith("  ertc_alarm_mask_set("))
            return line.trimmed();
    return QString();
}

// The lines of the SCFG function between its braces that are not user-code comments.
QStringList scfgCalls(const QString &text)
{
    // Selection is by the exact prefix of two spaces and "scfg_", so a call with another
    // indentation would go unseen. Template order and duplicates are preserved, which lets a plain
    // list comparison check both.
    QStringList calls;
    for (const QString &line : text.split('\n'))
        if (line.startsWith("  scfg_"))
            calls << line.trimmed();
    return calls;
}

// These are the page's field names, spaces included, and serve as map keys; a misspelt one would
// simply leave its block switched off. The order here has no effect on the output, since the names
// go into a sorted map.
const QStringList kD240ScfgBlocks = {"PA11 PA12 remap",     "NRST PF2 remap",      "PVM lock enable",
                                     "CPU lock enable",     "PA11 Ultra Strength", "PA12 Ultra Strength",
                                     "PB8 Ultra Strength",  "PB9 Ultra Strength"};

} // namespace

// Qt Test runs each private slot as a test and calls a slot named with "_data" first to build its
// rows. The test body then runs once per row, and each QFETCH name and type has to match an
// addColumn in the paired slot. Tests share no members, so each builds its own values, design and
// text and the order of slots doesn't matter.
class TestD240C610Emitters : public QObject
{
    Q_OBJECT
private slots:
    // ---- ERTC

    void c610AlarmMask_data()
    {
        // "masked" lists the suffixes of the AlarmMask fields to switch on, and "mask" is the
        // whole expression expected as the second argument of the call.
        QTest::addColumn<QStringList>("masked");
        QTest::addColumn<QString>("mask");
        QTest::newRow("date alone, no trailing bar") << QStringList{"DateWeekDay"} << "ERTC_ALARM_MASK_DATE_WEEK";
        QTest::newRow("nothing masked") << QStringList{} << "ERTC_ALARM_MASK_NONE";
        QTest::newRow("hours and seconds") << QStringList{"Hours", "Seconds"}
                                           << "ERTC_ALARM_MASK_HOUR | ERTC_ALARM_MASK_SEC";
    }
    void c610AlarmMask()
    {
        QFETCH(QStringList, masked);
        QFETCH(QString, mask);
        const Values masks = {{"DateWeekDay", "ERTC_ALARM_MASK_DATE_WEEK"}, {"Hours", "ERTC_ALARM_MASK_HOUR"},
                              {"Minutes", "ERTC_ALARM_MASK_MIN"}, {"Seconds", "ERTC_ALARM_MASK_SEC"}};
        Values v = c610Ertc();
        // Writes all four mask fields, so nothing of the base map's masks survives. For the row
        // with "Hours" and "Seconds", AlarmMaskHours becomes ERTC_ALARM_MASK_HOUR and
        // AlarmMaskSeconds ERTC_ALARM_MASK_SEC, while the other two become ERTC_ALARM_MASK_NONE
        // and must not appear in the joined expression.
        for (auto it = masks.constBegin(); it != masks.constEnd(); ++it)
            v.insert("AlarmMask" + it.key(), masked.contains(it.key()) ? it.value() : "ERTC_ALARM_MASK_NONE");
        QString text = functionOf(CHIP_C610, "ertc");
        QVERIFY(runErtc(CHIP_C610, text, v));
        // Comparing the entire line catches a leftover " |" or a stray NONE, which a search for
        // the mask name alone would let through.
        QCOMPARE(alarmMaskCall(text), "ertc_alarm_mask_set(ERTC_ALA, " + mask + ");");
    }

    void c610Features()
    {
        QString text = functionOf(CHIP_C610, "ertc");
        QVERIFY(runErtc(CHIP_C610, text, c610Ertc()));
        // Entries that span several lines also pin the order and adjacency of the calls: the
        // divider comes directly before the hour mode, and the alarm's sub-second call directly
        // after ertc_alarm_set. QVERIFY2 prints the entry that is missing.
        for (const char *line : {
                 "  crm_ertc_clock_select(CRM_ERTC_CLOCK_LEXT);\n",
                 "  ertc_divider_set(99, 199);\n  ertc_hour_mode_set(ERTC_HOUR_MODE_24);\n",
                 "  ertc_alarm_week_date_select(ERTC_ALA, ERTC_SLECT_WEEK);\n"
                 "  ertc_alarm_set(ERTC_ALA, 3, 7, 8, 9, ERTC_PM);\n"
                 "  ertc_alarm_sub_second_set(ERTC_ALA, 10, ERTC_ALARM_SBS_MASK_NONE);\n",
                 "  ertc_output_set(ERTC_OUTPUT_ALARM_A, ERTC_OUTPUT_POLARITY_LOW, ERTC_OUTPUT_TYPE_OPEN_DRAIN);\n",
                 "  ertc_interrupt_enable(ERTC_ALA_INT, TRUE);\n",
                 "  ertc_timestamp_valid_edge_set(ERTC_TIMESTAMP_EDGE_FALLING);\n",
                 "  ertc_tamper_filter_set(ERTC_TAMPER_FILTER_4);\n",
                 "  ertc_tamper_valid_edge_set(ERTC_TAMPER_1, ERTC_TAMPER_EDGE_LOW);\n",
                 "  ertc_interrupt_enable(ERTC_TP_INT, TRUE);\n",
                 "  ertc_cal_output_select(ERTC_CAL_OUTPUT_1HZ);\n",
                 "  exint_init_type exint_init_struct;\n"})
            QVERIFY2(text.contains(QString(line)), line);
        // No alarm B, wake-up timer or second tamper in this form; the time stamp's interrupt is off.
        for (const char *absent : {"ERTC_ALB", "ertc_wakeup", "ERTC_TAMPER_2", "ERTC_TS_INT", "[#", "[/#"})
            QVERIFY2(!text.contains(QString(absent)), absent);
    }

    // Another "Alarm" value takes the whole alarm block with its interrupt; the EXINT declaration
    // then follows the remaining interrupts.
    void c610AlarmOff_data()
    {
        // "exint" is the expected presence of the EXINT set-up. It is true only where an interrupt
        // remains whose own block is kept.
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("alarmInterrupt");
        QTest::addColumn<QString>("tamperInterrupt");
        QTest::addColumn<bool>("exint");
        QTest::newRow("no alarm, tamper interrupt") << "" << "DISABLE" << "ENABLE" << true;
        QTest::newRow("alarm B value, no interrupt left") << "ERTC_ALARM_B" << "DISABLE" << "DISABLE" << false;
        // The declaration alone would be an unused variable.
        QTest::newRow("no alarm, its interrupt switch left on") << "" << "ENABLE" << "DISABLE" << false;
    }
    void c610AlarmOff()
    {
        QFETCH(QString, alarm);
        QFETCH(QString, alarmInterrupt);
        QFETCH(QString, tamperInterrupt);
        QFETCH(bool, exint);
        // The base map has alarm A, its interrupt and the tamper interrupt on; the three inserts
        // replace exactly these. The rest, the output settings included, stays as it was, so the
        // missing ertc_output_set is due to the alarm alone.
        Values v = c610Ertc();
        v.insert("Alarm", alarm);
        v.insert("InterruptAlarmA", alarmInterrupt);
        v.insert("InterruptTamper1", tamperInterrupt);
        QString text = functionOf(CHIP_C610, "ertc");
        QVERIFY(runErtc(CHIP_C610, text, v));
        QVERIFY(!text.contains("ertc_alarm") && !text.contains("ERTC_ALA_INT") && !text.contains("ertc_output_set"));
        // The declaration and the exint_init call must come and go together: a call without the
        // declaration would not compile. ERTC_TP_INT can share the flag because tamper is the sole
        // interrupt these rows can leave active.
        QCOMPARE(text.contains("  exint_init_type exint_init_struct;\n"), exint);
        QCOMPARE(text.contains("exint_init(&exint_init_struct);"), exint);
        QCOMPARE(text.contains("ERTC_TP_INT"), exint);
    }

    // No pin: neither the GPIO declaration nor its default set-up nor any pin block; an assigned pin
    // gets its block, in both forms.
    void ertcPins_data()
    {
        // The kind is stored as int, hence the casts in the rows: QFETCH checks the column type,
        // and an enum value would not match addColumn<int>.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("assigned");
        QTest::addColumn<QStringList>("filled");   // the blocks, by the pin comment's signal
        QTest::newRow("C610, no pin") << int(CHIP_C610) << QStringList{} << QStringList{};
        QTest::newRow("C610, REFIN") << int(CHIP_C610) << QStringList{"ERTC_REFIN"} << QStringList{"ERTC_REFIN"};
        QTest::newRow("C610, OUT") << int(CHIP_C610) << QStringList{"ERTC_OUT"} << QStringList{"ERTC_OUT"};
        QTest::newRow("D244, no pin") << int(CHIP_D244) << QStringList{} << QStringList{};
        QTest::newRow("D240, OUT1 and REFIN") << int(CHIP_D240) << QStringList{"ERTC_OUT1", "ERTC_REFIN"}
                                              << QStringList{"ERTC_OUT1", "ERTC_REFIN"};
        // The chip data names the output pin "ERTC_OUT": it fills the OUT1 block.
        QTest::newRow("D240, the chip data's OUT") << int(CHIP_D240) << QStringList{"ERTC_OUT", "ERTC_TAMP2"}
                                                   << QStringList{"ERTC_OUT1", "ERTC_TAMP2"};
    }
    void ertcPins()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, assigned);
        QFETCH(QStringList, filled);
        Design d;
        // Only a signal added to the design counts as assigned; the ERTC values passed below are
        // the same in every row of a form.
        for (const QString &signal : assigned)
            d.AddSignalPin(signal, "GPIO_MUX_0");
        QString text = functionOf(kind, "ertc");
        QVERIFY(runErtc(kind, text, kind == CHIP_C610 ? c610Ertc() : d240Ertc(), &d));
        QStringList blocks;
        for (const QString &line : text.split('\n'))
            if (line.startsWith("  /* configure the ERTC_"))
                blocks << line.section(' ', 5, 5);
        // The list comparison also checks that the blocks come in the expected order and that no
        // block is left for an unassigned signal.
        QCOMPARE(blocks, filled);
        QCOMPARE(text.contains("gpio_init_type gpio_init_struct;"), !assigned.isEmpty());
        QCOMPARE(text.contains("gpio_default_para_init(&gpio_init_struct);"), !assigned.isEmpty());
        // One gpio_init call per assigned signal. The count looks for GPIOA, so it depends on the
        // fixture design placing these pins on that port.
        QCOMPARE(text.count("gpio_init(GPIOA, &gpio_init_struct);"), assigned.size());
        QVERIFY(!text.contains("[#") && !text.contains("[/#"));
    }

    void d240WakeupAndAlarm()
    {
        // Runs the D244 template with the values that the D240 tests use as well; both kinds go
        // through the same OUT1 method.
        QString text = functionOf(CHIP_D244, "ertc");
        QVERIFY(runErtc(CHIP_D244, text, d240Ertc()));
        // The expected numbers trace back to the map: the time takes 3 from Hours_12, and the
        // alarm takes 1 from AlarmDateWeekDay_A and 6 from Hours_12_A. Of the four masks only the
        // date is on, so a single name stands in the mask call.
        for (const char *line : {"  ertc_time_set(3, 30, 45, ERTC_PM);\n",
                                 "  ertc_alarm_mask_set(ERTC_ALA, ERTC_ALARM_MASK_DATE_WEEK);\n",
                                 "  ertc_alarm_set(ERTC_ALA, 1, 6, 0, 0, ERTC_AM);\n",
                                 "  ertc_wakeup_clock_set(ERTC_WAT_CLK_CK_B_16BITS);\n  ertc_wakeup_counter_set(1000);\n",
                                 "  ertc_interrupt_enable(ERTC_WAT_INT, TRUE);\n"})
            QVERIFY2(text.contains(QString(line)), line);
        // The map has no alarm B and no tamper fields, so a field that is missing altogether must
        // remove its block just as a switched-off one does.
        QVERIFY(!text.contains("ERTC_ALB") && !text.contains("ertc_tamper") && !text.contains("[#"));
    }

    // An hour format that is neither mode leaves the alarm without hours; an emptied one would also
    // write "ertc_hour_mode_set();". Both fail, naming "HourFormat", with the text as it was.
    void hourFormatFaults_data()
    {
        // "alarm" tells whether the alarm selection is left on, and "ok" is the expected return
        // value. The emptied rows turn the alarm off, so their failure comes from the format
        // alone.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<bool>("ok");
        QTest::newRow("C610 emptied") << int(CHIP_C610) << "" << false << false;
        QTest::newRow("D244 emptied") << int(CHIP_D244) << "" << false << false;
        QTest::newRow("C610 other mode with the alarm") << int(CHIP_C610) << "ERTC_HOUR_MODE_X" << true << false;
        QTest::newRow("D240 other mode with alarm A") << int(CHIP_D240) << "ERTC_HOUR_MODE_X" << true << false;
        // An unknown mode is accepted here because no alarm needs its hours: the calendar calls
        // are left out and the rest is still written.
        QTest::newRow("other mode without an alarm: no calendar") << int(CHIP_C610) << "ERTC_HOUR_MODE_X" << false
                                                                  << true;
    }
    void hourFormatFaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(bool, alarm);
        QFETCH(bool, ok);
        Values v = kind == CHIP_C610 ? c610Ertc() : d240Ertc();
        v.insert("HourFormat", format);
        // The selection field is named differently in the two forms; writing the wrong key would
        // leave the alarm on and change what the row tests.
        if (!alarm)
            v.insert(kind == CHIP_C610 ? "Alarm" : "Alarm_A", "");
        QString text = functionOf(kind, "ertc");
        // Kept for the failing rows, where the emitter must not leave a half-filled section
        // behind.
        const QString before = text;
        QString detail;
        QCOMPARE(runErtc(kind, text, v, nullptr, &detail), ok);
        if (ok) {
            // The ", ," search catches an argument that was dropped while its call was kept.
            QVERIFY(!text.contains("ertc_time_set") && !text.contains("ertc_date_set") && !text.contains(", ,"));
        } else {
            QCOMPARE(text, before);
            // The field name is searched together with its quotes, so the detail has to cite the
            // field itself and not merely mention a similar word.
            QVERIFY2(detail.contains("\"HourFormat\""), qPrintable(detail));
        }
    }

    // The D244 walk runs the ERTC, SCFG and I2S steps; an emptied "HourFormat" stops it there, named.
    void d244WalkFillsOrNamesHourFormat_data()
    {
        // Only the format varies. The first row walks to the end, while the second stops in the
        // ERTC step before the checks on the other pages apply.
        QTest::addColumn<QString>("format");
        QTest::newRow("12-hour mode") << "ERTC_HOUR_MODE_12";
        QTest::newRow("emptied by hand") << "";
    }
    void d244WalkFillsOrNamesHourFormat()
    {
        QFETCH(QString, format);
        Values values = d240Ertc();
        values.insert("HourFormat", format);
        // The factory's raw pointer goes straight into the unique_ptr, which deletes the generator
        // on each exit, including the early return and a failed QVERIFY.
        std::unique_ptr<GenerateCode_All> g(CreateFamilyGenerator(CHIP_D244));
        // SCFG has a single field set, so exactly one call is expected from it. I2S2 has no
        // parameters: for it the test checks only that its function is there and its marker gone.
        g->SetIpList({Page("ERTC", "ERTC", true, Params(values)),
                      Page("SCFG", "SCFG", true, Params({{"CPU lock enable", "TRUE"}})), Page("I2S2", "I2S", true)});
        const ClockView clock = ertcClock(CHIP_D244);
        g->SetPLLConfig(&clock);
        QString source = ShippedTemplates::Read(CHIP_D244, "_fb_config.c");
        if (format.isEmpty()) {
            QVERIFY(!g->GenerateFbConfigCIPs(source));
            // The failure text is made up of the step, the instance in brackets and the reason.
            // The comparison is exact, so a change of wording in the walk must be repeated here.
            QCOMPARE(g->Failure().step, QString("GenerateErtcFunction (ERTC): empty \"HourFormat\""));
            return;
        }
        QVERIFY2(g->GenerateFbConfigCIPs(source), qPrintable(g->Failure().step));
        QVERIFY(source.contains("  ertc_hour_mode_set(ERTC_HOUR_MODE_12);\n"));
        // The source is the complete file, so the SCFG function is cut out from its header up to
        // the first closing brace at the start of a line. Without the cut, scfgCalls would also
        // gather matching lines from other functions.
        const int scfg = source.indexOf("void fb_scfg_init(void)");
        // Guards the next step: with -1 as the position, the search and the mid call would work on
        // the wrong part of the text.
        QVERIFY(scfg >= 0);
        QCOMPARE(scfgCalls(source.mid(scfg, source.indexOf("\n}\n", scfg) - scfg)), QStringList{"scfg_lockup_enable(TRUE);"});
        QVERIFY(source.contains("void fb_i2s2_init(void)") && !source.contains("[#i2s2 function]"));
    }

    // ---- I2C, I2S

    void c610I2cSpeedChain_data()
    {
        QTest::addColumn<QStringList>("pins");
        QTest::newRow("SCL and SDA, no SMBA") << QStringList{"SCL", "SDA"};
        QTest::newRow("all three") << QStringList{"SCL", "SDA", "SMBA"};
    }
    void c610I2cSpeedChain()
    {
        QFETCH(QStringList, pins);
        Design d;
        for (const QString &pin : pins)
            d.AddSignalPin("I2C2_" + pin, "GPIO_MUX_4");
        QString text = functionOf(CHIP_C610, "i2c2");
        // In fast mode the speed is given under "ClockSpeed1" and the duty cycle goes into
        // i2c_init; filledSectionsCompile uses standard mode with "ClockSpeed" instead.
        const Values values = {{"I2C_Mode", "I2C_Fast"}, {"DutyCycle", "I2C_FSMODE_DUTY_16_9"}, {"ClockSpeed1", "400000"},
                               {"AddressingMode", "I2C_ADDRESS_MODE_7BIT"}, {"OwnAddress", "16"}};
        QVERIFY(MakeEmitter<GenerateCode_I2C>(CHIP_C610, "I2C2", values, &d)->EmitI2c1I2c2Function(text));
        QVERIFY(text.contains("  i2c_init(I2C2, I2C_FSMODE_DUTY_16_9, 400000);\n"));
        // The page's 7-bit address is written shifted left by one bit, so 16 becomes 32.
        QVERIFY(text.contains("  i2c_own_address1_set(I2C2, I2C_ADDRESS_MODE_7BIT, 32);\n"));
        // Each pin is checked in both directions: its block must be there when assigned and gone
        // when not, so the first row also proves that the SMBA block is removed.
        for (const QString &pin : {"SCL", "SDA", "SMBA"})
            QCOMPARE(text.contains("configure the " + pin + " pin"), pins.contains(pin));
        QVERIFY(!text.contains("[#") && !text.contains("i2c_timeout"));
    }

    // Other instances fail and leave the text alone; the keepers keep or drop by the flag.
    void instancesServed_data()
    {
        // "served" is the expected answer of the C610 methods, whose names list instances 1 and 2;
        // the rows take one accepted and one refused instance per peripheral.
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("served");
        QTest::newRow("I2C1") << "I2C1" << true;
        QTest::newRow("I2C3") << "I2C3" << false;
        QTest::newRow("SPI2") << "SPI2" << true;
        QTest::newRow("SPI3") << "SPI3" << false;
        QTest::newRow("I2S1") << "I2S1" << true;
        QTest::newRow("I2S3") << "I2S3" << false;
    }
    void instancesServed()
    {
        QFETCH(QString, instance);
        QFETCH(bool, served);
        // A section of the unserved instance is there, so only the instance check can refuse it.
        const QString tag = instance.toLower() + " function";
        const QString source = ShippedTemplates::Read(CHIP_C610, "_fb_config.c") + "[#" + tag + "]\nx\n[/#" + tag + "]\n";
        const QString header = ShippedTemplates::Read(CHIP_C610, "_fb_config.h") + "[#" + tag + "]\nx;\n[/#" + tag + "]\n";
        QString text = source;
        QString block = header;
        // Start values for the three branches below, each of which overwrites both before they are
        // checked.
        bool filled = false;
        bool kept = true;
        if (instance.startsWith("I2C")) {
            filled = MakeEmitter<GenerateCode_I2C>(CHIP_C610, instance, {})->EmitI2c1I2c2Function(text);
            // The false flag marks the page as disabled. For a served instance the method then
            // succeeds by dropping the block, while an unserved one must fail even though there is
            // nothing to keep.
            kept = MakeEmitter<GenerateCode_I2C>(CHIP_C610, instance, {}, nullptr, false)->EmitI2c1I2c2FunctionBlock(block);
        } else if (instance.startsWith("SPI")) {
            filled = MakeEmitter<GenerateCode_SPI>(CHIP_C610, instance, {})->EmitSpi1Spi2Function(text);
            kept = MakeEmitter<GenerateCode_SPI>(CHIP_C610, instance, {}, nullptr, false)->EmitSpi1Spi2FunctionBlock(block);
        } else {
            // Only the source function is run for I2S, so kept takes the expected value to satisfy
            // the shared comparison below.
            filled = MakeEmitter<GenerateCode_I2S>(CHIP_C610, instance, {})->EmitI2s1I2s2Function(text);
            kept = served;
        }
        QCOMPARE(kept, served);
        // A refused instance must leave both texts identical to the copies taken above. For served
        // I2C and SPI instances the disabled header block has to be gone, which shows as a missing
        // init prototype.
        if (!served) {
            QVERIFY(!filled);
            QCOMPARE(text, source);
            QCOMPARE(block, header);
        } else if (!instance.startsWith("I2S")) {
            QVERIFY(!block.contains("fb_" + instance.toLower() + "_init"));
        }
    }

    void i2sMasterClockPin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("mck");
        QTest::newRow("D244 I2S2 without MCK") << int(CHIP_D244) << "I2S2" << false;
        QTest::newRow("D240 I2S1 with MCK") << int(CHIP_D240) << "I2S1" << true;
        QTest::newRow("C610 I2S2 without MCK") << int(CHIP_C610) << "I2S2" << false;
    }
    void i2sMasterClockPin()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(bool, mck);
        Design d;
        // CK, SD and WS are assigned in each row, so MCK is the only pin whose presence varies.
        for (const QString &pin : {"CK", "SD", "WS"})
            d.AddSignalPin(instance + "_" + pin, "GPIO_MUX_5");
        if (mck)
            d.AddSignalPin(instance + "_MCK", "GPIO_MUX_5");
        QString text = functionOf(kind, instance.toLower());
        const Values values = {{"Mode", "I2S_MODE_SLAVE_RX"}, {"Standard", "I2S_AUDIO_PROTOCOL_MSB"},
                               {"DataFormat", "I2S_DATA_24BIT_CHANNEL_32BIT"}, {"AudioFreq", "I2S_AUDIO_FREQUENCY_44_1K"},
                               {"CPOL", "I2S_CLOCK_POLARITY_HIGH"}};
        QVERIFY(MakeEmitter<GenerateCode_I2S>(kind, instance, values, &d)->EmitI2s1I2s2Function(text));
        // The pin's block follows the assignment alone; these values ask for slave reception and
        // set no master clock output.
        QCOMPARE(text.contains("configure the MCK pin"), mck);
        QVERIFY(text.contains("configure the CK pin"));
        QVERIFY(text.contains("  i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_44_1K;\n"));
        QVERIFY(!text.contains("[#"));
    }

    // ---- SCFG

    void d240ScfgBlocks_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("nothing TRUE") << Values{{"PVM lock enable", "FALSE"}, {"PA11 Ultra Strength", ""}}
                                      << QStringList{};
        // The comparison with "TRUE" is case-sensitive: "true" removes the NRST block, and only
        // the PB8 call is left.
        QTest::newRow("lower-case true removes")
            << Values{{"NRST PF2 remap", "true"}, {"PB8 Ultra Strength", "TRUE"}}
            << QStringList{"scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB8, TRUE);"};
        // The map sorts its keys, so the calls can't follow it: "CPU lock enable" is the first
        // key, yet scfg_lockup_enable is expected fourth, where the template has it.
        Values all;
        for (const QString &name : kD240ScfgBlocks)
            all.insert(name, "TRUE");
        QTest::newRow("all eight, in template order")
            << all
            << QStringList{"scfg_pa11pa12_pin_remap(SCFG_PA11PA12_TO_PA9PA10);", "scfg_nrst_rmp_config(SCFG_NRST_RMP_PF2);",
                           "scfg_pvm_lock_enable(TRUE);", "scfg_lockup_enable(TRUE);",
                           "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PA11, TRUE);",
                           "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PA12, TRUE);",
                           "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB8, TRUE);",
                           "scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);"};
    }
    void d240ScfgBlocks()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, calls);
        QString text = functionOf(CHIP_D244, "scfg");
        QVERIFY(MakeEmitter<GenerateCode_SCFG>(CHIP_D244, "SCFG", values)->EmitScfgRemapsFunction(text));
        // The whole list is compared, so an extra, repeated or misplaced call fails as well as a
        // missing one.
        QCOMPARE(scfgCalls(text), calls);
        QVERIFY(!text.contains("[#"));
        // Nothing but the user-code regions and the braces, no blank line before the closing one.
        if (calls.isEmpty())
            QVERIFY2(text.contains("  /* add user code end scfg_init 1 */\n\n  /* add user code begin scfg_init 2 */\n\n"
                                   "  /* add user code end scfg_init 2 */\n}\n"),
                     qPrintable(text));
    }

    // A block the template lacks fails an enabled page; a disabled one goes in both forms even then.
    void scfgMissingBlockOrDisabled()
    {
        QString text = functionOf(CHIP_D240, "scfg");
        // Removing just the opening marker is enough to make the block impossible to find. The
        // page below is empty, so the block would have been dropped anyway; its absence must still
        // be reported.
        text.remove("[#pa12_ultra]");
        const QString before = text;
        QVERIFY(!MakeEmitter<GenerateCode_SCFG>(CHIP_D240, "SCFG", {})->EmitScfgRemapsFunction(text));
        QCOMPARE(text, before);
        // Works on the text that the failed call left unchanged. A disabled page removes the whole
        // function, so the blocks inside it no longer matter.
        QVERIFY(MakeEmitter<GenerateCode_SCFG>(CHIP_D240, "SCFG", {}, nullptr, false)->EmitScfgRemapsFunction(text));
        QVERIFY(!text.contains("fb_scfg_init"));
        // Uses the complete file instead of one section, to show that the removal stops at the
        // SCFG function and leaves fb_ertc_init in place.
        QString c610 = ShippedTemplates::Read(CHIP_C610, "_fb_config.c");
        QVERIFY(MakeEmitter<GenerateCode_SCFG>(CHIP_C610, "SCFG", {}, nullptr, false)->EmitScfgAsWrittenFunction(c610));
        QVERIFY(!c610.contains("fb_scfg_init") && c610.contains("void fb_ertc_init(void)"));
        // A text with no SCFG section must fail for an enabled page instead of passing with
        // nothing written.
        QString missing = "nothing here\n";
        QVERIFY(!MakeEmitter<GenerateCode_SCFG>(CHIP_C610, "SCFG", {})->EmitScfgAsWrittenFunction(missing));
    }

    void c610ScfgAsWritten()
    {
        QString text = functionOf(CHIP_C610, "scfg");
        // The PVM field is set to show that this form ignores the page: no scfg_pvm_lock_enable
        // appears, only the remap call that the template itself contains.
        QVERIFY(MakeEmitter<GenerateCode_SCFG>(CHIP_C610, "SCFG", {{"PVM lock enable", "TRUE"}})->EmitScfgAsWrittenFunction(text));
        QCOMPARE(scfgCalls(text), QStringList{"scfg_pa11pa12_pin_remap(SCFG_PA11PA12_NO_REMAP);"});
        QVERIFY(!text.contains("[#") && !text.contains("\n\n}"));
    }

    // ---- SPI (C610: no TI-mode block)

    void c610Spi_data()
    {
        // "kept" lists the optional calls expected in the output, and "division" is the text
        // expected after "mclk_freq_division = ".
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("division");
        // CSSOFT keeps the internal level call for a slave only; the last row has the same CS
        // value with a master and expects no such call. The 64 given here is also ignored, as the
        // division is replaced in master mode alone.
        QTest::newRow("slave, software chip select: the template's division stays")
            << Values{{"Mode", "SPI_MODE_SLAVE"}, {"CS", "CSSOFT"}, {"ClkDivision", "SPI_MCLK_DIV_64"}}
            << QStringList{"spi_software_cs_internal_level_set"} << "SPI_MCLK_DIV_2";
        QTest::newRow("slave, hardware input: neither chip-select block")
            << Values{{"Mode", "SPI_MODE_SLAVE"}, {"CS", "CSHARD_Input"}} << QStringList{} << "SPI_MCLK_DIV_2";
        QTest::newRow("master, hardware output, CRC")
            << Values{{"Mode", "SPI_MODE_MASTER"}, {"CS", "CSHARD_Output"}, {"ClkDivision", "SPI_MCLK_DIV_64"},
                      {"CRCCalculation", "SPI_CRC_ENABLE"}, {"CRCPolynomial", "7"}}
            << QStringList{"spi_hardware_cs_output_enable", "spi_crc_polynomial_set(SPI1, 7);"} << "SPI_MCLK_DIV_64";
        // This row gives a master no ClkDivision, so the expected division is empty: the field's
        // value is written as it is, not replaced by the template's default.
        QTest::newRow("CRC other than enable: no CRC block")
            << Values{{"Mode", "SPI_MODE_MASTER"}, {"CS", "CSSOFT"}, {"CRCCalculation", "SPI_CRC_DISABLE"}}
            << QStringList{} << "";
    }
    void c610Spi()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QString, division);
        Design d;
        // Only the transmit request is added, so the design alone decides which DMA block
        // survives; none of the rows has a DMA field.
        d.AddRequest("SPI1_TX", "1");
        QString text = functionOf(CHIP_C610, "spi1");
        QVERIFY(MakeEmitter<GenerateCode_SPI>(CHIP_C610, "SPI1", values, &d)->EmitSpi1Spi2Function(text));
        // The strings are compared whole with the row's "kept" list. An entry there must be
        // spelled exactly as here: a shortened one would make the test expect the call to be
        // absent.
        for (const QString &call : {QString("spi_software_cs_internal_level_set"), QString("spi_hardware_cs_output_enable"),
                                    QString("spi_crc_polynomial_set(SPI1, 7);")})
            QCOMPARE(text.contains(call), kept.contains(call));
        QVERIFY(text.contains("  spi_init_struct.mclk_freq_division = " + division + ";\n"));
        // A transmit request alone keeps the transmitter block only.
        QVERIFY(text.contains("spi_i2s_dma_transmitter_enable(SPI1, TRUE);")
                && !text.contains("spi_i2s_dma_receiver_enable"));
        QVERIFY(!text.contains("[#") && !text.contains("spi_ti_mode_enable"));
    }

    // ---- every filled section of both folders compiles against the test firmware headers

    void filledSectionsCompile_data()
    {
        // D244 stands for the D240/D244 form and C610 for its own. The kind selects the template
        // folder, the emitter methods and the headers to compile against.
        QTest::addColumn<int>("kind");
        QTest::newRow("D244") << int(CHIP_D244);
        QTest::newRow("C610") << int(CHIP_C610);
    }
    void filledSectionsCompile()
    {
        QFETCH(int, kind);
        const bool c610 = kind == CHIP_C610;
        // One design serves the pin and DMA users: a single pin for each of ERTC, I2C1, I2S2 and
        // SPI1, and a receive request for SPI1, so sections are compiled with some blocks kept and
        // others removed.
        Design d;
        d.AddSignalPin("ERTC_REFIN", "GPIO_MUX_0");
        d.AddSignalPin("I2C1_SCL", "GPIO_MUX_4");
        d.AddSignalPin("I2S2_MCK", "GPIO_MUX_5");
        d.AddSignalPin("SPI1_SCK", "GPIO_MUX_5");
        d.AddRequest("SPI1_RX", "2");
        // The emitters fill this one text in turn, each working on the result of the one before. A
        // method that damaged a neighbouring section would show up in a later step or in the
        // compilation.
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        const ClockView clock = ertcClock(kind);
        auto ertcEmitter = ertc(kind, c610 ? c610Ertc() : d240Ertc(), clock, &d);
        QVERIFY(c610 ? ertcEmitter->EmitErtcOneAlarmFunction(source) : ertcEmitter->EmitErtcOut1Function(source));
        // Switches on all eight blocks so that each call is compiled for D244. The C610 method
        // gets the same map, although its output doesn't depend on it.
        Values scfg;
        for (const QString &name : kD240ScfgBlocks)
            scfg.insert(name, "TRUE");
        auto scfgEmitter = MakeEmitter<GenerateCode_SCFG>(kind, "SCFG", scfg);
        QVERIFY(c610 ? scfgEmitter->EmitScfgAsWrittenFunction(source) : scfgEmitter->EmitScfgRemapsFunction(source));
        // The same map goes to both I2C forms, so it holds a ClockSpeed as well as a
        // Timing_Configuration_Value. OwnAddress is in hexadecimal here, 0x10 being the 16 that
        // c610I2cSpeedChain writes in decimal.
        const Values i2c = {{"I2C_Mode", "I2C_Standard"}, {"ClockSpeed", "100000"}, {"OwnAddress", "0x10"},
                            {"AddressingMode", "I2C_ADDRESS_MODE_7BIT"}, {"StretchMode", "TRUE"},
                            {"GeneralCallMode", "FALSE"}, {"Digital_Filter", "0x00"},
                            {"Timing_Configuration_Value", "0x30607EE2"}};
        auto i2cEmitter = MakeEmitter<GenerateCode_I2C>(kind, "I2C1", i2c, &d);
        QVERIFY(c610 ? i2cEmitter->EmitI2c1I2c2Function(source) : i2cEmitter->EmitI2c1To3(source));
        const Values i2s = {{"Mode", "I2S_MODE_MASTER_TX"}, {"Standard", "I2S_AUDIO_PROTOCOL_MSB"},
                            {"DataFormat", "I2S_DATA_16BIT_CHANNEL_32BIT"}, {"AudioFreq", "I2S_AUDIO_FREQUENCY_48K"},
                            {"CPOL", "I2S_CLOCK_POLARITY_LOW"}, {"MCLKOutput", "TRUE"}};
        // The I2S method is the only one of the five that both forms share, so no choice by kind
        // is needed.
        QVERIFY(MakeEmitter<GenerateCode_I2S>(kind, "I2S2", i2s, &d)->EmitI2s1I2s2Function(source));
        const Values spi = {{"TransmissionMode", "SPI_TRANSMIT_FULL_DUPLEX"}, {"Mode", "SPI_MODE_MASTER"},
                            {"DataSize", "SPI_FRAME_16BIT"}, {"FirstBit", "SPI_FIRST_BIT_LSB"},
                            {"ClkDivision", "SPI_MCLK_DIV_8"}, {"CLKPolarity", "SPI_CLOCK_POLARITY_HIGH"},
                            {"CLKPhase", "SPI_CLOCK_PHASE_2EDGE"}, {"CS", "CSHARD_Output"}};
        auto spiEmitter = MakeEmitter<GenerateCode_SPI>(kind, "SPI1", spi, &d);
        QVERIFY(c610 ? spiEmitter->EmitSpi1Spi2Function(source) : spiEmitter->EmitSpi1To3(source));
        // The third argument calls each function filled above, so a wrong name or signature fails
        // too. An emitter added to this test needs its init call added here as well.
        const auto result = FilledTemplates::CompileConfigSource(
            kind, source, "  fb_ertc_init();\n  fb_scfg_init();\n  fb_i2c1_init();\n  fb_i2s2_init();\n  fb_spi1_init();\n");
        // Shows the compiler's messages on failure, which point to the faulty generated line.
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included here,
// after the class definition; without it the meta-object code would be missing at link time.
FORGE_TEST_CLASS(TestD240C610Emitters)
#include "tst_D240C610Emitters.moc"
