// The USB run of the device-only full-speed core: usb_conf.h, usb_app.h/.c, the chosen class's
// descriptor header, msc_diskio and the USB blocks of main.c and the interrupt source.

#include "chipdb/TextRules.h"
#include "chipdb/ValueHelpers.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/GenerateCode_USB.h"
#include "codegen/middleware/MiddlewareFrame.h"
#include "codegen/middleware/MiddlewareSections.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegExp>

namespace {

// The core's mode is held as kModePrefix plus a class suffix, such as VM_USB_DEVICE_FS1_CDC, or
// plus NONE when it runs no class.
const QString kMode = QStringLiteral("USB_DEVICE_FS1_Mode");
const QString kModePrefix = QStringLiteral("VM_USB_DEVICE_FS1_");

// One class goes by up to three spellings, which cannot be derived from one another. For custom
// HID the mode ends in CUSTOMHID, the header is custom_hid_desc.h and the macros carry CUSHID.
struct UsbfsClass {
    const char *suffix;   // mode suffix and descriptor parameter suffix
    const char *word;     // section word in usb_app.c and the header stem
    const char *infix;    // macro infix of the descriptor defines
};

// In the order the entry tests the mode.
const UsbfsClass kClasses[] = {
    {"CDC", "cdc", "CDC"},           {"CUSTOMHID", "custom_hid", "CUSHID"}, {"KEYBOARD", "keyboard", "KEYBOARD"},
    {"MOUSE", "mouse", "MOUSE"},     {"PRINTER", "printer", "PRINTER"},    {"WINUSB", "winusb", "WINUSB"},
    {"MSC", "msc", "MSC"},
};

// Section order of usb_app.c's include and init passes.
const char *const kWordOrder[] = {"cdc", "custom_hid", "keyboard", "mouse", "msc", "printer", "winusb"};
// Holds the same seven words as kWordOrder in another order. A class added to kClasses needs its
// word in both lists, or its sections in usb_app.c are neither kept nor removed.
const char *const kTaskOrder[] = {"cdc", "winusb", "mouse", "keyboard", "custom_hid", "printer", "msc"};

// Leads from a section word back to the mode suffix, so "custom_hid" gives "CUSTOMHID". A word
// that is not in kClasses gives a null string.
QString suffixOfWord(const QString &word)
{
    for (const UsbfsClass &c : kClasses) {
        if (word == QLatin1String(c.word))
            return QLatin1String(c.suffix);
    }
    return QString();
}

bool keepSection(QString &text, const QString &tag, bool keep)
{
    return ReplaceSection(text, tag, keep);
}

} // namespace

// Keeps the first problem of a run, so the precise cause recorded by an inner step survives the
// general message its caller adds afterwards. The result is false in every case, which lets
// callers write "return Fail(...)".
bool GenerateCode_USB::Fail(const QString &problem)
{
    if (m_problem.isEmpty())
        m_problem = problem;
    return false;
}

// Tests for "not NONE" rather than for a known class, so an unknown mode value counts as in use
// too.
bool GenerateCode_USB::UsbfsCoreInUse() const
{
    return m_deviceUsed && GetDeviceParam(kMode) != kModePrefix + QLatin1String("NONE");
}

// Compares the mode alone and does not look at m_deviceUsed; the emitters here that ask it run
// inside the m_deviceUsed branch of EmitUsbfsDeviceFiles.
bool GenerateCode_USB::UsbfsClassChosen(const QString &suffix) const
{
    return GetDeviceParam(kMode) == kModePrefix + suffix;
}

// Presence is tested apart from the value, so a missing parameter fails by name while an empty one
// passes. On failure *value is left as it was.
bool GenerateCode_USB::RequireDeviceParam(const QString &name, QString *value)
{
    if (!HasMiddlewareParam(m_deviceParams, name))
        return Fail(tr("The USB_DEVICE page has no parameter %1.").arg(name));
    *value = GetDeviceParam(name);
    return true;
}

// Accepts text that can stand unchanged between the quotes of a C string literal: a quote would
// end the literal, a backslash would start an escape, and a character above 0xFF does not fit one
// byte. An empty string passes.
bool GenerateCode_USB::IsSafeDescriptorString(const QString &value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
            || c.unicode() < 0x20 || c.unicode() > 0xFF)
            return false;
    }
    return true;
}

