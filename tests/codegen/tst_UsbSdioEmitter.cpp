/*
 * Checks the emitters that write the USB, SDIO and XMC pin parts of the generated configuration
 * code, and the one that updates the printer descriptor header. Most tests take one tagged
 * function from a shipped template, describe pins, interrupts and DMA requests in an in-memory
 * Design, and let the emitter rewrite the text in place, so the assertions read that same string.
 * Tests that depend on the clock also hand over a ClockView on a ClockTreeModel, both kept on the
 * test's stack past the emit call. The XMC test brings its own small template block, and the
 * printer tests work on a real file in a temporary folder.
 */
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_SDIO.h"
#include "codegen/GenerateCode_USB_OTG.h"
#include "codegen/GenerateCode_XMC.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/GenerateCode_USB.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

using namespace Fixtures;

namespace {

// The tag is given without brackets, such as "usbfs function". The emitters rewrite the string
// they receive, so a test calls this again whenever it needs an untouched section.
QString functionOf(int kind, const QString &tag)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), tag);
}

// The design goes in by address, so the tests declare it before the emitter. Without params the
// emitter gets an empty list, as in the SDIO2 case below, which must still succeed.
template <typename Emitter>
std::unique_ptr<Emitter> emitter(int kind, const QString &instance, Design &d, const QList<RefParameter> &params = {})
{
    auto e = MakeEmitter<Emitter>(kind, instance, {}, &d);
    e->SetParamList(params);
    return e;
}

// Registers the pad twice: once in the pin table, which says which port, number and multiplexer a
// signal has, and once as a pin the design uses. The port is GPIOA whatever the pad is called,
// which is why the XMC test expects GPIOA for PD11.
void addPin(Design &d, const QString &pad, int number, const QString &signal)
{
    d.AddTablePin(pad, "GPIOA", number, {{signal, "GPIO_MUX_10"}});
    d.AddPin(pad, signal, "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
}

// The padding is part of the data: the tests compare whole lines, and printerDescriptorFailures
// cuts the product id line by its exact text. If the spacing here changed alone, that cut would
// match nothing and the header would stay complete.
const char kPrinterDesc[] =
    "#define USBD_PRINTER_VENDOR_ID                  0x2E3C\n"
    "#define USBD_PRINTER_PRODUCT_ID                 0x57FF\n"
    "#define USBD_PRINTER_DESC_MANUFACTURER_STRING   \"Vendor\"\n"
    "#define USBD_PRINTER_DESC_PRODUCT_STRING        \"Printer\"\n"
    "#define USBD_PRINTER_DESC_CONFIGURATION_STRING  \"Printer Config\"\n"
    "#define USBD_PRINTER_DESC_INTERFACE_STRING      \"Printer Interface\"\n";

} // namespace

// Holds no state between slots; each test builds its own design and emitter. Qt Test calls a _data
// slot first and then runs the slot of the same name once per row.
class TestUsbSdioEmitter : public QObject
{
    Q_OBJECT
private slots:
    void clockSourceAndDivider_data()
    {
        // An empty divider means that the divider call has to be absent from the result, not that
        // its argument is empty.
        QTest::addColumn<int>("hickToUsb");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("divider");
        // The model's usbDiv of 2.5 has to come out as the token CRM_USB_DIV_2_5. Both rows carry
        // that divider, so the second shows that it is dropped because of the source and not for
        // want of a value.
        QTest::newRow("PLL source keeps the divider") << 0 << "CRM_USB_CLOCK_SOURCE_PLL"
                                                      << "  crm_usb_clock_div_set(CRM_USB_DIV_2_5);\n";
        QTest::newRow("HICK source drops it") << 1 << "CRM_USB_CLOCK_SOURCE_HICK" << QString();
    }
    void clockSourceAndDivider()
    {
        QFETCH(int, hickToUsb);
        QFETCH(QString, source);
        QFETCH(QString, divider);
        ClockTreeModel model(CHIP_C536E);
        model.usbEnabled = true;
        model.hickToUsb = hickToUsb;
        model.usbDiv = 2.5;
        const ClockView clock(model);
        Design d;
        QString text = functionOf(CHIP_C536E, "usbfs function");
        auto usb = emitter<GenerateCode_USB_OTG>(CHIP_C536E, "USBFS", d);
        usb->SetPLLConfig(&clock);
        QVERIFY(usb->EmitUsbfsFunction(text));
        // A tag left behind would end up in the C source, so a successful return alone is not
        // enough.
        QVERIFY(!text.contains("[#"));
        QVERIFY(text.contains("  crm_usb_clock_source_select(" + source + ");\n"));
        // Looks for the bare call name first, so that the HICK row also catches a divider call
        // with some other argument.
        QCOMPARE(text.contains("crm_usb_clock_div_set"), !divider.isEmpty());
        if (!divider.isEmpty())
            QVERIFY(text.contains(divider));
        // No pin: no GPIO structure.
        QVERIFY(!text.contains("gpio_init"));
    }

