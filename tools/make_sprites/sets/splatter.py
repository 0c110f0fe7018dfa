"""Blood of a hit in hard-edged pixels: a burst of droplets that spreads, thins and falls over four
frames, in two reds and a dark edge instead of soft alpha. 24 x 24 like the first draft it replaces, pivot
at the centre, so the pooled effect keeps its size.
"""
import math
import random

from make_sprites import Picture

RED = (164, 18, 22)
RED_LIGHT = (206, 40, 36)
RED_DARK = (96, 8, 12)


def droplets():
    """(angle, speed, size, light, kept to the end) of each drop; drawn once, the same in every frame."""
    rnd = random.Random(400)
    out = []
    for k in range(14):
        a = (k + rnd.uniform(-0.35, 0.35)) * 2 * math.pi / 14
        out.append((a, rnd.uniform(0.45, 1.0), rnd.choice((1, 1, 2)), rnd.random() < 0.3, rnd.random() > 0.4))
    return out


def splash(phase):
    p = Picture(24, 24)
    core = [3, 2, 1, 0][phase]
    if core:
        p.circle(12, 12, core + 0.5, RED)
        p.put(11, 11, RED_LIGHT)
    for a, speed, size, light, kept in droplets():
        if phase == 3 and not kept:
            continue  # the last frame loses some drops
        d = (2 + phase * 3) * speed
        x = 12 + math.cos(a) * d
        y = 12 + math.sin(a) * d + phase * phase * 0.5 * speed  # falling as it flies
        size = size if phase < 3 else 1
        p.rect(int(x), int(y), size, size, RED_LIGHT if light else RED)
        if size == 2:
            p.put(int(x) + 1, int(y) + 1, RED_DARK)
        if phase >= 1:  # a trail behind the drop
            p.put(int(x - math.cos(a) * 1.5), int(y - math.sin(a) * 1.5), RED_DARK)
    return p


def draw(single, sheet):
    sheet("blood", [(f"blood_{i}", splash(i)) for i in range(4)], (0.5, 0.5))
