"""USB and SDIO sections of the configuration source.

The multiplexer form (C512) has the two OTG cores, "[#usb_otgfs1 function]" with the USB clock
source and "[#usb_otghs1 function]"; the remap form (C536E) has the device-only "[#usbfs function]"
with the clock source and divider, and the SDIO functions. Each USB function declares the GPIO and
EXINT structures in sections, so that a core without pins or without a wake-up line declares
nothing it does not use.
"""

from .text import block, fill, function_frame, interrupt_remarks, pin_sample, section

_WAKEUP = """\
  /* configure the usb wake-up exint line */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_$line;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
"""

_SDIO_SETTINGS = """\
  /* configure param */
  sdio_clock_config($D, 0x76, SDIO_CLOCK_EDGE_RISING);
  sdio_power_saving_mode_enable($D, FALSE);
  sdio_flow_control_enable($D, FALSE);
  sdio_clock_bypass($D, FALSE);
  sdio_bus_width_config($D, SDIO_BUS_WIDTH_D1);

[#dma transmitter and receiver]
  sdio_dma_enable($D, TRUE);
[/#dma transmitter and receiver]
"""


def _usb_declarations():
    text = section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    text += section("exint_init_struct", "  exint_init_type exint_init_struct;\n") + "\n"
    text += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    return text


def _usb_pins(names, form):
    text = ""
    for name in names:
        text += section(name.lower() + " pin", pin_sample(name, form)) + "\n"
    return text


def otg_config_c(instance, prefix, form):
    """USB_OTGFS1 or USB_OTGHS1; only the full-speed core selects the USB clock."""
    t = instance.lower()
    body = _usb_pins(["SOF", "VBUS", "OE", "ID"], form)
    # The two full-speed ports each select the clock source and, from the PLL, its divider.
    fs1_fs2 = form.get("usb") == "fs1_fs2"
    if instance == "USB_OTGFS1" or fs1_fs2:
        body += "  /* select the usb clock source */\n"
        body += "  crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_HICK);\n"
        # The folders whose USB clock takes the PLL through a divider.
        if fs1_fs2 or form.get("usb_clock_div"):
            body += section("usb_clock_div", "  crm_usb_clock_div_set(CRM_USB_DIV_3);\n")
        body += "\n"
    body += block("interrupt", fill(_WAKEUP, line="18" if instance == "USB_OTGFS1" else "20"))
    return function_frame(t, _usb_declarations(), body)


def usbfs_config_c(prefix, form):
    body = _usb_pins(["SOF"], form)
    body += "  /* select the usb clock source */\n"
    body += "  crm_usb_interrupt_remapping_set(CRM_USB_INT73_INT74);\n"
    body += "  crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_HICK);\n"
    body += section("usb_clock_div", "  crm_usb_clock_div_set(CRM_USB_DIV_3);\n") + "\n"
    body += block("interrupt", fill(_WAKEUP, line="18"))
    return function_frame("usbfs", _usb_declarations(), body)


def sdio_config_c(instance, prefix, form):
    D, t = instance, instance.lower()
    body = block("sdio pin", pin_sample("sdio", form))
    if form["remap"]:
        body += block("gpio gmux", "  gpio_pin_remap_config(%s_GMUX_0001, TRUE);\n" % D)
    body += fill(_SDIO_SETTINGS, D=D)
    body += interrupt_remarks(t, prefix, "sdio_interrupt_enable")
    body += "  sdio_power_set(%s, SDIO_POWER_ON);\n  sdio_clock_enable(%s, TRUE);\n\n" % (D, D)
    declarations = "  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    return function_frame(t, declarations, body)
