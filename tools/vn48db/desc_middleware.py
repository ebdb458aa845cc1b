"""Middleware descriptions: FREERTOS, USB_DEVICE and LWIP.

Each is a page of mode groups; the parameters come with the pages that read them. The semaphores a
mode grants follow the window's routes: FREERTOS reaches the USB and lwIP pages, those two reach
FREERTOS.
"""

from .desc_lwip import lwip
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


HEAP_MAX = "0x7FFFFFFF"
# The totals of the heap-usage tab, in the order the tab appends missing ones.
HEAP_TOTALS = [
    ("HEAP_TOTAL_SIZE", "Total heap size", "堆总大小"),
    ("HEAP_STILL_AVAILABLE", "Heap still available", "剩余堆"),
    ("HEAP_TOTAL_USED", "Total heap used", "已用堆"),
    ("TOTAL_TASKS_USED", "Tasks total", "任务合计"),
    ("TOTAL_QUEUES_USED", "Queues total", "队列合计"),
    ("TOTAL_SOFTWARETIMERS_USED", "Software timers total", "软件定时器合计"),
    ("TOTAL_BINARYSEM_USED", "Binary semaphores total", "二值信号量合计"),
    ("TOTAL_COUNTINGSEM_USED", "Counting semaphores total", "计数信号量合计"),
    ("TOTAL_EVENTS_USED", "Events total", "事件组合计"),
    ("TOTAL_MUTEXES_USED", "Mutexes total", "互斥量合计"),
    ("TOTAL_RECURSIVEMUTEXES_USED", "Recursive mutexes total", "递归互斥量合计"),
]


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
    # Each template falls into its kind's group of the heap-usage tab, where its objects stand.
    tabs = {key: (en, ch) for key, en, ch in TABLE_TABS}
    for key, size in HEAP_TEMPLATES.items():
        en, ch = tabs[key]
        out.append(param(key + "HeapTemplate", en, ch, en, ch, "integer text", str(size), unit="Bytes",
                         vmin="0", vmax=HEAP_MAX))
    for name, en, ch in HEAP_TOTALS:
        out.append(param(name, en, ch, "Heap totals", "堆合计", "integer text", "0", unit="Bytes", vmin="0",
                         vmax=HEAP_MAX))
    return out


# USB device classes: suffix, English and Chinese name.
USB_CLASSES = [
    ("CDC", "Communication Device Class", "通信设备类"),
    ("CUSTOMHID", "Custom Human Interface Device Class", "自定义人机接口设备类"),
    ("KEYBOARD", "Keyboard Class", "键盘类"),
    ("MOUSE", "Mouse Class", "鼠标类"),
    ("MSC", "Mass Storage Class", "大容量存储类"),
    ("PRINTER", "Printer Class", "打印机类"),
    ("WINUSB", "WinUSB Class", "WinUSB类"),
]


# FreeRTOS parameter tabs: English and Chinese names.
FR_CONFIG = ("Config Parameters", "配置参数")
FR_INCLUDE = ("Include Parameters", "包含参数")
FR_HOOKS = ("Hooks and Statistics", "钩子与统计")
FR_TIMERS = ("Timers and Interrupts", "定时器与中断")
OFF_ON = [("0", "Disabled", "禁用"), ("1", "Enabled", "使能")]
TIMEBASE_TIMERS = "|".join("SYSTEM_TIMEBASE_TMR%d" % n for n in range(1, 21))

