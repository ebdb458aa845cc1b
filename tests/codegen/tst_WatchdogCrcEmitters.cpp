/*
 * Runs the WDT, WWDT, CRC and IRTMR emitters on the shipped "_fb_config.c" templates and checks
 * the C text they leave. A test takes one function's section or the whole template, builds an
 * emitter with page values and perhaps a Design, and calls its Emit method. That method edits the
 * text in place and returns whether it succeeded; on failure the text must be as it was. The last
 * test fills the templates of four chip kinds and compiles them.
 */
#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_CRC.h"
#include "codegen/GenerateCode_IRTMR.h"
#include "codegen/GenerateCode_WDT.h"
#include "codegen/GenerateCode_WWDT.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

namespace {

// Cuts one section out of the shipped template: "wdt" reads the section named "wdt function".
// Since the real templates are used, a change to their wording can fail the tests below.
QString functionOf(int kind, const QString &tag)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), tag + " function");
}

// Without a Design the pin, pin table and interrupt setters are not called, so the emitter has
// only its parameters to work with.
template <typename Emitter>
Emitter make(int kind, const QString &instance, const QMap<QString, QString> &values, Design *d = nullptr,
             bool enabled = true)
{
    Emitter e(kind, instance);
    e.SetEnabled(enabled);
    e.SetParamList(Params(values));
    if (d) {
        e.SetPinList(d->pins);
        e.SetPinInfoList(d->table);
        e.SetNVICList(d->nvic);
    }
    return e;
}

// The values differ from those in the C512 template, which has 0xFFF for both reload and window,
// so a call that was not filled shows up.
const QMap<QString, QString> kWdt = {{"Prescaler", "WDT_CLK_DIV_64"}, {"Reload", "0x7D0"}, {"Window", "TRUE"},
                                     {"WindowValue", "0x600"}};
const QMap<QString, QString> kWwdt = {{"Prescaler", "WWDT_PCLK1_DIV_8192"}, {"Window", "0x60"}, {"Counter", "0x70"}};
// The three polynomials differ, so the value written tells which of them was chosen.
const QMap<QString, QString> kCrc = {{"InitValue", "0x0000FFFF"}, {"CRCPolynomialLength", "CRC_POLY_SIZE_16B"},
                                     {"CRCPolynomialValue_32", "0x04C11DB7"}, {"CRCPolynomialValue_16", "0x8005"},
                                     {"CRCPolynomialValue_8", "0x07"}, {"InputDataReverseMode", "CRC_REVERSE_INPUT_BY_BYTE"},
                                     {"OutputDataReverseMode", "CRC_REVERSE_OUTPUT_DATA"}};
const QMap<QString, QString> kIrtmr = {{"Signal selection", "USART1"},
                                       {"Output polarity", "IRTMR_POLARITY_REVERSE"}};

} // namespace

