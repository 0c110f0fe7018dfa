"""The second kind of zombie, the climber-thrower, told apart from the walker at a glance: a worker from
the industrial zone in a rust-red shirt with a dented yellow hard hat (it falls off when he dies).

The same 40 x 40 frames and names as the first draft of its sheet (zombie_b_POSE_N), redrawn with the hat
on; the hat sits where the head is, which every frame with a face marks by its red eye.
"""
from make_sprites import SH, ZW, Picture, zombie, zombie_more

TINT = (0.85, (120, 60, 50))  # skin darkness, shirt: the first draft's colours for this kind
EYE = (200, 30, 30)
HAT = (222, 176, 40)
HAT_DARK = (160, 118, 24)
HAT_LIGHT = (250, 216, 110)

POSES = (("walk", 6, zombie), ("attack", 4, zombie), ("climb", 4, zombie), ("dead", 4, zombie),
         ("throw", 4, zombie_more), ("scream", 2, zombie_more), ("hit", 2, zombie_more),
         ("crawl", 4, zombie_more), ("run", 6, zombie_more), ("dead_b", 4, zombie_more))


def eye_of(p):
    for y in range(p.h):
        for x in range(p.w):
            if tuple(p.px[y * p.w + x][:3]) == EYE:
                return x, y
    return None


def hat(cx, cy, lying=False):
    """A hard hat on a head centred at (cx, cy), facing right; lying: upside down on the floor."""
    h = Picture(ZW, SH)
    if lying:
        h.rect(cx - 3, cy, 7, 2, HAT)
        h.rect(cx - 4, cy + 2, 9, 1, HAT_DARK)
        return h.outline()
    h.rect(cx - 3, cy - 5, 7, 3, HAT)
    h.rect(cx - 2, cy - 6, 5, 1, HAT)
    h.rect(cx - 4, cy - 3, 10, 1, HAT_DARK)  # the brim, longer in front
    h.put(cx - 1, cy - 5, HAT_LIGHT)
    h.put(cx + 2, cy - 6, HAT_DARK)  # a dent
    return h.outline()


def frame(pose, phase, draw_fn):
    p = draw_fn(TINT, pose, phase)
    eye = eye_of(p)
    if eye:
        p.paste(hat(eye[0] - 1, eye[1] + 1), 0, 0)
    elif pose == "climb":
        p.paste(hat(ZW // 2 - 1, 8), 0, 0)  # seen from behind, the head where the climbing pose has it
    elif pose == "dead":
        # Falling backwards (the head swings down to the left): the hat stays on, then comes off.
        if phase < 2:
            p.paste(hat(*[(23, 13), (12, 21)][phase]), 0, 0)
        else:  # lying behind the head, on the floor
            under = hat(4, 36, lying=True)
            under.paste(p, 0, 0)
            p = under
    elif pose == "dead_b":
        # Pitching forward onto the face: the hat flies off ahead and lands behind the feet's line.
        if phase < 2:
            p.paste(hat(*[(23, 12), (27, 20)][phase]), 0, 0)
        else:
            p.paste(hat(9, 36, lying=True), 0, 0)
    return p


def draw(single, sheet):
    frames = []
    for pose, count, fn in POSES:
        frames += [(f"zombie_b_{pose}_{i}", frame(pose, i, fn)) for i in range(count)]
    sheet("zombie_b", frames, (0.5, 0.0))
