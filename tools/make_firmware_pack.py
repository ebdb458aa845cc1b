#!/usr/bin/env python3
"""Builds a firmware pack for the tests: <FAMILY>_Firmware_Library_<VERSION>/ and its zip (whose
entries are the folder's content, as the package manager unpacks them into the version folder).

The pack is our own: the device, driver, RTOS and USB headers come from tests/firmware (the
minimal firmware library the generated code is compiled against), lwIP's public headers from
Debian's liblwip-dev; everything else is written here: system file, startup files (GCC: vector
table of the series' interrupts and reset handler; Keil and IAR: the lines the project writer
edits), GCC linker scripts with the catalogue's flash and RAM that reserve heap and stack, IAR
.icf files, driver stubs, stand-ins of every middleware source a generated project can list
(RTOS kernel, ports and heaps, USB stacks and classes, lwIP), the board templates and some
files a project never receives (readme.txt, a pdf, doc folders). A project of any family and
design links against it; nothing in it is meant to run.

    python3 tools/make_firmware_pack.py OUT_DIR [--family VN48C536E_539] [--version V2.1.0] [--zip]

Prints the path of the pack folder.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import zipfile
from xml.etree import ElementTree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FIRMWARE = os.path.join(ROOT, "tests", "firmware")



def header_modules():
    """Every test firmware header but the umbrella one, with the driver module whose stub source
    defines what it declares: the module of its name, or misc when the family has no such module."""
    pairs = []
    for name in sorted(os.listdir(FIRMWARE)):
        m = re.match(r"^vn48_(\w+)\.h$", name)
        if m and name != "vn48_firmware.h":
            pairs.append((name, m.group(1)))
    return pairs
# Defined by the system file, not by a driver stub.
SYSTEM_FUNCTIONS = {"system_core_clock_update"}

# The shipped chip database: the catalogue of devices and each series' interrupt table.
DATABASE = os.path.join(ROOT, "resources", "VN48DB")

# The driver modules of the remap families, as their code generator names them.
REMAP_MODULES = ["acc", "adc", "bpr", "can", "crc", "crm", "dac", "debug", "dma", "emac", "ertc", "exint", "flash",
                 "gpio", "i2c", "misc", "pwc", "rtc", "scfg", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"]
MUX_MODULES = ["acc", "adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
               "pwc", "qspi", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"]

C574_MODULES = ["adc", "can", "cmp", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
                "pwc", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt"]

# The families and the series each serves. The flash and RAM of each linker file (by series and
# flash letter) come from the catalogue, the vector table from the series' interrupt tables;
# "other_sizes" are flash sizes of a series the catalogue lists no device of (the writer's tests
# change a design's flash size), "irqs" the table of a family the database does not hold.
FAMILIES = {
    "VN48C536E_539": {
        "code": "c536e_539",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MULT",
        "boards": ["c536e", "c539"],
        "modules": REMAP_MODULES,
        "series": ["VN48C536E", "VN48C539"],
        "other_sizes": {"VN48C536E": {"C": (256, 48), "E": (512, 96)}, "VN48C539": {"E": (512, 96)}},
    },
    "VN48V536E": {
        "code": "v536e",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MULT",
        "boards": ["v536e"],
        "modules": REMAP_MODULES,
        "series": ["VN48V536E"],
    },
    "VN48C570": {
        "code": "c570",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MULT",
        "boards": ["c570"],
        "modules": REMAP_MODULES,
        "series": ["VN48C570"],
    },
    # One OTG core, the comparators and the calendar ERTC.
    "VN48C574": {
        "code": "c574",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MODE",
        "boards": ["c574"],
        "modules": C574_MODULES,
        "series": ["VN48C574"],
    },
    "VN48RX574": {
        "code": "rx574",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MODE",
        "boards": ["rx574"],
        # The family's driver list is one for both series: the pack carries the sdio driver too.
        "modules": C574_MODULES,
        "series": ["VN48RX574"],
    },
    # The two-core OTG families: full-speed and high-speed USB cores.
    "VN48C512_516": {
        "code": "c512_516",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["c512", "c516"],
        "modules": MUX_MODULES,
        "series": ["VN48C512", "VN48C516"],
    },
    "VN48C697": {
        "code": "c697",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["c697"],
        "modules": MUX_MODULES,
        "series": ["VN48C697"],
    },
    "VN48C611_615": {
        "code": "c611_615",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MODE",
        "boards": ["c611", "c615"],
        "modules": ["adc", "can", "cmp", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c",
                    "misc", "pwc", "scfg", "spi", "tmr", "usart", "wdt", "wwdt"],
        "series": ["VN48C611", "VN48C615"],
    },
    # The op-amp family: one DMA controller with its request multiplexer, the analog blocks.
    "VN48D240_244": {
        "code": "d240_244",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["d240", "d244"],
        "modules": ["adc", "can", "cmp", "crc", "crm", "dac", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c",
                    "misc", "op", "pwc", "scfg", "spi", "tmr", "usart", "wdt", "wwdt"],
        "series": ["VN48D240", "VN48D244"],
    },
    "VN48C618": {
        "code": "c618",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["c618"],
        "modules": ["acc", "adc", "can", "crc", "crm", "dac", "debug", "dma", "ertc", "exint", "flash", "gpio",
                    "i2c", "misc", "pwc", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"],
        "series": ["VN48C618"],
    },
    "VN48V618": {
        "code": "v618",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["v618"],
        "modules": ["acc", "adc", "can", "crc", "crm", "dac", "debug", "dma", "ertc", "exint", "flash", "gpio",
                    "i2c", "misc", "pwc", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"],
        "series": ["VN48V618"],
    },
    # Two full-speed OTG cores, the EDMA beside the DMA, the camera and Ethernet interfaces; two
    # numbered clock outputs, each with its divider pair.
    "VN48C650_652": {
        "code": "c650_652",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN_DUAL",
        "boards": ["c650", "c652"],
        "modules": ["acc", "adc", "can", "crc", "crm", "dac", "debug", "dma", "dvp", "edma", "emac", "ertc", "exint",
                    "flash", "gpio", "i2c", "misc", "pwc", "qspi", "scfg", "sdio", "spi", "tmr", "usart", "usb", "wdt",
                    "wwdt", "xmc"],
        "series": ["VN48C650", "VN48C652"],
    },
    # One OTG core; the generated projects take its drivers by the family's modules.
    "VN48C620": {
        "code": "c620",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MODE",
        "boards": ["c620"],
        "modules": ["acc", "adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c",
                    "misc", "pwc", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
        "series": ["VN48C620"],
    },
    # One OTG core, three CAN controllers, the AES unit, the random number generator and the MAC.
    "VN48C68x": {
        "code": "c68x",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["c680", "c681", "c683"],
        "modules": ["acc", "adc", "aes", "can", "crc", "crm", "dac", "debug", "dma", "emac", "ertc", "exint", "flash",
                    "gpio", "i2c", "misc", "pwc", "qspi", "scfg", "sdio", "spi", "tmr", "trng", "usart", "usb", "wdt",
                    "wwdt", "xmc"],
        "series": ["VN48C680", "VN48C681", "VN48C683"],
    },
    # One DMA controller of five channels with the remaps of the system configuration, a comparator.
    "VN48C610": {
        "code": "c610",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MODE",
        "boards": ["c610"],
        "modules": ["adc", "cmp", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
                    "pwc", "scfg", "spi", "tmr", "usart", "wdt", "wwdt"],
        "series": ["VN48C610"],
    },
    "VN48E033": {
        "code": "e033",
        "core": "cm0plus",
        "cpu": "cortex-m0plus",
        "crm_group": "VN48_CRM_PLL_MODE",
        "boards": ["e033"],
        # The twenty driver modules of the family's generator; the vector table from the series.
        "modules": ["adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "hwdiv", "i2c",
                    "misc", "pwc", "scfg", "spi", "tmr", "usart", "wdt", "wwdt"],
        "series": ["VN48E033"],
        "other_sizes": {"VN48E033": {"6": (32, 8), "8": (64, 8)}},
    },
}

# The flash letter of a linker file's name, by flash size in KB.
FLASH_LETTERS = {32: "6", 64: "8", 128: "B", 256: "C", 512: "E", 1024: "G"}


def catalogue_devices():
    """(series, device, flash KB, RAM KB) of every device of the shipped catalogue."""
    tree = ElementTree.parse(os.path.join(DATABASE, "MCUList.xml"))
    out = []
    for group in tree.getroot().iter("Group"):
        for mcu in group.iter("MCU"):
            out.append((group.get("term"), mcu.get("Name"), int(mcu.get("Flash").split()[0]),
                        int(mcu.get("SRAM").split()[0])))
    return out


def memory_table(fam):
    """{series: {stem: (flash KB, RAM KB)}}: a linker file per flash size of the catalogue's
    devices ("C"), holding the smallest RAM of that size, so a program linked with it fits each
    of them; where devices of one flash size differ in RAM, also one per RAM size ("C_48K"), the
    file the project writer takes for such a device."""
    table = {series: dict(fam.get("other_sizes", {}).get(series, {})) for series in fam["series"]}
    rams = {}
    for series, _, flash, ram in catalogue_devices():
        if series in table:
            rams.setdefault((series, flash), set()).add(ram)
    for (series, flash), sizes in rams.items():
        letter = FLASH_LETTERS[flash]
        table[series][letter] = (flash, min(sizes))
        if len(sizes) > 1:
            for ram in sizes:
                table[series]["%s_%dK" % (letter, ram)] = (flash, ram)
    return table


def interrupt_handlers(fam):
    """The device interrupts of the family's vector table: the handlers of its series' interrupt
    tables in the database, in their order, each once."""
    if "irqs" in fam:
        return fam["irqs"]
    irqs = []
    for series in fam["series"]:
        nvic = os.path.join(DATABASE, "device", series, "Peripherals", "NVIC-V1.xml")
        for value in ElementTree.parse(nvic).getroot().iter("PossibleValue"):
            fields = value.get("Value", "").split(",")
            if len(fields) > 5 and fields[5].endswith("_IRQHandler"):
                irq = fields[5][:-len("_IRQHandler")]
                if irq not in irqs:
                    irqs.append(irq)
    return irqs


CORE_HANDLERS = ["NMI_Handler", "HardFault_Handler", "MemManage_Handler", "BusFault_Handler",
                 "UsageFault_Handler", None, None, None, None, "SVC_Handler", "DebugMon_Handler", None,
                 "PendSV_Handler", "SysTick_Handler"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write(text)


def guard(name):
    return re.sub(r"[^A-Z0-9]", "_", name.upper())


# ---- driver stubs --------------------------------------------------------------------------

def prototypes(header_text):
    """Declarations and preprocessor conditionals of a header, in order: ('pp', line) or
    ('proto', text) for a function declaration, ('var', text) for an extern object."""
    out = []
    statement = ""
    # Comments go first, whole: the second line of a block comment would otherwise start a statement
    # and swallow the declaration after it.
    header_text = re.sub(r"/\*.*?\*/", "", header_text, flags=re.S)
    for line in header_text.split("\n"):
        stripped = line.strip()
        if not statement and re.match(r"#\s*(if|ifdef|ifndef|elif|else|endif)\b", stripped):
            out.append(("pp", stripped))
            continue
        if not statement and (stripped.startswith("#") or stripped.startswith("/*") or stripped.startswith("*")
                              or not stripped):
            continue
        statement += " " + stripped
        if statement.count("{") > statement.count("}"):
            continue
        if not statement.rstrip().endswith(";"):
            continue
        s = " ".join(statement.split())
        statement = ""
        if s.startswith("typedef") or "{" in s:
            continue
        if s.startswith("extern "):
            out.append(("var", s[len("extern "):-1]))
        elif re.match(r"^[A-Za-z_][\w\s\*]*\b\w+\s*\(.*\)\s*;$", s):
            out.append(("proto", s[:-1]))
    # The header's own include guard wraps everything: drop its first #ifndef and last #endif.
    if out and out[0][0] == "pp" and out[0][1].startswith("#ifndef"):
        out.pop(0)
        for i in range(len(out) - 1, -1, -1):
            if out[i] == ("pp", "#endif"):
                out.pop(i)
                break
    return out


def stub_definition(proto):
    m = re.match(r"^(.*?)\b(\w+)\s*\((.*)\)$", proto)
    ret, name, args = m.group(1).strip(), m.group(2), m.group(3).strip()
    if name in SYSTEM_FUNCTIONS:
        return None
    if ret == "void":
        body = "{\n  /* stub of the test pack */\n}\n"
    else:
        body = "{\n  return (%s)0;\n}\n" % ret
    params = [p.strip() for p in args.split(",") if p.strip() != "..."] if args and args != "void" else []
    uses = "".join("  (void)%s;\n" % re.split(r"[\s\*]+", p)[-1] for p in params)
    if uses:
        body = body.replace("{\n", "{\n" + uses, 1)
    return "%s %s(%s)\n%s" % (ret, name, args or "void", body)


def driver_files(pack, fam):
    code = fam["code"]
    inc = os.path.join(pack, "libraries", "drivers", "inc")
    src = os.path.join(pack, "libraries", "drivers", "src")
    stubs = {m: [] for m in fam["modules"]}
    headers = {m: [] for m in fam["modules"]}
    for header, module in header_modules():
        if module not in stubs:
            module = "misc"
        with open(os.path.join(FIRMWARE, header), encoding="latin-1") as f:
            text = f.read()
        headers[module].append(header)
        for kind, item in prototypes(text):
            if kind == "pp":
                stubs[module].append(item + "\n")
            elif kind == "var":
                # The peripheral units are defined with the device support (unit_definitions), as
                # the real chip has them at fixed addresses: a project refers to USART1 (an
                # infrared carrier) without the USART driver.
                continue
            else:
                d = stub_definition(item)
                if d:
                    stubs[module].append(d + "\n")
    write(os.path.join(inc, "vn48%s_def.h" % code),
          "/* Common definitions of the vn48%s drivers (test pack). */\n#ifndef %s\n#define %s\n\n"
          "#include \"vn48%s.h\"\n\n#endif\n" % (code, guard("vn48%s_def_h" % code), guard("vn48%s_def_h" % code), code))
    for module in fam["modules"]:
        name = "vn48%s_%s" % (code, module)
        includes = "".join("#include \"%s\"\n" % h for h in headers[module])
        write(os.path.join(inc, name + ".h"),
              "/* %s driver of the test pack. */\n#ifndef %s\n#define %s\n\n#include \"vn48%s_def.h\"\n%s\n"
              "int %s_stub_version(void);\n\n#endif\n" % (module, guard(name + "_h"), guard(name + "_h"), code,
                                                         includes, name))
        body = "".join(stubs[module])
        write(os.path.join(src, name + ".c"),
              "/* %s driver of the test pack: stubs that let a project link. */\n#include \"%s.h\"\n\n"
              "int %s_stub_version(void)\n{\n  return 1;\n}\n\n%s" % (module, name, name, body))
    write(os.path.join(pack, "libraries", "drivers", "readme.txt"), "Driver stubs of the test pack.\n")


# ---- device support ------------------------------------------------------------------------

def unit_definitions():
    """The includes and definitions of every header's extern objects (the peripheral units)."""
    includes, definitions = "", ""
    for header, _ in header_modules():
        with open(os.path.join(FIRMWARE, header), encoding="latin-1") as f:
            units = [item for kind, item in prototypes(f.read()) if kind == "var"]
        if units:
            includes += "#include \"%s\"\n" % header
            definitions += "".join("\n%s;\n" % u for u in units)
    return includes, definitions


