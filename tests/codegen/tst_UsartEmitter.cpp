/*
 * Checks how the USART emitter turns template text into C source, by comparing the text before and
 * after. The common path is that a settings map, and where needed a Design, goes into emitter(),
 * one Emit step edits a QString in place and returns whether it succeeded, and the result is
 * compared with exact text or searched for key lines. Most input is cut from the shipped templates
 * through functionOf() and sectionOf(), while a few steps get short hand-written text. Single
 * steps are tested on small slices, and the whole-function entries are then run for pins, missing
 * pieces, disabled ports and odd values.
 */
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_USART.h"
#include "text/TemplateText.h"

#include <QRegularExpression>
#include <QTest>

using namespace Fixtures;

namespace {

using Values = QMap<QString, QString>;

// Plain asynchronous settings for the tests that run a whole-function entry. Keys left out here,
// such as the line polarity and smartcard settings, reach the emitter as missing values, so a test
// that needs them inserts them into its own copy.
QMap<QString, QString> asyncValues()
{
    return {{"BaudRate", "9600"}, {"Databitnum", "USART_DATA_9BITS"}, {"STOPbitnum", "USART_STOP_2_BIT"},
            {"Mode", "MODE_TX_RX"}, {"Parityselection", "USART_PARITY_ODD"}, {"VirtualMode", "VM_ASYNC"}};
}

// Callers often use the result as a temporary: the emitter lives until the end of the full
// expression, so it edits the caller's text before it is destroyed. Without a Design there are no
// pins or DMA requests to find.
std::unique_ptr<GenerateCode_USART> emitter(int kind, const QString &instance, const QMap<QString, QString> &values,
                                            Design *d = nullptr, bool enabled = true)
{
    return MakeEmitter<GenerateCode_USART>(kind, instance, values, d, enabled);
}

// Template sections are named in lower case, so "USART1" is looked up as "usart1 function" in
// _fb_config.c.
QString functionOf(int kind, const QString &instance)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), instance.toLower() + " function");
}

// Looks the tag up inside the function of one instance, so a section of the same name under
// another instance cannot be picked.
QString sectionOf(int kind, const QString &instance, const QString &tag)
{
    return ShippedTemplates::Section(functionOf(kind, instance), tag);
}

} // namespace

