"""Ground, walls and platforms for the three level themes, one tile a world unit (32 x 32 pixels).

    tile_THEME_top       the walkable surface of a floor (its top 6 pixels are the edge you stand on)
    tile_THEME_fill      what lies under a floor's surface
    tile_THEME_wall      the back wall zombies climb (darker: it stands behind the action)
    tile_THEME_platform  a one-way platform, 64 x 12
    tile_THEME_edge      the end of a floor seen from the side, 8 x 32
    tile_THEME_ledge     an upper floor's slab seen from the front, 32 x 12
    tile_THEME_side      a floor's cut face below its edge tile, 8 x 32 (repeats downwards)
    tile_THEME_pit       the dark inside of a pit under a floor's end, 32 x 32

Tiles repeat seamlessly side by side (a floor drawn as one long box repeats its tile), so every pattern
has a period that divides 32.
"""
import random

from make_sprites import Picture

SEEDS = {"city": 100, "outskirts": 200, "lab": 300}

PALETTES = {
    "city": {  # asphalt and concrete
        "surface": (88, 86, 92), "surface_light": (128, 124, 130), "mark": (214, 180, 72),
        "fill": (70, 64, 70), "fill_dark": (52, 46, 54), "fill_light": (90, 82, 88),
        "wall": (86, 62, 64), "wall_mortar": (62, 44, 48), "wall_light": (104, 76, 76),
        "plank": (92, 92, 100), "plank_light": (150, 150, 160), "plank_dark": (64, 64, 72),
    },
    "outskirts": {  # grass and earth
        "surface": (78, 112, 52), "surface_light": (110, 146, 66), "mark": (60, 88, 40),
        "fill": (96, 70, 48), "fill_dark": (72, 52, 36), "fill_light": (120, 90, 62),
        "wall": (84, 70, 58), "wall_mortar": (60, 50, 42), "wall_light": (104, 88, 70),
        "plank": (124, 86, 50), "plank_light": (164, 120, 72), "plank_dark": (86, 58, 34),
    },
    "lab": {  # steel grating over concrete
        "surface": (96, 104, 100), "surface_light": (150, 160, 150), "mark": (210, 176, 40),
        "fill": (62, 68, 66), "fill_dark": (44, 50, 48), "fill_light": (80, 88, 84),
        "wall": (58, 70, 66), "wall_mortar": (40, 50, 48), "wall_light": (76, 90, 84),
        "plank": (90, 100, 96), "plank_light": (170, 180, 170), "plank_dark": (56, 64, 60),
    },
}


def speckle(p, rnd, y0, count, colours):
    for _ in range(count):
        x, y = rnd.randrange(32), rnd.randrange(y0, 32)
        p.rect(x, y, rnd.choice((1, 2)), 1, rnd.choice(colours))


