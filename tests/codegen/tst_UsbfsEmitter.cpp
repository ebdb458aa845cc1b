/*
 * Runs the USB middleware generator of the VN48C536E on shipped templates and database parameters
 * and checks the files it leaves behind. pageSettings produces the parameter list, Output lays out
 * a temporary inc and src folder, and emitter puts the list into a GenerateCode_USB, whose
 * EmitUsbfsDeviceFiles then rewrites the files in those folders. The parameters are read from the
 * program folder that initTestCase sets up, so it has to exist before a slot asks for them. Some
 * tests also compile the generated source. The last two tests write no files and look at the lists
 * of files to remove, copy and add to the project.
 */
#include "../firmware/FirmwareCompile.h"
#include "ShippedDesign.h"
#include "ShippedTemplates.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/middleware/GenerateCode_USB.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Serves twice: as the place Output copies the class files from, and as an include folder when
// usb_app.c is compiled.
const QString kUsbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
const QString kIsr = QStringLiteral("vn48c536e_539_int.c");

// The read result is dropped, so a missing file is not reported here. refusedInput makes use of
// that: it reads a header that does not exist before and after the run and compares the two.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// The page stores the class as a full mode name: CDC becomes VM_USB_DEVICE_FS1_CDC.
QString mode(const QString &suffix)
{
    return "VM_USB_DEVICE_FS1_" + suffix;
}

// The stem is shared by the file names and the handler names in the generated code. Lower case is
// enough for most classes, as WINUSB gives winusb, but CUSTOMHID needs an underscore that cannot
// be derived from the suffix.
QString headerStem(const QString &suffix)
{
    return suffix == "CUSTOMHID" ? QString("custom_hid") : suffix.toLower();
}

// The USB_DEVICE page of VN48C536E as the shipped database gives it, some values overridden and
// some parameters dropped.
QList<RefParameter> pageSettings(const QStringList &overrides = {}, const QStringList &dropped = {})
{
    const QString description = DescriptionFile::Path("VN48C536E", "USB_DEVICE", "V1");
    QList<RefParameter> params =
        ChipDatabaseReader::ParseModeRefParameters("USB_DEVICE", ChipDatabaseReader::LoadIPFile(description));
    // Defaults are filled in before the overrides are applied. The other way round, an override
    // with an empty value, such as "DEVICE_FS1_Receive_FIFO_Size_IN0=", would be replaced by the
    // default again.
    for (RefParameter &p : params)
        if (p.CurrentValue.isEmpty())
            p.CurrentValue = p.DefaultValue;
    // An override is split at its first equals sign, so the value may contain more of them. A name
    // that the page does not have is skipped without notice.
    for (const QString &o : overrides) {
        for (RefParameter &p : params)
            if (p.Name == o.section('=', 0, 0))
                p.CurrentValue = o.section('=', 1);
    }
    // Walks backwards so that removing an entry does not shift the ones still to be visited.
    for (int i = params.size() - 1; i >= 0; --i)
        if (dropped.contains(params.at(i).Name))
            params.removeAt(i);
    return params;
}

// An output folder as the generator leaves it before the USB run: the application templates, main.c,
// the interrupt source and the class files the project writer copied from the pack.
struct Output {
    // Deletes the folder when the Output goes out of scope, so files have to be read or copied
    // while the object is alive.
    QTemporaryDir dir;
    QString inc() const { return dir.path() + "/inc"; }
    QString src() const { return dir.path() + "/src"; }
    // Without a class suffix no class files are copied. The tests for an unused device and for no
    // class use that, as does the refusedInput row that has no header.
    explicit Output(const QString &classSuffix = QString())
    {
        QDir(dir.path()).mkpath("inc");
        QDir(dir.path()).mkpath("src");
        // These files still carry their template tags at this point; resolving them is the job of
        // the run under test.
        for (const QString &file : {"usb_conf.h", "usb_app.h"})
            WriteLatin1File(inc() + "/" + file, ShippedTemplates::Read(CHIP_C536E, file));
        for (const QString &file : {"usb_app.c", "main.c"})
            WriteLatin1File(src() + "/" + file, ShippedTemplates::Read(CHIP_C536E, file));
        WriteLatin1File(src() + "/" + kIsr, ShippedTemplates::Read(CHIP_C536E, kIsr));
        if (!classSuffix.isEmpty()) {
            const QString stem = headerStem(classSuffix);
            // QFile::copy does not report a missing source by itself and the result is not looked
            // at, so a wrong stem shows up later as a failing run or check. msc_diskio is not
            // among the copied files, because the run has to produce it.
            QFile::copy(kUsbd + "/" + stem + "_desc.h", inc() + "/" + stem + "_desc.h");
            for (const QString &source : {stem + "_class.c", stem + "_desc.c"})
                QFile::copy(kUsbd + "/" + source, src() + "/" + source);
        }
    }
    QString read(const QString &folder, const QString &file) const { return readFile(folder + "/" + file); }
};

