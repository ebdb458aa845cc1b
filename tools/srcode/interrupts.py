"""The interrupt files <prefix>_int.c and <prefix>_int.h: their frame, the include of fb_system.h,
one handler per peripheral interrupt of the form and, inside the handlers a time base can use, the
"TimeBase_<sources>_Handler" call of fb_timebase_handler.

Each peripheral handler is a section named after it; the interrupt writer keeps the handlers whose
interrupt is enabled. SysTick_Handler is always there. The middleware blocks (the FreeRTOS include
and tick call) are settled by the middleware step.
"""

from .families import has_lwip
from .sysconfig import peripheral_irqs
from .text import section, user_region

# (handler, time-base section inside it) per form; the SYSTEM emitter keeps the section of the
# chosen time-base source.
_C512_TIMEBASE = [
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_TMR10_Handler"),
    ("TMR2_GLOBAL_IRQHandler", "TimeBase_TMR2_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR4_GLOBAL_IRQHandler", "TimeBase_TMR4_Handler"),
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR7_GLOBAL_IRQHandler", "TimeBase_TMR7_Handler"),
    ("TMR1_BRK_TMR9_IRQHandler", "TimeBase_TMR9_Handler"),
    ("TMR1_TRG_HALL_TMR11_IRQHandler", "TimeBase_TMR11_Handler"),
    ("TMR13_GLOBAL_IRQHandler", "TimeBase_TMR13_Handler"),
    ("TMR14_GLOBAL_IRQHandler", "TimeBase_TMR14_Handler"),
]

_C536E_TIMEBASE = [
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_TMR10_Handler"),
    ("TMR2_GLOBAL_IRQHandler", "TimeBase_TMR2_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR4_GLOBAL_IRQHandler", "TimeBase_TMR4_Handler"),
    ("TMR5_GLOBAL_IRQHandler", "TimeBase_TMR5_Handler"),
    ("TMR6_DAC_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR7_GLOBAL_IRQHandler", "TimeBase_TMR7_Handler"),
    ("TMR8_OVF_TMR13_IRQHandler", "TimeBase_TMR8_TMR13_Handler"),
    ("TMR1_BRK_TMR9_IRQHandler", "TimeBase_TMR9_Handler"),
    ("TMR1_TRG_HALL_TMR11_IRQHandler", "TimeBase_TMR11_Handler"),
    ("TMR8_BRK_TMR12_IRQHandler", "TimeBase_TMR12_Handler"),
    ("TMR8_TRG_HALL_TMR14_IRQHandler", "TimeBase_TMR14_Handler"),
]

# TMR8 counts alone in its overflow handler.
_C570_TIMEBASE = [
    ("TMR1_OVF_TMR10_IRQHandler", "TimeBase_TMR1_TMR10_Handler"),
    ("TMR2_GLOBAL_IRQHandler", "TimeBase_TMR2_Handler"),
    ("TMR3_GLOBAL_IRQHandler", "TimeBase_TMR3_Handler"),
    ("TMR4_GLOBAL_IRQHandler", "TimeBase_TMR4_Handler"),
    ("TMR5_GLOBAL_IRQHandler", "TimeBase_TMR5_Handler"),
    ("TMR8_OVF_TMR13_IRQHandler", "TimeBase_TMR8_Handler"),
    ("TMR1_BRK_TMR9_IRQHandler", "TimeBase_TMR9_Handler"),
    ("TMR1_TRG_HALL_TMR11_IRQHandler", "TimeBase_TMR11_Handler"),
]

# TMR20 counts in its own overflow handler.
_C650_TIMEBASE = _C536E_TIMEBASE + [("TMR20_OVF_IRQHandler", "TimeBase_TMR20_Handler")]

# Without TMR8, as the C570's otherwise.
_C574_TIMEBASE = [row for row in _C570_TIMEBASE if row[1] != "TimeBase_TMR8_Handler"]