# name, English, Chinese, tab, group (en, ch), type, default, values or (min, max)
KERNEL, KERNEL_CH = "Kernel settings", "内核设置"
MEMORY, MEMORY_CH = "Memory management", "内存管理"
HOOKS, HOOKS_CH = "Hook functions", "钩子函数"
STATS, STATS_CH = "Run time and task statistics", "运行时间与任务统计"
CO_ROUTINES, CO_ROUTINES_CH = "Co-routines", "协程"
TIMERS, TIMERS_CH = "Software timers", "软件定时器"
PRIORITIES, PRIORITIES_CH = "Interrupt priorities", "中断优先级"
API, API_CH = "API functions", "API 函数"
FREERTOS_PARAMS = [
    ("configUSE_PRE_EMPTION", "USE_PREEMPTION", "使用抢占", FR_CONFIG, KERNEL, KERNEL_CH, "list", "1", OFF_ON),
    ("configUSE_TIME_SLICING", "USE_TIME_SLICING", "使用时间片", FR_CONFIG, KERNEL, KERNEL_CH, "list", "1", OFF_ON),
    ("configUSE_PORT_OPTIMISED_TASK_SELECTION", "USE_PORT_OPTIMISED_TASK_SELECTION", "使用优化任务选择",
     FR_CONFIG, KERNEL, KERNEL_CH, "list", "0", OFF_ON),
    ("configUSE_TICKLESS_IDLE", "USE_TICKLESS_IDLE", "使用低功耗无节拍模式", FR_CONFIG, KERNEL, KERNEL_CH, "list", "0",
     [("0", "Disabled", "禁用"), ("1", "Built-in", "内置"), ("2", "User defined", "用户定义")]),
    ("configCPU_CLOCK_HZ", "CPU_CLOCK_HZ", "CPU 时钟频率", FR_CONFIG, KERNEL, KERNEL_CH, "integer", "0", ("", "")),
    ("configTICK_RATE_HZ", "TICK_RATE_HZ", "节拍频率", FR_CONFIG, KERNEL, KERNEL_CH, "integer", "1000", ("1", "1000")),
    ("configMAX_PRIORITIES", "MAX_PRIORITIES", "最大优先级数", FR_CONFIG, KERNEL, KERNEL_CH, "integer", "16",
     ("2", "32")),
    ("configMINIMAL_STACK_SIZE", "MINIMAL_STACK_SIZE (Words)", "最小栈大小（字）", FR_CONFIG, KERNEL, KERNEL_CH,
     "integer", "128", ("64", "")),
    ("configMAX_TASK_NAME_LEN", "MAX_TASK_NAME_LEN", "任务名最大长度", FR_CONFIG, KERNEL, KERNEL_CH, "integer", "16",
     ("1", "255")),
    ("configUSE_16_BIT_TICKS", "USE_16_BIT_TICKS", "使用 16 位节拍计数", FR_CONFIG, KERNEL, KERNEL_CH, "list", "0",
     OFF_ON),
    ("configIDLE_SHOULD_YIELD", "IDLE_SHOULD_YIELD", "空闲任务让出", FR_CONFIG, KERNEL, KERNEL_CH, "list", "1", OFF_ON),
    ("configUSE_MUTEXES", "USE_MUTEXES", "使用互斥量", FR_CONFIG, KERNEL, KERNEL_CH, "list", "1", OFF_ON),
    ("configUSE_RECURSIVE_MUTEXES", "USE_RECURSIVE_MUTEXES", "使用递归互斥量", FR_CONFIG, KERNEL, KERNEL_CH, "list",
     "1", OFF_ON),
    ("configUSE_COUNTING_SEMAPHORES", "USE_COUNTING_SEMAPHORES", "使用计数信号量", FR_CONFIG, KERNEL, KERNEL_CH,
     "list", "1", OFF_ON),
    ("configQUEUE_REGISTRY_SIZE", "QUEUE_REGISTRY_SIZE", "队列注册表大小", FR_CONFIG, KERNEL, KERNEL_CH, "integer",
     "8", ("0", "255")),
    ("configUSE_APPLICATION_TASK_TAG", "USE_APPLICATION_TASK_TAG", "使用任务标签", FR_CONFIG, KERNEL, KERNEL_CH,
     "list", "0", OFF_ON),
    ("configENABLE_BACKWARD_COMPATIBILITY", "ENABLE_BACKWARD_COMPATIBILITY", "向后兼容", FR_CONFIG, KERNEL,
     KERNEL_CH, "list", "0", OFF_ON),
    ("configUSE_TASK_NOTIFICATIONS", "USE_TASK_NOTIFICATIONS", "使用任务通知", FR_CONFIG, KERNEL, KERNEL_CH, "list",
     "1", OFF_ON),
    ("configRECORD_STACK_HIGH_ADDRESS", "RECORD_STACK_HIGH_ADDRESS", "记录栈高地址", FR_CONFIG, KERNEL, KERNEL_CH,
     "list", "0", OFF_ON),
    ("Memory_allocation", "Memory allocation", "内存分配方式", FR_CONFIG, MEMORY, MEMORY_CH, "list", "2",
     [("0", "Dynamic", "动态"), ("1", "Static", "静态"), ("2", "Dynamic / Static", "动态 / 静态")]),
    ("MCU_SRAM_SIZE", "MCU SRAM size (Bytes)", "MCU SRAM 大小（字节）", FR_CONFIG, MEMORY, MEMORY_CH, "integer", "0",
     ("", "")),
    ("TOTAL_HEAP_SIZE", "TOTAL_HEAP_SIZE (Bytes)", "堆总大小（字节）", FR_CONFIG, MEMORY, MEMORY_CH, "integer",
     "15360", ("", "")),
    ("Memory_management_method", "Memory management scheme", "内存管理方案", FR_CONFIG, MEMORY, MEMORY_CH, "list",
     "4", [(str(n), "heap_%d" % n, "heap_%d" % n) for n in range(1, 6)]),
    ("USE_IDLE_HOOK", "USE_IDLE_HOOK", "使用空闲钩子", FR_HOOKS, HOOKS, HOOKS_CH, "list", "0", OFF_ON),
    ("USE_TICK_HOOK", "USE_TICK_HOOK", "使用节拍钩子", FR_HOOKS, HOOKS, HOOKS_CH, "list", "0", OFF_ON),
    ("USE_MALLOC_FAILED_HOOK", "USE_MALLOC_FAILED_HOOK", "使用内存分配失败钩子", FR_HOOKS, HOOKS, HOOKS_CH, "list",
     "0", OFF_ON),
    ("USE_DAEMON_TASK_STARTUP_HOOK", "USE_DAEMON_TASK_STARTUP_HOOK", "使用守护任务启动钩子", FR_HOOKS, HOOKS,
     HOOKS_CH, "list", "0", OFF_ON),
    ("CHECK_FOR_STACK_OVERFLOW", "CHECK_FOR_STACK_OVERFLOW", "栈溢出检查", FR_HOOKS, HOOKS, HOOKS_CH, "list", "0",
     [("0", "Disabled", "禁用"), ("1", "Option 1", "方法 1"), ("2", "Option 2", "方法 2")]),
    ("configGENERATE_RUN_TIME_STATS", "GENERATE_RUN_TIME_STATS", "生成运行时间统计", FR_HOOKS, STATS, STATS_CH,
     "list", "0", OFF_ON),
    ("configUSE_TRACE_FACILITY", "USE_TRACE_FACILITY", "使用跟踪功能", FR_HOOKS, STATS, STATS_CH, "list", "1", OFF_ON),
    ("configUSE_STATS_FORMATTING_FUNCTIONS", "USE_STATS_FORMATTING_FUNCTIONS", "使用统计格式化函数", FR_HOOKS, STATS,
     STATS_CH, "list", "0", OFF_ON),
    ("configUSE_CO_ROUTINES", "USE_CO_ROUTINES", "使用协程", FR_HOOKS, CO_ROUTINES, CO_ROUTINES_CH, "list", "0",
     OFF_ON),
    ("configMAX_CO_ROUTINE_PRIORITIES", "MAX_CO_ROUTINE_PRIORITIES", "协程最大优先级数", FR_HOOKS, CO_ROUTINES,
     CO_ROUTINES_CH, "integer", "2", ("1", "8")),
    ("configUSE_TIMERS", "USE_TIMERS", "使用软件定时器", FR_TIMERS, TIMERS, TIMERS_CH, "list", "1", OFF_ON),
    ("configTIMER_TASK_PRIORITY", "TIMER_TASK_PRIORITY", "定时器任务优先级", FR_TIMERS, TIMERS, TIMERS_CH, "integer",
     "2", ("0", "=configMAX_PRIORITIES-1")),
    ("configTIMER_QUEUE_LENGTH", "TIMER_QUEUE_LENGTH", "定时器队列长度", FR_TIMERS, TIMERS, TIMERS_CH, "integer", "10",
     ("1", "255")),
    ("configTIMER_TASK_STACK_DEPTH", "TIMER_TASK_STACK_DEPTH (Words)", "定时器任务栈深度（字）", FR_TIMERS, TIMERS,
     TIMERS_CH, "integer", "256", ("64", "32768")),
    ("configLIBRARY_LOWEST_INTERRUPT_PRIORITY", "LIBRARY_LOWEST_INTERRUPT_PRIORITY", "库最低中断优先级", FR_TIMERS,
     PRIORITIES, PRIORITIES_CH, "hexadecimal", "f", ("0", "f")),
    ("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "LIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "库最高系统调用中断优先级",
     FR_TIMERS, PRIORITIES, PRIORITIES_CH, "hexadecimal", "5", ("1", "f")),
] + [
    (name, name, name, FR_INCLUDE, API, API_CH, "list", default, OFF_ON)
    for name, default in [("INCLUDE_vTaskPrioritySet", "1"), ("INCLUDE_uxTaskPriorityGet", "1"),
                          ("INCLUDE_vTaskDelete", "1"), ("INCLUDE_vTaskCleanUpResources", "0"),
                          ("INCLUDE_vTaskSuspend", "1"), ("INCLUDE_vTaskDelayUntil", "1"),
                          ("INCLUDE_vTaskDelay", "1"), ("INCLUDE_xTaskGetSchedulerState", "1"),
                          ("INCLUDE_xTaskResumeFromISR", "1"), ("INCLUDE_xTimerPendFunctionCall", "1"),
                          ("INCLUDE_xQueueGetMutexHolder", "1"), ("INCLUDE_xSemaphoreGetMutexHolder", "1"),
                          ("INCLUDE_uxTaskGetStackHighWaterMark", "1"), ("INCLUDE_xTaskGetCurrentTaskHandle", "1"),
                          ("INCLUDE_eTaskGetState", "1"), ("INCLUDE_xTaskAbortDelay", "0"),
                          ("INCLUDE_xTaskGetHandle", "0"), ("INCLUDE_uxTaskGetStackHighWaterMark2", "0")]
]

