"""The files of a template folder: their frames around the sections of gpio.py, tmr.py, serial.py,
adc.py, dac.py, dma.py and xmc.py."""

import re

from . import adc, analog, c650, c68x, clock, cmp, dac, dma, gpio, middleware, serial, sysconfig, tmr, xmc
from .families import FIRMWARE_HEADER
from .text import section, user_region
from . import sysperiph, system


# The maker's legal line, as the report's footer carries it.
NOTICE = "Varnex Technology - All rights reserved"


def _header_comment(file_name, brief, notice=False):
    return ("/* add user code begin Header */\n"
            "/**\n"
            "  **************************************************************************\n"
            "  * @file     %s\n"
            "  * @brief    %s\n"
            "%s"
            "  **************************************************************************\n"
            "  */\n"
            "/* add user code end Header */\n\n") % (file_name, brief,
                                                    "  * @note     %s\n" % NOTICE if notice else "")


def _header_regions():
    """A header's regions for the user's includes, types, constants and macros, each under its heading."""
    text = user_region("private includes") + "\n"
    for name in ("types", "constants", "macro"):
        heading = "/* exported %s " % name
        text += heading + "-" * (78 - len(heading)) + "*/\n"
        text += user_region("exported " + name) + "\n"
    return text


def _includes_comment():
    return "/* includes ------------------------------------------------------------------*/\n"


# The section writers of each file by kind: (prefix, row) -> the sections' text.
SECTION_WRITERS = {
    "config_c": {
        "clock": lambda prefix, form: clock.config_c(form),
        "sysconfig": sysconfig.config_c,
        "sysperiph": sysperiph.config_c,
        "gpio": lambda prefix, form: gpio.config_c(form),
        "dma": dma.config_c,
        "timers": lambda prefix, form: "".join(tmr.config_c(i, k, prefix, form) for i, k in form["timers"]),
        "serial": serial.config_c,
        "adcs": lambda prefix, form: "".join(adc.config_c(i, prefix, form) for i in form["adcs"]),
        "dac": dac.config_c,
        "xmc": xmc.config_c,
        "adc_common": c68x.adc_common_c,
        "crypto": c68x.crypto_c,
        "analog": analog.config_c,
        "dvp": c650.dvp_c,
        "edma": c650.edma_c,
        "cmps": cmp.config_c,
    },
    "config_h": {
        "clock": lambda prefix, form: clock.config_h(form),
        "sysconfig": lambda prefix, form: sysconfig.config_h(form),
        "sysperiph": sysperiph.config_h,
        "gpio": lambda prefix, form: gpio.config_h(form),
        "dma": lambda prefix, form: dma.config_h(form),
        "timers": lambda prefix, form: "".join(tmr.config_h(i) for i, _ in form["timers"]),
        "serial": lambda prefix, form: serial.config_h(form),
        "adcs": lambda prefix, form: "".join(adc.config_h(i) for i in form["adcs"]),
        "dac": lambda prefix, form: dac.config_h(form),
        "xmc": lambda prefix, form: xmc.config_h(form),
        "adc_common": lambda prefix, form: adc.config_h("adc_common"),
        "crypto": lambda prefix, form: c68x.crypto_h(form),
        "analog": lambda prefix, form: analog.config_h(form),
        "dvp": lambda prefix, form: c650.dvp_h(form),
        "edma": lambda prefix, form: c650.edma_h(form),
        "cmps": lambda prefix, form: cmp.config_h(form),
    },
    "main_c": {
        "clock": lambda prefix, form: clock.main_c(form),
        "sysconfig": lambda prefix, form: sysconfig.main_c(form),
        "clkout": lambda prefix, form: clock.main_clkout(form),
        "system": lambda prefix, form: system.main_c(form),
        "sysperiph": sysperiph.main_c,
        "gpio": lambda prefix, form: gpio.main_c(form),
        "dma": lambda prefix, form: dma.main_c(form),
        "timers": lambda prefix, form: "".join(tmr.main_c(i) for i, _ in form["timers"]),
        "serial": lambda prefix, form: serial.main_c(form),
        "adcs": lambda prefix, form: "".join(adc.main_c(i) for i in form["adcs"]),
        "dac": lambda prefix, form: dac.main_c(form),
        "xmc": lambda prefix, form: xmc.main_c(form),
        "adc_common": lambda prefix, form: adc.main_c("adc_common"),
        "crypto": lambda prefix, form: c68x.crypto_main(form),
        "analog": lambda prefix, form: analog.main_c(form),
        "dvp": lambda prefix, form: c650.dvp_main(form),
        "edma": lambda prefix, form: c650.edma_main(form),
        "cmps": lambda prefix, form: cmp.main_c(form),
        "middleware": lambda prefix, form: middleware.main_c_init(form),
    },
}


def check_row(folder, form):
    """The names of a row that no section writer serves; empty for a sound row."""
    problems = []
    for file_kind, names in form["sections"].items():
        writers = SECTION_WRITERS.get(file_kind)
        if writers is None:
            problems.append("%s: no file %s" % (folder, file_kind))
            continue
        problems += ["%s: no %s section writer %s" % (folder, file_kind, n) for n in names if n not in writers]
    return problems


def _top_level_chunks(text):
    """The text cut before each top-level section: (tag or None for the lead, chunk); each chunk keeps
    the blank lines after its section."""
    chunks, depth = [(None, "")], 0
    for line in text.splitlines(keepends=True):
        opening = re.match(r"\[#(.+?)\] *$", line.rstrip("\n"))
        if opening and depth == 0:
            chunks.append((opening.group(1), ""))
        if opening:
            depth += 1
        elif re.match(r"\[/#.+?\] *$", line.rstrip("\n")):
            depth -= 1
        chunks[-1] = (chunks[-1][0], chunks[-1][1] + line)
    return chunks


