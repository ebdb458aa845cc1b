"""Application files of the middleware that the generator copies before the middleware passes fill
them: the lwIP files of the remap form (the family with the Ethernet MAC), the USB application
files and the FreeRTOS configuration and application header of both forms. As copied they compile
on their own; the stack's own sources are not part of the project until the middleware generation
adds them. Also the middleware blocks of main.c, which the middleware step keeps for a used page.
"""

import re

from .families import FIRMWARE_HEADER, has_lwip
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


def _app_source(name, brief, header, body):
    """A USB application source: its body holds every user region itself, each name once."""
    return _source_head(name, brief) + '#include "%s"\n\n' % header + body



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
    for name in ("private includes", "private typedef", "private define", "private macro"):
        text += user_region(name) + "\n"
    text += section("core_struct_fs1", "/* usbfs device core */\nusbd_core_type usbfs_core_dev;\n") + "\n"
    text += section("fs1_device_buffer", "/* application data buffer */\nuint8_t usb_buffer[256];\n") + "\n"
    for name in ("private variables", "function prototypes", "0"):
        text += user_region(name) + "\n"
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
                    + "}\n") + "\n"
    text += user_region("1")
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
        "usb_app.c": _app_source("usb_app.c", "usb application", "usb_app.h", _usbfs_app_c()),
        "msc_diskio.h": _header("msc_diskio.h", "storage of the mass storage class", _MSC_DISKIO_H),
        "msc_diskio.c": _source("msc_diskio.c", "storage of the mass storage class", "msc_diskio.h", _MSC_DISKIO_C),
    }


# The two OTG cores, full speed (FS, "OTG1") and high speed (HS, "OTG2"), each a device or a host
# of one class, chosen by the USB_DEVICE and USB_HOST pages. The passes keep a section per class and
# core; the high-speed sections call the second-core "_2" names when both cores run one class.
_OTG_DEVICE_CLASSES = ["cdc", "custom_hid", "keyboard", "mouse", "msc", "printer", "winusb"]
_OTG_CORES = [("fs", "full-speed", "USB_FULL_SPEED_CORE_ID", "USB_OTG1_ID"),
              ("hs", "high-speed", "USB_HIGH_SPEED_CORE_ID", "USB_OTG2_ID")]
OTG_FS1_CORES = [("fs1", "full-speed", "USB_FULL_SPEED_CORE_ID", "USB_OTG1_ID")]
# The two full-speed ports: FS2 is the second core, with the "_2" names of a class both ports run.
OTG_FS1_FS2_CORES = [("fs1", "first full-speed", "USB_FULL_SPEED_CORE_ID", "USB_OTG1_ID"),
                     ("fs2", "second full-speed", "USB_FULL_SPEED_CORE_ID", "USB_OTG2_ID")]
# Each core's interrupt handler: section, function, user-code region.
_OTG_HANDLERS = {"fs": ("fs1_irq_handler", "fb_otgfs1_irq_handler", "otgfs1_irq_handler"),
                 "fs1": ("fs1_irq_handler", "fb_otgfs1_irq_handler", "otgfs1_irq_handler"),
                 "hs": ("hs_irq_handler", "fb_otghs_irq_handler", "otghs_irq_handler"),
                 "fs2": ("fs2_irq_handler", "fb_otgfs2_irq_handler", "otgfs2_irq_handler")}