def device_support(pack, fam):
    code = fam["code"]
    ds = os.path.join(pack, "libraries", "cmsis", fam["core"], "device_support")
    os.makedirs(ds, exist_ok=True)
    for header in [h for h, _ in header_modules()]:
        shutil.copyfile(os.path.join(FIRMWARE, header), os.path.join(ds, header))
    # The umbrella header takes the family's device header first: it chooses the family's form of
    # the clock calls (crm_pll_config) before the clock header declares them.
    with open(os.path.join(FIRMWARE, "vn48_firmware.h"), encoding="latin-1") as f:
        umbrella = f.read()
    umbrella = umbrella.replace("#define VN48_FIRMWARE_H\n",
                                "#define VN48_FIRMWARE_H\n\n#include \"vn48%s.h\"\n" % code, 1)
    write(os.path.join(ds, "vn48_firmware.h"), umbrella)
    g = guard("vn48%s_h" % code)
    write(os.path.join(ds, "vn48%s.h" % code),
          "/* Device header of the vn48%s family (test pack). */\n#ifndef %s\n#define %s\n\n"
          "#ifndef %s\n#define %s\n#endif\n\n#include \"vn48_core.h\"\n#include \"system_vn48%s.h\"\n"
          "\n/* The drivers, for a file that includes the chip header alone. */\n#include \"vn48_firmware.h\"\n\n#endif\n"
          % (code, g, g, fam["crm_group"], fam["crm_group"], code))
    g = guard("system_vn48%s_h" % code)
    write(os.path.join(ds, "system_vn48%s.h" % code),
          "/* System clock of the vn48%s family (test pack). */\n#ifndef %s\n#define %s\n\n#include <stdint.h>\n\n"
          "extern uint32_t system_core_clock;\n\nvoid SystemInit(void);\nvoid system_core_clock_update(void);\n\n"
          "#endif\n" % (code, g, g))
    write(os.path.join(ds, "system_vn48%s.c" % code),
          "/* System clock of the vn48%s family (test pack): the chip starts on its internal clock. */\n"
          "#include \"vn48%s.h\"\n%s\nuint32_t system_core_clock = 8000000u;\n\nvoid SystemInit(void)\n{\n}\n\n"
          "void system_core_clock_update(void)\n{\n  system_core_clock = 8000000u;\n}\n%s"
          % ((code, code) + unit_definitions()))
    write(os.path.join(ds, "device_manual.pdf"), "%PDF-1.4\n% test pack manual, never copied\n")
    startup = os.path.join(ds, "startup")
    write(os.path.join(startup, "gcc", "startup_vn48%s.s" % code), gcc_startup(fam))
    write(os.path.join(startup, "mdk", "startup_vn48%s.s" % code), mdk_startup(fam))
    write(os.path.join(startup, "iar", "startup_vn48%s.s" % code), iar_startup(fam))
    for series, letters in memory_table(fam).items():
        for letter, (flash, ram) in letters.items():
            write(os.path.join(startup, "gcc", "linker", "%sx%s_FLASH.ld" % (series, letter)),
                  linker_script(series, letter, flash, ram))
            write(os.path.join(startup, "iar", "linker", "%sx%s.icf" % (series, letter)),
                  icf_file(series, letter, flash, ram))
    write(os.path.join(pack, "libraries", "cmsis", "dsp", "source", "filtering.c"),
          "/* The DSP library never reaches a project. */\nint dsp_filter(int x) { return x; }\n")


