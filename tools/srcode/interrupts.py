"""The interrupt files <prefix>_int.c and <prefix>_int.h: their frame, the include of fb_system.h
and, inside the handlers a time base can use, the "TimeBase_<sources>_Handler" call of
fb_timebase_handler. The handlers of the chip's other interrupts join this frame as their sections
are written.

Each peripheral handler is a section named after it; the interrupt writer keeps the handlers whose
interrupt is enabled. SysTick_Handler is always there.
"""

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
    ("TMR6_GLOBAL_IRQHandler", "TimeBase_TMR6_Handler"),
    ("TMR7_GLOBAL_IRQHandler", "TimeBase_TMR7_Handler"),
    ("TMR8_OVF_TMR13_IRQHandler", "TimeBase_TMR8_TMR13_Handler"),
    ("TMR1_BRK_TMR9_IRQHandler", "TimeBase_TMR9_Handler"),
    ("TMR1_TRG_HALL_TMR11_IRQHandler", "TimeBase_TMR11_Handler"),
    ("TMR8_BRK_TMR12_IRQHandler", "TimeBase_TMR12_Handler"),
    ("TMR8_TRG_HALL_TMR14_IRQHandler", "TimeBase_TMR14_Handler"),
]

_FAULTS = [
    ("NMI_Handler", "NonMaskableInt_IRQ", False),
    ("HardFault_Handler", "HardFault_IRQ", True),
    ("MemManage_Handler", "MemoryManagement_IRQ", True),
    ("BusFault_Handler", "BusFault_IRQ", True),
    ("UsageFault_Handler", "UsageFault_IRQ", True),
]

_TIMEBASE_CALL = "  fb_timebase_handler();\n"


def _timebase(form):
    return _C536E_TIMEBASE if form["remap"] else _C512_TIMEBASE


def _handler(name, region, inner=""):
    text = "/**\n  * @brief  this function handles %s.\n  */\n" % name.replace("_IRQHandler", " handler")
    text += "void %s(void)\n{\n" % name
    text += user_region("%s 0" % region, "  ")
    text += inner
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
    for name, region, loops in _FAULTS:
        text += _handler(name, region, "  while(1)\n  {\n  }\n" if loops else "") + "\n"
    text += section("SVC_Handler", _handler("SVC_Handler", "SVCall_IRQ"))
    text += "\n" + section("PendSV_Handler", _handler("PendSV_Handler", "PendSV_IRQ")) + "\n"
    text += _handler("SysTick_Handler", "SysTick_IRQ",
                     section("TimeBase_SysTick_Handler", _TIMEBASE_CALL)) + "\n"
    for handler, timebase in _timebase(form):
        region = handler.replace("_IRQHandler", "_IRQ")
        text += section(handler, _handler(handler, region, section(timebase, _TIMEBASE_CALL))) + "\n"
    return text


def int_h(prefix, form):
    guard = "__%s_INT_H" % prefix.upper()
    text = ("/**\n  **************************************************************************\n"
            "  * @file     %s_int.h\n"
            "  * @brief    declarations of the interrupt handlers\n"
            "  **************************************************************************\n  */\n\n") % prefix
    text += "#ifndef %s\n#define %s\n\n" % (guard, guard)
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    for name, _, _ in _FAULTS:
        text += "void %s(void);\n" % name
    text += "void SVC_Handler(void);\nvoid PendSV_Handler(void);\nvoid SysTick_Handler(void);\n"
    for handler, _ in _timebase(form):
        text += "void %s(void);\n" % handler
    text += '\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


def files(prefix, form):
    return {prefix + "_int.c": int_c(prefix, form), prefix + "_int.h": int_h(prefix, form)}
