"""The serial, bus and USB sections of a template folder, in file order: USART/UART, SPI, I2S,
I2SF5, QSPI, I2C, CAN, USB and SDIO, as the form's instance lists name them."""

from . import can, canfd, i2c, spi, usart, usb
from .text import function_call, function_declaration


def _instances(form):
    """(instance, writer of its configuration-source section) in file order."""
    s = form["serial"]
    rows = [(u, lambda p, f, u=u: usart.config_c(u, p, f)) for u in s["usarts"]]
    rows += [(x, lambda p, f, x=x: spi.spi_config_c(x, p, f)) for x in s["spis"]]
    rows += [(x, lambda p, f, x=x: spi.i2s_config_c(x, p, f)) for x in s["i2ss"]]
    if s["i2sf5"]:
        rows.append(("I2SF5", spi.i2sf5_config_c))
    # True: the one port QSPI1; a list names the ports.
    qspis = s["qspi"] if isinstance(s["qspi"], list) else (["QSPI1"] if s["qspi"] else [])
    rows += [(x, lambda p, f, x=x: spi.qspi_port_config_c(x, p, f)) for x in qspis]
    rows += [(x, lambda p, f, x=x: i2c.config_c(x, p, f)) for x in s["i2cs"]]
    # The folders whose controllers have the CAN FD data phase take its form.
    writer = canfd.config_c if form.get("can_fd", False) else can.config_c
    rows += [(x, lambda p, f, x=x: writer(x, p, f)) for x in s["cans"]]
    rows += [(x, lambda p, f, x=x: usb.otg_config_c(x, p, f)) for x in s["usb_otg"]]
    if s["usbfs"]:
        rows.append(("USBFS", usb.usbfs_config_c))
    rows += [(x, lambda p, f, x=x: usb.sdio_config_c(x, p, f)) for x in s["sdios"]]
    return rows


def config_c(prefix, form):
    return "".join(write(prefix, form) for _, write in _instances(form))


def config_h(form):
    return "".join(function_declaration(name.lower()) for name, _ in _instances(form))


def main_c(form):
    text = ""
    for name, _ in _instances(form):
        text += usart.main_c(name) if name in form["serial"]["usarts"] else function_call(name.lower())
    return text
