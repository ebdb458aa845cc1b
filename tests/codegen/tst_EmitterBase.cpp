/*
 * Runs the section steps shared by the emitters, and the channel lookups of the DMA emitters, on
 * small literal template texts instead of the shipped templates. A test fills a Design with pins,
 * table rows, interrupts or requests, hands its lists to an emitter, calls one step and compares
 * the whole resulting text or the looked-up value. The steps take the text by reference and
 * rewrite it in place between "[#name]" and "[/#name]"; their bool result tells a section that was
 * filled or removed from one that was absent or could not be filled. Lists must be complete before
 * they are handed over, so the design is built first and the emitter after it.
 */
#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_DMA.h"
#include "codegen/GenerateCode_DMA1.h"
#include "codegen/GenerateCode_IP.h"

#include <QTest>

using namespace Fixtures;

namespace {

// The sample pin here is PA9 with multiplexer 7, so a leftover of GPIOA or 9 in a result shows a
// value that was not replaced. The double space after gpio_out_type is deliberate input: filledTx
// expects a single one, which means the assignment is written anew and not just its right side.
// The blank line after the closing tag has to survive as the one blank line that ends the filled
// block.
const QString kTxSection = "[#tx pin]\n"
                           "  /* configure the TX pin */\n"
                           "  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;\n"
                           "  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;\n"
                           "  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;\n"
                           "  gpio_init_struct.gpio_pins = GPIO_PINS_9;\n"
                           "  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;\n"
                           "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE9, GPIO_MUX_7);\n"
                           "  gpio_init(GPIOA, &gpio_init_struct);\n"
                           "[/#tx pin]\n"
                           "\n";

// Builds the block expected from kTxSection once its tags are gone. Drive strength, output type
// and pull are fixed to the values pinSection gives its pin, so both must change together. The
// multiplexer call is passed as a complete line because the remap family keeps the template's line
// while the other calls change.
QString filledTx(const QString &port, const QString &pins, const QString &muxLine)
{
    return "  /* configure the TX pin */\n"
           "  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;\n"
           "  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_OPEN_DRAIN;\n"
           "  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;\n"
           "  gpio_init_struct.gpio_pins = " + pins + ";\n"
           "  gpio_init_struct.gpio_pull = GPIO_PULL_UP;\n"
           + muxLine + "  gpio_init(" + port + ", &gpio_init_struct);\n\n";
}

// The caller owns the returned emitter; the tests hold it in a QScopedPointer, since a failing
// QVERIFY or QCOMPARE returns from the test at once. Pins, table rows, interrupts and requests
// have to be in the design before this call. Remap groups are not set here, so the gmux tests add
// them with SetRemapList.
GenerateCode_IP *makeEmitter(Design &d, int kind, const QString &instance)
{
    auto *e = new GenerateCode_IP(kind, instance);
    e->SetEnabled(true);
    e->SetPinList(d.pins);
    e->SetPinInfoList(d.table);
    e->SetNVICList(d.nvic);
    e->SetDMAList(d.dma);
    e->SetIPPins(e->GetIPPins(d.pins));
    return e;
}

} // namespace

