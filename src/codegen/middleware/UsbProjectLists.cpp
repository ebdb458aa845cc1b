// The USB emitter's answers to the project writer: files to delete, pack files to copy, project
// groups and include paths, for the device-only USBFS core and for the two OTG cores.
#include "codegen/middleware/GenerateCode_USB.h"

#include <functional>

namespace {

// One USB class as the firmware pack holds it.
struct UsbClass {
    QString suffix;        // of the mode value: "VM_USB_DEVICE_FS1_<suffix>"
    QString folder;        // in the pack, ending with "/"
    QStringList files;     // the class and descriptor files
    QStringList second;    // the sources of a second core running the same class
    QStringList extra;     // files after the second-core sources (MSC's SCSI layer)
    QStringList userFiles; // sources the USB step writes that the project group lists too
};

const QList<UsbClass> &deviceClasses()
{
    static const QList<UsbClass> classes = [] {
        QList<UsbClass> out;
        const QList<QPair<QString, QString>> names = {{"CDC", "cdc"},     {"CUSTOMHID", "custom_hid"},
                                                      {"KEYBOARD", "keyboard"}, {"MOUSE", "mouse"},
                                                      {"MSC", "msc"},     {"PRINTER", "printer"},
                                                      {"WINUSB", "winusb"}};
        for (const auto &name : names) {
            const QString b = name.second;
            UsbClass c{name.first, QStringLiteral("middlewares/usbd_class/") + b + QLatin1Char('/'),
                       {b + "_class.c", b + "_class.h", b + "_desc.c", b + "_desc.h"},
                       {b + "_class_2.c", b + "_desc_2.c"}, {}, {}};
            if (name.first == QLatin1String("MSC")) {
                c.extra = QStringList{"msc_bot_scsi.c", "msc_bot_scsi.h"};
                c.userFiles = QStringList{"msc_diskio.c"};
            }
            out << c;
        }
        return out;
    }();
    return classes;
}

const QList<UsbClass> &hostClasses()
{
    static const QList<UsbClass> classes = {
        {"CDC", "middlewares/usbh_class/usbh_cdc/", {"usbh_cdc_class.c", "usbh_cdc_class.h"}, {"usbh_cdc_class_2.c"}, {}, {}},
        {"HID",
         "middlewares/usbh_class/usbh_hid/",
         {"usbh_hid_class.c", "usbh_hid_class.h", "usbh_hid_keyboard.c", "usbh_hid_keyboard.h", "usbh_hid_mouse.c",
          "usbh_hid_mouse.h"},
         {"usbh_hid_class_2.c", "usbh_hid_keyboard_2.c", "usbh_hid_mouse_2.c"},
         {},
         {}},
        {"MSC",
         "middlewares/usbh_class/usbh_msc/",
         {"usbh_msc_class.c", "usbh_msc_class.h", "usbh_msc_bot_scsi.c", "usbh_msc_bot_scsi.h"},
         {"usbh_msc_class_2.c"},
         {},
         {}}};
    return classes;
}

const QStringList kAppFiles = {"usb_app.c", "usb_app.h", "usb_conf.h"};
const QStringList kDeviceStack = {"usbd_core.c", "usbd_core.h", "usbd_int.c", "usbd_int.h", "usbd_sdr.c", "usbd_sdr.h"};
const QStringList kHostStack = {"usbh_core.c", "usbh_core.h", "usbh_int.c", "usbh_int.h", "usbh_ctrl.c", "usbh_ctrl.h"};
const QString kUsbfsDrivers = QStringLiteral("../../middlewares/usbd_drivers/");
const QString kOtgDrivers = QStringLiteral("../../middlewares/usb_drivers/");

QStringList sourcesOf(const QStringList &files)
{
    QStringList out;
    for (const QString &f : files)
        if (f.endsWith(QLatin1String(".c")))
            out << f;
    return out;
}

// The class's names as the remove list gives them: with the second-core sources when asked.
QStringList removeNames(const UsbClass &c, bool withSecond)
{
    return c.files + (withSecond ? c.second : QStringList()) + c.extra;
}

void appendRecords(QList<CopyFileRecord> &out, const UsbClass &c, bool bothCores)
{
    for (const QString &f : c.files + (bothCores ? c.second : QStringList()) + c.extra)
        out << CopyFileRecord{c.folder, f, f.endsWith(QLatin1String(".h")) ? QStringLiteral("inc/") : QStringLiteral("src/")};
}

QList<ProjectFile> filesAt(const QStringList &names, const QString &folder)
{
    QList<ProjectFile> out;
    for (const QString &n : names)
        out << ProjectFile{n, folder + n};
    return out;
}

QList<ProjectFile> classSources(const UsbClass &c, bool bothCores)
{
    return filesAt(sourcesOf(c.files) + (bothCores ? c.second : QStringList()) + sourcesOf(c.extra) + c.userFiles,
                   QStringLiteral("../src/"));
}

// How many of the two cores run the class: each core's mode parameter holds "<prefix><suffix>".
struct Chosen {
    bool any = false;
    bool both = false;
};

} // namespace

