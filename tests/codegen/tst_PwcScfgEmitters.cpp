#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_PWC.h"
#include "codegen/GenerateCode_SCFG.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;
using Form = GenerateCode_PWC::Form;
using Values = QMap<QString, QString>;

namespace {

QString functionOf(int kind, const QString &tag)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), tag + " function");
}

bool remapForm(int kind)
{
    return FamilyFormOf(kind).RoutesByRemapGroups();
}

Form formOf(int kind)
{
    if (kind == CHIP_C650 || kind == CHIP_C652)
        return Form::TwoWakeupPins;
    return remapForm(kind) ? Form::WakeupPin1 : Form::FourWakeupPinsWithPvmSpecial;
}

bool runPwc(int kind, QString &text, const QMap<QString, QString> &values, bool enabled = true)
{
    GenerateCode_PWC pwc(kind, "PWC");
    pwc.SetEnabled(enabled);
    pwc.SetParamList(Params(values));
    return pwc.EmitPwcFunction(text, formOf(kind));
}

QMap<QString, QString> monitor(const QString &mode, const QString &polarity)
{
    return {{"VoltageMonitoring", "TRUE"}, {"BoundarySelect", "PWC_PVM_VOLTAGE_2V5"}, {"InterruptEvent", mode},
            {"TriggerPolarity", polarity}};
}

bool runScfg(QString &text, const QMap<QString, QString> &values, bool enabled = true)
{
    GenerateCode_SCFG scfg(CHIP_C512, "SCFG");
    scfg.SetEnabled(enabled);
    scfg.SetParamList(Params(values));
    return scfg.EmitScfgFunction(text);
}

} // namespace

