// Class steps of the two OTG cores: the class files the project writer copied from the firmware
// pack are finished in place. When both cores run one class, the second copies ("_2") become an
// instance of their own: public names gain "_2", file-scope objects turn static and the shared
// headers gain the "_2" declarations. Every edit leaves text it already made alone, so a second
// run over the same files gives the same bytes.

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/GenerateCode_USB.h"
#include "codegen/middleware/MiddlewareFrame.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace {

enum class Edit {
    Rename,       // every N, also inside longer words, becomes N_2 (where not already so)
    MakeStatic,   // every T becomes "static T" (where not already so)
    AddDecl2,     // after the declaration line L its copy declaring the "_2" name
    RemovePattern,// every match of the regular expression goes
    Replace,      // every A becomes B
};

struct EditRow {
    Edit kind;
    QString text;
    QString with;   // Replace only
};

enum class Folder { Include, Source };

} // namespace

struct UsbFileEditor {
    QString file;
    Folder folder;
    bool secondCopy;   // a "_2" copy the project writer makes from the first-core file
    std::vector<EditRow> edits;
};

namespace {

EditRow rename(const char *n) { return {Edit::Rename, QLatin1String(n), QString()}; }
EditRow makeStatic(const char *t) { return {Edit::MakeStatic, QLatin1String(t), QString()}; }
EditRow addDecl2(const char *l) { return {Edit::AddDecl2, QLatin1String(l), QString()}; }
EditRow removePattern(const char *r) { return {Edit::RemovePattern, QLatin1String(r), QString()}; }
EditRow replace(const char *a, const char *b) { return {Edit::Replace, QLatin1String(a), QLatin1String(b)}; }

// The declaration L with its declared name (before "(" of a function, else before ";") given "_2".
QString secondDeclaration(const QString &line)
{
    int end = line.indexOf(QLatin1Char('('));
    if (end < 0)
        end = line.lastIndexOf(QLatin1Char(';'));
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    QString copy = line;
    copy.insert(end, QStringLiteral("_2"));
    return copy;
}

void apply(QString &text, const EditRow &row)
{
    switch (row.kind) {
    case Edit::Rename:
        text.replace(QRegularExpression(QRegularExpression::escape(row.text) + QStringLiteral("(?!_2)")),
                     row.text + QStringLiteral("_2"));
        break;
    case Edit::MakeStatic:
        text.replace(QRegularExpression(QStringLiteral("(?<!static )") + QRegularExpression::escape(row.text)),
                     QStringLiteral("static ") + row.text);
        break;
    case Edit::AddDecl2: {
        const QString copy = secondDeclaration(row.text);
        if (text.contains(copy))
            break;
        text.replace(row.text + QLatin1Char('\n'), row.text + QLatin1Char('\n') + copy + QLatin1Char('\n'));
        break;
    }
    case Edit::RemovePattern:
        text.remove(QRegularExpression(row.text));
        break;
    case Edit::Replace:
        text.replace(row.text, row.with);
        break;
    }
}

// The six descriptor defines of a class's second copy refer to the "_2" defines of the shared header.
std::vector<EditRow> descDefines(const char *infix)
{
    std::vector<EditRow> rows;
    for (const char *d : {"VENDOR_ID", "PRODUCT_ID", "DESC_MANUFACTURER_STRING", "DESC_PRODUCT_STRING",
                          "DESC_CONFIGURATION_STRING", "DESC_INTERFACE_STRING"})
        rows.push_back({Edit::Rename, QStringLiteral("USBD_%1_%2").arg(QLatin1String(infix), QLatin1String(d)), QString()});
    return rows;
}

UsbFileEditor desc2(const char *word, const char *infix, std::initializer_list<EditRow> more)
{
    UsbFileEditor e{QLatin1String(word) + QStringLiteral("_desc_2.c"), Folder::Source, true, descDefines(infix)};
    e.edits.insert(e.edits.end(), more);
    return e;
}

UsbFileEditor editor(const char *file, Folder folder, bool secondCopy, std::initializer_list<EditRow> edits)
{
    return {QLatin1String(file), folder, secondCopy, edits};
}

const EditRow kLedOff = removePattern("vn48_led_off\\(\\w+\\);");
const EditRow kLedOn = removePattern("vn48_led_on\\(\\w+\\);");

// ---- device classes
const UsbFileEditor kCustomHidClassC = editor("custom_hid_class.c", Folder::Source, false, {kLedOff, kLedOn});

const UsbFileEditor kCdcDesc2C = desc2("cdc", "CDC", {rename("cdc_desc_handler")});
const UsbFileEditor kCdcClassH = editor("cdc_class.h", Folder::Include, false,
    {addDecl2("extern usbd_class_handler cdc_class_handler;"),
     addDecl2("uint16_t usb_vcp_get_rxdata(void *udev, uint8_t *recv_data);"),
     addDecl2("error_status usb_vcp_send_data(void *udev, uint8_t *send_data, uint16_t len);")});
const UsbFileEditor kCdcClass2C = editor("cdc_class_2.c", Folder::Source, true,
    {rename("cdc_class_handler"), rename("usb_vcp_get_rxdata"), rename("usb_vcp_send_data"),
     makeStatic("linecoding_type linecoding ="), makeStatic("cdc_struct_type cdc_struct;")});

const UsbFileEditor kCustomHidDesc2C = desc2("custom_hid", "CUSHID",
    {rename("custom_hid_desc_handler"), rename("g_custom_hid_usb_desc"), rename("g_usbd_custom_hid_report")});
const UsbFileEditor kCustomHidClassH = editor("custom_hid_class.h", Folder::Include, false,
    {addDecl2("extern usbd_class_handler custom_hid_class_handler;"),
     addDecl2("usb_sts_type custom_hid_class_send_report(void *udev, uint8_t *report, uint16_t len);")});
const UsbFileEditor kCustomHidClass2C = editor("custom_hid_class_2.c", Folder::Source, true,
    {rename("custom_hid_class_handler"), rename("custom_hid_class_send_report"),
     makeStatic("custom_hid_type custom_hid_struct;"), rename("g_custom_hid_usb_desc"),
     rename("g_usbd_custom_hid_report"), kLedOff, kLedOn});

const UsbFileEditor kKeyboardDesc2C = desc2("keyboard", "KEYBOARD",
    {rename("keyboard_desc_handler"), rename("g_usbd_keyboard_report"), rename("g_keyboard_usb_desc")});
const UsbFileEditor kKeyboardClassH = editor("keyboard_class.h", Folder::Include, false,
    {addDecl2("extern usbd_class_handler keyboard_class_handler;"),
     addDecl2("usb_sts_type usb_keyboard_class_send_report(void *udev, uint8_t *report, uint16_t len);"),
     addDecl2("void usb_hid_keyboard_send_char(void *udev, uint8_t ascii_code);")});
const UsbFileEditor kKeyboardClass2C = editor("keyboard_class_2.c", Folder::Source, true,
    {rename("keyboard_class_handler"), rename("usb_keyboard_class_send_report"), rename("usb_hid_keyboard_send_char"),
     makeStatic("keyboard_type keyboard_struct;"), rename("g_usbd_keyboard_report"), rename("g_keyboard_usb_desc")});

const UsbFileEditor kMouseDesc2C = desc2("mouse", "MOUSE",
    {rename("mouse_desc_handler"), rename("g_usbd_mouse_report"), rename("g_mouse_usb_desc")});
const UsbFileEditor kMouseClassH = editor("mouse_class.h", Folder::Include, false,
    {addDecl2("extern usbd_class_handler mouse_class_handler;"),
     addDecl2("usb_sts_type usb_mouse_class_send_report(void *udev, uint8_t *report, uint16_t len);"),
     addDecl2("void usb_hid_mouse_send(void *udev, uint8_t op);")});
const UsbFileEditor kMouseClass2C = editor("mouse_class_2.c", Folder::Source, true,
    {rename("mouse_class_handler"), rename("usb_mouse_class_send_report"), rename("usb_hid_mouse_send"),
     makeStatic("mouse_type mouse_struct;"), rename("g_usbd_mouse_report"), rename("g_mouse_usb_desc")});

const UsbFileEditor kMscDesc2C = desc2("msc", "MSC", {rename("msc_desc_handler")});
const UsbFileEditor kMscClassH = editor("msc_class.h", Folder::Include, false,
    {addDecl2("extern usbd_class_handler msc_class_handler;")});
const UsbFileEditor kMscClass2C = editor("msc_class_2.c", Folder::Source, true,
    {rename("msc_class_handler"), makeStatic("msc_type msc_struct;")});

const UsbFileEditor kPrinterDesc2C = desc2("printer", "PRINTER", {rename("printer_desc_handler")});
const UsbFileEditor kPrinterClassH = editor("printer_class.h", Folder::Include, false,
    {addDecl2("extern usbd_class_handler printer_class_handler;"),
     addDecl2("error_status usb_printer_send_data(void *udev, uint8_t *send_data, uint16_t len);"),
     addDecl2("uint16_t usb_printer_get_rxdata(void *udev, uint8_t *recv_data);")});
const UsbFileEditor kPrinterClass2C = editor("printer_class_2.c", Folder::Source, true,
    {rename("printer_class_handler"), rename("usb_printer_get_rxdata"), rename("usb_printer_send_data"),
     makeStatic("printer_type printer_struct;")});

const UsbFileEditor kWinusbDesc2C = desc2("winusb", "WINUSB",
    {rename("winusb_desc_handler"), makeStatic("const uint8_t winusb_os_string[8]")});
const UsbFileEditor kWinusbClassH = editor("winusb_class.h", Folder::Include, false,
    {addDecl2("extern usbd_class_handler winusb_class_handler;"),
     addDecl2("error_status usb_winusb_send_data(void *udev, uint8_t *send_data, uint16_t len);"),
     addDecl2("uint16_t usb_winusb_get_rxdata(void *udev, uint8_t *recv_data);")});
const UsbFileEditor kWinusbClass2C = editor("winusb_class_2.c", Folder::Source, true,
    {rename("winusb_class_handler"), rename("usb_winusb_get_rxdata"), rename("usb_winusb_send_data"),
     makeStatic("winusb_struct_type winusb_struct;")});

// ---- host classes
const UsbFileEditor kUsbhCdcClassHBoth = editor("usbh_cdc_class.h", Folder::Include, false,
    {replace("extern usbh_cdc_type usbh_cdc;\n", ""),
     addDecl2("extern usbh_class_handler_type uhost_cdc_class_handler;"),
     addDecl2("void cdc_start_transmission(usbh_core_type *phost, uint8_t *data, uint32_t len);"),
     addDecl2("void cdc_start_reception(usbh_core_type *uhost, uint8_t *data, uint32_t len);"),
     addDecl2("void cdc_transmit_complete(usbh_core_type *uhost);"),
     addDecl2("void cdc_receive_complete(usbh_core_type *uhost);"), replace("__weak ", "")});
const UsbFileEditor kUsbhCdcClassH = editor("usbh_cdc_class.h", Folder::Include, false, {replace("__weak ", "")});
const UsbFileEditor kUsbhCdcClassC = editor("usbh_cdc_class.c", Folder::Source, false, {replace("__weak", "__WEAK")});
const UsbFileEditor kUsbhCdcClassCLower = editor("usbh_cdc_class.c", Folder::Source, false, {replace("__WEAK", "__weak")});
const UsbFileEditor kUsbhCdcClass2C = editor("usbh_cdc_class_2.c", Folder::Source, true,
    {makeStatic("usbh_cdc_type usbh_cdc;"), rename("uhost_cdc_class_handler"), rename("cdc_start_transmission"),
     rename("cdc_transmit_complete"), rename("cdc_start_reception"), rename("cdc_receive_complete"),
     replace("__weak", "__WEAK")});

// The host MSC class's second instance, made as the CDC one: without it both copies define the
// class state and handler, and the project does not link.
const UsbFileEditor kUsbhMscClassHBoth = editor("usbh_msc_class.h", Folder::Include, false,
    {replace("extern usbh_msc_type usbh_msc;\n", ""),
     addDecl2("extern usbh_class_handler_type uhost_msc_class_handler;")});
const UsbFileEditor kUsbhMscClass2C = editor("usbh_msc_class_2.c", Folder::Source, true,
    {makeStatic("usbh_msc_type usbh_msc;"), rename("uhost_msc_class_handler")});
const UsbFileEditor kUsbhHidClassH = editor("usbh_hid_class.h", Folder::Include, false,
    {addDecl2("extern usbh_class_handler_type uhost_hid_class_handler;")});
const UsbFileEditor kUsbhHidClass2C = editor("usbh_hid_class_2.c", Folder::Source, true,
    {rename("uhost_hid_class_handler"), makeStatic("usbh_hid_type usbh_hid;"),
     makeStatic("usb_sts_type usbh_hid_get_desc"), makeStatic("usb_sts_type usbh_hid_get_report"),
     makeStatic("usb_sts_type usbh_hid_set_idle"), makeStatic("usb_sts_type usbh_hid_set_protocol"),
     makeStatic("usb_sts_type usbh_clear_endpoint_feature")});
const UsbFileEditor kUsbhHidKeyboardH = editor("usbh_hid_keyboard.h", Folder::Include, false,
    {addDecl2("void usbh_hid_keyboard_decode(uint8_t *data);")});
const UsbFileEditor kUsbhHidKeyboard2C = editor("usbh_hid_keyboard_2.c", Folder::Source, true,
    {rename("usbh_hid_keyboard_decode")});
const UsbFileEditor kUsbhHidMouseH = editor("usbh_hid_mouse.h", Folder::Include, false,
    {addDecl2("void usbh_hid_mouse_decode(uint8_t *mouse_data);")});
const UsbFileEditor kUsbhHidMouse2C = editor("usbh_hid_mouse_2.c", Folder::Source, true,
    {makeStatic("usb_hid_mouse_type hid_mouse;"), makeStatic("uint16_t x_pos = 0, y_pos = 0;"),
     makeStatic("void usbh_hid_mouse_position(uint8_t x, uint8_t y)"),
     makeStatic("void usbh_hid_mouse_button_press(uint8_t button)"),
     makeStatic("void usbh_hid_mouse_button_release(uint8_t button)"),
     makeStatic("void usbh_hid_mouse_process(usb_hid_mouse_type *mouse)"),
     replace("void usbh_hid_mouse_decode(uint8_t *mouse_data)", "void usbh_hid_mouse_decode_2(uint8_t *mouse_data)")});

// A device class step: the descriptor header, the editors that always run, the second instance's
// editors when both cores run the class, and the user templates.
struct UsbDeviceStep {
    const char *suffix;
    QList<const UsbFileEditor *> always;
    QList<const UsbFileEditor *> bothCores;
    QStringList includeTemplates;
    QStringList sourceTemplates;
};

const UsbDeviceStep kSteps[] = {
    {"CDC", {}, {&kCdcDesc2C, &kCdcClassH, &kCdcClass2C}, {}, {}},
    {"CUSTOMHID", {&kCustomHidClassC}, {&kCustomHidDesc2C, &kCustomHidClassH, &kCustomHidClass2C}, {}, {}},
    {"KEYBOARD", {}, {&kKeyboardDesc2C, &kKeyboardClassH, &kKeyboardClass2C}, {}, {}},
    {"MOUSE", {}, {&kMouseDesc2C, &kMouseClassH, &kMouseClass2C}, {}, {}},
    {"MSC", {}, {&kMscDesc2C, &kMscClassH, &kMscClass2C}, {"msc_diskio.h"}, {"msc_diskio.c"}},
    {"PRINTER", {}, {&kPrinterDesc2C, &kPrinterClassH, &kPrinterClass2C}, {}, {}},
    {"WINUSB", {}, {&kWinusbDesc2C, &kWinusbClassH, &kWinusbClass2C}, {}, {}},
};

const UsbDeviceStep *deviceStep(const QString &suffix)
{
    for (const UsbDeviceStep &step : kSteps) {
        if (suffix == QLatin1String(step.suffix))
            return &step;
    }
    return nullptr;
}

} // namespace

