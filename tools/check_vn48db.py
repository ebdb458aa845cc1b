#!/usr/bin/env python3
"""Checks the shipped chip database for well-formedness and consistency.

Reports every misspelt or unknown element and attribute, catalogue entries without files,
PIDs that disagree with the catalogue sizes, remap groups that no pin can carry, mode signals
without a reference signal, reference-mode parameters without a definition, selector items
without a user name or sharing one, modes without their reference mode, pin signals of an
instance without a reference signal, and the like.
It also holds each description against the parameter names the code emitters read
(tools/vn48db/emitter_names.py) and the values they paste against the test firmware headers.
Exit code 0 when everything holds.
    python3 tools/check_vn48db.py [--series NAME]... [VN48DB folder [emitter source folder]]
--series checks the devices and descriptions of the series named (the catalogue and the emitter
sources are always checked): a quick look after editing one series' files.
"""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from vn48db import pid as pid_codes, emitter_names  # noqa: E402
from vn48db.catalogue import SERIES  # noqa: E402


def _arguments(argv):
    """The positional arguments, and the series --series names (none: every series)."""
    positional, only = [], set()
    i = 0
    while i < len(argv):
        if argv[i] == "--series" and i + 1 < len(argv):
            only.add(argv[i + 1])
            i += 2
        else:
            positional.append(argv[i])
            i += 1
    return positional, only


ARGUMENTS, ONLY_SERIES = _arguments(sys.argv[1:])
ROOT = ARGUMENTS[0] if ARGUMENTS else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "resources", "VN48DB")
errors = []


def fail(where, text):
    errors.append("%s: %s" % (where, text))


def load(path):
    try:
        return ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        fail(path, "cannot be read: %s" % e)
        return None


def groups(root):
    out = {}
    for child in root:
        term = child.get("term")
        if term is None:
            fail(root.tag, "element <%s> without term" % child.tag)
        elif term in out:
            fail(root.tag, "second group %s" % term)
        else:
            out[term] = child
    return out


def check_attrs(where, node, allowed, required=()):
    for name in node.attrib:
        if name not in allowed:
            fail(where, "<%s> has unknown attribute %s" % (node.tag, name))
    for name in required:
        if name not in node.attrib:
            fail(where, "<%s> lacks %s" % (node.tag, name))


# ---- catalogue ------------------------------------------------------------------------

def check_catalogue():
    path = os.path.join(ROOT, "MCUList.xml")
    root = load(path)
    if root is None:
        return []
    g = groups(root)
    devices = []
    packages = [p.text or "" for p in g.get("MCUPackageList", [])]
    for line in g.get("ProductLinesList", []):
        check_attrs(path, line, {"Line", "InfoEN", "InfoCH"}, ("Line", "InfoEN", "InfoCH"))
        for serial in g.get(line.get("Line"), []):
            check_attrs(path, serial, {"Serial", "InfoEN", "InfoCH"}, ("Serial", "InfoEN", "InfoCH"))
            series = serial.get("Serial")
            # A listed series without devices would let the start page build a design for no device.
            if not len(g.get(series, [])):
                fail(path, "series %s lists no device" % series)
            if not series.startswith(("VN48C", "VN48V", "VN48D", "VN48E", "VN48RX")):
                fail(path, "series %s has no family prefix the catalogue lists" % series)
            for mcu in g.get(series, []):
                check_attrs(path, mcu, {"Name", "Package", "Flash", "SRAM", "MaxSRAM", "Core", "Frequency"},
                            ("Name", "Package", "Flash", "SRAM", "Core", "Frequency"))
                if mcu.get("Package") not in packages:
                    fail(path, "%s: package %s not in MCUPackageList" % (mcu.get("Name"), mcu.get("Package")))
                devices.append((series, mcu))
            for suffix in ("EN", "CH"):
                page = os.path.join(ROOT, "device", series, "%s_Info_%s.htm" % (series, suffix))
                if not os.path.isfile(page):
                    fail(path, "series %s has no help page %s" % (series, page))
    if not devices:
        fail(path, "no device in the catalogue")
    return devices


# ---- device descriptions -------------------------------------------------------------

# Chip kinds of the series names (the program's table).
SERIES_KIND = {"VN48C536": 2, "VN48C570": 4, "VN48C574": 5, "VN48C536E": 7, "VN48C539": 8, "VN48C610": 9,
               "VN48C650": 13, "VN48C652": 14, "VN48C620": 15, "VN48E033": 16, "VN48RX574": 17,
               "VN48C618": 18, "VN48C516": 19, "VN48C512": 20, "VN48C680": 21, "VN48C681": 22,
               "VN48C683": 23, "VN48V536E": 24, "VN48D240": 25, "VN48D244": 26, "VN48V618": 29,
               "VN48C697": 30, "VN48C611": 33, "VN48C615": 34}


def names(text, name=None):
    return {i: name or i for i in text.split()}


# What the family generators expect of a device: every instance their templates have a section
# for, with the description name they dispatch on. A device may lack only the instances whose
# sections the generator removes when no page of them exists; any other missing instance would
# leave its template section in the generated code.
_REMAP_BASE = {**names("CRM SYSTEM DEBUG GPIO NVIC DMA ADC1 ADC2 ADC3 DAC TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 "
                       "EMAC USBFS ACC SPIM CRC WDT WWDT RTC PWC EXINT"),
               **names("TMR6 TMR7", "TMR6_7"), **names("TMR10 TMR11 TMR13 TMR14", "TMR10_11_13_14"),
               **names("USART1 USART2 USART3 USART6", "USART"), **names("UART4 UART5 UART7 UART8", "UART"),
               **names("SPI1 SPI2 SPI3 SPI4", "SPI"), **names("I2S1 I2S2 I2S3 I2S4", "I2S"),
               **names("I2C1 I2C2 I2C3", "I2C"), **names("CAN1 CAN2", "CAN"), **names("SDIO1 SDIO2", "SDIO"),
               "XMC_NORFlash-PSRAM-LCD_1": "XMC1", "XMC_NANDFlash": "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4": "XMC4"}
_C570 = {**names("CRM SYSTEM DEBUG GPIO NVIC DMA ADC1 ADC2 TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 USBFS ACC SPIM CRC "
                 "WDT WWDT RTC PWC EXINT"),
         **names("TMR10 TMR11", "TMR10_11"), **names("USART1 USART2 USART3", "USART"), **names("UART4 UART5", "UART"),
         **names("SPI1 SPI2", "SPI"), **names("I2S1 I2S2", "I2S"), **names("I2C1 I2C2", "I2C"),
         **names("CAN1 CAN2", "CAN"), **names("SDIO1", "SDIO")}
