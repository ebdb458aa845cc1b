#!/usr/bin/env python3
"""Writes the shipped chip database resources/VN48DB from the tables in tools/vn48db.

The generated files are committed; the build and the tests read them and never run this script.
Run it again after changing a table:  python3 tools/gen_vn48db.py [output folder]
Files that no series produces any more are removed from the output folder (by default
resources/VN48DB), except the project templates, which tools/gen_project_templates.py writes there;
the tests write into a folder of their own and compare.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vn48db.xmlout import el, group, write, write_text  # noqa: E402
from vn48db import pid as pid_codes, packages  # noqa: E402
from vn48db import desc_peripherals as dp, desc_more as dm, desc_system as ds, desc_c68x as dc, desc_analog as da  # noqa: E402
from vn48db.desc_middleware import DESCRIPTIONS as MIDDLEWARE_DESCRIPTIONS  # noqa: E402
from vn48db.desc_usb_otg import DESCRIPTIONS as OTG_DESCRIPTIONS  # noqa: E402

MIDDLEWARE_DESCRIPTIONS = {**MIDDLEWARE_DESCRIPTIONS, **OTG_DESCRIPTIONS}
from vn48db.catalogue import LINES, SERIES, ABOUT  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "resources", "VN48DB")

# Peripheral descriptions by (name, version). A builder takes the series, for the few descriptions
# whose content follows the series' own tables (ADC inputs, time bases, ports, interrupts, DMA).
DESCRIPTIONS = {
    ("CRM", "V1"): dp.crm, ("SYSTEM", "V1"): dp.system, ("DEBUG", "V1"): dp.debug,
    ("GPIO", "V1"): ds.gpio, ("NVIC", "V1"): ds.nvic, ("DMA", "V1"): ds.dma, ("EDMA", "V1"): ds.edma,
    ("USART", "V1"): dp.usart, ("UART", "V1"): lambda s: dp.usart(s, uart=True),
    ("SPI", "V1"): dp.spi, ("I2C", "V1"): dp.i2c,
    ("I2S", "V1"): dm.i2s, ("I2S", "V2"): dm.i2s_full_duplex, ("I2SF", "V1"): dm.i2sf,
    ("CAN", "V1"): dm.can, # The C611 and C615 controllers: the FD generation's register set, the data phase on the C615.
    ("CAN", "V2"): lambda s: dc.can(s), ("CAN", "V3"): lambda s: dc.can(s, data_phase=True),
    ("CMP", "V1"): dm.cmp, ("DAC", "V1"): dm.dac, ("SDIO", "V1"): dm.sdio,
    ("XMC1", "V1"): dm.xmc1, ("XMC2", "V1"): lambda s: dm.xmc_nor(s, 2), ("XMC4", "V1"): dm.xmc4, ("XMC_NANDFlash", "V1"): dm.xmc_nand,
    # The nine banks of the C650/C652 memory controller.
    ("XMC1", "V2"): dm.xmc_nine_nor(1), ("XMC2", "V2"): dm.xmc_nine_nor(2), ("XMC3", "V2"): dm.xmc_nine_nor(3),
    ("XMC4", "V2"): dm.xmc_nine_nor(4), ("XMC_NANDFlash1", "V1"): dm.xmc_nine_nand(2),
    ("XMC_NANDFlash2", "V1"): dm.xmc_nine_nand(3), ("XMC_PCCard", "V1"): dm.xmc_pccard,
    ("XMC_SDRAM1", "V1"): dm.xmc_sdram(1), ("XMC_SDRAM2", "V1"): dm.xmc_sdram(2),
    ("EMAC", "V1"): dm.emac, ("USBFS", "V1"): dm.usbfs, ("USB_OTGFS", "V1"): dm.usb_otgfs,
    ("USB_OTGHS", "V1"): dm.usb_otghs, ("QSPI", "V1"): dm.qspi, ("SPIM", "V1"): dm.spim,
    ("ACC", "V1"): dm.acc, ("ACC", "V2"): lambda s: dm.acc(s, sof=True), ("CRC", "V1"): dm.crc, ("WDT", "V1"): dm.wdt, ("WWDT", "V1"): dm.wwdt,
    ("RTC", "V1"): dm.rtc, ("ERTC", "V1"): dm.ertc, ("PWC", "V1"): dm.pwc, ("EXINT", "V1"): dm.exint,
    ("ADC-Common", "V1"): dm.adc_common, ("DVP", "V1"): dm.dvp,
    ("SCFG", "V1"): dm.scfg, ("SCFG", "V3"): lambda s: dm.scfg(s, ultra=dm.ULTRA_PINS, locks=False, duplex=False), ("SCFG", "V2"): lambda s: dm.scfg(s, remap=True), ("SCFG", "V9"): lambda s: dm.scfg(s, remap=True, ultra=(), locks=False), ("IRTMR", "V1"): dm.irtmr, ("HWDIV", "V1"): dm.hwdiv, ("ERTC", "V2"): dm.ertc_one_alarm,
    # The C680/C681/C683 family's own.
    ("CAN", dc.CAN_NOMINAL): dc.can, ("CAN", dc.CAN_FD): lambda s: dc.can(s, data_phase=True),
    ("ADC1", "V2"): lambda s: dc.adc(s, "ADC1"), ("ADC2", "V2"): lambda s: dc.adc(s, "ADC2"),
    # The third converter of C650/C652, beside the common block like the first two.
    ("ADC3", "V2"): lambda s: dc.adc(s, "ADC3"),
    ("ADC-Common", "V2"): dc.adc_common, ("AES", "V1"): dc.aes, ("TRNG", "V1"): dc.trng,
    ("PWC", "V2"): dc.pwc, ("SCFG", "V4"): dc.scfg,
    ("ADC-Common", "V3"): da.adc_common, ("SCFG", "V5"): da.scfg_two_remaps, ("SCFG", "V6"): da.scfg_dma_remaps, ("CMP", "V2"): da.cmp_blanking, ("SCFG", "V7"): lambda s: dm.scfg(s, ultra=("PB8", "PB9", "PD12", "PD13"), sram_lock=False),
    ("SCFG", "V8"): lambda s: dm.scfg(s, remap=True, ultra=("PB8", "PB9", "PB13", "PB14"), sram_lock=False, cpu_lock=False), ("CMP1", "V1"): lambda s: da.cmp_own_pins(s, inm="CMP_INVERTING_INM0"), ("CMP2", "V1"): da.cmp_own_pins,
    ("CMP", "V3"): dm.cmp_routed, ("CMP", "V4"): lambda s: dm.cmp_routed(s, pair_switch="DoubleComparatorMode"), ("OP", "V1"): da.op,
}
for _adc in ("ADC", "ADC1", "ADC2", "ADC3"):
    DESCRIPTIONS[(_adc, "V1")] = (lambda name: lambda s: dp.adc(s, name))(_adc)
# The converters of C611/C615 and of C618/V618.
DESCRIPTIONS[("ADC", "V2")] = lambda s: dp.adc(s, "ADC", form="fail_blocks")
DESCRIPTIONS[("ADC", "V3")] = lambda s: dp.adc(s, "ADC", form="wide")
DESCRIPTIONS[("ADC", "V4")] = lambda s: dp.adc(s, "ADC", form="precharge")
for _tmr in dp.TIMER_KINDS:
    DESCRIPTIONS[(_tmr, "V1")] = (lambda name: lambda s: dp.tmr(s, name))(_tmr)


def pid(series, device):
    """Built from the catalogue sizes, so the size codes the project writers read back match them."""
    return pid_codes.text(pid_codes.encode(series.kind, device["flash_kb"], device["sram_kb"], device["pins"]))


def package_name(device):
    return "%s%d" % (device["package"], device["pins"])


def device_file(series, device):
    names = series.pinout(device)
    assert len(names) == device["pins"] == 4 * device["side"], device["name"]
    funcs = series.pin_functions(device)
    pin_elements = []
    for number, name in enumerate(names, 1):
        if name in packages.FIXED_PINS:
            kind, en, ch = packages.FIXED_PINS[name]
            pin_elements.append(el("Pin", {"PinNum": number, "PinName": name, "PinFixed": "true",
                                           "Remarks_EN": en, "Remarks_CH": ch, "PinType": kind,
                                           "GPIOStructure": kind}))
            continue
        structure = "TC" if name in packages.THREE_VOLT_PINS else "FT"
        # A pin without a note of its own names its I/O structure, which the pin's hover text shows.
        remark = packages.PIN_REMARKS.get(name, (structure, structure))
        children = [el("Function", {"Func": f, "IOMode": f}) for f in ("GPIO_Input", "GPIO_Output", "GPIO_Analog")]
        children += [el("Function", {"Func": f}) for f in funcs[name]]
        pin_elements.append(el("Pin", {"PinNum": number, "PinName": name, "PinFixed": "false",
                                       "Remarks_EN": remark[0], "Remarks_CH": remark[1], "PinType": "I/O",
                                       "GPIOStructure": structure},
                               children))
    timer_pins = {p for p, fs in funcs.items() for f in fs if f.startswith("TMR") and "_CH" in f}
    groups = []
    for ip, number, gmux, mapping in series.remap_groups(device):
        # Signals whose pin the package lacks are left out; a group left empty is dropped.
        mapping = {suffix: pin for suffix, pin in mapping.items() if pin in funcs}
        if not mapping:
            continue
        signals = []
        for suffix, pin in mapping.items():
            attrs = {"SignalName": "%s_%s" % (ip, suffix), "PinName": pin}
            if not ip.startswith("TMR") and pin in timer_pins:
                attrs["TMRIPCanUse"] = "NO"
            signals.append(el("Signal", attrs))
        groups.append(el("SignalGroup", {"IPName": ip, "GroupNum": number, "GMUX": gmux}, signals))
    peripherals = []
    for instance, name, version, group_name in series.instances_of(device):
        en, ch = ABOUT[group_name]
        peripherals.append(el("IP", {"InstanceName": instance, "Name": name, "GroupName": group_name,
                                     "Version": version, "About": en, "AboutCH": ch}))
    base = el("BaseInfo", {"MCUName": device["name"], "PID": pid(series, device), "Package": device["package"],
                           "PinNums": device["pins"], "xPinNum": device["side"], "yPinNum": device["side"]})
    return el("MCU", {"Series": series.name}, [
        group("MCUBaseInfo", [base]),
        group("PinsList", pin_elements),
        group("PinsSignalsGroup", groups),
        group("PeripheralsList", peripherals),
        group("MiddlewaresList", [el("IP", {"InstanceName": instance, "Name": name, "GroupName": "Middlewares",
                                            "Version": version, "About": en, "AboutCH": ch})
                                  for instance, name, version, en, ch in series.middlewares]),
    ])


def mcu_list():
    lines = [el("ProductLine", {"Line": line, "InfoEN": en, "InfoCH": ch}) for line, en, ch in LINES]
    series_groups = [group(line, [el("Serial", {"Serial": s.name, "InfoEN": s.info[0], "InfoCH": s.info[1]})
                                  for s in SERIES if s.line == line]) for line, _, _ in LINES]
    device_groups = [group(s.name, [el("MCU", {
        "Name": d["name"], "Package": package_name(d), "Flash": "%d KB" % d["flash_kb"], "SRAM": "%d KB" % d["sram_kb"],
        "MaxSRAM": "%d KB" % d["max_sram_kb"] if d["max_sram_kb"] else None, "Core": s.core,
        "Frequency": "%d MHz" % s.frequency}) for d in s.devices]) for s in SERIES]
    packages_ = sorted({package_name(d) for s in SERIES for d in s.devices}, key=lambda p: (len(p), p))
    return el("MCUList", {}, [group("ProductLinesList", lines)] + series_groups + device_groups
              + [group("MCUPackageList", [el("Package", text=p) for p in packages_])])


HELP_FRAME = {
    "EN": dict(lang="en", head=["Device", "Package", "Flash", "SRAM"], more="Datasheet and reference manual",
               link_text="Series documents"),
    "CH": dict(lang="zh", head=["型号", "封装", "闪存", "SRAM"], more="数据手册和参考手册", link_text="系列文档"),
}
DOC_URL = "https://www.example.com/vn48/"


def help_page(series, lang):
    frame = HELP_FRAME[lang]
    title, intro, features = series.help[lang]
    rows = "".join("<tr><td>%s</td><td>%s</td><td>%d KB</td><td>%s</td></tr>\n" % (
        d["name"], package_name(d), d["flash_kb"],
        "%d KB" % d["sram_kb"] + (" (%d KB)" % d["max_sram_kb"] if d["max_sram_kb"] else ""))
        for d in series.devices)
    items = "".join("<li>%s</li>\n" % f for f in features)
    head = "".join("<th>%s</th>" % h for h in frame["head"])
    return ('<!DOCTYPE html>\n<html lang="%s">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n</head>\n'
            '<body>\n<h2>%s</h2>\n<p>%s</p>\n<ul>\n%s</ul>\n<table border="1" cellpadding="4">\n'
            '<tr>%s</tr>\n%s</table>\n<p>%s: <a href="%s">%s</a></p>\n</body>\n</html>\n') % (
        frame["lang"], title, title, intro, items, head, rows, frame["more"], DOC_URL + series.name.lower(),
        frame["link_text"])


def main():
    written = set()

    def out(path, root=None, text=None):
        written.add(os.path.normpath(path))
        if root is not None:
            write(path, root)
        else:
            write_text(path, text)

    out(os.path.join(ROOT, "MCUList.xml"), mcu_list())
    for series in SERIES:
        folder = os.path.join(ROOT, "device", series.name)
        for device in series.devices:
            out(os.path.join(folder, device["name"] + ".xml"), device_file(series, device))
        for lang in HELP_FRAME:
            out(os.path.join(folder, "%s_Info_%s.htm" % (series.name, lang)), text=help_page(series, lang))
        used = {(p[1], p[2]) for d in series.devices for p in series.instances_of(d)}
        for name, version in sorted(used):
            out(os.path.join(folder, "Peripherals", "%s-%s.xml" % (name, version)),
                DESCRIPTIONS[(name, version)](series))
        for _, name, version, _, _ in series.middlewares:
            out(os.path.join(folder, "Peripherals", "%s-%s.xml" % (name, version)),
                MIDDLEWARE_DESCRIPTIONS[(name, version)](series))
    for base, dirs, files in os.walk(ROOT):
        # The project templates are the output of tools/gen_project_templates.py.
        if os.path.normpath(base) == os.path.normpath(ROOT) and "projectTemplate" in dirs:
            dirs.remove("projectTemplate")
        for f in files:
            path = os.path.normpath(os.path.join(base, f))
            if path not in written:
                os.remove(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