// With used false the page settings stay as they are, so a test can combine an unused device with
// a class still selected. Keeping user code is switched on for all tests; the msc_diskio test
// needs it on its second run.
std::unique_ptr<GenerateCode_USB> emitter(const QList<RefParameter> &params, bool used = true)
{
    auto usb = std::make_unique<GenerateCode_USB>(CHIP_C536E, "USB");
    usb->SetDeviceUsed(used);
    usb->SetDeviceParamList(params);
    usb->SetKeepUserCode(true);
    return usb;
}

// Looks for closing tags as well, since a block resolved by half could leave just its end behind.
bool hasTag(const QString &text)
{
    return text.contains("[#") || text.contains("[/#");
}

} // namespace

// The USB run of the device-only core: usb_conf.h, usb_app.h/.c, the class descriptor header,
// msc_diskio, main.c and the interrupt source.
class TestUsbfsEmitter : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    // Has to run before any slot that calls pageSettings, which looks up the USB_DEVICE
    // description in the shipped database.
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    // Releases the program folder as soon as the last slot is done and does not wait for the test
    // object to be destroyed.
    void cleanupTestCase() { m_dir.reset(); }

    void deviceUnusedTouchesOnlyMainAndInterrupts()
    {
        Output out;
        // Both texts are taken before the run, because the proof here is that the files stay the
        // same to the byte, tags included.
        const QString conf = out.read(out.inc(), "usb_conf.h"), app = out.read(out.src(), "usb_app.c");
        // The page still selects CDC, but the device is passed as unused, and that has to win over
        // the mode.
        QVERIFY(emitter(pageSettings({"USB_DEVICE_FS1_Mode=" + mode("CDC")}), false)->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        QCOMPARE(out.read(out.inc(), "usb_conf.h"), conf);
        QCOMPARE(out.read(out.src(), "usb_app.c"), app);
        const QString main = out.read(out.src(), "main.c"), isr = out.read(out.src(), kIsr);
        // main.c and the interrupt source are processed even for an unused device, because their
        // USB tags must go. The search for usb_app_include makes sure that the tag itself went
        // along with the include line.
        QVERIFY(!main.contains("usb_app"));
        QVERIFY(!isr.contains("usb_app.h") && !isr.contains("fb_usbfs_irq_handler") && !isr.contains("usb_app_include"));
    }

    void noClassLeavesTheCoreOut()
    {
        Output out;
        QVERIFY(emitter(pageSettings({"USB_DEVICE_FS1_Mode=" + mode("NONE"), "Endpoint_FIFO_Auto_Malloc=FALSE"}))
                    ->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        const QString app = out.read(out.src(), "usb_app.c");
        QVERIFY(!hasTag(app));
        // Without a class nothing may refer to the device core any more: a left-over handler or
        // variable would use types whose header is no longer included.
        for (const QString &gone : {"usbd_core_init", "usbfs_core_dev", "usb_buffer", "length_need", "fb_usbfs_irq_handler",
                                    "#include \"usbd_core.h\""})
            QVERIFY2(!app.contains(gone), qPrintable(gone));
        QVERIFY(!out.read(out.inc(), "usb_app.h").contains("fb_usbfs_irq_handler"));
        const QString conf = out.read(out.inc(), "usb_conf.h");
        QVERIFY(conf.contains("/*  #define USBD_SUPPORT_WINUSB    1  */"));
        // The addresses fit 64-byte buffers: endpoint 0 transmits at 0x40, so its receive buffer
        // is at 0x80 and endpoint 1 starts at 0xC0.
        QVERIFY(conf.contains("#define EPT0_RX_ADDR                     0x80\n#define EPT1_TX_ADDR                     0xC0\n"));
        // main.c keeps the call although no class is chosen, so usb_app.c has to remain a valid
        // source file. The compile step below checks that.
        QVERIFY(out.read(out.src(), "main.c").contains("  fb_usb_app_init();\n"));
        const QString isr = out.read(out.src(), kIsr);
        QVERIFY(isr.contains("#include \"usb_app.h\"\n") && !isr.contains("fb_usbfs_irq_handler"));
        const auto compiled = FirmwareCompile::CompileC(app, {}, {out.inc(), kUsbd});
        QVERIFY2(compiled.ok, qPrintable(compiled.output + app));
    }

    // Which shared parts of usb_app.c and usb_conf.h each class keeps; the source compiles.
    void classSections_data()
    {
        // buffer and lengthNeed stand for two shared pieces of usb_app.c that depend on the class:
        // CDC and WINUSB need both, the printer needs the buffer alone, and the others need
        // neither. task is a piece of text from the class's own section, which shows that the
        // right section was kept.
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("buffer");
        QTest::addColumn<bool>("lengthNeed");
        QTest::addColumn<QString>("task");
        QTest::newRow("cdc") << "CDC" << true << true << "usb_vcp_send_data(";
        QTest::newRow("winusb") << "WINUSB" << true << true << "usb_winusb_send_data(";
        QTest::newRow("printer") << "PRINTER" << true << false << "usb_printer_get_rxdata(";
        QTest::newRow("keyboard") << "KEYBOARD" << false << false << "usb_hid_keyboard_send_char";
        QTest::newRow("custom hid") << "CUSTOMHID" << false << false << "callbacks";
        QTest::newRow("mouse") << "MOUSE" << false << false << "usb_hid_mouse_send";
        QTest::newRow("msc") << "MSC" << false << false << "msc_diskio.c";
    }
    void classSections()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, buffer);
        QFETCH(bool, lengthNeed);
        QFETCH(QString, task);
        Output out(suffix);
        QVERIFY(emitter(pageSettings({"USB_DEVICE_FS1_Mode=" + mode(suffix)}))->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        const QString app = out.read(out.src(), "usb_app.c");
        QVERIFY(!hasTag(app));
        const QString stem = headerStem(suffix);
        QVERIFY(app.contains("#include \"" + stem + "_desc.h\"\n"));
        // A count of one rather than a mere match: a second call would mean that the section of
        // another class was left in.
        QCOMPARE(app.count("usbd_core_init("), 1);
        // The handler names are built from the same stem as the files, so CUSTOMHID has to give
        // custom_hid_class_handler and custom_hid_desc_handler.
        QVERIFY(app.contains("&" + stem + "_class_handler, &" + stem + "_desc_handler"));
        QVERIFY(app.contains(task));
        QCOMPARE(app.contains("uint8_t usb_buffer[256];"), buffer);
        QCOMPARE(app.contains("length_need"), lengthNeed);
        QVERIFY(app.contains("void fb_usbfs_irq_handler(void)\n{\n  usbd_irq_handler(&usbfs_core_dev);\n}\n"));
        QVERIFY(out.read(out.inc(), "usb_app.h").contains("void fb_usbfs_irq_handler(void);"));
        // The define is commented out for each class but WINUSB, so the commented form has to be
        // missing in that one row.
        QCOMPARE(out.read(out.inc(), "usb_conf.h").contains("/*  #define USBD_SUPPORT_WINUSB"), suffix != "WINUSB");
        // Output copies neither of the two files, so for MSC the run itself must have created
        // them.
        QCOMPARE(QFile::exists(out.src() + "/msc_diskio.c") && QFile::exists(out.inc() + "/msc_diskio.h"), suffix == "MSC");
        QVERIFY(!out.read(out.src(), stem + "_class.c").contains("vn48_led"));   // the board's LEDs are the user's
        // The folder with the generated headers comes first, and the pack folder supplies the
        // rest. Compiling finds mistakes the text checks miss, such as a variable removed while
        // its use stayed.
        const auto compiled = FirmwareCompile::CompileC(app, {}, {out.inc(), kUsbd});
        QVERIFY2(compiled.ok, qPrintable(compiled.output + app));
    }

    void bufferOptionsAndEndpointAddresses_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("expected");
        // Sixteen sizes, one transmit and one receive buffer for each of eight endpoints, so each
        // address can be worked out by counting buffers.
        QStringList every64{"Endpoint_FIFO_Auto_Malloc=FALSE"};
        for (int n = 0; n < 8; ++n)
            every64 << QString("DEVICE_FS1_Transmit_FIFO_Size_IN%1=64").arg(n) << QString("DEVICE_FS1_Receive_FIFO_Size_IN%1=64").arg(n);
        // Addresses are a running sum that starts at 0x40 and takes transmit before receive for
        // each endpoint. EPT4_TX has eight buffers of 0x40 before it, so 0x40 + 0x200 = 0x240.
        // EPT7_RX has fifteen, so 0x40 + 0x3C0 = 0x400.
        QTest::newRow("by hand, 64 each")
            << every64
            << QStringList{"/*  #define USB_EPT_AUTO_MALLOC_BUFFER  */       /* comment out",
                           "#define EPT0_TX_ADDR                     0x40\n", "#define EPT0_RX_ADDR                     0x80\n",
                           "#define EPT4_TX_ADDR                     0x240\n", "#define EPT7_RX_ADDR                     0x400\n",
                           "#define USB_BUFFER_SIZE_EX               /*"};
        // The transmit size 0x20 puts EPT0_RX at 0x40 + 0x20 = 0x60. The empty receive size adds
        // nothing to the sum, and the define after it keeps its template value 0xC0. The sum goes
        // on from 0x60 with the 0x40 of endpoint 1's transmit buffer, which gives 0xA0 for
        // EPT1_RX.
        QTest::newRow("hex size, empty size")
            << QStringList{"Endpoint_FIFO_Auto_Malloc=FALSE", "DEVICE_FS1_Transmit_FIFO_Size_IN0=0x20",
                           "DEVICE_FS1_Receive_FIFO_Size_IN0="}
            << QStringList{"#define EPT0_RX_ADDR                     0x60\n",
                           "#define EPT1_TX_ADDR                     0xC0\n",   // template value: not rewritten
                           "#define EPT1_RX_ADDR                     0xA0\n"};
        // With automatic placement the sizes on the page are ignored. If the 200 bytes were
        // counted, EPT0_RX would be at 0x40 + 200 = 0x108 and not at 0x80.
        QTest::newRow("stack places the buffers")
            << QStringList{"Endpoint_FIFO_Auto_Malloc=TRUE", "DEVICE_FS1_Transmit_FIFO_Size_IN0=200"}
            << QStringList{"#define USB_EPT_AUTO_MALLOC_BUFFER       /*", "#define EPT0_RX_ADDR                     0x80\n"};
        // The define is commented out to get the 512-byte buffer, so the larger choice on the page
        // is the one that switches the define off.
        QTest::newRow("512-byte buffer")
            << QStringList{"DEVICE_FS1_FIFO_Size=512"}
            << QStringList{"/*  #define USB_BUFFER_SIZE_EX   */              /* comment out for the 512-byte buffer */"};
    }
    void bufferOptionsAndEndpointAddresses()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, expected);
        Output out("CDC");
        QVERIFY(emitter(pageSettings(QStringList{"USB_DEVICE_FS1_Mode=" + mode("CDC")} + settings))
                    ->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        const QString conf = out.read(out.inc(), "usb_conf.h");
        for (const QString &line : expected)
            QVERIFY2(conf.contains(line), qPrintable(line + "\n---\n" + conf));
    }

    void descriptorDefines()
    {
        Output out("CDC");
        // The ids are written as given, leading zeros included, and the product name shows that
        // blanks, a dash and a dot pass through without change. The interface string is not
        // overridden, so it must still hold a usable text.
        QVERIFY(emitter(pageSettings({"USB_DEVICE_FS1_Mode=" + mode("CDC"), "DEVICE_FS1_VID=0x1A2B",
                                      "DEVICE_FS1_PID_CDC=0x00C5", "DEVICE_FS1_Product_CDC=My Serial Port-2.0",
                                      "DEVICE_FS1_Manufacturer=Acme Labs"}))
                    ->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        const QString desc = out.read(out.inc(), "cdc_desc.h");
        QVERIFY(desc.contains("#define USBD_CDC_VENDOR_ID                  0x1A2B\n"));
        QVERIFY(desc.contains("#define USBD_CDC_PRODUCT_ID                 0x00C5\n"));
        QVERIFY(desc.contains("#define USBD_CDC_DESC_PRODUCT_STRING         \"My Serial Port-2.0\"\n"));
        QVERIFY(desc.contains("#define USBD_CDC_DESC_MANUFACTURER_STRING    \"Acme Labs\"\n"));
        QVERIFY(desc.contains("#define USBD_CDC_DESC_INTERFACE_STRING       \"Forge Interface\"\n"));
    }

    // A value the C file cannot hold, a parameter the page lacks, or a class header the pack did not
    // bring stops the run naming it; files written before keep their new text.
    void refusedInput_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("named");
        // The printer update in GenerateCode_USB escapes quotes and backslashes, but this run
        // refuses them. A change to one of the two paths should not be carried over to the other
        // unseen.
        QTest::newRow("quote in product") << QStringList{"DEVICE_FS1_Product_CDC=My \"Port\""} << QStringList() << true
                                          << "DEVICE_FS1_Product_CDC";
        QTest::newRow("backslash") << QStringList{"DEVICE_FS1_Manufacturer=A\\B"} << QStringList() << true
                                   << "DEVICE_FS1_Manufacturer";
        QTest::newRow("id not hex") << QStringList{"DEVICE_FS1_VID=12G4"} << QStringList() << true << "DEVICE_FS1_VID";
        QTest::newRow("missing pid") << QStringList() << QStringList{"DEVICE_FS1_PID_CDC"} << true << "DEVICE_FS1_PID_CDC";
        // Automatic placement has to be off in this row, because the buffer sizes do not matter
        // while the stack places the buffers.
        QTest::newRow("missing fifo size") << QStringList{"Endpoint_FIFO_Auto_Malloc=FALSE"}
                                           << QStringList{"DEVICE_FS1_Receive_FIFO_Size_IN3"} << true
                                           << "DEVICE_FS1_Receive_FIFO_Size_IN3";
        QTest::newRow("no class header") << QStringList() << QStringList() << false << "cdc_desc.h";
    }
    void refusedInput()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, dropped);
        QFETCH(bool, header);
        QFETCH(QString, named);
        // Without the header the folder has no class file at all, so the run has to notice the
        // missing cdc_desc.h by itself.
        Output out(header ? "CDC" : "");
        // Taken before the run, so that the comparison below shows that a refused value changed
        // nothing in the header, not even the defines in front of it.
        const QString desc = out.read(out.inc(), "cdc_desc.h");
        auto usb = emitter(pageSettings(QStringList{"USB_DEVICE_FS1_Mode=" + mode("CDC")} + settings, dropped));
        QVERIFY(!usb->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        // The message has to contain the parameter or file at fault, so that the user can find the
        // field on the page.
        QVERIFY2(usb->Problem().contains(named), qPrintable(usb->Problem()));
        QCOMPARE(out.read(out.inc(), "cdc_desc.h"), desc);
        // "ErrorValue" is what a lookup gives for a missing parameter. Here it has to stop the run
        // and must not reach a header as if it were a value.
        QVERIFY(!out.read(out.inc(), "cdc_desc.h").contains("ErrorValue"));
        QVERIFY(!out.read(out.inc(), "usb_conf.h").contains("ErrorValue"));
        QVERIFY(out.read(out.src(), "main.c").contains("[#usb_app_init]"));   // later files untouched
    }

    void rtosTakesTheMainCalls()
    {
        Output out("CDC");
        // pageSettings skips names the page does not have, so this test depends on
        // FREERTOS_MID_ENABLE being a parameter of the USB_DEVICE page.
        QVERIFY(emitter(pageSettings({"USB_DEVICE_FS1_Mode=" + mode("CDC"), "FREERTOS_MID_ENABLE=TRUE"}))
                    ->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        const QString main = out.read(out.src(), "main.c");
        QVERIFY(!main.contains("usb_app"));
        // Just the calls in main.c go. The application file is generated as usual and still starts
        // the device core.
        QVERIFY(out.read(out.src(), "usb_app.c").contains("usbd_core_init(&usbfs_core_dev"));
    }

    void mscDiskioUserCodeSurvivesAndRunsRepeat()
    {
        Output out("MSC");
        const auto settings = pageSettings({"USB_DEVICE_FS1_Mode=" + mode("MSC")});
        QVERIFY(emitter(settings)->EmitUsbfsDeviceFiles(out.inc(), out.src()));
        QString disk = out.read(out.src(), "msc_diskio.c");
        // Adds a line directly behind the begin mark of the disk_read section. The mark has to
        // match the template exactly, since replace() changes nothing otherwise and the check for
        // the added line would fail on the second run.
        disk.replace("/* add user code begin disk_read */\n", "/* add user code begin disk_read */\n  (void)buf;\n");
        WriteLatin1File(out.src() + "/msc_diskio.c", disk);
        // The generator copies fresh templates before each run; the copier carries the user code.
        const QString desc = out.read(out.inc(), "msc_desc.h");
        // A second folder with fresh templates stands for the next run. Just the edited
        // msc_diskio.c is carried over, so whatever else matches the first run was generated
        // again.
        Output again("MSC");
        for (const QString &f : {"msc_diskio.c"})
            QFile::copy(out.src() + "/" + f, again.src() + "/" + f);
        QVERIFY(emitter(settings)->EmitUsbfsDeviceFiles(again.inc(), again.src()));
        QVERIFY(again.read(again.src(), "msc_diskio.c").contains("  (void)buf;\n"));
        // Equal descriptor and application files show that a repeated run gives the same result
        // and does not add anything to the earlier one.
        QCOMPARE(again.read(again.inc(), "msc_desc.h"), desc);
        QCOMPARE(again.read(again.src(), "usb_app.c"), out.read(out.src(), "usb_app.c"));
        // The compile takes the carried-over source with its inserted line, and the generated inc
        // folder alone has to satisfy its includes.
        const auto compiled = FirmwareCompile::CompileC(again.read(again.src(), "msc_diskio.c"), {}, {again.inc()});
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }
    // The lists of the device-only core and of the one OTG core.
    void deviceOnlyLists_data()
    {
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("diskioRemoved");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QStringList>("classGroup");
        // Whether msc_diskio.c is removed goes by the mode and not by use: it stays off the list
        // while MSC is selected, even with the device unused.
        QTest::newRow("unused, mode still msc") << false << "MSC" << false << QStringList() << QStringList();
        QTest::newRow("unused, cdc") << false << "CDC" << true << QStringList() << QStringList();
        QTest::newRow("cdc") << true << "CDC" << true << QStringList{"cdc_class.c", "cdc_class.h", "cdc_desc.c", "cdc_desc.h"}
                             << QStringList{"cdc_class.c", "cdc_desc.c"};
        // msc_diskio.c belongs to the project group but not to the copied files, because it is
        // generated and does not come from the class folder of the pack.
        QTest::newRow("msc") << true << "MSC" << false
                             << QStringList{"msc_class.c", "msc_class.h", "msc_desc.c", "msc_desc.h", "msc_bot_scsi.c",
                                            "msc_bot_scsi.h"}
                             << QStringList{"msc_class.c", "msc_desc.c", "msc_bot_scsi.c", "msc_diskio.c"};
        QTest::newRow("none") << true << "NONE" << true << QStringList() << QStringList();
    }
    void deviceOnlyLists()
    {
        QFETCH(bool, used);
        QFETCH(QString, suffix);
        QFETCH(bool, diskioRemoved);
        QFETCH(QStringList, copied);
        QFETCH(QStringList, classGroup);
        auto usb = emitter({}, used);
        // Replaces the empty list passed in the line above.
        usb->SetDeviceParamList(pageSettings({"USB_DEVICE_FS1_Mode=" + mode(suffix)}));
        const QStringList removed = usb->GetUsbfsRemoveFileList();
        QCOMPARE(removed.contains("usb_app.c") && removed.contains("usbd_sdr.h") && removed.contains("usb_conf.h"), !used);
        QCOMPARE(removed.contains("msc_diskio.c"), diskioRemoved);
        // The class files are on the removal list in each row, even cdc_class.c while CDC is in
        // use. The files of the chosen class come back through the copy list.
        for (const QString &f : {"cdc_class.c", "custom_hid_desc.h", "msc_bot_scsi.h", "winusb_desc.c", "printer_class.h"})
            QVERIFY(removed.contains(f));
        QCOMPARE(usb->GetUsbfsRemoveIncludePathList(), used ? QStringList() : QStringList{"../../middlewares/usbd_drivers/inc"});
        QStringList names;
        // The source folder depends on the class and the target folder on the extension:
        // cdc_desc.h goes to inc/, cdc_desc.c to src/. For an unused device or no class the list
        // is empty and the loop does not run.
        for (const CopyFileRecord &r : usb->GetUsbfsCopyList()) {
            QCOMPARE(r.sourceFolder, "middlewares/usbd_class/" + headerStem(suffix) + "/");
            QCOMPARE(r.targetFolder, QString(r.fileName.endsWith(".h") ? "inc/" : "src/"));
            names << r.fileName;
        }
        // Comparing the lists as a whole checks their order too, and it catches an extra file as
        // well as a missing one.
        QCOMPARE(names, copied);
        const auto groups = usb->GetUsbfsProjectGroupList();
        // A used device gives three groups even with no class selected; the class group is then
        // there but empty.
        QCOMPARE(groups.size(), used ? 3 : 0);
        if (used) {
            QStringList files;
            for (const ProjectFile &f : groups.at(0).files)
                files << f.fileName;
            QCOMPARE(groups.at(0).name, QString("usbd_class"));
            QCOMPARE(files, classGroup);
        }
    }

    void oneOtgCoreHostHid()
    {
        // Built by hand because the emitter helper sets up the device side alone. Here the host is
        // in use and the device page is set to no class.
        GenerateCode_USB usb(CHIP_C536E, "USB");
        usb.SetHostUsed(true);
        usb.SetHostParamList(ShippedDesigns::Design::Row({"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_HID"}));
        usb.SetDeviceParamList(ShippedDesigns::Design::Row({"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_NONE"}));
        const QStringList removed = usb.GetRemoveFileList();
        for (const QString &f : {"usbd_core.c", "usbd_sdr.h", "cdc_class.c", "msc_bot_scsi.h", "winusb_desc.h",
                                 "usbh_hid_mouse.h", "usbh_cdc_class.c", "msc_diskio.c"})
            QVERIFY2(removed.contains(f), qPrintable(f));
        // A name that merely begins like a listed file must stay: cdc_class.c is removed,
        // cdc_class_2.c is not.
        for (const QString &f : {"usb_app.c", "usb_conf.h", "usb_core.c", "usbh_user.c", "usbh_core.c", "usbh_msc_class.c",
                                 "cdc_class_2.c"})
            QVERIFY2(!removed.contains(f), qPrintable(f));
        const auto copies = usb.GetUsbFs1CopyList();
        // Six files are copied but three enter the class group below. The CDC row of the
        // device-only lists shows the same pattern, where headers are copied and left out of the
        // group.
        QCOMPARE(copies.size(), 6);
        QCOMPARE(copies.first().sourceFolder, QString("middlewares/usbh_class/usbh_hid/"));
        const auto groups = usb.GetUsbFs1ProjectGroupList();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups.at(0).name, QString("usbh_class"));
        QCOMPARE(groups.at(0).files.size(), 3);
        // The groups come in a fixed order: class, stack, user. The stack is compared by path,
        // because its sources have to come from usb_drivers, and the user group by file name.
        QStringList stack, user;
        for (const ProjectFile &f : groups.at(1).files)
            stack << f.relativePath;
        for (const ProjectFile &f : groups.at(2).files)
            user << f.fileName;
        QCOMPARE(stack, QStringList({"../../middlewares/usb_drivers/src/usb_core.c", "../../middlewares/usb_drivers/src/usbh_core.c",
                                     "../../middlewares/usb_drivers/src/usbh_int.c", "../../middlewares/usb_drivers/src/usbh_ctrl.c"}));
        QCOMPARE(user, QStringList({"usb_app.c", "usbh_user.c"}));
        // The OTG core takes its headers from usb_drivers, while the device-only lists above refer
        // to usbd_drivers.
        QCOMPARE(usb.GetIncludePathList(), QStringList{"../../middlewares/usb_drivers/inc"});
    }
};

FORGE_TEST_CLASS(TestUsbfsEmitter)
#include "tst_UsbfsEmitter.moc"
