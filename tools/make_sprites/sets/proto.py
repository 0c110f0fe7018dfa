# The prototype shooting enemy: a raider in a rust-red coat and a dark balaclava with a rifle, and his
# red tracer bullet. 40 x 40 cells like the zombies (wide enough for the fallen body), feet at the
# bottom centre, facing right.
import math

from make_sprites import Picture, BOOT, METAL, METAL_LIGHT, BLOOD

W, H = 40, 40
COAT = (128, 52, 40)
COAT_DARK = (92, 36, 30)
PANTS = (58, 56, 64)
MASK = (44, 42, 48)
GOGGLE = (236, 180, 60)
SKIN = (206, 156, 116)


def rifle(p, x, y):
    """Held at the grip (x, y), pointing right."""
    p.rect(x - 4, y - 1, 5, 3, (96, 64, 36))  # stock
    p.rect(x + 1, y - 1, 9, 2, METAL)
    p.rect(x + 10, y - 1, 3, 1, METAL_LIGHT)  # muzzle
    p.rect(x + 3, y + 1, 2, 3, METAL)  # magazine


def upright(pose, phase, armed=True):
    p = Picture(W, H)
    cx = W // 2 - 1
    top = 4
    legs = (0, 0)
    recoil = 0
    lean = 0
    if pose == "idle":
        top += phase % 2
    elif pose == "walk":
        swing = [-3, 0, 3, 0][phase % 4]
        legs = (swing, -swing)
        top += [0, 1, 0, 1][phase % 4]
    elif pose == "fire":
        recoil = phase  # the shot kicks him back a pixel
    elif pose == "hit":
        lean = -2
    # legs
    for i, dx in enumerate(legs):
        lx = cx - 3 + i * 4
        p.line(lx + 1, top + 23, lx + 1 + dx, top + 33, PANTS, 3)
        p.rect(lx + dx, top + 33, 4, 3, BOOT)
    # coat, longer than the soldier's jacket
    body_x = cx - 4 + lean - recoil
    p.poly([(body_x, top + 12), (body_x + 9, top + 12), (body_x + 10, top + 27), (body_x - 1, top + 27)], COAT)
    p.rect(body_x, top + 21, 9, 2, BOOT)  # belt
    p.rect(body_x + 1, top + 13, 2, 8, COAT_DARK)  # bandolier
    # head: balaclava with goggles
    hx = cx + 0.5 + lean - recoil
    p.circle(hx, top + 8, 4, MASK)
    p.rect(int(hx) + 1, top + 6, 3, 2, GOGGLE)
    p.rect(int(hx) - 3, top + 3, 7, 2, MASK)
    # arms and rifle
    if not armed:
        p.line(body_x + 4, top + 14, body_x + 7, top + 20, COAT_DARK, 3)
        p.rect(body_x + 6, top + 20, 3, 3, SKIN)
    elif pose == "hit":
        p.line(body_x + 4, top + 14, body_x - 2, top + 20, COAT_DARK, 3)
        rifle(p, body_x - 1, top + 22)
    else:
        hand_y = top + 16 - (1 if pose == "fire" and phase == 0 else 0)
        p.line(body_x + 4, top + 14, body_x + 9, hand_y, COAT_DARK, 3)
        p.rect(body_x + 9, hand_y - 1, 3, 3, SKIN)
        rifle(p, body_x + 11, hand_y)
    if pose == "fire" and phase == 0:
        mx = body_x + 24
        p.poly([(mx, hand_y - 3), (mx + 5, hand_y - 1), (mx, hand_y + 2)], (255, 200, 80))
        p.rect(mx, hand_y - 1, 3, 2, (255, 250, 210))
    return p.outline()


def dead(phase, forward):
    """Falls over three frames, backwards (a blow from in front) or forwards (from behind), drops the
    rifle, then lies still with a pool of blood."""
    angle = [30, 65, 90, 90][phase] * (-1 if forward else 1)
    p = Picture(W, H)
    feet = 3 if forward else W - 3
    if phase >= 1:
        # The rifle falls flat in front of him.
        rifle(p, 22 if forward else 10, 38 - (2 - phase if phase < 2 else 0))
    body = upright("idle", 0, armed=False)
    # Rotates about the feet, looking each output pixel up in the upright body so there are no holes.
    rad = math.radians(angle)
    src_cx = W // 2 - 1
    for y in range(H):
        for x in range(W):
            dx, dy = x - feet, y - 38
            sx = round(src_cx + dx * math.cos(rad) - dy * math.sin(rad))
            sy = round(38 + dx * math.sin(rad) + dy * math.cos(rad))
            if 0 <= sx < W and 0 <= sy < H and body.px[sy * W + sx][3]:
                p.put(x, y, body.px[sy * W + sx])
    if phase == 3:
        p.rect(14 if forward else 6, 38, 20, 2, BLOOD)
    return p.outline()


def tracer():
    p = Picture(10, 4)
    p.rect(0, 1, 3, 2, (150, 30, 20, 160))
    p.rect(3, 1, 5, 2, (240, 80, 40))
    p.rect(8, 1, 2, 2, (255, 220, 170))
    return p


def draw(single, sheet):
    frames = []
    for pose, count in (("idle", 2), ("walk", 4), ("fire", 2), ("hit", 1)):
        for i in range(count):
            frames.append((f"raider_{pose}_{i}", upright(pose, i)))
    for i in range(4):
        frames.append((f"raider_dead_{i}", dead(i, False)))
    for i in range(4):
        frames.append((f"raider_deadForward_{i}", dead(i, True)))
    sheet("raider", frames, (0.5, 0.0))
    single("raider_bullet", tracer())
