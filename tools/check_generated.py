#!/usr/bin/env python3
"""Runs every tool that writes shipped files into a temporary folder and compares what it wrote with the
repository's copy: a hand edit of a generated file, or a generator changed without being run, fails here.
Prints one line per file that differs or is missing and exits 1 when there is one.

  tools/check_generated.py [--only NAME ...]     NAME: menus, sprites, tilesets, "zombie animators", "end screens", sounds,
                                                   icons
  tools/check_generated.py --self-test           also plants a change in a copy of one generated file

Generated: the menu scenes and their templates (tools/make_menus.py), the pixel art and its index
(tools/make_sprites/make_sprites.py), the Tiled tilesets, object types and project
(tools/make_sprites/make_tilesets.py), the climber's and the torn zombie's animators from the walker's
(tools/make_zombie_animators.py), the failure screen from the win screen (tools/make_end_screens.py), the
sounds (tools/make_sounds.py), the icons (tools/make_icons.py).
Everything else under data/ is written by hand (data/README.md says which is which).
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))

# name -> (command given the output folder, folders it writes into, repository folders it reads, copied
# into the output folder first: compared too, they are the repository's own)
GENERATORS = {
    "menus": (lambda out: ["tools/make_menus.py", os.path.join(out, "data")], ["data/scenes", "data/templates"], []),
    "sprites": (lambda out: ["tools/make_sprites/make_sprites.py", os.path.join(out, "data")], ["data/sprites"], []),
    "tilesets": (lambda out: ["tools/make_sprites/make_tilesets.py", os.path.join(out, "data")], ["data/maps/tiles"],
                 ["data/maps/legends", "data/templates", "data/sprites"]),
    "zombie animators": (lambda out: ["tools/make_zombie_animators.py", os.path.join(out, "data")], [],
                         ["data/animators"]),
    "end screens": (lambda out: ["tools/make_end_screens.py", os.path.join(out, "data")], [], ["data/templates"]),
    "sounds": (lambda out: ["tools/make_sounds.py", os.path.join(out, "data", "sounds")], ["data/sounds"], []),
    "icons": (lambda out: ["tools/make_icons.py", out], ["data", "packaging/icons"], []),
}


def differences(out, shipped_root):
    faults = []
    for folder, _, names in os.walk(out):
        for name in sorted(names):
            made = os.path.join(folder, name)
            rel = os.path.relpath(made, out)
            shipped = os.path.join(shipped_root, rel)
            if not os.path.exists(shipped):
                faults.append(f"{rel}: written by a generator but not in the repository")
            elif not filecmp.cmp(made, shipped, shallow=False):
                faults.append(f"{rel}: differs from what its generator writes")
    return faults


def run(names, shipped_root):
    faults = []
    for name in names:
        # A folder of its own for each: what one writes never hides what another wrote.
        with tempfile.TemporaryDirectory(prefix="evac-generated-") as out:
            command, folders, inputs = GENERATORS[name]
            for f in inputs:
                shutil.copytree(os.path.join(ROOT, f), os.path.join(out, f))
            for f in folders:
                os.makedirs(os.path.join(out, f), exist_ok=True)
            done = subprocess.run([sys.executable] + command(out), cwd=ROOT, capture_output=True, text=True)
            if done.returncode != 0:
                faults.append(f"{name}: the generator failed: {done.stderr.strip().splitlines()[-1:]}")
            faults += differences(out, shipped_root)
    return faults


def main():
    args = sys.argv[1:]
    names = list(GENERATORS)
    if "--only" in args:
        names = [a for a in args[args.index("--only") + 1:] if not a.startswith("--")]
    faults = run(names, ROOT)
    for f in faults:
        print(f)
    if faults:
        return 1
    if "--self-test" in args:
        # The menus against a copy of the repository's menus with one letter changed: must be found.
        with tempfile.TemporaryDirectory(prefix="evac-planted-") as copy:
            for f in ("data/scenes", "data/templates"):
                shutil.copytree(os.path.join(ROOT, f), os.path.join(copy, f))
            planted = os.path.join(copy, "data", "scenes", "MainMenu.json")
            with open(planted, encoding="utf-8") as f:
                text = f.read()
            with open(planted, "w", encoding="utf-8") as f:
                f.write(text.replace('"StartNewGame"', '"StartNewGme"', 1))
            found = run(["menus"], copy)
            if found != ["data/scenes/MainMenu.json: differs from what its generator writes"]:
                print(f"a change planted in the menus was not found as such: {found}")
                return 1
            print("planted change found: " + found[0])
    print(f"{', '.join(names)}: the repository holds what the generators write")
    return 0


if __name__ == "__main__":
    sys.exit(main())
