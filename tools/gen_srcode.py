#!/usr/bin/env python3
"""Writes the code templates resources/srcode/<family>/ from the section sources in tools/srcode.

Every section and every file frame is written once in tools/srcode; the folders of one template
form differ only in their file-name prefix. The generated files are committed; the build embeds
them and never runs this script. Run it again after changing a source:
    python3 tools/gen_srcode.py
A test runs it with --out into a temporary folder and compares the result with the committed files.
The clock tests' fixture tests/data/clock/clock_config.c holds the clock part of every series group;
it comes from the same source and is written beside the templates (--fixture names another file).
"""

import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from srcode import clock, frames, middleware, newlib  # noqa: E402
from srcode.families import FOLDERS, prefix  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "srcode")
FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "clock", "clock_config.c")


# Templates kept with CR LF line ends, as the firmware packs' own files are; the program reads them
# in text mode, which gives "\n".
CRLF_FILES = {"fb_instance.c", "fb_instance.h"}


def generate():
    """Relative path -> text of every template file."""
    out = {}
    for folder, form in sorted(FOLDERS.items()):
        for name, text in frames.files(prefix(folder), form).items():
            out[folder + "/" + name] = text
        # The C library's system calls: one source for every folder.
        for name, text in newlib.files().items():
            out[folder + "/" + name] = text
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=ROOT, help="folder to write (default: resources/srcode)")
    parser.add_argument("--fixture", default=FIXTURE,
                        help="clock fixture to write (default: tests/data/clock/clock_config.c)")
    args = parser.parse_args()
    problems = [p for folder, form in sorted(FOLDERS.items()) for p in frames.check_row(folder, form)]
    if problems:
        sys.stderr.write("\n".join(problems) + "\n")
        return 1
    files = generate()
    # A fresh tree, so that a template dropped from the sources does not linger.
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    for rel, text in files.items():
        path = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        newline = "\r\n" if os.path.basename(rel) in CRLF_FILES else "\n"
        with open(path, "w", encoding="latin-1", newline=newline) as f:
            f.write(text)
    with open(args.fixture, "w", encoding="latin-1", newline="\n") as f:
        f.write(clock.fixture())
    # The one-core OTG form's USB application files (no family ships them yet), beside the clock fixture.
    usb_dir = os.path.join(os.path.dirname(args.fixture), "usb_fs1")
    os.makedirs(usb_dir, exist_ok=True)
    for name, text in middleware.otg_fs1_fixture().items():
        with open(os.path.join(usb_dir, name), "w", encoding="latin-1", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
