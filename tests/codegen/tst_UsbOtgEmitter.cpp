/*
 * Runs the USB code generator on temporary output folders filled with the shipped templates, then
 * searches the rewritten C texts for exact lines and compiles some of them. A test describes its
 * two parameter pages in a Pages value, emitter() turns that into a fresh generator through
 * page(), and an Output holds the folder the generator edits. Tests call either a whole-run entry,
 * which writes the configuration and application files, runs the class steps and then edits main.c
 * and the interrupt source, or a single pass on one file. A run uses up the section markers in the
 * templates, so a second run in the same folder needs Output::copyTemplates() before it. The
 * folder is the state the helpers share, and texts to be compared later are read into strings
 * before the next run.
 */
#include "../firmware/FirmwareCompile.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/GenerateCode_USB.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The macros are joined to the suffixes as adjacent string literals, so the build has to define
// them as quoted strings.
const QString kUsb = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usb");
const QString kUsbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
const QString kUsbh = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbh_class");
const QString kFs1Fixture = QStringLiteral(FORGE_SOURCE_DIR "/tests/data/clock/usb_fs1");
// Read straight from the shipped templates by the one-core configuration test; the other tests
// reach the interrupt source through Output::isr(), which derives the name from the chip's family.
const QString kIsr = QStringLiteral("vn48c512_516_int.c");

// Returns whatever ReadLatin1File left in the string. A test that has to know that a file exists
// asks QFile::exists, as hostHidWritesTheUserHooks does.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// Current and default value start out equal. An override in page() later changes the current value
// alone, so a generator that read the default would be caught: with
// "DEVICE_FS_Receive_FIFO_Size=100" the default stays 128.
RefParameter parameter(const QString &name, const QString &value)
{
    RefParameter p;
    p.Name = name;
    p.CurrentValue = value;
    p.DefaultValue = value;
    return p;
}

// A page's list: every core's mode NONE, the FIFO sizes of both cores, the pin and RTOS switches
// off; then "name=value" overrides (a new name is appended) and dropped names.
// The cores are FS and HS, or the full-speed ports FS1 and FS2 (ports set).
QList<RefParameter> page(bool host, const QStringList &overrides = {}, const QStringList &dropped = {}, bool ports = false)
{
    // Name and value pairs in page order; they become RefParameter entries once all the base rows
    // are known, and overrides and drops work on those.
    QList<QPair<QString, QString>> rows;
    const QString role = host ? "HOST" : "DEVICE";
    const QStringList cores = ports ? QStringList{"FS1", "FS2"} : QStringList{"FS", "HS"};
    for (const QString &core : cores) {
        // The two cores get different receive sizes, vendor numbers and texts, so a value written
        // to the wrong core can be told apart: 128 for the first core's receive FIFO, 256 for the
        // second's.
        const bool first = core == cores.first();
        // For a device page and core FS this gives USB_DEVICE_FS_Mode with the value
        // VM_USB_DEVICE_FS_NONE. A test switches a class on by overriding that value with one that
        // ends in the class name.
        rows.append({QString("USB_%1_%2_Mode").arg(role, core), QString("VM_USB_%1_%2_NONE").arg(role, core)});
        if (host) {
            rows.append({"HOST_" + core + "_Receive_FIFO_Size", first ? "128" : "256"});
            rows.append({"HOST_" + core + "_Transmit_FIFO_Size_NP", first ? "96" : "256"});
            rows.append({"HOST_" + core + "_Transmit_FIFO_Size_P", first ? "96" : "256"});
        } else {
            rows.append({"DEVICE_" + core + "_Receive_FIFO_Size", first ? "128" : "256"});
            // Endpoints IN0 to IN7 get 20 on both cores. The second core's template number for IN0
            // is 64, so a page value that leaks into an unused core shows up.
            for (int ep = 0; ep < 8; ++ep)
                rows.append({QString("DEVICE_%1_Transmit_FIFO_Size_IN%2").arg(core).arg(ep), "20"});
            rows.append({"DEVICE_" + core + "_VID", first ? "0x2E3C" : "0x2E3D"});
            rows.append({"DEVICE_" + core + "_Manufacturer", "Forge " + core});
            // Each class gets a PID and three texts per core. The core name leads the text, as in
            // "FS CDC Product" for DEVICE_FS_Product_CDC, so a descriptor string can be traced
            // back to its core.
            for (const QString &cls : {"CDC", "CUSTOMHID", "KEYBOARD", "MOUSE", "MSC", "PRINTER", "WINUSB"}) {
                rows.append({QString("DEVICE_%1_PID_%2").arg(core, cls), "0x5740"});
                for (const QString &what : {"Product", "Configuration", "Interface"})
                    rows.append({QString("DEVICE_%1_%2_%3").arg(core, what, cls), QString("%1 %2 %3").arg(core, cls, what)});
            }
        }
    }
    // The pin switches name the high-speed core HS1 while the mode and FIFO parameters name it HS.
    // For the full-speed ports both use FS2.
    const QString second = ports ? "FS2" : "HS1";
    // The plain names are wrapped in QString because a braced list in a range-for needs one
    // element type, and the joined names are already QString.
    for (const QString &name : {QString("USB_FS1_VBUS"), "USB_" + second + "_VBUS", QString("USB_FS1_SOF"),
                                "USB_" + second + "_SOF", QString("FREERTOS_MID_ENABLE")})
        rows.append({name, "FALSE"});
    QList<RefParameter> list;
    for (const auto &row : rows)
        list.append(parameter(row.first, row.second));
    for (const QString &o : overrides) {
        // The split is at the first '=', and the rest is taken as it stands.
        // "DEVICE_FS_Transmit_FIFO_Size_IN1=" therefore sets an empty value, and blanks or a line
        // break after the '=' reach the generator untouched, which several rows below depend on.
        const QString name = o.section('=', 0, 0), value = o.section('=', 1);
        bool found = false;
        for (RefParameter &p : list) {
            if (p.Name == name) {
                p.CurrentValue = value;
                found = true;
            }
        }
        // An appended parameter takes the value as its default too, unlike one that was
        // overridden.
        if (!found)
            list.append(parameter(name, value));
    }
    // Dropping comes after the overrides, so a name given in both ends up absent. Walking from the
    // end keeps the remaining indexes valid while entries are removed.
    for (int i = list.size() - 1; i >= 0; --i)
        if (dropped.contains(list.at(i).Name))
            list.removeAt(i);
    return list;
}

// A template header with every section kept: both time bases declare their delays.
QString settled(QString text)
{
    // The callback ignores the name it is given, so a section added to a header template later is
    // kept as well. The markers have to go because these headers are handed to the C compiler.
    SettleLeftoverSections(text, [](const QString &) {
        LeftoverChoice keep;
        keep.keep = true;
        return keep;
    });
    return text;
}

