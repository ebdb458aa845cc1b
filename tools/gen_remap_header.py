#!/usr/bin/env python3
"""Writes tests/firmware/vn48_gpio_remap.h, the remap constants of the test firmware, from the
remap groups of the shipped chip database (every GMUX its devices' signal groups name), so a
generated gpio_pin_remap_config call of any group compiles against the firmware headers and the
test pack. Run it again after the database changes:

    python3 tools/gen_remap_header.py [--check]

--check writes nothing and fails when the header differs from what the database gives.
"""

import glob
import os
import sys
from xml.etree import ElementTree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATABASE = os.path.join(ROOT, "resources", "VN48DB", "device")
HEADER = os.path.join(ROOT, "tests", "firmware", "vn48_gpio_remap.h")
# Above the values of the other remap constants of the firmware headers.
FIRST_VALUE = 0x3000


def remap_constants():
    names = set()
    for device in glob.glob(os.path.join(DATABASE, "*", "*.xml")):
        for group in ElementTree.parse(device).getroot().iter("SignalGroup"):
            if group.get("GMUX"):
                names.add(group.get("GMUX"))
    return sorted(names)


def header_text():
    lines = ["/* Remap groups of the shipped chip database, written by tools/gen_remap_header.py: do not edit. */",
             "#ifndef VN48_GPIO_REMAP_H", "#define VN48_GPIO_REMAP_H", ""]
    for i, name in enumerate(remap_constants()):
        lines.append("#define %s ((gpio_remap_type)0x%04X)" % (name, FIRST_VALUE + i))
    lines += ["", "#endif", ""]
    return "\n".join(lines)


def main():
    text = header_text()
    if "--check" in sys.argv[1:]:
        with open(HEADER, encoding="latin-1") as f:
            if f.read() != text:
                print("%s is not what the chip database gives: run tools/gen_remap_header.py" % HEADER)
                return 1
        return 0
    with open(HEADER, "w", encoding="latin-1", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
