"""Explosives, destructible scenery, body parts, debris and the screen effects' pictures.

Props are drawn at PPU pixels per world unit with the pivot at their centre unless noted; sheets are one
row of frames. Random scatter uses fixed seeds, so every run draws the same pixels.
"""
import math
import random

from make_sprites import (BLOOD, METAL, METAL_LIGHT, WOOD, ZCLOTH, ZPANTS, ZSKIN, ZSKIN_DARK, Picture)

RED = (176, 40, 32)
RED_DARK = (118, 24, 20)
RED_LIGHT = (214, 78, 60)
YELLOW = (240, 200, 40)
BLACK = (30, 30, 30)
STONE = (128, 120, 108)
STONE_DARK = (92, 86, 78)
STONE_LIGHT = (164, 156, 142)
CONCRETE = (150, 146, 136)
CONCRETE_DARK = (104, 100, 94)
RUST = (128, 70, 40)
GLASS = (150, 196, 220)
GLASS_LIGHT = (210, 236, 246)
FRAME = (86, 64, 44)


def hazard_band(p, x, y, w, h):
    for i in range(w):
        for j in range(h):
            p.put(x + i, y + j, YELLOW if ((i + j) // 3) % 2 == 0 else BLACK)


# --- explosives -----------------------------------------------------------------------------------

def explosive_barrel(state):
    """0 whole, 1 dented and leaking, 2 the white flash of a hit."""
    p = Picture(24, 32)
    body, dark, light = (RED, RED_DARK, RED_LIGHT) if state != 2 else ((250, 230, 220), (220, 190, 180), (255, 255, 255))
    p.rect(3, 1, 18, 30, body)
    p.rect(2, 3, 20, 26, body)
    p.rect(17, 2, 3, 28, dark)  # shaded side
    p.rect(5, 2, 2, 28, light)  # highlight
    for y in (6, 24):
        p.rect(2, y, 20, 2, dark)
    p.rect(3, 0, 18, 2, dark)  # rim
    p.rect(14, 0, 4, 1, METAL_LIGHT)  # cap
    if state != 2:
        # A flame sign on a yellow label.
        p.rect(7, 11, 10, 10, YELLOW)
        p.frame(7, 11, 10, 10, BLACK)
        p.poly([(12, 12), (15, 18), (12, 20), (9, 18)], BLACK)
        p.poly([(12, 15), (13.5, 18), (12, 19), (10.5, 18)], YELLOW)
    if state == 1:
        p.poly([(2, 9), (7, 12), (4, 16), (2, 15)], dark)  # dent
        p.line(6, 12, 9, 10, BLACK)
        p.line(16, 21, 19, 26, BLACK)
        for k, (x, y) in enumerate(((18, 27), (18, 29), (19, 31))):
            p.put(x, y, (90, 200, 60))  # leak
    return p.outline()


def grenade():
    p = Picture(12, 14)
    p.circle(6, 8.5, 5, (74, 96, 52))
    for y in (6, 9):
        p.rect(2, y, 8, 1, (52, 70, 38))
    p.rect(5, 4, 1, 9, (52, 70, 38))
    p.rect(4, 1, 4, 3, METAL)
    p.rect(8, 1, 3, 1, METAL_LIGHT)  # lever
    p.circle(9.5, 2, 1.3, METAL_LIGHT)  # pin ring
    p.put(3, 6, (120, 146, 90))
    return p.outline()


def mine(lit):
    p = Picture(24, 10)
    p.poly([(1, 9), (4, 4), (20, 4), (23, 9)], (84, 88, 70))
    p.rect(1, 8, 22, 2, (60, 62, 50))
    p.rect(6, 3, 12, 2, METAL)
    p.rect(10, 1, 4, 2, METAL_LIGHT)
    p.rect(11, 0, 2, 1, (255, 60, 40) if lit else (110, 30, 24))
    for x in (5, 9, 15, 19):
        p.put(x, 6, (44, 46, 38))
    return p.outline()


def crate_bomb():
    p = Picture(32, 32)
    p.rect(1, 1, 30, 30, (150, 104, 54))
    for y in (1, 11, 21):
        p.rect(1, y, 30, 1, (104, 70, 34))
    p.frame(1, 1, 30, 30, (96, 62, 30), 2)
    # Dynamite sticks strapped to the front, with a fuse.
    for x in (8, 13, 18):
        p.rect(x, 9, 4, 16, (196, 48, 36))
        p.rect(x + 1, 9, 1, 16, (230, 96, 80))
    p.rect(6, 14, 18, 2, BLACK)
    p.line(15, 9, 22, 4, (60, 50, 40))
    p.put(23, 3, (255, 200, 60))
    hazard_band(p, 3, 26, 26, 3)
    return p.outline()


def blast(phase):
    """A big explosion in eight frames: a flash, a fire ball, then rolling smoke with embers."""
    p = Picture(96, 96)
    rnd = random.Random(900 + phase)
    r = [10, 22, 32, 38, 40, 40, 38, 34][phase]
    fade = [255, 255, 255, 240, 210, 170, 120, 70][phase]
    if phase == 0:
        p.circle(48, 48, r + 4, (255, 255, 220, 200))
        p.circle(48, 48, r, (255, 255, 255))
        return p
    # Smoke lobes grow outwards and darken.
    smoke = (70, 64, 60, fade) if phase >= 3 else (120, 70, 40, fade)
    for k in range(9):
        a = k * 2 * math.pi / 9 + phase * 0.3
        d = r * 0.55
        p.circle(48 + math.cos(a) * d, 48 + math.sin(a) * d - phase, r * 0.5, smoke)
    fire = max(0, 5 - phase)
    if fire:
        p.circle(48, 48, r * 0.8, (220, 90, 24, fade))
        p.circle(48, 48, r * 0.6, (250, 160, 40, fade))
        p.circle(48, 48, r * 0.35, (255, 236, 140, fade))
    else:
        p.circle(48, 46, r * 0.45, (100, 92, 86, fade))
    for _ in range(10 + phase * 2):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(r * 0.6, r * 1.15)
        c = (255, 200, 60, fade) if rnd.random() < 0.6 else (255, 120, 30, fade)
        p.rect(48 + math.cos(a) * d, 48 + math.sin(a) * d, 2, 2, c)
    return p


# --- the collapsing trap --------------------------------------------------------------------------

def trap_block():
    p = Picture(64, 16)
    p.rect(0, 0, 64, 16, STONE)
    p.rect(0, 0, 64, 3, STONE_LIGHT)
    p.rect(0, 13, 64, 3, STONE_DARK)
    for x in (15, 33, 49):
        p.rect(x, 3, 1, 10, STONE_DARK)
    p.line(20, 5, 26, 11, STONE_DARK)
    p.line(40, 4, 44, 9, STONE_DARK)
    return p.outline()


def trap_grate():
    p = Picture(64, 12)
    p.rect(0, 0, 64, 3, RUST)
    p.rect(0, 9, 64, 3, RUST)
    for x in range(2, 64, 6):
        p.rect(x, 0, 2, 12, (100, 56, 32))
    p.rect(0, 0, 64, 1, (170, 100, 60))
    return p.outline()


def rubble_piece(seed, colour, dark, size=12):
    p = Picture(size, size)
    rnd = random.Random(seed)
    pts = []
    for k in range(6):
        a = k * 2 * math.pi / 6 + rnd.uniform(-0.3, 0.3)
        d = rnd.uniform(size * 0.3, size * 0.48)
        pts.append((size / 2 + math.cos(a) * d, size / 2 + math.sin(a) * d))
    p.poly(pts, colour)
    p.line(pts[0][0], pts[0][1], size / 2, size / 2, dark)
    p.put(size / 2 - 1, size / 2 - 2, tuple(min(255, c + 30) for c in colour))
    return p.outline()


# --- windows ---------------------------------------------------------------------------------------

def window(broken):
    p = Picture(32, 40)
    p.rect(0, 0, 32, 40, FRAME)
    p.rect(3, 3, 26, 34, (40, 52, 64) if broken else GLASS)
    p.rect(15, 3, 2, 34, FRAME)
    p.rect(3, 19, 26, 2, FRAME)
    if not broken:
        for x0 in (5, 19):
            p.line(x0, 15, x0 + 6, 6, GLASS_LIGHT)
            p.line(x0 + 2, 34, x0 + 8, 25, GLASS_LIGHT)
    else:
        # Jagged shards left in each pane.
        for (x, y, w, h) in ((3, 3, 12, 16), (17, 3, 12, 16), (3, 21, 12, 16), (17, 21, 12, 16)):
            p.poly([(x, y), (x + w, y), (x + w * 0.6, y + h * 0.3), (x + w * 0.3, y + h * 0.5)], GLASS)
            p.poly([(x, y + h), (x + w * 0.4, y + h * 0.7), (x + w, y + h)], GLASS)
            p.line(x + 1, y + 1, x + w * 0.5, y + h * 0.35, GLASS_LIGHT)
    p.rect(0, 38, 32, 2, (70, 50, 34))  # sill
    return p.outline()


# --- the barricade -------------------------------------------------------------------------------

def barricade(phase):
    """A stack piece of sandbags and planks; phases 1 and 2 are ever more broken."""
    p = Picture(40, 24)
    bag, bag_dark = (170, 150, 100), (124, 108, 70)
    for row, y in enumerate((12, 2)):
        for k in range(3):
            x = 1 + k * 13 - (6 if row else 0)
            if phase >= 2 and (row, k) in ((1, 0), (1, 2), (0, 1)):
                continue
            p.rect(x, y, 12, 10, bag)
            p.rect(x, y + 7, 12, 3, bag_dark)
            p.rect(x + 5, y, 2, 10, bag_dark)
    p.rect(0, 10, 40, 3, WOOD)  # plank
    if phase >= 1:
        p.line(4, 3, 12, 20, (60, 50, 36))
        p.line(28, 2, 34, 14, (60, 50, 36))
        p.rect(30, 10, 10, 3, (0, 0, 0, 0))  # the plank broke
        p.line(30, 10, 33, 13, (80, 56, 30))
    if phase >= 2:
        p.line(18, 12, 24, 23, (60, 50, 36))
        for x, y in ((6, 20), (22, 6), (34, 18)):
            p.put(x, y, (90, 80, 60))
    return p.outline()


def barricade_rubble():
    p = Picture(32, 32)
    p.poly([(0, 31), (6, 20), (14, 16), (22, 18), (30, 24), (31, 31)], (140, 124, 84))
    for x, y in ((4, 24), (12, 20), (20, 22), (8, 28), (24, 27)):
        p.rect(x, y, 6, 4, (170, 150, 100))
        p.rect(x, y + 3, 6, 1, (124, 108, 70))
    p.line(2, 26, 16, 18, WOOD, 2)
    return p.outline()


# --- zombie body parts ----------------------------------------------------------------------------

def zombie_part(kind):
    if kind == "head":
        p = Picture(12, 12)
        p.circle(6, 6, 5, ZSKIN)
        p.rect(3, 4, 2, 2, (230, 220, 60))
        p.rect(7, 4, 2, 2, (230, 220, 60))
        p.rect(4, 8, 5, 1, (60, 30, 30))
        p.rect(3, 10, 6, 2, BLOOD)
    elif kind == "arm":
        p = Picture(6, 14)
        p.rect(1, 0, 4, 7, ZCLOTH)
        p.rect(1, 7, 4, 5, ZSKIN)
        p.rect(1, 12, 4, 2, ZSKIN_DARK)
        p.rect(1, 0, 4, 2, BLOOD)
    elif kind == "leg":
        p = Picture(6, 16)
        p.rect(1, 0, 4, 12, ZPANTS)
        p.rect(0, 12, 6, 4, (48, 40, 34))
        p.rect(1, 0, 4, 2, BLOOD)
    else:
        p = Picture(12, 14)
        p.rect(1, 1, 10, 12, ZCLOTH)
        p.rect(4, 1, 4, 2, ZSKIN)
        p.rect(1, 11, 10, 3, BLOOD)
        p.put(3, 5, (70, 54, 86))
        p.put(8, 7, (70, 54, 86))
    return p.outline()


def zombie_remains():
    p = Picture(32, 8)
    p.poly([(1, 7), (6, 3), (16, 2), (27, 3), (31, 7)], BLOOD + (230,))
    p.circle(8, 5, 2, (110, 10, 14))
    p.rect(18, 4, 5, 2, ZCLOTH)
    return p


# --- fire pile ------------------------------------------------------------------------------------

def fire_pile(phase):
    p = Picture(32, 32)
    rnd = random.Random(40 + phase)
    h = [14, 17, 15, 18][phase]
    for k, x in enumerate((6, 12, 18, 24)):
        top = 31 - h - rnd.randint(0, 4)
        p.poly([(x - 4, 28), (x, top), (x + 4, 28)], (230, 90, 20))
        p.poly([(x - 2, 28), (x, top + 5), (x + 2, 28)], (255, 200, 60))
    p.line(2, 30, 29, 26, (92, 58, 30), 3)
    p.line(3, 26, 28, 30, (110, 70, 36), 3)
    for _ in range(3):
        p.put(rnd.randint(6, 26), rnd.randint(6, 14), (255, 220, 120))
    return p


def ember():
    p = Picture(8, 8)
    p.rect(1, 3, 6, 3, (92, 58, 30))
    p.rect(2, 2, 3, 2, (255, 140, 30))
    return p.outline()


# --- debris ---------------------------------------------------------------------------------------

def debris(kind):
    p = Picture(12, 12)
    if kind == 0:  # a sheet of newspaper
        p.poly([(1, 3), (10, 1), (11, 9), (2, 11)], (222, 218, 200))
        for y in (4, 6, 8):
            p.line(3, y, 9, y - 1, (150, 146, 140))
    elif kind == 1:  # a crushed can
        p.rect(3, 2, 6, 8, (190, 40, 40))
        p.rect(3, 5, 6, 2, METAL_LIGHT)
        p.line(3, 4, 8, 7, (120, 20, 20))
    elif kind == 2:  # a torn plastic bag
        p.poly([(2, 2), (9, 1), (11, 6), (8, 11), (3, 9)], (200, 206, 210, 220))
        p.line(4, 3, 8, 9, (160, 166, 170))
    else:  # a dry leaf
        p.poly([(1, 10), (4, 3), (10, 1), (9, 7)], (150, 110, 40))
        p.line(1, 10, 9, 2, (100, 70, 26))
    return p.outline()


# --- screen effects -------------------------------------------------------------------------------

def screen_flash(phase):
    """A red vignette over the view, strongest at the edges; phase 0 is the strongest, 4 clear."""
    w, h = 64, 36
    p = Picture(w, h)
    strength = [110, 72, 40, 18, 0][phase]
    if strength == 0:
        return p
    for y in range(h):
        for x in range(w):
            dx = (x + 0.5 - w / 2) / (w / 2)
            dy = (y + 0.5 - h / 2) / (h / 2)
            d = min(1.0, math.sqrt(dx * dx + dy * dy) / 1.2)
            # Coarse steps keep it pixel art rather than a smooth gradient.
            a = int(strength * (round(d * d * 6) / 6))
            if a > 0:
                p.put(x, y, (200, 20, 24, a))
    return p


def streak():
    p = Picture(3, 40)
    for y in range(40):
        a = int(200 * y / 39)
        p.put(1, y, (220, 230, 255, a))
        if y > 28:
            p.put(0, y, (220, 230, 255, a // 3))
            p.put(2, y, (220, 230, 255, a // 3))
    return p


def draw(single, sheet):
    centre = (0.5, 0.5)
    feet = (0.5, 0.0)
    sheet("explosive_barrel", [(f"explosive_barrel_{i}", explosive_barrel(i)) for i in range(3)], centre)
    single("grenade", grenade())
    sheet("mine", [(f"mine_{i}", mine(i == 1)) for i in range(2)], feet)
    single("crate_bomb", crate_bomb())
    sheet("blast", [(f"blast_{i}", blast(i)) for i in range(8)], centre)
    single("trap_block", trap_block())
    single("trap_grate", trap_grate())
    sheet("trap_piece", [(f"trap_piece_{i}", rubble_piece(70 + i, STONE, STONE_DARK, 10)) for i in range(3)],
          centre)
    single("window_whole", window(False))
    single("window_broken", window(True))
    sheet("barricade", [(f"barricade_{i}", barricade(i)) for i in range(3)], centre)
    # Shown at 1 x 1 units in the bottom piece's place, its foot on the ground.
    single("barricade_rubble", barricade_rubble(), (0.5, 0.375))
    sheet("block_piece", [(f"block_piece_{i}", rubble_piece(10 + i, (170, 150, 100), (124, 108, 70)))
                          for i in range(3)], centre)
    for kind in ("head", "arm", "leg", "torso"):
        single("zombie_" + kind, zombie_part(kind))
    single("zombie_remains", zombie_remains(), feet)
    sheet("fire_pile", [(f"fire_pile_{i}", fire_pile(i)) for i in range(4)], feet)
    single("ember", ember())
    sheet("debris", [(f"debris_{i}", debris(i)) for i in range(4)], centre)
    sheet("screen_flash", [(f"screen_flash_{i}", screen_flash(i)) for i in range(5)], centre)
    single("streak", streak())