class TestUsartEmitter : public QObject
{
    Q_OBJECT
private slots:
    void dataDirection_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected");
        const QString tx = "  usart_transmitter_enable(USART1, TRUE);\n";
        const QString rx = "  usart_receiver_enable(USART1, TRUE);\n";
        QTest::newRow("transmit only") << "MODE_TX" << tx;
        QTest::newRow("receive only") << "MODE_RX" << rx;
        QTest::newRow("both") << "MODE_TX_RX" << tx + rx;
        // An empty mode selects neither direction, so both sections must vanish and the two
        // neighbouring lines must end up directly next to each other.
        QTest::newRow("none") << "" << QString();
    }
    void dataDirection()
    {
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        const QString function = functionOf(CHIP_C512, "USART1");
        // The slice runs from the opening transmit tag up to the parity call, which takes in the
        // transmit and receive sections together. The lines put before and after it show that the
        // step leaves its surroundings alone.
        const int from = function.indexOf("[#data direction trans]");
        const int to = function.indexOf("  usart_parity_selection_config");
        QString text = "  usart_init();\n" + function.mid(from, to - from) + "  next();\n";
        QVERIFY(emitter(CHIP_C512, "USART1", {{"Mode", mode}})->EmitUsartDataDirection(text));
        // No blank line is added where a section stood.
        QCOMPARE(text, "  usart_init();\n" + expected + "  next();\n");
    }

    // The clock block: the call is written only with all three values; without one, the call line
    // goes with its own line end and the lines after it stay as the template has them.
    void clockConfig_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("expected");
        const QString enable = "  usart_clock_enable(USART1, TRUE);\n\n[end]";
        // These three values differ from the ones in the test's template call (LOW, 1EDGE, NONE),
        // so an argument left over from the template would show up in the comparison.
        const Values all = {{"Clockenable", "TRUE"}, {"CLKPolarity", "USART_CLOCK_POLARITY_HIGH"},
                            {"CLKPhase", "USART_CLOCK_PHASE_2EDGE"}, {"Lastbitclockpulse", "USART_CLOCK_LAST_BIT_OUTPUT"}};
        Values noLastBit = all;
        // An empty string counts as no value here: the key is still present, yet the call has to
        // go.
        noLastBit.insert("Lastbitclockpulse", "");
        QTest::newRow("all three values") << all
            << "  usart_clock_config(USART1, USART_CLOCK_POLARITY_HIGH, USART_CLOCK_PHASE_2EDGE, "
               "USART_CLOCK_LAST_BIT_OUTPUT);\n\n" + enable;
        // The template has two line ends after the call. One goes with the call and the other
        // stays, which is the leading "\n" in the expected text.
        QTest::newRow("last bit empty: the blank line after the call stays") << noLastBit << "\n" + enable;
        // With the clock off the enable call goes too. Of the two line ends after the closing tag
        // one is removed with the tag, and the other is what remains before [end].
        QTest::newRow("clock off") << Values{{"Clockenable", "FALSE"}} << QString("\n[end]");
    }
    void clockConfig()
    {
        // The alias is needed because QFETCH is a macro: the comma in QMap<QString, QString> would
        // split the type into two macro arguments.
        QFETCH(Values, values);
        QFETCH(QString, expected);
        QString text = "[#usart clock config]\n"
                       "  usart_clock_config(USART1, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, "
                       "USART_CLOCK_LAST_BIT_NONE);\n\n"
                       "  usart_clock_enable(USART1, TRUE);\n[/#usart clock config]\n\n[end]";
        QVERIFY(emitter(CHIP_C512, "USART1", values)->EmitUsartClockConfig(text));
        QCOMPARE(text, expected);
    }

    void virtualModes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("expected");
        const QString guard = "  usart_smartcard_guard_time_set(USART1, 10);\n  usart_smartcard_nack_set(USART1, TRUE);\n";
        const QMap<QString, QString> card = {{"Smartcardguardtime", "10"}, {"SmartcardNACKenable", "TRUE"},
                                             {"Smartcarddivision", "16"}};
        // Both variants keep Smartcarddivision at 16. The division line missing from the plain
        // smartcard row therefore comes from VirtualMode and not from a missing value.
        QMap<QString, QString> plain = card;
        plain.insert("VirtualMode", "VM_SMARTCARD");
        QMap<QString, QString> clocked = card;
        clocked.insert("VirtualMode", "VM_SMARTCARD_CLOCK");
        QTest::newRow("smartcard: an empty line where the division stood") << int(CHIP_C536E) << "smartcard" << plain
            << guard + "\n  usart_smartcard_mode_enable(USART1, TRUE);\n\n[end]";
        QTest::newRow("smartcard with clock: division indented by two blanks") << int(CHIP_C536E) << "smartcard" << clocked
            << guard + "  usart_irda_smartcard_division_set(USART1, 16);\n  usart_smartcard_mode_enable(USART1, TRUE);\n\n[end]";
        // The row above has already stored its own copy of the map, so adding the timeout keys now
        // affects just the C512 row that follows.
        clocked.insert("ReceiverTimeoutDetectionEnable", "TRUE");
        clocked.insert("ReceiverTimeoutDetectionValue", "500");
        QTest::newRow("smartcard of C512 with the receiver timeout") << int(CHIP_C512) << "smartcard" << clocked
            << "  usart_receiver_timeout_value_set(USART1, 500);\n  usart_receiver_timeout_detection_enable(USART1, TRUE);\n"
               + guard + "  usart_irda_smartcard_division_set(USART1, 16);\n  usart_smartcard_mode_enable(USART1, TRUE);\n\n[end]";
        QTest::newRow("modbus, both detections off: one empty line") << int(CHIP_C512) << "modbus"
            << QMap<QString, QString>{{"VirtualMode", "VM_MODBUS"}} << "\n[end]";
        // No USARTIDBit is given, yet the ID bit call is expected with USART_ID_RELATED_DATA_BIT;
        // 0x3A from USARTID goes into the wakeup call. The interrupt line is expected as a
        // comment, not as active code.
        QTest::newRow("modbus with character match") << int(CHIP_C512) << "modbus"
            << QMap<QString, QString>{{"VirtualMode", "VM_MODBUS"}, {"CharacterMatchDetectionEnable", "TRUE"}, {"USARTID", "0x3A"}}
            << "\n  usart_id_bit_num_set(USART1, USART_ID_RELATED_DATA_BIT);\n  usart_wakeup_id_set(USART1, 0x3A);\n"
               "  /* usart_interrupt_enable(USART1, USART_CMDIE_INT, TRUE); */\n[end]";
        QTest::newRow("receiver mute without an ID: the line and its blank lines go") << int(CHIP_C512) << "receiver mute"
            << QMap<QString, QString>{{"VirtualMode", "VM_RECEIVERMUTE"}, {"Wakeupmode", "USART_WAKEUP_BY_MATCHING_ID"},
                                      {"USARTIDBit", "USART_ID_RELATED_DATA_BIT"}}
            << "  usart_wakeup_mode_set(USART1, USART_WAKEUP_BY_MATCHING_ID);\n"
               "  usart_id_bit_num_set(USART1, USART_ID_RELATED_DATA_BIT);\n  usart_receiver_mute_enable(USART1, TRUE);\n\n[end]";
        QTest::newRow("another mode removes the block") << int(CHIP_C512) << "receiver mute"
            << QMap<QString, QString>{{"VirtualMode", "VM_IRDA"}} << "[end]";
    }
    void virtualModes()
    {
        QFETCH(int, kind);
        QFETCH(QString, tag);
        QFETCH(Values, values);
        QFETCH(QString, expected);
        // The [end] mark makes the line ends left after the section part of the comparison, so one
        // blank line too many or too few fails the row.
        QString text = sectionOf(kind, "USART1", tag) + "[end]";
        auto usart = emitter(kind, "USART1", values);
        bool ok = false;
        // The smartcard step depends on the chip: C512 takes the variant that also handles the
        // receiver timeout lines, the other kind takes the one without them. A tag other than
        // smartcard or modbus runs the receiver mute step.
        if (tag == "smartcard")
            ok = kind == CHIP_C512 ? usart->EmitUsartSmartcardWithTimeout(text) : usart->EmitUsartSmartcard(text);
        else if (tag == "modbus")
            ok = usart->EmitUsartModbus(text);
        else
            ok = usart->EmitUsartReceiverMute(text);
        QVERIFY(ok);
        QCOMPARE(text, expected);
    }

    void lineSettings()
    {
        // A line switched off goes with the blank lines after it; switched on it stays as written;
        // the flow control is followed by exactly one blank line.
        const QString function = functionOf(CHIP_C512, "USART1");
        const int from = function.indexOf("  usart_hardware_flow_control_set");
        QString text = function.mid(from, function.indexOf("[#interrupt remarks]") - from) + "[end]";
        // MSB first and DT polarity have no key in this map, while RXPolarityReverse is "FALSE".
        // All three lines are missing from the expected text, so a missing value switches a line
        // off just as "FALSE" does.
        auto usart = emitter(CHIP_C512, "USART1",
                             {{"HwFlowCtl232", "USART_HARDWARE_FLOW_RTS_CTS"}, {"TXPolarityReverse", "TRUE"},
                              {"RXPolarityReverse", "FALSE"}, {"PinsSwapping", "TRUE"}});
        // Each step works on the text left by the one before. The list compiles as a loop range
        // because all six members have the same signature, so a step with other parameters cannot
        // simply be added.
        for (auto step : {&GenerateCode_USART::EmitUsartHardwareFlowControl, &GenerateCode_USART::EmitUsartPinSwap,
                          &GenerateCode_USART::EmitUsartMsbFirst, &GenerateCode_USART::EmitUsartDtPolarityReverse,
                          &GenerateCode_USART::EmitUsartTxPolarityReverse, &GenerateCode_USART::EmitUsartRxPolarityReverse})
            QVERIFY(((*usart).*step)(text));
        QCOMPARE(text, QString("  usart_hardware_flow_control_set(USART1, USART_HARDWARE_FLOW_RTS_CTS);\n\n"
                               "  usart_transmit_receive_pin_swap(USART1, TRUE);\n"
                               "  usart_transmit_pin_polarity_reverse(USART1, TRUE);\n[end]"));
        // Without a flow control value the call goes together with all three line ends after it,
        // so next() moves up to the start of the text.
        QString none = "  usart_hardware_flow_control_set(USART1, X);\n\n\n  next();\n";
        QVERIFY(emitter(CHIP_C512, "USART1", {})->EmitUsartHardwareFlowControl(none));
        QCOMPARE(none, QString("  next();\n"));
    }

    void dmaByRequests_data()
    {
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("transmitter");
        QTest::addColumn<bool>("receiver");
        QTest::newRow("none") << QStringList{} << false << false;
        QTest::newRow("receive only") << QStringList{"USART1_RX"} << false << true;
        // A request in the design counts only for the instance in its name: USART2_TX must not
        // switch on the transmitter DMA of USART1.
        QTest::newRow("another instance") << QStringList{"USART2_TX"} << false << false;
        QTest::newRow("both") << QStringList{"USART1_TX", "USART1_RX"} << true << true;
    }
    void dmaByRequests()
    {
        QFETCH(QStringList, requests);
        QFETCH(bool, transmitter);
        QFETCH(bool, receiver);
        Design d;
        for (const QString &r : requests)
            d.AddRequest(r, "DMA1_Channel1");
        QString text = functionOf(CHIP_C536E, "USART1");
        QVERIFY(emitter(CHIP_C536E, "USART1", {}, &d)->EmitUsartDma(text));
        QCOMPARE(text.contains("usart_dma_transmitter_enable(USART1, TRUE);"), transmitter);
        QCOMPARE(text.contains("usart_dma_receiver_enable(USART1, TRUE);"), receiver);
        // The section tags have to go in every row, whether or not the enable call inside them is
        // kept.
        QVERIFY(!text.contains("[#dma"));
    }

    void mainBlock_data()
    {
        QTest::addColumn<QString>("printf");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("expected");
        const QString call = "  /* init usart1 function. */\n  fb_usart1_init();\n\n";
        QTest::newRow("printf port") << "TRUE" << true << "  /* usart1 already supports printf. */\n" + call;
        QTest::newRow("no printf") << "FALSE" << true << call;
        // Printf is still "TRUE" here, which shows that a disabled port loses the whole block, the
        // printf remark included.
        QTest::newRow("disabled") << "TRUE" << false << QString();
    }
    void mainBlock()
    {
        QFETCH(QString, printf);
        QFETCH(bool, enabled);
        QFETCH(QString, expected);
        const QString main = ShippedTemplates::Read(CHIP_C512, "main.c");
        QString text = ShippedTemplates::Section(main, "usart1 function") + "[end]";
        QVERIFY(emitter(CHIP_C512, "USART1", {{"UART_Printf", printf}}, nullptr, enabled)->EmitUsartFunctionBlock(text));
        QCOMPARE(text, expected + "[end]");
    }

    void onlyTheUsedPinsOfC512()
    {
        // The table entries give port, pin number and multiplexer value, and the AddPin calls put
        // pins in use. For PA10 as USART1_RX this leads to GPIOA, GPIO_PINS_SOURCE10 and
        // GPIO_MUX_7 in the code checked below. PA2 belongs to USART2, so it has no part in this
        // function.
        Design d;
        d.AddTablePin("PA9", "GPIOA", 9, {{"USART1_TX", "GPIO_MUX_7"}});
        d.AddTablePin("PA10", "GPIOA", 10, {{"USART1_RX", "GPIO_MUX_7"}});
        d.AddPin("PA9", "USART1_TX", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        d.AddPin("PA10", "USART1_RX", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        d.AddPin("PA2", "USART2_TX", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        // The whole file is passed instead of one section, so that the last check can see that the
        // section of USART2 is still there.
        QString text = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(emitter(CHIP_C512, "USART1", asyncValues(), &d)->EmitUsartFunction(text));
        const int start = text.indexOf("void fb_usart1_init(void)");
        // The function ends at the first closing brace that stands alone at the start of a line;
        // indented braces inside the body do not match.
        const QString function = text.mid(start, text.indexOf("\n}\n", start) - start);
        QVERIFY(!function.contains("[#"));
        QVERIFY(function.contains("  /* configure the TX pin */"));
        QVERIFY(function.contains("  gpio_init(GPIOA, &gpio_init_struct);\n"
                                  "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE10, GPIO_MUX_7);\n"));
        for (const char *other : {"CTS", "RTS", "CK", "DE"})
            QVERIFY2(!function.contains(QString("configure the %1 pin").arg(other)), other);
        QVERIFY(function.contains("  usart_init(USART1, 9600, USART_DATA_9BITS, USART_STOP_2_BIT);\n"));
        QVERIFY(function.contains("  usart_parity_selection_config(USART1, USART_PARITY_ODD);\n"));
        // Other instances keep their sections.
        QVERIFY(text.contains("[#usart2 function]"));
    }

    // Each row names a piece of the template the chain relies on. With that piece gone the entry
    // has to report failure and hand back the text unchanged, including any edits that earlier
    // steps would have made.
    void missingPartsLeaveTheTextAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cut");
        QTest::newRow("pin section") << int(CHIP_C512) << "[#de pin]";
        QTest::newRow("remap section") << int(CHIP_C536E) << "[#gpio gmux]";
        // The settings hold no DT polarity value, so this line would be removed anyway. It must
        // still be found: a line to be dropped is required just like one to be kept.
        QTest::newRow("line setting") << int(CHIP_C512) << "  usart_dt_polarity_reverse(USART1, TRUE);\n";
        QTest::newRow("receive direction") << int(CHIP_C536E) << "[#data direction receive]";
        // The start of the following call is part of the search text to pin down which division
        // line is meant; the test removes just the division line itself.
        QTest::newRow("smartcard division") << int(CHIP_C512) << "  usart_irda_smartcard_division_set(USART1, 1);\n  usart_smartcard_mode_enable";
        QTest::newRow("interrupt remarks") << int(CHIP_C536E) << "[#interrupt remarks]";
    }
    void missingPartsLeaveTheTextAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, cut);
        QString text = functionOf(kind, "USART1");
        const int at = text.lastIndexOf(cut);
        // Stops the row if the piece is not in the template, because then nothing would have been
        // cut and the row would test nothing.
        QVERIFY(at >= 0);
        // For the two-line entry the length is that of its first line plus the line end. For the
        // tag rows just the opening tag goes, so the section's content and closing tag stay
        // behind.
        text.remove(at, cut.contains("mode_enable") ? cut.indexOf("\n") + 1 : cut.size());
        const QString before = text;
        QMap<QString, QString> values = asyncValues();
        // The clocked smartcard mode is the one that writes the division line, so the row without
        // that line has something to fail on.
        values.insert("VirtualMode", "VM_SMARTCARD_CLOCK");
        QVERIFY(!emitter(kind, "USART1", values)->EmitUsartFunction(text));
        QCOMPARE(text, before);
    }

    // C618/V618: the clock-source call of USART1 to USART3 takes the clock page's source after the
    // first argument as written (a call without its ";" gains one); another instance is refused,
    // text unchanged, and its chain passes the step by.
    void c618ClockSource_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("expected");
        QTest::newRow("USART1") << "USART1" << "  crm_usart_clock_select(CRM_USART1, CRM_USART_CLOCK_SOURCE_PCLK);\n"
                                << "  crm_usart_clock_select(CRM_USART1, CRM_USART_CLOCK_SOURCE_SCLK);\n";
        // The blank before CRM_USART2 is kept, X is replaced by the clock source with one blank
        // before it, and the missing ";" is added.
        QTest::newRow("USART2 without semicolon") << "USART2" << "  crm_usart_clock_select( CRM_USART2,X)\n"
                                                  << "  crm_usart_clock_select( CRM_USART2, CRM_USART_CLOCK_SOURCE_SCLK);\n";
        QTest::newRow("USART3") << "USART3" << "  crm_usart_clock_select(CRM_USART3, CRM_USART_CLOCK_SOURCE_HICK);\n"
                                << "  crm_usart_clock_select(CRM_USART3, CRM_USART_CLOCK_SOURCE_SCLK);\n";
        // An empty expected text means refusal. This row and the USART4 row differ in the second
        // entry: USART3 should have the call, so its absence is a failure, while USART4 is passed
        // over with success.
        QTest::newRow("USART3 without the call") << "USART3" << "  usart_enable(USART3, TRUE);\n" << "";
        QTest::newRow("USART4") << "USART4" << "  crm_usart_clock_select(CRM_USART4, CRM_USART_CLOCK_SOURCE_PCLK);\n" << "";
    }
    void c618ClockSource()
    {
        QFETCH(QString, instance);
        QFETCH(QString, call);
        QFETCH(QString, expected);
        ClockTreeModel model(CHIP_C618);
        // Selection 1 is the one written as CRM_USART_CLOCK_SOURCE_SCLK in the expected calls.
        model.usart1ClockSelect = model.usart2ClockSelect = model.usart3ClockSelect = 1;
        const ClockView clock(model);
        auto u = emitter(CHIP_C618, instance, {});
        // The emitter is given a pointer to the view, which is built on the model. Both are
        // declared before the emitter, so they outlive it.
        u->SetPLLConfig(&clock);
        QString text = call;
        QCOMPARE(u->EmitUsartClockSource(text), !expected.isEmpty());
        QCOMPARE(text, expected.isEmpty() ? call : expected);
        // Starts again from the original call, since the first step may have rewritten the text.
        text = call;
        QCOMPARE(u->EmitUsartClockSourceWhereSelectable(text), instance == "USART4" || !expected.isEmpty());
        QCOMPARE(text, expected.isEmpty() ? call : expected);
    }

    // A disabled port of the multiplexer families goes whole from the configuration source, tags and
    // line ends after it included, and the entry succeeds.
    void disabledPortGoesWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::newRow("C611 USART2") << int(CHIP_C611) << "USART2";
        QTest::newRow("C618 USART8") << int(CHIP_C618) << "USART8";
        QTest::newRow("C620 USART4") << int(CHIP_C620) << "USART4";
    }
    void disabledPortGoesWhole()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        const QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        const QString name = instance.toLower() + " function";
        // Without this check a missing section would pass unnoticed: the removal below would do
        // nothing, and an unchanged text would equal the expected one.
        QVERIFY(source.contains("[#" + name + "]"));
        QString expected = source;
        // The dot has to match line ends for the pattern to span the whole section, and the final
        // \n+ takes in the blank lines after the closing tag.
        expected.remove(QRegularExpression("\\[#" + name + "\\] *\\n.*\\[/#" + name + "\\] *\\n+",
                                           QRegularExpression::DotMatchesEverythingOption));
        QString text = source;
        // SetPLLConfig is not called, so even the C618 chain with its clock source step has to
        // succeed for a disabled port without a clock view.
        auto u = emitter(kind, instance, asyncValues(), nullptr, false);
        QVERIFY(kind == CHIP_C620 ? u->EmitUsartFunctionNoModbus(text)
                                  : u->EmitUsartFunctionWith(text, kind == CHIP_C618 ? GenerateCode_USART::Chain::FullWithClockSource
                                                                                     : GenerateCode_USART::Chain::NoIdBitsNoMsbFirst));
        QCOMPARE(text, expected);
    }

    void valuesArePastedAsTheyStand()
    {
        // Holds sequences that mean something in a regular expression or its replacement text,
        // such as \1 for a captured group. They must reach the output literally.
        const QString odd = "\\1 $0 (x|y)*";
        QString text = functionOf(CHIP_C536E, "UART4");
        QVERIFY(emitter(CHIP_C536E, "UART4", {{"BaudRate", odd}, {"STOPbitnum", ""}})->EmitUsartFunction(text));
        // Databitnum is missing and STOPbitnum is empty, and both leave an empty argument, so the
        // call ends in ", , );" and the entry still succeeds.
        QVERIFY(text.contains("  usart_init(UART4, " + odd + ", , );\n"));
    }
};

// The .moc include has to follow because the class with Q_OBJECT is defined in a .cpp file, and
// the code generated for it needs the full class definition.
FORGE_TEST_CLASS(TestUsartEmitter)
#include "tst_UsartEmitter.moc"
