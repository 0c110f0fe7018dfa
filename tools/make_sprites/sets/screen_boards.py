"""The boards of the level's end screens (won, lost) and the buttons on them and on the pause menu.

Drawn at a quarter of their size on the 1280 x 720 canvas, like every menu picture, and one picture per
drawn size, so that no button is stretched by a fraction of a pixel. This module runs after sets/flow.py
and replaces its first, stretched drafts of panel_win, panel_lose and the menu_button_* pictures.
"""
from sets.menus import INK, RIVET, menu_button, plate

# face, light edge, dark edge
GO = ((70, 120, 60), (110, 160, 96), (38, 72, 32))
STOP = ((150, 60, 50), (190, 96, 80), (96, 30, 24))
PLAIN = ((70, 80, 96), (106, 118, 136), (40, 46, 58))

# name: (colours, width, height of the face) -> a (width x height + 2) picture with its shadow
BUTTONS = {
    "menu_button_go": (GO, 105, 20),           # 420 x 88
    "menu_button_stop": (STOP, 105, 19),       # 420 x 84
    "menu_button_plain_long": (PLAIN, 105, 19),  # 420 x 84
    "menu_button_plain": (PLAIN, 75, 19),      # 300 x 84
    "menu_button_plain_mid": (PLAIN, 57, 19),  # 228 x 84
    "menu_button_plain_short": (PLAIN, 55, 19),  # 220 x 84
}


def board(kind):
    """180 x 120 (720 x 480): olive with a brass rim for the win, dark red with a red rim for the failure."""
    body, rim = ((52, 66, 40), (200, 180, 90)) if kind == "win" else ((70, 30, 28), (200, 90, 70))
    dark = tuple(max(0, c - 24) for c in body)
    p = plate(180, 120, body=body, light=rim, dark=dark, rivets=False)
    p.frame(2, 2, 176, 116, rim)
    p.frame(3, 3, 174, 114, INK)
    for x, y in ((6, 6), (172, 6), (6, 112), (172, 112)):
        p.rect(x, y, 2, 2, RIVET)
        p.put(x + 1, y + 1, INK)
    # A few scratches, so that the board is not a flat fill.
    for k in range(9):
        x = (k * 53 + 17) % 150 + 12
        y = (k * 31 + 23) % 90 + 14
        p.line(x, y, x + 6, y + 2, dark)
    return p


def draw(single, sheet):
    ui = ["ui"]
    single("panel_win", board("win"), tags=ui)
    single("panel_lose", board("lose"), tags=ui)
    for name, ((face, light, dark), w, h) in BUTTONS.items():
        single(name, menu_button(w, h, False, body=face, light=light, dark=dark), tags=ui)
