/*
 * Checks the questions the generator answers about a design before any text is written: which pins
 * belong to which GPIO group, which peripheral kinds and driver modules are in use, whether the
 * debug port is used and which system files are to be removed. The tests build small pin, page and
 * DMA lists, pass them to GenerateCode_All or to a single emitter, and compare the answers.
 * Several ask the same thing in two ways, since the separate queries have to agree.
 */
#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_DEBUG.h"
#include "codegen/GenerateCode_GPIO.h"
#include "codegen/GenerateCode_SYSTEM.h"

#include <QTest>

using namespace Fixtures;

namespace {

// The pad name is cut from the package name at the first slash or dash, so "PC14-OSC32_IN" gives
// PC14 and "PA9/PA11" gives PA9, while the full name stays in packagePinName. A pad without a
// signal is free and is marked as not listed.
PinConfigRecord *addPad(Design &d, const QString &package, const QString &signal)
{
    PinConfigRecord *p = d.AddPin(package.section('/', 0, 0).section('-', 0, 0), signal, signal.isEmpty() ? "" : "Output");
    p->packagePinName = package;
    p->listed = !signal.isEmpty();
    return p;
}

// The names keep the order of the list, so comparing them checks the order of the pins as well.
QStringList names(const QList<PinConfigRecord *> &pins)
{
    QStringList out;
    for (const PinConfigRecord *p : pins)
        out << p->pinName;
    return out;
}

} // namespace

class TestGeneratorQueries : public QObject
{
    Q_OBJECT
private slots:
    void gpioClassification()
    {
        Design d;
        addPad(d, "PA0", "GPIO_Output");
        addPad(d, "PA1", "GPIO_Input");
        addPad(d, "PA2", "GPIO_Analog");
        // A pin can carry two signals and then belongs to two groups. PA3 is in both the output
        // and the EVENTOUT list, and it appears twice in IPPins, which joins output, input, analog
        // and EVENTOUT pins in that order. The USART pin and the free pad are in none of them.
        addPad(d, "PA3", "GPIO_Output;EVENTOUT");
        addPad(d, "PA9", "USART1_TX");
        addPad(d, "PB0", "");
        GenerateCode_GPIO gpio(CHIP_C650, "GPIO");
        gpio.SetPinList(d.pins);
        gpio.ClassifyGpioPins();
        QCOMPARE(names(gpio.OutputPins()), QStringList({"PA0", "PA3"}));
        QCOMPARE(names(gpio.InputPins()), QStringList({"PA1"}));
        QCOMPARE(names(gpio.AnalogPins()), QStringList({"PA2"}));
        QCOMPARE(names(gpio.EventoutPins()), QStringList({"PA3"}));
        QCOMPARE(names(gpio.IPPins()), QStringList({"PA0", "PA3", "PA1", "PA2", "PA3"}));
    }

    void unusedPadsBecomeAnalog()
    {
        Design d;
        // Two pads share this package pin, and the emitter turns them into two records with the
        // same signal. The free PC14 becomes analog, VDD and NRST drop out as they are no GPIO
        // pads, and PB3 stays in the pin list without joining a GPIO group.
        addPad(d, "PA9/PA11", "GPIO_Output");
        addPad(d, "PC14-OSC32_IN", "");
        addPad(d, "VDD", "");
        addPad(d, "NRST", "");
        addPad(d, "PB3", "SPI1_SCK");
        GenerateCode_GPIO gpio(CHIP_C650, "GPIO");
        gpio.SetPinList(d.pins);
        gpio.SetNotUsedPinAnalog(true);
        gpio.ClassifyGpioPins();
        QCOMPARE(names(gpio.PinList()), QStringList({"PA9", "PA11", "PC14", "PB3"}));
        QCOMPARE(names(gpio.OutputPins()), QStringList({"PA9", "PA11"}));
        QCOMPARE(names(gpio.AnalogPins()), QStringList({"PC14"}));
        // This points to a record the emitter made itself, so it must not be read after the
        // IsGpioInitNeeded call below.
        const PinConfigRecord *pad = gpio.AnalogPins().first();
        QCOMPARE(pad->gpioModeName, QString("Analog"));
        QVERIFY(pad->listed);
        // The design's own records are not touched.
        QCOMPARE(d.pins.at(0)->pinName, QString("PA9"));
        QCOMPARE(d.pins.at(1)->signalName, QString());
        QVERIFY(!d.pins.at(1)->listed);

        // Asked once more, the emitter frees its records and forgets them.
        QVERIFY(gpio.IsGpioInitNeeded());
        // The answer was still true, but the lists are empty afterwards. Code that needs the pins
        // has to read them before asking.
        QVERIFY(gpio.PinList().isEmpty());
        QVERIFY(gpio.IPPins().isEmpty());
        QVERIFY(gpio.AnalogPins().isEmpty());
    }

