/*
 * Drives the EXINT emitter over the shipped _fb_config.c templates and checks the text it leaves
 * behind. A test first collects pins, line settings and interrupts in an ExintRun, then Run hands
 * them to a fresh generator, which edits the caller's text in place and reports success. The chip
 * kind decides which of two emitter forms runs, and the expected register calls differ
 * accordingly. Most tests work on the cut-out EXINT section and compare strings; the last fills
 * the whole file and compiles it.
 */
#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_EXINT.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;
using Route = GenerateCode_EXINT::LineRoute;

namespace {

// Selects both the emitter called in Run and the calls a test expects: gpio_exint_line_config when
// true, scfg_exint_line_config when false.
bool remapForm(int kind)
{
    return FamilyFormOf(kind).RoutesByRemapGroups();
}

// Gives unfilled template text on each call, so one test's edits cannot reach the next.
QString exintFunction(int kind)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), "exint function");
}

// The design and the values persist between runs while the generator does not, so a test may run,
// add lines and run again.
struct ExintRun {
    Design d;
    QMap<QString, QString> values;

    // Line n on pad <port><number>, in interrupt mode unless told otherwise.
    void AddLine(const QString &pad, const QString &port, int number, int line, const QString &label = QString(),
                 const QString &mode = "EXINT_LINE_INTERRUPUT")
    {
        GpioPinDescription *entry = d.AddTablePin(pad, port, number);
        Q_UNUSED(entry);
        d.AddPin(pad, QString("EXINT%1").arg(line), "Input",
                 GpioParams("GPIO_MODE_INPUT", "GPIO_OUTPUT_PUSH_PULL", "GPIO_PULL_UP"), label);
        // Keys carry the line number, so several lines share one map; adding the same line number
        // again replaces its mode and polarity.
        values.insert(QString("InterruptEvent_%1").arg(line), mode);
        values.insert(QString("TriggerPolarity_%1").arg(line), "EXINT_TRIGGER_FALLING_EDGE");
    }

    // The text is both input and output: it must hold the template section before the call.
    bool Run(int kind, QString &text, bool enabled = true)
    {
        GenerateCode_EXINT exint(kind, "EXINT");
        exint.SetEnabled(enabled);
        exint.SetParamList(Params(values));
        exint.SetPinList(d.pins);
        exint.SetPinInfoList(d.table);
        exint.SetNVICList(d.nvic);
        return remapForm(kind) ? exint.EmitExintFunctionGpio(text) : exint.EmitExintFunctionScfg(text);
    }
};

} // namespace

