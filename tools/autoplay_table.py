#!/usr/bin/env python3
"""Plays levels with the built-in player, headless, and prints how each run went as a Markdown table.

Every run gets a fresh store of its own, so that no run unlocks anything for another.

    tools/autoplay_table.py build/evac --levels 0-11 --seeds 1-5 --difficulty 0 --jobs 8

With --generated 1-50 it plays the generated levels of those level seeds instead (scenes "generated-N").
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile


def span(text):
    """'0-3,7' -> [0, 1, 2, 3, 7]"""
    values = []
    for part in text.split(","):
        low, _, high = part.partition("-")
        values.extend(range(int(low), int(high or low) + 1))
    return values


def scene_of(level):
    return level if isinstance(level, str) else str(level)


def play(evac, level, seed, difficulty, seconds):
    with tempfile.TemporaryDirectory() as folder:
        trace = os.path.join(folder, "trace.jsonl")
        args = [evac, "--headless", "--scene", scene_of(level), "--autoplay", "--seed", str(seed),
                "--difficulty", str(difficulty), "--seconds", str(seconds),
                "--store", os.path.join(folder, "store.json"), "--trace", trace]
        done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        events = []
        if os.path.exists(trace):
            with open(trace) as lines:
                events = [json.loads(line) for line in lines if line.strip()]
    won = next((e for e in events if e["event"] == "level_won"), None)
    failed = next((e for e in events if e["event"] == "level_failed"), None)
    summary = next((e for e in reversed(events) if e["event"] == "summary"), {})
    kills = summary.get("killed", 0)
    samples = summary.get("samples", 0)
    health = summary.get("health", 0)
    crawls = sum(1 for e in events if e["event"] == "zombie_crawled")
    end = won or failed
    at = end["time"] if end and "time" in end else summary.get("frames", 0) / 60
    if won:
        text = f"won {at:.1f} s, {kills} kills, {samples} samples, health {health}, {crawls} crawls"
    elif failed:
        text = f"**lost** (killed at {at:.1f} s, {kills} kills, {samples} samples, {crawls} crawls)"
    else:
        text = f"**lost** (time limit at {at:.1f} s, {kills} kills, {samples} samples, {crawls} crawls)"
    if done.returncode not in (0,):
        text += f" (exit {done.returncode}: {done.stderr.strip().splitlines()[-1:]})"
    return level, seed, bool(won), text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("evac")
    parser.add_argument("--levels", default="0-11")
    parser.add_argument("--generated", help="level seeds of generated levels to play instead, e.g. 1-50")
    parser.add_argument("--seeds", default="1-5")
    parser.add_argument("--difficulty", type=int, default=0, help="0 Normal, 1 Hard, 2 Legend")
    parser.add_argument("--seconds", type=float, default=1200)
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()
    levels, seeds = span(options.levels), span(options.seeds)
    if options.generated:
        levels = [f"generated-{n}" for n in span(options.generated)]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        runs = [pool.submit(play, options.evac, level, seed, options.difficulty, options.seconds)
                for level in levels for seed in seeds]
        results = {(level, seed): (won, text) for level, seed, won, text in (r.result() for r in runs)}
    print("| level | " + " | ".join(f"seed {s}" for s in seeds) + " |")
    print("|---|" + "---|" * len(seeds))
    for level in levels:
        name = f"scene \"{level}\"" if isinstance(level, str) else f"{level + 1} (scene \"{level}\")"
        print(f"| {name} | " +
              " | ".join(results[(level, s)][1] for s in seeds) + " |")
    wins = sum(1 for won, _ in results.values() if won)
    print(f"\n{wins} of {len(results)} runs won", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
