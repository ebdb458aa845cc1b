#!/usr/bin/env python3
"""Writes src/HotCode.ld: the functions of the program that a start, a New (100 and 48 pins) and
an open run, placed together at the head of its code.

The kernel maps a program's code in blocks of 16 pages around each page first run, so code run
once amid code never run costs a whole block of memory. The program's library is compiled with
a section per function; this lists the sections of the functions the scenarios run, as callgrind
sees them in the benchmark's child (the same code as the program's), and the linker puts them
first. A function missing from the list only lies where it would otherwise; a name no section
has is passed over.

    tools/hot_code.py [BUILD_DIR]    (default: build; needs valgrind)
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_callgrind(bench, args, out, env):
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", "--callgrind-out-file=" + out,
                    bench, "--child"] + args, env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def functions_run(path, program):
    """The functions of `program` that have a cost in a callgrind file, in the order first seen. Valgrind
    names no object for code outside an output section named .text, as the listed code is once
    placed: functions of no object count too (a name of another library's matches no section)."""
    names = {}
    objects, functions = {}, {}
    current = None
    compressed = re.compile(r"\((\d+)\)(?: (.*))?$")
    with open(path, errors="replace") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if not sep or key not in ("ob", "cob", "fn", "cfn"):
                continue
            m = compressed.match(value)
            table = objects if key in ("ob", "cob") else functions
            if m:
                if m.group(2) is not None:
                    table[m.group(1)] = m.group(2)
                value = table[m.group(1)]
            if key == "ob":
                current = value
            elif key == "fn" and current and os.path.basename(current) in (program, "???"):
                names.setdefault(value.split("'")[0], None)
    return list(names)


def section_names(function):
    """The section names a function's code may have: a constructor or destructor callgrind names by
    its complete-object symbol lies in the section of its base-object one."""
    out = [function]
    alias = re.sub(r"([CD])1([EI])", r"\g<1>2\2", function)
    if alias != function:
        out.append(alias)
    return out


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    bench = os.path.join(build, "bench", "bench_windows")
    env = dict(os.environ)
    if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
    with tempfile.TemporaryDirectory() as folder:
        os.symlink(os.path.join(build, "bin", "VN48DB"), os.path.join(folder, "VN48DB"))
        design = os.path.join(folder, "design100.VFBP")
        subprocess.run([bench, "--child", "makedesign", folder, "VN48C536EVGT7", design], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        runs = [["new", folder, "VN48C536EVGT7"], ["new", folder, "VN48C536ECBT7"], ["open", folder, design]]
        functions = {}
        for i, args in enumerate(runs):
            out = os.path.join(folder, "callgrind.%d" % i)
            run_callgrind(bench, args, out, env)
            for name in functions_run(out, "bench_windows"):
                functions.setdefault(name, None)
    sections = []
    seen = set()
    for function in functions:
        if not re.match(r"^[A-Za-z_][A-Za-z0-9_.$]*$", function):
            continue
        for name in section_names(function):
            if name not in seen:
                seen.add(name)
                sections.append(name)
    with open(os.path.join(ROOT, "src", "HotCode.ld"), "w") as f:
        f.write("/* Written by tools/hot_code.py: the functions a start, a New and an open run, first in the\n"
                "   program's code. */\nSECTIONS\n{\n  .text.forge_hot :\n  {\n")
        for name in sections:
            f.write("    *(.text.%s)\n" % name)
        f.write("  }\n}\nINSERT BEFORE .text;\n")
    print("%d functions" % len(sections))


if __name__ == "__main__":
    main()
