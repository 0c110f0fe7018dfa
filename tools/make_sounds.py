#!/usr/bin/env python3
"""Synthesises the game's sounds into data/sounds/NAME.flac (22050 Hz, 16-bit, mono, lossless).

Every sound is made here from sine, square, saw and filtered noise, with a fixed random seed per sound,
so running the tool again writes the same files. Loops (helicopter, plane, the two tunes) are rendered
with their tails wrapped round to the start, so they repeat without a click.

    python3 tools/make_sounds.py [OUTPUT_DIR]     (default: data/sounds beside this tool)
"""

import math
import os
import random
import sys

from flac_writer import write_flac

RATE = 22050  # samples per second
TAU = 2.0 * math.pi


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def mix_into(dest, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dest starting at `at` seconds; with wrap, what runs past the end starts again."""
    start = frames(at)
    n = len(dest)
    for i, v in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dest[j] += v * gain
    return dest


def envelope(n, attack, decay_rate, release=0.005):
    """Fast attack (seconds), exponential decay (1/seconds), short release at the end."""
    a = max(1, frames(attack))
    r = max(1, frames(release))
    out = []
    for i in range(n):
        t = i / RATE
        e = min(1.0, i / a) * math.exp(-decay_rate * t)
        if i > n - r:
            e *= (n - i) / r
        out.append(e)
    return out


def tone(freq, seconds, shape="sine", attack=0.005, decay=3.0, vibrato=0.0, vib_rate=5.0, slide=0.0,
         release=0.005):
    """A note; `slide` multiplies the frequency by (1 + slide) over its length. Loop material takes
    release=0, so that it does not fade at the seam."""
    n = frames(seconds)
    env = envelope(n, attack, decay, release)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + slide * t / seconds) * (1.0 + vibrato * math.sin(TAU * vib_rate * t))
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
            v *= 0.5
        elif shape == "saw":
            v = (2.0 * p - 1.0) * 0.6
        elif shape == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        else:
            raise ValueError(shape)
        out.append(v * env[i])
    return out


def noise(rng, seconds, attack=0.002, decay=10.0, cutoff=4000.0, highpass=0.0, release=0.005):
    """White noise through a one-pole low-pass at `cutoff` Hz (and a high-pass when given)."""
    n = frames(seconds)
    env = envelope(n, attack, decay, release)
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    hp = 1.0 - math.exp(-TAU * highpass / RATE) if highpass > 0 else 0.0
    low = 0.0
    base = 0.0
    out = []
    for i in range(n):
        low += a * (rng.uniform(-1.0, 1.0) - low)
        v = low
        if hp:
            base += hp * (v - base)
            v -= base
        out.append(v * env[i])
    return out


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    low = 0.0
    out = []
    for v in samples:
        low += a * (v - low)
        out.append(low)
    return out


def resonator(samples, freq, q):
    """A two-pole band-pass at `freq` Hz with quality `q` (peak gain 1): one formant of a voice."""
    w = TAU * freq / RATE
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def vowel(samples, formants):
    """Shapes a buzz into a vowel: the sum of its formants, each (Hz, q, gain)."""
    out = [0.0] * len(samples)
    for freq, q, gain in formants:
        for i, v in enumerate(resonator(samples, freq, q)):
            out[i] += v * gain
    return out


def buzz(rng, freq, seconds, slide=0.0, jitter=0.0, attack=0.02, decay=2.0, release=0.03):
    """A glottal buzz: a saw whose pitch wanders by `jitter` (fraction) and glides by `slide`."""
    n = frames(seconds)
    env = envelope(n, attack, decay, release)
    out = []
    phase = 0.0
    wobble = 0.0
    for i in range(n):
        t = i / RATE
        if i % 220 == 0:
            wobble = rng.uniform(-jitter, jitter)
        f = freq * (1.0 + slide * t / seconds) * (1.0 + wobble)
        phase += f / RATE
        out.append((2.0 * (phase % 1.0) - 1.0) * env[i])
    return out


# Formants (Hz, q, gain) of the vowels the voices use: a low "uh" and an open "ah".
UH = ((520.0, 6.0, 1.0), (1050.0, 8.0, 0.5), (2400.0, 10.0, 0.2))
AH = ((780.0, 6.0, 1.0), (1250.0, 8.0, 0.6), (2700.0, 10.0, 0.25))


def loop_lowpass(samples, cutoff):
    """Low-pass of a loop: the filter runs round it twice and the second pass is kept, so the filter's
    state at the seam is the same on both sides."""
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    low = 0.0
    for v in samples:
        low += a * (v - low)
    out = []
    for v in samples:
        low += a * (v - low)
        out.append(low)
    return out


def normalise(samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def note_freq(name):
    """'A4' -> 440 Hz; sharps as 'C#4'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


# --- effects ---------------------------------------------------------------------------------------


def gunshot(rng, length, cutoff, decay, thump_freq, thump_gain):
    """A crack (a few milliseconds of bright noise), the body (noise under `cutoff`), a falling thump, and
    a dull tail like the report coming back off the walls."""
    out = noise(rng, length, decay=decay, cutoff=cutoff)
    mix_into(out, noise(rng, 0.006, attack=0.0003, decay=400.0, cutoff=11000.0, highpass=2500.0), gain=1.2)
    mix_into(out, tone(thump_freq, length, decay=decay * 1.5, slide=-0.6), gain=thump_gain)
    mix_into(out, noise(rng, length, attack=0.02, decay=decay * 0.35, cutoff=900.0), at=0.01, gain=0.35)
    return out


def click(rng, length=0.03, cutoff=7000.0, freq=2200.0):
    out = noise(rng, length, decay=120.0, cutoff=cutoff, highpass=800.0)
    mix_into(out, tone(freq, length, decay=150.0), gain=0.5)
    return out


def growl(rng, base, length, slide, roughness):
    """A zombie's groan: a rough, wandering buzz through an "uh" mouth, with breath noise."""
    src = buzz(rng, base, length, slide=slide, jitter=0.06, attack=0.03, decay=1.2)
    mix_into(src, noise(rng, length, attack=0.02, decay=1.5, cutoff=3000.0), gain=roughness)
    # A slow tremble of the jaw.
    src = [v * (0.75 + 0.25 * math.sin(TAU * 7.0 * i / RATE)) for i, v in enumerate(src)]
    return lowpass(vowel(src, UH), 3200.0)


def scream(rng, base, length):
    """A zombie's shriek: a high buzz through an open "ah", falling at the end, over breath noise."""
    src = buzz(rng, base, length, slide=-0.3, jitter=0.03, attack=0.06, decay=1.0, release=0.08)
    upper = buzz(rng, base * 2.01, length, slide=-0.35, jitter=0.04, attack=0.08, decay=1.2, release=0.08)
    mix_into(src, upper, gain=0.35)
    mix_into(src, noise(rng, length, attack=0.05, decay=1.0, cutoff=5000.0, highpass=600.0), gain=0.35)
    return lowpass(vowel(src, AH), 4500.0)


def arpeggio(notes, step, length, shape="triangle", decay=4.0):
    out = silence(length)
    for i, name in enumerate(notes):
        mix_into(out, tone(note_freq(name), min(0.6, length - i * step), shape=shape, decay=decay), at=i * step)
    return out


def rotor(rng, length, rate, cutoff):
    """Noise pulsed `rate` times a second; length holds whole pulses so it loops."""
    base = loop_lowpass([rng.uniform(-1.0, 1.0) for _ in range(frames(length))], cutoff)
    hum = tone(55.0, length, shape="triangle", attack=0.0, decay=0.0, release=0.0)
    out = []
    for i, v in enumerate(base):
        t = i / RATE
        pulse = 0.35 + 0.65 * (0.5 + 0.5 * math.cos(TAU * rate * t)) ** 4
        out.append(v * pulse + 0.25 * hum[i])
    return out


def drone(length, freq, beat):
    """An engine drone: two close saws beating `beat` times a second, whole beats so it loops."""
    out = []
    pa = pb = 0.0
    for i in range(frames(length)):
        pa += freq / RATE
        pb += (freq + beat) / RATE
        v = ((2.0 * (pa % 1.0) - 1.0) + (2.0 * (pb % 1.0) - 1.0)) * 0.5
        out.append(v)
    return loop_lowpass(loop_lowpass(out, 900.0), 900.0)


# --- tunes -----------------------------------------------------------------------------------------
#
# Each tune is a loop of whole bars with a melody, a bass line, harmony and drums. Notes are rendered one
# by one and added in at their beat; tails that run past the end wrap round to the start, so the loop has
# no seam. Melodies are written as (note, beats) with None for a rest.


def synth(freq, seconds, shape="saw", attack=0.01, release=0.08, decay=0.0, vibrato=0.0, vib_rate=5.0,
          detune=0.0, cutoff=0.0, slide=0.0):
    """A sustained note: linear attack, exponential `decay` (1/s, 0 holds), linear release at the end.
    `detune` (cents) adds a second oscillator for width; `cutoff` runs two one-pole low-passes."""
    n = frames(seconds)
    a = max(1, frames(attack))
    r = max(1, frames(release))
    ratio = 2.0 ** (detune / 1200.0)
    out = []
    p1 = p2 = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + slide * t / seconds) * (1.0 + vibrato * math.sin(TAU * vib_rate * t))
        p1 += f / RATE
        p2 += f * ratio / RATE
        v = 0.0
        for p in ((p1, p2) if detune else (p1,)):
            q = p % 1.0
            if shape == "saw":
                v += 2.0 * q - 1.0
            elif shape == "square":
                v += 1.0 if q < 0.5 else -1.0
            elif shape == "pulse":  # a quarter-duty pulse, centred so that it carries no DC
                v += 1.5 if q < 0.25 else -0.5
            elif shape == "triangle":
                v += 4.0 * abs(q - 0.5) - 1.0
            else:
                v += math.sin(TAU * q)
        if detune:
            v *= 0.5
        e = min(1.0, i / a) * (math.exp(-decay * t) if decay else 1.0)
        if i > n - r:
            e *= (n - i) / r
        out.append(v * e)
    if cutoff:
        out = lowpass(lowpass(out, cutoff), cutoff)
    return out