def vector_names(fam):
    return CORE_HANDLERS + ["%s_IRQHandler" % irq for irq in interrupt_handlers(fam)]


def gcc_startup(fam):
    lines = ["/* Startup of the vn48%s family for GCC (test pack): vector table, reset handler. */" % fam["code"],
             "  .syntax unified", "  .cpu %s" % fam["cpu"], "  .thumb", "",
             "  .global g_pfnVectors", "  .global Default_Handler", "",
             "  .section .text.Reset_Handler,\"ax\",%progbits", "  .weak Reset_Handler",
             "  .type Reset_Handler, %function", "Reset_Handler:",
             "  ldr r0, =_estack", "  mov sp, r0",
             "/* Initialised data from flash to RAM. */",
             "  ldr r0, =_sdata", "  ldr r1, =_edata", "  ldr r2, =_sidata",
             "copy_data:", "  cmp r0, r1", "  bhs zero_bss_start", "  ldr r3, [r2]", "  str r3, [r0]",
             "  adds r0, r0, #4", "  adds r2, r2, #4", "  b copy_data",
             "zero_bss_start:", "  ldr r0, =_sbss", "  ldr r1, =_ebss", "  movs r3, #0",
             "zero_bss:", "  cmp r0, r1", "  bhs call_main", "  str r3, [r0]", "  adds r0, r0, #4",
             "  b zero_bss",
             "call_main:", "  bl SystemInit", "  bl __libc_init_array", "  bl main",
             "hang:", "  b hang", "  .size Reset_Handler, .-Reset_Handler", "",
             "  .section .text.Default_Handler,\"ax\",%progbits", "  .type Default_Handler, %function",
             "Default_Handler:", "  b Default_Handler", "  .size Default_Handler, .-Default_Handler", "",
             "  .section .isr_vector,\"a\",%progbits", "  .type g_pfnVectors, %object", "g_pfnVectors:",
             "  .word _estack", "  .word Reset_Handler"]
    for name in vector_names(fam):
        lines.append("  .word %s" % (name or "0"))
    lines += ["  .size g_pfnVectors, .-g_pfnVectors", ""]
    for name in vector_names(fam):
        if name:
            lines += ["  .weak %s" % name, "  .thumb_set %s, Default_Handler" % name]
    return "\n".join(lines) + "\n"


