// The USB run of the OTG cores: usb_conf.h, usb_app.h/.c, the class steps, and the USB blocks of
// main.c and the interrupt source. The two-core chips (FS and HS) and the one-core chips (FS1) share
// the passes; each pass walks the cores it is given.

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/GenerateCode_USB.h"
#include "codegen/middleware/MiddlewareFrame.h"
#include "codegen/middleware/MiddlewareSections.h"
#include "text/TemplateText.h"

#include <QFileInfo>
#include <QRegExp>

namespace {

// One class a core can run: the mode suffix, the word of its section tags, its handlers and the
// names the high-speed task sections call, which take "_2" when both cores run the class.
struct OtgClass {
    // Written as the mode values spell it, such as CUSTOMHID in VM_USB_DEVICE_FS_CUSTOMHID. It is
    // compared with the page value, so it can differ from the word below: CUSTOMHID goes with
    // custom_hid.
    const char *suffix;
    // Goes into the section tags: "cdc" gives device_cdc_include, fs_device_cdc_init and
    // fs_device_cdc_task. It has to match the template's spelling.
    const char *word;
    // Looked up as plain text in the init section of the second core, and given "_2" there when
    // both cores run the class.
    const char *classHandler;
    // Treated like classHandler, and nullptr for the host classes, which leaves nothing to rename.
    const char *descHandler;
    // Unused places hold nullptr, which appendSecond skips. A class with one name or none needs no
    // special case in the task pass.
    const char *secondNames[2];
};

// Device classes in the order of the include and init sections.
const OtgClass kDeviceClasses[] = {
    {"CDC", "cdc", "cdc_class_handler", "cdc_desc_handler", {"usb_vcp_get_rxdata", "usb_vcp_send_data"}},
    {"CUSTOMHID", "custom_hid", "custom_hid_class_handler", "custom_hid_desc_handler", {"custom_hid_class_send_report", nullptr}},
    {"KEYBOARD", "keyboard", "keyboard_class_handler", "keyboard_desc_handler", {"usb_hid_keyboard_send_char", nullptr}},
    {"MOUSE", "mouse", "mouse_class_handler", "mouse_desc_handler", {"usb_hid_mouse_send", nullptr}},
    {"MSC", "msc", "msc_class_handler", "msc_desc_handler", {nullptr, nullptr}},
    {"PRINTER", "printer", "printer_class_handler", "printer_desc_handler", {"usb_printer_get_rxdata", nullptr}},
    {"WINUSB", "winusb", "winusb_class_handler", "winusb_desc_handler", {"usb_winusb_get_rxdata", "usb_winusb_send_data"}},
};
// MSC is left out on purpose of the loops over this table: it gets an include section in
// AppPasses::includes but no init or task section. Adding an entry here makes the passes look for
// its include, init and task tags.
const OtgClass kHostClasses[] = {
    {"HID", "hid", "uhost_hid_class_handler", nullptr, {nullptr, nullptr}},
    {"CDC", "cdc", "uhost_cdc_class_handler", nullptr, {nullptr, nullptr}},
};
// Device task sections, in their order in fb_usb_app_task (MSC has one section for both cores).
const char *const kDeviceTaskOrder[] = {"CDC", "WINUSB", "MOUSE", "KEYBOARD", "CUSTOMHID", "PRINTER"};

// Finds the table row for a suffix from kDeviceTaskOrder, whose order differs from that of
// kDeviceClasses. The comparison is case-sensitive.
const OtgClass &deviceClass(const char *suffix)
{
    for (const OtgClass &c : kDeviceClasses) {
        if (qstrcmp(c.suffix, suffix) == 0)
            return c;
    }
    // An unknown suffix ends up with the CDC row, so a misspelled entry in kDeviceTaskOrder would
    // work on the CDC sections without any error. Each suffix there must also stand in
    // kDeviceClasses.
    return kDeviceClasses[0];
}

} // namespace

// A core as the sections name it: the mode infix, the word of its section tags, its interrupt
// handler section, the number of its FIFO defines ("USBD2_RX_SIZE": "2").
struct OtgCore {
    // Goes into parameter names and mode values, for example FS in USB_DEVICE_FS_Mode.
    QString core;
    // Prefix of the buffer, init and task section tags, and the ending of the core_struct_ tag and
    // of the send_zero_packet_ flag.
    QString tag;
    // Kept apart from tag because it cannot be derived from it: the core with tag "fs" has its
    // handler in the section fs1_irq_handler.
    QString irqTag;
    // Empty for the first core, which gives USBD_RX_SIZE; "2" for the second gives USBD2_RX_SIZE.
    QString fifo;
};

// The two cores of a chip as data: the first keeps the plain names, the second takes the "_2" copy
// of a class both run.
struct UsbCoreLayout {
    // The order matters: the core at index 0 keeps the plain function names, its structure section
    // is the required one, and index 1 is the core that secondCoreSwitch belongs to.
    QList<OtgCore> cores;
    QString mscTask;          // the one mass-storage task section of both cores
    QStringList pinCores;     // the cores of the VBUS and SOF switches ("USB_FS1_VBUS")
    QString secondCoreSwitch; // commented out while the second core is unused, or empty
};

