"""Application files of the middleware that the generator copies before the middleware passes fill
them: the lwIP files of the remap form (the family with the Ethernet MAC), the USB application
files and the FreeRTOS configuration and application header of both forms. As copied they compile
on their own; the stack's own sources are not part of the project until the middleware generation
adds them. Also the middleware blocks of main.c, which the middleware step keeps for a used page.
"""

from .families import FIRMWARE_HEADER
from . import freertos
from .text import block, section, user_region
from .lwip import lwip_files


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


# The device-only full-speed core: one device class at a time, chosen by the USB_DEVICE page.
_USBFS_CLASSES = [
    # (tag word, class header stem, init call arguments, task body)
    ("cdc", "cdc", None,
     "  /* echo what the host sends */\n"
     "  length_need = usb_vcp_get_rxdata(&usbfs_core_dev, usb_buffer);\n"
     "  if(length_need)\n  {\n    usb_vcp_send_data(&usbfs_core_dev, usb_buffer, length_need);\n  }\n"),
    ("custom_hid", "custom_hid", None, "  /* reports go out from the class's callbacks */\n"),
    ("keyboard", "keyboard", None, "  /* key reports go out through usb_hid_keyboard_send_char */\n"),
    ("mouse", "mouse", None, "  /* mouse reports go out through usb_hid_mouse_send */\n"),
    ("msc", "msc", None, "  /* the storage is served from msc_diskio.c */\n"),
    ("printer", "printer", None,
     "  /* data the host prints */\n  usb_printer_get_rxdata(&usbfs_core_dev, usb_buffer);\n"),
    ("winusb", "winusb", None,
     "  /* echo what the host sends */\n"
     "  length_need = usb_winusb_get_rxdata(&usbfs_core_dev, usb_buffer);\n"
     "  if(length_need)\n  {\n    usb_winusb_send_data(&usbfs_core_dev, usb_buffer, length_need);\n  }\n"),
]

_USBFS_CONF_H = """\
/* usb device stack configuration of the generated project */
#define USB_EPT_MAX_NUM                  8

/* a larger packet buffer for the endpoints (768 bytes instead of 512) */
#define USB_BUFFER_SIZE_EX               /* comment out for the 512-byte buffer */

/* endpoint buffers placed by the stack; the addresses below hold when this is not defined */
#define USB_EPT_AUTO_MALLOC_BUFFER       /* comment out to place the buffers by hand */

/* microsoft os descriptors of the winusb class */
#define USBD_SUPPORT_WINUSB    1         /* winusb class only */

/* endpoint buffer offsets inside the usb packet buffer */
""" + "".join("#define EPT%d_%s_ADDR                     0x%X\n" % (n, d, 0x40 + 0x40 * (2 * n + i))
              for n in range(8) for i, d in enumerate(("TX", "RX")))

_USBFS_APP_H = """\
/* usb application */
void fb_usb_app_init(void);
void fb_usb_app_task(void);
""" + section("fs1_irq_handler", "void fb_usbfs_irq_handler(void);\n")


def _usbfs_app_c():
    text = ""
    for word, stem, _, _ in _USBFS_CLASSES:
        text += section("device_%s_include" % word,
                        '#include "usbd_core.h"\n#include "usbd_int.h"\n#include "%s_class.h"\n#include "%s_desc.h"\n'
                        % (stem, stem))
    text += '#include "usb_conf.h"\n\n'
    text += user_region("private includes") + "\n"
    text += section("core_struct_fs1", "/* usbfs device core */\nusbd_core_type usbfs_core_dev;\n") + "\n"
    text += section("fs1_device_buffer", "/* application data buffer */\nuint8_t usb_buffer[256];\n") + "\n"
    text += "/**\n  * @brief  start the usb application.\n  */\nvoid fb_usb_app_init(void)\n{\n"
    text += user_region("usb_app_init 0", "  ")
    for word, stem, _, _ in _USBFS_CLASSES:
        text += section("fs1_device_%s_init" % word,
                        "  /* usbfs device, %s class */\n"
                        "  usbd_core_init(&usbfs_core_dev, USB, &%s_class_handler, &%s_desc_handler, 0);\n"
                        % (word.replace("_", " "), stem, stem))
    text += user_region("usb_app_init 1", "  ") + "}\n\n"
    text += "/**\n  * @brief  the usb application's work in the main loop.\n  */\nvoid fb_usb_app_task(void)\n{\n"
    text += section("length_need", "  uint16_t length_need = 0;\n")
    text += user_region("usb_app_task 0", "  ")
    for word in ("cdc", "winusb", "mouse", "keyboard", "custom_hid", "printer", "msc"):
        task = [c for c in _USBFS_CLASSES if c[0] == word][0][3]
        text += section("fs1_device_%s_task" % word, task)
    text += user_region("usb_app_task 1", "  ") + "}\n\n"
    text += section("fs1_irq_handler",
                    "/**\n  * @brief  usbfs interrupt: hand it to the device stack.\n  */\n"
                    "void fb_usbfs_irq_handler(void)\n{\n"
                    + section("device_irq_handler", "  usbd_irq_handler(&usbfs_core_dev);\n")
                    + "}\n")
    return text


