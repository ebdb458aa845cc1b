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
    ("CUSTOMHID", "Custom Human Interface Device Class", "自定义人机接口设备类"),
    ("KEYBOARD", "Keyboard Class", "键盘类"),
    ("MOUSE", "Mouse Class", "鼠标类"),
    ("MSC", "Mass Storage Class", "大容量存储类"),
    ("PRINTER", "Printer Class", "打印机类"),
    ("WINUSB", "WinUSB Class", "WinUSB类"),
]


_OFF_ON = [("0", "Disabled", "禁用"), ("1", "Enabled", "使能")]
_K, _KC = "Kernel", "内核"
_H, _HC = "Hooks", "钩子函数"
_I, _IC = "Include API", "包含的接口"

# The FreeRTOS page's settings: name, English and Chinese comment, group, type, default, values
# (None for a number). The generator writes them into FreeRTOSConfig.h and freertos_app.c/.h and
# fails on one the page lacks, so every name it reads is here (tools/vn48db/emitter_names.py lists
# them for the check).
FREERTOS_PARAMS = [
    ("configUSE_PRE_EMPTION", "Preemption", "抢占式调度", _K, "list", "1", _OFF_ON),
    ("configUSE_TIME_SLICING", "Time slicing", "时间片", _K, "list", "1", _OFF_ON),
    ("configTICK_RATE_HZ", "Tick rate (Hz)", "节拍频率(Hz)", _K, "integer", "1000", None),
    ("configMAX_PRIORITIES", "Max priorities", "最大优先级数", _K, "integer", "16", None),
    ("configMINIMAL_STACK_SIZE", "Minimal stack size (words)", "最小堆栈(字)", _K, "integer", "128", None),
    ("configMAX_TASK_NAME_LEN", "Max task name length", "任务名最大长度", _K, "integer", "16", None),
    ("configUSE_16_BIT_TICKS", "16-bit ticks", "16位节拍", _K, "list", "0", _OFF_ON),
    ("configIDLE_SHOULD_YIELD", "Idle task yields", "空闲任务让出", _K, "list", "1", _OFF_ON),
    ("configUSE_MUTEXES", "Mutexes", "互斥量", _K, "list", "1", _OFF_ON),
    ("configUSE_RECURSIVE_MUTEXES", "Recursive mutexes", "递归互斥量", _K, "list", "1", _OFF_ON),
    ("configUSE_COUNTING_SEMAPHORES", "Counting semaphores", "计数信号量", _K, "list", "1", _OFF_ON),
    ("configQUEUE_REGISTRY_SIZE", "Queue registry size", "队列注册表大小", _K, "integer", "8", None),
    ("configUSE_APPLICATION_TASK_TAG", "Application task tag", "应用任务标签", _K, "list", "0", _OFF_ON),
    ("configENABLE_BACKWARD_COMPATIBILITY", "Backward compatibility", "向后兼容", _K, "list", "0", _OFF_ON),
    ("configUSE_PORT_OPTIMISED_TASK_SELECTION", "Port optimised task selection", "端口优化任务选择", _K, "list",
     "0", _OFF_ON),
    ("configUSE_TICKLESS_IDLE", "Tickless idle", "无节拍空闲", _K, "list", "0",
     _OFF_ON + [("2", "User defined", "用户定义")]),
    ("configUSE_TASK_NOTIFICATIONS", "Task notifications", "任务通知", _K, "list", "1", _OFF_ON),
    ("configRECORD_STACK_HIGH_ADDRESS", "Record stack high address", "记录堆栈高地址", _K, "list", "0", _OFF_ON),
    ("Memory_allocation", "Memory allocation", "内存分配", _K, "list", "2",
     [("0", "Dynamic", "动态"), ("1", "Static", "静态"), ("2", "Dynamic and static", "动态和静态")]),
    ("TOTAL_HEAP_SIZE", "Total heap size (bytes)", "堆总大小(字节)", _K, "integer", "15360", None),
    ("Memory_management_method", "Memory management", "内存管理", _K, "list", "4",
     [(str(n), "heap_%d" % n, "heap_%d" % n) for n in range(1, 6)]),
    ("USE_IDLE_HOOK", "Idle hook", "空闲钩子", _H, "list", "0", _OFF_ON),
    ("USE_TICK_HOOK", "Tick hook", "节拍钩子", _H, "list", "0", _OFF_ON),
    ("USE_MALLOC_FAILED_HOOK", "Malloc failed hook", "内存分配失败钩子", _H, "list", "0", _OFF_ON),
    ("USE_DAEMON_TASK_STARTUP_HOOK", "Daemon task startup hook", "守护任务启动钩子", _H, "list", "0", _OFF_ON),
    ("CHECK_FOR_STACK_OVERFLOW", "Check for stack overflow", "堆栈溢出检查", _H, "list", "0",
     [("0", "Disabled", "禁用"), ("1", "Option 1", "方式1"), ("2", "Option 2", "方式2")]),
    ("configGENERATE_RUN_TIME_STATS", "Run time statistics", "运行时间统计", _H, "list", "0", _OFF_ON),
    ("configUSE_TRACE_FACILITY", "Trace facility", "跟踪功能", _H, "list", "1", _OFF_ON),
    ("configUSE_STATS_FORMATTING_FUNCTIONS", "Statistics formatting", "统计格式化函数", _H, "list", "0", _OFF_ON),
    ("configUSE_CO_ROUTINES", "Co-routines", "协程", _K, "list", "0", _OFF_ON),
    ("configMAX_CO_ROUTINE_PRIORITIES", "Max co-routine priorities", "协程最大优先级数", _K, "integer", "2", None),
    ("configUSE_TIMERS", "Software timers", "软件定时器", _K, "list", "1", _OFF_ON),
    ("configTIMER_TASK_PRIORITY", "Timer task priority", "定时器任务优先级", _K, "integer", "2", None),
    ("configTIMER_QUEUE_LENGTH", "Timer queue length", "定时器队列长度", _K, "integer", "10", None),
    ("configTIMER_TASK_STACK_DEPTH", "Timer task stack depth", "定时器任务堆栈深度", _K, "integer", "256", None),
    ("configLIBRARY_LOWEST_INTERRUPT_PRIORITY", "Lowest interrupt priority", "最低中断优先级", _K, "integer",
     "15", None),
    ("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "Max syscall interrupt priority", "最高系统调用中断优先级", _K,
     "integer", "5", None),
] + [(name, name, name, _I, "list", default, _OFF_ON) for name, default in (
    ("INCLUDE_vTaskPrioritySet", "1"), ("INCLUDE_uxTaskPriorityGet", "1"), ("INCLUDE_vTaskDelete", "1"),
    ("INCLUDE_vTaskCleanUpResources", "0"), ("INCLUDE_vTaskSuspend", "1"), ("INCLUDE_vTaskDelayUntil", "1"),
    ("INCLUDE_vTaskDelay", "1"), ("INCLUDE_xTaskGetSchedulerState", "1"), ("INCLUDE_xTaskResumeFromISR", "1"),
    ("INCLUDE_xTimerPendFunctionCall", "0"), ("INCLUDE_xQueueGetMutexHolder", "0"),
    ("INCLUDE_xSemaphoreGetMutexHolder", "0"), ("INCLUDE_uxTaskGetStackHighWaterMark", "0"),
    ("INCLUDE_xTaskGetCurrentTaskHandle", "0"), ("INCLUDE_eTaskGetState", "0"), ("INCLUDE_xTaskAbortDelay", "0"),
    ("INCLUDE_xTaskGetHandle", "0"), ("INCLUDE_uxTaskGetStackHighWaterMark2", "0"))] + [
    # Set by the window from the other pages, not shown.
    ("USB_MID_STATUS", "USB application", "USB应用", _K, "list", "0", _OFF_ON),
    ("LWIP_MID_STATUS", "lwIP application", "lwIP应用", _K, "list", "0", _OFF_ON),
    ("SYSTEM_Include", "System header", "系统头文件", _K, "list", "0", _OFF_ON),
]
_HIDDEN = {"USB_MID_STATUS", "LWIP_MID_STATUS", "SYSTEM_Include"}