namespace {

// Hands out references to function-local statics. AppPasses keeps a reference to the core list
// inside, so the layouts must live as long as the program and must not become temporaries. Any
// value other than Fs1Fs2 selects the FS and HS layout.
const UsbCoreLayout &layoutOf(GenerateCode_USB::OtgCores cores)
{
    static const UsbCoreLayout fsHs = {
        {{QStringLiteral("FS"), QStringLiteral("fs"), QStringLiteral("fs1_irq_handler"), QString()},
         {QStringLiteral("HS"), QStringLiteral("hs"), QStringLiteral("hs_irq_handler"), QStringLiteral("2")}},
        QStringLiteral("fs_hs_device_msc_task"),
        {QStringLiteral("FS1"), QStringLiteral("HS1")},
        QStringLiteral("#define USE_OTG_HS\n")};
    static const UsbCoreLayout fs1Fs2 = {
        {{QStringLiteral("FS1"), QStringLiteral("fs1"), QStringLiteral("fs1_irq_handler"), QString()},
         {QStringLiteral("FS2"), QStringLiteral("fs2"), QStringLiteral("fs2_irq_handler"), QStringLiteral("2")}},
        QStringLiteral("fs1_fs2_device_msc_task"),
        {QStringLiteral("FS1"), QStringLiteral("FS2")},
        QString()};
    return cores == GenerateCode_USB::OtgCores::Fs1Fs2 ? fs1Fs2 : fsHs;
}

// The core list of the one-core chips. It is static for the same reason as the layouts: AppPasses
// refers to it and does not copy it.
const QList<OtgCore> &oneCore()
{
    static const QList<OtgCore> cores = {
        {QStringLiteral("FS1"), QStringLiteral("fs1"), QStringLiteral("fs1_irq_handler"), QString()}};
    return cores;
}

QString role(bool host)
{
    return host ? QStringLiteral("HOST") : QStringLiteral("DEVICE");
}

// Builds the page parameter that holds a core's mode: a device on FS gives USB_DEVICE_FS_Mode, a
// host on HS gives USB_HOST_HS_Mode.
QString modeParam(bool host, const QString &core)
{
    return QStringLiteral("USB_%1_%2_Mode").arg(role(host), core);
}

// Builds the value the mode parameter has when the class is chosen, such as VM_USB_HOST_HS_MSC.
// The suffix NONE stands for a core without a class in that role.
QString modeValue(bool host, const QString &core, const QString &suffix)
{
    return QStringLiteral("VM_USB_%1_%2_%3").arg(role(host), core, suffix);
}

// Shorthand for a section that either stays as it is or goes. The result is false when the section
// cannot be handled, and most callers pass that on as a failure.
bool keep(QString &text, const QString &tag, bool kept)
{
    return ReplaceSection(text, tag, kept);
}

bool keepExact(QString &text, const QString &tag, bool kept)
{
    return ReplaceSectionWithText(text, tag, kept, QString(), true);
}

// Renames every occurrence of the name in the given text, so it must get the body of one section
// and not the whole file, or the first core's calls would change too. Run it once per body:
// usb_vcp_send_data becomes usb_vcp_send_data_2, and a second run would make it
// usb_vcp_send_data_2_2.
void appendSecond(QString &text, const char *name)
{
    if (name)
        text.replace(QLatin1String(name), QLatin1String(name) + QStringLiteral("_2"));
}

} // namespace

// ---- predicates ------------------------------------------------------------------------------------

bool GenerateCode_USB::DeviceCoreInUse(const QString &core) const
{
    // The role switch is tested first, so a core mode left on the page of an unused role does not
    // count as use.
    return m_deviceUsed && GetDeviceParam(modeParam(false, core)) != modeValue(false, core, QStringLiteral("NONE"));
}

bool GenerateCode_USB::HostCoreInUse(const QString &core) const
{
    return m_hostUsed && GetHostParam(modeParam(true, core)) != modeValue(true, core, QStringLiteral("NONE"));
}

// Compares only the mode value with the wanted class. Unlike the two in-use tests above, it does
// not look at whether the role is switched on.
bool GenerateCode_USB::ClassChosen(bool host, const QString &core, const QString &suffix) const
{
    const QString name = modeParam(host, core);
    return (host ? GetHostParam(name) : GetDeviceParam(name)) == modeValue(host, core, suffix);
}

// Device and host parameters live in separate sets, so the lookup follows the role. On success
// value holds the parameter's text, and the pointer must not be null on the host path; on failure
// the problem is recorded through Fail.
bool GenerateCode_USB::RequireRoleParam(bool host, const QString &name, QString *value)
{
    if (!host)
        return RequireDeviceParam(name, value);
    if (!HasMiddlewareParam(m_hostParams, name))
        return Fail(tr("The USB_HOST page has no parameter %1.").arg(name));
    *value = GetHostParam(name);
    return true;
}

// Checks up front that each used role has a mode parameter for each core, before the first file is
// changed. The values themselves are not judged here, and a role that is not used is skipped, so
// its page may lack the parameters.
bool GenerateCode_USB::RequireOtgModes(const QStringList &cores)
{
    QString value;
    for (const bool host : {false, true}) {
        if (!(host ? m_hostUsed : m_deviceUsed))
            continue;
        for (const QString &core : cores) {
            if (!RequireRoleParam(host, modeParam(host, core), &value))
                return false;
        }
    }
    return true;
}