bool GenerateCode_USB::RunFileEditor(const QString &folder, const UsbFileEditor &editor)
{
    const QString path = folder + QLatin1Char('/') + editor.file;
    if (!GeneratedFileExists(path)) {
        if (editor.secondCopy)
            return Fail(tr("%1 is missing from the source folder: both USB cores run its class, and the second "
                           "core needs this copy of the firmware package's class source. Prepare the project "
                           "files again and generate.").arg(editor.file));
        if (editor.folder == Folder::Include)
            return Fail(tr("%1 is missing from the include folder: install the firmware package of the chip and "
                           "generate again.").arg(editor.file));
        return Fail(tr("%1 is missing from the source folder: install the firmware package of the chip and "
                       "generate again.").arg(editor.file));
    }
    const bool ok = UpdateFileInPlace(path, [&editor](QString &text) {
        for (const EditRow &row : editor.edits)
            apply(text, row);
        return true;
    });
    return ok || Fail(tr("%1 cannot be written.").arg(editor.file));
}

bool GenerateCode_USB::RunFileEditors(const QString &incDir, const QString &srcDir,
                                      const QList<const UsbFileEditor *> &editors)
{
    for (const UsbFileEditor *e : editors) {
        if (!RunFileEditor(e->folder == Folder::Include ? incDir : srcDir, *e))
            return false;
    }
    return true;
}

