"""The kernel's files of the generated project: FreeRTOSConfig.h, freertos_app.c/.h and include_port.c.

The configuration header holds every option the page sets, each optional group as a section named
after its macro. The application files hold one sample object of each kind as ordinary C; the
generator finds the sample lines and puts the lines of the design's objects in their place, so the
sample lines, the section tags and the region names below are what the generator matches on.
"""

from .text import section, user_region


def _define(name, value):
    return "#define %-40s %s\n" % (name, value)


def _head(name, brief):
    return user_region("Header").replace("\n\n/* add user code end", (
        "\n/**\n  **************************************************************************\n"
        "  * @file     %s\n  * @brief    %s\n"
        "  **************************************************************************\n"
        "  */\n/* add user code end") % (name, brief), 1) + "\n"


def _priority_bits(form):
    """The priority bits of the form's series' core (two on a Cortex-M0+), four without a series."""
    if not form.get("series"):
        return 4
    from vn48db.catalogue import SERIES
    return next(s for s in SERIES if s.name == form["series"]).priority_bits


def config_h(prefix, form):
    d = _define
    text = _head("FreeRTOSConfig.h", "kernel configuration")
    text += "#ifndef FREERTOS_CONFIG_H\n#define FREERTOS_CONFIG_H\n\n"
    text += "/* the system clock of the chip */\n#include <stdint.h>\n"
    text += '#include "system_%s.h"\n\n' % prefix
    text += user_region("0") + "\n"
    text += "/* kernel options */\n"
    text += d("configUSE_PREEMPTION", "1")
    text += d("configUSE_TIME_SLICING", "1")
    text += d("configSUPPORT_STATIC_ALLOCATION", "1")
    text += d("configSUPPORT_DYNAMIC_ALLOCATION", "1")
    text += d("configUSE_IDLE_HOOK", "0")
    text += d("configUSE_TICK_HOOK", "0")
    text += d("configCPU_CLOCK_HZ", "( ( unsigned long ) system_core_clock )")
    text += d("configTICK_RATE_HZ", "( ( TickType_t ) 1000 )")
    text += d("configMAX_PRIORITIES", "( 16 )")
    text += d("configMINIMAL_STACK_SIZE", "( ( unsigned short ) 128 )")
    text += d("configTOTAL_HEAP_SIZE", "( ( size_t ) ( 8 * 1024 ) )")
    text += d("configMAX_TASK_NAME_LEN", "( 16 )")
    text += d("configUSE_16_BIT_TICKS", "0")
    text += section("configIDLE_SHOULD_YIELD", d("configIDLE_SHOULD_YIELD", "1"))
    text += d("configUSE_MUTEXES", "1")
    text += d("configUSE_RECURSIVE_MUTEXES", "1")
    text += d("configQUEUE_REGISTRY_SIZE", "8")
    text += d("configUSE_COUNTING_SEMAPHORES", "1")
    text += section("configUSE_APPLICATION_TASK_TAG", d("configUSE_APPLICATION_TASK_TAG", "1"))
    text += section("configENABLE_BACKWARD_COMPATIBILITY", d("configENABLE_BACKWARD_COMPATIBILITY", "0"))
    text += d("configUSE_PORT_OPTIMISED_TASK_SELECTION", "0")
    text += section("configUSE_TICKLESS_IDLE", d("configUSE_TICKLESS_IDLE", "1"))
    text += section("configUSE_TASK_NOTIFICATIONS", d("configUSE_TASK_NOTIFICATIONS", "0"))
    text += section("configRECORD_STACK_HIGH_ADDRESS", d("configRECORD_STACK_HIGH_ADDRESS", "1"))
    text += "\n/* hook functions */\n"
    text += section("configUSE_MALLOC_FAILED_HOOK", d("configUSE_MALLOC_FAILED_HOOK", "1"))
    text += section("configUSE_DAEMON_TASK_STARTUP_HOOK", d("configUSE_DAEMON_TASK_STARTUP_HOOK", "1"))
    text += section("configCHECK_FOR_STACK_OVERFLOW", d("configCHECK_FOR_STACK_OVERFLOW", "1"))
    text += "/* run time and task statistics */\n"
    text += section("configGENERATE_RUN_TIME_STATS",
                    d("configGENERATE_RUN_TIME_STATS", "1")
                    + "extern void configureTimerForRunTimeStats(void);\n"
                    + "extern unsigned long getRunTimeCounterValue(void);\n"
                    + d("portCONFIGURE_TIMER_FOR_RUN_TIME_STATS", "configureTimerForRunTimeStats")
                    + d("portGET_RUN_TIME_COUNTER_VALUE", "getRunTimeCounterValue"))
    text += section("configUSE_TRACE_FACILITY", d("configUSE_TRACE_FACILITY", "1"))
    text += section("configUSE_STATS_FORMATTING_FUNCTIONS", d("configUSE_STATS_FORMATTING_FUNCTIONS", "1"))
    text += "/* co-routines */\n"
    text += d("configUSE_CO_ROUTINES", "0")
    text += d("configMAX_CO_ROUTINE_PRIORITIES", "( 2 )")
    text += "\n"
    text += section("configUSE_TIMERS", "/* Software timer definitions */\n"
                    + d("configUSE_TIMERS", "1") + d("configTIMER_TASK_PRIORITY", "( 2 )")
                    + d("configTIMER_QUEUE_LENGTH", "10") + d("configTIMER_TASK_STACK_DEPTH", "256"))
    text += "/* kernel functions the application may call */\n"
    for name, value in (("INCLUDE_vTaskPrioritySet", "1"), ("INCLUDE_uxTaskPriorityGet", "1"),
                        ("INCLUDE_vTaskDelete", "1"), ("INCLUDE_vTaskCleanUpResources", "0"),
                        ("INCLUDE_vTaskSuspend", "1"), ("INCLUDE_vTaskDelayUntil", "1"),
                        ("INCLUDE_vTaskDelay", "1"), ("INCLUDE_xTaskGetSchedulerState", "1")):
        text += d(name, value)
    text += section("INCLUDE_xTaskResumeFromISR", d("INCLUDE_xTaskResumeFromISR", "0"))
    text += d("INCLUDE_xTimerPendFunctionCall", "1")
    text += d("INCLUDE_xQueueGetMutexHolder", "1")
    text += section("INCLUDE_xSemaphoreGetMutexHolder", d("INCLUDE_xSemaphoreGetMutexHolder", "1"))
    text += d("INCLUDE_uxTaskGetStackHighWaterMark", "1")
    text += d("INCLUDE_xTaskGetCurrentTaskHandle", "1")
    text += d("INCLUDE_eTaskGetState", "1")
    for name in ("INCLUDE_xTaskAbortDelay", "INCLUDE_xTaskGetHandle", "INCLUDE_uxTaskGetStackHighWaterMark2"):
        text += section(name, d(name, "1"))
    text += "/* interrupt priorities of the port */\n"
    text += "#ifdef __NVIC_PRIO_BITS\n#define configPRIO_BITS                          __NVIC_PRIO_BITS\n"
    bits = _priority_bits(form)
    lowest = (1 << bits) - 1
    text += "#else\n#define configPRIO_BITS                          %d\n#endif\n" % bits
    text += d("configLIBRARY_LOWEST_INTERRUPT_PRIORITY", "0x%02x" % lowest)
    text += d("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "0x%02x" % (5 if bits == 4 else lowest))
    text += d("configKERNEL_INTERRUPT_PRIORITY",
              "( configLIBRARY_LOWEST_INTERRUPT_PRIORITY << ( 8 - configPRIO_BITS ) )")
    text += d("configMAX_SYSCALL_INTERRUPT_PRIORITY",
              "( configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY << ( 8 - configPRIO_BITS ) )")
    text += "\n/* a failed kernel assertion stops here */\n"
    text += "#define configASSERT( x ) if( ( x ) == 0 ) { taskDISABLE_INTERRUPTS(); for( ;; ); }\n\n"
    text += "/* the port's handlers take the chip's exception names */\n"
    text += d("vPortSVCHandler", "SVC_Handler")
    text += d("xPortPendSVHandler", "PendSV_Handler")
    text += "\n" + user_region("1") + "\n#endif\n"
    return text


# ---- freertos_app.c ---------------------------------------------------------------------------

def _handler(kind, comment, handle, static_lines):
    """A "<kind>_handler" section: the sample handle and, nested, "<kind>_static" with its buffers."""
    return section(kind + "_handler", "/* %s */\n%s\n" % (comment, handle)
                   + section(kind + "_static", "".join(line + "\n" for line in static_lines)))


def _creation(tag, comment, dynamic, static):
    return (section(tag + "_dynamic_create", "  /* %s */\n%s" % (comment[0], dynamic))
            + section(tag + "_static_create", "  /* %s */\n%s" % (comment[1], static)))


def _continued(first, lines):
    """A call over several lines, the continuation lines under the opening parenthesis."""
    pad = " " * (first.index("(") + 1)
    return first + "".join("\n" + pad + line for line in lines) + "\n"


_TASK_DYNAMIC = _continued("  xTaskCreate(my_task01_func,",
                           ['"my_task01",', "128,", "NULL,", "0,", "&my_task01_handle);"])
_TASK_STATIC = _continued("  my_task01_handle = xTaskCreateStatic(my_task01_func,",
                          ['"my_task01",', "128,", "NULL,", "0,", "my_task01_Stack,", "&my_task01_buffer);"])
_TIMER_DYNAMIC = _continued('  my_timer_handle = xTimerCreate("my_timer01",',
                            ["100,", "pdTRUE,", "( void * ) 0,", "(TimerCallbackFunction_t)timercallback01);"])
_TIMER_STATIC = _continued('  my_timer_handle = xTimerCreateStatic("my_timer01",',
                           ["100,", "pdTRUE,", "( void * ) 0,", "(TimerCallbackFunction_t)timercallback01,",
                            "&my_timer01_buffer);"])


def _function(tag, brief, name, body):
    doc = "/**\n  * @brief  %s\n  * @param  none\n  * @retval none\n  */\n" % brief
    return section(tag, doc + "void %s(void)\n{\n%s}\n" % (name, body)) + "\n"


def _task_function(weak):
    text = "/**\n  * @brief task01 function\n  * @param  pvParameters: the parameter given at creation\n"
    text += "  * @retval none\n  */\n"
    text += "%svoid my_task01_func(void *pvParameters)\n{\n" % ("__WEAK " if weak else "")
    text += "  (void)pvParameters;\n"
    text += user_region("my_task01 0", "  ") + "\n"
    text += section("usb_app_init", "  /* init usb app */\n  fb_usb_app_init();\n")
    text += section("emac function", "  /* init emac function */\n  fb_emac_init();\n")
    text += section("lwip_app_init", "  /* init lwip */\n  fb_lwip_init();\n")
    text += user_region("my_task01 2", "  ") + "\n"
    text += "  while(1)\n  {\n"
    text += section("usb_app_task", "    /* usb app task */\n    fb_usb_app_task();\n")
    text += "    /* add user code begin my_task01 1 */\n    vTaskDelay(1);\n    /* add user code end my_task01 1 */\n"
    text += "  }\n}\n"
    return text


def _timer_function(weak):
    text = "/**\n  * @brief  software timer timercallback01 function\n  * @param  argument: the timer's handle\n"
    text += "  * @retval none\n  */\n"
    text += "%svoid timercallback01(void *argument)\n{\n" % ("__WEAK " if weak else "")
    text += "  (void)argument;\n"
    text += user_region("timercallback", "  ")
    text += "}\n"
    return text


def _hook(signature, region, body="", weak=False):
    doc = "/**\n  * @brief  %s\n  */\n" % region
    text = doc + "%s%s\n{\n%s" % ("__WEAK " if weak else "", signature, body)
    text += user_region(region, "  ") + "}\n"
    return text


_STATIC_MEMORY = """\
/* static memory of the idle task */
static StaticTask_t idle_task_tcb;
static StackType_t idle_task_stack[configMINIMAL_STACK_SIZE];
[#timer_task_stack]
static StackType_t timer_task_stack[configTIMER_TASK_STACK_DEPTH];
[/#timer_task_stack]
[#timer_task_tcb]
static StaticTask_t timer_task_tcb;
[/#timer_task_tcb]
void vApplicationGetIdleTaskMemory(StaticTask_t **ppxIdleTaskTCBBuffer, StackType_t **ppxIdleTaskStackBuffer,
                                   uint32_t *pulIdleTaskStackSize);
[#timer_vApplicationGetTimerTaskMemory_extern]
void vApplicationGetTimerTaskMemory(StaticTask_t **ppxTimerTaskTCBBuffer, StackType_t **ppxTimerTaskStackBuffer,
                                    uint32_t *pulTimerTaskStackSize);
[/#timer_vApplicationGetTimerTaskMemory_extern]
/**
  * @brief  the memory of the idle task, when the kernel allocates statically.
  */
void vApplicationGetIdleTaskMemory(StaticTask_t **ppxIdleTaskTCBBuffer, StackType_t **ppxIdleTaskStackBuffer,
                                   uint32_t *pulIdleTaskStackSize)
{
  *ppxIdleTaskTCBBuffer = &idle_task_tcb;
  *ppxIdleTaskStackBuffer = &idle_task_stack[0];
  *pulIdleTaskStackSize = (uint32_t)configMINIMAL_STACK_SIZE;
}

[#timer_vApplicationGetTimerTaskMemory]
/**
  * @brief  the memory of the timer service task, when the kernel allocates statically.
  */
void vApplicationGetTimerTaskMemory(StaticTask_t **ppxTimerTaskTCBBuffer, StackType_t **ppxTimerTaskStackBuffer,
                                    uint32_t *pulTimerTaskStackSize)
{
  *ppxTimerTaskTCBBuffer = &timer_task_tcb;
  *ppxTimerTaskStackBuffer = &timer_task_stack[0];
  *pulTimerTaskStackSize = (uint32_t)configTIMER_TASK_STACK_DEPTH;
}
[/#timer_vApplicationGetTimerTaskMemory]
"""

_HEAP5 = """\
/* heap_5: the regions the heap takes its memory from */
static uint8_t ucHeap[configTOTAL_HEAP_SIZE];
static HeapRegion_t xHeapRegions[] =
{
  { ucHeap, sizeof(ucHeap) },
  { NULL, 0 }
};
"""


def app_c(prefix, form):
    text = _head("freertos_app.c", "kernel objects of the application")
    text += "/* includes ------------------------------------------------------------------*/\n"
    text += '#include "freertos_app.h"\n'
    text += section("usb_app_include", '#include "usb_app.h"\n')
    text += section("fb_config_h_include", '#include "%s_fb_config.h"\n' % prefix)
    text += section("fb_emac_h_include", '#include "fb_emac.h"\n')
    text += section("lwip_app_include", '#include "fb_lwip.h"\n') + "\n"
    for region in ("private includes", "private typedef", "private define", "private macro",
                   "private variables", "function prototypes", "0"):
        text += user_region(region) + "\n"
    text += _handler("task", "task handler", "TaskHandle_t my_task01_handle;",
                     ["StackType_t my_task01_Stack[STACK_SIZE];", "StaticTask_t my_task01_buffer;"]) + "\n"
    text += _handler("queue", "queue handler", "QueueHandle_t my_queue01_handle;",
                     ["uint8_t my_queue01_storage_buffer[QUEUE_LENGTH * ITEM_SIZE];",
                      "StaticQueue_t my_queue01_buffer;"]) + "\n"
    text += _handler("timer", "timer handler", "TimerHandle_t  my_timer_handle;",
                     ["StaticTimer_t my_timer01_buffer;"]) + "\n"
    text += section("all_semaphore_handler",
                    _handler("binary_semaphore", "binary semaphore handler", "SemaphoreHandle_t my_binary_sem01;",
                             ["StaticSemaphore_t my_binary_sem01_Buffer;"])
                    + _handler("counting_semaphore", "counting semaphore handler",
                               "SemaphoreHandle_t my_counting_sem01;", ["StaticSemaphore_t my_counting_sem01_Buffer;"])
                    + _handler("mutex", "mutex handler", "SemaphoreHandle_t my_mutex01;",
                               ["StaticSemaphore_t my_mutex01_buffer;"])
                    + _handler("recursive_mutex", "recursive mutex handler", "SemaphoreHandle_t my_recursive_mutex01;",
                               ["StaticSemaphore_t my_recursive_mutex01_buffer;"])) + "\n"
    text += _handler("event", "event group handler", "EventGroupHandle_t my_event01;",
                     ["StaticEventGroup_t my_event01_buffer;"]) + "\n"
    text += section("heap5_1", _HEAP5) + "\n"
    text += section("configSUPPORT_STATIC_ALLOCATION", _STATIC_MEMORY) + "\n"
    text += section("USE_TICKLESS_IDLE", _hook("void vPortSuppressTicksAndSleep( TickType_t xExpectedIdleTime )", "vPortSuppressTicksAndSleep",
                    "  (void)xExpectedIdleTime;\n", weak=True)) + "\n"
    text += section("USE_IDLE_HOOK", _hook("void vApplicationIdleHook( void )",
                                           "vApplicationIdleHook")) + "\n"
    text += section("USE_TICK_HOOK", _hook("void vApplicationTickHook( void )",
                                           "vApplicationTickHook")) + "\n"
    text += section("USE_MALLOC_FAILED_HOOK", _hook("void vApplicationMallocFailedHook(void)",
                                                    "vApplicationMallocFailedHook")) + "\n"
    text += section("USE_DAEMON_TASK_STARTUP_HOOK",
                    _hook("void vApplicationDaemonTaskStartupHook(void)",
                          "vApplicationDaemonTaskStartupHook")) + "\n"
    text += section("CHECK_FOR_STACK_OVERFLOW",
                    _hook("void vApplicationStackOverflowHook(TaskHandle_t xTask, char *pcTaskName)",
                          "vApplicationStackOverflowHook", "  (void)xTask;\n  (void)pcTaskName;\n")) + "\n"
    text += section("GENERATE_RUN_TIME_STATS",
                    _hook("void configureTimerForRunTimeStats(void)",
                          "configureTimerForRunTimeStats", weak=True) + "\n"
                    + "/**\n  * @brief  getRunTimeCounterValue\n  */\n"
                    + "__WEAK unsigned long getRunTimeCounterValue(void)\n{\n"
                    + user_region("getRunTimeCounterValue", "  ") + "  return 0;\n}\n") + "\n"
    text += user_region("1") + "\n"
    text += _function("task_create_func", "create the tasks.", "freertos_task_create",
                      _creation("task", ("create my_task01 task", "create the my_task01 task by static"),
                                _TASK_DYNAMIC, _TASK_STATIC))
    text += _function("queue_create_func", "create the queues.", "freertos_queue_create",
                      _creation("queue", ("Create the queue, storing the returned handle in the xQueue variable.",
                                          "Create the queue by static, storing the returned handle in the xQueue variable."),
                                "  my_queue01_handle = xQueueCreate(16, sizeof(uint16_t));\n",
                                "  my_queue01_handle = xQueueCreateStatic(16, sizeof(uint16_t), "
                                "my_queue01_storage_buffer, &my_queue01_buffer);\n"))
    text += _function("timer_create_func", "create the software timers.", "freertos_timer_create",
                      _creation("timer", ("Create the software timer, storing the returned handle in the xTimer variable.",
                                          "Create the software timer by static, storing the returned handle in the xTimer variable."),
                                _TIMER_DYNAMIC, _TIMER_STATIC))
    sems = section("binary_sem_create_func", _creation(
        "binary_sem", ("Create the binary Semaphore", "Create the binary semaphore by static"),
        "  my_binary_sem01 = xSemaphoreCreateBinary();\n",
        "  my_binary_sem01 = xSemaphoreCreateBinaryStatic(&my_binary_sem01_Buffer);\n"))
    sems += section("counting_sem_create_func", _creation(
        "counting_sem", ("Create the counting semaphore", "Create the counting semaphore by static"),
        "  my_counting_sem01 = xSemaphoreCreateCounting(2, 2);\n",
        "  my_counting_sem01 = xSemaphoreCreateCountingStatic(2, 2, &my_counting_sem01_Buffer);\n"))
    sems += section("mutex_create_func", _creation(
        "mutex", ("Create the mutex", "Create the mutex by static"),
        "  my_mutex01 = xSemaphoreCreateMutex();\n",
        "  my_mutex01 = xSemaphoreCreateMutexStatic(&my_mutex01_buffer);\n"))
    sems += section("recursive_mutex_create_func", _creation(
        "recursive_mutex", ("Create the recursive mutex", "Create the recursive mutex by static"),
        "  my_recursive_mutex01 = xSemaphoreCreateRecursiveMutex();\n",
        "  my_recursive_mutex01 = xSemaphoreCreateRecursiveMutexStatic(&my_recursive_mutex01_buffer);\n"))
    text += _function("semaphore_create_func", "create the semaphores and mutexes.", "freertos_semaphore_create", sems)
    text += _function("event_create_func", "create the event groups.", "freertos_event_create",
                      _creation("event", ("Create the event", "Create the event by static"),
                                "  my_event01 = xEventGroupCreate();\n",
                                "  my_event01 = xEventGroupCreateStatic(&my_event01_buffer);\n"))
    text += "/**\n  * @brief  create the kernel objects and start the scheduler.\n  * @param  none\n"
    text += "  * @retval none\n  */\nvoid fb_freertos_init(void)\n{\n  taskENTER_CRITICAL();\n"
    text += section("heap5_2", "  /* define the heap regions */\n  vPortDefineHeapRegions(xHeapRegions);\n")
    for kind in ("semaphore", "queue", "event", "timer", "task"):
        text += section(kind + "_create_call", "  freertos_%s_create();\n" % kind)
    text += "  taskEXIT_CRITICAL();\n\n  /* start the scheduler */\n  vTaskStartScheduler();\n}\n\n"
    text += section("task_func_def", section("task_func_weak", _task_function(True))
                    + section("task_func_normal", _task_function(False))) + "\n"
    text += section("timer_func_def", section("timer_func_weak", _timer_function(True))
                    + section("timer_func_normal", _timer_function(False))) + "\n"
    text += user_region("2")
    return text


# ---- freertos_app.h ---------------------------------------------------------------------------

def app_h(prefix, form):
    text = _head("freertos_app.h", "kernel objects of the application")
    text += "#ifndef FREERTOS_APP_H\n#define FREERTOS_APP_H\n\n"
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += "/* includes ------------------------------------------------------------------*/\n"
    for header in ("FreeRTOS.h", "task.h", "semphr.h", "queue.h", "timers.h", "event_groups.h"):
        text += '#include "%s"\n' % header
    text += section("fb_system_include", '#include "fb_system.h"\n') + "\n"
    for region in ("private includes", "exported types", "exported constants", "exported macro"):
        text += user_region(region) + "\n"
    text += section("task_handler", "/* task handler */\nTaskHandle_t my_task01_handle;\n"
                    + section("task_static", "StackType_t my_task01_Stack[STACK_SIZE];\nStaticTask_t my_task01_buffer;\n")
                    + "/* declaration for task function */\nvoid my_task01_func(void *pvParameters);\n") + "\n"
    text += section("queue_handler", "/* queue handler */\nQueueHandle_t my_queue01_handle;\n"
                    + section("queue_static", "uint8_t my_queue01_storage_buffer[QUEUE_LENGTH * ITEM_SIZE];\n"
                              "StaticQueue_t my_queue01_buffer;\n")) + "\n"
    text += section("timer_handler", "/* timer handler */\nTimerHandle_t  my_timer_handle;\n"
                    + section("timer_static", "StaticTimer_t my_timer01_buffer;\n")
                    + "/* software timer callback function */\nvoid timercallback01(void *argument);\n") + "\n"
    for kind, handle, buffer in (("binary_semaphore", "my_binary_sem01", "my_binary_sem01_Buffer"),
                                 ("counting_semaphore", "my_counting_sem01", "my_counting_sem01_Buffer"),
                                 ("mutex", "my_mutex01", "my_mutex01_buffer"),
                                 ("recursive_mutex", "my_recursive_mutex01", "my_recursive_mutex01_buffer")):
        text += section(kind + "_handler", "/* %s handler */\nSemaphoreHandle_t %s;\n" % (kind.replace("_", " "), handle)
                        + section(kind + "_static", "StaticSemaphore_t %s;\n" % buffer)) + "\n"
    text += section("event_handler", "/* event group handler */\nEventGroupHandle_t my_event01;\n"
                    + section("event_static", "StaticEventGroup_t my_event01_buffer;\n")) + "\n"
    text += user_region("0") + "\n"
    text += "/* exported functions ------------------------------------------------------- */\n"
    for kind in ("task", "queue", "timer", "semaphore", "event"):
        text += section(kind + "_create", "void freertos_%s_create(void);\n" % kind)
    text += "void fb_freertos_init(void);\n\n"
    text += user_region("1") + "\n"
    text += '#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


def include_port_c(prefix, form):
    core = form["rtos_core"]
    text = _head("include_port.c", "the kernel's port for the two ARM compilers of the MDK toolchain")
    port = "../../middlewares/freertos/source/portable/%s/" + core + "/port.c"
    text += "#if defined(__ARMCC_VERSION) && (__ARMCC_VERSION > 6000000)\n"
    text += '#include "%s"\n' % (port % "GCC")
    text += "#elif defined(__ARMCC_VERSION)\n"
    text += '#include "%s"\n' % (port % "rvds")
    text += "#endif\n"
    return text


def files(prefix, form):
    return {
        "FreeRTOSConfig.h": config_h(prefix, form),
        "freertos_app.c": app_c(prefix, form),
        "freertos_app.h": app_h(prefix, form),
        "include_port.c": include_port_c(prefix, form),
    }
