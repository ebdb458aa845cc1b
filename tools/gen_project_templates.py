#!/usr/bin/env python3
"""Writes the toolchain project templates of the chip database,
resources/VN48DB/projectTemplate/<SERIES>/<toolchain>/, from one source per toolchain in
tools/project_templates/<toolchain>/ and the series table below.

The sources hold @NAME@ fields that the tables fill per series and toolchain, and blocks
between a line "@FOR NAME@" and a line "@END NAME@" that are written once per entry of a list
(CONFIG: the build configurations or targets, DRIVER: the family's driver modules, PROJECT_DRIVER:
those of them whose source lies in the project), with @NAME@
set to the entry. The generated files are committed; the build copies them beside the program.

    python3 tools/gen_project_templates.py           write the templates
    python3 tools/gen_project_templates.py --check   exit 1 when the committed files are stale
"""

import os
import re
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(TOOLS, "project_templates")
TARGET = os.path.join(TOOLS, "..", "resources", "VN48DB", "projectTemplate")

# One row per series with devices in the chip database (a family that lands adds its series' rows).
# DEVICE and LETTER are the template's starting values, MEMORY the flash and RAM in KB of that
# device; the project writer puts in the design's own. DASHED: the series' device names in the Keil
# and IAR device lists begin with "-".
SERIES = {
    "VN48C536E": {
        "FAMILY_CODE": "c536e_539",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C536EVGT7",
        "LETTER": "G",
        "MEMORY": (1024, 96),
        "DASHED": True,
    },
    "VN48C539": {
        "FAMILY_CODE": "c536e_539",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C539VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 96),
        "DASHED": True,
    },
    "VN48C570": {
        "FAMILY_CODE": "c570",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C570VET7",
        "LETTER": "E",
        "MEMORY": (512, 128),
        "DASHED": True,
    },
    "VN48C574": {
        "FAMILY_CODE": "c574",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C574VET7",
        "LETTER": "E",
        "MEMORY": (512, 96),
        "DASHED": True,
    },
    "VN48C610": {
        "FAMILY_CODE": "c610",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C610VCT7",
        "LETTER": "C",
        "MEMORY": (256, 48),
        "DASHED": False,
    },
    "VN48RX574": {
        "FAMILY_CODE": "rx574",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48RX574VET7",
        "LETTER": "E",
        "MEMORY": (512, 96),
        "DASHED": True,
    },
    "VN48C620": {
        "FAMILY_CODE": "c620",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "",
        "FLOAT_ABI": "-mfloat-abi=soft",
        "DEVICE": "VN48C620VCT7",
        "LETTER": "C",
        "MEMORY": (256, 48),
        "DASHED": False,
    },
    "VN48C618": {
        "FAMILY_CODE": "c618",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C618VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 96),
        "DASHED": False,
    },
    "VN48V618": {
        "FAMILY_CODE": "v618",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48V618VET7",
        "LETTER": "E",
        "MEMORY": (512, 96),
        "DASHED": False,
    },
    "VN48C650": {
        "FAMILY_CODE": "c650_652",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C650VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 96),
        "DASHED": True,
    },
    "VN48C652": {
        "FAMILY_CODE": "c650_652",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C652VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 128),
        "DASHED": True,
    },
    "VN48E033": {
        "FAMILY_CODE": "e033",
        "CMSIS": "cm0plus",
        "CPU": "cortex-m0plus",
        "FPU": "",
        "FLOAT_ABI": "-mfloat-abi=soft",
        "DEVICE": "VN48E033VCT7",
        "LETTER": "C",
        "MEMORY": (256, 32),
        "DASHED": False,
    },
    "VN48C611": {
        "FAMILY_CODE": "c611_615",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C611VCT7",
        "LETTER": "C",
        "MEMORY": (256, 48),
        "DASHED": False,
    },
    "VN48C615": {
        "FAMILY_CODE": "c611_615",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C615VET7",
        "LETTER": "E",
        "MEMORY": (512, 96),
        "DASHED": False,
    },
    "VN48D240": {
        "FAMILY_CODE": "d240_244",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48D240RCT7",
        "LETTER": "C",
        "MEMORY": (256, 48),
        "DASHED": False,
    },
    "VN48D244": {
        "FAMILY_CODE": "d240_244",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48D244RCT7",
        "LETTER": "C",
        "MEMORY": (256, 48),
        "DASHED": False,
    },
    "VN48C512": {
        "FAMILY_CODE": "c512_516",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C512VET7",
        "LETTER": "E",
        "MEMORY": (512, 96),
        "DASHED": False,
    },
    "VN48C516": {
        "FAMILY_CODE": "c512_516",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C516VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 96),
        "DASHED": False,
    },
    "VN48C697": {
        "FAMILY_CODE": "c697",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C697VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 128),
        "DASHED": False,
    },
    "VN48C680": {
        "FAMILY_CODE": "c68x",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C680VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 256),
        "DASHED": False,
    },
    "VN48C681": {
        "FAMILY_CODE": "c68x",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C681VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 256),
        "DASHED": False,
    },
    "VN48C683": {
        "FAMILY_CODE": "c68x",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C683VGT7",
        "LETTER": "G",
        "MEMORY": (1024, 512),
        "DASHED": False,
    },
    "VN48V536E": {
        "FAMILY_CODE": "v536e",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48V536EVET7",
        "LETTER": "E",
        "MEMORY": (512, 96),
        "DASHED": True,
    },
}

