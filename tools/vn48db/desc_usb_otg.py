"""USB middleware descriptions of the OTG chips: the two-core family's full-speed (FS) and high-speed
(HS) cores, or the one full-speed core (FS1) of the one-core series, each core running one device
class (USB_DEVICE page) or one host class (USB_HOST page).

Each core is one combo group; its items force the core's mode parameter to the class's value and
bring the core's FIFO sizes (32-bit words) and, on the device page, its descriptor values. Every
core's mode parameter, the VBUS and SOF switches and the RTOS flag come with any class, so the code
always finds them: the mode of a core that runs nothing, or that the series lacks, stays at NONE.
"""

from .desc_middleware import USB_CLASSES as FS1_DEVICE_CLASSES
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

# A core: its infix in the parameter names, its OTG instance, its combo group's text, and the
# infix of its VBUS and SOF switches.
CORES = [("FS", "USB_OTGFS1", "Class For FS IP", "FS 外设的类", "FS1"),
         ("HS", "USB_OTGHS1", "Class For HS IP", "HS 外设的类", "HS1")]
ONE_CORE = [("FS1", "USB_OTGFS1", "Class For FS1 IP", "FS1 外设的类", "FS1")]
# The two full-speed ports of the C650/C652.
FULL_SPEED_PORTS = [("FS1", "USB_OTGFS1", "Class For FS1 IP", "FS1 外设的类", "FS1"),
                    ("FS2", "USB_OTGFS2", "Class For FS2 IP", "FS2 外设的类", "FS2")]


_B, _BC = "FIFO", "FIFO"
_D, _DC = "Descriptor", "描述符"
_DEFAULT_PID = {"CDC": "5740", "CUSTOMHID": "5745", "KEYBOARD": "5741", "MOUSE": "5742", "MSC": "5720",
                "PRINTER": "5730", "WINUSB": "5750"}
# Receive FIFO limit in 32-bit words, and the defaults of each core's device and host FIFOs.
# The one-core series' FS1 core has the FIFO memory of the two-core family's FS core.
_RX_MAX = {"FS": "320", "HS": "1024", "FS1": "320", "FS2": "320"}
_DEVICE_FIFO = {"FS": ["128", "24"] + ["20"] * 7, "HS": ["256", "64", "256"] + ["20"] * 6,
                "FS1": ["128", "24"] + ["20"] * 7, "FS2": ["128", "24"] + ["20"] * 7}
_HOST_FIFO = {"FS": ["128", "96", "96"], "HS": ["256", "256", "256"], "FS1": ["128", "96", "96"],
              "FS2": ["128", "96", "96"]}


def _fifo_names(role, core):
    if role == "DEVICE":
        return (["DEVICE_%s_Receive_FIFO_Size" % core]
                + ["DEVICE_%s_Transmit_FIFO_Size_IN%d" % (core, n) for n in range(8)])
    return ["HOST_%s_%s" % (core, s) for s in ("Receive_FIFO_Size", "Transmit_FIFO_Size_NP", "Transmit_FIFO_Size_P")]


def _fifo_params(role, core):
    defaults = (_DEVICE_FIFO if role == "DEVICE" else _HOST_FIFO)[core]
    out = []
    for name, default in zip(_fifo_names(role, core), defaults):
        what = name.split("%s_" % core, 1)[1]
        if what == "Receive_FIFO_Size":
            en, ch, vmax = "%s receive FIFO (words)" % core, "%s接收FIFO(字)" % core, _RX_MAX[core]
        elif what.startswith("Transmit_FIFO_Size_IN"):
            n = what[-1]
            en, ch, vmax = "%s endpoint %s transmit FIFO (words)" % (core, n), "%s端点%s发送FIFO(字)" % (core, n), _RX_MAX[core]
        else:
            kind = "non-periodic" if what.endswith("NP") else "periodic"
            en = "%s %s transmit FIFO (words)" % (core, kind)
            ch = "%s%s发送FIFO(字)" % (core, "非周期" if kind == "non-periodic" else "周期")
            vmax = _RX_MAX[core]
        out.append(param(name, en, ch, _B, _BC, "integer", default, vmin="0", vmax=vmax))
    return out


def _descriptor_names(core, suffix):
    return (["DEVICE_%s_VID" % core, "DEVICE_%s_Manufacturer" % core]
            + ["DEVICE_%s_%s_%s" % (core, k, suffix) for k in ("PID", "Product", "Configuration", "Interface")])


def _descriptor_params(core):
    out = [param("DEVICE_%s_VID" % core, "%s vendor id" % core, "%s厂商ID" % core, _D, _DC, "hexadecimal", "2E3C",
                 vmin="0", vmax="FFFF"),
           param("DEVICE_%s_Manufacturer" % core, "%s manufacturer string" % core, "%s厂商字符串" % core, _D, _DC,
                 "string edit", "Forge Board")]
    for s, en, _ in DEVICE_CLASSES:
        short = en.split(" (")[0]
        out += [param("DEVICE_%s_PID_%s" % (core, s), "%s product id" % core, "%s产品ID" % core, _D, _DC, "hexadecimal",
                      _DEFAULT_PID[s], vmin="0", vmax="FFFF"),
                param("DEVICE_%s_Product_%s" % (core, s), "%s product string" % core, "%s产品字符串" % core, _D, _DC,
                      "string edit", "Forge " + short),
                param("DEVICE_%s_Configuration_%s" % (core, s), "%s configuration string" % core, "%s配置字符串" % core,
                      _D, _DC, "string edit", "Forge Config"),
                param("DEVICE_%s_Interface_%s" % (core, s), "%s interface string" % core, "%s接口字符串" % core, _D, _DC,
                      "string edit", "Forge Interface")]
    return out