def mdk_startup(fam):
    lines = [";/* Startup of the vn48%s family for the Keil assembler (test pack). */" % fam["code"], "",
             "; Amount of stack and heap; the project writer keeps these two lines in step with the settings.",
             "Stack_Size      EQU     0x00000400", "",
             "                AREA    STACK, NOINIT, READWRITE, ALIGN=3",
             "Stack_Mem       SPACE   Stack_Size", "__initial_sp", "",
             "Heap_Size       EQU     0x00000200", "",
             "                AREA    HEAP, NOINIT, READWRITE, ALIGN=3", "__heap_base",
             "Heap_Mem        SPACE   Heap_Size", "__heap_limit", "",
             "                PRESERVE8", "                THUMB", "",
             "                AREA    RESET, DATA, READONLY", "                EXPORT  __Vectors",
             "__Vectors       DCD     __initial_sp", "                DCD     Reset_Handler"]
    for name in vector_names(fam):
        lines.append("                DCD     %s" % (name or "0"))
    lines += ["", "                AREA    |.text|, CODE, READONLY", "Reset_Handler   PROC",
              "                EXPORT  Reset_Handler             [WEAK]", "                IMPORT  SystemInit",
              "                IMPORT  __main", "                LDR     R0, =SystemInit", "                BLX     R0",
              "                LDR     R0, =__main", "                BX      R0", "                ENDP", ""]
    for name in vector_names(fam):
        if name:
            lines += ["%-15s PROC" % name, "                EXPORT  %-26s [WEAK]" % name,
                      "                B       .", "                ENDP"]
    lines += ["", "                ALIGN", "                END", ""]
    return "\n".join(lines)