class TestExintEmitter : public QObject
{
    Q_OBJECT
private slots:
    void linesComeOutInLineOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("multiplexer form") << int(CHIP_C512);
        QTest::newRow("remap form") << int(CHIP_C536E);
    }
    void linesComeOutInLineOrder()
    {
        QFETCH(int, kind);
        ExintRun run;
        // Added as 13, 0, 4 so that insertion order fails the check. Sorting the numbers as text
        // fails too, since that gives 0, 13, 4.
        run.AddLine("PC13", "GPIOC", 13, 13);
        run.AddLine("PA0", "GPIOA", 0, 0);
        run.AddLine("PB4", "GPIOB", 4, 4);
        QString text = exintFunction(kind);
        QVERIFY(run.Run(kind, text));
        const int at0 = text.indexOf("configure the EXINT0 */");
        const int at4 = text.indexOf("configure the EXINT4 */");
        const int at13 = text.indexOf("configure the EXINT13 */");
        // A missing block gives index -1. Requiring at0 to be non-negative and each later index to
        // be larger proves that all three blocks exist.
        QVERIFY(at0 >= 0 && at0 < at4 && at4 < at13);
        if (remapForm(kind)) {
            QVERIFY(text.contains("  gpio_exint_line_config(SCFG_PORT_SOURCE_GPIOC, GPIO_PINS_SOURCE13);\n"));
            // None of these pads is the HEXT pad, so the remap call must be gone;
            // hextPadKeepsItsRemap covers the opposite case.
            QVERIFY(!text.contains("PD01_GMUX"));
        } else {
            QVERIFY(text.contains("  scfg_exint_line_config(SCFG_PORT_SOURCE_GPIOC, SCFG_PINS_SOURCE13);\n"));
        }
        QVERIFY(text.contains("  exint_init_struct.line_select = EXINT_LINE_4;\n"));
        QVERIFY(text.contains("  gpio_init_struct.gpio_pull = GPIO_PULL_UP;\n"));
        QVERIFY(!text.contains("[#") && !text.contains("EXINTx"));
    }

    // Remarks need both interrupt mode and an enabled handler; each of the other two rows breaks
    // one of these conditions.
    void interruptRemarks_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("nvicEnabled");
        QTest::addColumn<bool>("remarks");
        QTest::newRow("interrupt, handler enabled") << "EXINT_LINE_INTERRUPUT" << true << true;
        QTest::newRow("interrupt, handler disabled") << "EXINT_LINE_INTERRUPUT" << false << false;
        QTest::newRow("event mode") << "EXINT_LINE_EVENT" << true << false;
    }
    void interruptRemarks()
    {
        QFETCH(QString, mode);
        QFETCH(bool, nvicEnabled);
        QFETCH(bool, remarks);
        ExintRun run;
        run.AddLine("PA3", "GPIOA", 3, 3, QString(), mode);
        run.d.AddInterrupt("EXINT3_IRQn", "EXINT3_IRQHandler", nvicEnabled, {"EXINT3"});
        QString text = exintFunction(CHIP_C512);
        QVERIFY(run.Run(CHIP_C512, text));
        QVERIFY(text.contains("  exint_init_struct.line_mode = " + mode + ";\n"));
        QCOMPARE(text.contains("exint_interrupt_enable(EXINT_LINE_3, TRUE);"), remarks);
        QCOMPARE(text.contains("   *     --void EXINT3_IRQHandler(void)\n   */\n"), remarks);
        QCOMPARE(text.contains("EXINT3 interrupt functions"), remarks);
        QVERIFY(!text.contains("EXINT interrupt") && !text.contains("(...)"));
        // The block ends with one blank line before the next user region, remarks or not.
        QVERIFY(text.contains(";\n\n  /* add user code begin exint_config 2 */") || text.contains("*/\n\n  /* add user code begin exint_config 2 */"));
    }

    // With the label KEY, the pin and port arguments become KEY_PIN and KEY_GPIO_PORT instead of
    // the pad's own names.
    void labelledPinTakesItsLabelDefines()
    {
        ExintRun run;
        run.AddLine("PA3", "GPIOA", 3, 3, "KEY");
        QString text = exintFunction(CHIP_C536E);
        QVERIFY(run.Run(CHIP_C536E, text));
        QVERIFY(text.contains("  gpio_init_struct.gpio_pins = KEY_PIN;\n"));
        QVERIFY(text.contains("  gpio_init(KEY_GPIO_PORT, &gpio_init_struct);\n"));
    }

    void hextPadKeepsItsRemap()
    {
        ExintRun run;
        run.AddLine("PD0/HEXT_IN", "GPIOD", 0, 0);
        QString text = exintFunction(CHIP_C536E);
        QVERIFY(run.Run(CHIP_C536E, text));
        QVERIFY(text.contains("  gpio_pin_remap_config(PD01_GMUX, TRUE);\n"));
        QVERIFY(text.contains("  gpio_init_type gpio_init_struct;\n  exint_init_type exint_init_struct;\n\n"));
    }

    void pageWithoutLinesAndDisabledPage()
    {
        // A page with no lines is still a success, not a failure.
        ExintRun run;
        QString text = exintFunction(CHIP_C512);
        QVERIFY(run.Run(CHIP_C512, text));
        // Nothing would use the structures: they are not declared.
        QVERIFY2(!text.contains("init_struct"), qPrintable(text));
        QVERIFY(!text.contains("configure the") && !text.contains("[#"));
        QVERIFY(text.contains("/* add user code end exint_config 1 */\n\n  /* add user code begin exint_config 2 */"));

        // The line is added so that only the disabled flag can explain the missing function. The
        // whole file is read because the check also needs a neighbouring section, which must stay
        // unfilled.
        run.AddLine("PA0", "GPIOA", 0, 0);
        QString all = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(run.Run(CHIP_C512, all, false));
        QVERIFY(!all.contains("fb_exint_config") && all.contains("[#gpio function]"));
    }

    void missingSectionsLeaveTheFunctionAlone_data()
    {
        QTest::addColumn<QString>("cut");
        // Each row removes just the opening tag; the closing one starts with "[/#" and stays.
        QTest::newRow("line block") << "[#exint_x]";
        QTest::newRow("remarks") << "[#interrupt remarks]";
        QTest::newRow("remap section") << "[#gpio gmux]";
    }
    void missingSectionsLeaveTheFunctionAlone()
    {
        QFETCH(QString, cut);
        ExintRun run;
        run.AddLine("PA0", "GPIOA", 0, 0);
        QString text = exintFunction(CHIP_C536E);
        text.remove(cut);
        // Copied after the cut, so the comparison shows that a failing run leaves no partial
        // edits.
        const QString before = text;
        QVERIFY(!run.Run(CHIP_C536E, text));
        QCOMPARE(text, before);
    }

    void filledFunctionCompiles_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E})
            QTest::newRow(qPrintable(GetFamilyName(kind))) << kind;
    }
    void filledFunctionCompiles()
    {
        QFETCH(int, kind);
        ExintRun run;
        run.AddLine("PA0", "GPIOA", 0, 0);
        run.AddLine("PD0/HEXT_IN", "GPIOD", 1, 1, "BUTTON");
        run.AddLine("PC13", "GPIOC", 13, 13, QString(), "EXINT_LINE_EVENT");
        run.d.AddInterrupt("EXINT0_IRQn", "EXINT0_IRQHandler", true, {"EXINT0"});
        if (remapForm(kind)) {
            // The remap form takes port source names such as GPIO_PORT_SOURCE_GPIOA here,
            // replacing the fixture's own. This has to follow the AddLine calls that create the
            // entries and precede Run.
            for (GpioPinDescription &e : run.d.tableStore)
                e.SCFG_GPIO_x = "GPIO_PORT_SOURCE_" + e.GPIO_x;
        }
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QVERIFY(run.Run(kind, source));
        // The filled code refers to the label's macros, which the template does not define, so
        // they go in front or the compile would fail.
        source.prepend("#define BUTTON_PIN GPIO_PINS_1\n#define BUTTON_GPIO_PORT GPIOD\n");
        const auto result = FilledTemplates::CompileConfigSource(kind, source, "  fb_exint_config();\n");
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

FORGE_TEST_CLASS(TestExintEmitter)
#include "tst_ExintEmitter.moc"
