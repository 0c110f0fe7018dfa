"""The heads-up display in the menus' pixel size: health bar, weapon pictures, counter icons and the
on-screen controls (normal and held down).

Drawn at a quarter of the size they take on the 1280 x 720 canvas (the HUD's rectangles are 4 times these
pictures), so every HUD pixel is the same square of screen pixels as a menu pixel. This module runs after
sets/menus.py and replaces the first, full-size drafts of the same names.
"""
from make_sprites import METAL, METAL_LIGHT, Picture
from sets.menus import HAZARD, INK, KHAKI_LIGHT, panel

WHITE = (244, 240, 226)
RING = (255, 255, 255, 90)
FACE = (24, 26, 30, 130)
FACE_HELD = (10, 10, 10, 190)
RED = (200, 36, 30)
RED_LIGHT = (236, 92, 70)
RED_DARK = (128, 18, 18)
WOOD = (142, 94, 48)
WOOD_DARK = (100, 64, 30)
BONE = (230, 226, 210)
BONE_DARK = (168, 160, 140)
GLASS = (200, 236, 246)
GREEN = (80, 220, 80)
GREEN_DARK = (40, 150, 40)

B = 30  # a control: 120 x 120 on the canvas


def icon(p, kind, c, dy=0):
    """The white symbol of a control, on a 30 x 30 button."""
    if kind == "left":
        p.poly([(7, 15 + dy), (19, 7 + dy), (19, 23 + dy)], c)
    elif kind == "right":
        p.poly([(23, 15 + dy), (11, 7 + dy), (11, 23 + dy)], c)
    elif kind == "jump":
        p.poly([(15, 6 + dy), (23, 15 + dy), (7, 15 + dy)], c)
        p.rect(12, 15 + dy, 6, 8, c)
    elif kind == "crawl":
        p.poly([(15, 24 + dy), (23, 15 + dy), (7, 15 + dy)], c)
        p.rect(12, 7 + dy, 6, 8, c)
    elif kind == "fire":
        p.frame(9, 9 + dy, 12, 12, c, 2)
        p.rect(14, 5 + dy, 2, 20, c)
        p.rect(5, 14 + dy, 20, 2, c)
        p.rect(14, 14 + dy, 2, 2, RED)
    elif kind == "weapon":
        p.rect(6, 12 + dy, 13, 3, c)  # barrel and slide
        p.rect(8, 15 + dy, 3, 5, c)  # grip
        p.poly([(19, 9 + dy), (25, 13.5 + dy), (19, 18 + dy)], c)  # next
    elif kind == "pause":
        p.rect(10, 8 + dy, 4, 14, c)
        p.rect(17, 8 + dy, 4, 14, c)


def control(kind, held):
    p = Picture(B, B)
    p.circle(15, 15, 14.5, (HAZARD + (230,)) if held else RING)
    p.circle(15, 15, 12.5, FACE_HELD if held else FACE)
    if not held:
        icon(p, kind, (0, 0, 0, 110), 1)  # a drop shadow under the symbol
    icon(p, kind, (255, 236, 150) if held else WHITE, 1 if held else 0)
    return p


def health_frame():
    """65 x 9: a dark slot with a light rim and a red cross at the left end."""
    p = Picture(65, 9)
    p.rect(0, 0, 65, 9, INK + (220,))
    p.frame(0, 0, 65, 9, WHITE)
    for x, y in ((0, 0), (64, 0), (0, 8), (64, 8)):
        p.px[y * 65 + x] = [0, 0, 0, 0]
    return p


def health_fill():
    """63 x 7, cut from the right as the health falls: a lit top, a shaded bottom, a notch every 8 points."""
    p = Picture(63, 7)
    p.rect(0, 0, 63, 7, RED)
    p.rect(0, 0, 63, 2, RED_LIGHT)
    p.rect(0, 5, 63, 2, RED_DARK)
    for x in range(7, 63, 8):
        p.rect(x, 2, 1, 3, RED_DARK)
    return p


def weapon_picture(kind):
    """22 x 20, the weapon in hand seen from the side, pointing right, outlined in light so that it reads
    on the dark HUD. The same picture marks an ammunition pick-up in the world (its loot draws it 0.675 x
    0.63 units: 22 x 20 pixels at the common size), so it is drawn at that size, 88 x 80 on the HUD."""
    p = Picture(22, 20)
    if kind == "pistol":
        p.rect(5, 6, 13, 4, METAL_LIGHT)  # slide
        p.rect(5, 9, 13, 1, METAL)
        p.rect(16, 6, 2, 1, METAL)  # front sight
        p.rect(6, 10, 4, 7, METAL)  # grip
        p.rect(6, 16, 4, 1, INK)
        p.rect(10, 10, 3, 3, METAL)  # trigger guard
        p.put(11, 11, (0, 0, 0, 0))
    elif kind == "shotgun":
        p.rect(1, 9, 6, 4, WOOD)  # stock
        p.rect(1, 12, 4, 2, WOOD_DARK)
        p.rect(7, 8, 5, 4, METAL)  # receiver
        p.rect(12, 8, 10, 2, METAL_LIGHT)  # barrel
        p.rect(12, 10, 10, 1, METAL)
        p.rect(13, 11, 6, 2, WOOD)  # pump
        p.rect(9, 12, 2, 2, METAL)
    else:
        p.rect(1, 8, 5, 4, METAL)  # stock
        p.rect(6, 7, 10, 4, METAL_LIGHT)  # body
        p.rect(16, 8, 6, 1, METAL_LIGHT)  # barrel
        p.rect(8, 11, 3, 6, METAL)  # magazine
        p.rect(12, 11, 2, 3, METAL)  # grip
        p.rect(7, 5, 6, 2, METAL)  # sight rail
    return p.outline(WHITE)


def skull():
    """10 x 10, the kill counter's icon."""
    p = Picture(10, 10)
    p.rect(2, 1, 6, 6, BONE)
    p.rect(1, 2, 8, 4, BONE)
    p.rect(3, 7, 4, 2, BONE)
    p.rect(2, 3, 2, 2, INK)
    p.rect(6, 3, 2, 2, INK)
    p.put(2, 3, RED)
    p.put(7, 3, RED)
    p.put(5, 5, INK)
    p.put(4, 8, BONE_DARK)
    p.put(6, 8, BONE_DARK)
    return p.outline(INK)


def vial():
    """10 x 10, the sample counter's icon."""
    p = Picture(10, 10)
    p.rect(3, 0, 4, 2, KHAKI_LIGHT)
    p.rect(3, 2, 4, 7, GLASS)
    p.rect(3, 4, 4, 5, GREEN)
    p.rect(6, 4, 1, 5, GREEN_DARK)
    p.put(4, 3, (255, 255, 255))
    return p.outline(INK)


def draw(single, sheet):
    ui = ["ui"]
    for kind in ("left", "right", "jump", "fire", "crawl", "weapon", "pause"):
        single("button_" + kind, control(kind, False), tags=ui)
        single("button_" + kind + "_pressed", control(kind, True), tags=ui)
    single("health_bar_frame", health_frame(), tags=ui)
    single("health_bar_fill", health_fill(), tags=ui)
    for kind in ("pistol", "shotgun", "rifle"):
        single("ammo_" + kind, weapon_picture(kind), tags=ui)
    single("icon_kills", skull(), tags=ui)
    single("icon_samples", vial(), tags=ui)
    single("menu_panel_pause", panel(180, 120), tags=ui)  # the pause menu's board, 720 x 480