def iar_startup(fam):
    lines = [";/* Startup of the vn48%s family for the IAR assembler (test pack). */" % fam["code"],
             "        MODULE  ?cstartup", "        SECTION CSTACK:DATA:NOROOT(3)", "        SECTION .intvec:CODE:NOROOT(2)",
             "        EXTERN  __iar_program_start", "        EXTERN  SystemInit", "        PUBLIC  __vector_table",
             "        DATA", "__vector_table", "        DCD     sfe(CSTACK)", "        DCD     Reset_Handler"]
    for name in vector_names(fam):
        lines.append("        DCD     %s" % (name or "0"))
    lines += ["", "        THUMB", "        PUBWEAK Reset_Handler", "        SECTION .text:CODE:REORDER:NOROOT(2)",
              "Reset_Handler", "        LDR     R0, =SystemInit", "        BLX     R0",
              "        LDR     R0, =__iar_program_start", "        BX      R0"]
    for name in vector_names(fam):
        if name:
            lines += ["        PUBWEAK %s" % name, "        SECTION .text:CODE:REORDER:NOROOT(1)", name,
                      "        B %s" % name]
    lines += ["        END", ""]
    return "\n".join(lines)


def linker_script(series, letter, flash, ram):
    return """/* Linker script of %(series)sx%(letter)s (test pack): %(flash)d KB flash, %(ram)d KB RAM.
 * The heap and the stack are reserved after the data, so a design whose sizes do not fit the RAM
 * fails to link. */
ENTRY(Reset_Handler)

_Min_Heap_Size = 0x200;  /* heap the program needs at least */
_Min_Stack_Size = 0x400; /* stack the program needs at least */

MEMORY
{
  FLASH (rx)  : ORIGIN = 0x08000000, LENGTH = %(flash)dK
  RAM (xrw)   : ORIGIN = 0x20000000, LENGTH = %(ram)dK
}

_estack = ORIGIN(RAM) + LENGTH(RAM);

SECTIONS
{
  .isr_vector :
  {
    . = ALIGN(4);
    KEEP(*(.isr_vector))
    . = ALIGN(4);
  } > FLASH

  .text :
  {
    . = ALIGN(4);
    *(.text)
    *(.text*)
    KEEP(*(.init))
    KEEP(*(.fini))
    . = ALIGN(4);
    _etext = .;
  } > FLASH

  .rodata :
  {
    . = ALIGN(4);
    *(.rodata)
    *(.rodata*)
    . = ALIGN(4);
  } > FLASH

  .ARM.exidx :
  {
    *(.ARM.exidx*)
  } > FLASH

  .init_array :
  {
    PROVIDE_HIDDEN(__preinit_array_start = .);
    KEEP(*(.preinit_array*))
    PROVIDE_HIDDEN(__preinit_array_end = .);
    PROVIDE_HIDDEN(__init_array_start = .);
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array*))
    PROVIDE_HIDDEN(__init_array_end = .);
    PROVIDE_HIDDEN(__fini_array_start = .);
    KEEP(*(SORT(.fini_array.*)))
    KEEP(*(.fini_array*))
    PROVIDE_HIDDEN(__fini_array_end = .);
  } > FLASH

  _sidata = LOADADDR(.data);

  .data :
  {
    . = ALIGN(4);
    _sdata = .;
    *(.data)
    *(.data*)
    . = ALIGN(4);
    _edata = .;
  } > RAM AT > FLASH

  .bss (NOLOAD) :
  {
    . = ALIGN(4);
    _sbss = .;
    __bss_start__ = _sbss;
    *(.bss)
    *(.bss*)
    *(COMMON)
    . = ALIGN(4);
    _ebss = .;
    __bss_end__ = _ebss;
  } > RAM

  .heap_and_stack (NOLOAD) :
  {
    . = ALIGN(8);
    PROVIDE(end = .);
    PROVIDE(_end = .);
    . = . + _Min_Heap_Size;
    . = . + _Min_Stack_Size;
    . = ALIGN(8);
  } > RAM
}
""" % {"series": series, "letter": letter, "flash": flash, "ram": ram}


def icf_file(series, letter, flash, ram):
    return """/* Linker configuration of %(series)sx%(letter)s for IAR (test pack): %(flash)d KB flash, %(ram)d KB RAM. */
define symbol __ICFEDIT_intvec_start__ = 0x08000000;
define symbol __ICFEDIT_region_ROM_start__ = 0x08000000;
define symbol __ICFEDIT_region_ROM_end__   = 0x%(rom_end)08X;
define symbol __ICFEDIT_region_RAM_start__ = 0x20000000;
define symbol __ICFEDIT_region_RAM_end__   = 0x%(ram_end)08X;
define symbol __ICFEDIT_size_cstack__ = 0x400;
define symbol __ICFEDIT_size_heap__   = 0x200;

define memory mem with size = 4G;
define region ROM_region = mem:[from __ICFEDIT_region_ROM_start__ to __ICFEDIT_region_ROM_end__];
define region RAM_region = mem:[from __ICFEDIT_region_RAM_start__ to __ICFEDIT_region_RAM_end__];
define block CSTACK with alignment = 8, size = __ICFEDIT_size_cstack__ { };
define block HEAP   with alignment = 8, size = __ICFEDIT_size_heap__   { };
initialize by copy { readwrite };
do not initialize { section .noinit };
place at address mem:__ICFEDIT_intvec_start__ { readonly section .intvec };
place in ROM_region { readonly };
place in RAM_region { readwrite, block CSTACK, block HEAP };
""" % {"series": series, "letter": letter, "flash": flash, "ram": ram,
       "rom_end": 0x08000000 + flash * 1024 - 1, "ram_end": 0x20000000 + ram * 1024 - 1}


# ---- middlewares and boards ----------------------------------------------------------------

