/*
 * Runs the code generator's text passes on small in-memory templates and designs and compares the
 * resulting text, labels and answers with exact expectations. Most tests follow one path: fill a
 * Design or a page list, hand it to a GenerateCode_All through its setters, call one pass, then
 * check both the returned flag and the text changed in place. A successful section pass removes
 * the markers it works from, so a test that runs a pass again on the same section starts from a
 * fresh template. The NVIC result is also compiled, which catches text that matches but is not
 * valid C.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QSet>
#include <QTest>

using namespace Fixtures;

namespace {

// Every interrupt line starts at priority 0, 0, so any other number in the result must come from
// the design. The header include lets the finished text compile, and main stands outside the
// markers to show that the pass leaves the code after the section alone. The empty line before the
// closing brace is there to be dropped by the pass.
const QString kNvicTemplate =
    "#include \"vn48_firmware.h\"\n"
    "\n"
    "[#config nvic]\n"
    "/**\n"
    "  * @brief  nvic config\n"
    "  */\n"
    "void fb_nvic_config(void)\n"
    "{\n"
    "  nvic_priority_group_config(NVIC_PRIORITY_GROUP_0);\n"
    "\n"
    "  NVIC_SetPriority(MemoryManagement_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));\n"
    "  NVIC_SetPriority(BusFault_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));\n"
    "  NVIC_SetPriority(SysTick_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));\n"
    "  nvic_irq_enable(WWDT_IRQn, 0, 0);\n"
    "  nvic_irq_enable(PVM_IRQn, 0, 0);\n"
    "  nvic_irq_enable(CRM_IRQn, 0, 0);\n"
    "  nvic_irq_enable(USART1_IRQn, 0, 0);\n"
    "\n"
    "}\n"
    "[/#config nvic]\n"
    "\n"
    "int main(void)\n"
    "{\n"
    "  fb_nvic_config();\n"
    "  return 0;\n"
    "}\n";

} // namespace

// Qt Test runs the private slots as tests and uses a slot ending in _data to supply the rows for
// the slot of the same name. Tests that need a design or a generator build their own, so no test
// depends on what another one set up. Where a Design is filled first, it is declared before the
// generator and so outlives it.
class TestGeneratorPasses : public QObject
{
    Q_OBJECT
private slots:
    void nvicSection()
    {
        // The five interrupts cover the different outcomes. WWDT and SysTick are enabled and get
        // their own priorities, PVM and BusFault are disabled and lose their lines, and CRM is
        // enabled but still loses its line. MemoryManagement and USART1 are in the template but
        // not in the list, and their lines must stay as they are.
        Design d;
        d.AddInterrupt("WWDT_IRQn", "WWDT_IRQHandler", true, {}, 2, 1);
        d.AddInterrupt("PVM_IRQn", "PVM_IRQHandler", false);
        d.AddInterrupt("SysTick_IRQn", "SysTick_Handler", true, {}, 15, 0);
        d.AddInterrupt("BusFault_IRQn", "BusFault_Handler", false);
        NVICInterruptInfo *crm = d.AddInterrupt("CRM_IRQn", "CRM_IRQHandler", true, {}, 3, 0);
        // With keepHandler set, the line is left out as long as the priority equals its default,
        // here 3 against 3. Further down the priority becomes 4 while the default stays 3, and the
        // line appears as 4, 0.
        crm->keepHandler = true;
        crm->preemptionDefault = 3;
        GenerateCode_All gen(CHIP_C650);
        gen.SetNVICList(d.nvic);
        gen.SetNVICPriorityGroup(Param("NVIC_Group", "NVIC_PRIORITY_GROUP_4"));
        QString text = kNvicTemplate;
        QVERIFY(gen.ReplaceConfigNvicSection(text));
        // The match is one contiguous block, so it also proves the order of the lines, the missing
        // empty line before the brace and the single empty line between the function and main.
        const QString expectedBody =
            "void fb_nvic_config(void)\n"
            "{\n"
            "  nvic_priority_group_config(NVIC_PRIORITY_GROUP_4);\n"
            "\n"
            "  NVIC_SetPriority(MemoryManagement_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));\n"
            "  NVIC_SetPriority(SysTick_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 15, 0));\n"
            "  nvic_irq_enable(WWDT_IRQn, 2, 1);\n"
            "  nvic_irq_enable(USART1_IRQn, 0, 0);\n"
            "}\n"
            "\n"
            "int main(void)\n";
        QVERIFY2(text.contains(expectedBody), qPrintable(text));
        // The search for "[#" finds opening markers only. That the closing marker is gone follows
        // from the block above, where main comes right after the brace and one empty line.
        QVERIFY(!text.contains("PVM") && !text.contains("CRM_IRQn") && !text.contains("[#"));

        const auto result = FirmwareCompile::CompileC(text);
        QVERIFY2(result.ok, qPrintable(result.output));

        // A fixed interrupt with a changed priority is written.
        crm->preemptionPriority = 4;
        // The first run used up the markers, so the template is loaded again. The interrupt list
        // is not set again: the change made through crm has to reach the generator through the
        // record it already refers to.
        text = kNvicTemplate;
        QVERIFY(gen.ReplaceConfigNvicSection(text));
        QVERIFY(text.contains("  nvic_irq_enable(CRM_IRQn, 4, 0);\n"));
    }

