/*
 * Runs the USB class-file steps of the code generator on a scratch project and checks the headers
 * and sources they leave behind. A Project copies the pack's class files into a temporary inc and
 * src, devicePage or hostPage supplies the settings, emitter turns both into a generator, and one
 * Write step then edits the copied files in place. The tests read the results back from that same
 * Project, and many run the step again on its own output to show that nothing more changes. When
 * both cores run one class, the "_2" source copies must exist before the step, so the Project
 * constructor makes them. compileAndLink calls gcc, which has to be on the PATH.
 */
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/GenerateCode_USB.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The folder macro is joined to the text by literal concatenation, so the build has to define
// FORGE_TEST_FIRMWARE_DIR as a quoted string.
const QString kUsbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
const QString kUsbh = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbh_class");
// The spelling matters: these suffixes end the parameter names built in devicePage, appear in its
// Mode values and select the step in runStep.
const QStringList kDeviceClasses = {"CDC", "CUSTOMHID", "KEYBOARD", "MOUSE", "MSC", "PRINTER", "WINUSB"};

// What the generated project's stack headers give the class files.
const char *const kUsbhCore = "#ifndef __USBH_CORE_H\n#define __USBH_CORE_H\n#include \"vn48_firmware.h\"\n"
                              "#ifndef __WEAK\n#define __WEAK __attribute__((weak))\n#endif\n"
                              "#ifndef USB_STS_TYPE_DEFINED\n#define USB_STS_TYPE_DEFINED\n"
                              "typedef enum { USB_OK, USB_FAIL, USB_WAIT, USB_NOT_SUPPORT, USB_ERROR } usb_sts_type;\n#endif\n"
                              "typedef struct { uint8_t id; } usbh_core_type;\n"
                              "typedef struct { usb_sts_type (*init)(void *uhost); usb_sts_type (*process)(void *uhost); }"
                              " usbh_class_handler_type;\n#endif\n";

// Turns a class suffix into the start of its file names: "CDC" gives "cdc", hence cdc_class.c and
// cdc_desc.h.
QString stem(const QString &suffix)
{
    // Lower-casing alone would give "customhid", but the files are named custom_hid_class.c and so
    // on, with an underscore.
    return suffix == "CUSTOMHID" ? QString("custom_hid") : suffix.toLower();
}

// Latin-1 gives a character to any byte, so header text with letters such as 0xE9 can be read and
// compared without decoding errors.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// Every descriptor parameter of both cores, each value naming its core and class; "name=value"
// entries override or, with an empty name part, nothing.
// The cores are FS and HS, or the full-speed ports FS1 and FS2.
QList<RefParameter> devicePage(const QString &fs, const QString &hs, const QStringList &overrides = {},
                               const QStringList &cores = {"FS", "HS"})
{
    // a is the first core and b the second, whatever they are called. The second one owns the "_2"
    // names when both run the same class.
    const QString a = cores.at(0), b = cores.at(1);
    // The two cores get different values, so a header line shows where it came from: 0x1F11 and
    // "FS Maker" belong to the first core, 0x2E22 and "HS Maker" to the second. devicePage("CDC",
    // "NONE") sets USB_DEVICE_FS_Mode to VM_USB_DEVICE_FS_CDC.
    QList<QPair<QString, QString>> values = {{"USB_DEVICE_" + a + "_Mode", "VM_USB_DEVICE_" + a + "_" + fs},
                                             {"USB_DEVICE_" + b + "_Mode", "VM_USB_DEVICE_" + b + "_" + hs},
                                             {"DEVICE_" + a + "_VID", "0x1F11"}, {"DEVICE_" + b + "_VID", "0x2E22"},
                                             {"DEVICE_" + a + "_Manufacturer", a + " Maker"},
                                             {"DEVICE_" + b + "_Manufacturer", b + " Maker"}};
    // Both cores get entries for all seven classes, not just the one they run: 2 x 7 x 4 = 56
    // entries on top of the six above. A step that read the wrong class would put that class's
    // name into the product string.
    for (const QString &core : cores) {
        for (const QString &s : kDeviceClasses) {
            // The product id depends on the core alone, so it tells the cores apart but not the
            // classes; the product string below tells both.
            values.append({"DEVICE_" + core + "_PID_" + s, core == a ? "0x0101" : "0x0202"});
            values.append({"DEVICE_" + core + "_Product_" + s, core + " " + s + " Product"});
            values.append({"DEVICE_" + core + "_Configuration_" + s, core + " Config"});
            values.append({"DEVICE_" + core + "_Interface_" + s, core + " Interface"});
        }
    }
    // The name is what stands before the first "=", the value all that follows it.
    // "DEVICE_HS_Product_CDC=" therefore sets an empty value, and a value may contain "=" itself.
    // A name that matches no entry changes nothing, so a misspelt override leaves the defaults in
    // place.
    for (const QString &o : overrides) {
        for (auto &v : values)
            if (v.first == o.section('=', 0, 0))
                v.second = o.section('=', 1);
    }
    QList<RefParameter> params;
    for (const auto &v : values) {
        RefParameter p;
        p.Name = v.first;
        p.CurrentValue = v.second;
        params << p;
    }
    return params;
}

// The host side needs only the two mode parameters. hostPage("CDC", "NONE") gives USB_HOST_FS_Mode
// = VM_USB_HOST_FS_CDC and USB_HOST_HS_Mode = VM_USB_HOST_HS_NONE.
QList<RefParameter> hostPage(const QString &fs, const QString &hs, const QStringList &cores = {"FS", "HS"})
{
    RefParameter f, h;
    f.Name = "USB_HOST_" + cores.at(0) + "_Mode";
    f.CurrentValue = "VM_USB_HOST_" + cores.at(0) + "_" + fs;
    h.Name = "USB_HOST_" + cores.at(1) + "_Mode";
    h.CurrentValue = "VM_USB_HOST_" + cores.at(1) + "_" + hs;
    return {f, h};
}

// Passed as the cores of devicePage and hostPage. This changes only the parameter names, so a test
// that uses it also has to call SetOtgCores(Fs1Fs2) on the generator before running a step.
const QStringList kPorts = {"FS1", "FS2"};

// A generated project's folders after the project writer copied the pack's class files (with the
// "_2" copies of the sources named), and a template folder of the family.
struct Project {
    // The folder is deleted together with the Project, so the Project has to outlive the generator
    // calls and file reads that use its paths. It also makes Project non-copyable.
    QTemporaryDir dir;
    QString inc() const { return dir.path() + "/inc"; }
    QString src() const { return dir.path() + "/src"; }
    QString templates() const { return dir.path() + "/templates"; }
    // Holds the headers that only the compiler needs. They stay out of inc so that snapshot() does
    // not count them among the project's files.
    QString fixtures() const { return dir.path() + "/fixtures"; }