def top(theme):
    c = PALETTES[theme]
    p = Picture(32, 32, c["fill"] + (255,))
    rnd = random.Random(SEEDS[theme] + 1)
    speckle(p, rnd, 8, 20, (c["fill_dark"], c["fill_light"]))
    p.rect(0, 0, 32, 6, c["surface"])
    p.rect(0, 0, 32, 1, c["surface_light"])
    if theme == "outskirts":
        for x in range(0, 32, 4):  # tufts hanging over the edge
            p.rect(x + 1, 6, 2, 1 + (x // 4) % 2, c["mark"])
    elif theme == "city":
        p.rect(4, 3, 10, 1, c["mark"])  # a worn lane marking
    else:
        for x in range(0, 32, 4):  # grating holes
            p.rect(x + 1, 2, 2, 2, c["fill_dark"])
    p.rect(0, 6, 32, 1, c["fill_dark"])
    return p


def fill(theme):
    c = PALETTES[theme]
    p = Picture(32, 32, c["fill"] + (255,))
    rnd = random.Random(SEEDS[theme] + 2)
    speckle(p, rnd, 0, 26, (c["fill_dark"], c["fill_light"]))
    if theme != "outskirts":  # slab joints
        p.rect(0, 15, 32, 1, c["fill_dark"])
        p.rect(10, 0, 1, 15, c["fill_dark"])
        p.rect(26, 16, 1, 16, c["fill_dark"])
    else:  # stones in the earth
        for _ in range(3):
            p.circle(rnd.randrange(4, 28), rnd.randrange(4, 28), 2, c["fill_light"])
    return p


def wall(theme):
    c = PALETTES[theme]
    p = Picture(32, 32, c["wall"] + (255,))
    # Every wall pattern repeats each 16 pixels, half a unit, so that walls cut around a window at the map's
    # half-unit cells stay in step.
    if theme == "lab":  # riveted panels
        for ox in (0, 16):
            for oy in (0, 16):
                p.frame(ox, oy, 16, 16, c["wall_mortar"])
                for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
                    p.rect(ox + x, oy + y, 1, 1, c["wall_light"])
                p.rect(ox + 1, oy + 1, 14, 1, c["wall_light"])
        return p
    for row in range(4):  # bricks in running bond
        y = row * 8
        p.rect(0, y, 32, 1, c["wall_mortar"])
        off = 0 if row % 2 == 0 else 8
        for x in range(off, 32 + off, 16):
            p.rect(x % 32, y, 1, 8, c["wall_mortar"])
            p.rect((x + 1) % 32, y + 1, 6, 1, c["wall_light"])
    return p


def platform(theme):
    c = PALETTES[theme]
    p = Picture(64, 12)
    p.rect(0, 0, 64, 12, c["plank"])
    p.rect(0, 0, 64, 3, c["plank_light"])
    if theme == "lab":  # a girder: flanges and a lattice web
        p.rect(0, 9, 64, 3, c["plank_dark"])
        for x in range(0, 64, 8):
            p.line(x, 3, x + 8, 9, c["plank_dark"])
            p.line(x + 8, 3, x, 9, c["plank_dark"])
    else:  # planks on a beam
        for x in range(0, 64, 16):
            p.rect(x, 0, 1, 12, c["plank_dark"])
        p.rect(0, 10, 64, 2, c["plank_dark"])
    return p.outline()


def edge(theme):
    c = PALETTES[theme]
    p = Picture(8, 32, c["fill_dark"] + (255,))
    p.rect(0, 0, 8, 6, c["surface"])
    p.rect(0, 0, 8, 1, c["surface_light"])
    p.rect(7, 0, 1, 32, c["fill_light"])
    return p


def side(theme):
    c = PALETTES[theme]
    p = Picture(8, 32, c["fill_dark"] + (255,))
    rnd = random.Random(SEEDS[theme] + 4)
    for _ in range(5):
        p.rect(rnd.randrange(7), rnd.randrange(32), 1, 1, c["fill"])
    p.rect(7, 0, 1, 32, c["fill_light"])
    return p


def ledge(theme):
    c = PALETTES[theme]
    p = Picture(32, 12, c["fill"] + (255,))
    p.rect(0, 0, 32, 5, c["surface"])
    p.rect(0, 0, 32, 1, c["surface_light"])
    p.rect(0, 5, 32, 1, c["fill_dark"])
    if theme == "lab":  # bolts along a steel beam
        for x in range(2, 32, 8):
            p.rect(x, 8, 1, 1, c["fill_light"])
    else:  # a slab with its joint
        p.rect(15, 6, 1, 5, c["fill_dark"])
        p.rect(3, 8, 6, 1, c["fill_light"])
    p.rect(0, 11, 32, 1, c["fill_dark"])
    return p


def darker(colour, f=0.42):
    return tuple(int(v * f) for v in colour)


def pit(theme):
    """The fill seen in shadow: the same texture, so a pit reads as a hole in the ground."""
    c = PALETTES[theme]
    p = Picture(32, 32, darker(c["fill"]) + (255,))
    rnd = random.Random(SEEDS[theme] + 3)
    speckle(p, rnd, 0, 18, (darker(c["fill_dark"]), darker(c["fill_light"])))
    return p


def draw(single, sheet):
    for theme in PALETTES:
        single(f"tile_{theme}_top", top(theme))
        single(f"tile_{theme}_fill", fill(theme))
        single(f"tile_{theme}_wall", wall(theme))
        single(f"tile_{theme}_platform", platform(theme))
        single(f"tile_{theme}_edge", edge(theme))
        single(f"tile_{theme}_side", side(theme))
        single(f"tile_{theme}_ledge", ledge(theme))
        single(f"tile_{theme}_pit", pit(theme))