bool GenerateCode_USB::IsDescriptorId(const QString &value)
{
    // The page stores an id in hexadecimal or, where the user chose Dec, in decimal.
    return IsUsbDescriptorId(value);
}

// Runs the whole device-only pass and stops at the first step that fails. Files finished before
// that step keep their new content, as each one is updated on its own.
bool GenerateCode_USB::EmitUsbfsDeviceFiles(QString incDir, QString srcDir)
{
    m_problem.clear();
    if (m_deviceUsed) {
        // Every file below follows the class; without it the run would write a core with none.
        QString mode;
        if (!RequireDeviceParam(kMode, &mode))
            return false;
        if (!UpdateUsbfsConfH(incDir) || !UpdateUsbfsAppH(incDir) || !UpdateUsbfsAppC(srcDir)
            || !WriteUsbfsClassFiles(incDir, srcDir))
            return false;
    }
    // Reached without a used device as well, because the USB blocks of these two files then have
    // to be taken out.
    return UpdateUsbfsMainC(srcDir) && UpdateUsbfsIntC(srcDir);
}

bool GenerateCode_USB::UpdateUsbfsConfH(const QString &incDir)
{
    // Both edits work on one text in memory, so a failure in the addresses also leaves the buffer
    // options unwritten.
    return UpdateFileInPlace(incDir + QStringLiteral("/usb_conf.h"), [this](QString &text) {
        return EmitUsbfsBufferOptions(text) && EmitUsbfsEndpointAddresses(text);
    });
}

// Turns options off by commenting out their defines and has no branch that turns one on. It
// therefore expects a text whose defines are still active: the search also matches inside a define
// already commented out. A define that is not found is passed over silently.
bool GenerateCode_USB::EmitUsbfsBufferOptions(QString &text)
{
    if (GetDeviceParam(QStringLiteral("DEVICE_FS1_FIFO_Size")) == QLatin1String("512"))
        text.replace(QStringLiteral("#define USB_BUFFER_SIZE_EX "), QStringLiteral("/*  #define USB_BUFFER_SIZE_EX   */"));
    if (GetDeviceParam(QStringLiteral("Endpoint_FIFO_Auto_Malloc")) == QLatin1String("FALSE"))
        text.replace(QStringLiteral("#define USB_EPT_AUTO_MALLOC_BUFFER"),
                     QStringLiteral("/*  #define USB_EPT_AUTO_MALLOC_BUFFER  */"));
    if (!UsbfsClassChosen(QStringLiteral("WINUSB")))
        text.replace(QStringLiteral("#define USBD_SUPPORT_WINUSB    1"),
                     QStringLiteral("/*  #define USBD_SUPPORT_WINUSB    1  */"));
    return true;
}

// Lays the sixteen endpoint buffers out one after another, starting at the address the file gives
// EPT0_TX and ending with EPT7_RX. There is nothing to lay out when buffers are allocated
// automatically or the core runs no class.
bool GenerateCode_USB::EmitUsbfsEndpointAddresses(QString &text)
{
    if (GetDeviceParam(QStringLiteral("Endpoint_FIFO_Auto_Malloc")) == QLatin1String("TRUE") || !UsbfsCoreInUse())
        return true;
    QStringList caps;
    if (!FirstMatch(text, QStringLiteral("(#define EPT0_TX_ADDR *)([0-9A-Fx]+)"), &caps))
        return Fail(tr("usb_conf.h has no define %1.").arg(QStringLiteral("EPT0_TX_ADDR")));
    // Item 2 is the number alone; item 1 is the define with its spacing. This address is the one
    // that is read from the file, not computed.
    quint32 address = TextToUInt(nullptr, caps.at(2));
    // Each direction's buffer begins where the one before it ends: TX n, RX n, TX n+1 ...
    for (int step = 1; step < 16; ++step) {
        // The size comes from the buffer before, the define from the current one. At step 3,
        // before is 2, so Transmit size IN1 is added and EPT1_RX_ADDR is set; at step 2, Receive
        // size IN0 leads to EPT1_TX_ADDR.
        const int before = step - 1;
        const QString size = QStringLiteral("DEVICE_FS1_%1_FIFO_Size_IN%2")
                                 .arg(before % 2 == 0 ? QStringLiteral("Transmit") : QStringLiteral("Receive"))
                                 .arg(before / 2);
        const QString define =
            QStringLiteral("EPT%1_%2_ADDR").arg(step / 2).arg(step % 2 == 0 ? QStringLiteral("TX") : QStringLiteral("RX"));
        const QString pattern = QStringLiteral("(#define ") + define + QStringLiteral(" *)[0-9A-Fx]+");
        // Looked for before the size is read, so a missing define ends the run instead of leaving
        // a gap in the layout unnoticed.
        if (!FirstMatch(text, pattern, nullptr))
            return Fail(tr("usb_conf.h has no define %1.").arg(define));
        QString value;
        if (!RequireDeviceParam(size, &value))
            return false;
        // An empty size leaves this define as the file has it and does not move the running
        // address.
        if (value.trimmed().isEmpty())
            continue;
        bool ok = false;
        const quint32 bytes = TextToUInt(&ok, value.trimmed());
        if (!ok)
            return Fail(tr("The USB_DEVICE parameter %1 is not a byte count: %2").arg(size, value));
        // With EPT0_TX at 0x40 and a transmit size of 64, the sum is 128 and EPT0_RX becomes 0x80.
        address += bytes;
        // Upper-case digits matter: the pattern that finds these values accepts A-F but not a-f,
        // while the x of the prefix has to stay lower-case.
        const QString hex = QStringLiteral("0x") + QString::number(address, 16).toUpper();
        // Putting item 1 back keeps the define's name and column, so the number alone changes.
        ReplaceAllMatches(text, QRegExp(pattern), [&hex](const QStringList &c) { return c.at(1) + hex; });
    }
    return true;
}

