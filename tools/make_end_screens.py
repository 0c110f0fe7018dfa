#!/usr/bin/env python3
"""Writes the failure screen (data/templates/LooseCanvas.json) from the win screen
(data/templates/WinCanvas.json, written by hand: the base): the same board, title and four buttons, with
the failure's picture, title, first two buttons and menu button picture. Edit the win screen, or the
overrides below, and run this; not the failure screen's file.

Python 3 standard library only; the output is the same on every run.

    python3 tools/make_end_screens.py [DATA_DIR]
"""
import copy
import json
import os
import sys

COMMENT = ("The failure screen, hidden until the soldier has lain dead for the level's wait. Replay, a change "
           "of difficulty (which replays), the level list and the main menu.")
# The object's name stays as shipped: traces name the screen by it (`screen {name}`).
NAME = "LooseCanvas"

# (child of the screen, component type or None for the child itself, field, value); a field "color[1]"
# sets one channel; "onClick.operation" the first call's operation; "Label.text" the label child's text,
# "Label.id" drops the label's id; "component" replaces the whole component.
OVERRIDES = [
    # The failure's menu in place of the win's (whose way-on text and label are the win's alone).
    (None, "WinCanvasMenu", "component", {"type": "LoseCanvasMenu"}),
    ("Next", None, "Label.id", None),
    ("Board", "Image", "sprite", "panel_lose"),
    ("Title", "Text", "text", "You are dead"),
    ("Title", "Text", "color[1]", 0.55),
    # The win's Next button becomes Replay, its Replay button the change of difficulty.
    ("Next", None, "name", "Replay"),
    ("Next", "Button", "onClick.operation", "Replay"),
    ("Next", None, "Label.text", "Replay"),
    ("Replay", None, "name", "Difficulty"),
    ("Replay", "Button", "onClick.operation", "OnChangeLevelOfDifficulty"),
    ("Replay", None, "Label.text", "Difficulty"),
    ("Menu", "Image", "sprite", "menu_button_stop"),
]


def component(obj, kind):
    found = [c for c in obj.get("components", []) if c.get("type") == kind]
    if len(found) != 1:
        sys.exit(f"make_end_screens: '{obj.get('name')}' has {len(found)} {kind} components, not one")
    return found[0]


def child(obj, name):
    found = [c for c in obj.get("children", []) if c.get("name") == name]
    if len(found) != 1:
        sys.exit(f"make_end_screens: '{obj.get('name')}' has {len(found)} children named {name}, not one")
    return found[0]


def failure_screen(win):
    screen = {k: (COMMENT if k == "comment" else copy.deepcopy(v)) for k, v in win.items()}
    root = screen["object"]
    root["name"] = NAME
    # Children first looked up by their names in the win screen, before any is renamed.
    targets = {name: child(root, name) for name in {c for c, _, _, _ in OVERRIDES if c}}
    for name, kind, field, value in OVERRIDES:
        obj = targets[name] if name else root
        if field == "Label.text":
            component(child(obj, "Label"), "Text")["text"] = value
        elif field == "Label.id":
            child(obj, "Label").pop("id", None)
        elif field == "component":
            components = obj["components"]
            components[components.index(component(obj, kind))] = copy.deepcopy(value)
        elif kind is None:
            obj[field] = value
        elif field == "onClick.operation":
            component(obj, kind)["onClick"][0]["operation"] = value
        elif field.endswith("]"):
            key, index = field[:-1].split("[")
            component(obj, kind)[key][int(index)] = value
        else:
            component(obj, kind)[field] = value
    return screen


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    folder = os.path.join(data, "templates")
    with open(os.path.join(folder, "WinCanvas.json"), encoding="utf-8") as f:
        win = json.load(f)
    with open(os.path.join(folder, NAME + ".json"), "w", encoding="utf-8") as f:
        json.dump(failure_screen(win), f, indent=1)
        f.write("\n")
    print(f"the failure screen written to {folder}")


if __name__ == "__main__":
    main()
