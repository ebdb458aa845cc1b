"""The files of a template folder: their frames around the sections of gpio.py, tmr.py, serial.py,
adc.py, dac.py, dma.py and xmc.py."""

from . import adc, dac, dma, gpio, serial, tmr, xmc
from .families import FIRMWARE_HEADER
from .text import section, user_region
from . import sysperiph, system


def _header_comment(file_name, brief):
    return ("/* add user code begin Header */\n"
            "/**\n"
            "  **************************************************************************\n"
            "  * @file     %s\n"
            "  * @brief    %s\n"
            "  **************************************************************************\n"
            "  */\n"
            "/* add user code end Header */\n\n") % (file_name, brief)


def _includes_comment():
    return "/* includes ------------------------------------------------------------------*/\n"


def config_c(prefix, form):
    name = prefix + "_fb_config.c"
    text = _header_comment(name, "peripheral initialisation of the design")
    text += _includes_comment() + '#include "%s_fb_config.h"\n\n' % prefix
    text += user_region("private includes") + "\n"
    text += sysperiph.config_c(prefix, form)
    text += gpio.config_c(form)
    text += dma.config_c(prefix, form)
    for instance, kind in form["timers"]:
        text += tmr.config_c(instance, kind, prefix, form)
    text += serial.config_c(prefix, form)
    for instance in form["adcs"]:
        text += adc.config_c(instance, prefix, form)
    text += dac.config_c(prefix, form)
    text += xmc.config_c(prefix, form)
    text += user_region("0")
    return text


def config_h(prefix, form):
    name = prefix + "_fb_config.h"
    guard = "__%s_FB_CONFIG_H" % prefix.upper()
    text = _header_comment(name, "declarations of the peripheral initialisation")
    text += "#ifndef %s\n#define %s\n\n" % (guard, guard)
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += _includes_comment() + '#include <stdio.h>\n#include "%s"\n\n' % FIRMWARE_HEADER
    text += user_region("private includes") + "\n"
    # The "<label>_PIN" and "<label>_GPIO_PORT" defines of the pins the user labelled.
    text += section("user_label", "/* exported macro ------------------------------------------------------------*/\n") + "\n"
    text += dma.defines_h(form)
    text += user_region("exported functions") + "\n"
    text += sysperiph.config_h(prefix, form)
    text += gpio.config_h(form)
    text += dma.config_h(form)
    for instance, kind in form["timers"]:
        text += tmr.config_h(instance)
    text += serial.config_h(form)
    for instance in form["adcs"]:
        text += adc.config_h(instance)
    text += dac.config_h(form)
    text += xmc.config_h(form)
    text += '\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


def main_c(prefix, form):
    text = _header_comment("main.c", "main program")
    text += _includes_comment() + '#include "%s_fb_config.h"\n' % prefix
    text += system.main_include()
    text += user_region("private includes") + "\n"
    text += "/**\n  * @brief main function.\n  * @param  none\n  * @retval none\n  */\nint main(void)\n{\n"
    text += user_region("1", "  ") + "\n"
    text += system.main_c(form)
    text += sysperiph.main_c(prefix, form)
    text += gpio.main_c(form)
    text += dma.main_c(form)
    for instance, kind in form["timers"]:
        text += tmr.main_c(instance)
    text += serial.main_c(form)
    for instance in form["adcs"]:
        text += adc.main_c(instance)
    text += dac.main_c(form)
    text += xmc.main_c(form)
    text += user_region("2", "  ") + "\n"
    text += "  while(1)\n  {\n" + user_region("3", "    ") + "  }\n}\n"
    return text


def fb_instance_c(prefix, form):
    text = _header_comment("fb_instance.c", "initialisation of one peripheral group")
    text += _includes_comment() + '#include "fb_instance.h"\n\n'
    text += user_region("0") + "\n"
    text += section("instance function", "//add instance code\n") + "\n"
    text += user_region("1")
    return text


def fb_instance_h(prefix, form):
    text = _header_comment("fb_instance.h", "declarations of one peripheral group")
    text += "#ifndef __FB_INSTANCE_H\n#define __FB_INSTANCE_H\n\n"
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += _includes_comment() + '#include "%s_fb_config.h"\n\n' % prefix
    text += user_region("private includes") + "\n"
    text += "/* exported types ------------------------------------------------------------*/\n"
    text += user_region("exported types") + "\n"
    text += "/* exported constants --------------------------------------------------------*/\n"
    text += user_region("exported constants") + "\n"
    text += "/* exported macro ------------------------------------------------------------*/\n"
    text += user_region("exported macro") + "\n"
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
        **sysperiph.files(prefix, form),
    }