// QTest runs the private slots and pairs each one with the slot of the same name plus "_data", so
// both must be renamed together. Designs and emitters are locals of a slot, which keeps the tests
// independent of their order.
class TestEmitterBase : public QObject
{
    Q_OBJECT
private slots:
    void ipPins_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("expected");
        // For TMR1, "TMR10_CH1" and "TMR11_CH1" contain the text "TMR1" but must not match,
        // because a signal with an underscore belongs to the instance named before it. The bare
        // signal "TMR10" has no underscore and does match by substring, so it shows up for TMR1 as
        // well as for TMR10.
        QTest::newRow("TMR1 leaves TMR10 and TMR11 out") << "TMR1" << QStringList({"TMR1_CH1", "TMR10"});
        QTest::newRow("TMR10") << "TMR10" << QStringList({"TMR10_CH1", "TMR10"});
        QTest::newRow("none") << "SPI2" << QStringList();
    }
    void ipPins()
    {
        QFETCH(QString, instance);
        QFETCH(QStringList, expected);
        Design d;
        d.AddPin("PA8", "TMR1_CH1");
        d.AddPin("PB8", "TMR10_CH1");
        d.AddPin("PB9", "TMR11_CH1");
        d.AddPin("PC0", "TMR10");   // no "_": plain substring test
        GenerateCode_IP e(CHIP_C650, instance);
        QStringList got;
        for (PinConfigRecord *p : e.GetIPPins(d.pins))
            got << p->signalName;
        // The lists are compared in order, so the picked pins must also keep the order of the
        // design.
        QCOMPARE(got, expected);
    }

    // Covers lookups where a name occurs twice or not at all. For a doubled parameter the first
    // entry wins, giving "115200" and not "second"; names are case sensitive, and a missing one
    // yields an empty string or number format 0.
    void parametersAndInterrupts()
    {
        Design d;
        d.AddInterrupt("EMAC_IRQn", "EMAC_IRQHandler", false);
        d.AddInterrupt("EMAC_IRQn", "EMAC_IRQHandler", true);
        d.AddInterrupt("PVM_IRQn", "PVM_IRQHandler", false);
        GenerateCode_IP e(CHIP_C650, "USART1");
        RefParameter baud = Param("BaudRate", "115200");
        baud.DefaultValue = "9600";
        baud.CurrentValueType = 1;
        e.SetParamList({baud, Param("BaudRate", "second")});
        e.SetNVICList(d.nvic);
        QCOMPARE(e.GetParamValue("BaudRate"), QString("115200"));
        QCOMPARE(e.GetParamValue("baudrate"), QString());
        QCOMPARE(e.GetParamDefaultValue("BaudRate"), QString("9600"));
        QCOMPARE(e.GetParamNumberFormat("BaudRate"), 1);
        QCOMPARE(e.GetParamNumberFormat("Missing"), 0);
        // The first EMAC entry is disabled and the second enabled, so the search must go on past a
        // disabled entry of the same name. PVM has just a disabled entry and USART1 has none; both
        // count as not enabled.
        QVERIFY(e.IsInterruptEnabled("EMAC_IRQ"));
        QVERIFY(!e.IsInterruptEnabled("PVM_IRQ"));
        QVERIFY(!e.IsInterruptEnabled("USART1_IRQ"));
        // The interrupt name decides, not the vector.
        QVERIFY(!e.IsInterruptEnabled("EMAC_IRQn"));
        // The entry is enabled and its vector still reads CAN1_RX0_IRQn, but its name is now
        // blank, so a match could come from the vector alone and must not happen. The list is
        // handed over again because it has grown since the first SetNVICList.
        d.AddInterrupt("CAN1_RX0_IRQn", "CAN1_RX0_IRQHandler", true)->name.clear();
        e.SetNVICList(d.nvic);
        QVERIFY(!e.IsInterruptEnabled("CAN1_RX0_IRQ"));
    }

    // A pin name may carry a remark, as in "PA9 [boot]", and a pin may carry several signals
    // joined by ";". The lookups return the bare "PA9" and find USART1_CK as the second signal of
    // PA10.
    void signalsOfTheInstance()
    {
        Design d;
        d.AddPin("PA9 [boot]", "USART1_TX");
        d.AddPin("PA10", "USART1_RX;USART1_CK");
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C650, "USART1"));
        QCOMPARE(e->FindIPSignal("_TX"), QString("USART1_TX"));
        // With no matching signal the suffix itself comes back, not an empty string, so a caller
        // cannot test the result for emptiness to learn whether the signal is used.
        // GetPinNameBySignal, in contrast, does return an empty string.
        QCOMPARE(e->FindIPSignal("_CTS"), QString("_CTS"));
        QVERIFY(e->HasSignal("USART1_CK"));
        QVERIFY(!e->HasSignal("USART1_CTS"));
        QCOMPARE(e->GetPinNameBySignal("USART1_TX"), QString("PA9"));
        QCOMPARE(e->GetPinNameBySignal("USART1_CTS"), QString());
    }

    void pinTableLookups()
    {
        Design d;
        d.AddPin("PA9", "USART1_TX", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"), "LED");
        d.AddPin("PA10", "USART1_RX", "MuxInput", GpioParams("GPIO_MODE_MUX"));
        // One table row serves two pin names, and either "PA11" or "PA9" must find it. Its first
        // entry joins two signals and would give GPIO_MUX_8; asking for USART1_TX alone has to
        // pass over it and take the exact entry, GPIO_MUX_7.
        d.AddTablePin("PA11/PA9", "GPIOA", 9, {{"USART1_TX;USART6_TX", "GPIO_MUX_8"}, {"USART1_TX", "GPIO_MUX_7"}});
        d.AddTablePin("PA10", "GPIOA", 10);
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C650, "USART1"));
        QCOMPARE(e->GetPinPort("PA11"), QString("GPIOA"));
        QCOMPARE(e->GetPinDefine("PA9"), QString("GPIO_PINS_9"));
        QCOMPARE(e->GetPinSource("PA9"), QString("GPIO_PINS_SOURCE9"));
        QCOMPARE(e->GetPinTableField("PA9"), QString("EXINT_LINE_9"));
        QCOMPARE(e->GetPinPortSource("PA9"), QString("SCFG_PORT_SOURCE_GPIOA"));
        QCOMPARE(e->GetPinExintSource("PA9"), QString("SCFG_PINS_SOURCE9"));
        QCOMPARE(e->GetPinMux("PA9", "USART1_TX"), QString("GPIO_MUX_7"));
        QCOMPARE(e->GetPinMux("PA10", "USART1_RX"), QString());
        QCOMPARE(e->GetPinLabelDefine("PA9"), QString("LED_PIN"));
        QCOMPARE(e->GetPinPortLabelDefine("PA9"), QString("LED_GPIO_PORT"));
        // Without a label the two label lookups differ: the pin define is empty, while the port
        // define falls back to the real port, GPIOA.
        QCOMPARE(e->GetPinLabelDefine("PA10"), QString());
        QCOMPARE(e->GetPinPortLabelDefine("PA10"), QString("GPIOA"));
        QCOMPARE(e->GetPinPort("PB0"), QString());
        QCOMPARE(e->GetGpioParamBySignal("USART1_TX", "Pull type"), QString("GPIO_PULL_NONE"));
        QCOMPARE(e->GetGpioParamBySignal("USART1_TX", "Speed"), QString());
        QCOMPARE(e->GetSignalGpioParamValue("PA10", "USART1_RX", "GPIO mode"), QString("GPIO_MODE_MUX"));
        QCOMPARE(GetPinsBySignal(d.pins, "USART1_RX").size(), 1);
    }

    // The rows differ in what the multiplexer call may name. A label replaces port and pin define,
    // but the pin source stays GPIO_PINS_SOURCE6 in the labelled row. On the remap family that
    // call keeps the template's GPIOA and source 9, even though gpio_init already names GPIOB.
    void pinSection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("multiplexer family")
            << int(CHIP_C650) << QString()
            << filledTx("GPIOB", "GPIO_PINS_6", "  gpio_pin_mux_config(GPIOB, GPIO_PINS_SOURCE6, GPIO_MUX_7);\n");
        QTest::newRow("labelled pin")
            << int(CHIP_C650) << "LED"
            << filledTx("LED_GPIO_PORT", "LED_PIN",
                        "  gpio_pin_mux_config(LED_GPIO_PORT, GPIO_PINS_SOURCE6, GPIO_MUX_7);\n");
        QTest::newRow("remap family leaves the multiplexer call")
            << int(CHIP_C570) << QString()
            << filledTx("GPIOB", "GPIO_PINS_6", "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE9, GPIO_MUX_7);\n");
    }
    void pinSection()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        Design d;
        d.AddPin("PB6", "USART1_TX", "MuxOutputOpenDrain",
                 GpioParams("GPIO_MODE_MUX", "GPIO_OUTPUT_OPEN_DRAIN", "GPIO_PULL_UP", "GPIO_DRIVE_STRENGTH_MODERATE"),
                 label);
        d.AddTablePin("PB6", "GPIOB", 6, {{"USART1_TX", "GPIO_MUX_7"}});
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, kind, "USART1"));
        // The line after the section checks that the replacement stops at the closing tag and its
        // blank line.
        QString text = kTxSection + "  x;\n";
        QVERIFY(e->ReplacePinSection("USART1_TX", "tx", text));
        QCOMPARE(text, expected + "  x;\n");
    }

    // A pin in input mode on a multiplexer family: the block's multiplexer call names the pin's own
    // multiplexer, never the template's sample pin; without one for the signal the call goes.
    void inputPinNamesItsOwnMultiplexer_data()
    {
        QTest::addColumn<QString>("mux");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with a multiplexer")
            << "GPIO_MUX_7" << "  gpio_pin_mux_config(GPIOB, GPIO_PINS_SOURCE6, GPIO_MUX_7);\n  gpio_init(GPIOB, &gpio_init_struct);\n";
        QTest::newRow("without one") << QString() << "  gpio_init(GPIOB, &gpio_init_struct);\n";
    }
    void inputPinNamesItsOwnMultiplexer()
    {
        QFETCH(QString, mux);
        QFETCH(QString, expected);
        Design d;
        d.AddPin("PB6", "USART1_TX", "MuxInput", GpioParams("GPIO_MODE_INPUT"));
        // An empty signal list models a pin whose table row exists but offers no multiplexer for
        // the signal.
        d.AddTablePin("PB6", "GPIOB", 6, mux.isEmpty() ? QList<GpioPinSignal>{} : QList<GpioPinSignal>{{"USART1_TX", mux}});
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C618, "USART1"));
        QString text = kTxSection + "[#next]\n";
        QVERIFY(e->ReplacePinSection("USART1_TX", "tx", text));
        QVERIFY2(text.contains(expected), qPrintable(text));
        // Without a multiplexer the complete call has to go; a call left with a blank or sample
        // argument would fail here.
        QCOMPARE(text.contains("gpio_pin_mux_config"), !mux.isEmpty());
    }

    // Separates the two meanings of a signal that no pin uses from those of a damaged block. An
    // unused signal is a normal case and removes its section; a section that is absent, or lacks a
    // call the pin needs, gives false.
    void pinSectionEdges()
    {
        Design d;
        d.AddPin("PB6", "USART1_TX", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        d.AddTablePin("PB6", "GPIOB", 6, {{"USART1_TX", "GPIO_MUX_7"}});
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C650, "USART1"));

        QString text = "a\n" + kTxSection + "b\n";
        QVERIFY(e->ReplacePinSection("USART1_RX", "rx", text) == false);
        // No pin carries USART1_CTS, so the tx section goes together with its blank line and "a"
        // and "b" become neighbours.
        QVERIFY(e->ReplacePinSection("USART1_CTS", "tx", text));
        QCOMPARE(text, QString("a\nb\n"));

        // Without a gpio_init line there is nowhere to write the port. The step must fail before
        // it touches the text, so a caller never sees a half-filled block.
        QString noInit = kTxSection;
        noInit.remove("  gpio_init(GPIOA, &gpio_init_struct);\n");
        QString before = noInit;
        QVERIFY(!e->ReplacePinSection("USART1_TX", "tx", noInit));
        QCOMPARE(noInit, before);

        // This pin is in multiplexer mode and its table row names GPIO_MUX_7, so the missing call
        // is an error here, unlike for the input pin without a multiplexer, where the call is
        // dropped on purpose.
        QString noMux = kTxSection;
        noMux.remove("  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE9, GPIO_MUX_7);\n");
        before = noMux;
        QVERIFY(!e->ReplacePinSection("USART1_TX", "tx", noMux));
        QCOMPARE(noMux, before);
    }

    // The shared variant replaces just port, pin and pin source. The design sets the pin to
    // GPIO_MODE_OUTPUT, yet the template's GPIO_MODE_MUX and GPIO_MUX_0 stay. It also ends the
    // block with a blank line that the template text does not have.
    void sharedPinSection()
    {
        Design d;
        d.AddPin("PC13", "ERTC_OUT", "Output", GpioParams("GPIO_MODE_OUTPUT"));
        d.AddTablePin("PC13", "GPIOC", 13);
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C650, "ERTC"));
        QString text = "[#out pin]\n"
                       "  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;\n"
                       "  gpio_init_struct.gpio_pins = GPIO_PINS_0;\n"
                       "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_0);\n"
                       "  gpio_init(GPIOA, &gpio_init_struct);\n"
                       "[/#out pin]\n";
        QVERIFY(e->ReplacePinSectionShared("ERTC_OUT", "out", text));
        QCOMPARE(text, QString("  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;\n"
                               "  gpio_init_struct.gpio_pins = GPIO_PINS_13;\n"
                               "  gpio_pin_mux_config(GPIOC, GPIO_PINS_SOURCE13, GPIO_MUX_0);\n"
                               "  gpio_init(GPIOC, &gpio_init_struct);\n\n"));
        QString absent = "x\n";
        QVERIFY(!e->ReplacePinSectionShared("ERTC_OUT", "out", absent));
    }

    // One used signal is enough to keep the section: SPI1_CS is on no pin, but SPI1_MISO is. From
    // "[#s]", "B", "[/#s]", a blank line and "Y", the flag decides whether the blank line after B
    // stays; an unused section takes that blank line with it. The step reports true in all three
    // rows.
    void sectionBySignals_data()
    {
        QTest::addColumn<QStringList>("signalNames");
        QTest::addColumn<bool>("newline");
        QTest::addColumn<QString>("expected");
        QTest::newRow("used, with newline") << QStringList({"SPI1_CS", "SPI1_MISO"}) << true << "B\n\nY";
        QTest::newRow("used, bare") << QStringList({"SPI1_MISO"}) << false << "B\nY";
        QTest::newRow("unused") << QStringList({"SPI1_CS"}) << true << "Y";
    }
    void sectionBySignals()
    {
        QFETCH(QStringList, signalNames);
        QFETCH(bool, newline);
        QFETCH(QString, expected);
        Design d;
        d.AddPin("PA6", "SPI1_MISO");
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C650, "SPI1"));
        QString text = "[#s]\nB\n[/#s]\n\nY";
        QVERIFY(e->ReplaceSectionBySignals(text, signalNames, "s", newline));
        QCOMPARE(text, expected);
    }

    // The remap value comes from the first group in list order that places the used signals on
    // their actual pins, unless a pin listed in that group is taken by a timer output and the
    // group does not allow this.
    void gmux_data()
    {
        QTest::addColumn<bool>("timerOnPb10");
        QTest::addColumn<bool>("tmrCanUse");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first covering group") << false << false << "  gpio_pin_remap_config(I2C2_GMUX_0001, TRUE);\n\n";
        QTest::newRow("timer output skips the group")
            << true << false << "  gpio_pin_remap_config(I2C2_GMUX_0010, TRUE);\n\n";
        QTest::newRow("timer allowed on that pin")
            << true << true << "  gpio_pin_remap_config(I2C2_GMUX_0001, TRUE);\n\n";
    }
    void gmux()
    {
        QFETCH(bool, timerOnPb10);
        QFETCH(bool, tmrCanUse);
        QFETCH(QString, expected);
        Design d;
        d.AddPin("PB11", "I2C2_SDA");
        if (timerOnPb10)
            d.AddPin("PB10", "TMR2_CH3", "MuxOutputPushPull");
        // With SDA on PB11, the first group is passed over because it puts SDA on PA0. The next
        // one matches and also lists SCL on PB10, which I2C2 does not use here. If TMR2_CH3 drives
        // PB10 and tmrCanUse is false, that group is skipped too and I2C2_GMUX_0010 is taken;
        // otherwise I2C2_GMUX_0001 wins.
        PinSignalGroup notCovering{"I2C2", 0, "I2C2_GMUX_0000", {{"I2C2_SDA", "PA0", -1, true}}};
        PinSignalGroup first{"I2C2", 1, "I2C2_GMUX_0001", {{"I2C2_SDA", "PB11", -1, true}, {"I2C2_SCL", "PB10", -1, tmrCanUse}}};
        PinSignalGroup second{"I2C2", 2, "I2C2_GMUX_0010", {{"I2C2_SDA", "PB11", -1, true}}};
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C570, "I2C2"));
        e->SetRemapList({notCovering, first, second});
        QString text = "[#gpio gmux]\n  gpio_pin_remap_config(PD01_GMUX, TRUE);\n[/#gpio gmux]\n";
        // SCL and SMBA are asked for but sit on no pin; unused signals must not keep a group from
        // covering the instance.
        QVERIFY(e->ReplaceGpioGmuxSection({"I2C2_SCL", "I2C2_SDA", "I2C2_SMBA"}, text));
        QCOMPARE(text, expected);
    }

    // The pin in use, PF0, appears in no group, so there is nothing to remap and the section is
    // removed with its blank line. That counts as success; the second call returns false because
    // the section is gone by then.
    void gmuxRemovedWithoutCoveringGroup()
    {
        Design d;
        d.AddPin("PF0", "I2C2_SDA");
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C570, "I2C2"));
        e->SetRemapList({PinSignalGroup{"I2C2", 1, "I2C2_GMUX_0001", {{"I2C2_SDA", "PB11", -1, true}}}});
        QString text = "a\n[#gpio gmux]\n  gpio_pin_remap_config(PD01_GMUX, TRUE);\n[/#gpio gmux]\n\nb";
        QVERIFY(e->ReplaceGpioGmuxSection({"I2C2_SDA"}, text));
        QCOMPARE(text, QString("a\nb"));
        QVERIFY(!e->ReplaceGpioGmuxSection({"I2C2_SDA"}, text));
    }

    // With no signal of the instance on a pin, the first group is taken as it is. When its remap
    // value is blank the section is removed, and the second group's I2C2_GMUX_0010 is not tried.
    void gmuxWithoutUsedSignal_data()
    {
        QTest::addColumn<QString>("firstGmux");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first group decides: filled") << "I2C2_GMUX_0001" << "  gpio_pin_remap_config(I2C2_GMUX_0001, TRUE);\n\nb";
        QTest::newRow("first group decides: no remap value") << "" << "b";
    }
    void gmuxWithoutUsedSignal()
    {
        QFETCH(QString, firstGmux);
        QFETCH(QString, expected);
        Design d;
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C570, "I2C2"));
        e->SetRemapList({PinSignalGroup{"I2C2", 1, firstGmux, {{"I2C2_SDA", "PB11", -1, true}}},
                         PinSignalGroup{"I2C2", 2, "I2C2_GMUX_0010", {{"I2C2_SDA", "PF0", -1, true}}}});
        QString text = "[#gpio gmux]\n  gpio_pin_remap_config(PD01_GMUX, TRUE);\n[/#gpio gmux]\n\nb";
        QVERIFY(e->ReplaceGpioGmuxSection({"I2C2_SCL", "I2C2_SDA"}, text));
        QCOMPARE(text, expected);

        // A chosen group whose section holds no remap call: false, text unchanged.
        QString noCall = "[#gpio gmux]\n  /* none */\n[/#gpio gmux]\n";
        const QString before = noCall;
        // The expected result follows the row: a blank remap value only needs the section removed,
        // which works without a call, whereas a real value has no call to go into and must fail.
        QCOMPARE(e->ReplaceGpioGmuxSection({"I2C2_SDA"}, noCall), firstGmux.isEmpty());
        if (!firstGmux.isEmpty())
            QCOMPARE(noCall, before);
    }

    void interruptRemarks_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("expected");
        // The handler lines go between this head and the closing mark. The template closes with
        // two spaces before the mark and the result with three, so the closing line is rewritten
        // as well.
        const QString head = "  /**\n   * interrupts of this instance:\n";
        QTest::newRow("none enabled") << "USART2" << "x\n";
        QTest::newRow("two handlers in list order")
            << "TMR1" << head + "   *     --void TMR1_BRK_IRQHandler(void)\n   *     --void TMR1_OVF_IRQHandler(void)\n   */\n\nx\n";
        // An I2S instance is looked up under the SPI of the same number, I2S3 under SPI3. I2SF5
        // also begins with "I2S" and must be left out of that renaming, or its own entry would not
        // be found.
        QTest::newRow("I2S looks up SPI") << "I2S3" << head + "   *     --void SPI3_IRQHandler(void)\n   */\n\nx\n";
        QTest::newRow("I2SF kept as it is") << "I2SF5" << head + "   *     --void I2SF5_IRQHandler(void)\n   */\n\nx\n";
    }
    void interruptRemarks()
    {
        QFETCH(QString, instance);
        QFETCH(QString, expected);
        // Entries are matched by the peripherals they serve, so the TMR1_BRK interrupt counts for
        // TMR1 although TMR9 shares it. The disabled USART2 entry leaves its instance without
        // handlers, and then the whole section goes instead of leaving an empty list.
        Design d;
        d.AddInterrupt("TMR1_BRK_IRQn", "TMR1_BRK_IRQHandler", true, {"TMR1", "TMR9"});
        d.AddInterrupt("USART2_IRQn", "USART2_IRQHandler", false, {"USART2"});
        d.AddInterrupt("TMR1_OVF_IRQn", "TMR1_OVF_IRQHandler", true, {"TMR1"});
        d.AddInterrupt("SPI3_IRQn", "SPI3_IRQHandler", true, {"SPI3"});
        d.AddInterrupt("I2SF5_IRQn", "I2SF5_IRQHandler", true, {"I2SF5"});
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C650, instance));
        QString text = "[#interrupt remarks]\n  /**\n   * interrupts of this instance:\n  */\n[/#interrupt remarks]\n\nx\n";
        QVERIFY(e->ReplaceInterruptRemarksSection(text, instance));
        QCOMPARE(text, expected);
        QString absent = "x\n";
        QVERIFY(!e->ReplaceInterruptRemarksSection(absent, instance));
    }

    // The section name is the instance in lower case, "i2c2 function" for I2C2. A disabled emitter
    // removes its function with the blank line after it, and a second call fails because no
    // section is left.
    void functionBlock()
    {
        GenerateCode_IP e(CHIP_C650, "I2C2");
        e.SetEnabled(false);
        QString text = "[#i2c2 function]\nvoid fb_i2c2_init(void) {}\n[/#i2c2 function]\n\nz";
        QVERIFY(e.EmitFunctionBlock(text));
        QCOMPARE(text, QString("z"));
        QVERIFY(!e.EmitFunctionBlock(text));
    }

    // HasIPDMARequest puts the emitter's own instance before the given name, so "OVERFLOW" finds
    // TMR1_OVERFLOW. The other lookups take the peripheral or request name from the caller and
    // work for USART1 although the emitter belongs to TMR1. Names must match in full and in case:
    // "ADC1" does not find ADC12.
    void dmaRequestsByName()
    {
        Design d;
        d.AddRequest("USART1_TX", "DMA1_Channel1");
        d.AddRequest("TMR1_OVERFLOW", "DMA1_Channel2");
        d.AddRequest("ADC12", "DMA1_Channel3");
        QScopedPointer<GenerateCode_IP> e(makeEmitter(d, CHIP_C650, "TMR1"));
        QVERIFY(e->HasIPDMARequest("OVERFLOW"));
        QVERIFY(!e->HasIPDMARequest("CH1"));
        QVERIFY(e->HasDmaTxRequest("USART1"));
        QVERIFY(!e->HasRxDmaRequest("USART1"));
        QVERIFY(!e->HasDmaRequest("ADC1"));
        QVERIFY(!e->HasDmaRequest("usart1_tx"));
        QVERIFY(e->HasDMARequest("ADC12"));
    }

    // Two requests share DMA1_Channel3, and the one added first, USART1_TX, is returned. The
    // interrupt of that channel is also listed twice, disabled and then enabled, and must count as
    // enabled.
    void dmaEmitterLookups()
    {
        Design d;
        d.AddRequest("USART1_TX", "DMA1_Channel3", "DMA1", {Param("Priority", "DMA_PRIORITY_HIGH")});
        d.AddRequest("SPI1_RX", "DMA1_Channel3");
        d.AddRequest("ADC1", "DMA2_Channel1", "DMA2");
        d.AddInterrupt("DMA1_Channel3_IRQn", "DMA1_Channel3_IRQHandler", false, {"DMA1_Channel3"});
        d.AddInterrupt("DMA1_Channel3_IRQn", "DMA1_Channel3_IRQHandler", true, {"DMA1_Channel3"});
        GenerateCode_DMA dma(CHIP_C536E);
        // Before SetDMAList the lookups must cope with having no requests and answer false and a
        // null pointer.
        QVERIFY(!dma.IsDmaChannelUsed(1, 3));
        QCOMPARE(dma.FindDmaChannelRequest(1, 3), static_cast<DMARequest *>(nullptr));
        dma.SetDMAList(d.dma);
        dma.SetNVICList(d.nvic);
        QCOMPARE(dma.Dma1ChannelCount(), 7);
        QVERIFY(dma.IsDmaChannelUsed(1, 3));
        // Channel numbers are compared whole: channel 30 must not match the used channel 3.
        QVERIFY(!dma.IsDmaChannelUsed(1, 30));
        QCOMPARE(dma.FindDmaChannelRequest(1, 3)->Name, QString("USART1_TX"));
        QCOMPARE(dma.GetDmaChannelRequest(2, 1)->Name, QString("ADC1"));
        QCOMPARE(GenerateCode_DMA::GetDmaRequestParam("Priority", d.dma.at(0)), QString("DMA_PRIORITY_HIGH"));
        QCOMPARE(GenerateCode_DMA::GetDmaRequestParam("MemInc", d.dma.at(0)), QString());
        QVERIFY(dma.IsChannelInterruptEnabled("DMA1_Channel3"));
        QVERIFY(!dma.IsChannelInterruptEnabled("DMA1_Channel1"));

        // The DMA emitter keeps the remark text as it stands and drops just the tags and the blank
        // line, where the base emitter would list handlers. Channel1 has no enabled interrupt, so
        // its remark goes entirely.
        QString text = "[#interrupt remarks]\n  /* remark */\n[/#interrupt remarks]\n\nq";
        QString kept = text;
        QVERIFY(dma.ReplaceInterruptRemarksSection(kept, "DMA1_Channel3"));
        QCOMPARE(kept, QString("  /* remark */\nq"));
        QVERIFY(dma.ReplaceInterruptRemarksSection(text, "DMA1_Channel1"));
        QCOMPARE(text, QString("q"));

        GenerateCode_DMA1 one(CHIP_E033);
        QCOMPARE(one.Dma1ChannelCount(), 5);
    }
};

// The moc output is included after the class because Q_OBJECT is used in a source file, and the
// generated code needs the full class definition before it.
FORGE_TEST_CLASS(TestEmitterBase)
#include "tst_EmitterBase.moc"