# Hidden flags that follow the semaphores the USB, lwIP and SYSTEM pages route here: the first
# variant holds while one of its semaphores is active, the second otherwise.
FREERTOS_STATUS_FLAGS = [
    ("USB_MID_STATUS", "USB_DEVICE_USED|USB_HOST_USED"),
    ("LWIP_MID_STATUS", "LWIP_USED"),
    ("SYSTEM_Include", TIMEBASE_TIMERS),
]


def mid_param(row, mode_name):
    name, en, ch, tab, group_en, group_ch, type_, default, extra = row
    values = extra if type_ == "list" else None
    vmin, vmax = (extra if type_ != "list" else (None, None))
    node = param(name, en, ch, group_en, group_ch, type_, default, values, vmin=vmin or None, vmax=vmax or None)
    node.set("Mode", mode_name)
    node.set("TabName", tab[0])
    node.set("TabNameCH", tab[1])
    return node


def status_flag(name, condition, value):
    node = param(name, name, name, None, None, "list", value, [(v, v, v) for v in ("0", "1")], visible="false",
                 condition=condition)
    node.set("Mode", "FREERTOS")
    return node


def _priority_row(row, series):
    """The interrupt-priority rows within the priorities the series' core has (0 to 3 on a Cortex-M0+):
    the lowest is the kernel's, and interrupts that call the kernel are no more urgent than the limit,
    which starts at the lowest too."""
    bits = series.priority_bits if series is not None else 4
    if bits == 4 or row[0] not in ("configLIBRARY_LOWEST_INTERRUPT_PRIORITY",
                                   "configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY"):
        return row
    lowest = "%x" % ((1 << bits) - 1)
    low = "0" if row[0] == "configLIBRARY_LOWEST_INTERRUPT_PRIORITY" else "1"
    return row[:7] + (lowest, (low, lowest))