def _otg_conf_h(prefix, fs1_fs2=False):
    rows = [("USBD_RX_SIZE", 128), ("USBD_EP0_TX_SIZE", 24)] + [("USBD_EP%d_TX_SIZE" % n, 20) for n in range(1, 8)]
    rows2 = ([("USBD2_RX_SIZE", 256), ("USBD2_EP0_TX_SIZE", 64), ("USBD2_EP1_TX_SIZE", 256)]
             + [("USBD2_EP%d_TX_SIZE" % n, 20) for n in range(2, 8)])
    if fs1_fs2:
        rows2 = [(name.replace("USBD_", "USBD2_"), value) for name, value in rows]
    line = lambda name, value: "#define %-32s %d\n" % (name, value)
    text = "/* roles of the otg cores */\n#define USE_OTG_DEVICE_MODE\n#define USE_OTG_HOST_MODE\n"
    if prefix == "vn48c512_516":
        text += "\n/* the high-speed core of the series */\n#define USB_OTG_HS\n"
    text += "\n/* device fifo sizes of the full-speed core in 32-bit words (1280-byte fifo) */\n"
    text += "".join(line(n, v) for n, v in rows)
    text += ("\n/* device fifo sizes of the second full-speed core in 32-bit words (1280-byte fifo) */\n"
             if fs1_fs2 else "\n/* device fifo sizes of the high-speed core in 32-bit words (4096-byte fifo) */\n")
    text += "".join(line(n, v) for n, v in rows2)
    text += "\n" + line("USB_EPT_MAX_NUM", 8)
    text += "\n#ifdef USE_OTG_HOST_MODE\n" + line("USB_HOST_CHANNEL_NUM", 16)
    text += "/* host fifo sizes in 32-bit words */\n"
    text += "".join(line(n, v) for n, v in [("USBH_RX_FIFO_SIZE", 128), ("USBH_NP_TX_FIFO_SIZE", 96),
                                            ("USBH_P_TX_FIFO_SIZE", 96)]
                    + ([("USBH2_RX_FIFO_SIZE", 128), ("USBH2_NP_TX_FIFO_SIZE", 96), ("USBH2_P_TX_FIFO_SIZE", 96)]
                       if fs1_fs2 else [("USBH2_RX_FIFO_SIZE", 256), ("USBH2_NP_TX_FIFO_SIZE", 256),
                                        ("USBH2_P_TX_FIFO_SIZE", 256)]))
    text += "#endif\n\n"
    text += "/* microsoft os descriptors of the winusb class */\n#define USBD_SUPPORT_WINUSB    1\n\n"
    text += "/* sof signal on its pin */\n#define USB_SOF_OUTPUT_ENABLE\n\n"
    text += "/* no vbus pin: the core takes the bus as powered */\n#define USB_VBUS_IGNORE\n\n"
    text += "/* #define USB_LOW_POWER_WAKUP */\n/* #define OTG_USE_DMA */\n/* #define USBH_DEBUG_ENABLE */\n\n"
    text += "void usb_delay_ms(uint32_t ms);\nvoid usb_delay_us(uint32_t us);\n"
    return text


_OTG_APP_H = """\
/* usb application */
void fb_usb_app_init(void);
void fb_usb_app_task(void);
""" + section("fs1_irq_handler", "void fb_otgfs1_irq_handler(void);\n") \
    + section("hs_irq_handler", "void fb_otghs_irq_handler(void);\n")

# Task bodies of the device classes on one core ($c: fs or hs).
_OTG_DEVICE_TASKS = {
    "cdc": """\
  /* echo on the $speed core: what arrives goes back; after data one zero-length packet */
  length = usb_vcp_get_rxdata(&otg_core_struct_$c.dev, (uint8_t *)usbd_app_buffer_$c);
  if(length > 0 || send_zero_packet_$c == 1)
  {
    send_zero_packet_$c = (length > 0) ? 1 : 0;
    timeout = 5000000;
    do
    {
      if(usb_vcp_send_data(&otg_core_struct_$c.dev, (uint8_t *)usbd_app_buffer_$c, length) == SUCCESS)
      {
        break;
      }
    } while(timeout--);
  }
""",
    "winusb": """\
  /* echo on the $speed core */
  length = usb_winusb_get_rxdata(&otg_core_struct_$c.dev, (uint8_t *)usbd_app_buffer_$c);
  if(length > 0)
  {
    usb_winusb_send_data(&otg_core_struct_$c.dev, (uint8_t *)usbd_app_buffer_$c, length);
  }
""",
    "mouse": "  /* for example: usb_hid_mouse_send(&otg_core_struct_$c.dev, LEFT_BUTTON); */\n",
    "keyboard": "  /* for example: usb_hid_keyboard_send_char(&otg_core_struct_$c.dev, 'a'); */\n",
    "custom_hid": "  /* for example: custom_hid_class_send_report(&otg_core_struct_$c.dev, report, 64); */\n",
    "printer": "  /* for example: usb_printer_get_rxdata(&otg_core_struct_$c.dev, (uint8_t *)usbd_app_buffer_$c); */\n",
}