# The C574 templates have one CAN and one SDIO; the RX574 ones lack USART3, UART4, SPI1, I2S1, I2S2,
# I2C2 and SDIO1 besides, and the RX574 generator removes no section, so its devices have every one.
_C574 = {**names("CRM SYSTEM DEBUG GPIO NVIC DMA ADC1 TMR1 TMR2 TMR3 TMR4 TMR5 TMR9 CRC WDT WWDT ERTC PWC EXINT"),
         **names("TMR10 TMR11", "TMR10_11"), **names("USART1 USART2 USART3", "USART"), **names("UART4 UART5", "UART"),
         **names("SPI1 SPI2", "SPI"), **names("I2S1 I2S2", "I2S"), **names("I2C1 I2C2", "I2C"),
         **names("CAN1", "CAN"), **names("SDIO1", "SDIO"), **names("CMP1 CMP2", "CMP"), "USB_OTGFS1": "USB_OTGFS"}
_RX574 = {i: n for i, n in _C574.items() if i not in "USART3 UART4 SPI1 I2S1 I2S2 I2C2 SDIO1".split()}
_MUX = {**names("CRM SYSTEM DEBUG GPIO NVIC DMA TMR1 TMR2 TMR3 TMR4 TMR9 TMR14 IRTMR ACC CRC WDT WWDT ERTC PWC EXINT "
                "SCFG"),
        "ADC1": "ADC", "I2SF5": "I2SF", "QSPI1": "QSPI", "USB_OTGFS1": "USB_OTGFS", "USB_OTGHS1": "USB_OTGHS",
        **names("TMR6 TMR7", "TMR6_7"), **names("TMR10 TMR11 TMR13", "TMR10_11_13"),
        **names("USART1 USART2 USART3 USART4 USART5 USART6", "USART"), **names("UART7 UART8", "UART"),
        **names("SPI1 SPI2 SPI3", "SPI"), **names("I2S1 I2S2 I2S3", "I2S"), **names("I2C1 I2C2 I2C3", "I2C"),
        **names("CAN1", "CAN")}
_C68X = {**names("CRM SYSTEM DEBUG GPIO NVIC DMA ADC1 ADC2 ADC-Common DAC TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 "
                  "TMR14 IRTMR AES TRNG ACC CRC WDT WWDT ERTC PWC EXINT SCFG EMAC"),
         "I2SF5": "I2SF", "QSPI1": "QSPI", "SDIO1": "SDIO", "USB_OTGFS1": "USB_OTGFS",
         **names("TMR6 TMR7", "TMR6_7"), **names("TMR10 TMR11 TMR13", "TMR10_11_13"),
         **names("USART1 USART2 USART3 USART4 USART5 USART6 USART7 USART8", "USART"),
         **names("SPI1 SPI2 SPI3 SPI4", "SPI"), **names("I2S1 I2S2 I2S3 I2S4", "I2S"), **names("I2C1 I2C2 I2C3", "I2C"),
         **names("CAN1 CAN2 CAN3", "CAN")}
_C650_XMC = {**{"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_%d" % n: "XMC%d" % n for n in range(1, 5)},
             "XMC_NANDFlash_1": "XMC_NANDFlash1", "XMC_NANDFlash_2": "XMC_NANDFlash2", "XMC_PCCard": "XMC_PCCard",
             "XMC_SDRAM_1": "XMC_SDRAM1", "XMC_SDRAM_2": "XMC_SDRAM2"}
_C650 = {**names("CRM SYSTEM DEBUG GPIO NVIC DMA EDMA ADC1 ADC2 ADC3 ADC-Common DAC TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 "
                  "TMR9 TMR12 TMR20 IRTMR DVP ACC CRC WDT WWDT ERTC PWC EXINT SCFG EMAC"),
         **names("TMR6 TMR7", "TMR6_7"), **names("TMR10 TMR11 TMR13 TMR14", "TMR10_11_13_14"),
         **names("USART1 USART2 USART3 USART6", "USART"), **names("UART4 UART5 UART7 UART8", "UART"),
         **names("SPI1 SPI2 SPI3 SPI4", "SPI"), **names("I2S1 I2S2 I2S3 I2S4", "I2S"), **names("I2C1 I2C2 I2C3", "I2C"),
         **names("CAN1 CAN2", "CAN"), **names("QSPI1 QSPI2", "QSPI"), **names("SDIO1 SDIO2", "SDIO"),
         **names("USB_OTGFS1 USB_OTGFS2", "USB_OTGFS"), **_C650_XMC}
_REMAP_OPTIONAL = set("XMC_NORFlash-PSRAM-LCD_1 XMC_NANDFlash XMC_NORFlash-PSRAM-LCD_4 UART8 SDIO1 EMAC".split())
FAMILIES = {
    "VN48C536E": (_REMAP_BASE, _REMAP_OPTIONAL), "VN48C539": (_REMAP_BASE, _REMAP_OPTIONAL),
    "VN48V536E": (_REMAP_BASE, _REMAP_OPTIONAL),
    "VN48C570": (_C570, set("USART3 UART4 UART5 TMR8".split())),
    # The C574 generator removes the third to fifth serial ports when a device lacks them; the
    # smaller package has no SDIO.
    "VN48C574": (_C574, set("USART3 UART4 UART5 SDIO1".split())), "VN48RX574": (_RX574, set()),
    "VN48C512": (_MUX, set("UART8 SPI2 I2S2 USB_OTGHS1".split())),
    "VN48C516": (_MUX, set("UART8 SPI2 I2S2 USB_OTGHS1".split())),
    "VN48C697": (_MUX, set("UART8 SPI2 I2S2 USB_OTGHS1".split())),
    # The C68x generator removes the eighth USART and the MAC when a device lacks them; the
    # memory-controller banks are not described yet.
    "VN48C680": (_C68X, {"USART8", "EMAC"}), "VN48C681": (_C68X, {"USART8", "EMAC"}),
    "VN48C683": (_C68X, {"USART8"}),
    # The C650/C652 generator removes UART8, the MAC and the memory banks when a device lacks them.
    "VN48C650": (_C650, {"UART8", "EMAC"} | set(_C650_XMC)), "VN48C652": (_C650, {"UART8", "EMAC"} | set(_C650_XMC)),
}


def check_family(path, series, instances):
    if series not in FAMILIES:
        return
    expected, optional = FAMILIES[series]
    for inst, ip in instances.items():
        if inst not in expected:
            fail(path, "%s is no instance of the %s generator family" % (inst, series))
        elif ip.get("Name") != expected[inst]:
            fail(path, "%s is described as %s, the generator dispatches on %s" % (inst, ip.get("Name"), expected[inst]))
    for inst in sorted(set(expected) - set(instances) - optional):
        fail(path, "%s is missing; its template section would stay in the generated code" % inst)


