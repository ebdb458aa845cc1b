"""The system-side sections of a template folder: watchdogs, CRC, IRTMR, EXINT, PWC, SCFG, the
real-time clocks, EMAC, the debug port, SPIM and the SYSTEM files, in the order the frames hold
them.

The multiplexer form (C512) has IRTMR, SCFG and the calendar ERTC; the remap form (C536E) has the
counter RTC with its rtc.c/rtc.h, the EMAC and the debug-port function.
"""

from . import c61x, crc, debug, e033, emac, ertc, exint, interrupts, irtmr, middleware, pwc, rtc, scfg, spim, system, watchdog


_BY_NAME = {"debug": debug, "watchdog": watchdog, "crc": crc, "exint": exint, "pwc": pwc, "rtc": rtc,
            "spim": spim, "emac": emac, "irtmr": irtmr, "scfg": scfg, "ertc": ertc, "debug_swo": c61x.SWO_DEBUG,
            "hwdiv": e033.HWDIV}


def _modules(form):
    if "system" in form:
        return [_BY_NAME[name] for name in form["system"]]
    if form["remap"]:
        return [debug, watchdog, crc, exint, pwc, rtc, spim, emac]
    return [watchdog, crc, irtmr, exint, pwc, scfg, ertc]


def config_c(prefix, form):
    return "".join(m.config_c(prefix, form) for m in _modules(form))


def config_h(prefix, form):
    return "".join(m.config_h(form) for m in _modules(form))


def main_c(prefix, form):
    return "".join(m.main_c(form) for m in _modules(form))


def files(prefix, form):
    """The files of the folder that are wholly this side's: the SYSTEM files, the interrupt files'
    frame, the middleware application files the generator copies and, in the remap form, rtc.c and
    rtc.h."""
    out = dict(system.files(prefix, form))
    out.update(interrupts.files(prefix, form))
    out.update(middleware.files(prefix, form))
    if form["remap"]:
        out.update(rtc.files(prefix, form))
    return out