def _otg_fill(text, core):
    c, speed, core_id, otg_id = core
    return text.replace("$core_id", core_id).replace("$otg_id", otg_id).replace("$speed", speed).replace("$c", c)


def _otg_app_c(prefix, cores=_OTG_CORES):
    """cores: the two-core list, or the one-core list of the single-core form (fixtures until its
    families come)."""
    text = '#include "usb_conf.h"\n#include "usb_core.h"\n#include "fb_system.h"\n'
    if prefix == "vn48c512_516":
        text += '#include "vn48c512_516_fb_config.h"\n'
    for word in _OTG_DEVICE_CLASSES:
        text += section("device_%s_include" % word,
                        '#include "usbd_int.h"\n#include "%s_class.h"\n#include "%s_desc.h"\n' % (word, word))
    for word in ("hid", "cdc"):
        text += section("host_%s_include" % word,
                        '#include "usbh_int.h"\n#include "usbh_%s_class.h"\n#include "usbh_user.h"\n' % word)
    # A host mass-storage core is served by the stack alone; its interrupt handler needs the host stack.
    text += section("host_msc_include", '#include "usbh_int.h"\n')
    text += "\n" + user_region("private includes") + "\n"
    for name in ("private typedef", "private define", "private macro"):
        text += user_region(name) + "\n"
    for core in cores:
        text += section("core_struct_%s" % core[0], _otg_fill("static otg_core_type otg_core_struct_$c;\n", core))
    text += "\n"
    for core in cores:
        text += section("%s_device_buffer" % core[0], _otg_fill("uint32_t usbd_app_buffer_$c[128];\n", core))
    text += "\n" + user_region("private variables") + "\n" + user_region("function prototypes") + "\n"
    text += user_region("0") + "\n"
    text += "/**\n  * @brief  start the usb cores.\n  */\nvoid fb_usb_app_init(void)\n{\n"
    text += user_region("usb_app_init 0", "  ") + "\n"
    for word in _OTG_DEVICE_CLASSES:
        for core in cores:
            text += section("%s_device_%s_init" % (core[0], word), _otg_fill(
                "  /* $speed core: usb device, %s class */\n"
                "  usbd_init(&otg_core_struct_$c, $core_id, $otg_id, &%s_class_handler, &%s_desc_handler);\n"
                % (word.replace("_", " "), word, word), core))
    for word in ("hid", "cdc"):
        for core in cores:
            text += section("%s_host_%s_init" % (core[0], word), _otg_fill(
                "  /* $speed core: usb host, %s class */\n"
                "  usbh_init(&otg_core_struct_$c, $core_id, $otg_id, &uhost_%s_class_handler, &usbh_user_handle);\n"
                % (word, word), core))
    text += "\n" + user_region("usb_app_init 1", "  ") + "}\n\n"
    text += "/**\n  * @brief  the usb application's work in the main loop.\n  */\nvoid fb_usb_app_task(void)\n{\n"
    text += section("length_need", "  uint32_t length = 0;\n")
    # Two cores share the CDC task's counter and keep one zero-packet flag each; one core's CDC task
    # declares its own.
    cdc_variables = "  uint32_t timeout = 0;\n  static uint8_t send_zero_packet_$c = 0;\n"
    if len(cores) > 1:
        text += section("device_cdc_variable", "  uint32_t timeout = 0;\n" + "".join(
            "  static uint8_t send_zero_packet_%s = 0;\n" % core[0] for core in cores))
    text += user_region("usb_app_task 0", "  ") + "\n"
    for word in ("cdc", "winusb", "mouse", "keyboard", "custom_hid", "printer"):
        for core in cores:
            task = _OTG_DEVICE_TASKS[word]
            if word == "cdc" and len(cores) == 1:
                task = cdc_variables + task
            text += section("%s_device_%s_task" % (core[0], word), _otg_fill(task, core))
    text += section("_".join(core[0] for core in cores) + "_device_msc_task",
                    "  /* the storage functions are implemented in msc_diskio.c */\n")
    for word in ("hid", "cdc"):
        for core in cores:
            text += section("%s_host_%s_task" % (core[0], word),
                            _otg_fill("  usbh_loop_handler(&otg_core_struct_$c.host);\n", core))
    text += "\n" + user_region("usb_app_task 1", "  ") + "\n" + user_region("usb_app_task 2", "  ") + "}\n\n"
    for core in cores:
        tag, fn, region = _OTG_HANDLERS[core[0]]
        body = "/**\n  * @brief  interrupt of the %s core.\n  */\nvoid %s(void)\n{\n" % (core[1], fn)
        body += user_region(region + " 0", "  ") + "\n"
        body += section("device_irq_handler", _otg_fill("  usbd_irq_handler(&otg_core_struct_$c);\n", core))
        body += section("host_irq_handler", _otg_fill("  usbh_irq_handler(&otg_core_struct_$c);\n", core))
        body += "\n" + user_region(region + " 1", "  ") + "}\n"
        text += section(tag, body) + "\n"
    text += ("/**\n  * @brief  the usb stack's millisecond delay.\n  */\nvoid usb_delay_ms(uint32_t ms)\n{\n"
             + user_region("delay_ms 0", "  ") + "\n  fb_delay_ms(ms);\n\n" + user_region("delay_ms 1", "  ") + "}\n\n")
    # Not every time base has a microsecond delay: whole milliseconds, never shorter than asked.
    text += ("/**\n  * @brief  the usb stack's microsecond delay.\n  */\nvoid usb_delay_us(uint32_t us)\n{\n"
             "  fb_delay_ms((us + 999) / 1000);\n}\n\n")
    text += user_region("1")
    return text


