"""The menus' pictures: title, panels, buttons (normal and pressed), level buttons (open and locked),
the focus marker, briefing icons and the speech bubble.

Interface pictures are drawn at a quarter of the size they take on a 1280 x 720 canvas, so that every
art pixel becomes the same square of screen pixels (4 at 720 lines, 6 at 1080).
"""
from make_sprites import Picture
from make_sprites import button as hud_button

INK = (20, 18, 16)
STEEL_DARK = (38, 44, 50)
STEEL = (58, 66, 74)
STEEL_LIGHT = (92, 102, 112)
RIVET = (140, 148, 156)
KHAKI = (150, 132, 84)
KHAKI_LIGHT = (196, 176, 112)
OLIVE = (86, 110, 58)
OLIVE_LIGHT = (120, 150, 78)
OLIVE_DARK = (52, 68, 36)
RED = (168, 28, 24)
RED_DARK = (104, 14, 14)
HAZARD = (222, 176, 40)
GREY = (112, 112, 112)
GREY_DARK = (70, 70, 70)


def plate(w, h, body=STEEL, light=STEEL_LIGHT, dark=STEEL_DARK, alpha=255, rivets=True):
    """A riveted metal plate with a bevel: light edge top-left, dark bottom-right, a dark outline."""
    p = Picture(w, h)
    c = body + (alpha,)
    p.rect(1, 1, w - 2, h - 2, c)
    p.rect(1, 1, w - 2, 1, light + (alpha,))
    p.rect(1, 1, 1, h - 2, light + (alpha,))
    p.rect(1, h - 2, w - 2, 1, dark + (alpha,))
    p.rect(w - 2, 1, 1, h - 2, dark + (alpha,))
    p.frame(0, 0, w, h, INK + (255,))
    # Corners cut by one pixel read as metal, not as a box.
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        p.px[y * w + x] = [0, 0, 0, 0]
    if rivets and w > 12 and h > 12:
        for x, y in ((3, 3), (w - 5, 3), (3, h - 5), (w - 5, h - 5)):
            p.rect(x, y, 2, 2, RIVET)
            p.put(x + 1, y + 1, dark)
    return p


