"""Level flow pictures: the evacuation helicopter (rotor spin and the climb away), the supply plane,
airdrop parachutes and crates, the glowing virus sample and the heads-up counter icons.

Drawn at PPU 32 like the other props; y grows downwards in a Picture.
"""
from make_sprites import Picture, METAL, METAL_LIGHT

HULL = (78, 98, 66)
HULL_DARK = (54, 70, 46)
HULL_LIGHT = (112, 136, 92)
GLASS = (150, 204, 232)
GLASS_DARK = (84, 130, 160)
BLADE = (36, 36, 40)
BLUR = (60, 60, 66, 110)
CANVAS = (226, 224, 214)
CANVAS_RED = (196, 72, 52)
CORD = (70, 66, 60)
WOOD = (150, 104, 54)
WOOD_DARK = (104, 70, 34)


def heli_body(p, dx=0, dy=0):
    """The hull of the evacuation helicopter, nose to the right, inside a 176 x 72 picture."""
    pts = [(40, 30), (120, 27), (146, 36), (152, 48), (144, 58), (52, 58), (38, 48)]
    p.poly([(x + dx, y + dy) for x, y in pts], HULL)
    # belly shade and top light
    p.poly([(x + dx, y + dy) for x, y in [(44, 52), (148, 52), (144, 58), (52, 58)]], HULL_DARK)
    p.rect(50 + dx, 29 + dy, 64, 3, HULL_LIGHT)
    # tail boom and fin
    p.poly([(x + dx, y + dy) for x, y in [(6, 34), (44, 33), (44, 42), (8, 40)]], HULL)
    p.rect(8 + dx, 39 + dy, 36, 2, HULL_DARK)
    p.poly([(x + dx, y + dy) for x, y in [(2, 18), (10, 18), (16, 36), (4, 38)]], HULL)
    p.rect(3 + dx, 20 + dy, 3, 14, HULL_LIGHT)
    # cockpit glass
    p.poly([(x + dx, y + dy) for x, y in [(118, 30), (138, 36), (146, 46), (120, 46)]], GLASS)
    p.poly([(x + dx, y + dy) for x, y in [(122, 40), (145, 44), (146, 46), (120, 46)]], GLASS_DARK)
    p.line(126 + dx, 31 + dy, 126 + dx, 46 + dy, HULL_DARK)
    # open side door with a dark cabin behind it
    p.rect(74 + dx, 34 + dy, 26, 18, (30, 34, 30))
    p.rect(74 + dx, 34 + dy, 26, 2, HULL_DARK)
    p.rect(98 + dx, 34 + dy, 2, 18, HULL_LIGHT)
    # star and stripe
    p.rect(56 + dx, 40 + dy, 12, 6, (236, 236, 226))
    p.rect(60 + dx, 38 + dy, 4, 10, (236, 236, 226))
    p.rect(104 + dx, 48 + dy, 12, 2, (230, 200, 60))
    # skids
    p.rect(54 + dx, 66 + dy, 92, 3, METAL)
    p.rect(50 + dx, 64 + dy, 6, 3, METAL)
    p.rect(144 + dx, 63 + dy, 6, 3, METAL)
    for x in (66, 128):
        p.line(x + dx, 58 + dy, x - 4 + dx, 66 + dy, METAL_LIGHT, 2)
    # rotor mast and engine cowl
    p.rect(82 + dx, 22 + dy, 30, 7, HULL_DARK)
    p.rect(94 + dx, 14 + dy, 6, 9, METAL)


def heli_rotor(p, phase, dx=0, dy=0):
    """Main rotor seen edge-on: one blade pair sweeping; a soft disc shows its blur."""
    cx, y = 97 + dx, 12 + dy
    p.rect(cx - 76, y, 152, 2, BLUR)
    half = [74, 46, 10, 46][phase]
    p.rect(cx - half, y, half * 2, 2, BLADE)
    p.rect(cx - 3, y - 2, 6, 4, METAL_LIGHT)
    # tail rotor: a small cross that turns
    tx, ty = 8 + dx, 22 + dy
    if phase % 2 == 0:
        p.line(tx - 7, ty, tx + 7, ty, BLADE, 2)
        p.line(tx, ty - 2, tx, ty + 2, BLADE)
    else:
        p.line(tx - 5, ty - 5, tx + 5, ty + 5, BLADE, 2)
        p.line(tx - 5, ty + 5, tx + 5, ty - 5, BLADE, 2)
    p.circle(tx, ty, 1.5, METAL_LIGHT)


