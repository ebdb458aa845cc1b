// Descriptor headers of the USB device classes: the ids and strings of the core that runs a class,
// and the second instance's "_2" defines when both cores run the same class.

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/GenerateCode_USB.h"
#include "codegen/middleware/MiddlewareFrame.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// One device class with the defaults its second instance starts from.
struct DescClass {
    const char *suffix;        // mode and parameter suffix
    const char *word;          // file stem
    const char *infix;         // macro infix of the defines
    const char *reportArray;   // report descriptor array, or null
    const char *descArray;     // nine-byte descriptor array, or null
    const char *productId;
    int vendorSpaces;          // blanks after USBD_<M>_VENDOR_ID_2
    const char *product;
    const char *configuration;
    const char *interface;
    // The handler's "_2" declaration ends its own line: beside the high-speed core, beside the
    // second full-speed port.
    bool lineFeedAfterHandler;
    bool lineFeedAfterHandlerFs1Fs2;
};

const DescClass kDescClasses[] = {
    {"CDC", "cdc", "CDC", nullptr, nullptr, "0x5740", 13, "VN48 Virtual Com Port  ", "Virtual ComPort Config",
     "Virtual ComPort Interface", false, false},
    {"CUSTOMHID", "custom_hid", "CUSHID", "g_usbd_custom_hid_report", "g_custom_hid_usb_desc", "0x5745", 10,
     "Custom HID", "Custom HID Config", "Custom HID Interface", true, true},
    {"KEYBOARD", "keyboard", "KEYBOARD", "g_usbd_keyboard_report", "g_keyboard_usb_desc", "0x6040", 8, "Keyboard",
     "Keyboard Config", "Keyboard Interface", false, false},
    {"MOUSE", "mouse", "MOUSE", "g_usbd_mouse_report", "g_mouse_usb_desc", "0x5710", 11, "Mouse", "Mouse Config",
     "Mouse Interface", true, false},
    {"MSC", "msc", "MSC", nullptr, nullptr, "0x5720", 17, "VN48 Mass Storage", "Mass Storage Config",
     "Mass Storage Interface", false, false},
    {"PRINTER", "printer", "PRINTER", nullptr, nullptr, "0x57FF", 9, "VN48 Printer", "Printer Config",
     "Printer Interface", false, false},
    {"WINUSB", "winusb", "WINUSB", nullptr, nullptr, "0x5780", 13, "VN48 WinUSB", "WinUSB Config", "WinUSB Interface",
     false, false},
};

const DescClass *descClass(const QString &suffix)
{
    for (const DescClass &c : kDescClasses) {
        if (suffix == QLatin1String(c.suffix))
            return &c;
    }
    return nullptr;
}

// Inserts added after every match of anchor unless marker is in the text already (a header edited
// by an earlier run, whose ids may no longer fit the pack's anchor). False when the anchor is absent.
bool insertAfter(QString &text, const QRegularExpression &anchor, const QString &marker,
                 const std::function<QString(int end)> &added)
{
    if (text.contains(marker))
        return true;
    if (!anchor.match(text).hasMatch())
        return false;
    QString out;
    int from = 0;
    auto it = anchor.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(from, m.capturedEnd() - from);
        out += added(m.capturedEnd());
        from = m.capturedEnd();
    }
    out += text.midRef(from);
    text = out;
    return true;
}

QRegularExpression literalLine(const QString &line)
{
    return QRegularExpression(QRegularExpression::escape(line) + QStringLiteral("\n"));
}

QString quoted(const char *s)
{
    return QLatin1Char('"') + QLatin1String(s) + QLatin1Char('"');
}

} // namespace

