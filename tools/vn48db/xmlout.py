"""Small helpers that turn the per-series tables into chip database XML."""

import os
import xml.etree.ElementTree as ET


def el(tag, attrs=None, children=None, text=None):
    """One element; attributes with a value of None are left out."""
    node = ET.Element(tag)
    for key, value in (attrs or {}).items():
        if value is not None:
            node.set(key, str(value))
    for child in children or []:
        node.append(child)
    if text is not None:
        node.text = text
    return node


def group(term, entries, tag="Group"):
    return el(tag, {"term": term}, entries)


def write(path, root):
    """Writes the tree as indented UTF-8 XML; only touches the file when its text changes."""
    ET.indent(root, space="  ")
    write_text(path, '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


# ---- peripheral description vocabulary -------------------------------------------------

def possible(value, en=None, ch=None, semaphore=None, condition=None, action=None):
    return el("PossibleValue", {"Value": value, "Comment": en if en is not None else value,
                                "CommentCH": ch, "Semaphore": semaphore,
                                "Condition": condition, "Action": action})


def param(name, en, ch, group_en, group_ch, type_, default, values=None, unit=None, vmin=None,
          vmax=None, visible=None, reload=None, condition=None, diag=None, diag_ch=None,
          note=None, note_ch=None, description=None, enable=None):
    """A RefParameter; values is a list of (value, en, ch[, semaphore])."""
    children = []
    if description:
        children.append(el("Description", text=description))
    if condition:
        children.append(el("Condition", {"Expression": condition, "Diagnostic": diag,
                                         "DiagnosticCH": diag_ch}))
    if note:
        children.append(el("Annotation", {"Note": note, "NoteCH": note_ch}))
    for v in values or []:
        children.append(possible(v[0], v[1], v[2], v[3] if len(v) > 3 else None))
    return el("RefParameter", {"Name": name, "Comment": en, "CommentCH": ch, "Group": group_en,
                               "GroupCH": group_ch, "Type": type_, "DefaultValue": default,
                               "Unit": unit, "Min": vmin, "Max": vmax, "Visible": visible,
                               "Reload": reload, "Enable": enable}, children)


def signal(name, iomode=None):
    return el("Signal", {"Name": name, "IOMode": iomode})


def submode(name, en, ch, signals=(), semaphores=(), remove=None, condition=None, diag=None, diag_ch=None):
    children = []
    if condition:
        children.append(el("Condition", {"Expression": condition, "Diagnostic": diag, "DiagnosticCH": diag_ch}))
    for s in semaphores:
        children.append(el("Semaphore", text=s))
    if signals:
        children.append(el("SignalLogicalOp", {"Name": "AND"}, [signal(*s) for s in signals]))
    return el("SubMode", {"Name": name, "UserName": en, "UserNameCH": ch,
                          "RemoveCondition": remove}, children)


def mode(name, en, ch, submodes, note=None, note_ch=None, semaphores=()):
    children = [el("Semaphore", text=s) for s in semaphores]
    if note:
        children.append(el("Annotation", {"Note": note, "NoteCH": note_ch}))
    children.append(el("ModeLogicOperator", {"Name": "XOR"}, submodes))
    return el("Mode", {"Name": name, "UserName": en, "UserNameCH": ch}, children)


def refmode(name, base, params, group_en=None, group_ch=None, abstract=False):
    """params: parameter names, or (name, [fixed values]) to force the value in this mode."""
    children = []
    for p in params:
        if isinstance(p, tuple):
            children.append(el("Parameter", {"Name": p[0]},
                               [el("PossibleValue", text=v) for v in p[1]]))
        else:
            children.append(el("Parameter", {"Name": p}))
    return el("RefMode", {"Name": name, "BaseMode": base, "Group": group_en, "GroupCH": group_ch,
                          "Abstract": "true" if abstract else None}, children)


def ref_signal(name, iomode, virtual=False):
    return el("RefSignal", {"Name": name, "IOMode": iomode, "Virtual": "true" if virtual else None})


def description(modes, ref_signals, ref_modes, parameters, extra=()):
    children = list(ref_signals)
    if modes:
        children.append(el("ModeLogicOperator", {"Name": "OR"}, modes))
    children += list(ref_modes) + list(parameters) + list(extra)
    return el("IP", {"DBVersion": "V1"}, children)