def middlewares(pack):
    mid = os.path.join(pack, "middlewares")
    files = {
        "usbd_class/cdc/usbd_conf.h": "/* USB device configuration of the test pack. */\n#ifndef USBD_CONF_STUB_H\n"
                                      "#define USBD_CONF_STUB_H\n#define USBD_CONF_STUB 1\n#endif\n",
        "usbd_class/cdc/readme.txt": "Notes on the CDC class; never copied into a project.\n",
        "doc/middlewares.txt": "Documentation; never copied into a project.\n",
        "documents/overview.html": "<p>Documentation; never copied into a project.</p>\n",
    }
    files.update(rtos_files())
    files.update(usb_device_files())
    files.update(lwip_files())
    files.update(usb_otg_files())
    for rel, text in files.items():
        write(os.path.join(mid, rel), text)


def function_stubs(header_text, skip=()):
    """Definitions of the functions a header declares (but those the application defines), with
    the header's conditionals around them."""
    out = []
    for kind, item in prototypes(header_text):
        if kind == "pp":
            out.append(item + "\n")
        elif kind == "proto":
            name = re.match(r"^.*?\b(\w+)\s*\(", item).group(1)
            d = None if name.startswith(skip) else stub_definition(item)
            if d:
                out.append(d + "\n")
    return "".join(out)


# The kernel of the RTOS stand-in: the test firmware's headers (tests/firmware/freertos, what the
# generated application calls), each kernel source the project lists with stubs of its functions,
# the port of every compiler and core, and the five heaps. The application defines the hooks.
RTOS_SOURCES = {"tasks.c": ["task.h"], "queue.c": ["queue.h", "semphr.h"], "timers.c": ["timers.h"],
                "event_groups.c": ["event_groups.h"], "list.c": [], "croutine.c": [], "stream_buffer.c": []}
RTOS_PORTS = {"GCC": ["port.c"], "IAR": ["port.c", "portasm.s"], "rvds": ["port.c"]}
RTOS_CORES = ["ARM_CM4F", "ARM_CM3", "ARM_CM0"]


def rtos_files():
    headers = sorted(os.listdir(os.path.join(FIRMWARE, "freertos")))
    files = {"freertos/source/include/" + h: firmware_text("freertos", h) for h in headers}
    for source, declaring in RTOS_SOURCES.items():
        includes = "".join('#include "%s"\n' % h for h in ["FreeRTOS.h"] + declaring)
        body = "".join(function_stubs(firmware_text("freertos", h), skip=("vApplication",)) for h in declaring)
        files["freertos/source/" + source] = ("/* %s of the test pack's RTOS stand-in. */\n%s\nint rtos_%s_stub;\n\n%s"
                                              % (source, includes, source[:-2], body))
    # The port defines the exception handlers the configuration maps its names onto.
    port = ("/* Port of the test pack's RTOS stand-in. */\n#include \"FreeRTOS.h\"\n\n"
            "void vPortSVCHandler(void);\nvoid xPortPendSVHandler(void);\nvoid xPortSysTickHandler(void);\n\n"
            "void vPortSVCHandler(void)\n{\n}\n\nvoid xPortPendSVHandler(void)\n{\n}\n\n"
            "void xPortSysTickHandler(void)\n{\n}\n\nvoid vPortEnterCritical(void)\n{\n}\n\n"
            "void vPortExitCritical(void)\n{\n}\n\n"
            "/* The application may bring its own (tickless idle by the application). */\n"
            "__attribute__((weak)) void vPortSuppressTicksAndSleep(TickType_t xExpectedIdleTime)\n{\n"
            "  (void)xExpectedIdleTime;\n}\n")
    for flavour, names in RTOS_PORTS.items():
        for core in RTOS_CORES:
            for name in names:
                files["freertos/source/portable/%s/%s/%s" % (flavour, core, name)] = (
                    port if name.endswith(".c") else "; Port of the test pack's RTOS stand-in (IAR).\n        END\n")
    for n in range(1, 6):
        text = ("/* Heap %d of the test pack's RTOS stand-in. */\n#include <stddef.h>\n\nvoid *pvPortMalloc(size_t xSize);\n"
                "void vPortFree(void *pv);\n\nvoid *pvPortMalloc(size_t xSize)\n{\n  (void)xSize;\n  return NULL;\n}\n\n"
                "void vPortFree(void *pv)\n{\n  (void)pv;\n}\n" % n)
        if n == 5:
            text = text.replace("#include <stddef.h>\n", "#include \"FreeRTOS.h\"\n") + (
                "\nvoid vPortDefineHeapRegions(const HeapRegion_t *const pxHeapRegions)\n{\n  (void)pxHeapRegions;\n}\n")
        files["freertos/source/portable/memmang/heap_%d.c" % n] = text
    return files


# The IP stack: its public headers come from Debian's liblwip-dev (lwIP 2.1.3) when the pack is
# made (read, never committed; its unix port's arch folder and lwipopts.h stay out), the port's
# compiler header is ours, and each source a project lists is a stand-in; those below define the
# stack's functions and objects that generated code reaches, so a project links (they never run).
LWIP_HEADER_FOLDERS = ["lwip", "netif", "compat", "posix"]

