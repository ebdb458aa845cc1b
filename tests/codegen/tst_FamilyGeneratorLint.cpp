#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "LintFamilies.h"
#include "LwipFixtures.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The OTG cores' stack headers, which the project takes from the firmware pack.
const QString kUsbStack = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usb");

// The compiler's error lines, without its warnings and notes.
QString errorsOf(const QString &output)
{
    QStringList errors;
    for (const QString &line : output.split('\n'))
        if (line.contains("error"))
            errors << line;
    return errors.join('\n');
}

struct Run {
    std::unique_ptr<GenerateCode_All> generator;
    bool ok = false;
};

Run generate(const ShippedDesigns::Design &design, const QString &out, bool split)
{
    Run run;
    // The project writer brings the stack's option headers before a run with lwIP.
    for (const IpPageRecord &page : design.midPages)
        if (page.InstanceName == "LWIP" && page.Enabled && !LwipFixtures::CopyOptionHeaders(out + "/inc"))
            return run;
    run.generator.reset(CreateFamilyGenerator(design.kind));
    if (!run.generator)
        return run;
    design.Fill(*run.generator);
    run.generator->SetCodeSplitIP(split);
    run.ok = run.generator->Generate(out);
    return run;
}

} // namespace

// Every template folder of the lint table, generated for its shipped device with every page off and
// with every page on, with split mode off and on: each run succeeds, no file keeps a section tag,
// every C file and header compiles against the test firmware, and a second run writes the same bytes.
class TestFamilyGeneratorLint : public QObject
{
    Q_OBJECT
    // Each family's runs are slow on their own: CTest runs the rows side by side.
    Q_CLASSINFO("CTest", "per row")

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void everyFolderAllOffAndAllOn_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("allOn");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("usbClass");
        QTest::addColumn<bool>("gpioAndSystem");
        for (const LintFamilies::Family &f : LintFamilies::Families()) {
            for (const bool split : {false, true}) {
                const QString mode = split ? " split" : "";
                QTest::newRow(qPrintable(f.device + " all off" + mode)) << f.series << f.device << false << split << ""
                                                                       << false;
                QTest::newRow(qPrintable(f.device + " all on" + mode)) << f.series << f.device << true << split << ""
                                                                      << false;
                if (!f.landedPages.isEmpty())
                    QTest::newRow(qPrintable(f.device + " GPIO and SYSTEM" + mode))
                        << f.series << f.device << false << split << "" << true;
            }
        }
        for (const LintFamilies::Family &f : LintFamilies::GpioAndSystemFamilies()) {
            for (const bool split : {false, true}) {
                const QString mode = split ? " split" : "";
                QTest::newRow(qPrintable(f.device + " all off" + mode)) << f.series << f.device << false << split << ""
                                                                       << false;
                QTest::newRow(qPrintable(f.device + " GPIO and SYSTEM" + mode))
                    << f.series << f.device << false << split << "" << true;
            }
        }
        // The USB device page in use with a class: without the kernel main.c starts the USB
        // application, with it the first task does.
        QTest::newRow("VN48C536EVGT7 all off, USB CDC") << "VN48C536E" << "VN48C536EVGT7" << false << false << "CDC"
                                                        << false;
        QTest::newRow("VN48C536EVGT7 all on split, USB MSC") << "VN48C536E" << "VN48C536EVGT7" << true << true << "MSC"
                                                             << false;
        QTest::newRow("VN48V536EVET7 all on, USB WinUSB") << "VN48V536E" << "VN48V536EVET7" << true << false << "WINUSB"
                                                          << false;
        QTest::newRow("VN48V536EVET7 all off split, USB keyboard") << "VN48V536E" << "VN48V536EVET7" << false << true
                                                                    << "KEYBOARD" << false;
        QTest::newRow("VN48C570VET7 all on split, USB CDC") << "VN48C570" << "VN48C570VET7" << true << true << "CDC"
                                                            << false;
        // The one OTG core of the C574 and RX574 in the device role; all on, the host role instead.
        QTest::newRow("VN48C574RCT7 all on split, USB CDC") << "VN48C574" << "VN48C574RCT7" << true << true << "CDC"
                                                            << false;
        QTest::newRow("VN48RX574VET7 all off, USB MSC") << "VN48RX574" << "VN48RX574VET7" << false << false << "MSC"
                                                        << false;
        // The two full-speed ports of the C650/C652 beside the landed pages: page settings in place
        // of a class (a class both ports run has its second copy), FreeRTOS and lwIP on or off.
        const QString fs1 = "USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_", fs2 = " USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_";
        QTest::newRow("VN48C650VGT7 FS1 CDC, FS2 MSC") << "VN48C650" << "VN48C650VGT7" << false << false
                                                       << fs1 + "CDC" + fs2 + "MSC" << true;
        QTest::newRow("VN48C650VGT7 split, CDC on both ports, FreeRTOS")
            << "VN48C650" << "VN48C650VGT7" << false << true << fs1 + "CDC" + fs2 + "CDC FREERTOS" << true;
        QTest::newRow("VN48C650RCT7 FS2 custom HID, host MSC on FS1")
            << "VN48C650" << "VN48C650RCT7" << false << false
            << fs2.trimmed() + "CUSTOMHID USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC" << true;
        QTest::newRow("VN48C652VGT7 host MSC on FS2, FreeRTOS and lwIP")
            << "VN48C652" << "VN48C652VGT7" << false << false << "USB_HOST_FS2_Mode=VM_USB_HOST_FS2_MSC FREERTOS LWIP" << true;
        QTest::newRow("VN48C652VGT7 split, WinUSB on both ports, lwIP")
            << "VN48C652" << "VN48C652VGT7" << false << true << fs1 + "WINUSB" + fs2 + "WINUSB LWIP" << true;
        // The one OTG core of the C618/V618 and C620 in the device role, a class each.
        QTest::newRow("VN48C618VGT7 all on split, USB CDC") << "VN48C618" << "VN48C618VGT7" << true << true << "CDC"
                                                            << false;
        QTest::newRow("VN48V618RCT7 all on, USB mouse") << "VN48V618" << "VN48V618RCT7" << true << false << "MOUSE"
                                                        << false;
        QTest::newRow("VN48C620VCT7 all off split, USB MSC") << "VN48C620" << "VN48C620VCT7" << false << true << "MSC"
                                                             << false;
        QTest::newRow("VN48C620RCT7 all on, USB keyboard") << "VN48C620" << "VN48C620RCT7" << true << false
                                                           << "KEYBOARD" << false;
    }
    void everyFolderAllOffAndAllOn()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(bool, allOn);
        QFETCH(bool, split);
        QFETCH(QString, usbClass);
        QFETCH(bool, gpioAndSystem);
        const LintFamilies::Family *family = LintFamilies::OfDevice(series, device);
        QVERIFY(family);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        // Series whose devices list no FREERTOS page yet get the shipped one, so every template
        // folder's FreeRTOS files are generated.
        design.EnsureRtosPage();
        QVERIFY(design.MidPage("FREERTOS"));
        // Page settings in place of a class: the USB pages' settings, "FREERTOS" and "LWIP" on.
        const QStringList words = usbClass.contains('=') ? usbClass.split(' ') : QStringList();
        const bool rtosOn = words.contains("FREERTOS"), lwipOn = words.contains("LWIP");
        QStringList deviceSettings, hostSettings, deviceClasses;
        for (const QString &w : words) {
            if (w.startsWith("USB_DEVICE_")) {
                deviceSettings << w;
                deviceClasses << w.section('_', -1);
            } else if (w.startsWith("USB_HOST_")) {
                hostSettings << w;
            }
        }
        if (!words.isEmpty())
            usbClass.clear();
        if (rtosOn)
            design.MidPage("FREERTOS")->Enabled = true;
        const bool otg = !family->hostSettings.isEmpty() || !words.isEmpty();
        // A device class asked for takes the one-core series' only core, so the host stays off.
        const bool oneCore = family->hostSettings.value(0).startsWith("USB_HOST_FS1_");
        if (allOn) {
            design.AllOn();
            if (otg && !(oneCore && !usbClass.isEmpty()))
                QVERIFY(design.AddUsedMidPage("USB_HOST", family->hostSettings));
        }
        // Two outputs, one labelled, and the SYSTEM page on the SysTick time base.
        if (gpioAndSystem) {
            QVERIFY(design.Page("SYSTEM"));
            design.Page("SYSTEM")->Enabled = true;
            design.SetParam("SYSTEM", "Time_Base", "SysTick");
            design.SetParam("SYSTEM", "Delay_Mode", "Interrupt");
            design.AddPin("PA5", "GPIO_Output", "LED");
            design.AddPin("PB3", "GPIO_Output");
            for (const QString &instance : family->landedPages) {
                QVERIFY2(design.Page(instance), qPrintable(instance));
                design.Page(instance)->Enabled = true;
                if (instance.startsWith("USB_OTG"))
                    design.UsbClockOn();
            }
            for (const QString &setting : family->landedSettings) {
                const QString instance = setting.section('.', 0, 0);
                const QString name = setting.section('.', 1).section('=', 0, 0);
                bool described = false;
                for (const RefParameter &p : design.Page(instance)->Parameters)
                    described = described || p.Name == name;
                QVERIFY2(described, qPrintable(setting));
                design.SetParam(instance, name, setting.section('=', 1));
            }
        }
        // lwIP with the other pages: under the kernel, or polled in split mode.
        const bool lwipUnderRtos = rtosOn || (!split && !lwipOn);
        if (family->lwip || lwipOn)
            design.AddLwipPage((allOn || lwipOn) && design.Page("EMAC"), lwipUnderRtos);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The generated sources stand in <root>/project, where sys_arch.h may go to the pack's port.
        const QString outPath = root.path() + "/project";
        // The class headers the project writer copies from the firmware pack before the run.
        const QString usbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
        if (!usbClass.isEmpty()) {
            QVERIFY(design.UseUsbDevice(series, usbClass));
            // The OTG stack takes its delays from the SYSTEM files.
            if (otg && design.Page("SYSTEM"))
                design.Page("SYSTEM")->Enabled = true;
            const QString stem = usbClass == "CUSTOMHID" ? QString("custom_hid") : usbClass.toLower();
            QDir(outPath).mkpath("inc");
            for (const QString &header : QDir(usbd).entryList({stem + "_*.h"}))
                QVERIFY(QFile::copy(usbd + "/" + header, outPath + "/inc/" + header));
        }
        if (!deviceSettings.isEmpty())
            QVERIFY(design.AddUsedMidPage("USB_DEVICE", deviceSettings));
        if (!hostSettings.isEmpty())
            QVERIFY(design.AddUsedMidPage("USB_HOST", hostSettings));
        if (!words.isEmpty()) {
            // The class files as the project writer copies them, the second port's "_2" copies too.
            for (const QString &cls : deviceClasses) {
                const QString stem = cls == "NONE" ? QString() : cls == "CUSTOMHID" ? QString("custom_hid") : cls.toLower();
                if (stem.isEmpty())
                    continue;
                QDir(outPath).mkpath("inc");
                QDir(outPath).mkpath("src");
                for (const QString &header : QDir(usbd).entryList({stem + "_*.h"}))
                    QFile::copy(usbd + "/" + header, outPath + "/inc/" + header);
                for (const QString &source : QDir(usbd).entryList({stem + "_*.c"})) {
                    QFile::copy(usbd + "/" + source, outPath + "/src/" + source);
                    if (deviceClasses.count(cls) == 2)
                        QFile::copy(usbd + "/" + source, outPath + "/src/" + QString(source).replace(".c", "_2.c"));
                }
            }
        }
        const Run first = generate(design, outPath, split);
        QVERIFY(first.generator);
        QVERIFY2(first.ok, qPrintable(first.generator->Failure().file + ": " + first.generator->Failure().step));
        // What the last passes settled on their own are whole sections of instances without a page.
        for (const QString &note : first.generator->Diagnostics())
            QVERIFY2(note.endsWith(" function]"), qPrintable(note));

        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(outPath);
        QVERIFY(files.contains("src/main.c"));
        const QString prefix = GetFamilyName(design.kind).toLower();
        for (const QString &name : {prefix + "_fb_config.c", prefix + "_int.c"})
            QVERIFY2(files.contains("src/" + name), qPrintable(name));
        for (const QString &name : {prefix + "_fb_config.h", prefix + "_int.h", prefix + "_conf.h"})
            QVERIFY2(files.contains("inc/" + name), qPrintable(name));
        // Split: a group file pair for every group main.c includes, and no peripheral function left in
        // the configuration source.
        const QString main = QString::fromLatin1(files.value("src/main.c"));
        if (split && allOn) {
            QVERIFY(files.contains("src/fb_usart.c") && files.contains("inc/fb_usart.h"));
            const QString config = QString::fromLatin1(files.value("src/" + prefix + "_fb_config.c"));
            QVERIFY(!config.contains("void fb_usart1_init(void)"));
        }
        if (!split)
            QVERIFY(!main.contains("#include \"fb_usart.h\""));
        if (allOn && design.MidPage("USB_HOST")) {
            // Under the kernel the first task starts the USB application.
            QVERIFY(!main.contains("fb_usb_app_init();"));
            const QString app = QString::fromLatin1(files.value("src/usb_app.c"));
            QVERIFY(app.contains(oneCore ? "usbh_irq_handler(&otg_core_struct_fs1);" : "usbh_irq_handler(&otg_core_struct_fs);"));
            QCOMPARE(app.contains("usbh_irq_handler(&otg_core_struct_hs);"), family->hostSettings.size() > 1);
        }
        // The FREERTOS page is there in both runs: on, its files (every object kind, both
        // allocations, every hook); off, none of them and no section of it.
        const bool rtos = allOn || rtosOn;
        for (const QString &name : {"src/freertos_app.c", "inc/freertos_app.h", "inc/FreeRTOSConfig.h"})
            QVERIFY2(files.contains(name) == rtos, qPrintable(name));
        // lwIP on: its files, its port header moved to the pack's copy, no option header left in inc;
        // off: none of its files and no trace in main.c.
        const bool lwip = ((allOn && family->lwip) || lwipOn) && design.Page("EMAC");
        for (const QString &name : {"src/fb_lwip.c", "inc/fb_lwip.h", "inc/lwipopts.h", "src/ethernetif.c", "src/sys_arch.c"})
            QVERIFY2(files.contains(name) == lwip, qPrintable(name));
        QVERIFY(!files.contains("inc/sys_arch.h") && !files.contains("inc/opt.h") && !files.contains("inc/tftp_opts.h"));
        const QString port = root.path() + "/middlewares/3rd_party/lwip/port";
        QCOMPARE(QFileInfo::exists(port + "/arch/sys_arch.h"), lwip);
        QCOMPARE(main.contains("fb_lwip_init();"), lwip && !lwipUnderRtos);
        QStringList includes = {outPath + "/inc", usbd};
        if (otg)
            includes << kUsbStack;
        if (lwip)
            includes << port << LwipFixtures::LwipIncludeDir();
        QCOMPARE(main.contains("fb_freertos_init();"), rtos);
        if (gpioAndSystem) {
            QVERIFY(main.contains("fb_gpio_config();") && main.contains("fb_timebase_init();"));
            QVERIFY(files.contains("src/fb_system.c") && files.contains("inc/fb_system.h"));
        }
        // The USB application (a device class, or the OTG cores' host class): main.c or the first
        // task starts it.
        const bool usbApp = !usbClass.isEmpty() || (otg && allOn) || !deviceSettings.isEmpty() || !hostSettings.isEmpty();
        for (const QString &name : {"src/usb_app.c", "inc/usb_app.h", "inc/usb_conf.h"})
            QVERIFY2(files.contains(name) == usbApp, qPrintable(name));
        if (usbApp && !words.isEmpty())
            QCOMPARE(main.contains("fb_usb_app_init();"), !rtos);
        if (!usbClass.isEmpty()) {
            QCOMPARE(main.contains("fb_usb_app_init();"), !allOn);
            QCOMPARE(QString::fromLatin1(files.value("src/freertos_app.c")).contains("fb_usb_app_init();"), allOn);
        }
        const QString define = "#define " + family->clockGroup + "\n";
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const QString text = QString::fromLatin1(it.value());
            // The message names the first tag left.
            const int tag = text.indexOf(QRegularExpression("\\[/?#"));
            QVERIFY2(tag < 0, qPrintable(it.key() + ": " + text.mid(tag, 40)));
            QString source;
            if (it.key().endsWith(".c"))
                source = define + text;
            else if (it.key().endsWith(".h"))
                source = define + "#include \"" + QFileInfo(it.key()).fileName() + "\"\n";
            else
                continue;
            const auto compiled = FirmwareCompile::CompileC(source, {}, includes);
            QVERIFY2(compiled.ok, qPrintable(it.key() + "\n" + errorsOf(compiled.output)));
        }

        const Run second = generate(design, outPath, split);
        QVERIFY(second.ok);
        QVERIFY(QFileInfo::exists(port + "/arch/sys_arch.h") == lwip);
        const QMap<QString, QByteArray> again = Fixtures::FilesBelow(outPath);
        QCOMPARE(again.keys(), files.keys());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key() + " changed on the second run"));
    }
};

FORGE_TEST_CLASS(TestFamilyGeneratorLint)
#include "tst_FamilyGeneratorLint.moc"
