"""Parallax backgrounds for the three level themes, drawn at the characters' pixel density.

Every layer is drawn at PPU pixels per world unit and meant to be placed at scale 1, so a background pixel
is exactly as big on screen as a pixel of the soldier. Each theme has four pictures:

    bg_THEME_sky     512 x 512  (16 x 16 units)  a dithered vertical gradient with its sun, moon or haze
    bg_THEME_clouds  512 x 128  (16 x 4 units)  drifting almost with the camera
    bg_THEME_far     1024 x 320 (32 x 10 units) the far silhouettes, pivot at the bottom
    bg_THEME_near    1024 x 256 (32 x 8 units)  the near silhouettes, pivot at the bottom

Themes: "city" (a burning city at dusk), "outskirts" (hills and woods at night), "lab" (the industrial
zone in toxic haze). The old names sky, clouds, far_city and near_ruins are the city theme.
"""
import math
import random

from make_sprites import Picture

# 4 x 4 ordered dither: the pixel-art way to shade a gradient with few colours.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]

THEMES = {
    "city": {
        "sky": [(34, 32, 70), (86, 50, 96), (178, 82, 86), (236, 150, 92)],
        "sun": ((252, 214, 132), 0.78, 22),
        "cloud": (232, 150, 130, 210), "cloud_shade": (170, 96, 112, 210),
        "far": (84, 58, 98), "far_light": (240, 190, 112), "far_edge": (104, 72, 112),
        "near": (44, 32, 50), "near_edge": (66, 48, 66), "near_hole": (26, 18, 30), "fire": (250, 150, 60),
    },
    "outskirts": {
        "sky": [(8, 12, 30), (18, 28, 58), (34, 52, 88), (70, 92, 118)],
        "sun": ((232, 232, 206), 0.22, 14),
        "cloud": (90, 104, 136, 190), "cloud_shade": (60, 70, 100, 190),
        "far": (30, 42, 64), "far_light": (200, 200, 150), "far_edge": (44, 58, 82),
        "near": (16, 22, 32), "near_edge": (28, 36, 48), "near_hole": (10, 12, 20), "fire": (220, 120, 50),
    },
    "lab": {
        "sky": [(24, 34, 30), (52, 72, 48), (118, 140, 70), (196, 196, 104)],
        "sun": ((236, 240, 170), 0.62, 18),
        "cloud": (160, 176, 96, 170), "cloud_shade": (112, 128, 70, 170),
        "far": (48, 60, 52), "far_light": (200, 230, 120), "far_edge": (64, 80, 66),
        "near": (30, 34, 32), "near_edge": (48, 54, 50), "near_hole": (18, 20, 18), "fire": (200, 170, 40),
    },
}


def dithered_gradient(pic, x0, y0, w, h, colours):
    """Bands of the palette from top to bottom, blended by ordered dither instead of new colours."""
    n = len(colours) - 1
    for y in range(h):
        f = y / max(1, h - 1) * n
        band = min(n - 1, int(f))
        frac = f - band
        for x in range(w):
            c = colours[band + 1] if frac * 16 > BAYER[y % 4][x % 4] + 0.5 else colours[band]
            pic.put(x0 + x, y0 + y, c)


def sky(theme):
    t = THEMES[theme]
    p = Picture(512, 512)
    dithered_gradient(p, 0, 0, 512, 512, t["sky"])
    colour, height, radius = t["sun"]
    cy = int(512 * height)
    p.circle(300, cy, radius + 6, colour[:3] + (60,))
    p.circle(300, cy, radius, colour)
    if theme == "outskirts":
        rnd = random.Random(11)
        for _ in range(260):
            x, y = rnd.randrange(512), rnd.randrange(300)
            p.put(x, y, (220, 220, 240) if rnd.random() < 0.3 else (130, 140, 180))
        p.circle(294, cy - 3, radius - 2, t["sky"][1])  # the moon's shadowed side
    return p


def wrapped_circle(p, x, y, r, colour):
    """A circle that goes on at the other side when it crosses one, so copies side by side join."""
    for off in (-p.w, 0, p.w):
        if -r <= x + off < p.w + r:
            p.circle(x + off, y, r, colour)