bool GenerateCode_USB::InsertDesc2Defines(QString &text, const QString &classSuffix, QString *missing, OtgCores cores)
{
    const DescClass *c = descClass(classSuffix);
    if (!c)
        return false;
    const QString d = QStringLiteral("#define USBD_") + QLatin1String(c->infix) + QLatin1Char('_');
    const QString handler = QStringLiteral("extern usbd_desc_handler ") + QLatin1String(c->word)
                            + QStringLiteral("_desc_handler");
    auto fail = [missing](const QString &what) {
        if (missing)
            *missing = what;
        return false;
    };

    const QString ids = QStringLiteral("\n") + d + QStringLiteral("VENDOR_ID_2") + QString(c->vendorSpaces, QLatin1Char(' '))
                        + QStringLiteral("0x5F17\n") + d + QStringLiteral("PRODUCT_ID_2")
                        + QString(c->vendorSpaces - 1, QLatin1Char(' ')) + QLatin1String(c->productId)
                        + QLatin1Char('\n');
    if (!insertAfter(text, QRegularExpression(QStringLiteral("(") + d + QStringLiteral("PRODUCT_ID *)[0-9A-Zx]+\n")),
                     d + QStringLiteral("VENDOR_ID_2 "), [&](int) { return ids; }))
        return fail(d + QStringLiteral("PRODUCT_ID"));

    const QString strings = QStringLiteral("\n") + d + QStringLiteral("DESC_MANUFACTURER_STRING_2  \"Varnex\"\n") + d
                            + QStringLiteral("DESC_PRODUCT_STRING_2       ") + quoted(c->product) + QLatin1Char('\n') + d
                            + QStringLiteral("DESC_CONFIGURATION_STRING_2 ") + quoted(c->configuration)
                            + QLatin1Char('\n') + d + QStringLiteral("DESC_INTERFACE_STRING_2     ")
                            + quoted(c->interface) + QLatin1Char('\n');
    if (!insertAfter(text,
                     QRegularExpression(QStringLiteral("(") + d + QStringLiteral("DESC_INTERFACE_STRING *)\"[0-9A-Za-z ]+\"\n")),
                     d + QStringLiteral("DESC_MANUFACTURER_STRING_2 "), [&](int) { return strings; }))
        return fail(d + QStringLiteral("DESC_INTERFACE_STRING"));

    // Without a line feed of its own the new declaration takes the place of a blank line after the
    // first, or the next line follows it on the same line; a preprocessor directive (indented or
    // not) must start its own line, so it keeps one.
    const QString handler2 = handler + QStringLiteral("_2;");
    if (!insertAfter(text, literalLine(handler + QLatin1Char(';')), handler2, [&](int end) {
            int at = end;
            while (at < text.size() && (text.at(at) == QLatin1Char(' ') || text.at(at) == QLatin1Char('\t')))
                ++at;
            const bool directiveFollows = at < text.size() && text.at(at) == QLatin1Char('#');
            const bool own = cores == OtgCores::Fs1Fs2 ? c->lineFeedAfterHandlerFs1Fs2 : c->lineFeedAfterHandler;
            return handler2 + (own || directiveFollows ? QStringLiteral("\n") : QString());
        }))
        return fail(handler + QLatin1Char(';'));

    if (c->reportArray) {
        const QString size = QStringLiteral("[USBD_") + QLatin1String(c->infix) + QStringLiteral("_SIZ_REPORT_DESC];");
        const QString report = QStringLiteral("extern uint8_t ") + QLatin1String(c->reportArray);
        if (!insertAfter(text, literalLine(report + size), report + QStringLiteral("_2") + size,
                         [&](int) { return report + QStringLiteral("_2") + size + QLatin1Char('\n'); }))
            return fail(report + size);
        const QString desc = QStringLiteral("extern uint8_t ") + QLatin1String(c->descArray);
        if (!insertAfter(text, literalLine(desc + QStringLiteral("[9];")), desc + QStringLiteral("_2[9];"),
                         [&](int) { return desc + QStringLiteral("_2[9];\n"); }))
            return fail(desc + QStringLiteral("[9];"));
    }
    return true;
}