_MSC_DISKIO_H = """\
/* storage behind the mass storage class */
#define MSC_SECTOR_SIZE                  512
#define MSC_SECTOR_COUNT                 64
int32_t msc_disk_read(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len);
int32_t msc_disk_write(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len);
int32_t msc_disk_capacity(uint8_t lun, uint32_t *block_num, uint32_t *block_size);
"""

_MSC_DISKIO_C = """\
/**
  * @brief  read len bytes at addr of the storage.
  */
int32_t msc_disk_read(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len)
{
  (void)lun; (void)addr; (void)buf; (void)len;
  /* add user code begin disk_read */

  /* add user code end disk_read */
  return 0;
}

/**
  * @brief  write len bytes at addr of the storage.
  */
int32_t msc_disk_write(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len)
{
  (void)lun; (void)addr; (void)buf; (void)len;
  /* add user code begin disk_write */

  /* add user code end disk_write */
  return 0;
}

/**
  * @brief  number and size of the storage's blocks.
  */
int32_t msc_disk_capacity(uint8_t lun, uint32_t *block_num, uint32_t *block_size)
{
  (void)lun;
  *block_num = MSC_SECTOR_COUNT;
  *block_size = MSC_SECTOR_SIZE;
  /* add user code begin disk_capacity */

  /* add user code end disk_capacity */
  return 0;
}
"""


def _usbfs_files():
    return {
        "usb_conf.h": _header("usb_conf.h", "usb device stack configuration", _USBFS_CONF_H),
        "usb_app.h": _header("usb_app.h", "usb application", _USBFS_APP_H),
        "usb_app.c": _source("usb_app.c", "usb application", "usb_app.h", _usbfs_app_c()),
        "msc_diskio.h": _header("msc_diskio.h", "storage of the mass storage class", _MSC_DISKIO_H),
        "msc_diskio.c": _source("msc_diskio.c", "storage of the mass storage class", "msc_diskio.h", _MSC_DISKIO_C),
    }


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
        text += block("lwip_app_init", "  /* init lwip function. */\n  fb_lwip_init();\n")
    text += block("freertos_app_init", "  /* init freertos function. */\n  fb_freertos_init();\n")
    return text


def main_c_task(form):
    text = section("usb_app_task", "    /* usb app task */\n    fb_usb_app_task();\n")
    if form["remap"]:
        text += section("lwip_app_task", "    /* lwip app task */\n    fb_lwip_app();\n")
    return text


def _usb_files():
    return {
        "usb_conf.h": _header("usb_conf.h", "usb stack configuration", _USB_CONF_H),
        "usb_app.h": _header("usb_app.h", "usb application", _USB_APP_H),
        "usb_app.c": _source("usb_app.c", "usb application", "usb_app.h", '#include "usb_conf.h"\n\n' + _USB_APP_C),
    }


def files(prefix, form):
    common = dict(_usbfs_files() if form["serial"]["usbfs"] else _usb_files())
    common.update(freertos.files(prefix, form))
    if form["remap"]:
        return dict(common, **lwip_files(prefix, _header, _source))
    return common