// An output folder as the generator leaves it before the USB run: the copied application templates,
// main.c and the interrupt source, and the headers usb_app.c includes.
struct Output {
    // The folder and all that is in it are deleted with the Output, so tests do not see each
    // other's files. The member also makes Output impossible to copy.
    QTemporaryDir dir;
    // Selects the template set and the family part of the file names. A test that passes another
    // kind here passes the same one to emitter(), or the generator would look for another family's
    // files.
    int kind;
    QString inc() const { return dir.path() + "/inc"; }
    QString src() const { return dir.path() + "/src"; }
    // The kind is set in the initializer list because copyTemplates() and the header names below
    // already use it.
    explicit Output(int chipKind = CHIP_C512) : kind(chipKind)
    {
        QDir(dir.path()).mkpath("inc");
        QDir(dir.path()).mkpath("src");
        copyTemplates();
        // These two headers are written once, here. copyTemplates() leaves them alone, so they
        // stay the same through repeated runs in one folder.
        for (const QString &file : {QString("fb_system.h"), GetFamilyName(kind).toLower() + "_fb_config.h"})
            WriteLatin1File(inc() + "/" + file, settled(ShippedTemplates::Read(kind, file)));
    }
    // What every generation run writes again before the USB run: the application templates with
    // the user code of the files there carried over, main.c and the interrupt source.
    void copyTemplates()
    {
        // The last argument asks for the user code of an existing file to be carried into the new
        // text. On the first call there is no file yet and the plain template is written.
        for (const QString &file : {"usb_conf.h", "usb_app.h"})
            WriteGeneratedFile(inc() + "/" + file, ShippedTemplates::Read(kind, file), true);
        WriteGeneratedFile(src() + "/usb_app.c", ShippedTemplates::Read(kind, "usb_app.c"), true);
        // These two are plain overwrites: the markers an earlier run used up are back, and nothing
        // of the old text is carried over.
        WriteLatin1File(src() + "/main.c", ShippedTemplates::Read(kind, "main.c"));
        WriteLatin1File(src() + "/" + isr(), ShippedTemplates::Read(kind, isr()));
    }
    QString isr() const { return GetFamilyName(kind).toLower() + "_int.c"; }
    QString conf() const { return readFile(inc() + "/usb_conf.h"); }
    QString appH() const { return readFile(inc() + "/usb_app.h"); }
    QString appC() const { return readFile(src() + "/usb_app.c"); }
    QString main() const { return readFile(src() + "/main.c"); }
    QString interrupts() const { return readFile(src() + "/" + isr()); }
    // The host class headers the project writer copies from the pack, as far as usb_app.c uses them.
    void hostClassHeaders()
    {
        // With cls "hid" the first placeholder becomes HID and the second hid, giving a guard
        // USBH_HID_H and a declaration of uhost_hid_class_handler. That one declaration is enough
        // to compile usb_app.c; the class sources are not built by the tests that use these
        // stand-alone headers.
        for (const QString &cls : {"hid", "cdc"})
            WriteLatin1File(inc() + "/usbh_" + cls + "_class.h",
                            QString("#ifndef USBH_%1_H\n#define USBH_%1_H\n#include \"usbh_core.h\"\n"
                                    "extern usbh_class_handler_type uhost_%2_class_handler;\n#endif\n")
                                .arg(cls.toUpper(), cls));
    }
    // The class files the project writer copies from the pack: a class's sources and headers, and
    // the second-core copies of its sources when both cores run it.
    void classFiles(const QString &folder, const QStringList &stems, bool second)
    {
        // The header is copied once even with a second core, since both instances share it. The
        // "_2" source starts with the same text as the first, cdc_class.c becoming cdc_class_2.c,
        // and the generator's class step has to turn it into a separate instance.
        for (const QString &stem : stems) {
            // QFile::copy refuses to overwrite, so an existing file is removed first. Without this
            // a repeated call would leave the earlier, already edited file in place.
            QFile::remove(inc() + "/" + stem + ".h");
            QFile::copy(folder + "/" + stem + ".h", inc() + "/" + stem + ".h");
            for (const QString &name : second ? QStringList{stem, stem + "_2"} : QStringList{stem}) {
                QFile::remove(src() + "/" + name + ".c");
                QFile::copy(folder + "/" + stem + ".c", src() + "/" + name + ".c");
            }
        }
    }
    // Takes text rather than a path, so callers read the file first. The output folder leads the
    // folder list, ahead of the pack folders that hold class headers of the same names, because
    // the class step edits the copies in the output folder.
    FirmwareCompile::Result compile(const QString &text) const
    {
        return FirmwareCompile::CompileC(text, {}, {inc(), kUsb, kUsbd, kUsbh});
    }
    // Leaves out the host class folder. An application that includes a host class header therefore
    // compiles here only after hostClassHeaders() or classFiles() has put that header into the
    // output folder.
    FirmwareCompile::Result compileApp() const
    {
        return FirmwareCompile::CompileC(appC(), {}, {inc(), kUsb, kUsbd});
    }
};

// Tests fill this by position in the order device used, device overrides, host used, host
// overrides, so a new field belongs after these four. The used flags are separate from the
// overrides: a page can name a class and still be unused, and several tests check that case.
struct Pages {
    bool deviceUsed = false;
    QStringList device;
    bool hostUsed = false;
    QStringList host;
    // Names taken off the page after the overrides, to stand for a page that lacks a parameter.
    QStringList droppedDevice;
    QStringList droppedHost;
    bool ports = false;   // the full-speed ports FS1 and FS2
};

// A ports page goes with a chip kind of the two-port family; the tests pass CHIP_C650 to both
// Output and emitter() for it.
Pages ports(bool deviceUsed, const QStringList &device, bool hostUsed = false, const QStringList &host = {})
{
    Pages p{deviceUsed, device, hostUsed, host};
    p.ports = true;
    return p;
}

} // namespace

// The macro specializes a template at global scope, which is why the unnamed namespace is closed
// before it and opened again after. The data-driven tests use Pages as a column type.
Q_DECLARE_METATYPE(Pages)

namespace {

// Builds a new generator per run, so what Problem() and DroppedUserCodeRegions() report belongs to
// that run alone.
std::unique_ptr<GenerateCode_USB> emitter(const Pages &p, int kind = CHIP_C512)
{
    auto usb = std::make_unique<GenerateCode_USB>(kind, "USB");
    usb->SetDeviceUsed(p.deviceUsed);
    // Both lists are handed over whether or not their role is used. Tests can then put values on
    // an unused page and check which of them are ignored.
    usb->SetDeviceParamList(page(false, p.device, p.droppedDevice, p.ports));
    usb->SetHostUsed(p.hostUsed);
    usb->SetHostParamList(page(true, p.host, p.droppedHost, p.ports));
    usb->SetKeepUserCode(true);
    // Without ports the generator keeps its initial core choice, which the FS and HS tests run on.
    // The parameter names built by page() and this choice have to agree, so both follow the same
    // flag.
    if (p.ports)
        usb->SetOtgCores(GenerateCode_USB::OtgCores::Fs1Fs2);
    return usb;
}

// A negative width pads the name on the right to 32 characters: USBD_RX_SIZE has 12, so 20 blanks
// follow it, then the separating blank and the value. The line end is part of the result, so a
// search for the value 20 does not match 200.
QString define(const QString &name, const QString &value)
{
    return QString("#define %1 %2\n").arg(name, -32).arg(value);
}

// Looks for the opening and the closing form of a section marker. Either one left in a C file
// means that a pass neither kept nor removed that section properly.
bool hasTag(const QString &text)
{
    return text.contains("[#") || text.contains("[/#");
}

} // namespace

