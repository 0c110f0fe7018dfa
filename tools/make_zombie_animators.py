#!/usr/bin/env python3
"""Writes the animators of the zombie kinds that differ from the walker's in a few places
(data/animators/zombie_climber.json, zombie_torn.json) from the walker's (data/animators/zombie_walker.json,
written by hand: the base). Edit the walker, or a kind's overrides here, and run this; not the kinds' files.

Python 3 standard library only; the output is the same on every run.

    python3 tools/make_zombie_animators.py [DATA_DIR]

- climber: the walker's layers, timing and events with its own sprites (zombie_b_*);
- torn: the walker's, but either death tears the zombie apart: one clip "torn" in place of the second
  death's, which shows what is left and calls DoEffect (the parts fly from the effect point); both death
  states play it.
"""
import copy
import json
import os
import sys

CLIMBER_COMMENT = ("The climber-thrower zombie's body: the walker's layers and timing with its own sprites. "
                   "Layers by index: 0 body, 1 throw, 2 scream, 3 attack, 4 hit. On the body layer it runs above "
                   "1 m/s and drags itself along while IsCrawling.")
TORN_COMMENT = ("The walker's body for levels with explosives: the same states, but either death tears the "
                "zombie apart: its parts fly from its effect point and what is left is a stain. On the body "
                "layer it runs above 1 m/s and drags itself along while IsCrawling.")
TORN_CLIP = {"length": 0.6, "frames": [{"time": 0, "sprite": "zombie_remains"}],
             "events": [{"time": 0.0, "call": "DoEffect"}]}


def with_comment(animator, comment):
    """The animator with its comment replaced, keeping the keys' order."""
    return {k: (comment if k == "comment" else v) for k, v in animator.items()}


def climber(walker):
    kind = with_comment(copy.deepcopy(walker), CLIMBER_COMMENT)

    def own_sprites(node):
        if isinstance(node, dict):
            for k, v in node.items():
                if k == "sprite" and isinstance(v, str) and v.startswith("zombie_"):
                    node[k] = "zombie_b_" + v[len("zombie_"):]
                else:
                    own_sprites(v)
        elif isinstance(node, list):
            for v in node:
                own_sprites(v)

    own_sprites(kind)
    return kind


def torn(walker):
    kind = with_comment(copy.deepcopy(walker), TORN_COMMENT)
    kind["clips"] = {("torn" if name == "dead2" else name): (copy.deepcopy(TORN_CLIP) if name == "dead2" else clip)
                     for name, clip in kind["clips"].items()}
    for layer in kind["layers"]:
        for state in layer["states"]:
            if state.get("clip") in ("dead", "dead2") and state.get("name") in ("Dead1", "Dead2"):
                state["clip"] = "torn"
    return kind


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    folder = os.path.join(data, "animators")
    with open(os.path.join(folder, "zombie_walker.json"), encoding="utf-8") as f:
        walker = json.load(f)
    for name, make in (("zombie_climber", climber), ("zombie_torn", torn)):
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(make(walker), f, indent=1)
            f.write("\n")
    print(f"2 zombie animators written to {folder}")


if __name__ == "__main__":
    main()