    // The order matters: the folders first, then the pack's files, then the "_2" copies, which are
    // taken from the files already in src.
    explicit Project(const QStringList &secondCopies = {})
    {
        // QFile::copy does not create folders, so they must exist before the first copy.
        for (const QString &d : {"inc", "src", "templates/VN48C512_516", "fixtures"})
            QDir(dir.path()).mkpath(d);
        // Device and host class files share one inc and one src, and QFile::copy does not
        // overwrite. If both packs had a file of one name, the device one, copied first, would
        // stay.
        for (const QString &folder : {kUsbd, kUsbh}) {
            for (const QFileInfo &f : QDir(folder).entryInfoList({"*.h", "*.c"}, QDir::Files))
                QFile::copy(f.filePath(), (f.suffix() == "h" ? inc() : src()) + "/" + f.fileName());
        }
        // "cdc_class_2.c" is made from "cdc_class.c", so a copy starts out with the same bytes and
        // the same global names as the first source. The result of the copy is not checked: a name
        // listed twice finds its target already there, and a name built from "NONE" has no source,
        // and in both cases the files stay as they are.
        for (const QString &copy : secondCopies) {
            QString first = copy;
            first.replace("_2.c", ".c");
            QFile::copy(src() + "/" + first, src() + "/" + copy);
        }
        // Stand in for the stack headers on the compiler's include path; the class files need
        // types only from usbh_core.h, so usb_conf.h is just a comment.
        WriteLatin1File(fixtures() + "/usb_conf.h", "/* usb_conf.h */\n");
        WriteLatin1File(fixtures() + "/usbh_core.h", kUsbhCore);
        // The first line of each template is its own file name, so a test can tell from the start
        // of a written file which template it came from, as mscBothCores does.
        for (const QString &t : {"usbh_user.h", "usbh_user.c", "msc_diskio.h", "msc_diskio.c"})
            WriteLatin1File(templates() + "/VN48C512_516/" + t,
                            "/* " + t + " */\n/* add user code begin 0 */\n/* add user code end 0 */\n");
    }
    QString read(const QString &folder, const QString &file) const { return readFile(folder + "/" + file); }
    // Every file of both folders, by name.
    QMap<QString, QString> snapshot() const
    {
        // Keyed by the bare file name, since headers go to inc and sources to src and the names do
        // not meet. Objects from compileAndLink lie one level up, so compiling between two
        // snapshots makes no difference.
        QMap<QString, QString> files;
        for (const QString &folder : {inc(), src()})
            for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files))
                files.insert(f.fileName(), readFile(f.filePath()));
        return files;
    }

    // Compiles the sources against the project's headers and links them into one object, so a
    // name both instances define, or a wrong declaration, fails.
    QString compileAndLink(const QStringList &sources) const
    {
        // Returns an empty string on success. Otherwise it stops at the first source that fails
        // and returns its name with gcc's output, which the tests print as the failure message.
        QStringList objects;
        // Runs gcc once and waits for it. Errors go to stderr, so the channels are merged to have
        // them in readAll().
        auto run = [](const QStringList &args) {
            QProcess gcc;
            gcc.setProcessChannelMode(QProcess::MergedChannels);
            gcc.start("gcc", args);
            // False both when gcc cannot be started and when it takes longer than 60 seconds, so
            // the one message covers the two cases.
            if (!gcc.waitForFinished(60000))
                return QString("gcc did not run");
            const QString out = QString::fromLocal8Bit(gcc.readAll());
            // The exit code decides, not the output: a run with plain warnings returns an empty
            // string and counts as a success.
            return gcc.exitCode() == 0 ? QString() : out;
        };
        for (const QString &s : sources) {
            // Placed in the root of the temporary folder, outside inc and src, to keep the objects
            // out of snapshot().
            const QString object = dir.path() + "/" + s + ".o";
            // In gnu17 mode an undeclared function may pass with just a warning, which would hide
            // a missing "_2" declaration; the -Werror option makes it fail. inc is the first
            // include folder, so the edited project headers win over others of the same name.
            const QString err = run({"-std=gnu17", "-c", "-Werror=implicit-function-declaration", "-I" + inc(),
                                     "-I" + fixtures(), "-I" FORGE_TEST_FIRMWARE_DIR, src() + "/" + s, "-o", object});
            if (!err.isEmpty())
                return s + ": " + err;
            objects << object;
        }
        // With -r the objects are merged into one without resolving outside names, so calls into
        // the USB stack may stay open. Two global definitions of one name still fail, which is the
        // point of the link. -nostdlib keeps start-up code and libraries out.
        return run(QStringList{"-r", "-nostdlib", "-o", dir.path() + "/all.o"} + objects);
    }
};

std::unique_ptr<GenerateCode_USB> emitter(const Project &p, const QList<RefParameter> &device,
                                          const QList<RefParameter> &host = {})
{
    // Each call makes a new generator, so a second run can rely on nothing but the files left by
    // the first.
    auto usb = std::make_unique<GenerateCode_USB>(CHIP_C512, "USB");
    // An empty list switches that side off: emitter(p, {}, hostPage(...)) is a project with the
    // host alone.
    usb->SetDeviceUsed(!device.isEmpty());
    usb->SetDeviceParamList(device);
    usb->SetHostUsed(!host.isEmpty());
    usb->SetHostParamList(host);
    // Points into the Project's temporary folder, so templates are read from the small files its
    // constructor wrote.
    usb->SetTemplateRoot(p.templates());
    return usb;
}

bool runStep(GenerateCode_USB &usb, const QString &suffix, const QString &inc, const QString &src)
{
    if (suffix == "CDC") return usb.WriteCdcFiles(inc, src);
    if (suffix == "CUSTOMHID") return usb.WriteCustomHidFiles(inc, src);
    if (suffix == "KEYBOARD") return usb.WriteKeyboardFiles(inc, src);
    if (suffix == "MOUSE") return usb.WriteMouseFiles(inc, src);
    if (suffix == "MSC") return usb.WriteMscFiles(inc, src);
    if (suffix == "PRINTER") return usb.WritePrinterFiles(inc, src);
    // WINUSB is the remaining suffix and has no test of its own, so a misspelt suffix would end up
    // here as well.
    return usb.WriteWinusbFiles(inc, src);
}

QStringList secondCopies(const QString &suffix)
{
    // "CDC" gives cdc_class_2.c and cdc_desc_2.c. There is no second header: both instances share
    // one, and the step adds the "_2" declarations to it.
    return {stem(suffix) + "_class_2.c", stem(suffix) + "_desc_2.c"};
}

} // namespace