    void gpioInitNeeded_data()
    {
        // An empty signal stands for a free pad, which needs GPIO set-up only when unused pads are
        // set to analog. EVENTOUT counts even without a GPIO_ signal beside it.
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("unusedAnalog");
        QTest::addColumn<bool>("needed");
        QTest::newRow("no GPIO pin") << "USART1_TX" << false << false;
        QTest::newRow("output pin") << "GPIO_Output" << false << true;
        QTest::newRow("EVENTOUT pin") << "EVENTOUT" << false << true;
        QTest::newRow("free pad, left alone") << "" << false << false;
        QTest::newRow("free pad set to analog") << "" << true << true;
    }
    void gpioInitNeeded()
    {
        QFETCH(QString, signal);
        QFETCH(bool, unusedAnalog);
        QFETCH(bool, needed);
        Design d;
        addPad(d, "PA3", signal);
        GenerateCode_All gen(CHIP_C650);
        gen.SetPinList(d.pins);
        gen.SetNotUsedPinAnalog(unusedAnalog);
        QCOMPARE(gen.IsGpioInitNeeded(), needed);
        QCOMPARE(gen.GetUsedIpKinds().contains("GPIO"), needed);
    }

    void usedKindsAndDriverModules()
    {
        const QList<IpPageRecord> pages = {Page("CRM", "CRM", true), Page("DEBUG", "DEBUG", false, {Param("DEBUG", "SWD")}),
                                           Page("USART1", "USART", false), Page("USART2", "USART", true),
                                           Page("SYSTEM", "SYSTEM", true), Page("TMR3", "TMR", false)};
        GenerateCode_All gen(CHIP_C570);
        gen.SetIPList(pages);
        // CRM and SYSTEM are enabled but never show up as kinds, and TMR3 is disabled, which
        // leaves USART from USART2.
        QCOMPARE(gen.GetUsedIpKinds(), QStringList({"USART"}));
        // The debug port counts for the driver modules whatever the page's enabled flag.
        QCOMPARE(gen.GetUsedDriverModuleList(), QStringList({"DEBUG", "USART"}));

        QList<IpPageRecord> jtag = pages;
        // With five-pin JTAG the debug port no longer counts, so DEBUG leaves the module list and
        // both queries give the same result. Enabling USART1 adds no second USART, while TMR3
        // brings in TMR.
        jtag[1].Parameters = {Param("DEBUG", "JTAG_5PIN")};
        jtag[2].Enabled = true;
        jtag[5].Enabled = true;
        gen.SetIPList(jtag);
        Design d;
        addPad(d, "PC13", "GPIO_Output");
        d.AddRequest("USART2_TX", "DMA1_Channel1");
        d.AddRequest("SPI1_RX", "DMA1_Channel2")->state = DMARequest::Available;
        gen.SetPinList(d.pins);
        gen.SetDMARequestList(d.dma);
        const QStringList all = {"USART", "TMR", "DMA", "GPIO"};
        QCOMPARE(gen.GetUsedIpKinds(), all);
        QCOMPARE(gen.GetUsedDriverModuleList(), all);

        // A request that is not in use does not make DMA used.
        d.dmaStore[0].state = DMARequest::Available;
        // The first stored request, USART2_TX, was the only one in use. With both now Available,
        // DMA has to disappear from the modules.
        gen.SetDMARequestList(d.dma);
        QVERIFY(!gen.GetUsedDriverModuleList().contains("DMA"));
    }

    void debugPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("used");
        // Only JTAG_5PIN switches the debug port off; an empty choice counts as used.
        QTest::newRow("SWD") << "SWD" << true;
        QTest::newRow("four-pin JTAG") << "JTAG_4PIN" << true;
        QTest::newRow("no choice") << "" << true;
        QTest::newRow("five-pin JTAG") << "JTAG_5PIN" << false;
    }
    void debugPort()
    {
        QFETCH(QString, port);
        QFETCH(bool, used);
        GenerateCode_DEBUG debug(CHIP_C574, "DEBUG");
        debug.SetParamList({Param("DEBUG", port)});
        QCOMPARE(debug.IsDebugUsed(), used);
        QCOMPARE(debug.IsDebugConfigNeeded(), used);
        // The page is disabled on purpose, to show that the answer follows the port alone and
        // matches that of the DEBUG emitter.
        GenerateCode_All gen(CHIP_C574);
        gen.SetIPList({Page("DEBUG", "DEBUG", false, {Param("DEBUG", port)})});
        QCOMPARE(gen.IsPeripheralUsed("DEBUG"), used);
    }

    void systemRemoveFiles()
    {
        GenerateCode_SYSTEM system(CHIP_C650, "SYSTEM");
        system.SetEnabled(true);
        QVERIFY(system.GetRemoveFileList().isEmpty());
        // Disabling the page turns both of its files into files to remove, and enabling it leaves
        // nothing to remove.
        system.SetEnabled(false);
        QCOMPARE(system.GetRemoveFileList(), QStringList({"fb_system.c", "fb_system.h"}));
    }

    void filterListContaining()
    {
        Design d;
        d.AddPin("PD14", "XMC_D0");
        d.AddPin("PF0", "XMC_A0");
        d.AddPin("PD15", "XMC_D1");
        // XMC_A0 lies between the two matches, so this shows that it is skipped and that the order
        // is kept. The search text is matched with its case.
        QCOMPARE(names(FilterListContaining(d.pins, "XMC_D")), QStringList({"PD14", "PD15"}));
        QVERIFY(FilterListContaining(d.pins, "xmc_d").isEmpty());
    }
};

FORGE_TEST_CLASS(TestGeneratorQueries)
#include "tst_GeneratorQueries.moc"