// The USB run of the OTG cores: usb_conf.h, usb_app.h/.c, main.c and the interrupt source of the
// two-core chips (FS and HS), and the one-core (FS1) writers on fixture texts.
class TestUsbOtgEmitter : public QObject
{
    Q_OBJECT

private slots:
    // The device page names a CDC mode but its used flag is off, so the flag has to win. The run
    // reports success, leaves the three application files byte for byte as they were, markers
    // included, and still settles main.c and the interrupt source without any USB call.
    void neitherRoleUsedChangesOnlyMainAndInterrupts()
    {
        Output out;
        const QString conf = out.conf(), appH = out.appH(), appC = out.appC();
        QVERIFY(emitter({false, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC"}, false, {}})->EmitOtgFsHsFiles(out.inc(), out.src()));
        QCOMPARE(out.conf(), conf);
        QCOMPARE(out.appH(), appH);
        QCOMPARE(out.appC(), appC);
        QVERIFY(!out.main().contains("usb_app"));
        const QString isr = out.interrupts();
        QVERIFY(!isr.contains("usb_app.h") && !isr.contains("fb_otgfs1_irq_handler") && !isr.contains("fb_otghs_irq_handler"));
    }

    // A host mass-storage class has no class step: the whole run goes through, and its files
    // compile.
    void hostMscOnFsRunsThrough()
    {
        Output out;
        // The size 160 differs from the 128 that page() and the template hold, so finding it in
        // the define proves that the override was used.
        auto usb = emitter({false, {}, true, {"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC", "HOST_FS_Receive_FIFO_Size=160"}});
        QVERIFY2(usb->EmitOtgFsHsFiles(out.inc(), out.src()), qPrintable(usb->Problem()));
        const QString conf = out.conf();
        QVERIFY(conf.contains("/* #define USE_OTG_DEVICE_MODE */") && conf.contains("\n#define USE_OTG_HOST_MODE\n"));
        QVERIFY(conf.contains(define("USBH_RX_FIFO_SIZE", "160")));
        QVERIFY(conf.contains("/*  #define USB_SOF_OUTPUT_ENABLE  */") && conf.contains("\n#define USB_VBUS_IGNORE\n"));
        // The high-speed define stays although FS is the one core in use.
        QVERIFY(conf.contains("\n#define USB_OTG_HS\n"));
        const QString app = out.appC();
        QVERIFY(!hasTag(app));
        QVERIFY(app.contains("static otg_core_type otg_core_struct_fs;") && !app.contains("otg_core_struct_hs"));
        QVERIFY(app.contains("void fb_otgfs1_irq_handler(void)") && app.contains("usbh_irq_handler(&otg_core_struct_fs);"));
        // Host mass storage brings the core structure and its interrupt handler, but no init call,
        // since there is no class handler to register.
        QVERIFY(!app.contains("usbd_irq_handler") && !app.contains("usbd_init") && !app.contains("usbh_init"));
        QVERIFY(!app.contains("usbd_app_buffer") && !app.contains("length"));
        QVERIFY(out.appH().contains("void fb_otgfs1_irq_handler(void);") && !out.appH().contains("fb_otghs_irq_handler"));
        QVERIFY(out.main().contains("  fb_usb_app_init();\n") && out.main().contains("fb_usb_app_task();"));
        const QString isr = out.interrupts();
        QVERIFY(isr.contains("#include \"usb_app.h\"\n") && isr.contains("  fb_otgfs1_irq_handler();\n"));
        QVERIFY(!isr.contains("fb_otghs_irq_handler"));
        const auto compiled = out.compileApp();
        // The generated source is joined to the compiler output so that a failure can be
        // understood after the temporary folder is gone.
        QVERIFY2(compiled.ok, qPrintable(compiled.output + app));
    }

    // Covers the application pass alone. The "_2" names it writes are declared by the later class
    // step, so the text is not compiled here; cdcOnBothCoresRunsThrough does that.
    void cdcOnBothCoresUsesTheSecondHandlers()
    {
        Output out;
        auto usb = emitter({true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC", "USB_DEVICE_HS_Mode=VM_USB_DEVICE_HS_CDC"}});
        QVERIFY(usb->UpdateUsbAppC(out.src()));
        const QString app = out.appC();
        QVERIFY(!hasTag(app));
        QVERIFY(app.contains("usbd_init(&otg_core_struct_fs, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &cdc_class_handler, "
                             "&cdc_desc_handler);"));
        // The second core takes the "_2" handlers because the first core runs the same class. With
        // different classes both cores use the plain names.
        QVERIFY(app.contains("usbd_init(&otg_core_struct_hs, USB_HIGH_SPEED_CORE_ID, USB_OTG2_ID, &cdc_class_handler_2, "
                             "&cdc_desc_handler_2);"));
        QVERIFY(app.contains("usb_vcp_get_rxdata_2(&otg_core_struct_hs.dev") && app.contains("usb_vcp_send_data_2(&otg_core_struct_hs.dev"));
        // The suffix has to follow the core throughout: the FS structure must not be passed to a
        // "_2" function.
        QVERIFY(app.contains("usb_vcp_get_rxdata(&otg_core_struct_fs.dev") && !app.contains("usb_vcp_send_data_2(&otg_core_struct_fs"));
        QVERIFY(app.contains("static uint8_t send_zero_packet_fs = 0;") && app.contains("static uint8_t send_zero_packet_hs = 0;"));
        QVERIFY(app.contains("uint32_t usbd_app_buffer_fs[128];") && app.contains("uint32_t usbd_app_buffer_hs[128];"));
        // Both cores ask for the CDC header, and it has to be included once.
        QCOMPARE(app.count("#include \"cdc_class.h\""), 1);
    }

    // The entry runs the class step before main.c and the interrupt source: a "_2" copy missing
    // when both cores run the class stops the run naming it; main.c and the interrupt source stay
    // as they were, the application files already written stay.
    void missingSecondCopyStopsBeforeMain()
    {
        Output out;
        out.classFiles(kUsbd, {"cdc_class", "cdc_desc"}, true);
        // Just this one copy is removed. The headers, the first instance and cdc_desc_2.c stay, so
        // the message must name exactly this file.
        QFile::remove(out.src() + "/cdc_class_2.c");
        const QString main = out.main(), isr = out.interrupts();
        auto usb = emitter({true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC", "USB_DEVICE_HS_Mode=VM_USB_DEVICE_HS_CDC"}});
        QVERIFY(!usb->EmitOtgFsHsFiles(out.inc(), out.src()));
        QVERIFY2(usb->Problem().contains("cdc_class_2.c"), qPrintable(usb->Problem()));
        // The application source is already complete at the point of failure, so a failed run does
        // not roll back the files written before it.
        QVERIFY(!hasTag(out.appC()) && out.appC().contains("&cdc_class_handler_2"));
        QCOMPARE(out.main(), main);
        QCOMPARE(out.interrupts(), isr);
    }

    void cdcOnFsAlone()
    {
        Output out;
        auto usb = emitter({true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC"}});
        // The passes are called here in the reverse of the order in mscOnFsWithHostHidOnHs, so
        // none of them may depend on another having run first.
        QVERIFY(usb->UpdateUsbAppC(out.src()) && usb->UpdateUsbAppH(out.inc()) && usb->UpdateUsbConfH(out.inc()));
        const QString app = out.appC();
        QVERIFY(app.contains("  uint32_t length = 0;\n"));
        // The blank line at the end belongs to the check: taking out the HS flag line must leave
        // the block closed up with its spacing intact.
        QVERIFY(app.contains("  uint32_t timeout = 0;\n  static uint8_t send_zero_packet_fs = 0;\n\n"));
        // With one CDC core no second-instance name may appear, and "_2" anywhere in the file
        // would be one.
        QVERIFY(!app.contains("send_zero_packet_hs") && !app.contains("usbd_app_buffer_hs") && !app.contains("_2"));
        QVERIFY(app.contains("uint32_t usbd_app_buffer_fs[128];"));
        QVERIFY(!app.contains("otg_core_struct_hs") && !app.contains("fb_otghs_irq_handler"));
        const int handler = app.indexOf("void fb_otgfs1_irq_handler(void)\n{\n");
        // The call has to come after the handler's opening brace. A handler that is not found
        // gives -1 and fails the first test, and a call that is not found gives -1 and fails the
        // second.
        QVERIFY(handler > 0 && app.indexOf("  usbd_irq_handler(&otg_core_struct_fs);\n") > handler);
        QVERIFY(!app.contains("usbh_"));
        QVERIFY(out.conf().contains("/*  #define USBD_SUPPORT_WINUSB    1  */") && out.conf().contains("/* #define USE_OTG_HOST_MODE */"));
        const auto compiled = out.compileApp();
        QVERIFY2(compiled.ok, qPrintable(compiled.output + app));
    }

    // The two cores play different roles, so each interrupt handler has to call its own stack: the
    // device stack for FS, the host stack for HS. The crossed pairs are checked to be absent as
    // well.
    void mscOnFsWithHostHidOnHs()
    {
        Output out;
        out.hostClassHeaders();
        auto usb = emitter({true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_MSC"}, true, {"USB_HOST_HS_Mode=VM_USB_HOST_HS_HID"}});
        QVERIFY(usb->UpdateUsbConfH(out.inc()) && usb->UpdateUsbAppH(out.inc()) && usb->UpdateUsbAppC(out.src()));
        const QString app = out.appC();
        QVERIFY(!hasTag(app));
        QVERIFY(app.contains("static otg_core_type otg_core_struct_fs;") && app.contains("static otg_core_type otg_core_struct_hs;"));
        QVERIFY(app.contains("void fb_otgfs1_irq_handler(void)") && app.contains("usbd_irq_handler(&otg_core_struct_fs);"));
        QVERIFY(!app.contains("usbh_irq_handler(&otg_core_struct_fs);") && !app.contains("usbd_irq_handler(&otg_core_struct_hs);"));
        QVERIFY(app.contains("void fb_otghs_irq_handler(void)") && app.contains("usbh_irq_handler(&otg_core_struct_hs);"));
        // The application buffer goes with classes that move data in the task, such as CDC. Mass
        // storage does its work in msc_diskio.c and needs none.
        QVERIFY(!app.contains("usbd_app_buffer"));
        QVERIFY(app.contains("msc_diskio.c") && app.contains("usbh_loop_handler(&otg_core_struct_hs.host);"));
        QVERIFY(app.contains("&msc_class_handler, &msc_desc_handler") && app.contains("&uhost_hid_class_handler, &usbh_user_handle"));
        const QString conf = out.conf();
        QVERIFY(conf.contains("\n#define USE_OTG_DEVICE_MODE\n") && conf.contains("\n#define USE_OTG_HOST_MODE\n"));
        QVERIFY(out.appH().contains("fb_otgfs1_irq_handler") && out.appH().contains("fb_otghs_irq_handler"));
        // The full run writes this header in its class step. The three passes called here do not,
        // so the test supplies it before compiling.
        WriteLatin1File(out.inc() + "/usbh_user.h", ShippedTemplates::Read(out.kind, "usbh_user.h"));
        const auto compiled = out.compileApp();
        QVERIFY2(compiled.ok, qPrintable(compiled.output + app));
    }

    // The device list keeps FREERTOS_MID_ENABLE at FALSE and the host page is not even used, yet
    // TRUE in the host list is enough to take the USB calls out of main.c. The switch therefore
    // counts from either list.
    void rtosInTheHostListTakesTheMainBlocksOut()
    {
        Output out;
        QVERIFY(emitter({true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_MSC"}, false, {"FREERTOS_MID_ENABLE=TRUE"}})
                    ->UpdateMainC(out.src()));
        QVERIFY(!out.main().contains("usb_app"));
        QVERIFY(!hasTag(ShippedTemplates::Section(out.main(), "usb_app_init")));
    }

    void fifoSizes_data()
    {
        QTest::addColumn<Pages>("pages");
        QTest::addColumn<QStringList>("expected");
        // An empty value and one of blanks both leave the template's 20 in place. HS has no class,
        // so its 300 is ignored and 256 stays; its endpoint 0 shows the same more sharply, as the
        // page says 20 while the template's 64 has to survive.
        QTest::newRow("empty keeps the template's number, HS unused keeps its own")
            << Pages{true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC", "DEVICE_FS_Receive_FIFO_Size=100",
                            "DEVICE_FS_Transmit_FIFO_Size_IN1=", "DEVICE_FS_Transmit_FIFO_Size_IN2=  ",
                            "DEVICE_HS_Receive_FIFO_Size=300"}}
            << QStringList{define("USBD_RX_SIZE", "100"), define("USBD_EP1_TX_SIZE", "20"), define("USBD_EP2_TX_SIZE", "20"),
                           define("USBD_EP0_TX_SIZE", "20"), define("USBD2_RX_SIZE", "256"), define("USBD2_EP0_TX_SIZE", "64")};
        // Hexadecimal text goes in unchanged, as 0x40. FS is unused in both roles, so the host
        // size of 1 is dropped and USBH_RX_FIFO_SIZE keeps its 128, while the HS values land in
        // the defines numbered 2.
        QTest::newRow("HS device and HS host")
            << Pages{true, {"USB_DEVICE_HS_Mode=VM_USB_DEVICE_HS_KEYBOARD", "DEVICE_HS_Transmit_FIFO_Size_IN1=0x40"}, true,
                     {"USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC", "HOST_HS_Transmit_FIFO_Size_P=128", "HOST_FS_Receive_FIFO_Size=1"}}
            << QStringList{define("USBD2_EP1_TX_SIZE", "0x40"), define("USBD_RX_SIZE", "128"), define("USBH2_P_TX_FIFO_SIZE", "128"),
                           define("USBH_RX_FIFO_SIZE", "128"), "\n#define USB_OTG_HS\n"};
    }
    void fifoSizes()
    {
        QFETCH(Pages, pages);
        QFETCH(QStringList, expected);
        Output out;
        auto usb = emitter(pages);
        QVERIFY2(usb->UpdateUsbConfH(out.inc()), qPrintable(usb->Problem()));
        const QString conf = out.conf();
        for (const QString &line : expected)
            QVERIFY2(conf.contains(line), qPrintable(line));
    }

    // A FIFO size or a mode a used role needs, missing from the page, would read "ErrorValue": the
    // run stops naming it and leaves the file as it was.
    void missingParametersStopTheRun_data()
    {
        QTest::addColumn<Pages>("pages");
        QTest::addColumn<QString>("named");
        Pages fifo{true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_MSC"}};
        fifo.droppedDevice = QStringList{"DEVICE_FS_Transmit_FIFO_Size_IN3"};
        QTest::newRow("device fifo") << fifo << "DEVICE_FS_Transmit_FIFO_Size_IN3";
        Pages hostFifo{false, {}, true, {"USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC"}};
        hostFifo.droppedHost = QStringList{"HOST_HS_Transmit_FIFO_Size_NP"};
        QTest::newRow("host fifo") << hostFifo << "HOST_HS_Transmit_FIFO_Size_NP";
        // FS has a class and HS would be NONE, but the HS mode still has to be on the page.
        // Without it the generator could not tell whether that core is in use.
        Pages mode{true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_MSC"}};
        mode.droppedDevice = QStringList{"USB_DEVICE_HS_Mode"};
        QTest::newRow("device mode") << mode << "USB_DEVICE_HS_Mode";
        Pages hostMode{false, {}, true, {"USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC"}};
        hostMode.droppedHost = QStringList{"USB_HOST_FS_Mode"};
        QTest::newRow("host mode") << hostMode << "USB_HOST_FS_Mode";
        Pages fs2Fifo = ports(true, {"USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_CDC"});
        fs2Fifo.droppedDevice = QStringList{"DEVICE_FS2_Transmit_FIFO_Size_IN3"};
        QTest::newRow("FS2 device fifo") << fs2Fifo << "DEVICE_FS2_Transmit_FIFO_Size_IN3";
        Pages fs2Mode = ports(false, {}, true, {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"});
        fs2Mode.droppedHost = QStringList{"USB_HOST_FS2_Mode"};
        QTest::newRow("FS2 host mode") << fs2Mode << "USB_HOST_FS2_Mode";
        // Read as "ErrorValue" the port would count as used with no class: its handler would call
        // the stack's interrupt handler with no class include to declare it.
        Pages noModes = ports(true, {});
        // With both modes gone the first port's is the one reported.
        noModes.droppedDevice = QStringList{"USB_DEVICE_FS1_Mode", "USB_DEVICE_FS2_Mode"};
        QTest::newRow("device page without either mode") << noModes << "USB_DEVICE_FS1_Mode";
        Pages hostNoMode = ports(false, {}, true, {});
        hostNoMode.droppedHost = QStringList{"USB_HOST_FS1_Mode"};
        QTest::newRow("host page without the FS1 mode, FS2 none") << hostNoMode << "USB_HOST_FS1_Mode";
        // The device sizes of both ports come before the host sizes: the first missing is FS2's.
        Pages deviceFirst = ports(true, {"USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_CDC"}, true,
                                  {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"});
        deviceFirst.droppedDevice = QStringList{"DEVICE_FS2_Receive_FIFO_Size"};
        deviceFirst.droppedHost = QStringList{"HOST_FS1_Receive_FIFO_Size"};
        QTest::newRow("FS2 device size before FS1 host size") << deviceFirst << "DEVICE_FS2_Receive_FIFO_Size";
        // The order by role outranks the order by core here too: the device size of the second
        // core is reported before the host size of the first.
        Pages hsDeviceFirst{true, {"USB_DEVICE_HS_Mode=VM_USB_DEVICE_HS_CDC"}, true, {"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC"}};
        hsDeviceFirst.droppedDevice = QStringList{"DEVICE_HS_Receive_FIFO_Size"};
        hsDeviceFirst.droppedHost = QStringList{"HOST_FS_Receive_FIFO_Size"};
        QTest::newRow("HS device size before FS host size") << hsDeviceFirst << "DEVICE_HS_Receive_FIFO_Size";
        // Values no define can take stop the run the same way, naming the parameter.
        QTest::newRow("a size with a line break")
            << ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC", "DEVICE_FS1_Receive_FIFO_Size=96\n"})
            << "DEVICE_FS1_Receive_FIFO_Size";
        // The semicolon would become part of the macro and end up inside the expressions that use
        // it.
        QTest::newRow("a size that is no number")
            << ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC", "DEVICE_FS1_Transmit_FIFO_Size_IN1=20;"})
            << "DEVICE_FS1_Transmit_FIFO_Size_IN1";
    }
    void missingParametersStopTheRun()
    {
        QFETCH(Pages, pages);
        QFETCH(QString, named);
        // The two chip layouts have separate whole-run entries, so the flag of the row picks both
        // the template set and the function called below.
        const int kind = pages.ports ? CHIP_C650 : CHIP_C512;
        Output out(kind);
        const QString conf = out.conf();
        auto usb = emitter(pages, kind);
        QVERIFY(pages.ports ? !usb->EmitFs1Fs2Function(out.inc(), out.src()) : !usb->EmitOtgFsHsFiles(out.inc(), out.src()));
        QVERIFY2(usb->Problem().contains(named), qPrintable(usb->Problem()));
        // The file has to be unchanged to the byte, so the parameters are checked before anything
        // is written.
        QCOMPARE(out.conf(), conf);
        QVERIFY(!out.conf().contains("ErrorValue"));
    }

    // Code written in the HS handler's region stays while HS is in use; when HS goes, it is named
    // and kept in the side file rather than lost without a word.
    void hsHandlerUserCode()
    {
        Output out;
        const Pages hs{false, {}, true, {"USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC"}};
        QVERIFY(emitter(hs)->EmitOtgFsHsFiles(out.inc(), out.src()));
        QString app = out.appC();
        // The text between "begin " and the end of this comment is the region's name. It returns
        // below as "otghs_irq_handler 0" in the list of dropped regions.
        const QString marker = "  /* add user code begin otghs_irq_handler 0 */\n";
        QVERIFY(app.contains(marker));
        // Plays the part of a user who edits the generated file by hand between two runs.
        app.replace(marker, marker + "  hs_events++;\n");
        WriteLatin1File(out.src() + "/usb_app.c", app);

        // Brings the section markers back and carries the inserted line into the fresh template.
        // The run after it then has to keep the HS section with that line inside.
        out.copyTemplates();
        auto again = emitter(hs);
        QVERIFY(again->EmitOtgFsHsFiles(out.inc(), out.src()));
        QVERIFY(out.appC().contains(marker + "  hs_events++;\n"));
        QVERIFY(again->DroppedUserCodeRegions().isEmpty());
        const QString kept = out.appC();

        out.copyTemplates();
        // Moves the host from HS to FS, so the HS handler goes together with the region that holds
        // the user's line.
        auto fsOnly = emitter({false, {}, true, {"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC"}});
        QVERIFY(fsOnly->EmitOtgFsHsFiles(out.inc(), out.src()));
        QVERIFY(!out.appC().contains("hs_events"));
        const QList<DroppedUserCode> dropped = fsOnly->DroppedUserCodeRegions();
        // Exactly one region may be listed. Empty regions removed along with the HS handler do not
        // count as lost code.
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped.first().file, QString("usb_app.c"));
        QCOMPARE(dropped.first().name, QString("otghs_irq_handler 0"));
        // The side file's path is derived from the path of the generated file, so the lost code
        // can be found next to its source.
        QVERIFY(readFile(UserCodeSideFilePath(out.src() + "/usb_app.c")).contains("hs_events++;"));
        Q_UNUSED(kept)
    }

    void secondRunGivesTheSameBytes()
    {
        Output out;
        // A used device page with mode NONE goes along with a mass-storage host on each core. The
        // HS VBUS pin is on, which is why the define that ignores VBUS has to end up commented
        // out.
        const Pages pages{true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_NONE"}, true,
                          {"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC", "USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC", "USB_HS1_VBUS=TRUE"}};
        QVERIFY(emitter(pages)->EmitOtgFsHsFiles(out.inc(), out.src()));
        const QStringList first{out.conf(), out.appH(), out.appC(), out.main(), out.interrupts()};
        QVERIFY(first.at(0).contains("/*  #define USB_VBUS_IGNORE  */"));
        out.copyTemplates();
        QVERIFY(emitter(pages)->EmitOtgFsHsFiles(out.inc(), out.src()));
        // The extra parentheses keep the commas of the braced list from being read as separators
        // between macro arguments.
        QCOMPARE((QStringList{out.conf(), out.appH(), out.appC(), out.main(), out.interrupts()}), first);
    }

    // This family's usb_conf.h has no high-speed define, and the run must not insist on one. With
    // HS as the one core in use, the FS handler call has to disappear from the interrupt source.
    void theOtherFamilyFolder()
    {
        Output out(CHIP_C697);
        QVERIFY(!out.conf().contains("USB_OTG_HS"));
        auto usb = emitter({false, {}, true, {"USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC"}}, CHIP_C697);
        QVERIFY2(usb->EmitOtgFsHsFiles(out.inc(), out.src()), qPrintable(usb->Problem()));
        QVERIFY(out.interrupts().contains("  fb_otghs_irq_handler();\n") && !out.interrupts().contains("fb_otgfs1_irq_handler"));
        const auto compiled = out.compileApp();
        QVERIFY2(compiled.ok, qPrintable(compiled.output + out.appC()));
    }

    // The whole run with the class steps: CDC on both cores gives the second core its own instance,
    // and the files compile; a second run writes the same bytes.
    void cdcOnBothCoresRunsThrough()
    {
        Output out;
        const Pages pages{true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC", "USB_DEVICE_HS_Mode=VM_USB_DEVICE_HS_CDC"}};
        QList<QStringList> runs;
        for (int run = 0; run < 2; ++run) {
            out.copyTemplates();
            // The class files are copied for the first run alone. The second run meets files the
            // class step has already edited and must leave them as they are, so this checks that
            // the edits can be repeated without piling up.
            if (run == 0)
                out.classFiles(kUsbd, {"cdc_class", "cdc_desc"}, true);
            auto usb = emitter(pages);
            // A path that starts with ':' lies in Qt's resource system, so the templates are read
            // from inside the test program and not from disk.
            usb->SetTemplateRoot(":/srcode");
            QVERIFY2(usb->EmitOtgFsHsFiles(out.inc(), out.src()), qPrintable(usb->Problem()));
            QStringList texts{out.conf(), out.appH(), out.appC(), out.main(), out.interrupts()};
            for (const QString &file : {"inc/cdc_class.h", "inc/cdc_desc.h", "src/cdc_class_2.c", "src/cdc_desc_2.c"})
                texts << readFile(out.dir.path() + "/" + file);
            runs << texts;
        }
        QCOMPARE(runs.at(1), runs.at(0));
        const QString app = out.appC();
        QVERIFY(app.contains("&cdc_class_handler_2, &cdc_desc_handler_2"));
        // The first instance is compiled along with the second, since splitting off the "_2" names
        // must not damage the source that keeps the plain ones.
        for (const QString &file : {out.src() + "/usb_app.c", out.src() + "/cdc_class_2.c", out.src() + "/cdc_desc_2.c",
                                    out.src() + "/cdc_class.c"}) {
            const auto compiled = out.compile(readFile(file));
            QVERIFY2(compiled.ok, qPrintable(file + "\n" + compiled.output));
        }
    }

    // Host HID on the HS core next to a CDC device on FS: the user hook files appear and compile.
    void hostHidWritesTheUserHooks()
    {
        Output out;
        out.classFiles(kUsbd, {"cdc_class", "cdc_desc"}, false);
        // The HID host class needs its keyboard and mouse parts next to it. No second copies are
        // made, as a single core runs the class, and the run has to succeed without asking for
        // them.
        out.classFiles(kUsbh, {"usbh_hid_class", "usbh_hid_keyboard", "usbh_hid_mouse"}, false);
        auto usb = emitter({true, {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC"}, true, {"USB_HOST_HS_Mode=VM_USB_HOST_HS_HID"}});
        usb->SetTemplateRoot(":/srcode");
        QVERIFY2(usb->EmitOtgFsHsFiles(out.inc(), out.src()), qPrintable(usb->Problem()));
        // Neither file was put there by the test, so their presence shows that the run created
        // them.
        QVERIFY(QFile::exists(out.inc() + "/usbh_user.h") && QFile::exists(out.src() + "/usbh_user.c"));
        QVERIFY(!QFile::exists(out.src() + "/usbh_hid_class_2.c"));
        for (const QString &file : {out.src() + "/usb_app.c", out.src() + "/usbh_user.c"}) {
            const auto compiled = out.compile(readFile(file));
            QVERIFY2(compiled.ok, qPrintable(file + "\n" + compiled.output));
        }
    }

    // ---- the two full-speed ports FS1 and FS2 (C650/C652): the same passes, FS2 as the second core

    void fullSpeedPorts_data()
    {
        // Each row judges one output file: all lines of the third column have to be in it and none
        // of the fourth. The same pages can appear in several rows to look at different files.
        QTest::addColumn<Pages>("pages");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const Pages mscHid = ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_MSC"}, true,
                                   {"USB_HOST_FS2_Mode=VM_USB_HOST_FS2_HID"});
        // "handler_2" has to be absent although the second port is in use: the suffix depends on
        // both ports running the same class, not on the port number.
        QTest::newRow("FS1 MSC device, FS2 HID host: the application")
            << mscHid << "usb_app.c"
            << QStringList{"usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &msc_class_handler, &msc_desc_handler);",
                           "usbh_init(&otg_core_struct_fs2, USB_FULL_SPEED_CORE_ID, USB_OTG2_ID, &uhost_hid_class_handler, &usbh_user_handle);",
                           "usbd_irq_handler(&otg_core_struct_fs1);", "usbh_irq_handler(&otg_core_struct_fs2);"}
            << QStringList{"handler_2", "usbh_irq_handler(&otg_core_struct_fs1);", "usbd_irq_handler(&otg_core_struct_fs2);"};
        QTest::newRow("FS1 MSC device, FS2 HID host: both modes on")
            << mscHid << "usb_conf.h" << QStringList{"\n#define USE_OTG_DEVICE_MODE\n", "\n#define USE_OTG_HOST_MODE\n"}
            << QStringList{"/* #define USE_OTG"};
        // CDC runs on the second port alone and so takes the plain function names. Its flag and
        // buffer still carry the port's name, fs2, and those of fs1 must be gone because a mouse
        // does not use them.
        QTest::newRow("FS1 mouse, FS2 CDC: FS2 keeps the plain names")
            << ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_MOUSE", "USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_CDC"})
            << "usb_app.c"
            << QStringList{"&otg_core_struct_fs2, USB_FULL_SPEED_CORE_ID, USB_OTG2_ID, &cdc_class_handler, &cdc_desc_handler);",
                           "usb_vcp_get_rxdata(&otg_core_struct_fs2.dev", "  uint32_t length = 0;\n",
                           "  uint32_t timeout = 0;\n  static uint8_t send_zero_packet_fs2 = 0;\n",
                           "uint32_t usbd_app_buffer_fs2[128];", "&mouse_class_handler, &mouse_desc_handler"}
            << QStringList{"send_zero_packet_fs1", "usbd_app_buffer_fs1", "handler_2", "_data_2"};
        QTest::newRow("MSC on both ports: the second instance")
            << ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_MSC", "USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_MSC"})
            << "usb_app.c"
            << QStringList{"&otg_core_struct_fs2, USB_FULL_SPEED_CORE_ID, USB_OTG2_ID, &msc_class_handler_2, &msc_desc_handler_2);",
                           "&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &msc_class_handler, &msc_desc_handler);",
                           "  /* the storage functions are implemented in msc_diskio.c */\n"}
            << QStringList{"usbd_app_buffer", "length"};
        // The class blocks follow the port's mode; the used flags decide the core and its handler.
        QTest::newRow("FS2 CDC on the unused device page, FS2 HID host")
            << ports(false, {"USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_CDC"}, true, {"USB_HOST_FS2_Mode=VM_USB_HOST_FS2_HID"})
            << "usb_app.c"
            << QStringList{"#include \"cdc_class.h\"\n",
                           "&otg_core_struct_fs2, USB_FULL_SPEED_CORE_ID, USB_OTG2_ID, &cdc_class_handler, &cdc_desc_handler);",
                           "usbh_irq_handler(&otg_core_struct_fs2);"}
            << QStringList{"usbd_irq_handler(", "otg_core_struct_fs1"};
        // The first port's structure, handler and prototype all have to go, which shows that the
        // code does not take the first port for granted.
        const Pages fs2Only = ports(false, {}, true, {"USB_HOST_FS2_Mode=VM_USB_HOST_FS2_MSC"});
        QTest::newRow("only FS2 used: the application") << fs2Only << "usb_app.c"
                                                        << QStringList{"void fb_otgfs2_irq_handler(void)", "static otg_core_type otg_core_struct_fs2;"}
                                                        << QStringList{"otg_core_struct_fs1", "fb_otgfs1_irq_handler"};
        QTest::newRow("only FS2 used: the header") << fs2Only << "usb_app.h"
                                                   << QStringList{"void fb_otgfs2_irq_handler(void);\n"}
                                                   << QStringList{"fb_otgfs1_irq_handler", "[#"};
        QTest::newRow("FS2 WinUSB keeps the switch")
            << ports(true, {"USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_WINUSB"}) << "usb_conf.h"
            << QStringList{"\n#define USBD_SUPPORT_WINUSB    1\n", "/* #define USE_OTG_HOST_MODE */"} << QStringList{"/*  #define USBD_SUPPORT_WINUSB"};
        // FS1 is not in use, so its 77 must not appear anywhere in the file and the template's 128
        // stays. An odd number is used because the search covers the whole text; the 99 in a later
        // row works the same way.
        QTest::newRow("FS2 host with its VBUS pin: only the USBH2 sizes")
            << ports(false, {}, true, {"USB_HOST_FS2_Mode=VM_USB_HOST_FS2_HID", "USB_FS2_VBUS=TRUE",
                                       "HOST_FS2_Receive_FIFO_Size=200", "HOST_FS1_Receive_FIFO_Size=77"})
            << "usb_conf.h"
            << QStringList{"/*  #define USB_VBUS_IGNORE  */", define("USBH2_RX_FIFO_SIZE", "200"), define("USBH_RX_FIFO_SIZE", "128"),
                           "/*  #define USB_SOF_OUTPUT_ENABLE  */"}
            << QStringList{"77"};
        // The two pin switches act in opposite directions: SOF on enables its define, while VBUS
        // off leaves the define that ignores VBUS enabled.
        QTest::newRow("SOF of FS2 keeps the SOF switch")
            << ports(true, {"USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_CDC", "USB_FS2_SOF=TRUE"}) << "usb_conf.h"
            << QStringList{"\n#define USB_SOF_OUTPUT_ENABLE\n", "\n#define USB_VBUS_IGNORE\n"} << QStringList();
        // Blank and filled values are handled per endpoint: IN3 is empty and keeps 20, IN2 becomes
        // 33. The 99 belongs to the unused FS2, where 128 stays.
        QTest::newRow("a blank FS1 endpoint size keeps the template's")
            << ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC", "DEVICE_FS1_Transmit_FIFO_Size_IN3=",
                            "DEVICE_FS1_Transmit_FIFO_Size_IN2=33", "DEVICE_FS2_Receive_FIFO_Size=99"})
            << "usb_conf.h"
            << QStringList{define("USBD_EP3_TX_SIZE", "20"), define("USBD_EP2_TX_SIZE", "33"), define("USBD2_RX_SIZE", "128")}
            << QStringList{"99"};
        // The value is not trimmed. The expected line has two blanks before 96 and one after it,
        // and the trimmed form is checked to be absent.
        QTest::newRow("a FIFO size goes in with the blanks around it")
            << ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC", "DEVICE_FS1_Receive_FIFO_Size= 96 "})
            << "usb_conf.h" << QStringList{define("USBD_RX_SIZE", " 96 ")} << QStringList{define("USBD_RX_SIZE", "96")};
    }
    void fullSpeedPorts()
    {
        QFETCH(Pages, pages);
        QFETCH(QString, file);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Output out(CHIP_C650);
        out.hostClassHeaders();
        auto usb = emitter(pages, CHIP_C650);
        // The three passes are chained, so the first one that fails stops the rest and Problem()
        // describes that failure.
        QVERIFY2(usb->UpdateUsbConfH(out.inc()) && usb->UpdateUsbAppH(out.inc()) && usb->UpdateUsbAppC(out.src()),
                 qPrintable(usb->Problem()));
        const QString text = readFile((file.endsWith(".c") ? out.src() : out.inc()) + "/" + file);
        QVERIFY(!hasTag(text));
        for (const QString &line : present)
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + text));
        for (const QString &line : absent)
            QVERIFY2(!text.contains(line), qPrintable(line + "\n---\n" + text));
        // The "_2" declarations come with the class step, not run here.
        if (file == "usb_app.c" && !text.contains("handler_2")) {
            // The user hook header is also left to the class step, so it is supplied here for the
            // rows with a HID host.
            WriteLatin1File(out.inc() + "/usbh_user.h", ShippedTemplates::Read(out.kind, "usbh_user.h"));
            const auto compiled = out.compileApp();
            QVERIFY2(compiled.ok, qPrintable(compiled.output + text));
        }
    }

    // CDC on FS1 and MSC on FS2 through the whole run: the class files, msc_diskio, main.c and both
    // handler calls; user code in usb_app.c stays and a second run writes the same bytes.
    void fullSpeedPortsRunThrough()
    {
        Output out(CHIP_C650);
        // Each class runs on one port, so no second copies are needed. The disk source and its
        // header are not copied either; the run has to create them.
        out.classFiles(kUsbd, {"cdc_class", "cdc_desc", "msc_class", "msc_desc"}, false);
        const Pages pages = ports(true, {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC", "USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_MSC",
                                         "DEVICE_FS2_Manufacturer=Second Port"});
        QList<QStringList> runs;
        const QString region = "  /* add user code begin usb_app_task 1 */\n";
        for (int run = 0; run < 2; ++run) {
            out.copyTemplates();
            auto usb = emitter(pages, CHIP_C650);
            usb->SetTemplateRoot(":/srcode");
            QVERIFY2(usb->EmitFs1Fs2Function(out.inc(), out.src()), qPrintable(usb->Problem()));
            // The user's line goes in after the first run but before its texts are recorded. The
            // comparison of the two runs then also proves that the second one keeps the line;
            // recorded earlier, the texts would differ.
            if (run == 0) {
                QString app = out.appC();
                QVERIFY(app.contains(region));
                WriteLatin1File(out.src() + "/usb_app.c", app.replace(region, region + "  /* the board polls here */\n"));
            }
            QStringList texts{out.conf(), out.appH(), out.appC(), out.main(), out.interrupts()};
            for (const QString &file : {"inc/cdc_desc.h", "inc/msc_desc.h", "src/msc_diskio.c", "inc/msc_diskio.h"})
                texts << readFile(out.dir.path() + "/" + file);
            runs << texts;
        }
        QCOMPARE(runs.at(1), runs.at(0));
        const QString app = out.appC();
        QVERIFY(app.contains(region + "  /* the board polls here */\n"));
        // Two ports with different classes: both use plain handler names, and the core id is the
        // full-speed one for both while the OTG id tells the ports apart.
        QVERIFY(app.contains("&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &cdc_class_handler, &cdc_desc_handler);"));
        QVERIFY(app.contains("&otg_core_struct_fs2, USB_FULL_SPEED_CORE_ID, USB_OTG2_ID, &msc_class_handler, &msc_desc_handler);"));
        // The manufacturer was set for FS2, so it belongs in the descriptor header of the class
        // FS2 runs and must not reach the CDC header of FS1.
        QVERIFY(readFile(out.inc() + "/msc_desc.h").contains("\"Second Port\""));
        QVERIFY(!readFile(out.inc() + "/cdc_desc.h").contains("Second Port"));
        const QString isr = out.interrupts();
        QVERIFY(isr.contains("  fb_otgfs1_irq_handler();\n") && isr.contains("  fb_otgfs2_irq_handler();\n"));
        // The inner markers of the interrupt source are looked for by name here, because the test
        // settles nothing but the USB sections of that file.
        QVERIFY(!isr.contains("[#fs2_irq_handler]") && !isr.contains("[#usb_app_include]"));
        QVERIFY(out.main().contains("  fb_usb_app_init();\n"));
        for (const QString &file : {out.src() + "/usb_app.c", out.src() + "/msc_diskio.c"}) {
            const auto compiled = out.compile(readFile(file));
            QVERIFY2(compiled.ok, qPrintable(file + "\n" + compiled.output));
        }
    }

    // The device page used with both ports NONE: the three files are written without a device
    // block and no class step runs (no class file is there to edit).
    void fullSpeedPortsDeviceWithoutClass()
    {
        Output out(CHIP_C650);
        auto usb = emitter(ports(true, {}), CHIP_C650);
        QVERIFY2(usb->EmitFs1Fs2Function(out.inc(), out.src()), qPrintable(usb->Problem()));
        const QString app = out.appC();
        QVERIFY(!hasTag(app) && !hasTag(out.conf()) && !hasTag(out.appH()));
        // A port with mode NONE counts as unused even on a used page, so neither a core structure
        // nor an interrupt handler may be left.
        QVERIFY(!app.contains("usbd_init") && !app.contains("otg_core_struct") && !app.contains("irq_handler("));
        // The device-mode define follows the used flag of the page, not the modes of the ports.
        QVERIFY(out.conf().contains("\n#define USE_OTG_DEVICE_MODE\n"));
    }

    // A usb_app.h whose FS2 prototype section was cut by hand stops the run after usb_conf.h.
    void fullSpeedPortsHeaderWithoutFs2Section()
    {
        Output out(CHIP_C650);
        QString header = out.appH();
        // The dot has to match line ends for the pattern to span the section, and the brackets are
        // escaped because they would otherwise form a character class. The markers go with the
        // text between them.
        header.remove(QRegularExpression("\\[#fs2_irq_handler\\].*\\[/#fs2_irq_handler\\]\n",
                                         QRegularExpression::DotMatchesEverythingOption));
        WriteLatin1File(out.inc() + "/usb_app.h", header);
        const QString conf = out.conf(), app = out.appC();
        // The host runs on FS1 alone, yet the FS2 section is still required: a pass has to find a
        // section even to remove it.
        auto usb = emitter(ports(false, {}, true, {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}), CHIP_C650);
        QVERIFY(!usb->EmitFs1Fs2Function(out.inc(), out.src()));
        QVERIFY2(usb->Problem().contains("usb_app.h"), qPrintable(usb->Problem()));
        // A changed usb_conf.h next to an untouched header and application source fixes the order
        // of the run: configuration, header, source, stopping at the first failure.
        QVERIFY(out.conf() != conf);
        QCOMPARE(out.appH(), header);
        QCOMPARE(out.appC(), app);
    }

    // A usb_app.c copy without a port's zero-packet flag line stops the pass while device CDC keeps
    // the variable block, also where the missing line is the one that would stay.
    void fullSpeedPortsFlagLineRequired_data()
    {
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<QString>("cut");
        QTest::newRow("FS1 CDC without its own flag")
            << QStringList{"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC"} << "  static uint8_t send_zero_packet_fs1 = 0;\n";
        // The FS2 line would be removed in any case here, as that port has no class, and the pass
        // still insists on finding it.
        QTest::newRow("FS1 CDC without the FS2 flag")
            << QStringList{"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC"} << "  static uint8_t send_zero_packet_fs2 = 0;\n";
        QTest::newRow("CDC on both without the FS2 flag")
            << QStringList{"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC", "USB_DEVICE_FS2_Mode=VM_USB_DEVICE_FS2_CDC"}
            << "  static uint8_t send_zero_packet_fs2 = 0;\n";
    }
    void fullSpeedPortsFlagLineRequired()
    {
        QFETCH(QStringList, modes);
        QFETCH(QString, cut);
        Output out(CHIP_C650);
        QString app = out.appC();
        // remove() does nothing when the text is not there. Checking first tells a changed
        // template apart from a pass that accepts an incomplete file.
        QVERIFY(app.contains(cut));
        app.remove(cut);
        WriteLatin1File(out.src() + "/usb_app.c", app);
        auto usb = emitter(ports(true, modes), CHIP_C650);
        QVERIFY(!usb->UpdateUsbAppC(out.src()));
        // The failed pass must leave the cut file exactly as it was, with no partly edited text
        // written back.
        QCOMPARE(out.appC(), app);
    }

    // The OTGFS2 interrupt off on the NVIC page: the interrupt writer took the handler with its
    // section; the run still succeeds.
    void fullSpeedPortsWithoutFs2Interrupt()
    {
        Output out(CHIP_C650);
        QString isr = out.interrupts();
        // The outer section of the handler goes with all it holds, including the inner marker
        // where the call to the USB handler would be placed.
        isr.remove(QRegularExpression("\\[#OTGFS2_IRQHandler\\].*\\[/#OTGFS2_IRQHandler\\]\n",
                                      QRegularExpression::DotMatchesEverythingOption));
        WriteLatin1File(out.src() + "/" + out.isr(), isr);
        auto usb = emitter(ports(false, {}, true, {"USB_HOST_FS2_Mode=VM_USB_HOST_FS2_MSC"}), CHIP_C650);
        QVERIFY2(usb->EmitFs1Fs2Function(out.inc(), out.src()), qPrintable(usb->Problem()));
        QVERIFY(!out.interrupts().contains("fb_otgfs2_irq_handler") && !out.interrupts().contains("fs2_irq_handler"));
        // The include still goes in without the handler. This differs from usb_app.h, where a
        // section that was cut out stops the run.
        QVERIFY(out.interrupts().contains("#include \"usb_app.h\"\n"));
    }

    // ---- one core FS1, on the fixture texts of the one-core form

    // Host CDC on FS1: the shared host CDC step takes the weak markers out of the header and
    // writes the user hook files.
    void oneCoreHostCdcStep()
    {
        Output out;
        out.classFiles(kUsbh, {"usbh_cdc_class"}, false);
        // The generator is set up by hand instead of through emitter(), because page() builds
        // lists for two cores and this form has FS1 alone.
        auto usb = std::make_unique<GenerateCode_USB>(CHIP_C512, "USB");
        usb->SetHostUsed(true);
        // The mode is the one parameter given, so the step has to manage without any FIFO size or
        // text.
        usb->SetHostParamList({parameter("USB_HOST_FS1_Mode", "VM_USB_HOST_FS1_CDC")});
        usb->SetTemplateRoot(":/srcode");
        QVERIFY2(usb->WriteUsbFs1HostCdcFiles(out.inc(), out.src()), qPrintable(usb->Problem()));
        const QString header = readFile(out.inc() + "/usbh_cdc_class.h");
        // The header loses its markers while the source keeps them: a weak definition in the
        // source can be replaced by the user's function, whereas the header merely declares it.
        QVERIFY(!header.contains("__weak ") && header.contains("extern usbh_cdc_type usbh_cdc;"));
        QVERIFY(readFile(out.src() + "/usbh_cdc_class.c").contains("__WEAK"));
        QVERIFY(QFile::exists(out.inc() + "/usbh_user.h") && QFile::exists(out.src() + "/usbh_user.c"));
    }


    // The host CDC class source's weak markers take the spelling of the family's pack: the two-core
    // and two-port families write "__WEAK", the one-core families "__weak".
    void hostCdcWeakMarkersPerFamily_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("marker");
        // A value streamed into a test row must have exactly the column's type, so the enumerators
        // are converted to int.
        QTest::newRow("C512") << int(CHIP_C512) << "__WEAK";
        QTest::newRow("C650") << int(CHIP_C650) << "__WEAK";
        QTest::newRow("C574") << int(CHIP_C574) << "__weak";
        QTest::newRow("RX574") << int(CHIP_RX574) << "__weak";
        QTest::newRow("C618") << int(CHIP_C618) << "__weak";
        QTest::newRow("V618") << int(CHIP_V618) << "__weak";
        QTest::newRow("C620") << int(CHIP_C620) << "__weak";
        QTest::newRow("C680") << int(CHIP_C680) << "__weak";
        QTest::newRow("C683") << int(CHIP_C683) << "__weak";
    }
    void hostCdcWeakMarkersPerFamily()
    {
        QFETCH(int, kind);
        QFETCH(QString, marker);
        Output out;
        // Both spellings in one source: the edit goes one way only.
        const QString source = "__weak void cdc_transmit_complete(usbh_core_type *uhost)\n{\n}\n"
                               "__WEAK void cdc_receive_complete(usbh_core_type *uhost)\n{\n}\n";
        WriteLatin1File(out.src() + "/usbh_cdc_class.c", source);
        // No role and no parameter is set, so the spelling has to follow from the chip kind alone.
        GenerateCode_USB usb(kind, "USB");
        QVERIFY(usb.ReplaceUsbhCdcClassWeakMacro(out.src()));
        // The expected text is the source with the other spelling replaced. For C512 the marker is
        // "__WEAK", so the first function changes and the second stays. The replacement is
        // case-sensitive, which keeps the two spellings apart.
        const QString other = marker == "__weak" ? "__WEAK" : "__weak";
        QString expected = source;
        expected.replace(other, marker);
        QCOMPARE(readFile(out.src() + "/usbh_cdc_class.c"), expected);
    }

    void oneCoreHostCdcConfiguration()
    {
        Output out;
        auto usb = std::make_unique<GenerateCode_USB>(CHIP_C512, "USB");
        usb->SetHostUsed(true);
        // The numbers differ from the two-core defaults and one is hexadecimal, to show that the
        // texts go into the defines as they are, 0x60 included.
        usb->SetHostParamList({parameter("USB_HOST_FS1_Mode", "VM_USB_HOST_FS1_CDC"), parameter("HOST_FS1_Receive_FIFO_Size", "160"),
                               parameter("HOST_FS1_Transmit_FIFO_Size_NP", "64"), parameter("HOST_FS1_Transmit_FIFO_Size_P", "0x60"),
                               parameter("USB_FS1_SOF", "TRUE")});
        // The device role is not used, so this 1 must be ignored and USBD_RX_SIZE has to keep the
        // template's 128.
        usb->SetDeviceParamList({parameter("DEVICE_FS1_Receive_FIFO_Size", "1")});
        QVERIFY2(usb->UpdateUsbConfHFs1(out.inc()), qPrintable(usb->Problem()));
        const QString conf = out.conf();
        QVERIFY(conf.contains("\n#define USE_OTG_HOST_MODE\n") && conf.contains("/* #define USE_OTG_DEVICE_MODE */"));
        for (const QString &line : {define("USBH_RX_FIFO_SIZE", "160"), define("USBH_NP_TX_FIFO_SIZE", "64"),
                                    define("USBH_P_TX_FIFO_SIZE", "0x60"), define("USBD_RX_SIZE", "128"),
                                    QString("\n#define USB_SOF_OUTPUT_ENABLE\n")})
            QVERIFY2(conf.contains(line), qPrintable(line));
        QString isr = ShippedTemplates::Read(CHIP_C512, kIsr);
        // Edits the string it is given and touches no file, so the text is taken straight from the
        // template.
        QVERIFY(usb->EmitIntSectionsFs1(isr));
        QVERIFY(isr.contains("#include \"usb_app.h\"\n") && isr.contains("  fb_otgfs1_irq_handler();\n"));
    }

    void oneCoreDeviceWithoutClass()
    {
        Output out;
        // The folder already holds the two-core files, and neither copy nor rename overwrites. The
        // fixtures therefore come in under a temporary name, the old files are removed, and the
        // new ones take their place. The other files stay those of the C512 templates.
        for (const QString &file : {"usb_app.c", "usb_app.h"})
            QVERIFY(QFile::copy(kFs1Fixture + "/" + file, (file.endsWith(".c") ? out.src() : out.inc()) + "/" + file + ".new"));
        QFile::remove(out.src() + "/usb_app.c");
        QFile::remove(out.inc() + "/usb_app.h");
        QFile::rename(out.src() + "/usb_app.c.new", out.src() + "/usb_app.c");
        QFile::rename(out.inc() + "/usb_app.h.new", out.inc() + "/usb_app.h");
        QList<RefParameter> device{parameter("USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_NONE")};
        auto usb = std::make_unique<GenerateCode_USB>(CHIP_C512, "USB");
        usb->SetDeviceUsed(true);
        usb->SetDeviceParamList(device);
        QVERIFY2(usb->EmitOtgFs1Files(out.inc(), out.src()), qPrintable(usb->Problem()));
        const QString app = out.appC();
        QVERIFY(!hasTag(app));
        QVERIFY(!app.contains("otg_core_struct_fs1") && !app.contains("fb_otgfs1_irq_handler") && !app.contains("usbd_init"));
        // The handler's prototype goes with the unused core while the task prototype stays, since
        // main.c calls the application functions even without a class.
        QVERIFY(!out.appH().contains("fb_otgfs1_irq_handler") && out.appH().contains("void fb_usb_app_task(void);"));
        const QString isr = out.interrupts();
        QVERIFY(isr.contains("#include \"usb_app.h\"\n") && !isr.contains("fb_otgfs1_irq_handler"));
        QVERIFY(out.conf().contains("\n#define USE_OTG_DEVICE_MODE\n"));
        QVERIFY(out.main().contains("  fb_usb_app_init();\n"));
    }

    // The one core's mode missing from a used page stops the run before usb_app.c is touched: read
    // as "ErrorValue" the core would keep its handler calling usbd_irq_handler with no class include.
    void oneCoreModeRequired()
    {
        Output out;
        QFile::remove(out.src() + "/usb_app.c");
        QVERIFY(QFile::copy(kFs1Fixture + "/usb_app.c", out.src() + "/usb_app.c"));
        const QString app = out.appC();
        auto usb = std::make_unique<GenerateCode_USB>(CHIP_C512, "USB");
        usb->SetDeviceUsed(true);
        // The page has a FIFO size but no mode, so it is not empty, and the mode has to be named
        // in the message.
        usb->SetDeviceParamList({parameter("DEVICE_FS1_Receive_FIFO_Size", "128")});
        QVERIFY(!usb->EmitOtgFs1Files(out.inc(), out.src()));
        QVERIFY2(usb->Problem().contains("USB_DEVICE_FS1_Mode"), qPrintable(usb->Problem()));
        QCOMPARE(out.appC(), app);
    }

    void oneCoreClassSections()
    {
        QString app = readFile(kFs1Fixture + "/usb_app.c");
        auto usb = std::make_unique<GenerateCode_USB>(CHIP_C512, "USB");
        usb->SetDeviceUsed(true);
        usb->SetDeviceParamList({parameter("USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_CDC")});
        QTemporaryDir dir;
        WriteLatin1File(dir.path() + "/usb_app.c", app);
        // Runs the application pass without a full Output; the folder needs nothing but usb_app.c
        // for it.
        QVERIFY(usb->UpdateUsbAppCFs1(dir.path()));
        app = readFile(dir.path() + "/usb_app.c");
        QVERIFY(!hasTag(app));
        QVERIFY(app.contains("static otg_core_type otg_core_struct_fs1;") && app.contains("&cdc_class_handler, &cdc_desc_handler"));
        QVERIFY(app.contains("static uint8_t send_zero_packet_fs1 = 0;") && !app.contains("_2"));
        QVERIFY(app.contains("usbd_irq_handler(&otg_core_struct_fs1);") && !app.contains("usbh_irq_handler"));
        QTemporaryDir inc;
        WriteLatin1File(inc.path() + "/usb_conf.h", ShippedTemplates::Read(CHIP_C512, "usb_conf.h"));
        QString header = readFile(kFs1Fixture + "/usb_app.h");
        // This step also edits a string in place, so the header is written to the include folder
        // afterwards, before the compiler needs it.
        QVERIFY(usb->EmitFs1IrqHandler(header) && header.contains("void fb_otgfs1_irq_handler(void);"));
        WriteLatin1File(inc.path() + "/usb_app.h", header);
        WriteLatin1File(inc.path() + "/fb_system.h", settled(ShippedTemplates::Read(CHIP_C512, "fb_system.h")));
        const auto compiled = FirmwareCompile::CompileC(app, {}, {inc.path(), kUsb, kUsbd});
        QVERIFY2(compiled.ok, qPrintable(compiled.output + app));
    }

    // One core: the CDC task block brings its own counter and zero-packet flag; no other class
    // keeps them, and the form has no shared variable block.
    void oneCoreTaskVariables_data()
    {
        // The second and third columns say whether a line must be present or absent, so each row
        // checks both directions with the same two comparisons.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("length");
        QTest::addColumn<bool>("cdcVariables");
        QTest::newRow("CDC") << "VM_USB_DEVICE_FS1_CDC" << true << true;
        // WinUSB shares the length counter with CDC but not the timeout and the zero-packet flag,
        // which is why the two are separate columns.
        QTest::newRow("WinUSB") << "VM_USB_DEVICE_FS1_WINUSB" << true << false;
        QTest::newRow("MSC") << "VM_USB_DEVICE_FS1_MSC" << false << false;
    }
    void oneCoreTaskVariables()
    {
        QFETCH(QString, mode);
        QFETCH(bool, length);
        QFETCH(bool, cdcVariables);
        QTemporaryDir dir;
        WriteLatin1File(dir.path() + "/usb_app.c", readFile(kFs1Fixture + "/usb_app.c"));
        auto usb = std::make_unique<GenerateCode_USB>(CHIP_C618, "USB");
        usb->SetDeviceUsed(true);
        usb->SetDeviceParamList({parameter("USB_DEVICE_FS1_Mode", mode)});
        QVERIFY(usb->UpdateUsbAppCFs1(dir.path()));
        const QString app = readFile(dir.path() + "/usb_app.c");
        QVERIFY(!hasTag(app));
        QCOMPARE(app.contains("  uint32_t length = 0;\n"), length);
        QCOMPARE(app.contains("  uint32_t timeout = 0;\n  static uint8_t send_zero_packet_fs1 = 0;\n"), cdcVariables);
    }
};

// The include that follows brings in the generated meta-object code. It is needed because the
// class with Q_OBJECT is defined in a source file, and it has to come after the class definition.
FORGE_TEST_CLASS(TestUsbOtgEmitter)
#include "tst_UsbOtgEmitter.moc"
