"""The settings screens' pictures: their panels, the arrow buttons beside a volume and the steel slot
buttons of the controls table (normal and pressed).

Drawn at a quarter of the size they take on a 1280 x 720 canvas, like the other menu pictures.
"""
from sets.menus import KHAKI_LIGHT, STEEL, STEEL_DARK, STEEL_LIGHT, menu_button, panel


def arrow_button(pointing_right, pressed):
    """A small olive button with a stencilled arrowhead."""
    p = menu_button(14, 12, pressed)
    dy = 2 if pressed else 0
    if pointing_right:
        shape = [(5, 3 + dy), (10, 6.5 + dy), (5, 10 + dy)]
    else:
        shape = [(9, 3 + dy), (4, 6.5 + dy), (9, 10 + dy)]
    p.poly(shape, KHAKI_LIGHT)
    return p


def slot_button(pressed):
    """A flat steel key cap that holds the name of a control."""
    return menu_button(50, 8, pressed, body=STEEL, light=STEEL_LIGHT, dark=STEEL_DARK)


def draw(single, sheet):
    ui = ["ui"]
    single("menu_panel_settings", panel(230, 150), tags=ui)   # 920 x 600
    single("menu_panel_controls", panel(300, 172), tags=ui)   # 1200 x 688
    single("menu_arrow_left", arrow_button(False, False), tags=ui)           # 56 x 56
    single("menu_arrow_left_pressed", arrow_button(False, True), tags=ui)
    single("menu_arrow_right", arrow_button(True, False), tags=ui)
    single("menu_arrow_right_pressed", arrow_button(True, True), tags=ui)
    single("menu_slot", slot_button(False), tags=ui)                         # 200 x 40
    single("menu_slot_pressed", slot_button(True), tags=ui)