// ---- device-only USBFS core --------------------------------------------------------------------

QStringList GenerateCode_USB::GetUsbfsRemoveFileList() const
{
    QStringList out;
    if (!m_deviceUsed)
        out << kAppFiles << kDeviceStack;
    const bool msc = GetDeviceParam(QStringLiteral("USB_DEVICE_FS1_Mode")) == QLatin1String("VM_USB_DEVICE_FS1_MSC");
    for (const UsbClass &c : deviceClasses()) {
        // The user's disk functions stay while a core runs the storage class.
        if (c.suffix == QLatin1String("PRINTER") && !msc)
            out << QStringLiteral("msc_diskio.c") << QStringLiteral("msc_diskio.h");
        out << removeNames(c, false);
    }
    return out;
}

QList<CopyFileRecord> GenerateCode_USB::GetUsbfsCopyList() const
{
    QList<CopyFileRecord> out;
    if (!m_deviceUsed)
        return out;
    const QString mode = GetDeviceParam(QStringLiteral("USB_DEVICE_FS1_Mode"));
    for (const UsbClass &c : deviceClasses())
        if (mode == QLatin1String("VM_USB_DEVICE_FS1_") + c.suffix)
            appendRecords(out, c, false);
    return out;
}

QList<ProjectFileGroup> GenerateCode_USB::GetUsbfsProjectGroupList() const
{
    if (!m_deviceUsed)
        return {};
    const QString mode = GetDeviceParam(QStringLiteral("USB_DEVICE_FS1_Mode"));
    ProjectFileGroup classes{QStringLiteral("usbd_class"), {}};
    for (const UsbClass &c : deviceClasses())
        if (mode == QLatin1String("VM_USB_DEVICE_FS1_") + c.suffix)
            classes.files += classSources(c, false);
    return {classes,
            {QStringLiteral("middlewares/usbd_driver"), filesAt(sourcesOf(kDeviceStack), kUsbfsDrivers + "src/")},
            {QStringLiteral("user"), filesAt({QStringLiteral("usb_app.c")}, QStringLiteral("../src/"))}};
}

QStringList GenerateCode_USB::GetUsbfsRemoveIncludePathList() const
{
    return m_deviceUsed ? QStringList() : QStringList{kUsbfsDrivers + "inc"};
}

QStringList GenerateCode_USB::GetUsbfsIncludePathList() const
{
    return m_deviceUsed ? QStringList{kUsbfsDrivers + "inc"} : QStringList();
}

// ---- two OTG cores -----------------------------------------------------------------------------