def check_multiplexers(path, series, instances, offered, group_count):
    """A series without signal groups places each signal on its own: every alternate function
    of a port pin needs its multiplexer number in the GPIO description."""
    if group_count or "GPIO" not in instances:
        return
    gpio = load(os.path.join(ROOT, "device", series, "Peripherals", "GPIO-%s.xml" % instances["GPIO"].get("Version")))
    if gpio is None:
        return
    muxes = {(p.get("Name"), s.get("Name")) for p in gpio.findall("GPIO_Pin") for s in p.findall("PinSignal")}
    for pin, funcs in offered.items():
        for f in funcs:
            # Analog inputs and outputs, oscillator pins, wake-up pins, interrupt lines and the
            # amplifiers' pins need no multiplexer.
            fixed = (f.startswith(("GPIO_", "EXINT", "CRM_HEXT", "CRM_LEXT")) or re.search(r"_IN\d+$", f)
                     or re.fullmatch(r"DAC_OUT\d", f) or "WKUP" in f
                     or re.match(r"OP\d_", f))
            if not fixed and (pin, f) not in muxes:
                fail(path, "%s on %s has no multiplexer number" % (f, pin))


def kb(text):
    m = re.fullmatch(r"(\d+) KB", text or "")
    return int(m.group(1)) if m else None


def owned(signal, instances):
    """Whether a pin function belongs to an instance of the device. External interrupt lines
    (EXINT3), the infrared output (IR_OUT) and the external memory pins (XMC_D0, shared by the
    banks) are not named after their instance."""
    if re.fullmatch(r"EXINT\d+", signal):
        return "EXINT" in instances
    if signal == "IR_OUT":
        return "IRTMR" in instances
    if signal.startswith("XMC_"):
        return any("XMC" in i for i in instances)
    return any(signal.startswith(i + "_") for i in instances)


# The middleware pages the window builds, and the pages their semaphores reach besides the series'
# own descriptions.
MIDDLEWARES = ("USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP")
MIDDLEWARE_SENDERS = {"FREERTOS": ("SYSTEM", "USB_DEVICE", "USB_HOST", "LWIP"),
                      "USB_DEVICE": ("FREERTOS", "USB_HOST"), "USB_HOST": ("FREERTOS", "USB_DEVICE"), "LWIP": ("FREERTOS", "EMAC")}
middleware_descriptions = {}


def check_list_entry(path, series, ip):
    """A peripheral or middleware entry names a description file of its series."""
    check_attrs(path, ip, {"InstanceName", "Name", "GroupName", "Version", "Config", "About", "AboutCH"},
                ("InstanceName", "Name", "GroupName", "Version", "About", "AboutCH"))
    desc = os.path.join(ROOT, "device", series, "Peripherals", "%s-%s.xml" % (ip.get("Name"), ip.get("Version")))
    if not os.path.isfile(desc):
        fail(path, "%s has no description %s" % (ip.get("InstanceName"), desc))
    if not re.fullmatch(r"[A-Za-z0-9_.-]+", (ip.get("Name") or "") + (ip.get("Version") or "")):
        fail(path, "%s: name or version unfit for a file name" % ip.get("InstanceName"))


def granted_semaphores(root):
    names = {s.text.strip() for s in root.iter("Semaphore") if s.text and s.text.strip()}
    names |= {v.get("Semaphore") for v in root.iter("PossibleValue") if v.get("Semaphore")}
    return names


# The column parameters each FreeRTOS object table requires, in the order its page places them.
FREERTOS_COLUMNS = {
    "Tasks": ["TaskName", "TaskPriority", "TaskStackSize", "TaskEntryFunction", "TaskCodeGenerationOption",
              "TaskParameters", "TaskAllocation", "TaskStackBuffer", "TaskBuffer"],
    "Queues": ["QueueName", "QueueSize", "QueueItemSize", "QueueAllocation", "QueueBufferName", "QueueBufferSize",
               "QueueBuffer"],
    "SoftwareTimers": ["TimersName", "TimersCallback", "TimersType", "TimersCodeGenerationOption",
                       "TimersAutoreload", "TimersAllocation", "TimersBuffer"],
    "Events": ["EventName", "EventAllocation", "EventBuffer"],
    "Mutexes": ["MutexName", "MutexAllocation", "MutexBuffer"],
    "RecursiveMutexes": ["RecursiveMutexName", "RecursiveMutexAllocation", "RecursiveMutexBuffer"],
    "BinarySemaphores": ["BinarySemaphoreName", "BinarySemaphoreAllocation", "BinarySemaphoreBuffer"],
    "CountingSemaphores": ["CountingSemaphoreName", "CountingMaxCount", "CountingInitialCount",
                           "CountingSemaphoreAllocation", "CountingSemaphoreBuffer"],
}


HEAP_TOTALS = ["HEAP_TOTAL_SIZE", "HEAP_STILL_AVAILABLE", "HEAP_TOTAL_USED", "TOTAL_TASKS_USED",
               "TOTAL_QUEUES_USED", "TOTAL_SOFTWARETIMERS_USED", "TOTAL_BINARYSEM_USED", "TOTAL_COUNTINGSEM_USED",
               "TOTAL_EVENTS_USED", "TOTAL_MUTEXES_USED", "TOTAL_RECURSIVEMUTEXES_USED"]


def check_freertos_tables(path, root):
    """Each object tab lists its columns in its page's order, each column parameter exists, and
    every allocation column offers "Dynamic" and "Static"."""
    params = {p.get("Name"): p for p in root.findall("RefParameter")}
    tabs = params.get("TableTab_List")
    keys = [v.get("Value") for v in tabs.findall("PossibleValue")] if tabs is not None else []
    for key in keys:
        if key == "HeapUsage":
            continue
        listing = params.get(key)
        columns = (listing.get("DefaultValue") or "").split(";") if listing is not None else []
        if columns != FREERTOS_COLUMNS.get(key, columns):
            fail(path, "FREERTOS: %s lists the columns %s" % (key, columns))
        for name in columns:
            if name not in params:
                fail(path, "FREERTOS: column %s of %s is not described" % (name, key))
            elif name.endswith("Allocation"):
                values = {v.get("Value") for v in params[name].findall("PossibleValue")}
                if not {"Dynamic", "Static"} <= values:
                    fail(path, "FREERTOS: %s lacks Dynamic or Static" % name)
        if key + "HeapTemplate" not in params:
            fail(path, "FREERTOS: %s has no heap template" % key)
    if "HeapUsage" in keys:
        for name in HEAP_TOTALS:
            if name not in params:
                fail(path, "FREERTOS: the heap total %s is not described" % name)


def check_middleware(path, instances, descriptions):
    """Each semaphore a mode condition of a middleware tests is granted by the page itself or by a
    page the window routes to it (descriptions: instance -> root, of the series)."""
    root = load(path)
    if root is None:
        return
    if "FREERTOS" in instances:
        check_freertos_tables(path, root)
    for inst in instances:
        reachable = granted_semaphores(root)
        for sender in MIDDLEWARE_SENDERS.get(inst, ()):
            if sender in descriptions:
                reachable |= granted_semaphores(descriptions[sender])
        for node in list(root.iter("Mode")) + list(root.iter("SubMode")):
            for cond in node.findall("Condition"):
                for word in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", cond.get("Expression") or ""):
                    if word not in reachable:
                        fail(path, "%s: condition of %s tests %s, which no page routed to it grants"
                             % (inst, node.get("Name"), word))