_FAULTS = [
    ("NMI_Handler", "NonMaskableInt_IRQ", False),
    ("HardFault_Handler", "HardFault_IRQ", True),
    ("MemManage_Handler", "MemoryManagement_IRQ", True),
    ("BusFault_Handler", "BusFault_IRQ", True),
    ("UsageFault_Handler", "UsageFault_IRQ", True),
]
# After SVC: the debug monitor, which neither loops nor belongs to an RTOS.
_DEBUG_MONITOR = ("DebugMon_Handler", "DebugMonitor_IRQ")
# A Cortex-M0+ has neither the three configurable faults nor the debug monitor.
_M4_ONLY = {"MemManage_Handler", "BusFault_Handler", "UsageFault_Handler", _DEBUG_MONITOR[0]}


def _core_handlers(form, handlers):
    return [h for h in handlers if form.get("core") != "m0plus" or h[0] not in _M4_ONLY]

# The device-only USB core's transfers arrive on its low-priority line.
_USBFS_HANDLER = "USBFS_L_CAN1_RX0_IRQHandler"
# The two OTG cores' handlers call the USB application's.
_OTG_HANDLERS = {"OTGFS1_IRQHandler": ("fs1_irq_handler", "  fb_otgfs1_irq_handler();\n"),
                 "OTGHS_IRQHandler": ("hs_irq_handler", "  fb_otghs_irq_handler();\n"),
                 "OTGFS2_IRQHandler": ("fs2_irq_handler", "  fb_otgfs2_irq_handler();\n")}

_TIMEBASE_CALL = "  fb_timebase_handler();\n"
# The kernel's tick, once its scheduler runs (when the kernel can tell).
_FREERTOS_TICK = """\
#if (INCLUDE_xTaskGetSchedulerState == 1)
  if(xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED)
  {
#endif
    xPortSysTickHandler();
#if (INCLUDE_xTaskGetSchedulerState == 1)
  }
#endif
"""


def _timebase(form):
    kind = form.get("timebase", "c536e" if form["remap"] else "c512")
    if isinstance(kind, list):
        # A row's own (handler, section) pairs.
        return kind
    return {"c512": _C512_TIMEBASE, "c536e": _C536E_TIMEBASE, "c570": _C570_TIMEBASE, "c650": _C650_TIMEBASE,
            "c574": _C574_TIMEBASE}[kind]


def _handlers(form):
    """(handler, time-base section or None) of every peripheral interrupt, in vector order."""
    timebase = dict(_timebase(form))
    handlers = [stem + "_IRQHandler" for stem in peripheral_irqs(form)]
    assert set(timebase) <= set(handlers), set(timebase) - set(handlers)
    return [(h, timebase.get(h)) for h in handlers]


def _handler(name, region, inner="", loops=False):
    """A handler: the user's region "<region> 0", the generated calls, then "<region> 1" (inside the
    endless loop of a fault handler)."""
    text = "/**\n  * @brief  this function handles %s.\n  */\n" % name.replace("_IRQHandler", " handler")
    text += "void %s(void)\n{\n" % name
    text += user_region("%s 0" % region, "  ")
    text += inner
    if loops:
        text += "  while(1)\n  {\n" + user_region("%s 1" % region, "    ") + "  }\n"
    else:
        text += user_region("%s 1" % region, "  ")
    text += "}\n"
    return text


