#!/usr/bin/env python3
"""Writes the toolchain project templates of the chip database,
resources/VN48DB/projectTemplate/<SERIES>/<toolchain>/, from one source per toolchain in
tools/project_templates/<toolchain>/ and the series table below.

The sources hold @NAME@ fields that the table fills per series. The generated files are
committed; the build copies them beside the program.

    python3 tools/gen_project_templates.py           write the templates
    python3 tools/gen_project_templates.py --check   exit 1 when the committed files are stale
"""

import os
import re
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(TOOLS, "project_templates")
TARGET = os.path.join(TOOLS, "..", "resources", "VN48DB", "projectTemplate")

# One row per series with devices in the chip database. DEVICE and LETTER are the template's
# starting values; the project writer puts in the design's own.
SERIES = {
    "VN48C536E": {
        "FAMILY_CODE": "c536e_539",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C536EVGT7",
        "LETTER": "G",
    },
    "VN48C539": {
        "FAMILY_CODE": "c536e_539",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C539VGT7",
        "LETTER": "G",
    },
    "VN48C570": {
        "FAMILY_CODE": "c570",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C570VET7",
        "LETTER": "E",
    },
    "VN48C512": {
        "FAMILY_CODE": "c512_516",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C512VET7",
        "LETTER": "E",
    },
    "VN48C516": {
        "FAMILY_CODE": "c512_516",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C516VGT7",
        "LETTER": "G",
    },
    "VN48C697": {
        "FAMILY_CODE": "c697",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48C697VGT7",
        "LETTER": "G",
    },
    "VN48V536E": {
        "FAMILY_CODE": "v536e",
        "CMSIS": "cm4",
        "CPU": "cortex-m4",
        "FPU": "-mfpu=fpv4-sp-d16",
        "FLOAT_ABI": "-mfloat-abi=hard",
        "DEVICE": "VN48V536EVET7",
        "LETTER": "E",
    },
}

# Toolchains whose templates are written from a source here.
TOOLCHAINS = ["Makefile", "CMake"]


def fill(text, series, fields):
    values = dict(fields, SERIES=series)
    for name, value in values.items():
        text = text.replace("@%s@" % name, value)
    leftover = re.search(r"@[A-Z_]+@", text)
    if leftover:
        raise SystemExit("unfilled field %s in a %s template" % (leftover.group(0), series))
    return text


def expected():
    """Relative path -> text of every file the templates folder should hold."""
    files = {}
    for series, fields in sorted(SERIES.items()):
        for toolchain in TOOLCHAINS:
            base = os.path.join(SOURCES, toolchain)
            for folder, _, names in os.walk(base):
                for name in sorted(names):
                    source = os.path.join(folder, name)
                    rel = os.path.relpath(source, base)
                    with open(source, encoding="latin-1", newline="") as f:
                        text = f.read()
                    files[os.path.join(series, toolchain, rel).replace(os.sep, "/")] = fill(text, series, fields)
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
