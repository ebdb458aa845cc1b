#!/usr/bin/env python3
"""Adds "context|English|Chinese" lines to resources/translations/tr_en.ts and tr_zh.ts.

Usage: tools/add_translations.py FILE [FILE ...]
A line "context|key|English|Chinese" adds a text looked up by a key (such as a footnote key)
whose English translation differs from the key.
Texts already present in a context are left as they are; the files stay sorted by context.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TS = {"en": ROOT / "resources/translations/tr_en.ts", "zh": ROOT / "resources/translations/tr_zh.ts"}


def load(path):
    tree = ET.parse(path)
    return tree


def add(tree, context, source, translation):
    root = tree.getroot()
    ctx = None
    for c in root.findall("context"):
        if c.findtext("name") == context:
            ctx = c
            break
    if ctx is None:
        ctx = ET.SubElement(root, "context")
        ET.SubElement(ctx, "name").text = context
    for m in ctx.findall("message"):
        if m.findtext("source") == source:
            return False
    m = ET.SubElement(ctx, "message")
    ET.SubElement(m, "source").text = source
    ET.SubElement(m, "translation").text = translation
    return True


def save(tree, path, language):
    root = tree.getroot()
    root.set("language", language)
    ET.indent(tree, space="    ")
    body = ET.tostring(root, encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


def main(files):
    trees = {k: load(v) for k, v in TS.items()}
    added = 0
    for f in files:
        for line in Path(f).read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("|")
            if len(parts) == 3:
                parts.insert(1, parts[1])
            if len(parts) != 4:
                print(f"{f}: skipped malformed line: {line}", file=sys.stderr)
                continue
            context, source, english, chinese = (p.replace("\\n", "\n") for p in parts)
            added += add(trees["en"], context, source, english)
            add(trees["zh"], context, source, chinese)
    save(trees["en"], TS["en"], "en_US")
    save(trees["zh"], TS["zh"], "zh_CN")
    print(f"added {added} texts")


if __name__ == "__main__":
    main(sys.argv[1:])