def int_c(prefix, form):
    text = user_region("Header").replace("\n\n/* add user code end", (
        "\n/**\n  **************************************************************************\n"
        "  * @file     %s_int.c\n"
        "  * @brief    interrupt handlers\n"
        "  **************************************************************************\n"
        "  */\n/* add user code end") % prefix, 1) + "\n"
    text += '#include "%s_int.h"\n' % prefix
    text += section("fb_system_include", '#include "fb_system.h"\n') + "\n"
    text += user_region("private includes") + "\n"
    text += section("freertos_include", '#include "freertos_app.h"\n') + "\n"
    if form["serial"]["usbfs"] or form["serial"]["usb_otg"]:
        text += section("usb_app_include", '#include "usb_app.h"\n') + "\n"
    if has_lwip(form):
        # The stack's clock and, under the RTOS, the input task woken from the MAC interrupt.
        text += section("lwip_include", '#include "fb_lwip.h"\n')
        text += section("lwip_sys_include", '#include "ethernetif.h"\n') + "\n"
    for name, region, loops in _core_handlers(form, _FAULTS):
        text += _handler(name, region, loops=loops) + "\n"
    # The chip's SVC and PendSV handlers give way to an RTOS kernel's.
    text += section("SVC_Handler", _handler("SVC_Handler", "SVCall_IRQ")) + "\n"
    for name, region in _core_handlers(form, [_DEBUG_MONITOR]):
        text += _handler(name, region)
    text += "\n" + section("PendSV_Handler", _handler("PendSV_Handler", "PendSV_IRQ")) + "\n"
    text += section("FreeRTOS_extern", "extern void xPortSysTickHandler(void);\n") + "\n"
    text += _handler("SysTick_Handler", "SysTick_IRQ",
                     section("TimeBase_SysTick_Handler", _TIMEBASE_CALL)
                     + section("FreeRTOS_SysTick_Handler", _FREERTOS_TICK)
                     + (section("Lwip_SysTick_Handler", "  fb_time_user_handler();\n") if has_lwip(form) else "")) + "\n"
    for handler, timebase in _handlers(form):
        region = handler.replace("_IRQHandler", "_IRQ")
        inner = section(timebase, _TIMEBASE_CALL) if timebase else ""
        if handler == _USBFS_HANDLER and form["serial"]["usbfs"]:
            inner += section("fs1_irq_handler", "  fb_usbfs_irq_handler();\n")
        if handler == "EMAC_IRQHandler":
            inner += section("lwip_sys_callback", "  eth_rxpkt_callback();\n")
        if form["serial"]["usb_otg"] and handler in _OTG_HANDLERS:
            inner += section(*_OTG_HANDLERS[handler])
        elif handler == form.get("otg_fs1_handler"):
            # A core that shares the line of the device-only core's transfers.
            inner += section(*_OTG_HANDLERS["OTGFS1_IRQHandler"])
        text += section(handler, _handler(handler, region, inner)) + "\n"
    return text


def int_h(prefix, form):
    guard = "__%s_INT_H" % prefix.upper()
    text = ("/**\n  **************************************************************************\n"
            "  * @file     %s_int.h\n"
            "  * @brief    declarations of the interrupt handlers\n"
            "  **************************************************************************\n  */\n\n") % prefix
    text += "#ifndef %s\n#define %s\n\n" % (guard, guard)
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += user_region("private includes") + "\n"
    text += "/* exported functions ------------------------------------------------------- */\n"
    # The reset handler lives in the startup file; it is declared with the others so the
    # interrupt writer finds every handler of the chip's list here.
    text += "void Reset_Handler(void);\n"
    for name, _, _ in _core_handlers(form, _FAULTS):
        text += "void %s(void);\n" % name
    # The kernel's port brings its own SVC and PendSV handlers.
    text += section("SVC_Handler", "void SVC_Handler(void);\n")
    for name, _ in _core_handlers(form, [_DEBUG_MONITOR]):
        text += "void %s(void);\n" % name
    text += section("PendSV_Handler", "void PendSV_Handler(void);\n") + "\n"
    text += "void SysTick_Handler(void);\n"
    for handler, _ in _handlers(form):
        text += "void %s(void);\n" % handler
    text += "\n" + user_region("exported functions")
    text += '\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


def files(prefix, form):
    return {prefix + "_int.c": int_c(prefix, form), prefix + "_int.h": int_h(prefix, form)}