bool GenerateCode_USB::ApplyDescriptorDefines(QString &text, const QString &core, const QString &suffix,
                                              const QString &infix, bool second)
{
    struct Row {
        QString parameter;
        QString define;
        bool number;
    };
    const QString p = core + QLatin1Char('_');
    const QString d = QStringLiteral("USBD_") + infix + QLatin1Char('_');
    const QString s = second ? QStringLiteral("_2") : QString();
    const Row rows[] = {
        {p + QStringLiteral("VID"), d + QStringLiteral("VENDOR_ID") + s, true},
        {p + QStringLiteral("PID_") + suffix, d + QStringLiteral("PRODUCT_ID") + s, true},
        {p + QStringLiteral("Manufacturer"), d + QStringLiteral("DESC_MANUFACTURER_STRING") + s, false},
        {p + QStringLiteral("Product_") + suffix, d + QStringLiteral("DESC_PRODUCT_STRING") + s, false},
        {p + QStringLiteral("Configuration_") + suffix, d + QStringLiteral("DESC_CONFIGURATION_STRING") + s, false},
        {p + QStringLiteral("Interface_") + suffix, d + QStringLiteral("DESC_INTERFACE_STRING") + s, false},
    };
    for (const Row &row : rows) {
        QString value;
        if (!RequireDeviceParam(row.parameter, &value))
            return false;
        // An empty value leaves the define's present value.
        if (!value.trimmed().isEmpty() && (row.number ? !IsDescriptorId(value) : !IsSafeDescriptorString(value)))
            return Fail(tr("The USB_DEVICE parameter %1 cannot go into a descriptor: %2").arg(row.parameter, value));
        const bool ok = row.number ? ReplaceDefineNumber(text, row.parameter, row.define)
                                   : ReplaceDefineString(text, row.parameter, row.define);
        if (!ok)
            return Fail(tr("The class header has no define %1.").arg(row.define));
    }
    return true;
}

bool GenerateCode_USB::UpdateClassDesc(const QString &incDir, const QString &suffix)
{
    const DescClass *c = descClass(suffix);
    if (!c)
        return false;
    const QString header = QLatin1String(c->word) + QStringLiteral("_desc.h");
    const QString path = incDir + QLatin1Char('/') + header;
    if (!GeneratedFileExists(path))
        return Fail(tr("%1 is missing from the include folder: install the firmware package of the chip and "
                       "generate again.").arg(header));
    // The first core's values go into the plain defines; the second core's too when it runs the
    // class alone, else into the "_2" block.
    const QStringList cores = OtgCoreNames();
    const bool first = ClassChosen(false, cores.at(0), suffix);
    const bool second = ClassChosen(false, cores.at(1), suffix);
    const QString firstPrefix = QStringLiteral("DEVICE_") + cores.at(0);
    const QString secondPrefix = QStringLiteral("DEVICE_") + cores.at(1);
    const QString infix = QLatin1String(c->infix);
    const bool ok = UpdateFileInPlace(path, [&](QString &text) {
        if (first && second) {
            QString missing;
            if (!InsertDesc2Defines(text, suffix, &missing, m_otgCores))
                return Fail(tr("%1 lacks the line the second core's definitions follow: %2").arg(header, missing));
            return ApplyDescriptorDefines(text, firstPrefix, suffix, infix)
                   && ApplyDescriptorDefines(text, secondPrefix, suffix, infix, true);
        }
        if (first)
            return ApplyDescriptorDefines(text, firstPrefix, suffix, infix);
        if (second)
            return ApplyDescriptorDefines(text, secondPrefix, suffix, infix);
        return true;
    });
    return ok || Fail(tr("%1 cannot be written.").arg(header));
}

bool GenerateCode_USB::UpdateCdcDesc(const QString &incDir) { return UpdateClassDesc(incDir, QStringLiteral("CDC")); }
bool GenerateCode_USB::UpdateCustomHidDesc(const QString &incDir) { return UpdateClassDesc(incDir, QStringLiteral("CUSTOMHID")); }
bool GenerateCode_USB::UpdateKeyboardDesc(const QString &incDir) { return UpdateClassDesc(incDir, QStringLiteral("KEYBOARD")); }
bool GenerateCode_USB::UpdateMouseDesc(const QString &incDir) { return UpdateClassDesc(incDir, QStringLiteral("MOUSE")); }
bool GenerateCode_USB::UpdateMscDesc(const QString &incDir) { return UpdateClassDesc(incDir, QStringLiteral("MSC")); }
bool GenerateCode_USB::UpdatePrinterDesc(const QString &incDir) { return UpdateClassDesc(incDir, QStringLiteral("PRINTER")); }
bool GenerateCode_USB::UpdateWinusbDesc(const QString &incDir) { return UpdateClassDesc(incDir, QStringLiteral("WINUSB")); }