def ordered(text, order):
    """The top-level sections of text in the given order of their tags; a tag of the text the order
    lacks, or one it names twice or the text lacks, stops the script."""
    chunks = _top_level_chunks(text)
    by_tag = {tag: chunk for tag, chunk in chunks[1:]}
    missing = [tag for tag in by_tag if tag not in order] + [tag for tag in order if tag not in by_tag]
    if missing or len(set(order)) != len(order) or len(by_tag) != len(chunks) - 1:
        raise ValueError("section order does not match the sections: %s" % ", ".join(missing or order))
    return chunks[0][1] + "".join(by_tag[tag] for tag in order)


def _sections(file_kind, prefix, form):
    text = "".join(SECTION_WRITERS[file_kind][name](prefix, form) for name in form["sections"][file_kind])
    order = form.get("order", {}).get(file_kind)
    edges = form.get("order_edges", {}).get(file_kind)
    if edges and not order:
        # The tags a row puts first and last ("name*": every tag that begins so, in the writers'
        # order); the others keep the writers' order between them.
        tags = [tag for tag, _ in _top_level_chunks(text)[1:]]

        def expand(names):
            out = []
            for name in names:
                out += [t for t in tags if t.startswith(name[:-1])] if name.endswith("*") else [name]
            return out
        first, last = expand(edges[0]), expand(edges[1])
        order = first + [tag for tag in tags if tag not in first and tag not in last] + last
    return ordered(text, order) if order else text


def config_c(prefix, form):
    name = prefix + "_fb_config.c"
    text = _header_comment(name, "peripheral initialisation of the design")
    text += _includes_comment() + '#include "%s_fb_config.h"\n\n' % prefix
    text += analog.system_include(form)
    text += user_region("private includes") + "\n"
    text += _sections("config_c", prefix, form)
    text += user_region("0")
    return text


def config_h(prefix, form):
    name = prefix + "_fb_config.h"
    guard = "__%s_FB_CONFIG_H" % prefix.upper()
    text = _header_comment(name, "declarations of the peripheral initialisation")
    text += "#ifndef %s\n#define %s\n\n" % (guard, guard)
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    # The folders whose header includes the chip's own header rather than the library's umbrella.
    header = form.get("chip_header", FIRMWARE_HEADER)
    text += _includes_comment() + '#include <stdio.h>\n#include "%s"\n\n' % header
    text += _header_regions()
    text += dma.defines_h(form)
    text += c650.edma_defines_h(form)
    # The "<label>_PIN" and "<label>_GPIO_PORT" defines of the pins the user labelled.
    text += section("user_label", "/* user labels of the pins ---------------------------------------------------*/\n") + "\n"
    text += _sections("config_h", prefix, form)
    text += "\n/* exported functions ------------------------------------------------------- */\n"
    text += user_region("exported functions")
    text += '\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


# The user's places before main(), in file order after every include.
MAIN_PRIVATE_REGIONS = ["private includes", "private typedef", "private define", "private macro",
                        "private variables", "function prototypes", "0"]


def main_c(prefix, form):
    text = _header_comment("main.c", "main program")
    text += _includes_comment() + '#include "%s_fb_config.h"\n' % prefix
    # The split headers straight after the configuration header, then USB, system and kernel; every
    # include section ahead of the user's regions.
    text += sysconfig.main_split_include()
    text += middleware.main_c_includes(form, before_kernel=system.main_include_section())
    text += "".join(user_region(name) + "\n" for name in MAIN_PRIVATE_REGIONS)
    text += "/**\n  * @brief main function.\n  * @param  none\n  * @retval none\n  */\nint main(void)\n{\n"
    text += user_region("1", "  ") + "\n"
    text += _sections("main_c", prefix, form)
    text += user_region("2", "  ") + "\n"
    text += "  while(1)\n  {\n" + middleware.main_c_task(form) + user_region("3", "    ") + "  }\n}\n\n"
    text += user_region("4")
    return text


def fb_instance_c(prefix, form):
    text = _header_comment("fb_instance.c", "initialisation of one peripheral group", notice=True)
    text += _includes_comment() + '#include "fb_instance.h"\n\n'
    text += analog.system_include(form)
    text += user_region("0") + "\n"
    text += section("instance function", "//add instance code\n") + "\n"
    text += user_region("1")
    return text


def fb_instance_h(prefix, form):
    text = _header_comment("fb_instance.h", "declarations of one peripheral group", notice=True)
    text += "#ifndef __FB_INSTANCE_H\n#define __FB_INSTANCE_H\n\n"
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += _includes_comment() + '#include "%s_fb_config.h"\n\n' % prefix
    text += _header_regions()
    text += section("instance function", "//add instance code\n") + "\n"
    text += "/* exported functions ------------------------------------------------------- */\n"
    text += user_region("exported functions") + "\n"
    text += '#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


def files(prefix, form):
    """File name -> text of one template folder."""
    return {
        prefix + "_fb_config.c": config_c(prefix, form),
        prefix + "_fb_config.h": config_h(prefix, form),
        "main.c": main_c(prefix, form),
        "fb_instance.c": fb_instance_c(prefix, form),
        "fb_instance.h": fb_instance_h(prefix, form),
        prefix + "_conf.h": sysconfig.conf_h(prefix, form),
        **sysperiph.files(prefix, form),
    }
