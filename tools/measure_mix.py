#!/usr/bin/env python3
"""Figures of a captured mix: peak, RMS and the samples at full scale.

Reads raw signed 16-bit little-endian PCM as SDL's disk audio driver writes it (SDL_AUDIODRIVER=disk,
SDL_DISKAUDIOFILE=FILE; the game opens 44100 Hz stereo), or a WAV file.

    python3 tools/measure_mix.py FILE [--rate 44100] [--channels 2]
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


if __name__ == "__main__":
    main()