# The driver modules of a family, as its firmware pack names them.
DRIVERS = {
    "c68x": ["acc", "adc", "aes", "can", "crc", "crm", "dac", "debug", "dma", "emac", "ertc", "exint", "flash", "gpio",
             "i2c", "misc", "pwc", "qspi", "scfg", "sdio", "spi", "tmr", "trng", "usart", "usb", "wdt", "wwdt", "xmc"],
    "c536e_539": ["acc", "adc", "bpr", "can", "crc", "crm", "dac", "debug", "dma", "emac", "exint", "flash", "gpio",
                  "i2c", "misc", "pwc", "rtc", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"],
    "v536e": ["acc", "adc", "bpr", "can", "crc", "crm", "dac", "debug", "dma", "emac", "exint", "flash", "gpio", "i2c",
              "misc", "pwc", "rtc", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"],
    "c512_516": ["acc", "adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
                 "pwc", "qspi", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
    "c570": ["acc", "adc", "bpr", "can", "crc", "crm", "debug", "dma", "exint", "flash", "gpio", "i2c", "misc", "pwc",
             "rtc", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
    "c574": ["adc", "can", "cmp", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
             "pwc", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
    "c610": ["adc", "cmp", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc", "pwc", "scfg",
             "spi", "tmr", "usart", "wdt", "wwdt"],
    "c611_615": ["adc", "can", "cmp", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
                 "pwc", "scfg", "spi", "tmr", "usart", "wdt", "wwdt"],
    "d240_244": ["adc", "can", "cmp", "crc", "crm", "dac", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c",
                 "misc", "op", "pwc", "scfg", "spi", "tmr", "usart", "wdt", "wwdt"],
    "e033": ["adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "hwdiv", "i2c", "misc",
             "pwc", "scfg", "spi", "tmr", "usart", "wdt", "wwdt"],
    "rx574": ["adc", "can", "cmp", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
              "pwc", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
    "c620": ["acc", "adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc", "pwc",
             "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
    "c618": ["acc", "adc", "can", "crc", "crm", "dac", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
             "pwc", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"],
    "v618": ["acc", "adc", "can", "crc", "crm", "dac", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc",
             "pwc", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"],
    "c697": ["acc", "adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c", "misc", "pwc",
             "qspi", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
    "c650_652": ["acc", "adc", "can", "crc", "crm", "dac", "debug", "dma", "dvp", "edma", "emac", "ertc", "exint",
                 "flash", "gpio", "i2c", "misc", "pwc", "qspi", "scfg", "sdio", "spi", "tmr", "usart", "usb", "wdt",
                 "wwdt", "xmc"],
}

# The driver modules of a family whose source the generator writes into the project (its "rtc.c"): listed
# with the project's own sources, so that a new project keeps them when the design uses them.
PROJECT_DRIVERS = {"c536e_539": ["rtc"], "v536e": ["rtc"], "c570": ["rtc"]}

CONFIGS = ["Debug", "Release"]

# Toolchain folder -> its source folders (their files together) and its own fields.
TOOLCHAINS = {
    "Makefile": (["Makefile"], {}),
    "CMake": (["CMake"], {}),
    "MDK_V4": (["MDK_V4"], {}),
    "MDK_V5": (["MDK_V5"], {}),
    "IAR_V7.4": (["IAR"], {"IAR_VERSION": "7.4"}),
    "IAR_V8.2": (["IAR"], {"IAR_VERSION": "8.2"}),
    "IAR_V9.3": (["IAR"], {"IAR_VERSION": "9.3"}),
    "VN48_IDE": (["Eclipse", "VN48_IDE"], {"LD_FOLDER": "ldscripts/"}),
    "Eclipse_gcc": (["Eclipse"], {"LD_FOLDER": ""}),
}

BLOCK = re.compile(r"^@FOR (\w+)@\n(.*?)^@END \1@\n", re.M | re.S)


def series_values(series, fields):
    flash, ram = fields["MEMORY"]
    values = {k: v for k, v in fields.items() if k not in ("MEMORY", "DASHED")}
    values["SERIES"] = series
    values.update({
        "DASH": "-" if fields["DASHED"] else "",
        "DEVICE_SYMBOL": fields["DEVICE"].replace("-", "_"),
        "FLASH_KB": str(flash),
        "FLASH_HEX": "%X" % (flash * 1024),
        "FLASH_HEX_LOWER": "%x" % (flash * 1024),
        "FLASH_END": "%08X" % (0x08000000 + flash * 1024 - 1),
        "FLASH_FL": "%08x" % (flash * 1024),
        "RAM_HEX": "%X" % (ram * 1024),
        "RAM_HEX_LOWER": "%x" % (ram * 1024),
        "RAM_END": "%08X" % (0x20000000 + ram * 1024 - 1),
    })
    return values


def loop_entries(name, values):
    if name == "CONFIG":
        return CONFIGS
    if name == "DRIVER":
        return DRIVERS[values["FAMILY_CODE"]]
    if name == "PROJECT_DRIVER":
        return PROJECT_DRIVERS.get(values["FAMILY_CODE"], [])
    raise SystemExit("unknown block @FOR %s@" % name)


def fill(text, values):
    text = BLOCK.sub(lambda m: "".join(fill(m.group(2), dict(values, **{m.group(1): entry}))
                                       for entry in loop_entries(m.group(1), values)), text)
    for name, value in values.items():
        text = text.replace("@%s@" % name, value)
    leftover = re.search(r"@[A-Z_]+@", text)
    if leftover:
        raise SystemExit("unfilled field %s in a %s template" % (leftover.group(0), values["SERIES"]))
    return text


def expected():
    """Relative path -> text of every file the templates folder should hold."""
    files = {}
    for series, fields in sorted(SERIES.items()):
        for toolchain, (sources, own) in TOOLCHAINS.items():
            values = dict(series_values(series, fields), **own)
            for source_folder in sources:
                base = os.path.join(SOURCES, source_folder)
                for folder, _, names in os.walk(base):
                    for name in sorted(names):
                        source = os.path.join(folder, name)
                        rel = os.path.relpath(source, base)
                        with open(source, encoding="latin-1", newline="") as f:
                            text = f.read()
                        files[os.path.join(series, toolchain, rel).replace(os.sep, "/")] = fill(text, values)
    return files


def present():
    files = {}
    for folder, _, names in os.walk(TARGET):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, encoding="latin-1", newline="") as f:
                files[os.path.relpath(path, TARGET).replace(os.sep, "/")] = f.read()
    return files


def main():
    want = expected()
    if "--check" in sys.argv[1:]:
        have = present()
        stale = sorted(p for p in set(want) | set(have) if want.get(p) != have.get(p))
        for p in stale:
            print("stale: projectTemplate/%s" % p)
        return 1 if stale else 0
    for rel in present():
        if rel not in want:
            os.remove(os.path.join(TARGET, rel))
    for rel, text in want.items():
        path = os.path.join(TARGET, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="latin-1", newline="") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