def freertos(series=None):
    modes = [mode("FREERTOS", "Enabled", "使能", [submode("FREERTOS", "Enabled", "使能")],
                  semaphores=["FREERTOS_MID_USED"])]
    params = [mid_param(_priority_row(row, series), "FREERTOS") for row in FREERTOS_PARAMS]
    for name, condition in FREERTOS_STATUS_FLAGS:
        params += [status_flag(name, condition, "1"), status_flag(name, None, "0")]
    names = [row[0] for row in FREERTOS_PARAMS] + [name for name, _ in FREERTOS_STATUS_FLAGS]
    tabs = el("RefParameter", {"Name": "TableTab_List", "Comment": "Object tables", "CommentCH": "对象表",
                               "Type": "list", "DefaultValue": TABLE_TABS[0][0], "Visible": "false"},
              [possible(key, en, ch) for key, en, ch in TABLE_TABS])
    return description(modes, [], [refmode("FREERTOS", "FREERTOS", names, M, MC)],
                       params + [tabs] + table_parameters())


def usb_device(series=None):
    group_name = "USB_DEVICE_FS1"
    items = [submode("%s_%s" % (group_name, s), en, ch, semaphores=["USB_DEVICE_USED", "USB_DEVICE_FS1_" + s])
             for s, en, ch in USB_CLASSES]
    modes = [mode(group_name, "Class For FS1 IP", "FS1 外设的类", items)]
    values = [("VM_USB_DEVICE_FS1_" + s, en, ch) for s, en, ch in USB_CLASSES]
    params = [param("USB_DEVICE_FS1_Mode", "Device class", "设备类", M, MC, "list", values[0][0], values,
                    visible="false")]
    # The page's model holds only parameters with a mode.
    params[0].set("Mode", group_name)
    rmodes = [refmode("%s_%s" % (group_name, s), group_name, [("USB_DEVICE_FS1_Mode", ["VM_USB_DEVICE_FS1_" + s])]
                      + usb_device_fs1_names(s), M, MC) for s, _, _ in USB_CLASSES]
    return description(modes, [], rmodes, params + usb_device_fs1_params())


