#!/usr/bin/env python3
"""Writes what Tiled needs to draw Evac's levels with the game's own art:

- data/maps/tiles/THEME.tsj + THEME.png for each theme: one tile a kind of ground (its "kind" property is
  the legend entry's "tiled" name), cut from the theme's sprites at the art's density (one cell = 0.5 units
  = 16 pixels);
- data/maps/objecttypes.json and data/evac.tiled-project: the object classes (every legend entry that is
  not a tile), with the fields of their template's own components as properties and the template's values
  as defaults; the project lists the level files (data/maps).

Run it after tools/make_sprites/make_sprites.py (the tiles are cut from the sprites): make_tilesets.py [DATA_DIR].
"""
import json
import os
import struct
import sys
import zlib

TILE = 16  # pixels: a cell of 0.5 world units at 32 pixels a unit

# The kinds drawn as tiles, in tileset order; the rest of a legend's entries are object classes.
TILE_KINDS = ["ground", "ledge", "step", "climbable", "floor_end", "floor_start", "pit", "pit_apart",
              "trap", "kill", "no_crawl", "end"]
# Invisible kinds get a marker of their own colour (RGBA).
MARKERS = {"kill": (200, 30, 30, 200), "no_crawl": (40, 90, 220, 170), "end": (90, 90, 90, 220)}
# Object colours in Tiled.
COLOURS = {"soldier": "#ff2fa84f", "sample": "#ff43c6e8", "helicopter": "#ffffd23f", "shotgun": "#ffb07a3b",
           "rifle": "#ffb07a3b"}
# Components of the platform (pictures, shapes, bodies, sounds): their fields are not a designer's
# properties of an object class.
PLATFORM = {"SpriteRenderer", "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D", "PolygonCollider2D",
            "EdgeCollider2D", "Rigidbody2D", "RigidBody2D", "Animator", "AudioSource", "ParticleSystem", "Canvas", "Text",
            "Image", "RectTransform", "PoolObject", "SortingGroup", "Light2D", "TrailRenderer",
            "LineRenderer", "DistanceJoint2D", "HingeJoint2D", "FixedJoint2D", "SpringJoint2D"}


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, w, h, kind = 8, b"", 0, 0, 6
    while pos < len(data):
        n, = struct.unpack(">I", data[pos:pos + 4])
        tag = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if tag == b"IHDR":
            w, h, depth, kind = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and kind in (2, 6), path
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    bpp = 4 if kind == 6 else 3
    stride = w * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(h):
        f = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    px = []
    for line in rows:
        for x in range(w):
            q = line[x * bpp:(x + 1) * bpp]
            px.append(tuple(q) if bpp == 4 else tuple(q) + (255,))
    return w, h, px


def write_png(path, w, h, px):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(px[y * w + x])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def sprites_of(obj):
    """Sprite names of a template's objects, root first."""
    out = []
    for c in obj.get("components", []):
        if c.get("type") == "SpriteRenderer" and c.get("sprite"):
            out.append(c["sprite"])
    for child in obj.get("children", []):
        out.extend(sprites_of(child))
    return out


def tile_picture(data, kind, entry):
    """16x16 RGBA pixels for a tile kind: the top-left of its template's first sprite, or a marker."""
    if kind in MARKERS:
        c = MARKERS[kind]
        px = []
        for y in range(TILE):
            for x in range(TILE):
                edge = x in (0, TILE - 1) or y in (0, TILE - 1) or x == y or x == TILE - 1 - y
                px.append(c if edge else (c[0], c[1], c[2], c[3] // 4))
        return px
    template = json.load(open(os.path.join(data, "templates", entry["object"]["template"] + ".json")))
    names = sprites_of(template["object"])
    w, h, src = read_png(os.path.join(data, "sprites", names[0] + ".png"))
    px = []
    for y in range(TILE):
        for x in range(TILE):
            px.append(src[(y % h) * w + (x % w)])
    if kind == "step":  # a step's deck is thin: leave the rest of the cell open
        px = [p if y < 6 else (0, 0, 0, 0) for y in range(TILE) for p in px[y * TILE:(y + 1) * TILE]]
    return px


def tiled_type(value):
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, int):
        return "int"
    if isinstance(value, float):
        return "float"
    if isinstance(value, str):
        return "string"
    return None


def class_properties(data, entry):
    """Scalar fields of the template's root components, with the template's values."""
    if "object" not in entry or "template" not in entry["object"]:
        return []
    path = os.path.join(data, "templates", entry["object"]["template"] + ".json")
    template = json.load(open(path))
    props = []
    for c in template["object"].get("components", []):
        kind = c.get("type")
        if kind in PLATFORM:
            continue
        for field, value in c.items():
            t = tiled_type(value)
            # Texts are references to other objects and assets here, not values to tune.
            if field == "type" or t is None or t == "string":
                continue
            props.append({"name": f"{kind}.{field}", "type": t, "value": value})
    return props


def write(data):
    tiles_dir = os.path.join(data, "maps", "tiles")
    os.makedirs(tiles_dir, exist_ok=True)
    classes = {}
    for theme in ("city", "outskirts", "lab"):
        legend = json.load(open(os.path.join(data, "maps", "legends", theme + ".json")))["legend"]
        by_kind = {e["tiled"]: e for e in legend.values() if isinstance(e, dict) and "tiled" in e}
        by_kind.setdefault("pit_apart", by_kind["pit"])  # a scene's own legend may give it a meaning
        pics = [tile_picture(data, k, by_kind[k]) for k in TILE_KINDS]
        width = TILE * len(pics)
        sheet = [(0, 0, 0, 0)] * (width * TILE)
        for i, pic in enumerate(pics):
            for y in range(TILE):
                for x in range(TILE):
                    sheet[y * width + i * TILE + x] = pic[y * TILE + x]
        write_png(os.path.join(tiles_dir, theme + ".png"), width, TILE, sheet)
        tileset = {
            "type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": theme,
            "tilewidth": TILE, "tileheight": TILE, "tilecount": len(pics), "columns": len(pics),
            "margin": 0, "spacing": 0, "image": theme + ".png", "imagewidth": width, "imageheight": TILE,
            "tiles": [{"id": i, "properties": [{"name": "kind", "type": "string", "value": k}]}
                      for i, k in enumerate(TILE_KINDS)],
        }
        with open(os.path.join(tiles_dir, theme + ".tsj"), "w") as f:
            json.dump(tileset, f, indent=1)
            f.write("\n")
        for kind, entry in by_kind.items():
            if kind not in TILE_KINDS and kind not in classes:
                classes[kind] = class_properties(data, entry)
    types = [{"name": k, "color": COLOURS.get(k, "#ffd0d0d0"), "properties": classes[k]} for k in sorted(classes)]
    with open(os.path.join(data, "maps", "objecttypes.json"), "w") as f:
        json.dump(types, f, indent=1)
        f.write("\n")
    project = {
        "automappingRulesFile": "",
        "commands": [],
        "extensionsPath": "extensions",
        "folders": ["maps"],
        "objectTypesFile": "maps/objecttypes.json",
        # Tiled 1.9 and later read the classes from here.
        "propertyTypes": [{"id": i + 1, "name": t["name"], "type": "class", "color": t["color"],
                           "drawFill": True, "useAs": ["object"],
                           "members": [{"name": p["name"], "type": p["type"], "value": p["value"]}
                                       for p in t["properties"]]} for i, t in enumerate(types)],
    }
    with open(os.path.join(data, "evac.tiled-project"), "w") as f:
        json.dump(project, f, indent=1)
        f.write("\n")


def main():
    write(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data"))


if __name__ == "__main__":
    main()
