#!/usr/bin/env python3
"""Levels drawn in Tiled make the same scene however they reach the game.

    tiled_maps_test.py convert EVAC DATA_DIR    levels drawn in characters (the generator's, seeds 1-6)
                                                 converted by tools/map_to_tiled.py build the same objects
    tiled_maps_test.py roundtrip EVAC DATA_DIR  every shipped .tmj saved by Tiled as TMX and back to JSON
                                                 (tiled --export-map, headless) builds the same objects

The objects are compared by `evac --dump-scene` (the map's object descriptions, then one line an object).
roundtrip exits 77 (skipped) when Tiled is not installed.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONVERTER = os.path.join(HERE, "..", "..", "tools", "map_to_tiled.py")
SKIP = 77


def dump(evac, scene, data):
    done = subprocess.run([evac, "--dump-scene", scene, "--data", data], capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f"FAIL: evac --dump-scene {scene} --data {data}: exit {done.returncode}: "
                         f"{done.stderr.strip()}")
    return done.stdout


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a.splitlines(), b.splitlines())):
        if x != y:
            return f"line {i + 1}:\n  {x[:300]}\n  {y[:300]}"
    return f"one has {abs(len(a.splitlines()) - len(b.splitlines()))} more lines"


def convert(evac, data, work):
    failures = 0
    copy = os.path.join(work, "data")
    shutil.copytree(data, copy)
    for seed in range(1, 7):
        made = subprocess.run([evac, "--generate", str(seed), "--data", data], capture_output=True, text=True,
                              check=True).stdout
        ascii_name, tiled_name = f"sketch{seed}", f"sketch{seed}_tiled"
        with open(os.path.join(copy, "scenes", ascii_name + ".json"), "w") as f:
            f.write(made)
        done = subprocess.run([sys.executable, CONVERTER, "-", "--name", tiled_name, "--data", copy],
                              input=made, capture_output=True, text=True)
        if done.returncode != 0:
            print(f"FAIL: seed {seed}: the converter: {done.stderr.strip()}")
            failures += 1
            continue
        with open(os.path.join(copy, "scenes", tiled_name + ".json"), "w") as f:
            f.write(done.stdout)
        a, b = dump(evac, ascii_name, copy), dump(evac, tiled_name, copy)
        objects = len(a.splitlines())
        if a != b:
            print(f"FAIL: generated level {seed}: the converted map builds another scene: {first_difference(a, b)}")
            failures += 1
        else:
            print(f"ok: generated level {seed}: {objects} lines alike")
    return failures


def shipped_tiled_scenes(data):
    out = []
    for name in sorted(os.listdir(os.path.join(data, "scenes"))):
        if not name.endswith(".json"):
            continue
        scene = json.load(open(os.path.join(data, "scenes", name)))
        if isinstance(scene.get("map"), dict) and "tiled" in scene["map"]:
            out.append((name[:-5], scene["map"]["tiled"]))
    return out


def roundtrip(evac, data, work):
    tiled = shutil.which("tiled")
    if not tiled:
        print("SKIPPED: Tiled is not installed (apt-get install tiled, or scripts/install-deps); "
              "the round trip through tiled --export-map needs it")
        return None
    copy = os.path.join(work, "data")
    shutil.copytree(data, copy)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work)
    maps = os.path.join(copy, "maps")
    failures = 0
    scenes = shipped_tiled_scenes(data)
    if len(scenes) < 12:
        print(f"FAIL: only {len(scenes)} shipped scenes are drawn in Tiled")
        return 1
    for scene, name in scenes:
        tmj = os.path.join(maps, name + ".tmj")
        tmx = os.path.join(maps, name + ".tmx")
        # Saved where the map lies, so that its tilesets' paths stay as they are.
        for fmt, src, dst in (("tmx", tmj, tmx), ("json", tmx, tmj)):
            done = subprocess.run([tiled, "--export-map", fmt, src, dst], env=env, capture_output=True, text=True)
            if done.returncode != 0 or not os.path.exists(dst):
                print(f"FAIL: {scene}: tiled --export-map {fmt}: exit {done.returncode}: {done.stderr.strip()}")
                return 1
        os.remove(tmx)
        a, b = dump(evac, scene, data), dump(evac, scene, copy)
        if a != b:
            print(f"FAIL: scene {scene}: the map saved by Tiled builds another scene: {first_difference(a, b)}")
            failures += 1
        else:
            print(f"ok: scene {scene} (data/maps/{name}.tmj -> TMX -> JSON): {len(a.splitlines())} lines alike")
    return failures


def main():
    mode, evac, data = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    with tempfile.TemporaryDirectory() as work:
        failures = convert(evac, data, work) if mode == "convert" else roundtrip(evac, data, work)
    if failures is None:
        sys.exit(SKIP)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