_P, _PC = "Pins", "引脚"
_TAB = ("Parameter Settings", "参数设置")
_ON_OFF = [("TRUE", "Enabled", "使能"), ("FALSE", "Disabled", "禁用")]


# The core's VBUS sensing and SOF output, as the USB code is to configure them. Not a setting of
# their own: the generator sets them from the OTG page's VBUS and SOF pins.
def _pin_switches(core, pin):
    return [param("USB_%s_VBUS" % pin, "VBUS sensing (%s core)" % core, "VBUS检测（%s内核）" % core, _P, _PC, "list",
                  "FALSE", _ON_OFF, visible="false"),
            param("USB_%s_SOF" % pin, "SOF output (%s core)" % core, "SOF输出（%s内核）" % core, _P, _PC, "list",
                  "FALSE", _ON_OFF, visible="false")]


def _mode_params(role, core, classes, present):
    """The core's mode: the class whose item is chosen (its semaphore is held), NONE otherwise."""
    parameter = "USB_%s_%s_Mode" % (role, core)
    prefix = "VM_USB_%s_%s_" % (role, core)
    values = [(prefix + "NONE", "None", "无")] + [(prefix + s, cen, cch) for s, cen, cch in classes]
    out = []
    if present:
        out += [param(parameter, "Class of the %s core" % core, "%s 内核的类" % core, M, MC, "list", prefix + s, values,
                      visible="false", condition="USB_%s_%s_%s" % (role, core, s)) for s, _, _ in classes]
    out.append(param(parameter, "Class of the %s core" % core, "%s 内核的类" % core, M, MC, "list", prefix + "NONE",
                     values, visible="false"))
    return out


def _has(series, instance):
    return any(p[0] == instance for p in series.peripherals)


def _otg_page(series, role, classes, used_semaphore, cores):
    modes, ref_modes, params = [], [], []
    common = ["USB_%s_%s_Mode" % (role, c[0]) for c in cores]
    pins = []
    for core, instance, en, ch, pin in cores:
        group = "USB_%s_%s" % (role, core)
        present = series is None or _has(series, instance)
        if present:
            # A core runs one role: a class here holds the core and needs the other page to leave it free.
            other = "HOST" if role == "DEVICE" else "DEVICE"
            items = [submode("%s_%s" % (group, s), cen, cch,
                             semaphores=[used_semaphore, "%s_%s" % (group, s), "%s_CORE_USED" % group],
                             condition="!USB_%s_%s_CORE_USED" % (other, core),
                             diag="The %s core already runs a %s class" % (core, other.lower()),
                             diag_ch="%s 内核已运行%s类" % (core, "主机" if other == "HOST" else "设备"))
                     for s, cen, cch in classes]
            modes.append(mode(group, en, ch, items))
            for s, _, _ in classes:
                names = _fifo_names(role, core) + (_descriptor_names(core, s) if role == "DEVICE" else [])
                ref_modes.append(refmode("%s_%s" % (group, s), group, names, M, MC))
            params += _fifo_params(role, core)
            if role == "DEVICE":
                params += _descriptor_params(core)
            pins += _pin_switches(core, pin)
        params += _mode_params(role, core, classes, present)
    common += [p.get("Name") for p in pins] + ["FREERTOS_MID_ENABLE"]
    params += pins + [param("FREERTOS_MID_ENABLE", "Runs under FreeRTOS", "运行于FreeRTOS", _B, _BC, "list", "FALSE",
                            [("TRUE", "Yes", "是"), ("FALSE", "No", "否")], visible="false")]
    ref_modes.insert(0, refmode("Common", "Common", common, M, MC, abstract=True))
    # The page's model takes the parameters a mode can bring; visible ones show on one tab.
    for node in params:
        node.set("Mode", "USB_%s" % role)
        node.set("TabName", _TAB[0])
        node.set("TabNameCH", _TAB[1])
    return description(modes, [], ref_modes, params)


def usb_device_otg(series=None):
    return _otg_page(series, "DEVICE", DEVICE_CLASSES, "USB_DEVICE_USED", CORES)


def usb_host_otg(series=None):
    return _otg_page(series, "HOST", HOST_CLASSES, "USB_HOST_USED", CORES)


# The one-core series: the FS1 names the one-core USB run reads (USB_DEVICE_FS1_Mode,
# USB_HOST_FS1_Mode and the FS1 FIFO and descriptor parameters).
# The device classes keep the names of the device-only core's page, whose FS1 names they share.
def usb_device_otg_fs1(series=None):
    return _otg_page(series, "DEVICE", FS1_DEVICE_CLASSES, "USB_DEVICE_USED", ONE_CORE)


def usb_host_otg_fs1(series=None):
    return _otg_page(series, "HOST", HOST_CLASSES, "USB_HOST_USED", ONE_CORE)


# The two full-speed ports FS1 and FS2, each a device or a host of its own class.
def usb_device_otg_fs1_fs2(series=None):
    return _otg_page(series, "DEVICE", DEVICE_CLASSES, "USB_DEVICE_USED", FULL_SPEED_PORTS)


def usb_host_otg_fs1_fs2(series=None):
    return _otg_page(series, "HOST", HOST_CLASSES, "USB_HOST_USED", FULL_SPEED_PORTS)


DESCRIPTIONS = {("USB_DEVICE", "V2"): usb_device_otg, ("USB_HOST", "V1"): usb_host_otg,
                ("USB_DEVICE", "V3"): usb_device_otg_fs1, ("USB_HOST", "V2"): usb_host_otg_fs1,
                ("USB_DEVICE", "V4"): usb_device_otg_fs1_fs2, ("USB_HOST", "V3"): usb_host_otg_fs1_fs2}