LWIP_SOURCES = {
    "src/netif/ppp/": ["auth.c", "ccp.c", "chap_ms.c", "chap-md5.c", "chap-new.c", "demand.c", "eap.c", "ecp.c",
                       "eui64.c", "fsm.c", "ipcp.c", "ipv6cp.c", "lcp.c", "magic.c", "mppe.c", "multilink.c", "ppp.c",
                       "pppapi.c", "pppcrypt.c", "pppoe.c", "pppol2tp.c", "pppos.c", "upap.c", "utils.c", "vj.c"],
    "src/netif/": ["bridgeif.c", "bridgeif_fdb.c", "ethernet.c", "lowpan6.c", "lowpan6_ble.c", "lowpan6_common.c",
                   "slipif.c", "zepif.c"],
    "src/api/": ["api_lib.c", "api_msg.c", "err.c", "if_api.c", "netbuf.c", "netdb.c", "netifapi.c", "sockets.c",
                 "tcpip.c"],
    "src/core/": ["altcp.c", "altcp_alloc.c", "altcp_tcp.c", "def.c", "dns.c", "inet_chksum.c", "init.c", "ip.c",
                  "mem.c", "memp.c", "netif.c", "pbuf.c", "raw.c", "stats.c", "sys.c", "tcp.c", "tcp_in.c",
                  "tcp_out.c", "timeouts.c", "udp.c"],
    "src/core/ipv4/": ["autoip.c", "dhcp.c", "etharp.c", "icmp.c", "igmp.c", "ip4.c", "ip4_addr.c", "ip4_frag.c"],
    "src/core/ipv6/": ["dhcp6.c", "ethip6.c", "icmp6.c", "inet6.c", "ip6.c", "ip6_addr.c", "ip6_frag.c", "mld6.c",
                       "nd6.c"],
    "src/apps/mqtt/": ["mqtt.c"],
    "src/apps/snmp/": ["snmp_asn1.c", "snmp_core.c", "snmp_mib2.c", "snmp_mib2_icmp.c", "snmp_mib2_interfaces.c",
                       "snmp_mib2_ip.c", "snmp_mib2_snmp.c", "snmp_mib2_system.c", "snmp_mib2_tcp.c",
                       "snmp_mib2_udp.c", "snmp_msg.c", "snmp_netconn.c", "snmp_pbuf_stream.c", "snmp_raw.c",
                       "snmp_scalar.c", "snmp_snmpv2_framework.c", "snmp_snmpv2_usm.c", "snmp_table.c",
                       "snmp_threadsync.c", "snmp_traps.c", "snmpv3.c", "snmpv3_mbedtls.c"],
    "src/apps/sntp/": ["sntp.c"],
    "src/apps/smtp/": ["smtp.c"],
    "src/apps/mdns/": ["mdns.c"],
    "src/apps/tftp/": ["tftp_server.c"],
}

# Source -> (functions, objects) it defines for generated code (the application and port files,
# under the kernel or polled from main.c).
LWIP_DEFINITIONS = {
    "src/core/init.c": (["lwip_init"], []),
    "src/core/netif.c": (["netif_add", "netif_set_default", "netif_set_up", "netif_set_down", "netif_set_link_up",
                          "netif_set_link_down"], ["netif_default"]),
    "src/core/pbuf.c": (["pbuf_alloc", "pbuf_free", "pbuf_take", "pbuf_copy_partial"], []),
    "src/core/timeouts.c": (["sys_check_timeouts", "sys_timeout"], []),
    "src/core/ipv4/etharp.c": (["etharp_output", "etharp_tmr"], []),
    "src/core/ipv4/dhcp.c": (["dhcp_start", "dhcp_stop"], []),
    "src/netif/ethernet.c": (["ethernet_input"], []),
    "src/api/tcpip.c": (["tcpip_init", "tcpip_input"], []),
}

# The compiler header of the port: GCC for Cortex-M with newlib (which gives the byte order).
LWIP_CC_HEADER = """/* Compiler and platform of the test pack's IP stack port: GCC for Cortex-M with newlib. */
#ifndef LWIP_ARCH_CC_H
#define LWIP_ARCH_CC_H

#include <stdint.h>
#include <stdlib.h>
#include <sys/time.h>

/* The level the port's critical sections save (sys_arch_protect). */
typedef uint32_t sys_prot_t;

#define LWIP_TIMEVAL_PRIVATE 0
#define LWIP_ERRNO_STDINCLUDE 1
#define LWIP_RAND() ((u32_t)rand())
#define LWIP_PLATFORM_DIAG(x) do { } while (0)
#define LWIP_PLATFORM_ASSERT(x) do { } while (0)

#endif
"""

# The pack's own port header, which a generated sys_arch.h replaces in the project's copy.
LWIP_PORT_HEADER = ("/* Port of the test pack's IP stack: the types of a system without an RTOS. */\n"
                    "#ifndef LWIP_ARCH_SYS_ARCH_H\n#define LWIP_ARCH_SYS_ARCH_H\n#endif\n")


def lwip_include_dir():
    try:
        out = subprocess.run(["pkg-config", "--variable=includedir", "lwip"], capture_output=True, text=True,
                             check=False).stdout.strip()
    except OSError:
        out = ""
    return out or "/usr/include/lwip"


def lwip_files():
    base = lwip_include_dir()
    if not os.path.isfile(os.path.join(base, "lwip", "opt.h")):
        sys.exit("lwIP's headers are missing in %s: install liblwip-dev (scripts/setup.sh)" % base)
    root = "3rd_party/lwip-2.1.2/"
    files = {root + "port/arch/sys_arch.h": LWIP_PORT_HEADER, root + "port/arch/cc.h": LWIP_CC_HEADER,
             root + "doc/rawapi.txt": "Documentation; never copied into a project.\n",
             # The ping application's folder, which the IDE projects name among the stack's includes.
             root + "src/apps/ping/ping.h": "/* ping.h of the test pack's IP stack stand-in. */\n"
                                            "#ifndef LWIP_PING_H\n#define LWIP_PING_H\nvoid ping_init(void);\n#endif\n"}
    for folder in LWIP_HEADER_FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(base, folder)):
            for name in names:
                if name.endswith(".h"):
                    path = os.path.join(dirpath, name)
                    with open(path, encoding="latin-1") as f:
                        files[root + "src/include/" + os.path.relpath(path, base)] = f.read()
    for folder, names in LWIP_SOURCES.items():
        for name in names:
            functions, objects = LWIP_DEFINITIONS.get(folder + name, ([], []))
            body = "".join("void %s(void);\nvoid %s(void)\n{\n}\n\n" % (f, f) for f in functions)
            body += "".join("char %s[64];\n" % o for o in objects)
            stem = re.sub(r"\W", "_", name[:-2])
            files[root + folder + name] = ("/* %s of the test pack's IP stack stand-in. */\nint lwip_%s_stub;\n\n%s"
                                           % (name, stem, body))
    return files