// The common frame for changing one generated file: read it, let edit change the text in memory,
// save user code that the edit removed, then write. When edit returns false the file on disk stays
// as it was, however much of the text had already changed.
bool GenerateCode_USB::UpdateOtgFile(const QString &path, const std::function<bool(QString &)> &edit)
{
    const QString file = QFileInfo(path).fileName();
    const QString failed = tr("%1 cannot be completed: the file or one of its USB sections is missing.").arg(file);
    QString text;
    if (!ReadLatin1File(path, &text))
        return Fail(failed);
    // Taken before the edit, because a removed section takes the user code inside it along and the
    // text afterwards no longer shows what was there.
    const QList<DroppedUserCode> before = UserCodeIn(text);
    if (!edit(text))
        return Fail(failed);
    // User code inside a section that went (a core no longer in use) is kept aside and named.
    const QList<DroppedUserCode> after = UserCodeIn(text);
    QList<DroppedUserCode> lost;
    for (DroppedUserCode piece : before) {
        if (after.contains(piece))
            continue;
        // Set only after the comparison with the pieces of the edited text, which carry no file
        // name from here; setting it earlier could make equal pieces look different.
        piece.file = file;
        lost.append(piece);
    }
    if (!lost.isEmpty()) {
        // The side file is written before the file itself. If that fails, the function stops here
        // and the original still holds the user code.
        if (!WriteUserCodeSideFile(path, lost))
            return Fail(tr("%1 cannot be written.").arg(UserCodeSideFilePath(path)));
        m_dropped += lost;
    }
    return WriteLatin1File(path, text) || Fail(tr("%1 cannot be written.").arg(file));
}

// ---- shared passes over the cores --------------------------------------------------------------------

namespace {

// Decisions of the usb_app.c passes for a list of cores; runs(host, core, suffix) says whether the
// core runs the class.
struct AppPasses {
    // A reference, not a copy: the list must outlive this object. The callers pass the static
    // layouts or oneCore().
    const QList<OtgCore> &cores;
    // Arguments are host, core and suffix, in that order.
    std::function<bool(bool, const QString &, const QString &)> runs;
    std::function<bool(const QString &)> deviceInUse;
    std::function<bool(const QString &)> hostInUse;
    // Read by tasks() alone, so callers that run another single pass may leave it empty.
    QString mscTask;

    // Decides about sections that exist once for all cores: one core running the class is enough
    // to keep them.
    bool anyCore(bool host, const char *suffix) const
    {
        for (const OtgCore &c : cores) {
            if (runs(host, c.core, QLatin1String(suffix)))
                return true;
        }
        return false;
    }
    // A core counts as used when it has a mode in either role.
    bool inUse(const OtgCore &c) const { return deviceInUse(c.core) || hostInUse(c.core); }
    // The second core's copy of a class both cores run.
    bool second(int index, bool host, const char *suffix) const
    {
        // With CDC on both FS and HS the result is false for index 0 and true for index 1. With
        // CDC on HS alone it is false for both, so HS then calls the plain names.
        return index > 0 && runs(host, cores.at(0).core, QLatin1String(suffix))
               && runs(host, cores.at(index).core, QLatin1String(suffix));
    }

    // Includes are shared by the cores, so each class has one section per role. A missing section
    // ends the pass with false.
    bool includes(QString &text) const
    {
        for (const OtgClass &c : kDeviceClasses) {
            if (!keep(text, QStringLiteral("device_%1_include").arg(QLatin1String(c.word)), anyCore(false, c.suffix)))
                return false;
        }
        for (const OtgClass &c : kHostClasses) {
            if (!keep(text, QStringLiteral("host_%1_include").arg(QLatin1String(c.word)), anyCore(true, c.suffix)))
                return false;
        }
        // A host mass-storage core has no class step and no calls of its own, only the host stack's
        // interrupt handler, which needs the host stack's declarations all the same.
        return keep(text, QStringLiteral("host_msc_include"), anyCore(true, "MSC"));
    }

    bool coreStructs(QString &text) const
    {
        for (int i = 0; i < cores.size(); ++i) {
            // Only the first core's structure is required.
            if (!keep(text, QStringLiteral("core_struct_") + cores.at(i).tag, inUse(cores.at(i))) && i == 0)
                return false;
        }
        return true;
    }

    // A core keeps its buffer section when it runs one of the three device classes PRINTER, WINUSB
    // or CDC. With MOUSE on FS and CDC on HS, fs_device_buffer goes and hs_device_buffer stays.
    bool deviceBuffers(QString &text) const
    {
        for (const OtgCore &c : cores) {
            const bool buffer = runs(false, c.core, QStringLiteral("PRINTER")) || runs(false, c.core, QStringLiteral("WINUSB"))
                                || runs(false, c.core, QStringLiteral("CDC"));
            if (!keepExact(text, c.tag + QStringLiteral("_device_buffer"), buffer))
                return false;
        }
        return true;
    }

    // Handles the init sections of one class on each core. For the device CDC class on HS the tag
    // is hs_device_cdc_init; when FS runs CDC as well, cdc_class_handler and cdc_desc_handler in
    // that body get "_2", while the FS section is left with the plain names.
    bool initOne(QString &text, bool host, const OtgClass &cls) const
    {
        for (int i = 0; i < cores.size(); ++i) {
            const OtgCore &c = cores.at(i);
            const QString tag = QStringLiteral("%1_%2_%3_init").arg(c.tag, host ? QStringLiteral("host") : QStringLiteral("device"),
                                                                   QLatin1String(cls.word));
            const bool renamed = second(i, host, cls.suffix);
            if (!FillOrRemoveSection(text, tag, runs(host, c.core, QLatin1String(cls.suffix)), [&](QString &body) {
                    if (renamed) {
                        appendSecond(body, cls.classHandler);
                        appendSecond(body, cls.descHandler);
                    }
                    return true;
                }))
                return false;
        }
        return true;
    }