def check_device(series, mcu):
    name = mcu.get("Name")
    path = os.path.join(ROOT, "device", series, name + ".xml")
    root = load(path)
    if root is None:
        return
    g = groups(root)
    for term in g:
        if term not in ("MCUBaseInfo", "PinsList", "PinsSignalsGroup", "PeripheralsList", "MiddlewaresList"):
            fail(path, "unknown group %s" % term)
    base = g["MCUBaseInfo"][0]
    check_attrs(path, base, {"MCUName", "PID", "Package", "PinNums", "xPinNum", "yPinNum"},
                {"MCUName", "PID", "Package", "PinNums", "xPinNum", "yPinNum"})
    if base.get("MCUName") != name:
        fail(path, "MCUName %s differs from the file name" % base.get("MCUName"))
    pins = int(base.get("PinNums"))
    if mcu.get("Package") != base.get("Package") + base.get("PinNums"):
        fail(path, "package %s%s differs from the catalogue's %s" % (base.get("Package"), pins, mcu.get("Package")))
    if 2 * (int(base.get("xPinNum")) + int(base.get("yPinNum"))) != pins:
        fail(path, "xPinNum and yPinNum do not add up to PinNums")
    flash, sram = kb(mcu.get("Flash")), kb(mcu.get("SRAM"))
    try:
        pid = int(base.get("PID"), 16)
    except (TypeError, ValueError):
        fail(path, "PID %s is no hexadecimal number" % base.get("PID"))
        pid = 0
    # Both ways: the PID decodes to the catalogue's sizes, and the catalogue's sizes encode to the PID.
    mark, kind, pid_flash, pid_sram, package = pid_codes.decode(pid)
    if mark != pid_codes.FAMILY_MARK or kind != SERIES_KIND.get(series) \
            or package != pid_codes.PACKAGE_CODE.get(pins):
        fail(path, "PID %s does not carry the family mark, chip kind %s and package of %d pins"
             % (base.get("PID"), SERIES_KIND.get(series), pins))
    if pid_flash != flash or pid_sram != sram:
        fail(path, "PID %s decodes to %s KB flash and %s KB SRAM, the catalogue says %s KB and %s KB"
             % (base.get("PID"), pid_flash, pid_sram, flash, sram))
    try:
        expected = pid_codes.encode(SERIES_KIND.get(series, 0), flash, sram, pins)
        if expected != pid:
            fail(path, "PID %s, the catalogue sizes give %s" % (base.get("PID"), pid_codes.text(expected)))
    except (ValueError, KeyError, TypeError):
        fail(path, "no PID codes for %s KB flash, %s KB SRAM, %d pins" % (flash, sram, pins))
    numbers, offered = [], {}
    for pin in g["PinsList"]:
        check_attrs(path, pin, {"PinNum", "PinName", "PinFixed", "Remarks_EN", "Remarks_CH", "Variant", "PinType",
                                "GPIOStructure"}, ("PinNum", "PinName", "PinFixed", "PinType", "GPIOStructure"))
        numbers.append(int(pin.get("PinNum")))
        if pin.get("PinFixed") == "true" and len(pin):
            fail(path, "fixed pin %s has functions" % pin.get("PinName"))
        funcs = []
        for f in pin:
            check_attrs(path, f, {"Func", "IOMode", "Multi", "InPin"}, ("Func",))
            funcs.append(f.get("Func"))
            # The GPIO table finds a pin's settings by the I/O mode of its first function.
            if f.get("IOMode") and f.get("IOMode") not in IO_MODE_NAMES:
                fail(path, "pin %s: %s has I/O mode %s, no GPIO mode" % (pin.get("PinName"), f.get("Func"),
                                                                        f.get("IOMode")))
        if len(set(funcs)) != len(funcs):
            fail(path, "pin %s lists a function twice" % pin.get("PinName"))
        offered[pin.get("PinName")] = funcs
    if sorted(numbers) != list(range(1, pins + 1)):
        fail(path, "pin numbers are not 1..%d once each" % pins)
    instances = {}
    for ip in g["PeripheralsList"]:
        instances[ip.get("InstanceName")] = ip
        check_list_entry(path, series, ip)
    for ip in g.get("MiddlewaresList", []):
        check_list_entry(path, series, ip)
        if ip.get("InstanceName") not in MIDDLEWARES:
            fail(path, "unknown middleware %s" % ip.get("InstanceName"))
        key = os.path.join(ROOT, "device", series, "Peripherals", "%s-%s.xml" % (ip.get("Name"), ip.get("Version")))
        middleware_descriptions.setdefault(key, set()).add(ip.get("InstanceName"))
    check_family(path, series, instances)
    check_multiplexers(path, series, instances, offered, len(g["PinsSignalsGroup"]))
    for system in ("GPIO", "NVIC", "DMA"):
        if system not in instances or instances[system].get("Name") != system:
            fail(path, "no %s entry named after its instance" % system)
    for grp in g["PinsSignalsGroup"]:
        check_attrs(path, grp, {"IPName", "GroupNum", "GMUX"}, ("IPName", "GroupNum", "GMUX"))
        if not owned(grp.get("IPName") + "_", instances):
            fail(path, "signal group of %s, which the device lacks" % grp.get("IPName"))
        for s in grp:
            check_attrs(path, s, {"SignalName", "PinName", "TMRIPCanUse"}, ("SignalName", "PinName"))
            if s.get("SignalName") not in offered.get(s.get("PinName"), []):
                fail(path, "group %s %s: pin %s does not offer %s" % (grp.get("IPName"), grp.get("GroupNum"),
                                                                    s.get("PinName"), s.get("SignalName")))
    for funcs in offered.values():
        for f in funcs:
            if not f.startswith("GPIO_") and not owned(f, instances):
                fail(path, "function %s of a peripheral the device lacks" % f)
    return instances, offered


# ---- peripheral descriptions ---------------------------------------------------------