    void otgPinsAndWakeup_data()
    {
        QTest::addColumn<QStringList>("signalNames");
        QTest::addColumn<bool>("wakeup");
        QTest::newRow("VBUS and ID, wake-up on") << QStringList{"USB_OTGFS1_VBUS", "USB_OTGFS1_ID"} << true;
        QTest::newRow("no pin, wake-up off") << QStringList{} << false;
    }
    void otgPinsAndWakeup()
    {
        QFETCH(QStringList, signalNames);
        QFETCH(bool, wakeup);
        Design d;
        // The index gives both pad and pin number: VBUS lands on PA9 with number 9, ID on PA10
        // with number 10.
        for (int i = 0; i < signalNames.size(); ++i)
            addPin(d, QString("PA%1").arg(9 + i), 9 + i, signalNames.at(i));
        // The interrupt record exists in both rows and just its enabled flag differs, so the
        // wake-up code has to follow the flag and not the presence of the record.
        d.AddInterrupt("OTGFS1_WKUP_IRQn", "OTGFS1_WKUP_IRQHandler", wakeup, {"USB_OTGFS1"});
        ClockTreeModel model(CHIP_C512);
        model.usbEnabled = true;
        model.hickToUsb = 0;
        const ClockView clock(model);
        QString text = functionOf(CHIP_C512, "usb_otgfs1 function");
        auto usb = emitter<GenerateCode_USB_OTG>(CHIP_C512, "USB_OTGFS1", d);
        usb->SetPLLConfig(&clock);
        QVERIFY(usb->EmitUsbOtgFs1Function(text));
        QVERIFY(!text.contains("[#"));
        // This chip kind calls its PLL source PLLU, where the C536E and C650 tests expect PLL.
        QVERIFY(text.contains("  crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_PLLU);\n"));
        const bool pins = !signalNames.isEmpty();
        // The rows place either both pins or none, so one flag decides the structure declaration,
        // its default initialisation and both pin blocks. A declaration without a pin would be an
        // unused variable in the generated function.
        QCOMPARE(text.contains("  gpio_init_type gpio_init_struct;\n"), pins);
        QCOMPARE(text.contains("gpio_default_para_init"), pins);
        QCOMPARE(text.contains("configure the VBUS pin"), pins);
        QCOMPARE(text.contains("configure the ID pin"), pins);
        // Neither row places a SOF or OE pin, so these template blocks have to go even while VBUS
        // and ID stay.
        QVERIFY(!text.contains("configure the SOF pin") && !text.contains("configure the OE pin"));
        QCOMPARE(text.contains("exint_init_type exint_init_struct;"), wakeup);
        QCOMPARE(text.contains("exint_init(&exint_init_struct);"), wakeup);
    }

