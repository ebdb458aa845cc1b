"""Middleware descriptions: FREERTOS, USB_DEVICE and LWIP.

Each is a page of mode groups; the parameters come with the pages that read them. The semaphores a
mode grants follow the window's routes: FREERTOS reaches the USB and lwIP pages, those two reach
FREERTOS.
"""

from .xmlout import description, mode, param, possible, refmode, submode, el

M, MC = "Mode", "模式"

# FreeRTOS object tables: key, English and Chinese tab name.
TABLE_TABS = [
    ("HeapUsage", "Heap Usage", "堆使用"), ("Tasks", "Tasks", "任务"), ("Queues", "Queues", "队列"),
    ("SoftwareTimers", "Software Timers", "软件定时器"), ("Events", "Events", "事件组"),
    ("Mutexes", "Mutexes", "互斥量"), ("RecursiveMutexes", "Recursive Mutexes", "递归互斥量"),
    ("BinarySemaphores", "Binary Semaphores", "二值信号量"),
    ("CountingSemaphores", "Counting Semaphores", "计数信号量"),
]

T, TC = "Object tables", "对象表"
ALLOC = [("Dynamic", "Dynamic", "动态"), ("Static", "Static", "静态")]


def _col(name, en, ch, default, type_="string", values=None, vmin=None, vmax=None, note=None, note_ch=None):
    return param(name, en, ch, T, TC, type_, default, values=values, vmin=vmin, vmax=vmax, visible="false",
                 note=note, note_ch=note_ch)


# Per kind: its column parameters in table order. Types: "string" free text, "identifier" a C name,
# "integer" a decimal or 0x number, "decimal" decimal digits only, "list" a choice.
TABLE_COLUMNS = {
    "Tasks": [
        ("TaskName", "Task Name", "任务名称", "myTask", "identifier"),
        ("TaskPriority", "Priority", "优先级", "0", "decimal", None, "0", None),
        ("TaskStackSize", "Stack Size (Words)", "栈大小（字）", "128", "integer", None, "64", "65535"),
        ("TaskEntryFunction", "Entry Function", "入口函数", "StartTask", "identifier"),
        ("TaskCodeGenerationOption", "Code Generation Option", "代码生成选项", "Default", "list",
         [("Default", "Default", "默认"), ("As weak", "As weak", "弱定义"), ("As external", "As external", "外部")]),
        ("TaskParameters", "Parameter", "参数", "NULL", "argument"),
        ("TaskAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("TaskStackBuffer", "Stack Buffer", "栈缓冲区", "Buffer"),
        ("TaskBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
    "Queues": [
        ("QueueName", "Queue Name", "队列名称", "myQueue", "identifier"),
        ("QueueSize", "Queue Length", "队列长度", "16", "integer", None, "1", "65535"),
        ("QueueItemSize", "Item Size", "元素大小", "uint16_t", "typename"),
        ("QueueAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("QueueBufferName", "Storage Buffer", "存储缓冲区", "Buffer"),
        ("QueueBufferSize", "Buffer Size", "缓冲区大小", "n/a", "readonly"),
        ("QueueBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
    "SoftwareTimers": [
        ("TimersName", "Timer Name", "定时器名称", "myTimer", "identifier"),
        ("TimersCallback", "Callback", "回调函数", "Callback", "identifier"),
        ("TimersType", "Type", "类型", "pdTRUE", "list",
         [("pdTRUE", "osTimerPeriodic", "周期"), ("pdFALSE", "osTimerOnce", "单次")]),
        ("TimersCodeGenerationOption", "Code Generation Option", "代码生成选项", "Default", "list",
         [("Default", "Default", "默认"), ("As weak", "As weak", "弱定义"), ("As external", "As external", "外部")]),
        ("TimersAutoreload", "Period (Ticks)", "周期（节拍）", "1000", "decimal", None, "1", "4294967295"),
        ("TimersAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("TimersBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
    "Events": [
        ("EventName", "Event Group Name", "事件组名称", "myEvent", "identifier"),
        ("EventAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("EventBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
    "Mutexes": [
        ("MutexName", "Mutex Name", "互斥量名称", "myMutex", "identifier"),
        ("MutexAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("MutexBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
    "RecursiveMutexes": [
        ("RecursiveMutexName", "Recursive Mutex Name", "递归互斥量名称", "myRecursiveMutex", "identifier"),
        ("RecursiveMutexAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("RecursiveMutexBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
    "BinarySemaphores": [
        ("BinarySemaphoreName", "Binary Semaphore Name", "二值信号量名称", "myBinarySem", "identifier"),
        ("BinarySemaphoreAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("BinarySemaphoreBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
    "CountingSemaphores": [
        ("CountingSemaphoreName", "Counting Semaphore Name", "计数信号量名称", "myCountingSem", "identifier"),
        ("CountingMaxCount", "Max Count", "最大计数", "2", "decimal", None, "1", "10"),
        ("CountingInitialCount", "Initial Count", "初始计数", "0", "decimal", None, "0", "10"),
        ("CountingSemaphoreAllocation", "Allocation", "分配方式", "Dynamic", "list", ALLOC),
        ("CountingSemaphoreBuffer", "Control Block", "控制块", "ControlBlock"),
    ],
}

# Control-block bytes each dynamic object of a kind takes from the heap, besides its own share.
HEAP_TEMPLATES = {"Tasks": 92, "Queues": 80, "SoftwareTimers": 44, "Events": 32, "Mutexes": 80,
                  "RecursiveMutexes": 80, "BinarySemaphores": 80, "CountingSemaphores": 80}


def table_parameters():
    """The column list of each kind (its DefaultValue), the column parameters and the heap templates."""
    out = []
    for key, columns in TABLE_COLUMNS.items():
        out.append(el("RefParameter", {"Name": key, "Comment": key, "Type": "list", "Visible": "false",
                                       "DefaultValue": ";".join(c[0] for c in columns)}))
        for c in columns:
            name, en, ch, default = c[:4]
            type_ = c[4] if len(c) > 4 else "string"
            values = c[5] if len(c) > 5 else None
            vmin = c[6] if len(c) > 6 else None
            vmax = c[7] if len(c) > 7 else None
            out.append(_col(name, en, ch, default, type_, values, vmin, vmax, note=en, note_ch=ch))
    for key, size in HEAP_TEMPLATES.items():
        out.append(param(key + "HeapTemplate", key, key, T, TC, "integer", str(size), visible="false"))
    return out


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
    return description(modes, [], [refmode("FREERTOS", "FREERTOS", [], M, MC)],
                       [tabs] + table_parameters())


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