VOCABULARY = {
    "ModeLogicOperator": {"Name"}, "Mode": {"Name", "UserName", "UserNameCH", "RemoveCondition"},
    "SubMode": {"Name", "UserName", "UserNameCH", "RemoveCondition"}, "SignalLogicalOp": {"Name"},
    "Signal": {"Name", "IOMode"}, "Condition": {"Expression", "Diagnostic", "DiagnosticCH", "AndFlag"},
    "Annotation": {"Note", "NoteCH"}, "Semaphore": set(), "RefSignal": {"Name", "IOMode", "Virtual"},
    "RefMode": {"Name", "Comment", "Group", "GroupCH", "BaseMode", "HalMode", "Abstract"},
    "ConfigForMode": set(), "Parameter": {"Name", "Comment", "DefaultValue"},
    "RefParameter": {"Name", "Comment", "CommentCH", "Group", "GroupCH", "Type", "DefaultValue", "Unit", "Max",
                     "Min", "Mode", "Visible", "Enable", "Reload", "Relevant", "TabName", "TabNameCH"},
    "Description": set(),
    "PossibleValue": {"Comment", "CommentCH", "Value", "Action", "Semaphore", "Condition", "AndFlag",
                      "Diagnostic", "DiagnosticCH"},
    # GPIO pin table and DMA channel tree of the system descriptions
    "GPIO_Pin": {"Name", "PortName"}, "SpecificParameter": {"Name"}, "PinSignal": {"Name"},
    "Channel": {"Name"}, "Request": {"Name"},
}
IRQ = re.compile(r"(\w+),(.+),(.+):(.+),(.+):(.+),(.+):([0-9]+),(\w+)(,(\w+))*")
GPIO_MODE_NAMES = {"GPIO_Input", "GPIO_Output", "GPIO_Analog", "GPIO_EXINT", "MuxOutputPushPull", "MuxOutputOpenDrain",
                   "MuxInput", "MuxAnalog"}
IO_MODE_NAMES = GPIO_MODE_NAMES | {"Oscillator"}
GPIO_SETTINGS = {"GPIO_Outputlevel": ("Output level", "输出电平"), "GPIO_Type": ("GPIO type", "GPIO类型"),
                 "GPIO_PullType_Set": ("Pull type", "上下拉"), "GPIO_Mode": ("GPIO mode", "GPIO模式"),
                 "GPIO_DriverCapability": ("Driver capability", "驱动能力")}


def walk(path, node):
    for child in node:
        if child.tag not in VOCABULARY:
            fail(path, "unknown element <%s> in <%s>" % (child.tag, node.tag))
            continue
        check_attrs(path, child, VOCABULARY[child.tag])
        walk(path, child)


def check_selector(path, mode, subs, ref_modes):
    """What the peripheral pages match on: a selector of one mode bearing its own name is a check
    box, any other a combo box whose items are found by their user names."""
    name = mode.get("Name")
    for attr in ("UserName", "UserNameCH"):
        if not (mode.get(attr) or "").strip():
            fail(path, "mode %s has no %s" % (name, attr))
    if len(subs) == 1 and (subs[0].get("Name") or "").strip() == (name or "").strip():
        # The box's parameters come from the reference mode named after it.
        if (name, name) not in ref_modes:
            fail(path, "check box %s has no RefMode with Name and BaseMode %s" % (name, name))
        return
    for attr in ("UserName", "UserNameCH"):
        seen = set()
        for sub in subs:
            text = (sub.get(attr) or "").strip()
            if not text:
                fail(path, "mode %s/%s has no %s" % (name, sub.get("Name"), attr))
            elif text in seen:
                fail(path, "mode %s: %s %s names two items" % (name, attr, text))
            seen.add(text)
    for sub in subs:
        if (name, sub.get("Name")) not in ref_modes:
            fail(path, "mode %s/%s has no RefMode with BaseMode %s" % (name, sub.get("Name"), name))


def page_signal_name(instance, name):
    """A description's signal name as the page reads it for an instance."""
    if any(word in name for word in ("EXINT", "WKUP", "IR_OUT")) or instance == "SYSTEM":
        return name
    if "XMC" in instance:
        return "XMC_" + name
    return instance + "_" + name


def check_ref_signals(path, root, instances, offered):
    """Every signal that a device's pins offer for an instance of the description is one of its
    reference signals, once: the page follows the pins through them."""
    names = [s.get("Name") for s in root.findall("RefSignal")]
    for dup in sorted({n for n in names if names.count(n) > 1}):
        fail(path, "RefSignal %s given twice" % dup)
    real = [s.get("Name") for s in root.findall("RefSignal") if s.get("Virtual") != "true"]
    for inst in instances:
        if inst == "SYSTEM" or "XMC" in inst:
            continue
        known = {page_signal_name(inst, n) for n in real}
        for signal in sorted(offered):
            if signal.startswith(inst + "_") and signal not in known:
                fail(path, "%s offered on the pins of %s has no RefSignal" % (signal, inst))


def read_number(text, signed, hexadecimal=False):
    """A number as the tool reads it: a lower-case "0x" at the start means base 16. Values of
    "hexadecimal" parameters are hexadecimal digits, the prefix optional."""
    if text is None:
        return None
    try:
        if hexadecimal:
            v = int(text.strip()[2:] if text.strip().lower().startswith("0x") else text.strip(), 16)
            return v if 0 <= v <= 0xFFFFFFFF else None
        if text.startswith("0x"):
            v = int(text[2:].rstrip(), 16)
            if v > 0xFFFFFFFF:
                return None
            return v - (1 << 32) if signed and v >= 1 << 31 else v
        v = int(text.strip(), 10)
    except ValueError:
        return None
    if signed:
        return v if -(1 << 31) <= v < 1 << 31 else None
    return v if 0 <= v <= 0xFFFFFFFF else None


def check_clock_limits(path, p):
    """An integer limit that is not a number is relative to the instance clock ("PCLK/16"): a clock
    name and a divider other than 0, which the parameter panel divides the clock by."""
    if (p.get("Type") or "").lower() != "integer":
        return
    for key in ("Min", "Max"):
        text = p.get(key)
        if text is None or read_number(text, False) is not None or "=" in text:
            continue
        if not re.fullmatch(r"[A-Za-z0-9_]+/[1-9][0-9]*", text):
            fail(path, "%s: %s %s is neither a number nor a clock and divider" % (p.get("Name"), key, text))


def read_double(text):
    try:
        return float(text) if text is not None and text.strip() == text and text else None
    except ValueError:
        return None


def check_default(path, p):
    """A default reads as its type does and lies within the limits that read, as the parameter
    panel checks a shown value: without limits any number passes, with limits the numeric types
    and "string" hold the value to them; a value with "=" and limits that refer to another
    parameter ("=#") are the panel's to resolve."""
    kind = (p.get("Type") or "").lower()
    default = p.get("DefaultValue")
    if kind == "list" or default is None or "=" in default:
        return
    lo_text, hi_text = p.get("Min"), p.get("Max")
    if "=#" in (lo_text or "") or "=#" in (hi_text or ""):
        return
    if kind in ("integer", "hexadecimal", "signedinteger"):
        signed = kind == "signedinteger"
        hexadecimal = kind == "hexadecimal"
        v = read_number(default, signed, hexadecimal)
        if v is None:
            fail(path, "%s: default %s does not read as %s" % (p.get("Name"), default, kind))
            return
        lo, hi = (read_number(t, signed, hexadecimal) for t in (lo_text, hi_text))
    elif p.get("Visible") == "false" or kind not in ("string", "double"):
        return   # hidden texts and free-form types are not held to numbers
    elif not lo_text and not hi_text:
        if read_number(default, False) is None and read_number(default, True) is None \
                and read_double(default) is None:
            fail(path, "%s: default %s is not a number" % (p.get("Name"), default))
        return
    else:
        reader = read_double if kind == "double" else (lambda t: read_number(t, False))
        v = reader(default)
        if v is None:
            fail(path, "%s: default %s does not read as %s" % (p.get("Name"), default, kind))
            return
        lo, hi = reader(lo_text), reader(hi_text)
    if (lo is not None and v < lo) or (hi is not None and v > hi):
        fail(path, "%s: default outside %s..%s" % (p.get("Name"), lo_text, hi_text))