// The handler's declaration follows the same flag as its body in usb_app.c and the handler block
// in the interrupt source, so the three stay in step.
bool GenerateCode_USB::UpdateUsbfsAppH(const QString &incDir)
{
    const bool inUse = UsbfsCoreInUse();
    return UpdateFileInPlace(incDir + QStringLiteral("/usb_app.h"), [inUse](QString &text) {
        return keepSection(text, QStringLiteral("fs1_irq_handler"), inUse);
    });
}

// Settles every USB section of usb_app.c in one edit. A section that cannot be settled makes the
// edit return false, and the file then stays unchanged.
bool GenerateCode_USB::UpdateUsbfsAppC(const QString &srcDir)
{
    const bool inUse = UsbfsCoreInUse();
    auto chosen = [this](const char *word) { return UsbfsClassChosen(suffixOfWord(QLatin1String(word))); };
    auto edit = [&](QString &text) {
        for (const char *word : kWordOrder) {
            if (!keepSection(text, QStringLiteral("device_%1_include").arg(QLatin1String(word)), chosen(word)))
                return false;
        }
        if (!keepSection(text, QStringLiteral("core_struct_fs1"), inUse))
            return false;
        // Three classes share this one buffer section, so it is settled once by their combined
        // flag and not within the loops over the words.
        const bool buffer = chosen("cdc") || chosen("winusb") || chosen("printer");
        if (!ReplaceSectionWithText(text, QStringLiteral("fs1_device_buffer"), buffer, QString(), true))
            return false;
        for (const char *word : kWordOrder) {
            if (!keepSection(text, QStringLiteral("fs1_device_%1_init").arg(QLatin1String(word)), chosen(word)))
                return false;
        }
        // Narrower than the buffer above: the printer class has the buffer but not this section.
        if (!keepSection(text, QStringLiteral("length_need"), chosen("cdc") || chosen("winusb")))
            return false;
        for (const char *word : kTaskOrder) {
            if (!keepSection(text, QStringLiteral("fs1_device_%1_task").arg(QLatin1String(word)), chosen(word)))
                return false;
        }
        QString body;
        // Read before the flag is tested, so a file without the handler section fails even when
        // the core is unused. It also means the section is known to exist for the two calls below
        // whose results are not checked.
        if (!SectionBody(text, QStringLiteral("fs1_irq_handler"), &body))
            return false;
        if (!inUse) {
            keepSection(text, QStringLiteral("fs1_irq_handler"), false);
        } else {
            body += QLatin1Char('\n');
            // device_irq_handler is nested inside fs1_irq_handler. The inner section is settled
            // and tidied in the extracted body first, and the finished body then takes the place
            // of the whole outer section.
            if (!keepSection(body, QStringLiteral("device_irq_handler"), true) || !RemoveBlankLinesBeforeBrace(body)
                || !RemoveBlankLinesAfterOpenBrace(body))
                return false;
            ReplaceSectionWith(text, QStringLiteral("fs1_irq_handler"), body);
        }
        // Comes last because sections taken out above can leave blank lines next to braces.
        RemoveBlankLinesBeforeBrace(text);
        RemoveBlankLinesAfterOpenBrace(text);
        return true;
    };
    if (UpdateFileInPlace(srcDir + QStringLiteral("/usb_app.c"), edit))
        return true;
    return Fail(tr("%1 cannot be completed: the file or one of its USB sections is missing.").arg(QStringLiteral("usb_app.c")));
}

