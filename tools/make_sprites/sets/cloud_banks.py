"""The parallax clouds with hard pixel edges: the banks of sets/backgrounds.py, each pixel set to one of
three flat colours (shade, body, a lit rim on top) at the theme's single translucency, so overlapping
puffs no longer show rings of stacked alpha. Runs after sets/backgrounds.py and replaces bg_THEME_clouds
(and "clouds", the city's old name).
"""
from sets.backgrounds import THEMES, clouds


def lit(c, amount):
    return tuple(min(255, v + amount) for v in c[:3])


def banks(theme):
    t = THEMES[theme]
    body, shade = t["cloud"], t["cloud_shade"]
    alpha = body[3]
    p = clouds(theme)
    w, h = p.w, p.h

    def near(c, ref):
        return sum((c[i] - ref[i]) ** 2 for i in range(3))

    solid = [p.px[i][3] > 0 for i in range(w * h)]
    out = [[0, 0, 0, 0] for _ in range(w * h)]
    for y in range(h):
        for x in range(w):
            i = y * w + x
            if not solid[i]:
                continue
            c = p.px[i]
            colour = body if near(c, body) <= near(c, shade) else shade
            above = y > 0 and solid[i - w]
            if not above:
                colour = lit(body, 28)
            elif y > 1 and not solid[i - 2 * w] and colour == body:
                colour = lit(body, 14)
            out[i] = [colour[0], colour[1], colour[2], alpha]
    p.px = out
    return p


def draw(single, sheet):
    for theme in THEMES:
        pic = banks(theme)
        single(f"bg_{theme}_clouds", pic, (0.5, 0.5))
        if theme == "city":
            single("clouds", pic, (0.5, 0.5))