_GRANTS = {}


def granted_anywhere(path, token):
    """Whether some description beside `path` grants the token, "$IpInstance" standing for any
    instance name."""
    folder = os.path.dirname(path)
    if folder not in _GRANTS:
        patterns = set()
        for other in glob.glob(os.path.join(folder, "*.xml")):
            with open(other, encoding="utf-8") as f:
                text = f.read()
            for sem in re.findall(r'Semaphore="([^"]*)"', text) + re.findall(r"<Semaphore>([^<]*)<", text):
                for one in re.split(r"[;,]", sem):
                    one = one.strip()
                    if one:
                        patterns.add(re.escape(one).replace(re.escape("$IpInstance"), r"\w+"))
        _GRANTS[folder] = [re.compile(p + "$") for p in patterns]
    return any(p.match(token) for p in _GRANTS[folder])


# Interrupt rows the NVIC rules find by display name: one name in both languages.
NVIC_RULE_ROWS = {"Reset_IRQ", "NonMaskableInt_IRQ", "HardFault_IRQ", "MemoryManagement_IRQ", "BusFault_IRQ",
                  "UsageFault_IRQ", "SVCall_IRQ", "DebugMonitor_IRQ", "PendSV_IRQ", "SysTick_IRQ", "EMAC_IRQ"}
NVIC_OWNER = re.compile(r"(E?DMA\d*_(Channel|Stream)\d+|CRM|DMAMUX|PVM|EXINT\d+|TimeBase_TMR\d+_SYSTEM_FORNVIC"
                        r"|USB_(DEVICE|HOST)_((FS[12]?|HS)_CORE_)?USED)$")


def check_nvic(path, params, instances):
    for key in ("IRQn", "PriorityGroup", "PreemptionPriority", "SubPriority"):
        if key not in params:
            fail(path, "no %s" % key)
            return
    for v in params["IRQn"][0].findall("PossibleValue"):
        if not IRQ.search(v.get("Value")):
            fail(path, "IRQn value %s does not parse" % v.get("Value"))
        for owner in v.get("Condition").split(";") if v.get("Condition") is not None else []:
            if owner not in instances and not NVIC_OWNER.match(owner):
                fail(path, "interrupt %s: owner %s is no instance, channel, EXINT line or semaphore"
                     % (v.get("Comment"), owner))
        if {v.get("Comment"), v.get("CommentCH")} & NVIC_RULE_ROWS and v.get("Comment") != v.get("CommentCH"):
            fail(path, "interrupt %s is named %s in Chinese" % (v.get("Comment"), v.get("CommentCH")))
    for group in params["PriorityGroup"][0].findall("PossibleValue"):
        token = group.get("Semaphore") or ""
        if token != group.get("Value"):
            fail(path, "priority group %s grants %s, not its own name" % (group.get("Value"), token))
        for key in ("PreemptionPriority", "SubPriority"):
            chosen = [p for p in params[key] if token and token in "".join(
                c.get("Expression") or "" for c in p.findall("Condition"))]
            if len(chosen) != 1:
                fail(path, "priority group %s selects %d %s variants" % (group.get("Value"), len(chosen), key))


