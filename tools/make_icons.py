#!/usr/bin/env python3
"""Draws the game's application icon from its own pixel art (the soldier of tools/make_sprites) and
writes it in the usual hicolor sizes, plus the copy the game's window shows.

Python 3 standard library only; the output is the same on every run.

    python3 tools/make_icons.py [ROOT]

Writes ROOT/packaging/icons/hicolor/SIZExSIZE/apps/evac.png and ROOT/data/icon.png (ROOT: the repository
beside this tool).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "make_sprites"))

from make_sprites import Picture, soldier, write_png  # noqa: E402

BASE = 32  # the icon is drawn once at 32 x 32 pixels, then scaled
SIZES = (16, 24, 32, 48, 64, 128, 256)
BACK = (46, 58, 36)        # dark olive, the soldier's own colour family
RIM = (150, 16, 20)        # blood red, the zombies' mark on every level
SKY = (232, 140, 60)       # the burning city behind him


def base_icon():
    p = Picture(BASE, BASE)
    c = (BASE - 1) / 2
    # A round badge: a red rim, the evening sky, then the soldier from the helmet to the belt.
    p.circle(c + 0.5, c + 0.5, 15.5, RIM)
    p.circle(c + 0.5, c + 0.5, 13.5, BACK)
    for y in range(4, 14):
        for x in range(BASE):
            if (x + 0.5 - c - 0.5) ** 2 + (y + 0.5 - c - 0.5) ** 2 <= 13.5 ** 2:
                p.put(x, y, SKY + (255 - (y - 4) * 18,))
    man = soldier("rifle", "idle", 0)
    body = Picture(man.w, 27)
    for y in range(body.h):
        for x in range(body.w):
            body.px[y * body.w + x] = list(man.px[y * man.w + x])
    # Inside the badge only, so that his gun does not poke out of the circle.
    for y in range(body.h):
        for x in range(body.w):
            px = body.px[y * body.w + x]
            ox, oy = 4 + x, 4 + y
            if px[3] and (ox + 0.5 - c - 0.5) ** 2 + (oy + 0.5 - c - 0.5) ** 2 <= 13.5 ** 2:
                p.put(ox, oy, px)
    return p


def scaled(pic, size):
    """Nearest pixel when growing (the pixel art stays crisp), the mean of each block when shrinking."""
    out = Picture(size, size)
    if size >= pic.w:
        for y in range(size):
            for x in range(size):
                out.px[y * size + x] = list(pic.px[(y * pic.h // size) * pic.w + x * pic.w // size])
        return out
    for y in range(size):
        for x in range(size):
            x0, x1 = x * pic.w // size, (x + 1) * pic.w // size
            y0, y1 = y * pic.h // size, (y + 1) * pic.h // size
            block = [pic.px[j * pic.w + i] for j in range(y0, y1) for i in range(x0, x1)]
            alpha = sum(b[3] for b in block)
            if alpha == 0:
                continue
            colour = [sum(b[k] * b[3] for b in block) // alpha for k in range(3)]
            out.px[y * size + x] = colour + [alpha // len(block)]
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..")
    os.makedirs(os.path.join(root, "data"), exist_ok=True)
    icon = base_icon()
    for size in SIZES:
        folder = os.path.join(root, "packaging", "icons", "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, "evac.png"), scaled(icon, size))
    write_png(os.path.join(root, "data", "icon.png"), scaled(icon, 64))


if __name__ == "__main__":
    main()
