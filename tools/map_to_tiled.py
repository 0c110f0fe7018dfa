#!/usr/bin/env python3
"""Converts a level drawn in characters (a scene whose "map" names a .map file or holds "rows") into a
Tiled map, data/maps/NAME.tmj, and points the scene at it.

    tools/map_to_tiled.py SCENE [--data DIR] [--name NAME] [--keep-scene] [--keep-map]

The map's cell, origin and shared legend become the Tiled map's properties "cell", "originX", "originY" and
"theme". Each character becomes what its legend entry's "tiled" name says: a tile of the theme's tileset
(data/maps/tiles/THEME.tsj) when the tileset has that kind, otherwise a point object of that class at the
entry's anchor (bottom middle, middle or top middle of its cell). The scene keeps its own legend entries.
Unless --keep-scene, the scene file's "map" becomes {"tiled": NAME, ...}; unless --keep-map, the .map file
is removed. A scene may also be read from standard input (SCENE "-") with --name, e.g. a generated level:
    build/evac --generate 7 | tools/map_to_tiled.py - --name g7 --data DIR
"""
import argparse
import json
import os
import sys

TILE = 16  # pixels a cell; the kit's tilesets are cut at this size


def fail(message):
    print(f"map_to_tiled: {message}", file=sys.stderr)
    sys.exit(2)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scene")
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    parser.add_argument("--name", help="the .tmj file's name (default: the map file's or the scene's)")
    parser.add_argument("--keep-scene", action="store_true")
    parser.add_argument("--keep-map", action="store_true")
    options = parser.parse_args()
    data = options.data
    if options.scene == "-":
        scene_path = None
        scene = json.load(sys.stdin)
        if not options.name:
            fail("a scene from standard input needs --name")
    else:
        scene_path = os.path.join(data, "scenes", options.scene + ".json")
        scene = json.load(open(scene_path))
    desc = scene.get("map")
    if not isinstance(desc, dict):
        fail(f"{options.scene}: the scene has no map")
    if "rows" in desc:
        rows = list(desc["rows"])
        map_path = None
    else:
        map_path = os.path.join(data, "maps", desc["file"] + ".map")
        rows = open(map_path).read().split("\n")
    rows = [r.rstrip("\r").rstrip(" ") for r in rows]
    while rows and not rows[-1]:
        rows.pop()
    legends = desc.get("legends", [])
    if len(legends) != 1:
        fail(f"{options.scene}: a Tiled map takes one shared legend (its theme), not {legends}")
    theme = legends[0]
    legend = {}
    for k, v in json.load(open(os.path.join(data, "maps", "legends", theme + ".json")))["legend"].items():
        legend[k] = v
    for k, v in desc.get("legend", {}).items():
        legend.pop(k, None)
        legend[k] = v
    tileset_path = os.path.join(data, "maps", "tiles", theme + ".tsj")
    tileset = json.load(open(tileset_path))
    tile_of = {}
    for t in tileset.get("tiles", []):
        for p in t.get("properties", []):
            if p["name"] == "kind":
                tile_of[p["value"]] = t["id"] + 1
    width = max(len(r) for r in rows)
    height = len(rows)
    cells = [0] * (width * height)
    objects = []
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch in " .":
                continue
            entry = legend.get(ch)
            if not isinstance(entry, dict) or "tiled" not in entry:
                fail(f"{options.scene}: row {r + 1}, column {c + 1}: '{ch}' has no \"tiled\" name in the legend")
            kind = entry["tiled"]
            if kind in tile_of:
                cells[r * width + c] = tile_of[kind]
                continue
            anchor = entry.get("anchor", "center")
            y = {"bottom": (r + 1) * TILE, "top": r * TILE}.get(anchor, r * TILE + TILE // 2)
            objects.append({"id": len(objects) + 1, "name": "", "type": kind, "x": c * TILE + TILE // 2,
                            "y": y, "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True})
    name = options.name or (desc["file"] if "file" in desc else options.scene)
    cell = desc.get("cell", 1)
    origin = desc.get("origin", [0, 0])
    tmj = {
        "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
        "renderorder": "right-down", "width": width, "height": height, "tilewidth": TILE, "tileheight": TILE,
        "infinite": False, "compressionlevel": -1,
        "properties": [{"name": "cell", "type": "float", "value": cell},
                       {"name": "originX", "type": "float", "value": origin[0]},
                       {"name": "originY", "type": "float", "value": origin[1]},
                       {"name": "theme", "type": "string", "value": theme}],
        "tilesets": [{"firstgid": 1, "source": "tiles/" + theme + ".tsj"}],
        "layers": [
            {"id": 1, "name": "Level", "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": height,
             "opacity": 1, "visible": True, "data": cells},
            {"id": 2, "name": "Things", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
             "opacity": 1, "visible": True, "objects": objects},
        ],
        "nextlayerid": 3, "nextobjectid": len(objects) + 1,
    }
    out = os.path.join(data, "maps", name + ".tmj")
    with open(out, "w") as f:
        # One tile row a line, so that a map diffs by rows as the drawing of characters did.
        text = json.dumps(tmj, indent=1)
        lines = ",\n".join("  " + ",".join(str(v) for v in cells[i * width:(i + 1) * width])
                           for i in range(height))
        text = text.replace(json.dumps(cells, indent=1).replace("\n", "\n   "), "[\n" + lines + "\n   ]")
        f.write(text + "\n")
    new_map = {"tiled": name}
    for k in ("comment", "legend"):
        if k in desc:
            new_map[k] = desc[k]
    scene["map"] = new_map
    if scene_path and not options.keep_scene:
        with open(scene_path, "w") as f:
            f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")
    elif not scene_path:
        json.dump(scene, sys.stdout, indent=1)
        print()
    if map_path and not options.keep_map:
        os.remove(map_path)


if __name__ == "__main__":
    main()