bool GenerateCode_USB::WriteUsbTemplate(const QString &outDir, const QString &fileName)
{
    if (WriteTemplateFile(m_templateRoot, ChipKindValue(), m_keepUserCode, outDir, fileName, &m_dropped))
        return true;
    return Fail(tr("%1 cannot be written.").arg(fileName));
}

bool GenerateCode_USB::UpdateCustomHidClassC(const QString &srcDir)
{
    return RunFileEditor(srcDir, kCustomHidClassC);
}

namespace {
// Both cores of the layout run the class: the second takes the "_2" copy.
bool bothCores(const GenerateCode_USB &usb, bool host, const QString &suffix)
{
    const QStringList cores = usb.OtgCoreNames();
    return usb.ClassChosen(host, cores.at(0), suffix) && usb.ClassChosen(host, cores.at(1), suffix);
}

bool bothDeviceCores(const GenerateCode_USB &usb, const QString &suffix)
{
    return bothCores(usb, false, suffix);
}

bool bothHostCores(const GenerateCode_USB &usb, const QString &suffix)
{
    return bothCores(usb, true, suffix);
}
} // namespace

bool GenerateCode_USB::EditSecondCoreClassFiles(const QString &incDir, const QString &srcDir, const QString &classSuffix)
{
    const UsbDeviceStep *step = deviceStep(classSuffix);
    return step && RunFileEditors(incDir, srcDir, step->bothCores);
}