def check_description(path, series_instances=None):
    root = load(path)
    if root is None:
        return
    if root.tag != "IP":
        fail(path, "root element is <%s>, not <IP>" % root.tag)
        return
    walk(path, root)
    params = {}
    for p in root.findall("RefParameter"):
        params.setdefault(p.get("Name"), []).append(p)
        values = [v.get("Value") for v in p.findall("PossibleValue")]
        # A default with "=" is a formula the page computes from other parameters.
        if p.get("Type") == "list" and values and p.get("DefaultValue") is not None \
                and "=" not in p.get("DefaultValue") and p.get("DefaultValue") not in values:
            fail(path, "%s: default %s is not a possible value" % (p.get("Name"), p.get("DefaultValue")))
        check_default(path, p)
        check_clock_limits(path, p)
    ref_signals = {s.get("Name"): s.get("IOMode") for s in root.findall("RefSignal")}
    name = os.path.splitext(os.path.basename(path))[0].rsplit("-", 1)[0]
    modes = root.findall("ModeLogicOperator/Mode")
    base_modes = {}
    ref_modes = {(rm.get("BaseMode"), rm.get("Name")) for rm in root.findall("RefMode")}
    # The DMA and EDMA pages' modes are controllers, channels and requests, not page modes.
    dma_page = name in ("DMA", "EDMA")
    for m in modes if not dma_page else []:
        subs = m.findall("ModeLogicOperator/*")
        if not subs:
            fail(path, "mode %s has no sub-mode" % m.get("Name"))
        base_modes[m.get("Name")] = {s.get("Name") for s in subs}
        check_selector(path, m, subs, ref_modes)
        for s in subs:
            for sig in s.findall("SignalLogicalOp/*"):
                if sig.get("Name") not in ref_signals:
                    fail(path, "mode %s/%s: signal %s has no RefSignal" % (m.get("Name"), s.get("Name"), sig.get("Name")))
    virtual = {s.get("Name") for s in root.findall("RefSignal") if s.get("Virtual") == "true"}
    for name, io in ref_signals.items():
        if name not in virtual and io not in IO_MODE_NAMES:
            fail(path, "reference signal I/O mode %s is no GPIO mode" % io)
    for sig in root.findall(".//SignalLogicalOp/Signal"):
        if sig.get("IOMode") and sig.get("IOMode") not in IO_MODE_NAMES:
            fail(path, "signal %s: I/O mode %s is no GPIO mode" % (sig.get("Name"), sig.get("IOMode")))
    abstract = 0
    for rm in root.findall("RefMode"):
        if rm.get("Abstract") == "true":
            abstract += 1
        elif not dma_page and name != "GPIO" and rm.get("Name") not in base_modes.get(rm.get("BaseMode"), ()):
            fail(path, "RefMode %s/%s matches no mode of the page" % (rm.get("BaseMode"), rm.get("Name")))
        for p in rm.findall("Parameter"):
            pname = p.get("Name")
            if dma_page and pname == "IpInstance":
                continue
            if pname not in params:
                fail(path, "RefMode %s lists undefined parameter %s" % (rm.get("Name"), pname))
                continue
            for v in p.findall("PossibleValue"):
                allowed = {pv.get("Value") for d in params[pname] for pv in d.findall("PossibleValue")}
                if allowed and v.text not in allowed:
                    fail(path, "RefMode %s forces %s=%s, not a possible value" % (rm.get("Name"), pname, v.text))
    if abstract > 1:
        fail(path, "more than one abstract RefMode")
    # A mode's parameters join those of the abstract mode on the page; one both bring would stand
    # there twice, and every lookup by name finds the abstract one.
    common = {p.get("Name") for rm in root.findall("RefMode") if rm.get("Abstract") == "true"
              for p in rm.findall("Parameter")}
    for rm in root.findall("RefMode"):
        if rm.get("Abstract") != "true":
            for p in rm.findall("Parameter"):
                if p.get("Name") in common:
                    fail(path, "RefMode %s/%s brings %s, which the abstract mode already brings"
                         % (rm.get("BaseMode"), rm.get("Name"), p.get("Name")))
    if name == "NVIC":
        check_nvic(path, params, series_instances or set())
    if dma_page:
        channels = {v.get("Value") for v in params["Instance"][0].findall("PossibleValue")}
        requests = {rm.get("Name") for rm in root.findall("RefMode") if rm.get("BaseMode") == "DMA_Request"}
        units = {m.get("Name"): m.findall("ModeLogicOperator/*") for m in modes}
        # DMA1 of seven channels and DMA2 of five, or DMA1 alone with fewer (the one-controller series; E033
        # five); the EDMA has eight streams.
        counts = [len(units.get("DMA1", [])), len(units.get("DMA2", []))]
        if name == "EDMA":
            if list(units) != ["EDMA"] or len(units["EDMA"]) != 8:
                fail(path, "the EDMA should have eight streams")
        elif counts != [7, 5] and not (1 <= counts[0] <= 7 and counts[1] == 0):
            fail(path, "DMA1 and DMA2 should have 7 and 5 channels, or DMA1 alone at most 7")
        for unit in units.values():
            for ch in unit:
                if ch.get("Name") not in channels:
                    fail(path, "channel %s is no Instance value" % ch.get("Name"))
                for req in ch.findall("ModeLogicOperator/*"):
                    if req.get("Name") not in requests:
                        fail(path, "channel %s serves unknown request %s" % (ch.get("Name"), req.get("Name")))
                    for cond in req.findall("Condition"):
                        for token in re.split(r"[&|]", cond.get("Expression") or ""):
                            token = token.strip().lstrip("!")
                            if token and "=" not in token and not granted_anywhere(path, token):
                                fail(path, "channel %s: %s waits for %s, which no mode grants"
                                     % (ch.get("Name"), req.get("Name"), token))
        directions = {v.get("Value") for v in params.get("Direction", [root])[0].findall("PossibleValue")}
        for rm in root.findall("RefMode"):
            for p in rm.findall("Parameter[@Name='Direction']"):
                for v in [p.get("DefaultValue")] + [pv.text for pv in p.findall("PossibleValue")]:
                    if v and v not in directions:
                        fail(path, "request %s has direction %s, no Direction value" % (rm.get("Name"), v))
    if name == "GPIO":
        defined = {rm.get("Name") for rm in root.findall("RefMode")}
        for missing in GPIO_MODE_NAMES - defined:
            fail(path, "no GPIO mode %s" % missing)
        # The table pairs its columns with these by the comment in the interface's language.
        for pname, (caption, caption_ch) in GPIO_SETTINGS.items():
            if pname not in params:
                fail(path, "no GPIO parameter %s" % pname)
                continue
            for d in params[pname]:
                if (d.get("Comment"), d.get("CommentCH")) != (caption, caption_ch):
                    fail(path, "%s: comments %s/%s, not %s/%s" % (pname, d.get("Comment"), d.get("CommentCH"),
                                                                  caption, caption_ch))


# ---- names the code emitters read ----------------------------------------------------------

# Generator forms of each series: "remap" or "mux", and a family's own beside it.
FORMS = {s.name: s.forms for s in SERIES}
FIRMWARE = os.path.join(HERE, "..", "tests", "firmware")
EMITTERS = ARGUMENTS[1] if len(ARGUMENTS) > 1 else os.path.join(HERE, "..", "src", "codegen")
NUMBER = re.compile(r"-?(0x[0-9A-Fa-f]+|[0-9]+)")


def firmware_names():
    """Macro and enumeration constant names of the test firmware headers."""
    names = set()
    for path in glob.glob(os.path.join(FIRMWARE, "*.h")):
        with open(path, encoding="utf-8") as f:
            text = re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)
        names.update(re.findall(r"#define\s+(\w+)", text))
        for body in re.findall(r"enum\s*\w*\s*\{(.*?)\}", text, flags=re.S):
            for item in body.split(","):
                m = re.match(r"\s*([A-Za-z_]\w*)", item)
                if m:
                    names.add(m.group(1))
    return names


_FIRMWARE_NAMES = None


def pasteable(value):
    global _FIRMWARE_NAMES
    if _FIRMWARE_NAMES is None:
        _FIRMWARE_NAMES = firmware_names()
    return value in emitter_names.UNPASTED or NUMBER.fullmatch(value) or value in _FIRMWARE_NAMES


def check_emitter_names(path, root, series, instances):
    """Every name an emitter of the series' generator reads is a parameter some mode brings onto
    the page; every value of a name it writes into the code is a number or a firmware name."""
    form = FORMS.get(series)
    if form is None:
        return
    # The description's name may hold a hyphen itself ("ADC-Common-V1.xml").
    name, version = os.path.splitext(os.path.basename(path))[0].rsplit("-", 1)
    signals = {s.get("Name") for s in root.findall("RefSignal")}
    defined = {}
    for p in root.findall("RefParameter"):
        defined.setdefault(p.get("Name"), []).append(p)
    brought = {}
    for rm in root.findall("RefMode"):
        for p in rm.findall("Parameter"):
            brought.setdefault(p.get("Name"), []).extend(v.text or "" for v in p.findall("PossibleValue"))
    for inst in sorted(instances):
        for r in emitter_names.rules_for(name, form, inst, signals, version):
            for pname in r.names():
                if pname not in defined:
                    fail(path, "%s (%s) reads %s, which the description does not define" % (inst, r.emitter, pname))
                elif pname not in brought:
                    fail(path, "%s (%s) reads %s, which no mode brings onto the page" % (inst, r.emitter, pname))
            for pname in r.pastes:
                values = set(brought.get(pname, []))
                for d in defined.get(pname, []):
                    default = (d.get("DefaultValue") or "").strip()
                    # The reader writes "0x" before a hexadecimal default.
                    values.add("0x" + default if default and (d.get("Type") or "").lower() == "hexadecimal" else default)
                    values.update(v.get("Value") or "" for v in d.findall("PossibleValue"))
                for v in sorted(values - r.unwritten):
                    if not pasteable(v):
                        fail(path, "%s (%s) writes %s=%s into the code; no firmware header declares it"
                             % (inst, r.emitter, pname, v))
            for pname, wanted in r.compares.items():
                held = set(brought.get(pname, []))
                for d in defined.get(pname, []):
                    held.add(d.get("DefaultValue") or "")
                    held.update(v.get("Value") or "" for v in d.findall("PossibleValue"))
                for v in wanted:
                    if pname in defined and v not in held:
                        fail(path, "%s (%s) looks for %s=%s, which the page never holds" % (inst, r.emitter, pname, v))
            for pname, text in r.labels:
                comments = [v.get("Comment") or "" for d in defined.get(pname, []) for v in d.findall("PossibleValue")]
                if not any(text in c.upper() for c in comments):
                    fail(path, "%s (%s) looks for a %s value named \"%s\"; none is" % (inst, r.emitter, pname, text))