_USBH_USER_H = """\
/* what the host classes report to the application */
extern usbh_user_handler_type usbh_user_handle;
"""

_USBH_USER_C = """\
static usb_sts_type usbh_user_init(void);
static usb_sts_type usbh_user_reset(void);
static usb_sts_type usbh_user_attached(void);
static usb_sts_type usbh_user_disconnect(void);
static usb_sts_type usbh_user_enumeration_done(void);
static usb_sts_type usbh_user_application(void);

usbh_user_handler_type usbh_user_handle =
{
  usbh_user_init,
  usbh_user_reset,
  usbh_user_attached,
  usbh_user_disconnect,
  usbh_user_enumeration_done,
  usbh_user_application,
};

/**
  * @brief  the host stack starts.
  */
static usb_sts_type usbh_user_init(void)
{
  /* add user code begin user_init */

  /* add user code end user_init */
  return USB_OK;
}

/**
  * @brief  the host port was reset.
  */
static usb_sts_type usbh_user_reset(void)
{
  /* add user code begin user_reset */

  /* add user code end user_reset */
  return USB_OK;
}

/**
  * @brief  a device was attached.
  */
static usb_sts_type usbh_user_attached(void)
{
  /* add user code begin user_attached */

  /* add user code end user_attached */
  return USB_OK;
}

/**
  * @brief  the device went away.
  */
static usb_sts_type usbh_user_disconnect(void)
{
  /* add user code begin user_disconnect */

  /* add user code end user_disconnect */
  return USB_OK;
}

/**
  * @brief  the device is enumerated.
  */
static usb_sts_type usbh_user_enumeration_done(void)
{
  /* add user code begin user_enumeration_done */

  /* add user code end user_enumeration_done */
  return USB_OK;
}

/**
  * @brief  the application's work with the device, called from the host loop.
  */
static usb_sts_type usbh_user_application(void)
{
  /* add user code begin user_application */

  /* add user code end user_application */
  return USB_OK;
}
"""


def otg_fs1_fixture():
    """usb_app.c and usb_app.h of the one-core form, for the tests until its families come."""
    return {"usb_app.c": _app_source("usb_app.c", "usb application", "usb_app.h", _otg_app_c("", OTG_FS1_CORES)),
            "usb_app.h": _header("usb_app.h", "usb application", _OTG_APP_H.split("[#hs_irq_handler]")[0])}


