#!/usr/bin/env python3
"""Figures of a captured mix: peak, RMS and the samples at full scale.

Reads raw signed 16-bit little-endian PCM as SDL's disk audio driver writes it (SDL_AUDIODRIVER=disk,
SDL_DISKAUDIOFILE=FILE; the game opens 44100 Hz stereo), or a WAV file.

    python3 tools/measure_mix.py FILE [--rate 44100] [--channels 2] [--trace TRACE.jsonl]

With the run's trace (--trace of the same window run), also how far the shots stand out while the
helicopter is in view: the loudest 50 ms near each shot against the loudest 50 ms near points of the mix
between shots (0.8 s or more from any), in dB. The capture is lined up with the trace by the first sound
(the level music, started at the level's first frame).
"""

import argparse
import array
import math
import sys
import wave

FULL_SCALE = 32767


def read_samples(path, channels):
    if path.endswith(".wav"):
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2:
                sys.exit(f"{path}: only 16-bit WAV files")
            channels = w.getnchannels()
            data = w.readframes(w.getnframes())
            rate = w.getframerate()
    else:
        with open(path, "rb") as f:
            data = f.read()
        rate = None
    data = data[: len(data) - len(data) % 2]
    samples = array.array("h")
    samples.frombytes(data)
    if sys.byteorder == "big":
        samples.byteswap()
    return samples, channels, rate


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--rate", type=int, default=44100)
    parser.add_argument("--channels", type=int, default=2)
    parser.add_argument("--trace", help="the JSON Lines trace of the captured run")
    args = parser.parse_args()
    samples, channels, rate = read_samples(args.file, args.channels)
    rate = rate or args.rate
    if not samples:
        sys.exit(f"{args.file}: no samples")
    peak = max(abs(s) for s in samples)
    full = sum(1 for s in samples if s >= FULL_SCALE or s <= -FULL_SCALE)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    # Loudness over time: the share of 1 s windows that carry sound at all.
    window = rate * channels
    quiet = 0
    windows = 0
    for start in range(0, len(samples) - window + 1, window):
        windows += 1
        chunk = samples[start : start + window]
        if max(abs(s) for s in chunk) < 100:
            quiet += 1

    def dbfs(v):
        return 20.0 * math.log10(v / FULL_SCALE) if v > 0 else float("-inf")

    print(f"length      {len(samples) / channels / rate:.1f} s")
    print(f"peak        {peak} ({dbfs(peak):.2f} dBFS)")
    print(f"rms         {rms:.0f} ({dbfs(rms):.2f} dBFS)")
    print(f"full scale  {full} samples")
    print(f"silent 1 s windows {quiet} of {windows}")
    if args.trace:
        shots_over_mix(samples, channels, rate, args.trace, dbfs)


def shots_over_mix(samples, channels, rate, trace, dbfs):
    import json

    events = []
    with open(trace) as f:
        for line in f:
            line = line.strip()
            if line:
                events.append(json.loads(line))
    music = next((e["time"] for e in events if e["event"] == "music" and e.get("action") == "start"), None)
    onset = next((i for i, s in enumerate(samples) if abs(s) > 100), None)
    if music is None or onset is None:
        print("shots over the mix: no music start in the trace or no sound in the capture")
        return
    # The capture starts with the first sound and ends with the program; the disk driver's pace drifts
    # from the game's clock by a percent or two, so trace times are stretched linearly onto the capture.
    length = len(samples) / channels / rate
    first, last = onset / channels / rate, events[-1]["time"]
    stretch = (length - first) / (last - music) if last > music else 1.0

    def at(t):
        return first + (t - music) * stretch
    seen = [e["time"] for e in events if e["event"] == "helicopter" and e.get("action") == "in_view"]
    gone = [e["time"] for e in events if e["event"] == "helicopter" and e.get("action") in ("boarded", "gone")]
    if not seen:
        print("shots over the mix: the helicopter never came into view")
        return
    start, end = seen[0], (gone[0] if gone else events[-1]["time"])
    shots = [e["time"] for e in events if e["event"] == "shot" and start <= e["time"] <= end]
    step = 0.05
    frames = int(rate * step)

    def level(t):
        begin = int(at(t) * rate) * channels
        chunk = samples[max(0, begin) : max(0, begin) + frames * channels]
        if not chunk:
            return float("-inf")
        return dbfs(math.sqrt(sum(x * x for x in chunk) / len(chunk)))

    # The loudest 50 ms within 0.3 s of the traced shot (what is left of the drift), so a burst of
    # shots is measured where it is, not where the clock says.
    # The mix between shots gets the same search (the loudest 50 ms within 0.3 s), at points at least
    # 0.8 s from any shot: the two figures differ only by the shot.
    def loudest(t):
        return max(level(t + k * 0.025) for k in range(-12, 13))

    shot_levels = sorted(loudest(t) for t in shots)
    between = []
    t = start
    while t < end:
        if all(abs(t - s) >= 0.8 for s in shots):
            between.append(loudest(t))
        t += step
    between.sort()
    if not shot_levels or not between:
        print(f"shots over the mix: {len(shot_levels)} shots, {len(between)} windows between them in view")
        return
    median = lambda v: v[len(v) // 2]
    print(f"helicopter in view {start:.1f}-{end:.1f} s: {len(shot_levels)} shots, {len(between)} windows between")
    print(f"  shots, loudest 50 ms: median {median(shot_levels):.1f} dBFS, quietest {shot_levels[0]:.1f} dBFS")
    print(f"  between shots:        median {median(between):.1f} dBFS, 90th percentile "
          f"{between[int(len(between) * 0.9)]:.1f} dBFS")
    print(f"  shots over the mix:   median {median(shot_levels) - median(between):.1f} dB, quietest shot "
          f"{shot_levels[0] - median(between):.1f} dB")


if __name__ == "__main__":
    main()