namespace {

// The class on the two cores of the pair ("FS" and "HS", or the full-speed ports "FS1" and "FS2").
Chosen chosenOn(const GenerateCode_USB &usb, bool host, const QString &suffix,
                const QPair<QString, QString> &cores = {QStringLiteral("FS"), QStringLiteral("HS")})
{
    const QString role = host ? QStringLiteral("HOST") : QStringLiteral("DEVICE");
    const auto value = [&](const QString &core) {
        const QString name = QStringLiteral("USB_") + role + QLatin1Char('_') + core + QStringLiteral("_Mode");
        return host ? usb.GetHostParam(name) : usb.GetDeviceParam(name);
    };
    const QString prefix = QStringLiteral("VM_USB_") + role + QLatin1Char('_');
    const bool first = value(cores.first) == prefix + cores.first + QLatin1Char('_') + suffix;
    const bool second = value(cores.second) == prefix + cores.second + QLatin1Char('_') + suffix;
    return Chosen{first || second, first && second};
}

const QPair<QString, QString> kFullSpeedPorts = {QStringLiteral("FS1"), QStringLiteral("FS2")};

} // namespace

namespace {

// The OTG remove list: application, stack and user files of an unused role, every class's files
// (with the second-core sources on the two-core family), msc_diskio unless a core runs the device
// storage class.
QStringList otgRemoveFiles(bool deviceUsed, bool hostUsed, bool msc, bool twoCores)
{
    const bool none = !deviceUsed && !hostUsed;
    QStringList out;
    if (none)
        out << kAppFiles;
    if (!hostUsed)
        out << QStringLiteral("usbh_user.c") << QStringLiteral("usbh_user.h");
    if (none)
        out << QStringLiteral("usb_core.c") << QStringLiteral("usb_core.h");
    if (!deviceUsed)
        out << kDeviceStack;
    if (!hostUsed)
        out << kHostStack;
    for (const UsbClass &c : deviceClasses()) {
        if (c.suffix == QLatin1String("PRINTER") && !msc)
            out << QStringLiteral("msc_diskio.c") << QStringLiteral("msc_diskio.h");
        out << removeNames(c, twoCores);
    }
    // Files of a host storage class stay: the user may have edited them.
    for (const UsbClass &c : hostClasses())
        if (c.suffix != QLatin1String("MSC"))
            out << removeNames(c, twoCores);
    return out;
}

} // namespace

QStringList GenerateCode_USB::HostStorageClassFiles()
{
    for (const UsbClass &c : hostClasses())
        if (c.suffix == QLatin1String("MSC"))
            return removeNames(c, true);
    return {};
}

QStringList GenerateCode_USB::GetOtgFsHsRemoveFileList() const
{
    return otgRemoveFiles(m_deviceUsed, m_hostUsed, chosenOn(*this, false, QStringLiteral("MSC")).any, true);
}

namespace {

using Chooser = std::function<Chosen(bool host, const QString &suffix)>;

QList<CopyFileRecord> otgCopies(bool deviceUsed, bool hostUsed, const Chooser &chosenOf)
{
    QList<CopyFileRecord> out;
    for (const bool host : {false, true}) {
        if (!(host ? hostUsed : deviceUsed))
            continue;
        for (const UsbClass &c : host ? hostClasses() : deviceClasses()) {
            const Chosen chosen = chosenOf(host, c.suffix);
            if (chosen.any)
                appendRecords(out, c, chosen.both);
        }
    }
    return out;
}

// A class group per used role (also when empty), the stack group and "user". The host's user hooks
// come with the host classes that have them.
QList<ProjectFileGroup> otgGroups(bool deviceUsed, bool hostUsed, const Chooser &chosenOf)
{
    QList<ProjectFileGroup> out;
    for (const bool host : {false, true}) {
        if (!(host ? hostUsed : deviceUsed))
            continue;
        ProjectFileGroup group{host ? QStringLiteral("usbh_class") : QStringLiteral("usbd_class"), {}};
        for (const UsbClass &c : host ? hostClasses() : deviceClasses()) {
            const Chosen chosen = chosenOf(host, c.suffix);
            if (chosen.any)
                group.files += classSources(c, chosen.both);
        }
        out << group;
    }
    if (!deviceUsed && !hostUsed)
        return out;
    QStringList stack{QStringLiteral("usb_core.c")};
    if (deviceUsed)
        stack += sourcesOf(kDeviceStack);
    if (hostUsed)
        stack += sourcesOf(kHostStack);
    QStringList user{QStringLiteral("usb_app.c")};
    // The host classes with user hooks write them; a host running mass storage only has none, on
    // every family (the two full-speed cores' list named them whatever the classes).
    if (hostUsed && (chosenOf(true, QStringLiteral("CDC")).any || chosenOf(true, QStringLiteral("HID")).any))
        user << QStringLiteral("usbh_user.c");
    out << ProjectFileGroup{QStringLiteral("middlewares/usb_driver"), filesAt(stack, kOtgDrivers + "src/")}
        << ProjectFileGroup{QStringLiteral("user"), filesAt(user, QStringLiteral("../src/"))};
    return out;
}

} // namespace