def helicopter(phase, climbing):
    p = Picture(176, 80)
    # Climbing away the nose dips and the hull sits a few pixels higher in the frame.
    dy = -4 if climbing else 0
    heli_body(p, 0, dy + 4)
    heli_rotor(p, phase, 0, dy + 4)
    if climbing:
        # tilt: shave the tail end down and push the nose lower by redrawing the cockpit shade
        p.poly([(118, 48), (148, 50), (150, 54), (120, 54)], HULL_DARK)
    return p.outline()


def plane(phase):
    """The supply plane passing high over the level, flying left."""
    p = Picture(160, 48)
    body = (150, 156, 150)
    dark = (104, 110, 106)
    p.poly([(14, 20), (120, 16), (150, 10), (156, 14), (150, 28), (120, 30), (20, 32), (8, 26)], body)
    p.rect(20, 28, 100, 3, dark)
    p.poly([(52, 22), (96, 20), (110, 40), (96, 42)], dark)  # wing seen from below
    p.poly([(130, 14), (146, 2), (154, 2), (150, 14)], body)  # tail fin
    p.poly([(128, 22), (152, 22), (156, 26), (130, 26)], dark)  # tail plane
    for x in range(30, 110, 10):
        p.rect(x, 20, 4, 3, (60, 80, 100))  # windows
    p.poly([(8, 20), (20, 18), (20, 26), (8, 26)], (70, 110, 150))  # cockpit
    # engines and propellers on the wing
    for ex in (62, 84):
        p.rect(ex - 8, 24, 12, 6, dark)
        if phase == 0:
            p.rect(ex - 10, 16, 2, 22, (40, 40, 44))
        else:
            p.rect(ex - 10, 24, 2, 6, (40, 40, 44))
            p.rect(ex - 11, 18, 4, 18, (40, 40, 44, 90))
    return p.outline()


def canopy(p, cx, top):
    """An open parachute canopy with its cords meeting at (cx, top + 30)."""
    for i in range(6):
        x0 = cx - 24 + i * 8
        c = CANVAS if i % 2 == 0 else CANVAS_RED
        lift = [6, 2, 0, 0, 2, 6][i]
        p.poly([(x0, top + 12), (x0 + 8, top + 12), (x0 + 8, top + lift + (1 if i < 3 else 0)),
                (x0, top + lift + (0 if i < 3 else 1))], c)
    p.rect(cx - 24, top + 11, 48, 2, (170, 160, 150))
    for x in (cx - 24, cx - 12, cx + 12, cx + 24):
        p.line(x, top + 12, cx, top + 34, CORD)


def drop_chute():
    p = Picture(56, 40)
    canopy(p, 28, 2)
    return p.outline()


def supply_crate(kind):
    p = Picture(28, 24)
    p.rect(1, 1, 26, 22, WOOD)
    p.frame(1, 1, 26, 22, WOOD_DARK, 2)
    p.rect(1, 11, 26, 2, WOOD_DARK)
    p.rect(2, 2, 24, 1, (190, 140, 80))
    if kind == "health":
        p.rect(8, 5, 12, 14, (240, 240, 236))
        p.rect(12, 6, 4, 12, (210, 30, 30))
        p.rect(9, 10, 10, 4, (210, 30, 30))
    else:
        p.rect(6, 6, 16, 12, (92, 110, 60))
        for x in (8, 12, 16):
            p.rect(x, 8, 3, 8, (226, 190, 70))
            p.rect(x, 8, 3, 2, (180, 120, 50))
    p.rect(12, 0, 4, 2, CORD)
    return p.outline()