def _otg_files(prefix):
    return {
        "usb_conf.h": _header("usb_conf.h", "usb stack configuration of the otg cores", _otg_conf_h(prefix)),
        "usb_app.h": _header("usb_app.h", "usb application", _OTG_APP_H),
        "usb_app.c": _app_source("usb_app.c", "usb application", "usb_app.h", _otg_app_c(prefix)),
        "usbh_user.h": _header("usbh_user.h", "user hooks of the usb host classes", _USBH_USER_H, "usbh_core.h"),
        "usbh_user.c": _source("usbh_user.c", "user hooks of the usb host classes", "usbh_user.h", _USBH_USER_C),
        "msc_diskio.h": _header("msc_diskio.h", "storage of the mass storage class", _MSC_DISKIO_H),
        "msc_diskio.c": _source("msc_diskio.c", "storage of the mass storage class", "msc_diskio.h", _MSC_DISKIO_C),
    }


def _otg_fs1_fs2_files(prefix):
    """The two full-speed ports FS1 and FS2."""
    files = _otg_files(prefix)
    app_h = _OTG_APP_H.split("[#hs_irq_handler]")[0] + section("fs2_irq_handler", "void fb_otgfs2_irq_handler(void);\n")
    files.update({
        "usb_conf.h": _header("usb_conf.h", "usb stack configuration of the otg ports", _otg_conf_h(prefix, True)),
        "usb_app.h": _header("usb_app.h", "usb application", app_h),
        "usb_app.c": _app_source("usb_app.c", "usb application", "usb_app.h", _otg_app_c(prefix, OTG_FS1_FS2_CORES)),
    })
    return files


def _has_usb(form):
    """The folder's chips have a USB core, so main.c has the USB application's blocks."""
    return bool(form["serial"]["usbfs"] or form["serial"]["usb_otg"])


def main_c_includes(form, before_kernel=""):
    """Includes of the middleware headers in main.c; before_kernel goes ahead of the kernel's (and
    of lwIP's, in a folder whose main.c includes the kernel before lwIP)."""
    text = section("usb_app_include", '#include "usb_app.h"\n') if _has_usb(form) else ""
    lwip = section("lwip_app_include", '#include "fb_lwip.h"\n') if has_lwip(form) else ""
    if form.get("main_lwip_include_last"):
        return text + before_kernel + section("freertos_include", '#include "freertos_app.h"\n') + lwip + "\n"
    text += lwip + before_kernel
    # Last, so that the blank line after it stays when the kernel is not used.
    text += section("freertos_include", '#include "freertos_app.h"\n')
    return text + "\n"


def main_c_init(form):
    text = block("usb_app_init", "  /* usb app init */\n  fb_usb_app_init();\n") if _has_usb(form) else ""
    if has_lwip(form):
        text += block("lwip_app_init", "  /* init lwip function. */\n  fb_lwip_init();\n")
    text += block("freertos_app_init", "  /* init freertos function. */\n  fb_freertos_init();\n")
    return text


def main_c_task(form):
    text = section("usb_app_task", "    /* usb app task */\n    fb_usb_app_task();\n") if _has_usb(form) else ""
    if has_lwip(form):
        text += section("lwip_app_task", "    /* lwip app task */\n    fb_lwip_app();\n")
    return text


def _otg_fs1_files(prefix):
    """The one-core form: the application files of core FS1 only."""
    return dict(_otg_files(prefix), **otg_fs1_fixture())


def files(prefix, form):
    serial = form["serial"]
    if serial["usbfs"]:
        common = _usbfs_files()
    elif form.get("usb") == "otg_fs1":
        common = _otg_fs1_files(prefix)
    elif form.get("usb") == "fs1_fs2":
        common = _otg_fs1_fs2_files(prefix)
    elif serial["usb_otg"]:
        common = _otg_files(prefix)
    else:
        # A form without USB cores has no USB application files.
        common = {}
    common = dict(common)
    common.update(freertos.files(prefix, form))
    if has_lwip(form):
        lwip = lwip_files(prefix, _header, _source)
        if not form.get("sys_arch_user_code", True):
            # The port files are replaced whole on every run: they keep no region to carry over.
            for name in ("sys_arch.c", "sys_arch.h"):
                lwip[name] = re.sub(r"^/\* add user code (begin|end) [^*]*\*/\n", "", lwip[name], flags=re.M)
        return dict(common, **lwip)
    return common