def hazard_stripe(p, x, y, w, h):
    for i in range(w):
        for j in range(h):
            if ((i + j) // 3) % 2 == 0:
                p.put(x + i, y + j, HAZARD)
            else:
                p.put(x + i, y + j, INK)


def panel(w, h):
    """A big dark panel with a hazard stripe along its top."""
    p = plate(w, h, body=(30, 34, 40), light=(70, 78, 86), dark=(16, 18, 22), alpha=255)
    hazard_stripe(p, 2, 2, w - 4, 3)
    p.rect(2, 5, w - 4, 1, INK)
    # Scratches.
    for k in range(6):
        x = (k * 37 + 11) % (w - 20) + 8
        y = (k * 23 + 17) % (h - 20) + 10
        p.line(x, y, x + 5, y + 2, (44, 50, 58, 255))
    return p


def menu_button(w, h, pressed, body=OLIVE, light=OLIVE_LIGHT, dark=OLIVE_DARK):
    """A raised stencil-army button; pressed: sunk by a pixel, darker, no shadow."""
    p = Picture(w, h + 2)
    if pressed:
        top = plate(w, h, body=tuple(int(v * 0.8) for v in body), light=dark, dark=light, rivets=False)
        p.paste(top, 0, 2)
    else:
        p.rect(1, 2, w - 2, h, (0, 0, 0, 120))  # shadow
        top = plate(w, h, body=body, light=light, dark=dark, rivets=False)
        p.paste(top, 0, 0)
    # Bolts at the ends.
    y = (h // 2) + (2 if pressed else 0)
    for x in (3, w - 5):
        p.rect(x, y - 1, 2, 2, RIVET)
    return p


def level_button(opened, pressed=False):
    w = h = 45
    out = Picture(w, h + 2)
    if opened:
        body, light, dark = (64, 96, 54), (104, 144, 80), (34, 52, 30)
    else:
        body, light, dark = (62, 62, 64), (92, 92, 96), (36, 36, 38)
    if pressed:
        body = tuple(int(v * 0.8) for v in body)
        light, dark = dark, light
    p = plate(w, h, body=body, light=light, dark=dark)
    if opened:
        # A target mark: where the helicopter will pick him up.
        cx, cy = 22, 15
        p.circle(cx + 0.5, cy + 0.5, 9, (230, 220, 190))
        p.circle(cx + 0.5, cy + 0.5, 7, body)
        p.circle(cx + 0.5, cy + 0.5, 4, RED)
        p.rect(cx - 11, cy, 23, 1, (230, 220, 190))
        p.rect(cx, cy - 11, 1, 23, (230, 220, 190))
    else:
        # A padlock.
        cx = 22
        p.frame(cx - 5, 5, 11, 10, GREY_DARK, 2)
        p.rect(cx - 8, 12, 17, 13, (150, 140, 110))
        p.frame(cx - 8, 12, 17, 13, INK)
        p.rect(cx - 1, 16, 3, 5, INK)
    if not pressed:
        out.rect(1, 2, w - 2, h, (0, 0, 0, 120))
        out.paste(p, 0, 0)
    else:
        out.paste(p, 0, 2)
    return out


def focus_marker():
    """A chevron pointing right, at the left of the focused button (mirrored on its right)."""
    p = Picture(9, 11)
    p.poly([(0, 0), (4, 0), (9, 5.5), (4, 11), (0, 11), (5, 5.5)], HAZARD)
    return p.outline(INK)


# 6 x 7 bold letters for the title, strokes two pixels wide.
LETTERS = {
    "E": ["######", "##....", "##....", "#####.", "##....", "##....", "######"],
    "V": ["##..##", "##..##", "##..##", "##..##", ".####.", ".####.", "..##.."],
    "A": ["..##..", ".####.", "##..##", "##..##", "######", "##..##", "##..##"],
    "C": [".#####", "##....", "##....", "##....", "##....", "##....", ".#####"],
}


def title():
    word = "EVAC"
    cell = 5  # art pixels per letter pixel
    gap = 6
    w = len(word) * (6 * cell + gap) - gap + 10
    h = 7 * cell + 18
    p = Picture(w, h)
    cells = []
    for k, ch in enumerate(word):
        ox = 4 + k * (6 * cell + gap)
        for j, row in enumerate(LETTERS[ch]):
            for i, v in enumerate(row):
                if v == "#":
                    up = j > 0 and LETTERS[ch][j - 1][i] == "#"
                    down = j < 6 and LETTERS[ch][j + 1][i] == "#"
                    cells.append((ox + i * cell, 4 + j * cell, up, down))
    for x, y, _, _ in cells:
        p.rect(x + 3, y + 3, cell, cell, (10, 8, 6, 170))  # one drop shadow under the whole word
    for x, y, up, down in cells:
        p.rect(x, y, cell, cell, KHAKI)
    for x, y, up, down in cells:
        # Light on the top edge of each stroke, shade on its bottom edge: solid letters, no bricks.
        if not up:
            p.rect(x, y, cell, 2, KHAKI_LIGHT)
        if not down:
            p.rect(x, y + cell - 2, cell, 2, (118, 102, 62))
    # Blood runs down from the bottoms of some strokes.
    base = 4 + 7 * cell
    for x, length in ((10, 7), (44, 10), (80, 5), (118, 9), (146, 4)):
        if x < w - 2:
            p.rect(x, base, 3, length, RED)
            p.rect(x, base + length, 3, 1, RED_DARK)
            p.rect(x + 1, base + length + 1, 1, 1, RED_DARK)
    p.outline(INK)
    return p


def rifle(gray):
    p = Picture(48, 16)
    body = GREY if gray else (62, 64, 70)
    wood = GREY_DARK if gray else (128, 84, 44)
    p.rect(2, 6, 14, 5, wood)           # stock
    p.rect(14, 5, 22, 4, body)          # receiver
    p.rect(36, 6, 11, 2, body)          # barrel
    p.rect(22, 9, 4, 6, body)           # magazine
    p.rect(17, 9, 3, 4, wood)           # grip
    p.rect(24, 3, 6, 2, body)           # sight
    return p.outline(INK)


def shotgun(gray):
    p = Picture(48, 16)
    body = GREY if gray else (62, 64, 70)
    wood = GREY_DARK if gray else (150, 96, 50)
    p.rect(2, 6, 13, 5, wood)
    p.rect(14, 5, 16, 4, body)
    p.rect(30, 5, 17, 2, body)
    p.rect(30, 7, 13, 2, body)
    p.rect(28, 9, 10, 2, wood)  # pump
    p.rect(17, 9, 3, 4, wood)
    return p.outline(INK)


def zombie_head():
    p = Picture(16, 16)
    p.circle(8, 8, 6.5, (128, 168, 104))
    p.rect(4, 6, 3, 2, (200, 30, 30))
    p.rect(9, 6, 3, 2, (200, 30, 30))
    p.rect(5, 11, 6, 1, INK)
    p.rect(6, 11, 1, 2, (230, 230, 210))
    p.rect(9, 11, 1, 2, (230, 230, 210))
    p.rect(3, 2, 5, 2, (92, 128, 76))
    return p.outline(INK)


def vial():
    p = Picture(12, 16)
    p.rect(3, 1, 6, 2, (200, 200, 210))
    p.rect(4, 3, 4, 2, (170, 210, 230))
    p.poly([(4, 5), (8, 5), (11, 14), (1, 14)], (170, 210, 230))
    p.poly([(3, 9), (9, 9), (11, 14), (1, 14)], (80, 220, 60))
    return p.outline(INK)


def bubble():
    """The soldier's speech bubble: a torn-paper note with a tail at its lower left."""
    w, h = 80, 40
    p = Picture(w, h)
    paper = (244, 238, 220)
    p.rect(2, 1, w - 4, h - 10, paper)
    p.rect(1, 2, w - 2, h - 12, paper)
    p.rect(2, h - 10, w - 4, 1, (208, 198, 170))
    p.poly([(12, h - 10), (24, h - 10), (8, h - 1)], paper)
    return p.outline(INK)


def backdrop():
    """A dim full-screen wash so the menus read over the world behind them: dark at the edges."""
    w, h = 80, 45
    p = Picture(w, h)
    for y in range(h):
        for x in range(w):
            dx = (x - w / 2) / (w / 2)
            dy = (y - h / 2) / (h / 2)
            a = int(70 + 120 * min(1.0, (dx * dx + dy * dy) * 0.7))
            p.put(x, y, (8, 10, 14, a))
    return p


def hud_pressed(icon):
    """An on-screen control held down: its ring lit and its face darker, the icon pushed in a pixel."""
    up = hud_button(icon)
    p = Picture(up.w, up.h)
    for y in range(up.h):
        for x in range(up.w):
            c = up.px[y * up.w + x]
            if c[3] == 0:
                continue
            d2 = (x + 0.5 - 48) ** 2 + (y + 0.5 - 48) ** 2
            if d2 > 42 * 42:
                p.put(x, y, HAZARD + (230,))
            elif c[3] < 200:
                p.put(x, y, (10, 10, 10, 170))
            else:
                p.put(x, min(up.h - 1, y + 1), (255, 236, 150))
    return p


def draw(single, sheet):
    ui = ["ui"]
    single("menu_title", title(), tags=ui)
    single("menu_panel", panel(180, 130), tags=ui)            # 720 x 520
    single("menu_panel_wide", panel(200, 80), tags=ui)        # 800 x 320
    single("menu_panel_brief", panel(230, 140), tags=ui)      # 920 x 560
    single("menu_backdrop", backdrop(), tags=ui)
    single("menu_button", menu_button(100, 19, False), tags=ui)          # 400 x 84
    single("menu_button_pressed", menu_button(100, 19, True), tags=ui)
    single("menu_button_small", menu_button(60, 16, False), tags=ui)     # 240 x 72
    single("menu_button_small_pressed", menu_button(60, 16, True), tags=ui)
    red = dict(body=(140, 40, 32), light=(186, 70, 54), dark=(80, 20, 16))
    single("menu_button_red", menu_button(100, 19, False, **red), tags=ui)
    single("menu_button_red_pressed", menu_button(100, 19, True, **red), tags=ui)
    single("level_open", level_button(True), tags=ui)                    # 180 x 188
    single("level_open_pressed", level_button(True, True), tags=ui)
    single("level_locked", level_button(False), tags=ui)
    single("menu_focus", focus_marker(), tags=ui)
    single("brief_rifle", rifle(False), tags=ui)                         # 192 x 64
    single("brief_rifle_gray", rifle(True), tags=ui)
    single("brief_shotgun", shotgun(False), tags=ui)
    single("brief_shotgun_gray", shotgun(True), tags=ui)
    single("brief_zombie", zombie_head(), tags=ui)                       # 64 x 64
    single("brief_sample", vial(), tags=ui)                              # 48 x 64
    single("comment_bubble", bubble(), tags=ui)
    for icon in ("left", "right", "jump", "fire", "crawl", "weapon", "pause"):
        single("button_" + icon + "_pressed", hud_pressed(icon), tags=ui)
