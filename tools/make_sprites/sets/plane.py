"""The supply plane at the common pixel size.

Its template draws the plane at scale 0.75 (it passes high over the level), so the picture is drawn at
three quarters of the first draft's pixels (120 x 36 instead of 160 x 48) and carries 24 pixels a unit:
on screen it keeps its size and an art pixel stays 1/32 of a unit. Runs after sets/flow.py and replaces
its frames supply_plane_0 and supply_plane_1.
"""
from make_sprites import PPU, Picture

SCALE = 0.75  # the supply_plane template's scale
BODY = (150, 156, 150)
DARK = (104, 110, 106)
WINDOW = (60, 80, 100)
COCKPIT = (70, 110, 150)
PROP = (40, 40, 44)


def plane(phase):
    """Flying left: nose and cockpit at the left, the tail fin up at the right, two engines on the wing."""
    p = Picture(120, 36)
    p.poly([(10, 15), (90, 12), (112, 7), (117, 10), (112, 21), (90, 22), (15, 24), (6, 19)], BODY)
    p.rect(15, 21, 75, 2, DARK)
    p.poly([(39, 16), (72, 15), (82, 30), (72, 31)], DARK)  # wing seen from below
    p.poly([(97, 10), (109, 1), (115, 1), (112, 10)], BODY)  # tail fin
    p.poly([(96, 16), (114, 16), (117, 19), (97, 19)], DARK)  # tail plane
    for x in range(22, 82, 8):
        p.rect(x, 15, 3, 2, WINDOW)
    p.poly([(6, 15), (15, 13), (15, 19), (6, 19)], COCKPIT)
    for ex in (46, 63):
        p.rect(ex - 6, 18, 9, 4, DARK)
        if phase == 0:
            p.rect(ex - 8, 12, 2, 16, PROP)
        else:
            p.rect(ex - 8, 18, 2, 4, PROP)
            p.rect(ex - 8, 13, 2, 14, PROP + (90,))
    return p.outline()


def draw(single, sheet):
    sheet("supply_plane", [(f"supply_plane_{i}", plane(i)) for i in range(2)], (0.5, 0.5), ppu=PPU * SCALE)