def kick(seconds=0.35):
    """A falling sine (150 Hz down to 45 Hz) with a short click on top."""
    n = frames(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 45.0 + 105.0 * math.exp(-t * 28.0)
        phase += f / RATE
        out.append(math.sin(TAU * phase) * math.exp(-t * 9.0) * min(1.0, i / 30.0))
    rng = random.Random(101)
    mix_into(out, noise(rng, 0.012, attack=0.0005, decay=300.0, cutoff=6000.0), gain=0.4)
    return out


def snare(rng, seconds=0.22, tone_gain=0.5):
    out = noise(rng, seconds, attack=0.001, decay=16.0, cutoff=7000.0, highpass=900.0)
    mix_into(out, tone(190.0, seconds * 0.6, decay=28.0, slide=-0.15), gain=tone_gain)
    mix_into(out, tone(330.0, seconds * 0.4, decay=40.0), gain=tone_gain * 0.4)
    return out


def hat(rng, seconds=0.05, decay=70.0):
    return noise(rng, seconds, attack=0.0005, decay=decay, cutoff=11000.0, highpass=6500.0)


def place(out, sound, beat, at_beat, gain):
    mix_into(out, sound, at=at_beat * beat, gain=gain, wrap=True)


def play_line(out, line, beat, start_beat, make, gain, transpose=0):
    """Places a melody of (note, beats) from `start_beat`; `make(freq, seconds)` renders one note."""
    at = start_beat
    for name, beats in line:
        if name is not None:
            f = note_freq(name) * 2.0 ** (transpose / 12.0)
            place(out, make(f, beats * beat), beat, at, gain)
        at += beats
    return at


def chord_tones(root, quality):
    """Frequencies of a triad on `root` (a note name): m minor, M major, 7 dominant seventh."""
    f = note_freq(root)
    steps = {"m": (0, 3, 7), "M": (0, 4, 7), "7": (0, 4, 7, 10)}[quality]
    return [f * 2.0 ** (s / 12.0) for s in steps]


def menu_music():
    """A minor, 96 beats a minute, 16 bars (40 s): a slow, uneasy theme over a syncopated bass, soft pads,
    a plucked arpeggio in the second half and a half-time beat."""
    bpm = 96
    beat = 60.0 / bpm
    chords = [("A2", "m"), ("F2", "M"), ("C3", "M"), ("G2", "M"), ("A2", "m"), ("F2", "M"), ("E2", "M"),
              ("E2", "7"),
              ("F2", "M"), ("G2", "M"), ("A2", "m"), ("A2", "m"), ("D3", "m"), ("A2", "m"), ("E2", "M"),
              ("E2", "7")]
    bars = len(chords)
    out = silence(bars * 4 * beat)
    rng = random.Random(71)
    melody = [
        ("E5", 2), ("D5", 1), ("C5", 1), ("A4", 3), ("C5", 1), ("G4", 2), ("E4", 1), ("G4", 1),
        ("D5", 3), ("B4", 1),
        ("E5", 1.5), ("F5", 0.5), ("E5", 1), ("D5", 1), ("C5", 2), ("A4", 2), ("B4", 2), ("G#4", 1),
        ("B4", 1), ("E5", 3), (None, 1),
        ("A5", 2), ("G5", 1), ("F5", 1), ("G5", 2), ("F5", 1), ("D5", 1), ("E5", 3), ("C5", 1),
        ("A4", 2), ("B4", 1), ("C5", 1),
        ("D5", 2), ("F5", 1), ("A5", 1), ("G5", 1.5), ("E5", 0.5), ("C5", 1), ("A4", 1), ("B4", 2),
        ("D5", 1), ("G#4", 1), ("A4", 2), ("B4", 2),
    ]
    play_line(out, melody, beat, 0, lambda f, d: synth(f, d * 0.95, "triangle", attack=0.03, release=0.15,
                                                       vibrato=0.005, vib_rate=5.0), 0.5)
    # An echo of the lead a fifth-bar later, quiet and darker, for depth.
    play_line(out, melody, beat, 0.75, lambda f, d: synth(f, d * 0.9, "sine", attack=0.03, release=0.2,
                                                          cutoff=1500.0), 0.12)
    for bar, (root, quality) in enumerate(chords):
        tones = chord_tones(root, quality)
        r = tones[0]
        # Bass: root, root pushed, fifth, octave.
        for at, f, d in ((0, r, 1.4), (1.5, r, 0.45), (2, tones[2] / 2 if tones[2] > r * 1.4 else tones[2], 0.9),
                         (3, r * 2, 0.9)):
            place(out, synth(f, d * beat, "triangle", attack=0.005, release=0.05, decay=1.5, cutoff=900.0),
                  beat, bar * 4 + at, 0.55)
        # Pad: the triad an octave up, slow attack, two detuned saws under a low cut-off.
        for f in tones[:3]:
            place(out, synth(f * 2, 4 * beat, "saw", attack=0.4, release=0.4, detune=9.0, cutoff=1100.0),
                  beat, bar * 4, 0.07)
        if bar >= 8:  # second half: a plucked arpeggio in sixteenths
            seq = [tones[0] * 4, tones[1] * 4, tones[2] * 4, tones[1] * 4]
            for k in range(16):
                place(out, synth(seq[k % 4], 0.25 * beat, "sine", attack=0.002, release=0.03, decay=14.0),
                      beat, bar * 4 + k * 0.25, 0.09)
        # Drums: half-time; the first two bars keep only the hats, as an intro on every pass.
        if bar >= 2:
            place(out, kick(), beat, bar * 4, 0.8)
            place(out, kick(), beat, bar * 4 + 2.5, 0.55)
            place(out, snare(rng, tone_gain=0.3), beat, bar * 4 + 2, 0.35)
        for k in range(8):
            place(out, hat(rng), beat, bar * 4 + k * 0.5, 0.1 if k % 2 else 0.16)
    return loop_lowpass(out, 9000.0)


def level_music():
    """E minor, 140 beats a minute, 24 bars (41 s): a driving eighth-note bass, power-chord pads, a rock
    beat with fills, and a lead in three sections (theme, bridge, theme an octave up)."""
    bpm = 140
    beat = 60.0 / bpm
    section_a = [("E2", "m"), ("E2", "m"), ("C2", "M"), ("D2", "M"), ("E2", "m"), ("E2", "m"), ("C2", "M"),
                 ("B1", "7")]
    section_b = [("A1", "m"), ("C2", "M"), ("G1", "M"), ("D2", "M"), ("A1", "m"), ("C2", "M"), ("B1", "7"),
                 ("B1", "7")]
    chords = section_a + section_b + section_a
    bars = len(chords)
    out = silence(bars * 4 * beat)
    rng = random.Random(73)
    theme = [
        ("E4", 0.5), ("G4", 0.5), ("B4", 1), ("A4", 0.5), ("G4", 0.5), ("E4", 1),
        ("D4", 0.5), ("E4", 0.5), ("G4", 1), (None, 2),
        ("E4", 0.5), ("G4", 0.5), ("C5", 1), ("B4", 0.5), ("A4", 0.5), ("G4", 1),
        ("F#4", 1), ("A4", 1), ("D5", 2),
        ("E4", 0.5), ("G4", 0.5), ("B4", 1), ("A4", 0.5), ("G4", 0.5), ("E4", 1),
        ("B4", 0.5), ("D5", 0.5), ("E5", 1), ("D5", 0.5), ("B4", 0.5), ("G4", 1),
        ("C5", 1), ("B4", 1), ("A4", 1), ("G4", 1),
        ("F#4", 2), ("D#4", 2),
    ]
    bridge = [
        ("A4", 1.5), ("C5", 0.5), ("E5", 2), ("D5", 0.5), ("C5", 0.5), ("G4", 1), ("E4", 2),
        ("D5", 1.5), ("B4", 0.5), ("G4", 2), ("A4", 1), ("F#4", 1), ("D4", 2),
        ("E5", 1.5), ("D5", 0.5), ("C5", 1), ("A4", 1), ("G4", 1), ("A4", 1), ("C5", 1), ("E5", 1),
        ("D#5", 2), ("F#5", 2), ("B4", 3), (None, 1),
    ]

    def lead(f, d):
        return synth(f, d * 0.9, "pulse", attack=0.008, release=0.06, vibrato=0.006, vib_rate=6.0,
                     detune=6.0, cutoff=2600.0)

    at = play_line(out, theme, beat, 0, lead, 0.3)
    at = play_line(out, bridge, beat, at, lead, 0.3)
    play_line(out, theme[:-6], beat, at, lead, 0.26, transpose=12)
    play_line(out, [("C5", 1), ("E5", 1), ("F#5", 1), ("G5", 1), ("F#5", 2), ("B4", 2)], beat, at + 24, lead,
              0.26, transpose=0)
    for bar, (root, quality) in enumerate(chords):
        tones = chord_tones(root, quality)
        r = tones[0]
        fifth = r * 1.5
        # Bass: eighths on the root, the last two climbing to the fifth and the octave.
        for k in range(8):
            f = r if k < 6 else (fifth if k == 6 else r * 2)
            place(out, synth(f, 0.5 * beat * 0.85, "saw", attack=0.003, release=0.03, decay=4.0, cutoff=700.0),
                  beat, bar * 4 + k * 0.5, 0.5)
        # Power chord: root and fifth two octaves up, held for the bar.
        for f in (r * 4, fifth * 4):
            place(out, synth(f, 4 * beat, "saw", attack=0.05, release=0.2, detune=12.0, cutoff=1400.0), beat,
                  bar * 4, 0.06)
        # Drums: kick on 1, the and of 2 and 3; snare on 2 and 4; eighth hats, an open hat before the bar.
        fill = bar % 8 == 7
        for k_at in (0, 1.5, 2) + ((3.5,) if bar % 2 else ()):
            place(out, kick(), beat, bar * 4 + k_at, 0.85)
        place(out, snare(rng), beat, bar * 4 + 1, 0.5)
        if fill:
            for k in range(8):
                place(out, snare(rng, seconds=0.12), beat, bar * 4 + 2 + k * 0.25, 0.22 + 0.04 * k)
        else:
            place(out, snare(rng), beat, bar * 4 + 3, 0.5)
        for k in range(8):
            if k == 7 and not fill:
                place(out, hat(rng, 0.25, decay=12.0), beat, bar * 4 + 3.5, 0.13)
            elif not (fill and k >= 4):
                place(out, hat(rng), beat, bar * 4 + k * 0.5, 0.14 if k % 2 else 0.2)
    return loop_lowpass(out, 10000.0)


# --- the list ---------------------------------------------------------------------------------------


def build_all():
    def r(seed):
        return random.Random(seed)

    s = {}
    s["shot_pistol"] = (gunshot(r(1), 0.25, 5000.0, 18.0, 160.0, 0.8), 0.8)
    s["shot_shotgun"] = (gunshot(r(2), 0.5, 2500.0, 8.0, 90.0, 1.0), 0.85)
    s["shot_rifle"] = (gunshot(r(3), 0.2, 7000.0, 24.0, 200.0, 0.5), 0.75)
    s["empty_click"] = (click(r(4), 0.05, 6000.0, 1800.0), 0.5)
    reload = silence(0.5)
    mix_into(reload, click(r(5), 0.06, 5000.0, 1200.0), at=0.02)
    mix_into(reload, noise(r(6), 0.12, decay=20.0, cutoff=2500.0, highpass=300.0), at=0.15, gain=0.5)
    mix_into(reload, click(r(7), 0.08, 7000.0, 2600.0), at=0.36, gain=1.2)
    s["reload"] = (reload, 0.6)
    # A push-off: a soft scuff and a short breath, with a faint rising tone for the game's feel.
    jump = noise(r(25), 0.18, attack=0.01, decay=14.0, cutoff=1800.0, highpass=250.0)
    mix_into(jump, tone(260.0, 0.16, shape="triangle", decay=12.0, slide=0.8), gain=0.35)
    s["jump"] = (jump, 0.45)
    s["step"] = (noise(r(8), 0.08, decay=45.0, cutoff=600.0), 0.35)
    landing = noise(r(9), 0.2, decay=22.0, cutoff=500.0)
    mix_into(landing, tone(70.0, 0.2, decay=18.0, slide=-0.4), gain=0.8)
    s["landing"] = (landing, 0.55)
    # A grunt: a short, falling "uh" with a breath, not a beep.
    hurt = buzz(r(10), 150.0, 0.28, slide=-0.3, jitter=0.02, attack=0.008, decay=6.0)
    mix_into(hurt, noise(r(10), 0.28, attack=0.005, decay=9.0, cutoff=2500.0, highpass=300.0), gain=0.25)
    s["player_hurt"] = (lowpass(vowel(hurt, UH), 3500.0), 0.6)
    s["take_health"] = (arpeggio(["C5", "E5", "G5", "C6"], 0.07, 0.5, decay=6.0), 0.6)
    chime = tone(1318.5, 0.6, decay=5.0)
    mix_into(chime, tone(1975.5, 0.5, decay=6.0), at=0.06, gain=0.7)
    mix_into(chime, tone(2637.0, 0.4, decay=8.0), at=0.12, gain=0.4)
    s["take_sample"] = (chime, 0.6)
    fanfare = arpeggio(["G4", "C5", "E5", "G5"], 0.12, 1.3, shape="square", decay=3.0)
    mix_into(fanfare, tone(note_freq("C6"), 0.8, shape="triangle", decay=2.0), at=0.5, gain=0.8)
    s["mission_complete"] = (lowpass(fanfare, 4000.0), 0.65)
    # A blast: a broadband crack, a boom of noise under two low-pass stages, a falling sub thump, and
    # debris crackling as it comes down.
    boom = lowpass(noise(r(11), 1.3, attack=0.004, decay=3.2, cutoff=500.0), 350.0)
    boom = [v * 2.5 for v in boom]
    mix_into(boom, tone(62.0, 1.1, decay=3.5, slide=-0.55), gain=1.0)
    mix_into(boom, noise(r(12), 0.03, attack=0.0005, decay=90.0, cutoff=9000.0), gain=0.8)
    rng = r(26)
    for _ in range(18):
        at = rng.uniform(0.12, 1.0)
        mix_into(boom, noise(rng, 0.015, attack=0.0005, decay=250.0, cutoff=6000.0, highpass=1200.0), at=at,
                 gain=rng.uniform(0.08, 0.25) * (1.1 - at))
    s["explosion"] = (boom, 0.9)
    hit = tone(140.0, 0.2, decay=20.0, slide=-0.3)
    mix_into(hit, noise(r(13), 0.2, decay=25.0, cutoff=1500.0), gain=0.6)
    s["block_hit"] = (hit, 0.6)
    smash = noise(r(14), 0.55, decay=6.0, cutoff=1800.0)
    for i, at in enumerate((0.0, 0.07, 0.15, 0.26)):
        mix_into(smash, noise(r(15 + i), 0.1, decay=30.0, cutoff=3500.0, highpass=300.0), at=at, gain=0.8)
    s["block_smash"] = (smash, 0.75)
    glass = noise(r(20), 0.7, decay=6.0, cutoff=9000.0, highpass=2500.0)
    rng = r(21)
    for _ in range(14):
        f = rng.uniform(2500.0, 6500.0)
        mix_into(glass, tone(f, 0.25, decay=18.0), at=rng.uniform(0.0, 0.4), gain=rng.uniform(0.2, 0.5))
    s["break_window"] = (glass, 0.6)
    s["bullet_ground"] = (noise(r(22), 0.12, decay=35.0, cutoff=2500.0, highpass=200.0), 0.45)
    # Metal on stone: inharmonic partials, the higher ones dying first, over a short knock.
    clank = silence(0.3)
    for f, decay, gain in ((820.0, 14.0, 1.0), (1290.0, 18.0, 0.6), (2150.0, 26.0, 0.35), (3470.0, 38.0, 0.2)):
        mix_into(clank, tone(f, 0.3, decay=decay), gain=gain)
    mix_into(clank, noise(r(23), 0.05, decay=60.0, cutoff=4000.0), gain=0.7)
    mix_into(clank, tone(180.0, 0.08, decay=45.0), gain=0.5)
    s["grenade_impact"] = (clank, 0.55)
    s["plane"] = (drone(3.0, 95.0, 2.0), 0.5)
    s["helicopter"] = (rotor(r(24), 2.0, 12.0, 900.0), 0.6)
    win = arpeggio(["C5", "E5", "G5", "E5", "G5", "C6"], 0.14, 1.6, shape="triangle", decay=3.0)
    s["win"] = (win, 0.65)
    lose = silence(1.6)
    for i, name in enumerate(["G4", "F#4", "F4", "E4"]):
        mix_into(lose, tone(note_freq(name), 0.5 if i < 3 else 0.7, shape="triangle", decay=2.5,
                            vibrato=0.01 if i == 3 else 0.0), at=i * 0.3)
    s["lose"] = (lose, 0.6)
    for i, (base, length, slide) in enumerate(((85.0, 0.7, -0.4), (70.0, 0.8, -0.5), (100.0, 0.6, -0.35))):
        s["zombie_death_%d" % (i + 1)] = (growl(r(30 + i), base, length, slide, 0.6), 0.7)
    for i, (base, length) in enumerate(((330.0, 0.9), (280.0, 1.0))):
        s["zombie_scream_%d" % (i + 1)] = (scream(r(40 + i), base, length), 0.6)
    for i, base in enumerate((120.0, 105.0)):
        s["zombie_attack_%d" % (i + 1)] = (growl(r(50 + i), base, 0.3, -0.2, 0.8), 0.65)
    s["menu_click"] = (click(r(60), 0.04, 8000.0, 3000.0), 0.4)
    s["menu_music"] = (menu_music(), 0.7)
    s["level_music"] = (level_music(), 0.7)
    return s


def write_sound(path, samples):
    write_flac(path, [max(-32767, min(32767, int(round(v * 32767.0)))) for v in samples], RATE)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, (samples, peak) in sorted(build_all().items()):
        write_sound(os.path.join(out_dir, name + ".flac"), normalise(samples, peak))
        print("%-18s %5.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
