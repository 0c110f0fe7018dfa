#!/usr/bin/env python3
"""Checks that the folders of src/ are floors: no folder includes a header of a folder on a floor above it,
and the include graph between folders has no cycle. Prints every include that breaks the rule (file, line,
included header) and exits 1 when there is one that tools/floors_known.txt does not list, or when that list
names one that is gone (so the list only shrinks).

  tools/check_floors.py [SRC]        (default: the src/ beside this script's folder)
  tools/check_floors.py --graph      prints the folder graph: from -> to (number of includes)
"""
import collections
import os
import re
import sys

# Lowest first. A folder may include its own floor's folders and those below; folders on one floor may
# include each other only without forming a cycle.
FLOORS = [
    ["platform"],  # the engine
    ["game", "audio", "camera"],  # game state (managers, missions, the world's level state) and its services
    # The actors, lowest first: what hits and what is left lying (projectiles, explosives, blood, pools,
    # hazards); the soldier; what comes at him or is there for him; the prototype shooting enemies.
    ["combat"],
    ["player"],
    ["zombies", "pickups"],
    ["prototypes"],
    ["level", "ui", "ads"],  # the level's flow, the built-in player, screens
]

KNOWN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "floors_known.txt")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    parts = path.split("/")
    return parts[0] if len(parts) > 1 else None


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    floor = {name: i for i, names in enumerate(FLOORS) for name in names}
    edges = collections.defaultdict(list)  # (from, to) -> [(file, line, header)]
    faults = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".hpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            here = folder_of(path)
            if here is None:
                continue  # main.cpp sits on top of everything
            if here not in floor:
                faults.append(f"{path}: folder '{here}' is on no floor (add it to FLOORS in {sys.argv[0]})")
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    there = folder_of(m.group(1))
                    if there is None or there == here or there not in floor:
                        continue
                    edges[(here, there)].append((path, number, m.group(1)))
                    if floor[there] > floor[here]:
                        faults.append((path, number, m.group(1), f"a floor above '{here}'"))
    # Cycles among folders of one floor (includes upward are reported above).
    graph = collections.defaultdict(set)
    for (a, b) in edges:
        if floor[a] == floor[b]:
            graph[a].add(b)
    for (a, b), where in sorted(edges.items()):
        if floor[a] == floor[b] and reaches(graph, b, a):
            for path, number, header in where:
                faults.append((path, number, header, f"'{a}' and '{b}' include each other"))
    if "--graph" in sys.argv:
        for (a, b), where in sorted(edges.items()):
            print(f"{a} -> {b} ({len(where)})")
    if "--write-known" in sys.argv:
        with open(KNOWN, "w", encoding="utf-8") as f:
            f.write("# Includes that still break the floors (tools/check_floors.py); remove a line when it is mended.\n")
            for key in sorted({f"{path} {header}" for path, _, header, _ in faults}):
                f.write(key + "\n")
    known = set()
    if os.path.exists(KNOWN):
        with open(KNOWN, encoding="utf-8") as f:
            known = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    found = {f"{path} {header}" for path, _, header, _ in faults}
    bad = 0
    for path, number, header, why in faults:
        if f"{path} {header}" not in known:
            print(f"src/{path}:{number}: includes {header}: {why}")
            bad += 1
    for gone in sorted(known - found):
        print(f"{os.path.relpath(KNOWN)}: '{gone}' is mended: remove the line")
        bad += 1
    if known & found:
        print(f"{len(known & found)} known includes still break the floors ({os.path.relpath(KNOWN)})")
    return 1 if bad else 0


def reaches(graph, start, goal):
    seen, todo = set(), [start]
    while todo:
        node = todo.pop()
        if node == goal:
            return True
        if node not in seen:
            seen.add(node)
            todo.extend(graph[node])
    return False


if __name__ == "__main__":
    sys.exit(main())