QList<CopyFileRecord> GenerateCode_USB::GetOtgFsHsCopyList() const
{
    return otgCopies(m_deviceUsed, m_hostUsed, [this](bool host, const QString &s) { return chosenOn(*this, host, s); });
}

QList<ProjectFileGroup> GenerateCode_USB::GetOtgFsHsProjectGroupList() const
{
    return otgGroups(m_deviceUsed, m_hostUsed, [this](bool host, const QString &s) { return chosenOn(*this, host, s); });
}

QStringList GenerateCode_USB::GetOtgRemoveIncludePathList() const
{
    return m_deviceUsed || m_hostUsed ? QStringList() : QStringList{kOtgDrivers + "inc"};
}

QStringList GenerateCode_USB::GetIncludePathList() const
{
    return m_deviceUsed || m_hostUsed ? QStringList{kOtgDrivers + "inc"} : QStringList();
}

// ---- two full-speed OTG ports FS1 and FS2 -----------------------------------------------------

QStringList GenerateCode_USB::GetUsbFs1Fs2RemoveFileList() const
{
    return otgRemoveFiles(m_deviceUsed, m_hostUsed, chosenOn(*this, false, QStringLiteral("MSC"), kFullSpeedPorts).any,
                          true);
}

QList<CopyFileRecord> GenerateCode_USB::GetUsbFs1Fs2CopyList() const
{
    return otgCopies(m_deviceUsed, m_hostUsed,
                     [this](bool host, const QString &s) { return chosenOn(*this, host, s, kFullSpeedPorts); });
}

QList<ProjectFileGroup> GenerateCode_USB::GetUsbFs1Fs2ProjectGroupList() const
{
    return otgGroups(m_deviceUsed, m_hostUsed,
                     [this](bool host, const QString &s) { return chosenOn(*this, host, s, kFullSpeedPorts); });
}

// ---- one OTG core FS1 --------------------------------------------------------------------------

namespace {

bool chosenOnFs1(const GenerateCode_USB &usb, bool host, const QString &suffix)
{
    return host ? usb.GetHostParam(QStringLiteral("USB_HOST_FS1_Mode")) == QLatin1String("VM_USB_HOST_FS1_") + suffix
                : usb.GetDeviceParam(QStringLiteral("USB_DEVICE_FS1_Mode")) == QLatin1String("VM_USB_DEVICE_FS1_") + suffix;
}

} // namespace

QStringList GenerateCode_USB::GetRemoveFileList() const
{
    return otgRemoveFiles(m_deviceUsed, m_hostUsed, chosenOnFs1(*this, false, QStringLiteral("MSC")), false);
}

QList<CopyFileRecord> GenerateCode_USB::GetUsbFs1CopyList() const
{
    return otgCopies(m_deviceUsed, m_hostUsed,
                     [this](bool host, const QString &s) { return Chosen{chosenOnFs1(*this, host, s), false}; });
}

QList<ProjectFileGroup> GenerateCode_USB::GetUsbFs1ProjectGroupList() const
{
    return otgGroups(m_deviceUsed, m_hostUsed,
                     [this](bool host, const QString &s) { return Chosen{chosenOnFs1(*this, host, s), false}; });
}
