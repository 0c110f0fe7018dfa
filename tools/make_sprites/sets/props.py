"""Small props with pictures of their own: the zombies' throwing rock, the practice target, the no-crawl
tape, a strip of rubble and the shotgun's shell.

Drawn at the characters' density: one art pixel is 1/32 of a world unit where the prop is drawn. The rock's
template scales its object to 0.4 (its reach trigger depends on that scale), so its picture carries its
own pixelsPerUnit, chosen so that the scaled picture keeps the common pixel size.
"""
from make_sprites import PPU, Picture
from sets.blast import BLACK, STONE, STONE_DARK, STONE_LIGHT, YELLOW, hazard_band

ROCK_SIZE = 13  # pixels across: 0.4 units at the template's scale of 0.4
ROCK_PPU = ROCK_SIZE  # 13 px / 13 ppu = 1 unit before the scale, 0.4 after
MOSS = (96, 112, 70)
STRAW = (206, 176, 96)
STRAW_DARK = (156, 124, 60)
SACK = (176, 150, 110)
SACK_DARK = (132, 108, 76)
POLE = (104, 72, 40)
TARGET_RED = (188, 40, 34)
WHITE = (236, 232, 220)


def rock():
    """A lump of broken stone, lit from the top left."""
    p = Picture(ROCK_SIZE, ROCK_SIZE)
    p.poly([(1, 8), (3, 3), (7, 1), (11, 3), (12, 8), (10, 12), (3, 12)], STONE)
    p.poly([(7, 6), (12, 8), (10, 12), (5, 12)], STONE_DARK)  # the shaded lower right
    p.line(3, 4, 6, 2, STONE_LIGHT)
    p.put(4, 6, STONE_LIGHT)
    p.line(6, 5, 8, 8, STONE_DARK)  # a crack
    p.put(2, 9, MOSS)
    p.put(3, 10, MOSS)
    return p.outline()


def target_dummy():
    """A straw sack on a pole with a painted target, 22 x 45: 0.7 x 1.4 units, standing on its base."""
    p = Picture(22, 45)
    p.rect(10, 30, 3, 13, POLE)
    p.rect(4, 42, 14, 3, POLE)  # the foot
    p.rect(5, 41, 12, 1, (80, 54, 30))
    # the sack: body and a head, tied at the neck
    p.rect(3, 12, 16, 20, SACK)
    p.rect(2, 14, 18, 16, SACK)
    p.rect(15, 12, 4, 20, SACK_DARK)
    p.circle(11, 6.5, 5, SACK)
    p.rect(13, 3, 3, 8, SACK_DARK)
    p.rect(6, 11, 10, 2, STRAW_DARK)  # the rope
    for x, y in ((2, 18), (19, 24), (1, 27), (20, 15), (8, 1)):
        p.put(x, y, STRAW)  # straw sticking out
    # the target on the chest
    p.circle(10.5, 21.5, 6, WHITE)
    p.circle(10.5, 21.5, 4.5, TARGET_RED)
    p.circle(10.5, 21.5, 3, WHITE)
    p.circle(10.5, 21.5, 1.5, TARGET_RED)
    return p.outline()


TAPE_H = 40  # the picture spans the zone's 1.25 units of height; the tape lies along its bottom row


def no_crawl_tape():
    """Hazard tape lying along the floor, 2 units long, marking where he may not lie down."""
    p = Picture(64, TAPE_H)
    y = TAPE_H - 4
    hazard_band(p, 0, y + 1, 64, 2)
    p.rect(0, y, 64, 1, (120, 96, 20))
    p.rect(0, y + 3, 64, 1, BLACK)
    for x in (0, 63):
        p.rect(x, y, 1, 4, YELLOW)
    return p


def rubble_strip():
    """A low heap of broken concrete, 38 x 7: 1.2 units by 0.2, resting on the floor."""
    p = Picture(38, 7)
    p.poly([(0, 7), (6, 2), (14, 3), (20, 0), (28, 2), (34, 3), (38, 7)], STONE_DARK)
    for x, y, w in ((5, 3, 4), (12, 4, 5), (19, 1, 4), (26, 3, 5), (31, 4, 3)):
        p.rect(x, y, w, 2, STONE)
        p.rect(x, y, w, 1, STONE_LIGHT)
    return p.outline()


def shotgun_shell():
    """4 x 6 like the pistol's: a red plastic hull on a brass head, the shotgun's own ejected shell."""
    p = Picture(4, 6)
    p.rect(0, 0, 4, 4, (178, 36, 30))
    p.rect(0, 0, 1, 4, (214, 78, 60))
    p.rect(0, 4, 4, 2, (206, 166, 62))
    p.rect(0, 5, 4, 1, (150, 114, 40))
    return p


def draw(single, sheet):
    single("shell_shotgun", shotgun_shell())
    single("rock", rock(), ppu=ROCK_PPU)
    single("target_dummy", target_dummy(), (0.5, 0.0))
    # A no-crawl zone's object stands at the middle of its 1.2 unit trigger: the pivot puts the tape 0.6
    # under it, on the floor.
    single("no_crawl_tape", no_crawl_tape(), (0.5, 0.6 * PPU / TAPE_H))
    single("rubble_strip", rubble_strip())