    // Stops at the first class whose section cannot be handled. Device and host go through the
    // same initOne, with the role choosing the tag and the mode values.
    bool inits(QString &text) const
    {
        for (const OtgClass &c : kDeviceClasses) {
            if (!initOne(text, false, c))
                return false;
        }
        for (const OtgClass &c : kHostClasses) {
            if (!initOne(text, true, c))
                return false;
        }
        return true;
    }

    bool tasks(QString &text) const
    {
        // One shared section serves both classes, so it may go only when no core runs CDC or
        // WINUSB.
        if (!keep(text, QStringLiteral("length_need"), anyCore(false, "CDC") || anyCore(false, "WINUSB")))
            return false;
        const bool cdc = anyCore(false, "CDC");
        // One core's CDC task declares its own counter and flag; two cores share the block.
        if (cores.size() > 1 && !FillOrRemoveSection(text, QStringLiteral("device_cdc_variable"), cdc, [&](QString &body) {
                // Every core's flag line must be there, also the one that stays.
                for (const OtgCore &c : cores) {
                    // The leading blanks and the line end belong to the pattern, so removing a
                    // flag takes its whole line. For the tag hs it matches "static uint8_t
                    // send_zero_packet_hs = 0;" with any indentation by blanks.
                    const QRegExp line(QStringLiteral(" *static uint8_t send_zero_packet_%1 = 0;\n").arg(c.tag));
                    if (body.indexOf(line) < 0)
                        return false;
                    // With CDC on HS alone, the section stays but the line of send_zero_packet_fs
                    // goes, leaving one flag for each core that runs CDC.
                    if (!runs(false, c.core, QStringLiteral("CDC")))
                        body.remove(line);
                }
                return true;
            }))
            return false;
        for (const char *suffix : kDeviceTaskOrder) {
            const OtgClass &cls = deviceClass(suffix);
            for (int i = 0; i < cores.size(); ++i) {
                const OtgCore &c = cores.at(i);
                const bool renamed = second(i, false, suffix);
                // The tag takes the class word while the mode test takes the suffix: CUSTOMHID on
                // HS is tested as VM_USB_DEVICE_HS_CUSTOMHID and its section is
                // hs_device_custom_hid_task.
                if (!FillOrRemoveSection(text, QStringLiteral("%1_device_%2_task").arg(c.tag, QLatin1String(cls.word)),
                                         runs(false, c.core, QLatin1String(suffix)), [&](QString &body) {
                                             if (renamed) {
                                                 // Task sections call the class's data functions and
                                                 // not its handlers, so a different pair of names is
                                                 // extended here than in initOne.
                                                 appendSecond(body, cls.secondNames[0]);
                                                 appendSecond(body, cls.secondNames[1]);
                                             }
                                             return true;
                                         }))
                    return false;
            }
        }
        // Handled outside the loop because its tag comes from the layout and not from a core's
        // tag; it stays when at least one core is a mass-storage device.
        if (!keep(text, mscTask, anyCore(false, "MSC")))
            return false;
        for (const OtgClass &cls : kHostClasses) {
            for (const OtgCore &c : cores) {
                if (!keep(text, QStringLiteral("%1_host_%2_task").arg(c.tag, QLatin1String(cls.word)),
                          runs(true, c.core, QLatin1String(cls.suffix))))
                    return false;
            }
        }
        return true;
    }

    bool irqBody(QString &text, const OtgCore &c) const
    {
        // The tags device_irq_handler and host_irq_handler name no core, so they are looked up
        // inside the body of this core's section. Searching the whole file could hit the part of
        // another core.
        return FillOrRemoveSection(text, c.irqTag, inUse(c), [&](QString &body) {
            return keep(body, QStringLiteral("device_irq_handler"), deviceInUse(c.core))
                   && keep(body, QStringLiteral("host_irq_handler"), hostInUse(c.core)) && RemoveBlankLinesBeforeBrace(body)
                   && RemoveBlankLinesAfterOpenBrace(body);
        });
    }

