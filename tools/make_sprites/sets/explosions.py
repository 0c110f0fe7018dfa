"""Pixel-art explosions for the two pooled effects: the big blast (explode1, drawn at scale 3) and a
bullet's impact puff (explode2, drawn at scale 0.6), six frames each: a flash, a lumpy fire ball in
banded colours, then smoke that breaks up.

Their objects are scaled, so each picture carries its own pixelsPerUnit (32 divided by the object's
scale): one art pixel stays 1/32 of a unit on screen. Colour bands meet with an ordered dither instead
of soft alpha, as everywhere else in the game.
"""
import math
import random

from make_sprites import PPU, Picture

BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]

WHITE = (255, 250, 226)
YELLOW = (255, 218, 84)
ORANGE = (244, 138, 40)
RED = (196, 62, 30)
SMOKE_HOT = (112, 70, 52)
SMOKE = (86, 80, 78)
SMOKE_LIGHT = (124, 118, 112)
EMBER = (255, 190, 70)

# per frame: fire-ball radius, smoke radius (fractions of the half size), how far the fire has burnt out
FRAMES = [(0.30, 0.0, 0.0), (0.60, 0.40, 0.0), (0.74, 0.62, 0.25), (0.72, 0.74, 0.55), (0.64, 0.80, 0.85),
          (0.56, 0.82, 1.10)]


def lumps(seed, n=7):
    rnd = random.Random(seed)
    return [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.025, 0.06), rnd.randint(3, 8)) for _ in range(n)]


def puffs(radius, phase, seed):
    """(x, y, r) of the smoke's puffs, in fractions of the half size; the first ones are drawn on top."""
    rnd = random.Random(seed * 3 + 1)
    out = []
    for k in range(7):
        a = k * 2 * math.pi / 7 + rnd.uniform(-0.3, 0.3)
        d = radius * 0.5
        out.append((math.cos(a) * d, math.sin(a) * d - 0.04 * phase, radius * rnd.uniform(0.42, 0.52)))
    out.append((0.0, -0.04 * phase, radius * 0.55))  # the middle, where the fire burns out
    out.sort(key=lambda b: b[1])  # upper puffs over lower ones
    return out


def burst(size, phase, seed):
    p = Picture(size, size)
    half = size / 2
    fire_r, smoke_r, burnt = FRAMES[phase]
    shape = lumps(seed + phase)
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5 - half) / half, (y + 0.5 - half) / half
            a = math.atan2(dy, dx)
            wobble = 1 + sum(amp * math.sin(k * a + off) for off, amp, k in shape)
            d = math.hypot(dx, dy) / wobble
            t = (BAYER[y % 4][x % 4] + 0.5) / 16  # the dither threshold of this pixel
            if phase == 0:
                if d < fire_r * 0.6:
                    p.put(x, y, WHITE)
                elif d < fire_r + 0.08 * t:
                    p.put(x, y, YELLOW)
                continue
            # Smoke behind the fire: puffs around the centre, each lit from the top left, rising a little
            # and thinning out (the dither drops ever more of their pixels) in the last frames.
            thin = max(0.0, phase - 3) * 0.3
            if smoke_r > 0 and t > thin:
                for bx, by, br in puffs(smoke_r, phase, seed):
                    lx, ly = dx - bx, dy - by
                    if lx * lx + ly * ly < br * br:
                        lit = (lx + ly) / br + 0.3 * (t - 0.5)
                        p.put(x, y, SMOKE_LIGHT if lit < -0.5 else SMOKE if lit < 0.45 else SMOKE_HOT)
                        break
            # The fire ball: white hot at the core, then yellow, orange and red; it burns out from inside.
            f = d / fire_r
            if f >= 1.0 or f + 0.0 < burnt - 0.35 * t:
                continue
            heat = f + burnt * 0.6 + 0.18 * (t - 0.5)
            colour = WHITE if heat < 0.25 else YELLOW if heat < 0.5 else ORANGE if heat < 0.75 else RED
            if heat < 1.05:
                p.put(x, y, colour)
    if phase >= 3:
        rnd = random.Random(seed * 7 + phase)
        for _ in range(max(2, size // 24)):
            a, r = rnd.uniform(0, 2 * math.pi), rnd.uniform(0.5, 0.95) * half
            p.put(half + math.cos(a) * r, half + math.sin(a) * r, EMBER)
    return p


def draw(single, sheet):
    def pooled(name, size, scale, seed):
        frames = [(f"{name}_{i}", burst(size, i, seed)) for i in range(len(FRAMES))]
        sheet(name, frames, (0.5, 0.5), ppu=PPU * scale)

    pooled("explosion_big", 192, 3, 31)      # 6 units across at the blast's scale of 3
    pooled("explosion_puff", 38, 0.6, 57)    # 1.2 units across at the puff's scale of 0.6
