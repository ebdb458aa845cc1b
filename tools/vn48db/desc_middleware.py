"""Middleware descriptions: FREERTOS, USB_DEVICE and LWIP.

Each is a page of mode groups; the parameters come with the pages that read them. The semaphores a
mode grants follow the window's routes: FREERTOS reaches the USB and lwIP pages, those two reach
FREERTOS.
"""

from .xmlout import description, mode, param, possible, refmode, submode, el

M, MC = "Mode", "模式"

# FreeRTOS object tables: key, English and Chinese tab name.
TABLE_TABS = [
    ("Tasks", "Tasks", "任务"), ("Queues", "Queues", "队列"), ("SoftwareTimers", "Timers", "定时器"),
    ("Mutexes", "Mutexes", "互斥量"), ("RecursiveMutexes", "Recursive Mutexes", "递归互斥量"),
    ("BinarySemaphores", "Binary Semaphores", "二值信号量"),
    ("CountingSemaphores", "Counting Semaphores", "计数信号量"), ("Events", "Events", "事件组"),
    ("HeapUsage", "Heap Usage", "堆使用"),
]

# USB device classes: suffix, English and Chinese name.
USB_CLASSES = [
    ("CDC", "Communication Device Class", "通信设备类"),
    ("HID", "Human Interface Device Class", "人机接口设备类"),
    ("CUSTOM_HID", "Custom Human Interface Device Class", "自定义人机接口设备类"),
    ("MSC", "Mass Storage Class", "大容量存储类"),
    ("PRINTER", "Printer Class", "打印机类"),
]


def freertos(series=None):
    modes = [mode("FREERTOS", "Enabled", "使能", [submode("FREERTOS", "Enabled", "使能")],
                  semaphores=["FREERTOS_MID_USED"])]
    tabs = el("RefParameter", {"Name": "TableTab_List", "Comment": "Object tables", "CommentCH": "对象表",
                               "Type": "list", "DefaultValue": TABLE_TABS[0][0], "Visible": "false"},
              [possible(key, en, ch) for key, en, ch in TABLE_TABS])
    return description(modes, [], [refmode("FREERTOS", "FREERTOS", [], M, MC)], [tabs])


def usb_device(series=None):
    group_name = "USB_DEVICE_FS1"
    items = [submode("%s_%s" % (group_name, s), en, ch, semaphores=["USB_DEVICE_USED", "USB_DEVICE_FS1_" + s])
             for s, en, ch in USB_CLASSES]
    modes = [mode(group_name, "Class For FS1 IP", "FS1 外设的类", items)]
    values = [("VM_USB_DEVICE_FS1_" + s, en, ch) for s, en, ch in USB_CLASSES]
    params = [param("USB_DEVICE_FS1_Mode", "Device class", "设备类", M, MC, "list", values[0][0], values,
                    visible="false")]
    rmodes = [refmode("%s_%s" % (group_name, s), group_name, [("USB_DEVICE_FS1_Mode", ["VM_USB_DEVICE_FS1_" + s])],
                      M, MC) for s, _, _ in USB_CLASSES]
    return description(modes, [], rmodes, params)


def lwip(series=None):
    modes = [mode("LWIP", "Enabled", "使能", [submode("LWIP", "Enabled", "使能")], semaphores=["LWIP_USED"])]
    return description(modes, [], [refmode("LWIP", "LWIP", [], M, MC)], [])


# Description builders by (name, version), as the peripheral ones.
DESCRIPTIONS = {("FREERTOS", "V1"): freertos, ("USB_DEVICE", "V1"): usb_device, ("LWIP", "V1"): lwip}
