"""USB middleware descriptions of the two-core OTG family: a full-speed (FS) and a high-speed (HS)
core, each running one device class (USB_DEVICE page) or one host class (USB_HOST page).

Each core is one combo group; its items force the core's mode parameter to the class's value, and
the parameter of a core the series lacks stays at NONE, so the code never takes it for used.
"""

from .xmlout import description, mode, param, refmode, submode

M, MC = "Mode", "模式"

DEVICE_CLASSES = [
    ("CDC", "Communication Device Class (Virtual Port Com)", "通信设备类（虚拟串口）"),
    ("CUSTOMHID", "Custom Human Interface Device Class", "自定义人机接口设备类"),
    ("KEYBOARD", "HID Keyboard", "HID 键盘"),
    ("MOUSE", "HID Mouse", "HID 鼠标"),
    ("MSC", "Mass Storage Class", "大容量存储类"),
    ("PRINTER", "Printer Class", "打印机类"),
    ("WINUSB", "WinUSB Class", "WinUSB 类"),
]

HOST_CLASSES = [
    ("CDC", "Communication Host Class", "通信主机类"),
    ("HID", "HID Host Class (keyboard and mouse)", "HID 主机类（键盘和鼠标）"),
    ("MSC", "Mass Storage Host Class", "大容量存储主机类"),
]

CORES = [("FS", "USB_OTGFS1", "Class For FS IP", "FS 外设的类"),
         ("HS", "USB_OTGHS1", "Class For HS IP", "HS 外设的类")]


def _has(series, instance):
    return any(p[0] == instance for p in series.peripherals)


def _two_core(series, role, classes, used_semaphore):
    modes, ref_modes, params = [], [], []
    for core, instance, en, ch in CORES:
        group = "USB_%s_%s" % (role, core)
        parameter = group + "_Mode"
        prefix = "VM_USB_%s_%s_" % (role, core)
        if series is None or _has(series, instance):
            items = [submode("%s_%s" % (group, s), cen, cch, semaphores=[used_semaphore, "%s_%s" % (group, s)])
                     for s, cen, cch in classes]
            modes.append(mode(group, en, ch, items))
            ref_modes += [refmode("%s_%s" % (group, s), group, [(parameter, [prefix + s])], M, MC)
                          for s, _, _ in classes]
        values = [(prefix + "NONE", "None", "无")] + [(prefix + s, cen, cch) for s, cen, cch in classes]
        params.append(param(parameter, "Class of the %s core" % core, "%s 内核的类" % core, M, MC, "list",
                            prefix + "NONE", values, visible="false"))
    return description(modes, [], ref_modes, params)


def usb_device_otg(series=None):
    return _two_core(series, "DEVICE", DEVICE_CLASSES, "USB_DEVICE_USED")


def usb_host_otg(series=None):
    return _two_core(series, "HOST", HOST_CLASSES, "USB_HOST_USED")


DESCRIPTIONS = {("USB_DEVICE", "V2"): usb_device_otg, ("USB_HOST", "V1"): usb_host_otg}