    void compileHelperRejectsUndeclaredCalls()
    {
        // The same call is compiled with and without the header. The first half proves that the
        // call itself is valid, so the failure in the second half can only come from the missing
        // declarations. Without this check, nvicSection could pass on a compile helper that
        // accepts calls to unknown functions.
        QVERIFY(FirmwareCompile::CompileC("#include \"vn48_firmware.h\"\nvoid f(void) { nvic_irq_enable(WWDT_IRQn, 1, 0); }\n").ok);
        const auto bad = FirmwareCompile::CompileC("void f(void) { nvic_irq_enable(WWDT_IRQn, 1, 0); }\n");
        QVERIFY(!bad.ok);
        QVERIFY(bad.output.contains("implicit"));
    }

    void nvicSectionFailures()
    {
        GenerateCode_All gen(CHIP_C650);
        gen.SetNVICPriorityGroup(Param("NVIC_Group", "NVIC_PRIORITY_GROUP_2"));
        // A section without the priority group line must be refused as a whole. Comparing with the
        // copy in before shows that the failed pass leaves no half-edited text behind.
        QString noGroup = kNvicTemplate;
        noGroup.remove("  nvic_priority_group_config(NVIC_PRIORITY_GROUP_0);\n");
        const QString before = noGroup;
        QVERIFY(!gen.ReplaceConfigNvicSection(noGroup));
        QCOMPARE(noGroup, before);
        QString noSection = "void f(void) {}\n";
        QVERIFY(!gen.ReplaceConfigNvicSection(noSection));
        QVERIFY(!GenerateCode_All::KeepConfigNvicSection(noSection));
        // KeepConfigNvicSection strips only the two marker lines and leaves the body as it is. One
        // empty line after the section goes with them, so the two empty lines before x become one.
        QString keep = "[#config nvic]\nvoid fb_nvic_config(void);\n[/#config nvic]\n\n\nx";
        QVERIFY(GenerateCode_All::KeepConfigNvicSection(keep));
        QCOMPARE(keep, QString("void fb_nvic_config(void);\n\nx"));
    }

