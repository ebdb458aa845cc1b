#!/usr/bin/env python3
"""Draws the program's simple artwork (status lamps, tool icons, the loading background) as PNG
files under resources/image. Our own drawings: plain shapes, no fonts, no outside files.

Usage: tools/gen_images.py  (writes only the files that are missing)
"""
import math
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "resources/image"


def png(path, w, h, pixel):
    raw = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    path.write_bytes(data)


def lamp(rgb):
    def pixel(x, y):
        d = math.hypot(x - 15.5, y - 15.5)
        if d > 14:
            return (0, 0, 0, 0)
        shade = 1.0 - 0.35 * (d / 14)
        hi = max(0.0, 1.0 - math.hypot(x - 11, y - 10) / 6) * 0.5
        return tuple(min(255, int(c * shade + 255 * hi)) for c in rgb) + (255,)
    return pixel


def badge(rgb, mark):
    """A rounded square with a white mark drawn by a predicate."""
    def pixel(x, y):
        inside = 2 <= x < 30 and 2 <= y < 30
        corner = min(x - 2, 29 - x) < 4 and min(y - 2, 29 - y) < 4
        if corner:
            cx = 6 if x < 16 else 25
            cy = 6 if y < 16 else 25
            inside = math.hypot(x - cx, y - cy) <= 4
        if not inside:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255) if mark(x, y) else rgb + (255,)
    return pixel


def bar_h(x, y, y0, x0=8, x1=24):
    return x0 <= x < x1 and y0 <= y < y0 + 3


def letter_e(x, y):
    return (10 <= x < 13 and 8 <= y < 24) or bar_h(x, y, 8, 10, 22) or bar_h(x, y, 14, 10, 20) or bar_h(x, y, 21, 10, 22)


def letter_zh(x, y):
    box = (8 <= x < 24 and y in (11, 12, 19, 20)) or (x in (8, 9, 22, 23) and 11 <= y < 21)
    stroke = 15 <= x < 17 and 5 <= y < 27
    return box or stroke


def lens(x, y):
    ring = 5.0 <= math.hypot(x - 13.5, y - 13.5) <= 7.0
    handle = 19 <= x <= 25 and 19 <= y <= 25 and abs(x - y) <= 1
    return ring or handle


def arc(x, y, clockwise):
    d = math.hypot(x - 16, y - 16)
    angle = math.degrees(math.atan2(y - 16, x - 16)) % 360
    ring = 7 <= d <= 9 and not (250 <= angle <= 300)
    tip_x = 22 if clockwise else 10
    head = abs(x - tip_x) + abs(y - 9) <= 3 and y <= 10
    return ring or head


def checkbox(frame, fill, ticked):
    """A 16 x 16 check box: a framed square, filled and ticked when checked."""
    def pixel(x, y):
        if not (1 <= x <= 14 and 1 <= y <= 14):
            return (0, 0, 0, 0)
        if x in (1, 14) or y in (1, 14):
            return frame + (255,)
        if ticked:
            tick = (abs(y - (x + 5)) <= 1 and 3 <= x <= 6) or (abs(y - (16 - x)) <= 1 and 6 <= x <= 12)
            return (255, 255, 255, 255) if tick else fill + (255,)
        return fill + (255,)
    return pixel


def triangle(rgb, size, down):
    """A filled triangle pointing down or right, centred in a size x size square."""
    def pixel(x, y):
        a, b = (x, y) if down else (y, x)
        half = size / 2 - 0.5
        inside = size * 0.3 <= b <= size * 0.7 and abs(a - half) <= (size * 0.7 - b) * 1.0
        return rgb + (255,) if inside else (0, 0, 0, 0)
    return pixel


def info_mark(x, y):
    return (14 <= x < 18 and 7 <= y < 10) or (14 <= x < 18 and 12 <= y < 25)


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width


def v_mark(x, y):
    return near_segment(x, y, 9, 8, 16, 24, 2) or near_segment(x, y, 23, 8, 16, 24, 2)