bool GenerateCode_USB::RunDeviceClassStep(const QString &incDir, const QString &srcDir, const QString &suffix)
{
    const UsbDeviceStep &step = *deviceStep(suffix);
    if (!UpdateClassDesc(incDir, suffix) || !RunFileEditors(incDir, srcDir, step.always))
        return false;
    if (bothDeviceCores(*this, suffix) && !EditSecondCoreClassFiles(incDir, srcDir, suffix))
        return false;
    for (const QString &file : step.includeTemplates) {
        if (!WriteUsbTemplate(incDir, file))
            return false;
    }
    for (const QString &file : step.sourceTemplates) {
        if (!WriteUsbTemplate(srcDir, file))
            return false;
    }
    return true;
}

bool GenerateCode_USB::WriteCdcFiles(const QString &incDir, const QString &srcDir) { return RunDeviceClassStep(incDir, srcDir, QStringLiteral("CDC")); }
bool GenerateCode_USB::WriteCustomHidFiles(const QString &incDir, const QString &srcDir) { return RunDeviceClassStep(incDir, srcDir, QStringLiteral("CUSTOMHID")); }
bool GenerateCode_USB::WriteKeyboardFiles(const QString &incDir, const QString &srcDir) { return RunDeviceClassStep(incDir, srcDir, QStringLiteral("KEYBOARD")); }
bool GenerateCode_USB::WriteMouseFiles(const QString &incDir, const QString &srcDir) { return RunDeviceClassStep(incDir, srcDir, QStringLiteral("MOUSE")); }
bool GenerateCode_USB::WritePrinterFiles(const QString &incDir, const QString &srcDir) { return RunDeviceClassStep(incDir, srcDir, QStringLiteral("PRINTER")); }
bool GenerateCode_USB::WriteWinusbFiles(const QString &incDir, const QString &srcDir) { return RunDeviceClassStep(incDir, srcDir, QStringLiteral("WINUSB")); }
bool GenerateCode_USB::WriteMscFiles(const QString &incDir, const QString &srcDir) { return RunDeviceClassStep(incDir, srcDir, QStringLiteral("MSC")); }