class TestWatchdogCrcEmitters : public QObject
{
    Q_OBJECT
private slots:
    void wdtWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");
        const QString head = "  wdt_divider_set(WDT_CLK_DIV_64);\n  wdt_reload_value_set(0x7D0);\n";
        QTest::newRow("window on: no blank line after the window call")
            << "TRUE" << head + "  wdt_window_counter_set(0x600);\n  wdt_counter_reload();\n";
        // With the window off the whole call goes, and wdt_counter_reload(); follows the reload
        // value directly.
        QTest::newRow("window off") << "FALSE" << head + "  wdt_counter_reload();\n";
    }
    void wdtWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        QMap<QString, QString> values = kWdt;
        values.insert("Window", window);
        QString text = functionOf(CHIP_C512, "wdt");
        QVERIFY(make<GenerateCode_WDT>(CHIP_C512, "WDT", values).EmitWdtWindowFunction(text));
        QVERIFY2(text.contains(expected), qPrintable(text));
        // No section tag may remain, whether the window step was kept or taken out.
        QVERIFY(!text.contains("[#"));
    }

    // EmitWdtFunction pays no heed to the window values in kWdt: this template has no place for
    // them, and the call still succeeds.
    void wdtOfTheRemapFormHasNoWindowStep()
    {
        QString text = functionOf(CHIP_C536E, "wdt");
        QVERIFY(!text.contains("window"));
        QVERIFY(make<GenerateCode_WDT>(CHIP_C536E, "WDT", kWdt).EmitWdtFunction(text));
        QVERIFY(text.contains("  wdt_reload_value_set(0x7D0);\n\n  wdt_counter_reload();\n"));
        // The C512 template's window section is a step the plain entry does not run.
        QString c512 = functionOf(CHIP_C512, "wdt");
        // The plain entry succeeds here but leaves the [#window] tag, which is not C. The caller
        // has to pick the entry that fits the chip kind, as filledFunctionsCompile does.
        QVERIFY(make<GenerateCode_WDT>(CHIP_C512, "WDT", kWdt).EmitWdtFunction(c512));
        QVERIFY(c512.contains("[#window]"));
    }

    void wwdtCallWithoutSemicolonGainsOne()
    {
        // The interrupt is what puts the handler's name into the remarks checked at the end.
        Design d;
        d.AddInterrupt("WWDT_IRQn", "WWDT_IRQHandler", true, {"WWDT"});
        QString text = functionOf(CHIP_C512, "wwdt");
        // Takes the semicolon off the template's call, so the one expected below has to come from
        // the emitter.
        text.replace("wwdt_counter_set(0x7F);", "wwdt_counter_set(0x7F)");
        QVERIFY(make<GenerateCode_WWDT>(CHIP_C512, "WWDT", kWwdt, &d).EmitWwdt(text));
        QVERIFY(text.contains("  wwdt_divider_set(WWDT_PCLK1_DIV_8192);\n  wwdt_window_counter_set(0x60);\n"
                              "  wwdt_counter_set(0x70);\n"));
        // The commented-out enable call carries the counter too, behind its comment marks.
        QVERIFY(text.contains("  //wwdt_enable(0x70);\n"));
        QVERIFY(text.contains("   *     --void WWDT_IRQHandler(void)\n   */\n"));
    }

    void crcPolynomialFollowsItsLength_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("call");
        // The length picks the parameter: CRC_POLY_SIZE_16B takes CRCPolynomialValue_16, which is
        // 0x8005, and CRC_POLY_SIZE_8B takes 0x07.
        QTest::newRow("16 bits") << "CRC_POLY_SIZE_16B" << "crc_poly_value_set(0x8005);";
        QTest::newRow("8 bits") << "CRC_POLY_SIZE_8B" << "crc_poly_value_set(0x07);";
        // A length with no matching value is no failure: the emitter returns true, the argument
        // stays empty and the length itself is still written to crc_poly_size_set.
        QTest::newRow("unknown length: empty") << "CRC_POLY_SIZE_64B" << "crc_poly_value_set();";
    }
    void crcPolynomialFollowsItsLength()
    {
        QFETCH(QString, length);
        QFETCH(QString, call);
        QMap<QString, QString> values = kCrc;
        values.insert("CRCPolynomialLength", length);
        QString text = functionOf(CHIP_C536E, "crc");
        QVERIFY(make<GenerateCode_CRC>(CHIP_C536E, "CRC", values).EmitCrcFunction(text));
        QVERIFY2(text.contains("  " + call + "\n"), qPrintable(text));
        QVERIFY(text.contains("  crc_poly_size_set(" + length + ");\n"));
        QVERIFY(text.contains("  crc_reverse_output_data_set(CRC_REVERSE_OUTPUT_DATA);\n"));
    }

    void irtmrPin_data()
    {
        QTest::addColumn<bool>("withPin");
        QTest::newRow("no IR_OUT pin") << false;
        QTest::newRow("IR_OUT on PB9") << true;
    }
    void irtmrPin()
    {
        QFETCH(bool, withPin);
        Design d;
        // The table entry exists in both rows and only tells which port, pin and mux IR_OUT has on
        // PB9. The pin setup may appear only when AddPin has put the pin to use.
        d.AddTablePin("PB9", "GPIOB", 9, {{"IR_OUT", "GPIO_MUX_0"}});
        if (withPin)
            d.AddPin("PB9", "IR_OUT", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        QString text = functionOf(CHIP_C512, "irtmr");
        QVERIFY(make<GenerateCode_IRTMR>(CHIP_C512, "IRTMR", kIrtmr, &d).EmitIrtmrFunction(text));
        QVERIFY(text.contains("  scfg_infrared_config(USART1, IRTMR_POLARITY_REVERSE);\n"));
        // Comparing with withPin checks both rows: the calls must be there with the pin and absent
        // without it. Pin 9 gives GPIO_PINS_SOURCE9, and GPIO_MUX_0 comes from the table.
        QCOMPARE(text.contains("  gpio_init(GPIOB, &gpio_init_struct);\n  gpio_pin_mux_config(GPIOB, GPIO_PINS_SOURCE9, GPIO_MUX_0);\n"),
                 withPin);
        // The pin is on GPIOB, so GPIOA must not appear in either row.
        QVERIFY(!text.contains("[#") && !text.contains("GPIOA"));
    }

    void disabledPagesLeaveNoFunction()
    {
        // The whole template is used, to show that a disabled page removes its own function and
        // returns true.
        QString text = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(make<GenerateCode_WDT>(CHIP_C512, "WDT", kWdt, nullptr, false).EmitWdtWindowFunction(text));
        QVERIFY(make<GenerateCode_WWDT>(CHIP_C512, "WWDT", kWwdt, nullptr, false).EmitWwdt(text));
        QVERIFY(make<GenerateCode_CRC>(CHIP_C512, "CRC", kCrc, nullptr, false).EmitCrcFunction(text));
        QVERIFY(make<GenerateCode_IRTMR>(CHIP_C512, "IRTMR", kIrtmr, nullptr, false).EmitIrtmrFunction(text));
        for (const char *name : {"wdt", "wwdt", "crc", "irtmr"})
            QVERIFY(!text.contains(QString("fb_%1_init").arg(name)));
        // No emitter for the gpio section ran, so its tag must still stand.
        QVERIFY(text.contains("[#gpio function]"));
    }

    // Each row cuts one piece that the emitter needs from the C512 template.
    void missingCallLeavesTheFunctionAlone_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("cut");
        QTest::newRow("wdt reload") << "wdt" << "  wdt_reload_value_set(0xFFF);\n";
        QTest::newRow("wdt window call") << "wdt" << "  wdt_window_counter_set(0xFFF);\n";
        // Even a call that is commented out is required, since the counter is written into it as
        // well.
        QTest::newRow("wwdt enable") << "wwdt" << "  //wwdt_enable(0x7F);\n";
        QTest::newRow("wwdt remarks") << "wwdt" << "[#interrupt remarks]";
        QTest::newRow("crc reverse output") << "crc" << "  crc_reverse_output_data_set(CRC_REVERSE_OUTPUT_NO_AFFECTE);\n";
        QTest::newRow("irtmr source") << "irtmr" << "  scfg_infrared_config(TMR10, IRTMR_POLARITY_NO_AFFECTE);\n";
        // No Design is passed in this test, so there is no pin to set up, yet a missing pin
        // section still counts as a failure.
        QTest::newRow("irtmr pin section") << "irtmr" << "[#ir_out pin]";
    }
    void missingCallLeavesTheFunctionAlone()
    {
        QFETCH(QString, tag);
        QFETCH(QString, cut);
        QString text = functionOf(CHIP_C512, tag);
        // If the text to cut were not in the template, remove would do nothing and the row would
        // test an intact function.
        QVERIFY(text.contains(cut));
        text.remove(cut);
        const QString before = text;
        bool ok = true;
        // A tag not named here ends in the IRTMR branch, so a row for another function needs a
        // branch of its own.
        if (tag == "wdt")
            ok = make<GenerateCode_WDT>(CHIP_C512, "WDT", kWdt).EmitWdtWindowFunction(text);
        else if (tag == "wwdt")
            ok = make<GenerateCode_WWDT>(CHIP_C512, "WWDT", kWwdt).EmitWwdt(text);
        else if (tag == "crc")
            ok = make<GenerateCode_CRC>(CHIP_C512, "CRC", kCrc).EmitCrcFunction(text);
        else
            ok = make<GenerateCode_IRTMR>(CHIP_C512, "IRTMR", kIrtmr).EmitIrtmrFunction(text);
        // All or nothing: calls that could be filled before the missing one was noticed must not
        // show in the text.
        QVERIFY(!ok);
        QCOMPARE(text, before);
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
        // These two kinds take the plain WDT entry, without a window step, and get no IRTMR
        // function.
        const bool remap = kind == CHIP_C536E || kind == CHIP_V536E;
        Design d;
        d.AddTablePin("PB9", "GPIOB", 9, {{"IR_OUT", "GPIO_MUX_0"}});
        d.AddPin("PB9", "IR_OUT", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        d.AddInterrupt("WWDT_IRQn", "WWDT_IRQHandler", true, {"WWDT"});
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        // The calls must match the functions filled below, so fb_irtmr_init is added only where
        // its emitter ran.
        QString calls = "  fb_wdt_init();\n  fb_wwdt_init();\n  fb_crc_init();\n";
        auto wdt = make<GenerateCode_WDT>(kind, "WDT", kWdt, &d);
        // Only one of the two entries runs, as each edits the same section of the source.
        QVERIFY(remap ? wdt.EmitWdtFunction(source) : wdt.EmitWdtWindowFunction(source));
        QVERIFY(make<GenerateCode_WWDT>(kind, "WWDT", kWwdt, &d).EmitWwdt(source));
        QVERIFY(make<GenerateCode_CRC>(kind, "CRC", kCrc, &d).EmitCrcFunction(source));
        if (!remap) {
            QVERIFY(make<GenerateCode_IRTMR>(kind, "IRTMR", kIrtmr, &d).EmitIrtmrFunction(source));
            calls += "  fb_irtmr_init();\n";
        }
        const auto result = FilledTemplates::CompileConfigSource(kind, source, calls);
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

FORGE_TEST_CLASS(TestWatchdogCrcEmitters)
#include "tst_WatchdogCrcEmitters.moc"