    // Runs the passes on usb_app.c in one go. The first failure returns false, and UpdateOtgFile
    // then leaves the file unwritten.
    bool all(QString &text) const
    {
        if (!includes(text) || !coreStructs(text) || !deviceBuffers(text) || !inits(text) || !tasks(text))
            return false;
        for (const OtgCore &c : cores) {
            if (!irqBody(text, c))
                return false;
        }
        // Comes last because the passes before it leave gaps where sections went. The results are
        // ignored here: finding nothing to tidy is no reason to reject the file.
        RemoveBlankLinesBeforeBrace(text);
        RemoveBlankLinesAfterOpenBrace(text);
        return true;
    }
};

// Binds the passes to the generator's own predicates. The lambdas keep a pointer to usb, so the
// result must not outlive it.
AppPasses appPasses(const GenerateCode_USB &usb, const QList<OtgCore> &cores, const QString &mscTask)
{
    const GenerateCode_USB *u = &usb;
    // The values follow the field order of AppPasses. deviceInUse and hostInUse have the same
    // type, so swapping their lambdas would still compile and would exchange the roles.
    return {cores,
            [u](bool host, const QString &core, const QString &suffix) { return u->ClassChosen(host, core, suffix); },
            [u](const QString &core) { return u->DeviceCoreInUse(core); },
            [u](const QString &core) { return u->HostCoreInUse(core); }, mscTask};
}

// The switches of usb_conf.h: roles, VBUS pin, SOF output, WinUSB descriptors.
void confSwitches(QString &text, const GenerateCode_USB &usb, const QStringList &pinCores, const QStringList &modeCores)
{
    // Looks at both pages and all the given pins, so one TRUE is enough. The names use the pin
    // form of the core: USB_HS1_VBUS belongs to the core whose mode parameter says HS.
    auto anyTrue = [&](const QString &what) {
        for (const QString &core : pinCores) {
            const QString name = QStringLiteral("USB_%1_%2").arg(core, what);
            if (usb.GetDeviceParam(name) == QLatin1String("TRUE") || usb.GetHostParam(name) == QLatin1String("TRUE"))
                return true;
        }
        return false;
    };
    bool winusb = false;
    for (const QString &core : modeCores)
        winusb = winusb || usb.ClassChosen(false, core, QStringLiteral("WINUSB"));
    if (!usb.IsDeviceUsed())
        text.replace(QStringLiteral("#define USE_OTG_DEVICE_MODE"), QStringLiteral("/* #define USE_OTG_DEVICE_MODE */"));
    if (!usb.IsHostUsed())
        text.replace(QStringLiteral("#define USE_OTG_HOST_MODE"), QStringLiteral("/* #define USE_OTG_HOST_MODE */"));
    // This define works the other way round from the SOF one: it says ignore, so it is taken out
    // when some core does use the VBUS pin, while the SOF define is taken out when no core wants
    // the output.
    if (anyTrue(QStringLiteral("VBUS")))
        text.replace(QStringLiteral("#define USB_VBUS_IGNORE"), QStringLiteral("/*  #define USB_VBUS_IGNORE  */"));
    if (!anyTrue(QStringLiteral("SOF")))
        text.replace(QStringLiteral("#define USB_SOF_OUTPUT_ENABLE"), QStringLiteral("/*  #define USB_SOF_OUTPUT_ENABLE  */"));
    if (!winusb)
        text.replace(QStringLiteral("#define USBD_SUPPORT_WINUSB    1"), QStringLiteral("/*  #define USBD_SUPPORT_WINUSB    1  */"));
}

} // namespace

