"""The soldier's landing: he touches down with his knees bent and the body dropped, then straightens.

Frames soldier_WEAPON_land_0 (deep crouch) and soldier_WEAPON_land_1 (halfway up), one sheet per weapon in
the 24 x 40 cells of the soldier's other sheets, feet at the bottom centre, facing right. The upper body
is the standing pose's own pixels, lowered, so the gun and the helmet match every other frame.
"""
from make_sprites import BOOT, OLIVE_DARK, SH, SW, Picture, soldier

HIP = 28  # first row under the belt in the standing pose; rows above it are the upper body


def landing(kind, phase):
    drop = 3 if phase == 0 else 1
    stand = soldier(kind, "idle", 0)
    legs = Picture(SW, SH)
    knee = 4 if phase == 0 else 2  # how far the knees come forward
    for lx in (8, 12):
        hip_y = HIP + drop
        legs.line(lx + 1, hip_y, lx + 1 + knee, hip_y + 3, OLIVE_DARK, 3)
        legs.line(lx + 1 + knee, hip_y + 3, lx + 1, 36, OLIVE_DARK, 3)
        legs.rect(lx, 37, 4, 3, BOOT)
    legs.outline()
    p = Picture(SW, SH)
    p.paste(legs, 0, 0)
    body = Picture(SW, SH)
    for y in range(HIP):
        for x in range(SW):
            body.px[y * SW + x] = list(stand.px[y * SW + x])
    p.paste(body, 0, drop)
    return p


def draw(single, sheet):
    for kind in ("pistol", "shotgun", "rifle"):
        sheet(f"soldier_{kind}_land", [(f"soldier_{kind}_land_{i}", landing(kind, i)) for i in range(2)],
              (0.5, 0.0))
