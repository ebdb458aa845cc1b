"""Application files of the middleware that the generator copies before the middleware passes fill
them: the lwIP files of the remap form (the family with the Ethernet MAC), the USB application
files and the FreeRTOS configuration and application header of both forms. As copied they compile
on their own; the stack's own sources are not part of the project until the middleware generation
adds them. Also the middleware blocks of main.c, which the middleware step keeps for a used page.
"""

from .families import FIRMWARE_HEADER
from . import freertos
from .text import block, section, user_region


def _source_head(name, brief):
    return user_region("Header").replace("\n\n/* add user code end", (
        "\n/**\n  **************************************************************************\n"
        "  * @file     %s\n  * @brief    %s\n"
        "  **************************************************************************\n"
        "  */\n/* add user code end") % (name, brief), 1) + "\n"


def _header(name, brief, body, includes=None):
    guard = "__%s" % name.upper().replace(".", "_")
    text = ("/**\n  **************************************************************************\n"
            "  * @file     %s\n  * @brief    %s\n"
            "  **************************************************************************\n  */\n\n") % (name, brief)
    text += "#ifndef %s\n#define %s\n\n" % (guard, guard)
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += '#include "%s"\n' % (includes or FIRMWARE_HEADER)
    text += "\n" + body + "\n"
    text += user_region("exported functions") + "\n"
    text += '#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


def _source(name, brief, header, body):
    text = _source_head(name, brief)
    text += '#include "%s"\n\n' % header
    text += user_region("private includes") + "\n"
    text += body
    text += "\n" + user_region("0")
    return text


_ETHERNETIF_H = """\
/* link between the mac driver and the stack */
error_status ethernetif_low_level_init(void);
uint16_t ethernetif_frame_length(void);
"""

_ETHERNETIF_C = """\
/**
  * @brief  prepare the mac for the stack: the mac itself is set up by fb_emac_init.
  */
error_status ethernetif_low_level_init(void)
{
  /* add user code begin low_level_init */

  /* add user code end low_level_init */
  return SUCCESS;
}

/**
  * @brief  length of the frame waiting in the receive descriptors; 0 when none.
  */
uint16_t ethernetif_frame_length(void)
{
  /* add user code begin frame_length */

  /* add user code end frame_length */
  return 0;
}
"""

_LWIPOPTS_H = """\
/* stack options of the generated project */
#define NO_SYS                           1
#define MEM_ALIGNMENT                    4
#define MEM_SIZE                         (10 * 1024)
#define TCP_MSS                          (1500 - 40)
#define LWIP_DHCP                        0
"""

_FB_LWIP_H = """\
/* lwip start-up and polling */
void fb_lwip_init(void);
void fb_lwip_process(void);
"""

_FB_LWIP_C = """\
/**
  * @brief  start the stack on the mac.
  */
void fb_lwip_init(void)
{
  ethernetif_low_level_init();
  /* add user code begin lwip_init */

  /* add user code end lwip_init */
}

/**
  * @brief  poll the stack: received frames and timers.
  */
void fb_lwip_process(void)
{
  if(ethernetif_frame_length() != 0)
  {
    /* add user code begin lwip_input */

    /* add user code end lwip_input */
  }
}
"""

_SYS_ARCH_H = """\
/* time source of the stack */
uint32_t sys_now(void);
void sys_arch_tick(void);
"""

_SYS_ARCH_C = """\
static volatile uint32_t sys_ms = 0;

/**
  * @brief  count one millisecond of the stack's clock.
  */
void sys_arch_tick(void)
{
  sys_ms++;
}

/**
  * @brief  milliseconds since start-up.
  */
uint32_t sys_now(void)
{
  return sys_ms;
}
"""

_USB_CONF_H = """\
/* usb stack configuration of the generated project */
#define USB_EPT_MAX_NUM                  8
#define USB_VBUS_IGNORE
#define USB_SOF_OUTPUT_ENABLE            0
"""

_USB_APP_H = """\
/* usb application */
void fb_usb_app_init(void);
void fb_usb_app_task(void);
"""

_USB_APP_C = """\
/**
  * @brief  start the usb application.
  */
void fb_usb_app_init(void)
{
  /* add user code begin usb_app_init */

  /* add user code end usb_app_init */
}

/**
  * @brief  the usb application's work in the main loop.
  */
void fb_usb_app_task(void)
{
  /* add user code begin usb_app_task */

  /* add user code end usb_app_task */
}
"""


def main_c_includes(form):
    """Includes of the middleware headers in main.c."""
    text = section("usb_app_include", '#include "usb_app.h"\n')
    if form["remap"]:
        text += section("lwip_app_include", '#include "fb_lwip.h"\n')
    # Last, so that the blank line after it stays when the kernel is not used.
    text += section("freertos_include", '#include "freertos_app.h"\n')
    return text + "\n"


def main_c_init(form):
    text = block("usb_app_init", "  /* usb app init */\n  fb_usb_app_init();\n")
    if form["remap"]:
        text += block("lwip_app_init", "  /* lwip app init */\n  fb_lwip_init();\n")
    text += block("freertos_app_init", "  /* init freertos function. */\n  fb_freertos_init();\n")
    return text


def main_c_task(form):
    text = section("usb_app_task", "    /* usb app task */\n    fb_usb_app_task();\n")
    if form["remap"]:
        text += section("lwip_app_task", "    /* lwip app task */\n    fb_lwip_process();\n")
    return text


def _usb_files():
    return {
        "usb_conf.h": _header("usb_conf.h", "usb stack configuration", _USB_CONF_H),
        "usb_app.h": _header("usb_app.h", "usb application", _USB_APP_H),
        "usb_app.c": _source("usb_app.c", "usb application", "usb_app.h", '#include "usb_conf.h"\n\n' + _USB_APP_C),
    }


def files(prefix, form):
    common = dict(_usb_files())
    common.update(freertos.files(prefix, form))
    if form["remap"]:
        return dict(common, **{
            "ethernetif.h": _header("ethernetif.h", "ethernet interface of the lwip stack", _ETHERNETIF_H),
            "ethernetif.c": _source("ethernetif.c", "ethernet interface of the lwip stack", "ethernetif.h",
                                    _ETHERNETIF_C),
            "lwipopts.h": _header("lwipopts.h", "lwip options", _LWIPOPTS_H),
            "fb_lwip.h": _header("fb_lwip.h", "lwip start-up and polling", _FB_LWIP_H),
            "fb_lwip.c": _source("fb_lwip.c", "lwip start-up and polling", "fb_lwip.h",
                                 '#include "ethernetif.h"\n#include "lwipopts.h"\n\n' + _FB_LWIP_C),
            "sys_arch.h": _header("sys_arch.h", "time source of the lwip stack", _SYS_ARCH_H),
            "sys_arch.c": _source("sys_arch.c", "time source of the lwip stack", "sys_arch.h", _SYS_ARCH_C),
        })
    return common