def freertos(series=None):
    modes = [mode("FREERTOS", "Enabled", "使能", [submode("FREERTOS", "Enabled", "使能")],
                  semaphores=["FREERTOS_MID_USED"])]
    tabs = el("RefParameter", {"Name": "TableTab_List", "Comment": "Object tables", "CommentCH": "对象表",
                               "Type": "list", "DefaultValue": TABLE_TABS[0][0], "Visible": "false"},
              [possible(key, en, ch) for key, en, ch in TABLE_TABS])
    params = [param(name, en, ch, group[0], group[1], type_, default, values,
                    visible="false" if name in _HIDDEN else None)
              for name, en, ch, group, type_, default, values in
              [(p[0], p[1], p[2], (p[3], {_K: _KC, _H: _HC, _I: _IC}[p[3]]), p[4], p[5], p[6])
               for p in FREERTOS_PARAMS]]
    names = [p[0] for p in FREERTOS_PARAMS]
    return description(modes, [], [refmode("FREERTOS", "FREERTOS", names, M, MC)], [tabs] + params)


def usb_device(series=None):
    group_name = "USB_DEVICE_FS1"
    items = [submode("%s_%s" % (group_name, s), en, ch, semaphores=["USB_DEVICE_USED", "USB_DEVICE_FS1_" + s])
             for s, en, ch in USB_CLASSES]
    modes = [mode(group_name, "Class For FS1 IP", "FS1 外设的类", items)]
    values = [("VM_USB_DEVICE_FS1_" + s, en, ch) for s, en, ch in USB_CLASSES]
    params = [param("USB_DEVICE_FS1_Mode", "Device class", "设备类", M, MC, "list", values[0][0], values,
                    visible="false")]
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
    out.append(param("FREERTOS_MID_ENABLE", "Runs under FreeRTOS", "运行于FreeRTOS", _UB, _UBC, "list", "FALSE",
                     [("TRUE", "Yes", "是"), ("FALSE", "No", "否")], visible="false"))
    return out


def lwip(series=None):
    modes = [mode("LWIP", "Enabled", "使能", [submode("LWIP", "Enabled", "使能")], semaphores=["LWIP_USED"])]
    return description(modes, [], [refmode("LWIP", "LWIP", [], M, MC)], [])


# Description builders by (name, version), as the peripheral ones.
DESCRIPTIONS = {("FREERTOS", "V1"): freertos, ("USB_DEVICE", "V1"): usb_device, ("LWIP", "V1"): lwip}