# Literal parameter names in the emitter sources: a lookup call with the name as its first string
# (an optional DMA request before it), and the keep-when steps that take a tag first.
LOOKUPS = [re.compile(r'\b(?:GetParamValue|Param|param)\(\s*(?:request,\s*)?(?:QStringLiteral|QLatin1String)?\(?'
                      r'"([^"]*)"\)?(\s*\+|\.arg)?'),
           re.compile(r'\b(?:KeepWhenOn|KeepWhen|FillWhenEnabled|EmitAdcTriggerRemap|EmitScfgOption)\(\s*\w+,\s*'
                      r'QStringLiteral\("[^"]*"\),\s*QStringLiteral\("([^"]*)"\)(\s*\+|\.arg)?')]


# The FreeRTOS emitter's rows and tests: the parameter of a configuration row, a macro named like its
# parameter, a compared value.
RTOS_LOOKUPS = [re.compile(r'\{ConfigEdit::\w+, "\w+", "(\w+)"()'),
                re.compile(r'\b(?:value|block)\("(\w+)"()'),
                re.compile(r'\bis\("(\w+)"()'),
                re.compile(r'HasMiddlewareParam\(m_paramList, QStringLiteral\("(\w+)"\)()')]


# The device-only USB run's lookups of the device page.
USB_LOOKUPS = [re.compile(r'\b(?:GetDeviceParam|GetHostParam|RequireDeviceParam)\(QStringLiteral\("(\w+)"\)()')]


def check_emitter_sources():
    """Each literal parameter name an emitter source looks up is one the rules list."""
    for path in sorted(glob.glob(os.path.join(EMITTERS, "GenerateCode_*.cpp"))
                       + glob.glob(os.path.join(EMITTERS, "GenerateCode_*.h"))
                       + glob.glob(os.path.join(EMITTERS, "middleware", "freertos", "GenerateCode_*.cpp"))
                       + glob.glob(os.path.join(EMITTERS, "middleware", "GenerateCode_USB_Usbfs*.cpp"))):
        emitter = os.path.splitext(os.path.basename(path))[0][len("GenerateCode_"):]
        if emitter.startswith("DMA"):
            emitter = "DMA"
        patterns = LOOKUPS
        if emitter.startswith("USB_Usbfs"):
            emitter = "USB"
            patterns = LOOKUPS + USB_LOOKUPS
        if emitter.startswith("FREERTOS"):
            emitter = "FREERTOS"
            patterns = LOOKUPS + RTOS_LOOKUPS
        listed = emitter_names.listed_names(emitter)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for pattern in patterns:
            for m in pattern.finditer(text):
                literal, tail = m.group(1), m.group(2) or ""
                if "%1" in literal or tail.strip() == ".arg":
                    wanted = re.compile(re.escape(literal).replace("%1", r"\d+"))
                    ok = any(wanted.fullmatch(n) for n in listed)
                elif tail.strip() == "+":
                    ok = any(n.startswith(literal) for n in listed)
                else:
                    ok = literal in listed
                if not ok:
                    fail(path, "looks up %s, which tools/vn48db/emitter_names.py does not list" % literal)


def main():
    devices = check_catalogue()
    if ONLY_SERIES:
        unknown = ONLY_SERIES - {s for s, _ in devices}
        for series in sorted(unknown):
            fail(os.path.join(ROOT, "MCUList.xml"), "series %s asked for is not in the catalogue" % series)
        devices = [(s, mcu) for s, mcu in devices if s in ONLY_SERIES]
    described = {}
    offered_in = {}
    series_instances = {}
    for series, mcu in devices:
        result = check_device(series, mcu)
        if not result:
            continue
        instances, offered = result
        series_instances.setdefault(series, set()).update(instances)
        offered_in.setdefault(series, set()).update(f for funcs in offered.values() for f in funcs)
        for inst, ip in instances.items():
            key = os.path.join(ROOT, "device", series, "Peripherals", "%s-%s.xml" % (ip.get("Name"), ip.get("Version")))
            described.setdefault(key, set()).add(inst)
    for path in sorted(described):
        series = path.split(os.sep + "device" + os.sep)[1].split(os.sep)[0]
        check_description(path, series_instances.get(series))
        root = load(path)
        if root is not None and root.tag == "IP" and not os.path.basename(path).startswith(("GPIO-", "NVIC-", "DMA-", "EDMA-")):
            check_ref_signals(path, root, described[path], offered_in.get(series, set()))
        if root is not None:
            check_emitter_names(path, root, series, described[path])
        # An instance whose modes need signals has them on some pin of some device of its series.
        if root is None or not [s for s in root.findall("RefSignal") if s.get("Virtual") != "true"]:
            continue
        for inst in described[path]:
            signals = offered_in.get(series, set())
            if not any(owned(f, {inst}) for f in signals):
                fail(path, "no pin of the %s devices offers a signal of %s" % (series, inst))
    for path in sorted(middleware_descriptions):
        check_description(path)
        series = path.split(os.sep + "device" + os.sep)[1].split(os.sep)[0]
        roots = {}
        for other, insts in list(described.items()) + list(middleware_descriptions.items()):
            if other.split(os.sep + "device" + os.sep)[1].split(os.sep)[0] == series:
                root = load(other)
                if root is not None:
                    roots.update({i: root for i in insts})
        check_middleware(path, middleware_descriptions[path], roots)
        root = roots.get(next(iter(middleware_descriptions[path])))
        if root is not None:
            check_emitter_names(path, root, series, middleware_descriptions[path])
    described.update(middleware_descriptions)
    for series in {s for s, _ in devices}:
        folder = os.path.join(ROOT, "device", series, "Peripherals")
        for f in sorted(os.listdir(folder)):
            if os.path.join(folder, f) not in described:
                fail(folder, "%s is listed by no device" % f)
    if os.path.isdir(EMITTERS):
        check_emitter_sources()
    for e in errors:
        print(e)
    print("%d files checked, %d problems" % (len(described) + len(devices) + 1, len(errors)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
