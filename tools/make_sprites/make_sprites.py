#!/usr/bin/env python3
"""Draws the game's pixel art and writes data/sprites/*.png and data/sprites/index.json.

Python 3 standard library only. Every picture is drawn here from rectangles, lines and circles, so the
output is the same on every run (no randomness without a fixed seed).

    python3 tools/make_sprites/make_sprites.py [DATA_DIR]

Characters are drawn at 32 pixels per world unit with their pivot at the feet; sheets hold one frame
per cell in a row, named SHEET_ANIMATION_N in the index.
"""
import importlib
import json
import math
import os
import random
import struct
import sys
import zlib

PPU = 32  # pixels per world unit of characters, props and tiles


# --- pictures -------------------------------------------------------------------------------------

class Picture:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def put(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            if len(c) == 3 or c[3] == 255:
                self.px[y * self.w + x] = [c[0], c[1], c[2], 255]
            else:
                a = c[3] / 255.0
                d = self.px[y * self.w + x]
                out_a = a + d[3] / 255.0 * (1 - a)
                if out_a <= 0:
                    return
                for i in range(3):
                    d[i] = int((c[i] * a + d[i] * (d[3] / 255.0) * (1 - a)) / out_a)
                d[3] = int(out_a * 255)

    def rect(self, x, y, w, h, c):
        for j in range(int(y), int(y + h)):
            for i in range(int(x), int(x + w)):
                self.put(i, j, c)

    def frame(self, x, y, w, h, c, t=1):
        self.rect(x, y, w, t, c)
        self.rect(x, y + h - t, w, t, c)
        self.rect(x, y, t, h, c)
        self.rect(x + w - t, y, t, h, c)

    def circle(self, cx, cy, r, c):
        for j in range(int(cy - r - 1), int(cy + r + 2)):
            for i in range(int(cx - r - 1), int(cx + r + 2)):
                if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                    self.put(i, j, c)

    def line(self, x0, y0, x1, y1, c, t=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for k in range(n + 1):
            f = k / n
            self.rect(round(x0 + (x1 - x0) * f - (t - 1) / 2), round(y0 + (y1 - y0) * f - (t - 1) / 2), t, t, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for k in range(len(pts)):
                (x0, y0), (x1, y1) = pts[k], pts[(k + 1) % len(pts)]
                if (y0 <= y + 0.5 < y1) or (y1 <= y + 0.5 < y0):
                    xs.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                self.rect(round(a), y, round(b) - round(a), 1, c)

    def outline(self, c=(24, 20, 18)):
        """A one-pixel dark edge around every opaque shape, so sprites read on any background."""
        edge = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y * self.w + x][3] != 0:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    i, j = x + dx, y + dy
                    if 0 <= i < self.w and 0 <= j < self.h and self.px[j * self.w + i][3] > 128:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.put(x, y, c)
        return self

    def mirrored(self):
        p = Picture(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                p.px[y * self.w + x] = list(self.px[y * self.w + (self.w - 1 - x)])
        return p

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y * other.w + x]
                if c[3]:
                    self.put(ox + x, oy + y, c)


def write_png(path, pic):
    raw = bytearray()
    for y in range(pic.h):
        raw.append(0)
        for x in range(pic.w):
            raw.extend(bytes(max(0, min(255, v)) for v in pic.px[y * pic.w + x]))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", pic.w, pic.h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- colours --------------------------------------------------------------------------------------

SKIN = (226, 176, 130)
OLIVE = (86, 110, 58)
OLIVE_DARK = (60, 78, 40)
BOOT = (48, 40, 34)
HELMET = (70, 92, 48)
METAL = (70, 72, 78)
METAL_LIGHT = (130, 134, 142)
WOOD = (128, 84, 44)
ZSKIN = (128, 168, 104)
ZSKIN_DARK = (92, 128, 76)
ZCLOTH = (92, 72, 110)
ZPANTS = (66, 70, 92)
BLOOD = (150, 16, 20)


# --- the soldier (24 x 40 cells, feet at the bottom centre, facing right) -------------------------

SW, SH = 24, 40


def gun(p, kind, x, y):
    """The weapon held at hand height (x, y = the grip), pointing right."""
    if kind == "pistol":
        p.rect(x, y - 1, 6, 2, METAL)
        p.rect(x, y + 1, 2, 2, METAL)
    elif kind == "shotgun":
        p.rect(x - 3, y - 1, 4, 3, WOOD)
        p.rect(x + 1, y - 1, 10, 2, METAL)
        p.rect(x + 3, y + 1, 4, 1, WOOD)
    else:
        p.rect(x - 3, y - 1, 4, 3, METAL)
        p.rect(x + 1, y - 1, 9, 2, METAL_LIGHT)
        p.rect(x + 3, y + 1, 2, 3, METAL)
        p.rect(x + 10, y - 1, 2, 1, METAL)


def soldier(kind, pose, phase):
    p = Picture(SW, SH)
    cx = 11
    if pose == "crawl":
        # Lying flat, elbows forward: the body is a low horizontal shape.
        shift = [0, 1, 0, -1][phase % 4]
        p.rect(2, 32, 16, 5, OLIVE)  # torso and legs
        p.rect(2, 34, 6, 3, OLIVE_DARK)
        p.rect(0 + shift, 35, 3, 3, BOOT)
        p.circle(19, 33, 3, SKIN)
        p.rect(16, 29, 7, 3, HELMET)
        p.rect(14 - shift, 37, 4, 2, OLIVE_DARK)  # elbow
        gun(p, kind, 18, 37)
        return p.outline()
    lift = 0
    legs = (0, 0)
    arm_drop = 0
    if pose == "idle":
        lift = phase % 2
    elif pose == "run":
        swing = [-4, -2, 1, 4, 2, -1][phase % 6]
        legs = (swing, -swing)
        lift = [0, 1, 1, 0, 1, 1][phase % 6]
    elif pose == "jump":
        legs = (3, -3) if phase == 0 else (2, 2)
        lift = 2
    elif pose == "fire":
        arm_drop = -phase  # recoil kicks the arms up
    top = 4 - lift
    # legs
    for i, dx in enumerate(legs):
        lx = cx - 3 + i * 4
        p.line(lx + 1, top + 24, lx + 1 + dx, top + 33 if pose != "jump" else top + 31, OLIVE_DARK, 3)
        foot_x = lx + dx
        foot_y = (top + 33 if pose != "jump" else top + 31)
        p.rect(foot_x, foot_y, 4, 3, BOOT)
    # body
    p.rect(cx - 4, top + 12, 9, 13, OLIVE)
    p.rect(cx - 4, top + 22, 9, 2, BOOT)  # belt
    p.rect(cx - 5, top + 13, 2, 6, OLIVE_DARK)  # pack strap
    # head
    p.circle(cx + 0.5, top + 8, 4, SKIN)
    p.rect(cx + 2, top + 7, 1, 1, (30, 30, 30))  # eye
    p.rect(cx - 4, top + 2, 9, 4, HELMET)
    p.rect(cx - 5, top + 5, 11, 1, HELMET)
    # arms forward to the gun
    hand_y = top + 17 + arm_drop
    p.line(cx - 1, top + 14, cx + 5, hand_y, OLIVE_DARK, 3)
    p.rect(cx + 5, hand_y - 1, 3, 3, SKIN)
    gun(p, kind, cx + 7, hand_y)
    return p.outline()


def soldier_down(kind, phase):
    """Shot down: he buckles, falls back and lies still, the weapon beside him (4 frames)."""
    p = Picture(SW, SH)
    if phase == 0:  # knees give, head thrown back
        p.line(10, 30, 12, 36, OLIVE_DARK, 3)
        p.line(14, 30, 16, 36, OLIVE_DARK, 3)
        p.rect(11, 36, 4, 3, BOOT)
        p.rect(15, 36, 4, 3, BOOT)
        p.rect(8, 18, 9, 12, OLIVE)
        p.rect(8, 27, 9, 2, BOOT)
        p.circle(10, 14, 4, SKIN)
        p.rect(5, 8, 9, 4, HELMET)
        p.line(15, 20, 20, 15, OLIVE_DARK, 3)
        gun(p, kind, 19, 14)
    elif phase == 1:  # falling backwards
        p.line(12, 34, 17, 38, OLIVE_DARK, 3)
        p.rect(16, 36, 4, 3, BOOT)
        p.poly([(4, 24), (13, 30), (10, 35), (2, 29)], OLIVE)
        p.circle(4, 23, 4, SKIN)
        p.rect(0, 18, 6, 4, HELMET)
        p.line(10, 28, 16, 24, OLIVE_DARK, 3)
        gun(p, kind, 16, 30)
    else:  # on his back; the last frame adds the pool of blood
        if phase == 3:
            p.rect(3, 38, 17, 2, BLOOD)
            p.rect(6, 37, 9, 1, BLOOD)
        p.rect(7, 33, 10, 5, OLIVE)
        p.rect(15, 34, 5, 3, OLIVE_DARK)
        p.rect(19, 33, 3, 5, BOOT)
        p.rect(13, 33, 2, 5, BOOT)  # belt
        p.circle(5, 35, 3, SKIN)
        p.rect(1, 33, 3, 5, HELMET)
        p.rect(8, 31, 5, 2, OLIVE_DARK)  # an arm flung up
        gun(p, kind, 15 if phase == 2 else 16, 30)
    return p.outline()


def soldier_hurt(kind, phase):
    """Hit: the standing pose jolted back, arms up (2 frames)."""
    p = soldier(kind, "idle", 0)
    q = Picture(SW, SH)
    q.paste(p, -1 - (1 - phase), 0)
    return q


# --- zombies (40 x 40 cells, facing right; wide enough for the fallen body) ----------------------

ZW = 40

def zombie(tint, pose, phase):
    skin = tuple(min(255, int(c * tint[0])) for c in ZSKIN)
    skin_dark = tuple(min(255, int(c * tint[0])) for c in ZSKIN_DARK)
    cloth = tint[1]
    p = Picture(ZW, SH)
    cx = ZW // 2 - 1
    if pose == "dead":
        # Falls backwards over four frames, then lies still.
        angle = [20, 50, 80, 90][phase]
        cx = ZW - 8  # the feet stay put near the right edge while the body falls to the left
        body = Picture(ZW, SH)
        body.rect(cx - 4, 16, 9, 12, cloth)
        body.rect(cx - 3, 28, 3, 9, ZPANTS)
        body.rect(cx + 1, 28, 3, 9, ZPANTS)
        body.circle(cx, 11, 4, skin)
        rad = math.radians(angle)
        # Each output pixel looks up where it came from (rotation about the feet, backwards), so the
        # fallen body has no holes.
        for y in range(SH):
            for x in range(ZW):
                dx, dy = x - cx, y - 38
                sx = round(cx + dx * math.cos(rad) - dy * math.sin(rad))
                sy = round(38 + dx * math.sin(rad) + dy * math.cos(rad))
                if 0 <= sx < ZW and 0 <= sy < SH and body.px[sy * ZW + sx][3]:
                    p.put(x, y, body.px[sy * ZW + sx])
        if phase == 3:
            p.rect(4, 37, 22, 2, BLOOD)
        return p.outline()
    if pose == "climb":
        # Facing the wall (to the right), arms up, legs stepping.
        step = [0, 2, 0, -2][phase % 4]
        p.rect(cx - 4, 12, 8, 13, cloth)
        p.line(cx - 2, 25, cx - 2, 34 + step, ZPANTS, 3)
        p.line(cx + 2, 25, cx + 3, 34 - step, ZPANTS, 3)
        p.circle(cx, 8, 4, skin)
        p.line(cx + 2, 14, cx + 7, 3 - step, skin_dark, 2)
        p.line(cx - 2, 14, cx + 5, 5 + step, skin, 2)
        return p.outline()
    lean = 2 if pose == "attack" else 1
    swing = [-3, -1, 2, 3, 1, -2][phase % 6] if pose == "walk" else 0
    top = 4 + (phase % 2 if pose == "walk" else 0)
    p.line(cx - 2, top + 22, cx - 2 + swing, top + 33, ZPANTS, 3)
    p.line(cx + 2, top + 22, cx + 2 - swing, top + 33, ZPANTS, 3)
    p.rect(cx - 3 + swing, top + 33, 4, 2, skin_dark)
    p.rect(cx + 1 - swing, top + 33, 4, 2, skin_dark)
    p.poly([(cx - 4, top + 11), (cx + 4 + lean, top + 10), (cx + 4, top + 23), (cx - 4, top + 23)], cloth)
    p.rect(cx - 2, top + 18, 3, 2, BLOOD)  # a stain
    p.circle(cx + lean, top + 7, 4, skin)
    p.rect(cx + lean + 1, top + 6, 2, 1, (200, 30, 30))  # eye
    p.rect(cx + lean + 1, top + 9, 3, 1, (60, 20, 20))  # mouth
    if pose == "attack":
        reach = [2, 6, 9, 4][phase % 4]
        p.line(cx + 1, top + 13, cx + 4 + reach, top + 12 - reach // 3, skin, 2)
        p.line(cx - 1, top + 14, cx + 3 + reach, top + 15, skin_dark, 2)
    else:
        p.line(cx + 1, top + 13, cx + 9, top + 14, skin, 2)
        p.line(cx - 1, top + 14, cx + 8, top + 16, skin_dark, 2)
    return p.outline()


def zombie_more(tint, pose, phase):
    """The zombie's other poses: throw (4), scream (2), hit (2), crawl (4), run (6), dead_b (4)."""
    skin = tuple(min(255, int(c * tint[0])) for c in ZSKIN)
    skin_dark = tuple(min(255, int(c * tint[0])) for c in ZSKIN_DARK)
    cloth = tint[1]
    p = Picture(ZW, SH)
    cx = ZW // 2 - 1
    eye, mouth = (200, 30, 30), (60, 20, 20)
    if pose == "crawl":
        # Dragging itself on its belly, one arm reaching ahead.
        reach = [0, 3, 5, 2][phase % 4]
        p.rect(cx - 12, 32, 18, 5, cloth)
        p.rect(cx - 16, 33, 6, 3, ZPANTS)
        p.circle(cx + 8, 32, 4, skin)
        p.rect(cx + 9, 31, 2, 1, eye)
        p.line(cx + 4, 36, cx + 10 + reach, 37, skin, 2)
        p.line(cx + 2, 35, cx + 6 + reach // 2, 38, skin_dark, 2)
        return p.outline()
    if pose == "dead_b":
        # Pitches forward onto its face.
        drop = [4, 12, 22, 26][phase]
        fwd = [2, 6, 12, 14][phase]
        p.line(cx - 2, 26 + drop // 4, cx - 2, 37, ZPANTS, 3)
        p.line(cx + 2, 26 + drop // 4, cx + 2, 37, ZPANTS, 3)
        if phase < 2:
            p.poly([(cx - 4, 12 + drop), (cx + 4 + fwd, 10 + drop), (cx + 4 + fwd // 2, 26), (cx - 4, 26)], cloth)
            p.circle(cx + fwd + 2, 8 + drop, 4, skin)
        else:
            p.rect(cx - 2, 31, 16, 6, cloth)
            p.circle(cx + 16, 34, 4, skin)
            p.line(cx + 12, 37, cx + 20, 38, skin_dark, 2)
        if phase == 3:
            p.rect(cx + 8, 38, 16, 2, BLOOD)
        return p.outline()
    top = 4
    lean = {"throw": [-1, -2, 1, 3][phase % 4], "scream": -2, "hit": -3 + phase, "run": 3}[pose]
    swing = [-5, -2, 3, 5, 2, -3][phase % 6] if pose == "run" else 0
    if pose == "run":
        top += [0, 1, 1, 0, 1, 1][phase % 6]
    p.line(cx - 2, top + 22, cx - 2 + swing, top + 33, ZPANTS, 3)
    p.line(cx + 2, top + 22, cx + 2 - swing, top + 33, ZPANTS, 3)
    p.rect(cx - 3 + swing, top + 33, 4, 2, skin_dark)
    p.rect(cx + 1 - swing, top + 33, 4, 2, skin_dark)
    p.poly([(cx - 4, top + 11), (cx + 4 + lean, top + 10), (cx + 4, top + 23), (cx - 4, top + 23)], cloth)
    p.rect(cx - 2, top + 18, 3, 2, BLOOD)
    hx = cx + lean
    p.circle(hx, top + 7, 4, skin)
    p.rect(hx + 1, top + 6, 2, 1, eye)
    if pose == "scream":
        p.rect(hx + 1, top + 8, 3, 3 + phase, mouth)  # jaw wide open
        p.line(cx, top + 13, cx - 4, top + 2 - phase, skin, 2)  # arms thrown up
        p.line(cx + 2, top + 13, cx + 7, top + 1 - phase, skin_dark, 2)
    elif pose == "throw":
        p.rect(hx + 1, top + 9, 3, 1, mouth)
        # The arm winds back over the head, then whips forward.
        hand = [(cx - 6, top + 2), (cx - 7, top - 1), (cx + 5, top + 3), (cx + 11, top + 12)][phase % 4]
        p.line(cx + 1, top + 13, hand[0], hand[1], skin, 2)
        if phase < 2:
            p.circle(hand[0], hand[1] - 1, 2, (110, 104, 96))  # the rock in hand
        p.line(cx - 1, top + 14, cx + 7, top + 17, skin_dark, 2)
    elif pose == "hit":
        p.rect(hx + 1, top + 9, 2, 2, mouth)
        p.line(cx + 1, top + 13, cx + 6, top + 19, skin, 2)  # arms flung down and back
        p.line(cx - 1, top + 14, cx - 5, top + 20, skin_dark, 2)
        p.rect(cx + 2, top + 12, 2, 2, BLOOD)
    else:  # run: arms out in front, reaching
        p.rect(hx + 1, top + 9, 3, 1, mouth)
        p.line(cx + 1, top + 13, cx + 11, top + 11, skin, 2)
        p.line(cx - 1, top + 14, cx + 10, top + 14, skin_dark, 2)
    return p.outline()


# --- props, tiles and effects ---------------------------------------------------------------------

def ground_tile(kind):
    p = Picture(32, 32)
    if kind == "top":
        p.rect(0, 0, 32, 32, (104, 76, 52))
        p.rect(0, 0, 32, 6, (92, 132, 60))
        for x in range(0, 32, 5):
            p.rect(x, 6, 2, 2, (72, 104, 48))
    else:
        p.rect(0, 0, 32, 32, (96, 70, 48))
    rnd = random.Random(7 if kind == "top" else 11)
    for _ in range(18):
        x, y = rnd.randrange(32), rnd.randrange(8 if kind == "top" else 0, 32)
        p.rect(x, y, 2, 1, (80, 58, 40))
    return p


def wall():
    p = Picture(32, 32, (112, 112, 118, 255))
    for row in range(4):
        y = row * 8
        p.rect(0, y, 32, 1, (84, 84, 90))
        off = 0 if row % 2 == 0 else 8
        for x in range(off, 32, 16):
            p.rect(x, y, 1, 8, (84, 84, 90))
    return p


def platform():
    p = Picture(64, 12)
    p.rect(0, 0, 64, 12, (92, 92, 100))
    p.rect(0, 0, 64, 3, (150, 150, 160))
    for x in range(0, 64, 8):
        p.line(x, 3, x + 8, 11, (70, 70, 78))
    return p.outline()


def crate():
    p = Picture(32, 32)
    p.rect(1, 1, 30, 30, (164, 116, 60))
    p.frame(1, 1, 30, 30, (110, 74, 36), 3)
    p.line(3, 3, 28, 28, (110, 74, 36), 3)
    return p.outline()


def barrel():
    p = Picture(24, 32)
    p.rect(2, 1, 20, 30, (176, 40, 32))
    p.rect(2, 7, 20, 2, (120, 24, 20))
    p.rect(2, 23, 20, 2, (120, 24, 20))
    p.rect(9, 12, 6, 8, (240, 200, 40))
    p.rect(11, 14, 2, 4, (30, 30, 30))
    return p.outline()


def helicopter(phase):
    p = Picture(128, 56)
    body = (80, 96, 70)
    p.poly([(22, 22), (86, 20), (104, 30), (100, 44), (30, 44)], body)
    p.rect(0, 24, 30, 6, body)  # tail boom
    p.rect(0, 14, 6, 14, body)  # tail fin
    p.poly([(80, 24), (98, 28), (96, 36), (80, 36)], (150, 200, 230))  # window
    p.rect(40, 26, 18, 12, (60, 74, 54))  # door
    p.rect(30, 48, 64, 3, METAL)  # skids
    p.rect(40, 44, 3, 5, METAL)
    p.rect(82, 44, 3, 5, METAL)
    p.rect(60, 12, 6, 8, METAL)
    blade = 56 if phase == 0 else 36
    p.rect(63 - blade, 10, blade * 2, 2, (40, 40, 44))
    p.line(0, 14 + (phase * 4), 6, 24 - phase * 4, (40, 40, 44))
    return p.outline()


def bullet():
    p = Picture(8, 4)
    p.rect(0, 1, 6, 2, (250, 210, 90))
    p.rect(6, 1, 2, 2, (255, 250, 200))
    return p


def blood(phase):
    p = Picture(24, 24)
    rnd = random.Random(100 + phase)
    r = 3 + phase * 2
    p.circle(12, 12, max(2, 5 - phase), BLOOD + (220,))
    for _ in range(6 + phase * 2):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(1, r + 2)
        p.circle(12 + math.cos(a) * d, 12 + math.sin(a) * d, rnd.uniform(1, 2.2), BLOOD + (200,))
    return p


def explosion(phase):
    p = Picture(64, 64)
    r = [8, 16, 24, 28, 26, 20][phase]
    fade = [255, 255, 230, 190, 130, 70][phase]
    p.circle(32, 32, r, (120, 60, 30, fade))
    p.circle(32, 32, r * 0.8, (240, 120, 30, fade))
    p.circle(32, 32, r * 0.5, (255, 220, 80, fade))
    if phase >= 3:
        p.circle(32, 30, r * 0.45, (90, 90, 90, fade))
    return p


def muzzle_flame(phase):
    p = Picture(16, 12)
    n = 12 if phase == 0 else 9
    p.poly([(0, 4), (n, 0), (n - 3, 6), (n, 11), (0, 8)], (255, 170, 40))
    p.poly([(0, 5), (n - 4, 3), (n - 6, 6), (n - 4, 9), (0, 7)], (255, 240, 160))
    return p


def shell():
    p = Picture(4, 6)
    p.rect(0, 0, 4, 6, (200, 160, 60))
    p.rect(0, 0, 4, 1, (140, 110, 40))
    return p


def virus_sample():
    p = Picture(16, 24)
    p.rect(3, 0, 10, 4, METAL_LIGHT)
    p.rect(2, 4, 12, 18, (190, 230, 240, 200))
    p.rect(4, 10, 8, 11, (80, 230, 80))
    p.circle(8, 14, 2, (40, 160, 40))
    p.rect(2, 22, 12, 2, METAL_LIGHT)
    return p.outline()


def health_pack():
    p = Picture(24, 20)
    p.rect(1, 3, 22, 16, (236, 236, 236))
    p.rect(8, 0, 8, 4, (120, 120, 120))
    p.rect(10, 6, 4, 10, (210, 30, 30))
    p.rect(7, 9, 10, 4, (210, 30, 30))
    return p.outline()


def ammo_box():
    p = Picture(24, 20)
    p.rect(1, 4, 22, 15, OLIVE)
    p.rect(1, 4, 22, 3, OLIVE_DARK)
    p.rect(4, 10, 16, 5, (220, 190, 60))
    return p.outline()


def parachute():
    p = Picture(40, 32)
    for i in range(4):
        c = (230, 230, 230) if i % 2 == 0 else (210, 80, 60)
        p.poly([(i * 10, 10), ((i + 1) * 10, 10), ((i + 1) * 10 - 1, 4 if i in (1, 2) else 7), (i * 10 + 1, 4 if i in (1, 2) else 7)], c)
    p.circle(20, 10, 0, c)
    for x in (1, 13, 27, 39):
        p.line(x, 10, 20, 31, (60, 60, 60))
    return p


# --- interface ------------------------------------------------------------------------------------

def bar_frame():
    p = Picture(200, 24)
    p.rect(0, 0, 200, 24, (20, 20, 20, 200))
    p.frame(0, 0, 200, 24, (230, 230, 230), 2)
    return p


def bar_fill():
    p = Picture(192, 16)
    for y in range(16):
        k = 1.0 - abs(y - 5) / 16
        p.rect(0, y, 192, 1, (int(200 * k + 30), int(40 * k), int(40 * k)))
    return p


def ammo_picture(kind):
    p = Picture(48, 24)
    if kind == "pistol":
        p.rect(8, 6, 26, 6, METAL)
        p.rect(10, 12, 7, 9, METAL)
    elif kind == "shotgun":
        p.rect(2, 8, 14, 7, WOOD)
        p.rect(16, 8, 30, 4, METAL)
        p.rect(22, 12, 10, 3, WOOD)
    else:
        p.rect(2, 8, 12, 6, METAL)
        p.rect(14, 8, 28, 4, METAL_LIGHT)
        p.rect(20, 12, 5, 10, METAL)
        p.rect(42, 8, 4, 2, METAL)
    return p.outline((240, 240, 240))


def button(icon):
    p = Picture(96, 96)
    p.circle(48, 48, 46, (255, 255, 255, 70))
    p.circle(48, 48, 42, (30, 30, 30, 110))
    w = (250, 250, 250)
    if icon == "left":
        p.poly([(26, 48), (60, 24), (60, 72)], w)
    elif icon == "right":
        p.poly([(70, 48), (36, 24), (36, 72)], w)
    elif icon == "jump":
        p.poly([(48, 22), (72, 52), (24, 52)], w)
        p.rect(40, 52, 16, 20, w)
    elif icon == "fire":
        p.circle(48, 48, 18, w)
        p.circle(48, 48, 12, (30, 30, 30, 160))
        p.rect(46, 20, 4, 56, w)
        p.rect(20, 46, 56, 4, w)
    elif icon == "crawl":
        p.poly([(48, 72), (72, 44), (24, 44)], w)
        p.rect(40, 24, 16, 20, w)
    elif icon == "weapon":
        p.rect(20, 40, 48, 10, w)
        p.rect(26, 50, 10, 16, w)
        p.poly([(68, 30), (80, 45), (68, 60)], w)
    elif icon == "pause":
        p.rect(32, 26, 11, 44, w)
        p.rect(53, 26, 11, 44, w)
    return p


def panel():
    p = Picture(64, 64)
    p.rect(0, 0, 64, 64, (24, 28, 36, 220))
    p.frame(0, 0, 64, 64, (200, 200, 210), 3)
    return p


def arrow():
    p = Picture(32, 20)
    # The tip on the left: the pointer turns its negative x axis towards the target.
    p.poly([(0, 10), (14, 0), (14, 6), (31, 6), (31, 14), (14, 14), (14, 20)], (250, 220, 60))
    return p.outline()


def speech_bubble():
    p = Picture(64, 40)
    p.rect(2, 2, 60, 28, (250, 250, 250))
    p.poly([(14, 30), (26, 30), (12, 39)], (250, 250, 250))
    return p.outline()


# --- output ---------------------------------------------------------------------------------------

def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data")
    out = os.path.join(data, "sprites")
    os.makedirs(out, exist_ok=True)
    index = {"version": 1, "pixelsPerUnit": PPU,
             "comment": "Written by tools/make_sprites/make_sprites.py; edit the generator, not this file.",
             "sprites": {}}

    def single(name, pic, pivot=(0.5, 0.5), ppu=None, tags=None):
        write_png(os.path.join(out, name + ".png"), pic)
        entry = {"pivot": list(pivot)}
        if ppu:
            entry["pixelsPerUnit"] = ppu
        if tags:
            entry["tags"] = tags
        index["sprites"][name] = entry

    def sheet(name, frames, pivot, ppu=None):
        """frames: list of (frame name, picture), all the same size, laid out in one row."""
        w, h = frames[0][1].w, frames[0][1].h
        pic = Picture(w * len(frames), h)
        for i, (_, f) in enumerate(frames):
            pic.paste(f, i * w, 0)
        write_png(os.path.join(out, name + ".png"), pic)
        for i, (frame_name, _) in enumerate(frames):
            index["sprites"][frame_name] = {"file": name + ".png", "rect": [i * w, 0, w, h], "pivot": list(pivot)}
            if ppu:
                index["sprites"][frame_name]["pixelsPerUnit"] = ppu

    feet = (0.5, 0.0)
    for kind in ("pistol", "shotgun", "rifle"):
        frames = []
        for pose, count in (("idle", 2), ("run", 6), ("jump", 2), ("crawl", 4), ("fire", 2)):
            for i in range(count):
                frames.append((f"soldier_{kind}_{pose}_{i}", soldier(kind, pose, i)))
        frames += [(f"soldier_{kind}_hurt_{i}", soldier_hurt(kind, i)) for i in range(2)]
        frames += [(f"soldier_{kind}_dead_{i}", soldier_down(kind, i)) for i in range(4)]
        sheet("soldier_" + kind, frames, feet)

    for variant, tint in (("zombie", (1.0, ZCLOTH)), ("zombie_b", (0.85, (120, 60, 50)))):
        frames = []
        for pose, count in (("walk", 6), ("attack", 4), ("climb", 4), ("dead", 4)):
            for i in range(count):
                frames.append((f"{variant}_{pose}_{i}", zombie(tint, pose, i)))
        for pose, count in (("throw", 4), ("scream", 2), ("hit", 2), ("crawl", 4), ("run", 6), ("dead_b", 4)):
            for i in range(count):
                frames.append((f"{variant}_{pose}_{i}", zombie_more(tint, pose, i)))
        sheet(variant, frames, feet)

    sheet("helicopter", [(f"helicopter_{i}", helicopter(i)) for i in range(2)], (0.5, 0.5))
    sheet("blood", [(f"blood_{i}", blood(i)) for i in range(4)], (0.5, 0.5))
    sheet("explosion", [(f"explosion_{i}", explosion(i)) for i in range(6)], (0.5, 0.5))
    sheet("muzzle_flame", [(f"muzzle_flame_{i}", muzzle_flame(i)) for i in range(2)], (0.0, 0.5))

    single("ground_top", ground_tile("top"))
    single("ground_fill", ground_tile("fill"))
    single("wall", wall())
    single("platform", platform())
    single("crate", crate())
    single("barrel", barrel(), (0.5, 0.0))
    single("bullet", bullet())
    single("shell", shell())
    single("virus_sample", virus_sample())
    single("health_pack", health_pack())
    single("ammo_box", ammo_box())
    single("parachute", parachute(), (0.5, 0.0))

    # Backgrounds are drawn in sets/backgrounds.py, at the same density as everything else.

    # Interface pieces are laid out in screen pixels; their pixelsPerUnit only matters in the world.
    single("health_bar_frame", bar_frame(), tags=["ui"])
    single("health_bar_fill", bar_fill(), tags=["ui"])
    for kind in ("pistol", "shotgun", "rifle"):
        single("ammo_" + kind, ammo_picture(kind), tags=["ui"])
    for icon in ("left", "right", "jump", "fire", "crawl", "weapon", "pause"):
        single("button_" + icon, button(icon), tags=["ui"])
    single("panel", panel(), tags=["ui"])
    single("arrow", arrow(), tags=["ui"])
    single("speech_bubble", speech_bubble())

    # Further sets of pictures live one topic to a file in sets/ (each with draw(single, sheet)), so that
    # the art of a subsystem is drawn next to nothing else's.
    sets_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sets")
    if os.path.isdir(sets_dir):
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        for file in sorted(os.listdir(sets_dir)):
            if file.endswith(".py") and not file.startswith("_"):
                module = importlib.import_module("sets." + file[:-3])
                module.draw(single, sheet)

    with open(os.path.join(out, "index.json"), "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")
    print(f"{len(index['sprites'])} sprites written to {out}")


if __name__ == "__main__":
    main()