// The class steps of the two OTG cores: descriptor headers from each core, the second instance's
// "_2" files when both cores run one class, and the host class files.
class TestUsbClassFiles : public QObject
{
    Q_OBJECT

private slots:
    // fs and hs are the classes the two cores run, step is the class whose Write method is called,
    // which need not be either of them. present and absent hold fragments of the header; as the
    // page values name their core, "HS" in absent means that nothing of the second core got in.
    void descriptorHeaders_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<QString>("hs");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The expected lines include the column padding and the line feed, so replacing a value
        // must keep the header's layout.
        QTest::newRow("FS only") << "CDC" << "NONE" << QStringList() << "CDC" << "cdc_desc.h"
                                 << QStringList{"#define USBD_CDC_VENDOR_ID                  0x1F11\n",
                                                "#define USBD_CDC_PRODUCT_ID                 0x0101\n",
                                                "#define USBD_CDC_DESC_PRODUCT_STRING         \"FS CDC Product\"\n"}
                                 << QStringList{"_2", "HS"};
        // With the class on one core only, its values go into the defines without "_2", even when
        // that core is the second one. Hence 0x2E22 under the plain vendor id.
        QTest::newRow("HS only into the plain defines")
            << "NONE" << "CUSTOMHID" << QStringList() << "CUSTOMHID" << "custom_hid_desc.h"
            << QStringList{"#define USBD_CUSHID_VENDOR_ID                  0x2E22\n",
                           "#define USBD_CUSHID_DESC_MANUFACTURER_STRING    \"HS Maker\"\n",
                           "#define USBD_CUSHID_DESC_INTERFACE_STRING       \"HS Interface\"\n"}
            << QStringList{"_2", "FS"};
        // This row and the next use the same settings and differ in the step: each class header
        // takes its values from the core that runs the class.
        QTest::newRow("FS CDC, HS MSC: CDC from FS") << "CDC" << "MSC" << QStringList() << "CDC" << "cdc_desc.h"
                                                     << QStringList{"\"FS CDC Product\"", "0x1F11"}
                                                     << QStringList{"_2", "HS"};
        QTest::newRow("FS CDC, HS MSC: MSC from HS") << "CDC" << "MSC" << QStringList() << "MSC" << "msc_desc.h"
                                                     << QStringList{"\"HS MSC Product\"", "0x2E22"}
                                                     << QStringList{"_2", "FS"};
        // An empty value and one of blanks only both count as not set, so the "_2" product and
        // interface lines keep the header's own texts, while the maker, the configuration and the
        // ids come from the HS page. The absent entries show that the header's own maker and
        // vendor id are gone from both blocks.
        QTest::newRow("both cores, HS strings empty keep the defaults")
            << "CDC" << "CDC" << QStringList{"DEVICE_HS_Product_CDC=", "DEVICE_HS_Interface_CDC=  "} << "CDC" << "cdc_desc.h"
            << QStringList{"#define USBD_CDC_VENDOR_ID                  0x1F11\n",
                           "#define USBD_CDC_DESC_PRODUCT_STRING         \"FS CDC Product\"\n",
                           "\n#define USBD_CDC_VENDOR_ID_2             0x2E22\n#define USBD_CDC_PRODUCT_ID_2            0x0202\n",
                           "\n#define USBD_CDC_DESC_MANUFACTURER_STRING_2  \"HS Maker\"\n"
                           "#define USBD_CDC_DESC_PRODUCT_STRING_2       \"VN48 Virtual Com Port  \"\n"
                           "#define USBD_CDC_DESC_CONFIGURATION_STRING_2 \"HS Config\"\n"
                           "#define USBD_CDC_DESC_INTERFACE_STRING_2     \"Virtual ComPort Interface\"\n",
                           "extern usbd_desc_handler cdc_desc_handler;\nextern usbd_desc_handler cdc_desc_handler_2;\n#endif"}
            << QStringList{"Varnex", "0x5F17"};
        // The page offers the ids in decimal too (its Dec/Hex choice, or a number typed without "0x").
        QTest::newRow("ids chosen in decimal")
            << "CDC" << "NONE" << QStringList{"DEVICE_FS_VID=7953", "DEVICE_FS_PID_CDC=65535"} << "CDC" << "cdc_desc.h"
            << QStringList{"#define USBD_CDC_VENDOR_ID                  7953\n",
                           "#define USBD_CDC_PRODUCT_ID                 65535\n"}
            << QStringList{"_2"};
        // Running the step for a class that neither core uses succeeds and leaves the header's
        // default product text in place.
        QTest::newRow("neither core") << "MSC" << "MSC" << QStringList() << "PRINTER" << "printer_desc.h"
                                      << QStringList{"\"Forge Printer\""} << QStringList{"_2", "FS", "HS"};
    }
    void descriptorHeaders()
    {
        QFETCH(QString, fs);
        QFETCH(QString, hs);
        QFETCH(QStringList, settings);
        QFETCH(QString, step);
        QFETCH(QString, header);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // Copies are made for both classes, also in rows where only one core runs the class.
        // "NONE" and a class named twice do no harm, as the constructor ignores copies that fail.
        Project p(secondCopies(fs) + secondCopies(hs));
        auto usb = emitter(p, devicePage(fs, hs, settings));
        QVERIFY2(runStep(*usb, step, p.inc(), p.src()), qPrintable(usb->Problem()));
        const QString text = p.read(p.inc(), header);
        // On a failure the message shows the fragment and the whole header, since a difference in
        // blanks is hard to see otherwise.
        for (const QString &s : present)
            QVERIFY2(text.contains(s), qPrintable(s + "\n---\n" + text));
        for (const QString &s : absent)
            QVERIFY2(!text.contains(s), qPrintable(s + "\n---\n" + text));
    }

    // The block for the second instance, on the worked keyboard header, and where the handler
    // declaration gets no line feed of its own.
    void secondCoreBlock()
    {
        // The insert functions work on a text in memory, so no Project is needed here. No page
        // values take part either: the new "_2" lines repeat the ids and strings that the header
        // already has.
        QString keyboard = readFile(kUsbd + "/keyboard_desc.h");
        QVERIFY(GenerateCode_USB::InsertKeyboardDesc2Defines(keyboard));
        QVERIFY(keyboard.contains("\n\n#define USBD_KEYBOARD_VENDOR_ID_2        0x5F17\n"
                                  "#define USBD_KEYBOARD_PRODUCT_ID_2       0x6040\n"));
        QVERIFY(keyboard.contains("\n\n#define USBD_KEYBOARD_DESC_MANUFACTURER_STRING_2  \"Varnex\"\n"
                                  "#define USBD_KEYBOARD_DESC_PRODUCT_STRING_2       \"Keyboard\"\n"
                                  "#define USBD_KEYBOARD_DESC_CONFIGURATION_STRING_2 \"Keyboard Config\"\n"
                                  "#define USBD_KEYBOARD_DESC_INTERFACE_STRING_2     \"Keyboard Interface\"\n"));
        // No line feed of its own: the next declaration goes on behind it.
        QVERIFY(keyboard.contains("extern usbd_desc_handler keyboard_desc_handler;\n"
                                  "extern usbd_desc_handler keyboard_desc_handler_2;"
                                  "extern uint8_t g_usbd_keyboard_report[USBD_KEYBOARD_SIZ_REPORT_DESC];\n"
                                  "extern uint8_t g_usbd_keyboard_report_2[USBD_KEYBOARD_SIZ_REPORT_DESC];\n"
                                  "extern uint8_t g_keyboard_usb_desc[9];\nextern uint8_t g_keyboard_usb_desc_2[9];\n"));
        // In the mouse header the new declaration ends with a line feed of its own, unlike in the
        // keyboard header above.
        QString mouse = readFile(kUsbd + "/mouse_desc.h");
        QVERIFY(GenerateCode_USB::InsertMouseDesc2Defines(mouse));
        QVERIFY(mouse.contains("extern usbd_desc_handler mouse_desc_handler_2;\n"
                               "extern uint8_t g_usbd_mouse_report[USBD_MOUSE_SIZ_REPORT_DESC];\n"));
        // The mouse header with the given text after the first port's handler declaration, the
        // second port's declarations inserted (empty when the insertion fails).
        const auto mouseWith = [&](const QString &after, bool (*insert)(QString &)) {
            // Read anew for each call, so no earlier insertion is left in the text. With "\n" as
            // the added text there is one blank line between the handler declaration and the
            // report array; with an empty text the array follows directly.
            QString text = readFile(kUsbd + "/mouse_desc.h");
            text.replace("mouse_desc_handler;\n", "mouse_desc_handler;\n" + after);
            return insert(text) ? text : QString();
        };
        // With a line feed of its own a blank line after the declaration stays.
        QVERIFY(mouseWith("\n", &GenerateCode_USB::InsertMouseDesc2Defines)
                    .contains("mouse_desc_handler;\nextern usbd_desc_handler mouse_desc_handler_2;\n\n"));
        // Beside the second full-speed port it has none: it takes the blank line's place.
        QVERIFY(mouseWith("\n", &GenerateCode_USB::InsertMouseSecondPortDefines)
                    .contains("mouse_desc_handler;\nextern usbd_desc_handler mouse_desc_handler_2;\n"
                              "extern uint8_t g_usbd_mouse_report[USBD_MOUSE_SIZ_REPORT_DESC];\n"));
        // Beside the second full-speed port the line after it goes on behind it, a directive excepted.
        QVERIFY(mouseWith("", &GenerateCode_USB::InsertMouseSecondPortDefines)
                    .contains("mouse_desc_handler;\nextern usbd_desc_handler mouse_desc_handler_2;"
                              "extern uint8_t g_usbd_mouse_report[USBD_MOUSE_SIZ_REPORT_DESC];\n"));
        // The preprocessor takes "#" as a directive only at the start of a line, so #ifdef put
        // behind the declaration would no longer compile.
        QVERIFY(mouseWith("#ifdef MOUSE_EXTRA\n#endif\n", &GenerateCode_USB::InsertMouseSecondPortDefines)
                    .contains("mouse_desc_handler_2;\n#ifdef MOUSE_EXTRA\n"));
        // Blanks may stand before the "#", so an indented directive has to be recognised too, and
        // it keeps its indentation.
        QVERIFY(mouseWith("  #ifdef MOUSE_EXTRA\n  #endif\n", &GenerateCode_USB::InsertMouseSecondPortDefines)
                    .contains("mouse_desc_handler_2;\n  #ifdef MOUSE_EXTRA\n"));
        // Beside the high-speed core too, a directive keeps its own line.
        for (const QString &directive : {QString("#ifdef KEYBOARD_EXTRA\n"), QString("  #ifdef KEYBOARD_EXTRA\n")}) {
            // The added #endif closes the conditional; the check looks only at where the directive
            // starts.
            QString text = readFile(kUsbd + "/keyboard_desc.h");
            text.replace("keyboard_desc_handler;\n", "keyboard_desc_handler;\n" + directive + "#endif\n");
            QVERIFY(GenerateCode_USB::InsertKeyboardDesc2Defines(text));
            QVERIFY2(text.contains("keyboard_desc_handler_2;\n" + directive), qPrintable(text));
        }
        // The closing #endif follows the last declaration here, so exactly one line feed is
        // expected between them and no blank line.
        QString printer = readFile(kUsbd + "/printer_desc.h");
        QVERIFY(GenerateCode_USB::InsertPrinterDesc2Defines(printer));
        QVERIFY(printer.contains("extern usbd_desc_handler printer_desc_handler_2;\n#endif\n"));
        QVERIFY(!printer.contains("printer_desc_handler_2;\n\n"));
        // A block already there is not added again.
        const QString once = keyboard;
        // It returns true although there is nothing to add. Steps that run again over their own
        // output depend on this.
        QVERIFY(GenerateCode_USB::InsertKeyboardDesc2Defines(keyboard));
        QCOMPARE(keyboard, once);
        // A header without the interface string line.
        QString cut = readFile(kUsbd + "/msc_desc.h");
        // Takes out the whole line with its line feed. The insertion uses this define as an
        // anchor, and on failure it reports the anchor's text in missing.
        cut.remove(QRegularExpression("#define USBD_MSC_DESC_INTERFACE_STRING[^\n]*\n"));
        QString missing;
        QVERIFY(!GenerateCode_USB::InsertDesc2Defines(cut, "MSC", &missing));
        QCOMPARE(missing, QString("#define USBD_MSC_DESC_INTERFACE_STRING"));
        // An interface string with other characters than letters, digits and blanks is no anchor.
        QString hyphen = readFile(kUsbd + "/msc_desc.h");
        // Group 1 keeps the define and its padding, so only the quoted value changes.
        hyphen.replace(QRegularExpression("(#define USBD_MSC_DESC_INTERFACE_STRING +)\"[^\"]*\""), "\\1\"Mass-Storage\"");
        // Guards the set-up: had the expression matched nothing, the checks below would run on an
        // unchanged header.
        QVERIFY(hyphen.contains("\"Mass-Storage\""));
        // The same text is expected as in the previous check, so a value left over from there
        // would hide a call that reports nothing.
        missing.clear();
        QVERIFY(!GenerateCode_USB::InsertDesc2Defines(hyphen, "MSC", &missing));
        QCOMPARE(missing, QString("#define USBD_MSC_DESC_INTERFACE_STRING"));
        // The missing anchor is the last of the strings, yet no "_2" string line was added either:
        // a failed insertion does not leave half a block of strings.
        QVERIFY(!hyphen.contains("DESC_MANUFACTURER_STRING_2"));
    }

    // Both cores run one class: the shared header declares the "_2" names, the second copies define
    // them and keep their objects to themselves; both instances compile and link together, and a
    // second run gives the same bytes.
    void bothCoresClassFiles_data()
    {
        // header lists lines that the shared class header must have exactly once, classCopy
        // fragments that the edited "_class_2.c" must have.
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("classCopy");
        // Shows the two ways of keeping the instances apart: objects used only within the copy
        // become static and keep their names, while what the project calls from outside gets the
        // "_2" ending and a declaration in the header.
        QTest::newRow("CDC") << "CDC"
                             << QStringList{"extern usbd_class_handler cdc_class_handler;\nextern usbd_class_handler cdc_class_handler_2;\n",
                                            "uint16_t usb_vcp_get_rxdata_2(void *udev, uint8_t *recv_data);\n",
                                            "error_status usb_vcp_send_data_2(void *udev, uint8_t *send_data, uint16_t len);\n"}
                             << QStringList{"static linecoding_type linecoding =", "static cdc_struct_type cdc_struct;",
                                            "usbd_class_handler cdc_class_handler_2 =", "uint16_t usb_vcp_get_rxdata_2("};
        // The copy also has to use the second instance's report array, not just rename its own
        // handler.
        QTest::newRow("custom HID") << "CUSTOMHID"
                                    << QStringList{"extern usbd_class_handler custom_hid_class_handler_2;\n",
                                                   "usb_sts_type custom_hid_class_send_report_2(void *udev, uint8_t *report, uint16_t len);\n"}
                                    << QStringList{"static custom_hid_type custom_hid_struct;", "g_usbd_custom_hid_report_2[0]"};
        // The keyboard class reads two arrays of its descriptor source, the report and the HID
        // descriptor, and both must be the "_2" ones.
        QTest::newRow("keyboard") << "KEYBOARD"
                                  << QStringList{"extern usbd_class_handler keyboard_class_handler_2;\n",
                                                 "usb_sts_type usb_keyboard_class_send_report_2(void *udev, uint8_t *report, uint16_t len);\n",
                                                 "void usb_hid_keyboard_send_char_2(void *udev, uint8_t ascii_code);\n"}
                                  << QStringList{"static keyboard_type keyboard_struct;", "void usb_hid_keyboard_send_char_2(",
                                                 "g_usbd_keyboard_report_2[0]", "g_keyboard_usb_desc_2[0]"};
        QTest::newRow("mouse") << "MOUSE" << QStringList{"void usb_hid_mouse_send_2(void *udev, uint8_t op);\n"}
                               << QStringList{"static mouse_type mouse_struct;", "usbd_class_handler mouse_class_handler_2 ="};
        QTest::newRow("MSC") << "MSC" << QStringList{"extern usbd_class_handler msc_class_handler_2;\n"}
                             << QStringList{"static msc_type msc_struct;", "usbd_class_handler msc_class_handler_2 ="};
        QTest::newRow("printer") << "PRINTER"
                                 << QStringList{"error_status usb_printer_send_data_2(void *udev, uint8_t *send_data, uint16_t len);\n",
                                                "uint16_t usb_printer_get_rxdata_2(void *udev, uint8_t *recv_data);\n"}
                                 << QStringList{"static printer_type printer_struct;"};
        QTest::newRow("WinUSB") << "WINUSB" << QStringList{"extern usbd_class_handler winusb_class_handler_2;\n"}
                                << QStringList{"static winusb_struct_type winusb_struct;", "error_status usb_winusb_send_data_2("};
    }
    void bothCoresClassFiles()
    {
        QFETCH(QString, suffix);
        QFETCH(QStringList, header);
        QFETCH(QStringList, classCopy);
        const QString s = stem(suffix);
        Project p(secondCopies(suffix));
        // Read before the step runs, to show further down that the first instance's descriptor
        // source is not touched.
        const QString firstDesc = p.read(p.src(), s + "_desc.c");
        auto usb = emitter(p, devicePage(suffix, suffix));
        QVERIFY2(runStep(*usb, suffix, p.inc(), p.src()), qPrintable(usb->Problem()));
        const QString classH = p.read(p.inc(), s + "_class.h");
        for (const QString &line : header) {
            QVERIFY2(classH.contains(line), qPrintable(line + "\n---\n" + classH));
            // Exactly one, so a declaration added twice fails as well as a missing one.
            QCOMPARE(classH.count(line), 1);
        }
        const QString copy = p.read(p.src(), s + "_class_2.c");
        for (const QString &t : classCopy)
            QVERIFY2(copy.contains(t), qPrintable(t + "\n---\n" + copy));
        // Traces of an edit applied twice: "static static" from marking a definition that was
        // already static, "_2_2" from renaming a name that already had the ending. The copy must
        // also be without the board LED calls.
        QVERIFY(!copy.contains("static static") && !copy.contains("_2_2") && !copy.contains("vn48_led"));
        const QString desc2 = p.read(p.src(), s + "_desc_2.c");
        QVERIFY(desc2.contains("usbd_desc_handler " + s + "_desc_handler_2 ="));
        // The second descriptor source must read its ids and strings from the "_2" defines; with
        // the plain ones the second core would report the first core's values.
        QVERIFY(desc2.contains("_VENDOR_ID_2)") && desc2.contains("_DESC_INTERFACE_STRING_2\n"));
        QCOMPARE(p.read(p.src(), s + "_desc.c"), firstDesc);
        // The product text is built from the parameter suffix, not the file stem, so for custom
        // HID it reads "HS CUSTOMHID Product".
        QVERIFY(p.read(p.inc(), s + "_desc.h").contains("\"HS " + suffix + " Product\""));

        QStringList sources{s + "_class.c", s + "_class_2.c", s + "_desc.c", s + "_desc_2.c"};
        // This source has no second copy. It is linked in so that a global name it shares with
        // either instance shows up as defined twice.
        if (suffix == "MSC")
            sources << "msc_bot_scsi.c";
        const QString link = p.compileAndLink(sources);
        QVERIFY2(link.isEmpty(), qPrintable(link));

        // Taken after the first run, then compared with the result of a new generator working on
        // the files already edited.
        const auto once = p.snapshot();
        QVERIFY2(runStep(*emitter(p, devicePage(suffix, suffix)), suffix, p.inc(), p.src()), "second run");
        QCOMPARE(p.snapshot(), once);
    }

    // FS alone runs custom HID: its header from FS, the class source without the board LED calls,
    // no "_2" file touched.
    void customHidOneCore()
    {
        // The "_2" copies are made although only FS runs the class, so that the checks below can
        // show the step leaves them alone.
        Project p(secondCopies("CUSTOMHID"));
        const auto before = p.snapshot();
        auto usb = emitter(p, devicePage("CUSTOMHID", "NONE"));
        QVERIFY2(usb->WriteCustomHidFiles(p.inc(), p.src()), qPrintable(usb->Problem()));
        QVERIFY(p.read(p.inc(), "custom_hid_desc.h").contains("\"FS CUSTOMHID Product\""));
        const QString classC = p.read(p.src(), "custom_hid_class.c");
        QVERIFY(!classC.contains("vn48_led"));
        // Only the calls are taken out, not their lines, so the indentation of two emptied lines
        // remains in the function body.
        QVERIFY(classC.contains("static void class_init(void *udev)\n{\n  (void)udev;\n  \n  \n}\n"));
        const auto after = p.snapshot();
        // The class header stays as it was too, since a single instance needs no "_2"
        // declarations.
        for (const QString &f : {"custom_hid_class_2.c", "custom_hid_desc_2.c", "custom_hid_class.h"})
            QCOMPARE(after.value(f), before.value(f));
        // The second copies are left out: they still define the same global names as the first
        // sources and could not be linked beside them.
        const QString link = p.compileAndLink({"custom_hid_class.c", "custom_hid_desc.c"});
        QVERIFY2(link.isEmpty(), qPrintable(link));
    }

    // MSC on both cores edits its three second-core files and writes msc_diskio from the templates.
    void mscBothCores()
    {
        // The snapshot below is taken after the "_2" copies exist, so a difference in them comes
        // from the step and not from the copying.
        Project p(secondCopies("MSC"));
        const auto before = p.snapshot();
        auto usb = emitter(p, devicePage("MSC", "MSC"));
        QVERIFY2(usb->WriteMscFiles(p.inc(), p.src()), qPrintable(usb->Problem()));
        const auto after = p.snapshot();
        for (const QString &f : {"msc_desc_2.c", "msc_class.h", "msc_class_2.c"})
            QVERIFY2(after.value(f) != before.value(f), qPrintable(f));
        // The first line names the template, which also shows that the header and the source were
        // not swapped.
        QVERIFY(after.value("msc_diskio.h").startsWith("/* msc_diskio.h */"));
        QVERIFY(after.value("msc_diskio.c").startsWith("/* msc_diskio.c */"));
    }

    // The same steps on the two full-speed ports FS1 and FS2: FS2 is the second core.
    void fullSpeedPorts_data()
    {
        // file is a path from the Project's root, with inc/ or src/ in front, because some rows
        // look at sources instead of headers. The settings have to use the FS1 and FS2 names.
        QTest::addColumn<QString>("fs1");
        QTest::addColumn<QString>("fs2");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The port count does not decide about "_2": FS2 is the only one running custom HID, so
        // its values go into the plain defines.
        QTest::newRow("FS1 CDC, FS2 custom HID: FS2 into the plain defines")
            << "CDC" << "CUSTOMHID" << QStringList() << "CUSTOMHID" << "inc/custom_hid_desc.h"
            << QStringList{"#define USBD_CUSHID_VENDOR_ID                  0x2E22\n",
                           "#define USBD_CUSHID_DESC_MANUFACTURER_STRING    \"FS2 Maker\"\n"}
            << QStringList{"_2", "FS1"};
        QTest::newRow("FS1 CDC, FS2 custom HID: FS1 into CDC")
            << "CDC" << "CUSTOMHID" << QStringList() << "CDC" << "inc/cdc_desc.h"
            << QStringList{"\"FS1 CDC Product\"", "0x1F11"} << QStringList{"_2", "FS2"};
        // All six values, both ids and the four strings, have to come from FS2 when FS1 has no
        // class.
        QTest::newRow("FS1 none, FS2 printer")
            << "NONE" << "PRINTER" << QStringList() << "PRINTER" << "inc/printer_desc.h"
            << QStringList{"0x2E22", "0x0202", "\"FS2 Maker\"", "\"FS2 PRINTER Product\"", "\"FS2 Config\"",
                           "\"FS2 Interface\""}
            << QStringList{"_2", "FS1"};
        // Only the FS2 product is empty, so that one "_2" line keeps the header's text while the
        // other FS2 values come from the page.
        QTest::newRow("MSC on both, FS2 product empty")
            << "MSC" << "MSC" << QStringList{"DEVICE_FS2_Product_MSC="} << "MSC" << "inc/msc_desc.h"
            << QStringList{"\"FS1 MSC Product\"", "#define USBD_MSC_DESC_PRODUCT_STRING_2       \"VN48 Mass Storage\"\n",
                           "#define USBD_MSC_VENDOR_ID_2 ", "\"FS2 Maker\""}
            << QStringList{"ErrorValue"};
        QTest::newRow("custom HID on both: the arrays")
            << "CUSTOMHID" << "CUSTOMHID" << QStringList() << "CUSTOMHID" << "inc/custom_hid_desc.h"
            << QStringList{"extern uint8_t g_usbd_custom_hid_report_2[USBD_CUSHID_SIZ_REPORT_DESC];\n",
                           "extern uint8_t g_custom_hid_usb_desc_2[9];\n"}
            << QStringList();
        QTest::newRow("custom HID on both: no LED calls in the copy")
            << "CUSTOMHID" << "CUSTOMHID" << QStringList() << "CUSTOMHID" << "src/custom_hid_class_2.c"
            << QStringList{"custom_hid_class_handler_2"} << QStringList{"vn48_led_"};
        // The descriptor copy has a table of its own to hide: being static, its name cannot meet
        // the same one in winusb_desc.c at link time.
        QTest::newRow("WinUSB on both: descriptor copy")
            << "WINUSB" << "WINUSB" << QStringList() << "WINUSB" << "src/winusb_desc_2.c"
            << QStringList{"static const uint8_t winusb_os_string[8]"} << QStringList{"static static"};
        QTest::newRow("WinUSB on both: class copy")
            << "WINUSB" << "WINUSB" << QStringList() << "WINUSB" << "src/winusb_class_2.c"
            << QStringList{"static winusb_struct_type winusb_struct;"} << QStringList{"static static"};
    }
    void fullSpeedPorts()
    {
        QFETCH(QString, fs1);
        QFETCH(QString, fs2);
        QFETCH(QStringList, settings);
        QFETCH(QString, step);
        QFETCH(QString, file);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Project p(secondCopies(fs1) + secondCopies(fs2));
        QMap<QString, QString> once;
        // Two runs with a new generator each, over the same files. The snapshot is taken after the
        // first, so the comparison covers what the second one does to edited files.
        for (int run = 0; run < 2; ++run) {
            auto usb = emitter(p, devicePage(fs1, fs2, settings, kPorts));
            // Has to come before the step; it goes with the FS1 and FS2 parameter names that
            // kPorts gave the page.
            usb->SetOtgCores(GenerateCode_USB::OtgCores::Fs1Fs2);
            QVERIFY2(runStep(*usb, step, p.inc(), p.src()), qPrintable(usb->Problem()));
            if (run == 0)
                once = p.snapshot();
        }
        // A second run over the same files changes nothing.
        QCOMPARE(p.snapshot(), once);
        // Read after the second run, so the fragments are checked on files that went through the
        // step twice.
        const QString text = readFile(p.dir.path() + "/" + file);
        for (const QString &s : present)
            QVERIFY2(text.contains(s), qPrintable(s + "\n---\n" + text));
        for (const QString &s : absent)
            QVERIFY2(!text.contains(s), qPrintable(s + "\n---\n" + text));
        // Only rows with one class on both ports have edited "_2" sources that can stand beside
        // the first ones. For MSC the link works without msc_bot_scsi.c, because -r leaves calls
        // to it open.
        if (fs1 == fs2) {
            const QString link = p.compileAndLink({stem(fs1) + "_class.c", stem(fs1) + "_class_2.c", stem(fs1) + "_desc.c",
                                                   stem(fs1) + "_desc_2.c"});
            QVERIFY2(link.isEmpty(), qPrintable(link));
        }
    }

    // A pack header whose manufacturer string is not letters, digits and blanks is not the pack's:
    // the step fails naming the define and leaves the header as copied.
    void headerStringOutOfPatternFails()
    {
        // No second copies are needed, as only FS1 runs CDC.
        Project p;
        QString header = p.read(p.inc(), "cdc_desc.h");
        header.replace(QRegularExpression("(#define USBD_CDC_DESC_MANUFACTURER_STRING +)\"[^\"]*\""), "\\1\"Var-nex\"");
        // Makes sure that the replacement took place; otherwise the step would succeed and the
        // test would fail for the wrong reason.
        QVERIFY(header.contains("\"Var-nex\""));
        WriteLatin1File(p.inc() + "/cdc_desc.h", header);
        auto usb = emitter(p, devicePage("CDC", "NONE", {}, kPorts));
        usb->SetOtgCores(GenerateCode_USB::OtgCores::Fs1Fs2);
        QVERIFY(!usb->WriteCdcFiles(p.inc(), p.src()));
        QVERIFY2(usb->Problem().contains("USBD_CDC_DESC_MANUFACTURER_STRING"), qPrintable(usb->Problem()));
        // Compared with the altered text, not with the pack's: the failing step must not have
        // written any part of its changes to the header.
        QCOMPARE(p.read(p.inc(), "cdc_desc.h"), header);
    }

    // Host CDC on both full-speed ports: the class state's extern goes, five "_2" declarations come.
    void hostCdcOnBothPorts()
    {
        // The empty device list passed below switches the device side off, so this is a project
        // with two host ports only.
        Project p({"usbh_cdc_class_2.c"});
        auto usb = emitter(p, {}, hostPage("CDC", "CDC", kPorts));
        usb->SetOtgCores(GenerateCode_USB::OtgCores::Fs1Fs2);
        QVERIFY2(usb->WriteHostCdcFiles(p.inc(), p.src()), qPrintable(usb->Problem()));
        const QString h = p.read(p.inc(), "usbh_cdc_class.h");
        // The second source has its own static usbh_cdc. C does not allow a static definition
        // after an extern declaration of the same name, so that line cannot stay in the header
        // both sources include.
        QVERIFY(!h.contains("extern usbh_cdc_type usbh_cdc;\n") && !h.contains("__weak"));
        // The pattern finds functions by "_2(" and the handler object by "_2;": four functions and
        // one handler make five.
        QCOMPARE(h.count(QRegularExpression("_2\\(|_2;")), 5);
        QVERIFY(p.read(p.src(), "usbh_cdc_class_2.c").contains("static usbh_cdc_type usbh_cdc;"));
    }

    void hostCdc_data()
    {
        // Only the second core varies; FS runs CDC in both rows.
        QTest::addColumn<QString>("hs");
        QTest::newRow("FS alone") << "NONE";
        QTest::newRow("both cores") << "CDC";
    }
    void hostCdc()
    {
        QFETCH(QString, hs);
        const bool both = hs == "CDC";
        Project p({"usbh_cdc_class_2.c"});
        const QString copyBefore = p.read(p.src(), "usbh_cdc_class_2.c");
        auto usb = emitter(p, {}, hostPage("CDC", hs));
        QVERIFY2(usb->WriteHostCdcFiles(p.inc(), p.src()), qPrintable(usb->Problem()));
        const QString h = p.read(p.inc(), "usbh_cdc_class.h");
        QVERIFY(!h.contains("__weak"));
        // With one core the extern line stays. It goes only when the second source brings a static
        // object of the same name.
        QCOMPARE(h.contains("extern usbh_cdc_type usbh_cdc;\n"), !both);
        QCOMPARE(h.contains("_2"), both);
        if (both) {
            for (const QString &d : {"extern usbh_class_handler_type uhost_cdc_class_handler_2;\n",
                                     "void cdc_start_transmission_2(usbh_core_type *phost, uint8_t *data, uint32_t len);\n",
                                     "void cdc_start_reception_2(usbh_core_type *uhost, uint8_t *data, uint32_t len);\n",
                                     "void cdc_transmit_complete_2(usbh_core_type *uhost);\n",
                                     "void cdc_receive_complete_2(usbh_core_type *uhost);\n"})
                QVERIFY2(h.contains(d), qPrintable(d + h));
            const QString copy = p.read(p.src(), "usbh_cdc_class_2.c");
            // The callback stays weak in the copy, so a project can define its own
            // cdc_receive_complete_2 without a clash.
            QVERIFY(copy.contains("static usbh_cdc_type usbh_cdc;") && copy.contains("__WEAK void cdc_receive_complete_2("));
            QVERIFY(copy.contains("usbh_class_handler_type uhost_cdc_class_handler_2 ="));
        } else {
            // With one core the copy is neither renamed nor marked static.
            QCOMPARE(p.read(p.src(), "usbh_cdc_class_2.c"), copyBefore);
        }
        const QString c = p.read(p.src(), "usbh_cdc_class.c");
        // The lower-case spelling is replaced, not removed: both weak functions of the first
        // source must still be marked.
        QVERIFY(!c.contains("__weak") && c.count("__WEAK") == 2);
        // Both come from the template folder, the header into inc and the source into src, and
        // with one core as well as with two.
        QVERIFY(QFile::exists(p.inc() + "/usbh_user.h") && QFile::exists(p.src() + "/usbh_user.c"));
        // With FS alone the copy still has the first source's global names, so linking the two
        // would fail.
        const QString link = p.compileAndLink(both ? QStringList{"usbh_cdc_class.c", "usbh_cdc_class_2.c"}
                                                   : QStringList{"usbh_cdc_class.c"});
        QVERIFY2(link.isEmpty(), qPrintable(link));
        const auto once = p.snapshot();
        QVERIFY(emitter(p, {}, hostPage("CDC", hs))->WriteHostCdcFiles(p.inc(), p.src()));
        QCOMPARE(p.snapshot(), once);
    }

    void hostHidBothCores()
    {
        // Serves twice: as the copies to make and, further down, as the second half of the sources
        // to link. HID has three sources per instance.
        const QStringList copies{"usbh_hid_class_2.c", "usbh_hid_keyboard_2.c", "usbh_hid_mouse_2.c"};
        Project p(copies);
        auto usb = emitter(p, {}, hostPage("HID", "HID"));
        QVERIFY2(usb->WriteHostHidFiles(p.inc(), p.src()), qPrintable(usb->Problem()));
        const QString mouse = p.read(p.src(), "usbh_hid_mouse_2.c");
        QVERIFY(mouse.contains("void usbh_hid_mouse_decode_2(uint8_t *mouse_data)\n"));
        // Helpers and objects used only inside the mouse source turn static, and just the decode
        // function, called from another source, gets "_2". One static in front covers both x_pos
        // and y_pos, since they share a declaration.
        for (const QString &f : {"static usb_hid_mouse_type hid_mouse;", "static uint16_t x_pos = 0, y_pos = 0;",
                                 "static void usbh_hid_mouse_position(uint8_t x, uint8_t y)",
                                 "static void usbh_hid_mouse_process(usb_hid_mouse_type *mouse)"})
            QVERIFY2(mouse.contains(f), qPrintable(f));
        QVERIFY(p.read(p.inc(), "usbh_hid_mouse.h").contains("void usbh_hid_mouse_decode_2(uint8_t *mouse_data);\n"));
        QVERIFY(p.read(p.src(), "usbh_hid_keyboard_2.c").contains("void usbh_hid_keyboard_decode_2(uint8_t *data)"));
        QVERIFY(p.read(p.src(), "usbh_hid_class_2.c").contains("static usb_sts_type usbh_hid_set_idle("));
        QVERIFY(p.read(p.inc(), "usbh_hid_class.h").contains("extern usbh_class_handler_type uhost_hid_class_handler_2;\n"));
        QVERIFY(QFile::exists(p.src() + "/usbh_user.c"));
        // Links all six sources, so a name left global in any of the copies fails as defined
        // twice.
        const QString link = p.compileAndLink(QStringList{"usbh_hid_class.c", "usbh_hid_keyboard.c", "usbh_hid_mouse.c"} + copies);
        QVERIFY2(link.isEmpty(), qPrintable(link));
        const auto once = p.snapshot();
        QVERIFY(emitter(p, {}, hostPage("HID", "HID"))->WriteHostHidFiles(p.inc(), p.src()));
        QCOMPARE(p.snapshot(), once);
    }

    // Host MSC on both cores: the second copy becomes an instance of its own and the project links;
    // on one core the files stay as the pack has them.
    void hostMsc_data()
    {
        QTest::addColumn<QString>("hs");
        QTest::newRow("FS alone") << "NONE";
        QTest::newRow("both cores") << "MSC";
    }
    void hostMsc()
    {
        QFETCH(QString, hs);
        const bool both = hs == "MSC";
        Project p({"usbh_msc_class_2.c"});
        // Taken before the step, with the "_2" copy already in place, for the case where nothing
        // may change.
        const auto before = p.snapshot();
        auto usb = emitter(p, {}, hostPage("MSC", hs));
        QVERIFY2(usb->WriteHostMscFiles(p.inc(), p.src()), qPrintable(usb->Problem()));
        if (!both) {
            // Compares both folders as a whole, so a file added by the step would be noticed as
            // well as an edited one.
            QCOMPARE(p.snapshot(), before);
            return;
        }
        const QString h = p.read(p.inc(), "usbh_msc_class.h");
        // The extern line has to go for the same reason as in host CDC: the second source defines
        // its own static usbh_msc.
        QVERIFY2(!h.contains("extern usbh_msc_type usbh_msc;")
                     && h.contains("extern usbh_class_handler_type uhost_msc_class_handler_2;\n"),
                 qPrintable(h));
        const QString copy = p.read(p.src(), "usbh_msc_class_2.c");
        QVERIFY(copy.contains("static usbh_msc_type usbh_msc;") && copy.contains("uhost_msc_class_handler_2 ="));
        // The bot source exists once and is linked beside both instances, so its global names are
        // checked against theirs.
        const QString link =
            p.compileAndLink({"usbh_msc_class.c", "usbh_msc_class_2.c", "usbh_msc_bot_scsi.c"});
        QVERIFY2(link.isEmpty(), qPrintable(link));
        const auto once = p.snapshot();
        QVERIFY(emitter(p, {}, hostPage("MSC", hs))->WriteHostMscFiles(p.inc(), p.src()));
        QCOMPARE(p.snapshot(), once);
    }

    // Ids and strings go into the header as entered: an unsigned suffix, lower-case hex, Latin-1
    // letters (one byte each in the Latin-1 header); the header still compiles.
    void valuesAsEntered_data()
    {
        // line is a byte array because the test compares the file's raw bytes. An FS setting shows
        // up in the plain define, an HS setting in the "_2" one.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("vendor id with a suffix") << "DEVICE_HS_VID=0x5F17U"
                                                 << QByteArray("#define USBD_CDC_VENDOR_ID_2             0x5F17U\n");
        QTest::newRow("product id, lower case") << "DEVICE_FS_PID_CDC=0x5f17u"
                                                << QByteArray("#define USBD_CDC_PRODUCT_ID                 0x5f17u\n");
        QTest::newRow("vendor id, a long suffix") << "DEVICE_FS_VID=22295UL"
                                                  << QByteArray("#define USBD_CDC_VENDOR_ID                  22295UL\n");
        // The setting is built from UTF-8, where the accented letter takes the two bytes C3 A9; in
        // the header it must be the single byte E9.
        QTest::newRow("product, Latin-1 letters") << QString::fromUtf8("DEVICE_FS_Product_CDC=Caf\xc3\xa9 Port")
                                                  << QByteArray("\"Caf\xe9 Port\"\n");
    }
    void valuesAsEntered()
    {
        QFETCH(QString, setting);
        QFETCH(QByteArray, line);
        Project p(secondCopies("CDC"));
        auto usb = emitter(p, devicePage("CDC", "CDC", {setting}));
        QVERIFY2(usb->WriteCdcFiles(p.inc(), p.src()), qPrintable(usb->Problem()));
        // Opened directly and not through readFile, so the bytes are checked as they are on disk.
        QFile header(p.inc() + "/cdc_desc.h");
        QVERIFY(header.open(QIODevice::ReadOnly));
        const QByteArray bytes = header.readAll();
        QVERIFY2(bytes.contains(line), bytes.constData());
        // Only the id rows go on to a second run and a link; the row with the product text ends
        // here.
        if (!setting.contains("_VID=") && !setting.contains("_PID_"))
            return;
        // A run over the header this one wrote (no fresh pack copy) takes the old id whole.
        QVERIFY2(emitter(p, devicePage("CDC", "CDC", {setting}))->WriteCdcFiles(p.inc(), p.src()), "second run");
        QFile again(p.inc() + "/cdc_desc.h");
        QVERIFY(again.open(QIODevice::ReadOnly));
        // Equal bytes mean that the old id was replaced together with its suffix. Matching just
        // the digits of 0x5F17U would leave the old U behind the new value and give 0x5F17UU.
        QCOMPARE(again.readAll(), bytes);
        const QString link = p.compileAndLink({"cdc_class.c", "cdc_class_2.c", "cdc_desc.c", "cdc_desc_2.c"});
        QVERIFY2(link.isEmpty(), qPrintable(link));
    }

    // A missing file or a value the header cannot hold stops the step naming it; what was written
    // before stays written.
    void refused()
    {
        {
            Project p({"cdc_desc_2.c"});   // cdc_class_2.c not made
            auto usb = emitter(p, devicePage("CDC", "CDC"));
            QVERIFY(!usb->WriteCdcFiles(p.inc(), p.src()));
            QVERIFY2(usb->Problem().contains("cdc_class_2.c"), qPrintable(usb->Problem()));
            // The step reaches cdc_class_2.c last: by then the descriptor header, the second
            // descriptor source and the class header already have their "_2" names.
            QVERIFY(p.read(p.inc(), "cdc_desc.h").contains("USBD_CDC_VENDOR_ID_2"));
            QVERIFY(p.read(p.src(), "cdc_desc_2.c").contains("cdc_desc_handler_2"));
            QVERIFY(p.read(p.inc(), "cdc_class.h").contains("cdc_class_handler_2"));
        }
        {
            Project p;
            // With a pack header gone, the message must name the file and point to the firmware
            // package as its source.
            QFile::remove(p.inc() + "/winusb_desc.h");
            auto usb = emitter(p, devicePage("WINUSB", "NONE"));
            QVERIFY(!usb->WriteWinusbFiles(p.inc(), p.src()));
            QVERIFY(usb->Problem().contains("winusb_desc.h") && usb->Problem().contains("firmware package"));
        }
        {
            Project p;
            QFile::remove(p.inc() + "/usbh_cdc_class.h");
            auto usb = emitter(p, {}, hostPage("CDC", "NONE"));
            QVERIFY(!usb->WriteHostCdcFiles(p.inc(), p.src()));
            QVERIFY(usb->Problem().contains("usbh_cdc_class.h") && usb->Problem().contains("firmware package"));
        }
        // A quote or a backslash would end or alter the C string in the header. 0xZZ is no number,
        // and 0x5F17U2 has a digit after its suffix. 65536 and 0x10000 are the same value, one
        // above 65535, the largest that fits in 16 bits.
        for (const QString &bad : {"DEVICE_HS_Product_CDC=Port \"2\"", "DEVICE_HS_VID=0xZZ", "DEVICE_HS_VID=65536",
                                  "DEVICE_HS_VID=0x10000", "DEVICE_HS_Manufacturer=a\\b", "DEVICE_HS_VID=0x5F17U2"}) {
            // The second copies are all there, so the bad value is the only thing that can stop
            // the step.
            Project p(secondCopies("CDC"));
            const QString header = p.read(p.inc(), "cdc_desc.h");
            auto usb = emitter(p, devicePage("CDC", "CDC", {bad}));
            QVERIFY(!usb->WriteCdcFiles(p.inc(), p.src()));
            // The message must name the parameter, for example DEVICE_HS_VID, which is the part of
            // the entry before "=".
            QVERIFY2(usb->Problem().contains(bad.section('=', 0, 0)), qPrintable(usb->Problem()));
            // The bad values belong to HS, but the valid FS values were not written either: the
            // header is left whole until all its values have been accepted.
            QCOMPARE(p.read(p.inc(), "cdc_desc.h"), header);
        }
    }
};

// The class is declared in this source and not in a header, so the moc output has to be included
// below it, where the class is already known.
FORGE_TEST_CLASS(TestUsbClassFiles)
#include "tst_UsbClassFiles.moc"