    // A core page on while no USB middleware runs: the tree has no USB clock and the template's
    // source call stays whole (an empty argument would not compile).
    void otgWithoutUsbClockKeepsTheTemplateSource()
    {
        Design d;
        ClockTreeModel model(CHIP_C512);
        model.usbEnabled = false;
        const ClockView clock(model);
        QString text = functionOf(CHIP_C512, "usb_otgfs1 function");
        auto usb = emitter<GenerateCode_USB_OTG>(CHIP_C512, "USB_OTGFS1", d);
        usb->SetPLLConfig(&clock);
        QVERIFY(usb->EmitUsbOtgFs1Function(text));
        QVERIFY2(!text.contains("crm_usb_clock_source_select()"), qPrintable(text));
        // Which source the template names does not matter here. The pattern needs at least one
        // character after the prefix, so a truncated name fails as well.
        QVERIFY(text.contains(QRegularExpression("crm_usb_clock_source_select\\(CRM_USB_CLOCK_SOURCE_\\w+\\);")));
    }

    // The two full-speed ports of the C650/C652: each port's section, the clock source with the
    // divider from the PLL only, and each port's own wake-up line.
    void fullSpeedPorts_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<int>("hickToUsb");
        QTest::addColumn<QStringList>("wakeups");
        QTest::addColumn<bool>("exint");
        // The pins column holds the signal without its port, and the test puts the instance in
        // front: VBUS becomes USB_OTGFS2_VBUS. The wakeups column lists the lines that are
        // enabled, while exint says whether the port under test may react to them.
        QTest::newRow("FS2, VBUS and ID, PLL, its own wake-up") << "USB_OTGFS2" << QStringList{"VBUS", "ID"} << 0
                                                               << QStringList{"OTGFS2_WKUP"} << true;
        QTest::newRow("FS2 from HICK, only FS1's wake-up on") << "USB_OTGFS2" << QStringList{"SOF"} << 1
                                                             << QStringList{"OTGFS1_WKUP"} << false;
        QTest::newRow("FS1 from the PLL, only FS2's wake-up on") << "USB_OTGFS1" << QStringList{"ID"} << 0
                                                                << QStringList{"OTGFS2_WKUP"} << false;
    }
    void fullSpeedPorts()
    {
        QFETCH(QString, instance);
        QFETCH(QStringList, pins);
        QFETCH(int, hickToUsb);
        QFETCH(QStringList, wakeups);
        QFETCH(bool, exint);
        Design d;
        for (int i = 0; i < pins.size(); ++i)
            addPin(d, QString("PA%1").arg(9 + i), 9 + i, instance + "_" + pins.at(i));
        // Both wake-up records are added in each row, and the row decides which one is enabled.
        // left(6) cuts OTGFS1_WKUP down to OTGFS1, so the record belongs to USB_OTGFS1. An emitter
        // that took any enabled wake-up line would fail the rows that enable the other port's.
        for (const QString port : {"OTGFS1_WKUP", "OTGFS2_WKUP"})
            d.AddInterrupt(port + "_IRQn", port + "_IRQHandler", wakeups.contains(port), {"USB_" + port.left(6)});
        ClockTreeModel model(CHIP_C650);
        model.usbEnabled = true;
        model.hickToUsb = hickToUsb;
        model.usbDiv = 2.5;
        const ClockView clock(model);
        // The section tags are lower case: USB_OTGFS2 gives "usb_otgfs2 function".
        const QString tag = instance.toLower() + " function";
        QString text = functionOf(CHIP_C650, tag);
        auto usb = emitter<GenerateCode_USB_OTG>(CHIP_C650, instance, d);
        usb->SetPLLConfig(&clock);
        QVERIFY(usb->EmitUsbOtgFunction(text));
        QVERIFY(!text.contains("[#"));
        // The source is taken from the view and then compared with a literal, so a wrong clock
        // view fails on its own line before the emitted text is looked at.
        const QString source = clock.GetUSBClockSource();
        QCOMPARE(source, hickToUsb ? QString("CRM_USB_CLOCK_SOURCE_HICK") : QString("CRM_USB_CLOCK_SOURCE_PLL"));
        QVERIFY(text.contains("  crm_usb_clock_source_select(" + source + ");\n"));
        QCOMPARE(text.contains("crm_usb_clock_div_set(" + clock.GetUSBDiv() + ");"), !hickToUsb);
        QVERIFY(text.contains("  gpio_init_type gpio_init_struct;\n") && text.contains("gpio_default_para_init"));
        // Goes through all four signal names and not just the placed ones, so a block left over
        // for a missing pin fails too.
        for (const QString pin : {"SOF", "VBUS", "OE", "ID"})
            QCOMPARE(text.contains("configure the " + pin + " pin"), pins.contains(pin));
        QCOMPARE(text.contains("exint_init(&exint_init_struct);"), exint);
        if (exint)
            QVERIFY(text.contains(instance == "USB_OTGFS2" ? "EXINT_LINE_20" : "EXINT_LINE_18"));
        // A port the entry does not know.
        QString other = text;
        // Refusal has two halves: the call returns false, and the string passed in keeps its
        // content.
        QVERIFY(!emitter<GenerateCode_USB_OTG>(CHIP_C650, "USB_OTGHS1", d)->EmitUsbOtgFunction(other));
        QCOMPARE(other, text);
    }

    void highSpeedCoreAndMissingParts()
    {
        Design d;
        d.AddInterrupt("OTGHS_WKUP_IRQn", "OTGHS_WKUP_IRQHandler", true, {"USB_OTGHS1"});
        QString text = functionOf(CHIP_C697, "usb_otghs1 function");
        QVERIFY(emitter<GenerateCode_USB_OTG>(CHIP_C697, "USB_OTGHS1", d)->EmitUsbOtgHs1Function(text));
        QVERIFY(text.contains("exint_init_struct.line_select = EXINT_LINE_20;") && !text.contains("[#"));
        // A template without the clock source call, or without the wake-up block: false, unchanged.
        for (const QString &cut : {QString("  crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_HICK);\n"), QString("[#interrupt]\n")}) {
            QString fs = functionOf(CHIP_C512, "usb_otgfs1 function");
            // remove() does nothing when the text is not found, so both cut strings have to match
            // the shipped template to the character, line end included.
            fs.remove(cut);
            const QString before = fs;
            QVERIFY(!emitter<GenerateCode_USB_OTG>(CHIP_C512, "USB_OTGFS1", d)->EmitUsbOtgFs1Function(fs));
            QCOMPARE(fs, before);
        }
    }

    // The design mixes two instances: D0 and CK belong to SDIO1, CMD to SDIO2. Emitting SDIO1 must
    // pass over the foreign pin.
    void sdioPinsSettingsAndDma()
    {
        Design d;
        addPin(d, "PC8", 8, "SDIO1_D0");
        addPin(d, "PC12", 12, "SDIO1_CK");
        addPin(d, "PD2", 2, "SDIO2_CMD");
        // This request is what brings in the sdio_dma_enable line; SDIO2 below has none and must
        // lose it.
        d.AddRequest("SDIO1", "DMA2_Channel4");
        const QList<RefParameter> params = {Param("Clock_division", "0x10"), Param("SDIO_CK_edge", "SDIO_CLOCK_EDGE_FALLING"),
                                            Param("BusWide", "SDIO_BUS_WIDTH_D4")};
        QString text = functionOf(CHIP_C536E, "sdio1 function");
        QVERIFY(emitter<GenerateCode_SDIO>(CHIP_C536E, "SDIO1", d, params)->EmitSdioFunction(text));
        QVERIFY(!text.contains("[#"));
        // One block per pin of the instance, in pin-list order, named after its line.
        const int d0 = text.indexOf("  /* configure the D0 pin */\n");
        const int ck = text.indexOf("  /* configure the CK pin */\n");
        QVERIFY(d0 >= 0 && ck > d0 && !text.contains("SDIO2_CMD"));
        // The pin number comes from the table entry: SDIO1_CK on PC12 has number 12 and gives
        // GPIO_PINS_12.
        QVERIFY(text.contains("  gpio_init_struct.gpio_pins = GPIO_PINS_12;\n"));
        // Parameter values go into the calls as they are written, so 0x10 stays hexadecimal.
        QVERIFY(text.contains("  sdio_clock_config(SDIO1, 0x10, SDIO_CLOCK_EDGE_FALLING);\n"));
        QVERIFY(text.contains("  sdio_bus_width_config(SDIO1, SDIO_BUS_WIDTH_D4);\n"));
        QVERIFY(text.contains("  sdio_dma_enable(SDIO1, TRUE);\n"));
        // An empty design and no parameters are valid input: the call succeeds and drops the DMA
        // line and the pin blocks.
        Design none;
        QString sdio2 = functionOf(CHIP_C536E, "sdio2 function");
        QVERIFY(emitter<GenerateCode_SDIO>(CHIP_C536E, "SDIO2", none)->EmitSdioFunction(sdio2));
        QVERIFY(!sdio2.contains("sdio_dma_enable") && !sdio2.contains("configure the"));
    }

    void xmcAddressPins()
    {
        // Four signals for three outcomes: A16 and A17 count as address pins, D0 as a data pin,
        // and NE1 as neither, which the sizes 2 and 1 below confirm.
        Design d;
        addPin(d, "PD11", 11, "XMC_A16");
        addPin(d, "PD7", 7, "XMC_NE1");
        addPin(d, "PD12", 12, "XMC_A17");
        addPin(d, "PD14", 14, "XMC_D0");
        // The Ax name and GPIO_PINS_0 are placeholders that each copy of the block replaces. The
        // [end] mark shows that text behind the block survives and how many blank lines are left
        // before it.
        const QString block = "[#ax pin]\n  /* configure the XMC Ax pin */\n"
                              "  gpio_init_struct.gpio_pins = GPIO_PINS_0;\n  gpio_init(GPIOA, &gpio_init_struct);\n[/#ax pin]\n\n";
        QString text = block + "[end]";
        GenerateCode_XMC xmc(CHIP_C536E, "XMC");
        xmc.SetPinList(d.pins);
        xmc.SetPinInfoList(d.table);
        // Sorts the pins into the address and data lists, so it has to run after both lists are
        // set and before the lists are read or emitted.
        xmc.CollectXmcPins();
        QCOMPARE(xmc.AddressPins().size(), 2);
        QCOMPARE(xmc.DataPins().size(), 1);
        QVERIFY(xmc.EmitXmcAxPin(text));
        // The block is repeated once per address pin, in list order. XMC_A16 has pin number 11, so
        // its copy says GPIO_PINS_11, and a blank line follows each copy.
        QCOMPARE(text, QString("  /* configure the XMC_A16 pin */\n  gpio_init_struct.gpio_pins = GPIO_PINS_11;\n"
                               "  gpio_init(GPIOA, &gpio_init_struct);\n\n"
                               "  /* configure the XMC_A17 pin */\n  gpio_init_struct.gpio_pins = GPIO_PINS_12;\n"
                               "  gpio_init(GPIOA, &gpio_init_struct);\n\n[end]"));
        // Nothing is set or collected on this object, which counts as having no address pins: the
        // block vanishes together with its blank line, and the call still succeeds.
        GenerateCode_XMC empty(CHIP_C536E, "XMC");
        QString none = block + "[end]";
        QVERIFY(empty.EmitXmcAxPin(none));
        QCOMPARE(none, QString("[end]"));
    }

    void usbMiddlewareObject()
    {
        // Looking up a parameter that is not in the list gives the text "ErrorValue" and not an
        // empty string. Device and host parameters are kept apart, so a device value cannot be
        // read through the host lookup.
        GenerateCode_USB usb(CHIP_C536E, "USB");
        QVERIFY(!usb.IsDeviceUsed() && !usb.IsHostUsed());
        QCOMPARE(usb.GetDeviceParam("DEVICE_FS1_VID"), QString("ErrorValue"));
        usb.SetDeviceParamList({Param("DEVICE_FS1_VID", "0x1234")});
        QCOMPARE(usb.GetDeviceParam("DEVICE_FS1_VID"), QString("0x1234"));
        QCOMPARE(usb.GetHostParam("DEVICE_FS1_VID"), QString("ErrorValue"));
    }

    void printerDescriptor_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("printer class") << "VM_USB_DEVICE_FS1_PRINTER" << "Label \"2\" \\ set" << true
            << QStringList{"#define USBD_PRINTER_VENDOR_ID                  0x1A2B\n",
                           "#define USBD_PRINTER_PRODUCT_ID                 0x57FF\n",
                           "#define USBD_PRINTER_DESC_PRODUCT_STRING        \"Label \\\"2\\\" \\\\ set\"\n",
                           "#define USBD_PRINTER_DESC_MANUFACTURER_STRING   \"Forge Works\"\n"};
        // The whole header serves as the one expected line, so any change inside it breaks the
        // match. The result is true because having nothing to do is no failure.
        QTest::newRow("another class leaves the file") << "VM_USB_DEVICE_FS1_CDC" << "x" << true
            << QStringList{QString(kPrinterDesc)};
    }
    void printerDescriptor()
    {
        QFETCH(QString, mode);
        QFETCH(QString, product);
        QFETCH(bool, result);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QVERIFY(WriteLatin1File(QDir(dir.path()).filePath("printer_desc.h"), kPrinterDesc));
        GenerateCode_USB usb(CHIP_C536E, "USB");
        usb.SetDeviceUsed(true);
        // The product id is a single blank, which leaves the header's 0x57FF in place. That
        // differs from a parameter missing from the list, whose define is overwritten with
        // "ErrorValue".
        usb.SetDeviceParamList({Param("USB_DEVICE_FS1_Mode", mode), Param("DEVICE_FS1_VID", "0x1A2B"),
                                Param("DEVICE_FS1_PID_PRINTER", " "), Param("DEVICE_FS1_Manufacturer", "Forge Works"),
                                Param("DEVICE_FS1_Product_PRINTER", product)});
        QCOMPARE(usb.UpdateUsbPrinterDesc(dir.path(), "unused"), result);
        QString text;
        QVERIFY(ReadLatin1File(QDir(dir.path()).filePath("printer_desc.h"), &text));
        for (const QString &line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
        // The configuration and interface strings have no parameter: "ErrorValue" as the pages give it.
        if (mode.endsWith("PRINTER"))
            QVERIFY(text.contains("#define USBD_PRINTER_DESC_INTERFACE_STRING      \"ErrorValue\"\n"));
    }

    void printerDescriptorFailures()
    {
        GenerateCode_USB usb(CHIP_C536E, "USB");
        // The file method is called directly here, without SetDeviceUsed, so its own return value
        // is tested.
        usb.SetDeviceParamList({Param("USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_PRINTER")});
        QTemporaryDir dir;
        QVERIFY(!usb.UpdatePrinterDescFile(dir.path()));   // no file
        const QString path = QDir(dir.path()).filePath("printer_desc.h");
        // With one define gone the update has to fail as a whole. The vendor id line in front of
        // it is still there, so the comparison at the end also shows that no half-updated header
        // was written back.
        const QString broken = QString(kPrinterDesc).remove("#define USBD_PRINTER_PRODUCT_ID                 0x57FF\n");
        QVERIFY(WriteLatin1File(path, broken));
        QVERIFY(!usb.UpdatePrinterDescFile(dir.path()));
        QString text;
        QVERIFY(ReadLatin1File(path, &text));
        QCOMPARE(text, broken);
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included below
// it.
FORGE_TEST_CLASS(TestUsbSdioEmitter)
#include "tst_UsbSdioEmitter.moc"
