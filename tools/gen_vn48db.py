#!/usr/bin/env python3
"""Writes the shipped chip database resources/VN48DB from the per-series tables in tools/vn48db.

The generated files are committed; the build and the tests read them and never run this script.
Run it again after changing a table:  python3 tools/gen_vn48db.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vn48db.xmlout import el, group, write, write_text  # noqa: E402
from vn48db import pid as pid_codes  # noqa: E402
from vn48db import c536e_pins as pins, c536e_ips as ips, c536e_system as system  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "VN48DB")
VERSION = "V1"

PRODUCT_LINE = ("Mainstream", "VN48 mainstream Cortex-M4 microcontrollers", "VN48 主流型 Cortex-M4 微控制器")
SERIES_INFO = ("Cortex-M4 with FPU, up to 240 MHz, pin remapping by groups",
               "带FPU的Cortex-M4，最高240 MHz，按组重映射引脚")


def pid(device):
    """Built from the catalogue sizes, so the size codes the project writers read back match them."""
    return pid_codes.text(pid_codes.encode(pins.SERIES_KIND, device["flash_kb"], device["sram_kb"], device["pins"]))


def package_name(device):
    return "%s%d" % (device["package"], device["pins"])


def instances_of(device):
    return [p for p in pins.PERIPHERALS if p[3] is None or device["pins"] in p[3]]


def pin_functions(device):
    """Full signal names offered by each port pin of the device, in a stable order."""
    names = pins.PINOUT[device["pins"]]
    present = {p[0] for p in instances_of(device)}
    funcs = {n: [] for n in names}
    for instance, _, _, mapping in pins.REMAP_GROUPS:
        if instance not in present:
            continue
        for suffix, pin in mapping.items():
            full = "%s_%s" % (instance, suffix)
            if pin in funcs and full not in funcs[pin]:
                funcs[pin].append(full)
    if "ADC1" in present:
        for ch, pin in pins.ADC1_INPUTS.items():
            if pin in funcs:
                funcs[pin].append("ADC1_IN%d" % ch)
    for pin, extra in pins.SINGLE_FUNCTIONS.items():
        if pin in funcs:
            funcs[pin] += extra
    return funcs


def device_file(device):
    names = pins.PINOUT[device["pins"]]
    assert len(names) == device["pins"] == 4 * device["side"], device["name"]
    funcs = pin_functions(device)
    pin_elements = []
    for number, name in enumerate(names, 1):
        base = name.rstrip("+-")
        if base in pins.FIXED_PINS or name in pins.FIXED_PINS:
            kind, en, ch = pins.FIXED_PINS.get(name, pins.FIXED_PINS.get(base))
            pin_elements.append(el("Pin", {"PinNum": number, "PinName": name, "PinFixed": "true",
                                           "Remarks_EN": en, "Remarks_CH": ch, "PinType": kind,
                                           "GPIOStructure": kind}))
            continue
        structure = "TC" if name in pins.THREE_VOLT_PINS else "FT"
        # A pin without a note of its own names its I/O structure, which the pin's hover text shows.
        remark = pins.PIN_REMARKS.get(name, (structure, structure))
        children = [el("Function", {"Func": f, "IOMode": f}) for f in ("GPIO_Input", "GPIO_Output", "GPIO_Analog")]
        children += [el("Function", {"Func": f}) for f in funcs[name]]
        pin_elements.append(el("Pin", {"PinNum": number, "PinName": name, "PinFixed": "false",
                                       "Remarks_EN": remark[0], "Remarks_CH": remark[1], "PinType": "I/O",
                                       "GPIOStructure": structure},
                               children))
    timer_pins = {p for p, fs in funcs.items() for f in fs if f.startswith("TMR") and "_CH" in f}
    present = {p[0] for p in instances_of(device)}
    groups = []
    for instance, number, gmux, mapping in pins.REMAP_GROUPS:
        # Signals whose pin the package lacks are left out; a group left empty is dropped.
        mapping = {suffix: pin for suffix, pin in mapping.items() if pin in funcs}
        if instance not in present or not mapping:
            continue
        signals = []
        for suffix, pin in mapping.items():
            attrs = {"SignalName": "%s_%s" % (instance, suffix), "PinName": pin}
            if not instance.startswith("TMR") and pin in timer_pins:
                attrs["TMRIPCanUse"] = "NO"
            signals.append(el("Signal", attrs))
        groups.append(el("SignalGroup", {"IPName": instance, "GroupNum": number, "GMUX": gmux}, signals))
    peripherals = []
    for instance, name, group_name, _ in instances_of(device):
        en, ch = pins.ABOUT.get(group_name, (instance, instance))
        peripherals.append(el("IP", {"InstanceName": instance, "Name": name, "GroupName": group_name,
                                     "Version": VERSION, "About": en, "AboutCH": ch}))
    base = el("BaseInfo", {"MCUName": device["name"], "PID": pid(device), "Package": device["package"],
                           "PinNums": device["pins"], "xPinNum": device["side"], "yPinNum": device["side"]})
    return el("MCU", {"Series": pins.SERIES}, [
        group("MCUBaseInfo", [base]),
        group("PinsList", pin_elements),
        group("PinsSignalsGroup", groups),
        group("PeripheralsList", peripherals),
        group("MiddlewaresList", []),
    ])


def mcu_list():
    line, line_en, line_ch = PRODUCT_LINE
    devices = [el("MCU", {"Name": d["name"], "Package": package_name(d), "Flash": "%d KB" % d["flash_kb"],
                          "SRAM": "%d KB" % d["sram_kb"],
                          "MaxSRAM": "%d KB" % d["max_sram_kb"] if d["max_sram_kb"] else None,
                          "Core": "ARM Cortex-M4", "Frequency": d["freq"]}) for d in pins.DEVICES]
    packages = sorted({package_name(d) for d in pins.DEVICES}, key=lambda p: (len(p), p))
    return el("MCUList", {}, [
        group("ProductLinesList", [el("ProductLine", {"Line": line, "InfoEN": line_en, "InfoCH": line_ch})]),
        group(line, [el("Serial", {"Serial": pins.SERIES, "InfoEN": SERIES_INFO[0], "InfoCH": SERIES_INFO[1]})]),
        group(pins.SERIES, devices),
        group("MCUPackageList", [el("Package", text=p) for p in packages]),
    ])


HELP = {
    "EN": dict(lang="en", title="VN48C536E series", intro=(
        "Arm Cortex-M4 microcontrollers with a floating-point unit, running at up to 240 MHz. "
        "Peripheral signals move to other pins as whole groups (pin remapping)."),
        features=["Up to 1024 KB flash and 224 KB SRAM", "Two DMA controllers with 7 and 5 channels",
                  "12-bit ADC with up to 16 external inputs", "Advanced timers TMR1 and TMR8, general timers TMR2 to TMR4",
                  "Up to three USART, three SPI and two I2C interfaces"],
        head=["Device", "Package", "Flash", "SRAM"], more="Datasheet and reference manual",
        link_text="Series documents"),
    "CH": dict(lang="zh", title="VN48C536E 系列", intro=(
        "带浮点运算单元的 Arm Cortex-M4 微控制器，主频最高 240 MHz。外设信号按组整体重映射到其他引脚。"),
        features=["最高 1024 KB 闪存和 224 KB SRAM", "两个 DMA 控制器，分别有 7 个和 5 个通道",
                  "12 位 ADC，最多 16 个外部输入", "高级定时器 TMR1、TMR8，通用定时器 TMR2 至 TMR4",
                  "最多三个 USART、三个 SPI 和两个 I2C 接口"],
        head=["型号", "封装", "闪存", "SRAM"], more="数据手册和参考手册", link_text="系列文档"),
}
DOC_URL = "https://www.example.com/vn48/vn48c536e"


def help_page(lang):
    t = HELP[lang]
    rows = "".join("<tr><td>%s</td><td>%s</td><td>%d KB</td><td>%s</td></tr>\n" % (
        d["name"], package_name(d), d["flash_kb"],
        "%d KB" % d["sram_kb"] + (" (%d KB)" % d["max_sram_kb"] if d["max_sram_kb"] else ""))
        for d in pins.DEVICES)
    items = "".join("<li>%s</li>\n" % f for f in t["features"])
    head = "".join("<th>%s</th>" % h for h in t["head"])
    return ('<!DOCTYPE html>\n<html lang="%s">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n</head>\n'
            '<body>\n<h2>%s</h2>\n<p>%s</p>\n<ul>\n%s</ul>\n<table border="1" cellpadding="4">\n'
            '<tr>%s</tr>\n%s</table>\n<p>%s: <a href="%s">%s</a></p>\n</body>\n</html>\n') % (
        t["lang"], t["title"], t["title"], t["intro"], items, head, rows, t["more"], DOC_URL, t["link_text"])


def descriptions():
    out = {"USART": ips.usart(), "SPI": ips.spi(), "I2C": ips.i2c(), "ADC1": ips.adc(), "CRM": ips.crm(),
           "SYSTEM": ips.system(), "DEBUG": ips.debug(), "GPIO": system.gpio(), "NVIC": system.nvic(),
           "DMA": system.dma()}
    for timer in ("TMR1", "TMR2", "TMR3", "TMR4", "TMR8"):
        out[timer] = ips.tmr(timer)
    return out


def main():
    write(os.path.join(ROOT, "MCUList.xml"), mcu_list())
    series_dir = os.path.join(ROOT, "device", pins.SERIES)
    for device in pins.DEVICES:
        write(os.path.join(series_dir, device["name"] + ".xml"), device_file(device))
    for lang in HELP:
        write_text(os.path.join(series_dir, "%s_Info_%s.htm" % (pins.SERIES, lang)), help_page(lang))
    names = {p[1] for p in pins.PERIPHERALS}
    tree = descriptions()
    assert names == set(tree), sorted(names ^ set(tree))
    for name, root in sorted(tree.items()):
        write(os.path.join(series_dir, "Peripherals", "%s-%s.xml" % (name, VERSION)), root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