bool GenerateCode_USB::UpdateUsbhCdcClassH(const QString &incDir)
{
    return RunFileEditor(incDir, bothHostCores(*this, QStringLiteral("CDC")) ? kUsbhCdcClassHBoth : kUsbhCdcClassH);
}

bool GenerateCode_USB::ReplaceUsbhCdcClassWeakMacro(const QString &srcDir)
{
    return RunFileEditor(srcDir, Form().hostCdcWeak == FamilyForm::WeakMarker::ToLower ? kUsbhCdcClassCLower : kUsbhCdcClassC);
}

bool GenerateCode_USB::WriteHostCdcFiles(const QString &incDir, const QString &srcDir)
{
    if (!UpdateUsbhCdcClassH(incDir) || !ReplaceUsbhCdcClassWeakMacro(srcDir))
        return false;
    if (bothHostCores(*this, QStringLiteral("CDC")) && !RunFileEditor(srcDir, kUsbhCdcClass2C))
        return false;
    return WriteUsbTemplate(incDir, QStringLiteral("usbh_user.h")) && WriteUsbTemplate(srcDir, QStringLiteral("usbh_user.c"));
}

bool GenerateCode_USB::WriteHostMscFiles(const QString &incDir, const QString &srcDir)
{
    // The class has nothing else to write: a run without the pack's class files (no second copy
    // made) has nothing to finish and goes on as it did.
    if (!bothHostCores(*this, QStringLiteral("MSC")) || !GeneratedFileExists(srcDir + QStringLiteral("/usbh_msc_class_2.c")))
        return true;
    return RunFileEditors(incDir, srcDir, {&kUsbhMscClassHBoth, &kUsbhMscClass2C});
}

bool GenerateCode_USB::WriteHostHidFiles(const QString &incDir, const QString &srcDir)
{
    if (bothHostCores(*this, QStringLiteral("HID"))
        && !RunFileEditors(incDir, srcDir, {&kUsbhHidClassH, &kUsbhHidClass2C, &kUsbhHidKeyboardH,
                                            &kUsbhHidKeyboard2C, &kUsbhHidMouseH, &kUsbhHidMouse2C}))
        return false;
    return WriteUsbTemplate(incDir, QStringLiteral("usbh_user.h")) && WriteUsbTemplate(srcDir, QStringLiteral("usbh_user.c"));
}