// Writes the FIFO sizes of one core into usb_conf.h, for the given roles in their order. n is the
// number inside the define names, empty for the first core. A role in which the core is idle is
// skipped, so its defines keep their template values.
bool GenerateCode_USB::EmitFifoGroups(QString &text, const QString &core, const QString &n, const QList<bool> &roles)
{
    struct Row {
        QString define;
        QString param;
    };
    for (const bool host : roles) {
        if (!(host ? HostCoreInUse(core) : DeviceCoreInUse(core)))
            continue;
        QList<Row> rows;
        if (!host) {
            // One receive size and eight transmit sizes, endpoints 0 to 7. On HS with n "2",
            // endpoint 3 pairs USBD2_EP3_TX_SIZE with DEVICE_HS_Transmit_FIFO_Size_IN3.
            rows.append({QStringLiteral("USBD%1_RX_SIZE").arg(n), QStringLiteral("DEVICE_%1_Receive_FIFO_Size").arg(core)});
            for (int ep = 0; ep < 8; ++ep)
                rows.append({QStringLiteral("USBD%1_EP%2_TX_SIZE").arg(n).arg(ep),
                             QStringLiteral("DEVICE_%1_Transmit_FIFO_Size_IN%2").arg(core).arg(ep)});
        } else {
            rows.append({QStringLiteral("USBH%1_RX_FIFO_SIZE").arg(n), QStringLiteral("HOST_%1_Receive_FIFO_Size").arg(core)});
            rows.append({QStringLiteral("USBH%1_NP_TX_FIFO_SIZE").arg(n), QStringLiteral("HOST_%1_Transmit_FIFO_Size_NP").arg(core)});
            rows.append({QStringLiteral("USBH%1_P_TX_FIFO_SIZE").arg(n), QStringLiteral("HOST_%1_Transmit_FIFO_Size_P").arg(core)});
        }
        for (const Row &row : rows) {
            const QString pattern = DefinePattern(row.define, QStringLiteral("[0-9x]+"));
            // Checked before the value is looked at, so a missing define is reported even when its
            // parameter is empty.
            if (!FirstMatch(text, pattern, nullptr))
                return Fail(tr("usb_conf.h has no define %1.").arg(row.define));
            QString value;
            if (!RequireRoleParam(host, row.param, &value))
                return false;
            const QString size = value.trimmed();
            // An empty parameter is no error: the size already in the file stays.
            if (size.isEmpty())
                continue;
            // The value goes in as the page holds it, blanks around it included; a line break
            // would end the define.
            static const QRegExp number(QStringLiteral("[0-9]+|0x[0-9A-Fa-f]+"));
            // The trimmed text must be a plain decimal or hexadecimal number as a whole: 128 and
            // 0x80 pass, while -1, 128u and 64*2 are refused. The line break test needs the
            // untrimmed value, because trimming has already dropped breaks at the ends.
            if (!number.exactMatch(size) || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
                return Fail(tr("The %1 parameter %2 is not a size: %3")
                                .arg(host ? QStringLiteral("USB_HOST") : QStringLiteral("USB_DEVICE"), row.param, size));
            // Puts back the first captured group of the match and sets the new value behind it, so
            // only the number changes.
            ReplaceAllMatches(text, QRegExp(pattern), [&value](const QStringList &c) { return c.at(1) + value; });
        }
    }
    return true;
}

// ---- two cores: FS and HS, or the full-speed ports FS1 and FS2 --------------------------------------

const UsbCoreLayout &GenerateCode_USB::CoreLayout() const
{
    // Follows m_otgCores, which the two-core entry points set before anything else. The functions
    // ending in FsHs that call layoutOf directly do not depend on it.
    return layoutOf(m_otgCores);
}

QStringList GenerateCode_USB::OtgCoreNames() const
{
    QStringList names;
    for (const OtgCore &c : CoreLayout().cores)
        names << c.core;
    return names;
}

// Selects the layout and then runs the shared two-core path; the order matters, as that path reads
// the layout from its first steps on.
bool GenerateCode_USB::EmitOtgFsHsFiles(QString incDir, QString srcDir)
{
    m_otgCores = OtgCores::FsHs;
    return RunTwoOtgCores(incDir, srcDir);
}

bool GenerateCode_USB::EmitFs1Fs2Function(QString incDir, QString srcDir)
{
    m_otgCores = OtgCores::Fs1Fs2;
    return RunTwoOtgCores(incDir, srcDir);
}

// Runs the whole two-core generation: check the modes, update the shared USB files, write the
// class files, then adapt main.c and the interrupt source. It stops at the first failure, and
// files written up to then stay as they are.
bool GenerateCode_USB::RunTwoOtgCores(const QString &incDir, const QString &srcDir)
{
    m_problem.clear();
    const QStringList cores = OtgCoreNames();
    if (!RequireOtgModes(cores))
        return false;
    // With neither role used the three USB files are not touched, so they need not exist.
    if (m_deviceUsed || m_hostUsed) {
        if (!UpdateUsbConfH(incDir) || !UpdateUsbAppH(incDir) || !UpdateUsbAppC(srcDir))
            return false;
    }
    // Class files are shared by the cores, so the question is whether at least one of the two runs
    // the class. Both cores on CDC still mean a single call of WriteCdcFiles.
    auto onEither = [this, &cores](bool host, const char *suffix) {
        return ClassChosen(host, cores.at(0), QLatin1String(suffix)) || ClassChosen(host, cores.at(1), QLatin1String(suffix));
    };
    if (m_deviceUsed) {
        using Step = bool (GenerateCode_USB::*)(const QString &, const QString &);
        const QPair<const char *, Step> steps[] = {
            {"CDC", &GenerateCode_USB::WriteCdcFiles},         {"CUSTOMHID", &GenerateCode_USB::WriteCustomHidFiles},
            {"KEYBOARD", &GenerateCode_USB::WriteKeyboardFiles}, {"MOUSE", &GenerateCode_USB::WriteMouseFiles},
            {"PRINTER", &GenerateCode_USB::WritePrinterFiles},   {"WINUSB", &GenerateCode_USB::WriteWinusbFiles},
            {"MSC", &GenerateCode_USB::WriteMscFiles},
        };
        for (const auto &step : steps) {
            // The class test comes first, so a step for a class that no core runs is not called
            // and cannot fail the run.
            if (onEither(false, step.first) && !(this->*step.second)(incDir, srcDir))
                return false;
        }
    }
    if (m_hostUsed) {
        if (onEither(true, "CDC") && !WriteHostCdcFiles(incDir, srcDir))
            return false;
        if (onEither(true, "HID") && !WriteHostHidFiles(incDir, srcDir))
            return false;
        if (onEither(true, "MSC") && !WriteHostMscFiles(incDir, srcDir))
            return false;
    }
    // Runs without a USB role too: then these two passes take the USB blocks out of the files.
    return UpdateMainC(srcDir) && UpdateUsbIntC(srcDir);
}

namespace {
void layoutSwitches(QString &text, const GenerateCode_USB &usb, const UsbCoreLayout &layout)
{
    // The mode names (FS, HS) are gathered from the cores because pinCores spells them differently
    // (FS1, HS1); the WinUSB test needs the former and the pin switches the latter.
    QStringList modeCores;
    for (const OtgCore &c : layout.cores)
        modeCores << c.core;
    confSwitches(text, usb, layout.pinCores, modeCores);
    // The search text ends with the line break, so a longer define that merely begins with
    // USE_OTG_HS is not hit. The break is trimmed off before wrapping and added again after the
    // comment end, which keeps the comment on one line.
    if (!layout.secondCoreSwitch.isEmpty() && !usb.CoreInUse(layout.cores.at(1).core))
        text.replace(layout.secondCoreSwitch, QStringLiteral("/* ") + layout.secondCoreSwitch.trimmed() + QStringLiteral(" */\n"));
}
} // namespace

bool GenerateCode_USB::EmitConfSwitchesFsHs(QString &text) const
{
    layoutSwitches(text, *this, layoutOf(OtgCores::FsHs));
    return true;
}

bool GenerateCode_USB::EmitConfSwitches(QString &text) const
{
    layoutSwitches(text, *this, CoreLayout());
    return true;
}

bool GenerateCode_USB::EmitFifoSizesFsHs(QString &text)
{
    // The device sizes of both cores, then their host sizes.
    for (const bool host : {false, true}) {
        // A list with a single role is passed on each turn, which gives the order FS device, HS
        // device, FS host, HS host.
        if (!EmitFifoGroups(text, QStringLiteral("FS"), QString(), {host})
            || !EmitFifoGroups(text, QStringLiteral("HS"), QStringLiteral("2"), {host}))
            return false;
    }
    return true;
}

bool GenerateCode_USB::EmitFifoSizes(QString &text)
{
    for (const bool host : {false, true}) {
        for (const OtgCore &c : CoreLayout().cores) {
            if (!EmitFifoGroups(text, c.core, c.fifo, {host}))
                return false;
        }
    }
    return true;
}

// Both edits work on the same text in memory, so a FIFO size that is refused also keeps the
// switches from being written.
bool GenerateCode_USB::UpdateUsbConfH(const QString &incDir)
{
    return UpdateOtgFile(incDir + QStringLiteral("/usb_conf.h"),
                         [this](QString &text) { return EmitConfSwitches(text) && EmitFifoSizes(text); });
}

bool GenerateCode_USB::EmitFsIrqHandler(QString &text) const
{
    // The core is called FS, but its section tag carries the 1.
    return keep(text, QStringLiteral("fs1_irq_handler"), CoreInUse(QStringLiteral("FS")));
}

bool GenerateCode_USB::EmitHsIrqHandler(QString &text) const
{
    return keep(text, QStringLiteral("hs_irq_handler"), CoreInUse(QStringLiteral("HS")));
}

bool GenerateCode_USB::EmitFs2IrqHandler(QString &text) const
{
    return keep(text, QStringLiteral("fs2_irq_handler"), CoreInUse(QStringLiteral("FS2")));
}

bool GenerateCode_USB::UpdateUsbAppH(const QString &incDir)
{
    return UpdateOtgFile(incDir + QStringLiteral("/usb_app.h"), [this](QString &text) {
        // Every core's prototype section must be there.
        for (const OtgCore &c : CoreLayout().cores) {
            // Unlike in the interrupt source, a missing section is a failure here.
            if (!keep(text, c.irqTag, CoreInUse(c.core)))
                return false;
        }
        return true;
    });
}

bool GenerateCode_USB::EmitClassIncludeFsHs(QString &text) const
{
    // No mass-storage tag is needed, as includes() does not read it.
    return appPasses(*this, layoutOf(OtgCores::FsHs).cores, QString()).includes(text);
}

bool GenerateCode_USB::EmitCoreStructFsHs(QString &text) const
{
    return appPasses(*this, layoutOf(OtgCores::FsHs).cores, QString()).coreStructs(text);
}

bool GenerateCode_USB::EmitDeviceBufferFsHs(QString &text) const
{
    return appPasses(*this, layoutOf(OtgCores::FsHs).cores, QString()).deviceBuffers(text);
}

bool GenerateCode_USB::EmitClassInitFsHs(QString &text) const
{
    return appPasses(*this, layoutOf(OtgCores::FsHs).cores, QString()).inits(text);
}

bool GenerateCode_USB::EmitClassTaskFsHs(QString &text) const
{
    const UsbCoreLayout &l = layoutOf(OtgCores::FsHs);
    // The tag has to be given here, since tasks() looks up the shared mass-storage section.
    return appPasses(*this, l.cores, l.mscTask).tasks(text);
}

bool GenerateCode_USB::EmitFsIrqHandlerBody(QString &text) const
{
    const UsbCoreLayout &l = layoutOf(OtgCores::FsHs);
    return appPasses(*this, l.cores, QString()).irqBody(text, l.cores.at(0));
}

bool GenerateCode_USB::EmitHsIrqHandlerBody(QString &text) const
{
    const UsbCoreLayout &l = layoutOf(OtgCores::FsHs);
    return appPasses(*this, l.cores, QString()).irqBody(text, l.cores.at(1));
}

bool GenerateCode_USB::UpdateUsbAppC(const QString &srcDir)
{
    return UpdateOtgFile(srcDir + QStringLiteral("/usb_app.c"), [this](QString &text) {
        return appPasses(*this, CoreLayout().cores, CoreLayout().mscTask).all(text);
    });
}

bool GenerateCode_USB::EmitMainSections(QString &text) const
{
    // The setting may stand on either page, and TRUE on one of them is enough. The three USB
    // blocks of main.c then go even though USB is in use.
    const bool rtos = GetDeviceParam(QStringLiteral("FREERTOS_MID_ENABLE")) == QLatin1String("TRUE")
                      || GetHostParam(QStringLiteral("FREERTOS_MID_ENABLE")) == QLatin1String("TRUE");
    const bool blocks = (m_deviceUsed || m_hostUsed) && !rtos;
    return keepExact(text, QStringLiteral("usb_app_include"), blocks) && keep(text, QStringLiteral("usb_app_init"), blocks)
           && keep(text, QStringLiteral("usb_app_task"), blocks);
}

// Shared by the two-core and one-core paths; it depends on the roles and the FREERTOS setting, not
// on the cores.
bool GenerateCode_USB::UpdateMainC(const QString &srcDir)
{
    return UpdateOtgFile(MainSourcePath(srcDir), [this](QString &text) { return EmitMainSections(text); });
}

// Despite its name it walks the current layout, so it serves the FS1 and FS2 chips too. The
// include stays whenever a role is used, whatever the FREERTOS setting, which in main.c removes
// it.
bool GenerateCode_USB::EmitIntSectionsFsHs(QString &text) const
{
    if (!keepExact(text, QStringLiteral("usb_app_include"), m_deviceUsed || m_hostUsed))
        return false;
    // The interrupt writer may have taken a handler out already (its interrupt is off).
    for (const OtgCore &c : CoreLayout().cores)
        keep(text, c.irqTag, CoreInUse(c.core));
    return true;
}

bool GenerateCode_USB::UpdateUsbIntC(const QString &srcDir)
{
    return UpdateOtgFile(InterruptSourcePath(ChipKindValue(), srcDir),
                         [this](QString &text) { return EmitIntSectionsFsHs(text); });
}

// ---- one core FS1 ------------------------------------------------------------------------------------

bool GenerateCode_USB::EmitOtgFs1Files(QString incDir, QString srcDir)
{
    m_problem.clear();
    if (!RequireOtgModes({QStringLiteral("FS1")}))
        return false;
    if (m_deviceUsed || m_hostUsed) {
        if (!UpdateUsbConfHFs1(incDir) || !UpdateUsbAppHFs1(incDir) || !UpdateUsbAppCFs1(srcDir))
            return false;
    }
    // The device class step shared with the device-only core: descriptor header, msc_diskio.
    if (m_deviceUsed && !WriteUsbfsClassFiles(incDir, srcDir))
        return false;
    if (m_hostUsed) {
        if (ClassChosen(true, QStringLiteral("FS1"), QStringLiteral("CDC")) && !WriteUsbFs1HostCdcFiles(incDir, srcDir))
            return false;
        if (ClassChosen(true, QStringLiteral("FS1"), QStringLiteral("HID")) && !WriteUsbFs1HostHidFiles(incDir, srcDir))
            return false;
    }
    return UpdateMainC(srcDir) && UpdateUsbIntCFs1(srcDir);
}

bool GenerateCode_USB::EmitConfSwitchesFs1(QString &text) const
{
    // The pin name and the mode name of this core are the same, so the list is given twice. There
    // is no second core to switch off.
    confSwitches(text, *this, {QStringLiteral("FS1")}, {QStringLiteral("FS1")});
    return true;
}

bool GenerateCode_USB::EmitFifoSizesFs1(QString &text)
{
    // Passes no role list and so relies on the default of the declaration. The empty number
    // selects the plain define names.
    return EmitFifoGroups(text, QStringLiteral("FS1"), QString());
}

bool GenerateCode_USB::UpdateUsbConfHFs1(const QString &incDir)
{
    return UpdateOtgFile(incDir + QStringLiteral("/usb_conf.h"),
                         [this](QString &text) { return EmitConfSwitchesFs1(text) && EmitFifoSizesFs1(text); });
}

bool GenerateCode_USB::EmitFs1IrqHandler(QString &text) const
{
    return keep(text, QStringLiteral("fs1_irq_handler"), CoreInUse(QStringLiteral("FS1")));
}

bool GenerateCode_USB::UpdateUsbAppHFs1(const QString &incDir)
{
    return UpdateOtgFile(incDir + QStringLiteral("/usb_app.h"), [this](QString &text) { return EmitFs1IrqHandler(text); });
}

bool GenerateCode_USB::EmitCoreStructFs1(QString &text) const
{
    // The only core is at index 0, so its structure section is required here.
    return appPasses(*this, oneCore(), QString()).coreStructs(text);
}

bool GenerateCode_USB::UpdateUsbAppCFs1(const QString &srcDir)
{
    return UpdateOtgFile(srcDir + QStringLiteral("/usb_app.c"), [this](QString &text) {
        // With a single core in the list the passes skip the shared device_cdc_variable section
        // and rename nothing, since second() needs an index above 0.
        return appPasses(*this, oneCore(), QStringLiteral("fs1_device_msc_task")).all(text);
    });
}

bool GenerateCode_USB::EmitIntSectionsFs1(QString &text) const
{
    if (!keepExact(text, QStringLiteral("usb_app_include"), m_deviceUsed || m_hostUsed))
        return false;
    // The result is ignored as in the two-core pass: the handler section may already be gone, and
    // that must not stop the run.
    keep(text, QStringLiteral("fs1_irq_handler"), CoreInUse(QStringLiteral("FS1")));
    return true;
}

bool GenerateCode_USB::UpdateUsbIntCFs1(const QString &srcDir)
{
    return UpdateOtgFile(InterruptSourcePath(ChipKindValue(), srcDir),
                         [this](QString &text) { return EmitIntSectionsFs1(text); });
}

bool GenerateCode_USB::WriteUsbFs1HostCdcFiles(const QString &incDir, const QString &srcDir)
{
    // With one core the two-core step's second instance never applies: weak markers and hook files.
    return WriteHostCdcFiles(incDir, srcDir);
}

bool GenerateCode_USB::WriteUsbFs1HostHidFiles(const QString &incDir, const QString &srcDir)
{
    // Writes just the two user files of the host; the second is not attempted when the first
    // fails.
    return WriteUsbTemplate(incDir, QStringLiteral("usbh_user.h")) && WriteUsbTemplate(srcDir, QStringLiteral("usbh_user.c"));
}