def logo_band(x, y):
    """Report logo: the V badge and a band in the program's colours."""
    if x < 45:
        return badge((35, 184, 198), v_mark)(x * 32 // 45, y * 32 // 45)
    if 55 <= x < 200 and 16 <= y < 29:
        return (int(35 + 50 * (x - 55) / 145), int(184 - 58 * (x - 55) / 145), int(198 - 7 * (x - 55) / 145), 255)
    return (0, 0, 0, 0)


IMAGES = {
    "greenStone.png": (32, 32, lamp((40, 180, 70))),
    "danger32.png": (32, 32, lamp((220, 40, 40))),
    "background-light.png": (32, 32, lamp((170, 170, 170))),
    # Language marks: an "E" for English, a boxed stroke like the character for "middle" for Chinese;
    # 01 is the idle look, 02 the chosen one.
    "icon_EN01.png": (32, 32, badge((85, 126, 191), letter_e)),
    "icon_EN02.png": (32, 32, badge((35, 184, 198), letter_e)),
    "icon_ZH01.png": (32, 32, badge((85, 126, 191), letter_zh)),
    "icon_ZH02.png": (32, 32, badge((35, 184, 198), letter_zh)),
    "icon_home.png": (32, 32, badge((85, 126, 191),
                                    lambda x, y: (y >= 15 and 10 <= x < 22 and y < 24) or (8 <= y < 15 and abs(x - 15.5) <= (y - 7)))),
    "icon_return.png": (32, 32, badge((85, 126, 191),
                                      lambda x, y: bar_h(x, y, 15, 10, 24) or (abs(y - 16) <= (x - 7) and 7 <= x < 13))),
    # "< >" of code.
    "generate_code.png": (32, 32, badge((35, 184, 198),
                                        lambda x, y: (abs(x - 11) + abs(y - 16) in (5, 6) and x <= 11)
                                        or (abs(x - 21) + abs(y - 16) in (5, 6) and x >= 21))),
    # Pin view tools: a lens with +, - or a dot; a lens alone for search; two rotation arrows.
    "icon_zoomin.png": (32, 32, badge((85, 126, 191), lambda x, y: lens(x, y) or bar_h(x, y, 12, 9, 18) or (12 <= x < 15 and 9 <= y < 18))),
    "icon_zoomout.png": (32, 32, badge((85, 126, 191), lambda x, y: lens(x, y) or bar_h(x, y, 12, 9, 18))),
    "icon_zoomreset.png": (32, 32, badge((85, 126, 191), lambda x, y: lens(x, y) or math.hypot(x - 13.5, y - 13.5) < 2.5)),
    "icon-search.png": (32, 32, badge((85, 126, 191), lens)),
    "rotate1.png": (32, 32, badge((85, 126, 191), lambda x, y: arc(x, y, False))),
    "rotate2.png": (32, 32, badge((85, 126, 191), lambda x, y: arc(x, y, True))),
    # A new version to fetch: an arrow down onto a line.
    "download.png": (32, 32, badge((35, 184, 198),
                                   lambda x, y: (14 <= x < 18 and 7 <= y < 17) or (15 <= y < 22 and abs(x - 15.5) <= 21.5 - y)
                                   or bar_h(x, y, 23, 8, 24))),
    # Check box indicators of the parameter and settings pages.
    "check_un.png": (16, 16, checkbox((0, 176, 240), (255, 255, 255), False)),
    "checked.png": (16, 16, checkbox((0, 176, 240), (0, 176, 240), True)),
    "checkun_disable.png": (16, 16, checkbox((160, 160, 160), (235, 235, 235), False)),
    "checked_disable.png": (16, 16, checkbox((160, 160, 160), (160, 160, 160), True)),
    # Fold marks: of the pop-up groups, and of the tree and parameter groups.
    "btn_down_slider_hover.png": (16, 16, triangle((35, 184, 198), 16, True)),
    "btn_right_slider_hover.png": (16, 16, triangle((35, 184, 198), 16, False)),
    "down-arrow.png": (12, 12, triangle((90, 90, 90), 12, True)),
    "right-arrow.png": (12, 12, triangle((90, 90, 90), 12, False)),
    # Parameter comments shown or hidden.
    "icon_paramInfo_enable.png": (32, 32, badge((35, 184, 198), info_mark)),
    "icon_paramInfo_disable.png": (32, 32, badge((160, 160, 160), info_mark)),
    # Report header logo and footer band.
    "varnex.png": (206, 45, logo_band),
    "pagefooter.png": (1241, 20, lambda x, y: (int(35 + 50 * x / 1241), int(184 - 58 * x / 1241), int(198 - 7 * x / 1241), 255)),
    "add_P.png": (16, 16, lambda x, y: (40, 180, 70, 255) if (6 <= x < 10 and 2 <= y < 14) or (2 <= x < 14 and 6 <= y < 10) else (0, 0, 0, 0)),
    "PPT cover.png": (480, 160, lambda x, y: (int(35 + 50 * x / 480), int(184 - 58 * x / 480), int(198 - 7 * x / 480), 255)),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (w, h, pixel) in IMAGES.items():
        path = OUT / name
        if not path.exists():
            png(path, w, h, pixel)
            print("wrote", path.name)


if __name__ == "__main__":
    main()