    // The rows give the crystal frequency in MHz and the literal expected in hertz, so 12.288
    // becomes 12288000. Fractions of a hertz are rounded: 12.0000004 MHz is 12000000.4 Hz and
    // gives 12000000. A value such as 4.000004 has no exact binary form, so its product with a
    // million may fall just under the whole number, and cutting it off would then lose one hertz.
    void hextValue_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("value");
        QTest::newRow("8 MHz") << 8.0 << "((uint32_t)8000000)";
        QTest::newRow("12 MHz") << 12.0 << "((uint32_t)12000000)";
        QTest::newRow("12.288 MHz") << 12.288 << "((uint32_t)12288000)";
        QTest::newRow("25 MHz") << 25.0 << "((uint32_t)25000000)";
        QTest::newRow("4.1 MHz") << 4.1 << "((uint32_t)4100000)";
        QTest::newRow("below one hertz") << 12.0000004 << "((uint32_t)12000000)";
        QTest::newRow("rounded, not truncated") << 4.000004 << "((uint32_t)4000004)";
        QTest::newRow("no clock page") << 0.0 << "((uint32_t)0)";
    }
    void hextValue()
    {
        QFETCH(double, mhz);
        QFETCH(QString, value);
        GenerateCode_All gen(CHIP_C650);
        const ClockView clock = ClockWith(CHIP_C650, 8, 2, 1, mhz);
        if (mhz != 0.0)   // the 0 row: no clock page at all
            gen.SetPLLConfig(&clock);
        QString text = "#define HEXT_VALUE               ((uint32_t)8000000) /*!< value of the high speed exteranl crystal in hz */\n";
        QVERIFY(gen.ReplaceHextValue(text));
        // The spacing before the value and the trailing comment must survive unchanged, since only
        // the literal is replaced. The pass looks for the template's 8000000, so a second run
        // fails once another value is in place. The 8 MHz row writes the same literal back and is
        // therefore left out of that second check.
        QCOMPARE(text, "#define HEXT_VALUE               " + value
                           + " /*!< value of the high speed exteranl crystal in hz */\n");
        // The define no longer holds the template value.
        if (value != "((uint32_t)8000000)")
            QVERIFY(!gen.ReplaceHextValue(text));
    }

    // The define found and its prefix reach the debug output without any logging rule.
    void hextValueToDebugOutput()
    {
        // A lambda converts to the plain function pointer that qInstallMessageHandler takes only
        // if it captures nothing, so the list it fills has to be static. A static list keeps its
        // content between calls, hence the clear.
        static QStringList debugged;
        debugged.clear();
        const QtMessageHandler before = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (type == QtDebugMsg && qstrcmp(context.category, "forge.codegen.hext") == 0)
                    debugged << message;
            });
        GenerateCode_All gen(CHIP_C650);
        const ClockView clock = ClockWith(CHIP_C650, 8, 2, 1, 12.0);
        gen.SetPLLConfig(&clock);
        QString text = "#define HEXT_VALUE   ((uint32_t)8000000) /*!< crystal */\n";
        const bool replaced = gen.ReplaceHextValue(text);
        // The earlier handler goes back before the first check, because a failing QVERIFY returns
        // from the function at once and would leave this one installed for the tests that follow.
        qInstallMessageHandler(before);
        QVERIFY(replaced);
        QCOMPARE(debugged.size(), 1);
        QVERIFY2(debugged.first().contains("#define HEXT_VALUE   ((uint32_t)8000000)"), qPrintable(debugged.first()));
        // The prefix with its three spaces appears once inside the complete define and once on its
        // own, which makes two.
        QVERIFY(debugged.first().count("#define HEXT_VALUE   ") == 2);
    }

    void ipKinds()
    {
        GenerateCode_All gen(CHIP_C650);
        // CRM, DEBUG and SYSTEM have pages but form no group in GetIpKinds, and the two USART
        // pages fold into one. The enabled flag plays no part here: TMR is listed although TMR3 is
        // disabled. GetSplitIpNamesWithDebug gives the same groups with DEBUG in front.
        gen.SetIPList({Page("CRM", "CRM", true), Page("DEBUG", "DEBUG", false), Page("USART1", "USART", false),
                       Page("USART2", "USART", true), Page("SYSTEM", "SYSTEM", true), Page("TMR3", "TMR", false)});
        // The groups end with the family's DMA controllers (the C650 keeps EDMA apart), then GPIO.
        QCOMPARE(gen.GetIpKinds(), QStringList({"USART", "TMR", "DMA", "EDMA", "GPIO"}));
        QCOMPARE(gen.GetSplitIpNamesWithDebug(), QStringList({"DEBUG", "USART", "TMR", "DMA", "EDMA", "GPIO"}));
        QVERIFY(gen.IsIpEnabled("USART2"));
        QVERIFY(!gen.IsIpEnabled("USART1"));
        // A name without a page counts as not enabled.
        QVERIFY(!gen.IsIpEnabled("USART9"));
    }

    void peripheralUse()
    {
        GenerateCode_All gen(CHIP_C570);
        // Before any page list is set, IOMUX already counts as used, while the debug port, time
        // base and printf questions answer no.
        QVERIFY(gen.IsPeripheralUsed("IOMUX"));
        QVERIFY(!gen.IsPeripheralUsed("DEBUG"));
        QVERIFY(!gen.IsTimeBaseSource("TMR1"));
        QVERIFY(!gen.IsUartPrintfPort("USART1"));
        // The DEBUG page is disabled here and still counts as used, because the chosen port
        // decides. The last list turns this round: the page is enabled, but JTAG_5PIN makes the
        // answer no. Time base and printf names are compared with their case, so "tmr1" does not
        // match "TMR1".
        gen.SetIPList({Page("DEBUG", "DEBUG", false, {Param("DEBUG", "SWD")}),
                       Page("SYSTEM", "SYSTEM", true, {Param("Time_Base", "TMR1"), Param("UART_Printf", "USART1")})});
        QVERIFY(gen.IsPeripheralUsed("DEBUG"));
        QVERIFY(gen.IsTimeBaseSource("TMR1"));
        QVERIFY(!gen.IsTimeBaseSource("tmr1"));
        QVERIFY(gen.IsUartPrintfPort("USART1"));
        QVERIFY(!gen.IsUartPrintfPort("usart1"));
        gen.SetIPList({Page("DEBUG", "DEBUG", true, {Param("DEBUG", "JTAG_5PIN")})});
        QVERIFY(!gen.IsPeripheralUsed("DEBUG"));
    }

    void dmaControllers()
    {
        Design d;
        d.AddRequest("ADC1", "DMA2_Channel1", "DMA2");
        d.AddRequest("SPI1_TX", "DMA1_Channel2", "DMA1")->state = DMARequest::Available;
        GenerateCode_All gen(CHIP_C512);
        QVERIFY(!gen.IsDmaControllerUsed("DMA2"));
        gen.SetDMARequestList(d.dma);
        // Controller names match whatever their case, unlike the time base and printf names. DMA1
        // has a request too, but one in the Available state, which does not make its controller
        // used.
        QVERIFY(gen.IsDmaControllerUsed("dma2"));
        QVERIFY(!gen.IsDmaControllerUsed("DMA1"));
        QVERIFY(gen.IsDMAUsed("DMA2"));
    }

    void userLabels()
    {
        Design d;
        d.AddPin("PA0", "GPIO_Output", "Output", {}, "LED");
        d.AddPin("PA9", "GPIO_Output", "Output", {}, "LED");
        d.AddPin("PB1", "", "Output", {}, "SPARE");     // label without a signal
        d.AddPin("PB2", "GPIO_Input", "Input");
        // The table supplies the port and the pin number for the defines: PA9 maps to GPIOA and 9,
        // giving GPIO_PINS_9.
        d.AddTablePin("PA0", "GPIOA", 0);
        d.AddTablePin("PA9", "GPIOA", 9);
        // Both old values are planted to tell two cases apart: a pin without a signal is skipped
        // and keeps what it had, while a pin with a signal but no label has its codeLabel emptied.
        d.pins.at(2)->codeLabel = "OLD";
        d.pins.at(3)->codeLabel = "STALE";
        GenerateCode_All gen(CHIP_C650);
        gen.SetPinList(d.pins);
        gen.SetPinInfoList(d.table);
        gen.MakePinLabelsUnique();
        QCOMPARE(d.pins.at(0)->codeLabel, QString("LED"));
        // The first pin keeps the shared label, and the second gets its pad name without the
        // leading P as a suffix.
        QCOMPARE(d.pins.at(1)->codeLabel, QString("LED_A9"));
        QCOMPARE(d.pins.at(2)->codeLabel, QString("OLD"));   // no signal: left as it was
        QCOMPARE(d.pins.at(3)->codeLabel, QString());        // a signal without a label: cleared

        const QString comment = "/* Private defines -------------------------------------------------------------*/\n";
        QString text = "[#user_label]\n" + comment + "[/#user_label]\n\nnext";
        QVERIFY(gen.ReplaceUserLabelSection(text));
        QCOMPARE(text, comment + "#define LED_PIN    GPIO_PINS_0\n#define LED_GPIO_PORT    GPIOA\n"
                                 "#define LED_A9_PIN    GPIO_PINS_9\n#define LED_A9_GPIO_PORT    GPIOA\n\nnext");

        // Only a label without a signal: the section keeps its body and one empty line.
        Design bare;
        bare.AddPin("PB1", "", "Output", {}, "SPARE");
        gen.SetPinList(bare.pins);
        text = "[#user_label]\n" + comment + "[/#user_label]\n\nnext";
        QVERIFY(gen.ReplaceUserLabelSection(text));
        QCOMPARE(text, comment + "\nnext");

        // Without any label the whole section goes, including the empty line after it. With its
        // markers gone the text holds no section, so the next call returns false.
        Design none;
        none.AddPin("PB2", "GPIO_Input", "Input");
        gen.SetPinList(none.pins);
        text = "[#user_label]\n" + comment + "[/#user_label]\n\nnext";
        QVERIFY(gen.ReplaceUserLabelSection(text));
        QCOMPARE(text, QString("next"));
        QVERIFY(!gen.ReplaceUserLabelSection(text));
    }

    // Pins given as "pad:label", all with a signal, in pin-list order; every define name once.
    void userLabelsInOrder_data()
    {
        // Labels as typed take precedence over made-up ones, even when they come later in the
        // list. In the third row PB5 would become LED_B5, but PC1 further down has typed exactly
        // that, so PB5 moves on to LED_B5_2. In the last row PC1 keeps the typed LED_B5 and PC2,
        // which repeats it, gets its own pad suffix: LED_B5_C2.
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("one label on three pins")
            << QStringList{"PA0:LED", "PB5:LED", "PC13:LED"} << QStringList{"LED", "LED_B5", "LED_C13"};
        QTest::newRow("suffix typed before the pair's second pin")
            << QStringList{"PA0:LED", "PC1:LED_B5", "PB5:LED"} << QStringList{"LED", "LED_B5", "LED_B5_2"};
        QTest::newRow("suffix typed after the pair")
            << QStringList{"PA0:LED", "PB5:LED", "PC1:LED_B5"} << QStringList{"LED", "LED_B5_2", "LED_B5"};
        QTest::newRow("further suffix typed as well")
            << QStringList{"PA0:LED", "PC1:LED_B5", "PD2:LED_B5_2", "PB5:LED"}
            << QStringList{"LED", "LED_B5", "LED_B5_2", "LED_B5_3"};
        QTest::newRow("typed label twice after its suffix was given out")
            << QStringList{"PA0:LED", "PB5:LED", "PC1:LED_B5", "PC2:LED_B5"}
            << QStringList{"LED", "LED_B5_2", "LED_B5", "LED_B5_C2"};
    }
    void userLabelsInOrder()
    {
        QFETCH(QStringList, pins);
        QFETCH(QStringList, labels);
        Design d;
        // Each entry is split into pad and label, and the port and number come from the pad:
        // "PC13:LED" gives PC13, GPIOC and 13.
        for (const QString &pin : pins) {
            const QString pad = pin.section(':', 0, 0);
            d.AddPin(pad, "GPIO_Output", "Output", {}, pin.section(':', 1));
            d.AddTablePin(pad, QString("GPIO") + pad.at(1), pad.mid(2).toInt());
        }
        GenerateCode_All gen(CHIP_C650);
        gen.SetPinList(d.pins);
        gen.SetPinInfoList(d.table);
        gen.MakePinLabelsUnique();
        QStringList given;
        for (const PinConfigRecord *pin : d.pins)
            given << pin->codeLabel;
        QCOMPARE(given, labels);

        QStringList names;
        for (const QString &line : gen.BuildUserLabelDefines().split('\n', Qt::SkipEmptyParts))
            names << line.section(' ', 1, 1);
        // Each label yields two defines, one ending in _PIN and one in _GPIO_PORT, so three pins
        // give six names. The set drops duplicates, and equal sizes mean that no name occurs
        // twice.
        QCOMPARE(names.size(), 2 * pins.size());
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    // A label whose defines would be names reserved to the compiler is refused before anything is
    // written, saying which name and why; a label a loader let through breaks no rule it checks.
    void labelsGivingReservedNamesAreRefused_data()
    {
        // C reserves names that start with two underscores or with an underscore and a capital
        // letter. The check concerns the finished define, not just the label: "_" alone looks
        // harmless but becomes __PIN. The refusal column holds only the start of the message, so
        // "__led" also matches a longer name such as __led_PIN.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("refusal");   // empty: accepted
        QTest::newRow("underscore alone") << "_" << "PA0 label \"_\": it gives the name __PIN";
        QTest::newRow("two underscores") << "__led" << "PA0 label \"__led\": it gives the name __led";
        QTest::newRow("underscore and capital") << "_Led" << "PA0 label \"_Led\": it gives the name _Led";
        QTest::newRow("underscore and small letter") << "_led" << "";
        QTest::newRow("underscore and digit") << "_1" << "";
        QTest::newRow("plain") << "LED" << "";
    }
    void labelsGivingReservedNamesAreRefused()
    {
        QFETCH(QString, label);
        QFETCH(QString, refusal);
        Design d;
        d.AddPin("PA0", "GPIO_Output", "Output", {}, label);
        GenerateCode_All gen(CHIP_C650);
        gen.SetPinList(d.pins);
        const QStringList refused = gen.RefusedValues();
        if (refusal.isEmpty()) {
            QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
            return;
        }
        // One bad label gives one refusal, although it would spoil two defines.
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().startsWith(refusal) && refused.first().contains("reserved to the compiler"),
                 qPrintable(refused.first()));
    }

    void handlerAndClockSections()
    {
        QString text = "[#dma1 periph clock]\n  crm_periph_clock_enable(CRM_DMA1_PERIPH_CLOCK, TRUE);\n[/#dma1 periph clock]\n\nz";
        // The section name is matched with its case. "DMA1" finds no marker and changes nothing,
        // yet the call returns true, so the result alone does not tell that a section was
        // replaced. Only the lower-case call removes the markers and one of the line breaks after
        // them.
        QVERIFY(ReplacePeriphClockSection(text, "DMA1", true));
        QVERIFY(text.startsWith("[#dma1 periph clock]"));
        QVERIFY(ReplacePeriphClockSection(text, "dma1", true));
        QCOMPARE(text, QString("  crm_periph_clock_enable(CRM_DMA1_PERIPH_CLOCK, TRUE);\n\nz"));

        QString header = "void A_IRQHandler(void);\n  void B_IRQHandler(void);  \nvoid C(void);\n";
        // The whole line goes, with its indentation, trailing spaces and line break, so no empty
        // line is left between the neighbours. A handler that is not declared gives false.
        QVERIFY(RemoveHandlerDeclaration(header, "B_IRQHandler", false));
        QCOMPARE(header, QString("void A_IRQHandler(void);\nvoid C(void);\n"));
        QVERIFY(RemoveHandlerDeclaration(header, "A_IRQHandler", true));
        QVERIFY(!RemoveHandlerDeclaration(header, "D_IRQHandler", false));
    }

    void familyNames_data()
    {
        // The kind is passed as a plain int so that rows can also hold numbers without a family,
        // such as 3 and 35. These must give an empty name instead of falling back to some other
        // family.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("family");
        QTest::newRow("C650") << int(CHIP_C650) << "VN48C650_652";
        QTest::newRow("C539") << int(CHIP_C539) << "VN48C536E_539";
        QTest::newRow("C683") << int(CHIP_C683) << "VN48C68x";
        QTest::newRow("C697 has its own folder") << int(CHIP_C697) << "VN48C697";
        QTest::newRow("kind 3") << 3 << "";
        QTest::newRow("kind 35") << 35 << "";
    }
    void familyNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, family);
        QCOMPARE(GetFamilyName(kind), family);
    }
};

// The moc file has to be included after the class, because a Q_OBJECT class defined in a .cpp file
// gets its meta-object code this way. Without it the test does not link.
FORGE_TEST_CLASS(TestGeneratorPasses)
#include "tst_GeneratorPasses.moc"