def sample(phase):
    """A virus sample vial with a pulsing green glow."""
    p = Picture(28, 36)
    glow = [70, 130][phase]
    p.circle(14, 19, 13, (90, 255, 90, glow // 3))
    p.circle(14, 19, 9, (120, 255, 120, glow // 2))
    p.rect(8, 4, 12, 5, METAL_LIGHT)
    p.rect(8, 8, 12, 2, METAL)
    p.rect(9, 10, 10, 18, (200, 236, 246))
    p.rect(10, 15, 8, 12, (70, 220, 70) if phase == 0 else (110, 250, 100))
    p.circle(13, 20, 1.5, (30, 140, 30))
    p.circle(15, 24, 1, (30, 140, 30))
    p.rect(8, 28, 12, 3, METAL_LIGHT)
    p.rect(11, 11, 2, 14, (250, 250, 250, 160))
    return p.outline()


def skull_icon():
    p = Picture(32, 32)
    bone = (230, 226, 210)
    p.circle(16, 13, 10, bone)
    p.rect(10, 20, 12, 7, bone)
    p.circle(12, 13, 3, (30, 26, 24))
    p.circle(20, 13, 3, (30, 26, 24))
    p.poly([(16, 16), (14, 20), (18, 20)], (30, 26, 24))
    for x in (12, 15, 18):
        p.rect(x, 24, 2, 3, (30, 26, 24))
    p.circle(12, 13, 1, (200, 40, 40))
    p.circle(20, 13, 1, (200, 40, 40))
    return p.outline()


def vial_icon():
    p = Picture(32, 32)
    p.rect(11, 2, 10, 4, METAL_LIGHT)
    p.rect(10, 6, 12, 22, (200, 236, 246))
    p.rect(12, 13, 8, 13, (70, 220, 70))
    p.rect(10, 27, 12, 3, METAL_LIGHT)
    p.rect(13, 8, 2, 16, (250, 250, 250, 170))
    return p.outline()


def end_panel(kind):
    """A framed board for the end screens: olive for the win, dark red for the failure."""
    p = Picture(96, 64)
    base = (52, 66, 40, 235) if kind == "win" else (70, 30, 28, 235)
    rim = (200, 180, 90) if kind == "win" else (200, 90, 70)
    p.rect(0, 0, 96, 64, base)
    p.frame(0, 0, 96, 64, (20, 18, 16), 2)
    p.frame(2, 2, 92, 60, rim, 2)
    for x, y in ((5, 5), (88, 5), (5, 56), (88, 56)):
        p.rect(x, y, 3, 3, METAL_LIGHT)
    return p


def menu_button(kind):
    p = Picture(64, 24)
    face = {"go": (70, 120, 60), "stop": (150, 60, 50), "plain": (70, 80, 96)}[kind]
    light = tuple(min(255, c + 40) for c in face)
    dark = tuple(max(0, c - 40) for c in face)
    p.rect(0, 0, 64, 24, face)
    p.rect(0, 0, 64, 3, light)
    p.rect(0, 21, 64, 3, dark)
    p.frame(0, 0, 64, 24, (20, 18, 16), 1)
    return p


def weapon_item(kind):
    """A weapon lying on the ground, on a small olive case so that it reads as a pick-up."""
    p = Picture(44, 20)
    p.rect(2, 12, 40, 7, (70, 86, 52))
    p.rect(2, 12, 40, 2, (96, 116, 70))
    p.frame(2, 12, 40, 7, (40, 50, 30), 1)
    wood = (120, 80, 44)
    if kind == "shotgun":
        p.rect(4, 6, 12, 5, wood)  # stock
        p.rect(14, 5, 10, 4, (60, 60, 64))  # receiver
        p.rect(22, 5, 20, 2, (40, 40, 44))  # barrel
        p.rect(24, 8, 10, 2, wood)  # pump
    else:
        p.rect(4, 6, 10, 5, (50, 50, 54))
        p.rect(12, 4, 14, 5, (60, 60, 64))
        p.rect(24, 5, 18, 2, (40, 40, 44))
        p.rect(18, 9, 4, 4, (50, 50, 54))  # magazine
    return p.outline()


def draw(single, sheet):
    frames = [(f"evac_heli_{i}", helicopter(i, False)) for i in range(4)]
    frames += [(f"evac_heli_climb_{i}", helicopter(i, True)) for i in range(4)]
    sheet("evac_heli", frames, (0.5, 0.0))
    sheet("supply_plane", [(f"supply_plane_{i}", plane(i)) for i in range(2)], (0.5, 0.5))
    single("drop_chute", drop_chute(), (0.5, 0.0))
    single("supply_crate_health", supply_crate("health"), (0.5, 0.0))
    single("supply_crate_ammo", supply_crate("ammo"), (0.5, 0.0))
    sheet("sample_vial", [(f"sample_vial_{i}", sample(i)) for i in range(2)], (0.5, 0.0))
    single("icon_kills", skull_icon(), tags=["ui"])
    single("icon_samples", vial_icon(), tags=["ui"])
    single("panel_win", end_panel("win"), tags=["ui"])
    single("panel_lose", end_panel("lose"), tags=["ui"])
    single("weapon_item_shotgun", weapon_item("shotgun"), (0.5, 0.0))
    single("weapon_item_rifle", weapon_item("rifle"), (0.5, 0.0))
    for kind in ("go", "stop", "plain"):
        single("menu_button_" + kind, menu_button(kind), tags=["ui"])