def clouds(theme):
    t = THEMES[theme]
    p = Picture(512, 128)
    rnd = random.Random({"city": 9, "outskirts": 19, "lab": 29}[theme])
    for cx in range(40, 512, 120):
        cx += rnd.randrange(-20, 20)
        cy = 64 + rnd.randrange(-24, 24)
        width = rnd.randrange(50, 90)
        # Flat-bottomed banks: shade below, light above, like the pixel clouds of the rest of the art.
        for k in range(7):
            r = rnd.randrange(10, 20)
            x = cx + rnd.randrange(-width // 2, width // 2)
            wrapped_circle(p, x, cy + 4, r, t["cloud_shade"])
        for k in range(6):
            r = rnd.randrange(8, 16)
            x = cx + rnd.randrange(-width // 2, width // 2)
            wrapped_circle(p, x, cy, r, t["cloud"])
        p.rect(cx - width // 2 - 10, cy + 14, width + 20, 12, (0, 0, 0, 0))
    # Cut everything below the banks' flat undersides.
    for y in range(96, 128):
        for x in range(512):
            p.px[y * 512 + x] = [0, 0, 0, 0]
    return p


def far_city(t, rnd):
    p = Picture(1024, 320)
    x = 0
    while x < 1024:
        w = rnd.randrange(40, 96)
        h = rnd.randrange(90, 300)
        top = 320 - h
        p.rect(x, top, w - 3, h, t["far"])
        p.rect(x, top, w - 3, 2, t["far_edge"])
        if rnd.random() < 0.4:  # antenna or water tank
            p.rect(x + w // 2, top - 14, 2, 14, t["far"])
        for wy in range(top + 8, 316, 12):
            for wx in range(x + 6, x + w - 10, 9):
                if rnd.random() < 0.22:
                    p.rect(wx, wy, 4, 6, t["far_light"])
        x += w
    return p


def far_outskirts(t, rnd):
    p = Picture(1024, 320)
    # Two rows of rolling hills, the pines on the crest.
    for layer, (base, amp, colour) in enumerate(((190, 40, t["far_edge"]), (230, 30, t["far"]))):
        phase = rnd.random() * 6.28
        for x in range(1024):
            # Periods that divide the width, so copies side by side join without a seam.
            y = base + amp * math.sin(x / 1024 * 6.283 * 2 + phase) + amp * 0.4 * math.sin(x / 1024 * 6.283 * 5)
            p.rect(x, int(y), 1, 320 - int(y), colour)
            if x % 7 == 0 and rnd.random() < 0.7:
                h = rnd.randrange(16, 34)
                for k in range(h):
                    half = (k * 5) // h
                    p.rect(x - half, int(y) - h + k, 2 * half + 1, 1, colour)
    for _ in range(6):  # lit farm windows
        x = rnd.randrange(20, 1000)
        p.rect(x, 280 + rnd.randrange(20), 3, 3, t["far_light"])
    return p


def far_lab(t, rnd):
    p = Picture(1024, 320)
    x = 0
    while x < 1024:
        kind = rnd.random()
        w = rnd.randrange(60, 130)
        if kind < 0.35:  # chimney with a smoke plume
            h = rnd.randrange(180, 290)
            p.rect(x + w // 2 - 6, 320 - h, 12, h, t["far"])
            p.rect(x + w // 2 - 8, 320 - h, 16, 4, t["far_edge"])
            for k in range(12):
                p.circle(x + w // 2 + k * 5, 320 - h - 8 - k * 6, 6 + k, t["far_edge"][:3] + (90,))
            p.rect(x, 320 - 60, w - 4, 60, t["far"])
        elif kind < 0.65:  # round tanks
            r = w // 3
            p.circle(x + w // 2, 320 - r - 30, r, t["far"])
            p.rect(x + w // 2 - r, 320 - r - 30, 2 * r, r + 30, t["far"])
        else:  # halls with saw-tooth roofs
            h = rnd.randrange(80, 150)
            p.rect(x, 320 - h, w - 4, h, t["far"])
            for k in range(0, w - 12, 16):
                p.poly([(x + k, 320 - h), (x + k + 16, 320 - h - 12), (x + k + 16, 320 - h)], t["far"])
            for wx in range(x + 6, x + w - 12, 10):
                if rnd.random() < 0.3:
                    p.rect(wx, 320 - h + 20, 5, 4, t["far_light"])
        x += w
    return p


def near_ruins(t, rnd):
    p = Picture(1024, 256)
    x = 0
    while x < 1024:
        w = rnd.randrange(70, 150)
        h = rnd.randrange(80, 220)
        pts = [(x, 256), (x, 256 - h), (x + w * 0.3, 256 - h - rnd.randrange(0, 20)),
               (x + w * 0.55, 256 - h + rnd.randrange(10, 40)), (x + w - 6, 256 - h + rnd.randrange(0, 50)),
               (x + w - 6, 256)]
        p.poly(pts, t["near"])
        for wy in range(256 - h + 24, 240, 26):
            for wx in range(x + 10, x + w - 22, 22):
                if rnd.random() < 0.55:
                    p.rect(wx, wy, 10, 14, t["near_hole"])
                    if rnd.random() < 0.12:
                        p.rect(wx + 2, wy + 8, 6, 6, t["fire"])
        for _ in range(3):  # bent rebar out of the broken tops
            bx = x + rnd.randrange(6, max(7, w - 10))
            p.line(bx, 256 - h + 10, bx + rnd.randrange(-6, 6), 256 - h - 8, t["near_edge"])
        x += w
    return p


def near_outskirts(t, rnd):
    p = Picture(1024, 256)
    for x in range(0, 1024, 1):  # the field's edge
        y = 236 + int(4 * math.sin(x / 1024 * 6.283 * 6))
        p.rect(x, y, 1, 256 - y, t["near"])
    for k in range(7):  # dead trees
        tx = 40 + k * 146 + rnd.randrange(-30, 30)
        h = rnd.randrange(120, 200)
        p.rect(tx, 256 - h, 6, h, t["near"])
        for b in range(5):
            by = 256 - h + 10 + b * rnd.randrange(14, 24)
            d = rnd.choice((-1, 1))
            p.line(tx + 3, by, tx + 3 + d * rnd.randrange(20, 40), by - rnd.randrange(10, 30), t["near"], 2)
    for x in range(0, 1024, 24):  # a broken fence
        if rnd.random() < 0.8:
            p.rect(x, 206, 4, 34, t["near_edge"])
    p.rect(0, 214, 1024, 3, t["near_edge"])
    p.rect(0, 228, 1024, 3, t["near_edge"])
    return p


def near_lab(t, rnd):
    p = Picture(1024, 256)
    x = 0
    while x < 1024:
        w = rnd.randrange(90, 170)
        h = rnd.randrange(70, 190)
        p.rect(x, 256 - h, w - 8, h, t["near"])
        # Cladding seams and a few dimly lit slits, so a hall reads as a building, not a block.
        for k in range(x + 12, x + w - 12, 16):
            p.rect(k, 256 - h + 4, 1, h - 4, t["near_edge"])
        for wy in range(256 - h + 14, 236, 28):
            for wx in range(x + 6, x + w - 20, 16):
                if rnd.random() < 0.35:
                    p.rect(wx, wy, 8, 3, t["far"])
        # Scaffolding: uprights and cross braces.
        for k in range(x, x + w - 8, 24):
            p.rect(k, 256 - h - 20, 3, 20, t["near_edge"])
        p.rect(x, 256 - h - 20, w - 8, 3, t["near_edge"])
        # A pipe run with valves.
        py = 256 - h + rnd.randrange(20, max(21, h - 30))
        p.rect(x, py, w, 6, t["near_edge"])
        for k in range(x + 10, x + w, 40):
            p.rect(k, py - 3, 5, 12, t["near_edge"])
        # Hazard stripes along the base.
        for k in range(x, x + w - 8, 8):
            p.rect(k, 244, 4, 6, t["fire"])
        x += w
    return p


FAR = {"city": far_city, "outskirts": far_outskirts, "lab": far_lab}
NEAR = {"city": near_ruins, "outskirts": near_outskirts, "lab": near_lab}


def draw(single, sheet):
    for theme in THEMES:
        t = THEMES[theme]
        seed = {"city": 3, "outskirts": 13, "lab": 23}[theme]
        pictures = {
            "sky": sky(theme),
            "clouds": clouds(theme),
            "far": FAR[theme](t, random.Random(seed)),
            "near": NEAR[theme](t, random.Random(seed + 1)),
        }
        for layer, pic in pictures.items():
            pivot = (0.5, 0.0) if layer in ("far", "near") else (0.5, 0.5)
            single(f"bg_{theme}_{layer}", pic, pivot)
            if theme == "city":
                old = {"sky": "sky", "clouds": "clouds", "far": "far_city", "near": "near_ruins"}[layer]
                single(old, pic, pivot)