class TestPwcScfgEmitters : public QObject
{
    Q_OBJECT
private slots:
    void wakeupPins_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Values>("pins");
        QTest::addColumn<QString>("call");
        const Values firstAndSixth = {{"Wkup1", "PWC_WAKEUP_PIN_1"}, {"Wkup6", "PWC_WAKEUP_PIN_6"}};
        QTest::newRow("four-pin form joins them")
            << int(CHIP_C512) << firstAndSixth << "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1 | PWC_WAKEUP_PIN_6, TRUE);\n";
        QTest::newRow("one-pin form takes Wkup1")
            << int(CHIP_C536E) << firstAndSixth << "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1, TRUE);\n";
        QTest::newRow("two-pin form takes its first alone")
            << int(CHIP_C650) << firstAndSixth << "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1, TRUE);\n";
        QTest::newRow("two-pin form, the second alone")
            << int(CHIP_C652) << Values{{"Wkup2", "PWC_WAKEUP_PIN_2"}}
            << "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_2, TRUE);\n";
    }
    void wakeupPins()
    {
        QFETCH(int, kind);
        QFETCH(Values, pins);
        QFETCH(QString, call);
        QString text = functionOf(kind, "pwc");
        Values values = pins;
        values.insert("VoltageMonitoring", "FALSE");
        QVERIFY(runPwc(kind, text, values));
        QVERIFY2(text.contains(call), qPrintable(text));
        // No monitor: neither its EXINT structure nor its block.
        QVERIFY(!text.contains("exint_init") && !text.contains("pvm") && !text.contains("[#"));
    }

    void monitorBlock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("polarity");
        QTest::addColumn<bool>("remarks");
        QTest::addColumn<bool>("special");
        QTest::newRow("falling edge interrupt keeps the special block")
            << int(CHIP_C512) << "EXINT_LINE_INTERRUPUT" << "EXINT_TRIGGER_FALLING_EDGE" << true << true;
        QTest::newRow("rising edge drops it") << int(CHIP_C512) << "EXINT_LINE_INTERRUPUT"
                                              << "EXINT_TRIGGER_RISING_EDGE" << true << false;
        QTest::newRow("event mode") << int(CHIP_C512) << "EXINT_LINE_EVENT" << "EXINT_TRIGGER_FALLING_EDGE" << false
                                    << false;
        QTest::newRow("remap form has no special block") << int(CHIP_C536E) << "EXINT_LINE_INTERRUPUT"
                                                         << "EXINT_TRIGGER_FALLING_EDGE" << true << false;
        QTest::newRow("two-pin form has no special block") << int(CHIP_C650) << "EXINT_LINE_INTERRUPUT"
                                                           << "EXINT_TRIGGER_FALLING_EDGE" << true << false;
    }
    void monitorBlock()
    {
        QFETCH(int, kind);
        QFETCH(QString, mode);
        QFETCH(QString, polarity);
        QFETCH(bool, remarks);
        QFETCH(bool, special);
        QString text = functionOf(kind, "pwc");
        QVERIFY(runPwc(kind, text, monitor(mode, polarity)));
        QVERIFY(text.contains("  exint_init_type exint_init_struct;\n"));
        QVERIFY(text.contains("  pwc_pvm_level_select(PWC_PVM_VOLTAGE_2V5);\n  pwc_power_voltage_monitor_enable(TRUE);\n"));
        QVERIFY(text.contains("  exint_init_struct.line_mode = " + mode + ";\n"));
        QVERIFY(text.contains("  exint_init_struct.line_polarity = " + polarity + ";\n"));
        QCOMPARE(text.contains("PVM_IRQHandler"), remarks);
        QCOMPARE(text.contains("exint_flag_clear(EXINT_LINE_16);"), special);
        QVERIFY(!text.contains("pwc_wakeup_pin_enable") && !text.contains("[#"));
        // Whatever stays, one blank line closes the monitor block.
        QVERIFY2(!text.contains("\n\n\n"), qPrintable(text));
    }

    void thresholdAndEmptyLineMode()
    {
        QMap<QString, QString> values = monitor("", "EXINT_TRIGGER_RISING_EDGE");
        values.insert("BoundarySelect", "DISABLE");
        QString text = functionOf(CHIP_C536E, "pwc");
        QVERIFY(runPwc(CHIP_C536E, text, values));
        QVERIFY(!text.contains("pwc_pvm_level_select"));
        // An empty mode leaves the template's line mode.
        QVERIFY(text.contains("  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;\n"));
    }

    void unusedOrDisabledPwcLeavesNoFunction_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("wakeup");
        QTest::newRow("enabled, nothing set") << true << false;
        QTest::newRow("disabled with a wake-up pin") << false << true;
    }
    void unusedOrDisabledPwcLeavesNoFunction()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, wakeup);
        QMap<QString, QString> values = {{"VoltageMonitoring", "FALSE"}};
        if (wakeup)
            values.insert("Wkup2", "PWC_WAKEUP_PIN_2");
        QString text = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(runPwc(CHIP_C512, text, values, enabled));
        QVERIFY(!text.contains("fb_pwc_init") && text.contains("[#scfg function]"));
    }

    void missingMonitorPartsLeaveTheFunctionAlone_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::newRow("threshold call") << "  pwc_pvm_level_select(PWC_PVM_VOLTAGE_2V9);\n";
        QTest::newRow("line mode") << "  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;\n";
        QTest::newRow("remarks") << "[#interrupt remarks]";
        QTest::newRow("special block") << "[#pvm_special]";
        QTest::newRow("wake-up section") << "[#wakeup_pin]";
    }
    void missingMonitorPartsLeaveTheFunctionAlone()
    {
        QFETCH(QString, cut);
        QString text = functionOf(CHIP_C512, "pwc");
        QVERIFY(text.contains(cut));
        text.remove(cut);
        const QString before = text;
        QVERIFY(!runPwc(CHIP_C512, text, monitor("EXINT_LINE_INTERRUPUT", "EXINT_TRIGGER_FALLING_EDGE")));
        QCOMPARE(text, before);
    }

    void scfgOptions_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("every option off") << Values{{"I2SFullDuplex", "SCFG_FULL_DUPLEX_I2S2"}}
                                          << QStringList{};
        QTest::newRow("locks on, PB9 in other case")
            << Values{{"I2SFullDuplex", "SCFG_FULL_DUPLEX_I2S2"}, {"PVM lock enable", "TRUE"},
                                      {"CPU lock enable", "TRUE"}, {"PB9 Ultra Strength", "True"},
                                      {"PB10 Ultra Strength", "TRUE"}}
            << QStringList{"scfg_pvm_lock_enable(TRUE);", "scfg_lockup_enable(TRUE);", "SCFG_ULTRA_DRIVEN_PB10"};
    }
    void scfgOptions()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QString text = functionOf(CHIP_C512, "scfg");
        QVERIFY(runScfg(text, values));
        QVERIFY(text.contains("  scfg_i2s_full_duplex_config(SCFG_FULL_DUPLEX_I2S2);\n"));
        const QStringList all = {"scfg_pvm_lock_enable(TRUE);", "scfg_sram_operr_lock_enable(TRUE);",
                                 "scfg_lockup_enable(TRUE);", "SCFG_ULTRA_DRIVEN_PB3", "SCFG_ULTRA_DRIVEN_PB9",
                                 "SCFG_ULTRA_DRIVEN_PB10"};
        for (const QString &call : all)
            QCOMPARE(text.contains(call), kept.contains(call));
        QVERIFY(!text.contains("[#") && !text.contains("\n\n\n"));
    }

    void scfgMissingOptionFails()
    {
        QString text = functionOf(CHIP_C512, "scfg");
        text.remove("[#pb3_ultra]");
        const QString before = text;
        QVERIFY(!runScfg(text, {}));
        QCOMPARE(text, before);
        QString all = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(runScfg(all, {}, false));
        QVERIFY(!all.contains("fb_scfg_init"));
    }

    // The C650/C652 form: Wkup1 and Wkup2 in one call, the monitor without the line flag handling.
    void twoWakeupPinForm_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("wakeup");
        QTest::addColumn<bool>("monitor");
        QTest::newRow("only Wkup2") << Values{{"Wkup2", "PWC_WAKEUP_PIN_2"}, {"VoltageMonitoring", "FALSE"}}
                                    << "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_2, TRUE);\n" << false;
        QTest::newRow("both pins in one call")
            << Values{{"Wkup1", "PWC_WAKEUP_PIN_1"}, {"Wkup2", "PWC_WAKEUP_PIN_2"}, {"VoltageMonitoring", "FALSE"}}
            << "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1 | PWC_WAKEUP_PIN_2, TRUE);\n" << false;
        QTest::newRow("monitor without a pin")
            << monitor("EXINT_LINE_INTERRUPUT", "EXINT_TRIGGER_FALLING_EDGE") << QString() << true;
    }
    void twoWakeupPinForm()
    {
        QFETCH(Values, values);
        QFETCH(QString, wakeup);
        QFETCH(bool, monitor);
        for (int kind : {CHIP_C650, CHIP_C652}) {
            QString text = functionOf(kind, "pwc");
            QVERIFY(runPwc(kind, text, values));
            QCOMPARE(text.contains("pwc_wakeup_pin_enable"), !wakeup.isEmpty());
            if (!wakeup.isEmpty())
                QVERIFY2(text.contains(wakeup), qPrintable(text));
            QCOMPARE(text.contains("  exint_init_type exint_init_struct;\n"), monitor);
            QCOMPARE(text.contains("  pwc_power_voltage_monitor_enable(TRUE);\n"), monitor);
            QCOMPARE(text.contains("PVM_IRQHandler"), monitor);
            QVERIFY(!text.contains("exint_flag_clear") && !text.contains("[#") && !text.contains("\n\n\n"));
        }
        // Nothing set on an enabled page: no function at all.
        QString all = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        QVERIFY(runPwc(CHIP_C650, all, {{"VoltageMonitoring", "FALSE"}, {"Wkup1", ""}}));
        QVERIFY(!all.contains("fb_pwc_init") && all.contains("[#scfg function]"));
    }

    // The C650/C652 form holds only the nine ultra-strength switches; "TRUE" is matched exactly.
    void scfgUltraPins_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("every switch off") << Values{} << QStringList{};
        QTest::newRow("PB9 and PF14, PD13 in other case")
            << Values{{"PB9 Ultra Strength", "TRUE"}, {"PF14 Ultra Strength", "TRUE"}, {"PD13 Ultra Strength", "true"}}
            << QStringList{"PF14", "PB9"};
        QTest::newRow("all nine") << Values{{"PF15 Ultra Strength", "TRUE"}, {"PF14 Ultra Strength", "TRUE"},
                                            {"PD15 Ultra Strength", "TRUE"}, {"PD14 Ultra Strength", "TRUE"},
                                            {"PD13 Ultra Strength", "TRUE"}, {"PD12 Ultra Strength", "TRUE"},
                                            {"PB10 Ultra Strength", "TRUE"}, {"PB9 Ultra Strength", "TRUE"},
                                            {"PB3 Ultra Strength", "TRUE"}}
                                  << QStringList{"PF15", "PF14", "PD15", "PD14", "PD13", "PD12", "PB10", "PB9", "PB3"};
    }
    void scfgUltraPins()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QString text = functionOf(CHIP_C650, "scfg");
        GenerateCode_SCFG scfg(CHIP_C650, "SCFG");
        scfg.SetEnabled(true);
        scfg.SetParamList(Params(values));
        QVERIFY(scfg.EmitScfgUltraPinsFunction(text));
        QStringList calls;
        for (const QString &line : text.split('\n'))
            if (line.startsWith("  scfg_"))
                calls << line;
        QStringList expected;
        for (const QString &pin : kept)
            expected << "  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_" + pin + ", TRUE);";
        QCOMPARE(calls, expected);
        QVERIFY(text.contains("void fb_scfg_init(void)") && !text.contains("[#") && !text.contains("\n\n\n"));
    }

    void scfgUltraPinsMissingSwitchOrDisabledPage()
    {
        QString text = functionOf(CHIP_C650, "scfg");
        text.remove("[#pd15_ultra]");
        const QString before = text;
        GenerateCode_SCFG scfg(CHIP_C650, "SCFG");
        scfg.SetEnabled(true);
        scfg.SetParamList(Params({{"PF15 Ultra Strength", "TRUE"}}));
        QVERIFY(!scfg.EmitScfgUltraPinsFunction(text));
        QCOMPARE(text, before);
        QString all = ShippedTemplates::Read(CHIP_C650, "_fb_config.c");
        scfg.SetEnabled(false);
        QVERIFY(scfg.EmitScfgUltraPinsFunction(all));
        QVERIFY(!all.contains("fb_scfg_init") && all.contains("void fb_pwc_init(void)"));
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
        QMap<QString, QString> values = monitor("EXINT_LINE_INTERRUPUT", "EXINT_TRIGGER_FALLING_EDGE");
        values.insert("Wkup1", "PWC_WAKEUP_PIN_1");
        values.insert("Wkup7", "PWC_WAKEUP_PIN_7");
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QVERIFY(runPwc(kind, source, values));
        QString calls = "  fb_pwc_init();\n";
        if (!remapForm(kind)) {
            QVERIFY(runScfg(source, {{"I2SFullDuplex", "SCFG_FULL_DUPLEX_I2S3"}, {"SRAM lock enable", "TRUE"},
                                     {"PB3 Ultra Strength", "TRUE"}}));
            calls += "  fb_scfg_init();\n";
        }
        const auto result = FilledTemplates::CompileConfigSource(kind, source, calls);
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

FORGE_TEST_CLASS(TestPwcScfgEmitters)
#include "tst_PwcScfgEmitters.moc"
