#!/usr/bin/env python3
"""Synthesises the game's sounds into data/sounds/NAME.wav (22050 Hz, 16-bit, mono).

Every sound is made here from sine, square, saw and filtered noise, with a fixed random seed per sound,
so running the tool again writes the same files. Loops (helicopter, plane, the two tunes) are rendered
with their tails wrapped round to the start, so they repeat without a click.

    python3 tools/make_sounds.py [OUTPUT_DIR]     (default: data/sounds beside this tool)
"""

import math
import os
import random
import struct
import sys
import wave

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
    out = noise(rng, length, decay=decay, cutoff=cutoff)
    mix_into(out, tone(thump_freq, length, decay=decay * 1.5, slide=-0.6), gain=thump_gain)
    return out


def click(rng, length=0.03, cutoff=7000.0, freq=2200.0):
    out = noise(rng, length, decay=120.0, cutoff=cutoff, highpass=800.0)
    mix_into(out, tone(freq, length, decay=150.0), gain=0.5)
    return out


def growl(rng, base, length, slide, roughness):
    out = tone(base, length, shape="saw", attack=0.03, decay=1.2, vibrato=0.06, vib_rate=23.0, slide=slide)
    mix_into(out, tone(base * 1.5, length, shape="square", attack=0.05, decay=1.6, vibrato=0.08,
                       vib_rate=17.0, slide=slide), gain=0.3)
    mix_into(out, noise(rng, length, attack=0.02, decay=1.5, cutoff=1200.0), gain=roughness)
    return lowpass(out, 1800.0)


def scream(rng, base, length):
    out = tone(base, length, shape="saw", attack=0.08, decay=1.0, vibrato=0.04, vib_rate=9.0, slide=-0.25)
    mix_into(out, tone(base * 2.01, length, shape="saw", attack=0.1, decay=1.2, vibrato=0.05,
                       vib_rate=11.0, slide=-0.3), gain=0.4)
    mix_into(out, noise(rng, length, attack=0.05, decay=1.0, cutoff=3000.0, highpass=400.0), gain=0.5)
    return lowpass(out, 3500.0)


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


def tune(bpm, bars, chords, melody, lead_shape, bass_shape, drums):
    """Four beats a bar; chords: one (root, minor) per bar; melody: (beat, note, beats). Loops seamlessly."""
    beat = 60.0 / bpm
    length = bars * 4 * beat
    out = silence(length)
    rng = random.Random(7)
    for bar, (root, minor) in enumerate(chords):
        for b in range(4):
            at = (bar * 4 + b) * beat
            mix_into(out, tone(note_freq(root), beat * 0.9, shape=bass_shape, decay=3.0), at=at, gain=0.5,
                     wrap=True)
        third = note_freq(root) * 2 ** ((3 if minor else 4) / 12.0)
        for f in (note_freq(root) * 2, third * 2, note_freq(root) * 3):
            mix_into(out, tone(f, beat * 4, shape="sine", attack=0.2, decay=0.4), at=bar * 4 * beat,
                     gain=0.08, wrap=True)
    for at_beat, name, beats in melody:
        mix_into(out, tone(note_freq(name), beats * beat, shape=lead_shape, attack=0.01, decay=2.0,
                           vibrato=0.004, vib_rate=5.0), at=at_beat * beat, gain=0.35, wrap=True)
    if drums:
        for b in range(bars * 4):
            at = b * beat
            kick = tone(110.0, 0.15, decay=25.0, slide=-0.6)
            mix_into(out, kick, at=at, gain=0.6 if b % 2 == 0 else 0.0, wrap=True)
            if b % 2 == 1:
                mix_into(out, noise(rng, 0.12, decay=30.0, cutoff=5000.0, highpass=1000.0), at=at, gain=0.4,
                         wrap=True)
            mix_into(out, noise(rng, 0.04, decay=80.0, cutoff=9000.0, highpass=4000.0), at=at + beat / 2,
                     gain=0.15, wrap=True)
    return loop_lowpass(out, 6000.0)  # takes the fizz off the square and saw edges


def menu_music():
    chords = [("A2", True), ("F2", False), ("C3", False), ("E2", False)]
    melody = []
    line = [("E5", 1), ("C5", 1), ("A4", 2), ("F4", 1), ("A4", 1), ("C5", 2),
            ("G4", 1), ("C5", 1), ("E5", 2), ("D5", 1), ("B4", 1), ("G#4", 2)]
    at = 0.0
    for name, beats in line:
        melody.append((at, name, beats))
        at += beats
    return tune(100, 4, chords, melody, "triangle", "sine", drums=False)


def level_music():
    chords = [("E2", True), ("C2", False), ("D2", False), ("B1", False)]
    melody = []
    riff = ["E4", "G4", "A4", "B4", "A4", "G4", "E4", "D4"]
    for bar in range(4):
        for i in range(4):
            if (bar + i) % 3 == 2:
                continue
            melody.append((bar * 4 + i, riff[(bar * 2 + i) % len(riff)], 0.75))
    return tune(132, 4, chords, melody, "square", "saw", drums=True)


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
    s["jump"] = (tone(300.0, 0.2, shape="triangle", decay=8.0, slide=1.2), 0.45)
    s["step"] = (noise(r(8), 0.08, decay=45.0, cutoff=600.0), 0.35)
    landing = noise(r(9), 0.2, decay=22.0, cutoff=500.0)
    mix_into(landing, tone(70.0, 0.2, decay=18.0, slide=-0.4), gain=0.8)
    s["landing"] = (landing, 0.55)
    hurt = tone(420.0, 0.3, shape="square", attack=0.01, decay=7.0, slide=-0.5)
    mix_into(hurt, noise(r(10), 0.3, decay=10.0, cutoff=1500.0), gain=0.3)
    s["player_hurt"] = (lowpass(hurt, 2500.0), 0.6)
    s["take_health"] = (arpeggio(["C5", "E5", "G5", "C6"], 0.07, 0.5, decay=6.0), 0.6)
    chime = tone(1318.5, 0.6, decay=5.0)
    mix_into(chime, tone(1975.5, 0.5, decay=6.0), at=0.06, gain=0.7)
    mix_into(chime, tone(2637.0, 0.4, decay=8.0), at=0.12, gain=0.4)
    s["take_sample"] = (chime, 0.6)
    fanfare = arpeggio(["G4", "C5", "E5", "G5"], 0.12, 1.3, shape="square", decay=3.0)
    mix_into(fanfare, tone(note_freq("C6"), 0.8, shape="triangle", decay=2.0), at=0.5, gain=0.8)
    s["mission_complete"] = (lowpass(fanfare, 4000.0), 0.65)
    boom = noise(r(11), 1.3, attack=0.005, decay=3.5, cutoff=700.0)
    mix_into(boom, tone(55.0, 1.0, decay=4.0, slide=-0.5), gain=1.2)
    mix_into(boom, noise(r(12), 0.15, decay=25.0, cutoff=5000.0), gain=0.6)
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
    clank = tone(820.0, 0.3, decay=14.0)
    mix_into(clank, tone(1290.0, 0.25, decay=18.0), gain=0.6)
    mix_into(clank, noise(r(23), 0.05, decay=60.0, cutoff=4000.0), gain=0.7)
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
    s["menu_music"] = (menu_music(), 0.5)
    s["level_music"] = (level_music(), 0.5)
    return s


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, (samples, peak) in sorted(build_all().items()):
        write_wav(os.path.join(out_dir, name + ".wav"), normalise(samples, peak))
        print("%-18s %5.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