# The device-only core's buffer and descriptor settings, which the USB emitter writes into
# usb_conf.h and the class descriptor header.
_UB, _UBC = "Buffer", "缓冲区"
_UD, _UDC = "Descriptor", "描述符"
_USB_DEFAULT_PID = {"CDC": "5740", "CUSTOMHID": "5745", "KEYBOARD": "5741", "MOUSE": "5742", "MSC": "5720",
                    "PRINTER": "5730", "WINUSB": "5750"}


def _usb_fifo_names():
    return ["DEVICE_FS1_%s_FIFO_Size_IN%d" % (d, n) for n in range(8) for d in ("Transmit", "Receive")]


def usb_device_fs1_names(suffix):
    return (["DEVICE_FS1_FIFO_Size", "Endpoint_FIFO_Auto_Malloc"] + _usb_fifo_names()
            + ["DEVICE_FS1_VID", "DEVICE_FS1_Manufacturer"]
            + ["DEVICE_FS1_%s_%s" % (k, suffix) for k in ("PID", "Product", "Configuration", "Interface")]
            + ["FREERTOS_MID_ENABLE"])


def usb_device_fs1_params():
    out = [param("DEVICE_FS1_FIFO_Size", "USB buffer size (bytes)", "USB缓冲区大小(字节)", _UB, _UBC, "list", "768",
                 [("512", "512", "512"), ("768", "768", "768")]),
           param("Endpoint_FIFO_Auto_Malloc", "Endpoint buffers placed by the stack", "端点缓冲区自动分配", _UB, _UBC,
                 "list", "TRUE", [("TRUE", "Enabled", "使能"), ("FALSE", "Disabled", "禁用")])]
    # Endpoints 0 and 1 get full packets; together the defaults fit the smaller buffer.
    for name in _usb_fifo_names():
        direction, n = name.split("_")[2], name[-1]
        out.append(param(name, "Endpoint %s %s buffer (bytes)" % (n, "transmit" if direction == "Transmit" else "receive"),
                         "端点%s%s缓冲区(字节)" % (n, "发送" if direction == "Transmit" else "接收"), _UB, _UBC,
                         "integer", "64" if n in "01" else "16", vmin="0", vmax="768"))
    out += [param("DEVICE_FS1_VID", "Vendor id", "厂商ID", _UD, _UDC, "hexadecimal", "2E3C", vmin="0",
                  vmax="FFFF"),
            param("DEVICE_FS1_Manufacturer", "Manufacturer string", "厂商字符串", _UD, _UDC, "string edit",
                  "Forge Board")]
    for s, en, ch in USB_CLASSES:
        out += [param("DEVICE_FS1_PID_%s" % s, "Product id", "产品ID", _UD, _UDC, "hexadecimal", _USB_DEFAULT_PID[s],
                      vmin="0", vmax="FFFF"),
                param("DEVICE_FS1_Product_%s" % s, "Product string", "产品字符串", _UD, _UDC, "string edit", "Forge " + en),
                param("DEVICE_FS1_Configuration_%s" % s, "Configuration string", "配置字符串", _UD, _UDC, "string edit",
                      "Forge Config"),
                param("DEVICE_FS1_Interface_%s" % s, "Interface string", "接口字符串", _UD, _UDC, "string edit",
                      "Forge Interface")]
    # "TRUE" while the FREERTOS page grants its semaphore: the first task then starts the application.
    for condition, value in (("FREERTOS_MID_USED", "TRUE"), (None, "FALSE")):
        out.append(param("FREERTOS_MID_ENABLE", "Runs under FreeRTOS", "运行于FreeRTOS", _UB, _UBC, "list", value,
                         [("TRUE", "Yes", "是"), ("FALSE", "No", "否")], visible="false", condition=condition))
    # The middleware page shows a parameter only with its mode and on its tab.
    for node in out:
        tab = _USB_TABS[node.get("Group")]
        node.set("Mode", "USB_DEVICE_FS1")
        node.set("TabName", tab[0])
        node.set("TabNameCH", tab[1])
    return out


_USB_TABS = {_UB: ("Buffer Settings", "缓冲区设置"), _UD: ("Device Descriptor", "设备描述符")}


# Description builders by (name, version), as the peripheral ones.
DESCRIPTIONS = {("FREERTOS", "V1"): freertos, ("USB_DEVICE", "V1"): usb_device, ("LWIP", "V1"): lwip}