# The device stack and its classes: the headers are the test firmware's (tests/firmware/usbd, the
# names the generated usb_app.c uses and the descriptor defines the generator edits), the sources
# stubs.
USBD_CLASSES = ["cdc", "custom_hid", "keyboard", "mouse", "msc", "printer", "winusb"]


def firmware_text(folder, name):
    """A header of the test firmware (tests/firmware/<folder>/<name>)."""
    with open(os.path.join(FIRMWARE, folder, name)) as f:
        return f.read()


def stack_source(stack, stem, header_text):
    """A source of a USB stack: stubs of what its header declares."""
    return ('/* %s.c of the test pack\'s %s stack. */\n#include "%s.h"\n\nint %s_stub;\n\n%s'
            % (stem, stack, stem, stem, function_stubs(header_text)))


def usb_device_files():
    def header(name):
        return firmware_text("usbd", name)

    files = {}
    for stem in ("usbd_core", "usbd_int", "usbd_sdr"):
        files["usbd_drivers/inc/%s.h" % stem] = header(stem + ".h")
        files["usbd_drivers/src/%s.c" % stem] = stack_source("usb device", stem, header(stem + ".h"))
    for cls in USBD_CLASSES:
        names = [cls + "_class", cls + "_desc"] + (["msc_bot_scsi"] if cls == "msc" else [])
        for stem in names:
            files["usbd_class/%s/%s.h" % (cls, stem)] = header(stem + ".h")
            files["usbd_class/%s/%s.c" % (cls, stem)] = header(stem + ".c")
    files.update(usb_host_class_files())
    return files


# The host classes, our own files holding the declarations and names the generator edits. The pack
# has no "_2" copies: the project writer makes them from the first-core sources.
USBH_CLASSES = {
    "usbh_cdc": ["usbh_cdc_class"],
    "usbh_hid": ["usbh_hid_class", "usbh_hid_keyboard", "usbh_hid_mouse"],
    "usbh_msc": ["usbh_msc_class", "usbh_msc_bot_scsi"],
}


def usb_host_class_files():
    usbh = os.path.join(FIRMWARE, "usbh_class")
    files = {}
    for folder, stems in USBH_CLASSES.items():
        for stem in stems:
            for ext in (".h", ".c"):
                with open(os.path.join(usbh, stem + ext)) as f:
                    files["usbh_class/%s/%s%s" % (folder, stem, ext)] = f.read()
    return files


# The stack of the OTG cores, device and host: the headers are the test firmware's (tests/firmware/usb,
# the names the generated usb_app.c and usbh_user.c use), the sources stubs.
USB_OTG_STACK = ["usb_core", "usbd_core", "usbd_int", "usbd_sdr", "usbh_core", "usbh_int", "usbh_ctrl"]


def usb_otg_files():
    def header(name):
        return firmware_text("usb", name)

    files = {"usb_drivers/inc/usb_std.h": header("usb_std.h")}
    for stem in USB_OTG_STACK:
        files["usb_drivers/inc/%s.h" % stem] = header(stem + ".h")
        files["usb_drivers/src/%s.c" % stem] = stack_source("otg usb", stem, header(stem + ".h"))
    return files


def boards(pack, fam):
    for board in fam["boards"]:
        base = os.path.join(pack, "project", "vn_evb_" + board, "templates")
        write(os.path.join(base, "inc", "vn48%s_conf.h" % fam["code"]),
              "/* Module switches of the board template (test pack). */\n#ifndef BOARD_CONF_STUB_H\n"
              "#define BOARD_CONF_STUB_H\n#endif\n")
        write(os.path.join(base, "src", "main.c"), "/* Board template (test pack). */\nint main(void)\n{\n"
                                                  "  for (;;) {\n  }\n}\n")


def make_pack(out_dir, family, version, make_zip):
    fam = FAMILIES[family]
    name = "%s_Firmware_Library_%s" % (family, version)
    pack = os.path.join(out_dir, name)
    if os.path.exists(pack):
        shutil.rmtree(pack)
    os.makedirs(pack)
    device_support(pack, fam)
    driver_files(pack, fam)
    middlewares(pack)
    boards(pack, fam)
    write(os.path.join(pack, "readme.txt"), "%s firmware library %s (test pack written for the tests).\n"
          % (family, version))
    write(os.path.join(pack, "doc", "release_notes.txt"), "Release notes; never copied into a project.\n")
    write(os.path.join(pack, "%s_user_guide.pdf" % family), "%PDF-1.4\n% never copied into a project\n")
    if make_zip:
        with zipfile.ZipFile(pack + ".zip", "w", zipfile.ZIP_DEFLATED) as z:
            for folder, _, names in sorted(os.walk(pack)):
                for n in sorted(names):
                    full = os.path.join(folder, n)
                    z.write(full, os.path.relpath(full, pack))
    return pack


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out_dir")
    parser.add_argument("--family", default="VN48C536E_539", choices=sorted(FAMILIES))
    parser.add_argument("--version", default="V2.1.0")
    parser.add_argument("--zip", action="store_true")
    args = parser.parse_args()
    if not re.match(r"^V\d+\.\d+\.\d+$", args.version):
        parser.error("a version reads V<major>.<minor>.<patch>")
    print(make_pack(args.out_dir, args.family, args.version, args.zip))


if __name__ == "__main__":
    sys.exit(main())