// The mode names at most one class, so the first match finishes the job with its own return. With
// NONE the loop runs through and no class file is touched.
bool GenerateCode_USB::WriteUsbfsClassFiles(const QString &incDir, const QString &srcDir)
{
    for (const UsbfsClass &c : kClasses) {
        const QString suffix = QLatin1String(c.suffix);
        if (!UsbfsClassChosen(suffix))
            continue;
        const QString header = QLatin1String(c.word) + QStringLiteral("_desc.h");
        const QString path = incDir + QLatin1Char('/') + header;
        // Tested separately so that a missing header leads to the advice to install the package,
        // not to the message about a failed write.
        if (!GeneratedFileExists(path))
            return Fail(tr("%1 is missing from the include folder: install the firmware package of the chip and "
                           "generate again.").arg(header));
        if (!UpdateFileInPlace(path, [&](QString &text) {
                return ApplyDescriptorDefines(text, QStringLiteral("DEVICE_FS1"), suffix, QLatin1String(c.infix));
            }))
            return Fail(tr("%1 cannot be written.").arg(header));
        // Two classes need more than their descriptor header: custom HID edits its class source,
        // and mass storage gets the msc_diskio pair from the templates.
        if (suffix == QLatin1String("CUSTOMHID"))
            return UpdateCustomHidClassC(srcDir);
        if (suffix == QLatin1String("MSC"))
            return WriteUsbTemplate(incDir, QStringLiteral("msc_diskio.h"))
                   && WriteUsbTemplate(srcDir, QStringLiteral("msc_diskio.c"));
        return true;
    }
    return true;
}

bool GenerateCode_USB::UpdateUsbfsMainC(const QString &srcDir)
{
    // The flag is looked up on both the device and the host page; TRUE on either one takes the USB
    // include, init and task blocks out of main.c.
    const bool rtos = GetDeviceParam(QStringLiteral("FREERTOS_MID_ENABLE")) == QLatin1String("TRUE")
                      || GetHostParam(QStringLiteral("FREERTOS_MID_ENABLE")) == QLatin1String("TRUE");
    // Follows m_deviceUsed and not UsbfsCoreInUse, so a used device page in mode NONE still keeps
    // the blocks.
    const bool keep = m_deviceUsed && !rtos;
    const bool ok = UpdateFileInPlace(MainSourcePath(srcDir), [keep](QString &text) {
        return ReplaceSectionWithText(text, QStringLiteral("usb_app_include"), keep, QString(), true)
               && keepSection(text, QStringLiteral("usb_app_init"), keep)
               && keepSection(text, QStringLiteral("usb_app_task"), keep);
    });
    return ok || Fail(tr("%1 cannot be completed: the file or one of its USB sections is missing.").arg(QStringLiteral("main.c")));
}

bool GenerateCode_USB::UpdateUsbfsIntC(const QString &srcDir)
{
    // The include serves either role, whereas the handler block depends on the full-speed device
    // core having a class.
    const bool include = m_deviceUsed || m_hostUsed;
    const bool inUse = UsbfsCoreInUse();
    const QString path = InterruptSourcePath(ChipKindValue(), srcDir);
    const bool ok = UpdateFileInPlace(path, [&](QString &text) {
        // This section is required and its absence fails the update; the handler section below is
        // optional, which is why its result is dropped.
        if (!ReplaceSectionWithText(text, QStringLiteral("usb_app_include"), include, QString(), true))
            return false;
        // Absent when the interrupt writer took the USB handler out.
        keepSection(text, QStringLiteral("fs1_irq_handler"), inUse);
        return true;
    });
    return ok || Fail(tr("%1 cannot be completed: the file or one of its USB sections is missing.")
                          .arg(QFileInfo(path).fileName()));
}
